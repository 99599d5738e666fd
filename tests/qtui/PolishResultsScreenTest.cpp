#include <gtest/gtest.h>

#include <QApplication>

#include "core/Codes.h"
#include "design/ResinCatalogue.h"
#include "qtui/GeometryCheck.h"
#include "qtui/QtProgramFixture.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace {

class PolishResultsScreenTest : public plz::test::QtProgramFixture {
 protected:
  // A new condensate-polishing plant in three vessels, [SAC]-[SBA]-[SAC], as its design leaves it.
  void SetCondensatePlant();
};

void PolishResultsScreenTest::SetCondensatePlant() {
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
}

// The two polishing windows of condensate polishing in three vessels, drawn whole.
TEST_F(PolishResultsScreenTest, CondensateWindowsAreDrawn) {
  SetCondensatePlant();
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

// Under external regeneration the flow sheet leads on to the external regeneration vessels: its
// button and the read-me picture beside it show their pictures and say what they open.
TEST_F(PolishResultsScreenTest, TheExternalRegenerationButtonAndReadMeShowWhatTheyOpen) {
  SetCondensatePlant();
  app.State().PlantConfig.CationRegenSys = app.State().PlantConfig.AnionRegenSys = 30;
  app.Shell().Main().Show();
  ASSERT_TRUE(app.Shell().RunCommand("Results.ShowPolishResults"));
  plz::results::PolishResults& chain = program.PolishResults();
  chain.DesignWindow().CmdNext.Press();
  plz::results::Frm_ReSultRegMB& w = chain.RegenWindow();
  ASSERT_TRUE(w.IsShown());
  EXPECT_EQ(w.Caption(), "Condensate polishing regeneration process details - External regeneration");
  ASSERT_TRUE(w.CmdExtVessel.Visible());
  ASSERT_TRUE(w.PicReadMe.Visible());
  EXPECT_TRUE(w.CmdExtVessel.Picture().ends_with("extvessel.bmp")) << w.CmdExtVessel.Picture();
  EXPECT_TRUE(w.PicReadMe.Picture().ends_with("readme.bmp")) << w.PicReadMe.Picture();
  EXPECT_EQ(w.CmdExtVessel.ToolTipText(), "External regeneration vessels");
  EXPECT_FALSE(w.PicReadMe.ToolTipText().empty());
  backend.Refresh();
  QApplication::processEvents();
  std::string faults;
  for (const std::string& f :
       plz::qtui::GeometryFaults(w, [&](const plz::ui::Control& c) { return backend.WidgetOf(c); }, {})) {
    if (f.find("CmdExtVessel") != std::string::npos || f.find("PicReadMe") != std::string::npos) faults += f + "\n";
  }
  EXPECT_EQ(faults, "");
  ASSERT_TRUE(SaveWindow(w, "polish-regen-external-regeneration.png"));
  // The button opens the external vessels.
  w.CmdExtVessel.UserClick();
  plz::ui::Form* vessels = app.Ui().FindForm("Frm_ExtVesselSize");
  ASSERT_NE(vessels, nullptr);
  EXPECT_TRUE(vessels->IsShown());
}

// A working mixed bed's flow sheet: the Waste button with its icon over the blank part of its
// caption, inside the button.
TEST_F(PolishResultsScreenTest, TheWasteButtonOfAWorkingMixedBedCarriesItsIcon) {
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = plz::core::process::Demineralisation;
  s.RunState.DesignType = plz::core::design_type::NewPlant;
  s.PlantConfig.CationLayout = s.PlantConfig.AnionLayout = 9;
  app.Shell().Main().Show();
  plz::results::Frm_ReSultRegMB& w = program.PolishResults().RegenWindow();
  w.Show();
  ASSERT_TRUE(w.CmdWaste.Visible());
  ASSERT_TRUE(w.PicWaste.Visible());
  EXPECT_TRUE(w.PicWaste.Picture().ends_with("wastesmall.bmp")) << w.PicWaste.Picture();
  const plz::ui::Rect& button = w.CmdWaste.Common().Geometry;
  const plz::ui::Rect& icon = w.PicWaste.Common().Geometry;
  EXPECT_TRUE(icon.Left >= button.Left && icon.Top >= button.Top &&
              icon.Left + icon.Width <= button.Left + button.Width &&
              icon.Top + icon.Height <= button.Top + button.Height);
  ASSERT_TRUE(SaveWindow(w, "polish-regen-working-mixed-bed.png"));
}

// A change CALC has taken: the results come back with CALC and UNDO beside Next, all three
// within reach, beside the in-leakage picture and the regeneration system; CALC in the green the
// edit box asks for.
TEST_F(PolishResultsScreenTest, AfterCalcTheChangeButtonsStandBesideNext) {
  SetCondensatePlant();
  app.State().PlantConfig.CationRegenSys = app.State().PlantConfig.AnionRegenSys = 21;
  app.State().CustomEdit.MbRatio = plz::core::FlagTrue;
  app.Shell().Main().Show();
  ASSERT_TRUE(app.Shell().RunCommand("Results.ShowPolishResults"));
  plz::results::Frm_ReSultMB& w = program.PolishResults().DesignWindow();
  ASSERT_TRUE(w.IsShown());
  for (const plz::ui::Control* c : std::initializer_list<const plz::ui::Control*>{
           &w.FrGoSet, &w.CmdCalc, &w.CmdReset, &w.CmdNext, &w.PicCondLeak, &w.LblSystUsed}) {
    EXPECT_TRUE(c->Common().Visible) << c->FullName();
  }
  backend.Refresh();
  QApplication::processEvents();
  std::string faults;
  for (const std::string& f :
       plz::qtui::GeometryFaults(w, [&](const plz::ui::Control& c) { return backend.WidgetOf(c); }, {})) {
    for (const char* name : {"FrGoSet", "CmdCalc", "CmdReset", "CmdNext", "PicCondLeak", "LblSystUsed"}) {
      if (f.find(name) != std::string::npos) {
        faults += f + "\n";
        break;
      }
    }
  }
  EXPECT_EQ(faults, "");
  QWidget* calc = backend.WidgetOf(w.CmdCalc);
  ASSERT_NE(calc, nullptr);
  const QColor middle = calc->grab().toImage().pixelColor(calc->width() / 2, 3 * calc->height() / 4);
  EXPECT_GT(middle.green(), middle.red() + 30) << middle.name().toStdString();
  EXPECT_GT(middle.green(), middle.blue() + 30) << middle.name().toStdString();
  ASSERT_TRUE(SaveWindow(w, "polish-design-results-after-calc.png"));
}

}  // namespace
