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
#include <vector>

#include "app/Program.h"
#include "core/VesselListFile.h"
#include "qtui/Dialogs.h"
#include "qtui/QtBackend.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "qtui/Screenshot.h"
#include "qtui/Units.h"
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
        // The box of the last pass waits over the progress window, whose bar goes on moving:
        // the picture of the screen, when asked for, shows it a while later.
        if (const char* shot = std::getenv("PLZ_SCREEN_SHOT"); shot != nullptr && *shot) {
          if (waited.elapsed() < 2000) return;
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
          plz::test::SaveShot(p->grab(), plz::test::ArtifactFile("vessel-scan-progress-1.png"));
        return;
      }
      // The bar moves on by itself while the dialog waits.
      if (progress.ProgressBar1.Value() - firstValue < 2 && waited.elapsed() < plz::test::kEventWaitMs) return;
      laterValue = progress.ProgressBar1.Value();
      if (QWidget* p = backend.WindowOf(progress))
        plz::test::SaveShot(p->grab(), plz::test::ArtifactFile("vessel-scan-progress-2.png"));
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
    EXPECT_TRUE(plz::test::WaitUntil([&] { return program.Results().Overview().IsShown() && !progress.Loaded(); },
                                     "the overview shown and the progress window gone"));
    overview = program.Results().Overview().IsShown();
    progressGone = !progress.Loaded();
    diameter = app.Stores().ReadSizeValue(3);
    plz::test::SaveShot(main->grab(), plz::test::ArtifactFile("vessel-scan-results-main.png"));
    QCoreApplication::exit(0);
  });
  QTimer::singleShot(3 * plz::test::kEventWaitMs, [] { QCoreApplication::exit(3); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(failure, "") << stage;
  EXPECT_EQ(stage, "done");
  EXPECT_TRUE(progressShown);
  // 800 ms a step: the bar moves on while the dialog waits.
  EXPECT_GE(laterValue - firstValue, 2) << firstValue << " " << laterValue;
  EXPECT_TRUE(message149);
  EXPECT_TRUE(overview);
  EXPECT_TRUE(progressGone);
  EXPECT_DOUBLE_EQ(diameter, 1.6);
}

// A demineralisation line on a custom list of five vessels with the automatic choice: after the
// scan the question on balancing the runs (a five-line dialog that places itself nowhere) opens
// below the progress window and centred across the room left of the navigation window, not at
// the main window's left edge; so does the notice after Yes, which no level change can follow.
TEST_F(VesselScanScreenTest, TheBalanceQuestionOpensCentredBelowTheProgressWindow) {
  QMainWindow* main = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  plz::ui::Ui& u = app.Ui();
  plz::ui::Form* dialog = u.FindForm("Frm_YesNo");
  ASSERT_NE(dialog, nullptr);
  plz::input::Frm_InPutParam& parameters = program.Inputs().DesignParameters();
  plz::input::Frm_ScanDuoBed& progress = program.TrainWindows().Progress();
  struct Seen {
    std::string line;
    plz::ui::Rect at, progress;
    bool progressShown = false;
    QPoint window;
  };
  std::vector<Seen> seen;
  bool listTyped = false;
  auto* answers = new QTimer(qApp);
  answers->setInterval(50);
  QObject::connect(answers, &QTimer::timeout, answers, [&] {
    // The custom vessel list window waits without a modal Qt window: five single vessels, 1.6 to
    // 3.2 m across, typed once.
    if (plz::ui::Form* list = u.FindForm("Frm_CusTomLine"); !listTyped && list && list->Loaded() && list->IsShown()) {
      listTyped = true;
      // Posted: the window's message box waits inside, and a timer does not fire inside itself.
      QTimer::singleShot(0, qApp, [&] {
        backend.Dispatch([&] {
          auto click = [&](const char* name) { plz::test::ControlOf(u, "Frm_CusTomLine", name).UserClick(); };
          auto type = [&](int index, const char* text) {
            dynamic_cast<plz::ui::TextBox&>(plz::test::ControlOf(u, "Frm_CusTomLine", "TxtSAC", index)).UserType(text);
          };
          dynamic_cast<plz::ui::ComboBox&>(plz::test::ControlOf(u, "Frm_CusTomLine", "Combo1")).UserType("Line B");
          click("CmdOk");
          click("CmdStart");
          for (const char* d : {"1600", "2000", "2400", "2800", "3200"}) {
            type(0, d);
            type(1, "10");
            type(2, "3000");
            click("CmdStart");
          }
          click("CmdClose");
        });
      });
      return;
    }
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr || !w->isVisible()) return;
    if (auto* box = qobject_cast<plz::qtui::MessageDialog*>(w)) {
      // The SAC misses the conductivity: its level is not raised (message 31).
      QPushButton* button = box->ButtonFor(box->windowTitle().contains("031") ? plz::ui::mb::No : plz::ui::mb::Yes);
      (button != nullptr ? button : box->ButtonFor(plz::ui::mb::OK))->click();
    } else if (w == backend.WindowOf(parameters)) {
      backend.Dispatch([&] {
        parameters.CmdBulb.UserClick();
        parameters.Command1.UserClick();
      });
    } else if (w == backend.WindowOf(*dialog)) {
      Seen s;
      s.line = dynamic_cast<plz::ui::Label&>(plz::test::ControlOf(u, "Frm_YesNo", "Label1", 4)).Caption();
      s.at = dialog->Props().Geometry;
      s.progressShown = progress.Loaded() && progress.IsShown();
      if (progress.Loaded()) s.progress = progress.Props().Geometry;
      s.window = w->frameGeometry().topLeft();
      seen.push_back(s);
      // The screen with the question, then with the notice ("-2" before the extension).
      if (const char* shot = std::getenv("PLZ_SCREEN_SHOT"); shot != nullptr && *shot) {
        QString file = QString::fromUtf8(shot);
        if (seen.size() > 1) file.insert(file.lastIndexOf('.'), "-" + QString::number(seen.size()));
        plz::test::RunTool("import", {"-window", "root", file});
      }
      // Posted: the notice after Yes waits inside the click.
      QTimer::singleShot(
          0, qApp, [&] { backend.Dispatch([&] { plz::test::ControlOf(u, "Frm_YesNo", "CmdYes").UserClick(); }); });
    }
  });
  answers->start();

  std::string failure, stage;
  QTimer::singleShot(0, [&] {
    auto click = [&](const char* form, const char* name) { plz::test::ControlOf(u, form, name).UserClick(); };
    auto type = [&](const char* form, const char* name, int index, const char* text) {
      dynamic_cast<plz::ui::TextBox&>(plz::test::ControlOf(u, form, name, index)).UserType(text);
    };
    auto select = [&](const char* form, const char* name, int entry) {
      dynamic_cast<plz::ui::ListControl&>(plz::test::ControlOf(u, form, name)).UserSelect(entry);
    };
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(plz::ui::key::Return); });
    backend.Dispatch([&] {
      try {
        if (app.Project().QuickSelection().Loaded()) app.Project().QuickSelection().Hide();
        stage = "vessel list";
        click("Frm_MaiN", "Mnu_CustLineEntry");  // modal: the list is typed from the timer
        stage = "reference";
        click("Frm_MaiN", "MnuDemin");
        type("frm_ProjReFerenCe", "Text1", 0, "A. Martin");
        type("frm_ProjReFerenCe", "Text1", 3, "Boiler feed, line 2");
        click("frm_ProjReFerenCe", "CmdContinue");
        click("frm_ProjReFerenCe", "ChkCustLine");
        click("frm_ProjReFerenCe", "CmdContinue");
        stage = "feed water";
        const std::pair<int, const char*> water[] = {{0, "2"},   {1, "0.5"}, {2, "1.5"},
                                                     {6, "1.5"}, {8, "1"},   {11, "1.5"}};
        for (auto [i, text] : water) type("Frm_FeedWaTer", "TxtWater", i, text);
        click("Frm_FeedWaTer", "CmdNext");
        type("Frm_FeedWaTer", "TxtWater", 15, "10");
        type("Frm_FeedWaTer", "TxtWater", 16, "7.2");
        type("Frm_FeedWaTer", "TxtWater", 18, "15");
        click("Frm_FeedWaTer", "CmdContinue");
        stage = "layout";
        select("Frm_ChoiceLaYout", "LstSysCat", 4);
        select("Frm_ChoiceLaYout", "LstVesCat", 2);
        select("Frm_ChoiceLaYout", "LstSysAn", 4);
        select("Frm_ChoiceLaYout", "LstVesAn", 2);
        click("Frm_ChoiceLaYout", "CmdContinue");
        stage = "plant";
        const std::pair<int, const char*> plant[] = {{0, "100"}, {1, "2"}, {2, "1"}, {3, "16"}};
        for (auto [i, text] : plant) type("Frm_PlantParam", "ValPlant", i, text);
        auto& lists = dynamic_cast<plz::ui::ListControl&>(plz::test::ControlOf(u, "Frm_PlantParam", "List1"));
        for (int i = 0; i < lists.ListCount(); ++i) {
          if (lists.List(i) == "Line B") lists.UserSelect(i);
        }
        click("Frm_PlantParam", "CmdContinue");
        stage = "quality";
        const std::pair<int, const char*> quality[] = {{0, "1"}, {1, "5"}, {2, "0.05"}, {3, "0.1"}};
        for (auto [i, text] : quality) type("Frm_ExWaterQuality", "Text1", i, text);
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
    EXPECT_TRUE(plz::test::WaitUntil([&] { return seen.size() >= 2; }, "the question and the notice after Yes"));
    QCoreApplication::exit(0);
  });
  QTimer::singleShot(3 * plz::test::kEventWaitMs, [] { QCoreApplication::exit(3); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(failure, "") << stage;
  EXPECT_EQ(stage, "done");

  const plz::ui::Rect area = u.ClientOnScreen(app.Shell().Main());
  const int room = area.Left + area.Width - app.Project().Navigation().Props().Geometry.Width - 60;
  const plz::qtui::TwipsScale scale = plz::qtui::TwipsScale::ForWidget(main);
  ASSERT_EQ(seen.size(), 2U) << "the question and the notice after Yes";
  EXPECT_EQ(seen[0].line, "Do you want Plenzo to try to balance the throughputs?");
  for (const Seen& s : seen) {
    EXPECT_EQ(s.at.Left, area.Left + (room - area.Left - s.at.Width) / 2) << s.line;
    EXPECT_GT(s.at.Left, area.Left) << s.line << ": not at the left edge";
    ASSERT_TRUE(s.progressShown) << s.line;
    EXPECT_EQ(s.at.Top, s.progress.Top + s.progress.Height + 60) << s.line;
    // The window stands where the form says, a frame's width at most to the right.
    EXPECT_NEAR(s.window.x(), scale.ToPixels(s.at.Left), 12) << s.line;
  }
}

}  // namespace
