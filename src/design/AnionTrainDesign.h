#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The WBA + SBA anion train (anion layouts 3 to 8): filled by DesignAnionTrain, its loop, the SBA
// part and the train vessels; read by the regeneration, the results, reports and the project
// file. Units of the engineer's unit system; fields in their declared order.
struct AnionTrainDesign {
  core::Flag AutoAdjusted = core::FlagFalse;  // the design corrected its own ratio and runs again
  core::Flag ParamsKnown = core::FlagFalse;
  double RegenRatio = 0;  // % of stoichiometry
  // The ratio of the parameter dialog, before the self-correction raises or lowers it in the
  // store; 0 until a dialog gave one.
  double GivenRegenRatio = 0;
  double WbaSpecificFlow = 0;
  double CausticAmount = 0;  // kg (lb) as 100 % per regeneration
  double CommonVesselArea = 0;
  double WbaVesselArea = 0;
  double SbaVesselArea = 0;
  double WbaIonicLoad = 0;
  double WbaOperatingCapacity = 0;
  double WbaRunCapacity = 0;
  double SbaOperatingCapacity = 0;
  double PairCapacity = 0;
  double SbaIonicLoad = 0;
  double WbaVolume = 0;
  double SbaVolume = 0;
  double WbaDiameter = 0;
  double SbaDiameter = 0;
  double CommonVesselDiameter = 0;
  double CommonBedDepth = 0;
  double WbaVelocity = 0;
  double SbaVelocity = 0;
  double CommonVelocity = 0;
  double SilicaLoadPerLitre = 0;  // g/l per run
  double NaOHToSilica = 0;
  double WbaOrganicLoad = 0;  // g/l as KMnO4 per run
  double SbaOrganicLoad = 0;
  double SbaSafetyFactor = 0;
  double WbaSafetyFactor = 0;
  double GrossFlow = 0;
  double Throughput = 0;  // net per run, the engineer's water-volume unit
  double TotalPressureDrop = 0;
  // The separate WBA vessel in front of the layered vessel of anion layout 6 (existing plants).
  double WbaSepVelocity = 0;
  double WbaSepPressureDrop = 0;
  double OperatingMode = 0;  // 1, 2, 23, 3, 33; 0 only from a stored 0
  double TotalAnions = 0;
  double DefaultRatioBase = 0;
  double WbaShare = 0;
  core::Flag RetryRequested = core::FlagFalse;  // the loop gave up
  double OrganicsRemoval = 0;                   // % of the SBA
  double StrongAcidLeakage = 0;
  double WbaRegenLevel = 0;
  double CO2Share = 0;
  std::int16_t OptimColumn = 1;
  double WbaBedDepthEstimate = 0;
  double WbaBedDepth = 0;
  double SbaBedDepthEstimate = 0;
  double SbaBedDepth = 0;
  double WbaCapacityBedVolumes = 0;
  double WbaThroughputBedVolumes = 0;
  core::Flag LoopDone = core::FlagFalse;
  core::Flag FirstPass = core::FlagFalse;
  double EndpointExponent = 0;
  double WbaEndpoint = 0;
  double CausticDemand = 0;
  double SbaEfficiency = 0;
  double WbaGrossThroughput = 0;
  double SbaGrossThroughput = 0;
  double NewRegenLevel = 0;
  double OptimumPairCapacity = 0;
  double ChlorideShare = 0;
  double NitrateShare = 0;
  double SilicaShare = 0;
  double WallThickness = 0;
  double WaterViscosity = 0;  // cP
  double OptimumSpecificFlow = 0;
  std::int16_t ScanFinished = 0;
  std::int16_t StepsPastOptimum = 0;
  double OptimumRegenRatio = 0;
  std::int16_t LevelClampCount = 0;
  core::Flag LevelLimitHit = core::FlagFalse;
  core::Flag NoOptimumYet = core::FlagFalse;
  core::Flag VesselWidened = core::FlagFalse;
  std::int16_t OrganicsPassCount = 0;
  double SbaNaohCapacityFactor = 1;
  double SbaFlowCapacityFactor = 1;
  float OrganicsAfterScavenger = 0;  // mg/l as KMnO4 reaching the pair
  std::int16_t WorkIndex = 0;
  std::int16_t LevelAdjustCount = 0;
  std::int16_t OptimumPanel = 0;  // 2 in mode 23
  double Co2Load = 0;

  // Self-corrections and give-ups of this calculation, counted by the run control's restart
  // bound (not a field of the saved record).
  std::int16_t RestartCount = 0;
  core::Flag RestartPending = core::FlagFalse;  // a re-run with different parameters is asked
  double DumpStep = 0;                          // % of total NaOH
  core::Flag ShowOptimum = core::FlagFalse;     // "Display Plenzo Optimum" (StoRegVa 146)
  core::Flag FullScan = core::FlagFalse;
  core::Flag OptimiseCaustic = core::FlagFalse;
};

}  // namespace plz::design
