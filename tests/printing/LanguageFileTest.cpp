#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PrintingFixture.h"
#include "core/FileError.h"
#include "printing/LanguageSource.h"
#include "printing/PrintJob.h"
#include "printing/PrintLanguageFile.h"
#include "printing/TrainCodes.h"
#include "support/TempFolder.h"

namespace plz::test {
namespace {

using printing::LabelText;
using printing::PrintJob;
using printing::PrintLanguageFile;

TEST(PrintLanguageFileTest, LabelsAndSeeksReadForwardOnly) {
  PrintLanguageFile file;
  ASSERT_TRUE(file.OpenBytes("head 1\r\n  !!LAYOUT  \r\n" + std::string(70, 'x') + "\r\n     \r\n!!layout\nlast"));
  PrintJob job;
  file.ReadLabel(job.LineBuffer);
  EXPECT_EQ(LabelText(job.LineBuffer), "head 1");
  EXPECT_EQ(job.LineBuffer.size(), 55U) << "padded to 55";
  // A marker with blanks around it is found.
  file.Seek(job.LineBuffer, "!!LAYOUT");
  EXPECT_EQ(file.LinesRead(), 2);
  // Seeking the marker the buffer holds reads nothing.
  file.Seek(job.LineBuffer, "!!LAYOUT");
  EXPECT_EQ(file.LinesRead(), 2);
  file.ReadLabel(job.LineBuffer);
  EXPECT_EQ(LabelText(job.LineBuffer), std::string(55, 'x')) << "a 70-character line prints its first 55";
  file.ReadLabel(job.LineBuffer);
  EXPECT_EQ(LabelText(job.LineBuffer), "") << "a line of blanks is an empty label";
  EXPECT_EQ(file.LinesRead(), 4);
  // The same name in other capitals is no marker: the seek ends at the end of the file, with the
  // last line in the buffer.
  EXPECT_THROW(file.Seek(job.LineBuffer, "!!LAYOUT"), core::FileError);
  EXPECT_EQ(LabelText(job.LineBuffer), "last");
  EXPECT_THROW(file.ReadLabel(job.LineBuffer), core::FileError);
  EXPECT_EQ(LabelText(job.LineBuffer), "last");
  file.Close();
  EXPECT_THROW(file.ReadLabel(job.LineBuffer), core::FileError) << "no file open: the first read fails";
}

// A line that holds the marker among other text, or past the 55 characters of a label, is no
// marker; the seek stops at the first line that is.
TEST(PrintLanguageFileTest, ASeekStopsOnlyAtTheMarkerAsALabel) {
  PrintLanguageFile file;
  ASSERT_TRUE(file.OpenBytes("!!A and more\n" + std::string(56, ' ') + "!!A\nx!!A\n !!A\nafter"));
  PrintJob job;
  file.Seek(job.LineBuffer, "!!A");
  EXPECT_EQ(file.LinesRead(), 4);
  EXPECT_EQ(job.LineBuffer.size(), 55U);
  file.ReadLabel(job.LineBuffer);
  EXPECT_EQ(LabelText(job.LineBuffer), "after");
}

// Lines of Windows-1252 characters are passed over as any other, also one that holds the marker
// among them; a marker spelt with such a character is found too; a seek that meets the end leaves
// the last line, converted, in the buffer.
TEST(PrintLanguageFileTest, ASeekPassesWindows1252Lines) {
  PrintLanguageFile file;
  ASSERT_TRUE(
      file.OpenBytes("\xb5S/cm !!A\r\n\xb0"
                     "C\r\n!!A\r\n!!\xb5"
                     "B\r\nend \xb0"
                     "C"));
  PrintJob job;
  file.Seek(job.LineBuffer, "!!A");
  EXPECT_EQ(file.LinesRead(), 3);
  file.Seek(job.LineBuffer, "!!µB");
  EXPECT_EQ(file.LinesRead(), 4);
  EXPECT_EQ(LabelText(job.LineBuffer), "!!µB");
  EXPECT_THROW(file.Seek(job.LineBuffer, "!!C"), core::FileError);
  EXPECT_EQ(file.LinesRead(), 5);
  EXPECT_EQ(LabelText(job.LineBuffer), "end °C");
  EXPECT_EQ(job.LineBuffer, "end °C" + std::string(49, ' ')) << "fitted as a label";
}

TEST(PrintLanguageFileTest, ReadsWindows1252AndListsTheLanguages) {
  TempFolder folder;
  WriteFileBytes(folder / "English.lge",
                 "\xb5S/cm \xb0"
                 "C\r\n");
  WriteFileBytes(folder / "GERMAN.lge", "x");
  WriteFileBytes(folder / "notes.txt", "x");
  PrintLanguageFile file;
  ASSERT_TRUE(file.Open(folder / "English.lge"));
  PrintJob job;
  file.ReadLabel(job.LineBuffer);
  EXPECT_EQ(LabelText(job.LineBuffer), "µS/cm °C");
  EXPECT_EQ(printing::ListPrintLanguages(folder.Path()), (std::vector<std::string>{"English", "GERMAN"}));
  EXPECT_FALSE(file.Open(folder / "Missing.lge"));
  EXPECT_FALSE(file.IsOpen());
}

TEST(LanguageSourceTest, CommentsAndMarkersBecomeTheShippedLines) {
  const std::string source =
      "# a note that stays in the source\n"
      "Title of the page          ## what it labels\n"
      "                           ## an empty label\n"
      "!!LAYOUT                   ## a marker\r\n"
      "µS/cm\n";
  EXPECT_EQ(printing::EncodeLanguageSource(source), "Title of the page\r\n\r\n!!LAYOUT\r\n\xb5S/cm\r\n");
  EXPECT_THROW(printing::EncodeLanguageSource(std::string(56, 'a') + "\n"), core::FileError);
  EXPECT_THROW(printing::EncodeLanguageSource("\xe2\x82\xac\xe2\x98\x83\n"), core::FileError);  // a snowman
}

// The sections of the shipped English.lge, in the order the print jobs meet them, with the line
// counts the reports read.
TEST(ShippedLanguageFileTest, EverySectionInItsPlaceWithItsLines) {
  const std::string bytes = ReadFileBytes(ShippedFolder() / "English.lge");
  ASSERT_FALSE(bytes.empty());
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
    lines.push_back(bytes.substr(pos, end - pos));
    ASSERT_EQ(lines.back().find('\n'), std::string::npos);
    pos = end + 2;
  }
  const std::vector<std::pair<std::string, int>> expected = {
      {"", 87},
      {"!!PLATING", 25},
      {"!!DESIGN PARAM", 59 + 74},
      {"!!REGETIME", 28},
      {"!!MIXBED", 80},
      {"!!NEWPOLISH", 57},
      {"!!SCAVENGER", 53},
      {"!!PRINTCOND", 56 + 38 + 63},
      {"!!PRINT SIMPLE RESULT", 83},
      {"!!PRINT DEALK + SOFT", 137},
      {"!!REGEOUT", 14 + 6},
      {"!!ECONOMICS", 61},
      {"!!PRINT FORM", 76},
      {"!!PRINT NEW FORM", 18},
      {"!!PRINT EVALUATION FORM", 38},
      {"!!PRINT RETROFIT FORM", 38},
      {"!!LAYOUT", 3},
      {"!!WARNING", 4},
  };
  std::vector<std::pair<std::string, int>> found = {{"", 0}};
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 55U) << line;
    if (line.rfind("!!", 0) == 0) {
      found.emplace_back(line, 0);
    } else {
      ++found.back().second;
    }
  }
  EXPECT_EQ(found, expected);
  // The mixed-bed report reads 138 lines after its marker, the inner marker being line 81.
  EXPECT_EQ(found[4].second + 1 + found[5].second, 138);
  // Windows-1252: the degree sign of the French hardness is one byte.
  EXPECT_NE(bytes.find("\xb0"
                       "fH"),
            std::string::npos);
}

TEST(TrainCodesTest, LayoutCodesGiveTheBracketNotation) {
  struct Case {
    std::int16_t cation, anion, polish, scavenger;
    const char* cationCode;
    const char* anionCode;
    const char* polishCode;
  };
  // Each case starts from the codes the one before left: a code without an entry keeps its text.
  const std::vector<Case> cases = {
      {0, 0, 0, 0, "", "", ""},
      {3, 3, 1, 1, "[WAC]-[SAC]", "[WBA]-[SBA]", "[MB]"},
      {3, 6, 0, 2, "[WAC]-[Scavenger]-[SAC]", "[WBA]-[SBA]", "[MB]"},
      {4, 4, 2, 0, "[WAC SAC]", "[WBA SBA]", "[SAC]-[SBA]"},
      {5, 5, 8, 0, "[WAC|SAC]", "[WBA|SBA]", "[SAC]-[SBA]-[SAC]"},
      {1, 7, 7, 0, "[WAC]", "[WBA]", "[SAC]-[MB]"},
      {2, 2, 3, 0, "[SAC]", "[SBA]", "[WAC]"},
      {9, 9, 4, 0, "[SAC]", "[SBA]", "[SAC]"},
      {6, 1, 5, 0, "[SAC]", "[WBA]", "[SAC]-[SBA]"},
      {6, 1, 6, 0, "[SAC]", "[WBA]", "[MB]"},
  };
  PrintJob job;
  for (const Case& c : cases) {
    printing::BuildTrainCodes(job, c.cation, c.anion, c.polish, c.scavenger);
    EXPECT_EQ(job.CationTrainCode, c.cationCode) << c.cation;
    EXPECT_EQ(job.AnionTrainCode, c.anionCode) << c.anion;
    EXPECT_EQ(job.PolishTrainCode, c.polishCode) << c.polish;
  }
}

}  // namespace
}  // namespace plz::test
