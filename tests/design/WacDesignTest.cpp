#include <gtest/gtest.h>

#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/ModCalc_WAC.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

// Dealkalisation on WAC (process 3, cation layout 1): alkalinity 2 meq/l, hardness 1.5 (ratio
// 0.75), strong anions 3, 20 m3/h every 2 h; the engineer confirms 0.9 and a ratio of 110 %.
class WacLine : public SingleDesign {
 protected:
  WacLine() {
    state.RunState.ProcessCode = 3;
    state.RunState.AskDesignParams = core::FlagTrue;
    state.PlantConfig.CationLayout = 1;
    wac = &Put<FakeWac>(slots.Wac);
    SetWater(1.0, 0.5, 2, 3);
    state.PlantInput.NetFlow = 20;
    state.PlantInput.RunTime = 2;
    host.confirm["WAC"] = [](DesignParameterDialog& d) {
      d.CationParameter[0] = "0.9";
      d.CationParameter[2] = "110";
    };
  }
  void SetWater(double ca, double mg, double alk, double strong) {
    const double c = state.UnitSystem.Concentration;
    auto& fw = state.FeedWater;
    fw.Calcium = ca * c;
    fw.Magnesium = mg * c;
    fw.MAlkalinity = alk * c;
    fw.StrongAnions = strong * c;
  }
  FakeWac* wac;
};

TEST_F(WacLine, LowAlkalinityLoadLengthensTheRunAndDesignsTheColumn) {
  // Load 2 x 2 = 4 < 6: message 61, Yes: 3 h. Capacity 0.9 x 2000 = 1800; W = 20 x 3 = 60 m3;
  // V = 2 x 60 / 1800 = 0.06667 m3. Curve B: 0.217 ln 0.06667 + 1.3 = 0.7024 m; D = 0.3476 ->
  // 0.35 m; area 0.096211 m2, depth 0.6929 m. Acid 60 x 2 x 1.10 x 36.5 / 1000 = 4.818 kg; the
  // hardness leakage is the model's average, 0.05 meq/l.
  host.answers[core::Msg::IonicLoadTooLowIncreaseTime] = {"6"};
  DesignWacColumn(ctx);
  const auto& r = records.WacDesign;
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::IonicLoadTooLowIncreaseTime}));
  EXPECT_EQ(Flag(core::StoWarn::IncreaseRegenInterval), 1);
  EXPECT_NEAR(state.PlantInput.RunTime, 3, 1e-12);
  EXPECT_EQ(r.HourIonLoad, 6);
  EXPECT_NEAR(r.ModelCapacity, 1800, 1e-9);
  EXPECT_NEAR(r.ResinVolume, 0.0666667, 1e-7);
  EXPECT_NEAR(r.VesselDiameter, 0.35, 1e-12);
  EXPECT_NEAR(r.BedDepth, 0.69292, 1e-5);
  EXPECT_NEAR(r.RegenerantAmount, 4.818, 1e-9);
  EXPECT_NEAR(state.TreatedWaterSpec.HardnessLeak, 0.05, 1e-12);
  EXPECT_EQ(r.IonicLoad, 2);
  EXPECT_EQ(records.NeutralBalance.AcidEqWeight, 36.5);
  EXPECT_EQ(Regen(core::StoRegVa::WacEndpointValue), 0.1);
  EXPECT_EQ(Regen(core::StoRegVa::CationRegenRatio), 110);
  EXPECT_EQ(Regen(core::StoRegVa::CationOperatingMode), 1);
  EXPECT_EQ(Regen(core::StoRegVa::WacSafetyCoefficientCopy), 0.9);
  EXPECT_EQ(Flag(core::StoWarn::WacCapacityUnreasonable), 0);
}

// A run time stretched after the design (as the regeneration does at its flow limit) carries its
// own load: the next design pass rates the capacity as a fresh design at that time would.
TEST_F(WacLine, TheCapacityFollowsTheRunTimeTheDesignEndsWith) {
  wac->perLoad = 0.05;
  host.answers[core::Msg::IonicLoadTooLowIncreaseTime] = {"6"};
  DesignWacColumn(ctx);
  state.PlantInput.RunTime *= 1.05;
  RunWacDesignLoop(ctx);
  const WacDesign first = records.WacDesign;
  // Calculated again from the run time kept: no question, the same bed.
  host.messages.clear();
  DesignWacColumn(ctx);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_NEAR(first.HourIonLoad, 6.3, 1e-9);
  EXPECT_DOUBLE_EQ(records.WacDesign.ModelCapacity, first.ModelCapacity);
  EXPECT_DOUBLE_EQ(records.WacDesign.ResinVolume, first.ResinVolume);
  // The run time an earlier Yes set carries the threshold (12 / 1.4 h of 1.4 meq/l, which the
  // arithmetic gives back as 11.999...): asked once only.
  SetWater(1.0, 0.5, 1.4, 3);
  state.PlantInput.RunTime = 2;
  host.answers[core::Msg::IonicLoadTooLowIncreaseTime] = {"6"};
  DesignWacColumn(ctx);
  DesignWacColumn(ctx);
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::IonicLoadTooLowIncreaseTime}));
}

TEST_F(WacLine, UsUnitsGiveTheSameBed) {
  // The same water in US units: 5.84 gpg, 88.1 gpm for 3 h = 15858 gal; capacity 0.9 x 43700 =
  // 39330: V = 5.84 x 15858 / 39330 = 2.3547 ft3 = 0.06669 m3. Curve C: 0.076 x 0.0667 + 0.89 =
  // 0.895 m; D = sqrt(4 x 0.06669 / (pi 0.895)) x 3.281 = 1.011 ft -> 1.0 ft.
  SetMetric(false);
  SetWater(1.0, 0.5, 2, 3);
  state.PlantInput.NetFlow = 20 * state.UnitSystem.FlowRate;
  wac->baseCap = 2000 * state.UnitSystem.Capacity;
  host.answers[core::Msg::IonicLoadTooLowIncreaseTime] = {"6"};
  DesignWacColumn(ctx);
  const auto& r = records.WacDesign;
  EXPECT_NEAR(state.PlantInput.RunTime, 3, 1e-6);
  EXPECT_NEAR(r.ResinVolume * state.UnitSystem.Ft3ToM3, 0.06667, 2e-4);
  EXPECT_NEAR(r.VesselDiameter, 1.0, 1e-12);
  EXPECT_EQ(records.NeutralBalance.AcidEqWeight, 0.1048);
}

TEST_F(WacLine, HardnessAboveAlkalinityRaisesTheThreshold) {
  // Ratio 1.1: threshold 12; 2 x 5 = 10 < 12; No keeps the run and clears flag 60.
  SetWater(1.5, 0.7, 2, 3);
  state.PlantInput.RunTime = 5;
  stores.WriteWarnFlag(core::StoWarn::IncreaseRegenInterval, 1);
  host.answers[core::Msg::IonicLoadTooLowIncreaseTime] = {"7"};
  DesignWacColumn(ctx);
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(state.PlantInput.RunTime, 5);
  EXPECT_EQ(Flag(core::StoWarn::IncreaseRegenInterval), 0);
  // Ratio above 1: the non-carbonate hardness leaks.
  EXPECT_NEAR(state.TreatedWaterSpec.HardnessLeak, 0.2, 1e-12);
}

TEST_F(WacLine, SofteningProcessesUseTheHardnessAndStartAt25BvPerHour) {
  state.RunState.ProcessCode = 10;
  DesignWacColumn(ctx);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(records.WacDesign.SpecificFlow, 25);
  EXPECT_NEAR(records.WacDesign.ResinVolume, 1.5 * 40 / 1800, 1e-12);
  EXPECT_EQ(records.WacDesign.IonicLoad, 1.5);
  EXPECT_NEAR(records.WacDesign.RegenerantAmount, 40 * 1.5 * 1.1 * 36.5 / 1000, 1e-12);
}

TEST_F(WacLine, SaltLoadAndHardnessRatioBounds) {
  struct Row {
    std::int16_t process;
    double strong, tds;
  };
  host.answers[core::Msg::IonicLoadTooLowIncreaseTime] = {"7"};
  for (const Row& row : {Row{3, 25, 20}, Row{11, 25, 27}, Row{3, 0.5, 2.5}, Row{3, 0, 2}}) {
    state.RunState.ProcessCode = row.process;
    SetWater(1.0, 1.5, row.process == 3 && row.strong == 0 ? 1 : 2, row.strong);
    DesignWacColumn(ctx);
    EXPECT_NEAR(records.WacDesign.TdsCation, row.tds, 1e-12) << row.process << "/" << row.strong;
  }
  state.RunState.ProcessCode = 3;
  SetWater(2, 1, 2, 3);  // ratio 1.5 is rated as 1.2, the leakage is the non-carbonate hardness
  DesignWacColumn(ctx);
  EXPECT_EQ(records.WacDesign.HardnessRatio, 1.2);
  EXPECT_NEAR(state.TreatedWaterSpec.HardnessLeak, 1, 1e-12);
}

TEST_F(WacLine, BrackishSofteningWithFullConversion) {
  state.RunState.ProcessCode = 11;
  host.confirm["WAC"] = [](DesignParameterDialog& d) {
    d.CationParameter[0] = "0.9";
    d.CationParameter[2] = "120";
    d.CationParameter[5] = "100";
    d.Choices.ChkFullReg = 1;
  };
  DesignWacColumn(ctx);
  const auto& r = records.WacDesign;
  EXPECT_EQ(Regen(core::StoRegVa::FullConversion), 1);
  EXPECT_EQ(r.RegenLevel, 180);  // the resin's highest level
  EXPECT_NEAR(state.TreatedWaterSpec.HardnessLeak, 0.02, 1e-12);
  EXPECT_NEAR(r.RegenerantAmount, 120 * 4000 / 100.0 * 36.5 / 1000 * r.ResinVolume, 1e-12);
}

TEST_F(WacLine, CustomVolumeByTheScreenItCameFrom) {
  host.answers[core::Msg::IonicLoadTooLowIncreaseTime] = {"6"};
  stores.WriteCustomValue(core::StoCusPz::TuneWacVolume, 0.5);  // m3 from the single-line screen
  DesignWacColumn(ctx);
  EXPECT_NEAR(records.WacDesign.ResinVolume, 0.5, 1e-12);
  EXPECT_NEAR(records.WacDesign.ModelCapacity, 2 * 60 / 0.5, 1e-9);
  state.PlantConfig.AnionLayout = 1;  // a line with an anion side: litres
  stores.WriteCustomValue(core::StoCusPz::TuneWacVolume, 500);
  DesignWacColumn(ctx);
  EXPECT_NEAR(records.WacDesign.ResinVolume, 0.5, 1e-12);
}

TEST_F(WacLine, StoredParametersAndSulfuricAcid) {
  state.RunState.AskDesignParams = core::FlagFalse;
  state.PlantConfig.AcidType = 1;
  state.PlantInput.RunTime = 4;  // 8 >= 6: no question
  stores.WriteRegenValue(core::StoRegVa::WacSafetyCoefficient, 0.8);
  stores.WriteRegenValue(core::StoRegVa::CationRegenRatio, 105);
  DesignWacColumn(ctx);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(records.NeutralBalance.AcidEqWeight, 49);
  EXPECT_NEAR(records.WacDesign.ModelCapacity, 1600, 1e-9);
  EXPECT_NEAR(records.WacDesign.RegenerantAmount, 80 * 2 * 1.05 * 49 / 1000, 1e-12);
}

}  // namespace
}  // namespace plz::design::test
