#include <gtest/gtest.h>

#include <cmath>

#include "core/Codes.h"
#include "design/FakePolishModels.h"
#include "design/ModCalc_Reg.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {

namespace {

// The sulfuric acid steps of a new design on hand-set vessels and fake models, metric or US.
class SulfuricAcid : public SingleDesign, public ::testing::WithParamInterface<bool> {
 protected:
  SulfuricAcid() {
    SetMetric(GetParam());
    sac = &Put<FakeSac>(slots.Sac);
    sac->velAcid = V(10);
    r.CationVesselArea = A(1);
  }
  // A regenerable mixed bed with its model acid velocity of 5 m/h.
  void MixedBed(double calciumShare) {
    state.PlantConfig.CationLayout = state.PlantConfig.AnionLayout = core::layout::WorkingMixedBed;
    state.PlantConfig.CationRegenSys = core::regen::WorkingMixedBed;
    Put<FakeMixedBed>(slots.Polishing).velHoh = V(5);
    state.FeedWater.TotalCations = 10;
    state.FeedWater.Calcium = calciumShare / 10;
  }
  // A WAC+SAC train in two vessels of 1 m2, the SAC of `m3` resin regenerated at `level` g/l.
  void Train(double calciumShare, double level, double m3) {
    state.PlantConfig.CationLayout = core::cation_layout::WacSac;
    state.PlantConfig.AnionLayout = core::anion_layout::WbaSba;
    records.CationTrainDesign.CalciumShare = calciumShare;
    records.CationTrainDesign.WacVesselArea = A(1);
    records.CationTrainDesign.SacVolume = m3 * Ft3();
    sac->RegLevSAC = Lv(level);
    r.CationRegenerantAmount = Kg(level * m3);
  }
  double Ft3() const { return GetParam() ? 1 : 35.3147; }
  double A(double m2) const { return m2 * state.UnitSystem.Length * state.UnitSystem.Length; }
  double V(double mh) const { return mh * state.UnitSystem.Velocity; }
  double Kg(double kg) const { return kg / state.UnitSystem.Mass; }
  double Lv(double gl) const { return gl * state.UnitSystem.RegenLevel; }
  // US figures follow the metric ones within the rounding of the unit factors.
  double Tol(double x) const { return std::abs(x) * (GetParam() ? 1e-9 : 0.02); }

  FakeSac* sac = nullptr;
  RegenDesign& r = records.RegenDesign;
};

// Constant acid in a mixed bed: 100 kg at 3 % (share 20) or 4.25 % (share 10) on 1 m2.
TEST_P(SulfuricAcid, AMixedBedTakesConstantAcidAt8mhOnceTheCalciumShareReaches15) {
  struct Case {
    double share, concentration, velocity;
  };
  for (const Case c : {Case{20, 3.0, 8}, Case{15, 3.5, 8}, Case{10, 4.25, 5}}) {
    SCOPED_TRACE(c.share);
    MixedBed(c.share);
    r.CationRegenerantAmount = Kg(100);
    CalcSulfuricConstantRegeneration(ctx);
    EXPECT_DOUBLE_EQ(r.AcidStepConcentration[1], c.concentration);
    EXPECT_NEAR(r.AcidInjectionVelocity, V(c.velocity), 1e-9);
    EXPECT_NEAR(r.AcidStepTime[1], 60.0 / c.velocity * 100 / (c.concentration * 10), Tol(r.AcidStepTime[1]));
  }
}

// Stepwise acid in a mixed bed, one step on 1 m3 of resin at 100 g/l: share 20 gives 2.75 %.
TEST_P(SulfuricAcid, AMixedBedTakesStepwiseAcidAt8mhOnceTheCalciumShareReaches15) {
  MixedBed(20);
  records.PolishDesign.SacRegenLevel = Lv(100);
  records.PolishDesign.SacVolume = Ft3();
  CalcSulfuricStepwiseRegeneration(ctx);
  EXPECT_EQ(r.AcidStepConcentration[1], 2.75);
  EXPECT_EQ(r.AcidStepConcentration[2], 0);
  EXPECT_NEAR(r.AcidInjectionVelocity, V(8), 1e-9);
  EXPECT_NEAR(r.AcidStepTime[1], 60.0 / 8 * 100 / 27.5, Tol(r.AcidStepTime[1]));
}

// A short mixed-bed step (share 1: 7 %, lowered to 4 %; 20 kg) slows from 5 m/h in 5 % steps to
// the first velocity at or below 3 m/h, and asks for no new design.
TEST_P(SulfuricAcid, AShortMixedBedStepSlowsDownTo3mh) {
  MixedBed(1);
  records.PolishDesign.SacRegenLevel = Lv(20);
  records.PolishDesign.SacVolume = Ft3();
  CalcSulfuricStepwiseRegeneration(ctx);
  const double v = 5 * std::pow(0.95, 10);  // 2.99 m/h
  EXPECT_EQ(r.AcidStepConcentration[1], 4.0);
  EXPECT_NEAR(r.AcidInjectionVelocity, V(v), 1e-9);
  EXPECT_NEAR(r.AcidStepTime[1], 60.0 / v * 20 / 40, Tol(r.AcidStepTime[1]));
  EXPECT_FALSE(core::IsSet(r.AcidTimeShort));
}

// A single co-current SAC with no calcium (7 %) and too little acid for 15 minutes at any
// concentration: the acid weakens in quarter steps down to 3.5 % and no further, and the level is
// raised instead.
TEST_P(SulfuricAcid, AShortCoCurrentStepWeakensTo35PercentThenRaisesTheLevel) {
  state.PlantConfig.CationLayout = core::cation_layout::Sac;
  state.PlantConfig.CationRegenSys = core::regen::CoFlow;
  state.FeedWater.TotalCations = 10;
  records.SacDesign.RegenLevel = Lv(50);
  r.CationRegenerantAmount = Kg(50);
  CalcSulfuricConstantRegeneration(ctx);
  EXPECT_EQ(r.CalciumShare, 1);
  EXPECT_DOUBLE_EQ(r.AcidStepConcentration[1], 3.5);
  EXPECT_TRUE(core::IsSet(r.AcidTimeShort));
  EXPECT_NEAR(records.SacDesign.RegenLevel, Lv(50 * 1.025), 1e-9);
  EXPECT_NEAR(r.AcidStepTime[1], 60.0 / 10 * 50 / 35, Tol(60.0 / 10 * 50 / 35));
}

// Share 8 in a train: one step of 4 % at 1.05 x the model's 4 m/h, 100 kg on 1 m2.
TEST_P(SulfuricAcid, AOneStepTrainRunsAt105PercentOfTheModelVelocity) {
  sac->velAcid = V(4);
  Train(8, 100, 1);
  CalcSulfuricStepwiseRegeneration(ctx);
  EXPECT_EQ(r.AcidStepConcentration[1], 4.0);
  EXPECT_EQ(r.AcidStepConcentration[2], 0);
  EXPECT_NEAR(r.AcidInjectionVelocity, V(4.2), 1e-9);
  EXPECT_NEAR(records.CationTrainDesign.AcidInjectionTime, 60 / 4.2 * 100 / 40.0, Tol(60 / 4.2 * 100 / 40.0));
}

// Share 25, 59 g/l on 5 m3: below 60 g/l two steps, unless the pass before found a third step and
// the WAC contact time was corrected since, when 95 % of the level keeps it.
TEST_P(SulfuricAcid, AThirdStepSurvivesTheWacTimeCorrection) {
  struct Case {
    double previousThird;
    bool wacTimeChanged;
    bool threeSteps;
  };
  for (const Case c : {Case{5.0, true, true}, Case{5.0, false, false}, Case{0, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.previousThird << " " << c.wacTimeChanged);
    Train(25, 59, 5);
    r.AcidStepConcentration = {0, 1.75, 3.5, c.previousThird};
    r.WacTimeChanged = core::ToFlag(c.wacTimeChanged);
    CalcSulfuricStepwiseRegeneration(ctx);
    const double d1 = 21.8271 * std::log(59) - 69.3678;  // 19.63 g/l
    EXPECT_EQ(r.AcidStepConcentration[1], 1.75);
    EXPECT_EQ(r.AcidStepConcentration[3], c.threeSteps ? 5.0 : 0);
    EXPECT_NEAR(r.AcidStepDosage[1], Lv(c.threeSteps ? d1 : 20), 1e-9);
    EXPECT_NEAR(r.AcidStepDosage[3], c.threeSteps ? Lv((59 - d1) / 2) : 0, 1e-9);
  }
}

// Acid through the WAC of a train held at 2 % by the engineer: steps of 1.5, 3 and 4.5 % (1, 2 and
// 3 m3 at 10 m3/h) are diluted to it; the first, already weaker, takes no water, never a negative
// share. A step with a velocity of its own counts its own injection flow.
TEST_P(SulfuricAcid, AStepWeakerThanTheAcidThroughTheWacTakesNoDilutionWater) {
  struct Case {
    double step3Velocity;  // m/h on 1 m2, 0: the step-1 velocity of 10 m/h
    double water;          // m3
  };
  for (const Case c : {Case{0, 2 * 0.5 + 3 * 1.25}, Case{20, 2 * 0.5 + 3 * (2.25 * 10 / 20 - 1)}}) {
    SCOPED_TRACE(c.step3Velocity);
    Train(20, 100, 1);
    state.PlantConfig.AcidType = core::acid::SulfuricStepwise;
    stores.WriteCustomValue(core::StoCusPz::AcidThroughWacConcentration, 2);
    stores.WriteCustomValue(core::StoCusPz::AcidStep3Velocity, c.step3Velocity > 0 ? V(c.step3Velocity) : 0);
    r.AcidStepConcentration = {0, 1.5, 3, 4.5};
    const double m3 = state.UnitSystem.WaterVolume;
    r.AcidStepVolume = {0, 1 * m3, 2 * m3, 3 * m3};
    const double q = state.UnitSystem.FlowRate;
    r.AcidStepFlow = {0, 10 * q, 10 * q, (c.step3Velocity > 0 ? c.step3Velocity : 10) * q};
    CalcWacAcidRegeneration(ctx);
    EXPECT_EQ(r.AcidThroughWacConcentration, 2);
    EXPECT_NEAR(r.StepFlow[1], 7.5 * q, 1e-9 * q);
    EXPECT_NEAR(r.WacExtraThroughput, c.water * m3, 1e-9 * m3);
  }
}

INSTANTIATE_TEST_SUITE_P(Units, SulfuricAcid, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Metric" : "Us"; });

}  // namespace
}  // namespace plz::design::test
