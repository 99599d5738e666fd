#include "qtui/CaptionWidgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

namespace plz::qtui {

int CaptionFlags(bool centred) {
  return Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft);
}

QRect CaptionRoom(CaptionKind kind, const QSize& size, const QWidget* styleFrom) {
  const QStyle* style = styleFrom ? styleFrom->style() : QApplication::style();
  const QRect all(QPoint(0, 0), size);
  switch (kind) {
    case CaptionKind::Button: return all.adjusted(2, 1, -2, -1);
    case CaptionKind::Check:
    case CaptionKind::Option: {
      const bool check = kind == CaptionKind::Check;
      // The platform's box is 13 pixels with the caption 4 pixels beside it.
      const int box =
          std::max(13, style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth));
      return all.adjusted(box + 4, 0, 0, 0);
    }
    case CaptionKind::Label: return all;
    case CaptionKind::Tab: return all.adjusted(2, 1, -2, -1);
  }
  return all;
}

namespace {

// Whether `shown`, a caption as drawn (its access-key marks taken out), lies on one line within
// `width`, every character drawn by the font itself: no break then falls in it, and its line is as
// high as any other line of the font's own characters.
bool OnOneLine(const QFontMetrics& fm, FontFacts& facts, const QString& shown, int width) {
  if (!facts.Draws(fm, QLatin1Char('0'))) return false;
  for (const QChar c : shown) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7f || u == 0xad || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return false;
    if (!facts.Draws(fm, c)) return false;
  }
  // The layout keeps a line whole when its text and the overhang of its last glyph fit: room for
  // the widest overhang of the font, and a pixel for the width measured being rounded.
  return fm.horizontalAdvance(shown) + 1 + std::max(0, -fm.minRightBearing()) <= width;
}

// `wordWidth(fm, word)`: the word's width in the font of `fm`, whose `facts` are those of the font;
// `laidOut` counts the captions laid out.
template <class WordWidth>
bool FitsRoom(const QRegularExpression& spaces, const QFont& font, FontFacts& facts, const QRect& room,
              const QString& caption, bool centred, const WordWidth& wordWidth, qsizetype* laidOut = nullptr) {
  if (caption.isEmpty()) return true;
  const QFontMetrics fm(font);
  QString plain = caption;
  plain.replace("&&", QString(QChar(0x1)));
  plain.remove('&');
  plain.replace(QChar(0x1), "&");
  // A caption that fits the room's width on one line needs no layout.
  if (OnOneLine(fm, facts, plain, room.width())) return facts.LineHeight(fm) <= room.height();
  // A word wider than the room would be broken inside it, which the platform never does.
  for (const QString& word : plain.split(spaces, Qt::SkipEmptyParts)) {
    if (wordWidth(fm, word) > room.width()) return false;
  }
  if (laidOut) ++*laidOut;
  const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 100000), CaptionFlags(centred), caption);
  return needed.height() <= room.height();
}

// The stretch the caption is drawn at, 0 for the font's own; `narrower(i)`: the font at
// kCaptionStretches[i].
template <class Fits, class Narrower>
int FittingStretch(const QFont& font, const Fits& fits, const Narrower& narrower) {
  if (fits(font)) return 0;
  const int base = font.stretch() > 0 ? font.stretch() : 100;
  int last = 0;
  for (std::size_t i = 0; i < std::size(kCaptionStretches); ++i) {
    if (kCaptionStretches[i] >= base) continue;
    last = kCaptionStretches[i];
    if (fits(narrower(i))) return last;
  }
  return last;
}

QFont AtStretch(const QFont& font, int stretch) {
  if (stretch == 0) return font;
  QFont f = font;
  f.setStretch(stretch);
  return f;
}

int MeasuredWidth(const QFontMetrics& fm, const QString& word) { return fm.horizontalAdvance(word); }

}  // namespace

int FontFacts::LineHeight(const QFontMetrics& fm) {
  if (!lineHeight_) {
    asked_ = true;
    lineHeight_ = fm.boundingRect(QRect(0, 0, 100000, 100000), CaptionFlags(false), QStringLiteral("0")).height();
  }
  return *lineHeight_;
}

bool FontFacts::Draws(const QFontMetrics& fm, QChar c) {
  const char16_t u = c.unicode();
  asked_ = true;
  if (u >= known_.size()) return fm.inFont(c);
  if (!known_[u]) {
    known_[u] = true;
    drawn_[u] = fm.inFont(c);
  }
  return drawn_[u];
}

void LookUp(const QFont& font) { QFontMetrics(font).ascent(); }

bool CaptionFits(const QFont& font, const QRect& room, const QString& caption, bool centred) {
  FontFacts facts;
  return FitsRoom(QRegularExpression(QStringLiteral("\\s+")), font, facts, room, caption, centred, MeasuredWidth);
}

QFont FittingFont(const QFont& font, const QRect& room, const QString& caption, bool centred) {
  const QRegularExpression spaces(QStringLiteral("\\s+"));
  const auto fits = [&](const QFont& f) {
    FontFacts facts;
    return FitsRoom(spaces, f, facts, room, caption, centred, MeasuredWidth);
  };
  return AtStretch(font,
                   FittingStretch(font, fits, [&](std::size_t i) { return AtStretch(font, kCaptionStretches[i]); }));
}

bool FitsInFittingFont(const QFont& font, const QRect& room, const QString& caption, bool centred,
                       QHash<QFont, FontFacts>& facts) {
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  // FittingStretch stops at the first rendering that fits, else after the narrowest failed.
  bool fitted = false;
  FittingStretch(
      font,
      [&](const QFont& f) {
        fitted = FitsRoom(spaces, f, facts[f], room, caption, centred, MeasuredWidth);
        return fitted;
      },
      [&](std::size_t i) { return AtStretch(font, kCaptionStretches[i]); });
  return fitted;
}

CaptionFitter::FontKept& CaptionFitter::KeptFor(const QFont& font) {
  auto kept = fonts_.find(font);
  if (kept == fonts_.end()) {
    if (fonts_.size() >= Limit) fonts_.clear();
    kept = fonts_.emplace(font);
  }
  return *kept;
}

void CaptionFitter::Learn(const QFont& font) {
  FontFacts& facts = KeptFor(font).Facts;
  const bool asked = facts.Asked();
  const QFontMetrics fm(font);
  facts.Draws(fm, QLatin1Char('0'));
  facts.LineHeight(fm);
  if (!asked) ++lookedUp_;
}

QFont CaptionFitter::Stretched(const QFont& font, int stretch) {
  if (stretch == 0) return font;
  const auto* at = std::find(std::begin(kCaptionStretches), std::end(kCaptionStretches), stretch);
  if (at == std::end(kCaptionStretches)) return AtStretch(font, stretch);
  // The same font each time, so that the toolkit finds its font data once.
  std::optional<QFont>& narrower = KeptFor(font).Narrower[at - std::begin(kCaptionStretches)];
  if (!narrower) narrower = AtStretch(font, stretch);
  return *narrower;
}

bool CaptionFitter::Fits(const QFont& font, const QRect& room, const QString& caption, bool centred) {
  FontFacts& facts = KeptFor(font).Facts;
  const bool asked = facts.Asked();
  const bool fits = FitsRoom(
      spaces_, font, facts, room, caption, centred,
      [&](const QFontMetrics& fm, const QString& word) {
        WordKey key{font, word};
        if (const auto at = widths_.constFind(key); at != widths_.cend()) return *at;
        // Words recur across captions (units, numbers, Next and Back): each is measured once a font.
        if (widths_.size() >= Limit) widths_.clear();
        const int width = fm.horizontalAdvance(word);
        ++measured_;
        widths_.insert(std::move(key), width);
        return width;
      },
      &laidOut_);
  if (!asked && facts.Asked()) ++lookedUp_;
  return fits;
}

QFont CaptionFitter::Fitting(const QFont& font, const QRect& room, const QString& caption, bool centred) {
  Key key{font, room.size(), caption, centred};
  if (const auto at = fitted_.constFind(key); at != fitted_.cend()) return Stretched(font, *at);
  int stretch = 0;
  if (const auto at = older_.constFind(key); at != older_.cend()) {
    stretch = *at;
  } else {
    stretch = FittingStretch(
        font, [&](const QFont& f) { return Fits(f, room, caption, centred); },
        [&](std::size_t i) { return Stretched(font, kCaptionStretches[i]); });
  }
  if (fitted_.size() >= Limit / 2) {
    // The answers in use lately stay: the older half goes, the newer becomes the older.
    older_ = std::move(fitted_);
    fitted_ = {};
  }
  fitted_.insert(std::move(key), stretch);
  return Stretched(font, stretch);
}

namespace {

QFont Fit(CaptionFitter* fitter, const QFont& font, const QRect& room, const QString& caption, bool centred) {
  return fitter ? fitter->Fitting(font, room, caption, centred) : FittingFont(font, room, caption, centred);
}

QColor TextColour(const QWidget& w) {
  return w.palette().color(w.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
}

// A check box or option button: the box drawn by the style, the caption wrapped beside it.
template <class W>
void PaintBeside(W& w, CaptionKind kind, QStyle::ControlElement element) {
  QStylePainter p(&w);
  QStyleOptionButton opt;
  opt.initFrom(&w);
  opt.state |= w.isChecked() ? QStyle::State_On : QStyle::State_Off;
  if constexpr (std::is_same_v<W, WrapCheckBox>) {
    if (w.checkState() == Qt::PartiallyChecked) opt.state = (opt.state & ~QStyle::State_On) | QStyle::State_NoChange;
  }
  const QRect room = CaptionRoom(kind, w.size(), &w);
  // The box stands at the left, centred on the caption's room.
  const int box = room.left();
  QStyleOptionButton indicator = opt;
  indicator.rect = QRect(0, 0, box, w.height());
  const QStyle::PrimitiveElement pe =
      element == QStyle::CE_CheckBox ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton;
  const int size = w.style()->pixelMetric(element == QStyle::CE_CheckBox ? QStyle::PM_IndicatorWidth
                                                                         : QStyle::PM_ExclusiveIndicatorWidth);
  indicator.rect = QRect(0, (w.height() - size) / 2, size, size);
  p.drawPrimitive(pe, indicator);
  p.setPen(TextColour(w));
  p.setFont(Fit(w.Fitter(), w.font(), room, w.text(), false));
  QRect drawn;
  p.drawText(room, CaptionFlags(false), w.text(), &drawn);
  if (w.hasFocus()) DrawFocusFrame(p, drawn.adjusted(-2, -1, 1, 0), w);
}

}  // namespace

void DrawFocusFrame(QPainter& p, const QRect& r, const QWidget& w) {
  p.save();
  QPen pen(TextColour(w), 1, Qt::CustomDashLine);
  pen.setDashPattern({1, 1});
  pen.setCosmetic(true);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.restore();
}

void WrapButton::paintEvent(QPaintEvent* e) {
  if (!icon().isNull()) {
    QPushButton::paintEvent(e);  // a picture button shows its picture
    if (hasFocus()) {
      QPainter p(this);
      DrawFocusFrame(p, rect().adjusted(3, 3, -3, -3), *this);
    }
    return;
  }
  QStyleOptionButton opt;
  initStyleOption(&opt);
  Look look{opt.text,     size(),        font(),  ColoursInUse(opt.palette), style(), opt.state,
            opt.features, opt.direction, isDown()};
  if (kept_.Put(*this, *e, look)) return;
  QStylePainter p(this);
  const QString caption = opt.text;
  opt.text.clear();
  p.drawControl(QStyle::CE_PushButtonBevel, opt);
  p.setPen(TextColour(*this));
  QRect room = CaptionRoom(CaptionKind::Button, size(), this);
  p.setFont(Fit(fitter_, font(), room, caption, true));
  if (isDown()) room.translate(1, 1);
  p.drawText(room, CaptionFlags(true), caption);
  if (hasFocus()) DrawFocusFrame(p, rect().adjusted(3, 3, -3, -3), *this);
  p.end();
  kept_.Keep(std::move(look));
}

void WrapCheckBox::paintEvent(QPaintEvent*) { PaintBeside(*this, CaptionKind::Check, QStyle::CE_CheckBox); }

void WrapRadioButton::paintEvent(QPaintEvent*) { PaintBeside(*this, CaptionKind::Option, QStyle::CE_RadioButton); }

RowTabs::RowTabs(QWidget* parent, CaptionFitter* fitter) : QWidget(parent), fitter_(fitter) {
  setFocusPolicy(Qt::NoFocus);
}

void RowTabs::SetTabs(std::vector<Tab> tabs, int current, int perRow, int tabHeight) {
  if (tabs == tabs_ && current == current_ && std::max(1, perRow) == perRow_ && std::max(1, tabHeight) == tabHeight_)
    return;
  const bool captionsChanged =
      tabs.size() != tabs_.size() || !std::equal(tabs.begin(), tabs.end(), tabs_.begin(),
                                                 [](const Tab& a, const Tab& b) { return a.Caption == b.Caption; });
  if (captionsChanged) {
    for (const int id : shortcuts_) releaseShortcut(id);
    shortcuts_.clear();
    for (const Tab& t : tabs) {
      const QKeySequence key = QKeySequence::mnemonic(t.Caption);
      if (!key.isEmpty()) shortcuts_.push_back(grabShortcut(key));
    }
  }
  tabs_ = std::move(tabs);
  current_ = current;
  perRow_ = std::max(1, perRow);
  tabHeight_ = std::max(1, tabHeight);
  update();
}

std::vector<int> RowTabs::VisibleTabs() const {
  std::vector<int> shown;
  for (int i = 0; i < Count(); ++i) {
    if (tabs_[static_cast<std::size_t>(i)].Visible) shown.push_back(i);
  }
  return shown;
}

int RowTabs::Rows() const {
  const int n = static_cast<int>(VisibleTabs().size());
  return std::max(1, (n + perRow_ - 1) / perRow_);
}

int RowTabs::TabHeight() const { return tabHeight_; }

QRect RowTabs::TabRect(int i) const {
  const std::vector<int> shown = VisibleTabs();
  const auto at = std::find(shown.begin(), shown.end(), i);
  if (at == shown.end()) return {};
  const int pos = static_cast<int>(at - shown.begin());
  const int rows = Rows();
  const int row = pos / perRow_;
  // The row of the current tab stands next to the page; the rows behind it keep their order.
  const auto cur = std::find(shown.begin(), shown.end(), current_);
  const int currentRow = cur == shown.end() ? rows - 1 : static_cast<int>(cur - shown.begin()) / perRow_;
  const int fromFront = (row - currentRow + rows) % rows;  // 0: the front row
  const int y = (rows - 1 - fromFront) * TabHeight();
  const int col = pos % perRow_;
  const int x0 = col * width() / perRow_;
  const int x1 = (col + 1) * width() / perRow_;
  return QRect(x0, y, x1 - x0, TabHeight());
}

void RowTabs::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::PaletteChange) SyncOpaque(*this);
}

void RowTabs::paintEvent(QPaintEvent* e) {
  if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
    Paint(e->rect());
    return;
  }
  Look look{tabs_,   current_,    perRow_,      tabHeight_, size(), font(), ColoursInUse(*this),
            style(), isEnabled(), underMouse(), hasFocus()};
  PaintOpaque(*this, kept_, std::move(look), *e, [&] { Paint(e->rect()); });
}

void RowTabs::Paint(const QRect& dirty) {
  QPainter p(this);
  const int top = Rows() * TabHeight();
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = rect().adjusted(0, top - 1, 0, 0);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
  for (const int i : VisibleTabs()) {
    const Tab& t = tabs_[static_cast<std::size_t>(i)];
    QStyleOptionTab opt;
    opt.initFrom(this);
    opt.shape = QTabBar::RoundedNorth;
    opt.rect = TabRect(i);
    // A tab away from the part to be drawn again is left as it is (its caption may run a little
    // past its sides).
    if (!dirty.intersects(opt.rect.adjusted(-opt.rect.width(), 0, opt.rect.width(), 2))) continue;
    opt.position = QStyleOptionTab::Middle;
    if (i == current_) opt.state |= QStyle::State_Selected;
    if (!t.Enabled) opt.state &= ~QStyle::State_Enabled;
    // A style may paint the selected tab's foot well below its rectangle (a tab bar clips it to
    // its own height); keep it to the tab and the frame line under it.
    p.setClipRect(opt.rect.adjusted(0, 0, 0, 2));
    style()->drawControl(QStyle::CE_TabBarTabShape, &opt, &p, this);
    p.setClipping(false);
    p.setPen(palette().color(t.Enabled && isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QRect room = CaptionRoom(CaptionKind::Tab, opt.rect.size()).translated(opt.rect.topLeft());
    p.setFont(Fit(fitter_, font(), room, t.Caption, true));
    p.drawText(room, CaptionFlags(true), t.Caption);
    // The keys are on the tab row: the arrows change the tab, as on a tab bar.
    if (i == current_ && hasFocus()) DrawFocusFrame(p, opt.rect.adjusted(3, 3, -3, -2), *this);
  }
}

void RowTabs::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  update();
}

void RowTabs::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

void RowTabs::mousePressEvent(QMouseEvent* e) {
  for (const int i : VisibleTabs()) {
    if (!TabRect(i).contains(e->position().toPoint())) continue;
    if (i != current_ && tabs_[static_cast<std::size_t>(i)].Enabled && OnSelect) OnSelect(i);
    return;
  }
  QWidget::mousePressEvent(e);
}

}  // namespace plz::qtui
