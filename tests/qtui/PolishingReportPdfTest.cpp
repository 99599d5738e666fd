#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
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

class PolishingReportPdfTest : public QtFixture {
 protected:
  // Plays a printing scenario with the desktop's PDF writer as the printer (its checks of the
  // headless recorder left out) and keeps the PDF under `name`; empty when it failed.
  fs::path PrintScenario(const std::string& scenarioFile, const std::string& name) {
    const fs::path script = fs::path(PLZ_SOURCE_DIR) / "tests/scenarios" / scenarioFile;
    std::string text;
    std::istringstream lines(ScenarioText(script));
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("printed ", 0) != 0) text += line + "\n";
    }
    EXPECT_FALSE(text.empty()) << script;
    scenario::PlenzoProgram program;
    PdfBackend* backend = nullptr;
    PrintOnTheDesktop(program, backend);
    fs::path pdf;
    scenario::Runner runner(program, scenarioFile, text + "\nkeep pdf\n");
    scenario::AddPlenzoCommands(runner);
    runner.AddCommand("keep", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
      if (backend == nullptr) r.Fail("no program");
      const fs::path written = backend->device.LastPdf();
      if (!fs::exists(written)) r.Fail("no PDF written");
      pdf = ArtifactFolder() / (name + ".pdf");
      fs::copy_file(written, pdf, fs::copy_options::overwrite_existing);
    });
    const scenario::Result result = runner.Run();
    EXPECT_TRUE(result.Passed) << result.Message;
    return pdf;
  }

  // The text of each page of the PDF, and the page holding `title` kept as a picture.
  std::vector<std::string> Pages(const fs::path& pdf, const std::string& title, const std::string& name) {
    std::vector<std::string> pages;
    for (int n = 1; n <= 12; ++n) {
      std::string one = RunTool("pdftotext", {"-layout", "-f", QString::number(n), "-l", QString::number(n),
                                              QString::fromStdString(pdf.string()), "-"});
      if (one.empty()) break;
      if (one.find(title) != std::string::npos) {
        RenderPages(pdf, n, n, 80, ArtifactFolder() / name);
      }
      pages.push_back(std::move(one));
    }
    return pages;
  }

  static std::string PageWith(const std::vector<std::string>& pages, const std::string& title) {
    for (const std::string& page : pages) {
      if (page.find(title) != std::string::npos) return page;
    }
    return "";
  }
};

// A demineralisation line with a mixed bed, its detailed report on the real PDF writer: the
// polishing-stage section has its page with the mixed bed's values and regeneration steps.
TEST_F(PolishingReportPdfTest, TheMixedBedSectionPrintsOnThePdfWriter) {
  const fs::path pdf = PrintScenario("print-demin-mixedbed-detailed.scn", "detailed-report-mixedbed");
  ASSERT_TRUE(fs::exists(pdf));
  const std::string page =
      PageWith(Pages(pdf, "POLISHING MIXED BED", "detailed-report-mixedbed"), "POLISHING MIXED BED");
  for (const char* words : {"Resin volume per vessel", "Operating capacity", "Resin bed depth", "REGENERATION (*)",
                            "Backwash MB (separation)", "MB final rinse", "Regeneration time", "Total water"}) {
    EXPECT_NE(page.find(words), std::string::npos) << words << "\n" << page;
  }
}

// A line with an organic scavenger behind its WAC: the scavenger section and its regeneration.
TEST_F(PolishingReportPdfTest, TheScavengerSectionPrintsOnThePdfWriter) {
  const fs::path pdf = PrintScenario("print-demin-scavenger-detailed.scn", "detailed-report-scavenger");
  ASSERT_TRUE(fs::exists(pdf));
  const std::string page = PageWith(Pages(pdf, "ORGANIC SCAVENGER", "detailed-report-scavenger"), "ORGANIC SCAVENGER");
  for (const char* words : {"Resin volume per vessel", "Co-Current", "Resin height exhausted", "REGENERATION",
                            "Brine and caustic injection (*)", "Total", "WASTE WATER OF THE SCAVENGER REGENERATION"}) {
    EXPECT_NE(page.find(words), std::string::npos) << words << "\n" << page;
  }
}

}  // namespace
}  // namespace plz::test
