#include "design/ModCalc_SBArvp.h"

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/GivenSbaVolume.h"
#include "design/ModCalc_SACrvp.h"  // InVesselScan
#include "design/ModCalc_SBA.h"     // AskSbaLoadWarning, OrganicsAfterScavenger
#include "design/ModCalc_VolRvp.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/SlotLevelLimits.h"
#include "design/SlotModels.h"
#include "design/UnitFactor.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;

namespace {

// The balancing flag as the evaluation found it: a leakage above the target clears the flag
// itself, and the rest of the same evaluation is still a balancing re-run.
bool SbaBalancingRun(const DesignContext& ctx) { return core::IsSet(ctx.Records.SbaRvp.BalancingRun); }

void TakeSbaParameters(DesignContext& ctx) {
  SbaRvp& r = ctx.Records.SbaRvp;
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  if (!core::IsSet(s.RunState.AskDesignParams) || core::IsSet(r.ParamsAsked)) {
    r.RegenLevel = st.ReadRegenValue(R::SbaNaohDosage);
    r.SafetyFactor = st.ReadRegenValue(R::SbaSafetyCoefficient);
    r.OrganicsRemoval = st.ReadRegenValue(R::SbaOrganicRemoval);
    return;
  }
  auto& m = SbaModel(ctx);
  r.OrganicsRemoval = m.f_OrgEffic();
  DesignParameterDialog dialog;
  dialog.ExchangerCode = "SBA";
  if (core::IsSet(r.ParamsKnown) || core::IsSet(s.RunState.ChangeWater)) {
    const double level = st.ReadRegenValue(R::SbaNaohDosage);
    dialog.AnionParameter[5] = FormatValue(ctx, level, "##0.0");
    dialog.AnionParameter[1] = FormatValue(ctx, st.ReadRegenValue(R::SbaSafetyCoefficientCopy), "0.00");
    dialog.AnionParameter[8] = FormatValue(ctx, st.ReadRegenValue(R::SbaOrganicRemoval), "##0");
    if (s.RunState.DesignType == core::design_type::Evaluation) {
      dialog.AnionParameter[3] = FormatValue(ctx, Volume(ctx) * level, "#,##0");
      dialog.AnionLevel = level;
    }
  } else {
    dialog.AnionParameter[8] = FormatValue(ctx, r.OrganicsRemoval, "##0");
  }
  ShowParameterDialog(ctx, dialog);
  r.RegenLevel = dialog.AmountDosage > 0 ? dialog.AmountDosage : BoxValue(ctx, dialog.AnionParameter[5]);
  r.SafetyFactor = BoxValue(ctx, dialog.AnionParameter[1]);
  r.OrganicsRemoval = BoxValue(ctx, dialog.AnionParameter[8]);
  st.WriteRegenValue(R::SbaNaohDosage, r.RegenLevel);
  st.WriteRegenValue(R::SbaSafetyCoefficient, r.SafetyFactor);
  st.WriteRegenValue(R::SbaOrganicRemoval, r.OrganicsRemoval);
  r.ParamsAsked = core::FlagTrue;
}

// A load warning of the SBA. A run with the same parameters gives the answer the engineer gave
// when it was asked; only without one does it answer from the stored brine-wash choice.
bool AskLoadWarning(DesignContext& ctx, std::int16_t kind, std::int16_t& answer, std::int16_t& flag) {
  const SbaRvp& r = ctx.Records.SbaRvp;
  core::WorkingStores& st = ctx.Stores;
  if (ctx.Host.KeepSameData() && answer != 0) {
    st.WriteWarnFlag(W::AnionOrganicLoadExceeded, flag);
    return answer == 1;
  }
  const bool yes = AskSbaLoadWarning(ctx, kind, r.OrganicLoad, r.SilicaLoad, r.NaohToSilica,
                                     r.OrganicLoad > SbaModel(ctx).MaxOrgSBA) != 0;
  if (!ctx.Host.KeepSameData()) {
    answer = yes ? 1 : 3;
    flag = st.ReadWarnFlag(W::AnionOrganicLoadExceeded);
  }
  return yes;
}

void EvalSilicaLeak(DesignContext& ctx) {
  SbaRvp& r = ctx.Records.SbaRvp;
  const core::DesignState& s = ctx.State;
  auto& m = SbaModel(ctx);
  double pSi = CheckedDiv(s.FeedWater.Silica / 60 * F(s.UnitSystem.Concentration) * 100, r.TotalAnions);
  m.LeakSBA = r.SafetyFactor * m.f_LeakSBA(r.RegenLevel, pSi, r.BedDepth);
  if (s.PlantConfig.CationRegenSys == core::regen::CoFlow) {
    if (const auto* sac = ctx.Slots.Sac.As<resins::SacResinModel>()) m.LeakSBA *= CoFlowSilicaLeakFactor(sac->NaLeak);
  }
  if (m.LeakSBA <= 0) m.LeakSBA = 0.005;
}

// The silica requirement replaced by what the column achieves.
void AcceptSilica(DesignContext& ctx) {
  auto& spec = ctx.State.TreatedWaterSpec;
  spec.AvgSilica = RoundAsShown(ctx, SbaModel(ctx).LeakSBA + 0.002, "##0.000");
  spec.EndSilica = RoundAsShown(ctx, spec.AvgSilica + 0.05, "##0.00");
}

void RaiseLevelForSilica(DesignContext& ctx) {
  SbaRvp& r = ctx.Records.SbaRvp;
  core::DesignState& s = ctx.State;
  core::ScanMemo& memo = s.ScanMemo;
  const bool scan = InVesselScan(s.RunState);
  const double step = 2.5 * F(s.UnitSystem.RegenLevel);
  for (int n = 0; n < kMaxDesignPasses * 10; ++n) {
    r.RegenLevel += step;
    if (!CheckRegenLevelRange(r.RegenLevel, 2, ctx.Slots, s.RunState)) {
      if (memo.Silica != core::scan_memo::Corrected && memo.Silica != core::scan_memo::AtLimit)
        AskQuotingSilicaLeak(ctx, core::Msg::SilicaNotAchievedAtMaxNaoh, SbaModel(ctx).LeakSBA);
      AcceptSilica(ctx);
      if (scan) memo.Silica = core::scan_memo::AtLimit;
      return;
    }
    EvalSilicaLeak(ctx);
    if (SbaModel(ctx).LeakSBA <= s.TreatedWaterSpec.AvgSilica) {
      if (scan) memo.Silica = core::scan_memo::Corrected;
      return;
    }
  }
  NoteLoopCapReached(ctx);
}

void SilicaTarget(DesignContext& ctx) {
  core::DesignState& s = ctx.State;
  core::ScanMemo& memo = s.ScanMemo;
  auto& spec = s.TreatedWaterSpec;
  auto& m = SbaModel(ctx);
  if (ctx.Stores.ReadWarnFlag(W::PredictQuality) != 0) {
    spec.AvgSilica = RoundAsShown(ctx, m.LeakSBA + 0.002, "##0.000");
    if (spec.AvgSilica + 0.05 > spec.EndSilica) spec.EndSilica = RoundAsShown(ctx, spec.AvgSilica + 0.05, "##0.00");
    return;
  }
  if (!(m.LeakSBA > spec.AvgSilica)) return;
  ctx.Stores.WriteWarnFlag(W::SbaLeakHighExisting, 1);
  if (SbaBalancingRun(ctx)) {
    // The balancing moves the level itself: a leakage above the target ends it.
    ctx.Records.RegenRvp.Balancing = core::FlagFalse;
    return;
  }
  if (memo.Silica == core::scan_memo::Declined) {
    // The engineer declined before: the achieved leakage stands, without raising the level.
    AcceptSilica(ctx);
    return;
  }
  bool yes = memo.Silica == core::scan_memo::Corrected || memo.Silica == core::scan_memo::AtLimit;
  if (memo.Silica == core::scan_memo::None)
    yes = IsYes(AskQuotingSilicaLeak(ctx, core::Msg::SilicaNotAchieved, m.LeakSBA));
  if (yes) {
    RaiseLevelForSilica(ctx);
    return;
  }
  AcceptSilica(ctx);
  memo.Silica = core::scan_memo::Declined;
}

void SetSbaThroughput(DesignContext& ctx) {
  SbaRvp& r = ctx.Records.SbaRvp;
  r.Throughput = CheckedDiv(r.OperatingCapacity * Volume(ctx), r.TotalAnions);
}

double OrganicLoad(const DesignContext& ctx) {
  const SbaRvp& r = ctx.Records.SbaRvp;
  const core::UnitSystem& u = ctx.State.UnitSystem;
  return CheckedDiv((r.Throughput / F(u.WaterVolume)) * static_cast<double>(r.FeedOrganics) * r.OrganicsRemoval / 100,
                    ResinLitres(u, Volume(ctx)));
}

}  // namespace

void CalcSbaExisting(DesignContext& ctx) {
  SbaRvp& r = ctx.Records.SbaRvp;
  core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const double conc = F(s.UnitSystem.Concentration);
  r.BalancingRun = ctx.Records.RegenRvp.Balancing;
  r.NaohCorrectionAccepted = core::FlagFalse;
  r.NaohCheckDone = core::FlagFalse;
  ctx.Stores.WriteWarnFlag(W::SbaPressureDropHigh, 0);
  ctx.Stores.WriteWarnFlag(W::SilicaLeakHigh, 0);
  ctx.Stores.WriteWarnFlag(W::SbaLeakHighExisting, 0);
  r.Throughput = 0;
  r.FeedOrganics = static_cast<float>(OrganicsAfterScavenger(ctx));
  r.Viscosity = core::CalcWaterViscosity(fw.TempC);
  r.CO2Load = s.PlantInput.DegasifierPos == core::degasifier::None
                  ? fw.FreeCo2 / 44 * conc + (fw.MAlkalinity - fw.PAlkalinity)
                  : conc * s.PlantInput.ResidualCo2 / 44;
  r.TotalAnions = fw.Nitrate + fw.Chloride + fw.Sulfate + fw.OtherAnions + conc * fw.Silica / 60 + r.CO2Load;
  EvalSbaServiceExisting(ctx);
  CalcSbaPressureDropExisting(ctx);
  auto& m = SbaModel(ctx);
  m.CapTot = m.f_CapTot();
  ctx.Stores.WriteWarnFlag(W::SbaCapacityState, r.OperatingCapacity >= m.CapTot ? 1 : 0);
}

void EvalSbaServiceExisting(DesignContext& ctx) {
  SbaRvp& r = ctx.Records.SbaRvp;
  core::DesignState& s = ctx.State;
  if (!SbaBalancingRun(ctx)) {
    TakeSbaParameters(ctx);
    r.ParamsKnown = core::FlagTrue;
    ctx.Stores.WriteRegenValue(R::SbaSafetyCoefficientCopy, r.SafetyFactor);
    if (!(r.OrganicsRemoval > 0)) r.OrganicsRemoval = 80;
  }
  CalcExistingResinVolumes(ctx);
  r.BedDepth = CheckedDiv(Volume(ctx), ctx.Stores.ReadSizeValue(core::StoSizVa::SbaArea));
  r.CapacityBedDepth = r.BedDepth;
  EvalSilicaLeak(ctx);
  SilicaTarget(ctx);
  const int memo = s.ScanMemo.Silica;
  ctx.Stores.WriteWarnFlag(W::SilicaLeakHigh,
                           memo == core::scan_memo::AtLimit || memo == core::scan_memo::Declined ? 1 : 0);
  EvalSbaCapacityExisting(ctx);
  SetSbaThroughput(ctx);
  r.OrganicsCheckDone = core::FlagFalse;
  for (int pass = 0; !(core::IsSet(r.OrganicsCheckDone) && core::IsSet(r.NaohCheckDone)); ++pass) {
    if (pass == kMaxDesignPasses) {
      NoteLoopCapReached(ctx);
      break;
    }
    r.OrganicsCheckDone = CheckSbaOrganicsExisting(ctx);
    if (core::IsSet(r.OrganicsCheckDone)) r.NaohCheckDone = CheckSbaNaohToSilicaExisting(ctx);
    EvalSbaCapacityExisting(ctx);
    SetSbaThroughput(ctx);
    r.OrganicLoad = OrganicLoad(ctx);
  }
}

void EvalSbaCapacityExisting(DesignContext& ctx) {
  SbaRvp& r = ctx.Records.SbaRvp;
  const core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  auto& m = SbaModel(ctx);
  const double V = Volume(ctx);
  r.CO2Share = CheckedDiv(r.CO2Load * 100, r.TotalAnions);
  r.SilicaShare = CheckedDiv(fw.Silica / 60 * F(s.UnitSystem.Concentration) * 100, r.TotalAnions);
  r.SpecificFlow = CheckedDiv(s.PlantInput.NetFlow, V);
  m.BaseCapSBA = s.PlantConfig.AnionRegenSys == core::regen::CoFlow ? m.f_BaseCapSBA(r.RegenLevel, r.SilicaShare)
                                                                    : m.f_BaseCapSBA(r.RegenLevel);
  m.kSBA1 = m.f_kSBA1(r.CO2Share);
  const double pCl = CheckedDiv(
      100 * (fw.Chloride + (core::scavenger::IsPlaced(s.PlantConfig.ScavengerPos) ? fw.Sulfate : 0.0)), r.TotalAnions);
  if (m.TypeSBA == core::sba_type::Type1) {
    m.kSBA2 = m.f_kSBA2(pCl);
  } else if (m.TypeSBA == core::sba_type::Type2) {
    m.kSBA2 = m.f_kSBA2(pCl, r.RegenLevel);
  }
  m.kSBA3 = m.f_kSBA3(CheckedDiv(fw.Nitrate * 100, r.TotalAnions));
  m.kSBA4 = m.f_kSBA4(r.SilicaShare);
  m.kSBA5 = m.f_kSBA5(r.CapacityBedDepth);
  m.kSBA6 = m.f_kSBA6(s.TreatedWaterSpec.EndSilica, s.TreatedWaterSpec.AvgSilica);
  m.kSBA7 = m.f_kSBA7(s.RegenInput.RegenTempC, m.RegLevSBA);
  m.kSBA8 = m.f_kSBA8(r.SpecificFlow);
  r.OperatingCapacity =
      r.SafetyFactor * m.BaseCapSBA * m.kSBA1 * m.kSBA2 * m.kSBA3 * m.kSBA4 * m.kSBA5 * m.kSBA6 * m.kSBA7 * m.kSBA8;
  r.RegenerantAmount = r.RegenLevel * V;
}

std::int16_t CheckSbaOrganicsExisting(DesignContext& ctx) {
  SbaRvp& r = ctx.Records.SbaRvp;
  core::ScanMemo& memo = ctx.State.ScanMemo;
  core::WorkingStores& st = ctx.Stores;
  auto& m = SbaModel(ctx);
  std::int16_t result = -1;
  r.OrganicLoad = OrganicLoad(ctx);
  m.MaxOrgSBA = m.f_MaxOrgSBA();
  m.OrgSBAbrine = m.f_OrgSBAbrine();
  auto limit = [&] { return st.ReadWarnFlag(W::AnionOrganicLoadExceeded) == 1 ? m.OrgSBAbrine : m.MaxOrgSBA; };
  // A load the last correction brought to the limit may lie a rounding step above it.
  if (r.OrganicLoad > limit() * (1 + 1e-9) && memo.Organics != core::scan_memo::Declined) {
    if (memo.Organics == core::scan_memo::Corrected) {
      r.SafetyFactor = limit() * r.SafetyFactor / r.OrganicLoad;
      result = 0;
    } else {
      // A balancing re-run asks nothing: the load stands, as after a No.
      SbaWarningAnswers& kept = ctx.Records.SbaAnswers;
      const bool yes = !SbaBalancingRun(ctx) && AskLoadWarning(ctx, 1, kept.Organics, kept.OrganicsFlag);
      const std::int16_t code = yes ? 1 : 3;
      if (yes) {
        r.SafetyFactor = limit() * r.SafetyFactor / r.OrganicLoad;
        result = 0;
      } else {
        st.WriteWarnFlag(W::SbaOrganicLoadHigh, 1);
      }
      if (InVesselScan(ctx.State.RunState) && !SbaBalancingRun(ctx)) memo.Organics = code;
    }
    if (st.ReadWarnFlag(W::AnionOrganicLoadExceeded) == 1) memo.OrganicsWarned = core::FlagTrue;
  }
  // The lowered coefficient is this run's: the stored one stays the engineer's, or every later run
  // with the same parameters would lower it again.
  if (core::IsSet(memo.OrganicsWarned)) st.WriteWarnFlag(W::AnionOrganicLoadExceeded, 1);
  if (memo.Organics == core::scan_memo::Declined) st.WriteWarnFlag(W::SbaOrganicLoadHigh, 1);
  return result;
}

std::int16_t CheckSbaNaohToSilicaExisting(DesignContext& ctx) {
  SbaRvp& r = ctx.Records.SbaRvp;
  core::DesignState& s = ctx.State;
  core::ScanMemo& memo = s.ScanMemo;
  auto& m = SbaModel(ctx);
  std::int16_t result = -1;
  r.SilicaLoad = CheckedDiv((r.Throughput / F(s.UnitSystem.WaterVolume)) * s.FeedWater.Silica,
                            ResinLitres(s.UnitSystem, Volume(ctx)));
  if (r.SilicaLoad >= kMaxSilicaLoad) {
    r.SafetyFactor = r.SafetyFactor * kCutSilicaLoad / r.SilicaLoad;
    EvalSbaCapacityExisting(ctx);
    r.SilicaLoad = kCutSilicaLoad;
    result = 0;
  }
  r.NaohToSilica = CheckedDiv(r.RegenLevel / F(s.UnitSystem.RegenLevel), r.SilicaLoad);
  m.MinNaOHtoSi = m.f_MinNaOHtoSi(s.RegenInput.RegenTempC);
  const bool scan = InVesselScan(s.RunState);
  // A raise by 5 % that would pass the resin's highest level, and any raise of its own during the
  // run balancing, is not made: the NaOH stays too low for the silica load.
  auto declineRaise = [&] {
    ctx.Stores.WriteWarnFlag(W::NaohLowForSilica, 1);
    r.NaohCheckDone = core::FlagTrue;
  };
  auto raise = [&] {
    if (SbaBalancingRun(ctx) || r.RegenLevel * 1.05 > m.f_RegLevSBA_Max()) {
      declineRaise();
      return;
    }
    r.RegenLevel *= 1.05;
    result = 0;
  };
  if (memo.NaohSilica != core::scan_memo::Declined && !core::IsSet(r.NaohCheckDone) && r.NaohToSilica < m.MinNaOHtoSi) {
    if (core::IsSet(r.NaohCorrectionAccepted) || memo.NaohSilica == core::scan_memo::Corrected ||
        SbaBalancingRun(ctx)) {
      raise();
    } else if (AskLoadWarning(ctx, 2, ctx.Records.SbaAnswers.NaohSilica, ctx.Records.SbaAnswers.NaohSilicaFlag)) {
      if (s.RunState.DesignType == core::design_type::Evaluation) {
        r.SafetyFactor = r.NaohToSilica * r.SafetyFactor / m.MinNaOHtoSi;
        EvalSbaCapacityExisting(ctx);
        result = 0;
      } else {
        raise();
        if (scan && result == 0) memo.NaohSilica = core::scan_memo::Corrected;
      }
      r.NaohCorrectionAccepted = core::FlagTrue;
    } else {
      ctx.Stores.WriteWarnFlag(W::NaohLowForSilica, 1);
      r.NaohCheckDone = core::FlagTrue;
      r.NaohCorrectionAccepted = core::FlagFalse;
      if (scan) memo.NaohSilica = core::scan_memo::Declined;
    }
  }
  if (memo.NaohSilica == core::scan_memo::Declined) ctx.Stores.WriteWarnFlag(W::NaohLowForSilica, 1);
  return result == 0 && !core::IsSet(r.NaohCheckDone) ? std::int16_t{0} : std::int16_t{-1};
}

void CalcSbaPressureDropExisting(DesignContext& ctx) {
  SbaRvp& r = ctx.Records.SbaRvp;
  const core::DesignState& s = ctx.State;
  r.Velocity = CheckedDiv(s.PlantInput.NetFlow, ctx.Stores.ReadSizeValue(core::StoSizVa::SbaArea));
  auto& m = SbaModel(ctx);
  const double gradient = m.f_DpSBA(r.Velocity);
  m.DpSBA = F(s.UnitSystem.Pressure) * r.Viscosity * r.CapacityBedDepth * gradient / F(s.UnitSystem.Length);
  m.MaxDpSBA = m.f_MaxDpSBA();
  if (m.DpSBA > m.MaxDpSBA) ctx.Stores.WriteWarnFlag(W::SbaPressureDropHigh, 1);
}

}  // namespace plz::design
