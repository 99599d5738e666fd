#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Program.h"
#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/StoreRecords.h"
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

// The existing-plant description inside the program: a performance evaluation of a [SAC] -
// [SBA] line described and confirmed twice.
class ExistingPlantWiringTest : public ::testing::Test {
 protected:
  ExistingPlantWiringTest() {
    test::ReportScriptFailures(backend);
    core::DesignState& s = program->App().State();
    s.RunState.ProcessCode = core::process::Demineralisation;
    s.RunState.DesignType = core::design_type::Evaluation;
    s.PlantConfig.CationLayout = 2;
    s.PlantConfig.AnionLayout = 2;
    s.PlantConfig.CationRegenSys = 1;
    s.PlantConfig.AnionRegenSys = 1;
    program->App().Project().ShowNavigation(0);
  }
  void Describe() {
    w.Show();
    for (int k : {2, 5}) {
      w.TxtDia(k).SetText("2000");
      w.TxtCyl(k).SetText("3000");
      w.TxtVol(k).SetText("4000");
      w.RecomputeArea(k);
    }
  }

  test::TempFolder tmp;
  std::unique_ptr<Program> program = std::make_unique<Program>(Options(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
  input::Frm_FeedDaTaRvp& w = program->ExistingPlant().Window();
};

TEST_F(ExistingPlantWiringTest, WithoutTheEvaluationsTheWindowSaysSoAndStays) {
  // A line of which one unit has no evaluation on given vessels cannot run.
  program->Calc().Steps().CalcSbaExisting = nullptr;
  for (int type :
       {core::design_type::Evaluation, core::design_type::Retrofit, core::design_type::NewPlantCustomVessels}) {
    program->App().State().RunState.DesignType = static_cast<std::int16_t>(type);
    Describe();
    // A performance evaluation shows the swollen heights at the first press.
    if (type == core::design_type::Evaluation) w.CmdNext.UserClick();
    backend.AnswerMessageBox(ui::mb::OK, "not part of this version");
    w.CmdNext.UserClick();
    EXPECT_TRUE(w.IsShown()) << type;
    EXPECT_EQ(backend.PendingAnswers(), 0U) << type;
    EXPECT_EQ(program->Calc().FailedRuns(), 0) << type;
    EXPECT_FALSE(core::IsSet(program->App().State().RunState.CalcRunning));
    program->App().State().RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    program->App().State().RunState.ProgramUnload = core::FlagFalse;
  }
}

// With an evaluation call point the run starts on the gathered vessels and ends on the layout
// overview, the program ready.
TEST_F(ExistingPlantWiringTest, WithAnEvaluationNextRunsTheCalculationOnTheGatheredVessels) {
  int volumes = 0;
  design::DesignSteps& steps = program->Calc().Steps();
  steps.CalcExistingResinVolumes = [&](design::DesignContext&) { ++volumes; };
  steps.CalcSacExisting = steps.CalcSbaExisting = [](design::DesignContext&) {};
  // No resin models are chosen here: the regeneration has nothing to regenerate.
  steps.BalanceExistingRuns = [](design::DesignContext&) {};
  Describe();
  w.CmdNext.UserClick();
  w.CmdNext.UserClick();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(program->Calc().FailedRuns(), 0);
  EXPECT_TRUE(program->Results().Overview().IsShown());
  EXPECT_GE(volumes, 1);
  EXPECT_DOUBLE_EQ(program->App().Stores().ReadSizeValue(core::StoSizVa::SacDiameter), 2.0);
  EXPECT_DOUBLE_EQ(program->App().Stores().ReadSizeValue(core::StoSizVa::SacResinVolume), 4.0);
  EXPECT_FALSE(core::IsSet(program->App().State().RunState.CalcRunning));
  EXPECT_EQ(backend.PendingAnswers(), 0U);
}

// A failure inside an evaluation ends the run with one message; the units evaluated before it
// keep nothing, no result window shows, and the description can be opened and run again.
TEST_F(ExistingPlantWiringTest, AFailingEvaluationStopsTheRunWithOneMessageAndNoResult) {
  design::DesignSteps& steps = program->Calc().Steps();
  steps.CalcExistingResinVolumes = [](design::DesignContext&) {};
  steps.CalcSacExisting = [](design::DesignContext& ctx) { ctx.Records.SacRvp.Throughput = 500; };
  steps.CalcSbaExisting = [](design::DesignContext&) { throw core::CalcError("Division by zero"); };
  Describe();
  w.CmdNext.UserClick();
  backend.AnswerMessageBox(ui::mb::OK, "The calculation stopped.\nDivision by zero");
  w.CmdNext.UserClick();
  EXPECT_EQ(backend.PendingAnswers(), 0U);
  EXPECT_EQ(program->Calc().FailedRuns(), 1);
  EXPECT_EQ(program->App().Records().SacRvp.Throughput, 0);
  EXPECT_FALSE(program->Results().Overview().Loaded());
  EXPECT_FALSE(core::IsSet(program->App().State().RunState.CalcRunning));
  EXPECT_TRUE(program->App().Shell().RunCommand("Mnu_popup_PlantDescri"));
  EXPECT_TRUE(w.IsShown());
}

// Custom vessels chosen automatically: loading the window hands over at once; without the vessel
// scan nothing runs and the window never shows.
TEST_F(ExistingPlantWiringTest, AutomaticStandardVesselsWithoutTheScan) {
  core::RunState& run = program->App().State().RunState;
  run.DesignType = core::design_type::NewPlantCustomVessels;
  run.CustomVesselMode = 1;
  run.VesselSelect = 1;
  backend.AnswerMessageBox(ui::mb::OK, "not part of this version");
  program->ResinChoice().Hooks().LoadFeedDaTaRvp();
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(backend.PendingAnswers(), 0U);
  EXPECT_EQ(program->Calc().FailedRuns(), 0);
}

TEST_F(ExistingPlantWiringTest, PlantDescriptionShowsTheWindowAgain) {
  EXPECT_TRUE(program->App().Shell().RunCommand("Mnu_popup_PlantDescri"));
  EXPECT_TRUE(w.IsShown());
  EXPECT_EQ(program->App().State().RunState.ActiveForm, "Frm_FeedDaTaRvp");
}

}  // namespace
}  // namespace plz::app
