#include "results/ResultChainEnd.h"

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"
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

  // The chain ends at the regeneration summary: no polishing stage, or a re-run with another
  // feed water, which shows no polishing results.
  const bool atSummary = !HasPolishingStage(state) || core::IsSet(run.ChangeWater);
  bool finished = true;
  if (atSummary) {
    const bool otherWater = core::IsSet(run.ChangeWater);
    step([&] { s.SetNavigation(core::nav::ChangeDiameters, !otherWater); });
    step([&] { s.SetNavigation(core::nav::FineTuneVolumes, !otherWater); });
    step([&] { s.SetNavigation(core::nav::ModifyRegeneration, true); });
    // A working mixed bed ends its step here; its polishing results finish the chain.
    finished = state.PlantConfig.CationRegenSys != core::regen::WorkingMixedBed;
  }
  if (finished) {
    for (const char* m :
         {shell::menu::mnu_PrinT, shell::menu::Mnu_PrntDesignResult, shell::menu::Mnu_PrntShortResult}) {
      step([&] { s.SetMenuEnabled(m, true); });
    }
    if (atSummary) {
      if (run.DesignType == core::design_type::NewPlant && p != core::process::BoronRemoval) {
        step([&] { s.SetNavigation(core::nav::ChangeDiameters, true); });
      }
      if (!core::IsPlating(p)) step([&] { s.SetNavigation(core::nav::DifferentFeedWater, true); });
      step([&] { StoreFinalRegenParameters(context, in.Performance); });
    }
    // Also where a polishing stage exists: a re-run with another feed water ends here, never in
    // the polishing window that would enable saving, and its evaluation must be saved too.
    if (!in.SavedResults) {
      for (const char* m : {shell::menu::mnu_Save, shell::menu::Mnu_SaveAs}) step([&] { s.SetMenuEnabled(m, true); });
    }
    step([&] { s.ShowForm(shell::form::Frm_CalcOver); });
    state.RunState.ResultsShown = core::FlagTrue;
  }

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

void StoreFinalRegenParameters(const shell::WindowContext& context,
                               const std::function<const DesignSheet&()>& performance) {
  const core::DesignState& state = context.State;
  if (core::IsSet(state.RunState.EditSavedResults)) return;
  const auto& c = state.PlantConfig;
  const auto& r = context.Records;
  const bool newPlant = state.RunState.DesignType == core::design_type::NewPlant;
  core::WorkingStores& st = context.Stores;
  namespace R = core::StoRegVa;
  // The chemical amount of a train column as the performance results show it.
  auto amount = [&](int col) {
    return performance ? core::ParseNumber(performance()(design_row::ChemicalAmount, col),
                                           core::SeparatorsFor(state.RunState.DecimalSeparator))
                       : 0.0;
  };
  // The scan of a custom vessel list chooses the vessels: the amounts shown are those of the
  // vessels it ended on, and a run with the same parameters scans the list again from its start,
  // from the amounts the engineer gave.
  const bool scanned = state.RunState.DesignType == core::design_type::NewPlantCustomVessels &&
                       state.RunState.CustomVesselMode != core::custom_vessels::None &&
                       state.RunState.VesselSelect == core::vessel_select::Automatic;
  if (scanned) return;
  if (core::layout::IsTrain(c.CationLayout)) {
    st.WriteRegenValue(R::CationAcidAmount, amount(column::Sac));
    if (newPlant) st.WriteRegenValue(R::LbcOptimBox3, r.CationTrainDesign.WacSpecificFlow);
  } else if (c.CationLayout == core::cation_layout::Sac && newPlant) {
    // A plant in place keeps the level the engineer gave: its balanced or raised level is a
    // result, and a run with the same parameters starts again from the given one.
    st.WriteRegenValue(R::SacAcidDosage, r.SacDesign.RegenLevel);
  }
  if (core::layout::IsTrain(c.AnionLayout)) {
    st.WriteRegenValue(R::AnionNaohAmount, amount(column::AnionPair));
    if (newPlant) st.WriteRegenValue(R::LbaOptimBox3, r.AnionTrainDesign.WbaSpecificFlow);
  } else if (c.AnionLayout == core::anion_layout::Sba && newPlant) {
    st.WriteRegenValue(R::SbaNaohDosage, r.SbaDesign.RegenLevel);
  }
}

}  // namespace plz::results
