#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "QtFixture.h"
#include "qtui/PrintOutput.h"
#include "support/TempFolder.h"
#include "ui/Printer.h"

namespace plz::test {
namespace {

// The PDF writer's notice is a box of the window the print came from: modal to it, in front with
// the keys, and it keeps them when that window takes them back (as a busy window closing gives
// them); Enter answers it.
class PdfNoticeTest : public QtFixture {
 protected:
  TempFolder folder;
  qtui::QtPrintDevice device;
  ui::Printer printer{device};
  QWidget window;

  void PrintOneLine() {
    printer.SelectPrinter(ui::kPdfWriterName);
    printer.SetPdfFolder(folder / "ProjPdf");
    printer.SetDocumentTitle("notice");
    printer.PrintLine({ui::Tab(5), "A LINE"});
    printer.EndDoc();
  }
};

TEST_F(PdfNoticeTest, TheNoticeIsModalToItsWindowAndKeepsTheKeys) {
  window.setWindowTitle("Design now complete");
  window.resize(400, 300);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, 5000));
  device.SetNoticeParent([this] { return &window; });
  PrintOneLine();
  QDialog* notice = device.PdfNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->parentWidget(), &window);
  EXPECT_EQ(notice->windowModality(), Qt::WindowModal);
  EXPECT_TRUE(QTest::qWaitFor([&] { return notice->isActiveWindow(); }, 5000)) << "the notice never had the keys";
  // The window behind takes the keys back: they return to the notice.
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([&] { return notice->isActiveWindow(); }, 5000)) << "the keys stayed behind";
  QTest::keyClick(notice, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, 5000)) << "Enter did not answer it";
  // A print of its own, with no window to belong to, still says where the file is.
  device.SetNoticeParent({});
  PrintOneLine();
  ASSERT_NE(device.PdfNotice(), nullptr);
  EXPECT_TRUE(device.PdfNotice()->isVisible());
  EXPECT_EQ(device.PdfNotice()->parentWidget(), nullptr);
}

}  // namespace
}  // namespace plz::test
