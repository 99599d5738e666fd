// The layout overview as a calculation ends: the plan of the vessel row alone, the whole window
// built and shown (headless, pictures looked up in the start folder), and a click on the
// treated-water tank that works out and fills the estimates.
#include <benchmark/benchmark.h>

#include <fstream>

#include "design/ResinCatalogue.h"
#include "results/LayoutPlan.h"
#include "results/ResultWindows.h"
#include "support/ShellHarness.h"
#include "water/Frm_DIoutIX.h"

namespace {

using namespace plz;

struct Plant : test::ShellHarness {
  water::Frm_DIoutIX& quality = ui.AddForm<water::Frm_DIoutIX>();
  results::ResultWindows windows{Context(), quality};
  Plant() {
    state.RunState.StartFolder = folder.Path();
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    state.PlantConfig.CationLayout = 3;
    state.PlantConfig.AnionLayout = 3;
    state.PlantConfig.CationRegenSys = 1;
    state.PlantConfig.AnionRegenSys = 1;
    state.PlantInput.DegasifierPos = 1;
    state.FeedWater.OrganicsPolar = 3;
    records.CationTrainDesign.Conductivity = 0.8;
    for (std::string_view name : results::kLayoutPictures) std::ofstream(folder.Path() / std::string(name.substr(1)));
    slots.Sac = design::CreateResinModel("OrvK1CFR", resins::ResinEnv{&state, &stores, {}});
    slots.Sba = design::CreateResinModel("OrvN1CFR", resins::ResinEnv{&state, &stores, {}});
  }
};

void BM_PlanLayout(benchmark::State& st) {
  core::DesignState s;
  s.RunState.ProcessCode = 1;
  s.PlantConfig.CationLayout = 3;
  s.PlantConfig.AnionLayout = 6;
  s.PlantConfig.ScavengerPos = 1;
  s.PlantConfig.PolishLayout = 2;
  s.PlantInput.DegasifierPos = 2;
  design::ResinVolumesRvp rvp;
  for (auto _ : st) benchmark::DoNotOptimize(results::PlanLayout(s, rvp));
}
BENCHMARK(BM_PlanLayout);

void BM_ShowResultOverview(benchmark::State& st) {
  Plant p;
  for (auto _ : st) p.windows.ShowResultOverview();
}
BENCHMARK(BM_ShowResultOverview);

void BM_TreatedWaterTankEstimate(benchmark::State& st) {
  Plant p;
  p.windows.ShowResultOverview();
  for (auto _ : st) p.windows.Overview().LblOutTank_Click();
}
BENCHMARK(BM_TreatedWaterTankEstimate);

}  // namespace
