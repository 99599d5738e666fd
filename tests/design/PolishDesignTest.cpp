#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/CalcError.h"
#include "core/Engineering.h"
#include "core/StoreRecords.h"
#include "design/FakePolishModels.h"
#include "design/ModCalC_PoLish.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

namespace sw = core::StoWarn;

class Polish : public SingleDesign {
 protected:
  Polish() { WriteDefaults(); }

  // A default table with the wall thicknesses (5 mm up to 1 m, 8 mm above) and the working
  // mixed-bed coefficient 1.
  void WriteDefaults() {
    for (bool metric : {true, false}) {
      std::vector<double> table(core::WorkingStores::DefaultRecordCount, 0);
      table[core::Defaults::WallUpTo950 - 1] = metric ? 5 : 0.2;
      table[core::Defaults::Wall1000To2500 - 1] = metric ? 8 : 0.3;
      table[core::Defaults::Wall2600To3500 - 1] = metric ? 10 : 0.4;
      table[core::Defaults::WallAbove3500 - 1] = metric ? 12 : 0.5;
      table[core::Defaults::WorkingMbCoefficient - 1] = 1;
      table[core::Defaults::MaxCrudLoadFe - 1] = 1;
      stores.WriteDefaultTable(metric, table);
    }
  }
  PolishDesign& d() { return records.PolishDesign; }
};

TEST_F(Polish, DepthCorrelationMeetsAtTenCubicMetres) {
  EXPECT_NEAR(PolishDesignDepth(ctx, 10), 0.217 * std::log(10.0) + 1.3, 1e-12);
  EXPECT_NEAR(PolishDesignDepth(ctx, 10), 1.7997, 1e-4);
  EXPECT_NEAR(PolishDesignDepth(ctx, 10.01), 0.865 * std::log(10.01) - 0.193, 1e-12);
}

TEST_F(Polish, DiametersRoundByUnitSystem) {
  struct Case {
    bool metric;
    double in, out;
  } cases[] = {{true, 0.97, 0.95}, {true, 1.04, 1.0}, {true, 0.93, 0.95}, {false, 3.20, 3.0}, {false, 3.30, 3.5}};
  for (const Case& c : cases) {
    SetMetric(c.metric);
    d().WorkDiameter = c.in;
    RoundPolishingDiameter(ctx);
    EXPECT_NEAR(d().WorkDiameter, c.out, 1e-12) << c.in;
  }
}

// Condensate loads: the leak loads from a cooling-water salinity or an average in-leakage, and
// the nominal anion share of the mixed bed from the loads.
TEST_F(Polish, CondensateLeakLoadsAndAnionShare) {
  state.RunState.ProcessCode = 6;
  Put<FakeMixedBed>(slots.Polishing);
  Put<FakeSac>(slots.Sac);
  Put<FakeSba>(slots.Sba);
  state.PlantConfig.PolishLayout = 1;
  state.PlantInput.NetFlow = 1000;
  state.PlantInput.CondenserLeakFlow = 0.1;
  state.PlantInput.CondenserLeakTds = 585;
  state.FeedWater.TotalCations = 0.05;
  state.FeedWater.TotalAnions = 0.03;
  state.FeedWater.Silica = 0.02;
  SetPolishingRegenLevels(ctx);
  EXPECT_NEAR(d().LeakCationLoad, 0.050995, 1e-6);
  EXPECT_NEAR(d().LeakAnionLoad, 0.030997, 1e-6);

  state.PlantInput.CondenserLeakFlow = 99999;
  state.PlantInput.CondenserLeakTds = 0.2;
  SetPolishingRegenLevels(ctx);
  EXPECT_NEAR(d().LeakCationLoad, 0.25, 1e-12);
  EXPECT_NEAR(d().LeakAnionLoad, 0.23, 1e-12);

  struct Share {
    double cl, al;
    std::int16_t layout;
    float share;
  } shares[] = {{1, 1, 1, 0.65F},    {5, 3, 1, 0.6399F}, {5, 1, 1, 0.5342F},
                {20, 1, 1, 0.4008F}, {100, 1, 1, 0.35F}, {100, 1, 8, 0.65F}};
  for (const Share& s : shares) {
    state.FeedWater.TotalCations = s.cl;
    state.FeedWater.TotalAnions = s.al;
    state.PlantConfig.PolishLayout = s.layout;
    SetPolishingRegenLevels(ctx);
    EXPECT_NEAR(d().MbAnionShare, s.share, 1e-4) << s.cl << "/" << s.al;
  }
}

// The design specific flow of condensate polishing by the load rule 105 - 100 x load, in bed
// volumes per hour (gpm/ft3 in US units), for the evaluation by design flows (B) and by entered
// run times (A): held at 20 from below, a custom value of the results window used as entered in B.
TEST_F(Polish, CondensateDesignSpecificFlowInBothUnitSystems) {
  struct Case {
    bool metric;
    bool runTimesEntered;
    double cl, al;  // meq/l
    double custom59;
    double flow;  // expected, the engineer's unit
  } cases[] = {
      {true, false, 0.05, 0.03, 0, 100},  {false, false, 0.05, 0.03, 0, 12.5}, {true, false, 0.85, 0.03, 0, 20},
      {false, false, 0.9, 0.03, 0, 2.5},  {true, false, 0.05, 0.03, 150, 150}, {true, false, 0.05, 0.03, 12, 20},
      {true, true, 0.05, 0.03, 0, 100},   {false, true, 0.05, 0.03, 0, 12.5},  {true, true, 0.9, 0.03, 0, 20},
      {true, true, 0.05, 0.03, 150, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.metric ? "metric " : "US ") + (c.runTimesEntered ? "A " : "B ") + std::to_string(c.cl) +
                 " custom " + std::to_string(c.custom59));
    SetMetric(c.metric);
    WriteDefaults();
    state.RunState.ProcessCode = 6;
    Put<FakeMixedBed>(slots.Polishing);
    Put<FakeSac>(slots.Sac);
    Put<FakeSba>(slots.Sba);
    state.PlantConfig.PolishLayout = 1;
    state.CustomEdit.MbRatio = core::ToFlag(c.custom59 > 0);
    stores.WriteCustomValue(core::StoCusPz::PolishDesignBvh2, c.custom59);
    stores.WriteWarnFlag(core::StoWarn::PolishRuntimeFixed, c.runTimesEntered ? 1 : 0);
    const double C = static_cast<double>(state.UnitSystem.Concentration);
    state.PlantInput.NetFlow = c.metric ? 500 : 2200;
    state.PlantInput.PolishRunMb = 500;
    state.FeedWater.TotalCations = c.cl * C;
    state.FeedWater.TotalAnions = c.al * C;
    state.FeedWater.Silica = 0.02;
    state.PlantInput.CondenserLeakFlow = 99999;
    SetPolishingRegenLevels(ctx);
    EXPECT_NEAR(d().MbSpecificFlow, c.flow, 1e-9 * c.flow);
  }
}

// The mixed-bed check: equal to the limit passes, above it widens the vessel one step; a custom
// limit of 0 counts as none; a limit of 0 or less from the resin is refused.
TEST_F(Polish, MixedBedPressureDropCheck) {
  auto& mb = Put<FakeMixedBed>(slots.Polishing);
  state.RunState.ProcessCode = 16;
  state.PlantInput.NetFlow = 20;
  d().VesselArea = 1;
  d().BedHeight = 1.5;
  d().VesselDiameter = 0.95;
  const double dp = mb.dpGradient * 1.5 * core::CalcWaterViscosity(20);
  stores.WriteCustomValue(core::StoCusPz::MaxDpMixedBed, dp);
  EXPECT_TRUE(CalcMixedBedPressureDrop(ctx));
  EXPECT_DOUBLE_EQ(d().VesselDiameter, 0.95);
  EXPECT_DOUBLE_EQ(d().Velocity, 20);
  EXPECT_EQ(Flag(sw::MbPressureDropHigh), 0);

  stores.WriteCustomValue(core::StoCusPz::MaxDpMixedBed, dp * 0.99);
  EXPECT_FALSE(CalcMixedBedPressureDrop(ctx));
  EXPECT_NEAR(d().VesselDiameter, 1.0, 1e-12);
  EXPECT_FALSE(CalcMixedBedPressureDrop(ctx));
  EXPECT_NEAR(d().VesselDiameter, 1.1, 1e-12);

  stores.WriteCustomValue(core::StoCusPz::MaxDpMixedBed, 0);
  mb.maxDp = dp * 0.5;
  EXPECT_FALSE(CalcMixedBedPressureDrop(ctx));
  EXPECT_DOUBLE_EQ(mb.MaxDpMB, dp * 0.5);
  EXPECT_EQ(Flag(sw::MbPressureDropHigh), 1);

  mb.maxDp = 0;
  EXPECT_THROW(CalcMixedBedPressureDrop(ctx), core::CalcError);
}

// The UPW bed: volume from the design specific flow, vessel at 1 m depth; a resin whose
// pressure-drop limit is 0 stops the sizing with an error instead of widening for ever.
TEST_F(Polish, UpwBedAndItsBoundedSizing) {
  auto& mb = Put<FakeMixedBed>(slots.Polishing);
  state.RunState.ProcessCode = 16;
  state.PlantInput.NetFlow = 50;
  mb.Bvh_PoLish = 50;
  DesignPolishing(ctx);
  EXPECT_DOUBLE_EQ(d().SacVolume, 1.0);
  EXPECT_NEAR(d().VesselDiameter, 1.1, 1e-12);  // 1.128 m at 1 m depth
  const double area = 3.14159265359 / 4 * (1.1 - 0.016) * (1.1 - 0.016);
  EXPECT_NEAR(d().VesselArea, area, 1e-9);
  EXPECT_NEAR(d().BedHeight, 1 / area, 1e-9);
  EXPECT_TRUE(core::IsSet(d().DpWithinLimit));

  mb.maxDp = 0;
  EXPECT_THROW(DesignPolishing(ctx), core::CalcError);
}

// The injection lowers the concentration by 2 % a pass until it lasts the minimum time; the
// record keeps 0.98 times the last concentration used.
TEST_F(Polish, InjectionConcentrationFallsUntilLongEnough) {
  Put<FakeMixedBed>(slots.Polishing);
  state.PlantConfig.PolishLayout = 1;
  state.PlantConfig.MbRegenMode = 1;
  state.RegenInput.Neutralisation = 1;
  records.NeutralBalance.AcidEqWeight = 36.5;
  records.NeutralBalance.NaOHEqWeight = 40;
  d().ServiceFlow = 10;
  state.PlantInput.PolishRunMb = 10;
  d().VesselArea = 1;
  d().VesselDiameter = 1.2;
  d().SacVolume = d().SbaVolume = 0.5;
  struct Case {
    double amount, concentration;
  } cases[] = {{100, 0.98 * 5.1}, {50, 5.1 * std::pow(0.98, 28)}};
  for (const Case& c : cases) {
    d().AcidAmount = d().CausticAmount = c.amount;
    CalcPolishingRegenVolumes(ctx);
    EXPECT_NEAR(d().AcidConcentration, c.concentration, 1e-9) << c.amount;
    EXPECT_NEAR(d().CausticConcentration, c.concentration, 1e-9) << c.amount;
  }
  d().AcidAmount = 0;
  EXPECT_THROW(CalcPolishingRegenVolumes(ctx), core::CalcError);
}

// The H/OH balance counts the equivalents of a cycle in the unit of the loads: in US units
// gallons times grains per gallon; with neutralisation the caustic is raised to balance the acid.
TEST_F(Polish, HohBalanceInBothUnitSystems) {
  auto& mb = Put<FakeMixedBed>(slots.Polishing);
  mb.velHoh = 50;  // every injection long enough at once
  state.PlantConfig.PolishLayout = 1;
  d().SacVolume = d().SbaVolume = 0.5;
  d().VesselArea = 1;
  d().VesselDiameter = 1.2;

  records.NeutralBalance.AcidEqWeight = 36.5;
  records.NeutralBalance.NaOHEqWeight = 40;
  d().ServiceFlow = 10;
  state.PlantInput.PolishRunMb = 100;
  d().CationLoad = 0.5;
  d().AnionLoad = 0.4;
  d().AcidAmount = 36.5;  // 1000 eq
  d().CausticAmount = 4;  // 100 eq
  state.RegenInput.Neutralisation = 0;
  CalcPolishingRegenVolumes(ctx);
  EXPECT_DOUBLE_EQ(d().CationEqRemoved, 500);
  EXPECT_DOUBLE_EQ(d().AnionEqRemoved, 400);
  EXPECT_NEAR(d().CausticBalanceAddition, 40 * (500 - (-300)) / 1000.0, 1e-9);
  EXPECT_NEAR(d().CausticAmount, 4 + 32, 1e-9);
  EXPECT_NEAR(d().SbaRegenLevel, 36 / 0.5, 1e-9);
  EXPECT_NEAR(d().ExcessAcidEq, d().ExcessCausticEq, 1e-9);

  SetMetric(false);
  WriteDefaults();
  records.NeutralBalance.AcidEqWeight = 0.1048;
  records.NeutralBalance.NaOHEqWeight = 0.1144;
  state.RegenInput.Neutralisation = 1;
  d().ServiceFlow = 44.05;
  d().CationLoad = 1.46;
  d().AnionLoad = 1.168;
  d().SacVolume = d().SbaVolume = 17;
  d().VesselArea = 10;
  d().VesselDiameter = 4;
  CalcPolishingRegenVolumes(ctx);
  EXPECT_NEAR(d().CationEqRemoved, 60 * 44.05 * 100 * 1.46, 1e-6);
  EXPECT_NEAR(d().AnionEqRemoved, 60 * 44.05 * 100 * 1.168, 1e-6);
}

TEST_F(Polish, NaohToSilicaLimitsLoadingAndRaisesLevel) {
  auto& mb = Put<FakeMixedBed>(slots.Polishing);
  d().ServiceFlow = 10;
  state.PlantInput.PolishRunMb = 100;
  d().InletSilica = 0.12;
  d().SbaVolume = 0.01;  // 10 litres: 12 g/l
  d().SbaSafetyFactor = 1;
  d().SbaRegenLevel = 14.25;  // 1.5 g NaOH per g SiO2 at 9.5 g/l
  mb.CapSBAtoSI = 20;
  CheckPolishingNaohToSilica(ctx);
  EXPECT_NEAR(d().SbaVolume, 0.01 * 12 / 9.5, 1e-12);
  EXPECT_NEAR(d().SbaSafetyFactor, 9.5 / 12, 1e-12);
  EXPECT_DOUBLE_EQ(d().SilicaLoading, 9.5);
  EXPECT_NEAR(d().NaohToSilicaRatio, 1.5, 1e-12);
  EXPECT_NEAR(d().SbaRegenLevel, 14.25 * 2.0 / 1.5, 1e-9);
  EXPECT_EQ(Flag(sw::PolisherThroughputLimit), 0);

  mb.CapSBAtoSI = 9.9;  // 9.5 x 1.05 reaches it
  CheckPolishingNaohToSilica(ctx);
  EXPECT_EQ(Flag(sw::PolisherThroughputLimit), 1);

  // Without silica there is no ratio: the level stays.
  d().InletSilica = 0;
  d().SilicaLoading = 0;
  const double level = d().SbaRegenLevel;
  EXPECT_NO_THROW(CheckPolishingNaohToSilica(ctx));
  EXPECT_DOUBLE_EQ(d().SbaRegenLevel, level);
}

TEST_F(Polish, OrganicLoadShortensThePolisherRun) {
  auto& mb = Put<FakeMixedBed>(slots.Polishing);
  state.RunState.ProcessCode = 9;
  d().Inputs.DiOrganics = 2;
  d().ServiceFlow = 10;
  d().SbaVolume = 0.1;
  state.PlantInput.PolishRunMb = 100;  // 10 g/l at 50 % retention
  mb.maxOrg = 10 / 1.5;
  CheckPolishingOrganics(ctx);
  EXPECT_EQ(Flag(sw::PolisherThroughputLimit), 2);
  EXPECT_NEAR(state.PlantInput.PolishRunMb, 100 * 0.98 / 1.5, 1e-9);
  EXPECT_NEAR(d().SbaOrganicLoad, 0.98 * mb.maxOrg, 1e-9);

  mb.maxOrg = 100;
  CheckPolishingOrganics(ctx);
  EXPECT_EQ(Flag(sw::PolisherThroughputLimit), 0);
}

// A cation polisher whose capacity would last 3000 h is held to 2160 h of gross flow.
TEST_F(Polish, CationPolisherRunIsCapped) {
  auto& p = Put<FakePolishCation>(slots.Polishing);
  auto& sac = Put<FakeSac>(slots.Sac);
  sac.NaLeak = 400;
  state.PlantConfig.PolishLayout = 4;
  state.PlantInput.RunTime = 20;
  stores.WriteRegenValue(core::StoRegVa::GrossFlowRate, 10);
  stores.WriteRegenValue(core::StoRegVa::SacThroughput, 200);
  DesignCationPolisher(ctx);
  EXPECT_DOUBLE_EQ(d().CationLoad, 2);  // 0.01 meq/l of sodium on 200 m3
  EXPECT_DOUBLE_EQ(d().SacVolume, 0.25);
  EXPECT_NEAR(d().PolisherCapacity, p.capacity * 2160 / 3000, 1e-3);
  EXPECT_NEAR(d().GrossThroughput - d().RegenWater, 21600, 1e-6);
  EXPECT_DOUBLE_EQ(d().AcidAmount, 120 * 0.25);
  EXPECT_GT(d().RegenWater, 0);
}

// A cation polisher designed after a mixed bed gives the same waters as on a fresh start: the
// bed's anion volume is not carried over.
TEST_F(Polish, CationPolisherIgnoresAnEarlierAnionBed) {
  Put<FakePolishCation>(slots.Polishing);
  Put<FakeSac>(slots.Sac).NaLeak = 400;
  state.PlantConfig.PolishLayout = 4;
  state.PlantInput.RunTime = 20;
  stores.WriteRegenValue(core::StoRegVa::GrossFlowRate, 10);
  stores.WriteRegenValue(core::StoRegVa::SacThroughput, 200);
  DesignCationPolisher(ctx);
  const PolishDesign fresh = d();
  d().SbaVolume = 3;
  d().CausticAmount = 240;
  DesignCationPolisher(ctx);
  EXPECT_EQ(d().SbaVolume, 0);
  EXPECT_EQ(d().CausticAmount, 0);
  EXPECT_DOUBLE_EQ(d().RegenWater, fresh.RegenWater);
  EXPECT_DOUBLE_EQ(d().GrossThroughput, fresh.GrossThroughput);
}

// A ready-to-use working mixed bed: the levels are the resins' highest, the safety coefficients
// the engineer's, so the bed gets a capacity on a fresh start.
TEST_F(Polish, ReadyWorkingBedTakesItsSafetyFactors) {
  Put<FakeMixedBed>(slots.Polishing);
  Put<FakeSac>(slots.Sac);
  Put<FakeSba>(slots.Sba);
  auto& c = state.PlantConfig;
  c.CationRegenSys = 6;
  c.CationLayout = c.AnionLayout = 9;
  c.ReadyToUse = core::FlagTrue;
  state.RunState.AskDesignParams = core::FlagTrue;
  state.FeedWater.TotalCations = 2;
  state.FeedWater.StrongAnions = 1.5;
  state.PlantInput.NetFlow = 10;
  state.PlantInput.RunTime = 10;
  host.confirm["SAC"] = [](DesignParameterDialog& dlg) { dlg.CationParameter[1] = "0.9"; };
  host.confirm["SBA"] = [](DesignParameterDialog& dlg) {
    dlg.AnionParameter[1] = "0.8";
    dlg.AnionParameter[8] = "70";
  };
  DesignPolishing(ctx);
  EXPECT_DOUBLE_EQ(d().SacRegenLevel, 200);
  EXPECT_DOUBLE_EQ(d().SbaRegenLevel, 160);
  EXPECT_DOUBLE_EQ(d().SacSafetyFactor, 0.9);
  EXPECT_DOUBLE_EQ(d().SbaSafetyFactor, 0.8);
  EXPECT_GT(d().SacCapacity, 0);
  EXPECT_GT(d().SacVolume, 0);
  EXPECT_GT(d().VesselDiameter, 0);
  EXPECT_TRUE(core::IsSet(d().ParamsKnown));
  EXPECT_EQ(Flag(sw::PolishLoopBound), 0);
}

// Loops fed a zero input end with a calculation error or a recorded failure, never a hang.
TEST_F(Polish, ZeroInputsEndTheLoops) {
  Put<FakeMixedBed>(slots.Polishing);
  Put<FakeSac>(slots.Sac);
  Put<FakeSba>(slots.Sba);
  auto& c = state.PlantConfig;
  c.CationRegenSys = 6;
  c.CationLayout = c.AnionLayout = 9;
  state.FeedWater.TotalCations = 2;
  state.FeedWater.StrongAnions = 1.5;
  state.PlantInput.NetFlow = 10;
  state.PlantInput.RunTime = 10;
  d().SacSafetyFactor = 1;
  d().SbaSafetyFactor = 0;  // no anion capacity
  EXPECT_THROW(RunPolishingLoop(ctx), core::CalcError);

  // A custom cation volume with no anion volume: the share rule would grow 0 for ever.
  d().SbaSafetyFactor = 1;
  d().SbaVolume = 0;
  state.CustomEdit.MbRatio = core::FlagTrue;
  stores.WriteCustomValue(core::StoCusPz::PolishCationVolume, 0.5);
  stores.WriteCustomValue(core::StoCusPz::PolishAnionVolume, 0);
  EXPECT_THROW(RunPolishingLoop(ctx), core::CalcError);

  // Condensate [SAC]-[MB] with run times fixed but none entered for the lead SAC: the evaluation
  // ends on the zero volume and the design goes on.
  state.CustomEdit.MbRatio = core::FlagFalse;
  state.RunState.ProcessCode = 6;
  c.CationLayout = c.AnionLayout = 0;
  c.CationRegenSys = 22;
  c.PolishLayout = 7;
  state.FeedWater.TotalCations = 0.05;
  state.FeedWater.TotalAnions = 0.03;
  state.FeedWater.Silica = 0.02;
  state.PlantInput.NetFlow = 500;
  stores.WriteWarnFlag(sw::PolishRuntimeFixed, 1);
  const std::size_t before = host.Skips().Count();
  EXPECT_NO_THROW(DesignPolishing(ctx));
  EXPECT_GT(host.Skips().Count(), before);
}

}  // namespace
}  // namespace plz::design::test
