#pragma once
// The regeneration of a new design: the driver and its convergence with the unit designs, the
// water balance that corrects the volumes, the result block (StoRegVa 1 to 82), and the steps of
// every regenerant and vessel kind. Results in ctx.Records.RegenDesign, in the stores and in the
// fields of the unit design records that the water balance corrects.
#include <cstdint>

#include "core/DesignState.h"
#include "design/DesignContext.h"
#include "design/DesignLoops.h"
#include "design/NeutralBalance.h"

namespace plz::design {

// Highest number of convergence passes of one regeneration sequence; reaching it keeps the last
// pass and sets StoWarn::RegenerationNotConverged, unless the regeneration water is then beyond
// what the line treats between two regenerations (the calculation is refused).
inline constexpr int kMaxRegenPasses = 25;
// Highest number of repetitions of one tuning loop of a step (a velocity or concentration moved
// by fixed steps); reaching it keeps the last value and sets StoWarn::DesignLoopNotSettled.
inline constexpr int kMaxStepRepeats = 20000;

// Once per design run, after the unit designs, for every process but 6, 9, 16 and 17.
void CalcRegeneration(DesignContext& ctx, const DesignLoops& loops);
// The step sequence and its convergence passes; the neutralisation balance calls it again.
void RunRegenerationSequence(DesignContext& ctx, const DesignLoops& loops);
// Copies the regenerant amounts and vessel areas of the active unit designs.
void CollectDesignVolumes(DesignContext& ctx);
// True when no unit design had to be re-run in this pass.
bool CheckDesignConvergence(DesignContext& ctx, const DesignLoops& loops);
// Called by the WAC+SAC pair design when it starts.
void ClearRegenerationResults(DesignContext& ctx);
// Writes result records 1 to 82 in one block.
void SaveRegenerationResults(DesignContext& ctx);
// The water balance of one pass, the corrected volumes and amounts.
void CalcRegenerationSchedule(DesignContext& ctx);
void SumRegenerationVolumes(DesignContext& ctx);

// The equivalent weights of the regenerants from the unit system and the acid option.
void SetRegenerantEquivalents(const core::DesignState& state, NeutralBalance& balance);

// The steps (no arguments in the old sense: they read the design state and write RegenDesign).
void CalcHclRegeneration(DesignContext& ctx);
void CalcSulfuricConstantRegeneration(DesignContext& ctx);
void CalcSulfuricStepwiseRegeneration(DesignContext& ctx);
double SulfuricStep1Percent(double calciumShare);
double SulfuricStep2Percent(double calciumShare);
double SulfuricStep3Percent(double calciumShare);
void CalcWacAcidRegeneration(DesignContext& ctx);
void CalcWacAcidVelocity(DesignContext& ctx);
void CalcCausticRegeneration(DesignContext& ctx);
void CheckSilicaStepwiseCaustic(DesignContext& ctx);
void CalcBrineRegeneration(DesignContext& ctx);
void CalcCationDisplacementRinse(DesignContext& ctx);
void CalcAnionDisplacementRinse(DesignContext& ctx);
void CalcCompaction(DesignContext& ctx);
void CalcBackwash(DesignContext& ctx);
void CalcScavengerRegeneration(DesignContext& ctx);

}  // namespace plz::design
