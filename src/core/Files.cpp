#include "core/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "core/Cp1252.h"
#include "core/FileError.h"

namespace fs = std::filesystem;

namespace plz::core {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ErrnoText(const std::string& what, const fs::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

bool LessNoCase(const std::string& a, const std::string& b) {
  const auto n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = Lower(a[i]), y = Lower(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;  // same name in other capitals: a fixed order
}

bool MatchOne(std::string_view name, std::string_view pat) {
  // Iterative wildcard match with backtracking to the last star.
  std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || Lower(pat[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pat.size() && pat[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

// A regular file opened for reading, its status in `st`. Opened without waiting: a named pipe
// opened for reading would wait for a writer for good.
int OpenRegularFile(const fs::path& path, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw FileError("File not found: " + path.string());
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw FileError("Cannot read " + path.string() + ": " +
                    (S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file"));
  }
  return fd;
}

}  // namespace

std::string ReadFileStart(const fs::path& path, std::size_t limit) {
  struct stat st {};
  const int fd = OpenRegularFile(path, st);
  // Read into the string itself, sized by the file's length and one byte more to meet its end; a
  // file that grows while it is read is read on in larger steps.
  std::string bytes;
  const auto length = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
  bytes.resize(std::min(limit, length + 1));
  std::size_t have = 0;
  while (have < limit) {
    if (have == bytes.size()) bytes.resize(std::min(limit, std::max<std::size_t>(2 * have, 65536)));
    const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      throw FileError(ErrnoText("Cannot read", path));
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(have);
  return bytes;
}

std::string ReadWholeFile(const fs::path& path) { return ReadFileStart(path, std::string().max_size()); }

void SaveFileAtomically(const fs::path& path, std::string_view bytes) { SaveFileAtomically(path, bytes, {}); }

namespace {

// All the bytes to the file; false with errno set when a write fails.
bool WriteAll(int fd, const char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t w = ::write(fd, bytes + done, count - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += static_cast<std::size_t>(w);
  }
  return true;
}

// The temporary file, filled by `fill` (false: it failed, errno set), then the rename; `sync`
// makes the file and the folder's entry durable.
void WriteAtomically(const fs::path& path, const std::function<bool(int fd)>& fill,
                     const std::function<void()>& beforeRename, bool sync) {
  std::string name = ".";
  name += path.filename().string();
  name += ".XXXXXX";
  std::string tmpl = (path.parent_path() / name).string();
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) throw FileError(ErrnoText("Cannot save", path));
  struct stat old {};
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  bool ok = ::fchmod(fd, mode) == 0 && fill(fd);
  ok = ok && (!sync || ::fsync(fd) == 0);
  ok = (::close(fd) == 0) && ok;
  if (ok && beforeRename) beforeRename();
  ok = ok && ::rename(tmpl.c_str(), path.c_str()) == 0;
  if (!ok) {
    const std::string text = ErrnoText("Cannot save", path);
    ::unlink(tmpl.c_str());
    throw FileError(text);
  }
  if (!sync) return;
  // The rename itself is made durable: the folder's entry is synced too.
  const std::string folder = path.has_parent_path() ? path.parent_path().string() : std::string(".");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace

void SaveFileAtomically(const fs::path& path, std::string_view bytes, const std::function<void()>& beforeRename) {
  WriteAtomically(
      path, [bytes](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); }, beforeRename, true);
}

void SaveFileAtomically(const fs::path& path, std::string_view bytes, Durability durability) {
  WriteAtomically(
      path, [bytes](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); }, {}, durability == Durability::Synced);
}

void CopyFileAtomically(const fs::path& from, const fs::path& to) {
  struct stat st {};
  const int in = OpenRegularFile(from, st);
  const auto length = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
  std::string readFailure;
  try {
    WriteAtomically(
        to,
        [&](int out) {
          // The kernel copies the length the status gives without the bytes passing through here;
          // where it cannot (another file system, an older kernel) or fails, the reads below go on
          // from where it stopped and meet any error themselves.
          std::size_t copied = 0;
          while (copied < length) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, length - copied, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            copied += static_cast<std::size_t>(n);
          }
          // Piece by piece for the rest, and up to the end a file longer than its status (growing,
          // or one that gives no length) has: a copy never holds a whole picture in memory.
          constexpr std::size_t kPiece = std::size_t{1} << 16;
          std::vector<char> piece(std::clamp<std::size_t>(length - copied + 1, 1, kPiece));
          while (true) {
            const ssize_t n = ::read(in, piece.data(), piece.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
              readFailure = ErrnoText("Cannot read", from);
              return false;
            }
            if (n == 0) return true;
            if (!WriteAll(out, piece.data(), static_cast<std::size_t>(n))) return false;
            if (piece.size() < kPiece) piece.resize(kPiece);
          }
        },
        {}, false);
  } catch (const FileError&) {
    ::close(in);
    if (!readFailure.empty()) throw FileError(readFailure);
    throw;
  }
  ::close(in);
}

FolderGuard::FolderGuard(const fs::path& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK && errno != EINTR) return;  // no locks here: not guarded
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  held_ = false;
}

FolderGuard::~FolderGuard() {
  if (fd_ >= 0) ::close(fd_);
}

bool IsSaveTemporaryName(std::string_view name) {
  // "." + the saved file's name + "." + six characters of mkstemp.
  if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') return false;
  for (std::size_t i = name.size() - 6; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

namespace {

bool IsAlphanumeric(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

int RemoveStale(const fs::path& folder, std::chrono::seconds minimumAge, bool (*isTemporary)(std::string_view)) {
  int removed = 0;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fe;
    if (!it->is_regular_file(fe) || !isTemporary(it->path().filename().string())) continue;
    const auto changed = fs::last_write_time(it->path(), fe);
    // A younger one may belong to a save of another instance that is still running.
    if (fe || now - changed < minimumAge) continue;
    if (fs::remove(it->path(), fe)) ++removed;
  }
  return removed;
}

}  // namespace

int RemoveStaleSaveTemporaries(const fs::path& folder, std::chrono::seconds minimumAge) {
  return RemoveStale(folder, minimumAge, IsSaveTemporaryName);
}

bool IsWorkbookTemporaryName(std::string_view name) {
  constexpr std::string_view prefix = "tmp.";
  if (name.size() < prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) return false;
  return std::all_of(name.begin() + prefix.size(), name.end(), IsAlphanumeric);
}

int RemoveStaleWorkbookTemporaries(const fs::path& folder, std::chrono::seconds minimumAge) {
  return RemoveStale(folder, minimumAge, IsWorkbookTemporaryName);
}

bool SameNameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

namespace {

// folder / name, for a plain name in a folder built from the text at once: the working stores
// look their files up at every record, and every path built is parsed into its parts.
fs::path InFolder(const fs::path& folder, std::string_view name) {
  const std::string& f = folder.native();
  if (f.empty() || f.back() == '/' || name.empty() || name.find('/') != std::string_view::npos) {
    return folder / fs::path(name);
  }
  std::string joined;
  joined.reserve(f.size() + 1 + name.size());
  joined += f;
  joined += '/';
  joined += name;
  return fs::path(std::move(joined));
}

}  // namespace

std::optional<fs::path> FindFileNoCase(const fs::path& folder, std::string_view name) {
  fs::path exact = InFolder(folder, name);
  struct stat st {};
  if (::stat(exact.c_str(), &st) == 0) return exact;
  // The names as the folder lists them, without a path built for each: a data folder of some
  // hundred files is listed at many look-ups.
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view n = entry->d_name;
    if (n == "." || n == ".." || !SameNameNoCase(n, name)) continue;
    std::string found(n);
    if (!best || LessNoCase(found, *best)) best = std::move(found);
  }
  ::closedir(dir);
  if (!best) return std::nullopt;
  return InFolder(folder, *best);
}

fs::path ResolveFileNoCase(const fs::path& folder, std::string_view name) {
  if (std::optional<fs::path> found = FindFileNoCase(folder, name)) return std::move(*found);
  return InFolder(folder, name);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  std::size_t start = 0;
  while (start <= pattern.size()) {
    auto end = pattern.find(';', start);
    if (end == std::string_view::npos) end = pattern.size();
    const auto one = pattern.substr(start, end - start);
    if (!one.empty() && MatchOne(name, one)) return true;
    start = end + 1;
  }
  return false;
}

std::vector<std::string> ListFiles(const fs::path& folder, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fe;
    if (!it->is_regular_file(fe)) continue;
    std::string n = it->path().filename().string();
    if (MatchesPattern(n, pattern)) names.push_back(std::move(n));
  }
  std::sort(names.begin(), names.end(), LessNoCase);
  return names;
}

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos || !IsValidUtf8(name)) return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || std::strchr("/\\<>:\"|?*", c) != nullptr) return false;
  }
  if (name.find_first_not_of(". ") == std::string_view::npos) return false;
  return name.back() != ' ' && name.back() != '.';
}

TypedNameProblem CheckTypedFileName(std::string_view name, std::size_t maxChars) {
  if (!IsSafeFileName(name)) return TypedNameProblem::Unsafe;
  const std::string stored = Utf8ToCp1252(name);
  if (Cp1252ToUtf8(stored) != name) return TypedNameProblem::NotCp1252;
  if (stored.size() > maxChars) return TypedNameProblem::TooLong;
  return TypedNameProblem::None;
}

std::string TypedNameProblemText(TypedNameProblem problem, std::size_t maxChars) {
  switch (problem) {
    case TypedNameProblem::None: return {};
    case TypedNameProblem::Unsafe:
      return "This name cannot be used as a file name. It may not contain / \\ : * ? \" < > | or control "
             "characters, nor \"..\", and may not end with a dot or a blank.";
    case TypedNameProblem::NotCp1252:
      return "This name holds characters that the file cannot store. Please use Latin letters, digits and "
             "common signs only.";
    case TypedNameProblem::TooLong:
      return "This name is too long. Please use at most " + std::to_string(maxChars) + " characters.";
  }
  return {};
}

}  // namespace plz::core
