/*
 * Builds a print job in memory, page by page, and hands it to a PrintDevice as one document.
 * Printed items move a pen kept in twips, and the caller's coordinates are converted by the scale
 * mode on the way in and out. The first item opens the document, a full page starts the next by
 * itself, and EndDoc sends the pages and clears the job, while KillDoc only clears it.
 * HeadlessPrintDevice computes its text measures from the font size and stores the documents it
 * gets. Helpers form PDF file names and find printed text by line and column.
 */
#include "ui/Printer.h"

#include <algorithm>
#include <cmath>

#include "ui/PictureInfo.h"
#include "ui/Text.h"

namespace plz::ui {

namespace {

constexpr int kZoneColumns = 14;
// A tolerance in twips, so that rounding in summed widths and heights does not cause a needless
// line or page break.
constexpr double kEpsilon = 1e-6;

UiError InvalidValue(const std::string& what) { return UiError(380, "Invalid property value: " + what); }

}  // namespace

// ---- pages

std::pair<double, double> PaperTwips(int paperSize) {
  // Any size other than Letter is measured as A4, about 11906 by 16838 twips.
  if (paperSize == paper::Letter) return {12240, 15840};
  return {210.0 / 25.4 * 1440.0, 297.0 / 25.4 * 1440.0};
}

PrintArea PageArea(int paperSize, int orient) {
  auto [w, h] = PaperTwips(paperSize);
  if (orient == orientation::Landscape) std::swap(w, h);
  return {w - 2 * kPageMarginTwips, h - 2 * kPageMarginTwips};
}

// ---- the recording device

HeadlessPrintDevice::HeadlessPrintDevice()
    : printers_{"Office Laser", kPdfWriterName}, default_("Office Laser"), fonts_{"Arial",     "Arial CE",
                                                                                  "Arial Cyr", "Book Antiqua",
                                                                                  "Courier",   "Times New Roman"} {}

void HeadlessPrintDevice::SetPrinters(std::vector<std::string> printers, std::string defaultPrinter) {
  printers_ = std::move(printers);
  default_ = std::move(defaultPrinter);
}

PrintArea HeadlessPrintDevice::Area(const std::string&, int paperSize, int orient) {
  return PageArea(paperSize, orient);
}

double HeadlessPrintDevice::TextWidth(const std::string&, const Font& font, const std::string& text) {
  // Half the font size per code point, at 20 twips to the point: "abc" in 12 points is 360 twips
  // wide, whatever the letters.
  return static_cast<double>(text::CodePoints(text).size()) * font.Size * 10.0;
}

double HeadlessPrintDevice::TextHeight(const std::string&, const Font& font) { return font.Size * 20.0 * 1.15; }

double HeadlessPrintDevice::AverageCharWidth(const std::string&, const Font& font) { return font.Size * 20.0 * 0.44; }

std::optional<std::pair<double, double>> HeadlessPrintDevice::PictureSize(const std::filesystem::path& file) {
  auto info = ReadPictureInfoFile(file);
  if (!info) return std::nullopt;
  return PictureTwips(*info);
}

bool HeadlessPrintDevice::Print(const PrintedDocument& document) {
  // The failure is used up by one call; the next document is accepted again.
  if (failNext_) {
    failNext_ = false;
    return false;
  }
  documents_.push_back(document);
  return true;
}

// ---- the printer

Printer::Printer(PrintDevice& device) : device_(&device) {}

const std::string& Printer::DeviceName() const {
  // The default printer is asked for once, on first use, and then kept. A later change of the
  // device's default shows only after SelectDefaultPrinter.
  if (!printer_) printer_ = device_->DefaultPrinter();
  return *printer_;
}

std::vector<std::string> Printer::Printers() const { return device_->Printers(); }

void Printer::SelectPrinter(const std::string& name) {
  const auto list = device_->Printers();
  if (std::find(list.begin(), list.end(), name) == list.end()) throw InvalidValue("no printer \"" + name + "\"");
  printer_ = name;
}

void Printer::SelectDefaultPrinter() { printer_ = device_->DefaultPrinter(); }

std::vector<std::string> Printer::Fonts() const { return device_->Fonts(DeviceName()); }

void Printer::SetOrientation(int v) {
  if (v != orientation::Portrait && v != orientation::Landscape) throw InvalidValue("Orientation");
  orientation_ = v;
}

void Printer::SetPaperSize(int v) {
  if (v != paper::Letter && v != paper::A4) throw InvalidValue("PaperSize");
  paperSize_ = v;
}

void Printer::SetPrintQuality(int v) {
  // Allows -4 to -1 and anything from 1 up; 0 is refused.
  if (v > -1 && v < 1) throw InvalidValue("PrintQuality");
  if (v < -4) throw InvalidValue("PrintQuality");
  quality_ = v;
}

void Printer::SetScaleMode(int v) {
  if (v != scale::Twips && v != scale::Centimetres) throw InvalidValue("ScaleMode");
  scaleMode_ = v;
}

double Printer::ToTwips(double v) const { return scaleMode_ == scale::Centimetres ? v * kTwipsPerCm : v; }
double Printer::FromTwips(double v) const { return scaleMode_ == scale::Centimetres ? v / kTwipsPerCm : v; }

PrintArea Printer::Area() const { return device_->Area(DeviceName(), paperSize_, orientation_); }
double Printer::ScaleWidth() const { return FromTwips(Area().Width); }
double Printer::ScaleHeight() const { return FromTwips(Area().Height); }

double Printer::CurrentX() const { return FromTwips(x_); }
double Printer::CurrentY() const { return FromTwips(y_); }
void Printer::SetCurrentX(double v) { x_ = ToTwips(v); }
void Printer::SetCurrentY(double v) { y_ = ToTwips(v); }

void Printer::SetFontSize(double points) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(points > 0) || points > 2160) throw InvalidValue("FontSize");
  font_.Size = points;
}

double Printer::TextWidth(const std::string& text) const {
  return FromTwips(device_->TextWidth(DeviceName(), font_, text));
}
double Printer::TextHeight() const { return FromTwips(device_->TextHeight(DeviceName(), font_)); }

PrintedPage& Printer::CurrentPage() {
  // Asking for the page is what opens the document, and EndDoc does nothing without it. The
  // reference returned may dangle once another page is added, so it must not be kept across
  // BreakPage.
  open_ = true;
  while (pages_.size() < static_cast<std::size_t>(page_)) pages_.emplace_back();
  return pages_[static_cast<std::size_t>(page_ - 1)];
}

void Printer::Print(std::initializer_list<PrintItem> items) {
  for (const PrintItem& item : items) PrintItemNow(item);
}

void Printer::PrintLine(std::initializer_list<PrintItem> items) {
  Print(items);
  EndLine();
}

void Printer::PrintItemNow(const PrintItem& item) {
  const double column = device_->AverageCharWidth(DeviceName(), font_);
  if (const auto* tab = std::get_if<PrintTab>(&item)) {
    // Columns count from 1 and are as wide as an average character: at 105.6 twips, column 5
    // starts at 422.4. If the pen is already past that point, the text goes to the same column of
    // the next line.
    const double target = static_cast<double>(std::max(tab->Column, 1) - 1) * column;
    if (x_ > target + kEpsilon) EndLine();
    x_ = target;
    CurrentPage();
  } else if (std::holds_alternative<PrintComma>(item)) {
    const double zone = kZoneColumns * column;
    // Moves to the start of the next zone, even from exactly on a boundary: with zones of 1478.4
    // twips, 0 goes to 1478.4 and that to 2956.8. The tolerance keeps a pen just short of a
    // boundary from stopping there.
    double next = zone > 0 ? (std::floor(x_ / zone + kEpsilon) + 1) * zone : 0;
    if (next >= Area().Width) {
      EndLine();
      next = 0;
    }
    x_ = next;
    CurrentPage();
  } else if (const auto* text = std::get_if<std::string>(&item)) {
    PlaceText(*text);
  } else if (const auto* number = std::get_if<double>(&item)) {
    PlaceText(core::PrintedNumber(*number, seps_));
  } else if (const auto* whole = std::get_if<int>(&item)) {
    PlaceText(core::PrintedNumber(static_cast<double>(*whole), seps_));
  }
}

void Printer::PlaceText(const std::string& text) {
  const double height = device_->TextHeight(DeviceName(), font_);
  // A line that would reach below the printable area goes to the top of a new page.
  if (y_ > kEpsilon && y_ + height > Area().Height + kEpsilon) BreakPage(true);
  PrintedPage& page = CurrentPage();
  // Empty text still opens the document and its page, but leaves no item.
  if (text.empty()) return;
  const double width = device_->TextWidth(DeviceName(), font_, text);
  PrintedItem item;
  item.Type = PrintedItem::Kind::Text;
  item.X = x_;
  item.Y = y_;
  item.Width = width;
  item.Height = height;
  item.Text = text;
  item.TextFont = font_;
  item.Color = IsSystemColour(foreColor_) ? 0 : foreColor_;
  item.Line = line_;
  const double column = device_->AverageCharWidth(DeviceName(), font_);
  // Counted from 1 and kept as a fraction, since text may start between columns; TextAt allows for
  // that.
  item.Column = column > 0 ? x_ / column + 1 : 1;
  page.Items.push_back(std::move(item));
  autoBroken_ = false;
  x_ += width;
}

void Printer::EndLine() {
  PrintedPage& page = CurrentPage();
  ++page.LinesEnded;
  ++lines_;
  const double height = device_->TextHeight(DeviceName(), font_);
  y_ += height;
  x_ = 0;
  ++line_;
  // Breaks as soon as another line of this height would not fit. With an area 1000 high and lines
  // of 276, the third line ends at 828, and 1104 would be too much, so the page holds three.
  // PlaceText checks again, because the font may have grown since.
  if (y_ + height > Area().Height + kEpsilon) BreakPage(true);
}

void Printer::BreakPage(bool automatic) {
  // Makes sure the page being left exists, so that a page skipped without printing still counts as
  // a blank one.
  CurrentPage();
  ++page_;
  x_ = 0;
  y_ = 0;
  line_ = 1;
  autoBroken_ = automatic;
  CurrentPage();
}

void Printer::PaintPicture(const std::filesystem::path& file, double x, double y, std::optional<double> width,
                           std::optional<double> height) {
  std::error_code ec;
  // Both checks come before CurrentPage, so a failed call does not open a document.
  if (!std::filesystem::is_regular_file(file, ec)) throw UiError(53, "File not found: " + file.string());
  const auto size = device_->PictureSize(file);
  if (!size) throw UiError(481, "Invalid picture: " + file.string());
  PrintedItem item;
  item.Type = PrintedItem::Kind::Picture;
  item.X = ToTwips(x);
  item.Y = ToTwips(y);
  // Width and height fall back to the picture's own size separately, so giving only one of them
  // may change its proportions. The pen stays where it was.
  item.Width = width ? ToTwips(*width) : size->first;
  item.Height = height ? ToTwips(*height) : size->second;
  item.PictureFile = file;
  item.Line = line_;
  PrintedPage& page = CurrentPage();
  page.Items.push_back(std::move(item));
  autoBroken_ = false;
}

void Printer::NewPage() { BreakPage(false); }

void Printer::EndDoc() {
  if (!open_) return;
  // A page that began by itself after the last line and got nothing is not printed.
  if (autoBroken_ && !pages_.empty() && pages_.back().Items.empty()) pages_.pop_back();
  PrintedDocument doc;
  doc.PrinterName = DeviceName();
  doc.Title = title_;
  doc.PdfFolder = pdfFolder_;
  // The settings are read only now, so the last values set apply to the whole document, earlier
  // pages included.
  doc.Orientation = orientation_;
  doc.PaperSize = paperSize_;
  doc.PrintQuality = quality_;
  doc.Pages = std::move(pages_);
  // Cleared before the device is called, so a printing error leaves the printer ready for a new
  // document; the failed one is gone.
  Reset();
  if (!device_->Print(doc)) throw UiError(482, "Printer error");
}

void Printer::KillDoc() { Reset(); }

void Printer::Reset() {
  // Only the job is cleared. Printer, font, paper, orientation and scale mode carry over to the
  // next document.
  pages_.clear();
  page_ = 1;
  line_ = 1;
  lines_ = 0;
  x_ = 0;
  y_ = 0;
  open_ = false;
  autoBroken_ = false;
}

// ---- PDF file names

std::string SafeDocumentName(const std::string& title) {
  std::string out;
  int chars = 0;
  for (const int cp : text::CodePoints(title)) {
    if (chars >= 80) break;
    // Characters that file names cannot hold on common systems become underscores, and dots and
    // spaces are cut at both ends: "Q1/Q2: draft." gives "Q1_Q2_ draft". The limit of 80 counts
    // code points, not bytes.
    const bool bad = cp < 32 || cp == 127 || cp == '/' || cp == '\\' || cp == ':' || cp == '*' || cp == '?' ||
                     cp == '"' || cp == '<' || cp == '>' || cp == '|';
    out += bad ? std::string("_") : text::FromCodePoint(cp);
    ++chars;
  }
  const auto keep = [](char c) { return c != ' ' && c != '.'; };
  const auto first = std::find_if(out.begin(), out.end(), keep);
  const auto last = std::find_if(out.rbegin(), out.rend(), keep).base();
  // When nothing is worth keeping, first is the end and last the beginning, so the comparison also
  // covers a name of only dots.
  out = first < last ? std::string(first, last) : std::string();
  return out.empty() ? "Plenzo" : out;
}

std::filesystem::path FreePdfName(const std::filesystem::path& folder, const std::string& title) {
  constexpr int kMaxTries = 10000;
  const std::string base = SafeDocumentName(title);
  std::filesystem::path candidate = folder / (base + ".pdf");
  std::error_code ec;
  // Numbering starts at 2, so a second "Report.pdf" becomes "Report (2).pdf".
  for (int n = 2; n <= kMaxTries && std::filesystem::exists(candidate, ec); ++n) {
    candidate = folder / (base + " (" + std::to_string(n) + ").pdf");
  }
  return candidate;
}

// ---- reading documents

std::vector<const PrintedItem*> ItemsOnLine(const PrintedPage& page, int line) {
  std::vector<const PrintedItem*> out;
  for (const PrintedItem& item : page.Items) {
    if (item.Type == PrintedItem::Kind::Text && item.Line == line) out.push_back(&item);
  }
  // Sorted by place, not by order of printing; items at the same X keep their printing order. The
  // pointers lead into the page and hold only while its items are unchanged.
  std::stable_sort(out.begin(), out.end(), [](const PrintedItem* a, const PrintedItem* b) { return a->X < b->X; });
  return out;
}

std::string TextAt(const PrintedPage& page, int line, int column) {
  for (const PrintedItem* item : ItemsOnLine(page, line)) {
    // Accepts text that starts less than half a column away: an item at column 4.41 is found under
    // 4, not under 5.
    if (std::abs(item->Column - column) < 0.5) return item->Text;
  }
  return "";
}

}  // namespace plz::ui
