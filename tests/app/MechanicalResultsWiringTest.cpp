#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/Calculation.h"
#include "app/Program.h"
#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"

namespace plz::app {
namespace {

// A retrofit of a SAC and SBA line whose evaluation is recorded: each run notes the custom SAC
// inert depth it finds in force.
class InertDepthRerun : public ::testing::Test {
 protected:
  InertDepthRerun() {
    test::ReportScriptFailures(backend);
    core::DesignState& s = State();
    s.RunState.ProcessCode = core::process::Demineralisation;
    s.RunState.DesignType = core::design_type::Retrofit;
    s.RunState.InputsUnloaded = core::FlagTrue;
    s.PlantConfig.CationLayout = 2;
    s.PlantConfig.AnionLayout = 2;
    s.PlantConfig.ResinsBuilt = core::FlagTrue;
    design::DesignSteps& steps = program->Calc().Steps();
    // Nothing else of the evaluation runs: no vessels are described.
    const auto nothing = [](design::DesignContext&) {};
    steps.CalcExistingResinVolumes = steps.CalcSbaExisting = nothing;
    steps.BalanceExistingRuns = steps.BalanceRegenerantWastes = nothing;
    steps.CalcSacExisting = [this](design::DesignContext& ctx) {
      const bool inForce = core::IsSet(ctx.State.CustomEdit.Sizes);
      depths.push_back(inForce ? ctx.Stores.ReadCustomValue(core::StoCusPz::SacColumnInertDepth) : 0);
    };
  }

  core::DesignState& State() { return program->App().State(); }
  results::Frm_ReSultSize& Window() { return program->MechanicalResults().Window(); }

  // The mechanical results of the retrofit, with a cation side that runs longer and a SAC
  // inert layer of 300 mm on show.
  void ShowResults() {
    core::WorkingStores& stores = program->App().Stores();
    stores.WriteRegenValue(core::StoRegVa::SacRegenIntervalExisting, 24);
    stores.WriteRegenValue(core::StoRegVa::SbaRegenIntervalExisting, 20);
    // No vessel is described, so both beds are too shallow: the reminder shows the two texts.
    shell::Frm_WarNingReMinder& reminder = program->Warnings().Window();
    for (int i = 0; i < 2; ++i) {
      backend.WhenModal("Frm_WarNingReMinder", [&] {
        reminders.push_back(reminder.LblWarning.Caption());
        reminder.CmdOK.UserClick();
      });
    }
    ASSERT_TRUE(program->App().Shell().RunCommand("Results.ShowMechanicalResults"));
    ASSERT_TRUE(Window().IsShown());
    ASSERT_EQ(reminders.size(), 2U);
    Window().SetCell(36, "300");
  }

  test::TempFolder tmp;
  std::unique_ptr<Program> program = std::make_unique<Program>(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
  std::vector<double> depths;
  std::vector<std::string> reminders;
};

TEST_F(InertDepthRerun, CalcRerunsTheEvaluationWithTheDeeperLayer) {
  ShowResults();
  backend.AnswerInputBox("450");
  Window().Label16(36).UserClick();
  ASSERT_TRUE(Window().CmdCalc.Visible());
  Window().CmdCalc.UserClick();
  EXPECT_EQ(depths, std::vector<double>{450});
  // The re-run unloads the result windows; the depth stays in force for the next fill.
  EXPECT_FALSE(Window().Loaded());
  EXPECT_TRUE(core::IsSet(State().CustomEdit.Sizes));
}

TEST_F(InertDepthRerun, UndoRerunsWithoutTheCustomDepth) {
  ShowResults();
  backend.AnswerInputBox("450");
  Window().Label16(36).UserClick();
  backend.AnswerMessageBox(ui::mb::Yes);
  Window().CmdReset_Click();
  EXPECT_EQ(depths, std::vector<double>{0});
  EXPECT_FALSE(core::IsSet(State().CustomEdit.Sizes));
  EXPECT_EQ(program->App().Stores().ReadCustomValue(core::StoCusPz::SacColumnInertDepth), 0);
}

}  // namespace
}  // namespace plz::app
