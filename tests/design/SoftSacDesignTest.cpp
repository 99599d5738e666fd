#include <gtest/gtest.h>

#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/ModCalc_SoftSAC.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

// Softening on SAC (process 2), counter-flow packed bed: Ca 2, Mg 1, Na 1 meq/l, m-alkalinity 1;
// 20 m3/h for 10 h; the engineer confirms 150 g/l NaCl and 0.9; brine made with raw water.
class Softener : public SingleDesign {
 protected:
  Softener() {
    state.RunState.ProcessCode = 2;
    state.RunState.AskDesignParams = core::FlagTrue;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.CationRegenSys = 2;
    auto& fw = state.FeedWater;
    fw.Calcium = 2;
    fw.Magnesium = 1;
    fw.Sodium = 1;
    fw.TotalCations = 4;
    fw.TotalAnions = 4;
    fw.MAlkalinity = 1;
    fw.SodiumPct = 25;
    state.PlantInput.NetFlow = 20;
    state.PlantInput.RunTime = 10;
    state.TreatedWaterSpec.HardnessLeak = 0.02;
    soft = &Put<FakeSoftening>(slots.Sac);
    host.confirm["SAC"] = [](DesignParameterDialog& d) {
      d.CationParameter[5] = "150";
      d.CationParameter[1] = "0.9";
    };
  }
  FakeSoftening* soft;
};

TEST_F(Softener, DesignsTheSoftener) {
  // Capacity 0.9 x 1200 = 1080; hardness 3; V = 3 x 200 / 1080 = 0.55556 m3 (36 BV/h). Curve A:
  // 0.362 ln 0.5556 + 1.9 = 1.6872 m; D = sqrt(4 x 0.5556 / (pi 1.6872)) = 0.6475 -> 0.65 m; area
  // 0.33183 m2, depth 1.6742 m: 11.6 % off the assumed 1.5 m, so a second pass sizes on 1.6742 m
  // and keeps 0.65 m. Leakage 1 meq/l / 100 x 1.2 (raw-water brine) = 0.012 <= 0.02.
  DesignSofteningSac(ctx);
  const auto& r = records.SoftSacDesign;
  EXPECT_TRUE(host.messages.empty());
  EXPECT_NEAR(r.OperatingCapacity, 1080, 1e-9);
  EXPECT_NEAR(r.ResinVolume, 0.555556, 1e-6);
  EXPECT_NEAR(r.VesselDiameter, 0.65, 1e-12);
  EXPECT_NEAR(r.BedDepth, 1.67421, 1e-5);
  EXPECT_NEAR(r.SpecificFlow, 36, 1e-9);
  EXPECT_NEAR(soft->LeakTH, 0.012, 1e-12);
  EXPECT_NEAR(r.RegenerantAmount, 150 * 0.555556, 1e-4);
  EXPECT_EQ(r.RunTime, 10);
  EXPECT_EQ(Regen(core::StoRegVa::SacAcidDosage), 150);
  EXPECT_EQ(Regen(core::StoRegVa::SacSafetyCoefficientCopy), 0.9);
}

TEST_F(Softener, StartsFromOneAndAHalfMetresAndTwentyBedVolumes) {
  // The first rating at 1.5 m and 20 BV/h; the second at the sized depth and the volume's 36 BV/h.
  DesignSofteningSac(ctx);
  ASSERT_GE(soft->depths.size(), 2u);
  EXPECT_EQ(soft->depths[0], 1.5);
  EXPECT_EQ(soft->flows[0], 20);
  EXPECT_NEAR(soft->depths.back(), 1.67421, 1e-5);
  EXPECT_NEAR(soft->flows.back(), 36, 1e-9);
}

TEST_F(Softener, DesignsTheSoftenerInUsUnits) {
  // 11.68 gpg total, 8.76 gpg hardness, 88.1 gpm for 10 h = 52860 gal; capacity 0.9 x 26220:
  // V = 8.76 x 52860 / 23598 = 19.623 ft3 = 0.5557 m3; curve A 1.6874 m; D = 0.6476 m x 3.281 =
  // 2.125 ft -> 2.0 ft; area 3.1416 ft2, depth 6.246 ft.
  SetMetric(false);
  auto& fw = state.FeedWater;
  const double c = state.UnitSystem.Concentration;
  fw.Calcium = 2 * c;
  fw.Magnesium = 1 * c;
  fw.TotalCations = 4 * c;
  state.PlantInput.NetFlow = 20 * state.UnitSystem.FlowRate;
  soft->baseCap = 1200 * state.UnitSystem.Capacity;
  state.TreatedWaterSpec.HardnessLeak = 1;
  DesignSofteningSac(ctx);
  const auto& r = records.SoftSacDesign;
  EXPECT_NEAR(r.ResinVolume, 19.623, 2e-3);
  EXPECT_NEAR(r.VesselDiameter, 2.0, 1e-12);
  EXPECT_NEAR(r.BedDepth, 6.246, 2e-3);
}

TEST_F(Softener, DeclinedLeakageBecomesTheRequirement) {
  state.TreatedWaterSpec.HardnessLeak = 0.005;
  host.answers[core::Msg::HardnessLeakNotAchieved] = {"7"};
  DesignSofteningSac(ctx);
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::HardnessLeakNotAchieved}));
  // The expected leakage and the band the estimate is held good for.
  using Quoted = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(host.quoted[core::Msg::HardnessLeakNotAchieved],
            (Quoted{{"LeakTH", "0.012"}, {"LeakTHLow", "0.009"}, {"LeakTHHigh", "0.015"}}));
  EXPECT_NEAR(state.TreatedWaterSpec.HardnessLeak, 0.012, 1e-12);
  EXPECT_EQ(Flag(core::StoWarn::SacLeakHigh), 0);  // counter-flow: the new requirement stops the question
  // Co-flow: the leakage is not divided and flag 25 stops the question.
  state.PlantConfig.CationRegenSys = 5;
  state.TreatedWaterSpec.HardnessLeak = 0.5;
  DesignSofteningSac(ctx);
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(Flag(core::StoWarn::SacLeakHigh), 1);
  EXPECT_NEAR(state.TreatedWaterSpec.HardnessLeak, 1, 1e-12);
}

TEST_F(Softener, RaisedNaclLevelMeetsTheLeakageOrStopsAtTheMaximum) {
  // Leakage factor 1 - 0.001 (level - 100): 150 g/l 0.0114 meq/l; 225 g/l gives 0.0105.
  soft->leakPerLevel = 0.001;
  state.TreatedWaterSpec.HardnessLeak = 0.01051;
  host.answers[core::Msg::HardnessLeakNotAchieved] = {"6"};
  DesignSofteningSac(ctx);
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_NEAR(records.SoftSacDesign.RegenLevel, 225, 1e-9);
  // With 200 g/l the highest level: message 70, the level stays 200, the requirement 0.0108.
  soft->levelMax = 200;
  state.TreatedWaterSpec.HardnessLeak = 0.01051;
  host.messages.clear();
  DesignSofteningSac(ctx);
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::HardnessLeakNotAchieved, core::Msg::MinHardnessLeakAtMaxNacl}));
  EXPECT_NEAR(records.SoftSacDesign.RegenLevel, 200, 1e-9);
  EXPECT_NEAR(state.TreatedWaterSpec.HardnessLeak, 0.0108, 1e-12);
  EXPECT_NEAR(records.SoftSacDesign.RegenerantAmount, 200 * records.SoftSacDesign.ResinVolume, 1e-9);
}

TEST_F(Softener, ZeroLeakageAndSoftenedBrineWater) {
  soft->leak = 0;
  state.RegenInput.RegenWater = core::regen_water::Softened;
  DesignSofteningSac(ctx);
  EXPECT_NEAR(soft->LeakTH, 0.0001, 1e-15);
}

TEST_F(Softener, AfterWacTheSoftenerTakesWhatTheWacLeaves) {
  // Process 5, hardness 1.5 below alkalinity 2: 5 % of the hardness, rated at 99 % sodium.
  state.RunState.ProcessCode = 5;
  state.PlantConfig.CationLayout = 3;
  auto& fw = state.FeedWater;
  fw.Calcium = 1;
  fw.Magnesium = 0.5;
  fw.MAlkalinity = 2;
  DesignSofteningSac(ctx);
  EXPECT_EQ(state.FeedWater.SodiumPct, 99);
  EXPECT_NEAR(records.SoftSacDesign.Hardness, 0.075, 1e-12);
  EXPECT_NEAR(records.SoftSacDesign.Tds, 2, 1e-12);
  Put<FakeWac>(slots.Wac);
  // Layered with the WAC: capped at (150 x 0.00286 + 0.31429) x 1000 = 743.29.
  state.PlantConfig.CationLayout = 4;
  DesignSofteningSac(ctx);
  EXPECT_NEAR(records.SoftSacDesign.OperatingCapacity, 743.29, 1e-9);
  EXPECT_EQ(records.SoftSacDesign.VesselShared, core::FlagTrue);
  EXPECT_EQ(records.WacDesign.VesselDiameter, records.SoftSacDesign.VesselDiameter);
}

TEST_F(Softener, SharedVesselPressureDropIncludesTheWacLayer) {
  // Layered WAC and SAC: the WAC layer's 1 m at 2 kPa/m adds 2 kPa to the softener's bed; with a
  // limit of 5 kPa the vessel widens until the sum is within it; the flag looks at the SAC alone.
  state.RunState.ProcessCode = 5;
  state.PlantConfig.CationLayout = 5;
  Put<FakeWac>(slots.Wac);
  records.WacDesign.BedDepth = 1;
  records.WacDesign.WaterViscosity = 1;
  soft->dpGradient = 2;
  stores.WriteCustomValue(core::StoCusPz::MaxDpSac, 5);
  state.FeedWater.MAlkalinity = 1;
  DesignSofteningSac(ctx);
  const auto& m = slots.Sac.Get<resins::SofteningResinModel>();
  const double wacDp = slots.Wac.Get<resins::WacResinModel>().DpWAC;
  EXPECT_NEAR(wacDp, 2, 1e-12);
  EXPECT_LE(m.DpSAC + wacDp, 5);
  EXPECT_NEAR(m.DpSAC, 2 * records.SoftSacDesign.BedDepth, 1e-5);  // water of 1 cP at 20 deg C
  EXPECT_EQ(records.WacDesign.VesselDiameter, records.SoftSacDesign.VesselDiameter);
  EXPECT_EQ(Flag(core::StoWarn::SacPressureDropHigh), 0);
}

TEST_F(Softener, CustomVolumeAndKeptNacl) {
  stores.WriteCustomValue(core::StoCusPz::TuneSacVolume, 2);
  stores.WriteCustomValue(core::StoCusPz::KeepChemicalAmounts, 1);
  stores.WriteRegenValue(core::StoRegVa::NaclAmount, 300);
  state.TreatedWaterSpec.HardnessLeak = 0.001;
  host.answers[core::Msg::HardnessLeakNotAchieved] = {"6"};
  DesignSofteningSac(ctx);
  EXPECT_EQ(records.SoftSacDesign.ResinVolume, 2);
  EXPECT_NEAR(records.SoftSacDesign.OperatingCapacity, 3 * 200 / 2.0, 1e-9);
  EXPECT_NEAR(records.SoftSacDesign.RegenLevel, 150, 1e-9);
  EXPECT_TRUE(host.messages.empty());  // the level is fixed by the kept amount
  EXPECT_EQ(Flag(core::StoWarn::DesignLoopNotSettled), 0);
}

}  // namespace
}  // namespace plz::design::test
