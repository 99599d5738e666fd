#include "qtui/PrintOutput.h"

#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWindow>
#include <algorithm>
#include <array>
#include <system_error>

#include "qtui/Dialogs.h"
#include "qtui/Fonts.h"
#include "qtui/Pictures.h"
#include "ui/PictureInfo.h"

namespace plz::qtui {

namespace {

constexpr int kPdfResolution = 1440;  // one device unit a twip

bool IsPdfWriter(const std::string& printer) { return printer == ui::kPdfWriterName; }

QPageLayout LayoutFor(int paperSize, int orientation, double marginPoints) {
  const QPageSize size(paperSize == ui::paper::Letter ? QPageSize::Letter : QPageSize::A4);
  const auto orient = orientation == ui::orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  return QPageLayout(size, orient, QMarginsF(marginPoints, marginPoints, marginPoints, marginPoints),
                     QPageLayout::Point);
}

QColor ColourOf(ui::Colour c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Draws the pages of a document on a painter whose device has `dpi` device units an inch and
// whose origin is the top-left corner of the printable area.
bool DrawPages(const ui::PrintedDocument& doc, QPainter& painter, QPagedPaintDevice& device, double dpi) {
  const double scale = dpi / 1440.0;
  // Each font of the document made on the device once, with its ascent: a report prints a
  // handful of fonts over many lines.
  struct Made {
    ui::Font Of;
    QFont Font;
    qreal Ascent;
  };
  std::vector<Made> made;
  auto fontFor = [&](const ui::Font& of) -> const Made& {
    for (const Made& m : made) {
      if (m.Of == of) return m;
    }
    const QFont font(MakeFont(of), &device);
    return made.emplace_back(Made{of, font, QFontMetricsF(font, &device).ascent()});
  };
  for (std::size_t i = 0; i < doc.Pages.size(); ++i) {
    if (i > 0 && !device.newPage()) return false;
    for (const ui::PrintedItem& item : doc.Pages[i].Items) {
      if (item.Type == ui::PrintedItem::Kind::Text) {
        const Made& font = fontFor(item.TextFont);
        painter.setFont(font.Font);
        painter.setPen(ColourOf(item.Color));
        painter.drawText(QPointF(item.X * scale, item.Y * scale + font.Ascent), QString::fromStdString(item.Text));
      } else {
        const QImage image = LoadPicture(item.PictureFile);
        if (image.isNull()) continue;
        painter.drawImage(QRectF(item.X * scale, item.Y * scale, item.Width * scale, item.Height * scale), image);
      }
    }
  }
  return true;
}

}  // namespace

QtPrintDevice::QtPrintDevice() = default;
QtPrintDevice::~QtPrintDevice() { delete pdfNotice_.data(); }

std::vector<std::string> QtPrintDevice::Printers() {
  // The program's own writer first, before any PDF queue of the desktop.
  std::vector<std::string> out{ui::kPdfWriterName};
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    if (name.toStdString() != ui::kPdfWriterName) out.push_back(name.toStdString());
  }
  return out;
}

std::string QtPrintDevice::DefaultPrinter() {
  const QString name = QPrinterInfo::defaultPrinterName();
  if (!name.isEmpty()) return name.toStdString();
  const QStringList all = QPrinterInfo::availablePrinterNames();
  return all.isEmpty() ? std::string(ui::kPdfWriterName) : all.front().toStdString();
}

std::vector<std::string> QtPrintDevice::Fonts(const std::string&) {
  // The families of the desktop, and the platform's names whose stand-in family is installed.
  std::vector<std::string> out;
  const QStringList families = QFontDatabase::families();
  for (const QString& f : families) out.push_back(f.toStdString());
  for (const char* name : {"Arial", "Times New Roman", "Courier", "Courier New", "MS Sans Serif", "MS Serif"}) {
    if (families.contains(FontFamilyFor(QString::fromLatin1(name)))) out.emplace_back(name);
  }
  return out;
}

QPaintDevice& QtPrintDevice::MeasuringDevice(const std::string& printer) {
  if (!IsPdfWriter(printer)) {
    if (QPrinter* p = SystemPrinter(printer)) return *p;
  }
  if (!measurePdf_) {
    measureBuffer_ = std::make_unique<QBuffer>();
    measureBuffer_->open(QIODevice::WriteOnly);
    measurePdf_ = std::make_unique<QPdfWriter>(measureBuffer_.get());
    measurePdf_->setResolution(kPdfResolution);
  }
  return *measurePdf_;
}

QPrinter* QtPrintDevice::SystemPrinter(const std::string& printer) {
  auto it = printers_.find(printer);
  if (it != printers_.end()) return it->second.get();
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printer));
  if (info.isNull()) return nullptr;
  auto p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  QPrinter* raw = p.get();
  printers_[printer] = std::move(p);
  return raw;
}

ui::PrintArea QtPrintDevice::Area(const std::string& printer, int paperSize, int orientation) {
  if (!IsPdfWriter(printer)) {
    if (QPrinter* p = SystemPrinter(printer)) {
      QPageLayout layout = p->pageLayout();
      layout.setPageSize(QPageSize(paperSize == ui::paper::Letter ? QPageSize::Letter : QPageSize::A4));
      layout.setOrientation(orientation == ui::orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
      const QRectF rect = layout.paintRect(QPageLayout::Point);
      return {rect.width() * 20.0, rect.height() * 20.0};
    }
  }
  return ui::PageArea(paperSize, orientation);
}

QtPrintDevice::Measured& QtPrintDevice::MeasuredOn(QPaintDevice& device, const ui::Font& font) {
  for (Measured& m : measured_) {
    if (m.Device == &device && m.Font == font) return m;
  }
  if (measured_.size() >= kMeasuredLimit) measured_.clear();
  return measured_.emplace_back(Measured{&device, font, QFontMetricsF(MakeFont(font), &device), {}, {}});
}

double QtPrintDevice::TextWidth(const std::string& printer, const ui::Font& font, const std::string& text) {
  QPaintDevice& device = MeasuringDevice(printer);
  const QFontMetricsF& metrics = MeasuredOn(device, font).Metrics;
  return metrics.horizontalAdvance(QString::fromStdString(text)) * 1440.0 / device.logicalDpiX();
}

double QtPrintDevice::TextHeight(const std::string& printer, const ui::Font& font) {
  QPaintDevice& device = MeasuringDevice(printer);
  Measured& m = MeasuredOn(device, font);
  if (!m.LineHeight) m.LineHeight = m.Metrics.lineSpacing() * 1440.0 / device.logicalDpiY();
  return *m.LineHeight;
}

double QtPrintDevice::AverageCharWidth(const std::string& printer, const ui::Font& font) {
  // The width of an average character as the platform's printers give it: small letters and the
  // blank weighted by how often they occur in text (a font's own average of all its glyphs is
  // wider, and would put the columns of a report off the page).
  static constexpr std::array<int, 27> kWeights = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                                   56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
  QPaintDevice& device = MeasuringDevice(printer);
  Measured& m = MeasuredOn(device, font);
  if (!m.AverageChar) {
    double sum = 0;
    for (int i = 0; i < 26; ++i)
      sum += kWeights[static_cast<std::size_t>(i)] * m.Metrics.horizontalAdvance(QChar('a' + i));
    sum += kWeights[26] * m.Metrics.horizontalAdvance(QChar(' '));
    m.AverageChar = sum / 1000.0 * 1440.0 / device.logicalDpiX();
  }
  return *m.AverageChar;
}

std::optional<std::pair<double, double>> QtPrintDevice::PictureSize(const std::filesystem::path& file) {
  if (auto info = ui::ReadPictureInfoFile(file)) return ui::PictureTwips(*info);
  const QImage image = LoadPicture(file);
  if (image.isNull()) return std::nullopt;
  auto side = [](int pixels, int dpm) {
    const double dpi = dpm > 0 ? dpm * 0.0254 : 96.0;
    return pixels / dpi * 1440.0;
  };
  return std::make_pair(side(image.width(), image.dotsPerMeterX()), side(image.height(), image.dotsPerMeterY()));
}

bool QtPrintDevice::Print(const ui::PrintedDocument& document) {
  return IsPdfWriter(document.PrinterName) ? WritePdf(document) : PrintOnPrinter(document);
}

bool QtPrintDevice::WritePdf(const ui::PrintedDocument& doc) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = doc.PdfFolder.empty() ? fs::current_path(ec) : doc.PdfFolder;
  fs::create_directories(folder, ec);
  const fs::path temporary =
      folder / (".plenzo-" + std::to_string(::getpid()) + "-" + std::to_string(++temporaries_) + ".pdf.part");
  bool drawn = false;
  {
    QPdfWriter writer(QString::fromStdString(temporary.string()));
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(LayoutFor(doc.PaperSize, doc.Orientation, ui::kPageMarginTwips / 20.0));
    writer.setTitle(QString::fromStdString(doc.Title));
    writer.setCreator(QStringLiteral("Plenzo"));
    QPainter painter;
    if (painter.begin(&writer)) {
      drawn = DrawPages(doc, painter, writer, kPdfResolution);
      drawn = painter.end() && drawn;
    }
  }
  if (!drawn) {
    fs::remove(temporary, ec);
    return false;
  }
  // The finished file takes a free name; a hard link never replaces a file that came meanwhile.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path target = ui::FreePdfName(folder, doc.Title);
    fs::create_hard_link(temporary, target, ec);
    if (!ec) {
      fs::remove(temporary, ec);
      lastPdf_ = target;
      ShowPdfNotice();
      return true;
    }
    if (ec == std::errc::file_exists) continue;
    // A file system without hard links: a rename onto the free name.
    std::error_code renamed;
    if (!fs::exists(target, renamed)) {
      fs::rename(temporary, target, renamed);
      if (!renamed) {
        lastPdf_ = target;
        ShowPdfNotice();
        return true;
      }
    }
    break;
  }
  fs::remove(temporary, ec);
  return false;
}

// The writer's own notice, as a printer driver's: the print job does not wait for it. It is shown
// as every other box, modal to the window the print came from, in front and with the focus, so
// that the engineer sees it and Enter answers it.
void QtPrintDevice::ShowPdfNotice() {
  MessageRequest request;
  request.Text = QStringLiteral("The PDF file is written to\n") + QString::fromStdString(lastPdf_.string());
  request.Title = QString::fromUtf8(ui::kPdfWriterName);
  request.Style = 64;  // OK, information
  delete pdfNotice_.data();
  QWidget* parent = noticeParent_ ? noticeParent_() : nullptr;
  pdfNotice_ = new MessageDialog(request, nullptr, parent);
  pdfNotice_->setObjectName("PdfNotice");
  if (parent != nullptr) pdfNotice_->setWindowModality(Qt::WindowModal);
  pdfNotice_->adjustSize();
  PlaceInsideMainWindow(*pdfNotice_);
  pdfNotice_->show();
  pdfNotice_->raise();
  pdfNotice_->activateWindow();
  // The print's busy window, closing after it, gives the keys back to the window behind; while the
  // notice is the newest modal window, the keys come back to it, as they do to a box waiting.
  KeepTheKeys(*pdfNotice_);
}

bool QtPrintDevice::PrintOnPrinter(const ui::PrintedDocument& doc) {
  QPrinter* printer = SystemPrinter(doc.PrinterName);
  if (!printer) return false;
  QPageLayout layout = printer->pageLayout();
  layout.setPageSize(QPageSize(doc.PaperSize == ui::paper::Letter ? QPageSize::Letter : QPageSize::A4));
  layout.setOrientation(doc.Orientation == ui::orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer->setPageLayout(layout);
  printer->setDocName(QString::fromStdString(doc.Title));
  printer->setCopyCount(1);
  QPainter painter;
  if (!painter.begin(printer)) return false;
  const bool drawn = DrawPages(doc, painter, *printer, printer->resolution());
  return painter.end() && drawn;
}

}  // namespace plz::qtui
