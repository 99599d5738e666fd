#pragma once
// The softening SAC of a plant on given vessels (process 2, and behind the WAC of process 5): the
// capacity, water softened per run, NaCl per regeneration, hardness leakage (raising the level on
// request, messages 69 and 70), velocity and pressure drop; for process 5 with one vessel for the
// WAC and the SAC the balance of the two runs. Results in ctx.Records.SoftSacRvp.
#include "design/DesignContext.h"

namespace plz::design {

// The most reductions of the WAC share that the common-vessel balance makes in one evaluation.
inline constexpr int kMaxShareReductions = 40;

void CalcSoftSacExisting(DesignContext& ctx);

// Steps.
void EvalSoftSacServiceExisting(DesignContext& ctx);
void EvalSoftSacCapacityExisting(DesignContext& ctx);
void CalcSoftSacPressureDropExisting(DesignContext& ctx);

}  // namespace plz::design
