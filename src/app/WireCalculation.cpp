#include "app/Program.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/ProgramUnloadGuard.h"
#include "design/DesignLoops.h"
#include "design/ModCalC_PoLish.h"
#include "design/RunMemory.h"
#include "shell/CommandNames.h"
#include "shell/Folders.h"
#include "shell/MenuNames.h"
#include "water/PolishInputsReading.h"

namespace plz::app {

// The Calculate commands, the run control's links and the window-facing call points of the
// calculation; the design area joins the others (design::SetStandardSteps).
void Program::WireCalculation() {
  Calculation& calc = calc_;
  CalculationLinks& links = calc.Links();
  links.ReadProcessChoices = [this](design::ChoiceStep step) { ReadProcessChoices(step); };
  links.FullReSultOk = [this]() -> core::Flag& { return water_.Main().FullReSultOk; };
  links.ShowDesignParameters = [this](design::DesignParameterDialog& dialog) {
    inputs_.DesignParameters().Exchange(dialog);
  };
  links.ShowAnionWarning = [this](const design::AnionWarning& warning) { return treated_.WarnAnions().Ask(warning); };
  links.CustomStageDiameter = [this](int stage) { return inputs_.CustomDiameters().StageDiameter(stage); };
  links.ExistingDiametersChanged = [this](const std::vector<std::pair<int, double>>& columns) {
    existing_.TakeChangedDiameters(columns);
  };
  links.TrainWindows = [this]() -> design::DuoBedWindows* { return &trainWindows_.Windows(); };
  links.ShowResults = [this] { results_.ShowResultOverview(); };
  // The expected conductivity that messages 31 and 32 quote: that of the SAC column.
  app_.MessageInputs().SetValue("Conductivity", [this] {
    const core::DesignState& s = app_.State();
    const design::DesignRecords& r = app_.Records();
    const bool fresh = s.RunState.DesignType == core::design_type::NewPlant;
    return core::Format(fresh ? r.SacDesign.Conductivity : r.SacRvp.Conductivity, "#0.00",
                        core::SeparatorsFor(s.RunState.DecimalSeparator));
  });

  // The designs join their call points themselves; the program joins what faces a window.
  design::DesignSteps& steps = calc.Steps();
  design::SetStandardSteps(steps);
  // The polishing designs read the treated-water boxes from the snapshot, and the window goes
  // again before the design runs.
  auto polishInputs = [this](design::DesignContext& ctx) {
    ctx.Records.PolishDesign.Inputs = water::PolishInputsFromSnapshot(app_.Inputs(), treated_.Requirements());
    const core::ProgramUnloadGuard unloading(ctx.State.RunState);
    treated_.Requirements().Unload();
  };
  steps.DesignPolishing = [polishInputs](design::DesignContext& ctx) {
    polishInputs(ctx);
    design::DesignPolishing(ctx);
  };
  steps.DesignCationPolisher = [polishInputs](design::DesignContext& ctx) {
    polishInputs(ctx);
    design::DesignCationPolisher(ctx);
  };
  steps.RestoreRequiredQuality = [this](design::DesignContext&) {
    app_.Inputs().RestoreFormSection(core::Section::WaterQual);
  };
  steps.UnloadRequiredQuality = [this](design::DesignContext& ctx) {
    const core::ProgramUnloadGuard unloading(ctx.State.RunState);
    treated_.Requirements().Unload();
  };
  steps.EnablePrintResults = [this](design::DesignContext&) {
    app_.Services().SetMenuEnabled(shell::menu::Mnu_PrntDesignResult, true);
    app_.Services().SetMenuEnabled(shell::menu::Mnu_PrntShortResult, true);
  };

  shell::Shell& shell = app_.Shell();
  shell.SetCommand(shell::command::Mnu_popup_StartCalcNew, [&calc] { calc.StartCalcNew(); });
  shell.SetCommand(shell::menu::Mnu_popup_StartCalcSame, [&calc] { calc.StartCalcSame(); });
  shell.SetCommand(shell::menu::mnu_popup_CalcDiffWater, [&calc] { calc.CalcDiffWater(); });
  shell.SetCommand(shell::menu::mnu_popup_DiffDP, [&calc] { calc.DiffDP(); });
  shell.SetCommand(shell::menu::mnu_popup_FineTun, [&calc] { calc.FineTun(); });
  shell.SetCommand(shell::menu::Mnu_popup_CalcWithFixDia, [&calc] { calc.CalcWithFixDia(); });
  shell.SetCommand(shell::command::Mnu_popup_ChangeParam, [&calc] { calc.ChangeParam(); });
  // "Edit results": the saved results shown anew, put into the windows when first needed.
  shell.SetCommand(shell::command::Mnu_popup_DisPlayReSult, [this, &calc] {
    projectFile_.Files().Reload().Forget();
    calc.DisPlayReSult();
  });

  // The windows that start a run themselves, having put their inputs into the design state.
  auto runNew = [&calc] { calc.RunNewDesignCalculation(); };
  plant_.Hooks().RunNewDesignCalculation = runNew;
  polish_.Hooks().RunNewDesignCalculation = runNew;
  resinChoice_.Hooks().RunNewDesignCalculation = runNew;
  water_.Hooks().StartCalcNew = [&shell] { shell.RunCommand(shell::command::Mnu_popup_StartCalcNew); };

  // A reset forgets the parameters of every unit design.
  shell::ProjectHooks& project = app_.Project().Hooks();
  project.ForgetDesignParams = [&calc] {
    calc.ForgetNewDesignParams();
    calc.ForgetExistingParams();
  };
  // Close Project and the resets: no result or answer of the last calculation, on new or on given
  // vessels, carries into the next one.
  // A window unloaded for good is released: its own variables start afresh at its next use.
  project.DestroyWindow = [this](const std::string& window) {
    if (ui::Form* form = app_.Ui().FindForm(window)) form->Release();
  };
  project.ForgetRunMemory = [this] {
    design::ForgetRunMemory(app_.Records());
    design::BeginExistingCalculation(app_.Records(), app_.State());
  };
  project.ForgetInputSnapshot = [this] { app_.Inputs().ForgetHeldSnapshot(); };
  // The calculation goes on from the inputs held in memory, and the save takes them from there.
  app_.Inputs().SetSnapshotFailureHandler(
      [this](const std::string& reason) { shell::ReportSaveFailure(app_.Ui(), "The working data", reason); });
}

}  // namespace plz::app
