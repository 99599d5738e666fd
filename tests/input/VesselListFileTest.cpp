/*
 * Pins down how vessel lists are stored, read, sorted and named, and how their volumes and areas
 * are calculated. Encode serves as the reference: the first test builds its bytes by hand, and the
 * later ones compare files written entry by entry or sorted against it. Records are numbered from
 * 1, and an entry takes six of them for a single vessel or twelve for a cation and anion pair. The
 * last tests cover the text source from which lists are computed, and the shipped lists, which
 * need the PLZ_DATA_DIR environment variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/DataSources.h"
#include "core/DesignState.h"
#include "core/Files.h"
#include "core/VesselGeometry.h"
#include "core/VesselListFile.h"
#include "core/VesselListSource.h"
#include "support/TempFolder.h"

namespace plz::core {
namespace {

ListVessel Vessel(double volume, double d, double w, double area, double h, std::int16_t code) {
  return ListVessel{volume, d, w, area, h, code};
}

// Copies the eight bytes as the machine holds them, so the expected file bytes come out right on a
// little-endian host.
std::string Le(double v) {
  std::string b(8, '\0');
  std::memcpy(b.data(), &v, 8);
  return b;
}

// Fills the value up with zero bytes to the full record: a double takes 8 of the 42 bytes, and 34
// zeros follow.
std::string Record(std::string value) {
  value.resize(VesselListFile::RecordLength, '\0');
  return value;
}

// The records come in the order volume, diameter, wall, area, height, type code, which makes 6 x
// 42 = 252 bytes for one single vessel.
TEST(VesselListFile, OneEntryIsSixRecordsOfFortyTwoBytesWithTheValueAtTheStart) {
  const std::string bytes = VesselListFile::Encode({{Vessel(7.7, 2000, 10, 3.08, 2500, 1), std::nullopt}});
  std::string expected;
  for (double v : {7.7, 2000.0, 10.0, 3.08, 2500.0}) expected += Record(Le(v));
  // The type code is a 16-bit number with its low byte first. The length 2 must be given, because
  // a string built from the literal alone would stop at the zero byte.
  expected += Record(std::string("\x01\x00", 2));
  EXPECT_EQ(bytes, expected);
}

// Covers both kinds of list. The second entry starts at record 7 in a single list and at record 13
// in a series list, and the files are 3 x 6 x 42 = 756 and 2 x 12 x 42 = 1008 bytes long.
TEST(VesselListFile, EntriesRoundTripByteForByte) {
  test::TempFolder folder;
  const std::vector<ListEntry> single = {{Vessel(1.5, 1000, 8, 0.77, 2000, 1), std::nullopt},
                                         {Vessel(7.7, 2000, 0, 3.14, 2500, 2), std::nullopt},
                                         {Vessel(95.5, 3600, 12, 10.06, 3200, 3), std::nullopt}};
  const std::vector<ListEntry> series = {{Vessel(2.5, 1200, 8, 1.1, 2200, 14), Vessel(3.1, 1400, 8, 1.5, 0, 14)},
                                         {Vessel(4.0, 1600, 8, 1.98, 2400, 11), Vessel(5.2, 1800, 0, 2.54, 2400, 11)}};
  for (const auto& entries : {single, series}) {
    const auto path = folder / "List.smt";
    // Both passes use the same path, so the list of the first pass has to go before the second one
    // writes.
    std::filesystem::remove(path);
    VesselListFile file(path);
    const int length = entries.front().Anion ? 12 : 6;
    for (std::size_t k = 0; k < entries.size(); ++k) file.WriteEntry(1 + length * static_cast<int>(k), entries[k]);
    const std::string written = test::ReadFileBytes(path);
    EXPECT_EQ(written, VesselListFile::Encode(entries));
    EXPECT_EQ(written.size(), entries.size() * static_cast<std::size_t>(length) * 42);
    EXPECT_EQ(file.EntryLength(), length);
    EXPECT_EQ(file.ReadEntries(), entries);
    // Writing what was read gives the same bytes.
    const auto copy = folder / "Copy.smt";
    // Starts the copy from an empty file, so that no bytes of the previous pass can remain in it.
    test::WriteFileBytes(copy, "");
    VesselListFile again(copy);
    const auto read = file.ReadEntries();
    for (std::size_t k = 0; k < read.size(); ++k) again.WriteEntry(1 + length * static_cast<int>(k), read[k]);
    EXPECT_EQ(test::ReadFileBytes(copy), written);
  }
}

// A list has no stored count; its end is found while reading. Records past the end of the file
// read as zero, so a volume of 0 and the end of the file stop the reading alike.
TEST(VesselListFile, TheListEndsAtTheFirstVolumeNotAboveZeroOrAtTheEndOfTheFile) {
  test::TempFolder folder;
  VesselListFile file(folder / "L.smt");
  file.WriteEntry(1, {Vessel(1, 800, 6, 0.48, 1800, 1), std::nullopt});
  file.WriteEntry(7, {Vessel(2, 1000, 6, 0.76, 2000, 1), std::nullopt});
  file.WriteEntry(13, {Vessel(3, 1200, 6, 1.1, 2000, 1), std::nullopt});
  EXPECT_EQ(file.ReadEntries().size(), 3u);
  EXPECT_FALSE(file.ReadEntry(19));  // record 19 reads 0
  EXPECT_EQ(file.ReadVessel(19), ListVessel{});
  // Setting the second volume to 0 also hides the third entry, although its records are still in
  // the file.
  file.WriteEntry(7, {Vessel(0, 1000, 6, 0.76, 2000, 1), std::nullopt});
  EXPECT_EQ(file.ReadEntries().size(), 1u);
  // A missing file is an empty list of single vessels.
  VesselListFile none(folder / "None.smt");
  EXPECT_TRUE(none.ReadEntries().empty());
  EXPECT_EQ(none.EntryLength(), 6);
  // Reading a list that is not there must not create it.
  EXPECT_FALSE(none.Exists());
}

// The text is cut before it is parsed: "123.45" becomes "123.4" and "1234.56" becomes "1234.", so
// large volumes lose decimals without rounding. Empty text gives 0.
TEST(VesselListFile, StoredVolumeIsTheFirstFiveCharactersOfTheText) {
  const NumberSeparators seps{'.', ','};
  struct Case {
    const char* text;
    double stored;
  } cases[] = {{"7.70", 7.7}, {"12.34", 12.34}, {"123.45", 123.4}, {"1234.56", 1234}, {"0.5", 0.5}, {"", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StoredListVolume(c.text, seps), c.stored) << c.text;
  // US units: 1,000.00 ft3 is stored as 35.3 and comes back as 1,000.00.
  EXPECT_EQ(ListVolumeText("1,000.00", false, seps), "35.30");
  // Going to the store multiplies by 0.0353 and coming back divides by it: 1000 gives 35.3, and
  // 35.3 gives 1000 again. Metric volumes pass unchanged.
  const double stored = StoredListVolume(ListVolumeText("1,000.00", false, seps), seps);
  EXPECT_DOUBLE_EQ(stored, 35.3);
  EXPECT_DOUBLE_EQ(DisplayedListVolume(stored, false), 1000.0);
  EXPECT_DOUBLE_EQ(DisplayedListVolume(7.7, true), 7.7);
}

// Entries b and b2 share the volume 95 and differ in wall, area and type code, so the byte
// comparison shows whether their order was kept. It also shows that 9.5 sorts before 95 as a
// number.
TEST(VesselListFile, SortOrdersByVolumeKeepsEqualVolumesInOrderAndCopiesRecords) {
  test::TempFolder folder;
  const auto path = folder / "S.smt";
  const ListEntry a{Vessel(120, 3600, 12, 10.1, 3200, 1), std::nullopt};
  const ListEntry b{Vessel(95, 3400, 10, 9.0, 3000, 1), std::nullopt};
  const ListEntry c{Vessel(9.5, 2200, 8, 3.7, 2500, 2), std::nullopt};
  const ListEntry b2{Vessel(95, 3400, 0, 9.1, 3000, 3), std::nullopt};
  test::WriteFileBytes(path, VesselListFile::Encode({a, b, c, b2}));
  // The leftover is 2520 bytes long and the sorted list 1008, so any old content that survived
  // would show up in the comparison.
  test::WriteFileBytes(folder / "ProvisFile", std::string(42 * 60, 'x'));  // left by an interrupted save
  ASSERT_TRUE(SortVesselList(path, folder / "ProvisFile"));
  EXPECT_EQ(test::ReadFileBytes(path), VesselListFile::Encode({c, b, b2, a}));
  EXPECT_FALSE(std::filesystem::exists(folder / "ProvisFile"));

  // A series list sorts by the cation volume, pairs kept together.
  const ListEntry p{Vessel(5, 1600, 8, 2, 2400, 11), Vessel(1, 1000, 8, 0.8, 2000, 11)};
  // Its cation volume 2 is below the 5 of the other pair while its anion volume 9 is above 1, so
  // sorting by the wrong vessel would give the opposite order.
  const ListEntry q{Vessel(2, 1200, 8, 1.1, 2200, 11), Vessel(9, 2200, 8, 3.7, 2500, 11)};
  test::WriteFileBytes(path, VesselListFile::Encode({p, q}));
  ASSERT_TRUE(SortVesselList(path, folder / "ProvisFile"));
  EXPECT_EQ(test::ReadFileBytes(path), VesselListFile::Encode({q, p}));

  EXPECT_FALSE(SortVesselList(folder / "Missing.smt", folder / "ProvisFile"));
}

TEST(VesselListFile, SortLeavesADamagedListThatMixesKindsAsItIs) {
  // A sorted copy would put another kind first and be read by it: fewer entries, out of order.
  test::TempFolder folder;
  const auto path = folder / "Mixed.smt";
  const ListEntry series{Vessel(5, 1600, 8, 2, 2400, 11), Vessel(1, 1000, 8, 0.8, 2000, 11)};
  // Carries a second vessel although its type code 1 is that of a single one. Written after a
  // series entry it still takes twelve records, and its volume 0.43 would move it to the front.
  const ListEntry single{Vessel(0.43, 900, 6, 0.6, 1800, 1), Vessel(0.27, 800, 6, 0.5, 1600, 1)};
  const std::string bytes = VesselListFile::Encode({series, single});
  test::WriteFileBytes(path, bytes);
  EXPECT_EQ(VesselListFile(path).ReadEntries().size(), 2u);
  EXPECT_FALSE(SortVesselList(path, folder / "ProvisFile"));
  EXPECT_EQ(test::ReadFileBytes(path), bytes);
  EXPECT_EQ(VesselListFile(path).ReadEntries().size(), 2u);
}

// Names come back without their extension, which is matched regardless of case, and are sorted
// regardless of case too: byte order would put "Beta" before "alpha". A file that is nothing but
// an extension is left out.
TEST(VesselListFile, ListNamesAndPaths) {
  test::TempFolder folder;
  test::WriteFileBytes(folder / "Beta.smt", "");
  test::WriteFileBytes(folder / "alpha.SMT", "");
  test::WriteFileBytes(folder / ".smt", "");
  test::WriteFileBytes(folder / "Gamma.sus", "");
  EXPECT_EQ(VesselListFile::ListNames(folder.Path(), true), (std::vector<std::string>{"alpha", "Beta"}));
  EXPECT_EQ(VesselListFile::ListNames(folder.Path(), false), (std::vector<std::string>{"Gamma"}));
  EXPECT_EQ(VesselListFile::CleanListName("  Plant A  "), "Plant A");
  // Names that contain a path are refused with an empty result, so a list name cannot lead out of
  // its folder. PathFor gives no path for "..".
  EXPECT_EQ(VesselListFile::CleanListName("../x"), "");
  EXPECT_EQ(VesselListFile::CleanListName("a/b"), "");
  EXPECT_EQ(VesselListFile::CleanListName("   "), "");
  EXPECT_EQ(VesselListFile::PathFor(folder.Path(), " Beta ", true), folder / "Beta.smt");
  EXPECT_FALSE(VesselListFile::PathFor(folder.Path(), "..", true));
}

// The wall counts twice: 2000 - 2 x 10 leaves 1980 mm inside, an area of 3.08 m2, and 2.5 m of
// height give 7.70 m3. With the flag set the same vessel holds 1.01 m3 more, matching the "bottom"
// line of the source test.
TEST(VesselGeometry, AreaAndVolumeAsTheWindowShowsThem) {
  UnitSystem metric;
  SetUnitFactors(metric);
  const NumberSeparators seps{'.', ','};
  EXPECT_EQ(ListAreaText(2000, 10, metric, seps), "3.08");
  EXPECT_EQ(ListVolumeTextFromGeometry(2000, 10, 2500, false, metric, seps), "7.70");
  EXPECT_EQ(ListVolumeTextFromGeometry(2000, 10, 2500, true, metric, seps), "8.71");
  UnitSystem us;
  us.Metric = FlagFalse;
  SetUnitFactors(us);
  // 6 ft with a 1/2 inch wall: Di = 5.9167 ft.
  EXPECT_EQ(ListAreaText(6, 0.5, us, seps), "27.49");
}

TEST(VesselListSource, ShippedListsAreSortedSingleVesselListsOfTheirUnits) {
  const char* dir = std::getenv("PLZ_DATA_DIR");
  ASSERT_NE(dir, nullptr);
  for (const char* name : {"Standard.smt", "Standard.sus"}) {
    VesselListFile file(std::filesystem::path(dir) / name);
    const auto entries = file.ReadEntries();
    ASSERT_GT(entries.size(), 10u) << name;
    // The exact length proves that nothing follows the last entry that was read and that the
    // entries have six records.
    EXPECT_EQ(test::ReadFileBytes(file.Path()).size(), entries.size() * 6 * 42) << name;
    for (std::size_t k = 1; k < entries.size(); ++k) {
      EXPECT_LE(entries[k - 1].Cation.Volume, entries[k].Cation.Volume) << name << " entry " << k;
    }
    for (const auto& e : entries) {
      EXPECT_EQ(e.Cation.TypeCode, 1);
      EXPECT_FALSE(e.Anion);
    }
  }
}

// A source names its units first, then gives diameter, wall, height and a kind word on each line.
// The 1000 mm vessel comes second in the text and first in the result.
TEST(VesselListSource, ComputesAndSortsAndRejectsBadLines) {
  const auto src = ParseVesselListSource("# test\nunits metric\n2000 10 2500 bottom\n1000 8 2000 nozzle\n");
  ASSERT_EQ(src.Entries.size(), 2u);
  EXPECT_DOUBLE_EQ(src.Entries[0].Cation.Diameter, 1000);
  EXPECT_DOUBLE_EQ(src.Entries[1].Cation.Volume, 8.71);
  EXPECT_DOUBLE_EQ(src.Entries[1].Cation.Area, 3.08);
  EXPECT_EQ(src.Entries[1].Cation.TypeCode, 3);
  const auto us = ParseVesselListSource("units us\n6 0.5 8 cross\n");
  EXPECT_FALSE(us.Metric);
  // 27.49 x 8 = 219.9 ft3, times 0.0353 = 7.76.
  EXPECT_DOUBLE_EQ(us.Entries[0].Cation.Volume, 7.76);
  // The refused sources are, in turn, one without units, one with an unknown kind, one whose two 8
  // mm walls exceed the 10 mm diameter, and one without height and kind.
  EXPECT_THROW(ParseVesselListSource("1000 8 2000 nozzle\n"), SourceError);
  EXPECT_THROW(ParseVesselListSource("units metric\n1000 8 2000 plates\n"), SourceError);
  EXPECT_THROW(ParseVesselListSource("units metric\n10 8 2000 nozzle\n"), SourceError);
  EXPECT_THROW(ParseVesselListSource("units metric\n1000 8\n"), SourceError);
  // A vessel whose volume overflows is refused as a bad line, not raised as a calculation error.
  EXPECT_THROW(ParseVesselListSource("units metric\n1e200 8 1e200 nozzle\n"), SourceError);
}

}  // namespace
}  // namespace plz::core
