#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The softening SAC (process 2, and after the WAC in process 5): filled by DesignSofteningSac and
// its loop. Metric units given.
struct SoftSacDesign {
  core::Flag ParamsKnown = core::FlagFalse;
  double RegenerantAmount = 0;   // NaCl per regeneration, kg (lb)
  double RegenLevel = 0;         // NaCl level, g/l (StoRegVa 122)
  double Hardness = 0;           // hardness load, concentration unit of the feed
  double OperatingCapacity = 0;  // eq/m3
  double VesselArea = 0;
  double ResinVolume = 0;  // m3 (ft3)
  double VesselDiameter = 0;
  double GrossFlow = 0;
  double Velocity = 0;                             // m/h
  double SafetyFactor = 0;                         // StoRegVa 123, copy in 128
  double Tds = 0;                                  // salt load rating capacity and leakage, held unit
  core::Flag VesselShared = core::FlagFalse;       // the softener sized the vessel it shares with the WAC
  core::Flag CapacityFromRegen = core::FlagFalse;  // the regeneration fixed the volume and the capacity
  core::Flag RunTimeFromRegen = core::FlagFalse;   // the regeneration kept the volume and recomputed RunTime
  double RunTime = 0;                              // h between two regenerations of the softener
  double EstimatedDepth = 0;                       // m
  double BedDepth = 0;
  double WallThickness = 0;
  double WaterViscosity = 0;  // cP
  core::Flag VesselWidened = core::FlagFalse;
  double SpecificFlow = 0;   // BV/h
  double TunedAddition = 0;  // the regeneration water a tuned volume's capacity was worked out on
};

}  // namespace plz::design
