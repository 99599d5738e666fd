#include <gtest/gtest.h>

#include <cmath>

#include "core/StoreRecords.h"
#include "results/OutletEstimates.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"

namespace plz::results::test {
namespace {

namespace R = core::StoRegVa;

struct Estimates : plz::test::ShellHarness, ::testing::Test {
  OutletEstimates e{state, records, stores, ui.Skips()};
  Estimates() {
    plz::test::ReportScriptFailures(backend);
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    state.PlantConfig.CationLayout = 2;
    state.FeedWater.OrganicsPolar = 4;
    state.FeedWater.OrganicsNonPolar = 0.5;
    core::SetUnitFactors(state.UnitSystem);
  }
};

// Organics held back per run against the organics fed, as an average at the outlet (mg/l).
TEST_F(Estimates, OrganicsAfterTheAnionSideCountOnlyTheLayoutInUse) {
  struct Case {
    const char* Name;
    int DesignType, Anion;
    double Expected;
  };
  const Case cases[] = {
      // 4 mg/l over 1000 m3; the single SBA holds 1 g/l on 2000 litres.
      {"single SBA", 1, 2, (4000.0 - 2000) / 1000 + 0.5},
      // The train holds 1 g/l on 2000 litres of SBA and 0.5 g/l on 1000 litres of WBA.
      {"WBA-SBA train", 1, 3, (4000.0 - 2500) / 1000 + 0.5},
      // A given SBA: 1 g/l on 2000 litres, 1000 m3 per run.
      {"given SBA", 3, 2, (4000.0 - 2000) / 1000 + 0.5},
  };
  stores.WriteRegenValue(R::SbaResinVolume, 2);
  stores.WriteRegenValue(R::WbaResinVolume, 1);
  stores.WriteRegenValue(R::SbaThroughput, 1000);
  records.SbaDesign.OrganicLoad = 1;
  records.WbaDesign.OrganicLoad = 9;  // left from another layout
  records.AnionTrainDesign.SbaOrganicLoad = 1;
  records.AnionTrainDesign.WbaOrganicLoad = 0.5;
  records.SbaRvp.OrganicLoad = 1;
  records.SbaRvp.Throughput = 1000;
  records.AnionTrainRvp.SbaOrganicLoad = 7;  // left from another layout
  records.ResinVolumesRvp.SbaVolume = 2;
  for (const Case& c : cases) {
    state.RunState.DesignType = static_cast<std::int16_t>(c.DesignType);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.Anion);
    if (c.Anion == 3) records.SbaDesign.OrganicLoad = 5;  // the single SBA's record is not in use
    e.CalcOutletOrganicsAnion();
    EXPECT_DOUBLE_EQ(e.OutletOrganicsAnion, c.Expected) << c.Name;
  }
}

TEST_F(Estimates, OrganicsAfterAWbaAndAfterTheMixedBed) {
  state.PlantConfig.AnionLayout = 1;
  stores.WriteRegenValue(R::WbaResinVolume, 1);
  stores.WriteRegenValue(R::WbaThroughput, 500);
  records.WbaDesign.OrganicLoad = 1;
  e.CalcOutletOrganicsWba();
  EXPECT_DOUBLE_EQ(e.OutletOrganicsWba, (2000.0 - 1000) / 500 + 0.5);

  // A working mixed bed: the run is the service flow over the run time plus the regeneration water.
  state.PlantConfig.CationLayout = 9;
  state.PlantConfig.AnionLayout = 9;
  state.PlantInput.PolishRunMb = 20;
  records.PolishDesign.ServiceFlow = 10;
  records.PolishDesign.SepRegenWater = 50;
  records.PolishDesign.SbaOrganicLoad = 1;
  stores.WriteRegenValue(R::PolishSbaVolume, 0.5);
  e.CalcOutletOrganicsDi();
  EXPECT_DOUBLE_EQ(e.OutletOrganicsDi, (4.0 * 250 - 500) / 250 + 0.5);
  // Without polar organics the polishing estimate is 0.
  state.FeedWater.OrganicsPolar = 0;
  e.CalcOutletOrganicsDi();
  EXPECT_EQ(e.OutletOrganicsDi, 0);
}

TEST_F(Estimates, AnAverageThatCannotBeWorkedOutKeepsItsLastValue) {
  state.PlantConfig.AnionLayout = 2;
  e.OutletOrganicsAnion = 7;
  stores.WriteRegenValue(R::SbaThroughput, 0);  // no run: a division by zero
  e.CalcOutletOrganicsAnion();
  e.CalcOutletOrganicsAnion();
  EXPECT_EQ(e.OutletOrganicsAnion, 7);
}

TEST_F(Estimates, OrganicsInUsUnits) {
  state.UnitSystem.Metric = core::FlagFalse;
  core::SetUnitFactors(state.UnitSystem);
  state.PlantConfig.AnionLayout = 2;
  stores.WriteRegenValue(R::SbaResinVolume, 70.6);   // ft3: 2000 litres
  stores.WriteRegenValue(R::SbaThroughput, 264000);  // US gal: 1000 m3
  records.SbaDesign.OrganicLoad = 1;
  e.CalcOutletOrganicsAnion();
  EXPECT_NEAR(e.OutletOrganicsAnion, (4000.0 - 70.6 / 0.0353) / 1000 + 0.5, 1e-6);
}

TEST_F(Estimates, SodiumByLayout) {
  state.TreatedWaterSpec.EndConductivity = 1;
  // Behind an SBA the sodium is caustic soda; behind a WBA alone sodium chloride, less the
  // conductivity of the carbon dioxide left.
  state.PlantConfig.AnionLayout = 2;
  records.SacDesign.Conductivity = 0.1;
  e.CalcOutletSodium();
  EXPECT_NEAR(e.OutletSodium, LeakCorrelation(0.25), 1e-9);
  EXPECT_NEAR(e.EndPointSodium, std::exp(4.5579), 1e-9);
  state.PlantConfig.AnionLayout = 1;
  state.PlantInput.DegasifierPos = core::degasifier::BeforeSac;
  state.PlantInput.ResidualCo2 = 10;
  records.SacDesign.Conductivity = 4;
  e.CalcOutletSodium();
  const double co2Conductivity = std::exp(0.552 * std::log(10.0) + 0.0095);  // about 3.60 uS/cm
  EXPECT_NEAR(e.OutletSodium, std::exp(std::log(4 - co2Conductivity) + 6.2146) * 23 / 58.5, 1e-9);
  EXPECT_NEAR(e.OutletSodium, 78.9, 0.05);
  EXPECT_EQ(e.LeakCorrelationByLayout(0), 0);
  EXPECT_EQ(e.LeakCorrelationByLayout(-1), 0);
  EXPECT_THROW(LeakCorrelation(0), core::CalcError);
}

}  // namespace
}  // namespace plz::results::test
