/*
 * Checks the engineering helpers: water viscosity, regenerant strength, vessel wall thickness, the
 * allowed range of regeneration levels, picking the smallest or largest value, and logarithm and
 * pH. Most are plain functions tested by tables of inputs and results. Wall thickness reads
 * default tables from a WorkingStores, and the level check takes limits from a model source and
 * leaves them in RunState, where a later call may use them again.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/CalcError.h"
#include "core/Engineering.h"
#include "support/TempFolder.h"

namespace plz::core {
namespace {

TEST(EngineeringTest, WaterViscosity) {
  const struct {
    double t, cp;
  } cases[] = {{20, 0.99999936}, {5, 1.5199994775}, {10, 1.31471372}, {25, 0.8831421875}, {60, 0.47447552}};
  for (const auto& c : cases) EXPECT_NEAR(CalcWaterViscosity(c.t), c.cp, 1e-12) << c.t;
}

TEST(EngineeringTest, RegenerantStrength) {
  const struct {
    std::int16_t chemical;
    double conc, gPerL;
  } cases[] = {
      {Chemical::Hcl, 4, 41.133024192},
      {Chemical::Hcl, 30, 344.7484885},
      {Chemical::H2so4, 4, 6.7641808},
      {Chemical::H2so4, 96, 1766.3223248},
      {Chemical::Naoh, 4, 42.8173681408},
      {Chemical::Naoh, 50, 762.230618},
      {Chemical::Nacl, 10, 107.1},
      {Chemical::Nacl, 26, 311.3},
      {4, 30, 0},
      {-1, 30, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(CalcRegenerantStrength(c.chemical, c.conc), c.gPerL, 1e-9) << c.chemical << " " << c.conc;
}

class WallThicknessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Index 39 is record 40. Just the four wall records are filled, so a lookup in a wrong record
    // reads 0 and fails the comparison.
    std::vector<double> metric(114, 0.0), us(114, 0.0);
    metric[39] = 6;
    metric[40] = 8;
    metric[41] = 10;
    metric[42] = 12;
    us[39] = 0.25;
    us[40] = 0.3125;
    us[41] = 0.375;
    us[42] = 0.5;
    stores.WriteDefaultTable(true, metric);
    stores.WriteDefaultTable(false, us);
  }
  plz::test::TempFolder folder;
  DesignState state;
  WorkingStores stores{folder.Path(), state};
};

TEST_F(WallThicknessTest, BandsByDiameterInBothUnitSystems) {
  UnitSystem metric;
  metric.Metric = FlagTrue;
  UnitSystem us;
  us.Metric = FlagFalse;
  const struct {
    const UnitSystem* units;
    double diameter, wall;
  } cases[] = {
      {&metric, 0.95, 0.006}, {&metric, 1.0, 0.008}, {&metric, 2.49, 0.008}, {&metric, 2.5, 0.010},
      {&metric, 3.49, 0.010}, {&metric, 3.5, 0.012}, {&metric, 6.0, 0.012},  {&us, 2.9, 0.25},
      {&us, 3.0, 0.3125},     {&us, 8.19, 0.3125},   {&us, 8.2, 0.375},      {&us, 11.5, 0.5},
  };
  for (const auto& c : cases) {
    // The store picks its table by the state's flag and the function converts by the units passed
    // in, so the two must agree.
    state.UnitSystem.Metric = c.units->Metric;
    EXPECT_DOUBLE_EQ(GetVesselWallThickness(c.diameter, stores, *c.units), c.wall) << c.diameter;
  }
}

class FakeModels : public RegenLevelLimitSource {
 public:
  std::map<int, RegenLevelLimits> slots;
  // An empty result means a slot without a model, which the level check turns into a CalcError.
  std::optional<RegenLevelLimits> RegenLevelLimitsOf(std::int16_t kind) override {
    auto it = slots.find(kind);
    if (it == slots.end()) return std::nullopt;
    return it->second;
  }
};

TEST(EngineeringTest, RegenLevelRangeUsesWholeLimitsAndSinglePrecision) {
  FakeModels models;
  models.slots[1] = {39.5, 160.4};                      // shown as 40 and 160
  models.slots[2] = {0.285 * 100, 2.4999999999999996};  // 28.5 and 2.5 by their decimal text: 29 and 3
  RunState run;
  const struct {
    // Levels are compared with the rounded limits: 39.9 lies above the raw 39.5 but below 40 and
    // is refused.
    double level;
    bool inside;
  } cases[] = {{40, true}, {39.9, false}, {160, true}, {160.2, false}, {100, true}};
  for (const auto& c : cases) EXPECT_EQ(CheckRegenLevelRange(c.level, 1, models, run), c.inside) << c.level;
  EXPECT_EQ(run.RegLevelMin, 40.0f);
  EXPECT_EQ(run.RegLevelMax, 160.0f);
  EXPECT_FALSE(CheckRegenLevelRange(28, 2, models, run));
  EXPECT_EQ(run.RegLevelMin, 29.0f);
  EXPECT_EQ(run.RegLevelMax, 3.0f);
}

TEST(EngineeringTest, RegenLevelComparedAsSingle) {
  FakeModels models;
  models.slots[4] = {0.062, 0.31};  // US levels of a WAC: limits 0 and 0
  models.slots[2] = {50, 50};
  RunState run;
  // 50.000001 rounds to the single 50 and so lies on the limit.
  EXPECT_TRUE(CheckRegenLevelRange(50.000001, 2, models, run));
  // Singles near 50 are about 0.000004 apart, so 50.0001 stays distinct from the limit.
  EXPECT_FALSE(CheckRegenLevelRange(50.0001, 2, models, run));
  EXPECT_TRUE(CheckRegenLevelRange(0, 4, models, run));
  EXPECT_EQ(run.RegLevelMax, 0.0f);
}

TEST(EngineeringTest, RegenLevelOtherKindKeepsLastLimitsAndEmptySlotFails) {
  FakeModels models;
  models.slots[5] = {60, 120};
  RunState run;
  EXPECT_TRUE(CheckRegenLevelRange(80, 5, models, run));
  // Kinds 9 and 0 do not ask the source; they are judged by the 60 and 120 that kind 5 left in
  // run. Kind 6 does ask, and its empty slot throws.
  EXPECT_TRUE(CheckRegenLevelRange(100, 9, models, run));
  EXPECT_FALSE(CheckRegenLevelRange(130, 0, models, run));
  EXPECT_THROW(CheckRegenLevelRange(80, 6, models, run), CalcError);
}

TEST(EngineeringTest, PickSmallestOfFive) {
  // Zero means no value and is overwritten in the caller's variable by 1e10 plus 5 down to 1, by
  // position. With five zeros the last one therefore wins. Among equal values the first wins, and
  // a negative value counts as a real one.
  const struct {
    double in[5];
    double smallest;
    int winner;
    double after[5];
  } cases[] = {
      {{3, 1, 2, 5, 4}, 1, 1, {3, 1, 2, 5, 4}},
      {{0, 1500, 0, 1200, 1e11}, 1200, 3, {1e10 + 5, 1500, 1e10 + 3, 1200, 1e11}},
      {{0, 0, 0, 0, 0}, 1e10 + 1, 4, {1e10 + 5, 1e10 + 4, 1e10 + 3, 1e10 + 2, 1e10 + 1}},
      {{7, 2, 2, 7, 9}, 2, 1, {7, 2, 2, 7, 9}},
      {{-1, 0, 3, 3, 3}, -1, 0, {-1, 1e10 + 4, 3, 3, 3}},
  };
  for (const auto& c : cases) {
    double v[5] = {c.in[0], c.in[1], c.in[2], c.in[3], c.in[4]};
    std::int16_t winner = -1;
    EXPECT_EQ(PickSmallestOfFive(v[0], v[1], v[2], v[3], v[4], winner), c.smallest);
    EXPECT_EQ(winner, c.winner);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v[i], c.after[i]) << i;
  }
}

TEST(EngineeringTest, PickLargestOfFive) {
  // Here zeros become 0.0005 down to 0.0001, so with five zeros the first is the largest, and a
  // replaced zero beats negative values.
  const struct {
    double in[5];
    double largest;
    double after[5];
  } cases[] = {
      {{3, 1, 9, 5, 4}, 9, {3, 1, 9, 5, 4}},
      {{0, 0, 0, 0, 0}, 0.0005, {0.0005, 0.0004, 0.0003, 0.0002, 0.0001}},
      {{-2, 0, -1, 0, 0}, 0.0004, {-2, 0.0004, -1, 0.0002, 0.0001}},
  };
  for (const auto& c : cases) {
    double v[5] = {c.in[0], c.in[1], c.in[2], c.in[3], c.in[4]};
    EXPECT_EQ(PickLargestOfFive(v[0], v[1], v[2], v[3], v[4]), c.largest);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v[i], c.after[i]) << i;
  }
}

TEST(EngineeringTest, PickSmallerNonZero) {
  const struct {
    double a, b, result;
  } cases[] = {{0, 12, 12}, {8, 0, 8}, {0, 0, 0}, {8, 12, 8}, {12, 8, 8}, {5, 5, 5}};
  // Zero again means no value, so the other argument is returned, and two zeros give 0.
  for (const auto& c : cases) EXPECT_EQ(PickSmallerNonZero(c.a, c.b), c.result) << c.a << " " << c.b;
}

TEST(EngineeringTest, Log10AndCausticPh) {
  EXPECT_DOUBLE_EQ(CalcLog10(1000), 3);
  EXPECT_EQ(CalcLog10(1), 0);
  // Ten times the leakage raises the pH by one.
  EXPECT_DOUBLE_EQ(CalcPhFromCausticLeakage(40), 8.0);
  EXPECT_DOUBLE_EQ(CalcPhFromCausticLeakage(400), 9.0);
  // std::log10 would return minus infinity or NaN here; the helper throws instead, and the pH
  // function passes that on for a zero leakage.
  EXPECT_THROW(CalcLog10(0), CalcError);
  EXPECT_THROW(CalcLog10(-1), CalcError);
  EXPECT_THROW(CalcPhFromCausticLeakage(0), CalcError);
}

}  // namespace
}  // namespace plz::core
