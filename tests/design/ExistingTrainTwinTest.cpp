/*
 * Checks that the design and the evaluation of a cation and anion train agree with each other. The
 * fixture sizes both trains, copies the figures from the design records into the size and
 * regeneration stores as if they described a plant already built, and runs the evaluation on them.
 * The test then compares the throughput of each train with the run that was designed. The round
 * trip is made once with `metric` on and once with it off.
 */
#include <gtest/gtest.h>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "design/DesignWorkspace.h"
#include "design/ModCalc_DUArvp.h"
#include "design/ModCalc_DUCrvp.h"
#include "design/TrainHost.h"
#include "design/TrainInputs.h"
#include "support/TempFolder.h"

namespace plz::design::test {
namespace {

namespace Z = core::StoSizVa;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;

// The train line designed as a new plant with the program's own resin models, then evaluated on
// the vessels and resin volumes the design sized, with the design's acid, caustic, ratios and
// safety coefficients.
class SameTrainVessels : public ::testing::TestWithParam<bool>, protected DesignWorkspace<TrainHost> {
 protected:
  void DesignThenEvaluate(bool metric) {
    trains::Prepare({3, 3, 3, 3, metric}, state, stores, slots, records);
    host.withWindows = false;
    trains::Design(ctx);
    // Taken while the state still describes the new plant: the lines below turn it into an
    // evaluation, and this is the figure the evaluated throughputs are held against.
    designedRun = NetThroughputPerRun(ctx);
    const CationTrainDesign& c = records.CationTrainDesign;
    const AnionTrainDesign& a = records.AnionTrainDesign;
    state.RunState.DesignType = core::design_type::Evaluation;
    state.RunState.AskDesignParams = core::FlagFalse;
    state.PlantConfig.CationHForm = state.PlantConfig.AnionOhForm = core::FlagFalse;
    stores.WriteSizeValue(Z::WacResinVolume, c.WacVolume);
    stores.WriteSizeValue(Z::SacResinVolume, c.SacVolume);
    stores.WriteSizeValue(Z::WacArea, c.WacVesselArea);
    stores.WriteSizeValue(Z::SacArea, c.SacVesselArea);
    stores.WriteRegenValue(R::CationAcidAmount, c.AcidAmount);
    // Zero here and for the caustic below, so that the evaluation works with the amounts the
    // design arrived at, written just before each of these flags.
    stores.WriteRegenValue(R::OptimizeAcid, 0);
    stores.WriteRegenValue(R::CationRegenRatio, c.RegenRatio);
    stores.WriteRegenValue(R::WacSafetyCoefficient, c.WacSafetyFactor);
    stores.WriteRegenValue(R::SacSafetyCoefficient, c.SacSafetyFactor);
    stores.WriteRegenValue(R::CationOperatingMode, 3);
    stores.WriteSizeValue(Z::WbaResinVolume, a.WbaVolume);
    stores.WriteSizeValue(Z::SbaResinVolume, a.SbaVolume);
    stores.WriteSizeValue(Z::WbaArea, a.WbaVesselArea);
    stores.WriteSizeValue(Z::SbaArea, a.SbaVesselArea);
    stores.WriteRegenValue(R::AnionNaohAmount, a.CausticAmount);
    stores.WriteRegenValue(R::OptimizeNaoh, 0);
    stores.WriteRegenValue(R::AnionRegenRatio, a.RegenRatio);
    stores.WriteRegenValue(R::WbaSafetyCoefficient, a.WbaSafetyFactor);
    stores.WriteRegenValue(R::SbaSafetyCoefficient, a.SbaSafetyFactor);
    stores.WriteRegenValue(R::SbaOrganicRemoval, a.OrganicsRemoval);
    stores.WriteRegenValue(R::AnionOperatingMode, 3);
    // Drops the flags raised while designing, so that the test's check on TrainDesignIncomplete
    // sees only what the two evaluations raise.
    stores.ClearWarnFlags();
    CalcCationTrainExisting(ctx);
    CalcAnionTrainExisting(ctx);
  }

  double designedRun = 0;
};

// Relative to the designed run: a run of 1000 passes from 995 to 1005.
constexpr double kScanTolerance = 0.005;

TEST_P(SameTrainVessels, TrainsRunAsDesigned) {
  DesignThenEvaluate(GetParam());
  const CationTrainRvp& c = records.CationTrainRvp;
  const AnionTrainRvp& a = records.AnionTrainRvp;
  // The scans stop when the runs of the two resins agree within 0.5 %; the design sized both
  // for the run it was asked.
  EXPECT_NEAR(c.Throughput, designedRun, kScanTolerance * designedRun);
  EXPECT_NEAR(a.Throughput, designedRun, kScanTolerance * designedRun);
  EXPECT_EQ(stores.ReadWarnFlag(W::TrainDesignIncomplete), 0);
}

INSTANTIATE_TEST_SUITE_P(Units, SameTrainVessels, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? std::string("Metric") : std::string("Us"); });

}  // namespace
}  // namespace plz::design::test
