// One new design of each single-column line with the program's own resin models, from the inputs
// the Calculate command gathers, with the stored design parameters (no dialog, no question); the
// stores held as the program holds them, one pair on their files for the comparison.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "design/GatheredInputs.h"
#include "design/PolishGathered.h"
#include "support/TempFolder.h"

namespace plz::design {
namespace {

using gathered::Line;

void BM_SingleColumnDesign(benchmark::State& bench, Line line, core::StoreMode mode) {
  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores(folder.Path(), state, mode);
  ResinSlots slots;
  DesignRecords records;
  gathered::QuietHost host;
  DesignContext ctx{state, stores, slots, records, host};
  for (auto _ : bench) {
    bench.PauseTiming();
    gathered::Prepare(line, state, stores, slots, records);
    bench.ResumeTiming();
    gathered::Design(line, ctx);
    stores.Flush();
    benchmark::ClobberMemory();
  }
}

// The demineralisation line with its mixed bed: the SAC and SBA designs, then the polishing.
void BM_DeminWithMixedBed(benchmark::State& bench) {
  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores(folder.Path(), state, core::StoreMode::Held);
  ResinSlots slots;
  DesignRecords records;
  gathered::QuietHost host;
  DesignContext ctx{state, stores, slots, records, host};
  for (auto _ : bench) {
    bench.PauseTiming();
    gathered::PreparePolish(gathered::Stage::DeminMixedBed, state, stores, slots, records);
    bench.ResumeTiming();
    gathered::DesignStage(gathered::Stage::DeminMixedBed, ctx);
    stores.Flush();
    benchmark::ClobberMemory();
  }
}

using core::StoreMode;
BENCHMARK(BM_DeminWithMixedBed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, SacSba, Line::SacSba, StoreMode::Held)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, SacSbaFiles, Line::SacSba, StoreMode::Files)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, WacWba, Line::WacWba, StoreMode::Held)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, Softening, Line::Softening, StoreMode::Held)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, WacDealk, Line::WacDealk, StoreMode::Held)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, SbaDealk, Line::SbaDealk, StoreMode::Held)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, Nitrate, Line::Nitrate, StoreMode::Held)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, Scavenger, Line::Scavenger, StoreMode::Held)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, Boron, Line::Boron, StoreMode::Held)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plz::design
