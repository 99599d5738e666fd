/*
 * Checks the calculated figures and words meant for messages, with inputs chosen so that the
 * results can be followed by hand. Functions that return text also take the separators, and inputs
 * without a finite result throw CalcError.
 */
#include <gtest/gtest.h>

#include "core/CalcError.h"
#include "core/MessageValues.h"

namespace plz::core {
namespace {

const NumberSeparators kDot{'.', ','};
const NumberSeparators kComma{',', '.'};

TEST(MessageValues, Co2Conductivity) {
  // exp(0.552 ln 10 + 0.0095) = 3.6
  EXPECT_EQ(Co2ConductivityText(10, kDot), "3.6");
  // ln 1 is 0, which leaves exp(0.0095) = 1.0095, written with one decimal and a comma.
  EXPECT_EQ(Co2ConductivityText(1, kComma), "1,0");
  EXPECT_THROW(Co2ConductivityText(0, kDot), CalcError);
}

TEST(MessageValues, ResidualSilicaLimit) {
  EXPECT_EQ(ResidualSilicaLimit(true, 1, 1.0, 1, 1), 0.005);
  EXPECT_EQ(ResidualSilicaLimit(false, 6, 1.0, 1, 1), 0.005);
  // The limit itself belongs to the upper class: 0.05 gives 0.02, while 0.049 already gives 0.01.
  EXPECT_EQ(ResidualSilicaLimit(false, 1, 0.05, 1, 1), 0.02);
  EXPECT_EQ(ResidualSilicaLimit(false, 1, 0.049, 1, 1), 0.01);
  EXPECT_EQ(ResidualSilicaLimit(false, 1, 1.0, 9, 1), 0.01);
  EXPECT_EQ(ResidualSilicaLimit(false, 1, 1.0, 1, 9), 0.01);
}

TEST(MessageValues, RegenRatioMinimums) {
  // (3 x 1 / (2 / 1) + 120) x 1.01 = 122.715
  EXPECT_EQ(RegenRatioMinimumText(1, 2, 1, 120, kDot), "123");
  // 2 x 1 / (4 / 1) + 110 = 110.5, halves away from zero
  EXPECT_EQ(RegenRatioRecommendedText(1, 4, 1, kDot), "111");
  EXPECT_THROW(RegenRatioMinimumText(1, 0, 1, 120, kDot), CalcError);
}

TEST(MessageValues, DosageSide) {
  EXPECT_EQ(DosageSide(10, 12, 11, 0), "NaOH");  // anion 11 >= cation 10
  EXPECT_EQ(DosageSide(10, 12, 9, 0), "acid");
  EXPECT_EQ(DosageSide(0, 12, 0, 12), "NaOH");  // equal runs
  EXPECT_EQ(DosageSide(0, 0, 0, 0), "NaOH");
}

TEST(MessageValues, ChemicalAmount) {
  // 40 x 2500 / 1 = 100000; dividing by 1.25 instead gives 80000, and a divisor of 0 throws.
  EXPECT_EQ(ChemicalAmountText(40, 2500, 1, kDot), "100,000");
  EXPECT_EQ(ChemicalAmountText(40, 2500, 1.25, kComma), "80.000");
  EXPECT_THROW(ChemicalAmountText(40, 2500, 0, kDot), CalcError);
  EXPECT_EQ(EndpointLimit(true, 95, 80), 95);
  EXPECT_EQ(EndpointLimit(false, 95, 80), 80);
}

}  // namespace
}  // namespace plz::core
