#include <gtest/gtest.h>

#include <cmath>

#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/ModCalc_SAC.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

// A demineralisation line with a single SAC and a single SBA, counter-flow packed beds, HCl:
// Ca 2, Mg 1, Na 1 meq/l (4 meq/l of cations), strong anions 3, m-alkalinity 1; 50 m3/h for
// 10 h; the engineer confirms 100 g/l and a safety coefficient of 0.9.
class SacLine : public SingleDesign {
 protected:
  SacLine() {
    auto& c = state.PlantConfig;
    c.CationLayout = 2;
    c.AnionLayout = 2;
    c.CationRegenSys = 2;
    state.RunState.AskDesignParams = core::FlagTrue;
    state.PlantInput.DegasifierPos = core::degasifier::None;
    state.TreatedWaterSpec.AvgConductivity = 5;
    state.TreatedWaterSpec.EndConductivity = 10;
    sac = &Put<FakeSac>(slots.Sac);
    SetWater(1.0);
    host.confirm["SAC"] = [](DesignParameterDialog& d) {
      d.CationParameter[5] = "100";
      d.CationParameter[1] = "0.9";
    };
  }
  // The feed in meq/l held in the unit system; `flow` the net flow in m3/h.
  void SetWater(double conc, double flow = 50) {
    auto& fw = state.FeedWater;
    fw.Calcium = 2 * conc;
    fw.Magnesium = 1 * conc;
    fw.Sodium = 1 * conc;
    fw.StrongAnions = 3 * conc;
    fw.MAlkalinity = 1 * conc;
    fw.FreeCo2 = 5;
    fw.SodiumPct = 25;
    fw.AlkalinityPct = 25;
    fw.MagnesiumPct = 33;
    state.PlantInput.NetFlow = flow * state.UnitSystem.FlowRate;
    state.PlantInput.RunTime = 10;
  }
  FakeSac* sac;
};

TEST_F(SacLine, DesignsTheColumnOfTheLineMetric) {
  // Capacity 0.9 x 1000 = 900 eq/m3; W = 50 x 10 = 500 m3; V = 4 x 500 / 900 = 2.2222 m3.
  // Curve A: h = 0.362 ln 2.2222 + 1.9 = 2.1891 m; D = sqrt(4 x 2.2222 / (pi 2.1891)) = 1.137
  // -> 1.1 m; area pi/4 1.1^2 = 0.95033 m2 (no wall in the empty default table), depth 2.3384 m.
  // Leakage 200 ug/l x 0.9 = 180 as NaOH x 40/23 = 313.04; exp(1.031 ln 313.04 - 5.22587) =
  // 2.011 uS/cm, within the 5 required: no message.
  DesignSacColumn(ctx);
  const auto& r = records.SacDesign;
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].ExchangerCode, "SAC");
  EXPECT_EQ(host.shown[0].CationParameter[5], "");  // nothing known yet
  EXPECT_NEAR(r.OperatingCapacity, 900, 1e-9);
  EXPECT_NEAR(r.ResinVolume, 2.22222, 1e-5);
  EXPECT_NEAR(r.VesselDiameter, 1.1, 1e-12);
  EXPECT_NEAR(r.VesselArea, 0.950332, 1e-6);
  EXPECT_NEAR(r.BedDepth, 2.33836, 1e-5);
  EXPECT_NEAR(state.PlantInput.RunTime, 10, 1e-12);
  EXPECT_NEAR(r.Conductivity, 2.011, 5e-4);
  EXPECT_NEAR(sac->NaLeak, 313.043, 1e-3);
  EXPECT_NEAR(r.RegenerantAmount, 222.222, 1e-3);
  EXPECT_NEAR(r.GrossFlow, 50, 1e-12);
  EXPECT_EQ(r.InjectionTime, 15);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Regen(core::StoRegVa::SacAcidDosage), 100);
  EXPECT_EQ(Regen(core::StoRegVa::SacSafetyCoefficient), 0.9);
  EXPECT_EQ(Regen(core::StoRegVa::SacSafetyCoefficientCopy), 0.9);
  EXPECT_EQ(r.ParamsKnown, core::FlagTrue);
  EXPECT_EQ(Flag(core::StoWarn::SacCapacityUnreasonable), 0);
  // The specific flow settled within 2 % of the one the volume gives (22.5 BV/h).
  EXPECT_NEAR(r.SpecificFlow, 22.5, 0.45);
  // The next design shows the stored values.
  DesignSacColumn(ctx);
  EXPECT_EQ(host.shown[1].CationParameter[5], "100.0");
  EXPECT_EQ(host.shown[1].CationParameter[1], "0.90");
}

TEST_F(SacLine, DesignsTheColumnOfTheLineInUsUnits) {
  // The same water: 4 x 2.92 = 11.68 gpg, 220.2 gpm for 10 h: W = 60 x 220.25 x 10 = 132150 gal;
  // capacity 0.9 x 21850 = 19665; V = 11.68 x 132150 / 19665 = 78.49 ft3 = 2.2228 m3; curve A
  // 2.1891 m; D = 1.1371 m x 3.281 = 3.731 ft -> 3.5 ft; area 9.6211 ft2; depth 8.158 ft.
  SetMetric(false);
  SetWater(state.UnitSystem.Concentration);
  sac->baseCap = 1000 * state.UnitSystem.Capacity;
  DesignSacColumn(ctx);
  const auto& r = records.SacDesign;
  EXPECT_NEAR(r.ResinVolume, 78.49, 0.01);
  EXPECT_NEAR(r.VesselDiameter, 3.5, 1e-12);
  EXPECT_NEAR(r.BedDepth, 8.158, 2e-3);
  EXPECT_NEAR(r.Conductivity, 2.011, 5e-4);
  EXPECT_NEAR(state.PlantInput.RunTime, 10, 1e-12);
}

// Each design starts its specific-flow search at 25 BV/h: one started where the last ended would
// settle elsewhere within the tolerance, and the same plant calculated again would differ.
TEST_F(SacLine, ASecondDesignStartsAfreshAndGivesTheFirstDesign) {
  DesignSacColumn(ctx);
  ASSERT_EQ(sac->specificFlows.front(), 25);
  const double volume = records.SacDesign.ResinVolume;
  ASSERT_NE(records.SacDesign.SpecificFlow, 25);  // the search moved on
  sac->specificFlows.clear();
  DesignSacColumn(ctx);
  EXPECT_EQ(sac->specificFlows.front(), 25);
  EXPECT_EQ(records.SacDesign.ResinVolume, volume);
}

TEST_F(SacLine, InjectionTimeByAcidAndSystem) {
  struct Row {
    std::int16_t acid, system;
    double minutes;
  };
  for (const Row& row : {Row{0, 2, 15}, Row{1, 2, 20}, Row{0, 5, 20}}) {
    state.PlantConfig.AcidType = row.acid;
    state.PlantConfig.CationRegenSys = row.system;
    DesignSacColumn(ctx);
    EXPECT_EQ(records.SacDesign.InjectionTime, row.minutes) << row.acid << "/" << row.system;
  }
}

TEST_F(SacLine, ConductivityDeclinedReplacesTheRequirementOnce) {
  // Expected 2.011 > 1 required: the engineer declines; 2.011 x 1.2 >= 2 gives the end point
  // 1.5 x 2.011 = 3.0, the average 2.0; the regeneration re-run does not ask again.
  state.TreatedWaterSpec.AvgConductivity = 1;
  state.TreatedWaterSpec.EndConductivity = 2;
  host.answers[core::Msg::ConductivityNotAchieved] = {"7"};
  DesignSacColumn(ctx);
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::ConductivityNotAchieved}));
  using Quoted = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(host.quoted[core::Msg::ConductivityNotAchieved], (Quoted{{"Conductivity", "2.01"}}));
  EXPECT_EQ(Flag(core::StoWarn::SacLeakHigh), 1);
  EXPECT_NEAR(state.TreatedWaterSpec.EndConductivity, 3.0, 1e-12);
  EXPECT_NEAR(state.TreatedWaterSpec.AvgConductivity, 2.0, 1e-12);
  RunSacDesignLoop(ctx);
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(SacLine, RaisedLevelStopsAtTheResinMaximum) {
  // 1 ug/l less leakage per g/l; 1.5 uS/cm wanted, the resin allows up to 110 g/l. Yes raises the
  // level in steps of 2.5 to 110 (190 ug/l: 1.9074 uS/cm); 112.5 is refused: message 32, the level
  // stays at 110, the end point grows by 1.9074 - 1.5 to 3.4 and the average becomes 1.9.
  sac->leakPerLevel = 1;
  sac->levelMax = 110;
  state.TreatedWaterSpec.AvgConductivity = 1.5;
  state.TreatedWaterSpec.EndConductivity = 3;
  host.answers[core::Msg::ConductivityNotAchieved] = {"6"};
  DesignSacColumn(ctx);
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::ConductivityNotAchieved, core::Msg::MinConductivityAtMaxAcid}));
  EXPECT_EQ(records.SacDesign.RegenLevel, 110);
  EXPECT_NEAR(records.SacDesign.Conductivity, 1.9074, 1e-4);
  EXPECT_NEAR(state.TreatedWaterSpec.EndConductivity, 3.4, 1e-12);
  EXPECT_NEAR(state.TreatedWaterSpec.AvgConductivity, 1.9, 1e-12);
  EXPECT_NEAR(records.SacDesign.RegenerantAmount, 110 * records.SacDesign.ResinVolume, 1e-9);
  EXPECT_EQ(Flag(core::StoWarn::SacLeakHigh), 1);
}

TEST_F(SacLine, RaisedLevelThatMeetsTheRequirement) {
  // 2 ug/l less per g/l: 105 g/l leaves 190 ug/l (1.9074 uS/cm), below the 1.95 wanted.
  sac->leakPerLevel = 2;
  state.TreatedWaterSpec.AvgConductivity = 1.95;
  host.answers[core::Msg::ConductivityNotAchieved] = {"6"};
  DesignSacColumn(ctx);
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::ConductivityNotAchieved}));
  EXPECT_EQ(records.SacDesign.RegenLevel, 105);
  EXPECT_EQ(Flag(core::StoWarn::SacLeakHigh), 0);
}

TEST_F(SacLine, SpecificFlowAbove125StretchesTheRun) {
  // 500 m3/h for 1 h on 2.2 m3 would be 225 BV/h: the run is stretched until the volume holds
  // the flow at 125 BV/h within the tolerance.
  SetWater(1.0, 500);
  state.PlantInput.RunTime = 1;
  DesignSacColumn(ctx);
  const auto& r = records.SacDesign;
  EXPECT_NEAR(r.SpecificFlow, 125, 125 * 0.025);
  EXPECT_GT(state.PlantInput.RunTime, 1.7);
  EXPECT_NEAR(state.PlantInput.NetFlow / r.ResinVolume, r.SpecificFlow, r.SpecificFlow * 0.021);
  EXPECT_EQ(Flag(core::StoWarn::DesignLoopNotSettled), 0);
}

TEST_F(SacLine, PlatingRinseWaterSkipsTheConductivityCheck) {
  for (std::int16_t process : {12, 13}) {
    state.RunState.ProcessCode = process;
    state.FeedWater.PlatingCations = 8;
    state.TreatedWaterSpec.AvgConductivity = 0.1;
    DesignSacColumn(ctx);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(records.SacDesign.TotalCations, 8);
    EXPECT_NEAR(records.SacDesign.ResinVolume, 8 * 500 / 900.0, 1e-9);  // one pass
    EXPECT_EQ(sac->kSAC4, 1);
  }
}

TEST_F(SacLine, SodiumShareIsClampedInTheFeedRecord) {
  for (auto [given, used] : {std::pair{3.0, 5.0}, std::pair{90.0, 80.0}, std::pair{40.0, 40.0}}) {
    state.FeedWater.SodiumPct = given;
    DesignSacColumn(ctx);
    EXPECT_EQ(state.FeedWater.SodiumPct, used);
  }
}

TEST_F(SacLine, CustomVolumeIsEnteredInTheDeliveredForm) {
  // 1000 litres: 1 m3 for a resin delivered in sodium form, 1 / 1.05 m3 delivered in hydrogen form;
  // the capacity follows: 4 x 500 / V.
  stores.WriteCustomValue(core::StoCusPz::TuneSacVolume, 1000);
  DesignSacColumn(ctx);
  EXPECT_NEAR(records.SacDesign.ResinVolume, 1, 1e-12);
  EXPECT_NEAR(records.SacDesign.OperatingCapacity, 2000, 1e-9);
  state.PlantConfig.CationHForm = core::FlagTrue;
  sac->SwellinG = 1.05;
  DesignSacColumn(ctx);
  EXPECT_NEAR(records.SacDesign.ResinVolume, 1 / 1.05, 1e-12);
  EXPECT_NEAR(records.SacDesign.OperatingCapacity, 2000 * 1.05, 1e-9);
}

TEST_F(SacLine, KeptChemicalAmountOnACustomVolumeFixesTheLevel) {
  // 180 kg of acid on 1.2 m3: 150 g/l. The conductivity requirement is not met, but the level
  // cannot be raised: no question, the requirement is replaced at once.
  stores.WriteCustomValue(core::StoCusPz::TuneSacVolume, 1200);
  stores.WriteCustomValue(core::StoCusPz::KeepChemicalAmounts, 1);
  stores.WriteRegenValue(core::StoRegVa::AcidAmount, 180);
  state.TreatedWaterSpec.AvgConductivity = 1;
  host.answers[core::Msg::ConductivityNotAchieved] = {"6"};
  DesignSacColumn(ctx);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_NEAR(records.SacDesign.RegenLevel, 150, 1e-9);
  EXPECT_EQ(Flag(core::StoWarn::SacLeakHigh), 1);
  EXPECT_EQ(Flag(core::StoWarn::DesignLoopNotSettled), 0);
}

TEST_F(SacLine, LeakageByUnitOfTheModelAndTheStageThatFollows) {
  // Co-flow, leakage 0.5 % of 3 meq/l strong anions: 1000 x 23 x 0.03 x 0.5 = 345 ug/l Na,
  // x 40/23 = 600: exp(1.031 ln 600 - 5.22587) = 3.9328. A co-flow class that answers in ug/l
  // (200) is taken as it is: 347.83 -> 2.2417. After a WBA (anion layout 1): 180 ug/l x 58.5/23
  // = 457.83 as NaCl with 1 x 44 + 5 = 49 mg/l CO2: exp(0.991 ln 0.45783 + 0.79) +
  // exp(0.552 ln 49 + 0.0095) = 1.0159 + 8.6519 = 9.6678.
  state.TreatedWaterSpec.AvgConductivity = 20;
  struct Row {
    std::int16_t system, anionLayout;
    resins::NaLeakUnit unit;
    double leak, conductivity;
  };
  const Row rows[] = {
      {5, 2, resins::NaLeakUnit::PercentOfStrongAnions, 0.5, 3.9328},
      {5, 2, resins::NaLeakUnit::MicrogramsPerLitreNa, 200, 2.2417},
      {2, 1, resins::NaLeakUnit::MicrogramsPerLitreNa, 200, 9.6678},
  };
  for (const Row& row : rows) {
    state.PlantConfig.CationRegenSys = row.system;
    state.PlantConfig.AnionLayout = row.anionLayout;
    sac->unit = row.unit;
    sac->naLeak = row.leak;
    DesignSacColumn(ctx);
    EXPECT_NEAR(records.SacDesign.Conductivity, row.conductivity, 2e-4) << row.system << "/" << row.anionLayout;
  }
}

TEST_F(SacLine, StoredParametersWithoutTheDialog) {
  state.RunState.AskDesignParams = core::FlagFalse;
  stores.WriteRegenValue(core::StoRegVa::SacAcidDosage, 80);
  stores.WriteRegenValue(core::StoRegVa::SacSafetyCoefficient, 0.85);
  DesignSacColumn(ctx);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(records.SacDesign.RegenLevel, 80);
  EXPECT_NEAR(records.SacDesign.OperatingCapacity, 850, 1e-9);
  EXPECT_EQ(Regen(core::StoRegVa::SacSafetyCoefficientCopy), 0.85);
}

}  // namespace
}  // namespace plz::design::test
