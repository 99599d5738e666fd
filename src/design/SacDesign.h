#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The single SAC column of a line (cation layout 2): filled by DesignSacColumn and its loop,
// read by the regeneration, the result windows, reports and the project file. Metric units given.
struct SacDesign {
  core::Flag ParamsKnown = core::FlagFalse;  // the parameters were confirmed once
  double RegenerantAmount = 0;               // acid per regeneration, kg as 100 %
  double InjectionTime = 0;                  // acid injection time, min
  double RegenLevel = 0;                     // acid level, g/l as 100 % (StoRegVa 122)
  // The level of the parameter dialog, before the design raises it and the chain end keeps the
  // raised one in the store; 0 until a dialog gave one.
  double GivenRegenLevel = 0;
  double TotalCations = 0;       // ionic load, concentration unit of the feed
  double OperatingCapacity = 0;  // eq/m3
  double VesselArea = 0;         // m2
  double ResinVolume = 0;        // m3
  double VesselDiameter = 0;     // m
  double GrossFlow = 0;          // gross service flow, m3/h
  double Velocity = 0;           // m/h
  double SafetyFactor = 0;       // StoRegVa 123, copy in 128
  double Conductivity = 0;       // expected treated-water conductivity, uS/cm
  double SpecificFlow = 0;       // specific flow assumed by the loop, BV/h; kept from one design to the next
  double EstimatedDepth = 0;     // bed depth assumed for the capacity, m
  double BedDepth = 0;           // bed depth of the sized vessel
  double WallThickness = 0;
  double WaterViscosity = 0;                   // cP at the feed temperature
  core::Flag VesselWidened = core::FlagFalse;  // the swollen-height check widened the vessel
};

}  // namespace plz::design
