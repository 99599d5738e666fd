// One whole new-design dispatch of each single-column line, the unit designs joined to their
// call points as the program joins them: the cost the dispatcher adds to the unit designs. The
// stores are held as the program holds them, one pair on their files for the comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "design/Dispatch.h"
#include "design/GatheredInputs.h"
#include "design/ModCalc_DeAlkSBA.h"
#include "design/ModCalc_DeNitr.h"
#include "design/ModCalc_SAC.h"
#include "design/ModCalc_SBA.h"
#include "design/ModCalc_SoftSAC.h"
#include "design/ModCalc_WAC.h"
#include "design/ModCalc_WBA.h"
#include "design/modCalc_SCAV.h"
#include "support/NoOpSteps.h"

namespace plz::design {
namespace {

using gathered::Line;

DesignSteps JoinedSteps() {
  DesignSteps steps = plz::test::NoOpSteps();
  steps.DesignScavenger = DesignScavenger;
  steps.DesignSacColumn = DesignSacColumn;
  steps.DesignWacColumn = DesignWacColumn;
  steps.DesignSofteningSac = DesignSofteningSac;
  steps.DesignNitrateSba = DesignNitrateSba;
  steps.DesignDealkSba = DesignDealkSba;
  steps.DesignSbaColumn = DesignSbaColumn;
  steps.DesignWbaColumn = DesignWbaColumn;
  return steps;
}

void BM_DispatchNewDesign(benchmark::State& bench, Line line, core::StoreMode mode) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("plz-bench-dispatch-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    core::DesignState state;
    core::WorkingStores stores(folder, state, mode);
    ResinSlots slots;
    DesignRecords records;
    gathered::QuietHost host;
    DesignContext ctx{state, stores, slots, records, host};
    const DesignSteps steps = JoinedSteps();
    for (auto _ : bench) {
      bench.PauseTiming();
      gathered::Prepare(line, state, stores, slots, records);
      // The nitrate process comes with its anion column in the layout.
      if (line == Line::Nitrate) state.PlantConfig.AnionLayout = 2;
      bench.ResumeTiming();
      DispatchNewDesignCalc(ctx, steps);
      stores.Flush();
      benchmark::ClobberMemory();
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

using core::StoreMode;
BENCHMARK_CAPTURE(BM_DispatchNewDesign, SacSba, Line::SacSba, StoreMode::Held)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DispatchNewDesign, SacSbaFiles, Line::SacSba, StoreMode::Files)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DispatchNewDesign, WacWba, Line::WacWba, StoreMode::Held)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DispatchNewDesign, Softening, Line::Softening, StoreMode::Held)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DispatchNewDesign, Nitrate, Line::Nitrate, StoreMode::Held)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plz::design
