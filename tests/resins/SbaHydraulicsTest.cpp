/*
 * Checks the hydraulic side of the models: pressure drop, swelling, backwash and compaction
 * velocities, inert depth and highest specific flow. Expected values are held in metric units and
 * multiplied by the current unit factors, and most tests run in both unit systems. SetMetric
 * recalculates those factors, so it comes before any factor is read. Process and plant
 * configuration are likewise set before each model is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SbaFixture.h"
#include "core/CalcError.h"

namespace plz::resins::test {
namespace {

using SbaHydraulics = SbaFixture;

TEST_F(SbaHydraulics, PressureDropGradientAtTenMetresPerHour) {
  struct Row {
    const char* cls;
    std::int16_t process;
    double gradient;
  };
  // TNG1RFR changes its gradient with the process, from 9.288 to 8.982 in process 6, while TNG1CFR
  // stays at 9.288 there.
  const Row rows[] = {{"OrvN1CFR", 1, 11.557}, {"PelNM660RFR", 1, 11.557}, {"PelN690RFR", 1, 8.191},
                      {"OrvNLCFR", 1, 8.191},  {"TNG2RFR", 1, 9.288},      {"TNG1RFR", 1, 9.288},
                      {"TNG1RFR", 6, 8.982},   {"TNG1CFR", 6, 9.288},      {"TNM3CFR", 1, 12.704}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(r.cls);
      SetProcess(r.process);
      // The velocity in the engineer's unit; the gradient stays metric.
      EXPECT_NEAR(Make(r.cls)->f_DpSBA(10 * state.UnitSystem.Velocity), r.gradient, 5e-4);
    }
  }
}

TEST_F(SbaHydraulics, PressureDropOfNoVelocityFails) {
  auto m = Make("OrvN1RFR");
  // Zero velocity is an error, not a zero pressure drop, so callers must not ask before a flow is
  // known.
  EXPECT_THROW(m->f_DpSBA(0), core::CalcError);
  EXPECT_THROW(m->f_DpSBA(-1), core::CalcError);
}

TEST_F(SbaHydraulics, AllowedPressureDropByProcess) {
  struct Row {
    const char* cls;
    // Limits for process 6, process 7 and the rest, the last sampled in process 1. The two special
    // processes are independent: Pel620NRFR allows 100 in process 6 but 150 in process 7, and
    // TNG1RFR the reverse.
    double p6, p7, other;
  };
  const Row rows[] = {{"OrvN1CFR", 135, 100, 100},    {"OrvNMCFR", 135, 100, 100}, {"Pel620NCFR", 135, 135, 100},
                      {"TNG1CFR", 135, 135, 100},     {"TNG1RFR", 150, 100, 100},  {"OrvNMRFR", 150, 120, 120},
                      {"Pel620NRFR", 100, 150, 100},  {"OrvN2RFR", 100, 150, 100}, {"PelN2560RFR", 100, 150, 100},
                      {"PelNM660RFR", 120, 120, 120}, {"TNM3CFR", 120, 120, 120},  {"OrvN7RFR", 100, 100, 100},
                      {"TNG2CFR", 100, 100, 100}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double p = state.UnitSystem.Pressure;
    for (const auto& r : rows) {
      SCOPED_TRACE(r.cls);
      SetProcess(6);
      EXPECT_EQ(Make(r.cls)->f_MaxDpSBA(), r.p6 * p);
      SetProcess(7);
      EXPECT_EQ(Make(r.cls)->f_MaxDpSBA(), r.p7 * p);
      SetProcess(1);
      EXPECT_EQ(Make(r.cls)->f_MaxDpSBA(), r.other * p);
    }
  }
}

TEST_F(SbaHydraulics, SwellingTotalCapacityAndBackwash) {
  struct Row {
    const char* cls;
    // swelling8 applies to process 8 and the other three are checked in process 1. OrvN1RFR goes
    // from 1.2 to 0.93 in process 8, while TNG2CFR keeps 1.2.
    double swelling8, swelling, capTot, backWash;
  };
  const Row rows[] = {{"OrvN1RFR", 0.93, 1.2, 1200, 6},  {"TNG2RFR", 0.93, 1.2, 1200, 7},
                      {"TNG2CFR", 1.2, 1.2, 1200, 6},    {"OrvNMCFR", 1.15, 1.15, 1000, 6},
                      {"TNG1RFR", 1.15, 1.15, 1300, 8},  {"TNM3CFR", 1.1, 1.1, 1000, 6},
                      {"PelN690RFR", 1.2, 1.2, 1200, 6}, {"PelNM660RFR", 1.15, 1.15, 1000, 6}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(r.cls);
      SetProcess(8);
      EXPECT_EQ(Make(r.cls)->f_Swelling(), r.swelling8);
      SetProcess(1);
      // A new model after the change of process, so the check does not depend on whether the
      // process is read at creation or at the call. Swelling is a ratio and takes no unit factor;
      // capacity and backwash do.
      auto m = Make(r.cls);
      EXPECT_EQ(m->f_Swelling(), r.swelling);
      EXPECT_EQ(m->f_CapTot(), r.capTot * Cap());
      EXPECT_EQ(m->f_BackWash(), r.backWash * state.UnitSystem.Velocity);
    }
  }
}

TEST_F(SbaHydraulics, CompactionVelocityAtTwentyDegrees) {
  struct Row {
    const char* cls;
    // Velocity at the fixture's feed water temperature of 20 deg C, before the unit factor is
    // applied.
    double metric;
  };
  const Row rows[] = {{"OrvN1RFR", 25.41},  {"TNM3CFR", 25.41},   {"PelN690RFR", 26.565},
                      {"OrvNLRFR", 26.565}, {"OrvN1CFR", 22.750}, {"OrvNMCFR", 22.750}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(r.cls);
      EXPECT_NEAR(Make(r.cls)->f_ComPaction(), r.metric * state.UnitSystem.Velocity, 1e-3);
    }
    // Orvane N2 co-flow answers 1 in any unit system.
    EXPECT_EQ(Make("OrvN2CFR")->f_ComPaction(), 1);
  }
}

TEST_F(SbaHydraulics, InertDepthRule) {
  struct Row {
    std::int16_t system, inert;
    double diameter, depth;
  };
  // The depth follows from system and inert together. System 1 or 7 with inert 1 steps up with the
  // diameter: 0.2 at 1.0, 0.28 at 2.9 and 0.29 at 3.0. System 2 with inert 2 has its own steps,
  // from 0.15 to 0.25. Crossed pairs such as 1/2 give 0. System 3 gives 0.3 with inert 1 or 2 and
  // 0 with inert 0. Zero or negative diameters fall into the lowest step and raise no error.
  const Row rows[] = {
      {1, 1, 1.0, 0.2},  {1, 1, 2.9, 0.28}, {1, 1, 3.0, 0.29}, {7, 1, 3.0, 0.29}, {2, 2, 1.9, 0.15}, {2, 2, 3.0, 0.2},
      {2, 2, 3.5, 0.25}, {1, 2, 3.0, 0},    {2, 1, 3.0, 0},    {3, 1, 3.0, 0.3},  {3, 2, 1.0, 0.3},  {3, 0, 3.0, 0},
      {5, 3, 3.0, 0.3},  {1, 3, 3.0, 0.3},  {4, 1, 3.0, 0},    {1, 1, -2.0, 0.2}, {2, 2, 0, 0.15},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.system) + "/" + std::to_string(r.inert) + " at " + std::to_string(r.diameter));
    state.PlantConfig.AnionRegenSys = r.system;
    state.PlantConfig.AnionInert = r.inert;
    EXPECT_NEAR(Make("OrvN1RFR")->f_InertDepth(r.diameter), r.depth, 1e-12);
  }
}

TEST_F(SbaHydraulics, InertDepthInUsUnitsIsTakenInMetres) {
  SetMetric(false);
  state.PlantConfig.AnionRegenSys = 1;
  state.PlantConfig.AnionInert = 1;
  const double length = state.UnitSystem.Length;
  // 9.843 ft is just over 3 m, so it lands on the 0.29 m step, and the depth is then returned in
  // the engineer's length unit.
  EXPECT_NEAR(Make("OrvN1RFR")->f_InertDepth(9.843), 0.29 * length, 1e-12);
  state.PlantConfig.AnionRegenSys = 3;
  EXPECT_NEAR(Make("OrvN1RFR")->f_InertDepth(9.843), 0.3 * length, 1e-12);
}

TEST_F(SbaHydraulics, OnlyTheCondensatePolisherClassesTakeTheCondensateSystems) {
  for (const char* cls : {"OrvN1CFR", "OrvNMCFR", "Pel620NCFR", "TNG1CFR", "TNG1RFR", "OrvN1RFR"}) {
    SCOPED_TRACE(cls);
    // For the condensate classes, system 21 behaves like 1 and 22 like 2: the expected 0.29 and
    // 0.25 are the depths those systems give at the same diameters. The other two classes do not
    // know these codes and answer 0.
    const bool condensate = std::string(cls) != "TNG1RFR" && std::string(cls) != "OrvN1RFR";
    state.PlantConfig.AnionRegenSys = 21;
    state.PlantConfig.AnionInert = 1;
    EXPECT_NEAR(Make(cls)->f_InertDepth(3.0), condensate ? 0.29 : 0, 1e-12);
    state.PlantConfig.AnionRegenSys = 22;
    state.PlantConfig.AnionInert = 2;
    EXPECT_NEAR(Make(cls)->f_InertDepth(3.5), condensate ? 0.25 : 0, 1e-12);
  }
}

TEST_F(SbaHydraulics, HighestSpecificFlow) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double f = state.UnitSystem.SpecificFlow;
    SetProcess(7);
    EXPECT_EQ(Make("OrvN1RFR")->f_BvHmax(), 100 * f);
    EXPECT_EQ(Make("TNM3CFR")->f_BvHmax(), 60 * f);
    SetProcess(1);
    EXPECT_EQ(Make("OrvN1RFR")->f_BvHmax(), 60 * f);
  }
  SetMetric(false);
  SetProcess(7);
  // OrvN1CFR answers rounded figures in US units, an eighth of 100 and of 60, so these are
  // compared as literals and not through the specific flow factor.
  EXPECT_EQ(Make("OrvN1CFR")->f_BvHmax(), 12.5);
  SetProcess(1);
  EXPECT_EQ(Make("OrvN1CFR")->f_BvHmax(), 7.5);
}

}  // namespace
}  // namespace plz::resins::test
