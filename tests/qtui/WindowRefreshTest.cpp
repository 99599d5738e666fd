// Bringing the windows up to their forms: a long action that yields often (the trains' trials)
// keeps its windows responsive but draws them at most once a display frame, the action's end
// always showing its last state; a refresh makes a control's font, colours and fitted caption
// anew only when the form changed them, also on a window taken again at the form's next load.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "SampleForms.h"
#include "qtui/CaptionWidgets.h"
#include "qtui/Dialogs.h"
#include "qtui/Drawing.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "support/TempFolder.h"
#include "ui/Controls.h"

namespace {

using plz::test::Frm_QtAsk;
using plz::test::Frm_QtMain;
using plz::test::Frm_QtSample;

// The Qt backend on a clock the test moves.
class SteppedClockBackend : public plz::qtui::QtBackend {
 public:
  using QtBackend::QtBackend;
  std::int64_t NowMs() override { return now; }
  std::int64_t now = 1000;
};

// Counts the hide events a window gets.
class HideCounter : public QObject {
 public:
  int hides = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide) ++hides;
    return false;
  }
};

class WindowRefreshTest : public plz::test::QtFixture {
 protected:
  QString Shown(const plz::ui::Control& c) { return dynamic_cast<QLineEdit*>(backend.WidgetOf(c))->text(); }
  // Whether the form's window has the keys: the active window, or the MDI area's active child.
  bool HasTheKeys(const plz::ui::Form& f) {
    QWidget* w = backend.WindowOf(f);
    if (w == nullptr || !w->isVisible()) return false;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
      return backend.MdiArea()->activeSubWindow() == sub && QApplication::activeWindow() == backend.MainWindow();
    }
    return QApplication::activeWindow() == w;
  }
  // Shows the form and waits until its window has the keys.
  ::testing::AssertionResult ShowWithTheKeys(plz::ui::Form& f) {
    backend.Dispatch([&] { f.Show(); });
    return plz::test::WaitUntil([&] { return HasTheKeys(f); }, f.Name() + " to have the keys");
  }
  // Runs the event loop until `done`, for as long as a loaded machine may need.
  static ::testing::AssertionResult WaitUntil(const std::function<bool()>& done) {
    return plz::test::WaitUntil(done, "the state the test checks");
  }

  plz::test::TempFolder tmp;
  SteppedClockBackend backend{tmp / "help"};
  plz::ui::Ui ui{backend};
};

TEST_F(WindowRefreshTest, YieldsOfOneActionDrawOnceAFrameAndTheEndShowsTheLast) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.Show();
  backend.Refresh();
  // Each step: the text set, then the clock moved by `ms` and a yield; what the box shows after it.
  struct Step {
    const char* text;
    int ms;
    const char* shown;
  };
  f.TxtFlow.SetText("0");
  backend.Refresh();
  const std::vector<Step> steps = {
      {"1", 0, "0"},   // the windows were shown as the action began: not drawn
      {"2", 5, "0"},   // within the frame
      {"3", 11, "3"},  // 16 ms since the action began: drawn
      {"4", 10, "3"},  // 10 ms since the last drawing
      {"5", 6, "5"},   // 16 ms: drawn
      {"6", 40, "6"},  // a long step is drawn at its yield
      {"7", 15, "6"},  //
  };
  std::vector<std::string> seen;
  backend.Dispatch([&] {
    for (const Step& s : steps) {
      f.TxtFlow.SetText(s.text);
      backend.now += s.ms;
      ui.DoEvents();
      seen.push_back(Shown(f.TxtFlow).toStdString());
    }
  });
  std::vector<std::string> expected;
  for (const Step& s : steps) expected.push_back(s.shown);
  EXPECT_EQ(seen, expected);
  // The refresh after the action shows its last state, and nothing is left for a later one.
  EXPECT_EQ(Shown(f.TxtFlow), "7");
  // An action quicker than a frame shows only its end, however long ago the last one ended.
  backend.now += 1000;
  backend.Dispatch([&] {
    f.TxtFlow.SetText("8");
    ui.DoEvents();
    EXPECT_EQ(Shown(f.TxtFlow), "7");
    backend.now += 15;
    ui.DoEvents();
    EXPECT_EQ(Shown(f.TxtFlow), "7");
    // An action of its own within a yield, as a timer's or a key's, shows its change as it ends.
    backend.Dispatch([&] { f.TxtFlow.SetText("9"); });
    EXPECT_EQ(Shown(f.TxtFlow), "9");
    f.TxtFlow.SetText("10");
    ui.DoEvents();
    EXPECT_EQ(Shown(f.TxtFlow), "9");
  });
  EXPECT_EQ(Shown(f.TxtFlow), "10");
}

TEST_F(WindowRefreshTest, AChangeHeldByAYieldOutsideAnActionIsShownByTheEventLoop) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.Show();
  backend.Refresh();
  // Yields without an action around them (a timer's handler): the last change waits for the loop.
  f.TxtFlow.SetText("1");
  ui.DoEvents();
  f.TxtFlow.SetText("2");
  ui.DoEvents();
  EXPECT_EQ(Shown(f.TxtFlow), "1");
  EXPECT_TRUE(WaitUntil([&] { return Shown(f.TxtFlow) == "2"; }));
}

TEST_F(WindowRefreshTest, AFontOrColourChangedByTheFormReachesItsWidgetAndAFittedCaptionStaysFitted) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.Show();
  backend.Refresh();
  auto* label = dynamic_cast<QLabel*>(backend.WidgetOf(f.LblTitle));
  auto* box = backend.WidgetOf(f.TxtFlow);
  ASSERT_NE(label, nullptr);
  const QFont own = label->font();
  // A caption a little too long for its label is drawn in a narrower font, refresh after refresh.
  f.LblTitle.SetCaption("Feed water flow of the whole line (m3/h):");
  backend.Refresh();
  const QFont fitted = label->font();
  EXPECT_NE(fitted.stretch(), own.stretch());
  backend.Refresh();
  EXPECT_EQ(label->font(), fitted);
  // A short caption again: the label's own font.
  f.LblTitle.SetCaption("Flow:");
  backend.Refresh();
  EXPECT_EQ(label->font(), own);
  // Each change of the form's font or colours reaches the widget at the next refresh.
  struct Change {
    const char* what;
    std::function<void()> make;
    std::function<bool()> shown;
  };
  const std::vector<Change> changes = {
      {"bold", [&] { f.TxtFlow.SetFontBold(true); }, [&] { return box->font().bold(); }},
      {"size", [&] { f.TxtFlow.SetFontSize(12); }, [&] { return box->font().pointSizeF() == 12; }},
      {"plain", [&] { f.TxtFlow.SetFontBold(false); }, [&] { return !box->font().bold(); }},
      {"back", [&] { f.TxtFlow.SetBackColor(0x0000FF); },
       [&] { return box->palette().color(QPalette::Base) == QColor(255, 0, 0); }},
      {"fore", [&] { f.TxtFlow.SetForeColor(0xFF0000); },
       [&] { return box->palette().color(QPalette::Active, QPalette::Text) == QColor(0, 0, 255); }},
      {"label bold", [&] { f.LblTitle.SetFontBold(true); }, [&] { return label->font().bold(); }},
  };
  for (const Change& c : changes) {
    c.make();
    backend.Refresh();
    EXPECT_TRUE(c.shown()) << c.what;
    backend.Refresh();
    EXPECT_TRUE(c.shown()) << c.what << ", refreshed again";
  }
}

TEST_F(WindowRefreshTest, EachLookTheFormChangesIsShownAndTheNextLoadShowsTheDesignLookAgain) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.Show();
  backend.Refresh();
  QWidget* window = backend.WindowOf(f);
  auto* surface = window->findChild<QWidget*>("Frm_QtSample.client");
  auto* label = dynamic_cast<QLabel*>(backend.WidgetOf(f.LblTitle));
  auto* box = backend.WidgetOf(f.TxtFlow);
  auto* ok = dynamic_cast<QPushButton*>(backend.WidgetOf(f.CmdOK));
  auto* shape = dynamic_cast<plz::qtui::ShapeWidget*>(backend.WidgetOf(f.ShpBed));
  QWidget* line = backend.WidgetOf(f.LinTop);
  ASSERT_TRUE(surface && label && box && ok && shape && line);
  // Each look as the form's design gives it, and how to read it from the widget.
  struct Look {
    const char* what;
    std::function<void()> change;
    std::function<QString()> shown;
    bool ownAgain = false;  // the change gives the design look back
    QString design = {};
  };
  auto colour = [](QWidget* w, QPalette::ColorRole role) { return w->palette().color(role).name(); };
  std::vector<Look> looks = {
      {"form back", [&] { f.SetBackColor(0x00FF00); }, [&] { return colour(surface, QPalette::Window); }},
      {"box back", [&] { f.TxtFlow.SetBackColor(0x0000FF); }, [&] { return colour(box, QPalette::Base); }},
      {"label alignment", [&] { f.LblTitle.SetAlignment(1); },
       [&] { return QString::number(static_cast<int>(label->alignment())); }},
      {"label border", [&] { f.LblTitle.SetBorderStyle(1); }, [&] { return QString::number(label->frameStyle()); }},
      {"button caption", [&] { f.CmdOK.SetCaption("&Go on"); }, [&] { return ok->text(); }},
      {"shape fill", [&] { f.ShpBed.SetFillColor(plz::ui::Rgb(200, 30, 30)); },
       [&] { return shape->Look().FillColor.name(); }},
      {"line ends", [&] { f.LinTop.SetEnds(4800, 3000, 5400, 3300); },
       [&] {
         const QRect r = line->geometry();
         return QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
       }},
      // A caption too long for its label is drawn narrower; wider, the label shows its own font.
      {"fitted caption", [&] { f.LblTitle.SetCaption("Feed water flow of the whole line (m3/h):"); },
       [&] { return QString::number(label->font().stretch()); }},
      {"label widened", [&] { f.LblTitle.SetWidth(6000); }, [&] { return QString::number(label->font().stretch()); },
       true},
  };
  for (Look& l : looks) l.design = l.shown();
  for (const Look& l : looks) {
    l.change();
    backend.Refresh();
    const QString now = l.shown();
    if (l.ownAgain) EXPECT_EQ(now, l.design) << l.what;
    else EXPECT_NE(now, l.design) << l.what;
    backend.Refresh();
    EXPECT_EQ(l.shown(), now) << l.what << ", refreshed again";
  }

  // Unloaded and loaded again, the same window shows the design look in each.
  ASSERT_TRUE(f.Unload());
  backend.Refresh();
  f.Show();
  backend.Refresh();
  ASSERT_EQ(backend.WindowOf(f), window);
  for (const Look& l : looks) EXPECT_EQ(l.shown(), l.design) << l.what << " at the next load";
}

// An opaque label puts back what it drew while its look stays the same: each change of its look
// is drawn anew, the same look again draws as before, and a transparent label shows the form.
TEST_F(WindowRefreshTest, ALabelDrawsEachChangeOfItsLookAndATransparentOneShowsTheFormThrough) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.SetBackColor(plz::ui::Rgb(0, 160, 0));
  f.LblTitle.SetBackColor(plz::ui::Rgb(250, 240, 200));
  f.Show();
  backend.Refresh();
  QApplication::processEvents();
  QWidget* window = backend.WindowOf(f);
  auto* label = dynamic_cast<QLabel*>(backend.WidgetOf(f.LblTitle));
  ASSERT_TRUE(window && label);
  auto drawn = [&] {
    backend.Refresh();
    const QRect at(label->mapTo(window, QPoint(0, 0)), label->size());
    return window->grab().toImage().copy(at);
  };
  const QImage design = drawn();
  EXPECT_EQ(drawn(), design) << "drawn again";
  const std::string caption = f.LblTitle.Caption();
  const plz::ui::Colour fore = f.LblTitle.Common().ForeColor;
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Change> changes = {
      {"caption", [&] { f.LblTitle.SetCaption("Feed water flow (l/s):"); }},
      {"bold", [&] { f.LblTitle.SetFontBold(true); }},
      {"fore colour", [&] { f.LblTitle.SetForeColor(plz::ui::Rgb(0, 0, 200)); }},
      {"back colour", [&] { f.LblTitle.SetBackColor(plz::ui::Rgb(200, 220, 255)); }},
      {"alignment", [&] { f.LblTitle.SetAlignment(1); }},
      {"border", [&] { f.LblTitle.SetBorderStyle(1); }},
      {"disabled", [&] { f.LblTitle.SetEnabled(false); }},
  };
  QImage before = design;
  for (const Change& c : changes) {
    c.make();
    const QImage now = drawn();
    EXPECT_NE(now, before) << c.what;
    EXPECT_EQ(drawn(), now) << c.what << ", drawn again";
    before = now;
  }
  // Back to the design look: drawn as at first.
  f.LblTitle.SetCaption(caption);
  f.LblTitle.SetFontBold(false);
  f.LblTitle.SetForeColor(fore);
  f.LblTitle.SetBackColor(plz::ui::Rgb(250, 240, 200));
  f.LblTitle.SetAlignment(0);
  f.LblTitle.SetBorderStyle(0);
  f.LblTitle.SetEnabled(true);
  EXPECT_EQ(drawn(), design) << "the design look again";

  // A transparent label fills nothing: the form's colour shows beside its caption.
  const QPoint corner(label->width() - 1, label->height() - 1);
  EXPECT_EQ(drawn().pixelColor(corner), QColor(250, 240, 200));
  EXPECT_TRUE(label->testAttribute(Qt::WA_OpaquePaintEvent));
  f.LblTitle.SetBackStyle(0);
  EXPECT_EQ(drawn().pixelColor(corner), QColor(0, 160, 0));
  EXPECT_FALSE(label->testAttribute(Qt::WA_OpaquePaintEvent));
  f.LblTitle.SetBackStyle(1);
  EXPECT_EQ(drawn().pixelColor(corner), QColor(250, 240, 200));
  EXPECT_EQ(drawn(), design) << "opaque again";
}

// A small question under a name of its own, so that a test can hold several alike.
class Frm_Later : public plz::ui::Form {
 public:
  Frm_Later(plz::ui::Ui& ui, const char* name) : Form(ui, name) {
    SetCaption("Question");
    SetBorderStyle(3);
    SetClientSize(4200, 1500);
    LblQuestion.SetCaption("Keep the design?");
    LblQuestion.Move(240, 240, 3600, 300);
    CmdYes.SetCaption("&Yes");
    CmdYes.Move(600, 900, 1215, 375);
    CmdYes.SetDefault(true);
  }
  plz::ui::Label& LblQuestion = Add<plz::ui::Label>("LblQuestion");
  plz::ui::CommandButton& CmdYes = Add<plz::ui::CommandButton>("CmdYes");
};

// Windows named for later are prepared in idle time only when the next form timer is further
// away than a window's preparation has taken (a guess before the first): the timer never waits
// on one. A prepared window, when shown, is drawn as one built on its first show.
TEST_F(WindowRefreshTest, AWindowIsPreparedOnlyBetweenTimerTicksThatLeaveRoomForIt) {
  auto& f = ui.AddForm<Frm_QtSample>();
  auto& first = ui.AddForm<Frm_Later>("Frm_Later1");
  auto& second = ui.AddForm<Frm_Later>("Frm_Later2");
  auto& unprepared = ui.AddForm<Frm_Later>("Frm_Later3");
  f.Show();
  backend.Refresh();
  auto prepared = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->objectName().startsWith("Frm_Later") ? 1 : 0;
    return n;
  };
  auto idle = [] {
    for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
  };
  // Each widget built takes `perWidget` ms on the test's clock.
  struct SlowBuild : QObject {
    std::int64_t& now;
    std::int64_t perWidget = 0;
    explicit SlowBuild(std::int64_t& n) : now(n) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::ChildAdded) now += perWidget;
      return false;
    }
  } slow{backend.now};
  QCoreApplication::instance()->installEventFilter(&slow);

  f.TmrTick.SetInterval(30);
  f.TmrTick.SetEnabled(true);
  backend.PrepareWindows({&first});
  idle();
  EXPECT_EQ(prepared(), 0) << "a tick due within the guessed preparation";
  EXPECT_TRUE(backend.Preparing());

  slow.perWidget = 25;
  f.TmrTick.SetInterval(1000);
  idle();
  ASSERT_EQ(prepared(), 1) << "room for a window";
  EXPECT_FALSE(first.Loaded());
  const std::int64_t took = backend.LongestPreparationMs();
  ASSERT_GT(took, 40) << "measured on the backend's clock";
  ASSERT_LT(took, 1000);
  slow.perWidget = 0;
  backend.PrepareWindows({&second});

  struct Case {
    std::int64_t dueIn;
    int prepared;
  };
  for (const Case& c : {Case{took - 5, 1}, Case{took, 1}, Case{took + 5, 2}}) {
    f.TmrTick.SetInterval(static_cast<int>(c.dueIn));
    idle();
    EXPECT_EQ(prepared(), c.prepared) << "a tick due in " << c.dueIn << " ms, a window takes " << took;
  }
  EXPECT_FALSE(backend.Preparing());
  EXPECT_FALSE(second.Loaded());
  EXPECT_EQ(f.ticks, 0);
  QCoreApplication::instance()->removeEventFilter(&slow);
  f.TmrTick.SetEnabled(false);

  auto drawn = [&](Frm_Later& ask) {
    ask.LblQuestion.SetCaption("Keep this design?");
    ask.Show();
    backend.Refresh();
    QImage image = backend.WindowOf(ask)->grab().toImage();
    ask.Unload();
    backend.Refresh();
    return image;
  };
  const QImage fromPrepared = drawn(second);
  EXPECT_EQ(prepared(), 2) << "shown in the window prepared for it";
  const QImage fromFirstShow = drawn(unprepared);
  EXPECT_EQ(prepared(), 3);
  ASSERT_FALSE(fromPrepared.isNull());
  EXPECT_TRUE(fromPrepared == fromFirstShow) << "the prepared window is drawn as a new one";
}

// The style of the program, counting the captions of labels and the tabs it draws: a control
// that puts back the pixels it kept draws neither.
class CountingStyle : public QProxyStyle {
 public:
  void drawItemText(QPainter* p, const QRect& r, int flags, const QPalette& pal, bool enabled, const QString& text,
                    QPalette::ColorRole role) const override {
    ++texts[text];
    QProxyStyle::drawItemText(p, r, flags, pal, enabled, text, role);
  }
  void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    if (e == CE_TabBarTabShape) ++tabs;
    if (e == CE_PushButtonBevel) ++bevels[w];
    QProxyStyle::drawControl(e, o, p, w);
  }
  mutable QMap<QString, int> texts;
  mutable int tabs = 0;
  mutable QMap<const QWidget*, int> bevels;
};

// A caption that stays and a figure that the show fills in, in a frame beside tabs.
class Frm_Figures : public plz::ui::Form {
 public:
  Frm_Figures(plz::ui::Ui& ui, const char* name) : Form(ui, name) {
    SetCaption("Figures");
    SetBorderStyle(3);
    SetClientSize(5400, 2400);
    FraFlow.SetCaption("Flow");
    FraFlow.Move(120, 120, 2700, 2100);
    // Tall enough to be put back a few lines at a time around the labels in it.
    for (plz::ui::Label* l : {&LblName, &LblFigure}) l->SetContainer(&FraFlow);
    LblName.SetCaption("Net flow:");
    LblName.Move(120, 900, 1200, 300);
    LblFigure.SetCaption("-");
    LblFigure.Move(1380, 900, 1200, 300);
    TabPages.Move(3000, 120, 2280, 1500);
    TabPages.SetTabStop(false);  // no focus at the show: a tab row with the keys draws its focus
    for (auto* event : {&On().Load, &On().Activate, &On().Deactivate, &On().Resize, &On().Click}) {
      *event = [this] { ++events; };
    }
  }
  int events = 0;  // of the form itself
  plz::ui::Frame& FraFlow = Add<plz::ui::Frame>("FraFlow");
  plz::ui::Label& LblName = Add<plz::ui::Label>("LblName");
  plz::ui::Label& LblFigure = Add<plz::ui::Label>("LblFigure");
  plz::ui::TabControl& TabPages = Add<plz::ui::TabControl>("TabPages");
};

// What the screen shows of a widget: its pixels as last painted into its window's backing
// store (a grab would draw it anew).
QImage OnScreen(const QWidget& w) {
  QBackingStore* store = w.window()->backingStore();
  QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return {};
  return static_cast<const QImage*>(device)->copy(QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size()));
}

// A window prepared while the program waits is drawn once then, off the screen: at its show the
// controls that look as they were drawn put back their pixels, those that the show changed are
// drawn anew, and the screen shows what a window built on its first show shows.
TEST_F(WindowRefreshTest, APreparedWindowDrawsAtItsShowOnlyWhatTheShowChanged) {
  auto* style = new CountingStyle;
  QApplication::setStyle(style);  // the application owns it
  auto& main = ui.AddForm<Frm_QtMain>();
  auto& prepared = ui.AddForm<Frm_Figures>("Frm_Figures1");
  auto& unprepared = ui.AddForm<Frm_Figures>("Frm_Figures2");
  main.Show();
  backend.Refresh();
  QApplication::processEvents();
  backend.PrepareWindows({&prepared});
  for (int pass = 0; pass < 10 && backend.Preparing(); ++pass) QApplication::processEvents();
  ASSERT_FALSE(backend.Preparing());
  EXPECT_FALSE(prepared.Loaded());
  EXPECT_EQ(prepared.events, 0) << "the drawing raises no event of the form";
  EXPECT_EQ(style->texts.value("Net flow:"), 1) << "drawn while prepared";

  auto show = [&](Frm_Figures& f) {
    style->texts.clear();
    style->tabs = 0;
    f.LblFigure.SetCaption("12.5");
    f.Show();
    backend.Refresh();
    QApplication::processEvents();
    QWidget* surface = backend.WidgetOf(f.FraFlow)->parentWidget();
    EXPECT_TRUE(surface->isActiveWindow()) << f.Name() << " shown as the active window";
    return OnScreen(*surface);
  };
  const QImage fromPrepared = show(prepared);
  EXPECT_EQ(style->texts.value("Net flow:"), 0) << "a caption as prepared is put back";
  EXPECT_EQ(style->tabs, 0) << "tabs as prepared are put back";
  EXPECT_EQ(style->texts.value("12.5"), 1) << "the figure the show filled in is drawn";
  prepared.Hide();
  backend.Refresh();

  const QImage fromFirstShow = show(unprepared);
  EXPECT_EQ(style->texts.value("Net flow:"), 1) << "a window built on its show draws every caption";
  EXPECT_GT(style->tabs, 0);
  ASSERT_FALSE(fromPrepared.isNull());
  EXPECT_TRUE(fromPrepared == fromFirstShow) << "the prepared window shows as a new one";
}

// Figures the show fills in, in a font no other control has: one on a line, one wrapped.
class Frm_FilledFigures : public plz::ui::Form {
 public:
  Frm_FilledFigures(plz::ui::Ui& ui, const char* name) : Form(ui, name) {
    SetCaption("Filled figures");
    SetClientSize(3000, 1500);
    LblFigure.Move(120, 120, 1200, 300);
    LblNote.Move(120, 600, 1200, 700);
    for (plz::ui::Label* l : {&LblFigure, &LblNote}) l->SetFont(Font);
  }
  const plz::ui::Font Font{"Verdana", 7.5, true};
  plz::ui::Label& LblFigure = Add<plz::ui::Label>("LblFigure");
  plz::ui::Label& LblNote = Add<plz::ui::Label>("LblNote");
};

// A prepared window looks up the fonts of its labels while the program waits, also those of
// labels without a caption yet: the captions its show fills in are fitted without meeting a
// font, each as a fitting of its own fits it.
TEST_F(WindowRefreshTest, APreparedWindowLooksUpTheFontsOfTheCaptionsItsShowFillsIn) {
  auto& main = ui.AddForm<Frm_QtMain>();
  auto& f = ui.AddForm<Frm_FilledFigures>("Frm_FilledFigures");
  main.Show();
  backend.Refresh();
  QApplication::processEvents();
  backend.PrepareWindows({&f});
  for (int pass = 0; pass < 10 && backend.Preparing(); ++pass) QApplication::processEvents();
  ASSERT_FALSE(backend.Preparing());
  const qsizetype lookedUp = backend.Fitter().FontsLookedUp();

  const QString figure = QStringLiteral("1,267.5");
  const QString note = QStringLiteral("Regenerant flow of the line");
  f.LblFigure.SetCaption(figure.toStdString());
  f.LblNote.SetCaption(note.toStdString());
  f.Show();
  backend.Refresh();
  QApplication::processEvents();
  EXPECT_EQ(backend.Fitter().FontsLookedUp(), lookedUp) << "a font of the window looked up at its show";
  const QFont font = backend.FontFor(f.Font);
  const QFontMetrics fm(font);
  for (const auto& [control, caption] : {std::pair{&f.LblFigure, figure}, std::pair{&f.LblNote, note}}) {
    auto* label = dynamic_cast<QLabel*>(backend.WidgetOf(*control));
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->text(), caption);
    EXPECT_EQ(backend.Fitter().Fitting(font, label->rect(), caption, false),
              plz::qtui::FittingFont(font, label->rect(), caption, false))
        << caption.toStdString();
    EXPECT_EQ(plz::qtui::FittingFont(font, label->rect(), caption, false), font) << "in the label's own font";
  }
  EXPECT_GT(fm.horizontalAdvance(note), backend.WidgetOf(f.LblNote)->width()) << "wrapped";
}

// A control keeps its look for the colours it paints with: those of its palette's group in use.
// A window drawn while not active matches its active look unless its colours differ between the
// two groups.
TEST_F(WindowRefreshTest, AKeptLookMatchesAnotherColourGroupOnlyWithTheSameColours) {
  const QPalette base = QApplication::palette();
  auto in = [](QPalette p, QPalette::ColorGroup g) {
    p.setCurrentColorGroup(g);
    return plz::qtui::ColoursInUse(p);
  };
  QPalette inactiveText = base;
  inactiveText.setColor(QPalette::Inactive, QPalette::WindowText, QColor(90, 90, 90));
  QPalette disabledText = base;
  disabledText.setColor(QPalette::Disabled, QPalette::WindowText, QColor(90, 90, 90));
  QPalette otherBack = base;
  otherBack.setColor(QPalette::Window, QColor(250, 240, 200));
  using G = QPalette::ColorGroup;
  struct Case {
    const char* what;
    QPalette a;
    G inA;
    QPalette b;
    G inB;
    bool same;
  };
  const Case cases[] = {
      {"the same group", base, G::Active, base, G::Active, true},
      {"groups of the same colours", base, G::Inactive, base, G::Active, true},
      {"groups of other text colours", inactiveText, G::Inactive, inactiveText, G::Active, false},
      {"the group that differs, in both", inactiveText, G::Inactive, inactiveText, G::Inactive, true},
      {"a group not in use differs", disabledText, G::Inactive, disabledText, G::Active, true},
      {"disabled against active", disabledText, G::Disabled, disabledText, G::Active, false},
      {"another back colour", otherBack, G::Active, base, G::Active, false},
      {"another palette, other groups", inactiveText, G::Active, base, G::Inactive, false},
  };
  for (const Case& c : cases) EXPECT_EQ(in(c.a, c.inA) == in(c.b, c.inB), c.same) << c.what;
}

// A command button puts back what it drew while its look and what shows through its rounded
// corners stay the same: each change of either is drawn anew, and a button that goes back and
// forth between two looks puts back both, as drawn.
TEST_F(WindowRefreshTest, AButtonDrawsEachChangeOfItsLookOrOfWhatShowsThroughItsCorners) {
  auto* style = new CountingStyle;
  QApplication::setStyle(style);  // the application owns it
  auto& f = ui.AddForm<Frm_QtSample>();
  ASSERT_TRUE(ShowWithTheKeys(f));
  auto* button = dynamic_cast<QPushButton*>(backend.WidgetOf(f.CmdCancel));
  ASSERT_NE(button, nullptr);
  // The button as the screen shows it after the window is drawn again, and the times it was
  // drawn anew for that.
  struct Drawn {
    QImage pixels;
    int draws;
  };
  auto drawn = [&] {
    backend.Refresh();
    QApplication::processEvents();
    style->bevels.clear();
    // Painted again at once: an update of the window alone repaints none of its controls here.
    button->parentWidget()->repaint();
    return Drawn{OnScreen(*button), style->bevels.value(button)};
  };
  const Drawn design = drawn();
  ASSERT_FALSE(design.pixels.isNull());
  EXPECT_EQ(design.draws, 0) << "put back";
  EXPECT_EQ(drawn().pixels, design.pixels);
  struct Change {
    const char* what;
    std::function<void()> make;
    QColor corner;  // what shows through the top left corner, when asked
  };
  const QPoint bare = button->mapTo(button->window(), QPoint(-20, -20));
  const std::vector<Change> changes = {
      {"hover", [&] { QTest::mouseMove(button, button->rect().center()); }, {}},
      {"hover ends", [&] { QTest::mouseMove(button->window(), bare); }, {}},
      {"pressed", [&] { QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center()); }, {}},
      {"released away from it", [&] { QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20)); }, {}},
      {"focus", [&] { backend.Dispatch([&] { f.CmdCancel.SetFocus(); }); }, {}},
      {"default", [&] { f.CmdCancel.SetDefault(true); }, {}},
      {"disabled", [&] { f.CmdCancel.SetEnabled(false); }, {}},
      {"caption", [&] { f.CmdCancel.SetCaption("Stop"); }, {}},
      {"size", [&] { f.CmdCancel.Move(5640, 660, 1335, 450); }, {}},
      {"form colour", [&] { f.SetBackColor(plz::ui::Rgb(0, 160, 0)); }, QColor(0, 160, 0)},
      // A shape wider than the button, under it: the button, of the same look, is drawn whole.
      {"a shape under it",
       [&] {
         f.ShpBed.SetShapeKind(0);
         f.ShpBed.Move(5400, 420, 2100, 1200);
       },
       QColor(80, 140, 220)},
      {"the shape's colour", [&] { f.ShpBed.SetFillColor(plz::ui::Rgb(250, 200, 0)); }, QColor(250, 200, 0)},
  };
  Drawn before = design;
  for (const Change& c : changes) {
    c.make();
    backend.Refresh();
    QApplication::processEvents();
    const QImage now = OnScreen(*button);
    EXPECT_NE(now, before.pixels) << c.what;
    if (c.corner.isValid()) EXPECT_EQ(now.pixelColor(0, 0), c.corner) << c.what;
    const Drawn again = drawn();
    EXPECT_EQ(again.pixels, now) << c.what << ", drawn again";
    EXPECT_EQ(again.draws, 0) << c.what << ", put back";
    before = again;
  }
  // Back and forth between two looks: each put back as it was drawn.
  f.CmdCancel.SetEnabled(true);
  const Drawn enabled = drawn();
  EXPECT_NE(enabled.pixels, before.pixels);
  for (int pass = 0; pass < 2; ++pass) {
    f.CmdCancel.SetEnabled(false);
    const Drawn off = drawn();
    EXPECT_EQ(off.pixels, before.pixels) << pass;
    EXPECT_EQ(off.draws, 0) << pass;
    f.CmdCancel.SetEnabled(true);
    const Drawn on = drawn();
    EXPECT_EQ(on.pixels, enabled.pixels) << pass;
    EXPECT_EQ(on.draws, 0) << pass;
  }
}

// Within an action a window whose form was hidden or unloaded leaves the screen at the next
// refresh (a yield's once a frame has passed, or the action's end); a window shown again before it
// never leaves the screen and has the keys again. Outside any action it goes at once.
TEST_F(WindowRefreshTest, AWindowHiddenWithinAnActionGoesAtTheNextRefreshAndNeverWhenShownAgainBeforeIt) {
  auto& main = ui.AddForm<Frm_QtMain>();
  auto& window = ui.AddForm<Frm_QtSample>();
  auto& child = ui.AddForm<Frm_QtSample>(true);
  backend.Dispatch([&] { main.Show(); });
  ASSERT_TRUE(plz::test::WaitExposed(backend.MainWindow()));
  for (plz::ui::Form* f : {static_cast<plz::ui::Form*>(&window), static_cast<plz::ui::Form*>(&child)}) {
    ASSERT_TRUE(ShowWithTheKeys(*f)) << f->Name();
    auto yield = [&](int ms) {
      backend.now += ms;
      ui.DoEvents();
    };
    QPointer<QWidget> w;  // the form's window, kept while it is unloaded
    auto visible = [&] { return w && w->isVisible(); };
    struct Case {
      const char* what;
      bool inAction;
      std::function<void()> act;
      int hides;   // of the window
      bool shown;  // after the action
    };
    const std::vector<Case> cases = {
        {"hidden and shown", true, [&] { f->Hide(), f->Show(); }, 0, true},
        {"unloaded and shown", true, [&] { f->Unload(), f->Show(); }, 0, true},
        {"hidden, a yield within the frame, shown", true,
         [&] {
           f->Hide();
           yield(5);
           EXPECT_TRUE(visible());
           f->Show();
         },
         0, true},
        {"unloaded, a yield within the frame, shown", true,
         [&] {
           f->Unload();
           yield(15);
           EXPECT_TRUE(visible());
           f->Show();
         },
         0, true},
        {"hidden, a yield a frame later, shown", true,
         [&] {
           f->Hide();
           yield(16);
           EXPECT_FALSE(visible());
           f->Show();
         },
         1, true},
        {"unloaded, a yield a frame later", true,
         [&] {
           f->Unload();
           yield(16);
           EXPECT_FALSE(visible());
         },
         1, false},
        {"hidden", true, [&] { f->Hide(); }, 1, false},
        {"unloaded", true, [&] { f->Unload(); }, 1, false},
        {"hidden outside any action", false, [&] { f->Hide(); }, 1, false},
        {"unloaded outside any action", false, [&] { f->Unload(); }, 1, false},
    };
    for (const Case& c : cases) {
      const std::string what = f->Name() + ", " + c.what;
      w = backend.WindowOf(*f);
      ASSERT_NE(w, nullptr) << what;
      HideCounter counter;
      w->installEventFilter(&counter);
      if (c.inAction) backend.Dispatch(c.act);
      else c.act();
      EXPECT_EQ(counter.hides, c.hides) << what;
      EXPECT_EQ(w->isVisible(), c.shown) << what;
      if (c.shown) EXPECT_TRUE(WaitUntil([&] { return HasTheKeys(*f); })) << what;
      w->removeEventFilter(&counter);
      if (!c.shown) ASSERT_TRUE(ShowWithTheKeys(*f)) << what;
      EXPECT_EQ(backend.WindowOf(*f), w.data()) << what << ": the form's window is kept";
    }
    backend.Dispatch([&] { f->Unload(); });
  }
}

// Notes whether the watched window is on screen when another window first shows.
class ShowWatch : public QObject {
 public:
  QPointer<QWidget>* watched = nullptr;
  std::optional<bool> seen;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::Show && w != nullptr && w->isWindow() && w != *watched && w->parentWidget() != nullptr &&
        !seen) {
      seen = *watched && (*watched)->isVisible();
    }
    return false;
  }
};

// A window hidden within an action is gone before a box or modal form shows over the others, and
// input reaching it before the next refresh hides it and reaches no form.
TEST_F(WindowRefreshTest, AWindowHiddenBeforeABoxOrInputIsGoneWhenTheyCome) {
  auto& main = ui.AddForm<Frm_QtMain>();
  auto& f = ui.AddForm<Frm_QtSample>();
  auto& ask = ui.AddForm<Frm_QtAsk>();
  backend.Dispatch([&] { main.Show(); });
  ASSERT_TRUE(plz::test::WaitExposed(backend.MainWindow()));
  QPointer<QWidget> window, button;  // the form's window and a button of it, kept while it is unloaded
  std::string seen;                  // what the box showed, and whether the window was on screen then
  // Whether the form's window was on screen as the box or modal window showed.
  ShowWatch watch;
  watch.watched = &window;
  QCoreApplication::instance()->installEventFilter(&watch);
  auto answerBox = [&](int answer) {
    watch.seen.reset();
    WhenModal([&, answer](QWidget* w) {
      const bool on = watch.seen.value_or(true);
      if (auto* box = qobject_cast<plz::qtui::MessageDialog*>(w)) {
        seen = box->TextLabel()->text().toStdString() + (on ? ", window shown" : ", window gone");
        box->ButtonFor(answer)->click();
      } else if (auto* input = qobject_cast<plz::qtui::InputDialog*>(w)) {
        seen = std::string("input box") + (on ? ", window shown" : ", window gone");
        input->OkButton()->click();
      } else if (w == backend.WindowOf(ask)) {
        seen = std::string("question") + (on ? ", window shown" : ", window gone");
        QTest::mouseClick(backend.WidgetOf(ask.CmdYes), Qt::LeftButton);
      }
    });
  };
  struct Case {
    const char* what;
    std::function<void()> then;  // after the form's Hide or Unload, within the action
    const char* seen;
  };
  const std::vector<Case> cases = {
      {"a message box",
       [&] {
         answerBox(plz::ui::mb::OK);
         EXPECT_EQ(ui.MsgBox("The calculation stopped.", plz::ui::mb::OK), plz::ui::mb::OK);
       },
       "The calculation stopped., window gone"},
      {"an input box",
       [&] {
         answerBox(0);
         ui.InputBox("Name of the plant:");
       },
       "input box, window gone"},
      {"a modal form",
       [&] {
         answerBox(0);
         ask.Show(true);
         EXPECT_EQ(ask.Answer, plz::ui::mb::Yes);
       },
       "question, window gone"},
      {"a run-time error",
       [&] {
         answerBox(plz::ui::mb::OK);
         throw std::runtime_error("Overflow in the balance.");
       },
       "Overflow in the balance., window gone"},
      {"a click on its button",
       [&] {
         if (!window->isVisible()) {
           seen = "hidden at once";
           return;
         }
         f.log.clear();
         QTest::mouseClick(button, Qt::LeftButton);
         seen = window->isVisible() ? "window shown" : "window gone";
         EXPECT_EQ(f.log, std::vector<std::string>{}) << "no event of the hidden form";
       },
       "window gone"},
  };
  for (const bool unload : {false, true}) {
    for (const Case& c : cases) {
      const std::string what = std::string(unload ? "unloaded, " : "hidden, ") + c.what;
      ASSERT_TRUE(ShowWithTheKeys(f)) << what;
      window = backend.WindowOf(f);
      button = backend.WidgetOf(f.CmdCancel);
      seen.clear();
      backend.Dispatch([&] {
        if (unload) f.Unload();
        else f.Hide();
        c.then();
      });
      EXPECT_EQ(seen, c.seen) << what;
      EXPECT_FALSE(window->isVisible()) << what;
    }
  }
  QCoreApplication::instance()->removeEventFilter(&watch);
}

// A form whose next load may give its label, button and picture other captions, colours and
// drawings, and the form another font (set before the show).
class Frm_Kept : public plz::ui::Form {
 public:
  Frm_Kept(plz::ui::Ui& ui, const char* name) : Form(ui, name) {
    SetCaption("Kept");
    SetBorderStyle(3);
    SetClientSize(5400, 2400);
    CmdGo.Move(3960, 120, 1215, 375);
    CmdGo.SetCaption("&Go");
    CmdGo.SetTabIndex(0);
    // A face that leaves its width to the form's font.
    LblName.SetFontName("Arial");
    LblName.Move(120, 120, 2400, 300);
    TxtFlow.Move(2640, 120, 1200, 315);
    TxtFlow.SetText("90");
    TxtFlow.SetTabIndex(1);
    PicFlow.Move(120, 600, 2400, 1500);
    PicFlow.SetBackColor(plz::ui::Rgb(255, 255, 255));
    ImgMark.Move(2640, 600, 600, 600);
    On().Load = [this] {
      SetFont(font);
      LblName.SetCaption(caption);
      LblName.SetForeColor(fore);
      CmdGo.SetCaption(button);
      PicFlow.DrawLine(150, 150, 2000, 150 + drop, plz::ui::Rgb(0, 0, 160));
    };
  }
  plz::ui::Font font;
  std::string caption = "Net flow:", button = "&Go";
  plz::ui::Colour fore = plz::ui::Rgb(0, 0, 0);
  double drop = 0;
  plz::ui::CommandButton& CmdGo = Add<plz::ui::CommandButton>("CmdGo");
  plz::ui::Label& LblName = Add<plz::ui::Label>("LblName");
  plz::ui::TextBox& TxtFlow = Add<plz::ui::TextBox>("TxtFlow");
  plz::ui::PictureBox& PicFlow = Add<plz::ui::PictureBox>("PicFlow");
  plz::ui::Image& ImgMark = Add<plz::ui::Image>("ImgMark");
};

// A window taken again at its form's next load shows what a window built for that load shows:
// what the user typed before the unload gives way to the form's text, and the captions, colours,
// fonts and drawing the load gave are shown.
TEST_F(WindowRefreshTest, AWindowTakenAgainShowsWhatANewWindowShowsForTheSameLoad) {
  auto& kept = ui.AddForm<Frm_Kept>("Frm_Kept1");
  auto& fresh = ui.AddForm<Frm_Kept>("Frm_Kept2");
  ASSERT_TRUE(ShowWithTheKeys(kept));
  QWidget* window = backend.WindowOf(kept);
  auto* box = dynamic_cast<QLineEdit*>(backend.WidgetOf(kept.TxtFlow));
  ASSERT_TRUE(window && box);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClicks(box, "77");
  ASSERT_NE(kept.TxtFlow.Text(), "90") << "typed";
  backend.Dispatch([&] { kept.Unload(); });

  // Shown as a new window shows it: the client of the window, with its controls.
  auto drawn = [&](Frm_Kept& f) {
    f.font.Name = "Arial";
    f.caption = "Feed flow (m3/h):";
    f.button = "&Start";
    f.fore = plz::ui::Rgb(0, 0, 200);
    f.drop = 900;
    EXPECT_TRUE(ShowWithTheKeys(f)) << f.Name();
    QApplication::processEvents();
    QWidget* surface = backend.WidgetOf(f.LblName)->parentWidget();
    auto* label = dynamic_cast<QLabel*>(backend.WidgetOf(f.LblName));
    auto* button = dynamic_cast<QPushButton*>(backend.WidgetOf(f.CmdGo));
    auto* text = dynamic_cast<QLineEdit*>(backend.WidgetOf(f.TxtFlow));
    EXPECT_TRUE(label && button && text);
    struct Shown {
      QWidget* window;
      QString caption, button, text;
      QFont font;
      QColor fore;
      QImage client;
    } shown{backend.WindowOf(f),
            label->text(),
            button->text(),
            text->text(),
            label->font(),
            label->palette().color(QPalette::Active, QPalette::WindowText),
            surface->grab().toImage()};
    backend.Dispatch([&] { f.Unload(); });
    return shown;
  };
  const auto again = drawn(kept);
  const auto first = drawn(fresh);
  EXPECT_EQ(again.window, window) << "the window taken again";
  EXPECT_EQ(again.text, "90") << "the form's text, not the one typed before the unload";
  EXPECT_EQ(again.caption, "Feed flow (m3/h):");
  EXPECT_EQ(again.button, first.button);
  EXPECT_EQ(again.font, first.font) << "the label takes its width from the form's new font";
  EXPECT_EQ(again.fore, QColor(0, 0, 200));
  ASSERT_FALSE(again.client.isNull());
  EXPECT_TRUE(again.client == first.client) << "the window taken again shows as a new one";
}

// A caption fitted narrower stays fitted when its font is set back to the control's own and
// fitted again to the same narrower font: another name of the same face.
TEST_F(WindowRefreshTest, AFittedCaptionStaysFittedUnderAnotherNameOfItsFace) {
  auto& f = ui.AddForm<Frm_QtSample>();
  f.Show();
  backend.Refresh();
  auto* label = dynamic_cast<QLabel*>(backend.WidgetOf(f.LblTitle));
  ASSERT_NE(label, nullptr);
  const int own = label->font().stretch();
  f.LblTitle.SetCaption("Feed water flow of the whole line (m3/h):");
  backend.Refresh();
  const QFont fitted = label->font();
  ASSERT_LT(fitted.stretch(), own);
  for (const char* name : {"Microsoft Sans Serif", "MS Sans Serif"}) {
    f.LblTitle.SetFontName(name);
    backend.Refresh();
    EXPECT_EQ(label->font(), fitted) << name;
  }
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A refresh of a picture box or image whose look stays the same (its tool tip changed) draws
// neither again; a change of the drawing or of the stretching is drawn.
TEST_F(WindowRefreshTest, APictureOrImageIsDrawnAgainOnlyWhenItsLookChanged) {
  auto& f = ui.AddForm<Frm_Kept>("Frm_Kept1");
  ASSERT_TRUE(ShowWithTheKeys(f));
  QWidget* picture = backend.WidgetOf(f.PicFlow);
  QWidget* image = backend.WidgetOf(f.ImgMark);
  ASSERT_TRUE(picture && image);
  ASSERT_TRUE(plz::test::WaitExposed(backend.WindowOf(f)));
  QApplication::processEvents();
  PaintCounter onPicture, onImage;
  picture->installEventFilter(&onPicture);
  image->installEventFilter(&onImage);
  struct Step {
    const char* what;
    std::function<void()> make;
    int picturePaints, imagePaints;
  };
  const std::vector<Step> steps = {
      {"tool tips",
       [&] {
         f.PicFlow.SetToolTipText("The flow");
         f.ImgMark.SetToolTipText("The mark");
       },
       0, 0},
      {"a line drawn", [&] { f.PicFlow.DrawLine(150, 1200, 2000, 1200, plz::ui::Rgb(0, 120, 0)); }, 1, 0},
      {"stretched", [&] { f.ImgMark.SetStretch(true); }, 0, 1},
  };
  for (const Step& s : steps) {
    onPicture.paints = onImage.paints = 0;
    backend.Dispatch(s.make);
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
    EXPECT_EQ(onPicture.paints, s.picturePaints) << s.what;
    EXPECT_EQ(onImage.paints, s.imagePaints) << s.what;
  }
  picture->removeEventFilter(&onPicture);
  image->removeEventFilter(&onImage);
}

// A shape and a line put back what they drew while their look and what lies under them stay
// the same: each change of either is drawn anew, what lies under a transparent part shows
// through, and the window drawn again puts back the same pixels without drawing them.
TEST_F(WindowRefreshTest, AShapeOrLineDrawsEachChangeOfItsLookOrOfWhatLiesUnderIt) {
  auto& f = ui.AddForm<Frm_QtSample>();
  ASSERT_TRUE(ShowWithTheKeys(f));
  auto* shape = dynamic_cast<plz::qtui::ShapeWidget*>(backend.WidgetOf(f.ShpBed));
  auto* line = dynamic_cast<plz::qtui::LineWidget*>(backend.WidgetOf(f.LinTop));
  ASSERT_TRUE(shape && line);
  auto draws = [&](const QWidget* w) {
    if (w == shape) return shape->Draws();
    return line->Draws();
  };
  auto onScreen = [&](const QWidget* w) {
    backend.Refresh();
    QApplication::processEvents();
    return OnScreen(*w);
  };
  // The form drawn again whole at once: what the screen shows of `w` and the times `w` drew
  // itself for that.
  struct Again {
    QImage pixels;
    int draws;
  };
  auto again = [&](QWidget* w) {
    backend.Refresh();
    QApplication::processEvents();
    const int before = draws(w);
    w->parentWidget()->repaint();
    return Again{OnScreen(*w), draws(w) - before};
  };
  struct Change {
    const char* what;
    QWidget* widget;
    std::function<void()> make;
    QColor corner;  // what shows through its top left corner, when asked
  };
  const QColor green(0, 160, 0);
  const std::vector<Change> changes = {
      {"shape kind", shape, [&] { f.ShpBed.SetShapeKind(4); }, {}},
      {"shape size", shape, [&] { f.ShpBed.Move(3120, 2940, 1500, 1200); }, {}},
      {"transparent fill", shape, [&] { f.ShpBed.SetFillStyle(1); }, {}},
      {"opaque back",
       shape,
       [&] {
         f.ShpBed.SetBackStyle(1);
         f.ShpBed.SetBackColor(plz::ui::Rgb(250, 240, 200));
       },
       {}},
      {"back colour", shape, [&] { f.ShpBed.SetBackColor(plz::ui::Rgb(200, 220, 255)); }, {}},
      {"hatched fill", shape, [&] { f.ShpBed.SetFillStyle(6); }, {}},
      {"fill colour", shape, [&] { f.ShpBed.SetFillColor(plz::ui::Rgb(200, 0, 0)); }, {}},
      {"border colour", shape, [&] { f.ShpBed.SetBorderColor(plz::ui::Rgb(0, 120, 0)); }, {}},
      {"border width", shape, [&] { f.ShpBed.SetBorderWidth(3); }, {}},
      {"border style", shape, [&] { f.ShpBed.SetBorderStyle(2); }, {}},
      {"the form's colour under the shape", shape, [&] { f.SetBackColor(plz::ui::Rgb(0, 160, 0)); }, green},
      {"line ends", line, [&] { f.LinTop.SetEnds(4800, 3000, 6900, 4200); }, green},
      {"line colour", line, [&] { f.LinTop.SetBorderColor(plz::ui::Rgb(0, 0, 200)); }, green},
      {"line width", line, [&] { f.LinTop.SetBorderWidth(3); }, green},
      {"line style", line, [&] { f.LinTop.SetBorderStyle(2); }, green},
  };
  for (QWidget* w : std::initializer_list<QWidget*>{shape, line}) {
    const QImage design = onScreen(w);
    ASSERT_FALSE(design.isNull());
    const Again drawn = again(w);
    EXPECT_EQ(drawn.pixels, design) << w->metaObject()->className() << " drawn again";
    EXPECT_EQ(drawn.draws, 0) << w->metaObject()->className() << " put back";
  }
  for (const Change& c : changes) {
    const QImage before = onScreen(c.widget);
    c.make();
    const QImage now = onScreen(c.widget);
    EXPECT_NE(now, before) << c.what;
    if (c.corner.isValid()) EXPECT_EQ(now.pixelColor(0, 0), c.corner) << c.what;
    const Again drawn = again(c.widget);
    EXPECT_EQ(drawn.pixels, now) << c.what << ", drawn again";
    EXPECT_EQ(drawn.draws, 0) << c.what << ", put back";
  }
  // The line moved over the shape, which lies under it: the shape shows through its corner.
  const QImage under = onScreen(shape);
  f.LinTop.SetEnds(3600, 3300, 5700, 4500);
  const QImage now = onScreen(line);
  ASSERT_EQ(line->parentWidget(), shape->parentWidget());
  const QPoint corner = line->pos() - shape->pos();
  ASSERT_TRUE(QRect(QPoint(0, 0), under.size()).contains(corner));
  EXPECT_NE(under.pixelColor(corner), green);
  EXPECT_EQ(now.pixelColor(0, 0), under.pixelColor(corner)) << "the shape under the line";
  const Again drawn = again(line);
  EXPECT_EQ(drawn.pixels, now) << "the line over the shape, drawn again";
  EXPECT_EQ(drawn.draws, 0) << "the line over the shape, put back";
}

}  // namespace
