#include "qtui/Drawing.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "qtui/Colors.h"
#include "qtui/Fonts.h"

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

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void ShapeWidget::SetLook(const ShapeLook& look) {
  if (look == look_) return;
  look_ = look;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent* e) {
  // Transparent all through: nothing to draw.
  if (look_.BackStyle != 1 && look_.FillStyle == 1 && look_.BorderStyle == 0) return;
  Drawn drawn{look_, size()};
  if (kept_.Put(*this, *e, drawn)) return;
  ++draws_;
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
  p.end();
  kept_.Keep(std::move(drawn));
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineWidget::SetLine(QPoint from, QPoint to, QColor color, int width, int borderStyle) {
  if (from == from_ && to == to_ && color == color_ && std::max(1, width) == width_ && borderStyle == style_ &&
      placed_) {
    return;
  }
  placed_ = true;
  from_ = from;
  to_ = to;
  color_ = color;
  width_ = std::max(1, width);
  style_ = borderStyle;
  const int pad = width_;
  setGeometry(QRect(from, to).normalized().adjusted(-pad, -pad, pad, pad));
  update();
}

void LineWidget::paintEvent(QPaintEvent* e) {
  if (style_ == 0) return;
  Drawn drawn{from_ - pos(), to_ - pos(), size(), color_, width_, style_};
  if (kept_.Put(*this, *e, drawn)) return;
  ++draws_;
  QPainter p(this);
  p.setPen(QPen(color_, width_, PenStyleFor(style_), Qt::FlatCap));
  p.drawLine(drawn.From, drawn.To);
  p.end();
  kept_.Keep(std::move(drawn));
}

namespace {

// The image a painter on the widget draws into and where the widget's top left lies on it; null
// when it is not an image or the widget is not drawn at whole pixels, unscaled.
QImage* DeviceImage(QPainter& p, QPoint& at) {
  QPaintEngine* engine = p.paintEngine();
  QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  const QTransform t = p.deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
    return nullptr;
  at = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
  return static_cast<QImage*>(device);
}

// What the toolkit tells a widget's own class only: where its paint event draws.
class Redirection : public QWidget {
 public:
  // The device the widget's paint event draws on straight, not through a painter of another
  // device, and where the widget's top left lies on it.
  static QPaintDevice* Of(const QWidget& w, QPoint& at) {
    QPainter* (QWidget::*shared)() const = &Redirection::sharedPainter;
    if ((w.*shared)() != nullptr) return nullptr;
    QPaintDevice* (QWidget::*redirected)(QPoint*) const = &Redirection::redirected;
    QPoint offset;
    QPaintDevice* device = (w.*redirected)(&offset);
    at = -offset;
    return device;
  }
};

// The image the widget's paint event draws on, when it is one of whole pixels that no painter
// is drawing on, and where the widget's top left lies on it; null otherwise.
QImage* PaintedImage(const QWidget& w, QPoint& at) {
  QPaintDevice* device = Redirection::Of(w, at);
  if (device == nullptr || device->devType() != QInternal::Image || device->paintingActive()) return nullptr;
  auto* image = static_cast<QImage*>(device);
  return image->devicePixelRatio() == 1.0 ? image : nullptr;
}

const uchar* Bits(const QImage& image) { return image.constBits(); }
uchar* Bits(QImage& image) { return image.bits(); }

// Walks the rows of the part `region` of a widget, within its rectangle `room`, on `device`
// where the widget lies at `at` beside the same rows of `image`, its pixels from `origin`:
// `row(imageRow, deviceRow, bytes)` for each, while it returns true. True when all were walked.
template <class Image, class Device, class Row>
bool EachRow(Image& image, QPoint origin, Device& device, QPoint at, const QRegion& region, const QRect& room,
             const Row& row) {
  const qsizetype pixel = image.depth() / 8;
  const qsizetype from = image.bytesPerLine();
  const qsizetype line = device.bytesPerLine();
  auto* kept = Bits(image);
  auto* bits = Bits(device);
  for (const QRect& r : region) {
    const QRect c = r & room;
    if (c.isEmpty()) continue;
    auto* in = kept + (c.top() - origin.y()) * from + (c.left() - origin.x()) * pixel;
    auto* on = bits + (at.y() + c.top()) * line + (at.x() + c.left()) * pixel;
    for (int y = c.top(); y <= c.bottom(); ++y, in += from, on += line) {
      if (!row(in, on, c.width() * pixel)) return false;
    }
  }
  return true;
}

// Copies `image`, a widget's pixels from `origin` in its coordinates, onto `device` where the
// widget lies at `at`, within the part `region` of the widget that its paint event draws: what a
// painter on the widget draws of it in the Source mode.
void CopyOnto(QImage& device, QPoint at, const QImage& image, const QRegion& region, QPoint origin = {}) {
  const QRect room = image.rect().translated(origin) & device.rect().translated(-at);
  EachRow(image, origin, device, at, region, room, [](const uchar* in, uchar* on, qsizetype bytes) {
    std::memcpy(on, in, bytes);
    return true;
  });
}

// Large widgets are cheaper drawn than kept.
constexpr qint64 kMostKeptPixels = 256 * 1024;
// Lines put back at once under a clip of several rectangles.
constexpr int kPutRows = 16;

}  // namespace

bool OwnPixels::Put(QWidget& w, const QPaintEvent& e) {
  if (image_.isNull() || image_.size() != w.size()) return false;
  QPoint on;
  if (QImage* painted = PaintedImage(w, on);
      painted != nullptr && painted->format() == image_.format() && image_.depth() % 8 == 0) {
    CopyOnto(*painted, on, image_, e.region());
    return true;
  }
  QPainter p(&w);
  QPoint at;
  const QImage* device = DeviceImage(p, at);
  if (device == nullptr || device->format() != image_.format() ||
      device->devicePixelRatio() != image_.devicePixelRatio()) {
    return false;
  }
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // Under a clip of several rectangles (children cut out) the toolkit copies line by line, in
  // several threads past some lines, which then costs more than it saves: a few lines a time.
  const int rows = p.paintEngine()->systemClip().rectCount() <= 1 ? image_.height() : kPutRows;
  for (int y = 0; y < image_.height(); y += rows) {
    p.drawImage(QPoint(0, y), image_, QRect(0, y, image_.width(), std::min(rows, image_.height() - y)));
  }
  return true;
}

void OwnPixels::Fill(QWidget& w) {
  QPainter p(&w);
  p.fillRect(w.rect(), w.palette().brush(w.backgroundRole()));
  device_ = DeviceImage(p, at_);
}

namespace {

// Whether the part `box` of the widget lies within what its containers show of it.
bool ShownWhole(const QWidget& w, const QRect& box) {
  QRect shown = w.rect();
  QPoint offset;
  for (const QWidget* c = &w; !c->isWindow() && c->parentWidget() != nullptr; c = c->parentWidget()) {
    offset += c->pos();
    shown &= c->parentWidget()->rect().translated(-offset);
  }
  return shown.contains(box);
}

// Where the widget lies on `device` when its paint `e` draws the whole of it there and it may be
// kept; empty otherwise.
QRect DrawnWhole(const QWidget& w, const QPaintEvent& e, const QImage* device, QPoint at) {
  const QRect all = w.rect();
  if (device == nullptr || device->devicePixelRatio() != 1.0) return {};
  if (all.isEmpty() || static_cast<qint64>(all.width()) * all.height() > kMostKeptPixels) return {};
  if (e.region().rectCount() == 1 ? !e.region().boundingRect().contains(all) : !(QRegion(all) - e.region()).isEmpty())
    return {};
  // Cut by a container: part of it was never drawn.
  if (!ShownWhole(w, all)) return {};
  const QRect on(at, all.size());
  if (!device->rect().contains(on)) return {};
  return on;
}

// The bounding rectangle of the part `part` of the widget that its paint draws on `device`,
// where the widget's top left lies at `at`, when its pixels there may be kept; empty otherwise.
QRect PaintedPart(const QWidget& w, const QRegion& part, const QImage* device, QPoint at) {
  if (device == nullptr || device->devicePixelRatio() != 1.0 || device->depth() % 8 != 0) return {};
  const QRect box = part.boundingRect();
  if (box.isEmpty() || static_cast<qint64>(box.width()) * box.height() > kMostKeptPixels) return {};
  // Within what its containers show of it, and on the device.
  if (!ShownWhole(w, box) || !device->rect().contains(box.translated(at))) return {};
  return box;
}

// Copies the pixels of `device`, where a widget lies at `at`, within the part `region` of the
// widget into `image`, its pixels from `origin`; both hold the part.
void CopyInto(QImage& image, QPoint origin, const QImage& device, QPoint at, const QRegion& region) {
  EachRow(image, origin, device, at, region, image.rect().translated(origin),
          [](uchar* in, const uchar* on, qsizetype bytes) {
            std::memcpy(in, on, bytes);
            return true;
          });
}

// True when `image`, pixels from `origin` of a widget lying at `at` on `device`, holds the pixels
// of `device` within the part `region` of the widget.
bool SamePixels(const QImage& image, QPoint origin, const QImage& device, QPoint at, const QRegion& region) {
  const QRect room = image.rect().translated(origin);
  if (image.format() != device.format() || !room.contains(region.boundingRect())) return false;
  return EachRow(image, origin, device, at, region, room,
                 [](const uchar* in, const uchar* on, qsizetype bytes) { return std::memcmp(in, on, bytes) == 0; });
}

}  // namespace

void OwnPixels::Keep(QWidget& w, const QPaintEvent& e) {
  image_ = QImage();
  const QImage* device = device_;
  device_ = nullptr;
  const QRect on = DrawnWhole(w, e, device, at_);
  if (on.isEmpty()) return;
  image_ = device->copy(on);
}

bool PixelsOver::Put(QWidget& w, const QPaintEvent& e, bool sameLook) {
  device_ = nullptr;
  QPoint at;
  QImage* device = PaintedImage(w, at);
  std::optional<QPainter> p;
  if (device == nullptr) device = DeviceImage(p.emplace(&w), at);
  const QRegion& part = e.region();
  const QRect box = PaintedPart(w, part, device, at);
  if (box.isEmpty()) return false;
  const bool within = sameLook && image_.format() == device->format() && box_.contains(box);
  if (within && (part - kept_).isEmpty() && SamePixels(under_, box_.topLeft(), *device, at, part)) {
    if (p) {
      p->setCompositionMode(QPainter::CompositionMode_Source);
      p->drawImage(box_.topLeft(), image_);
    } else {
      CopyOnto(*device, at, image_, part, box_.topLeft());
    }
    return true;
  }
  // Drawn anew: within what is kept, the part drawn replaces what was kept of it.
  adds_ = within;
  if (adds_) {
    CopyInto(under_, box_.topLeft(), *device, at, part);
    kept_ -= part;
  } else {
    under_ = device->copy(box.translated(at));
    box_ = box;
    kept_ = QRegion();
  }
  drawn_ = part;
  device_ = device;
  at_ = at;
  return false;
}

void PixelsOver::Keep() {
  if (device_ == nullptr) {
    // Drawn where it cannot be kept, perhaps of another look: nothing kept holds.
    under_ = image_ = QImage();
    kept_ = QRegion();
    return;
  }
  if (adds_) CopyInto(image_, box_.topLeft(), *device_, at_, drawn_);
  else image_ = device_->copy(box_.translated(at_));
  kept_ += drawn_;
  device_ = nullptr;
}

ColoursInUse::ColoursInUse(const QPalette& palette) : palette_(palette), group_(palette.currentColorGroup()) {
  palette_.setCurrentColorGroup(QPalette::Active);
}

bool ColoursInUse::operator==(const ColoursInUse& o) const {
  if (!(palette_ == o.palette_)) return false;
  if (group_ == o.group_) return true;
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    if (palette_.brush(group_, r) != palette_.brush(o.group_, r)) return false;
  }
  return true;
}

void SyncOpaque(QWidget& w) {
  const bool opaque = w.autoFillBackground() && w.palette().brush(w.backgroundRole()).isOpaque();
  if (w.testAttribute(Qt::WA_OpaquePaintEvent) != opaque) w.setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void PaintDrawOps(QPainter& p, const std::vector<ui::DrawOp>& ops, const TwipsScale& scale, const QPalette& palette,
                  const std::function<QImage(const std::string&)>& picture) {
  auto px = [&](double twips) { return twips * scale.Dpi() / 1440.0; };
  for (const ui::DrawOp& op : ops) {
    const QColor c = ToQColor(op.Color, palette);
    const double w = std::max(1, op.DrawWidth);
    p.save();
    switch (op.Kind) {
      case ui::DrawKind::Text: {
        const QFont f = MakeFont(op.Font);
        p.setFont(f);
        p.setPen(c);
        p.drawText(QPointF(px(op.X1), px(op.Y1) + QFontMetricsF(f).ascent()), QString::fromStdString(op.Text));
        break;
      }
      case ui::DrawKind::Line:
        p.setPen(QPen(c, w));
        p.drawLine(QPointF(px(op.X1), px(op.Y1)), QPointF(px(op.X2), px(op.Y2)));
        break;
      case ui::DrawKind::Box:
      case ui::DrawKind::FilledBox:
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(op.Kind == ui::DrawKind::FilledBox ? QBrush(c) : QBrush(Qt::NoBrush));
        p.drawRect(QRectF(QPointF(px(op.X1), px(op.Y1)), QPointF(px(op.X2), px(op.Y2))).normalized());
        break;
      case ui::DrawKind::Circle:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(c, w));
        p.drawEllipse(QPointF(px(op.X1), px(op.Y1)), px(op.X2), px(op.X2));
        break;
      case ui::DrawKind::Point: p.fillRect(QRectF(px(op.X1) - (w - 1) / 2, px(op.Y1) - (w - 1) / 2, w, w), c); break;
      case ui::DrawKind::Picture: {
        const QImage img = picture ? picture(op.Text) : QImage();
        if (!img.isNull()) {
          p.drawImage(QRectF(QPointF(px(op.X1), px(op.Y1)), QPointF(px(op.X2), px(op.Y2))).normalized(), img);
        }
        break;
      }
    }
    p.restore();
  }
}

}  // namespace plz::qtui
