/*
 * Prints the polishing-stage section through the fixture and checks which text lands at which
 * column. A test changes plant settings, result cells or flags, calls PrintPolishing or Print,
 * then reads the document back by label, column and line. The labels come from a language file
 * read forward line by line, so a path that prints less must still read past the labels it leaves
 * out; many tests therefore end by checking that the next line is the following section's marker.
 * The document holds the latest print, while settings and cells stay changed until the test sets
 * them again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PolishingFixture.h"
#include "core/Codes.h"
#include "core/Text.h"

namespace plz::test {
namespace {

using PolishingPagesTest = PolishingFixture;

// The baseline for the other tests, run on the fixture's default plant. In the upper table column
// 45 holds the unit, 60 the cation resin, 75 the value for the whole vessel and 91 the anion
// resin. The step table further down has its own columns, so a number such as 91 means something
// else there.
TEST_F(PolishingPagesTest, AMixedBedRegeneratedOnSitePrintsItsTableInMetricUnits) {
  PrintPolishing();
  EXPECT_EQ(Row("POLISHING MIXED BED"), "POLISHING MIXED BED");
  // The colour value has blue in its high byte and red in its low byte, so 0xFF0000 is blue here
  // and not the red it would be in RGB order.
  EXPECT_EQ(Item("POLISHING MIXED BED")->Color, 0xFF0000u) << "the title in blue";
  EXPECT_EQ(Count(doc, "Tarvon"), 2);
  EXPECT_EQ(At("Resin", 60), "Cation MB resin");
  EXPECT_EQ(At("Resin", 91), "Anion MB resin");
  EXPECT_EQ(At("Resin volume per vessel", 45), "litres");
  EXPECT_EQ(At("Resin volume per vessel", 60), "600");
  EXPECT_TRUE(Item("600")->TextFont.Bold) << "the volumes in bold";
  EXPECT_FALSE(Item("Resin volume per vessel")->TextFont.Bold);
  EXPECT_EQ(At("Resin volume per vessel", 91), "900");
  EXPECT_EQ(At("Ionic form as delivered", 60), "Hydrogen");
  EXPECT_EQ(At("Ionic form as delivered", 91), "Hydroxide");
  EXPECT_EQ(At("Flow rate per vessel", 45), "m3/h");
  EXPECT_EQ(At("Flow rate per vessel", 75), "50.0");
  EXPECT_EQ(At("Time between regenerations", 45), "hours");
  EXPECT_EQ(At("Time between regenerations", 75), "120.0");
  EXPECT_EQ(At("Net throughput per run", 75), "6,000") << "rounded to whole m3";
  EXPECT_EQ(At("Gross throughput per run", 75), "6,124");
  EXPECT_EQ(At("Operating capacity", 45), "meq/l");
  EXPECT_EQ(At("Operating capacity", 60), "1,150");
  EXPECT_EQ(At("Operating capacity", 91), "620");
  EXPECT_EQ(At("Silica load at 25 °C", 91), "1.25") << "the last five characters of the pressure-drop caption";
  EXPECT_EQ(At("Organic load as KMnO4", 91), "0.80");
  EXPECT_EQ(At("Regenerant", 60), "HCl");
  EXPECT_EQ(At("Regenerant", 91), "NaOH");
  EXPECT_EQ(At("Regenerant dosage", 45), "g/l");
  EXPECT_EQ(At("Regenerant concentration", 60), "5.0") << "the acid step of the flow sheet";
  EXPECT_EQ(At("Regenerant concentration", 91), "4.0") << "the caustic step";
  EXPECT_EQ(At("Regenerant per regen. (100 %)", 45), "kg");
  EXPECT_EQ(At("Regenerant per regen. (100 %)", 91), "90.0");
  EXPECT_EQ(At("Caustic solution temperature", 45), "°C");
  // Trimmed before the comparison, so that blanks around the printed temperature do not decide the
  // result.
  EXPECT_EQ(core::TrimText(At("Caustic solution temperature", 91)), "40");
  EXPECT_EQ(At("Vessel diameter (internal)", 75), "1,200");
  EXPECT_EQ(At("Vessel area (internal)", 45), "m²");
  // The bed depths: 600 and 900 litres over 1.13 m2.
  EXPECT_EQ(At("Resin bed depth", 60), "531");
  // The depth for the whole vessel is the sum of both resins: 600 / 1.13 = 530.97 and 900 / 1.13 =
  // 796.46 add up to 1327.43, printed as 1,327.
  EXPECT_EQ(At("Resin bed depth", 75), "1,327");
  EXPECT_EQ(At("Resin bed depth", 91), "796");
  // The job keeps the unrounded quotient and rounds for print alone. Comparing with the printed
  // 531 would miss a depth that was rounded before it was stored.
  EXPECT_NEAR(printing->Job().CationBedDepth, 600 / 1.13, 1e-9);
  EXPECT_NEAR(printing->Job().AnionBedDepth, 900 / 1.13, 1e-9);
  EXPECT_EQ(At("Resin height regenerated", 60), "560");
  // This 1,350 is neither the sum 560 + 820 = 1,380 nor the computed depth 1,327. The three
  // regenerated heights are separate values, so do not derive one from the others when changing
  // the fixture.
  EXPECT_EQ(At("Resin height regenerated", 75), "1,350");
  EXPECT_EQ(At("Resin height regenerated", 91), "820");
  EXPECT_EQ(Count(doc, "Resin height exhausted"), 0) << "only for the WAC polisher";
  EXPECT_EQ(At("Vessel cylindrical height", 75), "2,800");
  EXPECT_EQ(At("Pressure drop at 25 °C", 45), "kpa");
  EXPECT_EQ(At("Pressure drop at 25 °C", 75), "35");
  EXPECT_TRUE(Item("REGENERATION (*)")->TextFont.Italic);

  // The step table's heading and its thirteen rows.
  const Spot flow = Find(doc, "Flow");
  ASSERT_NE(flow.Line, 0);
  EXPECT_EQ(ui::TextAt(*flow.Page, flow.Line, 108), "Volume");
  EXPECT_EQ(ui::TextAt(*flow.Page, flow.Line + 1, 55), "m3/h");
  EXPECT_EQ(ui::TextAt(*flow.Page, flow.Line + 1, 67), "m/h");
  EXPECT_EQ(ui::TextAt(*flow.Page, flow.Line + 1, 81), "minutes");
  EXPECT_EQ(ui::TextAt(*flow.Page, flow.Line + 1, 108), "m3");
  struct StepRow {
    std::string name, water;
    int row;
  };
  // The expected cells are built from the row index: row 4 of the flow sheet must show F4, V4, D4
  // and W4, so a row printed from the wrong index shows up at once. The water name at column 91
  // comes from the list instead. Row 8 is missing from the list because it prints no flow,
  // velocity or volume, and it is checked on its own below.
  for (const StepRow& r : std::vector<StepRow>{{"Backwash MB (separation)", "Demin", 0},
                                               {"MB resins settling", "", 1},
                                               {"Downward NaOH through SBA", "Demin", 2},
                                               {"Upward water through SAC", "Demin", 4},
                                               {"Downward Acid through SAC", "Demin", 5},
                                               {"Downward Displacement SAC", "Demin", 6},
                                               {"Downward water through SBA", "Demin", 7},
                                               {"Resin air mixing", "Air", 9},
                                               {"Vessel filling (low flow rate)", "Demin", 10},
                                               {"MB final rinse", "Demin", 12}}) {
    SCOPED_TRACE(r.name);
    const std::string n = std::to_string(r.row);
    EXPECT_EQ(At(r.name, 55), "F" + n);
    EXPECT_EQ(At(r.name, 67), "V" + n);
    EXPECT_EQ(At(r.name, 81), "D" + n);
    EXPECT_EQ(At(r.name, 91), r.water);
    EXPECT_EQ(At(r.name, 108), "W" + n);
  }
  EXPECT_EQ(Row("Water draining to resin level"), "Water draining to resin levelD8") << "name and minutes only";
  // Row 9 must follow row 8 directly. The sparse draining row takes up one line, like the full
  // ones.
  EXPECT_EQ(Find(doc, "Resin air mixing").Line, Find(doc, "Water draining to resin level").Line + 1);
  const ui::PrintedItem* note = Item("(*) Separate regeneration: acid and caustic downflow");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->TextFont.Italic);
  EXPECT_EQ(note->TextFont.Size, 8);

  // The regeneration summary.
  EXPECT_EQ(Row("Regeneration time"), "Regeneration time  3.5 hoursDemineralized water40.1 m3");
  EXPECT_EQ(At("Regeneration time", 110), "40.1");
  EXPECT_EQ(Row("Excess regenerant to waste"), "Excess regenerant to waste 12.4 eq as OH ionsFiltered raw water5.7 m3");
  EXPECT_EQ(Row("Chemical to neutralise"), "Chemical to neutralise 5.6 kg 100% NaOHTotal water45.8 m3");
  // The note of a separately regenerated mixed bed; the footer.
  EXPECT_EQ(At("(*) The resins are separated, then regenerated in turn", 7),
            "(*) The resins are separated, then regenerated in turn");
  EXPECT_EQ(Count(doc, "The working mixed bed is regenerated in place"), 0);
  EXPECT_EQ(Row("Plenzo"), "Plenzo 1.0.0   Page 1 ") << "version and page on one line";
  // The section must stop reading exactly at the next marker. One label too few would leave a
  // polishing line here, and one too many would have swallowed the marker.
  EXPECT_EQ(NextLine(), "!!SCAVENGER");
}

// Runs the section once for each kind of plant and checks the reading position rather than the
// layout of the page. A branch that skips a label without reading it shifts all the labels after
// it, and that shows at the end as a wrong page caption or a wrong next line.
TEST_F(PolishingPagesTest, EveryPathReadsTheWholeSectionAndNothingMore) {
  struct Case {
    std::string name;
    std::function<void(PolishingPagesTest&)> set;
  };
  auto layout = [](std::int16_t polish, std::int16_t cation = 3, std::int16_t anion = 3) {
    // The setter is called after layout has returned, so the three numbers must be captured by
    // value; captured by reference they would dangle. The defaults 3 and 3 are the cation and
    // anion layouts, so layout(2) changes the polishing layout and leaves a plant without a
    // working mixed bed.
    return [=](PolishingPagesTest& t) {
      t.state.PlantConfig.PolishLayout = polish;
      t.state.PlantConfig.CationLayout = cation;
      t.state.PlantConfig.AnionLayout = anion;
    };
  };
  const std::vector<Case> cases = {
      {"mixed bed, mode 1", [](PolishingPagesTest& t) { t.state.PlantConfig.MbRegenMode = 1; }},
      {"mixed bed, mode 2", [](PolishingPagesTest& t) { t.state.PlantConfig.MbRegenMode = 2; }},
      {"mixed bed, mode 3", [](PolishingPagesTest& t) { t.state.PlantConfig.MbRegenMode = 3; }},
      {"ready-to-use mixed bed", [](PolishingPagesTest& t) { t.state.PlantConfig.ReadyToUse = 1; }},
      {"ready-to-use separate vessels",
       [](PolishingPagesTest& t) {
         t.state.PlantConfig.ReadyToUse = 1;
         t.state.PlantConfig.PolishLayout = 2;
       }},
      {"separate vessels", layout(2)},
      {"WAC polisher", layout(3)},
      {"SAC polisher", layout(4)},
      {"SAC polisher behind WBA", layout(5)},
      {"layout 6", layout(6)},
      {"working mixed bed", layout(0, 9, 9)},
      {"anion layout 9", layout(2, 3, 9)},
      {"final loop", [](PolishingPagesTest& t) { t.state.RunState.ProcessCode = core::process::UpwFinalLoop; }},
      {"condensate added", [](PolishingPagesTest& t) { t.stores.WriteWarnFlag(core::StoWarn::CondensateToDi, 1); }},
      {"waste table not built",
       [](PolishingPagesTest& t) {
         t.stores.WriteWarnFlag(core::StoWarn::PrintWasteComposition, 1);
         t.state.PlantConfig.CationLayout = 9;
       }},
      {"waste table",
       [](PolishingPagesTest& t) {
         // This case must stay behind the one without a table. The loop below resets the plant,
         // the process and the two flags but not wasteAvailable, so in the opposite order the
         // table would already be available in the other case.
         t.stores.WriteWarnFlag(core::StoWarn::PrintWasteComposition, 1);
         t.state.PlantConfig.CationLayout = 9;
         t.wasteAvailable = true;
       }},
  };
  // A copy taken before the first case changes anything. Each pass starts from it, because the
  // setters write straight into the shared state and the printing itself can change the polishing
  // layout.
  const core::PlantConfig plant = state.PlantConfig;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.PlantConfig = plant;
    state.RunState.ProcessCode = core::process::Demineralisation;
    stores.WriteWarnFlag(core::StoWarn::CondensateToDi, 0);
    stores.WriteWarnFlag(core::StoWarn::PrintWasteComposition, 0);
    c.set(*this);
    PrintPolishing();
    // The line buffer still holds the last label read. Together with the marker check this pins
    // both ends: the page caption was the last label used and nothing was read after it.
    EXPECT_EQ(printing::LabelText(printing->Job().LineBuffer), "Page");
    EXPECT_EQ(Count(doc, "Page"), 1);
    EXPECT_EQ(NextLine(), "!!SCAVENGER");
  }
  // Two cases ask for the waste table but only the last one has it available, so a single call is
  // counted.
  EXPECT_EQ(wasteCalls, 1);
  EXPECT_EQ(wasteHeading, "ESTIMATED WASTE-WATER COMPOSITION, POLISHING STAGE") << "the kept label heads it";
}

// A waste table that fails part way leaves the rest of its lines unread; the added condensate,
// the note and the footer below it still print their own labels.
TEST_F(PolishingPagesTest, AWasteTableThatFailsPartWayLeavesTheLinesAfterItTheirLabels) {
  // Layout 0 with cation and anion layout 9 is the working mixed bed. Its closing note is printed
  // below the waste table and so shows whether the labels after the table are still in step.
  state.PlantConfig.PolishLayout = 0;
  state.PlantConfig.CationLayout = 9;
  state.PlantConfig.AnionLayout = 9;
  stores.WriteWarnFlag(core::StoWarn::PrintWasteComposition, 1);
  stores.WriteWarnFlag(core::StoWarn::CondensateToDi, 1);
  wasteAvailable = true;
  // The table stops at several points, including before its first line. If the section relied on
  // the table to read its own labels, the text below would shift by a different number of lines in
  // each pass.
  for (const int lines : {0, 1, 3, 4}) {
    SCOPED_TRACE(lines);
    wasteLines = lines;
    PrintPolishing();
    // This label belongs to the added condensate, the first block after the table. Finding it
    // exactly once shows that it was neither lost nor replaced by an unread table label.
    EXPECT_EQ(Count(doc, "Water from the DI plant, flow rate"), 1);
    EXPECT_EQ(Count(doc, "The working mixed bed is regenerated in place"), 1);
    EXPECT_EQ(Row("Plenzo"), "Plenzo 1.0.0   Page 1 ");
    EXPECT_EQ(NextLine(), "!!SCAVENGER");
  }
  EXPECT_EQ(wasteCalls, 4);
}

// Switching to US units changes the unit column and also some captions: the capacity row gains "as
// CaCO3" and the organic load is given as TOC. The rows are looked up by caption, so a label taken
// from the wrong unit system fails here as well.
TEST_F(PolishingPagesTest, UsUnitsPrintTheirUnitTextsAndCaptions) {
  SetUs();
  PrintPolishing();
  EXPECT_EQ(At("Resin volume per vessel", 45), "ft3");
  EXPECT_EQ(At("Flow rate per vessel", 45), "gpm");
  EXPECT_EQ(At("Net throughput per run", 45), "gals");
  EXPECT_EQ(At("Operating capacity as CaCO3", 45), "kgr./ft3");
  EXPECT_EQ(At("Organic load as TOC", 45), "g/l");
  EXPECT_EQ(At("Regenerant dosage", 45), "lbs/ft3");
  EXPECT_EQ(At("Regenerant per regen. (100 %)", 45), "lbs");
  EXPECT_EQ(At("Caustic solution temperature", 45), "°F");
  // The metric test prints 40 for the same row, and 40 °C is 40 x 9 / 5 + 32 = 104 °F. The value
  // has to change along with the unit text.
  EXPECT_EQ(core::TrimText(At("Caustic solution temperature", 91)), "104");
  EXPECT_EQ(At("Resin bed depth", 45), "feet");
  EXPECT_EQ(At("Vessel area (internal)", 45), "ft²");
  EXPECT_EQ(At("Linear velocity", 45), "gpm/ft²");
  EXPECT_EQ(At("Pressure drop at 25 °C", 45), "psi");
  const Spot flow = Find(doc, "Flow");
  ASSERT_NE(flow.Line, 0);
  EXPECT_EQ(ui::TextAt(*flow.Page, flow.Line + 1, 55), "gpm");
  EXPECT_EQ(ui::TextAt(*flow.Page, flow.Line + 1, 67), "gpm/ft²");
  EXPECT_EQ(ui::TextAt(*flow.Page, flow.Line + 1, 108), "gals");
  // Only part of the row is compared, since this test is about the unit texts and not about the
  // other half of the line.
  EXPECT_NE(Row("Excess regenerant to waste").find("12.4 kgr.CaCO3 as OH ions"), std::string::npos);
  EXPECT_NE(Row("Regeneration time").find("40.1 gals"), std::string::npos);
}

TEST_F(PolishingPagesTest, ReadyToUseResinsPrintOneValueAndNoRegeneration) {
  state.PlantConfig.ReadyToUse = 1;
  // A marker value no calculation here would give. It must survive the print, which shows that the
  // ready-to-use path leaves the job's depth alone instead of storing a new one.
  printing->Job().CationBedDepth = 7;
  PrintPolishing();
  const Spot brand = Find(doc, "Tarvon");
  EXPECT_EQ(LineText(*brand.Page, brand.Line), "Tarvon") << "alone on its line";
  EXPECT_EQ(ui::TextAt(*brand.Page, brand.Line, 75), "Tarvon");
  EXPECT_EQ(ui::TextAt(*brand.Page, brand.Line + 1, 70), "Ready MB resin");
  // The total is not 600 + 900 = 1,500, so it must come from a value of its own and not from
  // adding the two resin volumes of the regenerated mixed bed.
  EXPECT_EQ(At("Resin volume per vessel", 75), "1,525");
  EXPECT_EQ(At("Ionic form as delivered", 75), "H/OH");
  EXPECT_EQ(Count(doc, "Time between regenerations"), 0);
  EXPECT_EQ(At("Estimated autonomy", 75), "120.0");
  EXPECT_EQ(At("Regenerant", 75), "None, delivered regenerated");
  for (const char* absent : {"Regenerant dosage", "Regenerant concentration", "Regenerant per regen. (100 %)",
                             "Caustic solution temperature", "Flow", "Regeneration time"}) {
    EXPECT_EQ(Count(doc, absent), 0) << absent;
  }
  // The unit and the value stand next to each other without a separator: "mm" followed by 1,350.
  // The same figure appears in the regenerated height row, because no quotient is worked out on
  // this path.
  EXPECT_EQ(Row("Resin bed depth"), "Resin bed depthmm1,350");
  EXPECT_EQ(At("Resin height regenerated", 75), "1,350");
  EXPECT_EQ(printing->Job().CationBedDepth, 7) << "no depth is worked out";
  EXPECT_EQ(At("Resins delivered regenerated: no regeneration on site", 55),
            "Resins delivered regenerated: no regeneration on site");
  const Spot version = Find(doc, "Plenzo");
  const Spot page = Find(doc, "Page");
  // Line numbers can only be compared within one page, so the pages must match before the distance
  // of five lines means anything.
  ASSERT_EQ(version.Page, page.Page);
  EXPECT_EQ(page.Line, version.Line + 5) << "the page line five lines below the version line";
  EXPECT_EQ(ui::TextAt(*page.Page, page.Line, 103), "Page");
}

TEST_F(PolishingPagesTest, SeparateVesselsAndSinglePolishersPrintTheirOwnColumnsAndSteps) {
  // Values for the separate vessels and the single polishers, given more decimals than the page
  // shows so that rounding can be seen: 832.4 prints as 832, 850.6 as 851 and 40.12 as 40.1. The
  // areas fit the diameters: a circle 1,000 mm across has 0.785 m2 and one of 1,100 mm has 0.950
  // m2.
  const std::vector<std::pair<int, std::string>> cells = {
      {48, "45.0"},  {49, "18.5"}, {50, "832.4"}, {51, "850.6"}, {52, "1,000"}, {53, "0.785"}, {54, "2,400"},
      {55, "40.12"}, {56, "22.4"}, {61, "1,100"}, {62, "0.950"}, {63, "2,500"}, {64, "33.3"},  {65, "18.6"}};
  for (const auto& [index, text] : cells) mb.SetCell(index, text);
  // The sheet is edited as a copy and takes effect only with Put. Row 7 is the NaOH injection of
  // the separate vessels and row 14 the acid injection of a single polisher. Their concentrations,
  // 3.5 and 6.0, differ from the other values, so the checks below show which row was read.
  results::PolishRegenSheet steps = reg.Sheet();
  steps.Rows[7].Value = "3.5";
  steps.Rows[14].Value = "6.0";
  reg.Put(steps);
  // Deliberately not the 0.785 of cell 53. The swollen height divides by this area, 600 / 0.8 x
  // 1.25 = 937.5, printed as 938, whereas 0.785 would give 955.
  records.PolishDesign.VesselArea = 0.8;
  struct Case {
    std::int16_t layout, acid;
    std::vector<std::string> steps;
    int firstRow;
  };
  const std::vector<Case> cases = {
      {2,
       1,
       {"Backwash SAC", "H2SO4 injection through SAC", "Displacement SAC", "Rinse SAC", "Backwash SBA",
        "NaOH injection through SBA", "Displacement SBA", "Rinse SBA"},
       1},
      {3, 0, {"Backwash WAC", "HCl injection through WAC", "Displacement WAC", "Rinse WAC"}, 13},
      {3, 1, {"Backwash WAC", "H2SO4 injection through WAC", "Displacement WAC", "Rinse WAC"}, 13},
      {4, 0, {"Backwash SAC", "HCl injection through SAC", "Displacement SAC", "Rinse SAC"}, 13},
  };
  for (const Case& c : cases) {
    // Layout and acid packed into one number for the failure message: 21 is layout 2 with acid
    // code 1, which names H2SO4, and 30 is layout 3 with code 0, which names HCl.
    SCOPED_TRACE(c.layout * 10 + c.acid);
    state.PlantConfig.PolishLayout = c.layout;
    state.PlantConfig.AcidType = c.acid;
    PrintPolishing();
    const bool pair = c.layout == 2;
    EXPECT_EQ(Count(doc, "POLISHING STAGE"), 1);
    EXPECT_EQ(Count(doc, "Tarvon"), pair ? 2 : 1);
    EXPECT_EQ(Count(doc, "REGENERATION"), 1) << "no mark without a mixed bed";
    // Each step on a line of its own, the rows of the flow sheet in order.
    const std::vector<int> rows = pair ? std::vector<int>{1, 2, 3, 4, 6, 7, 9, 10} : std::vector<int>{13, 14, 15, 16};
    // Must hold before the loop, which uses one index for both lists. The separate vessels skip
    // rows 5 and 8 of the sheet, yet their steps still print on consecutive lines.
    ASSERT_EQ(c.steps.size(), rows.size());
    const Spot first = Find(doc, c.steps[0]);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Spot step = Find(doc, c.steps[i]);
      EXPECT_EQ(step.Line, first.Line + static_cast<int>(i)) << c.steps[i];
      EXPECT_EQ(At(c.steps[i], 55), "F" + std::to_string(rows[i]));
      EXPECT_EQ(At(c.steps[i], 108), "W" + std::to_string(rows[i]));
      EXPECT_EQ(At(c.steps[i], 91), "Demin");
    }
    EXPECT_EQ(Count(doc, "Backwash SBA"), pair ? 1 : 0);
    EXPECT_EQ(Count(doc, "Backwash MB (separation)"), 0);
    if (pair) {
      EXPECT_EQ(At("Regenerant concentration", 60), "4.0");
      EXPECT_EQ(At("Regenerant concentration", 91), "3.5");
      EXPECT_EQ(At("Flow rate per vessel", 75), "50.0");
      EXPECT_EQ(At("Vessel diameter (internal)", 60), "1,000");
      EXPECT_EQ(At("Vessel diameter (internal)", 91), "1,100");
      // Rounded for print only. The depth below divides by the full 0.785, and 600 / 0.785 = 764;
      // dividing by the printed 0.79 would give 759.
      EXPECT_EQ(At("Vessel area (internal)", 60), "0.79");
      EXPECT_EQ(At("Linear velocity", 60), "40.1");
      EXPECT_EQ(At("Pressure drop at 25 °C", 91), "19");
      // Each depth over its own vessel's area; nothing for the whole unit.
      EXPECT_EQ(At("Resin bed depth", 60), "764");
      EXPECT_EQ(At("Resin bed depth", 75), "");
      // 900 litres over the anion vessel's own 0.950 m2 is 947.4. With the cation vessel's area it
      // would be 1,146.
      EXPECT_EQ(At("Resin bed depth", 91), "947");
      EXPECT_EQ(At("Resin height regenerated", 91), "820");
      EXPECT_EQ(Count(doc, "Caustic solution temperature"), 1);
      EXPECT_EQ(Row("Regeneration time"), "Regeneration time  3.5 hoursDemineralized water40.1 m3");
    } else {
      EXPECT_EQ(At("Ionic form as delivered", 91), "") << "no anion column";
      EXPECT_EQ(At("Flow rate per vessel", 60), "45.0");
      EXPECT_EQ(At("Flow rate per vessel", 75), "");
      EXPECT_EQ(At("Time between regenerations", 60), "18.5");
      EXPECT_EQ(At("Net throughput per run", 60), "832");
      EXPECT_EQ(At("Gross throughput per run", 60), "851");
      EXPECT_EQ(At("Regenerant concentration", 60), "6.0");
      EXPECT_EQ(At("Regenerant concentration", 91), "");
      EXPECT_EQ(Count(doc, "Caustic solution temperature"), 0);
      EXPECT_EQ(At("Vessel diameter (internal)", 91), "");
      // The same quotient in both height rows.
      EXPECT_EQ(At("Resin bed depth", 60), "764");
      EXPECT_EQ(At("Resin height regenerated", 60), "764");
      EXPECT_EQ(At("Resin height regenerated", 91), "");
      // One summary line from the totals.
      const bool emphasised = c.layout == 3 || c.layout == 4;
      EXPECT_EQ(Row("Regeneration time"), "Regeneration time  2.75 hoursTotal water 33.3 m3");
      EXPECT_EQ(Item("Total water")->TextFont.Italic, emphasised);
      EXPECT_EQ(Count(doc, "Demineralized water"), 0);
    }
    // The swollen bed of the WAC polisher: 600 litres over 0.8 m2, times 1.25.
    EXPECT_EQ(Count(doc, "Resin height exhausted"), c.layout == 3 ? 1 : 0);
    if (c.layout == 3) {
      EXPECT_EQ(At("Resin height exhausted", 60), "938");
    }
  }
  // A polishing model without the swelling: the value is left out and the row goes on.
  swelling.reset();
  // Layout 3 is the one that prints the exhausted height, so it is needed to reach the emptied
  // swelling value. The loop ended with layout 4.
  state.PlantConfig.PolishLayout = 3;
  PrintPolishing();
  // The label and its unit remain and only the number is left out. The next check makes sure that
  // the line is still ended, so that the vessel height does not land on the same row.
  EXPECT_EQ(Row("Resin height exhausted"), "Resin height exhaustedmm");
  EXPECT_EQ(Find(doc, "Vessel cylindrical height").Line, Find(doc, "Resin height exhausted").Line + 1);
}

TEST_F(PolishingPagesTest, AWorkingMixedBedTakesTheRawWaterLabelsAndItsNote) {
  state.PlantConfig.PolishLayout = 0;
  state.PlantConfig.CationLayout = 9;
  state.PlantConfig.AnionLayout = 9;
  state.PlantConfig.MbRegenMode = 2;
  state.RegenInput.RinseMode = 1;
  PrintPolishing();
  EXPECT_EQ(Count(doc, "WORKING MIXED BED"), 1);
  EXPECT_EQ(Count(doc, "REGENERATION"), 1) << "the mark is the polishing mixed bed's";
  EXPECT_EQ(At("Backwash MB (separation)", 91), "Raw");
  EXPECT_EQ(At("Vessel filling (low flow rate)", 91), "Raw");
  EXPECT_EQ(At("Vessel filling (high flow-rate)", 91), "Raw");
  EXPECT_EQ(At("MB final rinse recycling", 91), "Raw");
  // In mode 2 acid and caustic run at the same time, so the separate water steps of rows 4 and 7
  // have no name to print.
  EXPECT_EQ(Count(doc, "Upward water through SAC"), 0) << "mode 2";
  EXPECT_EQ(Count(doc, "Downward water through SBA"), 0);
  // The same rows 5 and 6 that mode 1 names as downward steps. The mode changes the name while the
  // values stay tied to the row index.
  EXPECT_EQ(At("Upward acid through SAC", 55), "F5");
  EXPECT_EQ(At("Upward displacement SAC", 55), "F6");
  EXPECT_EQ(Count(doc, "(*) Simultaneous regeneration: acid up, caustic down"), 1);
  EXPECT_EQ(Count(doc, "(*) The resins are separated, then regenerated in turn"), 0);
  const ui::PrintedItem* note = Item("The working mixed bed is regenerated in place");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->TextFont.Bold);
  EXPECT_EQ(note->TextFont.Size, 8);
  // Mode 3: no footnote, rows 5 and 6 without a name.
  state.PlantConfig.MbRegenMode = 3;
  PrintPolishing();
  // Neither count can be negative, so a sum of 0 means that both names are absent.
  EXPECT_EQ(Count(doc, "Upward acid through SAC") + Count(doc, "Downward Acid through SAC"), 0);
  EXPECT_EQ(Count(doc, "F5"), 1) << "the row's values still print";
  EXPECT_EQ(NextLine(), "!!SCAVENGER");
}

TEST_F(PolishingPagesTest, ADepthThatCannotBeWorkedOutPrintsNothingNotAnEarlierValue) {
  PrintPolishing();
  // Makes sure that the first print really stored a depth. Without it the blanks below could not
  // show that an earlier value is not reused.
  ASSERT_EQ(At("Resin bed depth", 60), "531");
  // Both resins' depths and their sum vanish with this one cell, since it feeds the divisor they
  // share.
  mb.SetCell(17, "");
  PrintPolishing();
  EXPECT_EQ(At("Resin bed depth", 60), "");
  EXPECT_EQ(At("Resin bed depth", 75), "");
  EXPECT_EQ(At("Resin bed depth", 91), "");
  EXPECT_EQ(Find(doc, "Resin height regenerated").Line, Find(doc, "Resin bed depth").Line + 1);
}

TEST_F(PolishingPagesTest, TheAddedCondensateFlowPrintsTheTreatedWaterBoxes) {
  stores.WriteWarnFlag(core::StoWarn::CondensateToDi, 1);
  struct Case {
    std::string flow, ph, conductivityLabel, phText;
  };
  for (const Case& c : {Case{"10", "9.2", "Acid conductivity", "9.2"}, Case{"10", "8.3", "Acid conductivity", "8.3"},
                        Case{"", "", "Conductivity", ""}}) {
    SCOPED_TRACE(c.ph);
    // The boxes are given by position: the first is the flow from the DI plant, followed further
    // on by condensate flow, pH, temperature in °C and in °F, conductivity, ammonia, iron and
    // silica. The page sets the decimals itself: 45.4 prints as 45, 0.5 as 0.50 and 0.02 as 0.020.
    WriteQuality({}, {},
                 {"50", "", "", "", "", "", "", "", "", c.flow, c.ph, "45.4", "113.7", "0.15", "0.5", "0.012", "0.02"});
    PrintPolishing();
    EXPECT_EQ(Row("Water from the DI plant, flow rate"), "Water from the DI plant, flow rate 50 m3/h per unit");
    if (c.flow.empty()) {
      EXPECT_EQ(Row("Condensate added, flow rate "), "Condensate added, flow rate 0 m3/h per unit")
          << "no flow prints 0";
      EXPECT_EQ(At("Condensate added, flow rate ", 44), "m3/h ") << "and the unit stands in the next zone";
      EXPECT_EQ(At("Condensate added, flow rate ", 44), "m3/h ");
    } else {
      EXPECT_EQ(Row("Condensate added, flow rate "), "Condensate added, flow rate 10 m3/h per unit");
    }
    EXPECT_TRUE(Item("Condensate")->TextFont.Bold);
    EXPECT_EQ(At("Temperature", 55), "°C");
    EXPECT_EQ(At("Temperature", 63), "45");
    EXPECT_EQ(At("Iron as Fe", 108), "0.012");
    // The caption depends on the pH box: with 9.2 and also with 8.3 it reads acid conductivity,
    // with an empty box plain conductivity. The value beside it is the same 0.15 in all three
    // cases.
    EXPECT_EQ(At(c.conductivityLabel, 55), "µS/cm");
    EXPECT_EQ(At(c.conductivityLabel, 63), "0.15");
    EXPECT_EQ(At("Silica as SiO2", 108), "0.020");
    EXPECT_EQ(At("Ammonia as NH3", 63), "0.50");
    EXPECT_EQ(At("Ammonia as NH3", 108), c.phText);
    EXPECT_EQ(NextLine(), "!!SCAVENGER");
  }
  SetUs();
  // The quality boxes are still those of the last case, with flow and pH empty. Only the unit
  // system has changed.
  PrintPolishing();
  EXPECT_EQ(At("Temperature", 63), "114") << "the °F box, not a conversion";
  EXPECT_EQ(At("Iron as Fe", 102), "ppm");
}

TEST_F(PolishingPagesTest, TheMarkerIsFoundFromTheBufferOrTheFileAndAMissingOneEndsTheSection) {
  // A buffer that holds the marker reads nothing before the title.
  for (const std::string buffer : {"!!MIXBED", "  !!MIXBED  "}) {
    // With the marker already in the buffer there is nothing to search for, so the file is still
    // at its beginning and its first line is taken as the title. The second buffer shows that
    // blanks around the marker do not matter.
    Print(&printing::PolishingPages::PrintPolishingStage, buffer);
    EXPECT_EQ(Count(doc, "DESIGN BASIS"), 1) << "the title is the file's first line";
    EXPECT_EQ(Count(doc, "POLISHING MIXED BED"), 0);
  }
  // The buffer does not match, so the search goes on through the file, finds the real marker and
  // prints the proper title.
  Print(&printing::PolishingPages::PrintPolishingStage, "!!mixbed");
  EXPECT_EQ(Count(doc, "POLISHING MIXED BED"), 1) << "the marker is case-sensitive";
  // Without the marker only the two separating lines are printed.
  state.RunState.ProcessCode = core::process::UpwSilicaBoron;
  state.PlantConfig.PolishLayout = 2;
  Print(&printing::PolishingPages::PrintPolishingStage, "", std::string("DESIGN BASIS\r\nno sections here\r\n"));
  EXPECT_TRUE(doc.Pages.empty() || doc.Pages[0].Items.empty());
  // The ultra-pure water process replaces layout 2 with the mixed bed even though no section is
  // found, so the change happens independently of the search for the marker.
  EXPECT_EQ(state.PlantConfig.PolishLayout, core::polish_layout::MixedBed);
}

TEST_F(PolishingPagesTest, TheUltraPureWaterProcessesPrintAMixedBedWithoutTheLoadRows) {
  for (const std::int16_t process : {core::process::UpwFinalLoop, core::process::UpwSilicaBoron}) {
    SCOPED_TRACE(process);
    state.RunState.ProcessCode = process;
    // Set again in both passes, because printing writes the mixed-bed layout back into the state.
    // Otherwise the second process would start from the corrected value and prove nothing.
    state.PlantConfig.PolishLayout = 2;
    PrintPolishing();
    EXPECT_EQ(state.PlantConfig.PolishLayout, core::polish_layout::MixedBed) << "the layout stays a mixed bed";
    EXPECT_EQ(Count(doc, "POLISHING MIXED BED"), 1);
    EXPECT_EQ(Count(doc, "REGENERATION (*)"), 1);
    for (const char* absent : {"Gross throughput per run", "Operating capacity", "Organic load as KMnO4"}) {
      EXPECT_EQ(Count(doc, absent), 0) << absent;
    }
    const bool loop = process == core::process::UpwFinalLoop;
    EXPECT_EQ(At("Time between regenerations", 75), loop ? "" : "120.0");
    // The expected text is the unit "m3" followed by "6,000", run together by Row; it is not
    // 36,000. The final loop prints the bare caption without unit or value.
    EXPECT_EQ(Row("Net throughput per run"), loop ? "Net throughput per run" : "Net throughput per runm36,000");
    EXPECT_EQ(At("Backwash MB (separation)", 91), "Demin");
    EXPECT_EQ(NextLine(), "!!SCAVENGER");
  }
}

}  // namespace
}  // namespace plz::test

namespace plz::test {
namespace {

TEST_F(PolishingPagesTest, ResinsNotDeliveredInTheRegeneratedFormsPrintTheOtherForms) {
  // Both flags are cleared together, but they act on different columns: the H form decides the
  // cation column and the OH form the anion column.
  state.PlantConfig.PolishHForm = core::FlagFalse;
  state.PlantConfig.PolishOhForm = core::FlagFalse;
  PrintPolishing();
  EXPECT_EQ(At("Ionic form as delivered", 60), "Sodium");
  EXPECT_EQ(At("Ionic form as delivered", 91), "Chloride");
}

TEST_F(PolishingPagesTest, AFileThatEndsInsideTheSectionRepeatsItsLastLabelAndEnds) {
  // The file ends with label 60: every later label prints that line again.
  Print(&printing::PolishingPages::PrintPolishingStage, "", LanguageUpTo("!!MIXBED", 60));
  // Reading past the end leaves the previous line in the buffer, so labels that cannot be read
  // show up as repeats instead of stopping the print.
  EXPECT_EQ(At("Upward displacement SAC", 91), "Upward displacement SAC")
      << "the water of row 6 repeats the last label";
  EXPECT_GT(Count(doc, "Upward displacement SAC"), 3);
  EXPECT_EQ(Count(doc, "Page"), 0);
  // The page caption is the last thing printed, hence the final occurrence of the repeated label
  // is the one looked up at the caption's column.
  EXPECT_EQ(At("Upward displacement SAC", 103, Count(doc, "Upward displacement SAC") - 1), "Upward displacement SAC")
      << "the page caption too";
}

}  // namespace
}  // namespace plz::test
