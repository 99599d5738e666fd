/*
 * Runs a whole program on a headless backend in a temporary folder, triggers exports by menu
 * clicks and button presses, and checks the workbooks by reading them back from disk. The answers
 * to the message boxes are queued before the click that raises them, in the order the boxes
 * appear. The backend records which files were opened, and the cell checks start from the last of
 * these. Declined exports are checked by that record staying empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Program.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "printing/PrintSetupFile.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"
#include "support/XlsxReader.h"
#include "water/FeedSources.h"

namespace plz::app {
namespace {

namespace fs = std::filesystem;

// The spreadsheet exports as the engineer reaches them: the Tools menu, the feed-water window's
// "Edit sources" and the ion-variation command of the regeneration flow sheet.
class ExportWiringTest : public ::testing::Test {
 protected:
  ExportWiringTest() {
    test::ReportScriptFailures(backend);
    program.StartUp();
    backend.Advance(shell::Frm_WelCoMePlz::kWaitMs);
  }
  // The first worksheet of the last workbook opened, read back from its file.
  const ui::Worksheet& Sheet() {
    // At least one file must have been opened, since back() on an empty list is undefined. The
    // returned reference points into read_, so the next call replaces the sheet behind it.
    read_ = test::ReadXlsxFile(backend.FilesOpened().back());
    return read_.Book.Sheet(1);
  }
  // std::get throws when the cell holds a number, so a check through this also proves that the
  // cell was written as text.
  std::string Text(const char* cell) { return std::get<std::string>(Sheet().Value(cell)); }
  void ExpectBusyNoticeEnded() {
    EXPECT_EQ(program.App().State().RunState.BusyMode, 0);
    EXPECT_EQ(program.App().Ui().ScreenMousePointer(), ui::pointer::Default);
    ui::Form* busy = program.App().Ui().FindForm("Frm_PrintStarting");
    // Stops this helper before the null pointer is used; the calling test itself runs on.
    ASSERT_NE(busy, nullptr);
    EXPECT_FALSE(busy->Loaded());
  }

  // Members are built in this order: the folder before the program that starts in it, and the
  // program before the references taken from it. Destruction runs in reverse, so the folder
  // outlives the program.
  test::TempFolder tmp;
  Program program{test::ProgramOptions(tmp / "plenzo")};
  ui::HeadlessBackend& backend = *program.App().Headless();
  shell::Frm_MaiN& main = program.App().Shell().Main();
  test::XlsxWorkbook read_;
};

TEST_F(ExportWiringTest, TheIncidentReportMenuOpensTheReportWithTheProgramVersion) {
  backend.AnswerMessageBox(ui::mb::Yes);
  backend.AnswerMessageBox(ui::mb::OK, "opened in your spreadsheet program");
  main.Mnu("Mnu_Incident").UserClick();
  ASSERT_EQ(backend.FilesOpened().size(), 1u);
  EXPECT_EQ(Text("F13"), "Version " + program.App().State().RunState.Version);
  EXPECT_EQ(backend.FilesOpened()[0], tmp / "plenzo" / "Workbooks" / "Plenzo Incident Report.xlsx");
  ExpectBusyNoticeEnded();
}

// The designer the print setup names is the one who reports; the company is its reference.
TEST_F(ExportWiringTest, TheIncidentReportNamesTheDesignerOfThePrintSetup) {
  std::vector<std::string> lines(printing::kPrintSetupLines, "");
  lines[0] = "A. Martin";
  lines[14] = "Water Works Ltd";
  test::WriteFileBytes(tmp / "plenzo" / printing::kPrintSetupFileName, printing::FormatPrintSetupFile(lines));
  backend.AnswerMessageBox(ui::mb::Yes);
  backend.AnswerMessageBox(ui::mb::OK, "opened in your spreadsheet program");
  main.Mnu("Mnu_Incident").UserClick();
  EXPECT_EQ(Text("F10"), "A. Martin");
  EXPECT_EQ(Text("F11"), "Water Works Ltd");
  lines[12] = "Anne Martin";
  // The file is rewritten while the same program keeps running, so the second report must pick up
  // the setup anew.
  test::WriteFileBytes(tmp / "plenzo" / printing::kPrintSetupFileName, printing::FormatPrintSetupFile(lines));
  backend.AnswerMessageBox(ui::mb::Yes);
  backend.AnswerMessageBox(ui::mb::OK, "opened in your spreadsheet program");
  main.Mnu("Mnu_Incident").UserClick();
  EXPECT_EQ(Text("F10"), "Anne Martin");
}

TEST_F(ExportWiringTest, TheCodingMenuListsTheShippedPriceList) {
  backend.AnswerMessageBox(ui::mb::OK, "opened in your spreadsheet program");
  main.Mnu("Mnu_InFoPrice").UserClick();
  ASSERT_EQ(backend.FilesOpened().size(), 1u);
  // Asking for an integer makes the test fail if the price was written as text.
  EXPECT_EQ(std::get<std::int64_t>(Sheet().Value("I84")), 399);
  EXPECT_EQ(Text("D5").size(), 30u);
  ExpectBusyNoticeEnded();
}

TEST_F(ExportWiringTest, EditSourcesAsksMessage163AndExportsTheSources) {
  water::FeedSourceRecord source;
  source.Share = "100";
  const fs::path start = tmp / "plenzo";
  test::WriteFileBytes(start / water::SourceFileName(1), water::SourceFileText(source));
  program.App().Stores().WriteWarnFlag(core::StoWarn::SourceCount, 1);
  water::Frm_FeedWaTer& feed = program.Water().FeedWater();
  // Answering No must open nothing; the single file counted further down therefore belongs to the
  // second press.
  backend.AnswerMessageBox(ui::mb::No);
  feed.CmdEditSce.Press();
  EXPECT_TRUE(backend.FilesOpened().empty());

  backend.AnswerMessageBox(ui::mb::Yes);
  backend.AnswerMessageBox(ui::mb::OK, "opened in your spreadsheet program");
  feed.CmdEditSce.Press();
  ASSERT_EQ(backend.FilesOpened().size(), 1u);
  EXPECT_EQ(std::get<std::int64_t>(Sheet().Value("F13")), 100);  // the share, a number
  EXPECT_EQ(Text("I5"), "Metric system");
  EXPECT_EQ(test::MessageNumbers(backend)[0], core::Msg::WorksheetFollows);
  ExpectBusyNoticeEnded();
}

TEST_F(ExportWiringTest, TheRegenFlowSheetOffersTheIonVariationForNitrateRemovalOnly) {
  results::Frm_ReSultDSNreg& regen = program.SingleResults().RegenWindow();
  program.App().State().RunState.ProcessCode = core::process::Softening;
  regen.Load();
  EXPECT_FALSE(regen.CmdIonVar.Visible());
  program.App().State().RunState.ProgramUnload = core::FlagTrue;  // the window refuses other unloads
  // Unloading makes the second Load set up the window afresh under the other process code.
  regen.Unload();
  program.App().State().RunState.ProgramUnload = core::FlagFalse;
  program.App().State().RunState.ProcessCode = core::process::NitrateRemoval;
  regen.Load();
  EXPECT_TRUE(regen.CmdIonVar.Visible());
  backend.AnswerMessageBox(ui::mb::No);
  regen.CmdIonVar.Press();
  // Comparing the whole list proves that the question was the only message and that no further
  // notice followed the No.
  EXPECT_EQ(test::MessageNumbers(backend), std::vector<int>{core::Msg::WorksheetFollows});
  EXPECT_TRUE(backend.FilesOpened().empty());
}

}  // namespace
}  // namespace plz::app
