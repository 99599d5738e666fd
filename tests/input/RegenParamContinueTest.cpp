/*
 * Presses Continue on the regeneration parameters window and checks whether it refuses the entries
 * or hands over to the next step. Empty boxes are filled first, then numbers and ranges are
 * tested, and an accepted window hides, stores its codes and strengths and starts the step that
 * fits the process. The fixture records those steps by name, so tests compare the order of the
 * list. The condensate tests repeat this for process 6, where temperatures and total salts of the
 * regeneration water are entered too.
 */
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "input/RegenParamFixture.h"

namespace plz::input {
namespace {

namespace Msg = core::Msg;

class RegenContinueTest : public RegenParamFixture {
 protected:
  // Opens with four concentrations that pass the range test, so a test can spoil one box and know
  // that this box is the cause.
  void OpenReady() {
    Open();
    Concentrations("30", "96", "45", "26");
  }
  // A refusal shows the message, puts the focus on the faulty box and keeps the window open. The
  // error mark must be cleared again by then.
  void ExpectRefused(int msg, const std::string& focus) {
    EXPECT_EQ(LastMessage(), msg);
    EXPECT_EQ(Focused(), focus);
    EXPECT_TRUE(w.IsShown());
    EXPECT_FALSE(w.InputError());
  }
};

TEST_F(RegenContinueTest, EmptyConcentrationsTakeTheDefaultsOfTheUnitSystem) {
  // The metric table holds fractions to show the rounding to whole figures, 30.4 to 30 and 45.5 to
  // 46. The two tables differ in all four values, so reading the wrong one fails.
  WriteConcentrationDefaults(30.4, 96, 45.5, 26);
  WriteConcentrationDefaults(32, 93, 50, 25, false);
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric);
    state.UnitSystem.Metric = core::ToFlag(metric);
    // The factors are derived from the Metric flag and have to be set again after each change,
    // before the window opens.
    core::SetUnitFactors(state.UnitSystem);
    Open();
    Continue();
    const std::vector<std::string> expected =
        metric ? std::vector<std::string>{"30", "96", "46", "26"} : std::vector<std::string>{"32", "93", "50", "25"};
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(w.Text1(k).Text(), expected[static_cast<std::size_t>(k)]);
    EXPECT_FALSE(w.IsShown());
    w.Unload();
  }
}

TEST_F(RegenContinueTest, DefaultsPassTheSameRangeTest) {
  // A default of 45 for HCl is above the 40 that a typed entry may reach. Filling in a default
  // therefore does not bypass the test.
  WriteConcentrationDefaults(45, 96, 45, 26);
  Open();
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  ExpectRefused(Msg::ChemicalConcentrationLimits, "Text1(0)");
}

TEST_F(RegenContinueTest, ConcentrationRanges) {
  struct Case {
    int box;
    const char* text;
    bool accepted;
  };
  // The limits themselves pass: 10 to 40 in box 0, up to 98 in box 1 and up to 29 in box 3. Box 2
  // takes up to 50 and also exactly 100, while 60 in between is refused.
  const Case cases[] = {{0, "40", true}, {0, "40.5", false}, {0, "10", true},  {0, "9.9", false},
                        {1, "98", true}, {1, "98.5", false}, {3, "29", true},  {3, "29.5", false},
                        {2, "50", true}, {2, "100", true},   {2, "60", false}, {2, "9.9", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.box) + " " + c.text);
    steps.clear();
    OpenReady();
    w.Text1(c.box).SetText(c.text);
    if (!c.accepted) backend.AnswerMessageBox(ui::mb::OK, "outside of the limits");
    Continue();
    if (c.accepted) {
      EXPECT_EQ(LastStep(), "ChoiCeReSin");
    } else {
      ExpectRefused(Msg::ChemicalConcentrationLimits, "Text1(" + std::to_string(c.box) + ")");
      // Equivalents as the last step means that no following window was reached.
      EXPECT_EQ(LastStep(), "Equivalents");
    }
    w.Unload();
  }
}

TEST_F(RegenContinueTest, LastFailingConcentrationKeepsTheFocus) {
  OpenReady();
  // Two boxes fail at once, 50 against 40 and 35 against 29. They share a single message, and the
  // focus ends on the later box.
  w.Text1(0).SetText("50");
  w.Text1(3).SetText("35");
  backend.AnswerMessageBox(ui::mb::OK);
  Continue();
  ExpectRefused(Msg::ChemicalConcentrationLimits, "Text1(3)");
  EXPECT_EQ(Messages().size(), 1U);
}

TEST_F(RegenContinueTest, NumberCheck) {
  struct Case {
    const char* text;
    int message;
  };
  // A comma that is no thousands separator before three digits is refused as a number, however
  // long the text; one before three digits groups them (3,000) and the limits refuse the figure.
  const Case cases[] = {{"3,5", Msg::InvalidNumber},
                        {"abc", Msg::InvalidNumber},
                        {"30,00", Msg::InvalidNumber},
                        {"1e308", Msg::InvalidNumber},
                        {"3,000", Msg::ChemicalConcentrationLimits}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    OpenReady();
    w.Text1(1).SetText(c.text);
    backend.AnswerMessageBox(ui::mb::OK);
    Continue();
    ExpectRefused(c.message, "Text1(1)");
    w.Unload();
  }
}

TEST_F(RegenContinueTest, CodesEquivalentsAndStrengths) {
  OpenReady();
  w.Option1(2).UserClick();
  w.Option2(2).UserClick();
  // Cleared after the clicks, so the list holds just what Continue itself starts.
  steps.clear();
  Continue();
  EXPECT_EQ(state.PlantConfig.AcidType, core::acid::SulfuricStepwise);
  EXPECT_EQ(state.PlantConfig.CausticTemp, 50);
  EXPECT_EQ(steps, (std::vector<std::string>{"Equivalents", "ChoiCeReSin"}));
  // The strength follows the acid chosen: box 1 with 96 counts for sulfuric acid, not the 30 of
  // box 0.
  EXPECT_DOUBLE_EQ(state.RegenInput.AcidStrength, core::CalcRegenerantStrength(core::Chemical::H2so4, 96));
  EXPECT_DOUBLE_EQ(state.RegenInput.NaohStrength, core::CalcRegenerantStrength(core::Chemical::Naoh, 45));
  EXPECT_DOUBLE_EQ(state.RegenInput.NaclStrength, core::CalcRegenerantStrength(core::Chemical::Nacl, 26));
}

TEST_F(RegenContinueTest, HandOverByProcess) {
  struct Case {
    std::int16_t process;
    std::int16_t cationLayout;
    std::vector<std::string> steps;
  };
  // Process 1 appears twice to show that cation layout 9 alone sends it to the polishing choice.
  // Process 11 loads the resin window before showing it, and 15 skips the windows and calculates.
  const Case cases[] = {
      {1, 2, {"Equivalents", "ChoiCeReSin"}},
      {1, 9, {"Equivalents", "ChoicePolish"}},
      {9, 2, {"Equivalents", "ChoicePolish"}},
      {4, 2, {"Equivalents", "ChoiCeReSin"}},
      {11, 2, {"Equivalents", "LoadChoiCeReSin", "ChoiCeReSin"}},
      {15, 2, {"Equivalents", "ReadProcessChoices3", "Calculation"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.process);
    state.RunState.ProcessCode = c.process;
    state.PlantConfig.CationLayout = c.cationLayout;
    OpenReady();
    steps.clear();
    // Set to 0 so that a strength computed in an earlier case is not taken for one of this case.
    state.RegenInput.AcidStrength = 0;
    Continue();
    EXPECT_FALSE(w.IsShown());
    EXPECT_EQ(steps, c.steps);
    // Only the steps that do not go straight to a calculation compute the strengths.
    const bool strengths = c.process != 4 && c.process != 11 && c.process != 15;
    EXPECT_EQ(state.RegenInput.AcidStrength > 0, strengths);
    w.Unload();
  }
  EXPECT_FALSE(navigation[19]);
}

TEST_F(RegenContinueTest, ResinModelsBuiltAreNotBuiltAgain) {
  state.RunState.ProcessCode = 15;
  // With the flag set the process choices are not read again, so ReadProcessChoices3 drops out and
  // the calculation starts at once.
  state.PlantConfig.ResinsBuilt = core::FlagTrue;
  OpenReady();
  steps.clear();
  Continue();
  EXPECT_EQ(steps, (std::vector<std::string>{"Equivalents", "Calculation"}));
}

class CondensateContinueTest : public RegenContinueTest {
 protected:
  // Runs after the fixture has set process 1 and before any test opens the window, which reads the
  // process on opening.
  CondensateContinueTest() { state.RunState.ProcessCode = 6; }
};

TEST_F(CondensateContinueTest, EmptyTemperaturesTakeFifteenDegrees) {
  OpenReady();
  // The condensate map is empty here, so the window opens with blank temperatures. The default of
  // 15 then gives 15 x 1.8 + 32 = 59 in the other box.
  ASSERT_EQ(w.Text2(0).Text(), "");
  Continue();
  EXPECT_EQ(w.Text2(0).Text(), "15");
  EXPECT_EQ(w.Text2(1).Text(), "59");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(LastStep(), "ChoicePolish");
}

TEST_F(CondensateContinueTest, MissingTemperatureIsConverted) {
  OpenReady();
  w.Text2(0).SetText("45");
  Continue();
  EXPECT_EQ(w.Text2(1).Text(), "113");
  // Continue has hidden the window, so it is shown again before the reverse direction: (95 - 32) /
  // 1.8 = 35.
  w.Show();
  w.Text2(0).SetText("");
  w.Text2(1).SetText("95");
  Continue();
  EXPECT_EQ(w.Text2(0).Text(), "35");
}

TEST_F(CondensateContinueTest, TemperatureOutOfRangeWarnsOnly) {
  OpenReady();
  // 70 and 158 are the same temperature, so the message is about the range and not about a
  // mismatch. It only informs, and the hand-over still takes place.
  w.Text2(0).SetText("70");
  w.Text2(1).SetText("158");
  backend.AnswerMessageBox(ui::mb::OK, "Temperatures below 4");
  Continue();
  EXPECT_EQ(LastMessage(), Msg::TemperatureOutOfRange);
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(LastStep(), "ChoicePolish");
}

TEST_F(CondensateContinueTest, TdsLimits) {
  struct Case {
    bool metric;
    const char* tds;
    bool accepted;
  };
  // The two limits are one limit in two units, 40 x 50 = 2000, and the limit itself is accepted.
  const Case cases[] = {{true, "40", true}, {true, "40.5", false}, {false, "2000", true}, {false, "2001", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tds);
    state.UnitSystem.Metric = core::ToFlag(c.metric);
    core::SetUnitFactors(state.UnitSystem);
    steps.clear();
    OpenReady();
    // Chosen before the boxes are filled, because choosing other water empties the temperatures.
    w.Option8(2).UserClick();
    w.Text2(0).SetText("20");
    w.Text2(1).SetText("68");
    w.Text2(2).SetText(c.tds);
    if (!c.accepted) backend.AnswerMessageBox(ui::mb::OK, "Total salts");
    Continue();
    if (c.accepted) {
      EXPECT_EQ(LastStep(), "ChoicePolish");
    } else {
      ExpectRefused(Msg::TotalSaltsTooHigh, "Text2(2)");
    }
    w.Unload();
  }
}

TEST_F(CondensateContinueTest, EmptyOrNegativeTdsOfOtherWaterTakesTheDefault) {
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric);
    state.UnitSystem.Metric = core::ToFlag(metric);
    core::SetUnitFactors(state.UnitSystem);
    OpenReady();
    w.Option8(2).UserClick();
    // An empty box and a negative figure are both replaced by the default, 1 in metric units and
    // 50 in US units, which is again a ratio of 50.
    w.Text2(2).SetText(metric ? "" : "-3");
    Continue();
    EXPECT_EQ(w.Text2(2).Text(), metric ? "1" : "50");
    w.Unload();
  }
}

TEST_F(CondensateContinueTest, HiddenTdsIsCheckedAllTheSame) {
  OpenReady();
  w.Option8(2).UserClick();
  w.Text2(2).SetText("45");
  // Going back to option 1 hides the box but keeps its 45, which is over the limit of 40. Continue
  // tests the text whether it is visible or not.
  w.Option8(1).UserClick();
  ASSERT_FALSE(w.Text2(2).Visible());
  backend.AnswerMessageBox(ui::mb::OK, "Total salts");
  Continue();
  EXPECT_EQ(LastMessage(), Msg::TotalSaltsTooHigh);
  EXPECT_TRUE(w.IsShown());
  EXPECT_NE(LastStep(), "ChoicePolish");
}

}  // namespace
}  // namespace plz::input
