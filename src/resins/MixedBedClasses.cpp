/*
 * Answers the hydraulic, regeneration and capacity questions for seven mixed beds from one
 * constant row per class. The factory matches the class name, the chosen class hands its row to
 * the shared base, and the base's methods combine that row with the unit system. Acid, layout and
 * process are read from the design state at each call, so those answers follow later changes to
 * it, while the price records are picked once, in the constructor. A figure that a class does not
 * have ends in Missing instead of a number.
 */
#include "resins/MixedBedClasses.h"

#include <array>
#include <utility>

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
using mixedbed::CausticCubic;
using MixedBedClassData = mixedbed::ClassData;
using mixedbed::FlowFactor;
using mixedbed::OrganicsLaw;
using mixedbed::PressureLaw;

namespace {

constexpr PressureLaw kMbOrv{1.1297, 0.4175, 1};
// Same curve as kMbOrv scaled by 0.94: at 30 m/h the gradient is about 30.7 there and 28.9 here.
constexpr PressureLaw kMbOrvK2{1.1297, 0.4175, 0.94};
constexpr PressureLaw kMbPel{1.2031, 1.0028, 1};
constexpr PressureLaw kMbPel12{1.2031, 1.0028, 1.12};
constexpr PressureLaw kMbTarvon{1.1587, 0.139, 1};
constexpr PressureLaw kSacGel{1.1786, 0.6403, 1};
constexpr PressureLaw kSacK2{1.1786, 0.6403, 0.9};
constexpr PressureLaw kSacMacro{1.2631, 1.076, 1};
constexpr PressureLaw kSac640K{1.08, -0.0968, 1};
constexpr PressureLaw kSbaOrv{1.1133, 0.1162, 1};
constexpr PressureLaw kSbaPel{1.115, 0.4643, 1};

constexpr OrganicsLaw kGel = OrganicsLaw::Gel;
constexpr OrganicsLaw kMacro = OrganicsLaw::Macroporous;

// clang-format off
const MixedBedClassData kMBGelOrv08{"MBGelOrv08", "Orvane", "K1", "N1", 1, 1, 14, 19, 59, 54,
    kMbOrv, kSacGel, kSbaOrv, 1.08, 1.2, 100, 100, 50, 8, 13.5, 6, false, 5, true,
    900, 400, 0, 3, kGel, CausticCubic::CoFlow, FlowFactor::None};
// The rows are positional. Prices run priceH, priceNa, priceOh, priceCl, and backwash velocities
// run bed, cation, anion, so two swapped neighbours would still compile and give wrong answers.
const MixedBedClassData kMBGelOrv10{"MBGelOrv10", "Orvane", "K2", "N1", 1, 1, 24, 29, 59, 54,
    kMbOrvK2, kSacK2, kSbaOrv, 1.07, 1.2, 100, 100, 50, 8, 15, 6, false, 5, true,
    900, 400, 900, 3, kGel, CausticCubic::CoFlow, FlowFactor::AsPassed};
const MixedBedClassData kMBGel10mpOrv{"MBGel10mpOrv", "Orvane", "K2", "NM", 1, 1, 24, 29, 84, 79,
    kMbOrvK2, kSacK2, kSbaOrv, 1.07, 1.15, 150, 150, 50, 8, 15, 6, false, 5, true,
    900, 350, 900, 7, kMacro, CausticCubic::CoFlow, FlowFactor::None};
const MixedBedClassData kMBmpOrvan{"MBmpOrvan", "Orvane", "KM", "NM", 1, 1, 34, 39, 84, 79,
    kMbOrv, kSacMacro, kSbaPel, 1.04, 1.15, 150, 120, 50, 7, 12, 6, false, 5, false,
    800, 350, 750, 7, kMacro, CausticCubic::Nm, FlowFactor::InBedVolumes};
const MixedBedClassData kMBGel10{"MBGel10", "", "KG-2", "NG-3", 1, 1, 254, 259, 299, 294,
    kMbTarvon, kSacGel, kSacGel, 1.07, 1.2, 150, 150, 40, 10, 14, 8, true, 8, false,
    900, 400, 900, 3, kGel, CausticCubic::CoFlow, FlowFactor::AsPassed};
// The Pellion cation resins are sold in the hydrogen form only: one price record for both forms.
const MixedBedClassData kMBGelPel10{"MBGelPel10", "Pellion", "710K", "620N", 0, 1, 89, 89, 104, 99,
    kMbPel, kSacMacro, kSbaPel, 1.08, 1.25, 150, 120, 50, 8, 15, 6, false, 5, false,
    1000, 400, 900, 2, kGel, CausticCubic::CoFlow, FlowFactor::AsPassed};
const MixedBedClassData kMBGelPel12{"MBGelPel12", "Pellion", "640K", "620N", 0, 1, 94, 94, 104, 99,
    kMbPel12, kSac640K, kSbaPel, 1.06, 1.25, 150, 120, 50, 8, 15, 6, false, 5, false,
    1000, 400, 900, 2, kGel, CausticCubic::CoFlow, FlowFactor::AsPassed};
// clang-format on

constexpr std::array<std::string_view, 7> kNames{"MBGelPel10",   "MBGelPel12", "MBGelOrv08", "MBGelOrv10",
                                                 "MBGel10mpOrv", "MBmpOrvan",  "MBGel10"};

template <class T>
std::unique_ptr<MixedBedResinModel> Make(ResinEnv env) {
  return std::make_unique<T>(std::move(env));
}

}  // namespace

double mixedbed::SilicaCapacity(double TempMix, double SiO2) {
  // The clamp comes before both exponents, so a and b are those of 25 deg C for any colder water.
  const double t = TempMix < 25 ? 25 : TempMix;
  const double a = CheckedExp(0.3504 * CheckedLog(t) - 1.8695);
  const double b = CheckedExp(3.3866 - 0.8431 * CheckedLog(t));
  // This is the power law e^b * SiO2^a. At 25 deg C a is about 0.476 and e^b about 7.1, so 1 mg/l
  // gives 7.1 g/l and 2 mg/l gives about 9.9. The silica content must be above zero for its
  // logarithm to exist.
  return CheckedExp(a * CheckedLog(SiO2) + b);
}

// ---------------------------------------------------------------- creation

MixedBedModel::MixedBedModel(ResinEnv env, const MixedBedClassData& data)
    : MixedBedResinModel(env), data_(data), anionLoad_(std::move(env.polishAnionLoad)) {
  // The base is built from env before polishAnionLoad is moved out of it; reversing that would
  // hand the base an emptied callback.
  GradeResin = data_.gradeResin;
  NameCationMB = data_.nameCation;
  NameAnionMB = data_.nameAnion;
  WriteWarnFlag(core::StoWarn::PolishSacSodiumFormOffered, data_.sodiumOffered);
  WriteWarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered, data_.hydroxideOffered);
  const auto& config = State().PlantConfig;
  // Chosen from the resin form at creation and not revisited by the methods here: MBGelOrv08 takes
  // record 14 in hydrogen form and 19 otherwise. A later change of form needs a new model or a new
  // assignment.
  PriceSACMB = config.PolishHForm == core::FlagTrue ? data_.priceH : data_.priceNa;
  PriceSBAMB = config.PolishOhForm == core::FlagTrue ? data_.priceOh : data_.priceCl;
}

// ---------------------------------------------------------------- hydraulics

double MixedBedModel::Gradient(const PressureLaw& law, double VeloPoLish) const {
  // The coefficients fit m/h, so the velocity is converted first. It must be positive, because the
  // law takes its logarithm.
  const double v = CheckedDiv(VeloPoLish, Units().Velocity);
  return law.c * CheckedExp(law.a * CheckedLog(v) - law.b);
}

double MixedBedModel::f_DpMB(double VeloPoLish) const { return Gradient(data_.dpMB, VeloPoLish); }

double MixedBedModel::f_DpSAC(double VeloPoLish) const { return Gradient(data_.dpSAC, VeloPoLish); }

double MixedBedModel::f_DpSBA(double VeloPoLish) const { return Gradient(data_.dpSBA, VeloPoLish); }

double MixedBedModel::f_SwellingSAC() const { return data_.swellingSAC; }

double MixedBedModel::f_SwellingSBA() const { return data_.swellingSBA; }

double MixedBedModel::f_MaxDpMB() const {
  // Only the limit depends on the process: MBmpOrvan allows 150 kPa in condensate polishing and
  // 120 elsewhere.
  const bool condensate = State().RunState.ProcessCode == core::process::CondensatePolishing;
  return (condensate ? data_.maxDp6 : data_.maxDp) * Units().Pressure;
}

double MixedBedModel::f_Bvh_PoLish() const { return data_.bvh * Units().SpecificFlow; }

double MixedBedModel::f_BvHmax() const {
  const double uc = Units().Concentration;
  const double cations = State().FeedWater.TotalCations;
  // Without a callback the load is 0, which the tests below treat as no information rather than as
  // very clean water.
  const double load = anionLoad_ ? anionLoad_() : 0;
  const bool working = State().PlantConfig.CationRegenSys == core::regen::WorkingMixedBed;
  // Either stream alone can raise the limit. With uc = 1, a working bed with cations at 0.7 gets
  // 50, but a load of 0.3 lifts the same bed to 60.
  if ((working && cations < 0.5 * uc) || (load != 0 && load < 0.5 * uc)) return 60;
  // Compared in single precision, so a value that equals uc once rounded to a float does not count
  // as below it and stays at 40.
  if ((working && rules::BelowAsSingle(cations, uc)) || (load != 0 && rules::BelowAsSingle(load, uc))) return 50;
  return 40;
}

double MixedBedModel::f_PropSACpolish() const {
  // Both conditions are needed; a class without the share keeps 35 per cent even when ready-to-use
  // resins are selected.
  if (data_.readyToUseShare && core::IsSet(State().PlantConfig.ReadyToUse)) return 30;
  return 35;
}

// ---------------------------------------------------------------- regeneration levels

double MixedBedModel::ByUnitSystem(double metric, double us) const {
  // The US figures are round catalogue-style values, not conversions: 100 g/l is about 6.2 lb/ft3,
  // yet its partner is 7. Do not multiply the result by Units().RegenLevel.
  return Units().Metric == core::FlagTrue ? metric : us;
}

double MixedBedModel::f_RegLevSAC_PoLish() const {
  // A class with tarvonLevels ignores the process here, so MBGel10 keeps the ordinary levels in
  // condensate polishing too.
  const bool condensate = !data_.tarvonLevels && State().RunState.ProcessCode == core::process::CondensatePolishing;
  if (Hcl()) return condensate ? ByUnitSystem(120, 8) : ByUnitSystem(100, 7);
  return condensate ? ByUnitSystem(180, 12) : ByUnitSystem(150, 10);
}

double MixedBedModel::f_RegLevSBA_PoLish() const {
  const bool condensate = !data_.tarvonLevels && State().RunState.ProcessCode == core::process::CondensatePolishing;
  return condensate ? ByUnitSystem(120, 8) : ByUnitSystem(100, 7);
}

double MixedBedModel::f_RegLevSAC_Min() const {
  // The default of 60 holds for either acid outside condensate polishing. Unlike the recommended
  // levels, the limits are metric figures converted on return.
  double level = 60;
  if (data_.tarvonLevels) {
    level = Hcl() ? 60 : 80;
  } else if (State().RunState.ProcessCode == core::process::CondensatePolishing) {
    level = Hcl() ? 80 : 100;
  }
  return level * Units().RegenLevel;
}

double MixedBedModel::f_RegLevSAC_Max() const { return (Hcl() ? 250.0 : 350.0) * Units().RegenLevel; }

double MixedBedModel::f_RegLevSBA_Min() const { return 80.0 * Units().RegenLevel; }

double MixedBedModel::f_RegLevSBA_Max() const { return 300.0 * Units().RegenLevel; }

// ---------------------------------------------------------------- regeneration steps

double MixedBedModel::f_BackWashMB() const { return data_.backWashMB * Units().Velocity; }

double MixedBedModel::f_BackWashSBA() const { return data_.backWashSBA * Units().Velocity; }

double MixedBedModel::f_BackWashSAC() const { return data_.backWashSAC * Units().Velocity; }

double MixedBedModel::f_VelHOH() const { return (SeparateVessels() ? 4.0 : 3.0) * Units().Velocity; }

// Rounded after conversion, so the single decimal applies to the engineer's unit and not to the
// metric figure.
double MixedBedModel::f_Displct() const { return core::RoundHalfUp(2.5 * Units().BedVolumes, 1); }

double MixedBedModel::f_Rinse() const {
  // Separate vessels override the class figure: MBGel10 goes from 8 to 10 bed volumes, the other
  // classes from 5 to 10.
  const double bv = SeparateVessels() ? 10 : data_.rinse;
  return core::RoundHalfUp(bv * Units().BedVolumes, 1);
}

// ---------------------------------------------------------------- capacities, silica, organics

double MixedBedModel::f_BaseCapSAC(double) const { return data_.capSAC * Units().Capacity; }

double MixedBedModel::f_BaseCapSBA(double) const { return data_.capSBA * Units().Capacity; }

double MixedBedModel::f_CapSACinLeak() const {
  // Zero in the row means that the class has no such capacity, so it must not be returned as a
  // real value.
  if (data_.capSACinLeak == 0) Missing("f_CapSACinLeak");
  return data_.capSACinLeak * Units().Capacity;
}

double MixedBedModel::f_CapSBAtoSI(double TempMix, double SiO2MB) const {
  return mixedbed::SilicaCapacity(TempMix, SiO2MB);
}

double MixedBedModel::f_MaxOrgSBAMB() const { return data_.maxOrg; }

double MixedBedModel::f_OrgEffic(double TempMix) const {
  // At 20 deg C the gel line gives about 10 and the macroporous one 28. The cap of 50 is not
  // reached at temperatures above zero, and there is no lower clamp.
  const double e = data_.organics == OrganicsLaw::Gel ? 13.333 - 0.1667 * TempMix : 36 - 0.4 * TempMix;
  return e > 50 ? 50 : e;
}

double MixedBedModel::f_MinNaOHtoSi(double TempOH) const {
  const double t = TempOH;
  // The ratio falls as the caustic warms: from 20 to 40 deg C this cubic goes from about 19.7 to
  // 17.5, the other from about 17.3 to 14.5, both including the factor 1.5.
  if (data_.caustic == CausticCubic::Nm) {
    return core::Checked(1.5 * (-0.000974 * CheckedPow(t, 3) + 0.0935 * CheckedPow(t, 2) - 2.954497354 * t + 42.6));
  }
  return core::Checked(1.5 *
                       (-0.0007089947 * CheckedPow(t, 3) + 0.0689947 * CheckedPow(t, 2) - 2.249471 * t + 34.6111));
}

double MixedBedModel::f_KBvH(float BvhSACpolish) const {
  switch (data_.flowFactor) {
    case FlowFactor::None: break;
    // The factor is about 1.00 for an argument of 100 and 1.20 for 40, so slower flow raises it.
    case FlowFactor::AsPassed: return -0.2164 * CheckedLog(BvhSACpolish) + 1.9966;
    case FlowFactor::InBedVolumes: return -0.2164 * CheckedLog(CheckedDiv(BvhSACpolish, Units().SpecificFlow)) + 1.9966;
  }
  // Reached by FlowFactor::None, and by any new enumerator that gets no case. No return follows,
  // so the code relies on Missing not returning.
  Missing("f_KBvH");
}

// The correction factors ignore their arguments; multiplying by them changes nothing.
double MixedBedModel::f_kSAC1(double) const { return 1; }
double MixedBedModel::f_kSAC2(double) const { return 1; }
double MixedBedModel::f_kSBA1(double) const { return 1; }
double MixedBedModel::f_kSBA2(double) const { return 1; }
double MixedBedModel::f_kSBA3(double) const { return 1; }
double MixedBedModel::f_kSBA4(double) const { return 1; }

// ---------------------------------------------------------------- classes

MBGelOrv08::MBGelOrv08(ResinEnv env) : MixedBedModel(std::move(env), kMBGelOrv08) {}
// The base keeps a reference to the row, not a copy, so a row must outlive its models; the
// file-scope constants do.
MBGelOrv10::MBGelOrv10(ResinEnv env) : MixedBedModel(std::move(env), kMBGelOrv10) {}
MBGel10mpOrv::MBGel10mpOrv(ResinEnv env) : MixedBedModel(std::move(env), kMBGel10mpOrv) {}
MBmpOrvan::MBmpOrvan(ResinEnv env) : MixedBedModel(std::move(env), kMBmpOrvan) {}
MBGel10::MBGel10(ResinEnv env) : MixedBedModel(std::move(env), kMBGel10) {}
MBGelPel10::MBGelPel10(ResinEnv env) : MixedBedModel(std::move(env), kMBGelPel10) {}
MBGelPel12::MBGelPel12(ResinEnv env) : MixedBedModel(std::move(env), kMBGelPel12) {}

std::span<const std::string_view> MixedBedClassNames() { return kNames; }

std::unique_ptr<MixedBedResinModel> CreateMixedBedModel(std::string_view className, ResinEnv env) {
  using Factory = std::unique_ptr<MixedBedResinModel> (*)(ResinEnv);
  // Must stay in the order of kNames, since the index found there selects the factory here. A new
  // class needs an entry in both arrays at the same position.
  static constexpr std::array<Factory, 7> kMake{Make<MBGelPel10>, Make<MBGelPel12>,   Make<MBGelOrv08>,
                                                Make<MBGelOrv10>, Make<MBGel10mpOrv>, Make<MBmpOrvan>,
                                                Make<MBGel10>};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The match is exact and case-sensitive, and env is moved only once a name has matched.
    if (kNames[i] == className) return kMake[i](std::move(env));
  }
  return nullptr;
}

}  // namespace plz::resins
