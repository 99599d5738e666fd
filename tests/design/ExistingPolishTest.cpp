#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/StoreRecords.h"
#include "design/FakePolishModels.h"
#include "design/ModCalC_PoLishRvp.h"
#include "design/PolishShared.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

namespace sw = core::StoWarn;
namespace sz = core::StoSizVa;

// The polishing stage of a given plant on fake models, with the same plant described in metric
// or US units: flows, loads, volumes and capacities are converted with the program's factors.
class ExistingPolish : public SingleDesign {
 protected:
  ExistingPolish() {
    state.RunState.DesignType = core::design_type::Evaluation;
    Units(true);
  }

  void Units(bool metric) {
    SetMetric(metric);
    for (bool m : {true, false}) {
      std::vector<double> table(core::WorkingStores::DefaultRecordCount, 0);
      table[core::Defaults::WorkingMbCoefficient - 1] = 1;
      table[core::Defaults::MaxCrudLoadFe - 1] = crudLimit;
      stores.WriteDefaultTable(m, table);
    }
  }
  bool Metric() const { return core::IsSet(state.UnitSystem.Metric); }
  double Q(double m3h) const { return m3h * static_cast<double>(state.UnitSystem.FlowRate); }
  double C(double meq) const { return meq * static_cast<double>(state.UnitSystem.Concentration); }
  double V(double m3) const { return Metric() ? m3 : m3 / static_cast<double>(state.UnitSystem.Ft3ToM3); }
  double K(double eqm3) const { return eqm3 * static_cast<double>(state.UnitSystem.Capacity); }
  double A(double m2) const { return m2 * static_cast<double>(state.UnitSystem.Area); }
  double Len(double m) const { return m * static_cast<double>(state.UnitSystem.Length); }
  // A water volume in m3 from the engineer's unit.
  double ToM3(double v) const { return v / static_cast<double>(state.UnitSystem.WaterVolume); }
  double ToEqM3(double k) const { return k / static_cast<double>(state.UnitSystem.Capacity); }

  // Condensate polishing at 100 m3/h with 0.05 meq/l of cations and anions, 0.02 mg/l of silica
  // and 0.01 mg/l of crud; an average in-leakage of 0.05 meq/l.
  void Condensate(std::int16_t layout) {
    state.RunState.ProcessCode = core::process::CondensatePolishing;
    state.PlantConfig.PolishLayout = layout;
    state.PlantInput.NetFlow = Q(100);
    state.FeedWater.TotalCations = C(0.05);
    state.FeedWater.TotalAnions = C(0.05);
    state.FeedWater.Silica = 0.02;
    state.FeedWater.Suspended = 0.01;
    state.FeedWater.TempC = 40;
    state.FeedWater.TempF = 104;
    state.PlantInput.CondenserLeakFlow = polish::kLeakTdsGiven;
    state.PlantInput.CondenserLeakTds = C(0.05);
    mb = &Put<FakeMixedBed>(slots.Polishing);
    mb->baseCapSac = K(1500);
    mb->baseCapSba = K(800);
    mb->capInLeak = K(1000);
    mb->capSi = 20;
    sac = &Put<FakeSac>(slots.Sac);
    sac->baseCap = K(1000);
    sac->capInLeak = K(800);
    sba = &Put<FakeSba>(slots.Sba);
    sba->baseCap = K(600);
    for (auto [record, area] : {std::pair{sz::MbArea, 1.0},
                                {sz::PolishSacArea, 1.0},
                                {sz::PolishSbaArea, 1.0},
                                {sz::PolishVessel2Area, 0.5}}) {
      stores.WriteSizeValue(record, A(area));
    }
    stores.WriteSizeValue(sz::MbDiameter, Len(1.128));
    stores.WriteSizeValue(sz::MbCylHeight, Len(2));
  }
  PolishRvp& d() { return records.PolishRvp; }
  const core::PlantInput& pi() const { return state.PlantInput; }

  double crudLimit = 1;
  FakeMixedBed* mb = nullptr;
  FakeSac* sac = nullptr;
  FakeSba* sba = nullptr;
};

// [MB]: the silica run is longer than the anion capacity allows, the capacity run then needs more
// than the cation resin holds, so the cation side sets the run: 1,500 eq/m3 x 1 m3 / 0.05 meq/l /
// 100 m3/h = 300 h. The in-leakage doubles the loads; its run is the cation one, 100 h.
TEST_F(ExistingPolish, CondensateMixedBedInBothUnitSystems) {
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "US");
    Units(metric);
    Condensate(1);
    d().SacVolume = V(1);
    d().SbaVolume = V(2);
    RunPolishExisting(ctx);
    const double tol = metric ? 1e-9 : 5e-3;
    EXPECT_NEAR(pi().PolishRunMb, 300, 300 * tol);
    EXPECT_NEAR(pi().RunTime, pi().PolishRunMb, 1e-12);
    EXPECT_NEAR(ToEqM3(d().SacCapacity), 1500, 1500 * tol);
    EXPECT_NEAR(ToEqM3(d().SbaCapacity), 750, 750 * tol);
    EXPECT_NEAR(d().SilicaLoading, 0.3, 0.3 * tol);
    EXPECT_NEAR(d().MbSolidsLoad, 0.08, 0.08 * tol);
    EXPECT_NEAR(d().LeakCationLoad, C(0.1), 1e-12);
    EXPECT_NEAR(pi().PolishRunLeak, 100, 100 * tol);
    EXPECT_EQ(Flag(sw::PolisherCrudLimited), 0);
    EXPECT_EQ(Flag(sw::PolisherThroughputLimit), 0);
    EXPECT_EQ(d().WaterTemp, 40);
    EXPECT_EQ(d().SilicaIn, 0.02);
  }
}

// Inlet silica of 0.005 mg/l or less: the capacity run of the anion resin, with the silica load
// of the silica run. A silica basis of 0 (the required average silica at the inlet's) takes the
// capacity run without a silica load. The conductivity basis is a capacity run in both unit
// systems (1,600 eq / 0.05 meq/l / 100 m3/h = 320 h), not one of the flow in m3/h in US units.
TEST_F(ExistingPolish, CondensateMixedBedRunBases) {
  struct Case {
    const char* name;
    double silica;
    double avgSilica;
    bool conductivity;
    double run, silicaLoad;
  } cases[] = {
      {"low silica", 0.005, 0, false, 320, 20},
      {"no silica basis", 0.02, 0.02, false, 320, 0},
      {"conductivity", 0.02, 0, true, 320, 0},
  };
  for (bool metric : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(metric ? "metric " : "US ") + c.name);
      Units(metric);
      Condensate(1);
      mb->baseCapSac = K(100000);  // the cation side never limits here
      state.FeedWater.Silica = c.silica;
      state.TreatedWaterSpec.AvgSilica = c.avgSilica;
      stores.WriteWarnFlag(sw::PolishSbaOnSilicaMinusLeak, c.avgSilica > 0 ? 1 : 0);
      stores.WriteWarnFlag(sw::PolishAtConductivityBreak, c.conductivity ? 1 : 0);
      d().SacVolume = V(1);
      d().SbaVolume = V(2);
      d().SilicaLoading = 99;
      RunPolishExisting(ctx);
      const double tol = metric ? 1e-9 : 5e-3;
      EXPECT_NEAR(pi().PolishRunMb, c.run, c.run * tol);
      if (!c.conductivity) EXPECT_NEAR(d().SilicaLoading, c.silicaLoad, 1e-6 + c.silicaLoad * tol);
      EXPECT_NEAR(ToEqM3(d().SbaCapacity), 800, 800 * tol);
    }
  }
}

// [SAC]-[SBA]-[SAC] on the conductivity basis: the lead SAC runs 1,000 eq/m3 x 1 m3 / 0.05 / 100 =
// 200 h and takes 0.16 g/l of crud; with a crud limit of 0.1 g/l its run and capacity fall to
// 5/8 and flag 67 names the lead SAC. The SBA runs 600 x 2 / 0.05 / 100 = 240 h. The leak run of
// 80 h (800 eq/m3 at the doubled load) is above the entered 50 h and shorter than the SBA's.
TEST_F(ExistingPolish, CondensateSeparateVesselsCrudAndLeak) {
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "US");
    crudLimit = 0.1;
    Units(metric);
    Condensate(8);
    stores.WriteWarnFlag(sw::PolishAtConductivityBreak, 1);
    stores.WriteWarnFlag(sw::CondenserLeakRuntimeGiven, 1);
    state.PlantInput.PolishRunLeak = 50;
    d().LeadSacVolume = V(1);
    d().SepSbaVolume = V(2);
    d().TrailSacVolume = V(0.5);
    RunPolishExisting(ctx);
    const double tol = metric ? 1e-9 : 5e-3;
    EXPECT_NEAR(pi().PolishRunSac, 125, 125 * tol);
    EXPECT_NEAR(ToEqM3(sac->BaseCapSAC), 625, 625 * tol);
    EXPECT_NEAR(d().LeadSacSolidsLoad, 0.1, 1e-12);
    EXPECT_NEAR(pi().PolishRunMb, 240, 240 * tol);
    EXPECT_NEAR(d().MbSolidsLoad, 0.0192, 0.0192 * tol);
    EXPECT_NEAR(ToEqM3(sba->BaseCapSBA), 600, 600 * tol);
    EXPECT_EQ(Flag(sw::PolisherCrudLimited), 1);
    EXPECT_NEAR(pi().PolishRunLeak, 80, 80 * tol);
    EXPECT_NEAR(d().LeadSacSpecificFlow, metric ? 100 : Q(100) / V(1), 1e-3);
    EXPECT_EQ(Flag(sw::SacFlowRateHigh), 0);
  }
}

// [SAC]-[MB]: the mixed bed's cation capacity is 0 and never limits; a lead SAC twice as fast as
// its load allows gets the rounded limit in flag 55; a leak run below the entered time counts 0.
TEST_F(ExistingPolish, CondensateLeadSacAndMixedBed) {
  Condensate(7);
  stores.WriteWarnFlag(sw::CondenserLeakRuntimeGiven, 1);
  state.PlantInput.PolishRunLeak = 500;
  d().LeadSacVolume = 0.5;
  d().SacVolume = 1;
  d().SbaVolume = 2;
  RunPolishExisting(ctx);
  EXPECT_EQ(d().SacCapacity, 0);
  EXPECT_NEAR(pi().PolishRunMb, 320, 1e-9);
  EXPECT_NEAR(pi().PolishRunSac, 100, 1e-9);
  EXPECT_EQ(Flag(sw::SacFlowRateHigh), 100);
  EXPECT_EQ(Flag(sw::MbFlowRateHigh), 0);
  EXPECT_EQ(pi().PolishRunLeak, 0);
  // The crud behind the lead SAC counts a fifth.
  EXPECT_NEAR(d().MbSolidsLoad, 100 * 320 * 0.01 * 0.2 * 0.8 / 3000, 1e-9);
}

// The free water volume of a mixed-bed vessel: area x height as stored (m or ft) with the dished
// bottom, less the resin, in m3 or US gallons; the same vessel gives the same water.
TEST_F(ExistingPolish, MixedBedFreeVolumeInBothUnitSystems) {
  const double metricFree = 0.13 * 1.128 * 1.128 * 1.128 + 1 * 4 - 3;
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "US");
    Units(metric);
    const double free = polish::MixedBedFreeVolume(state.UnitSystem, Len(1.128), A(1), Len(4), V(3));
    EXPECT_NEAR(ToM3(free), metricFree, metricFree * (metric ? 1e-12 : 5e-3));
  }
}

// The regeneration water of the mixed bed, metric: one pass of each injection when the first
// lasts long enough, the concentration kept 0.98 times its start; the step waters (injection flow
// x time + displacement) count besides the injections and displacements, and simultaneous
// regeneration drops them.
TEST_F(ExistingPolish, MixedBedRegenerationWater) {
  for (std::int16_t mode : {0, 2}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    Condensate(1);
    stores.WriteSizeValue(sz::MbCylHeight, 4);
    state.PlantConfig.MbRegenMode = mode;
    state.RegenInput.RegenWaterTemp = 20;
    d().SacVolume = 1;
    d().SbaVolume = 2;
    d().SacRegenLevel = 100;
    d().SbaRegenLevel = 1000;
    d().ServiceFlow = 100;
    state.PlantInput.PolishRunMb = 300;
    CalcPolishRegenWaterExisting(ctx);
    EXPECT_NEAR(d().CausticConcentration, 5.1 * 0.98, 1e-12);
    EXPECT_NEAR(d().AcidConcentration, (mode == 0 ? 6.1 : 5.1) * 0.98, 1e-12);
    const double bw = 10 / core::CalcWaterViscosity(20) * 15 / 60;
    const double vn = 2000 / 51.0, va = 100 / (mode == 0 ? 61.0 : 51.0);
    const double ds = 2 * 2, dc = 2 * 1, rinse = 5 * 3;
    const double free = 0.13 * 1.128 * 1.128 * 1.128 + 4 - 3;
    const double steps = mode == 2 ? 0 : vn + ds + va + dc;
    EXPECT_NEAR(d().MbRegenWater, bw + vn + ds + va + dc + rinse + steps + free, 1e-9);
    EXPECT_NEAR(d().RegenWater, d().MbRegenWater, 1e-12);
    EXPECT_NEAR(d().GrossThroughput, 100 * 300 + d().MbRegenWater, 1e-9);
  }
}

// Without regenerant an injection is skipped (and recorded) instead of a loop without end.
TEST_F(ExistingPolish, RegenerationWithoutRegenerantIsSkipped) {
  Condensate(1);
  d().SacVolume = 1;
  d().SbaVolume = 2;
  d().SacRegenLevel = 0;
  d().SbaRegenLevel = 100;
  CalcPolishRegenWaterExisting(ctx);
  EXPECT_EQ(d().AcidAmount, 0);
  EXPECT_NEAR(d().AcidConcentration, 6.1, 1e-12);
  EXPECT_GT(host.Skips().Count(), 0U);
}

}  // namespace
}  // namespace plz::design::test
