/*
 * Shows the warning form on a real Qt backend, measures its label against the text and the OK
 * button, and saves a picture of the window.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/Screenshot.h"
#include "shell/Frm_WarNingReMinder.h"
#include "support/TempFolder.h"
#include "ui/Ui.h"

namespace {

namespace fs = std::filesystem;

// An unset or empty PLZ_ARTIFACT_DIR falls back to the folder compiled in; missing parent folders
// are created too, and an existing folder is no error.
fs::path ReminderShotFolder() {
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path p = dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR);
  fs::create_directories(p);
  return p;
}

class WarningReminderScreenTest : public plz::test::QtFixture {};

// The reminder as it stands on the first of two warnings: the long text wraps inside its label
// and the whole of it fits above the OK button.
TEST_F(WarningReminderScreenTest, ALongWarningWrapsAboveTheButton) {
  plz::test::TempFolder tmp;
  // Declared after the folder and before the Ui that refers to it, so destruction runs Ui,
  // backend, folder.
  plz::qtui::QtBackend backend{tmp / "help"};
  plz::ui::Ui ui{backend};
  auto& f = ui.AddForm<plz::shell::Frm_WarNingReMinder>();
  const std::string text =
      "Filtered material load will make special cleaning procedure, including air brush, required about once a "
      "week! Cleaning frequency to be determined by experience. Consult help index to obtain information about "
      "cleaning procedure.";
  f.LblCount.SetCaption("Warning 1 of 2");
  f.LblWarning.SetCaption(text);
  f.Show();
  backend.Refresh();
  QWidget* window = backend.WindowOf(f);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(plz::test::WaitExposed(window->window()));
  auto* label = dynamic_cast<QLabel*>(backend.WidgetOf(f.LblWarning));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), text);
  EXPECT_TRUE(label->wordWrap());
  // heightForWidth gives the height the wrapped text needs at the label's present width.
  EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the text is cut off";
  // QRect::bottom() is top + height - 1: a label at 10, 50 high, ends at 59, so a button starting
  // at 60 passes.
  EXPECT_LT(label->geometry().bottom(), backend.WidgetOf(f.CmdOK)->geometry().top());
  ASSERT_TRUE(plz::test::SaveShot(window->grab(),
                                  QString::fromStdString((ReminderShotFolder() / "warning-reminder.png").string())));
  f.Unload();
}

}  // namespace
