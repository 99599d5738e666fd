#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The dealkalisation SBA in chloride form (process 4): filled by DesignDealkSba and its loop.
// Metric units given.
struct DealkSbaDesign {
  core::Flag ParamsKnown = core::FlagFalse;
  double RegenerantAmount = 0;  // NaCl per regeneration, kg (lb)
  double CausticAmount = 0;     // NaOH added to the brine per regeneration, kg (lb)
  double IonicLoad = 0;         // anions exchanged, held concentration unit
  double OperatingCapacity = 0;
  double VesselArea = 0;
  double ResinVolume = 0;  // m3 (ft3)
  double VesselDiameter = 0;
  double GrossFlow = 0;
  double RegenLevel = 0;    // NaCl dosage, g/l (StoRegVa 130)
  double CausticLevel = 0;  // NaOH added to the brine, g/l (StoRegVa 144); 0 brine alone
  double Velocity = 0;
  double OrganicLoad = 0;  // g/l as KMnO4 per run
  double SafetyFactor = 0;
  double OrganicsRemoval = 0;  // %
  double PreviousBedDepth = 0;
  double BedDepth = 0;
  double WallThickness = 0;
  double WaterViscosity = 0;  // cP
  core::Flag VesselWidened = core::FlagFalse;
  double TunedAddition = 0;  // the regeneration water a tuned volume's capacity was worked out on
};

}  // namespace plz::design
