#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The lock that keeps a data folder to one running copy of the program.
namespace plz::core {

// Held while it lives; its release frees the folder.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
  // What the copy says at its start about a lock it holds but could not write; empty when none.
  virtual std::string Problem() const { return {}; }
};

// Takes the lock of a folder for this copy: nothing while another copy that still runs holds
// it. The lock that a copy which no longer runs left behind (killed, crashed) is taken over.
// Where no lock file can be made at all, the copy goes on, still keeping out a second one.
using FolderLocker = std::function<std::unique_ptr<FolderLock>(const std::filesystem::path& folder)>;

// The name of the lock file in the data folder.
inline constexpr const char* kFolderLockFileName = "plenzo.lock";

}  // namespace plz::core
