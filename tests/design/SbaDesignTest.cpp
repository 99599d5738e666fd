#include <gtest/gtest.h>

#include <cmath>

#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/ModCalc_SAC.h"
#include "design/ModCalc_SBA.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

// The SBA of a demineralisation line after a single SAC, counter-flow, with a degasifier leaving
// 4.4 mg/l CO2 (0.1 meq/l): Cl 2, SO4 0.5, NO3 0.3, silica 6 mg/l (0.1 meq/l): 3.0 meq/l of
// anions; 2 mg/l organics; 50 m3/h for 10 h; the engineer confirms 60 g/l, 0.8 and 70 %.
class SbaLine : public SingleDesign {
 protected:
  SbaLine() {
    auto& c = state.PlantConfig;
    c.CationLayout = c.AnionLayout = 2;
    c.CationRegenSys = c.AnionRegenSys = 2;
    state.RunState.AskDesignParams = core::FlagTrue;
    state.PlantInput.DegasifierPos = core::degasifier::BeforeSba;
    state.TreatedWaterSpec.AvgSilica = 0.05;
    state.TreatedWaterSpec.EndSilica = 0.1;
    sac = &Put<FakeSac>(slots.Sac);
    sba = &Put<FakeSba>(slots.Sba);
    SetWater(1.0);
    host.confirm["SBA"] = [this](DesignParameterDialog& d) {
      d.AnionParameter[5] = level;
      d.AnionParameter[1] = "0.8";
      d.AnionParameter[8] = "70";
    };
  }
  void SetWater(double c) {
    auto& fw = state.FeedWater;
    fw.Chloride = 2 * c;
    fw.Sulfate = 0.5 * c;
    fw.Nitrate = 0.3 * c;
    fw.Silica = 6;
    fw.OrganicsPolar = 2;
    state.PlantInput.ResidualCo2 = 4.4;
    state.PlantInput.NetFlow = 50 * state.UnitSystem.FlowRate;
    state.PlantInput.RunTime = 10;
  }
  FakeSac* sac;
  FakeSba* sba;
  std::string level = "60";
};

TEST_F(SbaLine, DesignsTheColumnOfTheLine) {
  // Capacity 0.8 x 600 = 480; V = 500 x 3.0 / 480 = 3.125 m3. Curve A: 0.362 ln 3.125 + 1.9 =
  // 2.3125 m; D = sqrt(12.5 / (pi 2.3125)) = 1.3117 -> 1.3 m; area 1.32732 m2, depth 2.35437 m.
  // Silica 0.8 x 0.02 = 0.016 mg/l; organics 0.7 x 2 x 500 / 3125 l = 0.224 g/l; silica load
  // 6 x 500 / 3125 = 0.96 g/l, NaOH 60 / 0.96 = 62.5 g/g.
  DesignSbaColumn(ctx);
  const auto& r = records.SbaDesign;
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.warnings.empty());
  EXPECT_EQ(host.shown.at(0).AnionParameter[8], "70");  // the resin's own efficiency offered
  EXPECT_NEAR(r.TotalAnions, 3.0, 1e-12);
  EXPECT_NEAR(r.OperatingCapacity, 480, 1e-9);
  EXPECT_NEAR(r.ResinVolume, 3.125, 1e-12);
  EXPECT_NEAR(r.VesselDiameter, 1.3, 1e-12);
  EXPECT_NEAR(r.BedDepth, 2.35437, 1e-5);
  EXPECT_NEAR(sba->LeakSBA, 0.016, 1e-12);
  EXPECT_NEAR(r.OrganicLoad, 0.224, 1e-12);
  EXPECT_NEAR(r.SilicaLoad, 0.96, 1e-12);
  EXPECT_NEAR(r.NaohToSilica, 62.5, 1e-9);
  EXPECT_NEAR(r.RegenerantAmount, 187.5, 1e-9);
  EXPECT_EQ(state.PlantInput.RunTime, 10);
  EXPECT_EQ(Flag(core::StoWarn::SbaCapacityState), 0);
  EXPECT_EQ(Flag(core::StoWarn::DesignLoopNotSettled), 0);
  EXPECT_EQ(Regen(core::StoRegVa::SbaOrganicRemoval), 70);
}

TEST_F(SbaLine, DesignsTheColumnOfTheLineInUsUnits) {
  // 8.76 gpg, 220.25 gpm for 10 h = 132150 gal; capacity 0.8 x 13110 = 10488: V = 110.38 ft3 =
  // 3.1259 m3; curve A 2.3126 m; D = 1.3119 m x 3.281 = 4.304 ft -> 4.5 ft; depth 6.940 ft.
  SetMetric(false);
  SetWater(state.UnitSystem.Concentration);
  sba->baseCap = 600 * state.UnitSystem.Capacity;
  level = "3.72";
  DesignSbaColumn(ctx);
  const auto& r = records.SbaDesign;
  EXPECT_NEAR(r.ResinVolume, 110.38, 0.01);
  EXPECT_NEAR(r.VesselDiameter, 4.5, 1e-12);
  EXPECT_NEAR(r.BedDepth, 6.940, 1e-3);
  EXPECT_NEAR(r.OrganicLoad, 0.224, 1e-3);
  EXPECT_NEAR(r.NaohToSilica, 62.5, 0.1);
}

TEST_F(SbaLine, PlatingRinseWaterTakesTheReducedPath) {
  state.RunState.ProcessCode = 12;
  state.FeedWater.PlatingWeakAnions = 1;
  state.FeedWater.PlatingStrongAnions = 5;
  state.TreatedWaterSpec.AvgSilica = 0.001;
  sba->maxOrg = 0;
  DesignSbaColumn(ctx);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.warnings.empty());
  EXPECT_EQ(records.SbaDesign.TotalAnions, 6);
  EXPECT_NEAR(records.SbaDesign.ResinVolume, 500 * 6 / 480.0, 1e-9);
}

TEST_F(SbaLine, MissingEfficiencyIsEightyPerCent) {
  state.RunState.AskDesignParams = core::FlagFalse;
  stores.WriteRegenValue(core::StoRegVa::SbaNaohDosage, 60);
  stores.WriteRegenValue(core::StoRegVa::SbaSafetyCoefficient, 0.8);
  DesignSbaColumn(ctx);
  EXPECT_EQ(records.SbaDesign.OrganicsRemoval, 80);
  EXPECT_NEAR(records.SbaDesign.OrganicLoad, 0.8 * 2 * 500 / 3125, 1e-12);
}

TEST_F(SbaLine, DeclinedSilicaKeepsThreeDecimalsAndTheEndPointAbove) {
  // 0.8 x 0.3 = 0.24 > 0.1: declined; the requirement becomes 0.242, the end point 0.2 + 0.1 =
  // 0.30. With an end point of 0.1 it would fall to 0.2 below the average: it becomes 0.342.
  sba->silicaLeak = 0.3;
  state.TreatedWaterSpec.AvgSilica = 0.1;
  state.TreatedWaterSpec.EndSilica = 0.2;
  host.answers[core::Msg::SilicaNotAchieved] = {"7"};
  DesignSbaColumn(ctx);
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::SilicaNotAchieved}));
  // The question quotes the leakage the engineer decides on.
  using Quoted = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(host.quoted[core::Msg::SilicaNotAchieved], (Quoted{{"LeakSBA", "0.240"}}));
  EXPECT_NEAR(state.TreatedWaterSpec.AvgSilica, 0.242, 1e-12);
  EXPECT_NEAR(state.TreatedWaterSpec.EndSilica, 0.3, 1e-12);
  RunSbaDesignLoop(ctx);  // the re-run meets the replaced requirement: not asked again
  EXPECT_EQ(host.messages.size(), 1u);
  state.TreatedWaterSpec.AvgSilica = 0.1;
  state.TreatedWaterSpec.EndSilica = 0.1;
  DesignSbaColumn(ctx);
  EXPECT_NEAR(state.TreatedWaterSpec.EndSilica, 0.342, 1e-12);
}

TEST_F(SbaLine, RaisedNaohStopsAtTheResinMaximum) {
  // 0.001 mg/l less per g/l; the resin allows 70 g/l: 62.5 ... 70 are tried, 72.5 is refused:
  // message 93, the level stays at 70 with 0.8 x 0.29 = 0.232 mg/l; requirement 0.234, end 0.25.
  sba->silicaLeak = 0.3;
  sba->leakPerLevel = 0.001;
  sba->levelMax = 70;
  state.TreatedWaterSpec.AvgSilica = 0.1;
  state.TreatedWaterSpec.EndSilica = 0.2;
  host.answers[core::Msg::SilicaNotAchieved] = {"6"};
  DesignSbaColumn(ctx);
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::SilicaNotAchieved, core::Msg::SilicaNotAchievedAtMaxNaoh}));
  // The first question quotes the leakage at the level asked, the notice the best one reached.
  using Quoted = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(host.quoted[core::Msg::SilicaNotAchieved], (Quoted{{"LeakSBA", "0.240"}}));
  EXPECT_EQ(host.quoted[core::Msg::SilicaNotAchievedAtMaxNaoh], (Quoted{{"LeakSBA", "0.232"}}));
  EXPECT_NEAR(records.SbaDesign.RegenLevel, 70, 1e-12);
  EXPECT_NEAR(sba->LeakSBA, 0.232, 1e-12);
  EXPECT_NEAR(state.TreatedWaterSpec.AvgSilica, 0.234, 1e-12);
  EXPECT_NEAR(state.TreatedWaterSpec.EndSilica, 0.25, 1e-12);
}

TEST_F(SbaLine, TheLineAsksForTheSacThenForTheSbaInTurn) {
  // A co-flow line: the SAC leaves 200 ug/l as 347.8 ug/l NaOH (2.2417 uS/cm against 1 wanted:
  // message 31, declined); the SBA reads it: 0.303 ln(0.00125 x 347.83) + 1.11 = 0.8584, silica
  // 0.8 x 0.3 x 0.8584 = 0.2060 mg/l against 0.1: message 60, declined.
  state.PlantConfig.CationRegenSys = 5;
  state.TreatedWaterSpec.AvgConductivity = 1;
  state.TreatedWaterSpec.EndConductivity = 10;
  state.TreatedWaterSpec.AvgSilica = 0.1;
  state.TreatedWaterSpec.EndSilica = 0.5;
  sba->silicaLeak = 0.3;
  state.FeedWater.Calcium = 2;
  state.FeedWater.StrongAnions = 3;
  host.confirm["SAC"] = [](DesignParameterDialog& d) {
    d.CationParameter[5] = "100";
    d.CationParameter[1] = "0.9";
  };
  host.answers[core::Msg::ConductivityNotAchieved] = {"7"};
  host.answers[core::Msg::SilicaNotAchieved] = {"7"};
  DesignSacColumn(ctx);
  DesignSbaColumn(ctx);
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::ConductivityNotAchieved, core::Msg::SilicaNotAchieved}));
  EXPECT_NEAR(sac->NaLeak, 347.826, 1e-3);
  EXPECT_NEAR(sba->LeakSBA, 0.24 * (0.303 * std::log(0.00125 * 347.826) + 1.11), 1e-6);
  EXPECT_NEAR(state.TreatedWaterSpec.AvgSilica, 0.208, 1e-12);
}

TEST_F(SbaLine, CoFlowCationCorrectionNeedsASodiumLeakage) {
  state.PlantConfig.CationRegenSys = 5;
  sac->NaLeak = 0;  // no SAC stage left one
  DesignSbaColumn(ctx);
  EXPECT_NEAR(sba->LeakSBA, 0.016, 1e-12);
  sac->NaLeak = 800;  // 0.303 ln(0.00125 x 800) + 1.11 = 1.11
  DesignSbaColumn(ctx);
  EXPECT_NEAR(sba->LeakSBA, 0.016 * 1.11, 1e-12);
  slots.Sac.Release();
  EXPECT_NO_THROW(DesignSbaColumn(ctx));
}

TEST_F(SbaLine, SameInputsGiveTheSameDesign) {
  DesignSbaColumn(ctx);
  const SbaDesign first = records.SbaDesign;
  DesignSbaColumn(ctx);
  EXPECT_EQ(records.SbaDesign.AssumedSpecificFlow, first.AssumedSpecificFlow);
  EXPECT_EQ(records.SbaDesign.FlowAdjustCount, first.FlowAdjustCount);
  EXPECT_EQ(records.SbaDesign.ResinVolume, first.ResinVolume);
}

TEST_F(SbaLine, ScavengerEfficiencyOnlyWithAScavenger) {
  records.ScavengerDesign.OrganicsRemoval = 50;
  DesignSbaColumn(ctx);
  EXPECT_EQ(records.SbaDesign.OrganicsAfterScavenger, 2);
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  DesignSbaColumn(ctx);
  EXPECT_EQ(records.SbaDesign.OrganicsAfterScavenger, 1);
}

TEST_F(SbaLine, OrganicLoadCorrectedDeclinedOrAnsweredFromTheStore) {
  // 0.224 g/l against 0.1: Yes lowers the coefficient to 0.97 x 0.1 x 0.8 / 0.224 = 0.3464 and the
  // next pass brings the load under 0.1.
  sba->maxOrg = 0.1;
  sba->orgBrine = 0.2;
  host.warningAck = 0;
  DesignSbaColumn(ctx);
  ASSERT_EQ(host.warnings.size(), 1u);
  EXPECT_EQ(host.warnings[0].Kind, 1);
  EXPECT_NEAR(host.warnings[0].Cells[2], 0.224, 1e-12);
  EXPECT_TRUE(host.warnings[0].Empty[0]);
  EXPECT_LE(records.SbaDesign.OrganicLoad, 0.1);
  EXPECT_NEAR(records.SbaDesign.SafetyFactor, 0.97 * 0.1 * 0.8 / 0.224, 1e-12);
  // No: flag 17 and the design stays.
  host.warningAck = -1;
  DesignSbaColumn(ctx);
  EXPECT_EQ(Flag(core::StoWarn::SbaOrganicLoadHigh), 1);
  EXPECT_NEAR(records.SbaDesign.OrganicLoad, 0.224, 1e-12);
  // A re-run with the same parameters and the brine wash stored: no window, the brine-wash limit.
  host.keepSameData = true;
  host.warnings.clear();
  stores.WriteRegenValue(core::StoRegVa::AcceptBrineWash, 1);
  DesignSbaColumn(ctx);
  EXPECT_TRUE(host.warnings.empty());
  EXPECT_EQ(Flag(core::StoWarn::AnionOrganicLoadExceeded), 1);
  EXPECT_NEAR(records.SbaDesign.SafetyFactor, 0.97 * 0.2 * 0.8 / 0.224, 1e-12);
}

TEST_F(SbaLine, LowNaohForTheSilicaLoadRaisesTheLevel) {
  // 62.5 g/g below 100: Yes, then 5 % per pass without asking until 60 x 1.05^10 = 97.73 g/l
  // gives 101.8 g/g.
  sba->minNaohToSi = 100;
  host.warningAck = 0;
  DesignSbaColumn(ctx);
  ASSERT_EQ(host.warnings.size(), 1u);
  EXPECT_EQ(host.warnings[0].Kind, 2);
  EXPECT_TRUE(host.warnings[0].HighlightSilica);
  EXPECT_NEAR(records.SbaDesign.RegenLevel, 60 * std::pow(1.05, 10), 1e-9);
  EXPECT_EQ(Regen(core::StoRegVa::SbaNaohDosage), records.SbaDesign.RegenLevel);
  // Declined: flag 5.
  host.warningAck = -1;
  DesignSbaColumn(ctx);
  EXPECT_EQ(Flag(core::StoWarn::NaohLowForSilica), 1);
  EXPECT_EQ(records.SbaDesign.RegenLevel, 60);
}

TEST_F(SbaLine, SilicaLoadOfThirtyRescalesTheCoefficient) {
  auto& r = records.SbaDesign;
  r.TotalAnions = 3;
  r.RegenLevel = 60;
  r.SafetyFactor = 0.8;
  r.ResinVolume = 1;
  state.PlantInput.NetFlow = 30;
  state.PlantInput.RunTime = 1;  // 30 m3 on 1000 l
  state.FeedWater.Silica = 999;
  EXPECT_EQ(CheckSbaNaohToSilica(ctx), -1);
  EXPECT_NEAR(r.SilicaLoad, 29.97, 1e-9);
  state.FeedWater.Silica = 1000;
  EXPECT_EQ(CheckSbaNaohToSilica(ctx), 0);
  EXPECT_NEAR(r.SafetyFactor, 0.8 * 29.5 / 30, 1e-12);
  EXPECT_EQ(r.SilicaLoad, 29.5);
  EXPECT_EQ(Regen(core::StoRegVa::SbaSafetyCoefficient), r.SafetyFactor);
}

TEST_F(SbaLine, TunedVolumeEndsWhereTheCorrectionsCannotHelp) {
  // 200 l tuned with the NaOH kept: 60 kg / 0.2 m3 = 300 g/l; silica load 6 x 500 / 200 = 15 g/l,
  // 20 g/g below the 100 wanted; organics 0.7 x 2 x 500 / 200 = 3.5 > 1. Neither can be corrected
  // on a fixed volume and level: both are reported.
  stores.WriteCustomValue(core::StoCusPz::TuneSbaVolume, 200);
  stores.WriteCustomValue(core::StoCusPz::KeepChemicalAmounts, 1);
  stores.WriteRegenValue(core::StoRegVa::NaohAmount, 60);
  sba->maxOrg = 1;
  sba->minNaohToSi = 100;
  host.warningAck = 0;
  DesignSbaColumn(ctx);
  EXPECT_TRUE(host.warnings.empty());
  EXPECT_EQ(records.SbaDesign.ResinVolume, 0.2);
  EXPECT_NEAR(records.SbaDesign.RegenLevel, 300, 1e-9);
  EXPECT_EQ(Flag(core::StoWarn::SbaOrganicLoadHigh), 1);
  EXPECT_EQ(Flag(core::StoWarn::NaohLowForSilica), 1);
  EXPECT_EQ(Flag(core::StoWarn::DesignLoopNotSettled), 0);
  // A silica load of 30 g/l or more on the tuned volume is reported, not rescaled on every pass.
  state.FeedWater.Silica = 20;  // 50 g/l
  sba->minNaohToSi = 1;
  DesignSbaColumn(ctx);
  EXPECT_EQ(Flag(core::StoWarn::NaohLowForSilica), 1);
  EXPECT_EQ(Flag(core::StoWarn::DesignLoopNotSettled), 0);
}

}  // namespace
}  // namespace plz::design::test
