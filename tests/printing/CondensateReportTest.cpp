/*
 * Prints the detailed condensate polishing report without a screen and reads the pages back by
 * label and column. The fixture sets up a mixed bed design, the result windows and a working
 * snapshot; a test changes some of these, prints again, and checks single cells or joined lines.
 * Page 1 holds the design basis and page 2 the design table, followed by the in-leakage block and,
 * for a new plant, the regeneration tables. Values come from the shared state, the snapshot
 * sections and the windows, so a test must set them before it asks for a page.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "core/Files.h"
#include "input/Frm_ConDLeaK.h"
#include "input/Frm_CondAnaL.h"
#include "input/Frm_ExtVesselSize.h"
#include "printing/CondensateReport.h"
#include "results/Frm_ReSultMB.h"
#include "results/Frm_ReSultRegMB.h"

namespace plz::test {
namespace {

// The condensate window's section of the working snapshot: load captions, the analysis boxes,
// the chemical rows, the panel captions.
std::vector<std::string> CondensateLines(const std::vector<std::string>& boxes, const std::vector<std::string>& rows) {
  // The order and number of lines is the format: 2 captions, 16 boxes, the row count, the rows and
  // 4 panel captions. Missing boxes are filled with empty lines, because a shorter block would
  // shift everything after it. With six rows this makes 29 lines.
  std::vector<std::string> lines = {"", ""};
  for (int i = 0; i < 16; ++i) lines.push_back(i < static_cast<int>(boxes.size()) ? boxes[i] : "");
  lines.push_back(std::to_string(rows.size()));
  lines.insert(lines.end(), rows.begin(), rows.end());
  for (int i = 0; i < 4; ++i) lines.emplace_back("");
  return lines;
}

// The analysis: pH, temperatures, conductivity, TDS, -, silica, -, -, crud, hydrazine, cations,
// anions, cooling-water TDS.
const std::vector<std::string> kAnalysis = {"9.2", "45.4", "98.6", "3.5",  "0.8",  "",    "0.02",
                                            "",    "",     "0.01", "0.05", "0.25", "0.1", "12000"};

struct CondensateReportTest : ReportFixture {
  // Declared ahead of the two result windows, which receive it in their initialisers. The windows
  // are made by ui and held here by reference.
  results::PolishWindowHooks polishHooks;
  results::Frm_ReSultMB& results = ui.AddForm<results::Frm_ReSultMB>(Context(), polishHooks);
  results::Frm_ReSultRegMB& regen = ui.AddForm<results::Frm_ReSultRegMB>(Context(), polishHooks);
  input::Frm_ConDLeaK& leak =
      ui.AddForm<input::Frm_ConDLeaK>(state, Context().Messages, Context().Slots, Context().Services);
  // The external vessels of the polishing design: 1.25 m, 0.6 m2 and 1800 mm for the first vessel
  // and so on, each next one a quarter larger.
  input::InputHooks vesselHooks = [] {
    input::InputHooks hooks;
    hooks.ExternalVessels = [] {
      return input::ExternalVesselSizes{{1.25, 0.6, 1800}, {1.5625, 0.75, 2250}, {1.953125, 0.9375, 2812.5}};
    };
    return hooks;
  }();
  input::Frm_ExtVesselSize& external = ui.AddForm<input::Frm_ExtVesselSize>(state, Context().Services, vesselHooks);

  // The base case is a mixed bed alone, regenerated in place (system 25), in metric units, with
  // two lines of 500 m3/h. Tests override single fields of it, and those that loop set the changed
  // fields anew in every pass.
  CondensateReportTest() {
    core::DesignState& s = state;
    s.RunState.ProcessCode = core::process::CondensatePolishing;
    s.PlantConfig.CationLayout = 0;
    s.PlantConfig.AnionLayout = 0;
    s.PlantConfig.PolishLayout = 1;
    s.PlantConfig.CationRegenSys = 25;
    s.PlantConfig.AnionRegenSys = 25;
    s.PlantConfig.PolishHForm = core::FlagTrue;
    s.PlantInput.NetFlow = 500;
    s.PlantInput.Lines = 2;
    s.TreatedWaterSpec.AvgConductivity = 0.1;
    s.TreatedWaterSpec.EndConductivity = 0.2;
    s.TreatedWaterSpec.AvgSilica = 0.01;
    s.TreatedWaterSpec.EndSilica = 0.02;
    s.PlantConfig.AcidType = 1;
    s.RegenInput.H2so4Conc = 2.5;
    printing->Setup().Check4.SetValue(0);  // no layout page
    // The report object is made when the section prints, so it works with the environment of the
    // current print job.
    printing->Sections().PrintCondensateBasis = [this] {
      printing::CondensateReport(printing->Report().Env()).PrintCondensateBasis();
    };
    printing->Sections().PrintCondensateDesign = [this] {
      printing::CondensateReport(printing->Report().Env()).PrintCondensateDesign();
    };
    // Of these six chemical rows just the second and the fifth hold a load above zero; the empty,
    // zero and negative ones are there to be skipped.
    WriteSnapshot({{"CONDANAL", CondensateLines(kAnalysis, {"", "1.50", "0", "-2", "0.30", ""})}});
    results.SetName(1, "Pellion 710K");
    results.SetName(2, "Pellion 620N");
    // The caption is split after the degree sign because a hex escape takes every hex digit that
    // follows, and C is one. Joined together, the escape would no longer end at B0.
    results.SetRowCaption(results::polish_row::PressureDrop,
                          "Pressure drop at 45 \xC2\xB0"
                          "C");
  }

  // The report printed; `skipped` counts the statements that failed on the way.
  const ui::PrintedDocument& Print() {
    // Clears the failures of earlier prints, so that skipped belongs to this print alone.
    ui.Skips().Clear();
    doc_ = PrintDetailed();
    skipped = ui.Skips().Count();
    return doc_;
  }
  // Prints the whole report on every call. The page lies inside doc_, so a reference from an
  // earlier call must not be used after the next print. A page that does not exist throws through
  // at().
  const ui::PrintedPage& FirstPage() { return Print().Pages.at(0); }
  const ui::PrintedPage& DesignPage() { return Print().Pages.at(1); }
  // Returns the text at a column of the line that holds the label. LineOf gives 0 for a label that
  // is not printed; this is recorded as a failure with the label's name, and the test goes on.
  // Setting PLZ_DUMP in the environment writes the page to the error output.
  std::string At(const ui::PrintedPage& page, const std::string& label, int column) {
    const int line = LineOf(page, label);
    if (std::getenv("PLZ_DUMP")) std::cerr << Dump(page);
    EXPECT_NE(line, 0) << label << " is not printed";
    return ui::TextAt(page, line, column);
  }
  // Joins the items of the line without gaps, so the expected texts run captions and values
  // together.
  std::string Row(const ui::PrintedPage& page, const std::string& label) { return LineText(page, LineOf(page, label)); }
  // The mixed bed's cells, cation and anion halves.
  void MixedBedCells() {
    // The texts are given as the window shows them, with thousands separators, so the report has
    // to parse them before it can calculate. Cells 0 and 1 are the two resin volumes and cell 17
    // the vessel area, from which the bed depths follow.
    const std::vector<std::pair<int, std::string>> cells = {
        {0, "1,885.4"}, {1, "2,827.5"}, {2, "250.4"}, {3, "24"},    {28, "6,000"}, {29, "0"},    {4, "1,100"},
        {5, "0"},       {6, "0"},       {7, "0"},     {26, "0.29"}, {27, "3.25"},  {8, "H2SO4"}, {9, "NaOH"},
        {10, "120"},    {11, "0.05"},   {14, "226"},  {15, ""},     {16, "1,600"}, {17, "1.57"}, {19, "3,000"}};
    for (const auto& [cell, text] : cells) results.SetCell(cell, text);
  }
  // Keeps the last print alive for the page references handed out above.
  ui::PrintedDocument doc_;
  std::size_t skipped = 0;
};

TEST_F(CondensateReportTest, TheFirstPagePrintsTheReferencesAndTheAnnouncedPages) {
  // This replaces the snapshot of the fixture, so the analysis section has to be written again
  // next to the reference section. Its empty row list stores a count of 0.
  WriteSnapshot({{"REFERENCE",
                  {"", "Acme", "Rd 5", "Ref 12/7", "Mill Paper Co", "Riverside", "J. Smith", "+1 555 0100", "0", "1",
                   "Nothing", "Dr."}},
                 {"CONDANAL", CondensateLines(kAnalysis, {})}});
  printing->Setup().TxtID(0).SetText("A. Designer");
  printing->Setup().TxtID(8).SetText("555 0199");
  // With the layout page switched on the report announces 3 pages, without it 2. The second pass
  // also shows that nothing of the first print remains.
  for (const int check : {1, 0}) {
    SCOPED_TRACE(check);
    printing->Setup().Check4.SetValue(check);
    const ui::PrintedPage& page = FirstPage();
    EXPECT_EQ(LineText(page, 4), "CONDENSATE POLISHING");
    EXPECT_EQ(LineText(page, 5), "DESIGN BASIS");
    EXPECT_EQ(printing->Job().ReportTitle, "Condensate polishing plant design");
    EXPECT_EQ(At(page, "Company :", 33), "Mill Paper Co") << "the plant user is the addressee";
    EXPECT_EQ(At(page, "Attention :", 90), "Dr.");
    EXPECT_EQ(Row(page, "Company :"), "Company :Mill Paper CoAttention :Dr. J. Smith");
    EXPECT_EQ(At(page, "Contact :", 33), "+1 555 0100");
    EXPECT_EQ(Row(page, "This report holds"), std::string("This report holds ") + (check ? "3" : "2") +
                                                  "  pages.Bad transmission? Please call :555 0199");
    EXPECT_EQ(Row(page, "Engineering company :"), "Engineering company :Acme - Rd 5Ref 12/7");
    EXPECT_EQ(At(page, "Engineering company :", 75), "Ref 12/7");
    EXPECT_EQ(LineOf(page, "Plant user :"), LineOf(page, "Engineering company :") + 1)
        << "the row without a line end goes on on the next line";
    EXPECT_NE(Row(page, "Prepared by :").find("Prepared by : A. Designer"), std::string::npos);
    EXPECT_EQ(Row(page, "Design based on the condensate and plant data below."),
              "Design based on the condensate and plant data below.");
    EXPECT_FALSE(PageHas(page, "Project file :")) << "label 16 is read and not printed";
  }
}

// Two snapshot lines choose the addressee: the engineering company wins when both are set, then
// the plant user, and with neither the field stays empty. The logo choice runs alongside: choice 0
// keeps its own size, while 1 and 2 are fitted to 5.5 x 2.5 cm.
TEST_F(CondensateReportTest, TheAddresseeAndTheLogoFollowTheirChoices) {
  struct Case {
    const char* engineering;
    const char* plantUser;
    int logo;
    std::string addressee;
    bool stretched;
  };
  for (const Case& c :
       {Case{"1", "1", 0, "Acme", false}, Case{"0", "1", 2, "Mill Paper Co", true}, Case{"0", "0", 1, "", true}}) {
    SCOPED_TRACE(c.addressee);
    WriteSnapshot(
        {{"REFERENCE", {"", "Acme", "Rd 5", "", "Mill Paper Co", "", "", "", c.engineering, c.plantUser, "", ""}}});
    printing->Setup().Combo4.SetListIndex(c.logo);
    const ui::PrintedPage& page = FirstPage();
    EXPECT_EQ(At(page, "Company :", 33), c.addressee);
    // Takes the first picture on the page. The assertion below has to come before its position is
    // read, since a page without a picture would leave a null pointer.
    const ui::PrintedItem* logo = nullptr;
    for (const ui::PrintedItem& item : page.Items) {
      if (item.Type == ui::PrintedItem::Kind::Picture && logo == nullptr) logo = &item;
    }
    ASSERT_NE(logo, nullptr);
    // Positions are in twips, and one twip is allowed for rounding.
    EXPECT_NEAR(logo->X, 14 * ui::kTwipsPerCm, 1);
    EXPECT_NEAR(logo->Y, 0.2 * ui::kTwipsPerCm, 1);
    EXPECT_EQ(std::abs(logo->Width - 5.5 * ui::kTwipsPerCm) < 1 && std::abs(logo->Height - 2.5 * ui::kTwipsPerCm) < 1,
              c.stretched);
  }
}

// Runs the same analysis in both unit systems, with a different pH in each. The numbers stay as
// typed, while the unit texts follow the unit system.
TEST_F(CondensateReportTest, TheAnalysisPrintsItsCellsAndTheChemicalsWithALoad) {
  struct Case {
    bool metric;
    std::string ph, conductivityLabel, conc, eq, leak, flow;
  };
  for (const Case& c : {Case{true, "9.2", "Specific conductivity", "mg/l", "meq/l", "mg/l NaCl", "m3/h"},
                        Case{false, "8.29", "Acid conductivity", "ppm", "ppm as CaCO3", "ppm NaCl", "gpm"}}) {
    SCOPED_TRACE(c.metric);
    if (!c.metric) SetUs();
    // Works on a copy, because the shared analysis must stay the same for the other tests.
    std::vector<std::string> boxes = kAnalysis;
    boxes[0] = c.ph;
    WriteSnapshot({{"CONDANAL", CondensateLines(boxes, {"", "1.50", "0", "-2", "0.30", ""})}});
    const ui::PrintedPage& page = FirstPage();
    EXPECT_EQ(At(page, "pH", 40), c.metric ? "9.20" : "8.29");
    // The two temperatures are separate boxes, each rounded to whole degrees: 45.4 gives 45 and
    // 98.6 gives 99. Neither is converted from the other.
    EXPECT_NE(Row(page, "Temperature").find("45 °C   99 °F"), std::string::npos);
    EXPECT_EQ(At(page, c.conductivityLabel, 40), "3.50");
    EXPECT_EQ(At(page, c.conductivityLabel, 49), "µS/cm");
    EXPECT_EQ(At(page, "TDS as NaCl", 105), c.conc);
    // Rows 1 and 4 hold a load; the hydrazine item follows on a line of its own.
    EXPECT_EQ(At(page, "Morpholine", 40), "1.50");
    EXPECT_EQ(At(page, "Morpholine", 49), c.conc);
    EXPECT_EQ(At(page, "Trisodium phosphate", 40), "0.30");
    // These rows hold empty text, 0 or -2, so no line is printed for them and the two loaded
    // chemicals follow each other directly.
    for (const char* none : {"Ammonia as NH3", "Monoethanolamine", "Cyclohexylamine", "Caustic soda as NaOH"}) {
      EXPECT_FALSE(PageHas(page, none)) << none;
    }
    const int hydrazine = LineOf(page, "Hydrazine as N2H4");
    EXPECT_EQ(hydrazine, LineOf(page, "Trisodium phosphate") + 1);
    EXPECT_EQ(LineOf(page, "Trisodium phosphate"), LineOf(page, "Morpholine") + 1);
    EXPECT_EQ(ui::TextAt(page, hydrazine, 65), "Hydrazine as N2H4");
    // Each kind of value has its own pattern: 0.05 prints as 0.050 here, the pH 9.2 as 9.20 and
    // 12000 as 12,000.
    EXPECT_EQ(ui::TextAt(page, hydrazine, 95), "0.050");
    EXPECT_EQ(At(page, "Silica as SiO2", 40), "0.020");
    EXPECT_EQ(At(page, "Crud as Fe", 95), "0.010");
    EXPECT_EQ(At(page, "Total cations", 49), c.eq);
    EXPECT_EQ(At(page, "Cooling-water TDS", 40), "12,000");
    EXPECT_EQ(At(page, "Cooling-water TDS", 49), c.leak);
    EXPECT_EQ(At(page, "Net condensate flow per line", 55), "500");
    EXPECT_EQ(At(page, "Net condensate flow per line", 65), c.flow);
    EXPECT_EQ(At(page, "Number of lines", 55), "2");
    EXPECT_EQ(At(page, "Conductivity", 54), "0.10");
    EXPECT_EQ(At(page, "Conductivity", 67), "0.20");
    EXPECT_EQ(At(page, "Conductivity", 84), "MicroSiemens/cm");
    EXPECT_EQ(Row(page, "Regenerants"), "RegenerantsH2SO4   2.5%          NaOH   4%");
  }
}

// When the snapshot lacks the condensate section, the same page is filled from the window, so the
// expected cells equal those of the snapshot case.
TEST_F(CondensateReportTest, WithoutItsSectionTheAnalysisPrintsFromTheLoadedWindow) {
  WriteSnapshot({});
  auto& window = ui.AddForm<input::Frm_CondAnaL>(state, stores, sections, entries, Context().Messages, messageInputs,
                                                 Context().Services);
  window.Load();
  for (int i = 0; i < static_cast<int>(kAnalysis.size()); ++i) window.Text1(i).SetText(kAnalysis[i]);
  // Clearing the list first makes these six loads its whole content, and their positions decide
  // which chemical each belongs to.
  window.List1(4).Clear();
  for (const char* load : {"", "1.50", "0", "-2", "0.30", ""}) window.List1(4).AddItem(load);
  const ui::PrintedPage& page = FirstPage();
  EXPECT_EQ(At(page, "pH", 40), "9.20");
  EXPECT_EQ(At(page, "Morpholine", 40), "1.50");
  EXPECT_EQ(At(page, "Trisodium phosphate", 40), "0.30");
  EXPECT_FALSE(PageHas(page, "Ammonia as NH3"));
  EXPECT_EQ(At(page, "Cooling-water TDS", 40), "12,000");
}

// The train text depends on the layout number alone, and layouts 5 and 8 share one text. The
// footer is checked in the same loop, as it must not change with the layout.
TEST_F(CondensateReportTest, TheTrainAndTheFooterFollowTheLayout) {
  printing->Setup().Text2(0).SetText("All values are estimates.");
  for (const auto& [layout, train] : {std::pair{1, "[MB]"}, std::pair{7, "[SAC]-[MB]"},
                                      std::pair{8, "[SAC]-[SBA]-[SAC]"}, std::pair{5, "[SAC]-[SBA]-[SAC]"}}) {
    SCOPED_TRACE(layout);
    state.PlantConfig.PolishLayout = static_cast<std::int16_t>(layout);
    const ui::PrintedPage& page = FirstPage();
    EXPECT_EQ(At(page, "Polishing train", 55), train);
    EXPECT_EQ(Row(page, "All values are estimates."), "All values are estimates.");
    EXPECT_EQ(Row(page, "Plenzo"), "Plenzo 1.0.0");
    EXPECT_EQ(Row(page, "Page"), "Page 1 ");
    const printing::PrintJob& job = printing->Job();
    // Despite their names, these job fields hold report captions at this point: the program name,
    // the plant title and the word before the page number.
    EXPECT_EQ(job.CationTrainCode, "Plenzo");
    EXPECT_EQ(job.PolishTrainCode, "Condensate polishing");
    EXPECT_EQ(job.AnionTrainCode, "Page");
  }
}

// Four value columns are used: 52 for the lead SAC, 75 and 99 for the two halves of the mixed bed,
// and 87 for values both halves share. In layout 8 there is no mixed bed, so 75 holds the SBA and
// 99 the second SAC.
TEST_F(CondensateReportTest, TheDesignTableFollowsTheLayoutColumns) {
  MixedBedCells();
  // With no leak TDS the in-leakage block stays off the page.
  state.PlantInput.CondenserLeakTds = 0;
  struct Case {
    int layout;
    std::string leftForm, rightForm, sac1Form, gross, systemRow, depthShared;
  };
  const std::vector<Case> cases = {
      {1, "H form", "Cl form", "", "", "Conventional", "3,002"},
      {7, "H form", "Cl form", "H form", "", "Conventional", "3,002"},
      {8, "Cl form", "H form", "H form", "", "Conventional", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    state.PlantConfig.PolishLayout = static_cast<std::int16_t>(c.layout);
    // The name has a trailing blank on purpose; the report must print it unchanged.
    results.SetName(0, c.layout == 1 ? "" : "Pellion 710K ");
    // In layout 1 there is no lead SAC, so its cells are emptied and column 52 stays blank.
    results.SetCell(31, c.layout == 1 ? "" : "5,425.6");
    results.SetCell(43, c.layout == 1 ? "" : "3.14");
    // The separate vessels of layout 8 have areas of their own, and these replace the shared 1.57
    // m2 in the bed depths.
    results.SetCell(53, c.layout == 8 ? "2.0" : "");
    results.SetCell(62, c.layout == 8 ? "2.5" : "");
    results.SetCell(29, "7,000");
    const ui::PrintedPage& page = DesignPage();
    EXPECT_EQ(LineText(page, 3), "POLISHING UNIT DESIGN");
    EXPECT_EQ(LineText(page, 4), "Condensate polishing plant design     ");
    // The brand is printed on the line above the resin names, which has no label to search for.
    const int brand = LineOf(page, "Resin") - 1;
    EXPECT_EQ(ui::TextAt(page, brand, 52), c.layout == 1 ? "" : "Tarvon");
    EXPECT_EQ(ui::TextAt(page, brand, 75), "Tarvon");
    EXPECT_EQ(At(page, "Resin", 52), c.layout == 1 ? "" : "Pellion 710K ") << "as shown";
    EXPECT_EQ(At(page, "Resin", 75), "Pellion 710K");
    EXPECT_EQ(At(page, "Resin volume per vessel", 42), "litres");
    EXPECT_EQ(At(page, "Resin volume per vessel", 52), c.layout == 1 ? "" : "5,426");
    // The left volume is rounded to whole litres, 1,885.4 to 1,885, while the right one prints as
    // the window shows it.
    EXPECT_EQ(At(page, "Resin volume per vessel", 75), "1,885");
    EXPECT_EQ(At(page, "Resin volume per vessel", 99), "2,827.5");
    EXPECT_EQ(At(page, "Ionic form as delivered", 52), c.sac1Form);
    EXPECT_EQ(At(page, "Ionic form as delivered", 75), c.leftForm);
    EXPECT_EQ(At(page, "Ionic form as delivered", 99), c.rightForm);
    EXPECT_EQ(At(page, "Flow per vessel", 87), "250.4");
    EXPECT_EQ(At(page, "Time between regenerations", 42), "hours");
    EXPECT_EQ(At(page, "Net throughput per cycle", 87), "6,000");
    EXPECT_EQ(At(page, "Gross throughput per cycle", 87), c.layout == 8 ? "" : "7,000");
    EXPECT_EQ(At(page, "Operating capacity", 99), "") << "0 prints nothing";
    EXPECT_EQ(At(page, "Silica load at  45 °C", 75), "0.0") << "a left cell of 0 prints";
    EXPECT_EQ(LineOf(page, "Crud load as Fe"), LineOf(page, "Silica load at  45 °C") + 1)
        << "a right cell of 0 leaves the line open";
    // The crud load as the window shows it: a mixed bed's in its own column, the SBA's in its
    // vessel's; the organic-load cell that condensate polishing hides prints nowhere.
    EXPECT_EQ(At(page, "Crud load as Fe", c.layout == 8 ? 75 : 87), "0.29");
    EXPECT_EQ(At(page, "Crud load as Fe", c.layout == 8 ? 87 : 75), "");
    EXPECT_EQ(At(page, "Crud load as Fe", 99), "");
    EXPECT_EQ(At(page, "Regenerant dosage", 99), "0.050");
    EXPECT_EQ(Row(page, "Regenerant concentration"), "Regenerant concentration%");
    EXPECT_EQ(At(page, "Amount per regeneration, 100 %", 75), "226");
    const int system = LineOf(page, "Regeneration system");
    EXPECT_EQ(ui::TextAt(page, system, 52), c.layout == 1 ? "" : c.systemRow);
    EXPECT_EQ(ui::TextAt(page, system, 87), c.layout == 8 ? "" : "MB");
    EXPECT_EQ(ui::TextAt(page, system, 99), c.layout == 8 ? c.systemRow : "");
    // Bed depths: volume over area.
    EXPECT_EQ(At(page, "Bed depth", 52), c.layout == 1 ? "" : "1,728");
    // Litres over square metres give millimetres: 1885.4 / 1.57 is 1,201 for the left half and
    // 2827.5 / 1.57 is 1,801 for the right. Both together give 3,002 in the shared column. Layout
    // 8 divides by 2.0 and 2.5 instead, giving 943 and 1,131.
    EXPECT_EQ(At(page, "Bed depth", 75), c.layout == 8 ? "943" : "1,201");
    EXPECT_EQ(At(page, "Bed depth", 87), c.depthShared);
    EXPECT_EQ(At(page, "Bed depth", 99), c.layout == 8 ? "1,131" : "1,801");
    EXPECT_EQ(At(page, "Vessel internal area", 87), "1.57");
    EXPECT_EQ(At(page, "Pressure drop  at 45 °C", 42), "kpa");
    EXPECT_EQ(skipped, 0u) << "nothing fails on the way";
  }
}

// The concentration row prints the concentration of each injection step of the flow sheet under
// its vessel: the lead SAC, then the mixed bed's halves (acid and caustic, their rows in place or
// outside), or the SBA and the second SAC vessel.
TEST_F(CondensateReportTest, TheConcentrationRowShowsTheFlowSheetsInjections) {
  MixedBedCells();
  state.PlantInput.CondenserLeakTds = 0;
  // Starts from the sheet as the window holds it and changes four values, each different, so that
  // a printed number tells which row it came from.
  results::PolishRegenSheet steps = regen.Sheet();
  steps.Rows[2].Value = "4.00";   // caustic of the bed in place, or the SBA's
  steps.Rows[5].Value = "5.00";   // acid of the bed in place
  steps.Rows[8].Value = "6.10";   // acid of the second SAC, or of the bed's SAC outside
  steps.Rows[14].Value = "7.00";  // acid of the lead SAC
  regen.Put(steps);
  struct Case {
    int layout, system;
    std::string sac1, left, right;
  };
  // The system decides where the acid of the mixed bed comes from: row 5 in place (25), row 8
  // outside (30). Layout 8 prints the caustic on the left, because the SBA stands there, and the
  // acid of row 8 on the right, even with system 25.
  for (const Case& c :
       {Case{1, 25, "", "5.00", "4.00"}, Case{1, 30, "", "6.10", "4.00"}, Case{7, 25, "7.00", "5.00", "4.00"},
        Case{7, 30, "7.00", "6.10", "4.00"}, Case{8, 25, "7.00", "4.00", "6.10"}}) {
    SCOPED_TRACE(std::to_string(c.layout) + " " + std::to_string(c.system));
    state.PlantConfig.PolishLayout = static_cast<std::int16_t>(c.layout);
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(c.system);
    results.SetName(0, c.layout == 1 ? "" : "Pellion 710K");
    const ui::PrintedPage& page = DesignPage();
    EXPECT_EQ(At(page, "Regenerant concentration", 42), "%");
    EXPECT_EQ(At(page, "Regenerant concentration", 52), c.sac1);
    EXPECT_EQ(At(page, "Regenerant concentration", 75), c.left);
    EXPECT_EQ(At(page, "Regenerant concentration", 87), "");
    EXPECT_EQ(At(page, "Regenerant concentration", 99), c.right);
    // With concentrations printed the row is closed, so the next label follows directly below.
    EXPECT_EQ(LineOf(page, "Amount per regeneration, 100 %"), LineOf(page, "Regenerant concentration") + 1);
    EXPECT_EQ(skipped, 0u);
  }
  // A flow sheet that shows no concentration leaves the row as it is.
  regen.Put(results::PolishRegenSheet::Initial(true));
  // The loop leaves layout 8 behind, so the mixed bed case is set up again before this last print.
  state.PlantConfig.PolishLayout = 1;
  state.PlantConfig.CationRegenSys = 25;
  results.SetName(0, "");
  EXPECT_EQ(Row(DesignPage(), "Regenerant concentration"), "Regenerant concentration%");
}

TEST_F(CondensateReportTest, UsUnitsAndTheRegenerationSystemRows) {
  MixedBedCells();
  SetUs();
  // Split before the F for the same reason as in the fixture: F is a hex digit and would be taken
  // into the escape. The report prints 104 °F in the silica row as well as in the pressure drop
  // row.
  results.SetRowCaption(results::polish_row::PressureDrop,
                        "Pressure drop at 104 \xC2\xB0"
                        "F");
  struct Case {
    int system;
    double buffer;
    std::string name, inertRow;
  };
  // System 21 prints one kind of inert layer and 22 another, while 23 and 30 print none. A buffer
  // depth above 0 replaces the inert row of system 21 by the buffer-bead rows.
  const std::vector<Case> cases = {
      {21, 0, "Strativ", "Inert layer (IN-8)"},
      {22, 0, "Packed-Bed", "Inert layer (IN-7)"},
      {23, 0, "Packed-Bed", ""},
      {30, 0, "Conventional", ""},
      {21, 100, "Strativ", ""},
  };
  // Layout 7 has a lead SAC, so column 52, where the system name and its inert layer appear, is
  // filled.
  state.PlantConfig.PolishLayout = 7;
  results.SetCell(68, "0.66");
  results.SetCell(69, "0.4");
  results.SetCell(66, "120");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(c.system);
    state.PlantConfig.InertBufferDepth = c.buffer;
    const ui::PrintedPage& page = DesignPage();
    EXPECT_EQ(At(page, "Resin volume per vessel", 42), "ft3");
    EXPECT_EQ(At(page, "Flow per vessel", 42), "gpm");
    EXPECT_EQ(At(page, "Operating capacity", 42), "gr./ft3");
    EXPECT_EQ(At(page, "Regenerant dosage", 42), "lbs/ft3");
    EXPECT_EQ(At(page, "Silica load at 104 °F", 42), "g/l");
    EXPECT_EQ(At(page, "Vessel internal area", 42), "ft²");
    EXPECT_EQ(At(page, "Pressure drop at 104 °F", 42), "psi");
    EXPECT_EQ(At(page, "Regeneration system", 52), c.name);
    if (c.inertRow.empty()) {
      EXPECT_FALSE(PageHas(page, "Inert layer (IN-8)") || PageHas(page, "Inert layer (IN-7)"));
    } else {
      EXPECT_EQ(At(page, c.inertRow, 42), "feet");
      // The inert depths are rounded to whole feet: 0.66 prints as 1, while 0.4 becomes 0 and
      // leaves its column empty.
      EXPECT_EQ(At(page, c.inertRow, 52), "1") << "whole feet";
      EXPECT_EQ(At(page, c.inertRow, 75), "") << "0.4 rounds to nothing";
    }
    // PageHas is asked first, because At records a failure when the label is not on the page.
    EXPECT_EQ(PageHas(page, "Inert layer") && At(page, "Inert layer", 78) == "Pellion 670QB", c.buffer > 0);
    if (c.buffer > 0) {
      EXPECT_EQ(At(page, "Buffer-bead volume", 42), "ft3");
      EXPECT_EQ(At(page, "Buffer-bead volume", 87), "120");
    }
    EXPECT_EQ(At(page, "Vessel cylindrical height", 6), "Vessel cylindrical height") << "every path reads three lines";
    // External regeneration, metric units only: a rule after the crud row; an empty line after
    // the resin names in both.
    EXPECT_EQ(LineOf(page, "Resin volume per vessel") - LineOf(page, "Resin"), c.system == 30 ? 2 : 1);
  }
}

TEST_F(CondensateReportTest, TheInLeakageBlockAndTheClosingLines) {
  // An evaluation has no regeneration page, so the in-leakage block is directly followed by the
  // closing lines, and these can be checked on the design page.
  state.RunState.DesignType = core::design_type::Evaluation;
  // Flows as typed into the window's boxes, capacities as its view holds them.
  leak.Text1(0).SetText("250");
  leak.Text1(1).SetText("12.5");
  leak.Text1(2).SetText("0.5");
  // Takes the current view, changes the capacities alone and puts it back, so that the other
  // fields keep what the window holds.
  input::CondenserLeakView view = leak.Sheet();
  view.Capacity = {"12", "", "480"};
  leak.Put(view);
  struct Case {
    bool metric;
    double tds, flow;
    std::string heading;
  };
  // The heading converts the TDS from mg/l NaCl: 585 / 58.5 is 10.0 meq/l, and 58500 / 58.5 x 50
  // is 50,000 ppm as CaCO3. At 0.5 the result is 0.4, which rounds to nothing and leaves the
  // number out.
  for (const Case& c : {Case{true, 585, 10, "Condenser in-leakage TDS 10.0 meq/l"},
                        Case{false, 58500, 10, "Condenser in-leakage TDS 50,000 ppm as CaCO3"},
                        Case{false, 0.5, 10, "Condenser in-leakage TDS  ppm as CaCO3"},
                        Case{true, 2.5, 99999, "Condenser in-leakage TDS  2.5 meq/l"}, Case{true, 0, 10, ""}}) {
    SCOPED_TRACE(c.heading);
    // The cases move back and forth between the unit systems, so both the flag and the factors are
    // set in every pass.
    state.UnitSystem.Metric = c.metric ? core::FlagTrue : core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
    state.PlantInput.CondenserLeakTds = c.tds;
    state.PlantInput.CondenserLeakFlow = c.flow;
    state.PlantInput.PolishRunLeak = 1250;
    const ui::PrintedPage& page = DesignPage();
    if (c.heading.empty()) {
      EXPECT_FALSE(PageHas(page, "Condenser in-leakage TDS"));
    } else {
      EXPECT_EQ(LineText(page, LineOf(page, "Condenser in-leakage TDS")), c.heading);
    }
    const int runTime = LineOf(page, "Estimated run time");
    // A flow of 99999 leads to a different print: no row of flows, the run time of the design
    // itself, and the TDS unconverted as 2.5.
    if (c.flow == 99999) {
      EXPECT_FALSE(PageHas(page, "In-leakage flows"));
      EXPECT_EQ(LineText(page, runTime), "Estimated run time  1,250 hours");
    } else if (c.tds > 0) {
      const int flows = LineOf(page, "In-leakage flows");
      // The three flows follow the unit without gaps. 250 and 12.5 print as typed, and 0.5 gets a
      // second decimal.
      EXPECT_EQ(LineText(page, flows), std::string("In-leakage flows  ") + (c.metric ? "m3/h" : "gpm") + "25012.50.50");
      EXPECT_EQ(ui::TextAt(page, flows, 70), "0.50");
      EXPECT_EQ(runTime, flows + 1);
      // The capacities stand under the flows they belong to. The second one is empty, and the 480
      // of the third still prints in its own column.
      EXPECT_EQ(ui::TextAt(page, runTime, 42), "12");
      EXPECT_EQ(ui::TextAt(page, runTime, 70), "480");
    }
    // The closing lines of a design that is no new plant, with the first page's captions.
    EXPECT_FALSE(PageHas(page, "REGENERATION OF THE POLISHING UNIT"));
    EXPECT_EQ(Row(page, "Plenzo"), "Plenzo 1.0.0   ");
    EXPECT_EQ(Row(page, "Page"), "Page 2 ");
  }
}

TEST_F(CondensateReportTest, WithoutTheInLeakageWindowTheDesignsOwnCasePrints) {
  state.RunState.DesignType = core::design_type::Evaluation;
  state.PlantInput.CondenserLeakTds = 585;
  state.PlantInput.CondenserLeakFlow = 10;
  state.PlantInput.PolishRunLeak = 1250.4;
  // This test depends on the window not being loaded, so it must not touch any of its boxes before
  // the print.
  ASSERT_FALSE(leak.Loaded());
  const ui::PrintedPage& page = DesignPage();
  // The design's single flow is printed with one decimal, and the run time 1250.4 as whole hours
  // without a separator, unlike in the case with the window loaded.
  EXPECT_EQ(LineText(page, LineOf(page, "In-leakage flows")), "In-leakage flows  m3/h10.0");
  EXPECT_EQ(LineText(page, LineOf(page, "Estimated run time")), "Estimated run time  hours1250");
  EXPECT_FALSE(leak.Loaded()) << "the window is not loaded for the print";
}

TEST_F(CondensateReportTest, TheRegenerationPageOfAMixedBed) {
  results::PolishRegenSheet steps = regen.Sheet();
  // Each cell gets a letter for its column and the number of its row, so a printed "v12" shows
  // that it came from the volume of row 12.
  for (int r = 0; r <= 16; ++r) {
    results::PolishRegenRow& row = steps.Rows[static_cast<std::size_t>(r)];
    row.Flow = "f" + std::to_string(r);
    row.Duration = "m" + std::to_string(r);
    row.Volume = "v" + std::to_string(r);
  }
  steps.Rows[2].Value = "4.0";
  steps.Rows[8].Value = "6.0";
  steps.TotalHours = "5.00";
  steps.TotalWater = "270";
  regen.Put(steps);
  struct Case {
    int layout, system, mode, water;
  };
  // The cases vary the layout, regeneration in place (25) or outside (30), the regeneration mode
  // and the water. The mode and water choices other than 0 are tried in place.
  for (const Case& c : {Case{1, 25, 0, 0}, Case{1, 25, 2, 2}, Case{1, 25, 1, 0}, Case{7, 25, 0, 1}, Case{1, 30, 0, 0},
                        Case{7, 30, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.layout) + " " + std::to_string(c.system) + " " + std::to_string(c.mode));
    // The flow sheet names no water step through one resin in the simultaneous regeneration.
    const bool simultaneous = c.mode == core::mb_regen::Simultaneous;
    // Each case starts from the full sheet again, so the names emptied for the simultaneous mode
    // return for the next one.
    results::PolishRegenSheet shown = steps;
    if (simultaneous) shown.Rows[4].Name = shown.Rows[7].Name = "";
    regen.Put(shown);
    state.PlantConfig.PolishLayout = static_cast<std::int16_t>(c.layout);
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(c.system);
    state.PlantConfig.MbRegenMode = static_cast<std::int16_t>(c.mode);
    state.RegenInput.RegenWater = static_cast<std::int16_t>(c.water);
    const ui::PrintedPage& page = DesignPage();
    const bool inPlace = c.system == 25;
    const std::string general = c.water == 0 ? "Condensate" : c.water == 1 ? "Demin." : "Filtered";
    // Filtered water is not used for the caustic steps; they print demineralised water instead.
    // With the other two choices all the steps checked here share the same water.
    const std::string anion = c.water == 2 ? "Demin." : general;
    EXPECT_EQ(At(page, "REGENERATION OF THE POLISHING UNIT", 55), "Flow");
    EXPECT_EQ(At(page, "minutes", 55), "m3/h");
    EXPECT_EQ(At(page, "Backwash and separation MB", 55), "f0");
    EXPECT_EQ(At(page, "Backwash and separation MB", 91), general);
    EXPECT_EQ(PageHas(page, "Backwash SAC (1)"), c.layout == 7) << "named under external regeneration too";
    EXPECT_EQ(PageHas(page, "Acid injection SAC (1)"), c.layout == 7);
    EXPECT_EQ(PageHas(page, "Transfer of SBA resin to the anion regeneration vessel"), !inPlace);
    if (inPlace) {
      EXPECT_EQ(Row(page, "Settling of the resins"), "Settling of the resinsm1");
      EXPECT_EQ(At(page, "NaOH downflow through SBA", 91), anion);
      EXPECT_EQ(At(page, "NaOH downflow through SBA", 48), "") << "the mixed bed's own steps show no concentration";
      EXPECT_EQ(PageHas(page, "Water upflow through SAC"), !simultaneous) << "as the flow sheet shows it";
      EXPECT_EQ(PageHas(page, "Water downflow through SBA"), !simultaneous);
      EXPECT_EQ(At(page, "Air mixing of the resins", 91), "Air");
      // Row 12 belongs to this label. It must still do so when the two water steps above it are
      // left out, so skipped lines may not shift the values.
      EXPECT_EQ(At(page, "Final rinse MB", 108), "v12") << "later lines keep their own labels";
      EXPECT_FALSE(PageHas(page, "Final rinse recycling"));
      EXPECT_FALSE(PageHas(page, "NaOH injection SBA"));
    } else {
      EXPECT_EQ(At(page, "NaOH injection SBA", 48), "4.0%");
      EXPECT_EQ(At(page, "NaOH injection SBA", 91), anion);
      EXPECT_TRUE(PageHas(page, "Backwash SAC")) << "unmarked";
      EXPECT_EQ(At(page, "Acid injection SAC (MB)", 48), "6.0%");
      EXPECT_FALSE(PageHas(page, "Settling of the resins"));
    }
    const std::string totals = Row(page, "Regeneration");
    // With external regeneration both totals carry a mark, which the note checked further down
    // explains.
    const std::string mark = inPlace ? "" : " (*)";
    EXPECT_EQ(totals, std::string("Regeneration  ") + (inPlace ? "in the service vessels" : "in the external vessels") +
                          "        Total time  5.00  hours" + mark + "       Total water  270  m3" + mark);
    EXPECT_EQ(PageHas(page, "EXTERNAL REGENERATION VESSELS"), !inPlace);
    EXPECT_EQ(PageHas(page, "(*) In the external vessels, transfers included."), !inPlace);
    EXPECT_EQ(PageHas(page, "Mixed bed: both resins regenerated apart, downflow."), inPlace && c.mode == 0);
    EXPECT_TRUE(PageHas(page, "Values are for one regeneration of one unit."));
    if (!inPlace) {
      // The table of external vessels names the first one in layout 7 alone, since a mixed bed by
      // itself has no lead SAC to regenerate.
      EXPECT_EQ(PageHas(page, "Cation regeneration vessel SAC (1)"), c.layout == 7);
      // Diameters arrive in metres and print in whole millimetres: 1.5625 becomes 1,563. The
      // height 2812.5 is already in millimetres and becomes 2,813.
      EXPECT_EQ(At(page, "MB separation and SAC (MB) regeneration vessel", 67), "1,563");
      EXPECT_EQ(At(page, "MB separation and SAC (MB) regeneration vessel", 81), "0.75");
      EXPECT_EQ(At(page, "Anion regeneration vessel", 96), "2,813");
      if (c.layout == 7) EXPECT_EQ(At(page, "Cation regeneration vessel SAC (1)", 67), "1,250");
      // The report may load this window to read its sizes, but has to leave it unloaded again.
      EXPECT_FALSE(external.Loaded()) << "loaded for the print alone";
    }
    EXPECT_EQ(ui::TextAt(page, LineOf(page, "Page"), 103), "Page");
    EXPECT_EQ(skipped, 0u);
  }
}

// Checks the unit texts and number patterns of the regeneration page and of the external vessel
// table.
TEST_F(CondensateReportTest, TheRegenerationPageInUsUnits) {
  SetUs();
  state.PlantConfig.PolishLayout = 7;
  state.PlantConfig.CationRegenSys = 30;
  results::PolishRegenSheet steps = regen.Sheet();
  steps.TotalWater = "71,300";
  regen.Put(steps);
  const ui::PrintedPage& page = DesignPage();
  EXPECT_EQ(Row(page, "minutes"), "gpmgpm/ft²minutestypegals");
  EXPECT_NE(Row(page, "Regeneration").find("Total water  71,300  gals (*)"), std::string::npos);
  const int units = LineOf(page, "EXTERNAL REGENERATION VESSELS") + 1;
  EXPECT_EQ(LineText(page, units), "feetft²feet");
  // The window's US patterns: one decimal for the lengths.
  EXPECT_EQ(At(page, "Cation regeneration vessel SAC (1)", 67), "1.3");
  EXPECT_EQ(At(page, "Cation regeneration vessel SAC (1)", 96), "1800.0");
  EXPECT_EQ(At(page, "Anion regeneration vessel", 81), "0.94");
}

// With separate vessels the line before each injection depends on the regeneration system: a
// backwash for 25, 23 and 30, a compaction for 21. With 22 just the second SAC has such a line,
// and its label carries no number.
TEST_F(CondensateReportTest, TheSeparateVesselsRegenerationLabels) {
  state.PlantConfig.PolishLayout = 8;
  struct Case {
    int cation, anion;
    std::string lead, sba, second;
  };
  for (const Case& c : {Case{25, 25, "Backwash SAC (1)", "Backwash SBA", "Backwash SAC (2)"},
                        Case{21, 21, "Compaction SAC (1)", "Compaction SBA", "Compaction SAC (2)"},
                        Case{22, 22, "", "", "Backwash SAC"},
                        // Without floating inert, and regenerated outside (the anion code left
                        // from an earlier choice), the backwashes print their names, the trailing
                        // SAC's marked as its other lines are.
                        Case{23, 23, "Backwash SAC (1)", "Backwash SBA", "Backwash SAC (2)"},
                        Case{30, 22, "Backwash SAC (1)", "Backwash SBA", "Backwash SAC (2)"}}) {
    SCOPED_TRACE(c.cation);
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(c.cation);
    state.PlantConfig.AnionRegenSys = static_cast<std::int16_t>(c.anion);
    const ui::PrintedPage& page = DesignPage();
    // With no expected label for the first two vessels there is nothing to search for, so their
    // neighbouring lines are compared in the other cases alone.
    if (!c.lead.empty()) {
      // The step must stand directly above the injection of its own vessel. This ties it to the
      // right one even where the labels are much alike.
      EXPECT_EQ(LineOf(page, c.lead) + 1, LineOf(page, "Acid injection SAC (1)"));
      EXPECT_EQ(LineOf(page, c.sba) + 1, LineOf(page, "NaOH injection SBA"));
    }
    EXPECT_EQ(LineOf(page, c.second) + 1, LineOf(page, "Acid injection SAC (2)"));
    EXPECT_TRUE(PageHas(page, "Rinse SAC (2)"));
    EXPECT_FALSE(PageHas(page, "Backwash and separation MB"));
    EXPECT_EQ(PageHas(page, "EXTERNAL REGENERATION VESSELS"), c.cation == 30);
  }
}

TEST_F(CondensateReportTest, ALanguageFileEndingInTheRegenerationStopsThatPageOnly) {
  // The shipped file cut after the regeneration table's heading.
  const std::filesystem::path file = folder / "English.lge";
  std::string text = core::ReadWholeFile(file);
  // The second search starts at the heading, because the word may also occur earlier in the file.
  // The cut falls just before it, so the column captions of the table are still there and the
  // water names are not.
  const std::size_t at = text.find("Condensate\r\n", text.find("REGENERATION OF THE POLISHING UNIT"));
  ASSERT_NE(at, std::string::npos);
  // The stream is a temporary that is closed at the end of the statement, so the shortened file is
  // complete before the report reads it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text.substr(0, at);
  const ui::PrintedPage& page = DesignPage();
  // The part printed before the failure stays: the design table and the heading row of the
  // regeneration remain on the page.
  EXPECT_TRUE(PageHas(page, "Resin volume per vessel"));
  EXPECT_TRUE(PageHas(page, "Flow"));
  EXPECT_FALSE(PageHas(page, "Backwash and separation MB"));
  EXPECT_FALSE(PageHas(page, "Page")) << "the closing lines of that page do not print";
  EXPECT_EQ(skipped, 1u) << "the regeneration page ends at its first failure";
}

// Cuts the language file at the section marker, so that not one label of this report can be found.
// Both pages must still print, with their values in the usual columns.
TEST_F(CondensateReportTest, WithoutTheSectionMarkerTheLabelsPrintEmpty) {
  const std::filesystem::path file = folder / "English.lge";
  std::string text = core::ReadWholeFile(file);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text.substr(0, text.find("!!PRINTCOND"));
  const ui::PrintedDocument& doc = Print();
  // Stops the test if a page is missing, since the next line indexes into the pages.
  ASSERT_EQ(doc.Pages.size(), 2u);
  const ui::PrintedPage& page = doc.Pages[0];
  // The line is found by its value here, because its label is empty and cannot be searched for.
  EXPECT_EQ(ui::TextAt(page, LineOf(page, "[MB]"), 55), "[MB]") << "the values print";
  EXPECT_EQ(LineText(page, LineOf(page, "[MB]")), "[MB]") << "beside an empty label";
  EXPECT_FALSE(PageHas(page, "CONDENSATE POLISHING"));
}

}  // namespace
}  // namespace plz::test
