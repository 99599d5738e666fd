#include "results/ResultChainEnd.h"

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

bool HasPolishingStage(const core::DesignState& state) {
  const core::PlantConfig& c = state.PlantConfig;
  return core::layout::HasStage(c.PolishLayout) || c.CationRegenSys == core::regen::WorkingMixedBed ||
         core::IsPolishingProcess(state.RunState.ProcessCode);
}

void EndResultChain(const shell::WindowContext& context, const ChainEndInputs& in) {
  shell::WindowServices& s = context.Services;
  core::DesignState& state = context.State;
  const core::RunState& run = state.RunState;
  const std::int16_t p = run.ProcessCode;
  core::SkipLog& skips = context.Ui.Skips();
  auto step = [&](auto&& f) { core::SkipOnFailure(skips, f); };

  if (!HasPolishingStage(state)) {
    const bool otherWater = core::IsSet(run.ChangeWater);
    step([&] { s.SetNavigation(core::nav::ChangeDiameters, !otherWater); });
    step([&] { s.SetNavigation(core::nav::FineTuneVolumes, !otherWater); });
    step([&] { s.SetNavigation(core::nav::ModifyRegeneration, true); });
    if (run.DesignType == core::design_type::NewPlant && p != core::process::BoronRemoval) {
      step([&] { s.SetNavigation(core::nav::ChangeDiameters, true); });
    }
    if (!core::IsPlating(p)) step([&] { s.SetNavigation(core::nav::DifferentFeedWater, true); });
  }
  for (const char* m : {"mnu_PrinT", "Mnu_PrntDesignResult", "Mnu_PrntShortResult"}) {
    step([&] { s.SetMenuEnabled(m, true); });
  }
  if (!in.SavedResults) {
    for (const char* m : {"mnu_Save", "Mnu_SaveAs"}) step([&] { s.SetMenuEnabled(m, true); });
  }
  step([&] { s.ShowForm("Frm_CalcOver"); });
  state.RunState.ResultsShown = core::FlagTrue;

  // The results of a saved project or of a design bound to its master are not to be redesigned.
  if (in.SavedResults) {
    for (int b : {core::nav::DifferentFeedWater, core::nav::EditSavedResults, core::nav::ChangeDiameters}) {
      step([&] { s.SetNavigation(b, false); });
    }
  }
  if (in.BoundToMaster) {
    for (int b = core::nav::Layout; b <= core::nav::ExistingPlant; ++b) step([&] { s.SetNavigation(b, false); });
    step([&] { s.SetNavigation(core::nav::ChangeDiameters, false); });
    step([&] { s.SetNavigation(core::nav::CustomVesselTuning, false); });
  }
}

}  // namespace plz::results
