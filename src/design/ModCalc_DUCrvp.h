#pragma once
// The WAC + SAC train of a plant on given vessels (cation layouts 3 to 8): the parameters and
// operating mode, the evaluation loop with its automatic scan of the WAC alkalinity end point
// and of the WAC share of a layered bed, the assisted design in Frm_OptimDUCrvp, the scan log
// "OptimCat.txt", the pressure drops and the capacity warnings. Results in
// ctx.Records.CationTrainRvp.
#include "design/DesignContext.h"

namespace plz::design {

// The entry of the dispatcher and of the run balancing.
void CalcCationTrainExisting(DesignContext& ctx);
// The evaluation loop; the regeneration re-runs it directly.
void RunCationTrainLoopExisting(DesignContext& ctx);

// The unit evaluations.
void EvalTrainWacCapacityExisting(DesignContext& ctx);
double CalcWacRunCapacityExisting(DesignContext& ctx);
void FitWacToThroughputExisting(DesignContext& ctx);
void CalcTrainSacPartExisting(DesignContext& ctx);
double EvalTrainSacCapacityExisting(DesignContext& ctx);
double CalcTrainSacLeakageExisting(DesignContext& ctx);
void CalcCationTrainPressureDropExisting(DesignContext& ctx);

// The WAC alkalinity breakthrough curve: bed volumes of the run to the end point u, and the end
// point of a run of bv bed volumes (before UnitSystem.BedVolumes).
double WacBedVolumesForEndpoint(const DesignContext& ctx, double u);
double WacEndpointForBedVolumes(const DesignContext& ctx, double bv);

// The layered WAC share is stepped up to this share at most, %.
inline constexpr double kMaxLayeredWacShare = 60;

}  // namespace plz::design
