/*
 * Holds the figures of a single nitrate resin, with its coefficients written directly into the
 * formulas. CoFlow() selects between two sets of level limits, leakage and correction factors, so
 * these must be used together for one regeneration direction. Feed temperature and regeneration
 * system are read from the shared state on each call that needs them.
 */
#include "resins/TNS4.h"

#include <cstdint>
#include <utility>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Rounding.h"

namespace plz::resins {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;
using core::CheckedPow;

TNS4::TNS4(ResinEnv env) : NitrateResinModel(std::move(env)) {
  GradeResin = "";
  NameResin = "NS-4";
  TypeSBA = core::sba_type::Type1;
  PriceSBA = kPriceRecord;
}

// Brings a level back to g/l, which the logarithms in f_LeakNO3 and f_kSBA7 expect; they need it
// above zero.
double TNS4::Level(double regLevSBA) const { return CheckedDiv(regLevSBA, Units().RegenLevel); }

// ---------------------------------------------------------------- bed and hydraulics

double TNS4::f_DpSBA(double VelSBA) const {
  return CheckedExp(0.9769 * CheckedLog(CheckedDiv(VelSBA, Units().Velocity)) + 0.2925);
}

double TNS4::f_Swelling() const { return 0.95; }

double TNS4::f_CapTot() const { return 900.0 * Units().Capacity; }

double TNS4::f_MaxDpSBA() const { return 100.0 * Units().Pressure; }

double TNS4::f_ComPaction() const {
  const double t = State().FeedWater.TempC;
  // At 20 deg C the bracket is 18.2, so the result is about 22.8 m/h in metric units.
  return (0.009333 * CheckedPow(t, 2) - 0.06 * t + 15.667) * 1.25 * Units().Velocity;
}

double TNS4::f_InertDepth(double VesselDia) const { return InertDepthRule(VesselDia, true); }

double TNS4::f_BackWash() const { return 6.0 * Units().Velocity; }

double TNS4::f_BvHmax() const { return 40.0 * Units().SpecificFlow; }

// ---------------------------------------------------------------- regeneration

double TNS4::f_DisplaceRecycl() const { return core::RoundHalfUp(2.5 * Units().BedVolumes, 1); }

double TNS4::f_DisplaceNoRecycl() const { return core::RoundHalfUp(2.0 * Units().BedVolumes, 1); }

double TNS4::f_Rinse() const { return core::RoundHalfUp(6.0 * Units().BedVolumes, 1); }

double TNS4::f_VelNaOH() const {
  const std::int16_t s = State().PlantConfig.AnionRegenSys;
  // These two systems use a velocity that rises with feed temperature, about 7.5 m/h at 20 deg C,
  // in place of the flat 5 m/h.
  if (s == core::regen::Strativ || s == core::regen::CondensateStrativ) {
    const double t = State().FeedWater.TempC;
    return (0.00238095 * CheckedPow(t, 2) + 0.016667 * t + 4.92857) * Units().Velocity * 1.2;
  }
  return 5.0 * Units().Velocity;
}

double TNS4::f_RegLevSBA_Min() const { return (CoFlow() ? 150.0 : 80.0) * Units().RegenLevel; }

double TNS4::f_RegLevSBA_Max() const { return (CoFlow() ? 250.0 : 350.0) * Units().RegenLevel; }

// ---------------------------------------------------------------- nitrate leakage and capacity

double TNS4::f_LeakNO3(double regLevSBA, double TempOH) const {
  // Counter-flow leakage is a constant, and neither level nor temperature is looked at.
  if (!CoFlow()) return 3;
  // In co-flow more regenerant lowers the leakage: at 20 deg C it falls from about 14.3 at 150 g/l
  // to 5.1 at 250 g/l.
  return (0.16488 * TempOH - 21.228) * CheckedLog(Level(regLevSBA)) + (123.51 - 0.969 * TempOH);
}

double TNS4::f_BaseCapSBA_NO3(float Ratio1, float Ratio2, float Ratio3) const {
  // Each ratio takes its share off 0.524: with Ratio1 and Ratio2 at 1 and Ratio3 at 0 the result
  // is 466 before the unit factor. The level is not an argument; in co-flow it acts through
  // f_kSBA7.
  return (0.524 - 0.039 * Ratio1 - 0.019 * Ratio2 - 0.01 * Ratio3) * 1000 * Units().Capacity;
}

double TNS4::f_kSBA1(double pCO2) const { return 0.626 + 0.0019 * CheckedDiv(pCO2, Units().RegenLevel); }

// Both arguments are ignored; the regeneration direction alone sets the factor.
double TNS4::f_kSBA6(double, double) const { return CoFlow() ? 0.9363 : 0.8763; }

double TNS4::f_kSBA7(double TempOH, double regLevSBA) const {
  if (!CoFlow()) return 0.9786 + 0.0014 * TempOH;
  const double k = (0.32823 - 0.0026 * TempOH) * CheckedLog(Level(regLevSBA)) + (0.01614 * TempOH - 0.8879);
  // The cap applies to the co-flow form only. At 20 deg C and 200 g/l that form gives about 0.90,
  // well below it.
  return k > 1.05 ? 1.05 : k;
}

// ---------------------------------------------------------------- organics

double TNS4::f_MaxOrgSBA() const { return 5; }

double TNS4::f_OrgSBAbrine() const { return 8; }

// A whole per cent, not a fraction, so it must be divided by 100 before it scales a load.
double TNS4::f_OrgEffic() const { return 75; }

}  // namespace plz::resins
