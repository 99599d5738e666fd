/*
 * Tests stores of numbered records, each kept as a binary file in one folder, and compares the
 * bytes on disk with the values read back. By default a call goes straight to the file; Held keeps
 * the stores in memory until Flush, and Detached stays off the disk. Records count from 1, two
 * bytes for a flag and eight for a value, and what a file does not hold reads as zero. In Held
 * mode, Revalidate takes in outside changes, but not over a store with unsaved changes of its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "core/CalcError.h"
#include "core/WorkingStores.h"
#include "support/TempFolder.h"

namespace plz::core {
namespace {

using plz::test::ReadFileBytes;
using plz::test::TempFolder;
using plz::test::WriteFileBytes;

// Builds the string byte by byte, so zeros are kept; a string made from a plain literal would end
// at the first one.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

// The stores work on this state itself, not on a copy: tests switch its unit system or read its
// RunState after the stores are built.
class WorkingStoresTest : public ::testing::Test {
 protected:
  // Order matters: stores is built from the folder and the state, so both have to be declared
  // before it, and they also outlive it.
  TempFolder folder;
  DesignState state;
  WorkingStores stores{folder.Path(), state};
};

// The folder is fresh, so a missing file has to read as zero and not as an error.
TEST_F(WorkingStoresTest, RecordsNeverWrittenReadZeroWithoutFiles) {
  EXPECT_EQ(stores.ReadWarnFlag(StoWarn::PredictQuality), 0);
  EXPECT_EQ(stores.ReadRegenValue(StoRegVa::GrossFlowRate), 0.0);
  EXPECT_EQ(stores.ReadSizeValue(StoSizVa::SbaArea), 0.0);
  EXPECT_EQ(stores.ReadCustomValue(StoCusPz::MaxDpSac), 0.0);
  EXPECT_EQ(stores.ReadDefaultValue(Defaults::ResinPriceCoefficient), 0.0);
}

TEST_F(WorkingStoresTest, WarnFlagsAreLittleEndianTwoByteRecords) {
  EXPECT_EQ(stores.WriteWarnFlag(3, -1), 0);
  // Record 3 starts at byte 4, (3 - 1) x 2. The two records before it were never written and are
  // filled with zeros.
  EXPECT_EQ(ReadFileBytes(folder / "StoWarn"), Bytes({0, 0, 0, 0, 0xFF, 0xFF}));
  stores.WriteWarnFlag(2, 0x0102);
  // 0x0102 is stored low byte first, as 2 then 1, and record 3 behind it is untouched.
  EXPECT_EQ(ReadFileBytes(folder / "StoWarn"), Bytes({0, 0, 2, 1, 0xFF, 0xFF}));
  EXPECT_EQ(stores.ReadWarnFlag(2), 0x0102);
  EXPECT_EQ(stores.ReadWarnFlag(3), -1);
  // Discard holds the value last written; reading -1 from record 3 in between has not changed it.
  EXPECT_EQ(state.RunState.Discard, 0x0102);
}

TEST_F(WorkingStoresTest, ValueStoresAreLittleEndianEightByteRecords) {
  stores.WriteRegenValue(2, 1.5);
  // Record 2 starts at byte 8. 1.5 is 0x3FF8000000000000, so its two non-zero bytes come last.
  EXPECT_EQ(ReadFileBytes(folder / "StoRegVa"), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
  stores.WriteSizeValue(1, -2.0);
  EXPECT_EQ(ReadFileBytes(folder / "StoSizVa"), Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0}));
  stores.WriteCustomValue(1, 0.1);
  // 0.1 has no exact binary form and fills all eight bytes, which shows the full double is stored
  // and not a single.
  EXPECT_EQ(ReadFileBytes(folder / "StoCusPz"), Bytes({0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}));
  EXPECT_EQ(stores.ReadCustomValue(1), 0.1);
  EXPECT_EQ(stores.ReadRegenValue(2), 1.5);
  EXPECT_EQ(stores.ReadRegenValue(1), 0.0);
}

struct ClearCase {
  const char* file;
  int last;  // last record the clear covers
};

// Each store is written at its first record, at the last one the clear covers and at the one after
// it. This catches a range that is one record too short or too long.
TEST_F(WorkingStoresTest, ClearsCoverTheirRangeAndKeepTheRecordAfterIt) {
  const ClearCase cases[] = {{"StoWarn", 81}, {"StoRegVa", 100}, {"StoSizVa", 69}, {"StoCusPz", 59}};
  for (const auto& c : cases) {
    const auto last = static_cast<std::int16_t>(c.last);
    const auto after = static_cast<std::int16_t>(c.last + 1);
    const std::string file = c.file;
    // The flag store goes its own way because its values are integers and one record within its
    // range survives the clear.
    if (file == "StoWarn") {
      stores.WriteWarnFlag(1, 1);
      stores.WriteWarnFlag(last, 1);
      stores.WriteWarnFlag(after, 1);
      stores.WriteWarnFlag(StoWarn::PrintWasteComposition, 1);
      stores.ClearWarnFlags();
      EXPECT_EQ(stores.ReadWarnFlag(1), 0);
      EXPECT_EQ(stores.ReadWarnFlag(last), 0);
      EXPECT_EQ(stores.ReadWarnFlag(after), 1);
      // The print setup's waste-water option within the range is kept.
      EXPECT_EQ(stores.ReadWarnFlag(StoWarn::PrintWasteComposition), 1);
      // The lambdas below handle the value stores only; StoWarn would fall through to the custom
      // store when read.
      continue;
    }
    auto write = [&](std::int16_t r, double v) {
      if (file == "StoRegVa") stores.WriteRegenValue(r, v);
      if (file == "StoSizVa") stores.WriteSizeValue(r, v);
      if (file == "StoCusPz") stores.WriteCustomValue(r, v);
    };
    auto read = [&](std::int16_t r) {
      if (file == "StoRegVa") return stores.ReadRegenValue(r);
      if (file == "StoSizVa") return stores.ReadSizeValue(r);
      // StoCusPz is the one name left here. Each return gives a double, as the lambda's deduced
      // return type requires.
      return stores.ReadCustomValue(r);
    };
    write(1, 7);
    write(last, 7);
    write(after, 7);
    if (file == "StoRegVa") stores.ClearRegenValues();
    if (file == "StoSizVa") stores.ClearSizeValues();
    if (file == "StoCusPz") stores.ClearCustomValues();
    EXPECT_EQ(read(1), 0.0) << file;
    EXPECT_EQ(read(last), 0.0) << file;
    EXPECT_EQ(read(after), 7.0) << file;
  }
}

TEST_F(WorkingStoresTest, ClearingAnEmptyStoreWritesZeroRecords) {
  stores.ClearWarnFlags();
  // 81 flags of two bytes make 162. Clearing a store without a file creates the file at the full
  // length of the range.
  EXPECT_EQ(ReadFileBytes(folder / "StoWarn"), std::string(162, '\0'));
  stores.ClearCustomValues();
  EXPECT_EQ(ReadFileBytes(folder / "StoCusPz"), std::string(59 * 8, '\0'));
}

TEST_F(WorkingStoresTest, RegenBlocksRoundTrip) {
  const std::vector<double> block = {1.25, 0, -3, 1e-9};
  // The block fills records 101 to 104. The hundred records before it do not exist yet and become
  // zeros, hence a file of 104 x 8 bytes.
  stores.WriteRegenValues(101, block);
  EXPECT_EQ(stores.ReadRegenValues(101, 4), block);
  EXPECT_EQ(stores.ReadRegenValue(StoRegVa::BoronEndpoint), 0.0);
  // 1e-9 is the fourth value of the block, so this name stands for record 104.
  EXPECT_EQ(stores.ReadRegenValue(StoRegVa::BoronH2so4Ratio), 1e-9);
  EXPECT_EQ(ReadFileBytes(folder / "StoRegVa").size(), 104u * 8);
}

TEST_F(WorkingStoresTest, DefaultValueComesFromTheTableOfTheCurrentUnitSystem) {
  std::vector<double> metric(114, 0.0), us(114, 0.0);
  // Index 83 is record 84, as the vector counts from 0 and the records from 1.
  metric[83] = 1.2;
  us[83] = 1.3;
  stores.WriteDefaultTable(true, metric);
  stores.WriteDefaultTable(false, us);
  EXPECT_EQ(ReadFileBytes(folder / "DefoMetr.plz").size(), 912u);
  // The flag is looked up at each read, so changing it is enough to switch tables. The whole-table
  // calls take the unit system as an argument instead.
  state.UnitSystem.Metric = FlagTrue;
  EXPECT_EQ(stores.ReadDefaultValue(Defaults::ResinPriceCoefficient), 1.2);
  state.UnitSystem.Metric = FlagFalse;
  EXPECT_EQ(stores.ReadDefaultValue(Defaults::ResinPriceCoefficient), 1.3);
  EXPECT_EQ(stores.ReadDefaultTable(false), us);
}

TEST_F(WorkingStoresTest, ShortTableReadsZeroBeyondItsEnd) {
  // Twelve bytes: a whole record holding 1.0 and half of a second one. The half record reads as
  // zero, like those beyond the end.
  WriteFileBytes(folder / "DefoMetr.plz", Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0}));
  EXPECT_EQ(stores.ReadDefaultValue(1), 1.0);
  EXPECT_EQ(stores.ReadDefaultValue(2), 0.0);
  EXPECT_EQ(stores.ReadDefaultValue(114), 0.0);
  const auto table = stores.ReadDefaultTable(true);
  // The table comes back at its full 114 values however short the file is.
  ASSERT_EQ(table.size(), 114u);
  EXPECT_EQ(table[0], 1.0);
  EXPECT_EQ(table[113], 0.0);
}

// The editor's save writes a new table and puts it in place of the old one: a hard link to the
// old file still holds the old values, and bytes beyond the table are kept.
TEST_F(WorkingStoresTest, TableSaveReplacesTheFileAndKeepsWhatFollowsTheTable) {
  std::vector<double> before(114, 1.0), after(114, 2.0);
  stores.WriteDefaultTable(true, before);
  const std::filesystem::path table = folder / "DefoMetr.plz";
  WriteFileBytes(table, ReadFileBytes(table) + "tail");
  // Linked before the save, so both names share one file. Writing in place would change the old
  // values under this name too.
  std::filesystem::create_hard_link(table, folder / "old-table");
  ASSERT_TRUE(stores.TryWriteDefaultTable(true, after));
  EXPECT_EQ(stores.ReadDefaultTable(true), after);
  // The table takes 114 x 8 = 912 bytes, so the tail begins right behind it.
  EXPECT_EQ(ReadFileBytes(table).substr(912), "tail");
  EXPECT_EQ(ReadFileBytes(folder / "old-table").substr(0, 8), Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
}

TEST_F(WorkingStoresTest, StoreFileIsFoundWithoutRegardToCase) {
  WriteFileBytes(folder / "storegva", Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(stores.ReadRegenValue(1), 1.0);
  stores.WriteRegenValue(1, 2.0);
  // The write has to go to the file already found; a second file under the usual spelling would
  // split the store in two.
  EXPECT_FALSE(std::filesystem::exists(folder / "StoRegVa"));
  EXPECT_EQ(stores.ReadRegenValue(1), 2.0);
}

// The file-backed stores read each record as the file holds it at that moment: after their own
// writes, after a file saved over the store, and after a file of another name takes its place.
TEST_F(WorkingStoresTest, EveryReadGivesWhatTheFileHoldsNow) {
  const auto path = folder / "StoRegVa";
  stores.WriteRegenValue(2, 1.0);
  EXPECT_EQ(stores.ReadRegenValue(2), 1.0);
  // Record 2 changes from 1.0 to 4.0 through the block call, and the third record read lies beyond
  // the end.
  stores.WriteRegenValues(1, std::vector<double>{3.0, 4.0});
  EXPECT_EQ(stores.ReadRegenValues(1, 3), (std::vector<double>{3.0, 4.0, 0.0}));
  // Saved over by another program: same size, the time put back.
  const auto when = std::filesystem::last_write_time(path);
  SaveFileAtomically(path, Bytes({0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0x14, 0x40}), Durability::Working);
  // With size and time both unchanged, a copy remembered by those two alone would still give 3.0
  // and 4.0.
  std::filesystem::last_write_time(path, when);
  EXPECT_EQ(stores.ReadRegenValues(1, 2), (std::vector<double>{2.0, 5.0}));
  // Removed, then found under another case.
  std::filesystem::remove(path);
  EXPECT_EQ(stores.ReadRegenValue(1), 0.0);
  // The bytes are 6.0. The store has to look for its name afresh, since the path used before is
  // gone.
  WriteFileBytes(folder / "STOREGVA", Bytes({0, 0, 0, 0, 0, 0, 0x18, 0x40}));
  EXPECT_EQ(stores.ReadRegenValue(1), 6.0);
  stores.WriteRegenValue(1, 7.0);
  EXPECT_EQ(stores.ReadRegenValue(1), 7.0);
  // 7.0 went into the file as it is spelled now.
  EXPECT_EQ(ReadFileBytes(folder / "STOREGVA"), Bytes({0, 0, 0, 0, 0, 0, 0x1C, 0x40}));
}

// The number is checked before the record is touched, so a refused write leaves the earlier 4.0 in
// place.
TEST_F(WorkingStoresTest, InvalidNumbersAreRefusedAndLeaveTheStore) {
  stores.WriteRegenValue(1, 4.0);
  EXPECT_THROW(stores.WriteRegenValue(1, std::numeric_limits<double>::quiet_NaN()), CalcError);
  EXPECT_THROW(stores.WriteCustomValue(1, std::numeric_limits<double>::infinity()), CalcError);
  EXPECT_EQ(stores.ReadRegenValue(1), 4.0);
}

TEST_F(WorkingStoresTest, DamagedRecordHoldingNaNReadsZero) {
  // These bytes are a NaN. The write calls refuse one, so it can only come from outside, and
  // reading it as zero keeps it out of later sums.
  WriteFileBytes(folder / "StoSizVa", Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x7F}));
  EXPECT_EQ(stores.ReadSizeValue(1), 0.0);
}

TEST_F(WorkingStoresTest, RecordNumbersBelowOneAreIgnored) {
  stores.WriteWarnFlag(0, 5);
  stores.WriteRegenValue(-1, 5);
  EXPECT_EQ(stores.ReadWarnFlag(0), 0);
  EXPECT_EQ(stores.ReadRegenValue(-1), 0.0);
  // Either no file or an empty one will do; what counts is that no record was written.
  EXPECT_FALSE(std::filesystem::exists(folder / "StoRegVa") && ReadFileBytes(folder / "StoRegVa").size() > 0);
}

// ---- Stores held in memory ----

// Every file of the folder with its bytes.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
  // Sorted by name, because a directory is listed in no fixed order and two folders have to
  // compare equal.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = ReadFileBytes(entry.path());
  }
  return files;
}

// One scenario, run twice: on stores that write to files and on held ones. Both functions have to
// do the same each time they are called.
struct HistoryCase {
  const char* name;
  std::function<void(const TempFolder&)> seed;  // the files before the program starts
  std::function<void(WorkingStores&)> calls;
};

// The same calls leave the same files, whether every call goes to the file or the stores are
// held and flushed once; the records read back the same too.
TEST(HeldStores, LeaveTheBytesTheFileStoresWrite) {
  const std::vector<double> table(114, 2.5);
  const HistoryCase cases[] = {
      {"every store in a fresh folder", [](const TempFolder&) {},
       [&](WorkingStores& s) {
         s.WriteWarnFlag(3, -1);
         s.WriteRegenValue(2, 1.5);
         s.WriteSizeValue(1, -2.0);
         s.WriteCustomValue(1, 0.1);
         s.WriteRegenValues(101, std::vector<double>{1.25, 0, -3});
         s.WriteDefaultTable(true, table);
         s.WriteDefaultTable(false, std::vector<double>(20, 7.0));
       }},
      {"clears keep the records after their range",
       [](const TempFolder& f) {
         // 200 bytes are 100 flags, of which the clear covers 81; 1000 bytes are 125 values, of
         // which it covers 100. The three bytes of StoSizVa are less than one record.
         WriteFileBytes(f / "StoWarn", std::string(200, '\x01'));
         WriteFileBytes(f / "StoRegVa", std::string(1000, '\x02'));
         WriteFileBytes(f / "StoSizVa", std::string(3, '\x03'));
       },
       [](WorkingStores& s) {
         s.ClearWarnFlags();
         s.ClearRegenValues();
         s.ClearSizeValues();
         s.ClearCustomValues();
         s.WriteRegenValue(100, 9);
       }},
      {"a gap after a short file found by another spelling",
       [](const TempFolder& f) {
         // Seven bytes, one short of a record, so the write to record 10 has to deal with both the
         // broken record and the gap after it.
         WriteFileBytes(f / "storegva", Bytes({0, 0, 0, 0, 0, 0, 0xF0}));
       },
       [](WorkingStores& s) {
         s.WriteRegenValue(10, 4);
         // The later record comes first: the file grows to five flags, then one inside it is
         // filled in.
         s.WriteWarnFlag(5, 1);
         s.WriteWarnFlag(2, 3);
       }},
      {"reads alone create no file", [](const TempFolder&) {},
       [](WorkingStores& s) {
         s.ReadWarnFlag(1);
         s.ReadRegenValues(1, 100);
         s.ReadSizeValue(3);
         s.ReadDefaultValue(4);
         s.ReadDefaultTable(false);
       }},
      {"record numbers below one and empty blocks write nothing", [](const TempFolder&) {},
       [](WorkingStores& s) {
         s.WriteWarnFlag(0, 5);
         s.WriteRegenValue(-1, 5);
         s.WriteRegenValues(4, {});
       }},
      {"the editor's save keeps what follows the table",
       [](const TempFolder& f) { WriteFileBytes(f / "DefoMetr.plz", std::string(912, '\0') + "tail"); },
       [&](WorkingStores& s) {
         // Short tables before and after the full save: both modes have to treat the records left
         // out, and the tail, in the same way.
         s.WriteDefaultTable(true, std::vector<double>(5, 1.0));
         EXPECT_TRUE(s.TryWriteDefaultTable(true, table));
         s.WriteDefaultTable(true, std::vector<double>(2, 3.0));
       }},
  };
  for (const HistoryCase& c : cases) {
    // Each run has its own folder and its own state, so neither can affect the other.
    TempFolder onFiles, held;
    c.seed(onFiles);
    c.seed(held);
    DesignState s1, s2;
    WorkingStores files(onFiles.Path(), s1);
    WorkingStores memory(held.Path(), s2, StoreMode::Held);
    c.calls(files);
    c.calls(memory);
    // Compared before the flush, while the held values exist in memory only.
    EXPECT_EQ(memory.ReadRegenValues(1, 120), files.ReadRegenValues(1, 120)) << c.name;
    // Stops at the first difference, which avoids up to a hundred messages with the same cause.
    for (std::int16_t r = 1; r <= 100; ++r) ASSERT_EQ(memory.ReadWarnFlag(r), files.ReadWarnFlag(r)) << c.name;
    EXPECT_EQ(memory.ReadDefaultTable(true), files.ReadDefaultTable(true)) << c.name;
    EXPECT_TRUE(memory.Flush()) << c.name;
    // File names count as well as bytes, so an extra file or another spelling fails too.
    EXPECT_EQ(FolderBytes(held.Path()), FolderBytes(onFiles.Path())) << c.name;
  }
}

// A save that puts a new file in place of the old one changes the inode even when the bytes are
// equal, which a comparison of contents would miss. Gives 0 when the file cannot be examined.
std::uintmax_t Inode(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Until a flush the files stay as they were; a flush writes the changed stores only.
TEST(HeldStores, FilesChangeOnlyAtAFlushAndOnlyWhereAStoreChanged) {
  TempFolder folder;
  DesignState state;
  WriteFileBytes(folder / "StoRegVa", Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  WriteFileBytes(folder / "StoCusPz", Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  WorkingStores stores(folder.Path(), state, StoreMode::Held);
  EXPECT_EQ(stores.ReadRegenValue(1), 1.0);
  // Reading loads this store without changing it, so the flush has a held store it must leave
  // alone.
  EXPECT_EQ(stores.ReadCustomValue(1), 1.0);
  stores.WriteRegenValue(1, 2.0);
  // A missing file is created by its first use; later writes wait for the flush.
  stores.WriteWarnFlag(1, 1);
  EXPECT_EQ(ReadFileBytes(folder / "StoWarn"), Bytes({1, 0}));
  stores.WriteWarnFlag(2, 1);
  EXPECT_EQ(stores.ReadRegenValue(1), 2.0);
  // The file still holds 1.0 although the store already answers 2.0.
  EXPECT_EQ(ReadFileBytes(folder / "StoRegVa"), Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(ReadFileBytes(folder / "StoWarn"), Bytes({1, 0}));
  const std::uintmax_t custom = Inode(folder / "StoCusPz");
  ASSERT_TRUE(stores.Flush());
  EXPECT_EQ(ReadFileBytes(folder / "StoRegVa"), Bytes({0, 0, 0, 0, 0, 0, 0, 0x40}));
  EXPECT_EQ(ReadFileBytes(folder / "StoWarn"), Bytes({1, 0, 1, 0}));
  // The same inode as before: the store that was only read was not saved again.
  EXPECT_EQ(Inode(folder / "StoCusPz"), custom);
  // A store that was never used gets no file from a flush.
  EXPECT_FALSE(std::filesystem::exists(folder / "StoSizVa"));
  // Nothing changed since: nothing is written again.
  const std::uintmax_t regen = Inode(folder / "StoRegVa");
  ASSERT_TRUE(stores.Flush());
  EXPECT_EQ(Inode(folder / "StoRegVa"), regen);
}

TEST(HeldStores, AFileChangedOnDiskIsReadAgainUnlessItsStoreChangedInMemory) {
  TempFolder folder;
  DesignState state;
  // The file has to exist beforehand: a first write to a missing one would go to disk at once and
  // leave no unsaved change to protect.
  WriteFileBytes(folder / "StoCusPz", std::string(8, '\0'));
  WorkingStores stores(folder.Path(), state, StoreMode::Held);
  // The missing file is read as empty, and that result is held as well.
  EXPECT_EQ(stores.ReadRegenValue(1), 0.0);
  EXPECT_EQ(stores.ReadCustomValue(1), 0.0);
  stores.WriteCustomValue(1, 5.0);
  WriteFileBytes(folder / "StoRegVa", Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  WriteFileBytes(folder / "StoCusPz", Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(stores.ReadRegenValue(1), 0.0);  // read once: the change is not seen yet
  stores.Revalidate();
  // The regen store had no changes, so the new file is taken in. The custom store keeps its
  // unsaved 5.0 instead of the 1.0 now on disk.
  EXPECT_EQ(stores.ReadRegenValue(1), 1.0);
  EXPECT_EQ(stores.ReadCustomValue(1), 5.0);
  // The editor reads its table as the file now holds it.
  EXPECT_EQ(stores.TryReadDefaultTable(true)->at(0), 0.0);
  WriteFileBytes(folder / "DefoMetr.plz", Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  // No Revalidate is needed here: this call goes to the file each time, unlike the record reads
  // above.
  EXPECT_EQ(stores.TryReadDefaultTable(true)->at(0), 1.0);
}

TEST(HeldStores, DetachedStoresNeverTouchTheFolder) {
  TempFolder folder;
  DesignState state;
  WriteFileBytes(folder / "StoRegVa", Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  const auto before = FolderBytes(folder.Path());
  WorkingStores stores(folder.Path(), state, StoreMode::Detached);
  // The file holds 1.0, but a detached store starts empty and does not look at it.
  EXPECT_EQ(stores.ReadRegenValue(1), 0.0);
  stores.WriteRegenValue(1, 3.0);
  stores.WriteWarnFlag(2, 1);
  // Saving reports success although it reaches memory only, so a caller need not know the mode.
  EXPECT_TRUE(stores.TryWriteDefaultTable(true, std::vector<double>(114, 1.0)));
  EXPECT_EQ(stores.ReadRegenValue(1), 3.0);
  EXPECT_EQ(stores.ReadDefaultTable(true)[0], 1.0);
  EXPECT_TRUE(stores.Flush());
  EXPECT_EQ(FolderBytes(folder.Path()), before);
}

// A store whose file cannot be replaced: Flush says so with the system's reason, the store stays
// changed, and the next Flush writes it.
TEST(HeldStores, AStoreThatCannotBeWrittenGivesItsReason) {
  TempFolder folder;
  DesignState state;
  WorkingStores stores(folder.Path(), state, StoreMode::Held);
  stores.WriteRegenValue(1, 2.0);
  // Leaves a store without changes, so the 3.0 written next is the one change waiting.
  ASSERT_TRUE(stores.Flush());
  stores.WriteRegenValue(1, 3.0);
  std::filesystem::remove(folder / "StoRegVa");
  // A file cannot be renamed over a directory, so the save fails whatever rights the test runs
  // with.
  std::filesystem::create_directory(folder / "StoRegVa");  // nothing can take its place
  EXPECT_FALSE(stores.Flush());
  EXPECT_NE(stores.FlushFailure().find("StoRegVa"), std::string::npos) << stores.FlushFailure();
  std::filesystem::remove(folder / "StoRegVa");
  // No value is written in between: the failed flush kept the store marked as changed, and this
  // one saves the 3.0 and clears the reason.
  EXPECT_TRUE(stores.Flush());
  EXPECT_TRUE(stores.FlushFailure().empty());
  EXPECT_EQ(ReadFileBytes(folder / "StoRegVa"), Bytes({0, 0, 0, 0, 0, 0, 0x08, 0x40}));
}

// A program killed after a flush and in the middle of the next run leaves the flushed stores,
// whole, and the next start reads them.
TEST(HeldStores, AKillBetweenFlushesLeavesTheLastFlushedStores) {
  TempFolder folder;
  // The block runs in a child process. SIGKILL cannot be caught and no destructor runs, so nothing
  // can be saved on the way out, and the parent keeps the folder to examine.
  EXPECT_EXIT(
      {
        DesignState state;
        WorkingStores stores(folder.Path(), state, StoreMode::Held);
        stores.ClearRegenValues();
        stores.WriteRegenValue(7, 1.5);
        stores.WriteWarnFlag(4, 1);
        stores.Flush();
        stores.ClearRegenValues();
        stores.ClearWarnFlags();
        stores.WriteRegenValue(7, 99);
        std::raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  // The full hundred records from the first clear are there, so the file was not cut short.
  EXPECT_EQ(ReadFileBytes(folder / "StoRegVa").size(), 100u * 8);
  DesignState state;
  WorkingStores next(folder.Path(), state, StoreMode::Held);
  // 1.5 and not 99, and below it a flag that is still set: nothing from after the flush reached
  // the disk.
  EXPECT_EQ(next.ReadRegenValue(7), 1.5);
  EXPECT_EQ(next.ReadWarnFlag(4), 1);
}

}  // namespace
}  // namespace plz::core
