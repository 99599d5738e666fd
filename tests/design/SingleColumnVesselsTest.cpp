#include <gtest/gtest.h>

#include <cmath>

#include "core/StoreRecords.h"
#include "design/SingleColumnShared.h"
#include "design/SingleColumnVessels.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

TEST(VesselCurves, ShapesOfTheBedDepthCurves) {
  // B is continuous at 10 m3: 0.217 ln 10 + 1.3 = 1.7997 and 0.865 ln 10 - 0.193 = 1.7987.
  EXPECT_NEAR(BedDepthCurveB(10), 1.79966, 1e-5);
  EXPECT_NEAR(BedDepthCurveB(10.001), 1.79883, 1e-5);
  // C at 1 m3: 0.00006 - 0.0031 + 0.076 + 0.89, just under 0.97 m; it rises with the volume.
  EXPECT_NEAR(BedDepthCurveC(1), 0.96296, 1e-9);
  EXPECT_NEAR(BedDepthCurveC(60), 7.25, 1e-9);
  EXPECT_NEAR(BedDepthCurveA(0.01, 1), 0.23293, 1e-5);
  EXPECT_NEAR(SmallVolumeFactor(20), 0.77531, 1e-5);
  EXPECT_EQ(SmallVolumeFactor(0.1), 1);  // 1.031 is bounded to 1
}

TEST(VesselCurves, RoundingAndWidening) {
  struct Row {
    double d;
    bool metric;
    double rounded, widened;
  };
  const Row rows[] = {
      {0.97, true, 0.95, 1.02}, {0.95, true, 0.95, 1.0},  {1.00, true, 1.0, 1.1}, {1.26, true, 1.3, 1.36},
      {3.72, false, 3.5, 4.22}, {3.76, false, 4.0, 4.26}, {0.8, false, 1.0, 0.9},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.d);
    EXPECT_NEAR(RoundVesselDiameter(r.d, r.metric), r.rounded, 1e-12);
    EXPECT_NEAR(WidenVesselDiameter(r.d, r.metric), r.widened, 1e-12);
  }
  EXPECT_NEAR(WidenVesselDiameter(RoundVesselDiameter(0.97, true), true), 1.0, 1e-12);
}

class Vessels : public SingleDesign {
 protected:
  Vessels() {
    state.PlantInput.NetFlow = 100;
    state.PlantInput.RunTime = 10;
    records.SacDesign.WaterViscosity = records.SbaDesign.WaterViscosity = 1;
    records.NitrateDesign.WaterViscosity = 1;
    sac = &Put<FakeSac>(slots.Sac);
    sba = &Put<FakeSba>(slots.Sba);
  }
  FakeSac* sac;
  FakeSba* sba;
};

TEST_F(Vessels, SmallSacVolumeTakesTheMinimumDepthAndTheSbaDoesNot) {
  // 0.01 m3, packed bed: curve A gives 0.2329 m. The SAC raises it to 0.8 m: D = sqrt(0.04 / (pi 0.8))
  // = 0.126 -> 0.15 m; the SBA keeps 0.233 m: D = sqrt(0.04 / (pi 0.233)) = 0.234 -> 0.25 m.
  state.PlantConfig.CationRegenSys = state.PlantConfig.AnionRegenSys = 2;
  records.SacDesign.ResinVolume = records.SbaDesign.ResinVolume = 0.01;
  SizeSacVessel(ctx);
  SizeSbaVessel(ctx);
  EXPECT_NEAR(records.SacDesign.VesselDiameter, 0.15, 1e-12);
  EXPECT_NEAR(records.SbaDesign.VesselDiameter, 0.25, 1e-12);
  EXPECT_NEAR(records.SacDesign.BedDepth, 0.01 / (3.14159265359 / 4 * 0.0225), 1e-9);
  EXPECT_NEAR(records.SacDesign.GrossFlow, 100, 1e-12);
}

TEST_F(Vessels, TallBedsOfAirAndWaterBlockSystemsAreReduced) {
  // 20 m3, system 3: k = 0.92 - 0.0483 ln 20 = 0.7753, h = 0.362 ln 20 + 1.9 k = 2.5575 m.
  // SAC HCl x 0.8 = 2.046 m -> D = sqrt(80 / (pi 2.046)) = 3.528 -> 3.5 m; H2SO4 x 0.7 = 1.790 m
  // -> 3.771 -> 3.8 m; SBA x 0.8 -> 3.5 m; the nitrate SBA keeps 2.5575 m -> 3.155 -> 3.2 m.
  state.PlantConfig.CationRegenSys = state.PlantConfig.AnionRegenSys = 3;
  records.SacDesign.ResinVolume = records.SbaDesign.ResinVolume = records.NitrateDesign.ResinVolume = 20;
  struct Row {
    std::int16_t acid;
    double diameter;
  };
  for (const Row& r : {Row{0, 3.5}, Row{1, 3.8}, Row{2, 3.8}}) {
    state.PlantConfig.AcidType = r.acid;
    SizeSacVessel(ctx);
    EXPECT_NEAR(records.SacDesign.VesselDiameter, r.diameter, 1e-12) << "acid " << r.acid;
  }
  SizeSbaVessel(ctx);
  SizeNitrateVessel(ctx);
  EXPECT_NEAR(records.SbaDesign.VesselDiameter, 3.5, 1e-12);
  EXPECT_NEAR(records.NitrateDesign.VesselDiameter, 3.2, 1e-12);
}

TEST_F(Vessels, UsUnitsTakeTheCubicCurveAndHalfFeet) {
  // US, co-current: 35.31 ft3 = 1 m3, curve C 0.963 m; D = sqrt(4 / (pi 0.963)) x 3.281 = 3.773 ft
  // -> 4.0 ft.
  SetMetric(false);
  state.PlantConfig.CationRegenSys = 5;
  records.SacDesign.ResinVolume = 1 / state.UnitSystem.Ft3ToM3;
  state.PlantInput.NetFlow = 440;
  SizeSacVessel(ctx);
  EXPECT_NEAR(records.SacDesign.VesselDiameter, 4.0, 1e-12);
  EXPECT_NEAR(records.SacDesign.VesselArea, 3.14159265359 / 4 * 16, 1e-9);
}

TEST_F(Vessels, CustomDiameterIsTakenUnroundedOnlyWhileCustomDiametersAreOn) {
  state.PlantConfig.CationRegenSys = 2;
  records.SacDesign.ResinVolume = 2;
  host.diameters[1] = 1.5;  // 1500 mm as the window gives it
  SizeSacVessel(ctx);
  const double computed = records.SacDesign.VesselDiameter;
  EXPECT_NE(computed, 1.5);
  state.CustomEdit.Diameters = core::FlagTrue;
  SizeSacVessel(ctx);
  EXPECT_EQ(records.SacDesign.VesselDiameter, 1.5);
  host.diameters.clear();  // an empty entry leaves the computed diameter
  SizeSacVessel(ctx);
  EXPECT_EQ(records.SacDesign.VesselDiameter, computed);
}

TEST_F(Vessels, PressureDropLimitsOfTheEngineerAndOfTheResin) {
  state.PlantConfig.CationRegenSys = 2;
  records.SacDesign.ResinVolume = 2;
  sac->dpGradient = 60;  // about 120 kPa over 2 m of bed, the resin accepts 100
  stores.WriteCustomValue(core::StoCusPz::MaxDpSac, 200);
  SizeSacVessel(ctx);
  const double accepted = records.SacDesign.VesselDiameter;
  EXPECT_GT(sac->DpSAC, 100);
  EXPECT_EQ(Flag(core::StoWarn::SacPressureDropHigh), 1);
  EXPECT_EQ(sac->MaxDpSAC, 200);
  // Below the resin's limit the vessel widens until the flag clears.
  stores.WriteCustomValue(core::StoCusPz::MaxDpSac, 90);
  SizeSacVessel(ctx);
  EXPECT_GT(records.SacDesign.VesselDiameter, accepted);
  EXPECT_LE(sac->DpSAC, 90);
  EXPECT_EQ(Flag(core::StoWarn::SacPressureDropHigh), 0);
  EXPECT_EQ(Flag(core::StoWarn::DesignLoopNotSettled), 0);
}

TEST_F(Vessels, AWideningThatCannotEndIsCappedAndReported) {
  state.PlantConfig.CationRegenSys = 2;
  records.SacDesign.ResinVolume = 2;
  stores.WriteCustomValue(core::StoCusPz::MaxDpSac, 1e-9);
  SizeSacVessel(ctx);
  EXPECT_EQ(Flag(core::StoWarn::DesignLoopNotSettled), 1);
}

TEST_F(Vessels, SwollenHeightOfFiveMetresWidens) {
  sac->swelling = 1;
  auto& r = records.SacDesign;
  r.VesselDiameter = 1.2;
  r.BedDepth = 4.99;
  EXPECT_EQ(CheckSacSwollenHeight(ctx), -1);
  EXPECT_EQ(r.VesselDiameter, 1.2);
  r.BedDepth = 5;
  EXPECT_EQ(CheckSacSwollenHeight(ctx), 0);
  EXPECT_NEAR(r.VesselDiameter, 1.3, 1e-12);
  EXPECT_EQ(r.VesselWidened, core::FlagTrue);
  EXPECT_EQ(sac->SwellinG, 1);
}

TEST_F(Vessels, ScavengerVelocityOfTwentyIsAccepted) {
  Put<FakeScavenger>(slots.Scavenger);
  auto& r = records.ScavengerDesign;
  r.VesselArea = 2;
  r.VesselDiameter = 1.6;
  r.ResinVolume = 2;
  r.ServiceFlow = 40;
  stores.WriteWarnFlag(core::StoWarn::ScavengerVelocityHigh, 1);
  EXPECT_EQ(CheckScavengerVelocity(ctx), -1);
  EXPECT_EQ(Flag(core::StoWarn::ScavengerVelocityHigh), 0);
  r.ServiceFlow = 40.2;
  EXPECT_EQ(CheckScavengerVelocity(ctx), 0);
  EXPECT_NEAR(r.VesselDiameter, 1.7, 1e-12);
  EXPECT_NEAR(r.VesselArea, 3.14159265359 / 4 * 1.7 * 1.7, 1e-9);
  // A diameter the engineer fixed is kept and the excess reported.
  state.CustomEdit.Diameters = core::FlagTrue;
  host.diameters[8] = 1.7;
  r.ServiceFlow = 100;
  EXPECT_EQ(CheckScavengerVelocity(ctx), -1);
  EXPECT_EQ(Flag(core::StoWarn::ScavengerVelocityHigh), 1);
}

TEST_F(Vessels, WacOfALayeredCationVesselLeavesTheSizingToTheSoftener) {
  Put<FakeWac>(slots.Wac);
  state.RunState.ProcessCode = 5;
  state.PlantConfig.CationLayout = 4;
  records.WacDesign.ResinVolume = 2;
  records.WacDesign.VesselDiameter = 7;
  records.SoftSacDesign.VesselShared = core::FlagTrue;
  SizeWacVessel(ctx);
  EXPECT_EQ(records.WacDesign.VesselDiameter, 7);
  // Its pressure-drop check only reports while the vessel is shared.
  records.WacDesign.VesselArea = 1;
  records.WacDesign.BedDepth = 2;
  records.WacDesign.WaterViscosity = 1;
  EXPECT_EQ(CalcWacPressureDrop(ctx), 0);
  EXPECT_NEAR(slots.Wac.Get<resins::WacResinModel>().DpWAC, 4, 1e-12);
  EXPECT_EQ(Flag(core::StoWarn::WacPressureDropHigh), 0);
}

}  // namespace
}  // namespace plz::design::test
