#include "qtui/Drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace plz::qtui {

Qt::PenStyle PenStyleFor(int borderStyle) {
  switch (borderStyle) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle BrushStyleFor(int fillStyle) {
  switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::SetLook(const ShapeLook& look) {
  look_ = look;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, look_.Shape >= 2);
  const int bw = std::max(1, look_.BorderWidth);
  QRectF r = rect();
  if (look_.Shape == 1 || look_.Shape == 3 || look_.Shape == 5) {
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  // The border lies inside the rectangle.
  r.adjust(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
  auto path = [&] {
    QPainterPath pp;
    if (look_.Shape == 2 || look_.Shape == 3) pp.addEllipse(r);
    else if (look_.Shape == 4 || look_.Shape == 5) {
      const double rad = std::min(r.width(), r.height()) / 6;
      pp.addRoundedRect(r, rad, rad);
    } else pp.addRect(r);
    return pp;
  }();
  if (look_.BackStyle == 1) p.fillPath(path, look_.BackColor);
  if (look_.FillStyle != 1) p.fillPath(path, QBrush(look_.FillColor, BrushStyleFor(look_.FillStyle)));
  if (look_.BorderStyle != 0) {
    p.setPen(QPen(look_.BorderColor, bw, PenStyleFor(look_.BorderStyle), Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::SetLine(QPoint from, QPoint to, QColor color, int width, int borderStyle) {
  from_ = from;
  to_ = to;
  color_ = color;
  width_ = std::max(1, width);
  style_ = borderStyle;
  const int pad = width_;
  setGeometry(QRect(from, to).normalized().adjusted(-pad, -pad, pad, pad));
  update();
}

void LineWidget::paintEvent(QPaintEvent*) {
  if (style_ == 0) return;
  QPainter p(this);
  p.setPen(QPen(color_, width_, PenStyleFor(style_), Qt::FlatCap));
  p.drawLine(from_ - pos(), to_ - pos());
}

void Canvas::Resize(QSize size, QColor back) {
  if (size.isEmpty()) return;
  if (!image_.isNull() && image_.width() >= size.width() && image_.height() >= size.height()) return;
  QImage grown(size.expandedTo(image_.size()), QImage::Format_ARGB32_Premultiplied);
  grown.fill(back);
  if (!image_.isNull()) {
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
  }
  image_ = grown;
}

void Canvas::Clear(QColor back) {
  if (!image_.isNull()) image_.fill(back);
}

void Canvas::Line(QPointF a, QPointF b, QColor color, int width, int style) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  p.setPen(QPen(color, std::max(1, width), PenStyleFor(style)));
  p.drawLine(a, b);
}

void Canvas::Box(QRectF r, QColor color, bool filled, int width, int style) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  p.setPen(QPen(color, std::max(1, width), PenStyleFor(style)));
  p.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
  p.drawRect(r.normalized());
}

void Canvas::Ellipse(QPointF centre, double rx, double ry, QColor color, int width, int style) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color, std::max(1, width), PenStyleFor(style)));
  p.drawEllipse(centre, rx, ry);
}

void Canvas::Point(QPointF pt, QColor color, int width) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  const int w = std::max(1, width);
  p.fillRect(QRectF(pt.x() - (w - 1) / 2.0, pt.y() - (w - 1) / 2.0, w, w), color);
}

QPointF Canvas::Text(QPointF at, const QString& text, const QFont& font, QColor color) {
  const QFontMetricsF fm(font);
  if (!image_.isNull()) {
    QPainter p(&image_);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QPointF(at.x(), at.y() + fm.ascent()), text);
  }
  return QPointF(at.x(), at.y() + fm.height());
}

void Canvas::Picture(const QImage& img, QRectF target) {
  if (image_.isNull() || img.isNull()) return;
  QPainter p(&image_);
  p.drawImage(target, img);
}

}  // namespace plz::qtui
