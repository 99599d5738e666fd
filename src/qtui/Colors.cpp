#include "qtui/Colors.h"

namespace plz::qtui {

namespace {
QColor SystemColor(unsigned index, const QPalette& p) {
  using R = QPalette::ColorRole;
  switch (index) {
    case 0: return p.color(R::Mid);                      // scroll bar
    case 1: return p.color(R::Dark);                     // desktop
    case 2: return p.color(R::Highlight);                // active title bar
    case 3: return p.color(QPalette::Inactive, R::Mid);  // inactive title bar
    case 4: return p.color(R::Window);                   // menu bar
    case 5: return p.color(R::Base);                     // window background
    case 6: return p.color(R::Shadow);                   // window frame
    case 7: return p.color(R::WindowText);               // menu text
    case 8: return p.color(R::Text);                     // window text
    case 9: return p.color(R::HighlightedText);          // title bar text
    case 10: return p.color(R::Window);                  // active border
    case 11: return p.color(R::Window);                  // inactive border
    case 12: return p.color(R::Dark);                    // MDI area background
    case 13: return p.color(R::Highlight);
    case 14: return p.color(R::HighlightedText);
    case 15: return p.color(R::Button);                    // button face
    case 16: return p.color(R::Dark);                      // button shadow
    case 17: return p.color(QPalette::Disabled, R::Text);  // grey text
    case 18: return p.color(R::ButtonText);
    case 19: return p.color(QPalette::Inactive, R::WindowText);
    case 20: return p.color(R::Light);     // button highlight
    case 21: return p.color(R::Shadow);    // 3-D dark shadow
    case 22: return p.color(R::Midlight);  // 3-D light
    case 23: return p.color(R::ToolTipText);
    case 24: return p.color(R::ToolTipBase);
    default: return p.color(R::Window);
  }
}
}  // namespace

QColor ToQColor(std::uint32_t value, const QPalette& palette) {
  if (value & kSystemColorFlag) return SystemColor(value & 0xFFu, palette);
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

std::uint32_t ToBgr(const QColor& c) {
  const QColor rgb = c.toRgb();
  return static_cast<std::uint32_t>(rgb.red()) | (static_cast<std::uint32_t>(rgb.green()) << 8) |
         (static_cast<std::uint32_t>(rgb.blue()) << 16);
}

}  // namespace plz::qtui
