/*
 * Clicks the project navigation buttons of a headless program and checks which input window comes
 * up. The fixture builds the program over a temporary folder, puts a silica value into the feed
 * water window, hides it and leaves the plant window showing as the active form. The tests then
 * set the shared RunState, such as the process code, the design type or the snapshot flags, before
 * the click, because the same button leads to different windows and pages depending on it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Program.h"
#include "core/Msg.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"
#include "water/FeedWaterUnits.h"

namespace plz::app {
namespace {

// The constructor body may use the members declared below it, since they are initialised first, in
// their order: the folder, the program in it, then the references into the program. That order
// must stay. Destruction runs backwards, so the program goes before its folder.
class NavigateStepsTest : public ::testing::Test {
 protected:
  NavigateStepsTest() {
    test::ReportScriptFailures(backend);
    core::RunState& run = program->App().State().RunState;
    run.ProcessCode = 1;
    run.DesignType = 1;
    feed.Show();
    feed.TxtWater(water::Box::Silica).SetText("1.5");
    // Hidden, not unloaded, so the window still holds the 1.5 that the first test looks for.
    feed.Hide();
    plant.Show();
    // Set by hand to match the window on screen; the tests expect the navigation to hide this one
    // when it shows another.
    run.ActiveForm = plant.Name();
    shell::Project& project = program->App().Project();
    project.ShowNavigation(0);
    for (int button = 0; button <= 2; ++button) project.SetNavigation(button, true);
  }

  ui::CommandButton& Navig(int button) { return program->App().Project().Navigation().CmdNavig(button); }

  test::TempFolder tmp;
  std::unique_ptr<Program> program = std::make_unique<Program>(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
  water::Frm_FeedWaTer& feed = program->Water().FeedWater();
  input::Frm_PlantParam& plant = program->PlantParam().Window();
};

TEST_F(NavigateStepsTest, TheFeedWaterButtonShowsTheIonPageWithItsValuesKept) {
  ASSERT_TRUE(plant.IsShown());
  Navig(0).UserClick();
  EXPECT_TRUE(feed.IsShown());
  EXPECT_FALSE(plant.IsShown());
  // Frame7 and Frame2 are the two pages of the window, and one is visible at a time here; the
  // boron test below expects them the other way round.
  EXPECT_TRUE(feed.Frame7.Visible());
  EXPECT_FALSE(feed.Frame2.Visible());
  EXPECT_EQ(feed.TxtWater(water::Box::Silica).Text(), "1.5");
  EXPECT_TRUE(program->App().Shell().Main().Mnu("Mnu_Default").Enabled());
}

TEST_F(NavigateStepsTest, TheLayoutButtonShowsTheLayoutWindow) {
  Navig(1).UserClick();
  EXPECT_TRUE(program->ChoiceLayout().Window().IsShown());
  EXPECT_FALSE(plant.IsShown());
}

TEST_F(NavigateStepsTest, UnloadedInputsComeBackFromTheSnapshot) {
  core::RunState& run = program->App().State().RunState;
  program->App().Inputs().WriteWorkingSnapshot();
  run.SnapshotSaved = core::FlagTrue;
  feed.TxtWater(water::Box::Silica).SetText("9");
  // Raised just for the Unload call and lowered again before the click, so the navigation itself
  // runs with the flag down.
  run.ProgramUnload = core::FlagTrue;
  feed.Unload();
  run.ProgramUnload = core::FlagFalse;
  run.InputsUnloaded = core::FlagTrue;
  Navig(0).UserClick();
  EXPECT_TRUE(feed.IsShown());
  EXPECT_EQ(feed.TxtWater(water::Box::Silica).Text(), "1.5");
  // Both flags are used up by the restore: a later click must not fill the windows from the
  // snapshot again.
  EXPECT_FALSE(core::IsSet(run.InputsUnloaded));
  EXPECT_FALSE(core::IsSet(run.SnapshotSaved));
}

// The click is refused as far as windows go, yet it still clears SnapshotSaved, which is raised
// beforehand so that the change can be seen.
TEST_F(NavigateStepsTest, WhileACalculationRunsNoWindowIsShown) {
  core::RunState& run = program->App().State().RunState;
  run.CalcRunning = core::FlagTrue;
  run.SnapshotSaved = core::FlagTrue;
  Navig(1).UserClick();
  EXPECT_FALSE(program->ChoiceLayout().Window().IsShown());
  EXPECT_FALSE(core::IsSet(run.SnapshotSaved));
}

TEST_F(NavigateStepsTest, DiWaterPolishingGoesToTheTreatedWaterWindow) {
  program->App().State().RunState.ProcessCode = 9;
  Navig(0).UserClick();
  EXPECT_TRUE(program->TreatedWater().Requirements().IsShown());
  EXPECT_FALSE(feed.IsShown());
}

TEST_F(NavigateStepsTest, BoronRemovalOpensTheSecondPageForABoronAnalysis) {
  program->App().State().RunState.ProcessCode = 15;
  Navig(0).UserClick();
  ASSERT_TRUE(feed.IsShown());
  EXPECT_TRUE(feed.Frame2.Visible());
  EXPECT_FALSE(feed.Frame7.Visible());
  EXPECT_EQ(feed.Label19(0).Caption(), "Boron concentration as B");
  EXPECT_EQ(feed.Check2.Value(), 1);
  EXPECT_FALSE(feed.TxtWater(17).Enabled());
  EXPECT_EQ(feed.TxtWater(17).BackColor(), 13099753u);
  // Box 17 is locked and recoloured, while the silica box stays open for typing and has its own
  // position on this page.
  EXPECT_TRUE(feed.TxtWater(water::Box::Silica).Enabled());
  EXPECT_EQ(feed.TxtWater(water::Box::Silica).Left(), 3300);
}

TEST_F(NavigateStepsTest, ARetrofitIsRemindedOfItsSizesBeforeTheLayoutWindow) {
  program->App().State().RunState.DesignType = 3;
  // Queued before the click, because the message box comes up during it and takes its answer from
  // the queue.
  backend.AnswerMessageBox(ui::mb::OK);
  Navig(1).UserClick();
  const std::vector<int> shown = test::MessageNumbers(backend);
  // Stops the test here if no message was shown, since back() on an empty vector is undefined.
  // Only the last number is compared, so earlier messages would not fail the test.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), core::Msg::CheckExistingSizesAfterLayoutChange);
  EXPECT_TRUE(program->ChoiceLayout().Window().IsShown());
}

}  // namespace
}  // namespace plz::app
