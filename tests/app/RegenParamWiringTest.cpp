#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Program.h"
#include "shell/FormNames.h"
#include "shell/Frm_CalcOver.h"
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

// A concentration label shows its line in the calculation's information window, one line at a
// time, and the next click takes the old one away first.
TEST_F(RegenParamWiringTest, AConcentrationLabelShowsItsLineInTheInformationWindow) {
  input::Frm_ReGenPaRam& regen = program->RegenParam().Window();
  program->App().State().RunState.ProcessCode = 1;
  program->App().State().RunState.DesignType = 1;
  program->App().Services().Road().Show(shell::form::Frm_ReGenPaRam);
  auto* info = dynamic_cast<shell::Frm_ShowInfo*>(program->App().Ui().FindForm(shell::form::Frm_ShowInfo));
  ASSERT_NE(info, nullptr);
  regen.Text1(0).SetText("30");
  regen.Text1(2).SetText("100");
  regen.LblConcChem(2).UserClick();
  EXPECT_TRUE(info->IsShown());
  EXPECT_EQ(info->Label1(3).Caption(), "NaOH 100% concentration = ?? g/l");
  regen.LblConcChem(0).UserClick();
  EXPECT_TRUE(info->IsShown());
  EXPECT_EQ(info->Label1(3).Caption().rfind("HCl 30% concentration = ", 0), 0u) << info->Label1(3).Caption();
  // An empty box: the old line goes, no new one comes.
  regen.LblConcChem(1).UserClick();
  EXPECT_FALSE(info->Loaded());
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
