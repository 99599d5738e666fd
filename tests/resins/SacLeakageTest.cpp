/*
 * Checks the sodium leakage of the SacResinModel classes and the factors for bed depth and
 * compaction water that go with it. f_NaLeak takes the level in the active unit, and its expected
 * result is the same in both unit systems. Co-flow classes answer in per cent of the strong-acid
 * anions and counter-flow classes in micrograms per litre, which LeakUnit reports, so the two
 * groups of numbers cannot be compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SacFixture.h"
#include "core/CalcError.h"

namespace plz::resins::test {
namespace {

using SacLeakage = SacFixture;

struct LeakRow {
  const char* cls;
  std::int16_t acid;
  double level;  // g/l
  double pNa, pAlk, expected, tolerance;
};

TEST_F(SacLeakage, SodiumLeakageInBothUnitSystems) {
  // Neighbouring rows often differ in one input to show its effect. OrvK1CFR changes its fit above
  // 150, and 250 and 300 agree because the level is held at the highest allowed one.
  const LeakRow rows[] = {
      // co-flow, per cent of the strong-acid anions
      {"OrvK1CFR", 0, 100, 50, 20, 1.41674, 5e-6},
      {"OrvK2CFR", 0, 100, 50, 20, 1.48987, 5e-6},
      {"OrvK1CFR", 0, 150, 50, 20, 0.47390, 5e-6},
      {"OrvK1CFR", 0, 151, 50, 20, 0.46809, 5e-6},
      {"OrvK1CFR", 0, 250, 50, 20, 0.16923, 5e-6},
      {"OrvK1CFR", 0, 300, 50, 20, 0.16923, 5e-6},  // above f_RegLevSAC_Max
      {"OrvKMCFR", 1, 400, 50, 20, 0.54016, 5e-6},
      {"TKG1CFR", 1, 100, 50, 20, 5.19498, 5e-6},
      {"Pel710KCFR", 1, 200, 50, 20, 1.22207, 5e-6},
      {"OrvK1CFR", 0, 100, 50, 90, 1.41674, 5e-6},  // pAlk is not read
      // counter-flow, micrograms of sodium per litre
      {"OrvK1RFR", 0, 100, 50, 20, 9.13212, 5e-6},
      {"OrvK1RFR", 0, 100, 10, 20, 7.03222, 5e-6},
      {"OrvK1RFR", 0, 300, 50, 20, 3.37320, 5e-6},
      {"OrvK1RFR", 0, 250, 50, 20, 3.37320, 5e-6},
      {"OrvK2RFR", 1, 100, 50, 20, 26.8203, 5e-5},
      {"TKG1RFR", 0, 100, 50, 20, 12.0563, 5e-5},
      {"TKG1RFR", 0, 200, 50, 20, 7.46365, 5e-6},
      {"TKG2RFR", 0, 400, 50, 20, 2.33969, 5e-6},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SetAcid(r.acid);
      // US levels are not exact multiples of the factor, so compare to five significant digits there.
      const double tol = metric ? r.tolerance : r.expected * 2e-5;
      EXPECT_NEAR(Make(r.cls)->f_NaLeak(r.level * U(), r.pNa, r.pAlk), r.expected, tol)
          << r.cls << " acid " << r.acid << " level " << r.level << (metric ? " metric" : " US");
    }
  }
}

TEST_F(SacLeakage, LevelEqualToThe150LimitAsASingleStaysInTheLowerRange) {
  SetMetric(false);
  auto m = Make("OrvK1CFR");
  const double limit = 150 * U();
  const double justAbove = std::nextafter(limit, 1e9);  // same 32-bit float as the limit
  EXPECT_EQ(static_cast<float>(justAbove), static_cast<float>(limit));
  // In 64 bits the level is above the limit, but both round to the same 32-bit value, so a range
  // choice made on singles still takes the lower fit.
  EXPECT_NEAR(m->f_NaLeak(justAbove, 50, 20), 0.47390, 5e-5);
}

TEST_F(SacLeakage, CoFlowBoundUsesTheLimitOfTheModelInTheSacSlot) {
  auto limitModel = Make("TKG1RFR");  // f_RegLevSAC_Max 150 with hydrochloric acid
  // The callback names the model whose highest level bounds the fit: 150 from TKG1RFR replaces the
  // 250 of OrvK1CFR, so 250 is evaluated as 150. It captures limitModel by reference, so
  // limitModel has to outlive m.
  OrvK1CFR m(ResinEnv{&state, &stores, [&] { return limitModel.get(); }});
  EXPECT_EQ(m.f_NaLeak(250, 50, 20), m.f_NaLeak(150, 50, 20));
  // A callback that returns null is an error, unlike the empty callback that Make passes.
  OrvK1CFR empty(ResinEnv{&state, &stores, [] { return nullptr; }});
  EXPECT_THROW(empty.f_NaLeak(100, 50, 20), core::CalcError);
}

TEST_F(SacLeakage, LeakageUnitOfEachClass) {
  for (std::string_view cls : SacClassNames()) {
    const bool coFlow = cls.ends_with("CFR") || cls.ends_with("CFr");
    EXPECT_EQ(Make(cls)->LeakUnit(), coFlow ? NaLeakUnit::PercentOfStrongAnions : NaLeakUnit::MicrogramsPerLitreNa)
        << cls;
  }
  // Strativ Pel K-660 is created under co-flow regeneration too and still answers micrograms per litre.
  state.PlantConfig.CationRegenSys = 5;
  EXPECT_EQ(Make("PelK660RFR")->LeakUnit(), NaLeakUnit::MicrogramsPerLitreNa);
}

TEST_F(SacLeakage, CounterFlowNeedsAPositiveLevel) {
  EXPECT_THROW(Make("OrvK1RFR")->f_NaLeak(0, 50, 20), core::CalcError);
}

TEST_F(SacLeakage, BedDepthFactor) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double length = state.UnitSystem.Length;
    auto m = Make("Pel710KRFR");
    EXPECT_NEAR(m->f_NaLeakvsHSAC(0), 1.958760684, 1e-12);
    EXPECT_NEAR(m->f_NaLeakvsHSAC(1 * length), 2.0000, 5e-3);
    EXPECT_NEAR(m->f_NaLeakvsHSAC(2 * length), 1.1500, 5e-3);
    EXPECT_NEAR(m->f_NaLeakvsHSAC(2.9 * length), 0.98530, 5e-5);
    // The depth is held at 2.9 m, where the factor is 0.98530.
    EXPECT_EQ(m->f_NaLeakvsHSAC(3.5 * length), m->f_NaLeakvsHSAC(2.9 * length));
    EXPECT_EQ(Make("TKG2CFR")->f_NaLeakvsHSAC(1 * length), 1);
  }
}

TEST_F(SacLeakage, CompactionWaterFactor) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double salt = 5 * state.UnitSystem.Concentration;
    auto m = Make("OrvKMRFR");
    // Of the first arguments tried, 0 gives 1.4 at this salt content, while 1 and 2 leave the
    // factor at 1.
    EXPECT_NEAR(m->f_K1(0, salt, 40), 1.4, 1e-6);
    EXPECT_EQ(m->f_K1(1, salt, 40), 1);
    EXPECT_EQ(m->f_K1(2, salt, 40), 1);
    EXPECT_EQ(Make("OrvKMCFR")->f_K1(0, salt, 40), 1);
  }
}

}  // namespace
}  // namespace plz::resins::test
