#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "SampleForms.h"
#include "qtui/Dialogs.h"
#include "qtui/HelpWindow.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "support/TempFolder.h"

namespace plz::test {
namespace {

// What has the keyboard: the focused widget, else the active window.
QWidget* Keyboard() {
  if (QWidget* f = QApplication::focusWidget()) return f;
  return QApplication::activeWindow();
}

// A box of a window that took the keys from it (a click on the window behind, which the window
// system makes the focus window when no window manager refuses it) gets them back, and Enter
// answers it: the message box and the input box alike.
struct BoxRoad {
  const char* Name;
  // Runs the box modal to `parent` and says what it answered.
  std::function<std::string(QWidget* parent)> Run;
  std::string Answered;  // by Enter
};

void PrintTo(const BoxRoad& road, std::ostream* os) { *os << road.Name; }

class KeysBackToTheBoxTest : public QtFixture, public ::testing::WithParamInterface<BoxRoad> {};

TEST_P(KeysBackToTheBoxTest, AfterTheWindowBehindTookTheKeysEnterAnswersTheBox) {
  QWidget window;
  window.setWindowTitle("Existing plant description");
  window.resize(500, 400);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(WaitActive(&window));
  bool behind = false;  // the window behind was the focus window while the box was up
  QObject watch;
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &watch, [&](QWindow* focus) {
    if (focus != nullptr && focus == window.windowHandle() && QApplication::activeModalWidget() != nullptr)
      behind = true;
  });
  std::string failure;
  WhenModal([&](QWidget* box) {
    QPointer<QWidget> up(box);
    auto fail = [&](const std::string& what) {
      failure = what;
      if (up) static_cast<QDialog*>(up.data())->done(0);
    };
    if (!WaitActive(box)) return fail("the box never had the keys");
    window.activateWindow();
    if (!WaitUntil([&] { return behind; }, "the window behind to take the keys")) return fail("no click behind");
    if (!WaitActive(box)) return fail("the keys stayed with the window behind: " + KeysSeen());
    QTest::keyClick(Keyboard(), Qt::Key_Return);
    if (!WaitUntil([&] { return !up || !up->isVisible(); }, "Enter to answer the box"))
      return fail("Enter did not answer the box: " + KeysSeen());
  });
  const std::string answer = GetParam().Run(&window);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(answer, GetParam().Answered);
}

const BoxRoad kBoxRoads[] = {
    {"message_box",
     [](QWidget* parent) {
       qtui::MessageRequest r;
       r.Text = "Vessel Cylindrical heights above 5,000 mm are unusual. Please check your input.";
       r.Style = 48;  // OK, exclamation
       return std::to_string(qtui::RunMessageBox(r, {}, parent));
     },
     "1"},
    {"input_box",
     [](QWidget* parent) {
       qtui::InputRequest r;
       r.Prompt = "Project name";
       r.Default = "Retrofit";
       return qtui::RunInputBox(r, {}, parent).value_or(QString("(cancelled)")).toStdString();
     },
     "Retrofit"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, KeysBackToTheBoxTest, ::testing::ValuesIn(kBoxRoads),
                         [](const ::testing::TestParamInfo<BoxRoad>& info) { return std::string(info.param.Name); });

// Escape closes the help window, and the keys go back to where it was opened from: the form's
// window, or the box whose Help button opened it.
class KeysAfterHelpTest : public QtFixture {
 protected:
  KeysAfterHelpTest() { WriteFileBytes(tmp / "help" / "contents.html", "<html><body>Contents</body></html>"); }

  ::testing::AssertionResult HelpOpenedAndClosed(QWidget* from) {
    QTest::keyClick(from, Qt::Key_F1);
    if (backend.Help() == nullptr) return ::testing::AssertionFailure() << "F1 opened no help";
    if (auto shown = WaitActive(backend.Help()); !shown) return shown;
    QTest::keyClick(backend.Help(), Qt::Key_Escape);
    return WaitUntil([&] { return !backend.Help()->isVisible(); }, "Escape to close the help");
  }

  TempFolder tmp;
  qtui::QtBackend backend{tmp / "help"};
  ui::Ui ui{backend};
};

TEST_F(KeysAfterHelpTest, TheFormItWasOpenedFromHasTheKeysAgain) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.Show();
  backend.Refresh();
  QWidget* window = backend.WindowOf(f);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ASSERT_TRUE(WaitActive(window));
  f.TxtFlow.SetFocus();
  backend.Refresh();
  QWidget* flow = backend.WidgetOf(f.TxtFlow);
  ASSERT_TRUE(WaitFocus(flow));
  ASSERT_TRUE(HelpOpenedAndClosed(flow));
  EXPECT_TRUE(WaitActive(window));
  EXPECT_TRUE(WaitFocus(flow));
}

TEST_F(KeysAfterHelpTest, TheBoxWhoseHelpButtonOpenedItHasTheKeysAgain) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.Show();
  backend.Refresh();
  QWidget* window = backend.WindowOf(f);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ASSERT_TRUE(WaitActive(window));
  std::string failure;
  int answer = 0;
  WhenModal([&](QWidget* box) {
    QPointer<QWidget> up(box);
    auto* message = qobject_cast<qtui::MessageDialog*>(box);
    if (message == nullptr || message->HelpButton() == nullptr || !WaitActive(box)) {
      failure = "no box with a Help button and the keys";
    } else {
      message->HelpButton()->click();
      if (backend.Help() == nullptr || !WaitActive(backend.Help())) {
        failure = "Help opened no help window with the keys";
      } else {
        QTest::keyClick(backend.Help(), Qt::Key_Escape);
        if (!WaitActive(box)) failure = "the box did not get the keys back: " + KeysSeen();
        else QTest::keyClick(Keyboard(), Qt::Key_Return);
      }
    }
    if (!failure.empty() && up) static_cast<QDialog*>(up.data())->done(0);
  });
  ui::MessageBoxRequest r;
  r.Prompt = "The flow lies outside the range of the plant.";
  r.Buttons = 16384;  // OK and Help
  r.HelpTopic = 310;
  answer = backend.MessageBox(r);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(answer, 1);
}

// The window the program shows last is the one that takes the keys, whatever order the window
// system's answers come in: the windows shown in one go, and a late answer to the program's
// request for a window it has since put behind another.
class KeysToTheWindowShownTest : public QtFixture {
 protected:
  QWidget* WindowOf(ui::Form& f) { return backend.WindowOf(f); }
  ::testing::AssertionResult StaysActive(ui::Form& f) {
    if (auto active = WaitActive(WindowOf(f)); !active) return active;
    // Whatever else the window system still had to say.
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    if (!WindowOf(f)->isActiveWindow())
      return ::testing::AssertionFailure() << f.Name() << " lost the keys; saw " << KeysSeen();
    if (ui.ActiveForm() != &f) return ::testing::AssertionFailure() << f.Name() << " is not the active form";
    return ::testing::AssertionSuccess();
  }

  TempFolder tmp;
  qtui::QtBackend backend{tmp / "help"};
  ui::Ui ui{backend};
  Frm_QtSample& sample = ui.AddForm<Frm_QtSample>();
  Frm_QtAsk& ask = ui.AddForm<Frm_QtAsk>();
};

TEST_F(KeysToTheWindowShownTest, OfWindowsShownInOneGoTheLastShownHasTheKeys) {
  for (bool askLast : {true, false}) {
    SCOPED_TRACE(askLast ? "the question shown last" : "the sample shown last");
    ui::Form& first = askLast ? static_cast<ui::Form&>(sample) : ask;
    ui::Form& last = askLast ? static_cast<ui::Form&>(ask) : sample;
    first.Show();
    last.Show();
    backend.Refresh();
    EXPECT_TRUE(StaysActive(last));
    first.Hide();
    last.Hide();
    backend.Refresh();
  }
}

TEST_F(KeysToTheWindowShownTest, ALateAnswerForAWindowPutBehindGivesTheKeysBack) {
  sample.Show();
  backend.Refresh();
  ASSERT_TRUE(StaysActive(sample));
  ask.Show();
  backend.Refresh();
  ASSERT_TRUE(StaysActive(ask));
  // The window system answers the program's first request only now.
  bool late = false;
  QObject watch;
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &watch,
                   [&](QWindow* focus) { late = late || focus == WindowOf(sample)->windowHandle(); });
  WindowOf(sample)->windowHandle()->requestActivate();
  ASSERT_TRUE(WaitUntil([&] { return late; }, "the late answer"));
  EXPECT_TRUE(StaysActive(ask));
  // A click on the window behind makes it the active form, with the keys.
  QTest::mouseClick(backend.WidgetOf(sample.TxtNote), Qt::LeftButton);
  WindowOf(sample)->windowHandle()->requestActivate();
  EXPECT_TRUE(StaysActive(sample));
}

}  // namespace
}  // namespace plz::test
