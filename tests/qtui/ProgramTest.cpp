/*
 * Starts the program on the Qt backend with a temporary start folder, looks at its main window
 * from inside the event loop, then closes it and confirms the exit. A zero-delay timer does the
 * looking and closing once exec() runs, storing what it sees in locals. The expectations follow
 * after the loop has ended, together with checks of what the run left on disk.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>

#include "core/StartFolder.h"
#include "qtui/Dialogs.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/QtProgram.h"
#include "results/ResultBook.h"
#include "shell/Application.h"
#include "support/TempFolder.h"

namespace {

class QtProgramTest : public plz::test::QtFixture {};

TEST_F(QtProgramTest, StartUpShowsTheMainWindowAndAConfirmedExitEndsTheLoop) {
  plz::test::TempFolder tmp;
  plz::shell::ApplicationOptions options;
  options.StartFolder = tmp / "plenzo";
  if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
  plz::results::ResultBook book;
  plz::shell::Application app(options, book, std::make_unique<plz::qtui::QtBackend>(tmp / "help"));
  QMainWindow* window = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(window, nullptr);
  auto& backend = static_cast<plz::qtui::QtBackend&>(app.Ui().TheBackend());

  QString title;
  QStringList menus;
  bool toolbar = false;
  bool statusBar = false;
  bool welcomeShown = false;
  // The locals above are captured by reference, which holds because exec() returns within this
  // same scope.
  QTimer::singleShot(0, [&] {
    title = window->windowTitle();
    // Hidden menus are skipped, so the exact comparison below covers just the menus a user sees,
    // in order.
    for (QAction* a : window->menuBar()->actions()) {
      if (a->isVisible()) menus << a->text();
    }
    toolbar = !window->findChildren<QToolBar*>().isEmpty();
    statusBar = window->statusBar() && window->statusBar()->isVisible();
    welcomeShown = app.Shell().Welcome().IsShown();
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(plz::ui::key::Return); });
    // The answer is armed before close(), since the question's own event loop runs inside that
    // call.
    plz::test::QtFixture::WhenModal([](QWidget* w) {
      auto* box = qobject_cast<plz::qtui::MessageDialog*>(w);
      ASSERT_NE(box, nullptr);
      box->ButtonFor(plz::ui::mb::Yes)->click();
    });
    window->close();
  });
  // A guard against a hang.
  QTimer::singleShot(2 * plz::test::kEventWaitMs, [] { QCoreApplication::exit(3); });
  // The guard exits with 3, so a hang shows here as 3 instead of 0.
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(title.startsWith("PLENZO version ")) << title.toStdString();
  EXPECT_EQ(menus, (QStringList{"&File", "&Tools", "&Options", "&Help"}));
  EXPECT_TRUE(toolbar);
  EXPECT_TRUE(statusBar);
  EXPECT_TRUE(welcomeShown);
  EXPECT_FALSE(app.Shell().Welcome().IsShown());
  EXPECT_TRUE(app.Ended());
  EXPECT_TRUE(std::filesystem::exists(tmp / "plenzo" / "plenzo.ini"));
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "plenzo" / "ProjPlz"));
}

}  // namespace
