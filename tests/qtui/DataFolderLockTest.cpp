#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "app/Program.h"
#include "core/FolderLock.h"
#include "core/Msg.h"
#include "qtui/DataFolderLock.h"
#include "support/HeadlessUi.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The program as the desktop starts it, on the headless backend: its data folder locked.
plz::shell::ApplicationOptions Options(const fs::path& folder) {
  plz::shell::ApplicationOptions options;
  options.StartFolder = folder;
  if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
  options.LockDataFolder = plz::qtui::LockDataFolder;
  return options;
}

// Every file below the folder with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Listing(const fs::path& folder) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
  }
  return files;
}

TEST(DataFolderLock, ASecondCopyOnAFolderInUseSaysSoAndChangesNothingThere) {
  plz::test::TempFolder tmp;
  const fs::path folder = tmp / "plenzo";
  plz::app::Program first(Options(folder));
  ASSERT_TRUE(first.StartUp());
  EXPECT_FALSE(first.App().FolderInUse());
  const auto before = Listing(folder);
  ASSERT_TRUE(before.contains((folder / plz::core::kFolderLockFileName).string()));
  {
    plz::app::Program second(Options(folder));
    plz::ui::HeadlessBackend& backend = *second.App().Headless();
    plz::test::ReportScriptFailures(backend);
    backend.AnswerMessageBox(plz::ui::mb::OK, "is in use by another copy of Plenzo");
    EXPECT_FALSE(second.StartUp());
    EXPECT_TRUE(second.App().FolderInUse());
    EXPECT_EQ(plz::test::MessageNumbers(backend), std::vector<int>{plz::core::Msg::DataFolderInUse});
    EXPECT_NE(backend.MessageBoxes().front().Request.Prompt.find(folder.string()), std::string::npos);
    EXPECT_FALSE(second.App().Shell().Main().IsShown());
  }
  EXPECT_EQ(Listing(folder), before);
  EXPECT_FALSE(first.App().FolderInUse());
}

// A lock file that cannot be made (here its name is taken by a folder; on a full disk alike) is
// said at the start, and the folder is still kept to one copy.
TEST(DataFolderLock, AFolderWhoseLockFileCannotBeMadeIsSaidAndStillKeptToOneCopy) {
  plz::test::TempFolder tmp;
  const fs::path folder = tmp / "plenzo";
  fs::create_directories(folder / plz::core::kFolderLockFileName / "in the way");
  plz::app::Program first(Options(folder));
  plz::ui::HeadlessBackend& backend = *first.App().Headless();
  plz::test::ReportScriptFailures(backend);
  backend.AnswerMessageBox(plz::ui::mb::OK,
                           "Plenzo cannot make its lock file plenzo.lock in the data folder " + folder.string() + ".");
  ASSERT_TRUE(first.StartUp());
  EXPECT_EQ(backend.MessageBoxes().size(), 1u);
  {
    plz::app::Program second(Options(folder));
    plz::ui::HeadlessBackend& refused = *second.App().Headless();
    plz::test::ReportScriptFailures(refused);
    refused.AnswerMessageBox(plz::ui::mb::OK, "is in use by another copy of Plenzo");
    EXPECT_FALSE(second.StartUp());
    EXPECT_EQ(plz::test::MessageNumbers(refused), std::vector<int>{plz::core::Msg::DataFolderInUse});
  }
}

TEST(DataFolderLock, TheLockOfAKilledCopyIsTakenOver) {
  plz::test::TempFolder tmp;
  const fs::path folder = tmp / "plenzo";
  EXPECT_EXIT(
      {
        plz::app::Program killed(Options(folder));
        if (killed.StartUp()) std::raise(SIGKILL);
        std::exit(1);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  ASSERT_TRUE(fs::exists(folder / plz::core::kFolderLockFileName));  // left behind by the kill
  plz::app::Program next(Options(folder));
  EXPECT_TRUE(next.StartUp());
  EXPECT_FALSE(next.App().FolderInUse());
  // Taken over, it keeps out the next copy again.
  EXPECT_EQ(plz::qtui::LockDataFolder(folder), nullptr);
}

}  // namespace
