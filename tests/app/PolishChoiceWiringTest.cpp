/*
 * Checks how the polishing window is tied into the program: how it is reached, where its Back
 * button leads, and how its lists and options become codes in the shared PlantConfig. The choices
 * are not read when a control changes but when ReadProcessChoices is called for a step, so the
 * tests set the controls first, run the steps through the hooks and then look at the state.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Program.h"
#include "core/Codes.h"
#include "shell/FormNames.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"

namespace plz::app {
namespace {

// The backend reference is taken from the program, which in turn needs the folder, so the members
// are declared in that order.
class PolishChoiceWiringTest : public ::testing::Test {
 protected:
  PolishChoiceWiringTest() { test::ReportScriptFailures(backend); }

  test::TempFolder tmp;
  std::unique_ptr<Program> program = std::make_unique<Program>(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
};

TEST_F(PolishChoiceWiringTest, TheReadyToUseStepOfTheTreatedWaterWindowShowsThePolishingWindow) {
  program->App().Services().Road().Show(shell::form::Frm_ChoicePolish);
  EXPECT_TRUE(program->PolishChoice().Window().IsShown());
}

// Back of a condensate polisher goes to the regeneration parameters, of a demineralisation
// line's polisher to the resin selection.
TEST_F(PolishChoiceWiringTest, BackLeadsToTheStepBefore) {
  core::DesignState& state = program->App().State();
  state.RunState.DesignType = 1;
  input::Frm_ChoicePolish& w = program->PolishChoice().Window();
  struct Case {
    std::int16_t process;
    ui::Form* expected;
  };
  // Each case pairs a process code with the window Back must show. The pointers refer to windows
  // owned by the program, which outlives the loop.
  const Case cases[] = {{core::process::CondensatePolishing, &program->RegenParam().Window()},
                        {core::process::Demineralisation, &program->ResinChoice().Window()}};
  for (const Case& c : cases) {
    state.RunState.ProcessCode = c.process;
    w.Show();
    w.CmdBack.UserClick();
    EXPECT_FALSE(w.IsShown()) << c.process;
    EXPECT_TRUE(c.expected->IsShown()) << c.process;
    // Put away again, so that the next case starts without the window this one opened.
    c.expected->Hide();
  }
}

// Each control gets an entry other than its first, so a code left at its start value is less
// likely to pass. The SAC list index goes into the code directly: index 3 becomes SacEntry(3).
TEST_F(PolishChoiceWiringTest, TheChoicesReachThePlantCodes) {
  core::DesignState& state = program->App().State();
  state.RunState.ProcessCode = 6;
  state.RunState.DesignType = 1;
  input::Frm_ChoicePolish& w = program->PolishChoice().Window();
  w.LstVesCond.SetListIndex(2);
  w.OptReg(1).SetValue(true);
  w.LstSAC.SetListIndex(3);
  w.Option6(1).SetValue(true);
  input::PolishChoiceHooks& hooks = program->PolishChoice().Hooks();
  // The layout step runs before the options step, and the codes are compared after both, so the
  // test does not tell which of the two writes a given code.
  hooks.ReadProcessChoices(design::ChoiceStep::LayoutCodes);
  hooks.ReadProcessChoices(design::ChoiceStep::PolishingOptions);
  EXPECT_EQ(state.PlantConfig.PolishLayout, core::polish_layout::SacSbaSac);
  EXPECT_EQ(state.PlantConfig.CationRegenSys, core::regen::CondensateStrativ);
  EXPECT_EQ(state.PlantConfig.PolisherResin, core::polisher_resin::SacEntry(3));
  EXPECT_EQ(state.PlantConfig.MbRegenMode, core::mb_regen::SeparateCationUpflow);
}

}  // namespace
}  // namespace plz::app

namespace plz::app {
namespace {

// The layout and the ready-to-use flag are set in the state directly and not through a window;
// they must be there before the steps run. List index 1 is the second entry and gives ReadyMixed2,
// a bed without regeneration.
TEST_F(PolishChoiceWiringTest, ReadyToUseBedIsBuiltFromTheWindow) {
  core::DesignState& state = program->App().State();
  state.RunState.ProcessCode = 1;
  state.RunState.DesignType = 1;
  state.PlantConfig.PolishLayout = 1;
  state.PlantConfig.ReadyToUse = core::FlagTrue;
  input::Frm_ChoicePolish& w = program->PolishChoice().Window();
  w.Show();
  w.LstMBready.SetListIndex(1);
  input::PolishChoiceHooks& hooks = program->PolishChoice().Hooks();
  hooks.ReadProcessChoices(design::ChoiceStep::PolishingOptions);
  // The second step turns the chosen resin code into a resin: after it the polishing slot is
  // filled and ResinsBuilt is set. It needs the choice read by the step before it.
  hooks.ReadProcessChoices(design::ChoiceStep::ResinModels);
  EXPECT_EQ(state.PlantConfig.PolisherResin, core::polisher_resin::ReadyMixed2);
  EXPECT_EQ(state.PlantConfig.MbRegenMode, core::mb_regen::NoRegeneration);
  EXPECT_TRUE(core::IsSet(state.PlantConfig.ResinsBuilt));
  EXPECT_FALSE(program->App().ResinSlots().Polishing.Empty());
  EXPECT_TRUE(core::IsSet(state.PlantConfig.PolishHForm));
}

}  // namespace
}  // namespace plz::app
