/*
 * Rates a softening SAC in a given vessel: resin volume and vessel area fix bed depth and
 * velocity, the softening model turns these and the NaCl level into capacity and leakage, and
 * volume, capacity and hardness give the run. The order of steps matters, because the capacity
 * step reads depth, velocity and level from ctx.Records.SoftSacRvp, where earlier steps put them.
 * Correction factors and leakage stay in the model of the resin slot. The service step may also
 * raise the level, relax the leakage target or start the WAC evaluation again for a shared vessel.
 */
#include "design/ModCalc_SoftSACrvp.h"

#include <cmath>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/CationColumnShared.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/ModCalc_SACrvp.h"   // InVesselScan
#include "design/ModCalc_SoftSAC.h"  // AskHardnessLeakage
#include "design/ModCalc_VolRvp.h"
#include "design/ModCalc_WACrvp.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/SlotLevelLimits.h"
#include "design/SlotModels.h"
#include "resins/SofteningResinModel.h"

namespace plz::design {

using core::CheckedDiv;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;

namespace {

void TakeSofteningParameters(DesignContext& ctx) {
  SoftSacRvp& r = ctx.Records.SoftSacRvp;
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  // Once ParamsAsked is set, a repeated call reads the stores instead of opening the dialog again.
  if (!core::IsSet(s.RunState.AskDesignParams) || core::IsSet(r.ParamsAsked)) {
    r.RegenLevel = RoundAsShown(ctx, st.ReadRegenValue(R::SacAcidDosage), "##0.0");
    r.SafetyFactor = RoundAsShown(ctx, st.ReadRegenValue(R::SacSafetyCoefficient), "0.00");
    return;
  }
  DesignParameterDialog dialog;
  dialog.ExchangerCode = "SAC";
  if (core::IsSet(r.ParamsKnown)) {
    dialog.CationParameter[5] = FormatValue(ctx, st.ReadRegenValue(R::SacAcidDosage), "##0.0");
    dialog.CationParameter[1] = FormatValue(ctx, st.ReadRegenValue(R::SacSafetyCoefficient), "0.00");
  }
  ShowParameterDialog(ctx, dialog);
  // A positive AmountDosage from the dialog wins over the text box.
  r.RegenLevel = dialog.AmountDosage > 0 ? dialog.AmountDosage : BoxValue(ctx, dialog.CationParameter[5]);
  r.SafetyFactor = BoxValue(ctx, dialog.CationParameter[1]);
  st.WriteRegenValue(R::SacAcidDosage, r.RegenLevel);
  st.WriteRegenValue(R::SacSafetyCoefficient, r.SafetyFactor);
  r.ParamsAsked = core::FlagTrue;
}

// Steps the level up and re-evaluates the model until the leakage meets the target, the level
// leaves its range or the pass cap is reached. With a unit factor of 1, a level of 60 goes to
// 62.5, then 65.
void RaiseLevelForHardness(DesignContext& ctx) {
  SoftSacRvp& r = ctx.Records.SoftSacRvp;
  core::DesignState& s = ctx.State;
  core::ScanMemo& memo = s.ScanMemo;
  const bool scan = InVesselScan(s.RunState);
  const double step = 2.5 * static_cast<double>(s.UnitSystem.RegenLevel);
  auto& m = SofteningModel(ctx);
  for (int n = 0; n < kMaxDesignPasses * 10; ++n) {
    r.RegenLevel += step;
    if (!CheckRegenLevelRange(r.RegenLevel, 1, ctx.Slots, s.RunState)) {
      if (memo.SacLeak != core::scan_memo::Corrected && memo.SacLeak != core::scan_memo::AtLimit)
        ctx.Host.ShowMessage(core::Msg::MinHardnessLeakAtMaxNacl);
      // No evaluation has run at the rejected level, so LeakTH still belongs to the evaluation
      // before it; that value becomes the new target.
      s.TreatedWaterSpec.HardnessLeak = m.LeakTH;
      ctx.Stores.WriteWarnFlag(W::SacLeakHigh, 1);
      if (scan) memo.SacLeak = core::scan_memo::AtLimit;
      return;
    }
    EvalSoftSacCapacityExisting(ctx);
    if (scan) memo.SacLeak = core::scan_memo::Corrected;
    if (m.LeakTH <= s.TreatedWaterSpec.HardnessLeak) return;
  }
  NoteLoopCapReached(ctx);
}

}  // namespace

void CalcSoftSacExisting(DesignContext& ctx) {
  SoftSacRvp& r = ctx.Records.SoftSacRvp;
  core::DesignState& s = ctx.State;
  r.RegenerantAmount = r.RegenLevel = r.Hardness = r.OperatingCapacity = r.Velocity = r.SafetyFactor = 0;
  ctx.Stores.WriteWarnFlag(W::SacLeakHigh, 0);
  ctx.Stores.WriteWarnFlag(W::SacPressureDropHigh, 0);
  // Must come first: the bed depth below is this volume over the vessel area, and the capacity,
  // run and pressure drop depend on it.
  CalcExistingResinVolumes(ctx);
  r.BedDepth = CheckedDiv(ctx.Records.ResinVolumesRvp.SacVolume, ctx.Stores.ReadSizeValue(core::StoSizVa::SacArea));
  r.Viscosity = core::CalcWaterViscosity(s.FeedWater.TempC);
  TakeSofteningParameters(ctx);
  ctx.Stores.WriteRegenValue(R::SacSafetyCoefficientCopy, r.SafetyFactor);
  EvalSoftSacServiceExisting(ctx);
  CalcSoftSacPressureDropExisting(ctx);
  r.ParamsKnown = core::FlagTrue;
  auto& m = SofteningModel(ctx);
  m.CapTot = m.f_CapTot();
  ctx.Stores.WriteWarnFlag(W::SacCapacityUnreasonable, r.OperatingCapacity >= m.CapTot ? 1 : 0);
}

void EvalSoftSacServiceExisting(DesignContext& ctx) {
  SoftSacRvp& r = ctx.Records.SoftSacRvp;
  core::DesignState& s = ctx.State;
  core::ScanMemo& memo = s.ScanMemo;
  auto& spec = s.TreatedWaterSpec;
  const auto& fw = s.FeedWater;
  const int layout = s.PlantConfig.CationLayout;
  r.Velocity = CheckedDiv(s.PlantInput.NetFlow, ctx.Stores.ReadSizeValue(core::StoSizVa::SacArea));
  EvalSoftSacCapacityExisting(ctx);
  auto& m = SofteningModel(ctx);
  // A remembered Declined skips both the question and the raise; the target is then relaxed
  // further down.
  if (m.LeakTH > spec.HardnessLeak && memo.SacLeak != core::scan_memo::Declined) {
    // A raise remembered by the scan stands for the engineer's Yes.
    bool yes = memo.SacLeak == core::scan_memo::Corrected || memo.SacLeak == core::scan_memo::AtLimit;
    if (memo.SacLeak == core::scan_memo::None) yes = IsYes(AskHardnessLeakage(ctx, m.LeakTH));
    if (!yes) {
      ctx.Stores.WriteWarnFlag(W::SacLeakHigh, 1);
      spec.HardnessLeak = m.LeakTH;
      if (InVesselScan(s.RunState)) memo.SacLeak = core::scan_memo::Declined;
    } else {
      RaiseLevelForHardness(ctx);
    }
  }
  // This also runs for vessels where no question was asked, so under a remembered limit or refusal
  // the target follows the leakage of the vessel at hand.
  if (memo.SacLeak == core::scan_memo::AtLimit || memo.SacLeak == core::scan_memo::Declined) {
    ctx.Stores.WriteWarnFlag(W::SacLeakHigh, 1);
    spec.HardnessLeak = m.LeakTH;
  }
  r.OperatingCapacity = r.SafetyFactor * m.BaseCapSAC * m.kSAC1 * m.kSAC2 * m.kSAC3 * m.kSAC4 * m.kSAC5 * m.kSAC6;
  // In the layered vessel the level caps the capacity. With unit factors of 1, a level of 100
  // gives (0.286 + 0.31429) * 1000 = 600.29, and a higher model capacity is cut to that.
  if (AfterWac(ctx) && layout == core::cation_layout::WacSacLayered) {
    r.LevelCapacityLimit = (r.RegenLevel / static_cast<double>(s.UnitSystem.RegenLevel) * 0.00286 + 0.31429) *
                           static_cast<double>(s.UnitSystem.Capacity) * 1000;
    if (r.OperatingCapacity > r.LevelCapacityLimit) r.OperatingCapacity = r.LevelCapacityLimit;
  }
  r.Hardness = fw.Calcium + fw.Magnesium - (AfterWac(ctx) ? fw.MAlkalinity : 0.0);
  // Written as a negated comparison so that NaN is refused too, before the division by hardness.
  if (!(r.Hardness > 0)) throw core::CalcError("Softening evaluation: no hardness left to remove");
  const double volume = ctx.Records.ResinVolumesRvp.SacVolume;
  r.RegenerantAmount = volume * r.RegenLevel;
  r.Throughput = CheckedDiv(volume * r.OperatingCapacity, r.Hardness);

  // One vessel for the WAC and the SAC: a softener run clearly shorter than the WAC run gives
  // the SAC more of the vessel, and both are evaluated again.
  if (!AfterWac(ctx) || (layout != core::cation_layout::WacSacLayered && layout != core::cation_layout::WacSacPlate))
    return;
  WacRvp& wac = ctx.Records.WacRvp;
  const double t = r.Throughput, w = wac.Throughput;
  // With a WAC run of 1000, a softener run of 970 triggers the balance and 985 does not, as the
  // gap must exceed 2 %. The share stops falling once it is 40 % or less: from 50 % that takes ten
  // reductions, the first to 48.78 %.
  if (!(std::abs(t - w) > w * 2 / 100 && t < w && wac.WacSharePct > 40)) return;
  if (r.BalanceDepth >= kMaxShareReductions) {
    NoteLoopCapReached(ctx);
    return;
  }
  wac.WacSharePct /= 1.025;
  // BalanceDepth counts evaluations nested inside one another, so it goes up before the WAC call
  // and down after it.
  ++r.BalanceDepth;
  CalcWacExisting(ctx);
  --r.BalanceDepth;
}

// Fills the model's base capacity, correction factors and leakage for the current level, without
// the safety factor, which the service step applies. BedDepth and Velocity must already be set.
void EvalSoftSacCapacityExisting(DesignContext& ctx) {
  SoftSacRvp& r = ctx.Records.SoftSacRvp;
  core::DesignState& s = ctx.State;
  auto& fw = s.FeedWater;
  auto& m = SofteningModel(ctx);
  if (AfterWac(ctx)) {
    r.Hardness = fw.Calcium + fw.Magnesium - fw.MAlkalinity;
    r.FeedSalinity = fw.TotalAnions - fw.MAlkalinity;
    // This overwrites the percentage in the shared feed water, now related to the salinity left
    // behind the WAC. Sodium plus potassium of 2 in a salinity of 4 gives 50.
    fw.SodiumPct = CheckedDiv((fw.Potassium + fw.Sodium) * 100, r.FeedSalinity);
  } else {
    r.Hardness = fw.Calcium + fw.Magnesium;
    r.FeedSalinity = fw.TotalCations;
  }
  const bool coFlow = s.PlantConfig.CationRegenSys == core::regen::CoFlow;
  m.BaseCapSAC = m.f_BaseCapSAC(r.RegenLevel);
  m.kSAC1 = m.f_kSAC1(fw.SodiumPct);
  m.kSAC2 = m.f_kSAC2(r.FeedSalinity);
  m.kSAC3 = m.f_kSAC3(r.BedDepth);
  m.kSAC4 = coFlow ? m.f_kSAC4(s.TreatedWaterSpec.EndHardnessPct) : 1.0;
  double temp = fw.TempC;
  m.kSAC5 = m.f_kSAC5(temp);
  m.kSAC6 = m.f_kSAC6(r.Velocity);
  m.LeakTH = m.f_LeakTH(r.FeedSalinity) * m.f_K1(r.RegenLevel);
  // Regeneration other than co-flow cuts the leakage to a hundredth, and raw regeneration water
  // adds a fifth: 0.5 becomes 0.005, then 0.006.
  if (!coFlow) {
    m.LeakTH /= 100;
    if (s.RegenInput.RegenWater == core::regen_water::Raw) m.LeakTH *= 1.2;
  }
}

void CalcSoftSacPressureDropExisting(DesignContext& ctx) {
  SoftSacRvp& r = ctx.Records.SoftSacRvp;
  const core::UnitSystem& u = ctx.State.UnitSystem;
  ctx.Stores.WriteWarnFlag(W::SacPressureDropHigh, 0);
  auto& m = SofteningModel(ctx);
  m.DpSAC = m.f_DpSAC(r.Velocity);
  // The model's figure for this velocity is scaled by viscosity, bed depth and the unit factors,
  // so those must be known by now. Exceeding the maximum only sets the warning flag.
  m.DpSAC = static_cast<double>(u.Pressure) * r.Viscosity * r.BedDepth * m.DpSAC / static_cast<double>(u.Length);
  m.MaxDpSAC = m.f_MaxDpSAC();
  if (m.DpSAC > m.MaxDpSAC) ctx.Stores.WriteWarnFlag(W::SacPressureDropHigh, 1);
}

}  // namespace plz::design
