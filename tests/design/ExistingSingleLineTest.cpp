#include <gtest/gtest.h>

#include <cmath>

#include "core/Codes.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/ModCalc_DeNitrRvp.h"
#include "design/ModCalc_SoftSACrvp.h"
#include "design/ModCalc_WACrvp.h"
#include "design/SingleDesignFixture.h"
#include "design/modCalc_SCAVrvp.h"

namespace plz::design::test {
namespace {

namespace Z = core::StoSizVa;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;

// The single-line units on given vessels, with fake resin models and the stored parameters.
class SingleLineOnVessels : public SingleDesign {
 protected:
  SingleLineOnVessels() {
    state.RunState.AskDesignParams = core::FlagFalse;
    state.RunState.DesignType = core::design_type::Evaluation;
  }
  void Size(std::int16_t record, double v) { stores.WriteSizeValue(record, v); }
};

// ---- WAC ----

// Dealkalisation on a WAC of 1 m3 in a 1 m2 vessel: m-alkalinity 2, hardness 2 meq/l; capacity
// 2000 eq/m3, 1000 m3 a run; at 100 % and 50 g/eq the run needs 100 kg of acid.
class WacOnVessels : public SingleLineOnVessels {
 protected:
  WacOnVessels() {
    state.RunState.ProcessCode = core::process::DealkalisationWac;
    state.PlantConfig.CationLayout = 1;
    auto& fw = state.FeedWater;
    fw.Calcium = 1.5;
    fw.Magnesium = 0.5;
    fw.MAlkalinity = 2;
    fw.StrongAnions = 2;
    state.PlantInput.NetFlow = 20;
    records.NeutralBalance.AcidEqWeight = 50;
    Put<FakeWac>(slots.Wac);
    Size(Z::WacResinVolume, 1);
    Size(Z::WacArea, 1);
    Size(Z::WacCylHeight, 1.4);  // (1.4 - 0.2) / 1.2: the same 1 m3 from the vessel
    stores.WriteRegenValue(R::WacSafetyCoefficient, 1);
    stores.WriteRegenValue(R::CationRegenRatio, 100);
  }
};

struct AcidCase {
  const char* name;
  std::int16_t designType;
  double used;  // kg per regeneration, record 117
  bool scan;
  bool message220;
  double throughput, ratio, amount;
};

class WacAcid : public WacOnVessels, public ::testing::WithParamInterface<AcidCase> {};

TEST_P(WacAcid, TheAcidUsedLimitsTheRunOrRaisesTheRatio) {
  const AcidCase& c = GetParam();
  state.RunState.DesignType = c.designType;
  if (c.scan) {
    state.RunState.CustomVesselMode = 1;
    state.RunState.VesselSelect = 1;
  }
  stores.WriteRegenValue(R::CationAcidAmount, c.used);
  CalcWacExisting(ctx);
  const WacRvp& r = records.WacRvp;
  EXPECT_EQ(host.messages.size(), c.message220 ? 1u : 0u) << c.name;
  EXPECT_NEAR(r.Throughput, c.throughput, 1e-9) << c.name;
  EXPECT_NEAR(r.RegenRatio, c.ratio, 1e-9) << c.name;
  EXPECT_NEAR(r.RegenerantAmount, c.amount, 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WacAcid,
    ::testing::Values(
        // A retrofit always takes the acid the run needs.
        AcidCase{"retrofit", core::design_type::Retrofit, 150, false, false, 1000, 100, 100},
        AcidCase{"more acid raises the ratio", core::design_type::Evaluation, 150, false, false, 1000, 150, 150},
        AcidCase{"less acid shortens the run", core::design_type::Evaluation, 80, false, true, 800, 100, 80},
        // The acid the run needs, exactly: nothing to say and nothing to change.
        AcidCase{"the acid needed", core::design_type::Evaluation, 100, false, false, 1000, 100, 100},
        AcidCase{"custom vessels", core::design_type::NewPlantCustomVessels, 150, false, false, 1000, 100, 100},
        // The vessel scan asks nothing.
        AcidCase{"less acid in the scan", core::design_type::Evaluation, 80, true, false, 800, 100, 80}),
    [](const auto& c) { return "Case" + std::to_string(c.index); });

TEST_F(WacOnVessels, HardnessLeakFollowsTheHardnessToAlkalinity) {
  state.FeedWater.Calcium = 2.5;  // hardness 3 over alkalinity 2: 1 meq/l passes
  CalcWacExisting(ctx);
  EXPECT_DOUBLE_EQ(records.WacRvp.HardnessToAlkalinity, 1.2);
  EXPECT_DOUBLE_EQ(state.TreatedWaterSpec.HardnessLeak, 1);
}

// ---- Softening behind the WAC in one vessel ----

// Process 5 with the WAC and the SAC layered in one 1 m2 vessel with a 3 m bed: the softener's
// run is the shorter at the first share of 65 %, and the share falls until the runs agree.
class SharedVessel : public SingleLineOnVessels {
 protected:
  SharedVessel() {
    state.RunState.DesignType = core::design_type::Retrofit;
    state.RunState.ProcessCode = core::process::DealkalisationSoftening;
    state.PlantConfig.CationLayout = 4;
    auto& fw = state.FeedWater;
    fw.Calcium = 2;
    fw.Magnesium = 1;
    fw.MAlkalinity = 2;
    fw.StrongAnions = 3;
    fw.TotalAnions = 5;
    fw.Sodium = 2;
    state.TreatedWaterSpec.HardnessLeak = 0.1;
    state.PlantInput.NetFlow = 20;
    records.NeutralBalance.AcidEqWeight = 36.5;
    Put<FakeWac>(slots.Wac);
    Put<FakeSoftening>(slots.Sac);
    Size(Z::LbcArea, 1);
    Size(Z::LbcCylHeight, 3);
    Size(Z::WacArea, 1);
    Size(Z::SacArea, 1);
    stores.WriteRegenValue(R::WacSafetyCoefficient, 1);
    stores.WriteRegenValue(R::CationRegenRatio, 110);
    stores.WriteRegenValue(R::SacAcidDosage, 200);
    stores.WriteRegenValue(R::SacSafetyCoefficient, 1);
  }
};

TEST_F(SharedVessel, BalanceGivesTheSofteningMoreOfTheVesselUntilTheRunsAgree) {
  CalcWacExisting(ctx);
  const double share = records.WacRvp.WacSharePct;
  const double wac = records.WacRvp.Throughput, soft = records.SoftSacRvp.Throughput;
  EXPECT_LT(share, 65);
  EXPECT_GT(share, 40 / 1.025);
  EXPECT_LE(std::abs(soft - wac), wac * 2 / 100);
  // The level of 200 g/l caps the softener at (200 x 0.00286 + 0.31429) x 1000 eq/m3.
  EXPECT_NEAR(records.SoftSacRvp.OperatingCapacity, 886.29, 1e-9);
  EXPECT_EQ(Flag(W::DesignLoopNotSettled), 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SharedVessel, BalanceStopsAtFortyPerCent) {
  // A softener that never catches up: the share falls to just below 40 % and stays there.
  stores.WriteRegenValue(R::SacSafetyCoefficient, 0.1);
  CalcWacExisting(ctx);
  EXPECT_LE(records.WacRvp.WacSharePct, 40);
  EXPECT_GT(records.WacRvp.WacSharePct, 40 / 1.025);
  EXPECT_LT(records.SoftSacRvp.Throughput, records.WacRvp.Throughput);
}

TEST_F(SharedVessel, SofteningLeakageAboveTheRequirementIsRelaxedOnNo) {
  state.TreatedWaterSpec.HardnessLeak = 0.001;
  host.answers[core::Msg::HardnessLeakNotAchieved] = {"7"};
  state.PlantConfig.CationLayout = 3;  // separate vessels: no balance
  Size(Z::WacCylHeight, 2.2);
  Size(Z::SacCylHeight, 3);
  CalcWacExisting(ctx);
  EXPECT_EQ(host.messages, std::vector<int>{core::Msg::HardnessLeakNotAchieved});
  // The question quotes the expected leakage and its band.
  using Quoted = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(host.quoted[core::Msg::HardnessLeakNotAchieved],
            (Quoted{{"LeakTH", "0.012"}, {"LeakTHLow", "0.009"}, {"LeakTHHigh", "0.015"}}));
  // 1 meq/l from the model, / 100 for counter-flow, x 1.2 for raw-water brine.
  EXPECT_NEAR(state.TreatedWaterSpec.HardnessLeak, 0.012, 1e-12);
  EXPECT_EQ(Flag(W::SacLeakHigh), 1);
}

// ---- Brine-regenerated SBA columns ----

class BrineSbaOnVessels : public SingleLineOnVessels {
 protected:
  BrineSbaOnVessels() {
    state.PlantConfig.AnionLayout = 2;
    state.PlantInput.NetFlow = 30;
    state.TreatedWaterSpec.AvgSilica = 0.05;
    auto& fw = state.FeedWater;
    fw.Nitrate = 1;
    fw.Chloride = 2;
    fw.Sulfate = 1;
    fw.MAlkalinity = 2;
    fw.TotalAnions = 6;
    sba = &Put<FakeSba>(slots.Sba);
    Size(Z::SbaResinVolume, 2);
    Size(Z::SbaArea, 1);
    stores.WriteRegenValue(R::SbaNaohDosage, 160);
    stores.WriteRegenValue(R::SbaSafetyCoefficient, 0.9);
    stores.WriteRegenValue(R::SbaOrganicRemoval, 80);
  }
  FakeSba* sba;
};

TEST_F(BrineSbaOnVessels, NitrateCapacityAndRun) {
  state.RunState.ProcessCode = core::process::NitrateRemoval;
  CalcNitrateExisting(ctx);
  const NitrateRvp& r = records.NitrateRvp;
  EXPECT_NEAR(r.OperatingCapacity, 360, 1e-9);  // 0.9 x 400
  EXPECT_NEAR(r.Throughput, 2 * 360.0 / 1, 1e-9);
  EXPECT_NEAR(r.RegenerantAmount, 320, 1e-9);
  EXPECT_NEAR(r.Velocity, 30, 1e-12);
  EXPECT_DOUBLE_EQ(state.TreatedWaterSpec.EndSilica, 10);
  EXPECT_EQ(Flag(W::SbaCapacityState), 0);
}

TEST_F(BrineSbaOnVessels, OrganicsCorrectionLowersTheSafetyToTheLimit) {
  state.RunState.ProcessCode = core::process::NitrateRemoval;
  state.FeedWater.OrganicsPolar = 50;
  host.warningAck = 0;  // Yes
  CalcNitrateExisting(ctx);
  // 720 m3 x 50 mg/l x 80 % over 2000 l = 14.4 g/l against 10: safety 10 x 0.9 / 14.4.
  ASSERT_EQ(host.warnings.size(), 1u);
  EXPECT_NEAR(host.warnings[0].Cells[2], 14.4, 1e-9);
  EXPECT_NEAR(records.NitrateRvp.SafetyFactor, 0.625, 1e-12);
  EXPECT_NEAR(records.NitrateRvp.OrganicLoad, 10, 1e-9);
}

TEST_F(BrineSbaOnVessels, DealkalisationIonicLoadAndCaustic) {
  state.RunState.ProcessCode = core::process::DealkalisationSba;
  state.FeedWater.FreeCo2 = 44;  // 1 meq/l
  stores.WriteRegenValue(R::DealkBrineNaohDosage, 10);
  CalcDealkSbaExisting(ctx);
  const DealkSbaRvp& r = records.DealkSbaRvp;
  EXPECT_NEAR(r.IonicLoad, 1 + (6 - 2), 1e-12);
  // With NaOH in the brine: 700 + chloride 2, x 0.9.
  EXPECT_NEAR(r.OperatingCapacity, 0.9 * 702, 1e-9);
  EXPECT_NEAR(r.CausticAmount, 20, 1e-12);
  EXPECT_NEAR(r.Throughput, 2 * 0.9 * 702 / 5, 1e-9);
}

// ---- Scavenger ----

struct ScavengerCase {
  const char* name;
  bool metric;
  double diameter, wall;  // in the diameter's unit
  double area;
};

class ScavengerVessel : public SingleLineOnVessels, public ::testing::WithParamInterface<ScavengerCase> {};

TEST_P(ScavengerVessel, InnerAreaTakesTheWallOnce) {
  const ScavengerCase& c = GetParam();
  SetMetric(c.metric);
  state.RunState.ProcessCode = core::process::OrganicScavenger;
  Put<FakeScavenger>(slots.Scavenger);
  state.FeedWater.OrganicsPolar = 5;
  state.PlantInput.NetFlow = 10 * static_cast<double>(state.UnitSystem.FlowRate);
  Size(Z::SbaDiameter, c.diameter);
  Size(Z::SbaWall, c.wall);
  Size(Z::SbaResinVolume, 2);
  stores.WriteRegenValue(R::ScavNaclDosage, 100 * static_cast<double>(state.UnitSystem.RegenLevel));
  stores.WriteRegenValue(R::ScavSafetyCoefficient, 1);
  stores.WriteRegenValue(R::ScavOrganicRemoval, 60);
  CalcScavengerExisting(ctx);
  EXPECT_NEAR(records.ScavengerRvp.VesselArea, c.area, 5e-3) << c.name;
}

// A 6 ft vessel with a 0.5 in wall has 27.49 ft2 inside.
INSTANTIATE_TEST_SUITE_P(Cases, ScavengerVessel,
                         ::testing::Values(ScavengerCase{"metric", true, 2.0, 0.01, 1.98 * 1.98 * 3.14159265359 / 4},
                                           ScavengerCase{"US", false, 6.0, 0.5 / 12, 27.49},
                                           ScavengerCase{"no wall", true, 2.0, 0, 3.14159265359}),
                         [](const auto& c) { return "Case" + std::to_string(c.index); });

struct RunCase {
  const char* name;
  double organics;  // mg/l
  double hours;     // run the bed gives
};

class ScavengerRun : public SingleLineOnVessels, public ::testing::WithParamInterface<RunCase> {};

// 2 m3 at 10 g/l hold 20 kg of organics; at 60 % of the feed's organics and 10 m3/h a feed of
// 0.5555 mg/l runs 6000 h and is cut to 2160 h; 2 mg/l runs 1666.7 h.
TEST_P(ScavengerRun, RunIsCutAtTwoThousandOneHundredSixtyHours) {
  const RunCase& c = GetParam();
  state.RunState.ProcessCode = core::process::OrganicScavenger;
  Put<FakeScavenger>(slots.Scavenger);
  state.FeedWater.OrganicsPolar = c.organics;
  state.PlantInput.NetFlow = 10;
  Size(Z::SbaDiameter, 1.6);
  Size(Z::SbaResinVolume, 2);
  stores.WriteRegenValue(R::ScavNaclDosage, 100);
  stores.WriteRegenValue(R::ScavSafetyCoefficient, 1);
  stores.WriteRegenValue(R::ScavOrganicRemoval, 60);
  CalcScavengerExisting(ctx);
  const ScavengerRvp& r = records.ScavengerRvp;
  EXPECT_NEAR(r.NetThroughput / 10, c.hours, 1e-6) << c.name;
  if (c.hours == 2160) {
    EXPECT_LT(r.OrganicLoading, 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScavengerRun,
                         ::testing::Values(RunCase{"long run cut", 5.0 / 9, 2160},
                                           RunCase{"short run kept", 2, 20000.0 / 12}),
                         [](const auto& c) { return "Case" + std::to_string(c.index); });

}  // namespace
}  // namespace plz::design::test
