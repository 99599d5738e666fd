#pragma once
// The softening SAC regenerated with brine: the softener of process 2 and the SAC after the WAC
// in process 5. Capacity and hardness leakage from the softening model in ResinSlots.Sac, the
// resin volume for one run and the vessel (shared with the WAC for cation layouts 4 and 5),
// raising the NaCl level when the engineer asks for a lower leakage. Results in
// ctx.Records.SoftSacDesign.
#include <string>

#include "design/DesignContext.h"
#include "design/SingleColumnVessels.h"  // SizeSofteningVessel and its checks

namespace plz::design {

// Entry: the parameters from the dialog (code "SAC") or the stores, then the loop.
void DesignSofteningSac(DesignContext& ctx);
// The design loop; called again by the regeneration after it changed volume, capacity or run time.
void RunSofteningLoop(DesignContext& ctx);

// Steps of the loop.
void EvalSofteningCapacity(DesignContext& ctx);
void CalcSofteningResinVolume(DesignContext& ctx);
// Message 69 quoting the expected hardness leakage; the answer.
std::string AskHardnessLeakage(DesignContext& ctx, double leakage);

}  // namespace plz::design
