#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The regeneration state of a new design: run flags, recomputed-capacity flags and the pass
// counter of its convergence with the unit designs.
struct RegenDesign {
  core::Flag Done = core::FlagFalse;        // the regeneration of the last design is complete
  core::Flag Running = core::FlagFalse;     // the regeneration is computing
  std::int16_t PassCount = 0;               // convergence passes between regeneration and designs
  // Read by the single-column designs: -1 once the convergence check recomputed that capacity.
  core::Flag SacCapacityFromRegen = core::FlagFalse;
  core::Flag SbaCapacityFromRegen = core::FlagFalse;
};

}  // namespace plz::design
