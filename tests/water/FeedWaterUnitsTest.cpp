#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/CalcError.h"
#include "water/FeedWaterUnits.h"

namespace plz::water {
namespace {

const core::NumberSeparators kSeps{'.', ','};

// Every unit of every typed row, in both unit systems: the value that 100 typed gives.
TEST(FeedWaterUnits, EveryEntryUnitToTheWorkingUnit) {
  const struct {
    int Row;
    int Unit;
    double Metric;  // meq/l
  } cases[] = {
      {Row::Calcium, Unit::Meq, 100},
      {Row::Calcium, Unit::FrenchDegree, 20},
      {Row::Calcium, Unit::GermanDegree, 100 / 2.8},
      {Row::Calcium, Unit::PpmIon, 5},
      {Row::Calcium, Unit::PpmCaCO3, 2},
      {Row::Calcium, Unit::Grains, 100 / 2.92},
      {Row::Magnesium, Unit::PpmIon, 100 / 12.15},
      {Row::Sodium, Unit::PpmIon, 100 / 23.0},
      {Row::Potassium, Unit::PpmIon, 100 / 39.0},
      {Row::Chloride, Unit::PpmIon, 100 / 35.5},
      {Row::Nitrate, Unit::PpmIon, 100 / 62.0},
      {Row::Sulfate, Unit::PpmIon, 100 / 48.0},
      {Row::PAlkalinity, Unit::PpmIon, 100 / 30.0},
      {Row::MAlkalinity, Unit::PpmIon, 100 / 61.0},
      {Row::Carbonate, Unit::PpmIon, 100 / 30.0},
      {Row::Bicarbonate, Unit::PpmIon, 100 / 61.0},
      {Row::OtherCations, Unit::PpmCaCO3, 2},
      {Row::OtherAnions, Unit::GermanDegree, 100 / 2.8},
  };
  for (const auto& c : cases) {
    const auto metric = ConvertEntry("100", c.Unit, c.Row, true, kSeps);
    const auto us = ConvertEntry("100", c.Unit, c.Row, false, kSeps);
    ASSERT_TRUE(metric && us) << c.Row << "/" << c.Unit;
    // The divisors are 32-bit floats: agreement to float precision.
    EXPECT_NEAR(*metric, c.Metric, c.Metric * 1e-6) << c.Row << "/" << c.Unit;
    EXPECT_NEAR(*us, c.Metric * 50, c.Metric * 50 * 1e-6) << c.Row << "/" << c.Unit;
  }
}

TEST(FeedWaterUnits, DivisionByTheSingleDivisor) {
  // 12.15 as a 32-bit float is a little below 12.15; the division is made in double.
  EXPECT_EQ(*ConvertEntry("100", Unit::PpmIon, Row::Magnesium, true, kSeps), 100.0 / static_cast<double>(12.15f));
  EXPECT_EQ(*EntryDivisor(Unit::Grains, Row::Calcium, false), 0.0584f);
}

TEST(FeedWaterUnits, RowsWithoutADivisor) {
  EXPECT_FALSE(EntryDivisor(Unit::PpmIon, Row::OtherCations, true));
  EXPECT_FALSE(EntryDivisor(Unit::PpmIon, Row::OtherAnions, false));
  EXPECT_FALSE(EntryDivisor(Unit::Meq, Row::TotalCations, true));
  EXPECT_FALSE(EntryDivisor(Unit::Meq, Row::TotalAnions, true));
  EXPECT_FALSE(EntryDivisor(Unit::Meq, Row::TotalHardness, true));
  EXPECT_FALSE(EntryDivisor(6, Row::Calcium, true));
  EXPECT_FALSE(EntryDivisor(-1, Row::Calcium, true));
}

TEST(FeedWaterUnits, UnitDigits) {
  EXPECT_EQ(UnitOfDigit("0"), 0);
  EXPECT_EQ(UnitOfDigit("5"), 5);
  EXPECT_FALSE(UnitOfDigit(""));
  EXPECT_FALSE(UnitOfDigit("6"));
  EXPECT_FALSE(UnitOfDigit("12"));
}

TEST(FeedWaterUnits, ConvertedTextByMagnitude) {
  const struct {
    double Value;
    const char* Text;
  } cases[] = {{0, ""},         {5, "5.00"},     {250, "250"},      {1234.4, "1,234"},
               {12.34, "12.3"}, {0.05, "0.050"}, {0.005, "0.0050"}, {-0.5, "-0.5000"}};
  for (const auto& c : cases) EXPECT_EQ(ConvertedText(c.Value, kSeps), c.Text) << c.Value;
  EXPECT_EQ(ConvertedText(5, core::NumberSeparators{',', '.'}), "5,00");
}

TEST(FeedWaterUnits, Totals) {
  std::array<double, Row::Count> v{};
  v[Row::Calcium] = 2;
  v[Row::Magnesium] = 1;
  v[Row::Sodium] = 3;
  v[Row::Chloride] = 2;
  v[Row::Sulfate] = 1;
  v[Row::MAlkalinity] = 3;
  v[Row::PAlkalinity] = 7;  // never in a total
  v[Row::Carbonate] = 9;    // only through the m-alkalinity
  IonTotals t = ComputeTotals(v);
  EXPECT_EQ(t.TotalCations, 6);
  EXPECT_EQ(t.TotalAnions, 6);
  EXPECT_EQ(t.TotalHardness, 3);
  EXPECT_EQ(t.Fma, 3);
  v[Row::OtherAnions] = 0.5;
  v[Row::Potassium] = 0.25;
  v[Row::OtherCations] = 0.25;
  v[Row::Nitrate] = 1;
  t = ComputeTotals(v);
  EXPECT_EQ(t.Fma, 4.5);
  EXPECT_EQ(t.TotalAnions, 7.5);
  EXPECT_EQ(t.TotalCations, 6.5);
  EXPECT_EQ(t.TotalHardness, 3);
}

TEST(FeedWaterUnits, AlkalinitiesFromCarbonates) {
  const Alkalinities a = AlkalinitiesFromCarbonates(2, 2);
  EXPECT_EQ(a.P, 1);
  EXPECT_EQ(a.M, 4);
}

TEST(FeedWaterUnits, FreeCo2) {
  const struct {
    double Ph, P, M;
    bool Meq;
    const char* Text;
  } cases[] = {
      {7.3, 0, 2, true, "10.0"}, {6.3, 0, 1, true, "50.0"},        {7.0, 0, 100, false, "20.0"},
      {8.5, 0, 5, true, "0"},    {7.0, 0.1, 5, true, "0"},         {8.49, 0, 0, true, "0.0"},
      {0, 0, 0, false, "0.0"},   {6.3, 0, 1000, true, "50,000.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FreeCo2Text(c.Ph, c.P, c.M, c.Meq, kSeps), c.Text) << c.Ph << " " << c.M;
  EXPECT_LT(EstimateFreeCo2(7.0, 0, 100, false), 20);
  // A pH so low that e underflows to 0.
  EXPECT_THROW(EstimateFreeCo2(-1000, 0, 1, true), core::CalcError);
}

TEST(FeedWaterUnits, BalanceTolerance) {
  EXPECT_TRUE(IsBalanced(5, 4.9));
  EXPECT_TRUE(IsBalanced(5, 5.1));
  EXPECT_FALSE(IsBalanced(5, 4.89));
  EXPECT_FALSE(IsBalanced(5, 4.5));
  EXPECT_TRUE(IsBalanced(0, 0));
  EXPECT_FALSE(IsBalanced(0, 0.01));
}

TEST(FeedWaterUnits, AutoBalance) {
  const struct {
    double C, A, Na, Cl;
    const char* NaDigit;
    const char* ClDigit;
    bool Meq, Metric;
    int Row;
    const char* Value;
    const char* Entry;  // nullptr: the entry box stays
  } cases[] = {
      // Anions short: chloride takes the difference, three decimals with meq/l selected.
      {5, 4.5, 1, 2, "0", "0", true, true, Row::Chloride, "2.500", "2.50"},
      // Chloride typed in ppm as ion: the entry is 2.5 meq/l x 35.5 = 88.75, shown "#,##0".
      {5, 4.5, 1, 2, "0", "3", true, true, Row::Chloride, "2.500", "89"},
      // Cations short: sodium grows by the difference, formatted by magnitude.
      {4.5, 5, 1, 2, "0", "0", true, true, Row::Sodium, "1.50", "1.50"},
      {4.5, 5, 1, 2, "1", "0", true, true, Row::Sodium, "1.50", "7.50"},
      // Equal totals go to sodium, which keeps its value.
      {5, 5, 1, 2, "0", "0", true, true, Row::Sodium, "1.00", "1.00"},
      // No entry unit: the box is not written.
      {5, 4.5, 1, 2, "", "", true, true, Row::Chloride, "2.500", nullptr},
      // US units, chloride in ppm as ion: ppm as CaCO3 in the label, x 0.71 in the box.
      {250, 225, 50, 100, "4", "3", false, false, Row::Chloride, "125.00", "89"},
  };
  for (const auto& c : cases) {
    const BalanceResult r = AutoBalance(c.C, c.A, c.Na, c.Cl, c.NaDigit, c.ClDigit, c.Meq, c.Metric, kSeps);
    EXPECT_EQ(r.Row, c.Row) << c.C << " " << c.A;
    EXPECT_EQ(r.ValueText, c.Value) << c.C << " " << c.A;
    if (c.Entry) {
      ASSERT_TRUE(r.EntryText) << c.C << " " << c.A;
      EXPECT_EQ(*r.EntryText, c.Entry);
    } else {
      EXPECT_FALSE(r.EntryText);
    }
  }
}

TEST(FeedWaterUnits, TemperatureAndOrganics) {
  EXPECT_EQ(FahrenheitFromCelsius(20, kSeps), "68");
  EXPECT_EQ(CelsiusFromFahrenheit(77, kSeps), "25");
  EXPECT_EQ(CelsiusFromFahrenheit(33, kSeps), "1");
  EXPECT_FALSE(FahrenheitFromCelsius(0, kSeps));
  EXPECT_FALSE(CelsiusFromFahrenheit(-5, kSeps));
  EXPECT_EQ(OrganicsFromKmno4(10, 4.0f, kSeps), "2.50");
  EXPECT_EQ(OrganicsFromKmno4(10, 4.8f, kSeps), "2.08");
  EXPECT_EQ(Kmno4FromOrganics(2.5, 4.0f, kSeps), "10.0");
  EXPECT_EQ(OrganicsFromKmno4(0, 4.0f, kSeps), "");
}

}  // namespace
}  // namespace plz::water
