/*
 * Runs the cost comparison print against fabricated window contents and checks the printed pages
 * item by item: labels, units, values, fonts and line positions. The fixture fills the results
 * sheet, the cost inputs and a set of comparison values, then routes the print job's cost section
 * to a print object that reads them. A test changes that shared state, prints, and looks up rows
 * by their label and values by their column position. Since filling a comparison resets the
 * comparison values and shows the saving row again, a test makes its own changes to them after
 * that step and before printing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "core/ProgramUnloadGuard.h"
#include "core/Text.h"
#include "cost/CostWindows.h"
#include "printing/CostPrint.h"

namespace plz::test {
namespace {

// A completed comparison of up to five designs, printed through the detailed print job: the
// results window's sheet filled as the comparison fills it, the costs typed into the cost input
// window.
struct CostPrintTest : PrintingFixture {
  cost::CostWindows windows{Context()};
  // These references are bound to members of windows, so windows has to be declared above them:
  // members are initialised in declaration order.
  cost::Frm_ResultEco& results = windows.Results();
  cost::Frm_CostEco& input = windows.CostInput();
  // The hook installed by the constructor reads this when a print runs, so changes made after
  // construction reach the next print.
  printing::CostComparisonValues values;
  // Holds a copy of the latest printed document, so the references the tests keep stay usable
  // after the device's list is cleared. The next Print() overwrites it, and pages taken from the
  // earlier print must not be used after that.
  ui::PrintedDocument doc;

  CostPrintTest() {
    StartUp();
    state.RunState.ProcessCode = core::process::Demineralisation;
    state.RunState.Version = "2.4.1";
    state.PlantConfig.CationLayout = 3;
    state.PlantConfig.AnionLayout = 3;
    SetMetric(true);
    stores.WriteWarnFlag(core::StoWarn::CostEvaluationDone, 1);
    // The print object is built anew for each run of the section, with the hooks as its link back
    // to the fixture. One test replaces this function to make the language file hook fail.
    printing->Sections().PrintCostEvaluation = [this] {
      printing::CostPrintHooks hooks;
      hooks.Comparison = [this] { return values; };
      hooks.OpenLanguageFile = [this] { printing->OpenPrintLanguageFile(); };
      hooks.ShowMessage = [this](int number) { shell.ShowMessage(number); };
      printing::CostPrint(printing->Report().Env(), std::move(hooks)).PrintCostEvaluation();
    };
    input.Load();
    results.Load();
    // The blanks around the currency are deliberate: the unit cells are expected to read
    // "EUR/ton", so the print has to trim the caption.
    input.Label6(1).SetCaption(" EUR ");
    // The three inputs are the costs of HCl, H2SO4 and NaOH in that order. With the alternating
    // acids, three designs therefore print 180, 95, 180 as acid cost and 420 throughout as NaOH
    // cost.
    input.Text1(0).SetText("180");
    input.Text1(1).SetText("95");
    input.Text1(2).SetText("420");
    Compare(3, false);
  }

  // The flag is written before the factors are computed, because SetUnitFactors works on the same
  // UnitSystem. Sheet cells are plain text and are not converted, so only labels and units differ
  // between the two systems.
  void SetMetric(bool metric) {
    state.UnitSystem.Metric = metric ? core::FlagTrue : core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }

  // `files` compared project files, the plant in place after them when `existing`; every cell
  // of design k reads "<row>.<k + 1>", the acids alternate, the second design has the largest
  // net DI water.
  void Compare(int files, bool existing) {
    // Starts from empty values, which discards anything a test wrote into them earlier. Tests with
    // their own project lines or water costs therefore call Compare first.
    values = {};
    values.Columns = files;
    values.Existing = existing;
    // The plant in place takes the column right after the files: with three files it is k = 3,
    // printed as column (4), and n is 4.
    const int n = files + (existing ? 1 : 0);
    // All five columns are written, the unused ones with empty text, so that a smaller comparison
    // leaves nothing behind from a larger one.
    for (int k = 0; k < 5; ++k) {
      const bool used = k < n;
      const bool plant = existing && k == files;
      const std::string tag = "." + std::to_string(k + 1);
      results.SetHead(k, used ? (plant ? "Existing" : "Design" + tag) : "");
      for (int r = 0; r <= cost::row::DiWaterCost; ++r) {
        // Row numbers with a negative index have no line in the sheet and are skipped. The others
        // carry their own number, so a value printed beside the wrong label shows up at once: row
        // 17 of the second design reads "17.2".
        if (cost::CostRowIndex(r) < 0) continue;
        results.SetCell(r, k, used ? std::to_string(r) + tag : "");
      }
      results.SetLargestProduction(k, k == 1);
      const std::string acid = k % 2 == 0 ? "HCl" : "H2SO4";
      // Written after the row loop, so the chemical names replace the tag text. The designs' acids
      // end in a blank and the plant's does not, and the cost lookup has to recognise both forms.
      results.SetCell(cost::row::Acid, k, used ? (plant ? acid : acid + " ") : "");
      results.SetCell(cost::row::Caustic, k, used ? "NaOH" : "");
      // One decimal on purpose: "1.5" is expected on paper as "1.50", which shows that the print
      // formats the number.
      values.WaterCosts.at(static_cast<std::size_t>(k)) = used ? std::to_string(k + 1) + ".5" : "";
      if (k < files) values.ProjectLines.at(static_cast<std::size_t>(k)) = "Project " + std::to_string(k + 1);
    }
    // A comparison before this one left its project lines in the columns it filled.
    for (int k = files; k < 5; ++k) values.ProjectLines.at(static_cast<std::size_t>(k)) = "Earlier project";
    values.ExistingLine = " - [WAC] - [SAC]";
    results.SetSavingRow(cost::SavingRow::Shown);
  }

  // Runs one detailed print and keeps its document. The count check does not stop the test, so a
  // failed print yields an empty document instead of reading past the device's list. Tests that
  // expect another number of documents call the print job directly.
  const ui::PrintedDocument& Print() {
    PassNotice();
    device.ClearDocuments();
    printing->PrintDetailedResults();
    EXPECT_EQ(device.Documents().size(), 1U);
    doc = device.Documents().empty() ? ui::PrintedDocument{} : device.Documents().back();
    // Setting the environment variable PLZ_DUMP writes each printed page to the error stream,
    // which helps when positions or labels change.
    if (std::getenv("PLZ_DUMP")) {
      for (const ui::PrintedPage& page : doc.Pages) std::cerr << Dump(page) << "----\n";
    }
    return doc;
  }

  static std::string At(const ui::PrintedPage& page, const std::string& label, int column) {
    const int line = LineOf(page, label);
    EXPECT_NE(line, 0) << label << " is not printed\n" << Dump(page);
    return ui::TextAt(page, line, column);
  }
  // The texts of the three print columns of a row.
  static std::vector<std::string> Columns(const ui::PrintedPage& page, const std::string& label) {
    return {At(page, label, 60), At(page, label, 80), At(page, label, 103)};
  }
  using Texts = std::vector<std::string>;
};

// Covers the whole metric page. The numbers before the dots are sheet rows, so each expectation
// ties a label to the row it must be filled from.
TEST_F(CostPrintTest, ThreeDesignsPrintOnePageWithEveryRowInItsColumns) {
  const ui::PrintedDocument& d = Print();
  ASSERT_EQ(d.Pages.size(), 1U);
  const ui::PrintedPage& page = d.Pages[0];
  EXPECT_EQ(d.Orientation, ui::orientation::Portrait);
  EXPECT_TRUE(PageHas(page, "COMPARATIVE COST EVALUATION"));
  EXPECT_EQ(Columns(page, "Design"), (Texts{"Design.1", "Design.2", "Design.3"}));
  EXPECT_EQ(Columns(page, "Column"), (Texts{"(1)", "(2)", "(3)"}));
  EXPECT_EQ(Columns(page, "Regeneration system"), (Texts{"3.1", "3.2", "3.3"}));
  EXPECT_EQ(At(page, "Total volume of cation resin", 45), "litres");
  EXPECT_EQ(Columns(page, "Total volume of anion resin"), (Texts{"6.1", "6.2", "6.3"}));
  EXPECT_EQ(At(page, "Time between 2 regenerations", 45), "hours");
  EXPECT_EQ(At(page, "Net flow rate per line", 45), "m3/h");
  EXPECT_EQ(Columns(page, "Acid chemical"), (Texts{"HCl ", "H2SO4 ", "HCl "}));
  EXPECT_EQ(Columns(page, "FR service water per regen."), (Texts{"17.1", "17.2", "17.3"}));
  EXPECT_EQ(At(page, "Acid consumption, net", 45), "g/m3 DI");
  EXPECT_EQ(Columns(page, "Regenerations per day (potential)"), (Texts{"20.1", "20.2", "20.3"}));
  EXPECT_EQ(At(page, "Total acid as 100% per year", 45), "tons");
  EXPECT_EQ(Columns(page, "Total NaOH as 100% per year"), (Texts{"34.1", "34.2", "34.3"}));
  EXPECT_EQ(Columns(page, "DI water produced per year (net)"), (Texts{"49.1", "49.2", "49.3"}));
  // The unit costs by each design's chemicals, in the comparison's currency.
  EXPECT_EQ(At(page, "Acid cost as 100%", 45), "EUR/ton");
  EXPECT_EQ(Columns(page, "Acid cost as 100%"), (Texts{"180", "95", "180"}));
  EXPECT_EQ(Columns(page, "NaOH cost as 100%"), (Texts{"420", "420", "420"}));
  EXPECT_EQ(At(page, "Filtered water cost", 45), "EUR/m3");
  EXPECT_EQ(Columns(page, "Filtered water cost"), (Texts{"1.50", "2.50", "3.50"}));
  // The cost rows.
  EXPECT_EQ(At(page, "Ion-exchange resin cost", 45), "EUR");
  EXPECT_EQ(At(page, "Relative ion-exchange resin cost", 45), "%");
  EXPECT_EQ(Columns(page, "Total regeneration cost"), (Texts{"43.1", "43.2", "43.3"}));
  EXPECT_EQ(Columns(page, "Regen. cost to 1 m3 DI (gross)"), (Texts{"44.1", "44.2", "44.3"}));
  EXPECT_EQ(At(page, "Process cost FR to DI water", 45), "EUR/m3");
  EXPECT_EQ(Columns(page, "Relative saving per year"), (Texts{"48.1", "48.2", "48.3"}));
  EXPECT_EQ(Columns(page, "One m3 DI water cost (net)"), (Texts{"50.1", "50.2", "50.3"}));
  // Headings in blue with their rule; the footer: legend, version, page number.
  const int heading = LineOf(page, "YEARLY QUANTITIES");
  ASSERT_NE(heading, 0);
  EXPECT_EQ(ui::ItemsOnLine(page, heading).front()->Color, 0xFF0000U);
  EXPECT_TRUE(ui::ItemsOnLine(page, heading).front()->TextFont.Bold);
  // The rule runs to the right margin and stops there.
  const ui::PrintedItem& rule = *ui::ItemsOnLine(page, heading).back();
  const double width = ui::PageArea(ui::paper::A4, ui::orientation::Portrait).Width;
  EXPECT_EQ(rule.Text.find_first_not_of('_'), std::string::npos);
  EXPECT_LE(rule.X + rule.Width, width + 1e-6);
  // The rule is made of underscores, so it can end only at a whole character. Its width divided by
  // its length is the width of one character, and the end may fall short of the margin by less
  // than two of them.
  EXPECT_GT(rule.X + rule.Width, width - 2 * rule.Width / static_cast<double>(rule.Text.size()));
  const int legend = LineOf(page, "Columns :");
  // LineText joins the items of a line without a separator. The legend puts two projects on a
  // line, so the third moves to the next one and the version line follows.
  EXPECT_EQ(LineText(page, legend), "Columns :(1) Project 1(2) Project 2");
  EXPECT_EQ(LineText(page, legend + 1), "(3) Project 3");
  EXPECT_EQ(LineText(page, legend + 2), "Plenzo version 2.4.1Page 1");
  EXPECT_EQ(ui::TextAt(page, legend + 2, 105), "Page 1");
  EXPECT_TRUE(ui::ItemsOnLine(page, legend + 2).back()->TextFont.Italic);
}

// Project lines as long as real ones: each legend stays on the page and keeps its closing "]".
TEST_F(CostPrintTest, LongLegendsStayOnThePageWithTheirClosingBracket) {
  // Two files and the plant give three legends, which is the count checked at the end.
  Compare(2, true);
  values.ProjectLines[0] = "Demineralisation of river water, line 1 - [WAC]-[SAC]-[Degasifier]-[WBA]-[SBA]";
  values.ProjectLines[1] = "Demineralisation of river water, line 2 - [WAC]-[SAC]-[Degasifier]-[WBA]-[SBA]";
  const ui::PrintedDocument& d = Print();
  ASSERT_FALSE(d.Pages.empty());
  const ui::PrintedPage& page = d.Pages[0];
  const double width = ui::PageArea(ui::paper::A4, ui::orientation::Portrait).Width;
  int legends = 0;
  for (const ui::PrintedItem& item : page.Items) {
    if (item.Type != ui::PrintedItem::Kind::Text) continue;
    EXPECT_LE(item.X + item.Width, width + 1e-6) << item.Text;
    // Legends are recognised by a leading "(" and more than four characters. Since the last
    // character must be "]", a legend shortened to fit has to lose text before its bracket, not
    // the bracket itself.
    if (item.Text.rfind("(", 0) != 0 || item.Text.size() <= 4) continue;  // the column heads read "(1)"
    ++legends;
    EXPECT_EQ(item.Text.back(), ']') << item.Text;
  }
  EXPECT_EQ(legends, 3) << Dump(page);
}

// The comparison closed a softening project first (no design type, no layout): the process
// left in the state does not turn the print into an empty single-stage report.
TEST_F(CostPrintTest, AComparisonAfterASofteningProjectPrintsTheComparison) {
  // Only the run state and the layouts change here. The comparison filled by the constructor
  // stays, so the same three designs must appear.
  state.RunState.DesignType = 0;
  state.RunState.ProcessCode = core::process::Softening;
  state.PlantConfig.CationLayout = 0;
  state.PlantConfig.AnionLayout = 0;
  const ui::PrintedDocument& d = Print();
  ASSERT_EQ(d.Pages.size(), 1U);
  EXPECT_TRUE(PageHas(d.Pages[0], "COMPARATIVE COST EVALUATION")) << Dump(d.Pages[0]);
  EXPECT_EQ(Columns(d.Pages[0], "Design"), (Texts{"Design.1", "Design.2", "Design.3"}));
}

TEST_F(CostPrintTest, TheLargestNetDiWaterPrintsBoldAndTheRestRegular) {
  const ui::PrintedPage& page = Print().Pages.at(0);
  const int line = LineOf(page, "DI water produced per year (net)");
  std::vector<bool> bold;
  for (const ui::PrintedItem* item : ui::ItemsOnLine(page, line)) bold.push_back(item->TextFont.Bold);
  // The items of the line are label, unit and three values, so index 3 is the second design, the
  // one flagged as largest.
  EXPECT_EQ(bold, (std::vector<bool>{false, false, false, true, false}));
  const int next = LineOf(page, "UNIT COSTS");
  // The bold value must not take an additional line, and the regular label checked next shows that
  // bold is switched off again afterwards.
  EXPECT_EQ(next, line + 1);
  EXPECT_FALSE(ui::ItemsOnLine(page, LineOf(page, "Acid cost as 100%")).front()->TextFont.Bold);
}

// The row for the gross cost has a different label in each system. The rows after it must still
// meet their own labels, so the print has to step over the label it does not use.
TEST_F(CostPrintTest, UsUnitsPrintTheirOwnUnitsAndReadTheSameLabelLines) {
  SetMetric(false);
  const ui::PrintedPage& page = Print().Pages.at(0);
  EXPECT_EQ(At(page, "Total volume of cation resin", 45), "ft3");
  EXPECT_EQ(At(page, "Total volume of anion resin", 45), "ft3");
  EXPECT_EQ(At(page, "Duration of one regeneration", 45), "hours");
  EXPECT_EQ(At(page, "Net flow rate per line", 45), "gpm");
  EXPECT_EQ(At(page, "Net useful throughput", 45), "gals");
  EXPECT_EQ(At(page, "Acid per regeneration as 100%", 45), "lbs");
  EXPECT_EQ(At(page, "NaOH consumption, net", 45), "lbs/thd.gals DI");
  EXPECT_EQ(At(page, "Total acid as 100% per year", 45), "thd.lbs");
  EXPECT_EQ(At(page, "FR service water per year", 45), "thd.gals");
  EXPECT_EQ(At(page, "Acid cost as 100%", 45), "EUR/thd.lbs");
  EXPECT_EQ(At(page, "NaOH cost as 100%", 45), "EUR/thd.lbs");
  EXPECT_EQ(At(page, "Filtered water cost", 45), "EUR/thd.gals");
  EXPECT_FALSE(PageHas(page, "Regen. cost to 1 m3 DI (gross)"));
  EXPECT_EQ(Columns(page, "Cost to 1,000 gals DI (gross)"), (Texts{"44.1", "44.2", "44.3"}));
  // The quantity is already part of this label, so the unit is the currency alone.
  EXPECT_EQ(At(page, "Cost to 1,000 gals DI (gross)", 45), "EUR");
  EXPECT_EQ(At(page, "Process cost FR to DI water", 45), "EUR/Thd.gals");
  EXPECT_EQ(At(page, "One m3 DI water cost (net)", 45), "EUR/thd.gals");
  for (const char* dropped : {"litres", "tons", "ton"}) EXPECT_FALSE(PageHas(page, dropped)) << dropped;
  EXPECT_TRUE(PageHas(page, "Page 1"));
}

TEST_F(CostPrintTest, TheColumnCountDecidesTheColumnsAndTheSecondPage) {
  // One comparison and its expected print. The outer vectors have one entry per page, while the
  // legend is the same on every page and lists all designs, including those printed on the other
  // page.
  struct Case {
    int files;
    bool existing;
    std::vector<Texts> numbers;  // of each page
    std::vector<Texts> systems;
    std::vector<Texts> acids;
    Texts legend;  // the lines from the legend's title to the version line
  };
  // Three designs fit on a page, so the fourth opens a second one in the first value column. With
  // three files and the plant, page two reads "(4)", "3.4" and the H2SO4 cost 95. One or two
  // designs still take two legend lines, the second one empty.
  const std::vector<Case> cases = {
      {1, false, {{"(1)", "", ""}}, {{"3.1", "", ""}}, {{"180", "", ""}}, {"Columns :(1) Project 1", ""}},
      {2,
       false,
       {{"(1)", "(2)", ""}},
       {{"3.1", "3.2", ""}},
       {{"180", "95", ""}},
       {"Columns :(1) Project 1(2) Project 2", ""}},
      {2,
       true,
       {{"(1)", "(2)", "(3)"}},
       {{"3.1", "3.2", "3.3"}},
       {{"180", "95", "180"}},
       {"Columns :(1) Project 1(2) Project 2", "(3) Existing - [WAC] - [SAC]"}},
      {3,
       true,
       {{"(1)", "(2)", "(3)"}, {"(4)", "", ""}},
       {{"3.1", "3.2", "3.3"}, {"3.4", "", ""}},
       {{"180", "95", "180"}, {"95", "", ""}},
       {"Columns :(1) Project 1(2) Project 2", "(3) Project 3(4) Existing - [WAC] - [SAC]"}},
      {5,
       false,
       {{"(1)", "(2)", "(3)"}, {"(4)", "(5)", ""}},
       {{"3.1", "3.2", "3.3"}, {"3.4", "3.5", ""}},
       {{"180", "95", "180"}, {"95", "180", ""}},
       {"Columns :(1) Project 1(2) Project 2", "(3) Project 3(4) Project 4", "(5) Project 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.files) + (c.existing ? " files and the plant in place" : " files"));
    Compare(c.files, c.existing);
    const ui::PrintedDocument& d = Print();
    ASSERT_EQ(d.Pages.size(), c.numbers.size());
    for (std::size_t i = 0; i < d.Pages.size(); ++i) {
      SCOPED_TRACE("page " + std::to_string(i + 1));
      const ui::PrintedPage& page = d.Pages[i];
      EXPECT_TRUE(PageHas(page, "COMPARATIVE COST EVALUATION"));
      EXPECT_EQ(Columns(page, "Column"), c.numbers[i]);
      EXPECT_EQ(Columns(page, "Regeneration system"), c.systems[i]);
      EXPECT_EQ(Columns(page, "Acid cost as 100%"), c.acids[i]);
      // Needed on second pages only: the case with three files has the plant in fourth place, the
      // one with five files has a design there.
      const std::string fourth = c.existing ? "Existing" : "Design.4";
      EXPECT_EQ(ui::TextAt(page, LineOf(page, "Design"), 60), i == 0 ? "Design.1" : fourth);
      const int legend = LineOf(page, "Columns :");
      for (std::size_t l = 0; l < c.legend.size(); ++l) {
        EXPECT_EQ(LineText(page, legend + static_cast<int>(l)), c.legend[l]) << Dump(page);
      }
      // The version line comes directly after the legend, so its place depends on the legend's
      // length: two lines down for up to four designs, three for five.
      const int version = legend + static_cast<int>(c.legend.size());
      EXPECT_EQ(ui::TextAt(page, version, 105), "Page " + std::to_string(i + 1)) << Dump(page);
    }
  }
}

TEST_F(CostPrintTest, TheExistingPlantTakesItsCostsByItsAcidWithoutATrailingBlank) {
  // The plant lands at k = 3, where the acid is H2SO4 without a trailing blank. Its water cost
  // "4.5" prints as "4.50".
  Compare(3, true);
  const ui::PrintedDocument& d = Print();
  ASSERT_EQ(d.Pages.size(), 2U);
  const ui::PrintedPage& second = d.Pages[1];
  EXPECT_EQ(At(second, "Design", 60), "Existing");
  EXPECT_EQ(Columns(second, "Acid chemical"), (Texts{"H2SO4", "", ""}));
  EXPECT_EQ(Columns(second, "Acid cost as 100%"), (Texts{"95", "", ""}));
  EXPECT_EQ(Columns(second, "NaOH cost as 100%"), (Texts{"420", "", ""}));
  EXPECT_EQ(Columns(second, "Filtered water cost"), (Texts{"4.50", "", ""}));
  // An H2SO4 design in the second column prints the trimmed cost; any other acid in the first
  // column takes the H2SO4 cost as well.
  Compare(2, false);
  // Set after Compare, which would overwrite the cell. From the next Print() on, the references to
  // the two-page document above are no longer valid.
  results.SetCell(cost::row::Acid, 0, "HNO3");
  input.Text1(1).SetText(" 95 ");
  const ui::PrintedPage& first = Print().Pages.at(0);
  EXPECT_EQ(Columns(first, "Acid cost as 100%"), (Texts{" 95 ", "95", ""}));
}

TEST_F(CostPrintTest, AHiddenSavingRowConsumesItsLabelLine) {
  for (cost::SavingRow saving : {cost::SavingRow::Hidden, cost::SavingRow::Dropped}) {
    SCOPED_TRACE(saving == cost::SavingRow::Hidden ? "hidden" : "dropped");
    results.SetSavingRow(saving);
    const ui::PrintedPage& page = Print().Pages.at(0);
    EXPECT_FALSE(PageHas(page, "Relative saving per year"));
    EXPECT_FALSE(PageHas(page, "48.1"));
    // The row leaves no gap, yet its label must still be read. Otherwise the last row would print
    // "Relative saving per year" beside the 50.x values.
    EXPECT_EQ(LineOf(page, "One m3 DI water cost (net)"), LineOf(page, "Relative process cost") + 1);
    EXPECT_TRUE(PageHas(page, "Page 1"));
  }
  // Shown again, it prints again.
  results.SetSavingRow(cost::SavingRow::Shown);
  EXPECT_EQ(Columns(Print().Pages.at(0), "Relative saving per year"), (Texts{"48.1", "48.2", "48.3"}));
}

TEST_F(CostPrintTest, AWaterCostThatIsNoNumberPrintsAsItStands) {
  values.WaterCosts[1] = "n/a";
  const ui::PrintedPage& page = Print().Pages.at(0);
  EXPECT_EQ(Columns(page, "Filtered water cost"), (Texts{"1.50", "n/a", "3.50"}));
}

TEST_F(CostPrintTest, WindowsNotLoadedPrintTheLabelsWithoutValues) {
  {
    // The guard lives only for this block, so both windows are unloaded under it and the print
    // runs after it has ended.
    const core::ProgramUnloadGuard unloading(state.RunState);
    results.Unload();
    input.Unload();
  }
  ASSERT_FALSE(input.Loaded());
  const ui::PrintedPage& page = Print().Pages.at(0);
  EXPECT_EQ(Columns(page, "Regeneration system"), (Texts{"", "", ""}));
  EXPECT_EQ(Columns(page, "Acid cost as 100%"), (Texts{"", "", ""}));
  // The currency comes from the input window. Without it the unit keeps only its fixed part.
  EXPECT_EQ(At(page, "Acid cost as 100%", 45), "/ton");
  EXPECT_FALSE(PageHas(page, "Relative saving per year"));
  EXPECT_TRUE(PageHas(page, "Page 1"));
  EXPECT_FALSE(results.Loaded()) << "the print loads no window";
}

TEST_F(CostPrintTest, EveryCopyPrintsTheSamePages) {
  // Four designs make two pages, so the test also shows that the second copy starts again at the
  // first design and at page 1.
  Compare(4, false);
  // Two copies through the setup's copy counter.
  printing->Setup().Load();
  printing->Setup().CopiesUp();
  PassNotice();
  device.ClearDocuments();
  printing->PrintDetailedResults();
  // Each copy arrives as a document of its own, which is why Print(), with its check for exactly
  // one, is not used here.
  ASSERT_EQ(device.Documents().size(), 2U);
  for (const ui::PrintedDocument& d : device.Documents()) {
    ASSERT_EQ(d.Pages.size(), 2U);
    EXPECT_EQ(Columns(d.Pages[1], "Column"), (Texts{"(4)", "", ""}));
    EXPECT_TRUE(PageHas(d.Pages[1], "Page 2"));
  }
}

TEST_F(CostPrintTest, ALanguageFileThatCannotBeOpenedAgainPrintsNoBlankSecondPage) {
  Compare(5, false);
  int opened = 0;
  // Replaces the fixture's section function. The counter is captured by reference, so this
  // function may run only while the test body is active.
  printing->Sections().PrintCostEvaluation = [this, &opened] {
    printing::CostPrintHooks hooks;
    hooks.Comparison = [this] { return values; };
    hooks.OpenLanguageFile = [this, &opened] {
      // The file is opened once per page. The second call does nothing, so the page with designs 4
      // and 5 has no labels to read.
      if (++opened == 1) printing->OpenPrintLanguageFile();
    };
    printing::CostPrint(printing->Report().Env(), std::move(hooks)).PrintCostEvaluation();
  };
  const ui::PrintedDocument& d = Print();
  // Two calls prove that the second page was attempted and then given up, not that the print
  // stopped before reaching it.
  EXPECT_EQ(opened, 2);
  ASSERT_EQ(d.Pages.size(), 1U);
  EXPECT_TRUE(PageHas(d.Pages[0], "Page 1"));
}

TEST_F(CostPrintTest, AShortOrMissingSectionNeitherHangsNorStopsThePrint) {
  const std::filesystem::path file = folder / "English.lge";
  {
    // Binary mode keeps the CRLF line ends exactly as written, and the block closes the stream so
    // that the file is complete before the print reads it.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "HEAD\r\n!!ECONOMICS\r\nTITLE\r\nDesign\r\n";
  }
  const ui::PrintedPage& page = Print().Pages.at(0);
  EXPECT_TRUE(PageHas(page, "TITLE"));
  // Past the end the last label read prints again in every place.
  EXPECT_EQ(At(page, "Design", 60), "Design.1");
  // With only two labels in the section, more than 60 items show that the layout ran through its
  // rows instead of ending with the file.
  EXPECT_GT(static_cast<int>(page.Items.size()), 60);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "HEAD\r\n!!PRINT SIMPLE RESULT\r\n";
  }
  // Printed directly because the number of documents is left open without the section: none at all
  // is accepted, but any page that does come out must be empty.
  PassNotice();
  device.ClearDocuments();
  printing->PrintDetailedResults();
  for (const ui::PrintedDocument& d : device.Documents()) {
    for (const ui::PrintedPage& p : d.Pages) EXPECT_TRUE(p.Items.empty()) << Dump(p);
  }
}

}  // namespace
}  // namespace plz::test
