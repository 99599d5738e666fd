/*
 * Sizes the single SBA column that removes nitrate in a new plant and tests it against the organic
 * load. DesignNitrateSba takes the dosage, safety coefficient and organics removal from the dialog
 * or the stores and starts RunNitrateLoop, whose passes work out capacity and volume, test the
 * load and size the vessel until the bed depth settles. The steps hand results on through
 * ctx.Records.NitrateDesign and through fields of the resin model in the SBA slot, which
 * NitrateModelOf wraps so that both resin families are called alike. A rerun of the loop alone
 * relies on the parameters already in the record.
 */
#include "design/ModCalc_DeNitr.h"

#include <cmath>
#include <functional>
#include <string>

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
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/SlotModels.h"
#include "design/UnitFactor.h"
#include "resins/NitrateResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;

namespace {

// The addition is read from the store at each call, so a value stored between two passes enters
// the next one.
double GrossNitrateThroughput(DesignContext& ctx) {
  const auto& s = ctx.State;
  return F(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime +
         ctx.Stores.ReadRegenValue(core::StoRegVa::SbaGrossAddition);
}

// The closures and pointers refer to the model itself, so the result is valid only while the slot
// keeps that model. The functions below bind anew on each call instead of storing it.
template <class M>
NitrateModel Bind(M& m) {
  NitrateModel n;
  n.orgEffic = [&m] { return m.f_OrgEffic(); };
  n.capTot = [&m] { return m.f_CapTot(); };
  n.maxOrg = [&m] { return m.f_MaxOrgSBA(); };
  n.orgBrine = [&m] { return m.f_OrgSBAbrine(); };
  n.leakNo3 = [&m](double level, double temp) { return m.f_LeakNO3(level, temp); };
  n.kSba6 = [&m](double end, double avg) { return m.f_kSBA6(end, avg); };
  n.kSba7 = [&m](double temp, double level) { return m.f_kSBA7(temp, level); };
  n.baseCap = [&m](float a, float b, float c) { return m.f_BaseCapSBA_NO3(a, b, c); };
  // The brine level is handed as a copy: an SBA class bounds its first argument as a share.
  n.kSba1 = [&m](double level) {
    double arg = level;
    return m.f_kSBA1(arg);
  };
  n.dpSba = [&m](double velocity) { return m.f_DpSBA(velocity); };
  n.maxDp = [&m] { return m.f_MaxDpSBA(); };
  // Results are kept in the model's own fields: what is written through one of these pointers is
  // seen by a later binding of the same model. CheckNitrateOrganics passes its two limits to
  // ShowNitrateWarning this way.
  n.DpSBA = &m.DpSBA;
  n.MaxDpSBA = &m.MaxDpSBA;
  n.LeakSBA = &m.LeakSBA;
  n.BaseCapSBA = &m.BaseCapSBA;
  n.kSBA1 = &m.kSBA1;
  n.kSBA6 = &m.kSBA6;
  n.kSBA7 = &m.kSBA7;
  n.CapTot = &m.CapTot;
  n.MaxOrgSBA = &m.MaxOrgSBA;
  n.OrgSBAbrine = &m.OrgSBAbrine;
  return n;
}

}  // namespace

std::string NitrateResinName(DesignContext& ctx) {
  if (auto* n = ctx.Slots.Sba.As<resins::NitrateResinModel>())
    return core::TrimText(n->GradeResin + " " + n->NameResin);
  const auto& sba = ctx.Slots.Sba.Get<resins::SbaResinModel>();
  return core::TrimText(sba.GradeResin + " " + sba.NameResin);
}

NitrateModel NitrateModelOf(DesignContext& ctx) {
  // The selective family is tried first and may be absent; the Get for the SBA family is the call
  // that fails when the slot holds neither.
  if (auto* n = ctx.Slots.Sba.As<resins::NitrateResinModel>()) return Bind(*n);
  return Bind(ctx.Slots.Sba.Get<resins::SbaResinModel>());
}

// Resets the record, takes the parameters, runs the loop and grades the capacity. ParamsKnown is
// left out of the reset because it decides which boxes the dialog shows filled.
void DesignNitrateSba(DesignContext& ctx) {
  NitrateDesign& r = ctx.Records.NitrateDesign;
  core::DesignState& s = ctx.State;
  ctx.Stores.WriteWarnFlag(core::StoWarn::SbaOrganicLoadHigh, 0);
  r.RegenerantAmount = r.OperatingCapacity = r.VesselArea = r.ResinVolume = r.VesselDiameter = r.GrossFlow = 0;
  r.RegenLevel = r.Velocity = r.OrganicLoad = r.SafetyFactor = 0;
  // With the previous depth at 0, a bed deeper than 0 cannot pass the settling test at the first
  // attempt, so a second pass confirms it.
  r.PreviousBedDepth = r.BedDepth = r.WallThickness = 0;
  // Cleared here and not in RunNitrateLoop, because a rerun of the loop must still find the
  // answer.
  r.OrganicsAnswer = core::scan_memo::None;
  r.WaterViscosity = core::CalcWaterViscosity(s.FeedWater.TempC);
  NitrateModel m = NitrateModelOf(ctx);
  if (core::IsSet(s.RunState.AskDesignParams)) {
    r.OrganicsRemoval = m.orgEffic();
    DesignParameterDialog dialog;
    dialog.ExchangerCode = "SBA";
    dialog.AnionDosageCaption = "NaCl regeneration dosage";
    // On a first design just the organics removal is filled in, from the resin; dosage and safety
    // coefficient are left for the engineer. Later designs show the stored figures.
    if (core::IsSet(r.ParamsKnown)) {
      dialog.AnionParameter[5] = FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SbaNaohDosage), "##0.0");
      dialog.AnionParameter[1] =
          FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SbaSafetyCoefficient), "#0.00");
      dialog.AnionParameter[8] = FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SbaOrganicRemoval), "##0");
    } else {
      dialog.AnionParameter[8] = FormatValue(ctx, r.OrganicsRemoval, "##0");
    }
    ShowParameterDialog(ctx, dialog);
    r.RegenLevel = BoxValue(ctx, dialog.AnionParameter[5]);
    r.SafetyFactor = BoxValue(ctx, dialog.AnionParameter[1]);
    // The efficiency the engineer confirmed; an empty box keeps the resin's own.
    const double typed = BoxValue(ctx, dialog.AnionParameter[8]);
    if (typed > 0) r.OrganicsRemoval = typed;
    ctx.Stores.WriteRegenValue(core::StoRegVa::SbaNaohDosage, r.RegenLevel);
    ctx.Stores.WriteRegenValue(core::StoRegVa::SbaSafetyCoefficient, r.SafetyFactor);
    ctx.Stores.WriteRegenValue(core::StoRegVa::SbaOrganicRemoval, r.OrganicsRemoval);
  } else {
    r.RegenLevel = ctx.Stores.ReadRegenValue(core::StoRegVa::SbaNaohDosage);
    r.SafetyFactor = ctx.Stores.ReadRegenValue(core::StoRegVa::SbaSafetyCoefficient);
    r.OrganicsRemoval = ctx.Stores.ReadRegenValue(core::StoRegVa::SbaOrganicRemoval);
  }
  // Written before the loop: an organics correction lowers r.SafetyFactor afterwards, while the
  // copy keeps the figure as entered.
  ctx.Stores.WriteRegenValue(core::StoRegVa::SbaSafetyCoefficientCopy, r.SafetyFactor);
  RunNitrateLoop(ctx);
  r.ParamsKnown = core::FlagTrue;
  *m.CapTot = m.capTot();
  std::int16_t state = 0;
  // State 1 is a capacity at or above the resin's total, 2 one below the low limit of the unit
  // system, 0 the range between. In metric units with a total of 900, a capacity of 149 gives 2,
  // 150 gives 0 and 900 gives 1.
  if (r.OperatingCapacity >= *m.CapTot) {
    state = 1;
  } else if (r.OperatingCapacity < (core::IsSet(s.UnitSystem.Metric) ? 150 : 3275)) {
    state = 2;
  }
  ctx.Stores.WriteWarnFlag(core::StoWarn::SbaCapacityState, state);
}

// A pass either ends in an organics correction, after which the capacity is worked out again, or
// sizes the vessel and compares the depths. Corrections count against the same pass limit.
// PreviousBedDepth is not reset here, so a rerun compares with the depth of the earlier run.
void RunNitrateLoop(DesignContext& ctx) {
  NitrateDesign& r = ctx.Records.NitrateDesign;
  r.VesselWidened = core::FlagFalse;
  for (int pass = 0; pass < kMaxDesignPasses; ++pass) {
    EvalNitrateCapacity(ctx);
    const std::int16_t ok = CheckNitrateOrganics(ctx);
    if (ok == 0) continue;
    // Once VesselWidened is set the dimensions are kept. EvalNitrateCapacity does not touch
    // BedDepth, so the test below then finds the same depth again and the loop can end.
    if (!core::IsSet(r.VesselWidened)) SizeNitrateVessel(ctx);
    // Settled within 5 % of the previous depth: from 1.50 to 1.56 the change of 0.06 is below
    // 0.075 and the loop ends; from 1.50 to 1.60 it is 0.10 and another pass follows.
    if (r.PreviousBedDepth * 5 / 100 >= std::abs(r.PreviousBedDepth - r.BedDepth)) return;
    r.PreviousBedDepth = r.BedDepth;
  }
  NoteLoopCapReached(ctx);
}

namespace {

// The share of the blend's total flow to be treated: mixed with the feed it gives 1 mg/l less
// nitrate than the highest wanted.
void BlendNetFlow(DesignContext& ctx, double leak) {
  core::DesignState& s = ctx.State;
  auto& plant = s.PlantInput;
  // Nitrate in mg/l, at 62 mg per milliequivalent. In this process EndConductivity carries the
  // highest nitrate wanted, in the same unit.
  const double n = s.FeedWater.Nitrate / F(s.UnitSystem.Concentration) * 62;
  const double t = s.TreatedWaterSpec.EndConductivity;
  // Solves NetFlow * leak + (TotalFlow - NetFlow) * n = TotalFlow * (t - 1). A total flow of 100
  // with n = 62, t = 26 and a leakage of 12 gives (2500 - 6200) / (12 - 62) = 74, and 74 * 12 + 26
  // * 62 is 2500 again.
  plant.NetFlow = CheckedDiv((t - 1) * plant.TotalFlow - plant.TotalFlow * n, leak - n);
}

}  // namespace

// Needs RegenLevel and SafetyFactor in the record. A tuned volume is taken as given and the
// capacity follows from it; otherwise the capacity comes from the model and the volume follows.
void EvalNitrateCapacity(DesignContext& ctx) {
  NitrateDesign& r = ctx.Records.NitrateDesign;
  core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  if (SbaVolumeTuned(ctx)) {
    r.ResinVolume = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSbaVolume);
    r.TunedAddition = ctx.Stores.ReadRegenValue(core::StoRegVa::SbaGrossAddition);
    if (ctx.Stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1) {
      // Holds the stored amount while the volume changes: 600 on a volume of 4 gives a level of
      // 150, and the product further down returns 600.
      r.RegenLevel = CheckedDiv(ctx.Stores.ReadRegenValue(core::StoRegVa::NaclAmount), r.ResinVolume);
    }
    // A tuned volume treats the share of a blend as an untuned pass works it out, so that a line
    // reopened on its tuning does not take the net flow of the hidden box instead.
    if (s.PlantInput.TotalFlow != 0) {
      NitrateModel m = NitrateModelOf(ctx);
      *m.LeakSBA = m.leakNo3(r.RegenLevel, s.RegenInput.RegenTempC);
      BlendNetFlow(ctx, *m.LeakSBA);
    }
    // Must come after BlendNetFlow, since the throughput is worked out from NetFlow.
    r.OperatingCapacity = CheckedDiv(fw.Nitrate * GrossNitrateThroughput(ctx), r.ResinVolume);
    r.RegenerantAmount = r.RegenLevel * r.ResinVolume;
    return;
  }
  r.ChlorideRatio = static_cast<float>(CheckedDiv(fw.Chloride, fw.Nitrate));
  r.SulfateRatio = static_cast<float>(CheckedDiv(fw.Sulfate, fw.Nitrate));
  r.AlkalinityRatio = static_cast<float>(CheckedDiv(fw.MAlkalinity, fw.Nitrate));
  NitrateModel m = NitrateModelOf(ctx);
  *m.LeakSBA = m.leakNo3(r.RegenLevel, s.RegenInput.RegenTempC);
  auto& spec = s.TreatedWaterSpec;
  // Overwrites the figure in the shared specification, because kSba6 takes it from there; it
  // depends on the regeneration system alone.
  spec.EndSilica = s.PlantConfig.AnionRegenSys == core::regen::CoFlow ? 25 : 10;
  *m.BaseCapSBA = m.baseCap(r.ChlorideRatio, r.SulfateRatio, r.AlkalinityRatio);
  *m.kSBA1 = m.kSba1(r.RegenLevel);
  *m.kSBA6 = m.kSba6(spec.EndSilica, spec.AvgSilica);
  *m.kSBA7 = m.kSba7(s.RegenInput.RegenTempC, r.RegenLevel);
  r.OperatingCapacity = r.SafetyFactor * *m.BaseCapSBA * *m.kSBA1 * *m.kSBA6 * *m.kSBA7;
  // The capacity falls with the competing anions and is 0 or below where they are many beside
  // the nitrate: no volume of this resin removes it, and the engineer is told what to change.
  if (!(r.OperatingCapacity > 0)) {
    // The negated comparison also catches a capacity that is not a number.
    throw core::DesignRefused(core::Msg::NitrateCapacityNotAboveZero, "nitrate capacity not above 0",
                              NitrateResinName(ctx));
  }
  if (s.PlantInput.TotalFlow != 0) BlendNetFlow(ctx, *m.LeakSBA);
  r.ResinVolume = CheckedDiv(fw.Nitrate * GrossNitrateThroughput(ctx), r.OperatingCapacity);
  r.RegenerantAmount = r.RegenLevel * r.ResinVolume;
}

// Uses the resin volume of the current pass, so it must follow EvalNitrateCapacity.
std::int16_t CheckNitrateOrganics(DesignContext& ctx) {
  NitrateDesign& r = ctx.Records.NitrateDesign;
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  NitrateModel m = NitrateModelOf(ctx);
  const double water = s.PlantInput.NetFlow / F(u.FlowRate) * s.PlantInput.RunTime +
                       ctx.Stores.ReadRegenValue(core::StoRegVa::SbaGrossAddition) / F(u.WaterVolume);
  r.OrganicLoad = r.OrganicsRemoval / 100 * s.FeedWater.OrganicsPolar *
                  CheckedDiv(water, F(u.ResinVolume) * r.ResinVolume / F(u.LitreToFt3));
  *m.MaxOrgSBA = m.maxOrg();
  *m.OrgSBAbrine = m.orgBrine();
  // The flag is read at each use, so a change between the comparison and the correction counts in
  // the correction.
  const auto limit = [&] {
    return ctx.Stores.ReadWarnFlag(core::StoWarn::AnionOrganicLoadExceeded) == 1 ? *m.OrgSBAbrine : *m.MaxOrgSBA;
  };
  auto& memo = s.ScanMemo;
  std::int16_t result = -1;
  const bool declined = memo.Organics == core::scan_memo::Declined || r.OrganicsAnswer == core::scan_memo::Declined;
  if (!declined && r.OrganicLoad > limit()) {
    bool correct = false;
    if (SbaVolumeTuned(ctx)) {
      // A tuned volume keeps its load whatever the capacity: report it instead of correcting.
      ctx.Stores.WriteWarnFlag(core::StoWarn::SbaOrganicLoadHigh, 1);
    } else if (memo.Organics == core::scan_memo::Corrected || r.OrganicsAnswer == core::scan_memo::Corrected) {
      correct = true;
    } else {
      // Asked once a design: the passes of the loop and of the regeneration take the answer.
      correct = ShowNitrateWarning(ctx) != 0;
      r.OrganicsAnswer = correct ? core::scan_memo::Corrected : core::scan_memo::Declined;
      if (!correct) ctx.Stores.WriteWarnFlag(core::StoWarn::SbaOrganicLoadHigh, 1);
      // An automatic selection among custom vessels shares the answer through ScanMemo; otherwise
      // it stays in the record of this design.
      if (s.RunState.CustomVesselMode != core::custom_vessels::None &&
          s.RunState.VesselSelect == core::vessel_select::Automatic)
        memo.Organics = correct ? core::scan_memo::Corrected : core::scan_memo::Declined;
    }
    if (correct) {
      // With a limit of 10, a load of 12 and a coefficient of 0.9, the new coefficient is 0.99 *
      // 10 * 0.9 / 12 = 0.7425. The capacity falls in the same proportion, the volume grows, and
      // the load comes to 9.9 if the throughput stays.
      const double l = limit();
      // The margin goes into the safety coefficient too: the next pass works the capacity out
      // again from it, and without the margin the load would land on the limit and ask again.
      r.SafetyFactor = 0.99 * l * r.SafetyFactor / r.OrganicLoad;
      r.OperatingCapacity = 0.99 * l * r.OperatingCapacity / r.OrganicLoad;
      result = 0;
    }
    if (ctx.Stores.ReadWarnFlag(core::StoWarn::AnionOrganicLoadExceeded) == 1) memo.OrganicsWarned = core::FlagTrue;
  }
  // Once noted in the memo, the flag is set again on later calls, which keeps the brine limit in
  // force for them.
  if (core::IsSet(memo.OrganicsWarned)) ctx.Stores.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded, 1);
  if (declined) ctx.Stores.WriteWarnFlag(core::StoWarn::SbaOrganicLoadHigh, 1);
  return result;
}

// Here -1 asks for a correction, while -1 from CheckNitrateOrganics means accepted. Both limits
// must already be in the model.
std::int16_t ShowNitrateWarning(DesignContext& ctx) {
  const NitrateDesign& r = ctx.Records.NitrateDesign;
  NitrateModel m = NitrateModelOf(ctx);
  const double organics = F(ctx.State.UnitSystem.Organics);
  AnionWarning w;
  w.Kind = 1;
  // Marks the cells left blank; it has to agree with the indices 2, 3 and 7 filled below.
  w.Empty = {true, true, false, false, true, true, true, false};
  w.Cells[2] = r.OrganicLoad / organics;
  w.Cells[3] = *m.MaxOrgSBA / organics;
  w.Cells[7] = *m.OrgSBAbrine / organics;
  w.HighlightLoad = r.OrganicLoad > *m.MaxOrgSBA;
  return AnswerAnionWarning(ctx, w) ? -1 : 0;
}

}  // namespace plz::design
