/*
 * Checks the binary price list and the prices read from it: the encoder and decoder against each
 * other and against fixed byte offsets, the parser of the text source, the patching of a single
 * field, and the look-up that converts a price to the unit system in use. Entry k owns the five
 * records 5k + 1 to 5k + 5 (name, flag, form, price, position), counted from 1, and the date
 * follows the same pattern as entry 80. Three tests read the shipped data files; the others that
 * need a file write it to a temporary folder first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/CalcError.h"
#include "core/Currency.h"
#include "core/DataSources.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "cost/PriceList.h"
#include "support/TempFolder.h"

namespace plz::cost {
namespace {

using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

// The folder comes from PLZ_DATA_DIR. getenv returns null when the variable is not set, and a path
// must not be built from null, so that case yields an empty path; the tests on shipped data need
// the variable.
std::filesystem::path Shipped(const char* name) {
  const char* dir = std::getenv("PLZ_DATA_DIR");
  return dir ? std::filesystem::path(dir) / name : std::filesystem::path();
}

// The flag has to be in place before SetUnitFactors, which sets the factors to match it.
core::UnitSystem Units(bool metric) {
  core::UnitSystem u;
  u.Metric = core::ToFlag(metric);
  core::SetUnitFactors(u);
  return u;
}

TEST(PriceListFile, ShippedListRoundTripsByteForByte) {
  const std::string bytes = ReadFileBytes(Shipped(PriceListFileName));
  // 81 x 5 records of 46 bytes: the 80 entries and the date.
  ASSERT_EQ(bytes.size(), 18630u);
  const PriceList list = ReadPriceListFile(Shipped(PriceListFileName));
  EXPECT_EQ(EncodePriceListFile(list), bytes);
  for (int k = 0; k < PriceEntryCount; ++k) EXPECT_EQ(list.Entries[static_cast<std::size_t>(k)].Position, k);
  // DateEntry builds a whole entry from the day number, so this also pins the date's name, flag
  // and form. Day numbers count from 1899-12-30, which makes 46,000 the 9th of December 2025.
  EXPECT_EQ(list.Date, DateEntry(list.Date.Price));
  EXPECT_GT(list.Date.Price, 46000);
  EXPECT_EQ(list.Date.Position, 80);
}

TEST(PriceListFile, ShippedCurrencyTableRoundTripsByteForByte) {
  const std::string bytes = ReadFileBytes(Shipped(core::CurrencyFileName));
  ASSERT_EQ(bytes.size(), 1760u);
  EXPECT_EQ(core::EncodeCurrencyFile(core::ReadCurrencyFile(Shipped(core::CurrencyFileName))), bytes);
}

TEST(PriceListFile, FieldsLieAtTheStartOfTheirRecords) {
  PriceList list;
  for (int k = 0; k < PriceEntryCount; ++k) list.Entries[static_cast<std::size_t>(k)] = EmptyPriceEntry(k);
  // Each field shows one rule of the encoder: the name is cut at 30 characters, the form is padded
  // with spaces to five, the price is an eight-byte little-endian double and the position a
  // two-byte little-endian integer.
  list.Entries[3] = {"Orvane K2 with a very long name beyond thirty", "R", "H/OH", 2.5, 3};
  list.Date = DateEntry(37656);
  const std::string bytes = EncodePriceListFile(list);
  // Records count from 1: record 16, the name of entry 3 (5 x 3 + 1), starts at byte 15 x 46 =
  // 690.
  const auto at = [](int record) { return static_cast<std::size_t>((record - 1) * PriceRecordLength); };
  EXPECT_EQ(bytes.substr(at(16), 30), "Orvane K2 with a very long nam");
  // The length is passed because a string made from the literal alone would end at its first zero
  // byte.
  EXPECT_EQ(bytes.substr(at(17), 2), std::string("R\0", 2));
  EXPECT_EQ(bytes.substr(at(18), 5), "H/OH ");
  EXPECT_EQ(bytes.substr(at(19), 8), std::string("\0\0\0\0\0\0\x04\x40", 8));  // 2.5
  EXPECT_EQ(bytes.substr(at(20), 2), std::string("\x03\0", 2));
  EXPECT_EQ(bytes.substr(at(1), 8), "Nothing ");
  EXPECT_EQ(bytes.substr(at(3), 5), "     ");
  EXPECT_EQ(bytes.substr(at(404), 8), std::string("\0\0\0\0\0\x63\xe2\x40", 8));  // 37656
  TempFolder folder;
  WriteFileBytes(folder / "p.plz", bytes);
  EXPECT_EQ(EncodePriceListFile(ReadPriceListFile(folder / "p.plz")), bytes);
}

// The file ends inside the first record. The position is read from the file and not taken from the
// index, so the last entry gives 0 instead of 79.
TEST(PriceListFile, ShortFileReadsZeroAndEmptyBeyondItsEnd) {
  TempFolder folder;
  WriteFileBytes(folder / "p.plz", std::string("Orvane K1", 9));
  const PriceList list = ReadPriceListFile(folder / "p.plz");
  EXPECT_EQ(list.Entries[0].Name, "Orvane K1");
  EXPECT_EQ(list.Entries[0].Flag, "");
  EXPECT_EQ(list.Entries[0].Price, 0);
  EXPECT_EQ(list.Entries[79].Position, 0);
}

TEST(PriceListFile, EditKeepsTheOtherBytes) {
  TempFolder folder;
  std::string bytes(18630, '\x7f');
  WriteFileBytes(folder / "p.plz", bytes);
  PriceFileEdit edit(folder / "p.plz");
  edit.SetPosition(2, 2);
  edit.Save();
  const std::string after = ReadFileBytes(folder / "p.plz");
  // The position of entry 2 is record 15, so 14 records lie before it. Just the two bytes of the
  // number may change; the filler shows any other byte that was written.
  bytes.replace(static_cast<std::size_t>(14 * PriceRecordLength), 2, std::string("\x02\0", 2));
  EXPECT_EQ(after, bytes);
}

// The price record of each resin model belongs to the entry of that resin.
TEST(PriceListFile, ShippedListHoldsTheResinOfEveryModelPriceRecord) {
  const PriceList list = ReadPriceListFile(Shipped(PriceListFileName));
  const struct {
    int record;
    const char* name;
    const char* form;
  } cases[] = {
      {4, "WK-4", "H"},      {9, "WK-4 PX", "H"},   {14, "K1", "H"},       {19, "K1", "Na"},     {24, "K2", "H"},
      {29, "K2", "Na"},      {34, "KM", "H"},       {39, "KM", "Na"},      {44, "B1", "FB"},     {49, "B2", "FB"},
      {54, "N1", "Cl"},      {59, "N1", "OH"},      {64, "NL", "Cl"},      {69, "N2", "Cl"},     {74, "N7", "Cl"},
      {79, "NM", "Cl"},      {84, "NM", "OH"},      {89, "710K", "H"},     {94, "640K", "H"},    {99, "620N", "Cl"},
      {104, "620N", "OH"},   {124, "NG-2", "Cl"},   {129, "MX-5", "H/OH"}, {134, "MZ", "H/OH"},  {139, "WK-4", "H"},
      {144, "K-660", "H"},   {149, "K-660", "Na"},  {154, "B-560", "FB"},  {159, "N-560", "Cl"}, {164, "N-690", "Cl"},
      {169, "N2-560", "Cl"}, {174, "NM-660", "Cl"}, {179, "KM", "H"},      {184, "KM", "Na"},    {254, "KG-2", "H"},
      {259, "KG-2", "Na"},   {274, "KG-1", "H"},    {279, "KG-1", "Na"},   {284, "BW-2", "FB"},  {294, "NG-3", "Cl"},
      {299, "NG-3", "OH"},   {319, "NM-3", "Cl"},   {324, "NG-2", "OH"},   {329, "NG-1", "Cl"},  {334, "NG-1", "OH"},
      {339, "NS-4", "Cl"},
  };
  for (const auto& c : cases) {
    // Without this check the integer division below would take a mistyped record for a real one:
    // 131 would give entry 25 just as 129 does.
    ASSERT_EQ((c.record - 4) % 5, 0) << c.record;
    const PriceEntry& e = list.Entries[static_cast<std::size_t>((c.record - 4) / 5)];
    const std::string& name = e.Name;
    const std::string suffix = std::string(" ") + c.name;
    // The leading space keeps a match from starting inside a longer model name. The size is
    // compared first because the subtraction is unsigned and would wrap for a name shorter than
    // the suffix.
    EXPECT_TRUE(name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        << c.record << ": " << name;
    EXPECT_EQ(e.Form, c.form) << c.record;
    EXPECT_GT(e.Price, 0) << c.record;
  }
}

TEST(PriceListFile, SourceErrors) {
  const char* bad[] = {
      "0 | A | N | H | 1\n",                                          // no date
      "0 | A | N | H | 1\n0 | B | N | H | 1\ndate | 2026-12-01\n",    // entry twice
      "80 | A | N | H | 1\ndate | 2026-12-01\n",                      // no such entry
      "0 | A | X | H | 1\ndate | 2026-12-01\n",                       // flag
      "0 | A | N | H/OH/X | 1\ndate | 2026-12-01\n",                  // form too long
      "0 | A | N | H\ndate | 2026-12-01\n",                           // no price
      "date | 2026-02-30\n",                                          // no such day
      "1000000000000000000000 | R | R | H | 1\ndate | 2024-01-01\n",  // entry far out of range
      "-3 | R | R | H | 1\ndate | 2024-01-01\n",
  };
  for (const char* text : bad) EXPECT_THROW(ParsePriceListSource(text), core::SourceError) << text;
  // The first field selects the entry and becomes its position. The remark line and the sixth
  // field are ignored, and an entry without a line becomes the empty entry of its own index.
  const PriceList list = ParsePriceListSource("# c\n7 | Orvane KM | N | Na | 4.05 | note\ndate | 2003-02-04\n");
  EXPECT_EQ(list.Entries[7], (PriceEntry{"Orvane KM", "N", "Na", 4.05, 7}));
  EXPECT_EQ(list.Entries[8], EmptyPriceEntry(8));
  EXPECT_EQ(list.Date.Price, 37656);
}

TEST(ResinPriceLookUp, ReadsThePriceRecordPerLitreOrFt3) {
  TempFolder folder;
  PriceList list;
  for (int k = 0; k < PriceEntryCount; ++k) list.Entries[static_cast<std::size_t>(k)] = EmptyPriceEntry(k);
  list.Entries[10].Price = 10;
  list.Entries[11].Price = 3.25;
  WriteFileBytes(folder / PriceListFileName, EncodePriceListFile(list));
  EXPECT_EQ(GetResinPrice(folder.Path(), Units(true), PriceRecord(10)), 10);
  EXPECT_EQ(GetResinPrice(folder.Path(), Units(true), 59), 3.25);
  // Prices are stored per litre, and a litre is 0.0353 ft3: 10 / 0.0353 = 283.29 per ft3.
  EXPECT_NEAR(GetResinPrice(folder.Path(), Units(false), 54), 283.29, 0.005);
  EXPECT_EQ(GetResinPrice(folder.Path(), Units(true), PriceRecord(12)), 0);     // no price
  // A record past the last one, 405, reads as zero like the end of a short file, while a number
  // below 1 is an error.
  EXPECT_EQ(GetResinPrice(folder.Path(), Units(true), 5000), 0);                // beyond the end
  EXPECT_THROW(GetResinPrice(folder.Path(), Units(true), 0), core::CalcError);  // no record
  EXPECT_THROW(GetResinPrice(folder.Path(), Units(true), -4), core::CalcError);
  TempFolder empty;
  EXPECT_THROW(GetResinPrice(empty.Path(), Units(true), 54), core::FileError);
}

TEST(ResinPriceLookUp, DamagedPriceNearTheLargestNumberIsACalculationError) {
  // In US units the price per ft3 would overflow to infinity.
  TempFolder folder;
  PriceList list;
  for (int k = 0; k < PriceEntryCount; ++k) list.Entries[static_cast<std::size_t>(k)] = EmptyPriceEntry(k);
  list.Entries[23].Price = 1.7e308;
  WriteFileBytes(folder / PriceListFileName, EncodePriceListFile(list));
  // Metric units return the stored number unchanged, hence the exact comparison. 1.7e308 / 0.0353
  // is about 4.8e309, above the largest double of about 1.8e308.
  EXPECT_EQ(GetResinPrice(folder.Path(), Units(true), PriceRecord(23)), 1.7e308);
  EXPECT_THROW(GetResinPrice(folder.Path(), Units(false), PriceRecord(23)), core::CalcError);
}

TEST(ResinPriceLookUp, FindsTheFileWithoutRegardToCase) {
  TempFolder folder;
  PriceList list;
  list.Entries[0].Price = 2;
  WriteFileBytes(folder / "stoprice.PLZ", EncodePriceListFile(list));
  EXPECT_EQ(GetResinPrice(folder.Path(), Units(true), 4), 2);
}

// ShownPrice multiplies by the second argument and divides by the third; StoredPrice goes the
// other way, 5 x 1 / 0.5 = 10. With a second argument of zero there is nothing to divide by, so it
// returns no value.
TEST(PriceConversion, ShownAndStoredPrices) {
  EXPECT_DOUBLE_EQ(ShownPrice(10, 0.5, 1), 5);
  EXPECT_NEAR(ShownPrice(10, 1, 0.0353f), 283.29, 0.005);
  EXPECT_NEAR(*StoredPrice(283.29, 1, 0.0353f), 10, 0.001);
  EXPECT_DOUBLE_EQ(*StoredPrice(5, 0.5, 1), 10);
  EXPECT_FALSE(StoredPrice(5, 0, 1).has_value());
}

}  // namespace
}  // namespace plz::cost
