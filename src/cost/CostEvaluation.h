#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/DesignState.h"

namespace plz::cost {

// Columns of the comparison: five at most; slot 5 of the per-column arrays is spare, and the
// train texts have one more element for the plant in place before a retrofit.
inline constexpr int CostColumns = 5;
inline constexpr int CostSlots = 6;
inline constexpr int ExistingLineSlot = 6;

// The state of the cost comparison, kept apart from its windows. One record for the life of
// the program: a run overwrites it column by column and never clears it as a whole.
struct CostEvaluation {
  core::Flag Picking = core::FlagFalse;  // -1 while a run lets the engineer pick project files
  std::int16_t Column = 0;               // the column being filled, 0 for the first file
  // -1 while the comparison has the plant in place as its last column: set from the retrofit
  // box by the cost input's OK, cleared by a cancel of the retrofit reference window. The
  // existing-plant scans keep a flag of their own in the run state.
  core::Flag ExistingInfoGiven = core::FlagFalse;

  std::array<std::string, CostSlots> ProjectFiles;
  std::array<std::string, CostSlots> ProcessDescriptions;
  std::array<std::string, CostSlots> WaterCosts;  // the water-cost text used for each column
  std::array<std::string, CostSlots + 1> ProjectLines;

  // The figures of the column being filled; the next file overwrites them. Volumes are of all
  // lines together, litres (ft3 in US units).
  std::int16_t Lines = 0;
  std::int16_t LinesInService = 0;
  double WacVolume = 0;
  double SacVolume = 0;
  double WbaVolume = 0;
  double SbaVolume = 0;
  double InertVolume = 0;
  double NetThroughput = 0;  // of one line per cycle
  double RunTime = 0;        // hours between two regenerations
  double RegenDuration = 0;  // hours
  double AcidPerRegen = 0;   // as 100 %
  double NaohPerRegen = 0;
  double DiWaterPerRegen = 0;
  double DcWaterPerRegen = 0;
  double FrWaterPerRegen = 0;
  // Per unit of resin volume in the selected currency, list coefficient applied.
  double WacPrice = 0;
  double SacPrice = 0;
  double WbaPrice = 0;
  double SbaPrice = 0;
  double InertPrice = 0;
  double TotalCations = 0;  // meq/l
  float CurrencyRate = 0;   // the selected currency's rate when the column's file was read

  // The yearly block of the column.
  float RegensPerDay = 0;
  float DowntimeDays = 0;
  float RegensPerYear = 0;
  float CleaningDiWater = 0;
  double AcidCost = 0;
  double NaohCost = 0;
  double ServiceWaterCost = 0;
  double RegenCost = 0;
  double TenYearCost = 0;
  double DiWaterCost = 0;

  std::array<double, CostSlots> ResinCosts{};
  std::array<double, CostSlots> RegenCosts{};
  // Columns of the current run whose costs could not be computed: their cost cells stay empty
  // and they take no part in the comparison.
  std::array<bool, CostSlots> CostMissing{};
};

}  // namespace plz::cost
