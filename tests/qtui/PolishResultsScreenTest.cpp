#include <gtest/gtest.h>

#include <QApplication>

#include "design/ResinCatalogue.h"
#include "qtui/QtProgramFixture.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace {

class PolishResultsScreenTest : public plz::test::QtProgramFixture {};

// The two polishing windows of condensate polishing in three vessels, drawn whole.
TEST_F(PolishResultsScreenTest, CondensateWindowsAreDrawn) {
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = 6;
  s.RunState.DesignType = 1;
  s.PlantConfig.PolishLayout = 8;
  s.PlantConfig.CationRegenSys = s.PlantConfig.AnionRegenSys = 25;
  s.PlantConfig.PolishHForm = plz::core::FlagTrue;
  s.PlantConfig.PolishOhForm = plz::core::FlagTrue;
  s.PlantInput.NetFlow = 500;
  s.PlantInput.PolishRunSac = 120;
  s.PlantInput.PolishRunMb = 240;
  s.RegenInput.AcidStrength = 370;
  s.RegenInput.NaohStrength = 400;
  const plz::resins::ResinEnv env{&s, &app.Stores(), {}};
  app.ResinSlots().Sac = plz::design::CreateResinModel("Pel710KCFR", env);
  app.ResinSlots().Sba = plz::design::CreateResinModel("Pel620NCFR", env);
  app.ResinSlots().Sac.Get<plz::resins::SacResinModel>().RegLevSAC = 120;
  app.ResinSlots().Sba.Get<plz::resins::SbaResinModel>().RegLevSBA = 120;
  app.ResinSlots().Sac.Get<plz::resins::SacResinModel>().SwellinG = 1.05;
  app.ResinSlots().Sba.Get<plz::resins::SbaResinModel>().SwellinG = 1.2;
  auto& d = app.Records().PolishDesign;
  d.WaterTemp = 40;
  d.LeadSacVolume = 5.2;
  d.SepSbaVolume = 4.5;
  d.TrailSacVolume = 4.5;
  d.LeadSacDiameter = d.SepSbaDiameter = d.TrailSacDiameter = 2.6;
  d.LeadSacArea = d.SepSbaArea = d.TrailSacArea = 5.31;
  d.LeadSacCylHeight = d.SepSbaCylHeight = d.TrailSacCylHeight = 2500;
  d.LeadSacVelocity = d.SepSbaVelocity = d.TrailSacVelocity = 94.2;
  d.TrailSacRegenLevel = 120;
  d.SacBackwashVelocity = 16;
  d.SbaBackwashVelocity = 6;
  d.AcidConcentration = 5;
  d.CausticConcentration = 4;
  d.SepRegenWater = 270;
  d.SilicaLoading = 0.8;

  app.Shell().Main().Show();
  ASSERT_TRUE(app.Shell().RunCommand("Results.ShowPolishResults"));
  plz::results::PolishResults& chain = program.PolishResults();
  ASSERT_TRUE(chain.DesignWindow().IsShown());
  EXPECT_EQ(chain.DesignWindow().Label2(31).Caption(), "5,475");  // 5.2 m3 x 1.05, up to 25 l
  // The in-leakage link of condensate polishing shows its picture, not an empty box.
  EXPECT_TRUE(chain.DesignWindow().PicCondLeak.Visible());
  EXPECT_TRUE(chain.DesignWindow().PicCondLeak.Picture().ends_with("condleak.bmp"));
  ASSERT_TRUE(SaveWindow(chain.DesignWindow(), "polish-design-results.png"));
  chain.DesignWindow().CmdNext.Press();
  ASSERT_TRUE(chain.RegenWindow().IsShown());
  ASSERT_TRUE(SaveWindow(chain.RegenWindow(), "polish-regen-flow-sheet.png"));
}

}  // namespace
