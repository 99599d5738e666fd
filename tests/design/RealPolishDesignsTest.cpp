/*
 * Runs each of the five polishing stages through PreparePolish and DesignStage and then reads the
 * vessels left in records.PolishDesign. The test parameter picks the stage, and the switch decides
 * which vessel figures that stage must have filled in. The checks look at signs, finiteness and
 * proportions instead of fixed figures, so a resin model may change as long as its design stays
 * plausible.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "design/DesignWorkspace.h"
#include "design/PolishGathered.h"
#include "support/TempFolder.h"

namespace plz::design::test {
namespace {

using gathered::Stage;

// Every polishing stage designs with the program's own resin models from stored parameters: no
// failure, no loop bound reached, and sound vessels.
class RealPolish : public ::testing::TestWithParam<Stage>, protected DesignWorkspace<gathered::QuietHost> {};

void ExpectSound(double volume, double diameter, double area, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_GT(volume, 0);
  EXPECT_TRUE(std::isfinite(volume));
  EXPECT_GT(diameter, 0);
  EXPECT_GT(area, 0);
  // A round vessel covers pi/4 of its squared diameter, so a diameter of 2 gives 3.14 against a
  // limit of 4.
  EXPECT_LT(area, diameter * diameter);
}

TEST_P(RealPolish, DesignsFromStoredParameters) {
  gathered::PreparePolish(GetParam(), state, stores, slots, records);
  // Counted after the preparation, so the equality below concerns the design step alone.
  const std::size_t skips = host.Skips().Count();
  ASSERT_NO_THROW(gathered::DesignStage(GetParam(), ctx));
  EXPECT_EQ(host.Skips().Count(), skips);
  for (const auto& skipped : host.Skips().Skipped()) ADD_FAILURE() << skipped.What << " at " << skipped.Where;
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PolishLoopBound), 0);
  const PolishDesign& d = records.PolishDesign;
  EXPECT_GT(state.PlantInput.PolishRunMb, 0);
  switch (GetParam()) {
    case Stage::CondensateLeadSac:
      ExpectSound(d.LeadSacVolume, d.LeadSacDiameter, d.LeadSacArea, "lead SAC");
      EXPECT_GT(state.PlantInput.PolishRunSac, 0);
      // This stage has a mixed bed behind its lead SAC, so the mixed bed checks must run for it
      // too.
      [[fallthrough]];
    case Stage::DeminMixedBed:
    case Stage::WorkingMixedBed:
    case Stage::CondensateMixedBed:
      // Both resins share one vessel; the separate checks below keep one volume from hiding a zero
      // in the other.
      ExpectSound(d.SacVolume + d.SbaVolume, d.VesselDiameter, d.VesselArea, "mixed bed");
      EXPECT_GT(d.SacVolume, 0);
      EXPECT_GT(d.SbaVolume, 0);
      EXPECT_GT(d.BedHeight, 0);
      break;
    case Stage::CondensateThreeVessels:
      ExpectSound(d.LeadSacVolume, d.LeadSacDiameter, d.LeadSacArea, "lead SAC");
      ExpectSound(d.SepSbaVolume, d.SepSbaDiameter, d.SepSbaArea, "separate SBA");
      ExpectSound(d.TrailSacVolume, d.TrailSacDiameter, d.TrailSacArea, "trailing SAC");
      break;
  }
  if (GetParam() == Stage::DeminMixedBed) {
    EXPECT_DOUBLE_EQ(stores.ReadRegenValue(core::StoRegVa::PolishSacVolume), d.SacVolume);
    EXPECT_GT(d.RegenWater, 0);
    EXPECT_NEAR(d.GrossThroughput, d.ServiceFlow * state.PlantInput.PolishRunMb + d.RegenWater,
                1e-6 * d.GrossThroughput);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, RealPolish,
                         ::testing::Values(Stage::DeminMixedBed, Stage::WorkingMixedBed, Stage::CondensateMixedBed,
                                           Stage::CondensateLeadSac, Stage::CondensateThreeVessels),
                         [](const ::testing::TestParamInfo<Stage>& p) { return std::string(gathered::Name(p.param)); });

}  // namespace
}  // namespace plz::design::test
