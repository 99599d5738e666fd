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

// The regeneration summary as text cells, by the labels of its window: times and waters
// (Label5), the H/OH balance, neutralisation and consumptions (Label2) and the captions the
// summary rewrites. A fresh view holds the design texts.
struct RegenSummaryView {
  RegenSummaryView();
  std::array<std::string, 10> Label5{};
  std::array<std::string, 14> Label2{};
  std::array<std::string, 17> Label6{};
  std::array<std::string, 10> Label3{};
  std::array<std::string, 5> Label12{};
  std::array<std::string, 4> Label7{};
  std::array<std::string, 4> Label9{};
  bool CaCO3Headings = false;  // Label4(0), Label4(1)
  bool ScavengerNote = false;  // Label10
  bool BlockNote = false;      // Label14
  bool Unbalanced = false;     // Label8(1) and Shape1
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

// Fills the view for one pass of the flow sheet's Next.
void ComputeRegenSummary(const RegenSummaryInputs& in, const RegenFlowSheetView& sheet, SummaryPass pass,
                         RegenSummaryView& v);

// The display pass over the time and balance cells (sizes 100, 10, 0.1, 0.01; zero and
// negative numbers empty).
void FormatBalanceLabels(RegenSummaryView& v, const core::NumberSeparators& seps);

}  // namespace plz::results
