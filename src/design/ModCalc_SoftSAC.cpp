#include "design/ModCalc_SoftSAC.h"

#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/CationColumnShared.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/SlotLevelLimits.h"
#include "design/SlotModels.h"
#include "resins/SofteningResinModel.h"

namespace plz::design {

using core::CheckedDiv;

namespace {

bool CoFlow(const DesignContext& ctx) { return ctx.State.PlantConfig.CationRegenSys == core::regen::CoFlow; }
// Message 69 and the raise of the NaCl level until the leakage is met or the level limit.
void LeakageCheck(DesignContext& ctx) {
  SoftSacDesign& r = ctx.Records.SoftSacDesign;
  auto& spec = ctx.State.TreatedWaterSpec;
  auto& m = SofteningModel(ctx);
  if (ctx.Stores.ReadWarnFlag(core::StoWarn::SacLeakHigh) != 0 || m.LeakTH <= spec.HardnessLeak) return;
  if (LevelFixedByCustomVolume(ctx)) {
    // The level follows from the kept amount: the expected leakage is the requirement.
    ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 1);
    spec.HardnessLeak = m.LeakTH;
    return;
  }
  if (!IsYes(AskHardnessLeakage(ctx, m.LeakTH))) {
    if (CoFlow(ctx)) ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 1);
    spec.HardnessLeak = m.LeakTH;
    return;
  }
  const double step = 2.5 * static_cast<double>(ctx.State.UnitSystem.RegenLevel);
  for (int n = 0; n < kMaxDesignPasses * 10; ++n) {
    const double accepted = r.RegenLevel;
    r.RegenLevel += step;
    if (CheckRegenLevelRange(r.RegenLevel, 1, ctx.Slots, ctx.State.RunState)) {
      EvalSofteningCapacity(ctx);
      if (m.LeakTH <= spec.HardnessLeak) return;
      continue;
    }
    // Above the resin's maximum: the last accepted level stays, with its leakage.
    r.RegenLevel = accepted;
    ctx.Host.ShowMessage(core::Msg::MinHardnessLeakAtMaxNacl);
    spec.HardnessLeak = m.LeakTH;
    if (CoFlow(ctx)) ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 1);
    return;
  }
  NoteLoopCapReached(ctx);
}

}  // namespace

void DesignSofteningSac(DesignContext& ctx) {
  SoftSacDesign& r = ctx.Records.SoftSacDesign;
  core::DesignState& s = ctx.State;
  r.RegenerantAmount = r.RegenLevel = r.Hardness = r.OperatingCapacity = r.VesselArea = r.ResinVolume = 0;
  r.VesselDiameter = r.GrossFlow = r.SafetyFactor = r.BedDepth = r.WallThickness = 0;
  r.CapacityFromRegen = r.RunTimeFromRegen = core::FlagFalse;
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacPressureDropHigh, 0);
  r.EstimatedDepth = 1.5 * static_cast<double>(s.UnitSystem.Length);
  r.RunTime = s.PlantInput.RunTime;
  r.SpecificFlow = 20;
  r.Velocity = 25;
  r.WaterViscosity = core::CalcWaterViscosity(s.FeedWater.TempC);

  if (core::IsSet(s.RunState.AskDesignParams)) {
    DesignParameterDialog dialog;
    dialog.ExchangerCode = "SAC";
    if (core::IsSet(r.ParamsKnown)) {
      dialog.CationParameter[5] = FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SacAcidDosage), "##0.0");
      dialog.CationParameter[1] =
          FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SacSafetyCoefficient), "0.00");
    }
    ShowParameterDialog(ctx, dialog);
    r.RegenLevel = BoxValue(ctx, dialog.CationParameter[5]);
    r.SafetyFactor = BoxValue(ctx, dialog.CationParameter[1]);
    ctx.Stores.WriteRegenValue(core::StoRegVa::SacAcidDosage, r.RegenLevel);
    ctx.Stores.WriteRegenValue(core::StoRegVa::SacSafetyCoefficient, r.SafetyFactor);
  } else {
    r.RegenLevel = RoundAsShown(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SacAcidDosage), "##0.0");
    r.SafetyFactor = RoundAsShown(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SacSafetyCoefficient), "0.00");
  }
  ctx.Stores.WriteRegenValue(core::StoRegVa::SacSafetyCoefficientCopy, r.SafetyFactor);

  RunSofteningLoop(ctx);

  r.ParamsKnown = core::FlagTrue;
  auto& m = SofteningModel(ctx);
  m.CapTot = m.f_CapTot();
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacCapacityUnreasonable, r.OperatingCapacity >= m.CapTot ? 1 : 0);
}

void RunSofteningLoop(DesignContext& ctx) {
  SoftSacDesign& r = ctx.Records.SoftSacDesign;
  r.VesselWidened = core::FlagFalse;
  for (int pass = 0; pass < kMaxDesignPasses; ++pass) {
    EvalSofteningCapacity(ctx);
    LeakageCheck(ctx);
    CalcSofteningResinVolume(ctx);
    if (!core::IsSet(r.VesselWidened)) SizeSofteningVessel(ctx);
    if (std::abs(r.EstimatedDepth - r.BedDepth) <= 0.1 * r.EstimatedDepth) return;
    r.EstimatedDepth = r.BedDepth;
  }
  NoteLoopCapReached(ctx);
}

void EvalSofteningCapacity(DesignContext& ctx) {
  SoftSacDesign& r = ctx.Records.SoftSacDesign;
  core::DesignState& s = ctx.State;
  auto& fw = s.FeedWater;
  if (AfterWac(ctx)) {
    r.Tds = fw.TotalAnions - fw.MAlkalinity;
    fw.SodiumPct =
        CheckedDiv(Hardness(fw), fw.MAlkalinity) >= 1 ? CheckedDiv((fw.Potassium + fw.Sodium) * 100, r.Tds) : 99;
  } else {
    r.Tds = fw.TotalCations;
    r.Hardness = Hardness(fw);
  }
  auto& m = SofteningModel(ctx);
  m.BaseCapSAC = m.f_BaseCapSAC(r.RegenLevel);
  m.kSAC1 = m.f_kSAC1(fw.SodiumPct);
  m.kSAC2 = m.f_kSAC2(r.Tds);
  m.kSAC3 = m.f_kSAC3(r.EstimatedDepth);
  m.kSAC4 = CoFlow(ctx) ? m.f_kSAC4(s.TreatedWaterSpec.EndHardnessPct) : 1.0;
  m.kSAC5 = m.f_kSAC5(fw.TempC);
  // f_kSAC6 divides its argument by the velocity factor as if it were a velocity, while the
  // softener rates its specific flow in BV/h in both unit systems: multiplying by the factor
  // first gives the same factor, and the same design, in US and metric units.
  m.kSAC6 = m.f_kSAC6(r.SpecificFlow * static_cast<double>(s.UnitSystem.Velocity));
  m.LeakTH = m.f_K1(r.RegenLevel) * m.f_LeakTH(r.Tds);
  if (m.LeakTH <= 0) m.LeakTH = 0.01;
  if (!CoFlow(ctx)) {
    m.LeakTH /= 100;
    if (s.RegenInput.RegenWater == core::regen_water::Raw) m.LeakTH *= 1.2;
  }
}

void CalcSofteningResinVolume(DesignContext& ctx) {
  SoftSacDesign& r = ctx.Records.SoftSacDesign;
  const core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const auto& u = s.UnitSystem;
  auto& m = SofteningModel(ctx);
  r.Hardness = AfterWac(ctx) ? Hardness(fw) - fw.MAlkalinity : Hardness(fw);
  if (AfterWac(ctx) && CheckedDiv(Hardness(fw), fw.MAlkalinity) <= 1) r.Hardness = 0.05 * Hardness(fw);
  const double m60 = static_cast<double>(u.MinutesUs);
  const double addition = ctx.Stores.ReadRegenValue(core::StoRegVa::SacGrossAddition);
  const double custom = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSacVolume);
  if (custom > 0) {
    r.ResinVolume = custom;
    r.TunedAddition = addition;
    r.OperatingCapacity =
        CheckedDiv(r.Hardness * (m60 * s.PlantInput.NetFlow * s.PlantInput.RunTime + addition), r.ResinVolume);
    if (ctx.Stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1) {
      r.RegenLevel = CheckedDiv(ctx.Stores.ReadRegenValue(core::StoRegVa::NaclAmount), r.ResinVolume);
    }
  } else {
    if (!core::IsSet(r.CapacityFromRegen)) {
      r.OperatingCapacity = r.SafetyFactor * m.BaseCapSAC * m.kSAC1 * m.kSAC2 * m.kSAC3 * m.kSAC4 * m.kSAC5 * m.kSAC6;
    }
    if (AfterWac(ctx) && s.PlantConfig.CationLayout == core::cation_layout::WacSacLayered) {
      const double level = r.RegenLevel / static_cast<double>(u.RegenLevel);
      const double cap = (level * 0.00286 + 0.31429) * static_cast<double>(u.Capacity) * 1000;
      if (r.OperatingCapacity > cap) r.OperatingCapacity = cap;
    }
    r.ResinVolume = CheckedDiv(r.Hardness * (m60 * s.PlantInput.NetFlow * r.RunTime + addition), r.OperatingCapacity);
  }
  r.SpecificFlow = CheckedDiv(CheckedDiv(s.PlantInput.NetFlow, r.ResinVolume), static_cast<double>(u.SpecificFlow));
  r.RegenerantAmount = r.ResinVolume * r.RegenLevel;
}

// The expected leakage and the band the estimate is held good for: a quarter either way.
std::string AskHardnessLeakage(DesignContext& ctx, double leakage) {
  const std::string pattern = core::ChooseFormatByMagnitude(leakage);
  const auto text = [&](double x) { return FormatValue(ctx, x, pattern); };
  return ctx.Host.ShowMessageQuoting(
      core::Msg::HardnessLeakNotAchieved,
      {{"LeakTH", text(leakage)}, {"LeakTHLow", text(0.75 * leakage)}, {"LeakTHHigh", text(1.25 * leakage)}});
}

}  // namespace plz::design
