/*
 * Checks that the readings one area takes from another area's window follow what that window
 * holds. Values are put straight into the controls of the plant and feed water windows and read
 * back through the reading interfaces of the program. The first test also follows the Back button
 * from the treated water window to the plant window.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Program.h"
#include "core/Codes.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"
#include "water/FeedWaterUnits.h"

namespace plz::app {
namespace {

// The program is built in the temporary folder and the backend reference points into it, so the
// three members must keep this order.
class PlantParamWiringTest : public ::testing::Test {
 protected:
  PlantParamWiringTest() { test::ReportScriptFailures(backend); }

  test::TempFolder tmp;
  std::unique_ptr<Program> program = std::make_unique<Program>(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
};

TEST_F(PlantParamWiringTest, TheTreatedWaterStepReadsThePlantBoxesAndBackShowsThePlantWindow) {
  input::Frm_PlantParam& plant = program->PlantParam().Window();
  plant.ValPlant(0).SetText("75");
  plant.ValPlant(1).SetText("3");
  plant.ValPlant(7).SetText("8");
  // The reference is taken once and kept. NoDegasifier() turns from true to false after Option5(0)
  // is set, without fetching the reading again, so it looks at the window at each call and holds
  // no copy.
  const shell::PlantReading& reading = program->App().Services().Plant();
  EXPECT_EQ(reading.NetFlow(), 75);
  EXPECT_EQ(reading.Lines(), 3);
  EXPECT_EQ(reading.ResidualCo2(), 8);
  EXPECT_TRUE(reading.NoDegasifier());
  plant.Option5(0).SetValue(true);
  EXPECT_FALSE(reading.NoDegasifier());

  // The process and design type are put in place before the window is shown and Back is clicked,
  // so the step back is that of a new demineralisation plant.
  core::RunState& run = program->App().State().RunState;
  run.ProcessCode = core::process::Demineralisation;
  run.DesignType = core::design_type::NewPlant;
  water::Frm_ExWaterQuality& treated = program->TreatedWater().Requirements();
  treated.Show();
  treated.CmdBack.UserClick();
  EXPECT_TRUE(plant.IsShown());
  EXPECT_FALSE(treated.IsShown());
}

// The two values come from different kinds of control: the alkalinity from a label's caption, the
// free CO2 from a text box. Both are handed on as the text shown, not as numbers.
TEST_F(PlantParamWiringTest, ThePlantWindowReadsTheFeedWaterWindow) {
  water::Frm_FeedWaTer& feed = program->Water().FeedWater();
  feed.LblWater(water::Row::MAlkalinity).SetCaption("2");
  feed.TxtWater(water::Box::FreeCo2).SetText("12");
  const water::FeedWaterReading& reading = program->Water().Reading();
  EXPECT_EQ(reading.Text(water::FeedValue::MAlkalinity), "2");
  EXPECT_EQ(reading.Text(water::FeedValue::FreeCo2), "12");
  EXPECT_FALSE(reading.IsMixture());
}

}  // namespace
}  // namespace plz::app
