/*
 * Reads the head of a saved project and the kind of its results section, from bytes in memory and
 * from a path. The sixth line gives the design type; from that line on, the reader looks for
 * DESIGN_RESULT and takes the line after it as the kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SavedResults.h"

namespace plz::core {
namespace {

TEST(SavedResults, TheHeaderAndTheKindOfTheSavedSection) {
  struct Case {
    const char* what;
    std::string bytes;
    bool header, found;
    std::int16_t designType;
    const char* kind;
  } cases[] = {
      {"demineralisation results", "Demin\r\nRef 1\r\na\r\nb\r\nc\r\n1\r\nFEED\r\nDESIGN_RESULT\r\nDI\r\n", true, true,
       1, "DI"},
      {"the design type is rounded", "P\nR\na\nb\nc\n 3.6 \nDESIGN_RESULT   \n  DSN  \n", true, true, 4, "DSN"},
      {"the line holding the design type is tested first", "P\nR\na\nb\nc\nDESIGN_RESULT\nDI\n", true, true, 0, "DI"},
      {"an empty kind line", "P\nR\na\nb\nc\n2\nDESIGN_RESULT\n\n", true, true, 2, ""},
      {"no section", "P\nR\na\nb\nc\n2\nFEED\n", true, false, 2, ""},
      {"the kind line is missing", "P\nR\na\nb\nc\n2\nDESIGN_RESULT", true, false, 2, ""},
      {"a line longer than the buffer is cut", "P\nR\na\nb\nc\n1\nDESIGN_RESULT" + std::string(20, ' ') + "x\nDI\n",
       true, true, 1, "DI"},
      {"a short header", "P\nR\na\n", false, false, 0, ""},
      {"an empty file", "", false, false, 0, ""},
  };
  // An empty kind line still counts as a found section, a missing one does not. A sixth line
  // without a number gives design type 0. In the over-long case the x lies beyond the cut, so the
  // title still matches and the next line is still DI.
  for (const Case& c : cases) {
    const SavedResultsHeader h = ReadSavedResultsHeaderFromBytes(c.bytes, SeparatorsFor('.'));
    EXPECT_EQ(h.HeaderRead, c.header) << c.what;
    EXPECT_EQ(h.SectionFound, c.found) << c.what;
    EXPECT_EQ(h.DesignType, c.designType) << c.what;
    EXPECT_EQ(h.Kind, c.kind) << c.what;
  }
}

// A missing file is reported through the two flags, not by an exception.
TEST(SavedResults, AFileThatCannotBeReadHasNoResults) {
  const SavedResultsHeader h = ReadSavedResultsHeader("/nonexistent/folder/project.plz", SeparatorsFor('.'));
  EXPECT_FALSE(h.HeaderRead);
  EXPECT_FALSE(h.SectionFound);
}

}  // namespace
}  // namespace plz::core
