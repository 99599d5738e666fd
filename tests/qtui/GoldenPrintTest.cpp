#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Golden.h"
#include "PlenzoProgram.h"
#include "Scenario.h"
#include "qtui/PdfBackend.h"
#include "qtui/PrintOutput.h"
#include "qtui/QtProgramFixture.h"
#include "ui/HeadlessBackend.h"

namespace plz::test {
namespace {

namespace fs = std::filesystem;

// The scenario without its "printed" lines: they read the headless printer, which this
// program does not use.
std::string WithoutPrintedChecks(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("printed ", 0) == 0) continue;
    out += line + "\n";
  }
  return out;
}

// The print date changes from day to day: on a line that holds one, the date reads <date> and
// each run of blanks one blank (the layout spaces the line after the date's width).
std::string MaskDates(const std::string& text) {
  static const std::regex date(R"(\b\d{1,2}-[A-Z][a-z]{2}-\d{4}\b)");
  static const std::regex blanks(" {2,}");
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_search(line, date)) line = std::regex_replace(std::regex_replace(line, date, "<date>"), blanks, " ");
    out += line + "\n";
  }
  return out;
}

// The text of every PDF of the folder, by file name, each headed by its name.
std::string PdfTexts(const fs::path& folder) {
  std::vector<fs::path> pdfs;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".pdf") pdfs.push_back(it->path());
  }
  std::sort(pdfs.begin(), pdfs.end());
  std::string out;
  for (const fs::path& pdf : pdfs) {
    out += "==== " + pdf.filename().string() + "\n";
    out += MaskDates(RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}));
  }
  return out;
}

class GoldenPrintTest : public QtFixture, public ::testing::WithParamInterface<const char*> {};

// Each print scenario played with the desktop's PDF writer: the text of the PDFs it leaves in
// the PDF folder is the committed reference's.
TEST_P(GoldenPrintTest, ThePrintedTextIsTheReferences) {
  const std::string name = GetParam();
  const fs::path script = fs::path(PLZ_SOURCE_DIR) / "tests/scenarios" / (name + ".scn");
  const std::string text = ScenarioText(script);
  ASSERT_FALSE(text.empty()) << script;
  scenario::PlenzoProgram program;
  program.MakeBackend = [] { return std::make_unique<PdfBackend>(); };
  std::string texts;
  {
    // The last line reads the PDFs while the program still runs in its start folder.
    scenario::Runner runner(program, name + ".scn", WithoutPrintedChecks(text) + "\nread pdfs\n");
    scenario::AddPlenzoCommands(runner);
    runner.AddCommand("read", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
      texts = PdfTexts(r.StartFolder() / "ProjPdf");
      if (texts.empty()) r.Fail("no PDF written");
    });
    const scenario::Result result = runner.Run();
    ASSERT_TRUE(result.Passed) << result.Message;
  }
  const std::string differs = scenario::CompareWithGolden(texts, "print/" + name + ".txt");
  EXPECT_TRUE(differs.empty()) << differs;
}

INSTANTIATE_TEST_SUITE_P(PrintScenarios, GoldenPrintTest,
                         ::testing::Values("cost-retrofit-evaluation", "print-condensate-detailed",
                                           "print-cost-evaluation", "print-demin-detailed",
                                           "print-demin-mixedbed-detailed", "print-demin-regen",
                                           "print-demin-scavenger-detailed", "print-demin-short",
                                           "print-softening-detailed"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
}  // namespace plz::test
