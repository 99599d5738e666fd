/*
 * Sizes one WAC column for a new plant and works out its acid and hardness leakage.
 * DesignWacColumn clears the record, settles the load of a run and the parameters, then calls
 * RunWacDesignLoop, which goes through capacity, volume, vessel and acid in that order because
 * each step reads results of the ones before. The working values are shared through
 * ctx.Records.WacDesign, the resin factors through the model in the WAC slot, and the entered
 * parameters through the regeneration store. The leakage is taken last, as it needs the hardness
 * ratio left by the capacity step.
 */
#include "design/ModCalc_WAC.h"

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/CationColumnShared.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/ModCalc_SoftSAC.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/SlotModels.h"
#include "resins/WacResinModel.h"

namespace plz::design {

using core::CheckedDiv;

namespace {

std::int16_t Process(const DesignContext& ctx) { return ctx.State.RunState.ProcessCode; }
// True for the two processes that size the column on hardness; the rest size it on alkalinity.
bool SofteningProcess(const DesignContext& ctx) {
  return Process(ctx) == core::process::SofteningWac || Process(ctx) == core::process::BrackishSoftening;
}
// The stored choice counts for brackish softening alone, so a 1 left over from such a design has
// no effect on another process.
bool FullConversion(DesignContext& ctx) {
  return Process(ctx) == core::process::BrackishSoftening &&
         ctx.Stores.ReadRegenValue(core::StoRegVa::FullConversion) == 1;
}

// The unit of a fine-tuned WAC volume: litres (ft3) from the results screen of a line with an
// anion side, m3 (ft3) from the single-line results screen.
double CustomVolumeDivisor(const DesignContext& ctx) {
  return core::layout::HasStage(ctx.State.PlantConfig.AnionLayout)
             ? static_cast<double>(ctx.State.UnitSystem.ResinVolume)
             : 1.0;
}

}  // namespace

void DesignWacColumn(DesignContext& ctx) {
  WacDesign& r = ctx.Records.WacDesign;
  core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const double conc = static_cast<double>(s.UnitSystem.Concentration);
  // The results of the last design are dropped, but five fields are carried over. ParamsKnown is
  // the one that decides below whether the dialog opens with the stored values filled in.
  const WacDesign kept = r;
  r = WacDesign{};
  r.ParamsKnown = kept.ParamsKnown;
  r.RegenLevel = kept.RegenLevel;
  r.Param120 = kept.Param120;
  r.TdsCation = kept.TdsCation;
  r.HourIonLoad = kept.HourIonLoad;

  r.WaterViscosity = core::CalcWaterViscosity(fw.TempC);
  r.HardnessRatio = CheckedDiv(Hardness(fw), fw.MAlkalinity);

  if (!SofteningProcess(ctx)) {
    r.HourIonLoad = fw.MAlkalinity * s.PlantInput.RunTime / conc;
    // The least load per run depends on the hardness ratio, which is not yet capped here. With an
    // alkalinity of 2 (after division by the concentration unit), a run time of 2 and a ratio of
    // 0.8, the load is 4 against a threshold of 6.
    const double threshold = r.HardnessRatio < 0.9 ? 6 : 12;
    // A run time raised by an earlier Yes carries the threshold itself: not asked again.
    if (r.HourIonLoad < threshold * (1 - 1e-9)) {
      if (IsYes(ctx.Host.ShowMessage(core::Msg::IonicLoadTooLowIncreaseTime))) {
        ctx.Stores.WriteWarnFlag(core::StoWarn::IncreaseRegenInterval, 1);
        r.HourIonLoad = threshold;
        // Solves the load formula for the run time: a threshold of 6 over an alkalinity of 2 gives
        // 3. Multiplying back may land a rounding error under the threshold, which the 1e-9 margin
        // in the test absorbs. The plant input itself changes, so later steps see the longer run.
        s.PlantInput.RunTime = CheckedDiv(threshold, fw.MAlkalinity / conc);
      } else {
        ctx.Stores.WriteWarnFlag(core::StoWarn::IncreaseRegenInterval, 0);
      }
    }
  }

  if (core::IsSet(s.RunState.AskDesignParams)) {
    DesignParameterDialog dialog;
    dialog.ExchangerCode = "WAC";
    const auto seps = Separators(ctx);
    if (core::IsSet(r.ParamsKnown)) {
      dialog.CationParameter[2] = core::DoubleText(ctx.Stores.ReadRegenValue(core::StoRegVa::CationRegenRatio), seps);
      dialog.CationParameter[0] =
          core::DoubleText(ctx.Stores.ReadRegenValue(core::StoRegVa::WacSafetyCoefficient), seps);
      if (Process(ctx) == core::process::BrackishSoftening) {
        dialog.CationParameter[5] = core::DoubleText(ctx.Stores.ReadRegenValue(core::StoRegVa::WacAcidDosage), seps);
      }
    }
    ShowParameterDialog(ctx, dialog);
    r.SafetyFactor = BoxValue(ctx, dialog.CationParameter[0]);
    r.RegenRatio = BoxValue(ctx, dialog.CationParameter[2]);
    r.RegenLevel = BoxValue(ctx, dialog.CationParameter[5]);
    // What was entered goes into the store as well as the record, because a later design that does
    // not ask reads its parameters from there.
    ctx.Stores.WriteRegenValue(core::StoRegVa::WacEndpointValue, 0.1);
    ctx.Stores.WriteRegenValue(core::StoRegVa::CationRegenRatio, r.RegenRatio);
    ctx.Stores.WriteRegenValue(core::StoRegVa::WacSafetyCoefficient, r.SafetyFactor);
    ctx.Stores.WriteRegenValue(core::StoRegVa::CationOperatingMode, 1.0);
    ctx.Stores.WriteRegenValue(core::StoRegVa::WacAcidDosage, r.RegenLevel);
    // Has to be stored before the FullConversion test further down, which reads the store and not
    // the dialog.
    ctx.Stores.WriteRegenValue(core::StoRegVa::FullConversion, dialog.Choices.ChkFullReg == 1 ? 1 : 0);
  } else {
    r.SafetyFactor = ctx.Stores.ReadRegenValue(core::StoRegVa::WacSafetyCoefficient);
    r.RegenRatio = ctx.Stores.ReadRegenValue(core::StoRegVa::CationRegenRatio);
    r.RegenLevel = ctx.Stores.ReadRegenValue(core::StoRegVa::WacAcidDosage);
    ctx.Stores.WriteRegenValue(core::StoRegVa::WacEndpointValue, 0.1);
  }
  r.Param120 = 1.0;
  ctx.Stores.WriteRegenValue(core::StoRegVa::WacSafetyCoefficientCopy, r.SafetyFactor);
  // Full conversion replaces the entered level by the model's maximum in the record alone. The
  // store keeps the entered dosage, which the next dialog shows again.
  if (FullConversion(ctx)) r.RegenLevel = WacModel(ctx).f_RegLevWAC_Max();

  RunWacDesignLoop(ctx);
  if (Process(ctx) == core::process::DealkalisationSoftening) DesignSofteningSac(ctx);

  r.ParamsKnown = core::FlagTrue;
  const double capTot = WacModel(ctx).CapTot;
  // CapTot was set by the loop and is the ceiling for both capacities. A small tuned volume is one
  // way to reach it, since ModelCapacity is then load divided by volume. The flag is written as 0
  // or 1 on each design, so an old warning does not linger.
  ctx.Stores.WriteWarnFlag(core::StoWarn::WacCapacityUnreasonable,
                           r.ModelCapacity >= capTot || r.OperatingCapacity >= capTot ? 1 : 0);
  CalcWacHardnessLeakage(ctx);
}

// Takes safety factor, ratio and level from the record, not from the dialog or the store, so a
// repeated call works with what is settled there.
void RunWacDesignLoop(DesignContext& ctx) {
  WacDesign& r = ctx.Records.WacDesign;
  core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  auto& m = WacModel(ctx);
  m.CapTot = m.f_CapTot() * (Process(ctx) == core::process::BrackishSoftening ? 1.0 : r.SafetyFactor);
  // The load of one run follows the run time the design ends with: the regeneration may have
  // stretched it since the entry.
  if (!SofteningProcess(ctx)) {
    r.HourIonLoad = fw.MAlkalinity * s.PlantInput.RunTime / static_cast<double>(s.UnitSystem.Concentration);
  }
  EvalWacCapacityFactors(ctx, SofteningProcess(ctx) ? 2 : 1);
  // With CapacityFromRegen set, OperatingCapacity is a given value and must not be overwritten by
  // the model's.
  if (!core::IsSet(r.CapacityFromRegen)) r.OperatingCapacity = r.ModelCapacity;

  // Water to treat in one run: the net production plus the addition held in the store.
  const double w = ctx.Stores.ReadRegenValue(core::StoRegVa::WacGrossAddition) +
                   static_cast<double>(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime;
  // The test depends on the numeric order of the process codes: a code above DiPolishing takes
  // hardness as its load.
  r.IonicLoad = Process(ctx) > core::process::DiPolishing ? Hardness(fw) : fw.MAlkalinity;
  const double custom = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneWacVolume);
  // A tuned volume outranks the other sources, and the capacity becomes the result. A load of 3 on
  // 200 of water with a volume of 0.5 gives 3 * 200 / 0.5 = 1200.
  if (custom > 0) {
    r.ResinVolume = custom / CustomVolumeDivisor(ctx);
    r.ModelCapacity = CheckedDiv(r.IonicLoad * w, r.ResinVolume);
    if (ctx.Stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1) {
      // The chemical amount is held, so the level moves against the volume: twice the resin halves
      // it.
      r.RegenLevel = CheckedDiv(ctx.Stores.ReadRegenValue(core::StoRegVa::RegenResult72), r.ResinVolume);
    }
  } else if (ctx.Stores.ReadWarnFlag(core::StoWarn::WacVolumeByMaxFlow) != 0) {
    r.ResinVolume = ctx.Stores.ReadRegenValue(core::StoRegVa::WacResinVolume);
  } else if (SofteningProcess(ctx)) {
    r.ResinVolume = CheckedDiv(Hardness(fw) * w, r.ModelCapacity);
  } else {
    r.ResinVolume = CheckedDiv(fw.MAlkalinity * w, r.ModelCapacity);
  }

  SizeWacVessel(ctx);
  auto& balance = ctx.Records.NeutralBalance;
  balance.AcidEqWeight = AcidEquivalentWeight(ctx);
  const double extra = ctx.Stores.ReadRegenValue(core::StoRegVa::WacExtraThroughput);
  if (FullConversion(ctx)) {
    // Full conversion counts the acid on the total capacity of the resin, whatever the load of the
    // run is.
    r.RegenerantAmount = r.RegenRatio * m.f_CapTot() / 100 * balance.AcidEqWeight / 1000 * r.ResinVolume;
  } else if (SofteningProcess(ctx)) {
    r.RegenerantAmount = (w + extra) * Hardness(fw) * r.RegenRatio / 100 * balance.AcidEqWeight / 1000;
  } else {
    // Equivalents removed times ratio times equivalent weight. For 500 of water, an alkalinity of
    // 4, a ratio of 105 and a weight of 36.5: 2000 * 1.05 * 36.5 / 1000 = 76.65.
    r.RegenerantAmount = (w + extra) * fw.MAlkalinity * r.RegenRatio / 100 * balance.AcidEqWeight / 1000;
  }
}

// ModelCapacity is the safety factor times a base capacity times four factors. A factor that does
// not apply is set to 1, otherwise the value of an earlier pass would still multiply in.
void EvalWacCapacityFactors(DesignContext& ctx, std::int16_t mode) {
  WacDesign& r = ctx.Records.WacDesign;
  const core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const double conc = static_cast<double>(s.UnitSystem.Concentration);
  r.TdsCation = fw.StrongAnions + fw.MAlkalinity;
  const bool brackish = Process(ctx) == core::process::BrackishSoftening;
  // Salinity is held between 2 and 20 concentration units, with no upper bound for brackish
  // softening. Comparing as float keeps a value that sits on the limit, give or take double
  // rounding, from being moved.
  if (static_cast<float>(r.TdsCation) > static_cast<float>(20 * conc) && !brackish) r.TdsCation = 20 * conc;
  if (static_cast<float>(r.TdsCation) < static_cast<float>(2 * conc)) r.TdsCation = 2 * conc;
  r.HardnessRatio = CheckedDiv(Hardness(fw), fw.MAlkalinity);
  if (r.HardnessRatio > 1.2) r.HardnessRatio = 1.2;

  auto& m = WacModel(ctx);
  if (mode == 1) {
    // In mode 1 a given capacity also leaves the model factors and ModelCapacity as they were;
    // mode 2 computes them regardless.
    if (core::IsSet(r.CapacityFromRegen)) return;
    m.BaseCapWAC = m.f_BaseCapWAC(r.HardnessRatio, r.TdsCation, r.RegenLevel);
    m.kWAC1 = 1;
    m.kWAC2 = m.f_kWAC2(r.HourIonLoad);
    if (r.HardnessRatio < 1) {
      m.kWAC4 = m.f_kWAC4(r.HardnessRatio);
      m.kWAC3 = 1;
    } else {
      m.kWAC3 = m.f_kWAC3();
      m.kWAC4 = 1;
    }
  } else {
    // A specific flow of 0 means none is known yet, and kWAC1 needs a starting value.
    if (r.SpecificFlow == 0) r.SpecificFlow = 25 * static_cast<double>(s.UnitSystem.SpecificFlow);
    m.BaseCapWAC = m.f_BaseCapWAC(r.HardnessRatio, r.TdsCation, r.RegenLevel);
    m.kWAC1 = m.f_kWAC1(r.SpecificFlow);
    // In mode 2 this field holds the clamped salinity, not the load of a run.
    r.HourIonLoad = r.TdsCation;
    m.kWAC2 = 1;
    m.kWAC3 = m.f_kWAC3();
    m.kWAC4 = 1;
  }
  r.ModelCapacity = r.SafetyFactor * m.BaseCapWAC * m.kWAC1 * m.kWAC2 * m.kWAC3 * m.kWAC4;
}

void CalcWacHardnessLeakage(DesignContext& ctx) {
  core::DesignState& s = ctx.State;
  const WacDesign& r = ctx.Records.WacDesign;
  const std::int16_t layout = s.PlantConfig.CationLayout;
  // For the remaining cation layouts HardnessLeak stays as it is.
  if (layout != core::cation_layout::None && layout != core::cation_layout::Wac) return;
  const bool metric = core::IsSet(s.UnitSystem.Metric);
  const auto& fw = s.FeedWater;
  double leak = 0;
  if (Process(ctx) == core::process::BrackishSoftening) {
    if (FullConversion(ctx)) {
      leak = metric ? 0.02 : 1;
    } else {
      leak = metric ? 0.1 : 5;
    }
  } else if (r.HardnessRatio > 1) {
    // Hardness beyond the alkalinity passes the column: with 5 of hardness and 4 of alkalinity, 1
    // is left. The ratio is capped at 1.2, but here it merely picks the case, so the excess itself
    // is not limited.
    leak = Hardness(fw) - fw.MAlkalinity;
    if (!metric) leak *= 50 / static_cast<double>(s.UnitSystem.Concentration);
  } else {
    leak = WacModel(ctx).f_HardLeakAvge(r.HardnessRatio);
  }
  s.TreatedWaterSpec.HardnessLeak = leak;
}

}  // namespace plz::design
