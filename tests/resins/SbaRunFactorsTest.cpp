#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "SbaFixture.h"
#include "core/CalcError.h"
#include "resins/SbaFits.h"

namespace plz::resins::test {
namespace {

using namespace plz::resins::sba::fits;

using SbaRunFactors = SbaFixture;

const std::vector<const char*> kCoFlowButNM3{"OrvN1CFR", "OrvN2CFR",   "OrvN7CFR", "OrvNLCFR",
                                             "OrvNMCFR", "Pel620NCFR", "TNG1CFR",  "TNG2CFR"};

// ---------------------------------------------------------------- bed depth

TEST_F(SbaRunFactors, BedDepthByClassWithinItsBoundsInBothUnitSystems) {
  struct Row {
    const char* cls;
    const Poly* set;
  };
  const Row rows[] = {
      {"OrvN1RFR", &KSba5Set1},   {"OrvN2RFR", &KSba5Set1},    {"OrvN7RFR", &KSba5Set1},   {"OrvNLRFR", &KSba5Set1},
      {"Pel620NRFR", &KSba5Set1}, {"PelN2560RFR", &KSba5Set1}, {"PelN560RFR", &KSba5Set1}, {"PelN690RFR", &KSba5Set1},
      {"OrvNMRFR", &KSba5Set2},   {"PelNM660RFR", &KSba5Set2}, {"TNG1RFR", &KSba5Set2},    {"TNG2RFR", &KSba5Set2},
      {"TNM3CFR", &KSba5Set3},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double m = state.UnitSystem.Length;  // one metre in the length unit
    const double tolerance = metric ? 1e-12 : 1e-6;
    for (const auto& r : rows) {
      SCOPED_TRACE(r.cls);
      auto model = Make(r.cls);
      EXPECT_NEAR(model->f_kSBA5(1.2 * m), (*r.set)(1200), tolerance);
      EXPECT_EQ(model->f_kSBA5(0.1 * m), 0.75);  // the fits give about 0.64 to 0.75
      EXPECT_EQ(model->f_kSBA5(3 * m), 1);       // and about 1.04 there
    }
    SCOPED_TRACE(metric ? "metric" : "US");
    auto n1 = Make("OrvN1RFR");
    EXPECT_NEAR(n1->f_kSBA5(0.8 * m), 0.9, metric ? 1e-12 : 1e-6);
    // The fit is a trace above 1 at 2000 mm; in US units the depth comes out a trace short of it.
    if (metric) EXPECT_EQ(n1->f_kSBA5(2 * m), 1);
    else EXPECT_NEAR(n1->f_kSBA5(2 * m), 1, 1e-6);
    EXPECT_NEAR(Make("TNM3CFR")->f_kSBA5(0.8 * m), 0.858808256, metric ? 1e-12 : 1e-6);
  }
  EXPECT_GT(KSba5Set1(100), 0.746);  // the floor, not the fit, at 0.1 m
  EXPECT_LT(KSba5Set1(100), 0.75);
}

TEST_F(SbaRunFactors, CoFlowClassesButTarvonNM3DoNotCorrectForTheBedDepth) {
  for (const char* cls : kCoFlowButNM3) {
    auto model = Make(cls);
    for (double h : {0.0, 0.1, 0.8, 3.0, -1.0}) EXPECT_EQ(model->f_kSBA5(h), 1) << cls << " " << h;
  }
}

// ---------------------------------------------------------------- silica end-point margin

TEST_F(SbaRunFactors, SilicaMarginBySet) {
  struct Row {
    const char* cls;
    double at2, at01;  // margins of 2 and 0.1 mg/l
  };
  const double set1[] = {1, 0.850102};
  const double set3[] = {1.145566, 1.021243};
  std::vector<Row> rows;
  for (const char* cls : {"OrvN1CFR", "TNG2CFR", "OrvN7CFR", "OrvNLCFR", "OrvNMCFR", "Pel620NCFR", "TNG1CFR"}) {
    rows.push_back({cls, set1[0], set1[1]});
  }
  for (const char* cls : {"OrvN1RFR", "TNG2RFR", "PelN560RFR", "OrvN2RFR", "OrvN7RFR", "OrvNLRFR", "Pel620NRFR",
                          "PelN2560RFR", "PelN690RFR", "TNG1RFR"}) {
    rows.push_back({cls, set3[0], set3[1]});
  }
  rows.push_back({"TNM3CFR", 1.045124, 1 + 0.0651 * std::log(0.1)});
  rows.push_back({"OrvNMRFR", 1.149188, 1.1146 + 0.0499 * std::log(0.1)});
  rows.push_back({"PelNM660RFR", 1.149188, 1.1146 + 0.0499 * std::log(0.1)});
  rows.push_back({"OrvN2CFR", 1.15, 0.9833 + 0.1667 * 0.1});
  for (bool metric : {true, false}) {  // silica carries no unit factor
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(r.cls);
      auto model = Make(r.cls);
      EXPECT_NEAR(model->f_kSBA6(2.5, 0.5), r.at2, 1e-6);
      EXPECT_NEAR(model->f_kSBA6(0.15, 0.05), r.at01, 1e-6);
    }
  }
  // Set 2 has no cap; set 5 is linear up to its cap of 1.15.
  EXPECT_NEAR(Make("TNM3CFR")->f_kSBA6(10, 0), 1 + 0.0651 * std::log(10.0), 1e-15);
  auto n2 = Make("OrvN2CFR");
  EXPECT_EQ(n2->f_kSBA6(1.5, 0), 1.15);
  EXPECT_NEAR(n2->f_kSBA6(1.0, 0), 1.15, 1e-15);  // 0.9833 + 0.1667 reaches the cap
  EXPECT_NEAR(n2->f_kSBA6(0.5, 0), 0.9833 + 0.1667 * 0.5, 1e-15);
}

TEST_F(SbaRunFactors, SilicaMarginMustBePositiveForTheLogarithm) {
  for (const char* cls : {"OrvN1CFR", "TNM3CFR", "OrvN1RFR", "OrvNMRFR"}) {
    auto model = Make(cls);
    EXPECT_THROW(model->f_kSBA6(0.1, 0.1), core::CalcError) << cls;
    EXPECT_THROW(model->f_kSBA6(0.05, 0.1), core::CalcError) << cls;
  }
  // The linear set reads no logarithm.
  auto n2 = Make("OrvN2CFR");
  EXPECT_DOUBLE_EQ(n2->f_kSBA6(0.1, 0.1), 0.9833);
  EXPECT_DOUBLE_EQ(n2->f_kSBA6(0.0, 0.1), 0.9833 - 0.01667);
}

TEST_F(SbaRunFactors, SilicaMarginInNitrateRemovalIsAConstantBySystem) {
  SetProcess(8);
  for (std::int16_t system : {2, 5}) {
    state.PlantConfig.AnionRegenSys = system;
    const double expected = system == 5 ? 0.9363 : 0.8763;
    for (const char* cls : {"OrvN1CFR", "OrvN1RFR", "TNG2CFR", "TNG2RFR"}) {
      EXPECT_EQ(Make(cls)->f_kSBA6(0.1, 0.1), expected) << cls << " system " << system;  // arguments not read
    }
    EXPECT_EQ(Make("PelN560RFR")->f_kSBA6(0.1, 0.1), 0.8763) << system;
    // Classes without the nitrate step keep their set.
    EXPECT_NEAR(Make("OrvN7RFR")->f_kSBA6(2.5, 0.5), 1.145566, 1e-6);
    EXPECT_THROW(Make("OrvN7CFR")->f_kSBA6(0.1, 0.1), core::CalcError);
  }
  SetProcess(1);
  state.PlantConfig.AnionRegenSys = 5;
  EXPECT_EQ(Make("OrvN1CFR")->f_kSBA6(2.5, 0.5), 1);
  EXPECT_THROW(Make("OrvN1CFR")->f_kSBA6(0.1, 0.1), core::CalcError);
}

// ---------------------------------------------------------------- regenerant temperature

TEST_F(SbaRunFactors, RegenerantTemperatureQuadraticInEveryProcess) {
  for (std::int16_t process : {1, 8}) {
    SetProcess(process);
    for (const char* cls : {"OrvN2RFR", "PelN2560RFR", "TNM3CFR"}) {
      SCOPED_TRACE(cls);
      auto model = Make(cls);
      EXPECT_NEAR(model->f_kSBA7(35, 100), 1.03, 1e-12);
      EXPECT_NEAR(model->f_kSBA7(15, 100), 0.97, 1e-12);
      EXPECT_NEAR(model->f_kSBA7(50, 0), 0.97, 1e-12);  // the level is not read
    }
  }
}

TEST_F(SbaRunFactors, RegenerantTemperatureLogarithmic) {
  struct Row {
    const char* cls;
    double at35;
  };
  const Row rows[] = {{"OrvN2CFR", 1.0251240583}, {"OrvNMRFR", 1.0666245352}, {"PelNM660RFR", 1.0666245352}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cls);
    auto model = Make(r.cls);
    EXPECT_NEAR(model->f_kSBA7(35, 0), r.at35, 1e-9);
    EXPECT_THROW(model->f_kSBA7(0, 100), core::CalcError);
    EXPECT_THROW(model->f_kSBA7(-5, 100), core::CalcError);
  }
}

TEST_F(SbaRunFactors, TwoVariableFitHoldsTheLevelAt120InBothUnitSystems) {
  auto nm = Make("OrvNMCFR");
  for (bool metric : {true, false}) {
    SetMetric(metric);
    SCOPED_TRACE(metric ? "metric" : "US");
    const double tolerance = metric ? 1e-12 : 1e-6;
    for (std::int16_t process : {1, 8}) {
      SetProcess(process);
      EXPECT_NEAR(nm->f_kSBA7(35, 80 * U()), 1.0445712, tolerance);
      EXPECT_NEAR(nm->f_kSBA7(35, 150 * U()), 0.9995712, 1e-12);
      EXPECT_NEAR(nm->f_kSBA7(35, 121 * U()), 0.9995712, 1e-12);
      EXPECT_NEAR(nm->f_kSBA7(35, 120 * U()), 0.9995712, tolerance);
    }
    const double b = 60;
    EXPECT_NEAR(nm->f_kSBA7(20, b * U()), KSba7Set5P0(20) + KSba7Set5P1(20) * b + KSba7Set5P2(20) * b * b, tolerance);
  }
}

TEST_F(SbaRunFactors, NitrateRemovalTemperatureAndLevel) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    SCOPED_TRACE(metric ? "metric" : "US");
    SetProcess(8);
    for (const char* cls : {"OrvN1RFR", "PelN560RFR", "TNG2RFR"}) {
      EXPECT_NEAR(Make(cls)->f_kSBA7(20, 0), 1.0066, 1e-12) << cls;
    }
    for (const char* cls : {"OrvN1CFR", "TNG2CFR"}) {
      SCOPED_TRACE(cls);
      auto model = Make(cls);
      EXPECT_NEAR(model->f_kSBA7(20, 150 * U()), 0.8189877873, 1e-6);
      EXPECT_EQ(model->f_kSBA7(40, 350 * U()), 1.05);  // the fit gives 1.071
      EXPECT_THROW(model->f_kSBA7(20, 0), core::CalcError);
      EXPECT_THROW(model->f_kSBA7(20, -1), core::CalcError);
    }
    SetProcess(1);
    for (const char* cls : {"OrvN1RFR", "PelN560RFR", "TNG2RFR", "OrvN1CFR", "TNG2CFR"}) {
      EXPECT_EQ(Make(cls)->f_kSBA7(20, 0), 1) << cls;
    }
  }
}

TEST_F(SbaRunFactors, ClassesWithoutTemperatureCorrection) {
  for (std::int16_t process : {1, 8}) {
    SetProcess(process);
    for (const char* cls : {"OrvN7CFR", "OrvN7RFR", "OrvNLCFR", "OrvNLRFR", "Pel620NCFR", "Pel620NRFR", "PelN690RFR",
                            "TNG1CFR", "TNG1RFR"}) {
      EXPECT_EQ(Make(cls)->f_kSBA7(0, 0), 1) << cls;
    }
  }
}

// ---------------------------------------------------------------- specific flow

TEST_F(SbaRunFactors, SpecificFlowCurveWithFloorAndCapInBothUnitSystems) {
  struct Row {
    double bvh, factor;
  };
  const Row rows[] = {{0, 0.99},         {20, 1},     {25, 0.999999921875},
                      {50, 0.959999875}, {100, 0.65}, {139, 0.110897711873},
                      {140, 0.1},        {150, 0.1}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (std::string_view cls : SbaClassNames()) {
      SCOPED_TRACE(cls);
      auto model = Make(cls);
      for (const auto& r : rows) {
        EXPECT_NEAR(model->f_kSBA8(r.bvh * state.UnitSystem.SpecificFlow), r.factor, 1e-12) << r.bvh;
      }
    }
  }
  EXPECT_GT(KSba8(20), 1);
  EXPECT_LT(KSba8(150), 0);
}

}  // namespace
}  // namespace plz::resins::test
