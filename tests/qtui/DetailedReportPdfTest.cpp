#include <gtest/gtest.h>

#include <algorithm>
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

class DetailedReportPdfTest : public QtFixture {};

// A demineralisation plant calculated through the wizard, then "Print detailed design results"
// to the PDF writer: the file is in the PDF folder, its pages hold the report's texts.
TEST_F(DetailedReportPdfTest, ACalculatedDemineralisationPlantPrintsItsDetailedReport) {
  const fs::path script = fs::path(PLZ_SOURCE_DIR) / "tests/scenarios/print-demin-detailed.scn";
  const std::string text = ScenarioText(script);
  ASSERT_FALSE(text.empty()) << script;
  scenario::PlenzoProgram program;
  PdfBackend* backend = nullptr;
  PrintOnTheDesktop(program, backend);
  fs::path pdf;
  {
    // The last line keeps the PDF while the program still runs.
    scenario::Runner runner(program, "print-demin-detailed.scn", text + "\nkeep pdf\n");
    scenario::AddPlenzoCommands(runner);
    runner.AddCommand("keep", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
      if (backend == nullptr) r.Fail("no program");
      const fs::path written = backend->device.LastPdf();
      if (!fs::exists(written)) r.Fail("no PDF written");
      if (written.parent_path() != r.StartFolder() / "ProjPdf") r.Fail("the PDF is not in the PDF folder");
      pdf = ArtifactFolder() / "detailed-report-demin.pdf";
      fs::copy_file(written, pdf, fs::copy_options::overwrite_existing);
    });
    const scenario::Result result = runner.Run();
    ASSERT_TRUE(result.Passed) << result.Message;
  }
  ASSERT_TRUE(fs::exists(pdf));
  const std::string info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
  // Design basis, design parameters, the regeneration page to come, the layout page.
  EXPECT_NE(info.find("Pages:           4"), std::string::npos) << info;
  auto page = [&](int n) {
    return RunTool("pdftotext", {"-layout", "-f", QString::number(n), "-l", QString::number(n),
                                 QString::fromStdString(pdf.string()), "-"});
  };
  const std::string basis = page(1);
  for (const char* words :
       {"DESIGN BASIS", "FEED-WATER ANALYSIS", "River intake", "Net treated-water flow", "100.0", "m3/h",
        "[WAC]-[SAC]-[WBA]-[SBA]", "REQUIRED", "Conductivity", "MicroSiemens/cm", "HCl", "NaOH", "Page 1"}) {
    EXPECT_NE(basis.find(words), std::string::npos) << words << "\n" << basis;
  }
  const std::string parameters = page(2);
  for (const char* words : {"DESIGN PARAMETERS", "Resin volume as delivered", "Net flow rate", "Operating capacity",
                            "Regenerant dosage", "Vessel diameter", "Page 2"}) {
    EXPECT_NE(parameters.find(words), std::string::npos) << words << "\n" << parameters;
  }
  EXPECT_NE(page(4).find("PLANT LAYOUT"), std::string::npos);
  // The four vessels of the line on the layout page (two header lines, then one per picture).
  const std::string images =
      RunTool("pdfimages", {"-list", "-f", "4", "-l", "4", QString::fromStdString(pdf.string())});
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2 + 4) << images;
  RenderPages(pdf, 1, 2, 70, ArtifactFolder() / "detailed-report-demin");
  RenderPages(pdf, 4, 4, 70, ArtifactFolder() / "detailed-report-demin");
}

}  // namespace
}  // namespace plz::test
