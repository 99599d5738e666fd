#pragma once
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

// Calendar dates as the reports print them and as spreadsheets count them.
namespace plz::core {

struct Date {
  int year = 1899;
  int month = 12;  // 1 to 12
  int day = 30;
  bool operator==(const Date&) const = default;
};

struct DateTime {
  Date date;
  int hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

// Whether the date exists in the Gregorian calendar.
bool IsValidDate(const Date& d);

// Days since 30 December 1899, the day number of spreadsheets (4 February 2003 is 37656;
// days before the start are negative).
int DayNumber(const Date& d);
Date DateOfDayNumber(int dayNumber);

// The date under a pattern of d, dd, m, mm, mmm, mmmm, yy and yyyy with English month
// names; other characters are copied. FormatDate(d) is "dd-mmm-yyyy" ("04-Feb-2003").
std::string FormatDate(const Date& d, std::string_view pattern = "dd-mmm-yyyy");

// The local date and time of a moment.
DateTime LocalDateTime(std::time_t t);

// The local date and time of a file's last change; FileError when it cannot be read.
DateTime FileDateTime(const std::filesystem::path& path);

}  // namespace plz::core
