#pragma once
#include <QColor>
#include <QPalette>
#include <cstdint>

namespace plz::qtui {

// Windows colour values: 0x00BBGGRR, or 0x800000nn for system colour nn.
constexpr std::uint32_t kSystemColorFlag = 0x80000000u;

// The colour of a Windows colour value; system colours come from `palette` (the desktop's theme).
QColor ToQColor(std::uint32_t value, const QPalette& palette);
// The BGR value of a colour (alpha dropped).
std::uint32_t ToBgr(const QColor& c);

}  // namespace plz::qtui
