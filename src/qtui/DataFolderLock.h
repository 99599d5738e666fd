#pragma once
#include <filesystem>
#include <memory>

#include "core/FolderLock.h"

namespace plz::qtui {

// The lock file "plenzo.lock" in the data folder, held through QLockFile: nothing while a copy
// that still runs on this machine holds it; the lock of a copy that is gone is taken over.
std::unique_ptr<core::FolderLock> LockDataFolder(const std::filesystem::path& folder);

}  // namespace plz::qtui
