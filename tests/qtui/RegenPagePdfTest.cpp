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

class RegenPagePdfTest : public QtFixture {};

// A demineralisation plant calculated and its result chain walked to the end, then the detailed
// report to the PDF writer: its third page is the regeneration page with the windows' values.
TEST_F(RegenPagePdfTest, TheRegenerationPageShowsTheFlowSheetAndTheBalance) {
  const fs::path script = fs::path(PLZ_SOURCE_DIR) / "tests/scenarios/print-demin-regen.scn";
  // The desktop printer records nothing for the scenario's own checks of the printed texts.
  const std::string text = ScenarioText(script, "\nprinted ");
  ASSERT_FALSE(text.empty()) << script;
  scenario::PlenzoProgram program;
  PdfBackend* backend = nullptr;
  PrintOnTheDesktop(program, backend);
  fs::path pdf;
  {
    scenario::Runner runner(program, "print-demin-regen.scn", text + "\nkeep pdf\n");
    scenario::AddPlenzoCommands(runner);
    runner.AddCommand("keep", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
      if (backend == nullptr) r.Fail("no program");
      const fs::path written = backend->device.LastPdf();
      if (!fs::exists(written)) r.Fail("no PDF written");
      pdf = ArtifactFolder() / "detailed-report-regen.pdf";
      fs::copy_file(written, pdf, fs::copy_options::overwrite_existing);
    });
    const scenario::Result result = runner.Run();
    ASSERT_TRUE(result.Passed) << result.Message;
  }
  ASSERT_TRUE(fs::exists(pdf));
  const std::string page =
      RunTool("pdftotext", {"-layout", "-f", "3", "-l", "3", QString::fromStdString(pdf.string()), "-"});
  for (const char* words : {"REGENERATION FLOW SHEET", "WAC backwash", "HCl injection", "Acid displacement",
                            "NaOH injection", "CHEMICAL CONSUMPTION PER REGENERATION", "Total regeneration time",
                            "H/OH BALANCE PER REGENERATION", "To neutralise the waste", "Page 3"}) {
    EXPECT_NE(page.find(words), std::string::npos) << words << "\n" << page;
  }
  RenderPages(pdf, 3, 3, 80, ArtifactFolder() / "detailed-report-regen");
}

}  // namespace
}  // namespace plz::test
