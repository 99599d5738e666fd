/*
 * Sizes the WBA and SBA pair of the anion train and works out its regeneration ratio, mostly by
 * repeated passes, because capacity, flow, volume and caustic amount depend on one another.
 * DesignAnionTrain calls RunEntry, which sets up loads, parameters and mode and then runs
 * RunAnionTrainLoop; a true result means the ratio was corrected and the entry runs again. The
 * steps share the AnionTrainDesign record and the store of regeneration values, and the ratio
 * crosses a re-entry through the store. BeginAnionCalculation comes before the first design of a
 * calculation; TakeAnionRestartRequest afterwards collects a restart the design has asked for.
 */
#include "design/AnionTrain.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DuoBedOptim.h"
#include "design/DuoBedWindows.h"
#include "design/ModCalc_SBA.h"
#include "design/PlatingProcess.h"
#include "design/ResinSlots.h"
#include "design/ScanLog.h"
#include "design/SingleColumnShared.h"
#include "design/StoredValues.h"
#include "design/TrainProgress.h"
#include "design/TrainVessels.h"
#include "resins/SbaResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using core::CheckedExp;

namespace rv = core::StoRegVa;

namespace {

// Null when the host has no train windows or no anion window, so callers test the pointer before
// using it.
DuoBedTrialView* TrialWindow(DesignContext& ctx) {
  DuoBedWindows* w = ctx.Host.TrainWindows();
  return w ? w->Anion : nullptr;
}

// Net volume per run, without regeneration water; callers add the gross addition of the WBA, the
// SBA or the line, whichever they size.
double Q(const DesignContext& ctx) { return NetThroughputPerRun(ctx); }

// && binds before ||: a water block gives 125 with any layout, an air block only with the layered
// WBA/SBA bed. The loop derives this base again, with a stored default in place of 115.
double DefaultRatioBase(const DesignContext& ctx) {
  const auto& p = ctx.State.PlantConfig;
  return (p.AnionLayout == core::anion_layout::WbaSbaLayered && p.AnionRegenSys == core::regen::AirBlock) ||
                 p.AnionRegenSys == core::regen::WaterBlock
             ? 125
             : 115;
}

// Reads Co2Load, so that must be set first. Silica is the one term converted here: 12 with a
// concentration factor of 1 adds 12 / 60 = 0.2, while the others are added as they stand.
double TotalAnionsOf(const DesignContext& ctx, const AnionTrainDesign& r) {
  const auto& fw = ctx.State.FeedWater;
  return fw.Sulfate + fw.Chloride + fw.Nitrate + fw.OtherAnions + r.Co2Load +
         fw.Silica / 60 * Factor(ctx.State.UnitSystem.Concentration);
}

// The ratio the organics ask for: 3 x organics / anions + the base.
double DerivedRatio(const DesignContext& ctx, const AnionTrainDesign& r) {
  // With organics 10, total anions 5, a factor of 1 and base 115 this gives 3 x 10 / 5 + 115 =
  // 121. OrganicsAfterScavenger, TotalAnions and DefaultRatioBase must be filled before the call.
  return 3 * static_cast<double>(r.OrganicsAfterScavenger) /
             CheckedDiv(r.TotalAnions, Factor(ctx.State.UnitSystem.Concentration)) +
         r.DefaultRatioBase;
}

// Empties the record except for what a re-entry or restart needs: the counters, the flags, the
// ratio the engineer gave and a few results. RegenRatio is not among them; it comes back from the
// store, so a correction that is not written there is lost.
void ResetRecord(AnionTrainDesign& r) {
  AnionTrainDesign kept;
  kept.AutoAdjusted = r.AutoAdjusted;
  kept.ParamsKnown = r.ParamsKnown;
  kept.GivenRegenRatio = r.GivenRegenRatio;
  kept.RetryRequested = r.RetryRequested;
  kept.OrganicsRemoval = r.OrganicsRemoval;
  kept.WbaRegenLevel = r.WbaRegenLevel;
  kept.VesselWidened = r.VesselWidened;
  kept.RestartCount = r.RestartCount;
  kept.RestartPending = r.RestartPending;
  r = kept;
  r.SbaVolume = 0.1;
  r.SbaNaohCapacityFactor = r.SbaFlowCapacityFactor = 1.0;
  r.OptimColumn = 1;
}

// Fills the boxes from the store, shows the dialog and takes the boxes back as numbers. Values
// pass through their display format, so a stored ratio of 121.3 is offered as 121.
void ParametersFromDialog(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  DesignParameterDialog dialog;
  dialog.ExchangerCode = "DUA";
  // A first showing offers the automatic optimisation, as the cation train's dialog does; a
  // mode stored by an earlier run replaces it.
  dialog.DuoBedOptimisation = 2;
  if (core::IsSet(r.ParamsKnown)) {
    dialog.AnionParameter[0] = FormatValue(ctx, Regen(ctx, rv::WbaSafetyCoefficientCopy), "#0.00");
    dialog.AnionParameter[1] = FormatValue(ctx, Regen(ctx, rv::SbaSafetyCoefficientCopy), "#0.00");
    dialog.AnionParameter[2] = FormatValue(ctx, Regen(ctx, rv::AnionRegenRatio), "##0");
    dialog.AnionParameter[8] = FormatValue(ctx, Regen(ctx, rv::SbaOrganicRemoval), "##0");
    dialog.Choices.ChkBrineOk = Regen(ctx, rv::AcceptBrineWash) == 1 ? 1 : 0;
    dialog.Check6 = Regen(ctx, rv::AnionShowOptimum) == 1 ? 1 : 0;
    // A stored mode below 1 counts as none, and the automatic option set above stays.
    const double stored = Regen(ctx, rv::AnionOperatingMode);
    if (stored >= 1) dialog.DuoBedOptimisation = static_cast<std::int16_t>(OptionOfStoredMode(stored));
  }
  // After a design that gave up on a ratio running too high, offering that ratio again would lead
  // to the same end. The derived ratio plus 1 percent is offered instead: 121 becomes 122.21,
  // shown as 122.
  if (BoxValue(ctx, dialog.AnionParameter[2]) >= 400 && core::IsSet(r.RetryRequested)) {
    dialog.AnionParameter[2] = FormatValue(ctx, DerivedRatio(ctx, r) * 1.01, "##0");
  }
  // Replaces the text set from the store above. RunEntry has already put the stored value or, on a
  // first showing, the resin's own figure into the record, so this box is filled in both cases.
  dialog.AnionParameter[8] = core::DoubleText(r.OrganicsRemoval, Separators(ctx));
  ShowParameterDialog(ctx, dialog);
  r.WbaSafetyFactor = BoxValue(ctx, dialog.AnionParameter[0]);
  r.SbaSafetyFactor = BoxValue(ctx, dialog.AnionParameter[1]);
  r.RegenRatio = BoxValue(ctx, dialog.AnionParameter[2]);
  // Kept apart because SelfCorrection changes RegenRatio and its stored value;
  // BeginAnionCalculation goes back to this one.
  r.GivenRegenRatio = r.RegenRatio;
  r.OrganicsRemoval = BoxValue(ctx, dialog.AnionParameter[8]);
  ctx.Stores.WriteRegenValue(rv::WbaSafetyCoefficient, r.WbaSafetyFactor);
  ctx.Stores.WriteRegenValue(rv::SbaSafetyCoefficient, r.SbaSafetyFactor);
  ctx.Stores.WriteRegenValue(rv::AnionRegenRatio, r.RegenRatio);
  ctx.Stores.WriteRegenValue(rv::SbaOrganicRemoval, r.OrganicsRemoval);
  ctx.Stores.WriteRegenValue(rv::AcceptBrineWash, dialog.Choices.ChkBrineOk == 1 ? 1 : 0);
  ctx.Stores.WriteRegenValue(rv::AnionShowOptimum, dialog.Check6 == 1 ? 1 : 0);
  // Options 1 and 2 each split on a check box: Check6 adds the optimum to the assisted mode,
  // ChkFullScan widens the automatic scan. An option outside 0 to 2 leaves the mode as ResetRecord
  // set it.
  switch (dialog.DuoBedOptimisation) {
    case 0: r.OperatingMode = 1; break;
    case 1:
      r.OperatingMode = dialog.Check6 == 1 ? core::train_mode::AssistedWithOptimum : core::train_mode::Assisted;
      break;
    case 2:
      r.OperatingMode = dialog.ChkFullScan == 1 ? core::train_mode::AutomaticFullRange : core::train_mode::Automatic;
      break;
    default: break;
  }
}

// Steps 1 to 13 of the entry: reset, loads, parameters, mode, windows and the loop. True when the
// loop asks for the entry to run again after a self-correction.
bool RunEntry(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  const double c = Factor(s.UnitSystem.Concentration);
  ResetRecord(r);
  // Cleared on each entry, so that warnings of an earlier pass do not outlast a corrected ratio.
  for (std::int16_t flag = 1; flag <= 5; ++flag) ctx.Stores.WriteWarnFlag(flag, 0);
  r.WorkIndex = 6;
  // Shared through NeutralBalance: the fixed-volume design reads it to turn equivalents into a
  // caustic amount.
  ctx.Records.NeutralBalance.NaOHEqWeight = CausticEquivalentWeight(ctx);

  // Without a degasifier the whole carbonic load reaches the SBA: free CO2 22, alkalinities 3 and
  // 0 and a factor of 1 give 0.5 + 3 = 3.5. With one, the residual CO2 alone counts.
  r.Co2Load = s.PlantInput.DegasifierPos == core::degasifier::None
                  ? fw.FreeCo2 / 44 * c + (fw.MAlkalinity - fw.PAlkalinity)
                  : s.PlantInput.ResidualCo2 / 44 * c;
  r.OrganicsAfterScavenger = static_cast<float>(OrganicsAfterScavenger(ctx));
  r.WaterViscosity = core::CalcWaterViscosity(fw.TempC);
  r.DefaultRatioBase = DefaultRatioBase(ctx);
  // Comes after Co2Load, which it sums, and before the parameters, since DerivedRatio divides by
  // it.
  r.TotalAnions = TotalAnionsOf(ctx, r);

  // Plating rinse water skips dialog and scan: ratio 125, safety factors 1, design stopped at
  // breakthrough. The same figures go to the store so that it agrees with the record.
  if (Plating(ctx)) {
    r.TotalAnions = fw.PlatingWeakAnions + fw.PlatingStrongAnions;
    r.RegenRatio = 125;
    r.SbaSafetyFactor = r.WbaSafetyFactor = 1.0;
    ctx.Stores.WriteRegenValue(rv::AnionRegenRatio, 125);
    ctx.Stores.WriteRegenValue(rv::SbaSafetyCoefficient, 1);
    ctx.Stores.WriteRegenValue(rv::WbaSafetyCoefficient, 1);
    ctx.Stores.WriteRegenValue(rv::AcceptBrineWash, 0);
    r.OperatingMode = core::train_mode::StopAtBreakthrough;
  } else {
    // Starting values, replaced below by the store or the dialog. The organics removal is the one
    // the dialog shows from the record.
    if (core::IsSet(r.ParamsKnown)) {
      r.SbaSafetyFactor = Regen(ctx, rv::SbaSafetyCoefficientCopy);
      r.WbaSafetyFactor = Regen(ctx, rv::WbaSafetyCoefficientCopy);
      r.RegenRatio = Regen(ctx, rv::AnionRegenRatio);
      r.OrganicsRemoval = Regen(ctx, rv::SbaOrganicRemoval);
    } else {
      r.SbaSafetyFactor = r.WbaSafetyFactor = 1.0;
      // A quarter percent above the derived ratio: 121 gives 121.3025.
      r.RegenRatio = DerivedRatio(ctx, r) * 1.0025;
      r.OrganicsRemoval = ctx.Slots.Sba.Get<resins::SbaResinModel>().f_OrgEffic();
    }
    // AutoAdjusted is set on a re-entry after a self-correction. The dialog must not come up again
    // then, and the corrected ratio is read from the store.
    const bool silent = !core::IsSet(s.RunState.AskDesignParams) || core::IsSet(r.AutoAdjusted);
    if (silent) {
      r.WbaSafetyFactor = Regen(ctx, rv::WbaSafetyCoefficient);
      r.SbaSafetyFactor = Regen(ctx, rv::SbaSafetyCoefficient);
      r.RegenRatio = Regen(ctx, rv::AnionRegenRatio);
      r.OrganicsRemoval = Regen(ctx, rv::SbaOrganicRemoval);
    } else {
      ParametersFromDialog(ctx);
    }
    // The copies are what the dialog offers next time, so they follow whichever source was used.
    ctx.Stores.WriteRegenValue(rv::SbaSafetyCoefficientCopy, r.SbaSafetyFactor);
    ctx.Stores.WriteRegenValue(rv::WbaSafetyCoefficientCopy, r.WbaSafetyFactor);
    WriteAnionScanLog(ctx, 1);
    // Changes the record alone. The store keeps the 0 or negative entry, which turns into 75 again
    // at the next silent entry.
    if (r.OrganicsRemoval <= 0) r.OrganicsRemoval = 75;
    ctx.Stores.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded,
                             static_cast<std::int16_t>(Regen(ctx, rv::AcceptBrineWash)));
    // ResetRecord has cleared the mode, and without the dialog the store is the only place that
    // still has it.
    if (silent) r.OperatingMode = Regen(ctx, rv::AnionOperatingMode);
    ctx.Stores.WriteRegenValue(rv::AnionOperatingMode, r.OperatingMode);
    if (IsScanMode(r.OperatingMode)) {
      ctx.Host.SetBusy(true);
      if (ScanProgressView* p = Progress(ctx)) {
        p->Open("Running Anion resins evaluation");
        p->ShowRatioFrame();
        p->SetRatioText(FormatValue(ctx, r.RegenRatio, "##0") + "%");
        if (r.OperatingMode == core::train_mode::AutomaticFullRange)
          p->SetScanningText("..Full scanning in progress, please wait..");
        p->ShowModeless();
      }
    }
  }
  // Decided now because the loop later turns AssistedWithOptimum into Assisted, and the window
  // must still know that the wide panel was asked for.
  r.OptimumPanel =
      r.OperatingMode == core::train_mode::AssistedWithOptimum ? core::optimum_panel::Wide : core::optimum_panel::Plain;
  // Cleared only after the dialog has read it to choose the ratio it offers.
  r.RetryRequested = core::FlagFalse;
  r.OptimColumn = 1;
  r.SbaBedDepthEstimate = 2 * Factor(s.UnitSystem.Length);
  return RunAnionTrainLoop(ctx);
}

// Closes the log and the windows; run however the design ends.
void EndDesign(DesignContext& ctx) {
  // The anion log ends without a closing line; it is saved here so that the next log can open.
  ctx.Records.OptimisationLog.Close();
  // Both views may be missing or already closed, since a design can end at any stage, also by an
  // exception.
  if (ScanProgressView* p = Progress(ctx); p != nullptr && p->IsOpen()) p->Close();
  if (DuoBedTrialView* w = TrialWindow(ctx); w != nullptr && w->IsOpen()) w->Close();
}

// The WBA exchange zone and the strong-acid leakage (loop steps 9 and 10, or the fixed volumes
// with their own throughput and without the final raise).
void WbaExchangeZone(DesignContext& ctx, double throughput, bool raise) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  const auto& s = ctx.State;
  const double sa = s.FeedWater.StrongAnions;
  const double cap = Factor(s.UnitSystem.Capacity);
  auto& wba = ctx.Slots.Wba.Get<resins::WbaResinModel>();
  // Refreshed before use, because the room left in the resin is measured against it.
  wba.CapTot = wba.f_CapTot();
  // Capacity left between breakthrough and total exhaustion; the next value is the strong-anion
  // load brought after breakthrough, on the same basis.
  const double remaining = wba.CapTot / cap - r.WbaOperatingCapacity / cap;
  const double past = (r.WbaThroughputBedVolumes - r.WbaCapacityBedVolumes) * sa / Factor(s.UnitSystem.Concentration);
  if (remaining > 0) {
    // The capacity left fills along an exponential. With 0.5 left and 0.25 past breakthrough the
    // exponent is -0.5 and the endpoint 1 - 0.607 = 0.393; an operating capacity of 1.0 then
    // becomes a run capacity of 1.197, times the capacity factor.
    r.EndpointExponent = -CheckedDiv(past, remaining);
    r.WbaEndpoint = 1 - CheckedExp(r.EndpointExponent);
    r.WbaRunCapacity = cap * (r.WbaOperatingCapacity / cap + r.WbaEndpoint * remaining);
  } else {
    // A WBA whose operating capacity reaches its total capacity takes nothing more: past
    // breakthrough the strong anions leak whole.
    r.EndpointExponent = past > 0 ? std::numeric_limits<double>::lowest() : 0;
    r.WbaEndpoint = past > 0 ? 1 : 0;
    r.WbaRunCapacity = r.WbaOperatingCapacity;
  }
  // Below breakthrough the load past it is negative, so the endpoint turns negative and the run
  // capacity would drop under the operating one. The fixed-volume caller needs no raise: it has
  // set both bed volumes equal in that case.
  if (raise && r.WbaRunCapacity < r.WbaOperatingCapacity) r.WbaRunCapacity = r.WbaOperatingCapacity;
  // What the WBA does not hold, spread over the throughput: 100 x 5 brought and 10 x 45 held leave
  // 50, a leakage of 0.5. The WBA load is then 5 - 0.5 = 4.5.
  r.StrongAcidLeakage = CheckedDiv(throughput * sa - r.WbaVolume * r.WbaRunCapacity, throughput);
  if (r.StrongAcidLeakage < 0) r.StrongAcidLeakage = 0;
  // Up to breakthrough nothing leaks, whatever small remainder the balance above gives.
  if (r.WbaThroughputBedVolumes <= r.WbaCapacityBedVolumes) r.StrongAcidLeakage = 0;
  r.WbaIonicLoad = sa - r.StrongAcidLeakage;
}

// Sizes the WBA to stop at breakthrough. Capacity depends on specific flow, and specific flow on
// the volume that follows from the capacity, so the two are repeated until they agree; the SBA is
// calculated last.
void RunModeOne(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  const auto& s = ctx.State;
  const double sa = s.FeedWater.StrongAnions;
  const double bv = Factor(s.UnitSystem.BedVolumes);
  const double wbaThroughput = Q(ctx) + Regen(ctx, rv::WbaGrossAddition);
  r.WbaSpecificFlow = 25 * Factor(s.UnitSystem.SpecificFlow);
  for (int pass = 0;; ++pass) {
    // If flow and volume have not settled by then, the values of the last pass stand and the
    // design is noted as incomplete.
    if (pass == kMaxTrainPasses) {
      NoteTrainIncomplete(ctx);
      break;
    }
    EvalWbaCapacityInTrain(ctx);
    r.WbaRunCapacity = r.WbaOperatingCapacity;
    // The plating capacity comes from the run time and not from the flow, so one pass is enough. A
    // volume already set by the maximum flow is taken from the store instead of from the load.
    if (Plating(ctx)) {
      r.WbaIonicLoad = s.FeedWater.PlatingStrongAnions;
      r.WbaVolume = ctx.Stores.ReadWarnFlag(core::StoWarn::WbaVolumeByMaxFlow) != 0
                        ? Regen(ctx, rv::WbaResinVolume)
                        : CheckedDiv(wbaThroughput * r.WbaIonicLoad, r.WbaOperatingCapacity);
      break;
    }
    r.WbaVolume = CheckedDiv(wbaThroughput * sa, r.WbaOperatingCapacity);
    const double flow = CheckedDiv(r.GrossFlow, r.WbaVolume);
    // Agreement within 5 percent of the new flow: from 25 to 30 the change is 0.167 and another
    // pass follows, from 30 to 31 it is 0.032 and the volume stands.
    const bool settled = std::abs(flow - r.WbaSpecificFlow) / flow <= 0.05;
    r.StrongAcidLeakage = 0;
    r.WbaIonicLoad = sa;
    if (settled) break;
    r.WbaSpecificFlow = flow;
  }
  if (!Plating(ctx)) {
    r.OrganicsPassCount = 0;
    // Repeats while the organics check returns 0, with the bed volumes worked out anew before each
    // check. Capacity and throughput are equal here because the run ends at breakthrough.
    for (int pass = 0; pass < kMaxTrainPasses; ++pass) {
      r.WbaCapacityBedVolumes = r.WbaThroughputBedVolumes =
          CheckedDiv(CheckedDiv(r.WbaOperatingCapacity, r.WbaIonicLoad), bv);
      if (CheckTrainOrganics(ctx, 1) != 0) break;
    }
  }
  CalcTrainSbaPart(ctx);
}

// The NaOH-to-silica correction after a finished scan; true when the design must run again.
bool SelfCorrection(DesignContext& ctx) {
  // Moves the ratio by steps until NaOH to silica lies between the resin's minimum and 1.025 times
  // it. Ends with false, and AutoAdjusted cleared, once no step is due.
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  CheckTrainNaohToSilica(ctx);
  const double ratio = r.NaOHToSilica;
  const double minimum = ctx.Slots.Sba.Get<resins::SbaResinModel>().MinNaOHtoSi;
  // Lowers the ratio only after an earlier raise, so a generous ratio chosen by the engineer
  // stays. With minimum 2 and 2.5 reached, q is 1.25 and a ratio of 120 falls to 114.4.
  if (ratio > 1.025 * minimum && core::IsSet(r.AutoAdjusted)) {
    const double q = ratio / minimum;
    r.RegenRatio *= q > 1.2 ? 0.953 : q >= 1.1 ? 0.973 : 0.991;
  } else if (ratio < minimum) {
    // With minimum 2 and 1.8 reached, q is 1.11 and a ratio of 120 rises to 132. The upward steps
    // are larger than the downward ones, so a raise that overshoots can be taken back in part.
    const double q = minimum / ratio;
    r.RegenRatio *= q > 1.2 ? 1.2 : q > 1.1 ? 1.1 : 1.05;
    r.AutoAdjusted = core::FlagTrue;
  } else {
    r.AutoAdjusted = core::FlagFalse;
    return false;
  }
  r.ScanFinished = 0;
  r.LoopDone = core::FlagFalse;
  // The next entry empties the record and reads the ratio from here; without this write it would
  // repeat the same design.
  ctx.Stores.WriteRegenValue(rv::AnionRegenRatio, r.RegenRatio);
  return true;
}

}  // namespace

void BeginAnionCalculation(DesignRecords& records) {
  records.AnionTrainDesign.RestartCount = 0;
  records.AnionTrainDesign.RestartPending = core::FlagFalse;
}

// For the start of a calculation, not for its restarts: it sets RestartCount to 0, and the limit
// on restarts would then not be reached.
void BeginAnionCalculation(DesignContext& ctx) {
  BeginAnionCalculation(ctx.Records);
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  // The self-correction of the last run left its ratio in the store of the dialog's: a run with
  // the same design parameters starts from the ratio the engineer gave, as the last one did.
  if (r.GivenRegenRatio > 0) ctx.Stores.WriteRegenValue(rv::AnionRegenRatio, r.GivenRegenRatio);
  r.AutoAdjusted = core::FlagFalse;
  // The pair of a plating rinse water finds its SBA level from the caustic of the WBA, starting from
  // the level of a new resin: not from the one the last run left in it.
  if (Plating(ctx)) {
    if (auto* sba = ctx.Slots.Sba.As<resins::SbaResinModel>()) sba->RegLevSBA = 0;
  }
}

// Takes a request once: the flag is cleared and the restart counted in the same call.
// DesignAnionTrain compares that count with kMaxAnionRestarts.
bool TakeAnionRestartRequest(AnionTrainDesign& train) {
  if (!core::IsSet(train.RestartPending)) return false;
  train.RestartPending = core::FlagFalse;
  ++train.RestartCount;
  return true;
}

void DesignAnionTrain(DesignContext& ctx, const TrainCalls& calls) {
  (void)calls;
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  auto& s = ctx.State;
  // Declared before the work starts, so that log and windows are closed on a normal end and on a
  // refused design alike.
  const core::ScopeEnd end(ctx.Host.Skips(), [&ctx] { EndDesign(ctx); });
  // Each true result is one correction of the ratio; RunEntry runs at most
  // kMaxAnionSelfCorrections times.
  for (int correction = 0; RunEntry(ctx); ++correction) {
    if (correction + 1 == kMaxAnionSelfCorrections) {
      // The corrections keep overshooting each other: the last pass stands.
      NoteTrainIncomplete(ctx);
      r.AutoAdjusted = core::FlagFalse;
      r.LoopDone = core::FlagTrue;
      break;
    }
  }
  if (DuoBedTrialView* w = TrialWindow(ctx); w != nullptr && w->IsOpen()) w->Close();

  // Both flags together mean that the loop gave up at a ratio above 500. RetryRequested stays set,
  // so the dialog of a restart can offer a lower ratio.
  if (core::IsSet(r.NoOptimumYet) && core::IsSet(r.RetryRequested)) {
    ctx.Host.SetBusy(false);
    if (ScanProgressView* p = Progress(ctx); p != nullptr && p->IsOpen()) p->Close();
    r.NoOptimumYet = core::FlagFalse;
    if (r.RestartCount < kMaxAnionRestarts) {
      r.RestartPending = core::FlagTrue;
    } else {
      // The pair gave up with hot caustic and the other parameters too: the design it gave up is
      // no design, and the rest of the calculation would only work on it.
      throw core::DesignRefused(core::Msg::AnionPairNoDesign, "anion pair gives up after every re-run",
                                std::to_string(kMaxAnionRestarts));
    }
  }
  const double q = Q(ctx);
  if (!Plating(ctx)) {
    // The scan modes test the share inside the loop; a design stopped at breakthrough is tested
    // here. Volumes of 60 and 40 give a share of 60.
    if (r.OperatingMode == core::train_mode::StopAtBreakthrough) {
      r.WbaShare = CheckedDiv(100 * r.WbaVolume, r.WbaVolume + r.SbaVolume);
      const double limit =
          core::IsSet(s.RunState.Unlocked) ? ctx.Stores.ReadDefaultValue(core::Defaults::MaxWbaShareLba) : 65;
      const std::int16_t layout = s.PlantConfig.AnionLayout;
      // Accepts 35 up to, but not including, the limit. The comparison of PolishLayout relies on
      // the numeric order of the layout codes.
      if ((r.WbaShare >= limit || r.WbaShare < 35) &&
          s.PlantConfig.PolishLayout < core::polish_layout::SacSbaAfterWba && IsLayeredLayout(layout)) {
        ctx.Stores.WriteWarnFlag(core::StoWarn::WbaSbaProportionLow, 1);
      }
    }
    // Load of a run over the resin of both vessels: 100 x 5 over 10 + 10 gives 25.
    r.PairCapacity = CheckedDiv(q * r.TotalAnions, r.SbaVolume + r.WbaVolume);
    r.AutoAdjusted = core::FlagFalse;
    // Only withdraws the warning: with a derived ratio of 121 it goes once the ratio is 122.21 or
    // more.
    if (DerivedRatio(ctx, r) * 1.01 <= r.RegenRatio) ctx.Stores.WriteWarnFlag(core::StoWarn::AnionRegenRatioLow, 0);
  }
  // From now on an entry starts from the stored parameters instead of the defaults.
  r.ParamsKnown = core::FlagTrue;
  auto& wba = ctx.Slots.Wba.Get<resins::WbaResinModel>();
  wba.CapTot = wba.f_CapTot();
  // Operating capacity is a product of fits and may reach the total capacity, which no resin can
  // deliver; the flag reports it and the design goes on.
  ctx.Stores.WriteWarnFlag(core::StoWarn::WbaCapacityUnreasonable,
                           r.WbaRunCapacity >= wba.CapTot || r.WbaOperatingCapacity >= wba.CapTot ? 1 : 0);
  auto& sba = ctx.Slots.Sba.Get<resins::SbaResinModel>();
  sba.CapTot = sba.f_CapTot();
  ctx.Stores.WriteWarnFlag(core::StoWarn::SbaCapacityState, r.SbaOperatingCapacity >= sba.CapTot ? 1 : 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::WbaSbaCapacityHigh,
                           SingleGreater(r.PairCapacity, 900 * Factor(s.UnitSystem.Capacity)) ? 1 : 0);
}

// Returns true only when SelfCorrection wants a new entry. Given volumes and the breakthrough mode
// have their own paths; the other modes repeat WBA, SBA and checks until the engineer or the scan
// is done.
bool RunAnionTrainLoop(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const double sa = s.FeedWater.StrongAnions;
  const double sf = Factor(u.SpecificFlow);
  const double bv = Factor(u.BedVolumes);
  // While the regeneration design is running, the loop makes a single pass on the volumes, flow
  // and ratio already in the record and leaves the scan state alone.
  const bool running = core::IsSet(ctx.Records.RegenDesign.Running);
  // One given volume is enough to take this path, which then reads both.
  if (ctx.Stores.ReadCustomValue(core::StoCusPz::TuneWbaVolume) > 0 ||
      ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSbaVolume) > 0) {
    DesignAnionTrainFixedVolumes(ctx);
    return false;
  }
  const double q = Q(ctx);
  // Net volume plus regeneration water over the run time: 1000 + 50 in 21 hours is 50 when the
  // time factor is 1.
  r.GrossFlow = CheckedDiv(q + Regen(ctx, rv::LineGrossAddition), Factor(u.MinutesUs) * s.PlantInput.RunTime);
  if (r.OperatingMode == core::train_mode::StopAtBreakthrough) {
    RunModeOne(ctx);
    return false;
  }

  r.LoopDone = core::FlagFalse;
  bool restart = false;
  r.FirstPass = core::FlagTrue;
  const bool scanMode = r.OperatingMode == core::train_mode::Automatic ||
                        r.OperatingMode == core::train_mode::AutomaticFullRange ||
                        r.OperatingMode == core::train_mode::AssistedWithOptimum;
  for (int pass = 0; !core::IsSet(r.LoopDone); ++pass) {
    if (pass == kMaxTrainPasses) {
      NoteTrainIncomplete(ctx);
      break;
    }
    ctx.Host.DoEvents();
    // Past this ratio the search is given up. The flags set here tell DesignAnionTrain to ask for
    // a restart or to refuse the design.
    if (Regen(ctx, rv::AnionRegenRatio) > 500) {
      r.AutoAdjusted = core::FlagFalse;
      r.RetryRequested = core::FlagTrue;
      r.NoOptimumYet = core::FlagTrue;
      r.LoopDone = core::FlagTrue;
      if (r.OperatingMode == core::train_mode::Automatic || r.OperatingMode == core::train_mode::AutomaticFullRange ||
          r.OperatingMode == core::train_mode::AssistedWithOptimum) {
        ctx.Host.ShowMessage(r.RegenRatio > 350 && s.RegenInput.RegenTempC < 50 ? core::Msg::RestartWithHotCaustic
                                                                                : core::Msg::NoAutomaticOptimum);
      }
      break;
    }
    r.RetryRequested = core::FlagFalse;
    // Sets the scan back to its start, on the first pass and again when the loop starts over with
    // FirstPass set.
    if (core::IsSet(r.FirstPass) && (!running || restart)) {
      r.OptimumPairCapacity = 1.0;
      // The starting flow fixes the first WBA volume below: a gross flow of 60 at 50 gives 1.2, at
      // 40 it gives 1.5.
      r.WbaSpecificFlow = (scanMode && s.PlantConfig.AnionLayout == core::anion_layout::WbaSba ? 40 : 50) * sf;
      r.ScanFinished = 0;
      r.OptimumRegenRatio = 0;
      r.LevelClampCount = 0;
      r.LevelLimitHit = core::FlagFalse;
      r.NoOptimumYet = core::FlagTrue;
      r.OptimumSpecificFlow = r.WbaSpecificFlow;
    }
    if (core::IsSet(r.LevelLimitHit)) {
      r.LevelLimitHit = core::FlagFalse;
      r.LevelClampCount = 0;
    }
    r.FirstPass = core::FlagFalse;
    // Factors and ratio are read from the store on each pass, so a change made to the record alone
    // does not last into the next one.
    if (!running) {
      r.LevelClampCount = 0;
      r.SbaSafetyFactor = Regen(ctx, rv::SbaSafetyCoefficient);
      r.WbaSafetyFactor = Regen(ctx, rv::WbaSafetyCoefficient);
      r.RegenRatio = Regen(ctx, rv::AnionRegenRatio);
      const auto& p = s.PlantConfig;
      r.DefaultRatioBase =
          (p.AnionLayout == core::anion_layout::WbaSbaLayered && p.AnionRegenSys == core::regen::AirBlock) ||
                  p.AnionRegenSys == core::regen::WaterBlock
              ? 125
              : ctx.Stores.ReadDefaultValue(core::Defaults::RatioWbaSba);
      r.TotalAnions = TotalAnionsOf(ctx, r);
      r.SbaBedDepthEstimate = 2 * Factor(u.Length);
      // Must precede the capacity: EvalWbaCapacityInTrain divides the caustic amount by this
      // volume.
      r.WbaVolume = CheckedDiv(r.GrossFlow, r.WbaSpecificFlow);
    }
    EvalWbaCapacityInTrain(ctx);
    const double wbaThroughput = q + Regen(ctx, rv::WbaGrossAddition);
    r.OrganicsPassCount = 0;
    // Repeats until the check returns -1. Assisted and running passes leave before the check but
    // still need the two bed volumes, which the exchange zone reads.
    for (int organics = 0; organics < kMaxTrainPasses; ++organics) {
      r.WbaCapacityBedVolumes = CheckedDiv(CheckedDiv(r.WbaOperatingCapacity, sa), bv);
      r.WbaThroughputBedVolumes = CheckedDiv(CheckedDiv(wbaThroughput, r.WbaVolume), bv);
      if (r.OperatingMode == core::train_mode::Assisted || running) break;
      if (CheckTrainOrganics(ctx, 1) == -1) break;
    }
    WbaExchangeZone(ctx, wbaThroughput, true);
    CalcTrainSbaPart(ctx);
    CheckTrainOrganics(ctx, 1);
    CheckTrainOrganics(ctx, 2);
    CheckTrainNaohToSilica(ctx);

    if (running) {
      r.LoopDone = core::FlagTrue;
    } else if (r.OperatingMode == core::train_mode::Assisted) {
      if (DuoBedTrialView* w = TrialWindow(ctx)) {
        if (!w->IsOpen()) w->Open(ctx);
        if (r.OptimumPanel == core::optimum_panel::Wide) w->ShowOptimumPanel();
      }
      StepAnionManualOptim(ctx);
    } else {
      StepAnionAutoScan(ctx);
      // Returning at once skips the share test below; the whole scan is repeated with the
      // corrected ratio.
      if (core::IsSet(r.LoopDone) && SelfCorrection(ctx)) return true;
    }
    if (restart) {
      r.LoopDone = core::FlagFalse;
      StepAnionAutoScan(ctx);
    } else if (scanMode && core::IsSet(ctx.Records.NeutralBalance.Started)) {
      // Volumes of 20 and 80 give a WBA share of 20, under 35, so the scan starts over. Without
      // the unlocked limit the accepted range is 35 to 60.
      r.WbaShare = CheckedDiv(100 * r.WbaVolume, r.WbaVolume + r.SbaVolume);
      const double limit =
          core::IsSet(s.RunState.Unlocked) ? ctx.Stores.ReadDefaultValue(core::Defaults::MaxWbaShareLba) : 60;
      if (r.WbaShare < 35 || r.WbaShare > limit) {
        if (ScanProgressView* p = Progress(ctx)) p->ShowModeless();
        r.LoopDone = core::FlagFalse;
        restart = true;
        r.FirstPass = core::FlagTrue;
      }
    }
    // The scan has found its optimum, and the loop goes on as an assisted design. The scan log
    // ends first, then the trial window opens and shows the optimum.
    if (r.OperatingMode == core::train_mode::AssistedWithOptimum && core::IsSet(r.LoopDone)) {
      r.LoopDone = core::FlagFalse;
      restart = false;
      r.FirstPass = core::FlagTrue;
      r.OperatingMode = core::train_mode::Assisted;
      EndScanLog(ctx);
      if (DuoBedTrialView* w = TrialWindow(ctx)) {
        if (!w->IsOpen()) w->Open(ctx);
        if (r.OptimumPanel == core::optimum_panel::Wide) w->ShowOptimumPanel();
      }
      ShowAnionOptimum(ctx);
    }
  }
  if (r.OperatingMode == core::train_mode::Assisted) {
    if (DuoBedTrialView* w = TrialWindow(ctx); w != nullptr && w->IsOpen()) w->Close();
  }
  return false;
}

// Operating capacity is the base capacity times four correction factors and the safety factor; for
// plating water, base capacity times safety factor. Results go to the resin model and the record.
void EvalWbaCapacityInTrain(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  const auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  const double c = Factor(s.UnitSystem.Concentration);
  auto& wba = ctx.Slots.Wba.Get<resins::WbaResinModel>();
  if (Plating(ctx)) {
    wba.BaseCapWBA = wba.f_BaseCapWBA_New(s.PlantInput.RunTime);
    r.WbaOperatingCapacity = r.WbaSafetyFactor * wba.BaseCapWBA;
    return;
  }
  // A degasifier placed before the SBA stands behind the WBA, which therefore sees the full CO2 as
  // if there were none. Net alkalinity 3 and free CO2 22 give 3.5.
  const double co2 =
      s.PlantInput.DegasifierPos == core::degasifier::BeforeSba || s.PlantInput.DegasifierPos == core::degasifier::None
          ? ((fw.MAlkalinity - fw.PAlkalinity) / c * 44 + fw.FreeCo2) / 44
          : r.Co2Load / c;
  wba.BaseCapWBA = wba.f_BaseCapWBA(co2, r.WbaSpecificFlow);
  wba.kWBA1 = wba.f_kWBA1();
  wba.kWBA2 = wba.f_kWBA2();
  // Sulfate joins the chloride share only when a scavenger is placed: chloride 2, sulfate 1 and
  // strong anions 4 give 75 percent with it and 50 without.
  const double sulfate = core::scavenger::IsPlaced(s.PlantConfig.ScavengerPos) ? fw.Sulfate : 0.0;
  wba.kWBA3 = wba.f_kWBA3(CheckedDiv(100 * (fw.Chloride + sulfate), fw.StrongAnions));
  // The caustic amount comes from the SBA part of an earlier pass; until there is one, the level
  // factor is 1. An amount of 100, a stored fraction of 0.1 and a volume of 2 give a level of 45.
  if (r.CausticAmount > 0 && r.WbaVolume > 0) {
    r.WbaRegenLevel =
        (r.CausticAmount - ctx.Stores.ReadRegenValue(rv::ExistingAnionBox4) * r.CausticAmount) / r.WbaVolume;
    wba.kWBA4 = wba.f_kWBA4(r.WbaRegenLevel);
  } else {
    wba.kWBA4 = 1;
  }
  r.WbaOperatingCapacity = r.WbaSafetyFactor * wba.kWBA4 * wba.kWBA3 * wba.kWBA2 * wba.kWBA1 * wba.BaseCapWBA;
  // A capacity fit taken below its range gives 0 or less: no WBA volume follows from it.
  if (!(r.WbaOperatingCapacity > 0)) {
    // The test is written as "not above 0" so that a capacity that is not a number is refused too.
    throw core::DesignRefused(core::Msg::WbaCapacityNotAboveZero, "WBA operating capacity not above 0",
                              core::TrimText(wba.GradeResin + " " + wba.NameResin));
  }
}

// Works the other way round from the loop: both volumes are given, and capacities, leakage and
// caustic follow from them in one pass.
void DesignAnionTrainFixedVolumes(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const double sa = s.FeedWater.StrongAnions;
  const double q = Q(ctx);
  auto& sba = ctx.Slots.Sba.Get<resins::SbaResinModel>();
  r.WbaVolume = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneWbaVolume) / Factor(u.ResinVolume);
  // As delivered: the swollen hydroxide form back to the design's chloride-form volume.
  // The resin's own swelling: a project just opened has sized no vessel that would have noted it.
  const double w = core::IsSet(s.PlantConfig.AnionOhForm) ? sba.f_Swelling() : 1.0;
  // With a swelling of 1.2, 12 delivered in hydroxide form count as 10 here.
  r.SbaVolume = CheckedDiv(ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSbaVolume) / Factor(u.ResinVolume), w);
  r.GrossFlow = CheckedDiv(q + Regen(ctx, rv::LineGrossAddition), Factor(u.MinutesUs) * s.PlantInput.RunTime);
  r.SbaGrossThroughput = q + Regen(ctx, rv::SbaGrossAddition);
  r.WbaGrossThroughput = q + Regen(ctx, rv::WbaGrossAddition);
  r.WbaSpecificFlow = CheckedDiv(r.GrossFlow, r.WbaVolume);
  // Set before the capacity, which takes the WBA regeneration level from it; the final amount is
  // worked out further down.
  r.CausticAmount = Regen(ctx, rv::NaohAmount);
  EvalWbaCapacityInTrain(ctx);
  r.WbaCapacityBedVolumes = CheckedDiv(CheckedDiv(r.WbaOperatingCapacity, sa), Factor(u.BedVolumes));
  r.WbaThroughputBedVolumes = CheckedDiv(CheckedDiv(r.WbaGrossThroughput, r.WbaVolume), Factor(u.BedVolumes));
  // The bed is larger than the run needs, so its capacity is cut to what is used: 5 x 100 over a
  // volume of 20 gives 25. Equal bed volumes then make the exchange zone find no leakage.
  if (r.WbaThroughputBedVolumes < r.WbaCapacityBedVolumes) {
    r.WbaCapacityBedVolumes = r.WbaThroughputBedVolumes;
    r.StrongAcidLeakage = 0;
    r.WbaOperatingCapacity = CheckedDiv(sa * r.WbaGrossThroughput, r.WbaVolume);
  }
  WbaExchangeZone(ctx, r.WbaGrossThroughput, false);
  r.SbaIonicLoad = r.StrongAcidLeakage + s.FeedWater.Silica / 60 * Factor(u.Concentration) + r.Co2Load;
  // Not the capacity the resin could reach but the one this load demands of the given volume;
  // DesignAnionTrain compares it with the total capacity.
  r.SbaOperatingCapacity = CheckedDiv(r.SbaIonicLoad * r.SbaGrossThroughput, r.SbaVolume);
  const double naoh = ctx.Records.NeutralBalance.NaOHEqWeight;
  const double load = r.SbaGrossThroughput * r.SbaIonicLoad + r.WbaIonicLoad * r.WbaGrossThroughput;
  const double kept =
      ctx.Stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1 ? Regen(ctx, rv::NaohAmount) : 0;
  if (kept > 0) {
    // The caustic of the last run kept, as the engineer asked: the ratio follows from it.
    r.CausticAmount = kept;
    // The inverse of the formula below: 50 kept, a load of 1000 and an equivalent weight of 40
    // give 125 percent.
    r.RegenRatio = CheckedDiv(kept * 1000 * 100, load * naoh);
  } else {
    // A load of 1000 at 125 percent and an equivalent weight of 40 gives 50.
    r.CausticAmount = load * r.RegenRatio / 100 * naoh / 1000;
  }
  // The checks and the vessels come last, once caustic amount, ratio and both loads are final.
  CheckTrainOrganics(ctx, 1);
  CheckTrainOrganics(ctx, 2);
  CheckTrainNaohToSilica(ctx);
  SizeAnionTrainVessels(ctx);
}

}  // namespace plz::design
