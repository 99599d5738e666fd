#pragma once
// The single WBA column of a plant on given vessels (anion layout 1): the operating capacity the
// installed resin reaches, the throughput per run, the caustic per regeneration and the ratio
// that follow, the organic-load check (message 148) and the pressure drop. Results in
// ctx.Records.WbaRvp.
#include <cstdint>

#include "design/DesignContext.h"

namespace plz::design {

void CalcWbaExisting(DesignContext& ctx);

// Steps.
void EvalWbaRunExisting(DesignContext& ctx);
void EvalWbaCapacityExisting(DesignContext& ctx);
// True when it lowered the capacity for the organic load.
bool CheckWbaOrganicsExisting(DesignContext& ctx);
void CalcWbaPressureDropExisting(DesignContext& ctx);

}  // namespace plz::design
