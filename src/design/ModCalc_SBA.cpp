/*
 * Sizes an SBA column by iterating over acceptance tests as well as over depth and flow. Each pass
 * settles the silica leakage, evaluates capacity and volume, and then tests the organic load and
 * the ratio of caustic to silica; a failed test changes the safety factor or the level and forces
 * another pass. DesignSbaColumn builds the anion load and takes the parameters before it starts
 * the loop. Record, model and warning flags carry the state between steps, and a set warning also
 * marks a question as answered. The warning dialog at the end is shared by both load tests.
 */
#include "design/ModCalc_SBA.h"

#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/PlatingProcess.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/SlotModels.h"
#include "design/UnitFactor.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using core::CheckedLog;

namespace {

// With both conditions met, EvalSbaCapacity recalculates the level from the stored caustic amount
// on each pass. A tuned volume without the kept amount still lets the level be raised.
bool LevelFixedByTunedVolume(DesignContext& ctx) {
  return SbaVolumeTuned(ctx) && ctx.Stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1;
}

// Water per run in m3 (US: thousands of gallons) over litres of resin, the basis of the loads.
double RunWaterPerResin(DesignContext& ctx, double volume) {
  const auto& u = ctx.State.UnitSystem;
  const auto& p = ctx.State.PlantInput;
  // The unit factors are divided out first, so the load limits need no unit system: a flow of 50
  // over a run of 10 plus an addition of 20 is 520, and over 1000 litres that is 0.52.
  const double water = p.NetFlow / F(u.FlowRate) * p.RunTime +
                       ctx.Stores.ReadRegenValue(core::StoRegVa::SbaGrossAddition) / F(u.WaterVolume);
  return CheckedDiv(water, ResinLitres(u, volume));
}

// The SBA leakage of silica for the current level (silica leakage steps 1 to 3).
void EvalSilicaLeakage(DesignContext& ctx) {
  SbaDesign& r = ctx.Records.SbaDesign;
  const core::DesignState& s = ctx.State;
  auto& m = SbaModel(ctx);
  // Share of silica in the total anions in percent: silica of 6 counts as 0.1, which is 5 percent
  // of an anion load of 2 with a unit factor of 1.
  double pSi = CheckedDiv(100 * F(s.UnitSystem.Concentration) * s.FeedWater.Silica / 60, r.TotalAnions);
  m.LeakSBA = r.SafetyFactor * m.f_LeakSBA(r.RegenLevel, pSi, r.EstimatedBedDepth);
  if (s.PlantConfig.CationRegenSys == core::regen::CoFlow) {
    // Without a SAC stage that left a sodium leakage there is nothing to correct for.
    const auto* sac = ctx.Slots.Sac.As<resins::SacResinModel>();
    if (sac != nullptr) m.LeakSBA *= CoFlowSilicaLeakFactor(sac->NaLeak);
  }
}

// A silica requirement that cannot be met becomes the leakage achieved, kept to three decimals,
// with the end point above it.
void AcceptSilicaLeakage(DesignContext& ctx, double endRaise, bool formatEnd) {
  auto& spec = ctx.State.TreatedWaterSpec;
  // The margin of 0.002 exceeds what rounding can take away, so the new average stays above the
  // leakage: 0.0314 becomes 0.033.
  spec.AvgSilica = core::RoundHalfUp(SbaModel(ctx).LeakSBA + 0.002, 3);
  spec.EndSilica += endRaise;
  if (formatEnd) spec.EndSilica = core::RoundHalfUp(spec.EndSilica, 2);
  // Keeps the end point above the average. An average of 0.2 against an end point raised from 0.1
  // to 0.15 gives 0.25.
  if (spec.EndSilica <= spec.AvgSilica) spec.EndSilica = core::RoundHalfUp(spec.AvgSilica + endRaise, 3);
  ctx.Stores.WriteWarnFlag(core::StoWarn::SilicaLeakHigh, 1);
}

// Brings the leakage within the requirement or adapts the requirement to it. The leakage is
// calculated before the flag is looked at, because later steps read it from the model even after a
// miss was accepted.
void SilicaLeakageStep(DesignContext& ctx) {
  SbaDesign& r = ctx.Records.SbaDesign;
  auto& spec = ctx.State.TreatedWaterSpec;
  auto& m = SbaModel(ctx);
  EvalSilicaLeakage(ctx);
  if (ctx.Stores.ReadWarnFlag(core::StoWarn::SilicaLeakHigh) != 0 || m.LeakSBA <= spec.AvgSilica) return;
  if (LevelFixedByTunedVolume(ctx)) {
    // The level follows from the kept amount: raising it would be undone by the next pass.
    AcceptSilicaLeakage(ctx, 0.1, true);
    return;
  }
  if (!IsYes(AskQuotingSilicaLeak(ctx, core::Msg::SilicaNotAchieved, m.LeakSBA))) {
    AcceptSilicaLeakage(ctx, 0.1, true);
    return;
  }
  const double step = 2.5 * F(ctx.State.UnitSystem.RegenLevel);
  const double maximum = m.f_RegLevSBA_Max();
  for (int n = 0; n < kMaxDesignPasses * 10; ++n) {
    // Tested before the level is raised, so this loop does not pass the maximum: from 98.5 with a
    // step of 2.5 and a maximum of 100 it stops at 98.5, whose leakage is still in the model.
    if (r.RegenLevel + step > maximum) {
      // The last accepted level, at most the maximum, stays with its leakage.
      AskQuotingSilicaLeak(ctx, core::Msg::SilicaNotAchievedAtMaxNaoh, m.LeakSBA);
      // The answer to the message is not used; at the maximum the achieved leakage is accepted
      // with the smaller raise of 0.05.
      AcceptSilicaLeakage(ctx, 0.05, false);
      return;
    }
    r.RegenLevel += step;
    EvalSilicaLeakage(ctx);
    if (m.LeakSBA <= spec.AvgSilica) return;
  }
  NoteLoopCapReached(ctx);
}

}  // namespace

// The share the scavenger removes is deducted if one is placed: 60 percent off organics of 5
// leaves 2. Without a scavenger the removal counts as 0, whatever the scavenger record holds.
double OrganicsAfterScavenger(const DesignContext& ctx) {
  const double removal =
      core::scavenger::IsPlaced(ctx.State.PlantConfig.ScavengerPos) ? ctx.Records.ScavengerDesign.OrganicsRemoval : 0.0;
  return (100 - removal) * ctx.State.FeedWater.OrganicsPolar / 100;
}

void DesignSbaColumn(DesignContext& ctx) {
  SbaDesign& r = ctx.Records.SbaDesign;
  core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const double conc = F(s.UnitSystem.Concentration);
  // An earlier Yes to raising the caustic must not carry over, or CheckSbaNaohToSilica would raise
  // the level without asking.
  r.NaohRaiseAccepted = core::FlagFalse;
  ctx.Stores.WriteWarnFlag(core::StoWarn::SilicaLeakHigh, 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::SbaOrganicLoadHigh, 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::NaohLowForSilica, 0);
  // ParamsKnown is deliberately absent from these resets, because it decides below whether the
  // dialog opens with the stored values.
  r.RegenerantAmount = r.TotalAnions = r.OperatingCapacity = r.VesselArea = r.ResinVolume = r.VesselDiameter = 0;
  r.GrossFlow = r.RegenLevel = r.Velocity = r.SilicaLoad = r.OrganicLoad = r.SafetyFactor = 0;
  r.AssumedSpecificFlow = r.CO2Load = r.EstimatedBedDepth = r.BedDepth = r.WallThickness = 0;
  r.NaohSilicaOk = r.OrganicsOk = core::FlagFalse;
  // Every design makes its own specific-flow checks.
  r.FlowAdjustCount = 0;
  r.EstimatedBedDepth = 2.5 * F(s.UnitSystem.Length);
  r.WaterViscosity = core::CalcWaterViscosity(fw.TempC);
  r.OrganicsAfterScavenger = static_cast<float>(OrganicsAfterScavenger(ctx));
  // Without a degasifier the load is free carbon dioxide plus the alkalinity difference M minus P:
  // 8.8 / 44 + 3 = 3.2 with a unit factor of 1. With one, the residual carbon dioxide alone
  // counts, and 8.8 gives 0.2.
  r.CO2Load = s.PlantInput.DegasifierPos == core::degasifier::None
                  ? fw.FreeCo2 / 44 * conc + (fw.MAlkalinity - fw.PAlkalinity)
                  : conc * s.PlantInput.ResidualCo2 / 44;
  // This total is the divisor for all anion shares and sets the resin volume, so it must be
  // complete before the loop starts.
  r.TotalAnions = Plating(ctx)
                      ? fw.PlatingWeakAnions + fw.PlatingStrongAnions
                      : fw.Nitrate + fw.Chloride + fw.Sulfate + fw.OtherAnions + conc * fw.Silica / 60 + r.CO2Load;

  auto& m = SbaModel(ctx);
  if (core::IsSet(s.RunState.AskDesignParams)) {
    // The model's removal is the proposal for a first design; later designs show the stored value
    // instead.
    r.OrganicsRemoval = m.f_OrgEffic();
    DesignParameterDialog dialog;
    dialog.ExchangerCode = "SBA";
    if (core::IsSet(r.ParamsKnown)) {
      dialog.AnionParameter[5] = FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SbaNaohDosage), "##0.0");
      dialog.AnionParameter[1] =
          FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SbaSafetyCoefficientCopy), "0.00");
      dialog.AnionParameter[8] = FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SbaOrganicRemoval), "##0");
    } else {
      dialog.AnionParameter[8] = FormatValue(ctx, r.OrganicsRemoval, "#,##0");
    }
    ShowParameterDialog(ctx, dialog);
    r.RegenLevel = BoxValue(ctx, dialog.AnionParameter[5]);
    r.GivenRegenLevel = r.RegenLevel;
    r.SafetyFactor = BoxValue(ctx, dialog.AnionParameter[1]);
    r.OrganicsRemoval = BoxValue(ctx, dialog.AnionParameter[8]);
    ctx.Stores.WriteRegenValue(core::StoRegVa::SbaNaohDosage, r.RegenLevel);
    ctx.Stores.WriteRegenValue(core::StoRegVa::SbaSafetyCoefficient, r.SafetyFactor);
    ctx.Stores.WriteRegenValue(core::StoRegVa::SbaOrganicRemoval, r.OrganicsRemoval);
  } else {
    r.RegenLevel = ctx.Stores.ReadRegenValue(core::StoRegVa::SbaNaohDosage);
    r.SafetyFactor = ctx.Stores.ReadRegenValue(core::StoRegVa::SbaSafetyCoefficient);
    r.OrganicsRemoval = ctx.Stores.ReadRegenValue(core::StoRegVa::SbaOrganicRemoval);
  }
  // A missing or negative removal would make the organic load zero or negative and so pass the
  // test below unnoticed; 80 percent is used in its place.
  if (r.OrganicsRemoval <= 0) r.OrganicsRemoval = 80;
  ctx.Stores.WriteRegenValue(core::StoRegVa::SbaSafetyCoefficientCopy, r.SafetyFactor);

  RunSbaDesignLoop(ctx);

  r.ParamsKnown = core::FlagTrue;
  m.CapTot = m.f_CapTot();
  ctx.Stores.WriteWarnFlag(core::StoWarn::SbaCapacityState, r.OperatingCapacity >= m.CapTot ? 1 : 0);
  // Compared with the requirement as it stands after the loop, which may already be the achieved
  // leakage.
  if (m.LeakSBA <= s.TreatedWaterSpec.AvgSilica) ctx.Stores.WriteWarnFlag(core::StoWarn::SilicaLeakHigh, 0);
}

// Ends when both load tests have passed and converged is set, or at the pass limit. The tests run
// in order: the silica test waits until the organic load is accepted, and the vessel is sized
// after both, because a failed test changes the capacity and with it the volume.
void RunSbaDesignLoop(DesignContext& ctx) {
  SbaDesign& r = ctx.Records.SbaDesign;
  const core::DesignState& s = ctx.State;
  bool converged = false;
  r.VesselWidened = core::FlagFalse;
  for (int pass = 0;; ++pass) {
    if (converged && core::IsSet(r.OrganicsOk) && core::IsSet(r.NaohSilicaOk)) return;
    if (pass == kMaxDesignPasses) {
      NoteLoopCapReached(ctx);
      return;
    }
    if (!core::layout::IsMixedBed(s.PlantConfig.AnionLayout) && !Plating(ctx)) SilicaLeakageStep(ctx);
    EvalSbaCapacity(ctx);
    r.OrganicsOk = CheckSbaOrganics(ctx);
    if (core::IsSet(r.OrganicsOk)) r.NaohSilicaOk = CheckSbaNaohToSilica(ctx);
    if (core::IsSet(r.OrganicsOk) && core::IsSet(r.NaohSilicaOk)) {
      if (!core::IsSet(r.VesselWidened)) SizeSbaVessel(ctx);
      // A depth within 5 percent of the guess is accepted: 2.5 allows 0.125, so a real depth of
      // 2.4 passes, while 2.3 becomes the new guess.
      if (r.EstimatedBedDepth * 5 / 100 >= std::abs(r.EstimatedBedDepth - r.BedDepth)) {
        converged = true;
      } else {
        r.EstimatedBedDepth = r.BedDepth;
      }
    }
    // The assumed flow is checked at most 13 times per design, as DesignSbaColumn alone resets the
    // count here. After that it stays fixed and the depth test decides on convergence.
    if (r.FlowAdjustCount > 12) continue;
    ++r.FlowAdjustCount;
    const double sf = CheckedDiv(r.GrossFlow, r.ResinVolume);
    // The assumed flow follows the calculated one with a band of 2 percent. From 25, a calculated
    // 30 raises it to 25.5 and a calculated 24 lowers it to 24.25.
    if (0.98 * sf > r.AssumedSpecificFlow) {
      r.AssumedSpecificFlow *= 1.02;
      converged = false;
    } else if (1.02 * sf < r.AssumedSpecificFlow) {
      r.AssumedSpecificFlow *= 0.97;
      converged = false;
    } else {
      converged = true;
    }
  }
}

// Calculates the capacity from the model, then the volume that holds one run's anions, and the
// caustic for it. The capacity is left as it stands when the flow warning is 1 or when the
// regeneration has set it; the volume and the amount are renewed in every case.
void EvalSbaCapacity(DesignContext& ctx) {
  SbaDesign& r = ctx.Records.SbaDesign;
  const core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const auto& u = s.UnitSystem;
  auto& m = SbaModel(ctx);
  const double throughput = F(u.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime +
                            ctx.Stores.ReadRegenValue(core::StoRegVa::SbaGrossAddition);
  if (ctx.Stores.ReadWarnFlag(core::StoWarn::SbaFlowRateHigh) != 1) {
    r.CO2Share = CheckedDiv(100 * r.CO2Load, r.TotalAnions);
    r.SilicaShare = CheckedDiv(100 * F(u.Concentration) * fw.Silica / 60, r.TotalAnions);
    if (!core::IsSet(ctx.Records.RegenDesign.SbaCapacityFromRegen)) {
      if (r.AssumedSpecificFlow <= 0) r.AssumedSpecificFlow = 25 * F(u.SpecificFlow);
      // With co-flow the base capacity also depends on the silica share, which is why the shares
      // are calculated first.
      m.BaseCapSBA = s.PlantConfig.AnionRegenSys == core::regen::CoFlow ? m.f_BaseCapSBA(r.RegenLevel, r.SilicaShare)
                                                                        : m.f_BaseCapSBA(r.RegenLevel);
      if (Plating(ctx)) {
        r.OperatingCapacity = r.SafetyFactor * m.BaseCapSBA;
      } else {
        m.kSBA1 = m.f_kSBA1(r.CO2Share);
        // Sulfate is counted with chloride when a scavenger is placed: with 1 of each in a total
        // of 5 the share is 40 percent instead of 20.
        const double pCl =
            CheckedDiv(100 * (fw.Chloride + (core::scavenger::IsPlaced(s.PlantConfig.ScavengerPos) ? fw.Sulfate : 0.0)),
                       r.TotalAnions);
        m.kSBA2 = m.TypeSBA == core::sba_type::Type2 ? m.f_kSBA2(pCl, r.RegenLevel) : m.f_kSBA2(pCl);
        m.kSBA3 = m.f_kSBA3(CheckedDiv(100 * fw.Nitrate, r.TotalAnions));
        m.kSBA4 = m.f_kSBA4(r.SilicaShare);
        m.kSBA5 = m.f_kSBA5(r.EstimatedBedDepth);
        m.kSBA6 = m.f_kSBA6(s.TreatedWaterSpec.EndSilica, s.TreatedWaterSpec.AvgSilica);
        m.kSBA7 = m.f_kSBA7(s.RegenInput.RegenTempC, m.RegLevSBA);
        m.kSBA8 = m.f_kSBA8(r.AssumedSpecificFlow);
        r.OperatingCapacity = r.SafetyFactor * m.BaseCapSBA * m.kSBA1 * m.kSBA2 * m.kSBA3 * m.kSBA4 * m.kSBA5 *
                              m.kSBA6 * m.kSBA7 * m.kSBA8;
      }
    }
  }
  const double custom = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSbaVolume);
  if (custom > 0) {
    // Entered in the delivered form; the design volume is that of the chloride form, so a resin
    // delivered in the (swollen) hydroxide form is brought back by its swelling.
    r.ResinVolume = custom / F(u.ResinVolume);
    if (core::IsSet(s.PlantConfig.AnionOhForm)) r.ResinVolume = CheckedDiv(r.ResinVolume, m.SwellinG);
    // The volume is given, so the capacity is what the anion load demands of it, and the value
    // from the factors is replaced.
    r.OperatingCapacity = CheckedDiv(throughput * r.TotalAnions, r.ResinVolume);
    if (ctx.Stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1) {
      r.RegenLevel = CheckedDiv(ctx.Stores.ReadRegenValue(core::StoRegVa::NaohAmount), r.ResinVolume);
    }
  } else {
    r.ResinVolume = CheckedDiv(throughput * r.TotalAnions, r.OperatingCapacity);
  }
  r.RegenerantAmount = r.RegenLevel * r.ResinVolume;
}

// Returns -1 when the load is accepted and 0 when the capacity was cut and another pass is needed;
// the loop stores the result directly in OrganicsOk.
std::int16_t CheckSbaOrganics(DesignContext& ctx) {
  if (Plating(ctx)) return -1;
  SbaDesign& r = ctx.Records.SbaDesign;
  auto& m = SbaModel(ctx);
  // Organics taken up per litre of resin: 80 percent of 5 with 0.5 of water per litre gives 2.
  r.OrganicLoad =
      r.OrganicsRemoval / 100 * static_cast<double>(r.OrganicsAfterScavenger) * RunWaterPerResin(ctx, r.ResinVolume);
  m.MaxOrgSBA = m.f_MaxOrgSBA();
  m.OrgSBAbrine = m.f_OrgSBAbrine();
  if (r.OrganicLoad <= m.MaxOrgSBA || ctx.Stores.ReadWarnFlag(core::StoWarn::SbaOrganicLoadHigh) != 0 ||
      ctx.Stores.ReadWarnFlag(core::StoWarn::AnionOrganicLoadExceeded) != 0) {
    return -1;
  }
  // A tuned volume keeps its load whatever the capacity: the correction cannot bring it down.
  if (SbaVolumeTuned(ctx) || ShowSbaWarning(ctx, 1) == 0) {
    ctx.Stores.WriteWarnFlag(core::StoWarn::SbaOrganicLoadHigh, 1);
    r.OrganicsOk = core::FlagTrue;
    return -1;
  }
  const double limit =
      ctx.Stores.ReadWarnFlag(core::StoWarn::AnionOrganicLoadExceeded) == 1 ? m.OrgSBAbrine : m.MaxOrgSBA;
  // Aims 3 percent below the limit. With a limit of 10, a load of 12 and a factor of 0.9 the new
  // factor is 0.7275; the lower capacity enlarges the volume and brings the load to about 9.7.
  r.SafetyFactor = 0.97 * limit * r.SafetyFactor / r.OrganicLoad;
  // The capacity is cut along with the factor, since EvalSbaCapacity does not rebuild it when it
  // comes from the regeneration.
  r.OperatingCapacity = 0.97 * limit * r.OperatingCapacity / r.OrganicLoad;
  return 0;
}

// Limits the silica load first and then tests the caustic available per silica, because the ratio
// needs the corrected load. A result of 0 asks the loop for another pass; -1 accepts.
std::int16_t CheckSbaNaohToSilica(DesignContext& ctx) {
  SbaDesign& r = ctx.Records.SbaDesign;
  const core::DesignState& s = ctx.State;
  std::int16_t result = -1;
  if (!Plating(ctx)) {
    auto& m = SbaModel(ctx);
    r.SilicaLoad = s.FeedWater.Silica * RunWaterPerResin(ctx, r.ResinVolume);
    if (r.SilicaLoad >= kMaxSilicaLoad) {
      if (SbaVolumeTuned(ctx)) {
        // A tuned volume keeps its silica load: report it instead of rescaling on every pass.
        ctx.Stores.WriteWarnFlag(core::StoWarn::NaohLowForSilica, 1);
      } else {
        // The load falls in proportion to the capacity, so scaling the factor by target over load
        // reaches the target. The reduced factor is also stored for later reads.
        r.SafetyFactor = r.SafetyFactor * kCutSilicaLoad / r.SilicaLoad;
        ctx.Stores.WriteRegenValue(core::StoRegVa::SbaSafetyCoefficient, r.SafetyFactor);
        EvalSbaCapacity(ctx);
        r.SilicaLoad = kCutSilicaLoad;
        result = 0;
      }
    }
    r.NaohToSilica = CheckedDiv(r.RegenLevel / F(s.UnitSystem.RegenLevel), r.SilicaLoad);
    m.MinNaOHtoSi = m.f_MinNaOHtoSi(s.RegenInput.RegenTempC);
    // Skipped once NaohSilicaOk is set, so an accepted shortage is not raised again.
    if (!core::IsSet(r.NaohSilicaOk) && r.NaohToSilica < m.MinNaOHtoSi) {
      if (LevelFixedByTunedVolume(ctx)) {
        ctx.Stores.WriteWarnFlag(core::StoWarn::NaohLowForSilica, 1);
        r.NaohSilicaOk = core::FlagTrue;
        r.NaohRaiseAccepted = core::FlagFalse;
      } else if (core::IsSet(r.NaohRaiseAccepted) || ShowSbaWarning(ctx, 2) != 0) {
        r.NaohRaiseAccepted = core::FlagTrue;
        r.RegenLevel *= 1.05;
        result = 0;
      } else {
        ctx.Stores.WriteWarnFlag(core::StoWarn::NaohLowForSilica, 1);
        r.NaohSilicaOk = core::FlagTrue;
        r.NaohRaiseAccepted = core::FlagFalse;
      }
    }
  }
  // Stored so that a later calculation without the dialog starts from the raised level.
  if (core::IsSet(r.NaohRaiseAccepted)) ctx.Stores.WriteRegenValue(core::StoRegVa::SbaNaohDosage, r.RegenLevel);
  return result;
}

std::int16_t ShowSbaWarning(DesignContext& ctx, std::int16_t kind) {
  const SbaDesign& r = ctx.Records.SbaDesign;
  return AskSbaLoadWarning(ctx, kind, r.OrganicLoad, r.SilicaLoad, r.NaohToSilica, !core::IsSet(r.OrganicsOk));
}

// The loads are parameters, so the question does not depend on the design record, but the limits
// come from the model and must have been calculated by the checks beforehand. Organic values are
// converted for display; silica load and ratio are shown as passed. Returns -1 for Yes and 0 for
// No.
std::int16_t AskSbaLoadWarning(DesignContext& ctx, std::int16_t kind, double organicLoad, double silicaLoad,
                               double naohToSilica, bool highlightLoad) {
  const auto& m = SbaModel(ctx);
  const double organics = F(ctx.State.UnitSystem.Organics);
  AnionWarning w;
  w.Kind = kind;
  w.Empty[0] = w.Empty[1] = true;
  w.Cells[2] = organicLoad / organics;
  w.Cells[3] = m.MaxOrgSBA / organics;
  w.Cells[7] = m.OrgSBAbrine / organics;
  w.Cells[4] = silicaLoad;
  w.Cells[5] = naohToSilica;
  w.Cells[6] = m.MinNaOHtoSi;
  // Kind 2 is the caustic question and kind 1 the organic one, so at most one of the two
  // highlights is set.
  w.HighlightSilica = kind == 2 && naohToSilica < m.MinNaOHtoSi;
  w.HighlightLoad = kind == 1 && highlightLoad;
  return AnswerAnionWarning(ctx, w) ? -1 : 0;
}

}  // namespace plz::design
