#pragma once
// The single WAC column (cation layout 1: dealkalisation; processes 10 and 11: softening on WAC;
// process 5, followed by the softening SAC): capacity from the WAC model in ResinSlots.Wac, the
// resin volume for one run, the vessel, the acid per regeneration and the expected hardness
// leakage. Results in ctx.Records.WacDesign; sets NeutralBalance.AcidEqWeight.
#include <cstdint>

#include "design/DesignContext.h"
#include "design/SingleColumnVessels.h"  // SizeWacVessel, CheckWacSwollenHeight, CalcWacPressureDrop

namespace plz::design {

// Entry of a new design: the alkalinity-load check (message 61), the parameters from the dialog
// (code "WAC") or the stores, the loop, for process 5 the softening SAC, the hardness leakage.
void DesignWacColumn(DesignContext& ctx);
// One design pass (capacity, volume, vessel, acid); called again by the regeneration.
void RunWacDesignLoop(DesignContext& ctx);

// Steps: capacity (mode 1 dealkalisation, 2 softening processes 10 and 11) and hardness leakage
// (into TreatedWaterSpec.HardnessLeak, cation layouts 0 and 1 only).
void EvalWacCapacityFactors(DesignContext& ctx, std::int16_t mode);
void CalcWacHardnessLeakage(DesignContext& ctx);

}  // namespace plz::design
