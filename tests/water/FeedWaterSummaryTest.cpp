/*
 * Checks how the feed water window is written to the snapshot file, restored from it, gathered
 * into the design state and shown on the summary sheet. Most tests start from EnterWater, one
 * balanced water typed in mixed units, and compare what each stage makes of it. Gathering sets
 * SnapshotSaved, and from then on the summary takes its values from the snapshot and the state
 * instead of the window. The summary tests use the same fixture under a second name.
 */
#include <gtest/gtest.h>

#include "core/TextFile.h"
#include "water/WaterFixture.h"

namespace plz::water {
namespace {

class FeedWaterSnapshot : public WaterFixture {
 protected:
  // Whatever the unit, the entries come to 2 + 1 + 2 + 0.5 = 5.5 meq/l of cations and 2 + 1 + 2.5
  // = 5.5 of anions. The expected numbers of the tests below rest on these sums.
  void EnterWater() {
    Open();
    w.Text4.SetText("River Mur");
    Enter(Row::Calcium, Unit::PpmIon, "40");  // 2 meq/l
    Enter(Row::Magnesium, Unit::Meq, "1");
    Enter(Row::Sodium, Unit::Meq, "2");
    Enter(Row::Potassium, Unit::Meq, "0.5");
    Enter(Row::Chloride, Unit::FrenchDegree, "10");  // 2 meq/l
    Enter(Row::Sulfate, Unit::Meq, "1");
    Enter(Row::MAlkalinity, Unit::Meq, "2.5");
    w.ChkOtherK.SetValue(1);
    // Shown directly, without Next, so none of the checks of that button take part.
    w.Frame2.SetVisible(true);
    Type(Box::Silica, "12");
    Type(Box::TempC, "20");
    Type(Box::OrganicsKmno4, "8");
    Type(Box::NonPolar, "25");
    Leave();
  }
  std::vector<std::string> SnapshotLines() {
    core::TextFileReader in(inputs.SnapshotPath());
    std::vector<std::string> lines;
    while (!in.AtEnd()) lines.push_back(in.ReadLine());
    return lines;
  }
};

TEST_F(FeedWaterSnapshot, SectionLayout) {
  EnterWater();
  inputs.WriteWorkingSnapshot();
  const std::vector<std::string> lines = SnapshotLines();
  ASSERT_EQ(lines.size(), 1u + 1 + 13 * 3 + 2 + 11);
  EXPECT_EQ(lines[0], "FEEDWATER");
  EXPECT_EQ(lines[1], "River Mur");
  EXPECT_EQ(lines[2], "40");                // calcium as typed
  EXPECT_EQ(lines[3], "3");                 // in ppm as ion
  EXPECT_EQ(lines[4], "2.00");              // in meq/l
  EXPECT_EQ(lines[2 + 5 * 3 + 2], "5.50");  // total cations
  EXPECT_EQ(lines[2 + 6 * 3 + 1], "1");     // chloride in French degrees
  EXPECT_EQ(lines[41], "0");                // permeate
  EXPECT_EQ(lines[42], "1");                // other cations as monovalent
  EXPECT_EQ(lines[43], "12");               // silica
  EXPECT_EQ(lines[46], "20");               // temperature degC
  // Only °C was typed; 20 x 1.8 + 32 = 68 was filled in by the window.
  EXPECT_EQ(lines[49], "68");               // temperature degF
}

// The typed text and its unit have to come back, not just the meq/l value: 40 with digit 3 gives
// 2.00 again. Writing a second snapshot and comparing it with the first covers the lines not
// checked singly.
TEST_F(FeedWaterSnapshot, RestoreGivesTheSameWindow) {
  EnterWater();
  inputs.WriteWorkingSnapshot();
  const std::vector<std::string> before = SnapshotLines();
  w.CmdClear.UserClick();
  EXPECT_EQ(Value(Row::Calcium), "");
  inputs.RestoreFormSection(core::Section::FeedWater);
  EXPECT_EQ(w.TxtWater(Row::Calcium).Text(), "40");
  EXPECT_EQ(Digit(Row::Calcium), "3");
  EXPECT_EQ(Value(Row::Calcium), "2.00");
  EXPECT_EQ(Value(Row::TotalHardness), "3.00");
  inputs.WriteWorkingSnapshot();
  EXPECT_EQ(SnapshotLines(), before);
}

TEST_F(FeedWaterSnapshot, CondensatePolishingSkipsTheRestore) {
  EnterWater();
  inputs.WriteWorkingSnapshot();
  w.CmdClear.UserClick();
  // Set only after the snapshot is written, so the file does hold a water and the boxes stay empty
  // because of the process.
  state.RunState.ProcessCode = 6;
  inputs.RestoreFormSection(core::Section::FeedWater);
  EXPECT_EQ(w.TxtWater(Row::Calcium).Text(), "");
}

TEST_F(FeedWaterSnapshot, GatherFillsTheFeedWater) {
  EnterWater();
  inputs.GatherDesignInputs(core::GatherMode::AllWindows);
  const core::FeedWater& f = state.FeedWater;
  EXPECT_EQ(f.Name, "River Mur");
  EXPECT_EQ(f.Calcium, 2);
  EXPECT_EQ(f.TotalCations, 5.5);
  EXPECT_EQ(f.TotalAnions, 5.5);
  // Strong anions are chloride and sulfate, 2 + 1, without the alkalinity.
  EXPECT_EQ(f.StrongAnions, 3);
  // Potassium counts with sodium, 2 + 0.5 of 5.5. The magnesium share below refers to the hardness
  // alone, 1 of 3, and not to all cations.
  EXPECT_NEAR(f.SodiumPct, 2.5 * 100 / 5.5, 1e-12);
  EXPECT_NEAR(f.AlkalinityPct, 2.5 * 100 / 5.5, 1e-12);
  EXPECT_NEAR(f.MagnesiumPct, 100.0 / 3, 1e-12);
  EXPECT_EQ(f.Silica, 12);
  EXPECT_EQ(f.TempC, 20);
  // Of the 8 as KMnO4, the non-polar 25 % are 2 and the polar rest is 6.
  EXPECT_EQ(f.OrganicsPolar, 6);
  EXPECT_EQ(f.OrganicsNonPolar, 2);
  EXPECT_EQ(state.RunState.SnapshotSaved, core::FlagTrue);
  // Activating the window forgets the gathered name.
  w.Hide();
  w.Show();
  EXPECT_EQ(state.FeedWater.Name, "");
}

// The design holds meq/l times the concentration factor: in US units grains per US gallon as
// CaCO3, the window's ppm as CaCO3 / 50 x 2.92. Ratios stay as they are.
TEST_F(FeedWaterSnapshot, GatherHoldsTheIonsTimesTheConcentrationFactor) {
  struct Case {
    bool metric;
    int unit;
    const char *calcium, *magnesium, *chloride, *alkalinity;
    // As a float, 2.92f differs from 2.92 by up to about 1.2e-7, so the products are compared
    // within 1e-6.
    double held;  // per meq/l
  } cases[] = {
      {true, Unit::Meq, "3", "1", "3", "1", 1},
      {false, Unit::PpmCaCO3, "150", "50", "150", "50", 2.92f},
      {false, Unit::Meq, "3", "1", "3", "1", 2.92f},  // shown as ppm as CaCO3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calcium);
    state.UnitSystem.Metric = c.metric ? core::FlagTrue : core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
    Reload();
    Open();
    Enter(Row::Calcium, c.unit, c.calcium);
    Enter(Row::Magnesium, c.unit, c.magnesium);
    Enter(Row::Chloride, c.unit, c.chloride);
    Enter(Row::MAlkalinity, c.unit, c.alkalinity);
    for (int pass = 0; pass < 2; ++pass) {
      // Once from the typed window, once from the window the snapshot restores.
      state.RunState.SnapshotSaved = core::FlagFalse;
      inputs.GatherDesignInputs(core::GatherMode::AllWindows);
      const core::FeedWater& f = state.FeedWater;
      EXPECT_NEAR(f.Calcium, 3 * c.held, 1e-6) << pass;
      EXPECT_NEAR(f.Magnesium, 1 * c.held, 1e-6);
      EXPECT_NEAR(f.TotalCations, 4 * c.held, 1e-6);
      EXPECT_NEAR(f.Chloride, 3 * c.held, 1e-6);
      EXPECT_NEAR(f.StrongAnions, 3 * c.held, 1e-6);
      EXPECT_NEAR(f.MAlkalinity, 1 * c.held, 1e-6);
      EXPECT_NEAR(f.TotalAnions, 4 * c.held, 1e-6);
      // The factor cancels out in a ratio: magnesium is 1 of 3 + 1 in every case, whatever the
      // unit.
      EXPECT_NEAR(f.MagnesiumPct, 25, 1e-9);
      EXPECT_NEAR(f.AlkalinityPct, 25, 1e-9);
      w.CmdClear.UserClick();
      inputs.RestoreFormSection(core::Section::FeedWater);
    }
  }
  // 150 ppm as CaCO3 of calcium is held as 8.76 grains per US gallon.
  EXPECT_NEAR(state.FeedWater.Calcium, 8.76, 1e-6);
}

// With no ions the totals are 0 and a share would be 0 / 0. The gather gives 1 instead, on the
// same percent scale as the 25 above.
TEST_F(FeedWaterSnapshot, SharesOfAnEmptyAnalysisAreOne) {
  Open();
  inputs.GatherDesignInputs(core::GatherMode::AllWindows);
  EXPECT_EQ(state.FeedWater.SodiumPct, 1);
  EXPECT_EQ(state.FeedWater.AlkalinityPct, 1);
  EXPECT_EQ(state.FeedWater.MagnesiumPct, 1);
}

using FeedWaterSummary = FeedWaterSnapshot;

// The sheet is the window of the default water list, so the list has to be hidden and the frame
// with the values shown. Second page boxes follow the 13 rows: silica is cell 13 and °F, box 6, is
// cell 19. The last ratio is hardness to m-alkalinity, 3 / 2.5 = 1.20.
TEST_F(FeedWaterSummary, FromTheWindow) {
  EnterWater();
  water.ShowFeedWaterSummary();
  Frm_DefWaTerList& sheet = water.DefaultWaterList();
  EXPECT_TRUE(sheet.IsShown());
  EXPECT_FALSE(sheet.IsModal());
  EXPECT_EQ(sheet.Caption(), "Feed water");
  EXPECT_FALSE(sheet.List1.Visible());
  EXPECT_TRUE(sheet.Frame2.Visible());
  EXPECT_TRUE(sheet.Label8.Visible());
  EXPECT_EQ(sheet.Label8.Left(), 350);
  EXPECT_EQ(sheet.Label8.Caption(), "River Mur");
  EXPECT_EQ(sheet.Label4.Caption(), "meq/l");
  EXPECT_EQ(sheet.Label2(0).Caption(), "2.00");
  EXPECT_EQ(sheet.Label2(4).Caption(), "");  // as the window shows it
  EXPECT_EQ(sheet.Label2(13).Caption(), "12");
  EXPECT_EQ(sheet.Label2(19).Caption(), "68");
  EXPECT_EQ(sheet.Label7(0).Caption(), "45%");  // (2 + 0.5) / 5.5
  EXPECT_EQ(sheet.Label7(1).Caption(), "36%");
  EXPECT_EQ(sheet.Label7(2).Caption(), "45%");
  EXPECT_EQ(sheet.Label7(3).Caption(), "1.20");
}

// (2 + 0.5) / 5 gives 50%. Ratios that would divide by a missing alkalinity or anion total leave
// their cells empty.
TEST_F(FeedWaterSummary, SodiumAndPotassiumShare) {
  Open();
  Enter(Row::Sodium, Unit::Meq, "2");
  Enter(Row::Potassium, Unit::Meq, "0.5");
  Enter(Row::Calcium, Unit::Meq, "2.5");
  water.ShowFeedWaterSummary();
  EXPECT_EQ(water.DefaultWaterList().Label7(0).Caption(), "50%");
  EXPECT_EQ(water.DefaultWaterList().Label7(3).Caption(), "");  // no m-alkalinity
  EXPECT_EQ(water.DefaultWaterList().Label7(2).Caption(), "");  // no anions
}

TEST_F(FeedWaterSummary, FromTheSnapshotAfterGathering) {
  EnterWater();
  inputs.GatherDesignInputs(core::GatherMode::AllWindows);
  // This value and the emptied calcium box differ from what was gathered, so the sheet shows its
  // sources: 20% can only come from the state, and 2.00 not from the window.
  state.FeedWater.SodiumPct = 20;  // as a design module may leave it
  w.TxtWater(Row::Calcium).SetText("");
  water.ShowFeedWaterSummary();
  Frm_DefWaTerList& sheet = water.DefaultWaterList();
  EXPECT_EQ(sheet.Label8.Caption(), "River Mur");
  EXPECT_EQ(sheet.Label2(0).Caption(), "2.00");
  EXPECT_EQ(sheet.Label2(4).Caption(), "");
  EXPECT_EQ(sheet.Label2(5).Caption(), "5.50");
  EXPECT_EQ(sheet.Label2(14).Caption(), "");      // no pH: an empty cell
  EXPECT_EQ(sheet.Label2(16).Caption(), "20.0");  // degC, formatted by magnitude
  EXPECT_EQ(sheet.Label7(0).Caption(), "20%");
  EXPECT_EQ(sheet.Label7(1).Caption(), "36%");
}

TEST_F(FeedWaterSummary, UsCaptions) {
  UseUsUnits();
  Open();
  water.ShowFeedWaterSummary();
  Frm_DefWaTerList& sheet = water.DefaultWaterList();
  EXPECT_EQ(sheet.Label4.Caption(), "ppm CaCO3");
  EXPECT_EQ(sheet.Label3(0).Caption(), "ppm");
  EXPECT_EQ(sheet.Label3(4).Caption(), "ppm");
  EXPECT_EQ(sheet.Label1(18).Caption(), "Organics as TOC");
}

// Process 6 and loaded results each keep the sheet from loading. FullReSultOk stays set for the
// last call, so it is the binding to a master file that lets the sheet open. That call comes last
// because a sheet once loaded would spoil the Loaded checks.
TEST_F(FeedWaterSummary, NothingForCondensateOrLoadedResults) {
  state.RunState.ProcessCode = 6;
  water.ShowFeedWaterSummary();
  EXPECT_FALSE(water.DefaultWaterList().Loaded());
  state.RunState.ProcessCode = 1;
  water.Main().FullReSultOk = core::FlagTrue;
  water.ShowFeedWaterSummary();
  EXPECT_FALSE(water.DefaultWaterList().Loaded());
  project.File().MasterFiLe = "master.plz";
  project.File().BoundToMaster = true;
  water.ShowFeedWaterSummary();
  EXPECT_TRUE(water.DefaultWaterList().IsShown());
}

}  // namespace
}  // namespace plz::water
