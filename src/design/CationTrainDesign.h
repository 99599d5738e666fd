#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The WAC + SAC cation train (cation layouts 3 to 5): filled by DesignCationTrain, its loop, the
// SAC stage and the train vessels; read by the regeneration, the results, reports and the project
// file. Units of the engineer's unit system; fields in their declared order.
struct CationTrainDesign {
  core::Flag ParamsKnown = core::FlagFalse;
  double TotalPressureDrop = 0;  // single vessel of layout 4: DpSAC + DpWAC
  double SacVelocity = 0;
  double WacVelocity = 0;
  double CommonVelocity = 0;
  double SacVolume = 0;
  double SacOperatingCapacity = 0;
  double WacVolume = 0;
  double WacOperatingCapacity = 0;  // up to alkalinity breakthrough
  double WacRunCapacity = 0;        // used up to the run end point
  double SacIonicLoad = 0;
  double WacIonicLoad = 0;
  double AcidAmount = 0;  // kg (lb) as 100 % per regeneration
  double SacBedDepthEstimate = 0;
  double WacDiameter = 0;
  double SacDiameter = 0;
  double CommonVesselDiameter = 0;
  double CommonBedDepth = 0;
  double CommonVesselArea = 0;
  double SacVesselArea = 0;
  double WacVesselArea = 0;
  double WacSpecificFlow = 0;
  double AcidInjectionTime = 0;  // min
  double RegenRatio = 0;         // % of stoichiometry
  double GrossFlow = 0;
  double ResinLoading = 0;
  double OperatingMode = 0;  // 1, 2, 23, 3 or 33
  double SacSafetyFactor = 0;
  double WacSafetyFactor = 0;
  double Conductivity = 0;  // uS/cm after the train
  double CalciumShare = 0;
  double WacUsedCapacity = 0;
  double WacShare = 0;          // % of the train volume
  double WacInjectionTime = 0;  // min; supplied by the regeneration
  double SacBedDepth = 0;
  double WacBedDepth = 0;
  double HardnessToAlkalinity = 0;
  double CationSalts = 0;
  double AlkalinityRunLoad = 0;
  double PrevResinLoading = 0;
  double AlkalinityLeakage = 0;
  double AcidDemand = 0;
  double SacEfficiency = 0;
  core::Flag LoopDone = core::FlagFalse;
  core::Flag FirstPass = core::FlagFalse;
  double SodiumShare = 0;
  double AlkalinityShare = 0;
  double WacCapacityBedVolumes = 0;
  double WacThroughputBedVolumes = 0;
  double EndpointExponent = 0;
  double WacEndpoint = 0;
  double SacGrossThroughput = 0;
  double WacGrossThroughput = 0;
  double AcidDosage = 0;
  double WallThickness = 0;
  double WaterViscosity = 0;  // cP
  std::int16_t TrialColumn = 1;
  core::Flag ScanDone = core::FlagFalse;
  double BestWacFlow = 0;
  double BestRegenRatio = 0;
  core::Flag VesselWidened = core::FlagFalse;
  std::int16_t OptimumPanel = 0;              // 2 = the trial window wide with its optimum frame
  double MinWacShare = 0;                     // %
  double SacInjectionTime = 0;                // min; back from the regeneration
  core::Flag ShowOptimum = core::FlagFalse;   // "Display Plenzo Optimum" (StoRegVa 127)
  core::Flag FullScan = core::FlagFalse;      // "Run full range scanning"
  core::Flag OptimiseAcid = core::FlagFalse;  // "Optimize Acid consumption"
};

}  // namespace plz::design
