#pragma once

// Small helpers and colours that several input windows share.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "core/Codes.h"
#include "ui/Types.h"

namespace plz::input {

// The input windows' background.
inline constexpr ui::Colour kBackground = ui::Rgb(233, 226, 199);
inline constexpr ui::Colour kRed = ui::Rgb(255, 0, 0);
inline constexpr ui::Colour kBlue = ui::Rgb(0, 0, 255);
inline constexpr ui::Colour kWhite = ui::Rgb(255, 255, 255);
inline constexpr ui::Colour kYellow = ui::Rgb(255, 255, 0);

// The circle constant the arsenic windows work their vessel areas with.
inline constexpr double kPi = 3.14159265359;

// Input boxes the engineer may answer wrongly in a row before the value is left as it was.
inline constexpr int kMaxAsks = 100;

// The step of the resin choice on the navigation bar.
inline constexpr int kResinStep = core::nav::ResinSelection;

// Calls a hook when one is set.
inline void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

inline bool OneOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

inline bool IsOneOf(std::int16_t value, std::initializer_list<std::int16_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace plz::input
