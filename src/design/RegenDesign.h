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
  // Read by the duo-bed trains: -1 while the regeneration re-enters a train loop (one pass with
  // the volumes given), -1 once it recomputed the cation train capacity, and the silica-risk code
  // of the anion train (0 none, 1 stepwise caustic, 2 layered vessels; message 188).
  core::Flag Running = core::FlagFalse;
  core::Flag TrainCapacityFromRegen = core::FlagFalse;
  std::int16_t SilicaRisk = 0;
};

}  // namespace plz::design
