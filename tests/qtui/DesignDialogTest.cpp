/*
 * Runs the desktop program on the Qt backend, opens the design-parameter dialog for a "SAC"
 * exchanger and confirms two edited values in it. The work is queued on timers before the event
 * loop starts: one leaves the welcome window, sets up the plant and opens the dialog, and a
 * callback registered beforehand acts while the dialog is up. The checks run after the loop has
 * ended, on locals the callbacks filled by reference.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "app/Program.h"
#include "core/StoreRecords.h"
#include "design/FakeModels.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/QtProgram.h"
#include "qtui/Screenshot.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

fs::path DialogShotFolder() {
  // An unset or an empty PLZ_ARTIFACT_DIR both fall back to the build's artifact folder.
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path p = dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR);
  fs::create_directories(p);
  return p;
}

class QtDesignDialogTest : public plz::test::QtFixture {};

// The real program shows the design-parameter dialog of a running calculation over its main
// window; the engineer's confirmation reaches the calling unit design.
TEST_F(QtDesignDialogTest, TheDesignParameterDialogShowsOverTheMainWindowAndConfirms) {
  // Declared before the program, so the folder is removed only after the program that uses it is
  // destroyed.
  plz::test::TempFolder tmp;
  plz::shell::ApplicationOptions options;
  options.StartFolder = tmp / "plenzo";
  if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
  plz::app::Program program(options, std::make_unique<plz::qtui::QtBackend>(tmp / "help"));
  plz::shell::Application& app = program.App();
  QMainWindow* window = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(window, nullptr);
  // The cast holds because the program was built with a QtBackend above.
  auto& backend = static_cast<plz::qtui::QtBackend&>(app.Ui().TheBackend());
  plz::input::Frm_InPutParam& dialog = program.Inputs().DesignParameters();

  plz::design::DesignParameterDialog record;
  record.ExchangerCode = "SAC";
  // These starting values fail the checks at the end if the dialog callback never runs.
  bool drawn = false;
  int boxes = 0;
  // The engineer has hidden the PDF-folder hint that a first start with the PDF writer shows.
  app.Stores().WriteWarnFlag(plz::core::StoWarn::PdfFolderInfoHidden, 1);
  QTimer::singleShot(0, [&] {
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(plz::ui::key::Return); });
    backend.Dispatch([&] {
      if (app.Project().QuickSelection().Loaded()) app.Project().QuickSelection().Hide();
      plz::core::DesignState& s = app.State();
      s.RunState.ProcessCode = 1;
      s.RunState.DesignType = 1;
      s.PlantConfig.CationLayout = 2;
      s.PlantConfig.AnionLayout = 2;
      s.RegenInput.HclConc = 33;
      plz::resins::ResinEnv env;
      env.state = &s;
      env.stores = &app.Stores();
      app.ResinSlots().Sac = plz::design::ResinSlot(std::make_unique<plz::design::test::FakeSac>(env));
      // Must be registered before ShowDesignParameters, which returns only once the dialog is
      // closed.
      plz::test::QtFixture::WhenModal([&](QWidget* w) {
        EXPECT_TRUE(plz::test::WaitActive(w));
        drawn = w->isVisible() && w->width() > 400 && w->height() > 300;
        boxes = static_cast<int>(w->findChildren<QLineEdit*>().size());
        plz::test::SaveShot(w->grab(),
                            QString::fromStdString((DialogShotFolder() / "design-parameter-dialog.png").string()));
        // The picture of the whole screen is optional: without a screen, or with a null grab, it
        // is skipped and the test goes on.
        if (QScreen* screen = window->screen()) {
          const QPixmap whole = screen->grabWindow(0);
          if (!whole.isNull()) {
            plz::test::SaveShot(
                whole, QString::fromStdString((DialogShotFolder() / "design-parameter-dialog-screen.png").string()));
          }
        }
        backend.Dispatch([&] {
          dialog.Text1(1).SetText("0.9");
          dialog.Text1(5).SetText("80");
          dialog.Command1_Click();
        });
      });
      program.Calc().Host().ShowDesignParameters(record);
      QCoreApplication::exit(0);
    });
  });
  // Bounds the wait: exit code 3, unlike the 0 of the finished path, marks a run that took too
  // long.
  QTimer::singleShot(2 * plz::test::kEventWaitMs, [] { QCoreApplication::exit(3); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(drawn);
  EXPECT_GE(boxes, 7);
  // The "80" typed into Text1(5) comes back as text at the same index of the record, and as the
  // number 80 in the stored SAC design.
  EXPECT_EQ(record.CationParameter[5], "80");
  EXPECT_EQ(program.App().Records().SacDesign.RegenLevel, 80);
}

}  // namespace
