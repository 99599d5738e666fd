#include "qtui/DataFolderLock.h"

#include <QLockFile>
#include <QString>

namespace plz::qtui {

namespace {

class QtFolderLock : public core::FolderLock {
 public:
  explicit QtFolderLock(const std::filesystem::path& file) : file_(QString::fromStdString(file.string())) {
    // Only the lock of a process that no longer runs is stale, however long a copy runs.
    file_.setStaleLockTime(0);
  }
  // False only while another running copy holds the lock. A folder where no lock file can be
  // made (read-only, no permission) is not "in use": the program goes on and its own saves
  // there say what fails.
  bool Take() { return file_.tryLock(0) || file_.error() != QLockFile::LockFailedError; }

 private:
  QLockFile file_;
};

}  // namespace

std::unique_ptr<core::FolderLock> LockDataFolder(const std::filesystem::path& folder) {
  auto lock = std::make_unique<QtFolderLock>(folder / core::kFolderLockFileName);
  if (!lock->Take()) return nullptr;
  return lock;
}

}  // namespace plz::qtui
