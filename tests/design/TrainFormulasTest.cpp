#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "design/CationTrain.h"
#include "design/DuoBedOptim.h"
#include "design/ScanLog.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

class TrainFormulas : public SingleDesign {};

// The conductivity after the train at the lowest sodium leakage (24 ug/l): as NaOH with an SBA
// behind, as NaCl with carbon dioxide with a WBA alone, nothing with no anion stage.
TEST_F(TrainFormulas, ConductivityAtTheLowestLeakage) {
  struct Case {
    std::int16_t anionLayout, polishLayout;
    double co2, expected;
  };
  const Case cases[] = {
      {3, 0, 10, 0.2519}, {1, 0, 10, 0.13793 + 3.59836}, {0, 5, 10, 0.13793 + 3.59836}, {0, 4, 10, 0}};
  auto& sac = Put<FakeSac>(slots.Sac);
  sac.naLeak = -5;  // taken as 0.01, then raised to 24
  auto& r = records.CationTrainDesign;
  r.SacSafetyFactor = 0.9;
  state.FeedWater.StrongAnions = 3;
  state.PlantInput.DegasifierPos = core::degasifier::BeforeWba;
  for (const Case& c : cases) {
    state.PlantConfig.AnionLayout = c.anionLayout;
    state.PlantConfig.PolishLayout = c.polishLayout;
    state.PlantInput.ResidualCo2 = c.co2;
    EXPECT_NEAR(CalcTrainSacLeakage(ctx), c.expected, 1e-3) << c.anionLayout << "/" << c.polishLayout;
  }
}

// The WAC capacity used to the run end point for both hardness-to-alkalinity branches.
TEST_F(TrainFormulas, WacRunCapacity) {
  struct Case {
    std::int16_t layout;
    double ratio, endpoint, expected;
  };
  // C = 1000, CapTot = 4000.
  const double p = std::pow(10.0, 0.83 * 0.5 + 0.7);
  const Case cases[] = {
      {3, 1.2, 0.1, 1000},                  // breakthrough: the operating capacity
      {3, 1.0, 1.0, 4000},                  // end point 1: the total capacity
      {4, 1.0, 1.0, 4000 * 0.85},           // layered: once more x 0.85
      {3, 0.5, 0.3, 1000 + 0.2 * 100 * p},  // 1 - R > EP
      {3, 0.5, 0.6, ((0.4 * 100 * p + 1000) * 0.4 - 4000 * (1 - 0.5 - 0.6)) / 0.5},  // else
  };
  Put<FakeWac>(slots.Wac).CapTot = 4000;
  auto& r = records.CationTrainDesign;
  for (const Case& c : cases) {
    state.PlantConfig.CationLayout = c.layout;
    r.WacOperatingCapacity = 1000;
    r.HardnessToAlkalinity = c.ratio;
    r.WacEndpoint = c.endpoint;
    EXPECT_NEAR(CalcWacCapacityInTrain(ctx), c.expected, 1e-6) << c.ratio << " " << c.endpoint;
  }
}

TEST(ScanLogReaders, OptimumColumns) {
  auto block = [](int first, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(first + i) + "\r\n";
    return s;
  };
  // Cation: the block after the first "OPTIM"; a long value is cut to 10 characters.
  auto c = ReadCationOptimum(block(100, 14) + "OPTIM\r\n" + "  12345678901234\r\n" + block(2, 13) + "ENDREG\r\n");
  ASSERT_TRUE(c[0] && c[13]);
  EXPECT_EQ(*c[0], "12345678");
  EXPECT_EQ(*c[13], "14");
  // No "OPTIM": nothing placed.
  c = ReadCationOptimum(block(100, 14) + "ENDREG\r\n");
  EXPECT_FALSE(c[0].has_value());
  // Anion, the chosen step is the 3 BV/h step: its block follows both "OPTIM" lines and the first stays.
  auto a = ReadAnionOptimum(block(1, 21) + "OPTIM\n" + block(1, 21) + "OPTIM\n" + "ENDREG\n");
  ASSERT_TRUE(a[0] && a[20]);
  EXPECT_EQ(*a[0], "1");
  EXPECT_EQ(*a[20], "21");
  // A block cut short by "ENDREG" keeps what it placed.
  a = ReadAnionOptimum("OPTIM\n7\n8\nENDREG\n9\n");
  EXPECT_EQ(*a[1], "8");
  EXPECT_FALSE(a[2].has_value());
  // A truncated text ends the reading without running past it.
  a = ReadAnionOptimum("x\nOPTIM\n5");
  EXPECT_EQ(*a[0], "5");
  EXPECT_FALSE(a[1].has_value());
}

TEST(ScanProgress, BoxOfAFlow) {
  struct Case {
    double flow;
    float factor;
    int box;
  };
  const Case cases[] = {{55, 1, 0}, {40, 1, 3}, {3, 1, 10}, {42, 1, -1}, {6.25, 0.125f, 1}, {0.375, 0.125f, 10}};
  for (const Case& c : cases) EXPECT_EQ(ProgressBoxOf(c.flow, c.factor), c.box) << c.flow;
}

}  // namespace
}  // namespace plz::design::test
