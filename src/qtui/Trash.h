#pragma once
#include <filesystem>
#include <string>

namespace plz::qtui {

// Moves a file or folder into the desktop's trash (freedesktop.org trash). Returns false when
// it cannot; `where` receives its place in the trash.
bool MoveToTrash(const std::filesystem::path& file, std::filesystem::path* where = nullptr);

}  // namespace plz::qtui
