#pragma once
// The single WAC column of a plant on given vessels (cation layout 1, and the WAC of process 5):
// the capacity of the installed resin, the water per run, the acid a regeneration needs and the
// run the acid used allows, the pressure drop and the hardness left. Results in
// ctx.Records.WacRvp; for process 5 the softening SAC follows.
#include <cstdint>

#include "design/DesignContext.h"

namespace plz::design {

void CalcWacExisting(DesignContext& ctx);

// Steps; mode 1 general, 2 process 10.
void CalcWacThroughputExisting(DesignContext& ctx);
void EvalWacCapacityExisting(DesignContext& ctx, std::int16_t mode);
void CalcWacPressureDropExisting(DesignContext& ctx);
void CalcWacHardnessLeakExisting(DesignContext& ctx);

}  // namespace plz::design
