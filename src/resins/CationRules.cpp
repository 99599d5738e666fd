/*
 * Compares values as 32-bit floats and picks an inert-layer depth, computed in metric figures and
 * scaled by units.Length on return.
 */
#include "resins/CationRules.h"

#include "core/Checked.h"
#include "core/Rounding.h"

namespace plz::resins::rules {

float F32(double x) { return core::ToSingle(x); }

bool AboveAsSingle(double value, double limit) { return F32(value) > F32(limit); }

bool BelowAsSingle(double value, double limit) { return F32(value) < F32(limit); }

double InertLayerDepth(double vesselDia, const core::UnitSystem& units, bool firstRule, bool secondRule, bool airBlock,
                       std::int16_t inert) {
  const double length = units.Length;
  const double d = core::CheckedDiv(vesselDia, length);
  if (inert == 1 && firstRule) {
    const double depth = core::RoundHalfUp(0.085 * d + 0.03, 2) * length;
    return BelowAsSingle(depth, 0.2 * length) ? 0.2 * length : depth;
  }
  if (inert == 2 && secondRule) {
    // Rounds to whole steps of 0.05: a diameter of 3 gives 0.21 / 0.05 = 4.2, so 4 steps or 0.20.
    const double depth = 0.05 * core::RoundHalfUp((0.05 * d + 0.06) / 0.05, 0) * length;
    return BelowAsSingle(depth, 0.15 * length) ? 0.15 * length : depth;
  }
  // Codes 1 and 2 also land here when their rule flag is off; an air block then gets 0.3, other
  // systems 0.
  if (inert == 3 || (airBlock && inert != 0)) return 0.3 * length;
  return 0;
}

}  // namespace plz::resins::rules
