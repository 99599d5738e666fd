/*
 * Plays a recorded scenario through the whole program with the PDF writer as its printer, then
 * reads the PDF back with command-line tools. The script's text gets one more line, a keep command
 * registered by the test, which copies the written PDF into the artifact folder before the run
 * ends. The page count, the text search and the rendered picture all work on that copy.
 */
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

class ShortReportPdfTest : public QtFixture {};

// A calculated demineralisation plant, then "Print short design results" to the PDF writer: one
// landscape page with the heading, the table and the closing block.
TEST_F(ShortReportPdfTest, ACalculatedDemineralisationPlantPrintsItsShortReport) {
  const fs::path script = fs::path(PLZ_SOURCE_DIR) / "tests/scenarios/print-demin-short.scn";
  // The checks of the recorded document do not apply to the real printer.
  const std::string text = ScenarioText(script, "printed ");
  ASSERT_FALSE(text.empty()) << script;
  scenario::PlenzoProgram program;
  PdfBackend* backend = nullptr;
  PrintOnTheDesktop(program, backend);
  fs::path pdf;
  {
    scenario::Runner runner(program, "print-demin-short.scn", text + "\nkeep pdf\n");
    scenario::AddPlenzoCommands(runner);
    // The backend pointer is captured by reference, so the command reads it as it stands when the
    // script reaches its last line, not as it was at registration.
    runner.AddCommand("keep", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
      if (backend == nullptr) r.Fail("no program");
      const fs::path written = backend->device.LastPdf();
      if (!fs::exists(written)) r.Fail("no PDF written");
      pdf = ArtifactFolder() / "short-report-demin.pdf";
      // A PDF left by an earlier run is replaced; without this option copy_file throws when the
      // target exists.
      fs::copy_file(written, pdf, fs::copy_options::overwrite_existing);
    });
    const scenario::Result result = runner.Run();
    ASSERT_TRUE(result.Passed) << result.Message;
  }
  // The path stays empty until the keep command has run, and an empty path does not exist.
  ASSERT_TRUE(fs::exists(pdf));
  const std::string info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  const std::string page =
      RunTool("pdftotext", {"-layout", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), "-"});
  for (const char* words : {"SHORT DESIGN RESULTS", "FEED-WATER ANALYSIS", "Resin volume(1)", "Vessel diameter",
                            "Ionic form as delivered", "Plenzo"}) {
    EXPECT_NE(page.find(words), std::string::npos) << words << "\n" << page;
  }
  RenderPages(pdf, 1, 1, 80, ArtifactFolder() / "short-report-demin");
}

}  // namespace
}  // namespace plz::test
