#include <gtest/gtest.h>

#include <cmath>

#include "core/StoreRecords.h"
#include "design/DesignLoops.h"
#include "design/DesignWorkspace.h"
#include "design/GatheredInputs.h"
#include "design/ModCalc_NeuTral.h"
#include "design/ModCalc_Reg.h"
#include "resins/ScavengerResinModel.h"
#include "support/TempFolder.h"

namespace plz::design::test {
namespace {

using gathered::Line;
namespace rv = core::StoRegVa;

TEST(RegenerantEquivalents, FollowUnitsAndAcid) {
  struct Case {
    bool metric;
    std::int16_t acid;
    double nacl, naoh, acidWeight;
  };
  const Case cases[] = {
      {true, 0, 58.5, 40, 36.5},
      {true, 1, 58.5, 40, 49},
      {true, 2, 58.5, 40, 49},
      {false, 0, 0.1675, 0.1144, 0.1048},
      {false, 2, 0.1675, 0.1144, 0.1395},
  };
  for (const Case& c : cases) {
    core::DesignState state;
    state.UnitSystem.Metric = core::ToFlag(c.metric);
    state.PlantConfig.AcidType = c.acid;
    NeutralBalance nb;
    SetRegenerantEquivalents(state, nb);
    SCOPED_TRACE(::testing::Message() << "metric " << c.metric << " acid " << c.acid);
    EXPECT_EQ(nb.NaClEqWeight, c.nacl);
    EXPECT_EQ(nb.NaOHEqWeight, c.naoh);
    EXPECT_EQ(nb.AcidEqWeight, c.acidWeight);
  }
}

TEST(SulfuricSteps, BandsBelongToTheLowerBand) {
  struct Case {
    double share, c1, c2, c3;
  };
  const Case cases[] = {
      {80, 0.75, 1.5, 3.0}, {70.01, 0.75, 1.5, 3.0}, {70, 1.0, 1.5, 3.0}, {60, 1.5, 3.0, 4.5}, {30, 1.75, 3.5, 5.0},
      {25, 1.75, 3.5, 5.0}, {20, 2.0, 4.0, 0},       {15, 2.0, 4.0, 0},   {10, 4.0, 0, 0},     {5, 5.0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    EXPECT_EQ(SulfuricStep1Percent(c.share), c.c1);
    EXPECT_EQ(SulfuricStep2Percent(c.share), c.c2);
    EXPECT_EQ(SulfuricStep3Percent(c.share), c.c3);
  }
}

// A real single-column line designed with the program's own models, then regenerated.
class Regenerate : public ::testing::Test, protected DesignWorkspace<gathered::QuietHost> {
 protected:
  void Prepare(Line line) {
    gathered::Prepare(line, state, stores, slots, records);
    if (line == Line::Nitrate || line == Line::SbaDealk) state.PlantConfig.AnionLayout = 2;
    // The scavenger line regenerates its only column as the scavenger.
    if (line == Line::Scavenger) state.PlantConfig.ScavengerPos = core::scavenger::InFront;
    SetRegenerantEquivalents(state, records.NeutralBalance);
  }
  void DesignAndRegenerate(Line line, const DesignLoops& loops = SingleColumnLoops()) {
    ASSERT_NO_THROW(gathered::Design(line, ctx));
    SetRegenerantEquivalents(state, records.NeutralBalance);
    ASSERT_NO_THROW(CalcRegeneration(ctx, loops));
  }
  double N() const { return state.UnitSystem.MinutesUs * state.PlantInput.NetFlow * state.PlantInput.RunTime; }
  double R(std::int16_t record) { return stores.ReadRegenValue(record); }
};

TEST_F(Regenerate, DemineralisationWithHclConverges) {
  Prepare(Line::SacSba);
  DesignAndRegenerate(Line::SacSba);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::RegenerationNotConverged), 0);
  const SacDesign& sac = records.SacDesign;
  const SbaDesign& sba = records.SbaDesign;
  // The stored volumes agree with the unit designs within the tolerance of the check.
  EXPECT_NEAR(R(rv::SacResinVolume), sac.ResinVolume, 0.005 * sac.ResinVolume);
  EXPECT_NEAR(R(rv::SbaResinVolume), sba.ResinVolume, 0.005 * sba.ResinVolume);
  // Gross flow: net flow plus the line's regeneration water spread over the run.
  EXPECT_NEAR(R(rv::GrossFlowRate), (N() + R(rv::LineGrossAddition)) / state.PlantInput.RunTime, 1e-9);
  EXPECT_GT(R(rv::GrossFlowRate), state.PlantInput.NetFlow);
  // Throughputs: net throughput plus each exchanger's own addition.
  EXPECT_NEAR(R(rv::SacThroughput), N() + R(rv::SacGrossAddition), 1e-9);
  EXPECT_NEAR(R(rv::SbaThroughput), N() + R(rv::SbaGrossAddition), 1e-9);
  // Amounts from the levels and the corrected volumes.
  EXPECT_NEAR(R(rv::AcidAmount), sac.RegenLevel * R(rv::SacResinVolume), 1e-9);
  EXPECT_NEAR(R(rv::NaohAmount), sba.RegenLevel * R(rv::SbaResinVolume), 1e-9);
  // One HCl step between the sodium floor and 5 %, its volume from the amount.
  const double cMin = std::min(5.0, 6.4307 - 0.6213 * std::log(state.FeedWater.SodiumPct));
  EXPECT_GE(R(rv::AcidStep1Concentration), cMin - 1e-12);
  EXPECT_LE(R(rv::AcidStep1Concentration), 5.0);
  EXPECT_EQ(R(rv::AcidStep2Concentration), 0);
  // The step ran on the amount of the pass before the water balance corrected it: within the
  // convergence tolerance of the volumes.
  const double acidVolume = R(rv::AcidAmount) / (R(rv::AcidStep1Concentration) * 10);
  EXPECT_NEAR(R(rv::AcidStep1Term), 60 / R(rv::AcidStep1Flow) * acidVolume, 0.01 * R(rv::AcidStep1Term));
  EXPECT_LE(R(rv::AcidStep1Term), 40);
  // Caustic: 4 % unless lowered, at least 20 minutes.
  EXPECT_LE(R(rv::NaohConcentration), 4);
  EXPECT_GE(R(rv::NaohInjectionTime), 20);
  // Records past the block stay 0.
  EXPECT_EQ(R(83), 0);
}

TEST_F(Regenerate, StepwiseSulfuricSplitsTheLevel) {
  Prepare(Line::SacSba);
  state.PlantConfig.AcidType = 2;
  DesignAndRegenerate(Line::SacSba);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::RegenerationNotConverged), 0);
  // Calcium share 2 / 4.6 = 43 %: 1.5, 3.0 and 4.5 % with the level split by the correlation.
  const double d = records.SacDesign.RegenLevel;
  ASSERT_GE(d, 60);
  EXPECT_DOUBLE_EQ(R(rv::AcidStep1Concentration), 1.5);
  EXPECT_DOUBLE_EQ(R(rv::AcidStep2Concentration), 3.0);
  EXPECT_DOUBLE_EQ(R(rv::AcidStep3Concentration), 4.5);
  const double d1 = 21.8271 * std::log(d) - 69.3678;
  EXPECT_NEAR(R(rv::AcidStep1Dosage), d1, 1e-9);
  EXPECT_NEAR(R(rv::AcidStep2Dosage), (d - d1) / 2, 1e-9);
  EXPECT_NEAR(R(rv::AcidStep1Dosage) + R(rv::AcidStep2Dosage) + R(rv::AcidStep3Dosage), d, 1e-9);
  // Each step's time from its volume at its flow.
  for (int i = 0; i < 3; ++i) {
    const double volume =
        records.SacDesign.ResinVolume * R(rv::AcidStep1Dosage + i) / (R(rv::AcidStep1Concentration + i) * 10);
    EXPECT_NEAR(R(rv::AcidStep1Term + i), 60 / R(rv::AcidStep1Flow + i) * volume, 1e-6) << "step " << i + 1;
  }
}

TEST_F(Regenerate, SofteningWithBrine) {
  Prepare(Line::Softening);
  DesignAndRegenerate(Line::Softening);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::RegenerationNotConverged), 0);
  const SoftSacDesign& soft = records.SoftSacDesign;
  EXPECT_NEAR(R(rv::SacResinVolume), soft.ResinVolume, 0.005 * soft.ResinVolume);
  EXPECT_NEAR(R(rv::NaclAmount), soft.RegenLevel * R(rv::SacResinVolume), 1e-9);
  const double c = R(rv::DsnChemicalConcentration);
  EXPECT_GE(c, 8);
  EXPECT_LE(c, 10);
  EXPECT_NEAR(R(rv::DsnChemicalVolume), R(rv::NaclAmount) / (c * 10), 0.01 * R(rv::DsnChemicalVolume));
  EXPECT_LE(R(rv::DsnChemicalTime), 50);
  // No anion side and no WAC.
  EXPECT_EQ(R(rv::SbaThroughput), 0);
  EXPECT_EQ(R(rv::WacResinVolume), 0);
  // The softener's addition: displacement and rinse (the brine is made with raw water here).
  EXPECT_NEAR(R(rv::SacGrossAddition), R(rv::RegenResult60) + R(rv::RegenResult64), 1e-9);
}

TEST_F(Regenerate, ScavengerRunsOnePass) {
  Prepare(Line::Scavenger);
  int loopsRun = 0;
  DesignLoops loops = SingleColumnLoops();
  loops.RunScavengerLoop = [&](DesignContext&) { ++loopsRun; };
  DesignAndRegenerate(Line::Scavenger, loops);
  EXPECT_EQ(loopsRun, 0);
  const ScavengerDesign& sc = records.ScavengerDesign;
  // The water balance adds the scavenger's own water, spread over the cycles it serves.
  EXPECT_NEAR(R(rv::GrossFlowRate), (N() + R(rv::LineGrossAddition)) / state.PlantInput.RunTime, 1e-9);
  EXPECT_EQ(R(rv::DsnChemicalConcentration), 10);
  const double brine = sc.NaClLevel * sc.ResinVolume / 100;
  EXPECT_NEAR(R(rv::DsnChemicalVolume), brine, 1e-9);
  EXPECT_GE(R(rv::DsnChemicalTime), 40);
  EXPECT_LE(R(rv::DsnChemicalTime), 50);
  auto& m = slots.Scavenger.Get<resins::ScavengerResinModel>();
  EXPECT_NEAR(sc.RegenWater, brine + 0.5 * sc.VesselArea * m.BackWash + m.Displct + m.Rinse, 1e-9);
}

TEST_F(Regenerate, PassesAreCappedWhenTheDesignNeverSettles) {
  Prepare(Line::SacSba);
  int reruns = 0;
  DesignLoops loops = SingleColumnLoops();
  // A SAC design that always comes back 10 % larger never agrees with the water balance.
  loops.RunSacLoop = [&](DesignContext& c) {
    ++reruns;
    c.Records.SacDesign.ResinVolume *= 1.1;
  };
  DesignAndRegenerate(Line::SacSba, loops);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::RegenerationNotConverged), 1);
  EXPECT_EQ(reruns, kMaxRegenPasses);
}

TEST_F(Regenerate, ZeroCausticEndsTheInjection) {
  Prepare(Line::SacSba);
  ASSERT_NO_THROW(gathered::Design(Line::SacSba, ctx));
  RegenDesign& r = records.RegenDesign;
  r.AnionRegenerantAmount = 0;
  r.AnionVesselArea = records.SbaDesign.VesselArea;
  ASSERT_NO_THROW(CalcCausticRegeneration(ctx));
  EXPECT_EQ(r.NaohInjectionTime, 0);
  EXPECT_EQ(r.CausticSolutionVolume, 0);
}

TEST_F(Regenerate, EachRunStartsItsOwnAcidRetries) {
  Prepare(Line::SacSba);
  records.RegenDesign.AcidTimeRetries = 5;
  records.RegenDesign.ThoroughfareNaoh = 7;
  DesignAndRegenerate(Line::SacSba);
  EXPECT_LE(records.RegenDesign.AcidTimeRetries, 5);
  EXPECT_EQ(records.RegenDesign.ThoroughfareNaoh, 0);
}

TEST_F(Regenerate, BalanceRaisesTheLowerExcess) {
  Prepare(Line::SacSba);
  DesignAndRegenerate(Line::SacSba);
  const double acidLevel = records.SacDesign.RegenLevel;
  const double naohLevel = records.SbaDesign.RegenLevel;
  ASSERT_NO_THROW(BalanceRegenerantWastes(ctx, SingleColumnLoops()));
  const NeutralBalance& nb = records.NeutralBalance;
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::NeutralisationNotSettled), 0);
  // The figures are those of the stored results.
  EXPECT_NEAR(nb.CationSalinity, R(rv::SacThroughput) * records.SacDesign.TotalCations, 1e-9);
  EXPECT_NEAR(nb.ExcessAcid, R(rv::AcidAmount) * 1000 / 36.5 - nb.CationSalinity, 1e-6);
  const double weak = state.FeedWater.Silica / 60 + nb.Co2Load;
  EXPECT_NEAR(nb.ExcessCaustic, R(rv::NaohAmount) * 1000 / 40 + 0.5 * R(rv::SbaThroughput) * weak - nb.AnionSalinity,
              1e-6);
  // Only one side was raised.
  const bool acidRaised = records.SacDesign.RegenLevel > acidLevel * 1.0001;
  const bool naohRaised = records.SbaDesign.RegenLevel > naohLevel * 1.0001;
  EXPECT_FALSE(acidRaised && naohRaised);
}

TEST_F(Regenerate, NoNeutralisationLeavesTheLevels) {
  Prepare(Line::SacSba);
  state.RegenInput.Neutralisation = 1;
  DesignAndRegenerate(Line::SacSba);
  const double acidLevel = records.SacDesign.RegenLevel;
  const double naohLevel = records.SbaDesign.RegenLevel;
  BalanceRegenerantWastes(ctx, SingleColumnLoops());
  EXPECT_EQ(records.SacDesign.RegenLevel, acidLevel);
  EXPECT_EQ(records.SbaDesign.RegenLevel, naohLevel);
  EXPECT_NE(records.NeutralBalance.ExcessAcid, 0);
}

}  // namespace
}  // namespace plz::design::test
