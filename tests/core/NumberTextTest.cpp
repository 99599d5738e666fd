/*
 * Checks the conversions between numbers and text in both directions: writing a value by a pattern
 * or in a default form, and reading text back under lenient or strict rules. Many tables give one
 * result for a point and one for a comma as decimal sign. Format and DoubleText throw on infinity
 * and NaN, while the readers answer bad text with 0, false or an empty optional. One test ties
 * both directions together by reading back what Format wrote.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "core/CalcError.h"
#include "core/DecimalDigits.h"
#include "core/NumberText.h"

namespace c = plz::core;

namespace {
const c::NumberSeparators kPoint{'.', ','};
const c::NumberSeparators kComma{',', '.'};
}  // namespace

TEST(Format, PatternsOfTheWindowsAndReports) {
  // A # drops a zero that is not needed and a 0 forces a digit: 0 gives nothing with "#" and "0"
  // with "##0". A comma between digits only turns grouping on, wherever it stands, so "#,##0,0"
  // asks for two digits and writes 5 as 05. The % multiplies by 100 before rounding: 0.285 becomes
  // 28.5, then 29%. Literals come after the sign, as in -$7, and an empty pattern gives the
  // default text.
  const struct {
    double value;
    const char* pattern;
    const char* point;  // with "." and ","
    const char* comma;  // with "," and "."
  } cases[] = {
      {99.96, "#,##0.0", "100.0", "100,0"},
      {0, "#", "", ""},
      {0.4, "#", "", ""},
      {0.5, "#", "1", "1"},
      {-0.4, "#", "", ""},
      {1234.5, "#", "1235", "1235"},
      {2.5, "0", "3", "3"},
      {-2.5, "0", "-3", "-3"},
      {1234567.891, "#,##0", "1,234,568", "1.234.568"},
      {999.5, "#,##0", "1,000", "1.000"},
      {-1234.56, "#,##0.0", "-1,234.6", "-1.234,6"},
      {0.125, "0.00", "0.13", "0,13"},  // half away from zero
      {2.675, "0.00", "2.68", "2,68"},  // on the decimal value, not the binary 2.67499999
      {1.005, "0.00", "1.01", "1,01"},
      {-0.001, "0.00", "0.00", "0,00"},  // no sign on a zero
      {0.0123456, "0.000", "0.012", "0,012"},
      {0.00005, "0.0000", "0.0001", "0,0001"},
      {12.5, "##0", "13", "13"},
      {0, "##0", "0", "0"},
      {3.14159, "#0.00", "3.14", "3,14"},
      {0.5, "#0.00", "0.50", "0,50"},
      {1234.4, "###0", "1234", "1234"},
      {-1.25 * 1000, "###0", "-1250", "-1250"},
      {0, "#,###", "", ""},
      {12345678, "#,###", "12,345,678", "12.345.678"},
      {9999.99, "#,###.##", "9,999.99", "9.999,99"},
      {5, "#,###.##", "5.", "5,"},  // the platform keeps the separator
      {0, "#,###.##", ".", ","},
      {1234.5, "#,###.##", "1,234.5", "1.234,5"},
      {1.5, "0.##0", "1.500", "1,500"},
      {0.12345, "0.##0", "0.123", "0,123"},
      {1.5, "#0.##0", "1.500", "1,500"},
      {0.256, "##0%", "26%", "26%"},
      {0.285, "##0%", "29%", "29%"},
      {1.5, "##0%", "150%", "150%"},
      {0, "##0%", "0%", "0%"},
      {1.5, "#,##0.0#", "1.5", "1,5"},
      {1.567, "#,##0.0#", "1.57", "1,57"},
      {1000, "#,##0.0#", "1,000.0", "1.000,0"},
      {1234567, "#,###,###", "1,234,567", "1.234.567"},
      {1234567, "###,###,##0", "1,234,567", "1.234.567"},
      {123, "###,##0", "123", "123"},
      {-98.76, "##0.0", "-98.8", "-98,8"},
      {5, "00", "05", "05"},
      {5, "#00", "05", "05"},
      {0.5, "#.0", ".5", ",5"},
      {5, "#,##0,0", "05", "05"},
      {12345, "#,##0,0", "12,345", "12.345"},
      {12345, "#,###0", "12,345", "12.345"},
      {1.25, "##0.##0", "1.250", "1,250"},
      {7.04, "###.#", "7.", "7,"},
      {1234567, "#,##0,", "1,235", "1.235"},  // a comma before the end divides by 1000
      {1234567, "0,,.0", "1.2", "1,2"},
      {1234567, "0.0,,", "1234567.0", "1234567,0"},  // commas among the decimals are ignored
      {0.5, "0.00000", "0.50000", "0,50000"},
      {2.5, "00.0", "02.5", "02,5"},
      {42, "\"pH \"0", "pH 42", "pH 42"},
      {42, "0\\h", "42h", "42h"},
      {-7, "$#", "-$7", "-$7"},
      {1e20, "#,##0", "100,000,000,000,000,000,000", "100.000.000.000.000.000.000"},
      {0.5, "", "0.5", "0,5"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(c::Format(k.value, k.pattern, kPoint), k.point) << k.value << " " << k.pattern;
    EXPECT_EQ(c::Format(k.value, k.pattern, kComma), k.comma) << k.value << " " << k.pattern;
  }
}

// The significant digits and the power of ten of a value, on both sides of one and at the ends of
// the doubles.
TEST(DecimalDigits, DigitsWithoutZerosAndTheExponentWithItsSign) {
  // The digits read as d.ddd times ten to the exponent, with trailing zeros removed: 1234.5 is
  // 1.2345 x 10^3, so "12345" and 3. Zero has no digits and exponent 0. Rounding can move the
  // exponent: 9.99996 to five digits is 10.000, so "1" and 1.
  const struct {
    double value;
    int significant;
    bool negative;
    const char* digits;
    int exponent;
  } cases[] = {
      {1234.5, 15, false, "12345", 3},
      {-0.00012, 15, true, "12", -4},
      {100, 15, false, "1", 2},
      {1e300, 15, false, "1", 300},
      {-2.5e-300, 15, true, "25", -300},
      {9.99996, 5, false, "1", 1},
      {0.1, 15, false, "1", -1},
      {0.1f, 7, false, "1", -1},
      {0, 15, false, "", 0},
      // Rounded at the last digit kept, carried into a new first digit, one digit only.
      {704.95, 15, false, "70495", 2},
      {0.1 + 0.2, 15, false, "3", -1},
      {0.1 + 0.2, 17, false, "30000000000000004", -1},
      {123456789012345.6, 15, false, "123456789012346", 14},
      {9.9999999999999999e5, 15, false, "1", 6},
      {99.96, 3, false, "1", 2},
      {0.5, 1, false, "5", -1},
      {7.0, 1, false, "7", 0},
      {1e22, 7, false, "1", 22},
      {-1.5e100, 15, true, "15", 100},
      {2.5e-7, 7, false, "25", -7},
  };
  for (const auto& k : cases) {
    const c::DecimalDigits d = c::ToDecimalDigits(k.value, k.significant);
    EXPECT_EQ(d.negative, k.negative) << k.value;
    EXPECT_EQ(d.digits, k.digits) << k.value;
    EXPECT_EQ(d.exponent, k.exponent) << k.value;
  }
}

TEST(Format, GroupingOnlyWhereTheProgramHasASeparator) {
  // A null character as thousands sign switches grouping off even though the pattern asks for it.
  EXPECT_EQ(c::Format(1234567.5, "#,##0.0", {'.', '\0'}), "1234567.5");
  EXPECT_EQ(c::Format(1234567.5, "#,##0.0", {',', ' '}), "1 234 567,5");
  // Groups of three from the point, whatever the count of digits before the first group.
  const struct {
    double value;
    const char* grouped;
  } cases[] = {{123, "123"}, {1234, "1,234"}, {12345, "12,345"}, {123456, "123,456"}, {1234567, "1,234,567"}};
  for (const auto& k : cases) EXPECT_EQ(c::Format(k.value, "#,##0", kPoint), k.grouped) << k.value;
  // One followed by a hundred groups of zeros is 1e300 in full. The nearest double is not exactly
  // that number, so the zeros show that Format fills up with them after the digits it keeps.
  std::string thousands = "1";
  for (int k = 0; k < 100; ++k) thousands += ",000";
  EXPECT_EQ(c::Format(1e300, "#,##0", kPoint), thousands);
}

TEST(Format, NonFiniteValuesNeverBecomeText) {
  EXPECT_THROW(c::Format(std::numeric_limits<double>::infinity(), "0", kPoint), c::CalcError);
  EXPECT_THROW(c::Format(std::numeric_limits<double>::quiet_NaN(), "#", kPoint), c::CalcError);
  EXPECT_THROW(c::DoubleText(std::numeric_limits<double>::infinity(), kPoint), c::CalcError);
}

// The text is parsed and then formatted, and text that is no number comes back unchanged. With
// kPoint the comma in "1,5" counts as a thousands sign and is skipped, so the number is 15,
// written 15.0.
TEST(FormatText, NumbersAreFormattedOtherTextStays) {
  const struct {
    const char* text;
    const char* pattern;
    const char* out;
  } cases[] = {{"1234.567", "#,##0", "1,235"}, {"None", "#,##0", "None"}, {"", "#,##0", ""},
               {" 0.5 ", "0.00", "0.50"},      {"SBA-1", "0.0", "SBA-1"}, {"1,5", "0.0", "15.0"}};
  for (const auto& k : cases) EXPECT_EQ(c::FormatText(k.text, k.pattern, kPoint), k.out) << k.text;
}

TEST(ParseNumber, ThePlatformsNumericRules) {
  // ParseNumber gives 0 for text it rejects, the same as for a real zero, so IsNumeric is needed
  // to tell them apart. Thousands signs before the decimal sign are skipped without checking for
  // groups of three: "12,5" is 125 with kPoint. After it they are refused, as in "1.234,5". A sign
  // may stand behind the number, parentheses mean minus, and D works like E in an exponent.
  const struct {
    const char* text;
    bool numeric;
    double point;  // value with "." decimal
    double comma;  // value with "," decimal
  } cases[] = {
      {"12.5", true, 12.5, 125},
      {"12,5", true, 125, 12.5},
      {"  7 ", true, 7, 7},
      {"-3.25", true, -3.25, -325},
      {"+4", true, 4, 4},
      {"4-", true, -4, -4},
      {"(4)", true, -4, -4},
      {"- 4", true, -4, -4},
      {"1,234.5", true, 1234.5, 0},
      {"1.234,5", false, 0, 1234.5},
      {".5", true, 0.5, 0},
      {"5.", true, 5, 5},
      {"1E3", true, 1000, 1000},
      {"2.5e-2", true, 0.025, 0.25},
      {"1D2", true, 100, 100},
      {"1e+5", true, 100000, 100000},
      {"1,234e-1", true, 123.4, 0.1234},
      {"1E", false, 0, 0},
      {"1e+", false, 0, 0},
      {"", false, 0, 0},
      {"   ", false, 0, 0},
      {".", false, 0, 0},
      {",", false, 0, 0},
      {"Nothing", false, 0, 0},
      {"12a", false, 0, 0},
      {"1.2.3", false, 0, 123},
      {"1E400", false, 0, 0},
      {"--4", false, 0, 0},
      {"0", true, 0, 0},
      {"007", true, 7, 7},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(c::IsNumeric(k.text, kPoint), k.numeric) << "[" << k.text << "]";
    EXPECT_DOUBLE_EQ(c::ParseNumber(k.text, kPoint), k.point) << "[" << k.text << "]";
    EXPECT_DOUBLE_EQ(c::ParseNumber(k.text, kComma), k.comma) << "[" << k.text << "] comma";
  }
  // Some hundred digits typed into a box: a number up to the largest double, none beyond it.
  EXPECT_DOUBLE_EQ(c::ParseNumber("1" + std::string(300, '0'), kPoint), 1e300);
  // The 1 stands at the 301st decimal, so the digits alone mean 1e-301; the exponent of 300 brings
  // it back to 0.1.
  EXPECT_DOUBLE_EQ(c::ParseNumber("0." + std::string(300, '0') + "1e300", kPoint), 0.1);
  EXPECT_FALSE(c::IsNumeric(std::string(400, '9'), kPoint));
}

TEST(ReadPlainNumber, AQuantityAnEngineerMeans) {
  const std::string nines(400, '9');
  // Unlike in ParseNumber, grouping must be in threes, so "1,5" is refused with kPoint instead of
  // becoming 15, while "1,500" is 1500 or 1.5 depending on the separators. Size is limited as
  // well: 1e-6 and 1e10 are accepted, 1e-7 and 1e11 are not, yet 0 is. A refusal is an empty
  // optional, so it cannot be mistaken for 0.
  const struct {
    std::string text;
    std::optional<double> point;  // with "." decimal
    std::optional<double> comma;  // with "," decimal
  } cases[] = {
      {"1.5", 1.5, std::nullopt},
      {"1,5", std::nullopt, 1.5},
      {"1,500", 1500, 1.5},
      {"12,345,678.5", 12345678.5, std::nullopt},
      {"1,50", std::nullopt, 1.5},
      {"1,5000", std::nullopt, 1.5},
      {"0", 0, 0},
      {"-2", -2, -2},
      {"1e-6", 1e-6, 1e-6},
      {"1e-7", std::nullopt, std::nullopt},
      {"1e-320", std::nullopt, std::nullopt},
      {"1e10", 1e10, 1e10},
      {"1e11", std::nullopt, std::nullopt},
      {"1e308", std::nullopt, std::nullopt},
      {"-1e308", std::nullopt, std::nullopt},
      {nines, std::nullopt, std::nullopt},
      {"NaN", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"\t", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(c::ReadPlainNumber(k.text, kPoint), k.point) << "[" << k.text << "]";
    EXPECT_EQ(c::ReadPlainNumber(k.text, kComma), k.comma) << "[" << k.text << "] comma";
  }
  EXPECT_EQ(c::ReadPlainPositive("0", kPoint), std::nullopt);
  EXPECT_EQ(c::ReadPlainPositive("-3", kPoint), std::nullopt);
  EXPECT_EQ(c::ReadPlainPositive("2,400", kPoint), 2400);
}

// Keeps the grouping rule but drops the limits on size: 1e308 and even 1e-320, below the normal
// range of doubles, are read, and 1e309 fails because no double can hold it. IsPlainNumber still
// applies the limits.
TEST(ReadFormattedNumber, AnyMagnitudeButOnlyTheProgramsFormat) {
  const struct {
    std::string text;
    std::optional<double> point;
  } cases[] = {
      {"1e308", 1e308},        {"1e-320", 1e-320},    {"1,500", 1500},    {"1,5", std::nullopt},
      {"1e309", std::nullopt}, {"NaN", std::nullopt}, {"", std::nullopt}, {"\u6C34", std::nullopt},
  };
  for (const auto& k : cases) EXPECT_EQ(c::ReadFormattedNumber(k.text, kPoint), k.point) << "[" << k.text << "]";
  EXPECT_TRUE(c::IsPlainNumber("2,400", kPoint));
  EXPECT_FALSE(c::IsPlainNumber("1e308", kPoint));
}

TEST(ParseNumber, ReadsBackWhatFormatWrote) {
  const double values[] = {0.1, 1234.5678, -0.0042, 99.96, 1e-5, 123456789.25};
  const char* patterns[] = {"#,##0.0000", "0.00", "#,###.##", ""};
  for (const auto& seps : {kPoint, kComma})
    for (const double v : values)
      for (const char* p : patterns) {
        const std::string text = c::Format(v, p, seps);
        // The first writing may round, so the result is not compared with v. What must hold is
        // that a second pass changes nothing: 1234.5678 with "0.00" becomes 1234.57 and stays so.
        // Even 1e-5 with "#,###.##" passes: it is written as a lone decimal sign, which reads as 0
        // both times.
        EXPECT_DOUBLE_EQ(c::ParseNumber(text, seps),
                         c::ParseNumber(c::Format(c::ParseNumber(text, seps), p, seps), seps))
            << v << " " << p;
      }
  EXPECT_DOUBLE_EQ(c::ParseNumber(c::DoubleText(0.1 + 0.2, kComma), kComma), 0.3);
}

TEST(DefaultText, DoublesWithFifteenDigitsFloatsWithSeven) {
  // The exponent form starts where fifteen digits no longer hold the whole number, or below
  // 0.0001: 1e14 is written out and 1e15 is 1E+15, 0.0001 is written out and 1e-5 is 1E-05.
  // Negative zero loses its sign.
  const struct {
    double value;
    const char* text;
  } doubles[] = {
      {0.5, "0.5"},
      {1e-5, "1E-05"},
      {100, "100"},
      {0, "0"},
      {-0.0, "0"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {1234567890123456, "1.23456789012346E+15"},
      {1.5e-300, "1.5E-300"},
      {2.0 / 3 * 1000, "666.666666666667"},
      {1e14, "100000000000000"},
  };
  for (const auto& k : doubles) EXPECT_EQ(c::DoubleText(k.value, kPoint), k.text) << k.value;
  EXPECT_EQ(c::DoubleText(1234.5, kComma), "1234,5");
  EXPECT_EQ(c::DoubleText(2.5e-7, kComma), "2,5E-07");

  // Seven digits are the limit for a float: 1234567 still fits, 1e7 turns to 1E+07.
  const struct {
    float value;
    const char* text;
  } singles[] = {{264.0f, "264"}, {0.1f, "0.1"},           {3.785412f, "3.785412"}, {1.0f / 3, "0.3333333"},
                 {1e7f, "1E+07"}, {1234567.0f, "1234567"}, {0.3048f, "0.3048"},     {-4.8f, "-4.8"}};
  for (const auto& k : singles) EXPECT_EQ(c::SingleText(k.value, kPoint), k.text) << k.value;
}

// The zero before the decimal sign is dropped, so 0.5 gives ",5" between blanks, but the value 0
// keeps its digit.
TEST(PrintedNumber, BlankOrSignBeforeAndABlankAfter) {
  EXPECT_EQ(c::PrintedNumber(5, kPoint), " 5 ");
  EXPECT_EQ(c::PrintedNumber(-5, kPoint), "-5 ");
  EXPECT_EQ(c::PrintedNumber(0, kPoint), " 0 ");
  EXPECT_EQ(c::PrintedNumber(0.5, kComma), " ,5 ");
  EXPECT_EQ(c::PrintedNumber(-0.25, kPoint), "-.25 ");
}

TEST(DecimalSeparator, DetectedFromTheLocaleSample) {
  EXPECT_EQ(c::NumberSample(kPoint), "9,999.99");
  EXPECT_EQ(c::NumberSample(kComma), "9.999,99");
  EXPECT_EQ(c::DetectDecimalSeparator(kPoint), '.');
  EXPECT_EQ(c::DetectDecimalSeparator(kComma), ',');
  EXPECT_EQ(c::DetectDecimalSeparator({',', ' '}), ',');
  EXPECT_EQ(c::DetectDecimalSeparator({',', '\0'}), ',');  // no grouping: taken from the locale
  EXPECT_EQ(c::SeparatorsFor(',').thousands, '.');
  EXPECT_EQ(c::SeparatorsFor('.').thousands, ',');
}

TEST(DecimalSeparator, FindsTheWrongOneInShortTexts) {
  // The position counts from 1, with 0 for nothing found, and the first wrong sign is the one
  // reported: "1,2," gives 2. Length matters: "1,25" gives 2, but the five characters of "12,55"
  // give 0.
  const struct {
    const char* text;
    char decimal;
    int pos;
  } cases[] = {{"1,5", '.', 2},  {"1.5", '.', 0},   {"1.5", ',', 2}, {",5", '.', 1},   {"12,5", '.', 3},
               {"1,25", '.', 2}, {"12,55", '.', 0}, {"", '.', 0},    {"1,2,", '.', 2}, {"7", ',', 0}};
  for (const auto& k : cases) EXPECT_EQ(c::FindWrongDecimalSeparator(k.text, k.decimal), k.pos) << k.text;
}

TEST(ChooseFormat, ByMagnitude) {
  // Each lower bound belongs to its class: 50 has no decimals, 10 has one, 0.1 two and 0.01 three,
  // with four below that. The sign is not removed, so -100 counts as smaller than 0.01. Zero has a
  // pattern of its own, which writes nothing.
  const struct {
    double value;
    const char* format;
  } cases[] = {{0, "#"},      {50, "#,##0"},    {1234, "#,##0"}, {49.99, "#,##0.0"}, {10, "#,##0.0"}, {9.99, "0.00"},
               {0.1, "0.00"}, {0.099, "0.000"}, {0.01, "0.000"}, {0.0099, "0.0000"}, {-5, "0.0000"},  {-100, "0.0000"}};
  for (const auto& k : cases) EXPECT_EQ(c::ChooseFormatByMagnitude(k.value), k.format) << k.value;
  EXPECT_EQ(c::Format(0, c::ChooseFormatByMagnitude(0), kPoint), "");
}

TEST(ChooseFormat, ByTrailingZeros) {
  // The decimals are three minus the zeros at the end, but not fewer than none: 12500 ends in two,
  // so it gets one; 12555 ends in none, so it gets three. A lone 0 and an empty text are
  // exceptions and get no decimals.
  const struct {
    const char* text;
    const char* format;
  } cases[] = {{"12000", "#,##0"}, {"12500", "#,##0.0"}, {"12550", "#,##0.00"}, {"12555", "#,##0.000"},
               {"0", "#,##0"},     {"", "#,##0"},        {"5", "#,##0.000"},    {"50", "#,##0.00"},
               {"-1000", "#,##0"}, {"-10", "#,##0.00"}};
  for (const auto& k : cases) EXPECT_EQ(c::ChooseFormatByTrailingZeros(k.text, kPoint), k.format) << k.text;
}
