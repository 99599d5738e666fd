#pragma once
#include <string>

// Decimal digits of binary floats, the way the old BASIC platform saw them: a double as
// 15 significant digits, a float as 7, then rounded in decimal with halves away from zero.
namespace plz::core {

struct DecimalDigits {
  bool negative = false;
  std::string digits;  // significant digits, no leading or trailing zeros; empty for 0
  int exponent = 0;    // value = d.ddd x 10^exponent
};

// The value with `significant` significant digits (15 for doubles, 7 for floats).
// The value must be finite.
DecimalDigits ToDecimalDigits(double value, int significant);

// Plain fixed text of the value rounded to `decimals` decimals, halves away from zero:
// optional "-", at least one integer digit, "." and exactly `decimals` digits.
// A value that rounds to zero has no sign.
struct FixedText {
  bool negative = false;
  std::string integerDigits;   // "0" when the integer part is zero
  std::string fractionDigits;  // exactly `decimals` digits
};
FixedText ToFixed(double value, int decimals, int significant = 15);

// "-123.45" form of ToFixed, with "." as the decimal point.
std::string FixedString(double value, int decimals, int significant = 15);

}  // namespace plz::core
