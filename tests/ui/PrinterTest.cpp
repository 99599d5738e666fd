#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/Bitmaps.h"
#include "support/TempFolder.h"
#include "ui/PictureInfo.h"
#include "ui/Printer.h"
#include "ui/Types.h"

namespace plz::test {
namespace {

using ui::Comma;
using ui::PrintedItem;
using ui::Tab;

// The recording device at 10 points: a column is 88 twips, a character 100 twips wide, a line
// 230 twips high.
class PrinterTest : public ::testing::Test {
 protected:
  ui::HeadlessPrintDevice device;
  ui::Printer printer{device};

  const ui::PrintedDocument& EndAndGet() {
    printer.EndDoc();
    EXPECT_FALSE(device.Documents().empty());
    return device.Documents().back();
  }
};

TEST_F(PrinterTest, TabsTakeTheirColumnOrTheNextLine) {
  struct Case {
    const char* what;
    int first;  // column of the first text
    const char* text;
    int second;  // the tab after it
    int line;    // where the second text lands
  };
  const std::vector<Case> cases = {
      {"ahead of the position", 5, "abc", 20, 1},
      {"just past the column", 1, "abcd", 5, 2},  // 4 x 100 twips = column 5.55: past 5
      {"behind the position", 30, "abcdef", 10, 2},
      {"column 0 counts as 1", 1, "", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer.KillDoc();
    printer.Print({Tab(c.first), c.text, Tab(c.second), "X"});
    printer.PrintLine();
    const auto& doc = EndAndGet();
    const auto& page = doc.Pages.at(0);
    EXPECT_EQ(ui::TextAt(page, c.line, std::max(c.second, 1)), "X");
  }
  // A tab on exactly the current column keeps the line.
  printer.Print({Tab(11), "A"});
  printer.SetCurrentX(20 * 88);
  printer.PrintLine({Tab(21), "B"});
  EXPECT_EQ(ui::TextAt(EndAndGet().Pages.at(0), 1, 21), "B");
}

TEST_F(PrinterTest, CommaMovesToTheNextZoneOfFourteenColumns) {
  printer.PrintLine({Comma(), "a"});
  printer.PrintLine({"abcdefghijklmn", Comma(), "b"});  // 1400 twips: past zone 2 (1232)
  printer.PrintLine({"x", Comma(), "c", Comma(), "d"});
  const auto& page = EndAndGet().Pages.at(0);
  EXPECT_EQ(ui::TextAt(page, 1, 15), "a");
  EXPECT_EQ(ui::TextAt(page, 2, 29), "b");
  EXPECT_EQ(ui::TextAt(page, 3, 15), "c");
  EXPECT_EQ(ui::TextAt(page, 3, 29), "d");
}

TEST_F(PrinterTest, NumbersPrintWithTheSignPlaceAndABlankAfter) {
  printer.PrintLine({"Page", 3});
  printer.PrintLine({-2.5, 0.5, 1234567.0});
  const auto& page = EndAndGet().Pages.at(0);
  auto texts = [&](int line) {
    std::vector<std::string> out;
    for (const PrintedItem* item : ui::ItemsOnLine(page, line)) out.push_back(item->Text);
    return out;
  };
  EXPECT_EQ(texts(1), (std::vector<std::string>{"Page", " 3 "}));
  EXPECT_EQ(texts(2), (std::vector<std::string>{"-2.5 ", " .5 ", " 1234567 "}));
  // The number follows the label at its width: 4 characters.
  EXPECT_DOUBLE_EQ(ui::ItemsOnLine(page, 1)[1]->X, 400);
}

TEST_F(PrinterTest, FontsAndColoursApplyToTheItemsAfterThem) {
  printer.SetFontName("Times New Roman");
  printer.SetFontSize(14);
  printer.SetFontBold(true);
  printer.SetForeColor(0xFF0000);
  printer.Print({Tab(4), "Title"});
  printer.SetFontBold(false);
  printer.SetFontSize(9);
  printer.SetForeColor(ui::sys::ButtonText);
  printer.PrintLine({"plain"});
  const auto items = ui::ItemsOnLine(EndAndGet().Pages.at(0), 1);
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[0]->TextFont, (ui::Font{"Times New Roman", 14, true, false}));
  EXPECT_EQ(items[0]->Color, 0xFF0000U);
  EXPECT_DOUBLE_EQ(items[0]->Column, 4);
  EXPECT_DOUBLE_EQ(items[0]->X, 3 * 14 * 20 * 0.44);  // columns of the font in force
  EXPECT_EQ(items[1]->TextFont.Size, 9);
  EXPECT_FALSE(items[1]->TextFont.Bold);
  EXPECT_EQ(items[1]->Color, 0U) << "a system colour prints black";
  EXPECT_THROW(printer.SetFontSize(0), ui::UiError);
}

TEST_F(PrinterTest, LinesAdvanceByTheHeightOfTheFontInForce) {
  printer.PrintLine({"one"});
  printer.PrintLine();  // an empty line
  printer.SetFontSize(20);
  printer.Print({"two"});
  EXPECT_DOUBLE_EQ(printer.CurrentY(), 460);
  EXPECT_DOUBLE_EQ(printer.CurrentX(), 3 * 200);
  printer.PrintLine();
  EXPECT_DOUBLE_EQ(printer.CurrentY(), 460 + 460);
  EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
  EXPECT_EQ(printer.LinesPrinted(), 3);
  const auto& page = EndAndGet().Pages.at(0);
  EXPECT_EQ(ui::TextAt(page, 3, 1), "two");
  EXPECT_EQ(page.LinesEnded, 3);
}

TEST_F(PrinterTest, APageBreaksByItselfAtTheBottom) {
  // A4 less the margins holds 71 lines of 230 twips.
  for (int i = 1; i <= 75; ++i) printer.PrintLine({"line " + std::to_string(i)});
  EXPECT_EQ(printer.Page(), 2);
  const auto& doc = EndAndGet();
  ASSERT_EQ(doc.Pages.size(), 2U);
  EXPECT_EQ(ui::TextAt(doc.Pages[0], 71, 1), "line 71");
  EXPECT_EQ(ui::TextAt(doc.Pages[1], 1, 1), "line 72");
  EXPECT_DOUBLE_EQ(ui::ItemsOnLine(doc.Pages[1], 1)[0]->Y, 0);

  // Ending the last line of a page does not leave an empty page behind.
  for (int i = 1; i <= 71; ++i) printer.PrintLine({"x"});
  EXPECT_EQ(printer.Page(), 2);
  EXPECT_EQ(EndAndGet().Pages.size(), 1U);
  // Landscape letter pages are shorter: 12240 - 480 twips hold 51 lines.
  printer.SetPaperSize(ui::paper::Letter);
  printer.SetOrientation(ui::orientation::Landscape);
  for (int i = 1; i <= 52; ++i) printer.PrintLine({"y"});
  EXPECT_EQ(EndAndGet().Pages.size(), 2U);
}

TEST_F(PrinterTest, PicturesAtTheirSizeOrStretchedInBothScaleModes) {
  TempFolder folder;
  // 150 x 60 pixels at 3780 dots per metre (96.012 dpi).
  WriteFileBytes(folder / "Logo.bmp", MakeBmp(150, 60, 3780));
  const double dpi = 3780 * 0.0254;
  printer.SetScaleMode(ui::scale::Centimetres);
  printer.PaintPicture(folder / "Logo.bmp", 14.0, 0.15);
  printer.PaintPicture(folder / "Logo.bmp", 1.0, 2.0, 5.0, 2.5);
  printer.SetScaleMode(ui::scale::Twips);
  printer.PaintPicture(folder / "Logo.bmp", 100, 200, 3000, 1000);
  EXPECT_DOUBLE_EQ(printer.CurrentX(), 0) << "a picture does not move the print position";
  const auto& items = EndAndGet().Pages.at(0).Items;
  ASSERT_EQ(items.size(), 3U);
  const double cm = 1440 / 2.54;
  EXPECT_EQ(items[0].Type, PrintedItem::Kind::Picture);
  EXPECT_NEAR(items[0].X, 14.0 * cm, 1e-9);
  EXPECT_NEAR(items[0].Y, 0.15 * cm, 1e-9);
  EXPECT_NEAR(items[0].Width, 150 / dpi * 1440, 1e-9);
  EXPECT_NEAR(items[0].Height, 60 / dpi * 1440, 1e-9);
  EXPECT_NEAR(items[1].Width, 5.0 * cm, 1e-9);
  EXPECT_NEAR(items[1].Height, 2.5 * cm, 1e-9);
  EXPECT_DOUBLE_EQ(items[2].X, 100);
  EXPECT_DOUBLE_EQ(items[2].Width, 3000);
}

TEST_F(PrinterTest, AMissingOrBrokenPictureRaisesItsError) {
  TempFolder folder;
  WriteFileBytes(folder / "Broken.bmp", "BM not a picture");
  struct Case {
    std::string file;
    int number;
  };
  for (const Case& c : {Case{"Missing.bmp", 53}, Case{"Broken.bmp", 481}}) {
    try {
      printer.PaintPicture(folder / c.file, 0, 0);
      ADD_FAILURE() << c.file;
    } catch (const ui::UiError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.file;
    }
  }
  EXPECT_FALSE(printer.DocumentOpen());
}

TEST_F(PrinterTest, NewPageEndDocAndKillDoc) {
  printer.SetDocumentTitle("Plant A");
  printer.PrintLine({"page one"});
  printer.NewPage();
  EXPECT_EQ(printer.Page(), 2);
  EXPECT_DOUBLE_EQ(printer.CurrentY(), 0);
  printer.PrintLine({"page two"});
  printer.EndDoc();
  ASSERT_EQ(device.Documents().size(), 1U);
  EXPECT_EQ(device.Documents()[0].Pages.size(), 2U);
  EXPECT_EQ(device.Documents()[0].Title, "Plant A");
  EXPECT_EQ(printer.Page(), 1);

  printer.PrintLine({"dropped"});
  printer.KillDoc();
  printer.EndDoc();  // nothing printed since: nothing goes to the printer
  EXPECT_EQ(device.Documents().size(), 1U);

  // A printer that refuses the document: error 482, and the document is gone.
  printer.PrintLine({"refused"});
  device.FailNextPrint();
  EXPECT_THROW(printer.EndDoc(), ui::UiError);
  EXPECT_FALSE(printer.DocumentOpen());
  printer.PrintLine({"next"});
  EXPECT_EQ(ui::TextAt(EndAndGet().Pages.at(0), 1, 1), "next");
}

TEST_F(PrinterTest, PrinterSelectionAndPageSetUpValues) {
  device.SetPrinters({"Laser", "Draft", ui::kPdfWriterName}, "Draft");
  printer.SelectDefaultPrinter();
  EXPECT_EQ(printer.DeviceName(), "Draft");
  printer.SelectPrinter(ui::kPdfWriterName);
  printer.PrintLine({"x"});
  EXPECT_EQ(EndAndGet().PrinterName, ui::kPdfWriterName);
  EXPECT_THROW(printer.SelectPrinter("Nowhere"), ui::UiError);
  EXPECT_EQ(printer.DeviceName(), ui::kPdfWriterName);
  EXPECT_THROW(printer.SetOrientation(3), ui::UiError);
  EXPECT_THROW(printer.SetPaperSize(5), ui::UiError);
  EXPECT_THROW(printer.SetScaleMode(3), ui::UiError);
  printer.SetPrintQuality(ui::kHighPrintQuality);
  printer.SetScaleMode(ui::scale::Centimetres);
  EXPECT_NEAR(printer.ScaleWidth(), 21.0 - 2 * 240 / (1440 / 2.54), 1e-9);
}

TEST(PictureInfoTest, ReadsBmpAndPngHeaders) {
  const std::string bmp = MakeBmp(7, 3, 11811);
  auto info = ui::ReadPictureInfo(bmp);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Width, 7);
  EXPECT_EQ(info->Height, 3);
  EXPECT_EQ(info->DotsPerMetreX, 11811);
  // A PNG header of 200 x 100 pixels without a physical size: 96 dpi.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\xc8\0\0\0\x64\x08\x02\0\0\0", 29);
  info = ui::ReadPictureInfo(png);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Width, 200);
  EXPECT_EQ(info->Height, 100);
  EXPECT_DOUBLE_EQ(ui::PictureTwips(*info).first, 3000);
  for (const std::string& bad : {std::string("BM"), bmp.substr(0, 20), std::string("GIF89a......"), std::string()}) {
    EXPECT_FALSE(ui::ReadPictureInfo(bad));
  }
}

}  // namespace
}  // namespace plz::test
