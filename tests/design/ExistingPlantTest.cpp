#include <gtest/gtest.h>

#include <cmath>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/ExistingPlantRecords.h"
#include "design/ModCalc_SACrvp.h"
#include "design/ModCalc_SBArvp.h"
#include "design/ModCalc_VolRvp.h"
#include "design/ModCalc_WBArvp.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

namespace Z = core::StoSizVa;
namespace C = core::StoCusPz;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;

// A plant on given vessels with fake resin models, metric at 20 deg C, the stored parameters
// taken without the dialog.
class GivenVessels : public SingleDesign {
 protected:
  GivenVessels() {
    state.RunState.DesignType = core::design_type::Retrofit;
    state.RunState.AskDesignParams = core::FlagFalse;
    wac = &Put<FakeWac>(slots.Wac);
    sac = &Put<FakeSac>(slots.Sac);
    wba = &Put<FakeWba>(slots.Wba);
    sba = &Put<FakeSba>(slots.Sba);
  }
  void Size(std::int16_t record, double v) { stores.WriteSizeValue(record, v); }
  const ResinVolumesRvp& Volumes() { return records.ResinVolumesRvp; }

  FakeWac* wac;
  FakeSac* sac;
  FakeWba* wba;
  FakeSba* sba;
};

// ---- Installed resin volumes ----

struct GeometryCase {
  const char* name;
  bool metric;
  double D, H, A, bottom;  // SAC vessel in the engineer's units
  std::int16_t regenSys;   // cation regeneration system
  double expected;         // ResinVolumesRvp.SacVolume
};

class SacGeometry : public GivenVessels, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(SacGeometry, VolumeOfTheSacColumn) {
  const GeometryCase& c = GetParam();
  SetMetric(c.metric);
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.CationRegenSys = c.regenSys;
  Size(Z::SacDiameter, c.D);
  Size(Z::SacCylHeight, c.H);
  Size(Z::SacArea, c.A);
  Size(Z::SacVesselType, c.bottom);
  CalcExistingResinVolumes(ctx);
  EXPECT_NEAR(Volumes().SacVolume, c.expected, 1e-9) << c.name;
  EXPECT_DOUBLE_EQ(sac->SwellinG, 1.05);
}

// Swelling 1.05, no inert layer. Packed systems take the 0.05 m (0.05 x 3.281 ft) allowance,
// the others the freeboard rule; only bottom code 3 adds 0.13 D^3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SacGeometry,
    ::testing::Values(GeometryCase{"packed, dished bottom", true, 2.0, 2.05, 3.14, 3, 2, 1.04 + 3.14 * 2.0 / 1.05},
                      GeometryCase{"packed, bottom code 2 adds nothing", true, 2.0, 2.05, 3.14, 2, 2,
                                   3.14 * 2.0 / 1.05},
                      GeometryCase{"freeboard", true, 2.0, 3.0, 3.14, 0, 3, 3.14 * (3.0 / 1.5) / 1.05},
                      GeometryCase{"packed, US", false, 6.0, 8.0, 28.27, 0, 1, 28.27 * (8.0 - 0.05 * 3.281f) / 1.05},
                      GeometryCase{"freeboard, dished bottom, US", false, 6.0, 9.0, 28.27, 3, 5,
                                   0.13 * 216 + 28.27 * (9.0 / 1.5) / 1.05}),
    [](const auto& c) { return "Case" + std::to_string(c.index); });

TEST_F(GivenVessels, CoFlowWacTakesItsReferenceHeightWithoutSwelling) {
  state.PlantConfig.CationLayout = 1;
  Size(Z::WacArea, 3.14);
  Size(Z::WacCylHeight, 2.4);
  Size(Z::WacRefHeight, 1.2);
  CalcExistingResinVolumes(ctx);
  EXPECT_NEAR(Volumes().WacVolumeCoFlow, 3.768, 1e-12);
  Size(Z::WacRefHeight, 0);
  CalcExistingResinVolumes(ctx);
  EXPECT_NEAR(Volumes().WacVolumeCoFlow, 3.14 * 1.6 / 1.2, 1e-12);
  // The packed WAC keeps its 0.2 m allowance.
  EXPECT_NEAR(Volumes().WacVolume, 3.14 * (2.4 - 0.2) / 1.2, 1e-12);
}

struct InertCase {
  const char* name;
  bool metric;
  core::Flag sizesChanged;
  double stored;    // StoCusPz 45 as entered (mm, ft)
  double expected;  // inert depth of the SAC model, m (ft)
};

class CustomInertDepth : public GivenVessels, public ::testing::WithParamInterface<InertCase> {};

TEST_P(CustomInertDepth, CountsOnlyWhileTheSizesAreChanged) {
  const InertCase& c = GetParam();
  SetMetric(c.metric);
  state.PlantConfig.CationLayout = 2;
  state.CustomEdit.Sizes = c.sizesChanged;
  stores.WriteCustomValue(C::SacColumnInertDepth, c.stored);
  CalcExistingResinVolumes(ctx);
  EXPECT_NEAR(sac->InertDepth, c.expected, 1e-12) << c.name;
  // Without the flag the entry is gone for the next runs too.
  EXPECT_EQ(stores.ReadCustomValue(C::SacColumnInertDepth), core::IsSet(c.sizesChanged) ? c.stored : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CustomInertDepth,
                         ::testing::Values(InertCase{"metric 250 mm", true, core::FlagTrue, 250, 0.25},
                                           InertCase{"US 0.8 ft", false, core::FlagTrue, 0.8, 0.8},
                                           InertCase{"cleared", true, core::FlagFalse, 250, 0}),
                         [](const auto& c) { return "Case" + std::to_string(c.index); });

TEST_F(GivenVessels, LayeredAnionDepthServesWbaAndSba) {
  state.PlantConfig.AnionLayout = 3;
  state.CustomEdit.Sizes = core::FlagTrue;
  stores.WriteCustomValue(C::LbaColumnInertDepth, 300);
  CalcExistingResinVolumes(ctx);
  EXPECT_DOUBLE_EQ(wba->InertDepth, 0.3);
  EXPECT_DOUBLE_EQ(sba->InertDepth, 0.3);
}

struct EnteredCase {
  const char* name;
  std::int16_t process;
  core::Flag hydrogenForm;
  core::Flag changeWater;
  double expectedSac;
};

class EnteredVolumes : public GivenVessels, public ::testing::WithParamInterface<EnteredCase> {};

TEST_P(EnteredVolumes, PerformanceEvaluationTakesTheEnteredVolumes) {
  const EnteredCase& c = GetParam();
  state.RunState.DesignType = core::design_type::Evaluation;
  state.RunState.ProcessCode = c.process;
  state.RunState.ChangeWater = c.changeWater;
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.AnionLayout = 3;
  state.PlantConfig.CationHForm = c.hydrogenForm;
  Size(Z::WacResinVolume, 1.5);
  Size(Z::SacResinVolume, 2.1);
  Size(Z::WbaResinVolume, 1.8);
  Size(Z::SbaResinVolume, 2.2);
  CalcExistingResinVolumes(ctx);
  EXPECT_DOUBLE_EQ(Volumes().WacVolume, 1.5);
  EXPECT_DOUBLE_EQ(Volumes().WacVolumeCoFlow, 1.5);
  EXPECT_DOUBLE_EQ(Volumes().WbaVolume, 1.8);
  EXPECT_DOUBLE_EQ(Volumes().WbaVolumeCoFlow, 1.8);
  EXPECT_DOUBLE_EQ(Volumes().SbaVolume, 2.2);
  EXPECT_NEAR(Volumes().SacVolume, c.expectedSac, 1e-12) << c.name;
}

// The SAC volume is brought back from the swollen hydrogen form (swelling 1.05), except for a
// feed-water change run and for processes 2 and 5.
INSTANTIATE_TEST_SUITE_P(Cases, EnteredVolumes,
                         ::testing::Values(EnteredCase{"hydrogen form", 1, core::FlagTrue, core::FlagFalse, 2.1 / 1.05},
                                           EnteredCase{"sodium form", 1, core::FlagFalse, core::FlagFalse, 2.1},
                                           EnteredCase{"feed-water change", 1, core::FlagTrue, core::FlagTrue, 2.1},
                                           EnteredCase{"dealkalisation with softening", 5, core::FlagTrue,
                                                       core::FlagFalse, 2.1}),
                         [](const auto& c) { return "Case" + std::to_string(c.index); });

TEST_F(GivenVessels, SeparateWbaOfLayoutSixHasExactlyOneVolume) {
  state.PlantConfig.AnionLayout = 6;
  Size(Z::Vessel7Area, 2.0);
  Size(Z::Vessel7CylHeight, 2.05);
  for (std::int16_t system : {std::int16_t{2}, std::int16_t{5}}) {
    state.PlantConfig.WbaRegenSys = system;
    CalcExistingResinVolumes(ctx);
    const bool coFlow = system == 5;
    EXPECT_EQ(Volumes().WbaSepVolume > 0, !coFlow);
    EXPECT_EQ(Volumes().WbaSepVolumeCoFlow > 0, coFlow);
  }
  EXPECT_NEAR(Volumes().WbaSepVolumeCoFlow, 2.0 * (2.05 / 1.65) / 1.2, 1e-12);
}

TEST_F(GivenVessels, FailingStepKeepsItsFieldAndTheRestGoesOn) {
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AnionLayout = 2;
  records.ResinVolumesRvp.SacVolume = 7;
  slots.Sac.Release();  // the SAC steps fail
  Size(Z::SbaArea, 1);
  Size(Z::SbaCylHeight, 2.05);
  ASSERT_NO_THROW(CalcExistingResinVolumes(ctx));
  EXPECT_EQ(Volumes().SacVolume, 7);
  EXPECT_NEAR(Volumes().SbaVolume, 2.0 / 1.1, 1e-12);
}

// ---- The SAC column ----

// A SAC and SBA line: Ca 2, Mg 1, Na 1 meq/l, strong anions 3; 50 m3/h; 2 m3 of SAC in a 1 m2
// vessel at 100 g/l and a safety coefficient of 0.9.
class SacOnVessels : public GivenVessels {
 protected:
  SacOnVessels() {
    auto& c = state.PlantConfig;
    c.CationLayout = 2;
    c.AnionLayout = 2;
    c.CationRegenSys = 2;
    state.RunState.DesignType = core::design_type::Evaluation;
    state.PlantInput.DegasifierPos = core::degasifier::None;
    state.TreatedWaterSpec.AvgConductivity = 5;
    state.TreatedWaterSpec.EndConductivity = 10;
    auto& fw = state.FeedWater;
    fw.Calcium = 2;
    fw.Magnesium = 1;
    fw.Sodium = 1;
    fw.StrongAnions = 3;
    fw.MAlkalinity = 1;
    fw.SodiumPct = 25;
    fw.AlkalinityPct = 25;
    state.PlantInput.NetFlow = 50;
    Size(Z::SacResinVolume, 2);
    Size(Z::SacArea, 1);
    stores.WriteRegenValue(R::SacAcidDosage, 100);
    stores.WriteRegenValue(R::SacSafetyCoefficient, 0.9);
  }
};

TEST_F(SacOnVessels, CapacityThroughputAcidAndConductivity) {
  CalcSacExisting(ctx);
  const SacRvp& r = records.SacRvp;
  EXPECT_NEAR(r.OperatingCapacity, 900, 1e-9);  // 0.9 x 1000
  EXPECT_NEAR(r.TotalCations, 4, 1e-12);
  EXPECT_NEAR(r.Throughput, 2 * 900.0 / 4, 1e-9);  // 450 m3, a run of 9 h at 50 m3/h
  EXPECT_NEAR(r.RegenerantAmount, 200, 1e-9);
  EXPECT_NEAR(r.BedDepth, 2, 1e-12);
  EXPECT_NEAR(r.Velocity, 50, 1e-12);
  EXPECT_NEAR(r.SpecificFlow, 25, 1e-12);
  // 200 x 0.9 = 180 ug/l Na, 313.04 as NaOH: exp(1.031 ln 313.04 - 5.22587) = 2.011 uS/cm.
  EXPECT_NEAR(r.Conductivity, 2.011, 5e-4);
  EXPECT_EQ(r.InjectionTime, 15);
  EXPECT_EQ(r.ParamsKnown, core::FlagTrue);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Flag(W::SacLeakHigh), 0);
  EXPECT_EQ(Regen(R::SacSafetyCoefficientCopy), 0.9);
}

struct RaiseCase {
  const char* name;
  bool metric;
  double expectedLevel;
};

class SacLevelSearch : public SacOnVessels, public ::testing::WithParamInterface<RaiseCase> {};

// The leakage falls with the level until the conductivity is met: the level rises in steps of
// 2.5 x UnitSystem.RegenLevel (2.5 g/l, or 2.5 x 0.0624 lb/ft3 in US units).
TEST_P(SacLevelSearch, RaisesInStepsUntilTheConductivityIsMet) {
  const RaiseCase& c = GetParam();
  SetMetric(c.metric);
  const double rl = static_cast<double>(state.UnitSystem.RegenLevel);
  stores.WriteRegenValue(R::SacAcidDosage, 100 * rl);
  sac->levelMin = 40 * rl;
  sac->levelMax = 400 * rl;
  // 200 ug/l at the stored level, 1 ug/l less per g/l more: 1.5 uS/cm needs 135.5 ug/l after the
  // safety coefficient, reached after 20 steps.
  sac->leakPerLevel = 1 / rl;
  sac->naLeak = 200 + 100 - 100 / rl;
  state.TreatedWaterSpec.AvgConductivity = 1.5;
  host.answers[core::Msg::ConductivityNotAchieved] = {"6"};
  CalcSacExisting(ctx);
  EXPECT_EQ(host.messages, std::vector<int>{core::Msg::ConductivityNotAchieved});
  EXPECT_NEAR(records.SacRvp.RegenLevel, c.expectedLevel * rl, 1e-9) << c.name;
  EXPECT_LE(records.SacRvp.Conductivity, 1.5);
  EXPECT_EQ(Flag(W::SacLeakHigh), 0);
}

INSTANTIATE_TEST_SUITE_P(Units, SacLevelSearch,
                         ::testing::Values(RaiseCase{"metric", true, 150}, RaiseCase{"US", false, 150}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SacOnVessels, LevelSearchStopsAtTheMaximumWithMessage32) {
  sac->levelMax = 105;
  state.TreatedWaterSpec.AvgConductivity = 1.0;
  host.answers[core::Msg::ConductivityNotAchieved] = {"6"};
  CalcSacExisting(ctx);
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::ConductivityNotAchieved, core::Msg::MinConductivityAtMaxAcid}));
  // Two steps are valid (102.5, 105); the third leaves the range and stays.
  EXPECT_NEAR(records.SacRvp.RegenLevel, 107.5, 1e-12);
  EXPECT_EQ(Flag(W::SacLeakHigh), 1);
}

TEST_F(SacOnVessels, DeclinedRaiseRelaxesTheRequirement) {
  // 109.1 ug/l Na gives 1.2 uS/cm behind the SBA.
  sac->naLeak = 109.1;
  stores.WriteRegenValue(R::SacSafetyCoefficient, 1.0);
  state.TreatedWaterSpec.AvgConductivity = 1.0;
  host.answers[core::Msg::ConductivityNotAchieved] = {"7"};
  CalcSacExisting(ctx);
  EXPECT_NEAR(records.SacRvp.Conductivity, 1.2, 1e-3);
  EXPECT_EQ(Flag(W::SacLeakHigh), 1);
  EXPECT_DOUBLE_EQ(state.TreatedWaterSpec.EndConductivity, 2.0);
  EXPECT_DOUBLE_EQ(state.TreatedWaterSpec.AvgConductivity, 1.2);
  EXPECT_EQ(state.ScanMemo.SacLeak, core::scan_memo::Declined);
  // A second evaluation of the same calculation neither asks nor raises.
  host.messages.clear();
  state.TreatedWaterSpec.AvgConductivity = 1.0;
  CalcSacExisting(ctx);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(records.SacRvp.RegenLevel, 100);
}

TEST_F(SacOnVessels, BalancingEvaluatesTheHeldLevelWithoutQuestions) {
  CalcSacExisting(ctx);
  records.RegenRvp.Balancing = core::FlagTrue;
  records.SacRvp.RegenLevel = 90;
  state.TreatedWaterSpec.AvgConductivity = 0.5;
  stores.WriteRegenValue(R::SacAcidDosage, 100);
  CalcSacExisting(ctx);
  EXPECT_EQ(records.SacRvp.RegenLevel, 90);
  EXPECT_NEAR(records.SacRvp.RegenerantAmount, 180, 1e-9);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SacOnVessels, QualityPredictionAsksNothing) {
  stores.WriteWarnFlag(W::PredictQuality, 1);
  state.TreatedWaterSpec.AvgConductivity = 0.5;
  CalcSacExisting(ctx);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_DOUBLE_EQ(state.TreatedWaterSpec.EndConductivity, 4.0);  // 2.011 is not above 3.5
}

TEST_F(SacOnVessels, ZeroResinVolumeIsACalculationError) {
  Size(Z::SacResinVolume, 0);
  EXPECT_THROW(CalcSacExisting(ctx), core::CalcError);
}

// ---- The WBA column ----

// A WAC and WBA line: strong anions 3 meq/l; 1.5 m3 of WBA in a 1 m2 vessel, capacity 1000 x 0.9,
// NaOH 40 g/eq at 110 %.
class WbaOnVessels : public GivenVessels {
 protected:
  WbaOnVessels() {
    state.PlantConfig.AnionLayout = 1;
    state.PlantConfig.CationLayout = 1;
    state.FeedWater.StrongAnions = 3;
    state.FeedWater.Chloride = 2;
    state.FeedWater.Sulfate = 1;
    state.PlantInput.NetFlow = 30;
    records.NeutralBalance.NaOHEqWeight = 40;
    Size(Z::WbaArea, 1);
    Size(Z::WbaCylHeight, 1.55);
    stores.WriteRegenValue(R::WbaSafetyCoefficient, 0.9);
    stores.WriteRegenValue(R::WbaRegenRatio, 110);
  }
};

TEST_F(WbaOnVessels, RetrofitTakesTheCausticNeeded) {
  stores.WriteRegenValue(R::AnionNaohAmount, 5);  // ignored by a retrofit
  CalcWbaExisting(ctx);
  const WbaRvp& r = records.WbaRvp;
  // Volume 1 x (1.55 - 0.05) / 1.2 = 1.25 m3; throughput 900 x 1.25 / 3 = 375 m3;
  // NaOH 40 x 110 % x 375 x 3 / 100 / 1000 = 49.5 kg.
  EXPECT_NEAR(r.ResinVolume, 1.25, 1e-12);
  EXPECT_NEAR(r.OperatingCapacity, 900, 1e-9);
  EXPECT_NEAR(r.Throughput, 375, 1e-9);
  EXPECT_NEAR(r.RegenerantAmount, 49.5, 1e-9);
  EXPECT_NEAR(Regen(R::AnionNaohAmount), 49.5, 1e-9);
  EXPECT_NEAR(r.RegenLevel, 49.5 / 1.25, 1e-9);
  EXPECT_EQ(r.Converged, core::FlagTrue);
  EXPECT_TRUE(host.messages.empty());
}

struct AmountCase {
  const char* name;
  double entered;  // kg NaOH per regeneration
  bool message220;
  double throughput;
  double ratio;
};

class WbaEnteredAmount : public WbaOnVessels, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(WbaEnteredAmount, EvaluationLimitsTheRunOrRaisesTheRatio) {
  const AmountCase& c = GetParam();
  state.RunState.DesignType = core::design_type::Evaluation;
  Size(Z::WbaResinVolume, 1.25);
  stores.WriteRegenValue(R::AnionNaohAmount, c.entered);
  CalcWbaExisting(ctx);
  const WbaRvp& r = records.WbaRvp;
  EXPECT_EQ(host.messages.size(), c.message220 ? 1u : 0u) << c.name;
  EXPECT_NEAR(r.Throughput, c.throughput, 1e-6) << c.name;
  EXPECT_NEAR(r.RegenRatio, c.ratio, 1e-6) << c.name;
  EXPECT_NEAR(r.RegenerantAmount, c.entered, 1e-12);
  EXPECT_EQ(Regen(R::AnionNaohAmount), c.entered);
}

// 49.5 kg regenerates the full 375 m3 at 110 %; 99 kg doubles the ratio; 24.75 kg halves the run.
INSTANTIATE_TEST_SUITE_P(Cases, WbaEnteredAmount,
                         ::testing::Values(AmountCase{"more caustic", 99, false, 375, 220},
                                           AmountCase{"less caustic", 24.75, true, 187.5, 110}),
                         [](const auto& c) { return "Case" + std::to_string(c.index); });

TEST_F(WbaOnVessels, NoCausticEndsTheEvaluationWithAnError) {
  state.RunState.DesignType = core::design_type::Evaluation;
  Size(Z::WbaResinVolume, 1.25);
  stores.WriteRegenValue(R::AnionNaohAmount, 0);
  EXPECT_THROW(CalcWbaExisting(ctx), core::CalcError);
}

TEST_F(WbaOnVessels, OrganicLoadAboveTheLimitLowersTheSafetyOnYes) {
  state.FeedWater.OrganicsPolar = 10;
  wba->maxOrg = 1;
  host.answers[core::Msg::WbaOrganicLoadTooHigh] = {"6"};
  CalcWbaExisting(ctx);
  EXPECT_EQ(host.messages.front(), core::Msg::WbaOrganicLoadTooHigh);
  // Load 0.5 x 375 x 10 / 1250 = 1.5 g/l: safety 0.95 x 1 x 0.9 / 1.5 = 0.57.
  EXPECT_NEAR(Regen(R::WbaSafetyCoefficient), 0.57, 1e-9);
  EXPECT_EQ(Flag(W::WbaOrganicLoadHigh), 0);
}

// ---- The SBA column ----

// An SBA of 2 m3 in a 1 m2 vessel behind a SAC: silica 0.5 mmol as 30 mg/l, chloride 2, sulfate 1;
// capacity 600 x 0.9, NaOH 60 g/l.
class SbaOnVessels : public GivenVessels {
 protected:
  SbaOnVessels() {
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 2;
    state.PlantInput.DegasifierPos = core::degasifier::BeforeSba;
    auto& fw = state.FeedWater;
    fw.Chloride = 2;
    fw.Sulfate = 1;
    fw.Silica = 3;
    state.PlantInput.NetFlow = 40;
    state.TreatedWaterSpec.AvgSilica = 0.05;
    state.TreatedWaterSpec.EndSilica = 0.1;
    Size(Z::SbaArea, 1);
    Size(Z::SbaCylHeight, 2.25);
    stores.WriteRegenValue(R::SbaNaohDosage, 60);
    stores.WriteRegenValue(R::SbaSafetyCoefficient, 0.9);
    stores.WriteRegenValue(R::SbaOrganicRemoval, 80);
  }
};

TEST_F(SbaOnVessels, CapacityAndThroughput) {
  CalcSbaExisting(ctx);
  const SbaRvp& r = records.SbaRvp;
  // Volume (2.25 - 0.05) / 1.1 = 2 m3; anions 2 + 1 + 3/60 = 3.05; throughput 540 x 2 / 3.05.
  EXPECT_NEAR(records.ResinVolumesRvp.SbaVolume, 2, 1e-12);
  EXPECT_NEAR(r.TotalAnions, 3.05, 1e-12);
  EXPECT_NEAR(r.OperatingCapacity, 540, 1e-9);
  EXPECT_NEAR(r.Throughput, 1080 / 3.05, 1e-9);
  EXPECT_NEAR(r.RegenerantAmount, 120, 1e-9);
  // Silica 354.1 m3 x 3 mg/l over 2000 l = 0.531 g/l; NaOH 60 / 0.531 is well above 1.
  EXPECT_NEAR(r.SilicaLoad, 1080 / 3.05 * 3 / 2000, 1e-9);
  EXPECT_NEAR(r.Velocity, 40, 1e-12);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.warnings.empty());
}

TEST_F(SbaOnVessels, NaohRaiseStopsAtTheResinMaximum) {
  // Every raise of 5 % leaves the NaOH per silica below the minimum: the raising ends at the
  // highest level with the NaOH-low warning instead of climbing for ever.
  sba->minNaohToSi = 1e6;
  sba->levelMax = 80;
  host.warningAck = 0;  // Yes: correct the design
  CalcSbaExisting(ctx);
  EXPECT_LE(records.SbaRvp.RegenLevel, 80);
  EXPECT_GT(records.SbaRvp.RegenLevel * 1.05, 80);
  EXPECT_EQ(Flag(W::NaohLowForSilica), 1);
  EXPECT_EQ(Flag(W::DesignLoopNotSettled), 0);
}

TEST_F(SbaOnVessels, BalancingRaisesNoLevelOfItsOwn) {
  sba->silicaLeak = 0.2;  // above the 0.05 required
  sba->minNaohToSi = 1e6;
  records.RegenRvp.Balancing = core::FlagTrue;
  records.SbaRvp.RegenLevel = 70;
  records.SbaRvp.SafetyFactor = 0.9;
  CalcSbaExisting(ctx);
  EXPECT_EQ(records.SbaRvp.RegenLevel, 70);
  EXPECT_EQ(records.RegenRvp.Balancing, core::FlagFalse);  // the balancing ends
  EXPECT_EQ(Flag(W::SbaLeakHighExisting), 1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.warnings.empty());
}

TEST_F(SbaOnVessels, DeclinedSilicaRaiseIsNotMadeSilentlyLater) {
  sba->silicaLeak = 0.2;
  host.answers[core::Msg::SilicaNotAchieved] = {"7"};
  CalcSbaExisting(ctx);
  EXPECT_EQ(state.ScanMemo.Silica, core::scan_memo::Declined);
  // The question quotes the leakage the engineer declines.
  EXPECT_EQ(host.quoted[core::Msg::SilicaNotAchieved],
            (std::vector<std::pair<std::string, std::string>>{{"LeakSBA", "0.180"}}));
  EXPECT_NEAR(state.TreatedWaterSpec.AvgSilica, 0.18 + 0.002, 1e-12);  // 0.9 x 0.2
  EXPECT_EQ(Flag(W::SilicaLeakHigh), 1);
  // The next evaluation of the run keeps the level and asks nothing.
  host.messages.clear();
  state.TreatedWaterSpec.AvgSilica = 0.05;
  CalcSbaExisting(ctx);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(records.SbaRvp.RegenLevel, 60);
  EXPECT_EQ(Flag(W::SilicaLeakHigh), 1);
}

TEST_F(SbaOnVessels, SilicaLoadIsCutAtThirtyGramsPerLitre) {
  // Anions 53 meq/l: 20.4 m3 a run carry 3000 mg/l of silica, 30.6 g per litre of resin.
  state.FeedWater.Silica = 3000;
  CalcSbaExisting(ctx);
  EXPECT_LT(records.SbaRvp.SilicaLoad, 30);
  EXPECT_NEAR(records.SbaRvp.SilicaLoad, 29.5, 1e-6);
}

// ---- The state of a calculation ----

TEST(ExistingPlantState, EachCalculationStartsFromNothingButTheKnownParameters) {
  core::DesignState state;
  DesignRecords records;
  records.WacRvp.WacSharePct = 52;
  records.WacRvp.ParamsAsked = core::FlagTrue;
  records.WacRvp.ParamsKnown = core::FlagTrue;
  records.SacRvp.Throughput = 400;
  records.PolishRvp.SacVolume = 3;
  records.ResinVolumesRvp.WbaSepVolume = 2;
  records.RegenRvp.Done = core::FlagTrue;
  records.RegenRvp.Balancing = core::FlagTrue;
  state.ScanMemo.Silica = core::scan_memo::Declined;
  BeginExistingCalculation(records, state);
  EXPECT_EQ(records.WacRvp.WacSharePct, 0);
  EXPECT_EQ(records.WacRvp.ParamsAsked, core::FlagFalse);
  EXPECT_EQ(records.WacRvp.ParamsKnown, core::FlagTrue);
  EXPECT_EQ(records.SacRvp.Throughput, 0);
  EXPECT_EQ(records.PolishRvp.SacVolume, 0);
  EXPECT_EQ(records.ResinVolumesRvp.WbaSepVolume, 0);
  EXPECT_EQ(records.RegenRvp.Done, core::FlagFalse);
  EXPECT_EQ(records.RegenRvp.Balancing, core::FlagFalse);
  EXPECT_EQ(state.ScanMemo.Silica, core::scan_memo::None);
}

}  // namespace
}  // namespace plz::design::test
