#include <gtest/gtest.h>

#include <algorithm>

#include "core/Codes.h"
#include "core/Msg.h"
#include "design/ModCalc_Reg.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

// The water balance of a new design on hand-set unit records, metric or US.
class Schedule : public SingleDesign, public ::testing::WithParamInterface<bool> {
 protected:
  Schedule() { SetMetric(GetParam()); }
  double Ft3() const { return GetParam() ? 1 : 35.3147; }
  RegenDesign& r = records.RegenDesign;
};

// Dealkalisation and softening, 100 m3/h net for 10 h, 50 m3 of displacement water a cycle: the
// gross flow is 105 m3/h. A softener of 1.5 m3 of resin is too fast and is cut to 50 BV/h of the
// net flow, 2 m3, after a No to message 91 (two vessels) or at once (one vessel).
TEST_P(Schedule, ASoftenerAfterTheWacIsCutTo50BedVolumesOfTheNetFlow) {
  for (const std::int16_t layout : {core::cation_layout::WacSac, core::cation_layout::WacSacLayered}) {
    SCOPED_TRACE(layout);
    state.RunState.ProcessCode = core::process::DealkalisationSoftening;
    state.PlantConfig.CationLayout = layout;
    state.PlantConfig.CationRegenSys = core::regen::AirBlock;
    state.PlantInput.NetFlow = 100 * state.UnitSystem.FlowRate;
    state.PlantInput.RunTime = 10;
    state.FeedWater.MAlkalinity = 1;
    records.WacDesign.OperatingCapacity = 1000 * state.UnitSystem.Capacity;
    SoftSacDesign& soft = records.SoftSacDesign;
    soft.RunTime = 10;
    soft.Hardness = 1;
    soft.OperatingCapacity = 1050 * state.UnitSystem.WaterVolume / (1.5 * Ft3());  // 1.5 m3 for a cycle
    soft.VesselArea = 1 * state.UnitSystem.Length * state.UnitSystem.Length;
    r = RegenDesign{};
    r.CationDisplacementVolume = 50 * state.UnitSystem.WaterVolume;
    host.answers[core::Msg::SacFlowHighIncreaseTime] = {"7"};
    host.messages.clear();
    CalcRegenerationSchedule(ctx);
    EXPECT_NEAR(r.GrossFlowRate / state.UnitSystem.FlowRate, 105, 0.01 * 105);
    EXPECT_NEAR(r.SacResinVolume / Ft3(), 2.0, 0.01 * 2.0);
    EXPECT_EQ(std::count(host.messages.begin(), host.messages.end(), core::Msg::SacFlowHighIncreaseTime),
              layout == core::cation_layout::WacSac ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Units, Schedule, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Metric" : "Us"; });

}  // namespace
}  // namespace plz::design::test
