#pragma once
#include <functional>

#include "design/DesignContext.h"

namespace plz::design {

// Runs a step when one is set.
inline void Run(const std::function<void(DesignContext&)>& call, DesignContext& ctx) {
  if (call) call(ctx);
}

}  // namespace plz::design
