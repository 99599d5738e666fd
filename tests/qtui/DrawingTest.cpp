#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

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

TEST_F(Drawing, CanvasKeepsWhatIsDrawnAndGrows) {
  Canvas c;
  c.Resize(QSize(20, 10), Qt::white);
  c.Line(QPointF(0, 5), QPointF(19, 5), Qt::black, 1, 1);
  c.Box(QRectF(2, 0, 3, 3), QColor(255, 0, 0), true, 1, 1);
  c.Point(QPointF(15, 8), QColor(0, 0, 255), 1);
  EXPECT_EQ(c.Image().pixelColor(10, 5), QColor(Qt::black));
  EXPECT_EQ(c.Image().pixelColor(3, 1), QColor(255, 0, 0));
  EXPECT_EQ(c.Image().pixelColor(15, 8), QColor(0, 0, 255));
  c.Resize(QSize(40, 30), Qt::white);
  EXPECT_EQ(c.Image().size(), QSize(40, 30));
  EXPECT_EQ(c.Image().pixelColor(10, 5), QColor(Qt::black));
  const QPointF next = c.Text(QPointF(0, 12), "Ab", QFont("Liberation Sans", 8), Qt::black);
  EXPECT_GT(next.y(), 12);
  EXPECT_EQ(next.x(), 0);
  c.Clear(QColor(1, 2, 3));
  EXPECT_EQ(c.Image().pixelColor(10, 5), QColor(1, 2, 3));
}

}  // namespace
