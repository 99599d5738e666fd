#pragma once

// The colours the cost windows share.

#include "ui/Types.h"

namespace plz::cost {

inline constexpr ui::Colour kRed = ui::Rgb(255, 0, 0);
inline constexpr ui::Colour kWhite = ui::Rgb(255, 255, 255);

}  // namespace plz::cost
