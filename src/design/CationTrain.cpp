/*
 * Sizes a WAC followed by an SAC that share one acid regeneration. DesignCationTrain resets the
 * record, takes the parameters from the dialog or the stores and runs RunCationTrainLoop, which
 * designs on tuned volumes, for a stop at breakthrough, or by repeated trials. In each trial the
 * WAC comes first, because the alkalinity it lets through is part of the load on which
 * CalcTrainSacPart then finds level, volume, acid and vessels. Results pass between the steps
 * through ctx.Records.CationTrainDesign and the resin models in ctx.Slots, so the order of calls
 * matters. The sodium leakage left in the SAC model is read later by the anion train.
 */
#include "design/CationTrain.h"

#include <cmath>
#include <limits>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/DuoBedOptim.h"
#include "design/DuoBedWindows.h"
#include "design/ResinSlots.h"
#include "design/ScanLog.h"
#include "design/SingleColumnShared.h"
#include "design/StoredValues.h"
#include "design/TrainProgress.h"
#include "design/TrainVessels.h"
#include "resins/SacResinModel.h"
#include "resins/WacResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;

namespace rv = core::StoRegVa;

namespace {

// The end-point exponent of a WAC whose operating capacity reaches its total capacity: with no
// capacity left, any load past breakthrough ends its exchange at once.
double NoCapacityLeftExponent(double excess) { return excess > 0 ? std::numeric_limits<double>::lowest() : -0.1; }

// Null when the host offers no train windows, so callers test the result before using it.
DuoBedTrialView* CationTrialWindow(DesignContext& ctx) {
  DuoBedWindows* w = ctx.Host.TrainWindows();
  return w ? w->Cation : nullptr;
}

// Keeps the fields the entry does not clear and resets the others.
void ClearRecord(CationTrainDesign& r) {
  // Starts from a record of defaults and copies over what must survive; a new field is reset at
  // each design unless it is added here. OperatingMode has to be kept because ModeFromStores may
  // leave it untouched.
  CationTrainDesign kept;
  kept.ParamsKnown = r.ParamsKnown;
  kept.OperatingMode = r.OperatingMode;
  kept.WacShare = r.WacShare;
  kept.WacInjectionTime = r.WacInjectionTime;
  kept.VesselWidened = r.VesselWidened;
  kept.OptimumPanel = r.OptimumPanel;
  kept.MinWacShare = r.MinWacShare;
  kept.WacUsedCapacity = r.WacUsedCapacity;
  kept.CationSalts = r.CationSalts;
  kept.TrialColumn = 1;
  r = kept;
}

void CationParametersFromDialog(DesignContext& ctx, bool& fromDialog) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  const auto& s = ctx.State;
  DesignParameterDialog dialog;
  dialog.ExchangerCode = "DUC";
  // With a degasifier between the two columns the WAC must stop at breakthrough, so the other two
  // options are disabled and the mode is forced again after the dialog, whatever it returns.
  const bool stopAtBreakthrough = s.PlantConfig.CationLayout == core::cation_layout::WacSac &&
                                  s.PlantInput.DegasifierPos == core::degasifier::BeforeSac;
  if (stopAtBreakthrough) {
    dialog.DuoBedOptimisation = 0;
    dialog.DuoBedOptionEnabled = {true, false, false};
  } else {
    dialog.DuoBedOptimisation = 2;
  }
  if (core::IsSet(r.ParamsKnown)) {
    dialog.CationParameter[0] = FormatValue(ctx, Regen(ctx, rv::WacSafetyCoefficient), "0.00");
    dialog.CationParameter[1] = FormatValue(ctx, Regen(ctx, rv::SacSafetyCoefficient), "0.00");
    dialog.CationParameter[2] = FormatValue(ctx, Regen(ctx, rv::CationRegenRatio), "#,###0");
    dialog.Check6 = Regen(ctx, rv::CationShowOptimum) != 0 ? 1 : 0;
    // The mode the parameters were designed with, as the anion dialog brings its own back: a
    // reopened project calculated with its own parameters gives its own results.
    const int option = OptionOfStoredMode(Regen(ctx, rv::CationOperatingMode));
    // A stored mode that is out of range, or whose option is disabled for this layout, leaves the
    // preselected option in place.
    if (option >= 0 && option <= 2 && dialog.DuoBedOptionEnabled[static_cast<std::size_t>(option)])
      dialog.DuoBedOptimisation = static_cast<std::int16_t>(option);
  }
  ShowParameterDialog(ctx, dialog);
  r.WacSafetyFactor = BoxValue(ctx, dialog.CationParameter[0]);
  r.SacSafetyFactor = BoxValue(ctx, dialog.CationParameter[1]);
  r.RegenRatio = BoxValue(ctx, dialog.CationParameter[2]);
  // The entered values go to the stores as well as to the record, since each trial of the loop
  // reads its starting values from the stores again.
  ctx.Stores.WriteRegenValue(rv::WacSafetyCoefficient, r.WacSafetyFactor);
  ctx.Stores.WriteRegenValue(rv::SacSafetyCoefficient, r.SacSafetyFactor);
  ctx.Stores.WriteRegenValue(rv::CationRegenRatio, r.RegenRatio);
  ctx.Stores.WriteRegenValue(rv::CationShowOptimum, dialog.Check6 == 1 ? 1 : 0);
  WriteCationScanLog(ctx, 1);

  if (dialog.DuoBedOptimisation == 0 || stopAtBreakthrough) {
    r.OperatingMode = core::train_mode::StopAtBreakthrough;
  } else if (dialog.DuoBedOptimisation == 1) {
    r.OperatingMode = dialog.Check6 == 1 ? core::train_mode::AssistedWithOptimum : core::train_mode::Assisted;
  } else {
    r.OperatingMode = dialog.ChkFullScan == 1 ? core::train_mode::AutomaticFullRange : core::train_mode::Automatic;
  }
  // The assisted mode with optimum is stored as plain assisted; CationShowOptimum, written above,
  // keeps the difference.
  ctx.Stores.WriteRegenValue(rv::CationOperatingMode, r.OperatingMode == core::train_mode::AssistedWithOptimum
                                                          ? core::train_mode::Assisted
                                                          : r.OperatingMode);
  fromDialog = true;
}

// Takes the mode from the store unless the optimum display is on. In that case the record keeps
// the mode it has, which lets RunCationTrainLoop switch to assisted and enter the design again
// without the mode being overwritten.
void ModeFromStores(DesignContext& ctx) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  const double stored = Regen(ctx, rv::CationOperatingMode);
  if (stored != 23 && Regen(ctx, rv::CationShowOptimum) == 0) {
    r.OperatingMode = stored;
  } else {
    ctx.Stores.WriteRegenValue(rv::CationOperatingMode, 2);
    r.OptimumPanel = core::optimum_panel::Wide;
  }
}

// Closes the log and the progress window; run however the design ends.
void EndCationDesign(DesignContext& ctx) {
  EndScanLog(ctx);
  if (ScanProgressView* p = Progress(ctx); p != nullptr && p->IsOpen()) p->Close();
}

double CationNetThroughput(DesignContext& ctx) { return NetThroughputPerRun(ctx); }

// Spreads the net throughput and the extra water of the line over the run time. With a minutes
// factor of 1, 500 net plus 25 extra over 10 hours is a flow of 52.5.
double GrossFlowOf(DesignContext& ctx) {
  const auto& s = ctx.State;
  const double m = Factor(s.UnitSystem.MinutesUs);
  return CheckedDiv(Regen(ctx, rv::LineGrossAddition) + CationNetThroughput(ctx), m * s.PlantInput.RunTime);
}

}  // namespace

// Net flow times run time; the minutes factor adapts a flow that is not given per hour. The anion
// train uses the same figure, so both trains are sized for one throughput.
double NetThroughputPerRun(const DesignContext& ctx) {
  const auto& s = ctx.State;
  return Factor(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime;
}

namespace {

// Warning flag 25: the conductivity after the SAC is above the requirement.
void NoteSacLeakHigh(DesignContext& ctx, bool over) {
  // A design that missed the requirement has put its own figure in its place: a pass of the
  // regeneration, compared with that figure, cannot tell it was met.
  const bool missed =
      core::IsSet(ctx.Records.RegenDesign.Running) && ctx.Stores.ReadWarnFlag(core::StoWarn::SacLeakHigh) == 1;
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, missed || over ? 1 : 0);
}

}  // namespace

void NoteTrainIncomplete(DesignContext& ctx) { ctx.Stores.WriteWarnFlag(core::StoWarn::TrainDesignIncomplete, 1); }

void DesignCationTrain(DesignContext& ctx, const TrainCalls& calls) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  const double length = Factor(s.UnitSystem.Length);
  const core::ScopeEnd end(ctx.Host.Skips(), [&ctx] { EndCationDesign(ctx); });

  ClearRecord(r);
  // Cleared so that the minimum WAC volume by specific flow, applied in the breakthrough mode,
  // does not act on a new design before the regeneration asks for it.
  ctx.Records.RegenDesign.TrainCapacityFromRegen = core::FlagFalse;
  if (core::CallPointSet(static_cast<bool>(calls.ClearRegenerationResults), "TrainCalls.ClearRegenerationResults")) {
    calls.ClearRegenerationResults();
  }
  // Cleared before the loop because the end of this method reads the flag to decide whether the
  // requirement is replaced.
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 0);
  ctx.Records.NeutralBalance.AcidEqWeight = AcidEquivalentWeight(ctx);

  r.AcidInjectionTime =
      s.PlantConfig.AcidType != core::acid::Hcl || s.PlantConfig.CationRegenSys == core::regen::CoFlow ? 20 : 15;
  r.WaterViscosity = core::CalcWaterViscosity(fw.TempC);
  r.HardnessToAlkalinity = CheckedDiv(fw.Magnesium + fw.Calcium, fw.MAlkalinity);
  r.AlkalinityRunLoad = fw.MAlkalinity * s.PlantInput.RunTime / Factor(s.UnitSystem.Concentration);

  bool fromDialog = false;
  if (core::IsSet(s.RunState.AskDesignParams)) {
    CationParametersFromDialog(ctx, fromDialog);
  } else {
    r.WacSafetyFactor = Regen(ctx, rv::WacSafetyCoefficient);
    r.SacSafetyFactor = Regen(ctx, rv::SacSafetyCoefficient);
    r.RegenRatio = Regen(ctx, rv::CationRegenRatio);
  }
  ctx.Stores.WriteRegenValue(rv::WacSafetyCoefficientCopy, r.WacSafetyFactor);
  ctx.Stores.WriteRegenValue(rv::SacSafetyCoefficientCopy, r.SacSafetyFactor);
  if (!fromDialog) ModeFromStores(ctx);

  if (IsScanMode(r.OperatingMode)) {
    // Every scan keeps its log, shown dialog or not.
    WriteCationScanLog(ctx, 1);
    ctx.Host.SetBusy(true);
    if (ScanProgressView* p = Progress(ctx)) {
      p->Open("Running Cation resins evaluation");
      if (r.OperatingMode == core::train_mode::AutomaticFullRange)
        p->SetScanningText("..Full scanning in progress, please wait..");
      p->ShowModeless();
    }
  }
  // Only a first guess of the bed depth; CalcTrainSacPart replaces it with the sized depth until
  // the two agree.
  r.SacBedDepthEstimate = 2 * length;
  DuoBedTrialView* trial = CationTrialWindow(ctx);
  if (r.OperatingMode == core::train_mode::Assisted && trial != nullptr) {
    trial->Open(ctx);
    if (r.OptimumPanel == core::optimum_panel::Wide) trial->ShowOptimumPanel();
  }
  if (s.PlantConfig.CationLayout == core::cation_layout::WacSac) {
    // Lowest share of the WAC in the train: 20 for separate columns, otherwise 35 unless an
    // unlocked run supplies its own default.
    r.MinWacShare = 20;
  } else {
    r.MinWacShare = core::IsSet(s.RunState.Unlocked) ? ctx.Stores.ReadDefaultValue(core::Defaults::MinWacShareLbc) : 35;
  }
  r.TrialColumn = 1;
  RunCationTrainLoop(ctx, calls);
  if (trial != nullptr && trial->IsOpen()) trial->Close();

  auto& spec = s.TreatedWaterSpec;
  // A train on fine-tuned volumes is the engineer's, not the design's best: its conductivity leaves
  // the requirement as it stands, which the design brought back by UNDO is sized for again.
  const bool tuned = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneWacVolume) > 0 ||
                     ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSacVolume) > 0;
  // A requirement that could not be met is replaced by the conductivity reached, so what follows
  // works with a figure the train can hold.
  if (!tuned && ctx.Stores.ReadWarnFlag(core::StoWarn::SacLeakHigh) == 1 && r.Conductivity > spec.AvgConductivity) {
    if (s.PlantConfig.CationRegenSys == core::regen::CoFlow)
      spec.EndConductivity += r.Conductivity - spec.AvgConductivity;
    // The end value was shifted before the average is overwritten, since the shift is their
    // difference. With co-flow, an average of 10, an end value of 20 and 14 reached give an end
    // value of 24 and an average of 14.
    spec.EndConductivity = RoundAsShown(ctx, spec.EndConductivity, spec.EndConductivity > 10 ? "##0" : "##0.0");
    spec.AvgConductivity = r.Conductivity;
  }
  r.ParamsKnown = core::FlagTrue;

  auto& wac = ctx.Slots.Wac.Get<resins::WacResinModel>();
  // The breakthrough mode does not work out the total capacity, so it is filled in here before the
  // comparison needs it.
  if (wac.CapTot == 0) wac.CapTot = wac.f_CapTot();
  ctx.Stores.WriteWarnFlag(core::StoWarn::WacCapacityUnreasonable,
                           r.WacRunCapacity >= wac.CapTot || r.WacOperatingCapacity >= wac.CapTot ? 1 : 0);
  auto& sac = ctx.Slots.Sac.Get<resins::SacResinModel>();
  sac.CapTot = sac.f_CapTot();
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacCapacityUnreasonable, r.SacOperatingCapacity >= sac.CapTot ? 1 : 0);
  WriteCationScanLog(ctx, 3);
}

// Chooses the way of design. Tuned volumes and the breakthrough mode need one pass and return
// early; the other modes repeat trials until a step function sets LoopDone or the pass bound is
// met. During the regeneration exactly one trial is made, with the flow, ratio and volume already
// in the record.
void RunCationTrainLoop(DesignContext& ctx, const TrainCalls& calls) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  const auto& u = s.UnitSystem;
  const double t = CationNetThroughput(ctx);
  const double sf = Factor(u.SpecificFlow);
  const double m = fw.MAlkalinity;
  const bool running = core::IsSet(ctx.Records.RegenDesign.Running);

  if (ctx.Stores.ReadCustomValue(core::StoCusPz::TuneWacVolume) > 0 ||
      ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSacVolume) > 0) {
    DesignCationTrainFixedVolumes(ctx);
    return;
  }
  // Ceiling for the WAC end point, as a fraction: 0.80, or the stored percentage divided by 100 in
  // an unlocked run.
  const double highestEndpoint = core::IsSet(s.RunState.Unlocked)
                                     ? ctx.Stores.ReadDefaultValue(core::Defaults::MaxWacEndpointOverrun) / 100
                                     : 0.80;

  if (r.OperatingMode == core::train_mode::StopAtBreakthrough) {
    r.GrossFlow = GrossFlowOf(ctx);
    EvalTrainWacCapacityFactors(ctx, 1);
    r.WacRunCapacity = r.WacOperatingCapacity;
    r.WacVolume = CheckedDiv((Regen(ctx, rv::WacGrossAddition) + t) * m, r.WacOperatingCapacity);
    const double l = (s.PlantConfig.CationLayout == core::cation_layout::WacSac ? 40 : 50) * sf;
    // The regeneration can ask for a volume that respects the specific flow: at a gross flow of 60
    // and a limit of 40 the WAC gets at least 1.5.
    if (core::IsSet(ctx.Records.RegenDesign.TrainCapacityFromRegen) && r.WacVolume < r.GrossFlow / l) {
      r.WacVolume = r.GrossFlow / l;
    }
    // A WAC stopped at breakthrough passes no alkalinity, so the SAC load is the strong anions
    // alone. It must be set before the SAC part reads it.
    r.AlkalinityLeakage = 0;
    CalcTrainSacPart(ctx);
    return;
  }

  r.LoopDone = core::FlagFalse;
  r.FirstPass = core::FlagTrue;
  int pass = 0;
  while (!core::IsSet(r.LoopDone)) {
    if (pass++ == kMaxTrainPasses) {
      NoteTrainIncomplete(ctx);
      break;
    }
    ctx.Host.DoEvents();
    // Sets the start of the scan once. Later trials use the specific flow as the step functions
    // leave it, and the regeneration's pass keeps the one of the finished design.
    if (core::IsSet(r.FirstPass) && !running) {
      r.PrevResinLoading = 1;
      const bool scan = r.OperatingMode == core::train_mode::Automatic ||
                        r.OperatingMode == core::train_mode::AutomaticFullRange ||
                        r.OperatingMode == core::train_mode::AssistedWithOptimum;
      r.WacSpecificFlow = (s.PlantConfig.CationLayout == core::cation_layout::WacSac && scan ? 40 : 50) * sf;
      r.BestWacFlow = r.WacSpecificFlow;
      r.ScanDone = core::FlagFalse;
      r.BestRegenRatio = 0;
      r.FirstPass = core::FlagFalse;
    }
    // CalcTrainSacPart changes the ratio, the safety factor and the depth estimate while it
    // searches. Without this reset a trial would start from the corrections of the one before.
    // Assisted trials keep the safety factors of the record, but their ratio too is read from the
    // store below.
    if (!running) {
      r.AcidInjectionTime = s.PlantConfig.AcidType != core::acid::Hcl ? 20 : 15;
      r.HardnessToAlkalinity = CheckedDiv(fw.Magnesium + fw.Calcium, m);
      r.AlkalinityRunLoad = m * s.PlantInput.RunTime / Factor(u.Concentration);
      r.SacBedDepthEstimate = 2 * Factor(u.Length);
      if (r.OperatingMode != core::train_mode::Assisted) {
        r.SacSafetyFactor = Regen(ctx, rv::SacSafetyCoefficient);
        r.WacSafetyFactor = Regen(ctx, rv::WacSafetyCoefficient);
        r.RegenRatio = Regen(ctx, rv::CationRegenRatio);
      }
    }
    r.GrossFlow = GrossFlowOf(ctx);
    if (!running) {
      r.WacVolume = CheckedDiv(r.GrossFlow, r.WacSpecificFlow);
      r.RegenRatio = Regen(ctx, rv::CationRegenRatio);
    }
    EvalTrainWacCapacityFactors(ctx, 2);
    const double wacThroughput = Regen(ctx, rv::WacGrossAddition) + t;
    // Bed volumes the WAC can treat up to breakthrough against those it really gets. With factors
    // of 1, a capacity of 2000 at an alkalinity of 4 lasts 500 bed volumes; a throughput of 1500
    // on a volume of 2 is 750, an overrun of 250.
    r.WacCapacityBedVolumes = CheckedDiv(CheckedDiv(r.WacOperatingCapacity, m), Factor(u.BedVolumes));
    r.WacThroughputBedVolumes = CheckedDiv(CheckedDiv(wacThroughput, r.WacVolume), Factor(u.BedVolumes));
    auto& wac = ctx.Slots.Wac.Get<resins::WacResinModel>();
    if (r.WacThroughputBedVolumes >= r.WacCapacityBedVolumes) {
      wac.CapTot = wac.f_CapTot();
      const double excess = (r.WacThroughputBedVolumes - r.WacCapacityBedVolumes) * m / Factor(u.Concentration);
      const double remaining = wac.CapTot / Factor(u.Capacity) - r.WacOperatingCapacity / Factor(u.Capacity);
      // The end point approaches 1 exponentially as the load past breakthrough uses up the
      // remaining capacity. An overrun of 250 bed volumes at alkalinity 4 is 1000; with 2000
      // remaining, the exponent is -0.55 and the end point 0.42. At the moment of breakthrough it
      // is about 0.1.
      r.EndpointExponent =
          remaining > 0 ? -(0.9 * CheckedDiv(excess, remaining)) - 0.1 : NoCapacityLeftExponent(excess);
      r.WacEndpoint = 1 - CheckedExp(r.EndpointExponent);
      if (r.WacEndpoint > highestEndpoint) r.WacEndpoint = highestEndpoint;
      r.WacRunCapacity = remaining > 0 ? CalcWacCapacityInTrain(ctx) : r.WacOperatingCapacity;
      // Running past breakthrough can only add to the capacity used, so a lower result of the
      // formula is replaced.
      if (r.WacRunCapacity < r.WacOperatingCapacity) r.WacRunCapacity = r.WacOperatingCapacity;
    } else {
      // The WAC is not exhausted: its capacity is set to what the run really uses, which makes the
      // leakage balance below come out at 0.
      r.WacUsedCapacity = CheckedDiv(wacThroughput * m, r.WacVolume);
      r.WacCapacityBedVolumes = r.WacThroughputBedVolumes;
      r.WacOperatingCapacity = r.WacRunCapacity = r.WacUsedCapacity;
      r.WacEndpoint = 0;
    }
    // Balance over the run: alkalinity fed less alkalinity held, averaged over the throughput. For
    // 1500 at an alkalinity of 4, a volume of 2 and a run capacity of 2500, 1000 of 6000 pass, a
    // leakage of 0.67.
    r.AlkalinityLeakage = CheckedDiv(wacThroughput * m - r.WacVolume * r.WacRunCapacity, wacThroughput);
    if (!(r.WacThroughputBedVolumes > r.WacCapacityBedVolumes)) {
      r.WacThroughputBedVolumes = r.WacCapacityBedVolumes;
      r.AlkalinityLeakage = 0;
      if (r.WacEndpoint < 0) r.WacEndpoint = 0;
    }
    if (r.AlkalinityLeakage < 0) r.AlkalinityLeakage = 0;
    // Must follow the leakage, which sets the SAC load and through it every later figure of the
    // trial.
    CalcTrainSacPart(ctx);
    if (running) {
      r.LoopDone = core::FlagTrue;
    } else if (r.OperatingMode == core::train_mode::Assisted) {
      StepCationManualOptim(ctx);
    } else {
      StepCationAutoScan(ctx);
    }
  }

  if (r.OperatingMode == core::train_mode::AssistedWithOptimum) {
    // The mode is changed before the design is entered again, so the inner call runs the assisted
    // trials and does not come back to this branch. With the parameter question switched off, the
    // dialog cannot set the mode anew.
    r.OperatingMode = core::train_mode::Assisted;
    EndScanLog(ctx);
    ShowCationOptimum(ctx);
    // The assisted trials follow silently with the optimum beside them; the run keeps its own
    // choice of showing the parameter dialogs afterwards.
    const core::Flag ask = s.RunState.AskDesignParams;
    s.RunState.AskDesignParams = core::FlagFalse;
    DesignCationTrain(ctx, calls);
    s.RunState.AskDesignParams = ask;
  }
  if (r.OperatingMode == core::train_mode::Assisted) {
    if (DuoBedTrialView* trial = CationTrialWindow(ctx); trial != nullptr && trial->IsOpen()) trial->Close();
  }
}

// Sets the WAC model's factors and the operating capacity. Kind 1 is for a stop at breakthrough
// and uses the run load factor; any other kind uses the specific flow factor instead, so
// WacSpecificFlow must be set before it.
void EvalTrainWacCapacityFactors(DesignContext& ctx, int kind) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  const auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  const double c = Factor(s.UnitSystem.Concentration);
  auto& wac = ctx.Slots.Wac.Get<resins::WacResinModel>();
  r.CationSalts = fw.StrongAnions + fw.MAlkalinity;
  // The salt content is held between 2 and 20 times the concentration factor before it enters the
  // capacity fit; both comparisons are made in single precision.
  if (static_cast<float>(20 * c) < static_cast<float>(r.CationSalts)) r.CationSalts = 20 * c;
  if (static_cast<float>(2 * c) > static_cast<float>(r.CationSalts)) r.CationSalts = 2 * c;
  r.HardnessToAlkalinity = CheckedDiv(fw.Magnesium + fw.Calcium, fw.MAlkalinity);
  // The limited ratio stays in the record, so CalcWacCapacityInTrain and the factors below work
  // with at most 1.2.
  if (r.HardnessToAlkalinity > 1.2) r.HardnessToAlkalinity = 1.2;
  r.AlkalinityRunLoad = s.PlantInput.RunTime * fw.MAlkalinity / c;
  wac.BaseCapWAC = wac.f_BaseCapWAC(r.HardnessToAlkalinity, r.CationSalts, 0);
  if (kind == 1) {
    wac.kWAC1 = 1;
    wac.kWAC2 = wac.f_kWAC2(r.AlkalinityRunLoad);
  } else {
    wac.kWAC1 = wac.f_kWAC1(r.WacSpecificFlow);
    wac.kWAC2 = 1;
  }
  SetWacHardnessAndTimeFactors(s, wac, r);
  r.WacOperatingCapacity =
      r.WacSafetyFactor * wac.BaseCapWAC * wac.kWAC1 * wac.kWAC2 * wac.kWAC3 * wac.kWAC4 * wac.kWAC5;
  if (s.PlantConfig.CationLayout == core::cation_layout::WacSacLayered) r.WacOperatingCapacity *= 0.85;
}

void SetWacHardnessAndTimeFactors(const core::DesignState& s, resins::WacResinModel& wac, CationTrainDesign& r) {
  // Just one of the two hardness factors applies, depending on whether hardness covers the
  // alkalinity; the other is set to 1 so that no value of an earlier call remains in the product.
  if (r.HardnessToAlkalinity >= 1) {
    wac.kWAC3 = wac.f_kWAC3();
    wac.kWAC4 = 1;
  } else {
    wac.kWAC4 = wac.f_kWAC4(r.HardnessToAlkalinity);
    wac.kWAC3 = 1;
  }
  // A time of 0 means none chosen yet. As ClearRecord keeps the field, a time once set stands for
  // later designs too.
  if (r.WacInjectionTime == 0) r.WacInjectionTime = s.PlantConfig.AcidType == core::acid::Hcl ? 20 : 30;
  wac.kWAC5 = wac.f_kWAC5(r.WacInjectionTime);
}

// Interpolates the WAC capacity between the operating capacity at an end point of 0.1 and the
// total capacity at 1. CapTot, the end point and the operating capacity must be current, as
// nothing is worked out again here.
double CalcWacCapacityInTrain(DesignContext& ctx) {
  const CationTrainDesign& r = ctx.Records.CationTrainDesign;
  const double c = r.WacOperatingCapacity;
  const double ct = ctx.Slots.Wac.Get<resins::WacResinModel>().CapTot;
  const double ep = r.WacEndpoint;
  const double u = Factor(ctx.State.UnitSystem.Capacity);
  const double ratio = r.HardnessToAlkalinity;
  double result = 0;
  if (ratio >= 1) {
    // With hardness covering the alkalinity the rise is a straight line: from 2000 to a total of
    // 4000, an end point of 0.55 lies halfway and gives 3000.
    result = u * (c / u + (ct / u - c / u) * (ep - 0.1) * 100 / 90);
  } else {
    const double p = std::pow(10.0, 0.83 * ratio + 0.7);
    // With less hardness the line has two parts that meet where the end point equals 1 - ratio. At
    // a ratio of 0.5, p is about 13 per percentage point: an end point of 0.3 turns 2000 into
    // about 2261. Beyond 0.5 the capacity runs straight to the total, so 0.75 with a total of 4000
    // gives about 3261.
    if (1 - ratio > ep) {
      result = (c / u + (ep - 0.1) * 100 * p) * u;
    } else {
      result = u * CheckedDiv(((0.9 - ratio) * 100 * p + c / u) * (1 - ep) - (ct / u) * (1 - ratio - ep), ratio);
    }
  }
  if (ctx.State.PlantConfig.CationLayout == core::cation_layout::WacSacLayered) result *= 0.85;
  return result;
}

// Works backwards from the volumes the engineer entered: specific flow, run capacity, leakage and
// SAC capacity follow from them instead of determining them. No level search is made and the ratio
// is not raised to meet the conductivity.
void DesignCationTrainFixedVolumes(DesignContext& ctx) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const double m = s.FeedWater.MAlkalinity;
  const double t = CationNetThroughput(ctx);
  auto& sac = ctx.Slots.Sac.Get<resins::SacResinModel>();
  auto& wac = ctx.Slots.Wac.Get<resins::WacResinModel>();
  r.WacVolume = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneWacVolume) / Factor(u.ResinVolume);
  r.SacVolume = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSacVolume) / Factor(u.ResinVolume);
  // The tuned volume is as delivered: a resin delivered in the swollen hydrogen form is brought
  // back to the design's sodium-form volume by its swelling, as the single SAC does.
  // The resin's own swelling: a project just opened has sized no vessel that would have noted it.
  if (core::IsSet(s.PlantConfig.CationHForm)) r.SacVolume = CheckedDiv(r.SacVolume, sac.f_Swelling());
  r.GrossFlow = GrossFlowOf(ctx);
  r.SacGrossThroughput = t + Regen(ctx, rv::SacGrossAddition);
  r.WacGrossThroughput = t + Regen(ctx, rv::WacGrossAddition);
  r.WacSpecificFlow = CheckedDiv(r.GrossFlow, r.WacVolume);
  EvalTrainWacCapacityFactors(ctx, 2);
  r.WacCapacityBedVolumes = CheckedDiv(CheckedDiv(r.WacOperatingCapacity, m), Factor(u.BedVolumes));
  r.WacThroughputBedVolumes = CheckedDiv(CheckedDiv(r.WacGrossThroughput, r.WacVolume), Factor(u.BedVolumes));
  wac.CapTot = wac.f_CapTot();
  const double excess = (r.WacThroughputBedVolumes - r.WacCapacityBedVolumes) * m / Factor(u.Concentration);
  const double remaining = wac.CapTot / Factor(u.Capacity) - r.WacOperatingCapacity / Factor(u.Capacity);
  r.EndpointExponent = remaining > 0 ? -(9 * CheckedDiv(excess, remaining) / 10) - 0.1 : NoCapacityLeftExponent(excess);
  r.WacEndpoint = 1 - CheckedExp(r.EndpointExponent);
  // A WAC that does not reach breakthrough gives a positive exponent and a negative end point. At
  // 0.1 the interpolation returns the plain operating capacity.
  if (r.WacEndpoint < 0.1) r.WacEndpoint = 0.1;
  r.WacRunCapacity = remaining > 0 ? CalcWacCapacityInTrain(ctx) : r.WacOperatingCapacity;
  // Adds half a percent of the feed alkalinity to the balance, 0.02 at an alkalinity of 4. Without
  // an overrun the test two lines below removes this addition as well.
  r.AlkalinityLeakage =
      CheckedDiv(m * r.WacGrossThroughput - r.WacRunCapacity * r.WacVolume, r.WacGrossThroughput) + 0.005 * m;
  if (r.AlkalinityLeakage < 0) r.AlkalinityLeakage = 0;
  if (!(r.WacThroughputBedVolumes > r.WacCapacityBedVolumes)) r.AlkalinityLeakage = 0;
  r.WacIonicLoad = m - r.AlkalinityLeakage;
  r.SacIonicLoad = s.FeedWater.StrongAnions + r.AlkalinityLeakage;
  // The capacity the SAC must deliver on the given volume, a result here and not an estimate of
  // the resin model.
  r.SacOperatingCapacity = CheckedDiv(r.SacIonicLoad * r.SacGrossThroughput, r.SacVolume);
  const double eq = ctx.Records.NeutralBalance.AcidEqWeight;
  const double load = (r.WacGrossThroughput + Regen(ctx, rv::WacExtraThroughput)) * r.WacIonicLoad +
                      r.SacIonicLoad * r.SacGrossThroughput;
  const double kept =
      ctx.Stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1 ? Regen(ctx, rv::CationRegenerantAmount) : 0;
  if (kept > 0) {
    // The acid of the last run kept, as the engineer asked: the ratio follows from it.
    r.AcidAmount = kept;
    // The inverse of the formula in the other branch: with an equivalent weight of 36.5 and a load
    // of 10000, a ratio of 110 takes 401.5 kg, and 401.5 kg kept give 110 back.
    r.RegenRatio = CheckedDiv(kept * 1000 * 100, eq * load);
  } else {
    r.AcidAmount = eq * (r.RegenRatio * load / 100) / 1000;
  }
  // The conductivity of the tuned train, from the level its acid gives the SAC: the estimates and
  // the warning are of this design, not of the one it replaces.
  const double nak = s.FeedWater.Potassium + s.FeedWater.Sodium;
  r.SodiumShare = CheckedDiv(nak, r.SacIonicLoad) * 100;
  if (r.SodiumShare > 80) r.SodiumShare = 80;
  r.AlkalinityShare = CheckedDiv(r.AlkalinityLeakage, r.SacIonicLoad) * 100;
  r.AcidDosage = CheckedDiv(r.AcidAmount, r.SacVolume);
  // Has to be set before the leakage call, which reads the level from the model and not from the
  // record.
  sac.RegLevSAC = r.AcidDosage;
  // The model's sodium leakage of this design, which the anion train reads.
  r.Conductivity = CalcTrainSacLeakage(ctx);
  NoteSacLeakHigh(ctx,
                  r.OperatingMode != core::train_mode::Assisted && r.Conductivity > s.TreatedWaterSpec.AvgConductivity);
  SizeCationTrainVessels(ctx);
}

// First raises the ratio until the conductivity meets the average requirement, then repeats
// capacity, volume and acid until the level they give agrees with the assumed one and the sized
// bed with the assumed depth. It needs the alkalinity leakage and the WAC volume of this trial in
// the record. Assisted designs and the regeneration's pass do not climb with the ratio.
void CalcTrainSacPart(DesignContext& ctx) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  const auto& u = s.UnitSystem;
  auto& sac = ctx.Slots.Sac.Get<resins::SacResinModel>();
  const bool running = core::IsSet(ctx.Records.RegenDesign.Running);
  const double sa = fw.StrongAnions;
  const double m = fw.MAlkalinity;
  const double nak = fw.Potassium + fw.Sodium;
  const double avg = s.TreatedWaterSpec.AvgConductivity;
  const bool assisted = r.OperatingMode == core::train_mode::Assisted;

  // Part 1: regeneration level and conductivity.
  r.SacIonicLoad = sa + r.AlkalinityLeakage;
  // The pass with the highest level so far, for a level fit that falls again past its peak.
  bool raised = false;
  double peakLevel = 0, peakRatio = 0, peakEfficiency = 0;
  for (int pass = 0;; ++pass) {
    if (pass == kMaxTrainPasses) {
      NoteTrainIncomplete(ctx);
      break;
    }
    // The acid for both resins is measured against the SAC load alone. With 4 alkalinity, 2 strong
    // anions and a ratio of 110 the demand is 6.6; on an SAC load of 2.67 the efficiency figure is
    // about 2.5.
    r.AcidDemand = (m + sa) * r.RegenRatio / 100;
    r.SacEfficiency = CheckedDiv(r.AcidDemand, r.SacIonicLoad);
    r.SodiumShare = CheckedDiv(nak, r.SacIonicLoad) * 100;
    if (r.SodiumShare > 80) r.SodiumShare = 80;
    r.AlkalinityShare = CheckedDiv(r.AlkalinityLeakage, r.SacIonicLoad) * 100;
    // What is left of the load after sodium and potassium is divided between calcium and magnesium
    // as in the feed. A load of 4 with 1 of sodium and potassium, 2 calcium and 1 magnesium gives
    // 50 %. A share that is not above 0 becomes 1.
    r.CalciumShare =
        CheckedDiv(CheckedDiv((r.SacIonicLoad - nak) * fw.Calcium, fw.Calcium + fw.Magnesium), r.SacIonicLoad) * 100;
    if (!(r.CalciumShare > 0)) r.CalciumShare = 1;
    sac.EfficMax = sac.f_EfficMax(r.SodiumShare);
    sac.EfficMin = sac.f_EfficMin(r.SodiumShare);
    bool last = false;
    // At the top of the efficiency range a higher ratio is clamped to the same level, so one more
    // raise would change nothing and the search stops after this pass.
    if (r.SacEfficiency > sac.EfficMax) {
      r.SacEfficiency = sac.EfficMax;
      last = true;
    }
    if (r.SacEfficiency < sac.EfficMin) r.SacEfficiency = sac.EfficMin;
    sac.RegLevSAC = sac.f_RegLevSAC(r.SacEfficiency, r.SodiumShare);
    // A ratio the lowest level gave a small load, met again by the regeneration's pass, puts the
    // efficiency at the top where the fit is below 0: no leakage or capacity follows from that, so
    // the train takes the lowest level, to which the sizing raises any level below it.
    if (!(sac.RegLevSAC > 0)) sac.RegLevSAC = sac.f_RegLevSAC_Min();
    // Past its peak the level fit gives less acid for a higher ratio, and below 0 at the top of
    // the efficiency: the search ends at the peak, the best level the resin can be given.
    if (raised && sac.RegLevSAC < peakLevel) {
      // Ratio, efficiency and level go back together, and the leakage is worked out again because
      // the last call left the sodium leakage of the lower level in the model.
      r.RegenRatio = peakRatio;
      r.SacEfficiency = peakEfficiency;
      sac.RegLevSAC = peakLevel;
      r.Conductivity = CalcTrainSacLeakage(ctx);
      ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, r.Conductivity > avg ? 1 : 0);
      break;
    }
    r.Conductivity = CalcTrainSacLeakage(ctx);
    if (!assisted && r.Conductivity > avg && !running) {
      raised = true;
      // The pass is remembered before the ratio rises by 2.5 points, so that the next one can
      // return to it.
      peakLevel = sac.RegLevSAC;
      peakRatio = r.RegenRatio;
      peakEfficiency = r.SacEfficiency;
      r.RegenRatio += 2.5;
      if (sac.RegLevSAC > sac.f_RegLevSAC_Max()) {
        ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 1);
        break;
      }
      if (last) break;
      continue;
    }
    NoteSacLeakHigh(ctx, !assisted && r.Conductivity > avg);
    break;
  }

  // Part 2: capacity, volume, acid and vessels until the assumed bed depth holds.
  // The level passes follow the design rules as they stand and may not settle: an acid amount
  // fixed by a pass at the lowest level, with a safety coefficient that follows the specific flow
  // one pass late, can make the level swing between two values (an RO permeate on sulphuric acid
  // passes between about 300 and 565 g/l). The pass bound then ends it with the design warning.
  const double t = CationNetThroughput(ctx);
  const double sf = Factor(u.SpecificFlow);
  const double eq = ctx.Records.NeutralBalance.AcidEqWeight;
  r.VesselWidened = core::FlagFalse;
  int counted = 0;
  double lastFlow = 0;
  for (int pass = 0;; ++pass) {
    if (pass == kMaxTrainPasses) {
      NoteTrainIncomplete(ctx);
      return;
    }
    // The level, the depth estimate and the safety factor may all have changed on the pass before,
    // so the capacity is worked out first and the volume from it.
    r.SacOperatingCapacity = EvalTrainSacCapacity(ctx);
    r.SacGrossThroughput = t + Regen(ctx, rv::SacGrossAddition);
    r.WacGrossThroughput = t + Regen(ctx, rv::WacGrossAddition);
    r.WacIonicLoad = m - r.AlkalinityLeakage;
    r.SacIonicLoad = r.AlkalinityLeakage + sa;
    r.SacVolume = CheckedDiv(r.SacGrossThroughput * r.SacIonicLoad, r.SacOperatingCapacity);
    if (!assisted) {
      const double f = CheckedDiv(r.GrossFlow, r.SacVolume);
      if (SingleGreater(f, 55 * sf) && f != lastFlow) {
        // A flow above 55 is brought towards 53.5 by a smaller safety factor, which enlarges the
        // bed on the next pass. A stored factor of 0.90 at a flow of 60 becomes 0.80. It starts
        // from the stored value, so repeated corrections do not multiply.
        r.SacSafetyFactor = Regen(ctx, rv::SacSafetyCoefficient) * 53.5 * sf / f;
        lastFlow = f;
      }
    }
    auto acidFor = [&](double ratio) {
      return eq *
             (ratio *
              ((r.WacGrossThroughput + Regen(ctx, rv::WacExtraThroughput)) * r.WacIonicLoad +
               r.SacGrossThroughput * r.SacIonicLoad) /
              100) /
             1000;
    };
    // The level is raised to the resin's minimum and the ratio worked back from the acid: a volume
    // of 2 at 50 takes 100 kg, with an equivalent weight of 36.5 about 2740 equivalents, or 91 %
    // of a load of 3000. If the entered ratio is higher, it wins and the level follows from its
    // acid.
    if (sac.RegLevSAC < sac.f_RegLevSAC_Min()) {
      sac.RegLevSAC = sac.f_RegLevSAC_Min();
      r.AcidAmount = r.SacVolume * sac.RegLevSAC;
      r.RegenRatio = CheckedDiv(r.AcidAmount * 1000, eq) * 100 / ((m + sa) * r.SacGrossThroughput);
      const double entered = Regen(ctx, rv::CationRegenRatio);
      if (r.RegenRatio < entered) {
        r.AcidAmount = acidFor(entered);
        sac.RegLevSAC = CheckedDiv(r.AcidAmount, r.SacVolume);
        r.RegenRatio = entered;
      }
    } else {
      r.AcidAmount = acidFor(r.RegenRatio);
    }
    r.AcidDosage = CheckedDiv(r.AcidAmount, r.SacVolume);
    // The dosage must agree with the assumed level within 3 %, otherwise the pass is repeated with
    // the dosage as level. At the capacity ceiling the difference is accepted.
    if (std::abs(r.AcidDosage - sac.RegLevSAC) > 0.03 * r.AcidDosage &&
        static_cast<float>(r.SacOperatingCapacity) < static_cast<float>(1650 * Factor(u.Capacity))) {
      sac.RegLevSAC = r.AcidDosage;
      continue;
    }
    r.ResinLoading = CheckedDiv((m + sa) * r.SacGrossThroughput, r.WacVolume + r.SacVolume);
    SizeCationTrainVessels(ctx);
    ++counted;
    // The sized depth must lie within 5 % of the estimate, for example 1.9 to 2.1 for 2.0. The
    // tenth sizing is taken as it stands.
    if (std::abs(r.SacBedDepthEstimate - r.SacBedDepth) <= 0.05 * r.SacBedDepthEstimate || counted == 10) return;
    r.SacBedDepthEstimate = r.SacBedDepth;
  }
}

double EvalTrainSacCapacity(DesignContext& ctx) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  const auto& s = ctx.State;
  auto& sac = ctx.Slots.Sac.Get<resins::SacResinModel>();
  // The limited share is written back to the record, so the fits below, and later readers, work
  // within 5 to 80 %.
  if (r.SodiumShare < 5) r.SodiumShare = 5;
  if (r.SodiumShare > 80) r.SodiumShare = 80;
  sac.BaseCapSAC = sac.f_BaseCapSAC(sac.RegLevSAC, r.SodiumShare, r.AlkalinityShare);
  sac.kSAC1 = sac.f_kSAC1(r.SodiumShare, sac.RegLevSAC);
  sac.kSAC2 = sac.f_kSAC2(r.AlkalinityShare, r.SodiumShare, sac.RegLevSAC);
  sac.kSAC3 = sac.f_kSAC3(r.SacBedDepthEstimate);
  sac.kSAC4 = sac.f_kSAC4(s.TreatedWaterSpec.EndConductivity);
  sac.kSAC5 = sac.f_kSAC5(r.SodiumShare);
  sac.kSAC6 = sac.f_kSAC6(r.AcidInjectionTime);
  sac.kSAC8 = 1;
  double cap = r.SacSafetyFactor * sac.BaseCapSAC * sac.kSAC1 * sac.kSAC2 * sac.kSAC3 * sac.kSAC4 * sac.kSAC5 *
               sac.kSAC6 * sac.kSAC8;
  const double top = 1650 * Factor(s.UnitSystem.Capacity);
  // Ceiling for the SAC capacity; CalcTrainSacPart compares with the same figure to stop its level
  // correction.
  if (SingleGreater(cap, top)) cap = top;
  return cap;
}

double CalcTrainSacLeakage(DesignContext& ctx) { return TrainSacLeakage(ctx, ctx.Records.CationTrainDesign); }

// Returns the conductivity and, as a side effect, leaves the sodium leakage in the SAC model,
// converted to the salt that fits the layout. The record is passed in, but the level comes from
// the model, so RegLevSAC must belong to the same design.
double TrainSacLeakage(DesignContext& ctx, const CationTrainDesign& r) {
  const auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  const auto& plant = s.PlantConfig;
  auto& sac = ctx.Slots.Sac.Get<resins::SacResinModel>();
  const bool coFlow = plant.CationRegenSys == core::regen::CoFlow;
  sac.NaLeak = sac.f_NaLeak(sac.RegLevSAC, r.SodiumShare, r.AlkalinityShare);
  if (!(sac.NaLeak > 0)) sac.NaLeak = 0.01;
  sac.NaLeak = sac.NaLeak *
               sac.f_K1(s.RegenInput.CationCompactWater, r.AlkalinityLeakage + fw.StrongAnions, r.SodiumShare) *
               (coFlow ? 1.0 : r.SacSafetyFactor);
  // For co-flow the fit gives a percentage of the strong anions: 2 % of 3 meq/l is 0.06 meq/l,
  // times 23 and 1000 a leakage of 1380.
  if (coFlow) sac.NaLeak = sac.NaLeak * fw.StrongAnions / Factor(s.UnitSystem.Concentration) / 100 * 23 * 1000;
  // This floor also keeps the logarithms below, and the one the anion train takes, defined.
  if (sac.NaLeak < 24) sac.NaLeak = 24;
  if (plant.AnionLayout > core::anion_layout::Wba) {
    // Sodium expressed as NaOH, the form it has behind an SBA: 230 becomes 400, and the
    // conductivity comes out at about 2.6.
    sac.NaLeak = 40 * sac.NaLeak / 23;
    return CheckedExp(1.031 * CheckedLog(sac.NaLeak) - 5.22587);
  }
  if (plant.AnionLayout == core::anion_layout::Wba ||
      (plant.AnionLayout == core::anion_layout::None && plant.PolishLayout > core::polish_layout::Sac)) {
    // Sodium expressed as NaCl, since behind a WBA it stays with strong anions: 230 becomes 585.
    // The conductivity is then the sum of a salt part and a CO2 part.
    sac.NaLeak = 58.5 * sac.NaLeak / 23;
    // The CO2 of the bicarbonate (M less P alkalinity) in a train in place too: its alkalinity
    // share is a percentage, and M less that share would leave no CO2 to take the log of.
    const double co2 = s.PlantInput.DegasifierPos == core::degasifier::None
                           ? (fw.MAlkalinity - fw.PAlkalinity) / Factor(s.UnitSystem.Concentration) * 44 + fw.FreeCo2
                           : s.PlantInput.ResidualCo2;
    return CheckedExp(0.991 * CheckedLog(sac.NaLeak / 1000) + 0.79) + CheckedExp(0.552 * CheckedLog(co2) + 0.0095);
  }
  // The other layouts have no conductivity estimate; with 0 any requirement of 0 or more counts as
  // met and the level search does not raise the ratio.
  return 0;
}

}  // namespace plz::design
