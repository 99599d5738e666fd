#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/SkipLog.h"
#include "design/DesignRecords.h"

namespace plz::results {

// The columns of a regeneration flow-sheet row.
namespace regen_col {
inline constexpr int StepName = 0;
inline constexpr int Remark = 1;
inline constexpr int RemarkUnit = 2;
inline constexpr int FlowRate = 3;
inline constexpr int Velocity = 4;
inline constexpr int Duration = 5;
inline constexpr int WaterKind = 6;
inline constexpr int Volume = 7;
inline constexpr int Count = 8;
}  // namespace regen_col

// The rows of the flow sheet by the step they hold (2 and 12 are spare lines of the window).
namespace regen_row {
inline constexpr int WacBackwash = 0;    // or its compaction
inline constexpr int SacBackwash = 1;    // or its compaction, or of the layered bed
inline constexpr int AcidInjection = 3;  // or the first H2SO4 step
inline constexpr int AcidStep2 = 4;
inline constexpr int AcidStep3 = 5;
inline constexpr int AcidThroughWac = 6;
inline constexpr int AcidDisplacement = 7;
inline constexpr int CationSettling = 8;
inline constexpr int CationRinse = 9;
inline constexpr int WbaBackwash = 10;
inline constexpr int SbaBackwash = 11;
inline constexpr int CausticInjection = 13;
inline constexpr int CausticThroughWba = 14;
inline constexpr int CausticDisplacement = 15;
inline constexpr int AnionSettling = 16;
inline constexpr int AnionRinse = 17;
inline constexpr int WacAcidStep1 = 18;  // the acid through the WAC per sulfuric step
inline constexpr int WacAcidStep2 = 19;
inline constexpr int WacAcidStep3 = 20;
inline constexpr int ScavengerRinse = 21;  // its remark names the scavenger's regenerant
inline constexpr int ScavengerDisplacement = 22;
inline constexpr int ScavengerInjection = 23;
inline constexpr int ScavengerBackwash = 24;
inline constexpr int SecondCausticInjection = 25;
inline constexpr int CationWaterBlockage = 26;
inline constexpr int AnionWaterBlockage = 27;
}  // namespace regen_row

// The cells of the water-blockage rows the fills write.
inline constexpr int kWaterBlockageRows[] = {regen_row::CationWaterBlockage, regen_row::AnionWaterBlockage};
inline constexpr int kWaterBlockageColumns[] = {regen_col::FlowRate, regen_col::Duration, regen_col::WaterKind,
                                                regen_col::Volume};

// The regeneration flow sheet as text cells: rows 0 to 27 fixed per step kind (cation 0 to 9,
// the acid through the WAC per sulfuric step 18 to 20, anion 10 to 17 and 25, scavenger 21 to
// 24, water blockage 26 and 27) and the stepwise-acid dosages with their units. The fills write
// it; the window shows it; the summary, printing and the project file read it through
// results::ShownResults. A fresh sheet holds no text; the window's design state is
// DesignedRegenFlowSheet().
struct RegenFlowSheetView {
  static constexpr int kRows = 28;
  std::array<std::array<std::string, regen_col::Count>, kRows> Cells{};
  std::array<std::string, 6> StepDosage{};
  // Cells a fill hid (row, column) and dosage cells hidden.
  std::array<std::array<bool, regen_col::Count>, kRows> Hidden{};
  std::array<bool, 6> DosageHidden{};
  bool StepFrameVisible = false;  // the acid-per-step sub-frame (rows 18 to 20)
  bool Row25Shown = false;        // the second caustic injection
  bool Row26Shown = false;        // the cation water-blockage name
  bool Row27Shown = false;        // the anion water-blockage name
  // The acid contact-time flag of the sulfuric steps (-1: not written, hydrochloric acid 0).
  int ContactState = -1;
  // The NaOH displacement flow came out at or below zero under a custom NaOH velocity and was
  // raised to the minimum velocity.
  bool DisplacementRaised = false;
  // Saved results: the captions the file's thousandths do not bring back, shown over the cells
  // the format pass made of the numbers (empty: none).
  std::array<std::array<std::string, regen_col::Count>, kRows> Shown{};

  std::string& operator()(int row, int col) { return Cells[row][col]; }
  const std::string& operator()(int row, int col) const { return Cells[row][col]; }
  bool operator==(const RegenFlowSheetView&) const = default;
};

// The sheet of the window as designed: the fixed step names and units, nothing calculated.
RegenFlowSheetView DesignedRegenFlowSheet();

// Everything the fills read, gathered once from the design state, the stores, the records, the
// resin models and the performance results as shown. A resin member is empty when its slot
// holds no model; reading it then fails as the late-bound read would.
struct RegenFillInputs {
  core::NumberSeparators Seps = core::SeparatorsFor('.');
  core::SkipLog* Skips = nullptr;  // where the failing cells are recorded
  std::int16_t DesignType = 1;
  std::int16_t ProcessCode = 1;
  core::PlantConfig Plant;
  core::RegenInput Regen;
  core::UnitSystem Units;
  std::int16_t SilicaRisk = 0;  // of the new design or of the existing plant, by design type

  std::array<double, 101> R{};    // StoRegVa 1 to 100
  std::array<double, 61> C{};     // StoCusPz 1 to 60
  std::array<double, 70> Size{};  // StoSizVa 1 to 69

  design::SacDesign Sac;
  design::CationTrainDesign CationTrain;
  design::SbaDesign Sba;
  design::WbaDesign Wba;
  design::AnionTrainDesign AnionTrain;
  design::ScavengerDesign Scavenger;
  design::SacRvp SacRvp;
  design::CationTrainRvp CationTrainRvp;
  design::SbaRvp SbaRvp;
  design::WbaRvp WbaRvp;
  design::AnionTrainRvp AnionTrainRvp;
  design::ResinVolumesRvp Volumes;

  std::optional<double> SacBackWash, SacComPaction, SacRegLevSAC, SacVelAcidSAC;
  std::optional<double> WacBackWash, WacComPaction;
  std::optional<double> SbaBackWash, SbaComPaction, SbaRegLevSBA;
  std::optional<double> WbaBackWash, WbaComPaction;
  std::optional<double> ScavBackWash, ScavDisplct, ScavRinse;

  // Cells of the performance results as shown.
  std::string SacRegenSystemText;  // cell 78
  std::string SbaRegenSystemText;  // cell 81
  std::string GrossFlowSac;        // cell 18
  std::string GrossFlowWba;        // cell 19
  std::string GrossFlowSba;        // cell 21
  std::string ScavengerNacl;       // cell 125
};

// Clears the sheet, writes the scavenger rows and the rows of the design type (new design or
// plant in place), the star marks and the tidying of the stepwise-acid rows. A failing step of
// the new-design fill ends it; the existing-plant fill passes over each failing cell.
void FillRegenFlowSheet(const RegenFillInputs& in, RegenFlowSheetView& v);

// The stepwise-acid rows tidied: with sulfuric acid in steps a step left unused shows the
// concentration "0"; with any other acid the third step's row and dosage are empty. Runs after
// every fill and on the loaded results as well.
void TidyStepwiseAcidRows(RegenFlowSheetView& v, std::int16_t acidType, const core::NumberSeparators& seps);

// The display pass over the numeric columns: sizes 100, 10, 0.1 and 0.01; zero and negative
// numbers empty except the stepwise acid concentrations of rows 3 to 5 ("0").
void FormatRegenFlowSheet(RegenFlowSheetView& v, std::int16_t acidType, const core::NumberSeparators& seps);
// Puts each kept caption over its cell where it stands for the same number in thousandths.
void PutShownRegenCaptions(RegenFlowSheetView& v, const core::NumberSeparators& seps);

// The share of the acid that a step (1 to 3) of sulphuric acid in steps takes: its dosage on the
// sheet times the SAC volume over the acid amount, to six decimals. Saved results of a file written before these
// were kept give the step's dosage over the SAC's dosage as the performance results show it
// (sacDosage: the acid amount over the SAC volume), else over the sum of the steps' dosages. A
// share that cannot be worked out raises core::CalcError.
double AcidStepShare(const RegenFlowSheetView& sheet, int step, std::optional<double> sacVolume,
                     std::optional<double> acidAmount, double sacDosage, const core::NumberSeparators& seps);

}  // namespace plz::results
