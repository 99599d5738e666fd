#include <benchmark/benchmark.h>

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

// A report of the plant of a print scenario, from the print command to the PDF file; the plant is
// calculated once through the wizard (and printed once by the scenario), outside the timing.
void TimeReport(benchmark::State& state, const char* scenario, bool shortReport) {
  std::ifstream in(fs::path(PLZ_SOURCE_DIR) / "tests/scenarios" / scenario);
  // The checks of printed texts read the headless recorder, which the PDF writer replaces here.
  std::stringstream text;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("printed ", 0) != 0) text << line << "\n";
  }
  plz::scenario::PlenzoProgram program;
  PdfBackend* backend = nullptr;
  program.MakeBackend = [&backend] {
    auto made = std::make_unique<PdfBackend>();
    backend = made.get();
    return made;
  };
  plz::scenario::Runner runner(program, scenario, text.str() + "\ntime report\n");
  plz::scenario::AddPlenzoCommands(runner);
  runner.AddCommand("time", [&](plz::scenario::Runner&, const std::vector<plz::scenario::Token>&) {
    plz::printing::Printing& printing = program.Plenzo().Printing();
    for (auto _ : state) {
      // The notice's three seconds pass on the forms clock.
      backend->WhenWaiting([&] { backend->Advance(plz::printing::Frm_PrintStarting::kShowMs); });
      if (shortReport) {
        printing.PrintShortResults();
      } else {
        printing.PrintDetailedResults();
      }
      benchmark::DoNotOptimize(backend->device.LastPdf());
    }
  });
  const plz::scenario::Result result = runner.Run();
  if (!result.Passed) state.SkipWithError(result.Message.c_str());
}

// Demineralisation: design basis, parameters, layout and warnings; then the whole chain with the
// regeneration page; the short report; a mixed-bed polisher; condensate; a softener.
void BM_DetailedReportToPdf(benchmark::State& state) { TimeReport(state, "print-demin-detailed.scn", false); }
void BM_RegenPagesToPdf(benchmark::State& state) { TimeReport(state, "print-demin-regen.scn", false); }
void BM_ShortReportToPdf(benchmark::State& state) { TimeReport(state, "print-demin-short.scn", true); }
void BM_MixedBedReportToPdf(benchmark::State& state) { TimeReport(state, "print-demin-mixedbed-detailed.scn", false); }
void BM_CondensateReportToPdf(benchmark::State& state) { TimeReport(state, "print-condensate-detailed.scn", false); }
void BM_SingleStageReportToPdf(benchmark::State& state) { TimeReport(state, "print-softening-detailed.scn", false); }
BENCHMARK(BM_DetailedReportToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenPagesToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortReportToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixedBedReportToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CondensateReportToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleStageReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
