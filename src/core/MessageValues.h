#pragma once
#include <cstdint>
#include <string>

#include "core/NumberText.h"

// Values that numbered messages compute and quote. The windows that own the inputs give
// them to the message routine through its context.
namespace plz::core {

// Message 50: the conductivity of the residual carbon dioxide r (mg/l),
// exp(0.552 x ln(r) + 0.0095), formatted "##0.0". CalcError for r <= 0.
std::string Co2ConductivityText(double residualCo2, const NumberSeparators& seps);

// Message 26: the lowest residual silica that may be required (mg/l).
double ResidualSilicaLimit(bool unlocked, std::int16_t processCode, double feedSilica, std::int16_t cationLayout,
                           std::int16_t anionLayout);

// Messages 22 (derived minimum) and 24 (organics-based minimum) of the regeneration ratio, "##0".
// CalcError when the anion sum is 0.
std::string RegenRatioMinimumText(double organicsPolar, double totalAnions, float concentration, double ratioBase,
                                  const NumberSeparators& seps);
std::string RegenRatioRecommendedText(double organicsPolar, double strongAnions, float concentration,
                                      const NumberSeparators& seps);

// Message 73: "NaOH" when the anion run (the smaller non-zero of records 90 and 89) is at least
// the cation run (the smaller non-zero of records 88 and 87), else "acid".
std::string DosageSide(double record87, double record88, double record89, double record90);

// Messages 28, 29 and 30: the upper limit of the box, the default record while unlocked.
double EndpointLimit(bool unlocked, double defaultValue, double lockedValue);

// Messages 142 and 150: the amount of 100 % chemical for a dosage limit, "#,##0".
// CalcError for a swelling of 0.
std::string ChemicalAmountText(double limit, double resinVolume, double swelling, const NumberSeparators& seps);

}  // namespace plz::core
