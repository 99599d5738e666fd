#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "PlenzoProgram.h"
#include "Scenario.h"
#include "qtui/PdfBackend.h"
#include "qtui/QtProgramFixture.h"

namespace plz::test {
namespace {

namespace fs = std::filesystem;

// The engineer's own printer is a print server's queue: the detailed report goes to it through
// the desktop's print engine. Run by tests/print/CupsPrintTest.sh, which starts the server with a
// CUPS-PDF queue as its default printer and names the queue and its output folder.
class CupsPrintTest : public QtFixture {};

// The first PDF the queue writes into `folder`, once it is complete.
fs::path WaitForPdf(const fs::path& folder) {
  for (int i = 0; i < 600; ++i) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
      if (e.path().extension() != ".pdf") continue;
      const std::string text = RunTool("pdfinfo", {QString::fromStdString(e.path().string())});
      if (text.find("Pages:") != std::string::npos) return e.path();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}

TEST_F(CupsPrintTest, TheDetailedReportReachesTheDefaultPrinter) {
  const char* queue = std::getenv("PLZ_CUPS_QUEUE");
  const char* out = std::getenv("PLZ_CUPS_OUT");
  if (queue == nullptr || out == nullptr) GTEST_SKIP() << "run by tests/print/CupsPrintTest.sh";
  const fs::path script = fs::path(PLZ_SOURCE_DIR) / "tests/scenarios/print-demin-detailed.scn";
  std::string text = ScenarioText(script);
  ASSERT_FALSE(text.empty()) << script;
  // The same plant and print, with the PDF writer left off: the report goes to the default printer.
  for (const std::string line :
       {"command mnu_PDFWriter\n", "expect Frm_MaiN.mnu_PDFWriter.Caption = \"PDF Writer active\"\n"}) {
    const auto at = text.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    text.erase(at, line.size());
  }
  // The queue's name holds "PDF": the print then says which desktop printer took it.
  const std::string print = "command Mnu_PrntDesignResult\n";
  const auto printed = text.find("advance 3s\n", text.find(print));
  ASSERT_NE(printed, std::string::npos) << print;
  text.insert(printed + std::string("advance 3s\n").size(),
              std::string("expect message containing \"desktop printer \\\"") + queue +
                  "\\\"\" buttons OKOnly icon Information\nanswer message OK\n");
  scenario::PlenzoProgram program;
  PdfBackend* backend = nullptr;
  PrintOnTheDesktop(program, backend);
  {
    scenario::Runner runner(program, "print-demin-detailed.scn", text + "\ncheck printer\n");
    scenario::AddPlenzoCommands(runner);
    runner.AddCommand("check", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
      if (backend == nullptr) r.Fail("no program");
      if (backend->device.DefaultPrinter() != queue) r.Fail("the queue is not the desktop's default printer");
    });
    const scenario::Result result = runner.Run();
    ASSERT_TRUE(result.Passed) << result.Message;
  }
  const fs::path pdf = WaitForPdf(out);
  ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF into " << out;
  // The queue's PostScript path keeps the glyphs but not their text, so the PDF is read back by
  // its pages, paper, fonts and the vessel pictures of the layout page.
  const QString file = QString::fromStdString(pdf.string());
  const std::string info = RunTool("pdfinfo", {file});
  EXPECT_NE(info.find("Pages:           4"), std::string::npos) << info;
  EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
  const std::string fonts = RunTool("pdffonts", {file});
  EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
  const std::string images = RunTool("pdfimages", {"-list", "-f", "4", "-l", "4", file});
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2 + 4) << images;
}

}  // namespace
}  // namespace plz::test
