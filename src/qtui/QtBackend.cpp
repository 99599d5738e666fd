#include "qtui/QtBackend.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcutEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>

#include "qtui/Dialogs.h"
#include "qtui/Fonts.h"
#include "qtui/FormView.h"
#include "qtui/HelpWindow.h"
#include "qtui/Pictures.h"
#include "qtui/Trash.h"
#include "ui/Ui.h"

namespace plz::qtui {

using ui::ControlType;

namespace {

// The key a typed character or Enter, Escape and Backspace give KeyPress; 0 for keys that only
// move or edit (they stay with the widget).
int KeyAscii(const QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ui::key::Return;
    case Qt::Key_Escape: return ui::key::Escape;
    case Qt::Key_Backspace: return ui::key::Back;
    default: break;
  }
  const QList<uint> cps = e->text().toUcs4();
  if (cps.isEmpty()) return 0;
  const int cp = static_cast<int>(cps.front());
  return cp >= ui::key::Space && cp != 127 ? cp : 0;
}

// The platform's key code of a key without a character (arrows, Delete, F-keys ...); 0 for none.
int KeyCode(const QKeyEvent* e) {
  const int k = e->key();
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return ui::key::F1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return ui::key::Delete;
    default: break;
  }
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  return 0;
}

// The platform's shift mask: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftMask(const QKeyEvent* e) {
  int m = 0;
  if (e->modifiers() & Qt::ShiftModifier) m |= 1;
  if (e->modifiers() & Qt::ControlModifier) m |= 2;
  if (e->modifiers() & Qt::AltModifier) m |= 4;
  return m;
}

// The control that Tab reaches first after `from` (a label or frame, which take no focus): by tab
// index, or the next one made after it when it was never given one.
ui::Control* NextInTabOrder(const ui::Form& f, const ui::Control& from) {
  const std::vector<ui::Control*> order = f.TabOrder();
  if (from.Common().TabIndexSet) {
    for (ui::Control* c : order) {
      if (c->Common().TabIndexSet && c->Common().TabIndex > from.Common().TabIndex) return c;
    }
    return nullptr;
  }
  const std::vector<ui::Control*>& all = f.Controls();
  auto it = std::find(all.begin(), all.end(), &from);
  for (; it != all.end(); ++it) {
    if (std::find(order.begin(), order.end(), *it) != order.end()) return *it;
  }
  return nullptr;
}

bool IsTextBox(const ui::Control* c) {
  return c && (c->Type() == ControlType::TextBox || c->Type() == ControlType::RichTextBox);
}

}  // namespace

QtBackend::QtBackend(std::filesystem::path helpFolder) : helpFolder_(std::move(helpFolder)) {
  clock_.start();
  printing_.SetNoticeParent([this] { return DialogParent(); });
  timers_ = new QTimer(this);
  timers_->setSingleShot(true);
  timers_->setTimerType(Qt::PreciseTimer);
  connect(timers_, &QTimer::timeout, this, [this] { FireTimers(); });
  refreshSoon_ = new QTimer(this);
  refreshSoon_->setSingleShot(true);
  refreshSoon_->setInterval(0);
  prepareSoon_ = new QTimer(this);
  prepareSoon_->setSingleShot(true);
  connect(prepareSoon_, &QTimer::timeout, this, [this] { PrepareNext(); });
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) { KeysMoved(focus); });
  connect(refreshSoon_, &QTimer::timeout, this, [this] {
    if (holdRefresh_) {
      refreshHeld_ = true;
    } else {
      Refresh();
    }
  });
}

QtBackend::~QtBackend() {
  std::vector<QPointer<QWidget>> windows = graveyard_;
  for (auto& [f, v] : views_) windows.emplace_back(v->Window());
  for (auto& [f, v] : idle_) windows.emplace_back(v->Window());
  // No event may reach a form while the views go: hiding one window changes its neighbours.
  ui_ = nullptr;
  targets_.clear();
  auto views = std::move(views_);
  views_.clear();
  views.clear();
  idle_.clear();
  // Windows inside the main window go with it; the rest are deleted here.
  for (auto& w : windows) {
    if (w && !w->parentWidget()) delete w.data();
  }
  for (auto& w : windows) delete w.data();
  delete help_.data();
  if (pointerOverridden_) QApplication::restoreOverrideCursor();
}

void QtBackend::Attach(ui::Ui& ui) { ui_ = &ui; }

void QtBackend::Detach(ui::Ui& ui) {
  if (ui_ != &ui) return;
  // The forms go next: drop every view of them, with no event reaching them meanwhile.
  ui_ = nullptr;
  if (timers_) timers_->stop();
  prepareSoon_->stop();
  prepare_.clear();
  targets_.clear();
  unviewed_.clear();
  auto views = std::move(views_);
  views_.clear();
  for (auto& [f, v] : views) {
    if (QWidget* w = v->Window()) graveyard_.emplace_back(w);
  }
  for (auto& [f, v] : idle_) {
    if (QWidget* w = v->Window()) graveyard_.emplace_back(w);
  }
  views.clear();
  idle_.clear();
}

FormView* QtBackend::ViewOf(const ui::Form& f) const {
  auto it = views_.find(&f);
  return it == views_.end() ? nullptr : it->second.get();
}

FormView* QtBackend::MainView() const {
  for (auto& [f, v] : views_) {
    if (v->Main()) return v.get();
  }
  return nullptr;
}

QWidget* QtBackend::WindowOf(const ui::Form& f) {
  FormView* v = EnsureView(f);
  return v ? v->Window() : nullptr;
}

QWidget* QtBackend::WidgetOf(const ui::Control& c) {
  FormView* v = EnsureView(c.Parent());
  return v ? v->WidgetOf(c) : nullptr;
}

FormView* QtBackend::EnsureView(const ui::Form& f) {
  if (FormView* v = ViewOf(f)) return v;
  auto it = unviewed_.find(const_cast<ui::Form*>(&f));
  if (it == unviewed_.end()) return nullptr;
  return TryCreateView(**it);
}

QMainWindow* QtBackend::MainWindow() const {
  FormView* v = MainView();
  return v ? v->Main() : nullptr;
}

QMdiArea* QtBackend::MdiArea() const {
  FormView* v = MainView();
  return v ? v->Area() : nullptr;
}

QWidget* QtBackend::DialogParent() const {
  if (ui_) {
    auto windowOf = [this](const ui::Form& f) -> QWidget* {
      FormView* v = ViewOf(f);
      return v ? v->Window() : nullptr;
    };
    if (ui::Form* m = ui_->ModalForm()) {
      if (QWidget* w = windowOf(*m)) return w->window();
    }
    if (ui::Form* a = ui_->ActiveForm()) {
      if (QWidget* w = windowOf(*a); w && w->isVisible()) return w->window();
    }
  }
  QMainWindow* m = MainWindow();
  return m && m->isVisible() ? m : nullptr;
}

// ---- Keeping the widgets up to date

void QtBackend::ScheduleRefresh() {
  if (!refreshing_ && !refreshSoon_->isActive()) refreshSoon_->start();
}

void QtBackend::Refresh() {
  if (refreshing_) return;
  refreshing_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{refreshing_};
  refreshSoon_->stop();
  refreshHeld_ = false;
  lastShownMs_ = NowMs();
  if (!inYield_) yielding_ = false;
  HidePending();
  // A form shown since gets its view (an MDI child once its MDI form has its window).
  for (auto it = unviewed_.begin(); it != unviewed_.end();) {
    ui::Form* f = *it++;
    if (f->IsShown()) TryCreateView(*f);
  }
  // The MDI form first: its children's sub-windows live in it.
  std::vector<FormView*> order;
  for (auto& [f, v] : views_) order.push_back(v.get());
  std::stable_partition(order.begin(), order.end(), [](FormView* v) { return v->Main() != nullptr; });
  for (FormView* v : order) {
    const bool all = fresh_.erase(v) != 0;
    v->Refresh(all);
  }
  if (keysAsked_) GiveKeys();
  ScheduleTimers();
}

void QtBackend::Dispatch(const std::function<void()>& action) {
  // The windows are up to date as an action begins: its yields count their frame from here.
  lastShownMs_ = NowMs();
  ++actions_;
  struct Count {
    int& n;
    ~Count() { --n; }
  } count{actions_};
  try {
    action();
  } catch (const ui::UiError& e) {
    ReportError("Run-time error '" + std::to_string(e.Number()) + "':\n\n" + e.what());
  } catch (const std::exception& e) {
    ReportError(e.what());
  }
  Refresh();
  CheckLoops();
}

void QtBackend::ReportError(const std::string& text) {
  // Timers wait while the report is open, so that a failing tick does not stack up reports.
  const bool was = reporting_;
  reporting_ = true;
  struct Reset {
    bool& flag;
    bool value;
    ~Reset() { flag = value; }
  } reset{reporting_, was};
  Refresh();
  MessageRequest r;
  r.Text = QString::fromStdString(text);
  r.Title = QString::fromStdString(ui_ ? ui_->AppTitle() : std::string());
  r.Style = ui::mb::Critical;
  RunMessageBox(r, {}, DialogParent());
}

void QtBackend::CheckLoops() {
  for (std::size_t i = 0; i < loops_.size(); ++i) {
    if (loops_[i].Done()) loops_[i].EventLoop->quit();
  }
}

void QtBackend::ScheduleTimers() {
  if (!ui_) return;
  const auto next = ui_->NextTimerDue();
  if (!next) {
    timers_->stop();
    return;
  }
  const std::int64_t wait = std::clamp<std::int64_t>(*next - NowMs(), 0, INT_MAX);
  timers_->start(static_cast<int>(wait));
}

void QtBackend::FireTimers() {
  if (!ui_) return;
  if (reporting_) {
    timers_->start(100);
    return;
  }
  Dispatch([this] { ui_->FireDueTimers(); });
  ScheduleTimers();
  if (!prepare_.empty()) prepareSoon_->start(0);  // the next tick is furthest away now
}

// ---- Notifications from the forms layer

void QtBackend::FormLoaded(ui::Form& f) {
  if (ViewOf(f)) return;
  // The main window comes at once; any other form when it is first shown: a form loaded to be
  // read or written by code needs no widgets.
  if (f.IsMDIForm()) {
    CreateView(f);
    return;
  }
  unviewed_.insert(&f);
  if (f.IsShown()) TryCreateView(f);
}

void QtBackend::PrepareWindows(const std::vector<ui::Form*>& forms) {
  for (ui::Form* f : forms) {
    if (std::find(prepare_.begin(), prepare_.end(), f) == prepare_.end()) prepare_.push_back(f);
  }
  if (!prepare_.empty() && !prepareSoon_->isActive()) prepareSoon_->start(0);
}

void QtBackend::PrepareNext() {
  if (!ui_) {
    prepare_.clear();
    return;
  }
  // Only while nothing else runs: no refresh, no yield of a running action, no modal loop.
  if (refreshing_ || inYield_ || !loops_.empty() || ui_->ModalForm() || QApplication::activeModalWidget()) {
    prepareSoon_->start(kPrepareRetryMs);
    return;
  }
  // Nor when a form timer is due before a window could be built: tried again after it fired.
  const std::int64_t start = NowMs();
  if (const auto due = ui_->NextTimerDue(); due && *due - start <= LongestPreparationMs()) {
    prepareSoon_->start(kPrepareRetryMs);
    return;
  }
  // One window a pass, so that input waits no longer than one window's building.
  while (!prepare_.empty()) {
    ui::Form* f = prepare_.front();
    prepare_.pop_front();
    if (f->IsShown() || views_.count(f) != 0 || idle_.count(f) != 0) continue;
    if (f->Props().MDIChild && !MdiArea()) continue;
    const ui::Form::LookWithoutLoading look(*f);
    auto view = std::make_unique<FormView>(*this, *f);
    view->Prepare();
    idle_[f] = std::move(view);
    const std::int64_t took = NowMs() - start;
    measuredPrepareMs_ = std::max(measuredPrepareMs_.value_or(took), took);
    break;
  }
  if (!prepare_.empty()) prepareSoon_->start(0);
}

FormView* QtBackend::TryCreateView(ui::Form& f) {
  if (!f.Loaded()) {
    unviewed_.erase(&f);
    return nullptr;
  }
  if (f.Props().MDIChild && !MdiArea()) {
    // Its window goes into the MDI form's, which comes when that form loads.
    const auto forms = ui_ ? ui_->Forms() : std::vector<ui::Form*>{};
    if (std::any_of(forms.begin(), forms.end(), [](ui::Form* o) { return o->IsMDIForm(); })) return nullptr;
  }
  CreateView(f);
  return ViewOf(f);
}

void QtBackend::CreateView(ui::Form& f) {
  unviewed_.erase(&f);
  std::unique_ptr<FormView> view;
  if (auto kept = idle_.find(&f); kept != idle_.end()) {
    view = std::move(kept->second);
    idle_.erase(kept);
    // An MDI child's window lives in the MDI area it was made for.
    if (view->Window() == nullptr || (view->Sub() != nullptr && view->Sub()->mdiArea() != MdiArea())) view.reset();
  }
  if (view) {
    view->Reuse();
  } else {
    view = std::make_unique<FormView>(*this, f);
  }
  fresh_.insert(view.get());
  views_[&f] = std::move(view);
  ScheduleRefresh();
}

void QtBackend::FormShown(ui::Form& f) {
  if (FormView* v = ViewOf(f)) v->MarkChanged(nullptr);
  else if (unviewed_.count(&f) != 0) TryCreateView(f);
  ScheduleRefresh();
}

bool QtBackend::HideAtOnce(const FormView& v, const ui::Form& f) const {
  // A hidden modal form must not take input while its loop winds down; outside an action no
  // refresh is sure to follow.
  return actions_ == 0 || v.Modal() || v.Main() != nullptr || (ui_ && ui_->ModalForm() == &f);
}

bool QtBackend::HidingSoon(const ui::Form& f) const {
  const FormView* v = ViewOf(f);
  const bool kept = v == nullptr;
  if (kept) {
    auto it = idle_.find(&f);
    v = it == idle_.end() ? nullptr : it->second.get();
  }
  return v != nullptr && v->Main() == nullptr && v->Window() != nullptr && v->Window()->isVisible() &&
         (kept || !f.IsShown());
}

void QtBackend::HideWindow(QWidget& w) {
  const bool was = refreshing_;
  refreshing_ = true;
  const bool keys = HasTheKeys(w);
  w.hide();
  refreshing_ = was;
  if (keys) KeysToActiveForm();
}

void QtBackend::HidePending() {
  for (auto& [f, v] : idle_) {
    if (v->Window() && v->Window()->isVisible()) HideWindow(*v->Window());
  }
  for (auto& [f, v] : views_) {
    if (HidingSoon(*f)) HideWindow(*v->Window());
  }
}

void QtBackend::FormHidden(ui::Form& f) {
  if (FormView* v = ViewOf(f)) {
    v->MarkChanged(nullptr);
    if (HideAtOnce(*v, f)) {
      const bool was = refreshing_;
      refreshing_ = true;
      if (v->Window()) v->Window()->hide();
      refreshing_ = was;
    } else {
      // Left on screen until the next refresh: shown again before it, it never leaves the screen.
      v->HideLater();
    }
  }
  ScheduleRefresh();
}

void QtBackend::FormUnloaded(ui::Form& f) {
  unviewed_.erase(&f);
  auto it = views_.find(&f);
  if (it == views_.end()) return;
  const bool wasMain = it->second->Main() != nullptr;
  QPointer<QWidget> w = it->second->Window();
  fresh_.erase(it->second.get());
  if (!wasMain && w) {
    // Kept hidden for the form's next load; within an action its window is hidden by the next
    // refresh (HidePending), so that a form loaded and shown again before it stays on screen.
    if (HideAtOnce(*it->second, f)) HideWindow(*w);
    idle_[&f] = std::move(it->second);
    views_.erase(it);
    return;
  }
  views_.erase(it);
  if (w) {
    const bool was = refreshing_;
    refreshing_ = true;
    w->hide();
    refreshing_ = was;
    w->deleteLater();
    graveyard_.push_back(w);
  }
  graveyard_.erase(std::remove(graveyard_.begin(), graveyard_.end(), nullptr), graveyard_.end());
  // The program ends with its main window.
  if (wasMain) QCoreApplication::exit(0);
}

void QtBackend::FormChanged(ui::Form& f) {
  if (FormView* v = ViewOf(f)) v->MarkChanged(nullptr);
  ScheduleRefresh();
}

void QtBackend::ControlChanged(ui::Control& c) {
  if (FormView* v = ViewOf(c.Parent())) v->MarkChanged(&c);
  ScheduleRefresh();
}

void QtBackend::FocusChanged(ui::Form&, ui::Control*) { ScheduleRefresh(); }

void QtBackend::TimersChanged() {
  if (!refreshing_) ScheduleTimers();
  if (!prepare_.empty()) prepareSoon_->start(0);  // a preparation put off may fit now
}

void QtBackend::MousePointerChanged(int pointer) {
  if (pointer == ui::pointer::Default) {
    if (pointerOverridden_) QApplication::restoreOverrideCursor();
    pointerOverridden_ = false;
    return;
  }
  const QCursor cursor(CursorFor(pointer));
  if (pointerOverridden_) {
    QApplication::changeOverrideCursor(cursor);
  } else {
    QApplication::setOverrideCursor(cursor);
    pointerOverridden_ = true;
  }
}

// ---- Loops, the clock and the services

void QtBackend::RunLoop(const ui::LoopInfo& info, const std::function<bool()>& done) {
  if (info.ModalForm) {
    if (FormView* v = ViewOf(*info.ModalForm)) v->SetModal(true);
  }
  Refresh();
  if (!done()) {
    QEventLoop loop;
    loops_.push_back(Loop{&loop, done});
    QTimer poll;
    poll.setInterval(info.ModalForm ? 50 : 5);
    connect(&poll, &QTimer::timeout, this, [this] { CheckLoops(); });
    poll.start();
    loop.exec();
    auto it = std::find_if(loops_.begin(), loops_.end(), [&](const Loop& l) { return l.EventLoop == &loop; });
    if (it != loops_.end()) loops_.erase(it);
  }
  if (info.ModalForm) {
    if (FormView* v = ViewOf(*info.ModalForm)) v->SetModal(false);
  }
  Refresh();
}

void QtBackend::DoEvents() {
  // Outside any action the first yield shows at once; within one, a frame's time must pass since
  // the windows were last shown, at its start at the latest: an action quicker than a frame shows
  // only its end.
  const bool show = (actions_ == 0 && !yielding_) || NowMs() - lastShownMs_ >= kFrameMs;
  const bool was = inYield_;
  inYield_ = true;
  struct Reset {
    bool& flag;
    bool value;
    ~Reset() { flag = value; }
  } reset{inYield_, was};
  if (show) Refresh();
  yielding_ = true;
  // The input and timers run at every yield; only the drawing waits for the next frame.
  const bool held = holdRefresh_;
  holdRefresh_ = !show;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (ui_) {
    try {
      ui_->FireDueTimers();
    } catch (const ui::UiError& e) {
      ReportError("Run-time error '" + std::to_string(e.Number()) + "':\n\n" + e.what());
    }
  }
  holdRefresh_ = held;
  if (show) {
    Refresh();
  } else if (refreshHeld_ && !holdRefresh_) {
    refreshHeld_ = false;
    ScheduleRefresh();
  }
  CheckLoops();
}

std::int64_t QtBackend::NowMs() { return clock_.elapsed(); }

const QCursor* QtBackend::CustomPointer(const std::string& file) {
  auto it = pointers_.find(file);
  if (it == pointers_.end()) {
    const QImage picture = LoadPicture(file);
    std::optional<QCursor> pointer;
    if (!picture.isNull()) pointer = QCursor(QPixmap::fromImage(picture));
    it = pointers_.emplace(file, std::move(pointer)).first;
  }
  return it->second ? &*it->second : nullptr;
}

int QtBackend::MessageBox(const ui::MessageBoxRequest& r) {
  Refresh();
  MessageRequest m;
  m.Text = QString::fromStdString(r.Prompt);
  m.Title = QString::fromStdString(r.Title);
  m.Style = r.Buttons;
  m.HelpTopic = r.HelpTopic;
  const std::filesystem::path helpFile = r.HelpFile;
  const int answer = RunMessageBox(
      m, [this, helpFile](int topic) { ShowHelp(helpFile, topic); }, DialogParent());
  KeysToActiveForm();
  Refresh();
  return answer;
}

std::string QtBackend::InputBox(const ui::InputBoxRequest& r) {
  Refresh();
  InputRequest in;
  in.Prompt = QString::fromStdString(r.Prompt);
  in.Title = QString::fromStdString(r.Title);
  in.Default = QString::fromStdString(r.Default);
  const auto answer = RunInputBox(in, {}, DialogParent());
  KeysToActiveForm();
  Refresh();
  return answer ? answer->toStdString() : std::string();
}

ui::Rect QtBackend::ScreenWorkArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return ui::Rect{0, 0, 1024 * ui::kTwipsPerPixel, 768 * ui::kTwipsPerPixel};
  const QRect r = screen->availableGeometry();
  const TwipsScale s(screen->logicalDotsPerInchY());
  auto tw = [&](int px) { return static_cast<int>(std::lround(s.ToTwips(px))); };
  return ui::Rect{tw(r.left()), tw(r.top()), tw(r.width()), tw(r.height())};
}

ui::Rect QtBackend::ClientOnScreen(const ui::Form& form) {
  FormView* v = ViewOf(form);
  QWidget* client = v ? (v->Area() ? static_cast<QWidget*>(v->Area()) : v->Surface()) : nullptr;
  if (!client || !client->isVisible()) return ui::ReckonedClientOnScreen(form);
  const QRect r(client->mapToGlobal(QPoint(0, 0)), client->size());
  const TwipsScale s = v->Scale();
  auto tw = [&](int px) { return static_cast<int>(std::lround(s.ToTwips(px))); };
  return ui::Rect{tw(r.left()), tw(r.top()), tw(r.width()), tw(r.height())};
}

void QtBackend::ShowHelp(const std::filesystem::path& helpFile, int topic) {
  if (!help_) {
    help_ = new HelpWindow(helpFolder_);
    // Once it has closed (and was not shown again at once), the keys go back to the box or the
    // window it was opened from.
    help_->SetOnClosed([this] {
      QTimer::singleShot(0, this, [this] {
        if (help_ && !help_->isVisible()) KeysToActiveForm();
      });
    });
  }
  // The pages live in a "help" folder beside the help file (the start folder), else in ours.
  std::error_code ec;
  const std::filesystem::path beside = helpFile.empty() ? std::filesystem::path() : helpFile.parent_path() / "help";
  help_->SetFolder(!beside.empty() && std::filesystem::is_directory(beside, ec) ? beside : helpFolder_);
  // Over a modal window the help window must be modal itself to be usable.
  const bool overModal = QApplication::activeModalWidget() && QApplication::activeModalWidget() != help_;
  const Qt::WindowModality want = overModal ? Qt::ApplicationModal : Qt::NonModal;
  if (help_->windowModality() != want && (overModal || !help_->isVisible())) {
    help_->hide();
    help_->setWindowModality(want);
  }
  help_->ShowTopic(topic);
}

bool QtBackend::MoveToTrash(const std::filesystem::path& file) { return qtui::MoveToTrash(file); }

int QtBackend::TextWidth(const ui::Font& font, const std::string& text) {
  const QFontMetricsF fm(FontFor(font));
  const double px = fm.horizontalAdvance(QString::fromStdString(text));
  return static_cast<int>(std::lround(TwipsScale::ForWidget(nullptr).ToTwips(1) * px));
}

int QtBackend::TextHeight(const ui::Font& font, const std::string& text) {
  const QFontMetricsF fm(FontFor(font));
  const auto lines = std::max<qsizetype>(1, QString::fromStdString(text).count('\n') + 1);
  return static_cast<int>(
      std::lround(TwipsScale::ForWidget(nullptr).ToTwips(1) * fm.height() * static_cast<double>(lines)));
}

// ---- What the user does

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
  // Most events (paints, layouts, moves) are none of the form's business: no look-up for them.
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Close:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::WhatsThis: break;
    default: return false;
  }
  auto it = targets_.find(watched);
  if (it == targets_.end() || !ui_) return false;
  // A window whose form was hidden waits for the next refresh to go; input reaching it before
  // hides it at once, as if it had gone already.
  const QEvent::Type kind = event->type();
  const bool input = kind == QEvent::KeyPress || kind == QEvent::Shortcut || kind == QEvent::MouseButtonPress ||
                     kind == QEvent::MouseButtonRelease || kind == QEvent::MouseButtonDblClick ||
                     kind == QEvent::Close || kind == QEvent::WhatsThis;
  if (input && !refreshing_ && HidingSoon(*it->second.Form)) {
    HidePending();
    return true;
  }
  // The widgets of a view kept for a form's next load take no events.
  if (ViewOf(*it->second.Form) == nullptr) return false;
  const Target t = it->second;
  // The engineer's own key or click: where the keys go next is theirs.
  if ((kind == QEvent::KeyPress || kind == QEvent::MouseButtonPress) && !refreshing_) asked_.clear();
  switch (event->type()) {
    case QEvent::KeyPress: return KeyPressed(t, static_cast<QKeyEvent*>(event));
    case QEvent::Shortcut: return AccessKey(t, static_cast<QShortcutEvent*>(event));
    case QEvent::FocusIn: FocusEntered(t, watched, static_cast<QFocusEvent*>(event)); return false;
    case QEvent::MouseButtonPress: {
      // The press that gave a box the focus does not put the caret where it landed.
      const bool keep = watched == keepSelection_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      keepSelection_ = nullptr;
      keepDragging_ = keep ? watched : nullptr;
      // A click on another window makes its form the active one.
      FormView* v = ViewOf(*t.Form);
      if (!refreshing_ && v && !v->Main() && !v->Sub() && t.Form->IsShown() && ui_->ActiveForm() != t.Form &&
          !ui_->ModalForm()) {
        ui::Form* f = t.Form;
        Dispatch([this, f] { ui_->FormShown(*f); });
      }
      return keep;
    }
    case QEvent::MouseMove:
      return watched == keepDragging_ && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton);
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      const bool kept = event->type() == QEvent::MouseButtonRelease && watched == keepDragging_;
      if (kept) keepDragging_ = nullptr;
      auto* me = static_cast<QMouseEvent*>(event);
      const int type = static_cast<int>(event->type());
      if (t.Control != nullptr && t.Control == lastClick_ && type == lastClickType_ && me->timestamp() != 0 &&
          me->timestamp() == lastClickTime_) {
        return kept;
      }
      auto* w = qobject_cast<QWidget*>(watched);
      const bool taken = event->type() == QEvent::MouseButtonDblClick ||
                         (me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint()));
      if (!taken) return kept;
      lastClick_ = t.Control;
      lastClickType_ = type;
      lastClickTime_ = me->timestamp();
      Clicked(t, watched, event->type() == QEvent::MouseButtonDblClick);
      return kept;
    }
    case QEvent::Close: {
      FormView* v = ViewOf(*t.Form);
      if (refreshing_ || t.Control || !v || watched != v->Window()) return false;
      event->ignore();
      Closing(t);
      return true;
    }
    case QEvent::Resize: UserResized(t); return false;
    case QEvent::WindowStateChange: {
      // The user maximising, minimising or restoring the window.
      FormView* v = ViewOf(*t.Form);
      auto* w = qobject_cast<QWidget*>(watched);
      if (refreshing_ || t.Control || !v || w != v->Window() || !t.Form->IsShown()) return false;
      const int state = w->isMinimized() ? 1 : w->isMaximized() ? 2 : 0;
      ui::Form* f = t.Form;
      if (f->Props().WindowState != state) Dispatch([f, state] { f->SetWindowState(state); });
      return false;
    }
    case QEvent::WhatsThis:
      if (t.Control && t.Control->Common().WhatsThisHelpID) {
        ShowHelp(ui_->HelpFile(), t.Control->Common().WhatsThisHelpID);
        return true;
      }
      return false;
    default: return false;
  }
}

// The keys of every tabbed window: Ctrl+Tab and Ctrl+PgDown to the next tab, Ctrl+Shift+Tab and
// Ctrl+PgUp back (round the row), from anywhere in the window; the arrows along the row while the
// tabs have the keys.
bool QtBackend::StepTabs(const Target& t, const QKeyEvent* e) {
  ui::Control* c = t.Control;
  const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  int step = 0;
  bool wrap = true;
  if (mods & Qt::ControlModifier && !(mods & Qt::AltModifier)) {
    if (e->key() == Qt::Key_Tab) step = (mods & Qt::ShiftModifier) ? -1 : 1;
    if (e->key() == Qt::Key_Backtab) step = -1;
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_PageDown) step = 1;
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_PageUp) step = -1;
  } else if (mods == Qt::NoModifier && c != nullptr && c->Type() == ControlType::TabControl) {
    if (e->key() == Qt::Key_Right || e->key() == Qt::Key_Down) step = 1;
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Up) step = -1;
    wrap = false;
  }
  if (step == 0 || t.Form == nullptr || !t.Form->IsShown()) return false;
  // The tabbed control that holds the control with the keys, else the window's first one shown.
  ui::TabControl* tabs = nullptr;
  for (ui::Control* k = c; k != nullptr && tabs == nullptr; k = k->Container()) {
    if (k->Type() == ControlType::TabControl) tabs = static_cast<ui::TabControl*>(k);
  }
  for (ui::Control* k : t.Form->Controls()) {
    if (tabs != nullptr) break;
    if (k->Type() == ControlType::TabControl && k->Usable()) tabs = static_cast<ui::TabControl*>(k);
  }
  if (tabs == nullptr || !tabs->Usable()) return false;
  Dispatch([tabs, step, wrap] { tabs->UserStepTab(step, wrap); });
  return true;
}

bool QtBackend::KeyPressed(const Target& t, QKeyEvent* e) {
  if (refreshing_) return false;
  ui::Form* f = t.Form;
  ui::Control* c = t.Control;
  if (e->key() == Qt::Key_F1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    OpenHelpFor(t);
    return true;
  }
  if (c && c->Type() == ControlType::Menu) return false;  // menu navigation
  if (OpenMainMenu(t, e)) return true;
  if (StepTabs(t, e)) return true;
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
    Dispatch([f, back] {
      if (back) f->UserBackTab();
      else f->UserTab();
    });
    return true;
  }
  const int k = KeyAscii(e);
  const int shift = ShiftMask(e);
  if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier) && !e->text().isEmpty() &&
      e->text().front().isPrint()) {
    // Alt and a letter that no access key took types nothing, as on the platform.
    if (const int code = KeyCode(e)) Dispatch([f, code, shift] { f->UserKeyStroke(code, 0, shift); });
    return true;
  }
  if (k == 0) {
    // Moving and editing keys: KeyDown and KeyUp, then the widget does the work.
    if (const int code = KeyCode(e)) Dispatch([f, code, shift] { f->UserKeyStroke(code, 0, shift); });
    return false;
  }
  const int code = ui::KeyCodeOf(k);
  if (IsTextBox(c)) TakeSelection(*static_cast<ui::TextBox*>(c), k == ui::key::Back);
  if (c && c->Type() == ControlType::ComboBox && static_cast<ui::ComboBox*>(c)->Style() != 2 && k != ui::key::Return &&
      k != ui::key::Escape) {
    // The edit part of a combo box types for itself; its Change follows from the edit.
    Dispatch([f, code, k, shift] { f->UserKeyStroke(code, k, shift); });
    return false;
  }
  Dispatch([f, code, k, shift] { f->UserKeyStroke(code, k, shift); });
  return true;
}

bool QtBackend::AccessKey(const Target& t, const QShortcutEvent* e) {
  ui::Control* c = t.Control;
  if (refreshing_ || c == nullptr || !t.Form->IsShown()) return false;
  switch (c->Type()) {
    case ControlType::CommandButton:
    case ControlType::OptionButton:
    case ControlType::CheckBox:
      // At once, through the focus as a click goes (Validate of the box left can keep it), rather
      // than the toolkit's pressed look that clicks a moment later, after keys typed meanwhile.
      // A letter that several controls share moves the focus on among them.
      if (e->isAmbiguous()) Dispatch([c] { c->SetFocus(); });
      else Dispatch([c] { c->UserClick(); });
      return true;
    case ControlType::TabControl: {
      // The tab whose caption underlines the letter (a hidden or disabled one stays as it is).
      auto* tabs = static_cast<ui::TabControl*>(c);
      const auto& pages = tabs->Data().Pages;
      for (std::size_t i = 0; i < pages.size(); ++i) {
        if (QKeySequence::mnemonic(QString::fromStdString(pages[i].Caption)) != e->key()) continue;
        Dispatch([tabs, i] { tabs->UserSelectTab(static_cast<int>(i)); });
        break;
      }
      return true;
    }
    case ControlType::Label:
    case ControlType::Frame: {
      // The control after it in the tab order takes the focus.
      if (ui::Control* next = NextInTabOrder(*t.Form, *c)) Dispatch([next] { next->SetFocus(); });
      return true;
    }
    default: return false;
  }
}

void QtBackend::Activate(QWidget& w) {
  w.activateWindow();
  // A window hidden and shown again before the window system moved the keyboard away is still
  // the focus window, and the toolkit would not make it the active window again.
  if (QGuiApplication::focusWindow() != nullptr && QGuiApplication::focusWindow() == w.windowHandle() &&
      QApplication::activeWindow() != &w) {
    QApplication::setActiveWindow(&w);
  }
}

bool QtBackend::HasTheKeys(const QWidget& w) {
  return w.isActiveWindow() || (w.windowHandle() != nullptr && QGuiApplication::focusWindow() == w.windowHandle());
}

void QtBackend::KeysToActiveForm() {
  QTimer::singleShot(0, this, [this] {
    const QWindow* keys = QGuiApplication::focusWindow();
    if (ui_ == nullptr || (keys != nullptr && keys->isVisible()) || QApplication::activePopupWidget() != nullptr)
      return;
    QWidget* w = KeysOwner();
    if (w == nullptr) return;
    GiveKeys();
    if (ui::Form* f = ui_->ActiveForm(); f != nullptr && QApplication::activeModalWidget() == nullptr) {
      if (FormView* v = ViewOf(*f)) v->Refresh(false);
    }
  });
}

void QtBackend::AskKeys(QWidget& w) {
  asked_.erase(std::remove_if(asked_.begin(), asked_.end(), [&w](const QPointer<QWidget>& a) { return !a || a == &w; }),
               asked_.end());
  asked_.emplace_back(&w);
  keysAsked_ = true;
  if (!refreshing_) GiveKeys();
}

QWidget* QtBackend::KeysOwner() const {
  // A box or modal window shown since, before the window system made it active, keeps the keys:
  // the window behind it would only swallow them.
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible()) return modal;
  if (ui_ == nullptr) return nullptr;
  ui::Form* f = ui_->ModalForm() != nullptr ? ui_->ModalForm() : ui_->ActiveForm();
  FormView* v = f != nullptr && f->IsShown() ? ViewOf(*f) : nullptr;
  QWidget* w = v != nullptr && v->Window() != nullptr ? v->Window()->window() : nullptr;
  return w != nullptr && w->isVisible() ? w : nullptr;
}

void QtBackend::GiveKeys() {
  keysAsked_ = false;
  QWidget* w = KeysOwner();
  if (w == nullptr) return;
  if (wanted_ != w) keysUndone_ = 0;
  wanted_ = w;
  w->raise();
  Activate(*w);
}

void QtBackend::KeysMoved(QWindow* focus) {
  if (!wanted_ || !wanted_->isVisible() || focus == nullptr || focus == wanted_->windowHandle()) return;
  // Only a window the program itself asked for before: one the engineer or a box took the keys to
  // keeps them.
  const bool overtaken = std::any_of(asked_.begin(), asked_.end(), [&](const QPointer<QWidget>& a) {
    return a && a != wanted_ && a->windowHandle() == focus;
  });
  if (!overtaken || keysUndone_ >= kMaxKeysUndone) return;
  ++keysUndone_;
  QTimer::singleShot(0, this, [this, w = wanted_] {
    if (w && w == wanted_ && w->isVisible() && w == KeysOwner() && !w->isActiveWindow()) {
      w->raise();
      Activate(*w);
    }
  });
}

bool QtBackend::OpenMainMenu(const Target& t, const QKeyEvent* e) {
  // Alt and a letter that no shortcut of the window took: the main window's menu of that letter,
  // as from the main window itself (a modal window keeps the keys; its own access keys win).
  if ((e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::ShiftModifier)) ||
      !(e->modifiers() & Qt::AltModifier) || e->key() < Qt::Key_A || e->key() > Qt::Key_Z || ui_->ModalForm())
    return false;
  FormView* v = ViewOf(*t.Form);
  QMainWindow* main = MainWindow();
  if (v == nullptr || v->Main() || v->Sub() || main == nullptr || !main->isVisible()) return false;
  const char letter = static_cast<char>('a' + (e->key() - Qt::Key_A));
  if (v->OwnsAccessKey(letter)) return false;
  const QKeySequence wanted = QKeySequence(Qt::AltModifier | static_cast<Qt::Key>(e->key()));
  for (QAction* a : main->menuBar()->actions()) {
    if (!a->isVisible() || !a->isEnabled() || a->menu() == nullptr || QKeySequence::mnemonic(a->text()) != wanted)
      continue;
    main->menuBar()->setActiveAction(a);
    // As Alt and the letter on the main window: the menu opens at its first entry, whose own
    // entries wait for Right.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(a->menu(), &down);
    return true;
  }
  return false;
}

void QtBackend::TakeSelection(ui::TextBox& box, bool backspace) {
  // The caret and selection as the user left them.
  QWidget* w = WidgetOf(box);
  int start = 0, length = 0;
  if (auto* le = qobject_cast<QLineEdit*>(w)) {
    const QString text = le->text();
    const int a = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
    const int b = le->hasSelectedText() ? le->selectionEnd() : a;
    start = ModelPos(text, a);
    length = ModelPos(text, b) - start;
  } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
    const QString text = pe->toPlainText();
    const QTextCursor cur = pe->textCursor();
    start = ModelPos(text, cur.selectionStart());
    length = ModelPos(text, cur.selectionEnd()) - start;
  } else {
    return;
  }
  const auto& d = box.Data();
  // The widget's line end is one character: Backspace after it takes the whole CR LF.
  if (backspace && length == 0 && start >= 2 && d.Text.compare(static_cast<std::size_t>(start) - 2, 2, "\r\n") == 0) {
    start -= 2;
    length = 2;
  }
  if (d.SelStart != start || d.SelLength != length) {
    box.SetSelStart(start);
    box.SetSelLength(length);
  }
}

void QtBackend::ShowSelection(const ui::TextBox& box) {
  auto* le = qobject_cast<QLineEdit*>(WidgetOf(box));
  if (le == nullptr) return;
  const auto& d = box.Data();
  if (le->text().toStdString() != d.Text) return;
  const int start = WidgetPos(d.Text, d.SelStart);
  const int end = WidgetPos(d.Text, d.SelStart + d.SelLength);
  const int a = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
  const int b = le->hasSelectedText() ? le->selectionEnd() : a;
  if (a == start && b == end) return;
  if (end > start) le->setSelection(start, end - start);
  else le->setCursorPosition(start);
}

void QtBackend::FocusEntered(const Target& t, QObject* watched, QFocusEvent* e) {
  if (refreshing_ || !t.Control || !t.Control->Focusable()) return;
  const Qt::FocusReason r = e->reason();
  if (r != Qt::MouseFocusReason && r != Qt::TabFocusReason && r != Qt::BacktabFocusReason &&
      r != Qt::ShortcutFocusReason) {
    return;
  }
  ui::Control* c = t.Control;
  if (!t.Form->IsShown() || !c->Usable() || t.Form->ActiveControl() == c) return;
  Dispatch([c] { c->SetFocus(); });
  // A one-line box whose GotFocus selected its text keeps that selection through the click.
  if (r == Qt::MouseFocusReason && IsTextBox(c) && qobject_cast<QLineEdit*>(watched) && t.Form->ActiveControl() == c &&
      static_cast<ui::TextBox*>(c)->SelLength() > 0) {
    keepSelection_ = watched;
  }
}

void QtBackend::Clicked(const Target& t, QObject* watched, bool doubleClick) {
  if (refreshing_) return;
  ui::Form* f = t.Form;
  ui::Control* c = t.Control;
  if (!c) {
    FormView* v = ViewOf(*f);
    if (!v || watched != v->Surface() || !f->IsShown() || !f->Props().Enabled) return;
    auto& handler = doubleClick ? f->On().DblClick : f->On().Click;
    if (handler) Dispatch([this, &handler] { ui_->RunEvent(handler); });
    return;
  }
  switch (c->Type()) {
    case ControlType::TextBox:
      if (doubleClick) Dispatch([c] { c->UserDblClick(); });
      else {
        // Its Click sees the caret where the click left it, and a selection it makes shows.
        auto* box = static_cast<ui::TextBox*>(c);
        Dispatch([this, box] {
          TakeSelection(*box, false);
          box->UserClick();
          if (ui_) ShowSelection(*box);
        });
      }
      break;
    case ControlType::Label:
    case ControlType::Image:
    case ControlType::PictureBox:
    case ControlType::Frame:
      Dispatch([c, doubleClick] {
        if (doubleClick) c->UserDblClick();
        else c->UserClick();
      });
      break;
    case ControlType::StatusBar: {
      const int index = watched->property("plzPanel").toInt();
      if (index > 0 && !doubleClick) {
        auto* bar = static_cast<ui::StatusBar*>(c);
        Dispatch([bar, index] { bar->UserClickPanel(index); });
      }
      break;
    }
    default: break;
  }
}

void QtBackend::Closing(const Target& t) {
  ui::Form* f = t.Form;
  Dispatch([f] { f->UserClose(); });
}

void QtBackend::UserResized(const Target& t) {
  // Only a drag with the mouse is the user's resizing; the rest is the window system settling.
  if (refreshing_ || t.Control || QApplication::mouseButtons() == Qt::NoButton) return;
  FormView* v = ViewOf(*t.Form);
  if (!v || !t.Form->IsShown()) return;
  QWidget* client = v->Main() ? static_cast<QWidget*>(v->Main()) : v->Surface();
  if (!client || client->size() == v->AppliedClient()) return;
  const TwipsScale s = v->Scale();
  auto tw = [&](int px) { return static_cast<int>(std::lround(s.ToTwips(px))); };
  ui::Form* f = t.Form;
  const QSize size = client->size();
  if (v->Main()) {
    const QRect g = v->Main()->geometry();
    Dispatch([f, g, tw] { f->Move(tw(g.left()), tw(g.top()), tw(g.width()), tw(g.height())); });
  } else if (v->Sub() || t.Form->Props().BorderStyle == 2) {
    Dispatch([f, size, tw] { f->SetClientSize(tw(size.width()), tw(size.height())); });
  }
}

void QtBackend::OpenHelpFor(const Target& t) {
  int topic = 0;
  if (t.Control && t.Control->Type() == ControlType::Menu) {
    // F1 on a highlighted menu entry.
    if (FormView* v = ViewOf(*t.Form)) {
      for (QMenu* m : QApplication::activePopupWidget()
                          ? QList<QMenu*>{qobject_cast<QMenu*>(QApplication::activePopupWidget())}
                          : QList<QMenu*>{}) {
        if (!m) continue;
        if (ui::Control* entry = v->ControlOfAction(m->activeAction())) topic = entry->Common().HelpContextID;
      }
    }
  } else {
    for (ui::Control* c = t.Control; c && topic == 0; c = c->Common().Container) topic = c->Common().HelpContextID;
  }
  if (topic == 0) topic = t.Form->Props().HelpContextID;
  ShowHelp(ui_->HelpFile(), topic);
}

void QtBackend::TextEdited(ui::TextBox& box, const QString& text, int cursor) {
  if (refreshing_) return;
  const bool multi = box.Data().MultiLine || box.Type() == ControlType::RichTextBox;
  const std::string now = ModelText(text, multi);
  if (now == box.Data().Text) return;
  const int caret = ModelPos(text, cursor);
  ui::TextBox* b = &box;
  // Shown again afterwards, whatever the box makes of the edit.
  if (FormView* v = ViewOf(box.Parent())) v->MarkChanged(&box);
  Dispatch([b, now, caret] { b->UserEdited(now, caret); });
}

void QtBackend::SubWindowActivated(QMdiSubWindow* sub) {
  if (refreshing_ || !sub || !ui_) return;
  for (auto& [f, v] : views_) {
    if (v->Sub() != sub) continue;
    ui::Form* form = const_cast<ui::Form*>(f);
    if (form->IsShown() && ui_->ActiveForm() != form && !ui_->ModalForm()) {
      Dispatch([this, form] { ui_->FormShown(*form); });
    }
    return;
  }
}

}  // namespace plz::qtui
