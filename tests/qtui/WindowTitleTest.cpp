#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include "qtui/QtFixture.h"
#include "qtui/QtProgram.h"

namespace {

class WindowTitleTest : public plz::test::QtFixture {};

// The window manager is given each window's own caption: a narrow tool window's "Menu" is not
// lengthened by the program's name, while untitled dialogs still fall back to that name.
TEST_F(WindowTitleTest, TheWindowManagerSeesTheCaptionAlone) {
  if (QApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display";
  plz::qtui::NameTheProgram();
  EXPECT_EQ(QApplication::applicationDisplayName().toStdString(), "Plenzo");
  QWidget window;
  window.setWindowTitle("Menu");
  window.resize(168, 400);
  window.show();
  ASSERT_TRUE(plz::test::WaitExposed(&window));
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(window.winId()), "_NET_WM_NAME"});
  ASSERT_TRUE(xprop.waitForFinished(10000));
  EXPECT_EQ(QString::fromUtf8(xprop.readAllStandardOutput()).trimmed().toStdString(),
            "_NET_WM_NAME(UTF8_STRING) = \"Menu\"");
}

}  // namespace
