/*
 * Follows print labels from a commented language source to the reads of a page. The first two
 * tests turn source text into a header of keys, each a section marker with a line number, or
 * expect a FileError that names the bad line. The others read files through such keys:
 * PrintLanguageFile moves forward and counts the lines taken since the marker last sought, and
 * LabelReader passes over the lines that stand before a key. Keys are therefore used in file
 * order, after a seek to their section.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PrintingFixture.h"
#include "core/FileError.h"
#include "core/SkipLog.h"
#include "printing/LabelKeys.h"
#include "printing/LanguageSource.h"
#include "printing/PrintJob.h"
#include "printing/PrintLabels.h"
#include "printing/PrintLanguageFile.h"
#include "support/TempFolder.h"

namespace plz::test {
namespace {

using printing::LabelKey;
using printing::LabelReader;
using printing::LabelText;
using printing::PrintJob;
using printing::PrintLanguageFile;

TEST(LabelKeysTest, EveryLabelLineGetsAKeyOfItsSection) {
  const std::string source =
      "# a note\n"
      "Title                 ## page title of most processes\n"
      "                      ## read, not printed\n"
      "Date :                ## today's date, 8 points\r\n"
      "!!PRINT DEALK + SOFT  ## the single-stage report\n"
      "# a note inside the section\n"
      "Title                 ## page title of most processes\n"
      "µS/cm                 ## 2nd unit \"quoted\" \\\n";
  const std::string header = printing::LabelKeysHeader(source);
  // Lines are numbered from 1 within a section. Notes do not count, but a line read and not
  // printed does: in the head Title is 1, the blank label 2 and Date 3. A key name joins the words
  // of the role, drops the apostrophe and puts an L before a leading digit. The backslash that
  // ends the last role must stay out of the generated // comment, where it would splice the next
  // line onto it.
  for (const char* line : {
           "namespace head {\ninline constexpr std::string_view kMarker = \"\";\n",
           "inline constexpr LabelKey PageTitleOfMostProcesses{kMarker, 1};  // \"Title\"\n",
           "inline constexpr LabelKey TodaysDate8Points{kMarker, 3};  // \"Date :\"\n",
           "}  // namespace head\n\nnamespace print_dealk_soft {\n"
           "inline constexpr std::string_view kMarker = \"!!PRINT DEALK + SOFT\";\n"
           "inline constexpr LabelKey PageTitleOfMostProcesses{kMarker, 1};  // \"Title\"\n",
           "inline constexpr LabelKey L2ndUnitQuoted{kMarker, 2};  // \"µS/cm\"\n}  // namespace print_dealk_soft\n",
       }) {
    EXPECT_NE(header.find(line), std::string::npos) << line << "\nin\n" << header;
  }
  EXPECT_EQ(header.find("ReadNotPrinted"), std::string::npos) << "a line read and not printed needs no key";
}

TEST(LabelKeysTest, ASourceThatCannotNameEveryLineFails) {
  const struct {
    const char* source;
    const char* message;
  } cases[] = {
      {"Title  ## page title\nDate :\n", "line 2: a line without its role"},
      {"Title  ## page title\nDate :  ##   \n", "line 2: a line without its role"},
      {"Title  ## page title\nDate :  ## -- \n", "line 2: a line without its role"},
      {"Title  ## page title\n# note\nTitle 2  ## Page title.\n", "line 3: the key PageTitle is given a second time"},
      {"!!A ## a\nx ## one\n!!B ## b\n!!A ## a again\n", "line 4: the section !!A opens a second time"},
      {"!!   ## no name\n", "line 1: a marker without a name"},
  };
  for (const auto& c : cases) {
    try {
      printing::LabelKeysHeader(c.source);
      ADD_FAILURE() << "no failure for\n" << c.source;
    } catch (const core::FileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// A key reads the line the encoder wrote at its place, also past lines read and not printed.
TEST(LabelKeysTest, AGeneratedKeyReadsItsOwnLineOfTheShippedFile) {
  namespace l = printing::labels;
  PrintLanguageFile file;
  ASSERT_TRUE(file.Open(ShippedFolder() / "English.lge"));
  PrintJob job;
  core::SkipLog skips;
  LabelReader reader(file, job, skips);
  EXPECT_EQ(reader.Label(l::head::PageTitleOfMostProcesses), "DESIGN BASIS");
  EXPECT_EQ(reader.Label(l::head::AddresseeCompany), "Company :");
  EXPECT_EQ(reader.Label(l::head::BeforeThePageCount), "This report holds") << "past the line read, not printed";
  // The file is read forward, so the sections are sought in file order, the simple result before
  // the layout.
  file.Seek(job.LineBuffer, l::print_simple_result::kMarker);
  EXPECT_EQ(file.LinesBefore(l::print_simple_result::ShortReportLine1TitleFirstLine16Points), 0);
  file.Seek(job.LineBuffer, l::layout::kMarker);
  EXPECT_EQ(reader.Unguarded().Label(l::layout::LayoutPageTitle), "PLANT LAYOUT");
  EXPECT_EQ(skips.Count(), 0u);
}

// The pages' reads: the lines before a key go to the label buffer, a saved read's line to the
// saved label, 185 wide. Past the file's end a guarded read is skipped and keeps the label it
// had, an unguarded one raises.
TEST(LabelKeysTest, TheReaderKeepsTheLastLabelWhereAReadFails) {
  PrintLanguageFile file;
  const std::string longLine(100, 'n');
  ASSERT_TRUE(file.OpenBytes("!!A\r\na1\r\na2\r\n" + longLine + "\r\na4\r\n"));
  PrintJob job;
  core::SkipLog skips;
  LabelReader reader(file, job, skips);
  file.Seek(job.LineBuffer, "!!A");
  EXPECT_EQ(reader.SavedLabel({"!!A", 3}), longLine);
  EXPECT_EQ(job.SavedLabel.size(), PrintJob::kSavedLabelWidth);
  EXPECT_EQ(LabelText(job.LineBuffer), "a2") << "the line before the key";
  EXPECT_EQ(reader.Label({"!!A", 4}), "a4");
  EXPECT_EQ(reader.Label({"!!A", 6}), "a4") << "two reads past the end, both skipped";
  EXPECT_EQ(skips.Count(), 2u);
  EXPECT_EQ(reader.NextSaved(), longLine);
  // A read that raises is not logged: the third skip counted below is the one of NextSaved.
  EXPECT_THROW(reader.Unguarded().Next(), core::FileError);
  EXPECT_EQ(skips.Count(), 3u);
  // The guard covers reads that fail in the file, not keys used out of order, so this raises even
  // from the guarded reader.
  EXPECT_THROW(reader.Label({"!!A", 1}), std::logic_error) << "a key read already";
}

TEST(LabelKeysTest, ReadsCountFromTheSectionEvenPastTheFileEnd) {
  PrintLanguageFile file;
  ASSERT_TRUE(file.OpenBytes("h1\r\nh2\r\n!!A\r\na1\r\n"));
  PrintJob job;
  EXPECT_EQ(file.LinesBefore({"", 2}), 1);
  file.ReadLabel(job.LineBuffer);
  file.Seek(job.LineBuffer, "!!A");
  EXPECT_EQ(file.LinesBefore({"!!A", 1}), 0);
  EXPECT_EQ(file.LinesBefore({"!!A", 4}), 3);
  file.ReadLabel(job.LineBuffer);
  EXPECT_THROW(file.ReadLabel(job.LineBuffer), core::FileError);
  EXPECT_EQ(file.LinesBefore({"!!A", 4}), 1) << "a read that failed at the end still counts";
  // A section the file does not hold: the search fails at the end and its lines fail to read.
  EXPECT_THROW(file.Seek(job.LineBuffer, "!!B"), core::FileError);
  EXPECT_EQ(file.LinesBefore({"!!B", 1}), 0);
  // A key of another section, or one read already, is the page's fault.
  EXPECT_THROW(file.LinesBefore({"!!A", 9}), std::logic_error);
  EXPECT_THROW(file.ReadLabel(job.LineBuffer), core::FileError);
  EXPECT_THROW(file.LinesBefore({"!!B", 1}), std::logic_error);
  EXPECT_THROW(file.LinesBefore({"!!B", 0}), std::logic_error);
  file.Close();
  EXPECT_EQ(file.LinesBefore({"", 1}), 0) << "a file opened again reads from its first line";
}

}  // namespace
}  // namespace plz::test
