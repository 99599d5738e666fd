#pragma once

namespace plz::results::picture {

// The Back and Next pictures of the result windows, from the start folder.
inline constexpr const char* kBack = "resback.bmp";
inline constexpr const char* kNext = "resnext.bmp";

}  // namespace plz::results::picture
