/*
 * Sizes a WBA column or, for boron removal, a boron column kept in the same record.
 * DesignWbaColumn resets the record, settles weights and parameters and calls RunWbaDesignLoop,
 * which branches to the boron path or iterates the WBA. The iteration exists because volume,
 * specific flow, regeneration level and organic load depend on one another: CalcWbaResinVolume
 * settles volume against flow, CheckWbaOrganics may lower the safety factor, and a further pass
 * brings in the level correction. The boron path has its own iteration, which may lengthen the run
 * time. Loops stop at kMaxDesignPasses and note it through NoteLoopCapReached.
 */
#include "design/ModCalc_WBA.h"

#include <cmath>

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
#include "design/ModCalc_SBA.h"
#include "design/PlatingProcess.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/StoredValues.h"
#include "design/UnitFactor.h"
#include "resins/BoronResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;

namespace {

bool Boron(const DesignContext& ctx) { return ctx.State.RunState.ProcessCode == core::process::BoronRemoval; }
bool WbaVolumeTuned(DesignContext& ctx) { return ctx.Stores.ReadCustomValue(core::StoCusPz::TuneWbaVolume) > 0; }

// Net production of a run plus the stored addition. It is computed afresh on each call, as the run
// time may change during the design.
double GrossWbaThroughput(DesignContext& ctx) {
  const auto& s = ctx.State;
  return F(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime +
         ctx.Stores.ReadRegenValue(core::StoRegVa::WbaGrossAddition);
}

// The entries go to the store alone, and the boron path reads them from there.
void BoronDialog(DesignContext& ctx) {
  WbaDesign& r = ctx.Records.WbaDesign;
  DesignParameterDialog dialog;
  dialog.ExchangerCode = "BSR";
  if (core::IsSet(r.ParamsKnown)) {
    dialog.BoronParameter[0] = FormatValue(ctx, Regen(ctx, core::StoRegVa::WbaSafetyCoefficient), "0.00");
    dialog.BoronParameter[1] = core::DoubleText(Regen(ctx, core::StoRegVa::BoronEndpoint), Separators(ctx));
    // Boxes 2 to 5 map to four store slots that follow each other from BoronHclRatio on;
    // renumbering one of them would shift the values.
    for (int k = 0; k < 4; ++k) {
      dialog.BoronParameter[static_cast<std::size_t>(2 + k)] =
          FormatValue(ctx, Regen(ctx, static_cast<std::int16_t>(core::StoRegVa::BoronHclRatio + k)), "#,##0");
    }
    dialog.Choices.ChkNeut = Regen(ctx, core::StoRegVa::BoronNeutralizationStep) == 1 ? 1 : 0;
  }
  ShowParameterDialog(ctx, dialog);
  // Writes the six boxes to consecutive slots from WbaSafetyCoefficient on. The slots must keep
  // the order of the boxes, or the values read back above would land in the wrong place.
  for (int k = 0; k < 6; ++k) {
    ctx.Stores.WriteRegenValue(static_cast<std::int16_t>(core::StoRegVa::WbaSafetyCoefficient + k),
                               BoxValue(ctx, dialog.BoronParameter[static_cast<std::size_t>(k)]));
  }
  ctx.Stores.WriteRegenValue(core::StoRegVa::BoronNeutralizationStep, dialog.Choices.ChkNeut == 1 ? 1 : 0);
}

void WbaDialog(DesignContext& ctx) {
  WbaDesign& r = ctx.Records.WbaDesign;
  DesignParameterDialog dialog;
  dialog.ExchangerCode = "WBA";
  if (core::IsSet(r.ParamsKnown)) {
    dialog.AnionParameter[0] = FormatValue(ctx, Regen(ctx, core::StoRegVa::WbaSafetyCoefficient), "0.00");
    dialog.AnionParameter[2] = FormatValue(ctx, Regen(ctx, core::StoRegVa::WbaRegenRatio), "#,##0");
  }
  ShowParameterDialog(ctx, dialog);
  r.SafetyFactor = BoxValue(ctx, dialog.AnionParameter[0]);
  r.RegenRatio = BoxValue(ctx, dialog.AnionParameter[2]);
  ctx.Stores.WriteRegenValue(core::StoRegVa::WbaSafetyCoefficient, r.SafetyFactor);
  ctx.Stores.WriteRegenValue(core::StoRegVa::WbaRegenRatio, r.RegenRatio);
}

// The slot holds one of two model types, so the boron type is tried first. The value is also
// stored in the model, where RunBoronPath later reads CapTot.
double CapTotOf(DesignContext& ctx) {
  if (auto* b = ctx.Slots.Wba.As<resins::BoronResinModel>()) return b->CapTot = b->f_CapTot();
  auto& w = ctx.Slots.Wba.Get<resins::WbaResinModel>();
  return w.CapTot = w.f_CapTot();
}

void RunBoronPath(DesignContext& ctx) {
  WbaDesign& r = ctx.Records.WbaDesign;
  auto& s = ctx.State;
  auto& balance = ctx.Records.NeutralBalance;
  const auto& u = s.UnitSystem;
  EvalWbaCapacityFactors(ctx);
  if (!core::IsSet(r.VesselWidened)) SizeWbaVessel(ctx);
  // Taken after the capacity step, which may have lengthened the run time; the acid has to cover
  // the longer run.
  const double thr = GrossWbaThroughput(ctx);
  // The concentration the boron model works with is carried in the Silica field of the feed.
  const double b = s.FeedWater.Silica;
  const double ratio = Regen(
      ctx, s.PlantConfig.AcidType == core::acid::Hcl ? core::StoRegVa::BoronHclRatio : core::StoRegVa::BoronH2so4Ratio);
  // On this path OrganicLoad holds the acid amount; RegenerantAmount below is the caustic or soda
  // ash for neutralization.
  r.OrganicLoad = balance.AcidEqWeight * ratio * F(u.Concentration) * (b / 3.6) * thr / 100 / 1000;
  if (Regen(ctx, core::StoRegVa::BoronNeutralizationStep) == 1) {
    const double naoh = Regen(ctx, core::StoRegVa::BoronNaohNeutralization);
    // An NaOH entry of 0 means soda ash is used, so both the equivalent weight and the percentage
    // switch: 53 is the equivalent weight of Na2CO3.
    if (naoh == 0) balance.NaOHEqWeight = core::IsSet(u.Metric) ? 53 : 0.1509;
    const double p = (naoh == 0 ? Regen(ctx, core::StoRegVa::BoronSodaAshNeutralization) : naoh) / 100;
    const double capTot = ctx.Slots.Wba.Get<resins::BoronResinModel>().CapTot;
    // Counted on the total capacity of the resin, not on the load. Without the neutralization step
    // the amount stays at the 0 set at the start of the design.
    r.RegenerantAmount = balance.NaOHEqWeight * p * capTot / F(u.KiloUs) * r.ResinVolume / F(u.ResinVolume);
  }
}

}  // namespace

void DesignWbaColumn(DesignContext& ctx) {
  WbaDesign& r = ctx.Records.WbaDesign;
  core::DesignState& s = ctx.State;
  auto& fw = s.FeedWater;
  // The zeros matter to the iteration: with no regenerant and no volume, the first pass leaves out
  // the level correction. AssumedSpecificFlow is not cleared, so the search starts from the last
  // value found.
  r.RegenerantAmount = r.IonicLoad = r.OperatingCapacity = r.VesselArea = r.ResinVolume = r.VesselDiameter = 0;
  r.RegenRatio = r.RegenLevel = r.OrganicLoad = r.Velocity = r.SafetyFactor = r.GrossFlow = 0;
  r.BedDepth = r.WallThickness = 0;
  ctx.Stores.WriteWarnFlag(core::StoWarn::WbaOrganicLoadHigh, 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::WbaRegenRatioLow, 0);
  r.WaterViscosity = core::CalcWaterViscosity(fw.TempC);
  r.OrganicsAfterScavenger = static_cast<float>(OrganicsAfterScavenger(ctx));
  // The equivalent weights of this run: NaOH, replaced by Na2CO3 only where the boron path says so.
  ctx.Records.NeutralBalance.NaOHEqWeight = CausticEquivalentWeight(ctx);
  if (Boron(ctx)) ctx.Records.NeutralBalance.AcidEqWeight = AcidEquivalentWeight(ctx);
  // Overwrites the feed in the state itself, so later steps read the plating value as
  // StrongAnions.
  if (Plating(ctx)) fw.StrongAnions = fw.PlatingStrongAnions;
  if (!Boron(ctx)) {
    const double load = CheckedDiv(fw.StrongAnions, F(s.UnitSystem.Concentration));
    // The ratio starts at 110 and rises with the organics per unit of load: organics of 6 on a
    // load of 4 give 110 + 2 * 6 / 4 = 113. The dialog entry or the stored ratio then takes its
    // place.
    r.RegenRatio = RoundAsShown(ctx, 110 + 2 * static_cast<double>(r.OrganicsAfterScavenger) / load, "##0");
  }
  if (core::IsSet(s.RunState.AskDesignParams)) {
    if (Boron(ctx)) {
      BoronDialog(ctx);
    } else {
      WbaDialog(ctx);
    }
  } else {
    r.RegenRatio = Regen(ctx, core::StoRegVa::WbaRegenRatio);
    r.SafetyFactor = Regen(ctx, core::StoRegVa::WbaSafetyCoefficient);
  }
  ctx.Stores.WriteRegenValue(core::StoRegVa::WbaSafetyCoefficientCopy, r.SafetyFactor);
  // Needed before the loop, because the boron path reads the CapTot this call leaves in the model.
  const double capTot = CapTotOf(ctx);
  RunWbaDesignLoop(ctx);
  r.ParamsKnown = core::FlagTrue;
  // The capacity warning is raised for the WBA alone; for boron the flag is written as 0.
  ctx.Stores.WriteWarnFlag(core::StoWarn::WbaCapacityUnreasonable,
                           !Boron(ctx) && (r.OperatingCapacity >= capTot || r.UsedCapacity >= capTot) ? 1 : 0);
}

void RunWbaDesignLoop(DesignContext& ctx) {
  WbaDesign& r = ctx.Records.WbaDesign;
  const auto& s = ctx.State;
  const double m = F(s.UnitSystem.MinutesUs);
  const double t = s.PlantInput.RunTime;
  // Spreads the addition over the run: a net flow of 20 for 10 hours plus an addition of 10, with
  // a unit factor of 1, gives 210 / 10 = 21.
  r.GrossFlow = CheckedDiv(m * s.PlantInput.NetFlow * t + Regen(ctx, core::StoRegVa::LineGrossAddition), m * t);
  r.VesselWidened = core::FlagFalse;
  // Without a flow from an earlier design the search starts at 25.
  if (r.AssumedSpecificFlow <= 0) r.AssumedSpecificFlow = 25 * F(s.UnitSystem.SpecificFlow);
  if (Boron(ctx)) {
    RunBoronPath(ctx);
    return;
  }
  const double naohEq = ctx.Records.NeutralBalance.NaOHEqWeight;
  // The level correction needs a regenerant amount, which needs a volume. The first round
  // therefore sizes without the correction, and a later one repeats the sizing with the level just
  // found. The inner loop repeats as long as the organics check asks for more resin.
  for (int outer = 0;; ++outer) {
    if (outer == kMaxDesignPasses) {
      NoteLoopCapReached(ctx);
      return;
    }
    std::int16_t accepted = 0;
    for (int inner = 0; accepted == 0; ++inner) {
      if (inner == kMaxDesignPasses) {
        NoteLoopCapReached(ctx);
        break;
      }
      CalcWbaResinVolume(ctx);
      accepted = CheckWbaOrganics(ctx);
      r.RegenerantAmount = naohEq * r.RegenRatio * s.FeedWater.StrongAnions * GrossWbaThroughput(ctx) / 100 / 1000;
      // Next pass, this level feeds kWBA4, so it has to be updated even when the organics check
      // has just rejected the volume.
      r.RegenLevel = CheckedDiv(r.RegenerantAmount, r.ResinVolume);
    }
    // A vessel marked as widened keeps its size.
    if (!core::IsSet(r.VesselWidened)) SizeWbaVessel(ctx);
    if (core::IsSet(r.LevelCorrected)) return;
  }
}

// Finds the volume in one of three ways: from the run time for plating, from a tuned volume, or by
// iterating on the specific flow. It sets LevelCorrected, which tells RunWbaDesignLoop whether
// another round is needed.
void CalcWbaResinVolume(DesignContext& ctx) {
  WbaDesign& r = ctx.Records.WbaDesign;
  const auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  const auto& u = s.UnitSystem;
  auto& m = ctx.Slots.Wba.Get<resins::WbaResinModel>();
  const double thr = GrossWbaThroughput(ctx);
  m.CapTot = m.f_CapTot();
  if (Plating(ctx)) {
    m.BaseCapWBA = m.f_BaseCapWBA_New(s.PlantInput.RunTime);
    r.OperatingCapacity = r.SafetyFactor * m.BaseCapWBA;
    r.UsedCapacity = r.OperatingCapacity;
    r.IonicLoad = fw.StrongAnions;
    r.ResinVolume = CheckedDiv(r.IonicLoad * thr, r.OperatingCapacity);
    if (ctx.Stores.ReadWarnFlag(core::StoWarn::WbaVolumeByMaxFlow) == 1) {
      r.ResinVolume = Regen(ctx, core::StoRegVa::WbaResinVolume);
    }
    // Plating uses no level correction, so a single round is enough.
    r.LevelCorrected = core::FlagTrue;
    return;
  }
  if (WbaVolumeTuned(ctx)) {
    r.ResinVolume = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneWbaVolume) / F(u.ResinVolume);
    r.IonicLoad = fw.StrongAnions;
    // With the volume given, the capacity is the result: a load of 4 on 300 of water with a volume
    // of 0.8 gives 1500.
    r.OperatingCapacity = r.UsedCapacity = CheckedDiv(r.IonicLoad * thr, r.ResinVolume);
    // The level follows from the amount on the tuned volume: one pass settles it.
    r.LevelCorrected = core::FlagTrue;
    return;
  }
  // With the degasifier just before the SBA, or none, the CO2 comes from the feed: alkalinity less
  // the P value, at 44 per unit, plus the free CO2. An alkalinity of 3, a P value of 0 and 10 free
  // give 142. In other positions the residual CO2 applies.
  const double co2 =
      s.PlantInput.DegasifierPos == core::degasifier::BeforeSba || s.PlantInput.DegasifierPos == core::degasifier::None
          ? (fw.MAlkalinity - fw.PAlkalinity) / F(u.Concentration) * 44 + fw.FreeCo2
          : s.PlantInput.ResidualCo2;
  r.LevelCorrected = core::FlagTrue;
  double sf = 0;
  const double sixty = 60 * F(u.SpecificFlow);
  for (int pass = 0;; ++pass) {
    if (pass == kMaxDesignPasses) {
      NoteLoopCapReached(ctx);
      return;
    }
    m.BaseCapWBA = m.f_BaseCapWBA(co2, r.AssumedSpecificFlow);
    m.kWBA1 = m.f_kWBA1();
    m.kWBA2 = m.f_kWBA2();
    // Share of chloride in the strong anions, in percent, with sulfate added when a scavenger is
    // placed. Chloride 2 and sulfate 1 out of 4 give 50 without and 75 with one.
    m.kWBA3 = m.f_kWBA3(
        CheckedDiv(100 * (fw.Chloride + (core::scavenger::IsPlaced(s.PlantConfig.ScavengerPos) ? fw.Sulfate : 0.0)),
                   fw.StrongAnions));
    // No level exists before the first amount and volume, so the factor is 1 and the flag asks for
    // another round.
    if (r.RegenerantAmount > 0 && r.ResinVolume > 0) {
      m.kWBA4 = m.f_kWBA4(r.RegenLevel);
    } else {
      m.kWBA4 = 1;
      r.LevelCorrected = core::FlagFalse;
    }
    r.OperatingCapacity = r.SafetyFactor * m.BaseCapWBA * m.kWBA1 * m.kWBA2 * m.kWBA3 * m.kWBA4;
    // A capacity fit taken below its range gives 0 or less: no WBA volume follows from it.
    if (!(r.OperatingCapacity > 0)) {
      // Ends the design with a message naming the resin. As the test is a negated comparison, it
      // also catches a capacity that is not a number.
      throw core::DesignRefused(core::Msg::WbaCapacityNotAboveZero, "WBA operating capacity not above 0",
                                core::TrimText(m.GradeResin + " " + m.NameResin));
    }
    r.UsedCapacity = r.OperatingCapacity;
    r.IonicLoad = fw.StrongAnions;
    // A volume fixed by the maximum flow comes from the store and ends the search; the capacity
    // above is still computed for the record.
    if (ctx.Stores.ReadWarnFlag(core::StoWarn::WbaVolumeByMaxFlow) != 0) {
      r.ResinVolume = Regen(ctx, core::StoRegVa::WbaResinVolume);
      return;
    }
    if (m.f_BvHmax() != sf) {
      r.ResinVolume = CheckedDiv(r.IonicLoad * thr, r.OperatingCapacity);
      sf = CheckedDiv(r.GrossFlow, r.ResinVolume);
    }
    if (static_cast<float>(sf) > static_cast<float>(sixty)) {
      // Above 60 the resin is increased until the flow fits: a gross flow of 30 on 0.4 is 75, so
      // the volume becomes 0.5. The same load on more resin means a lower UsedCapacity, while
      // OperatingCapacity keeps the model's value.
      r.ResinVolume = r.GrossFlow / sixty;
      sf = CheckedDiv(r.GrossFlow, r.ResinVolume);
      r.UsedCapacity = CheckedDiv(r.IonicLoad * thr, r.ResinVolume);
    }
    // The capacity was computed for an assumed flow, so the result stands once both agree within 5
    // percent. Assumed 25 and found 20 differ by 0.25, and the pass repeats with 20.
    if (std::abs(sf - r.AssumedSpecificFlow) / sf > 0.05) {
      r.AssumedSpecificFlow = sf;
      continue;
    }
    return;
  }
}

// Returns -1 when the volume is accepted and 0 when the safety factor was lowered and the volume
// must be computed again.
std::int16_t CheckWbaOrganics(DesignContext& ctx) {
  if (Plating(ctx)) return -1;
  WbaDesign& r = ctx.Records.WbaDesign;
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  auto& m = ctx.Slots.Wba.Get<resins::WbaResinModel>();
  r.OrganicLoad = m.f_OrgEffic() / 100 * s.PlantInput.NetFlow / F(u.FlowRate) * s.PlantInput.RunTime *
                  static_cast<double>(r.OrganicsAfterScavenger) / (F(u.ResinVolume) * r.ResinVolume / F(u.LitreToFt3));
  m.MaxOrgWBA = m.f_MaxOrgWBA();
  if (r.OrganicLoad <= m.MaxOrgWBA) return -1;
  // A tuned volume keeps its load: the correction cannot bring it down.
  if (WbaVolumeTuned(ctx) || !IsYes(ctx.Host.ShowMessage(core::Msg::WbaOrganicLoadTooHigh))) {
    ctx.Stores.WriteWarnFlag(core::StoWarn::WbaOrganicLoadHigh, 1);
    return -1;
  }
  // Less capacity means more resin and so a lower load per volume, with 5 percent in hand. A limit
  // of 10, a load of 12 and a factor of 0.9 give 0.7125; if the other factors hold, the load drops
  // to 9.5.
  r.SafetyFactor = 0.95 * m.MaxOrgWBA * r.SafetyFactor / r.OrganicLoad;
  // Stored as well, so a later design that does not ask starts from the lowered factor.
  ctx.Stores.WriteRegenValue(core::StoRegVa::WbaSafetyCoefficient, r.SafetyFactor);
  return 0;
}

// Iterates capacity, volume and specific flow for the boron resin. Where the flow exceeds 25, it
// lengthens the run instead of adding resin directly: more water per run needs more volume, which
// brings the flow down.
void EvalWbaCapacityFactors(DesignContext& ctx) {
  WbaDesign& r = ctx.Records.WbaDesign;
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  auto& m = ctx.Slots.Wba.Get<resins::BoronResinModel>();
  const double b = s.FeedWater.Silica;
  const double twentyFive = 25 * F(u.SpecificFlow);
  bool adjustedShown = false;
  for (int pass = 0; pass < kMaxDesignPasses; ++pass) {
    m.BaseCapWBA = m.f_BaseCapWBA(b, r.AssumedSpecificFlow);
    m.kWBA1 = m.f_kWBA1();
    m.kWBA2 = m.f_kWBA2();
    m.kWBA3 = m.f_kWBA3(Regen(ctx, core::StoRegVa::BoronEndpoint));
    m.kWBA4 = m.f_kWBA4();
    r.OperatingCapacity =
        Regen(ctx, core::StoRegVa::WbaSafetyCoefficient) * m.BaseCapWBA * m.kWBA1 * m.kWBA2 * m.kWBA3 * m.kWBA4;
    const double water = s.PlantInput.NetFlow / F(u.FlowRate) * s.PlantInput.RunTime +
                         Regen(ctx, core::StoRegVa::WbaGrossAddition) / F(u.WaterVolume);
    r.ResinVolume = CheckedDiv(F(u.LitreToFt3) * b * water, r.OperatingCapacity / F(u.KiloUs));
    const double sf = CheckedDiv(r.GrossFlow, r.ResinVolume);
    if (static_cast<float>(sf) <= static_cast<float>(twentyFive)) {
      // The same 5 percent agreement between assumed and found flow as for the WBA ends the
      // search.
      if (std::abs(sf - r.AssumedSpecificFlow) / sf > 0.05) {
        r.AssumedSpecificFlow = sf;
        continue;
      }
      return;
    }
    // Message 212 once while no other message came between.
    if (!adjustedShown && ctx.Host.LastMessageNumber() != core::Msg::RegenIntervalAdjusted) {
      ctx.Host.ShowMessage(core::Msg::RegenIntervalAdjusted);
    }
    // Set even when the message was held back, so a series of small steps does not bring it up
    // again.
    adjustedShown = true;
    // Changes the plant's run time for the rest of the design. With no addition, a flow of 26
    // falls to about 25.5 after one step and just below 25 after two.
    s.PlantInput.RunTime *= 1.02;
    // The capacity is then evaluated at the limit itself, so that the steps in run time alone
    // bring the flow down.
    r.AssumedSpecificFlow = twentyFive;
  }
  // Reached when no pass settled; the values of the last one stay in the record.
  NoteLoopCapReached(ctx);
}

}  // namespace plz::design
