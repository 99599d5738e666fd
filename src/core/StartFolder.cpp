#include "core/StartFolder.h"

#include <set>
#include <stdexcept>
#include <system_error>

#include "core/Files.h"

namespace fs = std::filesystem;

namespace plz::core {

namespace {

std::string LowerName(std::string name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

int SeedInto(const fs::path& target, const fs::path& source) {
  int copied = 0;
  fs::create_directories(target);
  // The target's names, in small letters, read once: a fresh folder would otherwise be listed
  // again for every file copied into it.
  std::set<std::string> present;
  std::error_code ec;
  for (fs::directory_iterator it(target, ec), end; !ec && it != end; it.increment(ec)) {
    present.insert(LowerName(it->path().filename().string()));
  }
  for (const auto& e : fs::directory_iterator(source)) {
    const std::string name = e.path().filename().string();
    if (e.is_directory()) {
      copied += SeedInto(ResolveFileNoCase(target, name), e.path());
    } else if (e.is_regular_file() && !IsSaveTemporaryName(name) && present.insert(LowerName(name)).second) {
      // A save under way in the shipped folder leaves a temporary file there, which is not copied.
      // Each file arrives whole or not at all: a copy cut short (a full disk, a signal) must not
      // leave a half file that later starts would take for the shipped one.
      CopyFileAtomically(e.path(), target / name);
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

fs::path ShippedDataFolder(const fs::path& executable, const std::string& overridden) {
  if (!overridden.empty()) return overridden;
  std::error_code ec;
  fs::path exe = fs::canonical(executable, ec);
  if (ec) exe = executable;
  // Installed, the shipped files lie in a folder of their own below share/plenzo, so that an
  // install under ~/.local (where share/plenzo is also the per-user folder) never writes over the
  // engineer's files; the build tree keeps them in share/plenzo itself.
  const fs::path share = exe.parent_path().parent_path() / "share" / "plenzo";
  if (std::error_code dirEc; fs::is_directory(share / kInstalledShippedFolder, dirEc)) {
    return share / kInstalledShippedFolder;
  }
  return share;
}

std::string MissingShippedFolderText(const fs::path& folder) {
  std::error_code ec;
  if (!folder.empty() && fs::is_directory(folder, ec)) return {};
  return "Plenzo cannot find its data files in \"" + folder.string() +
         "\". Without them the default tables, pictures and help are missing. Reinstall Plenzo, or set "
         "PLZ_DATA_DIR to the folder that holds its data files.";
}

int SeedStartFolder(const fs::path& startFolder, const fs::path& shippedFolder) {
  fs::create_directories(startFolder);
  std::error_code ec;
  if (shippedFolder.empty() || !fs::is_directory(shippedFolder, ec)) return 0;
  return SeedInto(startFolder, shippedFolder);
}

int SeedDefaultWaters(const fs::path& startFolder, const fs::path& shippedFolder) {
  std::error_code ec;
  if (fs::exists(startFolder / kDefaultWatersMark, ec)) return 0;
  if (shippedFolder.empty() || !fs::is_directory(shippedFolder, ec)) return 0;
  int copied = 0;
  std::string names;
  // The folder's names, in small letters, read once and kept up to date with every copy.
  std::set<std::string> present;
  for (fs::directory_iterator it(startFolder, ec), end; !ec && it != end; it.increment(ec)) {
    present.insert(LowerName(it->path().filename().string()));
  }
  for (const std::string& typical : ListFiles(shippedFolder, "*.wat")) {
    const std::string water = typical.substr(0, typical.size() - 4) + ".dfo";
    if (present.contains(LowerName(water))) continue;
    try {
      CopyFileAtomically(shippedFolder / typical, startFolder / water);
    } catch (const std::exception&) {
      continue;  // that one stays out; the download can still bring it
    }
    present.insert(LowerName(water));
    names += water + "\n";
    ++copied;
  }
  try {
    SaveFileAtomically(startFolder / kDefaultWatersMark, names);
  } catch (const std::exception&) {
    // Without the mark the next start copies again only what is missing.
  }
  return copied;
}

}  // namespace plz::core
