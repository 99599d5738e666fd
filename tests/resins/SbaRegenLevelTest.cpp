#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SbaFixture.h"
#include "core/CalcError.h"
#include "resins/SbaFits.h"

namespace plz::resins::test {
namespace {

using namespace plz::resins::sba::fits;

using SbaEfficiency = SbaFixture;
using SbaRegenLevel = SbaFixture;

TEST_F(SbaEfficiency, SilicaCubicsClampTheShare) {
  for (const char* cls : {"OrvN1CFR", "OrvNLCFR", "Pel620NCFR", "TNG1CFR"}) {
    SCOPED_TRACE(cls);
    for (std::int16_t caustic : {15, 35, 50}) {
      SetCaustic(caustic);
      auto m = Make(cls);
      double pSi = 100;
      EXPECT_NEAR(m->f_EfficMax(pSi), 10.56010, 5e-6);
      EXPECT_EQ(pSi, 80);
      pSi = 100;
      EXPECT_NEAR(m->f_EfficMin(pSi), 3.04999, 5e-6);
      EXPECT_EQ(pSi, 80);
      pSi = 0;
      EXPECT_EQ(m->f_EfficMax(pSi), 9.0926);
      EXPECT_EQ(m->f_EfficMin(pSi), 2.5519);
    }
  }
}

TEST_F(SbaEfficiency, BoundsByClassAndCausticTemperature) {
  struct Row {
    const char* cls;
    std::int16_t caustic;
    double pSiIn, pSiOut, max, min;
  };
  const Row rows[] = {
      {"OrvN7CFR", 35, 95, 80, 8.1, 1.4},
      {"OrvN7CFR", 50, 95, 80, 8.0, 1.35},
      {"OrvN7CFR", 15, 0, 0, 9.0926, 2.5519},
      {"OrvNMCFR", 50, 0, 0, 15.45957, 3.61979},
      {"OrvNMCFR", 35, 0, 0, 16.46444 / 1.035, 3.75191 / 1.035},
      {"OrvNMCFR", 15, 0, 0, 16.46444, 3.75191},
      {"TNG2CFR", 15, 0, 0, 9.120276, 2.8098},
      {"TNG2CFR", 35, 0, 0, 9.120276 / 1.03, 2.8098 / 1.03},
      {"OrvN2CFR", 15, 120, 120, 6.9, 1.8},
      {"TNM3CFR", 50, 120, 120, 6.8, 1.8},
      {"OrvN2RFR", 35, 95, 95, 5.0, 1.025},
      {"PelN2560RFR", 15, 95, 95, 5.0, 1.025},
      {"TNG1RFR", 35, 95, 95, 10.5, 1.9},
      {"OrvN1RFR", 15, 95, 95, 8.3, 1.45},
      {"OrvNLRFR", 35, 95, 95, 8.1, 1.4},
      {"PelN690RFR", 0, 95, 95, 8.0, 1.35},
      {"OrvN7RFR", 15, 95, 95, 13, 1.45},
      {"Pel620NRFR", 35, 95, 95, 12, 1.4},
      {"PelN560RFR", 50, 95, 95, 11, 1.35},
      {"OrvNMRFR", 15, 95, 95, 10.5, 1.7},
      {"PelNM660RFR", 35, 95, 95, 10.3, 1.6},
      {"OrvNMRFR", 99, 95, 95, 10.2, 1.55},
      {"TNG2RFR", 15, 95, 95, 8.3, 1.45},
      {"TNG2RFR", 35, 95, 95, 8.0, 1.35},
      {"TNG2RFR", 50, 95, 95, 7.85, 1.25},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.cls) + " at caustic " + std::to_string(r.caustic));
    SetCaustic(r.caustic);
    auto m = Make(r.cls);
    double a = r.pSiIn, b = r.pSiIn;
    EXPECT_NEAR(m->f_EfficMax(a), r.max, 5e-6);
    EXPECT_NEAR(m->f_EfficMin(b), r.min, 5e-6);
    EXPECT_EQ(a, r.pSiOut);
    EXPECT_EQ(b, r.pSiOut);
  }
}

TEST_F(SbaRegenLevel, WorkedValuesInBothUnitSystems) {
  struct Row {
    const char* cls;
    std::int16_t caustic;
    double effic, level;  // g/l
  };
  const Row rows[] = {
      {"OrvN1CFR", 15, 3, 58.933},   {"OrvN1CFR", 35, 3, 54.067},  {"OrvN1CFR", 50, 3, 50.804},
      {"OrvN1RFR", 15, 3, 102.270},  {"OrvN1RFR", 35, 3, 105.386}, {"OrvN1RFR", 50, 3, 108.355},
      {"TNG2RFR", 15, 3, 94.543},    {"OrvN2RFR", 15, 3, 180.032}, {"PelN2560RFR", 50, 3, 180.032},
      {"OrvN2CFR", 35, 3, 145.038},  {"OrvNMCFR", 35, 4, 39.135},  {"OrvNMCFR", 15, 4, 40.505},
      {"TNG2CFR", 15, 2.5, -29.766}, {"OrvNMCFR", 15, 3, -29.692}, {"TNM3CFR", 15, 3, 80},
      {"TNM3CFR", 50, 9, 80},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + " at " + std::to_string(r.effic));
      SetCaustic(r.caustic);
      double pSi = 20;
      EXPECT_NEAR(Make(r.cls)->f_RegLevSBA(r.effic, pSi) / U(), r.level, 1e-3);
    }
  }
}

TEST_F(SbaRegenLevel, SilicaShareIsLimitedByTheBivariateClassesOnly) {
  double pSi = 90, at80 = 80;
  EXPECT_EQ(Make("OrvN1CFR")->f_RegLevSBA(3, pSi), Make("OrvN1CFR")->f_RegLevSBA(3, at80));
  EXPECT_EQ(pSi, 80);
  for (const char* cls : {"TNG2CFR", "OrvNMCFR"}) {
    pSi = 90;
    Make(cls)->f_RegLevSBA(4, pSi);
    EXPECT_EQ(pSi, 80) << cls;
  }
  for (const char* cls : {"OrvN2CFR", "TNM3CFR", "OrvN1RFR"}) {
    pSi = 90;
    Make(cls)->f_RegLevSBA(4, pSi);
    EXPECT_EQ(pSi, 90) << cls;
  }
}

TEST_F(SbaRegenLevel, CondensatePolishingFixesTheLevelOfFiveClasses) {
  SetProcess(6);
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double fixed = metric ? 120 : 7.5;
    for (const char* cls : {"OrvN1CFR", "Pel620NCFR", "TNG1CFR", "OrvNMCFR"}) {
      SCOPED_TRACE(cls);
      double pSi = 90;
      EXPECT_EQ(Make(cls)->f_RegLevSBA(2.7, pSi), fixed);
      EXPECT_EQ(pSi, 80);
      EXPECT_EQ(Make(cls)->f_RegLevSBA(6, pSi), fixed);
    }
    EXPECT_EQ(Make("TNG1RFR")->f_RegLevSBA(2.7), fixed);
    // The others keep their fits.
    double pSi = 20;
    SetCaustic(15);
    EXPECT_DOUBLE_EQ(Make("OrvN7CFR")->f_RegLevSBA(3, pSi), LevelM(3, 20) * U());
    EXPECT_DOUBLE_EQ(Make("OrvNLCFR")->f_RegLevSBA(3, pSi), LevelM(3, 20) * U());
    EXPECT_DOUBLE_EQ(Make("TNG2CFR")->f_RegLevSBA(3, pSi), LevelN(3, 20) * U());
    EXPECT_DOUBLE_EQ(Make("OrvN1RFR")->f_RegLevSBA(3), LevelQ15(3) * U());
  }
  SetProcess(1);
  SetMetric(true);
  EXPECT_DOUBLE_EQ(Make("TNG1RFR")->f_RegLevSBA(3), LevelW(3));
}

TEST_F(SbaRegenLevel, StraightContinuationsAboveTheBreakpoints) {
  struct Row {
    std::int16_t caustic;
    double effic, level;
  };
  const Row rows[] = {{15, 6.909, 250.090}, {15, 6.911, 250.049}, {35, 6.789, 249.856},
                      {35, 6.791, 250.056}, {50, 6.639, 333.941}, {50, 6.641, 248.030}};
  for (const char* cls : {"PelN560RFR", "Pel620NRFR", "OrvN7RFR"}) {
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(cls) + " at " + std::to_string(r.effic));
      SetCaustic(r.caustic);
      EXPECT_NEAR(Make(cls)->f_RegLevSBA(r.effic), r.level, 1e-3);
    }
  }
  // Without continuation the fit goes on.
  SetCaustic(50);
  EXPECT_DOUBLE_EQ(Make("OrvN1RFR")->f_RegLevSBA(6.641), LevelQ50(6.641));
  SetMetric(false);
  SetCaustic(15);
  EXPECT_NEAR(Make("OrvN7RFR")->f_RegLevSBA(7.5), 17.293, 1e-3);
}

TEST_F(SbaRegenLevel, LogarithmicFitsNeedAPositiveEfficiency) {
  double pSi = 20;
  EXPECT_THROW(Make("OrvN2CFR")->f_RegLevSBA(0, pSi), core::CalcError);
  EXPECT_THROW(Make("OrvN2RFR")->f_RegLevSBA(0), core::CalcError);
  EXPECT_THROW(Make("PelN2560RFR")->f_RegLevSBA(-1), core::CalcError);
}

TEST_F(SbaRegenLevel, VAndXSetsByCausticTemperature) {
  const Poly* v[] = {&LevelV15, &LevelV35, &LevelV50};
  const Poly* x[] = {&LevelX15, &LevelX35, &LevelX50};
  const std::int16_t codes[] = {15, 35, 50};
  for (int i = 0; i < 3; ++i) {
    SetCaustic(codes[i]);
    EXPECT_DOUBLE_EQ(Make("OrvNMRFR")->f_RegLevSBA(4), (*v[i])(4));
    EXPECT_DOUBLE_EQ(Make("PelNM660RFR")->f_RegLevSBA(4), (*v[i])(4));
    EXPECT_DOUBLE_EQ(Make("TNG2RFR")->f_RegLevSBA(4), (*x[i])(4));
  }
}

}  // namespace
}  // namespace plz::resins::test
