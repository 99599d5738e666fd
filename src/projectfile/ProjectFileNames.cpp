/*
 * Builds and tests the numbered names of project files and hands out yearly project references
 * from a small counter file. CopyNumber decides what counts as a copy extension, and the other
 * name functions rest on it. A reference is drawn in two steps: Next works out the number without
 * writing, and Commit stores it. When the counter cannot be parsed, Next scans the saved projects
 * through HighestReference and NumberOf, so NumberOf must keep matching the format ReferenceText
 * writes.
 */
#include "projectfile/ProjectFileNames.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "core/Files.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "shell/Folders.h"

namespace fs = std::filesystem;

namespace plz::projectfile {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Cuts or pads to exactly four characters, the width Next reads back from each counter line.
std::string Pad4(const std::string& text) {
  std::string out = text.substr(0, 4);
  out.resize(4, ' ');
  return out;
}

// A link whose target is gone still counts as existing, because the link itself is examined, and
// so does a path that access rights hide.
bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec)) || ec.value() == EACCES;
}

}  // namespace

// Counting stops at three digits, enough to turn down "a.k100", while "a.k07" gives 7.
std::optional<int> CopyNumber(std::string_view name) {
  std::size_t digits = 0;
  while (digits < name.size() && digits < 3 && IsDigit(name[name.size() - 1 - digits])) ++digits;
  if (digits < 1 || digits > 2 || name.size() < digits + 2) return std::nullopt;
  const std::size_t k = name.size() - digits - 1;
  if ((name[k] != 'k' && name[k] != 'K') || name[k - 1] != '.') return std::nullopt;
  return std::stoi(std::string(name.substr(k + 1)));
}

bool IsProjectFileName(std::string_view name) { return CopyNumber(name).has_value(); }

fs::path WithProjectExtension(const fs::path& path) {
  if (CopyNumber(path.filename().string())) return path;
  fs::path out = path;
  out += ".k0";
  return out;
}

fs::path CopyPath(const fs::path& path, int n) {
  std::string name = path.filename().string();
  // The recursion ends after one step, since the appended ".k0" is a valid copy extension.
  if (!CopyNumber(name)) return CopyPath(WithProjectExtension(path), n);
  // The copy extension is the name's last dot: ".k" and its digits.
  name = name.substr(0, name.rfind('.')) + ".k" + std::to_string(n);
  return path.parent_path() / name;
}

std::optional<fs::path> FreeCopyPath(const fs::path& path) {
  if (!Exists(path)) return path;
  for (int n = 1; n <= 99; ++n) {
    fs::path candidate = CopyPath(path, n);
    if (!Exists(candidate)) return candidate;
  }
  fs::path zero = CopyPath(path, 0);
  if (!Exists(zero)) return zero;
  return std::nullopt;
}

fs::path ProjectsFolder(const fs::path& startFolder, const std::string& setting) {
  if (setting.empty() || setting == "plz") return shell::FindNoCase(startFolder, shell::kProjectsFolderName);
  return fs::path(setting);
}

// The counter stays in the default folder even when the settings name another projects folder.
fs::path ReferenceCounter::Path() const {
  return shell::FindNoCase(startFolder_, shell::kProjectsFolderName) / FileName;
}

std::string ReferenceCounter::ReferenceText(int year, int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  // The second modulo keeps the result within 0 to 99 for a negative year too.
  const int yy = ((year % 100) + 100) % 100;
  return std::string("PLZ") + (yy < 10 ? "0" : "") + std::to_string(yy) + digits;
}

std::optional<int> ReferenceCounter::NumberOf(std::string_view reference, int year) {
  const std::string prefix = ReferenceText(year, 0).substr(0, 5);  // "PLZ" and the year's two digits
  // Three or four digits may follow the prefix, so in 2026 "PLZ261234" gives 1234. The limit also
  // keeps std::stoi from overflowing.
  if (reference.size() < prefix.size() + 3 || reference.size() > prefix.size() + 4 ||
      reference.substr(0, prefix.size()) != prefix)
    return std::nullopt;
  const std::string_view digits = reference.substr(prefix.size());
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
  }
  return std::stoi(std::string(digits));
}

namespace {

// The highest number of the year among the references of the project files in the folders.
int HighestReference(int year, const std::vector<fs::path>& folders) {
  int highest = 0;
  for (const fs::path& folder : folders) {
    for (const std::string& name : core::ListFiles(folder, "*.k*")) {
      if (!IsProjectFileName(name)) continue;
      try {
        core::TextFileReader in(folder / name);
        // The reference stands on the second line, so the first is read and dropped.
        in.ReadLine();
        if (const auto n = ReferenceCounter::NumberOf(core::TrimText(in.ReadLine()), year))
          highest = std::max(highest, *n);
      } catch (const std::exception&) {
        // A file that cannot be read holds no reference to go on from.
      }
    }
  }
  return highest;
}

}  // namespace

NextReference ReferenceCounter::Next(int year, const std::vector<fs::path>& projectFolders) const {
  const fs::path path = Path();
  // Gives -1 for anything but one to four digits, which sends Next to the rebuild.
  auto whole = [](const std::string& t) {
    if (t.empty() || t.size() > 4) return -1;
    for (char c : t) {
      if (!IsDigit(c)) return -1;
    }
    return std::stoi(t);
  };
  NextReference next;
  bool read = false;
  try {
    core::TextFileReader in(path);
    const int last = whole(core::TrimText(in.ReadLine().substr(0, 4)));
    const int lastYear = whole(core::TrimText(in.ReadLine().substr(0, 4)));
    if (last >= 0 && lastYear >= 0) {
      // With 41 stored for 2025, a call for 2025 gives 42 and one for 2026 gives 1.
      next.Number = lastYear == year ? last + 1 : 1;
      read = true;
    }
  } catch (const std::exception&) {
    // Missing or damaged: rebuilt below.
  }
  if (!read) {
    // Starting again at 1 would give the references of the saved projects once more.
    const int highest = HighestReference(year, projectFolders);
    next.Number = highest + 1;
    // No counter file and no earlier reference is a plain first start, not a rebuild.
    next.Rebuilt = highest > 0 || Exists(path);
  }
  // Four characters hold the number: past 9999 the count starts again.
  if (next.Number > 9999) next.Number = 1;
  return next;
}

void ReferenceCounter::Commit(int year, int number, const std::function<void()>& beforeRename) const {
  const fs::path path = Path();
  std::error_code ec;
  // An error here is left to the save below, which cannot succeed without the folder.
  fs::create_directories(path.parent_path(), ec);
  core::SaveFileAtomically(path, Pad4(std::to_string(number)) + "\r\n" + Pad4(std::to_string(year)) + "\r\n",
                           beforeRename);
}

std::string ReferenceCounter::Draw(int year) {
  const int number = Next(year, {Path().parent_path()}).Number;
  // Saving comes before the text is returned, so a failed save hands out no reference.
  Commit(year, number);
  return ReferenceText(year, number);
}

}  // namespace plz::projectfile
