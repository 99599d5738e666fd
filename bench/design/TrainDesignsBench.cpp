// The full train design of a demineralisation line (WAC + SAC, then WBA + SBA) with the program's
// own resin models and stored parameters: without a scan, with the mode-3 scan, with the
// full-range scan, and in layered vessels. The optimisation logs are written as in the program,
// the stores held as the program holds them (one pair on their files for the comparison).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "design/TrainInputs.h"
#include "support/TempFolder.h"

namespace plz::design {
namespace {

void BM_TrainDesign(benchmark::State& bench, trains::Line line, core::StoreMode mode) {
  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores(folder.Path(), state, mode);
  ResinSlots slots;
  DesignRecords records;
  gathered::QuietHost host;
  DesignContext ctx{state, stores, slots, records, host};
  for (auto _ : bench) {
    bench.PauseTiming();
    trains::Prepare(line, state, stores, slots, records);
    bench.ResumeTiming();
    trains::Design(ctx);
    stores.Flush();
    benchmark::ClobberMemory();
  }
}

using core::StoreMode;
BENCHMARK_CAPTURE(BM_TrainDesign, NoScan, trains::Line{3, 3, 1, 1, true}, StoreMode::Held)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrainDesign, Scan, trains::Line{3, 3, 3, 3, true}, StoreMode::Held)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrainDesign, ScanFiles, trains::Line{3, 3, 3, 3, true}, StoreMode::Files)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrainDesign, FullScan, trains::Line{3, 3, 33, 33, true}, StoreMode::Held)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrainDesign, LayeredScan, trains::Line{4, 4, 3, 3, true}, StoreMode::Held)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plz::design
