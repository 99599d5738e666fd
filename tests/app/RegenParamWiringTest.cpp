#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Program.h"
#include "shell/FormNames.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"
#include "water/FeedWaterUnits.h"

namespace plz::app {
namespace {

class RegenParamWiringTest : public ::testing::Test {
 protected:
  RegenParamWiringTest() { test::ReportScriptFailures(backend); }

  test::TempFolder tmp;
  std::unique_ptr<Program> program = std::make_unique<Program>(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
};

TEST_F(RegenParamWiringTest, TheTreatedWaterAndPlantStepsLeadToTheWindowAndBackReturns) {
  input::Frm_ReGenPaRam& regen = program->RegenParam().Window();
  program->App().State().RunState.ProcessCode = 1;
  program->App().State().RunState.DesignType = 1;
  program->App().Services().Road().Show(shell::form::Frm_ReGenPaRam);
  EXPECT_TRUE(regen.IsShown());
  regen.CmdBack.UserClick();
  EXPECT_FALSE(regen.IsShown());
  EXPECT_TRUE(program->TreatedWater().Requirements().IsShown());

  program->App().State().RunState.ProcessCode = 8;
  program->App().Services().Road().Show(shell::form::Frm_ReGenPaRam);
  EXPECT_TRUE(regen.IsShown());
  regen.CmdBack.UserClick();
  EXPECT_TRUE(program->PlantParam().Window().IsShown());
}

TEST_F(RegenParamWiringTest, TheWindowReadsTheFeedWaterWindow) {
  water::Frm_FeedWaTer& feed = program->Water().FeedWater();
  feed.LblWater(water::Row::Calcium).SetCaption("3");
  feed.TxtWater(water::Box::TempC).SetText("17");
  const water::FeedWaterReading& reading = program->Water().Reading();
  EXPECT_EQ(reading.Text(water::FeedValue::Calcium), "3");
  EXPECT_EQ(reading.Text(water::FeedValue::TempC), "17");
}

}  // namespace
}  // namespace plz::app
