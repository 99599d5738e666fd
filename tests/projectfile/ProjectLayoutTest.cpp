/*
 * Checks how a format line is classified, then how a whole project is read when one of its lines
 * is changed. The second test loads a scenario file, splits it into lines and passes a changed
 * copy to ReadProjectLayout for each case, which gives either a project or an error with its line
 * number.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "projectfile/ProjectLayout.h"

namespace plz::projectfile {
namespace {

TEST(FormatLine, OnlyAnOlderFormatTagIsOld) {
  struct Case {
    const char* line;
    FormatLine kind;
  } cases[] = {
      {"SAVING FORMAT 6", FormatLine::Current},
      {"SAVING FORMAT 6      ", FormatLine::Current},
      {"NEW SAVING FORMAT", FormatLine::Previous},
      {"SAVING FORMAT 4", FormatLine::Older},
      {"SAVING FORMAT 1", FormatLine::Older},
      {"SAVING FORMAT 7", FormatLine::Later},
      {"SAVING FORMAT 61", FormatLine::Later},
      {"SAVING FORMAT 6\xC2\x81\xC2\x8D", FormatLine::Damaged},
      {"SAVING FORMAT 06", FormatLine::Damaged},
      {"SAVING FORMAT", FormatLine::Damaged},
      {"SAVING FORMAT six", FormatLine::Damaged},
      {"OLD SAVING FORMAT 4", FormatLine::Damaged},
      {"saving format 4", FormatLine::Older},
      {"Plant of the works", FormatLine::None},
      {"", FormatLine::None},
  };
  // The number is read whole, so 61 is Later and not a 6 with something behind it. Trailing blanks
  // and letter case do not matter, but a leading zero makes the line Damaged.
  for (const Case& c : cases) EXPECT_EQ(ReadFormatLine(c.line), c.kind) << c.line;
}

// A demineralisation evaluation whose SAC vessel diameter (line 251) is each figure in turn: one
// the existing-plant window takes at its bound is taken back as the file wrote it, one beyond it
// is named with its line.
TEST(ProjectLayout, ExistingVesselHeldToTheWindowsBoundsAsWritten) {
  std::ifstream in(std::string(PLZ_SCENARIO_FILES) + "/existing-vessel-diameter-negative.k0", std::ios::binary);
  ASSERT_TRUE(in);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::vector<std::string> lines = SplitProjectLines(bytes);
  ASSERT_GT(lines.size(), 251u);
  struct Case {
    const char* diameter;
    // Zero is taken although it lies below the lower bound of 200000, and 4000000.4 passes where
    // 4000001 does not.
    bool taken;
  } cases[] = {{"200000", true},   {"4000000", true},   {"4000000.4", true}, {"199999", false},
               {"4000001", false}, {"-2000000", false}, {"0", true}};
  for (const Case& c : cases) {
    std::vector<std::string> changed = lines;
    changed[250] = c.diameter;
    const LayoutResult r = ReadProjectLayout(changed);
    EXPECT_EQ(r.Project.has_value(), c.taken) << c.diameter;
    if (!c.taken) EXPECT_EQ(r.Error.Line, 251u) << c.diameter;
  }
}

}  // namespace
}  // namespace plz::projectfile
