/*
 * Rates the WBA resin of a plant whose vessels are given, from resin volume and feed water through
 * to capacity, throughput, caustic dose and pressure drop. CalcWbaExisting clears the record and
 * fills in volume, organics and viscosity, then EvalWbaRunExisting takes the parameters and makes
 * up to two passes of capacity, organic check and dose. The steps hand over their figures through
 * ctx.Records.WbaRvp, the resin model in the slot and the regeneration store, not through
 * arguments, so their order matters. The pressure drop follows the run because it reads the flow
 * and bed depth set there.
 */
#include "design/ModCalc_WBArvp.h"

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/ModCalc_SACrvp.h"  // InVesselScan
#include "design/ModCalc_SBA.h"     // OrganicsAfterScavenger
#include "design/ModCalc_VolRvp.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "resins/WbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;

namespace {

resins::WbaResinModel& WbaResin(DesignContext& ctx) { return ctx.Slots.Wba.Get<resins::WbaResinModel>(); }

// Divisor that takes a feed concentration out of the plant's unit, so that constants such as 44
// for CO2 can be applied to it.
double Conc(const DesignContext& ctx) { return static_cast<double>(ctx.State.UnitSystem.Concentration); }

// Fills safety factor, ratio and caustic amount, plus the optimise choice, from the store or from
// the dialog. ParamsAsked keeps the dialog to one showing; after that the stored answers are read
// back.
void TakeWbaParameters(DesignContext& ctx, std::int16_t& optimise) {
  WbaRvp& r = ctx.Records.WbaRvp;
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  if (!core::IsSet(s.RunState.AskDesignParams) || core::IsSet(r.ParamsAsked)) {
    r.RegenRatio = st.ReadRegenValue(R::WbaRegenRatio);
    r.SafetyFactor = st.ReadRegenValue(R::WbaSafetyCoefficient);
    r.RegenerantAmount = st.ReadRegenValue(R::AnionNaohAmount);
    optimise = static_cast<std::int16_t>(st.ReadRegenValue(R::OptimizeNaoh));
    return;
  }
  DesignParameterDialog dialog;
  dialog.ExchangerCode = "WBA";
  // Known parameters, or a change of feed water, bring the stored values back into the boxes;
  // otherwise just a suggested ratio is filled in.
  if (core::IsSet(r.ParamsKnown) || core::IsSet(s.RunState.ChangeWater)) {
    dialog.AnionParameter[0] = FormatValue(ctx, st.ReadRegenValue(R::WbaSafetyCoefficient), "0.00");
    dialog.AnionParameter[2] = FormatValue(ctx, st.ReadRegenValue(R::WbaRegenRatio), "#,##0");
    dialog.AnionParameter[3] = FormatValue(ctx, st.ReadRegenValue(R::AnionNaohAmount), "#,##0");
    dialog.Choices.ChkOptiOH = static_cast<std::int16_t>(st.ReadRegenValue(R::OptimizeNaoh));
  } else {
    // The ratio is a percentage of the strong anions removed and rises with the organics per unit
    // of strong anions. Organics 10 with strong anions 2 give 110 + 2 * 5 = 120.
    r.RegenRatio = 110 + 2 * CheckedDiv(s.FeedWater.OrganicsPolar, s.FeedWater.StrongAnions / Conc(ctx));
    dialog.AnionParameter[2] = FormatValue(ctx, r.RegenRatio, "##0");
  }
  ShowParameterDialog(ctx, dialog);
  r.SafetyFactor = BoxValue(ctx, dialog.AnionParameter[0]);
  r.RegenRatio = BoxValue(ctx, dialog.AnionParameter[2]);
  r.RegenerantAmount = BoxValue(ctx, dialog.AnionParameter[3]);
  optimise = dialog.Choices.ChkOptiOH;
  // The answers must reach the store as well as the record: the run reads the ratio from the store
  // when it works out the caustic needed.
  st.WriteRegenValue(R::WbaSafetyCoefficient, r.SafetyFactor);
  st.WriteRegenValue(R::WbaRegenRatio, r.RegenRatio);
  st.WriteRegenValue(R::AnionNaohAmount, r.RegenerantAmount);
  st.WriteRegenValue(R::OptimizeNaoh, optimise);
  r.ParamsAsked = core::FlagTrue;
}

// Organics taken up per litre of resin in a run, g/l as KMnO4, at an uptake share.
double OrganicLoadPerLitre(const DesignContext& ctx, double share) {
  // Needs Throughput, FeedOrganics and ResinVolume already set. With a share of 0.8, 100 m3
  // treated, 5 g/m3 of organics and 1000 litres of resin the load is 0.8 * 100 * 5 / 1000 = 0.4
  // g/l.
  const WbaRvp& r = ctx.Records.WbaRvp;
  const core::UnitSystem& u = ctx.State.UnitSystem;
  return share * (r.Throughput / static_cast<double>(u.WaterVolume)) * static_cast<double>(r.FeedOrganics) /
         ResinLitres(u, r.ResinVolume);
}

}  // namespace

void CalcWbaExisting(DesignContext& ctx) {
  WbaRvp& r = ctx.Records.WbaRvp;
  core::DesignState& s = ctx.State;
  // RegenLevel and OperatingCapacity must start at 0: the capacity step takes two positive values
  // as the sign that a first pass has been made. Figures left from an earlier run would end the
  // loop after one pass, rated at the old level.
  r.RegenerantAmount = r.IonicLoad = r.OperatingCapacity = r.RegenRatio = r.RegenLevel = 0;
  r.OrganicLoad = r.SafetyFactor = r.NetFlow = r.Velocity = r.BedDepth = 0;
  CalcExistingResinVolumes(ctx);
  r.FeedOrganics = static_cast<float>(OrganicsAfterScavenger(ctx));
  const ResinVolumesRvp& v = ctx.Records.ResinVolumesRvp;
  r.ResinVolume = s.PlantConfig.WbaRegenSys == core::regen::CoFlow ? v.WbaVolumeCoFlow : v.WbaVolume;
  r.Viscosity = core::CalcWaterViscosity(s.FeedWater.TempC);
  r.RegenRatio = 110 + 2 * CheckedDiv(static_cast<double>(r.FeedOrganics), s.FeedWater.StrongAnions / Conc(ctx));
  EvalWbaRunExisting(ctx);
  CalcWbaPressureDropExisting(ctx);
  r.ParamsKnown = core::FlagTrue;
  ctx.Stores.WriteWarnFlag(W::WbaCapacityUnreasonable, r.OperatingCapacity >= WbaResin(ctx).CapTot ? 1 : 0);
  // Replaces the load the organic check left in the record, which used the resin's own uptake
  // share, by one at a fixed 80 %. It follows the run because it needs the final throughput.
  r.OrganicLoad = OrganicLoadPerLitre(ctx, 0.8);
}

void EvalWbaRunExisting(DesignContext& ctx) {
  WbaRvp& r = ctx.Records.WbaRvp;
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  const auto& fw = s.FeedWater;
  r.BedDepth = CheckedDiv(r.ResinVolume, st.ReadSizeValue(core::StoSizVa::WbaArea));
  st.WriteWarnFlag(W::WbaRegenRatioLow, 0);
  std::int16_t optimise = 0;
  TakeWbaParameters(ctx, optimise);
  // Set after the parameters are taken, since TakeWbaParameters reads this flag to choose what the
  // dialog shows.
  r.ParamsKnown = core::FlagTrue;
  st.WriteRegenValue(R::WbaSafetyCoefficientCopy, r.SafetyFactor);
  r.NetFlow = s.PlantInput.NetFlow;
  r.Converged = core::FlagFalse;
  // Must be known before the capacity step, whose base capacity depends on it.
  r.SpecificFlow = CheckedDiv(r.NetFlow, r.ResinVolume);

  const int type = s.RunState.DesignType;
  const double eq = ctx.Records.NeutralBalance.NaOHEqWeight;
  // The dose as entered, kept because an evaluation compares the caustic needed with it in both
  // passes.
  const double entered = r.RegenerantAmount;
  bool warned = false;
  // Two passes: the first rates the capacity without the level, the second with the level the
  // first gave. A level or capacity not above 0 after the first pass has nothing to rate.
  for (int pass = 0; pass < 2 && !core::IsSet(r.Converged); ++pass) {
    if (pass == 1 && !(r.RegenLevel > 0 && r.OperatingCapacity > 0)) {
      throw core::CalcError("WBA evaluation: no caustic dosage or no operating capacity to rate the resin with");
    }
    EvalWbaCapacityExisting(ctx);
    r.Throughput = CheckedDiv(r.OperatingCapacity * r.ResinVolume, fw.StrongAnions);
    // The check may lower the capacity, and the throughput has to follow it before the caustic is
    // worked out.
    if (CheckWbaOrganicsExisting(ctx)) r.Throughput = CheckedDiv(r.OperatingCapacity * r.ResinVolume, fw.StrongAnions);
    // Ratio 120, throughput 100, strong anions 5 and an equivalent weight of 40 need 40 * (120 *
    // 100 * 5 / 100) / 1000 = 24.
    const double needed = eq * (st.ReadRegenValue(R::WbaRegenRatio) * r.Throughput * fw.StrongAnions / 100) / 1000;
    if (type != core::design_type::Evaluation) {
      r.RegenerantAmount = needed;
      st.WriteRegenValue(R::AnionNaohAmount, needed);
    }
    if (type == core::design_type::Retrofit || optimise == 1) {
      r.RegenerantAmount = needed;
    } else {
      r.RegenerantAmount = type == core::design_type::Evaluation ? entered : st.ReadRegenValue(R::AnionNaohAmount);
      if (needed > r.RegenerantAmount && s.RunState.VesselSelect < core::vessel_select::Automatic) {
        if (!warned) ctx.Host.ShowMessage(core::Msg::IncreaseDosageOptimizeAcid);
        warned = true;
        // The entered dose cannot carry the run at the wanted ratio, so the run is shortened to
        // fit it. With 20 instead of the 24 needed above: 20 * 1000 / 40 / 1.2 / 5 = 83.3 in place
        // of 100, and the capacity is brought down to match.
        r.Throughput = CheckedDiv(r.RegenerantAmount * 1000 / eq / (r.RegenRatio / 100), fw.StrongAnions);
        r.OperatingCapacity = CheckedDiv(fw.StrongAnions * r.Throughput, r.ResinVolume);
      } else {
        // The dose stands and the ratio follows from it. A dose of 30 for the same run gives 30 *
        // 1000 / 40 / 500 * 100 = 150.
        r.RegenRatio = CheckedDiv(r.RegenerantAmount * 1000 / eq, r.Throughput * fw.StrongAnions) * 100;
      }
    }
    r.RegenLevel = CheckedDiv(r.RegenerantAmount, r.ResinVolume);
  }
}

// Multiplies the base capacity by the safety factor and four corrections. The level correction
// kWBA4 stays at 1 until a previous pass has left a level and a capacity; using it is what marks
// the run as converged.
void EvalWbaCapacityExisting(DesignContext& ctx) {
  WbaRvp& r = ctx.Records.WbaRvp;
  const core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  auto& m = WbaResin(ctx);
  m.CapTot = m.f_CapTot();
  const int pos = s.PlantInput.DegasifierPos;
  // With a degasifier ahead of the SAC or the WBA its residual CO2 counts. Otherwise the
  // alkalinity is taken as CO2 too: M 3, P 0 and 5 of free CO2 give 3 * 44 + 5 = 137 when
  // Concentration is 1.
  const double co2 = pos == core::degasifier::BeforeSac || pos == core::degasifier::BeforeWba
                         ? s.PlantInput.ResidualCo2
                         : (fw.MAlkalinity - fw.PAlkalinity) / Conc(ctx) * 44 + fw.FreeCo2;
  m.BaseCapWBA = m.f_BaseCapWBA(co2, r.SpecificFlow);
  m.kWBA1 = m.f_kWBA1();
  m.kWBA2 = m.f_kWBA2();
  // Behind a scavenger sulfate is counted together with chloride. Chloride 2, sulfate 1 and strong
  // anions 4 give 50 % without a scavenger and 75 % with one.
  const double strong = fw.Chloride + (core::scavenger::IsPlaced(s.PlantConfig.ScavengerPos) ? fw.Sulfate : 0.0);
  m.kWBA3 = m.f_kWBA3(CheckedDiv(100 * strong, fw.StrongAnions));
  if (r.RegenLevel > 0 && r.OperatingCapacity > 0) {
    m.kWBA4 = m.f_kWBA4(r.RegenLevel);
    r.Converged = core::FlagTrue;
  } else {
    m.kWBA4 = 1;
    r.Converged = core::FlagFalse;
  }
  r.OperatingCapacity = r.SafetyFactor * m.BaseCapWBA * m.kWBA1 * m.kWBA2 * m.kWBA3 * m.kWBA4;
  // As for a new plant: a capacity fit taken below its range gives 0 or less, and the resin in
  // place takes nothing; the engineer is told what to change.
  if (!(r.OperatingCapacity > 0)) {
    throw core::DesignRefused(core::Msg::WbaCapacityNotAboveZero, "WBA operating capacity not above 0",
                              core::TrimText(m.GradeResin + " " + m.NameResin));
  }
  r.IonicLoad = fw.StrongAnions;
}

// Compares the load at the resin's own uptake share with its limit, so Throughput must be current.
// During a vessel scan the engineer's answer is kept in the memo: Corrected repeats the correction
// without asking, Declined skips the comparison and raises the warning.
bool CheckWbaOrganicsExisting(DesignContext& ctx) {
  WbaRvp& r = ctx.Records.WbaRvp;
  core::ScanMemo& memo = ctx.State.ScanMemo;
  auto& m = WbaResin(ctx);
  r.OrganicLoad = OrganicLoadPerLitre(ctx, m.f_OrgEffic() / 100);
  m.MaxOrgWBA = m.f_MaxOrgWBA();
  bool lowered = false;
  if (memo.Organics != core::scan_memo::Declined && r.OrganicLoad > m.MaxOrgWBA) {
    bool yes = memo.Organics == core::scan_memo::Corrected;
    if (!yes) yes = IsYes(ctx.Host.ShowMessage(core::Msg::WbaOrganicLoadTooHigh));
    if (yes) {
      // A factor of 0.9, a limit of 3 and a load of 4 give 0.95 * 3 * 0.9 / 4 = 0.64. The new
      // factor stays in the record, so a second pass rates the capacity with it.
      r.SafetyFactor = 0.95 * m.MaxOrgWBA * r.SafetyFactor / r.OrganicLoad;
      ctx.Stores.WriteRegenValue(R::WbaSafetyCoefficient, r.SafetyFactor);
      r.OperatingCapacity *= r.SafetyFactor;
      if (InVesselScan(ctx.State.RunState)) memo.Organics = core::scan_memo::Corrected;
      lowered = true;
    } else {
      ctx.Stores.WriteWarnFlag(W::WbaOrganicLoadHigh, 1);
      if (InVesselScan(ctx.State.RunState)) memo.Organics = core::scan_memo::Declined;
    }
  }
  if (memo.Organics == core::scan_memo::Declined) ctx.Stores.WriteWarnFlag(W::WbaOrganicLoadHigh, 1);
  return lowered;
}

void CalcWbaPressureDropExisting(DesignContext& ctx) {
  WbaRvp& r = ctx.Records.WbaRvp;
  const core::UnitSystem& u = ctx.State.UnitSystem;
  ctx.Stores.WriteWarnFlag(W::WbaPressureDropHigh, 0);
  r.Velocity = CheckedDiv(r.NetFlow, ctx.Stores.ReadSizeValue(core::StoSizVa::WbaArea));
  auto& m = WbaResin(ctx);
  // The resin's drop per unit of depth at this velocity, times the depth in the base length unit
  // and the viscosity, then turned into the plant's pressure unit.
  m.DpWBA = m.f_DpWBA(r.Velocity) * r.BedDepth / static_cast<double>(u.Length) * r.Viscosity *
            static_cast<double>(u.Pressure);
  m.MaxDpWBA = m.f_MaxDpWBA();
  if (m.DpWBA > m.MaxDpWBA) ctx.Stores.WriteWarnFlag(W::WbaPressureDropHigh, 1);
}

}  // namespace plz::design
