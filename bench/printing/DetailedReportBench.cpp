#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PlenzoProgram.h"
#include "Scenario.h"
#include "app/Program.h"
#include "printing/Frm_PrintStarting.h"
#include "qtui/PrintOutput.h"
#include "ui/HeadlessBackend.h"

namespace {

namespace fs = std::filesystem;

// The headless program on the desktop's printer, so that the report goes to the PDF writer.
class PdfBackend : public plz::ui::HeadlessBackend {
 public:
  plz::ui::PrintDevice* Printing() override { return &device; }
  plz::qtui::QtPrintDevice device;
};

// The detailed report of the demineralisation plant of the print scenario, from the print
// command to the PDF file; the plant is calculated once through the wizard, outside the timing.
void BM_DetailedReportToPdf(benchmark::State& state) {
  std::ifstream in(fs::path(PLZ_SOURCE_DIR) / "tests/scenarios/print-demin-detailed.scn");
  std::stringstream text;
  text << in.rdbuf();
  plz::scenario::PlenzoProgram program;
  PdfBackend* backend = nullptr;
  program.MakeBackend = [&backend] {
    auto made = std::make_unique<PdfBackend>();
    backend = made.get();
    return made;
  };
  plz::scenario::Runner runner(program, "print-demin-detailed.scn", text.str() + "\ntime report\n");
  plz::scenario::AddPlenzoCommands(runner);
  runner.AddCommand("time", [&](plz::scenario::Runner&, const std::vector<plz::scenario::Token>&) {
    plz::printing::Printing& printing = program.Plenzo().Printing();
    for (auto _ : state) {
      // The notice's three seconds pass on the forms clock.
      backend->WhenWaiting([&] { backend->Advance(plz::printing::Frm_PrintStarting::kShowMs); });
      printing.PrintDetailedResults();
      benchmark::DoNotOptimize(backend->device.LastPdf());
    }
  });
  const plz::scenario::Result result = runner.Run();
  if (!result.Passed) state.SkipWithError(result.Message.c_str());
}
BENCHMARK(BM_DetailedReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
