#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>

#include "qtui/QtBackend.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "shell/Frm_StartFast.h"
#include "shell/Project.h"
#include "ui/Controls.h"
#include "ui/Ui.h"

namespace plz::test {
namespace {

class TabKeysTest : public QtProgramFixture {};

// The quick selection's tabs answer the keys of every tabbed window: Ctrl+Tab and Ctrl+PgDown to
// the next tab, Ctrl+Shift+Tab and Ctrl+PgUp back, round the row, from a button of the page; the
// arrows along the row, without going round, once the tab row has the keys (its stop in the tab
// order), which then draws its focus.
TEST_F(TabKeysTest, TheQuickSelectionsTabsChangeByKeyboard) {
  QMainWindow* main = qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  QTimer::singleShot(0, [&] {
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(ui::key::Return); });
    QCoreApplication::exit(0);
  });
  ASSERT_TRUE(RunUntilDone());
  shell::Frm_StartFast& quick = app.Project().QuickSelection();
  ASSERT_TRUE(QTest::qWaitFor([&] { return quick.IsShown(); }, 10000)) << "no quick selection";
  backend.Refresh();
  ASSERT_EQ(quick.SSTab1.Tab(), 0);
  const int last = quick.SSTab1.Tabs() - 1;
  ASSERT_GE(last, 2);
  auto press = [&](ui::Control& at, Qt::Key key, Qt::KeyboardModifiers mods, int tab) {
    QWidget* w = backend.WidgetOf(at);
    if (w == nullptr) return ::testing::AssertionFailure() << "no widget for " << at.FullName();
    QTest::keyClick(w, key, mods);
    if (QTest::qWaitFor([&] { return quick.SSTab1.Tab() == tab; }, 5000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "tab " << quick.SSTab1.Tab() << ", not " << tab;
  };
  EXPECT_TRUE(press(quick.CmdClose, Qt::Key_Tab, Qt::ControlModifier, 1));
  EXPECT_TRUE(press(quick.CmdClose, Qt::Key_PageDown, Qt::ControlModifier, 2));
  EXPECT_TRUE(press(quick.CmdClose, Qt::Key_PageUp, Qt::ControlModifier, 1));
  EXPECT_TRUE(press(quick.CmdClose, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0));
  EXPECT_TRUE(press(quick.CmdClose, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, last));
  EXPECT_TRUE(press(quick.CmdClose, Qt::Key_Tab, Qt::ControlModifier, 0));

  // The tab row's own stop: the arrows walk it and stop at its ends.
  QWidget* row = backend.WidgetOf(quick.SSTab1);
  ASSERT_NE(row, nullptr);
  const QImage unfocused = row->grab().toImage();
  backend.Dispatch([&] { quick.SSTab1.SetFocus(); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return quick.ActiveControl() == &quick.SSTab1; }, 5000));
  EXPECT_TRUE(press(quick.SSTab1, Qt::Key_Right, Qt::NoModifier, 1));
  EXPECT_TRUE(press(quick.SSTab1, Qt::Key_Left, Qt::NoModifier, 0));
  QTest::keyClick(row, Qt::Key_Left);
  QApplication::processEvents();
  EXPECT_EQ(quick.SSTab1.Tab(), 0) << "Left went round the row";
  EXPECT_EQ(quick.ActiveControl(), &quick.SSTab1) << "the tab row lost the keys";
  EXPECT_TRUE(row->hasFocus());
  EXPECT_NE(row->grab().toImage(), unfocused) << "the tab row with the keys draws no focus";
  ASSERT_TRUE(SaveWindow(quick, "quick-selection-tab-row-focused.png"));
}

}  // namespace
}  // namespace plz::test
