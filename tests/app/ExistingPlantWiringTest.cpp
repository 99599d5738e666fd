#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/Program.h"
#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "core/VesselListFile.h"
#include "design/StandardVesselScan.h"
#include "shell/FormNames.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"

namespace plz::app {
namespace {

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
  // In place of the regeneration of the vessels, the runs from the evaluations' throughputs.
  static void RunsFromThroughputs(design::DesignSteps& steps) {
    steps.BalanceExistingRuns = [](design::DesignContext& ctx) {
      namespace R = core::StoRegVa;
      for (std::int16_t run : {R::WacRegenIntervalExisting, R::SacRegenIntervalExisting, R::WbaRegenIntervalExisting,
                               R::SbaRegenIntervalExisting}) {
        ctx.Stores.WriteRegenValue(run, design::ThroughputRunLength(ctx, run));
      }
    };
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
  std::unique_ptr<Program> program = std::make_unique<Program>(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
  input::Frm_FeedDaTaRvp& w = program->ExistingPlant().Window();
};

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
  RunsFromThroughputs(steps);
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

// Custom vessels chosen automatically from a list of three: touching the window starts nothing;
// Continue of the resin window runs the scan without showing it, with the progress window up
// meanwhile and the Calculate commands refused, and the scan ends on the layout overview with
// the first vessel whose run reaches the required time.
TEST_F(ExistingPlantWiringTest, AutomaticVesselsRunTheScanFromContinueNeverFromLoad) {
  core::DesignState& s = program->App().State();
  s.RunState.DesignType = core::design_type::NewPlantCustomVessels;
  s.RunState.CustomVesselMode = 1;
  s.RunState.VesselSelect = 1;
  s.RunState.ProcessCode = core::process::Softening;
  s.PlantConfig.AnionLayout = 0;
  s.PlantInput.NetFlow = 20;
  s.PlantInput.RunTarget = 7;
  // The inputs of an earlier run stand: the scan reads no window.
  s.RunState.InputsUnloaded = core::FlagTrue;
  s.VesselScan.ListName = "Line A.smt";
  core::VesselListFile list(s.RunState.StartFolder / "Line A.smt");
  int record = 1;
  for (double d : {800.0, 1200.0, 1600.0}) {
    list.WriteEntry(record, core::ListEntry{{d * d / 1e6, d, 0, d * d / 1.27e6, 2000, 1}, {}});
    record += core::VesselListFile::VesselRecords;
  }
  design::DesignSteps& steps = program->Calc().Steps();
  std::vector<double> diameters;
  bool progressShown = true;
  int refused = 0;
  steps.CalcExistingResinVolumes = [](design::DesignContext&) {};
  RunsFromThroughputs(steps);
  steps.CalcSoftSacExisting = [&](design::DesignContext& ctx) {
    const double d = ctx.Stores.ReadSizeValue(core::StoSizVa::SacDiameter);
    diameters.push_back(d);
    ctx.Records.SoftSacRvp.Throughput = d * 100;  // 4, 6 and 8 hours at 20 m3/h
    progressShown = progressShown && program->TrainWindows().Progress().IsShown() &&
                    program->TrainWindows().Progress().Caption() == "Scanning for vessel selection";
    if (diameters.size() == 1) {
      program->Calc().StartCalcNew();
      program->Calc().StartCalcSame();
      refused = program->Calc().ScanRunning() ? 1 : 0;
    }
  };

  w.Load();
  w.TxtDia(2).Text();
  EXPECT_TRUE(diameters.empty());
  program->App().Services().Road().Show(shell::form::Frm_FeedDaTaRvp);
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(diameters, (std::vector<double>{0.8, 1.2, 1.6, 1.6}));
  EXPECT_TRUE(progressShown);
  EXPECT_EQ(refused, 1);
  EXPECT_FALSE(program->Calc().ScanRunning());
  EXPECT_FALSE(program->TrainWindows().Progress().Loaded());
  EXPECT_EQ(program->Calc().FailedRuns(), 0);
  EXPECT_TRUE(program->Results().Overview().IsShown());
  EXPECT_FALSE(core::IsSet(s.RunState.CalcRunning));
  EXPECT_EQ(backend.PendingAnswers(), 0U);
}

// A list whose largest vessel still runs too short: the scan takes it, says so once with message
// 149 and ends on the layout overview.
TEST_F(ExistingPlantWiringTest, AListTooSmallEndsWithMessage149OnItsLargestVessel) {
  core::DesignState& s = program->App().State();
  s.RunState.DesignType = core::design_type::NewPlantCustomVessels;
  s.RunState.CustomVesselMode = 1;
  s.RunState.VesselSelect = 1;
  s.RunState.ProcessCode = core::process::Softening;
  s.PlantConfig.AnionLayout = 0;
  s.PlantInput.NetFlow = 20;
  s.PlantInput.RunTarget = 24;
  s.RunState.InputsUnloaded = core::FlagTrue;
  s.VesselScan.ListName = "Line A.smt";
  core::VesselListFile list(s.RunState.StartFolder / "Line A.smt");
  list.WriteEntry(1, core::ListEntry{{1.0, 1000, 0, 0.79, 2000, 1}, {}});
  list.WriteEntry(7, core::ListEntry{{2.0, 1400, 0, 1.54, 2000, 1}, {}});
  std::vector<double> diameters;
  design::DesignSteps& steps = program->Calc().Steps();
  steps.CalcExistingResinVolumes = [](design::DesignContext&) {};
  RunsFromThroughputs(steps);
  steps.CalcSoftSacExisting = [&](design::DesignContext& ctx) {
    diameters.push_back(ctx.Stores.ReadSizeValue(core::StoSizVa::SacDiameter));
    ctx.Records.SoftSacRvp.Throughput = 100;
  };
  backend.AnswerMessageBox(ui::mb::OK, "The largest available vessel does not fit");
  program->App().Services().Road().Show(shell::form::Frm_FeedDaTaRvp);
  EXPECT_EQ(backend.PendingAnswers(), 0U);
  EXPECT_EQ(diameters, (std::vector<double>{1.0, 1.4, 1.4}));
  EXPECT_EQ(program->Calc().FailedRuns(), 0);
  EXPECT_TRUE(program->Results().Overview().IsShown());
  EXPECT_FALSE(core::IsSet(s.RunState.CalcRunning));
}

TEST_F(ExistingPlantWiringTest, PlantDescriptionShowsTheWindowAgain) {
  EXPECT_TRUE(program->App().Shell().RunCommand("Mnu_popup_PlantDescri"));
  EXPECT_TRUE(w.IsShown());
  EXPECT_EQ(program->App().State().RunState.ActiveForm, "Frm_FeedDaTaRvp");
}

}  // namespace
}  // namespace plz::app
