/*
 * Computes the hydraulic, capacity, leakage and regeneration figures of a strong-base anion resin
 * from the data record of its class and the plant state. Arguments in the user's units are divided
 * by a unit factor, the fits run in metric units, and results are multiplied back where a unit
 * applies. The data selects the formula, and the process code, regeneration system or caustic
 * temperature can override it. Several methods write a limited share back into the caller's
 * variable, so the order of calls can matter. Overloads without the silica share are for
 * counter-flow classes; co-flow classes are turned away there.
 */
#include "resins/SbaModel.h"

#include <utility>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "resins/CationRules.h"

namespace plz::resins {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;
using core::CheckedPow;
using rules::F32;
namespace sfits = sba::fits;

namespace {

// Writes limit into the caller's share when the share is above it; returns the share in use.
double LimitShare(double& share, double limit) {
  // A limit of 0 or less means no limit. With limit 80, a share of 90 becomes 80 in the caller's
  // variable as well, so later calls with that variable see 80.
  if (limit > 0 && share > limit) share = limit;
  return share;
}

}  // namespace

// ---------------------------------------------------------------- creation

SbaModel::SbaModel(ResinEnv env, const sba::ClassData& data) : SbaResinModel(std::move(env)), data_(data) {
  const auto& id = data_.id;
  // The environment has been moved into the base class by now, so the body reads the plant through
  // State() and must not use env.
  const std::int16_t process = State().RunState.ProcessCode;
  GradeResin = id.gradeResin;
  // An alternative process of 0 means the class has no second name; the other name is taken only
  // in that one process.
  NameResin = id.altProcess != 0 && process == id.altProcess ? id.altName : id.nameResin;
  TypeSBA = id.typeSBA;

  // The two form-offer records are independent, and a class without such a record leaves the flag
  // unwritten.
  if (id.hydroxideOffered != sba::kNoRecord) {
    WriteWarnFlag(core::StoWarn::SbaHydroxideFormOffered, id.hydroxideOffered);
  }
  if (id.polishHydroxideOffered != sba::kNoRecord) {
    WriteWarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered, id.polishHydroxideOffered);
  }

  const bool anionOh = core::IsSet(State().PlantConfig.AnionOhForm);
  const bool polishOh = core::IsSet(State().PlantConfig.PolishOhForm);
  // Picks the one price record from the process and the two hydroxide-form settings. The
  // condensate rule has a pair of records of its own for condensate polishing, while the nitrate
  // rule ignores both settings and takes the chloride record in nitrate removal and the hydroxide
  // record elsewhere.
  switch (id.price) {
    case sba::PriceRule::OneRecord: PriceSBA = id.chloride; break;
    case sba::PriceRule::AnionFormOrPolishIn6:
      PriceSBA = (process == core::process::CondensatePolishing ? polishOh : anionOh) ? id.hydroxide : id.chloride;
      break;
    case sba::PriceRule::EitherForm: PriceSBA = anionOh || polishOh ? id.hydroxide : id.chloride; break;
    case sba::PriceRule::AnionForm: PriceSBA = anionOh ? id.hydroxide : id.chloride; break;
    case sba::PriceRule::Condensate:
      if (process == core::process::CondensatePolishing) PriceSBA = polishOh ? id.condHydroxide : id.condChloride;
      else PriceSBA = anionOh ? id.hydroxide : id.chloride;
      break;
    case sba::PriceRule::NitrateProcess:
      PriceSBA = process == core::process::NitrateRemoval ? id.chloride : id.hydroxide;
      break;
  }
}

// Hands out a reference, so callers can assign through it. This stored value is separate from
// f_OrgEffic, which returns the figure in the class data.
float& SbaModel::OrgEffic() {
  if (!data_.optional.fieldOrgEffic) Missing("OrgEffic");
  return orgEffic_;
}

double& SbaModel::CapSBAtoSI() {
  if (!data_.optional.fieldCapSBAtoSI) Missing("CapSBAtoSI");
  return capSBAtoSI_;
}

// The limit is given in g/l and brought into the unit of the level, so with a unit factor of
// 0.0625 a limit of 150 becomes 9.375. Comparing in single precision lets a level that misses the
// limit only by conversion rounding, such as 150.000001 against 150, count as on it.
bool SbaModel::LevelAtMost(double regLevSBA, double limit) const {
  return F32(regLevSBA) <= F32(limit * Units().RegenLevel);
}

// Index into the tables by caustic temperature: 15 gives 0, 35 gives 1 and any other value gives
// 2. The equal comparisons mean that 34 also lands in column 2.
int SbaModel::CausticColumn() const {
  const std::int16_t t = State().PlantConfig.CausticTemp;
  return t == 15 ? 0 : t == 35 ? 1 : 2;
}

// ---------------------------------------------------------------- bed and hydraulics

double SbaModel::f_DpSBA(double VelSBA) const {
  const auto& h = data_.hydraulics;
  double a = h.dpA, c = h.dpC;
  // A separate pair of coefficients applies in condensate polishing when dpA6 is not 0. Both are
  // replaced together because they belong to one fit.
  if (h.dpA6 != 0 && State().RunState.ProcessCode == core::process::CondensatePolishing) {
    a = h.dpA6;
    c = h.dpC6;
  }
  // The power law e^c * v^a written with logarithms, so the velocity must be above 0.
  return CheckedExp(a * CheckedLog(CheckedDiv(VelSBA, Units().Velocity)) + c);
}

double SbaModel::f_MaxDpSBA() const {
  const auto& h = data_.hydraulics;
  const std::int16_t process = State().RunState.ProcessCode;
  const double kpa = process == core::process::CondensatePolishing ? h.maxDp6
                     : process == core::process::RoPermeate        ? h.maxDp7
                                                                   : h.maxDpOther;
  return kpa * Units().Pressure;
}

double SbaModel::f_Swelling() const {
  const auto& h = data_.hydraulics;
  return State().RunState.ProcessCode == core::process::NitrateRemoval ? h.swelling8 : h.swellingOther;
}

double SbaModel::f_CapTot() const { return data_.hydraulics.capTot * Units().Capacity; }

double SbaModel::f_BackWash() const { return data_.hydraulics.backWash * Units().Velocity; }

double SbaModel::f_ComPaction() const {
  const auto& h = data_.hydraulics;
  const double t = State().FeedWater.TempC;
  switch (h.compaction) {
    case sba::Compaction::None: break;
    case sba::Compaction::One: return 1;
    // Both forms are quadratics in the feed temperature: at 20 degrees this one gives 23.1 and
    // form B about 18.2, before the class factor and the velocity unit.
    case sba::Compaction::FormA: return (0.008 * CheckedPow(t, 2) + 0.02 * t + 19.5) * h.compactionK * Units().Velocity;
    case sba::Compaction::FormB:
      return (0.009333 * CheckedPow(t, 2) - 0.06 * t + 15.667) * h.compactionK * Units().Velocity;
  }
  Missing("f_ComPaction");
}

double SbaModel::f_InertDepth(double VesselDia) const {
  return InertDepthRule(VesselDia, data_.hydraulics.inertCondensateCodes);
}

double SbaModel::f_BvHmax() const {
  const double bvh = State().RunState.ProcessCode == core::process::RoPermeate ? data_.hydraulics.bvhMax7 : 60;
  return bvh * Units().SpecificFlow;
}

// ---------------------------------------------------------------- base operating capacity

double SbaModel::Capacity(double regLevSBA, double* pSi) const {
  const auto& c = data_.capacity;
  const double cap = Units().Capacity;
  const std::int16_t process = State().RunState.ProcessCode;
  // A fixed capacity replaces the fit in condensate polishing or the plating processes when the
  // class asks for it; a capacity of 0 switches the rule off. The two returns below give the same
  // value and differ only in whether the caller's silica share has been limited by then.
  const bool rule = c.rule.capacity > 0 && ((c.rule.p6 && process == core::process::CondensatePolishing) ||
                                            (c.rule.p12and13 && (core::IsPlating(process))));
  if (rule && c.ruleBeforeLimit) return c.rule.capacity * cap;
  if (pSi != nullptr) LimitShare(*pSi, c.silicaLimit);
  if (rule) return c.rule.capacity * cap;

  const double l = CheckedDiv(regLevSBA, Units().RegenLevel);
  double value = 0;
  if (c.form == sba::CapForm::CoFlowSets) {
    const double s = pSi != nullptr ? *pSi : 0;
    if (LevelAtMost(regLevSBA, 150)) {
      value = (*c.low)(l, s);
    } else {
      // Above the cap of the high set the level is held there, so the capacity stays flat instead
      // of following the cubic outside its range.
      double held = LevelAtMost(regLevSBA, c.highCap) ? l : c.highCap;
      if (c.highLevelAsSingle) held = F32(held);
      value = (*c.high)(held, s);
    }
  } else {
    const sfits::Poly* poly = c.poly;
    if (c.form == sba::CapForm::CausticPoly) {
      const int column = CausticColumn();
      // Column 0 keeps the polynomial named in the class data; the other two columns replace it.
      if (column == 1) poly = &sfits::CapF35;
      if (column == 2) poly = &sfits::CapF50;
    }
    if (LevelAtMost(regLevSBA, c.breakpoint)) {
      value = (*poly)(l);
    } else {
      // Past the breakpoint the polynomial is read at the breakpoint itself, because its high
      // powers run away beyond it, and a slow function of the real level scales that value. Form
      // Xa is about 1 at 250 g/l, Xb at 125 and Xc at 250, so with a breakpoint there the curve
      // goes on without a jump.
      value = (*poly)(c.breakpoint);
      switch (c.beyond) {
        case sba::Beyond::Hold: break;
        case sba::Beyond::Xa: value *= -0.3128 + 0.2378 * CheckedLog(l); break;
        case sba::Beyond::Xb: value *= 0.3034 + 0.1443 * CheckedLog(l); break;
        case sba::Beyond::Xc: value *= -0.1748 + 0.2128 * CheckedLog(l); break;
        case sba::Beyond::Xd: value *= 0.8667 + 0.00067 * l; break;
        case sba::Beyond::Xe: value *= 0.9429 + 0.0004 * l; break;
      }
    }
  }

  // Applied to the fitted value only, as the fixed capacities have already returned. At 25 degrees
  // Ft gives about 1.013 and Fk about 0.957.
  const double t = State().RegenInput.RegenTempC;
  double factor = 1;
  if (c.temp == sba::TempFactor::Ft) factor = 0.99 + 0.000309524 * t + 0.0000238095 * CheckedPow(t, 2);
  if (c.temp == sba::TempFactor::Fk) factor = 0.9143 + 0.0017 * t;
  return value * factor * c.k * cap;
}

double SbaModel::f_BaseCapSBA(double regLevSBA, double& pSi) const {
  // Co-flow classes pass the share on, so its limit reaches the caller. For the others the
  // argument is ignored and left unchanged.
  return Capacity(regLevSBA, CoFlow() ? &pSi : nullptr);
}

double SbaModel::f_BaseCapSBA(double regLevSBA) const {
  if (CoFlow()) ArgumentMissing("f_BaseCapSBA");
  return Capacity(regLevSBA, nullptr);
}

// ---------------------------------------------------------------- correction factors 1 to 4

double SbaModel::f_kSBA1(double& pCO2) const {
  const auto& f = data_.factors;
  // In nitrate removal the argument is scaled by the level factor and not limited: 100 at a unit
  // factor of 1 gives 0.816. The test for a missing fit follows, ahead of LimitShare, so a resin
  // without the factor leaves the caller's share alone.
  if (f.k1Process8 && State().RunState.ProcessCode == core::process::NitrateRemoval) {
    return 0.626 + 0.0019 * pCO2 / Units().RegenLevel;
  }
  if (f.k1 == nullptr) return 1;
  return (*f.k1)(LimitShare(pCO2, 80));
}

double SbaModel::f_kSBA2(double pCl) const {
  // For type 2 resins the factor can depend on the level, so they must use the overload that takes
  // it; that overload in turn refuses the other types.
  if (data_.id.typeSBA == 2) ArgumentMissing("f_kSBA2");
  return (*data_.factors.k2)(pCl);
}

double SbaModel::f_kSBA2(double pCl, double regLevSBA) const {
  if (data_.id.typeSBA != 2) ArgumentTooMany("f_kSBA2");
  const auto& f = data_.factors;
  switch (f.k2Rule) {
    case sba::ChlorideRule::Poly: return (*f.k2)(pCl);
    case sba::ChlorideRule::PolyTimesLevel:
      // The level term is about 1 at 80 g/l and falls as the level rises.
      return (*f.k2)(pCl) * (1.1787 - 0.0408 * CheckedLog(CheckedDiv(regLevSBA, Units().RegenLevel)));
    case sba::ChlorideRule::Piecewise: {
      const double l = CheckedDiv(regLevSBA, Units().RegenLevel);
      // Constant at a up to a chloride share of 80, then a straight line that reaches b at 100. At
      // level 100, a = 0.9073 and b = 0.805, so a share of 90 gives 0.856.
      const double a = 0.8773 + 0.0003 * l;
      const double b = 0.855 - 0.0005 * l;
      if (pCl <= 80) return a;
      return a + (pCl - 80) * (b - a) / 20;
    }
  }
  return 1;
}

double SbaModel::f_kSBA3(double pNO3) const {
  const auto* k3 = data_.factors.k3;
  return k3 == nullptr ? 1 : (*k3)(pNO3);
}

double SbaModel::f_kSBA4(double& pSi) const {
  const auto& f = data_.factors;
  if (f.k4 == nullptr) return 1;
  return (*f.k4)(LimitShare(pSi, f.k4Limit));
}

// ---------------------------------------------------------------- correction factors 5 to 8

double SbaModel::f_kSBA5(double HSBAest) const {
  const auto* k5 = data_.factors.k5;
  if (k5 == nullptr) return 1;
  // Brings the bed height to millimetres, the variable of the depth cubics. The result is then
  // kept between 0.75 and 1, so a deep bed earns no bonus.
  const double d = HSBAest * Units().ResinVolume / Units().LengthMm;
  const double k = (*k5)(d);
  if (k > 1) return 1;
  if (k < 0.75) return 0.75;
  return k;
}

double SbaModel::f_kSBA6(double EndLeakSBA, double leakSBA) const {
  const auto& m = data_.factors.k6;
  if ((m.coFlow8 != 0 || m.other8 != 0) && State().RunState.ProcessCode == core::process::NitrateRemoval) {
    return State().PlantConfig.AnionRegenSys == core::regen::CoFlow ? m.coFlow8 : m.other8;
  }
  // The margin between the end-point leakage and the average leakage. Where the class uses the
  // logarithm, the end point must lie above the average. A cap of 0 means no upper limit.
  const double x = EndLeakSBA - leakSBA;
  const double k = m.a + m.b * (m.logarithm ? CheckedLog(x) : x);
  return m.cap > 0 && k > m.cap ? m.cap : k;
}

double SbaModel::f_kSBA7(double TempOH, double regLevSBA) const {
  const auto& r = data_.factors.k7;
  const bool nitrate = State().RunState.ProcessCode == core::process::NitrateRemoval;
  const double t = TempOH;
  switch (r.rule) {
    case sba::RegenerantRule::One: return 1;
    case sba::RegenerantRule::NitrateLevel: {
      if (!nitrate) return 1;
      const double l = CheckedDiv(regLevSBA, Units().RegenLevel);
      // At 25 degrees and 100 g/l this gives 0.2632 * 4.605 + 0.4035 - 0.8879, about 0.728. It
      // grows with the logarithm of the level, hence the upper limit of 1.05.
      const double k = (0.32823 - 0.0026 * t) * CheckedLog(l) + 0.01614 * t - 0.8879;
      return k > 1.05 ? 1.05 : k;
    }
    case sba::RegenerantRule::NitrateLinear: return nitrate ? r.a + r.b * t : 1;
    case sba::RegenerantRule::LogTemperature: return r.a + r.b * CheckedLog(t);
    case sba::RegenerantRule::Quadratic: return sfits::KSba7Set4(t);
    case sba::RegenerantRule::LevelAndTemperature: {
      // The level is held at 120 g/l in either unit system: the limit is taken into the unit of
      // the level (times the factor), so that a US level is held where the metric one would be.
      const double b = LevelAtMost(regLevSBA, 120) ? CheckedDiv(regLevSBA, Units().RegenLevel) : 120;
      return sfits::KSba7Set5P0(t) + sfits::KSba7Set5P1(t) * b + sfits::KSba7Set5P2(t) * CheckedPow(b, 2);
    }
  }
  Missing("f_kSBA7");
}

double SbaModel::f_kSBA8(double BvhSBA) const {
  // Held between 0.1 and 1, because the cubic falls steeply at high specific flows and would end
  // below zero.
  double k = sfits::KSba8(CheckedDiv(BvhSBA, Units().SpecificFlow));
  if (k < 0.1) k = 0.1;
  if (k > 1) k = 1;
  return k;
}

// ---------------------------------------------------------------- silica leakage

double SbaModel::f_LeakSBA(double regLevSBA, double& pSi, double HSBAest) const {
  const auto& k = data_.leak;
  const auto& u = Units();
  // Type 2 forms limit the silica share to 20, the others to 80, and the limited value goes back
  // to the caller.
  const bool type2 = k.form == sba::LeakForm::Type2CounterFlow || k.form == sba::LeakForm::Type2CoFlow;
  const double s = LimitShare(pSi, type2 ? 20 : 80);

  double feed = State().FeedWater.TempC;
  // Feed water colder than 15 degrees counts as 15, where tf is exactly 1 on paper; at 25 degrees
  // it is 1.8.
  if (feed < 15) feed = 15;
  const float t = F32(feed);
  const double tf = 0.08 * t - 0.2;
  const double regenTemp = State().RegenInput.RegenTempC;
  const double l = CheckedDiv(regLevSBA, u.RegenLevel);
  const bool above250 = !LevelAtMost(regLevSBA, 250);

  switch (k.form) {
    case sba::LeakForm::CounterFlow: {
      const double d = HSBAest > 2.5 * u.Length ? 2500 : HSBAest * u.ResinVolume / u.LengthMm;
      const double h = above250 ? 250 : l;
      // Depth factor: kH equals g at a depth of 2500 mm and moves in a straight line to 1 at 1000
      // mm. For h = 100, g is 0.6, so a bed of 1750 mm gets 0.8. The squared term is too small to
      // show in the result.
      const double g = 5.2939559e-23 * CheckedPow(h, 2) + 0.004 * h + 0.2;
      const double kH = g + (g - 1) * (d - 2500) / 1500;
      const double q = 0.3821 * CheckedLog(h) - 0.2595;
      // Moves from q at 15 degrees to 1 at 50. For h = 100, q is about 1.5, so caustic at 32.5
      // degrees gives about 1.25.
      const double kT = q + (1 - q) * (regenTemp - 15) / 35;
      const double x = sfits::LeakCounterA(h) + s * sfits::LeakCounterB(h);
      return tf * CheckedExp(x) * kH * kT / 1000;
    }
    case sba::LeakForm::Type2CounterFlow: {
      const double d = HSBAest > 2.5 * u.Length ? 2.5 : CheckedDiv(HSBAest, u.Length);
      // Here the depth is in metres: the factor is 1 at 1 m and about 0.3 at 2.5 m, where the
      // depth is held.
      const float kH = F32(0.23333 * CheckedPow(d, 2) - 1.28333 * d + 2.05);
      const double h = above250 ? 250 : F32(l);
      const double q = 0.3821 * CheckedLog(h) - 0.2595;
      const float kRegen = F32(q + (1 - q) * (regenTemp - 15) / 35);
      // The same expression at 15 degrees, where the second term vanishes and q remains. Dividing
      // by it makes kT 1 at 15 degrees and 1 / q at 50. The single-precision steps are part of the
      // result, so dropping one changes the last digits.
      const float k15 = F32(q + (1 - q) * (15.0 - 15) / 35);
      const float kT = F32(CheckedDiv(kRegen, k15));
      const double x = sfits::LeakType2CounterA(h) + s * sfits::LeakType2CounterB(h);
      return tf * CheckedExp(x) * kH * kT / 1000;
    }
    case sba::LeakForm::CoFlow: {
      double level = l;
      double factor = 1;
      // Above 200 g/l the set is read at 200 and the real level acts only through the logarithmic
      // factor, about 1 at 200 and 0.918 at 250.
      if (!LevelAtMost(regLevSBA, 200)) {
        level = 200;
        factor = F32(2.9601 - 0.3699 * CheckedLog(l));
      }
      const int column = CausticColumn();
      const sfits::Bivariate& set = column == 0 ? *k.cold : column == 1 ? *k.warm : *k.hot;
      return tf * factor * set.ByRows(level, s);
    }
    case sba::LeakForm::Type2CoFlow: {
      const double h = above250 ? 250 : F32(l);
      // Only a regenerant temperature of exactly 35 selects the warm set. This reads the
      // regeneration input, not the caustic temperature behind CausticColumn.
      const sfits::Bivariate& set = regenTemp == 35 ? *k.warm : *k.cold;
      return tf * set.ByRows(h, s);
    }
  }
  return 0;
}

// ---------------------------------------------------------------- regeneration volumes, limits, organics

double SbaModel::f_DisplaceRecycl() const {
  // Rounded after the conversion, so the single decimal is one in the user's unit.
  return core::RoundHalfUp(data_.regen.displaceRecycl * Units().BedVolumes, 1);
}

double SbaModel::f_DisplaceNoRecycl() const {
  return core::RoundHalfUp(data_.regen.displaceNoRecycl * Units().BedVolumes, 1);
}

double SbaModel::f_Rinse() const {
  const auto& r = data_.regen;
  double bv = r.rinse;
  // A figure of 0 means no exception. The regeneration system is tested last, so its rinse volume
  // wins over the one for condensate polishing when both apply.
  if (r.rinse6 > 0 && State().RunState.ProcessCode == core::process::CondensatePolishing) bv = r.rinse6;
  if (r.rinseSys7 > 0 && State().PlantConfig.AnionRegenSys == core::regen::Ufd) bv = r.rinseSys7;
  return core::RoundHalfUp(bv * Units().BedVolumes, 1);
}

double SbaModel::f_VelNaOH() const {
  const auto& v = data_.regen.velocity;
  const std::int16_t system = State().PlantConfig.AnionRegenSys;
  // The temperature fit holds for the two regeneration systems named in the data; other systems
  // get the fixed velocity. At 20 degrees set A gives 7.476 * 1.1, about 8.22, and the other set
  // 6.214 * 1.2, about 7.46.
  if (v.rule == sba::VelocityRule::Fit && (system == v.sys1 || system == v.sys2)) {
    const double t = State().FeedWater.TempC;
    if (v.setA) return (0.0018095 * CheckedPow(t, 2) + 0.02333 * t + 6.2857) * Units().Velocity * 1.1;
    return (0.00238095 * CheckedPow(t, 2) + 0.016667 * t + 4.92857) * Units().Velocity * 1.2;
  }
  return v.other * Units().Velocity;
}

double SbaModel::f_RecycleTime() const { return data_.regen.recycleTime; }

namespace {

// Returns a reference into the class data, so no table is copied. System 7 has its own table only
// where the class supplies one.
const sba::Levels& LevelTable(const sba::Regen& r, std::int16_t system) {
  return r.levelsSys7 != nullptr && system == 7 ? *r.levelsSys7 : r.levels;
}

double ByProcess(std::int16_t process, double p12and13, double p8, double p4, double other) {
  // A figure of 0 means the process has no limit of its own, and the general one applies.
  if ((core::IsPlating(process)) && p12and13 > 0) return p12and13;
  if (process == core::process::NitrateRemoval && p8 > 0) return p8;
  if (process == core::process::DealkalisationSba && p4 > 0) return p4;
  return other;
}

}  // namespace

double SbaModel::f_RegLevSBA_Min() const {
  const auto& t = LevelTable(data_.regen, State().PlantConfig.AnionRegenSys);
  return ByProcess(State().RunState.ProcessCode, t.min12and13, t.min8, t.min4, t.minOther) * Units().RegenLevel;
}

double SbaModel::f_RegLevSBA_Max() const {
  const auto& t = LevelTable(data_.regen, State().PlantConfig.AnionRegenSys);
  // The 0 stands for the plating processes, which have no maximum of their own and so use the
  // general one.
  return ByProcess(State().RunState.ProcessCode, 0, t.max8, t.max4, t.maxOther) * Units().RegenLevel;
}

double SbaModel::f_MaxOrgSBA() const { return data_.regen.maxOrg; }

double SbaModel::f_OrgSBAbrine() const { return data_.regen.orgBrine; }

double SbaModel::f_OrgEffic() const { return data_.regen.orgEffic; }

// ---------------------------------------------------------------- efficiency bounds

double SbaModel::EvalBound(const sba::Bound& bound, const double* pSi) const {
  const int column = CausticColumn();
  // The value has two meanings: without a cubic it is the bound itself, with one it is the divisor
  // of the cubic. The column follows the caustic temperature, and a missing silica share counts as
  // 0.
  if (bound.cubic[column] == nullptr) return bound.value[column];
  const double s = pSi != nullptr ? *pSi : 0;
  return bound.cubic[column]->FromTop(s) / bound.value[column];
}

double SbaModel::f_EfficMax(double& pSi) const {
  // The caller's share is limited only for classes whose bounds depend on it; for the rest it
  // stays as passed.
  if (data_.effic.readsSilica) LimitShare(pSi, 80);
  return EvalBound(data_.effic.max, &pSi);
}

double SbaModel::f_EfficMax() const {
  if (CoFlow()) ArgumentMissing("f_EfficMax");
  return EvalBound(data_.effic.max, nullptr);
}

double SbaModel::f_EfficMin(double& pSi) const {
  if (data_.effic.readsSilica) LimitShare(pSi, 80);
  return EvalBound(data_.effic.min, &pSi);
}

double SbaModel::f_EfficMin() const {
  if (CoFlow()) ArgumentMissing("f_EfficMin");
  return EvalBound(data_.effic.min, nullptr);
}

// ---------------------------------------------------------------- regeneration level for an efficiency

double SbaModel::Level(double EffiSBA, double* pSi) const {
  const auto& r = data_.level;
  const double u = Units().RegenLevel;
  const bool condensate = r.fixedInCondensate && State().RunState.ProcessCode == core::process::CondensatePolishing;
  // Already in the user's unit, so this figure is returned without the factor u.
  const double fixed = core::IsSet(Units().Metric) ? 120 : 7.5;
  const double e = EffiSBA;
  switch (r.form) {
    case sba::LevelForm::CoFlowSets: {
      // The share is limited before the condensate return, so the caller sees the limit even when
      // the fixed level is used.
      const double s = pSi != nullptr ? LimitShare(*pSi, 80) : 0;
      if (condensate) return fixed;
      return (*r.set)(e, s) * u / r.divisor[CausticColumn()];
    }
    case sba::LevelForm::LogCoFlow: return (186.0486 * CheckedLog(e) - 59.3569) * u;
    case sba::LevelForm::Constant80: return 80 * u;
    case sba::LevelForm::CausticPoly: {
      const int column = CausticColumn();
      if (r.continuation) {
        // Beyond these efficiencies a straight line per caustic column replaces the polynomial.
        // For column 0 at E = 6.91 the line gives 49.0196 * 6.91 - 88.725 = 250 g/l.
        static constexpr double kBreak[] = {6.91, 6.79, 6.64};
        static constexpr double kSlope[] = {49.0196, 49.506, 50.5051};
        static constexpr double kOffset[] = {88.725, 86.139, 87.374};
        if (e > kBreak[column]) return (kSlope[column] * e - kOffset[column]) * u;
      }
      return (*r.poly[column])(e)*u;
    }
    case sba::LevelForm::FixedOr:
      if (condensate) return fixed;
      return (*r.poly[0])(e)*u;
    case sba::LevelForm::LogCounter: return (139.7056 * CheckedLog(e) + 26.5502) * u;
  }
  return 0;
}

double SbaModel::f_RegLevSBA(double EffiSBA, double& pSi) const { return Level(EffiSBA, &pSi); }

double SbaModel::f_RegLevSBA(double EffiSBA) const {
  if (CoFlow()) ArgumentMissing("f_RegLevSBA");
  return Level(EffiSBA, nullptr);
}

// ---------------------------------------------------------------- caustic-to-silica ratio, silica capacity

double SbaModel::f_MinNaOHtoSi(double TempOH) const {
  const auto& c = data_.caustic;
  // Either factor in the data can be a marker that stands for 1.5 in co-flow regeneration and 1
  // otherwise. A cubic value of 12 with one marker and a plain 1 gives 18 in co-flow.
  const double coFlow = State().PlantConfig.AnionRegenSys == core::regen::CoFlow ? 1.5 : 1;
  const double first = c.first == sba::kCoFlowFactor ? coFlow : c.first;
  const double second = c.second == sba::kCoFlowFactor ? coFlow : c.second;
  return c.cubic->FromTop(TempOH) * first * second;
}

double SbaModel::f_CapSBAtoSI(double TempMix, double SiO2MB) const {
  if (!data_.optional.capSBAtoSI) Missing("f_CapSBAtoSI");
  // Temperatures below 25 degrees count as 25. There, a silica value of 1 makes the logarithm 0
  // and leaves e^1.96, about 7.1.
  const double t = TempMix < 25 ? 25 : TempMix;
  const double a = CheckedExp(0.3504 * CheckedLog(t) - 1.8695);
  const double b = CheckedExp(3.3866 - 0.8431 * CheckedLog(t));
  return CheckedExp(a * CheckedLog(SiO2MB) + b);
}

// ---------------------------------------------------------------- dealkalisation and nitrate removal

double SbaModel::DealkalisationChloride(double Cl) const {
  // Classes that do not read the argument take the chloride of the feed water, and Cl has no
  // effect for them.
  const double chloride = data_.optional.chlorideArgument ? Cl : State().FeedWater.Chloride;
  return CheckedDiv(chloride, Units().Concentration);
}

double SbaModel::f_BaseCapSBA_DeALK(double regLevSBA, double Cl) const {
  if (!data_.optional.dealkalisation) Missing("f_BaseCapSBA_DeALK");
  const double c = DealkalisationChloride(Cl);
  const double l = CheckedDiv(regLevSBA, Units().RegenLevel);
  return (4.4444 * CheckedPow(c, 2) - 64.444 * c + 431.11) * (0.2392 * CheckedLog(l) + 0.016) * Units().Capacity;
}

double SbaModel::f_BaseCapSBA_DeALK_With_OH(double regLevSBA, double Cl) const {
  if (!data_.optional.dealkalisation) Missing("f_BaseCapSBA_DeALK_With_OH");
  const double c = DealkalisationChloride(Cl);
  const double l = CheckedDiv(regLevSBA, Units().RegenLevel);
  // A quadratic in the chloride whose three coefficients are themselves quadratics in the level.
  // At l = 100 they are about 637.5, -101.0 and 7.53, so c = 2 gives about 465.6 before the unit
  // factor.
  const double a = -0.035802183 * CheckedPow(l, 2) + 8.8147585 * l + 114.07642;
  const double b = 0.017283973 * CheckedPow(l, 2) - 3.53704 * l + 79.8149;
  const double d = -0.002469137778 * CheckedPow(l, 2) + 0.4814819 * l - 15.925948;
  return (a + b * c + d * CheckedPow(c, 2)) * Units().Capacity;
}

double SbaModel::f_BaseCapSBA_NO3(float Ratio1, float Ratio2, float Ratio3) const {
  const auto& o = data_.optional;
  // The data decides which overload a class supports. The wrong one is reported as an argument
  // error, and a class without nitrate capacity as a missing method.
  if (o.nitrate == sba::NitrateCapacity::Level) ArgumentTooMany("f_BaseCapSBA_NO3");
  if (o.nitrate != sba::NitrateCapacity::Ratios) Missing("f_BaseCapSBA_NO3");
  return (o.k0 - o.k1 * Ratio1 - o.k2 * Ratio2 - o.k3 * Ratio3) * 1000 * Units().Capacity;
}

double SbaModel::f_BaseCapSBA_NO3(double regLevSBA) const {
  const auto& o = data_.optional;
  if (o.nitrate == sba::NitrateCapacity::Ratios) ArgumentMissing("f_BaseCapSBA_NO3");
  if (o.nitrate != sba::NitrateCapacity::Level) Missing("f_BaseCapSBA_NO3");
  const double l = CheckedDiv(regLevSBA, Units().RegenLevel);
  // At 100 g/l the quartic gives -390.6 + 1510.4 - 2234.4 + 1739.6 - 325 = 300, and the factor
  // 1.07 makes it 321.
  return (-3.90625e-6 * CheckedPow(l, 4) + 0.00151041667 * CheckedPow(l, 3) - 0.2234375 * CheckedPow(l, 2) +
          17.3958333333333 * l - 325) *
         Units().Capacity * 1.07;
}

double SbaModel::f_LeakNO3(double regLevSBA, double TempOH) const {
  switch (data_.optional.nitrateLeak) {
    case sba::NitrateLeak::None: break;
    case sba::NitrateLeak::Constant3: return 3;
    case sba::NitrateLeak::CoFlow: {
      const double l = CheckedDiv(regLevSBA, Units().RegenLevel);
      // Falls with the logarithm of the level: at 35 degrees and 100 g/l it is -15.457 * 4.605 +
      // 89.595, about 18.4.
      return (0.16488 * TempOH - 21.228) * CheckedLog(l) + (123.51 - 0.969 * TempOH);
    }
  }
  Missing("f_LeakNO3");
}

}  // namespace plz::resins
