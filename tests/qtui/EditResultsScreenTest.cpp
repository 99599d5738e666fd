#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "core/StoreRecords.h"
#include "design/ResinCatalogue.h"
#include "qtui/QtProgramFixture.h"

namespace {

namespace fs = std::filesystem;
namespace R = plz::core::StoRegVa;

class EditResultsScreenTest : public plz::test::QtProgramFixture {};

// A demineralisation line calculated, saved, closed and opened again: Edit results shows the
// saved performance results, drawn.
TEST_F(EditResultsScreenTest, SavedPerformanceResultsAreDrawnAgain) {
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = 1;
  s.RunState.DesignType = 1;
  s.RunState.Version = "1.0.0";
  s.PlantConfig.CationLayout = 3;
  s.PlantConfig.AnionLayout = 3;
  s.PlantConfig.CationRegenSys = 1;
  s.PlantConfig.AnionRegenSys = 3;
  s.PlantConfig.WacRegenSys = 1;
  s.PlantConfig.WbaRegenSys = 3;
  s.PlantInput.DegasifierPos = 1;
  s.PlantInput.NetFlow = 50;
  s.PlantInput.RunTime = 20;
  plz::resins::ResinEnv env{&s, &app.Stores(), {}};
  app.ResinSlots().Sac = plz::design::CreateResinModel("OrvK1CFR", env);
  app.ResinSlots().Wac = plz::design::CreateResinModel("TWK4", env);
  app.ResinSlots().Sba = plz::design::CreateResinModel("OrvN1CFR", env);
  app.ResinSlots().Wba = plz::design::CreateResinModel("OrvB1", env);
  const std::pair<std::int16_t, double> regen[] = {
      {R::WacThroughput, 1100}, {R::WacResinVolume, 2.0},       {R::SacThroughput, 1050}, {R::SacResinVolume, 3.0},
      {R::WbaThroughput, 1040}, {R::WbaResinVolume, 1.6},       {R::SbaThroughput, 1030}, {R::SbaResinVolume, 2.4},
      {R::GrossFlowRate, 52.5}, {R::WbaOperatingCapacity, 900}, {R::RegenResult54, 1100}};
  for (auto [record, value] : regen) app.Stores().WriteRegenValue(record, value);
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
