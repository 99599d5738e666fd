/*
 * Evaluates fitted curves for water and regenerants, looks up vessel walls, checks regeneration
 * levels and picks extremes among design values. The functions are independent of each other, but
 * some write to their caller: the level check keeps its limits in the run state, and the pickers
 * of five overwrite zero arguments.
 */
#include "core/Engineering.h"

#include <cmath>
#include <string>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/NumberText.h"

namespace plz::core {

// At 20 deg C the terms give 1.76219 - 1.04752 + 0.32495 - 0.03962, about 1.0.
double CalcWaterViscosity(double t) {
  return -4.95238e-6 * std::pow(t, 3) + 0.000812381 * std::pow(t, 2) - 0.0523762 * t + 1.76219;
}

// For 10 % NaOH the curve gives about 110.9 g/l. The constant terms keep the curves from passing
// through zero, so a concentration of 0 does not return 0.
double CalcRegenerantStrength(std::int16_t chemical, double c) {
  switch (chemical) {
    case Chemical::Hcl: return -0.0001535345 * std::pow(c, 3) + 0.0604569 * std::pow(c, 2) + 9.781045 * c + 1.05136;
    case Chemical::H2so4:
      return -0.0000387 * std::pow(c, 4) + 0.007717 * std::pow(c, 3) - 0.402 * std::pow(c, 2) + 20.8468 * c - 70.675;
    case Chemical::Naoh: return -0.0004597728 * std::pow(c, 3) + 0.1368621 * std::pow(c, 2) + 9.497608 * c + 2.666568;
    case Chemical::Nacl: return 0.0859375 * std::pow(c, 2) + 9.66875 * c + 1.81875;
    default: return 0;
  }
}

double GetVesselWallThickness(double diameter, WorkingStores& stores, const UnitSystem& units) {
  const bool metric = IsSet(units.Metric);
  // Upper bounds of the first three bands, each excluded: a metric diameter of exactly 1.0 already
  // takes the second band.
  const double bands[3] = {metric ? 1.0 : 3.0, metric ? 2.5 : 8.2, metric ? 3.5 : 11.5};
  std::int16_t record = Defaults::WallAbove3500;
  if (diameter < bands[0]) {
    record = Defaults::WallUpTo950;
  } else if (diameter < bands[1]) {
    record = Defaults::Wall1000To2500;
  } else if (diameter < bands[2]) {
    record = Defaults::Wall2600To3500;
  }
  const double wall = stores.ReadDefaultValue(record);
  return metric ? wall / 1000 : wall;
}

namespace {

// A limit as the format "##0" shows it and read back: a whole number, halves away from zero.
// In lbs/ft3 to one decimal: a whole number there is up to 8 g/l off the limit, and the level
// typed for a plant the metric limits take would be refused (9.3 lbs/ft3 for 150 g/l).
float WholeLimit(double limit, bool metric) {
  // One set of separators both writes and reads the text, so the user's decimal sign cannot
  // disturb the round trip.
  const NumberSeparators seps;
  return ToSingle(ParseNumber(Format(limit, metric ? "##0" : "##0.0", seps), seps));
}

}  // namespace

bool CheckRegenLevelRange(double level, std::int16_t kind, RegenLevelLimitSource& models, RunState& run) {
  if (kind >= 1 && kind <= 6) {
    const auto limits = models.RegenLevelLimitsOf(kind);
    if (!limits) throw CalcError("Object variable not set: no resin model for level kind " + std::to_string(kind));
    run.RegLevelMin = WholeLimit(limits->Min, limits->Metric);
    run.RegLevelMax = WholeLimit(limits->Max, limits->Metric);
  }
  // The limits are floats, so the level is narrowed too. As a double, 9.3 would fall just below a
  // lower limit stored as the float 9.3.
  const float value = ToSingle(level);
  return run.RegLevelMin <= value && value <= run.RegLevelMax;
}

double PickSmallestOfFive(double& a, double& b, double& c, double& d, double& e, std::int16_t& winner) {
  double* v[5] = {&a, &b, &c, &d, &e};
  for (int i = 0; i < 5; ++i) {
    // Zero means "no value" and must not win. If all five are zero, the fifth wins with 1e10 + 1
    // and `winner` is 4.
    if (*v[i] == 0) *v[i] = 1e10 + (5 - i);
  }
  int best = 0;
  for (int i = 1; i < 5; ++i) {
    if (*v[i] < *v[best]) best = i;
  }
  winner = static_cast<std::int16_t>(best);
  return *v[best];
}

double PickLargestOfFive(double& a, double& b, double& c, double& d, double& e) {
  double* v[5] = {&a, &b, &c, &d, &e};
  const double replacement[5] = {0.0005, 0.0004, 0.0003, 0.0002, 0.0001};
  for (int i = 0; i < 5; ++i) {
    // The replacements fall from first to last, so five zeros return 0.0005.
    if (*v[i] == 0) *v[i] = replacement[i];
  }
  int best = 0;
  for (int i = 1; i < 5; ++i) {
    if (*v[i] > *v[best]) best = i;
  }
  return *v[best];
}

double PickSmallerNonZero(double a, double b) {
  // Two zeros return 0.
  if (a == 0) return b;
  if (b == 0) return a;
  return a < b ? a : b;
}

double CalcLog10(double x) { return CheckedLog(x) / std::log(10.0); }

// For x = 40 the quotient is 1e-6, its logarithm -6 and the pH 8. An x of 0 or less fails in
// CalcLog10.
double CalcPhFromCausticLeakage(double x) { return CalcLog10(x / 40000000) + 14; }

}  // namespace plz::core
