#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The polishing stage after the line (mixed bed or single polisher) and the condensate polishers:
// filled by the polishing design.
struct PolishDesign {
  core::Flag ParamsKnown = core::FlagFalse;
  double SacRegenLevel = 0;                 // g/l (StoRegVa 150)
  double SbaRegenLevel = 0;                 // g/l (StoRegVa 151)
  double SacSafetyFactor = 0;               // StoRegVa 152
  double SbaSafetyFactor = 0;               // StoRegVa 153
  double OrganicsRemoval = 0;               // % (StoRegVa 154)
};

}  // namespace plz::design
