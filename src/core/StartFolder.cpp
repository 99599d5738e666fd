#include "core/StartFolder.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace plz::core {

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Finds an entry of `dir` named `name` without regard to case.
bool HasEntryNoCase(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(dir / name, ec)) return true;
  const std::string want = Lower(name);
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (Lower(e.path().filename().string()) == want) return true;
  }
  return false;
}

fs::path ResolveNoCase(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(dir / name, ec)) return dir / name;
  const std::string want = Lower(name);
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (Lower(e.path().filename().string()) == want) return e.path();
  }
  return dir / name;
}

int SeedInto(const fs::path& target, const fs::path& source) {
  int copied = 0;
  fs::create_directories(target);
  for (const auto& e : fs::directory_iterator(source)) {
    const std::string name = e.path().filename().string();
    if (e.is_directory()) {
      copied += SeedInto(ResolveNoCase(target, name), e.path());
    } else if (e.is_regular_file() && !HasEntryNoCase(target, name)) {
      fs::copy_file(e.path(), target / name);
      // A read-only source must not leave read-only copies behind.
      fs::permissions(target / name, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
      ++copied;
    }
  }
  return copied;
}

}  // namespace

fs::path DefaultStartFolder(const std::string& xdgDataHome, const std::string& home) {
  if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "plenzo";
  if (home.empty()) throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: no place for the data folder");
  return fs::path(home) / ".local" / "share" / "plenzo";
}

int SeedStartFolder(const fs::path& startFolder, const fs::path& shippedFolder) {
  fs::create_directories(startFolder);
  std::error_code ec;
  if (shippedFolder.empty() || !fs::is_directory(shippedFolder, ec)) return 0;
  return SeedInto(startFolder, shippedFolder);
}

}  // namespace plz::core
