/*
 * Checks the printed single-stage design report by filling two result windows, a design state and
 * a set of stores, running a print job against the test device and reading the resulting page back
 * by label and column. The fixture wires the report into the print sections through hooks, so a
 * test changes state, cells, records or hook values first and prints afterwards. Each print reads
 * whatever the fixture holds at that moment, and changes made in one pass of a loop stay in force
 * for the next. Expected texts therefore depend on the fixture's starting values as much as on the
 * test's own lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "core/FileError.h"
#include "core/Text.h"
#include "printing/SingleStageReport.h"
#include "results/Frm_ReSultDSN.h"
#include "results/Frm_ReSultDSNreg.h"

namespace plz::test {
namespace {

namespace P = core::process;
namespace R = core::StoRegVa;

// The line of the section marker in the shipped language file, from 1.
int MarkerLine(const std::string& marker) {
  // Reads in binary so that line endings arrive unchanged and the carriage return can be removed
  // by hand. A marker that is not found, or a file that does not open, gives 0, which the counting
  // test rules out before it uses the result.
  std::ifstream in(ShippedFolder() / "English.lge", std::ios::binary);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (core::TrimText(line) == marker) return n;
  }
  return 0;
}

// The item at a column of a line; an empty one when there is none.
const ui::PrintedItem& ItemAt(const ui::PrintedPage& page, int line, int column) {
  // Static, because the function returns a reference and the empty item must outlive the call. Its
  // default font and text are what a caller sees when nothing stands at the column.
  static const ui::PrintedItem none;
  for (const ui::PrintedItem* item : ui::ItemsOnLine(page, line)) {
    // Columns are compared with a tolerance of half a column, so an item placed slightly off its
    // column still counts. The first match on the line wins.
    if (std::abs(item->Column - column) < 0.5) return *item;
  }
  return none;
}

// A softening plant on SAC as the single-line windows show it, with the report wired into the
// print jobs as the program wires it.
struct SingleStageTest : ReportFixture {
  // Declared ahead of the two windows because members are initialised in declaration order and
  // both windows are built with this object.
  results::SingleLineHooks dsnHooks;
  results::Frm_ReSultDSN& dsn = ui.AddForm<results::Frm_ReSultDSN>(Context(), dsnHooks);
  results::Frm_ReSultDSNreg& reg = ui.AddForm<results::Frm_ReSultDSNreg>(Context(), dsnHooks);
  // Read by the nitrate hook at call time: any text here makes the hook throw a CalcError with
  // that text, and an empty one lets it return nitrateLeak.
  std::string nitrateLeakError;
  double nitrateLeak = 0;
  // Counts how often the report asks for the waste composition, so a test can tell a recalculated
  // block from one printed as the window shows it.
  int wasteCalls = 0;
  std::unique_ptr<printing::SingleStageReport> report;
  ui::PrintedDocument doc;

  // Sets up a plain softening job that the tests then vary. The windows are filled with texts, as
  // the report takes many of its figures from their cells and not from the design state.
  SingleStageTest() {
    core::DesignState& s = state;
    s.RunState.ProcessCode = P::Softening;
    s.PlantConfig.CationLayout = 2;
    s.PlantConfig.AnionLayout = 0;
    s.PlantConfig.CationRegenSys = 5;
    s.RegenInput.NaclConc = 10;
    s.TreatedWaterSpec.HardnessLeak = 0.02;
    // Nitrate and other anions together give 0.5 of the 2.50 meq/l that the softening test expects
    // as mineral-acid anions; the remainder is chloride and sulfate from the base fixture.
    s.FeedWater.Nitrate = 0.3;
    s.FeedWater.OtherAnions = 0.2;
    printing::SingleStageHooks hooks;
    // Slots are recognised by address, so the report has to pass the fixture's own slot objects; a
    // copy would match none of them and end in the exception. The WBA has no grade here and also
    // throws, while the name hook below does know it.
    hooks.GradeResin = [this](const design::ResinSlot& slot) -> std::string {
      if (&slot == &slots.Wac) return "WK-4";
      if (&slot == &slots.Sac) return "SK-1";
      // Captured through this and read when the report prints, so a test can change the SBA's
      // grade or name after construction. Both members are already initialised when the
      // constructor body runs, although they are declared further down.
      if (&slot == &slots.Sba) return sbaGrade;
      if (&slot == &slots.Scavenger) return "SC-1";
      throw core::CalcError("Object variable not set");
    };
    hooks.NameResin = [this](const design::ResinSlot& slot) -> std::string {
      if (&slot == &slots.Wac) return "Tarvon";
      if (&slot == &slots.Sac) return "Orvane";
      if (&slot == &slots.Sba) return sbaName;
      if (&slot == &slots.Wba) return "BSR-1";
      if (&slot == &slots.Scavenger) return "Tarvon";
      throw core::CalcError("Object variable not set");
    };
    hooks.NitrateLeak = [this] {
      if (!nitrateLeakError.empty()) throw core::CalcError(nitrateLeakError);
      return nitrateLeak;
    };
    // Writes a figure that occurs nowhere else in the fixture, 4.2, into the low volume cell, so a
    // page showing it proves that the hook ran before the block was printed.
    hooks.CalcWasteComposition = [this] {
      ++wasteCalls;
      reg.SetLow(0, "4.2");
    };
    // Built only once the hooks are complete, and before the two section callbacks that go through
    // this pointer can be called by a print job.
    report = std::make_unique<printing::SingleStageReport>(printing->Report().Env(), slots, hooks);
    printing->Sections().PrintSingleStageResult = [this] { report->PrintSingleStageResult(); };
    printing->Sections().PrintSingleStageRegenOut = [this] { report->PrintSingleStageRegenOut(); };

    dsn.Show();
    reg.Show();
    // The position in the list is the row number in the window: entry 0 is the 850 printed as
    // resin volume, entry 6 the 1,050 of the operating capacity, entry 9 the regenerant and entry
    // 13 the regeneration mode.
    const std::vector<std::string> perf = {"850", "25.0", "1,250", "26.5", "1,310", "50.0", "1,050",
                                           "",    "",     "NaCl",  "150",  "127",   "160",  "Co-Current"};
    for (int k = 0; k < static_cast<int>(perf.size()); ++k) dsn.SetCell(k, results::dsn_col::First, perf[k]);
    dsn.ShowSecondSystem(false);
    // Also indexed by row: entry 0 is the vessel diameter, 3 the regenerated resin height, 5 the
    // inert resin and 10 the pressure drop.
    const std::vector<std::string> mech = {"1,200", "1.13", "750",   "760",  "800", "IN-8",
                                           "150",   "170",  "1,800", "22.1", "18"};
    for (int k = 0; k < static_cast<int>(mech.size()); ++k) dsn.SetVessel(k, results::dsn_col::First, mech[k]);
    // Row r: flow, velocity, minutes, water, volume.
    const std::vector<std::vector<std::string>> steps = {
        {"", "", "", "", ""}, {"12.0", "10.6", "10", "Raw", "2.0"},  {"", "", "", "", ""},
        {"", "", "", "", ""}, {"3.4", "3.0", "25.5", "Soft", "1.4"}, {"3.4", "3.0", "20", "Soft", "1.1"},
        {"", "", "", "", ""}, {"25.0", "22.1", "12", "Raw", "5.0"},  {"", "", "8", "", ""}};
    // The regeneration cells form one flat array with five cells to a row, so row r and field k
    // sit at 5 * r + k. The 25.5 minutes of row 4 land in cell 5 * 4 + 2 = 22, and nine rows fill
    // cells 0 to 44.
    for (int r = 0; r < static_cast<int>(steps.size()); ++r) {
      for (int k = 0; k < 5; ++k) reg.SetCell(5 * r + k, steps[r][k]);
    }
    // The first two cells after the nine rows hold the totals: 45 the minutes and 46 the volume.
    reg.SetCell(45, "67.5");
    reg.SetCell(46, "9.5");
    // Slot 1 feeds the brine line in the softening table. Slot 0 is the acid's in the tests that
    // regenerate with acid, so both slots are needed when a process has two regenerants.
    reg.SetConcentration(1, "10");
    // Row 0 of the waste block has no salt name because it carries the volumes; the salts start at
    // row 1, whose high and low figures are set just below.
    const std::vector<std::string> names = {"", "NaCl", "CaCl2", "MgCl2", ""};
    for (int k = 0; k < 5; ++k) reg.SetSalt(k, names[k]);
    reg.SetHigh(0, "7.5");
    // This cell must not be empty in the ordinary tests, since an empty one makes the report call
    // the waste hook and replace the figure.
    reg.SetLow(0, "2.5");
    reg.SetHigh(1, "31,000");
    reg.SetLow(1, "52,000");
    reg.SetWasteUnit(0, "m3");
    reg.SetWasteUnit(1, "mg/l");
    stores.WriteRegenValue(R::WacSafetyCoefficientCopy, 1.1);
    stores.WriteRegenValue(R::SacSafetyCoefficientCopy, 1.05);
    stores.WriteRegenValue(R::SbaSafetyCoefficientCopy, 1.2);
    printing->Setup().Text2(0).SetText("Values are estimates.");
    printing->Setup().Text2(2).SetText("Third line.");
  }

  std::string sbaGrade = "NG-2";
  std::string sbaName = "Tarvon";

  // Prints the detailed results and returns the first page. The page lives in the doc member, so
  // the reference holds only until the next call replaces doc; code that prints in a loop must
  // fetch it again in each pass. With PLZ_DUMP set in the environment the page is also written to
  // the error stream.
  const ui::PrintedPage& Page() {
    doc = PrintDetailed();
    if (std::getenv("PLZ_DUMP") && !doc.Pages.empty()) std::cerr << Dump(doc.Pages.at(0));
    // Returned when the job produced no page, so that a failed print shows up as missing labels
    // instead of an out-of-range access.
    static const ui::PrintedPage none;
    return doc.Pages.empty() ? none : doc.Pages.at(0);
  }
  // The text at a column of the line of a label.
  std::string At(const ui::PrintedPage& page, const std::string& label, int column) {
    // A missing label is reported with EXPECT because the ASSERT macros return without a value and
    // cannot be used in a function that returns a string.
    const int line = LineOf(page, label);
    EXPECT_NE(line, 0) << label << " is not printed";
    return ui::TextAt(page, line, column);
  }
  // The lines of the language file that the body reads, from the marker on.
  int BodyLines() {
    // The report body is called directly here, outside a normal job, so the language file has to
    // be opened first and closed afterwards. The marker's line number comes from the shipped file,
    // which means the copy being read must have its marker on the same line.
    printing->OpenPrintLanguageFile();
    report->PrintSingleStageResult();
    const int read = printing->LanguageFile().LinesRead() - MarkerLine("!!PRINT DEALK + SOFT");
    printing->LanguageFile().Close();
    // Drops the unfinished document, so repeated calls do not pile up pages on the printer.
    ui.ThePrinter().KillDoc();
    return read;
  }
};

TEST_F(SingleStageTest, EveryProcessReadsItsSectionToTheLineTheClosingBlockExpects) {
  ASSERT_GT(MarkerLine("!!PRINT DEALK + SOFT"), 0);
  // The difference counts the closing marker itself: with the markers 138 lines apart, 137 lines
  // lie between them.
  EXPECT_EQ(MarkerLine("!!REGEOUT") - MarkerLine("!!PRINT DEALK + SOFT"), 138) << "the section holds 137 lines";
  struct Case {
    int process, layout, cationSystem, anionSystem;
    bool metric;
    int lines;
  };
  // Dealkalisation with softening is the one process here that reads the section to its last line,
  // 137. The others stop at 128, nine lines earlier, whatever the regeneration system or unit
  // system. A line added to or skipped by any branch of the report changes these counts.
  const std::vector<Case> cases = {
      {P::Softening, 2, 2, 0, true, 128},
      {P::Softening, 2, 4, 0, false, 128},
      {P::DealkalisationWac, 1, 1, 0, true, 128},
      {P::DealkalisationSba, 0, 0, 1, false, 128},
      {P::DealkalisationSoftening, 3, 1, 0, true, 137},
      {P::DealkalisationSoftening, 4, 2, 0, false, 137},
      {P::NitrateRemoval, 0, 0, 7, true, 128},
      {P::SofteningWac, 1, 5, 0, true, 128},
      {P::BrackishSoftening, 1, 5, 0, false, 128},
      {P::OrganicScavenger, 0, 0, 5, false, 128},
      {P::BoronRemoval, 0, 0, 5, true, 128},
      // A process without a title of its own still reads the regeneration table from its own line.
      {P::Demineralisation, 3, 5, 5, true, 128},
  };
  stores.WriteRegenValue(R::BoronNeutralizationStep, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE("process " + std::to_string(c.process) + (c.metric ? " metric" : " US"));
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.process);
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.layout);
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(c.cationSystem);
    state.PlantConfig.AnionRegenSys = static_cast<std::int16_t>(c.anionSystem);
    state.UnitSystem.Metric = c.metric ? core::FlagTrue : core::FlagFalse;
    EXPECT_EQ(BodyLines(), c.lines);
  }
}

TEST_F(SingleStageTest, AProcessWithoutATitleOfItsOwnPrintsEachLabelFromItsOwnLine) {
  state.RunState.ProcessCode = static_cast<std::int16_t>(P::Demineralisation);
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.CationRegenSys = 5;
  state.PlantConfig.AnionRegenSys = 5;
  // Clearing first makes sure that the last document on the device is the one printed here.
  // EndDoc, unlike the KillDoc used for counting, delivers the document to the device so that it
  // can be inspected.
  device.ClearDocuments();
  printing->OpenPrintLanguageFile();
  report->PrintSingleStageResult();
  printing->LanguageFile().Close();
  ui.ThePrinter().EndDoc();
  ASSERT_FALSE(device.Documents().empty());
  ASSERT_FALSE(device.Documents().back().Pages.empty());
  const ui::PrintedPage& page = device.Documents().back().Pages.at(0);
  // Searches for the text inside every item, because a title may be part of a longer printed
  // string and its column does not matter here.
  auto printed = [&](const std::string& text) {
    for (const ui::PrintedItem& item : page.Items) {
      if (item.Text.find(text) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(printed("Ion-exchange design report"));
  EXPECT_TRUE(printed("ADDRESSEE"));
  // Read in order, the heading was the second title and the addressee heading the fourth.
  for (const std::string title : {"DEALKALISATION PLANT", "DEALKALISATION AND SOFTENING PLANT", "ORGANIC SCAVENGER"}) {
    EXPECT_FALSE(printed(title)) << title;
  }
}

TEST_F(SingleStageTest, TheHeadingPrintsTheReferencesOfTheSnapshotAndTheChosenLogo) {
  struct Case {
    std::string logo;
    bool engineering, plantUser;
    std::string preparer;
    int designType;
    std::string company, preparedBy, mark;
    bool scaled;
  };
  printing->Setup().TxtID(0).SetText(" A. Designer");
  printing->Setup().TxtID(3).SetText("designer@example.com ");
  printing->Setup().TxtID(8).SetText(" +1 555 0100");
  // The flags pick the company on the heading: with both set the engineering company wins, with
  // only the second the plant user is named, and with neither the field stays empty. The design
  // type picks the ending of the project file line: 4 gives NPDc, 2 gives EPE and 1 gives NPD. A
  // preparer from the snapshot is printed without its outer blanks.
  const std::vector<Case> cases = {
      {"Logo00.bmp", true, true, "", 4, "Acme Engineering", " A. Designer", "- NPDc", false},
      {"Logo01.bmp", false, true, " J. Doe ", 2, "Mill Paper Co", "J. Doe", "- EPE", true},
      {"Logo02.bmp", false, false, "J. Doe", 1, "", "J. Doe", "- NPD", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logo);
    // The report finds the references by position: entry 0 is the preparer, 1 to 3 the engineering
    // company, 4 and 5 the plant user, 6 the contact, 8 and 9 the two flags, and 11 the form of
    // address that is printed in front of entry 6. Inserting an entry shifts all that follow.
    WriteSnapshot({{"REFERENCE",
                    {c.preparer, " Acme Engineering", "Quay 5", "Ref 12/7", "Mill Paper Co", "Riverside", "J. Smith",
                     "", c.engineering ? "1" : "0", c.plantUser ? "1" : "0", "Nothing", "Dr."}}});
    printing->Setup().Combo4.SetText(c.logo);
    state.RunState.DesignType = static_cast<std::int16_t>(c.designType);
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(At(page, "Company :", 32), c.company);
    EXPECT_EQ(At(page, "Attention of :", 90), "Dr. J. Smith");
    EXPECT_EQ(LineText(page, LineOf(page, "Bad transmission? Please call :")),
              "Bad transmission? Please call :   +1 555 0100        E-mail :   designer@example.com");
    EXPECT_EQ(At(page, "Engineering company :", 35), "Acme Engineering - Quay 5");
    EXPECT_EQ(At(page, "Engineering company :", 67), "Ref 12/7");
    EXPECT_EQ(At(page, "Plant user :", 35), "Mill Paper Co - Riverside");
    EXPECT_NE(LineText(page, LineOf(page, "Prepared by :  ")).find(c.preparedBy), std::string::npos)
        << "an empty preparer prints the designer as entered";
    const std::string file = LineText(page, LineOf(page, "Project file :"));
    // Compares just the ending of the line, as the name of the project file comes before the mark.
    EXPECT_EQ(file.substr(file.size() - c.mark.size()), c.mark);
    const ui::PrintedItem* logo = nullptr;
    for (const ui::PrintedItem& item : page.Items) {
      if (item.Type == ui::PrintedItem::Kind::Picture) logo = &item;
    }
    ASSERT_NE(logo, nullptr);
    // Positions are in twips, so the 14 cm are converted first and a difference of one twip is
    // allowed for rounding.
    EXPECT_NEAR(logo->X, 14 * ui::kTwipsPerCm, 1);
    if (c.scaled) {
      EXPECT_NEAR(logo->Width, 5.5 * ui::kTwipsPerCm, 1);
      EXPECT_NEAR(logo->Height, 2.5 * ui::kTwipsPerCm, 1);
    }
  }
}

TEST_F(SingleStageTest, TheSofteningReportPrintsFeedAndResultsInBothUnitSystems) {
  struct Case {
    bool metric;
    std::string feedUnit, calcium, volumeUnit, sum, leakUnit, flowUnit, temperature;
  };
  for (const Case& c : {Case{true, "meq/l", "2.50", "litres", "2.50", "meq/l", "m3/h", "15"},
                        Case{false, "ppm as CaCO3", "42.8", "ft3", "42.8", "ppm CaCO3", "gpm", "59"}}) {
    SCOPED_TRACE(c.metric ? "metric" : "US");
    // Nothing in the loop switches back to metric, so the metric case has to stay first in the
    // list.
    if (!c.metric) SetUs();
    const ui::PrintedPage& page = Page();
    EXPECT_TRUE(PageHas(page, "SOFTENING PLANT"));
    EXPECT_FALSE(PageHas(page, "DEALKALISATION PLANT"));
    // LineText joins the items of a line without a separator, which is why the feed unit runs
    // straight into the next heading, as in "meq/lDESIGN RESULTS".
    EXPECT_EQ(LineText(page, LineOf(page, "FEED-WATER ANALYSIS")),
              "FEED-WATER ANALYSIS     " + c.feedUnit + "DESIGN RESULTS");
    EXPECT_EQ(At(page, "Calcium", 35), c.calcium);
    EXPECT_EQ(At(page, "Calcium", 87), "SK-1 Orvane") << "the softening resin, at column 87";
    EXPECT_EQ(At(page, "Resin volume per line", 75), c.volumeUnit);
    EXPECT_EQ(At(page, "Resin volume per line", 88), "850");
    // The resin volume stands out in bold among the results, so both a bold and a plain row are
    // checked; an item missing at column 88 would come back as the empty one.
    EXPECT_TRUE(ItemAt(page, LineOf(page, "Resin volume per line"), 88).TextFont.Bold);
    EXPECT_FALSE(ItemAt(page, LineOf(page, "Net flow rate"), 88).TextFont.Bold);
    EXPECT_EQ(At(page, "Net flow rate", 75), c.flowUnit);
    EXPECT_EQ(At(page, "Time between regenerations", 75), "hours");
    EXPECT_EQ(At(page, "Operating capacity", 88), "1,050");
    EXPECT_EQ(LineText(page, LineOf(page, "Regenerant")), "RegenerantNaCl 10%") << "the brine and its concentration";
    EXPECT_EQ(At(page, "Ionic form after regeneration", 88), "Sodium form");
    EXPECT_EQ(At(page, "Mineral-acid anions", 35), c.sum) << "chloride, nitrate, sulfate and other anions";
    EXPECT_EQ(At(page, "Mineral-acid anions", 88), "Co-Current");
    EXPECT_EQ(ui::TextAt(page, LineOf(page, "Mineral-acid anions"), 104), "") << "a hidden second system";
    EXPECT_EQ(At(page, "Vessel diameter", 75), c.metric ? "mm" : "feet");
    EXPECT_EQ(At(page, "Vessel diameter", 88), "1,200");
    EXPECT_EQ(At(page, "Inert resin top layer", 88), "IN-8");
    // The unit is part of the label, so the lookup itself depends on the unit system. The value is
    // converted as well: 15 °C is 15 * 1.8 + 32 = 59 °F.
    EXPECT_EQ(At(page, std::string("Temperature ") + (c.metric ? "°C" : "°F"), 35), c.temperature);
    EXPECT_EQ(At(page, "Hardness leakage", 75), c.leakUnit);
    EXPECT_EQ(At(page, "Hardness leakage", 88), "0.020");
    EXPECT_EQ(At(page, "Pressure drop at", 88), "18");
  }
}

TEST_F(SingleStageTest, ThePressureDropLabelCarriesTheFeedTemperatureAndZerosPrintNothing) {
  state.FeedWater.Silica = 0;
  state.FeedWater.FreeCo2 = 0;
  state.FeedWater.Potassium = 0;
  const ui::PrintedPage& page = Page();
  const int line = LineOf(page, "Pressure drop at");
  std::string right;
  // The left half of the same line belongs to the feed analysis, so only items from column 44 on
  // are joined to form the pressure drop row.
  for (const ui::PrintedItem* item : ui::ItemsOnLine(page, line)) {
    if (item->Column >= 44) right += item->Text;
  }
  EXPECT_EQ(right, "Pressure drop at  15 °CkPa18");
  // A concentration of zero leaves the value column empty while the label is still printed, which
  // At confirms by finding the line.
  EXPECT_EQ(At(page, "Silica as SiO2 mg/l", 35), "");
  EXPECT_EQ(At(page, "Free CO2 mg/l", 35), "");
  EXPECT_EQ(At(page, "Potassium", 35), "");
  EXPECT_EQ(At(page, "pH", 35), "7.4");
}

TEST_F(SingleStageTest, TheRegenerationStepsFollowTheRegenerationSystem) {
  struct Case {
    int system;
    int regenWater;
    std::string first;  // the first step's line, "" when none
    std::string injectionWater;
  };
  // An expected step line is the joined text of its items: "Backwash12.010.6102.00Raw (1)" is the
  // label, 12.0, 10.6, 10 minutes, 2.00 and the water. Systems 3 and 4 add the interval of 20
  // cycles, 5 prints a plain backwash, 1 a compaction and 2 no first step at all.
  const std::vector<Case> cases = {
      {4, 0, "Backwash  (every 20 cycles)12.010.6102.00Raw (1)", "Raw (2)"},
      {3, 1, "Backwash  (every 20 cycles)12.010.6102.00Raw (1)", "Soft (2)"},
      {5, 0, "Backwash12.010.6102.00Raw (1)", "Raw (2)"},
      {2, 0, "", "Raw (2)"},
      {1, 0, "Compaction12.010.6102.00Raw (1)", "Raw (2)"},
  };
  // Cell 32 is the minutes field of row 6, 5 * 6 + 2. It is filled for every case, but just system
  // 1 is expected to print a settling line from it.
  reg.SetCell(32, "8");  // the settling time of a column other than a lone WAC
  for (const Case& c : cases) {
    SCOPED_TRACE("system " + std::to_string(c.system));
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(c.system);
    state.RegenInput.RegenWater = static_cast<std::int16_t>(c.regenWater);
    const ui::PrintedPage& page = Page();
    const int heading = LineOf(page, "REGENERATION");
    ASSERT_NE(heading, 0);
    EXPECT_EQ(ui::TextAt(page, heading, 55), "m3/h");
    EXPECT_EQ(ui::TextAt(page, heading, 80), "min");
    const int injection = LineOf(page, "Brine 10.0%");
    ASSERT_NE(injection, 0);
    // The injection follows directly on the heading when there is no first step, and one line
    // lower otherwise, so the offset is 1 or 2.
    EXPECT_EQ(injection, heading + (c.first.empty() ? 1 : 2)) << "a packed bed leaves no blank line";
    if (!c.first.empty()) {
      EXPECT_EQ(LineText(page, heading + 1), c.first);
    }
    EXPECT_EQ(ui::TextAt(page, injection, 65), "3.0");
    EXPECT_EQ(ui::TextAt(page, injection, 80), "26") << "the injection time as a number, #,##0";
    EXPECT_EQ(ui::TextAt(page, injection, 108), c.injectionWater);
    // The choice of regeneration water affects the injection and the displacement alone; backwash
    // and rinse stay on raw water. The number in brackets belongs to the kind of step and is not a
    // running count, so injection is still (2) when system 2 prints no step (1).
    EXPECT_EQ(ui::TextAt(page, LineOf(page, "Displacement"), 108), c.regenWater ? "Soft (3)" : "Raw (3)");
    const int settling = LineOf(page, "Resin settling");
    EXPECT_EQ(settling != 0, c.system == 1);
    if (settling != 0) {
      EXPECT_EQ(ui::TextAt(page, settling, 80), "8");
    }
    EXPECT_EQ(ui::TextAt(page, LineOf(page, "Rinse"), 108), "Raw (4)");
    const int total = LineOf(page, "Total");
    // The total minutes lose their decimal in this table, 67.5 becoming 68, whereas the table for
    // dealkalisation with softening prints the cell as 67.5.
    EXPECT_EQ(ui::TextAt(page, total, 80), "68");
    EXPECT_EQ(ui::TextAt(page, total, 95), "9.5");
    EXPECT_FALSE(PageHas(page, "(+) Water free of boron, such as the treated water."));
  }
}

TEST_F(SingleStageTest, TheLayeredWacSacPrintsOneValueAcrossBothColumnsAndItsOwnTable) {
  state.RunState.ProcessCode = P::DealkalisationSoftening;
  // The layered bed has two resins in one vessel: values that differ by resin are expected at
  // columns 88 and 104, while shared ones such as flow rate and vessel diameter stand once between
  // them, at column 95.
  state.PlantConfig.CationLayout = 4;
  state.PlantConfig.CationRegenSys = 1;
  state.PlantConfig.WacRegenSys = 1;
  // The acid type also decides the decimals of the concentration in the step line: type 1 gives
  // two, as in 1.50%, and type 0 gives one, as in 5.0%.
  state.PlantConfig.AcidType = 1;
  state.RegenInput.H2so4Conc = 1.5;
  stores.WriteRegenValue(R::AcidThroughWacConcentration, 1.5);
  stores.WriteRegenValue(R::DsnChemicalConcentration, 10);
  dsn.SetCell(results::dsn_row::Regenerant, results::dsn_col::First, "H2SO4");
  dsn.SetCell(results::dsn_row::Regenerant, results::dsn_col::Second, "NaCl");
  dsn.SetCell(results::dsn_row::Volume, results::dsn_col::Second, "900");
  dsn.SetCell(results::dsn_row::OperatingCapacity, results::dsn_col::Second, "1,100");
  reg.SetCell(0, "");
  // Cell 10 is the flow field of row 2, 5 * 2 + 0, which the acid line has to show at column 50.
  reg.SetCell(10, "6.0");
  const ui::PrintedPage& page = Page();
  EXPECT_TRUE(PageHas(page, "DEALKALISATION AND SOFTENING PLANT"));
  EXPECT_EQ(At(page, "Calcium", 88), "WK-4");
  EXPECT_EQ(At(page, "Calcium", 104), "SK-1");
  EXPECT_EQ(ui::TextAt(page, LineOf(page, "Calcium") + 1, 88), "Tarvon") << "the names on a line of their own";
  EXPECT_EQ(At(page, "Resin volume per line", 104), "900");
  EXPECT_EQ(At(page, "Net flow rate", 95), "25.0");
  EXPECT_EQ(At(page, "Net flow rate", 88), "");
  EXPECT_EQ(At(page, "Operating capacity", 104), "1,100");
  EXPECT_EQ(LineText(page, LineOf(page, "Regenerant")), "RegenerantH2SO4 1.5%NaCl 10%");
  EXPECT_EQ(At(page, "Ionic form after regeneration", 104), "Sodium form");
  EXPECT_EQ(At(page, "Vessel diameter", 95), "1,200");
  EXPECT_EQ(At(page, "Resin height regenerated", 88), "760");
  EXPECT_EQ(At(page, "Hardness leakage", 104), "0.020") << "the SAC's column";
  // The table of the stratified system, the WAC regenerated with it.
  EXPECT_TRUE(PageHas(page, "WAC backwash in its own column"));
  EXPECT_TRUE(PageHas(page, "SAC compaction"));
  EXPECT_EQ(At(page, "Acid through the WAC, upflow 1.50%", 50), "6.0");
  EXPECT_TRUE(PageHas(page, "Brine through the SAC 10.0%"));
  EXPECT_EQ(At(page, "Resin settling", 80), "8");
  EXPECT_FALSE(PageHas(page, "WAC rinse"));
  EXPECT_TRUE(PageHas(page, "Rinse of the layered bed"));
  EXPECT_EQ(At(page, "Total", 80), "67.5");
  // This relies on PageHas comparing whole items: a search for part of a text would find "Brine"
  // in the line "Brine through the SAC 10.0%" that was required above.
  EXPECT_FALSE(PageHas(page, "Brine")) << "none of the other processes' step lines";
}

TEST_F(SingleStageTest, TheLoneWacColumnsPrintTheWacRowsAndBrackishWaterItsSodaStage) {
  struct Case {
    int process;
    std::string regenerant, leakage;
  };
  state.PlantConfig.CationLayout = 1;
  state.PlantConfig.CationRegenSys = 5;
  state.RegenInput.HclConc = 5;
  state.RegenInput.RegenWater = core::regen_water::Softened;  // softened water, which a lone WAC does not use
  dsn.SetCell(results::dsn_row::Regenerant, results::dsn_col::First, "HCl");
  // In the lone WAC table slot 0 is the acid's concentration and slot 1 that of the sodium
  // carbonate, so the 8 appears for brackish water alone.
  reg.SetConcentration(0, "5");
  reg.SetConcentration(1, "8");
  // Rows 0 to 6 replace those of the fixture: 0 is the backwash, 2 the acid, 3 its displacement, 4
  // the sodium carbonate, 5 its displacement and 6 the rinse. Row 1 stays empty for this kind of
  // column.
  const std::vector<std::vector<std::string>> steps = {
      {"9.0", "8.0", "10", "Raw", "1.5"}, {"", "", "", "", ""},
      {"4.0", "3.5", "30", "Raw", "2.0"}, {"4.0", "3.5", "15", "Raw", "1.0"},
      {"2.2", "1.9", "40", "Raw", "1.5"}, {"2.2", "1.9", "20", "Raw", "0.7"},
      {"18.0", "16.0", "9", "Raw", "2.7"}};
  for (int r = 0; r < static_cast<int>(steps.size()); ++r) {
    for (int k = 0; k < 5; ++k) reg.SetCell(5 * r + k, steps[r][k]);
  }
  for (const Case& c :
       {Case{P::DealkalisationWac, "RegenerantHCl 5%", ""}, Case{P::SofteningWac, "RegenerantHCl 5%", "0.020"},
        Case{P::BrackishSoftening, "RegenerantHCl 5%Na2CO3", "0.020"}}) {
    SCOPED_TRACE(c.process);
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.process);
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(At(page, "Calcium", 87), "WK-4 Tarvon");
    EXPECT_EQ(LineText(page, LineOf(page, "Regenerant")), c.regenerant);
    EXPECT_EQ(At(page, "Ionic form after regeneration", 88), "Hydrogen form");
    // The bar is located from the heading below it, since the row above it differs: a leakage row
    // for the two softening processes and a blank line for dealkalisation.
    const int bar = LineOf(page, "REGENERATION") - 1;
    if (c.leakage.empty()) {
      EXPECT_EQ(LineText(page, bar - 1), "") << "no leakage row: a blank line before the bar";
    } else {
      EXPECT_EQ(At(page, "Hardness leakage", 88), c.leakage);
    }
    // The bracketed step numbers are the ones the waste block quotes in sums such as (2+3+4).
    // Brackish softening prints no waste block, and its steps are expected without numbers.
    const bool brackish = c.process == P::BrackishSoftening;
    EXPECT_EQ(At(page, "Backwash", 108), brackish ? "Raw" : "Raw (1)") << "the WAC's backwash row";
    // Flows and volumes under 10 get two decimals, so 9.0 prints as 9.00 and 0.7 as 0.70, while a
    // value such as 12.0 keeps one.
    EXPECT_EQ(At(page, "Backwash", 55), "9.00") << "below 10 by magnitude";
    EXPECT_EQ(At(page, "Acid 5.0%", 80), "30");
    EXPECT_EQ(At(page, "Acid 5.0%", 108), brackish ? "Raw " : "Raw (2)") << "raw water, softened or not";
    EXPECT_EQ(At(page, "Rinse", 95), "2.70");
    const int soda = LineOf(page, "Sodium carbonate 8.0%");
    EXPECT_EQ(soda != 0, brackish);
    if (soda != 0) {
      EXPECT_EQ(ui::TextAt(page, soda, 80), "40");
      EXPECT_EQ(ui::TextAt(page, soda, 108), "Raw");
      // The label "Displacement" occurs twice on this page, once after the acid and once after the
      // carbonate, so the second is reached from the carbonate line and not by its label.
      EXPECT_EQ(ui::TextAt(page, soda + 1, 6), "Displacement");
      EXPECT_EQ(ui::TextAt(page, soda + 1, 95), "0.70");
    }
  }
}

TEST_F(SingleStageTest, TheWacSacTableFollowsTheSystemsAndTheRegenerationWater) {
  struct Case {
    int system, wacSystem, layout, acidType, water;
    std::vector<std::string> labels;  // the step lines' labels in print order
    std::string acid, brineWater;
  };
  state.RunState.ProcessCode = P::DealkalisationSoftening;
  stores.WriteRegenValue(R::AcidThroughWacConcentration, 5);
  stores.WriteRegenValue(R::DsnChemicalConcentration, 10);
  // Every cell holds its own index, so a printed number tells which cell it came from: 12 in the
  // minutes column is row 2, field 2.
  for (int k = 0; k < 40; ++k) reg.SetCell(k, std::to_string(k));
  // The SAC steps follow the cation system: 2 has no backwash, 3 adds the cycle interval, 5
  // changes the wording to co-current, and 1 brings compaction and settling. The fourth case pairs
  // system 1 with WAC system 5 to show that the SAC lines do not follow the WAC's setting. Layout
  // 5 replaces the separate rinses with one for the whole bed.
  const std::vector<Case> cases = {
      {2,
       2,
       3,
       0,
       0,
       {"WAC backwash", "Acid through the WAC", "WAC displacement", "Brine through the SAC", "SAC displacement",
        "WAC rinse", "SAC rinse", "Total"},
       "5.0%",
       "Raw"},
      {3,
       3,
       3,
       1,
       1,
       {"WAC backwash", "SAC backwash  (every 20 cycles)", "Acid through the WAC", "WAC displacement",
        "Brine through the SAC", "SAC displacement", "WAC rinse", "SAC rinse", "Total"},
       "5.00%",
       "Soft"},
      {5,
       5,
       3,
       0,
       0,
       {"WAC backwash", "SAC backwash", "Acid through the WAC", "WAC displacement", "Brine through SAC, co-current",
        "SAC displacement, co-current", "WAC rinse", "SAC rinse", "Total"},
       "5.0%",
       "Raw"},
      {1,
       5,
       3,
       0,
       0,
       {"WAC backwash", "SAC compaction", "Acid through the WAC", "WAC displacement", "Brine through the SAC",
        "SAC displacement", "SAC resin settling", "WAC rinse", "SAC rinse", "Total"},
       "5.0%",
       "Raw"},
      {7,
       7,
       5,
       0,
       0,
       {"WAC backwash in its own column", "SAC compaction", "Acid through the WAC, upflow", "WAC displacement, upflow",
        "Brine through the SAC", "SAC displacement", "Resin settling", "Rinse of the layered bed", "Total"},
       "5.0%",
       "Raw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("system " + std::to_string(c.system) + "/" + std::to_string(c.wacSystem));
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(c.system);
    state.PlantConfig.WacRegenSys = static_cast<std::int16_t>(c.wacSystem);
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.layout);
    state.PlantConfig.AcidType = static_cast<std::int16_t>(c.acidType);
    state.RegenInput.RegenWater = static_cast<std::int16_t>(c.water);
    const ui::PrintedPage& page = Page();
    const int heading = LineOf(page, "REGENERATION");
    ASSERT_NE(heading, 0);
    std::vector<std::string> labels;
    // Takes as many lines below the heading as labels are expected, so a step that is missing,
    // added or out of order shifts the list and shows in the comparison.
    for (int line = heading + 1; line <= heading + static_cast<int>(c.labels.size()); ++line) {
      std::string label = ui::TextAt(page, line, 6);
      // The regenerant lines carry their concentration.
      if (const std::size_t at = label.find(" 10.0%"); at != std::string::npos) label.erase(at);
      if (const std::size_t at = label.find(" " + c.acid); at != std::string::npos) label.erase(at);
      labels.push_back(label);
    }
    EXPECT_EQ(labels, c.labels) << Dump(page);
    EXPECT_EQ(ui::TextAt(page, heading + 1, 50), "0") << "the WAC backwash row";
    // The WAC backwash is on the first line below the heading and the SAC's own step on the
    // second, except for system 2, which has none. The acid is thus at heading + 2 or heading + 3,
    // with the brine two lines and its displacement three lines below it.
    const int acid = heading + 2 + (c.system == 2 ? 0 : 1);
    EXPECT_NE(ui::TextAt(page, acid, 6).find(c.acid), std::string::npos);
    EXPECT_EQ(ui::TextAt(page, acid, 80), "12");
    EXPECT_EQ(ui::TextAt(page, acid + 2, 108), c.brineWater);
    EXPECT_EQ(ui::TextAt(page, acid + 3, 108), c.brineWater);
    EXPECT_EQ(At(page, "Total", 80), "67.5");
  }
}

TEST_F(SingleStageTest, CausticInTheBrineIsTakenFromEitherRecord) {
  struct Case {
    int process;
    double design, existing;
    std::string regenerant, injection;
  };
  state.RegenInput.NaohConc = 4;
  state.PlantConfig.CationLayout = 0;
  state.PlantConfig.CationRegenSys = 0;
  state.PlantConfig.AnionRegenSys = 5;
  reg.SetConcentration(0, "");
  // A caustic level in either the design or the existing record is enough to add the caustic. The
  // level merely switches the text on: with a level of 2 the regenerant still reads 4%, which is
  // the concentration in the regeneration input. Nitrate removal ignores both records even at 5.
  const std::vector<Case> cases = {
      {P::DealkalisationSba, 0, 2, "RegenerantNaCl 10%  + NaOH 4%", "Brine with caustic soda 10.0%"},
      {P::DealkalisationSba, 2, 0, "RegenerantNaCl 10%  + NaOH 4%", "Brine with caustic soda 10.0%"},
      {P::DealkalisationSba, 0, 0, "RegenerantNaCl 10%", "Brine 10.0%"},
      {P::OrganicScavenger, 0, 3, "RegenerantNaCl 10%  + NaOH 4%", "Brine with caustic soda NaCl 10%+NaOH 1.25%"},
      {P::OrganicScavenger, 0, 0, "RegenerantNaCl 10%", "Brine %"},
      {P::NitrateRemoval, 5, 5, "RegenerantNaCl 10%", "Brine 10.0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.process) + " " + std::to_string(c.design) + "/" + std::to_string(c.existing));
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.process);
    // All four records are written in every pass, so that a level left by the previous case cannot
    // reach the next one.
    records.DealkSbaDesign.CausticLevel = c.design;
    records.DealkSbaRvp.CausticLevel = c.existing;
    records.ScavengerDesign.NaOHLevel = c.design;
    records.ScavengerRvp.NaOHLevel = c.existing;
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(LineText(page, LineOf(page, "Regenerant")), c.regenerant);
    EXPECT_NE(LineOf(page, c.injection), 0) << Dump(page);
  }
}

TEST_F(SingleStageTest, ProcessRowsOfTheAnionAndBoronResins) {
  state.PlantConfig.CationLayout = 0;
  state.PlantConfig.CationRegenSys = 0;
  state.PlantConfig.AnionRegenSys = 5;
  {
    SCOPED_TRACE("nitrate removal");
    state.RunState.ProcessCode = P::NitrateRemoval;
    // With an empty grade and the name "1" the resin is expected to print as "Tarvon NG-0". Both
    // values stay in force for the blocks that follow, which share one fixture.
    sbaGrade = "";
    sbaName = "1";
    nitrateLeak = 4.4;
    state.TreatedWaterSpec.AvgSilica = 0.05;
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(At(page, "Calcium", 87), "Tarvon NG-0");
    EXPECT_EQ(At(page, "Nitrate leakage", 88), "4.400") << "in the format of the silica requirement";
    EXPECT_EQ(At(page, "Ionic form after regeneration", 88), "Chloride form");
  }
  {
    SCOPED_TRACE("nitrate leakage without a model");
    // From here on the nitrate hook throws. The report has to absorb that error: the row keeps its
    // label and unit, the value stays blank, and the lines below keep their places.
    nitrateLeakError = "Object variable not set";
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(At(page, "Nitrate leakage", 75), "mg/l");
    EXPECT_EQ(At(page, "Nitrate leakage", 88), "");
    EXPECT_EQ(LineText(page, LineOf(page, "Nitrate leakage") + 1), std::string(104, '_')) << "the bar on its own line";
  }
  {
    SCOPED_TRACE("SBA dealkalisation");
    state.RunState.ProcessCode = P::DealkalisationSba;
    const ui::PrintedPage& page = Page();
    EXPECT_TRUE(PageHas(page, "Operating capacity *"));
    EXPECT_EQ(LineText(page, LineOf(page, "* as alkalinity removed from the feed water") + 1), std::string(104, '_'));
  }
  {
    SCOPED_TRACE("boron removal");
    state.RunState.ProcessCode = P::BoronRemoval;
    // For boron removal the silica field of the feed carries the boron, so this 1.2 is what the
    // boron row must show.
    state.FeedWater.Silica = 1.2;
    stores.WriteRegenValue(R::BoronNeutralizationStep, 1);
    stores.WriteRegenValue(R::BoronNaohNeutralization, 85);
    dsn.SetCell(results::dsn_row::Regenerant, results::dsn_col::First, "HCl");
    dsn.SetCell(results::dsn_row::Regenerant, results::dsn_col::Second, "NaOH");
    // The organic load row of the window is reused in the same way and supplies the mean boron
    // leakage.
    dsn.SetCell(results::dsn_row::OrganicLoad, results::dsn_col::First, "0.35");
    reg.SetConcentration(0, "5");
    reg.SetConcentration(1, "4");
    state.RegenInput.HclConc = 5;
    state.RegenInput.NaohConc = 4;
    const ui::PrintedPage& page = Page();
    EXPECT_TRUE(PageHas(page, "BORON REMOVAL PLANT"));
    EXPECT_EQ(At(page, "Calcium", 87), "BSR-1") << "the name alone";
    EXPECT_EQ(At(page, "Boron as B mg/l", 35), "1.2");
    EXPECT_EQ(At(page, "Total exchangeable anions", 35), "");
    EXPECT_EQ(At(page, "Operating capacity", 75), "g/l");
    EXPECT_EQ(LineText(page, LineOf(page, "Regenerant")), "RegenerantHCl 5%NaOH 4%");
    EXPECT_EQ(At(page, "Ionic form after regeneration", 88), "Free-base form");
    EXPECT_EQ(At(page, "Mean boron leakage", 88), "0.35");
    // The mark in the water heading points to the footnote checked at the end of this block; the
    // softening table must not print that footnote.
    EXPECT_EQ(At(page, "REGENERATION", 108), "Water(+)");
    EXPECT_EQ(At(page, "Acid 5.0%", 108), "Treated ");
    EXPECT_NE(LineOf(page, "Caustic soda 4.0%"), 0) << "the neutralisation with caustic soda";
    EXPECT_TRUE(PageHas(page, "(+) Water free of boron, such as the treated water."));
  }
}

TEST_F(SingleStageTest, TheClosingBlockPrintsWasteDisclaimerAndFooter) {
  struct Case {
    int process;
    bool waste;
    std::string coefficients;
    bool blankBeforeFooter;
  };
  state.RunState.Version = "2.4.1";
  // Softening and brackish softening list the WAC and SAC coefficients, 1.10 and 1.05, and SBA
  // dealkalisation just its own 1.20. The last field tells whether the footer starts five lines or
  // four lines below the first line of the disclaimer.
  for (const Case& c : {Case{P::Softening, true, "1.10  1.05  ", true}, Case{P::DealkalisationSba, true, "1.20", false},
                        Case{P::BrackishSoftening, false, "1.10  1.05  ", true}}) {
    SCOPED_TRACE(c.process);
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.process);
    state.PlantConfig.CationLayout = c.process == P::BrackishSoftening ? 1 : 2;
    const ui::PrintedPage& page = Page();
    const int waste = LineOf(page, "WASTE WATER OF THE REGENERATION");
    EXPECT_EQ(waste != 0, c.waste);
    if (waste != 0) {
      // The volume row holds the high figure with the steps it covers, then the low figure with
      // its own: 7.5 for steps 2, 3 and 4, and 2.5 for steps 2 and 3.
      EXPECT_EQ(LineText(page, waste), "WASTE WATER OF THE REGENERATION7.5 (2+3+4)2.5 (2+3)m3");
      EXPECT_EQ(LineText(page, waste + 1), "NaCl31,00052,000mg/l");
      EXPECT_EQ(LineText(page, waste + 2), "CaCl2mg/l") << "the window's unit of every salt row";
    }
    const int disclaimer = LineOf(page, "Values are estimates.");
    ASSERT_NE(disclaimer, 0);
    EXPECT_EQ(LineText(page, disclaimer - 1), std::string(104, '_'));
    EXPECT_EQ(LineText(page, disclaimer + 2), "Third line.") << "empty lines keep their place";
    const int footer = LineOf(page, "Plenzo ion-exchange design");
    EXPECT_EQ(footer, disclaimer + (c.blankBeforeFooter ? 5 : 4));
    EXPECT_EQ(LineText(page, footer + 1), "Version 2.4.1Safety coefficients :      " + c.coefficients + "Page 1 ");
  }
  EXPECT_EQ(wasteCalls, 0) << "a waste block the results screen filled stays as shown";
}

TEST_F(SingleStageTest, AnEmptyWasteBlockIsWorkedOutBeforeItPrints) {
  // An empty low volume is the sign that the waste block has not been worked out. The report then
  // calls the hook once and must read the cell again afterwards to print 4.2.
  reg.SetLow(0, "");
  const ui::PrintedPage& page = Page();
  EXPECT_EQ(wasteCalls, 1);
  EXPECT_EQ(ui::TextAt(page, LineOf(page, "WASTE WATER OF THE REGENERATION"), 85), "4.2");
}

TEST_F(SingleStageTest, ALanguageFileWithoutTheClosingSectionEndsTheJobWithMessage67) {
  // Works on the test's own copy of the language file; the shipped one, which MarkerLine reads, is
  // left as it is.
  std::ifstream in(folder / "English.lge", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::size_t at = text.find("!!REGEOUT");
  ASSERT_NE(at, std::string::npos);
  // The replacement has the same nine characters in lower case, so no other line moves, and the
  // test depends on markers being matched with their case.
  text.replace(at, 9, "!!regeout");
  // The temporary stream is closed at the end of this statement, which puts the whole text on disk
  // before the job opens the file.
  std::ofstream(folder / "English.lge", std::ios::binary) << text;
  PassNotice();
  // The message has to be announced before the job starts, because it appears while printing is
  // under way.
  ExpectMessage("Your printer is not ready\n please check your printer status and try again");
  device.ClearDocuments();
  printing->PrintDetailedResults();
  EXPECT_TRUE(device.Documents().empty()) << "the copy under way is dropped";
}

TEST_F(SingleStageTest, TheWarningReportFollowsTheReportWhenWarningsWereCollected) {
  // Two flags are set: one says that warnings were collected, the other is a warning for the
  // second page to report.
  stores.WriteWarnFlag(core::StoWarn::WarningsCollected, 1);
  stores.WriteWarnFlag(core::StoWarn::SacHeightLow, 1);
  // Without the layout page the warnings must be the second of exactly two pages, which makes the
  // index below meaningful.
  printing->Setup().Check4.SetValue(0);  // no layout page
  doc = PrintDetailed();
  ASSERT_EQ(doc.Pages.size(), 2u);
  EXPECT_TRUE(PageHas(doc.Pages[1], "DESIGN WARNINGS"));
  PassNotice();
  device.ClearDocuments();
  printing->PrintShortResults();
  ASSERT_FALSE(device.Documents().empty());
  ASSERT_EQ(device.Documents().back().Pages.size(), 2u);
  EXPECT_TRUE(PageHas(device.Documents().back().Pages[1], "DESIGN WARNINGS"));
  EXPECT_FALSE(PageHas(device.Documents().back().Pages[0], "WASTE WATER OF THE REGENERATION"))
      << "the short report has no closing block";
}

}  // namespace
}  // namespace plz::test
