#include "app/Program.h"
#include "core/Codes.h"
#include "core/Files.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/VesselListFile.h"
#include "design/DesignSteps.h"
#include "design/Dispatch.h"
#include "design/StandardVesselScan.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"

namespace plz::app {

// The existing-plant description: the windows it reads and returns to, and the calculation it
// starts.
void Program::WireExistingPlant() {
  input::ExistingPlantHooks& hooks = existing_.Hooks();
  hooks.VesselListName = [this] {
    const ui::ListBox& list = plant_.Window().List1;
    return list.ListIndex() >= 0 ? list.Text() : std::string();
  };
  hooks.CustomMixtureChosen = [this] { return polish_.Window().LstMBready.ListIndex() == 2; };
  hooks.BufferBeadsChosen = [this] { return polish_.Window().Check1.Value() == 1; };
  hooks.SetPolishIonicForms = [this](bool sbaHydroxide, bool sacHydrogen) {
    input::Frm_ChoicePolish& polish = polish_.Window();
    polish.Option2(sbaHydroxide ? 0 : 1).SetValue(true);
    polish.Option1(sacHydrogen ? 0 : 1).SetValue(true);
  };
  hooks.CalcExistingResinVolumes = [this] {
    app_.Inputs().GatherDesignInputs(core::GatherMode::AllWindows);
    core::SetUnitFactors(app_.State().UnitSystem);
    app_.Inputs().GatherDesignInputs(core::GatherMode::ExistingVessels);
    design::RunStep(calc_.Steps().CalcExistingResinVolumes, calc_.Context());
  };
  hooks.RunExistingPlantCalculation = [this] { calc_.RunExistingPlantCalculation(); };
  hooks.UnloadCalcAid = [this] {
    if (ui::Form* aid = app_.Ui().FindForm(shell::form::Frm_CalcAid); aid != nullptr && aid->Loaded()) aid->Unload();
  };
  // The largest specific flow that messages 130 (WAC) and 131 (WBA) quote: that of the resin's model.
  app_.MessageInputs().SetValue("BvhMax", [this] {
    design::ResinSlots& slots = app_.ResinSlots();
    const bool wba = app_.Message().Number == core::Msg::WbaFlowRateAboveMax;
    try {
      const double v =
          wba ? slots.Wba.Get<resins::WbaResinModel>().f_BvHmax() : slots.Wac.Get<resins::WacResinModel>().f_BvHmax();
      return core::DoubleText(v, core::SeparatorsFor(app_.State().RunState.DecimalSeparator));
    } catch (const core::CalcError&) {
      return std::string();
    }
  });

  WireVesselScan();

  // "Plant Description" of the navigation.
  app_.Shell().SetCommand(shell::command::Mnu_popup_PlantDescri, [this] {
    const bool reloaded = core::IsSet(app_.State().RunState.InputsUnloaded);
    if (!ReturnToInputStep()) return;
    // Fine tuning starts from the vessels the scan chose: the window the run released gets them
    // back from the size store, as its snapshot holds none.
    if (reloaded && app_.State().RunState.VesselSelect == core::vessel_select::FineTuning)
      existing_.Window().ShowStoredVessels();
    existing_.Show();
  });
}

// The automatic standard-vessel scan of a new plant on custom vessels, on the evaluations of the
// given vessels and the progress window.
void Program::WireVesselScan() {
  calc_.Steps().StandardVesselScan = [this](design::DesignContext& ctx) {
    design::DesignSteps& steps = calc_.Steps();
    core::DesignState& state = app_.State();
    input::Frm_ScanDuoBed& progress = trainWindows_.Progress();
    design::VesselScanCalls calls;
    calls.GatherInputs = [this, &state] {
      app_.Inputs().GatherDesignInputs(core::GatherMode::AllWindows);
      if (!core::IsSet(state.PlantConfig.ResinsBuilt)) ReadProcessChoices(design::ChoiceStep::ResinModels);
    };
    calls.SelectVessels = [this, &state] {
      core::SetUnitFactors(state.UnitSystem);
      app_.Inputs().GatherDesignInputs(core::GatherMode::StandardVessels);
    };
    calls.UnloadInputs = [this] { calc_.UnloadInputWindows(); };
    calls.Dispatch = [&ctx, &steps] {
      design::RunStep(steps.SetRegenerantEquivalents, ctx);
      design::DispatchExistingPlantCalc(ctx, steps);
    };
    // The regeneration of the given vessels writes the times between regenerations.
    calls.Reached = [this](std::int16_t record) { return app_.Stores().ReadRegenValue(record); };
    calls.OpenProgress = [&progress] {
      progress.Load();
      progress.SetCaption("Scanning for vessel selection");
      progress.Show();
    };
    calls.CloseProgress = [&progress] { progress.Close(); };
    calls.ListLength = [&state] {
      const std::string& name = state.VesselScan.ListName;
      if (!core::IsSafeFileName(name)) return 0;
      const core::VesselListFile list(core::ResolveFileNoCase(state.RunState.StartFolder, name));
      return list.Exists() ? static_cast<int>(list.ReadEntries().size()) : 0;
    };
    design::RunStandardVesselScan(ctx, calls);
  };
}

}  // namespace plz::app
