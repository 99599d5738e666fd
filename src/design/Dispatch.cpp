#include "design/Dispatch.h"

#include <cmath>
#include <vector>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"

namespace plz::design {

namespace {

void Call(const DesignSteps::Step& step, DesignContext& ctx) { RunStep(step, ctx); }

// A polishing design with the required-quality window restored around it.
void PolishWithRequiredQuality(DesignContext& ctx, const DesignSteps& steps, const DesignSteps::Step& design) {
  Call(steps.RestoreRequiredQuality, ctx);
  Call(design, ctx);
  Call(steps.UnloadRequiredQuality, ctx);
}

void CationSide(DesignContext& ctx, const DesignSteps& steps) {
  const int process = ctx.State.RunState.ProcessCode;
  const int cation = ctx.State.PlantConfig.CationLayout;
  if (core::layout::IsTrain(cation) && process != core::process::DealkalisationSoftening) {
    Call(steps.DesignCationTrain, ctx);
  } else if (cation == core::cation_layout::Sac && process != core::process::Softening) {
    ctx.Records.RegenDesign.PassCount = 0;
    Call(steps.DesignSacColumn, ctx);
  } else if (cation == core::cation_layout::Wac || process == core::process::DealkalisationSoftening) {
    ctx.Records.SoftSacDesign.VesselShared = core::FlagFalse;
    Call(steps.DesignWacColumn, ctx);
  } else if (process == core::process::Softening) {
    Call(steps.DesignSofteningSac, ctx);
  } else if (cation == core::layout::WorkingMixedBed) {
    Call(steps.DesignPolishing, ctx);
  }
}

void AnionSide(DesignContext& ctx, const DesignSteps& steps) {
  const int process = ctx.State.RunState.ProcessCode;
  const int anion = ctx.State.PlantConfig.AnionLayout;
  if (!core::layout::IsColumnLine(anion)) return;
  if (core::layout::IsTrain(anion) || ctx.State.PlantConfig.PolishLayout == core::polish_layout::SacSbaAfterWba) {
    Call(steps.DesignAnionTrain, ctx);
  } else if (process == core::process::NitrateRemoval) {
    Call(steps.DesignNitrateSba, ctx);
  } else if (process == core::process::DealkalisationSba) {
    Call(steps.DesignDealkSba, ctx);
  } else if (anion == core::anion_layout::Sba) {
    Call(steps.DesignSbaColumn, ctx);
  } else if (anion == core::anion_layout::Wba) {
    Call(steps.DesignWbaColumn, ctx);
  }
}

// The unit designs in their order.
void UnitDesigns(DesignContext& ctx, const DesignSteps& steps) {
  const int process = ctx.State.RunState.ProcessCode;
  ctx.Records.NeutralBalance.Started = core::FlagFalse;
  // A capacity rescaled by the last run's regeneration, or by the neutralisation balance that runs
  // it again, is none of these designs': the SAC and the SBA evaluate their resins again (a
  // calculation with the same parameters has emptied their records).
  ctx.Records.RegenDesign.SacCapacityFromRegen = core::FlagFalse;
  ctx.Records.RegenDesign.SbaCapacityFromRegen = core::FlagFalse;
  if (core::IsUpw(process)) {
    Call(steps.DesignPolishing, ctx);
    return;
  }
  const bool polishing = process == core::process::CondensatePolishing || process == core::process::DiPolishing;
  // The run time this check may raise is the one every design of the line uses, the scavenger's too.
  if (!polishing && core::layout::IsTrain(ctx.State.PlantConfig.AnionLayout) && !core::IsPlating(process)) {
    CheckAnionIonicLoad(ctx);
  }
  if (core::scavenger::IsPlaced(ctx.State.PlantConfig.ScavengerPos)) Call(steps.DesignScavenger, ctx);
  if (polishing) {
    PolishWithRequiredQuality(ctx, steps, steps.DesignPolishing);
    return;
  }
  CationSide(ctx, steps);
  AnionSide(ctx, steps);
}

void Tail(DesignContext& ctx, const DesignSteps& steps, bool designsRan) {
  const int process = ctx.State.RunState.ProcessCode;
  const core::PlantConfig& plant = ctx.State.PlantConfig;
  using namespace core::process;
  const bool balanced = process != Softening && process != DealkalisationSba && process != DealkalisationSoftening &&
                        process != CondensatePolishing && process != NitrateRemoval && process != DiPolishing;
  const bool polishingProcess = process == CondensatePolishing || process == DiPolishing;
  if (plant.CationLayout > core::cation_layout::Wac && balanced) {
    Call(steps.BalanceRegenerantWastes, ctx);
    if (plant.CationLayout == core::layout::WorkingMixedBed && core::IsSet(ctx.State.CustomEdit.Pending)) {
      Call(steps.RestoreRequiredQuality, ctx);
      Call(steps.DesignPolishing, ctx);
    } else if (core::layout::HasStage(plant.PolishLayout)) {
      Call(steps.RestoreRequiredQuality, ctx);
      if (plant.PolishLayout == core::polish_layout::MixedBed || plant.PolishLayout == core::polish_layout::SacSba) {
        Call(steps.DesignPolishing, ctx);
      } else if (core::polish_layout::IsCationPolisher(plant.PolishLayout)) {
        Call(steps.DesignCationPolisher, ctx);
      }
    }
    Call(steps.UnloadRequiredQuality, ctx);
  } else if (polishingProcess && !designsRan) {
    PolishWithRequiredQuality(ctx, steps, steps.DesignPolishing);
  } else {
    Call(steps.EnablePrintResults, ctx);
  }
}

// A unit design that gave up asked for the calculation over with different design parameters:
// the rest of this run would only work on the design it gave up.
bool RerunAsked(const DesignContext& ctx) { return core::IsSet(ctx.Records.AnionTrainDesign.RestartPending); }

}  // namespace

bool UnitDesignsRun(const core::DesignState& state) {
  const core::CustomEdit& edit = state.CustomEdit;
  const core::PlantConfig& plant = state.PlantConfig;
  bool run = true;
  if (core::IsSet(edit.Regen)) run = false;
  if (core::IsSet(edit.Pending)) run = false;
  if (core::IsSet(edit.MbRatio) && plant.CationLayout < core::layout::WorkingMixedBed &&
      plant.AnionLayout < core::layout::WorkingMixedBed && !core::IsUpw(state.RunState.ProcessCode)) {
    run = false;
  }
  if (core::IsSet(edit.Pending)) run = true;
  return run;
}

double AnionLoadRate(const core::DesignState& state) {
  const core::FeedWater& fw = state.FeedWater;
  return core::CheckedDiv(fw.StrongAnions, static_cast<double>(state.UnitSystem.Concentration)) + fw.Silica / 60 +
         state.PlantInput.ResidualCo2 / 44;
}

double CorrectedRunTime(double loadRate, double runTime) {
  if (!(loadRate > 0)) return 0;
  double t = core::RoundHalfEven(kMinAnionLoadPerRun / loadRate);
  // A time rounded down would not carry the load either, and the next run would ask again.
  if (loadRate * t < kMinAnionLoadPerRun) t += 1;
  if (t - runTime < 1) t += 1;
  return t > kMaxProposedRunTime ? kMaxProposedRunTime : t;
}

void CheckAnionIonicLoad(DesignContext& ctx) {
  core::DesignState& s = ctx.State;
  if (core::IsSet(ctx.Records.AnionTrainDesign.RetryRequested)) {
    if (s.RegenInput.RegenTempC < 50) {
      s.RegenInput.RegenTempC = 50;
      // The hot caustic of the regeneration window, so that the US reports show the temperature designed with.
      s.RegenInput.RegenTempF = 120;
    } else {
      s.ScanMemo.LowLoadKept = core::FlagTrue;
    }
    return;
  }
  const double load = AnionLoadRate(s);
  // No anions at all: no run time can carry the load, and there is nothing to ask.
  if (!(load > 0)) return;
  if (load * s.PlantInput.RunTime >= kMinAnionLoadPerRun) return;
  if (ctx.Host.ShowMessage(core::Msg::IonicLoadTooLowIncreaseTime) == "6") {
    s.PlantInput.RunTime = CorrectedRunTime(load, s.PlantInput.RunTime);
  } else {
    s.ScanMemo.LowLoadKept = core::FlagTrue;
  }
}

void DispatchNewDesignCalc(DesignContext& ctx, const DesignSteps& steps) {
  ctx.State.ScanMemo.LowLoadKept = core::FlagFalse;
  const bool designsRun = UnitDesignsRun(ctx.State);
  // The caustic share the last regeneration left feeds the passes of its own run only: the unit
  // designs of a new run start without it, as on the first run.
  if (designsRun) ctx.Stores.WriteRegenValue(core::StoRegVa::CausticWasteShare, 0);
  // So does the silica risk the last anion design found: a pair whose NaOH ratio is still below
  // the dump-step limit leaves the code as it stands, and the first passes of a calculation with
  // the same parameters would then send caustic to waste that the first calculation did not.
  if (designsRun) ctx.Records.RegenDesign.SilicaRisk = core::silica_risk::None;
  // The stores as the designs found them, for a second run from the same start.
  using Stores = core::WorkingStores;
  const std::vector<double> regenAtStart = ctx.Stores.ReadRegenValues(1, Stores::RegenResultCount);
  std::vector<std::int16_t> warningsAtStart;
  for (std::int16_t k = 1; k <= Stores::WarnFlagCount; ++k) warningsAtStart.push_back(ctx.Stores.ReadWarnFlag(k));
  if (designsRun) UnitDesigns(ctx, steps);
  if (RerunAsked(ctx)) return;

  ctx.Host.SetBusy(true);
  const bool regenerated = !core::IsPolishingProcess(ctx.State.RunState.ProcessCode);
  const double runTime = ctx.State.PlantInput.RunTime;
  if (regenerated) Call(steps.CalcRegeneration, ctx);
  // The regeneration stretched the run time the engineer let raise (message 61): the designs
  // then run once more from that run time, with the parameters just given, as a second
  // calculation would, so that calculating again gives the same design.
  if (designsRun && regenerated && ctx.State.PlantInput.RunTime != runTime &&
      ctx.Stores.ReadWarnFlag(core::StoWarn::IncreaseRegenInterval) == 1) {
    core::Flag& ask = ctx.State.RunState.AskDesignParams;
    const core::Flag asked = ask;
    ask = core::FlagFalse;
    // What a calculation with the same parameters starts its designs from: the stores as this
    // run found them (the answer to message 61 is not kept: the run time now carries it).
    ctx.Stores.WriteRegenValues(1, regenAtStart);
    for (std::int16_t k = 1; k <= Stores::WarnFlagCount; ++k)
      ctx.Stores.WriteWarnFlag(k, warningsAtStart[static_cast<std::size_t>(k - 1)]);
    UnitDesigns(ctx, steps);
    ask = asked;
    if (RerunAsked(ctx)) return;
    Call(steps.CalcRegeneration, ctx);
  }
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacVolumeRaisedForFlow, 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::WbaVolumeByMaxFlow, 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::WacVolumeByMaxFlow, 0);
  Tail(ctx, steps, designsRun);
}

void DispatchExistingPlantCalc(DesignContext& ctx, const DesignSteps& steps) {
  using namespace core::process;
  const int process = ctx.State.RunState.ProcessCode;
  const core::PlantConfig& plant = ctx.State.PlantConfig;
  const int cation = plant.CationLayout;
  const int anion = plant.AnionLayout;
  Call(steps.ClearExistingRegenResults, ctx);
  if (process != OrganicScavenger) Call(steps.CalcExistingResinVolumes, ctx);
  if (!core::IsSet(ctx.State.CustomEdit.Regen)) {
    if (process == CondensatePolishing) {
      Call(steps.RunPolishExisting, ctx);
    } else if (cation >= core::layout::WorkingMixedBed || anion >= core::layout::WorkingMixedBed) {
      Call(steps.CalcPolishExisting, ctx);
    } else {
      if (process == OrganicScavenger) {
        Call(steps.CalcScavengerExisting, ctx);
      } else if (cation == core::cation_layout::Wac) {
        Call(steps.CalcWacExisting, ctx);
      } else if (cation == core::cation_layout::Sac) {
        Call(process == Softening ? steps.CalcSoftSacExisting : steps.CalcSacExisting, ctx);
      } else if (process == Softening) {
        Call(steps.CalcSoftSacExisting, ctx);
      } else if (process == DealkalisationSoftening) {
        Call(steps.CalcWacExisting, ctx);
      }
      if (core::layout::IsTrain(cation) && process != DealkalisationSoftening) Call(steps.CalcCationTrainExisting, ctx);
      if (anion == core::anion_layout::Sba && process != NitrateRemoval && process != DealkalisationSba) {
        Call(steps.CalcSbaExisting, ctx);
      } else if (process == NitrateRemoval) {
        Call(steps.CalcNitrateExisting, ctx);
      } else if (process == DealkalisationSba) {
        Call(steps.CalcDealkSbaExisting, ctx);
      }
      if (anion == core::anion_layout::Wba) Call(steps.CalcWbaExisting, ctx);
      if (core::layout::IsTrain(anion)) Call(steps.CalcAnionTrainExisting, ctx);
    }
  }
  if (!core::IsSet(plant.ReadyToUse)) {
    Call(steps.BalanceExistingRuns, ctx);
    if (cation > core::cation_layout::Wac && process != Softening && process != DealkalisationSoftening &&
        process != CondensatePolishing && process != NitrateRemoval) {
      Call(steps.BalanceRegenerantWastes, ctx);
    }
  }
}

double CalcLog10(double x) { return core::CheckedDiv(core::CheckedLog(x), std::log(10.0)); }

double CalcPhFromCausticLeakage(double x) { return CalcLog10(x / 40000000.0) + 14; }

}  // namespace plz::design
