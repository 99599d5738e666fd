#pragma once
#include <cstdint>

#include "core/Codes.h"

// The limits that the feed-water window holds an analysis to: beyond them it refuses the analysis
// with a message that says what to change.
namespace plz::water::feed_limits {

// The most salts a feed may carry, the larger of its total cations and total anions, in meq/l;
// in US units, in ppm as CaCO3, as many times more as the working unit is finer.
inline constexpr double kMostSaltsMeq = 40;
inline constexpr double kPpmCaCO3PerMeq = 50;
inline constexpr double MostSalts(bool metric) { return kMostSaltsMeq * (metric ? 1 : kPpmCaCO3PerMeq); }
// Brackish water is softened at any salts.
inline constexpr bool LimitsSalts(std::int16_t process) { return process != core::process::BrackishSoftening; }

}  // namespace plz::water::feed_limits
