/*
 * Checks the hydraulic figures of the SacResinModel classes: bed swelling, displacement and rinse
 * volumes, velocities, pressure drops and inert layer depth. Tables hold metric figures per class,
 * and the loops set the unit system and then the process code or regeneration system before they
 * ask the model. Where a result comes back in the active unit, the metric figure is multiplied by
 * the unit factor; the step volumes and the pressure drop gradient follow rules of their own. The
 * state is shared by the whole test, so a value set for one row stays until it is overwritten.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SacFixture.h"
#include "core/CalcError.h"

namespace plz::resins::test {
namespace {

using SacHydraulics = SacFixture;

// maxDp6 and maxDp7 are the limits under process codes 6 and 7; maxDpOther is checked under code
// 9. The displacement and rinse figures are bed volumes, which the model returns as gallons per
// cubic foot in US units.
struct StepRow {
  const char* cls;
  double swelling, displaceRecycl, displaceNoRecycl, rinse, backWash;
  double maxDp6, maxDp7, maxDpOther;
};

const StepRow kSteps[] = {
    {"OrvK1CFR", 1.08, 2.5, 2, 3, 13.5, 100, 100, 100}, {"OrvK2CFR", 1.06, 2.5, 2, 3, 15, 135, 135, 100},
    {"OrvKMCFR", 1.06, 2, 2.5, 5, 13, 1350, 100, 100},  {"TKG1CFR", 1.08, 2.5, 2, 5, 13.5, 100, 100, 100},
    {"TKG2CFR", 1.07, 2.5, 2, 5, 14, 120, 120, 120},    {"Pel710KCFR", 1.08, 2.5, 2, 3, 15, 135, 135, 100},
    {"Pel640KCFr", 1.06, 2.5, 2, 3, 15, 135, 135, 100}, {"OrvK1RFR", 1.08, 2.5, 2, 2, 13.5, 100, 150, 100},
    {"OrvK2RFR", 1.08, 2, 2.5, 5, 15, 100, 100, 100},   {"OrvKMRFR", 1.06, 2.5, 2, 2, 13.5, 150, 120, 120},
    {"TKG1RFR", 1.08, 2.5, 2, 4, 13.5, 100, 100, 100},  {"TKG2RFR", 1.07, 2.5, 2, 4, 14, 120, 120, 120},
    {"Pel710KRFR", 1.08, 2.5, 2, 2, 15, 150, 150, 100}, {"PelK660RFR", 1.08, 2.5, 2, 2, 13.5, 100, 150, 100},
};

// Bed volumes in US gallons per cubic foot, rounded to one decimal.
double UsVolume(double bv) {
  // Comparing with == works because these values have exact binary forms; any other argument falls
  // through to 37.3.
  if (bv == 2) return 14.9;
  if (bv == 2.5) return 18.7;
  if (bv == 3) return 22.4;
  if (bv == 4) return 29.8;
  return 37.3;  // 5
}

TEST_F(SacHydraulics, BedAndStepConstantsInBothUnitSystems) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const auto& u = state.UnitSystem;
    for (const auto& r : kSteps) {
      SCOPED_TRACE(r.cls);
      auto m = Make(r.cls);
      EXPECT_EQ(m->f_Swelling(), r.swelling);
      EXPECT_DOUBLE_EQ(m->f_DisplaceRecycl(), metric ? r.displaceRecycl : UsVolume(r.displaceRecycl));
      EXPECT_DOUBLE_EQ(m->f_DisplaceNoRecycl(), metric ? r.displaceNoRecycl : UsVolume(r.displaceNoRecycl));
      EXPECT_DOUBLE_EQ(m->f_Rinse(), metric ? r.rinse : UsVolume(r.rinse));
      EXPECT_EQ(m->f_BackWash(), r.backWash * u.Velocity);
      state.RunState.ProcessCode = 6;
      EXPECT_EQ(m->f_MaxDpSAC(), r.maxDp6 * u.Pressure);
      state.RunState.ProcessCode = 7;
      EXPECT_EQ(m->f_MaxDpSAC(), r.maxDp7 * u.Pressure);
      state.RunState.ProcessCode = 9;
      EXPECT_EQ(m->f_MaxDpSAC(), r.maxDpOther * u.Pressure);
      // Back to process 1, so the next row reads its step constants under the fixture's starting
      // code.
      state.RunState.ProcessCode = 1;
    }
  }
  SetMetric(true);
  EXPECT_EQ(Make("TKG1RFR")->f_Rinse(), 4);
}

TEST_F(SacHydraulics, PressureDropGradientIsMetricInBothUnitSystems) {
  struct Row {
    const char* cls;
    double a, k, factor;
  };
  // OrvK1CFR and OrvK2CFR are absent because their gradient depends on the polisher resin, tested
  // below. For the TKG2 classes the factor applies last: exp(1.155 * ln 30 - 0.4643) = 31.95,
  // times 0.85 is about 27.2.
  const Row rows[] = {
      {"OrvKMCFR", 1.08, 0.0968, 1},     {"TKG1CFR", 1.155, -0.4643, 1},    {"TKG2CFR", 1.155, -0.4643, 0.85},
      {"Pel710KCFR", 1.2631, -1.076, 1}, {"Pel640KCFr", 1.08, 0.0968, 1},   {"OrvK1RFR", 1.1786, -0.6403, 1},
      {"OrvK2RFR", 1.1786, -0.6403, 1},  {"OrvKMRFR", 1.08, 0.0968, 1},     {"TKG1RFR", 1.155, -0.4643, 1},
      {"TKG2RFR", 1.155, -0.4643, 0.85}, {"Pel710KRFR", 1.2631, -1.076, 1}, {"PelK660RFR", 1.1786, -0.6403, 1},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double v = state.UnitSystem.Velocity;
    for (const auto& r : rows) {
      const double expected = std::exp(r.a * std::log(30.0) + r.k) * r.factor;
      // The velocity goes in through the unit factor, but the result is compared without one.
      EXPECT_NEAR(Make(r.cls)->f_DpSAC(30 * v), expected, expected * 1e-6) << r.cls;
    }
  }
  EXPECT_THROW(Make("OrvK1RFR")->f_DpSAC(0), core::CalcError);
}

TEST_F(SacHydraulics, OrvaneCoFlowGradientFollowsThePolisherChoice) {
  // With FirstSac the gradient uses the coefficients that Pel710KCFR has in the table above (25.03
  // at 30 m/h); with the other entry it uses those of OrvK1RFR (29.03).
  const double p2 = std::exp(1.2631 * std::log(30.0) - 1.076);
  const double p1 = std::exp(1.1786 * std::log(30.0) - 0.6403);
  for (const char* cls : {"OrvK1CFR", "OrvK2CFR"}) {
    auto m = Make(cls);
    state.PlantConfig.PolisherResin = core::polisher_resin::FirstSac;
    EXPECT_DOUBLE_EQ(m->f_DpSAC(30), p2) << cls;
    state.PlantConfig.PolisherResin = core::polisher_resin::SacEntry(3);
    EXPECT_DOUBLE_EQ(m->f_DpSAC(30), p1) << cls;
  }
}

TEST_F(SacHydraulics, AcidInjectionVelocity) {
  struct Row {
    const char* cls;
    std::int16_t system;
    double expected;  // m/h at 20 degrees Celsius
  };
  // The regeneration system can change the velocity within a class: OrvK1RFR gets 8.3327 under
  // system 1 and 5 under 21, while OrvK2CFR keeps 9 under both.
  const Row rows[] = {
      {"OrvK1CFR", 1, 5},      {"TKG1CFR", 21, 5},    {"OrvK2CFR", 1, 9},      {"OrvK2CFR", 21, 9},
      {"OrvKMCFR", 7, 5},      {"Pel640KCFr", 21, 9}, {"OrvK1RFR", 1, 8.3327}, {"OrvK1RFR", 21, 5},
      {"OrvKMRFR", 7, 8.3327}, {"OrvK2RFR", 7, 9},    {"TKG2RFR", 1, 9},       {"TKG1RFR", 1, 5},
      {"Pel710KRFR", 21, 5},   {"PelK660RFR", 2, 5},
  };
  state.FeedWater.TempC = 20;
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      state.PlantConfig.CationRegenSys = r.system;
      EXPECT_NEAR(Make(r.cls)->f_VelAcidSAC(), r.expected * state.UnitSystem.Velocity, 1e-9)
          << r.cls << " system " << r.system;
    }
  }
}

TEST_F(SacHydraulics, HighestSpecificFlowIsASingle) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const float sf = state.UnitSystem.SpecificFlow;
    for (std::string_view cls : SacClassNames()) {
      auto m = Make(cls);
      state.RunState.ProcessCode = 7;
      // The product is formed in 32 bits and then widened. A 64-bit product could differ in its
      // last digits and break the exact comparison.
      EXPECT_EQ(m->f_BvHmax(), static_cast<double>(100.0f * sf)) << cls;
      state.RunState.ProcessCode = 1;
      EXPECT_EQ(m->f_BvHmax(), static_cast<double>(60.0f * sf)) << cls;
    }
  }
}

TEST_F(SacHydraulics, CompactionVelocity) {
  state.FeedWater.TempC = 20;
  // At 20 degrees the base is 23.33 + 2 + 2.6668 = 27.9968 m/h; TKG1RFR adds 15 % to it (32.20),
  // the other three classes 10 % (30.80).
  const double base = 23.33 + 0.1 * 20 + 0.006667 * 400;
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double v = state.UnitSystem.Velocity;
    EXPECT_NEAR(Make("TKG1RFR")->f_ComPaction(), base * v * 1.15, 1e-9);
    EXPECT_NEAR(Make("OrvK2CFR")->f_ComPaction(), base * v * 1.1, 1e-9);
    EXPECT_NEAR(Make("OrvKMCFR")->f_ComPaction(), base * v * 1.1, 1e-9);  // the in-situ condensate system 21
    EXPECT_NEAR(Make("PelK660RFR")->f_ComPaction(), base * v * 1.1, 1e-9);
  }
}

struct InertRow {
  const char* cls;
  std::int16_t inert, system;
  double diameter, expected;  // metres
};

TEST_F(SacHydraulics, InertLayerDepth) {
  // The depth depends on the inert code, the system, the class and the diameter together. Code 2
  // under system 2 gives 0.15, 0.2 and 0.25 for diameters of 1, 3 and 4, the same code under
  // system 1 gives 0, and TKG2RFR gives 0 where OrvK2CFR gives 0.2.
  const InertRow rows[] = {
      {"OrvK1RFR", 1, 1, 2.0, 0.2},  {"OrvK1RFR", 1, 1, 1.0, 0.2},  {"OrvK1RFR", 1, 7, 3.0, 0.29},
      {"OrvK1RFR", 2, 2, 3.0, 0.2},  {"OrvK1RFR", 2, 2, 1.0, 0.15}, {"OrvK1RFR", 2, 2, 4.0, 0.25},
      {"OrvK2CFR", 1, 21, 2.0, 0.2}, {"TKG2RFR", 1, 21, 2.0, 0},    {"OrvKMCFR", 2, 22, 3.0, 0.2},
      {"TKG1CFR", 2, 22, 3.0, 0},    {"OrvK1RFR", 3, 5, 2.0, 0.3},  {"OrvK1RFR", 1, 3, 2.0, 0.3},
      {"OrvK1RFR", 0, 3, 2.0, 0},    {"OrvK1RFR", 2, 1, 2.0, 0},    {"OrvK1RFR", 0, 1, 2.0, 0},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double length = state.UnitSystem.Length;
    for (const auto& r : rows) {
      state.PlantConfig.CationInert = r.inert;
      state.PlantConfig.CationRegenSys = r.system;
      EXPECT_NEAR(Make(r.cls)->f_InertDepth(r.diameter * length), r.expected * length, 1e-9)
          << r.cls << " inert " << r.inert << " system " << r.system << " diameter " << r.diameter;
    }
  }
}

}  // namespace
}  // namespace plz::resins::test
