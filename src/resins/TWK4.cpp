/*
 * Answers the design questions about one weak-acid cation resin: bed hydraulics, swelling,
 * regeneration bounds, base capacity with its correction factors, and hardness leakage. The
 * constructor fixes identity and price once from the regeneration system; the laws read the plant
 * state afresh on each call. Most of them divide an incoming figure by its unit factor, apply a
 * fit in plain units, then multiply the result by a factor again. The process code selects between
 * fits, so brackish softening, WAC softening and the remaining processes can follow different laws
 * for the same quantity.
 */
#include "resins/TWK4.h"

#include <array>
#include <string>
#include <utility>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "resins/CationRules.h"

namespace plz::resins {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;
using core::CheckedPow;

namespace {

// A fit of the base capacity: a cubic in the salinity s whose coefficients are polynomials in the
// hardness/alkalinity ratio r; row j holds the coefficients of r^0, r^1 ... for s^j.
template <std::size_t N>
using CapacityFit = std::array<std::array<double, N>, 4>;

// Used from r = 1 upwards, where a quadratic in r is enough for each power of s.
constexpr CapacityFit<3> kHighRatio{{
    {-7699.30865, 16278.917, -6944.33},
    {4389.27, -7677.285, 3419.4417},
    {-472.198, 829.578, -370.136666},
    {13.71185, -24.114668, 10.76392778},
}};

// Used for 0.8 <= r < 1. Large terms nearly cancel here: at r = 1 the first row adds terms of up
// to 2.3 million to about 1636, close to the 1635 of kHighRatio. Dropping digits from the
// coefficients would therefore shift the capacity and open a step at the boundary.
constexpr CapacityFit<5> kTransition{{
    {211951.4968, -1161580, 2335966, -2049805.566, 665104.18},
    {95884.996, -511852.349, 996355.7, -842634.4, 262377.4988},
    {-14480, 77444.345, -150969.866, 127886.6, -39893.8579},
    {474.15083, -2536.95, 4946.906, -4191.855, 1308.1097},
}};

constexpr CapacityFit<3> kLowRatio{{
    {572.918, -532.645, 756.95},
    {28.544166, 298.59778, -243.205558},
    {-1.300728, -21.27419, 16.41809667},
    {0.0245537, 0.4848704, -0.359622},
}};

template <std::size_t N>
double Evaluate(const CapacityFit<N>& fit, double r, double s) {
  // The inner loop turns row j into a number for this r, and the outer loop weights it with s^j;
  // swapping r and s would still compile but use the table the wrong way round.
  double capacity = 0;
  for (std::size_t j = 0; j < fit.size(); ++j) {
    double row = 0;
    for (std::size_t i = 0; i < N; ++i) row += fit[j][i] * CheckedPow(r, static_cast<double>(i));
    capacity += row * CheckedPow(s, static_cast<double>(j));
  }
  return capacity;
}

}  // namespace

// ---------------------------------------------------------------- creation

TWK4::TWK4(ResinEnv env) : WacResinModel(std::move(env)) {
  // Read only here, so a later change of the regeneration system leaves the identity and price as
  // they were. The last branch takes every code not named above it, packed beds included.
  const std::int16_t system = State().PlantConfig.WacRegenSys;
  if (system == core::regen::Strativ || system == core::regen::WorkingMixedBed) {
    GradeResin = "Strativ";
    NameResin = "WK-4";
    PriceWAC = 139;
  } else if (system == core::regen::CoFlow) {
    GradeResin = "";
    NameResin = "WK-4";
    PriceWAC = 4;
  } else {
    GradeResin = "";
    NameResin = "WK-4 PX";
    PriceWAC = 9;
  }
}

// ---------------------------------------------------------------- bed and hydraulics

double TWK4::f_DpWAC(double VelWAC) const {
  const double v = CheckedDiv(VelWAC, Units().Velocity);
  // A power law in log form: at v = 10 it gives about 10.3, which becomes 11.8 with the 1.15
  // surcharge for layouts other than the layered and plate ones.
  const double g = CheckedExp(1.2847 * CheckedLog(v) - 0.6298);
  const std::int16_t layout = State().PlantConfig.CationLayout;
  return layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate ? g : g * 1.15;
}

double TWK4::f_Swelling() const {
  const auto& fw = State().FeedWater;
  double e = 0;
  double h = 0;
  if (fw.Magnesium == 0) {
    // The magnesium share of the feed is held at 1 % at least; without magnesium it is none.
    e = CheckedDiv(fw.Magnesium, fw.Calcium + fw.Magnesium);
  } else {
    e = fw.MagnesiumPct / 100;
  }
  // Hardness over alkalinity; below 1 it splits the load into two shares in the last step.
  h = CheckedDiv(fw.Calcium + fw.Magnesium, fw.MAlkalinity);

  const bool newPlant = State().RunState.DesignType == core::design_type::NewPlant;
  const bool single = State().PlantConfig.CationLayout == core::cation_layout::Wac;
  WacCapacityRecord record{};
  if (newPlant) {
    record = single ? WacCapacityRecord::WacDesignModelCapacity : WacCapacityRecord::CationTrainDesignWacRunCapacity;
  } else {
    record = single ? WacCapacityRecord::WacRvpModelCapacity : WacCapacityRecord::CationTrainRvpWacRunCapacity;
  }
  const auto& capacity = Env().wacCapacity;
  // Without a capacity callback the load is 0, so w is 0 and the method returns 1, meaning no
  // swelling.
  const double load = capacity ? capacity(record) : 0.0;
  const double l = rules::F32(CheckedDiv(load, Units().Capacity));
  const double k = CheckedDiv(f_CapTot(), Units().Capacity);

  // The swelling grows with the used share l / k of the total capacity. With e = 0.2 and l / k =
  // 0.5, w is 0.19 * 0.5 = 0.095. At h = 0.8 the blend gives 0.8 * 0.095 + 0.2 * 0.65 * 0.5 =
  // 0.141, so the result is 1.141.
  double w = (0.2 * e + 0.15) * l / k;
  if (h < 1 && Process() != core::process::BrackishSoftening) w = h * w + (1 - h) * 0.65 * l / k;
  return 1 + w;
}

double TWK4::f_Swelling_Max(double RegCarb) const { return 0.4043 * CheckedLog(RegCarb) + 1.1197; }

double TWK4::f_DisplaceRecycl() const { return core::RoundHalfUp(2.5 * Units().BedVolumes, 1); }

double TWK4::f_DisplaceNoRecycl() const { return core::RoundHalfUp(2.0 * Units().BedVolumes, 1); }

double TWK4::f_Rinse() const { return core::RoundHalfUp(5.0 * Units().BedVolumes, 1); }

double TWK4::f_MaxDpWAC() const {
  return (Process() == core::process::BrackishSoftening ? 70.0 : 100.0) * Units().Pressure;
}

double TWK4::f_ComPaction() const {
  const double t = State().FeedWater.TempC;
  return (0.009333 * CheckedPow(t, 2) - 0.06 * t + 20.6667) * Units().Velocity;
}

double TWK4::f_VelAcidWAC() const {
  const std::int16_t system = State().PlantConfig.CationRegenSys;
  // This follows the cation regeneration system, not the WAC one. The square term is negligible,
  // so the law is in effect linear: about 8.33 at 20 deg C, against the fixed 5 for other systems.
  if (system == core::regen::Strativ || system == core::regen::Ufd) {
    const double t = State().FeedWater.TempC;
    return (6.776e-21 * CheckedPow(t, 2) + 0.1333 * t + 5.6667) * Units().Velocity;
  }
  return 5.0 * Units().Velocity;
}

double TWK4::f_CapTot() const {
  return (Process() == core::process::BrackishSoftening ? 4000.0 : 3800.0) * Units().Capacity;
}

double TWK4::f_InertDepth(double VesselDia) const {
  const auto& config = State().PlantConfig;
  // Two settings meet here: the WAC system decides the first two flags, while the air block comes
  // from the cation system.
  const std::int16_t wac = config.WacRegenSys;
  return rules::InertLayerDepth(VesselDia, Units(), wac == core::regen::Strativ || wac == core::regen::Ufd,
                                wac == core::regen::PackedBed, config.CationRegenSys == core::regen::AirBlock,
                                config.CationInert);
}

double TWK4::f_BackWash() const { return 11.0 * Units().Velocity; }

double TWK4::f_BvHmax() const {
  const std::int16_t layout = State().PlantConfig.CationLayout;
  const double bvh = layout == core::cation_layout::Wac ? 40.0 : layout == core::cation_layout::WacSac ? 45.0 : 60.0;
  return bvh * Units().SpecificFlow;
}

// ---------------------------------------------------------------- regeneration levels

double TWK4::f_RegLevWAC_Min() const { return 100.0 * Units().RegenLevel; }

double TWK4::f_RegLevWAC_Max() const {
  // For a total capacity of 3800 the product is 285.48 before the unit factor; for the 4000 of
  // brackish softening it is 300.51.
  const double x = CheckedDiv(f_CapTot(), Units().Capacity) * 1.35 * 53 * 1.05 / 1000 * Units().RegenLevel;
  const auto seps = core::SeparatorsFor(State().RunState.DecimalSeparator);
  const std::string shown = core::Format(x, core::IsSet(Units().Metric) ? "##0" : "##0.0", seps);
  // Formatting and parsing back rounds the bound to the digits of the pattern. Both steps must use
  // the same separators, or a decimal comma could be misread.
  return core::ParseNumber(shown, seps);
}

// ---------------------------------------------------------------- capacity

double TWK4::f_BaseCapWAC(double ThtoAlk, double TDSCation, double RegLevWAC) const {
  const double r = ThtoAlk;
  const double s = CheckedDiv(TDSCation, Units().Concentration);
  const double x = CheckedDiv(RegLevWAC, Units().RegenLevel);
  double capacity = 0;
  // Each process uses its own inputs: brackish softening only the regeneration level, WAC
  // softening only the ratio (2363 at r = 1), the others ratio and salinity.
  if (Process() == core::process::BrackishSoftening) {
    capacity = -0.0220936032 * CheckedPow(x, 2) + 15.983943 * x + 6.0368434;
  } else if (Process() == core::process::SofteningWac) {
    capacity = -200 * CheckedPow(r, 2) - 490 * r + 3053;
  } else if (r >= 1) {
    capacity = Evaluate(kHighRatio, r, s);
  } else if (r >= 0.8) {
    capacity = Evaluate(kTransition, r, s);
  } else {
    capacity = Evaluate(kLowRatio, r, s);
  }
  return capacity * Units().Capacity;
}

double TWK4::f_kWAC1(double BvhWAC) const {
  const double flow = Units().SpecificFlow;
  double x = CheckedDiv(BvhWAC, flow);
  // Flows below 5 BV/h count as 5, which also keeps the logarithm below away from zero.
  if (rules::BelowAsSingle(BvhWAC, 5.0 * flow)) x = 5;
  double k = 0;
  if (Process() == core::process::BrackishSoftening) {
    k = -0.0001866667 * CheckedPow(x, 2) + 0.0012 * x + 1.0866667;
  } else if (Process() == core::process::SofteningWac) {
    k = -0.01 * x + 1.25;
    if (k > 1) k = 1;
  } else {
    // The cap of 1.05 holds up to about 15 BV/h; at 40 BV/h the factor is 0.59.
    k = -0.4662 * CheckedLog(x) + 2.3107;
    if (k > 1.05) k = 1.05;
  }
  // Only zero or negative results are replaced; a small positive factor passes unchanged.
  return k <= 0 ? 0.05 : k;
}

double TWK4::f_kWAC2(double& HourIonLoad) const {
  // The bound is written back through the reference, so the caller's variable changes too. At 185
  // the cubic gives about 1.009.
  if (HourIonLoad > 185) HourIonLoad = 185;
  const double y = HourIonLoad;
  return 2.40885e-7 * CheckedPow(y, 3) - 0.000102734375 * CheckedPow(y, 2) + 0.01521614 * y + 0.184844;
}

double TWK4::f_kWAC3() const {
  const double t = State().FeedWater.TempC;
  double k = 0;
  if (Process() == core::process::BrackishSoftening) {
    k = 0.1328 * CheckedLog(t) + 0.6363;
    if (k > 1.2) k = 1.2;
  } else {
    k = 0.0002666667 * CheckedPow(t, 2) + 0.01466667 * t + 0.72;
    if (k > 1.4) k = 1.4;
  }
  // Applied after the general cap: at 20 deg C the quadratic gives 1.12, which WAC softening
  // reduces to 1.
  if (Process() == core::process::SofteningWac && k > 1) k = 1;
  return k;
}

double TWK4::f_kWAC4(double ThtoAlk) const {
  if (Process() == core::process::SofteningWac || Process() == core::process::BrackishSoftening) return 1;
  const double r = ThtoAlk;
  const double t = State().FeedWater.TempC;
  const double q = -1.333 * CheckedPow(r, 2) + 1.5333 * r + 0.49667;
  // A straight line in temperature that equals q at 5 deg C and 1 at 15 deg C. For r = 0.8, q is
  // 0.870, so 25 deg C gives 1.130.
  const double k = q + q * 5 / 10 - 5.0 / 10 + (1 - q) / 10 * t;
  return k > 1.4 ? 1.4 : k;
}

double TWK4::f_kWAC5(double BvhReg) const {
  // The cap holds up to BvhReg = 20; at 30 the factor is 0.975. There is no lower bound.
  const double k = 1.05 - 0.0025 * BvhReg;
  return k > 1 ? 1 : k;
}

// ---------------------------------------------------------------- hardness leakage

double TWK4::HardLeak(double ThtoAlk, double slope, double intercept) const {
  double r = ThtoAlk;
  // The floor keeps both fits positive: at 0.65 they give about 0.065 and 0.015 meq/l, while a
  // little lower the logarithm would drive them below zero.
  if (r < 0.65) r = 0.65;
  return (slope * CheckedLog(r) + intercept) * (core::IsSet(Units().Metric) ? 1 : 50);
}

double TWK4::f_HardLeakAvge(double ThtoAlk) const { return HardLeak(ThtoAlk, 1.0294, 0.5085); }

double TWK4::f_HardLeakPlateau(double ThtoAlk) const { return HardLeak(ThtoAlk, 0.6607, 0.2996); }

}  // namespace plz::resins
