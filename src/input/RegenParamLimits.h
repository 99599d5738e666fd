#pragma once
#include <cstddef>

// What the regeneration window takes in its concentration boxes.
namespace plz::input::regen_limits {

// Accepted concentrations, % w/w, bounds included; caustic also as a solid (100 %).
struct ConcentrationRange {
  double Low, High;
  bool Solid = false;
};
inline constexpr double kSolid = 100;
// The boxes: 0 HCl, 1 H2SO4, 2 NaOH, 3 NaCl.
inline constexpr ConcentrationRange kConcentrations[] = {{10, 40}, {10, 98}, {10, 50, true}, {10, 29}};
inline constexpr int kConcentrationBoxes = static_cast<int>(std::size(kConcentrations));

// Whether a box takes a figure; `slack` widens the range (for a figure rounded after it was taken).
inline bool ConcentrationAccepted(int box, double value, double slack = 0) {
  const ConcentrationRange& r = kConcentrations[box < 0 || box >= kConcentrationBoxes ? kConcentrationBoxes - 1 : box];
  const bool solid = r.Solid && value >= kSolid - slack && value <= kSolid + slack;
  return (value >= r.Low - slack && value <= r.High + slack) || solid;
}

}  // namespace plz::input::regen_limits
