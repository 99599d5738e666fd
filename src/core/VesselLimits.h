#pragma once
#include <cmath>

#include "core/Codes.h"
#include "core/DesignState.h"

// The vessels the program takes and builds: the limits of the existing-plant window's boxes, which
// a saved plant is held to as well, and the largest vessel a new design may give.
namespace plz::core::vessel_limits {

inline constexpr double kMinDiameterMm = 200;
inline constexpr double kMaxDiameterMm = 4000;
// US units take a wider vessel in the existing-plant window.
inline constexpr double kMaxDiameterUsMm = 5000;
inline constexpr double kMaxWallMm = 25;
inline constexpr double kMinCylHeightMm = 1000;
inline constexpr double kMaxCylHeightMm = 5000;

// The fastest net flow through a vessel's cross-section, m/h, that a vessel list or the
// existing-plant window takes (RO permeate: twice as fast); the condensate polishers' window
// takes from the slowest to the fastest of its own.
inline constexpr double kMaxVelocity = 50;
inline constexpr double kMaxVelocityRoPermeate = 100;
inline constexpr double kMinVelocityCondensate = 5;
inline constexpr double kMaxVelocityCondensate = 130;
inline double MaxVelocity(int process) {
  return process == core::process::RoPermeate ? kMaxVelocityRoPermeate : kMaxVelocity;
}

// The limits in the working units: diameters and heights in mm or ft, the wall in mm or inch.
struct VesselBoxLimits {
  double MinDiameter = 0, MaxDiameter = 0;
  double MaxWall = 0;
  double MinCylHeight = 0, MaxCylHeight = 0;
};

// The existing-plant window's limits; an unlocked program takes any diameter and the cylindrical
// height of the defaults (`unlockedMaxCyl`).
inline VesselBoxLimits ExistingVesselLimits(const UnitSystem& u, bool unlocked, double unlockedMaxCyl) {
  // In single precision, as the unit factors are.
  auto in = [](double mm, float factor) { return static_cast<double>(static_cast<float>(mm) * factor); };
  VesselBoxLimits v;
  v.MinDiameter = in(kMinDiameterMm, u.LengthMm);
  v.MaxDiameter = IsSet(u.Metric) ? kMaxDiameterMm : in(kMaxDiameterUsMm, u.LengthMm);
  v.MaxWall = in(kMaxWallMm, u.MmToInch);
  v.MinCylHeight = in(kMinCylHeightMm, u.LengthMm);
  v.MaxCylHeight = unlocked ? unlockedMaxCyl : in(kMaxCylHeightMm, u.LengthMm);
  return v;
}

// The net flow a line can take, in m3/h or gpm: from what the narrowest vessel passes at the
// slowest velocity to what the widest vessel (the widest any window takes, in both unit systems,
// so that one plant gives one design) passes at the fastest velocity of the process.
struct LineFlowRange {
  double Lowest = 0, Highest = 0;
};
inline LineFlowRange LineFlowLimits(const UnitSystem& u, int process) {
  constexpr double kPi = 3.14159265359;
  auto flow = [&](double diameterMm, double velocity) {
    const double m = diameterMm / 1000;
    return kPi / 4 * m * m * velocity * static_cast<double>(u.FlowRate);
  };
  const double fastest = process == core::process::CondensatePolishing ? kMaxVelocityCondensate : MaxVelocity(process);
  return {flow(kMinDiameterMm, kMinVelocityCondensate), flow(kMaxDiameterUsMm, fastest)};
}

// The most resin of one vessel that a project file keeps, in litres (in millilitres, as a 32-bit
// whole number).
inline constexpr double kMostResinLitres = 2147483647.0 / 1000;

// The widest vessel a saved design can hold, in mm or ft: the most resin the file keeps in the
// shallowest bed a design gives (0.8 m).
inline double WidestSavedDiameter(const UnitSystem& u) {
  constexpr double kPi = 3.14159265359;
  const double metres = std::sqrt(4 * kMostResinLitres / 1000 / (kPi * 0.8));
  return metres * 1000 * static_cast<double>(u.LengthMm);
}

}  // namespace plz::core::vessel_limits
