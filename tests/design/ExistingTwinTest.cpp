#include <gtest/gtest.h>

#include "core/Codes.h"
#include "design/DesignWorkspace.h"
#include "design/GatheredInputs.h"
#include "design/ModCalc_SACrvp.h"
#include "design/ModCalc_SBArvp.h"
#include "design/ModCalc_WBArvp.h"
#include "resins/SacResinModel.h"
#include "support/TempFolder.h"

namespace plz::design::test {
namespace {

using gathered::Line;
namespace Z = core::StoSizVa;
namespace R = core::StoRegVa;

// A line designed as a new plant with the program's own resin models and then evaluated as an
// existing plant on the vessels and resin volumes the design sized, with the design's levels and
// safety coefficients: the evaluation must give the water of one designed run.
class SameVessels : public ::testing::Test, protected DesignWorkspace<gathered::QuietHost> {
 protected:
  void Design(Line line) {
    gathered::Prepare(line, state, stores, slots, records);
    gathered::Design(line, ctx);
    designedRun = state.PlantInput.NetFlow * state.PlantInput.RunTime;
    state.RunState.DesignType = core::design_type::Evaluation;
    state.RunState.AskDesignParams = core::FlagFalse;
    state.PlantConfig.CationHForm = core::FlagFalse;
    state.PlantConfig.AnionOhForm = core::FlagFalse;
  }
  // Run length of an evaluated throughput, h.
  double Hours(double throughput) const { return throughput / state.PlantInput.NetFlow; }

  double designedRun = 0;
};

// The new design rates the capacity at the bed depth and specific flow it assumed, and stops
// when they are within 5 % and 2 % of the sized vessel's; the evaluation rates them at the
// vessel's own. Only the depth and flow factors may differ; every other formula is the same.
constexpr double kTwinTolerance = 0.01;
// The SAC line below ends its design loop on a depth estimate whose depth factor is 1, while the
// sized bed (1.76 m) gives 0.985: the evaluation's run is 1.5 % shorter, and that is right, the
// water the vessel really treats at its real depth.
constexpr double kDepthTolerance = 0.02;

TEST_F(SameVessels, SacAndSbaOfTheLineRunAsDesigned) {
  Design(Line::SacSba);
  const SacDesign& sac = records.SacDesign;
  const SbaDesign& sba = records.SbaDesign;
  stores.WriteSizeValue(Z::SacResinVolume, sac.ResinVolume);
  stores.WriteSizeValue(Z::SacArea, sac.VesselArea);
  stores.WriteRegenValue(R::SacAcidDosage, sac.RegenLevel);
  stores.WriteRegenValue(R::SacSafetyCoefficient, sac.SafetyFactor);
  stores.WriteSizeValue(Z::SbaResinVolume, sba.ResinVolume);
  stores.WriteSizeValue(Z::SbaArea, sba.VesselArea);
  stores.WriteRegenValue(R::SbaNaohDosage, sba.RegenLevel);
  stores.WriteRegenValue(R::SbaSafetyCoefficient, sba.SafetyFactor);

  const auto& model = slots.Sac.Get<resins::SacResinModel>();
  const double designDepthFactor = model.kSAC3, designFlowFactor = model.kSAC7;
  const double designThroughput = sac.ResinVolume * sac.OperatingCapacity / sac.TotalCations;

  CalcSacExisting(ctx);
  CalcSbaExisting(ctx);
  // Exactly the design's water once the two factors of the vessel replace the assumed ones.
  const double factors = model.kSAC3 / designDepthFactor * (model.kSAC7 / designFlowFactor);
  EXPECT_NEAR(records.SacRvp.Throughput, designThroughput * factors, 1e-9 * designThroughput);
  EXPECT_NEAR(records.SacRvp.Throughput, designedRun, kDepthTolerance * designedRun);
  EXPECT_NEAR(Hours(records.SacRvp.Throughput), state.PlantInput.RunTime, kDepthTolerance * state.PlantInput.RunTime);
  EXPECT_NEAR(records.SacRvp.RegenerantAmount, sac.RegenerantAmount, 1e-9 * sac.RegenerantAmount);
  // Same leakage formula, same level: the same conductivity.
  EXPECT_NEAR(records.SacRvp.Conductivity, sac.Conductivity, 1e-9);
  EXPECT_NEAR(records.SbaRvp.Throughput, designedRun, kTwinTolerance * designedRun);
  EXPECT_NEAR(records.SbaRvp.RegenerantAmount, sba.RegenerantAmount, 1e-9 * sba.RegenerantAmount);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SameVessels, WbaOfTheLineRunsAsDesigned) {
  Design(Line::WacWba);
  const WbaDesign& wba = records.WbaDesign;
  stores.WriteSizeValue(Z::WbaResinVolume, wba.ResinVolume);
  stores.WriteSizeValue(Z::WbaArea, wba.VesselArea);
  stores.WriteRegenValue(R::WbaSafetyCoefficient, wba.SafetyFactor);
  stores.WriteRegenValue(R::OptimizeNaoh, 1);  // the caustic the run needs
  CalcWbaExisting(ctx);
  EXPECT_NEAR(records.WbaRvp.Throughput, designedRun, kTwinTolerance * designedRun);
  EXPECT_NEAR(records.WbaRvp.RegenerantAmount, wba.RegenerantAmount, kTwinTolerance * wba.RegenerantAmount);
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace plz::design::test
