#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/Program.h"
#include "core/Codes.h"
#include "support/HeadlessUi.h"
#include "support/TempFolder.h"

namespace plz::app {
namespace {

shell::ApplicationOptions Options(const std::filesystem::path& folder) {
  shell::ApplicationOptions options;
  options.StartFolder = folder;
  if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
  return options;
}

// The in-leakage picture of the polishing results opens the in-leakage window of the input area
// with the design's own leak case in its first row; the other rows stay.
TEST(PolishLeakWiring, ThePictureOpensTheInLeakageWindowWithTheDesignCase) {
  test::TempFolder tmp;
  auto program = std::make_unique<Program>(Options(tmp / "plenzo"));
  test::ReportScriptFailures(*program->App().Headless());
  program->App().State().RunState.ProcessCode = core::process::CondensatePolishing;
  core::PlantInput& plant = program->App().State().PlantInput;
  plant.CondenserLeakTds = 585;
  plant.CondenserLeakFlow = 12.5;
  plant.PolishRunLeak = 480;
  input::Frm_ConDLeaK& leak = program->Special().CondenserLeak();
  input::CondenserLeakView typed;
  typed.Flow[1] = "3.00";
  leak.Put(typed);
  leak.Hide();

  results::Frm_ReSultMB& mb = program->PolishResults().DesignWindow();
  mb.Show();
  ASSERT_TRUE(mb.PicCondLeak.Visible()) << "shown for condensate polishing";
  mb.PicCondLeak.UserClick();

  EXPECT_TRUE(leak.IsShown());
  EXPECT_EQ(leak.Sheet().Flow[0], "12.50");
  EXPECT_EQ(leak.Sheet().Capacity[0], "480");
  EXPECT_EQ(leak.Sheet().AverageCapacity, "480");
  EXPECT_EQ(leak.Sheet().Flow[1], "3.00") << "a typed row stays";
}

}  // namespace
}  // namespace plz::app
