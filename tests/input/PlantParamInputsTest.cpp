/*
 * Types values into the plant parameter window and checks where they end up: in the design state,
 * in a snapshot or in the polishing resin model. The gathering tests read the boxes into
 * state.PlantInput and its neighbours, and the round trips write a snapshot, unload the window and
 * restore it. The loop tests press Continue, which either records the step "Calculation" or raises
 * a message and records no step. Where a case depends on a process code, a layout or a vessel
 * list, it sets these up before it opens the window.
 */
#include <fstream>
#include <sstream>

#include "core/Codes.h"
#include "core/Msg.h"
#include "input/PlantParamFixture.h"
#include "resins/UpwMixedBedResinModel.h"

namespace plz::input {
namespace {

namespace Msg = core::Msg;
using PlantInputsTest = PlantParamFixture;

TEST_F(PlantInputsTest, GatheredInBothUnitSystems) {
  // Metric has to come first: UseUsUnits switches the shared state and nothing in the loop
  // switches it back.
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric);
    if (!metric) UseUsUnits();
    state.RunState.ProcessCode = 8;
    state.RunState.VesselSelect = 1;
    // Choosing a vessel list sets this mode, so it is cleared to keep the first pass from leaking
    // into the second.
    state.RunState.CustomVesselMode = 0;
    WriteVesselList(metric ? "metric line" : "us line", 2, metric);
    Open();
    Capacity("120.5", "3", "2", "10");
    // The volume of 900 is typed although the hours must win: RunTarget has to come out as the 10
    // of Capacity. The next test types the same 900 without a vessel list and gets 900.
    w.ValPlant(4).SetText("900");
    w.ValPlant(5).SetText("30");
    w.Option6(0).SetValue(true);
    w.ValPlant(6).SetText("250");
    w.Option5(2).SetValue(true);
    w.ValPlant(7).SetText("4.5");
    sections.GatherDesignInputs(core::GatherMode::AllWindows);

    const core::PlantInput& in = state.PlantInput;
    EXPECT_EQ(in.NetFlow, 120.5);
    EXPECT_EQ(in.TotalFlow, 250);
    EXPECT_EQ(in.Lines, 3);
    EXPECT_EQ(in.LinesInService, 2);
    EXPECT_EQ(in.RunTime, 10);
    EXPECT_EQ(in.RunTarget, 10);  // a custom vessel list: the hours
    EXPECT_EQ(in.ResidualCo2, 4.5);
    EXPECT_EQ(in.DegasifierPos, core::degasifier::BeforeSba);
    EXPECT_EQ(state.TreatedWaterSpec.EndConductivity, 30);
    EXPECT_EQ(state.VesselScan.ListName, metric ? "metric line.smt" : "us line.sus");
    w.Unload();
    state.RunState.SnapshotSaved = core::FlagTrue;
  }
}

TEST_F(PlantInputsTest, WithoutCustomVesselsTheVolumeIsTheTargetAndAWacKeepsItsCo2) {
  state.PlantConfig.CationLayout = 1;
  // The stored 7 differs from the 30 typed into box 7 below, so finding 7 after the gathering
  // shows that the box was not taken over for this cation layout.
  state.PlantInput.ResidualCo2 = 7;
  state.TreatedWaterSpec.EndConductivity = 2;
  Open();
  Capacity("100", "2", "1", "8");
  w.ValPlant(4).SetText("900");
  w.ValPlant(7).SetText("30");
  sections.GatherDesignInputs(core::GatherMode::AllWindows);
  EXPECT_EQ(state.PlantInput.RunTarget, 900);
  EXPECT_EQ(state.PlantInput.ResidualCo2, 7);
  EXPECT_EQ(state.PlantInput.DegasifierPos, core::degasifier::None);
  EXPECT_EQ(state.TreatedWaterSpec.EndConductivity, 2);  // not nitrate removal
  EXPECT_EQ(state.VesselScan.ListName, "");
}

TEST_F(PlantInputsTest, SnapshotRoundTrip) {
  state.RunState.ProcessCode = 8;
  state.RunState.VesselSelect = 1;
  WriteVesselList("alpha", 1);
  WriteVesselList("beta", 4);
  Open();
  for (int k = 0; k <= 13; ++k) {
    // Box 8 holds days and rewrites the hours in box 3 (2 days give 48), so filling it would spoil
    // the 13 expected there.
    if (k != 8) w.ValPlant(k).SetText(std::to_string(10 + k));
  }
  w.Option5(1).SetValue(true);
  // Has to follow the choice of Option5(1), because choosing a degasifier position writes a
  // proposal into box 7. It also replaces the 17 from the loop, which is why box 7 is compared on
  // its own further down.
  w.ValPlant(7).SetText("6.5");
  w.Option6(0).SetValue(true);
  // Index 1 is "beta", whose code 4 gives the mode SingleGivenVolumes.
  w.List1.SetListIndex(1);
  EXPECT_EQ(state.RunState.CustomVesselMode, core::custom_vessels::SingleGivenVolumes);
  sections.WriteWorkingSnapshot();
  w.Unload();
  // Cleared so that the mode found after the restore must come from the restored list choice and
  // not from the first window.
  state.RunState.CustomVesselMode = 0;

  // The restore loads the unloaded window again and fills it without showing it.
  sections.RestoreFormSection(core::Section::PlantParam);
  EXPECT_TRUE(w.Loaded());
  EXPECT_FALSE(w.IsShown());
  for (int k = 0; k <= 13; ++k) {
    if (k != 8 && k != 7) {
      EXPECT_EQ(Box(k), std::to_string(10 + k)) << k;
    }
  }
  EXPECT_EQ(Box(7), "6.5");
  EXPECT_TRUE(w.Option5(1).Value());
  EXPECT_TRUE(w.Option6(0).Value());
  EXPECT_FALSE(w.ValPlant(0).Visible());  // the option's own handling ran
  EXPECT_EQ(w.List1.Text(), "beta");
  EXPECT_EQ(state.RunState.CustomVesselMode, core::custom_vessels::SingleGivenVolumes);
}

TEST_F(PlantInputsTest, SnapshotRestoresTheUpwResinThroughItsList) {
  state.RunState.ProcessCode = 16;
  Open();
  w.ListUPW.SetListIndex(2);
  sections.WriteWorkingSnapshot();
  w.Unload();
  // With the slot emptied, the class name checked below can come only from the restore choosing
  // the list entry again and so creating the resin.
  slots.Polishing.Release();
  sections.RestoreFormSection(core::Section::PlantParam);
  EXPECT_EQ(w.ListUPW.ListIndex(), 2);
  EXPECT_EQ(slots.Polishing.ClassName(), "PelMZ480UPW");
}

class UpwLoopTest : public PlantParamFixture {
 protected:
  UpwLoopTest() { state.RunState.ProcessCode = 16; }
  // Writes both temperature boxes directly, so a case can pass a °C and a °F value that don't
  // belong together. The design flow and silica boxes are left alone; a caller that needs them
  // fills them afterwards.
  void Fill(const char* tempC, const char* tempF) {
    w.ValPlant(0).SetText("40");
    w.ValPlant(1).SetText("2");
    w.ValPlant(9).SetText(tempC);
    w.ValPlant(10).SetText(tempF);
  }
};

TEST_F(UpwLoopTest, ResinChoiceSetsTheModelAndItsDesignFlow) {
  Open();
  const std::pair<int, const char*> cases[] = {{0, "PelMZ3UPW"}, {1, "PelMZ600UPW"}, {2, "PelMZ480UPW"}};
  for (const auto& [entry, className] : cases) {
    // Set again before each choice, so that every entry has to clear the flag itself. The loop
    // ends on entry 2, whose design flow of 70 is the one left in box 11; entry 0 would leave 60.
    state.PlantConfig.ResinsBuilt = core::FlagTrue;
    w.ListUPW.UserSelect(entry);
    EXPECT_EQ(slots.Polishing.ClassName(), className);
    EXPECT_EQ(state.PlantConfig.ResinsBuilt, core::FlagFalse);
  }
  EXPECT_EQ(Box(11), "70");
  EXPECT_TRUE(w.ValPlant(11).Enabled());
}

TEST_F(UpwLoopTest, ContinueStoresTheLoopDataAndStartsTheCalculation) {
  Open();
  Fill("22", "72");
  w.ListUPW.UserSelect(0);
  // Box 11 still holds the 60 that the resin choice put there, so no question is asked and the
  // same 60 arrives in the model.
  Continue();
  EXPECT_EQ(steps, std::vector<std::string>{"Calculation"});
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(state.PlantInput.NetFlow, 40);
  EXPECT_EQ(state.PlantInput.Lines, 2);
  EXPECT_EQ(state.FeedWater.TempC, 22);
  EXPECT_EQ(state.FeedWater.TempF, 72);
  EXPECT_EQ(state.PlantConfig.ReadyToUse, core::FlagTrue);
  EXPECT_EQ(slots.Polishing.As<resins::UpwMixedBedResinModel>()->Bvh_PoLish, 60);
}

TEST_F(UpwLoopTest, ChangedDesignFlowAsks) {
  Open();
  Fill("22", "72");
  w.ListUPW.UserSelect(0);
  w.ValPlant(11).SetText("50");
  // The answer is queued before the click, because the message comes up while Continue is still
  // running. No puts the resin's own 60 back into the box and starts nothing.
  backend.AnswerMessageBox(ui::mb::No);
  Continue();
  EXPECT_EQ(LastMessage(), Msg::ChangeDesignBvh);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(Box(11), "60");

  // Typed a second time because the No above replaced it with 60. After Yes the typed 50 is what
  // the model receives.
  w.ValPlant(11).SetText("50");
  backend.AnswerMessageBox(ui::mb::Yes);
  Continue();
  EXPECT_EQ(LastStep(), "Calculation");
  EXPECT_EQ(slots.Polishing.As<resins::UpwMixedBedResinModel>()->Bvh_PoLish, 50);
}

TEST_F(UpwLoopTest, RefusedEntries) {
  struct Case {
    std::int16_t process;
    const char* flow;
    const char* tempC;
    const char* tempF;
    bool resin;
    int message;                    // 0: accepted
    const char* designFlow = "35";  // process 17: the design flow and the silica typed
    const char* silica = "20";
  };
  // The temperature rows show which box is checked. 30 °C is 86 °F and is refused for process 16,
  // yet 30 beside 77 passes, so the °F value decides. Process 17 behaves alike: 60 beside 77
  // passes, and 60 beside its true equivalent of 140 is refused.
  const Case cases[] = {
      {16, "", "22", "72", true, Msg::FillInBoxes},
      {16, "40", "22", "72", false, Msg::SelectAtLeastOne},
      {16, "40", "30", "86", true, Msg::FeedTemperatureOutsideLimits},
      {16, "40", "30", "77", true, 0},  // the °F box is in its range
      {17, "40", "60", "77", true, 0},
      {17, "40", "60", "140", true, Msg::FeedTemperatureOutsideLimits},
      {16, "40", "2x", "72", true, Msg::InvalidNumber},
      // The silica bed of process 17 needs its design flow and its silica.
      {17, "40", "22", "72", true, Msg::FillInBoxes, "", "20"},
      {17, "40", "22", "72", true, Msg::FillInBoxes, "0", "20"},
      {17, "40", "22", "72", true, Msg::FillInBoxes, "35", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flow) + " " + c.tempC + " " + c.tempF);
    state.RunState.ProcessCode = c.process;
    // An accepted row leaves "Calculation" behind, which would fail the check for no steps in a
    // refused row after it.
    steps.clear();
    Open();
    Fill(c.tempC, c.tempF);
    w.ValPlant(0).SetText(c.flow);
    if (c.resin) w.ListUPW.UserSelect(1);
    if (c.process == 17) {
      // Typed after the resin choice, since choosing an entry can put its own design flow into box
      // 11.
      w.ValPlant(11).SetText(c.designFlow);
      w.ValPlant(12).SetText(c.silica);
    }
    if (c.message != 0) backend.AnswerMessageBox(ui::mb::OK);
    Continue();
    if (c.message == 0) {
      EXPECT_EQ(LastStep(), "Calculation");
    } else {
      EXPECT_EQ(LastMessage(), c.message);
      EXPECT_TRUE(steps.empty());
    }
    w.Unload();
    // Unloading the window leaves the resin in its slot; without the release a row could start
    // with the model of the row before.
    slots.Polishing.Release();
  }
}

// A damaged snapshot whose index lines are out of any integer's range: each such line is skipped
// as an overflow and the window keeps its choice.
TEST_F(PlantInputsTest, SnapshotIndexOutOfRangeIsSkippedAsOverflow) {
  Open();
  w.Option5(1).SetValue(true);
  // Cleared after opening, so that the entries examined below stem from the restore alone. 1e10
  // lies above 2,147,483,647, the largest 32-bit integer.
  ui.Skips().Clear();
  core::SnapshotReader in(std::vector<std::string>{"1e10", "1e10", "", "1e10"});
  w.RestoreSnapshot(in);
  EXPECT_TRUE(w.Option5(1).Value());
  // The loop below would pass on an empty list without checking anything, so at least one skipped
  // step is required first.
  ASSERT_FALSE(ui.Skips().Skipped().empty());
  for (const core::SkippedStep& s : ui.Skips().Skipped()) {
    EXPECT_EQ(s.Kind, core::SkipKind::Calculation) << s.What;
    EXPECT_EQ(s.What, "Overflow");
  }
}

}  // namespace
}  // namespace plz::input
