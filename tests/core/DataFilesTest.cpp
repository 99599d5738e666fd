/*
 * Checks the binary default-value and currency files, shipped ones as well as ones built in a temp
 * folder, and the parsers for their text sources. The shipped-file tests read copies through a
 * WorkingStores bound to a DesignState, whose unit flag picks the metric or the US table. Decoded
 * tables are encoded again and compared with the file's bytes, so reader and writer have to change
 * together. Record numbers start at 1, while decoded tables are indexed from 0.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/Currency.h"
#include "core/DataSources.h"
#include "core/WorkingStores.h"
#include "support/TempFolder.h"

namespace plz::core {
namespace {

using plz::test::ReadFileBytes;
using plz::test::TempFolder;
using plz::test::WriteFileBytes;

// An unset variable gives an empty path, since building a path from a null pointer is undefined;
// SetUp turns the empty path into a failure.
std::filesystem::path ShippedFolder() {
  const char* dir = std::getenv("PLZ_DATA_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

class ShippedTablesTest : public ::testing::Test {
 protected:
  // Tests work on copies in their own folder. A fatal assertion here also keeps the test body from
  // running without its files.
  void SetUp() override {
    ASSERT_FALSE(ShippedFolder().empty()) << "PLZ_DATA_DIR not set";
    for (const char* name : {"DefoMetr.plz", "DefoUSA.plz", "Currency.plz"}) {
      ASSERT_TRUE(std::filesystem::exists(ShippedFolder() / name)) << name;
      std::filesystem::copy_file(ShippedFolder() / name, folder / name);
    }
  }
  // The flag has to be set before the read, because the store chooses its table by it. It stays
  // set afterwards.
  double Metric(std::int16_t record) {
    state.UnitSystem.Metric = FlagTrue;
    return stores.ReadDefaultValue(record);
  }
  double Us(std::int16_t record) {
    state.UnitSystem.Metric = FlagFalse;
    return stores.ReadDefaultValue(record);
  }
  // folder and state are declared first because stores is initialized from both and must be
  // destroyed before them.
  TempFolder folder;
  DesignState state;
  WorkingStores stores{folder.Path(), state};
};

TEST_F(ShippedTablesTest, TablesAreCompleteAndRoundTripByteForByte) {
  for (bool metric : {true, false}) {
    const std::string bytes = ReadFileBytes(stores.DefaultTablePath(metric));
    // 114 values of 8 bytes make 912.
    ASSERT_EQ(bytes.size(), 912u);
    const auto table = stores.ReadDefaultTable(metric);
    EXPECT_EQ(EncodeDefaultTable(table), bytes);
    TempFolder other;
    DesignState otherState;
    WorkingStores copy(other.Path(), otherState);
    copy.WriteDefaultTable(metric, table);
    EXPECT_EQ(ReadFileBytes(copy.DefaultTablePath(metric)), bytes);
  }
}

TEST_F(ShippedTablesTest, SomeRecordsInBothUnitSystems) {
  // US entries are round values of their own, not conversions: 20 ft would be 6096 mm, while the
  // metric table has 6000.
  const struct {
    std::int16_t record;
    double metric, us;
  } cases[] = {
      {Defaults::ConcHcl, 33, 33},
      {Defaults::ConcNaclBrine, 26, 26},
      {Defaults::PlantNetFlow, 50, 220},
      {Defaults::PlantLines, 2, 2},
      {Defaults::WallUpTo950, 6, 0.25},
      {Defaults::WallAbove3500, 12, 0.5},
      {Defaults::ResinPriceCoefficient, 1.3, 1.3},
      {Defaults::FeedSuspendedSolids, 1, 1},
      {Defaults::MaxVesselCylHeight, 6000, 20},
      {Defaults::QualSoftCoAvgHardness, 0.02, 1},
      {Defaults::CondTempC, 40, 40},
      {Defaults::CondTempF, 104, 104},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Metric(c.record), c.metric) << c.record;
    EXPECT_EQ(Us(c.record), c.us) << c.record;
  }
}

TEST_F(ShippedTablesTest, UsDosagesMatchTheMetricOnes) {
  // 1 g/l is 0.062 lbs/ft3; the US table rounds to one decimal.
  for (std::int16_t r = Defaults::DemSacCoHcl; r <= Defaults::PlatingSbaRevNaoh; ++r) {
    // The tolerance below is 5% of the converted value, so a zero would shrink it to nothing and
    // let 0 match 0. For 80 g/l, 4.96 is expected within 0.248.
    ASSERT_GT(Metric(r), 0) << r;
    EXPECT_NEAR(Us(r), Metric(r) * 0.062, 0.05 * Metric(r) * 0.062) << r;
  }
}

TEST_F(ShippedTablesTest, ValuesLieWithinWhatTheDesignsAccept) {
  for (bool metric : {true, false}) {
    const auto t = stores.ReadDefaultTable(metric);
    auto at = [&t](std::int16_t r) { return t[static_cast<std::size_t>(r - 1)]; };
    for (std::int16_t r = Defaults::RatioWacAlone; r <= Defaults::RatioWbaSba; ++r) EXPECT_GE(at(r), 105) << r;
    for (std::int16_t r = Defaults::SafetySac; r <= Defaults::SafetyWba; ++r) {
      EXPECT_GT(at(r), 0) << r;
      EXPECT_LE(at(r), 1.1) << r;
    }
    // Records come in pairs, the average at r and the end point at r + 1, hence the step of 2.
    for (std::int16_t r = Defaults::QualCoAvgCond; r <= Defaults::QualWmbAvgSilica; r += 2) {
      EXPECT_LE(at(r), at(static_cast<std::int16_t>(r + 1))) << "average above end point at " << r;
    }
    EXPECT_GE(at(Defaults::PlantLines), at(Defaults::PlantLinesInService));
    // Records that carry no parameter stay 0.
    for (int r : {85, 91, 92, 93, 94, 95, 96, 97, 98, 99, 108, 109, 110, 111, 112, 113, 114}) {
      EXPECT_EQ(t[static_cast<std::size_t>(r - 1)], 0.0) << r;
    }
  }
}

TEST_F(ShippedTablesTest, CurrencyTableRoundTripsAndSelectsTheDollar) {
  const std::string bytes = ReadFileBytes(folder / "Currency.plz");
  // 11 entries of four 40-byte records, 160 bytes an entry.
  ASSERT_EQ(bytes.size(), 1760u);
  const auto table = ReadCurrencyFile(folder / "Currency.plz");
  EXPECT_EQ(EncodeCurrencyFile(table), bytes);
  EXPECT_EQ(table[0].Selected, 1);
  // Text keeps its padding: 20 characters for a name, 10 for a unit.
  EXPECT_EQ(table[0].Name, "US Dollar           ");
  EXPECT_EQ(table[0].Unit, "USD       ");
  EXPECT_EQ(table[0].Rate, 1.0);
  EXPECT_EQ(table[1].Name, "European Currency   ");
  EXPECT_EQ(table[1].Unit, "Euro      ");
  EXPECT_EQ(table[1].Selected, 0);
  int selected = 0;
  for (const auto& e : table) selected += e.Selected == 1;
  EXPECT_EQ(selected, 1);

  CurrencyState currency;
  LoadSelectedCurrency(folder.Path(), currency);
  EXPECT_EQ(currency.Unit, "USD       ");
  EXPECT_EQ(currency.Rate, 1.0);
}

TEST(CurrencyTest, FirstSelectedEntryIsLoaded) {
  TempFolder folder;
  CurrencyTable table;
  table[0] = {0, "US Dollar", "USD", 1.0};
  // Entries 3 and 5 are both selected; the lower index wins.
  table[3] = {1, "Swiss Franc", "CHF", 0.88};
  table[5] = {1, "Japanese Yen", "JPY", 150};
  WriteFileBytes(folder / "Currency.plz", EncodeCurrencyFile(table));
  CurrencyState currency;
  LoadSelectedCurrency(folder.Path(), currency);
  EXPECT_EQ(currency.Selected, 1);
  EXPECT_EQ(currency.Name, "Swiss Franc         ");
  EXPECT_EQ(currency.Unit, "CHF       ");
  EXPECT_EQ(currency.Rate, 0.88);
}

TEST(CurrencyTest, NoSelectedEntryOrNoFileKeepsTheCurrency) {
  TempFolder folder;
  // The unpadded unit serves as a marker: text loaded from a file would come back padded to 10
  // characters.
  CurrencyState currency{1, "Euro name", "Euro", 0.9};
  LoadSelectedCurrency(folder.Path(), currency);
  EXPECT_EQ(currency.Unit, "Euro");
  CurrencyTable table;
  table[0] = {0, "US Dollar", "USD", 1.0};
  WriteFileBytes(folder / "Currency.plz", EncodeCurrencyFile(table));
  LoadSelectedCurrency(folder.Path(), currency);
  EXPECT_EQ(currency.Unit, "Euro");
  EXPECT_EQ(currency.Rate, 0.9);
}

TEST(CurrencyTest, ShortFileReadsEmptyFieldsAndTextIsCut) {
  TempFolder folder;
  CurrencyTable table;
  table[0] = {1, "A currency name longer than twenty", "SYMBOLTOOLONG", 2.5};
  const std::string bytes = EncodeCurrencyFile(table);
  EXPECT_EQ(bytes.substr(40, 20), "A currency name long");
  EXPECT_EQ(bytes.substr(80, 10), "SYMBOLTOOL");
  // The unit sits at bytes 80 to 89 and survives the cut, while the rate has lost part of its
  // bytes and reads as 0.
  WriteFileBytes(folder / "Currency.plz", bytes.substr(0, 124));  // ends inside the rate record
  const auto read = ReadCurrencyFile(folder / "Currency.plz");
  EXPECT_EQ(read[0].Unit, "SYMBOLTOOL");
  EXPECT_EQ(read[0].Rate, 0.0);
  EXPECT_EQ(read[1].Name, "");
}

TEST(DataSourcesTest, DefaultSourceLinesAndErrors) {
  // Comment lines, blank lines, leading spaces, text after the value and a CRLF ending are all
  // accepted. Records without a line stay 0.
  const auto values = ParseDefaultTableSource("# comment\n\n  1  80  why\n114 -0.5\r\n");
  ASSERT_EQ(values.size(), 114u);
  EXPECT_EQ(values[0], 80);
  EXPECT_EQ(values[113], -0.5);
  EXPECT_EQ(values[1], 0);
  // In order: a repeated record, records outside 1 to 114, a letter in the value, no value, a
  // record that is no number, a decimal comma and an exponent.
  const char* bad[] = {"1 80\n1 81\n", "115 1\n", "0 1\n", "2 8o\n", "2\n", "x 1\n", "2 1,5\n", "3 1e3\n"};
  for (const char* text : bad) EXPECT_THROW(ParseDefaultTableSource(text), SourceError) << text;
}

TEST(DataSourcesTest, CurrencySourceErrors) {
  EXPECT_THROW(ParseCurrencySource("1 | US Dollar | USD\n"), SourceError);
  EXPECT_THROW(ParseCurrencySource("1 | US Dollar | USD | one\n"), SourceError);
  EXPECT_THROW(ParseCurrencySource("99999 | Currency | CUR | 1\n"), SourceError);  // no 16-bit flag
  EXPECT_THROW(ParseCurrencySource("2 | Currency | CUR | 1\n"), SourceError);
  // Twelve valid lines, one more than the table's 11 entries.
  std::string twelve;
  for (int i = 0; i < 12; ++i) twelve += "0 | C | S | 1\n";
  EXPECT_THROW(ParseCurrencySource(twelve), SourceError);
}

}  // namespace
}  // namespace plz::core
