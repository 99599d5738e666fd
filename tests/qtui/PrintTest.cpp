/*
 * Prints real PDF files through the print device and reads them back with poppler's command-line
 * tools, so the checks rest on what is in the file and not on what the printer was told. A shared
 * routine prints a two-page document, and the tests look at its page size, fonts, text positions,
 * picture, file name and the notice shown afterwards. Text is checked by turning pdftotext's word
 * boxes into a list and comparing left edges with columns computed from the device's own character
 * widths.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "QtFixture.h"
#include "qtui/Dialogs.h"
#include "qtui/PrintOutput.h"
#include "support/Bitmaps.h"
#include "support/TempFolder.h"
#include "ui/Printer.h"

namespace plz::test {
namespace {

namespace fs = std::filesystem;
using ui::Tab;

// Runs one of poppler's tools; its output. A missing tool fails the test.
std::string Poppler(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  // A tool that does not start within 10 seconds counts as missing. The empty output returned then
  // makes the callers' searches fail as well.
  if (!p.waitForStarted(10000)) {
    ADD_FAILURE() << tool.toStdString() << " is not installed (scripts/install-deps installs poppler-utils)";
    return "";
  }
  p.waitForFinished(60000);
  EXPECT_EQ(p.exitCode(), 0) << tool.toStdString() << ": " << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput().toStdString();
}

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

// The words of a PDF with their left edge and top in points, page by page (pdftotext -bbox).
struct Word {
  // Counted from 1, as the pages of the PDF are.
  int Page;
  double XMin;
  double YMin;
  std::string Text;
};
std::vector<Word> Words(const fs::path& pdf) {
  // The last "-" sends the result to standard output, where Poppler picks it up.
  const std::string html = Poppler("pdftotext", {"-bbox", Q(pdf), "-"});
  std::vector<Word> out;
  int page = 0;
  static const QRegularExpression pageRe("<page ");
  // The right and bottom edges are matched but not captured, so the groups are left edge, top and
  // text. The text is kept as the markup has it: an ampersand in a word would stay escaped.
  static const QRegularExpression wordRe(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>");
  for (const QString& line : QString::fromStdString(html).split('\n')) {
    // The counter goes up at a page's opening tag, before that page's words are read, so the first
    // page's words get 1.
    if (line.contains(pageRe)) ++page;
    const auto m = wordRe.match(line);
    if (m.hasMatch())
      out.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toStdString()});
  }
  return out;
}

// Returns the first word equal to the whole text, so "2" does not match "12.3", or null when there
// is none. The pointer leads into the given vector and lasts no longer than its elements.
const Word* FindWord(const std::vector<Word>& words, const std::string& text) {
  for (const Word& w : words) {
    if (w.Text == text) return &w;
  }
  return nullptr;
}

class PdfPrintTest : public QtFixture {
 protected:
  TempFolder folder;
  // Declared before the printer, which is constructed from it.
  qtui::QtPrintDevice device;
  ui::Printer printer{device};

  // Expects Logo00.bmp in the temporary folder, so a test writes that picture before it calls
  // this. Returns the path of the file just written.
  fs::path PrintTwoPages(int paper, int orientation) {
    printer.SelectPrinter(ui::kPdfWriterName);
    printer.SetPdfFolder(folder / "ProjPdf");
    printer.SetDocumentTitle("Plant A/B: demin");
    printer.SetPaperSize(paper);
    printer.SetOrientation(orientation);
    printer.SetFontName("Arial");
    printer.SetFontSize(10);
    printer.PrintLine({Tab(5), "FIRST", Tab(35), "COLUMN35", Tab(70), "12.3"});
    printer.SetFontBold(true);
    printer.SetFontSize(14);
    printer.SetForeColor(0xFF0000);
    printer.PrintLine({Tab(4), "HEADING"});
    // Centimetres hold for the picture's position alone, 14 across and 0.15 down; the scale goes
    // back to twips before the next page.
    printer.SetScaleMode(ui::scale::Centimetres);
    printer.PaintPicture(folder / "Logo00.bmp", 14.0, 0.15);
    printer.SetScaleMode(ui::scale::Twips);
    printer.NewPage();
    printer.SetFontBold(false);
    printer.SetFontSize(9);
    // Evaluated after NewPage, so the number printed is 2.
    printer.PrintLine({Tab(130), "Page", printer.Page()});
    printer.EndDoc();
    return device.LastPdf();
  }
};

TEST_F(PdfPrintTest, TwoPagesOnEachPaperAndOrientation) {
  // 600 x 240 pixels at 300 dpi: 2 x 0.8 inches.
  WriteFileBytes(folder / "Logo00.bmp", MakeBmp(600, 240, 11811, 0x40));
  // The sizes are in points, 72 to the inch: Letter is 8.5 x 11 inches, hence 612 x 792, and
  // landscape swaps the two.
  struct Case {
    int paper;
    int orientation;
    const char* size;  // as pdfinfo gives it
  };
  const Case cases[] = {
      {ui::paper::A4, ui::orientation::Portrait, "595 x 842 pts (A4)"},
      {ui::paper::A4, ui::orientation::Landscape, "842 x 595 pts (A4)"},
      {ui::paper::Letter, ui::orientation::Portrait, "612 x 792 pts (letter)"},
      {ui::paper::Letter, ui::orientation::Landscape, "792 x 612 pts (letter)"},
  };
  // A set drops equal paths, so its size at the end shows whether each run got a file of its own.
  std::set<fs::path> files;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const fs::path pdf = PrintTwoPages(c.paper, c.orientation);
    ASSERT_TRUE(fs::exists(pdf));
    files.insert(pdf);
    const std::string info = Poppler("pdfinfo", {Q(pdf)});
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find(c.size), std::string::npos) << info;
    EXPECT_NE(info.find("Plant A/B: demin"), std::string::npos) << "the title: " << info;

    // Every font embedded.
    const std::string fonts = Poppler("pdffonts", {Q(pdf)});
    int listed = 0;
    // The first two lines of pdffonts are the heading and its rule.
    for (const QString& line : QString::fromStdString(fonts).split('\n').mid(2)) {
      if (line.trimmed().isEmpty()) continue;
      ++listed;
      // The three yes/no columns are embedded, subset and Unicode map, followed by the two numbers
      // of the object ID. Just the first has to be yes.
      EXPECT_TRUE(line.contains(QRegularExpression(" yes +(yes|no) +(yes|no) +\\d+ +\\d+\\s*$")))
          << "not embedded: " << line.toStdString();
      // The document asks for Arial, and the font found in the file is its Liberation counterpart.
      EXPECT_TRUE(line.contains("Liberation")) << line.toStdString();
    }
    EXPECT_GE(listed, 2) << "regular and bold: " << fonts;

    // Every text at its column: left margin 12 pt plus (column - 1) average widths of its font.
    const auto words = Words(pdf);
    const ui::Font regular{"Arial", 10};
    // The device gives widths in twips, 20 to a point, hence the division. Each size and weight
    // has its own average, so the bold 14-point heading is measured apart from the 10-point line.
    const double column10 = device.AverageCharWidth(ui::kPdfWriterName, regular) / 20.0;
    const double column14 = device.AverageCharWidth(ui::kPdfWriterName, ui::Font{"Arial", 14, true}) / 20.0;
    const double column9 = device.AverageCharWidth(ui::kPdfWriterName, ui::Font{"Arial", 9}) / 20.0;
    struct Expect {
      const char* text;
      int page;
      double x;
    };
    // Tab(35) stands 34 widths from the margin: at an average of 5 points that would be 12 + 34 x
    // 5 = 182. An x of 0 means the position is not checked, as for the page number, which follows
    // "Page" without a Tab.
    for (const Expect& e : {Expect{"FIRST", 1, 12 + 4 * column10}, Expect{"COLUMN35", 1, 12 + 34 * column10},
                            Expect{"12.3", 1, 12 + 69 * column10}, Expect{"HEADING", 1, 12 + 3 * column14},
                            Expect{"Page", 2, 12 + 129 * column9}, Expect{"2", 2, 0}}) {
      const Word* w = FindWord(words, e.text);
      ASSERT_TRUE(w) << e.text << " is not text in the PDF";
      EXPECT_EQ(w->Page, e.page) << e.text;
      if (e.x > 0) {
        EXPECT_NEAR(w->XMin, e.x, 1.0) << e.text;
      }
    }
    // The second line stands one line of 10 points below the first.
    const double line10 = device.TextHeight(ui::kPdfWriterName, regular) / 20.0;
    // Both words were found in the loop above, so neither pointer is null here. The tolerance is
    // wider than for the columns because the heading is set in 14 points and its top is compared
    // with that of 10-point text.
    EXPECT_NEAR(FindWord(words, "HEADING")->YMin - FindWord(words, "FIRST")->YMin, line10, 3.0);

    // The logo at its resolution: 600 x 240 pixels at 300 dpi.
    const std::string images = Poppler("pdfimages", {"-list", Q(pdf)});
    // The pattern runs over the columns of pdfimages from width and height to the horizontal and
    // vertical resolution, so a rescaled picture would fail on the last two.
    EXPECT_TRUE(QString::fromStdString(images).contains(
        QRegularExpression("\\b600 +240 +\\w+ +\\d+ +\\d+ +\\w+ +\\w+ +\\d+ +\\d+ +300 +300")))
        << images;
  }
  // Same title each time: four files, none written over, no temporary file left.
  EXPECT_EQ(files.size(), 4U);
  // The slash and the colon of the title become underscores. The first file takes the plain name,
  // and the fourth run with the same title gets (4).
  EXPECT_TRUE(fs::exists(folder / "ProjPdf" / "Plant A_B_ demin.pdf"));
  EXPECT_TRUE(fs::exists(folder / "ProjPdf" / "Plant A_B_ demin (4).pdf"));
  int entries = 0;
  for (const auto& e : fs::directory_iterator(folder / "ProjPdf")) {
    ++entries;
    EXPECT_EQ(e.path().extension(), ".pdf") << e.path();
  }
  EXPECT_EQ(entries, 4);
}

// After each file the writer says where it is, without stopping the program.
TEST_F(PdfPrintTest, TheWriterSaysWhereTheFileIs) {
  // The notice is the subject here, so a small picture is enough: 60 x 24 pixels.
  WriteFileBytes(folder / "Logo00.bmp", MakeBmp(60, 24, 11811, 0x40));
  EXPECT_EQ(device.PdfNotice(), nullptr);
  const fs::path first = PrintTwoPages(ui::paper::A4, ui::orientation::Portrait);
  auto* notice = dynamic_cast<qtui::MessageDialog*>(device.PdfNotice());
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  // A modal notice would block the other windows until it was answered.
  EXPECT_FALSE(notice->isModal());
  EXPECT_EQ(notice->TextLabel()->text().toStdString(), "The PDF file is written to\n" + first.string());
  const fs::path second = PrintTwoPages(ui::paper::A4, ui::orientation::Portrait);
  ASSERT_NE(first, second);
  // Fetched again, since the second file may have come with another dialog. The differing paths
  // checked above make sure that the text belongs to this file.
  notice = dynamic_cast<qtui::MessageDialog*>(device.PdfNotice());
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->TextLabel()->text().endsWith(Q(second)));
}

TEST_F(PdfPrintTest, ThePdfWriterIsAlwaysAPrinter) {
  const auto printers = printer.Printers();
  // Exactly one entry, so the writer is neither missing from the list nor offered twice.
  EXPECT_EQ(std::count(printers.begin(), printers.end(), ui::kPdfWriterName), 1);
  EXPECT_FALSE(printer.DeviceName().empty());
}

}  // namespace
}  // namespace plz::test
