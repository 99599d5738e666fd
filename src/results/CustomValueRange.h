#pragma once
#include <cmath>

namespace plz::results {

// Whether an engineer's value can stand in for a design value: finite, not negative, and within a
// hundred times of the design's either way (0 leaves the design's own value).
inline bool IsTakeableCustomValue(double typed, double design) {
  if (!std::isfinite(typed) || typed < 0) return false;
  if (typed == 0 || !(design > 0)) return true;
  return typed <= 100 * design && typed >= design / 100;
}

}  // namespace plz::results
