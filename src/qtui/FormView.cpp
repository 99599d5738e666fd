#include "qtui/FormView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>

#include "qtui/CaptionWidgets.h"
#include "qtui/Colors.h"
#include "qtui/DocumentWidget.h"
#include "qtui/Drawing.h"
#include "qtui/Fonts.h"
#include "qtui/Pictures.h"
#include "qtui/QtBackend.h"
#include "ui/DocumentBox.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::qtui {

using ui::ControlType;

QString LabelText(const std::string& caption) {
  QString out;
  const QString in = QString::fromStdString(caption);
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == '&') {
      if (i + 1 < in.size() && in[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += in[i];
  }
  return out;
}

Qt::CursorShape CursorFor(int pointer) {
  switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The folders from the root down to a folder list's path: the list draws them above the
// sub-folders, each a step further in, so that it shows where it is.
std::vector<std::filesystem::path> FolderChain(const std::string& path) {
  namespace fs = std::filesystem;
  std::vector<fs::path> chain;
  fs::path p = fs::path(path).lexically_normal();
  if (!p.empty() && !p.has_filename() && p != p.root_path()) p = p.parent_path();
  for (int depth = 0; !p.empty() && depth < 256; ++depth) {
    chain.push_back(p);
    if (p == p.root_path() || p.parent_path() == p) break;
    p = p.parent_path();
  }
  std::reverse(chain.begin(), chain.end());
  return chain;
}

// The rows of a folder list above its sub-folders.
int FolderChainRows(const ui::ListControl* list) {
  if (list->Type() != ui::ControlType::DirList) return 0;
  return static_cast<int>(FolderChain(static_cast<const ui::DirListBox*>(list)->Path()).size());
}

QPalette Theme() { return QApplication::palette(); }

// A label: its caption over its back colour. An opaque one puts back the pixels it drew while
// its look stays the same.
class CaptionLabel : public QLabel {
 public:
  explicit CaptionLabel(QWidget* parent) : QLabel(parent) {}

 protected:
  void changeEvent(QEvent* e) override {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) SyncOpaque(*this);
  }
  void paintEvent(QPaintEvent* e) override {
    if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
      QLabel::paintEvent(e);
      return;
    }
    Look look{text(),       size(),           font(),     ColoursInUse(*this), style(),
              alignment(),  frameStyle(),     wordWrap(), buddy() != nullptr,  isEnabled(),
              underMouse(), layoutDirection()};
    PaintOpaque(*this, kept_, std::move(look), *e, [&] { QLabel::paintEvent(e); });
  }

 private:
  struct Look {
    QString Text;
    QSize Size;
    QFont Font;
    ColoursInUse Colours;
    const QStyle* Style;
    Qt::Alignment Alignment;
    int Frame;
    bool Wrap, Keyed, Enabled, Hovered;
    Qt::LayoutDirection Direction;
    bool operator==(const Look&) const = default;
  };
  KeptLook<Look> kept_;
};

// Draws an etched frame with its caption; its children sit in its own coordinates.
class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(QWidget* parent) : QWidget(parent) {}
  void Set(const QString& caption, int border) {
    if (caption == caption_ && border == border_) return;
    if (caption != caption_) {
      // Its access key moves the focus on (the backend takes the shortcut).
      if (shortcut_ != 0) releaseShortcut(shortcut_);
      const QKeySequence key = QKeySequence::mnemonic(caption);
      shortcut_ = key.isEmpty() ? 0 : grabShortcut(key);
    }
    caption_ = caption;
    border_ = border;
    update();
  }

 protected:
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) SyncOpaque(*this);
  }
  void paintEvent(QPaintEvent* e) override {
    if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
      Paint();
      return;
    }
    Look look{caption_, border_, size(), font(), ColoursInUse(*this), style(), isEnabled()};
    PaintOpaque(*this, kept_, std::move(look), *e, [this] { Paint(); });
  }

 private:
  void Paint() {
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
    if (border_ != 0) {
      const QRect r = rect().adjusted(0, top, -1, -1);
      p.setPen(palette().color(QPalette::Dark));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      p.setPen(palette().color(QPalette::Light));
      p.drawRect(r.adjusted(1, 1, 0, 0));
    }
    if (!caption_.isEmpty()) {
      const int w = fm.horizontalAdvance(caption_) + 4;
      p.fillRect(QRect(6, 0, w, fm.height()), palette().color(QPalette::Window));
      p.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::WindowText));
      p.drawText(QRect(8, 0, w, fm.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption_);
    }
  }

  struct Look {
    QString Caption;
    int Border;
    QSize Size;
    QFont Font;
    ColoursInUse Colours;
    const QStyle* Style;
    bool Enabled;
    bool operator==(const Look&) const = default;
  };
  QString caption_;
  int border_ = 1;
  int shortcut_ = 0;
  KeptLook<Look> kept_;
};

// A picture box: back colour, picture, the drawing operations; a sunken border when asked.
class PictureWidget : public QFrame {
 public:
  explicit PictureWidget(QWidget* parent) : QFrame(parent) {}
  // Draws anew only what changed: the border redraws itself.
  void Set(const ui::PictureBox::Props& d) {
    const int style = d.BorderStyle ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
    if (frameStyle() != style) setFrameStyle(style);
    if (lineWidth() != (d.BorderStyle ? 2 : 0)) setLineWidth(d.BorderStyle ? 2 : 0);
    bool changed = false;
    if (d.Picture != file_) {
      file_ = d.Picture;
      picture_ = file_.empty() ? QImage() : LoadPicture(file_);
      changed = true;
    }
    if (ops_ != d.Drawing) {
      ops_ = d.Drawing;
      changed = true;
    }
    if (changed) update();
  }
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* e) override {
    {
      QPainter p(this);
      const QRect in = contentsRect();
      p.fillRect(in, palette().color(QPalette::Window));
      p.setClipRect(in);
      p.translate(in.topLeft());
      if (!picture_.isNull()) p.drawImage(0, 0, picture_);
      PaintDrawOps(p, ops_, TwipsScale::ForWidget(this), Theme(), [this](const std::string& f) {
        auto it = pictures_.find(f);
        if (it == pictures_.end()) it = pictures_.emplace(f, LoadPicture(f)).first;
        return it->second;
      });
    }
    QFrame::paintEvent(e);
    // A picture that takes the keys, as a bulb does, shows that it has them.
    if (hasFocus()) {
      QPainter p(this);
      DrawFocusFrame(p, contentsRect().adjusted(1, 1, -1, -1), *this);
    }
  }
  void focusInEvent(QFocusEvent* e) override {
    QFrame::focusInEvent(e);
    update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QFrame::focusOutEvent(e);
    update();
  }

 private:
  std::string file_;
  QImage picture_;
  std::vector<ui::DrawOp> ops_;
  std::map<std::string, QImage> pictures_;  // of PaintPicture, by file
};

// An image control: the picture at its own size, or stretched to the control.
class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(QWidget* parent) : QWidget(parent) {}
  void Set(const std::string& file, bool stretch) {
    if (file == file_ && stretch == stretch_) return;
    if (file != file_) {
      file_ = file;
      picture_ = file.empty() ? QImage() : LoadPicture(file);
    }
    stretch_ = stretch;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (picture_.isNull()) return;
    QPainter p(this);
    if (stretch_) {
      p.drawImage(rect(), picture_);
      return;
    }
    // A rectangle at a time: under a clip of several (controls over it cut out) the toolkit
    // blends the picture line by line, in several threads; under one it copies it.
    for (const QRect& r : e->region()) {
      p.setClipRect(r);
      p.drawImage(0, 0, picture_);
    }
  }

 private:
  std::string file_;
  QImage picture_;
  bool stretch_ = false;
};

// An up-down spinner: two arrow buttons, one over the other.
class UpDownWidget : public QWidget {
 public:
  explicit UpDownWidget(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setFocusPolicy(Qt::NoFocus);
    down_->setFocusPolicy(Qt::NoFocus);
    up_->setAutoRepeat(true);
    down_->setAutoRepeat(true);
  }
  QToolButton* Up() const { return up_; }
  QToolButton* Down() const { return down_; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    up_->setGeometry(0, 0, width(), height() / 2);
    down_->setGeometry(0, height() / 2, width(), height() - height() / 2);
  }

 private:
  QToolButton* up_;
  QToolButton* down_;
};

// The text of a status bar panel: whole when there is room for it, else shortened in the
// middle (a path keeps its start and its file name); it asks for its whole width but can do
// with less.
class PanelText : public QLabel {
 public:
  explicit PanelText(QWidget* parent, std::function<void()> shortenedChanged)
      : QLabel(parent), shortenedChanged_(std::move(shortenedChanged)) {
    setTextFormat(Qt::PlainText);
  }
  void SetWhole(const QString& t) {
    if (t == whole_) return;
    whole_ = t;
    updateGeometry();
    Fit();
  }
  const QString& Whole() const { return whole_; }
  bool Shortened() const { return text() != whole_; }
  QSize sizeHint() const override {
    const int frame = 2 * (margin() + frameWidth()) + indentWidth();
    return {fontMetrics().horizontalAdvance(whole_) + frame + 2, QLabel::sizeHint().height()};
  }
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLabel::resizeEvent(e);
    Fit();
  }

 private:
  int indentWidth() const { return std::max(0, indent()); }
  void Fit() {
    const bool was = Shortened();
    const int room = contentsRect().width() - 2 * margin() - indentWidth();
    const QString shown = fontMetrics().horizontalAdvance(whole_) <= room
                              ? whole_
                              : fontMetrics().elidedText(whole_, Qt::ElideMiddle, std::max(0, room));
    if (shown != text()) setText(shown);
    if (Shortened() != was && shortenedChanged_) shortenedChanged_();
  }
  QString whole_;
  std::function<void()> shortenedChanged_;
};

// A status bar panel: its picture and text. A shortened text shows whole in the tool tip.
class PanelWidget : public QWidget {
 public:
  explicit PanelWidget(QWidget* parent)
      : QWidget(parent), icon_(new QLabel(this)), text_(new PanelText(this, [this] { ShowToolTip(); })) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(3, 0, 3, 0);
    l->setSpacing(3);
    l->addWidget(icon_);
    l->addWidget(text_, 1);
    icon_->hide();
  }
  void Set(const ui::StatusBar::Panel& p, int minWidth) {
    text_->SetWhole(Q(p.Text));
    text_->setAlignment(p.Alignment == 1   ? Qt::AlignHCenter | Qt::AlignVCenter
                        : p.Alignment == 2 ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
    if (p.Picture != picture_) {
      picture_ = p.Picture;
      const QImage img = picture_.empty() ? QImage() : LoadPicture(picture_);
      icon_->setPixmap(QPixmap::fromImage(img));
      icon_->setVisible(!img.isNull());
    }
    toolTip_ = Q(p.ToolTipText);
    ShowToolTip();
    setMinimumWidth(minWidth);
    setVisible(p.Visible);
  }

 private:
  void ShowToolTip() {
    QString tip = toolTip_;
    if (text_->Shortened()) tip = tip.isEmpty() ? text_->Whole() : tip + "\n" + text_->Whole();
    if (toolTip() != tip) setToolTip(tip);
  }
  QLabel* icon_;
  PanelText* text_;
  QString toolTip_;
  std::string picture_;
};

// By the widget's meta-object: quicker than a dynamic cast, which each refresh asks of every control.
template <class W>
W* As(QWidget* w) {
  return qobject_cast<W*>(w);
}

}  // namespace

int WidgetPos(const std::string& s, int bytes) {
  bytes = std::clamp(bytes, 0, static_cast<int>(s.size()));
  return static_cast<int>(QString::fromUtf8(s.data(), bytes).replace("\r\n", "\n").size());
}

int ModelPos(const QString& widgetText, int pos) {
  pos = std::clamp(pos, 0, static_cast<int>(widgetText.size()));
  return static_cast<int>(widgetText.left(pos).replace("\n", "\r\n").toUtf8().size());
}

std::string ModelText(const QString& widgetText, bool multiLine) {
  if (!multiLine) return widgetText.toStdString();
  QString t = widgetText;
  t.replace("\r\n", "\n").replace("\n", "\r\n");
  return t.toStdString();
}

// ---- FormSurface

FormSurface::FormSurface(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  // A click on the bare form leaves the focus where it is; keys then reach the window.
  setFocusPolicy(Qt::NoFocus);
}

void FormSurface::SetClientSize(QSize s) {
  client_ = s;
  updateGeometry();
}

void FormSurface::SetPicture(const QImage& img) {
  picture_ = img;
  update();
}

void FormSurface::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

// ---- FormView

FormView::FormView(QtBackend& backend, ui::Form& form) : backend_(&backend), form_(&form) {
  BuildWindow();
  BuildControls();
  BuildMenus();
}

FormView::~FormView() {
  for (auto it = backend_->targets_.begin(); it != backend_->targets_.end();) {
    if (it->second.Form == form_) it = backend_->targets_.erase(it);
    else ++it;
  }
  if (window_) {
    window_->hide();
    window_->deleteLater();
  }
}

void FormView::Register(QObject* o, ui::Control* c) {
  if (!o) return;
  backend_->targets_[o] = QtBackend::Target{form_, c};
  o->installEventFilter(backend_);
}

void FormView::BuildWindow() {
  const ui::FormProps& p = form_->Props();
  if (form_->IsMDIForm()) {
    main_ = new QMainWindow;
    area_ = new QMdiArea(main_);
    area_->setBackground(ToQColor(ui::sys::ApplicationWorkspace, Theme()));
    main_->setCentralWidget(area_);
    surface_ = new FormSurface(main_);  // holds the form's other controls, out of sight
    surface_->hide();
    window_ = main_;
    QObject::connect(area_, &QMdiArea::subWindowActivated, backend_,
                     [b = backend_](QMdiSubWindow* sw) { b->SubWindowActivated(sw); });
  } else if (p.MDIChild && backend_->MdiArea()) {
    surface_ = new FormSurface;
    sub_ = new QMdiSubWindow;
    sub_->setWidget(surface_);
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    backend_->MdiArea()->addSubWindow(sub_);
    window_ = sub_;
  } else {
    auto* w = new QWidget(backend_->MainWindow(), Qt::Window);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    surface_ = new FormSurface(w);
    layout->addWidget(surface_);
    window_ = w;
  }
  if (!main_) {
    // Without an icon of its own a window shows none rather than the toolkit's.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    window_->setWindowIcon(QIcon(blank));
  }
  window_->setObjectName(Q(form_->Name()));
  surface_->setObjectName(Q(form_->Name() + ".client"));
  Register(window_, nullptr);
  Register(surface_, nullptr);
  window_->hide();
}

QWidget* FormView::ContainerWidget(const ui::Control& c) const {
  const ui::Control* box = c.Common().Container;
  if (box) {
    auto it = views_.find(box);
    if (it != views_.end() && it->second.Widget) return it->second.Widget;
  }
  return surface_;
}

void FormView::BuildControls() {
  for (ui::Control* c : form_->Controls()) {
    ControlView& v = views_[c];
    v.Model = c;
    if (c->Type() == ControlType::Menu) continue;
    if (c->Type() == ControlType::Toolbar && main_) {
      auto* tb = new QToolBar(main_);
      tb->setMovable(false);
      tb->setObjectName(Q(c->FullName()));
      main_->addToolBar(tb);
      v.Widget = tb;
      Register(tb, c);
      continue;
    }
    if (c->Type() == ControlType::StatusBar && main_) {
      v.Widget = main_->statusBar();
      v.Widget->setObjectName(Q(c->FullName()));
      continue;
    }
    QWidget* w = CreateWidget(v, surface_);
    if (w) {
      w->setObjectName(Q(c->FullName()));
      v.Widget = w;
      Register(w, c);
      if (auto* area = dynamic_cast<QAbstractScrollArea*>(w)) Register(area->viewport(), c);
      if (auto* combo = As<QComboBox>(w); combo && combo->lineEdit()) Register(combo->lineEdit(), c);
    }
  }
  // Containers exist now: put every widget into its own, in the form's order, so that a control
  // made later lies over one made earlier, as on the platform.
  for (ui::Control* c : form_->Controls()) {
    ControlView& v = views_[c];
    if (v.Widget && !dynamic_cast<QToolBar*>(v.Widget.data()) && v.Widget != (main_ ? main_->statusBar() : nullptr)) {
      QWidget* parent = ContainerWidget(*c);
      if (v.Widget->parentWidget() != parent) v.Widget->setParent(parent);
      else v.Widget->raise();
    }
  }
  // Lines and shapes lie under the other controls, as on the platform, the earlier under the later.
  const std::vector<ui::Control*>& all = form_->Controls();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    ControlView& v = views_[*it];
    if (v.Widget && ((*it)->Type() == ControlType::Line || (*it)->Type() == ControlType::Shape)) v.Widget->lower();
  }
}

QWidget* FormView::CreateWidget(ControlView& v, QWidget* parent) {
  ui::Control* c = v.Model;
  QtBackend* b = backend_;
  switch (c->Type()) {
    case ControlType::Label: {
      auto* l = new CaptionLabel(parent);
      l->setWordWrap(true);
      l->setTextFormat(Qt::PlainText);
      return l;
    }
    case ControlType::TextBox:
    case ControlType::RichTextBox: {
      auto* t = static_cast<ui::TextBox*>(c);
      if (t->Data().MultiLine || c->Type() == ControlType::RichTextBox) {
        auto* e = new QPlainTextEdit(parent);
        e->setTabChangesFocus(true);
        QObject::connect(e, &QPlainTextEdit::textChanged, b,
                         [b, t, e] { b->TextEdited(*t, e->toPlainText(), e->textCursor().position()); });
        return e;
      }
      auto* e = new QLineEdit(parent);
      e->setFrame(true);
      QObject::connect(e, &QLineEdit::textEdited, b,
                       [b, t, e](const QString& s) { b->TextEdited(*t, s, e->cursorPosition()); });
      return e;
    }
    case ControlType::CommandButton: {
      auto* btn = new WrapButton(parent, &b->Fitter());
      btn->setAutoDefault(false);
      btn->setFocusPolicy(Qt::TabFocus);
      QObject::connect(btn, &QPushButton::clicked, b, [b, c] { b->Dispatch([c] { c->UserClick(); }); });
      return btn;
    }
    case ControlType::OptionButton: {
      auto* r = new WrapRadioButton(parent, &b->Fitter());
      r->setAutoExclusive(false);
      r->setFocusPolicy(Qt::TabFocus);
      QObject::connect(r, &QRadioButton::clicked, b, [b, c] { b->Dispatch([c] { c->UserClick(); }); });
      return r;
    }
    case ControlType::CheckBox: {
      auto* k = new WrapCheckBox(parent, &b->Fitter());
      k->setFocusPolicy(Qt::TabFocus);
      QObject::connect(k, &QCheckBox::clicked, b, [b, c] { b->Dispatch([c] { c->UserClick(); }); });
      return k;
    }
    case ControlType::Frame: return new FrameWidget(parent);
    case ControlType::ListBox:
    case ControlType::DirList:
    case ControlType::FileList: {
      auto* l = new QListWidget(parent);
      l->setFocusPolicy(Qt::TabFocus);
      l->setUniformItemSizes(true);
      auto* list = static_cast<ui::ListControl*>(c);
      // A row chosen by the mouse or the keys; a list taking the focus makes its first row
      // current without choosing it, which is no selection.
      QObject::connect(l, &QListWidget::itemSelectionChanged, b, [b, list, l] {
        if (b->Refreshing() || l->selectionMode() != QAbstractItemView::SingleSelection) return;
        const QList<QListWidgetItem*> chosen = l->selectedItems();
        if (chosen.size() != 1) return;
        const int row = l->row(chosen.front()) - FolderChainRows(list);
        if (row < 0) return;
        b->Dispatch([list, row] {
          if (list->ListIndex() != row) list->UserSelect(row);
        });
      });
      QObject::connect(l, &QListWidget::itemClicked, b, [b, list, l](QListWidgetItem* item) {
        if (l->selectionMode() == QAbstractItemView::SingleSelection) return;
        const int row = l->row(item);
        b->Dispatch([list, row] { list->UserSelect(row); });
      });
      QObject::connect(l, &QListWidget::itemDoubleClicked, b, [b, list, l](QListWidgetItem* item) {
        const int shown = l->row(item);
        b->Dispatch([list, shown] {
          if (list->Type() != ControlType::DirList) return list->UserDblClick();
          auto* dir = static_cast<ui::DirListBox*>(list);
          // A folder above goes up to it; a sub-folder opens.
          const std::vector<std::filesystem::path> chain = FolderChain(dir->Path());
          const int lead = static_cast<int>(chain.size());
          if (shown < lead) {
            if (dir->Usable() && shown != lead - 1) dir->SetPath(chain[static_cast<std::size_t>(shown)].string());
          } else {
            dir->UserOpen(shown - lead);
          }
        });
      });
      return l;
    }
    case ControlType::ComboBox:
    case ControlType::DriveList: {
      auto* box = new QComboBox(parent);
      box->setFocusPolicy(Qt::TabFocus);
      auto* list = static_cast<ui::ListControl*>(c);
      if (c->Type() == ControlType::ComboBox && static_cast<ui::ComboBox*>(c)->Style() != 2) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setFocusPolicy(Qt::StrongFocus);
        auto* cb = static_cast<ui::ComboBox*>(c);
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, b,
                         [b, cb](const QString& s) { b->Dispatch([cb, s] { cb->SetText(s.toStdString()); }); });
      }
      QObject::connect(box, qOverload<int>(&QComboBox::activated), b, [b, list](int row) {
        b->Dispatch([list, row] {
          if (row >= 0 && row < list->ListCount()) {
            if (list->Type() == ControlType::DriveList) {
              static_cast<ui::DriveListBox*>(list)->SetDrive(list->List(row));
            } else {
              list->UserSelect(row);
            }
          }
        });
      });
      return box;
    }
    case ControlType::PictureBox: {
      if (dynamic_cast<ui::DocumentBox*>(c) == nullptr) return new PictureWidget(parent);
      // A double click on the document, or Open of its right-click menu, opens it.
      auto* doc = new DocumentWidget(parent);
      Register(doc->MouseTarget(), c);
      // The document's view passes the right click on to the frame around it, which offers Open.
      doc->setContextMenuPolicy(Qt::CustomContextMenu);
      QObject::connect(doc, &QWidget::customContextMenuRequested, doc, [b, c, doc](const QPoint& at) {
        QMenu menu;
        QAction* open = menu.addAction(QObject::tr("Open"));
        open->setEnabled(c->Usable());
        if (menu.exec(doc->mapToGlobal(at)) == open) b->Dispatch([c] { c->UserDblClick(); });
      });
      return doc;
    }
    case ControlType::Image: return new ImageWidget(parent);
    case ControlType::Line: return new LineWidget(parent);
    case ControlType::Shape: return new ShapeWidget(parent);
    case ControlType::TabControl: {
      auto* t = new RowTabs(parent, &b->Fitter());
      auto* tab = static_cast<ui::TabControl*>(c);
      t->OnSelect = [b, tab](int i) {
        if (b->Refreshing() || i < 0) return;
        b->Dispatch([tab, i] { tab->UserSelectTab(i); });
      };
      return t;
    }
    case ControlType::UpDown: {
      auto* u = new UpDownWidget(parent);
      auto* ud = static_cast<ui::UpDown*>(c);
      QObject::connect(u->Up(), &QToolButton::clicked, b, [b, ud] { b->Dispatch([ud] { ud->UserUp(); }); });
      QObject::connect(u->Down(), &QToolButton::clicked, b, [b, ud] { b->Dispatch([ud] { ud->UserDown(); }); });
      return u;
    }
    case ControlType::ProgressBar: {
      auto* p = new QProgressBar(parent);
      p->setTextVisible(false);
      p->setRange(0, 10000);
      return p;
    }
    case ControlType::Toolbar: {
      auto* tb = new QToolBar(parent);
      tb->setMovable(false);
      return tb;
    }
    case ControlType::StatusBar: return new QStatusBar(parent);
    case ControlType::Timer:
    case ControlType::CommonDialog:
    case ControlType::Menu: return nullptr;
  }
  return nullptr;
}

void FormView::BuildMenus() {
  std::vector<ui::Control*> menus;
  for (ui::Control* c : form_->Controls()) {
    if (c->Type() == ControlType::Menu) menus.push_back(c);
  }
  if (menus.empty()) return;
  if (main_) {
    menuBar_ = main_->menuBar();
  } else {
    menuBar_ = new QMenuBar(window_);
    if (auto* l = window_->layout()) l->setMenuBar(menuBar_);
  }
  auto hasChildren = [&](ui::Control* m) {
    return std::any_of(menus.begin(), menus.end(), [m](ui::Control* o) { return o->Common().Container == m; });
  };
  QtBackend* b = backend_;
  for (ui::Control* m : menus) {
    ControlView& v = views_[m];
    QMenu* parentMenu = nullptr;
    if (ui::Control* up = m->Common().Container) {
      auto it = views_.find(up);
      if (it != views_.end()) parentMenu = it->second.Menu;
    }
    if (hasChildren(m)) {
      auto* menu = new QMenu(window_);
      menu->setObjectName(Q(m->FullName()));
      if (parentMenu) parentMenu->addMenu(menu);
      else menuBar_->addMenu(menu);
      v.Menu = menu;
      v.Action = menu->menuAction();
      Register(menu, m);
      // Opening a menu is its Click.
      QObject::connect(menu, &QMenu::aboutToShow, b, [b, m] { b->Dispatch([m] { m->UserClick(); }); });
    } else {
      auto* a = new QAction(window_);
      // The main window's shortcut keys work from every window of the program (not past a modal one).
      if (main_) a->setShortcutContext(Qt::ApplicationShortcut);
      if (parentMenu) parentMenu->addAction(a);
      else menuBar_->addAction(a);
      v.Action = a;
      QObject::connect(a, &QAction::triggered, b, [b, m] { b->Dispatch([m] { m->UserClick(); }); });
    }
    v.Action->setObjectName(Q(m->FullName()));
  }
}

QWidget* FormView::WidgetOf(const ui::Control& c) const {
  auto it = views_.find(&c);
  return it == views_.end() ? nullptr : it->second.Widget.data();
}

ui::Control* FormView::ControlOfAction(const QAction* a) const {
  for (auto& [c, v] : views_) {
    if (v.Action == a) return v.Model;
  }
  return nullptr;
}

void FormView::Reuse() {
  // The widgets keep what was last applied to them (places, fonts, colours, visibility are
  // compared with the model at the next whole refresh); only what the user may have changed in
  // a widget meanwhile is applied afresh.
  for (auto& [c, v] : views_) {
    v.Text.reset();
    v.SelStart.reset();
    v.SelLength.reset();
    v.TopIndex.reset();
  }
  changed_.clear();
  dirtyForm_ = true;
  modal_ = false;
  shownOnce_ = false;
  appliedShown_ = false;
  appliedClient_ = QSize();
  appliedPos_ = QPoint();
}

void FormView::Prepare() {
  if (!window_ || form_->IsShown()) return;
  captions_.reset();
  for (auto& [c, v] : views_) RefreshControl(v);
  captions_.reset();
  // The fonts of the labels, the one their captions are fitted in and the one they are drawn in
  // (which takes from the window what the label's leaves open), are looked up now, once a font:
  // a label whose caption comes at the show has not used them yet.
  std::vector<ui::Font> fitIn;
  std::vector<QFont> drawnIn;
  for (auto& [c, v] : views_) {
    if (!v.FitOf || !v.FontOf || !v.Widget) continue;
    if (std::find(fitIn.begin(), fitIn.end(), *v.FontOf) == fitIn.end()) {
      fitIn.push_back(*v.FontOf);
      backend_->Fitter().Learn(v.Font);
    }
    if (std::find(drawnIn.begin(), drawnIn.end(), v.Widget->font()) == drawnIn.end()) {
      drawnIn.push_back(v.Widget->font());
      LookUp(drawnIn.back());
    }
  }
  RefreshForm();  // the form is not shown: the window stays hidden
  DrawHidden();
  Reuse();
}

void FormView::DrawHidden() {
  // On pixels of the kind the screen's window holds, so that what the controls keep of this
  // drawing fits their first paint there (the main window's, which an MDI child paints into).
  QWidget* on = window_->window();
  if (on->backingStore() == nullptr && backend_->MainWindow() != nullptr) on = backend_->MainWindow();
  QBackingStore* store = on->backingStore();
  QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return;
  const auto* screen = static_cast<const QImage*>(device);
  // Controls keep no pixels drawn at another scale.
  if (screen->isNull() || screen->devicePixelRatio() != 1.0 || surface_->devicePixelRatioF() != 1.0) return;
  if (surface_->size().isEmpty()) return;
  QImage image(surface_->size(), screen->format());
  surface_->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
}

void FormView::MarkChanged(ui::Control* c) {
  if (c) changed_.push_back(c);
  else dirtyForm_ = true;
}

void FormView::Refresh(bool all) {
  if (!form_->Loaded() || !window_) return;
  captions_.reset();
  struct Forget {
    std::optional<std::map<const ui::Control*, std::string>>& captions;
    ~Forget() { captions.reset(); }
  } forget{captions_};
  if (all) {
    // In the form's order, the same at every run: a container's colours reach the controls in it
    // that take them from it, so the order must not follow where the controls lie in memory.
    // (Every view is of a control of the form: controls are never taken out of it.)
    for (const ui::Control* c : form_->Controls()) {
      if (auto it = views_.find(c); it != views_.end()) RefreshControl(it->second);
    }
  } else {
    std::vector<ui::Control*> changed;
    changed.swap(changed_);
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (ui::Control* c : changed) {
      auto it = views_.find(c);
      if (it != views_.end()) RefreshControl(it->second);
      // Hiding, disabling or moving a container reaches its contents; tab switches too.
      for (auto& [o, v] : views_) {
        if (o->Common().Container == c) RefreshControl(v);
      }
    }
  }
  changed_.clear();
  if (dirtyForm_ || all) RefreshForm();
  ApplyFocus();
}

void FormView::RefreshForm() {
  dirtyForm_ = false;
  const ui::FormProps& p = form_->Props();
  const TwipsScale s = Scale();
  window_->setWindowTitle(Q(p.Caption));
  if (const std::pair colours{p.BackColor, p.ForeColor}; appliedColours_ != colours) {
    const QColor back = ToQColor(p.BackColor, Theme());
    QPalette pal = surface_->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Active, QPalette::WindowText, ToQColor(p.ForeColor, Theme()));
    pal.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(p.ForeColor, Theme()));
    // The controls that take the form's text colour show it greyed while disabled.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, Theme().color(QPalette::Disabled, QPalette::WindowText));
    surface_->setPalette(pal);
    appliedColours_ = colours;
  }
  if (const QFont& font = backend_->FontFor(p.Font); surface_->font() != font) surface_->setFont(font);
  if (surface_->isEnabled() != p.Enabled) surface_->setEnabled(p.Enabled);
  if (p.MousePointer != 0) surface_->setCursor(CursorFor(p.MousePointer));
  else if (surface_->testAttribute(Qt::WA_SetCursor)) surface_->unsetCursor();
  if (p.Icon != appliedIcon_) {
    appliedIcon_ = p.Icon;
    if (!p.Icon.empty()) window_->setWindowIcon(QIcon(QPixmap::fromImage(LoadPicture(p.Icon))));
  }
  if (p.Picture != appliedPicture_) {
    appliedPicture_ = p.Picture;
    surface_->SetPicture(p.Picture.empty() ? QImage() : LoadPicture(p.Picture));
  }

  // The main window's "client" is its outer size: its client area is the MDI area.
  const QSize client = main_ ? QSize(s.ToPixels(p.Geometry.Width), s.ToPixels(p.Geometry.Height))
                             : QSize(s.ToPixels(p.ClientWidth), s.ToPixels(p.ClientHeight));
  const QPoint pos(s.ToPixels(p.Geometry.Left), s.ToPixels(p.Geometry.Top));
  if (main_) {
    if (pos != appliedPos_ || client != appliedClient_) {
      // The form's place is that of the whole window, title bar included, and the window stays
      // inside the screen's work area.
      QSize size = client;
      QPoint at = pos;
      if (QScreen* screen = main_->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize frame = main_->frameGeometry().size() - main_->geometry().size();
        size = size.boundedTo(area.size() - frame);
        at.setX(
            std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width() - frame.width())));
        at.setY(
            std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height() - frame.height())));
      }
      main_->resize(size);
      main_->move(at);
    }
  } else if (sub_) {
    if (client != appliedClient_ || pos != appliedPos_) {
      surface_->SetClientSize(client);
      surface_->resize(client);
      const QSize frame = sub_->isVisible() ? sub_->size() - surface_->size() : QSize(0, 0);
      sub_->resize(sub_->sizeHint().expandedTo(client + frame));
      sub_->move(pos);
    }
  } else {
    if (client != appliedClient_) {
      surface_->SetClientSize(client);
      if (p.BorderStyle == 2) {
        // Sizable: the user may drag it to another size (see QtBackend::UserResized).
        window_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        surface_->setMinimumSize(0, 0);
        surface_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        surface_->resize(client);
        window_->resize(window_->sizeHint());
      } else {
        window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
        surface_->setFixedSize(client);
      }
    }
    if (pos != appliedPos_) {
      // The form's place is that of its frame, title bar included. A window the window system
      // has not framed yet takes a move for its client's place: leave room for a frame like the
      // main window's.
      QPoint at = pos;
      if (window_->frameGeometry().topLeft() == window_->geometry().topLeft()) {
        if (QWidget* main = backend_->MainWindow()) at += main->geometry().topLeft() - main->frameGeometry().topLeft();
      }
      window_->move(at);
    }
  }
  appliedClient_ = client;
  appliedPos_ = pos;

  if (sub_) {
    Qt::WindowFlags f = Qt::SubWindow | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (p.BorderStyle == 0) f = Qt::SubWindow | Qt::FramelessWindowHint;
    else if (p.ControlBox) {
      f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (p.MinButton && p.BorderStyle == 2) f |= Qt::WindowMinimizeButtonHint;
      if (p.MaxButton && p.BorderStyle == 2) f |= Qt::WindowMaximizeButtonHint;
    }
    if (sub_->windowFlags() != f) sub_->setWindowFlags(f);
  }
  if (!sub_ && !main_) {
    Qt::WindowFlags f = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (p.BorderStyle == 0) f = Qt::Window | Qt::FramelessWindowHint;
    if (p.ControlBox && p.BorderStyle != 0) {
      f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (p.MinButton && p.BorderStyle == 2) f |= Qt::WindowMinimizeButtonHint;
      if (p.MaxButton && p.BorderStyle == 2) f |= Qt::WindowMaximizeButtonHint;
    }
    // Every window belongs to the main window and stays above it: a window manager keeps only
    // dialog-type windows over the window they belong to.
    QWidget* owner = backend_->MainWindow();
    if (p.BorderStyle == 3 || p.BorderStyle == 4 || modal_ || owner) f |= Qt::Dialog;
    if (window_->windowFlags() != f || (owner && window_->parentWidget() != owner)) {
      const bool was = window_->isVisible();
      if (owner && window_->parentWidget() != owner) {
        window_->setParent(owner, f);
      } else {
        window_->setWindowFlags(f);
      }
      if (was) window_->show();
    }
  }

  const bool want = form_->IsShown();
  const Qt::WindowModality modality = modal_ ? Qt::ApplicationModal : Qt::NonModal;
  if (!sub_ && window_->windowModality() != modality) {
    const bool was = window_->isVisible();
    if (was) window_->hide();
    window_->setWindowModality(modality);
    if (was && want) window_->show();
  }
  if (want) {
    if (!shownOnce_ && !main_ && !sub_ && (p.StartUpPosition == 1 || p.StartUpPosition == 2)) {
      QWidget* owner = backend_->MainWindow();
      const QRect over = (p.StartUpPosition == 1 && owner && owner->isVisible())
                             ? owner->frameGeometry()
                             : (window_->screen() ? window_->screen()->availableGeometry() : QRect(0, 0, 1024, 768));
      const QSize size = window_->sizeHint();
      window_->move(over.center() - QPoint(size.width() / 2, size.height() / 2));
      appliedPos_ = window_->pos();
    }
    shownOnce_ = true;
    // A window hidden by its form's Hide or Unload (at once, or left on screen until this refresh)
    // and shown again comes to the front.
    const bool appearing = !window_->isVisible();
    if (appearing) {
      if (p.WindowState == 2) window_->showMaximized();
      else if (p.WindowState == 1) window_->showMinimized();
      else window_->show();
    } else if (p.WindowState == 2 && !window_->isMaximized()) {
      window_->showMaximized();
    } else if (p.WindowState == 0 && (window_->isMaximized() || window_->isMinimized())) {
      window_->showNormal();
    }
    if (sub_) surface_->show();
    if (!appliedShown_ || appearing) {
      window_->raise();
      if (sub_ && backend_->MdiArea()) backend_->MdiArea()->setActiveSubWindow(sub_);
      else backend_->AskKeys(*window_);
    }
  } else if (window_->isVisible()) {
    const bool keys = QtBackend::HasTheKeys(*window_);
    window_->hide();
    if (keys) backend_->KeysToActiveForm();
  }
  appliedShown_ = want;
}

void FormView::RefreshCommon(ControlView& v, QWidget* w) {
  const ui::CommonProps& p = v.Model->Common();
  ui::Control* box = p.Container;
  // A control moved into another container at run time.
  if (QWidget* parent = ContainerWidget(*v.Model); w->parentWidget() != parent) {
    w->setParent(parent);
    v.Fresh = true;
  }
  bool onPage = true;
  if (box && box->Type() == ControlType::TabControl && p.ContainerTab >= 0) {
    onPage = static_cast<ui::TabControl*>(box)->Data().Tab == p.ContainerTab;
  }
  if (!v.Geometry || *v.Geometry != p.Geometry || v.Fresh) {
    if (v.Model->Type() != ControlType::Line) {
      const TwipsScale s = Scale();
      QPoint origin;
      if (auto* pic = dynamic_cast<QFrame*>(w->parentWidget()); pic && box && box->Type() == ControlType::PictureBox) {
        origin = pic->contentsRect().topLeft();
      }
      w->setGeometry(
          s.ToPixels(p.Geometry.Left, p.Geometry.Top, p.Geometry.Width, p.Geometry.Height).translated(origin));
    }
    v.Geometry = p.Geometry;
  }
  const bool visible = p.Visible && onPage;
  if (w->isVisibleTo(w->parentWidget()) != visible || v.Fresh) w->setVisible(visible);
  // A control of a disabled container is disabled with it.
  if (w->isEnabledTo(w->parentWidget()) != p.Enabled || v.Fresh) w->setEnabled(p.Enabled);
  // The font is made anew only when the model's changed: making it is much of a refresh that
  // changes nothing.
  if (v.Fresh || !v.FontOf || *v.FontOf != p.Font) {
    v.Font = backend_->FontFor(p.Font);
    v.FontOf = p.Font;
    if (w->font() != v.Font) w->setFont(v.Font);
  }
  const QString tip = Q(p.ToolTipText);
  if (w->toolTip() != tip) w->setToolTip(tip);
  const QString what = p.WhatsThisHelpID ? QString::number(p.WhatsThisHelpID) : QString();
  if (w->whatsThis() != what) w->setWhatsThis(what);
  if (std::pair<int, std::string> pointer{p.MousePointer, p.MouseIcon}; v.Fresh || v.Pointer != pointer) {
    const QCursor* custom =
        p.MousePointer == ui::pointer::Custom && !p.MouseIcon.empty() ? backend_->CustomPointer(p.MouseIcon) : nullptr;
    if (custom != nullptr) w->setCursor(*custom);
    else if (p.MousePointer == ui::pointer::Default || p.MousePointer == ui::pointer::Custom) {
      if (w->testAttribute(Qt::WA_SetCursor)) w->unsetCursor();
    } else {
      w->setCursor(CursorFor(p.MousePointer));
    }
    v.Pointer = std::move(pointer);
  }

  // The palette is made anew only when the model's colours changed.
  const std::pair made{p.BackColor, p.ForeColor};
  if (v.ColoursOf == made) return;
  v.ColoursOf = made;
  QPalette pal = w->palette();
  const QColor back = ToQColor(p.BackColor, Theme());
  const QColor fore = ToQColor(p.ForeColor, Theme());
  // The back colour holds in every state; the text colour only while the control is enabled, so a
  // disabled control shows its text greyed, whatever colour it was given.
  auto colours = [&](QPalette::ColorRole backRole, QPalette::ColorRole foreRole) {
    pal.setColor(backRole, back);
    pal.setColor(QPalette::Active, foreRole, fore);
    pal.setColor(QPalette::Inactive, foreRole, fore);
    pal.setColor(QPalette::Disabled, foreRole, QApplication::palette().color(QPalette::Disabled, foreRole));
  };
  switch (v.Model->Type()) {
    case ControlType::TextBox:
    case ControlType::RichTextBox:
    case ControlType::ListBox:
    case ControlType::ComboBox:
    case ControlType::DirList:
    case ControlType::FileList:
    case ControlType::DriveList:
      colours(QPalette::Base, QPalette::Text);
      // A disabled box of the usual white is greyed, so that the engineer sees why Tab passes
      // it by; one given a colour of its own keeps it.
      if (p.BackColor == ui::sys::WindowBackground)
        pal.setColor(QPalette::Disabled, QPalette::Base, Theme().color(QPalette::Disabled, QPalette::Base));
      break;
    case ControlType::CommandButton: colours(QPalette::Button, QPalette::ButtonText); break;
    default: colours(QPalette::Window, QPalette::WindowText); break;
  }
  if (pal != w->palette()) w->setPalette(pal);
}

void FormView::RefreshControl(ControlView& v) {
  ui::Control* c = v.Model;
  switch (c->Type()) {
    case ControlType::Menu: RefreshMenu(v); return;
    case ControlType::Toolbar: RefreshToolbar(v); break;
    case ControlType::StatusBar: RefreshStatusBar(v); break;
    default: break;
  }
  QWidget* w = v.Widget;
  if (!w) return;
  const bool inMain = main_ && (c->Type() == ControlType::Toolbar || c->Type() == ControlType::StatusBar);
  if (inMain) {
    w->setVisible(c->Common().Visible);
    w->setEnabled(c->Common().Enabled);
  } else {
    RefreshCommon(v, w);
  }
  v.Fresh = false;

  switch (c->Type()) {
    case ControlType::Label: RefreshLabel(v, c, w); break;
    case ControlType::TextBox:
    case ControlType::RichTextBox: RefreshTextBox(v, c, w); break;
    case ControlType::CommandButton: RefreshButton(v, c, w); break;
    case ControlType::OptionButton: RefreshOptionButton(c, w); break;
    case ControlType::CheckBox: RefreshCheckBox(c, w); break;
    case ControlType::Frame: RefreshFrame(c, w); break;
    case ControlType::ListBox:
    case ControlType::DirList:
    case ControlType::FileList: RefreshList(v, c, w); break;
    case ControlType::ComboBox:
    case ControlType::DriveList: RefreshComboBox(c, w); break;
    case ControlType::PictureBox: RefreshPicture(c, w); break;
    case ControlType::Image: RefreshImage(c, w); break;
    case ControlType::Line: RefreshLine(c, w); break;
    case ControlType::Shape: RefreshShape(c, w); break;
    case ControlType::TabControl: RefreshTabs(c, w); break;
    case ControlType::ProgressBar: RefreshProgressBar(c, w); break;
    case ControlType::UpDown:
    case ControlType::Toolbar:
    case ControlType::StatusBar:
    case ControlType::Timer:
    case ControlType::CommonDialog:
    case ControlType::Menu: break;
  }
}

void FormView::RefreshLabel(ControlView& v, ui::Control* c, QWidget* w) {
  auto* l = As<QLabel>(w);
  const auto& d = static_cast<ui::Label*>(c)->Data();
  // A letter after "&" is the label's access key: drawn underlined, it moves the focus to the
  // control after the label (the label is its own buddy; the backend takes the shortcut).
  // Made anew only when the caption changed.
  if (!v.Caption || v.Caption->first != d.Caption) {
    const bool keyed = std::isalnum(static_cast<unsigned char>(ui::text::AccessKeyOf(d.Caption))) != 0;
    v.Caption.emplace(d.Caption, keyed ? Q(d.Caption) : LabelText(d.Caption));
    v.Keyed = keyed;
  }
  const bool keyed = v.Keyed;
  const QString& text = v.Caption->second;
  if (l->buddy() != (keyed ? l : nullptr)) l->setBuddy(keyed ? l : nullptr);
  if (l->text() != text) l->setText(text);
  const Qt::Alignment h = d.Alignment == 1 ? Qt::AlignRight : d.Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  if (l->alignment() != (h | Qt::AlignTop)) l->setAlignment(h | Qt::AlignTop);
  const int frame = d.BorderStyle ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
  if (l->frameStyle() != frame) l->setFrameStyle(frame);
  if (l->autoFillBackground() != (d.BackStyle == 1)) {
    l->setAutoFillBackground(d.BackStyle == 1);
    SyncOpaque(*l);
  }
  if (d.AutoSize) {
    const QSize hint = l->sizeHint();
    if (l->size() != hint) l->resize(d.WordWrap ? QSize(l->width(), l->heightForWidth(l->width())) : hint);
  } else {
    // A caption too long for its label is drawn narrower rather than cut; fitted again only when
    // the caption, the room or the font changed.
    auto fit = std::make_tuple(text, l->size(), *v.FontOf);
    if (v.FitOf != fit) {
      QString shown = text;
      if (!keyed) shown.replace("&", "&&");
      v.Fitted = backend_->Fitter().Fitting(v.Font, l->rect(), shown, false);
      v.FitOf = std::move(fit);
    }
    // The widget takes from its parent what the fitted font leaves open: set again only when the
    // fitted font or the font the widget shows changed since it was set.
    const bool asSet = v.FittedSet && v.FittedSet->first == v.Fitted &&
                       v.FittedSet->first.resolveMask() == v.Fitted.resolveMask() && v.FittedSet->second == l->font();
    if (l->font() != v.Fitted && !asSet) {
      l->setFont(v.Fitted);
      v.FittedSet.emplace(v.Fitted, l->font());
    }
  }
}

void FormView::RefreshTextBox(ControlView& v, ui::Control* c, QWidget* w) {
  auto* t = static_cast<ui::TextBox*>(c);
  const auto& d = t->Data();
  const QString text = Q(d.Text);
  const int selStart = WidgetPos(d.Text, d.SelStart);
  const int selEnd = WidgetPos(d.Text, d.SelStart + d.SelLength);
  const bool selChanged = v.SelStart != d.SelStart || v.SelLength != d.SelLength;
  if (auto* e = As<QLineEdit>(w)) {
    // Each only when it differs: setting even the same maximum length drops the selection.
    if (e->isReadOnly() != d.Locked) e->setReadOnly(d.Locked);
    // The maximum length limits typing only: a longer text the program puts in is shown whole.
    const int maxLength = d.MaxLength > 0 ? std::max(d.MaxLength, static_cast<int>(text.size())) : 32767;
    if (e->maxLength() != maxLength) e->setMaxLength(maxLength);
    const QLineEdit::EchoMode echo = d.PasswordChar.empty() ? QLineEdit::Normal : QLineEdit::Password;
    if (e->echoMode() != echo) e->setEchoMode(echo);
    const Qt::Alignment align = d.Alignment == 1 ? Qt::AlignRight : d.Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    if (e->alignment() != align) e->setAlignment(align);
    const bool textChanged = e->text() != text;
    if (textChanged) e->setText(text);
    if (textChanged || selChanged) e->setSelection(selStart, selEnd - selStart);
    if (textChanged || selChanged) {
      // setSelection leaves the cursor at the end of the selection, as the platform does.
      if (d.SelLength == 0) e->setCursorPosition(selStart);
    }
  } else if (auto* p = As<QPlainTextEdit>(w)) {
    p->setReadOnly(d.Locked);
    QString plain = text;
    plain.replace("\r\n", "\n");
    const bool textChanged = p->toPlainText() != plain;
    if (textChanged) {
      const QSignalBlocker block(p);
      p->setPlainText(plain);
    }
    if (textChanged || selChanged) {
      QTextCursor cur = p->textCursor();
      const int len = static_cast<int>(plain.size());
      cur.setPosition(std::min(selStart, len));
      cur.setPosition(std::min(selEnd, len), QTextCursor::KeepAnchor);
      const QSignalBlocker block(p);
      p->setTextCursor(cur);
    }
  }
  v.SelStart = d.SelStart;
  v.SelLength = d.SelLength;
}

namespace {

// By the control's type, which only its own class gives (asked for every control of the window
// at each refresh that has buttons).
const std::string* CaptionOf(const ui::Control* c) {
  switch (c->Type()) {
    case ControlType::CommandButton: return &static_cast<const ui::CommandButton*>(c)->Caption();
    case ControlType::OptionButton: return &static_cast<const ui::OptionButton*>(c)->Caption();
    case ControlType::CheckBox: return &static_cast<const ui::CheckBox*>(c)->Caption();
    case ControlType::Label: return &static_cast<const ui::Label*>(c)->Caption();
    case ControlType::Frame: return &static_cast<const ui::Frame*>(c)->Caption();
    default: return nullptr;
  }
}

}  // namespace

bool FormView::OwnsAccessKey(char letter) const {
  const auto buttons = ButtonCaptions();
  for (const ui::Control* c : form_->Controls()) {
    if (!c->Common().Visible) continue;
    if (c->Type() == ControlType::CommandButton) {
      if (ui::text::AccessKeyOf(buttons.at(c)) == letter) return true;
    } else if (const std::string* caption = CaptionOf(c)) {
      if (ui::text::AccessKeyOf(*caption) == letter) return true;
    } else if (c->Type() == ControlType::TabControl) {
      const auto* tabs = static_cast<const ui::TabControl*>(c);
      for (const auto& page : tabs->Data().Pages) {
        if (ui::text::AccessKeyOf(page.Caption) == letter) return true;
      }
    }
  }
  return false;
}

// A button's caption with an access key: one without gets the first free letter, after the keys
// that the window's captions name and those of the buttons made before it, so that Alt reaches
// every button of the window.
// A button that shows only its picture has no caption to underline: its key is named by the
// letter its tool tip would show, so that it is reached without changing its look.
std::map<const ui::Control*, std::string> FormView::ButtonCaptions() const {
  std::map<const ui::Control*, std::string> captions;
  std::string taken;
  for (const ui::Control* c : form_->Controls()) {
    if (const std::string* caption = CaptionOf(c))
      if (const char key = ui::text::AccessKeyOf(*caption)) taken += key;
    if (c->Type() == ControlType::TabControl) {
      const auto* tabs = static_cast<const ui::TabControl*>(c);
      for (const auto& page : tabs->Data().Pages) {
        if (const char key = ui::text::AccessKeyOf(page.Caption)) taken += key;
      }
    }
  }
  auto keyText = [](const ui::Control* c) -> const std::string& {
    const auto* b = static_cast<const ui::CommandButton*>(c);
    return b->Caption().empty() && b->Data().Style == 1 ? c->Common().ToolTipText : b->Caption();
  };
  for (const ui::Control* c : form_->Controls()) {
    if (c->Type() != ControlType::CommandButton) continue;
    const std::string& caption = keyText(c);
    std::string shown = ui::text::WithAccessKey(caption, taken);
    if (shown != caption) taken += ui::text::AccessKeyOf(shown);
    captions.emplace(c, std::move(shown));
  }
  return captions;
}

void FormView::RefreshButton(ControlView& v, ui::Control* c, QWidget* w) {
  auto* btn = As<QPushButton>(w);
  const auto& d = static_cast<ui::CommandButton*>(c)->Data();
  if (!captions_) captions_ = ButtonCaptions();
  const std::string& keyed = (*captions_)[c];
  const bool pictureOnly = d.Caption.empty() && d.Style == 1;
  const QString caption = pictureOnly ? QString() : Q(keyed);
  if (btn->text() != caption) btn->setText(caption);
  if (pictureOnly) {
    // After the text, which sets the shortcut from its own letter.
    const char key = ui::text::AccessKeyOf(keyed);
    const QKeySequence keys = key != 0 ? QKeySequence(QString("Alt+") + QChar(key).toUpper()) : QKeySequence();
    if (btn->shortcut() != keys) btn->setShortcut(keys);
  }
  if (btn->isDefault() != d.Default) btn->setDefault(d.Default);
  const std::string pic = d.Style == 1 ? d.Picture : std::string();
  if (v.Extra != pic) {
    v.Extra = pic;
    const QImage img = pic.empty() ? QImage() : LoadPicture(pic);
    btn->setIcon(QIcon(QPixmap::fromImage(img)));
    btn->setIconSize(img.size());
  }
}

void FormView::RefreshOptionButton(ui::Control* c, QWidget* w) {
  auto* r = As<QRadioButton>(w);
  const auto& d = static_cast<ui::OptionButton*>(c)->Data();
  if (r->text() != Q(d.Caption)) r->setText(Q(d.Caption));
  if (r->isChecked() != d.Value) r->setChecked(d.Value);
}

void FormView::RefreshCheckBox(ui::Control* c, QWidget* w) {
  auto* k = As<QCheckBox>(w);
  const auto& d = static_cast<ui::CheckBox*>(c)->Data();
  if (k->text() != Q(d.Caption)) k->setText(Q(d.Caption));
  k->setTristate(d.Value == 2);
  const Qt::CheckState st = d.Value == 1 ? Qt::Checked : d.Value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
  if (k->checkState() != st) k->setCheckState(st);
}

void FormView::RefreshFrame(ui::Control* c, QWidget* w) {
  const auto& d = static_cast<ui::Frame*>(c)->Data();
  static_cast<FrameWidget*>(w)->Set(Q(d.Caption), d.BorderStyle);
  if (!w->autoFillBackground()) {
    w->setAutoFillBackground(true);
    SyncOpaque(*w);
  }
}

void FormView::RefreshList(ControlView& v, ui::Control* c, QWidget* w) {
  auto* l = As<QListWidget>(w);
  auto* list = static_cast<ui::ListControl*>(c);
  const auto& items = list->ListData().Items;
  int multi = 0, style = 0;
  if (c->Type() == ControlType::ListBox) {
    multi = static_cast<ui::ListBox*>(c)->MultiSelect();
    style = static_cast<ui::ListBox*>(c)->Style();
  }
  l->setSelectionMode(multi == 1   ? QAbstractItemView::MultiSelection
                      : multi == 2 ? QAbstractItemView::ExtendedSelection
                      : style == 1 ? QAbstractItemView::NoSelection
                                   : QAbstractItemView::SingleSelection);
  // A folder list shows its path's folders, then the sub-folders one step further in.
  std::vector<QString> texts;
  int lead = 0;
  if (c->Type() == ControlType::DirList) {
    const std::vector<std::filesystem::path> chain = FolderChain(static_cast<ui::DirListBox*>(c)->Path());
    lead = static_cast<int>(chain.size());
    for (int depth = 0; depth < lead; ++depth) {
      const std::filesystem::path& folder = chain[static_cast<std::size_t>(depth)];
      const std::string name = folder.has_filename() ? folder.filename().string() : folder.string();
      texts.push_back(QString(2 * depth, ' ') + Q(name));
    }
  }
  for (const auto& it : items) texts.push_back(QString(2 * lead, ' ') + Q(it.Text));
  bool same = l->count() == static_cast<int>(texts.size());
  for (int i = 0; same && i < l->count(); ++i) same = l->item(i)->text() == texts[static_cast<std::size_t>(i)];
  if (!same) {
    l->clear();
    const QStyle* st = l->style();
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
      auto* item = new QListWidgetItem(texts[static_cast<std::size_t>(i)], l);
      if (c->Type() == ControlType::DirList)
        item->setIcon(st->standardIcon(i < lead ? QStyle::SP_DirOpenIcon : QStyle::SP_DirIcon));
    }
  }
  for (int i = lead; i < l->count(); ++i) {
    QListWidgetItem* item = l->item(i);
    const bool sel = items[static_cast<std::size_t>(i - lead)].Selected;
    if (style == 1) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(sel ? Qt::Checked : Qt::Unchecked);
    } else if (item->isSelected() != sel) {
      item->setSelected(sel);
    }
  }
  const int idx = list->ListData().ListIndex;
  // Without a sub-folder chosen, the folder list marks the folder it is in.
  const int shown = idx >= 0 ? idx + lead : lead - 1;
  if (l->currentRow() != shown) {
    l->setCurrentRow(shown, multi || style ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
  }
  if (shown < 0) l->clearSelection();
  const int top = list->ListData().TopIndex;
  if (v.TopIndex != top && top >= 0 && top + lead < l->count())
    l->scrollToItem(l->item(top == 0 ? 0 : top + lead), QAbstractItemView::PositionAtTop);
  v.TopIndex = top;
}

void FormView::RefreshComboBox(ui::Control* c, QWidget* w) {
  auto* box = As<QComboBox>(w);
  auto* list = static_cast<ui::ListControl*>(c);
  const auto& items = list->ListData().Items;
  bool same = box->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < box->count(); ++i) same = box->itemText(i) == Q(items[static_cast<std::size_t>(i)].Text);
  if (!same) {
    box->clear();
    for (const auto& it : items) box->addItem(Q(it.Text));
  }
  const int idx = list->ListData().ListIndex;
  if (box->currentIndex() != idx) box->setCurrentIndex(idx);
  if (c->Type() == ControlType::ComboBox && box->isEditable()) {
    const QString text = Q(static_cast<ui::ComboBox*>(c)->Text());
    if (box->currentText() != text) box->setEditText(text);
  } else if (c->Type() == ControlType::DriveList) {
    const QString drive = Q(static_cast<ui::DriveListBox*>(c)->Drive());
    if (box->findText(drive) < 0) box->addItem(drive);
    box->setCurrentIndex(box->findText(drive));
  }
}

void FormView::RefreshPicture(ui::Control* c, QWidget* w) {
  if (auto* box = dynamic_cast<ui::DocumentBox*>(c)) {
    static_cast<DocumentWidget*>(w)->SetDocument(Q(box->SourceDoc()));
    return;
  }
  auto* pic = static_cast<PictureWidget*>(w);
  const auto& d = static_cast<ui::PictureBox*>(c)->Data();
  pic->Set(d);
  pic->setAutoFillBackground(false);
  if (d.AutoSize && !pic->Picture().isNull()) {
    const int frame = 2 * pic->frameWidth();
    pic->resize(pic->Picture().size() + QSize(frame, frame));
  }
}

void FormView::RefreshImage(ui::Control* c, QWidget* w) {
  auto* img = static_cast<ImageWidget*>(w);
  auto* m = static_cast<ui::Image*>(c);
  img->Set(m->Picture(), m->Stretch());
}

void FormView::RefreshLine(ui::Control* c, QWidget* w) {
  auto* line = static_cast<LineWidget*>(w);
  const auto& d = static_cast<ui::Line*>(c)->Data();
  const TwipsScale s = Scale();
  line->SetLine(QPoint(s.ToPixels(d.X1), s.ToPixels(d.Y1)), QPoint(s.ToPixels(d.X2), s.ToPixels(d.Y2)),
                ToQColor(d.BorderColor, Theme()), d.BorderWidth, d.BorderStyle);
}

void FormView::RefreshShape(ui::Control* c, QWidget* w) {
  auto* shape = static_cast<ShapeWidget*>(w);
  const auto& d = static_cast<ui::Shape*>(c)->Data();
  ShapeLook look;
  look.Shape = d.ShapeKind;
  look.BackStyle = d.BackStyle;
  look.BorderStyle = d.BorderStyle;
  look.BorderWidth = d.BorderWidth;
  look.FillStyle = d.FillStyle;
  look.BackColor = ToQColor(c->Common().BackColor, Theme());
  look.BorderColor = ToQColor(d.BorderColor, Theme());
  look.FillColor = ToQColor(d.FillColor, Theme());
  shape->SetLook(look);
}

void FormView::RefreshTabs(ui::Control* c, QWidget* w) {
  auto* t = static_cast<RowTabs*>(w);
  const auto& d = static_cast<ui::TabControl*>(c)->Data();
  std::vector<RowTabs::Tab> tabs;
  for (const auto& page : d.Pages) tabs.push_back({Q(page.Caption), page.Enabled, page.Visible});
  t->SetTabs(std::move(tabs), d.Tab, d.TabsPerRow, Scale().ToPixels(d.TabHeight));
  if (!t->autoFillBackground()) {
    t->setAutoFillBackground(true);
    SyncOpaque(*t);
  }
}

void FormView::RefreshProgressBar(ui::Control* c, QWidget* w) {
  auto* p = As<QProgressBar>(w);
  auto* m = static_cast<ui::ProgressBar*>(c);
  const double span = m->Max() - m->Min();
  const int value = span > 0 ? static_cast<int>(std::lround((m->Value() - m->Min()) / span * 10000.0)) : 0;
  if (p->value() != value) p->setValue(std::clamp(value, 0, 10000));
}

void FormView::RefreshMenu(ControlView& v) {
  if (!v.Action) return;
  auto* m = static_cast<ui::Menu*>(v.Model);
  const auto& d = m->Data();
  const auto& p = m->Common();
  QAction* a = v.Action;
  const bool separator = d.Caption == "-" && !v.Menu;
  if (a->isSeparator() != separator) a->setSeparator(separator);
  // A separator with a text would show it as a section title.
  const QString text = separator ? QString() : Q(d.Caption);
  if (a->text() != text) a->setText(text);
  a->setVisible(p.Visible);
  a->setEnabled(p.Enabled);
  if (!v.Menu) {
    a->setCheckable(d.Checked);
    if (a->isChecked() != d.Checked) a->setChecked(d.Checked);
  }
  const QKeySequence keys(Q(d.Shortcut));
  if (a->shortcut() != keys) a->setShortcut(keys);
}

void FormView::RefreshToolbar(ControlView& v) {
  auto* tb = As<QToolBar>(v.Widget);
  if (!tb) return;
  auto* model = static_cast<ui::Toolbar*>(v.Model);
  const auto& buttons = model->Buttons();
  QtBackend* b = backend_;
  while (v.Buttons.size() < buttons.size()) {
    const std::size_t i = v.Buttons.size();
    QAction* a = nullptr;
    if (buttons[i].Style == 3) {
      a = tb->addSeparator();
    } else {
      a = tb->addAction(QString());
      const std::string key = buttons[i].Key;
      QObject::connect(a, &QAction::triggered, b,
                       [b, model, key] { b->Dispatch([model, key] { model->UserClickButton(key); }); });
    }
    a->setObjectName(Q(model->FullName() + "." + buttons[i].Key));
    v.Buttons.emplace_back(a);
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QAction* a = v.Buttons[i];
    if (!a) continue;
    const auto& bt = buttons[i];
    a->setVisible(bt.Visible);
    if (bt.Style == 3) continue;
    a->setEnabled(bt.Enabled);
    a->setToolTip(Q(bt.ToolTipText.empty() ? bt.Caption : bt.ToolTipText));
    a->setText(Q(bt.Caption.empty() ? bt.Key : bt.Caption));
    if (a->property("plzImage").toString() != Q(bt.Image)) {
      a->setProperty("plzImage", Q(bt.Image));
      const QImage img = bt.Image.empty() ? QImage() : LoadPicture(bt.Image);
      a->setIcon(QIcon(QPixmap::fromImage(img)));
    }
    a->setCheckable(bt.Style == 1 || bt.Value == 1);
    a->setChecked(bt.Value == 1);
  }
  bool anyIcon = std::any_of(buttons.begin(), buttons.end(), [](auto& x) { return !x.Image.empty(); });
  tb->setToolButtonStyle(anyIcon ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
}

void FormView::RefreshStatusBar(ControlView& v) {
  auto* bar = As<QStatusBar>(v.Widget);
  if (!bar) return;
  auto* model = static_cast<ui::StatusBar*>(v.Model);
  const auto& panels = model->Panels();
  while (v.Panels.size() < panels.size()) {
    auto* w = new PanelWidget(bar);
    const int index = static_cast<int>(v.Panels.size()) + 1;
    w->setObjectName(Q(model->FullName() + "." + std::to_string(index)));
    w->setProperty("plzPanel", index);
    Register(w, model);
    bar->addWidget(w, index == static_cast<int>(panels.size()) ? 1 : 0);
    v.Panels.emplace_back(w);
  }
  const TwipsScale s = Scale();
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (auto* w = static_cast<PanelWidget*>(v.Panels[i].data())) w->Set(panels[i], s.ToPixels(panels[i].Width));
  }
}

void FormView::ApplyFocus() {
  // Only the active form: giving another MDI child the focus would activate it.
  if (!window_ || !window_->isVisible() || form_->TheUi().ActiveForm() != form_) return;
  ui::Control* focus = form_->ActiveControl();
  QWidget* want = focus ? WidgetOf(*focus) : nullptr;
  if (!want || !want->isVisible() || !want->isEnabled()) return;
  QWidget* top = sub_ ? static_cast<QWidget*>(sub_) : window_->window();
  if (top->focusWidget() != want || QApplication::focusWidget() != want) want->setFocus(Qt::OtherFocusReason);
}

}  // namespace plz::qtui
