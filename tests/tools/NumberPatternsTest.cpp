/*
 * Pins the exact text that FormatNumber and PlainNumberText give for a value and a pair of
 * separators, and the pattern that ChooseConvertedValueFormat picks by the size of a value. Most
 * cases run through tables whose failures print the value, so a broken row can be found. One test
 * feeds the chosen pattern back into the formatter, so the choice and the resulting text are
 * checked together.
 */
#include <gtest/gtest.h>

#include "core/CalcError.h"
#include "tools/converter/NumberPatterns.h"

namespace plz::tools {
namespace {

const core::NumberSeparators kPoint{'.', ','};
const core::NumberSeparators kComma{',', '.'};

// The mantissa keeps one digit before the point even under #0.0e+, where 1E10 gives 1.0e+10. A #
// drops a zero there, so 0 under #.00000e+ starts with the point. With e- a sign appears just for
// negative exponents.
TEST(NumberPatternsTest, ScientificPatterns) {
  const struct {
    double Value;
    const char* Pattern;
    const char* Text;
  } cases[] = {
      {1234567, "0.000e+", "1.235e+6"},
      {0.00567, "0.000e+", "5.670e-3"},
      {0, "0.000e+", "0.000e+0"},
      {1000000, "0e+", "1e+6"},
      {0.000671969, "#.00000e+", "6.71969e-4"},
      {0, "#.00000e+", ".00000e+0"},
      {1E10, "#0.0e+", "1.0e+10"},
      {0.008345, "0.0000e+", "8.3450e-3"},
      {0.001, "0.0e+", "1.0e-3"},
      {0.00110231, "0.000e+", "1.102e-3"},
      {999999.5, "0.000e+", "1.000e+6"},  // rounding carries into the exponent
      {9.9995, "0.000e+", "1.000e+1"},
      {0.0099, "0.000e+", "9.900e-3"},
      {1.0005, "0.000e+", "1.001e+0"},  // half away from zero on the decimal digits
      {-40, "0.000e+", "-4.000e+1"},
      {1E-300, "0.000e+", "1.000e-300"},
      {1.5E15, "0.0e-", "1.5e15"},
      {0.05, "0.0e-", "5.0e-2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.Value, c.Pattern, kPoint), c.Text) << c.Value << " " << c.Pattern;
}

// Digit places before the point are a minimum, not a limit: 1832 under ##0.0 keeps all four
// digits, and gets no thousands sign because the pattern has no comma.
TEST(NumberPatternsTest, OtherPatternsAsTheUsualFormat) {
  const struct {
    double Value;
    const char* Pattern;
    const char* Text;
  } cases[] = {
      {0.001, "##0.000", "0.001"},
      {1, "##0.0", "1.0"},
      {1000000, "###,###,##0", "1,000,000"},
      {1000000, "#,##0", "1,000,000"},
      {1550.003, "###,##0.000", "1,550.003"},
      {28, "00.0", "28.0"},
      {-40, "##0.0", "-40.0"},
      {1832, "##0.0", "1832.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.Value, c.Pattern, kPoint), c.Text) << c.Value << " " << c.Pattern;
}

TEST(NumberPatternsTest, LocaleSeparators) {
  EXPECT_EQ(FormatNumber(1234567, "0.000e+", kComma), "1,235e+6");
  EXPECT_EQ(FormatNumber(1550.003, "###,##0.000", kComma), "1.550,003");
  EXPECT_EQ(PlainNumberText(0.0254, kComma), "0,0254");
}

// The pattern is chosen from the unrounded value: 999.9996 still takes three decimals and then
// prints as 1,000.000. Zero, negative values and values under 0.01 go to the scientific pattern.
TEST(NumberPatternsTest, ConvertedValueFormatAtItsBounds) {
  const struct {
    double Value;
    const char* Pattern;
    const char* Text;
  } cases[] = {
      {999999, "#,##0", "999,999"},    {999999.5, "0.000e+", "1.000e+6"},    {1000000, "0.000e+", "1.000e+6"},
      {1000, "#,##0", "1,000"},        {999.9996, "#,##0.000", "1,000.000"}, {0.01, "#,##0.000", "0.010"},
      {0.0099, "0.000e+", "9.900e-3"}, {0, "0.000e+", "0.000e+0"},           {-5, "0.000e+", "-5.000e+0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseConvertedValueFormat(c.Value), c.Pattern) << c.Value;
    EXPECT_EQ(FormatNumber(c.Value, ChooseConvertedValueFormat(c.Value), kPoint), c.Text) << c.Value;
  }
}

// Without a pattern the exponent has at least two digits, as in 1E-05, and large whole numbers
// such as 254000000 stay ungrouped.
TEST(NumberPatternsTest, PlainNumberText) {
  EXPECT_EQ(PlainNumberText(0.00001, kPoint), "1E-05");
  EXPECT_EQ(PlainNumberText(1.5E15, kPoint), "1.5E+15");
  EXPECT_EQ(PlainNumberText(254000000, kPoint), "254000000");
  EXPECT_EQ(PlainNumberText(1 * 0.99999953073, kPoint), "0.99999953073");
}

// 1E308 * 10 overflows a double to infinity; both the scientific and the ordinary pattern must
// refuse it.
TEST(NumberPatternsTest, InfinityIsAnError) {
  EXPECT_THROW(FormatNumber(1E308 * 10, "0.000e+", kPoint), core::CalcError);
  EXPECT_THROW(FormatNumber(1E308 * 10, "##0.0", kPoint), core::CalcError);
}

}  // namespace
}  // namespace plz::tools
