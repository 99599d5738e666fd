#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "core/StoreRecords.h"
#include "design/ResinCatalogue.h"
#include "qtui/MovedClockBackend.h"
#include "qtui/QtProgramFixture.h"
#include "water/Frm_DIoutIX.h"

namespace {

class ResultOverviewTest : public plz::test::QtProgramFixture {};

// A demineralisation line [WAC]-[SAC], degasifier, [WBA]-[SBA] after a calculation (WAC1 SAC2 DEG3 WBA4 SBA5): the
// overview draws its pictures and runs the flow; a click on the SAC opens its sheet.
TEST_F(ResultOverviewTest, DemineralisationPlantWithItsPicturesAndASheet) {
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = 1;
  s.RunState.DesignType = 1;
  s.PlantConfig.CationLayout = 3;
  s.PlantConfig.AnionLayout = 3;
  s.PlantConfig.CationRegenSys = 1;
  s.PlantConfig.AnionRegenSys = 1;
  s.PlantConfig.WacRegenSys = 1;
  s.PlantConfig.WbaRegenSys = 1;
  s.PlantConfig.CationHForm = plz::core::FlagFalse;
  s.PlantInput.DegasifierPos = plz::core::degasifier::BeforeWba;
  plz::design::ResinSlots& resinSlots = app.ResinSlots();
  resinSlots.Sac = plz::design::CreateResinModel("OrvK1CFR", plz::resins::ResinEnv{&s, &app.Stores(), {}});
  app.Stores().WriteRegenValue(plz::core::StoRegVa::SacResinVolume, 3.46);
  plz::design::DesignRecords& r = app.Records();
  r.CationTrainDesign.SacDiameter = 1.6;
  r.CationTrainDesign.SacVesselArea = 2.0106;

  app.Shell().Main().Show();
  program.Results().ShowResultOverview();
  plz::results::Frm_ReSultShow& overview = program.Results().Overview();
  ASSERT_TRUE(overview.IsShown());
  // The flow runs on its timer: twenty of its steps on a clock the test moves on.
  auto& clock = static_cast<plz::test::MovedClockBackend&>(backend);
  for (int i = 0; i < 20; ++i) {
    clock.Move(125);
    backend.Dispatch([&] { app.Ui().FireDueTimers(); });
  }
  QApplication::processEvents();
  EXPECT_GE(overview.FlowStep, 15);
  ASSERT_TRUE(SaveWindow(overview, "result-overview.png"));
  // The vessel pictures are drawn: the SAC slot is not blank.
  QWidget* sac = backend.WidgetOf(overview.ImgVessel(2));
  ASSERT_NE(sac, nullptr);
  const QImage picture = sac->grab().toImage();
  int coloured = 0;
  for (int y = 0; y < picture.height(); y += 4) {
    for (int x = 0; x < picture.width(); x += 4) coloured += picture.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
  }
  EXPECT_GT(coloured, 100);

  overview.ImgVessel(2).UserClick();
  backend.Refresh();
  QApplication::processEvents();
  plz::results::Frm_ShtResult& sheet = program.Results().Sheet();
  ASSERT_TRUE(sheet.IsShown());
  EXPECT_EQ(sheet.Label3(1).Caption(), "3,475");
  ASSERT_TRUE(SaveWindow(sheet, "result-sac-sheet.png"));

  // The two quality estimates in the outlet-quality pop-up.
  resinSlots.Sba = plz::design::CreateResinModel("OrvN1CFR", plz::resins::ResinEnv{&s, &app.Stores(), {}});
  r.CationTrainDesign.Conductivity = 0.8;
  s.TreatedWaterSpec.AvgSilica = 0.02;
  s.TreatedWaterSpec.EndConductivity = 2;
  s.TreatedWaterSpec.EndSilica = 0.05;
  s.FeedWater.Silica = 12;
  plz::water::Frm_DIoutIX& quality = program.TreatedWater().OutletQuality();
  overview.LblOutTank.UserClick();
  backend.Refresh();
  QApplication::processEvents();
  ASSERT_TRUE(quality.IsShown());
  EXPECT_FALSE(sheet.Loaded());
  EXPECT_EQ(quality.Label4(0).Caption(), "0.80");
  ASSERT_TRUE(SaveWindow(quality, "result-tank-estimate.png"));
  overview.ImgSample.UserClick();
  backend.Refresh();
  QApplication::processEvents();
  ASSERT_TRUE(quality.IsShown());
  EXPECT_EQ(quality.Caption(), "Estimated DI water quality after SBA");
  ASSERT_TRUE(SaveWindow(quality, "result-sample-estimate.png"));
}

}  // namespace
