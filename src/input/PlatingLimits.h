#pragma once
#include "water/FeedWaterLimits.h"

// The figures the electro-plating window holds its plant step to, which a saved plating project
// is held to as well: the rinse water, with its make-up water, becomes the feed.
namespace plz::input::plating_limits {

// The rinse and make-up temperatures, in degrees Celsius (the figure the calculation reads).
inline constexpr double kLeastTempC = 4;
inline constexpr double kMostTempC = 45;
inline constexpr bool TemperatureTaken(double c) { return c >= kLeastTempC && c <= kMostTempC; }

// The species loads, in eq/h, over the rinse-water flow in m3/h: the rinse water's salts in meq/l,
// held to the most a feed may carry.
inline constexpr double kMostRinseSaltsMeq = water::feed_limits::kMostSaltsMeq;
inline constexpr bool RinseSaltsTaken(double eqPerHour, double flowM3h) {
  return eqPerHour / flowM3h <= kMostRinseSaltsMeq;
}

}  // namespace plz::input::plating_limits
