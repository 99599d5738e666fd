#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPaintEvent>
#include <QPalette>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "qtui/Units.h"
#include "ui/Controls.h"

class QPainter;

namespace plz::qtui {

// The platform's shape, border and fill codes.
struct ShapeLook {
  int Shape = 0;        // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
  int BackStyle = 0;    // 0 transparent, 1 opaque
  int BorderStyle = 1;  // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid
  int BorderWidth = 1;  // pixels
  int FillStyle = 1;    // 0 solid, 1 transparent, 2..7 hatches
  QColor BackColor = Qt::white;
  QColor BorderColor = Qt::black;
  QColor FillColor = Qt::black;
  bool operator==(const ShapeLook&) const = default;
};

Qt::PenStyle PenStyleFor(int borderStyle);
Qt::BrushStyle BrushStyleFor(int fillStyle);

// The pixels an opaque widget drew of itself, kept to be put back while it shows the same: a
// widget paints before its children, so after its own paint its rectangle on the device holds
// its own pixels only, and a later paint of the same look on a device of the same kind is one
// copy of them. A widget that is cut by its container or only partly painted keeps nothing.
class OwnPixels {
 public:
  // Puts back the pixels kept where its paint `e` draws; false when none fit (the widget then
  // paints itself and Keep()s).
  bool Put(QWidget& w, const QPaintEvent& e);
  // Fills the widget with its back colour, as the toolkit does, and notes the device it paints on.
  void Fill(QWidget& w);
  // After the widget, Fill()ed, painted the whole of itself in `e`: keeps its pixels.
  void Keep(QWidget& w, const QPaintEvent& e);

 private:
  QImage image_;
  // From Fill to Keep: the image painted on and where the widget lies on it.
  QImage* device_ = nullptr;
  QPoint at_;
};

// The colours a widget paints with: its palette and the colour group in use. Two of the same
// palette match when their groups hold the same brushes, so that a widget drawn while its window
// was not active matches its first active paint unless its colours change with the window.
class ColoursInUse {
 public:
  explicit ColoursInUse(const QWidget& w) : ColoursInUse(w.palette()) {}
  // The palette's colours, its current group in use.
  explicit ColoursInUse(const QPalette& palette);
  bool operator==(const ColoursInUse& o) const;

 private:
  QPalette palette_;  // its group in use set to Active, so that palettes compare by their colours
  QPalette::ColorGroup group_;
};

// Pixels kept for the last two looks of a widget, `Look` being all that its pixels depend on (a
// control that goes back and forth between two looks puts back both).
template <class Look, class Kind>
class TwoLooks {
 protected:
  struct Kept {
    std::optional<Look> Shown;
    Kind Pixels;
  };
  // Takes the one that holds `look`, else the one not put back or kept last; true when it holds it.
  bool Take(const Look& look) {
    for (const int i : {last_, 1 - last_}) {
      if (kept_[i].Shown && *kept_[i].Shown == look) {
        next_ = i;
        return true;
      }
    }
    next_ = 1 - last_;
    return false;
  }
  Kept& Taken() { return kept_[next_]; }
  // The one taken was put back or kept.
  void Used() { last_ = next_; }

 private:
  Kept kept_[2];
  int last_ = 0;  // the one put back or kept last
  int next_ = 0;  // the one taken for the look being painted
};

// OwnPixels kept for the last two looks of the widget.
template <class Look>
class KeptLook : TwoLooks<Look, OwnPixels> {
  using Base = TwoLooks<Look, OwnPixels>;

 public:
  bool Put(QWidget& w, const QPaintEvent& e, const Look& look) {
    if (!Base::Take(look) || !Base::Taken().Pixels.Put(w, e)) return false;
    Base::Used();
    return true;
  }
  void Fill(QWidget& w) { Base::Taken().Pixels.Fill(w); }
  void Keep(QWidget& w, const QPaintEvent& e, Look look) {
    Base::Taken().Shown = std::move(look);
    Base::Taken().Pixels.Keep(w, e);
    Base::Used();
  }
};

// The pixels a widget that lets what lies under it show through (rounded corners, a shape's
// edge) drew, kept with what lay under them: a later paint of the same look over the same pixels
// is one copy of them. A paint draws the part of the widget that its region gives (the widget
// less the opaque widgets over it, or what changed); a pixel drawn depends only on the look and
// on the pixel under it, so that what was kept of one part puts back any part within it.
class PixelsOver {
 public:
  // Puts back the pixels kept if `sameLook` and the part that its paint `e` draws was kept and
  // lies over what lay under it; false otherwise, having noted what lies under it (the widget
  // then paints and Keep()s).
  bool Put(QWidget& w, const QPaintEvent& e, bool sameLook);
  // After the widget painted itself, its painter ended: keeps its pixels.
  void Keep();

 private:
  QImage under_, image_;  // of `box_`
  QRegion kept_;          // the part they hold, in the widget's coordinates
  QRect box_;             // within the widget
  // From Put to Keep: the image painted on, where the widget's top left lies on it, the part
  // drawn and whether it adds to the part kept.
  const QImage* device_ = nullptr;
  QPoint at_;
  QRegion drawn_;
  bool adds_ = false;
};

// PixelsOver kept for the last two looks of the widget, as KeptLook.
template <class Look>
class KeptOver : TwoLooks<Look, PixelsOver> {
  using Base = TwoLooks<Look, PixelsOver>;

 public:
  bool Put(QWidget& w, const QPaintEvent& e, const Look& look) {
    const bool same = Base::Take(look);
    if (!Base::Taken().Pixels.Put(w, e, same)) return false;
    Base::Used();
    return true;
  }
  void Keep(Look look) {
    Base::Taken().Shown = std::move(look);
    Base::Taken().Pixels.Keep();
    Base::Used();
  }
};

// A shape control: draws itself inside its rectangle and lets the mouse through; puts back what
// it drew over the same pixels while its look stays the same.
class ShapeWidget : public QWidget {
  Q_OBJECT
 public:
  explicit ShapeWidget(QWidget* parent);
  void SetLook(const ShapeLook& look);
  const ShapeLook& Look() const { return look_; }
  // The paints that drew it rather than put back its pixels.
  int Draws() const { return draws_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  struct Drawn {
    ShapeLook Look;
    QSize Size;
    bool operator==(const Drawn&) const = default;
  };
  ShapeLook look_;
  KeptOver<Drawn> kept_;
  int draws_ = 0;
};

// A line control: a widget over the line's bounding box; the ends are relative to its parent.
// Puts back what it drew over the same pixels while it stays the same.
class LineWidget : public QWidget {
  Q_OBJECT
 public:
  explicit LineWidget(QWidget* parent);
  void SetLine(QPoint from, QPoint to, QColor color, int width, int borderStyle);
  // The paints that drew it rather than put back its pixels.
  int Draws() const { return draws_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  struct Drawn {
    QPoint From, To;  // in its own coordinates
    QSize Size;
    QColor Color;
    int Width, Style;
    bool operator==(const Drawn&) const = default;
  };
  QPoint from_, to_;  // in parent coordinates
  QColor color_ = Qt::black;
  int width_ = 1;
  int style_ = 1;
  bool placed_ = false;  // set once
  KeptOver<Drawn> kept_;
  int draws_ = 0;
};

// A widget whose own fill hides what lies under it fills itself (WA_OpaquePaintEvent) rather
// than have the toolkit fill it with a painter of its own; call it when its back style or
// colours changed.
void SyncOpaque(QWidget& w);

// Paints a widget that SyncOpaque found opaque: its back colour and what `paint` draws over it,
// or the pixels kept of the same look.
template <class Look, class Paint>
void PaintOpaque(QWidget& w, KeptLook<Look>& kept, Look look, const QPaintEvent& e, Paint&& paint) {
  if (kept.Put(w, e, look)) return;
  kept.Fill(w);
  paint();
  kept.Keep(w, e, std::move(look));
}

// Paints the drawing operations of a picture box (twips, from its client area's top left) in order.
void PaintDrawOps(QPainter& p, const std::vector<ui::DrawOp>& ops, const TwipsScale& scale, const QPalette& palette,
                  const std::function<QImage(const std::string&)>& picture);

}  // namespace plz::qtui
