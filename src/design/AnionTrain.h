#pragma once
// The WBA + SBA anion train (anion layouts 3 to 8, polishing type 5): the regeneration ratio,
// the WBA specific flow chosen by the operating mode, the WBA and SBA capacities and volumes, the
// SBA regeneration level and silica leakage, the caustic, the organic loads, the NaOH-to-silica
// ratio and the vessels. Results in ctx.Records.AnionTrainDesign.
//
// The design corrects its own ratio after a scan when the NaOH-to-silica ratio is off and then
// runs again from its entry (a bounded loop here). When the scan gives up it asks the run control
// for a new calculation with different design parameters: the request is taken with
// TakeAnionRestartRequest after the current calculation has unwound.
#include <cstdint>

#include "design/DesignContext.h"
#include "design/DesignRecords.h"
#include "design/TrainCommon.h"

namespace plz::design {

void DesignAnionTrain(DesignContext& ctx, const TrainCalls& calls = {});
// The design loop; the regeneration calls it again with RegenDesign.Running set for one pass.
// True when the pass ended in a self-correction that asks for the design to run again from its
// entry (only outside the regeneration).
bool RunAnionTrainLoop(DesignContext& ctx);
void EvalWbaCapacityInTrain(DesignContext& ctx);
void DesignAnionTrainFixedVolumes(DesignContext& ctx);

// The SBA part of one loop pass and the checks of the pair.
void CalcTrainSbaPart(DesignContext& ctx);
double EvalTrainSbaCapacity(DesignContext& ctx);
void CheckTrainNaohToSilica(DesignContext& ctx);
// kind 1 WBA, any other value SBA; -1 when the load is accepted, 0 when the limit is exceeded.
std::int16_t CheckTrainOrganics(DesignContext& ctx, std::int16_t kind);

// The run control's side of the re-runs the anion train asks for. BeginAnionCalculation is called
// when the engineer starts a calculation (not for the re-runs); TakeAnionRestartRequest after each
// run has unwound returns true once per request, and the run control then starts the calculation
// with different design parameters. Each calculation honours at most kMaxAnionRestarts requests;
// the next give-up ends the calculation with core::DesignRefused (Msg::AnionPairNoDesign).
void BeginAnionCalculation(DesignRecords& records);
// The same, and the ratio the parameter dialog gave put back in the store for the new calculation
// (for a plating rinse water, the SBA level of the pair set back to that of a new resin).
void BeginAnionCalculation(DesignContext& ctx);
bool TakeAnionRestartRequest(AnionTrainDesign& train);

}  // namespace plz::design
