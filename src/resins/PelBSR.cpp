/*
 * Supplies the figures of one boron resin: fixed constants scaled to the engineer's units, and
 * fitted curves for pressure drop, capacity and leakage. The capacity is the involved part: a
 * polynomial in specific flow whose coefficients are themselves quartics in CO2WBA, with limits on
 * both inputs. Operations without a figure for this resin end in Missing.
 */
#include "resins/PelBSR.h"

#include <array>
#include <utility>

#include "core/Checked.h"
#include "core/Rounding.h"
#include "resins/CationRules.h"

namespace plz::resins {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;
using core::CheckedPow;

namespace {

// Q_k = a x^4 + b x^3 + c x^2 + d x + e, k = 0 to 4, for the polynomial in the specific flow.
struct Quartic {
  double a, b, c, d, e;
};

// Row k belongs to the k-th power of the specific flow, so the order of the rows is part of the
// formula.
constexpr std::array<Quartic, 5> kCapacity{{
    {-4.43979971884176e-8, 0.0000122308534637833, -0.00122263653093836, 0.0574017887528461, 3.56713268915831},
    {-6.85233866845179e-9, 1.54139154615288e-6, -0.000120251256125103, 0.0041781380304567, -0.111458921101364},
    {4.41985078518795e-10, -9.06583067283043e-8, 6.02859067135235e-6, -0.00013982358846026, 0.00192291767492768},
    {-1.01217413483817e-11, 1.78010464935929e-9, -8.01805390590689e-8, -1.01315214331159e-6, -4.80990958927384e-6},
    {8.37523316097987e-14, -1.21153315783444e-11, 1.54420732804755e-10, 4.51529042646213e-8, -1.86066003845141e-7},
}};

}  // namespace

PelBSR::PelBSR(ResinEnv env) : BoronResinModel(std::move(env)) {
  GradeResin = "";
  NameResin = "KBS-70261.00";
}

double PelBSR::f_DpWBA(double VelWBA) const {
  // The fit expects m/h and a positive velocity; 30 m/h gives about 32.
  return CheckedExp(1.155 * CheckedLog(CheckedDiv(VelWBA, Units().Velocity)) - 0.4643);
}

double PelBSR::f_Swelling() const { return 1.28; }

double PelBSR::f_MaxDpWBA() const { return 100.0 * Units().Pressure; }

double PelBSR::f_CapTot() const { return 800.0 * Units().Capacity; }

double PelBSR::f_BackWash() const { return 3.0 * Units().Velocity; }

double PelBSR::f_BvHmax() const { return 50.0 * Units().SpecificFlow; }

double PelBSR::f_BaseCapWBA(double CO2WBA, double BvhWBA) const {
  const double sf = Units().SpecificFlow;
  // Values above 100 are held at 100 before the fit, then narrowed to single precision.
  const double x = rules::F32(CO2WBA > 100 ? 100 : CO2WBA);
  const bool high = rules::AboveAsSingle(BvhWBA, 45 * sf);
  // Above 45 BV/h the polynomial is frozen at 45 and the correction further down takes over.
  const double y = high ? 45 : CheckedDiv(BvhWBA, sf);
  double sum = 0;
  for (std::size_t k = 0; k < kCapacity.size(); ++k) {
    const Quartic& q = kCapacity[k];
    const double p = q.a * CheckedPow(x, 4) + q.b * CheckedPow(x, 3) + q.c * CheckedPow(x, 2) + q.d * x + q.e;
    // The first row is added without a power, so it does not depend on y.
    sum += k == 0 ? p : p * CheckedPow(y, static_cast<double>(k));
  }
  double result = core::Checked(1000 * sum);
  // Uses the real flow, not the capped one. The factor is 1.72 - 0.72 = 1 at 45 BV/h, so the two
  // branches join without a jump; at 50 it is 0.92.
  if (high) result = core::Checked(result * (1.72 - 0.016 * CheckedDiv(BvhWBA, sf)));
  return result;
}

double PelBSR::f_kWBA1() const { return 1; }

double PelBSR::f_kWBA2() const { return 1; }

// About 1.00 at a Value of 10 and 0.90 at 5; Value must be positive for the logarithm.
double PelBSR::f_kWBA3(double Value) const { return 0.1444 * CheckedLog(Value) + 0.6678; }

double PelBSR::f_kWBA4() const { return 1; }

double PelBSR::f_LeakBSR(double Value) const {
  // Above 7 the leakage stays at about 0.100; at 0 it is 0.01385.
  const double v = Value > 7 ? 7 : Value;
  return 0.01231 * v + 0.01385;
}

double PelBSR::f_DisplaceNoRecycl() const { return core::RoundHalfUp(2.0 * Units().BedVolumes, 1); }

double PelBSR::f_Rinse() const { return core::RoundHalfUp(3.0 * Units().BedVolumes, 1); }

double PelBSR::f_VelNaOH() const { return 4.0 * Units().Velocity; }

// These operations have no figure for this resin, so callers must not depend on a result. Each
// passes its own name to Missing, which must not return.
double PelBSR::f_DisplaceRecycl() const { Missing("f_DisplaceRecycl"); }
double PelBSR::f_BaseCapWBA_New(double) const { Missing("f_BaseCapWBA_New"); }
double PelBSR::f_MaxOrgWBA() const { Missing("f_MaxOrgWBA"); }
double PelBSR::f_OrgEffic() const { Missing("f_OrgEffic"); }
double PelBSR::f_ComPaction() const { Missing("f_ComPaction"); }
double PelBSR::f_InertDepth(double) const { Missing("f_InertDepth"); }
double PelBSR::f_kDpWBA(double) const { Missing("f_kDpWBA"); }
double PelBSR::f_RecycleTime() const { Missing("f_RecycleTime"); }

}  // namespace plz::resins
