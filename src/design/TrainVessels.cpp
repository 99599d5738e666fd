/*
 * Sizes the vessels of the cation (WAC+SAC) and anion (WBA+SBA) trains, either one vessel per
 * resin or one common vessel. Bed-depth curves turn the resin volumes into starting diameters,
 * which custom diameters may replace. A bounded loop then derives wall, area and bed depth from
 * the diameters and runs the swollen-height and pressure-drop checks, each of which may widen a
 * vessel. The steps pass their results through the train's design record, so volumes, gross flow
 * and viscosity must be filled in beforehand. The resin models receive the pressure drops and
 * limits.
 */
#include "design/TrainVessels.h"

#include <cmath>
#include <optional>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnVessels.h"
#include "design/TrainCommon.h"
#include "design/VesselCommon.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using core::CheckedSqrt;

namespace {

// Gives the volume in m3, as the depth curves need it. The factor is applied without testing the
// unit system, so it has to be 1 in metric units.
double Vm(const DesignContext& ctx, double volume) { return volume * Factor(ctx.State.UnitSystem.Ft3ToM3); }

// Curve M in metric units, curve U in US units, on vm m3.
double CurveMU(const DesignContext& ctx, double vm) { return Metric(ctx) ? BedDepthCurveB(vm) : BedDepthCurveC(vm); }

// Diameter of vm m3 at depth m, in the engineer's length unit, rounded as offered. Every vessel
// passes its depth in metres, so the US diameters agree with the metric ones.
double RoundedDiameter(const DesignContext& ctx, double vm, double depthM) {
  // Solves volume = pi/4 x d2 x depth for d. In metric units 2 m3 at 1 m depth gives sqrt(8 / pi)
  // = 1.596 m, offered as 1.6 m.
  const double d = Factor(ctx.State.UnitSystem.Length) * CheckedSqrt(CheckedDiv(4 * vm, kPi * depthM));
  return RoundVesselDiameter(d, Metric(ctx));
}

double Widen(const DesignContext& ctx, double d) { return WidenVesselDiameter(d, Metric(ctx)); }

// Returns the cross-section inside the wall and hands the wall thickness back through the
// reference. The wall counts twice across the diameter and is converted by InchToFt to the
// diameter's unit first.
double InternalAreaAndWall(DesignContext& ctx, double diameter, double& wall) {
  wall = core::GetVesselWallThickness(diameter, ctx.Stores, ctx.State.UnitSystem);
  const double inner = diameter - 2 * Factor(ctx.State.UnitSystem.InchToFt) * wall;
  return kPi / 4 * inner * inner;
}

// Pressure drop of a bed from the model's gradient (kPa per m at 1 cP), in the engineer's unit.
double BedDrop(const DesignContext& ctx, double gradient, double depth, double viscosity) {
  // Dividing by the length factor brings the depth back to metres to match the gradient. In metric
  // units, 20 kPa/m over 1.5 m at 1.2 cP gives 36 kPa.
  const auto& u = ctx.State.UnitSystem;
  return gradient * depth / Factor(u.Length) * viscosity * Factor(u.Pressure);
}

// The tall-bed reduction of the regeneration systems 3 and 4.
double TallBed(double depth, std::int16_t sys, bool atLimit, double factor) {
  // The caller chooses through atLimit whether a depth of exactly 2.1 m is reduced. With factor
  // 0.8 a depth of 2.5 m becomes 2.0 m, while 2.0 m stays as it is.
  if (sys != 3 && sys != 4) return depth;
  const bool tall = atLimit ? depth >= 2.1 : depth > 2.1;
  return tall ? depth * factor : depth;
}

}  // namespace

// Starting depth in metres for a volume in m3. For systems 3, 4 and 5 the factor is 0.92 at 1 m3;
// at 0.1 m3 the formula gives about 1.03 and is held at 1.
double TrainCurveL(double vm, std::int16_t regenSystem) {
  // The small-volume factor reads the volume in m3, as the curve does, in US units too.
  const double g = regenSystem == 3 || regenSystem == 4 || regenSystem == 5 ? SmallVolumeFactor(vm) : 1.0;
  return BedDepthCurveA(vm, g);
}

// ---------------------------------------------------------------------------------------------
// Cation train

void SizeCationTrainVessels(DesignContext& ctx) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  const auto& plant = ctx.State.PlantConfig;
  const double length = Factor(ctx.State.UnitSystem.Length);
  const std::int16_t layout = plant.CationLayout;
  const std::int16_t sys = plant.CationRegenSys;
  const bool layered = IsLayeredLayout(layout);
  const double vWac = Vm(ctx, r.WacVolume);
  const double vSac = Vm(ctx, r.SacVolume);

  // WAC vessel.
  double h = 0;
  // Only the starting depth is chosen here: curve L when the beds share a vessel, a fixed 1 m for
  // a separate WAC with an acid other than HCl, otherwise the curve of the unit system.
  if (layered) {
    h = TrainCurveL(vWac, sys);
  } else if (plant.AcidType != core::acid::Hcl) {
    h = 1;
  } else {
    h = CurveMU(ctx, vWac);
  }
  // Bed depths are worked in metres: the lowest is 0.8 m in US units too.
  if (h < 0.8) h = 0.8;
  // A provisional value: the sizing loop replaces it with volume over area once the rounded
  // diameter is known.
  r.WacBedDepth = h * length;
  // The depth is in metres, so the diameter takes it without the length factor.
  r.WacDiameter = RoundedDiameter(ctx, vWac, h);

  // SAC vessel.
  if (sys == core::regen::CoFlow) {
    h = CurveMU(ctx, vSac);
  } else {
    // The reduction acts on systems 3 and 4 only. A curve depth of 2.4 m becomes 1.92 m with HCl
    // and 1.68 m with another acid; a shallower bed means a wider vessel for the same volume.
    h = TallBed(TrainCurveL(vSac, sys), sys, true, plant.AcidType == core::acid::Hcl ? 0.8 : 0.7);
  }
  // Bed depths are worked in metres: the lowest is 0.8 m in US units too.
  if (h < 0.8) h = 0.8;
  r.SacBedDepth = h * length;
  r.SacDiameter = RoundedDiameter(ctx, vSac, h);

  // The single vessel of the layered layouts.
  if (layered) {
    // The common vessel is sized on the sum of both volumes, not on the two depths found above.
    h = TallBed(TrainCurveL(vWac + vSac, sys), sys, false, plant.AcidType == core::acid::Hcl ? 0.8 : 0.7);
    r.CommonBedDepth = h * length;
    r.CommonVesselDiameter = RoundedDiameter(ctx, vWac + vSac, h);
  }

  if (layered) {
    // A custom diameter replaces the computed one before the loop, so it is only a starting point:
    // the checks below can still widen it.
    if (auto d = CustomDiameter(ctx, 2)) r.CommonVesselDiameter = *d;
  } else {
    if (auto d = CustomDiameter(ctx, 0)) r.WacDiameter = *d;
    if (auto d = CustomDiameter(ctx, 1)) r.SacDiameter = *d;
  }

  // The resin volumes stay fixed and only diameters change from pass to pass. Widening lowers both
  // the bed depth and the velocity, which brings the swollen height and the pressure drop down
  // together.
  for (int pass = 0; pass < kMaxTrainVesselPasses; ++pass) {
    r.WacVesselArea = InternalAreaAndWall(ctx, r.WacDiameter, r.WallThickness);
    r.SacVesselArea = InternalAreaAndWall(ctx, r.SacDiameter, r.WallThickness);
    if (layered) {
      // Each call overwrites WallThickness, so the last one decides what the record keeps: the
      // common vessel's wall here, the SAC vessel's wall in the two-vessel layouts.
      r.CommonVesselArea = InternalAreaAndWall(ctx, r.CommonVesselDiameter, r.WallThickness);
      r.WacBedDepth = CheckedDiv(r.WacVolume, r.CommonVesselArea);
      r.SacBedDepth = CheckedDiv(r.SacVolume, r.CommonVesselArea);
    } else {
      r.WacBedDepth = CheckedDiv(r.WacVolume, r.WacVesselArea);
      r.SacBedDepth = CheckedDiv(r.SacVolume, r.SacVesselArea);
    }
    // Both checks run in every pass, and the second still works on the area and depth from before
    // the first one widened. A 1.5 m vessel that fails both therefore goes to 1.7 m in one pass.
    const std::int16_t swollen = CheckCationTrainSwollenHeight(ctx);
    const std::int16_t pressure = CalcCationTrainPressureDrop(ctx);
    // Leaving only when neither check widened keeps the areas, depths and velocities in the record
    // consistent with the final diameters.
    if (swollen != 0 && pressure != 0) return;
  }
  NoteTrainIncomplete(ctx);
}

// Widens each vessel whose swollen bed reaches its limit by one step and returns 0, or returns -1
// when nothing changed. Areas and depths are left stale after a widening; the sizing loop
// recomputes them.
std::int16_t CheckCationTrainSwollenHeight(DesignContext& ctx) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  const double length = Factor(ctx.State.UnitSystem.Length);
  auto& wac = ctx.Slots.Wac.Get<resins::WacResinModel>();
  std::int16_t report = -1;
  if (IsLayeredLayout(ctx.State.PlantConfig.CationLayout)) {
    // With a shared vessel the WAC bed alone is tested. Reaching the limit already counts: a
    // swelling factor of 1.5 on a 2 m bed gives 3 m and widens.
    if (wac.f_Swelling() * r.WacBedDepth >= 3 * length) {
      r.CommonVesselDiameter = Widen(ctx, r.CommonVesselDiameter);
      report = 0;
    }
  } else {
    auto& sac = ctx.Slots.Sac.Get<resins::SacResinModel>();
    if (wac.f_Swelling() * r.WacBedDepth >= 3 * length) {
      r.WacDiameter = Widen(ctx, r.WacDiameter);
      report = 0;
    }
    // The SAC bed is allowed 5 m against 3 m for the WAC. The two tests are independent, so one
    // pass may widen both vessels.
    if (sac.f_Swelling() * r.SacBedDepth >= 5 * length) {
      r.SacDiameter = Widen(ctx, r.SacDiameter);
      report = 0;
    }
  }
  // Holds the outcome of this check alone; the pressure-drop check reports a widening only through
  // its return value.
  r.VesselWidened = report == 0 ? core::FlagTrue : core::FlagFalse;
  return report;
}

// Works out velocity and pressure drop of both beds, widens by one step where a limit is exceeded,
// and sets the warnings. It needs the areas and bed depths of the current pass, and both models in
// their slots.
std::int16_t CalcCationTrainPressureDrop(DesignContext& ctx) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  const std::int16_t layout = ctx.State.PlantConfig.CationLayout;
  auto& wac = ctx.Slots.Wac.Get<resins::WacResinModel>();
  auto& sac = ctx.Slots.Sac.Get<resins::SacResinModel>();
  // Cleared on every call, so a warning raised for a narrower vessel in an earlier pass does not
  // outlive the widening that cured it.
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacPressureDropHigh, 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::WacPressureDropHigh, 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::LbcPressureDropHigh, 0);
  r.WacVelocity = CheckedDiv(r.GrossFlow, r.WacVesselArea);
  r.SacVelocity = CheckedDiv(r.GrossFlow, r.SacVesselArea);
  if (IsLayeredLayout(layout)) {
    r.CommonVelocity = CheckedDiv(r.GrossFlow, r.CommonVesselArea);
    // Beds in one vessel see the same velocity. This has to replace the two separate values before
    // the gradients are read from the models.
    r.WacVelocity = r.SacVelocity = r.CommonVelocity;
  }
  sac.DpSAC = BedDrop(ctx, sac.f_DpSAC(r.SacVelocity), r.SacBedDepth, r.WaterViscosity);
  wac.DpWAC = BedDrop(ctx, wac.f_DpWAC(r.WacVelocity), r.WacBedDepth, r.WaterViscosity);
  const double customSac = ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpSac);
  const double customWac = ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpWac);
  const double resinSac = sac.f_MaxDpSAC();
  const double resinWac = wac.f_MaxDpWAC();
  // A custom limit above zero replaces the resin's limit for the widening test. The resin's own
  // value is kept aside for the warnings.
  sac.MaxDpSAC = customSac > 0 ? customSac : resinSac;
  wac.MaxDpWAC = customWac > 0 ? customWac : resinWac;
  if (layout == core::cation_layout::WacSacLayered) r.TotalPressureDrop = sac.DpSAC + wac.DpWAC;
  bool widened = false;
  if (layout == core::cation_layout::WacSacLayered) {
    // In the layered layout the water passes both beds in series, so the sum of the drops is held
    // against the SAC limit.
    if (r.TotalPressureDrop > sac.MaxDpSAC) {
      r.CommonVesselDiameter = Widen(ctx, r.CommonVesselDiameter);
      widened = true;
    }
  } else if (layout == core::cation_layout::WacSacPlate) {
    // Each bed keeps its own limit, but there is one diameter, so it grows by a single step even
    // when both beds exceed theirs.
    if (wac.DpWAC > wac.MaxDpWAC || sac.DpSAC > sac.MaxDpSAC) {
      r.CommonVesselDiameter = Widen(ctx, r.CommonVesselDiameter);
      widened = true;
    }
  } else {
    // Two vessels: each is tested against its own limit.
    if (wac.DpWAC > wac.MaxDpWAC) {
      r.WacDiameter = Widen(ctx, r.WacDiameter);
      widened = true;
    }
    if (sac.DpSAC > sac.MaxDpSAC) {
      r.SacDiameter = Widen(ctx, r.SacDiameter);
      widened = true;
    }
  }
  // Warnings compare with the resin's limit, not the custom one. With a resin limit of 100 and a
  // custom limit of 150, a drop of 120 is accepted but flagged.
  if (layout == core::cation_layout::WacSacLayered && r.TotalPressureDrop > resinSac)
    ctx.Stores.WriteWarnFlag(core::StoWarn::LbcPressureDropHigh, 1);
  if (wac.DpWAC > resinWac) ctx.Stores.WriteWarnFlag(core::StoWarn::WacPressureDropHigh, 1);
  if (sac.DpSAC > resinSac) ctx.Stores.WriteWarnFlag(core::StoWarn::SacPressureDropHigh, 1);
  return widened ? 0 : -1;
}

// ---------------------------------------------------------------------------------------------
// Anion train

void SizeAnionTrainVessels(DesignContext& ctx) {
  // Same course as the cation train, without any dependence on the regenerant: the WBA start depth
  // has no fixed value and the tall-bed factor is 0.8 throughout.
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  const auto& plant = ctx.State.PlantConfig;
  const double length = Factor(ctx.State.UnitSystem.Length);
  const std::int16_t layout = plant.AnionLayout;
  const std::int16_t sys = plant.AnionRegenSys;
  const bool layered = IsLayeredLayout(layout);
  const double vWba = Vm(ctx, r.WbaVolume);
  const double vSba = Vm(ctx, r.SbaVolume);

  double h = layered ? TrainCurveL(vWba, sys) : CurveMU(ctx, vWba);
  // Bed depths are worked in metres: the lowest is 0.8 m in US units too.
  if (h < 0.8) h = 0.8;
  r.WbaBedDepth = h * length;
  // The depth is in metres, so the diameter takes it without the length factor.
  r.WbaDiameter = RoundedDiameter(ctx, vWba, h);

  // Co-flow regeneration uses the curve of the unit system; the other systems use curve L,
  // shortened for systems 3 and 4 from 2.1 m upwards, so 2.1 m becomes 1.68 m.
  h = sys == core::regen::CoFlow ? CurveMU(ctx, vSba) : TallBed(TrainCurveL(vSba, sys), sys, true, 0.8);
  // Bed depths are worked in metres: the lowest is 0.8 m in US units too.
  if (h < 0.8) h = 0.8;
  r.SbaBedDepth = h * length;
  r.SbaDiameter = RoundedDiameter(ctx, vSba, h);

  if (layered) {
    h = TallBed(TrainCurveL(vWba + vSba, sys), sys, true, 0.8);
    r.CommonBedDepth = h * length;
    r.CommonVesselDiameter = RoundedDiameter(ctx, vWba + vSba, h);
    // Custom diameters are looked up by vessel position: 3 for WBA, 4 for SBA and 5 for the common
    // anion vessel, following 0 to 2 of the cation train.
    if (auto d = CustomDiameter(ctx, 5)) r.CommonVesselDiameter = *d;
  } else {
    if (auto d = CustomDiameter(ctx, 3)) r.WbaDiameter = *d;
    if (auto d = CustomDiameter(ctx, 4)) r.SbaDiameter = *d;
  }

  for (int pass = 0; pass < kMaxTrainVesselPasses; ++pass) {
    r.WbaVesselArea = InternalAreaAndWall(ctx, r.WbaDiameter, r.WallThickness);
    r.SbaVesselArea = InternalAreaAndWall(ctx, r.SbaDiameter, r.WallThickness);
    if (layered) {
      r.CommonVesselArea = InternalAreaAndWall(ctx, r.CommonVesselDiameter, r.WallThickness);
      // Both beds stand on the same area, so their depths divide in the ratio of their volumes.
      r.WbaBedDepth = CheckedDiv(r.WbaVolume, r.CommonVesselArea);
      r.SbaBedDepth = CheckedDiv(r.SbaVolume, r.CommonVesselArea);
    } else {
      r.WbaBedDepth = CheckedDiv(r.WbaVolume, r.WbaVesselArea);
      r.SbaBedDepth = CheckedDiv(r.SbaVolume, r.SbaVesselArea);
    }
    const std::int16_t swollen = CheckAnionTrainSwollenHeight(ctx);
    const std::int16_t pressure = CalcAnionTrainPressureDrop(ctx);
    // Both results must be nonzero in the same pass, since a widening by either check changes the
    // depth and velocity the other one judged.
    if (swollen != 0 && pressure != 0) return;
  }
  NoteTrainIncomplete(ctx);
}

std::int16_t CheckAnionTrainSwollenHeight(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  // One limit of 3 m, in the engineer's length unit, serves both anion beds; the SBA has no higher
  // allowance as the SAC has.
  const double limit = 3 * Factor(ctx.State.UnitSystem.Length);
  auto& wba = ctx.Slots.Wba.Get<resins::WbaResinModel>();
  std::int16_t report = -1;
  if (IsLayeredLayout(ctx.State.PlantConfig.AnionLayout)) {
    if (wba.f_Swelling() * r.WbaBedDepth >= limit) {
      r.CommonVesselDiameter = Widen(ctx, r.CommonVesselDiameter);
      report = 0;
    }
  } else {
    auto& sba = ctx.Slots.Sba.Get<resins::SbaResinModel>();
    if (wba.f_Swelling() * r.WbaBedDepth >= limit) {
      r.WbaDiameter = Widen(ctx, r.WbaDiameter);
      report = 0;
    }
    if (sba.f_Swelling() * r.SbaBedDepth >= limit) {
      r.SbaDiameter = Widen(ctx, r.SbaDiameter);
      report = 0;
    }
  }
  r.VesselWidened = report == 0 ? core::FlagTrue : core::FlagFalse;
  return report;
}

// Anion counterpart of the cation pressure-drop check, with the same return values: 0 after a
// widening, -1 when the diameters stand.
std::int16_t CalcAnionTrainPressureDrop(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  const std::int16_t layout = ctx.State.PlantConfig.AnionLayout;
  auto& wba = ctx.Slots.Wba.Get<resins::WbaResinModel>();
  auto& sba = ctx.Slots.Sba.Get<resins::SbaResinModel>();
  ctx.Stores.WriteWarnFlag(core::StoWarn::SbaPressureDropHigh, 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::WbaPressureDropHigh, 0);
  ctx.Stores.WriteWarnFlag(core::StoWarn::LbaPressureDropHigh, 0);
  r.WbaVelocity = CheckedDiv(r.GrossFlow, r.WbaVesselArea);
  r.SbaVelocity = CheckedDiv(r.GrossFlow, r.SbaVesselArea);
  if (IsLayeredLayout(layout)) {
    r.CommonVelocity = CheckedDiv(r.GrossFlow, r.CommonVesselArea);
    r.WbaVelocity = r.SbaVelocity = r.CommonVelocity;
  }
  sba.DpSBA = BedDrop(ctx, sba.f_DpSBA(r.SbaVelocity), r.SbaBedDepth, r.WaterViscosity);
  // The WBA coefficient depends on the run capacity and is stored in the model before the gradient
  // is requested; f_DpWBA itself is passed only the velocity, so keep this order.
  wba.kDpWBA = wba.f_kDpWBA(r.WbaRunCapacity);
  wba.DpWBA = BedDrop(ctx, wba.f_DpWBA(r.WbaVelocity), r.WbaBedDepth, r.WaterViscosity);
  const double customSba = ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpSba);
  const double customWba = ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpWba);
  const double resinSba = sba.f_MaxDpSBA();
  const double resinWba = wba.f_MaxDpWBA();
  sba.MaxDpSBA = customSba > 0 ? customSba : resinSba;
  wba.MaxDpWBA = customWba > 0 ? customWba : resinWba;
  if (layout == core::anion_layout::WbaSbaLayered) r.TotalPressureDrop = sba.DpSBA + wba.DpWBA;
  bool widened = false;
  if (layout == core::anion_layout::WbaSbaLayered) {
    // The summed drop is judged by the SBA limit, custom or resin; the WBA limit plays no part in
    // widening this layout.
    if (r.TotalPressureDrop > sba.MaxDpSBA) {
      r.CommonVesselDiameter = Widen(ctx, r.CommonVesselDiameter);
      widened = true;
    }
  } else if (layout == core::anion_layout::WbaSbaPlate) {
    if (wba.DpWBA > wba.MaxDpWBA || sba.DpSBA > sba.MaxDpSBA) {
      r.CommonVesselDiameter = Widen(ctx, r.CommonVesselDiameter);
      widened = true;
    }
  } else {
    // Separate vessels (layouts 3, 6, 7, 8): each against its own limit.
    if (wba.DpWBA > wba.MaxDpWBA) {
      r.WbaDiameter = Widen(ctx, r.WbaDiameter);
      widened = true;
    }
    if (sba.DpSBA > sba.MaxDpSBA) {
      r.SbaDiameter = Widen(ctx, r.SbaDiameter);
      widened = true;
    }
  }
  if (layout == core::anion_layout::WbaSbaLayered && r.TotalPressureDrop > resinSba)
    ctx.Stores.WriteWarnFlag(core::StoWarn::LbaPressureDropHigh, 1);
  // The single-bed warnings are tested in every layout, so a layered vessel can raise them beside
  // the one for the total. A drop equal to the limit raises none.
  if (wba.DpWBA > resinWba) ctx.Stores.WriteWarnFlag(core::StoWarn::WbaPressureDropHigh, 1);
  if (sba.DpSBA > resinSba) ctx.Stores.WriteWarnFlag(core::StoWarn::SbaPressureDropHigh, 1);
  return widened ? 0 : -1;
}

}  // namespace plz::design
