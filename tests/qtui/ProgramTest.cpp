#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "qtui/QtBackend.h"
#include "qtui/QtProgram.h"
#include "shell/Application.h"
#include "support/TempFolder.h"

namespace {

int argc = 1;
char arg0[] = "plenzo";
char* argv[] = {arg0, nullptr};

}  // namespace

TEST(QtProgram, MainWindowOpensAndClosingEndsTheLoop) {
  QApplication qapp(argc, argv);
  plz::test::TempFolder tmp;
  plz::shell::Application app({tmp / "plenzo", {}}, std::make_unique<plz::qtui::QtBackend>(tmp / "help"));
  QMainWindow* window = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(window, nullptr);
  bool sawWindow = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && w->windowTitle() == "Plenzo") sawWindow = true;
    }
    window->close();
  });
  EXPECT_EQ(qapp.exec(), 0);
  EXPECT_TRUE(sawWindow);
  EXPECT_FALSE(app.Ui().Forms().front()->Loaded());
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "plenzo"));
}
