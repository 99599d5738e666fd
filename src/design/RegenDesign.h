#pragma once
#include <array>
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// Step tables hold one element per regenerant step; element 0 is not used.
using StepTable = std::array<double, 4>;

// The state of the regeneration of a new design: run flags, question flags, counters, vessel
// areas, step tables and the result values that the result block stores in StoRegVa 1 to 82.
// Kept for the whole program run; not saved. Units are the engineer's.
struct RegenDesign {
  // Read by the single-column designs: -1 once the convergence check recomputed that capacity.
  core::Flag SacCapacityFromRegen = core::FlagFalse;
  core::Flag SbaCapacityFromRegen = core::FlagFalse;

  // Run and question flags.
  core::Flag Running = core::FlagFalse;
  core::Flag Done = core::FlagFalse;
  core::Flag AcidTimeShort = core::FlagFalse;
  std::int16_t AcidTimeRetries = 0;
  core::Flag WacTimeChanged = core::FlagFalse;
  core::Flag CationFlowLimitAsked = core::FlagFalse;
  core::Flag AnionFlowLimitAsked = core::FlagFalse;
  core::Flag TrainCapacityFromRegen = core::FlagFalse;
  core::Flag WacAcidRaised = core::FlagFalse;
  core::Flag WacCheckDone = core::FlagFalse;
  core::Flag SoftenerFlowAsked = core::FlagFalse;  // message 91 answered in this run
  std::int16_t SoftenerFlowAnswer = 0;             // its answer, 6 Yes or 7 No
  std::int16_t SilicaRisk = 0;
  std::int16_t PassCount = 0;
  float SpecificFlowLimit = 0;
  double CationVesselArea = 0;
  double WacVesselArea = 0;
  double AnionVesselArea = 0;
  double CalciumShare = 0;

  // Result values, by their StoRegVa record.
  double BlockWaterVolumeAnion = 0;        // 1
  double BlockWaterVolumeCation = 0;       // 2
  double SacGrossAddition = 0;             // 3
  double SbaGrossAddition = 0;             // 4
  double WacGrossAddition = 0;             // 5
  double WbaGrossAddition = 0;             // 6
  double LineGrossAddition = 0;            // 7
  double DecationizedWaterVolume = 0;      // 8
  double RawWaterVolume = 0;               // 9
  double WacThroughput = 0;                // 10
  double WacResinVolume = 0;               // 11
  double SacThroughput = 0;                // 12
  double SacResinVolume = 0;               // 13
  double WbaThroughput = 0;                // 14
  double WbaResinVolume = 0;               // 15
  double SbaThroughput = 0;                // 16
  double SbaResinVolume = 0;               // 17
  double PolishSacVolume = 0;              // 18
  double PolishSbaVolume = 0;              // 19
  double CationRegenerantAmount = 0;       // 20
  double AnionRegenerantAmount = 0;        // 21
  double BrineAmount = 0;                  // 22
  StepTable AcidStepConcentration{};       // 23 to 25
  StepTable AcidStepTime{};                // 26 to 28
  StepTable AcidStepDosage{};              // 29 to 31
  StepTable StepFlow{};                    // 32 to 34: through the WAC
  StepTable StepVelocity{};                // 35 to 37: through the WAC
  StepTable AcidStepFlow{};                // 38 to 40: through the SAC
  double WacExtraThroughput = 0;           // 41
  double AcidThroughWacConcentration = 0;  // 42
  double AcidInjectionVelocity = 0;        // 43
  double DsnChemicalVelocity = 0;          // 44
  double DsnChemicalConcentration = 0;     // 45
  double NaohInjectionVelocity = 0;        // 46
  StepTable NaohConcentration{};           // 47 (element 1) and 81 (element 2)
  double NaohInjectionTime = 0;            // 48
  double NaohThroughWbaTime = 0;           // 49
  double GrossFlowRate = 0;                // 50
  double MbBackwashVelocity = 0;           // 51
  double WacOperatingCapacity = 0;         // 52
  double WbaOperatingCapacity = 0;         // 53
  double AnionPairCapacity = 0;            // 54
  double WacBackwashWater = 0;             // 55
  double SacBackwashVolume = 0;            // 56
  double AnionDisplacementVolume = 0;      // 58
  double AnionRinseVolume = 0;             // 59
  double CationDisplacementVolume = 0;     // 60
  double AcidDisplacementValue = 0;        // 61
  double NaohDisplacementValue = 0;        // 62
  double WacDisplacementVolume = 0;        // 63
  double CationRinseVolume = 0;            // 64
  double WacRinseVolume = 0;               // 65
  double WacAcidTime = 0;                  // 66
  double NaohBaseVelocity = 0;             // 67
  double DsnChemicalFlow = 0;              // 68
  double DsnChemicalVolume = 0;            // 69
  double DsnChemicalTime = 0;              // 70
  double NaohInjectionFlowRate = 0;        // 71
  double SoftWacAcidAmount = 0;            // 72
  float SoftWacAcidConcentration = 0;      // 73
  double ThoroughfareWbaNaoh = 0;          // 74
  double ThoroughfareNaoh = 0;             // 75
  double WacExchangedLoad = 0;             // 76
  double CationRinseValue = 0;             // 77
  double AnionRinseValue = 0;              // 78
  double SacCompactionWater = 0;           // 79
  double WacCompactionWater = 0;           // 80
  double WbaCompactionWater = 0;           // 82

  // Values without a record of their own.
  StepTable AcidStepVolume{};
  double CausticSolutionVolume = 0;
  double WbaBackwashWater = 0;
  double SbaBackwashWater = 0;    // 57 unless the anion system packs the bed
  double SbaCompactionWater = 0;  // 57 when it does
  double MbBackwashWater = 0;
  double LayeredCationCompactionWater = 0;
  double LayeredAnionCompactionWater = 0;
  double WacDisplacementBv = 0;
  double WacRinseBv = 0;
};

}  // namespace plz::design
