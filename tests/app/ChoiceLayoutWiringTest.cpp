/*
 * Drives the layout-choice window of a headless program with simulated selections and clicks, then
 * checks the layout, regeneration, scavenger and polishing codes that Continue leaves in the
 * shared PlantConfig. Each test starts from its own program, prepared with run codes and
 * feed-water values, and opens the window either by form name or through Road(). List entries use
 * the input:: constants while stored results use the core:: codes, so the tests pin down the
 * translation between the two.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Program.h"
#include "core/Codes.h"
#include "shell/FormNames.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"
#include "water/FeedWaterUnits.h"

namespace plz::app {
namespace {

class ChoiceLayoutWiringTest : public ::testing::Test {
 protected:
  // Runs after the member initializers below, so the program, its backend and the window already
  // exist when the state and feed-water controls are filled.
  ChoiceLayoutWiringTest() {
    test::ReportScriptFailures(backend);
    core::DesignState& state = program->App().State();
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    // A feed water that raises no question.
    water::Frm_FeedWaTer& feed = program->Water().FeedWater();
    feed.LblWater(water::Row::Fma).SetCaption("3");
    feed.LblWater(water::Row::MAlkalinity).SetCaption("2");
    feed.LblWater(water::Row::TotalAnions).SetCaption("4");
    feed.LblWater(water::Row::TotalCations).SetCaption("1.5");
    feed.TxtWater(water::Box::TempC).SetText("20");
  }

  core::PlantConfig& Config() { return program->App().State().PlantConfig; }

  // Declaration order matters: program needs the folder, and the two references after it are taken
  // from program. Destruction runs in reverse, so the program is gone before its folder object.
  test::TempFolder tmp;
  std::unique_ptr<Program> program = std::make_unique<Program>(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
  input::Frm_ChoiceLaYout& w = program->ChoiceLayout().Window();
};

TEST_F(ChoiceLayoutWiringTest, ContinueWritesTheLayoutCodesAndShowsThePlantWindow) {
  Config().CationRegenSys = 0;
  ASSERT_TRUE(program->App().Services().ShowForm("Frm_ChoiceLaYout"));
  ASSERT_TRUE(w.IsShown());
  w.LstSysCat.UserSelect(input::Sys::PackedBed);
  w.LstVesCat.UserSelect(input::CatVes::WacSac);
  w.LstSysAn.UserSelect(input::Sys::Strativ);
  w.LstVesAn.UserSelect(input::AnVes::Layered);
  w.CmdContinue.UserClick();

  EXPECT_FALSE(w.IsShown());
  EXPECT_TRUE(program->PlantParam().Window().IsShown());
  EXPECT_EQ(Config().CationLayout, core::cation_layout::WacSac);
  EXPECT_EQ(Config().AnionLayout, core::anion_layout::WbaSbaLayered);
  EXPECT_EQ(Config().CationRegenSys, core::regen::PackedBed);
  EXPECT_EQ(Config().AnionRegenSys, core::regen::Strativ);
  // One cation selection yields two codes: PackedBed goes to CationRegenSys, while the WAC gets
  // CoFlow. On the anion side both codes are Strativ.
  EXPECT_EQ(Config().WacRegenSys, core::regen::CoFlow);  // the separate WAC regenerated co-current
  EXPECT_EQ(Config().WbaRegenSys, core::regen::Strativ);
  EXPECT_EQ(Config().CationInert, 2);
  EXPECT_EQ(Config().AnionInert, 1);
  EXPECT_EQ(Config().ScavengerPos, core::scavenger::None);
  EXPECT_EQ(Config().PolishLayout, core::polish_layout::None);
  EXPECT_FALSE(core::IsSet(Config().ReadyToUse));

  // The plant window reads and sets the anion layout through its hooks.
  input::PlantParamHooks& plant = program->PlantParam().Hooks();
  EXPECT_TRUE(plant.AnionLayoutSelected(input::AnVes::Layered));
  // The hook changes the list of the choice window even though Continue has hidden it, and the
  // selection can be read back before the window is shown again.
  plant.SelectAnionLayout(input::AnVes::Sba);
  EXPECT_EQ(w.LstVesAn.ListIndex(), input::AnVes::Sba);
  program->App().Services().Road().Show(shell::form::Frm_ChoiceLaYout);
  EXPECT_TRUE(w.IsShown());
}

TEST_F(ChoiceLayoutWiringTest, AWorkingMixedBedOfReadyToUseResinsBecomesLayoutNine) {
  program->App().Services().Road().Show(shell::form::Frm_ChoiceLaYout);
  // No cation entry is selected in this test, yet the cation layout and regeneration codes must
  // also become the working mixed bed.
  w.LstSysAn.UserSelect(input::Sys::WorkingMb);
  w.Check1.UserClick();
  w.CmdContinue.UserClick();
  EXPECT_EQ(Config().CationLayout, core::layout::WorkingMixedBed);
  EXPECT_EQ(Config().AnionLayout, core::layout::WorkingMixedBed);
  EXPECT_EQ(Config().CationRegenSys, core::regen::WorkingMixedBed);
  EXPECT_EQ(Config().AnionRegenSys, core::regen::WorkingMixedBed);
  EXPECT_TRUE(core::IsSet(Config().ReadyToUse));
}

TEST_F(ChoiceLayoutWiringTest, AScavengerBehindTheWacAndAPolishingStage) {
  ASSERT_TRUE(program->App().Services().ShowForm("Frm_ChoiceLaYout"));
  w.LstSysCat.UserSelect(input::Sys::CoCurrent);
  w.LstVesCat.UserSelect(input::CatVes::WacSac);
  w.Option4(input::Scav::BehindWac).UserClick();
  w.LstSysAn.UserSelect(input::Sys::CoCurrent);
  w.LstVesAn.UserSelect(input::AnVes::Sba);
  w.CmdPolish.UserClick();
  w.LstPolish.UserSelect(input::Polish::Mb);
  w.Option1(2).UserClick();
  w.CmdContinue.UserClick();
  EXPECT_EQ(Config().ScavengerPos, core::scavenger::BehindWac);
  EXPECT_EQ(Config().CationLayout, core::cation_layout::WacSac);
  EXPECT_EQ(Config().WacRegenSys, core::regen::CoFlow);
  EXPECT_EQ(Config().PolishLayout, core::polish_layout::MixedBed);
  // Check1 is not clicked here. The first test leaves it alone too and expects the flag clear, so
  // here the flag accompanies the polishing choices.
  EXPECT_TRUE(core::IsSet(Config().ReadyToUse));
}

}  // namespace
}  // namespace plz::app
