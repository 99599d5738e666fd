#pragma once
#include <array>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"

namespace plz::input {

// The condenser in-leakage window as it shows its cells: per row the in-leakage flow (typed or
// written, m3/h or gpm) and the estimated plant capacity in hours computed for it, and the
// average in-leakage figures. A fresh view is the window's design state.
struct CondenserLeakView {
  static constexpr int kRows = 3;
  std::array<std::string, kRows> Flow{};      // the flow boxes
  std::array<std::string, kRows> Capacity{};  // hours
  std::string AverageTds;                     // meq/l or ppm as CaCO3
  std::string AverageCapacity;                // hours

  bool operator==(const CondenserLeakView&) const = default;
};

// The design's own leak case in the first row and the average figures, as the polishing results
// open the window with it; the other rows stay as they are.
void WriteDesignLeakCase(const core::PlantInput& plant, const core::NumberSeparators& seps, CondenserLeakView& view);

}  // namespace plz::input
