#include "core/Dates.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/FileError.h"

namespace plz::core {
namespace {

constexpr const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// Days since 1970-01-01 of a proleptic Gregorian date.
long DaysFromCivil(long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

Date CivilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long y = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

const long kDayZero = DaysFromCivil(1899, 12, 30);

std::string TwoDigits(int v) {
  std::string s = std::to_string(v);
  if (v < 10) s.insert(0, 1, '0');
  return s;
}

}  // namespace

bool IsValidDate(const Date& d) {
  if (d.month < 1 || d.month > 12 || d.day < 1) return false;
  static constexpr int kLength[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d.day > kLength[d.month - 1]) return false;
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  return d.month != 2 || d.day <= 28 || leap;
}

int DayNumber(const Date& d) {
  return static_cast<int>(DaysFromCivil(d.year, static_cast<unsigned>(d.month), static_cast<unsigned>(d.day)) -
                          kDayZero);
}

Date DateOfDayNumber(int dayNumber) { return CivilFromDays(kDayZero + dayNumber); }

std::string FormatDate(const Date& d, std::string_view pattern) {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::size_t n = 1;
    while (i + n < pattern.size() && (pattern[i + n] == c)) ++n;
    if (lower == 'd' && n <= 2) {
      out += n == 1 ? std::to_string(d.day) : TwoDigits(d.day);
    } else if (lower == 'm' && n <= 4) {
      const std::string name = kMonths[(d.month + 11) % 12];
      out += n == 1 ? std::to_string(d.month) : n == 2 ? TwoDigits(d.month) : n == 3 ? name.substr(0, 3) : name;
    } else if (lower == 'y' && (n == 2 || n == 4)) {
      out += n == 2 ? TwoDigits(((d.year % 100) + 100) % 100) : std::to_string(d.year);
    } else {
      out.append(pattern.substr(i, n));
    }
    i += n;
  }
  return out;
}

DateTime LocalDateTime(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

DateTime FileDateTime(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw FileError("File not found: " + path.string() + ": " + std::strerror(errno));
  return LocalDateTime(st.st_mtime);
}

}  // namespace plz::core
