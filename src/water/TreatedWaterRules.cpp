/*
 * Turns single measured values into design figures with free functions that keep no state: the
 * correlations share one power law, and the hardness rules are plain arithmetic.
 */
#include "water/TreatedWaterRules.h"

#include <cmath>

#include "core/Codes.h"

namespace plz::water {

namespace {
struct PowerLaw {
  double Slope;
  double Offset;
};
std::optional<double> Apply(PowerLaw law, double x) {
  // Written as a negation so that NaN is refused along with 0 and negatives, which have no
  // logarithm.
  if (!(x > 0)) return std::nullopt;
  const double y = std::exp(law.Slope * std::log(x) + law.Offset);
  if (!std::isfinite(y)) return std::nullopt;
  return y;
}
}  // namespace

std::optional<double> ConductivityFromSodium(double sodium, std::int16_t anionLayout) {
  return Apply(anionLayout == core::anion_layout::Wba ? PowerLaw{1.0113, -5.3224} : PowerLaw{1.0093, -4.6004}, sodium);
}

std::optional<double> SodiumFromConductivity(double conductivity, std::int16_t anionLayout) {
  return Apply(anionLayout == core::anion_layout::Wba ? PowerLaw{0.9889, 5.2629} : PowerLaw{0.9908, 4.5579},
               conductivity);
}

double Co2ConductivityOf(double co2) { return Apply(PowerLaw{0.552, 0.0095}, co2).value_or(0.0); }

double Co2WithoutDegasifier(double mAlkalinity, double pAlkalinity, float concentration, double freeCo2) {
  const double factor = static_cast<double>(concentration);
  if (factor == 0) return freeCo2;
  // With alkalinities 20 and 0, concentration 10 and 5 mg/l of free CO2 this gives 20 / 10 * 44 +
  // 5 = 93.
  return (mAlkalinity - pAlkalinity) / factor * 44 + freeCo2;
}

double RaiseEndPointHardness(double endPoint, double leakage) {
  const double bound = 1.25 * leakage;
  if (!(bound > endPoint)) return endPoint;
  if (!(endPoint > 0)) return bound;
  // With both arguments 0.1 the bound is 0.125 and five steps end at about 0.1276, so the result
  // can pass the bound by up to 5 %.
  double v = endPoint;
  while (bound > v) v *= 1.05;
  return v;
}

bool SofteningLeakAccepted(double leakage, std::int16_t process, double hardness, double mAlkalinity) {
  const double removed = process == core::process::DealkalisationSoftening ? hardness - mAlkalinity : hardness;
  return leakage > 0 && leakage <= removed * 10 / 100;
}

}  // namespace plz::water
