#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>

#include "app/Program.h"
#include "qtui/Dialogs.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "ui/Controls.h"

namespace {

class ChainEndScreenTest : public plz::test::QtProgramFixture {};

// The real program calculates a demineralisation plant (WAC+SAC and WBA+SBA trains) and walks
// its result chain with Next to the end window, which is drawn over the main window and saved as
// a picture; printing and saving are enabled then.
TEST_F(ChainEndScreenTest, TheEndWindowAfterTheWholeChain) {
  QMainWindow* main = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  plz::input::Frm_InPutParam& dialog = program.Inputs().DesignParameters();
  auto click = [&](const char* form, const char* name) { plz::test::ControlOf(app.Ui(), form, name).UserClick(); };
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
        CalculateDeminPlant(stage);
      } catch (const std::exception& e) {
        failure = e.what();
      }
    });
    backend.Dispatch([&] {
      try {
        click("Frm_ReSultShow", "CmdNext");
        click("Frm_ResultDesiGn", "CmdNext");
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
    main->grab().save(plz::test::ArtifactFile("chain-end-main.png"));
    if (end != nullptr) {
      if (QWidget* window = backend.WindowOf(*end))
        window->grab().save(plz::test::ArtifactFile("chain-end-calc-over.png"));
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
