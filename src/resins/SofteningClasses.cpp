/*
 * Computes hydraulics, brine level limits, capacity with its correction factors, and hardness
 * leakage for six softening resins. One implementation serves them all, and a constant record per
 * resin supplies the coefficients and switches. The methods return their results without filling
 * the result fields, so the caller stores and combines them. Several also read feed temperature,
 * regeneration system, process or layout from the shared state at call time, so those entries must
 * be set first and a changed entry changes the next result.
 */
#include "resins/SofteningClasses.h"

#include <array>
#include <utility>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Rounding.h"
#include "resins/CationRules.h"

namespace plz::resins {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;
using core::CheckedPow;
using rules::AboveAsSingle;

namespace {

using soft::CapacitySet;
using soft::ClassData;

// Base capacity polynomials in the NaCl level (g/l), coefficients of L^0 to L^6.
constexpr std::array<double, 7> kSet1{124.000000000004,     10.0873333333332,  0.081248888888892,
                                      -0.00104100000000003, 4.128888888889e-6, -7.17333333333359e-9,
                                      4.62222222222244e-12};
// The negative constant term makes this curve negative near zero level (-342 at L = 0), so it is
// usable only well above that. At 50 g/l, the usual lower bound from f_RegLevSAC_Min, it gives
// about 678.
constexpr std::array<double, 7> kSet2{-342.41915,    33.469642,   -0.36852126,   0.00264512576,
                                      -1.1095549e-5, 2.411689e-8, -2.0877985e-11};
constexpr std::array<double, 7> kSet3{-326.152279,  32.8408,    -0.42479082,  0.003661107,
                                      -1.824413e-5, 4.65855e-8, -4.696866e-11};

// Values are matched to ClassData by position. Each record needs static lifetime, since the model
// keeps a reference to it rather than a copy.
const ClassData kOrvK1soft{"OrvK1soft", "Orvane K1", "Orvane", "K1",   19,     1.1786, -0.6403,           1,
                           0.95,        3,           1900,     100,    15,     60,     CapacitySet::Set1, 1,
                           0,           false,       1.7779,   5.8652, 1.4873, 6.3188};
const ClassData kOrvK2soft{"OrvK2soft", "Orvane K2", "Orvane", "K2",   29,     1.1786, -0.6403,           0.9,
                           0.95,        3,           2000,     100,    16,     60,     CapacitySet::Set1, 1,
                           0.95,        false,       1.9125,   5.9524, 1.4873, 6.3188};
const ClassData kOrvKMsoft{
    "OrvKMsoft", "Orvane KM", "Orvane",          "KM", 184, 1.08,  0.0968, 1,      0.97,   3,     1700, 120,
    14,          60,          CapacitySet::Set3, 1.02, 0,   false, 1.9125, 5.9524, 1.4873, 6.3188};
const ClassData kTKG1Soft{
    "TKG1Soft", "Tarvon KG-1",     "", "KG-1", 279,   1.155,  -0.4643, 1,      0.95,  5, 1900, 100, 13,
    50,         CapacitySet::Set2, 1,  0,      false, 1.9125, 5.9524,  1.7208, 7.3108};
const ClassData kTKG2soft{
    "TKG2soft", "Tarvon KG-2",     "", "KG-2", 259,   1.155,  -0.4643, 0.85,   0.95,  5, 1900, 100, 13,
    50,         CapacitySet::Set2, 1,  0,      false, 1.9125, 5.9524,  1.7208, 7.3108};
const ClassData kPelK660soft{"PelK660soft",
                             "Strativ Pel K-660",
                             "Strativ Pellion",
                             "K-660",
                             149,
                             1.1786,
                             -0.6403,
                             1,
                             0.95,
                             3,
                             1900,
                             100,
                             15,
                             60,
                             CapacitySet::Set1,
                             1,
                             0,
                             true,
                             1.9125,
                             5.9524,
                             1.4873,
                             6.3188};

// Serves the list entry lookup alone. The className inside each record must also appear in
// kSofteningNames, or a chosen entry would lead to a name that cannot be created.
constexpr std::array<const ClassData*, 6> kClasses{&kOrvK1soft, &kOrvK2soft, &kOrvKMsoft,
                                                   &kTKG1Soft,  &kTKG2soft,  &kPelK660soft};
// Index for index the same order as kMake below. Names are compared with case, so the capital S in
// TKG1Soft matters.
constexpr std::array<std::string_view, 6> kSofteningNames{"OrvK1soft", "OrvK2soft", "OrvKMsoft",
                                                          "TKG1Soft",  "TKG2soft",  "PelK660soft"};

double PolynomialFromLowest(const std::array<double, 7>& c, double x) {
  double sum = c[0];
  // Large terms of opposite sign cancel here, so the coefficients must keep their digits. With
  // kSet1 at L = 300 the terms reach about 33444 and -28107, yet the sum is 1738.
  for (std::size_t i = 1; i < c.size(); ++i) sum += c[i] * CheckedPow(x, static_cast<double>(i));
  return sum;
}

template <class T>
std::unique_ptr<SofteningResinModel> Make(ResinEnv env) {
  return std::make_unique<T>(std::move(env));
}

}  // namespace

// ---------------------------------------------------------------- creation

SofteningModel::SofteningModel(ResinEnv env, const soft::ClassData& data)
    : SofteningResinModel(std::move(env)), data_(data) {
  GradeResin = data_.gradeResin;
  NameResin = data_.nameResin;
  PriceSAC = data_.priceSAC;
}

// ---------------------------------------------------------------- bed and hydraulics

double SofteningModel::f_DpSAC(double VelSAC) const {
  const double v = CheckedDiv(VelSAC, Units().Velocity);
  // dpK scales the whole curve, so TKG2soft with 0.85 shows 15 per cent less pressure drop than
  // TKG1Soft at any velocity.
  return data_.dpK * CheckedExp(data_.dpA * CheckedLog(v) + data_.dpB);
}

double SofteningModel::f_Swelling() const { return data_.swelling; }

double SofteningModel::f_DisplaceNoRecycl() const { return core::RoundHalfUp(2.0 * Units().BedVolumes, 1); }

double SofteningModel::f_Rinse() const { return core::RoundHalfUp(data_.rinse * Units().BedVolumes, 1); }

double SofteningModel::f_CapTot() const { return data_.capTot * Units().Capacity; }

double SofteningModel::f_MaxDpSAC() const { return data_.maxDp * Units().Pressure; }

double SofteningModel::f_BackWash() const { return data_.backWash * Units().Velocity; }

double SofteningModel::f_BvHmax() const { return data_.bvhMax * Units().SpecificFlow; }

double SofteningModel::f_ComPaction() const {
  const double t = State().FeedWater.TempC;
  // The 1.35 multiplies the whole temperature curve: at 20 deg C the bracket is 28.0, which gives
  // about 37.8 m/h in metric units.
  return (23.33 + 0.1 * t + 0.006667 * CheckedPow(t, 2)) * Units().Velocity * 1.35;
}

double SofteningModel::f_VelBrine() const {
  const std::int16_t system = State().PlantConfig.CationRegenSys;
  // Just these two systems let the brine velocity follow the feed temperature, about 9.2 m/h at 20
  // deg C; the others get a flat 5 m/h.
  if (system == core::regen::Strativ || system == core::regen::Ufd) {
    const double t = State().FeedWater.TempC;
    // The squared term is too small to alter the sum at water temperatures, so the curve is in
    // effect a straight line.
    return (5.6667 + 0.1333 * t + 6.776e-21 * CheckedPow(t, 2)) * Units().Velocity * 1.1;
  }
  return 5.0 * Units().Velocity;
}

double SofteningModel::f_InertDepth(double VesselDia) const {
  const auto& config = State().PlantConfig;
  const std::int16_t s = config.CationRegenSys;
  // The three flags are positional and at most one of them is true if the system codes differ;
  // Strativ and Ufd share the first.
  return rules::InertLayerDepth(VesselDia, Units(), s == core::regen::Strativ || s == core::regen::Ufd,
                                s == core::regen::PackedBed, s == core::regen::AirBlock, config.CationInert);
}

// ---------------------------------------------------------------- regeneration levels

double SofteningModel::f_RegLevSAC_Min() const {
  // Both conditions are needed: a layered layout left in the configuration does not raise the
  // minimum when another process is running.
  const bool layered = State().RunState.ProcessCode == core::process::DealkalisationSoftening &&
                       State().PlantConfig.CationLayout == core::cation_layout::WacSacLayered;
  return (layered ? 200.0 : 50.0) * Units().RegenLevel;
}

double SofteningModel::f_RegLevSAC_Max() const { return 300.0 * Units().RegenLevel; }

// ---------------------------------------------------------------- capacity

double SofteningModel::f_BaseCapSAC(double regLevSAC) const {
  const double u = Units().RegenLevel;
  double l = CheckedDiv(regLevSAC, u);
  // Holds the polynomial at its 300 g/l value for higher levels, the same bound that
  // f_RegLevSAC_Max returns.
  if (AboveAsSingle(regLevSAC, 300 * u)) l = 300;
  double q = 0;
  switch (data_.capacitySet) {
    case CapacitySet::Set1: q = PolynomialFromLowest(kSet1, l); break;
    case CapacitySet::Set2: q = PolynomialFromLowest(kSet2, l); break;
    case CapacitySet::Set3: q = PolynomialFromLowest(kSet3, l); break;
  }
  double m = data_.capacityFactor;
  // Zero marks a resin without a low-level factor. For OrvK2soft at 100 g/l the polynomial gives
  // 1250 and the result is 1187.5 before the unit factor; exactly 150 g/l still counts as low.
  if (data_.lowLevelFactor != 0 && !AboveAsSingle(regLevSAC, 150 * u)) m = data_.lowLevelFactor;
  return q * Units().Capacity * m;
}

double SofteningModel::f_kSAC1(double& pNa) const {
  // The floor is written back to the caller's variable, so later uses of it see 0.01 as well. The
  // factor itself is practically 1 there and about 0.92 at 50.
  if (pNa < 0.01) pNa = 0.01;
  const double p = pNa;
  return 1 - 0.0013343 * p + 0.00001602135 * CheckedPow(p, 2) - 4.2681e-7 * CheckedPow(p, 3);
}

double SofteningModel::f_kSAC2(double TDS) const {
  const double t = CheckedDiv(TDS, Units().Concentration);
  return 1.06571428 - 0.00847619 * t + 0.000208829365 * CheckedPow(t, 2) - 2.35615079e-6 * CheckedPow(t, 3);
}

double SofteningModel::f_kSAC3(double HSACest) const {
  const double h = CheckedDiv(HSACest, Units().Length);
  const double k = 0.9 + 0.19222222 * h - 0.08888888889 * CheckedPow(h, 2) + 0.0138271605 * CheckedPow(h, 3);
  // The cubic keeps rising with depth and reaches 1.05 at h = 3, so deeper beds gain nothing more.
  return k > 1.05 ? 1.05 : k;
}

double SofteningModel::f_kSAC4(double EndHard) const {
  const double e = EndHard;
  // The logarithmic form needs an end point above zero, while the quadratic accepts zero and gives
  // 0.8495. The quadratic peaks near 1.08 at e = 7.3, so the 1.1 cap acts on the logarithmic form
  // alone, from about e = 9.
  const double k =
      data_.quadraticEndPoint ? 0.8495 + 0.06305 * e - 0.0043 * CheckedPow(e, 2) : 0.9 + 0.091 * CheckedLog(e);
  return k > 1.1 ? 1.1 : k;
}

double SofteningModel::f_kSAC5(double& TemperaTure) const {
  // Changes the caller's temperature too, so anything computed from it afterwards also uses at
  // most 80. The factor is about 1.00 at 20 and 1.10 at the bound.
  if (TemperaTure > 80) TemperaTure = 80;
  const double t = TemperaTure;
  return 0.8556984 + 0.010218253968 * t - 0.000154166667 * CheckedPow(t, 2) + 4.960317e-7 * CheckedPow(t, 3) +
         3.968253968e-9 * CheckedPow(t, 4);
}

double SofteningModel::f_kSAC6(double Veloce) const {
  // Equals 1 near 15 m/h; slower flow raises the capacity and faster flow lowers it, to about
  // 0.965 at 30 m/h.
  return 1.138 - 0.051 * CheckedLog(CheckedDiv(Veloce, Units().Velocity));
}

// ---------------------------------------------------------------- hardness leakage

double SofteningModel::f_LeakTH(double TDS) const {
  const double t = CheckedDiv(TDS, Units().Concentration);
  const double base = CheckedExp(data_.leakA * CheckedLog(t) - data_.leakB);
  // Warmer water leaks less: the factor is about 1 at 20 deg C, and the floor of 0.6 takes over
  // just above 90 deg C.
  double f = 1.1149 - 0.0057 * State().FeedWater.TempC;
  if (f < 0.6) f = 0.6;
  const double leak = base * f;
  // The factor 50 turns meq/l into mg/l as CaCO3. The regeneration level plays no part in this
  // result; its effect comes separately from f_K1.
  return core::IsSet(Units().Metric) ? leak : leak * 50;
}

double SofteningModel::f_K1(double regLevSAC) const {
  // The coefficient pairs of all six records put the factor at 1 for 70 g/l. Doubling the level to
  // 140 g/l brings it to about 0.36 with levelR 1.4873, or 0.30 with 1.7208.
  return CheckedExp(data_.levelS - data_.levelR * CheckedLog(CheckedDiv(regLevSAC, Units().RegenLevel)));
}

// ---------------------------------------------------------------- classes

OrvK1soft::OrvK1soft(ResinEnv env) : SofteningModel(std::move(env), kOrvK1soft) {}
OrvK2soft::OrvK2soft(ResinEnv env) : SofteningModel(std::move(env), kOrvK2soft) {}
OrvKMsoft::OrvKMsoft(ResinEnv env) : SofteningModel(std::move(env), kOrvKMsoft) {}
TKG1Soft::TKG1Soft(ResinEnv env) : SofteningModel(std::move(env), kTKG1Soft) {}
TKG2soft::TKG2soft(ResinEnv env) : SofteningModel(std::move(env), kTKG2soft) {}
PelK660soft::PelK660soft(ResinEnv env) : SofteningModel(std::move(env), kPelK660soft) {}

std::span<const std::string_view> SofteningClassNames() { return kSofteningNames; }

std::string_view SofteningClassForEntry(std::string_view listEntry) {
  for (const ClassData* c : kClasses) {
    if (listEntry == c->listEntry) return c->className;
  }
  // No match gives an empty name, for which CreateSofteningModel returns nullptr, so the caller
  // has to test the result.
  return {};
}

std::unique_ptr<SofteningResinModel> CreateSofteningModel(std::string_view className, ResinEnv env) {
  using Factory = std::unique_ptr<SofteningResinModel> (*)(ResinEnv);
  static constexpr std::array<Factory, 6> kMake{Make<OrvK1soft>, Make<OrvK2soft>, Make<OrvKMsoft>,
                                                Make<TKG1Soft>,  Make<TKG2soft>,  Make<PelK660soft>};
  for (std::size_t i = 0; i < kSofteningNames.size(); ++i) {
    // The environment moves into the new model only on a match; the function returns at once, so
    // it isn't used again after the move.
    if (kSofteningNames[i] == className) return kMake[i](std::move(env));
  }
  return nullptr;
}

}  // namespace plz::resins
