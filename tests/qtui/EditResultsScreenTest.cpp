/*
 * Puts a calculated demineralisation line through a full round trip by way of the program's own
 * windows and file code. The design records are filled by hand, the performance window is opened
 * from the results overview and one cell is noted as text. The project is then written, closed and
 * read back from disk, and the same window must show the same cell again. The order matters: the
 * cell has to be read before the project closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "core/StoreRecords.h"
#include "qtui/QtProgramFixture.h"

namespace {

namespace fs = std::filesystem;

class EditResultsScreenTest : public plz::test::QtProgramFixture {};

// A demineralisation line calculated, saved, closed and opened again: Edit results shows the
// saved performance results, drawn.
TEST_F(EditResultsScreenTest, SavedPerformanceResultsAreDrawnAgain) {
  app.State().RunState.Version = "1.0.0";
  SetDeminLine();
  plz::design::DesignRecords& r = app.Records();
  r.CationTrainDesign.WacIonicLoad = 2.0;
  r.CationTrainDesign.SacIonicLoad = 1.2;
  r.CationTrainDesign.SacOperatingCapacity = 1000;
  r.CationTrainDesign.AcidAmount = 300;
  r.AnionTrainDesign.SbaIonicLoad = 1.0;
  r.AnionTrainDesign.SbaOperatingCapacity = 550;
  r.AnionTrainDesign.CausticAmount = 160;

  app.Shell().Main().Show();
  program.Results().ShowResultOverview();
  program.Results().Overview().CmdNext.UserClick();
  plz::results::Frm_ResultDesiGn& w = program.DesignResults().Performance();
  ASSERT_TRUE(w.IsShown());
  const std::string volume = w.Cell(0);
  fs::create_directories(tmp / "plenzo" / "ProjPlz");
  app.Project().File().NameofFiLe = (tmp / "plenzo" / "ProjPlz" / "line").string();
  plz::projectfile::ProjectFiles& files = program.ProjectFile().Files();
  ASSERT_TRUE(files.WriteProjectFile(false));
  // Read back after the write, so that the file opened below is the one the project names at that
  // point.
  const std::string file = app.Project().File().NameofFiLe;
  ASSERT_TRUE(app.Project().CloseProject(true));
  ASSERT_TRUE(files.OpenFile(file));
  ASSERT_TRUE(app.Shell().RunCommand("Mnu_popup_DisPlayReSult"));
  program.Results().Overview().CmdNext.UserClick();
  backend.Refresh();
  QApplication::processEvents();
  ASSERT_TRUE(w.IsShown());
  EXPECT_EQ(w.Cell(0), volume);
  ASSERT_TRUE(SaveWindow(w, "edit-results.png"));
}

}  // namespace
