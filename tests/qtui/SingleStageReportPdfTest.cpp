#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PlenzoProgram.h"
#include "Scenario.h"
#include "qtui/PdfBackend.h"
#include "qtui/PrintOutput.h"
#include "qtui/QtProgramFixture.h"
#include "ui/HeadlessBackend.h"

namespace plz::test {
namespace {

namespace fs = std::filesystem;

class SingleStageReportPdfTest : public QtFixture {};

// A softening plant calculated from the menu, then "Print detailed design results" to the PDF
// writer: the single-stage report and its closing block on the first page.
TEST_F(SingleStageReportPdfTest, ACalculatedSofteningPlantPrintsItsSingleStageReport) {
  const fs::path script = fs::path(PLZ_SOURCE_DIR) / "tests/scenarios/print-softening-detailed.scn";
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
  PdfBackend* backend = nullptr;
  PrintOnTheDesktop(program, backend);
  fs::path pdf;
  {
    scenario::Runner runner(program, "print-softening-detailed.scn", text + "\nkeep pdf\n");
    scenario::AddPlenzoCommands(runner);
    runner.AddCommand("keep", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
      if (backend == nullptr) r.Fail("no program");
      const fs::path written = backend->device.LastPdf();
      if (!fs::exists(written)) r.Fail("no PDF written");
      pdf = ArtifactFolder() / "detailed-report-softening.pdf";
      fs::copy_file(written, pdf, fs::copy_options::overwrite_existing);
    });
    const scenario::Result result = runner.Run();
    ASSERT_TRUE(result.Passed) << result.Message;
  }
  ASSERT_TRUE(fs::exists(pdf));
  const std::string first =
      RunTool("pdftotext", {"-layout", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), "-"});
  for (const char* words : {"SOFTENING PLANT", "FEED-WATER ANALYSIS", "Resin volume per line", "Hardness leakage",
                            "REGENERATION", "Brine 10.0%", "WASTE WATER OF THE REGENERATION", "Safety coefficients"}) {
    EXPECT_NE(first.find(words), std::string::npos) << words << "\n" << first;
  }
  RenderPages(pdf, 1, 1, 80, ArtifactFolder() / "detailed-report-softening");
}

}  // namespace
}  // namespace plz::test
