/*
 * Holds inline compile-time colour constants, some named by shade and some by role, so that the
 * files including them use one definition of each.
 */
#pragma once
#include "ui/Types.h"

// The colours the result windows share.
namespace plz::results {

inline constexpr ui::Colour kBackground = ui::Rgb(233, 226, 199);
inline constexpr ui::Colour kCell = ui::Rgb(243, 239, 226);
inline constexpr ui::Colour kBlack = ui::Rgb(0, 0, 0);
inline constexpr ui::Colour kRed = ui::Rgb(255, 0, 0);
inline constexpr ui::Colour kBlue = ui::Rgb(0, 0, 255);
inline constexpr ui::Colour kDarkBlue = ui::Rgb(0, 0, 192);
inline constexpr ui::Colour kYellow = ui::Rgb(255, 255, 0);
inline constexpr ui::Colour kGreen = ui::Rgb(0, 192, 0);
inline constexpr ui::Colour kDarkGreen = ui::Rgb(0, 64, 0);
inline constexpr ui::Colour kLightGreen = ui::Rgb(192, 255, 192);
// Equal to kLightGreen but a constant of its own, as kAnion is beside kDarkBlue: changing one
// leaves the other.
inline constexpr ui::Colour kEditBack = ui::Rgb(192, 255, 192);
inline constexpr ui::Colour kCation = ui::Rgb(192, 0, 0);
inline constexpr ui::Colour kAnion = ui::Rgb(0, 0, 192);

}  // namespace plz::results
