/*
 * Checks the conversion between calendar dates and day numbers, date formatting and validation,
 * and reading a file's time stamp as local date and time.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "core/Dates.h"
#include "core/FileError.h"
#include "support/TempFolder.h"

namespace c = plz::core;

TEST(Dates, DayNumbersCountFrom30December1899) {
  // Fixed pairs are needed because an offset shared by both conversions would cancel out in the
  // round trip below. 1 January 1900 is 2, and 31 + 28 days later 1 March is 61, so 1900 has no
  // leap day.
  const struct {
    c::Date date;
    int number;
  } cases[] = {{{1899, 12, 30}, 0},     {{1899, 12, 31}, 1},    {{1900, 1, 1}, 2},     {{1900, 3, 1}, 61},
               {{2003, 2, 4}, 37656},   {{2000, 2, 29}, 36585}, {{2000, 3, 1}, 36586}, {{1970, 1, 1}, 25569},
               {{2026, 12, 16}, 46372}, {{1899, 12, 29}, -1},   {{2100, 3, 1}, 73110}};
  for (const auto& k : cases) {
    EXPECT_EQ(c::DayNumber(k.date), k.number) << c::FormatDate(k.date);
    EXPECT_EQ(c::DateOfDayNumber(k.number), k.date) << k.number;
  }
  // Runs from 1897 into 2119, across negative numbers and the century years 1900, 2000 and 2100.
  for (int n = -1000; n < 80000; n += 7) EXPECT_EQ(c::DayNumber(c::DateOfDayNumber(n)), n);
}

TEST(Dates, FormatsWithEnglishMonthNames) {
  // Pattern letters work in either case, a single d or m drops the leading zero, and other
  // characters are copied.
  const struct {
    c::Date date;
    const char* pattern;
    const char* text;
  } cases[] = {
      {{2003, 2, 4}, "dd-mmm-yyyy", "04-Feb-2003"},          {{2026, 12, 16}, "dd-mmm-yyyy", "16-Dec-2026"},
      {{1999, 5, 31}, "dd-mmm-yyyy", "31-May-1999"},         {{2003, 2, 4}, "d/m/yy", "4/2/03"},
      {{2003, 9, 14}, "mmmm d, yyyy", "September 14, 2003"}, {{2003, 2, 4}, "dd.mm.yyyy", "04.02.2003"},
      {{2000, 1, 7}, "DD-MMM-YYYY", "07-Jan-2000"},
  };
  for (const auto& k : cases) EXPECT_EQ(c::FormatDate(k.date, k.pattern), k.text) << k.pattern;
  EXPECT_EQ(c::FormatDate({2003, 2, 4}), "04-Feb-2003");
}

TEST(Dates, Validity) {
  // 2000 is a leap year because 400 divides it; 1900 is not.
  EXPECT_TRUE(c::IsValidDate({2000, 2, 29}));
  EXPECT_FALSE(c::IsValidDate({1900, 2, 29}));
  EXPECT_FALSE(c::IsValidDate({2003, 4, 31}));
  EXPECT_FALSE(c::IsValidDate({2003, 13, 1}));
  EXPECT_FALSE(c::IsValidDate({2003, 1, 0}));
}

TEST(Dates, FileDateAndTime) {
  plz::test::TempFolder tmp;
  plz::test::WriteFileBytes(tmp / "a.k0", "x");
  const std::time_t when = 1044362096;  // early February 2003
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (tmp / "a.k0").c_str(), times, 0), 0);
  const c::DateTime t = c::FileDateTime(tmp / "a.k0");
  // Compared through LocalDateTime, so the result holds in whatever time zone the test runs.
  EXPECT_EQ(t, c::LocalDateTime(when));
  EXPECT_EQ(t.date.year, 2003);
  EXPECT_EQ(t.date.month, 2);
  EXPECT_THROW(c::FileDateTime(tmp / "missing.k0"), c::FileError);
}
