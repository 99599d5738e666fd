/*
 * Tests the spreadsheet export from single cell addresses up to the finished xlsx file. Workbooks
 * are built in code or parsed from a line-based template, written to a temporary folder, and read
 * back with the test reader to compare values, formats and raw XML parts. The later tests make
 * writing fail through a file-size limit, a full device and damaged archives, and check that a
 * short workbook is refused with a message that names it. Hand-over to the user goes through a Ui
 * on a headless backend, which records the files it was asked to open.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "core/DataSources.h"
#include "core/FileError.h"
#include "support/TempFolder.h"
#include "support/XlsxReader.h"
#include "ui/HeadlessBackend.h"
#include "ui/Spreadsheet.h"
#include "ui/Ui.h"

namespace plz::ui {
namespace {

namespace fs = std::filesystem;

TEST(SpreadsheetTest, CellAddressesReadAndSpellBack) {
  // Column letters count in base 26 without a zero: AMJ is 1 * 676 + 13 * 26 + 10 = 1024, the last
  // column accepted, and AMK is one too many. Rows run from 1 to 65536. Lower case is read, but a
  // leading zero, a stray space or a missing half makes the text no address.
  const std::pair<const char*, std::optional<CellAddress>> cases[] = {
      {"E8", CellAddress{5, 8}},      {"f136", CellAddress{6, 136}}, {"AA10", CellAddress{27, 10}},
      {"AMJ1", CellAddress{1024, 1}}, {"AMK1", std::nullopt},        {"A65536", CellAddress{1, 65536}},
      {"A65537", std::nullopt},       {"E0", std::nullopt},          {"E08", std::nullopt},
      {"8E", std::nullopt},           {"E", std::nullopt},           {"", std::nullopt},
      {"E8 ", std::nullopt},          {"E-8", std::nullopt},
  };
  for (const auto& [text, address] : cases) {
    EXPECT_EQ(ParseCellAddress(text), address) << text;
    if (address) {
      // Compares addresses, not texts, because the spelling may differ from the input, as with the
      // lower-case "f136".
      EXPECT_EQ(ParseCellAddress(CellName(*address)), address) << text;
    }
  }
  // The step from one letter to two: Z is 26, AA is 27 and AB is 28.
  EXPECT_EQ(CellName({26, 3}), "Z3");
  EXPECT_EQ(CellName({28, 1}), "AB1");
}

TEST(SpreadsheetTest, AWorksheetRefusesCellsItDoesNotHave) {
  Workbook book("b");
  Worksheet& sheet = book.AddSheet("S");
  sheet.SetValue("B2", 1.5);
  // Reading ignores the case of the address, and a cell that was never set reads as monostate
  // instead of throwing.
  EXPECT_EQ(std::get<double>(sheet.Value("b2")), 1.5);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.Value("C3")));
  EXPECT_THROW(sheet.SetValue("B0", 1.0), SpreadsheetError);
  // Infinity is refused when it is set, before any file is written.
  EXPECT_THROW(sheet.SetValue("B3", std::numeric_limits<double>::infinity()), SpreadsheetError);
  // Sheets are numbered from 1, so with one sheet both 2 and 0 are out of range.
  EXPECT_THROW((void)book.Sheet(2), SpreadsheetError);
  EXPECT_THROW((void)book.Sheet(0), SpreadsheetError);
}

TEST(SpreadsheetTest, ATemplateNamesTheLineItCannotRead) {
  // Pairs of a template and a piece of the expected message. Lines count from 1, and a file
  // without any sheet has no line to blame, so its message is just "no sheet".
  const std::pair<const char*, const char*> cases[] = {
      {"text | A1 | x\n", "line 1: no sheet started"},
      {"sheet | S\ntext | A0 | x\n", "line 2: \"A0\" is no cell address"},
      {"sheet | S\nwidth | B | 50\n", "line 2: a width lies between"},
      {"sheet | S\nnumber | A1 | twelve\n", "line 2"},
      {"sheet | S\nformat | C3:A1 | bold\n", "line 2: a range runs from its top-left cell"},
      {"sheet | S\nformat | A1 | italic\n", "line 2: unknown format \"italic\""},
      {"sheet | S\nformat | A1 | decimals=11\n", "line 2: bad decimals=11"},
      {"sheet | S\nchart | A1\n", "line 2: unknown statement \"chart\""},
      {"# only a comment\n", "no sheet"},
  };
  for (const auto& [source, error] : cases) {
    try {
      (void)ParseWorkbookSource(source, "t");
      // Reached when the parser accepted a bad template. ADD_FAILURE does not end the test, so the
      // remaining cases still run.
      ADD_FAILURE() << source;
    } catch (const core::SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
    }
  }
}

TEST(SpreadsheetTest, SheetNamesASpreadsheetProgramCannotHoldAreRefused) {
  // The name "\x01" fails like the empty one, since a control character does not count as a name.
  // An apostrophe is refused at the ends of a name but allowed inside, as the accepted name
  // further down shows.
  const std::pair<std::string, const char*> cases[] = {
      {"", "needs a name"},    {"\x01", "needs a name"}, {std::string(32, 'x'), "longer than 31"},
      {"a/b", "holds one of"}, {"[x]", "holds one of"},  {"'quoted'", "apostrophe"},
      {"sources", "already"},
  };
  for (const auto& [name, problem] : cases) {
    Workbook book("b");
    // Present in every case so that "sources" collides with it: names that differ only in case
    // count as the same.
    book.AddSheet("Sources");
    try {
      book.AddSheet(name);
      ADD_FAILURE() << name;
    } catch (const SpreadsheetError& e) {
      EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << name << ": " << e.what();
    }
  }
  Workbook book("b");
  // 31 characters is the longest name allowed; the list above refuses 32.
  EXPECT_NO_THROW(book.AddSheet(std::string(31, 'x')));
  EXPECT_NO_THROW(book.AddSheet("Ion <variation> & 'blend' 2"));
  // The same clash inside a template comes out as a SourceError that gives the line of the second
  // sheet.
  try {
    (void)ParseWorkbookSource("sheet | S\nsheet | s\n", "t");
    ADD_FAILURE() << "a second sheet of the same name";
  } catch (const core::SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("line 2:"), std::string::npos) << e.what();
  }
  Worksheet sheet("S");
  // The limit itself is accepted and one character more is refused.
  EXPECT_NO_THROW(sheet.SetValue("A1", std::string(kMaxCellTextChars, 'x')));
  EXPECT_THROW(sheet.SetValue("A1", std::string(kMaxCellTextChars + 1, 'x')), SpreadsheetError);
}

TEST(SpreadsheetTest, TheWrittenWorkbookReadsBackWithValuesFormatsAndTexts) {
  test::TempFolder tmp;
  Workbook book = ParseWorkbookSource(
      "sheet | Ion <variation>\n"
      "width | B | 4.5\n"
      "text | B2 | Cl & \"SO4\" | bold\n"
      "number | D2 | 0.1\n"
      "format | D4:E4 | decimals=2\n"
      "format | G4 | bold decimals=0\n"
      "sheet | Second\n",
      "IonicVar");
  Worksheet& sheet = book.Sheet(1);
  // D4 and E4 already exist as empty cells with two decimals from the template; setting a value
  // must leave that format in place.
  sheet.SetValue("D4", 276.25);
  // Set as an integer and expected back as an integer, while 276.25 beside it stays a double.
  sheet.SetValue("E4", std::int64_t{15});
  // The control character and the carriage return cannot be kept and are dropped on writing; the
  // line feed stays.
  sheet.SetValue("F4", std::string("two\nlines\x01\r"));
  book.Sheet(2).SetValue("A1", -2.5e-7);
  // Three traps in one text: the byte \xff is not valid UTF-8 and comes back as the replacement
  // character U+FFFD; "_x0041_" looks like an escape in the file format and must not turn into
  // "A"; the two trailing spaces must survive.
  sheet.SetValue("H4", std::string("caf\xc3\xa9 \xff _x0041_  "));
  WriteWorkbookFile(book, tmp / "IonicVar.xlsx");

  const test::XlsxWorkbook back = test::ReadXlsxFile(tmp / "IonicVar.xlsx");
  ASSERT_EQ(back.Book.SheetCount(), 2);
  const Worksheet& read = back.Book.Sheet(1);
  EXPECT_EQ(read.Name(), "Ion <variation>");
  EXPECT_EQ(back.Book.Sheet(2).Name(), "Second");
  EXPECT_EQ(std::get<double>(back.Book.Sheet(2).Value("A1")), -2.5e-7);
  EXPECT_EQ(std::get<std::string>(read.Value("B2")), "Cl & \"SO4\"");
  EXPECT_EQ(std::get<double>(read.Value("D2")), 0.1);
  EXPECT_EQ(std::get<double>(read.Value("D4")), 276.25);
  EXPECT_EQ(std::get<std::int64_t>(read.Value("E4")), 15);
  EXPECT_EQ(std::get<std::string>(read.Value("F4")), "two\nlines");
  EXPECT_EQ(std::get<std::string>(read.Value("H4")), "caf\xc3\xa9 \xef\xbf\xbd _x0041_  ");
  // Every cell as written, with its format; the formatted empty cell G4 keeps its format.
  for (const auto& [address, cell] : sheet.Cells()) {
    const auto it = read.Cells().find(address);
    // An ASSERT, because the next line dereferences the iterator.
    ASSERT_NE(it, read.Cells().end()) << CellName(address);
    EXPECT_EQ(it->second.Format, cell.Format) << CellName(address);
  }
  // The loop shows that no cell was lost; equal counts show that none was added.
  EXPECT_EQ(read.Cells().size(), sheet.Cells().size());
  EXPECT_EQ(read.Cells().at({7, 4}).Format, (CellFormat{true, 0}));
  EXPECT_EQ(read.Cells().at({4, 4}).Format, (CellFormat{false, 2}));
  EXPECT_TRUE(read.Cells().at({2, 2}).Format.Bold);
  // 4.5 cm at 96 dpi is 170 pixels: 23.6 characters of 7 pixels after the margin.
  ASSERT_EQ(back.WidthChars[0].count(2), 1u);
  // The stored width includes the margin: 170 / 7 is 24.3. With a tolerance of 0.5, the 23.6
  // without the margin would fail.
  EXPECT_NEAR(back.WidthChars[0].at(2), 24.3, 0.5);
  // The name of the workbook ends up as the document title.
  EXPECT_EQ(back.Members.at("docProps/core.xml").find("<dc:title>IonicVar</dc:title>") != std::string::npos, true);
}

TEST(SpreadsheetTest, EachSheetPrintsTheCellsItFillsOnePageWide) {
  test::TempFolder tmp;
  // A narrow form upright, a table of fourteen columns across, an empty sheet as it comes.
  Workbook book = ParseWorkbookSource(
      "sheet | Form\n"
      "width | B | 5.0\n"
      "text | B2 | Report | bold\n"
      "text | F136 | Reference\n"
      "format | H200 | bold\n"
      "sheet | Table\n"
      "text | B3 | Ion\n"
      "number | N7 | 1.5\n"
      "sheet | Empty\n",
      "Pages");
  WriteWorkbookFile(book, tmp / "Pages.xlsx");
  const test::XlsxWorkbook back = test::ReadXlsxFile(tmp / "Pages.xlsx");
  const std::string& form = back.Members.at("xl/worksheets/sheet1.xml");
  const std::string& table = back.Members.at("xl/worksheets/sheet2.xml");
  const std::string& empty = back.Members.at("xl/worksheets/sheet3.xml");
  const std::string& names = back.Members.at("xl/workbook.xml");
  EXPECT_NE(form.find("fitToPage=\"1\""), std::string::npos);
  EXPECT_NE(form.find("fitToHeight=\"0\""), std::string::npos) << "as many pages long as it fills";
  EXPECT_EQ(form.find("landscape"), std::string::npos);
  // H200 has a format but no value, so the print area ends at F136, the last cell with content.
  EXPECT_NE(names.find("Form!$B$2:$F$136"), std::string::npos) << "a formatted empty cell prints nothing";
  // The filled cells of this sheet reach column N, the 14th, which turns the page; the form, which
  // ends at F, stays upright.
  EXPECT_NE(table.find("orientation=\"landscape\""), std::string::npos);
  EXPECT_NE(names.find("Table!$B$3:$N$7"), std::string::npos);
  // A sheet without cells gets no page setup at all.
  EXPECT_EQ(empty.find("fitToPage"), std::string::npos);
}

// A text wider than its cell runs on over the empty cells to its right; the print area takes
// them in, up to a filled cell, which cuts the text on screen as on paper.
TEST(SpreadsheetTest, APrintedSheetHasRoomForTheTextsThatRunOnToTheRight) {
  struct Case {
    const char* source;
    std::string f9;  // a text put into F9 by the program, when not empty
    const char* area;
  };
  // In the first case about 2.6 cm of the text do not fit into F, which takes in G and then H. In
  // the third case the same text meets a filled G9, and the area ends there.
  const Case cases[] = {
      // 40 characters (about 7.6 cm) in a 5 cm last column: on over G and H.
      {"width | F | 5.0\ntext | B2 | Title\n", "Demineralisation, Existing plant Retrofit", "$B$2:$H$9"},
      // A bold title in a narrow first column, wider than the whole table.
      {"width | B | 2.0\ntext | B2 | An incident report of the program, in full | bold\ntext | C9 | x\n", "",
       "$B$2:$F$9"},
      // Stopped by the filled cell beside it: nothing more to print.
      {"width | F | 5.0\ntext | G9 | y\n", "Demineralisation, Existing plant Retrofit", "$F$9:$G$9"},
      // Texts that fit, and a long text of several lines, which wraps in its own cell.
      {"width | F | 5.0\ntext | B2 | Title\n", "a text of two lines\nthat wraps in its own cell", "$B$2:$F$9"},
  };
  for (const Case& c : cases) {
    test::TempFolder tmp;
    Workbook book = ParseWorkbookSource(std::string("sheet | Form\n") + c.source, "Pages");
    // An empty f9 leaves the cell unset; the second case gets its row 9 from the text in C9
    // instead.
    if (!c.f9.empty()) book.Sheet(1).SetValue("F9", c.f9);
    WriteWorkbookFile(book, tmp / "Pages.xlsx");
    const test::XlsxWorkbook back = test::ReadXlsxFile(tmp / "Pages.xlsx");
    EXPECT_NE(back.Members.at("xl/workbook.xml").find(std::string("Form!") + c.area), std::string::npos)
        << c.source << c.f9;
  }
}

TEST(SpreadsheetTest, AHandedOverWorkbookIsANewFileAndAFailedFolderLeavesNone) {
  test::TempFolder tmp;
  HeadlessBackend backend;
  Ui ui{backend};
  Workbook book("Report");
  book.AddSheet("S").SetValue("A1", std::string("x"));
  // Occupies the second name in advance. The first hand-over finds "Report.xlsx" free, and the
  // next one has to skip "(2)" and take "(3)" without touching this file.
  test::WriteFileBytes(tmp / "out" / "Report (2).xlsx", "an earlier export");
  const WorkbookHandOver first = ui.HandOverWorkbook(book, tmp / "out");
  const WorkbookHandOver second = ui.HandOverWorkbook(book, tmp / "out");
  EXPECT_TRUE(first.Opened);
  EXPECT_EQ(first.File, tmp / "out" / "Report.xlsx");
  EXPECT_EQ(second.File, tmp / "out" / "Report (3).xlsx");
  EXPECT_EQ(test::ReadFileBytes(tmp / "out" / "Report (2).xlsx"), "an earlier export");
  EXPECT_EQ(std::get<std::string>(test::ReadXlsxFile(second.File).Book.Sheet(1).Value("A1")), "x");
  ASSERT_EQ(backend.FilesOpened().size(), 2u);
  EXPECT_EQ(backend.FilesOpened()[1], second.File);
  // No temporary file stays beside them.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(tmp / "out")) {
    ++files;
    // A leading dot marks a temporary file.
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
  }
  // The earlier export and the two workbooks handed over.
  EXPECT_EQ(files, 3);

  // A program that cannot open the file is no exception: the result carries the reason, and the
  // written workbook stays on disk.
  backend.FailNextOpen("no program for the file");
  const WorkbookHandOver unopened = ui.HandOverWorkbook(book, tmp / "out");
  EXPECT_FALSE(unopened.Opened);
  EXPECT_EQ(unopened.Error, "no program for the file");
  EXPECT_TRUE(std::filesystem::is_regular_file(unopened.File));

  test::WriteFileBytes(tmp / "file", "x");
  // "file" is a regular file, so no folder can be made below it. This failure is thrown, since
  // there is no workbook to point to.
  EXPECT_THROW((void)ui.HandOverWorkbook(book, tmp / "file" / "out"), core::FileError);
  // The refused opening counts as an attempt, which makes three; the hand-over that threw never
  // got as far as opening.
  EXPECT_EQ(backend.FilesOpened().size(), 3u);
}

// The library writes each part to a file of its own before it packs them; a part whose writing
// fails (here past a file-size limit the packed workbook stays under) must not go in short.
TEST(SpreadsheetTest, AWorkbookWithAPartThatFailedToWriteIsRefusedAndLeavesNothing) {
  test::TempFolder tmp;
  HeadlessBackend backend;
  Ui ui{backend};
  Workbook book("Incident");
  Worksheet& sheet = book.AddSheet("Log");
  // 2000 equal texts make a large sheet part that packs down to very little, so a limit can lie
  // between the two sizes.
  for (int row = 1; row <= 2000; ++row) sheet.SetValue(CellAddress{1, row}, std::string("the same line"));
  const WorkbookHandOver whole = ui.HandOverWorkbook(book, tmp / "out");
  // Makes sure that the packed workbook fits under the limit of 20000 set below. Otherwise the
  // failure could come from the archive and not from the part.
  ASSERT_LT(std::filesystem::file_size(whole.File), 20000u);
  struct stat st {};
  ASSERT_EQ(::stat(whole.File.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  // Leaves the folder empty, so that the last check can tell whether the failed attempt left
  // something behind.
  std::filesystem::remove(whole.File);

  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default SIGXFSZ ends the process. When it is ignored, the write past the limit fails with
  // an error that the program can report.
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered. The hard limit stays as it was, which lets the test raise the
  // soft one again.
  small.rlim_cur = 20000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The message is kept and checked after the limit is lifted, so the test's own output is not cut
  // by it.
  std::string error;
  try {
    (void)ui.HandOverWorkbook(book, tmp / "out");
  } catch (const SpreadsheetError& e) {
    error = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_NE(error.find("xl/worksheets/sheet1.xml is not whole"), std::string::npos) << error;
  // The one opening is that of the whole workbook at the start; the refused one was never passed
  // on.
  EXPECT_EQ(backend.FilesOpened().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(tmp / "out"));
}

// A workbook that meets a full disk is refused with the system's reason and the name the engineer
// knows it by, never the file it was being written to.
TEST(SpreadsheetTest, AWorkbookWrittenToAFullDiskSaysSoAndNamesTheWorkbook) {
  // On Linux each write to this device fails with ENOSPC, which stands in for a full disk. Systems
  // without it skip the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device to write to";
  test::TempFolder tmp;
  Workbook book("CodInfo");
  book.AddSheet("S").SetValue("A1", std::string("x"));
  // The link has the name the workbook is written to, so its bytes go to the full device.
  std::filesystem::create_symlink("/dev/full", tmp / ".CodInfo.xlsx.tmp");
  try {
    // The second path is where the bytes go, the third is the name used in messages.
    WriteWorkbookFile(book, tmp / ".CodInfo.xlsx.tmp", tmp / "CodInfo.xlsx");
    FAIL() << "written to a full disk";
  } catch (const SpreadsheetError& e) {
    const std::string said = e.what();
    EXPECT_EQ(e.SystemError, ENOSPC) << said;
    EXPECT_NE(said.find(std::strerror(ENOSPC)), std::string::npos) << said;
    EXPECT_NE(said.find((tmp / "CodInfo.xlsx").string()), std::string::npos) << said;
    // The name searched for starts with a dot, so the "CodInfo.xlsx" expected above does not match
    // it.
    EXPECT_EQ(said.find(".CodInfo.xlsx.tmp"), std::string::npos) << said;
  }
}

// A zip archive of the members, stored unpacked, its check sums made for what it holds.
std::string StoredZip(const std::map<std::string, std::string>& members) {
  // Appends the lowest bytes of v, least significant first, as the zip format wants: 0x04034b50 in
  // 4 bytes becomes 50 4b 03 04, which starts with "PK".
  auto le = [](std::string& out, std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
  };
  // The members go into `archive` one after another, while their directory entries collect in
  // `directory`, which is appended when all members are in.
  std::string archive, directory;
  for (const auto& [name, bytes] : members) {
    // Taken over the bytes as given, damaged or not, so an archive with a hole still passes its
    // own check sums.
    const auto crc = static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    const auto size = static_cast<std::uint32_t>(bytes.size());
    // Must be read before the local header is added: the directory entry points to the start of
    // that header.
    const auto offset = static_cast<std::uint32_t>(archive.size());
    le(archive, 0x04034b50, 4);
    le(archive, 20, 2);
    le(archive, 0, 2);
    le(archive, 0, 2);  // stored
    le(archive, 0, 4);
    le(archive, crc, 4);
    // The compressed and the plain size are the same, because the member is stored unpacked.
    le(archive, size, 4);
    le(archive, size, 4);
    le(archive, static_cast<std::uint32_t>(name.size()), 2);
    le(archive, 0, 2);
    archive += name + bytes;
    // The directory entry repeats the check sum, sizes and name of the local header and adds the
    // offset.
    le(directory, 0x02014b50, 4);
    le(directory, 20, 2);
    le(directory, 20, 2);
    le(directory, 0, 2);
    le(directory, 0, 2);
    le(directory, 0, 4);
    le(directory, crc, 4);
    le(directory, size, 4);
    le(directory, size, 4);
    le(directory, static_cast<std::uint32_t>(name.size()), 2);
    le(directory, 0, 2);
    le(directory, 0, 2);
    le(directory, 0, 2);
    le(directory, 0, 2);
    le(directory, 0, 4);
    le(directory, offset, 4);
    directory += name;
  }
  // The start of the directory, taken before it is appended; the end record needs it.
  const auto at = static_cast<std::uint32_t>(archive.size());
  archive += directory;
  le(archive, 0x06054b50, 4);
  le(archive, 0, 4);
  // The end record holds the number of entries twice, for this disk and for the whole archive,
  // which are equal in a single file.
  le(archive, static_cast<std::uint32_t>(members.size()), 2);
  le(archive, static_cast<std::uint32_t>(members.size()), 2);
  le(archive, static_cast<std::uint32_t>(directory.size()), 4);
  le(archive, at, 4);
  le(archive, 0, 2);
  return archive;
}

// A write in the middle of a part that failed while the later ones went through leaves a hole
// in the part, and the archive's check sums agree with it: the read-back finds the hole.
TEST(SpreadsheetTest, APartWithAHoleInTheMiddleIsFoundBeforeTheWorkbookIsHandedOver) {
  test::TempFolder tmp;
  Workbook book("Coding");
  Worksheet& sheet = book.AddSheet("Codes");
  // The texts differ from row to row, so the sheet and the shared texts both grow well past the
  // blocks cut out below.
  for (int row = 1; row <= 400; ++row) {
    sheet.SetValue(CellAddress{1, row}, "resin code line " + std::to_string(row));
    sheet.SetValue(CellAddress{2, row}, row * 1.25);
  }
  book.AddSheet("Notes").SetValue("A1", std::string("checked"));
  const fs::path good = tmp / "good.xlsx";
  WriteWorkbookFile(book, good);
  // The undamaged parts, from which the damaged versions are made; both lambdas work on a copy.
  const std::map<std::string, std::string> parts = test::ReadZipMembers(test::ReadFileBytes(good));
  auto without = [&](const std::string& part, std::size_t at, std::size_t count) {
    std::map<std::string, std::string> damaged = parts;
    damaged.at(part).erase(at, count);
    return damaged;
  };
  auto withoutRow = [&](const std::string& part, int row) {
    std::map<std::string, std::string> damaged = parts;
    std::string& x = damaged.at(part);
    // The closing quote belongs to the search text: without it, row 1 would also match row 10 or
    // 100.
    const std::size_t from = x.find("<row r=\"" + std::to_string(row) + "\"");
    // Cuts from the opening tag to the end of "</row>", whose 6 characters are added to its
    // position. The XML stays well formed, so nothing but a comparison with the workbook can show
    // the loss.
    x.erase(from, x.find("</row>", from) + 6 - from);
    return damaged;
  };
  const std::size_t sheetSize = parts.at("xl/worksheets/sheet1.xml").size();
  const std::size_t textsSize = parts.at("xl/sharedStrings.xml").size();
  // Guarantees that the cut from 4096 to 8191 lies inside the part, with content before and after
  // it.
  ASSERT_GT(sheetSize, 3 * 4096u);
  ASSERT_GT(textsSize, 3 * 4096u);
  const struct {
    const char* what;
    std::map<std::string, std::string> members;
    const char* said;  // empty: whole
  } cases[] = {
      {"as written", parts, ""},
      {"a block gone from the sheet", without("xl/worksheets/sheet1.xml", 4096, 4096), "xl/worksheets/sheet1.xml"},
      {"a block gone from the texts", without("xl/sharedStrings.xml", 4096, 4096), "xl/sharedStrings.xml"},
      {"a few bytes gone from the styles", without("xl/styles.xml", parts.at("xl/styles.xml").size() / 2, 7),
       "xl/styles.xml"},
      {"a whole row gone", withoutRow("xl/worksheets/sheet1.xml", 200), "xl/worksheets/sheet1.xml lacks the cell A200"},
      {"the second sheet's row gone", withoutRow("xl/worksheets/sheet2.xml", 1),
       "xl/worksheets/sheet2.xml lacks the cell A1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = tmp / "damaged.xlsx";
    test::WriteFileBytes(file, StoredZip(c.members));
    std::string error;
    try {
      // Compares the file with the workbook in memory, which is how a missing row can be named by
      // its first cell, A200.
      CheckWorkbookFile(book, file);
    } catch (const SpreadsheetError& e) {
      error = e.what();
    }
    if (std::string_view(c.said).empty()) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find(c.said), std::string::npos) << error;
      // Besides the damaged part, the message has to name the workbook and the file.
      EXPECT_NE(error.find("The workbook \"Coding\" cannot be written as " + file.string()), std::string::npos)
          << error;
    }
  }
}

TEST(SpreadsheetTest, TheOpenerRefusesAFileThatIsNotThere) {
  test::TempFolder tmp;
  HeadlessBackend backend;
  Ui ui{backend};
  EXPECT_FALSE(ui.OpenWrittenFile(tmp / "missing.pdf").Opened);
  // A folder exists but is no file to open, so it is refused like the missing one, and neither
  // reaches the backend.
  EXPECT_FALSE(ui.OpenWrittenFile(tmp.Path()).Opened);
  EXPECT_TRUE(backend.FilesOpened().empty());
  test::WriteFileBytes(tmp / "report.pdf", "%PDF-1.4");
  EXPECT_TRUE(ui.OpenWrittenFile(tmp / "report.pdf").Opened);
  ASSERT_EQ(backend.FilesOpened().size(), 1u);
  // The backend is given an absolute path, which does not depend on the working directory of the
  // program that opens it.
  EXPECT_TRUE(backend.FilesOpened()[0].is_absolute());
}

}  // namespace
}  // namespace plz::ui
