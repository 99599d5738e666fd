#pragma once
// The regeneration of a plant on given vessels: the sequence and its convergence with the unit
// evaluations, the run balancing of the cation and anion sides, the water totals and run
// lengths, the steps of every regenerant and vessel kind, and the result block (StoRegVa 1 to
// 100). State in ctx.Records.RegenRvp; amounts in the unit records of the evaluations.
#include <functional>

#include "design/DesignContext.h"

namespace plz::design {

// Highest number of passes of one regeneration sequence; reaching it keeps the last pass and sets
// StoWarn::RegenerationNotConverged.
inline constexpr int kMaxExistingRegenPasses = 25;
// Highest number of balancing passes.
inline constexpr int kMaxRunBalancePasses = 15;

// The evaluations of the duo-bed trains that the regeneration re-runs; an unset one is passed over.
struct ExistingRegenCalls {
  std::function<void(DesignContext&)> CalcCationTrain;
  std::function<void(DesignContext&)> CalcAnionTrain;
  std::function<void(DesignContext&)> RecalcCationTrain;
  std::function<void(DesignContext&)> ScanCationTrain;
};

// The last step of the calculation before the neutralisation balance.
void BalanceExistingRuns(DesignContext& ctx, const ExistingRegenCalls& calls);
// One regeneration calculation: the amounts and areas, then the passes to convergence.
void StartExistingRegeneration(DesignContext& ctx);
void RunExistingRegenSequence(DesignContext& ctx, const ExistingRegenCalls& calls);
bool CheckExistingRegenConvergence(DesignContext& ctx, const ExistingRegenCalls& calls);

// Writes records 1 to 100 of StoRegVa in one write; a failed write ends the calculation with its
// error.
void SaveExistingRegenResults(DesignContext& ctx);
// Zeroes the step volumes; the first step of the dispatcher of given vessels.
void ClearExistingRegenResults(DesignContext& ctx);

// Water totals, gross additions, net throughputs and run lengths of one pass.
void CalcExistingRegenTotals(DesignContext& ctx);
void CalcExistingUnitGrossAdditions(DesignContext& ctx);

// The steps.
void CalcExistingCationCompaction(DesignContext& ctx);
void CalcExistingAnionCompaction(DesignContext& ctx);
void CalcExistingCationBackwash(DesignContext& ctx);
void CalcExistingAnionBackwash(DesignContext& ctx);
void CalcExistingHclRegeneration(DesignContext& ctx);
void CalcExistingSulfuricConstantRegeneration(DesignContext& ctx);
void CalcExistingSulfuricStepwiseRegeneration(DesignContext& ctx);
void CalcExistingWacAcidRegeneration(DesignContext& ctx);
void CalcBrackishWacAcidRegeneration(DesignContext& ctx);
void CalcExistingBrineRegeneration(DesignContext& ctx);
void CalcExistingNaohInjection(DesignContext& ctx);
void CheckExistingSilicaRisk(DesignContext& ctx);
void CalcExistingCationRinse(DesignContext& ctx);
void CalcExistingAnionRinse(DesignContext& ctx);
void CalcExistingWacRinseProcess5(DesignContext& ctx);
void CalcExistingScavengerRegenWater(DesignContext& ctx);

// The first caustic concentration for the silica taken per litre of SBA in a train (%).
double ExistingTrainCausticConcentration(double silicaLoadPerLitre);
// The constant sulfuric-acid concentration for the calcium share (%), a multiple of 0.5 %, at most 5 %.
double ExistingSulfuricConstantConcentration(double calciumShare);

}  // namespace plz::design
