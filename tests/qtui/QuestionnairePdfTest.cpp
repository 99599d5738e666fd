#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "qtui/MovedClockBackend.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "qtui/Screenshot.h"

namespace plz::test {
namespace {

namespace fs = std::filesystem;

class QuestionnairePdfTest : public QtProgramFixture {};

// The program on the Qt backend prints the three questionnaires from their menus to its PDF
// writer, in both unit systems; each page is a page of the PDF, its words are text.
TEST_F(QuestionnairePdfTest, TheMenusPrintEachQuestionnaireToAPdfFile) {
  // A desktop without printers has the PDF writer as its default: the start-up's OK of the print
  // setup then tells where PDF files go.
  WhenModal([&](QWidget*) { backend.Dispatch([&] { app.Dialog().CmdYes.UserClick(); }); });
  QMainWindow* window = qtui::CreateMainWindow(app);
  ASSERT_NE(window, nullptr);

  struct Job {
    const char* menu;
    bool metric;
    int pages;
    std::vector<std::string> words;
  };
  const std::vector<Job> jobs = {
      {"Mnu_FormNewPlant", true, 1, {"NEW", "PLANT", "m3/h", "KMnO4"}},
      {"Mnu_FormPlantEval", true, 2, {"EVALUATION", "litres", "kg"}},
      {"Mnu_FormPlantRetrofit", true, 2, {"RETROFIT", "mm"}},
      {"Mnu_FormNewPlant", false, 1, {"gpm", "TOC"}},
      {"Mnu_FormPlantEval", false, 2, {"Lbs", "feet", "µmho/cm"}},
      {"Mnu_FormPlantRetrofit", false, 2, {"ft3", "feet"}},
  };
  std::vector<fs::path> files;
  QTimer::singleShot(0, [&] {
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(ui::key::Return); });
    auto& list = program.Printing().Setup().List1;
    for (int i = 0; i < list.ListCount(); ++i) {
      if (list.List(i) == ui::kPdfWriterName) list.SetListIndex(i);
    }
    // The print setup as the engineer sees it.
    backend.Dispatch([&] { program.Printing().ShowPrintSetup(); });
    if (QWidget* setup = backend.WindowOf(program.Printing().Setup())) {
      plz::test::SaveShot(setup->grab(), ArtifactFile("print-setup.png"));
    }
    backend.Dispatch([&] { program.Printing().Setup().CmdCancel.UserClick(); });
    auto& device = backend.PrintOutput();
    for (const Job& job : jobs) {
      app.State().UnitSystem.Metric = core::ToFlag(job.metric);
      const fs::path before = device.LastPdf();
      backend.Dispatch([&] { app.Shell().RunCommand(job.menu); });
      files.push_back(device.LastPdf() == before ? fs::path() : device.LastPdf());
    }
    QApplication::exit(0);
  });
  QTimer::singleShot(120000, [] { QCoreApplication::exit(3); });
  ASSERT_EQ(QApplication::exec(), 0);
  // Each print notice was shown for its seconds on the program's clock, which moved on at once.
  EXPECT_GE(static_cast<MovedClockBackend&>(backend).Moved(), static_cast<std::int64_t>(jobs.size()) * 3000);
  ASSERT_EQ(files.size(), jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    SCOPED_TRACE(std::string(jobs[i].menu) + (jobs[i].metric ? " metric" : " US"));
    ASSERT_TRUE(fs::exists(files[i])) << "no PDF written";
    EXPECT_EQ(files[i].parent_path(), fs::path(tmp / "plenzo" / "ProjPdf"));
    const std::string info = RunTool("pdfinfo", {QString::fromStdString(files[i].string())});
    EXPECT_NE(info.find("Pages:           " + std::to_string(jobs[i].pages)), std::string::npos) << info;
    const std::string text = RunTool("pdftotext", {"-layout", QString::fromStdString(files[i].string()), "-"});
    for (const std::string& word : jobs[i].words) EXPECT_NE(text.find(word), std::string::npos) << word;
  }
  // The first page of the new-plant questionnaire as a picture, to be looked at.
  RenderPages(files[0], 1, 1, 80, ArtifactFolder() / "questionnaire-new-plant");
  RenderPages(files[4], 2, 2, 80, ArtifactFolder() / "questionnaire-evaluation-us");
}

}  // namespace
}  // namespace plz::test
