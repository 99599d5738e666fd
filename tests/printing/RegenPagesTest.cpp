/*
 * Fills the regeneration result windows with known strings, prints the detailed report and checks
 * which text lands on which line and column of the regeneration page. The fixture hooks the two
 * page sections and the waste calculation to itself; a test then changes settings, stores or cells
 * and calls RegenPage(), which prints again and returns the page. At() and Text() read that page
 * by the label that starts a line, so changes must be made before the print. One test instead
 * calls the two sections directly and counts the language-file lines they read, because later
 * sections depend on that position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "core/CalcError.h"
#include "printing/RegenPages.h"
#include "results/Frm_ReSultReg.h"
#include "results/Frm_ResultNeuTral.h"
#include "results/Frm_WasTeConc.h"

namespace plz::test {
namespace {

namespace R = core::StoRegVa;

// A flow-sheet row: name, remark, flow, velocity, minutes, water, volume.
using Row = std::array<const char*, 7>;

// A [WAC]-[SAC]-[WBA]-[SBA] line in two vessels per side, co-current, hydrochloric acid, rinse to
// waste, with its regeneration windows filled as the result chain leaves them.
struct RegenPagesTest : ReportFixture {
  // The windows are added as members so that they exist when the constructor body fills them. They
  // draw on the base fixture's ui, state and book, which are constructed before these members.
  results::Frm_ReSultSize& mechanical = ui.AddForm<results::Frm_ReSultSize>(Context());
  results::Frm_ResultNeuTral& summary = ui.AddForm<results::Frm_ResultNeuTral>(Context());
  results::Frm_WasTeConc& waste = ui.AddForm<results::Frm_WasTeConc>(state, book.Waste);
  results::Frm_ReSultReg& sheet = ui.AddForm<results::Frm_ReSultReg>(Context());
  // Counts the calls to the waste callback made in Pages(). Tests set it back to zero before a
  // print to count that print alone.
  int wasteComputed = 0;
  // Optional hook run inside the waste callback after the count goes up. Left empty, the callback
  // succeeds; a test can assign a function that throws.
  std::function<void()> wasteFailure;
  bool savedResults = false;
  // Owns the pages that RegenPage() returns references into, so it has to be a member and not a
  // local of that method.
  ui::PrintedDocument doc;
  // The one-based position of the page found by the last RegenPage() call, used to build the
  // expected footer text.
  int pageNumber = 0;

  RegenPagesTest() {
    core::PlantConfig& c = state.PlantConfig;
    c.AcidType = 0;
    c.CationRegenSys = 5;
    c.AnionRegenSys = 5;
    state.RegenInput.RinseMode = 0;
    state.RegenInput.H2so4Conc = 2;
    // The lambda reads the member at print time, so a test can switch savedResults after
    // construction and the next print sees it.
    printing->Sections().SavedResultsShown = [this] { return savedResults; };
    // Both section hooks build a new RegenPages object for the call, so nothing held in that
    // object passes from the flow sheet to the timing half. The two halves are linked through the
    // shared print environment, for instance by how far the language file has been read.
    printing->Sections().PrintRegenResults = [this] { Pages().PrintRegenResults(); };
    printing->Sections().PrintRegenTiming = [this] { Pages().PrintRegenTiming(); };
    // The key is the row number in the flow sheet, and gaps stay empty. The sulfuric acid steps,
    // the settling rows and the second caustic injection are filled although the default plant
    // prints none of them, so the tests show that settings, and not filled cells, decide which
    // lines appear. Names start with a blank and some numbers are padded, as in " 15.0", to
    // exercise trimming.
    const std::vector<std::pair<int, Row>> rows = {
        {0, {" WAC backwash", "", "12.5", "10.0", "10", "Raw", "2.1"}},
        {1, {" SAC backwash", "", " 15.0", "12.0", " 12", "Raw", " 3.0"}},
        {3, {" HCl injection", "5", "8.00", "4.0", "30", "Demin", "4.0"}},
        {4, {" H2SO4 injection", "3", "9.00", "4.5", "20", "Demin", "3.0"}},
        {5, {" H2SO4 injection", "6", "9.50", "4.8", "20", "Demin", "3.2"}},
        {6, {" Acid through the WAC", "3", "8.00", "3.2", "30", "Raw", "1.0"}},
        {7, {" Acid displacement", "2", "10.0", "4.0", "20", "Demin", "3.3"}},
        {8, {" Resin settling", "", "", "", "5", "", ""}},
        {9, {" Cation rinse", "4", "20.0", "8.0", "15", "Raw", "5.0"}},
        {10, {" WBA backwash", "", "11.0", "9.0", "10", "Decat", "1.8"}},
        {11, {" SBA backwash", "", "13.0", "10.0", "10", "Decat", "2.2"}},
        {13, {" NaOH injection 35 °C", "4", "6.00", "3.0", "40", "Demin", "4.0"}},
        {14, {" NaOH through the WBA", " 2.5 ", "6.00", "2.0", "40", "", ""}},
        {15, {" NaOH displacement", "2", "9.00", "3.0", "20", "Demin", "3.0"}},
        {16, {" Resin settling", "", "", "", "6", "", ""}},
        {17, {" Anion rinse", "5", "18.0", "6.0", "20", "Decat", "6.0"}},
        {18, {" Acid step 1", "0.8", "8.10", "3.1", "25", "Demin", "1.1"}},
        {19, {" Acid step 2", "1.2", "8.20", "3.2", "26", "Demin", "1.2"}},
        {20, {" Acid step 3", "2.1", "8.30", "3.3", "27", "Demin", "1.3"}},
        {25, {" NaOH injection 35 °C", "4", "6.50", "3.1", "30", "Decat", "3.0"}},
    };
    for (const auto& [r, cells] : rows) SetRow(r, cells);
    // Works on a copy of the sheet and puts it back, which keeps the rows written just above. The
    // three dosages, in g/l of resin, set how the acid is shared between the injection steps.
    results::RegenFlowSheetView steps = sheet.Sheet();
    steps.StepDosage = {"50", "30", "20"};
    sheet.Put(steps);
    // This cell supplies the WAC area: 10.0 m3/h of displacement over 2.5 m2 gives the 4.0 m/h
    // expected later.
    mechanical.SetCell(10, "2.5");
    // The WBA area for a new design. It differs from the stored size used for existing plants, so
    // the printed velocity tells which source was taken.
    records.AnionTrainDesign.WbaVesselArea = 3;
    // The SAC gross flow, printed as the flow of the rinse recycling line.
    performance.SetCell(18, "125.0");
    // Position matters here: index 0 is the cation time in minutes, 2 the rinse recycling time, 3
    // the total in hours, 4 and 5 the cation and anion water, and 7 the total water.
    const std::vector<const char*> times = {"162", "140", "45", "5.25", "80.0", "20.0", "23.4", "123.4"};
    results::RegenSummarySheet cells;
    for (int i = 0; i < static_cast<int>(times.size()); ++i) cells.Times[i] = times[i];
    // Cells are display strings, so one carries a thousands comma and others are empty. The values
    // such as 254.5 and 2345.6 are chosen to show rounding and grouping when the page formats them
    // again.
    const std::vector<const char*> balance = {"1,234.5", "1500.4", "265.9", "2345.6", "2600.2", "254.5", "12.5",
                                              "0",       "",       "312",   "400",    "",       "600"};
    for (int i = 0; i < static_cast<int>(balance.size()); ++i) cells.Balance[i] = balance[i];
    summary.Put(cells);
    // Index 0 is the volume of the fraction, which goes into the table's title, and the other nine
    // values fill its line. The low volume 9.96 appears there as 10.0.
    const std::vector<const char*> low = {"9.96", "812.6", "150", "2400", "20", "9870", "12", "600", "12.6", "0"};
    const std::vector<const char*> high = {"10", "80", "15", "240", "2", "987", "1.2", "60", "1.4", "0.2"};
    results::WasteSheet fractions;
    for (int i = 0; i < 10; ++i) {
      fractions.Low[i] = low[i];
      fractions.High[i] = high[i];
    }
    waste.Put(fractions);
  }

  // Returns a new object per call. Its callback stands in for the waste calculation: it counts the
  // call first and then runs wasteFailure, so a call that throws is still counted.
  printing::RegenPages Pages() {
    return printing::RegenPages(printing->Report().Env(), {[this] {
                                  ++wasteComputed;
                                  if (wasteFailure) wasteFailure();
                                }});
  }

  // Spreads the seven texts of a Row over the sheet's columns by position, so the order of the
  // columns array must match the order in which Row lists its texts.
  void SetRow(int r, const Row& cells) {
    namespace col = results::regen_col;
    const int columns[] = {col::StepName, col::Remark,    col::FlowRate, col::Velocity,
                           col::Duration, col::WaterKind, col::Volume};
    for (int k = 0; k < 7; ++k) SetCell(r, columns[k], cells[k]);
  }

  // Reads the whole sheet, changes one cell and puts the sheet back, so the cells set earlier keep
  // their values.
  void SetCell(int r, int column, const std::string& text) {
    results::RegenFlowSheetView cells = sheet.Sheet();
    cells(r, column) = text;
    sheet.Put(cells);
  }

  // The page of the detailed report that holds the regeneration page.
  const ui::PrintedPage& RegenPage() {
    // Replacing doc ends the life of the previously returned page. A reference from an earlier
    // RegenPage() call must not be used after this line.
    doc = PrintDetailed();
    pageNumber = 0;
    for (const ui::PrintedPage& page : doc.Pages) {
      ++pageNumber;
      if (PageHas(page, "REGENERATION FLOW SHEET")) {
        // Setting the PLZ_DUMP environment variable writes the page to the error stream, which
        // helps to find the line and column numbers a test needs.
        if (std::getenv("PLZ_DUMP")) std::cerr << Dump(page);
        return page;
      }
    }
    ADD_FAILURE() << "no regeneration page";
    // The result is a reference, so the failure path needs an object that outlives the call. The
    // empty page lets the remaining checks fail normally instead of crashing.
    static const ui::PrintedPage none;
    return none;
  }
  // The text at a column of the line whose first item is `label` (`after` lines below it).
  std::string At(const ui::PrintedPage& page, const std::string& label, int column, int after = 0) {
    const int line = LineOf(page, label);
    EXPECT_NE(line, 0) << label << " is not printed";
    return line == 0 ? "" : ui::TextAt(page, line + after, column);
  }
  // Returns the whole line where At() returns one item. The items are joined without separators,
  // which is why expected texts such as "m3/hm/hminusedm3" run together.
  std::string Text(const ui::PrintedPage& page, const std::string& label, int after = 0) {
    const int line = LineOf(page, label);
    EXPECT_NE(line, 0) << label << " is not printed";
    return line == 0 ? "" : LineText(page, line + after);
  }
};

// Checks the default plant from title to consumption line. The sheet's strings should come out
// trimmed in fixed columns, while the commercial-acid and caustic flows and the WAC and WBA
// displacement velocities are worked out during printing.
TEST_F(RegenPagesTest, TheFlowSheetLinesPrintTheCellsInTheirColumns) {
  const ui::PrintedPage& page = RegenPage();
  EXPECT_EQ(LineOf(page, "REGENERATION FLOW SHEET"), 4) << "three empty lines above the title in metric units";
  for (const ui::PrintedItem& item : page.Items) {
    if (item.Text == "REGENERATION FLOW SHEET") {
      EXPECT_EQ(item.TextFont.Size, 18);
      EXPECT_TRUE(item.TextFont.Bold);
      EXPECT_EQ(item.Color, 0xFF0000u);
    }
  }
  EXPECT_NE(LineText(page, 5).find("- NPD"), std::string::npos);
  EXPECT_EQ(At(page, "Regeneration step", 55), "Flow");
  EXPECT_EQ(At(page, "Regeneration step", 108), "Volume");
  EXPECT_EQ(LineText(page, LineOf(page, "m3/h")), "m3/hm/hminusedm3");

  // `after` is the number of lines below the label; 1 reaches the commercial chemical's line,
  // which has no name of its own to search for.
  struct Case {
    std::string name;
    int column;
    std::string text;
    int after = 0;
  };
  // A commercial flow is the volume over the injection time, turned into m3/h: 400 l in 30 min is
  // 400 / 30 * 60 / 1000 = 0.80, and 600 l in 40 min is 0.90.
  const std::vector<Case> cases = {
      {"WAC backwash", 55, "12.5"},
      {"WAC backwash", 95, "Raw"},
      {"WAC backwash", 108, "2.1"},
      {"SAC backwash", 55, "15.0"},  // trimmed
      {"SAC backwash", 84, "12"},
      {"SAC backwash", 108, "3.0"},
      {"HCl injection", 41, "5"},
      {"HCl injection", 46, "% "},
      {"HCl injection", 95, "Demin"},
      {"HCl injection", 41, " 5 ", 1},   // the commercial acid, 5 %
      {"HCl injection", 55, "0.80", 1},  // 400 l in 30 min
      {"Acid through the WAC", 41, "3 %"},
      {"Acid through the WAC", 95, "Raw"},
      {"Acid displacement", 46, "Bv"},
      {"Acid displacement", 95, "Demin"},
      {"Displacement through the WAC", 55, "10.0"},
      {"Displacement through the WAC", 67, "4.0"},  // 10 m3/h over 2.5 m2
      {"Cation rinse", 46, "Bv"},
      {"Cation rinse", 95, "Raw"},
      {"WBA backwash", 46, "      "},
      {"WBA backwash", 95, "Decat"},
      {"SBA backwash", 95, "Decat"},
      {"NaOH injection", 41, "4"},
      {"NaOH injection", 95, "Demin"},
      {"NaOH injection", 41, " 4 ", 1},
      {"NaOH injection", 55, "0.90", 1},  // 600 l in 40 min
      {"NaOH through the WBA ", 41, "2.5"},
      {"NaOH through the WBA ", 84, "40"},
      {"NaOH displacement", 46, "Bv"},
      {"Displacement through the WBA", 55, "9.00"},
      {"Displacement through the WBA", 67, "3.0"},  // the WBA area of the new design
      {"Anion rinse", 95, "Decat"},
      {"CHEMICAL CONSUMPTION PER REGENERATION", 55, "400 litres HCl 5%"},
      {"CHEMICAL CONSUMPTION PER REGENERATION", 84, "600 litres NaOH 4%"},
  };
  for (const Case& c : cases) EXPECT_EQ(At(page, c.name, c.column, c.after), c.text) << c.name << " at " << c.column;

  EXPECT_EQ(LineText(page, LineOf(page, "NaOH through the WBA ") + 1), "") << "the row's water and volume are empty";
  EXPECT_EQ(LineOf(page, "Cation rinse"), LineOf(page, "Displacement through the WAC") + 1)
      << "the open displacement line is ended by the next row's tab";
  EXPECT_EQ(LineOf(page, "WBA backwash"), LineOf(page, "Cation rinse") + 2) << "an empty line between the sides";
  // The settling and sulfuric acid rows do hold text in the sheet, so their absence shows that the
  // regeneration system and the acid type suppress them.
  for (const char* absent : {"Resin settling", "H2SO4 injection (1)", "(*) Risk of silica precipitation on the WBA:"}) {
    EXPECT_FALSE(PageHas(page, absent)) << absent;
  }
  EXPECT_FALSE(PageHas(page, "(+) Air or water hold-down: top layer backwash only."));
  EXPECT_EQ(LineOf(page, "Total regeneration time"), LineOf(page, "CHEMICAL CONSUMPTION PER REGENERATION") + 3)
      << "the times follow the closing rule";
}

// The bed rows take their names from the flow sheet's step names, compared exactly; a step the
// language file has no line for (a WAC or WBA compaction, another spelling) prints as the window
// names it. Only a backwash on an air-block or water-block system carries the (+) mark.
TEST_F(RegenPagesTest, TheBedRowsAreNamedByTheirSteps) {
  // The first four names are written to the sheet and the last four are what the page should print
  // in the same order. `system` is applied to the cation and anion sides alike.
  struct Case {
    const char* wac;
    const char* cation;
    const char* wba;
    const char* anion;
    int system;
    std::string wacName, cationName, wbaName, anionName;
  };
  // The (+) needs both a recognised backwash name and the right system: under system 4 " SAC
  // backwash" gets it, while under system 3 " SAC Backwash", with a capital, is printed unmarked.
  // The WAC and WBA rows stay unmarked in these cases.
  const std::vector<Case> cases = {
      {" WAC compaction", " SAC compaction", " WBA compaction", " SBA compaction", 3, "WAC compaction",
       "SAC compaction", "WBA compaction", "SBA compaction"},
      {" WAC backwash", " SAC backwash", " WBA backwash", " SBA backwash", 4, "WAC backwash", "SAC backwash (+)",
       "WBA backwash", "SBA backwash (+)"},
      {" WAC backwash", " LBC compaction", " WBA backwash", " LBA compaction", 3, "WAC backwash",
       "Layered-bed compaction", "WBA backwash", "Layered-bed compaction"},
      {" WAC backwash", " LBC backwash", " WBA backwash", " LBA backwash", 5, "WAC backwash", "Layered-bed backwash",
       "WBA backwash", "Layered-bed backwash"},
      {" WAC Backwash", " SAC Backwash", " WBA Backwash", " SBA Backwash", 3, "WAC Backwash", "SAC Backwash",
       "WBA Backwash", "SBA Backwash"},
      {"", " SAC compaction", "", " SBA compaction", 3, "", "SAC compaction", "", "SBA compaction"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cation);
    SetCell(0, results::regen_col::StepName, c.wac);
    SetCell(1, results::regen_col::StepName, c.cation);
    SetCell(10, results::regen_col::StepName, c.wba);
    SetCell(11, results::regen_col::StepName, c.anion);
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(c.system);
    state.PlantConfig.AnionRegenSys = static_cast<std::int16_t>(c.system);
    const ui::PrintedPage& page = RegenPage();
    // The WBA row is found from the cation rinse because its own name changes and may be empty;
    // the blank line between the sides accounts for the 2.
    const int wbaLine = LineOf(page, "Cation rinse") + 2;
    // The cation bed rows are read by fixed line number, since an empty name leaves no label to
    // look up.
    EXPECT_EQ(ui::TextAt(page, 11, 6), c.wacName);
    EXPECT_EQ(ui::TextAt(page, 11, 55), "12.5") << "the row prints its values";
    EXPECT_EQ(ui::TextAt(page, 12, 6), c.cationName);
    EXPECT_EQ(ui::TextAt(page, wbaLine, 6), c.wbaName);
    EXPECT_EQ(ui::TextAt(page, wbaLine, 55), "11.0");
    EXPECT_EQ(ui::TextAt(page, wbaLine + 1, 6), c.anionName);
    // The note follows the system alone. With system 3 it is printed even when the rows are
    // compactions and none of them carries the mark.
    EXPECT_EQ(PageHas(page, "(+) Air or water hold-down: top layer backwash only."), c.system != 5);
  }
}

// The project line names the kind of design; an existing plant takes the WBA area of the sized
// vessels for the displacement velocity.
TEST_F(RegenPagesTest, TheKindOfDesignNamesTheProjectAndChoosesTheWbaArea) {
  // With the stored area the displacement velocity is 9.00 / 4.5 = 2.0, against 9.00 / 3 = 3.0
  // with the area of the new design.
  stores.WriteSizeValue(core::StoSizVa::WbaArea, 4.5);
  struct Case {
    int designType;
    std::string mark, velocity;
  };
  for (const Case& c :
       {Case{1, "- NPD", "3.0"}, Case{2, "- EPE", "2.0"}, Case{3, "- EPR", "2.0"}, Case{4, "- NPDc", "2.0"}}) {
    SCOPED_TRACE(c.designType);
    state.RunState.DesignType = static_cast<std::int16_t>(c.designType);
    const ui::PrintedPage& page = RegenPage();
    const std::string projectLine = LineText(page, 5);
    // Compares the end of the line, since a plain search for "- NPD" would also accept "- NPDc".
    // The minimum keeps the start position from wrapping round when the line is shorter than the
    // mark.
    EXPECT_EQ(projectLine.substr(projectLine.size() - std::min(projectLine.size(), c.mark.size())), c.mark)
        << projectLine;
    EXPECT_EQ(At(page, "Displacement through the WBA", 67), c.velocity);
  }
}

// Varies the acid, the cation layout and the number of concentration steps. A step is printed when
// its stored concentration is above zero, and once there are several steps the labels gain their
// (1), (2) and (3).
TEST_F(RegenPagesTest, TheAcidLinesFollowTheRegenerantAndTheSteps) {
  struct Case {
    int acidType;
    int cationLayout;
    double step2, step3;
    std::string velocity5;
    std::vector<std::string> printed, absent;
    std::string q1, q2, consumption;
  };
  const std::vector<Case> cases = {
      {1,
       3,
       0,
       0,
       "4.8",
       {"H2SO4 injection (1)", "Acid through the WAC"},
       {"HCl injection", "H2SO4 injection (2)", "Acid step 1"},
       "0.80",
       "",
       "400 litres H2SO4 2%"},
      // Dosage 50 g/l on 4 m3 of SAC against the 400 of the basis: half the acid in step 1.
      {2,
       3,
       4,
       0,
       "4.8",
       {"H2SO4 injection (1)", "H2SO4 injection (2)", "Acid through the WAC (1)", "Acid through the WAC (2)"},
       {"H2SO4 injection (3)", "Acid through the WAC (3)", "Acid through the WAC"},
       "0.40",
       "0.36",
       "400 litres H2SO4 2%"},
      {2, 3, 4, 6, "", {"H2SO4 injection (3)", "Acid through the WAC (3)"}, {}, "0.40", "0.36", "400 litres H2SO4 2%"},
      {0,
       2,
       0,
       0,
       "4.8",
       {"HCl injection"},
       {"Acid through the WAC", "Displacement through the WAC"},
       "0.80",
       "",
       "400 litres HCl 5%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acidType * 10 + c.cationLayout);
    state.PlantConfig.AcidType = static_cast<std::int16_t>(c.acidType);
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.cationLayout);
    stores.WriteRegenValue(R::AcidStep2Concentration, c.step2);
    stores.WriteRegenValue(R::AcidStep3Concentration, c.step3);
    // The resin volume and the basis volume fix each step's share of the acid. Step 2 has a dosage
    // of 30, so 30 * 4 = 120 of the 400 litres go in during its 20 minutes, which gives 0.36 m3/h.
    stores.WriteRegenValue(R::SacResinVolume, 4);
    stores.WriteRegenValue(R::AcidBasisVolume, 400);
    // Row 5 is the third injection step. Emptying its velocity must drop the per-cent sign and the
    // commercial-acid line but keep the step's name.
    SetCell(5, results::regen_col::Velocity, c.velocity5);
    const ui::PrintedPage& page = RegenPage();
    for (const std::string& name : c.printed) EXPECT_TRUE(PageHas(page, name)) << name;
    for (const std::string& name : c.absent) EXPECT_FALSE(PageHas(page, name)) << name;
    const std::string first = c.acidType == 0 ? "HCl injection" : "H2SO4 injection (1)";
    EXPECT_EQ(At(page, first, 55, 1), c.q1);
    if (!c.q2.empty()) {
      EXPECT_EQ(At(page, "H2SO4 injection (2)", 55, 1), c.q2);
    }
    if (c.step3 > 0) {
      EXPECT_EQ(At(page, "H2SO4 injection (3)", 46), "") << "no per-cent sign without a velocity";
      EXPECT_EQ(LineOf(page, "Acid through the WAC (1)"), LineOf(page, "H2SO4 injection (3)") + 1)
          << "and no commercial-acid line";
      EXPECT_EQ(At(page, "Acid through the WAC (3)", 95), "Raw") << "the label's water word, whatever the cell";
    }
    // The consumption line shows the full 400 litres however many steps share them.
    EXPECT_EQ(At(page, "CHEMICAL CONSUMPTION PER REGENERATION", 55), c.consumption);
    EXPECT_TRUE(PageHas(page, "Total regeneration time")) << "the labels below stay in place";
  }
}

// Combines the anion layout with the silica setting, the regeneration system and the rinse mode.
// Silica setting 1 prints the precipitation note, and setting 2 splits the caustic injection into
// two lines.
TEST_F(RegenPagesTest, TheAnionLinesFollowTheLayoutTheSilicaCheckAndTheRinse) {
  struct Case {
    int anionLayout, silica, anionSystem, rinse;
    std::vector<std::string> printed, absent;
  };
  const std::vector<Case> cases = {
      {2, 0, 5, 0, {"NaOH injection", "Anion rinse"}, {"NaOH through the WBA ", "Displacement through the WBA"}},
      {6, 0, 1, 0, {"NaOH through the WBA ", "Resin settling"}, {"Displacement through the WBA"}},
      {3,
       1,
       4,
       0,
       {"NaOH through the WBA (*)", "SBA backwash (+)",
        "(*) Risk of silica precipitation on the WBA:", "(+) Air or water hold-down: top layer backwash only."},
       {"NaOH injection (1)"}},
      {2,
       1,
       5,
       1,
       {"(*) Risk of silica precipitation on the WBA:", "Rinse recycling"},
       {"NaOH through the WBA (*)", "Anion rinse", "Cation rinse"}},
      {3, 2, 5, 0, {"NaOH injection (1)", "NaOH injection (2)"}, {"(*) Risk of silica precipitation on the WBA:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anionLayout * 100 + c.silica * 10 + c.anionSystem);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.anionLayout);
    state.PlantConfig.AnionRegenSys = static_cast<std::int16_t>(c.anionSystem);
    state.RegenInput.RinseMode = static_cast<std::int16_t>(c.rinse);
    records.RegenDesign.SilicaRisk = static_cast<std::int16_t>(c.silica);
    // Stored with a decimal so that the note must round and group it: 1234.6 is printed as 1,235.
    stores.WriteRegenValue(R::ThoroughfareNaoh, 1234.6);
    const ui::PrintedPage& page = RegenPage();
    for (const std::string& name : c.printed) EXPECT_TRUE(PageHas(page, name)) << name;
    for (const std::string& name : c.absent) EXPECT_FALSE(PageHas(page, name)) << name;
    if (c.silica == 1) {
      EXPECT_EQ(Text(page, "(*) Risk of silica precipitation on the WBA:", 1),
                "the first caustic from the SBA goes to waste, 1,235 kg NaOH 100% per regeneration, not through the "
                "WBA.");
    }
    if (c.silica == 2) {
      // Each step takes half of the 600 l: 300 l in 40 and in 30 minutes.
      EXPECT_EQ(At(page, "NaOH injection (1)", 55, 1), "0.45");
      EXPECT_EQ(At(page, "NaOH injection (2)", 55, 1), "0.60");
      EXPECT_EQ(At(page, "NaOH injection (2)", 95), "Demin") << "the water word of row 13";
    }
    if (c.rinse == 1) {
      // The recycling line replaces both rinse rows. Its values come from other windows: the flow
      // from the performance cell and the 45 minutes from the summary times.
      EXPECT_EQ(At(page, "Rinse recycling", 55), "125.0") << "the SAC gross flow";
      EXPECT_EQ(At(page, "Rinse recycling", 84), "45");
    }
    EXPECT_EQ(At(page, "CHEMICAL CONSUMPTION PER REGENERATION", 84), "600 litres NaOH 4%");
  }
}

// Unit words change while the volumes taken from the cells keep their figures: 400 litres becomes
// 400 gals. The commercial flow does change, because gallons per minute need no factor: 400 / 30 =
// 13.33.
TEST_F(RegenPagesTest, UsUnitsChangeTheUnitTextsOfBothHalves) {
  SetUs();
  stores.WriteWarnFlag(core::StoWarn::PrintWasteComposition, 1);
  const ui::PrintedPage& page = RegenPage();
  EXPECT_EQ(LineOf(page, "REGENERATION FLOW SHEET"), 2) << "one empty line above the title";
  EXPECT_EQ(LineText(page, LineOf(page, "gpm")), "gpmgpm/ft²minusedgals");
  for (const char* row : {"Acid displacement", "Cation rinse", "NaOH displacement", "Anion rinse"}) {
    EXPECT_EQ(At(page, row, 46), "gals/ft3") << row;
  }
  // The commercial flows in gpm: 400 gals in 30 minutes.
  EXPECT_EQ(At(page, "HCl injection", 55, 1), "13.33");
  EXPECT_EQ(At(page, "CHEMICAL CONSUMPTION PER REGENERATION", 55), "400 gals HCl 5%");
  EXPECT_EQ(At(page, "Total regeneration time", 105), "gals");
  EXPECT_EQ(Text(page, "H/OH BALANCE PER REGENERATION"), "H/OH BALANCE PER REGENERATION     (kgr. as CaCO3)");
  EXPECT_EQ(At(page, "Cation salinity removed per cycle", 55), "kgr.");
  EXPECT_EQ(Text(page, "To neutralise the waste :"),
            "To neutralise the waste :  12.5    Lbs NaOH 100%    312  gals  4%");
  EXPECT_NE(Text(page, "ESTIMATED WASTE-WATER COMPOSITION").find("10.0 gals (1)     10 gals (2)"), std::string::npos);
  EXPECT_EQ(At(page, "ESTIMATED WASTE-WATER COMPOSITION", 68, 2), "ppm");
  EXPECT_EQ(At(page, "ESTIMATED WASTE-WATER COMPOSITION", 100, 2), "gr.as CaCO3/gal");
}

// Covers the lower half of the page. Some cells are copied as displayed, such as 1,234.5, and
// others are rounded to whole numbers with grouping, so 2345.6 becomes 2,346 and 254.5 becomes
// 255.
TEST_F(RegenPagesTest, TheTimesAndTheBalancePrintTheSummaryCells) {
  const ui::PrintedPage& page = RegenPage();
  struct Case {
    std::string label;
    int column;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"Total regeneration time", 45, "5.25"},
      {"Total regeneration time", 50, "hours"},
      {"Total regeneration time", 69, "Total water used"},
      {"Total regeneration time", 95, "123.4"},
      {"Total regeneration time", 105, "m3"},
      {"Cation regeneration", 45, "162"},
      {"Cation regeneration", 50, "min"},
      {"Cation regeneration", 95, "80.0"},
      {"Anion regeneration", 95, "20.0"},
      {"Rinse recycling", 45, "45"},
      {"Rinse recycling", 69, "Filtered raw water"},
      {"Cation salinity removed per cycle", 47, "1,234.5"},  // as displayed
      {"Cation salinity removed per cycle", 55, "eq"},
      {"Cation salinity removed per cycle", 105, "2,346"},  // grouped, no decimals
      {"Acid used per regeneration", 47, "1,500"},
      {"Acid used per regeneration", 105, "2,600"},
      {"Excess as H+ ions", 47, "265.9"},
      {"Excess as H+ ions", 105, "255"},
      {"Excess as H+ ions", 113, "eq"},
  };
  for (const Case& c : cases) EXPECT_EQ(At(page, c.label, c.column), c.text) << c.label << " at " << c.column;
  // One line above the excess stands the rule that closes the two figures it is taken from: 1500.4
  // - 1234.5 = 265.9.
  EXPECT_EQ(At(page, "Excess as H+ ions", 47, -1), "_______");
  EXPECT_EQ(Text(page, "To neutralise the waste :"),
            "To neutralise the waste :  12.5    Kg NaOH 100%    312  litres  4%");
  EXPECT_FALSE(PageHas(page, "ESTIMATED WASTE-WATER COMPOSITION")) << "the print option is off";
  EXPECT_EQ(LineText(page, LineOf(page, "Plenzo")), "Plenzo 1.0.0   Page " + std::to_string(pageNumber) + " ");
  // With the print option off the composition must not be worked out at all, not merely left
  // unprinted.
  EXPECT_EQ(wasteComputed, 0);
}

// An empty or "none" acid cell means that caustic is needed, so the line takes the 12.5 kg and 312
// litres of the caustic cells. A number there selects the acid line, named after the regenerant in
// use.
TEST_F(RegenPagesTest, TheNeutralisationLineNamesTheChemicalNeeded) {
  struct Case {
    std::string acid;
    int acidType, process;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"", 0, 1, "To neutralise the waste :  12.5    Kg NaOH 100%    312  litres  4%"},
      {"none", 0, 1, "To neutralise the waste :  12.5    Kg NaOH 100%    312  litres  4%"},
      {"25.5", 0, 1, "To neutralise the waste :  25.5    Kg HCl 100%    52  litres  5%"},
      {"25.5", 2, 12, "To neutralise the waste :  25.5    Kg H2SO4 100%    52  litres  1.5%"},
      {"25.5", 2, 13, ""},
  };
  stores.WriteWarnFlag(core::StoWarn::PrintWasteComposition, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acid + " " + std::to_string(c.process));
    results::RegenSummarySheet cells = summary.Sheet();
    // Changes two balance cells in a copy of the current sheet, so the caustic figures from the
    // constructor remain for the cases that need them.
    cells.Balance[results::summary_balance::AcidToNeutralise] = c.acid;
    cells.Balance[results::summary_balance::AcidToNeutraliseVolume] = "52";
    summary.Put(cells);
    // A strength other than the fixture's 2 shows that the sulfuric acid line reads this input;
    // the hydrochloric case still prints 5%.
    state.RegenInput.H2so4Conc = 1.5;
    state.PlantConfig.AcidType = static_cast<std::int16_t>(c.acidType);
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.process);
    const ui::PrintedPage& page = RegenPage();
    if (c.line.empty()) {
      EXPECT_FALSE(PageHas(page, "To neutralise the waste :"));
    } else {
      EXPECT_EQ(Text(page, "To neutralise the waste :"), c.line);
    }
    EXPECT_EQ(PageHas(page, "ESTIMATED WASTE-WATER COMPOSITION"), c.process == 1) << "never for electro-plating";
    EXPECT_TRUE(PageHas(page, "Plenzo")) << "the footer keeps its labels";
    EXPECT_TRUE(PageHas(page, "Page"));
  }
}

TEST_F(RegenPagesTest, TheWasteTablePrintsBothFractionsOrOnlyTheConcentratedOne) {
  stores.WriteWarnFlag(core::StoWarn::PrintWasteComposition, 1);
  // The window is shown first so that the later visibility check proves something: printing has to
  // leave it hidden.
  waste.Show();
  // Rinse mode 1 drops the second fraction from the title, the table and the notes, so the first
  // note moves up to the line where fraction (2) stood.
  for (int rinse : {0, 1}) {
    SCOPED_TRACE(rinse);
    state.RegenInput.RinseMode = static_cast<std::int16_t>(rinse);
    wasteComputed = 0;
    const ui::PrintedPage& page = RegenPage();
    EXPECT_EQ(wasteComputed, 1) << "results not complete: the composition is worked out again";
    EXPECT_FALSE(waste.Visible()) << "and its window stays hidden";
    const std::string title = Text(page, "ESTIMATED WASTE-WATER COMPOSITION");
    EXPECT_EQ(title, rinse == 0 ? "ESTIMATED WASTE-WATER COMPOSITION          10.0 m3 (1)     10 m3 (2)"
                                : "ESTIMATED WASTE-WATER COMPOSITION          10.0 m3 (1)");
    EXPECT_EQ(At(page, "ESTIMATED WASTE-WATER COMPOSITION", 75, 1), "Free acid");
    EXPECT_EQ(At(page, "ESTIMATED WASTE-WATER COMPOSITION", 90, 1), "Free alkalinity");
    // The joined line reads (1), 813, 150, 2,400, 20, 9,870, 12, 600, mg/l, 13, 0, meq/l; 812.6
    // and 12.6 have been rounded up.
    EXPECT_EQ(Text(page, "ESTIMATED WASTE-WATER COMPOSITION", 2), "(1)8131502,400209,87012600mg/l130meq/l")
        << "rounded to whole numbers";
    EXPECT_EQ(Text(page, "ESTIMATED WASTE-WATER COMPOSITION", 3),
              rinse == 0 ? "(2)80152402987160mg/l10meq/l" : "(1) Low volume: injection and displacement.");
    const std::string notes = Text(page, "(1) Low volume: injection and displacement.");
    EXPECT_EQ(notes, rinse == 0 ? "(1) Low volume: injection and displacement.     (2) High volume: all but the "
                                  "backwash and compaction."
                                : "(1) Low volume: injection and displacement.");
    EXPECT_EQ(LineOf(page, "Plenzo"), LineOf(page, "(1) Low volume: injection and displacement.") + 3)
        << "the footer's rule starts a new line after an open note";
  }
  // Marks the results as loaded from storage, which must keep the page from calling the waste
  // callback.
  savedResults = true;
  wasteComputed = 0;
  RegenPage();
  EXPECT_EQ(wasteComputed, 0) << "loaded results print the captions as they stand";
}

// A waste composition that cannot be worked out leaves the table out, and the footer below it
// keeps its own labels.
TEST_F(RegenPagesTest, AFailingWasteTableLeavesTheFooterItsLabels) {
  stores.WriteWarnFlag(core::StoWarn::PrintWasteComposition, 1);
  // The exception leaves the callback in the middle of the page, so the section has to catch it
  // and still move past the table's labels.
  wasteFailure = [] { throw core::CalcError("Division by zero"); };
  const ui::PrintedPage& page = RegenPage();
  EXPECT_FALSE(PageHas(page, "ESTIMATED WASTE-WATER COMPOSITION"));
  EXPECT_FALSE(PageHas(page, "(1) Low volume: injection and displacement."));
  EXPECT_EQ(Text(page, "Plenzo"), "Plenzo 1.0.0   Page " + std::to_string(pageNumber) + " ");
  EXPECT_EQ(LineOf(page, "Plenzo"), LineOf(page, "To neutralise the waste :") + 3) << "the rule, a blank line";
}

// Every path through the page reads the same label lines, so the sections after it keep theirs.
TEST_F(RegenPagesTest, EveryPathReadsTheSameLabelLines) {
  // Labels are read in sequence, not looked up by name. A branch that prints nothing must still
  // read its labels, or each text after it shifts to the wrong place.
  printing::PrintLanguageFile& file = printing->LanguageFile();
  printing::PrintJob& job = printing->Job();
  // Numbers the combinations and also drives further settings: the two remainders take both
  // regeneration systems through 1 to 7, and other remainders switch the acid steps and the waste
  // table.
  int paths = 0;
  for (int acid = 0; acid <= 2; ++acid) {
    for (auto [cation, anion] : {std::pair{2, 2}, std::pair{3, 3}, std::pair{5, 6}}) {
      for (int rinse = 0; rinse <= 1; ++rinse) {
        for (int silica = 0; silica <= 2; ++silica) {
          for (bool metric : {true, false}) {
            SCOPED_TRACE(::testing::Message() << acid << cation << anion << rinse << silica << metric);
            core::PlantConfig& c = state.PlantConfig;
            c.AcidType = static_cast<std::int16_t>(acid);
            c.CationLayout = static_cast<std::int16_t>(cation);
            c.AnionLayout = static_cast<std::int16_t>(anion);
            c.CationRegenSys = static_cast<std::int16_t>(1 + paths % 7);
            c.AnionRegenSys = static_cast<std::int16_t>(1 + (paths / 7) % 7);
            state.RegenInput.RinseMode = static_cast<std::int16_t>(rinse);
            records.RegenRvp.SilicaRisk = static_cast<std::int16_t>(silica);
            state.UnitSystem.Metric = metric ? core::FlagTrue : core::FlagFalse;
            // The factors are derived from the Metric flag, so they have to be set again after it
            // changes.
            core::SetUnitFactors(state.UnitSystem);
            stores.WriteRegenValue(R::AcidStep2Concentration, paths % 2);
            stores.WriteRegenValue(R::AcidStep3Concentration, paths % 3 == 0 ? 2 : 0);
            stores.WriteWarnFlag(core::StoWarn::PrintWasteComposition, static_cast<std::int16_t>(paths % 2));
            ++paths;
            // Opening the file again puts each combination at the same starting point, whatever
            // the previous one read.
            printing->OpenPrintLanguageFile();
            file.Seek(job.LineBuffer, "!!DESIGN PARAM");
            // Skips the 59 labels between the marker and the first one of the regeneration page,
            // which the report's earlier sections would have read.
            for (int i = 0; i < 59; ++i) file.ReadLabel(job.LineBuffer);
            const int start = file.LinesRead();
            Pages().PrintRegenResults();
            EXPECT_EQ(file.LinesRead() - start, 74);
            Pages().PrintRegenTiming();
            EXPECT_EQ(file.LinesRead() - start, 74 + 29) << "the marker and its 28 lines";
            // The next line read must be the following section's marker, which shows that the
            // totals match the real file and not just each other.
            file.ReadLabel(job.LineBuffer);
            EXPECT_EQ(printing::LabelText(job.LineBuffer), "!!MIXBED");
          }
        }
      }
    }
  }
  // The sections were called without the report that normally finishes the print, so the open
  // document is discarded here.
  ui.ThePrinter().KillDoc();
}

TEST_F(RegenPagesTest, AFailingValueIsLeftOutAndThePageGoesOn) {
  // The flow divides by this duration, so it cannot be worked out. The commercial acid's strength
  // must still be printed and just the flow left out.
  SetCell(3, results::regen_col::Duration, "");  // no duration: no commercial-acid flow
  mechanical.SetCell(10, "");
  const ui::PrintedPage& page = RegenPage();
  EXPECT_EQ(At(page, "HCl injection", 41, 1), " 5 ");
  EXPECT_EQ(At(page, "HCl injection", 55, 1), "");
  EXPECT_EQ(LineOf(page, "Acid through the WAC"), LineOf(page, "HCl injection") + 2)
      << "the open line is ended by the next row's tab";
  EXPECT_EQ(At(page, "Displacement through the WAC", 55), "10.0");
  EXPECT_EQ(At(page, "Displacement through the WAC", 67), "") << "no WAC area";
  EXPECT_EQ(At(page, "CHEMICAL CONSUMPTION PER REGENERATION", 84), "600 litres NaOH 4%");
  EXPECT_TRUE(PageHas(page, "Total regeneration time"));
}

TEST_F(RegenPagesTest, WithoutTheFlowSheetWindowTheLabelsStillLineUp) {
  // Unload() is refused while the program is running, so the flag is raised for this one call and
  // lowered again before printing.
  state.RunState.ProgramUnload = core::FlagTrue;  // the window stays loaded otherwise
  ASSERT_TRUE(sheet.Unload());
  state.RunState.ProgramUnload = core::FlagFalse;
  const ui::PrintedPage& page = RegenPage();
  EXPECT_TRUE(PageHas(page, "Acid displacement"));
  // With no cells to compare with, the bed rows lose their names, while labels such as "Acid
  // displacement" come from the language file and stay.
  EXPECT_FALSE(PageHas(page, "WAC backwash")) << "the step names are compared with the cells";
  EXPECT_EQ(At(page, "CHEMICAL CONSUMPTION PER REGENERATION", 55), "400 litres HCl 5%");
  // The times belong to the summary window, which is still loaded.
  EXPECT_EQ(At(page, "Total regeneration time", 45), "5.25");
}

// The silica note's lines go through the long buffer; any other label is cut at 55 characters.
TEST_F(RegenPagesTest, LongNoteLinesPrintWholeAndOtherLabelsAreCut) {
  // Binary mode keeps the carriage returns and the accented characters as they are, so the file
  // can be written back with just the two chosen lines changed.
  std::ifstream in(folder / "English.lge", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // Closed before the same path is opened for writing further down.
  in.close();
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(bytes, line)) lines.push_back(line);
  // Finds the line that starts with the section marker. If there is none, marker ends at the line
  // count and at() throws below, so the test fails instead of writing out of range.
  int marker = 0;
  while (marker < static_cast<int>(lines.size()) && lines[marker].rfind("!!DESIGN PARAM", 0) != 0) ++marker;
  const std::string longNote(120, 'n');
  const std::string longLabel = std::string(60, 'b') + "\r";
  // The 59 is the same count of labels that the label-count test skips after the marker; 70 and 71
  // then pick two of the 74 lines that the flow-sheet half reads.
  lines.at(marker + 59 + 70) = longNote + "\r";
  lines.at(marker + 59 + 71) = longLabel;
  std::ofstream out(folder / "English.lge", std::ios::binary);
  for (const std::string& l : lines) out << l << "\n";
  // The edited file has to be closed, and so fully written, before RegenPage() makes the report
  // read it.
  out.close();

  // This setting brings the silica note onto the page; without it the replaced note line would be
  // read but not printed.
  records.RegenDesign.SilicaRisk = core::silica_risk::AskStepwise;
  const ui::PrintedPage& page = RegenPage();
  EXPECT_TRUE(PageHas(page, longNote));
  // The label was given 60 letters, and the lookup matches whole items, so finding exactly 55
  // proves the cut.
  EXPECT_TRUE(PageHas(page, std::string(55, 'b')));
}

}  // namespace
}  // namespace plz::test
