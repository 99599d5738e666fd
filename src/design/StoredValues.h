#pragma once
#include <cstdint>

#include "core/WorkingStores.h"
#include "design/DesignContext.h"

namespace plz::design {

// A regeneration value of the stores.
inline double Regen(DesignContext& ctx, std::int16_t record) { return ctx.Stores.ReadRegenValue(record); }

// Whether the engineer set a custom value of the flow sheet.
inline bool Custom(DesignContext& ctx, std::int16_t record) { return ctx.Stores.ReadCustomValue(record) > 0; }

}  // namespace plz::design
