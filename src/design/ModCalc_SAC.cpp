/*
 * Sizes a SAC column by iteration: a guessed bed depth and specific flow give the capacity
 * corrections, the capacity gives a resin volume, and the resulting vessel and flow are compared
 * with the guesses. DesignSacColumn prepares the record and takes the acid level and safety
 * factor, then hands over to the loop. The steps share the design record, the SAC model and the
 * warning flags, so order matters: the model must hold current factors before the volume is
 * calculated. On the way the loop may also rewrite the conductivity requirement and the run time
 * in ctx.State.
 */
#include "design/ModCalc_SAC.h"

#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/CationColumnShared.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/PlatingProcess.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/SlotLevelLimits.h"
#include "design/SlotModels.h"
#include "resins/SacResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;

namespace {

// The model must already hold the factors, which EvalSacCapacityFactors fills. A safety factor of
// 0.9, a base of 1.2 and corrections of 1 give 1.08.
double SacDesignCapacity(const SacDesign& r, const resins::SacResinModel& m) {
  return r.SafetyFactor * m.BaseCapSAC * m.kSAC1 * m.kSAC2 * m.kSAC3 * m.kSAC4 * m.kSAC5 * m.kSAC6 * m.kSAC7 * m.kSAC8;
}

// Message 31 and the raise of the acid level until the conductivity is met or the level limit.
void CheckDesignConductivity(DesignContext& ctx) {
  SacDesign& r = ctx.Records.SacDesign;
  auto& spec = ctx.State.TreatedWaterSpec;
  CalcSacConductivityLeakage(ctx);
  // A nonzero flag means a miss was already accepted, so later passes of the loop refresh the
  // leakage without asking again.
  if (ctx.Stores.ReadWarnFlag(core::StoWarn::SacLeakHigh) != 0 || r.Conductivity <= spec.AvgConductivity) return;
  if (LevelFixedByCustomVolume(ctx)) {
    ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 1);
    return;
  }
  const std::string expected = FormatValue(ctx, r.Conductivity, "#0.00");
  if (!IsYes(ctx.Host.ShowMessageQuoting(core::Msg::ConductivityNotAchieved, {{"Conductivity", expected}}))) {
    ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 1);
    return;
  }
  const double step = 2.5 * static_cast<double>(ctx.State.UnitSystem.RegenLevel);
  for (int n = 0; n < kMaxDesignPasses * 10; ++n) {
    // The raised level is tried in the record itself, so the old one is needed to step back when
    // the range check refuses it.
    const double accepted = r.RegenLevel;
    r.RegenLevel += step;
    if (CheckRegenLevelRange(r.RegenLevel, 1, ctx.Slots, ctx.State.RunState)) {
      CalcSacConductivityLeakage(ctx);
      if (r.Conductivity <= spec.AvgConductivity) return;
      continue;
    }
    // Above the resin's maximum: the last accepted level stays, with its conductivity.
    r.RegenLevel = accepted;
    ctx.Host.ShowMessage(core::Msg::MinConductivityAtMaxAcid);
    // The end point moves by the same excess as the average: with 5 required, 7.3 achieved and an
    // end point of 10, the new end point is 12.3.
    spec.EndConductivity = core::RoundHalfUp(spec.EndConductivity + r.Conductivity - spec.AvgConductivity, 1);
    ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 1);
    return;
  }
  NoteLoopCapReached(ctx);
}

}  // namespace

void DesignSacColumn(DesignContext& ctx) {
  SacDesign& r = ctx.Records.SacDesign;
  core::DesignState& s = ctx.State;
  const SacDesign kept = r;
  r = SacDesign{};
  r.ParamsKnown = kept.ParamsKnown;
  r.GivenRegenLevel = kept.GivenRegenLevel;
  // The specific-flow search starts afresh at each design: started from the last design's end it
  // settles elsewhere within its tolerance, and the same plant calculated again would differ.
  r.VesselWidened = kept.VesselWidened;

  // Must be cleared before the loop: a flag left from the previous design would make
  // CheckDesignConductivity return before it asks.
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacPressureDropHigh, 0);
  // First guess for the depth correction kSAC3; the loop replaces it once a vessel has been sized.
  r.EstimatedDepth = 2 * static_cast<double>(s.UnitSystem.Length);
  r.InjectionTime =
      s.PlantConfig.AcidType == core::acid::Hcl && s.PlantConfig.CationRegenSys != core::regen::CoFlow ? 15 : 20;
  r.WaterViscosity = core::CalcWaterViscosity(s.FeedWater.TempC);

  if (core::IsSet(s.RunState.AskDesignParams)) {
    DesignParameterDialog dialog;
    dialog.ExchangerCode = "SAC";
    if (core::IsSet(r.ParamsKnown)) {
      dialog.CationParameter[5] = FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SacAcidDosage), "##0.0");
      dialog.CationParameter[1] =
          FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SacSafetyCoefficientCopy), "0.00");
    }
    ShowParameterDialog(ctx, dialog);
    r.RegenLevel = BoxValue(ctx, dialog.CationParameter[5]);
    // The loop may raise RegenLevel, so the level typed in is kept separately.
    r.GivenRegenLevel = r.RegenLevel;
    r.SafetyFactor = BoxValue(ctx, dialog.CationParameter[1]);
    ctx.Stores.WriteRegenValue(core::StoRegVa::SacAcidDosage, r.RegenLevel);
    ctx.Stores.WriteRegenValue(core::StoRegVa::SacSafetyCoefficient, r.SafetyFactor);
  } else {
    r.RegenLevel = ctx.Stores.ReadRegenValue(core::StoRegVa::SacAcidDosage);
    r.SafetyFactor = ctx.Stores.ReadRegenValue(core::StoRegVa::SacSafetyCoefficient);
  }
  ctx.Stores.WriteRegenValue(core::StoRegVa::SacSafetyCoefficientCopy, r.SafetyFactor);

  RunSacDesignLoop(ctx);

  r.ParamsKnown = core::FlagTrue;
  auto& m = SacModel(ctx);
  m.CapTot = m.f_CapTot();
  // Judged on the capacity the loop ended with; a capacity equal to CapTot already sets the flag.
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacCapacityUnreasonable, r.OperatingCapacity >= m.CapTot ? 1 : 0);
}

// Repeats conductivity, capacity, volume and vessel until the specific flow assumed for the
// capacity agrees with the flow that the resin volume yields. VesselWidened is cleared at the
// start; once it is set during the loop, SizeSacVessel is no longer called and the vessel stays as
// it is.
void RunSacDesignLoop(DesignContext& ctx) {
  SacDesign& r = ctx.Records.SacDesign;
  core::DesignState& s = ctx.State;
  auto& spec = s.TreatedWaterSpec;
  const double sf = static_cast<double>(s.UnitSystem.SpecificFlow);
  r.VesselWidened = core::FlagFalse;
  for (int pass = 0;; ++pass) {
    if (pass == kMaxDesignPasses) {
      NoteLoopCapReached(ctx);
      return;
    }
    if (s.PlantConfig.CationLayout != core::layout::WorkingMixedBed && !Plating(ctx)) CheckDesignConductivity(ctx);

    if (ctx.Stores.ReadWarnFlag(core::StoWarn::SacLeakHigh) == 1 && r.Conductivity > spec.AvgConductivity) {
      // The requirement is not met and was accepted: the achievable values replace it.
      if (s.PlantConfig.CationRegenSys == core::regen::CoFlow) {
        spec.EndConductivity = spec.EndConductivity + r.Conductivity - spec.AvgConductivity;
      } else if (r.Conductivity * 1.2 >= spec.EndConductivity) {
        // An end point of at most 1.2 times the achieved average is lifted to 1.5 times that
        // average: 9 achieved against an end point of 10 gives 10.8, so it becomes 13.5 and is
        // then rounded to 14.
        spec.EndConductivity = r.Conductivity * 1.5;
      }
      spec.EndConductivity = core::RoundHalfUp(spec.EndConductivity, spec.EndConductivity > 10 ? 0 : 1);
      spec.AvgConductivity = core::RoundHalfUp(r.Conductivity, 1);
    } else {
      EvalSacCapacityFactors(ctx);
    }

    CalcSacResinVolume(ctx);
    if (!core::IsSet(r.VesselWidened)) SizeSacVessel(ctx);
    // The guess is replaced when it is off by more than 5 percent: 2.0 against a real depth of 1.8
    // differs by 0.2, above the 0.1 allowed, so the next evaluation uses 1.8.
    if (std::abs(r.EstimatedDepth - r.BedDepth) > 0.05 * r.EstimatedDepth) r.EstimatedDepth = r.BedDepth;

    // Above 125 specific-flow units the run is lengthened in proportion, which calls for more
    // resin: 150 units stretch a run of 10 to 12. Comparing as float keeps a difference below
    // float precision from counting as an excess.
    if (static_cast<float>(r.SpecificFlow) > static_cast<float>(125 * sf)) {
      s.PlantInput.RunTime = s.PlantInput.RunTime * r.SpecificFlow / (125 * sf);
      r.SpecificFlow = 125 * sf;
      continue;
    }
    if (Plating(ctx)) return;

    const double S = CheckedDiv(s.PlantInput.NetFlow, r.ResinVolume);
    // Steps the assumed flow towards the calculated one, with a dead band of 2 percent. From 25, a
    // calculated 30 gives 29.4 and a step up to 25.625; a calculated 25.3 lies within the band and
    // ends the loop.
    if (0.98 * S > r.SpecificFlow) {
      r.SpecificFlow *= 1.025;
    } else if (1.02 * S < r.SpecificFlow) {
      r.SpecificFlow *= 0.985;
    } else {
      return;
    }
  }
}

void EvalSacCapacityFactors(DesignContext& ctx) {
  SacDesign& r = ctx.Records.SacDesign;
  core::DesignState& s = ctx.State;
  auto& fw = s.FeedWater;
  // With this flag at 1 the factors and the capacity from the earlier evaluation stay in force.
  if (ctx.Stores.ReadWarnFlag(core::StoWarn::SacFlowRateHigh) == 1) return;
  // The limits 5 and 80 are written back to the shared feed water, so the leakage formulas that
  // run after this use the limited share too.
  if (fw.SodiumPct < 5) fw.SodiumPct = 5;
  if (fw.SodiumPct > 80) fw.SodiumPct = 80;
  // Starting point of the flow search; a positive value from an earlier pass is kept.
  if (r.SpecificFlow <= 0) r.SpecificFlow = 25 * static_cast<double>(s.UnitSystem.SpecificFlow);
  auto& m = SacModel(ctx);
  m.BaseCapSAC = m.f_BaseCapSAC(r.RegenLevel, fw.SodiumPct, fw.AlkalinityPct);
  if (Plating(ctx)) {
    m.kSAC1 = m.kSAC2 = m.kSAC3 = m.kSAC4 = m.kSAC5 = m.kSAC6 = m.kSAC7 = m.kSAC8 = 1;
  } else {
    m.kSAC1 = m.f_kSAC1(fw.SodiumPct, r.RegenLevel);
    m.kSAC2 = m.f_kSAC2(fw.AlkalinityPct, fw.SodiumPct, r.RegenLevel);
    m.kSAC3 = m.f_kSAC3(r.EstimatedDepth);
    m.kSAC4 = m.f_kSAC4(s.TreatedWaterSpec.EndConductivity);
    m.kSAC5 = m.f_kSAC5(fw.SodiumPct);
    m.kSAC6 = m.f_kSAC6(r.InjectionTime);
    m.kSAC7 = m.f_kSAC7(r.SpecificFlow);
    m.kSAC8 = m.f_kSAC8(fw.MagnesiumPct);
  }
  r.OperatingCapacity = SacDesignCapacity(r, m);
}

void CalcSacResinVolume(DesignContext& ctx) {
  SacDesign& r = ctx.Records.SacDesign;
  core::DesignState& s = ctx.State;
  auto& m = SacModel(ctx);
  // A capacity set by the regeneration survives if it is positive; otherwise it is rebuilt here,
  // so a changed safety factor takes effect even if the factors were not evaluated again.
  if (r.OperatingCapacity <= 0 || !core::IsSet(ctx.Records.RegenDesign.SacCapacityFromRegen)) {
    r.OperatingCapacity = SacDesignCapacity(r, m);
  }
  r.TotalCations = Plating(ctx) ? s.FeedWater.PlatingCations : FeedCations(s.FeedWater);
  const double w = ctx.Stores.ReadRegenValue(core::StoRegVa::SacGrossAddition) +
                   static_cast<double>(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime;
  const double custom = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSacVolume);
  if (custom > 0) {
    // Entered in the form the resin is delivered in; the design volume is that of the sodium form,
    // so a resin delivered in the (swollen) hydrogen form is brought back by its swelling.
    r.ResinVolume = custom / static_cast<double>(s.UnitSystem.ResinVolume);
    if (core::IsSet(s.PlantConfig.CationHForm)) r.ResinVolume = CheckedDiv(r.ResinVolume, m.SwellinG);
    // With the volume given, the balance is solved for the capacity: 5 cation units times 1000 of
    // water over 4000 of resin gives 1.25.
    r.OperatingCapacity = CheckedDiv(r.TotalCations * w, r.ResinVolume);
    if (ctx.Stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1) {
      // The acid amount is held, so the level follows from the volume and replaces a level raised
      // earlier in the pass.
      r.RegenLevel = CheckedDiv(ctx.Stores.ReadRegenValue(core::StoRegVa::AcidAmount), r.ResinVolume);
    }
  } else if (ctx.Stores.ReadWarnFlag(core::StoWarn::SacVolumeRaisedForFlow) != 0) {
    r.ResinVolume = ctx.Stores.ReadRegenValue(core::StoRegVa::SacResinVolume);
  } else {
    r.ResinVolume = CheckedDiv(r.TotalCations * w, r.OperatingCapacity);
  }
  r.RegenerantAmount = r.RegenLevel * r.ResinVolume;
}

void CalcSacConductivityLeakage(DesignContext& ctx) {
  SacDesign& r = ctx.Records.SacDesign;
  core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const auto& config = s.PlantConfig;
  // Runs first because it limits the sodium share that the leakage formula reads next.
  EvalSacCapacityFactors(ctx);
  auto& m = SacModel(ctx);
  m.NaLeak = m.f_NaLeak(r.RegenLevel, fw.SodiumPct, fw.AlkalinityPct);
  // Keeps the products below positive when the model returns zero or less.
  if (m.NaLeak <= 0) m.NaLeak = 0.01;
  r.TotalCations = FeedCations(fw);
  const double f = config.CationRegenSys == core::regen::CoFlow ? 1.0 : r.SafetyFactor;
  m.NaLeak = f * 1.0 * m.f_K1(s.RegenInput.CationCompactWater, r.TotalCations, fw.SodiumPct) * m.NaLeak;
  if (m.LeakUnit() == resins::NaLeakUnit::PercentOfStrongAnions) {
    // Turns a percentage of the strong anions into the scale of the minimum of 24 below: anions of
    // 2 with a unit factor of 1 and a leakage of 1 percent give 460.
    m.NaLeak = 1000 * 23 * (fw.StrongAnions / static_cast<double>(s.UnitSystem.Concentration) / 100) * m.NaLeak;
  }
  if (m.NaLeak < 24) m.NaLeak = 24;
  // The anion stage behind the column decides the formula; if neither case applies, Conductivity
  // keeps its previous value.
  if (config.AnionLayout >= core::anion_layout::Sba && config.PolishLayout < core::polish_layout::SacSbaAfterWba) {
    r.Conductivity = ConductivityBehindSba(m.NaLeak);
  } else if (config.AnionLayout == core::anion_layout::Wba || config.PolishLayout > core::polish_layout::Sac) {
    r.Conductivity = ConductivityBehindWba(m.NaLeak, CarbonDioxideAfterCation(s));
  }
}

}  // namespace plz::design
