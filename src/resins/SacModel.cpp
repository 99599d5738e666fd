/*
 * Calculates capacity, correction factors, regeneration levels, sodium leakage and hydraulics of
 * an SAC resin from the per-class data given at construction. The class data hold figures and rule
 * numbers; the methods read plant settings, feed water and process code from the shared state at
 * call time and pick the matching fit. Dimensional inputs are divided by the Units() figure before
 * they enter a fit and results are multiplied by one, so the coefficients hold in base units only.
 * Some factors depend on CoFlow() and return a neutral 1 for the flow direction they do not apply
 * to. Two methods also consult the resin in the SAC slot, which must be a SacResinModel.
 */
#include "resins/SacModel.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Rounding.h"
#include "resins/CationRules.h"

namespace plz::resins {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;
using core::CheckedPow;
using rules::AboveAsSingle;
using rules::F32;
using sac::CapFits;
using sac::Shortcut;

namespace {

// A NaN passes through unchanged, because both comparisons are false for it.
double Clamp(double v, double lo, double hi) {
  if (v > hi) v = hi;
  if (v < lo) v = lo;
  return v;
}

// The order of the coefficients sets their powers: the last one is the constant, so a term that is
// absent still needs a 0 in its place. {2, 3, 1} at x = 2 gives 2 * 4 + 3 * 2 + 1 = 15.
double Polynomial(std::initializer_list<double> fromHighest, double x) {
  double sum = 0.0;
  int power = static_cast<int>(fromHighest.size()) - 1;
  for (double c : fromHighest) {
    sum += c * CheckedPow(x, power);
    --power;
  }
  return sum;
}

}  // namespace

// ---------------------------------------------------------------- creation

SacModel::SacModel(ResinEnv env, const sac::ClassData& data) : SacResinModel(std::move(env)), data_(data) {
  GradeResin = data_.id.gradeResin;
  NameResin = data_.id.nameResin;
  WriteWarnFlag(core::StoWarn::SacSodiumFormOffered, data_.id.sodiumOffered);
  // Classes without a figure for the polishing flag leave that record untouched instead of writing
  // the marker into it.
  if (data_.id.polishSodiumOffered != sac::kNoRecord) {
    WriteWarnFlag(core::StoWarn::PolishSacSodiumFormOffered, data_.id.polishSodiumOffered);
  }
  const auto& config = State().PlantConfig;
  bool hydrogen = config.CationHForm == core::FlagTrue;
  // OneRecord takes priceH whatever the plant settings say. PolishFormInCondensate follows the
  // polisher's form in condensate polishing and the cation form in other processes.
  switch (data_.id.price) {
    case sac::PriceRule::OneRecord: hydrogen = true; break;
    case sac::PriceRule::PolishFormInCondensate:
      if (State().RunState.ProcessCode == core::process::CondensatePolishing)
        hydrogen = config.PolishHForm == core::FlagTrue;
      break;
    case sac::PriceRule::CationForm: break;
  }
  PriceSAC = hydrogen ? data_.id.priceH : data_.id.priceNa;
}

// An acid code other than HCl takes the sulfuric branch wherever this is asked.
bool SacModel::Hcl() const { return State().PlantConfig.AcidType == core::acid::Hcl; }

// ---------------------------------------------------------------- capacity

double SacModel::CondensateCapacity(double m) const {
  // The level comes from the resin in the SAC slot, which need not be this object, so its
  // RegLevSAC must be set before this is called.
  const auto* sacSlot = dynamic_cast<const SacResinModel*>(&SacSlot());
  if (sacSlot == nullptr) throw core::CalcError("Object doesn't support this property or method: RegLevSAC");
  const double u = Units().RegenLevel;
  const double cap = Units().Capacity;
  const double d = Hcl() ? 0.594 : 0.729;
  // The bracket is the share of the full capacity m that is reached. It grows with the logarithm
  // of the level and comes to 1 near 120 for HCl and near 180 for sulfuric acid; the test below
  // keeps higher levels at m.
  const double v = (0.333 * CheckedLog(CheckedDiv(sacSlot->RegLevSAC, u)) - d) * m * cap;
  if (AboveAsSingle(v, m * cap)) return m * cap;
  return v;
}

// Works in three stages: a process shortcut may answer at once, otherwise the class's fit is
// evaluated at the bounded level, and an optional level factor scales the result down.
double SacModel::f_BaseCapSAC(double regLevSAC, double pNa, double pAlk) const {
  const bool hcl = Hcl();
  const sac::AcidCapacity& c = hcl ? data_.capHcl : data_.capSulfuric;
  const double u = Units().RegenLevel;
  const double capacity = Units().Capacity;
  const std::int16_t process = State().RunState.ProcessCode;

  const sac::CapShortcut* shortcut = nullptr;
  if (process == core::process::CondensatePolishing) shortcut = &c.process6;
  // Tested second, so the plating shortcut replaces the condensate one if both conditions hold. A
  // shortcut of kind Fits leaves the switch and continues with the general fits.
  if (core::IsPlating(process)) shortcut = &c.process12;
  if (shortcut != nullptr) {
    switch (shortcut->kind) {
      case Shortcut::Constant: return shortcut->value * capacity;
      case Shortcut::ConstantF: return shortcut->value * capacity * c.F;
      case Shortcut::Condensate: return CondensateCapacity(shortcut->value);
      case Shortcut::Fits: break;
    }
  }

  const double l = CheckedDiv(regLevSAC, u);
  // Two levels are kept: l as given and lc limited to the class bound. The choice of segment at
  // 150 uses the unlimited level, so a bound below 150 does not move a high level back to the
  // lower segment.
  double lc = l;
  if (c.bound > 0 && AboveAsSingle(regLevSAC, c.bound * u)) lc = c.bound;
  const bool upper150 = AboveAsSingle(regLevSAC, 150 * u);
  const double n = pNa;

  double value = 0;
  switch (c.fits) {
    case CapFits::CoFlowHcl: {
      // Uses the unlimited l, so this factor goes on rising after the fit itself has stopped at
      // the bound: about 0.95 at level 100 and 1 near 150.
      const double g = 0.1175 * CheckedLog(l) + 0.4115;
      value = g * fits::CF_H(lc, n) * capacity * c.F;
      break;
    }
    case CapFits::CoFlowS12: value = (upper150 ? fits::CF_S2 : fits::CF_S1)(lc, n) * capacity * c.F; break;
    case CapFits::CoFlowS34: value = (upper150 ? fits::CF_S4 : fits::CF_S3)(lc, n) * capacity * c.F; break;
    case CapFits::CounterH12: value = (l > 165 ? fits::RF_H2(lc, n) : fits::RF_H1(l, n)) * capacity * c.F; break;
    case CapFits::CounterH3: value = fits::RF_H3(lc, n) * capacity * c.F; break;
    case CapFits::CounterS12: value = (upper150 ? fits::RF_S2 : fits::RF_S1)(lc, n) * capacity * c.F; break;
    case CapFits::CounterS3: value = fits::RF_S3(lc, n) * capacity * c.F; break;
    // Interpolates linearly between capacities fitted at pAlk 0, 50 and 100; pAlk 25 gives the
    // mean of v0 and v50. Both branches meet at v50, and values above 100 extrapolate the upper
    // line. Unlike the other cases, this one does not apply c.F.
    case CapFits::Alkalinity: {
      const double v0 = (upper150 ? fits::RF_A0H : fits::RF_A0L)(lc, n);
      const double v50 = (upper150 ? fits::RF_A50H : fits::RF_A50L)(lc, n);
      const double v100 = (upper150 ? fits::RF_A100H : fits::RF_A100L)(lc, n);
      const double v = pAlk < 50 ? v0 + (v50 - v0) / 50 * pAlk : v50 + (v100 - v50) / 50 * (pAlk - 50);
      value = v * capacity;
      break;
    }
  }
  if (c.levelFactorK) {
    double k = hcl ? 0.0587 * CheckedLog(lc) + 0.7 : 0.0571 * CheckedLog(lc) + 0.6766;
    // Narrowed to single precision before the test against 1, so the factor applied carries single
    // precision too. The cap takes effect near level 166 for HCl and 288 for sulfuric acid.
    k = F32(k);
    if (k > 1) k = 1;
    value *= k;
  }
  return value;
}

double SacModel::f_CapTot() const { return data_.capTot * Units().Capacity; }

double SacModel::f_CapSACinLeak() const {
  // Zero in the class data marks a resin without this figure, so it must not be used as a real
  // value.
  if (data_.capSACinLeak == 0) Missing("f_CapSACinLeak");
  return data_.capSACinLeak * Units().Capacity;
}

double SacModel::f_KBvH(float BvhSACpolish) const {
  if (!data_.hasKBvH) Missing("f_KBvH");
  // Falls with the logarithm of the specific flow and is about 1 at 100 bed volumes per hour.
  return 1.9966 - 0.2164 * CheckedLog(CheckedDiv(BvhSACpolish, Units().SpecificFlow));
}

// ---------------------------------------------------------------- correction factors

double SacModel::f_kSAC1(double pNa, double regLevSAC) const {
  const bool hcl = Hcl();
  const int rule = hcl ? data_.factors.kSAC1Hcl : data_.factors.kSAC1Sulfuric;
  if (rule == 0) return 1;
  if (rule == 1) return 0.0565 * CheckedLog(pNa) + 0.9791;

  double n = pNa;
  if (n < 4) n = 4;
  if (n > 80) n = 80;
  const double u = Units().RegenLevel;
  const double cap = hcl ? 150 : data_.factors.kSAC1SulfuricCap;
  double l = regLevSAC;
  // A cap of 0 means no limit. Both sides are compared in single precision, so a level that
  // differs from the cap only in the last double digits is not treated as above it.
  if (cap > 0 && F32(cap * u) < F32(regLevSAC)) l = cap * u;
  const double x = CheckedDiv(l, u);

  double p = 0;
  switch (rule) {
    case 2:
      p = Polynomial({-6.72849498037461e-12, 3.5548893984044e-09, -7.43654163297014e-07, 7.86674002428225e-05,
                      -0.00444585174485077, 0.130257237645394, -0.409589232822304},
                     x);
      break;
    case 3: p = Polynomial({6.1e-09, -2.0053e-06, 0.0002164815, -0.0076476191, 1.1838095242}, x); break;
    case 4: p = Polynomial({2.6e-09, -1.0809e-06, 0.0001423591, -0.0055486249, 1.1504278075}, x); break;
    case 5: p = Polynomial({2.53e-07, -9.64286e-05, 0.0117202381, 1.2292857143}, x); break;
    default: throw core::CalcError("unknown sodium-share fit");
  }
  if (rule == 2) {
    // Extra level factor of this rule: 1 up to a level of about 85, then falling to 0.85 near 150.
    double g = 1.19615 - 0.0023 * x;
    if (g > 1) g = 1;
    if (g < 0.85) g = 0.85;
    const float g32 = F32(g);
    // Interpolates on the logarithm of n: the bracket is 1 at n of about 5 and would be p at 100.
    // As n is held to 4 to 80, p itself is not reached.
    return g32 * (p - 2 * (p - 1) / 1.3 + core::CalcLog10(n) * (p - 1) / 1.3);
  }
  // Straight line through 1 at n = 5 and p at n = 100. With p = 1.19 and n = 43 it gives 1 + 0.19
  // * 38 / 95 = 1.076.
  return p - (p - 1) * 100 / 95 + (p - 1) / 95 * n;
}

// The acid selects the rule number and the rule selects the polynomial in pAlk; the results are
// not clamped. The level parameter has no influence.
double SacModel::f_kSAC2(double pAlk, double pNa, double /*RegLevSAC*/) const {
  const int rule = Hcl() ? data_.factors.kSAC2Hcl : data_.factors.kSAC2Sulfuric;
  const double a = pAlk;
  switch (rule) {
    case 0: return 1;
    case 1: return Polynomial({2.6e-08, -6.4706e-06, 0.0014013302, 0.9986051144}, a);
    case 2: return Polynomial({2.7807e-07, -5.005347e-05, 0.004252941176, 0.97995}, a);
    // The only rule that also depends on the sodium share; its second factor is 1 at pNa = 90.
    case 3: return Polynomial({-6.18429e-07, 0.00309276, 0.9969}, a) * (0.001 * pNa + 0.91);
    case 4: return Polynomial({-3.6e-08, 1.4205e-06, 0.001028165, 0.9989704506}, a);
    case 5: return Polynomial({-1.09942e-05, 0.0030491228, 0.9850292398}, a);
    case 6: return Polynomial({1.571e-07, -2.50085e-05, 0.0017979746, 0.9982268768}, a);
    case 7: return Polynomial({1.21e-08, -1.45151e-06, 0.0025362138, 0.9974782892}, a);
    default: throw core::CalcError("unknown alkalinity fit");
  }
}

// Applies to counter-flow only. The bed depth is converted to the scale of the fits first; rule 2
// gives 0.825 at h = 1000 and 1.0 at h = 2000. The clamp applies to the fitted rules, while other
// rule numbers return 1 directly.
double SacModel::f_kSAC3(double HSACest) const {
  if (CoFlow()) return 1;
  const double h = CheckedDiv(HSACest * Units().ResinVolume, Units().LengthMm);
  double v = 0;
  switch (data_.factors.kSAC3) {
    case 1: v = Polynomial({4.2318e-11, -2.96875e-07, 0.000730729, 0.3875}, h); break;
    case 2: v = Polynomial({-6.25e-08, 0.0003625, 0.525}, h); break;
    case 3:
      v = Polynomial({-3.9614706281373e-17, 3.51648351648352e-13, -1.12124813458147e-09, 1.40822954822955e-06,
                      -0.000175873015873017, 0.33010989010989},
                     h);
      break;
    default: return 1;
  }
  return Clamp(v, 0.75, 1.05);
}

// Only the conductivity above the carbon dioxide share q counts, held to 1 to 4. The parabola then
// runs from 0.90 at 1 to 1.00 at 4, so the factor stays in that range.
double SacModel::f_kSAC4(double EndCond) const {
  if (CoFlow()) return 1;
  double q = 0;
  // With no residual carbon dioxide left after the degasifier it adds no conductivity.
  const double co2 = State().PlantInput.ResidualCo2;
  // The test on co2 also keeps zero and negative values away from the logarithm.
  if (State().PlantConfig.AnionLayout == core::anion_layout::Wba && co2 > 0)
    q = CheckedExp(0.552 * CheckedLog(co2) + 0.0095);
  const double m = EndCond - q;
  double x = m;
  if (m > 4) x = 4;
  else if (m < 1) x = 1;
  return -0.0066667 * CheckedPow(x, 2) + 0.066667 * x + 0.84;
}

// a is the factor at zero sodium share, about 1.016 at 20 degrees, and the second term shifts it
// in proportion to pNa. b and d differ only in their cubic coefficient. There is an upper limit of
// 1.04 but no lower one.
double SacModel::f_kSAC5(double pNa) const {
  const double t = State().FeedWater.TempC;
  const double a = 5e-06 * CheckedPow(t, 3) - 0.000425 * CheckedPow(t, 2) + 0.012875 * t + 0.88856;
  const double b = 7e-06 * CheckedPow(t, 3) - 0.0006875 * CheckedPow(t, 2) + 0.0213125 * t + 0.8097;
  const double d = 7.5e-06 * CheckedPow(t, 3) - 0.0006875 * CheckedPow(t, 2) + 0.0213125 * t + 0.8097;
  double r = a + (a * b - d) * pNa / 100;
  if (r > 1.04) r = 1.04;
  return r;
}

double SacModel::f_kSAC6(double TimeAcid) const {
  const int rule = Hcl() ? data_.factors.kSAC6Hcl : data_.factors.kSAC6Sulfuric;
  // Indexed by the rule number, so a rule must lie in 0 to 4. Entry 0 is only a filler, since rule
  // 0 returns before the tables are read.
  static constexpr double kAlpha[] = {0, 0.1223, 0.1726, 0.1731, 0.1154};
  static constexpr double kBeta[] = {0, 0.6661, 0.5235, 0.4814, 0.6542};
  if (rule == 0) return 1;
  // With rule 1, a contact time of 10 gives 0.1223 * 2.303 + 0.6661 = 0.948.
  return Clamp(kAlpha[rule] * CheckedLog(TimeAcid) + kBeta[rule], 0.85, 1);
}

// High specific flow lowers the factor: x = 20 gives slightly over 1 and is cut to 1, while x =
// 100 gives 0.65.
double SacModel::f_kSAC7(double BvhSAC) const {
  const double x = CheckedDiv(BvhSAC, Units().SpecificFlow);
  return Clamp(-2.13333e-07 * CheckedPow(x, 3) - 2.4e-05 * CheckedPow(x, 2) + 0.00113333 * x + 0.99, 0.1, 1);
}

// Counts only for co-flow with an acid other than HCl. It is not clamped and rises from 1.004 at
// pMg = 0 to about 1.24 at 100.
double SacModel::f_kSAC8(double pMg) const {
  if (!CoFlow() || Hcl()) return 1;
  const double m = pMg;
  return -4.1918865e-08 * CheckedPow(m, 3) - 4.01951e-06 * CheckedPow(m, 2) + 0.00315307 * m + 1.00434;
}

// ---------------------------------------------------------------- regeneration levels

double SacModel::f_RegLevSAC_Min() const {
  const auto& lim = data_.limits;
  const std::int16_t acid = State().PlantConfig.AcidType;
  const std::int16_t process = State().RunState.ProcessCode;
  const bool plating = core::IsPlating(process);
  double figure = 0;
  // Distinguishes three acid codes, where the maximum below knows only HCl and the rest. A code
  // other than 0 or 2 takes the min1 figures.
  if (acid == 0) figure = plating ? lim.min0Plating : lim.min0;
  else if (acid == 2) figure = plating ? lim.min2Plating : lim.min2;
  else figure = plating ? lim.min1Plating : lim.min1;
  return Units().RegenLevel * figure;
}

double SacModel::f_RegLevSAC_Max() const {
  return Units().RegenLevel * (Hcl() ? data_.limits.maxHcl : data_.limits.maxSulfuric);
}

double SacModel::f_EfficMax(double pNa) const {
  const auto& e = data_.effic;
  if (!Hcl()) return e.maxSulfuric;
  if (!e.cubicHcl) return e.maxHcl;
  const double cubic = -8.4373e-7 * CheckedPow(pNa, 3) + 0.000207427 * CheckedPow(pNa, 2) - 0.0183529 * pNa + 3.58668;
  return cubic * e.cubicFactor / e.cubicDivisor;
}

// Mirrors f_EfficMax with the same switch and scaling, so a change to cubicFactor or cubicDivisor
// moves both ends of the efficiency range together.
double SacModel::f_EfficMin(double pNa) const {
  const auto& e = data_.effic;
  if (!Hcl()) return e.minSulfuric;
  if (!e.cubicHcl) return e.minHcl;
  const double cubic =
      -1.75044e-7 * CheckedPow(pNa, 3) + 0.000043174688 * CheckedPow(pNa, 2) - 0.00408294 * pNa + 1.431357;
  return cubic * e.cubicFactor / e.cubicDivisor;
}

double SacModel::f_RegLevSAC(double EffiSAC, double pNa) const {
  const auto& r = data_.regenLevel;
  const bool hcl = Hcl();
  // These fixed levels are already in the user's unit system and must not be multiplied by the
  // RegenLevel unit again.
  if (r.fixedInCondensate && State().RunState.ProcessCode == core::process::CondensatePolishing) {
    const bool metric = core::IsSet(Units().Metric);
    if (hcl) return metric ? 120 : 7.5;
    return metric ? 180 : 11;
  }
  const fits::LevelSet* set = hcl ? r.hcl : r.sulfuric;
  // Set 4 is recognised by its address, so class data must point to LevelSet4Low itself; a copy
  // with equal values would never switch to the upper segment.
  if (set == &fits::LevelSet4Low && EffiSAC > fits::kLevelSet4Split) set = &fits::LevelSet4High;
  return (*set)(EffiSAC, pNa) * Units().RegenLevel * r.factor;
}

// ---------------------------------------------------------------- sodium leakage

double SacModel::f_NaLeak(double regLevSAC, double pNa, double pAlk) const {
  const bool hcl = Hcl();
  const double u = Units().RegenLevel;
  if (CoFlow()) {
    const auto& c = data_.coLeak;
    double level = regLevSAC;
    // The limit is either the maximum level of the resin in the SAC slot, already in user units,
    // or a class figure that still needs the unit factor.
    if (c.boundBySlotMax) {
      const auto* slot = dynamic_cast<const SacResinModel*>(&SacSlot());
      if (slot == nullptr) throw core::CalcError("Object doesn't support this property or method: f_RegLevSAC_Max");
      const double max = slot->f_RegLevSAC_Max();
      if (regLevSAC > max) level = max;
    } else {
      const double cap = hcl ? c.capHcl : c.capSulfuric;
      if (AboveAsSingle(regLevSAC, cap * u)) level = cap * u;
    }
    const bool split = hcl ? c.splitHcl : c.splitSulfuric;
    // Tested on the limited level, unlike the capacity fits, so a limit of 150 or less rules out
    // the high set.
    const bool high = split && AboveAsSingle(level, 150 * u);
    const sac::LeakChoice& choice = hcl ? (high ? c.hclHigh : c.hclLow) : (high ? c.sulfuricHigh : c.sulfuricLow);
    const double x = CheckedDiv(level, u);
    return (*choice.set)(x, pNa, choice.p0Factor, choice.sumFactor);
  }

  // Counter-flow classes must supply both fits, as the pointers are dereferenced without a test.
  const fits::CounterLeakFit& f = hcl ? *data_.counterLeak.hcl : *data_.counterLeak.sulfuric;
  double l = CheckedDiv(regLevSAC, u);
  if (f.cap > 0 && AboveAsSingle(regLevSAC, f.cap * u)) l = f.cap;
  double n = 0;
  if (f.kind == fits::SodiumFactor::TwoStep) {
    // q is the sodium factor's target at pNa = 60 before the second step corrects it. At l = 80, q
    // is 1.7; with pNa = 60, g is 1.7 and n = 1.7 + 0.7 * (-10) / 60 = 1.583. At pNa = 0 both g
    // and n are 1.
    const double q = 3.125e-5 * CheckedPow(l, 2) - 0.01375 * l + 2.6;
    const double g = 1 + (q - 1) * pNa / 60;
    n = g + (g - 1) * (pNa - 70) / 60;
  } else {
    n = f.n0 + f.n1 * pNa + f.n2 * CheckedPow(pNa, 2);
  }
  return (f.w0 + f.w1 * pAlk + f.w2 * CheckedPow(pAlk, 2)) * CheckedExp(f.e0 + f.e1 * CheckedLog(l)) * n;
}

double SacModel::f_NaLeakvsHSAC(double HSACest) const {
  if (CoFlow()) return 1;
  const double length = Units().Length;
  double d = HSACest;
  // The depth limit keeps the quartic within its useful range: it gives 2.0 at h = 1000 and 1.15
  // at h = 2000, but would turn negative by h = 4000.
  if (HSACest > 2.9 * length) d = 2.9 * length;
  const double h = CheckedDiv(d * Units().ResinVolume, Units().LengthMm);
  return 1.958760684 + 0.001957514245 * h - 2.969266382e-6 * CheckedPow(h, 2) + 1.211823362e-9 * CheckedPow(h, 3) -
         1.588319e-13 * CheckedPow(h, 4);
}

// Raises the value by a fifth of the salt content times the sodium fraction: a salt concentration
// of 10 at pNa = 50 gives 1 + 10 * 0.2 * 0.5 = 2. Co-flow and a nonzero WaterForCatComp stay at 1.
double SacModel::f_K1(std::int16_t WaterForCatComp, double SaltSAC, double pNa) const {
  if (CoFlow() || WaterForCatComp != 0) return 1;
  return 1 + CheckedDiv(SaltSAC, Units().Concentration) * 0.2 * pNa / 100;
}

// ---------------------------------------------------------------- bed and hydraulics

double SacModel::f_DpSAC(double VelSAC) const {
  const auto& h = data_.hydraulics;
  sac::DpSet set = h.dpSet;
  // Must be resolved before the switch, since this entry has no coefficients of its own and would
  // leave a and k at 0.
  if (set == sac::DpSet::P2ForFirstPolisher) {
    set = State().PlantConfig.PolisherResin == core::polisher_resin::FirstSac ? sac::DpSet::P2 : sac::DpSet::P1;
  }
  double a = 0, k = 0;
  switch (set) {
    case sac::DpSet::P1:
      a = 1.1786;
      k = -0.6403;
      break;
    case sac::DpSet::P2:
      a = 1.2631;
      k = -1.076;
      break;
    case sac::DpSet::P3:
      a = 1.08;
      k = 0.0968;
      break;
    case sac::DpSet::P4:
      a = 1.155;
      k = -0.4643;
      break;
    case sac::DpSet::P2ForFirstPolisher: break;
  }
  // A power law, e^k * v^a, written through the logarithm, so the velocity must be positive. Set
  // P1 at velocity 20 gives about 18 before the class factor.
  const double gradient = CheckedExp(a * CheckedLog(CheckedDiv(VelSAC, Units().Velocity)) + k);
  return h.dpFactor == 1 ? gradient : gradient * h.dpFactor;
}

double SacModel::f_Swelling() const { return data_.hydraulics.swelling; }

double SacModel::f_DisplaceRecycl() const {
  // Rounded after the unit conversion, so the single decimal refers to the user's unit. The next
  // two methods follow the same order.
  return core::RoundHalfUp(data_.hydraulics.displaceRecycl * Units().BedVolumes, 1);
}

double SacModel::f_DisplaceNoRecycl() const {
  return core::RoundHalfUp(data_.hydraulics.displaceNoRecycl * Units().BedVolumes, 1);
}

double SacModel::f_Rinse() const { return core::RoundHalfUp(data_.hydraulics.rinse * Units().BedVolumes, 1); }

double SacModel::f_BackWash() const { return data_.hydraulics.backWash * Units().Velocity; }

double SacModel::f_MaxDpSAC() const {
  const auto& h = data_.hydraulics;
  const std::int16_t process = State().RunState.ProcessCode;
  // The three limits are class figures in base units; processes other than condensate polishing
  // and RO permeate share maxDpOther.
  const double kpa = process == core::process::CondensatePolishing ? h.maxDpProcess6
                     : process == core::process::RoPermeate        ? h.maxDpProcess7
                                                                   : h.maxDpOther;
  return kpa * Units().Pressure;
}

double SacModel::f_VelAcidSAC() const {
  const auto& h = data_.hydraulics;
  const double t = State().FeedWater.TempC;
  const std::int16_t system = State().PlantConfig.CationRegenSys;
  const bool inSet = system == h.acidVelocitySystems[0] || system == h.acidVelocitySystems[1];
  // 5 is the default for regeneration systems outside the class's pair and for classes without a
  // temperature rule. At 20 degrees V1 gives 9 and V2 about 8.33; the square terms are too small
  // to alter these.
  double v = 5;
  if (h.acidVelocity == sac::AcidVelocityRule::V1 && inSet) v = 5 + 0.2 * t - 3.8813e-21 * CheckedPow(t, 2);
  if (h.acidVelocity == sac::AcidVelocityRule::V2 && inSet) v = 5.6667 + 0.1333 * t + 6.776e-21 * CheckedPow(t, 2);
  return v * Units().Velocity;
}

double SacModel::f_BvHmax() const {
  const double bvh = State().RunState.ProcessCode == core::process::RoPermeate ? 100 : 60;
  // Narrowed to single precision on purpose of value: the returned double holds the rounded
  // single, so it may differ slightly from the plain product.
  return static_cast<double>(F32(bvh * Units().SpecificFlow));
}

double SacModel::f_ComPaction() const {
  const double f = data_.hydraulics.compactionFactor;
  // Zero marks a class without a compaction figure. With a factor of 1, 20 degrees gives 23.33 + 2
  // + 2.667, about 28.
  if (f == 0) Missing("f_ComPaction");
  const double t = State().FeedWater.TempC;
  return (23.33 + 0.1 * t + 0.006667 * CheckedPow(t, 2)) * Units().Velocity * f;
}

// Works on the diameter in base length units and converts the depth back at the end. The inert
// code and the regeneration system must match, otherwise the depth is 0.
double SacModel::f_InertDepth(double VesselDia) const {
  const double length = Units().Length;
  const double d = CheckedDiv(VesselDia, length);
  const std::int16_t s = State().PlantConfig.CationRegenSys;
  const std::int16_t i = State().PlantConfig.CationInert;
  const bool condensate = data_.hydraulics.inertInCondensate;
  const bool inA =
      s == core::regen::Strativ || s == core::regen::Ufd || (condensate && s == core::regen::CondensateStrativ);
  const bool inB = s == core::regen::PackedBed || (condensate && s == core::regen::CondensatePackedBedFloatingInert);
  if (i == 1 && inA) {
    // Rounded to hundredths with a floor of 0.2: a diameter of 2.5 gives 0.2425, hence 0.24.
    const double depth = core::RoundHalfUp(0.085 * d + 0.03, 2) * length;
    return 0.2 * length > depth ? 0.2 * length : depth;
  }
  if (i == 2 && inB) {
    // Dividing by 0.05 before rounding and multiplying afterwards gives steps of 0.05: a diameter
    // of 2.5 gives 0.185 / 0.05 = 3.7, rounded to 4, hence 0.2. The floor is 0.15.
    const double depth = core::RoundHalfUp((0.05 * d + 0.06) / 0.05, 0) * 0.05 * length;
    return 0.15 * length > depth ? 0.15 * length : depth;
  }
  // Reached only when neither diameter rule applied. Code 3 gives the fixed depth for any system,
  // and an air-block system does so for any nonzero code.
  if (i == 3 || (s == core::regen::AirBlock && i != 0)) return 0.3 * length;
  return 0;
}

}  // namespace plz::resins
