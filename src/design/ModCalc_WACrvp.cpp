/*
 * Rates a WAC column whose resin is already installed: from the volume to the capacity, the water
 * per run, the acid, the pressure drop and the hardness left. CalcWacExisting clears the record,
 * takes the parameters, has the volumes worked out and then runs the steps in a fixed order, each
 * reading fields of ctx.Records.WacRvp that earlier ones filled. The acid also works backwards: a
 * stored amount below the need shortens the run, and one above it raises the regeneration ratio.
 * Entered values pass through the regeneration store, where later calls find them.
 */
#include "design/ModCalc_WACrvp.h"

#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/ModCalc_SACrvp.h"  // InVesselScan
#include "design/ModCalc_SoftSACrvp.h"
#include "design/ModCalc_VolRvp.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/SlotModels.h"
#include "resins/WacResinModel.h"

namespace plz::design {

using core::CheckedDiv;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;
namespace P = core::process;

namespace {

// WAC and SAC share one vessel, as layers or parted by a plate. The layout counts for process 5
// alone.
bool CommonVessel(const core::DesignState& s) {
  return s.RunState.ProcessCode == P::DealkalisationSoftening &&
         (s.PlantConfig.CationLayout == core::cation_layout::WacSacLayered ||
          s.PlantConfig.CationLayout == core::cation_layout::WacSacPlate);
}

void TakeWacParameters(DesignContext& ctx) {
  WacRvp& r = ctx.Records.WacRvp;
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  const int process = s.RunState.ProcessCode;
  // ParamsAsked is set once the dialog has been shown, so repeated calls read the store and do not
  // open it again.
  if (!core::IsSet(s.RunState.AskDesignParams) || core::IsSet(r.ParamsAsked)) {
    r.SafetyFactor = st.ReadRegenValue(R::WacSafetyCoefficient);
    r.RegenRatio = st.ReadRegenValue(R::CationRegenRatio);
    r.RegenerantAmount = st.ReadRegenValue(R::CationAcidAmount);
    r.RegenLevel = st.ReadRegenValue(R::WacAcidDosage);
    // Process 10 takes the stored operating mode; for the others the endpoint and the mode are put
    // back to their fixed values.
    if (process == P::SofteningWac) {
      r.Param120 = st.ReadRegenValue(R::CationOperatingMode);
    } else {
      st.WriteRegenValue(R::WacEndpointValue, 0.1);
      st.WriteRegenValue(R::CationOperatingMode, 1.0);
    }
    return;
  }
  DesignParameterDialog dialog;
  dialog.ExchangerCode = "WAC";
  // The boxes are filled from the store after a completed calculation, which sets ParamsKnown at
  // its end.
  if (core::IsSet(r.ParamsKnown)) {
    dialog.CationParameter[2] = FormatValue(ctx, st.ReadRegenValue(R::CationRegenRatio), "#,##0");
    dialog.CationParameter[0] = FormatValue(ctx, st.ReadRegenValue(R::WacSafetyCoefficient), "0.00");
    dialog.CationParameter[3] = FormatValue(ctx, st.ReadRegenValue(R::CationAcidAmount), "#,##0");
    dialog.Choices.ChkOptiH = static_cast<std::int16_t>(st.ReadRegenValue(R::OptimizeAcid));
    if (process == P::BrackishSoftening) {
      dialog.CationParameter[5] = core::DoubleText(st.ReadRegenValue(R::WacAcidDosage), Separators(ctx));
    }
  }
  ShowParameterDialog(ctx, dialog);
  r.SafetyFactor = BoxValue(ctx, dialog.CationParameter[0]);
  r.RegenRatio = BoxValue(ctx, dialog.CationParameter[2]);
  // CalcWacThroughputExisting compares its need with the stored amount and not with the record, so
  // the entry has to be written here.
  st.WriteRegenValue(R::CationAcidAmount, BoxValue(ctx, dialog.CationParameter[3]));
  st.WriteRegenValue(R::OptimizeAcid, dialog.Choices.ChkOptiH);
  st.WriteRegenValue(R::CationRegenRatio, r.RegenRatio);
  st.WriteRegenValue(R::WacSafetyCoefficient, r.SafetyFactor);
  st.WriteRegenValue(R::WacAcidDosage, BoxValue(ctx, dialog.CationParameter[5]));
  r.Param120 = 1.0;
  st.WriteRegenValue(R::WacEndpointValue, 0.1);
  r.ParamsAsked = core::FlagTrue;
  r.RegenerantAmount = BoxValue(ctx, dialog.CationParameter[3]);
  r.RegenLevel = BoxValue(ctx, dialog.CationParameter[5]);
  st.WriteRegenValue(R::FullConversion, dialog.Choices.ChkFullReg);
}

}  // namespace

void CalcWacExisting(DesignContext& ctx) {
  WacRvp& r = ctx.Records.WacRvp;
  core::DesignState& s = ctx.State;
  // Fields are cleared one by one and not by a fresh record, because WacSharePct, ParamsAsked and
  // ParamsKnown have to outlast the call.
  r.Velocity = r.ModelCapacity = r.VolumeUsed = r.RegenerantAmount = r.BedDepth = r.SpecificFlow = 0;
  r.OperatingCapacity = r.RegenRatio = r.SafetyFactor = 0;
  r.Viscosity = core::CalcWaterViscosity(s.FeedWater.TempC);
  TakeWacParameters(ctx);
  ctx.Stores.WriteRegenValue(R::WacSafetyCoefficientCopy, r.SafetyFactor);
  // A share of 0 counts as not given and becomes 65. It is set ahead of the volume calculation,
  // which splits the layered vessels.
  if (CommonVessel(s) && r.WacSharePct == 0) r.WacSharePct = 65;
  if (s.RunState.ProcessCode == P::BrackishSoftening && ctx.Stores.ReadRegenValue(R::FullConversion) == 1) {
    // Must come before the throughput step, as both the base capacity and the swelling in the
    // pressure drop depend on the level.
    r.RegenLevel = WacModel(ctx).f_RegLevWAC_Max();
  }
  // The order matters: the throughput step reads the installed volumes, and the pressure drop
  // reads the bed depth the throughput step sets.
  CalcExistingResinVolumes(ctx);
  CalcWacThroughputExisting(ctx);
  CalcWacPressureDropExisting(ctx);
  if (s.RunState.ProcessCode == P::DealkalisationSoftening) CalcSoftSacExisting(ctx);
  r.ParamsKnown = core::FlagTrue;
  // Read after the throughput step, which sets CapTot for this resin, here without the safety
  // factor.
  const double total = WacModel(ctx).CapTot;
  ctx.Stores.WriteWarnFlag(W::WacCapacityUnreasonable,
                           r.OperatingCapacity >= total || r.ModelCapacity >= total ? 1 : 0);
  CalcWacHardnessLeakExisting(ctx);
}

// Turns the installed volume into the water of one run and then sets that against the acid.
// Without an acid limit the run is volume times capacity over load: 2 * 1500 / 3 = 1000.
void CalcWacThroughputExisting(DesignContext& ctx) {
  WacRvp& r = ctx.Records.WacRvp;
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  const auto& fw = s.FeedWater;
  const int process = s.RunState.ProcessCode;
  const int type = s.RunState.DesignType;
  auto& m = WacModel(ctx);
  m.CapTot = m.f_CapTot();
  const ResinVolumesRvp& v = ctx.Records.ResinVolumesRvp;
  // The WAC part of a common vessel is split off as the co-flow volume.
  const bool coFlow = s.PlantConfig.WacRegenSys == core::regen::CoFlow || CommonVessel(s);
  r.VolumeUsed = coFlow ? v.WacVolumeCoFlow : v.WacVolume;
  r.BedDepth = CheckedDiv(r.VolumeUsed, st.ReadSizeValue(core::StoSizVa::WacArea));
  // Has to be known before the capacity is evaluated, since kWAC1 depends on it. A flow of 40
  // through a volume of 2 gives 20.
  r.SpecificFlow = CheckedDiv(s.PlantInput.NetFlow, r.VolumeUsed);
  // Brackish softening runs in mode 1 here, although its load is hardness as for process 10.
  EvalWacCapacityExisting(ctx, process == P::SofteningWac ? 2 : 1);
  r.OperatingCapacity = r.ModelCapacity;
  const bool hardness = process == P::SofteningWac || process == P::BrackishSoftening;
  const double load = hardness ? fw.Calcium + fw.Magnesium : fw.MAlkalinity;
  r.Throughput = CheckedDiv(r.VolumeUsed * r.OperatingCapacity, load);
  const double eq = ctx.Records.NeutralBalance.AcidEqWeight;
  // Both forms come to the same amount, because load times throughput equals volume times
  // capacity. With 3000 equivalents, a ratio of 100 and a weight of 36.5 the need is 109.5.
  const double needed = process == P::BrackishSoftening
                            ? r.OperatingCapacity * 0.001 * r.RegenRatio / 100 * eq * r.VolumeUsed
                            : load * r.Throughput * r.RegenRatio / 100 * eq / 1000;
  // For these design types the need replaces the stored acid amount, an entered one included.
  if (type == core::design_type::Retrofit || type == core::design_type::NewPlantCustomVessels) {
    r.RegenerantAmount = needed;
    st.WriteRegenValue(R::CationAcidAmount, needed);
  }
  // Optimized acid is the need itself, so the run is not limited. Unless the block above stored
  // it, the store keeps the entered amount.
  if (st.ReadRegenValue(R::OptimizeAcid) == 1 || type == core::design_type::Retrofit) {
    r.RegenerantAmount = needed;
    return;
  }
  r.RegenerantAmount = st.ReadRegenValue(R::CationAcidAmount);
  // Only strictly less acid than needed limits the run and asks for more: on custom vessels the
  // amount is the need itself (written above), so an equal amount would ask for a higher dosage
  // that changes nothing, on every vessel the scan tries; during the scan nothing is asked.
  if (needed > r.RegenerantAmount) {
    // Less acid than the run needs: the acid limits the run.
    if (!InVesselScan(s.RunState)) ctx.Host.ShowMessage(core::Msg::IncreaseDosageOptimizeAcid);
    // Turns the need formula round to get the water this acid allows. With 73 of acid at a ratio
    // of 100 and a weight of 36.5 there are 2000 equivalents, so a load of 3 gives about 667
    // instead of 1000.
    r.Throughput = CheckedDiv(r.RegenerantAmount * 1000 / eq / (r.RegenRatio / 100), load);
    // The capacity in use falls with the run, here to 2000 / 2 = 1000, while ModelCapacity keeps
    // what the resin could do.
    r.OperatingCapacity = CheckedDiv(load * r.Throughput, r.VolumeUsed);
    return;
  }
  if (needed < r.RegenerantAmount) {
    // Surplus acid leaves the run alone and shows up as a higher ratio: 146 of acid is 4000
    // equivalents for 3000 removed, so 133. It is stored too, and the next call that reads the
    // store starts from it.
    r.RegenRatio = CheckedDiv(r.RegenerantAmount * 1000 / eq, load * r.Throughput) * 100;
    st.WriteRegenValue(R::CationRegenRatio, r.RegenRatio);
  }
}

// Computes ModelCapacity from the feed, the level and the specific flow, which the caller must
// have set. Here kWAC1 applies in both modes and kWAC2 stays at 1.
void EvalWacCapacityExisting(DesignContext& ctx, std::int16_t mode) {
  WacRvp& r = ctx.Records.WacRvp;
  const core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const float conc = s.UnitSystem.Concentration;
  auto& m = WacModel(ctx);
  r.CapacitySalinity = fw.StrongAnions + fw.MAlkalinity;
  // Salinity is held between 2 and 20 concentration units, for brackish softening as well.
  if (static_cast<float>(r.CapacitySalinity) > 20 * conc) r.CapacitySalinity = 20 * static_cast<double>(conc);
  if (static_cast<float>(r.CapacitySalinity) < 2 * conc) r.CapacitySalinity = 2 * static_cast<double>(conc);
  r.HardnessToAlkalinity = CheckedDiv(fw.Calcium + fw.Magnesium, fw.MAlkalinity);
  if (r.HardnessToAlkalinity > 1.2) r.HardnessToAlkalinity = 1.2;
  // Another mode gets the clamped salinity and ratio but leaves ModelCapacity untouched.
  if (mode != 1 && mode != 2) return;
  m.BaseCapWAC = m.f_BaseCapWAC(r.HardnessToAlkalinity, r.CapacitySalinity, r.RegenLevel);
  m.kWAC1 = m.f_kWAC1(r.SpecificFlow);
  m.kWAC2 = 1;
  // Of kWAC3 and kWAC4 one applies and the other is set to 1: below a ratio of 1 the ratio itself
  // corrects the capacity in mode 1.
  if (mode == 2 || r.HardnessToAlkalinity >= 1) {
    m.kWAC3 = m.f_kWAC3();
    m.kWAC4 = 1;
  } else {
    m.kWAC4 = m.f_kWAC4(r.HardnessToAlkalinity);
    m.kWAC3 = 1;
  }
  r.ModelCapacity = r.SafetyFactor * m.BaseCapWAC * m.kWAC1 * m.kWAC2 * m.kWAC3 * m.kWAC4;
}

void CalcWacPressureDropExisting(DesignContext& ctx) {
  WacRvp& r = ctx.Records.WacRvp;
  const core::DesignState& s = ctx.State;
  const core::UnitSystem& u = s.UnitSystem;
  auto& m = WacModel(ctx);
  // A local copy, so that the swelling does not change the BedDepth in the record.
  double depth = r.BedDepth;
  if (s.RunState.ProcessCode == P::BrackishSoftening) {
    // The swollen depth, for the level in eq/l as the single-line result window rates it.
    depth *= m.f_Swelling_Max(r.RegenLevel / static_cast<double>(u.RegenLevel) / 53 / 1.35);
  }
  // Cleared first, so the warning reflects this calculation and not an earlier one.
  ctx.Stores.WriteWarnFlag(W::WacPressureDropHigh, 0);
  r.Velocity = CheckedDiv(s.PlantInput.NetFlow, ctx.Stores.ReadSizeValue(core::StoSizVa::WacArea));
  m.DpWAC = m.f_DpWAC(r.Velocity);
  // The model's value for the velocity is scaled by depth, viscosity and pressure unit; only after
  // that can it be held against the maximum.
  m.DpWAC = m.DpWAC * depth / static_cast<double>(u.Length) * r.Viscosity * static_cast<double>(u.Pressure);
  m.MaxDpWAC = m.f_MaxDpWAC();
  if (m.DpWAC > m.MaxDpWAC) ctx.Stores.WriteWarnFlag(W::WacPressureDropHigh, 1);
}

void CalcWacHardnessLeakExisting(DesignContext& ctx) {
  const WacRvp& r = ctx.Records.WacRvp;
  core::DesignState& s = ctx.State;
  // Relies on the order of the layout codes: those above Wac keep the HardnessLeak they have.
  if (s.PlantConfig.CationLayout > core::cation_layout::Wac) return;
  const bool metric = core::IsSet(s.UnitSystem.Metric);
  const auto& fw = s.FeedWater;
  auto& spec = s.TreatedWaterSpec;
  if (s.RunState.ProcessCode == P::BrackishSoftening) {
    const bool full = ctx.Stores.ReadRegenValue(R::FullConversion) == 1;
    spec.HardnessLeak = full ? (metric ? 0.02 : 1.0) : (metric ? 0.1 : 5.0);
  } else if (r.HardnessToAlkalinity <= 1) {
    spec.HardnessLeak = WacModel(ctx).f_HardLeakAvge(r.HardnessToAlkalinity);
  } else {
    // Hardness above the alkalinity is not taken up and passes on in full, computed from the feed
    // and not from the capped ratio.
    const double excess = fw.Calcium + fw.Magnesium - fw.MAlkalinity;
    spec.HardnessLeak = metric ? excess : excess * 50 / static_cast<double>(s.UnitSystem.Concentration);
  }
}

}  // namespace plz::design
