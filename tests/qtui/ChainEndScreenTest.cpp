#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "qtui/Dialogs.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/QtProgram.h"
#include "support/TempFolder.h"
#include "ui/Controls.h"

namespace {

namespace fs = std::filesystem;

class ChainEndScreenTest : public plz::test::QtFixture {};

// The real program calculates a demineralisation plant (WAC+SAC and WBA+SBA trains) and walks
// its result chain with Next to the end window, which is drawn over the main window and saved as
// a picture; printing and saving are enabled then.
TEST_F(ChainEndScreenTest, TheEndWindowAfterTheWholeChain) {
  plz::test::TempFolder tmp;
  plz::shell::ApplicationOptions options;
  options.StartFolder = tmp / "plenzo";
  if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
  plz::app::Program program(options, std::make_unique<plz::qtui::QtBackend>(tmp / "help"));
  plz::shell::Application& app = program.App();
  QMainWindow* main = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  auto& backend = static_cast<plz::qtui::QtBackend&>(app.Ui().TheBackend());
  plz::input::Frm_InPutParam& dialog = program.Inputs().DesignParameters();

  auto control = [&](const char* form, const char* name, int index = -1) -> plz::ui::Control& {
    plz::ui::Form* f = app.Ui().FindForm(form);
    if (f == nullptr) throw std::runtime_error(std::string("no form ") + form);
    plz::ui::Control* c = f->Find(name, index);
    if (c == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *c;
  };
  auto click = [&](const char* form, const char* name, int index = -1) { control(form, name, index).UserClick(); };
  auto type = [&](const char* form, const char* name, int index, const char* text) {
    dynamic_cast<plz::ui::TextBox&>(control(form, name, index)).UserType(text);
  };
  auto select = [&](const char* form, const char* name, int entry) {
    dynamic_cast<plz::ui::ListControl&>(control(form, name)).UserSelect(entry);
  };

  // Every question is answered Yes, every design-parameter dialog is confirmed as offered.
  auto* answers = new QTimer(qApp);
  answers->setInterval(20);
  QObject::connect(answers, &QTimer::timeout, answers, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr || !w->isVisible()) return;
    if (auto* box = qobject_cast<plz::qtui::MessageDialog*>(w)) {
      QPushButton* yes = box->ButtonFor(plz::ui::mb::Yes);
      (yes != nullptr ? yes : box->ButtonFor(plz::ui::mb::OK))->click();
    } else if (w == backend.WindowOf(dialog)) {
      backend.Dispatch([&] {
        dialog.CmdBulb.UserClick();
        dialog.Command1.UserClick();
      });
    }
  });
  answers->start();

  bool shown = false, printing = false, saving = false;
  std::string failure, stage;
  QTimer::singleShot(0, [&] {
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(plz::ui::key::Return); });
    backend.Dispatch([&] {
      try {
        if (app.Project().QuickSelection().Loaded()) app.Project().QuickSelection().Hide();
        stage = "reference";
        click("Frm_MaiN", "MnuDemin");
        type("frm_ProjReFerenCe", "Text1", 0, "A. Martin");
        type("frm_ProjReFerenCe", "Text1", 3, "Make-up water, line 1");
        click("frm_ProjReFerenCe", "CmdContinue");
        click("frm_ProjReFerenCe", "CmdContinue");
        const std::pair<int, const char*> water[] = {{0, "3"}, {1, "1"}, {2, "1"}, {6, "3"}, {8, "1"}, {11, "1"}};
        for (auto [i, text] : water) type("Frm_FeedWaTer", "TxtWater", i, text);
        click("Frm_FeedWaTer", "CmdNext");
        type("Frm_FeedWaTer", "TxtWater", 15, "10");
        type("Frm_FeedWaTer", "TxtWater", 16, "7.5");
        type("Frm_FeedWaTer", "TxtWater", 18, "15");
        click("Frm_FeedWaTer", "CmdContinue");
        stage = "layout";
        select("Frm_ChoiceLaYout", "LstSysCat", 4);
        select("Frm_ChoiceLaYout", "LstVesCat", 3);
        select("Frm_ChoiceLaYout", "LstSysAn", 4);
        select("Frm_ChoiceLaYout", "LstVesAn", 3);
        click("Frm_ChoiceLaYout", "CmdContinue");
        const std::pair<int, const char*> plant[] = {{0, "100"}, {1, "2"}, {2, "1"}, {3, "12"}};
        for (auto [i, text] : plant) type("Frm_PlantParam", "ValPlant", i, text);
        click("Frm_PlantParam", "CmdContinue");
        stage = "quality";
        const std::pair<int, const char*> quality[] = {{0, "1"}, {1, "5"}, {2, "0.05"}, {3, "0.1"}};
        for (auto [i, text] : quality) type("Frm_ExWaterQuality", "Text1", i, text);
        click("Frm_ExWaterQuality", "CmdNext");
        stage = "regeneration";
        click("Frm_ReGenPaRam", "CmdContinue");
        stage = "calculation";
        click("Frm_ChoiCeReSin", "CmdContinue");
        stage = "results";
      } catch (const std::exception& e) {
        failure = e.what();
      }
    });
    backend.Dispatch([&] {
      try {
        click("Frm_ReSultShow", "CmdNext");
        app.Shell().RunCommand("Results.ShowMechanicalResults");
        click("Frm_ReSultSize", "CmdNext");
        click("Frm_ReSultReg", "CmdNext");
        click("Frm_ResultNeuTral", "CmdNext");
        stage = "end";
      } catch (const std::exception& e) {
        failure = e.what();
      }
    });
    backend.Refresh();
    QTest::qWait(300);
    plz::ui::Form* end = app.Ui().FindForm("Frm_CalcOver");
    shown = end != nullptr && end->IsShown();
    printing = app.Shell().Main().Mnu("Mnu_PrntDesignResult").Enabled() &&
               app.Shell().Main().Mnu("Mnu_PrntShortResult").Enabled();
    saving = app.Shell().Main().Mnu("mnu_Save").Enabled() && app.Shell().Main().Mnu("Mnu_SaveAs").Enabled();
    const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
    const fs::path folder = dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR);
    fs::create_directories(folder);
    main->grab().save(QString::fromStdString((folder / "chain-end-main.png").string()));
    if (end != nullptr) {
      if (QWidget* window = backend.WindowOf(*end)) {
        window->grab().save(QString::fromStdString((folder / "chain-end-calc-over.png").string()));
      }
    }
    QCoreApplication::exit(0);
  });
  QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(failure, "") << stage;
  EXPECT_EQ(stage, "end");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(printing);
  EXPECT_TRUE(saving);
}

}  // namespace
