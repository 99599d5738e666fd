#pragma once
#include "core/Codes.h"
#include "design/DesignContext.h"

namespace plz::design {

// True when the design treats a plating rinse water.
inline bool Plating(const DesignContext& ctx) { return core::IsPlating(ctx.State.RunState.ProcessCode); }

}  // namespace plz::design
