#pragma once

// The colours and font the tool windows share.

#include "ui/Types.h"

namespace plz::tools {

// The tool windows' background.
inline constexpr ui::Colour kBackground = ui::Rgb(233, 226, 199);
inline constexpr ui::Colour kDarkGreen = ui::Rgb(0, 128, 0);
inline constexpr ui::Colour kDarkBlue = ui::Rgb(0, 0, 128);
inline constexpr ui::Colour kBlue = ui::Rgb(0, 0, 255);
inline constexpr ui::Colour kYellow = ui::Rgb(255, 255, 0);
inline constexpr ui::Colour kWhite = ui::Rgb(255, 255, 255);
inline constexpr ui::Colour kGrey = ui::Rgb(128, 128, 128);
inline constexpr const char* kFont = "Century Gothic";

}  // namespace plz::tools
