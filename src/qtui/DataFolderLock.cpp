#include "qtui/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QLockFile>
#include <QString>
#include <cerrno>

namespace plz::qtui {

namespace {

class QtFolderLock : public core::FolderLock {
 public:
  QtFolderLock(const std::filesystem::path& folder, const std::filesystem::path& file)
      : folder_(folder), lockPath_(file), file_(QString::fromStdString(file.string())) {
    // Only the lock of a process that no longer runs is stale, however long a copy runs.
    file_.setStaleLockTime(0);
  }
  ~QtFolderLock() override {
    if (dir_ >= 0) ::close(dir_);
  }
  QtFolderLock(const QtFolderLock&) = delete;
  QtFolderLock& operator=(const QtFolderLock&) = delete;

  // False while another running copy holds the folder. Besides the lock file, each copy holds
  // a kernel lock on the folder itself, which needs no space: a folder whose lock file cannot
  // be written (a full disk) still keeps out a second copy.
  bool Take() {
    dir_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_ >= 0 && ::flock(dir_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    // Something other than a file under the lock's name is no lock of a running copy.
    std::error_code ec;
    const bool blocked = std::filesystem::exists(lockPath_, ec) && !std::filesystem::is_regular_file(lockPath_, ec);
    if (!blocked && file_.tryLock(0)) return true;
    if (!blocked && file_.error() == QLockFile::LockFailedError) return false;
    // A folder where nothing can be written (read-only, no permission) goes on silently: its
    // own saves say what fails. Anything else is said at the start.
    struct statvfs space {};
    if (::statvfs(folder_.c_str(), &space) == 0 && space.f_bavail == 0) {
      problem_ = "The disk of the data folder " + folder_.string() +
                 " is full: Plenzo cannot make its lock file there, and nothing it saves can be written. "
                 "Free some space on that disk.";
    } else if (::access(folder_.c_str(), W_OK) == 0) {
      problem_ = std::string("Plenzo cannot make its lock file ") + core::kFolderLockFileName + " in the data folder " +
                 folder_.string() + ".";
    }
    return true;
  }
  std::string Problem() const override { return problem_; }

 private:
  std::filesystem::path folder_, lockPath_;
  QLockFile file_;
  int dir_ = -1;
  std::string problem_;
};

}  // namespace

std::unique_ptr<core::FolderLock> LockDataFolder(const std::filesystem::path& folder) {
  auto lock = std::make_unique<QtFolderLock>(folder, folder / core::kFolderLockFileName);
  if (!lock->Take()) return nullptr;
  return lock;
}

}  // namespace plz::qtui
