#pragma once
// A whole new-plant design as the Calculate command runs it: the duo-bed line of the train tests
// with a regenerable mixed bed behind it, and the call points joined as the program joins them.
// Shared by the repeated-run test and the benchmark.
#include "design/AnionTrain.h"
#include "design/CationTrain.h"
#include "design/DesignLoops.h"
#include "design/DesignSteps.h"
#include "design/Dispatch.h"
#include "design/ModCalC_PoLish.h"
#include "design/ModCalc_NeuTral.h"
#include "design/ModCalc_Reg.h"
#include "design/PolishGathered.h"
#include "design/TrainInputs.h"
#include "support/NoOpSteps.h"

namespace plz::design::full {

// The call points as the program joins them for a demineralisation line.
inline DesignSteps ProgramSteps() {
  DesignSteps steps = plz::test::NoOpSteps();
  steps.BeginRun = [](DesignContext& ctx) { BeginAnionCalculation(ctx); };
  steps.RerunRequested = [](DesignContext& ctx) { return TakeAnionRestartRequest(ctx.Records.AnionTrainDesign); };
  steps.SetRegenerantEquivalents = [](DesignContext& ctx) {
    SetRegenerantEquivalents(ctx.State, ctx.Records.NeutralBalance);
  };
  steps.DesignCationTrain = [](DesignContext& ctx) {
    DesignCationTrain(ctx, TrainCalls{[&ctx] { ClearRegenerationResults(ctx); }});
  };
  steps.DesignAnionTrain = [](DesignContext& ctx) { DesignAnionTrain(ctx); };
  steps.CalcRegeneration = [loops = FullDesignLoops()](DesignContext& ctx) { CalcRegeneration(ctx, loops); };
  steps.BalanceRegenerantWastes = [loops = FullDesignLoops()](DesignContext& ctx) {
    BalanceRegenerantWastes(ctx, loops);
  };
  steps.DesignPolishing = [](DesignContext& ctx) { DesignPolishing(ctx); };
  return steps;
}

// The duo-bed line of the train tests with a regenerable mixed bed behind it.
inline void PrepareMixedBedLine(const trains::Line& line, core::DesignState& state, core::WorkingStores& stores,
                                ResinSlots& slots, DesignRecords& records) {
  trains::Prepare(line, state, stores, slots, records);
  state.FeedWater.SodiumPct = 100 * state.FeedWater.Sodium / state.FeedWater.TotalCations;
  gathered::WriteWallDefaults(stores);
  state.PlantConfig.PolishLayout = 1;
  gathered::Put(slots, slots.Polishing, "MBGel10", state, stores);
  PolishInputs& in = records.PolishDesign.Inputs;
  in.FeedTempC = 20;
  in.FeedTempF = 68;
  in.DiFlow = in.PolisherFlow = state.PlantInput.NetFlow;
}

// One run: its start, the regenerant equivalents and the dispatcher.
inline void Run(DesignContext& ctx, const DesignSteps& steps) {
  RunStep(steps.BeginRun, ctx);
  RunStep(steps.SetRegenerantEquivalents, ctx);
  DispatchNewDesignCalc(ctx, steps);
}

}  // namespace plz::design::full
