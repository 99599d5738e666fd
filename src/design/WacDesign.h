#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The single WAC column (cation layout 1, processes 5, 10 and 11): filled by DesignWacColumn and
// its loop. Metric units given.
struct WacDesign {
  core::Flag ParamsKnown = core::FlagFalse;
  double Velocity = 0;                             // m/h
  double ModelCapacity = 0;                        // from the resin model, or back from a custom volume, eq/m3
  double ResinVolume = 0;                          // m3
  double RegenLevel = 0;                           // acid level, g/l as 100 % (StoRegVa 126)
  double RegenerantAmount = 0;                     // acid per regeneration, kg as 100 %
  double VesselDiameter = 0;                       // m
  double VesselArea = 0;                           // m2
  double SpecificFlow = 0;                         // BV/h, processes 10 and 11
  double OperatingCapacity = 0;                    // copy of ModelCapacity, or the regeneration's corrected value
  double RegenRatio = 0;                           // % of stoichiometry (StoRegVa 115)
  double SafetyFactor = 0;                         // StoRegVa 116, copy in 129
  core::Flag CapacityFromRegen = core::FlagFalse;  // the regeneration corrected the capacity
  double Param120 = 0;                             // operating mode written to StoRegVa 120
  double BedDepth = 0;
  double WallThickness = 0;
  double WaterViscosity = 0;  // cP
  double HardnessRatio = 0;   // (Ca + Mg) / m-alkalinity
  double TdsCation = 0;       // salt load for the base capacity, bounded to 2..20 meq/l
  double HourIonLoad = 0;     // m-alkalinity (meq/l) x run time (h)
  double IonicLoad = 0;       // load removed: m-alkalinity, or Ca + Mg (processes 10, 11)
  double LoadCorrection = 0;
};

}  // namespace plz::design
