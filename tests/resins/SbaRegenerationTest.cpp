#include <gtest/gtest.h>

#include <string>

#include "SbaFixture.h"

namespace plz::resins::test {
namespace {

using SbaRegeneration = SbaFixture;

TEST_F(SbaRegeneration, BedVolumesRoundHalfUpToOneDecimal) {
  struct Row {
    const char* cls;
    std::int16_t process, system;
    double displaceRecycl, rinse;  // metric bed volumes
    double usDisplaceRecycl, usRinse;
  };
  const Row rows[] = {
      {"OrvN1CFR", 1, 2, 2.5, 4, 18.7, 29.8},    {"OrvN1CFR", 6, 2, 2.5, 10, 18.7, 74.6},
      {"OrvNMCFR", 6, 2, 2.5, 10, 18.7, 74.6},   {"OrvNMCFR", 1, 2, 2.5, 4, 18.7, 29.8},
      {"OrvN2CFR", 6, 2, 2.5, 4, 18.7, 29.8},    {"TNG1CFR", 6, 2, 2.5, 10, 18.7, 74.6},
      {"TNG1RFR", 6, 2, 3.5, 5, 26.1, 37.3},     {"TNG2CFR", 1, 2, 3.5, 8, 26.1, 59.7},
      {"OrvN7RFR", 1, 7, 2.5, 4, 18.7, 29.8},    {"OrvN7RFR", 1, 1, 2.5, 3, 18.7, 22.4},
      {"OrvN1RFR", 1, 7, 2.5, 3, 18.7, 22.4},    {"TNM3CFR", 1, 5, 3.5, 5, 26.1, 37.3},
      {"PelNM660RFR", 1, 2, 2.5, 5, 18.7, 37.3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.cls) + " in process " + std::to_string(r.process));
    SetProcess(r.process);
    state.PlantConfig.AnionRegenSys = r.system;
    SetMetric(true);
    auto m = Make(r.cls);
    EXPECT_EQ(m->f_DisplaceRecycl(), r.displaceRecycl);
    EXPECT_EQ(m->f_DisplaceNoRecycl(), 2.0);
    EXPECT_EQ(m->f_Rinse(), r.rinse);
    SetMetric(false);
    EXPECT_DOUBLE_EQ(m->f_DisplaceRecycl(), r.usDisplaceRecycl);
    EXPECT_DOUBLE_EQ(m->f_DisplaceNoRecycl(), 14.9);
    EXPECT_DOUBLE_EQ(m->f_Rinse(), r.usRinse);
  }
}

TEST_F(SbaRegeneration, CausticVelocity) {
  struct Row {
    const char* cls;
    std::int16_t system;
    double temp, velocity;
  };
  const Row rows[] = {
      {"OrvN1RFR", 1, 0, 5.914284},   {"OrvN1RFR", 7, 10, 6.400002},    {"OrvN1RFR", 1, 25, 8.2000065},
      {"OrvN1RFR", 2, 25, 4},         {"TNG2RFR", 7, 0, 6.91427},       {"TNG2RFR", 7, 25, 8.79987625},
      {"TNG1RFR", 1, 0, 6.91427},     {"OrvN1CFR", 21, 25, 8.2000065},  {"OrvN1CFR", 7, 25, 5},
      {"OrvN1CFR", 5, 25, 5},         {"Pel620NCFR", 1, 25, 8.2000065}, {"TNG1CFR", 21, 25, 5},
      {"TNG1CFR", 7, 25, 8.2000065},  {"OrvNLCFR", 1, 25, 4},           {"TNM3CFR", 7, 25, 4},
      {"OrvN1RFR", 1, -10, 5.999994},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double v = state.UnitSystem.Velocity;
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + " system " + std::to_string(r.system));
      state.PlantConfig.AnionRegenSys = r.system;
      state.FeedWater.TempC = r.temp;
      EXPECT_NEAR(Make(r.cls)->f_VelNaOH(), r.velocity * v, 5e-7);
    }
  }
}

TEST_F(SbaRegeneration, LevelLimitsByProcessAndSystem) {
  struct Row {
    const char* cls;
    std::int16_t process, system;
    double min, max;
  };
  const Row rows[] = {
      {"OrvN1CFR", 12, 5, 65, 300},   {"OrvN1CFR", 8, 5, 150, 350}, {"OrvN1CFR", 1, 5, 50, 300},
      {"OrvN2CFR", 13, 5, 100, 300},  {"OrvN2CFR", 4, 5, 50, 150},  {"OrvNMCFR", 1, 5, 50, 500},
      {"TNG2CFR", 8, 5, 150, 350},    {"TNM3CFR", 1, 5, 50, 160},   {"OrvN1RFR", 8, 2, 80, 250},
      {"OrvN2RFR", 4, 2, 50, 150},    {"OrvN2RFR", 12, 2, 65, 250}, {"OrvN7RFR", 8, 2, 60, 145},
      {"OrvN7RFR", 8, 7, 150, 300},   {"OrvN7RFR", 12, 7, 80, 300}, {"OrvN7RFR", 1, 7, 50, 300},
      {"OrvN7RFR", 13, 1, 65, 250},   {"OrvNLRFR", 12, 2, 30, 250}, {"PelN2560RFR", 4, 1, 50, 150},
      {"PelN2560RFR", 1, 1, 30, 250}, {"TNG1RFR", 1, 2, 30, 200},   {"TNG2RFR", 8, 2, 80, 145},
      {"TNG2RFR", 1, 2, 30, 200},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + " in process " + std::to_string(r.process));
      SetProcess(r.process);
      state.PlantConfig.AnionRegenSys = r.system;
      auto m = Make(r.cls);
      EXPECT_EQ(m->f_RegLevSBA_Min(), r.min * U());
      EXPECT_EQ(m->f_RegLevSBA_Max(), r.max * U());
    }
  }
  SetMetric(false);
  SetProcess(4);
  EXPECT_NEAR(Make("PelN2560RFR")->f_RegLevSBA_Max(), 9.3, 1e-6);
}

TEST_F(SbaRegeneration, RecycleTimeAndOrganicsAreUnscaledConstants) {
  struct Row {
    const char* cls;
    double recycle, maxOrg, brine, effic;
  };
  const Row rows[] = {{"OrvN7CFR", 30, 4, 7, 60}, {"OrvN1CFR", 30, 3, 5, 65}, {"TNM3CFR", 40, 7, 9, 65},
                      {"TNG1CFR", 45, 1, 2, 75},  {"TNG1RFR", 40, 1, 2, 75},  {"TNG2CFR", 30, 2, 4, 75},
                      {"TNG2RFR", 40, 2, 4, 75},  {"OrvNMRFR", 30, 5, 8, 75}, {"PelN2560RFR", 30, 2, 4, 65}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(r.cls);
      auto m = Make(r.cls);
      EXPECT_EQ(m->f_RecycleTime(), r.recycle);
      EXPECT_EQ(m->f_MaxOrgSBA(), r.maxOrg);
      EXPECT_EQ(m->f_OrgSBAbrine(), r.brine);
      EXPECT_EQ(m->f_OrgEffic(), r.effic);
    }
  }
}

}  // namespace
}  // namespace plz::resins::test
