#pragma once
// The formulas that the regeneration of a new design and that of given vessels share.
#include <algorithm>

#include "core/Checked.h"
#include "core/DesignState.h"
#include "core/Rounding.h"

namespace plz::design {

// Solution volume of an amount as 100 % at a concentration in % w/w (10 kg per m3 and per %).
inline double RegenSolutionVolume(const core::UnitSystem& u, double amount, double concentration) {
  return core::CheckedDiv(static_cast<double>(u.Mass) * amount, concentration * 10) *
         static_cast<double>(u.WaterVolume);
}
// Minutes of a volume at a flow.
inline double InjectionMinutes(const core::UnitSystem& u, double flow, double volume) {
  return core::CheckedDiv(static_cast<double>(u.MinutesMetric), flow) * volume;
}

// The hydrochloric-acid concentration for the monovalent share of the cations (%), at most 5 %.
inline double HclTargetConcentration(double sodiumPct) {
  return std::min(5.0, 6.4307 - 0.6213 * core::CheckedLog(sodiumPct));
}

// The step-1 dosage of a stepwise sulfuric-acid regeneration for a total level x, g/l.
inline double CalcH2so4StepCorrelation(double x) { return 21.8271 * core::CheckedLog(x) - 69.3678; }

// The one-step sulfuric-acid concentration of co-current regeneration (and of a mixed bed) for the
// calcium share of the cations, a multiple of 0.25 %.
inline double CoflowAcidConcentration(double calciumShare) {
  const double s = std::min(calciumShare, 73.0);
  return core::RoundHalfUp((7.4166667 - 0.36 * s + 0.007333 * s * s - 0.00005 * s * s * s) / 25, 2) * 25;
}

// The displacement factors of rinse recycling for the vessel diameter (m, or ft with its length
// factor), held within 1 and 1.2 (cation) or 1.4 (anion).
inline double CationRecyclingFactor(double diameter, double length) {
  return std::clamp(0.4255 * core::CheckedLog(core::CheckedDiv(diameter, length)) + 0.6101, 1.0, 1.2);
}
inline double AnionRecyclingFactor(double diameter, double length) {
  return std::clamp(0.8511 * core::CheckedLog(core::CheckedDiv(diameter, length)) + 0.2202, 1.0, 1.4);
}

// The compaction velocity of a vessel wider than 2.5 m rises by 0.2 per metre above it.
inline double CompactionDiameterCorrected(double velocity, double diameter, double length) {
  const double metres = core::CheckedDiv(diameter, length);
  return metres > 2.5 ? velocity * (0.2 * metres + 0.5) : velocity;
}

// Backwash or compaction water of a flow through an area for some minutes.
inline double AreaWater(const core::UnitSystem& u, double minutes, double area, double velocity) {
  return minutes * area * velocity / static_cast<double>(u.MinutesMetric);
}

}  // namespace plz::design
