#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>
#include <functional>

#include "SampleForms.h"
#include "qtui/CaptionWidgets.h"
#include "qtui/Dialogs.h"
#include "qtui/DocumentWidget.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/Screenshot.h"
#include "qtui/Units.h"
#include "support/TempFolder.h"
#include "ui/DocumentBox.h"
#include "ui/HeadlessBackend.h"

namespace fs = std::filesystem;
using plz::qtui::QtBackend;
using plz::test::Frm_QtAsk;
using plz::test::Frm_QtMain;
using plz::test::Frm_QtSample;
using Log = std::vector<std::string>;

namespace {

fs::path ArtifactFolder() {
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path p = dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR);
  fs::create_directories(p);
  return p;
}

class QtBackendTest : public plz::test::QtFixture {
 protected:
  QtBackendTest() { plz::test::WriteFileBytes(tmp / "help" / "contents.html", "<html><body>Contents</body></html>"); }

  template <class W = QWidget>
  W* Widget(const plz::ui::Control& c) {
    auto* w = dynamic_cast<W*>(backend.WidgetOf(c));
    EXPECT_NE(w, nullptr) << c.FullName();
    return w;
  }
  void ShowAndActivate(plz::ui::Form& f) {
    f.Show();
    backend.Refresh();
    QWidget* w = backend.WindowOf(f);
    ASSERT_NE(w, nullptr);
    w->window()->activateWindow();
    ASSERT_TRUE(plz::test::WaitExposed(w));
    ASSERT_TRUE(plz::test::WaitActive(w));
  }
  // Runs the event loop until `done`, for as long as a loaded machine may need.
  static ::testing::AssertionResult RunUntil(const std::function<bool()>& done) {
    return plz::test::WaitUntil(done, "the state the test checks");
  }
  // Runs the event loop until a timer of `interval` ms started now has ticked `ticks` times: long
  // enough for a timer of that interval to have ticked as often.
  static void RunTicks(int interval, int ticks) {
    int seen = 0;
    QTimer clock;
    clock.setInterval(interval);
    QObject::connect(&clock, &QTimer::timeout, [&] { ++seen; });
    clock.start();
    ASSERT_TRUE(plz::test::WaitUntil([&] { return seen >= ticks; }, "a timer's ticks"));
  }

  plz::test::TempFolder tmp;
  QtBackend backend{tmp / "help"};
  plz::ui::Ui ui{backend};
};

TEST_F(QtBackendTest, SampleFormRendersItsControlsAtTheirTwipsPositions) {
  auto& f = ui.AddForm<Frm_QtSample>();
  ShowAndActivate(f);
  QWidget* window = backend.WindowOf(f);
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Sample");
  const plz::qtui::TwipsScale s = plz::qtui::TwipsScale::ForWidget(window);
  EXPECT_EQ(backend.WindowOf(f)->findChild<QWidget*>("Frm_QtSample.client")->size(),
            QSize(s.ToPixels(7200), s.ToPixels(4800)));
  // Every control lies at its twips rectangle inside its container (the option buttons in the frame).
  for (plz::ui::Control* c : f.Controls()) {
    QWidget* w = backend.WidgetOf(*c);
    if (!w || c->Type() == plz::ui::ControlType::Line) continue;
    const plz::ui::Rect r = c->Common().Geometry;
    EXPECT_EQ(w->geometry(), s.ToPixels(r.Left, r.Top, r.Width, r.Height)) << c->FullName();
    EXPECT_TRUE(w->isVisible()) << c->FullName();
  }
  EXPECT_EQ(Widget(f.OptMode(1))->parentWidget(), Widget(f.FraMode));
  EXPECT_EQ(Widget<QLabel>(f.LblTitle)->text(), "Feed water &flow (m3/h):");
  EXPECT_EQ(Widget<QLineEdit>(f.TxtFlow)->text(), "120");
  EXPECT_TRUE(Widget<QRadioButton>(f.OptMode(0))->isChecked());
  EXPECT_EQ(Widget<QListWidget>(f.LstResin)->count(), 3);
  EXPECT_EQ(Widget<QComboBox>(f.CboUnit)->count(), 2);
  EXPECT_EQ(Widget(f.TxtFlow)->font().family(), "Liberation Sans");

  const QImage shot = window->grab().toImage();
  ASSERT_TRUE(plz::test::SaveShot(shot, QString::fromStdString((ArtifactFolder() / "qtui-sample-form.png").string())));
  // The picture box shows its drawing: the box line at 10 px, the white inside.
  const QPoint pic = Widget(f.PicVessel)->geometry().topLeft();
  const QPoint client = window->findChild<QWidget*>("Frm_QtSample.client")->mapTo(window, QPoint(0, 0));
  const QPoint in = client + pic + Widget<QFrame>(f.PicVessel)->contentsRect().topLeft();
  EXPECT_EQ(shot.pixelColor(in + QPoint(s.ToPixels(1200), s.ToPixels(150))), QColor(0, 0, 160));
  EXPECT_EQ(shot.pixelColor(in + QPoint(s.ToPixels(1200), s.ToPixels(450))), QColor(255, 255, 255));
  // The shape's fill in its middle.
  const QPoint shape = client + Widget(f.ShpBed)->geometry().center();
  EXPECT_EQ(shot.pixelColor(shape), QColor(80, 140, 220));
}

// A form loaded by code only gets no widgets until it is shown or its window is asked for. Its
// window is kept when it unloads and taken again at its next load, showing that load's data: the
// design state, nothing of the edits, moves, items and typing of the load before.
TEST_F(QtBackendTest, AFormGetsItsWindowWhenShownAndKeepsItForItsNextLoad) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.Load();
  f.TxtFlow.SetText("95");
  backend.Refresh();
  EXPECT_FALSE(backend.HasWindow(f)) << "loaded by code: no widgets";
  ShowAndActivate(f);
  QWidget* first = backend.WindowOf(f);
  EXPECT_EQ(Widget<QLineEdit>(f.TxtFlow)->text(), "95");
  // Everything a load may change, from code and by the user.
  f.LblTitle.SetCaption("Changed");
  f.CmdOK.Move(600, 3600, 1215, 375);
  f.LstResin.AddItem("Scavenger");
  f.ChkMetric.SetVisible(false);
  f.OptMode(1).SetValue(true);
  f.SetCaption("Sample, edited");
  backend.Refresh();
  QTest::mouseClick(Widget(f.TxtNote), Qt::LeftButton);
  QTest::keyClicks(Widget(f.TxtNote), "typed");
  ASSERT_EQ(f.TxtNote.Text(), "typed");
  ASSERT_EQ(Widget<QListWidget>(f.LstResin)->count(), 4);

  ASSERT_TRUE(f.Unload());
  backend.Refresh();
  EXPECT_FALSE(backend.HasWindow(f));
  EXPECT_FALSE(first->isVisible()) << "kept hidden";
  f.Load();
  backend.Refresh();
  EXPECT_FALSE(backend.HasWindow(f)) << "loaded again by code: still none";
  ShowAndActivate(f);
  ASSERT_EQ(backend.WindowOf(f), first) << "the same window taken again";
  const plz::qtui::TwipsScale s = plz::qtui::TwipsScale::ForWidget(first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->windowTitle(), "Sample");
  EXPECT_EQ(Widget<QLabel>(f.LblTitle)->text(), "Feed water &flow (m3/h):");
  EXPECT_EQ(Widget<QLineEdit>(f.TxtFlow)->text(), "120");
  EXPECT_EQ(Widget<QLineEdit>(f.TxtNote)->text(), "");
  EXPECT_EQ(Widget(f.CmdOK)->geometry(), s.ToPixels(5640, 200, 1215, 375));
  EXPECT_EQ(Widget<QListWidget>(f.LstResin)->count(), 3);
  EXPECT_TRUE(Widget(f.ChkMetric)->isVisible());
  EXPECT_TRUE(Widget<QRadioButton>(f.OptMode(0))->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(f.OptMode(1))->isChecked());
  // A click on the window taken again reaches the form.
  f.log.clear();
  QTest::mouseClick(Widget(f.ChkMetric), Qt::LeftButton);
  EXPECT_EQ(f.ChkMetric.Value(), 1);

  // Asked for, a window is made for a form loaded by code; hidden, as its form.
  auto& ask = ui.AddForm<Frm_QtAsk>();
  ask.Load();
  EXPECT_FALSE(backend.HasWindow(ask));
  QWidget* made = backend.WindowOf(ask);
  ASSERT_NE(made, nullptr);
  backend.Refresh();
  EXPECT_FALSE(made->isVisible());
  EXPECT_NE(backend.WidgetOf(ask.CmdYes), nullptr);
}

// Windows prepared for later are built while the program is idle, one a pass, for forms that are
// not shown; none is in use, no form is loaded by it, and the first show takes the prepared window
// and shows that load's data. A form loaded meanwhile is prepared as it is, still without a window
// in use until it is shown.
TEST_F(QtBackendTest, APreparedWindowIsBuiltWhenIdleAndTakenByTheFormsFirstShow) {
  auto& f = ui.AddForm<Frm_QtSample>();
  auto& ask = ui.AddForm<Frm_QtAsk>();
  auto windowNamed = [](const char* name) -> QWidget* {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == name) return w;
    }
    return nullptr;
  };
  backend.PrepareWindows({&f, &ask});
  ask.Load();
  EXPECT_TRUE(backend.Preparing());
  EXPECT_EQ(windowNamed("Frm_QtSample"), nullptr) << "nothing built within the action";
  QCoreApplication::processEvents();
  for (int pass = 0; pass < 10 && backend.Preparing(); ++pass) QCoreApplication::processEvents();
  ASSERT_FALSE(backend.Preparing());
  QWidget* prepared = windowNamed("Frm_QtSample");
  ASSERT_NE(prepared, nullptr);
  EXPECT_FALSE(prepared->isVisible());
  EXPECT_FALSE(f.Loaded());
  EXPECT_FALSE(backend.HasWindow(f));
  QWidget* asked = windowNamed("Frm_QtAsk");
  ASSERT_NE(asked, nullptr) << "loaded meanwhile: prepared too";
  EXPECT_FALSE(asked->isVisible());
  EXPECT_FALSE(backend.HasWindow(ask));

  f.LblTitle.SetCaption("Flow of this load:");
  ShowAndActivate(f);
  ASSERT_EQ(backend.WindowOf(f), prepared);
  EXPECT_TRUE(prepared->isVisible());
  EXPECT_EQ(prepared->windowTitle(), "Sample");
  EXPECT_EQ(Widget<QLineEdit>(f.TxtFlow)->text(), "120");
  EXPECT_EQ(Widget<QLabel>(f.LblTitle)->text(), "Flow of this load:");
  QTest::mouseClick(Widget(f.CmdOK), Qt::LeftButton);
  backend.Refresh();
  EXPECT_EQ(Widget<QLabel>(f.LblTitle)->text(), "Flow: 120");
  ask.LblQuestion.SetCaption("Asked now?");
  ask.Show();
  backend.Refresh();
  ASSERT_EQ(backend.WindowOf(ask), asked);
  EXPECT_TRUE(asked->isVisible());
  EXPECT_EQ(Widget<QLabel>(ask.LblQuestion)->text(), "Asked now?");
}

// One script of user actions, played on the headless backend and on real widgets.
struct Actions {
  std::function<void()> typeFlow, pressEnter, clickOK, clickCheck, clickOption, selectList, selectCombo, clickLabel,
      tabAway, close;
};

Log Play(Frm_QtSample& f, const Actions& a) {
  f.log.clear();
  a.typeFlow();
  a.pressEnter();
  a.clickCheck();
  a.clickOption();
  a.selectList();
  a.selectCombo();
  a.clickLabel();
  a.tabAway();
  a.clickOK();
  f.refuseClose = true;
  a.close();
  f.refuseClose = false;
  a.close();
  return f.log;
}

TEST_F(QtBackendTest, ClicksAndTypingFireTheSameEventsAsHeadless) {
  plz::ui::HeadlessBackend headless;
  plz::ui::Ui hui{headless};
  auto& h = hui.AddForm<Frm_QtSample>();
  h.Show();
  const Log expected = Play(h, Actions{
                                   [&] {
                                     h.TxtFlow.UserClick();
                                     h.TxtFlow.UserType("2x5");
                                   },
                                   [&] { h.UserKeyStroke(13, 13); },
                                   [&] { h.CmdOK.UserClick(); },
                                   [&] { h.ChkMetric.UserClick(); },
                                   [&] { h.OptMode(1).UserClick(); },
                                   [&] { h.LstResin.UserSelect(2); },
                                   [&] { h.CboUnit.UserSelect(0); },
                                   [&] { h.LblTitle.UserClick(); },
                                   [&] {
                                     h.TxtFlow.SetFocus();
                                     h.UserTab();
                                   },
                                   [&] { h.UserClose(); },
                               });
  ASSERT_FALSE(expected.empty());

  auto& f = ui.AddForm<Frm_QtSample>();
  ShowAndActivate(f);
  QWidget* window = backend.WindowOf(f);
  const Log got =
      Play(f, Actions{
                  [&] {
                    auto* e = Widget<QLineEdit>(f.TxtFlow);
                    QTest::mouseClick(e, Qt::LeftButton);
                    e->selectAll();
                    QTest::keyClicks(e, "2x5");
                  },
                  [&] { QTest::keyClick(Widget(f.TxtFlow), Qt::Key_Return); },
                  [&] { QTest::mouseClick(Widget(f.CmdOK), Qt::LeftButton); },
                  [&] { QTest::mouseClick(Widget(f.ChkMetric), Qt::LeftButton); },
                  [&] { QTest::mouseClick(Widget(f.OptMode(1)), Qt::LeftButton); },
                  [&] {
                    auto* l = Widget<QListWidget>(f.LstResin);
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(2)).center());
                  },
                  [&] {
                    auto* c = Widget<QComboBox>(f.CboUnit);
                    QTest::keyClick(c, Qt::Key_Down);
                  },
                  [&] { QTest::mouseClick(Widget(f.LblTitle), Qt::LeftButton); },
                  [&] {
                    QTest::mouseClick(Widget(f.TxtFlow), Qt::LeftButton);
                    QTest::keyClick(Widget(f.TxtFlow), Qt::Key_Tab);
                  },
                  [&] { window->close(); },
              });
  EXPECT_EQ(got, expected);
  // The widgets show where the script left the data.
  EXPECT_FALSE(f.Loaded());
  EXPECT_FALSE(window->isVisible());
}

// The darkest grey of the widget as drawn: its text, on a lighter ground.
int DarkestGrey(QWidget* w) {
  const QImage shot = w->grab().toImage();
  int darkest = 255;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) darkest = std::min(darkest, qGray(shot.pixel(x, y)));
  }
  return darkest;
}

// Buttons whose captions name no access key still get one: Alt and the letter shown underlined
// press the button from a focused number box, which receives nothing.
TEST_F(QtBackendTest, AltAndAButtonsUnderlinedLetterPressItFromABox) {
  auto& f = ui.AddForm<Frm_QtSample>();
  int cancelled = 0;
  f.CmdCancel.On().Click = [&](int) { ++cancelled; };
  ShowAndActivate(f);
  EXPECT_EQ(Widget<QPushButton>(f.CmdOK)->text(), "&OK");
  EXPECT_EQ(Widget<QPushButton>(f.CmdCancel)->text(), "&Cancel");
  EXPECT_EQ(f.CmdCancel.Caption(), "Cancel") << "the window's own caption unchanged";
  QTest::mouseClick(Widget(f.TxtFlow), Qt::LeftButton);
  QTest::keyClick(Widget(f.TxtFlow), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(RunUntil([&] { return cancelled == 1; }));
  EXPECT_EQ(f.TxtFlow.Text(), "120");
}

// Alt and the underlined letter act with the key, in a modal window and in a message box as
// elsewhere: the answer is there before any later key, and OK and Cancel have letters too.
TEST_F(QtBackendTest, AltAndTheLetterAnswerAModalWindowAndAMessageBoxAtOnce) {
  auto& main = ui.AddForm<Frm_QtSample>();
  auto& ask = ui.AddForm<Frm_QtAsk>();
  ShowAndActivate(main);
  // The keys of the window that has them, once the window system made it the active one.
  auto keyboard = [](QWidget* w) {
    EXPECT_TRUE(plz::test::WaitActive(w));
    return w->focusWidget() ? w->focusWidget() : w;
  };
  int answerAtKey = 0;
  WhenModal([&](QWidget* w) {
    QTest::keyClick(keyboard(w), Qt::Key_Y, Qt::AltModifier);
    answerAtKey = ask.Answer;
    if (ask.IsShown()) ask.Hide();
  });
  ask.Show(true);
  EXPECT_EQ(answerAtKey, 6);

  struct Case {
    int style;
    Qt::Key key;
    int answer;
  };
  for (const Case& c : {Case{plz::ui::mb::YesNo, Qt::Key_N, plz::ui::mb::No}, Case{0, Qt::Key_O, plz::ui::mb::OK},
                        Case{plz::ui::mb::OKCancel, Qt::Key_C, plz::ui::mb::Cancel},
                        Case{plz::ui::mb::YesNoCancel, Qt::Key_Y, plz::ui::mb::Yes}}) {
    answerAtKey = 0;
    WhenModal([&](QWidget* w) {
      auto* box = qobject_cast<plz::qtui::MessageDialog*>(w);
      ASSERT_NE(box, nullptr);
      QTest::keyClick(keyboard(box), c.key, Qt::AltModifier);
      answerAtKey = box->Answer();
      if (box->isVisible()) box->done(0);
    });
    ui.MsgBox("Go on?", c.style);
    EXPECT_EQ(answerAtKey, c.answer) << c.style;
  }
}

// A label's letter moves the focus to the box after it, a frame's to the first control in it; a
// letter that no control owns types nothing into the box.
TEST_F(QtBackendTest, ALabelsOrFramesLetterMovesTheFocusOn) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.FraMode.SetCaption("&Regeneration");
  ShowAndActivate(f);
  backend.Dispatch([&] { f.TxtNote.SetFocus(); });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(f.ActiveControl(), &f.TxtFlow);
  EXPECT_EQ(f.TxtNote.Text(), "");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(f.TxtFlow.Text(), "120");
  EXPECT_EQ(f.ActiveControl(), &f.TxtFlow);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(f.ActiveControl(), &f.OptMode(0));
}

// A button that shows only its picture keeps its look and is pressed by Alt and the letter of its
// tool tip.
TEST_F(QtBackendTest, APictureButtonIsPressedByTheLetterOfItsToolTip) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.CmdCancel.SetCaption("");
  f.CmdCancel.SetStyle(1);
  f.CmdCancel.SetToolTipText("Next");
  ShowAndActivate(f);
  EXPECT_EQ(Widget<QPushButton>(f.CmdCancel)->text(), "");
  backend.Dispatch([&] { f.TxtFlow.SetFocus(); });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "CmdCancel_Click"), 1);
  EXPECT_EQ(f.TxtFlow.Text(), "120");
}

// A disabled button, label or box shows its text greyed, also when it was given a colour of its
// own: a button that cannot be pressed must not look as if it could.
TEST_F(QtBackendTest, DisabledControlsShowTheirTextGreyed) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.LblTitle.SetForeColor(plz::ui::Rgb(0, 0, 0));
  f.CmdOK.SetForeColor(plz::ui::Rgb(0, 0, 0));
  f.TxtNote.SetText("Rinse");
  ShowAndActivate(f);
  for (plz::ui::Control* c : std::initializer_list<plz::ui::Control*>{&f.CmdOK, &f.LblTitle, &f.TxtNote}) {
    const int enabled = DarkestGrey(Widget(*c));
    c->SetEnabled(false);
    backend.Refresh();
    const int disabled = DarkestGrey(Widget(*c));
    EXPECT_GT(disabled, enabled + 40) << c->FullName();
    c->SetEnabled(true);
    backend.Refresh();
    EXPECT_LT(DarkestGrey(Widget(*c)), enabled + 10) << c->FullName();
  }
}

TEST_F(QtBackendTest, ClosingTheWindowCanBeRefused) {
  auto& f = ui.AddForm<Frm_QtSample>();
  ShowAndActivate(f);
  QWidget* window = backend.WindowOf(f);
  f.log.clear();
  f.refuseClose = true;
  window->close();
  EXPECT_TRUE(f.IsShown());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(f.log, (Log{"QueryUnload 0"}));
  f.refuseClose = false;
  window->close();
  EXPECT_FALSE(f.Loaded());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(f.log, (Log{"QueryUnload 0", "QueryUnload 0", "Unload"}));
}

// A window hidden and shown again within one action, or unloaded and loaded again as a dialog
// asked twice in a row, is the active window again: the keys reach it.
TEST_F(QtBackendTest, AWindowHiddenAndShownAgainWithinOneActionIsTheActiveWindowAgain) {
  auto& f = ui.AddForm<Frm_QtSample>();
  ShowAndActivate(f);
  struct Case {
    const char* what;
    std::function<void()> again;
  };
  const std::vector<Case> cases = {
      {"hidden and shown", [&] { f.Hide(), f.Show(); }},
      {"unloaded and shown", [&] { f.Unload(), f.Show(); }},
  };
  for (const Case& c : cases) {
    backend.Dispatch(c.again);
    QWidget* w = backend.WindowOf(f);
    ASSERT_NE(w, nullptr) << c.what;
    EXPECT_TRUE(w->isVisible()) << c.what;
    EXPECT_TRUE(RunUntil([&] { return QApplication::activeWindow() == w->window(); })) << c.what;
  }
}

// (What a yield within the handler shows, frame by frame, is WindowRefreshTest's, on a clock it moves.)
TEST_F(QtBackendTest, ChangesFromCodeShowAfterEventsWithoutFiringTwiceAlsoWhenTheHandlerYields) {
  auto& f = ui.AddForm<Frm_QtSample>();
  ShowAndActivate(f);
  f.CmdCancel.On().Click = [&](int) {
    f.TxtFlow.SetText("42");
    f.LstResin.AddItem("Scavenger");
    f.ChkMetric.SetValue(1);
    ui.DoEvents();
  };
  f.log.clear();
  QTest::mouseClick(Widget(f.CmdCancel), Qt::LeftButton);
  EXPECT_EQ(Widget<QLineEdit>(f.TxtFlow)->text(), "42");
  EXPECT_EQ(Widget<QListWidget>(f.LstResin)->count(), 4);
  EXPECT_TRUE(Widget<QCheckBox>(f.ChkMetric)->isChecked());
  EXPECT_EQ(f.log, (Log{"TxtFlow_Validate", "TxtFlow_LostFocus", "TxtFlow_Change 42", "ChkMetric_Click 1"}));
  // A change outside any event shows by the next refresh, again without events of its own.
  f.log.clear();
  f.LstResin.SetListIndex(1);
  f.OptMode(1).SetValue(true);
  EXPECT_TRUE(RunUntil([&] { return Widget<QListWidget>(f.LstResin)->currentRow() == 1; }));
  EXPECT_TRUE(Widget<QRadioButton>(f.OptMode(1))->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(f.OptMode(0))->isChecked());
  EXPECT_EQ(f.log, (Log{"LstResin_Click 1", "OptMode_Click 1"}));
  // A control put into another container moves there.
  f.ChkMetric.SetContainer(&f.FraMode);
  f.ChkMetric.Move(180, 900, 2000, 250);
  backend.Refresh();
  EXPECT_EQ(Widget(f.ChkMetric)->parentWidget(), Widget(f.FraMode));
  EXPECT_TRUE(Widget(f.ChkMetric)->isVisible());
  // Hiding and disabling reach the widgets.
  f.FraMode.SetVisible(false);
  f.TxtNote.SetEnabled(false);
  backend.Refresh();
  EXPECT_FALSE(Widget(f.OptMode(0))->isVisible());
  EXPECT_FALSE(Widget(f.ChkMetric)->isVisible());
  EXPECT_FALSE(Widget(f.TxtNote)->isEnabled());
}

TEST_F(QtBackendTest, ModalFormReturnsWhenItsButtonHidesIt) {
  auto& main = ui.AddForm<Frm_QtSample>();
  auto& ask = ui.AddForm<Frm_QtAsk>();
  ShowAndActivate(main);
  bool wasModal = false;
  WhenModal([&](QWidget* w) {
    wasModal = w == backend.WindowOf(ask) && w->windowModality() == Qt::ApplicationModal;
    QTest::mouseClick(Widget(ask.CmdYes), Qt::LeftButton);
  });
  // A guard against a hang: the form goes after a few seconds anyway.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { ask.Hide(); });
  guard.start(5000);
  ask.Show(true);
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(ask.Answer, 6);
  EXPECT_FALSE(ask.IsShown());
  EXPECT_FALSE(backend.WindowOf(ask)->isVisible());
  // Escape presses the cancel button.
  WhenModal([&](QWidget*) {
    QTest::keyClick(backend.WindowOf(ask)->findChild<QWidget*>("Frm_QtAsk.client"), Qt::Key_Escape);
  });
  ask.Show(true);
  EXPECT_EQ(ask.Answer, 7);
}

TEST_F(QtBackendTest, TimerTicksOnRealTime) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.Show();
  const std::int64_t start = ui.NowMs();
  f.TmrTick.SetEnabled(true);
  EXPECT_TRUE(RunUntil([&] { return f.ticks >= 3; }));
  EXPECT_GE(ui.NowMs() - start, 3 * 40);
  f.TmrTick.SetEnabled(false);
  const int ticks = f.ticks;
  RunTicks(40, 4);
  EXPECT_EQ(f.ticks, ticks);
  // A wait lets the timer run too.
  f.TmrTick.SetEnabled(true);
  ui.Wait(200);
  EXPECT_GT(f.ticks, ticks);
}

TEST_F(QtBackendTest, MessageBoxAnswersThroughTheForms) {
  WhenModal([](QWidget* w) {
    auto* box = qobject_cast<plz::qtui::MessageDialog*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Plenzo");
    box->ButtonFor(plz::ui::mb::Yes)->click();
  });
  EXPECT_EQ(ui.MsgBox("Save the project?", plz::ui::mb::YesNo + plz::ui::mb::Question), plz::ui::mb::Yes);
  WhenModal([](QWidget* w) {
    auto* box = qobject_cast<plz::qtui::InputDialog*>(w);
    ASSERT_NE(box, nullptr);
    box->Field()->setText("Plant A");
    box->OkButton()->click();
  });
  EXPECT_EQ(ui.InputBox("Name of the plant:"), "Plant A");
}

// A window of fixed border shown beside the main window belongs to it, so that the window manager
// keeps it above the main window when the engineer clicks the main window's menus.
TEST_F(QtBackendTest, AWindowBesideTheMainWindowStaysAboveIt) {
  auto& main = ui.AddForm<Frm_QtMain>();
  main.Show();
  auto& f = ui.AddForm<Frm_QtSample>();
  f.SetBorderStyle(1);
  f.Show();
  backend.Refresh();
  QWidget* w = backend.WindowOf(f);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(backend.MainWindow(), nullptr);
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->windowType(), Qt::Dialog);
  EXPECT_EQ(w->parentWidget(), backend.MainWindow());
  ASSERT_NE(w->windowHandle(), nullptr);
  EXPECT_EQ(w->windowHandle()->transientParent(), backend.MainWindow()->windowHandle());
}

// The main window's shortcut keys reach its menus while another window of the program is the
// active one, as while a result window is in front.
TEST_F(QtBackendTest, TheMainWindowsShortcutsWorkFromAnotherWindow) {
  auto& main = ui.AddForm<Frm_QtMain>();
  int created = 0;
  main.MnuNew.On().Click = [&](int) { ++created; };
  main.Show();
  auto& f = ui.AddForm<Frm_QtSample>();
  f.SetBorderStyle(1);
  ShowAndActivate(f);
  QTest::mouseClick(Widget(f.TxtNote), Qt::LeftButton);
  QTest::keyClick(Widget(f.TxtNote), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(RunUntil([&] { return created == 1; }));
  EXPECT_EQ(f.TxtNote.Text(), "");
}

// Alt and a letter from another window of the program: the window's own access key wins (a
// button's, a label's); a letter the window does not use opens the main window's menu of that
// letter at its first entry, as on the main window; a modal window keeps every key.
TEST_F(QtBackendTest, AltAndAMenusLetterOpensTheMainMenuFromAnotherWindow) {
  auto& main = ui.AddForm<Frm_QtMain>();
  int created = 0;
  main.MnuNew.On().Click = [&](int) { ++created; };
  main.Show();
  auto& f = ui.AddForm<Frm_QtSample>();
  f.SetBorderStyle(1);
  int pressed = 0;
  f.CmdOK.On().Click = [&](int) { ++pressed; };
  ShowAndActivate(f);
  QTest::mouseClick(Widget(f.TxtNote), Qt::LeftButton);
  QTest::keyClick(Widget(f.TxtNote), Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(RunUntil([&] { return pressed == 1; })) << "the window's OK, not the Options menu";
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the label's \"&flow\"";

  f.LblTitle.SetCaption("Feed water flow (m3/h):");
  backend.Refresh();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "&File");
  ASSERT_NE(menu->activeAction(), nullptr);
  EXPECT_EQ(menu->activeAction()->text(), "&New Project");
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_TRUE(RunUntil([&] { return created == 1; }));
  EXPECT_EQ(f.TxtNote.Text(), "");

  auto& ask = ui.AddForm<Frm_QtAsk>();
  bool menuOverModal = true;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(plz::test::WaitActive(backend.WindowOf(ask)));
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
    menuOverModal = QApplication::activePopupWidget() != nullptr;
    if (QWidget* p = QApplication::activePopupWidget()) QTest::keyClick(p, Qt::Key_Escape);
    backend.Dispatch([&] { ask.CmdNo.UserClick(); });
  });
  ask.Show(true);
  EXPECT_FALSE(menuOverModal);
  EXPECT_EQ(created, 1);
}

// The focus is drawn on a button, a picture button and a picture box reached with Tab: the
// engineer sees where Enter and Space will go.
TEST_F(QtBackendTest, TheFocusIsDrawnOnButtonsAndPictures) {
  auto& f = ui.AddForm<Frm_QtSample>();
  const fs::path bulb = tmp / "bulb.png";
  {
    QImage img(24, 24, QImage::Format_RGB32);
    img.fill(QColor(250, 220, 60));
    ASSERT_TRUE(img.save(QString::fromStdString(bulb.string())));
  }
  f.CmdCancel.SetStyle(1);
  f.CmdCancel.SetPicture(bulb.string());
  f.PicVessel.SetTabIndex(4);
  ShowAndActivate(f);
  QTest::mouseClick(Widget(f.TxtNote), Qt::LeftButton);
  for (plz::ui::Control* c : std::initializer_list<plz::ui::Control*>{&f.CmdOK, &f.CmdCancel, &f.PicVessel}) {
    backend.Refresh();
    const QImage before = Widget(*c)->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(RunUntil([&] { return f.ActiveControl() == c && Widget(*c)->hasFocus(); })) << c->FullName();
    backend.Refresh();
    QApplication::processEvents();
    const QImage focused = Widget(*c)->grab().toImage();
    plz::test::SaveShot(Widget(*c)->grab(),
                        QString::fromStdString((ArtifactFolder() / ("focus-" + c->Name() + ".png")).string()));
    EXPECT_NE(before, focused) << c->FullName() << " looks the same with the focus";
  }
}

// Print screen of the main window pictures its workspace as shown, not its hidden surface.
TEST_F(QtBackendTest, ThePictureOfTheMainWindowIsItsWorkspace) {
  auto& main = ui.AddForm<Frm_QtMain>();
  main.Show();
  backend.Refresh();
  ASSERT_NE(backend.MdiArea(), nullptr);
  const plz::test::TempFolder tmp;
  const std::filesystem::path file = tmp.Path() / "screen.bmp";
  ASSERT_TRUE(backend.GrabForm(main, file));
  const QImage picture(QString::fromStdString(file.string()));
  EXPECT_EQ(picture.size(), backend.MdiArea()->size() * backend.MdiArea()->devicePixelRatioF());
  EXPECT_GT(picture.width(), 200);
}

TEST_F(QtBackendTest, MainWindowWithMenusToolbarStatusBarAndAChildInside) {
  auto& main = ui.AddForm<Frm_QtMain>();
  auto& child = ui.AddForm<Frm_QtSample>(true);
  child.Show();
  backend.Refresh();
  child.log.clear();
  QMainWindow* mw = backend.MainWindow();
  ASSERT_NE(mw, nullptr);
  ASSERT_TRUE(plz::test::WaitExposed(mw));
  EXPECT_TRUE(main.IsShown());
  EXPECT_EQ(mw->windowTitle(), "Plenzo");
  auto* sub = qobject_cast<QMdiSubWindow*>(backend.WindowOf(child));
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->mdiArea(), backend.MdiArea());
  EXPECT_TRUE(sub->isVisible());
  const plz::qtui::TwipsScale s = plz::qtui::TwipsScale::ForWidget(mw);
  EXPECT_EQ(sub->pos(), QPoint(s.ToPixels(600), s.ToPixels(450)));
  EXPECT_EQ(sub->widget()->size(), QSize(s.ToPixels(7200), s.ToPixels(4800)));

  // Menus: captions, check marks, clicks.
  const auto menus = mw->menuBar()->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&File");
  auto* metric = mw->findChild<QAction*>("MnuMetric");
  ASSERT_NE(metric, nullptr);
  EXPECT_TRUE(metric->isChecked());
  metric->trigger();
  EXPECT_FALSE(metric->isChecked());
  EXPECT_FALSE(main.MnuMetric.Checked());
  mw->findChild<QAction*>("MnuNew")->trigger();
  EXPECT_TRUE(mw->findChild<QAction*>("MnuSep")->isSeparator());
  EXPECT_EQ(mw->findChild<QAction*>("MnuSep")->text(), "");
  EXPECT_EQ(mw->findChild<QAction*>("MnuNew")->shortcut(), QKeySequence("Ctrl+N"));

  // Toolbar: the check button shows its pressed state and toggles on a click.
  auto* pressed = mw->findChild<QAction*>("TbrMain.Metric");
  ASSERT_NE(pressed, nullptr);
  EXPECT_TRUE(pressed->isChecked());
  QToolBar* tb = mw->findChild<QToolBar*>("TbrMain");
  QTest::mouseClick(tb->widgetForAction(pressed), Qt::LeftButton);
  EXPECT_FALSE(pressed->isChecked());
  main.TbrMain.SetButtonValue("Metric", 1);
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(QString::fromStdString((tmp / "new.bmp").string()), "BMP"));
  main.TbrMain.SetButtonImage("New", (tmp / "new.bmp").string());
  main.SbrMain.SetPanelPicture(2, (tmp / "new.bmp").string());
  backend.Refresh();
  EXPECT_TRUE(pressed->isChecked());
  EXPECT_FALSE(mw->findChild<QAction*>("TbrMain.New")->icon().isNull());
  EXPECT_FALSE(mw->statusBar()->findChild<QWidget*>("SbrMain.2")->findChildren<QLabel*>().front()->pixmap().isNull());

  // Status bar panels: text, tool tip, a click.
  auto* panel = mw->statusBar()->findChild<QWidget*>("SbrMain.1");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->toolTip(), "What the program does");
  QTest::mouseClick(panel, Qt::LeftButton);
  EXPECT_TRUE(panel->findChildren<QLabel*>().back()->text() == "Clicked Status");
  EXPECT_EQ(main.log,
            (Log{"MnuMetric_Click", "MnuNew_Click", "TbrMain_ButtonClick Metric 0", "SbrMain_PanelClick Status"}));
  main.log.clear();

  ASSERT_TRUE(
      plz::test::SaveShot(mw->grab(), QString::fromStdString((ArtifactFolder() / "qtui-main-window.png").string())));
  if (QScreen* screen = mw->screen()) {
    const QPixmap whole = screen->grabWindow(0);
    if (!whole.isNull())
      plz::test::SaveShot(whole, QString::fromStdString((ArtifactFolder() / "qtui-screen.png").string()));
  }

  // F1 on a highlighted menu entry opens its topic.
  main.MnuNew.SetHelpContextID(121);
  plz::test::WriteFileBytes(tmp / "help" / "121.html", "<html><body>New project</body></html>");
  auto* file = mw->findChild<QMenu*>("MnuFile");
  ASSERT_NE(file, nullptr);
  file->popup(QPoint(10, 10));
  ASSERT_TRUE(plz::test::WaitExposed(file));
  file->setActiveAction(mw->findChild<QAction*>("MnuNew"));
  QTest::keyClick(file, Qt::Key_F1);
  ASSERT_NE(backend.Help(), nullptr);
  EXPECT_EQ(backend.Help()->CurrentPage(), tmp / "help" / "121.html");
  file->hide();
  main.log.clear();

  // Exit unloads the child first, then the main window.
  mw->findChild<QAction*>("MnuExit")->trigger();
  EXPECT_FALSE(child.Loaded());
  EXPECT_FALSE(main.Loaded());
  EXPECT_EQ(child.log, (Log{"QueryUnload 4", "Unload"}));
}

}  // namespace

namespace {

// A panel's text that does not fit is shortened in the middle, so that a path keeps its start
// and its file name, and shows whole below the panel's own tool tip; the window does not
// grow for it.
TEST_F(QtBackendTest, AStatusPanelShortensALongTextInTheMiddle) {
  auto& main = ui.AddForm<Frm_QtMain>();
  main.Show();
  backend.Refresh();
  QMainWindow* mw = backend.MainWindow();
  ASSERT_NE(mw, nullptr);
  ASSERT_TRUE(plz::test::WaitExposed(mw));
  const int width = mw->width();
  auto* panel = mw->statusBar()->findChild<QWidget*>("SbrMain.1");
  ASSERT_NE(panel, nullptr);
  QString folders;
  for (int i = 0; i < 12; ++i) folders += QString("/projects of the year %1").arg(2010 + i);
  const QString longPath = "/home/engineer" + folders + "/Demin plant line 3.plz";
  struct Case {
    QString text;
    bool shortened;
  } cases[] = {{"Ready", false}, {"/home/engineer/plant.plz", false}, {longPath, true}, {"Ready again", false}};
  for (const Case& c : cases) {
    main.SbrMain.SetPanelText(1, c.text.toStdString());
    backend.Refresh();
    QApplication::processEvents();
    const QString shown = panel->findChildren<QLabel*>().back()->text();
    if (c.shortened) {
      EXPECT_TRUE(shown.startsWith("/home/engineer/")) << shown.toStdString();
      EXPECT_TRUE(shown.endsWith("Demin plant line 3.plz")) << shown.toStdString();
      EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
      EXPECT_LT(shown.size(), c.text.size());
      EXPECT_EQ(panel->toolTip(), "What the program does\n" + c.text);
    } else {
      EXPECT_EQ(shown, c.text);
      EXPECT_EQ(panel->toolTip(), "What the program does");
    }
    EXPECT_EQ(mw->width(), width);
    EXPECT_LE(panel->geometry().right(), mw->statusBar()->width());
  }
}

TEST_F(QtBackendTest, ValidateCanKeepTheFocusInItsBox) {
  auto& f = ui.AddForm<Frm_QtSample>();
  bool refuse = true;
  f.TxtFlow.On().Validate = [&](int, bool& cancel) { cancel = refuse; };
  ShowAndActivate(f);
  QWidget* flow = Widget(f.TxtFlow);
  ASSERT_EQ(f.ActiveControl(), &f.TxtFlow);
  f.log.clear();
  QTest::mouseClick(Widget(f.TxtNote), Qt::LeftButton);
  QTest::mouseClick(Widget(f.CmdOK), Qt::LeftButton);
  QTest::keyClick(flow, Qt::Key_Tab);
  EXPECT_EQ(f.ActiveControl(), &f.TxtFlow);
  EXPECT_TRUE(flow->hasFocus());
  EXPECT_EQ(f.log, Log{});
  refuse = false;
  QTest::mouseClick(Widget(f.TxtNote), Qt::LeftButton);
  EXPECT_EQ(f.ActiveControl(), &f.TxtNote);
  EXPECT_TRUE(Widget(f.TxtNote)->hasFocus());
  EXPECT_EQ(f.log, (Log{"TxtFlow_LostFocus", "TxtNote_GotFocus"}));
}

// A click into a box that its GotFocus selects keeps that selection, so typing replaces the
// text, also when its Click selects the text once more; without such a handler, or in a box
// that has the focus already, the click puts the caret where it lands.
TEST_F(QtBackendTest, AClickIntoABoxKeepsTheSelectionItsGotFocusMade) {
  struct Case {
    bool selectOnFocus;
    bool selectOnClick;
    bool focusedBefore;
    bool drag;  // the mouse moves a little before its release
    const char* typed;
  } cases[] = {{true, false, false, false, "8"},    {true, true, false, false, "8"},   {true, false, false, true, "8"},
               {false, false, false, false, "258"}, {true, false, true, false, "258"}, {true, true, true, false, "8"}};
  auto& f = ui.AddForm<Frm_QtSample>();
  ShowAndActivate(f);
  for (const Case& c : cases) {
    f.TxtFlow.SetFocus();
    f.TxtNote.SetText("25");
    auto selectAll = [&f] {
      f.TxtNote.SetSelStart(0);
      f.TxtNote.SetSelLength(static_cast<int>(f.TxtNote.Text().size()));
    };
    f.TxtNote.On().GotFocus = [&c, selectAll](int) {
      if (c.selectOnFocus) selectAll();
    };
    f.TxtNote.On().Click = [&c, selectAll](int) {
      if (c.selectOnClick) selectAll();
    };
    backend.Refresh();
    auto* e = Widget<QLineEdit>(f.TxtNote);
    ASSERT_NE(e, nullptr);
    const QPoint end(e->width() - 4, e->height() / 2);  // right of the text
    if (c.focusedBefore) {
      QTest::mouseClick(e, Qt::LeftButton, {}, end);
      ASSERT_EQ(f.ActiveControl(), &f.TxtNote);
    }
    ASSERT_EQ(f.ActiveControl(), c.focusedBefore ? &f.TxtNote : &f.TxtFlow);
    if (c.drag) {
      QTest::mousePress(e, Qt::LeftButton, {}, end);
      QMouseEvent move(QEvent::MouseMove, QPointF(end - QPoint(6, 0)), e->mapToGlobal(QPointF(end - QPoint(6, 0))),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(e, &move);
      QTest::mouseRelease(e, Qt::LeftButton, {}, end - QPoint(6, 0));
    } else {
      QTest::mouseClick(e, Qt::LeftButton, {}, end);
    }
    EXPECT_EQ(f.ActiveControl(), &f.TxtNote);
    QTest::keyClick(e, Qt::Key_8);
    EXPECT_EQ(f.TxtNote.Text(), c.typed) << c.selectOnFocus << c.selectOnClick << c.focusedBefore << c.drag;
    EXPECT_EQ(e->text().toStdString(), c.typed);
  }
}

TEST_F(QtBackendTest, EditingKeysAndPasteReachTheTextBox) {
  auto& f = ui.AddForm<Frm_QtSample>();
  ShowAndActivate(f);
  auto* e = Widget<QLineEdit>(f.TxtFlow);
  f.log.clear();
  e->setCursorPosition(1);
  QTest::keyClick(e, Qt::Key_Delete);  // "10"
  QTest::keyClick(e, Qt::Key_Home);
  QTest::keyClick(e, Qt::Key_9);  // "910"
  QTest::keyClick(e, Qt::Key_End);
  QTest::keyClick(e, Qt::Key_Backspace);  // "91"
  EXPECT_EQ(f.TxtFlow.Text(), "91");
  EXPECT_EQ(e->text(), "91");
  EXPECT_EQ(f.log, (Log{"TxtFlow_Change 10", "TxtFlow_KeyPress 57", "TxtFlow_Change 910", "TxtFlow_KeyPress 8",
                        "TxtFlow_Change 91"}));
  // A locked box keeps its text.
  f.TxtFlow.SetLocked(true);
  backend.Refresh();
  QTest::keyClick(e, Qt::Key_5);
  EXPECT_EQ(f.TxtFlow.Text(), "91");
  EXPECT_EQ(e->text(), "91");
}

TEST_F(QtBackendTest, F1OpensTheHelpTopicOfTheControlOrForm) {
  plz::test::WriteFileBytes(tmp / "help" / "310.html", "<html><body>Feed water flow</body></html>");
  auto& f = ui.AddForm<Frm_QtSample>();
  f.SetHelpContextID(77);  // no such page: the contents
  f.TxtFlow.SetHelpContextID(310);
  ShowAndActivate(f);
  QTest::keyClick(Widget(f.TxtFlow), Qt::Key_F1);
  ASSERT_NE(backend.Help(), nullptr);
  EXPECT_TRUE(backend.Help()->isVisible());
  EXPECT_EQ(backend.Help()->CurrentPage(), tmp / "help" / "310.html");
  QTest::keyClick(Widget(f.TxtNote), Qt::Key_F1);
  EXPECT_EQ(backend.Help()->CurrentPage(), tmp / "help" / "contents.html");
  // A help file with pages beside it: those pages.
  plz::test::WriteFileBytes(tmp / "start" / "help" / "contents.html", "<html><body>Start</body></html>");
  ui.SetHelpFile(tmp / "start" / "plenzo.hlp");
  ui.ShowHelp(0);
  EXPECT_EQ(backend.Help()->CurrentPage(), tmp / "start" / "help" / "contents.html");
}

}  // namespace

namespace {

// A box's maximum length limits what is typed, not what the program puts in: a longer text set by
// code is drawn whole.
TEST_F(QtBackendTest, ABoxShowsTheWholeTextTheProgramPutsInBeyondItsMaximumLength) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.TxtFlow.SetMaxLength(5);
  ShowAndActivate(f);
  f.TxtFlow.SetText("154.70");
  backend.Refresh();
  EXPECT_EQ(Widget<QLineEdit>(f.TxtFlow)->text(), "154.70");
  f.TxtFlow.SetText("");
  backend.Refresh();
  f.TxtFlow.SetFocus();
  QTest::keyClicks(Widget(f.TxtFlow), "1234567");
  EXPECT_EQ(f.TxtFlow.Text(), "12345");
}

// A control's own pointer picture is read once: later refreshes touch no file, and a picture
// that cannot be read leaves the control its default pointer, without a word.
TEST_F(QtBackendTest, AControlsPointerPictureIsReadOnceAndAMissingOneKeepsTheDefault) {
  auto& f = ui.AddForm<Frm_QtSample>();
  const fs::path picture = tmp / "pointer.png";
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::black);
  ASSERT_TRUE(image.save(QString::fromStdString(picture.string())));
  f.LblTitle.SetMousePointer(plz::ui::pointer::Custom);
  f.LblTitle.SetMouseIcon(picture.string());
  f.TxtFlow.SetMousePointer(plz::ui::pointer::Custom);
  f.TxtFlow.SetMouseIcon((tmp / "no such pointer.cur").string());
  ShowAndActivate(f);
  EXPECT_EQ(Widget(f.LblTitle)->cursor().shape(), Qt::BitmapCursor);
  EXPECT_FALSE(Widget(f.TxtFlow)->testAttribute(Qt::WA_SetCursor));
  // Gone from the disk, the picture still makes the pointer of a control shown later.
  fs::remove(picture);
  f.LblTitle.SetCaption("Feed water flow (gpm):");
  f.OptMode(1).SetMousePointer(plz::ui::pointer::Custom);
  f.OptMode(1).SetMouseIcon(picture.string());
  backend.Refresh();
  EXPECT_EQ(Widget(f.LblTitle)->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(Widget(f.OptMode(1))->cursor().shape(), Qt::BitmapCursor);
  f.LblTitle.SetMousePointer(plz::ui::pointer::Default);
  backend.Refresh();
  EXPECT_FALSE(Widget(f.LblTitle)->testAttribute(Qt::WA_SetCursor));
}

TEST_F(QtBackendTest, ScreenPointerTextMetricsAndWorkArea) {
  ui.SetScreenMousePointer(plz::ui::pointer::Hourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  ui.SetScreenMousePointer(plz::ui::pointer::Default);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  const plz::ui::Font font;  // 8.25 points
  EXPECT_GT(backend.TextWidth(font, "MMMM"), backend.TextWidth(font, "iiii"));
  EXPECT_EQ(backend.TextWidth(font, ""), 0);
  const int h = backend.TextHeight(font, "Ag");
  EXPECT_GT(h, 150);  // 11 points of type and the line gap at 15 twips a pixel
  EXPECT_LT(h, 300);
  EXPECT_EQ(backend.TextHeight(font, "a\nb"), 2 * h);
  const plz::ui::Rect area = ui.ScreenWorkArea();
  EXPECT_GT(area.Width, 0);
  EXPECT_GT(area.Height, 0);
}

}  // namespace

namespace {

// Tabs, spinner, progress bar and image.
class Frm_QtTabs : public plz::ui::Form {
 public:
  explicit Frm_QtTabs(plz::ui::Ui& ui) : Form(ui, "Frm_QtTabs") {
    SetClientSize(6000, 3600);
    SSTab1.Move(120, 120, 5700, 2400);
    SSTab1.SetTabs(2);
    SSTab1.SetTabCaption(0, "Cation");
    SSTab1.SetTabCaption(1, "Anion");
    TxtCation.SetContainer(&SSTab1, 0);
    TxtCation.Move(240, 600, 1500, 315);
    TxtAnion.SetContainer(&SSTab1, 1);
    TxtAnion.Move(240, 600, 1500, 315);
    TxtCount.Move(120, 2700, 900, 315);
    UpdCount.Move(1020, 2700, 240, 315);
    UpdCount.SetRange(1, 4);
    UpdCount.SetBuddy(&TxtCount);
    PrgRun.Move(1500, 2700, 3000, 240);
    ImgLogo.Move(4800, 2700, 600, 600);
    SSTab1.On().TabClick = [this](int, int previous) { log.push_back("SSTab1_Click " + std::to_string(previous)); };
    UpdCount.On().Change = [this](int) { log.push_back("UpdCount_Change " + std::to_string(UpdCount.Value())); };
  }
  std::vector<std::string> log;
  plz::ui::TabControl& SSTab1 = Add<plz::ui::TabControl>("SSTab1");
  plz::ui::TextBox& TxtCation = Add<plz::ui::TextBox>("TxtCation");
  plz::ui::TextBox& TxtAnion = Add<plz::ui::TextBox>("TxtAnion");
  plz::ui::TextBox& TxtCount = Add<plz::ui::TextBox>("TxtCount");
  plz::ui::UpDown& UpdCount = Add<plz::ui::UpDown>("UpdCount");
  plz::ui::ProgressBar& PrgRun = Add<plz::ui::ProgressBar>("PrgRun");
  plz::ui::Image& ImgLogo = Add<plz::ui::Image>("ImgLogo");
};

TEST_F(QtBackendTest, TabsSpinnerProgressAndImage) {
  auto& f = ui.AddForm<Frm_QtTabs>();
  ShowAndActivate(f);
  // A sizable window, at its client size.
  const plz::qtui::TwipsScale s = plz::qtui::TwipsScale::ForWidget(backend.WindowOf(f));
  EXPECT_EQ(backend.WindowOf(f)->findChild<QWidget*>("Frm_QtTabs.client")->size(),
            QSize(s.ToPixels(6000), s.ToPixels(3600)));
  EXPECT_TRUE(Widget(f.TxtCation)->isVisible());
  EXPECT_FALSE(Widget(f.TxtAnion)->isVisible());
  EXPECT_EQ(Widget(f.TxtAnion)->parentWidget(), Widget(f.SSTab1));
  auto* bar = dynamic_cast<plz::qtui::RowTabs*>(Widget(f.SSTab1));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->TabText(1), "Anion");
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->TabRect(1).center());
  EXPECT_EQ(f.SSTab1.Tab(), 1);
  EXPECT_FALSE(Widget(f.TxtCation)->isVisible());
  EXPECT_TRUE(Widget(f.TxtAnion)->isVisible());
  {
    // The page under the selected tab looks like the rest of the page (no foot of the tab in it).
    QImage page(bar->size(), QImage::Format_RGB32);
    bar->render(&page, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int y = bar->TabRect(1).bottom() + bar->TabHeight() / 2;
    EXPECT_EQ(page.pixelColor(bar->TabRect(1).center().x(), y), page.pixelColor(bar->TabRect(0).center().x(), y));
  }

  auto* up = Widget(f.UpdCount)->findChildren<QToolButton*>().front();
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(f.UpdCount.Value(), 2);
  EXPECT_EQ(Widget<QLineEdit>(f.TxtCount)->text(), QString::fromStdString(f.TxtCount.Text()));
  EXPECT_EQ(f.log, (Log{"SSTab1_Click 0", "UpdCount_Change 2"}));

  f.PrgRun.SetValue(25);
  QImage img(8, 8, QImage::Format_RGB32);
  img.fill(Qt::blue);
  ASSERT_TRUE(img.save(QString::fromStdString((tmp / "logo.png").string()), "PNG"));
  f.ImgLogo.SetPicture((tmp / "logo.png").string());
  backend.Refresh();
  EXPECT_EQ(Widget<QProgressBar>(f.PrgRun)->value(), 2500);
  EXPECT_EQ(Widget(f.ImgLogo)->grab().toImage().pixelColor(2, 2), QColor(Qt::blue));
  plz::test::SaveShot(backend.WindowOf(f)->grab(),
                      QString::fromStdString((ArtifactFolder() / "qtui-tabs.png").string()));
}

}  // namespace

namespace {

// An MDI child that notes its activation in a shared log.
class Frm_QtDoc : public plz::ui::Form {
 public:
  Frm_QtDoc(plz::ui::Ui& ui, std::string name, Log& log, int left) : Form(ui, std::move(name)) {
    SetMDIChild(true);
    SetCaption(Name());
    Move(left, 300, 4000, 2500);
    TxtNote.Move(120, 120, 2000, 315);
    On().Activate = [this, &log] { log.push_back(Name() + "_Activate"); };
    On().Deactivate = [this, &log] { log.push_back(Name() + "_Deactivate"); };
  }
  plz::ui::TextBox& TxtNote = Add<plz::ui::TextBox>("TxtNote");
};

TEST_F(QtBackendTest, NoEventReachesTheFormsOfAUiThatHasGone) {
  Log log;
  QPointer<QWidget> window;
  QPointer<QWidget> field;
  {
    plz::ui::Ui other{backend};
    other.AddForm<Frm_QtMain>();
    auto& a = other.AddForm<Frm_QtDoc>("DocA", log, 0);
    a.Show();
    backend.Refresh();
    window = backend.WindowOf(a);
    field = backend.WidgetOf(a.TxtNote);
    ASSERT_TRUE(window && field);
    window->showMaximized();
  }
  // The windows are deleted later; what reaches them meanwhile must not reach the gone forms.
  ASSERT_TRUE(window && field);
  QEvent state(QEvent::WindowStateChange);
  QCoreApplication::sendEvent(window, &state);
  QFocusEvent focus(QEvent::FocusIn);
  QCoreApplication::sendEvent(field, &focus);
  QTest::mouseClick(field, Qt::LeftButton);
  EXPECT_TRUE(plz::test::WaitUntil([&] { return window.isNull(); }, "the gone form's window to be deleted"));
}

TEST_F(QtBackendTest, ClickingAnotherChildActivatesIt) {
  Log log;
  auto& main = ui.AddForm<Frm_QtMain>();
  auto& a = ui.AddForm<Frm_QtDoc>("DocA", log, 0);
  auto& b = ui.AddForm<Frm_QtDoc>("DocB", log, 4500);
  // Loading a child leaves the main window alone, as headless; showing it brings it.
  a.TxtNote.SetText("loaded");
  backend.Refresh();
  EXPECT_FALSE(main.Loaded());
  EXPECT_EQ(backend.WindowOf(a), nullptr);
  a.Show();
  b.Show();
  backend.Refresh();
  QMainWindow* mw = backend.MainWindow();
  ASSERT_TRUE(plz::test::WaitExposed(mw));
  mw->activateWindow();
  ASSERT_TRUE(plz::test::WaitActive(mw));
  backend.Refresh();
  EXPECT_EQ(ui.ActiveForm(), &b);
  EXPECT_EQ(backend.MdiArea()->activeSubWindow(), backend.WindowOf(b));
  EXPECT_EQ(qobject_cast<QMdiSubWindow*>(backend.WindowOf(a))->mdiArea(), backend.MdiArea());
  EXPECT_EQ(qobject_cast<QLineEdit*>(backend.WidgetOf(a.TxtNote))->text(), "loaded");
  log.clear();
  QTest::mouseClick(backend.WidgetOf(a.TxtNote), Qt::LeftButton);
  EXPECT_EQ(ui.ActiveForm(), &a);
  EXPECT_EQ(backend.MdiArea()->activeSubWindow(), backend.WindowOf(a));
  EXPECT_EQ(log, (Log{"DocB_Deactivate", "DocA_Activate"}));
  EXPECT_EQ(a.ActiveControl(), &a.TxtNote);
  // The user maximising a child: its WindowState follows.
  backend.WindowOf(a)->showMaximized();
  EXPECT_EQ(a.WindowState(), 2);
  a.SetWindowState(0);
  backend.Refresh();
  EXPECT_FALSE(backend.WindowOf(a)->isMaximized());
}

}  // namespace

namespace {

class Frm_QtLiterature : public plz::ui::Form {
 public:
  explicit Frm_QtLiterature(plz::ui::Ui& ui) : Form(ui, "Frm_QtLiterature") {
    SetClientSize(5000, 4000);
    OLE1.Move(120, 120, 3000, 3000);
    OLE1.On().DblClick = [this](int) { ++opened; };
  }
  plz::ui::DocumentBox& OLE1 = Add<plz::ui::DocumentBox>("OLE1");
  int opened = 0;
};

// The literature's document: one double click opens it once, and its right-click menu opens it.
TEST_F(QtBackendTest, OneDoubleClickOnADocumentIsOneAndItsRightClickOffersOpen) {
  auto& f = ui.AddForm<Frm_QtLiterature>();
  ShowAndActivate(f);
  auto* doc = dynamic_cast<plz::qtui::DocumentWidget*>(backend.WidgetOf(f.OLE1));
  ASSERT_NE(doc, nullptr);
  QWidget* view = doc->MouseTarget();
  const QPoint middle = view->rect().center();
  QTest::mouseDClick(view, Qt::LeftButton, {}, middle);
  EXPECT_TRUE(RunUntil([&] { return f.opened > 0; }));
  // What the double click posted is handled before the count is read.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.opened, 1) << "opened once";

  bool offered = false;
  // The menu's choice once it is up, from inside its own event loop.
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return;
    poll.stop();
    for (QAction* a : menu->actions()) {
      if (a->text() == "Open") {
        offered = true;
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
      }
    }
    menu->close();
  });
  poll.start();
  QContextMenuEvent right(QContextMenuEvent::Mouse, middle, view->mapToGlobal(middle));
  QApplication::sendEvent(view, &right);
  EXPECT_TRUE(offered) << "the right click shows a menu with Open";
  EXPECT_TRUE(RunUntil([&] { return f.opened == 2; }));
}

class Frm_QtNotes : public plz::ui::Form {
 public:
  explicit Frm_QtNotes(plz::ui::Ui& ui) : Form(ui, "Frm_QtNotes") {
    SetClientSize(4000, 2000);
    TxtNotes.SetMultiLine(true);
    TxtNotes.Move(120, 120, 3600, 1500);
    TxtNotes.On().Change = [this](int) { changes.push_back(TxtNotes.Text()); };
  }
  plz::ui::TextBox& TxtNotes = Add<plz::ui::TextBox>("TxtNotes");
  std::vector<std::string> changes;
};

TEST_F(QtBackendTest, MultiLineBoxKeepsCrLfLineEnds) {
  auto& f = ui.AddForm<Frm_QtNotes>();
  ShowAndActivate(f);
  auto* e = Widget<QPlainTextEdit>(f.TxtNotes);
  QTest::keyClicks(e, "ab");
  QTest::keyClick(e, Qt::Key_Return);
  QTest::keyClicks(e, "c");
  EXPECT_EQ(f.TxtNotes.Text(), "ab\r\nc");
  EXPECT_EQ(e->toPlainText(), "ab\nc");
  QTest::keyClick(e, Qt::Key_Left);
  QTest::keyClick(e, Qt::Key_Backspace);  // the line end goes
  EXPECT_EQ(f.TxtNotes.Text(), "abc");
  EXPECT_EQ(f.changes, (std::vector<std::string>{"a", "ab", "ab\r\n", "ab\r\nc", "abc"}));
  f.TxtNotes.SetText("x\r\ny");
  backend.Refresh();
  EXPECT_EQ(e->toPlainText(), "x\ny");
}

}  // namespace

namespace {

TEST_F(QtBackendTest, ARunTimeErrorInAHandlerIsReportedOnceAndTheProgramGoesOn) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.TmrTick.On().Timer = [&](int) {
    ++f.ticks;
    throw plz::ui::UiError(380, "Invalid property value");
  };
  ShowAndActivate(f);
  std::string text;
  int ticksWhileOpen = -1;
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<plz::qtui::MessageDialog*>(w);
    ASSERT_NE(box, nullptr);
    text = box->TextLabel()->text().toStdString();
    const int before = f.ticks;
    RunTicks(40, 5);  // the timer would have ticked five times
    ticksWhileOpen = f.ticks - before;
    f.TmrTick.SetEnabled(false);
    box->ButtonFor(plz::ui::mb::OK)->click();
  });
  f.TmrTick.SetEnabled(true);
  EXPECT_TRUE(RunUntil([&] { return !text.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(text, "Run-time error '380':\n\nInvalid property value");
  EXPECT_EQ(ticksWhileOpen, 0);
  EXPECT_TRUE(f.IsShown());
}

}  // namespace

namespace {

TEST_F(QtBackendTest, TimersTickWhileAModalFormIsUp) {
  auto& f = ui.AddForm<Frm_QtSample>();
  auto& ask = ui.AddForm<Frm_QtAsk>();
  ShowAndActivate(f);
  f.TmrTick.SetEnabled(true);
  int ticksSeen = 0;
  WhenModal([&](QWidget*) {
    const int before = f.ticks;
    EXPECT_TRUE(RunUntil([&] { return f.ticks >= before + 2; }));
    ticksSeen = f.ticks - before;
    QTest::keyClick(backend.WindowOf(ask)->findChild<QWidget*>("Frm_QtAsk.client"), Qt::Key_Escape);
  });
  ask.Show(true);
  EXPECT_GE(ticksSeen, 2);
  EXPECT_EQ(ask.Answer, 7);
}

}  // namespace

namespace {

class Frm_QtFolders : public plz::ui::Form {
 public:
  explicit Frm_QtFolders(plz::ui::Ui& ui) : Form(ui, "Frm_QtFolders") {
    SetCaption("Folders");
    SetClientSize(4000, 3000);
    DirList.Move(120, 120, 3000, 2400);
    DirList.On().Change = [this](int) { ++changes; };
  }
  plz::ui::DirListBox& DirList = Add<plz::ui::DirListBox>("DirList");
  int changes = 0;
};

// The folder list shows where it is: the folders from the root to its path, then the
// sub-folders; a double click on a folder above goes up, on a sub-folder opens it.
TEST_F(QtBackendTest, TheFolderListShowsItsPathAboveItsSubFolders) {
  const fs::path projects = tmp / "plenzo" / "ProjPlz";
  fs::create_directories(projects / "Line 2");
  fs::create_directories(projects / "archive");
  auto& f = ui.AddForm<Frm_QtFolders>();
  f.DirList.SetPath(projects.string());
  ShowAndActivate(f);
  auto* l = Widget<QListWidget>(f.DirList);
  ASSERT_NE(l, nullptr);
  std::vector<fs::path> chain;
  for (fs::path p = projects; !p.empty(); p = p.parent_path()) {
    chain.insert(chain.begin(), p);
    if (p == p.root_path()) break;
  }
  const int lead = static_cast<int>(chain.size());
  ASSERT_EQ(l->count(), lead + 2);
  EXPECT_EQ(l->item(0)->text(), "/");
  EXPECT_EQ(l->item(lead - 1)->text().trimmed(), "ProjPlz");
  EXPECT_EQ(l->item(lead)->text(), QString(2 * lead, ' ') + "archive");
  EXPECT_EQ(l->item(lead + 1)->text().trimmed(), "Line 2");
  EXPECT_EQ(l->currentRow(), lead - 1);  // the folder it is in

  // A click on a sub-folder chooses it; a double click opens it.
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(lead + 1)).center());
  EXPECT_TRUE(RunUntil([&] { return f.DirList.ListIndex() == 1; }));
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(lead + 1)).center());
  EXPECT_TRUE(RunUntil([&] { return f.DirList.Path() == (projects / "Line 2").string(); }));
  backend.Refresh();
  EXPECT_EQ(l->count(), lead + 1);
  EXPECT_EQ(l->item(lead)->text().trimmed(), "Line 2");

  // Up two folders, to the start folder.
  const QPoint start = l->visualItemRect(l->item(lead - 2)).center();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, start);
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, start);
  EXPECT_TRUE(RunUntil([&] { return f.DirList.Path() == (tmp / "plenzo").string(); }));
  backend.Refresh();
  EXPECT_EQ(l->item(l->currentRow())->text().trimmed(), "plenzo");
  EXPECT_EQ(f.changes, 3);
}

}  // namespace

namespace {

class Frm_QtPick : public plz::ui::Form {
 public:
  explicit Frm_QtPick(plz::ui::Ui& ui) : Form(ui, "Frm_QtPick") {
    SetCaption("Pick");
    SetClientSize(4000, 3000);
    LstPick.Move(120, 120, 3000, 1800);
    for (const char* item : {"Co-current", "Counter-current", "Packed bed"}) LstPick.AddItem(item);
    LstPick.On().Click = [this](int) { ++clicks; };
  }
  plz::ui::ListBox& LstPick = Add<plz::ui::ListBox>("LstPick");
  int clicks = 0;
};

// A list that gets the focus as its window is activated makes its first row current; the
// program does not take that for the engineer's choice.
TEST_F(QtBackendTest, AListTakingTheFocusChoosesNothing) {
  auto& f = ui.AddForm<Frm_QtPick>();
  ShowAndActivate(f);
  auto* l = Widget<QListWidget>(f.LstPick);
  ASSERT_NE(l, nullptr);
  l->setCurrentRow(-1, QItemSelectionModel::Clear);
  QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(l, &in);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.LstPick.ListIndex(), -1);
  EXPECT_EQ(f.clicks, 0);
  // A row clicked is chosen.
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
  EXPECT_TRUE(RunUntil([&] { return f.LstPick.ListIndex() == 1; }));
  EXPECT_EQ(f.clicks, 1);
}

}  // namespace
