#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SbaFixture.h"
#include "core/CalcError.h"

namespace plz::resins::test {
namespace {

using SbaCausticRatio = SbaFixture;
using SbaSilicaCapacity = SbaFixture;
using SbaDealkalisation = SbaFixture;
using SbaNitrate = SbaFixture;

TEST_F(SbaCausticRatio, CubicsAndFactorsByClassAndSystem) {
  struct Row {
    const char* cls;
    std::int16_t system;
    double temp, ratio;
  };
  const Row rows[] = {
      {"OrvN1CFR", 5, 35, 15.00},    {"OrvN1CFR", 2, 35, 10.00},  {"OrvN7CFR", 5, 15, 21.0},
      {"OrvNLCFR", 1, 50, 6.0},      {"OrvNMCFR", 5, 15, 24.045}, {"OrvN2CFR", 5, 15, 13.5},
      {"OrvN2CFR", 2, 35, 6.0},      {"Pel620NCFR", 2, 35, 15.0}, {"TNG1CFR", 2, 50, 9.0},
      {"TNG2CFR", 2, 15, 21.0},      {"TNM3CFR", 5, 35, 13.466},  {"TNM3CFR", 2, 35, 13.466},
      {"PelN2560RFR", 2, 15, 8.400}, {"OrvN2RFR", 5, 35, 6.0},    {"OrvN1RFR", 5, 15, 14.1},
      {"PelN560RFR", 2, 35, 9.6},    {"OrvN7RFR", 5, 50, 6.0},    {"Pel620NRFR", 2, 35, 10.0},
      {"TNG1RFR", 2, 15, 14.0},      {"OrvNMRFR", 2, 35, 11.97},  {"PelNM660RFR", 2, 50, 6.88},
      {"OrvNLRFR", 5, 15, 12.0},     {"PelN690RFR", 2, 35, 8.0},  {"TNG2RFR", 2, 50, 5.0},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + " system " + std::to_string(r.system) + " at " + std::to_string(r.temp));
      state.PlantConfig.AnionRegenSys = r.system;
      EXPECT_NEAR(Make(r.cls)->f_MinNaOHtoSi(r.temp), r.ratio, 6e-3);
    }
  }
  // The same number for Orvane N2 in both regenerations outside co-current regeneration.
  state.PlantConfig.AnionRegenSys = 2;
  for (double t : {12.0, 20.0, 47.0}) EXPECT_EQ(Make("OrvN2RFR")->f_MinNaOHtoSi(t), Make("OrvN2CFR")->f_MinNaOHtoSi(t));
}

TEST_F(SbaSilicaCapacity, PowerLawOfTheSilicaAboveTwentyFiveDegrees) {
  for (const char* cls : {"OrvN1CFR", "OrvNMCFR", "Pel620NCFR", "TNG1CFR", "TNG1RFR"}) {
    SCOPED_TRACE(cls);
    for (bool metric : {true, false}) {
      SetMetric(metric);
      auto m = Make(cls);
      EXPECT_NEAR(m->f_CapSBAtoSI(10, 0.1), 2.3698, 5e-5);
      EXPECT_EQ(m->f_CapSBAtoSI(10, 0.1), m->f_CapSBAtoSI(25, 0.1));
      EXPECT_NEAR(m->f_CapSBAtoSI(25, 1), 7.0968, 5e-5);
      EXPECT_NEAR(m->f_CapSBAtoSI(40, 0.02), 0.4154, 5e-5);
      EXPECT_THROW(m->f_CapSBAtoSI(25, 0), core::CalcError);
    }
  }
}

TEST_F(SbaDealkalisation, CapacityWithoutCaustic) {
  for (const char* cls : {"OrvN2CFR", "OrvN2RFR", "PelN2560RFR"}) {
    SCOPED_TRACE(cls);
    state.FeedWater.Chloride = 0;
    EXPECT_NEAR(Make(cls)->f_BaseCapSBA_DeALK(100, 0), 481.79, 5e-3);
    state.FeedWater.Chloride = 2;
    const double c = 2;
    EXPECT_DOUBLE_EQ(Make(cls)->f_BaseCapSBA_DeALK(1, 2), 0.016 * (4.4444 * c * c - 64.444 * c + 431.11));
    EXPECT_THROW(Make(cls)->f_BaseCapSBA_DeALK(0, 2), core::CalcError);
  }
}

TEST_F(SbaDealkalisation, CapacityWithCausticAddedToTheBrine) {
  for (const char* cls : {"OrvN2CFR", "OrvN2RFR", "PelN2560RFR"}) {
    SCOPED_TRACE(cls);
    state.FeedWater.Chloride = 0;
    const double l = 100;
    const double a = -0.035802183 * l * l + 8.8147585 * l + 114.07642;
    EXPECT_NEAR(Make(cls)->f_BaseCapSBA_DeALK_With_OH(100, 0), a, 1e-9);
    state.FeedWater.Chloride = 3;
    const double c = 3;
    EXPECT_NEAR(Make(cls)->f_BaseCapSBA_DeALK_With_OH(0, 3), 114.07642 + 79.8149 * c - 15.925948 * c * c, 1e-9);
  }
}

TEST_F(SbaDealkalisation, OrvaneN2CoFlowReadsItsChlorideArgumentTheOthersTheFeed) {
  SetMetric(false);
  const double conc = state.UnitSystem.Concentration;
  state.FeedWater.Chloride = 2 * conc;  // 2 meq/l
  const double level = 100 * U();
  const double want = (4.4444 * 4 - 64.444 * 2 + 431.11) * (0.2392 * std::log(level / U()) + 0.016) * Cap();
  for (const char* cls : {"OrvN2RFR", "PelN2560RFR"}) {
    auto m = Make(cls);
    const double first = m->f_BaseCapSBA_DeALK(level, 99);
    EXPECT_NEAR(first, want, want * 1e-12) << cls;
    EXPECT_EQ(m->f_BaseCapSBA_DeALK(level, 99), first);
    EXPECT_EQ(m->f_BaseCapSBA_DeALK_With_OH(level, 99), m->f_BaseCapSBA_DeALK_With_OH(level, 0));
  }
  EXPECT_EQ(state.FeedWater.Chloride, 2 * conc);
  auto n2 = Make("OrvN2CFR");
  EXPECT_NEAR(n2->f_BaseCapSBA_DeALK(level, 2 * conc), want, want * 1e-12);
  EXPECT_NE(n2->f_BaseCapSBA_DeALK(level, 0), want);
}

TEST_F(SbaNitrate, CapacityFromTheCompetingIonRatios) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const char* cls : {"OrvN1CFR", "OrvN1RFR", "PelN560RFR"}) {
      EXPECT_NEAR(Make(cls)->f_BaseCapSBA_NO3(0, 0, 0), 700 * Cap(), 1e-9) << cls;
    }
    for (const char* cls : {"TNG2CFR", "TNG2RFR"}) {
      EXPECT_NEAR(Make(cls)->f_BaseCapSBA_NO3(0, 0, 0), 680 * Cap(), 1e-9) << cls;
    }
  }
  SetMetric(true);
  EXPECT_NEAR(Make("OrvN1CFR")->f_BaseCapSBA_NO3(10, 5, 0), -100, 1e-9);
  EXPECT_NEAR(Make("TNG2RFR")->f_BaseCapSBA_NO3(2, 1.5f, 4), (0.68 - 0.088 - 0.102 - 0.064) * 1000, 1e-9);
}

TEST_F(SbaNitrate, LevelFormOfOrvaneN7CounterFlow) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double l = 100;
    const double want = (-3.90625e-6 * std::pow(l, 4) + 0.00151041667 * std::pow(l, 3) - 0.2234375 * l * l +
                         17.3958333333333 * l - 325) *
                        Cap() * 1.07;
    EXPECT_NEAR(Make("OrvN7RFR")->f_BaseCapSBA_NO3(100 * U()), want, std::fabs(want) * 1e-6);
  }
}

TEST_F(SbaNitrate, Leakage) {
  EXPECT_NEAR(Make("OrvN1CFR")->f_LeakNO3(100, 15), 22.61, 5e-3);
  EXPECT_NEAR(Make("TNG2CFR")->f_LeakNO3(100, 15), 22.61, 5e-3);
  SetMetric(false);
  EXPECT_NEAR(Make("OrvN1CFR")->f_LeakNO3(100 * U(), 15), 22.61, 5e-3);
  EXPECT_LT(Make("OrvN1CFR")->f_LeakNO3(1e6 * U(), 0), 0);  // not clamped
  EXPECT_THROW(Make("OrvN1CFR")->f_LeakNO3(0, 15), core::CalcError);
  for (const char* cls : {"OrvN1RFR", "OrvN7RFR", "PelN560RFR", "TNG2RFR"}) {
    EXPECT_EQ(Make(cls)->f_LeakNO3(0, -40), 3) << cls;
    EXPECT_EQ(Make(cls)->f_LeakNO3(500, 90), 3) << cls;
  }
}

}  // namespace
}  // namespace plz::resins::test
