#pragma once
#include <cstdint>
#include <optional>

// The correlations and small rules of the treated-water requirements, free of any window.
namespace plz::water {

// Conductivity (µS/cm) of the sodium leak (µg/l as Na) behind the anion stage, and back; the
// weak-base anion alone (anion layout 1) has its own pair. Nothing for a value of 0 or less.
std::optional<double> ConductivityFromSodium(double sodium, std::int16_t anionLayout);
std::optional<double> SodiumFromConductivity(double conductivity, std::int16_t anionLayout);

// Conductivity (µS/cm) that the carbon dioxide (mg/l) leaves in the treated water; 0 for none.
double Co2ConductivityOf(double co2);

// Carbon dioxide (mg/l) that reaches a weak-base anion without a degasifier: the bicarbonate
// alkalinity as CO2 plus the free CO2. Alkalinities in meq/l times `concentration`.
double Co2WithoutDegasifier(double mAlkalinity, double pAlkalinity, float concentration, double freeCo2);

// The softener's end-point hardness raised in steps of 5 % until it is at least 1.25 times the
// leakage. An end point of 0 or less cannot be raised by steps: it becomes 1.25 times the leakage.
double RaiseEndPointHardness(double endPoint, double leakage);

// Whether a softener's hardness leakage can be designed for: above 0 and at most a tenth of the
// hardness that the softener removes (the total hardness, or for dealkalisation with softening
// the hardness less the m-alkalinity).
bool SofteningLeakAccepted(double leakage, std::int16_t process, double hardness, double mAlkalinity);

}  // namespace plz::water
