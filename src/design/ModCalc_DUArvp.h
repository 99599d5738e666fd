#pragma once
// The WBA + SBA train of a plant on given vessels (anion layouts 3 to 8): the parameters and
// operating mode, the evaluation loop with its automatic scan of the FMA end point of the WBA and
// of the WBA share of a layered bed, the SBA part, the organics and NaOH-to-silica checks, the
// assisted design in Frm_OptimDUArvp, the scan log "OptimAn.txt", the pressure drops and the
// warnings. Results in ctx.Records.AnionTrainRvp.
#include <cstdint>

#include "design/DesignContext.h"

namespace plz::design {

// The entry of the dispatcher and of the run balancing.
void CalcAnionTrainExisting(DesignContext& ctx);
void RunAnionTrainLoopExisting(DesignContext& ctx);

// The unit evaluations and checks.
void EvalTrainWbaCapacityExisting(DesignContext& ctx);
void FitWbaToThroughputExisting(DesignContext& ctx);
void CalcTrainSbaPartExisting(DesignContext& ctx);
double EvalTrainSbaCapacityExisting(DesignContext& ctx);
void CheckTrainNaohToSilicaExisting(DesignContext& ctx);
// kind 1 the WBA, any other the SBA; -1 when the organic load is within its limit, else 0.
std::int16_t CheckTrainOrganicsExisting(DesignContext& ctx, int kind);
void CalcAnionTrainPressureDropExisting(DesignContext& ctx);
// The overall cells of the assisted window for the present throughput of the pair.
void ShowAnionOverallValuesExisting(DesignContext& ctx);

// The WBA breakthrough relation: bed volumes to the FMA end point f (before
// UnitSystem.BedVolumes).
double WbaBedVolumesForEndpoint(const DesignContext& ctx, double f);
// The minimum regeneration ratio of the train, %.
double AnionMinimumRatio(const DesignContext& ctx);

}  // namespace plz::design
