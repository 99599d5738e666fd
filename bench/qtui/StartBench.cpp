// Start to ready: the program built and started until its main window is drawn, on the Qt
// backend offscreen and, for the comparison, on the headless backend. The start folder is made by
// a first start outside the timing; every timed start finds it as the engineer's next start does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/Program.h"
#include "qtui/QtBackend.h"
#include "qtui/QtProgram.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

plz::shell::ApplicationOptions Options(const plz::test::TempFolder& tmp) {
  plz::shell::ApplicationOptions options;
  options.StartFolder = tmp / "plenzo";
  options.ShippedFolder = PLZ_DATA_DIR;
  return options;
}

void StartOnQt(const plz::test::TempFolder& tmp) {
  plz::app::Program program(Options(tmp), std::make_unique<plz::qtui::QtBackend>(tmp / "help"));
  benchmark::DoNotOptimize(plz::qtui::CreateMainWindow(program.App()));
  QApplication::processEvents();
}

void StartHeadless(const plz::test::TempFolder& tmp) {
  plz::app::Program program(Options(tmp));
  program.StartUp();
  benchmark::DoNotOptimize(&program);
}

void BM_StartToReadyQt(benchmark::State& state) {
  plz::test::TempFolder tmp;
  StartOnQt(tmp);
  for (auto _ : state) StartOnQt(tmp);
}

void BM_StartToReadyHeadless(benchmark::State& state) {
  plz::test::TempFolder tmp;
  StartHeadless(tmp);
  for (auto _ : state) StartHeadless(tmp);
}

BENCHMARK(BM_StartToReadyQt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToReadyHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
