/*
 * Clicks Continue in the plant capacity window and checks whether it leads on to the right wizard
 * step or stays open with the right message. A test sets the design state and the feed, opens the
 * window, fills the boxes, and queues the answer to an expected message box before the click,
 * because the box appears during it. The outcome is then read from the recorded steps, the last
 * message and the focused box. Recorded steps pile up until cleared, and the loops unload the
 * window so that each case opens it anew.
 */
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/PlantParamFixture.h"

namespace plz::input {
namespace {

namespace Msg = core::Msg;

// OpenReady gives an input that passes, so a test spoils just the one value it is about.
class PlantContinueTest : public PlantParamFixture {
 protected:
  // A demineralisation line with a degasifier, fit to pass every check.
  void OpenReady() {
    Feed(1, 0, 10);
    Open();
    w.Option5(1).SetValue(true);
    Capacity("100", "2", "1", "8");
  }
  // A refusal is a message with the window still shown and no step taken. Steps left from an
  // earlier accepted click would fail this, so clear them first. An empty focus leaves the focused
  // box unchecked.
  void ExpectRefused(int number, const std::string& focus = {}) {
    EXPECT_EQ(LastMessage(), number);
    if (!focus.empty()) {
      EXPECT_EQ(Focused(), focus);
    }
    EXPECT_TRUE(w.IsShown());
    EXPECT_TRUE(steps.empty());
  }
};

// The whole step list is compared, so order counts: processes 1 and 3 read the process choices
// before their next window opens, while 6, 14 and 15 go straight to theirs.
TEST_F(PlantContinueTest, GoesOnByProcess) {
  const std::pair<std::int16_t, std::vector<std::string>> cases[] = {
      {1, {"ReadProcessChoices1", "ExWaterQuality"}},
      {3, {"ReadProcessChoices1", "ReGenPaRam"}},
      {6, {"ExWaterQuality"}},
      {14, {"ChoiCeReSin"}},
      {15, {"ReGenPaRam"}},
  };
  for (const auto& [process, expected] : cases) {
    SCOPED_TRACE(process);
    state.RunState.ProcessCode = process;
    steps.clear();
    OpenReady();
    Continue();
    EXPECT_FALSE(w.IsShown());
    EXPECT_EQ(steps, expected);
    w.Unload();
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PlantContinueTest, ResidualCo2Range) {
  struct Case {
    const char* text;
    int message;  // 0: accepted
  };
  // Free CO2 10 + 44 x 1 meq/l = 54 mg/l at most from the feed.
  const Case cases[] = {{"5", 0},
                        {"54", 0},
                        {"54.5", Msg::ResidualCo2NotSupported},
                        {"0", Msg::ResidualCo2NotSupported},
                        {"", Msg::InvalidNumber},
                        {"5,5", Msg::InvalidNumber}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    steps.clear();
    OpenReady();
    // Replaces only the residual CO2 of a passing input. With the 54 mg/l limit, 54 is still
    // accepted and 54.5 is not; 0 is a number out of range, whereas an empty box is no number at
    // all and gets the other message.
    w.ValPlant(7).SetText(c.text);
    if (c.message != 0) backend.AnswerMessageBox(ui::mb::OK);
    Continue();
    if (c.message == 0) {
      EXPECT_EQ(LastStep(), "ExWaterQuality");
    } else {
      ExpectRefused(c.message, "ValPlant(7)");
    }
    w.Unload();
  }
}

TEST_F(PlantContinueTest, ResidualCo2AboveHundredRefusedEvenWhenTheFeedGivesMore) {
  Feed(5, 0, 10);  // 230 mg/l
  Open();
  w.Option5(1).SetValue(true);
  Capacity("100", "2", "1", "8");
  w.ValPlant(7).SetText("100");
  Continue();
  EXPECT_EQ(LastStep(), "ExWaterQuality");
  // The accepted click hid the window without unloading it, so it is shown again for the second
  // try at 100.5. The feed would allow 230, so the refusal comes from the fixed limit of 100.
  w.Show();
  steps.clear();
  w.ValPlant(7).SetText("100.5");
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  ExpectRefused(Msg::ResidualCo2NotSupported, "ValPlant(7)");
}

TEST_F(PlantContinueTest, NoDegasifierWithHighAlkalinityAsks) {
  Feed(3, 0, 10);
  Open();
  Capacity("100", "2", "1", "8");
  // Alkalinity 3 with no degasifier chosen raises a question instead of a plain refusal: No keeps
  // the window open, Yes goes on with the same input.
  backend.AnswerMessageBox(ui::mb::No);
  Continue();
  ExpectRefused(Msg::DegasifierRecommended);
  backend.AnswerMessageBox(ui::mb::Yes);
  Continue();
  EXPECT_EQ(LastStep(), "ExWaterQuality");
}

TEST_F(PlantContinueTest, CapacityChecks) {
  struct Case {
    const char* flow;
    const char* lines;
    const char* inService;
    const char* hours;
    int message;
    const char* focus;
  };
  // Four lines in service out of three, a zero flow and empty boxes share one message and put the
  // focus on the net flow, whichever box is at fault. Text that is no number, and hours below the
  // limit, point to their own box.
  const Case cases[] = {
      {"100", "3", "4", "8", Msg::InputNotAccepted, "ValPlant(0)"},
      {"0", "2", "1", "8", Msg::InputNotAccepted, "ValPlant(0)"},
      {"100", "2", "", "8", Msg::InputNotAccepted, "ValPlant(0)"},
      {"100", "2", "1", "", Msg::InputNotAccepted, "ValPlant(0)"},
      {"100", "two", "1", "8", Msg::InvalidNumber, "ValPlant(1)"},
      {"100", "2", "1", "2.5", Msg::RegenIntervalOutOfLimits, "ValPlant(3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flow) + "/" + c.lines + "/" + c.inService + "/" + c.hours);
    OpenReady();
    Capacity(c.flow, c.lines, c.inService, c.hours);
    backend.AnswerMessageBox(ui::mb::OK);
    Continue();
    ExpectRefused(c.message, c.focus);
    w.Unload();
  }
}

TEST_F(PlantContinueTest, MinimumRunTimeByProcessAndDesignType) {
  struct Case {
    std::int16_t process;
    std::int16_t designType;
    const char* hours;
    bool accepted;
  };
  // Process 14 takes an empty or zero run time, but a time that is given must be long enough: 4
  // hours is refused, 5 passes. Process 1 passes with 3 hours, and process 6 or design type 3 with
  // just 1.
  const Case cases[] = {{14, 1, "", true}, {14, 1, "0", true}, {14, 1, "4", false}, {14, 1, "5", true},
                        {1, 1, "3", true}, {6, 1, "1", true},  {1, 3, "1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.process) + " " + c.hours);
    state.RunState.ProcessCode = c.process;
    state.RunState.DesignType = c.designType;
    steps.clear();
    OpenReady();
    w.ValPlant(3).SetText(c.hours);
    if (!c.accepted) backend.AnswerMessageBox(ui::mb::OK, "below 3 hours");
    Continue();
    EXPECT_EQ(steps.empty(), !c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(LastMessage(), Msg::RegenIntervalOutOfLimits);
    }
    w.Unload();
  }
}

TEST_F(PlantContinueTest, LeastRunTimeOnCustomVesselsIsAPlainNumber) {
  // The extremes of a double, among them 1e-320, which lies below the smallest normal value, count
  // as invalid numbers. Here an empty box is refused with the focus on the hours themselves, not
  // on the net flow.
  const struct {
    const char* hours;
    int message;  // 0: accepted
  } cases[] = {{"-1e308", Msg::InvalidNumber}, {"1e-320", Msg::InvalidNumber},       {"1e308", Msg::InvalidNumber},
               {"", Msg::InputNotAccepted},    {"2", Msg::RegenIntervalOutOfLimits}, {"16", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hours);
    state.RunState.DesignType = core::design_type::NewPlantCustomVessels;
    state.RunState.VesselSelect = 1;
    steps.clear();
    OpenReady();
    ASSERT_TRUE(w.ValPlant(3).Enabled());
    w.ValPlant(3).SetText(c.hours);
    if (c.message != 0) backend.AnswerMessageBox(ui::mb::OK);
    Continue();
    EXPECT_EQ(steps.empty(), c.message != 0);
    if (c.message != 0) {
      ExpectRefused(c.message, "ValPlant(3)");
      // The refused text stays in the box as typed.
      EXPECT_EQ(Box(3), c.hours);
    }
    w.Unload();
  }
}

TEST_F(PlantContinueTest, DaysBoxGivesTheHoursChecked) {
  OpenReady();
  w.ValPlant(3).SetText("");
  // Typing days fills the emptied hours box: 0.1 x 24 = 2.4, which is under the 3 hours needed.
  w.ValPlant(8).SetText("0.1");  // 2.4 hours
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  ExpectRefused(Msg::RegenIntervalOutOfLimits);
  EXPECT_EQ(Box(3), "2.4");
}

TEST_F(PlantContinueTest, HiddenNetFlowSkipsTheCapacityChecks) {
  state.RunState.ProcessCode = 8;
  OpenReady();
  // The three empty boxes would be refused if the net flow were visible; with it hidden, the first
  // complaint is about ValPlant(6).
  Capacity("", "", "", "8");
  w.Option6(0).SetValue(true);
  EXPECT_FALSE(w.ValPlant(0).Visible());
  EXPECT_EQ(w.Label22(0).Caption(), "Total flow after mixing");
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  ExpectRefused(Msg::FillInBoxes, "ValPlant(6)");

  w.ValPlant(6).SetText("200");
  w.ValPlant(5).SetText("60");
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  ExpectRefused(Msg::InputNotAccepted, "ValPlant(5)");
  // The refusal also replaces the 60 with 50, so the next click passes with nothing retyped.
  EXPECT_EQ(Box(5), "50");

  Continue();
  EXPECT_EQ(LastStep(), "ReGenPaRam");
}

TEST_F(PlantContinueTest, DuoVesselRulesOfASeriesList) {
  struct Case {
    std::int16_t cation, anion, anionSystem;
    bool refused;
  };
  // Anion layout 4 is refused beside cation layout 4 but passes beside 2. Anion regeneration
  // system 2 is refused with anion layout 3 but passes with 2.
  const Case cases[] = {
      {4, 5, 1, false},  // Strativ: layout 5 clears the mark of the cation side
      {4, 4, 1, true},  {2, 4, 1, false}, {2, 3, 2, true}, {2, 2, 2, false}, {1, 3, 1, false},
  };
  state.RunState.CustomVesselMode = 4;  // given resin volumes: no layout 3 check
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cation) + " " + std::to_string(c.anion) + " " + std::to_string(c.anionSystem));
    state.PlantConfig.CationLayout = c.cation;
    state.PlantConfig.AnionLayout = c.anion;
    state.PlantConfig.AnionRegenSys = c.anionSystem;
    steps.clear();
    OpenReady();
    if (c.refused) backend.AnswerMessageBox(ui::mb::OK);
    Continue();
    if (c.refused) {
      ExpectRefused(Msg::DuoVesselSacSbaOnly);
    } else {
      EXPECT_EQ(LastStep(), "ExWaterQuality");
    }
    // Indexing the map adds a missing entry as false, so this also holds when the entry was never
    // set.
    EXPECT_FALSE(navigation[23]);
    w.Unload();
  }
}

TEST_F(PlantContinueTest, SeriesListWithAnotherProcessOrAPairLayout) {
  state.RunState.CustomVesselMode = 2;
  state.RunState.ProcessCode = 5;
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AnionLayout = 2;
  state.PlantConfig.AnionRegenSys = 1;
  OpenReady();
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  ExpectRefused(Msg::InputNotAccepted);
  w.Unload();

  // Mode 2 and cation layout 2 carry over from the first half; with the process now accepted,
  // anion layout 3 is what gets refused.
  state.RunState.ProcessCode = 1;
  state.PlantConfig.AnionLayout = 3;
  OpenReady();
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  ExpectRefused(Msg::LayoutNotInVesselSeries);
}

TEST_F(PlantContinueTest, SingleVesselListEnablesFineTuning) {
  state.RunState.CustomVesselMode = 1;
  OpenReady();
  Continue();
  EXPECT_TRUE(navigation[23]);
}

// The question depends on silica's share of the anion load. FMA 4 gives 1 / 5, about 0.2, and
// passes; FMA 1 gives 1 / 2 = 0.5 and asks.
class LayeredSilicaTest : public PlantContinueTest {
 protected:
  // Silica 60 mg/l = 1 meq/l; FMA and the CO2 behind the degasifier make up the rest.
  void OpenWithShare(double fma) {
    // Set on each call, because an answer in an earlier case may have moved the selection to 5 or
    // 3.
    anionEntry = 4;
    Feed(1, 0, 10, 60, fma);
    Open();
    w.Option5(1).SetValue(true);
    w.ValPlant(7).SetText("0.000001");  // the least residual CO2 a box takes
    Capacity("100", "2", "1", "8");
  }
};

TEST_F(LayeredSilicaTest, ShareOfOneFifthPassesWithoutAQuestion) {
  OpenWithShare(4);  // 1 / (1 + 4 + tiny): just below 0.2 in single precision
  // Starts at 1 so that the 0 read afterwards proves Continue reset it.
  stores.WriteWarnFlag(core::StoWarn::StepwiseSilicaAnswer, 1);
  Continue();
  EXPECT_EQ(LastStep(), "ExWaterQuality");
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::StepwiseSilicaAnswer), 0);
}

TEST_F(LayeredSilicaTest, AnswersToTheQuestion) {
  struct Case {
    int button;  // 1 intermediate plate, 2 two vessels, 3 continue with same
    int anionEntry;
    const char* step;
    std::int16_t flag;
  };
  const Case cases[] = {{1, 5, "ChoiceLayout", 0}, {2, 3, "ChoiceLayout", 0}, {3, 4, "ExWaterQuality", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    steps.clear();
    OpenWithShare(1);
    // Registered before the click, since the dialog runs inside Continue, with the plant window
    // hidden meanwhile. CmdNo selects entry 5 and CmdYes entry 3, both returning to the layout
    // step; CmdCancel keeps 4, goes on and stores the flag as 1.
    backend.WhenModal("Frm_YesNo", [&] {
      EXPECT_FALSE(w.IsShown());
      if (c.button == 1) dialog.CmdNo.UserClick();
      if (c.button == 2) dialog.CmdYes.UserClick();
      if (c.button == 3) dialog.CmdCancel.UserClick();
    });
    Continue();
    EXPECT_EQ(LastStep(), c.step);
    EXPECT_EQ(anionEntry, c.anionEntry);
    EXPECT_FALSE(w.IsShown());
    EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::StepwiseSilicaAnswer), c.flag);
    w.Unload();
  }
}

TEST_F(LayeredSilicaTest, KeptLayeredBedShowsTheWindowAgainForALaterRefusal) {
  OpenWithShare(1);
  // The question comes before the capacity checks, so the empty lines box is refused only after
  // the answer, and the hidden window must return for it.
  w.ValPlant(1).SetText("");
  backend.WhenModal("Frm_YesNo", [&] { dialog.CmdCancel.UserClick(); });
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  ExpectRefused(Msg::InputNotAccepted, "ValPlant(0)");
}

TEST_F(LayeredSilicaTest, TwoSeparateVesselsAreNotAsked) {
  OpenWithShare(1);
  // Has to follow OpenWithShare, which selects 4. The share is still 0.5, so only the layout keeps
  // the question away.
  anionEntry = 5;
  Continue();
  EXPECT_EQ(LastStep(), "ExWaterQuality");
}

}  // namespace
}  // namespace plz::input
