#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PlenzoProgram.h"
#include "Scenario.h"
#include "qtui/PrintOutput.h"
#include "qtui/QtProgramFixture.h"
#include "ui/HeadlessBackend.h"

namespace plz::test {
namespace {

namespace fs = std::filesystem;

// The headless program whose printer is the desktop's.
class CostPdfBackend : public ui::HeadlessBackend {
 public:
  ui::PrintDevice* Printing() override { return &device; }
  qtui::QtPrintDevice device;
};

class CostPrintPdfTest : public QtFixture {};

// A demineralisation plant calculated, saved and compared in the cost evaluation, then "Print
// detailed design results" to the PDF writer: the comparison's page.
TEST_F(CostPrintPdfTest, ACompletedCostComparisonPrintsItsPage) {
  const fs::path script = fs::path(PLZ_SOURCE_DIR) / "tests/scenarios/print-cost-evaluation.scn";
  // The desktop's printer keeps no record for the scenario's "printed" checks: the PDF's text
  // takes their place.
  std::string text;
  {
    const std::string whole = ScenarioText(script);
    ASSERT_FALSE(whole.empty()) << script;
    std::size_t at = 0;
    while (at < whole.size()) {
      std::size_t end = whole.find('\n', at);
      if (end == std::string::npos) end = whole.size();
      const std::string line = whole.substr(at, end - at);
      if (line.rfind("printed ", 0) != 0) text += line + "\n";
      at = end + 1;
    }
  }
  scenario::PlenzoProgram program;
  CostPdfBackend* backend = nullptr;
  program.MakeBackend = [&backend] {
    auto made = std::make_unique<CostPdfBackend>();
    backend = made.get();
    return made;
  };
  fs::path pdf;
  {
    scenario::Runner runner(program, "print-cost-evaluation.scn", text + "\nkeep pdf\n");
    scenario::AddPlenzoCommands(runner);
    runner.AddCommand("keep", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
      if (backend == nullptr) r.Fail("no program");
      const fs::path written = backend->device.LastPdf();
      if (!fs::exists(written)) r.Fail("no PDF written");
      pdf = ArtifactFolder() / "cost-evaluation.pdf";
      fs::copy_file(written, pdf, fs::copy_options::overwrite_existing);
    });
    const scenario::Result result = runner.Run();
    ASSERT_TRUE(result.Passed) << result.Message;
  }
  ASSERT_TRUE(fs::exists(pdf));
  const std::string first =
      RunTool("pdftotext", {"-layout", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), "-"});
  for (const char* words : {"COMPARATIVE COST EVALUATION", "Regeneration system", "YEARLY QUANTITIES", "UNIT COSTS",
                            "OPERATING COSTS", "One m3 DI water cost (net)", "Columns :", "Page 1"}) {
    EXPECT_NE(first.find(words), std::string::npos) << words << "\n" << first;
  }
  RunTool("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()),
                       QString::fromStdString((ArtifactFolder() / "cost-evaluation").string())});
}

}  // namespace
}  // namespace plz::test
