#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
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

class PolishingPdfBackend : public ui::HeadlessBackend {
 public:
  ui::PrintDevice* Printing() override { return &device; }
  qtui::QtPrintDevice device;
};

class PolishingReportPdfTest : public QtFixture {};

// A demineralisation line with a mixed bed, its detailed report on the real PDF writer: the
// polishing-stage section is on its page with the mixed bed's values and regeneration steps.
TEST_F(PolishingReportPdfTest, TheMixedBedSectionPrintsOnThePdfWriter) {
  const fs::path script = fs::path(PLZ_SOURCE_DIR) / "tests/scenarios/print-demin-mixedbed-detailed.scn";
  // The headless recorder's checks of the script are left out: the pages go to the PDF here.
  std::string text;
  {
    std::istringstream lines(ScenarioText(script));
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("printed ", 0) != 0) text += line + "\n";
    }
  }
  ASSERT_FALSE(text.empty()) << script;
  scenario::PlenzoProgram program;
  PolishingPdfBackend* backend = nullptr;
  program.MakeBackend = [&backend] {
    auto made = std::make_unique<PolishingPdfBackend>();
    backend = made.get();
    return made;
  };
  fs::path pdf;
  {
    scenario::Runner runner(program, "print-demin-mixedbed-detailed.scn", text + "\nkeep pdf\n");
    scenario::AddPlenzoCommands(runner);
    runner.AddCommand("keep", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
      if (backend == nullptr) r.Fail("no program");
      const fs::path written = backend->device.LastPdf();
      if (!fs::exists(written)) r.Fail("no PDF written");
      pdf = ArtifactFolder() / "detailed-report-mixedbed.pdf";
      fs::copy_file(written, pdf, fs::copy_options::overwrite_existing);
    });
    const scenario::Result result = runner.Run();
    ASSERT_TRUE(result.Passed) << result.Message;
  }
  ASSERT_TRUE(fs::exists(pdf));
  const std::string all = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
  for (const char* words :
       {"POLISHING MIXED BED", "Resin volume per vessel", "Operating capacity", "Resin bed depth", "REGENERATION (*)",
        "Backwash MB (separation)", "MB final rinse", "Regeneration time", "Total water"}) {
    EXPECT_NE(all.find(words), std::string::npos) << words << "\n" << all;
  }
  // The page of the section as a picture.
  const std::string info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
  int page = 0;
  for (int n = 1; n <= 8 && page == 0; ++n) {
    const std::string one = RunTool("pdftotext", {"-layout", "-f", QString::number(n), "-l", QString::number(n),
                                                  QString::fromStdString(pdf.string()), "-"});
    if (one.find("POLISHING MIXED BED") != std::string::npos) page = n;
  }
  ASSERT_NE(page, 0) << info;
  RunTool("pdftoppm", {"-png", "-r", "80", "-f", QString::number(page), "-l", QString::number(page),
                       QString::fromStdString(pdf.string()),
                       QString::fromStdString((ArtifactFolder() / "detailed-report-mixedbed").string())});
}

}  // namespace
}  // namespace plz::test
