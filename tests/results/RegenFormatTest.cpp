#include <gtest/gtest.h>

#include "results/RegenFormat.h"

namespace plz::results::test {
namespace {

TEST(RegenFormat, CellsBySize) {
  struct Case {
    const char* in;
    bool keepZero;
    const char* out;
  };
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  for (const Case& c : {
           Case{"100", false, "100"},
           Case{"1234.4", false, "1,234"},
           Case{"99.96", false, "100"},  // below 100, rounds up to a whole number
           Case{"50", false, "50.0"},    // not the shared rule's whole number from 50
           Case{"15", false, "15.0"},
           Case{"12.5", false, "12.5"},
           Case{"9.996", false, "10.0"},  // "10.00" would read 10, one decimal
           Case{"0.5", false, "0.50"},
           Case{"0.1", false, "0.10"},
           Case{"0.05", false, "0.050"},
           Case{"0.0049", false, "0.0049"},
           Case{"0", false, ""},
           Case{"0.0", false, ""},
           Case{"-3", false, ""},
           Case{"0", true, "0"},  // a dropped step of stepwise sulfuric acid
           Case{"", false, ""},
           Case{"", true, ""},
           Case{"1/20 reg. *", false, "1/20 reg. *"},
           Case{"10% NaCl+1.25% NaOH", false, "10% NaCl+1.25% NaOH"},
           Case{"m3/h", false, "m3/h"},
       }) {
    EXPECT_EQ(FormatRegenCell(c.in, c.keepZero, seps), c.out) << c.in;
  }
  // The decimal comma of the locale.
  const core::NumberSeparators comma = core::SeparatorsFor(',');
  EXPECT_EQ(FormatRegenCell("12,54", false, comma), "12,5");
  EXPECT_EQ(FormatRegenCell("1234", false, comma), "1.234");
}

}  // namespace
}  // namespace plz::results::test
