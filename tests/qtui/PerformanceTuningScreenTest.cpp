#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "app/Program.h"
#include "core/StoreRecords.h"
#include "input/Frm_InPutParam.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/QtProgram.h"
#include "shell/Frm_Navigate.h"
#include "shell/Frm_YesNo.h"
#include "support/TempFolder.h"
#include "ui/Ui.h"

namespace {

namespace fs = std::filesystem;

fs::path ArtifactFolder() {
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path p = dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR);
  fs::create_directories(p);
  return p;
}

class PerformanceTuningScreenTest : public plz::test::QtFixture {
 protected:
  // Answers every modal window of the run as the engineer would: Yes to the questions, the
  // offered values of the design-parameter dialogs.
  void AnswerModals(plz::qtui::QtBackend& backend, plz::app::Program& program) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [&backend, &program, this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || !w->isVisible()) {
        handled_ = nullptr;  // the window may come again for the next question
        return;
      }
      // The same window may come again for the next question: handled once per showing.
      if (w == handled_ && since_.elapsed() < 300) return;
      handled_ = w;
      since_.restart();
      if (auto* yesNo = dynamic_cast<plz::shell::Frm_YesNo*>(program.App().Ui().FindForm("Frm_YesNo"));
          yesNo && backend.WindowOf(*yesNo) == w) {
        backend.Dispatch([yesNo] { (yesNo->CmdYes.Visible() ? yesNo->CmdYes : yesNo->CmdCancel).UserClick(); });
        return;
      }
      plz::input::Frm_InPutParam& dialog = program.Inputs().DesignParameters();
      if (backend.WindowOf(dialog) == w) {
        backend.Dispatch([&dialog] {
          dialog.CmdBulb.UserClick();
          dialog.Command1.UserClick();
        });
        return;
      }
      // A message box: Yes, else OK.
      QPushButton* answer = nullptr;
      for (QPushButton* b : w->findChildren<QPushButton*>()) {
        const QString t = b->text().remove('&');
        if (t == "Yes" || (t == "OK" && !answer)) answer = b;
      }
      if (answer) {
        answer->click();
        return;
      }
    });
    poll->start();
  }
  QWidget* handled_ = nullptr;
  QElapsedTimer since_;
};

plz::ui::Control& Of(plz::ui::Ui& ui, const char* form, const char* name, int index = -1) {
  plz::ui::Form* f = ui.FindForm(form);
  if (!f) throw std::runtime_error(std::string("no form ") + form);
  plz::ui::Control* c = f->Find(name, index);
  if (!c) throw std::runtime_error(std::string("no control ") + form + "." + name);
  return *c;
}

// A demineralisation plant walked through the wizard and calculated; the performance results
// with the fine-tuning frame open and a SAC volume typed.
TEST_F(PerformanceTuningScreenTest, AfterARealCalculationWithTheTuningFrame) {
  plz::test::TempFolder tmp;
  plz::shell::ApplicationOptions options;
  options.StartFolder = tmp / "plenzo";
  if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
  plz::app::Program program(options, std::make_unique<plz::qtui::QtBackend>(tmp / "help"));
  plz::shell::Application& app = program.App();
  QMainWindow* main = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  auto& backend = static_cast<plz::qtui::QtBackend&>(app.Ui().TheBackend());
  plz::ui::Ui& ui = app.Ui();
  app.Stores().WriteWarnFlag(plz::core::StoWarn::PdfFolderInfoHidden, 1);
  AnswerModals(backend, program);
  bool calculated = false;
  bool shown = false;
  std::string sacVolume;
  QTimer::singleShot(0, [&] {
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(plz::ui::key::Return); });
    backend.Dispatch([&] {
      if (app.Project().QuickSelection().Loaded()) app.Project().QuickSelection().Hide();
      auto text = [&](const char* form, const char* name, int index, const char* value) {
        static_cast<plz::ui::TextBox&>(Of(ui, form, name, index)).UserType(value);
      };
      auto click = [&](const char* form, const char* name, int index = -1) { Of(ui, form, name, index).UserClick(); };
      auto select = [&](const char* form, const char* name, int entry) {
        dynamic_cast<plz::ui::ListControl&>(Of(ui, form, name)).UserSelect(entry);
      };
      try {
        click("Frm_MaiN", "MnuDemin");
        text("frm_ProjReFerenCe", "Text1", 0, "A. Martin");
        text("frm_ProjReFerenCe", "Text1", 3, "Make-up water, line 1");
        click("frm_ProjReFerenCe", "CmdContinue");
        click("frm_ProjReFerenCe", "CmdContinue");
        const std::pair<int, const char*> water[] = {{0, "3"}, {1, "1"}, {2, "1"}, {6, "3"}, {8, "1"}, {11, "1"}};
        for (auto [i, v] : water) text("Frm_FeedWaTer", "TxtWater", i, v);
        static_cast<plz::ui::TextBox&>(Of(ui, "Frm_FeedWaTer", "Text4")).UserType("River intake");
        click("Frm_FeedWaTer", "CmdNext");
        text("Frm_FeedWaTer", "TxtWater", 15, "10");
        text("Frm_FeedWaTer", "TxtWater", 16, "7.5");
        text("Frm_FeedWaTer", "TxtWater", 18, "15");
        click("Frm_FeedWaTer", "CmdContinue");
        select("Frm_ChoiceLaYout", "LstSysCat", 4);
        select("Frm_ChoiceLaYout", "LstVesCat", 3);
        select("Frm_ChoiceLaYout", "LstSysAn", 4);
        select("Frm_ChoiceLaYout", "LstVesAn", 3);
        click("Frm_ChoiceLaYout", "CmdContinue");
        const std::pair<int, const char*> plant[] = {{0, "100"}, {1, "2"}, {2, "1"}, {3, "12"}};
        for (auto [i, v] : plant) text("Frm_PlantParam", "ValPlant", i, v);
        click("Frm_PlantParam", "CmdContinue");
        const std::pair<int, const char*> quality[] = {{0, "1"}, {1, "5"}, {2, "0.05"}, {3, "0.1"}};
        for (auto [i, v] : quality) text("Frm_ExWaterQuality", "Text1", i, v);
        click("Frm_ExWaterQuality", "CmdNext");
        click("Frm_ReGenPaRam", "CmdContinue");
        click("Frm_ChoiCeReSin", "CmdContinue");  // the calculation with its two dialogs
        // The calculation has run to the layout overview.
        calculated = program.Calc().FailedRuns() == 0 && program.Results().Overview().IsShown();
        click("Frm_ReSultShow", "CmdNext");
        plz::results::Frm_ResultDesiGn& w = program.DesignResults().Performance();
        sacVolume = w.Cell(1);
        app.Project().Navigation().SSTab1.UserSelectTab(2);
        app.Project().Navigation().CmdNavig(20).UserClick();
        w.Text1(1).UserType("5010");
        shown = w.IsShown() && w.FrCustVol.Visible();
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    });
    backend.Dispatch([&] {
      backend.Refresh();
      QTest::qWait(200);
      QWidget* window = backend.WindowOf(program.DesignResults().Performance());
      if (window) window->grab().save(QString::fromStdString((ArtifactFolder() / "performance-tuning.png").string()));
      QCoreApplication::exit(0);
    });
  });
  QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(calculated);
  EXPECT_TRUE(shown);
  EXPECT_EQ(sacVolume, "4,125");
}

}  // namespace
