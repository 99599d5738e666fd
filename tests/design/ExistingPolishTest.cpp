#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "design/FakePolishModels.h"
#include "design/ModCalC_PoLishRvp.h"
#include "design/PolishShared.h"
#include "design/SingleColumnShared.h"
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
    state.PlantInput.PolishRunLeakEntered = 50;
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
    // The same design evaluated again gives the same runs.
    const double leak = pi().PolishRunLeak, sacRun = pi().PolishRunSac, sbaRun = pi().PolishRunMb;
    RunPolishExisting(ctx);
    EXPECT_EQ(pi().PolishRunLeak, leak);
    EXPECT_EQ(pi().PolishRunSac, sacRun);
    EXPECT_EQ(pi().PolishRunMb, sbaRun);
  }
}

// [SAC]-[MB]: the mixed bed's cation capacity is 0 and never limits; a lead SAC twice as fast as
// its load allows gets the rounded limit in flag 55 (Bv/h in both unit systems); a leak run below
// the entered time counts 0.
TEST_F(ExistingPolish, CondensateLeadSacAndMixedBed) {
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "US");
    Units(metric);
    Condensate(7);
    stores.WriteWarnFlag(sw::SacFlowRateHigh, 0);
    stores.WriteWarnFlag(sw::CondenserLeakRuntimeGiven, 1);
    state.PlantInput.PolishRunLeakEntered = 500;
    d().LeadSacVolume = V(0.5);
    d().SacVolume = V(1);
    d().SbaVolume = V(2);
    RunPolishExisting(ctx);
    const double tol = metric ? 1e-9 : 5e-3;
    EXPECT_EQ(d().SacCapacity, 0);
    EXPECT_NEAR(pi().PolishRunMb, 320, 320 * tol);
    EXPECT_NEAR(pi().PolishRunSac, 100, 100 * tol);
    EXPECT_EQ(Flag(sw::SacFlowRateHigh), 100);
    EXPECT_EQ(Flag(sw::MbFlowRateHigh), 0);
    EXPECT_EQ(pi().PolishRunLeak, 0);
    // The crud behind the lead SAC counts a fifth.
    EXPECT_NEAR(d().MbSolidsLoad, 100 * 320 * 0.01 * 0.2 * 0.8 / 3000, 1e-9 + 0.017 * tol);
  }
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

// The same mixed bed in US units (models answering in gpm/ft2 and gal/ft3, levels in lb/ft3, the
// vessel in ft and ft2): the injections, step waters, free volume and throughput in US gallons are
// the metric cubic metres, within the program's rounded factors (0.062 lb/ft3 per g/l, 264 gal per
// m3: about 0.6 %).
TEST_F(ExistingPolish, MixedBedRegenerationWaterInBothUnitSystems) {
  for (std::int16_t mode : {0, 2}) {
    double metricWater = 0, metricGross = 0;
    for (bool metric : {true, false}) {
      SCOPED_TRACE(std::string(metric ? "metric" : "US") + " mode " + std::to_string(mode));
      Units(metric);
      Condensate(1);
      const auto& u = state.UnitSystem;
      mb->backwashMb = 10 * static_cast<double>(u.Velocity);
      mb->velHoh = 5 * static_cast<double>(u.Velocity);
      mb->displacement = 2 * static_cast<double>(u.BedVolumes);
      mb->rinse = 5 * static_cast<double>(u.BedVolumes);
      stores.WriteSizeValue(sz::MbCylHeight, Len(4));
      state.PlantConfig.MbRegenMode = mode;
      state.RegenInput.RegenWaterTemp = 20;
      d().SacVolume = V(1);
      d().SbaVolume = V(2);
      d().SacRegenLevel = 100 * static_cast<double>(u.RegenLevel);
      d().SbaRegenLevel = 100 * static_cast<double>(u.RegenLevel);
      d().ServiceFlow = Q(100);
      state.PlantInput.PolishRunMb = 300;
      CalcPolishRegenWaterExisting(ctx);
      if (metric) {
        metricWater = d().MbRegenWater;
        metricGross = d().GrossThroughput;
        continue;
      }
      EXPECT_NEAR(ToM3(d().MbRegenWater), metricWater, metricWater * 1e-2);
      EXPECT_NEAR(ToM3(d().GrossThroughput), metricGross, metricGross * 1e-2);
      EXPECT_NEAR(d().CausticConcentration, 5.1 * 0.98, 1e-12);
    }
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

// The regeneration water of the separate vessels of layout 8, metric: hydrochloric acid at 5 % for
// both SACs (100 g/l x 1.5 m3 = 150 kg, 3 m3), caustic at 5 % for the SBA (80 g/l x 2 m3, 3.2 m3),
// the SAC rinse of 4 Bv (6 m3); the fake models give no backwash or displacement. With the
// compaction systems 21 the concentrations are 4 %.
TEST_F(ExistingPolish, SeparateVesselsRegenerationWater) {
  for (std::int16_t sys : {0, 21}) {
    SCOPED_TRACE("system " + std::to_string(sys));
    Condensate(8);
    state.PlantConfig.AcidType = 0;
    state.PlantConfig.CationRegenSys = sys;
    state.PlantConfig.AnionRegenSys = sys;
    sac->RegLevSAC = 100;
    sba->RegLevSBA = 80;
    d().LeadSacVolume = 1;
    d().TrailSacVolume = 0.5;
    d().SepSbaVolume = 2;
    CalcPolishRegenWaterExisting(ctx);
    const double c = sys == 21 ? 4 : 5;
    EXPECT_EQ(d().AcidConcentration, c);
    EXPECT_EQ(d().CausticConcentration, c);
    EXPECT_NEAR(d().AcidWater, 150 / (c * 10), 1e-12);
    EXPECT_NEAR(d().SacRinseWater, 6, 1e-12);
    EXPECT_EQ(d().MbRegenWater, 0);
    EXPECT_NEAR(d().RegenWater, 150 / (c * 10) + 6 + 160 / (c * 10), 1e-12);
  }
}

// A working mixed bed of 1 m3 cation and 2 m3 anion resin: the cation resin (1,000 eq/m3) runs
// 1,000 m3 at 1 meq/l, shorter than the anion's 1,200 m3, so the anion capacity used is 500 eq/m3
// and the silica load 1,000 m3 x 6 mg/l / 2,000 l = 3 g/l in both unit systems, whatever inlet
// silica an earlier condensate evaluation left.
class ExistingWorkingBed : public ExistingPolish {
 protected:
  void Plant(bool metric, double silica) {
    Units(metric);
    state.RunState.ProcessCode = core::process::Demineralisation;
    state.PlantConfig.CationLayout = core::layout::WorkingMixedBed;
    state.PlantConfig.CationRegenSys = core::regen::WorkingMixedBed;
    state.RunState.AskDesignParams = core::FlagTrue;
    state.PlantInput.NetFlow = Q(50);
    state.PlantInput.DegasifierPos = core::degasifier::BeforeWba;
    state.FeedWater.TempC = 20;
    state.FeedWater.TotalCations = C(1);
    state.FeedWater.Silica = silica;
    state.FeedWater.StrongAnions = C(1 - silica / 60);
    mb = &Put<FakeMixedBed>(slots.Polishing);
    sac = &Put<FakeSac>(slots.Sac);
    sac->baseCap = K(1000);
    sba = &Put<FakeSba>(slots.Sba);
    sba->baseCap = K(600);
    records.ResinVolumesRvp.SacVolume = V(1);
    records.ResinVolumesRvp.SbaVolume = V(2);
    stores.WriteSizeValue(sz::MbArea, A(1));
    const double level = static_cast<double>(state.UnitSystem.RegenLevel);
    host.confirm["SAC"] = [this, level](DesignParameterDialog& dialog) {
      dialog.CationParameter[5] = core::DoubleText(100 * level, Separators(ctx));
      dialog.CationParameter[1] = "1";
    };
    host.confirm["SBA"] = [this, level](DesignParameterDialog& dialog) {
      dialog.AnionParameter[5] = core::DoubleText(80 * level, Separators(ctx));
      dialog.AnionParameter[1] = "1";
      dialog.AnionParameter[8] = "80";
    };
  }
};

TEST_F(ExistingWorkingBed, CationResinSetsTheRunInBothUnitSystems) {
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "US");
    Plant(metric, 6);
    d().SilicaIn = 6;  // left by an earlier condensate evaluation
    d().ParamsKnown = core::FlagFalse;
    CalcPolishExisting(ctx);
    const double tol = metric ? 1e-9 : 5e-3;
    EXPECT_EQ(d().SilicaIn, 0);
    EXPECT_NEAR(ToM3(d().CationRun), 1000, 1000 * tol);
    EXPECT_NEAR(ToM3(d().AnionRun), 1000, 1000 * tol);
    EXPECT_NEAR(ToEqM3(d().SacCapacity), 1000, 1000 * tol);
    EXPECT_NEAR(ToEqM3(d().SbaCapacity), 500, 500 * tol);
    EXPECT_NEAR(d().SilicaLoading, 3, 3 * tol);
    EXPECT_NEAR(d().SbaSafetyFactor, 1, 1e-12);
    EXPECT_NEAR(d().AcidAmount, d().SacRegenLevel * d().SacVolume, 1e-9);
    EXPECT_TRUE(core::IsSet(d().ParamsKnown));
    EXPECT_TRUE(core::IsSet(d().LoopDone));
    EXPECT_EQ(Flag(sw::MbPressureDropHigh), 0);
    EXPECT_NEAR(d().MbVelocity, metric ? 50 : Q(50) / A(1), 1e-9);
  }
}

// 30 mg/l of silica loads 15 g/l at the first pass: the anion safety factor falls until the load
// is 9.5 g/l; a ready-to-use bed takes one pass. A second run with the same parameters reads them
// from the stores without the dialog.
TEST_F(ExistingWorkingBed, SilicaLoadBroughtBackAndRepeatedRun) {
  Plant(true, 30);
  CalcPolishExisting(ctx);
  EXPECT_NEAR(d().SilicaLoading, 9.5, 1e-9);
  EXPECT_NEAR(d().AnionRun, 9.5 * 2000 / 30, 1e-6);
  EXPECT_LT(d().SbaSafetyFactor, 0.6);
  const double first = d().AnionRun;
  const std::size_t dialogs = host.shown.size();
  state.RunState.AskDesignParams = core::FlagFalse;
  CalcPolishExisting(ctx);
  EXPECT_EQ(host.shown.size(), dialogs);
  EXPECT_NEAR(d().AnionRun, first, 1e-9);

  Plant(true, 30);
  state.PlantConfig.ReadyToUse = core::FlagTrue;
  CalcPolishExisting(ctx);
  EXPECT_NEAR(d().SbaRegenLevel, sba->levelMax, 1e-12);
  EXPECT_NEAR(d().SilicaLoading, 15, 1e-9);  // one pass: the load is checked, not re-run
}

// A mixed bed alone (layout 9 on another regeneration system) holds the resin's smallest NaOH to
// silica ratio of 40: 80 g/l over 3 g/l is 26.7, and as the Part checks twice in a pass (steps 5
// and 8) the anion safety factor falls to 2/3 and then 4/9 in the first pass; the second pass runs
// 533 m3 on the anion side with 1.6 g/l of silica (ratio 50) and ends, in both unit systems.
TEST_F(ExistingWorkingBed, MixedBedAloneHoldsTheNaohToSilicaRatio) {
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "US");
    Plant(metric, 6);
    state.PlantConfig.CationRegenSys = 1;
    mb->minNaohToSi = 40;
    d().ParamsKnown = core::FlagFalse;
    CalcPolishExisting(ctx);
    const double tol = metric ? 1e-6 : 5e-3;
    EXPECT_NEAR(d().SilicaLoading, 1.6, 1.6 * tol);
    EXPECT_NEAR(d().NaohToSilicaRatio, 50, 50 * tol);
    EXPECT_NEAR(d().SbaSafetyFactor, 4.0 / 9, 4.0 / 9 * tol);
    EXPECT_NEAR(ToM3(d().AnionRun), 1600.0 / 3, 1600.0 / 3 * tol);
    EXPECT_NEAR(ToM3(d().CationRun), ToM3(d().AnionRun), 1e-6);
    EXPECT_TRUE(core::IsSet(d().LoopDone));
  }
}

// The pressure drops of the condensate vessels: gradient x depth x viscosity against the
// model's largest; a vessel described without an area is skipped and keeps its flag.
TEST_F(ExistingPolish, CondensatePressureDrops) {
  struct Case {
    const char* name;
    double maxDp;
    double sbaArea;
    std::int16_t sac1, sac2, sbaFlag;
  } cases[] = {
      {"within", 100, 1, 0, 0, 0},
      {"above", 1, 1, 1, 1, 1},
      {"no SBA area", 1, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Condensate(8);
    for (std::int16_t f :
         {sw::PolishSac1PressureDropHigh, sw::PolishSac2PressureDropHigh, sw::PolishSbaPressureDropHigh})
      stores.WriteWarnFlag(f, 0);
    sac->maxDp = c.maxDp;
    sba->maxDp = c.maxDp;
    stores.WriteSizeValue(sz::PolishSbaArea, c.sbaArea);
    d().ServiceFlow = 100;
    d().WaterTemp = 20;
    d().LeadSacVolume = 1;
    d().SepSbaVolume = 2;
    d().TrailSacVolume = 0.5;
    const std::size_t skipped = host.Skips().Count();
    CheckPolishPressureDropsExisting(ctx);
    const double mu = core::CalcWaterViscosity(20);
    EXPECT_NEAR(sac->DpSAC, 2 * 1 * mu, 1e-12);
    EXPECT_NEAR(d().TrailSacPressureDrop, 2 * 1 * mu, 1e-12);
    EXPECT_NEAR(d().TrailSacVelocity, 200, 1e-12);
    EXPECT_EQ(Flag(sw::PolishSac1PressureDropHigh), c.sac1);
    EXPECT_EQ(Flag(sw::PolishSac2PressureDropHigh), c.sac2);
    if (c.sbaArea > 0) {
      EXPECT_EQ(host.Skips().Count(), skipped);
    } else {
      EXPECT_EQ(host.Skips().Count(), skipped + 1);
    }
    EXPECT_EQ(Flag(sw::PolishSbaPressureDropHigh), c.sbaFlag);
  }
}

}  // namespace
}  // namespace plz::design::test
