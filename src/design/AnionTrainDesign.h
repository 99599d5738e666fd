#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The WBA+SBA train of anion layouts 3 to 8 with its silica and organics checks: filled by the
// anion train design; the assisted-design window reads and writes some of its fields.
struct AnionTrainDesign {
  core::Flag ParamsKnown = core::FlagFalse;   // the parameters were confirmed once
  core::Flag RetryRequested = core::FlagFalse; // found no design and restarted the calculation
  core::Flag AutoAdjusted = core::FlagFalse;   // the design adjusted its ratio itself
  double WbaSafetyFactor = 0;                 // StoRegVa 101
  double SbaSafetyFactor = 0;                 // StoRegVa 131
  double RegenRatio = 0;                      // overall % of stoichiometry (StoRegVa 137)
  double DefaultRatioBase = 0;                // the ratio base of the train without organics, %
  double TotalAnions = 0;                     // anion load of the train, held concentration unit
  double OrganicsRemoval = 0;                 // % (StoRegVa 135)
  double CausticAmount = 0;                   // NaOH per regeneration, kg as 100 % (StoRegVa 136)
  double DumpStep = 0;                        // % of total NaOH
  std::int16_t OperatingMode = 0;             // the dialog's option (StoRegVa 140)
  core::Flag ShowOptimum = core::FlagFalse;   // "Display Plenzo Optimum" (StoRegVa 146)
  core::Flag FullScan = core::FlagFalse;
  core::Flag OptimiseCaustic = core::FlagFalse;
};

}  // namespace plz::design
