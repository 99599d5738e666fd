/*
 * Tests what a press of Next does with the requirements typed in the treated-water window. A press
 * refuses them with a numbered message, corrects them, opens the polishing page or hands over to
 * the next wizard step, which the fixture records by name. Message boxes and modal dialogs are
 * answered inside the press, so a test queues the answer beforehand, often with a piece of the
 * expected message. The last tests check what the design calculation gathers from the boxes and
 * what a snapshot restores.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Msg.h"
#include "water/TreatedWaterFixture.h"

namespace plz::water {
namespace {

namespace Msg = core::Msg;
namespace W = core::StoWarn;

// A counter-current [SAC]-[WBA]-[SBA] line of process 1 with a feed silica of 5 mg/l.
class NextTest : public TreatedWaterFixture {
 protected:
  // The silica of 5 leaves room for the low requirements used below, while hardness and alkalinity
  // are 0.
  NextTest() { Feed(5); }
  // The ASSERT guards back() on an empty list; it leaves this helper only, and the calling test
  // goes on. A refusal also means that no step was taken, so a test that had an accepted press
  // before must clear steps first.
  void ExpectRefused(int number) {
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), number);
    EXPECT_TRUE(w.IsShown());
    EXPECT_TRUE(steps.empty());
  }
  // Looks at the last step only, so earlier steps do not disturb it. The window must also have
  // left the screen.
  void ExpectHandedTo(const std::string& step) {
    EXPECT_EQ(LastStep(), step);
    EXPECT_FALSE(w.IsShown());
  }
};

struct LimitCase {
  const char* Avg;
  const char* End;
  const char* AvgSilica;
  const char* EndSilica;
  int Message;  // 0: accepted
};

TEST_F(NextTest, GeneralLimitsOfConductivityAndSilica) {
  const LimitCase cases[] = {
      {"0.24", "2", "0.02", "0.07", Msg::AvgConductivityTooLow},
      {"1.5", "1.5", "0.02", "0.07", Msg::ConductivityEndpointOutOfRange},
      {"0.5", "0.9", "0.02", "0.07", Msg::ConductivityEndpointOutOfRange},
      {"0.5", "1.0", "0.02", "0.07", 0},
      {"2", "1", "0.02", "0.07", Msg::EndpointBelowAverage},
      {"2", "4", "0.05", "0.04", Msg::EndpointBelowAverage},
      {"1", "2", "0.004", "0.05", Msg::ResidualSilicaOutOfRange},
      {"1", "2", "0.005", "0.05", 0},
      {"2", "4", "abc", "0.05", Msg::InvalidNumber},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::string(c.Avg) + " " + c.End + " " + c.AvgSilica + " " + c.EndSilica);
    // Accepted cases leave a step behind, which would make the next expected refusal fail.
    steps.clear();
    Open();
    Require(c.Avg, c.End, c.AvgSilica, c.EndSilica);
    // An answer is queued only where a message is due, so none is left over for a later case.
    if (c.Message != 0) backend.AnswerMessageBox(ui::mb::OK);
    // Messages pile up over the whole loop, so acceptance is judged by an unchanged count and not
    // by an empty list.
    const std::size_t before = Messages().size();
    Next();
    if (c.Message == 0) {
      EXPECT_EQ(Messages().size(), before);
      ExpectHandedTo("ReGenPaRam");
    } else {
      ExpectRefused(c.Message);
    }
  }
}

// A selection of 3 covers the whole text "0.1", so typing replaces the refused figure at once.
TEST_F(NextTest, RefusalPutsTheFocusOnTheBoxWithItsTextSelected) {
  Open();
  Require("0.1", "2", "0.02", "0.07");
  backend.AnswerMessageBox(ui::mb::OK, "0.25 microsiemens/cm");
  Next();
  EXPECT_EQ(w.ActiveControl(), &w.Text1(0));
  EXPECT_EQ(w.Text1(0).SelLength(), 3);
}

// The average 0.1 lies under the limit of 0.25 that refuses it in the test above; with Unlocked
// set it passes without a message.
TEST_F(NextTest, UnlockedControlLiftsTheConductivityLimits) {
  state.RunState.Unlocked = core::FlagTrue;
  Open();
  Require("0.1", "0.5", "0.02", "0.07");
  Next();
  ExpectHandedTo("ReGenPaRam");
}

// EndSilica is typed beside an average silica of 0.02; Expected is the text left in the box after
// the press.
struct MarginCase {
  const char* Name;
  std::int16_t CationRegen, AnionRegen;
  const char* EndSilica;
  const char* Expected;
};

TEST_F(NextTest, EndPointSilicaIsBroughtCloseToTheAverage) {
  const MarginCase cases[] = {
      {"counter-current", 1, 1, "0.2", "0.07"},
      {"co-current anion keeps 0.2", 1, 5, "0.2", "0.2"},
      {"co-current anion", 1, 5, "0.6", "0.52"},
      {"co-current cation only", 5, 1, "0.6", "0.6"},
  };
  for (const MarginCase& c : cases) {
    SCOPED_TRACE(c.Name);
    state.PlantConfig.CationRegenSys = c.CationRegen;
    state.PlantConfig.AnionRegenSys = c.AnionRegen;
    Open();
    Require("1", "2", "0.02", c.EndSilica);
    Next();
    EXPECT_EQ(T1(3), c.Expected);
  }
}

// Low silica limits the end-point conductivity, and the engineer is told the values used.
TEST_F(NextTest, LowSilicaLimitsTheEndPointConductivityAndSaysSo) {
  Open();
  Require("3", "5", "0.02", "0.07");
  backend.AnswerMessageBox(ui::mb::OK, "5 was changed to 2 microsiemens/cm,\nthe average conductivity 3 to 1");
  Next();
  // No answer left in the queue proves that the message was shown, since the press goes on to the
  // next step either way.
  EXPECT_EQ(backend.PendingAnswers(), 0u);
  EXPECT_EQ(T1(1), "2");
  EXPECT_EQ(T1(0), "1");
  ExpectHandedTo("ReGenPaRam");
}

// Silica 0.02 and 0.04 are in the right order but too near to each other, so this is a question
// and not a plain refusal: No stays in the window with the focus on the end point.
TEST_F(NextTest, CloseEndPointWarnsOnceUntilAnotherMessageComes) {
  Open();
  Require("1", "2", "0.02", "0.04");
  backend.AnswerMessageBox(ui::mb::No, "Difference between SiO2 leakage and end-point is very low.");
  Next();
  ExpectRefused(Msg::SilicaLeakEndpointClose);
  EXPECT_EQ(w.ActiveControl(), &w.Text1(3));
  // The same press again: the last message was this warning, so it passes.
  Next();
  // Still one message, so the second press passed without asking.
  EXPECT_EQ(Messages().size(), 1u);
  ExpectHandedTo("ReGenPaRam");

  // After another message the warning comes again; a yes goes on.
  steps.clear();
  Open();
  // The conductivity 0.1 is refused first, which makes that message the last one and arms the
  // silica warning again.
  Require("0.1", "2", "0.02", "0.04");
  backend.AnswerMessageBox(ui::mb::OK);
  Next();
  // Only the conductivity is corrected; the silica pair is still close, so the next press has to
  // ask.
  w.Text1(0).SetText("1");
  backend.AnswerMessageBox(ui::mb::Yes);
  Next();
  EXPECT_EQ(Messages().back(), Msg::SilicaLeakEndpointClose);
  ExpectHandedTo("ReGenPaRam");
}

// An average silica of 0.015 is too low for a co-current plant. No keeps the plant and changes the
// figures, the average up to 0.02 and the end point from 0.08 down to 0.05, and goes on. Yes leads
// to the layout choice instead of the regeneration step.
TEST_F(NextTest, LowSilicaOnACoCurrentPlantOffersCounterCurrent) {
  state.PlantConfig.CationRegenSys = 5;
  Open();
  Require("2", "4", "0.015", "0.08");
  backend.AnswerMessageBox(ui::mb::No, "counter-current regeneration");
  Next();
  EXPECT_EQ(T1(2), "0.02");
  EXPECT_EQ(T1(3), "0.05");
  ExpectHandedTo("ReGenPaRam");

  steps.clear();
  Open();
  Require("2", "4", "0.015", "0.08");
  backend.AnswerMessageBox(ui::mb::Yes);
  Next();
  ExpectHandedTo("ChoiceLayout");
}

// The four figures would break the limits tested above, yet no message comes, because a prediction
// works out the quality itself. The boxes are emptied and the choice is kept in the warn flag.
TEST_F(NextTest, PredictionEmptiesTheRequirementsAndSkipsTheLimits) {
  state.RunState.DesignType = 2;
  Open();
  ASSERT_TRUE(w.Check1.Visible());
  w.Check1.UserClick();
  Require("0.1", "0.2", "0.001", "0.002");
  Next();
  for (int row = 0; row < 4; ++row) EXPECT_EQ(T1(row), "");
  EXPECT_EQ(stores.ReadWarnFlag(W::PredictQuality), 1);
  EXPECT_TRUE(Messages().empty());
  ExpectHandedTo("ReGenPaRam");
}

// The flags are stored before the limits are checked, so they hold the present options even when
// the press is refused. The average 0.01 is refused against 0.06 although Unlocked is set: for
// this process that limit stays in force.
TEST_F(NextTest, OptionsAreWrittenAtEveryPressAlsoWhenRefused) {
  state.RunState.ProcessCode = 6;
  state.RunState.Unlocked = core::FlagTrue;
  // Not above 0.05, which is what makes Check2 visible for condensate polishing.
  condensateSilica = "0.04";
  Open();
  ASSERT_TRUE(w.Check2.Visible());
  ASSERT_TRUE(w.Frame8.Visible());
  w.Check2.UserClick();
  w.Check3.UserClick();
  // Both flags start at the opposite value, so the 0 read afterwards must have been written by the
  // press.
  stores.WriteWarnFlag(W::CondensateToDi, 1);
  stores.WriteWarnFlag(W::PredictQuality, 1);
  Require("0.01", "", "0.01", "");
  backend.AnswerMessageBox(ui::mb::OK, "0.06 microsiemens/cm");
  Next();
  ExpectRefused(Msg::AvgConductivityTooLow);
  EXPECT_EQ(stores.ReadWarnFlag(W::CondensateToDi), 0);
  EXPECT_EQ(stores.ReadWarnFlag(W::PolishAtConductivityBreak), 1);
  EXPECT_EQ(stores.ReadWarnFlag(W::PolishSbaOnSilicaMinusLeak), 1);
  EXPECT_EQ(stores.ReadWarnFlag(W::PredictQuality), 0);
}

// The required silica 0.02 equals the condensate silica, and equal is not below, so it is refused.
// Ticking Check2 lets the same figures pass.
TEST_F(NextTest, CondensateSilicaMustStayBelowTheCondensateUnlessDesignedAtBreakthrough) {
  state.RunState.ProcessCode = 6;
  condensateSilica = "0.02";
  Open();
  Require("0.1", "", "0.02", "");
  backend.AnswerMessageBox(ui::mb::OK);
  Next();
  ExpectRefused(Msg::ResidualSilicaOutOfRange);
  w.Check2.SetValue(1);
  Next();
  ExpectHandedTo("ReGenPaRam");
}

// The residual CO2 of 10 mg/l from the plant reading conducts about 3.6 µS/cm, and a line ending
// in a weak base anion cannot get under that. A requirement of 3 therefore brings a question: No
// stays here, Yes goes back to the plant parameters. A requirement of 5 passes without one.
TEST_F(NextTest, WeakBaseAnionAloneCannotReachBelowTheCarbonDioxideConductivity) {
  state.PlantConfig.AnionLayout = 1;
  Open();
  // The silica box holds the feed silica, since this layout takes it over on opening.
  EXPECT_EQ(T1(2), "5");
  w.Text1(0).SetText("3");
  w.Text1(1).SetText("8");
  backend.AnswerMessageBox(ui::mb::No, "Conductivity of the CO2 is equal to 3.6 µS/cm.");
  Next();
  ExpectRefused(Msg::Co2ConductivityTooHigh);
  EXPECT_NEAR(w.Co2Conductivity, 3.60, 0.005);

  backend.AnswerMessageBox(ui::mb::Yes, "Required conductivity = 3.0 microsiemens/cm");
  Next();
  // Yes unloads the window instead of hiding it, so the figures have to be typed again after the
  // next Open.
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(LastStep(), "PlantParam");

  steps.clear();
  Open();
  w.Text1(0).SetText("5");
  w.Text1(1).SetText("8");
  Next();
  ExpectHandedTo("ReGenPaRam");
}

// Without a degasifier the residual CO2 of the plant window is not used. The 44 mg/l from the
// alkalinity give exp(0.552 x ln 44 + 0.0095), about 8.15 µS/cm: 8 is refused and 8.5 passes. The
// alkalinity is set after Open, so it is read at the press.
TEST_F(NextTest, CarbonDioxideWithoutDegasifierComesFromTheFeedAnalysis) {
  state.PlantConfig.AnionLayout = 1;
  noDegasifier = true;
  Open();
  // 1 meq/l of bicarbonate alkalinity and no free CO2: 44 mg/l of CO2.
  feed.LblWater(Row::MAlkalinity).SetCaption("1");
  w.Text1(0).SetText("8");
  w.Text1(1).SetText("12");
  backend.AnswerMessageBox(ui::mb::No);
  Next();
  EXPECT_NEAR(w.Co2Conductivity, std::exp(0.552 * std::log(44.0) + 0.0095), 1e-9);
  EXPECT_EQ(state.RunState.SnapshotSaved, core::FlagFalse);
  w.Text1(0).SetText("8.5");
  Next();
  EXPECT_EQ(Messages().size(), 1u);
  ExpectHandedTo("ReGenPaRam");
}

// With layout 9 for both stages and total cations of 0.5, the four figures are lifted to 0.2, 1,
// 0.02 and 0.05 without a message, and the press goes on.
TEST_F(NextTest, PolishingOnlyLayoutsRaiseLowRequirementsForASaltyFeed) {
  state.PlantConfig.CationLayout = 9;
  state.PlantConfig.AnionLayout = 9;
  state.PlantConfig.ReadyToUse = core::FlagTrue;
  feed.LblWater(Row::TotalCations).SetCaption("0.5");
  Open();
  Require("0.1", "0.5", "0.005", "0.04");
  Next();
  EXPECT_EQ(T1(0), "0.2");
  EXPECT_EQ(T1(1), "1");
  EXPECT_EQ(T1(2), "0.02");
  EXPECT_EQ(T1(3), "0.05");
  ExpectHandedTo("LoadReGenPaRam");
}

// The polishing page shows the plant's net flow per line in the program's number form; an empty
// plant box stays empty.
struct NetFlowCase {
  // The silica texts use the separator of their case too; with the wrong one the first press would
  // be refused and the polishing page would not open.
  char Decimal;
  const char* Typed;
  const char* Shown;
  const char* AvgSilica;
  const char* EndSilica;
};

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in Test a second time.
class PolishingNetFlow : public NextTest, public ::testing::WithParamInterface<NetFlowCase> {};

TEST_P(PolishingNetFlow, ShownInTheProgramsNumberForm) {
  const NetFlowCase& c = GetParam();
  // Set before Open and the first press, because both the plant reading and the texts written to
  // the page depend on it.
  state.RunState.DecimalSeparator = c.Decimal;
  state.PlantConfig.PolishLayout = 2;
  feed.TxtWater(Box::TempC).SetText("20");
  plantNetFlow = c.Typed;
  Open();
  Require("1", "2", c.AvgSilica, c.EndSilica);
  Next();
  ASSERT_TRUE(w.Frame2.Visible());
  EXPECT_EQ(T5(0), c.Shown);
}

// The last case guards against an empty net flow turning into 0 on the page.
INSTANTIATE_TEST_SUITE_P(Cases, PolishingNetFlow,
                         ::testing::Values(NetFlowCase{'.', "100", "100", "0.02", "0.07"},
                                           NetFlowCase{'.', "12.5", "12.5", "0.02", "0.07"},
                                           NetFlowCase{',', "12,5", "12,5", "0,02", "0,07"},
                                           NetFlowCase{'.', "", "", "0.02", "0.07"}));

// The first press opens the page, filled with the net flow and the feed temperature, and takes no
// step. Lines, conductivity and silica are still to be given; the second press completes the
// temperature in both units, 20 °C and 68 °F, and hands over.
TEST_F(NextTest, PolishingStageNeedsASecondPressOnItsPage) {
  state.PlantConfig.PolishLayout = 2;
  feed.TxtWater(Box::TempC).SetText("20");
  Open();
  Require("1", "2", "0.02", "0.07");
  Next();
  EXPECT_TRUE(w.Frame2.Visible());
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(T5(0), "100");
  EXPECT_EQ(T5(1), "20");
  EXPECT_EQ(T5(4), "100");
  w.Text5(3).SetText("2");
  w.Text5(7).SetText("0.1");
  w.Text5(8).SetText("0.01");
  Next();
  EXPECT_EQ(T5(5), "20");
  EXPECT_EQ(T5(6), "68");
  ExpectHandedTo("ReGenPaRam");
}

// Back undoes one page at a time: first the polishing page within the window, then the window
// itself.
TEST_F(NextTest, BackClosesThePolishingPageFirst) {
  state.PlantConfig.PolishLayout = 2;
  Open();
  Require("1", "2", "0.02", "0.07");
  Next();
  w.CmdBack.UserClick();
  EXPECT_FALSE(w.Frame2.Visible());
  EXPECT_TRUE(w.IsShown());
  w.CmdBack.UserClick();
  ExpectHandedTo("PlantParam");
}

// The conversion runs before the check for empty boxes: the press is refused, yet 104 °F has
// already become 40 °C. The second half goes the other way with only the Celsius box filled.
TEST_F(NextTest, PolishingFeedTemperatureTypedInOneUnitIsCompletedInTheOther) {
  state.RunState.ProcessCode = 2;
  Open();
  w.Text5(6).SetText("104");
  backend.AnswerMessageBox(ui::mb::OK, "Please, fill in the boxes");
  Next();
  EXPECT_EQ(T5(5), "40");
  w.Text5(5).SetText("40");
  w.Text5(6).SetText("");
  backend.AnswerMessageBox(ui::mb::OK);
  Next();
  EXPECT_EQ(T5(6), "104");
}

// ---- DI-water polishing ----

class DiPolishingTest : public NextTest {
 protected:
  // Runs after the base constructor, so it replaces process 1 before the window opens.
  DiPolishingTest() { state.RunState.ProcessCode = 9; }
};

// The boxes describe the feed to the polisher here, and 0.09 lies just under its minimum of 0.1.
// The end-point boxes are left empty because this process does not show them.
TEST_F(DiPolishingTest, FeedBelowThePolisherMinimumsIsRefused) {
  Open();
  Require("0.09", "", "0.02", "");
  backend.AnswerMessageBox(ui::mb::OK, "The minimum conductivity = 0.1");
  Next();
  ExpectRefused(Msg::PolishingInletMinimums);
}

// A conductivity of 55 is too salty for a polisher. Yes returns to the window so that the figures
// can be changed; No names the working mixed bed procedure and closes the project.
TEST_F(DiPolishingTest, SaltyFeedOffersToReduceTheSaltsOrToSwitchToAWorkingMixedBed) {
  Open();
  Require("55", "", "0.02", "");
  // Registered before the press, because Next returns only after the dialog is answered. The
  // treated-water window is off the screen while the dialog asks.
  backend.WhenModal("Frm_YesNo", [&] {
    EXPECT_FALSE(w.IsShown());
    dialog.CmdYes.UserClick();
  });
  Next();
  EXPECT_TRUE(w.IsShown());
  EXPECT_TRUE(steps.empty());

  backend.WhenModal("Frm_YesNo", [&] { dialog.CmdNo.UserClick(); });
  backend.AnswerMessageBox(ui::mb::OK);
  Next();
  // The whole list is compared: closing the project must be the only step.
  EXPECT_EQ(steps, std::vector<std::string>{"CloseProject"});
  EXPECT_EQ(Messages().back(), Msg::WorkingMbProcedure);
}

// The second press checks the page in order. Eleven lines are refused first, although the outlet
// conductivity 0.01 is also out of range; with 3 lines that conductivity is refused next, and with
// 0.1 the page passes. Only then is the number of lines read from the plant input.
TEST_F(DiPolishingTest, SecondPressChecksThePolishingPageAndHandsOver) {
  state.PlantConfig.ReadyToUse = core::FlagTrue;
  Open();
  Require("1", "", "0.05", "");
  Next();
  ASSERT_TRUE(w.Frame2.Visible());
  w.Text5(0).SetText("100");
  w.Text5(1).SetText("20");
  w.Text5(3).SetText("11");
  w.Text5(7).SetText("0.01");
  w.Text5(8).SetText("0.01");
  backend.AnswerMessageBox(ui::mb::OK, "Value(s) or selection not accepted");
  Next();
  ExpectRefused(Msg::InputNotAccepted);
  EXPECT_EQ(w.PolishingInputRejected, core::FlagTrue);
  EXPECT_EQ(w.ActiveControl(), &w.Text5(3));

  w.Text5(3).SetText("3");
  backend.AnswerMessageBox(ui::mb::OK, "Mixed bed outlet conductivity");
  Next();
  ExpectRefused(Msg::MbConductivityOutOfRange);

  w.Text5(7).SetText("0.1");
  Next();
  EXPECT_EQ(state.PlantInput.Lines, 3);
  EXPECT_EQ(T5(5), "20");
  ExpectHandedTo("ChoicePolish");
}

// Feed 100 at 20 °C and condensate 50 at 145 °C mix to (2000 + 7250) / 150 = 61.7, shown as 62 and
// refused. The message names 140 °C, at which the mixture would be exactly 60.
TEST_F(DiPolishingTest, MixedCondensateTemperatureIsComputedFromThePageAndLimitedTo60) {
  Open();
  Require("1", "", "0.05", "");
  Next();
  w.ChkCondToDI.UserClick();
  EXPECT_EQ(stores.ReadWarnFlag(W::CondensateToDi), 1);
  for (auto [box, text] : {std::pair{0, "100"}, {1, "20"}, {3, "2"}, {7, "0.1"}, {8, "0.01"}, {9, "50"}, {11, "145"}}) {
    w.Text5(box).SetText(text);
  }
  backend.AnswerMessageBox(ui::mb::OK, "The condensate should be cooled down to 140°C");
  Next();
  ExpectRefused(Msg::MixedCondensateTooHot);
  EXPECT_EQ(T5(5), "62");
  // These three condensate boxes were left empty and the press filled them.
  EXPECT_EQ(T5(13), "0.01");
  EXPECT_EQ(T5(15), "0.005");
  EXPECT_EQ(T5(16), "0.005");

  // 141 °C gives 60.3, which rounds to 60 and passes, so a mixture slightly above 60 is still
  // accepted.
  w.Text5(11).SetText("141");
  Next();
  EXPECT_EQ(T5(5), "60");
  ExpectHandedTo("ReGenPaRam");
}

// ---- Softening ----

class SofteningNextTest : public NextTest {
 protected:
  // Hardness is 2 + 1 = 3 meq/l and alkalinity 2, so a tenth is 0.3 for softening and 0.1 for what
  // is left above the alkalinity.
  SofteningNextTest() {
    state.RunState.ProcessCode = 2;
    Feed(5, 2, 1, 2);
  }
};

// A leakage equal to the limit is accepted. Feed does not set the total hardness caption, so the 3
// was added up by the window.
TEST_F(SofteningNextTest, LeakageWithinATenthOfTheHardnessGoesOn) {
  Open();
  w.Text1(0).SetText("0.3");
  w.Text1(1).SetText("0.5");
  Next();
  EXPECT_EQ(feed.LblWater(Row::TotalHardness).Caption(), "3");
  ExpectHandedTo("ReGenPaRam");
}

struct SofteningRefusal {
  const char* Name;
  std::int16_t Process;
  const char* Leak;
  const char* End;
  int Message;
};

// The leakage has to be above 0 and at most a tenth of the hardness: 0.31 exceeds 0.3 in process
// 2, and 0.11 exceeds (3 - 2) / 10 = 0.1 in process 5. An empty end point beside a leakage counts
// as lying below it, while an empty leakage asks for the boxes to be filled.
TEST_F(SofteningNextTest, RefusedLeakages) {
  const SofteningRefusal cases[] = {
      {"empty leakage", 2, "", "0.5", Msg::FillInBoxes},
      {"empty end point, below the leakage", 2, "0.1", "", Msg::EndpointBelowAverage},
      {"empty end point", 2, "", "", Msg::FillInBoxes},
      {"wrong separator", 2, "0,1", "5", Msg::InvalidNumber},
      {"no leakage", 2, "0", "0.5", Msg::InputNotAccepted},
      {"above a tenth of the hardness", 2, "0.31", "0.5", Msg::InputNotAccepted},
      {"above a tenth of the hardness less the alkalinity", 5, "0.11", "0.5", Msg::InputNotAccepted},
  };
  for (const SofteningRefusal& c : cases) {
    SCOPED_TRACE(c.Name);
    state.RunState.ProcessCode = c.Process;
    Open();
    w.Text1(0).SetText(c.Leak);
    w.Text1(1).SetText(c.End);
    backend.AnswerMessageBox(ui::mb::OK);
    Next();
    ExpectRefused(c.Message);
    // Focus is checked only for the refusals that concern the leakage box.
    if (c.Message != Msg::EndpointBelowAverage) {
      EXPECT_EQ(w.ActiveControl(), &w.Text1(0));
    }
    if (c.Message == Msg::InputNotAccepted) {
      EXPECT_EQ(w.PolishingInputRejected, core::FlagTrue);
    }
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

// ---- What the calculation takes ----

TEST_F(NextTest, GatheringTakesTheRequirementsAsTheBoxesHoldThem) {
  // The gathering reads the open window directly, without a press of Next, so no limit is applied
  // and no figure is corrected on the way.
  state.PlantConfig.PolishLayout = 2;
  Open();
  Require("2", "4", "0.02", "0.07");
  w.Text5(7).SetText("0.1");
  w.Text5(8).SetText("0.01");
  inputs.GatherDesignInputs(core::GatherMode::AllWindows);
  const core::TreatedWaterSpec& s = state.TreatedWaterSpec;
  EXPECT_EQ(s.AvgConductivity, 2);
  EXPECT_EQ(s.EndConductivity, 4);
  EXPECT_EQ(s.AvgSilica, 0.02);
  EXPECT_EQ(s.EndSilica, 0.07);
  EXPECT_EQ(s.PolishConductivity, 0.1);
  EXPECT_EQ(s.PolishSilica, 0.01);
}

// The leakage is passed on as a hardness, but the end point as a share of it: 100 x 0.6 / 3 = 20
// %. The tolerance allows for the rounding of that division.
TEST_F(SofteningNextTest, GatheringGivesTheEndPointInPerCentOfTheHardness) {
  Open();
  w.Text1(0).SetText("0.3");
  w.Text1(1).SetText("0.6");
  inputs.GatherDesignInputs(core::GatherMode::AllWindows);
  EXPECT_EQ(state.TreatedWaterSpec.HardnessLeak, 0.3);
  EXPECT_NEAR(state.TreatedWaterSpec.EndHardnessPct, 20, 1e-12);
}

TEST_F(NextTest, SnapshotSectionRestoresTheWindow) {
  state.PlantConfig.PolishLayout = 2;
  Open();
  Require("2", "4", "0.02", "0.07");
  w.ChkCondToDI.SetValue(1);
  w.Text5(9).SetText("50");
  w.Check3.SetValue(1);
  core::SnapshotWriter out;
  w.WriteSnapshot(out);
  // The window is unloaded in between, so what it shows afterwards can only come from the snapshot
  // lines.
  state.RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;
  core::SnapshotReader in(out.Lines());
  w.RestoreSnapshot(in);
  EXPECT_EQ(T1(0), "2");
  EXPECT_EQ(T1(3), "0.07");
  // Ties the order of the lines: the second one belongs to Text2(0), whatever it holds. Reader and
  // writer must keep the same order.
  EXPECT_EQ(w.Text2(0).Text(), out.Lines()[1]);
  EXPECT_EQ(w.ChkCondToDI.Value(), 1);
  EXPECT_EQ(T5(9), "50");
  EXPECT_EQ(w.Check3.Value(), 1);
}

}  // namespace
}  // namespace plz::water
