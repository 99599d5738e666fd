// "Calculate same" in the program: a WAC + SAC / WBA + SBA line with a mixed bed behind it,
// calculated once through the wizard by its scenario, then calculated again and again by the
// command, with the working stores held in memory as the program keeps them and, for the
// comparison, with every record read and written on its file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlenzoProgram.h"
#include "Scenario.h"
#include "app/Program.h"
#include "core/Msg.h"
#include "ui/HeadlessBackend.h"

namespace {

namespace fs = std::filesystem;

void CalculateSame(benchmark::State& state, plz::core::StoreMode stores) {
  std::ifstream in(fs::path(PLZ_SOURCE_DIR) / "tests/scenarios/calc-demin-mixedbed-chain.scn");
  std::stringstream text;
  text << in.rdbuf();
  plz::scenario::PlenzoProgram program;
  program.Stores = stores;
  plz::scenario::Runner runner(program, "calculate-same", text.str() + "\ntime calculate same\n");
  plz::scenario::AddPlenzoCommands(runner);
  runner.AddCommand("time", [&](plz::scenario::Runner& r, const std::vector<plz::scenario::Token>&) {
    plz::shell::Application& app = program.Plenzo().App();
    plz::ui::HeadlessBackend& backend = *app.Headless();
    double volume = 0;
    state.counters["SbaVolumeBefore"] = app.Records().AnionTrainDesign.SbaVolume;
    state.counters["WbaVolumeBefore"] = app.Records().AnionTrainDesign.WbaVolume;
    for (auto _ : state) {
      if (!app.Shell().RunCommand("Mnu_popup_StartCalcSame")) r.Fail("no Calculate same");
      volume = app.Records().AnionTrainDesign.SbaVolume;
      benchmark::DoNotOptimize(volume);
    }
    state.counters["SbaVolume"] = volume;
    state.counters["SacVolume"] = app.Records().CationTrainDesign.SacVolume;
    state.counters["Boxes"] = static_cast<double>(backend.MessageBoxes().size());
  });
  const plz::scenario::Result result = runner.Run();
  if (!result.Passed) state.SkipWithError(result.Message.c_str());
}

void BM_CalculateSameFiles(benchmark::State& state) { CalculateSame(state, plz::core::StoreMode::Files); }
void BM_CalculateSameHeld(benchmark::State& state) { CalculateSame(state, plz::core::StoreMode::Held); }
BENCHMARK(BM_CalculateSameFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateSameHeld)->Unit(benchmark::kMillisecond);

}  // namespace
