/*
 * Checks which regeneration value lands in which numbered store record. Two helpers fill a result
 * struct with a different number in each 8-byte slot, call the save routine and read the records
 * back as text. The tests compare that text with one reference file per case, so a swapped or
 * shifted value shows as a changed line. The last test calls RegenBlock directly, which orders
 * pairs of record number and value and throws when the numbers do not run from 1 without a gap or
 * a repeat.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Codes.h"
#include "design/GatheredInputs.h"
#include "design/ModCalc_Reg.h"
#include "design/ModCalc_RegRvp.h"
#include "design/RegenBlock.h"
#include "support/TempFolder.h"

namespace plz::design::test {
namespace {

namespace fs = std::filesystem;

// The regeneration records written from a result block in which every 8-byte slot holds its
// own value, so that a value written to another record than before shows.
std::string WrittenRecords(std::int16_t anionRegenSys) {
  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ResinSlots slots;
  DesignRecords records;
  gathered::QuietHost host;
  DesignContext ctx{state, stores, slots, records, host};
  state.PlantConfig.AnionRegenSys = anionRegenSys;
  // Writing raw bytes over an object is defined only for a trivially copyable type, so a member
  // that breaks this must stop the build.
  static_assert(std::is_trivially_copyable_v<RegenDesign>);
  RegenDesign& r = records.RegenDesign;
  auto* bytes = reinterpret_cast<unsigned char*>(&r);
  for (std::size_t at = 0; at + sizeof(double) <= sizeof(RegenDesign); at += sizeof(double)) {
    // Slot 0 gets 1000.25 and slot 1 gets 1001.25. The quarter is exact in binary and prints
    // without rounding digits.
    const double value = 1000.0 + static_cast<double>(at / sizeof(double)) + 0.25;
    std::memcpy(bytes + at, &value, sizeof value);
  }
  // Set after the loop, which would overwrite an earlier value.
  r.SoftWacAcidConcentration = 7.5f;
  stores.ClearRegenValues();
  SaveRegenerationResults(ctx);
  std::string out;
  for (std::int16_t record = 1; record <= core::WorkingStores::RegenResultCount; ++record) {
    char line[64];
    // Seventeen significant digits identify a double exactly, so equal text means equal values.
    std::snprintf(line, sizeof line, "%d %.17g\n", record, stores.ReadRegenValue(record));
    out += line;
  }
  return out;
}

// The records written from the result block of given vessels, filled as above, with the mixed
// bed's resin volumes of their own.
std::string WrittenExistingRecords(std::int16_t cationLayout, std::int16_t anionLayout, std::int16_t anionRegenSys) {
  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ResinSlots slots;
  DesignRecords records;
  gathered::QuietHost host;
  DesignContext ctx{state, stores, slots, records, host};
  state.PlantConfig.CationLayout = cationLayout;
  state.PlantConfig.AnionLayout = anionLayout;
  state.PlantConfig.AnionRegenSys = anionRegenSys;
  static_assert(std::is_trivially_copyable_v<RegenRvp>);
  RegenRvp& r = records.RegenRvp;
  auto* bytes = reinterpret_cast<unsigned char*>(&r);
  for (std::size_t at = 0; at + sizeof(double) <= sizeof(RegenRvp); at += sizeof(double)) {
    // Starting at 2000.25 keeps these numbers apart from the mixed bed's 3001.25 and 3002.25, as
    // long as the struct has no more than a thousand slots.
    const double value = 2000.0 + static_cast<double>(at / sizeof(double)) + 0.25;
    std::memcpy(bytes + at, &value, sizeof value);
  }
  r.SoftWacAcidConcentration = 8.5f;
  records.PolishRvp.SacVolume = 3001.25;
  records.PolishRvp.SbaVolume = 3002.25;
  // No filled value is negative, so a record that still reads -1 was left alone by the save, while
  // a 0 was written.
  for (std::int16_t record = 1; record <= core::WorkingStores::RegenResultCount; ++record)
    stores.WriteRegenValue(record, -1);
  SaveExistingRegenResults(ctx);
  std::string out;
  for (std::int16_t record = 1; record <= core::WorkingStores::RegenResultCount; ++record) {
    char line[64];
    std::snprintf(line, sizeof line, "%d %.17g\n", record, stores.ReadRegenValue(record));
    out += line;
  }
  return out;
}

// The committed reference, or with PLZ_GOLDEN_REFRESH=1 the reference written anew.
std::string Reference(const std::string& name, const std::string& actual) {
  const fs::path file = fs::path(PLZ_DESIGN_GOLDEN) / name;
  const char* refresh = std::getenv("PLZ_GOLDEN_REFRESH");
  if (refresh != nullptr && std::string(refresh) == "1") {
    // Binary mode keeps the line ends the same on every platform, and the temporary stream is
    // closed at the end of this statement.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << actual;
    return actual;
  }
  // A file that cannot be opened gives an empty string, which then fails the comparison with the
  // written records.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RegenResultBlock, WritesEveryValueToItsRecord) {
  struct Case {
    const char* name;
    std::int16_t anionRegenSys;
  };
  const Case cases[] = {{"regen-block-co-flow.txt", core::regen::CoFlow},
                        {"regen-block-packed-anion.txt", core::regen::Strativ},
                        {"regen-block-ufd-anion.txt", core::regen::Ufd}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string written = WrittenRecords(c.anionRegenSys);
    EXPECT_EQ(written, Reference(c.name, written));
  }
}

TEST(RegenResultBlock, WritesEveryValueOfGivenVesselsToItsRecord) {
  struct Case {
    const char* name;
    std::int16_t cationLayout, anionLayout, anionRegenSys;
  };
  namespace cl = core::cation_layout;
  namespace al = core::anion_layout;
  const Case cases[] = {
      {"regen-block-existing-duo.txt", cl::Sac, al::Sba, core::regen::CoFlow},
      {"regen-block-existing-layered.txt", cl::WacSacLayered, al::WbaSbaLayered, core::regen::AirBlock},
      {"regen-block-existing-packed-anion.txt", cl::WacSac, al::WbaSba, core::regen::Strativ},
      {"regen-block-existing-mixed-bed.txt", core::layout::WorkingMixedBed, core::layout::WorkingMixedBed,
       core::regen::WorkingMixedBed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string written = WrittenExistingRecords(c.cationLayout, c.anionLayout, c.anionRegenSys);
    EXPECT_EQ(written, Reference(c.name, written));
  }
}

TEST(RegenResultBlock, PutsPairsInRecordOrderAndRefusesAGapOrATwice) {
  // Record n goes to index n - 1, so the pair for record 1, given last, comes out first.
  const RegenValue inOrder[] = {{2, 20.0}, {3, 30.0}, {1, 10.0}};
  EXPECT_EQ(RegenBlock(inOrder), (std::vector<double>{10.0, 20.0, 30.0}));
  const RegenValue twice[] = {{1, 1.0}, {1, 2.0}};
  EXPECT_THROW(RegenBlock(twice), std::logic_error);
  // Two pairs must cover records 1 and 2; here 2 is missing and 3 lies beyond the end.
  const RegenValue gap[] = {{1, 1.0}, {3, 3.0}};
  EXPECT_THROW(RegenBlock(gap), std::logic_error);
  const RegenValue zero[] = {{0, 1.0}};
  EXPECT_THROW(RegenBlock(zero), std::logic_error);
}

}  // namespace
}  // namespace plz::design::test
