/*
 * Runs the polishing stage window without a screen, from its lists and options to the step that
 * follows Continue or Back. PolishChoiceTest prepares a state for process 1 and replaces the
 * following windows and calculations with hooks that append their names to steps, so a test can
 * check both where the window leads and in which order. Tests change process, layouts or units
 * before Open and then act as the user would. The parameterised suites derive from the same
 * fixture and cover resin pairs, the checks at Continue and the way back. The last tests gather
 * the entries into the state and stores and restore them from a snapshot.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/ResinSlots.h"
#include "input/PolishChoice.h"
#include "shell/FormNames.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

// The polishing stage window headless; the steps it goes on to are recorded by name.
class PolishChoiceTest : public ::testing::Test, public test::ShellHarness {
 protected:
  // Starting point of each test: process 1, design type 1 and polishing layout 1 with plain
  // regeneration systems. A test overrides what it needs before Open. The hooks are in place
  // before any window is shown, so a step that is reached is recorded rather than run.
  PolishChoiceTest() {
    test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 3;
    state.PlantConfig.PolishLayout = 1;
    state.PlantConfig.CationRegenSys = 1;
    state.PlantConfig.AnionRegenSys = 1;
    // The factors are derived from the unit flags, so they have to be computed again after each
    // change of the flags, as UseUsUnits does.
    core::SetUnitFactors(state.UnitSystem);
    PolishChoiceHooks& h = polish.Hooks();
    // Returns a hook that keeps the pointer it was given, not a copy of the text; this works
    // because the callers pass string literals, which live as long as the program.
    auto record = [this](const char* step) { return [this, step] { steps.emplace_back(step); }; };
    StandInSteps(steps, {{shell::form::Frm_ChoiCeReSin, "ChoiCeReSin"},
                         {shell::form::Frm_ReGenPaRam, "ReGenPaRam"},
                         {shell::form::Frm_ExWaterQuality, "ExWaterQuality"},
                         {shell::form::Frm_FeedDaTaRvp, "FeedDaTaRvp"}});
    h.RunNewDesignCalculation = record("Calculation");
    h.StartCalcNew = record("StartCalcNew");
    // The number of the choice step becomes part of the recorded name, so the tests can tell the
    // readings apart and check their order.
    h.ReadProcessChoices = [this](design::ChoiceStep step) {
      steps.push_back("ReadProcessChoices" + std::to_string(static_cast<int>(step)));
    };
  }

  void UseUsUnits() {
    state.UnitSystem.Metric = core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }
  Frm_ChoicePolish& Open() {
    w.Show();
    return w;
  }
  void Continue() { w.CmdContinue.UserClick(); }
  std::vector<int> Messages() const { return test::MessageNumbers(backend); }
  // An empty string stands for no active control, so a comparison with a box name then fails
  // instead of reading a null pointer.
  std::string Focused() const {
    const ui::Control* c = w.ActiveControl();
    return c ? c->FullName() : std::string();
  }
  std::vector<std::string> Items(const ui::ListBox& list) const {
    std::vector<std::string> items;
    for (int k = 0; k < list.ListCount(); ++k) items.push_back(list.List(k));
    return items;
  }

  // Members are initialised in the order of their declaration, so polish has to stay ahead of w,
  // which refers to its window.
  PolishChoice polish{Context()};
  Frm_ChoicePolish& w = polish.Window();
  std::vector<std::string> steps;
  std::map<int, bool>& navigation = services.Navigation;
};

TEST_F(PolishChoiceTest, DemineralisationLayoutOffersSevenPairsAndTheDesignFlow) {
  Open();
  // The two lists run in parallel: the entries at one position form a pair, so their counts have
  // to agree.
  EXPECT_EQ(w.LstSAC.ListCount(), 7);
  EXPECT_EQ(w.LstSBA.ListCount(), 7);
  EXPECT_FALSE(w.Frame4.Visible());
  EXPECT_TRUE(w.Frame3.Visible());
  EXPECT_FALSE(w.Frame7.Visible());
  EXPECT_EQ(w.Label6(8).Caption(), "Bv/h");
  EXPECT_TRUE(w.Option1(0).Value());
  EXPECT_TRUE(w.Option2(1).Value());
  EXPECT_TRUE(w.Option6(2).Value());
  EXPECT_FALSE(w.Option6(3).Enabled());
  EXPECT_TRUE(navigation[6]);
}

TEST_F(PolishChoiceTest, CondensatePolishingDropsTheOrvaneK1PairAndKeepsPartners) {
  state.RunState.ProcessCode = 6;
  Open();
  EXPECT_TRUE(w.Frame4.Visible());
  EXPECT_EQ(w.Label6(7).Caption(), "Maximum design velocity");
  EXPECT_EQ(w.Label6(8).Caption(), "m/h");
  // A name can occur twice because a resin may have more than one partner: "Orvane K2" stands at
  // position 2 with "Orvane N1" and at position 3 with "Orvane NM". A pair is therefore identified
  // by its position and not by its text.
  EXPECT_EQ(Items(w.LstSAC), (std::vector<std::string>{"Pellion 710K", "Pellion 640K", "Orvane K2", "Orvane K2",
                                                       "Orvane KM", "Tarvon KG-2"}));
  EXPECT_EQ(Items(w.LstSBA), (std::vector<std::string>{"Pellion 620N", "Pellion 620N", "Orvane N1", "Orvane NM",
                                                       "Orvane NM", "Tarvon NG-3"}));
  EXPECT_TRUE(navigation[5]);
  EXPECT_TRUE(navigation[6]);
  // The velocity box is never filled from the pair.
  w.LstSAC.UserSelect(5);
  EXPECT_EQ(w.Text1(3).Text(), "");
}

TEST_F(PolishChoiceTest, UsUnitCaptions) {
  UseUsUnits();
  Open();
  EXPECT_EQ(w.Label6(8).Caption(), "Gpm/ft3");
}

// One choice of a pair: the unit system, the position, the list it is made in, and the mixed bed
// class and design flow that must follow.
struct PairCase {
  bool us;
  int position;
  bool viaAnion;
  const char* cls;
  const char* flow;
};

class PolishPairTest : public PolishChoiceTest, public ::testing::WithParamInterface<PairCase> {};

// A choice in either list has to move the other list to the same position, create the mixed bed in
// the polishing slot, propose its design flow and mark the resins as not built.
TEST_P(PolishPairTest, SelectingEitherListSelectsThePairAndCreatesItsMixedBed) {
  const PairCase& c = GetParam();
  if (c.us) UseUsUnits();
  Open();
  (c.viaAnion ? w.LstSBA : w.LstSAC).UserSelect(c.position);
  EXPECT_EQ(w.LstSAC.ListIndex(), c.position);
  EXPECT_EQ(w.LstSBA.ListIndex(), c.position);
  EXPECT_EQ(slots.Polishing.ClassName(), c.cls);
  EXPECT_EQ(w.Text1(3).Text(), c.flow);
  EXPECT_FALSE(core::IsSet(state.PlantConfig.ResinsBuilt));
}

// Each US row repeats a metric one with the flow divided by 8: 50 becomes 6.25 and 40 becomes 5.
// Position 4 is chosen through the anion list and the others through the cation list, so both
// directions are covered.
INSTANTIATE_TEST_SUITE_P(Pairs, PolishPairTest,
                         ::testing::Values(PairCase{false, 4, true, "MBGel10mpOrv", "50"},
                                           PairCase{true, 4, true, "MBGel10mpOrv", "6.25"},
                                           PairCase{false, 6, false, "MBGel10", "40"},
                                           PairCase{true, 6, false, "MBGel10", "5"},
                                           PairCase{false, 0, false, "MBGelPel10", "50"}));

TEST_F(PolishChoiceTest, TypedDesignFlowIsKept) {
  Open();
  // Typed before the pair is chosen; the proposal fills an empty box but must not replace an
  // entry.
  w.Text1(3).SetText("45");
  w.LstSAC.UserSelect(3);
  EXPECT_EQ(w.Text1(3).Text(), "45");
}

TEST_F(PolishChoiceTest, PellionPairDisablesSodiumForGood) {
  Open();
  // Sodium is chosen first so that the Pellion pair has something to undo: it moves the choice
  // back to Option1(0) and locks Option1(1). Going on to pair 3 does not unlock it.
  w.Option1(1).SetValue(true);
  w.LstSAC.UserSelect(1);
  EXPECT_TRUE(w.Option1(0).Value());
  EXPECT_FALSE(w.Option1(1).Enabled());
  w.LstSAC.UserSelect(3);
  EXPECT_FALSE(w.Option1(1).Enabled());
  EXPECT_TRUE(w.Option2(0).Enabled());
}

TEST_F(PolishChoiceTest, BufferBeadsOnlyWithThePellion710KPairAndHidingKeepsTheTick) {
  Open();
  w.LstSAC.UserSelect(0);
  ASSERT_TRUE(w.Check1.Visible());
  w.Check1.UserClick();
  w.LstSAC.UserSelect(2);
  EXPECT_FALSE(w.Check1.Visible());
  // Changing the pair hides the box but keeps its tick. That is why Continue still reports that
  // the inert layer brings no advantage; the message is a notice, and the calculation starts all
  // the same.
  EXPECT_EQ(w.Check1.Value(), 1);
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  EXPECT_EQ(Messages(), std::vector<int>{core::Msg::MbInertLayerNoAdvantage});
  EXPECT_EQ(steps.back(), "Calculation");
  EXPECT_TRUE(w.Choices().Check1);
}

TEST_F(PolishChoiceTest, ReadyToUseResinsAndTheirNotes) {
  // With ready-to-use resins the list in Frame7 takes the place of the pair lists, and Option6(3),
  // otherwise disabled, becomes the choice.
  state.PlantConfig.ReadyToUse = core::FlagTrue;
  Open();
  EXPECT_FALSE(w.Frame3.Visible());
  EXPECT_TRUE(w.Frame7.Visible());
  EXPECT_FALSE(w.Frame2.Enabled());
  EXPECT_TRUE(w.Option6(3).Value());
  EXPECT_TRUE(w.Option1(0).Value());
  EXPECT_TRUE(w.Option2(0).Value());
  // The two notes exclude each other: entry 2 shows Label7(1), and going to entry 0 has to hide it
  // again as well as show Label7(0).
  w.LstMBready.UserSelect(2);
  EXPECT_TRUE(w.Label7(1).Visible());
  EXPECT_FALSE(w.Label7(0).Visible());
  w.LstMBready.UserSelect(0);
  EXPECT_TRUE(w.Label7(0).Visible());
  EXPECT_FALSE(w.Label7(1).Visible());
}

TEST_F(PolishChoiceTest, ActivationRestoresTheSimultaneousModeAndChlorideForm) {
  Open();
  w.Option6(0).SetValue(true);
  w.Option2(0).SetValue(true);
  w.Hide();
  // Showing the window again discards both choices made above: the regeneration mode returns to
  // Option6(2) and Option2(0) is no longer chosen.
  w.Show();
  EXPECT_TRUE(w.Option6(2).Value());
  EXPECT_FALSE(w.Option2(0).Value());
}

TEST_F(PolishChoiceTest, WorkingMixedBedShowsTheScavengerAndHidesThePolisherFlow) {
  state.PlantConfig.CationRegenSys = 6;
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  state.PlantConfig.CationLayout = 9;
  Open();
  EXPECT_TRUE(w.Frame5.Visible());
  EXPECT_FALSE(w.Frame6.Visible());
  // The resin pair is chosen first, so the message at Continue can only be about the scavenger,
  // which has its own list.
  w.LstSAC.UserSelect(2);
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  EXPECT_EQ(Messages(), std::vector<int>{core::Msg::SelectAtLeastOne});
  EXPECT_TRUE(w.IsShown());
  w.LstScav.UserSelect(0);
  // One answer was queued and used by the first attempt; this time no message may come. The
  // working mixed bed goes on to StartCalcNew, where the other layouts tested here go to
  // "Calculation".
  Continue();
  EXPECT_EQ(steps, (std::vector<std::string>{"ReadProcessChoices2", "ReadProcessChoices3", "StartCalcNew"}));
  EXPECT_FALSE(navigation[19]);
}

TEST_F(PolishChoiceTest, SbaLessPolishingLayoutsHideTheAnionList) {
  state.PlantConfig.PolishLayout = 4;
  Open();
  EXPECT_FALSE(w.LstSBA.Visible());
  EXPECT_FALSE(w.Frame2.Enabled());
  EXPECT_FALSE(w.Frame1(1).Enabled());
}

TEST_F(PolishChoiceTest, WacPolisherPassesWithoutSelection) {
  state.PlantConfig.PolishLayout = 3;
  Open();
  // Nothing is selected, which layout 1 refuses with SelectAtLeastOne. Layout 3 lets it pass,
  // reads choice steps 2 and 3 and starts the calculation.
  Continue();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(steps, (std::vector<std::string>{"ReadProcessChoices2", "ReadProcessChoices3", "Calculation"}));
  EXPECT_FALSE(w.IsShown());
}

TEST_F(PolishChoiceTest, CondensateLayoutsAndRegenerationPlace) {
  state.RunState.ProcessCode = 6;
  Open();
  w.LstSAC.UserSelect(0);
  w.Check1.UserClick();
  // Moving to layout 2 clears the tick as well as hiding the box, unlike a change of the resin
  // pair, which keeps it.
  w.LstVesCond.UserSelect(2);
  EXPECT_EQ(w.Check1.Value(), 0);
  EXPECT_FALSE(w.Check1.Visible());
  EXPECT_EQ(w.Label6(3).Caption(), "[SBA]");
  EXPECT_TRUE(w.Frame8.Visible());
  EXPECT_FALSE(w.Frame2.Visible());
  EXPECT_TRUE(w.OptReg(5).Value());
  EXPECT_FALSE(w.OptReg(4).Visible());
  // Option8(0) hides the regeneration frame altogether, and Option8(1) brings it back. Frame2
  // stays hidden in between, since it belongs to the layouts with a mixed bed.
  w.Option8(0).UserClick();
  EXPECT_FALSE(w.Frame8.Visible());
  EXPECT_FALSE(w.Frame2.Visible());
  w.Option8(1).UserClick();
  EXPECT_TRUE(w.Frame8.Visible());
  // Layout 0 has no separate cation vessel, so the first run time box is locked. Layout 1 unlocks
  // it and shows the buffer bead box again, because pair 0 is still selected.
  w.LstVesCond.UserSelect(0);
  EXPECT_EQ(w.Label6(3).Caption(), "[MB]");
  EXPECT_FALSE(w.Text1(0).Enabled());
  EXPECT_TRUE(w.Frame2.Visible());
  EXPECT_FALSE(w.Frame8.Visible());
  w.LstVesCond.UserSelect(1);
  EXPECT_TRUE(w.Text1(0).Enabled());
  EXPECT_TRUE(w.Check1.Visible());
}

TEST_F(PolishChoiceTest, PolishingCationVesselStaysIncluded) {
  state.RunState.ProcessCode = 6;
  Open();
  w.LstVesCond.UserSelect(2);
  // The click would take the tick away, but the window puts it back, and choosing a regeneration
  // place afterwards leaves it set.
  w.Check3.UserClick();
  EXPECT_EQ(w.Check3.Value(), 1);
  w.OptReg(1).UserClick();
  EXPECT_EQ(w.Check3.Value(), 1);
}

TEST_F(PolishChoiceTest, CondenserLeakRunTimeExcludesTheNormalOnes) {
  state.RunState.ProcessCode = 6;
  Open();
  w.LstVesCond.UserSelect(1);
  // The leak run time in box 2 and the normal ones in boxes 0 and 1 lock each other out. Emptying
  // the filled box unlocks the other side again.
  w.Text1(2).SetText("12");
  EXPECT_FALSE(w.Text1(0).Enabled());
  EXPECT_FALSE(w.Text1(1).Enabled());
  w.Text1(2).SetText("");
  EXPECT_TRUE(w.Text1(0).Enabled());
  EXPECT_TRUE(w.Text1(1).Enabled());
  w.Text1(1).SetText("24");
  EXPECT_FALSE(w.Text1(2).Enabled());
  // Box 1 has to be emptied before box 2 can be used. Emptying box 2 then unlocks boxes 0 and 1
  // just as far as the layout allows.
  w.Text1(1).SetText("");
  w.LstVesCond.UserSelect(0);
  w.Text1(2).SetText("5");
  w.Text1(2).SetText("");
  EXPECT_FALSE(w.Text1(0).Enabled());  // no SAC vessel with [MB]
}

// One press of Continue in process 6. The texts sac, second and velocity go into boxes 0, 1 and 3;
// name becomes part of the test name, so it must be unique and made of letters and digits.
struct ContinueCase {
  const char* name;
  bool us;
  int layout;  // LstVesCond, -1 none
  const char* sac;
  const char* second;
  const char* velocity;
  int message;  // 0 passes
  int focus;    // box with the focus after the message, -1 not checked
};

class PolishContinueTest : public PolishChoiceTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(PolishContinueTest, CondensateChecks) {
  const ContinueCase& c = GetParam();
  state.RunState.ProcessCode = 6;
  if (c.us) UseUsUnits();
  Open();
  // A pair is always selected, so that the missing selection message cannot hide the check that a
  // case is about.
  w.LstSAC.UserSelect(2);
  if (c.layout >= 0) w.LstVesCond.UserSelect(c.layout);
  w.Text1(0).SetText(c.sac);
  w.Text1(1).SetText(c.second);
  w.Text1(3).SetText(c.velocity);
  if (c.message != 0) backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  if (c.message == 0) {
    EXPECT_TRUE(Messages().empty());
    // Process 6 reads choice step 1 as well, before the steps 2 and 3 that the process 1 tests
    // see.
    EXPECT_EQ(steps, (std::vector<std::string>{"ReadProcessChoices1", "ReadProcessChoices2", "ReadProcessChoices3",
                                               "Calculation"}));
  } else {
    EXPECT_EQ(Messages(), std::vector<int>{c.message});
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(w.IsShown());
    if (c.focus >= 0) {
      EXPECT_EQ(Focused(), w.Text1(c.focus).FullName());
    }
  }
}

// Intervals may be empty but not below 8 hours: 7.99 fails and 8 passes. The velocity runs from 5
// to 130 m/h with both ends accepted; in US units 5 m/h is about 2.045 gpm/ft2, so 2.05 passes and
// 2 fails. With two vessels, one run time alone is reported and the focus goes to the empty box.
// With the mixed bed alone there is just one run time to give, so 24 in box 1 passes, as it does
// without a chosen layout.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolishContinueTest,
    ::testing::Values(
        ContinueCase{"NotNumeric", false, 1, "abc", "", "", core::Msg::InvalidNumber, 0},
        ContinueCase{"Below8", false, 1, "7.99", "24", "", core::Msg::RegenIntervalOutOfLimits, 0},
        ContinueCase{"Second7", false, 1, "24", "7", "", core::Msg::RegenIntervalOutOfLimits, 1},
        ContinueCase{"Eight", false, 1, "8", "8", "", 0, -1}, ContinueCase{"Empty", false, 1, "", "", "", 0, -1},
        ContinueCase{"Slow", false, 0, "", "", "4.9", core::Msg::InputNotAccepted, 3},
        ContinueCase{"Fast", false, 0, "", "", "131", core::Msg::InputNotAccepted, 3},
        ContinueCase{"Five", false, 0, "", "", "5", 0, -1}, ContinueCase{"OneThirty", false, 0, "", "", "130", 0, -1},
        ContinueCase{"UsLow", true, 0, "", "", "2.05", 0, -1}, ContinueCase{"UsHigh", true, 0, "", "", "53.3", 0, -1},
        ContinueCase{"UsBelow", true, 0, "", "", "2", core::Msg::InputNotAccepted, 3},
        ContinueCase{"SacOnly", false, 1, "24", "", "", core::Msg::RunTimeInputOptional, 1},
        ContinueCase{"MbOnly", false, 2, "", "24", "", core::Msg::RunTimeInputOptional, 0},
        ContinueCase{"MbAloneWithMb", false, 0, "", "24", "", 0, -1},
        ContinueCase{"NoLayoutCountsAsMb", false, -1, "", "24", "", 0, -1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PolishChoiceTest, ExistingPlantSkipsTheVelocityAndGoesToTheDescription) {
  state.RunState.ProcessCode = 6;
  state.RunState.DesignType = 2;
  Open();
  EXPECT_FALSE(w.Text1(3).Enabled());
  w.LstSAC.UserSelect(0);
  // 200 is above the limit of 130 m/h, so passing shows that the check is left out for this design
  // type, where the box is locked.
  w.Text1(3).SetText("200");
  Continue();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(steps.back(), "FeedDaTaRvp");
}

TEST_F(PolishChoiceTest, ZeroDesignFlowIsClearedAtContinue) {
  Open();
  w.LstSAC.UserSelect(2);
  w.Text1(3).SetText("0");
  // A design flow of 0 is treated as not given: Continue empties the box rather than refusing it.
  Continue();
  EXPECT_EQ(w.Text1(3).Text(), "");
}

TEST_F(PolishChoiceTest, MissingResinSelection) {
  Open();
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  // Refused before any choice is read, so not even a ReadProcessChoices step is recorded.
  EXPECT_EQ(Messages(), std::vector<int>{core::Msg::SelectAtLeastOne});
  EXPECT_TRUE(steps.empty());
}

struct BackCase {
  std::int16_t process;
  std::int16_t cationSys;
  bool ready;
  const char* step;
};

class PolishBackTest : public PolishChoiceTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(PolishBackTest, BackReturnsToTheStepBefore) {
  const BackCase& c = GetParam();
  state.RunState.ProcessCode = c.process;
  state.PlantConfig.CationRegenSys = c.cationSys;
  state.PlantConfig.ReadyToUse = core::ToFlag(c.ready);
  Open();
  w.CmdBack.UserClick();
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(steps, std::vector<std::string>{c.step});
}

// The rows fix the order of the rules. Ready-to-use resins win over regeneration system 6, as the
// third row shows against the second. Processes 6 and 9 go back to the regeneration parameters
// even with system 1, and what is left returns to the resin choice.
INSTANTIATE_TEST_SUITE_P(Steps, PolishBackTest,
                         ::testing::Values(BackCase{1, 1, true, "ExWaterQuality"}, BackCase{1, 6, false, "ReGenPaRam"},
                                           BackCase{1, 6, true, "ExWaterQuality"}, BackCase{6, 1, false, "ReGenPaRam"},
                                           BackCase{9, 1, false, "ReGenPaRam"}, BackCase{1, 1, false, "ChoiCeReSin"}));

TEST_F(PolishChoiceTest, GatheredRunTimesAndStoreRecords) {
  state.RunState.ProcessCode = 6;
  Open();
  w.Text1(1).SetText("24");
  w.Text1(3).SetText("100");
  // Empty boxes are gathered as 0. The 24 in box 1 also sets the store flag for a fixed run time,
  // while the leak flag is written as 0.
  w.GatherInputs(core::GatherMode::AllWindows);
  EXPECT_EQ(state.PlantInput.PolishRunSac, 0);
  EXPECT_EQ(state.PlantInput.PolishRunMb, 24);
  EXPECT_EQ(state.PlantInput.PolishRunLeak, 0);
  EXPECT_EQ(state.PlantInput.PolishMaxFlow, 100);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PolishRuntimeFixed), 1);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::CondenserLeakRuntimeGiven), 0);
  // Emptied before box 2 is filled, because the two exclude each other. The second gathering has
  // to turn both flags round, so a flag left over from the first would show.
  w.Text1(1).SetText("");
  w.Text1(2).SetText("12.5");
  w.GatherInputs(core::GatherMode::AllWindows);
  EXPECT_EQ(state.PlantInput.PolishRunLeak, 12.5);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PolishRuntimeFixed), 0);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::CondenserLeakRuntimeGiven), 1);
}

TEST_F(PolishChoiceTest, SnapshotRoundTrip) {
  state.RunState.ProcessCode = 6;
  Open();
  w.LstVesCond.UserSelect(2);
  w.OptReg(2).UserClick();
  // Chosen through the anion list; the snapshot has to bring back position 3 in both lists.
  w.LstSBA.UserSelect(3);
  w.Option1(1).SetValue(true);
  w.Text1(0).SetText("24");
  w.Text1(1).SetText("36");
  w.Text1(3).SetText("110");
  state.PlantConfig.PolishLayout = 8;
  core::SnapshotWriter out;
  w.WriteSnapshot(out);
  w.Unload();
  // Makes sure the old window is gone, so that the values below come from the snapshot lines and
  // not from controls still in memory.
  ASSERT_FALSE(w.Loaded());
  core::SnapshotReader in(out.Lines());
  w.RestoreSnapshot(in);
  EXPECT_EQ(w.LstVesCond.ListIndex(), 2);
  EXPECT_TRUE(w.OptReg(2).Value());
  EXPECT_EQ(w.LstSAC.ListIndex(), 3);
  EXPECT_EQ(w.LstSBA.ListIndex(), 3);
  EXPECT_TRUE(w.Option1(1).Value());
  EXPECT_EQ(w.Label6(3).Caption(), "[SBA]");
  EXPECT_EQ(w.Text1(0).Text(), "24");
  EXPECT_EQ(w.Text1(1).Text(), "36");
  EXPECT_EQ(w.Text1(3).Text(), "110");
  EXPECT_EQ(w.Choices().Option6, 2);
}

// A damaged snapshot whose list indexes are out of any integer's range: each is skipped as an
// overflow and the lists keep their selection.
TEST_F(PolishChoiceTest, SnapshotIndexOutOfRangeIsSkippedAsOverflow) {
  state.RunState.ProcessCode = 6;
  Open();
  // A selection other than the first entry, so a list reset to 0 or to none would be noticed after
  // the failed restore.
  w.LstVesCond.UserSelect(2);
  ui.Skips().Clear();
  core::SnapshotReader in(std::vector<std::string>{"1e10", "1e10"});
  w.RestoreSnapshot(in);
  EXPECT_EQ(w.LstVesCond.ListIndex(), 2);
  // Without this an empty list would let the loop below pass unchecked. The list was cleared just
  // before the restore, so its entries belong to the two damaged lines.
  ASSERT_FALSE(ui.Skips().Skipped().empty());
  for (const core::SkippedStep& s : ui.Skips().Skipped()) EXPECT_EQ(s.What, "Overflow");
}

}  // namespace
}  // namespace plz::input
