/*
 * Turns a resin volume, which must already be in the record, into a vessel. A curve gives a bed
 * depth in metres, the depth gives a rounded diameter, and a custom entry may replace that.
 * MechanicalLoop then works out wall, area and real depth and runs two checks, which return -1 to
 * accept and 0 to ask for another pass, usually after widening the diameter. Sizing and checks
 * work on the same records in ctx, so a diameter widened by a check is what the next pass starts
 * from. Resin data and results sit in the models of ctx.Slots, warnings in ctx.Stores.
 */
#include "design/SingleColumnVessels.h"

#include <cmath>
#include <functional>
#include <optional>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/UnitFactor.h"
#include "design/VesselCommon.h"
#include "resins/BoronResinModel.h"
#include "resins/NitrateResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/SofteningResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using core::CheckedLog;
using core::CheckedSqrt;

namespace {

// The vessel fields every single-column record has.
struct Vessel {
  // References into the record: a Vessel passed by value still writes the caller's design, and it
  // must not outlive that record.
  double& ResinVolume;
  double& BedDepth;
  double& VesselDiameter;
  double& WallThickness;
  double& VesselArea;
  double& Velocity;
};

template <class Record>
Vessel VesselOf(Record& r) {
  return {r.ResinVolume, r.BedDepth, r.VesselDiameter, r.WallThickness, r.VesselArea, r.Velocity};
}

// Volume of the record in m3 for the curves.
double CurveVolume(const DesignContext& ctx, double volume) { return volume * F(ctx.State.UnitSystem.Ft3ToM3); }

// The bed depth of the curves that follow the regeneration system: A, or B (metric) / C (US)
// for the co-current system 5.
double DepthByRegenSystem(const DesignContext& ctx, double vm, std::int16_t sys) {
  // The curves take m3 and return metres, in US units too. Systems 3 and 4 scale the constant of
  // curve A by the small-volume factor; the rest take it whole.
  if (sys == 5) return Metric(ctx) ? BedDepthCurveB(vm) : BedDepthCurveC(vm);
  const double k = sys == 3 || sys == 4 ? SmallVolumeFactor(vm) : 1.0;
  return BedDepthCurveA(vm, k);
}

double DepthByUnitSystem(const DesignContext& ctx, double vm) {
  return Metric(ctx) ? BedDepthCurveB(vm) : BedDepthCurveC(vm);
}

// Diameter of a bed of vm m3 at depth h m, in the engineer's length unit, rounded.
double CurveDiameter(const DesignContext& ctx, double vm, double h) {
  // The depth curves fall to no bed at a few litres of resin: so little is no vessel's design.
  if (!(h > 0)) {
    const bool metric = Metric(ctx);
    const core::NumberSeparators seps = core::SeparatorsFor(ctx.State.RunState.DecimalSeparator);
    throw core::DesignRefused(core::Msg::ResinTooLittleForBed, "resin too little for a bed depth",
                              metric ? core::Format(vm * 1000, "0.0", seps) + " l"
                                     : core::Format(vm / 0.028316846592, "0.00", seps) + " ft3");
  }
  // The cylinder volume solved for d in metres, converted before rounding because the rounding
  // steps belong to the engineer's unit. 2 m3 on curve B have a depth of 1.45 m, so d is 1.325 m,
  // rounded to 1.3 m.
  const double d = CheckedSqrt(CheckedDiv(4 * vm, kPi * h)) * F(ctx.State.UnitSystem.Length);
  return RoundVesselDiameter(d, Metric(ctx));
}

double InternalArea(const DesignContext& ctx, double diameter, double wall) {
  const double inner = diameter - 2 * wall * F(ctx.State.UnitSystem.InchToFt);
  return kPi / 4 * inner * inner;
}

// One mechanical pass: wall, area and depth of the diameter held.
void MechanicalPass(DesignContext& ctx, Vessel v) {
  // The order matters: the wall follows from the diameter, the area from the wall, the depth from
  // the area. This replaces the curve's depth by the one the resin has in the rounded vessel.
  v.WallThickness = core::GetVesselWallThickness(v.VesselDiameter, ctx.Stores, ctx.State.UnitSystem);
  v.VesselArea = InternalArea(ctx, v.VesselDiameter, v.WallThickness);
  v.BedDepth = CheckedDiv(v.ResinVolume, v.VesselArea);
}

// Repeats the mechanical pass and both checks until one pass has both accept. `pass` runs first
// in every pass (the softener's shared-vessel copy).
void MechanicalLoop(DesignContext& ctx, Vessel v, const std::function<std::int16_t()>& first,
                    const std::function<std::int16_t()>& second, const std::function<void()>& pass = {}) {
  for (int n = 0; n < kMaxMechanicalPasses; ++n) {
    MechanicalPass(ctx, v);
    if (pass) pass();
    // Both checks run even when the first refuses, so one pass may widen the vessel twice. The
    // second still sees the area and depth worked out at the start of the pass.
    const std::int16_t a = first();
    const std::int16_t b = second();
    if (a != 0 && b != 0) return;
  }
  NoteLoopCapReached(ctx);
}

// The swollen-height rule: the swollen bed at or above `limit` m widens the vessel.
std::int16_t SwollenHeightCheck(DesignContext& ctx, Vessel v, double swelling, double limitM, core::Flag* widened) {
  // With a swelling of 1.2 and a limit of 3 m, a bed of 2.6 m swells to 3.12 m and widens the
  // vessel; one of 2.4 m reaches 2.88 m and passes.
  const double swollen = swelling * v.BedDepth;
  if (swollen >= limitM * F(ctx.State.UnitSystem.Length)) {
    v.VesselDiameter = WidenVesselDiameter(v.VesselDiameter, Metric(ctx));
    if (widened != nullptr) *widened = core::FlagTrue;
    return 0;
  }
  return -1;
}

// The bed's pressure drop in the engineer's pressure unit from the gradient of the model (kPa per
// m at 1 cP).
double BedPressureDrop(const DesignContext& ctx, double gradient, double depth, double viscosity) {
  const auto& u = ctx.State.UnitSystem;
  // The depth goes back to metres to match the gradient: 1.5 m at 40 kPa per m and 1.3 cP give 78
  // kPa before the pressure factor.
  return F(u.Pressure) * viscosity * (depth * gradient / F(u.Length));
}

// Steps 5 to 8 of the pressure-drop check: the limit, the widening and the flag.
std::int16_t ComparePressureDrop(DesignContext& ctx, Vessel v, double dp, double resinMax, double& maxField,
                                 std::int16_t customRecord, std::int16_t flagRecord) {
  // A custom limit above 0 replaces the resin's for widening, while the warning keeps to the
  // resin's own. With a custom limit of 150 and a resin limit of 100, a drop of 120 widens nothing
  // but sets the flag; with a custom limit of 80, a drop of 90 widens and sets none.
  const double custom = ctx.Stores.ReadCustomValue(customRecord);
  maxField = custom > 0 ? custom : resinMax;
  std::int16_t result = -1;
  if (dp > maxField) {
    v.VesselDiameter = WidenVesselDiameter(v.VesselDiameter, Metric(ctx));
    result = 0;
  }
  if (dp > resinMax) ctx.Stores.WriteWarnFlag(flagRecord, 1);
  return result;
}

// Gross service flow of a unit run for `runTime` hours.
double GrossFlow(DesignContext& ctx, double runTime) {
  const auto& u = ctx.State.UnitSystem;
  const double m = F(u.MinutesUs);
  const double q = ctx.State.PlantInput.NetFlow;
  // Net water of the run plus the gross addition, spread over the run time: with m at 1, a net
  // flow of 100 for 20 h and an addition of 100 give 2100 / 20 = 105.
  return CheckedDiv(m * q * runTime + ctx.Stores.ReadRegenValue(core::StoRegVa::LineGrossAddition), m * runTime);
}

// The SBA-type slot of the nitrate design: a nitrate-selective model, or an SBA model in nitrate
// service; both answer the vessel operations.
struct SbaSlotVessel {
  std::function<double()> swelling;
  std::function<double(double)> dp;
  std::function<double()> maxDp;
  double* dpField;
  double* maxDpField;
  double* swellingField;
};

SbaSlotVessel SbaSlotOf(const ResinSlot& slot) {
  // A null pointer means the slot holds another model, which is then taken as an SBA. The lambdas
  // and pointers reach into the model itself, so the result is valid only as long as that model;
  // the checks build it anew on each call.
  if (auto* n = slot.As<resins::NitrateResinModel>()) {
    return {[n] { return n->f_Swelling(); },
            [n](double v) { return n->f_DpSBA(v); },
            [n] { return n->f_MaxDpSBA(); },
            &n->DpSBA,
            &n->MaxDpSBA,
            &n->SwellinG};
  }
  auto& s = slot.Get<resins::SbaResinModel>();
  return {[&s] { return s.f_Swelling(); },
          [&s](double v) { return s.f_DpSBA(v); },
          [&s] { return s.f_MaxDpSBA(); },
          &s.DpSBA,
          &s.MaxDpSBA,
          &s.SwellinG};
}

// Same for the WBA slot: a WBA or a boron-selective model.
SbaSlotVessel WbaSlotOf(const ResinSlot& slot) {
  if (auto* b = slot.As<resins::BoronResinModel>()) {
    return {[b] { return b->f_Swelling(); },
            [b](double v) { return b->f_DpWBA(v); },
            [b] { return b->f_MaxDpWBA(); },
            &b->DpWBA,
            &b->MaxDpWBA,
            &b->SwellinG};
  }
  auto& w = slot.Get<resins::WbaResinModel>();
  return {[&w] { return w.f_Swelling(); },
          [&w](double v) { return w.f_DpWBA(v); },
          [&w] { return w.f_MaxDpWBA(); },
          &w.DpWBA,
          &w.MaxDpWBA,
          &w.SwellinG};
}

// The anion members that share the SBA rules: curve by the anion system, no minimum outside
// curve C, optional tall-bed reduction, custom entry 4.
template <class Record>
void SizeAnionColumn(DesignContext& ctx, Record& r, bool tallBedReduction, const std::function<std::int16_t()>& swollen,
                     const std::function<std::int16_t()>& pressure) {
  Vessel v = VesselOf(r);
  const std::int16_t sys = ctx.State.PlantConfig.AnionRegenSys;
  const double vm = CurveVolume(ctx, v.ResinVolume);
  double h = DepthByRegenSystem(ctx, vm, sys);
  // Only depths of 2.1 m and more are cut, so the result jumps: 2.0 m stays 2.0 m, while 2.1 m
  // becomes 1.68 m and thus a wider vessel.
  if (tallBedReduction && (sys == core::regen::AirBlock || sys == core::regen::WaterBlock) && h >= 2.1) h *= 0.8;
  v.BedDepth = h;
  v.VesselDiameter = CurveDiameter(ctx, vm, h);
  // The entry comes after the curve, so a volume too small for a bed is refused even with an
  // entry. The loop may still widen the entered value.
  if (auto custom = CustomDiameter(ctx, 4)) v.VesselDiameter = *custom;
  MechanicalLoop(ctx, v, swollen, pressure);
}

template <class Record>
std::int16_t AnionPressureDrop(DesignContext& ctx, Record& r, const SbaSlotVessel& m) {
  Vessel v = VesselOf(r);
  // Cleared first because ComparePressureDrop only ever sets it: the warning of an earlier,
  // narrower pass must not remain.
  ctx.Stores.WriteWarnFlag(core::StoWarn::SbaPressureDropHigh, 0);
  r.GrossFlow = GrossFlow(ctx, ctx.State.PlantInput.RunTime);
  r.Velocity = CheckedDiv(r.GrossFlow, r.VesselArea);
  double dp = m.dp(r.Velocity);
  dp = BedPressureDrop(ctx, dp, r.BedDepth, r.WaterViscosity);
  *m.dpField = dp;
  return ComparePressureDrop(ctx, v, dp, m.maxDp(), *m.maxDpField, core::StoCusPz::MaxDpSba,
                             core::StoWarn::SbaPressureDropHigh);
}

template <class Record>
std::int16_t AnionSwollenHeight(DesignContext& ctx, Record& r, const SbaSlotVessel& m, double limitM) {
  *m.swellingField = m.swelling();
  return SwollenHeightCheck(ctx, VesselOf(r), *m.swellingField, limitM, &r.VesselWidened);
}

bool SharedCationVessel(const DesignContext& ctx) {
  const std::int16_t layout = ctx.State.PlantConfig.CationLayout;
  return ctx.State.RunState.ProcessCode == core::process::DealkalisationSoftening &&
         (layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate);
}

}  // namespace

// ---------------------------------------------------------------- shared pieces

double SmallVolumeFactor(double vm) {
  // Falls as the volume grows: 0.92 at 1 m3, about 0.81 at 10 m3. Below about 0.19 m3 the formula
  // exceeds 1 and is capped.
  const double k = 0.92 - 0.0483 * CheckedLog(vm);
  return k > 1 ? 1.0 : k;
}

// k scales the constant alone, not the logarithm. 5 m3 with k = 1 give 0.58 + 1.9 = 2.48 m.
double BedDepthCurveA(double vm, double k) { return 0.362 * CheckedLog(vm) + 1.9 * k; }

double BedDepthCurveB(double vm) {
  // The two branches meet near 1.80 m at 10 m3, so the switch makes no real step. Single precision
  // keeps a volume that misses 10 by rounding noise in the first branch.
  if (static_cast<float>(vm) <= 10.0f) return 0.217 * CheckedLog(vm) + 1.3;
  return 0.865 * CheckedLog(vm) - 0.193;
}

double BedDepthCurveC(double vm) {
  // 10 m3 give 0.06 - 0.31 + 0.76 + 0.89 = 1.40 m. The depth stays above 0, so CurveDiameter does
  // not refuse a small volume here, as it can on the logarithmic curves.
  const double h = 0.00006 * vm * vm * vm - 0.0031 * vm * vm + 0.076 * vm + 0.89;
  return h < 0.8 ? 0.8 : h;
}

double BedDepthCurveD(double vm) { return 0.1737 * CheckedLog(vm) + 1.1; }

// The first branch of curve B without the switch at 10 m3: 20 m3 give 1.95 m here and 2.40 m
// there.
double BedDepthCurveE(double vm) { return 0.217 * CheckedLog(vm) + 1.3; }

double RoundVesselDiameter(double diameter, bool metric) {
  if (!metric) return core::RoundToNearestHalf(diameter);
  if (diameter >= 1) return core::RoundHalfUp(diameter, 1);
  return core::RoundToNearest005(diameter);
}

double WidenVesselDiameter(double diameter, bool metric) {
  // The step is above 0 in each case, so repeated refusals lower velocity and bed depth until the
  // checks accept or the passes run out. 1.3 m goes to 1.4 m, 0.8 m to 0.85 m, 4 ft to 4.5 ft.
  if (diameter >= 1) return diameter + (metric ? 0.1 : 0.5);
  return diameter + (metric ? 0.05 : 0.1);
}

// ---------------------------------------------------------------- SAC

void SizeSacVessel(DesignContext& ctx) {
  SacDesign& r = ctx.Records.SacDesign;
  Vessel v = VesselOf(r);
  const auto& config = ctx.State.PlantConfig;
  const std::int16_t sys = config.CationRegenSys;
  const double vm = CurveVolume(ctx, v.ResinVolume);
  double h = DepthByRegenSystem(ctx, vm, sys);
  // Hydrochloric acid keeps 80 % of a tall bed, another acid 70 %: 2.5 m become 2.0 m or 1.75 m.
  if ((sys == core::regen::AirBlock || sys == core::regen::WaterBlock) && h >= 2.1)
    h *= config.AcidType == core::acid::Hcl ? 0.8 : 0.7;
  // Applied after the cut, and it also keeps small volumes from being refused. It bounds only the
  // depth that sizes the vessel, as the mechanical pass works the depth out afresh.
  if (h < 0.8) h = 0.8;
  v.BedDepth = h;
  v.VesselDiameter = CurveDiameter(ctx, vm, h);
  if (auto custom = CustomDiameter(ctx, 1)) v.VesselDiameter = *custom;
  MechanicalLoop(
      ctx, v, [&] { return CheckSacSwollenHeight(ctx); }, [&] { return CalcSacPressureDrop(ctx); });
}

std::int16_t CheckSacSwollenHeight(DesignContext& ctx) {
  SacDesign& r = ctx.Records.SacDesign;
  auto& m = ctx.Slots.Sac.Get<resins::SacResinModel>();
  m.SwellinG = m.f_Swelling();
  return SwollenHeightCheck(ctx, VesselOf(r), m.SwellinG, 5, &r.VesselWidened);
}

std::int16_t CalcSacPressureDrop(DesignContext& ctx) {
  SacDesign& r = ctx.Records.SacDesign;
  auto& m = ctx.Slots.Sac.Get<resins::SacResinModel>();
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacPressureDropHigh, 0);
  r.GrossFlow = GrossFlow(ctx, ctx.State.PlantInput.RunTime);
  r.Velocity = CheckedDiv(r.GrossFlow, r.VesselArea);
  m.DpSAC = BedPressureDrop(ctx, m.f_DpSAC(r.Velocity), r.BedDepth, r.WaterViscosity);
  return ComparePressureDrop(ctx, VesselOf(r), m.DpSAC, m.f_MaxDpSAC(), m.MaxDpSAC, core::StoCusPz::MaxDpSac,
                             core::StoWarn::SacPressureDropHigh);
}

// ---------------------------------------------------------------- WAC

void SizeWacVessel(DesignContext& ctx) {
  WacDesign& r = ctx.Records.WacDesign;
  // Once the softener has set the flag, it has also written diameter and area to this record, and
  // sizing the WAC alone would part the two beds. While the flag is unset, the WAC is sized here
  // and the softener then starts from its diameter.
  if (SharedCationVessel(ctx) && core::IsSet(ctx.Records.SoftSacDesign.VesselShared)) return;
  Vessel v = VesselOf(r);
  const double vm = CurveVolume(ctx, v.ResinVolume);
  const double h = ctx.State.RunState.ProcessCode == core::process::BrackishSoftening ? BedDepthCurveD(vm)
                                                                                      : DepthByUnitSystem(ctx, vm);
  v.BedDepth = h;
  v.VesselDiameter = CurveDiameter(ctx, vm, h);
  if (auto custom = CustomDiameter(ctx, SharedCationVessel(ctx) ? 2 : 0)) v.VesselDiameter = *custom;
  MechanicalLoop(
      ctx, v, [&] { return CheckWacSwollenHeight(ctx); }, [&] { return CalcWacPressureDrop(ctx); });
}

std::int16_t CheckWacSwollenHeight(DesignContext& ctx) {
  WacDesign& r = ctx.Records.WacDesign;
  auto& m = ctx.Slots.Wac.Get<resins::WacResinModel>();
  m.SwellinG = m.f_Swelling();
  return SwollenHeightCheck(ctx, VesselOf(r), m.SwellinG, 3, nullptr);
}

std::int16_t CalcWacPressureDrop(DesignContext& ctx) {
  WacDesign& r = ctx.Records.WacDesign;
  auto& m = ctx.Slots.Wac.Get<resins::WacResinModel>();
  ctx.Stores.WriteWarnFlag(core::StoWarn::WacPressureDropHigh, 0);
  r.Velocity = CheckedDiv(ctx.State.PlantInput.NetFlow, r.VesselArea);
  m.DpWAC = BedPressureDrop(ctx, m.f_DpWAC(r.Velocity), r.BedDepth, r.WaterViscosity);
  // In a shared vessel the softener decides: CalcSofteningPressureDrop calls this for DpWAC, adds
  // it to its own drop and ignores the 0. Widening here would touch only the WAC record.
  if (core::IsSet(ctx.Records.SoftSacDesign.VesselShared)) {
    const double custom = ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpWac);
    m.MaxDpWAC = custom > 0 ? custom : m.f_MaxDpWAC();
    return 0;
  }
  return ComparePressureDrop(ctx, VesselOf(r), m.DpWAC, m.f_MaxDpWAC(), m.MaxDpWAC, core::StoCusPz::MaxDpWac,
                             core::StoWarn::WacPressureDropHigh);
}

// ---------------------------------------------------------------- softening SAC

void SizeSofteningVessel(DesignContext& ctx) {
  SoftSacDesign& r = ctx.Records.SoftSacDesign;
  WacDesign& wac = ctx.Records.WacDesign;
  Vessel v = VesselOf(r);
  const auto& units = ctx.State.UnitSystem;
  const std::int16_t sys = ctx.State.PlantConfig.CationRegenSys;
  const bool shared = SharedCationVessel(ctx);
  const double vm = CurveVolume(ctx, v.ResinVolume);
  double h = 0;
  // The curve applies when no depth is held or when capacity or run time follows from the
  // regeneration. Otherwise the diameter starts from the held depth, brought back to metres for
  // CurveDiameter.
  if (r.BedDepth == 0 || core::IsSet(r.CapacityFromRegen) || core::IsSet(r.RunTimeFromRegen)) {
    h = DepthByRegenSystem(ctx, vm, sys);
    if ((sys == core::regen::AirBlock || sys == core::regen::WaterBlock) && h >= 2.1) h *= 0.8;
  } else {
    h = r.BedDepth / F(units.Length);
  }
  v.BedDepth = h;
  // Here the curve's diameter is worked out only where it is needed, so an entry or a held
  // diameter bypasses the refusal of small volumes. With custom editing on but no entry, a
  // diameter held from before stays.
  if (!core::IsSet(ctx.State.CustomEdit.Diameters)) {
    v.VesselDiameter = CurveDiameter(ctx, vm, h);
  } else if (auto custom = CustomDiameter(ctx, shared ? 2 : 1)) {
    v.VesselDiameter = *custom;
  } else if (v.VesselDiameter <= 0) {
    // No entry and nothing held yet: the diameter of the curve.
    v.VesselDiameter = CurveDiameter(ctx, vm, h);
  }
  // Outranks both the curve and the entry, since two beds in one vessel must start from one
  // diameter.
  if (shared && wac.VesselDiameter > 0) v.VesselDiameter = wac.VesselDiameter;
  const auto sharePass = [&] {
    if (!shared) return;
    // Runs after the wall is known and before the checks, because the pressure-drop check reads
    // the WAC area and the VesselShared flag set here. Repeating it in each pass carries a widened
    // diameter over to the WAC.
    wac.VesselDiameter = v.VesselDiameter;
    wac.VesselArea = InternalArea(ctx, v.VesselDiameter, v.WallThickness);
    r.VesselShared = core::FlagTrue;
  };
  MechanicalLoop(
      ctx, v, [&] { return CheckSofteningSwollenHeight(ctx); }, [&] { return CalcSofteningPressureDrop(ctx); },
      sharePass);
}

std::int16_t CheckSofteningSwollenHeight(DesignContext& ctx) {
  SoftSacDesign& r = ctx.Records.SoftSacDesign;
  // The bed depth alone, compared in single precision.
  if (static_cast<float>(r.BedDepth) >= static_cast<float>(5 * F(ctx.State.UnitSystem.Length))) {
    r.VesselDiameter = WidenVesselDiameter(r.VesselDiameter, Metric(ctx));
    r.VesselWidened = core::FlagTrue;
    return 0;
  }
  return -1;
}

std::int16_t CalcSofteningPressureDrop(DesignContext& ctx) {
  SoftSacDesign& r = ctx.Records.SoftSacDesign;
  auto& m = ctx.Slots.Sac.Get<resins::SofteningResinModel>();
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacPressureDropHigh, 0);
  r.GrossFlow = GrossFlow(ctx, r.RunTime);
  r.Velocity = CheckedDiv(r.GrossFlow, r.VesselArea);
  m.DpSAC = BedPressureDrop(ctx, m.f_DpSAC(r.Velocity), r.BedDepth, r.WaterViscosity);
  const double resinMax = m.f_MaxDpSAC();
  const double custom = ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpSac);
  m.MaxDpSAC = custom > 0 ? custom : resinMax;
  double total = m.DpSAC;
  if (SharedCationVessel(ctx) && core::IsSet(r.VesselShared)) {
    // Called for its effect on DpWAC, as the drops of both beds add up. With 60 in the SAC, 50 in
    // the WAC and a limit of 100, the total of 110 widens the vessel.
    CalcWacPressureDrop(ctx);
    total += ctx.Slots.Wac.Get<resins::WacResinModel>().DpWAC;
  }
  std::int16_t result = -1;
  if (total > m.MaxDpSAC) {
    r.VesselDiameter = WidenVesselDiameter(r.VesselDiameter, Metric(ctx));
    result = 0;
  }
  // Looks at the SAC bed alone and at the resin's own limit, so a total that widens the vessel
  // need not raise the warning.
  if (m.DpSAC > resinMax) ctx.Stores.WriteWarnFlag(core::StoWarn::SacPressureDropHigh, 1);
  return result;
}

// ---------------------------------------------------------------- SBA

void SizeSbaVessel(DesignContext& ctx) {
  SizeAnionColumn(
      ctx, ctx.Records.SbaDesign, true, [&] { return CheckSbaSwollenHeight(ctx); },
      [&] { return CalcSbaPressureDrop(ctx); });
}

std::int16_t CheckSbaSwollenHeight(DesignContext& ctx) {
  return AnionSwollenHeight(ctx, ctx.Records.SbaDesign, SbaSlotOf(ctx.Slots.Sba), 5);
}

std::int16_t CalcSbaPressureDrop(DesignContext& ctx) {
  return AnionPressureDrop(ctx, ctx.Records.SbaDesign, SbaSlotOf(ctx.Slots.Sba));
}

// ---------------------------------------------------------------- nitrate SBA

void SizeNitrateVessel(DesignContext& ctx) {
  // Uses the same resin slot, pressure limit entry and warning flag as the SBA and dealkalisation
  // designs, on its own record. Tall beds keep their full depth: 2.5 m stay 2.5 m.
  SizeAnionColumn(
      ctx, ctx.Records.NitrateDesign, false, [&] { return CheckNitrateSwollenHeight(ctx); },
      [&] { return CalcNitratePressureDrop(ctx); });
}

std::int16_t CheckNitrateSwollenHeight(DesignContext& ctx) {
  return AnionSwollenHeight(ctx, ctx.Records.NitrateDesign, SbaSlotOf(ctx.Slots.Sba), 5);
}

std::int16_t CalcNitratePressureDrop(DesignContext& ctx) {
  return AnionPressureDrop(ctx, ctx.Records.NitrateDesign, SbaSlotOf(ctx.Slots.Sba));
}

// ---------------------------------------------------------------- dealkalisation SBA

void SizeDealkVessel(DesignContext& ctx) {
  SizeAnionColumn(
      ctx, ctx.Records.DealkSbaDesign, false, [&] { return CheckDealkSwollenHeight(ctx); },
      [&] { return CalcDealkPressureDrop(ctx); });
}

std::int16_t CheckDealkSwollenHeight(DesignContext& ctx) {
  return AnionSwollenHeight(ctx, ctx.Records.DealkSbaDesign, SbaSlotOf(ctx.Slots.Sba), 5);
}

std::int16_t CalcDealkPressureDrop(DesignContext& ctx) {
  return AnionPressureDrop(ctx, ctx.Records.DealkSbaDesign, SbaSlotOf(ctx.Slots.Sba));
}

// ---------------------------------------------------------------- WBA and boron column

void SizeWbaVessel(DesignContext& ctx) {
  WbaDesign& r = ctx.Records.WbaDesign;
  Vessel v = VesselOf(r);
  const double vm = CurveVolume(ctx, v.ResinVolume);
  // The curve follows the unit system alone; the anion regeneration system plays no part, and no
  // tall bed is cut.
  const double h = DepthByUnitSystem(ctx, vm);
  v.BedDepth = h;
  v.VesselDiameter = CurveDiameter(ctx, vm, h);
  if (auto custom = CustomDiameter(ctx, 3)) v.VesselDiameter = *custom;
  MechanicalLoop(
      ctx, v, [&] { return CheckWbaSwollenHeight(ctx); }, [&] { return CalcWbaPressureDrop(ctx); });
}

std::int16_t CheckWbaSwollenHeight(DesignContext& ctx) {
  return AnionSwollenHeight(ctx, ctx.Records.WbaDesign, WbaSlotOf(ctx.Slots.Wba), 3);
}

std::int16_t CalcWbaPressureDrop(DesignContext& ctx) {
  WbaDesign& r = ctx.Records.WbaDesign;
  const SbaSlotVessel m = WbaSlotOf(ctx.Slots.Wba);
  ctx.Stores.WriteWarnFlag(core::StoWarn::WbaPressureDropHigh, 0);
  r.Velocity = CheckedDiv(ctx.State.PlantInput.NetFlow, r.VesselArea);
  const double dp = BedPressureDrop(ctx, m.dp(r.Velocity), r.BedDepth, r.WaterViscosity);
  *m.dpField = dp;
  return ComparePressureDrop(ctx, VesselOf(r), dp, m.maxDp(), *m.maxDpField, core::StoCusPz::MaxDpWba,
                             core::StoWarn::WbaPressureDropHigh);
}

// ---------------------------------------------------------------- scavenger

void SizeScavengerVessel(DesignContext& ctx) {
  ScavengerDesign& r = ctx.Records.ScavengerDesign;
  Vessel v = VesselOf(r);
  const double vm = CurveVolume(ctx, v.ResinVolume);
  const double h = BedDepthCurveE(vm);
  v.BedDepth = h;
  v.VesselDiameter = CurveDiameter(ctx, vm, h);
  if (auto custom = CustomDiameter(ctx, 8)) v.VesselDiameter = *custom;
  MechanicalLoop(
      ctx, v, [&] { return CalcScavengerPressureDrop(ctx); }, [&] { return CheckScavengerVelocity(ctx); });
}

std::int16_t CheckScavengerVelocity(DesignContext& ctx) {
  ScavengerDesign& r = ctx.Records.ScavengerDesign;
  r.Velocity = CheckedDiv(r.ServiceFlow, r.VesselArea);
  // Single precision lets a velocity that equals the limit up to rounding noise pass.
  if (static_cast<float>(r.Velocity) <= static_cast<float>(20 * F(ctx.State.UnitSystem.Velocity))) {
    ctx.Stores.WriteWarnFlag(core::StoWarn::ScavengerVelocityHigh, 0);
    return -1;
  }
  // An entered diameter is not widened for velocity: the excess is accepted and flagged. The
  // pressure-drop check may still widen it.
  if (CustomDiameter(ctx, 8)) {
    ctx.Stores.WriteWarnFlag(core::StoWarn::ScavengerVelocityHigh, 1);
    return -1;
  }
  r.VesselDiameter = WidenVesselDiameter(r.VesselDiameter, Metric(ctx));
  // Area and depth follow the new diameter at once, still with the wall of the old one; the 0
  // brings another pass, which works out the wall too.
  r.VesselArea = InternalArea(ctx, r.VesselDiameter, r.WallThickness);
  r.BedDepth = CheckedDiv(r.ResinVolume, r.VesselArea);
  return 0;
}

std::int16_t CalcScavengerPressureDrop(DesignContext& ctx) {
  ScavengerDesign& r = ctx.Records.ScavengerDesign;
  auto& m = ctx.Slots.Scavenger.Get<resins::ScavengerResinModel>();
  ctx.Stores.WriteWarnFlag(core::StoWarn::ScavengerPressureDropHigh, 0);
  r.Velocity = CheckedDiv(r.ServiceFlow, r.VesselArea);
  // The scavenger record holds no viscosity, so it is taken from the feed temperature on each
  // call.
  const double viscosity = core::CalcWaterViscosity(ctx.State.FeedWater.TempC);
  m.DpSBA = BedPressureDrop(ctx, m.f_DpSBA(r.Velocity), r.BedDepth, viscosity);
  return ComparePressureDrop(ctx, VesselOf(r), m.DpSBA, m.f_MaxDpSBA(), m.MaxDpSBA, core::StoCusPz::MaxDpScavenger,
                             core::StoWarn::ScavengerPressureDropHigh);
}

}  // namespace plz::design
