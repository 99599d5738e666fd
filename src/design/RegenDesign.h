#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The record of one unit design, filled by its design module and read by the result windows,
// reports, warnings, the waste-water calculation and the project file.
struct RegenDesign {
  // Read by the single-column designs: -1 once the convergence check recomputed that capacity.
  core::Flag SacCapacityFromRegen = core::FlagFalse;
  core::Flag SbaCapacityFromRegen = core::FlagFalse;
  // 1 when the engineer accepted to send the first caustic leaving the SBA to waste (dump step).
  std::int16_t SilicaRisk = 0;
};

}  // namespace plz::design
