#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "app/Program.h"
#include "core/Codes.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path ArtifactFolder() {
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path p = dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR);
  fs::create_directories(p);
  return p;
}

class RegenResultsTest : public plz::test::QtFixture {};

// The waste-water window of a demineralisation line with a scavenger, drawn whole.
TEST_F(RegenResultsTest, WasteWaterWindowIsDrawnWhole) {
  plz::test::TempFolder tmp;
  plz::shell::ApplicationOptions options;
  options.StartFolder = tmp / "plenzo";
  if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
  plz::app::Program program(options, std::make_unique<plz::qtui::QtBackend>(tmp / "help"));
  plz::shell::Application& app = program.App();
  auto& backend = static_cast<plz::qtui::QtBackend&>(app.Ui().TheBackend());
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = plz::core::process::Demineralisation;
  s.RunState.DecimalSeparator = '.';
  s.PlantConfig.ScavengerPos = 1;

  plz::design::WasteInputs in;
  in.ProcessCode = plz::core::process::Demineralisation;
  in.ScavengerPos = 1;
  in.Feed.Calcium = 2.5;
  in.Feed.Magnesium = 1;
  in.Feed.Sodium = 1.2;
  in.Feed.Chloride = 1.5;
  in.Feed.Sulfate = 1.1;
  in.CationThroughput = 800;
  in.AnionThroughput = 800;
  in.AcidAmount = 180;
  in.CausticAmount = 150;
  in.FlowSheetVolume[3] = 9.5;
  in.FlowSheetVolume[7] = 6;
  in.FlowSheetVolume[13] = 12;
  in.FlowSheetVolume[15] = 8;
  in.TotalWaterVolume = 96;
  in.ExcessAcid = 1500;
  in.ExcessAlkalinity = 900;
  in.ScavThroughput = 800;
  in.ScavNaclAmount = 120;
  in.ScavBrineVolume = 4;
  in.ScavDisplacementVolume = 3;
  in.ScavRinseVolume = 10;
  program.RegenResults().Hooks().WasteInputs = [&] { return in; };

  app.Shell().Main().Show();
  program.RegenResults().CalcWasteComposition();
  plz::results::Frm_WasTeConc& waste = program.RegenResults().Waste();
  waste.Show();
  backend.Refresh();
  QWidget* window = backend.WindowOf(waste);
  ASSERT_NE(window, nullptr);
  const QImage low = window->grab().toImage();
  ASSERT_TRUE(low.save(QString::fromStdString((ArtifactFolder() / "waste-water-low.png").string())));
  waste.Command2.UserClick();
  backend.Refresh();
  const QImage high = window->grab().toImage();
  ASSERT_TRUE(high.save(QString::fromStdString((ArtifactFolder() / "waste-water-high.png").string())));
  EXPECT_NE(low, high);
  EXPECT_GE(window->height(), 380);
}

}  // namespace
