#pragma once

namespace plz::results {

// A unit factor, kept as a 32-bit float, as the 64-bit figure the sheets compute with.
inline double UnitFactor(float f) { return static_cast<double>(f); }

}  // namespace plz::results
