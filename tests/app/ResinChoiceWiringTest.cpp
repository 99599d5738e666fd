#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Program.h"
#include "core/StoreRecords.h"
#include "shell/FormNames.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"
#include "water/FeedWaterUnits.h"

namespace plz::app {
namespace {

class ResinChoiceWiringTest : public ::testing::Test {
 protected:
  ResinChoiceWiringTest() {
    test::ReportScriptFailures(backend);
    core::DesignState& state = program->App().State();
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    state.PlantConfig.CationLayout = 3;  // WAC + SAC
    state.PlantConfig.AnionLayout = 3;   // WBA + SBA
    state.PlantConfig.CationRegenSys = 2;
    state.PlantConfig.AnionRegenSys = 2;
    state.PlantConfig.WacRegenSys = 2;
    state.PlantConfig.CausticTemp = 15;
    // Continue starts the calculation; here it is only counted.
    program->App().Shell().SetCommand("Mnu_popup_StartCalcNew", [this] { ++calculations; });
  }

  test::TempFolder tmp;
  std::unique_ptr<Program> program = std::make_unique<Program>(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
  design::ResinSlots& slots = program->App().ResinSlots();
  int calculations = 0;
};

TEST_F(ResinChoiceWiringTest, TheChosenGradesBecomeTheModelsOfTheSlots) {
  input::Frm_ChoiCeReSin& w = program->ResinChoice().Window();
  program->ResinChoice().Show();
  // The preselection built the models through the SAC and SBA clicks; the weak grades are
  // preselected later, so the models are built again before they are used.
  EXPECT_EQ(slots.Sac.ClassName(), "OrvK1RFR");
  EXPECT_EQ(slots.Sba.ClassName(), "OrvN1RFR");
  EXPECT_FALSE(core::IsSet(program->App().State().PlantConfig.ResinsBuilt));
  program->ResinChoice().Hooks().ReadProcessChoices(design::ChoiceStep::ResinModels);
  EXPECT_EQ(slots.Wac.ClassName(), "TWK4");
  EXPECT_EQ(slots.Wba.ClassName(), "OrvB1");

  input::Frm_ChoiCeReSin::SelectText(w.LstSAC, "Pellion 710K");
  EXPECT_EQ(slots.Sac.ClassName(), "Pel710KRFR");
  // That grade comes in hydrogen form only, as its model says.
  EXPECT_EQ(program->App().Stores().ReadWarnFlag(core::StoWarn::SacSodiumFormOffered), 0);
  EXPECT_TRUE(w.option1(0).Value());
  EXPECT_FALSE(w.option1(1).Enabled());

  input::Frm_ChoiCeReSin::SelectText(w.LstSBA, "Pellion 620N");
  EXPECT_EQ(slots.Sba.ClassName(), "Pel620NRFR");
  EXPECT_TRUE(w.option2(0).Enabled());
  w.option2(0).SetValue(true);
  program->ResinChoice().Hooks().ReadProcessChoices(design::ChoiceStep::ResinModels);
  EXPECT_TRUE(core::IsSet(program->App().State().PlantConfig.CationHForm));
  EXPECT_TRUE(core::IsSet(program->App().State().PlantConfig.AnionOhForm));
  EXPECT_TRUE(core::IsSet(program->App().State().PlantConfig.ResinsBuilt));
}

TEST_F(ResinChoiceWiringTest, ContinueBuildsTheModelsOfTheWholeChoice) {
  input::Frm_ChoiCeReSin& w = program->ResinChoice().Window();
  program->ResinChoice().Show();
  input::Frm_ChoiCeReSin::SelectText(w.LstWBA, "Tarvon BW-2");
  w.CmdContinue.UserClick();
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(calculations, 1);
  EXPECT_EQ(slots.Sac.ClassName(), "OrvK1RFR");
  EXPECT_EQ(slots.Wac.ClassName(), "TWK4");
  EXPECT_EQ(slots.Wba.ClassName(), "TBW2");
  EXPECT_EQ(slots.Sba.ClassName(), "OrvN1RFR");
  EXPECT_TRUE(slots.Scavenger.Empty());
}

TEST_F(ResinChoiceWiringTest, CoFlowSystemsAndTheScavengerTakeTheirClasses) {
  core::DesignState& state = program->App().State();
  state.PlantConfig.CationRegenSys = 5;
  state.PlantConfig.AnionRegenSys = 5;
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  program->ResinChoice().Show();
  program->ResinChoice().Hooks().ReadProcessChoices(design::ChoiceStep::ResinModels);
  EXPECT_EQ(slots.Sac.ClassName(), "OrvK1CFR");
  EXPECT_EQ(slots.Sba.ClassName(), "OrvN1CFR");
  EXPECT_EQ(slots.Scavenger.ClassName(), "OrvNMscav");
}

TEST_F(ResinChoiceWiringTest, ClosingTheProjectUnloadsTheWindowItsCloseBoxKeeps) {
  input::Frm_ChoiCeReSin& w = program->ResinChoice().Window();
  program->ResinChoice().Show();
  EXPECT_FALSE(w.UserClose());
  program->App().Shell().RunCommand("Mnu_CloseProject");
  EXPECT_FALSE(w.Loaded());
}

TEST_F(ResinChoiceWiringTest, TheNavigationShowsTheWindowAgainWithItsChoice) {
  input::Frm_ChoiCeReSin& w = program->ResinChoice().Window();
  program->ResinChoice().Show();
  input::Frm_ChoiCeReSin::SelectText(w.LstSAC, "Orvane K2");
  w.CmdContinue.UserClick();
  ASSERT_FALSE(w.IsShown());
  program->App().Shell().RunCommand("Mnu_popup_ResinChoice");
  EXPECT_TRUE(w.IsShown());
  EXPECT_EQ(w.LstSAC.Text(), "Orvane K2");
}

TEST_F(ResinChoiceWiringTest, ANewRegenerantUnloadsTheWindow) {
  input::Frm_ChoiCeReSin& w = program->ResinChoice().Window();
  program->ResinChoice().Show();
  program->App().Services().Road().CloseAfter(shell::form::Frm_ReGenPaRam);
  EXPECT_FALSE(w.Loaded());
  EXPECT_FALSE(core::IsSet(program->App().State().RunState.ProgramUnload));
}

TEST_F(ResinChoiceWiringTest, TheWindowReadsTheFeedWaterWindow) {
  water::Frm_FeedWaTer& feed = program->Water().FeedWater();
  feed.TxtWater(water::Box::TempC).SetText("35");
  feed.LblWater(water::Row::Fma).SetCaption("4");
  const water::FeedWaterReading& reading = program->Water().Reading();
  EXPECT_EQ(reading.Text(water::FeedValue::TempC), "35");
  EXPECT_EQ(reading.Text(water::FeedValue::Fma), "4");
}

}  // namespace
}  // namespace plz::app
