#pragma once
#include <QRect>

class QWidget;

namespace plz::qtui {

// Converts twips (1440 to the inch) to device-independent pixels and back: 15 twips a pixel at
// 96 dpi, fewer on a screen with a higher logical dpi.
class TwipsScale {
 public:
  explicit TwipsScale(double dpi = 96.0) : dpi_(dpi > 0 ? dpi : 96.0) {}
  // The scale of the screen that shows `w` (the primary screen when null or not shown yet).
  static TwipsScale ForWidget(const QWidget* w);

  double Dpi() const { return dpi_; }
  int ToPixels(double twips) const;
  double ToTwips(int pixels) const;
  QRect ToPixels(double left, double top, double width, double height) const;

 private:
  double dpi_;
};

}  // namespace plz::qtui
