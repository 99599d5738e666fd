#pragma once
#include <cstdint>

#include "core/Codes.h"
#include "core/DesignState.h"

namespace plz::design {

// The nitrate-removal SBA (process 8): filled by DesignNitrateSba and its loop. Metric units given.
struct NitrateDesign {
  core::Flag ParamsKnown = core::FlagFalse;
  double RegenerantAmount = 0;  // NaCl per regeneration, kg (lb)
  double OperatingCapacity = 0;
  double VesselArea = 0;
  double ResinVolume = 0;  // m3 (ft3)
  double VesselDiameter = 0;
  double GrossFlow = 0;
  double RegenLevel = 0;  // NaCl dosage (StoRegVa 130)
  double Velocity = 0;
  double OrganicLoad = 0;      // g/l as KMnO4 per run
  double SafetyFactor = 0;     // StoRegVa 131, copy in 147
  double OrganicsRemoval = 0;  // % (StoRegVa 135)
  float ChlorideRatio = 0;
  float SulfateRatio = 0;
  float AlkalinityRatio = 0;
  double PreviousBedDepth = 0;
  double BedDepth = 0;
  double WallThickness = 0;
  double WaterViscosity = 0;  // cP
  core::Flag VesselWidened = core::FlagFalse;
  double TunedAddition = 0;  // the regeneration water a tuned volume's capacity was worked out on
  // The engineer's answer to the organics warning in this design (scan_memo codes): the loop and
  // the regeneration pass that follow take it without asking again.
  std::int16_t OrganicsAnswer = core::scan_memo::None;
};

}  // namespace plz::design
