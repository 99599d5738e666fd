/*
 * Prints the scavenger section from the shipped language file and compares the page with values
 * planted in the result windows. The fixture fills two sets of windows, those of the
 * demineralisation line and those of the polishing stage, with mostly different values, so a
 * printed number shows which set it came from. The plant layouts decide between the sets. Each
 * print replaces the document that the lookups search, while state, cells and layouts carry over
 * within a test. Where a whole section has printed, the next line of the language file must be the
 * following marker, which proves that the section took all its labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PolishingFixture.h"

namespace plz::test {
namespace {

// An organic scavenger in front of the line: its columns in the design, mechanical and
// regeneration windows, and, in front of a working mixed bed, in the polishing windows.
struct ScavengerPagesTest : PolishingFixture {
  results::Frm_ReSultSize& size = ui.AddForm<results::Frm_ReSultSize>(Context());
  results::Frm_ReSultReg& sheet = ui.AddForm<results::Frm_ReSultReg>(Context());
  results::Frm_ResultNeuTral& summary = ui.AddForm<results::Frm_ResultNeuTral>(Context());
  results::Frm_WasTeConc& waste = ui.AddForm<results::Frm_WasTeConc>(state, book.Waste);

  // The base constructor has already run, so the mixed bed's cells and its regeneration rows are
  // filled before the scavenger's values are added.
  ScavengerPagesTest() {
    state.PlantConfig.ScavengerPos = core::scavenger::InFront;
    const std::vector<std::pair<int, std::string>> mbCells = {
        {31, "1,500"}, {32, "25.5"},        {33, "48.0"},     {34, "1224.4"},   {35, "1250.6"},
        {38, "0.86"},  {39, "NaCl + NaOH"}, {40, "160 + 10"}, {41, "240 + 15"}, {42, "1,400"},
        {43, "1.54"},  {45, "2,600"},       {46, "16.56"},    {47, "12.3"},     {68, "0.456"}};
    for (const auto& [index, text] : mbCells) mb.SetCell(index, text);
    performance.SetName(6, "Scavenger line");
    performance.SetName(12, "grade S");
    // Some cells hold more digits than the page shows, so the expectations check the rounding as
    // well as the choice of cell: 1500.4 prints as 1,500 and 0.75 as 0.8. Cell 120 stays empty for
    // the case without caustic.
    const std::vector<std::pair<int, std::string>> design = {
        {128, "1500.4"}, {110, "30.2"}, {111, "1234.5"}, {112, "31.0"}, {113, "1260"}, {114, "40"},
        {118, "0.75"},   {120, ""},     {123, "160"},    {122, ""},     {125, "240"},  {124, ""}};
    for (const auto& [index, text] : design) performance.SetCell(index, text);
    const std::vector<std::pair<int, std::string>> vessel = {{97, "1,400"},  {98, "1.539"},  {99, "975"},
                                                             {100, "1,010"}, {101, "1,050"}, {105, "2,600"},
                                                             {107, "20.1"},  {108, "9.5"},   {109, "0.456"}};
    for (const auto& [index, text] : vessel) size.SetCell(index, text);
    namespace col = results::regen_col;
    results::RegenFlowSheetView steps = sheet.Sheet();
    // Each text carries its column's letter and its row's number, so a value printed from a wrong
    // row or column is seen at once.
    for (int r = 21; r <= 24; ++r) {
      steps(r, col::FlowRate) = "f" + std::to_string(r);
      steps(r, col::Velocity) = "v" + std::to_string(r);
      steps(r, col::Duration) = "d" + std::to_string(r);
      steps(r, col::Volume) = "w" + std::to_string(r);
    }
    steps(results::regen_row::ScavengerRinse, col::Remark) = "10% NaCl";
    sheet.Put(steps);
    results::RegenSummarySheet scavengerTimes;
    scavengerTimes.Times[results::summary_time::ScavengerTime] = "80";
    scavengerTimes.Times[results::summary_time::ScavengerWater] = "11.1";
    summary.Put(scavengerTimes);
    // Starts from the sheet already in the window and puts it back with two more summary entries.
    // A fresh sheet would lose the F, V, D and W texts of the base fixture, which the polishing
    // case expects.
    results::PolishRegenSheet mbSteps = reg.Sheet();
    mbSteps.Summary[results::polish_regen_summary::ScavengerTime] = "95";
    mbSteps.Summary[results::polish_regen_summary::ScavengerWater] = "12.8";
    reg.Put(mbSteps);
    const std::vector<std::pair<int, std::string>> fractions = {
        {10, "3.2"}, {11, "52,000"}, {12, "1,200"}, {14, "850"}};
    results::WasteSheet scavenger;
    // The high column repeats the low one with an h in front, which tells the two printed columns
    // apart.
    for (const auto& [k, text] : fractions) {
      scavenger.Low[k] = text;
      scavenger.High[k] = "h" + text;
    }
    waste.Put(scavenger);
  }
};

TEST_F(ScavengerPagesTest, TheDemineralisationLineCaseReadsTheLineWindows) {
  // One print serves the whole test. The lookups match an item's full text, so "Resin" does not
  // find "Resin brand", and take the first match unless a number is given.
  PrintScavenger();
  EXPECT_EQ(Item("ORGANIC SCAVENGER")->Color, 0xFF0000u);
  EXPECT_EQ(Row("Ion-exchange plant design"), "Ion-exchange plant design - Project:  ");
  EXPECT_EQ(At("Resin brand", 75), "Tarvon");
  EXPECT_EQ(At("Resin", 75), "Scavenger line grade S");
  EXPECT_TRUE(Item("Scavenger line grade S")->TextFont.Bold);
  EXPECT_EQ(At("Resin volume per vessel", 50), "litres");
  EXPECT_EQ(At("Resin volume per vessel", 75), "1,500");
  EXPECT_EQ(At("Ionic form as delivered", 75), "Chloride");
  EXPECT_EQ(At("Net flow rate", 50), "m3/h");
  EXPECT_EQ(At("Net flow rate", 75), "30.2");
  // A half rounds up: 1234.5 gives 1,235, not the even 1,234.
  EXPECT_EQ(At("Net throughput per run", 75), "1,235");
  EXPECT_EQ(At("Gross flow rate", 75), "31.0");
  EXPECT_EQ(At("Gross throughput per run", 75), "1,260");
  EXPECT_EQ(At("Time between regenerations", 50), "hours");
  EXPECT_EQ(At("Time between regenerations", 75), "40.0");
  EXPECT_EQ(At("Organic load as KMnO4", 75), "0.8");
  EXPECT_EQ(Row("Regenerant"), "RegenerantNaCl") << "no caustic: nothing at Tab 90";
  EXPECT_EQ(At("Regenerant dosage", 75), "160");
  EXPECT_EQ(At("Regenerant per regen. (100 %)", 75), "240");
  EXPECT_EQ(At("Regeneration system", 75), "Co-Current");
  EXPECT_EQ(At("Vessel diameter (internal)", 75), "1,400");
  EXPECT_EQ(At("Vessel area (internal)", 75), "1.5");
  EXPECT_EQ(At("Resin height as delivered", 75), "975");
  EXPECT_EQ(At("Resin height regenerated", 75), "1,010");
  EXPECT_EQ(At("Resin height exhausted", 75), "1,050");
  EXPECT_EQ(At("Vessel cylindrical height", 75), "2,600");
  EXPECT_EQ(At("Linear velocity", 75), "20.1");
  EXPECT_EQ(At("Pressure drop at 15°C", 50), "kPa") << "the feed-water temperature";
  // From the line windows the pressure drop and the load have two decimals, 9.5 as 9.50 and 0.456
  // as 0.46. The polishing case below expects 12.3 and 0.5.
  EXPECT_EQ(At("Pressure drop at 15°C", 75), "9.50");
  EXPECT_EQ(At("Filtered material load", 75), "0.46");

  // The regeneration block from the line's flow sheet and summary.
  EXPECT_TRUE(Item("REGENERATION")->TextFont.Italic);
  EXPECT_EQ(At("REGENERATION", 61), "Flow");
  EXPECT_EQ(At("REGENERATION", 108), "Water");
  // The units stand on the line after the heading, under the same columns, and the steps begin
  // after one more empty line.
  const Spot heading = Find(doc, "REGENERATION");
  EXPECT_EQ(ui::TextAt(*heading.Page, heading.Line + 1, 61), "m3/h");
  EXPECT_EQ(ui::TextAt(*heading.Page, heading.Line + 1, 86), "minutes");
  EXPECT_EQ(ui::TextAt(*heading.Page, heading.Line + 1, 96), "m3");
  EXPECT_EQ(LineText(*heading.Page, heading.Line + 2), "") << "an empty line under the units";
  struct StepRow {
    std::string caption;
    int row;
  };
  for (const StepRow& s :
       std::vector<StepRow>{{"Backwash", 21}, {"Brine injection (*)", 22}, {"Displacement", 23}, {"Rinse", 24}}) {
    SCOPED_TRACE(s.caption);
    const std::string n = std::to_string(s.row);
    EXPECT_EQ(At(s.caption, 61), "f" + n);
    EXPECT_EQ(At(s.caption, 72), "v" + n);
    EXPECT_EQ(At(s.caption, 86), "d" + n);
    EXPECT_EQ(At(s.caption, 96), "w" + n);
    EXPECT_EQ(At(s.caption, 108), s.row == 21 ? "Raw" : "Demin") << "the backwash alone takes raw water";
  }
  EXPECT_EQ(At("Total", 86), "80");
  EXPECT_EQ(At("Total", 96), "11.1");
  EXPECT_TRUE(Item("11.1")->TextFont.Bold);
  EXPECT_EQ(Row("(*)"), "(*) 10% NaCl");
  EXPECT_EQ(Item("(*)")->TextFont.Size, 8);
  EXPECT_EQ(Row("WASTE WATER OF THE SCAVENGER REGENERATION"), "WASTE WATER OF THE SCAVENGER REGENERATION");
  // The second "Volume" is the waste water row; the first is a column heading of the regeneration
  // block. In the same way the first "NaCl" is the regenerant and the first organic load belongs
  // to the design part.
  EXPECT_EQ(At("Volume", 50, 1), "m3");
  EXPECT_EQ(At("Volume", 70, 1), "3.2");
  EXPECT_EQ(At("Volume", 90, 1), "h3.2");
  EXPECT_EQ(At("NaCl", 70, 1), "52,000");
  EXPECT_EQ(At("Na2SO4", 50), "mg/l");
  EXPECT_EQ(At("Organic load as KMnO4", 90, 1), "h850");
  const Spot page = Find(doc, "Page");
  EXPECT_EQ(ui::TextAt(*page.Page, page.Line, 103), "Page");
  // The section has taken every label up to the next marker. A label read too few or too many
  // would shift the texts of the reports that follow.
  EXPECT_EQ(NextLine(), "!!PRINTCOND");
}

TEST_F(ScavengerPagesTest, InFrontOfAWorkingMixedBedThePolishingWindowsHoldItsValues) {
  // A 9 in either layout is enough to take the values from the polishing windows; the other layout
  // is 3 in each pass.
  for (const bool cationNine : {true, false}) {
    SCOPED_TRACE(cationNine);
    state.PlantConfig.CationLayout = cationNine ? 9 : 3;
    state.PlantConfig.AnionLayout = cationNine ? 3 : 9;
    // The caustic is entered in the line's design window, although the regenerant texts below come
    // from the mixed-bed cells. The injection caption expected in this test names it, unlike the
    // one expected with the cell empty.
    performance.SetCell(120, "NaOH");
    PrintScavenger();
    EXPECT_EQ(At("Resin", 75), "Scavenger resin A");
    EXPECT_EQ(At("Resin volume per vessel", 75), "1,500");
    EXPECT_EQ(At("Net flow rate", 75), "25.5");
    EXPECT_EQ(At("Gross flow rate", 75), "25.5") << "the same flow cell";
    EXPECT_EQ(At("Net throughput per run", 75), "1,224");
    EXPECT_EQ(At("Gross throughput per run", 75), "1,251");
    EXPECT_EQ(At("Time between regenerations", 75), "48.0");
    EXPECT_EQ(At("Organic load as KMnO4", 75), "0.9");
    EXPECT_EQ(At("Regenerant", 75), "NaCl + NaOH");
    EXPECT_EQ(At("Regenerant dosage", 75), "160 + 10");
    EXPECT_EQ(At("Regenerant per regen. (100 %)", 75), "240 + 15");
    EXPECT_EQ(At("Vessel area (internal)", 75), "1.5");
    // A litre spread over a square metre is 1 mm high, so 1500 / 1.54 = 974.03 needs no conversion
    // and prints as 974.
    EXPECT_EQ(At("Resin height as delivered", 75), "974") << "1500 litres over 1.54 m2";
    // These two heights are printed from the line windows only. Here their rows are left out
    // altogether, and the cylindrical height moves up to the line after the delivered height.
    EXPECT_EQ(Count(doc, "Resin height regenerated"), 0);
    EXPECT_EQ(Count(doc, "Resin height exhausted"), 0);
    EXPECT_EQ(Find(doc, "Vessel cylindrical height").Line, Find(doc, "Resin height as delivered").Line + 1);
    EXPECT_EQ(At("Vessel cylindrical height", 75), "2,600");
    EXPECT_EQ(At("Linear velocity", 75), "16.6");
    EXPECT_EQ(At("Pressure drop at 15°C", 75), "12.3");
    EXPECT_EQ(At("Filtered material load", 75), "0.5");
    // The steps and totals from the polishing flow sheet; the footnote and the waste water from
    // the line's windows.
    EXPECT_EQ(At("Backwash", 61), "F13");
    EXPECT_EQ(At("Brine and caustic injection (*)", 96), "W14");
    EXPECT_EQ(At("Rinse", 86), "D16");
    EXPECT_EQ(At("Total", 86), "95");
    EXPECT_EQ(At("Total", 96), "12.8");
    EXPECT_EQ(Row("(*)"), "(*) 10% NaCl");
    EXPECT_EQ(At("Volume", 70, 1), "3.2");
    // The labels of the two rows left out are passed as well, so the section ends at the same
    // place in the file as in the other case.
    EXPECT_EQ(NextLine(), "!!PRINTCOND");
  }
  // An area that reads as 0: the height is left out and the next row starts a new line.
  mb.SetCell(43, "");
  // The layouts of the loop's last pass still hold, so this print reads the polishing windows
  // again. The empty area must not be divided by: caption and unit stay, without a number.
  PrintScavenger();
  EXPECT_EQ(Row("Resin height as delivered"), "Resin height as deliveredmm");
  EXPECT_EQ(Find(doc, "Vessel cylindrical height").Line, Find(doc, "Resin height as delivered").Line + 1);
}

TEST_F(ScavengerPagesTest, UsUnitsSwitchEveryUnitTextAndTheOrganicCaptions) {
  SetUs();
  // The units change the texts beside the values and the choice of caption. The temperature in the
  // pressure drop's caption is converted, 15 °C being 59 °F.
  PrintScavenger();
  EXPECT_EQ(At("Resin volume per vessel", 50), "ft3");
  EXPECT_EQ(At("Net flow rate", 50), "gpm");
  EXPECT_EQ(At("Net throughput per run", 50), "gals");
  EXPECT_EQ(Count(doc, "Organic load as KMnO4"), 0);
  EXPECT_EQ(At("Organic load as TOC", 50), "g/l");
  EXPECT_EQ(At("Regenerant dosage", 50), "lbs/ft3");
  EXPECT_EQ(At("Regenerant per regen. (100 %)", 50), "lbs");
  EXPECT_EQ(At("Vessel diameter (internal)", 50), "feet");
  EXPECT_EQ(At("Vessel area (internal)", 50), "ft²");
  EXPECT_EQ(At("Linear velocity", 50), "gpm/ft²");
  EXPECT_EQ(At("Pressure drop at 59°F", 50), "psi");
  EXPECT_EQ(At("Filtered material load", 50), "lbs/ft²");
  const Spot heading = Find(doc, "REGENERATION");
  EXPECT_EQ(ui::TextAt(*heading.Page, heading.Line + 1, 61), "gpm");
  EXPECT_EQ(ui::TextAt(*heading.Page, heading.Line + 1, 72), "gpm/ft²");
  EXPECT_EQ(ui::TextAt(*heading.Page, heading.Line + 1, 96), "gals");
  EXPECT_EQ(At("Na2SO4", 50), "ppm");
  // The second match is the waste water row. Its cell text prints as it stands, 850 as in metric
  // units.
  EXPECT_EQ(At("Organic load as TOC", 70, 1), "850");
  EXPECT_EQ(NextLine(), "!!PRINTCOND");
}

TEST_F(ScavengerPagesTest, TheRegenerationBlockEndsAtItsFirstFailure) {
  // The file ends after label 45: the rinse caption cannot be read.
  Print(&printing::PolishingPages::PrintScavengerStage, "", LanguageUpTo("!!SCAVENGER", 45));
  EXPECT_EQ(Count(doc, "Displacement"), 1) << "the rows before the failure print";
  EXPECT_EQ(Count(doc, "Rinse"), 0);
  EXPECT_EQ(Count(doc, "Total"), 0);
  EXPECT_EQ(Count(doc, "Page"), 0) << "nothing after the failure";
  // Without its marker the section prints nothing.
  Print(&printing::PolishingPages::PrintScavengerStage, "", LanguageUpTo("!!MIXBED", 3));
  // !!MIXBED comes before !!SCAVENGER in the file, so a text cut there never reaches the marker.
  // The document may have no page at all, which has to be tested before its first page is looked
  // at.
  EXPECT_TRUE(doc.Pages.empty() || doc.Pages[0].Items.empty());
  // A buffer that holds the marker reads no line before the title.
  Print(&printing::PolishingPages::PrintScavengerStage, "!!SCAVENGER");
  // The seek finds its marker in the buffer and leaves the newly opened file at its start. The
  // title is then the file's first line, the head's "DESIGN BASIS", instead of the scavenger's
  // own.
  EXPECT_EQ(Count(doc, "DESIGN BASIS"), 1);
}

}  // namespace
}  // namespace plz::test
