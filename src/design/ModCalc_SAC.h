#pragma once
// The single SAC column of a line (cation layout 2): operating capacity from the SAC model in
// ResinSlots.Sac, the resin volume for one run, the vessel and the expected treated-water
// conductivity from the sodium leakage, raising the acid level when the engineer asks for a
// lower conductivity. Results in ctx.Records.SacDesign.
#include "design/DesignContext.h"
#include "design/SingleColumnVessels.h"  // SizeSacVessel, CheckSacSwollenHeight, CalcSacPressureDrop

namespace plz::design {

// Entry of a new design: the parameters from the dialog (code "SAC") or the stores, then the loop.
void DesignSacColumn(DesignContext& ctx);
// The design loop; called again by the regeneration after it changed level, capacity or water.
void RunSacDesignLoop(DesignContext& ctx);

// Steps of the loop.
void EvalSacCapacityFactors(DesignContext& ctx);
void CalcSacResinVolume(DesignContext& ctx);
void CalcSacConductivityLeakage(DesignContext& ctx);

}  // namespace plz::design
