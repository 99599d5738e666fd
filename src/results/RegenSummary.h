#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/SkipLog.h"
#include "design/DesignRecords.h"
#include "results/RegenFlowSheet.h"

namespace plz::results {

// The cells of the summary's times (minutes, the total in hours) and waters.
namespace summary_time {
inline constexpr int CationTime = 0;
inline constexpr int AnionTime = 1;
inline constexpr int RecyclingTime = 2;  // rinse recycling, the one cell the engineer may change
inline constexpr int TotalTime = 3;
inline constexpr int DeminWater = 4;
inline constexpr int DecatWater = 5;
inline constexpr int RawWater = 6;
inline constexpr int TotalWater = 7;
inline constexpr int ScavengerTime = 8;
inline constexpr int ScavengerWater = 9;
inline constexpr int Count = 10;
}  // namespace summary_time

// The cells of the H/OH balance (eq, kilograins in US units), the chemicals that neutralise the
// waste and the consumptions of commercial chemical.
namespace summary_balance {
inline constexpr int CationSalinity = 0;
inline constexpr int AcidUsed = 1;
inline constexpr int ExcessAcid = 2;
inline constexpr int AnionSalinity = 3;
inline constexpr int CausticUsed = 4;
inline constexpr int ExcessAlkalinity = 5;
inline constexpr int CausticToNeutralise = 6;  // kg (lbs) 100 %
inline constexpr int AcidToNeutralise = 7;
inline constexpr int AcidToNeutraliseVolume = 8;  // litres (gals) of commercial chemical
inline constexpr int CausticToNeutraliseVolume = 9;
inline constexpr int AcidConsumption = 10;  // litres (gals) of commercial chemical
inline constexpr int AcidConsumptionMass = 11;
inline constexpr int CausticConsumption = 12;
inline constexpr int CausticConsumptionMass = 13;
inline constexpr int Count = 14;
}  // namespace summary_balance

// The row captions the summary rewrites.
namespace summary_caption {
inline constexpr int RecyclingTime = 2;
inline constexpr int DeminWater = 4;
inline constexpr int DecatWater = 5;
inline constexpr int RawWater = 6;
inline constexpr int CausticConsumption = 8;
inline constexpr int AcidConsumption = 10;
inline constexpr int AcidToNeutralise = 12;
inline constexpr int Count = 17;
}  // namespace summary_caption

// The regeneration summary as its window shows it: the cells, the captions and units the summary
// rewrites and the notes shown. A fresh sheet holds the window's design texts.
struct RegenSummarySheet {
  RegenSummarySheet();
  std::array<std::string, summary_time::Count> Times{};
  std::array<std::string, summary_balance::Count> Balance{};
  std::array<std::string, summary_caption::Count> Captions{};
  std::array<std::string, 10> BalanceUnits{};     // beside the balance cells 0 to 9
  std::array<std::string, 5> TimeUnits{};         // beside the times
  std::array<std::string, 4> WaterUnits{};        // beside the waters
  std::array<std::string, 4> ConsumptionUnits{};  // beside the consumption volume and mass
  bool CaCO3Headings = false;                     // "as CaCO3" over the balance columns
  bool ScavengerNote = false;                     // "(2) Including water for Scavenger"
  bool BlockNote = false;                         // "(3) Including water for resin bed blockage"
  bool Unbalanced = false;                        // the cation and anion throughputs differ
  // The amounts to neutralise as the computing pass worked them out, before their cells were
  // rounded: the volumes of a later pass come from these.
  std::optional<double> CausticToNeutraliseAmount;
  std::optional<double> AcidToNeutraliseAmount;

  bool operator==(const RegenSummarySheet&) const = default;
};

enum class SummaryPass { Computing, Repeated, Loaded };

// What the summary reads besides the flow sheet.
struct RegenSummaryInputs {
  core::NumberSeparators Seps = core::SeparatorsFor('.');
  core::SkipLog* Skips = nullptr;  // where the failing cells are recorded
  std::int16_t DesignType = 1;
  core::PlantConfig Plant;
  core::RegenInput Regen;
  core::UnitSystem Units;
  std::array<double, 101> R{};        // StoRegVa 1 to 100
  double CustomRecyclingTime = 0;     // StoCusPz 21, minutes
  std::optional<double> RecycleTime;  // f_RecycleTime of the WBA (layout 1) or SBA model
  design::NeutralBalance Balance;
  design::SacDesign Sac;
  design::CationTrainDesign CationTrain;
  design::SbaDesign Sba;
  design::WbaDesign Wba;
  design::AnionTrainDesign AnionTrain;
  design::SacRvp SacRvp;
  design::CationTrainRvp CationTrainRvp;
  design::SbaRvp SbaRvp;
  design::WbaRvp WbaRvp;
  design::AnionTrainRvp AnionTrainRvp;
  // Performance results as shown: chemical amounts of the six columns (cells 64 to 69) and the
  // SAC gross flow (cell 18).
  std::array<std::string, 6> ChemicalAmount{};
  std::string GrossFlowSac;
};

// The total regeneration time in minutes: cation and anion one after the other, or the longer
// of the two when they run at the same time, plus the rinse recycling in both cases.
double TotalRegenMinutes(double cation, double anion, double recycling, std::int16_t regenMode);

// Fills the summary for one pass of the flow sheet's Next.
void ComputeRegenSummary(const RegenSummaryInputs& in, const RegenFlowSheetView& sheet, SummaryPass pass,
                         RegenSummarySheet& v);

// The display pass over the time and balance cells (sizes 100, 10, 0.1, 0.01; zero and
// negative numbers empty).
void FormatBalanceLabels(RegenSummarySheet& v, const core::NumberSeparators& seps);

}  // namespace plz::results
