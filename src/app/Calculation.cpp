#include "app/Calculation.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/InputSections.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/ProgramUnloadGuard.h"
#include "core/SavedResults.h"
#include "core/StandardVessels.h"
#include "core/StoreRecords.h"
#include "design/DesignRecords.h"
#include "design/Dispatch.h"
#include "design/StandardVesselScan.h"
#include "projectfile/DesignEdits.h"
#include "projectfile/ProjectWriter.h"
#include "shell/CommandNames.h"
#include "shell/Folders.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"
#include "shell/Project.h"
#include "ui/Ui.h"

namespace plz::app {

// ---- The host of a running calculation ----

std::string ProgramDesignHost::ShowMessage(int number, const std::string& arg) {
  shell::Message& message = app_.Message();
  message.Number = number;
  message.Arg = arg;
  app_.Messages().ShowMessage();
  return message.Answer;
}

std::string ProgramDesignHost::ShowMessageQuoting(int number,
                                                  const std::vector<std::pair<std::string, std::string>>& values) {
  shell::MessageInputs& inputs = app_.MessageInputs();
  std::vector<std::function<std::string()>> before;
  before.reserve(values.size());
  for (const auto& [key, text] : values) {
    before.push_back(inputs.ValueProvider(key));
    inputs.SetValue(key, [text] { return text; });
  }
  const std::string answer = ShowMessage(number);
  // The values belong to this box only: the providers registered before come back, so the
  // program's own figure (the expected conductivity of messages 31 and 32) is quoted again.
  for (std::size_t k = values.size(); k-- > 0;) inputs.SetValue(values[k].first, std::move(before[k]));
  return answer;
}

void ProgramDesignHost::ShowDesignParameters(design::DesignParameterDialog& dialog) {
  if (links_.ShowDesignParameters) links_.ShowDesignParameters(dialog);
}

bool ProgramDesignHost::ShowWindow(std::string_view formName, bool modal) {
  return app_.Services().ShowForm(formName, modal);
}

void ProgramDesignHost::DoEvents() { app_.Ui().DoEvents(); }

void ProgramDesignHost::SetBusy(bool busy) { app_.Services().SetBusy(busy); }

std::int16_t ProgramDesignHost::ShowAnionWarning(const design::AnionWarning& warning) {
  return links_.ShowAnionWarning ? links_.ShowAnionWarning(warning) : std::int16_t{-1};
}

bool ProgramDesignHost::KeepSameData() const { return core::IsSet(app_.State().RunState.KeepSameData); }

int ProgramDesignHost::LastMessageNumber() const { return app_.Message().Number; }
std::int16_t ProgramDesignHost::DialogAnswer() const { return app_.Dialog().YNaction; }

std::optional<double> ProgramDesignHost::CustomStageDiameter(int stage) const {
  if (!core::IsSet(app_.State().CustomEdit.Diameters) || !links_.CustomStageDiameter) return std::nullopt;
  return links_.CustomStageDiameter(stage);
}

design::DuoBedWindows* ProgramDesignHost::TrainWindows() {
  return links_.TrainWindows ? links_.TrainWindows() : nullptr;
}

// ---- Run control ----

namespace {

// The vessel-size records that the regeneration results write from the sizes shown: diameters,
// cylindrical heights and areas of the six columns, and the second WBA.
constexpr std::int16_t kGivenVesselSizes[] = {1,  2,  3,  4,  5,  6,  13, 14, 15, 16, 17,
                                              18, 23, 24, 25, 26, 27, 28, 61, 63, 64, 65};

bool IsUpwProcess(const core::DesignState& s) { return core::IsUpw(s.RunState.ProcessCode); }

}  // namespace

Calculation::Calculation(shell::Application& app)
    : app_(app),
      state_(app.State()),
      host_(app, links_),
      ctx_{app.State(), app.Stores(), app.ResinSlots(), app.Records(), host_},
      calcOver_(app.Ui().AddForm<shell::Frm_CalcOver>(app.State(), app.Services())),
      showInfo_(app.Ui().AddForm<shell::Frm_ShowInfo>()) {}

core::Flag& Calculation::FullReSultOk() { return links_.FullReSultOk ? links_.FullReSultOk() : ownFullResult_; }

void Calculation::ReadProcessChoices(design::ChoiceStep step) {
  if (links_.ReadProcessChoices) links_.ReadProcessChoices(step);
}

void Calculation::SetNavigation(int button, bool enabled) { app_.Services().SetNavigation(button, enabled); }

// The result steps, and the customising buttons that show a result window: the run unloads
// those windows, so each is offered again only once the chain has filled it.
void Calculation::DisableResultButtons() {
  for (int button = core::nav::PlantDiagram; button <= core::nav::PolishingRegenFlowSheet; ++button) {
    SetNavigation(button, false);
  }
  for (int button :
       {core::nav::ModifyRegeneration, core::nav::FineTuneVolumes, core::nav::MixedBedRatio, core::nav::DesignBvh}) {
    SetNavigation(button, false);
  }
}

void Calculation::SetMenu(std::string_view name, bool enabled) { app_.Services().SetMenuEnabled(name, enabled); }

void Calculation::UnloadByName(std::string_view name) {
  ui::Form* window = app_.Ui().FindForm(name);
  if (window != nullptr && window->Loaded()) window->Unload();
}

void Calculation::DestroyWindow(std::string_view name) {
  const auto& destroy = app_.Project().Hooks().DestroyWindow;
  if (destroy) destroy(std::string(name));
}

void Calculation::UnloadScanWindows() {
  {
    const core::ProgramUnloadGuard unloading(state_.RunState);
    for (std::string_view name : shell::form::kScanWindows) UnloadByName(name);
  }
  for (std::string_view name : shell::form::kScanWindows) DestroyWindow(name);
}

void Calculation::ForgetNewDesignParams() {
  design::DesignRecords& r = app_.Records();
  r.WacDesign.ParamsKnown = core::FlagFalse;
  r.SacDesign.ParamsKnown = core::FlagFalse;
  r.SoftSacDesign.ParamsKnown = core::FlagFalse;
  r.SbaDesign.ParamsKnown = core::FlagFalse;
  r.WbaDesign.ParamsKnown = core::FlagFalse;
  r.CationTrainDesign.ParamsKnown = core::FlagFalse;
  r.AnionTrainDesign.ParamsKnown = core::FlagFalse;
  r.DealkSbaDesign.ParamsKnown = core::FlagFalse;
  r.PolishDesign.ParamsKnown = core::FlagFalse;
  r.NitrateDesign.ParamsKnown = core::FlagFalse;
  r.ScavengerDesign.ParamsKnown = core::FlagFalse;
  r.CationTrainDesign.WacInjectionTime = 0;
  r.RegenDesign.Done = core::FlagFalse;
  r.RegenDesign.Running = core::FlagFalse;
}

void Calculation::ForgetExistingParams() {
  design::DesignRecords& r = app_.Records();
  r.SacRvp.ParamsKnown = core::FlagFalse;
  r.SoftSacRvp.ParamsKnown = core::FlagFalse;
  r.WacRvp.ParamsKnown = core::FlagFalse;
  r.NitrateRvp.ParamsKnown = core::FlagFalse;
  r.SbaRvp.ParamsKnown = core::FlagFalse;
  r.WbaRvp.ParamsKnown = core::FlagFalse;
  r.CationTrainRvp.ParamsKnown = core::FlagFalse;
  r.AnionTrainRvp.ParamsKnown = core::FlagFalse;
  r.DealkSbaRvp.ParamsKnown = core::FlagFalse;
  r.PolishRvp.ParamsKnown = core::FlagFalse;
  r.ScavengerRvp.ParamsKnown = core::FlagFalse;
  r.CationTrainRvp.WacInjectionTime = 0;
  r.RegenRvp.Done = core::FlagFalse;
  r.RegenRvp.Running = core::FlagFalse;
  core::VesselScan& scan = state_.VesselScan;
  scan.WacEntry = scan.SacEntry = scan.WbaEntry = scan.LayeredAnionEntry = scan.SbaEntry = 0;
}

void Calculation::ForgetProject() {
  app_.Records().AnionTrainDesign.GivenRegenRatio = 0;
  app_.Records().SacDesign.GivenRegenLevel = 0;
  app_.Records().SbaDesign.GivenRegenLevel = 0;
  lastGoodCustom_.clear();
  givenVesselSizes_.clear();
  unitsDesigned_ = false;
  app_.Inputs().ForgetGatheredRequirement();
  ownFullResult_ = core::FlagFalse;
}

// Steps 3 to 12 of "Using different design parameters"; a failing step is skipped.
void Calculation::PrepareNew() {
  core::StepGuard step(app_.Skips());
  core::WorkingStores& stores = app_.Stores();
  shell::Project& project = app_.Project();
  step.Run([&] {
    state_.CustomEdit.Design = core::FlagFalse;
    stores.ClearRegenValues();
  });
  step.Run([&] { stores.ClearWarnFlags(); });
  step.Run([&] {
    state_.RunState.ResultsShown = core::FlagFalse;
    state_.RunState.KeepSameData = core::FlagFalse;
    FullReSultOk() = core::FlagFalse;
  });
  step.Run([&] { app_.Shell().NoteRerun(); });
  for (std::string_view menu : {shell::menu::Mnu_PrntDesignResult, shell::menu::Mnu_PrntShortResult,
                                shell::menu::mnu_Save, shell::menu::Mnu_SaveAs}) {
    step.Run([&] { SetMenu(menu, false); });
  }
  step.Run([&] { project.CusTomChangeCancel(); });
  step.Run([&] {
    state_.CustomEdit.Diameters = core::FlagFalse;
    design::DesignRecords& r = app_.Records();
    r.RegenRvp.CationRunLonger = core::FlagFalse;
    r.RegenRvp.AnionRunLonger = core::FlagFalse;
    r.RegenDesign.Running = core::FlagFalse;
    r.RegenRvp.Running = core::FlagFalse;
  });
  step.Run([&] { project.ResetRunState(); });
  step.Run([&] {
    FullReSultOk() = core::FlagFalse;
    // A new calculation leaves the saved results: its chain end keeps its final parameters.
    state_.RunState.EditSavedResults = core::FlagFalse;
    SetMenu(shell::menu::Mnu_popup_DisPlayReSult, false);
    state_.RunState.ResultsShown = core::FlagFalse;
    state_.RunState.AskDesignParams = core::FlagTrue;
  });
  step.Run([&] { UnloadByName(shell::form::Frm_CalcOver); });
  step.Run([&] { DestroyWindow(shell::form::Frm_CalcOver); });
}

// Whether every volume tuned is one of a train, the softener's or the single SBA's of a
// dealkaliser or a nitrate line: those are sized again until they stand on the water of their own
// regeneration, whatever the run starts from.
bool Calculation::TunesTrainsOnly() {
  core::WorkingStores& stores = app_.Stores();
  namespace C = core::StoCusPz;
  const core::PlantConfig& c = state_.PlantConfig;
  const std::int16_t process = state_.RunState.ProcessCode;
  const auto tunedAlone = [&](std::int16_t tuned) {
    for (std::int16_t other :
         {C::TuneSacVolume, C::TuneWacVolume, C::TuneWbaVolume, C::TuneSbaVolume, C::TuneScavengerVolume}) {
      if ((stores.ReadCustomValue(other) > 0) != (other == tuned)) return false;
    }
    return true;
  };
  if (process == core::process::Softening) return tunedAlone(C::TuneSacVolume);
  if (process == core::process::DealkalisationSba || process == core::process::NitrateRemoval) {
    return tunedAlone(C::TuneSbaVolume);
  }
  const bool cation = stores.ReadCustomValue(C::TuneWacVolume) > 0 || stores.ReadCustomValue(C::TuneSacVolume) > 0;
  const bool anion = stores.ReadCustomValue(C::TuneWbaVolume) > 0 || stores.ReadCustomValue(C::TuneSbaVolume) > 0;
  return (cation || anion) && (!cation || core::layout::IsTrain(c.CationLayout)) &&
         (!anion || core::layout::IsTrain(c.AnionLayout));
}

// A tuned design calculated again starts, as any other, from no regeneration: no water or figure
// of the design it replaces goes into it. Only the chemical amounts the engineer keeps stay.
void Calculation::ClearRegenResultsKeepingAmounts() {
  core::WorkingStores& stores = app_.Stores();
  namespace R = core::StoRegVa;
  std::vector<std::pair<std::int16_t, double>> kept;
  if (stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1) {
    for (std::int16_t record : {R::AcidAmount, R::NaohAmount, R::NaclAmount, R::SoftWacAcidAmount})
      kept.emplace_back(record, stores.ReadRegenValue(record));
  }
  stores.ClearRegenValues();
  for (auto [record, value] : kept) stores.WriteRegenValue(record, value);
}

// The gathering of the windows clears the custom values: the first run of a project opened on a
// tuned design takes its tuning back, so that the design shown, saved and calculated again is the
// tuned one. Later runs keep it in the store as in the session that tuned it.
void Calculation::TakeBackReopenedTuning() {
  core::CustomEdit& edit = state_.CustomEdit;
  core::WorkingStores& stores = app_.Stores();
  if (core::IsSet(edit.Design)) {
    for (auto [record, value] : edit.ReopenedCustom) stores.WriteCustomValue(record, value);
    for (auto [record, value] : edit.ReopenedRegen) stores.WriteRegenValue(record, value);
  }
  edit.ReopenedCustom.clear();
  edit.ReopenedRegen.clear();
}

// Steps 3 to 12 of "Using same design parameters"; a failing step is skipped.
void Calculation::PrepareSame() {
  core::StepGuard step(app_.Skips());
  core::WorkingStores& stores = app_.Stores();
  shell::Project& project = app_.Project();
  const core::CustomEdit& edit = state_.CustomEdit;
  step.Run([&] {
    state_.VesselScan.Entry = 0;
    if (!core::IsSet(edit.Design)) {
      stores.ClearRegenValues();
    } else if (TunesTrainsOnly()) {
      ClearRegenResultsKeepingAmounts();
    }
  });
  step.Run([&] {
    const bool kept = core::IsSet(edit.Regen) || core::IsSet(edit.Sizes) || core::IsSet(edit.MbRatio) ||
                      core::IsSet(edit.DpLimits) || core::IsSet(edit.Design);
    if (!kept) stores.ClearCustomValues();
  });
  step.Run([&] {
    stores.ClearWarnFlags();
    core::ScanMemo& memo = state_.ScanMemo;
    memo.SacLeak = memo.Organics = memo.Silica = memo.NaohSilica = core::scan_memo::None;
    memo.OrganicsWarned = core::FlagFalse;
  });
  step.Run([&] {
    state_.RunState.ResultsShown = core::FlagFalse;
    state_.RunState.KeepSameData = core::FlagTrue;
    FullReSultOk() = core::FlagFalse;
  });
  step.Run([&] { app_.Shell().NoteRerun(); });
  for (std::string_view menu : {shell::menu::Mnu_PrntDesignResult, shell::menu::Mnu_PrntShortResult,
                                shell::menu::mnu_Save, shell::menu::Mnu_SaveAs}) {
    step.Run([&] { SetMenu(menu, false); });
  }
  step.Run([&] {
    // The main window holds all others: it is never hidden for a step.
    ui::Form* active = app_.Ui().FindForm(state_.RunState.ActiveForm);
    if (active != nullptr && active != app_.Ui().FindForm(shell::form::frm_MaiN)) active->Hide();
  });
  step.Run([&] {
    if (!core::IsSet(state_.PlantConfig.ResinsBuilt) && !IsUpwProcess(state_))
      ReadProcessChoices(design::ChoiceStep::ResinModels);
  });
  step.Run([&] {
    if (state_.RunState.DesignType == core::design_type::NewPlant) {
      ForgetNewDesignParams();
    } else {
      ForgetExistingParams();
    }
  });
  step.Run([&] {
    FullReSultOk() = core::FlagFalse;
    // A new calculation leaves the saved results: its chain end keeps its final parameters.
    state_.RunState.EditSavedResults = core::FlagFalse;
    SetMenu(shell::menu::Mnu_popup_DisPlayReSult, false);
    state_.RunState.ResultsShown = core::FlagFalse;
    state_.RunState.AskDesignParams = core::FlagFalse;
  });
  step.Run([&] { project.LeaveResultsStep(); });
  step.Run([&] { UnloadByName(shell::form::Frm_CalcOver); });
  step.Run([&] { DestroyWindow(shell::form::Frm_CalcOver); });
}

bool Calculation::ResinsChosen() {
  const std::vector<std::string>& unheld = app_.Project().File().UnheldResins;
  if (unheld.empty()) return true;
  std::string names;
  for (const std::string& name : unheld) names += "\n    " + name;
  const std::string said =
      app_.Project().File().UnheldFromOlderFile
          ? "This project was saved by an older version. The resin catalogue does not hold its resins:"
          : "This project names resins the resin window does not offer for its plant:";
  app_.Ui().MsgBox(said + names + "\n\nChoose the resins in the resin window first, then calculate.",
                   ui::mb::OKOnly | ui::mb::Exclamation, "Calculate");
  app_.Shell().RunCommand(shell::menu::Mnu_popup_ResinChoice);
  return false;
}

void Calculation::StartCalcNew() {
  if (scanRunning_) return;  // the scan lets events through; a second run would share its stores
  if (!ResinsChosen()) return;
  PrepareNew();
  if (state_.RunState.DesignType == core::design_type::NewPlant) {
    // A design with new parameters is regenerated afresh: the corrections and answers the last
    // design's regeneration gathered are not this one's (a re-run within the calculation keeps them).
    app_.Records().RegenDesign.Done = core::FlagFalse;
    RunNewDesignCalculation();
    return;
  }
  core::SkipOnFailure(app_.Skips(), [&] {
    core::VesselScan& scan = state_.VesselScan;
    scan.WacEntry = scan.SacEntry = scan.WbaEntry = scan.LayeredAnionEntry = scan.SbaEntry = 0;
    UnloadScanWindows();
  });
  RunExistingPlantCalculation();
}

void Calculation::StartCalcSame() {
  if (scanRunning_) return;  // the scan lets events through; a second run would share its stores
  if (!ResinsChosen()) return;
  PrepareSame();
  if (state_.RunState.DesignType == core::design_type::NewPlant) {
    RunNewDesignCalculation();
    return;
  }
  core::SkipOnFailure(app_.Skips(), [&] { UnloadScanWindows(); });
  RunExistingPlantCalculation();
}

void Calculation::StopRun(const std::string& what) {
  ++failedRuns_;
  state_.RunState.ProgramUnload = core::FlagFalse;
  std::string text(kStoppedText);
  if (!what.empty()) text += "\n" + what;
  app_.Ui().MsgBox(text, ui::mb::OKOnly | ui::mb::Critical);
}

void Calculation::ReportStoresNotWritten() {
  core::WorkingStores& stores = app_.Stores();
  if (!stores.Flush()) shell::ReportSaveFailure(app_.Ui(), "The working data", stores.FlushFailure());
}

// A run ends on its first failure: the running flag and the busy pointer are reset on every way
// out, and the engineer is told what failed.
void Calculation::RunGuarded(const std::function<void()>& body) {
  std::string failure;
  app_.Stores().Revalidate();
  std::optional<core::DesignRefused> refused;
  const bool completed = core::EndOnFailure(
      [&] {
        try {
          body();
        } catch (const core::DesignRefused& r) {
          refused = r;
          throw;
        }
      },
      [&](const std::string& what) { failure = what; });
  state_.RunState.CalcRunning = core::FlagFalse;
  core::WorkingStores& stores = app_.Stores();
  if (completed) {
    // The results of a run are unsaved until a save keeps them; those of a project file shown
    // again ("Edit results") are saved.
    if (!core::IsSet(FullReSultOk())) {
      app_.Shell().SetResultsUnsaved(true);
      unitsDesigned_ = true;
    }
    lastGoodCustom_.resize(core::WorkingStores::CustomValueCount);
    for (std::int16_t r = 1; r <= core::WorkingStores::CustomValueCount; ++r)
      lastGoodCustom_[static_cast<std::size_t>(r - 1)] = stores.ReadCustomValue(r);
    // The stores of the finished run replace their files, each as a whole.
    ReportStoresNotWritten();
    return;
  }
  app_.Services().SetBusy(false);
  if (refused) {
    // The plant cannot be designed as entered: the message says what to change.
    state_.RunState.ProgramUnload = core::FlagFalse;
    ReportStoresNotWritten();
    host_.ShowMessage(refused->Message(), refused->Arg());
    return;
  }
  // A run that stops on values the engineer typed since the last complete design would stop the
  // same way every time: those values are dropped, so the next run can succeed.
  bool dropped = false;
  if (!lastGoodCustom_.empty()) {
    core::SkipOnFailure(app_.Skips(), [&] {
      for (std::int16_t r = 1; r <= core::WorkingStores::CustomValueCount; ++r) {
        const double good = lastGoodCustom_[static_cast<std::size_t>(r - 1)];
        if (stores.ReadCustomValue(r) != good) {
          stores.WriteCustomValue(r, good);
          dropped = true;
        }
      }
    });
  }
  if (dropped) {
    state_.CustomEdit.Pending = core::FlagFalse;
    const bool anyLeft = std::any_of(lastGoodCustom_.begin(), lastGoodCustom_.end(), [](double v) { return v != 0; });
    if (!anyLeft) state_.CustomEdit.Regen = core::FlagFalse;
    failure +=
        "\nThe values changed since the last complete design were dropped: calculate again to go on "
        "from that design.";
  }
  ReportStoresNotWritten();
  StopRun(failure);
}

// A run that cannot meet the treated-water requirement replaces it with what it achieves, and
// the SAC capacity raises a low sodium share of the feed to its floor; a run that does not gather
// the windows again would start from those and design another plant.
void Calculation::RestoreRequirement() {
  if (const std::optional<core::TreatedWaterSpec>& required = app_.Inputs().GatheredRequirement())
    state_.TreatedWaterSpec = *required;
  if (const std::optional<double>& sodium = app_.Inputs().GatheredSodiumShare()) state_.FeedWater.SodiumPct = *sodium;
}

bool Calculation::NewRunPass(bool restart) {
  core::RunState& run = state_.RunState;
  core::WorkingStores& stores = app_.Stores();
  DisableResultButtons();
  if (!IsUpwProcess(state_)) {
    UnloadResultWindows();
    const core::CustomEdit& edit = state_.CustomEdit;
    // A changed design goes on from the inputs of its run; the saved results of one opened from
    // its file have had none gathered yet (its windows still hold them).
    const bool edited = core::IsSet(edit.MbRatio) || core::IsSet(edit.Regen) || core::IsSet(edit.Pending);
    if (!edited || (core::IsSet(FullReSultOk()) && !core::IsSet(run.InputsUnloaded))) {
      run.CalcRunning = core::FlagTrue;
      if (!core::IsSet(run.InputsUnloaded)) {
        // The gathering starts from no custom value: the changes stay.
        std::vector<std::pair<std::int16_t, double>> changes;
        for (std::int16_t r = 1; edited && r <= core::WorkingStores::CustomValueCount; ++r) {
          if (projectfile::IsDesignEditRecord(r)) changes.emplace_back(r, stores.ReadCustomValue(r));
        }
        app_.Inputs().GatherDesignInputs(core::GatherMode::AllWindows);
        for (auto [r, value] : changes) stores.WriteCustomValue(r, value);
        TakeBackReopenedTuning();
        core::SetUnitFactors(state_.UnitSystem);
        if (!core::IsSet(state_.PlantConfig.ResinsBuilt)) ReadProcessChoices(design::ChoiceStep::ResinModels);
      }
    }
    stores.WriteWarnFlag(core::StoWarn::PolisherThroughputLimit, 0);
    stores.WriteWarnFlag(core::StoWarn::PolisherCrudLimited, 0);
    if (!core::IsSet(run.InputsUnloaded)) UnloadInputWindows();
  }
  if (!core::IsSet(FullReSultOk())) {
    if (!restart) RestoreRequirement();
    if (!restart) design::RunStep(steps_.BeginRun, ctx_);
    design::RunStep(steps_.SetRegenerantEquivalents, ctx_);
    design::DispatchNewDesignCalc(ctx_, steps_);
    if (steps_.RerunRequested && steps_.RerunRequested(ctx_)) return true;
  }
  return false;
}

// A design whose resin no vessel holds ends the run before it is shown: saved, the file could
// not keep it.
void Calculation::RefuseResinBeyondFile() {
  const double volume = projectfile::SavedSacVolume(state_, app_.Stores(), app_.Records());
  if (projectfile::FileHoldsSacVolume(state_, volume)) return;
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  throw core::DesignRefused(
      core::Msg::ResinBeyondProjectFile, "SAC resin beyond a project file",
      core::Format(volume, "#,##0", core::SeparatorsFor(state_.RunState.DecimalSeparator)) + (metric ? " l" : " ft3"));
}

void Calculation::FinishNewRun() {
  state_.RunState.CalcRunning = core::FlagFalse;
  PrintReaDy = false;
  if (ui::Form* overview = app_.Ui().FindForm(shell::form::Frm_ReSultShow)) overview->Load();
  SetNavigation(core::nav::CalculateSame, true);
  SetNavigation(core::nav::Calculate, true);
  SetMenu(shell::menu::Mnu_PrintConfig, true);
  app_.Services().SetBusy(false);
  ShowResults();
}

// A design changed after it was complete (the flow sheet's or the polishing results' values) is
// calculated again from its units as they were designed: a project opened from its file has none
// designed yet, so they are designed first as before the changes, then calculated with them.
void Calculation::DesignBeforeEdits() {
  core::WorkingStores& stores = app_.Stores();
  core::CustomEdit& edit = state_.CustomEdit;
  const core::CustomEdit changed = edit;
  std::vector<std::pair<std::int16_t, double>> held;
  for (std::int16_t r = 1; r <= core::WorkingStores::CustomValueCount; ++r) {
    if (!projectfile::IsDesignEditRecord(r)) continue;
    held.emplace_back(r, stores.ReadCustomValue(r));
    stores.WriteCustomValue(r, 0);
  }
  edit.Regen = edit.MbRatio = core::FlagFalse;
  {
    // The changes come back however the design before them ends: a run that stops drops them
    // itself when they are new since the last complete design.
    const core::ScopeEnd back(app_.Skips(), [&] {
      edit.Regen = changed.Regen;
      edit.MbRatio = changed.MbRatio;
      for (auto [r, value] : held) stores.WriteCustomValue(r, value);
    });
    for (int restart = 0;; ++restart) {
      if (!NewRunPass(restart > 0)) break;
      if (restart == kMaxRestarts) break;
      PrepareNew();
    }
  }
  PrepareSame();
}

void Calculation::RunNewDesignCalculation() {
  if (scanRunning_) return;  // the scan lets events through; a second run would share its stores
  RunGuarded([&] {
    const core::CustomEdit& edit = state_.CustomEdit;
    // A run that does not design its units starts from them as the last run left them, and the
    // passes of an edited run resize them within their tolerance: each edited run starts from the
    // units designed afresh, so that calculating again gives the same figures.
    if ((!unitsDesigned_ || !design::UnitDesignsRun(state_)) && !core::IsSet(FullReSultOk()) &&
        !core::IsSet(edit.Pending) && (core::IsSet(edit.Regen) || core::IsSet(edit.MbRatio))) {
      DesignBeforeEdits();
    }
    // A unit design may ask for the whole run again with new design parameters; after the last
    // allowed re-run the results of that run stand, with a design warning.
    for (int restart = 0;; ++restart) {
      if (!NewRunPass(restart > 0)) break;
      if (restart == kMaxRestarts) {
        app_.Stores().WriteWarnFlag(core::StoWarn::DesignLoopNotSettled, 1);
        break;
      }
      PrepareNew();
    }
    RefuseResinBeyondFile();
    FinishNewRun();
  });
}

void Calculation::ExistingRunBody() {
  core::RunState& run = state_.RunState;
  core::WorkingStores& stores = app_.Stores();
  DisableResultButtons();
  UnloadResultWindows();
  stores.WriteWarnFlag(core::StoWarn::PolisherThroughputLimit, 0);
  stores.WriteWarnFlag(core::StoWarn::PolisherCrudLimited, 0);
  run.ScanDone = core::FlagFalse;
  design::PrepareVesselScanFlags(state_.PlantConfig, stores);
  state_.VesselScan.ListFits = core::FlagTrue;
  run.CalcRunning = core::FlagTrue;
  const bool regenEdited = core::IsSet(state_.CustomEdit.Regen);
  if (core::IsSet(FullReSultOk()) || run.CustomVesselMode == core::custom_vessels::None ||
      run.VesselSelect != core::vessel_select::Automatic || regenEdited) {
    if (run.VesselSelect == core::vessel_select::FineTuning) run.VesselSelect = core::vessel_select::Automatic;
    if (!regenEdited && (!core::IsSet(run.InputsUnloaded) || core::IsSet(run.ChangeWater))) {
      app_.Inputs().GatherDesignInputs(core::GatherMode::AllWindows);
      ReadProcessChoices(design::ChoiceStep::ResinModels);
      core::SetUnitFactors(state_.UnitSystem);
      app_.Inputs().GatherDesignInputs(core::GatherMode::ExistingVessels);
      givenVesselSizes_.clear();
      for (std::int16_t record : kGivenVesselSizes) givenVesselSizes_.push_back(stores.ReadSizeValue(record));
    } else if (givenVesselSizes_.size() == std::size(kGivenVesselSizes) && !core::IsSet(FullReSultOk())) {
      // The regeneration results store the sizes as shown, rounded (an area of 10 or more to one
      // decimal); a run that does not gather the vessels again starts from them as entered.
      for (std::size_t i = 0; i < givenVesselSizes_.size(); ++i)
        stores.WriteSizeValue(kGivenVesselSizes[i], givenVesselSizes_[i]);
    }
    if (!core::IsSet(FullReSultOk())) {
      if (!core::IsSet(run.InputsUnloaded)) UnloadInputWindows();
      RestoreRequirement();
      ApplyCustomDiameters();
      design::BeginExistingCalculation(app_.Records(), state_);
      // As for a new plant: the processes without a regeneration window have no other call.
      design::RunStep(steps_.SetRegenerantEquivalents, ctx_);
      design::DispatchExistingPlantCalc(ctx_, steps_);
    }
  } else {
    givenVesselSizes_.clear();
    // The passes of a scan relax the treated-water requirement to what the vessels achieve; a
    // scan that does not gather the windows again starts from the requirement the engineer gave.
    RestoreRequirement();
    design::BeginExistingCalculation(app_.Records(), state_);
    struct Scanning {
      bool& on;
      explicit Scanning(bool& flag) : on(flag) { on = true; }
      ~Scanning() { on = false; }
    } scanning(scanRunning_);
    design::RunStep(steps_.StandardVesselScan, ctx_);
  }
}

// An existing plant takes the diameters given in "Change vessel(s) diameter" as a new plant
// does: each vessel in place gets its new diameter, and its area inside its wall. They are the
// plant's from now on: the existing-plant window shows them, the project keeps them, and a run
// that starts from the sizes as entered starts from them.
void Calculation::ApplyCustomDiameters() {
  if (!core::IsSet(state_.CustomEdit.Diameters)) return;
  core::WorkingStores& stores = app_.Stores();
  std::vector<std::pair<int, double>> columns;
  auto given = [&](std::int16_t record, double value) {
    const auto* at = std::find(std::begin(kGivenVesselSizes), std::end(kGivenVesselSizes), record);
    const auto i = static_cast<std::size_t>(at - std::begin(kGivenVesselSizes));
    if (at != std::end(kGivenVesselSizes) && i < givenVesselSizes_.size()) givenVesselSizes_[i] = value;
  };
  for (const InPlaceStage& v : StagesInPlace()) {
    const std::optional<double> diameter = host_.CustomStageDiameter(v.Stage);
    if (!diameter || !(*diameter > 0)) continue;
    if (!(stores.ReadSizeValue(v.Diameter) > 0)) continue;  // no such vessel in place
    const double inside = *diameter - 2 * (v.Wall != 0 ? stores.ReadSizeValue(v.Wall) : 0.0);
    if (!(inside > 0)) continue;
    // As the plant window shows it, to two decimals.
    const double area = std::round(3.14159265359 / 4 * inside * inside * 100) / 100;
    for (auto [record, value] : {std::pair{v.Diameter, *diameter}, std::pair{v.Area, area}}) {
      stores.WriteSizeValue(record, value);
      given(record, value);
    }
    columns.emplace_back(v.Column, *diameter);
    // The WBA stage of [WBA] - [WBA  SBA] is the separate vessel, kept in its own records too.
    if (v.Column == 6) {
      for (auto [record, value] :
           {std::pair{core::StoSizVa::WbaDiameter, *diameter}, std::pair{core::StoSizVa::WbaArea, area}}) {
        stores.WriteSizeValue(record, value);
        given(record, value);
      }
    }
  }
  if (links_.ExistingDiametersChanged) links_.ExistingDiametersChanged(columns);
}

// The vessels in place that the custom-diameter stages stand for: each stage's diameter, wall
// (0 for none) and area records and its column of the existing-plant window.
std::vector<Calculation::InPlaceStage> Calculation::StagesInPlace() const {
  namespace z = core::StoSizVa;
  const core::PlantConfig& c = state_.PlantConfig;
  const std::int16_t process = state_.RunState.ProcessCode;
  std::vector<InPlaceStage> stages;
  if (c.CationRegenSys == core::regen::WorkingMixedBed && process != core::process::CondensatePolishing) {
    // The working mixed bed in the second column, offered as the polishing stage.
    stages.push_back({6, z::MbDiameter, 20, z::MbArea, 1});
    return stages;
  }
  // Condensate polishing keeps its vessels in records of its own, without their walls.
  if (process == core::process::CondensatePolishing) return stages;
  for (int stage = 0; stage <= 5; ++stage) {
    const std::optional<core::VesselKind> kind = core::StageVesselKind(stage);
    if (!kind) continue;
    const core::VesselKindRecords& k = core::RecordsOf(*kind);
    int column = k.Diameter - z::WacDiameter;
    std::int16_t diameter = k.Diameter, wall = k.Wall, area = k.Area;
    if (*kind == core::VesselKind::Wba && c.AnionLayout == core::anion_layout::WbaThenLayered) {
      column = 6;
      diameter = z::Vessel7Diameter;
      wall = 62;
      area = z::Vessel7Area;
    }
    stages.push_back({stage, diameter, wall, area, column});
  }
  // The scavenger in place of its own process stands in the SBA column.
  if (process == core::process::OrganicScavenger) {
    const core::VesselKindRecords& k = core::RecordsOf(core::VesselKind::Sba);
    stages.push_back({8, k.Diameter, k.Wall, k.Area, k.Diameter - z::WacDiameter});
  }
  return stages;
}

// The closing steps of an existing-plant run; a failing step is skipped.
void Calculation::FinishExistingRun() {
  core::StepGuard step(app_.Skips());
  step.Run([&] { state_.RunState.CalcRunning = core::FlagFalse; });
  step.Run([&] { PrintReaDy = false; });
  step.Run([&] {
    if (ui::Form* overview = app_.Ui().FindForm(shell::form::Frm_ReSultShow)) overview->Load();
  });
  step.Run([&] { SetNavigation(core::nav::CalculateSame, true); });
  step.Run([&] { SetNavigation(core::nav::Calculate, true); });
  for (std::string_view menu :
       {shell::menu::Mnu_PrntDesignResult, shell::menu::Mnu_PrntShortResult, shell::menu::Mnu_PrintConfig}) {
    step.Run([&] { SetMenu(menu, true); });
  }
  step.Run([&] { SetNavigation(core::nav::ChangeDiameters, false); });
  step.Run([&] { app_.Services().SetBusy(false); });
  step.Run([&] { ShowResults(); });
}

void Calculation::RunExistingPlantCalculation() {
  if (scanRunning_) return;  // the scan lets events through; a second run would share its stores
  bool completed = false;
  RunGuarded([&] {
    ExistingRunBody();
    RefuseResinBeyondFile();
    completed = true;
  });
  if (completed) {
    FinishExistingRun();
    return;
  }
  // No unit keeps what it computed before the failure: nothing shows it as a result.
  design::BeginExistingCalculation(app_.Records(), state_);
}

void Calculation::ShowResults() {
  if (links_.ShowResults) {
    links_.ShowResults();
    return;
  }
  app_.Services().ShowForm(shell::form::Frm_ReSultShow);
}

void Calculation::UnloadInputWindows() {
  core::RunState& run = state_.RunState;
  const int process = run.ProcessCode;
  std::vector<std::string_view> windows{shell::form::frm_ProjReFerenCe};
  if (process == core::process::CondensatePolishing) {
    windows.push_back(shell::form::Frm_CondAnaL);
  } else if (core::IsPlating(process)) {
    windows.push_back(shell::form::Frm_Eplating);
    windows.push_back(shell::form::Frm_FeedWaTer);
  } else if (process != core::process::DiPolishing) {
    windows.push_back(shell::form::Frm_FeedWaTer);
  }
  windows.insert(windows.end(), std::begin(shell::form::kDesignStepWindows), std::end(shell::form::kDesignStepWindows));
  const bool existing = run.DesignType != core::design_type::NewPlant;
  if (existing) windows.push_back(shell::form::Frm_FeedDaTaRvp);
  {
    const core::ProgramUnloadGuard unloading(run);
    for (std::string_view name : windows) UnloadByName(name);
  }
  for (std::string_view name : shell::form::kCalculationInputWindows) DestroyWindow(name);
  if (existing) DestroyWindow(shell::form::Frm_FeedDaTaRvp);
  run.InputsUnloaded = core::FlagTrue;
}

void Calculation::UnloadResultWindows() {
  {
    const core::ProgramUnloadGuard unloading(state_.RunState);
    for (std::string_view name : shell::form::kResultWindows) UnloadByName(name);
  }
  for (std::string_view name : shell::form::kResultWindows) DestroyWindow(name);
}

// ---- Re-run commands ----

void Calculation::CalcDiffWater() {
  core::RunState& run = state_.RunState;
  if (!core::IsSet(run.ProjectSaved)) {
    if (host_.ShowMessage(core::Msg::SaveBeforeNextStep) == "6") app_.Services().RunCommand(shell::command::Mnu_SaveAs);
  }
  run.ChangeWater = core::FlagTrue;
  // The project's own file record, which the save writes and Close Project forgets.
  shell::ProjectFileState& file = app_.Project().File();
  file.MasterFiLe = file.NameofFiLe;
  file.BoundToMaster = true;
  state_.ScanMemo.LowLoadKept = core::FlagFalse;
  run.ResultsShown = core::FlagFalse;
  app_.Project().LeaveResultsStep();
  run.CustomVesselMode = core::custom_vessels::None;
  run.VesselSelect = core::vessel_select::None;
  if (core::IsSet(run.CalcRunning)) return;
  // The re-run reads every input window again: those the last run released get back what it
  // read, or the plant would be evaluated with empty boxes (no flow, no lines). The vessel data
  // stay in the size store.
  if (core::IsSet(run.InputsUnloaded)) {
    for (std::int16_t section = core::Section::Reference; section <= core::Section::Polish; ++section) {
      app_.Inputs().RestoreFormSection(section);
    }
    run.InputsUnloaded = core::FlagFalse;
  }
  state_.PlantInput.NetFlow = app_.Stores().ReadRegenValue(core::StoRegVa::GrossFlowRate);
  run.DesignType = core::design_type::Evaluation;
  state_.RegenInput.Neutralisation = 0;
  {
    const core::ProgramUnloadGuard unloading(run);
    UnloadByName(shell::form::Frm_FeedWaTer);
  }
  app_.Services().ShowForm(shell::form::Frm_FeedWaTer);
}

void Calculation::DiffDP() {
  app_.Services().ShowForm(shell::form::Frm_MaxDelTaP, true);
  if (core::IsSet(state_.RunState.ChangeWater) || !core::IsSet(state_.CustomEdit.DpLimits)) return;
  state_.RunState.ResultsShown = core::FlagFalse;
  app_.Project().LeaveResultsStep();
  StartCalcSame();
}

void Calculation::FineTun() {
  state_.RunState.VesselSelect = core::vessel_select::FineTuning;
  app_.Services().RunCommand(shell::command::Mnu_popup_PlantDescri);
}

void Calculation::CalcWithFixDia() {
  UnloadByName(shell::form::Frm_CusTomDia);
  DestroyWindow(shell::form::Frm_CusTomDia);
  if (core::IsSet(state_.RunState.ChangeWater)) return;
  state_.RunState.ResultsShown = core::FlagFalse;
  app_.Project().LeaveResultsStep();
  if (ui::Form* single = app_.Ui().FindForm(shell::form::Frm_ReSultDSN); single != nullptr && single->Visible())
    single->Hide();
  app_.Services().ShowForm(shell::form::Frm_CusTomDia, true);
  core::CustomEdit& edit = state_.CustomEdit;
  if (core::IsSet(edit.Diameters)) {
    edit.Sizes = edit.Regen = edit.MbRatio = core::FlagFalse;
    core::WorkingStores& stores = app_.Stores();
    for (std::int16_t record = 10; record <= 43; ++record) stores.WriteCustomValue(record, 0);
    stores.WriteCustomValue(51, 0);
    StartCalcSame();
    return;
  }
  SetNavigation(core::nav::CalculateSame, true);
  SetNavigation(core::nav::Calculate, true);
  ShowResults();
}

void Calculation::ChangeParam() {
  state_.RunState.ResultsShown = core::FlagFalse;
  app_.Project().LeaveResultsStep();
  StartCalcSame();
}

void Calculation::DisPlayReSult() {
  if (scanRunning_) return;  // the scan lets events through; a second run would share its stores
  core::RunState& run = state_.RunState;
  if (ui::Form* reference = app_.Ui().FindForm(shell::form::frm_ProjReFerenCe);
      reference != nullptr && reference->Loaded()) {
    reference->Hide();
  }
  run.EditSavedResults = core::FlagTrue;
  FullReSultOk() = core::FlagTrue;
  const core::SavedResultsHeader saved =
      core::ReadSavedResultsHeader(app_.Project().File().NameofFiLe, core::SeparatorsFor(run.DecimalSeparator));
  if (saved.HeaderRead) {
    run.DesignType = saved.DesignType;
    if (run.DesignType != core::design_type::NewPlant) {
      app_.Services().Menu(shell::menu::Mnu_popup_PlantDescri).SetVisible(true);
      SetMenu(shell::menu::Mnu_popup_PlantDescri, false);
      SetNavigation(core::nav::ExistingPlant, false);
    }
    for (std::string_view menu : {shell::menu::mnu_Save, shell::menu::Mnu_SaveAs, shell::menu::Mnu_PrntDesignResult,
                                  shell::menu::Mnu_PrntShortResult}) {
      SetMenu(menu, false);
    }
  }
  const int process = run.ProcessCode;
  const bool anyKind = process == core::process::Demineralisation || process == core::process::RoPermeate;
  const bool kindKnown = saved.Kind == "DI" || saved.Kind == "DSN";
  if (!saved.SectionFound || (!kindKnown && !anyKind)) {
    host_.ShowMessage(core::Msg::OldFileNoEditResults);
    app_.Services().ShowForm(shell::form::frm_ProjReFerenCe);
    return;
  }
  SetMenu(shell::menu::Mnu_popup_StartCalcSame, false);
  SetNavigation(core::nav::CalculateSame, false);
  if (run.DesignType == core::design_type::NewPlant) {
    RunNewDesignCalculation();
  } else {
    RunExistingPlantCalculation();
  }
  // A bound file's saved results are shown, never calculated again, whichever command showed
  // them: its vessels stand in its master, and a calculation here would find none.
  if (app_.Project().File().BoundToMaster) {
    for (std::string_view menu : {shell::menu::Mnu_popup_StartCalcNew, shell::menu::Mnu_popup_StartCalcSame})
      SetMenu(menu, false);
    SetNavigation(core::nav::Calculate, false);
    SetNavigation(core::nav::CalculateSame, false);
  }
}

}  // namespace plz::app
