#pragma once
// The WAC + SAC cation train (cation layouts 3, 4 and 5): the WAC specific flow chosen by the
// operating mode (breakthrough sizing, assisted trials, automatic scan), the WAC capacity from
// its alkalinity-breakthrough model, the SAC stage behind it and the vessels. Results in
// ctx.Records.CationTrainDesign.
#include "core/DesignState.h"
#include "design/CationTrainDesign.h"
#include "design/DesignContext.h"
#include "design/TrainCommon.h"

namespace plz::resins {
class WacResinModel;
}

namespace plz::design {

// Entry of a new design: parameters (dialog "DUC" or the stores), mode, windows, the loop and the
// final checks.
void DesignCationTrain(DesignContext& ctx, const TrainCalls& calls);
// The design loop; the regeneration calls it again with RegenDesign.Running set and the volumes
// to try in the record, for one pass.
void RunCationTrainLoop(DesignContext& ctx, const TrainCalls& calls);
// The design on the volumes the engineer entered (custom values 53 and 54).
void DesignCationTrainFixedVolumes(DesignContext& ctx);

// kind 1 stops the WAC at alkalinity breakthrough, 2 otherwise; sets WacOperatingCapacity.
void EvalTrainWacCapacityFactors(DesignContext& ctx, int kind);
// The WAC model's hardness and injection-time factors (kWAC3 to kWAC5) for a train record; an
// injection time not given yet is the acid's own. The train on given vessels shares it.
void SetWacHardnessAndTimeFactors(const core::DesignState& s, resins::WacResinModel& wac, CationTrainDesign& r);
// The WAC capacity used up to the run end point.
double CalcWacCapacityInTrain(DesignContext& ctx);

// The SAC stage: regeneration level and conductivity, then capacity, volume, acid and vessels.
void CalcTrainSacPart(DesignContext& ctx);
double EvalTrainSacCapacity(DesignContext& ctx);
// Expected treated-water conductivity after the train, uS/cm.
double CalcTrainSacLeakage(DesignContext& ctx);
// The same for the SAC level in the SAC model and the shares and leakage of a train record; the
// train on given vessels shares it.
double TrainSacLeakage(DesignContext& ctx, const CationTrainDesign& r);

}  // namespace plz::design
