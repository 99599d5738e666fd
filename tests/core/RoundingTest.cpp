/*
 * Checks the rounding helpers against tables of values chosen at the edges where the result
 * changes. Their common concern is that a decimal bound such as 0.285 has no exact binary form, so
 * a helper has to decide on decimal digits. The volume results are also passed through Format,
 * since the figure shown is what must be a multiple of 25.
 */
#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "core/Rounding.h"

namespace c = plz::core;

// 0.285 becomes the text 0.28500000, whose third decimal is 5, so two decimals give 0.29. Negative
// values round by their size: -1.25 goes to -1.3, away from zero.
TEST(RoundHalfUp, CutsTheEightDecimalTextAndTheNextDigitDecides) {
  const struct {
    double value;
    int decimals;
    double out;
  } cases[] = {
      {0.285, 2, 0.29},  // 0.085 x 3 m + 0.03: not 0.28 from the binary 0.28499999...
      {0.115, 2, 0.12},
      {0.114, 2, 0.11},
      {18.675, 1, 18.7},
      {14.95, 1, 15.0},
      {2.5, 0, 3.0},
      {2.4999, 0, 2.0},
      {1.6, 0, 2.0},
      {7.0, 1, 7.0},
      {0.0, 1, 0.0},
      {9.96, 1, 10.0},
      {99.95, 1, 100.0},
      {1.23456789, 7, 1.2345679},
      {1.234567891, 8, 1.234567891},  // eight decimals or more: unchanged
      {0.123456789, 9, 0.123456789},
      {1.000000004, 2, 1.0},  // beyond the eighth decimal nothing counts
      {-1.25, 1, -1.3},
      {-1.26, 1, -1.3},
      {-1.24, 1, -1.2},
  };
  for (const auto& k : cases)
    EXPECT_NEAR(c::RoundHalfUp(k.value, k.decimals), k.out, 1e-12) << k.value << " " << k.decimals;
  // Bed volumes in US units (7.46 gal/ft3 per bed volume).
  const struct { double bedVolumes, out; } us[] = {{2.5, 18.7}, {2, 14.9}, {3, 22.4}, {4, 29.8}, {5, 37.3}};
  // 2.5 x 7.46 is 18.65, a tie at one decimal that has to go up to 18.7.
  for (const auto& k : us) EXPECT_NEAR(c::RoundHalfUp(k.bedVolumes * 7.46, 1), k.out, 1e-12) << k.bedVolumes;
}

// The step is worked out on the rounded value and added to the unrounded one. 1562.5 counts as
// 1563, which needs 12 to reach 1575, so the result is 1574.5. Values below 1000 and US values
// pass through unchanged.
TEST(RoundUpTo25, MetricVolumesFrom1000GoUpToTheNextMultipleOf25) {
  const struct {
    double value;
    bool metric;
    double out;
  } cases[] = {
      {1547.6, true, 1549.6},  // the fraction stays; shown as "1,550"
      {1548, true, 1550},     {1550, true, 1550},   {1550.4, true, 1550.4}, {1000, true, 1000},
      {1001, true, 1025},     {999.9, true, 999.9}, {400, true, 400},       {1562.5, true, 1574.5},
      {1548, false, 1548},    {0, true, 0},         {-2000, true, -2000},
  };
  for (const auto& k : cases) EXPECT_NEAR(c::RoundUpTo25(k.value, k.metric), k.out, 1e-9) << k.value << " " << k.metric;
  // As the volume cells show them: always a multiple of 25.
  const c::NumberSeparators seps{'.', ','};
  EXPECT_EQ(c::Format(c::RoundUpTo25(1547.6, true), "###,##0", seps), "1,550");
  EXPECT_EQ(c::Format(c::RoundUpTo25(1562.5, true), "###,##0", seps), "1,575");
  // 1550.5 counts as 1551 and gains 24, giving 1574.5, which the cell shows as 1,575.
  EXPECT_EQ(c::Format(c::RoundUpTo25(1550.5, true), "###,##0", seps), "1,575");
  EXPECT_EQ(c::Format(c::RoundUpTo25(1574.5, true), "###,##0", seps), "1,575");
}

// Within a tenth, the second and third decimals read as a number: below 25 goes down, 25 to 74
// gives the half step, 75 and more goes to the next tenth. Thus 0.974 gives 0.95 and 0.975 gives
// 1.00.
TEST(RoundToNearest005, SecondAndThirdDecimalsChooseTheStep) {
  const struct {
    double value, out;
  } cases[] = {{0.97, 0.95}, {0.924, 0.90}, {0.925, 0.95},  {0.974, 0.95}, {0.975, 1.00}, {0.999, 1.00},
               {0.90, 0.90}, {0.85, 0.85},  {0.6249, 0.60}, {0.0, 0.0},    {1.33, 1.35},  {2.08, 2.10}};
  for (const auto& k : cases) EXPECT_DOUBLE_EQ(c::RoundToNearest005(k.value), k.out) << k.value;
}

// The bounds are .25 and .75, and each belongs to the step above it: 6.25 gives 6.5, 6.75 gives
// 7.0.
TEST(RoundToNearestHalf, TwoDecimalsChooseTheStep) {
  const struct {
    double value, out;
  } cases[] = {{6.24, 6.0}, {6.25, 6.5}, {6.74, 6.5}, {6.75, 7.0}, {6.999, 7.0}, {7.0, 7.0}, {0.3, 0.5}, {10.1, 10.0}};
  for (const auto& k : cases) EXPECT_DOUBLE_EQ(c::RoundToNearestHalf(k.value), k.out) << k.value;
}

TEST(RoundUpToQuarterHour, MinutesGoUpToAWholeQuarterAndComeBackInHours) {
  const struct {
    double minutes, hours;
  } cases[] = {{0, 0},       {15, 0.25},   {30, 0.5},   {31, 0.75}, {44, 0.75},  {44.4, 0.75},
               {44.5, 0.75}, {45.4, 0.75}, {45.6, 1.0}, {1, 0.25},  {125, 2.25}, {59.5, 1.0}};
  for (const auto& k : cases) EXPECT_DOUBLE_EQ(c::RoundUpToQuarterHour(k.minutes), k.hours) << k.minutes;
}

TEST(AsDecimal, ABoundWorkedOutInBinaryReadsAtItsDecimalDigits) {
  const struct {
    double value, expected;
  } cases[] = {
      {1.15 * 613, 704.95},
      {0.85 * 613, 521.05},
      {0.1 + 0.2, 0.3},
      {-1.15 * 613, -704.95},
      {7, 7},
      {0, 0},
      {1e-300, 1e-300},
      {123456789012345.6, 123456789012346},
  };
  // Compared exactly, since a tolerance would hide the very difference AsDecimal removes. The last
  // case shows that 15 significant digits are kept.
  for (const auto& k : cases) EXPECT_EQ(c::AsDecimal(k.value), k.expected) << k.value;
  EXPECT_NE(1.15 * 613, 704.95);  // the reason for it
}
