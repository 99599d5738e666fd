#pragma once
#include <string>

#include "ui/Types.h"

// The look the printed pages share: their ruled lines and the blue of their headings.
namespace plz::printing {

inline const std::string kRule101(101, '_');
inline const std::string kRule104(104, '_');
inline constexpr ui::Colour kBlue = 0xFF0000;

}  // namespace plz::printing
