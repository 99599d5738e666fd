/*
 * Evaluates a SAC column whose vessel and resin volume are given, so the capacity leads to a
 * throughput instead of a volume and no search for the specific flow is needed. CalcSacExisting
 * clears the warnings and prepares viscosity and injection time, runs the evaluation, and then
 * derives the pressure drop from the flow and depth it left in the record. The regeneration flags
 * Running and Balancing decide how much of the evaluation is repeated. Answers about a missed
 * conductivity are held in the scan memo, which spares the engineer the same question on later
 * evaluations.
 */
#include "design/ModCalc_SACrvp.h"

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/CationColumnShared.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/ModCalc_VolRvp.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/SlotLevelLimits.h"
#include "design/SlotModels.h"
#include "resins/SacResinModel.h"

namespace plz::design {

using core::CheckedDiv;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;

// Both conditions are needed: custom vessels in use and the vessel selected automatically.
// RaiseLevelForConductivity records its outcome in the memo just in this case.
bool InVesselScan(const core::RunState& run) {
  return run.CustomVesselMode != core::custom_vessels::None && run.VesselSelect == core::vessel_select::Automatic;
}

namespace {

// The level and safety coefficient: from the stores, or once per calculation from the dialog.
void TakeSacParameters(DesignContext& ctx) {
  SacRvp& r = ctx.Records.SacRvp;
  core::DesignState& s = ctx.State;
  // Once ParamsAsked is set, later evaluations read the stored values, which are those the dialog
  // wrote.
  if (!core::IsSet(s.RunState.AskDesignParams) || core::IsSet(r.ParamsAsked)) {
    r.RegenLevel = ctx.Stores.ReadRegenValue(R::SacAcidDosage);
    r.SafetyFactor = ctx.Stores.ReadRegenValue(R::SacSafetyCoefficient);
    return;
  }
  DesignParameterDialog dialog;
  dialog.ExchangerCode = "SAC";
  if (core::IsSet(r.ParamsKnown) || core::IsSet(s.RunState.ChangeWater)) {
    const double level = ctx.Stores.ReadRegenValue(R::SacAcidDosage);
    dialog.CationParameter[5] = FormatValue(ctx, level, "##0.0");
    dialog.CationParameter[1] = FormatValue(ctx, ctx.Stores.ReadRegenValue(R::SacSafetyCoefficient), "0.00");
    if (s.RunState.DesignType == core::design_type::Evaluation) {
      // In an evaluation the dialog also shows the acid amount, level times volume: 60 on 2000 of
      // resin gives 120,000. The resin volumes must therefore be calculated before this runs.
      dialog.CationParameter[3] = FormatValue(ctx, level * ctx.Records.ResinVolumesRvp.SacVolume, "#,##0");
      dialog.CationLevel = level;
    }
  }
  ShowParameterDialog(ctx, dialog);
  // An amount-based dosage from the dialog takes precedence over the level box when it is above
  // zero.
  r.RegenLevel = dialog.AmountDosage > 0 ? dialog.AmountDosage : BoxValue(ctx, dialog.CationParameter[5]);
  r.SafetyFactor = BoxValue(ctx, dialog.CationParameter[1]);
  ctx.Stores.WriteRegenValue(R::SacAcidDosage, r.RegenLevel);
  ctx.Stores.WriteRegenValue(R::SacSafetyCoefficient, r.SafetyFactor);
  r.ParamsAsked = core::FlagTrue;
}

// The level raised in steps until the conductivity is met or the level leaves the resin's range.
void RaiseLevelForConductivity(DesignContext& ctx) {
  SacRvp& r = ctx.Records.SacRvp;
  core::DesignState& s = ctx.State;
  core::ScanMemo& memo = s.ScanMemo;
  const bool scan = InVesselScan(s.RunState);
  const double step = 2.5 * static_cast<double>(s.UnitSystem.RegenLevel);
  for (int n = 0; n < kMaxDesignPasses * 10; ++n) {
    r.RegenLevel += step;
    if (!CheckRegenLevelRange(r.RegenLevel, 1, ctx.Slots, s.RunState)) {
      // The message is left out when the memo shows that an earlier vessel of the scan already
      // went through a raise.
      if (memo.SacLeak != core::scan_memo::Corrected && memo.SacLeak != core::scan_memo::AtLimit)
        ctx.Host.ShowMessage(core::Msg::MinConductivityAtMaxAcid);
      ctx.Stores.WriteWarnFlag(W::SacLeakHigh, 1);
      if (scan) memo.SacLeak = core::scan_memo::AtLimit;
      return;
    }
    CalcSacConductivityLeakageExisting(ctx);
    if (r.Conductivity <= s.TreatedWaterSpec.AvgConductivity) {
      // Takes back the warning GivenConductivityCheck set before the raise, so AchievedRequirement
      // keeps the engineer's requirement.
      ctx.Stores.WriteWarnFlag(W::SacLeakHigh, 0);
      if (scan) memo.SacLeak = core::scan_memo::Corrected;
      return;
    }
  }
  NoteLoopCapReached(ctx);
}

// Decides whether a missed conductivity leads to a higher acid level. The warning is set before
// the exits for balancing and for a remembered No, so in both cases the achieved values later
// replace the requirement. The question is asked just while the memo holds None.
void GivenConductivityCheck(DesignContext& ctx) {
  SacRvp& r = ctx.Records.SacRvp;
  core::DesignState& s = ctx.State;
  core::ScanMemo& memo = s.ScanMemo;
  if (ctx.Stores.ReadWarnFlag(W::PredictQuality) != 0) return;
  if (!(r.Conductivity > s.TreatedWaterSpec.AvgConductivity)) return;
  ctx.Stores.WriteWarnFlag(W::SacLeakHigh, 1);
  if (core::IsSet(ctx.Records.RegenRvp.Balancing) || memo.SacLeak == core::scan_memo::Declined) return;
  // A raise remembered by the scan stands for the engineer's Yes.
  bool yes = memo.SacLeak == core::scan_memo::Corrected || memo.SacLeak == core::scan_memo::AtLimit;
  if (memo.SacLeak == core::scan_memo::None) yes = IsYes(ctx.Host.ShowMessage(core::Msg::ConductivityNotAchieved));
  if (!yes) {
    ctx.Stores.WriteWarnFlag(W::SacLeakHigh, 1);
    memo.SacLeak = core::scan_memo::Declined;
    return;
  }
  RaiseLevelForConductivity(ctx);
}

// The treated-water requirement replaced by what the column achieves.
void AchievedRequirement(DesignContext& ctx) {
  const SacRvp& r = ctx.Records.SacRvp;
  core::DesignState& s = ctx.State;
  auto& spec = s.TreatedWaterSpec;
  const bool coFlow = s.PlantConfig.CationRegenSys == core::regen::CoFlow;
  const double k = r.Conductivity;
  if (ctx.Stores.ReadWarnFlag(W::PredictQuality) == 1) {
    // For a quality prediction the end point alone follows the result: without co-flow an average
    // of 3 gives 4.0 and an average of 4 gives 6.
    spec.EndConductivity = coFlow || k > 3.5 ? 1.5 * k : 4.0;
    return;
  }
  // The requirement stays as it is unless a miss is flagged and still present at the final level.
  if (ctx.Stores.ReadWarnFlag(W::SacLeakHigh) != 1 || !(k > spec.AvgConductivity)) return;
  double end = 4.0;
  // Examples without co-flow: an average of 1.2 gives an end point of 2.0, 2.5 gives 4.0 and 4.2
  // gives 6.3. Co-flow uses 1.5 times the average throughout, so 1.2 gives 1.8.
  if (coFlow || k > 3.5) {
    end = 1.5 * k;
  } else if (k <= 1.5) {
    end = 2.0;
  }
  // Above 10 the end point is kept without decimals: an average of 7.3 gives 10.95, which is shown
  // and stored as 11.
  spec.EndConductivity = RoundAsShown(ctx, end, end > 10 ? "##0" : "##0.0");
  spec.AvgConductivity = RoundAsShown(ctx, k, "##0.0");
}

double GivenSacCapacity(const SacRvp& r, const resins::SacResinModel& m) {
  return r.SafetyFactor * m.BaseCapSAC * m.kSAC1 * m.kSAC2 * m.kSAC3 * m.kSAC4 * m.kSAC5 * m.kSAC6 * m.kSAC7 * m.kSAC8;
}

// Solves the ion balance for the water: 1000 of resin with a capacity of 1.2 and cations of 4
// gives a throughput of 300. The factors are evaluated first because the capacity is their
// product, and they in turn read the end conductivity, so AchievedRequirement has to come earlier.
void CapacityAndRun(DesignContext& ctx) {
  SacRvp& r = ctx.Records.SacRvp;
  const double volume = ctx.Records.ResinVolumesRvp.SacVolume;
  EvalSacCapacityFactorsExisting(ctx);
  r.OperatingCapacity = GivenSacCapacity(r, SacModel(ctx));
  r.TotalCations = FeedCations(ctx.State.FeedWater);
  r.RegenerantAmount = r.RegenLevel * volume;
  r.Throughput = CheckedDiv(volume * r.OperatingCapacity, r.TotalCations);
}

}  // namespace

void CalcSacExisting(DesignContext& ctx) {
  SacRvp& r = ctx.Records.SacRvp;
  core::DesignState& s = ctx.State;
  ctx.Stores.WriteWarnFlag(W::SacPressureDropHigh, 0);
  r.Viscosity = core::CalcWaterViscosity(s.FeedWater.TempC);
  // Stepwise sulfuric acid gets 20, other acids 15; the value feeds the correction kSAC6.
  r.InjectionTime = s.PlantConfig.AcidType == core::acid::SulfuricStepwise ? 20 : 15;
  ctx.Stores.WriteWarnFlag(W::SacLeakHigh, 0);
  EvalSacRunExisting(ctx);
  // Needs NetFlow and BedDepth, which EvalSacRunExisting has just set.
  CalcSacPressureDropExisting(ctx);
  auto& m = SacModel(ctx);
  m.CapTot = m.f_CapTot();
  ctx.Stores.WriteWarnFlag(W::SacCapacityUnreasonable, r.OperatingCapacity >= m.CapTot ? 1 : 0);
}

// A plain call recalculates volumes and depth, takes the parameters and checks the conductivity.
// While balancing, volumes and parameters are left alone, so the level put in the record by the
// regeneration is the one evaluated. While the regeneration is running, the conductivity is not
// recalculated either and the capacity part works with the last result.
void EvalSacRunExisting(DesignContext& ctx) {
  SacRvp& r = ctx.Records.SacRvp;
  core::DesignState& s = ctx.State;
  const RegenRvp& regen = ctx.Records.RegenRvp;
  r.NetFlow = s.PlantInput.NetFlow;
  if (!core::IsSet(regen.Running)) {
    if (!core::IsSet(regen.Balancing)) {
      CalcExistingResinVolumes(ctx);
      // The depth follows from the given volume and area, so it is a result here and not a guess
      // to be iterated.
      r.BedDepth = CheckedDiv(ctx.Records.ResinVolumesRvp.SacVolume, ctx.Stores.ReadSizeValue(core::StoSizVa::SacArea));
      TakeSacParameters(ctx);
    }
    r.ParamsKnown = core::FlagTrue;
    ctx.Stores.WriteRegenValue(R::SacSafetyCoefficientCopy, r.SafetyFactor);
    CalcSacConductivityLeakageExisting(ctx);
    GivenConductivityCheck(ctx);
  }
  const int memo = s.ScanMemo.SacLeak;
  // A remembered limit or refusal has to raise the warning again, since CalcSacExisting clears it
  // at the start of each evaluation.
  if (memo == core::scan_memo::AtLimit || memo == core::scan_memo::Declined)
    ctx.Stores.WriteWarnFlag(W::SacLeakHigh, 1);
  AchievedRequirement(ctx);
  CapacityAndRun(ctx);
}

void RunSacServiceExisting(DesignContext& ctx) {
  CapacityAndRun(ctx);
  // Cleared once the capacity has been brought up to date with the current acid step.
  ctx.Records.RegenRvp.AcidStepChanged = core::FlagFalse;
}

void EvalSacCapacityFactorsExisting(DesignContext& ctx) {
  SacRvp& r = ctx.Records.SacRvp;
  core::DesignState& s = ctx.State;
  auto& fw = s.FeedWater;
  // The limited share is stored in the feed water itself and so stays in force for later
  // calculations.
  if (fw.SodiumPct < 5) fw.SodiumPct = 5;
  if (fw.SodiumPct > 80) fw.SodiumPct = 80;
  // The real flow per resin volume, calculated before kSAC7 reads it.
  r.SpecificFlow = CheckedDiv(r.NetFlow, ctx.Records.ResinVolumesRvp.SacVolume);
  auto& m = SacModel(ctx);
  m.BaseCapSAC = m.f_BaseCapSAC(r.RegenLevel, fw.SodiumPct, fw.AlkalinityPct);
  m.kSAC1 = m.f_kSAC1(fw.SodiumPct, r.RegenLevel);
  m.kSAC2 = m.f_kSAC2(fw.AlkalinityPct, fw.SodiumPct, r.RegenLevel);
  m.kSAC3 = m.f_kSAC3(r.BedDepth);
  m.kSAC4 = m.f_kSAC4(s.TreatedWaterSpec.EndConductivity);
  m.kSAC5 = m.f_kSAC5(fw.SodiumPct);
  m.kSAC6 = m.f_kSAC6(r.InjectionTime);
  ctx.Records.RegenRvp.CationRecalc = core::FlagFalse;
  m.kSAC7 = m.f_kSAC7(r.SpecificFlow);
  m.kSAC8 = m.f_kSAC8(fw.MagnesiumPct);
}

void CalcSacConductivityLeakageExisting(DesignContext& ctx) {
  SacRvp& r = ctx.Records.SacRvp;
  const core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const core::PlantConfig& c = s.PlantConfig;
  auto& m = SacModel(ctx);
  m.NaLeak = m.f_NaLeak(r.RegenLevel, fw.SodiumPct, fw.AlkalinityPct);
  if (m.NaLeak <= 0) m.NaLeak = 0.01;
  const double k = m.f_K1(s.RegenInput.CationCompactWater, FeedCations(fw), fw.SodiumPct);
  m.NaLeak *= k;
  const bool coFlow = c.CationRegenSys == core::regen::CoFlow;
  // The safety factor is applied to the leakage except with co-flow.
  if (!coFlow) m.NaLeak *= r.SafetyFactor;
  if (coFlow)
    m.NaLeak = m.NaLeak * (fw.StrongAnions / static_cast<double>(s.UnitSystem.Concentration)) / 100 * 23 * 1000;
  // The minimum is applied after the conversion, so it holds for both kinds of regeneration.
  if (m.NaLeak < 24) m.NaLeak = 24;
  if (core::layout::HasStrongColumn(c.AnionLayout)) {
    r.Conductivity = ConductivityBehindSba(m.NaLeak);
  } else if (c.AnionLayout == core::anion_layout::Wba || c.PolishLayout > core::polish_layout::Sac) {
    r.Conductivity = ConductivityBehindWba(m.NaLeak, CarbonDioxideAfterCation(s));
  }
}

void CalcSacPressureDropExisting(DesignContext& ctx) {
  SacRvp& r = ctx.Records.SacRvp;
  const core::UnitSystem& u = ctx.State.UnitSystem;
  ctx.Stores.WriteWarnFlag(W::SacPressureDropHigh, 0);
  r.Velocity = CheckedDiv(r.NetFlow, ctx.Stores.ReadSizeValue(core::StoSizVa::SacArea));
  auto& m = SacModel(ctx);
  // The model's drop is scaled by depth and viscosity: 0.1 at a depth of 1.5 and a viscosity of
  // 1.2 gives 0.18 before the pressure unit is applied.
  m.DpSAC = m.f_DpSAC(r.Velocity) * r.BedDepth / static_cast<double>(u.Length) * r.Viscosity *
            static_cast<double>(u.Pressure);
  m.MaxDpSAC = m.f_MaxDpSAC();
  // A drop exactly at the maximum is still accepted.
  if (m.DpSAC > m.MaxDpSAC) ctx.Stores.WriteWarnFlag(W::SacPressureDropHigh, 1);
}

}  // namespace plz::design
