#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "PlenzoProgram.h"
#include "Scenario.h"
#include "qtui/Dialogs.h"
#include "qtui/QtBackend.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "qtui/Screenshot.h"
#include "ui/Controls.h"
#include "ui/Ui.h"

namespace plz::test {
namespace {

namespace fs = std::filesystem;

// How long one step of a road may wait for its window before the road counts as stuck: the
// window system makes each window active in its own time, which a loaded machine stretches.
constexpr int kStepMs = kEventWaitMs;

// One plant designed from the main window to its results, in one unit system.
struct KeyRoad {
  const char* Name;
  bool Demin;
  bool Metric;
  std::vector<std::pair<int, const char*>> Feed;     // the feed-water boxes of the first page
  std::vector<std::pair<int, const char*>> Plant;    // the plant window's boxes
  std::vector<std::pair<int, const char*>> Quality;  // the treated-water requirements
  const char* SavedAs;                               // the name typed into the save dialog
};

void PrintTo(const KeyRoad& r, std::ostream* os) { *os << r.Name; }

const std::vector<std::pair<int, const char*>> kMetricFeed = {{0, "3"}, {1, "1"}, {2, "1"},
                                                              {6, "3"}, {8, "1"}, {11, "1"}};
const std::vector<std::pair<int, const char*>> kUsFeed = {{0, "150"}, {1, "50"}, {2, "50"},
                                                          {6, "150"}, {8, "50"}, {11, "50"}};

const KeyRoad kRoads[] = {
    {"softener_metric",
     false,
     true,
     kMetricFeed,
     {{0, "20"}, {1, "1"}, {2, "1"}, {3, "10"}},
     {{0, "0.02"}, {1, "0.1"}},
     "Softener metric"},
    // 300 gpm typed: the Tab road past the boxes must not put the bulb's proposal in its place.
    {"softener_us",
     false,
     false,
     kUsFeed,
     {{0, "300"}, {1, "1"}, {2, "1"}, {3, "10"}},
     {{0, "1"}, {1, "5"}},
     "Softener US"},
    {"demin_metric",
     true,
     true,
     kMetricFeed,
     {{0, "100"}, {1, "2"}, {2, "1"}, {3, "12"}},
     {{0, "1"}, {1, "5"}, {2, "0.05"}, {3, "0.1"}},
     "Demin metric"},
    {"demin_us",
     true,
     false,
     kUsFeed,
     {{0, "440"}, {1, "2"}, {2, "1"}, {3, "12"}},
     {{0, "1"}, {1, "5"}, {2, "0.05"}, {3, "0.1"}},
     "Demin US"},
};

// The result windows walked with Next, in order, and the window each ends at.
std::vector<const char*> ResultWindows(const KeyRoad& r) {
  if (r.Demin) return {"Frm_ReSultShow", "Frm_ResultDesiGn", "Frm_ReSultSize", "Frm_ReSultReg", "Frm_ResultNeuTral"};
  return {"Frm_ReSultShow", "Frm_ReSultDSN"};
}

// The captions of a form's labels as its data holds them, by "Label7(0)".
using Captions = std::map<std::string, std::string>;

Captions LabelsOf(const ui::Form& f) {
  Captions out;
  for (const ui::Control* c : f.Controls()) {
    const auto* l = dynamic_cast<const ui::Label*>(c);
    if (l == nullptr || !c->Common().Visible) continue;
    out[c->FullName()] = l->Caption();
  }
  return out;
}

// The captions that differ: "name: keyed | clicked" a line.
std::string Differences(const Captions& keyed, const Captions& clicked) {
  std::string out;
  for (const auto& [name, text] : clicked) {
    auto it = keyed.find(name);
    if (it == keyed.end()) out += name + ": (none) | " + text + "\n";
    else if (it->second != text) out += name + ": " + it->second + " | " + text + "\n";
  }
  for (const auto& [name, text] : keyed) {
    if (!clicked.contains(name)) out += name + ": " + text + " | (none)\n";
  }
  return out;
}

// The same plant clicked and typed through the headless program, as the scenarios do: the
// captions of each result window.
std::map<std::string, Captions> ClickedRoad(const KeyRoad& r) {
  std::string s = "start\nadvance 8s\nclick Frm_StartFast.CmdClose\n";
  s += std::string("click Frm_MaiN.") + (r.Metric ? "mnu_Metric" : "Mnu_NonMetric") + "\n";
  s += "acknowledge Frm_WarNingReMinder.CmdOK\nacknowledge Frm_InPutParam.CmdBulb Command1\n"
       "acknowledge message 61 Yes\nacknowledge message 63 Yes\nacknowledge message 199 Yes\n"
       "acknowledge message 212 OK\n";
  s += std::string("click Frm_MaiN.") + (r.Demin ? "MnuDemin" : "MnuSoftSAC") + "\n";
  s += "type frm_ProjReFerenCe.Text1(0) \"A. Martin\"\ntype frm_ProjReFerenCe.Text1(3) \"Line 1\"\n"
       "click frm_ProjReFerenCe.CmdContinue\nclick frm_ProjReFerenCe.CmdContinue\n";
  for (auto [i, v] : r.Feed) s += "type Frm_FeedWaTer.TxtWater(" + std::to_string(i) + ") \"" + v + "\"\n";
  s += "click Frm_FeedWaTer.CmdNext\ntype Frm_FeedWaTer.TxtWater(15) \"10\"\ntype Frm_FeedWaTer.TxtWater(16) "
       "\"7.5\"\ntype Frm_FeedWaTer.TxtWater(18) \"15\"\nclick Frm_FeedWaTer.CmdContinue\n";
  if (r.Demin) {
    s += "select Frm_ChoiceLaYout.LstSysCat 4\nselect Frm_ChoiceLaYout.LstVesCat 3\n"
         "select Frm_ChoiceLaYout.LstSysAn 4\nselect Frm_ChoiceLaYout.LstVesAn 3\n";
  }
  s += "click Frm_ChoiceLaYout.CmdContinue\n";
  for (auto [i, v] : r.Plant) s += "type Frm_PlantParam.ValPlant(" + std::to_string(i) + ") \"" + v + "\"\n";
  s += "click Frm_PlantParam.CmdContinue\n";
  for (auto [i, v] : r.Quality) s += "type Frm_ExWaterQuality.Text1(" + std::to_string(i) + ") \"" + v + "\"\n";
  s += "click Frm_ExWaterQuality.CmdNext\nclick Frm_ReGenPaRam.CmdContinue\nclick Frm_ChoiCeReSin.CmdContinue\n";
  const std::vector<const char*> windows = ResultWindows(r);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    s += std::string("snap ") + windows[i] + "\n";
    if (i + 1 < windows.size()) s += std::string("click ") + windows[i] + ".CmdNext\n";
  }
  std::map<std::string, Captions> shown;
  scenario::PlenzoProgram program;
  scenario::Runner runner(program, std::string(r.Name) + ".scn", s);
  scenario::AddPlenzoCommands(runner);
  runner.AddCommand("snap", [&](scenario::Runner& run, const std::vector<scenario::Token>& args) {
    ui::Form* f = run.TheProgram().TheUi().FindForm(args.at(0).Text);
    if (f == nullptr || !f->IsShown()) return run.Fail(args.at(0).Text + " is not shown");
    shown[args.at(0).Text] = LabelsOf(*f);
  });
  const scenario::Result result = runner.Run();
  EXPECT_TRUE(result.Passed) << result.Message;
  return shown;
}

// Plays a road of keys on the real program: each step waits until the program is ready for it
// (its window active, no box in front), then presses its keys on what has the keyboard focus.
// The boxes and the design-parameter dialog that come on the way are answered with keys too.
class KeyPlayer {
 public:
  struct Step {
    std::string What;
    std::function<bool()> Ready;
    std::function<void()> Keys;
  };
  KeyPlayer(app::Program& program, qtui::QtBackend& backend) : program_(program), backend_(backend) {}

  void Add(std::string what, std::function<bool()> ready, std::function<void()> keys) {
    steps_.push_back({std::move(what), std::move(ready), std::move(keys)});
  }
  // Runs the steps; false with what it waited for when a step was not ready within `stepMs`.
  bool Play(int stepMs, std::string& stuck) {
    bool done = false;
    bool late = false;
    QElapsedTimer waiting;  // since the last step or box
    waiting.start();
    QObject ticks;  // the pending tick goes with it
    std::function<void()> tick = [&] {
      if (done) return;
      QTimer::singleShot(25, &ticks, tick);
      auto giveUp = [&] {
        late = true;
        done = true;
        QCoreApplication::exit(0);
      };
      const int acted = acted_;
      if (AnswerBox()) {
        if (acted_ != acted) waiting.restart();
        else if (waiting.elapsed() > stepMs) giveUp();
        return;
      }
      if (next_ >= steps_.size()) {
        done = true;
        QCoreApplication::exit(0);
        return;
      }
      Step& s = steps_[next_];
      asked_.clear();
      if (!s.Ready()) {
        if (waiting.elapsed() > stepMs) giveUp();
        return;
      }
      waiting.restart();
      asked_.clear();
      ++next_;
      try {
        s.Keys();
      } catch (const std::exception& e) {
        Failures.push_back(s.What + ": " + e.what());
        done = true;
        QCoreApplication::exit(0);
      }
    };
    QTimer::singleShot(0, &ticks, tick);
    // Every step and box within its own bound, so the whole road within theirs.
    const bool ok = RunUntilDone(static_cast<int>(steps_.size() + 8) * stepMs);
    done = true;
    if (next_ < steps_.size() || !ok) {
      stuck = next_ < steps_.size() ? steps_[next_].What : "after the last step";
      if (late) stuck += " for " + std::to_string(stepMs / 1000) + " s";
      if (!asked_.empty()) stuck += ", " + asked_ + " to be the active form with its window active";
      ui::Form* f = program_.App().Ui().ActiveForm();
      stuck += " (" + KeysSeen() + ", active form: " + (f ? f->Name() : "none") + ")";
    }
    return ok && next_ >= steps_.size();
  }

  // What has the keyboard: an open menu, else the focused widget, else the active window.
  static QWidget* Keyboard() {
    if (QWidget* p = QApplication::activePopupWidget()) return p;
    QWidget* f = QApplication::focusWidget();
    if (QWidget* m = QApplication::activeModalWidget(); m && (f == nullptr || f->window() != m)) {
      return m->focusWidget() ? m->focusWidget() : m;
    }
    if (f) return f;
    return QApplication::activeWindow();
  }
  static void Key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = Keyboard();
    if (w == nullptr) throw std::runtime_error("no window has the keyboard");
    QTest::keyClick(w, k, m);
  }
  static void Keys(Qt::Key k, int times) {
    for (int i = 0; i < times; ++i) Key(k);
  }
  static void Type(const std::string& text) {
    for (char ch : text) {
      QWidget* w = Keyboard();
      if (w == nullptr) throw std::runtime_error("no window has the keyboard");
      QTest::keyClick(w, ch);
    }
  }
  // Alt and the letter that the button's caption shows underlined.
  void Alt(const char* form, const char* name) {
    auto* b = qobject_cast<QPushButton*>(backend_.WidgetOf(ControlOf(program_.App().Ui(), form, name)));
    if (b == nullptr) throw std::runtime_error(std::string("no button ") + form + "." + name);
    // A button that shows only its picture has its key without a letter to underline.
    const QKeySequence mnemonic = b->text().isEmpty() ? b->shortcut() : QKeySequence::mnemonic(b->text());
    if (mnemonic.isEmpty()) throw std::runtime_error(std::string("no access key on ") + form + "." + name);
    Key(static_cast<Qt::Key>(mnemonic[0].key()), Qt::AltModifier);
  }
  // Tab until the box has the focus, as the engineer tabs watching where the focus is drawn.
  void TabTo(const char* form, const char* name, int index = -1) {
    ui::Control& c = ControlOf(program_.App().Ui(), form, name, index);
    for (int i = 0; i < 80 && c.Parent().ActiveControl() != &c; ++i) Key(Qt::Key_Tab);
    if (c.Parent().ActiveControl() != &c) throw std::runtime_error("Tab never reaches " + c.FullName());
  }
  void TabAndType(const char* form, const char* name, int index, const std::string& text) {
    TabTo(form, name, index);
    Type(text);
  }

  // The form is the program's active one and its window has the keyboard, with no box in front.
  bool Active(const char* form) {
    asked_ = form;
    ui::Form* f = program_.App().Ui().FindForm(form);
    if (f == nullptr || !f->IsShown() || program_.App().Ui().ActiveForm() != f) return false;
    QWidget* w = backend_.WindowOf(*f);
    if (w == nullptr || !w->isVisible()) return false;
    QWidget* modal = QApplication::activeModalWidget();
    return (modal == nullptr || modal == w->window()) && QApplication::activeWindow() == w->window() &&
           QApplication::activePopupWidget() == nullptr;
  }

  std::vector<std::string> Answered;  // the boxes answered, by their texts
  std::vector<std::string> Failures;

 private:
  // A message box: its text kept, Alt+Y where it asks, else Tab to its one answer and Enter. The
  // reminder of a design warning: Enter. The design-parameter dialog: the bulb's Alt key, then OK's.
  bool AnswerBox() {
    QWidget* w = QApplication::activeModalWidget();
    // A button pressed with Alt goes down for a moment before it acts.
    if (pressed_ && (pressed_ != w || !w->isVisible())) pressed_ = nullptr;
    if (w == nullptr || !w->isVisible() || QApplication::activeWindow() != w) return false;
    if (w == pressed_) return true;
    ++acted_;  // looked at only where true says a box was answered
    if (auto* box = qobject_cast<qtui::MessageDialog*>(w)) {
      Answered.push_back(box->TextLabel()->text().toStdString());
      QPointer<qtui::MessageDialog> asked(box);
      if (QPushButton* yes = box->ButtonFor(ui::mb::Yes)) {
        // Alt and the letter underlined on Yes.
        const QKeySequence mnemonic = QKeySequence::mnemonic(yes->text());
        if (mnemonic.isEmpty()) {
          Failures.push_back("no access key on Yes: " + Answered.back());
          Key(Qt::Key_Escape);
          return true;
        }
        QObject::connect(box, &QDialog::finished, box, [this, text = Answered.back()](int answer) {
          if (answer != ui::mb::Yes) Failures.push_back("Alt answered " + std::to_string(answer) + ": " + text);
        });
        Key(static_cast<Qt::Key>(mnemonic[0].key()), Qt::AltModifier);
        pressed_ = box;
        return true;
      }
      // The one answer: Tab to it, then Enter.
      QPushButton* answer = box->ButtonFor(ui::mb::OK);
      for (int i = 0; i < 8 && answer != nullptr && !answer->hasFocus(); ++i) Key(Qt::Key_Tab);
      if (answer == nullptr || !answer->hasFocus()) {
        Failures.push_back("no answer reached with Tab: " + Answered.back());
        Key(Qt::Key_Escape);
        return true;
      }
      Key(Qt::Key_Return);
      if (asked && asked->Answer() != ui::mb::OK)
        Failures.push_back("Enter answered " + std::to_string(asked->Answer()) + ": " + Answered.back());
      return true;
    }
    ui::Ui& u = program_.App().Ui();
    if (ui::Form* reminder = u.FindForm("Frm_WarNingReMinder");
        reminder && reminder->IsShown() && backend_.WindowOf(*reminder) == w) {
      Answered.push_back("reminder: " +
                         dynamic_cast<ui::Label&>(ControlOf(u, "Frm_WarNingReMinder", "LblWarning")).Caption());
      Key(Qt::Key_Return);
      return true;
    }
    if (ui::Form* dialog = u.FindForm("Frm_InPutParam");
        dialog && dialog->IsShown() && backend_.WindowOf(*dialog) == w) {
      Alt("Frm_InPutParam", "CmdBulb");
      Alt("Frm_InPutParam", "Command1");
      // A form's button acts at once. Once answered, the next train can show the dialog again in
      // the same window before a tick sees it hidden, so only a refused answer is waited on.
      if (dialog->IsShown()) pressed_ = w;
      return true;
    }
    return false;
  }

  app::Program& program_;
  qtui::QtBackend& backend_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::string asked_;          // the form the last readiness asked for
  int acted_ = 0;              // the answers keyed into boxes so far
  QPointer<QWidget> pressed_;  // the box whose button Alt pressed, until it goes
};

class KeyboardRoadTest : public QtProgramFixture, public ::testing::WithParamInterface<KeyRoad> {
 protected:
  // The screen as the engineer sees it: on a display the whole screen, offscreen the main window
  // and the active window.
  void Picture(const std::string& name) {
    backend.Refresh();
    QApplication::processEvents();
    const std::string file = std::string("keys-") + GetParam().Name + "-" + name + ".png";
    if (QGuiApplication::platformName() == "xcb") {
      plz::test::SaveShot(QGuiApplication::primaryScreen()->grabWindow(0), ArtifactFile(file));
    } else if (QWidget* w = QApplication::activeWindow()) {
      plz::test::SaveShot(w->grab(), ArtifactFile(file));
    }
  }
};

// A softener and a demineralisation line designed with the keys only (Tab, Enter, the arrows and
// Alt with the underlined letters), from the main window's menus through the wizard and the
// calculation's dialogs to the results: the result windows show what the same plant clicked
// through the windows shows; then Ctrl+S from the last result window saves under the name typed
// into the save dialog, and Alt+F there opens the main window's File menu.
TEST_P(KeyboardRoadTest, APlantDesignedWithTheKeysOnly) {
  const KeyRoad& r = GetParam();
  const std::map<std::string, Captions> clicked = ClickedRoad(r);
  ASSERT_FALSE(clicked.empty());

  QMainWindow* main = qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  KeyPlayer keys(program, backend);
  ui::Ui& u = app.Ui();
  auto shown = [&](const char* form) { return [&keys, form] { return keys.Active(form); }; };
  auto picture = [this](const char* name) { Picture(name); };

  keys.Add("welcome", shown("Frm_WelCoMePlz"), [&] {
    picture("welcome");
    KeyPlayer::Key(Qt::Key_Return);
  });
  keys.Add(
      "main window",
      [&] {
        ui::Form* quick = u.FindForm("Frm_StartFast");
        if (quick && quick->IsShown()) return keys.Active("Frm_StartFast");
        return QApplication::activeWindow() == main && QApplication::activeModalWidget() == nullptr;
      },
      [&] {
        ui::Form* quick = u.FindForm("Frm_StartFast");
        if (quick && quick->IsShown()) {
          picture("quick-selection");
          keys.Alt("Frm_StartFast", "CmdClose");
        }
      });
  keys.Add(
      "unit system",
      [&] { return QApplication::activeWindow() == main && QApplication::activeModalWidget() == nullptr; },
      [&] {
        KeyPlayer::Key(Qt::Key_O, Qt::AltModifier);
        KeyPlayer::Key(Qt::Key_Right);
        if (!r.Metric) KeyPlayer::Key(Qt::Key_Down);
        picture("unit-menu");
        KeyPlayer::Key(Qt::Key_Return);
      });
  keys.Add(
      "new project",
      [&] { return QApplication::activeWindow() == main && QApplication::activePopupWidget() == nullptr; },
      [&] {
        KeyPlayer::Key(Qt::Key_F, Qt::AltModifier);
        KeyPlayer::Key(Qt::Key_Right);
        if (!r.Demin) {
          KeyPlayer::Keys(Qt::Key_Down, 7);
          KeyPlayer::Key(Qt::Key_Right);
        }
        picture("new-project-menu");
        KeyPlayer::Key(Qt::Key_Return);
      });
  keys.Add("project reference", shown("frm_ProjReFerenCe"), [&] {
    keys.TabAndType("frm_ProjReFerenCe", "Text1", 0, "A. Martin");
    keys.TabAndType("frm_ProjReFerenCe", "Text1", 3, "Line 1");
    picture("reference");
    KeyPlayer::Key(Qt::Key_Return);
  });
  keys.Add("project reference, second page", shown("frm_ProjReFerenCe"), [&] { KeyPlayer::Key(Qt::Key_Return); });
  keys.Add("feed water", shown("Frm_FeedWaTer"), [&] {
    for (auto [i, v] : r.Feed) keys.TabAndType("Frm_FeedWaTer", "TxtWater", i, v);
    picture("feed-water");
    keys.Alt("Frm_FeedWaTer", "CmdNext");
  });
  keys.Add(
      "feed water, second page",
      [&] { return keys.Active("Frm_FeedWaTer") && ControlOf(u, "Frm_FeedWaTer", "CmdContinue").Usable(); },
      [&] {
        keys.TabAndType("Frm_FeedWaTer", "TxtWater", 15, "10");
        keys.TabAndType("Frm_FeedWaTer", "TxtWater", 16, "7.5");
        keys.TabAndType("Frm_FeedWaTer", "TxtWater", 18, "15");
        picture("feed-water-2");
        keys.Alt("Frm_FeedWaTer", "CmdContinue");
      });
  keys.Add("layout", shown("Frm_ChoiceLaYout"), [&] {
    if (r.Demin) {
      // Each list from its first entry: [WAC]-[SAC] trains of two vessels, [WBA]-[SBA] likewise.
      for (const char* list : {"LstSysCat", "LstVesCat", "LstSysAn", "LstVesAn"}) {
        keys.TabTo("Frm_ChoiceLaYout", list);
        KeyPlayer::Key(Qt::Key_Home);
        KeyPlayer::Keys(Qt::Key_Down, std::string(list).find("Sys") != std::string::npos ? 4 : 3);
      }
    }
    picture("layout");
    keys.Alt("Frm_ChoiceLaYout", "CmdContinue");
  });
  keys.Add("plant", shown("Frm_PlantParam"), [&] {
    for (auto [i, v] : r.Plant) keys.TabAndType("Frm_PlantParam", "ValPlant", i, v);
    // On past the last box to Continue, watching the focus, then Enter.
    keys.TabTo("Frm_PlantParam", "CmdContinue");
    picture("plant");
    KeyPlayer::Key(Qt::Key_Return);
  });
  keys.Add("quality", shown("Frm_ExWaterQuality"), [&] {
    for (auto [i, v] : r.Quality) keys.TabAndType("Frm_ExWaterQuality", "Text1", i, v);
    picture("quality");
    KeyPlayer::Key(Qt::Key_Return);
  });
  keys.Add("regeneration", shown("Frm_ReGenPaRam"), [&] {
    picture("regeneration");
    keys.Alt("Frm_ReGenPaRam", "CmdContinue");
  });
  keys.Add("resins", shown("Frm_ChoiCeReSin"), [&] {
    picture("resins");
    keys.Alt("Frm_ChoiCeReSin", "CmdContinue");
  });
  std::map<std::string, Captions> keyed;
  const std::vector<const char*> windows = ResultWindows(r);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const char* w = windows[i];
    const bool last = i + 1 == windows.size() && !r.Demin;
    keys.Add(w, shown(w), [&, w, last] {
      keyed[w] = LabelsOf(*u.FindForm(w));
      picture(w);
      if (!last) keys.Alt(w, "CmdNext");
    });
  }
  // A demineralisation line ends at "Design now complete", a window of its own.
  const char* end = r.Demin ? "Frm_CalcOver" : windows.back();
  if (r.Demin) keys.Add(end, shown(end), [&] { picture("design-complete"); });
  bool menuOpened = false;
  keys.Add("save", shown(end), [&] { KeyPlayer::Key(Qt::Key_S, Qt::ControlModifier); });
  keys.Add(
      "save dialog",
      [&] {
        QWidget* m = QApplication::activeModalWidget();
        return m != nullptr && m->isVisible() && QApplication::activeWindow() == m &&
               qobject_cast<qtui::MessageDialog*>(m) == nullptr;
      },
      [&] {
        // The name box has the focus with the proposal selected: the typed name replaces it.
        KeyPlayer::Type(r.SavedAs);
        picture("save-dialog");
        KeyPlayer::Key(Qt::Key_Return);
      });
  keys.Add(
      "file menu", [&] { return QApplication::activeModalWidget() == nullptr && keys.Active(end); },
      [&] {
        KeyPlayer::Key(Qt::Key_F, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        menuOpened = menu != nullptr && menu->title() == "&File";
        picture("file-menu");
        KeyPlayer::Key(Qt::Key_Escape);
      });

  std::string stuck;
  EXPECT_TRUE(keys.Play(kStepMs, stuck)) << "the road waited at: " << stuck;
  for (const auto& [form, captions] : clicked) {
    EXPECT_EQ(Differences(keyed[form], captions), "") << form;
  }
  EXPECT_TRUE(fs::exists(tmp / "plenzo" / "ProjPlz" / (std::string(r.SavedAs) + ".k0")));
  EXPECT_TRUE(menuOpened);
  EXPECT_EQ(keys.Failures, std::vector<std::string>{});
  if (r.Demin) {
    ExpectAnsweredOnly(keys.Answered, {kSuspendedMaterialQuestion, kLowAlkalinityQuestion, kSacConductivityReminder});
  } else {
    ExpectAnsweredOnly(keys.Answered, {kSuspendedMaterialQuestion});
  }
}

// The darkest grey of a widget's picture: the text of an enabled label is black.
int Darkest(QWidget* w) {
  const QImage img = w->grab().toImage();
  int darkest = 255;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) darkest = std::min(darkest, qGray(img.pixel(x, y)));
  return darkest;
}

class BoronPlantWindowTest : public QtProgramFixture {};

// The plant window of boron removal disables the lines in service, the volume and the days: they
// look disabled from the first showing on (labels greyed, boxes not white), so that Tab passing
// them by surprises nobody; Tab goes from the lines to the hours.
TEST_F(BoronPlantWindowTest, TheBoxesTabPassesByLookDisabled) {
  QMainWindow* main = qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  ui::Ui& u = app.Ui();
  auto click = [&](const char* form, const char* name) { ControlOf(u, form, name).UserClick(); };
  auto type = [&](const char* form, const char* name, int index, const char* text) {
    dynamic_cast<ui::TextBox&>(ControlOf(u, form, name, index)).UserType(text);
  };
  std::string failure;
  QTimer::singleShot(0, [&] {
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(ui::key::Return); });
    backend.Dispatch([&] {
      try {
        if (app.Project().QuickSelection().Loaded()) app.Project().QuickSelection().Hide();
        click("Frm_MaiN", "MnuBoremoval");
        type("frm_ProjReFerenCe", "Text1", 0, "A. Martin");
        click("frm_ProjReFerenCe", "CmdContinue");
        const std::pair<int, const char*> feed[] = {{15, "2"}, {16, "6.5"}, {18, "15"}, {22, "0.5"}};
        for (auto [i, v] : feed) type("Frm_FeedWaTer", "TxtWater", i, v);
        click("Frm_FeedWaTer", "CmdContinue");
      } catch (const std::exception& e) {
        failure = e.what();
      }
    });
    QCoreApplication::exit(0);
  });
  ASSERT_TRUE(RunUntilDone());
  ASSERT_EQ(failure, "");
  ui::Form* plant = u.FindForm("Frm_PlantParam");
  ASSERT_TRUE(plant != nullptr && plant->IsShown());
  // The window system makes the plant window the active one, which may take a while when loaded.
  ASSERT_TRUE(WaitActive(backend.WindowOf(*plant)));
  ASSERT_TRUE(SaveWindow(*plant, "boron-plant-window.png"));
  auto widget = [&](const char* name, int index) {
    return backend.WidgetOf(ControlOf(u, "Frm_PlantParam", name, index));
  };
  const int enabled = Darkest(widget("Label22", 1));
  for (int k : {2, 4, 6}) EXPECT_GT(Darkest(widget("Label22", k)), enabled + 40) << "Label22(" << k << ")";
  auto back = [&](int box) {
    return widget("ValPlant", box)
        ->grab()
        .toImage()
        .pixel(widget("ValPlant", box)->width() / 2, widget("ValPlant", box)->height() / 2);
  };
  for (int k : {2, 4, 8}) EXPECT_NE(back(k), back(1)) << "ValPlant(" << k << ")";
  ui::Control& lines = ControlOf(u, "Frm_PlantParam", "ValPlant", 1);
  backend.Dispatch([&] { lines.SetFocus(); });
  ASSERT_TRUE(WaitFocus(widget("ValPlant", 1)));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ui::Control& hours = ControlOf(u, "Frm_PlantParam", "ValPlant", 3);
  EXPECT_TRUE(WaitFocus(backend.WidgetOf(hours)));
  EXPECT_EQ(plant->ActiveControl(), &hours);
}

INSTANTIATE_TEST_SUITE_P(Roads, KeyboardRoadTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<KeyRoad>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace plz::test
