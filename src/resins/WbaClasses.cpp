/*
 * Models four weak-base anion resins with one shared class driven by constant data records. Each
 * record holds plain figures plus a capacity model tag, and that tag selects the laws for base
 * capacity, its correction factors and the pressure drop factor. Temperatures, layout and
 * regeneration systems are read from the plant state at each call, and unit factors are removed
 * before a fit and put back after it. One correction factor also reads back a running capacity
 * through a callback, so its answer depends on whether a run has already recorded one. Name lookup
 * and factory at the end connect list entries to the concrete classes.
 */
#include "resins/WbaClasses.h"

#include <array>
#include <cstdint>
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
using rules::F32;
using wba::CapacityModel;
using WbaClassData = wba::ClassData;

namespace {

// The middle entries of compaction and velNaOH are stored positive because Falling subtracts them.
// Here dpB is added in the pressure drop law, so its sign matters.
const WbaClassData kTBW2{
    .className = "TBW2",
    .listEntry = "Tarvon BW-2",
    .gradeResin = "",
    .nameResin = "BW-2",
    .priceWBA = 284,
    .swelling = 1.22,
    .displaceRecycl = 3.5,
    .displaceNoRecycl = 2.0,
    .rinse = 5,
    .maxOrg = 12,
    .capTot = 1200,
    .backWash = 4,
    .recycleTime = 30,
    .dpA = 0.9769,
    .dpB = 0.2925,
    .compaction = {0.01066667, 0.12, 16.13},
    .velNaOH = {0.0023809, 0.016667, 4.9285},
    .bvhByLayout = true,
    .capacity = CapacityModel::FitA,
};
const WbaClassData kPelB560{
    .className = "PelB560",
    .listEntry = "Strativ Pel B-560",
    .gradeResin = "Strativ Pellion",
    .nameResin = "B-560",
    .priceWBA = 154,
    .swelling = 1.2,
    .displaceRecycl = 2.5,
    .displaceNoRecycl = 2.0,
    .rinse = 3,
    .maxOrg = 15,
    .capTot = 1300,
    .backWash = 3,
    .recycleTime = 20,
    .dpA = 1.155,
    .dpB = -0.4643,
    .compaction = {0.012, 0.22, 13},
    .velNaOH = {0.002619, 0.02976, 5.0357},
    .bvhByLayout = true,
    .capacity = CapacityModel::FitB,
};
// Differs from kPelB560 in identity, price and swelling only; both use the FitB laws.
const WbaClassData kOrvB1{
    .className = "OrvB1",
    .listEntry = "Orvane B1",
    .gradeResin = "Orvane",
    .nameResin = "B1",
    .priceWBA = 44,
    .swelling = 1.22,
    .displaceRecycl = 2.5,
    .displaceNoRecycl = 2.0,
    .rinse = 3,
    .maxOrg = 15,
    .capTot = 1300,
    .backWash = 3,
    .recycleTime = 20,
    .dpA = 1.155,
    .dpB = -0.4643,
    .compaction = {0.012, 0.22, 13},
    .velNaOH = {0.002619, 0.02976, 5.0357},
    .bvhByLayout = true,
    .capacity = CapacityModel::FitB,
};
// The only record with the LogRatio model. With bvhByLayout false, its maximum flow stays at 40
// BV/h in every layout.
const WbaClassData kOrvB2{
    .className = "OrvB2",
    .listEntry = "Orvane B2",
    .gradeResin = "Orvane",
    .nameResin = "B2",
    .priceWBA = 49,
    .swelling = 1.25,
    .displaceRecycl = 2.5,
    .displaceNoRecycl = 2.0,
    .rinse = 3,
    .maxOrg = 15,
    .capTot = 1800,
    .backWash = 4,
    .recycleTime = 20,
    .dpA = 1.155,
    .dpB = -0.4643,
    .compaction = {0.012, 0.22, 13},
    .velNaOH = {0.002619, 0.02976, 5.0357},
    .bvhByLayout = false,
    .capacity = CapacityModel::LogRatio,
};

constexpr std::array<const WbaClassData*, 4> kWbaClasses{&kTBW2, &kPelB560, &kOrvB1, &kOrvB2};
// Same order as kMake in CreateWbaModel, which picks the constructor by index; a new class must be
// entered at the same position in both.
constexpr std::array<std::string_view, 4> kWbaNames{"TBW2", "PelB560", "OrvB1", "OrvB2"};

// P_k = a x^2 + b x + c, k = 0 to 5, for the capacity polynomial in the specific flow.
struct Quadratic {
  double a, b, c;
};
using WbaCapacitySet = std::array<Quadratic, 6>;

// Row k belongs to the k-th power of the specific flow. The tiny figures of the last rows still
// count: at 60 BV/h the fifth power is 7.776e8, so the last constant alone contributes about
// -7316.
constexpr WbaCapacitySet kSetA{{
    {0.00657066554235249, -0.57196860734498, 1050.0592123981},
    {-0.00186515289950529, 0.263526972301057, -18.7232787662897},
    {0.000154816638924138, -0.0213918992608276, 1.3801724133103},
    {-5.69899875463985e-6, 0.000850261509282969, -0.0664762565775489},
    {9.37917821340996e-8, -1.50527284618199e-5, 0.00134413096775575},
    {-5.73441033701149e-10, 9.67949888402299e-8, -9.4090328577586e-6},
}};
constexpr WbaCapacitySet kSetB{{
    {-0.00419810131389085, 0.904478013214855, 1052.27087415508},
    {0.000805883025356712, -0.0719799869720926, -15.8213943269207},
    {-4.36024355761194e-5, -0.00158653123192599, 1.24265366942998},
    {1.0758661416554e-6, 0.000321386982900185, -0.0611819917412002},
    {-1.543590912012e-8, -8.32637012110688e-6, 0.00123574069205648},
    {9.85642038272628e-11, 6.29704213914845e-8, -8.6073595020964e-6},
}};

double Square(double x) { return CheckedPow(x, 2); }

// c2 T^2 - c1 T + c0
double Falling(const double (&c)[3], double t) { return core::Checked(c[0] * Square(t) - c[1] * t + c[2]); }

template <class T>
std::unique_ptr<WbaResinModel> Make(ResinEnv env) {
  return std::make_unique<T>(std::move(env));
}

}  // namespace

// ---------------------------------------------------------------- creation

WbaModel::WbaModel(ResinEnv env, const WbaClassData& data)
    : WbaResinModel(env), data_(data), capacityRecord_(std::move(env.wbaCapacity)) {
  // The base is initialised before the members, so it receives the whole environment before the
  // capacity callback is moved out of it.
  GradeResin = data_.gradeResin;
  NameResin = data_.nameResin;
  PriceWBA = data_.priceWBA;
}

// ---------------------------------------------------------------- bed and hydraulics

double WbaModel::f_DpWBA(double VelWBA) const {
  const double v = CheckedDiv(VelWBA, Units().Velocity);
  return CheckedExp(data_.dpA * CheckedLog(v) + data_.dpB);
}

double WbaModel::f_Swelling() const { return data_.swelling; }

double WbaModel::f_MaxDpWBA() const { return 100.0 * Units().Pressure; }

double WbaModel::f_CapTot() const { return data_.capTot * Units().Capacity; }

double WbaModel::f_InertDepth(double VesselDia) const {
  const auto& config = State().PlantConfig;
  // The WBA system sets the first two flags, but the air block is taken from the anion
  // regeneration system.
  const std::int16_t s = config.WbaRegenSys;
  return rules::InertLayerDepth(VesselDia, Units(), s == core::regen::Strativ || s == core::regen::Ufd,
                                s == core::regen::PackedBed, config.AnionRegenSys == core::regen::AirBlock,
                                config.AnionInert);
}

double WbaModel::f_kDpWBA(double OpCapWBA) const {
  if (data_.capacity != CapacityModel::FitA) return 1;
  // Only FitA resins get a surcharge. It starts at an operating capacity of 900, where q reaches
  // 1; at 1100 the factor is 1.3.
  const double q = 0.0015 * CheckedDiv(OpCapWBA, Units().Capacity) - 0.35;
  return q >= 1 ? q : 1;
}

double WbaModel::f_BackWash() const { return data_.backWash * Units().Velocity; }

double WbaModel::f_BvHmax() const {
  double bvh = 40;
  if (data_.bvhByLayout) {
    const std::int16_t layout = State().PlantConfig.AnionLayout;
    // Any layout other than the two named ones gets 60.
    bvh = layout == core::anion_layout::Wba ? 40 : layout == core::anion_layout::WbaSba ? 45 : 60;
  }
  return bvh * Units().SpecificFlow;
}

// ---------------------------------------------------------------- operating capacity

double WbaModel::FitCapacity(double CO2WBA, double BvhWBA) const {
  const WbaCapacitySet& set = data_.capacity == CapacityModel::FitA ? kSetA : kSetB;
  const double sf = Units().SpecificFlow;
  // CO2 above 200 counts as 200, for the polynomial and for the high-flow correction alike.
  const double x = F32(CO2WBA > 200 ? 200 : CO2WBA);
  const bool high = rules::AboveAsSingle(BvhWBA, 60 * sf);
  // The polynomial is not evaluated beyond 60 BV/h; higher flows take its value at 60 and are
  // corrected after the sum.
  const double y = high ? 60 : CheckedDiv(BvhWBA, sf);
  double sum = 0;
  for (std::size_t k = 0; k < set.size(); ++k) {
    const double p = set[k].a * Square(x) + set[k].b * x + set[k].c;
    // Sums P_k(x) * y^k. For kSetA with x = 0 and y = 20 the terms 1050.1 - 374.5 + 552.1 - 531.8
    // + 215.1 - 30.1 give about 881.
    sum += k == 0 ? p : p * CheckedPow(y, static_cast<double>(k));
  }
  double result = core::Checked(Units().Capacity * sum);
  if (high) {
    const double f = CheckedDiv(BvhWBA, sf);
    const double m = 4.58839e-7 * Square(x) + 0.000162348 * x + 0.899177;
    // The factor is a straight line in f, 1 at 60 BV/h and m at 80, so the capacity has no step at
    // the limit. For x = 100, m is 0.92, and 70 BV/h gives 0.96.
    result = core::Checked(result * (f * (m - 1) / 20 + (m - (m - 1) * 80 / 20)));
  }
  return result;
}

double WbaModel::RatioCapacity(double CO2WBA, double BvhWBA) const {
  const double c = CO2WBA > 10 ? 10 : CO2WBA;
  const double anions = CheckedDiv(State().FeedWater.StrongAnions, Units().Concentration);
  const double f = CheckedDiv(BvhWBA, Units().SpecificFlow);
  // With c = 10, anions = 10 and f = 20 the ratio is 1e5 / 10 / 400 = 25, and the cubic in ln 25
  // gives about 1443.
  double r = CheckedDiv(CheckedDiv(c * 1e4, anions), Square(f));
  // Keeps the logarithm defined when there is no CO2 and the ratio would be 0.
  if (r < 0.01) r = 0.01;
  const double x = CheckedLog(r);
  return core::Checked((1.3710576 * CheckedPow(x, 3) - 16.203 * Square(x) + 169.7275 * x + 1018.66) * Units().Capacity);
}

double WbaModel::f_BaseCapWBA(double CO2WBA, double BvhWBA) const {
  if (data_.capacity == CapacityModel::LogRatio) return RatioCapacity(CO2WBA, BvhWBA);
  return FitCapacity(CO2WBA, BvhWBA);
}

double WbaModel::f_kWBA1() const { return 1; }

double WbaModel::f_kWBA2() const {
  const double t = State().FeedWater.TempC;
  switch (data_.capacity) {
    case CapacityModel::FitA: return -0.00004 * Square(t) + 0.005 * t + 0.886;
    case CapacityModel::FitB: return -0.00007333 * Square(t) + 0.00616667 * t + 0.881;
    case CapacityModel::LogRatio: break;
  }
  // The LogRatio law, reached through the break; it is about 1 at 25 deg C.
  return 0.1243 * CheckedLog(t) + 0.6;
}

double WbaModel::f_kWBA3(double CLtoFMA) const {
  const double c = CLtoFMA;
  // Both quadratics pass through 1 at CLtoFMA = 50 and fall beyond it; LogRatio resins get no
  // chloride correction.
  switch (data_.capacity) {
    case CapacityModel::FitA: return core::Checked(-4e-6 * Square(c) - 0.0005 * c + 1.035);
    case CapacityModel::FitB: return core::Checked(-8e-6 * Square(c) + 0.0002 * c + 1.01);
    case CapacityModel::LogRatio: break;
  }
  return 1;
}

double WbaModel::RunningCapacity() const {
  // A missing callback gives 0, the same answer that f_kWBA4 takes as no running capacity yet.
  if (!capacityRecord_) return 0;
  const std::int16_t layout = State().PlantConfig.AnionLayout;
  const bool newPlant = State().RunState.DesignType == core::design_type::NewPlant;
  WbaCapacityRecord record{};
  // The record must fit both the layout and the design type, since trains and single WBA units
  // keep separate results.
  if (core::layout::IsTrain(layout)) {
    record = newPlant ? WbaCapacityRecord::AnionTrainDesignWbaOperatingCapacity
                      : WbaCapacityRecord::AnionTrainRvpWbaOperatingCapacity;
  } else {
    record = newPlant ? WbaCapacityRecord::WbaDesignOperatingCapacity : WbaCapacityRecord::WbaRvpOperatingCapacity;
  }
  return capacityRecord_(record);
}

double WbaModel::f_kWBA4(double RegLevWBA) const {
  double level = CheckedDiv(RegLevWBA, Units().RegenLevel);
  // The level is held within 60 to 120, which confines the logarithmic factor for the two fit
  // models to about 1.0 to 1.1.
  if (level < 60) level = 60;
  if (level > 120) level = 120;
  const double l = F32(level);
  if (data_.capacity != CapacityModel::LogRatio) return 0.1443 * CheckedLog(l) + 0.4093;

  const double c = F32(RunningCapacity());
  // The ratio rates a running capacity: before the first run has one there is nothing to correct.
  if (c == 0) return 1;
  // A level of 60 gives 1500, so with a running capacity of 1500 the ratio is 1 and the factor
  // 0.9513. The cap of 1.1 takes effect at a ratio of about 2.5. The zero test above must come
  // first, as c is the divisor.
  const double r = F32(CheckedDiv(l / 40 * 1000, CheckedDiv(c, Units().Capacity)));
  const double k = 0.1623 * CheckedLog(r) + 0.9513;
  return k > 1.1 ? 1.1 : k;
}

double WbaModel::f_BaseCapWBA_New(double ServTimeWBA) const {
  const double cap = Units().Capacity;
  const std::int16_t process = State().RunState.ProcessCode;
  switch (data_.capacity) {
    case CapacityModel::FitA:
      // Plating processes get a fixed capacity, whatever the service time.
      if (core::IsPlating(process)) return 800 * cap;
      break;
    case CapacityModel::FitB:
      if (core::IsPlating(process)) return 850 * cap;
      break;
    case CapacityModel::LogRatio:
      // No capacity law for the rinse-water processes: fail rather than answer a capacity of 0
      // that the design would divide by.
      Missing("f_BaseCapWBA_New");
  }
  // Service times above 30 count as 30, where the polynomials reach about 958 for FitA and 1011
  // for FitB. The bound keeps the fifth-degree terms from taking over.
  const double t = ServTimeWBA > 30 ? 30 : ServTimeWBA;
  auto pw = [t](double n) { return CheckedPow(t, n); };
  double value = 0;
  if (data_.capacity == CapacityModel::FitA) {
    value = 2.12424916546857e-5 * pw(5) - 0.00313328947475278 * pw(4) + 0.17139684502489 * pw(3) -
            4.59341126353316 * pw(2) + 63.9597160969109 * t + 567.465765941376;
  } else {
    value = 0.000102514152514151 * pw(5) - 0.0100514152514151 * pw(4) + 0.391242340992337 * pw(3) -
            7.717276057276 * pw(2) + 81.6404845154841 * t + 594.343156843158;
  }
  return core::Checked(value * cap);
}

// ---------------------------------------------------------------- organics

double WbaModel::f_MaxOrgWBA() const { return data_.maxOrg; }

double WbaModel::f_OrgEffic() const { return 65; }

// ---------------------------------------------------------------- regeneration

double WbaModel::f_DisplaceRecycl() const { return core::RoundHalfUp(data_.displaceRecycl * Units().BedVolumes, 1); }

double WbaModel::f_DisplaceNoRecycl() const {
  // Rounding follows the unit conversion, so it applies to the figure in the user's unit.
  return core::RoundHalfUp(data_.displaceNoRecycl * Units().BedVolumes, 1);
}

double WbaModel::f_Rinse() const { return core::RoundHalfUp(data_.rinse * Units().BedVolumes, 1); }

// For kTBW2 at 20 deg C: 4.27 - 2.4 + 16.13 = 18.0 before the velocity factor.
double WbaModel::f_ComPaction() const { return Falling(data_.compaction, State().FeedWater.TempC) * Units().Velocity; }

double WbaModel::f_VelNaOH() const {
  const std::int16_t s = State().PlantConfig.AnionRegenSys;
  // Only these two systems use the temperature law, raised by 10 %: for kTBW2 at 20 deg C, 5.55 *
  // 1.1 = 6.10. The others use a fixed 4.
  if (s == core::regen::Strativ || s == core::regen::Ufd)
    return Falling(data_.velNaOH, State().FeedWater.TempC) * Units().Velocity * 1.1;
  return 4.0 * Units().Velocity;
}

double WbaModel::f_RecycleTime() const { return data_.recycleTime; }

// ---------------------------------------------------------------- classes

TBW2::TBW2(ResinEnv env) : WbaModel(std::move(env), kTBW2) {}
PelB560::PelB560(ResinEnv env) : WbaModel(std::move(env), kPelB560) {}
OrvB1::OrvB1(ResinEnv env) : WbaModel(std::move(env), kOrvB1) {}
OrvB2::OrvB2(ResinEnv env) : WbaModel(std::move(env), kOrvB2) {}

std::span<const std::string_view> WbaClassNames() { return kWbaNames; }

std::string_view WbaClassForEntry(std::string_view listEntry) {
  for (const WbaClassData* c : kWbaClasses) {
    // Compares the whole text, case included; the returned name can go straight to CreateWbaModel,
    // which answers an empty one with nullptr.
    if (listEntry == c->listEntry) return c->className;
  }
  return {};
}

std::unique_ptr<WbaResinModel> CreateWbaModel(std::string_view className, ResinEnv env) {
  using Factory = std::unique_ptr<WbaResinModel> (*)(ResinEnv);
  static constexpr std::array<Factory, 4> kMake{Make<TBW2>, Make<PelB560>, Make<OrvB1>, Make<OrvB2>};
  for (std::size_t i = 0; i < kWbaNames.size(); ++i) {
    // Moving inside the loop is sound because the match returns at once, so the environment is
    // consumed at most once.
    if (kWbaNames[i] == className) return kMake[i](std::move(env));
  }
  return nullptr;
}

}  // namespace plz::resins
