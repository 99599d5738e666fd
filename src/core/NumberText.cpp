/*
 * Turns numbers into text under BASIC-style patterns and reads typed text back, with the
 * separators passed in by the caller and no shared state. Reading is layered: ReadNumber does the
 * parsing, and the stricter readers add a grouping check, then bounds, then a sign test. Writing
 * goes through ParsePattern and ToFixed for a pattern, or through DefaultText when there is none.
 * FormatByMagnitude joins both directions, since it reads its own output back to settle on a
 * pattern.
 */
#include "core/NumberText.h"

#include <charconv>
#include <cmath>

#include "core/BlankTrim.h"
#include "core/Checked.h"
#include "core/DecimalDigits.h"

namespace plz::core {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a one-section format pattern.
struct Pattern {
  std::string prefix, suffix;
  bool hasNumber = false;  // any placeholder or decimal point
  bool point = false;
  bool grouping = false;
  bool percent = false;
  int scale = 0;       // divisions by 1000
  int minInteger = 0;  // integer digits always shown
  int minFraction = 0;
  int maxFraction = 0;
};

// Walks the pattern once and sorts its characters into number places and literal text. Literals go
// to the prefix until the first placeholder or point and to the suffix from then on. Once a
// literal has followed the number, later placeholders are copied as text too, so "0 0" gives one
// digit and the suffix " 0".
Pattern ParsePattern(std::string_view p) {
  Pattern f;
  bool seenZero = false, inNumber = false, after = false;
  // Commas wait here until what follows tells their meaning: another integer placeholder turns
  // them into grouping, the point or the end turns each into a division by 1000. So "#,##0"
  // groups, and "#,##0," groups and scales once.
  int pendingCommas = 0, lastZero = 0;
  auto literal = [&](const std::string& s) { (inNumber || f.hasNumber ? f.suffix : f.prefix) += s; };
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if ((c == '0' || c == '#') && !after) {
      inNumber = f.hasNumber = true;
      if (!f.point) {
        if (pendingCommas > 0) f.grouping = true;
        pendingCommas = 0;
        if (c == '0') seenZero = true;
        // Counts from the first 0 on, later # places included, so "0##" shows at least three
        // digits.
        if (seenZero) ++f.minInteger;
      } else {
        ++f.maxFraction;
        // The last 0 fixes the least number of decimals, so a # before it is shown as well: ".#0"
        // has a minimum of 2.
        if (c == '0') lastZero = f.maxFraction;
      }
    } else if (c == '.' && !f.point && !after) {
      inNumber = f.hasNumber = f.point = true;
      f.scale += pendingCommas;
      pendingCommas = 0;
    } else if (c == ',' && inNumber && !f.point && !after) {
      ++pendingCommas;
    } else if (c == ',' && f.point && !after) {
      // a comma among the decimals is ignored
    } else {
      if (inNumber) after = true;
      // The sign sets the factor of 100 and is still copied as a literal below.
      if (c == '%') f.percent = true;
      if (c == '\\' && i + 1 < p.size()) {
        literal(std::string(1, p[++i]));
      } else if (c == '"') {
        const auto end = p.find('"', i + 1);
        // A quote left open takes in the rest of the pattern.
        const auto stop = end == std::string_view::npos ? p.size() : end;
        literal(std::string(p.substr(i + 1, stop - i - 1)));
        i = stop;
      } else {
        literal(std::string(1, c));
      }
    }
  }
  f.scale += pendingCommas;
  f.minFraction = lastZero;
  return f;
}

std::string Grouped(const std::string& digits, char sep) {
  if (sep == '\0' || digits.size() <= 3) return digits;
  // Each digit written straight into its place: a figure typed into a box may have some hundred.
  std::string out(digits.size() + (digits.size() - 1) / 3, sep);
  char* o = out.data();
  // The size of the short first group: 1234567 has a lead of 1 and becomes 1,234,567. With a lead
  // of 0 the test i > 0 below keeps a separator from the front.
  const std::size_t lead = digits.size() % 3;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && i >= lead && (i - lead) % 3 == 0) *o++ = sep;
    *o++ = digits[i];
  }
  return out;
}

std::string ExponentText(int e) {
  std::string s = e < 0 ? "E-" : "E+";
  const std::string d = std::to_string(std::abs(e));
  if (d.size() < 2) s += '0';
  return s + d;
}

// The exponent is the power of ten of the first digit, and it picks the branch: 0.05 is "5" with
// -2 and needs zeros in front, 1500 is "15" with 3 and needs zeros behind, 12.5 is "125" with 1
// and is split after two digits. Exponents below -4 or from fixedUpTo on give E notation.
std::string DefaultText(double value, int significant, int fixedUpTo, char decimal) {
  const DecimalDigits d = ToDecimalDigits(value, significant);
  if (d.digits.empty()) return "0";
  std::string s = d.negative ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent >= -4 && d.exponent < fixedUpTo) {
    if (d.exponent < 0) {
      s += '0';
      s += decimal;
      s += std::string(-d.exponent - 1, '0') + d.digits;
    } else if (n <= d.exponent + 1) {
      s += d.digits + std::string(d.exponent + 1 - n, '0');
    } else {
      s += d.digits.substr(0, d.exponent + 1);
      s += decimal;
      s += d.digits.substr(d.exponent + 1);
    }
  } else {
    s += d.digits[0];
    if (n > 1) {
      s += decimal;
      s += d.digits.substr(1);
    }
    s += ExponentText(d.exponent);
  }
  return s;
}

}  // namespace

NumberSeparators SeparatorsFor(char decimalSeparator) {
  return {decimalSeparator, decimalSeparator == ',' ? '.' : ','};
}

std::optional<double> ReadNumber(std::string_view text, const NumberSeparators& seps) {
  std::string_view s = TrimBlanks(text);
  bool negative = false;
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negative = true;
    s = TrimBlanks(s.substr(1, s.size() - 2));
  }
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    // Signs toggle rather than set, so "(-5)" reads as 5. A trailing sign is looked for when there
    // is no leading one; "-5-" therefore fails as leftover text further down.
    negative = negative != (s.front() == '-');
    s = TrimBlanks(s.substr(1));
  } else if (!s.empty() && (s.back() == '+' || s.back() == '-')) {
    negative = negative != (s.back() == '-');
    s = TrimBlanks(s.substr(0, s.size() - 1));
  }
  // The text as from_chars reads it, written straight into a buffer: each character read gives one
  // at most, and a box may hold some hundred digits, read again at every key typed.
  std::string clean(s.size(), '\0');
  char* out = clean.data();
  std::size_t i = 0;
  int digits = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (IsDigit(c)) {
      *out++ = c;
      ++digits;
    } else if (c == seps.decimal) {
      break;
    } else if (seps.thousands != '\0' && c == seps.thousands && digits > 0) {
      // After the first digit a thousands separator is skipped wherever it stands in the whole
      // part, so "1,2,3" reads 123 here; GroupsOfThree is the stricter test.
      continue;
    } else {
      break;
    }
  }
  if (i < s.size() && s[i] == seps.decimal) {
    *out++ = '.';
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      *out++ = s[i];
      ++digits;
    }
  }
  // A sign or separator without digits is no number, while ".5" has a digit and passes.
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    *out++ = 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) *out++ = s[i++];
    int expDigits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++expDigits) *out++ = s[i];
    // An exponent letter needs a digit after it, so "1E" is refused.
    if (expDigits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  double v = 0.0;
  const auto res = std::from_chars(clean.data(), out, v);
  // The whole buffer must be used up. A value beyond the range of a double, such as 1E400, comes
  // back as an error and gives nothing.
  if (res.ec != std::errc() || res.ptr != out || !std::isfinite(v)) return std::nullopt;
  return negative ? -v : v;
}

bool IsNumeric(std::string_view text, const NumberSeparators& seps) { return ReadNumber(text, seps).has_value(); }

double ParseNumber(std::string_view text, const NumberSeparators& seps) { return ReadNumber(text, seps).value_or(0.0); }

namespace {

// Whether every thousands separator of the whole part stands before exactly three digits.
bool GroupsOfThree(std::string_view text, const NumberSeparators& seps) {
  if (seps.thousands == '\0') return true;
  // Expects text that ReadNumber has accepted, and stops where the whole part ends. Digits are
  // counted up to the next other character, so "1,2345" fails with four. Those before the first
  // separator are not counted, so "1234,567" passes.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == seps.decimal || text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd') break;
    if (text[i] != seps.thousands) continue;
    std::size_t digits = 0;
    while (i + 1 + digits < text.size() && IsDigit(text[i + 1 + digits])) ++digits;
    if (digits != 3) return false;
  }
  return true;
}

}  // namespace

std::optional<double> ReadFormattedNumber(std::string_view text, const NumberSeparators& seps) {
  const std::optional<double> v = ReadNumber(text, seps);
  if (!v || !GroupsOfThree(text, seps)) return std::nullopt;
  return v;
}

std::optional<double> ReadPlainNumber(std::string_view text, const NumberSeparators& seps) {
  const std::optional<double> v = ReadFormattedNumber(text, seps);
  if (!v) return std::nullopt;
  if (!IsTypedQuantity(*v)) return std::nullopt;
  return v;
}

std::optional<double> ReadPlainPositive(std::string_view text, const NumberSeparators& seps) {
  const std::optional<double> v = ReadPlainNumber(text, seps);
  if (!v || !(*v > 0)) return std::nullopt;
  return v;
}

std::string NumberSample(const NumberSeparators& locale) { return Format(9999.99, "#,###.##", locale); }

char DetectDecimalSeparator(const NumberSeparators& locale) {
  const std::string sample = NumberSample(locale);
  // "9,999.99" has its decimal separator at index 5; without grouping the sample is "9999.99",
  // where index 5 is a digit.
  if (sample.size() >= 6 && !IsDigit(sample[5])) return sample[5];
  return locale.decimal;
}

int FindWrongDecimalSeparator(std::string_view text, char decimalSeparator) {
  // The shortest number with a full group, "1,234", has five characters, so a grouped number is
  // not reported.
  if (text.size() > 4) return 0;
  const char wrong = decimalSeparator == '.' ? ',' : '.';
  const auto pos = text.find(wrong);
  return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string ChooseFormatByMagnitude(double value) {
  if (value == 0.0) return "#";
  if (value >= 50) return "#,##0";
  if (value >= 10) return "#,##0.0";
  if (value >= 0.1) return "0.00";
  if (value >= 0.01) return "0.000";
  return "0.0000";
}

std::string ChooseFormatByTrailingZeros(std::string_view text, const NumberSeparators& seps) {
  // Takes the whole text when it has fewer than n characters. An ending that is no number reads as
  // 0 and so counts as zeros.
  auto right = [&](std::size_t n) { return ParseNumber(text.substr(text.size() > n ? text.size() - n : 0), seps); };
  if (right(3) == 0) return "#,##0";
  if (right(2) == 0) return "#,##0.0";
  if (right(1) == 0) return "#,##0.00";
  return "#,##0.000";
}

std::string Format(double value, std::string_view pattern, const NumberSeparators& seps) {
  Checked(value);
  if (pattern.empty()) return DoubleText(value, seps);
  const Pattern f = ParsePattern(pattern);
  if (!f.hasNumber) return f.prefix + f.suffix;
  double v = value;
  if (f.percent) v *= 100;
  for (int k = 0; k < f.scale; ++k) v /= 1000;
  // Checked again because the factor of 100 can overflow a finite value.
  const FixedText t = ToFixed(Checked(v), f.maxFraction);
  // A lone 0 before the point is dropped and comes back only through minInteger: 0.5 gives ".5"
  // under "#.##" and "0.5" under "0.0#".
  std::string integer = t.integerDigits == "0" ? "" : t.integerDigits;
  if (static_cast<int>(integer.size()) < f.minInteger) integer.insert(0, f.minInteger - integer.size(), '0');
  std::string fraction = t.fractionDigits;
  while (static_cast<int>(fraction.size()) > f.minFraction && fraction.back() == '0') fraction.pop_back();
  std::string s = t.negative ? "-" : "";
  s += f.prefix;
  s += f.grouping ? Grouped(integer, seps.thousands) : integer;
  // The pattern decides on the separator, not the decimals left over: 5 under "#.##" gives "5.".
  if (f.point) {
    s += seps.decimal;
    s += fraction;
  }
  return s + f.suffix;
}

int PatternDecimals(std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  if (point == std::string_view::npos) return 0;
  int n = 0;
  for (std::size_t i = point + 1; i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#'); ++i) ++n;
  return n;
}

std::string FormatByMagnitude(double value, const std::function<std::string(double)>& patternOf,
                              const NumberSeparators& seps) {
  std::string pattern = patternOf(value);
  int decimals = PatternDecimals(pattern);
  // Falls back on the value itself when the text cannot be read, as for 0 under "#", which formats
  // to an empty text.
  double rounded = ReadNumber(Format(value, pattern, seps), seps).value_or(value);
  // Each round leaves fewer decimals, so the patterns of a value bound the rounds.
  for (int round = 0; round < 32; ++round) {
    std::string next = patternOf(rounded);
    const int nextDecimals = PatternDecimals(next);
    // Taken over before the test, so the final line shows the value in the pattern it chose
    // itself. With ChooseFormatByMagnitude, 49.96 first gives "50.0", which reads 50, chooses
    // "#,##0" and ends as "50".
    pattern = std::move(next);
    if (nextDecimals >= decimals) break;
    decimals = nextDecimals;
    rounded = ReadNumber(Format(rounded, pattern, seps), seps).value_or(rounded);
  }
  return Format(rounded, pattern, seps);
}

std::string FormatText(std::string_view text, std::string_view pattern, const NumberSeparators& seps) {
  const auto v = ReadNumber(text, seps);
  return v ? Format(*v, pattern, seps) : std::string(text);
}

std::string DoubleText(double value, const NumberSeparators& seps) { return DefaultText(value, 15, 15, seps.decimal); }

// Seven digits hide the noise of widening to double: 0.1f becomes about 0.1000000015 and still
// shows "0.1".
std::string SingleText(float value, const NumberSeparators& seps) { return DefaultText(value, 7, 7, seps.decimal); }

std::string PrintedNumber(double value, const NumberSeparators& seps) {
  std::string s = DoubleText(value, seps);
  const bool negative = s.front() == '-';
  // The sign comes off first so that the zero test looks at the same place for both signs: -0.5
  // goes from "0.5" to ".5" and ends as "-.5 ". A lone "0" keeps its digit.
  if (negative) s.erase(0, 1);
  if (s.size() > 1 && s[0] == '0' && s[1] == seps.decimal) s.erase(0, 1);
  return (negative ? "-" : " ") + s + " ";
}

}  // namespace plz::core
