// The working stores as the program keeps them against their two bounds: the whole new-plant
// design of a WAC + SAC / WBA + SBA line with a mixed bed behind it, through the dispatcher with
// the program's call points and the regeneration converged, and the two scans of the trains.
//   Files     every record read and written on its file, as the stores worked before
//   Held      read once, in memory during the run, the changed files replaced at the run's end
//   Detached  in memory only, no file touched: the arithmetic alone
#include <benchmark/benchmark.h>

#include <string>

#include "design/AnionTrain.h"
#include "design/CationTrain.h"
#include "design/DesignLoops.h"
#include "design/Dispatch.h"
#include "design/ModCalC_PoLish.h"
#include "design/ModCalc_NeuTral.h"
#include "design/ModCalc_Reg.h"
#include "design/PolishGathered.h"
#include "design/TrainInputs.h"
#include "support/TempFolder.h"

namespace plz::design {
namespace {

using core::StoreMode;

// The call points as the program joins them for a demineralisation line.
DesignSteps ProgramSteps() {
  DesignSteps steps;
  steps.BeginRun = [](DesignContext& ctx) { BeginAnionCalculation(ctx.Records); };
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
void PrepareMixedBedLine(const trains::Line& line, core::DesignState& state, core::WorkingStores& stores,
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

struct Bench {
  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores;
  ResinSlots slots;
  DesignRecords records;
  gathered::QuietHost host;
  DesignContext ctx{state, stores, slots, records, host};
  explicit Bench(StoreMode mode) : stores(folder.Path(), state, mode) {}
};

// One run as the Calculate command makes it: the run's start, the dispatcher, and for held
// stores the files replaced at its end.
void BM_FullDesign(benchmark::State& bench, StoreMode mode) {
  Bench b(mode);
  const DesignSteps steps = ProgramSteps();
  const trains::Line line{3, 3, 1, 1, true};
  for (auto _ : bench) {
    bench.PauseTiming();
    PrepareMixedBedLine(line, b.state, b.stores, b.slots, b.records);
    bench.ResumeTiming();
    RunStep(steps.BeginRun, b.ctx);
    RunStep(steps.SetRegenerantEquivalents, b.ctx);
    DispatchNewDesignCalc(b.ctx, steps);
    b.stores.Flush();
    benchmark::ClobberMemory();
  }
  bench.counters["SbaVolume"] = b.records.AnionTrainDesign.SbaVolume;
}

// The trains alone with the scan of each operating mode; the optimisation logs are written as
// in the program whatever the stores.
void BM_TrainScan(benchmark::State& bench, double mode, StoreMode stores) {
  Bench b(stores);
  const trains::Line line{3, 3, mode, mode, true};
  for (auto _ : bench) {
    bench.PauseTiming();
    trains::Prepare(line, b.state, b.stores, b.slots, b.records);
    bench.ResumeTiming();
    trains::Design(b.ctx);
    b.stores.Flush();
    benchmark::ClobberMemory();
  }
  bench.counters["SbaVolume"] = b.records.AnionTrainDesign.SbaVolume;
}

BENCHMARK_CAPTURE(BM_FullDesign, Files, StoreMode::Files)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullDesign, Held, StoreMode::Held)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullDesign, Detached, StoreMode::Detached)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TrainScan, Mode3Files, 3, StoreMode::Files)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrainScan, Mode3Held, 3, StoreMode::Held)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrainScan, Mode3Detached, 3, StoreMode::Detached)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrainScan, FullRangeFiles, 33, StoreMode::Files)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrainScan, FullRangeHeld, 33, StoreMode::Held)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrainScan, FullRangeDetached, 33, StoreMode::Detached)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plz::design
