/*
 * Runs the evaluation step for condensate polishers already in place and follows its results into
 * the window that shows them. The test supplies by hand what the step works from: plant state,
 * resin models, vessel sizes in the working stores and volumes in the polishing record. Once the
 * step has succeeded, the design warnings are cleared and the results window is opened by its
 * command. The checks cover both the calculated run and water figures and the captions drawn.
 */
#include <gtest/gtest.h>

#include "core/StoreRecords.h"
#include "design/DesignSteps.h"
#include "design/ResinCatalogue.h"
#include "qtui/QtProgramFixture.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace {

namespace sz = plz::core::StoSizVa;

class ExistingPolishScreenTest : public plz::test::QtProgramFixture {};

// Condensate polishers in place, [SAC]-[SBA]-[SAC], evaluated by the program's own call point and
// shown in the polishing results window, drawn whole.
TEST_F(ExistingPolishScreenTest, CondensateVesselsInPlaceAreDrawn) {
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = plz::core::process::CondensatePolishing;
  s.RunState.DesignType = plz::core::design_type::Evaluation;
  s.PlantConfig.PolishLayout = 8;
  s.PlantConfig.CationRegenSys = s.PlantConfig.AnionRegenSys = 25;
  s.PlantConfig.PolishHForm = plz::core::FlagTrue;
  s.PlantConfig.PolishOhForm = plz::core::FlagTrue;
  s.PlantInput.NetFlow = 500;
  s.PlantInput.CondenserLeakFlow = 99999;
  s.FeedWater.TotalCations = s.FeedWater.TotalAnions = 0.05;
  s.FeedWater.Silica = 0.02;
  s.FeedWater.Suspended = 0.01;
  s.FeedWater.TempC = 40;
  s.RegenInput.RegenWaterTemp = 20;
  // The environment points at the program's own state and stores rather than holding copies, so
  // both models are made for the very plant set up above.
  const plz::resins::ResinEnv env{&s, &app.Stores(), {}};
  app.ResinSlots().Sac = plz::design::CreateResinModel("Pel710KCFR", env);
  app.ResinSlots().Sba = plz::design::CreateResinModel("Pel620NCFR", env);
  plz::core::WorkingStores& st = app.Stores();
  // Sizes of the three vessels, in metres, square metres and cubic metres. The areas are entered
  // as figures of their own, not worked out from the diameters: a full circle 2.6 m across would
  // be 5.31 m2, against the 5.24 given.
  for (auto [record, value] : {std::pair{sz::PolishSacResinVolume, 6.0},
                               {sz::PolishSbaResinVolume, 6.0},
                               {sz::PolishVessel2ResinVolume, 4.0},
                               {sz::PolishSacDiameter, 2.6},
                               {sz::PolishSbaDiameter, 2.6},
                               {sz::PolishVessel2Diameter, 2.2},
                               {sz::PolishSacCylHeight, 2.5},
                               {sz::PolishSbaCylHeight, 2.5},
                               {sz::PolishVessel2CylHeight, 2.5},
                               {sz::PolishSacArea, 5.24},
                               {sz::PolishSbaArea, 5.24},
                               {sz::PolishVessel2Area, 3.75}}) {
    st.WriteSizeValue(record, value);
  }
  auto& r = app.Records().PolishRvp;
  // The same 6, 6 and 4 as in the size records above; change both places together, or the record
  // and the stores describe different beds.
  r.LeadSacVolume = r.SepSbaVolume = 6;
  r.TrailSacVolume = 4;
  plz::design::DesignContext& ctx = program.Calc().Context();
  ASSERT_TRUE(plz::design::RunStep(program.Calc().Steps().RunPolishExisting, ctx));
  EXPECT_GT(s.PlantInput.PolishRunSac, 0);
  EXPECT_GT(r.RegenWater, 0);

  // The window alone: its design warnings would wait for the engineer in the reminder first.
  namespace sw = plz::core::StoWarn;
  // Cleared after the step, since clearing them earlier would not remove a warning the step itself
  // raises, and before the command that opens the window.
  for (std::int16_t flag : {sw::MbPressureDropHigh, sw::PolishSac1PressureDropHigh, sw::PolishSac2PressureDropHigh,
                            sw::PolishSbaPressureDropHigh, sw::SacFlowRateHigh, sw::SbaFlowRateHigh, sw::MbFlowRateHigh,
                            sw::PolisherCrudLimited, sw::PolisherThroughputLimit}) {
    st.WriteWarnFlag(flag, 0);
  }
  app.Shell().Main().Show();
  ASSERT_TRUE(app.Shell().RunCommand("Results.ShowPolishResults"));
  plz::results::Frm_ReSultMB& w = program.PolishResults().DesignWindow();
  ASSERT_TRUE(w.IsShown());
  // The volumes entered as 6 and 4 m3 appear in litres with a thousands separator.
  EXPECT_EQ(w.Label2(31).Caption(), "6,000");
  EXPECT_EQ(w.Label2(1).Caption(), "4,000");
  ASSERT_TRUE(SaveWindow(w, "polish-design-results-in-place.png"));
}

}  // namespace
