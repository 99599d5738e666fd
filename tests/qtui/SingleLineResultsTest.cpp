/*
 * Draws the design results and the regeneration flow sheet of a softener and of a dealkalisation
 * plant without running a calculation. The tests write the inputs, the working stores and the
 * design records by hand, with figures that agree with one another, and then start the window
 * chain. Next opens the design window, whose regeneration button opens the flow sheet; a few
 * captions are compared and both windows are saved as pictures.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "core/StoreRecords.h"
#include "design/ResinCatalogue.h"
#include "qtui/QtProgramFixture.h"

namespace {

class SingleLineResultsTest : public plz::test::QtProgramFixture {};

// A softener's design results and flow sheet drawn whole.
TEST_F(SingleLineResultsTest, SofteningWindowsAreDrawn) {
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = 2;
  s.RunState.DesignType = 1;
  s.PlantConfig.CationLayout = 2;
  s.PlantConfig.CationRegenSys = 3;
  s.PlantInput.NetFlow = 20;
  s.PlantInput.RunTime = 10;
  s.FeedWater.Calcium = 2;
  s.FeedWater.Magnesium = 1;
  s.FeedWater.TempC = 15;
  s.RegenInput.NaclStrength = 300;
  // The resin model is given pointers to the same state and stores that the test fills, so values
  // written after this line are visible through them too.
  app.ResinSlots().Sac = plz::design::CreateResinModel("TKG1Soft", plz::resins::ResinEnv{&s, &app.Stores(), {}});
  namespace R = plz::core::StoRegVa;
  plz::core::WorkingStores& st = app.Stores();
  // In m3, m3 and m3/h: 20.5 m3/h over the 10 hours of the run make the 205 m3 of throughput.
  st.WriteRegenValue(R::SacResinVolume, 1.25);
  st.WriteRegenValue(R::SacThroughput, 205);
  st.WriteRegenValue(R::GrossFlowRate, 20.5);
  st.WriteRegenValue(R::DsnChemicalConcentration, 10);
  // 187.5 kg of NaCl as 10 % brine in 30 minutes; 1.25 m3/h of it is the 300 g/l stock.
  st.WriteRegenValue(R::ScavChemicalFlow, 3.75);
  // Half an hour at 3.75 m3/h; 187.5 kg in 1.875 m3 are 100 g/l, the 10 % above.
  st.WriteRegenValue(R::ScavChemicalVolume, 1.875);
  st.WriteRegenValue(R::ScavChemicalTime, 30);
  st.WriteRegenValue(R::RegenResult60, 1.5);
  st.WriteRegenValue(R::RegenResult64, 4);
  st.WriteRegenValue(R::SacBackwashVolume, 2.2);
  auto& d = app.Records().SoftSacDesign;
  d.OperatingCapacity = 1080;
  // 150 g of salt per litre of resin on 1.25 m3 give the 187.5 kg below.
  d.RegenLevel = 150;
  d.RegenerantAmount = 187.5;
  // A circle 1.0 m across has 0.7854 m2, and the net 20 m3/h through it run at 25.5 m/h.
  d.VesselDiameter = 1.0;
  d.VesselArea = 0.7854;
  d.Velocity = 25.5;
  app.Records().NeutralBalance.NaClEqWeight = 58.5;

  app.Shell().Main().Show();
  plz::results::SingleLineResults& chain = program.SingleResults();
  chain.Next();
  ASSERT_TRUE(chain.DesignWindow().IsShown());
  // The stored 1.25 m3 appear in litres, with a thousands separator.
  EXPECT_EQ(chain.DesignWindow().Label7(0).Caption(), "1,250");
  ASSERT_TRUE(SaveWindow(chain.DesignWindow(), "single-design-results.png"));
  chain.DesignWindow().CmdRegen.Press();
  // The flow sheet opened by the press is brought up to date and its pending events handled before
  // the picture is taken.
  backend.Refresh();
  QApplication::processEvents();
  ASSERT_TRUE(chain.RegenWindow().IsShown());
  EXPECT_EQ(chain.RegenWindow().Label4(25).Caption(), "2.50");  // 3.75 - 1.25 m3/h of dilution water
  ASSERT_TRUE(SaveWindow(chain.RegenWindow(), "single-regen-flow-sheet.png"));
}

// SBA dealkalisation with NaOH in the brine: the NaCl and NaOH columns side by side and the
// alkaline brine on the flow sheet.
TEST_F(SingleLineResultsTest, DealkalisationWindowsAreDrawn) {
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = 4;
  s.RunState.DesignType = 1;
  s.PlantConfig.AnionLayout = 2;
  s.PlantConfig.AnionRegenSys = 5;
  s.PlantInput.NetFlow = 60;
  s.PlantInput.RunTime = 10;
  s.FeedWater.MAlkalinity = 3;
  s.FeedWater.TempC = 15;
  s.RegenInput.NaclStrength = 300;
  app.ResinSlots().Sba = plz::design::CreateResinModel("TNG2CFR", plz::resins::ResinEnv{&s, &app.Stores(), {}});
  namespace R = plz::core::StoRegVa;
  plz::core::WorkingStores& st = app.Stores();
  // 60 m3/h for 10 hours give 600 m3; at a load of 3 eq/m3 that is 1,800 eq on 4 m3 of resin, the
  // operating capacity of 450 set below.
  st.WriteRegenValue(R::SbaResinVolume, 4);
  st.WriteRegenValue(R::SbaThroughput, 600);
  st.WriteRegenValue(R::DsnChemicalConcentration, 10);
  // The 600 kg of salt (4 m3 at 150 g/l) as 10 % brine fill 6 m3, which pass in 30 minutes at 12
  // m3/h.
  st.WriteRegenValue(R::ScavChemicalFlow, 12);
  st.WriteRegenValue(R::ScavChemicalVolume, 6);
  st.WriteRegenValue(R::ScavChemicalTime, 30);
  st.WriteRegenValue(R::RegenResult58, 3);
  st.WriteRegenValue(R::RegenResult59, 10);
  auto& d = app.Records().DealkSbaDesign;
  d.IonicLoad = 3;
  d.OperatingCapacity = 450;
  d.RegenLevel = 150;
  d.CausticLevel = 18;
  d.RegenerantAmount = 600;
  d.VesselDiameter = 1.6;
  // The area of a circle 1.6 m across; 60 m3/h through it give the 29.8 m/h of the next line.
  d.VesselArea = 2.0106;
  d.Velocity = 29.8;
  d.OrganicLoad = 4.2;

  app.Shell().Main().Show();
  plz::results::SingleLineResults& chain = program.SingleResults();
  chain.Next();
  ASSERT_TRUE(chain.DesignWindow().IsShown());
  EXPECT_EQ(chain.DesignWindow().Label10(9).Caption(), "NaOH");
  ASSERT_TRUE(SaveWindow(chain.DesignWindow(), "dealk-design-results.png"));
  chain.DesignWindow().CmdRegen.Press();
  backend.Refresh();
  QApplication::processEvents();
  ASSERT_TRUE(chain.RegenWindow().IsShown());
  EXPECT_EQ(chain.RegenWindow().Label1(4).Caption(), "Alkaline NaCl brine");
  ASSERT_TRUE(SaveWindow(chain.RegenWindow(), "dealk-regen-flow-sheet.png"));
}

}  // namespace
