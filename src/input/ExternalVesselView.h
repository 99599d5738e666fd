#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "input/InputLinks.h"

namespace plz::input {

// The vessels (rows) and figures (columns) of the external regeneration vessels.
namespace ext_vessel {
inline constexpr int Cation = 0;    // SAC (1), and SAC (2) for a SAC-SBA-SAC polisher
inline constexpr int MixedBed = 1;  // MB separation and SAC (MB) regeneration
inline constexpr int Anion = 2;
inline constexpr int Count = 3;
}  // namespace ext_vessel
namespace ext_col {
inline constexpr int Diameter = 0;  // mm (feet)
inline constexpr int Area = 1;      // m² (ft²)
inline constexpr int Height = 2;    // cylindrical height, mm (feet)
inline constexpr int Count = 3;
}  // namespace ext_col

// The external regeneration vessels as the window shows them; a vessel the polisher does not
// have keeps empty cells. A fresh view is the window's design state.
struct ExternalVesselView {
  std::array<std::array<std::string, ext_col::Count>, ext_vessel::Count> Cells{};

  std::string& operator()(int vessel, int col) { return Cells[vessel][col]; }
  const std::string& operator()(int vessel, int col) const { return Cells[vessel][col]; }
  bool operator==(const ExternalVesselView&) const = default;
};

// A figure of a column as the window shows it: lengths in whole millimetres or in feet with one
// decimal, areas with two decimals.
std::string ExternalVesselText(int col, double value, bool metric, const core::NumberSeparators& seps);

// The sizes of the polishing design in the vessels the polishing layout has.
ExternalVesselView FillExternalVessels(const ExternalVesselSizes& sizes, std::int16_t polishLayout,
                                       const core::UnitSystem& units, const core::NumberSeparators& seps);

}  // namespace plz::input
