#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/SkipLog.h"
#include "cost/YearlyCost.h"

namespace plz::cost {
namespace {

class MapRows : public CostRows {
 public:
  std::string Cell(int r, int k) const override {
    auto it = cells.find({r, k});
    return it == cells.end() ? std::string() : it->second;
  }
  void SetCell(int r, int k, const std::string& text) override { cells[{r, k}] = text; }
  std::map<std::pair<int, int>, std::string> cells;
};

struct Lines {
  const char* shown;
  std::int16_t inService;
  double runTime;
  double duration;
  float expected;
};

TEST(YearlyCostTest, RegenerationsPerDayFollowTheLinesInService) {
  const Lines cases[] = {
      {"2", 2, 22, 2, 2.0f},  // all lines in service: n x 24 / (T + d)
      {"3", 2, 20, 2, 2.4f},  // stand-by: n x 24 / (1.5 T)
      {"2", 1, 20, 2, 1.2f},  // two lines, one in service: n x 24 / (2 T)
      {"5", 4, 20, 4, 5.0f},  // more than three in service: n x 24 / (T + d)
      {"2", 2, 24, 0, 2.0f},  // no duration: n x 24 / T
  };
  for (const Lines& c : cases) {
    CostEvaluation eval;
    eval.Column = 1;
    MapRows rows;
    rows.SetCell(row::Lines, 1, c.shown);
    eval.LinesInService = c.inService;
    eval.RunTime = c.runTime;
    eval.RegenDuration = c.duration;
    ComputeRegenerationsPerDay(eval, rows, {});
    EXPECT_FLOAT_EQ(eval.RegensPerDay, c.expected) << c.shown << " lines, " << c.inService << " in service";
  }
}

TEST(YearlyCostTest, RegenerationsPerDayWithoutTimeRaiseAndKeepTheOldValue) {
  CostEvaluation eval;
  MapRows rows;
  rows.SetCell(row::Lines, 0, "2");
  eval.LinesInService = 2;
  eval.RegensPerDay = 7;
  EXPECT_THROW(ComputeRegenerationsPerDay(eval, rows, {}), std::exception);
  EXPECT_EQ(eval.RegensPerDay, 7);
}

TEST(YearlyCostTest, CleaningClassGivesCationTensAndAnionLastDigit) {
  const std::pair<int, Cleanings> cases[] = {{21, {2, 1}}, {124, {12, 4}}, {1, {0, 1}}, {3, {0, 3}},
                                             {52, {5, 2}}, {72, {7, 2}},   {0, {0, 0}}};
  for (const auto& [cls, expected] : cases) {
    const Cleanings c = CleaningsOfClass(cls);
    EXPECT_EQ(c.Cation, expected.Cation) << cls;
    EXPECT_EQ(c.Anion, expected.Anion) << cls;
  }
}

// A column as a design's project file leaves it, with the prices and rates of the input window.
class DesignColumn : public ::testing::Test {
 protected:
  DesignColumn() { core::SetUnitFactors(units); }

  CostInputs Inputs() const {
    CostInputs in{config, units, {}};
    in.Hcl = hcl;
    in.H2so4 = h2so4;
    in.Naoh = naoh;
    in.WaterCost = water;
    in.Rate = 1;
    in.ManpowerPerDay = 300;
    return in;
  }
  void Run(int cls = 21) { RunDesignColumnYear(eval, rows, Inputs(), cls, skips); }
  std::string Cell(int r) const { return rows.Cell(r, eval.Column); }

  core::PlantConfig config;
  core::UnitSystem units;
  CostEvaluation eval;
  MapRows rows;
  core::SkipLog skips;
  double hcl = 200, h2so4 = 100, naoh = 400, water = 0.5;
};

// Metric, two lines both in service, Strativ on both sides: no cleaning days. Worked by hand:
// 2 regenerations a day, 700 a year; acid 140 t (+ 0.8 t for the two cation cleanings);
// first pass of the DI water at (0.5 + 0.05 x 5) x 14,000 m3 x 1.05; the third pass gives a
// yearly regeneration cost of 92,787 and 0.572 for one m3 of DI water.
TEST_F(DesignColumn, MetricColumnWorkedByHand) {
  config.CationRegenSys = 1;
  config.AnionRegenSys = 1;
  config.CationLayout = 3;
  config.AnionLayout = 3;
  eval.Column = 1;
  eval.Lines = 2;
  eval.LinesInService = 2;
  eval.RunTime = 22;
  eval.RegenDuration = 2;
  eval.AcidPerRegen = 200;
  eval.NaohPerRegen = 150;
  eval.NetThroughput = 2000;
  eval.WacVolume = 2000;
  eval.SacVolume = 3000;
  eval.WbaVolume = 1000;
  eval.SbaVolume = 2000;
  eval.WacPrice = 5;
  eval.SacPrice = 3;
  eval.WbaPrice = 8;
  eval.SbaPrice = 10;
  eval.DiWaterPerRegen = 20;
  eval.DcWaterPerRegen = 10;
  eval.FrWaterPerRegen = 30;
  eval.TotalCations = 5;
  eval.CurrencyRate = 1;
  eval.DiWaterCost = 99;  // left by another column: the first pass never uses it
  rows.SetCell(row::Lines, 1, "2");
  rows.SetCell(row::AcidNet, 1, "100");
  rows.SetCell(row::NaohNet, 1, "75");
  Run();

  EXPECT_EQ(eval.RegensPerDay, 2.0f);
  EXPECT_EQ(eval.DowntimeDays, 0.0f);
  EXPECT_EQ(eval.RegensPerYear, 700.0f);
  EXPECT_DOUBLE_EQ(eval.AcidCost, 28000);
  EXPECT_DOUBLE_EQ(eval.NaohCost, 42000);
  EXPECT_NEAR(eval.ServiceWaterCost, 4284 + 8003.1709 + 10500, 1e-6);
  EXPECT_NEAR(eval.RegenCost, 92787.1709, 1e-6);
  EXPECT_NEAR(eval.TenYearCost, 1002871.709, 1e-5);
  EXPECT_NEAR(eval.DiWaterCost, 0.5716336935, 1e-9);
  EXPECT_DOUBLE_EQ(eval.ResinCosts[1], 47000);
  EXPECT_NEAR(eval.RegenCosts[1], 92787.1709, 1e-6);

  const std::pair<int, const char*> shown[] = {
      {row::RegensPerDay, "2.0"},     {row::RegensPerYear, "700"}, {row::AcidYear, "141"},
      {row::NaohYear, "105"},         {row::AcidNet, "100"},       {row::NaohNet, "75"},
      {row::DiYear, "14,000"},        {row::DcYear, "7,000"},      {row::FrYear, "21,000"},
      {row::ResinCost, "47,000"},     {row::AcidCost, "28,000"},   {row::NaohCost, "42,000"},
      {row::WaterCost, "22,787"},     {row::RegenCost, "92,787"},  {row::TenYearCost, "1,002,872"},
      {row::DiWaterCost, "0.572"},    {row::ProcessCost, "0.072"}, {row::Production, "1,400,000"},
      {row::RegenCostPerM3, "0.566"},
  };
  for (const auto& [r, text] : shown) EXPECT_EQ(Cell(r), text) << "row " << r;
  EXPECT_EQ(skips.Count(), 0u);
}

// US units, packed-bed cation on [WAC]-[SAC] with a packed WAC, class 21, two lines, one in
// service: 1 regeneration a day, (2 + 2) x 2 = 8 days out of service, 342 regenerations; the
// cleaning water is 2 x (150 ft3 x 28) + 2 x 2 x 5,000 gal; the acid and caustic rows are
// written again from the yearly totals.
TEST_F(DesignColumn, UsPackedBedColumnWorkedByHand) {
  units.Metric = core::FlagFalse;
  core::SetUnitFactors(units);
  hcl = 100;
  h2so4 = 50;
  naoh = 200;
  water = 2;
  config.CationRegenSys = 2;
  config.WacRegenSys = 2;
  config.AnionRegenSys = 1;
  config.CationLayout = 3;
  config.AnionLayout = 3;
  eval.Lines = 2;
  eval.LinesInService = 1;
  eval.RunTime = 24;
  eval.RegenDuration = 3;
  eval.AcidPerRegen = 500;
  eval.NaohPerRegen = 300;
  eval.NetThroughput = 500000;
  eval.WacVolume = 60;
  eval.SacVolume = 90;
  eval.WbaVolume = 40;
  eval.SbaVolume = 60;
  eval.WacPrice = 150;
  eval.SacPrice = 100;
  eval.WbaPrice = 250;
  eval.SbaPrice = 300;
  eval.DiWaterPerRegen = 5000;
  eval.DcWaterPerRegen = 2000;
  eval.FrWaterPerRegen = 8000;
  eval.TotalCations = 4;
  eval.CurrencyRate = 1;
  rows.SetCell(row::Lines, 0, "2");
  rows.SetCell(row::AcidNet, 0, "9.9");
  rows.SetCell(row::NaohNet, 0, "9.9");
  Run(21);

  EXPECT_EQ(eval.RegensPerDay, 1.0f);
  EXPECT_EQ(eval.DowntimeDays, 8.0f);
  EXPECT_EQ(eval.RegensPerYear, 342.0f);
  EXPECT_EQ(eval.CleaningDiWater, 28400.0f);
  EXPECT_NEAR(eval.RegenCost, 53655.5353199, 1e-6);  // 2 x 8 days x 300 in it
  EXPECT_NEAR(eval.DiWaterCost, 2.35704991415, 1e-10);
  const std::pair<int, const char*> shown[] = {
      {row::RegensPerYear, "342"}, {row::AcidYear, "173"},        {row::NaohYear, "103"},
      {row::AcidNet, "1.0"},       {row::NaohNet, "0.6"},         {row::DiYear, "1,738"},
      {row::DcYear, "684"},        {row::FrYear, "2,768"},        {row::ResinCost, "46,000"},
      {row::AcidCost, "17,100"},   {row::NaohCost, "20,520"},     {row::WaterCost, "11,236"},
      {row::RegenCost, "53,656"},  {row::TenYearCost, "610,555"}, {row::DiWaterCost, "2.357"},
      {row::ProcessCost, "0.357"}, {row::Production, "171,000"},  {row::RegenCostPerM3, "2.314"},
  };
  for (const auto& [r, text] : shown) EXPECT_EQ(Cell(r), text) << "row " << r;
}

// Air block on the cation side: 0.95 x 0.95 on the regenerations, 1.1 on the service water,
// and the yearly chemicals x 1.1 without the cleaning term.
TEST_F(DesignColumn, AirBlockRaisesWaterAndChemicals) {
  config.CationRegenSys = 3;
  config.AnionRegenSys = 1;
  config.CationLayout = 2;
  config.AnionLayout = 2;
  eval.Lines = 2;
  eval.LinesInService = 2;
  eval.RunTime = 22;
  eval.RegenDuration = 2;
  eval.AcidPerRegen = 200;
  eval.NaohPerRegen = 100;
  eval.NetThroughput = 2000;
  eval.DiWaterPerRegen = 10;
  eval.DcWaterPerRegen = 20;
  eval.FrWaterPerRegen = 30;
  rows.SetCell(row::Lines, 0, "2");
  rows.SetCell(row::AcidNet, 0, "100");
  rows.SetCell(row::NaohNet, 0, "50");
  Run();
  const float perDay = 2.0f * 0.95f * 0.95f;
  EXPECT_FLOAT_EQ(eval.RegensPerDay, perDay);
  EXPECT_DOUBLE_EQ(eval.DiWaterPerRegen, 11);
  EXPECT_DOUBLE_EQ(eval.FrWaterPerRegen, 33);
  EXPECT_EQ(Cell(row::RegensPerDay), "1.8");
  const double R = eval.RegensPerYear;
  EXPECT_FLOAT_EQ(eval.RegensPerYear, 350 * perDay);
  EXPECT_EQ(Cell(row::AcidYear), core::Format(R * 200 * 1.1 / 1000, "###,##0", {}));
  EXPECT_EQ(Cell(row::NaohYear), core::Format(R * 100 * 1.1 / 1000, "###,##0", {}));
  EXPECT_EQ(Cell(row::AcidNet), "100");  // no days out of service: kept
}

// Without throughput the cost of one m3 cannot be computed: the yearly amounts are written, every
// cost row of the column is left empty, and the run goes on to the end.
TEST_F(DesignColumn, AFailingStepLeavesItsRowAndGoesOn) {
  config.CationRegenSys = 1;
  config.AnionRegenSys = 1;
  eval.Lines = 1;
  eval.LinesInService = 1;
  eval.RunTime = 20;
  eval.RegenDuration = 4;
  eval.AcidPerRegen = 100;
  eval.NetThroughput = 0;
  rows.SetCell(row::Lines, 0, "1");
  rows.SetCell(row::DiWaterCost, 0, "old");
  rows.SetCell(row::RegenCostPerM3, 0, "old");
  EXPECT_FALSE(RunDesignColumnYear(eval, rows, Inputs(), 21, skips));
  EXPECT_EQ(Cell(row::RegensPerYear), "350");
  EXPECT_EQ(Cell(row::AcidYear), "35");  // 350 x 100 kg / 1000
  EXPECT_EQ(Cell(row::Production), "0");
  for (int r :
       {row::AcidCost, row::ResinCost, row::TenYearCost, row::DiWaterCost, row::ProcessCost, row::RegenCostPerM3}) {
    EXPECT_EQ(Cell(r), "") << "row " << r;
  }
  EXPECT_GT(skips.Count(), 0u);
}

}  // namespace
}  // namespace plz::cost
