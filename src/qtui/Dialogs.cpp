/*
 * Builds and runs two dialogs: a message box driven by a style number and a one-line input box.
 * Each run function creates its dialog on the stack, hooks up KeepTheKeys, sizes and places the
 * box, and only then enters exec(). In the message box, separate bit fields of the style pick the
 * buttons, icon, default and Help; the answer buttons, and Escape where allowed, end in Choose(),
 * which stores the answer and closes. The input box relies on the toolkit's accept and reject.
 * Help calls the opener and leaves either box open.
 */
#include "qtui/Dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace plz::qtui {

namespace {
// This bit lies outside the fields for buttons (7), icon (0x70) and default button (bits 8 and 9),
// so it combines with them freely.
constexpr int kHelpFlag = 16384;

struct ButtonSet {
  std::vector<int> Answers;
  int Escape;  // the answer of Escape and the close box; 0 when neither works
};

ButtonSet ButtonsOf(int style) {
  // The low three bits are one number, not flags: 35 & 7 is 3, giving Yes, No and Cancel. 0, 6 and
  // 7 get a lone OK, so the list is never empty, which the constructor's all.front() needs.
  switch (style & 7) {
    case 1: return {{kAnswerOk, kAnswerCancel}, kAnswerCancel};
    case 2: return {{kAnswerAbort, kAnswerRetry, kAnswerIgnore}, 0};
    case 3: return {{kAnswerYes, kAnswerNo, kAnswerCancel}, kAnswerCancel};
    case 4: return {{kAnswerYes, kAnswerNo}, 0};
    case 5: return {{kAnswerRetry, kAnswerCancel}, kAnswerCancel};
    default: return {{kAnswerOk}, kAnswerOk};
  }
}

QString CaptionOf(int answer) {
  switch (answer) {
    case kAnswerOk: return "&OK";
    case kAnswerCancel: return "&Cancel";
    case kAnswerAbort: return "&Abort";
    case kAnswerRetry: return "&Retry";
    case kAnswerIgnore: return "&Ignore";
    case kAnswerYes: return "&Yes";
    case kAnswerNo: return "&No";
    default: return {};
  }
}

QStyle::StandardPixmap IconOf(int style, bool* has) {
  *has = true;
  // Compared as a whole field, since 48 is 16 and 32 together: 35 & 0x70 is 32, the question icon.
  // When `has` turns false the returned pixmap is only a filler.
  switch (style & 0x70) {
    case 16: return QStyle::SP_MessageBoxCritical;
    case 32: return QStyle::SP_MessageBoxQuestion;
    case 48: return QStyle::SP_MessageBoxWarning;
    case 64: return QStyle::SP_MessageBoxInformation;
    default: *has = false; return QStyle::SP_MessageBoxInformation;
  }
}

// A button whose access key presses it at once, as a click does, rather than after the toolkit's
// pressed look a moment later.
class KeyButton : public QPushButton {
 public:
  KeyButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

 protected:
  bool event(QEvent* e) override {
    // A key shared by several widgets goes on to the toolkit, which moves the focus instead of
    // clicking. A disabled button still consumes its key.
    if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(e)->isAmbiguous()) {
      if (isEnabled()) click();
      return true;
    }
    return QPushButton::event(e);
  }
};

// The room the title bar's icon and buttons take beside the title.
constexpr int kTitleBarButtons = 110;

QString TitleOr(const QString& title) { return title.isEmpty() ? QApplication::applicationDisplayName() : title; }
}  // namespace

namespace {

// The lines of a box's text: a carriage return alone breaks the line as a line feed does.
QString BoxLines(QString text) {
  // Pairs go first; otherwise one carriage return and line feed would become two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

MessageDialog::MessageDialog(const MessageRequest& request, HelpOpener help, QWidget* parent) : QDialog(parent) {
  setWindowTitle(TitleOr(request.Title));
  auto* outer = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  bool hasIcon = false;
  const QStyle::StandardPixmap sp = IconOf(request.Style, &hasIcon);
  if (hasIcon) {
    auto* icon = new QLabel(this);
    icon->setObjectName("icon");
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(sp, nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);
  }
  text_ = new QLabel(BoxLines(request.Text), this);
  text_->setObjectName("text");
  text_->setTextFormat(Qt::PlainText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(text_, 1);
  outer->addLayout(row);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  const ButtonSet set = ButtonsOf(request.Style);
  escapeAnswer_ = set.Escape;
  for (int answer : set.Answers) {
    auto* b = new KeyButton(CaptionOf(answer), this);
    // Enter presses the button that has the focus, the preselected one until Tab moves it.
    b->setAutoDefault(true);
    connect(b, &QPushButton::clicked, this, [this, answer] { Choose(answer); });
    buttons->addWidget(b);
    buttons_.emplace_back(answer, b);
  }
  if (request.Style & kHelpFlag) {
    helpButton_ = new KeyButton("&Help", this);
    helpButton_->setAutoDefault(false);
    const int topic = request.HelpTopic;
    // The opener and topic are captured by value because clicks come after the constructor has
    // returned. Calling an empty std::function would throw, hence the test.
    connect(helpButton_, &QPushButton::clicked, this, [help, topic] {
      if (help) help(topic);
    });
    buttons->addWidget(helpButton_);
  }
  buttons->addStretch(1);
  outer->addLayout(buttons);

  // 0, 256, 512, 768: the first to fourth button (Help counts as the last one).
  std::vector<QPushButton*> all;
  for (auto& [a, b] : buttons_) all.push_back(b);
  if (helpButton_) all.push_back(helpButton_);
  // Style 260 is Yes/No plus 256: 260 >> 8 is 1, so No is preselected. The mask drops the Help
  // bit, and an index past the last button, such as 768 with two buttons, falls back to the first.
  const std::size_t def = static_cast<std::size_t>((request.Style >> 8) & 3);
  QPushButton* chosen = def < all.size() ? all[def] : all.front();
  chosen->setDefault(true);
  chosen->setFocus();
  if (escapeAnswer_ == 0) setWindowFlag(Qt::WindowCloseButtonHint, false);
  // Wide enough for the whole title beside the title bar's buttons, as far as the screen allows.
  QFont titleFont = font();
  titleFont.setBold(true);
  const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarButtons;
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const int most = screen != nullptr ? screen->availableGeometry().width() * 9 / 10 : titleWidth;
  // On a vertical layout a strut sets a minimum width. A work area 1920 pixels wide caps it at
  // 1728.
  outer->addStrut(std::min(titleWidth, most));
  // The text keeps its own line breaks; only a line wider than the screen allows wraps, between words.
  const QFontMetrics metrics(text_->font());
  int widest = 0;
  for (const QString& line : request.Text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  const int room = std::max(200, most - 80);
  text_->setWordWrap(widest > room);
  if (widest > room) text_->setMinimumWidth(room);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* MessageDialog::ButtonFor(int answer) const {
  for (auto& [a, b] : buttons_) {
    if (a == answer) return b;
  }
  return nullptr;
}

void MessageDialog::Choose(int answer) {
  // Stored before done() ends the exec() loop, after which RunMessageBox reads it.
  answer_ = answer;
  done(answer);
}

void MessageDialog::reject() {
  // QDialog sends both Escape and the close box here. Returning without done() keeps the box up,
  // so Yes/No must be answered by a button.
  if (escapeAnswer_ != 0) Choose(escapeAnswer_);
}

void PlaceInsideMainWindow(QWidget& w) {
  QWidget* main = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(top) && top->isVisible()) main = top;
  }
  const QSize size = w.isVisible() ? w.frameGeometry().size() : w.sizeHint().expandedTo(w.size());
  QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  const QRect over = main ? main->frameGeometry() : area;
  if (over.isEmpty()) return;
  QRect r(QPoint(0, 0), size);
  r.moveCenter(over.center());
  // Inside the main window where it fits, then inside the work area.
  for (const QRect& bound : {over, area}) {
    if (bound.isEmpty()) continue;
    // right() is inclusive, hence the + 1: a bound from 0 to 999 and a width of 300 allow a left
    // edge up to 700. The width test keeps std::clamp's limits in order. The work area comes
    // second, so it wins over a main window partly off the screen.
    if (r.width() <= bound.width()) r.moveLeft(std::clamp(r.left(), bound.left(), bound.right() - r.width() + 1));
    if (r.height() <= bound.height()) r.moveTop(std::clamp(r.top(), bound.top(), bound.bottom() - r.height() + 1));
  }
  // A window too large for the work area skips the clamp in that direction; its top left corner is
  // still brought into view.
  if (!area.isEmpty()) r.moveTopLeft(QPoint(std::max(r.left(), area.left()), std::max(r.top(), area.top())));
  w.move(r.topLeft());
}

void KeepTheKeys(QDialog& box) {
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [b = QPointer<QDialog>(&box)](QWindow* focus) {
    // A null focus window means no window of this program has the keys, so they are not pulled
    // back from another program.
    if (!b || !b->isVisible() || focus == nullptr || focus == b->windowHandle()) return;
    // A newer modal dialog keeps the focus; otherwise two boxes hooked up here would take it from
    // each other.
    if (QApplication::activeModalWidget() != b.data()) return;
    b->raise();
    b->activateWindow();
  });
}

int RunMessageBox(const MessageRequest& request, const HelpOpener& help, QWidget* parent) {
  MessageDialog box(request, help, parent);
  // Modal to its window only, so that the help window stays usable beside it.
  if (parent) box.setWindowModality(Qt::WindowModal);
  KeepTheKeys(box);
  box.adjustSize();
  PlaceInsideMainWindow(box);
  box.exec();
  // 0 means the loop ended without Choose(), since no button carries that answer.
  return box.Answer() != 0 ? box.Answer() : kAnswerCancel;
}

InputDialog::InputDialog(const InputRequest& request, HelpOpener help, QWidget* parent) : QDialog(parent) {
  setWindowTitle(TitleOr(request.Title));
  auto* grid = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* prompt = new QLabel(BoxLines(request.Prompt), this);
  prompt->setObjectName("prompt");
  prompt->setTextFormat(Qt::PlainText);
  prompt->setWordWrap(true);
  prompt->setMinimumWidth(260);
  left->addWidget(prompt);
  left->addStretch(1);
  field_ = new QLineEdit(request.Default, this);
  field_->selectAll();
  left->addWidget(field_);
  grid->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  ok_ = new KeyButton("&OK", this);
  // Enter in the text field presses the default button and so accepts the text.
  ok_->setDefault(true);
  cancel_ = new KeyButton("&Cancel", this);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  right->addWidget(ok_);
  right->addWidget(cancel_);
  if (request.HelpTopic != 0) {
    auto* h = new KeyButton("&Help", this);
    h->setAutoDefault(false);
    const int topic = request.HelpTopic;
    connect(h, &QPushButton::clicked, this, [help, topic] {
      if (help) help(topic);
    });
    right->addWidget(h);
  }
  right->addStretch(1);
  grid->addLayout(right);
  field_->setFocus();
}

std::optional<QString> RunInputBox(const InputRequest& request, const HelpOpener& help, QWidget* parent) {
  InputDialog box(request, help, parent);
  if (parent) box.setWindowModality(Qt::WindowModal);
  KeepTheKeys(box);
  box.adjustSize();
  PlaceInsideMainWindow(box);
  // Text accepted while empty returns an empty string, distinct from the nullopt of a cancel.
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.Field()->text();
}

}  // namespace plz::qtui
