/*
 * Describes 21 strong-base anion resin classes as constant tables and creates the matching model
 * from a class name. Small constexpr helpers fill the positional aggregates from which the class
 * tables are assembled, so a figure shared by several classes is written once. Each class
 * constructor hands its own table to SbaModel together with the environment. CreateSbaModel finds
 * the name in one array and calls the factory at the same index of a second array, so both must
 * keep the same order. The tables hold addresses of fits and of other tables, which therefore need
 * static storage.
 */
#include "resins/SbaClasses.h"

#include <array>
#include <utility>

namespace plz::resins {

// The classes' tables, apart from the other resin sources' file-local names.
namespace sba_classes {
namespace {

using namespace sba;
using namespace sba::fits;

// ---- identity

constexpr Identity Id(const char* cls, const char* grade, const char* name, std::int16_t type, PriceRule rule,
                      double chloride, double hydroxide, std::int16_t w70, std::int16_t w72) {
  // Leaves the second name and the second price pair empty; kTNG1RFR, kTNG2CFR and kTNG2RFR have a
  // second name and write the aggregate in full. The order is positional, so two swapped figures
  // of the same type still compile.
  return {cls, grade, name, 0, "", type, rule, chloride, hydroxide, 0, 0, w70, w72};
}
// For classes whose price does not depend on the delivered form: the one record fills both price
// slots, so 69 for kOrvN2CFR is stored as 69 and 69.
constexpr Identity One(const char* cls, const char* grade, const char* name, std::int16_t type, double record,
                       std::int16_t w70, std::int16_t w72) {
  return Id(cls, grade, name, type, PriceRule::OneRecord, record, record, w70, w72);
}
// Short form for the table rows. The rows use both kNo and a plain 0 in the last two identity
// slots, so one must not be replaced by the other.
constexpr std::int16_t kNo = kNoRecord;

// ---- hydraulics

struct Dp {
  // Coefficient pair of a pressure-drop fit. Hyd unpacks it into separate Hydraulics fields.
  double a, c;
};
constexpr Dp kDpOrv{1.1133, -0.1162};
constexpr Dp kDpPel{1.115, -0.4643};
constexpr Dp kDpTarvon{1.1066, -0.3193};
constexpr Dp kDpTarvonIn6{1.155, -0.4643};
constexpr Dp kDpNM3{0.9769, 0.2925};

// Pressure-drop limits for process 6, process 7 and the remaining processes, in that order.
struct MaxDp {
  double p6, p7, other;
};
struct Swell {
  double p8, other;
};

// Argument order differs from field order: dp6 comes last here but lands in the third and fourth
// fields. Because the trailing arguments are defaulted, a row that needs a later one must spell
// out those before it: kTNG1RFR writes false and 100 to reach dp6, and kTNM3CFR writes false to
// reach its 60.
constexpr Hydraulics Hyd(Dp dp, MaxDp max, Swell swell, double capTot, double backWash, Compaction compaction, double k,
                         bool condensateCodes = false, double bvh7 = 100, Dp dp6 = {0, 0}) {
  return {dp.a,        dp.c,   dp6.a,    dp6.c,      max.p6, max.p7,          max.other, swell.p8,
          swell.other, capTot, backWash, compaction, k,      condensateCodes, bvh7};
}

constexpr MaxDp k100{100, 100, 100};
constexpr Swell kSwell8{0.93, 1.2};
constexpr Swell kSwell12{1.2, 1.2};
constexpr Swell kSwell115{1.15, 1.15};
constexpr Compaction kA = Compaction::FormA;
constexpr Compaction kB = Compaction::FormB;

// ---- base operating capacity

constexpr ProcessRule kNoRule{0, false, false};
// The process rules pair a capacity figure with two flags, for process 6 and process 12. In6(400)
// is {400, true, false}; kNoRule clears both flags, which leaves such a class to its fits.
constexpr ProcessRule In6(double v) { return {v, true, false}; }
constexpr ProcessRule In12(double v) { return {v, false, true}; }
constexpr ProcessRule In6And12(double v) { return {v, true, true}; }

// Stores the addresses of both sets, not copies, so the arguments must be objects with static
// storage; a temporary would leave dangling pointers in the table. A class that needs other
// constants than those fixed here, such as kOrvN2CFR, writes the aggregate in full.
constexpr Capacity CoSets(const Bivariate& low, const Bivariate& high, ProcessRule rule, double k) {
  return {CapForm::CoFlowSets, rule, false, 80, &low, &high, 300, false, nullptr, 0, Beyond::Hold, TempFactor::Ft, k};
}
// One polynomial in the regeneration level up to the breakpoint, with beyond choosing how the
// capacity goes on above it. The silica limit is the last argument although it is an early field,
// so kOrvNMCFR has to write TempFactor::None before its 80.
constexpr Capacity LevelCap(const Poly& poly, ProcessRule rule, double breakpoint, Beyond beyond,
                            TempFactor temp = TempFactor::None, double silicaLimit = 0) {
  return {CapForm::LevelPoly, rule, true, silicaLimit, nullptr, nullptr, 0, false, &poly, breakpoint, beyond, temp, 1};
}
// The breakpoint is fixed at 250, which equals the general maximum level of each class using this
// helper. Going past it takes a table with a higher maximum, as kOrvN7RFR has in
// kOrvN7RFRSys7Levels.
constexpr Capacity CausticCap(const Poly& f15, ProcessRule rule, Beyond beyond, double k = 1) {
  return {CapForm::CausticPoly, rule, false, 0, nullptr, nullptr, 0, false, &f15, 250, beyond, TempFactor::None, k};
}

// ---- correction factors

// Silica end-point margin: logarithmic or linear, cap, then the nitrate-removal constants.
constexpr Margin kK6Set1{true, 1, 0.0651, 1, 0, 0};
// Same curve and cap as set 1; the two nitrate-removal constants are the sole difference.
constexpr Margin kK6Set1Nitrate{true, 1, 0.0651, 1, 0.9363, 0.8763};
// Differs from set 1 in the cap slot alone, which is 0 here instead of 1.
constexpr Margin kK6Set2{true, 1, 0.0651, 0, 0, 0};
constexpr Margin kK6Set3{true, 1.1168, 0.0415, 0, 0, 0};
constexpr Margin kK6Set3Nitrate{true, 1.1168, 0.0415, 0, 0.9363, 0.8763};
// Differs from kK6Set3Nitrate in the first nitrate constant, which here equals the second, 0.8763.
constexpr Margin kK6Set3NitrateN560{true, 1.1168, 0.0415, 0, 0.8763, 0.8763};
constexpr Margin kK6Set4{true, 1.1146, 0.0499, 0, 0, 0};
// The one linear margin. Read as 0.9833 + 0.1667x, it gives 1 at x = 0.1 and reaches its cap of
// 1.15 at x = 1.
constexpr Margin kK6Set5{false, 0.9833, 0.1667, 1.15, 0, 0};

// Regenerant temperature.
constexpr Regenerant kK7One{RegenerantRule::One, 0, 0};
// Rules that leave both coefficient slots at 0 get no figures from this table; the linear and
// logarithmic rules take theirs from here.
constexpr Regenerant kK7Set1{RegenerantRule::NitrateLevel, 0, 0};
constexpr Regenerant kK7Set2{RegenerantRule::NitrateLinear, 0.9786, 0.0014};
constexpr Regenerant kK7Set3{RegenerantRule::LogTemperature, 0.8662, 0.0447};
constexpr Regenerant kK7Set4{RegenerantRule::Quadratic, 0, 0};
constexpr Regenerant kK7Set5{RegenerantRule::LevelAndTemperature, 0, 0};
constexpr Regenerant kK7Set6{RegenerantRule::LogTemperature, 0.5351, 0.1495};

// The chloride rule is the last argument, defaulted to Poly, though it sits fourth in the
// aggregate. p8 is true in the same five classes whose k6 margin carries nitrate constants and
// whose k7 is set 1 or set 2, so these three settings change together.
constexpr Factors F(const Poly* k1, bool p8, const Poly* k2, const Poly* k3, const Poly* k4, double k4Limit,
                    const Poly* k5, Margin k6, Regenerant k7, ChlorideRule rule = ChlorideRule::Poly) {
  return {k1, p8, k2, rule, k3, k4, k4Limit, k5, k6, k7};
}
// Shared by four co-flow classes, so an edit here changes all of them. kOrvN1CFR uses the same
// polynomials but needs the nitrate variants and therefore has its own row.
constexpr Factors kCoFactors = F(&KSba1Set1, false, &KSba2Set1, &KSba3Set1, nullptr, 0, nullptr, kK6Set1, kK7One);
constexpr Factors kCounterFactors =
    F(&KSba1Set2, false, &KSba2Set2, &KSba3Set2, &KSba4Set1, 80, &KSba5Set1, kK6Set3, kK7One);
// Has no k1 and no k3 polynomial, and a k4 limit of 20 where the other shared counter-flow sets
// have 80. Its chloride rule is PolyTimesLevel, so k2 also depends on the regeneration level.
constexpr Factors kType2CounterFactors =
    F(nullptr, false, &KSba2Set4, nullptr, &KSba4Set2, 20, &KSba5Set1, kK6Set3, kK7Set4, ChlorideRule::PolyTimesLevel);
constexpr Factors kNMCounterFactors =
    F(&KSba1Set4, false, &KSba2Set6, &KSba3Set3, &KSba4Set3, 80, &KSba5Set2, kK6Set4, kK7Set6);

// ---- silica leakage

constexpr Leak kLeakCounter{LeakForm::CounterFlow, nullptr, nullptr, nullptr};
constexpr Leak kLeakType2Counter{LeakForm::Type2CounterFlow, nullptr, nullptr, nullptr};
constexpr Leak kLeakCoA{LeakForm::CoFlow, &LeakCoA15, &LeakCoA35, &LeakCoA50};
constexpr Leak kLeakCoB{LeakForm::CoFlow, &LeakCoB15, &LeakCoB35, &LeakCoB50};
// The third pointer is null: this form has fits for 15 and 35 alone, unlike the other co-flow
// sets, which also have one for 50.
constexpr Leak kLeakType2Co{LeakForm::Type2CoFlow, &LeakType2Co15, &LeakType2Co35, nullptr};

// ---- regeneration

constexpr Velocity Const4{VelocityRule::Constant, 0, 0, false, 4};
// Builds a fitted velocity for two system codes and a constant for the others. FitB(1, 21, 5)
// applies the fit to codes 1 and 21 and uses 5 elsewhere.
constexpr Velocity FitB(std::int16_t s1, std::int16_t s2, double other) {
  return {VelocityRule::Fit, s1, s2, false, other};
}
constexpr Velocity kCounterFitB = FitB(1, 7, 4);
// Differs from kCounterFitB in the flag that selects fit A; the system codes and the constant are
// the same.
constexpr Velocity kCounterFitA{VelocityRule::Fit, 1, 7, true, 4};

// Four minima, then three maxima. A 0 marks a process without a figure of its own, which falls
// under the general one; taken literally as a maximum it would leave no permitted range.
constexpr Levels Lim(double min12, double min8, double min4, double min, double max8, double max4, double max) {
  return {min12, min8, min4, min, max8, max4, max};
}
constexpr Levels kCoLevels = Lim(0, 0, 0, 50, 0, 0, 300);
constexpr Levels kCounterLevels = Lim(0, 0, 0, 30, 0, 0, 250);
constexpr Levels kCounterLevels65 = Lim(65, 0, 0, 30, 0, 0, 250);
constexpr Levels kCounterLevelsN1 = Lim(65, 80, 0, 30, 0, 0, 250);
// Process 4 has its own range of 50 to 150, process 12 a minimum of 65, and the remaining
// processes run from 30 to 250.
constexpr Levels kType2CounterLevels = Lim(65, 0, 50, 30, 0, 150, 250);
// Second set of limits for kOrvN7RFR, which stores its address. It must therefore stay at
// namespace scope.
constexpr Levels kOrvN7RFRSys7Levels = Lim(80, 150, 0, 50, 0, 0, 300);

// Every class displaces 2 bed volumes when the rinse goes to waste.
constexpr Regen Reg(double displace, double rinse, double rinse6, Velocity v, double recycle, double maxOrg,
                    double brine, std::int16_t effic, Levels levels, double rinseSys7 = 0,
                    const Levels* sys7 = nullptr) {
  // rinseSys7 is moved ahead of the velocity to match the field order. It and the sys7 pointer
  // stay at 0 and null except in kOrvN7RFR, which sets both.
  return {displace, 2, rinse, rinse6, rinseSys7, v, recycle, maxOrg, brine, effic, levels, sys7};
}

// ---- efficiency bounds

constexpr Bound Cubic(const Poly& p, double d15 = 1, double d35 = 1, double dOther = 1) {
  // A bound has three slots, for 15, 35 and the rest, each made of a polynomial pointer and a
  // number. Here one polynomial serves all three and the number adjusts it, with 1 as the neutral
  // value.
  return {{&p, &p, &p}, {d15, d35, dOther}};
}
// With null pointers the numbers are the bounds themselves. The choice is made slot by slot, so a
// table may mix both kinds, as kOrvN7CFR does.
constexpr Bound Table(double v15, double v35, double vOther) {
  return {{nullptr, nullptr, nullptr}, {v15, v35, vOther}};
}
constexpr Bound Constant(double v) { return Table(v, v, v); }

constexpr Effic kEfficM1L1{true, Cubic(EfficM1), Cubic(EfficL1)};
// Takes the maximum first. Despite the name, the co-flow type 2 tables kOrvN2CFR and kTNM3CFR also
// use it, since their bounds are constants and the co-flow cubic flag must be false.
constexpr Effic Counter(Bound max, Bound min) { return {false, max, min}; }

// ---- regeneration level

constexpr RegenLevel CoLevel(const Bivariate& set, double d35, double dOther, bool fixed) {
  // The divisor slot for 15 is fixed at 1, so the set is stated for that case and d35 and dOther
  // adjust it for the others.
  return {LevelForm::CoFlowSets, &set, {1, d35, dOther}, {nullptr, nullptr, nullptr}, fixed, false};
}
constexpr RegenLevel CausticLevel(const Poly& p15, const Poly& p35, const Poly& p50, bool continuation = false) {
  return {LevelForm::CausticPoly, nullptr, {1, 1, 1}, {&p15, &p35, &p50}, false, continuation};
}
// For forms that need no fit from the table. FixedOr does need one, so kTNG1RFR writes its
// aggregate out.
constexpr RegenLevel OfForm(LevelForm form) {
  return {form, nullptr, {1, 1, 1}, {nullptr, nullptr, nullptr}, false, false};
}
constexpr RegenLevel kLevelQ = CausticLevel(LevelQ15, LevelQ35, LevelQ50);
// Same polynomials as kLevelQ with the continuation switched on. The three classes using it are
// the ones that take kEfficN7, with maxima of 13, 12 and 11; the kLevelQ classes take kEfficN1,
// with 8.3, 8.1 and 8.0. Change the two choices together.
constexpr RegenLevel kLevelQLines = CausticLevel(LevelQ15, LevelQ35, LevelQ50, true);
constexpr RegenLevel kLevelV = CausticLevel(LevelV15, LevelV35, LevelV50);
constexpr RegenLevel kLevelLogCounter = OfForm(LevelForm::LogCounter);

// ---- caustic-to-silica ratio

constexpr Caustic Ratio(const Poly& cubic, double first = 1, double second = 1) { return {&cubic, first, second}; }

// ---- optional operations and fields

constexpr Optional kPlain{false, false, true, false, false, NitrateCapacity::None, 0, 0, 0, 0, NitrateLeak::None};
constexpr Optional Nitrate(bool capSBAtoSI, NitrateCapacity capacity, double k0, double k1, double k2, double k3,
                           NitrateLeak leak) {
  return {capSBAtoSI, false, true, false, false, capacity, k0, k1, k2, k3, leak};
}
// A function in spite of its k prefix. It fixes the four ratio constants and leaves the two
// choices in which the classes using it differ.
constexpr Optional kOrvN1Nitrate(bool capSBAtoSI, NitrateLeak leak) {
  return Nitrate(capSBAtoSI, NitrateCapacity::Ratios, 0.7, 0.05, 0.06, 0.02, leak);
}
constexpr Optional kTarvonNitrate(NitrateLeak leak) {
  return Nitrate(false, NitrateCapacity::Ratios, 0.68, 0.044, 0.068, 0.016, leak);
}
// chlorideArgument is true for the co-flow class kOrvN2CFR and false for the two counter-flow
// classes.
constexpr Optional Dealkalisation(bool chlorideArgument) {
  return {false, false, true, true, chlorideArgument, NitrateCapacity::None, 0, 0, 0, 0, NitrateLeak::None};
}
// Declares CapSBAtoSI in place of OrgEffic and answers f_CapSBAtoSI.
constexpr Optional kSilicaCapacityField{
    true, true, false, false, false, NitrateCapacity::None, 0, 0, 0, 0, NitrateLeak::None};
// Unlike kSilicaCapacityField, this answers f_CapSBAtoSI while still declaring OrgEffic, not
// CapSBAtoSI.
constexpr Optional kSilicaCapacity{
    true, false, true, false, false, NitrateCapacity::None, 0, 0, 0, 0, NitrateLeak::None};

constexpr Regeneration kCo = Regeneration::CoFlow;
constexpr Regeneration kCounter = Regeneration::CounterFlow;

// ------------------------------------------------------------------ co-flow classes

const ClassData kOrvN1CFR{
    .id = Id("OrvN1CFR", "Orvane", "N1", 1, PriceRule::AnionFormOrPolishIn6, 54, 59, 1, 1),
    .regeneration = kCo,
    .hydraulics = Hyd(kDpOrv, {135, 100, 100}, kSwell8, 1200, 6, kB, 1.25, true),
    .capacity = CoSets(CapALow, CapAHigh, In6And12(400), 1),
    .factors = F(&KSba1Set1, true, &KSba2Set1, &KSba3Set1, nullptr, 0, nullptr, kK6Set1Nitrate, kK7Set1),
    .leak = kLeakCoA,
    .regen = Reg(2.5, 4, 10, FitB(1, 21, 5), 30, 3, 5, 65, Lim(65, 150, 0, 50, 350, 0, 300)),
    .effic = kEfficM1L1,
    .level = CoLevel(LevelM, 1.09, 1.16, true),
    .caustic = Ratio(CausticC2, kCoFlowFactor),
    .optional = kOrvN1Nitrate(true, NitrateLeak::CoFlow),
};

// The capacity is written in full because CoSets would set the silica limit to 80, where this
// class has 20, and would apply the Ft temperature factor, where it has none.
const ClassData kOrvN2CFR{
    .id = One("OrvN2CFR", "Orvane", "N2", 2, 69, kNo, 0),
    .regeneration = kCo,
    .hydraulics = Hyd(kDpOrv, k100, kSwell115, 1200, 6, Compaction::One, 1),
    .capacity = {CapForm::CoFlowSets, In12(500), true, 20, &CapCLow, &CapCHigh, 250, true, nullptr, 0, Beyond::Hold,
                 TempFactor::None, 1},
    .factors = F(nullptr, false, &KSba2Set3, nullptr, nullptr, 0, nullptr, kK6Set5, kK7Set3),
    .leak = kLeakType2Co,
    .regen = Reg(2.5, 4, 0, Const4, 30, 2, 4, 65, Lim(100, 0, 0, 50, 0, 150, 300)),
    .effic = Counter(Constant(6.9), Constant(1.8)),
    .level = OfForm(LevelForm::LogCoFlow),
    .caustic = Ratio(CausticC1, kCoFlowFactor, 0.75),
    .optional = Dealkalisation(true),
};

// The plainest co-flow table: no process-specific capacity or levels, a constant velocity and
// shared factors.
const ClassData kOrvNLCFR{
    .id = One("OrvNLCFR", "Orvane", "NL", 1, 64, kNo, 0),
    .regeneration = kCo,
    .hydraulics = Hyd(kDpPel, k100, kSwell12, 1200, 6, Compaction::None, 0),
    .capacity = CoSets(CapALow, CapAHigh, kNoRule, 1),
    .factors = kCoFactors,
    .leak = kLeakCoA,
    .regen = Reg(2.5, 4, 0, Const4, 30, 3, 5, 75, kCoLevels),
    .effic = kEfficM1L1,
    .level = CoLevel(LevelM, 1.09, 1.16, false),
    .caustic = Ratio(CausticC2, kCoFlowFactor),
    .optional = kPlain,
};

const ClassData kOrvN7CFR{
    .id = One("OrvN7CFR", "Orvane", "N7", 1, 74, kNo, 0),
    .regeneration = kCo,
    .hydraulics = Hyd(kDpOrv, k100, kSwell12, 1200, 6, kB, 1.25),
    .capacity = CoSets(CapALow, CapAHigh, kNoRule, 1),
    .factors = kCoFactors,
    .leak = kLeakCoA,
    .regen = Reg(2.5, 4, 0, Const4, 30, 4, 7, 60, kCoLevels),
    .effic = {true, {{&EfficM1, nullptr, nullptr}, {1, 8.1, 8.0}}, {{&EfficL1, nullptr, nullptr}, {1, 1.4, 1.35}}},
    .level = CoLevel(LevelM, 1.09, 1.16, false),
    .caustic = Ratio(CausticC2, kCoFlowFactor),
    .optional = kPlain,
};

// Co-flow regeneration, but the capacity follows a level polynomial. Its breakpoint is 250 while
// levels may go up to 500, so the Xc continuation covers the whole upper half of the range.
const ClassData kOrvNMCFR{
    .id = One("OrvNMCFR", "Orvane", "NM", 1, 79, 0, 0),
    .regeneration = kCo,
    .hydraulics = Hyd(kDpOrv, {135, 100, 100}, kSwell115, 1000, 6, kB, 1.25, true),
    .capacity = LevelCap(CapD, In6And12(350), 250, Beyond::Xc, TempFactor::None, 80),
    .factors = F(&KSba1Set3, false, &KSba2Set5, &KSba3Set1, &KSba4Set4, 0, nullptr, kK6Set1, kK7Set5),
    .leak = kLeakCoA,
    .regen = Reg(2.5, 4, 10, FitB(1, 21, 5), 30, 5, 8, 75, Lim(65, 0, 0, 50, 0, 0, 500)),
    .effic = {true, Cubic(EfficM2, 1, 1.035, 1.065), Cubic(EfficL2, 1, 1.035, 1.0365)},
    .level = CoLevel(LevelP, 1.035, 1.065, true),
    .caustic = Ratio(CausticC3, kCoFlowFactor),
    .optional = kSilicaCapacityField,
};

// Uses the same capacity sets as kOrvN1CFR, scaled by 0.9.
const ClassData kPel620NCFR{
    .id = Id("Pel620NCFR", "Pellion", "620N", 1, PriceRule::EitherForm, 99, 104, 1, 1),
    .regeneration = kCo,
    .hydraulics = Hyd(kDpPel, {135, 135, 100}, kSwell12, 1200, 6, kA, 1.1, true),
    .capacity = CoSets(CapALow, CapAHigh, In6(400), 0.9),
    .factors = kCoFactors,
    .leak = kLeakCoA,
    .regen = Reg(2.5, 4, 10, FitB(1, 21, 5), 30, 1, 2, 75, kCoLevels),
    .effic = kEfficM1L1,
    .level = CoLevel(LevelM, 1.09, 1.16, true),
    .caustic = Ratio(CausticC2, 1.5),
    .optional = kSilicaCapacityField,
};

// Scales the shared capacity sets by 0.85. Its velocity fit applies to codes 1 and 7, not 1 and 21
// as in the other co-flow tables with a fit.
const ClassData kTNG1CFR{
    .id = Id("TNG1CFR", "", "NG-1", 1, PriceRule::AnionForm, 329, 334, 1, 1),
    .regeneration = kCo,
    .hydraulics = Hyd(kDpTarvon, {135, 135, 100}, kSwell115, 1200, 6, kA, 1.1, true),
    .capacity = CoSets(CapALow, CapAHigh, In6(400), 0.85),
    .factors = kCoFactors,
    .leak = kLeakCoA,
    .regen = Reg(2.5, 4, 10, FitB(1, 7, 5), 45, 1, 2, 75, kCoLevels),
    .effic = kEfficM1L1,
    .level = CoLevel(LevelM, 1.09, 1.16, true),
    .caustic = Ratio(CausticC2, 1.5),
    .optional = kSilicaCapacity,
};

// The capacity row holds the same values that CoSets would produce for these two sets, but a
// change in CoSets does not reach it.
const ClassData kTNG2CFR{
    .id = {"TNG2CFR", "", "NG-2", 8, "NG-0", 1, PriceRule::NitrateProcess, 124, 324, 0, 0, 0, 0},
    .regeneration = kCo,
    .hydraulics = Hyd(kDpTarvon, k100, kSwell12, 1200, 6, Compaction::None, 0),
    .capacity = {CapForm::CoFlowSets, kNoRule, false, 80, &CapBLow, &CapBHigh, 300, false, nullptr, 0, Beyond::Hold,
                 TempFactor::Ft, 1},
    .factors = F(&KSba1Set1, true, &KSba2Set8, &KSba3Set1, nullptr, 0, nullptr, kK6Set1Nitrate, kK7Set1),
    .leak = kLeakCoB,
    .regen = Reg(3.5, 8, 0, Const4, 30, 2, 4, 75, Lim(0, 150, 0, 50, 350, 0, 300)),
    .effic = {true, Cubic(EfficM3, 1, 1.03, 1.065), Cubic(EfficL3, 1, 1.03, 1.065)},
    .level = CoLevel(LevelN, 1.03, 1.065, false),
    .caustic = Ratio(CausticC2, 1.5),
    .optional = kTarvonNitrate(NitrateLeak::CoFlow),
};

// The breakpoint of 160 equals the maximum level, so the Xe continuation matters just for a level
// above the limits. The fixed level of 80 lies inside the 50 to 160 range.
const ClassData kTNM3CFR{
    .id = One("TNM3CFR", "", "NM-3", 2, 319, 0, kNo),
    .regeneration = kCo,
    .hydraulics = Hyd(kDpNM3, {120, 120, 120}, {1.1, 1.1}, 1000, 6, kA, 1.1, false, 60),
    .capacity = LevelCap(CapY, kNoRule, 160, Beyond::Xe),
    .factors = F(&KSba1Set7, false, nullptr, &KSba3Set5, &KSba4Set7, 20, &KSba5Set3, kK6Set2, kK7Set4,
                 ChlorideRule::Piecewise),
    .leak = kLeakType2Co,
    .regen = Reg(3.5, 5, 0, Const4, 40, 7, 9, 65, Lim(0, 0, 0, 50, 0, 0, 160)),
    .effic = Counter(Constant(6.8), Constant(1.8)),
    .level = OfForm(LevelForm::Constant80),
    .caustic = Ratio(CausticC3, 0.75, 1.5),
    .optional = kPlain,
};

// ------------------------------------------------------------------ counter-flow classes

constexpr Effic kEfficN1 = Counter(Table(8.3, 8.1, 8.0), Table(1.45, 1.4, 1.35));
constexpr Effic kEfficN7 = Counter(Table(13, 12, 11), Table(1.45, 1.4, 1.35));
constexpr Effic kEfficNM = Counter(Table(10.5, 10.3, 10.2), Table(1.7, 1.6, 1.55));
constexpr Effic kEfficType2 = Counter(Constant(5.0), Constant(1.025));

// Process 8 raises the minimum level from 30 to 80, process 12 to 65; the maximum is 250
// throughout.
const ClassData kOrvN1RFR{
    .id = Id("OrvN1RFR", "Orvane", "N1", 1, PriceRule::AnionFormOrPolishIn6, 54, 59, 1, 1),
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpOrv, k100, kSwell8, 1200, 6, kA, 1.1),
    .capacity = CausticCap(CapF15a, In12(400), Beyond::Hold),
    .factors = F(&KSba1Set2, true, &KSba2Set2, &KSba3Set2, &KSba4Set1, 80, &KSba5Set1, kK6Set3Nitrate, kK7Set2),
    .leak = kLeakCounter,
    .regen = Reg(2.5, 3, 0, kCounterFitB, 30, 3, 5, 65, kCounterLevelsN1),
    .effic = kEfficN1,
    .level = kLevelQ,
    .caustic = Ratio(CausticC4),
    .optional = kOrvN1Nitrate(false, NitrateLeak::Constant3),
};

// The capacity polynomial ends at 125, well below the maximum level of 250, so the Xb continuation
// is used in normal operation, including the upper part of process 4, which ends at 150.
const ClassData kOrvN2RFR{
    .id = One("OrvN2RFR", "Orvane", "N2", 2, 69, kNo, 0),
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpOrv, {100, 150, 100}, kSwell115, 1200, 6, kA, 1.1),
    .capacity = LevelCap(CapG, In12(500), 125, Beyond::Xb),
    .factors = kType2CounterFactors,
    .leak = kLeakType2Counter,
    .regen = Reg(2.5, 3, 0, kCounterFitB, 30, 2, 4, 65, kType2CounterLevels),
    .effic = kEfficType2,
    .level = kLevelLogCounter,
    .caustic = Ratio(CausticC1, 0.75),
    .optional = Dealkalisation(false),
};

const ClassData kOrvNLRFR{
    .id = One("OrvNLRFR", "Orvane", "NL", 1, 64, kNo, 0),
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpPel, k100, kSwell12, 1200, 6, kA, 1.15),
    .capacity = CausticCap(CapF15b, kNoRule, Beyond::Hold),
    .factors = kCounterFactors,
    .leak = kLeakCounter,
    .regen = Reg(2.5, 3, 0, kCounterFitB, 30, 3, 5, 75, kCounterLevels),
    .effic = kEfficN1,
    .level = kLevelQ,
    .caustic = Ratio(CausticC1),
    .optional = kPlain,
};

// The one table with a second set of level limits. That set allows up to 300, past the capacity
// breakpoint of 250, so the Xa continuation is reached there; under the normal limits, which end
// at 250, it is not.
const ClassData kOrvN7RFR{
    .id = One("OrvN7RFR", "Orvane", "N7", 1, 74, kNo, 0),
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpOrv, k100, kSwell8, 1200, 6, kA, 1.1),
    .capacity = CausticCap(CapF15a, In12(400), Beyond::Xa),
    .factors = kCounterFactors,
    .leak = kLeakCounter,
    .regen = Reg(2.5, 3, 0, kCounterFitB, 30, 4, 7, 60, Lim(65, 60, 0, 30, 145, 0, 250), 4, &kOrvN7RFRSys7Levels),
    .effic = kEfficN7,
    .level = kLevelQLines,
    .caustic = Ratio(CausticC2),
    .optional = Nitrate(false, NitrateCapacity::Level, 0, 0, 0, 0, NitrateLeak::Constant3),
};

// The fits match those of kPelNM660RFR. The tables differ in identity, in the process 6
// pressure-drop limit (150 here, 120 there) and in the optional fields.
const ClassData kOrvNMRFR{
    .id = Id("OrvNMRFR", "Orvane", "NM", 1, PriceRule::EitherForm, 79, 84, 0, 0),
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpOrv, {150, 120, 120}, kSwell115, 1000, 6, kA, 1.1),
    .capacity = LevelCap(CapH, In6And12(350), 200, Beyond::Xd),
    .factors = kNMCounterFactors,
    .leak = kLeakCounter,
    .regen = Reg(2.5, 5, 0, kCounterFitB, 30, 5, 8, 75, kCounterLevels65),
    .effic = kEfficNM,
    .level = kLevelV,
    .caustic = Ratio(CausticC3),
    // Declares neither OrgEffic nor CapSBAtoSI.
    .optional = {false, false, false, false, false, NitrateCapacity::None, 0, 0, 0, 0, NitrateLeak::None},
};

// Uses the kOrvN7RFR capacity polynomial and continuation, scaled by 0.9.
const ClassData kPel620NRFR{
    .id = Id("Pel620NRFR", "Pellion", "620N", 1, PriceRule::EitherForm, 99, 104, 1, 1),
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpPel, {100, 150, 100}, kSwell12, 1200, 6, kA, 1.1),
    .capacity = CausticCap(CapF15a, kNoRule, Beyond::Xa, 0.9),
    .factors = kCounterFactors,
    .leak = kLeakCounter,
    .regen = Reg(2.5, 3, 0, kCounterFitB, 30, 1, 2, 75, kCounterLevels),
    .effic = kEfficN7,
    .level = kLevelQLines,
    .caustic = Ratio(CausticC2),
    .optional = kPlain,
};

// Identical to kOrvNLRFR apart from the identity, so a corrected fit choice usually concerns both
// tables.
const ClassData kPelN690RFR{
    .id = One("PelN690RFR", "Strativ Pellion", "N-690", 1, 164, 0, kNo),
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpPel, k100, kSwell12, 1200, 6, kA, 1.15),
    .capacity = CausticCap(CapF15b, kNoRule, Beyond::Hold),
    .factors = kCounterFactors,
    .leak = kLeakCounter,
    .regen = Reg(2.5, 3, 0, kCounterFitB, 30, 3, 5, 75, kCounterLevels),
    .effic = kEfficN1,
    .level = kLevelQ,
    .caustic = Ratio(CausticC1),
    .optional = kPlain,
};

// Shares the nitrate constants of kOrvN1RFR but combines them with the efficiency bounds and
// continued level lines of kOrvN7RFR.
const ClassData kPelN560RFR{
    .id = One("PelN560RFR", "Strativ Pellion", "N-560", 1, 159, 0, kNo),
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpOrv, k100, kSwell8, 1200, 6, kA, 1.15),
    .capacity = CausticCap(CapF15b, kNoRule, Beyond::Hold),
    .factors = F(&KSba1Set2, true, &KSba2Set2, &KSba3Set2, &KSba4Set1, 80, &KSba5Set1, kK6Set3NitrateN560, kK7Set2),
    .leak = kLeakCounter,
    .regen = Reg(2.5, 3, 0, kCounterFitB, 30, 3, 5, 75, kCounterLevelsN1),
    .effic = kEfficN7,
    .level = kLevelQLines,
    .caustic = Ratio(CausticC4),
    .optional = kOrvN1Nitrate(false, NitrateLeak::Constant3),
};

const ClassData kPelNM660RFR{
    .id = One("PelNM660RFR", "Strativ Pellion", "NM-660", 1, 174, 0, kNo),
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpOrv, {120, 120, 120}, kSwell115, 1000, 6, kA, 1.1),
    .capacity = LevelCap(CapH, In6And12(350), 200, Beyond::Xd),
    .factors = kNMCounterFactors,
    .leak = kLeakCounter,
    .regen = Reg(2.5, 5, 0, kCounterFitB, 30, 5, 8, 75, kCounterLevels65),
    .effic = kEfficNM,
    .level = kLevelV,
    .caustic = Ratio(CausticC3),
    .optional = kPlain,
};

// Matches kOrvN2RFR except for the identity and the caustic factor, 0.7 instead of 0.75.
const ClassData kPelN2560RFR{
    .id = One("PelN2560RFR", "Strativ Pellion", "N2-560", 2, 169, 0, kNo),
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpOrv, {100, 150, 100}, kSwell115, 1200, 6, kA, 1.1),
    .capacity = LevelCap(CapG, In12(500), 125, Beyond::Xb),
    .factors = kType2CounterFactors,
    .leak = kLeakType2Counter,
    .regen = Reg(2.5, 3, 0, kCounterFitB, 30, 2, 4, 65, kType2CounterLevels),
    .effic = kEfficType2,
    .level = kLevelLogCounter,
    .caustic = Ratio(CausticC1, 0.7),
    .optional = Dealkalisation(false),
};

// Carries a second name and a second price pair, 294 and 299, tied to process 6, and is the one
// table with a separate process 6 pressure-drop fit. Its capacity breakpoint equals its maximum
// level of 200.
const ClassData kTNG1RFR{
    .id = {"TNG1RFR", "", "NG-1", 6, "NG-3", 1, PriceRule::Condensate, 329, 334, 294, 299, 1, 1},
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpTarvon, {150, 100, 100}, kSwell115, 1300, 8, kA, 1.1, false, 100, kDpTarvonIn6),
    .capacity = LevelCap(CapJ, In6(400), 200, Beyond::Hold),
    .factors = F(&KSba1Set5, false, &KSba2Set7, &KSba3Set4, &KSba4Set5, 80, &KSba5Set2, kK6Set3, kK7One),
    .leak = kLeakCounter,
    .regen = Reg(3.5, 5, 0, kCounterFitA, 40, 1, 2, 75, Lim(0, 0, 0, 30, 0, 0, 200)),
    .effic = Counter(Constant(10.5), Constant(1.9)),
    .level = {LevelForm::FixedOr, nullptr, {1, 1, 1}, {&LevelW, nullptr, nullptr}, true, false},
    .caustic = Ratio(CausticC2),
    .optional = kSilicaCapacity,
};

// The one table using the Fk temperature factor. In process 8 the level runs from 80 to 145,
// otherwise from 30 to 200.
const ClassData kTNG2RFR{
    .id = {"TNG2RFR", "", "NG-2", 8, "NG-0", 1, PriceRule::NitrateProcess, 124, 324, 0, 0, 0, 0},
    .regeneration = kCounter,
    .hydraulics = Hyd(kDpTarvon, k100, kSwell8, 1200, 7, kA, 1.1),
    .capacity = LevelCap(CapK, kNoRule, 200, Beyond::Hold, TempFactor::Fk),
    .factors = F(&KSba1Set6, true, &KSba2Set9, &KSba3Set4, &KSba4Set6, 80, &KSba5Set2, kK6Set3Nitrate, kK7Set2),
    .leak = kLeakCounter,
    .regen = Reg(3.5, 5, 0, kCounterFitA, 40, 2, 4, 75, Lim(0, 80, 0, 30, 145, 0, 200)),
    .effic = Counter(Table(8.3, 8.0, 7.85), Table(1.45, 1.35, 1.25)),
    .level = CausticLevel(LevelX15, LevelX35, LevelX50),
    .caustic = Ratio(CausticC1),
    .optional = kTarvonNitrate(NitrateLeak::Constant3),
};

// The index of a name here is the index of its factory in CreateSbaModel. Insert, remove or move
// an entry in both arrays at once.
constexpr std::array<std::string_view, 21> kNames{
    "OrvN1CFR",    "OrvN1RFR",    "OrvN2CFR", "OrvN2RFR",   "OrvNLCFR",   "OrvNLRFR",   "OrvN7CFR",
    "OrvN7RFR",    "OrvNMCFR",    "OrvNMRFR", "Pel620NCFR", "Pel620NRFR", "PelN690RFR", "PelN560RFR",
    "PelNM660RFR", "PelN2560RFR", "TNG1CFR",  "TNG1RFR",    "TNG2CFR",    "TNG2RFR",    "TNM3CFR"};

// Gives every class a creator with the same signature, so plain function pointers can be stored in
// one array. The result converts from the derived to the base pointer on return.
template <class T>
std::unique_ptr<SbaResinModel> Make(ResinEnv env) {
  return std::make_unique<T>(std::move(env));
}

}  // namespace
}  // namespace sba_classes

// The tables have static storage, so a reference to one stays valid for as long as any model
// exists. The sba_classes qualifier is needed because the constructors are defined outside that
// namespace.
OrvN1CFR::OrvN1CFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kOrvN1CFR) {}
OrvN1RFR::OrvN1RFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kOrvN1RFR) {}
OrvN2CFR::OrvN2CFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kOrvN2CFR) {}
OrvN2RFR::OrvN2RFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kOrvN2RFR) {}
OrvNLCFR::OrvNLCFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kOrvNLCFR) {}
OrvNLRFR::OrvNLRFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kOrvNLRFR) {}
OrvN7CFR::OrvN7CFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kOrvN7CFR) {}
OrvN7RFR::OrvN7RFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kOrvN7RFR) {}
OrvNMCFR::OrvNMCFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kOrvNMCFR) {}
OrvNMRFR::OrvNMRFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kOrvNMRFR) {}
Pel620NCFR::Pel620NCFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kPel620NCFR) {}
Pel620NRFR::Pel620NRFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kPel620NRFR) {}
PelN690RFR::PelN690RFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kPelN690RFR) {}
PelN560RFR::PelN560RFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kPelN560RFR) {}
PelNM660RFR::PelNM660RFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kPelNM660RFR) {}
PelN2560RFR::PelN2560RFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kPelN2560RFR) {}
TNG1CFR::TNG1CFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kTNG1CFR) {}
TNG1RFR::TNG1RFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kTNG1RFR) {}
TNG2CFR::TNG2CFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kTNG2CFR) {}
TNG2RFR::TNG2RFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kTNG2RFR) {}
TNM3CFR::TNM3CFR(ResinEnv env) : SbaModel(std::move(env), sba_classes::kTNM3CFR) {}

// The span views a static array, so callers may keep it; the names come in table order, not
// sorted.
std::span<const std::string_view> SbaClassNames() { return sba_classes::kNames; }

// Takes env by value and moves it into the model on a match. An unknown name gives null, so the
// caller must test the result.
std::unique_ptr<SbaResinModel> CreateSbaModel(std::string_view className, ResinEnv env) {
  using Factory = std::unique_ptr<SbaResinModel> (*)(ResinEnv);
  // Surplus entries would not compile, but missing ones would leave null pointers at the end, and
  // calling one is undefined. A wrong order compiles too and would create another class than the
  // one named.
  static constexpr std::array<Factory, 21> kMake{
      sba_classes::Make<OrvN1CFR>,    sba_classes::Make<OrvN1RFR>,   sba_classes::Make<OrvN2CFR>,
      sba_classes::Make<OrvN2RFR>,    sba_classes::Make<OrvNLCFR>,   sba_classes::Make<OrvNLRFR>,
      sba_classes::Make<OrvN7CFR>,    sba_classes::Make<OrvN7RFR>,   sba_classes::Make<OrvNMCFR>,
      sba_classes::Make<OrvNMRFR>,    sba_classes::Make<Pel620NCFR>, sba_classes::Make<Pel620NRFR>,
      sba_classes::Make<PelN690RFR>,  sba_classes::Make<PelN560RFR>, sba_classes::Make<PelNM660RFR>,
      sba_classes::Make<PelN2560RFR>, sba_classes::Make<TNG1CFR>,    sba_classes::Make<TNG1RFR>,
      sba_classes::Make<TNG2CFR>,     sba_classes::Make<TNG2RFR>,    sba_classes::Make<TNM3CFR>};
  for (std::size_t i = 0; i < sba_classes::kNames.size(); ++i) {
    // The comparison is exact, including case. "OrvN2CFR" matches at index 2 and calls
    // Make<OrvN2CFR>, the third factory.
    if (sba_classes::kNames[i] == className) return kMake[i](std::move(env));
  }
  return nullptr;
}

}  // namespace plz::resins
