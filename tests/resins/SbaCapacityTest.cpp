/*
 * Checks f_BaseCapSBA, the base capacity as a function of the level and, for co-flow classes, of
 * the silica share. Depending on the class, a model picks its fit by level, caustic temperature
 * and process, holds the level at an upper bound and applies a temperature or class factor.
 * Expected values come from the fit functions or from worked figures. The share is passed by
 * reference and may come back limited, so a variable reused for a second call may no longer hold
 * the value first set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SbaFixture.h"
#include "resins/SbaFits.h"

namespace plz::resins::test {
namespace {

using namespace plz::resins::sba::fits;

// The helpers take levels in g/l. CoFlow holds the share in its own parameter, so a limited share
// does not reach the caller.
class SbaCapacity : public SbaFixture {
 protected:
  // Base capacity at a level in g/l with the silica share of a co-flow class.
  double CoFlow(const char* cls, double levelGl, double pSi) { return Make(cls)->f_BaseCapSBA(levelGl * U(), pSi); }
  double Counter(const char* cls, double levelGl) { return Make(cls)->f_BaseCapSBA(levelGl * U()); }
};

TEST_F(SbaCapacity, WorkedValuesInBothUnitSystems) {
  struct Row {
    const char* cls;
    double level, pSi;  // pSi < 0: a counter-flow call
    std::int16_t caustic;
    double capacity;  // eq/m3
  };
  // 300 and 350 agree for OrvN1CFR because the level is held at its upper bound. For OrvN1RFR a
  // caustic value of 0 gives the same 886.868 as 50.
  const Row rows[] = {
      {"OrvN1CFR", 100, 20, 15, 614.762},      {"OrvN1CFR", 150, 20, 15, 710.0},
      {"OrvN1CFR", 150.0001, 20, 15, 710.000}, {"OrvN1CFR", 350, 20, 15, 794.998},
      {"OrvN1CFR", 300, 20, 15, 794.998},      {"OrvN2CFR", 100, 30, 15, 833.810},
      {"OrvN1RFR", 100, -1, 15, 847.849},      {"OrvN1RFR", 100, -1, 35, 869.278},
      {"OrvN1RFR", 100, -1, 50, 886.868},      {"OrvN1RFR", 100, -1, 0, 886.868},
      {"OrvN2RFR", 100, -1, 15, 1110.0},       {"OrvN1RFR", 400, -1, 15, 904.773},
      {"OrvN7RFR", 400, -1, 15, 1006.081},     {"OrvNMRFR", 200, -1, 15, 658.358},
      {"OrvNMRFR", 300, -1, 15, 702.929},      {"TNM3CFR", 160, 20, 15, 945.0},
      {"TNM3CFR", 100, 20, 15, 878.125},       {"TNM3CFR", 200, 20, 15, 966.641},
      {"OrvN2CFR", 150, 10, 15, 980.001},      {"TNG2CFR", 150, 20, 15, 670.045},
      {"OrvN2RFR", 125, -1, 15, 1150.819},     {"OrvNMCFR", 250, 20, 15, 660.234},
      {"PelN2560RFR", 100, -1, 15, 1110.0},    {"PelNM660RFR", 200, -1, 15, 658.358},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + " at " + std::to_string(r.level));
      SetCaustic(r.caustic);
      const double level = r.level * U();
      // A copy, because the two-argument overload may write the limited share back and the row is
      // const.
      double pSi = r.pSi;
      auto m = Make(r.cls);
      const double got = r.pSi < 0 ? m->f_BaseCapSBA(level) : m->f_BaseCapSBA(level, pSi);
      // 32-bit unit factors: the US result matches to their precision.
      EXPECT_NEAR(got / Cap(), r.capacity, metric ? 1e-3 : 1e-3 * r.capacity / 100);
    }
  }
}

TEST_F(SbaCapacity, BreakpointsThatAreNotContinuous) {
  // 1e-4 g/l is too small to move a fit noticeably but larger than the spacing of 32-bit floats
  // near 250 (about 1.5e-5), so the level still lands above the breakpoint as a single. TNM3CFR
  // then jumps from 945.0 at 160 to 951.521.
  const double above = 1e-4;
  EXPECT_NEAR(CoFlow("TNM3CFR", 160 + above, 20), 951.521, 1e-3);
  EXPECT_NEAR(CoFlow("OrvN2CFR", 150 + above, 10), 987.496, 1e-3);
  EXPECT_NEAR(CoFlow("TNG2CFR", 150 + above, 20), 677.498, 1e-3);
  EXPECT_NEAR(Counter("OrvN2RFR", 125 + above), 1150.965, 1e-3);
  EXPECT_NEAR(Counter("OrvNMRFR", 200 + above), 658.819, 1e-3);
  EXPECT_NEAR(CoFlow("OrvNMCFR", 250 + above, 20), 660.345, 1e-3);
}

TEST_F(SbaCapacity, ALevelEqualToTheBreakpointAsASingleTakesTheLowerBranch) {
  SetMetric(false);
  const double bound = 150 * U();
  const double level = std::nextafter(bound, 1e9);
  ASSERT_EQ(static_cast<float>(level), static_cast<float>(bound));
  double pSi = 20;
  // This comes to 0.99 + 0.0046429 + 0.0053571 = 1.0000 but stays in the product, since the
  // comparison is exact and the factor may not be exactly 1.
  const double ft15 = 0.99 + 0.000309524 * 15 + 0.0000238095 * 225;
  EXPECT_EQ(Make("OrvN1CFR")->f_BaseCapSBA(level, pSi), CapALow(level / U(), 20) * ft15 * Cap());
  const double bp = 250 * U();
  const double at = std::nextafter(bp, 1e9);
  ASSERT_EQ(static_cast<float>(at), static_cast<float>(bp));
  EXPECT_EQ(Make("OrvN7RFR")->f_BaseCapSBA(at), CapF15a(at / U()) * Cap());
}

TEST_F(SbaCapacity, OrvaneN2CoFlowHoldsItsHighLevelAsASingle) {
  const double level = 200.3;
  // 200.3 must change when cast to a single, or the check below could not tell whether the model
  // casts.
  ASSERT_NE(static_cast<double>(static_cast<float>(level)), level);
  double pSi = 15;
  EXPECT_EQ(Make("OrvN2CFR")->f_BaseCapSBA(level, pSi), CapCHigh(static_cast<float>(level), 15));
  EXPECT_EQ(Make("OrvN2CFR")->f_BaseCapSBA(260, pSi), CapCHigh(250, 15));
  // Below the split the level stays a 64-bit value.
  EXPECT_EQ(Make("OrvN2CFR")->f_BaseCapSBA(100.3, pSi), CapCLow(100.3, 15));
}

TEST_F(SbaCapacity, SilicaShareIsLimitedAndWrittenBack) {
  // The limited share is written back: OrvN1CFR turns 90 into 80, OrvN2CFR cuts off at 20, and
  // TNM3CFR leaves 95 unchanged.
  double pSi = 90;
  const double at90 = Make("OrvN1CFR")->f_BaseCapSBA(100, pSi);
  EXPECT_EQ(pSi, 80);
  double at80 = 80;
  EXPECT_EQ(Make("OrvN1CFR")->f_BaseCapSBA(100, at80), at90);
  EXPECT_EQ(at80, 80);
  pSi = 30;
  Make("OrvN2CFR")->f_BaseCapSBA(100, pSi);
  EXPECT_EQ(pSi, 20);
  pSi = 95;
  Make("OrvNMCFR")->f_BaseCapSBA(100, pSi);
  EXPECT_EQ(pSi, 80);
  pSi = 95;
  Make("TNM3CFR")->f_BaseCapSBA(100, pSi);
  EXPECT_EQ(pSi, 95);
  pSi = -5;  // no lower limit
  Make("OrvN1CFR")->f_BaseCapSBA(100, pSi);
  EXPECT_EQ(pSi, -5);
}

TEST_F(SbaCapacity, ProcessRulesAndTheirOrderAgainstTheSilicaLimit) {
  struct Row {
    const char* cls;
    std::int16_t process;
    double capacity;  // 0: the fit
    double pSiAfter;  // from 95
  };
  // pSiAfter shows the order of steps. OrvN1CFR returns the fixed 400 with the share already cut
  // to 80, so the limit comes first; OrvN2CFR returns 500 with the share still at 95, so the
  // process rule comes first.
  const Row rows[] = {
      {"OrvN1CFR", 6, 400, 80},  {"OrvN1CFR", 12, 400, 80},    {"OrvN1CFR", 13, 400, 80}, {"Pel620NCFR", 6, 400, 80},
      {"Pel620NCFR", 12, 0, 80}, {"TNG1CFR", 6, 400, 80},      {"OrvN7CFR", 6, 0, 80},    {"OrvNLCFR", 13, 0, 80},
      {"TNG2CFR", 12, 0, 80},    {"OrvN2CFR", 12, 500, 95},    {"OrvN2CFR", 6, 0, 20},    {"OrvNMCFR", 6, 350, 95},
      {"OrvNMCFR", 13, 350, 95}, {"OrvN1RFR", 12, 400, 95},    {"OrvN1RFR", 6, 0, 95},    {"OrvN7RFR", 13, 400, 95},
      {"OrvN2RFR", 12, 500, 95}, {"PelN2560RFR", 13, 500, 95}, {"OrvNMRFR", 6, 350, 95},  {"PelNM660RFR", 12, 350, 95},
      {"TNG1RFR", 6, 400, 95},   {"TNG1RFR", 12, 0, 95},       {"TNG2RFR", 6, 0, 95},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + " in process " + std::to_string(r.process));
      SetProcess(r.process);
      double pSi = 95;
      const double got = Make(r.cls)->f_BaseCapSBA(100 * U(), pSi);
      SetProcess(1);
      // Process 1 gives the plain fit, which rows with capacity 0 have to match.
      double fitShare = 95;
      const double fit = Make(r.cls)->f_BaseCapSBA(100 * U(), fitShare);
      EXPECT_EQ(got, r.capacity > 0 ? r.capacity * Cap() : fit);
      EXPECT_EQ(pSi, r.pSiAfter);
    }
  }
}

TEST_F(SbaCapacity, TemperatureFactors) {
  state.RegenInput.RegenTempC = 50;
  double pSi = 20;
  // At 50 degrees this is 0.99 + 0.0154762 + 0.0595238 = 1.0650.
  const double ft50 = 0.99 + 0.000309524 * 50 + 0.0000238095 * 2500;
  EXPECT_NEAR(ft50, 1.065, 1e-3);
  EXPECT_DOUBLE_EQ(Make("OrvN1CFR")->f_BaseCapSBA(100, pSi), CapALow(100, 20) * ft50);
  EXPECT_DOUBLE_EQ(Make("Pel620NCFR")->f_BaseCapSBA(100, pSi), CapALow(100, 20) * ft50 * 0.9);
  EXPECT_DOUBLE_EQ(Make("TNG1CFR")->f_BaseCapSBA(200, pSi), CapAHigh(200, 20) * ft50 * 0.85);
  EXPECT_DOUBLE_EQ(Make("TNG2RFR")->f_BaseCapSBA(100), CapK(100) * 0.9993);
  EXPECT_DOUBLE_EQ(Make("TNG2RFR")->f_BaseCapSBA(300), CapK(200) * 0.9993);
  // Without a temperature factor.
  EXPECT_DOUBLE_EQ(Make("OrvN2CFR")->f_BaseCapSBA(100, pSi), CapCLow(100, 20));
  EXPECT_DOUBLE_EQ(Make("TNG1RFR")->f_BaseCapSBA(250), CapJ(200));
  SetCaustic(50);
  EXPECT_DOUBLE_EQ(Make("OrvNLRFR")->f_BaseCapSBA(400), CapF50(250));
  state.PlantConfig.CausticTemp = 15;
  EXPECT_DOUBLE_EQ(Make("PelN560RFR")->f_BaseCapSBA(100), CapF15b(100));
  // The fit is held at 250 g/l but the logarithmic factor uses the full 300: -0.3128 + 0.2378 *
  // 5.7038 = 1.0436.
  EXPECT_DOUBLE_EQ(Make("Pel620NRFR")->f_BaseCapSBA(300), CapF15a(250) * (-0.3128 + 0.2378 * std::log(300.0)) * 0.9);
}

TEST_F(SbaCapacity, LowLevelsAreNotGuarded) {
  // Nothing holds the level from below, so 0 gives a negative capacity and -10 is evaluated
  // without an exception.
  EXPECT_NEAR(Counter("OrvN2RFR", 0), -479.52, 5e-3);
  double pSi = 20;
  EXPECT_NO_THROW(Make("OrvN1CFR")->f_BaseCapSBA(-10, pSi));
}

}  // namespace
}  // namespace plz::resins::test
