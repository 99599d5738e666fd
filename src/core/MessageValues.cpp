/*
 * Works out the figures and words that message texts quote, as free functions without shared
 * state. Logarithms, exponentials and divisions go through the checked arithmetic of Checked.h,
 * and the numeric texts are then written by Format with the caller's separators.
 */
#include "core/MessageValues.h"

#include "core/Checked.h"
#include "core/Codes.h"

namespace plz::core {

std::string Co2ConductivityText(double residualCo2, const NumberSeparators& seps) {
  return Format(CheckedExp(0.552 * CheckedLog(residualCo2) + 0.0095), "##0.0", seps);
}

double ResidualSilicaLimit(bool unlocked, std::int16_t processCode, double feedSilica, std::int16_t cationLayout,
                           std::int16_t anionLayout) {
  // Comes ahead of the layout tests, so an unlocked call or code 6 gets 0.005 whatever the feed
  // silica is.
  if (unlocked || processCode == 6) return 0.005;
  if (feedSilica >= 0.05 && cationLayout != core::layout::WorkingMixedBed &&
      anionLayout != core::layout::WorkingMixedBed)
    return 0.02;
  return 0.01;
}

std::string RegenRatioMinimumText(double organicsPolar, double totalAnions, float concentration, double ratioBase,
                                  const NumberSeparators& seps) {
  const double anions = CheckedDiv(totalAnions, static_cast<double>(concentration));
  // The 1.01 raises the whole sum, base included: organics 2, anions 5 and base 100 give (1.2 +
  // 100) x 1.01 = 102.212, shown as "102".
  return Format((3 * CheckedDiv(organicsPolar, anions) + ratioBase) * 1.01, "##0", seps);
}

std::string RegenRatioRecommendedText(double organicsPolar, double strongAnions, float concentration,
                                      const NumberSeparators& seps) {
  const double anions = CheckedDiv(strongAnions, static_cast<double>(concentration));
  return Format(2 * CheckedDiv(organicsPolar, anions) + 110, "##0", seps);
}

namespace {
// A 0 counts as no value and gives way to the other one; two zeros give 0.
double SmallerNonZero(double a, double b) {
  if (a == 0) return b;
  if (b == 0) return a;
  return a < b ? a : b;
}
}  // namespace

std::string DosageSide(double record87, double record88, double record89, double record90) {
  const double anionRun = SmallerNonZero(record90, record89);
  const double cationRun = SmallerNonZero(record88, record87);
  // A tie goes to "NaOH", also when all four records are 0.
  return anionRun >= cationRun ? "NaOH" : "acid";
}

double EndpointLimit(bool unlocked, double defaultValue, double lockedValue) {
  return unlocked ? defaultValue : lockedValue;
}

std::string ChemicalAmountText(double limit, double resinVolume, double swelling, const NumberSeparators& seps) {
  return Format(CheckedDiv(limit * resinVolume, swelling), "#,##0", seps);
}

}  // namespace plz::core
