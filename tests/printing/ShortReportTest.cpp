/*
 * Prints the short design result as one landscape page and checks it by finding a line through its
 * label and reading the text at a column of that line. The fixture fills the result windows with
 * cell texts that mostly differ from their neighbours, so a value from the wrong cell or column
 * shows up. A test then changes the shared design state, the resin slots, the cells or the
 * snapshot, prints through `Page` and looks up the result with `At` or `Line`. State set in one
 * pass of a case loop stays for the next pass, so the order of the cases matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "core/Text.h"
#include "printing/ShortReport.h"
#include "resins/MixedBedClasses.h"
#include "resins/ScavengerClasses.h"
#include "results/Frm_ReSultMB.h"
#include "results/Frm_ReSultRegMB.h"

namespace plz::test {
namespace {

// A [WAC]-[SAC]-[Deg]-[WBA]-[SBA] line with its performance, mechanical and polishing cells.
struct ShortReportTest : ReportFixture {
  results::Frm_ReSultSize& size = ui.AddForm<results::Frm_ReSultSize>(Context());
  // Members are built in the order they are declared, so the hooks must stand above the window
  // that takes them in its constructor.
  results::PolishWindowHooks polishHooks;
  results::Frm_ReSultMB& polish = ui.AddForm<results::Frm_ReSultMB>(Context(), polishHooks);
  // A copy of the printed document. `Page` returns a reference into it, so the page does not
  // depend on what the device keeps, but the next call of `Page` overwrites it.
  ui::PrintedDocument doc_;

  ShortReportTest() {
    // A new `ShortReport` is built at each print from the current environment and `slots`, so a
    // resin model that a test puts into a slot after construction still reaches the page.
    printing->Sections().PrintShortResultPage = [this] {
      printing::ShortReport(printing->Report().Env(), slots).PrintShortResultPage();
    };
    performance.Load();
    size.Load();
    polish.Load();
    // The metric page prints this without decimals, as 35. The US page takes the separate
    // Fahrenheit field and does not convert this one.
    state.RegenInput.RegenTempC = 35.4;
    state.RegenInput.RegenTempF = 95;
    // Writes a row of neighbouring cells from `base` on. A list shorter than six leaves the cells
    // after it untouched: the volumes below fill cells 0 to 3 only.
    auto six = [&](int base, std::vector<std::string> texts) {
      for (std::size_t c = 0; c < texts.size(); ++c) performance.SetCell(base + static_cast<int>(c), texts[c]);
    };
    // The volume row has one cell per resin, printed at columns 77, 93, 112 and 130. The six-cell
    // rows below also have a cell for each pair of resins, at 85 and 122. So in the row at base
    // 16, cell 17 (60.2) lands at 85 and cell 20 (60.5) at 122.
    six(0, {"1,200", "1,500", "900", "1,100"});
    six(16, {"60.1", "60.2", "60.3", "60.4", "60.5", "60.6"});
    six(10, {"1,001", "1,002", "1,003", "1,004", "1,005", "1,006"});
    six(22, {"2,201", "2,202", "2,203", "2,204", "2,205", "2,206"});
    six(34, {"3.41", "3.42", "3.43", "3.44", "3.45", "3.46"});
    six(52, {"HCl", "", "HCl", "NaOH", "", "NaOH"});
    six(64, {"64.1", "64.2", "64.3", "64.4", "64.5", "64.6"});
    six(70, {"101", "102", "103", "104", "105", "106"});
    six(76, {"Co-flow", "", "Counter-flow", "Co-flow", "", "Counter-flow"});
    // Cell 41 is the caption that decides the ionic form printed for the strong acid resin, and
    // cell 43 gives that of the strong base resin.
    performance.SetCell(41, "Hydrogen");
    performance.SetCell(43, "Chloride");
    // Longer than eight characters on purpose: the unit column cuts it to "m3 per c".
    performance.SetUnit(4, "m3 per cycle");
    performance.SetUnit(6, "meq/l");
    performance.SetUnit(13, "kg");
    // The same helper for the sizing window. Its six columns follow the same order, so in the row
    // at base 58 cell 60 (0.60) prints at column 93 and cell 63 (0.63) at 130.
    auto m = [&](int base, std::vector<std::string> texts) {
      for (std::size_t c = 0; c < texts.size(); ++c) size.SetCell(base + static_cast<int>(c), texts[c]);
    };
    m(4, {"1,600", "", "1,800", "1,400", "", "1,700"});
    m(22, {"1,210", "1,220", "1,230", "1,240", "1,250", "1,260"});
    m(64, {"IP", "IP", "IP", "IP", "IP", "IP"});
    m(46, {"2,460", "2,470", "2,480", "2,490", "2,500", "2,510"});
    m(52, {"25.2", "25.3", "25.4", "25.5", "25.6", "25.7"});
    m(58, {"0.58", "0.59", "0.60", "0.61", "0.62", "0.63"});
    size.SetUnit(results::size_row::Diameter, "mm");
    size.SetUnit(results::size_row::PressureDrop, "bar");
    // The polishing pressure drop takes its temperature from the end of this caption. 25 differs
    // from the feed water's 15, so the two temperatures on that printed line can be told apart.
    polish.SetRowCaption(results::polish_row::PressureDrop, "Pressure drop at 25 °C");
  }

  // Prints the report afresh and returns its first page. Earlier documents are cleared first, so
  // the count of one covers this print alone. The reference holds until the next call, so a loop
  // has to fetch it again after each change of state.
  const ui::PrintedPage& Page() {
    PassNotice();
    device.ClearDocuments();
    printing->PrintShortResults();
    EXPECT_EQ(device.Documents().size(), 1U);
    // `EXPECT_EQ` records a failure and goes on, so an empty list must be caught here before
    // `back()` is called on it.
    if (device.Documents().empty()) return empty_;
    doc_ = device.Documents().back();
    // Setting the environment variable PLZ_DUMP writes each printed page to the error stream with
    // its line and column numbers, which helps when a column has moved.
    if (std::getenv("PLZ_DUMP")) std::cerr << Dump(doc_.Pages.at(0));
    return doc_.Pages.at(0);
  }
  // The label must equal the whole text of a printed item, and the first such item decides the
  // line. A missing label fails the test with a dump of the page, so it can't pass for an empty
  // cell.
  std::string At(const ui::PrintedPage& page, const std::string& label, int column) {
    const int line = LineOf(page, label);
    EXPECT_NE(line, 0) << label << " is not printed\n" << Dump(page);
    return ui::TextAt(page, line, column);
  }
  // Joins all the items of the label's line, for texts that are printed in several pieces. Unlike
  // `At`, it does not itself report a missing label.
  std::string Line(const ui::PrintedPage& page, const std::string& label) {
    return LineText(page, LineOf(page, label));
  }

  // Gives `Page` something to refer to when nothing was printed.
  ui::PrintedPage empty_;
};

TEST_F(ShortReportTest, TheTablePrintsTheFeedWaterAndTheCellsInBothUnitSystems) {
  // Four different values, so that the closing line of coefficients also proves their order: 1.10,
  // 1.00, 0.95, 1.20.
  stores.WriteRegenValue(core::StoRegVa::WacSafetyCoefficientCopy, 1.1);
  stores.WriteRegenValue(core::StoRegVa::SacSafetyCoefficientCopy, 1);
  stores.WriteRegenValue(core::StoRegVa::WbaSafetyCoefficientCopy, 0.95);
  stores.WriteRegenValue(core::StoRegVa::SbaSafetyCoefficientCopy, 1.2);
  struct Case {
    bool metric;
    std::string unit, calcium, volumeUnit, flowUnit, strongAnions, anionTotal, silica, co2, temperature, organics;
  };
  // The fixture's calcium of 2.5 prints as 42.8 in US units and its 2.00 of strong anions as 34.2,
  // both about 17.1 times as much. The metric anion total is 2.40 because silica and CO2 add 0.40
  // to the 2.00. The temperatures come from two separate fields, 15 and 59.
  const std::vector<Case> cases = {
      {true, "meq/l", "2.50", "litres", "m3/h", "2.00", "2.40", "SiO2  mg/l", "mg/l", "15", "5.0"},
      {false, "ppm as CacO3", "42.8", "ft3", "gpm", "34.2", "54", "SiO2  ppm", "ppm", "59", "1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metric ? "metric" : "US");
    // Nothing in the loop goes back to metric, so the metric case has to come first.
    if (!c.metric) SetUs();
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(doc_.Orientation, ui::orientation::Landscape);
    EXPECT_NE(Line(page, "FEED-WATER ANALYSIS").find("FEED-WATER ANALYSIS  " + c.unit), std::string::npos);
    EXPECT_NE(Line(page, "FEED-WATER ANALYSIS").find("Train :  [WAC]-[SAC]-[Deg]-[WBA]-[SBA]"), std::string::npos);
    EXPECT_EQ(At(page, "FEED-WATER ANALYSIS", 151), "POLISHING");
    // The brand line, then the resin rows with the cations.
    const int brand = LineOf(page, "WAC resin");
    EXPECT_EQ(ui::TextAt(page, brand, 77), "WAC resin");
    EXPECT_EQ(ui::TextAt(page, brand, 93), "SAC resin");
    EXPECT_EQ(ui::TextAt(page, brand, 112), "WBA resin");
    EXPECT_EQ(ui::TextAt(page, brand, 130), "SBA resin");
    // The resin names take a line of their own, and the feed-water rows start on the next one.
    // This is why calcium is expected at `brand + 1`.
    EXPECT_EQ(ui::TextAt(page, brand, 5), "") << "no feed water on the brand line";
    EXPECT_EQ(At(page, "Calcium", 29), c.calcium);
    EXPECT_EQ(LineOf(page, "Calcium"), brand + 1);
    EXPECT_EQ(At(page, "Resin volume(1)", 65), c.volumeUnit);
    EXPECT_EQ(At(page, "Resin volume(1)", 77), "1,200");
    EXPECT_EQ(At(page, "Resin volume(1)", 85), "") << "no pair volume";
    EXPECT_EQ(At(page, "Resin volume(1)", 93), "1,500");
    EXPECT_EQ(At(page, "Resin volume(1)", 112), "900");
    EXPECT_EQ(At(page, "Resin volume(1)", 130), "1,100");
    EXPECT_EQ(At(page, "Gross service flow", 65), c.flowUnit);
    EXPECT_EQ(At(page, "Gross service flow", 85), "60.2");
    EXPECT_EQ(At(page, "Gross service flow", 122), "60.5");
    EXPECT_EQ(At(page, "Net throughput per cycle", 65), "m3");
    EXPECT_EQ(At(page, "Net throughput per cycle", 130), "1,006");
    // Capacities and regeneration, with the anions.
    EXPECT_EQ(At(page, "Gross throughput/cycle", 65), "m3 per c") << "the unit's first 8 characters";
    EXPECT_EQ(At(page, "Gross throughput/cycle", 93), "2,203");
    EXPECT_EQ(At(page, "Operating capacity (2)", 65), "meq/l");
    EXPECT_EQ(At(page, "Operating capacity (2)", 122), "3.45");
    EXPECT_EQ(ui::TextAt(page, LineOf(page, "Operating capacity (2)"), 5), "") << "no feed water beside it";
    EXPECT_EQ(At(page, "Regenerant", 77), "HCl");
    EXPECT_EQ(At(page, "Regenerant", 130), "NaOH");
    EXPECT_EQ(At(page, "Regenerant as 100 %", 122), "64.5");
    EXPECT_EQ(At(page, "Regenerant temperature", 65), c.metric ? "°C" : "°F");
    EXPECT_EQ(At(page, "Regenerant temperature", 122), c.metric ? "35" : "95");
    EXPECT_EQ(At(page, "Regenerant temperature", 130), c.metric ? "35" : "95");
    EXPECT_EQ(At(page, "Mineral-acid anions", 29), c.strongAnions);
    EXPECT_EQ(At(page, "Regeneration ratio", 65), "%");
    EXPECT_EQ(At(page, "Regeneration ratio", 85), "102");
    EXPECT_EQ(At(page, "Regeneration system", 93), "Counter-flow");
    EXPECT_EQ(At(page, "Regeneration system", 151), "No polishing");
    // The vessels, with the rest of the feed water.
    EXPECT_EQ(At(page, "Vessel diameter", 65), "mm");
    EXPECT_EQ(At(page, "Vessel diameter", 93), "1,800");
    EXPECT_EQ(At(page, "Anions + SiO2 + CO2", 29), c.anionTotal);
    EXPECT_EQ(At(page, c.silica, 29), "12.0");
    EXPECT_EQ(At(page, "Inert resin top layer", 130), "IP");
    EXPECT_EQ(At(page, "Free CO2", 29), "8.80");
    EXPECT_NE(Line(page, "Free CO2").find("Free CO2 " + c.co2), std::string::npos);
    EXPECT_EQ(At(page, "pH", 29), "7.4");
    EXPECT_EQ(At(page, "Temperature", 29), c.temperature);
    EXPECT_EQ(At(page, "Linear velocity", 130), "25.7");
    // The closing block.
    EXPECT_EQ(At(page, "Total organics", 29), c.organics);
    EXPECT_NE(Line(page, "Pressure drop at").find("Pressure drop at " + c.temperature), std::string::npos);
    EXPECT_EQ(At(page, "Pressure drop at", 65), "bar");
    EXPECT_EQ(At(page, "Pressure drop at", 93), "0.60");
    EXPECT_EQ(At(page, "Pressure drop at", 130), "0.63");
    // One part non-polar to four polar: 1 / (4 + 1) gives 20 %. Being a ratio, it is the same in
    // both unit systems.
    EXPECT_EQ(At(page, "Non-polar organics %", 29), "20");
    EXPECT_EQ(At(page, "Ionic form as delivered", 77), "Hydrogen");
    EXPECT_EQ(At(page, "Ionic form as delivered", 93), "Hydrogen");
    EXPECT_EQ(At(page, "Ionic form as delivered", 112), "Free base");
    EXPECT_EQ(At(page, "Ionic form as delivered", 130), "Chloride");
    const std::string suspended = std::string("Suspended solids") + (c.metric ? " mg/l" : " ppm");
    EXPECT_EQ(At(page, suspended, 29), "0.00");
    EXPECT_EQ(At(page, suspended, 36), "Values for new resins at the design conditions");
    EXPECT_EQ(Line(page, "All values per line."),
              "All values per line.(1) Resin volume as delivered. (2) Operating capacity at the design conditions.");
    // The coefficients have no label to search for, so their line is counted from the first
    // footnote. A line added or removed between the two changes this 3.
    const int coefficients = LineOf(page, "All values per line.") + 3;
    EXPECT_EQ(ui::TextAt(page, coefficients, 155), "1.10");
    EXPECT_EQ(LineText(page, coefficients), "1.10          1.00          0.95          1.20");
    // The number after the name is `RunState.Version`, which the base fixture sets.
    EXPECT_EQ(Line(page, "Plenzo"), "Plenzo 1.0.0");
  }
}

// A scavenger and a second WBA each add 16 columns to what stands on their right. With both, WAC
// moves from 77 to 93, the second WBA stands at 112 + 16 = 128, WBA at 112 + 32 = 144 and
// polishing at 151 + 32 = 183. The last case has neither, so it also proves that the shifts of the
// earlier prints are reset.
TEST_F(ShortReportTest, TheScavengerAndTheSecondWbaShiftTheColumnsOfEveryRow) {
  struct Case {
    std::int16_t scavenger, anion;
    int polishing, wac, sac, secondWba, wba, sba;
  };
  // The second design after the first takes the columns of its own layout.
  for (const Case& c : {Case{1, 6, 183, 93, 109, 128, 144, 162}, Case{0, 6, 167, 77, 93, 112, 128, 146},
                        Case{0, 3, 151, 77, 93, 0, 112, 130}}) {
    SCOPED_TRACE(testing::Message() << c.scavenger << " " << c.anion);
    state.PlantConfig.ScavengerPos = c.scavenger;
    state.PlantConfig.AnionLayout = c.anion;
    // These four cells are filled in every case, even where the layout has no such column. Without
    // a scavenger, column 77 must then show the WAC value and not "SCV".
    performance.SetCell(128, "SCV");
    performance.SetCell(94, "W2V");
    size.SetCell(108, "0.11");
    size.SetCell(80, "0.22");
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(At(page, "FEED-WATER ANALYSIS", c.polishing), "POLISHING");
    EXPECT_EQ(At(page, "Resin volume(1)", 77), c.scavenger > 0 ? "SCV" : "1,200");
    EXPECT_EQ(At(page, "Resin volume(1)", c.wac), "1,200");
    EXPECT_EQ(At(page, "Resin volume(1)", c.sac), "1,500");
    // Zero marks a layout without a second WBA, which has no column to look up.
    if (c.secondWba != 0) {
      EXPECT_EQ(At(page, "Resin volume(1)", c.secondWba), "W2V");
    }
    EXPECT_EQ(At(page, "Resin volume(1)", c.wba), "900");
    EXPECT_EQ(At(page, "Resin volume(1)", c.sba), "1,100");
    EXPECT_EQ(At(page, "Regeneration system", c.polishing), "No polishing");
    EXPECT_EQ(At(page, "Pressure drop at", 77), c.scavenger > 0 ? "0.11" : "0.58");
    if (c.secondWba != 0) {
      EXPECT_EQ(At(page, "Pressure drop at", c.secondWba), "0.22");
    }
    EXPECT_EQ(At(page, "Pressure drop at", c.sba), "0.63");
    EXPECT_EQ(At(page, "Ionic form as delivered", c.wba), "Free base");
    if (c.secondWba != 0) {
      EXPECT_EQ(At(page, "Ionic form as delivered", c.secondWba), "Free base");
    }
    EXPECT_EQ(At(page, "Ionic form as delivered", 77), c.scavenger > 0 ? "Chloride" : "Hydrogen");
    // The job still holds the shifts of the last print, so they can be compared with the layout
    // directly.
    EXPECT_EQ(printing->Job().ColumnShift, c.anion == 6 ? 16.0f : 0.0f);
    EXPECT_EQ(printing->Job().ScavengerShift, c.scavenger > 0 ? 16.0f : 0.0f);
  }
}

// The scavenger may be regenerated with salt and caustic, and one column has to show both. The
// names of the resin come from the model in the slot, the chemicals and amounts from the
// performance cells.
TEST_F(ShortReportTest, TheScavengerColumnJoinsItsChemicalsAndPrintsItsModelsNames) {
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  auto model = resins::CreateScavengerModel("OrvN7scav", resins::ResinEnv{&state, &stores, {}});
  ASSERT_NE(model, nullptr);
  model->GradeResin = "Scavenger line";
  model->NameResin = "SC-7";
  // The slot takes ownership, so the names must be set on the model before this line; afterwards
  // `model` is null.
  slots.Scavenger = design::ResinSlot(std::move(model));
  struct Case {
    std::string caustic, causticAmount, chemical, amount;
  };
  // The salt is printed first, although the caustic has the lower cell number. An empty caustic
  // amount leaves out the "&", but one made of blanks does not: it counts as text, is then trimmed
  // to nothing, and "40 & " remains.
  for (const Case& c :
       {Case{"NaOH", " 12 ", "NaCl & NaOH", "40 & 12"}, Case{"", "", "NaCl", "40"}, Case{"", "  ", "NaCl", "40 & "}}) {
    SCOPED_TRACE(c.chemical);
    performance.SetCell(120, c.caustic);
    performance.SetCell(121, "NaCl");
    performance.SetCell(124, c.causticAmount);
    performance.SetCell(125, "40");
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(At(page, "Regenerant", 77), c.chemical);
    EXPECT_EQ(At(page, "Regenerant as 100 %", 77), c.amount);
    EXPECT_EQ(At(page, "Regeneration system", 77), "Brine");
    EXPECT_EQ(At(page, "Resin", 77), "Scavenger line");
    EXPECT_EQ(At(page, "Type", 77), "SC-7");
    EXPECT_EQ(ui::TextAt(page, LineOf(page, "WAC resin"), 77), "Tarvon");
    EXPECT_EQ(At(page, "Inert resin top layer", 77), "") << "no scavenger entry";
    EXPECT_NE(Line(page, "FEED-WATER ANALYSIS").find("[Scavenger]-[WAC]-[SAC]-[Deg]-[WBA]-[SBA]"), std::string::npos);
  }
}

TEST_F(ShortReportTest, ThePolishingColumnsFollowThePolishingLayout) {
  // Needed for layout 3, whose bed height is worked out and not read from a cell: 900 / 1.2 = 750.
  records.PolishDesign.VesselArea = 1.2;
  auto model = resins::CreateMixedBedModel("MBGelOrv08", resins::ResinEnv{&state, &stores, {}});
  ASSERT_NE(model, nullptr);
  model->GradeResin = "MB line";
  model->NameCationMB = "MB-C";
  model->NameAnionMB = "MB-A";
  slots.Polishing = design::ResinSlot(std::move(model));
  state.PlantConfig.PolishHForm = core::FlagTrue;
  // Cells 28 and 29 are given without separators and come out rounded and grouped: 12345.6 as
  // 12,346 and 54321.4 as 54,321. The flow comes from cell 2 in layouts 1 and 2 and from cell 48
  // in layouts 3 and 5.
  const std::vector<std::pair<int, std::string>> cells = {
      {0, "900"},      {1, "800"},    {2, "30.0"},   {8, "H2SO4"},  {9, "NaOH"}, {14, "8.1"},
      {15, "9.1"},     {16, "1,000"}, {18, "1,100"}, {20, "1,300"}, {23, "0.3"}, {28, "12345.6"},
      {29, "54321.4"}, {48, "12.0"},  {50, "5,000"}, {51, "6,000"}, {56, "0.2"}, {65, "0.25"}};
  for (const auto& [index, text] : cells) polish.SetCell(index, text);
  struct Case {
    std::int16_t layout;
    std::string flowLeft, flowShared, throughputShared, heightLeft, systemLeft, systemShared, systemRight;
    std::string pressure, cationWord, anionWord;
  };
  // Polishing has a left column at 151, a right one at 170 and a shared position between them at
  // 159. Layout 1 puts its regeneration system in the shared position, while layout 2 prints one
  // on each side. Layout 4 has its own test further down.
  const std::vector<Case> cases = {
      {0, "", "", "", "", "No polishing", "", "", "", "", ""},
      {1, "", "30.0", "54,321", "", "", "Mixed bed", "", "0.3 at 25 °C", "Hydrogen", "Chloride"},
      {2, "", "30.0", "54,321", "1,100", "Co-flow", "", "Co-flow", "0.2    at 25 °C", "Hydrogen", "Chloride"},
      {3, "12.0", "", "", "750", "Co-flow", "", "", "0.2    at 25 °C", "Hydrogen", ""},
      {5, "12.0", "", "", "1,100", "Co-flow", "", "", "0.2    at 25 °C", "Hydrogen", ""},
      {6, "", "", "", "1,100", "Co-flow", "", "", "0.2    at 25 °C", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    state.PlantConfig.PolishLayout = c.layout;
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(At(page, "FEED-WATER ANALYSIS", 151), "POLISHING") << "whatever the layout";
    const int brand = LineOf(page, "WAC resin");
    // Layouts 1 to 5 print the left resin and layouts 1 and 2 the right one as well. Layout 6
    // prints neither, though its regenerants, heights and pressure drops still appear.
    EXPECT_EQ(ui::TextAt(page, brand, 151), c.layout >= 1 && c.layout <= 5 ? "Tarvon" : "");
    EXPECT_EQ(ui::TextAt(page, brand, 170), c.layout == 1 || c.layout == 2 ? "Tarvon" : "");
    EXPECT_EQ(LineOf(page, "Calcium"), brand + 1) << "the brand line ends in every layout";
    EXPECT_EQ(At(page, "Resin", 151), c.layout >= 1 && c.layout <= 5 ? "MB line" : "");
    EXPECT_EQ(At(page, "Type", 170), c.layout == 1 || c.layout == 2 ? "MB-A" : "");
    EXPECT_EQ(At(page, "Gross service flow", 151), c.flowLeft);
    EXPECT_EQ(At(page, "Gross service flow", 159), c.flowShared);
    EXPECT_EQ(At(page, "Net throughput per cycle", 159), c.layout <= 2 && c.layout > 0 ? "12,346" : "");
    EXPECT_EQ(At(page, "Gross throughput/cycle", 159), c.throughputShared);
    EXPECT_EQ(At(page, "Regenerant", 151), c.layout > 0 ? "H2SO4" : "");
    EXPECT_EQ(At(page, "Regenerant as 100 %", 170), c.layout > 0 ? "9.1" : "");
    EXPECT_EQ(At(page, "Regeneration system", 151), c.systemLeft);
    EXPECT_EQ(At(page, "Regeneration system", 159), c.systemShared);
    EXPECT_EQ(At(page, "Regeneration system", 170), c.systemRight);
    EXPECT_EQ(At(page, "Resin height regenerated", 151), c.heightLeft);
    EXPECT_EQ(At(page, "Resin height regenerated", 170), c.layout >= 2 ? "1,300" : "");
    const std::string pressure = Line(page, "Pressure drop at");
    // The line holds "Pressure drop at 15" in any case, from the feed water. Looking for "at 25"
    // therefore finds only the polishing clause, which must be missing without polishing.
    if (c.pressure.empty()) {
      EXPECT_EQ(pressure.find("at 25"), std::string::npos);
    } else {
      EXPECT_NE(pressure.find(c.pressure), std::string::npos) << pressure;
    }
    if (c.layout >= 2) {
      EXPECT_EQ(At(page, "Pressure drop at", 170), "0.25");
    }
    EXPECT_EQ(At(page, "Ionic form as delivered", 151), c.cationWord);
    EXPECT_EQ(At(page, "Ionic form as delivered", 170), c.anionWord);
    // Every layout reads the same labels: the closing block keeps its wording.
    EXPECT_EQ(Line(page, "Plenzo"), "Plenzo 1.0.0");
  }
}

TEST_F(ShortReportTest, TheIonicFormsFollowTheCaptionsLayoutsAndDesignType) {
  struct Case {
    std::string sacCaption;
    std::int16_t cation, anion, designType;
    std::string row, wac, sac, wba, sba, note;
  };
  // The strong acid caption is trimmed but compared with regard to case: " Hydrogen " gives
  // Hydrogen, while "hydrogen" and an empty text give Sodium. Cation layout 2 leaves the WAC
  // column empty, anion layout 1 the SBA column, and anion layouts 2 and 9 the WBA column. Design
  // type 2 changes the row's label as well as the note.
  const std::vector<Case> cases = {
      {" Hydrogen ", 3, 3, 1, "Ionic form as delivered", "Hydrogen", "Hydrogen", "Free base", "Chloride",
       "Values for new resins at the design conditions"},
      {"hydrogen", 2, 2, 2, "Ionic form as installed", "", "Sodium", "", "Chloride",
       "Values for the installed resins as evaluated"},
      {"", 3, 1, 1, "Ionic form as delivered", "Hydrogen", "Sodium", "Free base", "", ""},
      {"Sodium", 3, 9, 1, "Ionic form as delivered", "Hydrogen", "Sodium", "", "Chloride", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sacCaption);
    performance.SetCell(41, c.sacCaption);
    state.PlantConfig.CationLayout = c.cation;
    state.PlantConfig.AnionLayout = c.anion;
    state.RunState.DesignType = c.designType;
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(At(page, c.row, 77), c.wac);
    EXPECT_EQ(At(page, c.row, 93), c.sac);
    EXPECT_EQ(At(page, c.row, 112), c.wba);
    EXPECT_EQ(At(page, c.row, 130), c.sba);
    // An empty note means that the case does not check it, not that the page must lack one.
    if (!c.note.empty()) {
      EXPECT_NE(LineOf(page, c.note), 0);
    }
    EXPECT_NE(Line(page, "Project file :").find(c.designType == 2 ? "- EPE" : "- NPD"), std::string::npos);
  }
}

TEST_F(ShortReportTest, TheTrainTextFollowsTheDegasifierScavengerAndPolishing) {
  struct Case {
    std::int16_t cation, anion, degasifier, scavenger, polishing;
    std::string text;
  };
  // The degasifier's place depends on the resins present. Position 2 puts it after the WBA, but
  // with anion layout 2, which has no WBA, it follows the SAC. Position 0 puts it straight after
  // the WAC, ahead of a scavenger standing there, and position 3 prints none. With anion layout 1
  // the text ends in the dash after the degasifier.
  const std::vector<Case> cases = {
      {3, 3, 1, 0, 1, "[WAC]-[SAC]-[Deg]-[WBA]-[SBA] - [MB]"},
      {3, 3, 2, 0, 0, "[WAC]-[SAC]-[WBA]-[Deg]-[SBA]"},
      {3, 2, 0, 2, 0, "[WAC]-[Deg]-[Scavenger]-[SAC]-[SBA]"},
      {3, 1, 2, 0, 0, "[WAC]-[SAC]-[WBA]-[Deg]-"},
      {3, 2, 2, 0, 0, "[WAC]-[SAC]-[Deg]-[SBA]"},
      {3, 3, 3, 1, 0, "[Scavenger]-[WAC]-[SAC]-[WBA]-[SBA]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    state.PlantConfig.CationLayout = c.cation;
    state.PlantConfig.AnionLayout = c.anion;
    state.PlantInput.DegasifierPos = c.degasifier;
    state.PlantConfig.ScavengerPos = c.scavenger;
    state.PlantConfig.PolishLayout = c.polishing;
    // Calls the report directly, without printing, as the train text needs only the state.
    EXPECT_EQ(printing::ShortReport(printing->Report().Env(), slots).TrainText(), c.text);
  }
}

TEST_F(ShortReportTest, TheHeadingPrintsTheReferencesAndTheAddressee) {
  printing->Setup().TxtID(0).SetText("A. Designer");
  printing->Setup().TxtID(3).SetText("designer@example.org");
  struct Case {
    std::string engineering, plantUser, addressee;
  };
  // The two flags choose the addressee. The engineering company wins when both are set, the plant
  // user comes next, and with neither the field stays empty.
  for (const Case& c : {Case{"1", "1", "Acme Engineering"}, Case{"0", "1", "Mill Paper Co"}, Case{"0", "0", ""}}) {
    SCOPED_TRACE(c.engineering + c.plantUser);
    // The section is read by position, so the empty and unused lines must stay. The eighth line is
    // the empty "prepared by", the next two are the flags, and the last is the title printed
    // before the contact's name.
    WriteSnapshot({{"REFERENCE",
                    {"  ", "Acme Engineering", "Harbour Road 5", "Ref 12/7", "Mill Paper Co", "Riverside", "J. Smith",
                     "", c.engineering, c.plantUser, "Nothing", "Dr."}}});
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(LineText(page, 2), "Ion-exchange plant design");
    EXPECT_EQ(LineText(page, 3), "SHORT DESIGN RESULTS");
    EXPECT_EQ(At(page, "Engineering company :", 36), "Acme Engineering");
    EXPECT_NE(Line(page, "Engineering company :").find("Acme Engineering - Harbour Road 5"), std::string::npos);
    EXPECT_EQ(At(page, "Engineering company :", 75), "Ref 12/7");
    EXPECT_EQ(At(page, "Company :", 131), c.addressee);
    // Without an addressee the plant user's line follows on the next line all the same.
    EXPECT_EQ(LineOf(page, "Plant user :"), LineOf(page, "Company :") + 1);
    EXPECT_EQ(At(page, "Plant user :", 36), "Mill Paper Co");
    EXPECT_EQ(At(page, "To the attention of :", 131), "Dr.");
    EXPECT_NE(Line(page, "To the attention of :").find("Dr. J. Smith"), std::string::npos);
    EXPECT_NE(Line(page, "Prepared by :").find("Prepared by :  A. Designer"), std::string::npos)
        << "an empty 'prepared by' prints the designer of the print setup";
    EXPECT_NE(Line(page, "E-mail :").find("designer@example.org"), std::string::npos);
    EXPECT_FALSE(PageHas(page, "Plant location")) << "read, not printed";
    EXPECT_FALSE(PageHas(page, "Design")) << "read, not printed";
  }
}

// The date line prints the day the report is given, not the clock's, once one is given.
TEST_F(ShortReportTest, TheDateLinePrintsTheDayGiven) {
  printing->Report().SetToday([] { return core::Date{2026, 12, 30}; });
  // Only the first two lines of the section are given, so this also shows that the page prints
  // when the rest are absent.
  WriteSnapshot({{"REFERENCE", {"  ", "Acme Engineering"}}});
  const ui::PrintedPage& page = Page();
  EXPECT_TRUE(PageHas(page, "30-Dec-2026")) << Dump(page);
}

// The polishing pressure drop takes the temperature clause from the end of its row's caption.
TEST_F(ShortReportTest, ThePolishingPressureDropEndsInTheCaptionsTemperature) {
  polish.SetCell(23, "0.3");
  polish.SetCell(56, "0.2");
  struct Case {
    std::string caption;
    std::int16_t layout;
    std::string clause;
  };
  // The caption is cut at a fixed length. Layout 1 expects its last eight characters, so "at 5 °C"
  // brings its leading blank along and a three-digit temperature starts at the "t". Layout 2
  // prints its own "at" and then the last five characters: " 5 °C" or "04 °F".
  for (const Case& c :
       {Case{"Pressure drop at 104 °F", 1, "0.3t 104 °F"}, Case{"Pressure drop at 104 °F", 2, "0.2at04 °F"},
        Case{"Pressure drop at 5 °C", 1, "0.3 at 5 °C"}, Case{"Pressure drop at 5 °C", 2, "0.2at 5 °C"}}) {
    SCOPED_TRACE(c.caption + " " + std::to_string(c.layout));
    polish.SetRowCaption(results::polish_row::PressureDrop, c.caption);
    state.PlantConfig.PolishLayout = c.layout;
    const ui::PrintedPage& page = Page();
    std::string polishing;
    for (const ui::PrintedItem* item : ui::ItemsOnLine(page, LineOf(page, "Pressure drop at"))) {
      // Column 150 and beyond is the polishing part of the line. Blank items are skipped, so the
      // expected texts show the pieces without the gaps between them.
      if (item->Column >= 150 && core::TrimText(item->Text) != "") polishing += item->Text;
    }
    EXPECT_EQ(polishing, c.clause);
  }
}

// The bed height of a single polisher is its volume over the vessel's area; without an area the
// cell stays empty and the line goes on.
TEST_F(ShortReportTest, TheSinglePolishersBedHeightComesFromItsVolumeAndArea) {
  state.PlantConfig.PolishLayout = 4;
  polish.SetCell(20, "1,300");
  struct Case {
    bool metric;
    std::string volume;
    double area;
    std::string height;
  };
  // Metric: 900 / 1.2 = 750. US: 53 / 12.5 = 4.24, printed with one decimal as 4.2. A zero area
  // gives an empty cell and no division.
  for (const Case& c : {Case{true, "900", 1.2, "750"}, Case{false, "53", 12.5, "4.2"}, Case{true, "900", 0, ""}}) {
    SCOPED_TRACE(c.height);
    if (!c.metric) SetUs();
    polish.SetCell(0, c.volume);
    records.PolishDesign.VesselArea = c.area;
    const ui::PrintedPage& page = Page();
    EXPECT_EQ(At(page, "Resin height regenerated", 151), c.height);
    EXPECT_EQ(At(page, "Resin height regenerated", 170), "1,300") << "on the same line";
    // A page carries one of the two silica labels, depending on the units. `LineOf` gives 0 for
    // the other, so the sum is the line of the one that is there.
    EXPECT_EQ(LineOf(page, "SiO2  mg/l") + LineOf(page, "SiO2  ppm"), LineOf(page, "Resin height regenerated") + 1);
  }
}

TEST_F(ShortReportTest, TheReportPrintsInAnArialFace) {
  struct Case {
    const char* selected;
    const char* language;
    const char* font;
  };
  // A selected font that is already an Arial is kept just as written, whatever its case. Otherwise
  // the language decides: Russian gets the Cyrillic face, Polish the Central European one, and
  // other or empty names plain Arial. The language's case does not matter either, as "polish"
  // shows.
  for (const Case& c : {Case{"Arial Narrow", "Russian", "Arial Narrow"}, Case{"arial", "English", "arial"},
                        Case{"Times New Roman", "Russian", "Arial Cyr"}, Case{"Times New Roman", "polish", "Arial CE"},
                        Case{"Times New Roman", "English", "Arial"}, Case{"", "", "Arial"}}) {
    EXPECT_EQ(printing::ShortReportFont(c.selected, c.language), c.font) << c.selected << " " << c.language;
  }
  const ui::PrintedPage& page = Page();
  for (const ui::PrintedItem& item : page.Items) {
    // Pictures are skipped, as only text items are expected to carry the font.
    if (item.Type == ui::PrintedItem::Kind::Text) {
      EXPECT_EQ(item.TextFont.Name, "Arial") << item.Text;
    }
  }
}

// The program's own logos print at their own size, any other stretched to 5.5 cm by 2.5 cm,
// 20 cm from the left.
TEST_F(ShortReportTest, TheLogoPrintsAtItsSizeOrStretched) {
  for (const int logo : {0, 1}) {
    SCOPED_TRACE(logo);
    printing->Setup().Combo4.SetListIndex(logo);
    const ui::PrintedPage& page = Page();
    const ui::PrintedItem* picture = nullptr;
    for (const ui::PrintedItem& item : page.Items) {
      if (item.Type == ui::PrintedItem::Kind::Picture) picture = &item;
    }
    ASSERT_NE(picture, nullptr);
    // Positions are in twips. The tolerance of one twip allows for rounding when centimetres are
    // converted.
    EXPECT_NEAR(picture->X, 20 * ui::kTwipsPerCm, 1);
    EXPECT_NEAR(picture->Y, 0, 1);
    if (logo == 1) {
      EXPECT_NEAR(picture->Width, 5.5 * ui::kTwipsPerCm, 1);
      EXPECT_NEAR(picture->Height, 2.5 * ui::kTwipsPerCm, 1);
    } else {
      // The device reports the picture's own size, or nothing if it can't read the file. The
      // `ASSERT` stops the test before an empty result is used.
      const auto own = device.PictureSize(picture->PictureFile);
      ASSERT_TRUE(own.has_value());
      EXPECT_NEAR(picture->Width, own->first, 1);
    }
  }
}

// The closing block ends at its first failing statement; the table before it is whole.
TEST_F(ShortReportTest, ALanguageFileEndingInTheClosingBlockEndsTheBlockThere) {
  std::ifstream in(folder / "English.lge", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The same file is written again below, so the reading stream is closed first.
  in.close();
  std::size_t pos = bytes.find("!!PRINT SIMPLE RESULT\r\n");
  ASSERT_NE(pos, std::string::npos);
  // The first pass steps over the section's heading, so the 79 passes keep the heading and 78
  // lines of text. If lines are added to this section ahead of the closing block, the count has to
  // follow.
  for (int line = 0; line <= 78; ++line) pos = bytes.find("\r\n", pos) + 2;
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // `Page` prints. Binary mode keeps the line ends as they were read.
  std::ofstream(folder / "English.lge", std::ios::binary) << bytes.substr(0, pos);
  const ui::PrintedPage& page = Page();
  EXPECT_EQ(At(page, "Linear velocity", 130), "25.7");
  EXPECT_NE(LineOf(page, "Values for new resins at the design conditions"), 0) << "the three table lines are whole";
  EXPECT_FALSE(PageHas(page, "All values per line."));
  EXPECT_FALSE(PageHas(page, "Plenzo"));
  EXPECT_TRUE(backend.MessageBoxes().empty()) << "nothing is reported";
}

TEST_F(ShortReportTest, TwoCopiesPrintTheSamePageTwice) {
  // The print setup takes the number of copies from this label's text.
  printing->Setup().Label4.SetCaption("2");
  PassNotice();
  device.ClearDocuments();
  // Printed without `Page`, which expects exactly one document.
  printing->PrintShortResults();
  ASSERT_EQ(device.Documents().size(), 2U);
  const ui::PrintedPage& first = device.Documents()[0].Pages.at(0);
  const ui::PrintedPage& second = device.Documents()[1].Pages.at(0);
  // The loop indexes both pages with one counter, so unequal sizes must end the test here.
  ASSERT_EQ(first.Items.size(), second.Items.size());
  for (std::size_t i = 0; i < first.Items.size(); ++i) {
    EXPECT_EQ(first.Items[i].Text, second.Items[i].Text);
    EXPECT_EQ(first.Items[i].Line, second.Items[i].Line);
  }
  EXPECT_EQ(LineText(second, 2), "Ion-exchange plant design");
}

}  // namespace
}  // namespace plz::test
