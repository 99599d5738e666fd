#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The WAC+SAC train of cation layouts 3 to 8, in separate vessels or one common vessel: filled by
// the cation train design; its injection times come back from the regeneration.
struct CationTrainDesign {
  core::Flag ParamsKnown = core::FlagFalse; // the parameters were confirmed once
  double WacSafetyFactor = 0;               // StoRegVa 116
  double SacSafetyFactor = 0;               // StoRegVa 123
  double RegenRatio = 0;                    // overall % of stoichiometry (StoRegVa 115)
  double AcidAmount = 0;                    // acid per regeneration, kg as 100 % (StoRegVa 117)
  double WacInjectionTime = 0;              // min; back from the regeneration
  double SacInjectionTime = 0;              // min; back from the regeneration
  std::int16_t OperatingMode = 0;           // the dialog's option: 0 stop at alkalinity, 1 assisted, 2 automatic
  core::Flag ShowOptimum = core::FlagFalse; // "Display Plenzo Optimum" (StoRegVa 127)
  core::Flag FullScan = core::FlagFalse;    // "Run full range scanning"
  core::Flag OptimiseAcid = core::FlagFalse; // "Optimize Acid consumption"
};

}  // namespace plz::design
