/*
 * Holds the constants of fourteen cation resins as tables and creates the model that goes with a
 * class name. Seven tables are for co-flow and seven for counter-flow regeneration, and the
 * direction decides which leakage block is filled, which unit the leakage has and which efficiency
 * helper is used. Each class passes its table to the SacModel base in its constructor and adds
 * nothing there. CreateSacModel finds the name in a list and calls the factory at the same index,
 * so list and factories must stay in the same order.
 */
#include "resins/SacClasses.h"

#include <array>
#include <functional>
#include <utility>

namespace plz::resins {

// The classes' tables, apart from the other resin sources' file-local names.
namespace sac_classes {
namespace {

using namespace sac;
using fits::LeakSet1;
using fits::LeakSet2;
using fits::LeakSet3;
using fits::LeakSet4;
using fits::LeakSet5;
using fits::LeakSet6;
using fits::LeakSet7;

// The tag alone carries the meaning here; a fit has no fixed figure, so 0 fills the place.
constexpr CapShortcut kFits{Shortcut::Fits, 0};
// These helpers pair a figure with a tag: Const(1150) gives {Constant, 1150} and P6(1150) gives
// {Condensate, 1150}. Picking the wrong helper compiles without complaint and changes only the
// tag.
constexpr CapShortcut Const(double v) { return {Shortcut::Constant, v}; }
// A tag distinct from Constant. Only OrvKMRFR uses it, for its 1100 and 850, so do not tidy those
// into Const.
constexpr CapShortcut ConstF(double v) { return {Shortcut::ConstantF, v}; }
// Three settings move together in the fourteen tables: where the HCl half uses P6, capSACinLeak is
// non-zero and the first flag of regenLevel is true; elsewhere they are 0 and false. Change them
// as a group.
constexpr CapShortcut P6(double m) { return {Shortcut::Condensate, m}; }

// Capacity halves.
constexpr AcidCapacity CoHcl(CapShortcut p6, CapShortcut p12, double f, bool k = false) {
  // Fixes the 150 and the CoFlowHcl fit that the co-flow HCl halves share. CoHcl(P6(1150),
  // Const(1000), 0.95) becomes {150, {Condensate, 1150}, {Constant, 1000}, CoFlowHcl, 0.95,
  // false}. The last argument defaults to false; only Pel710KCFR and Pel640KCFr pass true.
  return {150, p6, p12, CapFits::CoFlowHcl, f, k};
}

// Efficiency bounds.
constexpr Effic CoEffic(double factor, double divisor, double maxS, double minS) {
  // Only the S bounds are given for co-flow, so the two H places are filled with 0. CoEffic(1,
  // 0.95, 8.5, 2) becomes {true, 1, 0.95, 0, 0, 8.5, 2}; the leading true tells this form from the
  // counter-flow one.
  return {true, factor, divisor, 0, 0, maxS, minS};
}
constexpr Effic CounterEffic(double maxH, double maxS, double minH, double minS) {
  // The arguments come as maximum H, maximum S, minimum H, minimum S, but are stored as the H pair
  // and then the S pair. CounterEffic(7.3, 5.1, 1.15, 1.65) becomes {false, 1, 1, 7.3, 1.15, 5.1,
  // 1.65}. Factor and divisor are neutral at 1.
  return {false, 1, 1, maxH, minH, maxS, minS};
}

// Keeps the address of the set, not a copy, so the argument must be an object that lives as long
// as the tables; a temporary would leave a dangling pointer. Both multipliers are 1.
constexpr LeakChoice Plain(const fits::LeakSet& s) { return {&s, 1, 1}; }
// The factor goes into the first multiplier: P0Times(LeakSet1, 1.2) becomes {&LeakSet1, 1.2, 1}.
constexpr LeakChoice P0Times(const fits::LeakSet& s, double f) { return {&s, f, 1}; }
// The factor goes into the second multiplier: SumTimes(LeakSet2, 0.5) becomes {&LeakSet2, 1, 0.5}.
// Exchanging this helper with P0Times moves the factor to another place without any compile error.
constexpr LeakChoice SumTimes(const fits::LeakSet& s, double f) { return {&s, 1, f}; }

// Stands in the seven co-flow tables. Both pointers are null, so read counterLeak only after
// checking that the table is counter-flow.
constexpr CounterFlowLeak kNoCounterLeak{nullptr, nullptr};
// The counterpart for the seven counter-flow tables: no flag is set and the four choices are
// empty, so coLeak has meaning only in a co-flow table.
constexpr CoFlowLeak kNoCoLeak{false, 0, 0, false, false, {}, {}, {}, {}};

constexpr FactorRules kCoFactors{0, 1, 0, 1, 2, 0, 1, 0};     // kSAC1 1 / I, kSAC2 I / II, kSAC6 I / 1
// Differs from kCoFactors in the second entry alone, 0 instead of 1. It serves TKG1CFR and
// TKG2CFR.
constexpr FactorRules kCoFactorsTKG{0, 0, 0, 1, 2, 0, 1, 0};  // kSAC1 1 / 1
constexpr LevelLimits kCoLimits{50, 100, 60, 60, 150, 150, 250, 300};
// Against kCoLimits the second entry drops from 100 to 50 and the fifth and sixth from 150 to 60,
// which makes the entries of each pair equal up to the last pair. Only Pel710KCFR and Pel640KCFr
// use it.
constexpr LevelLimits kUniformCoLimits{50, 50, 60, 60, 60, 60, 250, 300};
// Shared by four of the counter-flow tables. TKG1RFR, TKG2RFR and Pel710KRFR spell out their own
// limits, so an edit here does not reach them.
constexpr LevelLimits kCounterLimits{30, 65, 50, 60, 90, 90, 250, 300};

// The unit follows the direction: the co-flow tables use this one and the counter-flow tables
// kMicrograms. Leakage figures from the two groups are therefore not comparable as they stand.
constexpr NaLeakUnit kPercent = NaLeakUnit::PercentOfStrongAnions;
constexpr NaLeakUnit kMicrograms = NaLeakUnit::MicrogramsPerLitreNa;

using AV = AcidVelocityRule;

// The pattern for the co-flow tables. Designated initialisers must keep the order of the struct,
// and a field left out would take its default without an error, so each table spells out its
// fields even where they are zero. V0 goes with the systems {0, 0} wherever it is used. Of the
// four leakage choices only the second is scaled, by 0.5 in its second multiplier.
const ClassData kOrvK1CFR{
    .id = {"OrvK1CFR", "Orvane", "K1", 14, 19, PriceRule::CationForm, 1, 1},
    .regeneration = Regeneration::CoFlow,
    .leakUnit = kPercent,
    .capTot = 1900,
    .capSACinLeak = 0,
    .hasKBvH = false,
    .capHcl = CoHcl(Const(1150), Const(1000), 1),
    .capSulfuric = {300, Const(1100), Const(800), CapFits::CoFlowS12, 1, false},
    .factors = kCoFactors,
    .limits = kCoLimits,
    .effic = CoEffic(1, 1, 8.5, 2),
    .regenLevel = {false, &fits::LevelSet1, &fits::LevelSet2, 1},
    .coLeak = {true, 0, 0, true, true, Plain(LeakSet1), SumTimes(LeakSet2, 0.5), Plain(LeakSet3), Plain(LeakSet4)},
    .counterLeak = kNoCounterLeak,
    .hydraulics = {.dpSet = DpSet::P2ForFirstPolisher,
                   .dpFactor = 1,
                   .swelling = 1.08,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 3,
                   .backWash = 13.5,
                   .maxDpProcess6 = 100,
                   .maxDpProcess7 = 100,
                   .maxDpOther = 100,
                   .acidVelocity = AV::V0,
                   .acidVelocitySystems = {0, 0},
                   .compactionFactor = 0,
                   .inertInCondensate = false},
};

// Shares its limits, factor rules and efficiency bounds with OrvK1CFR but has a capacity factor of
// 0.95 for both acids. Its leakage choices are the same sets scaled up: 1.2 on the first
// multiplier of sets 1, 3 and 4, and 0.7 instead of 0.5 on the second multiplier of set 2. V1 with
// the systems {1, 21} goes with inertInCondensate in the co-flow tables.
const ClassData kOrvK2CFR{
    .id = {"OrvK2CFR", "Orvane", "K2", 24, 29, PriceRule::PolishFormInCondensate, 1, 1},
    .regeneration = Regeneration::CoFlow,
    .leakUnit = kPercent,
    .capTot = 1900,
    .capSACinLeak = 1000,
    .hasKBvH = true,
    .capHcl = CoHcl(P6(1150), Const(1000), 0.95),
    .capSulfuric = {300, P6(1150), Const(800), CapFits::CoFlowS12, 0.95, false},
    .factors = kCoFactors,
    .limits = kCoLimits,
    .effic = CoEffic(1, 1, 8.5, 2),
    .regenLevel = {true, &fits::LevelSet1, &fits::LevelSet2, 1},
    .coLeak = {true, 0, 0, true, true, P0Times(LeakSet1, 1.2), SumTimes(LeakSet2, 0.7), P0Times(LeakSet3, 1.2),
               P0Times(LeakSet4, 1.2)},
    .counterLeak = kNoCounterLeak,
    .hydraulics = {.dpSet = DpSet::P2ForFirstPolisher,
                   .dpFactor = 1,
                   .swelling = 1.06,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 3,
                   .backWash = 15,
                   .maxDpProcess6 = 135,
                   .maxDpProcess7 = 135,
                   .maxDpOther = 100,
                   .acidVelocity = AV::V1,
                   .acidVelocitySystems = {1, 21},
                   .compactionFactor = 1.1,
                   .inertInCondensate = true},
};

// The condensate-polishing limit stands at 1350 kPa: the lead vessel is never enlarged for pressure drop there.
const ClassData kOrvKMCFR{
    .id = {"OrvKMCFR", "Orvane", "KM", 179, 184, PriceRule::PolishFormInCondensate, 1, 1},
    .regeneration = Regeneration::CoFlow,
    .leakUnit = kPercent,
    .capTot = 1600,
    .capSACinLeak = 850,
    .hasKBvH = true,
    .capHcl = CoHcl(P6(1000), Const(800), 0.8),
    .capSulfuric = {300, P6(1000), Const(800), CapFits::CoFlowS12, 0.8, false},
    .factors = kCoFactors,
    .limits = {65, 100, 85, 85, 150, 150, 250, 300},
    .effic = CoEffic(1.2, 1, 10.5, 2.5),
    .regenLevel = {true, &fits::LevelSet1, &fits::LevelSet2, 1.2},
    .coLeak = {false, 250, 250, false, false, Plain(LeakSet1), Plain(LeakSet1), Plain(LeakSet1), Plain(LeakSet1)},
    .counterLeak = kNoCounterLeak,
    // Compacted like its sister K2 bead: the in-situ regeneration of the condensate polisher asks it.
    .hydraulics = {.dpSet = DpSet::P3,
                   .dpFactor = 1,
                   .swelling = 1.06,
                   .displaceRecycl = 2,
                   .displaceNoRecycl = 2.5,
                   .rinse = 5,
                   .backWash = 13,
                   .maxDpProcess6 = 1350,
                   .maxDpProcess7 = 100,
                   .maxDpOther = 100,
                   .acidVelocity = AV::V1,
                   .acidVelocitySystems = {1, 21},
                   .compactionFactor = 1.1,
                   .inertInCondensate = true},
};

const ClassData kTKG1CFR{
    .id = {"TKG1CFR", "", "KG-1", 274, 279, PriceRule::CationForm, 1, 1},
    .regeneration = Regeneration::CoFlow,
    .leakUnit = kPercent,
    .capTot = 1900,
    .capSACinLeak = 0,
    .hasKBvH = false,
    .capHcl = CoHcl(Const(1150), Const(1000), 0.95),
    .capSulfuric = {0, kFits, Const(800), CapFits::CoFlowS34, 1, false},
    .factors = kCoFactorsTKG,
    .limits = kCoLimits,
    .effic = CoEffic(1, 0.95, 8.5, 2),
    .regenLevel = {false, &fits::LevelSet1, &fits::LevelSet3, 1},
    .coLeak = {true, 0, 0, true, true, Plain(LeakSet5), Plain(LeakSet2), Plain(LeakSet6), Plain(LeakSet7)},
    .counterLeak = kNoCounterLeak,
    .hydraulics = {.dpSet = DpSet::P4,
                   .dpFactor = 1,
                   .swelling = 1.08,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 5,
                   .backWash = 13.5,
                   .maxDpProcess6 = 100,
                   .maxDpProcess7 = 100,
                   .maxDpOther = 100,
                   .acidVelocity = AV::V0,
                   .acidVelocitySystems = {0, 0},
                   .compactionFactor = 0,
                   .inertInCondensate = false},
};

// Uses the leakage, level and efficiency settings of TKG1CFR. The pressure drop also starts from
// the same set, P4, with dpFactor 0.85 to tell the two apart; the polisher tables hold the same
// 0.85 for KG-2. In the sulfuric half the first shortcut is a constant 1100 where TKG1CFR has the
// fit.
const ClassData kTKG2CFR{
    .id = {"TKG2CFR", "", "KG-2", 254, 259, PriceRule::CationForm, 1, 1},
    .regeneration = Regeneration::CoFlow,
    .leakUnit = kPercent,
    .capTot = 1900,
    .capSACinLeak = 0,
    .hasKBvH = true,
    .capHcl = CoHcl(Const(1150), Const(1000), 0.95),
    .capSulfuric = {0, Const(1100), Const(800), CapFits::CoFlowS34, 1, false},
    .factors = kCoFactorsTKG,
    .limits = kCoLimits,
    .effic = CoEffic(1, 0.95, 8.5, 2),
    .regenLevel = {false, &fits::LevelSet1, &fits::LevelSet3, 1},
    .coLeak = {true, 0, 0, true, true, Plain(LeakSet5), Plain(LeakSet2), Plain(LeakSet6), Plain(LeakSet7)},
    .counterLeak = kNoCounterLeak,
    .hydraulics = {.dpSet = DpSet::P4,
                   .dpFactor = 0.85,
                   .swelling = 1.07,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 5,
                   .backWash = 14,
                   .maxDpProcess6 = 120,
                   .maxDpProcess7 = 120,
                   .maxDpOther = 120,
                   .acidVelocity = AV::V1,
                   .acidVelocitySystems = {1, 21},
                   .compactionFactor = 0,
                   .inertInCondensate = true},
};

// OneRecord goes with two equal record numbers, here 89 and 89. The last id entry is kNoRecord
// where Pel640KCFr has 0, so do not copy one id over the other. Both capacity halves pair a
// condensate figure with the fit and set the closing flag to true, a combination found only in the
// 710K and 640K tables.
const ClassData kPel710KCFR{
    .id = {"Pel710KCFR", "Pellion", "710K", 89, 89, PriceRule::OneRecord, 0, kNoRecord},
    .regeneration = Regeneration::CoFlow,
    .leakUnit = kPercent,
    .capTot = 2000,
    .capSACinLeak = 1000,
    .hasKBvH = true,
    .capHcl = CoHcl(P6(1150), kFits, 1, true),
    .capSulfuric = {300, P6(1150), kFits, CapFits::CoFlowS12, 1, true},
    .factors = kCoFactors,
    .limits = kUniformCoLimits,
    .effic = CoEffic(1, 1, 8.5, 2),
    .regenLevel = {true, &fits::LevelSet1, &fits::LevelSet2, 1},
    .coLeak = {false, 250, 300, false, true, Plain(LeakSet1), Plain(LeakSet1), Plain(LeakSet3), Plain(LeakSet4)},
    .counterLeak = kNoCounterLeak,
    .hydraulics = {.dpSet = DpSet::P2,
                   .dpFactor = 1,
                   .swelling = 1.08,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 3,
                   .backWash = 15,
                   .maxDpProcess6 = 135,
                   .maxDpProcess7 = 135,
                   .maxDpOther = 100,
                   .acidVelocity = AV::V1,
                   .acidVelocitySystems = {1, 21},
                   .compactionFactor = 1.1,
                   .inertInCondensate = true},
};

// Apart from its identity this table departs from Pel710KCFR in four settings: total capacity 2200
// instead of 2000, condensate figure 1250 instead of 1150, pressure drop set P3 instead of P2, and
// swelling 1.06 instead of 1.08. A change meant for both resins has to be made in both tables.
const ClassData kPel640KCFr{
    .id = {"Pel640KCFr", "Pellion", "640K", 94, 94, PriceRule::OneRecord, 0, 0},
    .regeneration = Regeneration::CoFlow,
    .leakUnit = kPercent,
    .capTot = 2200,
    .capSACinLeak = 1000,
    .hasKBvH = true,
    .capHcl = CoHcl(P6(1250), kFits, 1, true),
    .capSulfuric = {300, P6(1250), kFits, CapFits::CoFlowS12, 1, true},
    .factors = kCoFactors,
    .limits = kUniformCoLimits,
    .effic = CoEffic(1, 1, 8.5, 2),
    .regenLevel = {true, &fits::LevelSet1, &fits::LevelSet2, 1},
    .coLeak = {false, 250, 300, false, true, Plain(LeakSet1), Plain(LeakSet1), Plain(LeakSet3), Plain(LeakSet4)},
    .counterLeak = kNoCounterLeak,
    .hydraulics = {.dpSet = DpSet::P3,
                   .dpFactor = 1,
                   .swelling = 1.06,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 3,
                   .backWash = 15,
                   .maxDpProcess6 = 135,
                   .maxDpProcess7 = 135,
                   .maxDpOther = 100,
                   .acidVelocity = AV::V1,
                   .acidVelocitySystems = {1, 21},
                   .compactionFactor = 1.1,
                   .inertInCondensate = true},
};

// The pattern for the counter-flow tables: leakage comes from one set per acid, Leak1H and Leak1S,
// and efficiency has separate H and S bounds. The first shortcut of both capacity halves is the
// fit, so capSACinLeak stays 0. Sulfuric acid takes the Alkalinity fit, which only this table and
// PelK660RFR use.
const ClassData kOrvK1RFR{
    .id = {"OrvK1RFR", "Orvane", "K1", 14, 19, PriceRule::CationForm, 1, 1},
    .regeneration = Regeneration::CounterFlow,
    .leakUnit = kMicrograms,
    .capTot = 1900,
    .capSACinLeak = 0,
    .hasKBvH = false,
    .capHcl = {250, kFits, Const(1100), CapFits::CounterH12, 1, false},
    .capSulfuric = {300, kFits, Const(850), CapFits::Alkalinity, 1, false},
    .factors = {2, 0, 0, 1, 0, 1, 1, 4},
    .limits = kCounterLimits,
    .effic = CounterEffic(7.3, 5.1, 1.15, 1.65),
    .regenLevel = {false, &fits::LevelSet4Low, &fits::LevelSet5, 1},
    .coLeak = kNoCoLeak,
    .counterLeak = {&fits::Leak1H, &fits::Leak1S},
    .hydraulics = {.dpSet = DpSet::P1,
                   .dpFactor = 1,
                   .swelling = 1.08,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 2,
                   .backWash = 13.5,
                   .maxDpProcess6 = 100,
                   .maxDpProcess7 = 150,
                   .maxDpOther = 100,
                   .acidVelocity = AV::V2,
                   .acidVelocitySystems = {1, 7},
                   .compactionFactor = 1.1,
                   .inertInCondensate = false},
};

// The two acids are treated differently here: HCl has a condensate figure of 1150, whereas
// sulfuric acid has the plain constant 1100 in the same place. Both halves start with 250 and
// carry the factor 0.95. Displacement is 2 with recycling and 2.5 without, the reverse of the
// other counter-flow tables.
const ClassData kOrvK2RFR{
    .id = {"OrvK2RFR", "Orvane", "K2", 24, 29, PriceRule::PolishFormInCondensate, 1, 1},
    .regeneration = Regeneration::CounterFlow,
    .leakUnit = kMicrograms,
    .capTot = 2000,
    .capSACinLeak = 1000,
    .hasKBvH = false,
    .capHcl = {250, P6(1150), Const(1100), CapFits::CounterH12, 0.95, false},
    .capSulfuric = {250, Const(1100), Const(800), CapFits::CounterS12, 0.95, false},
    .factors = {3, 0, 0, 6, 7, 3, 2, 3},
    .limits = kCounterLimits,
    .effic = CounterEffic(3.4, 5.1, 1.15, 1.65),
    .regenLevel = {true, &fits::LevelSet4Low, &fits::LevelSet5, 1},
    .coLeak = kNoCoLeak,
    .counterLeak = {&fits::Leak2H, &fits::Leak2S},
    .hydraulics = {.dpSet = DpSet::P1,
                   .dpFactor = 1,
                   .swelling = 1.08,
                   .displaceRecycl = 2,
                   .displaceNoRecycl = 2.5,
                   .rinse = 5,
                   .backWash = 15,
                   .maxDpProcess6 = 100,
                   .maxDpProcess7 = 100,
                   .maxDpOther = 100,
                   .acidVelocity = AV::V1,
                   .acidVelocitySystems = {1, 7},
                   .compactionFactor = 1.1,
                   .inertInCondensate = false},
};

const ClassData kOrvKMRFR{
    .id = {"OrvKMRFR", "Orvane", "KM", 179, 184, PriceRule::PolishFormInCondensate, 1, 0},
    .regeneration = Regeneration::CounterFlow,
    .leakUnit = kMicrograms,
    .capTot = 1600,
    .capSACinLeak = 0,
    .hasKBvH = false,
    .capHcl = {250, kFits, ConstF(1100), CapFits::CounterH12, 0.8, false},
    .capSulfuric = {300, kFits, ConstF(850), CapFits::CounterS12, 0.8, false},
    .factors = {2, 0, 0, 1, 3, 1, 1, 4},
    .limits = kCounterLimits,
    .effic = CounterEffic(7.3 * 1.2, 5.1 * 1.2, 1.15 * 1.2, 1.65 * 1.2),
    .regenLevel = {false, &fits::LevelSet4Low, &fits::LevelSet5, 1.2},
    .coLeak = kNoCoLeak,
    .counterLeak = {&fits::Leak1H, &fits::Leak1S},
    .hydraulics = {.dpSet = DpSet::P3,
                   .dpFactor = 1,
                   .swelling = 1.06,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 2,
                   .backWash = 13.5,
                   .maxDpProcess6 = 150,
                   .maxDpProcess7 = 120,
                   .maxDpOther = 120,
                   .acidVelocity = AV::V2,
                   .acidVelocitySystems = {1, 7},
                   .compactionFactor = 1.1,
                   .inertInCondensate = false},
};

// The last two limits, 150 and 250, equal the opening numbers of the two capacity halves. They are
// written out because kCounterLimits ends in 250 and 300, beyond the range in which the CounterH3
// and CounterS3 fits hold. Neither half has a constant to fall back on, so this table depends on
// those fits for both shortcuts.
const ClassData kTKG1RFR{
    .id = {"TKG1RFR", "", "KG-1", 274, 279, PriceRule::CationForm, 1, 1},
    .regeneration = Regeneration::CounterFlow,
    .leakUnit = kMicrograms,
    .capTot = 1900,
    .capSACinLeak = 0,
    .hasKBvH = false,
    .capHcl = {150, kFits, kFits, CapFits::CounterH3, 1, false},
    .capSulfuric = {250, kFits, kFits, CapFits::CounterS3, 1, false},
    .factors = {4, 5, 250, 4, 5, 2, 2, 3},
    .limits = {30, 65, 50, 60, 90, 90, 150, 250},
    .effic = CounterEffic(3.4, 5.8, 1.15, 2),
    .regenLevel = {false, &fits::LevelSet6, &fits::LevelSet7, 1},
    .coLeak = kNoCoLeak,
    .counterLeak = {&fits::Leak3H, &fits::Leak3S},
    .hydraulics = {.dpSet = DpSet::P4,
                   .dpFactor = 1,
                   .swelling = 1.08,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 4,
                   .backWash = 13.5,
                   .maxDpProcess6 = 100,
                   .maxDpProcess7 = 100,
                   .maxDpOther = 100,
                   .acidVelocity = AV::V0,
                   .acidVelocitySystems = {0, 0},
                   .compactionFactor = 1.15,
                   .inertInCondensate = false},
};

// Shares its fits, level sets and efficiency bounds with TKG1RFR, but has its own leakage sets,
// Leak4H and Leak4S. Both halves add a condensate figure of 1100 and a constant for the other
// shortcut, so capSACinLeak and the first regenLevel flag are set too.
const ClassData kTKG2RFR{
    .id = {"TKG2RFR", "", "KG-2", 254, 259, PriceRule::CationForm, 1, 1},
    .regeneration = Regeneration::CounterFlow,
    .leakUnit = kMicrograms,
    .capTot = 2000,
    .capSACinLeak = 1000,
    .hasKBvH = true,
    // Bounded as TKG1RFR: RF-H3 and RF-S3 run away above 150 and 250 g/l.
    .capHcl = {150, P6(1100), Const(1000), CapFits::CounterH3, 1, false},
    .capSulfuric = {250, P6(1100), Const(800), CapFits::CounterS3, 1, false},
    .factors = {4, 5, 0, 4, 5, 2, 2, 3},
    .limits = {50, 100, 50, 60, 150, 150, 150, 300},
    .effic = CounterEffic(3.4, 5.8, 1.15, 2),
    .regenLevel = {true, &fits::LevelSet6, &fits::LevelSet7, 1},
    .coLeak = kNoCoLeak,
    .counterLeak = {&fits::Leak4H, &fits::Leak4S},
    .hydraulics = {.dpSet = DpSet::P4,
                   .dpFactor = 0.85,
                   .swelling = 1.07,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 4,
                   .backWash = 14,
                   .maxDpProcess6 = 120,
                   .maxDpProcess7 = 120,
                   .maxDpOther = 120,
                   .acidVelocity = AV::V1,
                   .acidVelocitySystems = {1, 7},
                   .compactionFactor = 1.1,
                   .inertInCondensate = false},
};

// Takes leakage sets, level sets and efficiency bounds from OrvK1RFR and its condensate figure of
// 1150 from Pel710KCFR. Its limits {30, 30, 50, 60, 50, 60, 250, 300} repeat the lower pairs,
// where kCounterLimits has 65 and 90. Both price record numbers are 89, so OneRecord applies as in
// the co-flow table.
const ClassData kPel710KRFR{
    .id = {"Pel710KRFR", "Pellion", "710K", 89, 89, PriceRule::OneRecord, 0, 0},
    .regeneration = Regeneration::CounterFlow,
    .leakUnit = kMicrograms,
    .capTot = 2000,
    .capSACinLeak = 1000,
    .hasKBvH = true,
    .capHcl = {250, P6(1150), kFits, CapFits::CounterH12, 1, true},
    .capSulfuric = {300, P6(1150), kFits, CapFits::CounterS12, 1, true},
    .factors = {2, 0, 0, 1, 3, 1, 1, 4},
    .limits = {30, 30, 50, 60, 50, 60, 250, 300},
    .effic = CounterEffic(7.3, 5.1, 1.15, 1.65),
    .regenLevel = {true, &fits::LevelSet4Low, &fits::LevelSet5, 1},
    .coLeak = kNoCoLeak,
    .counterLeak = {&fits::Leak1H, &fits::Leak1S},
    .hydraulics = {.dpSet = DpSet::P2,
                   .dpFactor = 1,
                   .swelling = 1.08,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 2,
                   .backWash = 15,
                   .maxDpProcess6 = 150,
                   .maxDpProcess7 = 150,
                   .maxDpOther = 100,
                   .acidVelocity = AV::V1,
                   .acidVelocitySystems = {1, 7},
                   .compactionFactor = 1.1,
                   .inertInCondensate = false},
};

// Capacity, limits, efficiency, level, leakage and hydraulic settings equal those of OrvK1RFR;
// identity and factor rules are its own. The tables are separate objects, so a correction to one
// does not carry over. The last id entry is kNoRecord, not a number to be stored.
const ClassData kPelK660RFR{
    .id = {"PelK660RFR", "Strativ Pellion", "K-660", 144, 149, PriceRule::CationForm, 1, kNoRecord},
    .regeneration = Regeneration::CounterFlow,
    .leakUnit = kMicrograms,
    .capTot = 1900,
    .capSACinLeak = 0,
    .hasKBvH = false,
    .capHcl = {250, kFits, Const(1100), CapFits::CounterH12, 1, false},
    .capSulfuric = {300, kFits, Const(850), CapFits::Alkalinity, 1, false},
    .factors = {2, 0, 0, 1, 3, 1, 1, 4},
    .limits = kCounterLimits,
    .effic = CounterEffic(7.3, 5.1, 1.15, 1.65),
    .regenLevel = {false, &fits::LevelSet4Low, &fits::LevelSet5, 1},
    .coLeak = kNoCoLeak,
    .counterLeak = {&fits::Leak1H, &fits::Leak1S},
    .hydraulics = {.dpSet = DpSet::P1,
                   .dpFactor = 1,
                   .swelling = 1.08,
                   .displaceRecycl = 2.5,
                   .displaceNoRecycl = 2,
                   .rinse = 2,
                   .backWash = 13.5,
                   .maxDpProcess6 = 100,
                   .maxDpProcess7 = 150,
                   .maxDpOther = 100,
                   .acidVelocity = AV::V2,
                   .acidVelocitySystems = {1, 7},
                   .compactionFactor = 1.1,
                   .inertInCondensate = false},
};

// Seven co-flow names come first, then seven counter-flow names, in the order of kMake in
// CreateSacModel. Spelling counts to the letter: Pel640KCFr ends in a small r, and a lookup with a
// capital R finds nothing.
constexpr std::array<std::string_view, 14> kNames{"OrvK1CFR",   "OrvK2CFR",   "OrvKMCFR",   "TKG1CFR",   "TKG2CFR",
                                                  "Pel710KCFR", "Pel640KCFr", "OrvK1RFR",   "OrvK2RFR",  "OrvKMRFR",
                                                  "TKG1RFR",    "TKG2RFR",    "Pel710KRFR", "PelK660RFR"};

// Wraps the constructor of T in a function whose return type is the common base, so that fourteen
// different classes fit in one array of pointers.
template <class T>
std::unique_ptr<SacResinModel> Make(ResinEnv env) {
  return std::make_unique<T>(std::move(env));
}

}  // namespace
}  // namespace sac_classes

// The tables have static storage and so exist for as long as any model built on them. The pairing
// of class and table is made by hand in these lines; a wrong table would compile, since they share
// one type.
OrvK1CFR::OrvK1CFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kOrvK1CFR) {}
OrvK2CFR::OrvK2CFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kOrvK2CFR) {}
OrvKMCFR::OrvKMCFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kOrvKMCFR) {}
TKG1CFR::TKG1CFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kTKG1CFR) {}
TKG2CFR::TKG2CFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kTKG2CFR) {}
Pel710KCFR::Pel710KCFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kPel710KCFR) {}
Pel640KCFr::Pel640KCFr(ResinEnv env) : SacModel(std::move(env), sac_classes::kPel640KCFr) {}
// From here on the classes are bound to the counter-flow tables.
OrvK1RFR::OrvK1RFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kOrvK1RFR) {}
OrvK2RFR::OrvK2RFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kOrvK2RFR) {}
OrvKMRFR::OrvKMRFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kOrvKMRFR) {}
TKG1RFR::TKG1RFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kTKG1RFR) {}
TKG2RFR::TKG2RFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kTKG2RFR) {}
Pel710KRFR::Pel710KRFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kPel710KRFR) {}
PelK660RFR::PelK660RFR(ResinEnv env) : SacModel(std::move(env), sac_classes::kPelK660RFR) {}

// The span views a static array, so callers may keep it; nothing is copied.
std::span<const std::string_view> SacClassNames() { return sac_classes::kNames; }

std::unique_ptr<SacResinModel> CreateSacModel(std::string_view className, ResinEnv env) {
  using Factory = std::unique_ptr<SacResinModel> (*)(ResinEnv);
  // The array size is stated, so too many entries fail to compile, but too few would leave null
  // pointers at the end. A new class needs its table, its constructor, a name in kNames and an
  // entry here at the same index.
  static constexpr std::array<Factory, 14> kMake{
      sac_classes::Make<OrvK1CFR>,   sac_classes::Make<OrvK2CFR>,  sac_classes::Make<OrvKMCFR>,
      sac_classes::Make<TKG1CFR>,    sac_classes::Make<TKG2CFR>,   sac_classes::Make<Pel710KCFR>,
      sac_classes::Make<Pel640KCFr>, sac_classes::Make<OrvK1RFR>,  sac_classes::Make<OrvK2RFR>,
      sac_classes::Make<OrvKMRFR>,   sac_classes::Make<TKG1RFR>,   sac_classes::Make<TKG2RFR>,
      sac_classes::Make<Pel710KRFR>, sac_classes::Make<PelK660RFR>};
  for (std::size_t i = 0; i < sac_classes::kNames.size(); ++i) {
    // The index found in the names selects the factory: OrvK1RFR stands at 7 in both arrays. env
    // is consumed only here, immediately before the return.
    if (sac_classes::kNames[i] == className) return kMake[i](std::move(env));
  }
  // An unknown or empty name ends up here, so callers must test the pointer before using the
  // model.
  return nullptr;
}

}  // namespace plz::resins
