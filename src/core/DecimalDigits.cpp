#include "core/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/Checked.h"

namespace plz::core {

DecimalDigits ToDecimalDigits(double value, int significant) {
  Checked(value);
  DecimalDigits d;
  if (value == 0.0) return d;
  d.negative = value < 0.0;
  char buf[64];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));  // d.ddddde+xx, or de+xx
  const std::size_t e = text.find('e');
  d.digits.assign(1, text[0]);
  if (e > 2) d.digits.append(text.substr(2, e - 2));
  const char* exponent = text.data() + e + 1;
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, text.data() + text.size(), d.exponent);
  const std::size_t last = d.digits.find_last_not_of('0');
  d.digits.resize(last == std::string::npos ? 0 : last + 1);
  return d;
}

FixedText ToFixed(double value, int decimals, int significant) {
  if (decimals < 0) decimals = 0;
  const DecimalDigits d = ToDecimalDigits(value, significant);
  FixedText f;
  // All digits as one string with the decimal point after `point` digits.
  std::string all;
  int point;
  if (d.digits.empty()) {
    all = "0";
    point = 1;
  } else if (d.exponent >= 0) {
    all = d.digits;
    point = d.exponent + 1;
    if (static_cast<int>(all.size()) < point) all.append(point - all.size(), '0');
  } else {
    all = std::string(-d.exponent, '0') + d.digits;
    point = 1;
  }
  const int keep = point + decimals;
  if (static_cast<int>(all.size()) > keep) {
    const bool up = all[keep] >= '5';
    all.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && all[i] == '9') all[i--] = '0';
      if (i >= 0) {
        ++all[i];
      } else {
        all.insert(all.begin(), '1');
        ++point;
      }
    }
  } else {
    all.append(keep - all.size(), '0');
  }
  f.integerDigits = all.substr(0, point);
  f.fractionDigits = all.substr(point);
  const auto nz = f.integerDigits.find_first_not_of('0');
  f.integerDigits = nz == std::string::npos ? "0" : f.integerDigits.substr(nz);
  f.negative = d.negative && (f.integerDigits != "0" || f.fractionDigits.find_first_not_of('0') != std::string::npos);
  return f;
}

std::string FixedString(double value, int decimals, int significant) {
  const FixedText f = ToFixed(value, decimals, significant);
  std::string s = f.negative ? "-" : "";
  s += f.integerDigits;
  if (!f.fractionDigits.empty()) s += "." + f.fractionDigits;
  return s;
}

}  // namespace plz::core
