#pragma once
// The vessels of the single-column designs: each turns its resin volume into a vessel (bed depth
// from the volume, rounded diameter, then the mechanical checks repeated until both accept), a
// swollen-height check (the scavenger: a velocity check) and a pressure-drop check against the
// resin's limit or the engineer's. A check that rejects the vessel widens the diameter by one step.
//
// Every operation works on its unit's record in ctx.Records and the model of its slot; lengths,
// areas, flows and pressure drops are in the engineer's unit system. The checks return -1 when
// they accept the vessel unchanged and 0 when they widened it.
#include <cstdint>

#include "design/DesignContext.h"

namespace plz::design {

// Highest number of mechanical passes of one sizing; reaching it keeps the last vessel and sets
// the design warning StoWarn::DesignLoopNotSettled.
inline constexpr int kMaxMechanicalPasses = 500;

// Single SAC column (SacDesign, ResinSlots.Sac).
void SizeSacVessel(DesignContext& ctx);
std::int16_t CheckSacSwollenHeight(DesignContext& ctx);
std::int16_t CalcSacPressureDrop(DesignContext& ctx);

// Single WAC column (WacDesign, ResinSlots.Wac). In process 5 the softener may size the vessel
// both share; the WAC sizing then returns at once.
void SizeWacVessel(DesignContext& ctx);
std::int16_t CheckWacSwollenHeight(DesignContext& ctx);
std::int16_t CalcWacPressureDrop(DesignContext& ctx);

// Softening SAC (SoftSacDesign, ResinSlots.Sac); with cation layouts 4 and 5 of process 5 also the
// vessel shared with the WAC.
void SizeSofteningVessel(DesignContext& ctx);
std::int16_t CheckSofteningSwollenHeight(DesignContext& ctx);
std::int16_t CalcSofteningPressureDrop(DesignContext& ctx);

// Single SBA column (SbaDesign, ResinSlots.Sba).
void SizeSbaVessel(DesignContext& ctx);
std::int16_t CheckSbaSwollenHeight(DesignContext& ctx);
std::int16_t CalcSbaPressureDrop(DesignContext& ctx);

// Single WBA column or boron-selective column (WbaDesign, ResinSlots.Wba).
void SizeWbaVessel(DesignContext& ctx);
std::int16_t CheckWbaSwollenHeight(DesignContext& ctx);
std::int16_t CalcWbaPressureDrop(DesignContext& ctx);

// Nitrate-removal SBA (NitrateDesign, ResinSlots.Sba: a nitrate-selective or an SBA model).
void SizeNitrateVessel(DesignContext& ctx);
std::int16_t CheckNitrateSwollenHeight(DesignContext& ctx);
std::int16_t CalcNitratePressureDrop(DesignContext& ctx);

// Dealkalisation SBA (DealkSbaDesign, ResinSlots.Sba).
void SizeDealkVessel(DesignContext& ctx);
std::int16_t CheckDealkSwollenHeight(DesignContext& ctx);
std::int16_t CalcDealkPressureDrop(DesignContext& ctx);

// Organic scavenger (ScavengerDesign, ResinSlots.Scavenger): a velocity check in place of the
// swollen height; the velocity limit accepts a diameter the engineer fixed and raises flag 81.
void SizeScavengerVessel(DesignContext& ctx);
std::int16_t CheckScavengerVelocity(DesignContext& ctx);
std::int16_t CalcScavengerPressureDrop(DesignContext& ctx);

// Shared pieces, public for the duo-bed vessels and the tests.
// Bed-depth curves (m) of a volume in m3: A, B, C (raised to 0.8 m), D and E; `k` is the
// small-volume factor of curve A for regeneration systems 3, 4 and 5 (1 for the others).
double BedDepthCurveA(double vm, double k);
double BedDepthCurveB(double vm);
double BedDepthCurveC(double vm);
double BedDepthCurveD(double vm);
double BedDepthCurveE(double vm);
// Small-volume factor 0.92 - 0.0483 ln(vm), at most 1.
double SmallVolumeFactor(double vm);
// A computed diameter rounded as the vessels are offered: US units to 0.5 ft, metric from 1 m to
// 0.1 m, below 1 m to 0.05 m.
double RoundVesselDiameter(double diameter, bool metric);
// One widening step: + 0.1 m (0.5 ft) from 1 on, + 0.05 m (0.1 ft) below.
double WidenVesselDiameter(double diameter, bool metric);

}  // namespace plz::design
