/*
 * Turns plating tables into text and back, then checks what a reader gets from a cut file, an
 * over-long line and a source with bad fields. EncodePlatingFile and DecodePlatingFile are tested
 * as a pair, with Complete and Reached telling how far a read came. The shipped data file is held
 * to the encoder's exact output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/DataSources.h"
#include "core/Files.h"
#include "core/PlatingDataFile.h"

namespace plz::core {
namespace {

const NumberSeparators kSeps{};

TEST(PlatingDataFile, WeightsAreStoredInThousandthsAndComeBackWithTheirDecimals) {
  PlatingTables tables;
  // 58.84372 is written as 58844 and so returns as 58.844: digits beyond the third decimal are
  // lost. 1234.5 gains a thousands separator on its way back, so the text read is not always the
  // text written.
  tables[plating::AcidCations].Rows = {{"Ni", "2", "58.84372"}, {"Na", "1", "40"}, {"Cd", "2", "1234.5"}};
  const std::string text = EncodePlatingFile(tables, kSeps);
  EXPECT_NE(text.find("\r\n58844\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n40000\r\n"), std::string::npos);
  const PlatingReadResult read = DecodePlatingFile(text, BuiltInPlatingTables(), kSeps);
  ASSERT_TRUE(read.Complete);
  const auto& rows = read.Tables[plating::AcidCations].Rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][2], "58.844");
  EXPECT_EQ(rows[1][2], "40");
  EXPECT_EQ(rows[2][2], "1,234.5");
  EXPECT_TRUE(read.Tables[plating::AcidSpecies].Rows.empty());  // a title followed by the next
}

TEST(PlatingDataFile, ReadingStopsAtTheEndAndKeepsTablesItDidNotReach) {
  const std::string whole = EncodePlatingFile(BuiltInPlatingTables(), kSeps);
  // The blanks in the search text matter: they keep it from matching the title "Anions CN", which
  // has only one.
  const std::string cut = whole.substr(0, whole.find("Anions   ") + 30);  // two lines into the acid anions
  const PlatingReadResult read = DecodePlatingFile(cut, PlatingTables{}, kSeps);
  EXPECT_FALSE(read.Complete);
  EXPECT_TRUE(read.Reached[plating::AcidAnions]);
  EXPECT_FALSE(read.Reached[plating::CyanideCations]);
  EXPECT_TRUE(read.Tables[plating::AcidAnions].Rows.empty());  // the unfinished row is dropped
  EXPECT_EQ(read.Tables[plating::AcidCations].Rows.size(), 9u);
  // A long line is read as its first 25 characters.
  const PlatingReadResult longLine = DecodePlatingFile("Alkaline water\nAcid water\nCations\n" + std::string(30, 'x') +
                                                           "\n2\n1000\nAnions\nCations CN\nAnions CN\nENDFILE\n",
                                                       PlatingTables{}, kSeps);
  // The five characters beyond the limit are dropped, not taken as the next field; otherwise the
  // valence and weight lines would shift.
  ASSERT_EQ(longLine.Tables[plating::AcidCations].Rows.size(), 1u);
  EXPECT_EQ(longLine.Tables[plating::AcidCations].Rows[0][0], std::string(25, 'x'));
}

TEST(PlatingDataFile, ShippedFileIsTheBuiltInTables) {
  const char* dir = std::getenv("PLZ_DATA_DIR");
  // Without the variable the test fails; it is not skipped.
  ASSERT_NE(dir, nullptr);
  EXPECT_EQ(ReadWholeFile(std::filesystem::path(dir) / PlatingDataFileName),
            EncodePlatingFile(BuiltInPlatingTables(), kSeps));
}

TEST(PlatingDataFile, SourceRefusesFieldsTheFileCannotHold) {
  // In order: a missing weight, a name that equals a table title, a row before any section, a
  // weight that is no number, and an unknown section.
  for (const char* bad : {"[Cations]\nNi | 2\n", "[Cations]\nCations CN | 2 | 58.7\n", "Ni | 2 | 58.7\n",
                          "[Cations]\nNi | 2 | heavy\n", "[Metals]\n"}) {
    EXPECT_THROW(ParsePlatingSource(bad), SourceError) << bad;
  }
}

}  // namespace
}  // namespace plz::core
