/*
 * Checks the TWK4 resin model: its identity, its capacity and correction factors, swelling,
 * leakage, velocities and limits. The model takes process, layout, temperature and water analysis
 * from the fixture's state, mostly at the moment of the call, and gets operating loads through a
 * callback that the fixture answers from its loads array. Only the identity is fixed at
 * construction. SetWater and the loads use the current unit factors, so the unit system has to be
 * chosen before either is filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "CationFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "resins/TWK4.h"

namespace plz::resins::test {
namespace {

class Wac : public CationFixture {
 protected:
  Wac() {
    // Design type 1 with layout 1 makes f_Swelling read loads[0], which is why several tests fill
    // only that element.
    state.RunState.ProcessCode = 3;
    state.RunState.DesignType = 1;
    state.PlantConfig.CationLayout = 1;
  }

  // A model whose design records and feed-water window are the fixture's.
  std::unique_ptr<TWK4> Make() {
    ResinEnv env = Env();
    // The callback holds the fixture by pointer and reads loads when it is called, so a load
    // changed after Make() still counts. The model must not outlive the fixture.
    env.wacCapacity = [this](WacCapacityRecord r) { return loads[static_cast<std::size_t>(r)]; };
    return std::make_unique<TWK4>(std::move(env));
  }

  // Calcium, magnesium and m-alkalinity in meq/l (in the engineer's unit in the design state).
  void SetWater(double ca, double mg, double alk) {
    const double c = Units().Concentration;
    state.FeedWater.Calcium = ca * c;
    state.FeedWater.Magnesium = mg * c;
    state.FeedWater.MAlkalinity = alk * c;
    // The share is free of the unit, so it uses the plain arguments. Without hardness the division
    // 0 / 0 gives NaN; std::max keeps its first argument when the comparison with NaN is false, so
    // the share becomes 1.
    state.FeedWater.MagnesiumPct = std::max(1.0, mg * 100 / (ca + mg));
  }

  std::array<double, 4> loads{};
};

TEST_F(Wac, IdentityFollowsTheWacRegenerationSystem) {
  struct Row {
    std::int16_t system;
    const char* grade;
    const char* name;
    double price;
  };
  // Systems 1 and 6 share one identity, 5 has its own price, and the others listed, 0 included,
  // get the PX grade. The price therefore tells apart the two identities that are both named WK-4.
  const Row rows[] = {{1, "Strativ", "WK-4", 139}, {6, "Strativ", "WK-4", 139}, {5, "", "WK-4", 4},
                      {2, "", "WK-4 PX", 9},       {3, "", "WK-4 PX", 9},       {4, "", "WK-4 PX", 9},
                      {7, "", "WK-4 PX", 9},       {0, "", "WK-4 PX", 9}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.system);
    state.PlantConfig.WacRegenSys = r.system;
    stores.WriteWarnFlag(core::StoWarn::SacSodiumFormOffered, 7);
    stores.WriteWarnFlag(core::StoWarn::PolishSacSodiumFormOffered, 7);
    auto m = Make();
    EXPECT_STREQ(m->ClassName(), "TWK4");
    EXPECT_EQ(m->GradeResin, r.grade);
    EXPECT_EQ(m->NameResin, r.name);
    EXPECT_EQ(m->PriceWAC, r.price);
    EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::SacSodiumFormOffered), 7);
    EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PolishSacSodiumFormOffered), 7);
    EXPECT_EQ(m->CapTot, 0);
    // A later change of the system leaves the identity alone.
    state.PlantConfig.WacRegenSys = r.system == 5 ? 1 : 5;
    EXPECT_EQ(m->NameResin, r.name);
  }
}

TEST_F(Wac, BaseCapacityBranches) {
  struct Row {
    std::int16_t process;
    double r, s, level, capacity, tolerance;
  };
  // Process 3 is sampled on both sides of r = 0.8 and r = 1, where the capacity rises from 1826 at
  // 0.999 to 1850 at 1. In process 11 the rows with r 0.4 and s 3 and with r 1.1 and s 8 give the
  // same 1383.495, so neither matters there.
  const Row rows[] = {
      {3, 1.0, 2, 0, 1849.994, 0.001},    {3, 0.5, 2, 0, 700.0, 0.001},       {3, 0.3, 2, 0, 650.0, 0.001},
      {3, 0.0, 2, 0, 624.9998, 0.001},    {3, 0.8, 2, 0, 825.678, 0.001},     {3, 0.7999, 2, 0, 825.0, 0.1},
      {3, 0.999, 2, 0, 1826.266, 0.001},  {3, 1.2, 10, 0, 2144.982, 0.001},   {5, 0.9, 10, 0, 1249.731, 0.001},
      {3, 0.5, 10, 0, 1060.003, 0.001},   {10, 1.0, 2, 0, 2363, 1e-9},        {10, 0.5, 15, 300, 2758, 1e-9},
      {11, 0.4, 3, 100, 1383.495, 0.001}, {11, 1.1, 8, 100, 1383.495, 0.001},
  };
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const auto& u = Units();
    for (const auto& r : rows) {
      state.RunState.ProcessCode = r.process;
      const double got = Make()->f_BaseCapWAC(r.r, r.s * u.Concentration, r.level * u.RegenLevel);
      // Dividing the result by the unit factor lets one tolerance in metric figures serve both
      // unit systems.
      EXPECT_NEAR(got / u.Capacity, r.capacity, r.tolerance) << "process " << r.process << " r " << r.r << " s " << r.s;
    }
  }
}

TEST_F(Wac, SpecificFlowFactor) {
  struct Row {
    std::int16_t process;
    double bvh, factor, tolerance;
  };
  // Tolerance 0 asks for an exact match with a limit. In process 3 the fit gives 1.0545 at 14.8
  // BV/h, capped to 1.05, and 1.0482 at 15, left as it is. At 200 it would be negative and becomes
  // 0.05. Process 10 falls by 0.01 per BV/h above 25: 30 gives 0.95 and 124 gives 0.01, while at
  // 125 the line reaches 0 and 0.05 is returned.
  const Row rows[] = {
      {3, 1, 1.05, 0},
      {3, 5, 1.05, 0},
      {3, 14.8, 1.05, 0},
      {3, 15, -0.4662 * std::log(15.0) + 2.3107, 1e-12},
      {3, 40, 0.5909, 5e-5},
      {3, 200, 0.05, 0},
      {1, 0, 1.05, 0},
      {10, 2, 1, 0},
      {10, 25, 1, 0},
      {10, 30, 0.95, 1e-12},
      {10, 125, 0.05, 0},
      {10, 124, 0.01, 1e-12},
      {11, 0, 1.088, 5e-5},
      {11, 5, 1.088, 5e-5},
      {11, 20, -0.0001866667 * 400 + 0.024 + 1.0866667, 1e-12},
  };
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    for (const auto& r : rows) {
      state.RunState.ProcessCode = r.process;
      EXPECT_NEAR(Make()->f_kWAC1(r.bvh * Units().SpecificFlow), r.factor, r.tolerance)
          << "process " << r.process << " at " << r.bvh;
    }
  }
}

TEST_F(Wac, SpecificFlowFloorComparesAsSingles) {
  state.RunState.ProcessCode = 11;
  auto m = Make();
  const double floor = m->f_kWAC1(0.0);
  // Below 5 BV/h but the same single: the flow itself is used, not the floor.
  const double sameSingle = 5 - 2e-7;
  // Singles just above 4 up to 8 lie about 4.8e-7 apart, so a difference of 2e-7 is less than half
  // a step and rounds back to 5.
  ASSERT_EQ(static_cast<float>(sameSingle), 5.0f);
  EXPECT_NE(m->f_kWAC1(sameSingle), floor);
  EXPECT_NEAR(m->f_kWAC1(sameSingle), floor, 1e-9);
  EXPECT_EQ(m->f_kWAC1(static_cast<double>(std::nextafter(5.0f, 0.0f))), floor);
  SetMetric(false);
  EXPECT_EQ(m->f_kWAC1(static_cast<double>(std::nextafter(static_cast<float>(5.0 * Units().SpecificFlow), 0.0f))),
            floor);
}

TEST_F(Wac, IonicLoadFactorBoundsItsArgumentInPlace) {
  auto m = Make();
  double load = 185;
  const double at185 = m->f_kWAC2(load);
  EXPECT_NEAR(at185, 1.0089394, 5e-7);
  EXPECT_EQ(load, 185);
  // Loads over 185 are cut to 185 in the caller's variable, so what the caller computes next uses
  // the cut load as well.
  load = 400;
  EXPECT_EQ(m->f_kWAC2(load), at185);
  EXPECT_EQ(load, 185);
  load = 100;
  EXPECT_DOUBLE_EQ(m->f_kWAC2(load), 2.40885e-7 * 1e6 - 0.000102734375 * 1e4 + 1.521614 + 0.184844);
  EXPECT_EQ(load, 100);
}

TEST_F(Wac, TemperatureFactor) {
  struct Row {
    std::int16_t process;
    double temp, factor, tolerance;
  };
  // For process 3 the quadratic gives 0.8 at 5 degrees, 1 at 15 and 1.4 at 30, where its cap
  // begins. Process 10 has the same curve but is capped at 1. Process 11 takes a logarithm, 1.248
  // at 100 degrees, cut to 1.2, and so fails at 0 degrees.
  const Row rows[] = {
      {3, 15, 1, 1e-6},
      {3, 5, 0.0002666667 * 25 + 0.01466667 * 5 + 0.72, 1e-12},
      {3, 30, 1.4, 1e-6},
      {3, 45, 1.4, 0},
      {5, 60, 1.4, 0},
      {10, 15, 1, 1e-6},
      {10, 25, 1, 0},
      {10, 45, 1, 0},
      {10, 10, 0.0002666667 * 100 + 0.1466667 + 0.72, 1e-12},
      {11, 15, 0.1328 * std::log(15.0) + 0.6363, 1e-12},
      {11, 100, 1.2, 0},
  };
  for (const auto& r : rows) {
    state.RunState.ProcessCode = r.process;
    state.FeedWater.TempC = r.temp;
    EXPECT_NEAR(Make()->f_kWAC3(), r.factor, r.tolerance) << "process " << r.process << " at " << r.temp;
  }
  state.RunState.ProcessCode = 11;
  state.FeedWater.TempC = 0;
  EXPECT_THROW(Make()->f_kWAC3(), core::CalcError);
}

// The expected values fit a line in temperature, q + (1 - q)(T - 5) / 10, capped at 1.4. For r =
// 0.2, q is 0.75: at 25 degrees the factor is 0.75 + 0.25 x 2 = 1.25, at 40 it would be 1.625 and
// is cut to 1.4, and at -50 it falls to -0.625.
TEST_F(Wac, RatioFactorIsOneAt15DegreesAndQBelow) {
  for (double r : {0.2, 0.5, 0.8, 0.95}) {
    const double q = -1.333 * r * r + 1.5333 * r + 0.49667;
    state.FeedWater.TempC = 15;
    EXPECT_NEAR(Make()->f_kWAC4(r), 1, 1e-12) << r;
    state.FeedWater.TempC = 5;
    EXPECT_NEAR(Make()->f_kWAC4(r), q, 1e-12) << r;
    state.FeedWater.TempC = 10;
    EXPECT_LT(Make()->f_kWAC4(r), 1) << r;
    state.FeedWater.TempC = 25;
    EXPECT_NEAR(Make()->f_kWAC4(r), std::min(1.4, q + (1 - q) * 2), 1e-12) << r;
  }
  state.FeedWater.TempC = 40;
  EXPECT_EQ(Make()->f_kWAC4(0.2), 1.4);
  state.FeedWater.TempC = -50;
  EXPECT_LT(Make()->f_kWAC4(0.2), 0);  // no lower bound
  // The temperature is still -50 here, so a result of 1 shows that these processes do not use the
  // line at all.
  for (std::int16_t process : {10, 11}) {
    state.RunState.ProcessCode = process;
    EXPECT_EQ(Make()->f_kWAC4(0.5), 1);
  }
}

TEST_F(Wac, RegenerationFactor) {
  auto m = Make();
  EXPECT_EQ(m->f_kWAC5(20), 1);
  EXPECT_EQ(m->f_kWAC5(0), 1);
  EXPECT_DOUBLE_EQ(m->f_kWAC5(30), 0.975);
  EXPECT_DOUBLE_EQ(m->f_kWAC5(100), 0.8);
}

TEST_F(Wac, HardnessLeakages) {
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const double unit = metric ? 1 : 50;
    auto m = Make();
    // Ratios below 0.65 are read as 0.65, which also keeps 0 away from the logarithm. The average
    // leakage is then 1.0294 x ln(0.65) + 0.5085 = 0.0651 meq/l, or 50 times that as CaCO3 in US
    // units.
    for (double r : {0.0, 0.3, 0.65}) {
      EXPECT_NEAR(m->f_HardLeakAvge(r), 0.0650521 * unit, 1e-6 * unit) << r;
      EXPECT_DOUBLE_EQ(m->f_HardLeakPlateau(r), (0.6607 * std::log(0.65) + 0.2996) * unit) << r;
    }
    EXPECT_DOUBLE_EQ(m->f_HardLeakAvge(1), 0.5085 * unit);
    EXPECT_DOUBLE_EQ(m->f_HardLeakPlateau(1), 0.2996 * unit);
    EXPECT_DOUBLE_EQ(m->f_HardLeakAvge(0.8), (1.0294 * std::log(0.8) + 0.5085) * unit);
  }
}

TEST_F(Wac, SwellingFromTheFeedAnalysisAndTheDesignLoad) {
  struct Row {
    std::int16_t process;
    double ca, mg, alk, swelling;
  };
  // Traced for 2, 1, 4: magnesium is a third of the hardness, so the base term is (0.2 / 3 + 0.15)
  // x 1500 / 3800 = 0.08553. Hardness over alkalinity is 0.75, below 1, so the result blends 0.75
  // x 0.08553 with 0.25 x 0.65 x 1500 / 3800, giving 1.12829. At a ratio of 1 or more the base
  // term stands alone; process 11 does not blend and divides by 4000.
  const Row rows[] = {{3, 2, 1, 4, 1.1282895},
                      {3, 2, 1, 2, 1.0855263},
                      {3, 2, 1, 3, 1.0855263},
                      {11, 2, 1, 4, 1.08125},
                      {5, 2, 1, 4, 1.1282895}};
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    loads[0] = 1500.0 * Units().Capacity;
    for (const auto& r : rows) {
      state.RunState.ProcessCode = r.process;
      SetWater(r.ca, r.mg, r.alk);
      EXPECT_NEAR(Make()->f_Swelling(), r.swelling, 5e-7) << "process " << r.process << " alk " << r.alk;
    }
  }
}

TEST_F(Wac, SwellingReadsTheLoadOfTheDesignTypeAndLayout) {
  SetWater(2, 1, 2);
  // Four different loads, so that reading the wrong record shows in the result. Design type 1 or
  // another picks the pair, layout 1 or another the element within it.
  loads = {1500, 3000, 750, 1140};
  struct Row {
    std::int16_t designType, layout;
    double load;
  };
  const Row rows[] = {{1, 1, 1500}, {1, 3, 3000}, {1, 4, 3000}, {2, 1, 750}, {3, 1, 750}, {4, 5, 1140}, {2, 3, 1140}};
  for (const auto& r : rows) {
    state.RunState.DesignType = r.designType;
    state.PlantConfig.CationLayout = r.layout;
    const double expected = 1 + (0.2 / 3 + 0.15) * r.load / 3800;
    EXPECT_NEAR(Make()->f_Swelling(), expected, 1e-7) << "design type " << r.designType << " layout " << r.layout;
  }
}

TEST_F(Wac, SwellingLoadIsHeldAsASingle) {
  SetWater(2, 1, 2);
  loads[0] = 1234.56789012345;
  const double l = static_cast<float>(loads[0]);
  // The comparison is exact, so the expression keeps the order of operations; regrouping it could
  // change the last bit.
  EXPECT_EQ(Make()->f_Swelling(), 1 + (0.2 * (100.0 / 3 / 100) + 0.15) * l / 3800);
}

TEST_F(Wac, SwellingWithoutMagnesiumReadsTheFeedWaterOfTheDesign) {
  SetWater(3, 0, 4);
  state.FeedWater.MagnesiumPct = 1;  // the floor of the share, not used here
  loads[0] = 1500;
  EXPECT_NEAR(Make()->f_Swelling(), 1 + 0.75 * 0.15 * 1500 / 3800 + 0.25 * 0.65 * 1500 / 3800, 1e-7);
  SetWater(3, 0, 2);  // ratio 1.5: no blending
  EXPECT_NEAR(Make()->f_Swelling(), 1 + 0.15 * 1500 / 3800, 1e-7);
  // The same in US units: both ratios are free of the unit.
  state.UnitSystem.Metric = core::FlagFalse;
  core::SetUnitFactors(state.UnitSystem);
  SetWater(3, 0, 4);
  loads[0] = 1500 * Units().Capacity;
  EXPECT_NEAR(Make()->f_Swelling(), 1 + 0.75 * 0.15 * 1500 / 3800 + 0.25 * 0.65 * 1500 / 3800, 1e-5);
}

TEST_F(Wac, SwellingFailsOnAZeroDivisor) {
  SetWater(2, 1, 0);
  EXPECT_THROW(Make()->f_Swelling(), core::CalcError);
  SetWater(0, 0, 3);  // no hardness at all
  EXPECT_THROW(Make()->f_Swelling(), core::CalcError);
  SetWater(2, 0, 0);  // no m-alkalinity
  EXPECT_THROW(Make()->f_Swelling(), core::CalcError);
  SetWater(2, 0, 3);
  EXPECT_NO_THROW(Make()->f_Swelling());
  // Without design records the load reads 0.
  TWK4 bare(Env());
  SetWater(2, 1, 2);
  EXPECT_EQ(bare.f_Swelling(), 1);
}

TEST_F(Wac, SwellingOfBrackishWaterSoftening) {
  auto m = Make();
  EXPECT_NEAR(m->f_Swelling_Max(4.2), 0.4043 * std::log(4.2) + 1.1197, 1e-12);
  EXPECT_DOUBLE_EQ(m->f_Swelling_Max(1), 1.1197);
  EXPECT_THROW(m->f_Swelling_Max(0), core::CalcError);
}

TEST_F(Wac, RegenerationLevelRangeAsShown) {
  struct Row {
    bool metric;
    std::int16_t process;
    double max;
  };
  // The maximum is a rounded figure: 285 x 0.062 = 17.67 is returned as 17.7. It has to be the
  // same with a decimal comma, which would upset a number turned into text and read back. The
  // minimum is the plain product, unrounded.
  const Row rows[] = {{true, 3, 285}, {false, 3, 17.7}, {true, 11, 301}, {false, 11, 18.6}};
  for (const auto& r : rows) {
    SetMetric(r.metric);
    state.RunState.ProcessCode = r.process;
    for (char separator : {'.', ','}) {
      state.RunState.DecimalSeparator = separator;
      auto m = Make();
      EXPECT_DOUBLE_EQ(m->f_RegLevWAC_Max(), r.max) << "process " << r.process << " separator " << separator;
      EXPECT_EQ(m->f_RegLevWAC_Min(), 100.0 * Units().RegenLevel);
    }
  }
}

TEST_F(Wac, BedAndStepConstantsInBothUnitSystems) {
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const auto& u = Units();
    auto m = Make();
    EXPECT_DOUBLE_EQ(m->f_DisplaceRecycl(), metric ? 2.5 : 18.7);
    EXPECT_DOUBLE_EQ(m->f_DisplaceNoRecycl(), metric ? 2 : 14.9);
    EXPECT_DOUBLE_EQ(m->f_Rinse(), metric ? 5 : 37.3);
    EXPECT_EQ(m->f_BackWash(), 11.0 * u.Velocity);
    EXPECT_EQ(m->f_CapTot(), 3800.0 * u.Capacity);
    EXPECT_EQ(m->f_MaxDpWAC(), 100.0 * u.Pressure);
    state.RunState.ProcessCode = 11;
    EXPECT_EQ(m->f_CapTot(), 4000.0 * u.Capacity);
    EXPECT_EQ(m->f_MaxDpWAC(), 70.0 * u.Pressure);
    // Process 3 has to be restored, because the same state serves the second unit system, where
    // f_CapTot is again expected to give 3800.
    state.RunState.ProcessCode = 3;
    const std::pair<std::int16_t, double> layouts[] = {{1, 40}, {3, 45}, {4, 60}, {5, 60}, {8, 60}, {0, 60}};
    for (auto [layout, bvh] : layouts) {
      state.PlantConfig.CationLayout = layout;
      EXPECT_EQ(m->f_BvHmax(), bvh * u.SpecificFlow) << layout;
    }
  }
}

TEST_F(Wac, PressureDropGradientAndVelocities) {
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const double v = Units().Velocity;
    auto m = Make();
    const double g = std::exp(1.2847 * std::log(20.0) - 0.6298);
    for (std::int16_t layout : {1, 3, 6}) {
      state.PlantConfig.CationLayout = layout;
      EXPECT_NEAR(m->f_DpWAC(20.0 * v), g * 1.15, 1e-9) << layout;
    }
    for (std::int16_t layout : {4, 5}) {
      state.PlantConfig.CationLayout = layout;
      EXPECT_NEAR(m->f_DpWAC(20.0 * v), g, 1e-9) << layout;
    }
    state.FeedWater.TempC = 20;
    EXPECT_NEAR(m->f_ComPaction(), (0.009333 * 400 - 1.2 + 20.6667) * v, 1e-9);
    for (std::int16_t system : {1, 7}) {
      state.PlantConfig.CationRegenSys = system;
      // The two systems are set against each other on purpose, here and again below, so that
      // reading the WAC system instead would give the wrong velocity.
      state.PlantConfig.WacRegenSys = 5;  // the cation system decides
      EXPECT_NEAR(m->f_VelAcidWAC(), (0.1333 * 20 + 5.6667) * v, 1e-9);
    }
    state.PlantConfig.CationRegenSys = 5;
    state.PlantConfig.WacRegenSys = 1;
    EXPECT_EQ(m->f_VelAcidWAC(), 5.0 * v);
  }
  EXPECT_THROW(Make()->f_DpWAC(0), core::CalcError);
}

TEST_F(Wac, InertLayerDepthTestsTheWacSystem) {
  struct Row {
    std::int16_t wacSystem, cationSystem, inert;
    double dia, depth;
  };
  // The WAC system picks the rule for inert 1 and 2, so {5, 1, 1} gives 0 although the cation
  // system is 1. The exception is cation system 3, which gives 0.3 m for a nonzero inert code
  // whatever the WAC system in these rows; WAC system 3 has no such effect.
  const Row rows[] = {
      {1, 5, 1, 1.0, 0.2},  {7, 2, 1, 3.0, 0.29}, {5, 1, 1, 3.0, 0},   {2, 5, 2, 3.0, 0.2},
      {2, 5, 2, 2.0, 0.15}, {5, 2, 2, 3.0, 0},    {5, 5, 3, 2.0, 0.3}, {5, 3, 1, 2.0, 0.3},
      {3, 5, 1, 2.0, 0},    {5, 3, 0, 2.0, 0},    {1, 3, 2, 2.0, 0.3},
  };
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const double length = Units().Length;
    for (const auto& r : rows) {
      state.PlantConfig.WacRegenSys = r.wacSystem;
      state.PlantConfig.CationRegenSys = r.cationSystem;
      state.PlantConfig.CationInert = r.inert;
      EXPECT_NEAR(Make()->f_InertDepth(r.dia * length), r.depth * length, 1e-9)
          << "WAC system " << r.wacSystem << " cation system " << r.cationSystem << " inert " << r.inert;
    }
  }
}

}  // namespace
}  // namespace plz::resins::test
