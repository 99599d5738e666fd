#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <vector>

#include "qtui/Drawing.h"
#include "qtui/QtFixture.h"

using namespace plz::qtui;

namespace {

class Drawing : public plz::test::QtFixture {};

TEST_F(Drawing, ShapeDrawsBorderFillAndBack) {
  QWidget host;
  host.resize(100, 100);
  auto* shape = new ShapeWidget(&host);
  shape->setGeometry(10, 10, 40, 20);
  ShapeLook look;
  look.BackStyle = 1;
  look.BackColor = QColor(0, 255, 0);
  look.BorderColor = QColor(255, 0, 0);
  look.BorderWidth = 2;
  shape->SetLook(look);
  QImage img = shape->grab().toImage();
  EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(20, 10), QColor(0, 255, 0));
  look.FillStyle = 0;
  look.FillColor = QColor(0, 0, 255);
  shape->SetLook(look);
  EXPECT_EQ(shape->grab().toImage().pixelColor(20, 10), QColor(0, 0, 255));
  // A circle in a wide rectangle is centred: the corners stay empty.
  look.Shape = 3;
  look.BackStyle = 0;
  look.FillStyle = 1;
  shape->SetLook(look);
  EXPECT_NE(shape->grab().toImage().pixelColor(1, 1), QColor(255, 0, 0));
  EXPECT_TRUE(shape->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(Drawing, DrawOperationsPaintInTwipsAndInOrder) {
  using plz::ui::DrawKind;
  using plz::ui::DrawOp;
  QImage img(40, 30, QImage::Format_RGB32);
  img.fill(Qt::white);
  QImage pic(2, 2, QImage::Format_RGB32);
  pic.fill(QColor(0, 200, 0));
  std::vector<DrawOp> ops{
      DrawOp{DrawKind::FilledBox, 0, 0, 150, 150, 0x0000FF, {}, {}},    // red, 10 x 10 pixels
      DrawOp{DrawKind::Line, 0, 300, 585, 300, 0xFF0000, {}, {}},       // blue across y = 20
      DrawOp{DrawKind::Point, 450, 75, 450, 75, 0x00FF00, {}, {}},      // green dot at (30, 5)
      DrawOp{DrawKind::Picture, 300, 0, 450, 150, 0, "pic", {}},        // a picture over (20..30, 0..10)
      DrawOp{DrawKind::FilledBox, 75, 75, 150, 150, 0x000000, {}, {}},  // drawn later, on top
  };
  QPainter p(&img);
  PaintDrawOps(p, ops, TwipsScale(96), QPalette(),
               [&](const std::string& name) { return name == "pic" ? pic : QImage(); });
  p.end();
  EXPECT_EQ(img.pixelColor(2, 2), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(7, 7), QColor(0, 0, 0));
  EXPECT_EQ(img.pixelColor(15, 20), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(30, 5), QColor(0, 255, 0));
  EXPECT_EQ(img.pixelColor(25, 5), QColor(0, 200, 0));
  EXPECT_EQ(img.pixelColor(35, 25), QColor(Qt::white));
}

// A widget that fills itself with its colour and counts the paints it made itself.
class CountedFill : public QWidget {
 public:
  using QWidget::QWidget;
  QColor colour = QColor(200, 0, 0);
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (kept_.Put(*this, *e, colour.rgb())) return;
    ++paints;
    kept_.Fill(*this);
    {
      QPainter p(this);
      p.fillRect(rect(), colour);
      p.fillRect(QRect(0, 0, 2, 2), Qt::black);
    }
    kept_.Keep(*this, *e, colour.rgb());
  }

 private:
  KeptLook<QRgb> kept_;
};

TEST_F(Drawing, AWidgetsOwnPixelsArePutBackForTheSameLookWhenItWasDrawnWhole) {
  QWidget host;
  host.resize(700, 700);
  auto* fill = new CountedFill(&host);
  fill->setGeometry(10, 10, 40, 20);
  const QImage first = host.grab().toImage();
  EXPECT_EQ(first.pixelColor(10, 10), QColor(Qt::black));
  EXPECT_EQ(first.pixelColor(30, 20), QColor(200, 0, 0));
  EXPECT_EQ(fill->paints, 1);
  EXPECT_EQ(host.grab().toImage(), first);
  EXPECT_EQ(fill->paints, 1) << "put back";
  fill->colour = QColor(0, 0, 200);
  EXPECT_EQ(host.grab().toImage().pixelColor(30, 20), QColor(0, 0, 200));
  EXPECT_EQ(fill->paints, 2) << "another look";
  // Drawn only in part, cut by its container or too large to keep: drawn at every paint.
  struct Case {
    const char* what;
    QRect geometry;
    QRect grabbed;
  };
  const std::vector<Case> cases = {
      {"drawn in part", QRect(10, 10, 40, 20), QRect(0, 0, 30, 30)},
      {"cut by its container", QRect(680, 10, 40, 20), QRect(0, 0, 700, 700)},
      {"too large", QRect(0, 0, 600, 600), QRect(0, 0, 700, 700)},
  };
  for (const Case& c : cases) {
    fill->setGeometry(c.geometry);
    fill->colour = QColor(0, 150, 0);
    (void)host.grab(c.grabbed);
    const int paints = fill->paints;
    const QImage again = host.grab(c.grabbed).toImage();
    EXPECT_EQ(fill->paints, paints + 1) << c.what;
    EXPECT_EQ(again.pixelColor(c.geometry.topLeft() + QPoint(5, 5) - c.grabbed.topLeft()), QColor(0, 150, 0)) << c.what;
    fill->colour = QColor(200, 0, 0);
  }
}

// A widget that fills itself with its colour but for a border of one pixel, through which what
// lies under it shows, and counts the paints it made itself.
class CountedOver : public QWidget {
 public:
  using QWidget::QWidget;
  QColor colour = QColor(200, 0, 0);
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (kept_.Put(*this, *e, colour.rgb())) return;
    ++paints;
    QPainter p(this);
    p.fillRect(rect().adjusted(1, 1, -1, -1), colour);
    p.end();
    kept_.Keep(colour.rgb());
  }

 private:
  KeptOver<QRgb> kept_;
};

void SetBack(QWidget& w, const QColor& c) {
  QPalette pal = w.palette();
  pal.setColor(QPalette::Window, c);
  w.setPalette(pal);
}

// A widget that lets what lies under it show through puts back its pixels only where the same
// pixels lie under it; the last two looks are kept.
TEST_F(Drawing, AWidgetsPixelsOverWhatLiesUnderItArePutBackOnlyOverTheSamePixels) {
  QWidget host;
  host.resize(200, 100);
  SetBack(host, Qt::white);
  auto* over = new CountedOver(&host);
  over->setGeometry(10, 10, 40, 20);
  const QImage first = host.grab().toImage();
  EXPECT_EQ(first.pixelColor(10, 10), QColor(Qt::white));
  EXPECT_EQ(first.pixelColor(30, 20), QColor(200, 0, 0));
  EXPECT_EQ(over->paints, 1);
  EXPECT_EQ(host.grab().toImage(), first);
  EXPECT_EQ(over->paints, 1) << "put back";

  SetBack(host, QColor(0, 150, 0));
  const QImage green = host.grab().toImage();
  EXPECT_EQ(over->paints, 2) << "another container colour under it";
  EXPECT_EQ(green.pixelColor(10, 10), QColor(0, 150, 0));
  EXPECT_EQ(green.pixelColor(30, 20), QColor(200, 0, 0));

  auto* under = new QWidget(&host);
  under->setGeometry(0, 0, 20, 20);
  under->setAutoFillBackground(true);
  SetBack(*under, QColor(0, 0, 200));
  under->lower();
  under->show();
  EXPECT_EQ(host.grab().toImage().pixelColor(10, 10), QColor(0, 0, 200));
  EXPECT_EQ(over->paints, 3) << "a sibling under it";
  const QImage red = host.grab().toImage();
  EXPECT_EQ(over->paints, 3);

  over->colour = QColor(250, 200, 0);
  const QImage yellow = host.grab().toImage();
  EXPECT_EQ(yellow.pixelColor(30, 20), QColor(250, 200, 0));
  EXPECT_EQ(over->paints, 4) << "another look";
  over->colour = QColor(200, 0, 0);
  EXPECT_EQ(host.grab().toImage(), red);
  over->colour = QColor(250, 200, 0);
  EXPECT_EQ(host.grab().toImage(), yellow);
  EXPECT_EQ(over->paints, 4) << "the last two looks put back";

  // A part of what was kept is put back over the same pixels and drawn over others; the part
  // drawn anew is kept within the whole.
  const QImage part = host.grab(QRect(0, 0, 30, 30)).toImage();
  EXPECT_EQ(over->paints, 4) << "put back in part";
  EXPECT_EQ(part, yellow.copy(0, 0, 30, 30));
  SetBack(*under, QColor(0, 200, 200));
  const QImage cyan = host.grab(QRect(0, 0, 30, 30)).toImage();
  EXPECT_EQ(over->paints, 5) << "drawn in part over other pixels";
  EXPECT_EQ(cyan.pixelColor(10, 10), QColor(0, 200, 200));
  EXPECT_EQ(cyan.pixelColor(20, 20), QColor(250, 200, 0));
  const QImage whole = host.grab().toImage();
  EXPECT_EQ(over->paints, 5) << "the whole put back with the part drawn in it";
  EXPECT_EQ(whole.copy(0, 0, 30, 30), cyan);
  EXPECT_EQ(whole.copy(30, 0, 170, 100), yellow.copy(30, 0, 170, 100));
}

// What the screen shows of a widget: its pixels in its window's backing store.
QImage OnScreen(const QWidget& w) {
  QBackingStore* store = w.window()->backingStore();
  QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return {};
  return static_cast<const QImage*>(device)->copy(QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size()));
}

// Pixels put back on the screen go only where the toolkit paints: a control over the widget
// that is not painted again keeps its own.
TEST_F(Drawing, PixelsPutBackOnTheScreenStayWithinThePartPainted) {
  QWidget host;
  host.resize(200, 100);
  auto* fill = new CountedFill(&host);
  fill->setGeometry(10, 10, 100, 50);
  host.show();
  ASSERT_TRUE(plz::test::WaitExposed(&host));
  QApplication::processEvents();
  const int paints = fill->paints;
  // Shown after the widget was drawn whole: the widget is put back around it.
  auto* over = new QWidget(fill);
  over->setGeometry(20, 10, 30, 20);
  over->setAutoFillBackground(true);
  SetBack(*over, QColor(0, 0, 200));
  over->show();
  QApplication::processEvents();
  fill->update();
  QApplication::processEvents();
  EXPECT_EQ(fill->paints, paints) << "put back";
  const QImage shown = OnScreen(*fill);
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.pixelColor(30, 20), QColor(0, 0, 200));
  EXPECT_EQ(shown.pixelColor(70, 20), QColor(200, 0, 0));

  fill->update(QRect(60, 0, 40, 50));
  QApplication::processEvents();
  EXPECT_EQ(fill->paints, paints) << "put back in part";
  EXPECT_EQ(OnScreen(*fill), shown);
}

}  // namespace
