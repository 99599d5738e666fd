#include <gtest/gtest.h>

#include <string>

#include "core/DecimalDigits.h"

namespace plz::core {
namespace {

// The significant digits without trailing zeros and the power of ten of the first: rounded at the
// last digit kept (carried into a new first digit), one digit only, large and tiny exponents of
// either sign, negative values, and zero.
TEST(DecimalDigits, TheDigitsAndExponentOfTheValueAtItsSignificantDigits) {
  const struct {
    double value;
    int significant;
    bool negative;
    const char* digits;
    int exponent;
  } cases[] = {
      {704.95, 15, false, "70495", 2},
      {0.1 + 0.2, 15, false, "3", -1},
      {0.1 + 0.2, 17, false, "30000000000000004", -1},
      {-0.001, 15, true, "1", -3},
      {123456789012345.6, 15, false, "123456789012346", 14},
      {9.9999999999999999e5, 15, false, "1", 6},
      {99.96, 3, false, "1", 2},
      {0.5, 1, false, "5", -1},
      {7.0, 1, false, "7", 0},
      {1000.0, 7, false, "1", 3},
      {1e22, 7, false, "1", 22},
      {-1.5e100, 15, true, "15", 100},
      {1e-300, 15, false, "1", -300},
      {2.5e-7, 7, false, "25", -7},
      {0.0, 15, false, "", 0},
  };
  for (const auto& c : cases) {
    const DecimalDigits d = ToDecimalDigits(c.value, c.significant);
    EXPECT_EQ(d.negative, c.negative) << c.value;
    EXPECT_EQ(d.digits, c.digits) << c.value << " at " << c.significant;
    EXPECT_EQ(d.exponent, c.exponent) << c.value << " at " << c.significant;
  }
}

}  // namespace
}  // namespace plz::core
