/*
 * Checks the regeneration of an ion exchange plant whose vessels are given: acid, caustic and
 * brine injections, rinse recycling, water totals, the balancing of cation and anion runs, the
 * saved result block, and the neutralisation and waste figures. The cases share one fixture that
 * puts fake resin models into the design state, and the calculations read and write the same
 * regeneration record, so a second call in a test starts from what the first one left. The later
 * groups replace the train evaluations by counting callbacks, which makes the number of passes
 * visible. Several tables run in metric and US units: their inputs are metric figures converted on
 * the way in, and the results are converted back before they are compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/MessageCatalogue.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/ModCalc_NeuTral.h"
#include "design/ModCalc_RegRvp.h"
#include "design/Modcalc_WasTe.h"
#include "design/RegenFormulas.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

namespace Z = core::StoSizVa;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;
namespace C = core::StoCusPz;

// The regeneration of given vessels with fake resin models, metric unless a case says US.
class RegenOnVessels : public SingleDesign {
 protected:
  // The equivalent weights turn kilograms into equivalents in the balances: 200 kg of HCl are 200
  // x 1000 / 36.5 = 5479 eq, 160 kg of NaOH are 4000 eq. A case that needs another acid overwrites
  // AcidEqWeight.
  RegenOnVessels() {
    state.RunState.DesignType = core::design_type::Evaluation;
    state.RunState.AskDesignParams = core::FlagFalse;
    state.PlantConfig.CationRegenSys = 0;
    state.PlantConfig.AnionRegenSys = 0;
    records.NeutralBalance.AcidEqWeight = 36.5;
    records.NeutralBalance.NaOHEqWeight = 40;
  }
  // Vessel sizes go through the stores by record number, not into a record struct, so a case must
  // pass a figure already in its own unit system.
  void Size(std::int16_t record, double v) { stores.WriteSizeValue(record, v); }
  // Metric figures in the unit system of the case.
  double L(double m) const { return m * state.UnitSystem.Length; }
  // An area takes the length factor twice; there is no area factor of its own.
  double A(double m2) const { return m2 * state.UnitSystem.Length * state.UnitSystem.Length; }
  double V(double mh) const { return mh * state.UnitSystem.Velocity; }
  // Mass is the one factor that divides, because it leads from the case's unit to kilograms while
  // the others lead from metric to the case's unit.
  double Kg(double kg) const { return kg / state.UnitSystem.Mass; }
  double Lv(double gl) const { return gl * state.UnitSystem.RegenLevel; }
  // A reference, not a copy: inputs set through r are what the calculations see, and their results
  // show up here without reading them back.
  RegenRvp& r = records.RegenRvp;
};

// ---- the formulas both regenerations share ----

TEST(RegenFormulas, WorkedExamples) {
  // The target falls with the sodium percentage: 25 % gives 4.43 %, while 5 % would exceed the 5 %
  // start concentration and is held there. HclOnSac builds its cases on these two values.
  EXPECT_NEAR(HclTargetConcentration(25), 4.4308, 1e-4);
  EXPECT_EQ(HclTargetConcentration(5), 5.0);  // the correlation gives 5.43: the cap
  EXPECT_NEAR(CalcH2so4StepCorrelation(60), 20.0, 1e-3);
  EXPECT_NEAR(CalcH2so4StepCorrelation(150), 40.0, 1e-3);
  // The factor grows with the vessel diameter between a floor of 1.0 and a ceiling of 1.2 for
  // cations, 1.4 for anions. The second argument is the length factor, so 3.2 m and the same
  // diameter in feet give the same 1.105.
  EXPECT_NEAR(CationRecyclingFactor(3.2, 1), 1.105, 1e-3);
  EXPECT_EQ(CationRecyclingFactor(1.5, 1), 1.0);
  EXPECT_EQ(CationRecyclingFactor(6, 1), 1.2);
  EXPECT_EQ(AnionRecyclingFactor(2, 1), 1.0);
  EXPECT_EQ(AnionRecyclingFactor(6, 1), 1.4);
  EXPECT_NEAR(CationRecyclingFactor(3.2 * 3.281, 3.281), 1.105, 1e-3);  // in feet
  // Up to some diameter the volume stays as given; at 4 m the same 10 becomes 13.
  EXPECT_EQ(CompactionDiameterCorrected(10, 2.0, 1), 10.0);
  EXPECT_NEAR(CompactionDiameterCorrected(10, 4.0, 1), 13.0, 1e-12);
  // Expected concentrations by calcium share in percent. The sulfuric acid gets weaker as the
  // share rises, which the constant column shows from 5 % down to 0.5 %.
  struct {
    double share, constant, coflow;
  } rows[] = {{1, 5.0, 4.5},   {5, 5.0, 4.5},  {10, 4.0, 4.5}, {20, 2.0, 2.75},
              {30, 1.5, 1.75}, {40, 1.5, 1.5}, {50, 1.0, 1.5}, {80, 0.5, 0.75}};
  for (const auto& row : rows) {
    EXPECT_NEAR(ExistingSulfuricConstantConcentration(row.share), row.constant, 1e-9) << row.share;
    // The co-current column is compared from a share of 10 upwards and not at 20, so the figures
    // in the other rows of that column have no effect on the result.
    if (row.share >= 10 && row.share != 20) {
      EXPECT_NEAR(CoflowAcidConcentration(row.share), row.coflow, 1e-9) << row.share;
    }
  }
}

// ---- hydrochloric acid on a single SAC ----

struct HclCase {
  // One row of the hydrochloric acid table. The amount is in kilograms even for US rows;
  // concentration and minutes are expected after the second pass, while changed refers to the
  // first pass alone.
  const char* name;
  bool metric;
  double sodiumPct, amountKg;
  double concentration, minutes;
  bool changed, message34;
};

// Runs the HCl rows on the common fixture; each row picks its own unit system.
class HclOnSac : public RegenOnVessels, public ::testing::WithParamInterface<HclCase> {};

// A 1 m2 SAC at 10 m/h: 10 m3/h, so t = 0.6 x kg / %.
TEST_P(HclOnSac, TheSearchEndsAtTheTargetConcentration) {
  const HclCase& c = GetParam();
  // The unit system has to be set before the helpers V, A and Kg are used, since they read its
  // factors at the moment of the call.
  SetMetric(c.metric);
  state.PlantConfig.CationLayout = 2;
  state.FeedWater.SodiumPct = c.sodiumPct;
  Put<FakeSac>(slots.Sac).velAcid = V(10);
  r.CationVesselArea = A(1);
  r.CationRegenerantAmount = Kg(c.amountKg);
  CalcExistingHclRegeneration(ctx);
  // With 100 kg the acid starts at 5 % and 12 minutes, is lowered through 4.75 % and 4.5 % to 4.25
  // %, and goes back to 4.4308 %, which takes 13.5 minutes. That change is reported so that the
  // caller runs another pass; a report on the second pass would keep the passes going.
  EXPECT_EQ(core::IsSet(r.AcidStepChanged), c.changed) << c.name;
  // The next pass starts at the target it ended on and asks for nothing more.
  CalcExistingHclRegeneration(ctx);
  EXPECT_FALSE(core::IsSet(r.AcidStepChanged)) << c.name;
  EXPECT_NEAR(r.AcidStepConcentration[1], c.concentration, 1e-4) << c.name;
  // The US rows are allowed 0.5 % on the time and the metric rows 0.001 %, as the US flow and
  // amount both pass through conversion factors.
  EXPECT_NEAR(r.AcidStepTime[1], c.minutes, c.minutes * (c.metric ? 1e-5 : 0.005)) << c.name;
  // Message 34 once in a calculation, however many passes.
  EXPECT_EQ(host.messages.size(), c.message34 ? 1U : 0U) << c.name;
  // The flag goes with the message: 60 kg last 8.1 minutes at the target and raise both, whereas
  // 12 and 13.5 minutes raise neither.
  EXPECT_EQ(Flag(W::AcidConcentrationLow), c.message34 ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, HclOnSac,
                         ::testing::Values(
                             // From 5 % down by 0.25 %: at 4.25 % below the target of 4.43 %, put back at the target.
                             HclCase{"below target, metric", true, 25, 100, 4.4308, 0.6 * 100 / 4.4308, true, false},
                             HclCase{"below target, US", false, 25, 100, 4.4308, 0.6 * 100 / 4.4308, true, false},
                             HclCase{"target is the start", true, 5, 100, 5, 12, false, false},
                             HclCase{"too short at the target", true, 25, 60, 4.4308, 0.6 * 60 / 4.4308, false, true},
                             HclCase{"too short at the target, US", false, 25, 60, 4.4308, 0.6 * 60 / 4.4308, false,
                                     true}));

TEST_F(RegenOnVessels, AnHclInjectionAboveFortyMinutesSpeedsUpByStepsOfTwoAndAHalfPercent) {
  state.PlantConfig.CationLayout = 2;
  // With 5 % sodium the target equals the start concentration, so the velocity alone is left to
  // shorten the injection.
  state.FeedWater.SodiumPct = 5;
  Put<FakeSac>(slots.Sac).velAcid = 10;
  r.CationVesselArea = 1;
  r.CationRegenerantAmount = 1000;  // 20 m3 of 5 % acid: 120 minutes at 10 m/h
  CalcExistingHclRegeneration(ctx);
  // Each step divides the time by 1.025. After 44 steps the 120 minutes are still 40.5, after 45
  // they are 39.5, at about 30.4 m/h. The two bounds below together prove that the search stops at
  // the first step under 40 minutes.
  EXPECT_NEAR(r.AcidInjectionVelocity, 10 * std::pow(1.025, 45), 1e-9);
  EXPECT_LE(r.AcidStepTime[1], 40);
  EXPECT_GT(r.AcidStepTime[1], 40 / 1.025);
}

// ---- constant sulfuric acid on a single SAC ----

struct ConstantCase {
  // The regenerant amount decides the outcome; raised tells whether the dosage had to go up
  // because the lowest concentration was still too short.
  double amountKg, concentration;
  bool raised;
};
// Runs the constant sulfuric acid rows, in metric units.
class ConstantOnSac : public RegenOnVessels, public ::testing::WithParamInterface<ConstantCase> {};

// Calcium 10 % of the cations: 4 % acid; 1 m2 at 1.1 x 10 m/h: t = 5.4545 x kg / (10 x %).
TEST_P(ConstantOnSac, TheConcentrationFallsToThreeAndAHalfThenTheLevelRises) {
  const ConstantCase& c = GetParam();
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AcidType = 1;
  state.FeedWater.Calcium = 1;
  state.FeedWater.TotalCations = 10;
  Put<FakeSac>(slots.Sac).velAcid = 10;
  r.CationVesselArea = 1;
  r.CationRegenerantAmount = c.amountKg;
  // A round start level, so that a raise can be read directly as 102.5.
  records.SacRvp.RegenLevel = 100;
  CalcExistingSulfuricConstantRegeneration(ctx);
  // 200 kg take 27.3 minutes at 4 % and keep it. 100 kg take 13.6 minutes at 4 % and 15.6 at 3.5
  // %, which is enough. 80 kg reach just 12.5 minutes at 3.5 %, below the 15 needed, so the level
  // is raised instead.
  EXPECT_NEAR(r.AcidStepConcentration[1], c.concentration, 1e-12);
  EXPECT_EQ(core::IsSet(r.AcidStepChanged), c.raised);
  EXPECT_NEAR(records.SacRvp.RegenLevel, c.raised ? 102.5 : 100, 1e-12);
  EXPECT_EQ(Flag(W::AcidDosageIncreased), c.raised ? 1 : 0);
  // The contact time still belongs to the amount passed in, even in the raised case: the higher
  // level counts once the resin has been evaluated again.
  EXPECT_NEAR(records.SacRvp.AcidContactTime, 60 / 11.0 * c.amountKg / (10 * c.concentration), 1e-9);
}

// One row for each way out: lowered far enough, lowered and still too short, and long enough from
// the start.
INSTANTIATE_TEST_SUITE_P(Table, ConstantOnSac,
                         ::testing::Values(ConstantCase{100, 3.5, false}, ConstantCase{80, 3.5, true},
                                           ConstantCase{200, 4.0, false}));

// ---- stepwise sulfuric acid ----

struct StepCase {
  // Share is the calcium percentage of the cations and level the regenerant level in g/l. c1 to c3
  // are the step concentrations in percent, d1 to d3 the dosages in g/l; zero stands for a step
  // that is not used.
  const char* name;
  double share, level;
  std::int16_t regenSys;
  double c1, c2, c3, d1, d2, d3;
};
// Pairs each row with both unit systems, so the parameter is a tuple whose second member is true
// for metric.
class StepwiseOnSac : public RegenOnVessels, public ::testing::WithParamInterface<std::tuple<StepCase, bool>> {};

// The dosages of a row add up to its level: 20 + 80 = 100, or 31.15 + 34.425 + 34.425 = 100. A new
// row has to keep that sum.
TEST_P(StepwiseOnSac, StepConcentrationsAndDosagesFollowTheCalciumShare) {
  const auto& [c, metric] = GetParam();
  SetMetric(metric);
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AcidType = 2;
  state.PlantConfig.CationRegenSys = c.regenSys;
  state.FeedWater.Calcium = c.share;
  // A total of 100 lets the calcium figure be read as the share in percent.
  state.FeedWater.TotalCations = 100;
  Put<FakeSac>(slots.Sac).velAcid = V(5);
  // 10 m3 of resin in a 1 m2 vessel: the one 5 % step takes 80 minutes, no lowering.
  records.ResinVolumesRvp.SacVolume = 10 / state.UnitSystem.Ft3ToM3;
  records.SacRvp.RegenLevel = Lv(c.level);
  r.CationVesselArea = A(1);
  CalcExistingSulfuricStepwiseRegeneration(ctx);
  // Dosages come back in the unit of the level, so dividing by its factor returns them to g/l
  // before the comparison.
  const double rl = state.UnitSystem.RegenLevel;
  EXPECT_NEAR(r.AcidStepConcentration[1], c.c1, 1e-9) << c.name;
  EXPECT_NEAR(r.AcidStepConcentration[2], c.c2, 1e-9) << c.name;
  EXPECT_NEAR(r.AcidStepConcentration[3], c.c3, 1e-9) << c.name;
  EXPECT_NEAR(r.AcidStepDosage[1] / rl, c.d1, 0.01) << c.name;
  EXPECT_NEAR(r.AcidStepDosage[2] / rl, c.d2, 0.01) << c.name;
  EXPECT_NEAR(r.AcidStepDosage[3] / rl, c.d3, 0.01) << c.name;
  // The co-current row must not ask for another pass; the other rows leave this open.
  if (c.regenSys == 5) EXPECT_FALSE(core::IsSet(r.AcidStepChanged)) << c.name;
}

// The number of steps depends on the level as well as the share: at a share of 65, 100 g/l are
// spread over three steps, but 60 g/l over two, as 20 + 40.
INSTANTIATE_TEST_SUITE_P(
    Table, StepwiseOnSac,
    ::testing::Combine(::testing::Values(StepCase{"share 15", 15, 100, 0, 2.0, 4.0, 0, 20, 80, 0},
                                         StepCase{"share 45", 45, 100, 0, 1.5, 3.0, 4.5, 31.15, 34.425, 34.425},
                                         StepCase{"share 65", 65, 100, 0, 1.0, 1.5, 3.0, 31.15, 34.425, 34.425},
                                         StepCase{"share 65 at 60 g/l", 65, 60, 0, 1.0, 1.5, 0, 20, 40, 0},
                                         StepCase{"share 4", 4, 100, 0, 5.0, 0, 0, 100, 0, 0},
                                         StepCase{"co-current share 40", 40, 100, 5, 1.5, 3.0, 4.5, 31.15, 34.425,
                                                  34.425}),
                       ::testing::Bool()));

// A dosage entered by the user stays fixed and the other steps share what is left of the level
// equally: 100 - 40 leaves 30 + 30, and 100 - 50 leaves 25 + 25.
TEST_F(RegenOnVessels, CustomStepDosagesRebalanceTheRest) {
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AcidType = 2;
  state.FeedWater.Calcium = 45;
  state.FeedWater.TotalCations = 100;
  Put<FakeSac>(slots.Sac).velAcid = 5;
  records.ResinVolumesRvp.SacVolume = 10;
  records.SacRvp.RegenLevel = 100;
  r.CationVesselArea = 1;
  stores.WriteCustomValue(C::AcidStep1Dosage, 40);
  CalcExistingSulfuricStepwiseRegeneration(ctx);
  EXPECT_DOUBLE_EQ(r.AcidStepDosage[2], 30);
  EXPECT_DOUBLE_EQ(r.AcidStepDosage[3], 30);
  // Zero means no custom value, so this hands the first step back to the calculation before the
  // third one is fixed.
  stores.WriteCustomValue(C::AcidStep1Dosage, 0);
  stores.WriteCustomValue(C::AcidStep3Dosage, 50);
  CalcExistingSulfuricStepwiseRegeneration(ctx);
  EXPECT_DOUBLE_EQ(r.AcidStepDosage[1], 25);
  EXPECT_DOUBLE_EQ(r.AcidStepDosage[2], 25);
}

// ---- caustic ----

struct CausticCase {
  // The silica load in g/l sets the start concentration, the amount in kilograms the injection
  // time; lowFlag is the expected state of the low concentration warning.
  double silicaLoad, amountKg, concentration;
  std::int16_t lowFlag;
};
// Runs the caustic rows in metric units.
class CausticOnTrain : public RegenOnVessels, public ::testing::WithParamInterface<CausticCase> {};

// A layered anion vessel of 1 m2 at 4 m/h: t = 15 x kg / (10 x %).
TEST_P(CausticOnTrain, TheStartConcentrationFollowsTheSilicaLoad) {
  const CausticCase& c = GetParam();
  state.PlantConfig.AnionLayout = 4;
  Put<FakeSba>(slots.Sba).velNaoh = 4;
  // On a layered vessel the silica load is read from the anion train record, not from the record
  // of a single SBA.
  records.AnionTrainRvp.SilicaLoadPerLitre = c.silicaLoad;
  r.AnionVesselArea = 1;
  r.AnionRegenerantAmount = c.amountKg;
  CalcExistingNaohInjection(ctx);
  EXPECT_NEAR(r.NaohConcentration[1], c.concentration, 1e-4);
  EXPECT_EQ(Flag(W::NaohConcentrationLow), c.lowFlag);
  // At least 20 minutes hold in every row, also where the concentration has to give way: 10 kg at
  // the floor of 1.5 % would last 10 minutes, at 0.8 % 18.75 and at 0.7 % 21.4, so the search ends
  // at 0.7 %.
  EXPECT_GE(r.NaohInjectionTime, 20);
}

INSTANTIATE_TEST_SUITE_P(Table, CausticOnTrain,
                         ::testing::Values(CausticCase{5, 100, 5.0, 0},    // 6.0 %: the cap of 5 %
                                           CausticCase{10, 80, 4.0, 0},    // 10.64 - 2.885 ln 10
                                           CausticCase{20, 40, 2.0, 0},    // ... ln 20
                                           CausticCase{40, 30, 1.5, 1},    // about 0: the floor of 1.5 %
                                           CausticCase{40, 10, 0.7, 1}));  // lowered below it for 20 min

// The parameter is true for metric and false for US units.
class CausticLimit : public RegenOnVessels, public ::testing::WithParamInterface<bool> {};

// A long injection speeds up to the velocity limit of 8 m/h, in the velocity unit of the case.
TEST_P(CausticLimit, TheVelocityLimitIsInTheEngineersUnit) {
  SetMetric(GetParam());
  state.PlantConfig.AnionLayout = 2;
  state.PlantConfig.AnionRegenSys = 2;
  Put<FakeSba>(slots.Sba).velNaoh = V(4);
  r.AnionVesselArea = A(1);
  // A large amount keeps the injection too long at every velocity up to the limit, so the limit is
  // what ends the speeding up.
  r.AnionRegenerantAmount = Kg(2000);
  CalcExistingNaohInjection(ctx);
  // The limit is tested after a step, so the final velocity lies just past it, by no more than one
  // step of about 1 %. An 8 taken without conversion would miss this window in US units.
  EXPECT_GT(r.NaohInjectionVelocity, V(8));
  EXPECT_LT(r.NaohInjectionVelocity, V(8) * 1.0101);
}
INSTANTIATE_TEST_SUITE_P(Units, CausticLimit, ::testing::Bool());

// ---- the steps that would not end ----

TEST_F(RegenOnVessels, ZeroAmountsSkipTheirStepAndZeroFlowsAreCalculationErrors) {
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AnionLayout = 2;
  state.FeedWater.SodiumPct = 25;
  state.FeedWater.Calcium = 1;
  state.FeedWater.TotalCations = 4;
  Put<FakeSac>(slots.Sac).velAcid = 10;
  FakeSba& sba = Put<FakeSba>(slots.Sba);
  sba.velNaoh = 4;
  r.CationVesselArea = r.AnionVesselArea = 1;
  // No regenerant amount has been set up to here, so all four calculations take the way out for
  // nothing to inject.
  CalcExistingHclRegeneration(ctx);
  CalcExistingSulfuricConstantRegeneration(ctx);
  CalcExistingSulfuricStepwiseRegeneration(ctx);
  CalcExistingNaohInjection(ctx);
  EXPECT_EQ(r.AcidStepTime[1], 0);
  EXPECT_EQ(r.CausticSolutionVolume, 0);
  EXPECT_EQ(r.NaohInjectionTime, 0);
  // The amount comes first: with zero the step would be skipped and the missing area or velocity
  // would go unnoticed.
  r.AnionRegenerantAmount = 50;
  r.AnionVesselArea = 0;
  EXPECT_THROW(CalcExistingNaohInjection(ctx), core::CalcError);
  r.AnionVesselArea = 1;
  sba.velNaoh = 0;
  EXPECT_THROW(CalcExistingNaohInjection(ctx), core::CalcError);
  r.CationRegenerantAmount = 50;
  r.CationVesselArea = 0;
  EXPECT_THROW(CalcExistingHclRegeneration(ctx), core::CalcError);
}

// From 0.12 minutes at 5 %, 20 minutes would need about 0.03 %. Lowering by fixed steps could pass
// zero on the way there, so the concentration must stay positive while the time still ends between
// 20 and 40 minutes.
TEST_F(RegenOnVessels, AWacAloneOnHclNeverGoesToAConcentrationOfZero) {
  state.RunState.ProcessCode = core::process::DealkalisationWac;
  state.PlantConfig.CationLayout = 1;
  Put<FakeWac>(slots.Wac).velAcid = 10;
  // For a WAC alone the area is taken from the stored vessel size, whereas the SAC cases set the
  // cation vessel area in the regeneration record.
  Size(Z::WacArea, 1);
  r.CationRegenerantAmount = 1;  // 0.02 m3 of 5 % acid: 0.12 minutes at 10 m3/h
  CalcExistingWacAcidRegeneration(ctx);
  EXPECT_GT(r.AcidThroughWacConcentration, 0);
  EXPECT_GE(r.WacAcidTime, 20);
  EXPECT_LE(r.WacAcidTime, 40);
}

TEST_F(RegenOnVessels, SofteningBrineLowersToEightPercentAndFlagsAShortContact) {
  state.RunState.ProcessCode = core::process::Softening;
  state.PlantConfig.CationLayout = 2;
  Put<FakeSoftening>(slots.Sac).velBrine = 10;
  r.CationVesselArea = 1;
  r.BrineAmount = 100;  // 1 m3 of 10 % brine: 6 minutes at 10 m3/h
  CalcExistingBrineRegeneration(ctx);
  // Eight percent is the lowest concentration for the brine. 100 kg then fill 1.25 m3, which take
  // 7.5 minutes; that is still short, so the warning is set instead of going lower.
  EXPECT_NEAR(r.DsnChemicalConcentration, 8, 1e-9);
  EXPECT_NEAR(r.DsnChemicalTime, 60 / 10.0 * 100 / 80, 1e-9);
  EXPECT_EQ(Flag(W::NaclConcentrationLow), 1);
  // The second call must clear the volume of the first, not leave it standing.
  r.BrineAmount = 0;
  CalcExistingBrineRegeneration(ctx);
  EXPECT_EQ(r.DsnChemicalVolume, 0);
}

// ---- rinse recycling ----

struct RecycleCase {
  // The diameter is in metres and the displacements in bed volumes for both unit systems.
  bool metric;
  double diameterM, displacementBv, expectedBv;
};
// Runs the recycling rows in the unit system each row names.
class CationRecycling : public RegenOnVessels, public ::testing::WithParamInterface<RecycleCase> {};

TEST_P(CationRecycling, TheDisplacementGrowsWithTheDiameterWithinItsCaps) {
  const RecycleCase& c = GetParam();
  SetMetric(c.metric);
  state.PlantConfig.CationLayout = 2;
  // Rinse mode 1 recycles the rinse: the displacement is enlarged and the separate cation rinse
  // becomes zero.
  state.RegenInput.RinseMode = 1;
  const double bv = state.UnitSystem.BedVolumes;
  Put<FakeSac>(slots.Sac).displaceRecycl = c.displacementBv * bv;
  Size(Z::SacDiameter, L(c.diameterM));
  records.ResinVolumesRvp.SacVolume = 2;
  CalcExistingCationRinse(ctx);
  EXPECT_NEAR(r.AcidDisplacementValue / bv, c.expectedBv, 1e-3);
  EXPECT_EQ(r.CationRinseValue, 0);
  // The volume is the displacement value times the 2 units of resin, in whichever unit the case
  // uses, so no conversion is needed here.
  EXPECT_NEAR(r.CationDisplacementVolume, 2 * r.AcidDisplacementValue, 1e-9);
}

// The displacement is multiplied by the diameter factor, 1.0, 1.105 or 1.2, and then capped at 4:
// 2 x 1.105 = 2.21, 2 x 1.2 = 2.4, and 3.5 x 1.2 = 4.2 comes down to 4.
INSTANTIATE_TEST_SUITE_P(Table, CationRecycling,
                         ::testing::Values(RecycleCase{true, 1.5, 2, 2}, RecycleCase{true, 3.2, 2, 2.21},
                                           RecycleCase{false, 3.2, 2, 2.21}, RecycleCase{true, 6, 2, 2.4},
                                           RecycleCase{true, 6, 3.5, 4}, RecycleCase{false, 6, 3.5, 4}));

// ---- totals ----

class TotalsOfALine : public RegenOnVessels, public ::testing::WithParamInterface<bool> {};

// A SAC and an SBA: the waters of the steps by hand, 1000 and 800 m3 a run at 50 m3/h.
TEST_P(TotalsOfALine, RunLengthsFromTheWatersOfTheSteps) {
  SetMetric(GetParam());
  const double w = state.UnitSystem.WaterVolume;  // m3 or gallons
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AnionLayout = 2;
  // The net flow is per minute in US units and per hour in metric, hence the division here and the
  // multiplication where SbaNetFlow is checked.
  state.PlantInput.NetFlow = 50 * w / state.UnitSystem.MinutesUs;
  r.AcidStepVolume[1] = 2 * w;
  r.CationDisplacementVolume = 3 * w;
  r.CationRinseVolume = 5 * w;
  r.SacBackwashVolume = 4 * w;
  r.AnionDisplacementVolume = 2 * w;
  r.AnionRinseVolume = 6 * w;
  r.CausticSolutionVolume = 1.5 * w;
  r.SbaBackwashWater = 3 * w;
  records.SacRvp.Throughput = 1000 * w;
  records.SbaRvp.Throughput = 800 * w;
  CalcExistingRegenTotals(ctx);
  // The line water is acid 2 + displacements 3 and 2 + caustic 1.5 = 8.5. Raw water is the cation
  // rinse 5 + backwash 4, decationized water the anion rinse 6 + backwash 3. The SAC carries 8.5 +
  // 9 + 5 = 22.5, the SBA 8.5 + 6 = 14.5, and both are taken off the throughput.
  EXPECT_NEAR(r.LineGrossAddition / w, 8.5, 1e-9);
  EXPECT_NEAR(r.RawWaterVolume / w, 9, 1e-9);
  EXPECT_NEAR(r.DecationizedWaterVolume / w, 9, 1e-9);
  EXPECT_NEAR(r.SacGrossAddition / w, 22.5, 1e-9);
  EXPECT_NEAR(r.SbaGrossAddition / w, 14.5, 1e-9);
  EXPECT_NEAR(r.SacNetThroughput / w, 977.5, 1e-9);
  EXPECT_NEAR(r.SbaNetThroughput / w, 785.5, 1e-9);
  // The line water runs during the service time, so the interval counts it again: 977.5 + 8.5 =
  // 986 and 785.5 + 8.5 = 794, each divided by 50 m3/h.
  EXPECT_NEAR(r.SacInterval, 986.0 / 50, 1e-9);
  EXPECT_NEAR(r.SbaInterval, 794.0 / 50, 1e-9);
  EXPECT_NEAR(r.SbaNetFlow * state.UnitSystem.MinutesUs / w, 785.5 / (794.0 / 50), 1e-9);
  // Resins that are not in the layout get an interval of zero, and that zero must not be taken for
  // the shortest run: the run time below is the SBA's 15.88 hours.
  EXPECT_EQ(r.WacInterval, 0);
  EXPECT_EQ(r.WbaInterval, 0);
  EXPECT_NEAR(state.PlantInput.RunTime, 794.0 / 50, 1e-9);
  EXPECT_NEAR(r.CationPotential / w, 977.5, 1e-9);
  EXPECT_NEAR(r.AnionPotential / w, 785.5, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Units, TotalsOfALine, ::testing::Bool());

// True for metric, false for US units.
class MixedBedFreeVolume : public RegenOnVessels, public ::testing::WithParamInterface<bool> {};

// D 2 m, H 2 m, 3 m3 of resin: 0.8 A H - 3 + 0.2 H A + 0.13 D^3 = 4.32 m3 of raw water.
TEST_P(MixedBedFreeVolume, TheVesselDimensionsAreTakenAsStored) {
  SetMetric(GetParam());
  state.PlantConfig.CationLayout = 9;
  state.PlantConfig.AnionLayout = 9;
  Size(Z::MbDiameter, L(2));
  Size(Z::MbCylHeight, L(2));
  Size(Z::MbArea, A(M_PI));
  // Resin volumes are in cubic feet in US units, unlike the water volumes, which are in gallons.
  const double ft3 = GetParam() ? 1 : 35.3147;
  records.PolishRvp.SacVolume = 1.5 * ft3;
  records.PolishRvp.SbaVolume = 1.5 * ft3;
  CalcExistingRegenTotals(ctx);
  EXPECT_NEAR(r.RawWaterVolume / state.UnitSystem.WaterVolume, 4.3233, 0.005 * 4.3233);
}
INSTANTIATE_TEST_SUITE_P(Units, MixedBedFreeVolume, ::testing::Bool());

TEST_F(RegenOnVessels, TheAcidOfTheWaterThroughTheWacIsAddedOncePerEvaluation) {
  state.RunState.ProcessCode = core::process::DealkalisationSoftening;
  state.PlantConfig.CationLayout = 3;
  state.PlantInput.NetFlow = 50;
  state.FeedWater.MAlkalinity = 2;
  records.NeutralBalance.AcidEqWeight = 49;
  records.WacRvp.RegenerantAmount = 100;
  records.WacRvp.Throughput = 1000;
  records.SoftSacRvp.Throughput = 900;
  r.WacExtraThroughput = 10;  // 10 m3 x 2 meq/l x 49 g/eq: 0.98 kg
  // Adding on every pass would give 102.94 kg after three passes instead of 100.98.
  for (int pass = 0; pass < 3; ++pass) CalcExistingRegenTotals(ctx);
  EXPECT_NEAR(r.CationRegenerantAmount, 100.98, 1e-9);
  EXPECT_NEAR(records.WacRvp.RegenerantAmount, 100.98, 1e-9);
  // An amount other than the one the last pass left behind marks a fresh evaluation, so the 0.98
  // kg are added again, and once more just one time over two passes.
  records.WacRvp.RegenerantAmount = 120;  // a new evaluation of the WAC
  CalcExistingRegenTotals(ctx);
  CalcExistingRegenTotals(ctx);
  EXPECT_NEAR(r.CationRegenerantAmount, 120.98, 1e-9);
}

// ---- the result block ----

TEST_F(RegenOnVessels, TheResultBlockWritesAllHundredRecords) {
  state.PlantConfig.CationLayout = 4;
  state.PlantConfig.AnionLayout = 2;
  state.PlantConfig.AnionRegenSys = 1;
  // Filled with 7 beforehand, so that a record the saving leaves untouched shows up as a 7 instead
  // of the expected zero.
  for (std::int16_t n = 1; n <= 100; ++n) stores.WriteRegenValue(n, 7);
  r.LayeredCationBackwash = 3;
  r.SbaCompactionWater = 2;
  // Differs from the compaction water on purpose: a packed SBA must store 2, and a 5 would mean
  // that the backwash was taken.
  r.SbaBackwashWater = 5;
  r.SbaInterval = 11;
  r.NaohConcentration[2] = 4;
  SaveExistingRegenResults(ctx);
  EXPECT_EQ(Regen(R::SacBackwashVolume), 3);  // the layered vessel's backwash in 56 and 99
  EXPECT_EQ(Regen(R::RegenResult99), 3);
  EXPECT_EQ(Regen(R::SbaBackwashVolume), 2);  // a packed SBA: its compaction water
  EXPECT_EQ(Regen(R::SbaRegenIntervalExisting), 11);
  EXPECT_EQ(Regen(100), 4);
  for (std::int16_t n : {10, 11, 12, 13, 14, 15, 16, 17, 52, 53, 54, 1, 81}) EXPECT_EQ(Regen(n), 0) << n;
}

// ---- sequence and balancing on a duo-bed line with hand-set train records ----

// Layered cation and anion vessels of 1 m2; HCl at 10 m/h, NaOH at 4 m/h; the train
// evaluations are the test's own.
class TrainLine : public RegenOnVessels {
 protected:
  // The cation run starts at 1200 m3 and the anion run at 1000, 20 % apart: enough to ask for
  // balancing, yet below the 30 % at which it is given up. Each cation evaluation lowers the
  // throughput by cationStep, as a lower regenerant level would.
  TrainLine() {
    auto& c = state.PlantConfig;
    c.CationLayout = 4;
    c.AnionLayout = 4;
    c.AcidType = 0;
    state.FeedWater.SodiumPct = 25;
    state.FeedWater.TotalCations = 4;
    state.PlantInput.NetFlow = 50;
    state.TreatedWaterSpec.AvgConductivity = 1;
    sac = &Put<FakeSac>(slots.Sac);
    sac->velAcid = 10;
    Put<FakeWac>(slots.Wac);
    Put<FakeSba>(slots.Sba).velNaoh = 4;
    Put<FakeWba>(slots.Wba);
    Size(Z::LbcArea, 1);
    Size(Z::LbaArea, 1);
    auto& v = records.ResinVolumesRvp;
    v.SacVolume = 2;
    v.WacVolume = 1;
    v.SbaVolume = 2;
    v.WbaVolume = 1;
    records.CationTrainRvp.AcidAmount = 200;  // 66.7 g/l: 24 minutes of 5 % acid
    records.CationTrainRvp.Throughput = 1200;
    records.AnionTrainRvp.CausticAmount = 160;  // 53 g/l; 4 % for 10 g/l of silica: 60 minutes
    records.AnionTrainRvp.SilicaLoadPerLitre = 10;
    records.AnionTrainRvp.Throughput = 1000;
    records.AnionTrainRvp.TotalAnions = 4;
    calls.CalcCationTrain = [this](DesignContext&) {
      ++cationEvaluations;
      records.CationTrainRvp.Throughput -= cationStep;
    };
    calls.CalcAnionTrain = [this](DesignContext&) { ++anionEvaluations; };
  }
  ExistingRegenCalls calls;
  // Kept so that a case can change the acid velocity after the set-up.
  FakeSac* sac = nullptr;
  int cationEvaluations = 0, anionEvaluations = 0;
  // Cubic metres the cation run loses per evaluation; it decides whether the runs meet, overshoot
  // or never move.
  double cationStep = 50;
};

// The runs go 1150, 1100, 1050, 1000, and at 1000 the intervals are within 2 % of each other. A
// finished balancing leaves Done set and Balancing cleared.
TEST_F(TrainLine, BalancingLowersTheLongerCationRunUntilTheRunsMeet) {
  host.dialogs[core::Msg::BalanceExistingThroughputs] = {core::DialogYes};
  BalanceExistingRuns(ctx, calls);
  EXPECT_EQ(host.messages, std::vector<int>{core::Msg::BalanceExistingThroughputs});
  EXPECT_EQ(cationEvaluations, 4);  // 1200 down to 1000 a run
  EXPECT_EQ(r.BalancePass, 4);
  EXPECT_TRUE(core::IsSet(r.CationRunLonger));
  EXPECT_TRUE(core::IsSet(r.Done));
  EXPECT_FALSE(core::IsSet(r.Balancing));
  EXPECT_NEAR(r.SacInterval, r.SbaInterval, 0.02 * r.SbaInterval);
  // The stored block must belong to the last pass, not to the state before the balancing.
  EXPECT_EQ(Regen(R::SacRegenIntervalExisting), r.SacInterval);
  // Message 71 quotes the potentials and the run target with its unit.
  const auto& quoted = host.quoted[core::Msg::BalanceExistingThroughputs];
  ASSERT_EQ(quoted.size(), 4U);
  EXPECT_EQ(quoted[2].second, "0 m3");
  EXPECT_EQ(quoted[3], (std::pair<std::string, std::string>{"PlantKind", "existing plant"}));
}

TEST_F(TrainLine, NoToTheQuestionLeavesTheRunsAsTheyAre) {
  host.dialogs[core::Msg::BalanceExistingThroughputs] = {core::DialogNo};
  // Custom vessels change the unit in which the run target is quoted, from a volume to hours.
  state.RunState.CustomVesselMode = 1;
  state.PlantInput.RunTarget = 24;
  BalanceExistingRuns(ctx, calls);
  EXPECT_EQ(cationEvaluations, 0);
  EXPECT_EQ(r.BalancePass, 0);
  EXPECT_TRUE(core::IsSet(r.Done));
  // On custom vessels the run target is the hours between regenerations.
  EXPECT_EQ(host.quoted[core::Msg::BalanceExistingThroughputs][2].second, "24 hours");
}

TEST_F(TrainLine, ANewDesignOnCustomVesselsIsNoExistingPlantInTheNotice) {
  host.dialogs[core::Msg::BalanceExistingThroughputs] = {core::DialogNo};
  state.RunState.DesignType = core::design_type::NewPlantCustomVessels;
  state.RunState.CustomVesselMode = 1;
  // Without it the calculation would count as part of the scan over vessels, where the user is not
  // asked.
  state.RunState.ScanDone = core::FlagTrue;  // the vessel scan has ended
  BalanceExistingRuns(ctx, calls);
  ASSERT_EQ(host.messages, std::vector<int>{core::Msg::BalanceExistingThroughputs});
  EXPECT_EQ(host.quoted[core::Msg::BalanceExistingThroughputs][3].second, "the plant");
}

TEST_F(TrainLine, TheLongerSideChangingSidesEndsTheBalancing) {
  host.dialogs[core::Msg::BalanceExistingThroughputs] = {core::DialogYes};
  cationStep = 150;  // 1200, 1050, 900: the anion run is now the longer
  BalanceExistingRuns(ctx, calls);
  EXPECT_EQ(cationEvaluations, 2);
  // The direction is fixed at the start and stays as it was, even though the anion run is the
  // longer one at the end. Following the new direction could make the two sides take turns without
  // end.
  EXPECT_TRUE(core::IsSet(r.CationRunLonger));
}

// With a throughput that does not react the runs cannot meet, so the bound on the passes is what
// ends the loop. The question is asked once, not on each pass.
TEST_F(TrainLine, FifteenBalancingPassesAtMost) {
  host.dialogs[core::Msg::BalanceExistingThroughputs] = {core::DialogYes};
  cationStep = 0;
  BalanceExistingRuns(ctx, calls);
  EXPECT_EQ(cationEvaluations, kMaxRunBalancePasses);
  EXPECT_EQ(r.BalancePass, kMaxRunBalancePasses);
  EXPECT_EQ(host.messages.size(), 1U);
}

struct ApartCase {
  // The design type decides whether the user is advised to change the layout; an evaluation of a
  // plant ends without a message.
  std::int16_t designType;
  std::vector<int> messages;
};
// Sets 2000 against 1000 m3, well beyond the 30 %, so neither the question nor a balancing pass
// may follow.
class RunsFarApart : public TrainLine, public ::testing::WithParamInterface<ApartCase> {};

TEST_P(RunsFarApart, MoreThanThirtyPercentApartEndsTheBalancing) {
  state.RunState.DesignType = GetParam().designType;
  records.CationTrainRvp.Throughput = 2000;
  BalanceExistingRuns(ctx, calls);
  EXPECT_EQ(host.messages, GetParam().messages);
  EXPECT_EQ(cationEvaluations, 0);
}
INSTANTIATE_TEST_SUITE_P(DesignTypes, RunsFarApart,
                         ::testing::Values(ApartCase{core::design_type::Evaluation, {}},
                                           ApartCase{core::design_type::Retrofit, {core::Msg::ConsiderLayoutChange}}));

// A Yes whose passes change no level says so where the layout or vessels can still change: here
// the direction of an earlier balancing, kept by "Calculate same", ends the first pass at once.
struct UnchangedCase {
  // With earlierAnionLonger the record claims the opposite of the actual 1200 against 1000 m3,
  // which stops the balancing in its first pass before any evaluation.
  std::int16_t designType;
  bool earlierAnionLonger;
  std::vector<int> messages;
  int cationEvaluations;
};
// Runs each design type with and without the direction left over from before.
class YesThatChangesNothing : public TrainLine, public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(YesThatChangesNothing, IsToldWhereTheLayoutCanChange) {
  const UnchangedCase& c = GetParam();
  host.dialogs[core::Msg::BalanceExistingThroughputs] = {core::DialogYes};
  state.RunState.DesignType = c.designType;
  state.RunState.ScanDone = core::FlagTrue;
  r.AnionRunLonger = c.earlierAnionLonger ? core::FlagTrue : core::FlagFalse;
  BalanceExistingRuns(ctx, calls);
  EXPECT_EQ(host.messages, c.messages);
  EXPECT_EQ(cationEvaluations, c.cationEvaluations);
  // A pass is counted even if it evaluates nothing, hence 1 here beside zero evaluations.
  EXPECT_EQ(r.BalancePass, c.earlierAnionLonger ? 1 : 4);
  if (c.messages.size() == 2) {
    const auto& quoted = host.quoted[core::Msg::ConsiderLayoutChange];
    ASSERT_EQ(quoted.size(), 2U);
    // The advice has to quote the same two potentials as the question before it, as nothing has
    // changed in between.
    EXPECT_EQ(quoted[0].second, host.quoted[core::Msg::BalanceExistingThroughputs][0].second);
    EXPECT_EQ(quoted[1].second, host.quoted[core::Msg::BalanceExistingThroughputs][1].second);
  }
}
INSTANTIATE_TEST_SUITE_P(
    DesignTypes, YesThatChangesNothing,
    ::testing::Values(
        UnchangedCase{core::design_type::Evaluation, true, {core::Msg::BalanceExistingThroughputs}, 0},
        UnchangedCase{core::design_type::Retrofit,
                      true,
                      {core::Msg::BalanceExistingThroughputs, core::Msg::ConsiderLayoutChange},
                      0},
        UnchangedCase{core::design_type::NewPlantCustomVessels,
                      true,
                      {core::Msg::BalanceExistingThroughputs, core::Msg::ConsiderLayoutChange},
                      0},
        // Passes that lower the level: balanced, nothing more said.
        UnchangedCase{core::design_type::Retrofit, false, {core::Msg::BalanceExistingThroughputs}, 4},
        UnchangedCase{core::design_type::NewPlantCustomVessels, false, {core::Msg::BalanceExistingThroughputs}, 4}));

TEST_F(TrainLine, RunsThatMeetTakeTheMinimumDosagesOfTheTrains) {
  records.AnionTrainRvp.Throughput = 1200;
  // At 10 m/h the 60 kg would pass in 7.2 minutes, short enough to bring in the low concentration
  // message, and the test expects no messages at all.
  sac->velAcid = 4;                          // 18 minutes of 5 % acid
  records.CationTrainRvp.AcidAmount = 60;    // 20 g/l of the 3 m3: below 30 g/l of HCl
  records.AnionTrainRvp.CausticAmount = 60;  // 20 g/l: below 30 g/l
  BalanceExistingRuns(ctx, calls);
  EXPECT_TRUE(host.messages.empty());
  // The minimum of 30 g/l times 3 m3 of resin is 90 kg, for the acid and for the caustic alike.
  EXPECT_DOUBLE_EQ(records.CationTrainRvp.AcidAmount, 90);
  // The ratio must follow the raised amount. It is a percentage of the ions removed: 90 kg are
  // 2466 eq of HCl against 4 x 1200 = 4800 eq, so 51.4 %.
  EXPECT_NEAR(records.CationTrainRvp.RegenRatio, 90 * 100000 / (4 * 1200 * 36.5), 1e-9);
  EXPECT_DOUBLE_EQ(records.AnionTrainRvp.CausticAmount, 90);
  EXPECT_NEAR(records.AnionTrainRvp.RegenRatio, 90 * 100000 / (4 * 1200 * 40.0), 1e-9);
}

// Sulfuric acid at 3.5 % stays under 15 minutes, so every pass raises the ratio and asks for the
// train again.
class TrainConvergence : public TrainLine {
 protected:
  TrainConvergence() {
    state.PlantConfig.AcidType = 1;
    records.CationTrainRvp.SacCalciumShare = 10;
    records.CationTrainRvp.AcidAmount = 80;  // 12.5 minutes at 3.5 % and 11 m/h
    calls.RecalcCationTrain = [this](DesignContext&) {
      ++recalcs;
      // The first few recalculations move the throughput by 10 m3 each, the later ones leave it
      // alone; moving sets how many.
      if (recalcs <= moving) records.CationTrainRvp.Throughput += 10;
    };
  }
  // Starts the regeneration and then runs the sequence without the balancing around it, so that
  // PassCount counts the passes of one sequence.
  void Regenerate() {
    StartExistingRegeneration(ctx);
    RunExistingRegenSequence(ctx, calls);
  }
  int recalcs = 0, moving = 2;
};

TEST_F(TrainConvergence, ThePassesEndWhenTheTrainStopsChanging) {
  Regenerate();
  // Two recalculations change the throughput and the third does not, which is how the sequence
  // finds that it has settled, although the acid is still asking for more.
  EXPECT_EQ(recalcs, 3);
  EXPECT_EQ(r.PassCount, 3);
  EXPECT_EQ(Flag(W::RegenerationNotConverged), 0);
  EXPECT_EQ(Regen(R::CationRegenerantAmount), 80);
}

TEST_F(TrainConvergence, APassThatNeverSettlesStopsAtTheBound) {
  // Well above the pass bound, so the train is still changing when the sequence gives up and sets
  // the warning.
  moving = 1000;
  Regenerate();
  EXPECT_EQ(r.PassCount, kMaxExistingRegenPasses);
  EXPECT_EQ(recalcs, kMaxExistingRegenPasses);
  EXPECT_EQ(Flag(W::RegenerationNotConverged), 1);
}

// ---- neutralisation and waste water of the plant in place ----

TEST_F(RegenOnVessels, TheBalanceFiguresOfAPlantInPlaceComeFromItsEvaluations) {
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AnionLayout = 2;
  state.RegenInput.Neutralisation = 0;
  state.PlantInput.DegasifierPos = core::degasifier::BeforeSba;
  records.SacRvp.TotalCations = 4;
  records.SacRvp.Throughput = 1000;
  records.SbaRvp.TotalAnions = 3;
  records.SbaRvp.Throughput = 900;
  stores.WriteRegenValue(R::CationRegenerantAmount, 200);  // 5479 eq of HCl
  stores.WriteRegenValue(R::AnionRegenerantAmount, 160);   // 4000 eq of NaOH
  BalanceRegenerantWastes(ctx, DesignLoops{});
  const NeutralBalance& nb = records.NeutralBalance;
  // The salinity is concentration times throughput: 4 meq/l x 1000 m3 = 4000 eq and 3 x 900 = 2700
  // eq. What the regenerant holds beyond that is the excess, 1479 eq of acid and 1300 eq of
  // caustic.
  EXPECT_NEAR(nb.CationSalinity, 4000, 1e-9);
  EXPECT_NEAR(nb.ExcessAcid, 200 * 1000 / 36.5 - 4000, 1e-9);
  EXPECT_NEAR(nb.AnionSalinity, 2700, 1e-9);
  EXPECT_NEAR(nb.ExcessCaustic, 4000 - 2700, 1e-9);
  // A plant in place is not neutralised by raising a regenerant.
  EXPECT_EQ(Regen(R::AnionRegenerantAmount), 160);
}

// The waste reads the acid-through-WAC row as the flow sheet of a stepwise train in place shows it:
// the water added between each step and the WAC, not the dilution of the regenerant amount.
TEST_F(RegenOnVessels, TheWasteTakesTheStepwiseDilutionWaterTheFlowSheetShows) {
  state.RunState.DesignType = core::design_type::Retrofit;
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.AnionLayout = 3;
  state.PlantConfig.AcidType = 2;
  RegenRvp& rr = records.RegenRvp;
  rr.WacExtraThroughput = 24.3;
  // The arrays count steps from 1, so the leading zero is a filler. The water added is the step's
  // total flow less its acid flow, times the minutes over 60.
  rr.AcidStepFlow = {0, 15, 15, 0};
  rr.StepFlow = {0, 60, 30, 0};
  rr.AcidStepTime = {0, 30, 20, 0};
  rr.AcidStepDosage = {0, 20, 44, 0};
  // 22.5 + 5 = 27.5, against the 24.3 of WacExtraThroughput that a stepwise train must not use.
  EXPECT_NEAR(WasteInputsFromDesign(ctx).FlowSheetVolume[6], 45 * 30 / 60.0 + 15 * 20 / 60.0, 1e-12);
  // A third step counts when it has a dosage.
  rr.AcidStepFlow[3] = 15;
  rr.StepFlow[3] = 45;
  rr.AcidStepTime[3] = 10;
  // The third step now has flow and time but no dosage, so its 30 x 10 / 60 = 5 is left out until
  // the dosage is set below.
  EXPECT_NEAR(WasteInputsFromDesign(ctx).FlowSheetVolume[6], 27.5, 1e-12);
  rr.AcidStepDosage[3] = 30;
  EXPECT_NEAR(WasteInputsFromDesign(ctx).FlowSheetVolume[6], 32.5, 1e-12);
  // Constant sulfuric acid shows the dilution water itself.
  state.PlantConfig.AcidType = 1;
  EXPECT_NEAR(WasteInputsFromDesign(ctx).FlowSheetVolume[6], 24.3, 1e-12);
}

struct WastePlant {
  // The layouts and design type together determine which record the waste inputs take the
  // throughputs from.
  const char* name;
  std::int16_t designType, cationLayout, anionLayout;
};
// Runs one plant for each source of the throughputs.
class WasteBalance : public RegenOnVessels, public ::testing::WithParamInterface<WastePlant> {};

// The waste of one regeneration holds the ions the resins took plus the regenerants.
TEST_P(WasteBalance, TheWasteIonsAreTheRemovedIonsPlusTheRegenerants) {
  const WastePlant& plant = GetParam();
  state.RunState.DesignType = plant.designType;
  state.PlantConfig.CationLayout = plant.cationLayout;
  state.PlantConfig.AnionLayout = plant.anionLayout;
  auto& fw = state.FeedWater;
  fw.Calcium = 2;
  fw.Magnesium = 1;
  fw.Sodium = 1;
  fw.Chloride = 2;
  fw.Sulfate = 1.5;
  fw.Nitrate = 0.5;
  // A new plant reads its throughputs from the stored regeneration values, an evaluated SAC and
  // SBA from their own records and a train from the train records. Filling the wrong source would
  // leave the waste without the removed ions.
  if (plant.designType == core::design_type::NewPlant) {
    stores.WriteRegenValue(R::SacThroughput, 1000);
    stores.WriteRegenValue(R::SbaThroughput, 900);
  } else if (plant.cationLayout == core::cation_layout::Sac) {
    records.SacRvp.Throughput = 1000;
    records.SbaRvp.Throughput = 900;
  } else {
    records.CationTrainRvp.Throughput = 1000;
    records.AnionTrainRvp.Throughput = 900;
  }
  stores.WriteRegenValue(R::CationRegenerantAmount, 200);
  stores.WriteRegenValue(R::AnionRegenerantAmount, 160);
  const WasteComposition waste = CalcWasteComposition(WasteInputsFromDesign(ctx));
  // Dividing each load by its equivalent weight gives equivalents, the one unit in which the
  // different ions can be added up.
  const double cations = waste.CalciumLoad / 20 + waste.MagnesiumLoad / 12.15 + waste.SodiumLoad / 23;
  const double anions = waste.ChlorideLoad / 35.5 + waste.SulfateLoad / 48 + waste.NitrateLoad / 62;
  // The sodium of the caustic joins the cations, 4000 + 4000 = 8000 eq, and the chloride of the
  // acid joins the anions, 3600 + 5479 = 9079 eq.
  EXPECT_NEAR(cations, 1000 * 4 + 160 * 1000 / 40.0, 0.02 * cations) << plant.name;
  EXPECT_NEAR(anions, 900 * 4 + 200 * 1000 / 36.5, 0.02 * anions) << plant.name;
}

INSTANTIATE_TEST_SUITE_P(Table, WasteBalance,
                         ::testing::Values(WastePlant{"new SAC and SBA", core::design_type::NewPlant, 2, 2},
                                           WastePlant{"evaluated SAC and SBA", core::design_type::Evaluation, 2, 2},
                                           WastePlant{"retrofitted trains", core::design_type::Retrofit, 4, 4}));

}  // namespace
}  // namespace plz::design::test
