#pragma once
#include <cstdint>

// The layouts of a condensate polishing train, as the plant keeps them.
namespace plz::printing {

inline constexpr std::int16_t kMixedBed = 1;
inline constexpr std::int16_t kSacMixedBed = 7;
inline constexpr std::int16_t kSacSbaSac = 8;

}  // namespace plz::printing
