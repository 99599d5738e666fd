#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/ModCalc_WAC.h"
#include "design/ModCalc_WBA.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

// A demineralisation line with a single WAC and a single WBA, no degasifier: Ca 2, Mg 1,
// m-alkalinity 1.5, strong anions 2.8 meq/l, 5 mg/l free CO2, 2 mg/l organics; 50 m3/h for 10 h.
class WacWbaLine : public SingleDesign {
 protected:
  WacWbaLine() {
    auto& c = state.PlantConfig;
    c.CationLayout = c.AnionLayout = 1;
    state.RunState.AskDesignParams = core::FlagTrue;
    state.PlantInput.DegasifierPos = core::degasifier::None;
    auto& fw = state.FeedWater;
    fw.Calcium = 2;
    fw.Magnesium = 1;
    fw.MAlkalinity = 1.5;
    fw.StrongAnions = 2.8;
    fw.Chloride = 2;
    fw.FreeCo2 = 5;
    fw.OrganicsPolar = 2;
    state.PlantInput.NetFlow = 50;
    state.PlantInput.RunTime = 10;
    Put<FakeWac>(slots.Wac);
    wba = &Put<FakeWba>(slots.Wba);
    wba->kWba4 = 0.9;
    host.confirm["WAC"] = [](DesignParameterDialog& d) {
      d.CationParameter[0] = "0.9";
      d.CationParameter[2] = "110";
    };
    host.confirm["WBA"] = [](DesignParameterDialog& d) {
      d.AnionParameter[0] = "0.9";
      d.AnionParameter[2] = "130";
    };
  }
  FakeWba* wba;
};

TEST_F(WacWbaLine, DesignsBothColumns) {
  // WAC: load 1.5 x 10 = 15 >= 12, no question. 0.9 x 2000 = 1800; V = 1.5 x 500 / 1800 = 0.41667
  // m3; curve B 1.1100 m; D = 0.6913 -> 0.70 m; area 0.384845 m2, depth 1.08268 m; hardness above
  // the alkalinity: 3 - 1.5 = 1.5 meq/l leak; acid 500 x 1.5 x 1.10 x 36.5 / 1000 = 30.1125 kg.
  DesignWacColumn(ctx);
  const auto& wac = records.WacDesign;
  EXPECT_TRUE(host.messages.empty());
  EXPECT_NEAR(wac.ResinVolume, 0.416667, 1e-6);
  EXPECT_NEAR(wac.VesselDiameter, 0.7, 1e-12);
  EXPECT_NEAR(wac.BedDepth, 1.08268, 1e-5);
  EXPECT_NEAR(state.TreatedWaterSpec.HardnessLeak, 1.5, 1e-12);
  EXPECT_NEAR(wac.RegenerantAmount, 30.1125, 1e-9);
  // WBA: first pass without a level: 0.9 x 1000 = 900, V = 2.8 x 500 / 900 = 1.5556 m3; NaOH
  // 40 x 130 x 2.8 x 500 / 1e5 = 72.8 kg (46.8 g/l). Second pass with kWBA4 0.9: 810, V = 1.72840
  // m3 (28.9 BV/h of 50 m3/h); curve B 1.4187 m; D = 1.2454 -> 1.2 m; area 1.13097, depth 1.52824.
  // Organics 0.5 x 500 x 2 / 1728.4 l = 0.2893 g/l.
  DesignWbaColumn(ctx);
  const auto& r = records.WbaDesign;
  EXPECT_EQ(host.shown.back().ExchangerCode, "WBA");
  EXPECT_NEAR(r.OperatingCapacity, 810, 1e-9);
  EXPECT_NEAR(r.ResinVolume, 1.72840, 1e-5);
  EXPECT_NEAR(r.VesselDiameter, 1.2, 1e-12);
  EXPECT_NEAR(r.BedDepth, 1.52824, 1e-5);
  EXPECT_NEAR(r.RegenerantAmount, 72.8, 1e-9);
  EXPECT_NEAR(r.RegenLevel, 72.8 / 1.72840, 1e-3);
  EXPECT_NEAR(r.OrganicLoad, 0.28929, 1e-5);
  EXPECT_EQ(r.LevelCorrected, core::FlagTrue);
  EXPECT_EQ(state.PlantInput.RunTime, 10);
  EXPECT_EQ(records.NeutralBalance.NaOHEqWeight, 40);
  EXPECT_EQ(Regen(core::StoRegVa::WbaRegenRatio), 130);
  EXPECT_EQ(Regen(core::StoRegVa::WbaSafetyCoefficientCopy), 0.9);
  EXPECT_EQ(Flag(core::StoWarn::WbaCapacityUnreasonable), 0);
}

TEST_F(WacWbaLine, WbaInUsUnits) {
  // 8.176 gpg strong anions, 220.25 gpm x 10 h = 132150 gal; 0.9 x 0.9 x 21850 = 17698.5:
  // V = 8.176 x 132150 / 17698.5 = 61.05 ft3 = 1.7289 m3; curve C 1.0124 m (US units);
  // D = sqrt(4 x 1.7289 / (pi 1.0124)) x 3.281 = 4.838 ft -> 5.0 ft.
  SetMetric(false);
  const double c = state.UnitSystem.Concentration;
  state.FeedWater.StrongAnions = 2.8 * c;
  state.FeedWater.MAlkalinity = 1.5 * c;
  state.FeedWater.Chloride = 2 * c;
  state.PlantInput.NetFlow = 50 * state.UnitSystem.FlowRate;
  wba->baseCap = 1000 * state.UnitSystem.Capacity;
  DesignWbaColumn(ctx);
  EXPECT_NEAR(records.WbaDesign.ResinVolume, 61.05, 0.02);
  EXPECT_NEAR(records.WbaDesign.VesselDiameter, 5.0, 1e-12);
  EXPECT_NEAR(records.NeutralBalance.NaOHEqWeight, 0.1144, 1e-12);
}

TEST_F(WacWbaLine, CarbonDioxideReachingTheWbaByDegasifierPosition) {
  // Degasifier after the WBA (2) or none (3): (1.5 - 0) x 44 + 5 = 71 mg/l; before the SAC or the
  // WBA (0, 1): the residual 8 mg/l.
  state.PlantInput.ResidualCo2 = 8;
  for (auto [position, co2] : {std::pair{2, 71.0}, std::pair{3, 71.0}, std::pair{0, 8.0}, std::pair{1, 8.0}}) {
    state.PlantInput.DegasifierPos = static_cast<std::int16_t>(position);
    DesignWbaColumn(ctx);
    EXPECT_NEAR(wba->lastCo2, co2, 1e-12) << position;
  }
}

TEST_F(WacWbaLine, SpecificFlowAboveSixtyEnlargesTheVolume) {
  // 100 m3/h on 0.5 meq/l: 0.5 x 1000 / 810 = 0.617 m3 would run 162 BV/h: 100 / 60 = 1.6667 m3,
  // carrying 0.5 x 1000 / 1.6667 = 300 eq/m3.
  state.PlantInput.NetFlow = 100;
  state.FeedWater.StrongAnions = 0.5;
  state.FeedWater.Chloride = 0.5;
  DesignWbaColumn(ctx);
  EXPECT_NEAR(records.WbaDesign.ResinVolume, 100 / 60.0, 1e-12);
  EXPECT_NEAR(records.WbaDesign.UsedCapacity, 300, 1e-9);
  EXPECT_LT(records.WbaDesign.UsedCapacity, records.WbaDesign.OperatingCapacity);
}

TEST_F(WacWbaLine, OrganicLoadCorrectedOrDeclined) {
  wba->maxOrg = 0.1;
  host.answers[core::Msg::WbaOrganicLoadTooHigh] = {"6", "7"};
  DesignWbaColumn(ctx);
  EXPECT_EQ(host.messages.front(), core::Msg::WbaOrganicLoadTooHigh);
  EXPECT_LT(Regen(core::StoRegVa::WbaSafetyCoefficient), 0.9);
  EXPECT_EQ(Flag(core::StoWarn::WbaOrganicLoadHigh), 0);
  // Declined: flag 20, the design stays.
  host.answers[core::Msg::WbaOrganicLoadTooHigh] = {"7"};
  DesignWbaColumn(ctx);
  EXPECT_EQ(Flag(core::StoWarn::WbaOrganicLoadHigh), 1);
  EXPECT_NEAR(records.WbaDesign.ResinVolume, 1.72840, 1e-5);
}

TEST_F(WacWbaLine, ScavengerEfficiencyOnlyWithAScavenger) {
  records.ScavengerDesign.OrganicsRemoval = 50;
  DesignWbaColumn(ctx);
  EXPECT_EQ(records.WbaDesign.OrganicsAfterScavenger, 2);
  EXPECT_NEAR(records.WbaDesign.OrganicLoad, 0.28929, 1e-5);
}

TEST_F(WacWbaLine, TunedVolumeEndsAfterOnePass) {
  stores.WriteCustomValue(core::StoCusPz::TuneWbaVolume, 2000);
  records.WbaDesign.LevelCorrected = core::FlagFalse;
  DesignWbaColumn(ctx);
  EXPECT_EQ(records.WbaDesign.ResinVolume, 2);
  EXPECT_NEAR(records.WbaDesign.OperatingCapacity, 2.8 * 500 / 2, 1e-9);
  EXPECT_EQ(Flag(core::StoWarn::DesignLoopNotSettled), 0);
}

// Boron removal (process 15): 1 mg/l B, 50 m3/h every 10 h; safety 1, end point 10 %, HCl 150 %,
// neutralisation with Na2CO3 at 200 % of the total capacity.
class BoronColumn : public SingleDesign {
 protected:
  BoronColumn() {
    state.RunState.ProcessCode = 15;
    state.RunState.AskDesignParams = core::FlagTrue;
    state.FeedWater.Silica = 1;
    state.PlantInput.NetFlow = 50;
    state.PlantInput.RunTime = 10;
    Put<FakeBoron>(slots.Wba);
    host.confirm["BSR"] = [this](DesignParameterDialog& d) {
      d.BoronParameter = {"1", "10", "150", "150", naoh, "200"};
      d.Choices.ChkNeut = 1;
    };
  }
  std::string naoh = "0";
};

TEST_F(BoronColumn, DesignsTheColumnAndLengthensTheRun) {
  // 500 g/m3 capacity: V = 1 x 500 / 500 = 1 m3 would run 50 BV/h > 25: message 212 once, the
  // run grows by 2 % until 500 / T <= 25: T = 10 x 1.02^36 = 20.399 h, V = 2.0399 m3 (24.5 BV/h).
  // Curve B 1.4547 m; D = 1.3362 -> 1.3 m; area 1.32732, depth 1.53686. Acid 36.5 x 150 x (1/3.6)
  // x 1019.94 / 1e5 = 15.51 kg; Na2CO3 53 x 2 x 700 x 2.0399 / 1000 = 151.4 kg.
  DesignWbaColumn(ctx);
  const auto& r = records.WbaDesign;
  const double t = 10 * std::pow(1.02, 36);
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::RegenIntervalAdjusted}));
  EXPECT_NEAR(state.PlantInput.RunTime, t, 1e-9);
  EXPECT_NEAR(r.ResinVolume, t / 10, 1e-9);
  EXPECT_NEAR(r.VesselDiameter, 1.3, 1e-12);
  EXPECT_NEAR(r.BedDepth, t / 10 / 1.32732, 1e-5);
  EXPECT_NEAR(r.OrganicLoad, 36.5 * 150 / 3.6 * 50 * t / 1e5, 1e-9);
  EXPECT_NEAR(r.RegenerantAmount, 53 * 2 * 700 * (t / 10) / 1000, 1e-9);
  EXPECT_EQ(records.NeutralBalance.NaOHEqWeight, 53);
  EXPECT_EQ(Regen(core::StoRegVa::BoronNeutralizationStep), 1);
  EXPECT_EQ(Regen(core::StoRegVa::BoronSodaAshNeutralization), 200);
  EXPECT_EQ(Flag(core::StoWarn::WbaCapacityUnreasonable), 0);
}

TEST_F(BoronColumn, DesignsTheColumnInUsUnits) {
  // 220.25 gpm: V = 0.0353 x 1 x 50 T / 0.5 = 3.53 T ft3 and 220.25 / (3.53 T) <= 3.125 gpm/ft3
  // from T = 10 x 1.02^35 = 19.999 h (the US factors make it one step less than metric):
  // V = 70.60 ft3 = 1.9993 m3; curve C 1.0300 m; D = 1.5720 m x 3.281 = 5.158 ft -> 5.0 ft;
  // Na2CO3 0.1509 x 2 x 700 / 1000 x 70.60 = 14.91 lb.
  SetMetric(false);
  state.PlantInput.NetFlow = 50 * state.UnitSystem.FlowRate;
  DesignWbaColumn(ctx);
  const auto& r = records.WbaDesign;
  const double t = 10 * std::pow(1.02, 35);
  EXPECT_NEAR(state.PlantInput.RunTime, t, 1e-9);
  EXPECT_NEAR(r.ResinVolume, 70.60, 0.01);
  EXPECT_NEAR(r.VesselDiameter, 5.0, 1e-12);
  EXPECT_NEAR(records.NeutralBalance.NaOHEqWeight, 0.1509, 1e-12);
  EXPECT_NEAR(r.RegenerantAmount, 0.1509 * 2 * 700 / 1000 * r.ResinVolume, 1e-9);
  EXPECT_NEAR(records.NeutralBalance.AcidEqWeight, 0.1048, 1e-12);
}

TEST_F(BoronColumn, NaohWeightComesBackAtTheNextRun) {
  DesignWbaColumn(ctx);
  ASSERT_EQ(records.NeutralBalance.NaOHEqWeight, 53);
  naoh = "85";  // NaOH at 85 % of the capacity
  state.PlantInput.RunTime = 10;
  DesignWbaColumn(ctx);
  EXPECT_EQ(records.NeutralBalance.NaOHEqWeight, 40);
  EXPECT_NEAR(records.WbaDesign.RegenerantAmount, 40 * 0.85 * 700 * records.WbaDesign.ResinVolume / 1000, 1e-9);
}

TEST_F(BoronColumn, SulfuricAcidTakesItsOwnRatio) {
  state.PlantConfig.AcidType = 1;
  host.confirm["BSR"] = [](DesignParameterDialog& d) { d.BoronParameter = {"1", "10", "150", "120", "85", "200"}; };
  state.PlantInput.RunTime = 30;  // 500 / 30 < 25 BV/h: no message
  DesignWbaColumn(ctx);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_NEAR(records.WbaDesign.OrganicLoad, 49 * 120 / 3.6 * 50 * 30 / 1e5, 1e-9);
  EXPECT_EQ(records.WbaDesign.RegenerantAmount, 0);  // no neutralisation step
}

}  // namespace
}  // namespace plz::design::test
