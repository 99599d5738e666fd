#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/Program.h"
#include "core/Msg.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"
#include "tools/toolkit/Calculators.h"

namespace plz::app {
namespace {

// The program headless, started, with the welcome wait run out.
class ToolsWiringTest : public ::testing::Test {
 protected:
  ToolsWiringTest() {
    test::ReportScriptFailures(backend);
    program.StartUp();
    backend.Advance(shell::Frm_WelCoMePlz::kWaitMs);
  }

  test::TempFolder tmp;
  Program program{test::ProgramOptions(tmp / "plenzo")};
  ui::HeadlessBackend& backend = *program.App().Headless();
  shell::Shell& shell = program.App().Shell();
  ui::HeadlessDesktop& desktop = program.RecordingDesktop();
};

TEST_F(ToolsWiringTest, TheCalculatorButtonStartsTheFirstInstalledCalculatorOrSaysThereIsNone) {
  struct Case {
    std::vector<std::string> installed;
    bool started;
  };
  const Case cases[] = {{{"xcalc", "galculator"}, true}, {{}, false}, {{"gedit"}, false}};
  for (const Case& c : cases) {
    desktop.SetInstalledPrograms(c.installed);
    shell.RunCommand("mnu_Tools");
    tools::Frm_ToolKit& toolKit = program.Tools().ToolKit();
    ASSERT_TRUE(toolKit.IsShown());
    if (!c.started) backend.AnswerMessageBox(ui::mb::OK, "No calculator program is installed");
    toolKit.Picture3.UserClick();
    EXPECT_FALSE(toolKit.Loaded());
    ASSERT_FALSE(desktop.ProgramStarts().empty());
    EXPECT_EQ(desktop.ProgramStarts().back(), tools::DesktopCalculators());
  }
}

TEST_F(ToolsWiringTest, PrintScreenPrintsThePictureOfTheWindowActivatedLastInLandscape) {
  ui::HeadlessPrintDevice& printer = backend.PrintRecorder();
  printer.ClearDocuments();
  shell.RunCommand("mnu_Tools");
  program.App().State().RunState.ActiveForm = "Frm_ToolKit";
  shell.RunCommand("Mnu_PrntScreen");
  EXPECT_EQ(desktop.FormsGrabbed(), (std::vector<std::string>{"Frm_ToolKit"}));
  ASSERT_EQ(printer.Documents().size(), 1U);
  const ui::PrintedDocument& doc = printer.Documents()[0];
  EXPECT_EQ(doc.Orientation, ui::orientation::Landscape);
  ASSERT_EQ(doc.Pages.size(), 1U);
  ASSERT_EQ(doc.Pages[0].Items.size(), 1U);
  EXPECT_EQ(doc.Pages[0].Items[0].Type, ui::PrintedItem::Kind::Picture);
  EXPECT_EQ(doc.Pages[0].Items[0].X, 0);
  EXPECT_EQ(doc.Pages[0].Items[0].Y, 0);
  // The picture is gone once printed.
  EXPECT_FALSE(std::filesystem::exists(doc.Pages[0].Items[0].PictureFile));
}

TEST_F(ToolsWiringTest, PrintScreenWithoutAWindowToPrintSaysSoOnceAndPrintsNothing) {
  ui::HeadlessPrintDevice& printer = backend.PrintRecorder();
  printer.ClearDocuments();
  program.App().State().RunState.ActiveForm = "Frm_ToolKit";  // not shown
  backend.AnswerMessageBox(ui::mb::OK);
  shell.RunCommand("Mnu_PrntScreen");
  ASSERT_FALSE(backend.MessageBoxes().empty());
  EXPECT_EQ(backend.MessageBoxes().back().Request.Number, core::Msg::ScreenNotPrintable);
  EXPECT_TRUE(printer.Documents().empty());
}

TEST_F(ToolsWiringTest, TheInLeakageWindowReadsThePolisherOfTheDesignTypeOfTheRun) {
  design::DesignRecords& r = program.App().Records();
  r.PolishDesign.CationLoad = 0.02;
  r.PolishDesign.SbaVolume = 1.5;
  r.PolishRvp.CationLoad = 0.05;
  r.PolishRvp.SbaVolume = 2.5;
  const auto& loads = program.Special().CondenserLeak().PolishLoads;
  ASSERT_TRUE(loads);
  const auto fresh = loads(true);
  const auto existing = loads(false);
  ASSERT_TRUE(fresh && existing);
  EXPECT_EQ(fresh->CationLoad, 0.02);
  EXPECT_EQ(fresh->SbaVolume, 1.5);
  EXPECT_EQ(existing->CationLoad, 0.05);
  EXPECT_EQ(existing->SbaVolume, 2.5);
}

}  // namespace
}  // namespace plz::app
