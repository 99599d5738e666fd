#include <gtest/gtest.h>

#include <string>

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

namespace rv = core::StoRegVa;

class PolishCellsTest : public SingleDesign {
 protected:
  PolishDesign& d() { return records.PolishDesign; }
  std::string Text(const PolishCells& c, int cell) {
    return c.Cell.at(static_cast<std::size_t>(cell)).value_or("<unset>");
  }
  std::string Shown(const PolishCells& c, int cell) { return FormatPolishCell(cell, Text(c, cell), c.Separators()); }
};

TEST(PolishCellFormat, ByMagnitudeAndVolumeCells) {
  const core::NumberSeparators seps{};
  struct Case {
    int cell;
    const char* caption;
    const char* shown;
  } cases[] = {
      {0, "12.4", "12"},
      {31, "12.4", "12"},
      {66, "99.6", "100"},
      {2, "12.4", "12.4"},
      {2, "0.05", "0.050"},
      {2, "0.005", "0.0050"},
      {2, "1234.56", "1,235"},
      {2, "100", "100"},
      {2, "99.96", "100"},  // "100.0" would read 100, a whole number
      {2, "0.1", "0.10"},
      {2, "0", ""},
      {2, "-3", ""},
      {24, "Hydrogen", "Hydrogen"},
      {18, "1,500 (1,800)", "1,500 (1,800)"},
      {2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("cell ") + std::to_string(c.cell) + " " + c.caption);
    EXPECT_EQ(FormatPolishCell(c.cell, c.caption, seps), c.shown);
  }
}

TEST(PolishCellFormat, DiameterLimitByUnitSystem) {
  struct Case {
    bool metric;
    int cell;
    const char* caption;
    bool tooLarge;
  } cases[] = {
      {true, 16, "4000", false}, {true, 16, "4001", true},  {true, 61, "4001", true},
      {false, 52, "16", false},  {false, 42, "16.5", true}, {true, 2, "9000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.metric ? "metric " : "US ") + std::to_string(c.cell) + " " + c.caption);
    core::UnitSystem u;
    u.Metric = core::ToFlag(c.metric);
    core::SetUnitFactors(u);
    PolishCells cells{core::NumberSeparators{}};
    cells.SetText(c.cell, c.caption);
    EXPECT_EQ(PolishDiameterTooLarge(cells, u), c.tooLarge);
  }
  core::UnitSystem u;
  core::SetUnitFactors(u);
  EXPECT_FALSE(PolishDiameterTooLarge(PolishCells{core::NumberSeparators{}}, u));
}

// A mixed bed behind a demineralisation line, metric: swollen hydrogen-form volume raised to a
// multiple of 25, the buffer-bead layer, an empty cation capacity, the regeneration water of the
// bed in the gross throughput.
TEST_F(PolishCellsTest, MixedBedOfANewPlant) {
  auto& mb = Put<FakeMixedBed>(slots.Polishing);
  mb.GradeResin = "MB";
  mb.NameCationMB = "C10";
  mb.NameAnionMB = "A20";
  mb.SwellingSAC = 1.1;
  mb.SwellingSBA = 1.2;
  mb.DpMB = 35;
  auto& c = state.PlantConfig;
  c.PolishLayout = 1;
  c.PolishHForm = core::FlagTrue;
  c.InertBufferDepth = 0.2;
  stores.WriteRegenValue(rv::PolishSacVolume, 1.2);
  stores.WriteRegenValue(rv::PolishSbaVolume, 1.5);
  d().VesselArea = 2;
  d().VesselDiameter = 1.6;
  d().ServiceFlow = 40;
  d().SacCapacity = 0;
  d().SbaCapacity = 0.45;
  d().SilicaLoading = 3;
  d().SacRegenLevel = 100;
  d().SbaRegenLevel = 80;
  d().RegenWater = 30;
  d().SepRegenWater = 99;
  state.PlantInput.PolishRunMb = 500;
  const PolishCells cells = FillPolishResultCells(ctx);
  EXPECT_EQ(cells.NameLine[1], "MB C10");
  EXPECT_EQ(cells.NameLine[2], "MB A20");
  EXPECT_EQ(Text(cells, 24), "Hydrogen");
  EXPECT_EQ(Text(cells, 25), "Chloride");
  EXPECT_EQ(Text(cells, 0), "1,325");  // 1320 litres raised to the next multiple of 25
  EXPECT_DOUBLE_EQ(cells.ShownAnionVolume, 1500);
  EXPECT_DOUBLE_EQ(cells.Value(66), 400);
  EXPECT_EQ(Text(cells, 4), "");
  EXPECT_EQ(Shown(cells, 5), "0.45");
  EXPECT_DOUBLE_EQ(cells.Value(28), 20000);
  EXPECT_DOUBLE_EQ(cells.Value(29), 20030);
  EXPECT_DOUBLE_EQ(cells.Value(14), 120);
  EXPECT_DOUBLE_EQ(cells.Value(15), 120);
  EXPECT_DOUBLE_EQ(cells.Value(16), 1600);
  EXPECT_DOUBLE_EQ(cells.Value(18), 1325.0 / 2);      // hydrogen form: as delivered
  EXPECT_DOUBLE_EQ(cells.Value(20), 1.2 * 1500 / 2);  // chloride form: at its regenerated height
  EXPECT_NEAR(cells.Value(19), cells.Value(18) + cells.Value(20) + 200, 1e-9);
  EXPECT_DOUBLE_EQ(cells.Value(23), 35);
  EXPECT_EQ(cells.PressureDropCaption, "Pressure drop at 0 °C");
  EXPECT_FALSE(cells.CrudInColumnC);

  // The silica cell stays empty at a conductivity break; condensate polishing shows the crud
  // load in column C and counts the water of the whole stage.
  stores.WriteWarnFlag(core::StoWarn::PolishAtConductivityBreak, 1);
  state.RunState.ProcessCode = 6;
  d().MbSolidsLoad = 0.4;
  const PolishCells condensate = FillPolishResultCells(ctx);
  EXPECT_EQ(Text(condensate, 7), "<unset>");
  EXPECT_TRUE(condensate.CrudInColumnC);
  EXPECT_DOUBLE_EQ(condensate.Value(26), 0.4);
  EXPECT_DOUBLE_EQ(condensate.Value(29), 20099);
  EXPECT_EQ(condensate.OrganicRowCaption, "Crud load as Fe");
}

// The single polisher: its throughput record already holds the regeneration water, so the net
// cell shows it without and the gross cell as it is; the two resin heights of cell 18.
TEST_F(PolishCellsTest, SingleCationPolisher) {
  auto& p = Put<FakePolishCation>(slots.Polishing);
  p.SwellinG = 1.2;
  p.DpMB = 12;
  state.PlantConfig.PolishLayout = 3;
  stores.WriteRegenValue(rv::GrossFlowRate, 10);
  d().SacVolume = 1.2;
  d().VesselArea = 0.8;
  d().GrossThroughput = 21650;
  d().RegenWater = 50;
  d().SepRegenWater = 50;
  d().PolisherCapacity = 864;
  d().SacRegenLevel = 120;
  PolishCells cells = FillPolishResultCells(ctx);
  EXPECT_EQ(Text(cells, 24), "Sodium");
  EXPECT_DOUBLE_EQ(cells.Value(0), 1200);
  EXPECT_DOUBLE_EQ(cells.Value(48), 10);
  EXPECT_DOUBLE_EQ(cells.Value(49), 2160);
  EXPECT_DOUBLE_EQ(cells.Value(50), 21600);
  EXPECT_DOUBLE_EQ(cells.Value(51), 21650);
  EXPECT_DOUBLE_EQ(cells.Value(14), 144);
  EXPECT_EQ(Text(cells, 18), "1,500 (1,800)");
  EXPECT_EQ(cells.HeightRowCaption, "Resin height regen.(exhausted)");
  EXPECT_DOUBLE_EQ(cells.Value(56), 12);

  // A SAC polisher in sodium form, US units: the capacity in kgr/ft3, one decimal for heights and
  // the exhausted one 0.97 times the regenerated.
  SetMetric(false);
  state.PlantConfig.PolishLayout = 4;
  d().SacVolume = 40;
  d().VesselArea = 16;
  cells = FillPolishResultCells(ctx);
  EXPECT_DOUBLE_EQ(cells.Value(0), 40);
  EXPECT_DOUBLE_EQ(cells.Value(4), 0.864);
  EXPECT_DOUBLE_EQ(cells.Value(49), 2160.0 / 60);
  EXPECT_EQ(Text(cells, 18), "3.0 (2.9)");  // 1.2 x 40 / 16 = 3.0 and 2.91
}

// Condensate layout 8: the lead SAC, the separate SBA and the trailing SAC regenerated once in 15
// cycles of the lead SAC with its own dosage.
TEST_F(PolishCellsTest, CondensateThreeVessels) {
  auto& sac = Put<FakeSac>(slots.Sac);
  sac.GradeResin = "G";
  sac.NameResin = "SAC1";
  sac.RegLevSAC = 150;
  sac.BaseCapSAC = 1.6;
  auto& sba = Put<FakeSba>(slots.Sba);
  sba.RegLevSBA = 100;
  sba.SwellinG = 1.25;
  state.RunState.ProcessCode = 6;
  state.PlantConfig.PolishLayout = 8;
  state.PlantInput.NetFlow = 500;
  state.PlantInput.PolishRunSac = 24;
  state.PlantInput.PolishRunMb = 200;
  d().LeadSacVolume = 4;
  d().LeadSacArea = 3;
  d().SepSbaVolume = 2;
  d().SepSbaArea = 2;
  d().TrailSacVolume = 1.5;
  d().TrailSacArea = 1.5;
  d().TrailSacRegenLevel = 70;
  d().SepRegenWater = 80;
  d().SilicaLoading = 2;
  stores.WriteWarnFlag(core::StoWarn::PolishAtConductivityBreak, 1);
  const PolishCells cells = FillPolishResultCells(ctx);
  EXPECT_EQ(cells.NameLine[0], "G SAC1");
  EXPECT_DOUBLE_EQ(cells.Value(31), 4000);
  EXPECT_DOUBLE_EQ(cells.Value(34), 12000);
  EXPECT_DOUBLE_EQ(cells.Value(35), 12080);
  EXPECT_DOUBLE_EQ(cells.Value(41), 600);
  EXPECT_NEAR(cells.Value(44), 4000.0 / 3, 1e-9);  // 15 digits of text
  EXPECT_DOUBLE_EQ(cells.Value(58), 360);
  EXPECT_DOUBLE_EQ(cells.Value(59), 15 * cells.Value(34));
  EXPECT_DOUBLE_EQ(cells.Value(60), 15 * 12000 + 80);
  EXPECT_DOUBLE_EQ(cells.Value(11), 70);
  EXPECT_DOUBLE_EQ(cells.Value(15), 105);
  EXPECT_DOUBLE_EQ(cells.Value(14), 200);
  EXPECT_DOUBLE_EQ(cells.Value(18), 1.25 * 2000 / 2);  // chloride form at its regenerated height
  EXPECT_DOUBLE_EQ(cells.Value(20), 1500 / 1.5);
  EXPECT_EQ(Text(cells, 6), "<unset>");
  EXPECT_EQ(Text(cells, 5), "");
  EXPECT_EQ(Text(cells, 27), "<unset>");
  EXPECT_EQ(Text(cells, 8), "NaOH");
  EXPECT_EQ(Text(cells, 9), "HCl");

  // A zero area leaves its height cell empty and the fill goes on.
  d().TrailSacArea = 0;
  const PolishCells noArea = FillPolishResultCells(ctx);
  EXPECT_EQ(Text(noArea, 20), "");
  EXPECT_DOUBLE_EQ(noArea.Value(65), 0);
}

// A ready-to-use mixed bed from the ready-to-use list: one bed in column C of the two shown
// volumes, no regenerant rows, the time row an autonomy.
TEST_F(PolishCellsTest, ReadyToUseBedShownAsOneBed) {
  auto& mb = Put<FakeMixedBed>(slots.Polishing);
  mb.GradeResin = "R";
  mb.SwellingSAC = mb.SwellingSBA = 1;
  auto& c = state.PlantConfig;
  c.PolishLayout = 1;
  c.ReadyToUse = core::FlagTrue;
  c.PolisherResin = core::polisher_resin::ReadyMixed;
  c.PolishHForm = c.PolishOhForm = core::FlagTrue;
  stores.WriteRegenValue(rv::PolishSacVolume, 0.5);
  stores.WriteRegenValue(rv::PolishSbaVolume, 0.75);
  d().VesselArea = 1;
  d().SacRegenLevel = 100;
  const PolishCells cells = FillPolishResultCells(ctx);
  EXPECT_DOUBLE_EQ(cells.Value(66), 1250);
  EXPECT_EQ(Text(cells, 67), "H/OH");
  EXPECT_EQ(Text(cells, 12), "None");
  EXPECT_EQ(cells.NameLine[3], "R ");
  for (int cell : {8, 9, 10, 11, 14, 15}) EXPECT_EQ(Text(cells, cell), "") << cell;
  EXPECT_EQ(cells.TimeRowCaption, "Estimated autonomy");
  EXPECT_FALSE(cells.NameLine[1].has_value());

  // Another ready-to-use bed keeps its halves, named by the model's cation and anion resins.
  c.PolisherResin = core::polisher_resin::FirstSac;
  mb.NameCationMB = "C";
  mb.NameAnionMB = "A";
  const PolishCells halves = FillPolishResultCells(ctx);
  EXPECT_EQ(halves.NameLine[1], "R C");
  EXPECT_EQ(halves.NameLine[2], "R A");
  EXPECT_DOUBLE_EQ(halves.Value(66), 0);
}

// The UPW bed: process 16 leaves the time and throughput cells empty, process 17 fills them and
// renames the time row; US captions take the deg F entry.
TEST_F(PolishCellsTest, UpwBed) {
  auto& upw = Put<FakeMixedBed>(slots.Polishing);
  upw.GradeResin = "U";
  state.RunState.ProcessCode = 16;
  state.PlantInput.NetFlow = 20;
  state.PlantInput.PolishRunMb = 1000;
  d().SacVolume = 0.5;
  d().BedHeight = 1.2;
  PolishCells cells = FillPolishResultCells(ctx, {25, 77});
  EXPECT_DOUBLE_EQ(cells.Value(66), 500);
  EXPECT_EQ(Text(cells, 67), "H/OH");
  EXPECT_EQ(Text(cells, 12), "None");
  EXPECT_DOUBLE_EQ(cells.Value(19), 1200);
  EXPECT_EQ(Text(cells, 3), "<unset>");
  EXPECT_EQ(Text(cells, 28), "<unset>");
  EXPECT_EQ(cells.SilicaCaption, "Silica load as SiO2 at 25 °C");

  SetMetric(false);
  state.RunState.ProcessCode = 17;
  cells = FillPolishResultCells(ctx, {25, 77});
  EXPECT_DOUBLE_EQ(cells.Value(3), 1000);
  EXPECT_DOUBLE_EQ(cells.Value(28), 20 * 1000 * 60);
  EXPECT_EQ(cells.TimeRowCaption, "UPW resins capacity");
  EXPECT_EQ(cells.PressureDropCaption, "Pressure drop at 77 °F");
}

}  // namespace
}  // namespace plz::design::test
