// The WAC + SAC and WBA + SBA trains evaluated on given vessels with the mode-3 end-point scan:
// the vessels, resin volumes, chemical amounts and coefficients are the ones a new-plant train
// design sized (BM_TrainDesign/Scan), so both scans work on the same line; the design runs outside
// the timing. The logs are written as in the program.
#include <benchmark/benchmark.h>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "design/ModCalc_DUArvp.h"
#include "design/ModCalc_DUCrvp.h"
#include "design/TrainHost.h"
#include "design/TrainInputs.h"
#include "support/TempFolder.h"

namespace plz::design {
namespace {

namespace Z = core::StoSizVa;
namespace R = core::StoRegVa;

// The designed line's vessels and parameters as the evaluation reads them, mode 3 on both sides.
void GiveDesignedVessels(const CationTrainDesign& c, const AnionTrainDesign& a, core::DesignState& state,
                         core::WorkingStores& stores) {
  state.RunState.DesignType = core::design_type::Evaluation;
  state.RunState.AskDesignParams = core::FlagFalse;
  state.PlantConfig.CationHForm = state.PlantConfig.AnionOhForm = core::FlagFalse;
  stores.WriteSizeValue(Z::WacResinVolume, c.WacVolume);
  stores.WriteSizeValue(Z::SacResinVolume, c.SacVolume);
  stores.WriteSizeValue(Z::WacArea, c.WacVesselArea);
  stores.WriteSizeValue(Z::SacArea, c.SacVesselArea);
  stores.WriteRegenValue(R::CationAcidAmount, c.AcidAmount);
  stores.WriteRegenValue(R::OptimizeAcid, 0);
  stores.WriteRegenValue(R::CationRegenRatio, c.RegenRatio);
  stores.WriteRegenValue(R::WacSafetyCoefficient, c.WacSafetyFactor);
  stores.WriteRegenValue(R::SacSafetyCoefficient, c.SacSafetyFactor);
  stores.WriteRegenValue(R::CationOperatingMode, 3);
  stores.WriteSizeValue(Z::WbaResinVolume, a.WbaVolume);
  stores.WriteSizeValue(Z::SbaResinVolume, a.SbaVolume);
  stores.WriteSizeValue(Z::WbaArea, a.WbaVesselArea);
  stores.WriteSizeValue(Z::SbaArea, a.SbaVesselArea);
  stores.WriteRegenValue(R::AnionNaohAmount, a.CausticAmount);
  stores.WriteRegenValue(R::OptimizeNaoh, 0);
  stores.WriteRegenValue(R::AnionRegenRatio, a.RegenRatio);
  stores.WriteRegenValue(R::WbaSafetyCoefficient, a.WbaSafetyFactor);
  stores.WriteRegenValue(R::SbaSafetyCoefficient, a.SbaSafetyFactor);
  stores.WriteRegenValue(R::SbaOrganicRemoval, a.OrganicsRemoval);
  stores.WriteRegenValue(R::AnionOperatingMode, 3);
  stores.ClearWarnFlags();
}

void BM_ExistingTrainScan(benchmark::State& bench, bool metric, core::StoreMode mode) {
  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores(folder.Path(), state, mode);
  ResinSlots slots;
  DesignRecords records;
  test::TrainHost host;
  host.withWindows = false;
  DesignContext ctx{state, stores, slots, records, host};
  const trains::Line line{3, 3, 3, 3, metric};
  for (auto _ : bench) {
    // The new-plant design leaves the resins and balances the evaluation works with.
    bench.PauseTiming();
    trains::Prepare(line, state, stores, slots, records);
    trains::Design(ctx);
    GiveDesignedVessels(records.CationTrainDesign, records.AnionTrainDesign, state, stores);
    bench.ResumeTiming();
    CalcCationTrainExisting(ctx);
    CalcAnionTrainExisting(ctx);
    stores.Flush();
    benchmark::ClobberMemory();
  }
  bench.counters["cation_m3"] = records.CationTrainRvp.Throughput;
  bench.counters["anion_m3"] = records.AnionTrainRvp.Throughput;
}

// Every record on its file, and held in memory as the program keeps them.
BENCHMARK_CAPTURE(BM_ExistingTrainScan, MetricFiles, true, core::StoreMode::Files)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExistingTrainScan, MetricHeld, true, core::StoreMode::Held)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExistingTrainScan, UsHeld, false, core::StoreMode::Held)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plz::design
