#include "app/Program.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/ProgramUnloadGuard.h"
#include "design/AnionTrain.h"
#include "design/CationTrain.h"
#include "design/DesignLoops.h"
#include "design/ModCalC_PoLish.h"
#include "design/ModCalC_PoLishRvp.h"
#include "design/ModCalc_DUArvp.h"
#include "design/ModCalc_DUCrvp.h"
#include "design/ModCalc_DeAlkSBA.h"
#include "design/ModCalc_DeNitr.h"
#include "design/ModCalc_DeNitrRvp.h"
#include "design/ModCalc_NeuTral.h"
#include "design/ModCalc_Reg.h"
#include "design/ModCalc_RegRvp.h"
#include "design/ModCalc_SAC.h"
#include "design/ModCalc_SACrvp.h"
#include "design/ModCalc_SBA.h"
#include "design/ModCalc_SBArvp.h"
#include "design/ModCalc_SoftSAC.h"
#include "design/ModCalc_SoftSACrvp.h"
#include "design/ModCalc_VolRvp.h"
#include "design/ModCalc_WAC.h"
#include "design/ModCalc_WACrvp.h"
#include "design/ModCalc_WBA.h"
#include "design/ModCalc_WBArvp.h"
#include "design/RunMemory.h"
#include "design/modCalc_SCAV.h"
#include "design/modCalc_SCAVrvp.h"
#include "shell/Folders.h"
#include "water/PolishInputsReading.h"

namespace plz::app {

// The Calculate commands, the run control's links and the call points of the calculation. The
// stages of later areas join their call point in design::DesignSteps with one line here.
void Program::WireCalculation() {
  Calculation& calc = calc_;
  CalculationLinks& links = calc.Links();
  links.ReadProcessChoices = [this](design::ChoiceStep step) { ReadProcessChoices(step); };
  links.FullReSultOk = [this]() -> core::Flag& { return water_.Main().FullReSultOk; };
  links.MasterFiLe = [this]() -> std::string& { return water_.Main().MasterFiLe; };
  links.ShowDesignParameters = [this](design::DesignParameterDialog& dialog) {
    inputs_.DesignParameters().Exchange(dialog);
  };
  links.ShowAnionWarning = [this](const design::AnionWarning& warning) -> std::int16_t {
    water::Frm_WarnAnions& window = treated_.WarnAnions();
    core::RunState& run = app_.State().RunState;
    window.Load();
    if (warning.Kind == 2) window.PrepareSilicaCase();
    std::array<bool, 8> overLimit{};
    overLimit[0] = warning.HighlightWba;
    overLimit[2] = warning.HighlightLoad;
    overLimit[4] = warning.HighlightSilica;
    window.PutFigures(warning.Cells, warning.Empty, overLimit);
    window.Show(true);
    const std::int16_t ack = window.Ack;
    {
      const core::ProgramUnloadGuard unloading(run);
      window.Unload();
    }
    return ack;
  };
  links.CustomStageDiameter = [this](int stage) { return inputs_.CustomDiameters().StageDiameter(stage); };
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

  design::DesignSteps& steps = calc.Steps();
  steps.DesignScavenger = design::DesignScavenger;
  steps.DesignSacColumn = design::DesignSacColumn;
  steps.DesignWacColumn = design::DesignWacColumn;
  steps.DesignSofteningSac = design::DesignSofteningSac;
  steps.DesignNitrateSba = design::DesignNitrateSba;
  steps.DesignDealkSba = design::DesignDealkSba;
  steps.DesignSbaColumn = design::DesignSbaColumn;
  steps.DesignWbaColumn = design::DesignWbaColumn;
  steps.CalcExistingResinVolumes = design::CalcExistingResinVolumes;
  steps.CalcSacExisting = design::CalcSacExisting;
  steps.CalcWbaExisting = design::CalcWbaExisting;
  steps.CalcSbaExisting = design::CalcSbaExisting;
  steps.CalcWacExisting = design::CalcWacExisting;
  steps.CalcSoftSacExisting = design::CalcSoftSacExisting;
  steps.CalcNitrateExisting = design::CalcNitrateExisting;
  steps.CalcDealkSbaExisting = design::CalcDealkSbaExisting;
  steps.CalcScavengerExisting = design::CalcScavengerExisting;
  steps.CalcPolishExisting = design::CalcPolishExisting;
  steps.RunPolishExisting = design::RunPolishExisting;
  steps.CalcCationTrainExisting = design::CalcCationTrainExisting;
  steps.CalcAnionTrainExisting = design::CalcAnionTrainExisting;
  steps.ClearExistingRegenResults = design::ClearExistingRegenResults;
  // The regeneration re-runs the train evaluations through their call points.
  steps.BalanceExistingRuns = [&steps](design::DesignContext& ctx) {
    design::ExistingRegenCalls calls;
    calls.CalcCationTrain = [&steps](design::DesignContext& c) { design::RunStep(steps.CalcCationTrainExisting, c); };
    calls.CalcAnionTrain = [&steps](design::DesignContext& c) { design::RunStep(steps.CalcAnionTrainExisting, c); };
    // A changed acid step re-runs the SAC part of the cation train, a changed WAC flow its loop.
    calls.RecalcCationTrain = design::CalcTrainSacPartExisting;
    calls.ScanCationTrain = design::RunCationTrainLoopExisting;
    design::BalanceExistingRuns(ctx, calls);
  };
  steps.BeginRun = [](design::DesignContext& ctx) { design::BeginAnionCalculation(ctx.Records); };
  steps.RerunRequested = [](design::DesignContext& ctx) {
    return design::TakeAnionRestartRequest(ctx.Records.AnionTrainDesign);
  };
  steps.SetRegenerantEquivalents = [](design::DesignContext& ctx) {
    design::SetRegenerantEquivalents(ctx.State, ctx.Records.NeutralBalance);
  };
  steps.DesignCationTrain = [](design::DesignContext& ctx) {
    design::DesignCationTrain(ctx, design::TrainCalls{[&ctx] { design::ClearRegenerationResults(ctx); }});
  };
  steps.DesignAnionTrain = [](design::DesignContext& ctx) { design::DesignAnionTrain(ctx); };
  steps.CalcRegeneration = [loops = design::FullDesignLoops()](design::DesignContext& ctx) {
    design::CalcRegeneration(ctx, loops);
  };
  steps.BalanceRegenerantWastes = [loops = design::FullDesignLoops()](design::DesignContext& ctx) {
    design::BalanceRegenerantWastes(ctx, loops);
  };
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
    app_.Services().SetMenuEnabled("Mnu_PrntDesignResult", true);
    app_.Services().SetMenuEnabled("Mnu_PrntShortResult", true);
  };

  shell::Shell& shell = app_.Shell();
  shell.SetCommand("Mnu_popup_StartCalcNew", [&calc] { calc.StartCalcNew(); });
  shell.SetCommand("Mnu_popup_StartCalcSame", [&calc] { calc.StartCalcSame(); });
  shell.SetCommand("mnu_popup_CalcDiffWater", [&calc] { calc.CalcDiffWater(); });
  shell.SetCommand("mnu_popup_DiffDP", [&calc] { calc.DiffDP(); });
  shell.SetCommand("mnu_popup_FineTun", [&calc] { calc.FineTun(); });
  shell.SetCommand("Mnu_popup_CalcWithFixDia", [&calc] { calc.CalcWithFixDia(); });
  shell.SetCommand("Mnu_popup_ChangeParam", [&calc] { calc.ChangeParam(); });
  shell.SetCommand("Mnu_popup_DisPlayReSult", [&calc] { calc.DisPlayReSult(); });

  // The windows that start a run themselves, having put their inputs into the design state.
  auto runNew = [&calc] { calc.RunNewDesignCalculation(); };
  plant_.Hooks().RunNewDesignCalculation = runNew;
  polish_.Hooks().RunNewDesignCalculation = runNew;
  resinChoice_.Hooks().RunNewDesignCalculation = runNew;
  water_.Hooks().StartCalcNew = [&shell] { shell.RunCommand("Mnu_popup_StartCalcNew"); };

  // The information window of the regeneration parameters' concentration labels.
  regen_.Hooks().ShowInformation = [&calc](const std::string& text) { calc.ShowInfo().ShowText(text); };
  regen_.Hooks().UnloadInformation = [&calc] { calc.ShowInfo().Unload(); };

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
