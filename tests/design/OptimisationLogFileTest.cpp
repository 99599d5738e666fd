// The optimisation log writes the numbers of its blocks as core::Format does, in the order the
// lines came, also when their text is made only as the log is saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Files.h"
#include "core/NumberText.h"
#include "design/ScanLog.h"
#include "support/TempFolder.h"

namespace plz::design {
namespace {

TEST(OptimisationLogFile, NumbersAreWrittenInTheirPatternsAmongTheTextLines) {
  ::plz::test::TempFolder folder;
  const core::NumberSeparators point = core::SeparatorsFor('.');
  const core::NumberSeparators comma = core::SeparatorsFor(',');
  // The same value in other patterns and with other separators, a repeated one, labels, and plain
  // lines before, between and after the blocks.
  const std::vector<LogNumber> first = {
      {"", 1234.5678, "#,##0"},           {"", 1234.5678, "#0.00"}, {"", 1234.5678, "#,##0"},
      {"VolWAC      = ", 2.345, "#0.00"}, {"", 0.0425, "0.##0"},    {"", -0.04, "#0.0"},
  };
  const std::vector<LogNumber> second = {{"", 1234.5678, "#,##0"}, {"", 1234.5678, "#0.00"}, {"", 62.5, "#0.0"}};
  OptimisationLogFile log;
  log.Open(folder.Path() / "Log.txt");
  log.WriteLine("first");
  log.WriteNumbers(point, first);
  log.WriteLine("OPTIM");
  log.WriteNumbers(comma, second);
  log.WriteLine("ENDREG");
  log.Close();
  std::string expected = "first\r\n";
  for (const LogNumber& n : first) expected += std::string(n.Label) + core::Format(n.Value, n.Pattern, point) + "\r\n";
  expected += "OPTIM\r\n";
  for (const LogNumber& n : second) expected += std::string(n.Label) + core::Format(n.Value, n.Pattern, comma) + "\r\n";
  expected += "ENDREG\r\n";
  EXPECT_EQ(core::ReadWholeFile(folder.Path() / "Log.txt"), expected);
  EXPECT_NE(expected.find("1,235\r\n1234.57\r\n1,235\r\n"), std::string::npos);
  EXPECT_NE(expected.find("OPTIM\r\n1.235\r\n1234,57\r\n62,5\r\n"), std::string::npos);
  // Nothing is left for the next log; numbers given while no log is open are dropped.
  log.WriteNumbers(point, first);
  log.Open(folder.Path() / "Next.txt");
  log.WriteLine("alone");
  log.Close();
  EXPECT_EQ(core::ReadWholeFile(folder.Path() / "Next.txt"), "alone\r\n");
}

}  // namespace
}  // namespace plz::design
