#pragma once
// The composition of the regeneration waste water: the mass of each ion or salt of one
// regeneration and its concentration in the low-volume fraction (injections and displacements)
// and in the high-volume fraction (the whole regeneration but backwash and compaction). One
// function over numbers, so that the result windows and the project file get the same answer
// from the same unrounded values.
#include <array>
#include <cstdint>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"

namespace plz::design {

struct DesignContext;

// Everything the composition reads, in the engineer's units as the result windows show them
// (before rounding).
struct WasteInputs {
  std::int16_t ProcessCode = 0;
  std::int16_t DesignType = 1;
  std::int16_t CationLayout = 0;
  std::int16_t AnionLayout = 0;
  std::int16_t AcidType = 0;
  std::int16_t ScavengerPos = 0;
  bool Metric = true;
  double WaterVolume = 1;    // UnitSystem.WaterVolume
  double Mass = 1;           // UnitSystem.Mass
  double Concentration = 1;  // UnitSystem.Concentration
  double KiloUs = 1;
  double Organics = 1;
  double ResinVolume = 1000;  // UnitSystem.ResinVolume
  double Ft3ToM3 = 1;
  double Capacity = 1;
  double RegenLevel = 1;
  core::FeedWater Feed;

  // Demineralisation line: the volumes of the regeneration flow-sheet rows 0 to 24, the summary's
  // total water and excesses (eq, kilograins as CaCO3 in US units), throughputs and amounts.
  std::array<double, 25> FlowSheetVolume{};
  double TotalWaterVolume = 0;
  double ExcessAcid = 0;
  double ExcessAlkalinity = 0;
  double CationThroughput = 0;  // per cycle, displayed volume unit
  double AnionThroughput = 0;
  double AcidAmount = 0;  // kg (lb) as 100 %
  double CausticAmount = 0;

  // Mixed-bed and polishing-only lines (either layout 9), as the polishing result windows show
  // them: the step volumes of the regeneration flow-sheet rows 0 to 16, the mixed bed's gross
  // throughput per cycle, the acid and caustic as 100 % (the polishing results for a new plant,
  // the stored amounts otherwise), the excess sent to waste (eq, kilograins as CaCO3 in US units)
  // and the two excesses of the neutralisation balance that tell acid from caustic.
  std::array<double, 17> PolishVolume{};
  double PolishThroughput = 0;
  double PolishAcidAmount = 0;
  double PolishCausticAmount = 0;
  double PolishExcess = 0;
  double BalanceExcessAcid = 0;
  double BalanceExcessCaustic = 0;

  // Scavenger: gross throughput, resin volume as shown (litres, ft3), NaCl amount, levels, the
  // model's total capacity and the organic capacity at the brine strength of its levels.
  double ScavThroughput = 0;
  double ScavVolumeShown = 0;
  double ScavNaclAmount = 0;
  double ScavTotalCapacity = 0;
  double ScavOrganicCapacity = 0;
  double ScavBrineVolume = 0;
  double ScavDisplacementVolume = 0;
  double ScavRinseVolume = 0;

  // Single-line flow sheet: total water and the step rows 0, 1 (backwashes), 6, 7 (rinses).
  double LineTotalVolume = 0;
  std::array<double, 8> LineStepVolume{};
  double LineThroughput = 0;      // the column of the process (the WAC for 3, 5, 10)
  double SoftenerThroughput = 0;  // process 5
  double LineAcidAmount = 0;      // WAC acid (3, 5, 10)
  double LineNaclAmount = 0;      // NaCl (2, 4, 5, 8)
  double SoftenerExchange = 0;    // eq of hardness per cycle (operating capacity x resin volume)
};

// The cells: rows 0 to 14 of the two columns of the waste-water window for the demineralisation,
// polishing and scavenger wastes, or cells 0 to 4 and the salt names of the single-line block.
struct WasteComposition {
  bool SingleLine = false;
  bool Written = false;    // the process has a composition
  bool Scavenger = false;  // rows 10 to 14 were computed
  std::array<double, 15> Low{};
  std::array<double, 15> High{};
  std::array<bool, 15> LowEmpty{};  // a cell of a zero fraction, or one left empty
  std::array<bool, 15> HighEmpty{};
  std::array<std::string, 15> LowPattern;  // the pattern of each cell; empty: not written
  std::array<std::string, 15> HighPattern;
  // Single-line block: salt names 1 to 4 (empty: the window's own caption, unless the name is
  // cleared) and the unit of row 4.
  std::array<std::string, 5> SaltName;
  std::array<bool, 5> SaltCleared{};
  std::string Unit4;
  // Loads per regeneration in g, and the fractions in m3, of the last member run.
  double SodiumLoad = 0, CalciumLoad = 0, MagnesiumLoad = 0, PotassiumLoad = 0, ChlorideLoad = 0, NitrateLoad = 0,
         SulfateLoad = 0, BicarbonateLoad = 0, FreeAcid = 0, FreeAlkalinity = 0, OrganicLoad = 0;
  double LowVolume = 0, HighVolume = 0;
};

WasteComposition CalcWasteComposition(const WasteInputs& in);
// The salt names and the unit of row 4 of a single-line block alone (SingleLine and Written set
// for the processes that have one): they follow the process, the acid and the units.
WasteComposition SingleLineWasteNames(std::int16_t process, std::int16_t acidType, bool metric);

// The pattern a waste cell shows its number in: a row of the single-line block (0 to 4) or of the
// waste-water window (0 to 14), of the low- or the high-volume fraction. Saved cells come back
// with three decimals at most and take it again.
const char* WasteCellPattern(bool singleLine, std::int16_t process, bool metric, int row, bool low, double value);

// The text of each cell in the window's patterns; an empty cell for a zero fraction.
struct WasteCells {
  std::array<std::string, 15> Low;
  std::array<std::string, 15> High;
};
WasteCells FormatWasteComposition(const WasteComposition& w, const WasteInputs& in, const core::NumberSeparators& seps);

// The inputs of a new design from the design state, the stores and the records, unrounded.
WasteInputs WasteInputsFromDesign(DesignContext& ctx);

}  // namespace plz::design
