#pragma once
#include "core/VesselLimits.h"

// What the polishing window takes in the boxes of a condensate polisher.
namespace plz::input::polish_limits {

// The shortest time between two regenerations, hours; 0 leaves the box to the design.
inline constexpr double kMinCondensateRun = 8;
inline bool CondensateRunTaken(double hours) { return !(hours > 0 && hours < kMinCondensateRun); }

// The design velocity of a new plant in the engineer's unit (`factor`: m/h to it), in single
// precision as the window compares it.
inline bool CondensateVelocityTaken(double velocity, float factor) {
  const auto v = static_cast<float>(velocity);
  return !(v < static_cast<float>(core::vessel_limits::kMinVelocityCondensate) * factor ||
           v > static_cast<float>(core::vessel_limits::kMaxVelocityCondensate) * factor);
}

}  // namespace plz::input::polish_limits
