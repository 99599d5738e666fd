#pragma once
#include <cstdint>
#include <optional>

#include "core/DesignState.h"
#include "core/WorkingStores.h"

// Small engineering formulas and pickers shared by the designs, result windows and reports.
namespace plz::core {

// Dynamic viscosity of water in cP at a temperature in deg C (1.0 at 20 deg C).
double CalcWaterViscosity(double tempC);

// Chemical codes of CalcRegenerantStrength.
namespace Chemical {
inline constexpr std::int16_t Hcl = 0;
inline constexpr std::int16_t H2so4 = 1;
inline constexpr std::int16_t Naoh = 2;
inline constexpr std::int16_t Nacl = 3;
}  // namespace Chemical

// Grams of 100 % chemical per litre of a solution of `concentration` % w/w; 0 for an unknown chemical.
double CalcRegenerantStrength(std::int16_t chemical, double concentration);

// Wall thickness of a vessel of that diameter from the default table: metres in metric
// units (diameter in m, table in mm), inches in US units (diameter in ft).
double GetVesselWallThickness(double diameter, WorkingStores& stores, const UnitSystem& units);

// The lowest and highest regeneration level a resin model allows.
struct RegenLevelLimits {
  double Min = 0;
  double Max = 0;
  bool Metric = true;  // g/l; else lbs/ft3
};

// The resin models asked for their level limits by kind: 1 the SAC slot, 2 the SBA slot,
// 3 the scavenger slot (SBA limits), 4 the WAC slot, 5 and 6 the cation and anion limits
// of the polishing slot. No value when the slot holds no model.
class RegenLevelLimitSource {
 public:
  virtual ~RegenLevelLimitSource() = default;
  virtual std::optional<RegenLevelLimits> RegenLevelLimitsOf(std::int16_t kind) = 0;
};

// Whether the level, as a 32-bit float, lies within the model's limits, both included. The
// limits, rounded to whole numbers (in lbs/ft3 to one decimal), are kept in RunState.RegLevelMin
// and RegLevelMax for the out-of-range message; a kind outside 1 to 6 compares with the limits
// kept last. CalcError when the slot of the kind is empty.
bool CheckRegenLevelRange(double level, std::int16_t kind, RegenLevelLimitSource& models, RunState& run);

// The smallest of five values; each argument exactly 0 is first replaced, in the caller's
// variable, by 1e10 + 5 down to 1e10 + 1 for the fifth. The earlier argument wins a tie; its
// 0-based position goes to `winner`.
double PickSmallestOfFive(double& a, double& b, double& c, double& d, double& e, std::int16_t& winner);

// The largest of five values; each argument exactly 0 is first replaced, in the caller's
// variable, by 0.0005 down to 0.0001 for the fifth. The earlier argument wins a tie.
double PickLargestOfFive(double& a, double& b, double& c, double& d, double& e);

// b when a is 0, a when b is 0, else the smaller (b when they are equal).
double PickSmallerNonZero(double a, double b);

// Logarithm to base 10 as ln(x) / ln(10); CalcError for x of 0 or less.
double CalcLog10(double x);

// pH of a caustic solution holding x micrograms per litre: log10(x / 40,000,000) + 14.
double CalcPhFromCausticLeakage(double x);

}  // namespace plz::core
