/*
 * Calls the CapacityFit objects directly with a level and a sodium share, with no model or design
 * state behind them. The checks cover fixed reference values, the match of a lower and an upper
 * fit at the level where the capacity switches between them, and two fits that do not use the
 * share.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "resins/SacFits.h"

namespace plz::resins::fits {
namespace {

struct FitCase {
  const CapacityFit* fit;
  double x;
  double expected;
};

TEST(SacCapacityFits, ReferenceValuesAtThirtyPercentSodium) {
  const FitCase cases[] = {
      {&CF_H, 100, 1321.94},   {&CF_S1, 100, 737.24},     {&CF_S2, 200, 885.00},  {&CF_S3, 100, 657.85},
      {&CF_S4, 200, 825.00},   {&RF_H1, 100, 1296.21},    {&RF_H2, 200, 1399.99}, {&RF_H3, 100, 1250.00},
      {&RF_S1, 100, 879.99},   {&RF_S2, 200, 1027.50},    {&RF_S3, 100, 600.93},  {&RF_A0L, 100, 887.33},
      {&RF_A50L, 100, 985.77}, {&RF_A100L, 100, 1063.85},
  };
  for (const auto& c : cases) {
    // 0.006 leaves room for the rounding of the two-decimal reference figures, which is at most
    // 0.005.
    EXPECT_NEAR((*c.fit)(c.x, 30), c.expected, 0.006) << c.fit->name << " at " << c.x;
  }
}

struct SwitchCase {
  const CapacityFit* lower;
  const CapacityFit* upper;
  double level;
  double relTolerance;
};

// Where the capacity switches from a lower to an upper fit the two meet.
TEST(SacCapacityFits, LowerAndUpperFitsMeetAtTheSwitchingLevel) {
  const SwitchCase cases[] = {
      {&CF_S1, &CF_S2, 150, 0.00004}, {&RF_H1, &RF_H2, 165, 0.0005},    {&RF_S1, &RF_S2, 150, 0.002},
      {&RF_A0L, &RF_A0H, 150, 0.001}, {&RF_A50L, &RF_A50H, 150, 0.001}, {&RF_A100L, &RF_A100H, 150, 0.001},
  };
  for (const auto& c : cases) {
    for (double n = 5; n <= 80; n += 5) {
      const double lo = (*c.lower)(c.level, n);
      const double hi = (*c.upper)(c.level, n);
      // The gap is taken relative to the lower fit: 0.002 allows 2 in a capacity of 1000.
      EXPECT_LE(std::abs(hi - lo) / lo, c.relTolerance) << c.lower->name << " / " << c.upper->name << " N " << n;
    }
  }
}

TEST(SacCapacityFits, SingleRowFitsIgnoreTheSodiumShare) {
  EXPECT_EQ(RF_H1(120, 0), RF_H1(120, 75));
  EXPECT_EQ(RF_S3(120, 0), RF_S3(120, 75));
}

}  // namespace
}  // namespace plz::resins::fits
