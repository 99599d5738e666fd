/*
 * Pins the amine list format from two sides: the fixed binary layout, which is encoded, decoded,
 * cut short and stored in a temporary folder, and the text source that is parsed into the same
 * entries. StandardAmines supplies the reference list. One test compares it with the data file in
 * the folder named by PLZ_DATA_DIR, so that variable must be set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/AmineListFile.h"
#include "core/DataSources.h"
#include "core/Files.h"
#include "support/TempFolder.h"

namespace plz::core {
namespace {

TEST(AmineListFile, EachChemicalTakesFourRecordsOfSixtyOneBytes) {
  const std::string bytes = EncodeAmineList({{"Ammonia", "NH3", 17, 0}, {"Trisodium phosphate", "Na3PO4", 54.7, 164}});
  ASSERT_EQ(bytes.size(), 2u * 244u);
  EXPECT_EQ(bytes.substr(0, 30), "Ammonia" + std::string(23, ' '));
  EXPECT_EQ(bytes.substr(61, 15), "NH3" + std::string(12, ' '));
  // The numbers are raw 8-byte doubles opening records three and four, here at 244 + 2 * 61 = 366
  // and 244 + 3 * 61 = 427; memcpy reads them because neither offset is aligned for a double.
  double weight = 0;
  std::memcpy(&weight, bytes.data() + 244 + 122, 8);
  EXPECT_EQ(weight, 54.7);
  std::memcpy(&weight, bytes.data() + 244 + 183, 8);
  EXPECT_EQ(weight, 164);
  EXPECT_EQ(bytes[30], '\0');  // filler
}

TEST(AmineListFile, ReadingKeepsWholeChemicalsOnly) {
  // The second chemical's last number occupies bytes 427 to 434, so 435 bytes (488 - 53) still
  // hold it and 434 do not.
  const std::string two = EncodeAmineList(StandardAmines()).substr(0, 2 * 244);
  struct Case {
    std::size_t length;
    std::size_t chemicals;
  };
  // The last record may end after its field; a chemical cut before its last field is dropped.
  for (const Case c : {Case{488, 2}, Case{488 - 53, 2}, Case{488 - 54, 1}, Case{244 + 61, 1}, Case{0, 0}}) {
    EXPECT_EQ(DecodeAmineList(two.substr(0, c.length)).size(), c.chemicals) << c.length;
  }
}

TEST(AmineListFile, NamesAreTrimmedAndComeBackAsWritten) {
  std::string bytes = EncodeAmineList({{"Morpholine", "C4H9NO", 87, 0}});
  const std::vector<AmineEntry> read = DecodeAmineList(bytes);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0], (AmineEntry{"Morpholine", "C4H9NO", 87, 0}));
  EXPECT_EQ(EncodeAmineList(read), bytes);
}

TEST(AmineListFile, MissingFileReadsAsNothingAndIsNotCreated) {
  test::TempFolder folder;
  EXPECT_FALSE(ReadAmineListFile(folder.Path()).has_value());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / AmineListFileName));
  WriteAmineListFile(folder.Path(), StandardAmines());
  EXPECT_EQ(ReadAmineListFile(folder.Path()), StandardAmines());
}

TEST(AmineListFile, ShippedListIsTheStandardChemicalsByteForByte) {
  const char* dir = std::getenv("PLZ_DATA_DIR");
  ASSERT_NE(dir, nullptr);
  EXPECT_EQ(ReadWholeFile(std::filesystem::path(dir) / AmineListFileName), EncodeAmineList(StandardAmines()));
}

TEST(AmineListFile, SourceLinesAreChecked) {
  EXPECT_EQ(ParseAmineListSource("# list\nAmmonia | NH3 | 17 | 0\n"),
            (std::vector<AmineEntry>{{"Ammonia", "NH3", 17, 0}}));
  // Each line breaks one rule: a missing field, a weight that is no number, an empty name, and a
  // 40-character name for a 30-byte field.
  for (const char* bad : {"Ammonia | NH3 | 17\n", "Ammonia | NH3 | x | 0\n", " | NH3 | 17 | 0\n",
                          "A name far longer than thirty characters | X | 1 | 0\n"}) {
    EXPECT_THROW(ParseAmineListSource(bad), SourceError) << bad;
  }
}

}  // namespace
}  // namespace plz::core
