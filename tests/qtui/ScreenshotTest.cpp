#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <cstdint>
#include <string>

#include "qtui/QtFixture.h"
#include "qtui/Screenshot.h"
#include "support/TempFolder.h"

namespace {

// A picture with what a window shows: flat colours, a gradient and antialiased text.
QImage Drawn(int width, int height, QImage::Format format, int alpha) {
  QImage image(width, height, format);
  image.fill(QColor(212, 208, 200, alpha));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int x = 0; x < width; ++x) p.fillRect(x, 0, 1, height / 2, QColor(x % 256, 255 - x % 256, 90, alpha));
  p.setPen(QColor(0, 0, 128, alpha));
  p.drawText(QRect(0, height / 2, width, height - height / 2), Qt::AlignCenter, "Backwash 2.5 m3/h");
  return image;
}

// A picture that hardly packs: each pixel of its own colour, so that it fills many data chunks.
QImage Noise(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  std::uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      image.setPixel(x, y, 0xff000000u | (seed >> 8));
    }
  }
  return image;
}

class ScreenshotTest : public plz::test::QtFixture {};

// The file read back holds the very pixels, opaque or not, of any size and as the toolkit keeps it,
// packed into one data chunk or many.
TEST_F(ScreenshotTest, TheFileHoldsThePixelsOfTheShot) {
  struct Case {
    int width, height;
    QImage::Format format;
    int alpha;  // below 0: noise
  };
  plz::test::TempFolder tmp;
  for (const Case& c : {Case{640, 480, QImage::Format_RGB32, 255}, Case{1, 1, QImage::Format_RGB32, 255},
                        Case{37, 3, QImage::Format_RGB888, 255}, Case{120, 41, QImage::Format_ARGB32, 90},
                        Case{33, 17, QImage::Format_ARGB32_Premultiplied, 140}, Case{5, 200, QImage::Format_ARGB32, 0},
                        Case{300, 300, QImage::Format_RGB32, -1}}) {
    const QImage shot = c.alpha < 0 ? Noise(c.width, c.height) : Drawn(c.width, c.height, c.format, c.alpha);
    const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height) + ", format " +
                             std::to_string(c.format) + ", alpha " + std::to_string(c.alpha);
    const QString file = QString::fromStdString((tmp / "shot.png").string());
    ASSERT_TRUE(plz::test::SaveShot(shot, file)) << what;
    const QImage back(file, "PNG");
    ASSERT_FALSE(back.isNull()) << what;
    const bool alpha = shot.hasAlphaChannel();
    EXPECT_EQ(back.hasAlphaChannel(), alpha) << what;
    const QImage::Format seen = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    EXPECT_EQ(back.convertToFormat(seen), shot.convertToFormat(seen)) << what;
  }
}

// A window's grab is written as it was drawn; a file that cannot be made or a picture without
// pixels is refused.
TEST_F(ScreenshotTest, AWindowsGrabIsWrittenAndAFileThatCannotBeIsRefused) {
  plz::test::TempFolder tmp;
  QLabel label("Regeneration parameters");
  label.resize(180, 40);
  label.show();
  ASSERT_TRUE(plz::test::WaitExposed(&label));
  const QPixmap grab = label.grab();
  const QString file = QString::fromStdString((tmp / "label.png").string());
  ASSERT_TRUE(plz::test::SaveShot(grab, file));
  EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), grab.toImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(plz::test::SaveShot(grab, QString::fromStdString((tmp / "missing" / "label.png").string())));
  EXPECT_FALSE(plz::test::SaveShot(QImage(), QString::fromStdString((tmp / "empty.png").string())));
}

}  // namespace
