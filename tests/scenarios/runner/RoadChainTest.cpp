/*
 * Pins down the helpers that a road comparison rests on: the masking of a text, the report on two
 * records, and the cutting of a file into masked lines. Each test feeds literal input and compares
 * the whole output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoadChain.h"

namespace plz::scenario {
namespace {

// Dates, times of day and project references are masked; figures that only look like them stay.
TEST(RoadChain, MasksDatesTimesAndReferences) {
  struct Case {
    std::string text;
    std::string masked;
  };
  const std::vector<Case> cases = {
      {"Date : 19/12/2026", "Date : <date>"},
      {"12/19/26 done", "<date> done"},
      {"on 2026-12-19.", "on <date>."},
      {"19 December 2026", "<date>"},
      {"December 19, 2026 by A. Martin", "<date> by A. Martin"},
      {"saved 16:31:05", "saved <time>"},
      {"at 9:05", "at <time>"},
      {"Project PLZ26001 ", "Project <reference> "},
      // Figures of a design stay as they are.
      {"1,056 m3 at 7.5 %", "1,056 m3 at 7.5 %"},
      {"91.4 / 91.5", "91.4 / 91.5"},
      {"1.2.3", "1.2.3"},
      {"ratio 1:5", "ratio 1:5"},
      {"May be 12 May", "May be 12 May"},
      {"XPLZ26001", "XPLZ26001"},
  };
  // The unmasked text is added to the failure, so a failing row of the table can be told from its
  // neighbours.
  for (const Case& c : cases) EXPECT_EQ(MaskDates(c.text), c.masked) << c.text;
}

TEST(RoadChain, ComparesRecordsLineByLine) {
  EXPECT_EQ(CompareRecords({"a", "b"}, {"a", "b"}), "");
  EXPECT_EQ(CompareRecords({"a", "b"}, {"a", "c"}), "\n  first:  b\n  after:  c");
  EXPECT_EQ(CompareRecords({"a", "b"}, {"a"}), "\n  first only:  b");
  EXPECT_EQ(CompareRecords({"a"}, {"a", "box 201"}), "\n  after only:  box 201");
}

TEST(RoadChain, ProjectFilesAreComparedByLineWithDatesMasked) {
  // Lines are cut at the line feed alone, so the carriage return stays on each one, and the final
  // line end adds no empty fourth line.
  EXPECT_EQ(ComparedFileLines("ProjPlz/p1.k0", "PLZ26001\r\n19/12/2026\r\n1,030\r\n"),
            (std::vector<std::string>{"<reference>\r", "<date>\r", "1,030\r"}));
}

}  // namespace
}  // namespace plz::scenario
