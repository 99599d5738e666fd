/*
 * Turns numbers into display text. FormatNumber sends a pattern ending in e or E and a sign to
 * Scientific, which builds the text digit by digit, and any other pattern to core::Format.
 * ChooseConvertedValueFormat only picks a pattern by size, which the caller passes on to
 * FormatNumber.
 */
#include "tools/converter/NumberPatterns.h"

#include <cstdlib>

#include "core/Checked.h"
#include "core/DecimalDigits.h"

namespace plz::tools {
namespace {

// Where the exponent part of a scientific pattern starts; npos for other patterns.
std::size_t ExponentAt(std::string_view pattern) {
  if (pattern.size() < 2) return std::string_view::npos;
  const char sign = pattern.back();
  const char e = pattern[pattern.size() - 2];
  if ((sign == '+' || sign == '-') && (e == 'e' || e == 'E')) return pattern.size() - 2;
  return std::string_view::npos;
}

std::string Scientific(double value, std::string_view mantissa, char e, char sign, const core::NumberSeparators& seps) {
  core::Checked(value);
  const auto point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
  const int decimals = static_cast<int>(fraction.size());
  int minFraction = 0;
  // Decimals up to the last 0 of the pattern are kept, while trailing zeros beyond it are dropped:
  // with 0.0## the value 2 gives 2.0 before the exponent.
  for (int k = 0; k < decimals; ++k)
    if (fraction[static_cast<std::size_t>(k)] == '0') minFraction = k + 1;

  // The digits of the value as the platform sees them, rounded to the mantissa's length.
  const core::DecimalDigits d = core::ToDecimalDigits(value, 15);
  std::string digits = d.digits;
  int exponent = d.exponent;
  const std::size_t keep = static_cast<std::size_t>(decimals) + 1;
  if (digits.empty()) {
    exponent = 0;
  } else if (digits.size() > keep) {
    // Rounds on the first digit left out. 9999.6 with three decimals keeps 9999, the 6 rounds up,
    // the nines turn to 0, and the new leading 1 raises the exponent: 1.000e+4.
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      std::size_t i = keep;
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i == 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
      } else {
        ++digits[i - 1];
      }
    }
  }
  // Zero arrives without digits and is filled up here, so digits[0] below exists: with 0.000e+ it
  // gives 0.000e+0.
  if (digits.size() < keep) digits.append(keep - digits.size(), '0');

  std::string s = d.negative && !d.digits.empty() ? "-" : "";
  const bool zero = d.digits.empty();
  if (!zero || whole.find('0') != std::string_view::npos) s += digits[0];
  std::string decimalsText = digits.substr(1);
  while (static_cast<int>(decimalsText.size()) > minFraction && decimalsText.back() == '0') decimalsText.pop_back();
  if (point != std::string_view::npos) {
    s += seps.decimal;
    s += decimalsText;
  }
  s += e;
  if (exponent < 0) {
    s += '-';
  } else if (sign == '+') {
    s += '+';
  }
  s += std::to_string(std::abs(exponent));
  return s;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern, const core::NumberSeparators& seps) {
  const auto at = ExponentAt(pattern);
  if (at == std::string_view::npos) return core::Format(value, pattern, seps);
  return Scientific(value, pattern.substr(0, at), pattern[at], pattern[at + 1], seps);
}

std::string PlainNumberText(double value, const core::NumberSeparators& seps) { return core::DoubleText(value, seps); }

// The first match wins, so 999999 still gets #,##0; zero and negative values fail all three tests
// and take the scientific pattern.
std::string ChooseConvertedValueFormat(double value) {
  if (value > 999999) return "0.000e+";
  if (value >= 1000) return "#,##0";
  if (value >= 0.01) return "#,##0.000";
  return "0.000e+";
}

}  // namespace plz::tools
