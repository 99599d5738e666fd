#pragma once

namespace plz::design {

// A unit factor, kept in single precision, as the double the sums use.
inline double F(float factor) { return static_cast<double>(factor); }

}  // namespace plz::design
