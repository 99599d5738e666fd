#pragma once
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStyleOptionButton>
#include <QWidget>
#include <bitset>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "qtui/Drawing.h"

// Buttons, check boxes, option buttons and tabbed controls that lay out their captions as the
// original platform does: a caption that does not fit on one line wraps at words within the
// control's rectangle (centred on a button, left-aligned beside the box), with the access key
// underlined; tabs stand in rows of TabsPerRow tabs of equal width, never scrolling.
namespace plz::qtui {

// Text flags of a wrapped caption; `centred` for buttons and tabs.
int CaptionFlags(bool centred);

// Where the caption of a control of this kind goes inside a widget of that size.
enum class CaptionKind { Button, Check, Option, Label, Tab };
// The caption's room inside a control of `size` pixels (a check box loses its box, ...).
QRect CaptionRoom(CaptionKind kind, const QSize& size, const QWidget* styleFrom = nullptr);
// True when the caption, laid out as drawn, fits the room: its wrapped height within the
// room's height and no single word wider than the room.
bool CaptionFits(const QFont& font, const QRect& room, const QString& caption, bool centred);
// The font a caption is drawn in: the control's own, or a narrower rendering of the same family
// (down to 78 % width) when the caption would not fit otherwise.
QFont FittingFont(const QFont& font, const QRect& room, const QString& caption, bool centred);

// The narrower widths, in per cent, a caption that does not fit is tried at, widest first.
inline constexpr int kCaptionStretches[] = {86, 82, 78};

// What caption fitting asks of a font besides its words' widths, found once: the height of one
// line, and which characters of U+0000-U+00FF it draws itself.
class FontFacts {
 public:
  int LineHeight(const QFontMetrics& fm);
  bool Draws(const QFontMetrics& fm, QChar c);
  // Whether any was asked of the toolkit yet (which loads the font's data).
  bool Asked() const { return asked_; }

 private:
  bool asked_ = false;
  std::optional<int> lineHeight_;
  std::bitset<256> known_;
  std::bitset<256> drawn_;
};

// CaptionFits(FittingFont(font, room, caption, centred), room, caption, centred), each rendering
// tried once; `facts` keeps what is found of each font tried, for the captions of one check.
bool FitsInFittingFont(const QFont& font, const QRect& room, const QString& caption, bool centred,
                       QHash<QFont, FontFacts>& facts);

// Has the toolkit find the font's data now, as it does at the font's first use.
void LookUp(const QFont& font);

// FittingFont with its answers kept: a caption is fitted once per font, room size and caption.
// The backend holds one, with at most Limit answers: two sets of half as many, the answers of
// the older set that are asked for again moving to the newer; a full newer set becomes the older.
class CaptionFitter {
 public:
  static constexpr qsizetype Limit = 4096;
  QFont Fitting(const QFont& font, const QRect& room, const QString& caption, bool centred);
  // Finds now what every caption fitted in the font asks first (the toolkit loading the font's
  // data for it), so that a caption given later is fitted without that.
  void Learn(const QFont& font);
  qsizetype Kept() const { return fitted_.size() + older_.size(); }
  // Fonts whose facts were asked of the toolkit so far (which loads the font's data): each font's
  // once while at most Limit fonts are kept.
  qsizetype FontsLookedUp() const { return lookedUp_; }
  // Words measured so far; a word is measured once a font while at most Limit are kept.
  qsizetype Measured() const { return measured_; }
  // Captions laid out so far to find their height; one that fits on one line takes none once its
  // font's line is known.
  qsizetype LaidOut() const { return laidOut_; }

 private:
  struct Key {
    QFont Font;
    QSize Room;
    QString Caption;
    bool Centred;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& k, size_t seed) noexcept {
    return qHashMulti(seed, k.Font, k.Room.width(), k.Room.height(), k.Caption, k.Centred);
  }
  struct WordKey {
    QFont Font;
    QString Word;
    bool operator==(const WordKey&) const = default;
  };
  friend size_t qHash(const WordKey& k, size_t seed) noexcept { return qHashMulti(seed, k.Font, k.Word); }
  bool Fits(const QFont& font, const QRect& room, const QString& caption, bool centred);
  QRegularExpression spaces_{QStringLiteral("\\s+")};
  QHash<Key, int> fitted_;  // the stretch the caption is drawn at; 0: the font's own
  QHash<Key, int> older_;   // the set before

  // What is kept of each font: its facts and its narrower renderings.
  struct FontKept {
    FontFacts Facts;
    std::optional<QFont> Narrower[std::size(kCaptionStretches)];
  };
  FontKept& KeptFor(const QFont& font);
  QFont Stretched(const QFont& font, int stretch);
  QHash<QFont, FontKept> fonts_;
  // The words' widths in pixels.
  QHash<WordKey, int> widths_;
  qsizetype measured_ = 0;
  qsizetype laidOut_ = 0;
  qsizetype lookedUp_ = 0;
};

// The focus drawn as the platform draws it, a dotted rectangle in the text colour, whatever the
// style: the styles draw it only after a Tab they saw, and the backend moves the focus itself.
void DrawFocusFrame(QPainter& p, const QRect& r, const QWidget& w);

class WrapButton : public QPushButton {
 public:
  // `fitter` (may be null) keeps the caption's fitting; it outlives the widget.
  explicit WrapButton(QWidget* parent, CaptionFitter* fitter = nullptr) : QPushButton(parent), fitter_(fitter) {}

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  // All that a button's pixels depend on besides what shows through its corners.
  struct Look {
    QString Caption;
    QSize Size;
    QFont Font;
    ColoursInUse Colours;
    const QStyle* Style;
    QStyle::State State;                          // enabled, focus, hover, pressed, checked, window active
    QStyleOptionButton::ButtonFeatures Features;  // default, auto-default, flat
    Qt::LayoutDirection Direction;
    bool Down;  // the caption moves
    bool operator==(const Look&) const = default;
  };
  CaptionFitter* fitter_;
  KeptOver<Look> kept_;
};

class WrapCheckBox : public QCheckBox {
 public:
  explicit WrapCheckBox(QWidget* parent, CaptionFitter* fitter = nullptr) : QCheckBox(parent), fitter_(fitter) {}
  CaptionFitter* Fitter() const { return fitter_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  CaptionFitter* fitter_;
};

class WrapRadioButton : public QRadioButton {
 public:
  explicit WrapRadioButton(QWidget* parent, CaptionFitter* fitter = nullptr) : QRadioButton(parent), fitter_(fitter) {}
  CaptionFitter* Fitter() const { return fitter_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  CaptionFitter* fitter_;
};

// A tabbed control: rows of tabs over a framed page; the controls of every tab are its children.
class RowTabs : public QWidget {
 public:
  struct Tab {
    QString Caption;
    bool Enabled = true;
    bool Visible = true;
    bool operator==(const Tab&) const = default;
  };
  explicit RowTabs(QWidget* parent, CaptionFitter* fitter = nullptr);

  // tabHeight: pixels of one row of tabs.
  void SetTabs(std::vector<Tab> tabs, int current, int perRow, int tabHeight);
  int Count() const { return static_cast<int>(tabs_.size()); }
  int Current() const { return current_; }
  QString TabText(int i) const { return tabs_.at(static_cast<std::size_t>(i)).Caption; }
  // The tab's rectangle as drawn; empty for a hidden tab.
  QRect TabRect(int i) const;
  int Rows() const;
  int TabHeight() const;
  // A click on an enabled tab other than the current one.
  std::function<void(int)> OnSelect;

 protected:
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  struct Look {
    std::vector<Tab> Tabs;
    int Current, PerRow, TabHeight;
    QSize Size;
    QFont Font;
    ColoursInUse Colours;
    const QStyle* Style;
    bool Enabled, Hovered, Focused;
    bool operator==(const Look&) const = default;
  };
  void Paint(const QRect& dirty);
  std::vector<int> VisibleTabs() const;
  CaptionFitter* fitter_;
  std::vector<Tab> tabs_;
  std::vector<int> shortcuts_;  // the access keys of the captions, which the backend answers
  int current_ = 0;
  int perRow_ = 3;
  int tabHeight_ = 24;
  KeptLook<Look> kept_;
};

}  // namespace plz::qtui
