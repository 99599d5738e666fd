#pragma once
#include <QDialog>
#include <QFontMetricsF>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Printer.h"

class QBuffer;
class QPaintDevice;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace plz::qtui {

// The desktop's printers for the forms layer's printer: the printers the system lists and the
// program's own PDF writer. Fonts are measured on the printing device, in twips (1440 an inch).
// A document is replayed at EndDoc: on a printer through QPrinter, or into a PDF file written by
// QPdfWriter (fonts embedded, text as text, pictures at their resolution) in the document's PDF
// folder under its title, through a temporary file, never over an existing file.
class QtPrintDevice : public ui::PrintDevice {
 public:
  QtPrintDevice();
  ~QtPrintDevice() override;
  QtPrintDevice(const QtPrintDevice&) = delete;
  QtPrintDevice& operator=(const QtPrintDevice&) = delete;

  std::vector<std::string> Printers() override;
  std::string DefaultPrinter() override;
  std::vector<std::string> Fonts(const std::string& printer) override;
  ui::PrintArea Area(const std::string& printer, int paperSize, int orientation) override;
  double TextWidth(const std::string& printer, const ui::Font& font, const std::string& text) override;
  double TextHeight(const std::string& printer, const ui::Font& font) override;
  double AverageCharWidth(const std::string& printer, const ui::Font& font) override;
  std::optional<std::pair<double, double>> PictureSize(const std::filesystem::path& file) override;
  bool Print(const ui::PrintedDocument& document) override;

  // The file the PDF writer wrote last; empty before.
  const std::filesystem::path& LastPdf() const { return lastPdf_; }
  // The notice that says where the last PDF file went; null before the first.
  QDialog* PdfNotice() const { return pdfNotice_.data(); }
  // The window a notice belongs to (the one the print came from), as the message boxes find it;
  // none set or null: a notice of its own.
  void SetNoticeParent(std::function<QWidget*()> parent) { noticeParent_ = std::move(parent); }

 private:
  QPaintDevice& MeasuringDevice(const std::string& printer);
  QPrinter* SystemPrinter(const std::string& printer);
  // A font on a measuring device, with what was measured of it: each font made and looked up on
  // its device once (the toolkit finds a new font's data again each time), its figures once.
  struct Measured {
    const QPaintDevice* Device;
    ui::Font Font;
    QFontMetricsF Metrics;
    std::optional<double> AverageChar;
    std::optional<double> LineHeight;
  };
  static constexpr std::size_t kMeasuredLimit = 64;  // then all are forgotten
  Measured& MeasuredOn(QPaintDevice& device, const ui::Font& font);
  bool WritePdf(const ui::PrintedDocument& document);
  bool PrintOnPrinter(const ui::PrintedDocument& document);

  std::unique_ptr<QBuffer> measureBuffer_;
  std::unique_ptr<QPdfWriter> measurePdf_;
  std::map<std::string, std::unique_ptr<QPrinter>> printers_;
  std::vector<Measured> measured_;
  void ShowPdfNotice();

  std::filesystem::path lastPdf_;
  // Owned here, or by the window it belongs to when that one goes first.
  QPointer<QDialog> pdfNotice_;
  std::function<QWidget*()> noticeParent_;
  int temporaries_ = 0;
};

}  // namespace plz::qtui
