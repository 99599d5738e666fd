#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Numbers to text and back as the old BASIC platform did it, with the program's decimal
// and thousands separators (never the C locale).
namespace plz::core {

struct NumberSeparators {
  char decimal = '.';
  char thousands = ',';  // '\0' for no grouping
};

// The usual pair for a decimal separator: ',' groups with '.', anything else with ','.
NumberSeparators SeparatorsFor(char decimalSeparator);

// The number a text holds by the platform's numeric rules, or nothing: blanks around it,
// a sign before or after it or parentheses for a negative, digits with thousands
// separators in the whole part, one decimal separator, an exponent with E or D.
std::optional<double> ReadNumber(std::string_view text, const NumberSeparators& seps);

// Whether the text holds a number (the platform's IsNumeric).
bool IsNumeric(std::string_view text, const NumberSeparators& seps);

// The number of the trimmed text; 0 when it is empty, the decimal separator alone,
// "Nothing" or anything that is not a number. Never fails.
double ParseNumber(std::string_view text, const NumberSeparators& seps);

// The magnitudes a typed quantity of a plant lies within (or is 0): beyond them no plant is
// meant, and the calculations run out of digits.
inline constexpr double kSmallestTypedQuantity = 1e-6;
inline constexpr double kLargestTypedQuantity = 1e10;

// Whether a quantity is 0 or of a magnitude within those bounds (what a quantity box takes).
inline bool IsTypedQuantity(double v) {
  const double size = v < 0 ? -v : v;
  return size == 0 || (size >= kSmallestTypedQuantity && size <= kLargestTypedQuantity);
}

// The number of a text typed as a quantity: the rules of ReadNumber, but a thousands separator
// only before a group of three digits (so "1,5" is no number with the point as decimal
// separator), and a value that is 0 or of a magnitude within the bounds above. Nothing for any
// other text, the empty one included.
std::optional<double> ReadPlainNumber(std::string_view text, const NumberSeparators& seps);

// A plain number above 0, or nothing.
std::optional<double> ReadPlainPositive(std::string_view text, const NumberSeparators& seps);

// A number in the program's number format, of any magnitude: the rules of ReadNumber with a
// thousands separator only before a group of three digits. Nothing for any other text.
std::optional<double> ReadFormattedNumber(std::string_view text, const NumberSeparators& seps);

// Whether a text typed into a number box is a plain number: the check of every number box
// when it is left and when its window goes on.
inline bool IsPlainNumber(std::string_view text, const NumberSeparators& seps) {
  return ReadPlainNumber(text, seps).has_value();
}

// The sample 9999.99 under "#,###.##" in the given locale separators ("9,999.99").
std::string NumberSample(const NumberSeparators& locale);

// The 6th character of the sample, the decimal separator of the locale; when that is no
// separator (a locale without grouping) the locale's decimal separator itself.
char DetectDecimalSeparator(const NumberSeparators& locale);

// For a text of at most four characters, the 1-based position of the separator that is
// not the decimal separator in use (',' when it is '.', else '.'); 0 when there is none
// and for every longer text.
int FindWrongDecimalSeparator(std::string_view text, char decimalSeparator);

// "#" for 0 (an empty cell), "#,##0" from 50, "#,##0.0" from 10, "0.00" from 0.1,
// "0.000" from 0.01, "0.0000" below (negative values too).
std::string ChooseFormatByMagnitude(double value);

// For the text of a whole number holding a value scaled by 1000: "#,##0" when the last
// three characters read 0, "#,##0.0" when the last two do, "#,##0.00" when the last one
// does, else "#,##0.000".
std::string ChooseFormatByTrailingZeros(std::string_view text, const NumberSeparators& seps);

// The value under a format pattern of digit placeholders: "0" a digit always shown, "#"
// a digit shown when significant, "." the decimal separator, "," between placeholders
// thousands grouping (directly before the decimal point or the end: divide by 1000),
// "%" per cent; other characters, "\x" and "quoted text" are copied. Rounding halves
// away from zero on the 15-digit decimal value. A value that rounds to zero has no sign.
// An empty pattern gives DoubleText. CalcError for NaN or infinity.
std::string Format(double value, std::string_view pattern, const NumberSeparators& seps);

// The number of digit places after the decimal point of a pattern ("0.00" 2, "#,##0" 0).
int PatternDecimals(std::string_view pattern);

// A value in the pattern its magnitude chooses (`patternOf`), in a form that shows alike when
// it is read back and formatted again: the value is rounded in its own pattern and, while the
// rounded value chooses a pattern with fewer decimals, rounded again in that one; the last
// value is shown in the pattern it chooses. So 9.996 shows "10.0" (not "10.00", which reads 10)
// and, where "0.00" starts above 0.1, 0.1049 shows "0.100" (not "0.10", which reads 0.1).
std::string FormatByMagnitude(double value, const std::function<std::string(double)>& patternOf,
                              const NumberSeparators& seps);

// A numeric text formatted as its number; any other text (names, "None", "") unchanged.
std::string FormatText(std::string_view text, std::string_view pattern, const NumberSeparators& seps);

// The default text of a 64-bit float: 15 significant digits, no trailing zeros, E
// notation below 0.0001 and from 1E+15 ("0.5", "100", "1E-05", "1.5E+20").
std::string DoubleText(double value, const NumberSeparators& seps);

// The default text of a 32-bit float: 7 significant digits, E notation from 1E+07.
std::string SingleText(float value, const NumberSeparators& seps);

// A number as a print statement writes it into a text file: a blank or the minus sign,
// the default text without a leading zero before the decimal separator, a blank
// (" 5 ", "-5 ", " .5 ").
std::string PrintedNumber(double value, const NumberSeparators& seps);

}  // namespace plz::core
