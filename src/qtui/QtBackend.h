#pragma once
#include <QCursor>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "qtui/CaptionWidgets.h"
#include "qtui/Fonts.h"
#include "qtui/HelpWindow.h"
#include "qtui/PrintOutput.h"
#include "ui/Backend.h"
#include "ui/Desktop.h"
#include "ui/Form.h"

class QEventLoop;
class QFocusEvent;
class QKeyEvent;
class QMdiSubWindow;
class QMainWindow;
class QMdiArea;
class QShortcutEvent;
class QTimer;
class QWidget;

namespace plz::qtui {

class FormView;

// The forms layer drawn with Qt Widgets. Every shown form gets a window: the MDI form a main
// window with an MDI area, its MDI children sub-windows inside it, other forms windows over it.
// A form loaded only to be read or written by code gets none until it is shown or asked for
// (WindowOf, WidgetOf).
// What the user does is passed to the forms layer (UserClick, UserKey, ...); after every such
// action, every DoEvents and every timer tick the widgets are brought up to the forms' data.
class QtBackend : public QObject, public ui::Backend, public ui::Desktop {
  Q_OBJECT
 public:
  // `helpFolder` holds the help pages (see HelpWindow) unless the help file has a "help" folder
  // beside it; a QApplication must exist.
  explicit QtBackend(std::filesystem::path helpFolder);
  ~QtBackend() override;

  ui::Ui& TheUi() const { return *ui_; }
  // The window of a loaded form (its main window, sub-window or window), made now when the form
  // has none yet; null for a form not loaded.
  QWidget* WindowOf(const ui::Form& f);
  // The widget drawn for a control of a loaded form; null for controls without one.
  QWidget* WidgetOf(const ui::Control& c);
  // Whether the form has a window now (never makes one).
  bool HasWindow(const ui::Form& f) const { return ViewOf(f) != nullptr; }
  QMainWindow* MainWindow() const;
  QMdiArea* MdiArea() const;
  HelpWindow* Help() const { return help_; }
  // The captions' fitting, kept for the widgets of every window.
  CaptionFitter& Fitter() { return fitter_; }
  // The font made of a form's font, kept for every window (good until the next call).
  const QFont& FontFor(const ui::Font& font) { return fonts_.Font(font); }

  // Brings every window up to its form's data now (it also happens after every user action).
  void Refresh();
  // Runs a user action against the forms layer, then refreshes the windows.
  void Dispatch(const std::function<void()>& action);
  bool Refreshing() const { return refreshing_; }

  // ui::Backend
  void Attach(ui::Ui& ui) override;
  void Detach(ui::Ui& ui) override;
  void FormLoaded(ui::Form&) override;
  void FormShown(ui::Form&) override;
  void FormHidden(ui::Form&) override;
  void FormUnloaded(ui::Form&) override;
  void FormChanged(ui::Form&) override;
  void ControlChanged(ui::Control&) override;
  void FocusChanged(ui::Form&, ui::Control*) override;
  void TimersChanged() override;
  void MousePointerChanged(int pointer) override;
  void PrepareWindows(const std::vector<ui::Form*>& forms) override;
  // Whether windows wait to be prepared in idle time.
  bool Preparing() const { return !prepare_.empty(); }
  // The longest a window's preparation took so far on NowMs's clock (a guess before the first).
  std::int64_t LongestPreparationMs() const { return measuredPrepareMs_.value_or(kFirstPrepareMs); }
  void RunLoop(const ui::LoopInfo& info, const std::function<bool()>& done) override;
  void DoEvents() override;
  std::int64_t NowMs() override;
  int MessageBox(const ui::MessageBoxRequest&) override;
  std::string InputBox(const ui::InputBoxRequest&) override;
  ui::Rect ScreenWorkArea() override;
  ui::Rect ClientOnScreen(const ui::Form& form) override;
  void ShowHelp(const std::filesystem::path& helpFile, int topic) override;
  bool MoveToTrash(const std::filesystem::path& file) override;
  ui::MailResult ComposeMail(const ui::MailMessage& message) override;         // qtui/MailProgram.cpp
  ui::OpenResult OpenWrittenFile(const std::filesystem::path& file) override;  // qtui/DesktopOpener.cpp
  // The form's client area as drawn, into a BMP file (qtui/FormPicture.cpp).
  bool GrabForm(const ui::Form& form, const std::filesystem::path& file) override;
  // The first installed of the programs, started detached (qtui/ExternalPrograms.cpp).
  std::string StartFirstProgram(const std::vector<std::string>& names) override;
  int TextWidth(const ui::Font& font, const std::string& text) override;
  int TextHeight(const ui::Font& font, const std::string& text) override;
  ui::PrintDevice* Printing() override { return &printing_; }
  QtPrintDevice& PrintOutput() { return printing_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class FormView;
  struct Target {
    ui::Form* Form;
    ui::Control* Control;  // null: the form's window or client area
  };
  struct Loop {
    QEventLoop* EventLoop;
    std::function<bool()> Done;
  };
  FormView* ViewOf(const ui::Form& f) const;
  // Whether a form's Hide or Unload hides its window at once rather than at the next refresh.
  bool HideAtOnce(const FormView& v, const ui::Form& f) const;
  // Whether the form's window is still on screen though the form was hidden or unloaded.
  bool HidingSoon(const ui::Form& f) const;
  // Hides a form's window; the keys it had go to the active form's.
  void HideWindow(QWidget& w);
  // Hides the windows left on screen by a Hide or Unload within an action.
  void HidePending();
  // After the active window was hidden: when no window has the keys then, the active form's
  // window gets them, as a desktop gives them back to the window that stays.
  void KeysToActiveForm();
  // Whether the window is the one that has the keys.
  static bool HasTheKeys(const QWidget& w);
  // Makes the top-level window `w` the active one.
  static void Activate(QWidget& w);
  // A window shown or brought to the front by a refresh asks for the keys; the refresh ends by
  // giving them to the window the program means to have them (GiveKeys), whatever order the
  // windows were shown in.
  void AskKeys(QWidget& w);
  // The window that should have the keys now: the newest modal window, else the active form's.
  QWidget* KeysOwner() const;
  // Makes the owner the active window and keeps it so against the window system's late answers
  // to the program's earlier requests (KeysMoved).
  void GiveKeys();
  // The window system moved the keys to `focus`: an answer to a request the program has since
  // overtaken gives them back to the window the program wants.
  void KeysMoved(QWindow* focus);
  // The pointer a control's MouseIcon picture makes, read from disk once a session; null when the
  // picture cannot be read (the control then keeps its default pointer).
  const QCursor* CustomPointer(const std::string& file);
  // The view of a loaded form, made now when it has none (and can have one).
  FormView* EnsureView(const ui::Form& f);
  // Makes the view of a loaded form that has none, unless it is an MDI child whose MDI form's
  // window is not there yet. Null when none was made.
  FormView* TryCreateView(ui::Form& f);
  void CreateView(ui::Form& f);
  FormView* MainView() const;
  QWidget* DialogParent() const;
  void ScheduleRefresh();
  void ScheduleTimers();
  void FireTimers();
  void PrepareNext();
  void CheckLoops();
  void ReportError(const std::string& text);
  // From the widgets.
  void TextEdited(ui::TextBox& box, const QString& text, int cursor);
  void SubWindowActivated(QMdiSubWindow* sub);
  bool KeyPressed(const Target& t, QKeyEvent* e);
  bool StepTabs(const Target& t, const QKeyEvent* e);
  // Alt and the access key of a button, option, check box or label, as the shortcut map found it.
  bool AccessKey(const Target& t, const QShortcutEvent* e);
  // Alt and a letter in another window than the main one: opens the main window's menu of that
  // letter; false when the key is not one.
  bool OpenMainMenu(const Target& t, const QKeyEvent* e);
  void FocusEntered(const Target& t, QObject* watched, QFocusEvent* e);
  // Brings the box's selection up to the widget's; `backspace` widens an empty one over a line end.
  void TakeSelection(ui::TextBox& box, bool backspace);
  // Puts the widget's selection where the box has it, when they differ.
  void ShowSelection(const ui::TextBox& box);
  void Clicked(const Target& t, QObject* watched, bool doubleClick);
  void Closing(const Target& t);
  void UserResized(const Target& t);
  void OpenHelpFor(const Target& t);

  ui::Ui* ui_ = nullptr;
  std::map<std::string, std::optional<QCursor>> pointers_;  // of CustomPointer, by file
  std::filesystem::path helpFolder_;
  QElapsedTimer clock_;
  std::map<const ui::Form*, std::unique_ptr<FormView>> views_;
  std::vector<Loop> loops_;
  std::map<const QObject*, Target> targets_;
  std::set<FormView*> fresh_;     // views that have not been drawn yet
  std::set<ui::Form*> unviewed_;  // loaded forms without a view: not shown yet
  // The views of unloaded forms, hidden: a form loaded again takes its view back and brings it up
  // to its data rather than building its widgets anew (a form keeps its controls for good).
  std::map<const ui::Form*, std::unique_ptr<FormView>> idle_;
  std::vector<QPointer<QWidget>> graveyard_;  // windows of unloaded forms, deleted later
  QTimer* timers_ = nullptr;                  // fires the forms' timers at their due time
  QTimer* refreshSoon_ = nullptr;             // refreshes after changes made outside a user action
  QTimer* prepareSoon_ = nullptr;             // builds the next window of `prepare_` when idle
  std::deque<ui::Form*> prepare_;             // forms whose windows are prepared in idle time
  QPointer<HelpWindow> help_;
  // The windows shown or activated by the program since the user last pressed a key or a mouse
  // button (all but the last overtaken), the one meant to have the keys, and how often a late
  // answer was undone since (bounded: a window manager may keep refusing).
  std::vector<QPointer<QWidget>> asked_;
  QPointer<QWidget> wanted_;
  bool keysAsked_ = false;
  int keysUndone_ = 0;
  QtPrintDevice printing_;
  CaptionFitter fitter_;
  FontCache fonts_;
  bool refreshing_ = false;
  // The yields of an action show the windows at most once a display frame, counted from the
  // action's start or the last refresh; the refresh after the action shows the rest. A yield
  // outside any action shows at its first call after another refresh.
  static constexpr std::int64_t kFrameMs = 16;
  int actions_ = 0;               // actions dispatched and not yet ended, nested ones counted
  bool yielding_ = false;         // the last refresh was a yield's
  bool inYield_ = false;          // within DoEvents
  bool holdRefresh_ = false;      // a yield that shows nothing: the pending refresh waits
  bool refreshHeld_ = false;      // and one was asked for meanwhile
  std::int64_t lastShownMs_ = 0;  // the last refresh
  // A preparation pass runs only when the next form timer is further away than the longest
  // window preparation so far (a guess before the first), so that no timer waits on one.
  static constexpr int kMaxKeysUndone = 8;             // late answers undone for one window wanted
  static constexpr int kPrepareRetryMs = 50;           // a preparation put off while something runs
  static constexpr std::int64_t kFirstPrepareMs = 40;  // the guess before the first is measured
  std::optional<std::int64_t> measuredPrepareMs_;
  bool pointerOverridden_ = false;
  bool reporting_ = false;  // a run-time error report is open
  // The last click taken, by its control, kind and time: a click passed on from a widget to the
  // container around it, both watched for the same control, counts once.
  const ui::Control* lastClick_ = nullptr;
  int lastClickType_ = 0;
  quint64 lastClickTime_ = 0;
  // A box that a mouse press has just given the focus, and whose text the program selected as it
  // came: the press, and the drag until its release (`keepDragging_`), leave that selection.
  QPointer<QObject> keepSelection_;
  QPointer<QObject> keepDragging_;
};

}  // namespace plz::qtui
