/*
 * Checks the waste water window through its owner, RegenResultWindows: unit captions, layout, the
 * switch between low and high volume, and the texts a computation writes. The fixture supplies
 * design numbers through a hook, and the tests set unit, plant or input state before they load,
 * show or compute. Results are read back twice, from the window's labels and from the sheet in
 * ShownResults, so that the two can be compared. Unloading the window between cases makes each one
 * start from fresh controls.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "results/RegenResultWindows.h"
#include "results/ShownResults.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"

namespace plz::results::test {
namespace {

namespace p = core::process;

struct WasteWindowTest : plz::test::ShellHarness, ::testing::Test {
  // Must stay declared before w, which binds a reference into this object during member
  // initialisation.
  RegenResultWindows windows{Context()};
  Frm_WasTeConc& w = windows.Waste();
  design::WasteInputs inputs;
  int inputCalls = 0;

  WasteWindowTest() {
    plz::test::ReportScriptFailures(backend);
    state.RunState.DesignType = 1;
    state.RunState.ProcessCode = p::Demineralisation;
    state.RunState.DecimalSeparator = '.';
    inputs.ProcessCode = p::Demineralisation;
    inputs.FlowSheetVolume[3] = 12.5;
    inputs.FlowSheetVolume[13] = 10;
    inputs.TotalWaterVolume = 60;
    inputs.ExcessAcid = 3;
    // The hook captures the fixture and returns inputs as they stand at the call, so a test may
    // change them until it computes. The counter shows how often a computation asks for them.
    windows.Hooks().WasteInputs = [this] {
      ++inputCalls;
      return inputs;
    };
  }

  void Metric(bool metric) {
    state.UnitSystem.Metric = core::ToFlag(metric);
    core::SetUnitFactors(state.UnitSystem);
  }

  // The cells seen, top to bottom.
  std::string Seen(int first, int last) {
    // A row with both cells visible adds "LH" and a row with neither adds nothing, so comparing
    // with an exact string also catches overlapping or missing cells.
    std::string s;
    for (int i = first; i <= last; ++i) {
      s += w.Label2(i).Visible() ? "L" : "";
      s += w.Label4(i).Visible() ? "H" : "";
    }
    return s;
  }
};

TEST_F(WasteWindowTest, UnitCaptions) {
  struct Case {
    bool metric;
    const char* volume;
    const char* concentration;
    const char* acid;
    const char* organic;
    bool footnote;
  };
  for (const Case& c : {Case{true, "m3", "mg/l", "meq/l", "Organic load KMnO4", false},
                        Case{false, "gals", "ppm", "gr/gal (*)", "Organic load TOC", true}}) {
    SCOPED_TRACE(c.metric);
    // The units change while the window is unloaded, so the captions checked below come from the
    // Load that follows.
    w.Unload();
    Metric(c.metric);
    w.Load();
    for (int i : {0, 10}) EXPECT_EQ(w.Label3(i).Caption(), c.volume);
    for (int i : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14}) EXPECT_EQ(w.Label3(i).Caption(), c.concentration) << i;
    for (int i : {8, 9}) EXPECT_EQ(w.Label3(i).Caption(), c.acid);
    EXPECT_EQ(w.Label1(15).Caption(), c.organic);
    EXPECT_EQ(w.Label1(16).Visible(), c.footnote);
  }
}

// The layout by scavenger and rinse mode, and what each press of the switch shows.
TEST_F(WasteWindowTest, LayoutAndSwitch) {
  struct Case {
    std::int16_t scavenger, rinse;
    // Zero stands for the designed height, which is read from the window's properties after it is
    // shown.
    int height;
    bool switchSeen;
    const char* afterOne;  // cells of rows 0 and 10 after one press
    const char* heading0;
  };
  for (const Case& c : {Case{0, 0, 4900, true, "HH", "High volume"}, Case{0, 1, 4900, false, "", ""},
                        Case{2, 0, 0, true, "HH", "High volume"}, Case{2, 1, 0, true, "LH", "Low volume"}}) {
    SCOPED_TRACE(testing::Message() << c.scavenger << " " << c.rinse);
    w.Unload();
    state.PlantConfig.ScavengerPos = c.scavenger;
    state.RegenInput.RinseMode = c.rinse;
    w.Show();
    const int designed = w.Props().Geometry.Height;
    if (c.height != 0) {
      EXPECT_EQ(w.Height(), c.height);
      EXPECT_EQ(w.Command1.Top(), 3900);
      EXPECT_EQ(w.Frame1.Height(), 3800);
      EXPECT_FALSE(w.Label8(1).Visible());
    } else {
      EXPECT_EQ(w.Height(), designed);
      EXPECT_EQ(w.Command1.Top(), 5700);
      EXPECT_TRUE(w.Label8(1).Visible());
    }
    EXPECT_EQ(w.Command2.Visible(), c.switchSeen);
    EXPECT_EQ(Seen(0, 0) + Seen(10, 10), "LL");
    EXPECT_EQ(w.Label1(0).Caption(), "Low volume");
    if (!c.switchSeen) {
      // Nothing to press: the DI block has its low-volume fraction only.
      w.Command2.UserClick();
      EXPECT_EQ(Seen(0, 14), "LLLLLLLLLLLLLLL");
      continue;
    }

    w.Command2.UserClick();
    EXPECT_EQ(Seen(0, 0) + Seen(10, 10), c.afterOne);
    // Rows 1 to 9 follow row 0. With scavenger 2 and rinse 1 a press gives "LH": these rows stay
    // low while row 10 turns high.
    EXPECT_EQ(Seen(1, 9), std::string(c.afterOne).substr(0, 1) == "H" ? "HHHHHHHHH" : "LLLLLLLLL");
    EXPECT_EQ(w.Label1(0).Caption(), c.heading0);
    EXPECT_EQ(w.Label1(10).Caption(), "High volume");
    EXPECT_EQ(w.Label1(10).HelpContextID(), Frm_WasTeConc::kHelpHigh);
    EXPECT_EQ(w.Command2.Caption(), "Show Low volume");

    // Close keeps the fraction on screen; a second press returns to the low volume.
    w.Command1.UserClick();
    EXPECT_FALSE(w.IsShown());
    w.Show();
    // Row 10 is checked because it is high after one press in every case that has the switch; row
    // 0 may have stayed low.
    EXPECT_EQ(Seen(10, 10), "H");
    w.Command2.UserClick();
    EXPECT_EQ(Seen(0, 14), "LLLLLLLLLLLLLLL");
    EXPECT_EQ(w.Label1(0).Caption(), "Low volume");
    EXPECT_EQ(w.Label1(10).Caption(), "Low volume");
    EXPECT_EQ(w.Label1(0).HelpContextID(), Frm_WasTeConc::kHelpLow);
    EXPECT_EQ(w.Command2.Caption(), "Show High volume");
  }
}

TEST_F(WasteWindowTest, CompositionCellsFromTheNumbers) {
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  // Computed before the inputs are overwritten below, so the expected cells rest on 12.5, 10, 60
  // and 3.
  const design::WasteComposition expected = design::CalcWasteComposition(inputs);
  const design::WasteCells cells = design::FormatWasteComposition(expected, inputs, seps);
  // The waters and the excesses are those the flow sheet and the summary show, whatever the
  // design's numbers.
  inputs.FlowSheetVolume[3] = 99;
  inputs.TotalWaterVolume = 99;
  inputs.ExcessAcid = 99;
  inputs.ExcessAlkalinity = 40;
  RegenFlowSheetView flowSheet;
  flowSheet(regen_row::AcidInjection, regen_col::Volume) = "12.5";
  flowSheet(regen_row::CausticInjection, regen_col::Volume) = "10";
  windows.FlowSheet().Load();
  windows.FlowSheet().Put(flowSheet);
  RegenSummarySheet summary;
  summary.Times[summary_time::TotalWater] = "60";
  summary.Balance[summary_balance::ExcessAcid] = "3";
  windows.Summary().Load();
  windows.Summary().Put(summary);
  windows.CalcWasteComposition();
  EXPECT_TRUE(w.Loaded());
  EXPECT_FALSE(w.IsShown());
  // The other areas read the sheet, and the window shows it.
  const WasteSheet& sheet = ShownResults(book).Waste();
  for (int i = 0; i < waste_row::Count; ++i) {
    // Rows after free alkalinity are compared only between sheet and window, not with the
    // formatted composition.
    if (i <= waste_row::FreeAlkalinity) {
      EXPECT_EQ(sheet.Low[i], cells.Low[i]) << i;
      EXPECT_EQ(sheet.High[i], cells.High[i]) << i;
    }
    EXPECT_EQ(w.Label2(i).Caption(), sheet.Low[i]) << i;
    EXPECT_EQ(w.Label4(i).Caption(), sheet.High[i]) << i;
  }
  // The acid injection's 12.5 and the caustic injection's 10 make 22.5; the high volume is the
  // summary's total water, 60.
  EXPECT_EQ(sheet.Low[waste_row::Volume], "22.5");
  EXPECT_EQ(w.Label4(0).Caption(), "60.0");
  // No scavenger: its rows stay empty, and row 13 is never written.
  for (int i = 10; i <= 14; ++i) EXPECT_EQ(w.Label2(i).Caption(), "") << i;

  // A second computation on the same design writes the same texts.
  const std::string acid = w.Label2(8).Caption();
  windows.CalcWasteComposition();
  EXPECT_EQ(w.Label2(8).Caption(), acid);
  EXPECT_EQ(inputCalls, 2);

  // After an unload the cells are empty until written again; a sheet put then loads the window
  // without showing it.
  w.Unload();
  EXPECT_EQ(ShownResults(book).Waste(), WasteSheet{});
  EXPECT_EQ(w.Label2(0).Caption(), "");
  // Unloads again after the reads above, so that the loaded state checked next can only come from
  // Put.
  w.Unload();
  WasteSheet saved;
  saved.High[waste_row::Sulfate] = "60";
  ShownResults(book).Put(saved);
  EXPECT_TRUE(w.Loaded());
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(w.Label4(waste_row::Sulfate).Caption(), "60");
  EXPECT_EQ(ShownResults(book).Waste(), saved);
}

TEST_F(WasteWindowTest, ScavengerRowsAndSingleLineProcesses) {
  inputs.ScavengerPos = core::scavenger::InFront;
  inputs.ScavThroughput = 1000;
  inputs.ScavNaclAmount = 100;
  inputs.ScavBrineVolume = 2;
  inputs.ScavDisplacementVolume = 1;
  inputs.ScavRinseVolume = 3;
  windows.CalcWasteComposition();
  EXPECT_NE(w.Label2(10).Caption(), "");
  EXPECT_NE(w.Label2(11).Caption(), "");
  EXPECT_EQ(w.Label2(13).Caption(), "");

  // The single-line processes and the plating lines leave the window alone.
  for (std::int16_t process : {p::DealkalisationWac, p::SofteningWac, p::BrackishSoftening, p::PlatingRinse}) {
    SCOPED_TRACE(process);
    w.Unload();
    // Clears the scavenger figures set above, so each process starts from default inputs.
    inputs = design::WasteInputs{};
    // Only the inputs' process code changes; RunState still says demineralisation, so the window
    // must be skipped on the code the hook returns.
    inputs.ProcessCode = process;
    inputs.LineTotalVolume = 50;
    windows.CalcWasteComposition();
    EXPECT_FALSE(w.Loaded());
  }
}

}  // namespace
}  // namespace plz::results::test
