#include <gtest/gtest.h>

#include <cmath>

#include "core/StoreRecords.h"
#include "design/ModCalc_DeAlkSBA.h"
#include "design/ModCalc_DeNitr.h"
#include "design/SingleDesignFixture.h"
#include "design/modCalc_SCAV.h"

namespace plz::design::test {
namespace {

// Nitrate removal (process 8) on an SBA in nitrate service, counter-flow: NO3 1 meq/l (62 mg/l),
// Cl 2, SO4 1, m-alkalinity 2; 2 mg/l organics; 50 m3/h for 10 h; the engineer confirms 100 g/l
// NaCl, 0.9 and types 60 % organics removal.
class Nitrate : public SingleDesign {
 protected:
  Nitrate() {
    state.RunState.ProcessCode = 8;
    state.RunState.AskDesignParams = core::FlagTrue;
    state.PlantConfig.AnionRegenSys = 2;
    auto& fw = state.FeedWater;
    fw.Nitrate = 1;
    fw.Chloride = 2;
    fw.Sulfate = 1;
    fw.MAlkalinity = 2;
    fw.OrganicsPolar = 2;
    state.PlantInput.NetFlow = 50;
    state.PlantInput.RunTime = 10;
    sba = &Put<FakeSba>(slots.Sba);
    host.confirm["SBA"] = [](DesignParameterDialog& d) {
      d.AnionParameter[5] = "100";
      d.AnionParameter[1] = "0.9";
      d.AnionParameter[8] = "60";
    };
  }
  FakeSba* sba;
};

TEST_F(Nitrate, DesignsTheColumn) {
  // 0.9 x 400 = 360; V = 1 x 500 / 360 = 1.38889 m3; curve A 2.0189 m; D = 0.9359 -> 0.95 m;
  // area 0.708822 m2, depth 1.95944 m; nitrate leakage 5 mg/l; organics 0.6 x 2 x 500 / 1388.9 l.
  DesignNitrateSba(ctx);
  const auto& r = records.NitrateDesign;
  EXPECT_EQ(host.shown.at(0).AnionDosageCaption, "NaCl regeneration dosage");
  EXPECT_EQ(r.OrganicsRemoval, 60);  // the typed efficiency, not the resin's 70
  EXPECT_EQ(Regen(core::StoRegVa::SbaOrganicRemoval), 60);
  EXPECT_NEAR(r.OperatingCapacity, 360, 1e-9);
  EXPECT_NEAR(r.ResinVolume, 1.38889, 1e-5);
  EXPECT_NEAR(r.VesselDiameter, 0.95, 1e-12);
  EXPECT_NEAR(r.BedDepth, 1.95944, 1e-5);
  EXPECT_EQ(sba->LeakSBA, 5);
  EXPECT_NEAR(r.OrganicLoad, 0.6 * 2 * 500 / 1388.889, 1e-6);
  EXPECT_EQ(state.TreatedWaterSpec.EndSilica, 10);
  EXPECT_EQ(state.PlantInput.NetFlow, 50);  // no blending asked
  EXPECT_EQ(r.ChlorideRatio, 2);
  EXPECT_EQ(Flag(core::StoWarn::SbaCapacityState), 0);
  EXPECT_NEAR(r.RegenerantAmount, 138.889, 1e-3);
}

TEST_F(Nitrate, DesignsTheColumnInUsUnits) {
  // 2.92 gpg nitrate, 220.25 gpm x 10 h: V = 2.92 x 132150 / (0.9 x 8740) = 49.06 ft3 = 1.3893 m3;
  // co-flow: end point 25; curve C 0.9916 m; D = 1.3358 m x 3.281 = 4.383 ft -> 4.5 ft.
  SetMetric(false);
  const double c = state.UnitSystem.Concentration;
  auto& fw = state.FeedWater;
  fw.Nitrate = c;
  fw.Chloride = 2 * c;
  fw.Sulfate = c;
  fw.MAlkalinity = 2 * c;
  state.PlantInput.NetFlow = 50 * state.UnitSystem.FlowRate;
  state.PlantConfig.AnionRegenSys = 5;
  sba->nitrateCap = 400 * state.UnitSystem.Capacity;
  DesignNitrateSba(ctx);
  EXPECT_NEAR(records.NitrateDesign.ResinVolume, 49.06, 0.01);
  EXPECT_EQ(state.TreatedWaterSpec.EndSilica, 25);
  EXPECT_NEAR(records.NitrateDesign.VesselDiameter, 4.5, 1e-12);
}

TEST_F(Nitrate, BlendingTreatsTheShareThatMeetsTheWantedNitrate) {
  // 100 m3/h blended to 30 mg/l (N = 62, leakage 5): (29 x 100 - 100 x 62) / (5 - 62) = 57.895.
  state.PlantInput.TotalFlow = 100;
  state.TreatedWaterSpec.EndConductivity = 30;
  DesignNitrateSba(ctx);
  EXPECT_NEAR(state.PlantInput.NetFlow, 3300 / 57.0, 1e-9);
  EXPECT_NEAR(records.NitrateDesign.ResinVolume, 3300 / 57.0 * 10 / 360, 1e-9);
}

TEST_F(Nitrate, LowCapacityAndAFeedWithoutNitrate) {
  sba->nitrateCap = 100;
  DesignNitrateSba(ctx);
  EXPECT_EQ(Flag(core::StoWarn::SbaCapacityState), 2);
  state.FeedWater.Nitrate = 0;
  EXPECT_THROW(DesignNitrateSba(ctx), core::CalcError);
}

TEST_F(Nitrate, DeclinedOrganicsAreRememberedDuringTheVesselScan) {
  sba->maxOrg = 0.1;
  state.RunState.CustomVesselMode = 2;
  state.RunState.VesselSelect = 1;
  DesignNitrateSba(ctx);
  EXPECT_EQ(host.warnings.size(), 1u);
  EXPECT_EQ(state.ScanMemo.Organics, core::scan_memo::Declined);
  EXPECT_EQ(Flag(core::StoWarn::SbaOrganicLoadHigh), 1);
  DesignNitrateSba(ctx);
  EXPECT_EQ(host.warnings.size(), 1u);  // not asked again
  EXPECT_EQ(Flag(core::StoWarn::SbaOrganicLoadHigh), 1);
}

TEST_F(Nitrate, CorrectionOnATunedVolumeIsReportedNotRepeated) {
  stores.WriteCustomValue(core::StoCusPz::TuneSbaVolume, 1);  // m3 as stored
  sba->maxOrg = 0.1;
  state.ScanMemo.Organics = core::scan_memo::Corrected;  // corrected earlier in the scan: would correct without asking
  DesignNitrateSba(ctx);
  EXPECT_EQ(records.NitrateDesign.ResinVolume, 1);
  EXPECT_NEAR(records.NitrateDesign.OperatingCapacity, 500, 1e-9);
  EXPECT_EQ(Flag(core::StoWarn::SbaOrganicLoadHigh), 1);
  EXPECT_EQ(Flag(core::StoWarn::DesignLoopNotSettled), 0);
}

// Dealkalisation on SBA (process 4): total anions 4, chloride 1, 4.4 mg/l CO2 (ionic load 3.1);
// 2 mg/l organics; 50 m3/h for 10 h; 120 g/l NaCl, 0.9, typed 50 % removal.
class Dealk : public SingleDesign {
 protected:
  Dealk() {
    state.RunState.ProcessCode = 4;
    state.RunState.AskDesignParams = core::FlagTrue;
    state.PlantConfig.AnionRegenSys = 2;
    state.FeedWater.TotalAnions = 4;
    state.FeedWater.Chloride = 1;
    state.FeedWater.FreeCo2 = 4.4;
    state.FeedWater.OrganicsPolar = 2;
    state.PlantInput.NetFlow = 50;
    state.PlantInput.RunTime = 10;
    sba = &Put<FakeSba>(slots.Sba);
    host.confirm["SBA"] = [this](DesignParameterDialog& d) {
      d.AnionParameter[5] = "120";
      d.AnionParameter[1] = "0.9";
      d.AnionParameter[8] = "50";
      d.AnionParameter[6] = caustic;
      d.Choices.ChkAddOH = caustic.empty() ? 0 : 1;
    };
  }
  FakeSba* sba;
  std::string caustic;
};

TEST_F(Dealk, DesignsTheColumn) {
  // Base 500 + chloride 1 (the fake adds the chloride it is handed) = 501; 0.9 x 501 = 450.9;
  // V = 3.1 x 500 / 450.9 = 3.43757 m3; curve A 2.3470 m; D = 1.3656 -> 1.4 m; area 1.53938 m2,
  // depth 2.23309 m; NaCl 120 x 3.43757 = 412.51 kg; organics 0.5 x 2 x 500 / 3437.57 = 0.1455.
  DesignDealkSba(ctx);
  const auto& r = records.DealkSbaDesign;
  EXPECT_NEAR(r.IonicLoad, 3.1, 1e-12);
  EXPECT_EQ(sba->BaseCapSBA, 501);
  EXPECT_NEAR(r.ResinVolume, 3.43757, 1e-5);
  EXPECT_NEAR(r.VesselDiameter, 1.4, 1e-12);
  EXPECT_NEAR(r.BedDepth, 2.23309, 1e-5);
  EXPECT_NEAR(r.RegenerantAmount, 412.508, 1e-3);
  EXPECT_EQ(r.CausticAmount, 0);
  EXPECT_EQ(r.OrganicsRemoval, 50);
  EXPECT_NEAR(r.OrganicLoad, 0.14545, 1e-5);
  EXPECT_EQ(Regen(core::StoRegVa::DealkNaohDosage), 0);
}

TEST_F(Dealk, ChlorideIsHandedInTheHeldUnitInUsUnits) {
  // US: chloride 2.92 gpg is handed as it is held; the members convert it once.
  SetMetric(false);
  const double c = state.UnitSystem.Concentration;
  state.FeedWater.TotalAnions = 4 * c;
  state.FeedWater.Chloride = c;
  state.PlantInput.NetFlow = 50 * state.UnitSystem.FlowRate;
  DesignDealkSba(ctx);
  EXPECT_NEAR(sba->BaseCapSBA, 500 + c, 1e-12);
  EXPECT_NEAR(records.DealkSbaDesign.IonicLoad, 3.1 * c, 1e-6);
}

TEST_F(Dealk, NaohInTheBrineSelectsItsCapacity) {
  caustic = "10";
  DesignDealkSba(ctx);
  EXPECT_EQ(sba->BaseCapSBA, 701);
  EXPECT_EQ(records.DealkSbaDesign.CausticLevel, 10);
  EXPECT_NEAR(records.DealkSbaDesign.CausticAmount, 10 * records.DealkSbaDesign.ResinVolume, 1e-12);
  EXPECT_EQ(Regen(core::StoRegVa::DealkNaohDosage), 10);
}

TEST_F(Dealk, OrganicLoadAboveTheLimitIsCorrected) {
  sba->maxOrg = 0.1;
  host.warningAck = 0;
  DesignDealkSba(ctx);
  ASSERT_EQ(host.warnings.size(), 1u);
  EXPECT_LE(records.DealkSbaDesign.OrganicLoad, 0.1 + 1e-12);
  EXPECT_NEAR(records.DealkSbaDesign.SafetyFactor, 0.9 * 0.1 / 0.14545, 1e-4);
}

TEST_F(Dealk, TunedVolumeWithKeptAmounts) {
  stores.WriteCustomValue(core::StoCusPz::TuneSbaVolume, 2);
  stores.WriteCustomValue(core::StoCusPz::KeepChemicalAmounts, 1);
  stores.WriteRegenValue(core::StoRegVa::NaclAmount, 300);
  stores.WriteRegenValue(core::StoRegVa::NaohAmount, 20);
  sba->maxOrg = 0.1;
  state.ScanMemo.Organics = core::scan_memo::Corrected;
  DesignDealkSba(ctx);
  const auto& r = records.DealkSbaDesign;
  EXPECT_EQ(r.ResinVolume, 2);
  EXPECT_EQ(r.RegenLevel, 150);
  EXPECT_EQ(r.CausticLevel, 10);
  EXPECT_NEAR(r.OperatingCapacity, 3.1 * 500 / 2, 1e-9);
  EXPECT_EQ(Flag(core::StoWarn::SbaOrganicLoadHigh), 1);
  EXPECT_EQ(Flag(core::StoWarn::DesignLoopNotSettled), 0);
}

// The organic scavenger alone (process 14): 25 m3/h, 4 mg/l organics; 100 g/l NaCl with 10 g/l
// NaOH, coefficient 1, 60 % removal.
class Scavenger : public SingleDesign {
 protected:
  Scavenger() {
    state.RunState.ProcessCode = 14;
    state.RunState.AskDesignParams = core::FlagTrue;
    state.FeedWater.OrganicsPolar = 4;
    state.PlantInput.NetFlow = 25;
    state.PlantInput.RunTime = 0;
    Put<FakeScavenger>(slots.Scavenger);
    host.confirm["SCAV"] = [](DesignParameterDialog& d) {
      d.AnionParameter[5] = "100";
      d.AnionParameter[6] = "10";
      d.AnionParameter[1] = "1.0";
      d.AnionParameter[8] = "60";
      d.Choices.ChkAddOH = 1;
    };
  }
};

TEST_F(Scavenger, DesignsTheStandAloneScavenger) {
  // 25 / 12.5 = 2 m3; brine counted as 2 x 10 + 100 = 120 g/l: 12 g/l per run; 2000 l x 12 /
  // (0.6 x 4) = 10000 m3 = 400 h, which becomes the plant's run. Curve E 1.4504 m; D = 1.3250 ->
  // 1.3 m; area 1.32732, depth 1.50680 m; 18.8 m/h.
  DesignScavenger(ctx);
  const auto& r = records.ScavengerDesign;
  EXPECT_EQ(host.shown.at(0).ExchangerCode, "SCAV");
  EXPECT_EQ(r.ResinVolume, 2);
  EXPECT_NEAR(r.OrganicLoading, 12, 1e-12);
  EXPECT_NEAR(r.NetThroughput, 10000, 1e-9);
  EXPECT_NEAR(state.PlantInput.RunTime, 400, 1e-9);
  EXPECT_NEAR(r.VesselDiameter, 1.3, 1e-12);
  EXPECT_NEAR(r.BedDepth, 1.50680, 1e-5);
  EXPECT_NEAR(r.Velocity, 25 / 1.32732, 1e-4);
  EXPECT_EQ(Regen(core::StoRegVa::ScavNaohDosage), 10);
  EXPECT_EQ(Regen(core::StoRegVa::ScavOrganicRemoval), 60);
}

TEST_F(Scavenger, DesignsTheStandAloneScavengerInUsUnits) {
  // 110.1 gpm: 110.1 / (12.5 x 0.125) = 70.48 ft3 = 1.996 m3; curve E 1.4499 m; D = 1.3239 m x
  // 3.281 = 4.344 ft -> 4.5 ft.
  SetMetric(false);
  state.PlantInput.NetFlow = 25 * state.UnitSystem.FlowRate;
  DesignScavenger(ctx);
  EXPECT_NEAR(records.ScavengerDesign.ResinVolume, 70.48, 0.01);
  EXPECT_NEAR(records.ScavengerDesign.VesselDiameter, 4.5, 1e-12);
}

TEST_F(Scavenger, RunLimitsAndStretches) {
  // 0.1 mg/l organics would last 16000 h: capped at 2160 h = 54000 m3, loading 0.6 x 0.1 x 54000
  // / 2000 = 1.62 g/l.
  state.FeedWater.OrganicsPolar = 0.1;
  DesignScavenger(ctx);
  EXPECT_NEAR(records.ScavengerDesign.NetThroughput, 54000, 1e-9);
  EXPECT_NEAR(records.ScavengerDesign.OrganicLoading, 1.62, 1e-12);
  // Plant run 500 h against 400 h: the bed grows by 2.5 % ten times (512 h).
  state.FeedWater.OrganicsPolar = 4;
  state.PlantInput.RunTime = 500;
  DesignScavenger(ctx);
  EXPECT_NEAR(records.ScavengerDesign.ResinVolume, 2 * std::pow(1.025, 10), 1e-9);
  EXPECT_EQ(state.PlantInput.RunTime, 500);
  // Plant run 2000 h: at 5 BV/h (38 steps) the plant's run is shortened to the bed's.
  state.PlantInput.RunTime = 2000;
  DesignScavenger(ctx);
  EXPECT_NEAR(records.ScavengerDesign.ResinVolume, 2 * std::pow(1.025, 38), 1e-9);
  EXPECT_NEAR(state.PlantInput.RunTime, 400 * std::pow(1.025, 38), 1e-6);
  // Water without organics: the longest run, no failure.
  state.FeedWater.OrganicsPolar = 0;
  state.PlantInput.RunTime = 0;
  DesignScavenger(ctx);
  EXPECT_NEAR(records.ScavengerDesign.NetThroughput, 54000, 1e-9);
  EXPECT_NEAR(state.PlantInput.RunTime, 2160, 1e-9);
}

TEST_F(Scavenger, AheadOfALineWithACustomVolume) {
  state.RunState.ProcessCode = 1;
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  state.PlantInput.RunTime = 10;
  stores.WriteCustomValue(core::StoCusPz::TuneScavengerVolume, 1500);
  DesignScavenger(ctx);
  EXPECT_EQ(records.ScavengerDesign.ResinVolume, 1.5);
  EXPECT_EQ(records.ScavengerDesign.ServiceFlow, 25);
  EXPECT_EQ(state.PlantInput.RunTime, 10);
}

}  // namespace
}  // namespace plz::design::test
