#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The record of one unit design, filled by its design module and read by the result windows,
// reports, warnings, the waste-water calculation and the project file.
struct ResinVolumesRvp {
  double SacVolume = 0;  // SAC resin volume of the existing plant, m3 (ft3 in US units)
};

}  // namespace plz::design
