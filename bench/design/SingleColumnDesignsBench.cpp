// One new design of each single-column line with the program's own resin models, from the inputs
// the Calculate command gathers, with the stored design parameters (no dialog, no question).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "design/GatheredInputs.h"
#include "design/PolishGathered.h"
#include "support/TempFolder.h"

namespace plz::design {
namespace {

using gathered::Line;

void BM_SingleColumnDesign(benchmark::State& bench, Line line) {
  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores(folder.Path(), state);
  ResinSlots slots;
  DesignRecords records;
  gathered::QuietHost host;
  DesignContext ctx{state, stores, slots, records, host};
  for (auto _ : bench) {
    bench.PauseTiming();
    gathered::Prepare(line, state, stores, slots, records);
    bench.ResumeTiming();
    gathered::Design(line, ctx);
    benchmark::ClobberMemory();
  }
}

// The demineralisation line with its mixed bed: the SAC and SBA designs, then the polishing.
void BM_DeminWithMixedBed(benchmark::State& bench) {
  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores(folder.Path(), state);
  ResinSlots slots;
  DesignRecords records;
  gathered::QuietHost host;
  DesignContext ctx{state, stores, slots, records, host};
  for (auto _ : bench) {
    bench.PauseTiming();
    gathered::PreparePolish(gathered::Stage::DeminMixedBed, state, stores, slots, records);
    bench.ResumeTiming();
    gathered::DesignStage(gathered::Stage::DeminMixedBed, ctx);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_DeminWithMixedBed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, SacSba, Line::SacSba)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, WacWba, Line::WacWba)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, Softening, Line::Softening)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, WacDealk, Line::WacDealk)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, SbaDealk, Line::SbaDealk)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, Nitrate, Line::Nitrate)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, Scavenger, Line::Scavenger)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleColumnDesign, Boron, Line::Boron)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plz::design
