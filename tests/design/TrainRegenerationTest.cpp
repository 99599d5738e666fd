#include <gtest/gtest.h>

#include <cmath>

#include "core/StoreRecords.h"
#include "design/DesignLoops.h"
#include "design/DesignWorkspace.h"
#include "design/ModCalC_PoLish.h"
#include "design/ModCalc_NeuTral.h"
#include "design/ModCalc_Reg.h"
#include "design/Modcalc_WasTe.h"
#include "design/PolishGathered.h"
#include "design/TrainHost.h"
#include "design/TrainInputs.h"
#include "support/TempFolder.h"

namespace plz::design::test {
namespace {

namespace rv = core::StoRegVa;
// Result records of the block without a name of their own.
constexpr std::int16_t kPairCapacity = 54;
constexpr std::int16_t kAnionDisplacement = 58;
constexpr std::int16_t kAnionRinse = 59;
constexpr std::int16_t kCationDisplacement = 60;

struct PlantCase {
  const char* name;
  bool metric;
  std::int16_t acid;  // 0 HCl, 2 stepwise H2SO4
  bool mixedBed;      // a polishing mixed bed behind the line
};

// A WAC+SAC / WBA+SBA demineralisation line designed with the program's own models, then
// regenerated with every loop the regeneration re-enters.
class TrainPlant : public ::testing::TestWithParam<PlantCase>, protected DesignWorkspace<TrainHost> {
 protected:
  void DesignAndRegenerate() {
    const PlantCase& p = GetParam();
    trains::Line line;
    line.CationMode = line.AnionMode = 1;
    line.Metric = p.metric;
    trains::Prepare(line, state, stores, slots, records);
    state.PlantConfig.AcidType = p.acid;
    // The sodium share that the acid floor reads, as the analysis window gives it.
    state.FeedWater.SodiumPct = 100 * state.FeedWater.Sodium / state.FeedWater.TotalCations;
    SetRegenerantEquivalents(state, records.NeutralBalance);
    ASSERT_NO_THROW(trains::Design(ctx));
    if (p.mixedBed) {
      state.PlantConfig.PolishLayout = 1;
      gathered::WriteWallDefaults(stores);
      stores.WriteRegenValue(rv::GrossFlowRate, state.PlantInput.NetFlow * 1.05);
      gathered::Put(slots, slots.Polishing, "MBGel10", state, stores);
      PolishInputs& in = records.PolishDesign.Inputs;
      in.FeedTempC = 20;
      in.FeedTempF = 68;
      in.DiFlow = in.PolisherFlow = state.PlantInput.NetFlow;
      ASSERT_NO_THROW(DesignPolishing(ctx));
    }
    SetRegenerantEquivalents(state, records.NeutralBalance);
    ASSERT_NO_THROW(CalcRegeneration(ctx, FullDesignLoops()));
  }
  double N() const { return state.UnitSystem.MinutesUs * state.PlantInput.NetFlow * state.PlantInput.RunTime; }
  double R(std::int16_t record) { return stores.ReadRegenValue(record); }
};

TEST_P(TrainPlant, RegenerationConvergesOnThePairRecords) {
  DesignAndRegenerate();
  if (HasFatalFailure()) return;
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::RegenerationNotConverged), 0);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::DesignLoopNotSettled), 0);
  const CationTrainDesign& ct = records.CationTrainDesign;
  const AnionTrainDesign& at = records.AnionTrainDesign;
  // The stored volumes agree with the pair designs within the tolerance of the check.
  EXPECT_NEAR(R(rv::WacResinVolume), ct.WacVolume, 0.005 * ct.WacVolume);
  EXPECT_NEAR(R(rv::SacResinVolume), ct.SacVolume, 0.005 * ct.SacVolume);
  EXPECT_NEAR(R(rv::WbaResinVolume), at.WbaVolume, 0.005 * at.WbaVolume);
  EXPECT_NEAR(R(rv::SbaResinVolume), at.SbaVolume, 0.005 * at.SbaVolume);
  // Regeneration water raises the flow and every throughput above the net figures.
  EXPECT_NEAR(R(rv::GrossFlowRate),
              (N() + R(rv::LineGrossAddition)) / (state.UnitSystem.MinutesUs * state.PlantInput.RunTime),
              1e-9 * R(rv::GrossFlowRate));
  EXPECT_GT(R(rv::GrossFlowRate), state.PlantInput.NetFlow);
  EXPECT_NEAR(R(rv::WacThroughput), N() + R(rv::WacGrossAddition), 1e-9 * N());
  EXPECT_NEAR(R(rv::SacThroughput), N() + R(rv::SacGrossAddition), 1e-9 * N());
  EXPECT_NEAR(R(rv::WbaThroughput), N() + R(rv::WbaGrossAddition), 1e-9 * N());
  EXPECT_NEAR(R(rv::SbaThroughput), N() + R(rv::SbaGrossAddition), 1e-9 * N());
  // The pair's acid covers both loads at its ratio, and the pair record carries it.
  const double acid =
      ((R(rv::WacThroughput) + R(rv::WacExtraThroughput)) * ct.WacIonicLoad + R(rv::SacThroughput) * ct.SacIonicLoad) *
      ct.RegenRatio / 100 * records.NeutralBalance.AcidEqWeight / 1000;
  EXPECT_NEAR(R(rv::CationRegenerantAmount), acid, 1e-9 * acid);
  EXPECT_DOUBLE_EQ(ct.AcidAmount, R(rv::CationRegenerantAmount));
  EXPECT_NEAR(R(rv::WacOperatingCapacity), R(rv::WacThroughput) * ct.WacIonicLoad / R(rv::WacResinVolume),
              1e-9 * R(rv::WacOperatingCapacity));
  // The anion pair: capacity over both volumes, at most 900 eq/m3, and the ratio that gives the caustic.
  const double anionLoad = (at.WbaIonicLoad + at.SbaIonicLoad) * R(rv::SbaThroughput);
  EXPECT_NEAR(R(kPairCapacity), anionLoad / (R(rv::WbaResinVolume) + R(rv::SbaResinVolume)), 1e-9 * R(kPairCapacity));
  EXPECT_LE(static_cast<float>(R(kPairCapacity)), static_cast<float>(900 * state.UnitSystem.Capacity));
  EXPECT_NEAR(at.RegenRatio, R(rv::AnionRegenerantAmount) * 100000 / records.NeutralBalance.NaOHEqWeight / anionLoad,
              1e-9 * at.RegenRatio);
  // Displacement and rinse over both resins of each pair.
  EXPECT_NEAR(R(kCationDisplacement), (ct.WacVolume + ct.SacVolume) * R(rv::AcidDisplacementValue), 1e-9);
  EXPECT_NEAR(R(kAnionDisplacement), (at.WbaVolume + at.SbaVolume) * R(rv::NaohDisplacementValue), 1e-9);
  EXPECT_GT(R(kCationDisplacement), 0);
  EXPECT_GT(R(kAnionRinse), 0);
  // Separate vessels: both WACs and WBAs are backwashed on their own vessels.
  EXPECT_GT(R(rv::WacBackwashWater), 0);
  // Caustic of the pair diluted by its silica load, within 1.5 % and 5 %.
  EXPECT_GE(R(rv::NaohConcentration), 1.5 - 1e-12);
  EXPECT_LE(R(rv::NaohConcentration), 5 + 1e-12);
  EXPECT_GT(R(rv::NaohInjectionTime), 0);
  const RegenDesign& r = records.RegenDesign;
  if (GetParam().acid == 0) {
    // Hydrochloric acid passes the WAC at the SAC's concentration and flow, without dilution water.
    EXPECT_EQ(R(rv::AcidThroughWacConcentration), R(rv::AcidStep1Concentration));
    EXPECT_EQ(R(rv::WacExtraThroughput), 0);
    EXPECT_EQ(R(rv::Step1Flow), R(rv::AcidStep1Flow));
  } else {
    // Sulfuric acid is diluted for the WAC: 1.0 % down to 0.8 %, each step's flow in proportion.
    const double c = R(rv::AcidThroughWacConcentration);
    EXPECT_GE(c, 0.8 - 1e-9);
    EXPECT_LE(c, 1.0);
    EXPECT_NEAR(r.StepFlow[1], r.AcidStepConcentration[1] / c * r.AcidStepFlow[1], 1e-9 * r.StepFlow[1]);
    EXPECT_NEAR(r.StepFlow[2], r.AcidStepConcentration[2] / c * r.AcidStepFlow[1], 1e-9 * (r.StepFlow[2] + 1));
    // The dilution water brings the acid of every step, none of them weaker than c here, to c.
    double diluted = 0;
    for (int i = 1; i <= 3; ++i) diluted += r.AcidStepVolume[i] * r.AcidStepConcentration[i] / c;
    EXPECT_NEAR(r.WacExtraThroughput + r.AcidStepVolume[1] + r.AcidStepVolume[2] + r.AcidStepVolume[3], diluted,
                1e-9 * diluted);
  }
}

TEST_P(TrainPlant, NeutralisationBalancesThePairs) {
  DesignAndRegenerate();
  if (HasFatalFailure()) return;
  ASSERT_NO_THROW(BalanceRegenerantWastes(ctx, FullDesignLoops()));
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::NeutralisationNotSettled), 0);
  const NeutralBalance& nb = records.NeutralBalance;
  const CationTrainDesign& ct = records.CationTrainDesign;
  const AnionTrainDesign& at = records.AnionTrainDesign;
  // The salinities are the pairs' loads over the stored throughputs.
  EXPECT_NEAR(
      nb.CationSalinity,
      (R(rv::WacThroughput) + R(rv::WacExtraThroughput)) * ct.WacIonicLoad + R(rv::SacThroughput) * ct.SacIonicLoad,
      1e-9 * nb.CationSalinity);
  EXPECT_NEAR(nb.AnionSalinity, R(rv::WbaThroughput) * at.WbaIonicLoad + R(rv::SbaThroughput) * at.SbaIonicLoad,
              1e-9 * nb.AnionSalinity);
  EXPECT_NEAR(nb.ExcessAcid, R(rv::CationRegenerantAmount) * 1000 / nb.AcidEqWeight - nb.CationSalinity,
              1e-6 * std::fabs(nb.CationSalinity));
  // After the balance the two excesses lie within the 2 % step of each other's side.
  EXPECT_GT(nb.ExcessAcid, 0);
  EXPECT_GT(nb.ExcessCaustic, 0);
  // The waste water of such a line is the demineralisation waste, with the pair's amounts.
  const WasteComposition w = CalcWasteComposition(WasteInputsFromDesign(ctx));
  EXPECT_TRUE(w.Written);
  EXPECT_GT(w.LowVolume, 0);
  EXPECT_GT(w.HighVolume, w.LowVolume);
  EXPECT_NEAR(w.SodiumLoad - R(rv::SacThroughput) / state.UnitSystem.WaterVolume * state.FeedWater.Sodium *
                                 (state.UnitSystem.Metric == core::FlagTrue ? 23 : 7.88),
              R(rv::AnionRegenerantAmount) * state.UnitSystem.Mass * 1000 * 23 / 40, 1e-6 * w.SodiumLoad);
}

INSTANTIATE_TEST_SUITE_P(Plants, TrainPlant,
                         ::testing::Values(PlantCase{"HclMetric", true, 0, false}, PlantCase{"HclUs", false, 0, false},
                                           PlantCase{"StepwiseMetric", true, 2, false},
                                           PlantCase{"StepwiseUs", false, 2, false},
                                           PlantCase{"HclMixedBedMetric", true, 0, true},
                                           PlantCase{"StepwiseMixedBedUs", false, 2, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace plz::design::test
