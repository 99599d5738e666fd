/*
 * Checks the four correction factors f_kSBA1 to f_kSBA4, which take the shares of carbon dioxide,
 * chloride, nitrate and silica. Most cases tie a class to the polynomial set it must use by
 * comparing its result with that set evaluated directly; fixed numbers anchor some of the values.
 * Some factors limit their share and write the limited value back into the caller's variable, so
 * the tests check the variable as well as the result and reset it before reuse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SbaFixture.h"
#include "core/CalcError.h"
#include "resins/SbaFits.h"

namespace plz::resins::test {
namespace {

using namespace plz::resins::sba::fits;

using SbaFactors = SbaFixture;

TEST_F(SbaFactors, CarbonDioxideShareIsLimitedTo80AndWrittenBack) {
  for (const char* cls : {"OrvN1CFR", "TNG2CFR", "OrvN7CFR", "OrvNLCFR", "Pel620NCFR", "TNG1CFR"}) {
    SCOPED_TRACE(cls);
    double pCO2 = 95;
    EXPECT_NEAR(Make(cls)->f_kSBA1(pCO2), 1.1931818484, 1e-9);
    EXPECT_EQ(pCO2, 80);
    // Reset because the first call left 80 behind. A share below the limit must come back
    // unchanged.
    pCO2 = 30;
    EXPECT_NEAR(Make(cls)->f_kSBA1(pCO2), 1.1079545494, 1e-9);
    EXPECT_EQ(pCO2, 30);
  }
  struct Row {
    const char* cls;
    const Poly* set;
  };
  const Row rows[] = {{"OrvN1RFR", &KSba1Set2}, {"PelN690RFR", &KSba1Set2},  {"OrvNMCFR", &KSba1Set3},
                      {"OrvNMRFR", &KSba1Set4}, {"PelNM660RFR", &KSba1Set4}, {"TNG1RFR", &KSba1Set5},
                      {"TNG2RFR", &KSba1Set6},  {"TNM3CFR", &KSba1Set7}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cls);
    // Just above the limit: the result must equal the fit at 80, not at 80.5, and the variable
    // must follow.
    double pCO2 = 80.5;
    EXPECT_EQ(Make(r.cls)->f_kSBA1(pCO2), (*r.set)(80));
    EXPECT_EQ(pCO2, 80);
  }
}

TEST_F(SbaFactors, TheTypeTwoCounterAndCoFlowN2ClassesDoNotCorrectForCarbonDioxide) {
  // Type alone does not decide this: TNM3CFR is also type 2 but has its own carbon dioxide fit,
  // KSba1Set7.
  for (const char* cls : {"OrvN2CFR", "OrvN2RFR", "PelN2560RFR"}) {
    double pCO2 = 95;
    EXPECT_EQ(Make(cls)->f_kSBA1(pCO2), 1) << cls;
    EXPECT_EQ(pCO2, 95);
  }
}

TEST_F(SbaFactors, NitrateRemovalTakesTheBrineLevelInBothUnitSystems) {
  SetProcess(8);
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const char* cls : {"OrvN1CFR", "OrvN1RFR", "PelN560RFR", "TNG2CFR", "TNG2RFR"}) {
      SCOPED_TRACE(cls);
      // In process 8 these classes read the argument as a brine level in the engineer's unit. 150
      // is above the share limit of 80, so its coming back unchanged shows that the limit is not
      // applied. Both unit systems must give 0.911, so the unit has to cancel out.
      double level = 150 * U();
      const double before = level;
      EXPECT_NEAR(Make(cls)->f_kSBA1(level), 0.911, 1e-9);
      EXPECT_EQ(level, before);
    }
    // The other classes are not used there and take their fit.
    double pCO2 = 30;
    EXPECT_EQ(Make("OrvN7RFR")->f_kSBA1(pCO2), KSba1Set2(30));
  }
}

TEST_F(SbaFactors, ChlorideShare) {
  struct Row {
    const char* cls;
    const Poly* set;
  };
  const Row rows[] = {{"OrvN1CFR", &KSba2Set1},   {"TNG1CFR", &KSba2Set1},  {"OrvN1RFR", &KSba2Set2},
                      {"PelN560RFR", &KSba2Set2}, {"OrvNMCFR", &KSba2Set5}, {"OrvNMRFR", &KSba2Set6},
                      {"TNG1RFR", &KSba2Set7},    {"TNG2CFR", &KSba2Set8},  {"TNG2RFR", &KSba2Set9}};
  for (const auto& r : rows) {
    // 130 is more than a full share and still goes into the fit as it stands, unlike the carbon
    // dioxide and silica shares.
    EXPECT_EQ(Make(r.cls)->f_kSBA2(130), (*r.set)(130)) << r.cls;  // no limit
  }
  EXPECT_EQ(Make("OrvN2CFR")->f_kSBA2(30, 0), KSba2Set3(30));  // the level is declared and not used
}

TEST_F(SbaFactors, ChlorideFactorOfTheTypeTwoClassesReadsTheLevel) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double level = 100 * U();
    EXPECT_NEAR(Make("OrvN2RFR")->f_kSBA2(30, level), 0.952889, 1e-6);
    EXPECT_NEAR(Make("PelN2560RFR")->f_kSBA2(30, level), 0.952889, 1e-6);
    auto nm3 = Make("TNM3CFR");
    // The factor is flat up to a chloride share of 80 and then falls in a straight line: 0.9073 at
    // 80, 0.85615 at 90 and 0.805 at 100, a drop of 0.05115 per ten points.
    for (double pCl : {0.0, 50.0, 80.0}) EXPECT_NEAR(nm3->f_kSBA2(pCl, level), 0.9073, 1e-6);
    EXPECT_NEAR(nm3->f_kSBA2(90, level), 0.85615, 1e-6);
    EXPECT_NEAR(nm3->f_kSBA2(100, level), 0.805, 1e-6);
  }
  // These two classes need a positive level, whereas OrvN2CFR accepts 0 because it does not use
  // it.
  EXPECT_THROW(Make("OrvN2RFR")->f_kSBA2(30, 0), core::CalcError);
  EXPECT_THROW(Make("PelN2560RFR")->f_kSBA2(30, -5), core::CalcError);
}

TEST_F(SbaFactors, NitrateShare) {
  struct Row {
    const char* cls;
    const Poly* set;
  };
  const Row rows[] = {{"OrvN1CFR", &KSba3Set1}, {"OrvNMCFR", &KSba3Set1},    {"TNG2CFR", &KSba3Set1},
                      {"OrvN7RFR", &KSba3Set2}, {"PelNM660RFR", &KSba3Set3}, {"TNG1RFR", &KSba3Set4},
                      {"TNG2RFR", &KSba3Set4},  {"TNM3CFR", &KSba3Set5}};
  for (const auto& r : rows) EXPECT_EQ(Make(r.cls)->f_kSBA3(40), (*r.set)(40)) << r.cls;
  for (const char* cls : {"OrvN2CFR", "OrvN2RFR", "PelN2560RFR"}) EXPECT_EQ(Make(cls)->f_kSBA3(40), 1) << cls;
  // The comparisons above would also pass with a wrong coefficient, since both sides use the same
  // set; this fixed value checks the numbers of KSba3Set1.
  EXPECT_NEAR(Make("OrvN1CFR")->f_kSBA3(100), 0.85154, 1e-12);
}

TEST_F(SbaFactors, SilicaShareWithTheClassLimits) {
  struct Row {
    const char* cls;
    // The share passed in, the share left in the variable afterwards, and the factor. OrvN2RFR
    // turns 25 into 20, Pel620NRFR turns 95 into 80 and so matches OrvN1RFR at 80, and OrvNMCFR
    // leaves 100 alone.
    double pSi, after, factor;
  };
  const Row rows[] = {
      {"OrvN2RFR", 25, 20, 0.89003294},   {"PelN2560RFR", 25, 20, 0.89003294}, {"OrvN1RFR", 80, 80, 0.64785181},
      {"Pel620NRFR", 95, 80, 0.64785181}, {"OrvNMCFR", 100, 100, 0.7426},      {"OrvNMRFR", 100, 80, 0.7946},
      {"OrvN1CFR", 100, 100, 1},          {"OrvN2CFR", 100, 100, 1},           {"TNG2CFR", 100, 100, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cls);
    double pSi = r.pSi;
    EXPECT_NEAR(Make(r.cls)->f_kSBA4(pSi), r.factor, 1e-8);
    EXPECT_EQ(pSi, r.after);
  }
  double pSi = 30;
  EXPECT_EQ(Make("TNM3CFR")->f_kSBA4(pSi), KSba4Set7(20));
  EXPECT_EQ(pSi, 20);
  // Set again before each call, since the previous one has overwritten it with its limit.
  pSi = 85;
  EXPECT_EQ(Make("TNG1RFR")->f_kSBA4(pSi), KSba4Set5(80));
  pSi = 85;
  EXPECT_EQ(Make("TNG2RFR")->f_kSBA4(pSi), KSba4Set6(80));
}

}  // namespace
}  // namespace plz::resins::test
