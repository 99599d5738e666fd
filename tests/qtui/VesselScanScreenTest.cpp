#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "app/Program.h"
#include "core/VesselListFile.h"
#include "qtui/Dialogs.h"
#include "qtui/QtBackend.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "ui/Controls.h"

namespace {

class VesselScanScreenTest : public plz::test::QtProgramFixture {};

// The real program designs a softener on a custom vessel list with the automatic vessel choice.
// While the scan waits for the design parameters of its first pass, the progress window stands
// over the main window and its bar moves with the clock; the list holds no vessel large enough
// for the required 100 hours, so the scan ends with message 149 and the results are shown.
TEST_F(VesselScanScreenTest, TheProgressWindowMovesWhileTheScanWaits) {
  QMainWindow* main = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  plz::core::VesselListFile list(app.State().RunState.StartFolder / "Line A.smt");
  int record = 1;
  for (double d : {800.0, 1000.0, 1200.0, 1600.0}) {
    list.WriteEntry(record, plz::core::ListEntry{{d * d * 1.6e-6, d, 8, d * d / 1.3e6, 2000, 1}, {}});
    record += plz::core::VesselListFile::VesselRecords;
  }
  plz::input::Frm_InPutParam& dialog = program.Inputs().DesignParameters();
  plz::input::Frm_ScanDuoBed& progress = program.TrainWindows().Progress();
  double firstValue = -1, laterValue = -1;
  bool progressShown = false, message149 = false;
  QElapsedTimer waited;
  auto* answers = new QTimer(qApp);
  answers->setInterval(50);
  QObject::connect(answers, &QTimer::timeout, answers, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr || !w->isVisible()) return;
    if (auto* box = qobject_cast<plz::qtui::MessageDialog*>(w)) {
      if (box->windowTitle().contains("149")) {
        if (!message149) {
          message149 = true;
          waited.start();
          return;
        }
        // The box of the last pass waits over the progress window, whose bar goes on moving.
        if (waited.elapsed() < 2000) return;
        if (const char* shot = std::getenv("PLZ_SCREEN_SHOT"); shot != nullptr && *shot) {
          plz::test::RunTool("import", {"-window", "root", QString::fromUtf8(shot)});
        }
      }
      QPushButton* yes = box->ButtonFor(plz::ui::mb::Yes);
      (yes != nullptr ? yes : box->ButtonFor(plz::ui::mb::OK))->click();
    } else if (w == backend.WindowOf(dialog)) {
      if (firstValue < 0) {
        progressShown = progress.IsShown();
        firstValue = progress.ProgressBar1.Value();
        waited.start();
        if (QWidget* p = backend.WindowOf(progress))
          p->grab().save(plz::test::ArtifactFile("vessel-scan-progress-1.png"));
        return;
      }
      if (waited.elapsed() < 3000) return;
      laterValue = progress.ProgressBar1.Value();
      if (QWidget* p = backend.WindowOf(progress))
        p->grab().save(plz::test::ArtifactFile("vessel-scan-progress-2.png"));
      backend.Dispatch([&] {
        dialog.CmdBulb.UserClick();
        dialog.Command1.UserClick();
      });
    }
  });
  answers->start();

  std::string failure, stage;
  bool overview = false, progressGone = false;
  double diameter = 0;
  QTimer::singleShot(0, [&] {
    plz::ui::Ui& u = app.Ui();
    auto click = [&](const char* form, const char* name) { plz::test::ControlOf(u, form, name).UserClick(); };
    auto type = [&](const char* form, const char* name, int index, const char* text) {
      dynamic_cast<plz::ui::TextBox&>(plz::test::ControlOf(u, form, name, index)).UserType(text);
    };
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(plz::ui::key::Return); });
    backend.Dispatch([&] {
      try {
        if (app.Project().QuickSelection().Loaded()) app.Project().QuickSelection().Hide();
        stage = "reference";
        click("Frm_MaiN", "MnuSoftSAC");
        type("frm_ProjReFerenCe", "Text1", 0, "A. Martin");
        type("frm_ProjReFerenCe", "Text1", 3, "Softener on custom vessels");
        click("frm_ProjReFerenCe", "CmdContinue");
        click("frm_ProjReFerenCe", "ChkCustLine");
        click("frm_ProjReFerenCe", "CmdContinue");
        stage = "feed water";
        const std::pair<int, const char*> water[] = {{0, "3"}, {1, "1"}, {2, "1"}, {6, "3"}, {8, "1"}, {11, "1"}};
        for (auto [i, text] : water) type("Frm_FeedWaTer", "TxtWater", i, text);
        click("Frm_FeedWaTer", "CmdNext");
        type("Frm_FeedWaTer", "TxtWater", 15, "10");
        type("Frm_FeedWaTer", "TxtWater", 16, "7.5");
        type("Frm_FeedWaTer", "TxtWater", 18, "15");
        click("Frm_FeedWaTer", "CmdContinue");
        stage = "layout";
        click("Frm_ChoiceLaYout", "CmdContinue");
        stage = "plant";
        const std::pair<int, const char*> plant[] = {{0, "20"}, {1, "1"}, {2, "1"}, {3, "100"}};
        for (auto [i, text] : plant) type("Frm_PlantParam", "ValPlant", i, text);
        dynamic_cast<plz::ui::ListControl&>(plz::test::ControlOf(u, "Frm_PlantParam", "List1")).UserSelect(0);
        click("Frm_PlantParam", "CmdContinue");
        stage = "quality";
        type("Frm_ExWaterQuality", "Text1", 0, "0.02");
        type("Frm_ExWaterQuality", "Text1", 1, "0.1");
        click("Frm_ExWaterQuality", "CmdNext");
        stage = "regeneration";
        click("Frm_ReGenPaRam", "CmdContinue");
        stage = "scan";
        click("Frm_ChoiCeReSin", "CmdContinue");
        stage = "done";
      } catch (const std::exception& e) {
        failure = e.what();
      }
    });
    backend.Refresh();
    QTest::qWait(300);
    overview = program.Results().Overview().IsShown();
    progressGone = !progress.Loaded();
    diameter = app.Stores().ReadSizeValue(3);
    main->grab().save(plz::test::ArtifactFile("vessel-scan-results-main.png"));
    QCoreApplication::exit(0);
  });
  QTimer::singleShot(90000, [] { QCoreApplication::exit(3); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(failure, "") << stage;
  EXPECT_EQ(stage, "done");
  EXPECT_TRUE(progressShown);
  // 800 ms a step: three seconds move the bar on by three or four.
  EXPECT_GE(laterValue - firstValue, 2) << firstValue << " " << laterValue;
  EXPECT_TRUE(message149);
  EXPECT_TRUE(overview);
  EXPECT_TRUE(progressGone);
  EXPECT_DOUBLE_EQ(diameter, 1.6);
}

}  // namespace
