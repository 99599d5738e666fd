#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The single SBA column (anion layout 2): filled by DesignSbaColumn and its loop. Metric units
// given.
struct SbaDesign {
  core::Flag ParamsKnown = core::FlagFalse;
  double RegenerantAmount = 0;  // NaOH per regeneration, kg as 100 %
  // The level of the parameter dialog, before the design raises it and the chain end keeps the
  // raised one in the store; 0 until a dialog gave one.
  double GivenRegenLevel = 0;
  double TotalAnions = 0;        // ionic load, held concentration unit
  double OperatingCapacity = 0;  // eq/m3 x UnitSystem.Capacity
  double VesselArea = 0;
  double ResinVolume = 0;  // m3 (ft3)
  double VesselDiameter = 0;
  double GrossFlow = 0;
  double RegenLevel = 0;  // NaOH level, g/l (StoRegVa 130)
  double Velocity = 0;
  double SilicaLoad = 0;             // g SiO2 per litre of resin per run
  double OrganicLoad = 0;            // g/l as KMnO4 per run
  double SafetyFactor = 0;           // StoRegVa 131, copy in 147
  double NaohToSilica = 0;           // g NaOH per g SiO2
  double AssumedSpecificFlow = 0;    // BV/h x UnitSystem.SpecificFlow for kSBA8
  double OrganicsRemoval = 0;        // % (StoRegVa 135)
  double CO2Share = 0;               // %
  double SilicaShare = 0;            // %
  std::int16_t FlowAdjustCount = 0;  // specific-flow checks made by the current design
  double CO2Load = 0;                // held concentration unit
  core::Flag NaohSilicaOk = core::FlagFalse;
  core::Flag OrganicsOk = core::FlagFalse;
  double EstimatedBedDepth = 0;  // m x UnitSystem.Length
  double BedDepth = 0;
  double WallThickness = 0;
  double WaterViscosity = 0;  // cP
  core::Flag VesselWidened = core::FlagFalse;
  core::Flag NaohRaiseAccepted = core::FlagFalse;  // the engineer agreed to raise the NaOH level for the silica load
  float OrganicsAfterScavenger = 0;                // organics reaching the SBA, mg/l as KMnO4
  double Throughput = 0;                           // water per run, the engineer's water-volume unit
};

}  // namespace plz::design
