/*
 * Covers the choice of the per-user start folder and the shipped data folder, and the copying of
 * files from the second to the first. Seeding may run at each start, so the tests repeat it and
 * check that the user's changes and deletions survive. Each test works in its own temporary
 * folder.
 */
#include <gtest/gtest.h>

#include "core/StartFolder.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using plz::core::DefaultStartFolder;
using plz::core::SeedStartFolder;
using plz::test::ReadFileBytes;
using plz::test::TempFolder;
using plz::test::WriteFileBytes;

TEST(DefaultStartFolder, FollowsXdgThenHome) {
  // The data folder wins although a home folder is given too.
  EXPECT_EQ(DefaultStartFolder("/x/data", "/home/u"), fs::path("/x/data/plenzo"));
  EXPECT_EQ(DefaultStartFolder("", "/home/u"), fs::path("/home/u/.local/share/plenzo"));
  // A relative XDG_DATA_HOME is invalid and ignored.
  EXPECT_EQ(DefaultStartFolder("rel", "/home/u"), fs::path("/home/u/.local/share/plenzo"));
  // With neither folder known there is nothing to build on, and the call throws instead of
  // returning a relative path.
  EXPECT_THROW(DefaultStartFolder("", ""), std::runtime_error);
}

TEST(SeedStartFolder, CopiesMissingFilesAndKeepsExistingOnes) {
  TempFolder tmp;
  const fs::path ship = tmp / "ship";
  const fs::path start = tmp / "start" / "plenzo";
  WriteFileBytes(ship / "DefoMetr.plz", "shipped-defaults");
  WriteFileBytes(ship / "Currency.plz", "shipped-currency");
  WriteFileBytes(ship / "help" / "1.html", "help");
  WriteFileBytes(start / "currency.PLZ", "user-edited");  // same name, other capitals

  // The two copies are DefoMetr.plz and help/1.html, so subfolders are included. Currency.plz is
  // held back because names are compared without regard to case; a plain existence test would put
  // a second file beside the user's on a case-sensitive disk.
  EXPECT_EQ(SeedStartFolder(start, ship), 2);
  EXPECT_EQ(ReadFileBytes(start / "DefoMetr.plz"), "shipped-defaults");
  EXPECT_EQ(ReadFileBytes(start / "currency.PLZ"), "user-edited");
  EXPECT_FALSE(fs::exists(start / "Currency.plz"));
  EXPECT_EQ(ReadFileBytes(start / "help" / "1.html"), "help");

  WriteFileBytes(start / "DefoMetr.plz", "changed-by-user");
  // Nothing is missing at the second run, so the count is 0 and the edited file keeps its content.
  EXPECT_EQ(SeedStartFolder(start, ship), 0);
  EXPECT_EQ(ReadFileBytes(start / "DefoMetr.plz"), "changed-by-user");
}

TEST(SeedStartFolder, ReadOnlySourceGivesWritableCopies) {
  TempFolder tmp;
  const fs::path ship = tmp / "ship";
  WriteFileBytes(ship / "a.plz", "a");
  fs::permissions(ship / "a.plz", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The folder is locked only after its file is in place. Owner execute stays set because without
  // it the files inside could not be opened.
  fs::permissions(ship, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(SeedStartFolder(tmp / "start", ship), 1);
  const auto perms = fs::status(tmp / "start" / "a.plz").permissions();
  // A copy that took over the source's permissions would leave the user with a file that cannot be
  // saved.
  EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none);
}

// Nothing to copy is no error: the count is 0 and the start folder exists for later use.
TEST(SeedStartFolder, MissingShippedFolderStillCreatesStart) {
  TempFolder tmp;
  EXPECT_EQ(SeedStartFolder(tmp / "s", tmp / "none"), 0);
  EXPECT_TRUE(fs::is_directory(tmp / "s"));
}

TEST(ShippedDataFolder, IsTheOverrideElseShareBesideTheBinFolder) {
  TempFolder tmp;
  WriteFileBytes(tmp / "opt" / "bin" / "plenzo", "");
  fs::create_directories(tmp / "opt" / "share" / "plenzo");
  // A given override is returned as it is, although a share folder exists beside bin.
  EXPECT_EQ(plz::core::ShippedDataFolder(tmp / "opt" / "bin" / "plenzo", "/data"), fs::path("/data"));
  const fs::path beside = plz::core::ShippedDataFolder(tmp / "opt" / "bin" / "plenzo", "");
  // Compared as folders on disk, not as text, so the path may be spelled in another way.
  EXPECT_TRUE(fs::equivalent(beside, tmp / "opt" / "share" / "plenzo")) << beside;
  EXPECT_EQ(plz::core::MissingShippedFolderText(beside), "");
  const std::string missing = plz::core::MissingShippedFolderText(tmp / "none");
  EXPECT_NE(missing.find((tmp / "none").string()), std::string::npos) << missing;
  // An empty path counts as missing too and gets a message.
  EXPECT_NE(plz::core::MissingShippedFolderText(""), "");
}

// Installed, the shipped files lie below share/plenzo, apart from the files of a per-user folder
// that an install under ~/.local puts in the same share/plenzo.
TEST(ShippedDataFolder, IsTheInstalledShippedFolderWhereThereIsOne) {
  TempFolder tmp;
  WriteFileBytes(tmp / "opt" / "bin" / "plenzo", "");
  // This also creates share/plenzo, so both candidates exist and the deeper one has to be
  // preferred.
  fs::create_directories(tmp / "opt" / "share" / "plenzo" / "shipped");
  const fs::path shipped = plz::core::ShippedDataFolder(tmp / "opt" / "bin" / "plenzo", "");
  EXPECT_TRUE(fs::equivalent(shipped, tmp / "opt" / "share" / "plenzo" / "shipped")) << shipped;
}

TEST(SeedDefaultWaters, CopiesTheShippedWatersOnceAndKeepsTheLibrarysOwn) {
  TempFolder tmp;
  const fs::path ship = tmp / "ship";
  const fs::path start = tmp / "start";
  WriteFileBytes(ship / "Alpine Lake.wat", "Alpine Lake\r\nEurope\r\n");
  WriteFileBytes(ship / "Coastal Well.wat", "Coastal Well\r\nEurope\r\n");
  WriteFileBytes(ship / "Currency.plz", "not a water");
  WriteFileBytes(start / "coastal well.DFO", "the engineer's own");

  // Only Alpine Lake is copied, with .wat changed to .dfo. Coastal Well is already there in other
  // capitals, and Currency.plz has another extension.
  EXPECT_EQ(plz::core::SeedDefaultWaters(start, ship), 1);
  EXPECT_EQ(ReadFileBytes(start / "Alpine Lake.dfo"), "Alpine Lake\r\nEurope\r\n");
  EXPECT_EQ(ReadFileBytes(start / "coastal well.DFO"), "the engineer's own");
  EXPECT_FALSE(fs::exists(start / "Coastal Well.dfo"));
  EXPECT_FALSE(fs::exists(start / "Currency.dfo"));
  EXPECT_TRUE(fs::exists(start / plz::core::kDefaultWatersMark));

  // A water the engineer deleted stays deleted at the next start.
  fs::remove(start / "Alpine Lake.dfo");
  // The mark left by the first run stops the copying, not the presence of the files; without it
  // the deleted water would return.
  EXPECT_EQ(plz::core::SeedDefaultWaters(start, ship), 0);
  EXPECT_FALSE(fs::exists(start / "Alpine Lake.dfo"));
}

TEST(SeedDefaultWaters, WithoutShippedDataLeavesNoMark) {
  TempFolder tmp;
  fs::create_directories(tmp / "start");
  EXPECT_EQ(plz::core::SeedDefaultWaters(tmp / "start", tmp / "none"), 0);
  EXPECT_FALSE(fs::exists(tmp / "start" / plz::core::kDefaultWatersMark));
  WriteFileBytes(tmp / "ship" / "Alpine Lake.wat", "Alpine Lake\r\n");
  // Had the first run left its mark, this later start with the waters in place would copy nothing.
  EXPECT_EQ(plz::core::SeedDefaultWaters(tmp / "start", tmp / "ship"), 1);
}
