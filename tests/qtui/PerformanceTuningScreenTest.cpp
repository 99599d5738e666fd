/*
 * Drives a demineralisation plant from the welcome window to the performance results and tries the
 * fine-tuning frame there, once with a changed SAC volume and once with the design's own. A
 * zero-delay timer queues three dispatches: Return on the welcome window, the calculation with the
 * tuning, then the picture and the exit from the event loop. Meanwhile a polling timer answers the
 * modal windows that would otherwise hold the run up and logs the questions in answered. The
 * outcomes are kept in locals of the test and checked once the loop has ended.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "core/StoreRecords.h"
#include "input/Frm_InPutParam.h"
#include "qtui/Dialogs.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "qtui/Screenshot.h"
#include "shell/Frm_Navigate.h"
#include "shell/Frm_YesNo.h"
#include "ui/Ui.h"

namespace {

class PerformanceTuningScreenTest : public plz::test::QtProgramFixture {
 protected:
  // Answers every modal window of the run as the engineer would: Yes to the questions, the
  // offered values of the design-parameter dialogs.
  void AnswerModals() {
    // Installed on the application object, the filter sees the events of every widget, so it
    // counts the showings of all top-level windows and not just the modal ones.
    qApp->installEventFilter(&showings_);
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || !w->isVisible()) return;
      // The same window may come again for the next question: handled once per showing.
      if (w == handled_ && showings_.count == handledShowing_) return;
      // Noted before the window is answered, because an answer can open the next window and let
      // the timer tick again while this call is still running.
      handled_ = w;
      handledShowing_ = showings_.count;
      // The form can exist without being the window in front, so its widget is also compared with
      // the active modal window.
      if (auto* yesNo = dynamic_cast<plz::shell::Frm_YesNo*>(program.App().Ui().FindForm("Frm_YesNo"));
          yesNo && backend.WindowOf(*yesNo) == w) {
        answered.push_back("yes/no dialog");
        // Without a visible Yes button the form is left through Cancel.
        backend.Dispatch([yesNo] { (yesNo->CmdYes.Visible() ? yesNo->CmdYes : yesNo->CmdCancel).UserClick(); });
        return;
      }
      plz::input::Frm_InPutParam& dialog = program.Inputs().DesignParameters();
      if (backend.WindowOf(dialog) == w) {
        // Both clicks share one dispatch, the bulb first. This dialog is not added to answered, so
        // the comparison at the end of a test says nothing about it.
        backend.Dispatch([&dialog] {
          dialog.CmdBulb.UserClick();
          dialog.Command1.UserClick();
        });
        return;
      }
      if (ConfirmReminder(w, answered)) return;
      // A message box: Yes, else OK.
      if (auto* box = qobject_cast<plz::qtui::MessageDialog*>(w))
        answered.push_back(box->TextLabel()->text().toStdString());
      QPushButton* answer = nullptr;
      for (QPushButton* b : w->findChildren<QPushButton*>()) {
        // The mnemonic sign is removed first, so "&Yes" compares equal to Yes. Yes replaces an OK
        // found earlier, while OK is taken just when nothing is chosen yet: the orders OK, Yes and
        // Yes, OK both end with Yes.
        const QString t = b->text().remove('&');
        if (t == "Yes" || (t == "OK" && !answer)) answer = b;
      }
      // A window with neither button stays open and is passed over on later ticks until some
      // window is shown again.
      if (answer) {
        answer->click();
        return;
      }
    });
    poll->start();
  }
  // Counts the windows shown.
  struct Showings : QObject {
    int count = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
      // Child widgets get Show events too, so isWindow limits the count to top-level windows.
      // Returning false lets the event go on to its receiver.
      if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) ++count;
      return false;
    }
  };
  std::vector<std::string> answered;
  Showings showings_;
  QWidget* handled_ = nullptr;
  // The count starts at 0, so -1 matches no showing and the first window is handled.
  int handledShowing_ = -1;
};

// A demineralisation plant walked through the wizard and calculated; the performance results
// with the fine-tuning frame open and a SAC volume typed.
TEST_F(PerformanceTuningScreenTest, AfterARealCalculationWithTheTuningFrame) {
  QMainWindow* main = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  plz::ui::Ui& ui = app.Ui();
  app.Stores().WriteWarnFlag(plz::core::StoWarn::PdfFolderInfoHidden, 1);
  AnswerModals();
  bool calculated = false;
  bool shown = false;
  std::string sacVolume;
  // Fires from the event loop, so the steps start inside RunUntilDone. They capture the locals by
  // reference, which therefore have to outlive the loop.
  QTimer::singleShot(0, [&] {
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(plz::ui::key::Return); });
    backend.Dispatch([&] {
      // Qt does not support exceptions thrown through its event loop. A failing step is turned
      // into a test failure here, and the last dispatch still gets to end the run.
      try {
        std::string stage;
        CalculateDeminPlant(stage, "River intake");
        // The calculation has run to the layout overview.
        calculated = program.Calc().FailedRuns() == 0 && program.Results().Overview().IsShown();
        plz::test::ControlOf(ui, "Frm_ReSultShow", "CmdNext").UserClick();
        plz::results::Frm_ResultDesiGn& w = program.DesignResults().Performance();
        // Read before anything is typed, so the 4,125 expected below is the calculated volume and
        // not the 5010 typed into the box.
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
      EXPECT_TRUE(WaitForTheKeys(program.DesignResults().Performance()));
      QWidget* window = backend.WindowOf(program.DesignResults().Performance());
      if (window) plz::test::SaveShot(window->grab(), plz::test::ArtifactFile("performance-tuning.png"));
      // Ends the loop even when there was no window to picture; otherwise the run would wait on.
      QCoreApplication::exit(0);
    });
  });
  EXPECT_TRUE(plz::test::RunUntilDone());
  plz::test::ExpectAnsweredOnly(answered, {plz::test::kSuspendedMaterialQuestion, plz::test::kLowAlkalinityQuestion,
                                           plz::test::kSacConductivityReminder});
  EXPECT_TRUE(calculated);
  EXPECT_TRUE(shown);
  EXPECT_EQ(sacVolume, "4,125");
}

// The fine tuning with the SAC box at its own volume: CALC calculates nothing again, and the
// window says so under its buttons, drawn whole.
TEST_F(PerformanceTuningScreenTest, TuningThatChangesNoVolumeSaysSo) {
  QMainWindow* main = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  plz::ui::Ui& ui = app.Ui();
  app.Stores().WriteWarnFlag(plz::core::StoWarn::PdfFolderInfoHidden, 1);
  AnswerModals();
  bool kept = false;
  std::string note;
  QTimer::singleShot(0, [&] {
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(plz::ui::key::Return); });
    backend.Dispatch([&] {
      try {
        std::string stage;
        CalculateDeminPlant(stage, "River intake");
        plz::test::ControlOf(ui, "Frm_ReSultShow", "CmdNext").UserClick();
        plz::results::Frm_ResultDesiGn& w = program.DesignResults().Performance();
        app.Project().Navigation().SSTab1.UserSelectTab(2);
        app.Project().Navigation().CmdNavig(20).UserClick();
        // The cell shows this same volume as 4,125, so typing 4125 changes nothing, whereas the
        // 5010 of the test above would.
        w.Text1(1).UserType("4125");
        w.CmdCalc.UserClick();
        kept = w.IsShown() && w.Cell(1) == "4,125" && w.LblResized.Visible();
        // Copied out here so that the wording is compared after the loop has ended.
        note = w.LblResized.Caption();
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    });
    backend.Dispatch([&] {
      EXPECT_TRUE(WaitForTheKeys(program.DesignResults().Performance()));
      QWidget* window = backend.WindowOf(program.DesignResults().Performance());
      if (window) plz::test::SaveShot(window->grab(), plz::test::ArtifactFile("performance-tuning-unchanged.png"));
      QCoreApplication::exit(0);
    });
  });
  EXPECT_TRUE(plz::test::RunUntilDone());
  plz::test::ExpectAnsweredOnly(answered, {plz::test::kSuspendedMaterialQuestion, plz::test::kLowAlkalinityQuestion,
                                           plz::test::kSacConductivityReminder});
  EXPECT_TRUE(kept);
  EXPECT_EQ(note, "Every volume is the design's own: the design is left as it is. Type another volume to tune it.");
}

}  // namespace
