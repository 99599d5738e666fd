#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The single WBA column (anion layout 1), and the boron-selective column of process 15: filled by
// DesignWbaColumn and its loop. Metric units given.
struct WbaDesign {
  core::Flag ParamsKnown = core::FlagFalse;
  double RegenerantAmount = 0;  // NaOH per regeneration, kg; boron: the neutralisation chemical
  double IonicLoad = 0;         // strong-acid anions, held concentration unit
  double OperatingCapacity = 0;
  double VesselArea = 0;
  double ResinVolume = 0;  // m3 (ft3)
  double VesselDiameter = 0;
  double RegenRatio = 0;   // % of stoichiometry (StoRegVa 103)
  double RegenLevel = 0;   // NaOH dosage, g/l
  double OrganicLoad = 0;  // g/l as KMnO4 per run; boron: regeneration acid per regeneration, kg
  double Velocity = 0;
  double SafetyFactor = 0;  // StoRegVa 101, copy in 109
  double GrossFlow = 0;
  double UsedCapacity = 0;  // capacity the chosen volume carries
  double BedDepth = 0;
  double WallThickness = 0;
  double WaterViscosity = 0;  // cP
  core::Flag VesselWidened = core::FlagFalse;
  core::Flag LevelCorrected = core::FlagFalse;  // the last capacity took kWBA4 from a known level
  double AssumedSpecificFlow = 0;               // BV/h x UnitSystem.SpecificFlow; kept from one design to the next
  float OrganicsAfterScavenger = 0;             // mg/l as KMnO4
  double Throughput = 0;                        // water per run, the engineer's water-volume unit
};

}  // namespace plz::design
