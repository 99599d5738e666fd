#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The record of one unit design, filled by its design module and read by the result windows,
// reports, warnings, the waste-water calculation and the project file.
struct AnionTrainDesign {
  core::Flag ParamsKnown = core::FlagFalse;  // the parameters were confirmed once
};

}  // namespace plz::design
