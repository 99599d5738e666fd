#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The organic scavenger: filled by DesignScavenger and its loop. Metric units given.
struct ScavengerDesign {
  core::Flag ParamsKnown = core::FlagFalse;
  double ResinVolume = 0;    // m3 (ft3)
  double NetThroughput = 0;  // water per run, m3 (US gal)
  double NaClLevel = 0;      // g/l (StoRegVa 145)
  double NaOHLevel = 0;      // g/l added to the brine (StoRegVa 132)
  double SafetyFactor = 0;   // StoRegVa 133
  double BedDepth = 0;
  double VesselDiameter = 0;
  double OrganicsRemoval = 0;  // % (StoRegVa 134); read by the anion designs
  double RegenWater = 0;       // water per regeneration, set by the regeneration
  double VesselArea = 0;
  double Velocity = 0;
  double ServiceFlow = 0;     // m3/h (gpm)
  double OrganicLoading = 0;  // g/l as KMnO4 per run
  double WallThickness = 0;
};

}  // namespace plz::design
