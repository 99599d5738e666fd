#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "app/Program.h"
#include "core/StoreRecords.h"
#include "design/ResinCatalogue.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace R = plz::core::StoRegVa;

class PerformanceResultsScreenTest : public plz::test::QtFixture {};

// [WAC]-[SAC], degasifier, [WBA]-[SBA]: the overview's Next shows the performance results drawn.
TEST_F(PerformanceResultsScreenTest, DemineralisationTrainIsDrawn) {
  plz::test::TempFolder tmp;
  plz::shell::ApplicationOptions options;
  options.StartFolder = tmp / "plenzo";
  if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
  plz::app::Program program(options, std::make_unique<plz::qtui::QtBackend>(tmp / "help"));
  plz::shell::Application& app = program.App();
  auto& backend = static_cast<plz::qtui::QtBackend&>(app.Ui().TheBackend());
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = 1;
  s.RunState.DesignType = 1;
  s.PlantConfig.CationLayout = 3;
  s.PlantConfig.AnionLayout = 3;
  s.PlantConfig.CationRegenSys = 1;
  s.PlantConfig.AnionRegenSys = 3;
  s.PlantConfig.WacRegenSys = 1;
  s.PlantConfig.WbaRegenSys = 3;
  s.PlantInput.DegasifierPos = 1;
  s.PlantInput.NetFlow = 50;
  s.PlantInput.RunTime = 20;
  s.FeedWater.Silica = 10;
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
  r.CationTrainDesign = {};
  r.CationTrainDesign.WacIonicLoad = 2.0;
  r.CationTrainDesign.SacIonicLoad = 1.2;
  r.CationTrainDesign.WacRunCapacity = 1500;
  r.CationTrainDesign.SacOperatingCapacity = 1000;
  r.CationTrainDesign.AcidAmount = 300;
  r.CationTrainDesign.RegenRatio = 110;
  r.CationTrainDesign.ResinLoading = 1250;
  r.AnionTrainDesign.WbaIonicLoad = 2.0;
  r.AnionTrainDesign.SbaIonicLoad = 1.0;
  r.AnionTrainDesign.SbaOperatingCapacity = 550;
  r.AnionTrainDesign.WbaOrganicLoad = 0.7;
  r.AnionTrainDesign.SbaOrganicLoad = 0.3;
  r.AnionTrainDesign.CausticAmount = 160;
  r.AnionTrainDesign.RegenRatio = 130;

  app.Shell().Main().Show();
  program.Results().ShowResultOverview();
  program.Results().Overview().CmdNext.UserClick();
  backend.Refresh();
  QApplication::processEvents();
  plz::results::Frm_ResultDesiGn& w = program.DesignResults().Performance();
  ASSERT_TRUE(w.IsShown());
  EXPECT_EQ(w.Cell(0), "2,000");
  EXPECT_EQ(w.Cell(78), "Strativ");
  QWidget* window = backend.WindowOf(w);
  ASSERT_NE(window, nullptr);
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path folder = dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR);
  fs::create_directories(folder);
  ASSERT_TRUE(window->grab().save(QString::fromStdString((folder / "performance-results.png").string())));
}

// A retrofit from fixtures of the evaluation records: the run times blink, cation red and anion
// blue; the window is drawn with the cells lit.
TEST_F(PerformanceResultsScreenTest, ExistingPlantRunTimesAreHighlighted) {
  plz::test::TempFolder tmp;
  plz::shell::ApplicationOptions options;
  options.StartFolder = tmp / "plenzo";
  if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
  plz::app::Program program(options, std::make_unique<plz::qtui::QtBackend>(tmp / "help"));
  plz::shell::Application& app = program.App();
  auto& backend = static_cast<plz::qtui::QtBackend&>(app.Ui().TheBackend());
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = 1;
  s.RunState.DesignType = 3;
  s.PlantConfig.CationLayout = 3;
  s.PlantConfig.AnionLayout = 6;
  s.PlantConfig.CationRegenSys = 1;
  s.PlantConfig.AnionRegenSys = 1;
  s.PlantConfig.WacRegenSys = 1;
  s.PlantConfig.WbaRegenSys = 3;
  s.PlantInput.DegasifierPos = 1;
  s.FeedWater.Silica = 10;
  plz::resins::ResinEnv env{&s, &app.Stores(), {}};
  app.ResinSlots().Sac = plz::design::CreateResinModel("OrvK1CFR", env);
  app.ResinSlots().Wac = plz::design::CreateResinModel("TWK4", env);
  app.ResinSlots().Sba = plz::design::CreateResinModel("OrvN1CFR", env);
  app.ResinSlots().Wba = plz::design::CreateResinModel("OrvB1", env);
  const std::pair<std::int16_t, double> regen[] = {
      {R::GrossFlowRate, 52.5},           {R::WacNetThroughputExisting, 1000}, {R::SacNetThroughputExisting, 990},
      {R::WbaNetThroughputExisting, 980}, {R::SbaNetThroughputExisting, 970},  {R::WacRegenIntervalExisting, 21},
      {R::SacRegenIntervalExisting, 22},  {R::WbaRegenIntervalExisting, 23},   {R::SbaRegenIntervalExisting, 24},
      {R::SacNetFlowExisting, 51},        {R::WacNetFlowExisting, 52},         {R::SbaNetFlowExisting, 49},
      {R::WbaNetFlowExisting, 48}};
  for (auto [record, value] : regen) app.Stores().WriteRegenValue(record, value);
  plz::design::DesignRecords& r = app.Records();
  r.ResinVolumesRvp.WacVolume = 2.0;
  r.ResinVolumesRvp.SacVolume = 3.0;
  r.ResinVolumesRvp.WbaVolume = 1.6;
  r.ResinVolumesRvp.WbaSepVolume = 1.1;
  r.ResinVolumesRvp.SbaVolume = 2.4;
  r.CationTrainRvp.Throughput = 1100;
  r.CationTrainRvp.WacIonicLoad = 2.0;
  r.CationTrainRvp.SacIonicLoad = 1.2;
  r.CationTrainRvp.AcidAmount = 300;
  r.CationTrainRvp.ResinLoading = 1250;
  r.CationTrainRvp.RegenRatio = 110;
  r.AnionTrainRvp.Throughput = 1020;
  r.AnionTrainRvp.WbaIonicLoad = 2.0;
  r.AnionTrainRvp.SbaIonicLoad = 1.0;
  r.AnionTrainRvp.WbaRunCapacity = 950;
  r.AnionTrainRvp.SbaOperatingCapacity = 550;
  r.AnionTrainRvp.WbaOrganicLoad = 0.7;
  r.AnionTrainRvp.SbaOrganicLoad = 0.3;
  r.AnionTrainRvp.CausticAmount = 160;
  r.AnionTrainRvp.ResinLoading = 1150;
  r.AnionTrainRvp.RegenRatio = 130;

  app.Shell().Main().Show();
  program.Results().ShowResultOverview();
  program.Results().Overview().CmdNext.UserClick();
  backend.Refresh();
  QApplication::processEvents();
  plz::results::Frm_ResultDesiGn& w = program.DesignResults().Performance();
  ASSERT_TRUE(w.IsShown());
  EXPECT_EQ(w.Label16(30).BackColor(), plz::ui::Rgb(255, 0, 0));
  EXPECT_EQ(w.Label16(99).BackColor(), plz::ui::Rgb(0, 0, 255));
  QWidget* window = backend.WindowOf(w);
  ASSERT_NE(window, nullptr);
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path folder = dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR);
  fs::create_directories(folder);
  ASSERT_TRUE(window->grab().save(QString::fromStdString((folder / "performance-existing.png").string())));
}

}  // namespace
