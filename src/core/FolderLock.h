#pragma once
#include <filesystem>
#include <functional>
#include <memory>

// The lock that keeps a data folder to one running copy of the program.
namespace plz::core {

// Held while it lives; its release frees the folder.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

// Takes the lock of a folder for this copy: nothing while another copy that still runs holds
// it. The lock that a copy which no longer runs left behind (killed, crashed) is taken over.
// Where no lock can be made at all, the copy goes on.
using FolderLocker = std::function<std::unique_ptr<FolderLock>(const std::filesystem::path& folder)>;

// The name of the lock file in the data folder.
inline constexpr const char* kFolderLockFileName = "plenzo.lock";

}  // namespace plz::core
