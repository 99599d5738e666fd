#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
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

// A word of a PDF page as pdftotext -bbox gives it: its text and where it starts, in points.
struct Word {
  std::string Text;
  double X = 0;
  double Y = 0;
};

std::vector<Word> Words(const std::string& bbox) {
  static const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  std::vector<Word> out;
  for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), word); it != std::sregex_iterator(); ++it) {
    out.push_back({(*it)[3].str(), std::stod((*it)[1].str()), std::stod((*it)[2].str())});
  }
  return out;
}

// Where the words of the first print line that ends with `texts` start; empty when no line does.
std::vector<double> Starts(const std::vector<Word>& words, const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::size_t end = i;
    while (end < words.size() && std::abs(words[end].Y - words[i].Y) < 0.5) ++end;
    if (end - i < texts.size()) continue;
    const std::size_t from = end - texts.size();
    bool same = true;
    for (std::size_t k = 0; k < texts.size(); ++k) same = same && words[from + k].Text == texts[k];
    if (!same) continue;
    std::vector<double> xs;
    for (std::size_t k = from; k < end; ++k) xs.push_back(words[k].X);
    return xs;
  }
  return {};
}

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
  RenderPages(pdf, 1, 2, 70, ArtifactFolder() / "detailed-report-condensate");

  // The bold rows of the design table (the brand, the resin names, the volumes) start where the
  // regular rows below them start: the same three vessel columns, whatever the bold font's width.
  const std::vector<Word> words =
      Words(RunTool("pdftotext", {"-bbox", "-f", "2", "-l", "2", QString::fromStdString(pdf.string()), "-"}));
  const std::vector<double> brand = Starts(words, {"Tarvon", "Tarvon", "Tarvon"});
  const std::vector<double> resins = Starts(words, {"Pellion", "710K", "Pellion", "620N", "Pellion", "710K"});
  const std::vector<double> volumes = Starts(words, {"5,425", "5,025", "4,500"});
  const std::vector<double> forms = Starts(words, {"H", "form", "Cl", "form", "H", "form"});
  const std::vector<double> chemicals = Starts(words, {"HCl", "NaOH", "HCl"});
  ASSERT_EQ(brand.size(), 3u);
  ASSERT_EQ(resins.size(), 6u);
  ASSERT_EQ(volumes.size(), 3u);
  ASSERT_EQ(forms.size(), 6u);
  ASSERT_EQ(chemicals.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(brand[k], chemicals[k], 0.5);
    EXPECT_NEAR(resins[2 * k], chemicals[k], 0.5);
    EXPECT_NEAR(volumes[k], chemicals[k], 0.5);
    EXPECT_NEAR(forms[2 * k], chemicals[k], 0.5);
  }
}

}  // namespace
}  // namespace plz::test
