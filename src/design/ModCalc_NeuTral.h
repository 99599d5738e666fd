#pragma once
// The neutralisation balance: raises the regenerant whose excess is the lower one until the acid
// and caustic excesses of a regeneration match, re-running the unit design that the raised dose
// affects and the regeneration. Results in ctx.Records.NeutralBalance.
#include "design/DesignContext.h"
#include "design/DesignLoops.h"

namespace plz::design {

// Highest number of raises of one balance; reaching it keeps the last raise and sets
// StoWarn::NeutralisationNotSettled.
inline constexpr int kMaxBalancePasses = 20;

// After CalcRegeneration, when the cation layout is above 1 and the process is none of 2, 4, 5,
// 6, 8 and 9.
void BalanceRegenerantWastes(DesignContext& ctx, const DesignLoops& loops);
// The four figures of the balance from the stored regeneration results.
void CalcBalanceFigures(DesignContext& ctx);

}  // namespace plz::design
