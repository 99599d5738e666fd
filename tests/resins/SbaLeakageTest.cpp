/*
 * Checks f_LeakSBA, the silica leakage, for the four forms the classes use: counter-flow and
 * co-flow, each with a separate type 2 version. Reference values are given for metric conditions,
 * and the Leak helper converts level and bed depth to the current unit system before the call. The
 * forms differ in which temperature setting they read, in their silica limit and in how they treat
 * a level of zero, so the tests vary one condition at a time and put shared state back where a
 * later check depends on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "SbaFixture.h"
#include "core/CalcError.h"

namespace plz::resins::test {
namespace {

// Feed water 20 deg C, level 100 g/l, silica share 20 %, bed 1.5 m, regenerant 35 deg C.
class SbaLeakage : public SbaFixture {
 protected:
  SbaLeakage() { state.RegenInput.RegenTempC = 35; }
  // pSi is taken by value, so a limit written back by the model ends in this copy. Tests that
  // check the write-back call f_LeakSBA directly with their own variable.
  double Leak(const char* cls, double levelGl = 100, double pSi = 20, double depthM = 1.5) {
    return Make(cls)->f_LeakSBA(levelGl * U(), pSi, depthM * state.UnitSystem.Length);
  }
};

TEST_F(SbaLeakage, CounterFlowForm) {
  struct Row {
    double level, depth, regenTemp, feedTemp, leak;
  };
  // Several inputs stop having an effect: depths 2.5 and 3.0 give the same leakage, as do levels
  // 250 and 300. The feed temperature acts as a factor of 0.08 * T - 0.2 that does not fall below
  // 1: at 20 deg C it is 1.4, and 0.00494241 * 1.4 = 0.00691937, while 10 and 15 deg C both give
  // 0.00494241.
  const Row rows[] = {
      {100, 1.5, 35, 20, 0.00691937}, {100, 1.0, 35, 20, 0.00798389}, {100, 2.5, 35, 20, 0.00479033},
      {100, 3.0, 35, 20, 0.00479033}, {100, 1.5, 50, 20, 0.00569803}, {300, 1.5, 35, 20, 0.00484165},
      {250, 1.5, 35, 20, 0.00484165}, {100, 1.5, 35, 10, 0.00494241}, {100, 1.5, 35, 15, 0.00494241},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::to_string(r.level) + " g/l, " + std::to_string(r.depth) + " m");
      state.RegenInput.RegenTempC = r.regenTemp;
      state.FeedWater.TempC = r.feedTemp;
      // The US plant gives the metric leakage to the precision of the 32-bit unit factors.
      EXPECT_NEAR(Leak("OrvN1RFR", r.level, 20, r.depth), r.leak, metric ? 5e-9 : r.leak * 1e-5);
    }
  }
  // The loop ends in US units with feed water at 15 deg C, so the base conditions must be restored
  // before the next checks.
  SetMetric(true);
  state.RegenInput.RegenTempC = 35;
  state.FeedWater.TempC = 20;
  EXPECT_NEAR(Leak("OrvN1RFR", 100, 0), 0.00282484, 5e-9);
  // The nine sisters share the form.
  for (const char* cls : {"OrvN7RFR", "OrvNLRFR", "OrvNMRFR", "Pel620NRFR", "PelN560RFR", "PelN690RFR", "PelNM660RFR",
                          "TNG1RFR", "TNG2RFR"}) {
    EXPECT_EQ(Leak(cls), Leak("OrvN1RFR")) << cls;
  }
}

TEST_F(SbaLeakage, TypeTwoCounterFlowForm) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const char* cls : {"OrvN2RFR", "PelN2560RFR"}) {
      SCOPED_TRACE(cls);
      // Set inside the loop because the previous pass leaves 15 deg C behind.
      state.RegenInput.RegenTempC = 35;
      EXPECT_NEAR(Leak(cls), 0.022095, metric ? 5e-7 : 1e-6);
      double pSi = 30;
      auto m = Make(cls);
      // A share of 30 is limited to 20, so the result must equal the one for 20 exactly.
      EXPECT_EQ(m->f_LeakSBA(100 * U(), pSi, 1.5 * state.UnitSystem.Length), Leak(cls, 100, 20));
      EXPECT_EQ(pSi, 20);
      state.RegenInput.RegenTempC = 15;
      EXPECT_NEAR(Leak(cls), 0.027295, metric ? 5e-7 : 1e-6);
    }
  }
}

TEST_F(SbaLeakage, CoFlowFormByCausticTemperature) {
  struct Row {
    const char* cls;
    std::int16_t caustic;
    double level, pSi, leak;
  };
  const Row rows[] = {
      {"OrvN1CFR", 15, 100, 20, 0.0560009},  {"OrvN1CFR", 35, 100, 20, 0.0462004},
      {"OrvN1CFR", 50, 100, 20, 0.028},      {"Pel620NCFR", 15, 100, 20, 0.0560009},
      {"TNG1CFR", 35, 100, 20, 0.0462004},   {"OrvNMCFR", 50, 100, 20, 0.028},
      {"OrvN1CFR", 35, 200, 20, 0.00840337}, {"OrvN1CFR", 35, 300, 20, 0.00714514},
      {"OrvN1CFR", 35, 100, 0, 0.00369429},  {"TNG2CFR", 15, 100, 20, 0.209958},
      {"TNG2CFR", 35, 100, 20, 0.0602064},   {"TNG2CFR", 50, 100, 20, 0.0279957},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + " " + std::to_string(r.caustic) + " at " + std::to_string(r.level));
      // The caustic code selects the fit here, while RegenTempC stays at 35 throughout. At the
      // same level and share, OrvN1CFR goes from 0.0560 to 0.0462 to 0.028 for codes 15, 35 and
      // 50.
      SetCaustic(r.caustic);
      // The tolerance is relative because the expected values run from about 0.004 to 0.21.
      EXPECT_NEAR(Leak(r.cls, r.level, r.pSi), r.leak, r.leak * (metric ? 2e-6 : 1e-5));
    }
  }
}

TEST_F(SbaLeakage, TypeTwoCoFlowFormByRegenerantTemperature) {
  for (const char* cls : {"OrvN2CFR", "TNM3CFR"}) {
    SCOPED_TRACE(cls);
    SetCaustic(50);  // not read
    state.RegenInput.RegenTempC = 35;
    EXPECT_NEAR(Leak(cls), 0.0979996, 5e-8);
    state.RegenInput.RegenTempC = 15;
    EXPECT_NEAR(Leak(cls), 0.2380001, 5e-8);
    // The hotter 50 deg C gives the same leakage as 15, so the lower fit belongs to 35 and is not
    // a trend with temperature.
    state.RegenInput.RegenTempC = 50;
    EXPECT_NEAR(Leak(cls), 0.2380001, 5e-8);
    double pSi = 25;
    Make(cls)->f_LeakSBA(100, pSi, 1.5);
    EXPECT_EQ(pSi, 20);
  }
}

TEST_F(SbaLeakage, SilicaShareIsClampedBeforeAFailingStep) {
  double pSi = 95;
  // The limit is written back before the level is used, so a caller that catches the error finds
  // its share already changed.
  EXPECT_THROW(Make("OrvN1RFR")->f_LeakSBA(0, pSi, 1.5), core::CalcError);
  EXPECT_EQ(pSi, 80);
  pSi = 95;
  EXPECT_THROW(Make("OrvN2RFR")->f_LeakSBA(-10, pSi, 1.5), core::CalcError);
  EXPECT_EQ(pSi, 20);
}

TEST_F(SbaLeakage, CoFlowFormsAtNoLevelGiveTheConstantTerm) {
  // Tf = 0.08 * 20 - 0.2 = 1.4; the warm set's P0(20).
  SetCaustic(35);
  const double p = 20;
  // With the level at zero, only the term without the level remains. For a share of 20 it is about
  // 0.16876, and times 1.4 the leakage is about 0.2363. The co-flow forms return this where the
  // counter-flow forms raise an error.
  const double p0 = 0.022207135 + 0.00033445509 * p + 0.0004107655879629 * p * p - 3.0550715608e-06 * p * p * p;
  double pSi = 20;
  EXPECT_NEAR(Make("OrvN1CFR")->f_LeakSBA(0, pSi, 1.5), 1.4 * p0, 1e-15);
  // Selects the set used away from 35 deg C; its constant term is about 1.617, giving about 2.264.
  // Reusing pSi is fine because 20 is exactly this form's limit.
  state.RegenInput.RegenTempC = 15;
  const double q0 = -0.28 + 0.14890333 * p - 0.009324 * p * p + 0.0003310666667 * p * p * p;
  EXPECT_NEAR(Make("TNM3CFR")->f_LeakSBA(0, pSi, 1.5), 1.4 * q0, 1e-14);
}

}  // namespace
}  // namespace plz::resins::test
