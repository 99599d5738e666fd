#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/NumberText.h"
#include "ui/Types.h"

namespace plz::ui {

// Paper sizes, orientations, scale modes and print qualities as the platform numbers them.
namespace paper {
constexpr int Letter = 1;
constexpr int A4 = 9;
}  // namespace paper
namespace orientation {
constexpr int Portrait = 1;
constexpr int Landscape = 2;
}  // namespace orientation
namespace scale {
constexpr int Twips = 1;
constexpr int Centimetres = 7;
}  // namespace scale
constexpr int kHighPrintQuality = -4;
constexpr double kTwipsPerCm = 1440.0 / 2.54;

// The name of the printer that writes PDF files itself; it is always in the list.
inline constexpr const char* kPdfWriterName = "Plenzo PDF Writer";

// One thing put on a page, in twips from the top-left corner of the printable area.
struct PrintedItem {
  enum class Kind { Text, Picture };
  Kind Type = Kind::Text;
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
  std::string Text;  // UTF-8
  Font TextFont;
  Colour Color = 0;  // 0x00BBGGRR; system colours are already black here
  std::filesystem::path PictureFile;
  int Line = 0;       // the print line of the page it stands on, from 1
  double Column = 0;  // X in print columns of its font, from 1 (Tab(n) gives n)
};

struct PrintedPage {
  std::vector<PrintedItem> Items;
  int LinesEnded = 0;  // line ends on this page
};

// A document as it goes to the printer at EndDoc.
struct PrintedDocument {
  std::string PrinterName;
  std::string Title;  // the project's name; the PDF writer names its file after it
  std::filesystem::path PdfFolder;
  int Orientation = orientation::Portrait;
  int PaperSize = paper::A4;
  int PrintQuality = kHighPrintQuality;
  std::vector<PrintedPage> Pages;
};

// The printable area of a page, in twips.
struct PrintArea {
  double Width = 0;
  double Height = 0;
};

// The printers of the desktop: their names, their font metrics and pages, and the printing of
// a finished document. The Qt backend has the real ones; the headless backend records.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  virtual std::vector<std::string> Printers() = 0;
  virtual std::string DefaultPrinter() = 0;
  virtual std::vector<std::string> Fonts(const std::string& printer) = 0;
  virtual PrintArea Area(const std::string& printer, int paperSize, int orientation) = 0;
  virtual double TextWidth(const std::string& printer, const Font& font, const std::string& text) = 0;
  virtual double TextHeight(const std::string& printer, const Font& font) = 0;
  virtual double AverageCharWidth(const std::string& printer, const Font& font) = 0;
  // Width and height of a picture at its own resolution, in twips; none when it is no picture.
  virtual std::optional<std::pair<double, double>> PictureSize(const std::filesystem::path& file) = 0;
  // Prints a finished document; false when the printer refused it.
  virtual bool Print(const PrintedDocument& document) = 0;
};

// A printer that records: every document printed is kept, fonts are measured roughly (half the
// size wide, 1.15 times high, columns 0.44 of the size), pages are A4 or Letter less 1/6 inch on
// each side. Tests set the printers and make the next print fail.
class HeadlessPrintDevice : public PrintDevice {
 public:
  HeadlessPrintDevice();
  void SetPrinters(std::vector<std::string> printers, std::string defaultPrinter);
  void SetFonts(std::vector<std::string> fonts) { fonts_ = std::move(fonts); }
  void FailNextPrint() { failNext_ = true; }
  const std::vector<PrintedDocument>& Documents() const { return documents_; }
  void ClearDocuments() { documents_.clear(); }

  std::vector<std::string> Printers() override { return printers_; }
  std::string DefaultPrinter() override { return default_; }
  std::vector<std::string> Fonts(const std::string&) override { return fonts_; }
  PrintArea Area(const std::string& printer, int paperSize, int orientation) override;
  double TextWidth(const std::string& printer, const Font& font, const std::string& text) override;
  double TextHeight(const std::string& printer, const Font& font) override;
  double AverageCharWidth(const std::string& printer, const Font& font) override;
  std::optional<std::pair<double, double>> PictureSize(const std::filesystem::path& file) override;
  bool Print(const PrintedDocument& document) override;

 private:
  std::vector<std::string> printers_;
  std::string default_;
  std::vector<std::string> fonts_;
  std::vector<PrintedDocument> documents_;
  bool failNext_ = false;
};

// The paper of a size and orientation less the margin the program's pages keep, in twips.
PrintArea PageArea(int paperSize, int orientation);
inline constexpr double kPageMarginTwips = 240;
// Paper width and height in twips (portrait).
std::pair<double, double> PaperTwips(int paperSize);

// Print items: Tab(n) moves to column n; Comma() to the next 14-column zone; text; numbers,
// which print as " 12.3 " (the sign's place and a blank after).
struct PrintTab {
  int Column = 1;
};
inline PrintTab Tab(int column) { return PrintTab{column}; }
struct PrintComma {};
inline PrintComma Comma() { return {}; }
using PrintItem = std::variant<std::string, PrintTab, PrintComma, double, int>;

// The printer of the program, with the platform's semantics: print statements of items at the
// current position, fonts and colours switched between items, scale modes, pictures, pages and
// documents. One per application object (Ui::ThePrinter). Errors are raised as UiError with the
// platform's numbers (380 invalid value, 53 missing picture, 481 invalid picture, 482 printer
// error).
class Printer {
 public:
  explicit Printer(PrintDevice& device);
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  PrintDevice& Device() const { return *device_; }

  // The printers of the desktop and the one in use.
  std::vector<std::string> Printers() const;
  // The desktop's default until one is selected; the device is first asked here, not at start.
  const std::string& DeviceName() const;
  void SelectPrinter(const std::string& name);  // 380 when no such printer
  void SelectDefaultPrinter();
  std::vector<std::string> Fonts() const;

  int Orientation() const { return orientation_; }
  void SetOrientation(int v);  // 1 portrait, 2 landscape
  int PaperSize() const { return paperSize_; }
  void SetPaperSize(int v);  // 1 Letter, 9 A4
  int PrintQuality() const { return quality_; }
  void SetPrintQuality(int v);
  int ScaleMode() const { return scaleMode_; }
  void SetScaleMode(int v);  // 1 twips, 7 centimetres
  double ScaleWidth() const;
  double ScaleHeight() const;

  double CurrentX() const;
  double CurrentY() const;
  void SetCurrentX(double v);
  void SetCurrentY(double v);

  const Font& CurrentFont() const { return font_; }
  void SetFontName(const std::string& name) { font_.Name = name; }
  void SetFontSize(double points);
  void SetFontBold(bool v) { font_.Bold = v; }
  void SetFontItalic(bool v) { font_.Italic = v; }
  void SetFontUnderline(bool v) { font_.Underline = v; }
  Colour ForeColor() const { return foreColor_; }
  void SetForeColor(Colour c) { foreColor_ = c; }
  void SetNumberSeparators(const core::NumberSeparators& seps) { seps_ = seps; }

  // A print statement that keeps the line open, and one that ends it (an empty one prints an
  // empty line).
  void Print(std::initializer_list<PrintItem> items);
  void PrintLine(std::initializer_list<PrintItem> items = {});

  // A picture with its top-left corner at (x, y) in scale units, at its own size or stretched.
  void PaintPicture(const std::filesystem::path& file, double x, double y, std::optional<double> width = {},
                    std::optional<double> height = {});

  double TextWidth(const std::string& text) const;  // scale units
  double TextHeight() const;

  // The page being printed, from 1.
  int Page() const { return page_; }
  void NewPage();
  // Sends the document to the printer (482 when it refuses it) and starts afresh.
  void EndDoc();
  // Drops the document.
  void KillDoc();
  // Whether a document has begun since the last EndDoc or KillDoc.
  bool DocumentOpen() const { return open_; }
  // Line ends since the document began.
  int LinesPrinted() const { return lines_; }

  // What the PDF writer names its file after, and where it puts it.
  void SetDocumentTitle(std::string title) { title_ = std::move(title); }
  void SetPdfFolder(std::filesystem::path folder) { pdfFolder_ = std::move(folder); }
  const std::filesystem::path& PdfFolder() const { return pdfFolder_; }

 private:
  double ToTwips(double v) const;
  double FromTwips(double v) const;
  PrintArea Area() const;
  PrintedPage& CurrentPage();
  void PrintItemNow(const PrintItem& item);
  void PlaceText(const std::string& text);
  void EndLine();
  void BreakPage(bool automatic);
  void Reset();

  PrintDevice* device_;
  mutable std::optional<std::string> printer_;  // none: the default, not asked yet
  int orientation_ = orientation::Portrait;
  int paperSize_ = paper::A4;
  int quality_ = kHighPrintQuality;
  int scaleMode_ = scale::Twips;
  Font font_{"Arial", 10};
  Colour foreColor_ = 0;
  core::NumberSeparators seps_ = core::SeparatorsFor('.');
  double x_ = 0;  // twips
  double y_ = 0;
  int page_ = 1;
  int line_ = 1;
  int lines_ = 0;
  bool open_ = false;
  bool autoBroken_ = false;  // the current page began by itself at the bottom of the last one
  std::vector<PrintedPage> pages_;
  std::string title_;
  std::filesystem::path pdfFolder_;
};

// The PDF writer's file name for a document title: characters a file name cannot hold become
// "_", blanks and dots at either end go, at most 80 characters; "Plenzo" for an empty title.
std::string SafeDocumentName(const std::string& title);
// The first of "name.pdf", "name (2).pdf", ... that no file in the folder has; bounded, the last
// candidate is returned when all are taken.
std::filesystem::path FreePdfName(const std::filesystem::path& folder, const std::string& title);

// Reading a document in tests and checks: the text items of a line of a page, left to right,
// and the text at a column (within half a column) of a line; "" when none.
std::vector<const PrintedItem*> ItemsOnLine(const PrintedPage& page, int line);
std::string TextAt(const PrintedPage& page, int line, int column);

}  // namespace plz::ui
