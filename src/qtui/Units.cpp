/*
 * Converts between twips and pixels at one dpi, taken as 96 when there is no screen to ask.
 */
#include "qtui/Units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace plz::qtui {

TwipsScale TwipsScale::ForWidget(const QWidget* w) {
  QScreen* screen = w ? w->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return TwipsScale(screen ? screen->logicalDotsPerInchY() : 96.0);
}

int TwipsScale::ToPixels(double twips) const {
  const double px = std::round(twips * dpi_ / 1440.0);
  // NaN would pass through the clamp, and casting it to int is undefined; infinities give 0 too.
  if (!std::isfinite(px)) return 0;
  // Widget coordinates are ints; far-off values are clamped rather than overflowed.
  return static_cast<int>(std::clamp(px, -1.0e7, 1.0e7));
}

double TwipsScale::ToTwips(int pixels) const { return pixels * 1440.0 / dpi_; }

QRect TwipsScale::ToPixels(double left, double top, double width, double height) const {
  // Position and size round separately: at 96 dpi left 22 and width 22 give 1 + 1, though 44 twips
  // give 3.
  return QRect(ToPixels(left), ToPixels(top), std::max(0, ToPixels(width)), std::max(0, ToPixels(height)));
}

}  // namespace plz::qtui
