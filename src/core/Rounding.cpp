/*
 * Rounds on decimal digits where binary remainders would mislead. RoundHalfUp, RoundToNearest005
 * and RoundToNearestHalf take the eight-decimal text from ToFixed, work on the magnitude and put
 * the sign back last; the steps of 25 and 15 use whole-number remainders from CheckedMod.
 */
#include "core/Rounding.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/Checked.h"
#include "core/DecimalDigits.h"

namespace plz::core {
namespace {

// from_chars expects a point whatever the locale; text it cannot read leaves 0.
double ReadDecimal(const std::string& text) {
  double v = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

int Digit(const std::string& s, std::size_t i) { return i < s.size() ? s[i] - '0' : 0; }

}  // namespace

double RoundHalfUp(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  // This also keeps the digit looked up below within the eight decimals.
  if (decimals >= 8) return value;
  const FixedText f = ToFixed(value, 8);
  const std::string cut = f.integerDigits + "." + f.fractionDigits.substr(0, decimals);
  double r = ReadDecimal(cut);
  // 0.285 to two decimals is cut to 0.28, and the next digit 5 adds 0.01.
  if (f.fractionDigits[decimals] >= '5') r += std::pow(10.0, -decimals);
  return f.negative ? -r : r;
}

double RoundUpTo25(double value, bool metric) {
  // The negated test lets NaN through unchanged as well.
  if (!metric || !(value >= 1000.0)) return value;
  // Halves of the whole number go up so that the shown value is always a multiple of 25.
  const double whole = RoundHalfAwayFromZero(value);
  const std::int32_t r = CheckedMod(whole, 25);
  // 1010.4 has whole 1010 and remainder 10, giving 1025.4.
  return r != 0 ? value + 25 - r : value;
}

double RoundToNearest005(double value) {
  const FixedText f = ToFixed(value, 8);
  const double whole = ReadDecimal(f.integerDigits);
  const int tenth = Digit(f.fractionDigits, 0);
  const int rest = Digit(f.fractionDigits, 1) * 10 + Digit(f.fractionDigits, 2);
  // 1.274 has rest 74 and becomes 1.25; 1.275 has rest 75 and becomes 1.30.
  const int step = rest < 25 ? 0 : rest > 74 ? 10 : 5;
  const double r = (whole * 100.0 + tenth * 10 + step) / 100.0;
  return f.negative ? -r : r;
}

double RoundToNearestHalf(double value) {
  const FixedText f = ToFixed(value, 8);
  const double whole = ReadDecimal(f.integerDigits);
  const int rest = Digit(f.fractionDigits, 0) * 10 + Digit(f.fractionDigits, 1);
  const double r = whole + (rest < 25 ? 0.0 : rest > 74 ? 1.0 : 0.5);
  return f.negative ? -r : r;
}

double AsDecimal(double value) {
  if (!std::isfinite(value) || value == 0.0) return value;
  const DecimalDigits d = ToDecimalDigits(value, 15);
  if (d.digits.empty()) return 0.0;
  const std::string fraction = d.digits.size() > 1 ? "." + d.digits.substr(1) : "";
  const std::string text = d.digits.substr(0, 1) + fraction + "e" + std::to_string(d.exponent);
  const double r = ReadDecimal(text);
  return d.negative ? -r : r;
}

double RoundUpToQuarterHour(double minutes) {
  const double whole = RoundHalfAwayFromZero(Checked(minutes));
  // 61 minutes leave 1 and become 75, or 1.25 hours; 60.4 counts as 60 and stays 1 hour.
  const std::int32_t r = CheckedMod(whole, 15);
  // Whole minutes throughout, so that the result is always a whole quarter hour.
  return (r >= 1 ? whole + 15 - r : whole) / 60.0;
}

}  // namespace plz::core
