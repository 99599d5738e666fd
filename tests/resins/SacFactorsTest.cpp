/*
 * Checks the factors f_kSAC1 to f_kSAC8 that the SacResinModel classes return. A model reads the
 * acid code, the water temperature and the plant settings from the fixture's state when a factor
 * is asked for, so a test sets the state first and may change it between calls on the same model.
 * Levels, depths and flows are mostly written as metric figures and multiplied by the unit factor
 * before the call. Expected values are rounded figures or are worked out here from the fit
 * coefficients.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SacFixture.h"
#include "core/CalcError.h"

namespace plz::resins::test {
namespace {

constexpr const char* kCoFlow[] = {"OrvK1CFR", "OrvK2CFR",   "OrvKMCFR",  "TKG1CFR",
                                   "TKG2CFR",  "Pel710KCFR", "Pel640KCFr"};
constexpr const char* kCounterFlow[] = {"OrvK1RFR", "OrvK2RFR",   "OrvKMRFR",  "TKG1RFR",
                                        "TKG2RFR",  "Pel710KRFR", "PelK660RFR"};

using SacFactors = SacFixture;

TEST_F(SacFactors, CoFlowFactorsThatAreOne) {
  for (const char* cls : kCoFlow) {
    SCOPED_TRACE(cls);
    auto m = Make(cls);
    SetAcid(0);
    // With code 0 these four factors stay at 1 in the co-flow classes; with code 1 f_kSAC8 moves
    // to 1.094183 for the same argument of 30.
    EXPECT_EQ(m->f_kSAC1(40, 100 * U()), 1);
    EXPECT_EQ(m->f_kSAC8(30), 1);
    EXPECT_EQ(m->f_kSAC3(0.5), 1);
    EXPECT_EQ(m->f_kSAC4(0.2), 1);
    SetAcid(1);
    EXPECT_EQ(m->f_kSAC6(5), 1);
    EXPECT_EQ(m->f_kSAC3(3), 1);
    EXPECT_EQ(m->f_kSAC4(20), 1);
    EXPECT_NEAR(m->f_kSAC8(30), 1.094183, 5e-7);
  }
  SetAcid(1);
  EXPECT_EQ(Make("TKG1CFR")->f_kSAC1(40, 100), 1);
  EXPECT_EQ(Make("TKG2CFR")->f_kSAC1(40, 100), 1);
  EXPECT_NEAR(Make("OrvK1CFR")->f_kSAC1(5, 100), 1.0700, 5e-5);
  EXPECT_NEAR(Make("Pel640KCFr")->f_kSAC1(80, 100), 1.2267, 5e-5);
}

TEST_F(SacFactors, CounterFlowMagnesiumFactorIsOne) {
  for (const char* cls : kCounterFlow) {
    for (std::int16_t acid : {0, 1}) {
      SetAcid(acid);
      EXPECT_EQ(Make(cls)->f_kSAC8(30), 1) << cls;
    }
  }
}

TEST_F(SacFactors, SodiumShareFitOfOrvaneK1CounterFlow) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    auto m = Make("OrvK1RFR");
    EXPECT_NEAR(m->f_kSAC1(30, 100 * U()), 1.1279, 5e-5);
    // 200 g/l is taken as 150 g/l: P = 1.43254, g = 0.85115.
    const double p = 1.43254;
    const double g = static_cast<float>(0.85115);
    // The share enters on a log scale: log10(30) - 0.7 = 0.7771, divided by 1.3 is 0.5978, so the
    // factor is 0.85115 * (1 + 0.43254 * 0.5978) = 1.0712. At 100 % the fraction is 1 and p counts
    // in full.
    const double at150 = g * (1 + (p - 1) * (std::log10(30.0) - 0.7) / 1.3);
    EXPECT_NEAR(m->f_kSAC1(30, 200 * U()), at150, 5e-5);
    EXPECT_EQ(m->f_kSAC1(30, 200 * U()), m->f_kSAC1(30, 150 * U()));
    // Shares are held between 4 and 80 %.
    EXPECT_EQ(m->f_kSAC1(2, 100 * U()), m->f_kSAC1(4, 100 * U()));
    EXPECT_EQ(m->f_kSAC1(90, 100 * U()), m->f_kSAC1(80, 100 * U()));
    SetAcid(1);
    EXPECT_EQ(m->f_kSAC1(30, 100 * U()), 1);
    // The next pass expects the code 0 fit again; with code 1 left set it would get 1 instead of
    // 1.1279.
    SetAcid(0);
  }
}

TEST_F(SacFactors, StraightLineFitsGiveOneAtFivePercent) {
  SetAcid(0);
  for (const char* cls : {"OrvK2RFR", "TKG1RFR", "TKG2RFR"}) {
    for (double level : {60.0, 100.0, 140.0}) {
      // A line hinged at a share of 5 gives 1 there whatever slope the level yields, hence the
      // tolerance of 1e-12.
      EXPECT_NEAR(Make(cls)->f_kSAC1(5, level * U()), 1, 1e-12) << cls;
    }
  }
  SetAcid(1);
  for (double level : {60.0, 200.0, 300.0}) EXPECT_NEAR(Make("TKG1RFR")->f_kSAC1(5, level), 1, 1e-12);
}

TEST_F(SacFactors, SulfuricSodiumFitCapOfTarvonClasses) {
  SetAcid(1);
  for (bool metric : {true, false}) {
    SetMetric(metric);
    auto tkg1 = Make("TKG1RFR");
    auto tkg2 = Make("TKG2RFR");
    auto fitV = [](double x, double n) {
      // p is the factor at a share of 100, and the line runs to it from 1 at a share of 5. For x =
      // 100, p = 1.6900, and n = 40 gives 1 + 0.6900 * 35 / 95 = 1.2542.
      const double p = 2.53e-07 * std::pow(x, 3) - 9.64286e-05 * std::pow(x, 2) + 0.0117202381 * x + 1.2292857143;
      return 1 + (p - 1) * (n - 5) / 95;
    };
    EXPECT_NEAR(tkg2->f_kSAC1(40, 300 * U()), fitV(300, 40), 1e-9);
    // TKG1RFR holds the level at 250 g/l, while TKG2RFR goes on to 300.
    EXPECT_NEAR(tkg1->f_kSAC1(40, 300 * U()), fitV(250, 40), 1e-9);
    // Six point two lb/ft3 is evaluated as 100 g/l.
    EXPECT_NEAR(tkg1->f_kSAC1(40, 100 * U()), fitV(100, 40), 1e-9);
  }
}

TEST_F(SacFactors, HydrochloricLevelAbove150IsCappedInUsUnits) {
  SetMetric(false);
  auto m = Make("OrvK2RFR");
  // 150 g/l is about 9.3 lb/ft3, so 9.5 is evaluated at the cap and 9.2 is not.
  EXPECT_EQ(m->f_kSAC1(40, 9.5), m->f_kSAC1(40, 150 * U()));
  EXPECT_NE(m->f_kSAC1(40, 9.2), m->f_kSAC1(40, 150 * U()));
}

TEST_F(SacFactors, AlkalinityFits) {
  struct Row {
    const char* cls;
    std::int16_t acid;
    double pAlk, pNa, expected;
  };
  // Fits of lower degree pass 0 for a3. The first row adds up to 0.001664 - 0.010353 + 0.056053 +
  // 0.998605 = 1.045969.
  auto cubic = [](double a3, double a2, double a1, double a0, double a) {
    return a3 * std::pow(a, 3) + a2 * std::pow(a, 2) + a1 * a + a0;
  };
  const Row rows[] = {
      {"OrvK1CFR", 0, 40, 30, cubic(2.6e-08, -6.4706e-06, 0.0014013302, 0.9986051144, 40)},
      {"TKG2CFR", 1, 40, 30, cubic(2.7807e-07, -5.005347e-05, 0.004252941176, 0.97995, 40)},
      {"OrvK1RFR", 1, 40, 30, 1},
      {"OrvKMRFR", 1, 40, 30, cubic(0, -6.18429e-07, 0.00309276, 0.9969, 40) * (0.001 * 30 + 0.91)},
      {"TKG1RFR", 0, 40, 30, cubic(-3.6e-08, 1.4205e-06, 0.001028165, 0.9989704506, 40)},
      {"TKG2RFR", 1, 40, 30, cubic(0, -1.09942e-05, 0.0030491228, 0.9850292398, 40)},
      {"OrvK2RFR", 0, 40, 30, cubic(1.571e-07, -2.50085e-05, 0.0017979746, 0.9982268768, 40)},
      {"OrvK2RFR", 2, 140, 30, cubic(1.21e-08, -1.45151e-06, 0.0025362138, 0.9974782892, 140)},  // no clamp
  };
  for (const auto& r : rows) {
    SetAcid(r.acid);
    // OrvKMRFR is the one row whose result also depends on pNa (0.001 * 30 + 0.91 = 0.94). The
    // third argument does not enter the expected values.
    EXPECT_NEAR(Make(r.cls)->f_kSAC2(r.pAlk, r.pNa, 1234), r.expected, 1e-12) << r.cls;
  }
}

TEST_F(SacFactors, BedDepthIsClampedBetween075And105) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double length = state.UnitSystem.Length;
    for (const char* cls : kCounterFlow) {
      auto m = Make(cls);
      EXPECT_EQ(m->f_kSAC3(0.5 * length), 0.75) << cls;
      EXPECT_NEAR(m->f_kSAC3(3 * length), 1.05, 1e-12) << cls;
      EXPECT_NEAR(m->f_kSAC3(2 * length), 1, 1e-5) << cls;
    }
  }
}

TEST_F(SacFactors, EndPointConductivityRule) {
  auto m = Make("PelK660RFR");
  state.PlantConfig.AnionLayout = 2;
  EXPECT_NEAR(m->f_kSAC4(10), 1.0000008, 1e-12);
  state.PlantConfig.AnionLayout = 1;
  state.PlantInput.ResidualCo2 = 10;
  // This amount, 3.5985 for a residual of 10, is taken off the conductivity before the quadratic,
  // which is evaluated between 1 and 4. So 4 - 3.5985 = 0.4015 is raised to 1 and gives 0.9000003,
  // 6.0985 becomes 2.5, and the plain 10 above is held at 4 and gives 1.0000008.
  EXPECT_NEAR(std::exp(0.552 * std::log(10.0) + 0.0095), 3.5985, 5e-5);
  EXPECT_NEAR(m->f_kSAC4(4), 0.9000003, 1e-12);
  EXPECT_NEAR(m->f_kSAC4(6.0985), -0.0066667 * 2.5 * 2.5 + 0.066667 * 2.5 + 0.84, 1e-4);
  // Without residual carbon dioxide nothing is subtracted.
  state.PlantInput.ResidualCo2 = 0;
  EXPECT_NEAR(m->f_kSAC4(10), 1.0000008, 1e-12);
}

TEST_F(SacFactors, TemperatureFactor) {
  for (const char* cls : {"OrvK1CFR", "TKG2RFR"}) {
    auto m = Make(cls);
    state.FeedWater.TempC = 25;
    EXPECT_NEAR(m->f_kSAC5(50), 1.030751, 5e-7);
    state.FeedWater.TempC = 40;
    EXPECT_EQ(m->f_kSAC5(50), 1.04);
    state.FeedWater.TempC = 5;
    EXPECT_NEAR(m->f_kSAC5(50), 0.917226, 5e-7);
  }
}

TEST_F(SacFactors, InjectionTimeFits) {
  SetAcid(0);
  EXPECT_NEAR(Make("OrvK1RFR")->f_kSAC6(15), 0.99729, 5e-6);
  EXPECT_NEAR(Make("OrvK1CFR")->f_kSAC6(5), 0.86293, 5e-6);
  EXPECT_EQ(Make("TKG1RFR")->f_kSAC6(5), 0.85);
  EXPECT_EQ(Make("TKG1RFR")->f_kSAC6(60), 1);
  SetAcid(1);
  EXPECT_NEAR(Make("OrvK2RFR")->f_kSAC6(20), 0.1731 * std::log(20.0) + 0.4814, 1e-12);
  EXPECT_NEAR(Make("OrvK1RFR")->f_kSAC6(20), 0.1154 * std::log(20.0) + 0.6542, 1e-12);
  // The code 1 fit takes the logarithm of the time, so 0 has no value and raises CalcError.
  EXPECT_THROW(Make("OrvK1RFR")->f_kSAC6(0), core::CalcError);
}

TEST_F(SacFactors, SpecificFlowFactor) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double sf = state.UnitSystem.SpecificFlow;
    auto m = Make("OrvKMCFR");
    EXPECT_NEAR(m->f_kSAC7(0), 0.99, 1e-12);
    EXPECT_EQ(m->f_kSAC7(20 * sf), 1);
    EXPECT_NEAR(m->f_kSAC7(100 * sf), 0.65, 0.005);
    EXPECT_NEAR(m->f_kSAC7(125 * sf), 0.34, 0.005);
    EXPECT_EQ(m->f_kSAC7(200 * sf), 0.1);
  }
}

}  // namespace
}  // namespace plz::resins::test
