#include <gtest/gtest.h>

#include <string>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "design/FakePolishModels.h"
#include "design/SingleDesignFixture.h"
#include "results/PolishResultsCells.h"

namespace plz::design::test {
namespace {

using results::FillPolishResultCells;
using results::FormatPolishCell;
using results::PolishCells;
using results::PolishDiameterTooLarge;

namespace sz = core::StoSizVa;

// The polishing results of a run on given vessels: from the existing-plant record and the
// vessel store, never from the record of a new design.
class GivenPolishCells : public SingleDesign {
 protected:
  GivenPolishCells() {
    state.RunState.DesignType = core::design_type::Evaluation;
    Put<FakeMixedBed>(slots.Polishing);
    sac = &Put<FakeSac>(slots.Sac);
    sba = &Put<FakeSba>(slots.Sba);
    // A new design left its own figures: none of them may show.
    records.PolishDesign.ServiceFlow = 999;
    records.PolishDesign.SbaCapacity = 999;
    records.PolishDesign.VesselArea = 9;
  }
  PolishRvp& r() { return records.PolishRvp; }
  std::string Text(const PolishCells& c, int cell) { return c.Cell.at(static_cast<std::size_t>(cell)).value_or(""); }
  double Value(const PolishCells& c, int cell) { return c.Value(cell); }

  FakeSac* sac = nullptr;
  FakeSba* sba = nullptr;
};

// A ready-to-use working mixed bed of 1,500 litres in a vessel of 1.5 m2: the bed volume in
// cell 66 and a bed 1,000 mm high.
TEST_F(GivenPolishCells, ReadyToUseWorkingBed) {
  state.PlantConfig.CationLayout = core::layout::WorkingMixedBed;
  state.PlantConfig.CationRegenSys = core::regen::WorkingMixedBed;
  state.PlantConfig.ReadyToUse = core::FlagTrue;
  stores.WriteSizeValue(sz::MbResinVolume, 1.5);
  stores.WriteSizeValue(sz::MbArea, 1.5);
  stores.WriteSizeValue(sz::MbDiameter, 1.38);
  stores.WriteSizeValue(sz::MbCylHeight, 2);
  r().ServiceFlow = 30;
  r().SbaCapacity = 450;
  r().SilicaLoading = 2.5;
  r().CationRun = 1200;
  r().MbVelocity = 20;
  const PolishCells c = FillPolishResultCells(ctx);
  EXPECT_EQ(Value(c, 66), 1500);
  EXPECT_NEAR(Value(c, 19), 1000, 1e-9);
  EXPECT_EQ(Value(c, 2), 30);
  EXPECT_EQ(Value(c, 5), 450);
  EXPECT_EQ(Value(c, 7), 2.5);
  EXPECT_EQ(Value(c, 28), 1200);
  EXPECT_EQ(Value(c, 29), 1200);
  EXPECT_EQ(Value(c, 16), 1380);
  EXPECT_EQ(Value(c, 21), 2000);
  EXPECT_EQ(Value(c, 22), 20);
  EXPECT_EQ(Text(c, 10), "");  // ready-to-use resins show no regenerant
}

// An existing condensate mixed bed with buffer beads 0.2 m (0.656 ft) deep: the whole bed is that
// much higher than its two resins, in both unit systems; the crud load stands in column C.
TEST_F(GivenPolishCells, CondensateMixedBedWithBufferBeads) {
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "US");
    SetMetric(metric);
    state.RunState.ProcessCode = core::process::CondensatePolishing;
    state.PlantConfig.PolishLayout = 1;
    state.PlantConfig.PolishHForm = core::FlagTrue;
    state.PlantConfig.PolishOhForm = core::FlagTrue;
    state.PlantConfig.InertBufferDepth = metric ? 0.2 : 0.656;
    stores.WriteSizeValue(sz::SacResinVolume, 1);
    stores.WriteSizeValue(sz::SbaResinVolume, 2);
    stores.WriteSizeValue(sz::MbArea, 2);
    state.PlantInput.PolishRunMb = 300;
    r().ServiceFlow = 100;
    r().RegenWater = 50;
    r().MbSolidsLoad = 0.08;
    const PolishCells c = FillPolishResultCells(ctx);
    const double f = metric ? 1000 : 1;
    EXPECT_NEAR(Value(c, 18), 1 * f / 2, 1e-9);
    EXPECT_NEAR(Value(c, 20), 2 * f / 2, 1e-9);
    EXPECT_NEAR(Value(c, 19), Value(c, 18) + Value(c, 20) + (metric ? 200 : 0.656), 1e-9);
    EXPECT_NEAR(Value(c, 28), 100 * 300 * (metric ? 1 : 60), 1e-6);
    EXPECT_NEAR(Value(c, 29), Value(c, 28) + 50, 1e-6);
    EXPECT_EQ(Value(c, 26), 0.08);
    EXPECT_TRUE(c.CrudInColumnC);
    EXPECT_EQ(Text(c, 67), "Buffer beads");
  }
}

// [SAC]-[SBA]-[SAC] on given vessels, for a performance evaluation and a retrofit alike: the
// trailing SAC with 15 times the lead SAC's time between regenerations and throughput.
TEST_F(GivenPolishCells, CondensateSeparateVessels) {
  for (std::int16_t type : {core::design_type::Evaluation, core::design_type::Retrofit}) {
    SCOPED_TRACE(type);
    state.RunState.DesignType = type;
    state.RunState.ProcessCode = core::process::CondensatePolishing;
    state.PlantConfig.PolishLayout = 8;
    state.PlantInput.NetFlow = 100;
    state.PlantInput.PolishRunSac = 125;
    state.PlantInput.PolishRunMb = 240;
    stores.WriteSizeValue(sz::PolishSacResinVolume, 1);
    stores.WriteSizeValue(sz::PolishSbaResinVolume, 2);
    stores.WriteSizeValue(sz::PolishVessel2ResinVolume, 0.5);
    stores.WriteSizeValue(sz::PolishSacArea, 1);
    stores.WriteSizeValue(sz::PolishSbaArea, 1);
    stores.WriteSizeValue(sz::PolishVessel2Area, 0);  // described without its area
    r().RegenWater = 20;
    r().LeadSacVolume = 1;
    r().TrailSacVolume = 0.5;
    r().LeadSacRegenLevel = 110;
    sac->RegLevSAC = 100;
    const PolishCells c = FillPolishResultCells(ctx);
    EXPECT_EQ(Value(c, 31), 1000);
    EXPECT_EQ(Value(c, 0), 2000);
    EXPECT_EQ(Value(c, 1), 500);
    EXPECT_EQ(Value(c, 33), 125);
    EXPECT_EQ(Value(c, 35), 125 * 100 + 20);
    EXPECT_EQ(Value(c, 58), 15 * 125);
    EXPECT_EQ(Value(c, 59), 15 * 125 * 100);
    EXPECT_EQ(Value(c, 60), 15 * 125 * 100 + 20);
    EXPECT_EQ(Value(c, 49), 240);
    EXPECT_EQ(Value(c, 11), 110);
    EXPECT_EQ(Value(c, 15), 50);
    EXPECT_EQ(Text(c, 20), "");  // no area: an empty height, the fill goes on
    EXPECT_EQ(Value(c, 44), 1000);
    EXPECT_EQ(c.PlainCells.size(), 7U);
  }
}

}  // namespace
}  // namespace plz::design::test
