#pragma once
#include <cstdint>

#include "core/WorkingStores.h"
#include "design/DesignContext.h"

namespace plz::design {

// A regeneration value of the stores.
inline double Regen(DesignContext& ctx, std::int16_t record) { return ctx.Stores.ReadRegenValue(record); }

}  // namespace plz::design
