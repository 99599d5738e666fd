#pragma once
#include <cstdint>

#include "core/Codes.h"

namespace plz::design {

// True when the layout is a train.
inline bool Train(std::int16_t layout) { return core::layout::IsTrain(layout); }

}  // namespace plz::design
