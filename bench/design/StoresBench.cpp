// The working stores as the program keeps them against their two bounds: the whole new-plant
// design of a WAC + SAC / WBA + SBA line with a mixed bed behind it, through the dispatcher with
// the program's call points and the regeneration converged, and the two scans of the trains.
//   Files     every record read and written on its file, as the stores worked before
//   Held      read once, in memory during the run, the changed files replaced at the run's end
//   Detached  in memory only, no file touched: the arithmetic alone
#include <benchmark/benchmark.h>

#include <string>

#include "design/FullDesignInputs.h"
#include "support/TempFolder.h"

namespace plz::design {
namespace {

using core::StoreMode;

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
  const DesignSteps steps = full::ProgramSteps();
  const trains::Line line{3, 3, 1, 1, true};
  for (auto _ : bench) {
    bench.PauseTiming();
    full::PrepareMixedBedLine(line, b.state, b.stores, b.slots, b.records);
    bench.ResumeTiming();
    full::Run(b.ctx, steps);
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
