#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "shell/SettingsFile.h"
#include "support/TempFolder.h"

using namespace plz::shell;
using plz::test::ReadFileBytes;
using plz::test::TempFolder;
using plz::test::WriteFileBytes;

namespace {

// The word must not exceed 100 characters, because the subtraction is unsigned and would wrap.
// "Metric" gets 94 spaces.
std::string Padded(const std::string& word) { return word + std::string(100 - word.size(), ' '); }

std::string File(const std::string& l1, const std::string& l4, const std::string& l9) {
  return l1 + "\r\n" + "Comma\r\nNothing\r\n" + l4 + "\r\nNothing\r\nNothing\r\nNothing\r\nNothing\r\n" + l9 + "\r\n";
}

}  // namespace

// Only the first two lines are padded to 100 characters. The rest are bare, and the last one also
// ends in CRLF.
TEST(SettingsFile, WritesNineLinesByteForByte) {
  SettingsValues v;
  v.Metric = true;
  v.DecimalSeparator = ',';
  v.PdfLecture = true;
  v.ProjectsFolder = "plz";
  EXPECT_EQ(FormatSettingsFile(v), Padded("Metric") + "\r\n" + Padded("Comma") +
                                       "\r\nNothing\r\nTrue\r\nNothing\r\nNothing\r\nNothing\r\nNothing\r\nplz\r\n");

  v.Metric = false;
  v.DecimalSeparator = '.';
  v.PdfLecture = false;
  v.ProjectsFolder = "/home/eng/designs";
  EXPECT_EQ(FormatSettingsFile(v), Padded("US units") + "\r\n" + Padded("Period") +
                                       "\r\nNothing\r\nFalse\r\nNothing\r\nNothing\r\nNothing\r\nNothing\r\n"
                                       "/home/eng/designs\r\n");
}

// Blanks around the word and its case are ignored, but the whole word must match. Other text, even
// an empty line, reads as false and not as unset.
TEST(SettingsFile, ReadsLineOneAsMetricOnlyWhenItSaysMetric) {
  struct Case {
    const char* line;
    bool metric;
  } cases[] = {
      {"Metric", true},    {"  metric  ", true}, {"METRIC", true},   {"Metric units", false},
      {"US units", false}, {"", false},          {"Metrics", false},
  };
  for (const auto& c : cases) {
    const SettingsRead r = ParseSettingsFile(File(c.line, "False", "plz"));
    ASSERT_TRUE(r.Metric.has_value()) << c.line;
    EXPECT_EQ(*r.Metric, c.metric) << '"' << c.line << '"';
  }
}

// The option and its caption follow different rules: "TRUE" and "-1" turn the option on, but only
// "True" in exactly that case, blanks aside, makes the caption active. Unknown text such as "yes"
// leaves the option unset.
TEST(SettingsFile, ReadsPdfOptionAndItsCaption) {
  struct Case {
    const char* line;
    std::optional<bool> on;
    bool captionActive;
  } cases[] = {
      {"True", true, true},    {"  True ", true, true},      {"TRUE", true, false},
      {"false", false, false}, {"False", false, false},      {"0", false, false},
      {"-1", true, false},     {"yes", std::nullopt, false}, {"", std::nullopt, false},
  };
  for (const auto& c : cases) {
    const SettingsRead r = ParseSettingsFile(File("Metric", c.line, "plz"));
    EXPECT_EQ(r.PdfLecture, c.on) << '"' << c.line << '"';
    EXPECT_EQ(r.PdfLectureCaptionActive, c.captionActive) << '"' << c.line << '"';
  }
}

TEST(SettingsFile, ReadsProjectsFolder) {
  EXPECT_EQ(ParseSettingsFile(File("Metric", "False", "plz")).ProjectsFolder, "plz");
  EXPECT_EQ(ParseSettingsFile(File("Metric", "False", "  D:\\Designs  ")).ProjectsFolder, "D:\\Designs");
  // A line of blanks falls back to the default folder instead of giving an empty path.
  EXPECT_EQ(ParseSettingsFile(File("Metric", "False", "   ")).ProjectsFolder, "plz");
}

TEST(SettingsFile, MissingLinesLeaveTheirValuesUnset) {
  const SettingsRead empty = ParseSettingsFile("");
  EXPECT_FALSE(empty.Metric);
  EXPECT_FALSE(empty.PdfLecture);
  EXPECT_FALSE(empty.ProjectsFolder);

  // Three lines only, with LF ends and no end on the last.
  const SettingsRead shortFile = ParseSettingsFile("Metric\nComma\nNothing");
  EXPECT_EQ(shortFile.Metric, true);
  EXPECT_FALSE(shortFile.PdfLecture);
  EXPECT_FALSE(shortFile.ProjectsFolder);

  // Nine lines whose last lacks its line end.
  EXPECT_EQ(ParseSettingsFile("US units\n\n\nTrue\n\n\n\n\n/x/y").ProjectsFolder, "/x/y");
}

TEST(SettingsFile, WriteThenReadRoundTrips) {
  TempFolder tmp;
  SettingsValues v;
  v.Metric = false;
  v.PdfLecture = true;
  v.ProjectsFolder = "/data/projects";
  ASSERT_TRUE(WriteSettingsFile(tmp.Path(), v));
  const std::string bytes = ReadFileBytes(tmp / "plenzo.ini");
  EXPECT_EQ(bytes.substr(0, 102), Padded("US units") + "\r\n");

  const SettingsRead r = ReadSettingsFile(tmp.Path());
  EXPECT_EQ(r.Metric, false);
  EXPECT_EQ(r.PdfLecture, true);
  EXPECT_EQ(r.ProjectsFolder, "/data/projects");
}

TEST(SettingsFile, FoundWithOtherCapitalsAndRewrittenInPlace) {
  TempFolder tmp;
  WriteFileBytes(tmp / "PLENZO.INI", File("Metric", "False", "plz"));
  EXPECT_EQ(ReadSettingsFile(tmp.Path()).Metric, true);
  SettingsValues v;
  ASSERT_TRUE(WriteSettingsFile(tmp.Path(), v));
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(tmp.Path())) names.push_back(e.path().filename().string());
  // A single entry under the old spelling shows that the write reused the existing file. On a
  // case-sensitive file system a write to the lower-case name would add a second entry.
  EXPECT_EQ(names, std::vector<std::string>{"PLENZO.INI"});
  EXPECT_EQ(ReadSettingsFile(tmp.Path()).Metric, false);
}

TEST(SettingsFile, MissingFileReadsAsEmptyAndUnwritableFolderFailsQuietly) {
  TempFolder tmp;
  const SettingsRead r = ReadSettingsFile(tmp.Path());
  EXPECT_FALSE(r.Metric);
  EXPECT_FALSE(WriteSettingsFile(tmp / "no-such-folder", SettingsValues{}));
}

TEST(SettingsFile, ShippedFileIsWhatTheWriterWrites) {
  const char* dataDir = std::getenv("PLZ_DATA_DIR");
  if (!dataDir) GTEST_SKIP() << "PLZ_DATA_DIR not set";
  // The other fields keep their defaults, so changing a default in SettingsValues also calls for a
  // new shipped file.
  SettingsValues metric;
  metric.Metric = true;
  EXPECT_EQ(ReadFileBytes(std::filesystem::path(dataDir) / "plenzo.ini"), FormatSettingsFile(metric));
}
