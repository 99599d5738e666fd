#include <gtest/gtest.h>

#include <algorithm>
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

class CondensateReportPdfTest : public QtFixture {};

// A condensate-polishing plant in [SAC]-[SBA]-[SAC] calculated to the end of its result chain,
// then "Print detailed design results" to the PDF writer: the first page with the condensate
// analysis, the design page with the vessel columns and the regeneration of the new plant.
TEST_F(CondensateReportPdfTest, ACalculatedCondensatePlantPrintsItsReport) {
  const fs::path script = fs::path(PLZ_SOURCE_DIR) / "tests/scenarios/print-condensate-detailed.scn";
  // The desktop's printer records nothing for the script's "printed" lines: the PDF is read instead.
  std::string text;
  {
    std::istringstream in(ScenarioText(script));
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("printed ", 0) != 0) text += line + "\n";
    }
  }
  ASSERT_FALSE(text.empty()) << script;
  scenario::PlenzoProgram program;
  PdfBackend* backend = nullptr;
  PrintOnTheDesktop(program, backend);
  fs::path pdf;
  {
    scenario::Runner runner(program, "print-condensate-detailed.scn", text + "\nkeep pdf\n");
    scenario::AddPlenzoCommands(runner);
    runner.AddCommand("keep", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
      if (backend == nullptr) r.Fail("no program");
      const fs::path written = backend->device.LastPdf();
      if (!fs::exists(written)) r.Fail("no PDF written");
      pdf = ArtifactFolder() / "detailed-report-condensate.pdf";
      fs::copy_file(written, pdf, fs::copy_options::overwrite_existing);
    });
    const scenario::Result result = runner.Run();
    ASSERT_TRUE(result.Passed) << result.Message;
  }
  ASSERT_TRUE(fs::exists(pdf));
  auto page = [&](int n) {
    return RunTool("pdftotext", {"-layout", "-f", QString::number(n), "-l", QString::number(n),
                                 QString::fromStdString(pdf.string()), "-"});
  };
  const std::string basis = page(1);
  for (const char* words : {"CONDENSATE POLISHING", "DESIGN BASIS", "Specific conductivity", "Hydrazine as N2H4",
                            "Net condensate flow per line", "[SAC]-[SBA]-[SAC]", "REQUIRED TREATED-WATER QUALITY",
                            "MicroSiemens/cm", "Page 1"}) {
    EXPECT_NE(basis.find(words), std::string::npos) << words << "\n" << basis;
  }
  const std::string design = page(2);
  for (const char* words : {"POLISHING UNIT DESIGN", "Pellion 710K", "Resin volume per vessel", "5,425", "Bed depth",
                            "Pressure drop", "REGENERATION OF THE POLISHING UNIT", "Backwash SAC (2)", "Total water"}) {
    EXPECT_NE(design.find(words), std::string::npos) << words << "\n" << design;
  }
  RunTool("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "2", QString::fromStdString(pdf.string()),
                       QString::fromStdString((ArtifactFolder() / "detailed-report-condensate").string())});
}

}  // namespace
}  // namespace plz::test
