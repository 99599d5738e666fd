/*
 * Checks what the resin window does around the grade lists: the questions and refusals on
 * Continue, the step that Continue or Back leads to, and how a choice survives closing and a
 * snapshot. Message box answers are queued before the click that raises the boxes, and are used in
 * that order. Continue reads the feed values and the state at the moment of the click, so several
 * tests change them while the window is open. Messages accumulate over a test, whereas steps can
 * be cleared between parts.
 */
#include <gtest/gtest.h>

#include "core/InputSections.h"
#include "input/ResinChoiceFixture.h"

namespace plz::input {
namespace {

// A feed water with a high silica share: 0.5 meq/l silica against 1 meq/l strong anions and no CO2.
void HighSilica(std::map<FeedValue, std::string>& feed) {
  feed[FeedValue::Silica] = "30";
  feed[FeedValue::Fma] = "1";
}

// Three cases at 85 degrees isolate the rule: process 2 with "Tarvon KG-1" asks, while changing
// either the grade or the process removes the question.
TEST_F(ResinChoiceFixture, HotSofteningWaterAsksAboutCrossLinkedSac) {
  struct Case {
    std::int16_t process;
    const char* sac;
    bool asks;
  };
  const Case cases[] = {{2, "Tarvon KG-1", true}, {2, "Orvane KM", false}, {1, "Tarvon KG-1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sac);
    state.RunState.ProcessCode = c.process;
    state.PlantConfig.AnionLayout = c.process == 2 ? 0 : 3;
    feed[FeedValue::TempC] = "85";
    Open();
    Frm_ChoiCeReSin::SelectText(w.LstSAC, c.sac);
    steps.clear();
    // The message list keeps growing over the loop, so each case compares against the count before
    // its own click.
    const std::size_t before = Messages().size();
    if (c.asks) backend.AnswerMessageBox(ui::mb::No, "Orvane KM");
    Continue();
    EXPECT_EQ(Messages().size() - before, c.asks ? 1U : 0U);
    EXPECT_EQ(steps.empty(), c.asks);
    // UnloadAllowed lets this one Unload succeed. The next case then loads a fresh window instead
    // of inheriting the selection.
    w.UnloadAllowed = true;
    w.Unload();
    w.UnloadAllowed = false;
  }
}

// The refusal also clears the SBA selection, so a second Continue gets past message 107 and stops
// at 187, the message for an enabled list with nothing selected.
TEST_F(ResinChoiceFixture, HotCausticRefusesType2SbaAndDropsTheSelection) {
  state.PlantConfig.CausticTemp = 50;
  Open();
  Frm_ChoiCeReSin::SelectText(w.LstSBA, "Orvane N2");
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  EXPECT_EQ(Messages(), std::vector<int>{107});
  EXPECT_EQ(Selected(w.LstSBA), "-");
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  EXPECT_EQ(Messages(), (std::vector<int>{107, 187}));
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(w.IsShown());
}

TEST_F(ResinChoiceFixture, EnabledListWithoutSelectionStopsContinue) {
  Open();
  // Activation has preselected a grade, so the selection must be removed by hand to reach this
  // check.
  w.LstSAC.SetListIndex(-1);
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  EXPECT_EQ(Messages(), std::vector<int>{187});
  EXPECT_TRUE(steps.empty());
}

TEST_F(ResinChoiceFixture, ScavengerNeedsASelectionWhenPlaced) {
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  Open();
  w.LstSCAV.SetListIndex(-1);
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  EXPECT_EQ(Messages(), std::vector<int>{187});
}

// Two questions share message number 117, and only their text tells them apart. The first quotes
// the silica share, 0.5 / (0.5 + 1) = 33.3 %; the second quotes 30, which the 35 degree feed
// exceeds. Yes to both lets the window go on.
TEST_F(ResinChoiceFixture, Type2SbaAskedForSilicaShareThenTemperature) {
  HighSilica(feed);
  feed[FeedValue::TempC] = "35";
  stores.WriteWarnFlag(95, 1);
  Open();
  Frm_ChoiCeReSin::SelectText(w.LstSBA, "Orvane N2");
  backend.AnswerMessageBox(ui::mb::Yes, "33.3%");
  backend.AnswerMessageBox(ui::mb::Yes, "30");
  Continue();
  EXPECT_EQ(Messages(), (std::vector<int>{117, 117}));
  EXPECT_EQ(stores.ReadWarnFlag(95), 1);
  EXPECT_EQ(stores.ReadWarnFlag(96), 1);
  // Continue also copies the temperature from the feed box into the design state.
  EXPECT_EQ(state.FeedWater.TempC, 35);
  EXPECT_EQ(LastStep(), "StartCalcNew");
  EXPECT_FALSE(w.IsShown());
  EXPECT_FALSE(orgLoadMenu);
}

// Both flags start at 1, so the zeros show that stopping at the first question also removes the
// record of the one that was not reached.
TEST_F(ResinChoiceFixture, NoToTheSilicaShareStopsWithTheRecordsCleared) {
  HighSilica(feed);
  stores.WriteWarnFlag(95, 1);
  stores.WriteWarnFlag(96, 1);
  Open();
  Frm_ChoiCeReSin::SelectText(w.LstSBA, "Orvane N2");
  backend.AnswerMessageBox(ui::mb::No);
  Continue();
  EXPECT_EQ(stores.ReadWarnFlag(95), 0);
  EXPECT_EQ(stores.ReadWarnFlag(96), 0);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(w.IsShown());
}

TEST_F(ResinChoiceFixture, SilicaShareCountsTheCarbonDioxideReachingTheAnion) {
  // 0.5 meq/l silica, 1 meq/l strong anions: 33 % without CO2; with 1.5 meq/l more the share is 17 %.
  HighSilica(feed);
  Open();
  Frm_ChoiCeReSin::SelectText(w.LstSBA, "Orvane N2");
  // Changed after Open on purpose, as the share is worked out on Continue. 66 mg/l of CO2 is 66 /
  // 44 = 1.5 meq/l, giving 0.5 / (0.5 + 1 + 1.5) = 17 %.
  state.PlantInput.DegasifierPos = core::degasifier::BeforeSac;
  state.PlantInput.ResidualCo2 = 66;
  Continue();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(LastStep(), "StartCalcNew");
  // Without a degasifier, from the alkalinity and the free CO2.
  steps.clear();
  state.PlantInput.DegasifierPos = core::degasifier::None;
  // 22 mg/l of free CO2 is 0.5 meq/l and the alkalinity adds 1, which makes 1.5 meq/l again and
  // the same 17 %.
  feed[FeedValue::MAlkalinity] = "1";
  feed[FeedValue::PAlkalinity] = "0";
  feed[FeedValue::FreeCo2] = "22";
  // The successful Continue hid the window, so it has to be shown again before the next click.
  w.Show();
  Continue();
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ResinChoiceFixture, SilicaShareInUsUnitsReadsTheIonsAsCaCO3) {
  state.UnitSystem.Metric = core::FlagFalse;
  core::SetUnitFactors(state.UnitSystem);
  // Silica keeps its 0.5 meq/l here. Read as CaCO3 it would be 30 / 50 = 0.6 and the message would
  // quote 37.5 % instead of 33.3 %.
  feed[FeedValue::Silica] = "30";
  feed[FeedValue::Fma] = "50";  // 1 meq/l
  Open();
  Frm_ChoiCeReSin::SelectText(w.LstSBA, "Orvane N2");
  backend.AnswerMessageBox(ui::mb::No, "33.3%");
  Continue();
  EXPECT_EQ(Messages(), std::vector<int>{117});
  // 150 ppm as CaCO3 of strong anions (3 meq/l) leaves the share below 20 %.
  feed[FeedValue::Fma] = "150";
  // No left the window open, so a second click is enough to read the new value: 0.5 / (0.5 + 3) =
  // 14.3 %.
  Continue();
  EXPECT_EQ(Messages().size(), 1U);
}

TEST_F(ResinChoiceFixture, HelpTopicsOnlyWhileTheHelpMenuIsEnabled) {
  std::vector<int>& topics = services.HelpTopics;
  bool helpMenu = true;
  // Captures helpMenu by reference, so changing the variable later switches help off without
  // installing the hook again.
  services.HelpEnabled = [&] { return helpMenu; };
  state.PlantConfig.CationLayout = 3;  // every heading enabled
  Open();
  for (int k = 0; k <= 3; ++k) w.Label1(k).UserClick();
  w.LblF1.UserClick();
  w.CmdLegal.SetVisible(true);
  w.CmdLegal.UserClick();
  EXPECT_EQ(topics, (std::vector<int>{543, 542, 545, 544, 999, 990}));
  helpMenu = false;
  w.LblF1.UserClick();
  EXPECT_EQ(topics.size(), 6U);
}

// The same feed and grade draw message 117 in process 1, so the silence here comes from the
// process code.
TEST_F(ResinChoiceFixture, SilicaShareNotCheckedForProcesses12To14) {
  HighSilica(feed);
  state.RunState.ProcessCode = 13;
  state.PlantConfig.CationLayout = 0;
  state.PlantConfig.AnionLayout = 2;
  Open();
  Frm_ChoiCeReSin::SelectText(w.LstSBA, "Orvane N2");
  Continue();
  EXPECT_TRUE(Messages().empty());
}

// An empty temperature box must leave the stored 20 alone instead of overwriting it with zero.
TEST_F(ResinChoiceFixture, EmptyFeedBoxesAskNothing) {
  state.FeedWater.TempC = 20;
  Open();
  Frm_ChoiCeReSin::SelectText(w.LstSBA, "Orvane N2");
  Continue();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(state.FeedWater.TempC, 20);
}

// A polishing stage decides first: layout 3 goes straight to the calculation and layout 1 to the
// polishing choice, as does cation system 6 without any stage. Otherwise design type 1 starts the
// calculation and type 3 goes to the feed data, whatever the vessel settings.
TEST_F(ResinChoiceFixture, GoesOnByPolishingStageAndDesignType) {
  struct Case {
    std::int16_t polish, cationSys, designType, customMode, vesselSelect;
    const char* step;
  };
  const Case cases[] = {{3, 2, 1, 0, 0, "Calculation"},  {1, 2, 1, 0, 0, "ChoicePolish"},
                        {0, 6, 1, 0, 0, "ChoicePolish"}, {0, 2, 1, 0, 0, "StartCalcNew"},
                        {0, 2, 3, 2, 1, "FeedDaTaRvp"},  {0, 2, 3, 2, 2, "FeedDaTaRvp"},
                        {0, 2, 3, 0, 1, "FeedDaTaRvp"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    state.PlantConfig.PolishLayout = c.polish;
    state.PlantConfig.CationRegenSys = c.cationSys;
    state.RunState.DesignType = c.designType;
    state.RunState.CustomVesselMode = c.customMode;
    state.RunState.VesselSelect = c.vesselSelect;
    steps.clear();
    // Leftover entries from the previous case would satisfy the count checks below.
    navigation.clear();
    reads = 0;
    Open();
    Continue();
    EXPECT_EQ(steps, std::vector<std::string>{c.step});
    const bool last = std::string(c.step) != "Calculation" && std::string(c.step) != "ChoicePolish";
    // The count comes first because [] would create the missing entry as false and look like a
    // step that was switched off.
    EXPECT_EQ(navigation.count(19) == 1 && !navigation[19], last);
    EXPECT_EQ(navigation.count(7) == 1 && navigation[7], last && c.designType != 1);
    // The window activated again, so the models are built afresh.
    if (last) {
      EXPECT_EQ(reads, 1);
    }
  }
}

// "Orvane K2" is not the default, so finding "Orvane K1" at the end proves that Back discarded the
// window and its choice.
TEST_F(ResinChoiceFixture, CloseBoxLeavesTheWindowOpenBackUnloadsIt) {
  Open();
  Frm_ChoiCeReSin::SelectText(w.LstSAC, "Orvane K2");
  EXPECT_FALSE(w.UserClose());
  EXPECT_TRUE(w.IsShown());
  state.RunState.ProgramUnload = core::FlagTrue;
  EXPECT_TRUE(w.Unload());
  state.RunState.ProgramUnload = core::FlagFalse;
  Open();
  Frm_ChoiCeReSin::SelectText(w.LstSAC, "Orvane K2");
  w.CmdBack.UserClick();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(LastStep(), "ReGenPaRam");
  Open();
  EXPECT_EQ(Selected(w.LstSAC), "Orvane K1");
}

TEST_F(ResinChoiceFixture, BackReturnsToThePreviousStep) {
  struct Case {
    std::int16_t process, cationSys;
    const char* step;
  };
  const Case cases[] = {{2, 5, "ExWaterQuality"}, {2, 2, "ChoiceLayout"}, {14, 2, "PlantParam"}, {1, 2, "ReGenPaRam"}};
  for (const Case& c : cases) {
    state.RunState.ProcessCode = c.process;
    state.PlantConfig.CationRegenSys = c.cationSys;
    Open();
    w.CmdBack.UserClick();
    EXPECT_EQ(LastStep(), c.step);
  }
}

TEST_F(ResinChoiceFixture, OtherDesignTypesHideTheIonicForms) {
  state.RunState.DesignType = 3;
  Open();
  EXPECT_EQ(w.Frame1.Height(), 4500);
  EXPECT_TRUE(w.option1(0).Enabled());
  // Unloading between the two design types makes the second Open load the window afresh under type
  // 2.
  w.Hide();
  w.UnloadAllowed = true;
  w.Unload();
  w.UnloadAllowed = false;
  state.RunState.DesignType = 2;
  Open();
  EXPECT_FALSE(w.option1(0).Enabled());
  EXPECT_FALSE(w.option2(1).Enabled());
}

TEST_F(ResinChoiceFixture, ActivationClearsBuiltModelsAndEnablesTheStep) {
  state.PlantConfig.ResinsBuilt = core::FlagTrue;
  Open();
  EXPECT_FALSE(core::IsSet(state.PlantConfig.ResinsBuilt));
  EXPECT_TRUE(navigation[5]);
  EXPECT_TRUE(orgLoadMenu);
  EXPECT_EQ(state.RunState.ActiveForm, "Frm_ChoiCeReSin");
}

TEST_F(ResinChoiceFixture, SnapshotRestoresTheChoiceByText) {
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  Open();
  Frm_ChoiCeReSin::SelectText(w.LstSAC, "Orvane K2");
  Frm_ChoiCeReSin::SelectText(w.LstSBA, "Pellion 620N");
  // Both clicks pick the options that are not ticked by default, so a restore that merely reloaded
  // the defaults would fail.
  w.option1(1).UserClick();
  w.option2(0).UserClick();
  sections.WriteWorkingSnapshot();
  state.RunState.ProgramUnload = core::FlagTrue;
  // An assertion, because a window still loaded would keep its choices and the restore would prove
  // nothing.
  ASSERT_TRUE(w.Unload());
  state.RunState.ProgramUnload = core::FlagFalse;

  sections.RestoreFormSection(core::Section::Resin);
  EXPECT_EQ(Selected(w.LstSAC), "Orvane K2");
  // Cation layout 2 has no WAC, so an empty selection has to survive the round trip as well.
  EXPECT_EQ(Selected(w.LstWAC), "-");
  EXPECT_EQ(Selected(w.LstSBA), "Pellion 620N");
  EXPECT_EQ(Selected(w.LstWBA), "Orvane B1");
  EXPECT_EQ(Selected(w.LstSCAV), "Orvane NM");
  EXPECT_TRUE(w.option1(1).Value());
  EXPECT_TRUE(w.option2(0).Value());
}

// Writing the snapshot must not activate the window, which the empty navigation map confirms.
// Restoring from it then yields the usual defaults.
TEST_F(ResinChoiceFixture, SnapshotOfAWindowNeverShownDoesNotLoadIt) {
  sections.WriteWorkingSnapshot();
  EXPECT_FALSE(w.Loaded());
  EXPECT_TRUE(navigation.empty());
  sections.RestoreFormSection(core::Section::Resin);
  EXPECT_EQ(Selected(w.LstSAC), "Orvane K1");
  EXPECT_TRUE(w.option1(0).Value());
  EXPECT_TRUE(w.option2(1).Value());
}

}  // namespace
}  // namespace plz::input
