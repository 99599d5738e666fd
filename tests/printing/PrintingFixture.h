#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "printing/Printing.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"

namespace plz::test {

inline std::filesystem::path ShippedFolder() {
  const char* dir = std::getenv("PLZ_DATA_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

// The printing of a program on the headless backend: a start folder with the shipped English
// print-language file and logos, the print setup loaded and applied as at start-up.
struct PrintingFixture : ::testing::Test, ShellHarness {
  printing::Printing* printing = nullptr;
  std::unique_ptr<printing::Printing> owned;
  ui::HeadlessPrintDevice& device = backend.PrintRecorder();

  PrintingFixture() {
    ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    for (const char* name : {"English.lge", "Logo00.bmp", "Logo01.bmp", "Logo02.bmp", "plenzoZovova.bmp"}) {
      std::error_code ec;
      std::filesystem::copy_file(ShippedFolder() / name, folder / name, ec);
      EXPECT_FALSE(ec) << name << " is not shipped in " << ShippedFolder();
    }
    std::filesystem::create_directories(folder / "ProjPdf");
    owned = std::make_unique<printing::Printing>(Context());
    printing = owned.get();
    // The sections of other areas print nothing here; a test sets the ones it prints. (The short
    // result page stays unset: without it the detailed report serves.)
    printing::ReportSections& s = printing->Sections();
    for (std::function<void()>* section :
         {&s.PrintRegenResults, &s.PrintRegenTiming, &s.PrintPolishingStage, &s.PrintScavengerStage,
          &s.PrintCondensateBasis, &s.PrintCondensateDesign, &s.PrintSingleStageResult, &s.PrintSingleStageRegenOut,
          &s.PrintCostEvaluation}) {
      *section = [] {};
    }
  }

  // The start-up's loading of the print setup.
  void StartUp() { printing->ApplyAtStartUp(); }
  // The notice's 3-second wait, passed on the forms clock.
  void PassNotice() {
    backend.WhenWaiting([this] { backend.Advance(printing::Frm_PrintStarting::kShowMs); });
  }
  void ExpectMessage(const std::string& text) { backend.AnswerMessageBox(ui::mb::OK, text); }
};

}  // namespace plz::test
