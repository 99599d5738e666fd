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

class CostPrintPdfTest : public QtFixture {
 protected:
  // Plays a scenario of the cost evaluation on the desktop's printer and keeps its last PDF as
  // `name` in the artifact folder; empty when the scenario failed.
  fs::path PlayToPdf(const std::string& scenarioName, const std::string& name) {
    const fs::path script = fs::path(PLZ_SOURCE_DIR) / "tests/scenarios" / scenarioName;
    // The desktop's printer keeps no record for the scenario's "printed" checks: the PDF's text
    // takes their place.
    std::string text;
    const std::string whole = ScenarioText(script);
    EXPECT_FALSE(whole.empty()) << script;
    std::size_t at = 0;
    while (at < whole.size()) {
      std::size_t end = whole.find('\n', at);
      if (end == std::string::npos) end = whole.size();
      const std::string line = whole.substr(at, end - at);
      if (line.rfind("printed ", 0) != 0) text += line + "\n";
      at = end + 1;
    }
    // The PDF is kept right after the print, before the windows close.
    const std::size_t closing = text.find("click Frm_ResultEco.CmdClose");
    if (closing != std::string::npos) text.insert(closing, "keep pdf\n");
    else text += "\nkeep pdf\n";
    scenario::PlenzoProgram program;
    PdfBackend* backend = nullptr;
    PrintOnTheDesktop(program, backend);
    fs::path pdf;
    scenario::Runner runner(program, scenarioName, text);
    scenario::AddPlenzoCommands(runner);
    runner.AddCommand("keep", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
      if (backend == nullptr) r.Fail("no program");
      const fs::path written = backend->device.LastPdf();
      if (!fs::exists(written)) r.Fail("no PDF written");
      pdf = ArtifactFolder() / name;
      fs::copy_file(written, pdf, fs::copy_options::overwrite_existing);
    });
    const scenario::Result result = runner.Run();
    EXPECT_TRUE(result.Passed) << result.Message;
    return result.Passed ? pdf : fs::path();
  }
};

// A demineralisation plant calculated, saved and compared in the cost evaluation, then "Print
// detailed design results" to the PDF writer: the comparison's page.
TEST_F(CostPrintPdfTest, ACompletedCostComparisonPrintsItsPage) {
  const fs::path pdf = PlayToPdf("print-cost-evaluation.scn", "cost-evaluation.pdf");
  ASSERT_TRUE(fs::exists(pdf));
  const std::string first =
      RunTool("pdftotext", {"-layout", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), "-"});
  for (const char* words : {"COMPARATIVE COST EVALUATION", "Regeneration system", "YEARLY QUANTITIES", "UNIT COSTS",
                            "OPERATING COSTS", "One m3 DI water cost (net)", "Columns :", "Page 1"}) {
    EXPECT_NE(first.find(words), std::string::npos) << words << "\n" << first;
  }
  RenderPages(pdf, 1, 1, 80, ArtifactFolder() / "cost-evaluation");
}

// A retrofit comparison of two saved designs and the plant in place: its column and its line
// in the legend.
TEST_F(CostPrintPdfTest, ARetrofitComparisonPrintsThePlantInPlace) {
  const fs::path pdf = PlayToPdf("cost-retrofit-evaluation.scn", "cost-retrofit.pdf");
  ASSERT_TRUE(fs::exists(pdf));
  const std::string first =
      RunTool("pdftotext", {"-layout", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), "-"});
  for (const char* words :
       {"COMPARATIVE COST EVALUATION", "Existing", "(3) Existing - [WAC] - [SAC] - [WBA] - [SBA]", "Page 1"}) {
    EXPECT_NE(first.find(words), std::string::npos) << words << "\n" << first;
  }
  RenderPages(pdf, 1, 1, 80, ArtifactFolder() / "cost-retrofit");
}

}  // namespace
}  // namespace plz::test
