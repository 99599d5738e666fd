#pragma once
// The regeneration flow sheet of the polishing stage as texts: 17 step rows, the unit cells, the
// totals line and the summary. The fills write it step by step and read their own cells back,
// so that the rounding of a shown figure carries into the figures computed from it. The window
// Frm_ReSultRegMB shows it; printing and the project file read it through results::ShownResults.
#include <array>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/SkipLog.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"

namespace plz::results {

struct PolishRegenRow {
  std::string Name, Value, Flow, Velocity, Duration, Water, Volume;
  bool ValueShown = true;

  bool operator==(const PolishRegenRow&) const = default;
};

// The step rows of the flow sheet. A mixed bed takes rows 0 to 12 and the vessel shown below it
// (a lead SAC, a single polisher, the scavenger) rows 13 to 16. Separate vessels take rows 1 to 4
// for the first (the SAC of SAC and SBA polishers, the SBA of condensate polishing) and the
// second vessel's rows after it.
namespace polish_step {
inline constexpr int Backwash = 0;  // separates the mixed bed's resins
inline constexpr int Settling = 1;
inline constexpr int CausticInjection = 2;  // through the SBA
inline constexpr int CausticDisplacement = 3;
inline constexpr int SacWater = 4;       // upward through the SAC
inline constexpr int AcidInjection = 5;  // through the SAC
inline constexpr int AcidDisplacement = 6;
inline constexpr int SbaWater = 7;  // downward through the SBA
inline constexpr int Draining = 8;  // to the resin level
inline constexpr int AirMixing = 9;
inline constexpr int FillingLow = 10;
inline constexpr int FillingHigh = 11;
inline constexpr int FinalRinse = 12;
inline constexpr int LowerBackwash = 13;
inline constexpr int LowerInjection = 14;
inline constexpr int LowerDisplacement = 15;
inline constexpr int LowerRinse = 16;
inline constexpr int FirstBackwash = 1;
inline constexpr int FirstInjection = 2;
inline constexpr int FirstDisplacement = 3;
inline constexpr int FirstRinse = 4;
// The SBA of SAC and SBA polishers.
inline constexpr int PolisherSbaBackwash = 6;
inline constexpr int PolisherSbaInjection = 7;
inline constexpr int PolisherSbaDisplacement = 9;
inline constexpr int PolisherSbaRinse = 10;
// The second SAC of condensate polishing (or the SAC of a mixed bed regenerated outside).
inline constexpr int SecondSacBackwash = 7;
inline constexpr int SecondSacInjection = 8;
inline constexpr int SecondSacDisplacement = 9;
inline constexpr int SecondSacRinse = 10;
}  // namespace polish_step

// The cells of the summary below the steps.
namespace polish_regen_summary {
inline constexpr int TotalTime = 0;       // hours
inline constexpr int Excess = 1;          // excess regenerant to waste, eq
inline constexpr int ChemicalAmount = 2;  // the chemical that neutralises it
inline constexpr int TotalWater = 3;
inline constexpr int DeminWater = 4;
inline constexpr int RawWater = 5;
inline constexpr int DecatWater = 6;
inline constexpr int StockVolume = 7;  // of the neutralising chemical as delivered
inline constexpr int ScavengerWater = 8;
inline constexpr int ScavengerTime = 9;  // minutes
}  // namespace polish_regen_summary

struct PolishRegenSheet {
  static constexpr int kRows = 17;
  static constexpr int kUnits = 14;
  std::array<PolishRegenRow, kRows> Rows;
  std::array<std::string, kUnits> Unit;  // Label13(u)
  std::array<bool, kUnits> UnitShown{};
  std::array<std::string, 10> Summary;  // Label15(k)
  std::string TotalHours = "3.75", TotalWater = "99,999";
  std::string ExcessUnit = "eq as OH ions";   // Label14(8)
  std::string ChemicalUnit = "kg 100% NaOH";  // Label14(9)
  std::string StockUnit = "liters NaOH 35%";  // Label14(14)
  bool SeparatorShown = false;                // Line1
  int UpperPanelHeight = 1400;                // Frame2
  // Saved results of a SAC-SBA polisher: row 7's value moved left under a wider name.
  bool WideRow7 = false;
  // The step names of rows 0 to 12 carry no help topic (the external regeneration's own steps).
  bool NamesWithoutHelp = false;

  bool operator==(const PolishRegenSheet&) const = default;

  // The captions of a freshly loaded window in the unit system.
  static PolishRegenSheet Initial(bool metric);
  // The unit cell of a row (-1: none).
  static int UnitOf(int row);
};

// The two water texts of a fill: rinse and backwash steps, injection and displacement steps.
struct PolishWaterKinds {
  std::string Rinse = "Demin", Dilution = "Demin";
};

// Everything a fill reads: the design state, stores, resin slots and records of the run, and
// the two mixed-bed volumes the results window shows (cells 0 and 1).
struct PolishRegenInputs {
  const core::DesignState& State;
  core::WorkingStores& Stores;
  const design::ResinSlots& Slots;
  const design::DesignRecords& Records;
  core::SkipLog& Skips;
  std::string ShownCationVolume, ShownAnionVolume;
  std::string ChemicalName = "HCl";  // the results window's cell 8
};

// The water kinds of the plant.
PolishWaterKinds WaterKindsFor(const core::DesignState& s);

// The stock-solution flow of an injection in the flow unit of the sheet (m3/h, gpm): the chemical
// as 100 % (kg, lb) over the stock strength (g/l) spread over the injection minutes.
double StockSolutionFlow(const core::UnitSystem& u, double amount, double strength, double minutes);

// The row fills. Each writes only its cells; every cell stands alone (a cell that cannot be
// computed keeps its text) except in the two fills that end at their first failure.
void FillScavengerSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in);
void FillSinglePolisherSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w);
void FillMixedBedSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w);
void FillCondensateLeadSacSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w);
void FillCondensateSbaSacSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w);
void FillExternalMbRegenSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w);
void FillExistingMixedBedSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in);
void FillSacSbaPolisherSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w);

// The scavenger's water volume and time in the summary: the sums of its four rows as they read;
// also after a project with saved results was opened, as the file keeps only the rows.
void SumScavengerSteps(PolishRegenSheet& sheet, const core::NumberSeparators& seps, core::SkipLog& skips);
// Whether the fills write the rows of a scavenger in front of a working mixed bed.
bool HasScavengerSteps(const core::DesignState& s);

// The fills of the plant in their order (nothing for condensate polishing of given vessels).
void FillPolishRegenRows(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w);

// The totals line and the water cells of the summary from the rows as they read; also after a
// project with saved results was opened, when only the rows were restored.
void TotalPolishRegen(PolishRegenSheet& sheet, const core::DesignState& s);
// The excess regenerant to waste and the chemical that neutralises it (not for condensate).
void SetPolishExcess(PolishRegenSheet& sheet, const PolishRegenInputs& in);
// The blanking of the row 7 unit in simultaneous regeneration and of the stock volume of a
// 100 % caustic.
void BlankPolishRegenCells(PolishRegenSheet& sheet, const core::DesignState& s);
// The re-format of the numbers by magnitude before the window is shown.
void FormatPolishRegenSheet(PolishRegenSheet& sheet, const core::NumberSeparators& seps);

}  // namespace plz::results
