#include <gtest/gtest.h>

#include "core/DataSources.h"
#include "core/FileError.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Spreadsheet.h"
#include "ui/Ui.h"

namespace plz::ui {
namespace {

TEST(SpreadsheetTest, CellAddressesReadAndSpellBack) {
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
      EXPECT_EQ(ParseCellAddress(CellName(*address)), address) << text;
    }
  }
  EXPECT_EQ(CellName({26, 3}), "Z3");
  EXPECT_EQ(CellName({28, 1}), "AB1");
}

TEST(SpreadsheetTest, AWorksheetRefusesCellsItDoesNotHave) {
  Workbook book("b");
  Worksheet& sheet = book.AddSheet("S");
  sheet.SetValue("B2", 1.5);
  EXPECT_EQ(std::get<double>(sheet.Value("b2")), 1.5);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.Value("C3")));
  EXPECT_THROW(sheet.SetValue("B0", 1.0), SpreadsheetError);
  EXPECT_THROW(sheet.SetValue("B3", std::numeric_limits<double>::infinity()), SpreadsheetError);
  EXPECT_THROW((void)book.Sheet(2), SpreadsheetError);
  EXPECT_THROW((void)book.Sheet(0), SpreadsheetError);
}

TEST(SpreadsheetTest, ATemplateNamesTheLineItCannotRead) {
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
      ADD_FAILURE() << source;
    } catch (const core::SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
    }
  }
}

TEST(SpreadsheetTest, TheFlatDocumentHoldsValuesFormatsAndEscapedTexts) {
  Workbook book = ParseWorkbookSource(
      "sheet | Ion <variation>\n"
      "width | B | 4.5\n"
      "text | B2 | Cl & \"SO4\" | bold\n"
      "number | D2 | 0.1\n"
      "format | D4 | decimals=2\n",
      "IonicVar");
  Worksheet& sheet = book.Sheet(1);
  sheet.SetValue("D4", 276.25);
  sheet.SetValue("E4", std::int64_t{15});
  sheet.SetValue("F4", std::string("two\nlines\x01"));
  const std::string xml = FlatOdsText(book);
  const char* expected[] = {
      "table:name=\"Ion &lt;variation&gt;\"",
      "style:column-width=\"4.5cm\"",
      "<table:table-row table:number-rows-repeated=\"1\"><table:table-cell/></table:table-row>",
      "<table:table-cell table:number-columns-repeated=\"1\"/><table:table-cell table:style-name=\"cebg\" "
      "office:value-type=\"string\"><text:p>Cl &amp; &quot;SO4&quot;</text:p>",
      // B2 and D2 in one row, C2 left empty between them.
      "&quot;SO4&quot;</text:p></table:table-cell><table:table-cell table:number-columns-repeated=\"1\"/>"
      "<table:table-cell office:value-type=\"float\" office:value=\"0.1\"><text:p>0.1</text:p></table:table-cell>"
      "</table:table-row>",
      "table:style-name=\"cen2\" office:value-type=\"float\" office:value=\"276.25\"><text:p>276.25</text:p>",
      "office:value=\"15\"><text:p>15</text:p>",
      "<text:p>two</text:p><text:p>lines</text:p></table:table-cell></table:table-row>",
      "number:decimal-places=\"2\"",
      "<style:text-properties fo:font-weight=\"bold\"/>",
  };
  for (const char* part : expected) EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;
  EXPECT_EQ(xml.find('\x01'), std::string::npos);
}

TEST(SpreadsheetTest, AHandedOverWorkbookIsANewFileAndAFailedFolderLeavesNone) {
  test::TempFolder tmp;
  HeadlessBackend backend;
  Ui ui{backend};
  Workbook book("Report");
  book.AddSheet("S").SetValue("A1", std::string("x"));
  const WorkbookHandOver first = ui.HandOverWorkbook(book, tmp / "out");
  const WorkbookHandOver second = ui.HandOverWorkbook(book, tmp / "out");
  EXPECT_TRUE(first.Opened);
  EXPECT_EQ(first.File, tmp / "out" / "Report.fods");
  EXPECT_EQ(second.File, tmp / "out" / "Report (2).fods");
  EXPECT_EQ(test::ReadFileBytes(first.File), FlatOdsText(book));
  ASSERT_EQ(backend.WorkbooksOpened().size(), 2u);
  EXPECT_EQ(backend.WorkbooksOpened()[1].File, second.File);

  test::WriteFileBytes(tmp / "file", "x");
  EXPECT_THROW((void)ui.HandOverWorkbook(book, tmp / "file" / "out"), core::FileError);
  EXPECT_EQ(backend.WorkbooksOpened().size(), 2u);
}

}  // namespace
}  // namespace plz::ui
