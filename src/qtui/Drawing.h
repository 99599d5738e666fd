#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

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
};

Qt::PenStyle PenStyleFor(int borderStyle);
Qt::BrushStyle BrushStyleFor(int fillStyle);

// A shape control: draws itself inside its rectangle and lets the mouse through.
class ShapeWidget : public QWidget {
  Q_OBJECT
 public:
  explicit ShapeWidget(QWidget* parent);
  void SetLook(const ShapeLook& look);
  const ShapeLook& Look() const { return look_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  ShapeLook look_;
};

// A line control: a widget over the line's bounding box; the ends are relative to its parent.
class LineWidget : public QWidget {
  Q_OBJECT
 public:
  explicit LineWidget(QWidget* parent);
  void SetLine(QPoint from, QPoint to, QColor color, int width, int borderStyle);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPoint from_, to_;  // in parent coordinates
  QColor color_ = Qt::black;
  int width_ = 1;
  int style_ = 1;
};

// The drawing surface of a picture box or form: a kept image that the drawing operations paint
// on (as with AutoRedraw on), shown under the child widgets; it grows with the widget.
class Canvas {
 public:
  void Resize(QSize size, QColor back);
  void Clear(QColor back);
  void Line(QPointF a, QPointF b, QColor color, int width, int style);
  void Box(QRectF r, QColor color, bool filled, int width, int style);
  void Ellipse(QPointF centre, double rx, double ry, QColor color, int width, int style);
  void Point(QPointF p, QColor color, int width);
  // Prints text with its top left at `at`; returns where the next line starts.
  QPointF Text(QPointF at, const QString& text, const QFont& font, QColor color);
  void Picture(const QImage& img, QRectF target);
  const QImage& Image() const { return image_; }
  bool IsEmpty() const { return image_.isNull(); }

 private:
  QImage image_;
};

}  // namespace plz::qtui
