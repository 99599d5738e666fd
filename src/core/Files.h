#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads, atomic saves and file names in the program's folders.
namespace plz::core {

// The bytes of the file; FileError when it cannot be read or is no regular file (a pipe, a
// device or a socket is refused at once, never waited on).
std::string ReadWholeFile(const std::filesystem::path& path);
// At most `limit` bytes from the start of the file, with the same rules.
std::string ReadFileStart(const std::filesystem::path& path, std::size_t limit);

// Writes the bytes to a temporary file in the same folder and renames it over `path`,
// so a failure leaves the old file as it was. FileError when it cannot be saved.
void SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// How a save reaches the disk. Synced: the file and its folder entry are durable when the save
// returns (project files, settings, lists). Working: a working file the next run writes again,
// left to the system to flush; still whole or not at all.
enum class Durability { Synced, Working };
void SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes, Durability durability);
// The same with a step run after the temporary file is complete and before the rename (tests
// stop a save there).
void SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                        const std::function<void()>& beforeRename);

// Copies a file the program can copy again (a shipped file): whole or not at all under `to`,
// like a save, but not synced to the disk. FileError when it cannot be read or written.
void CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// An exclusive lock on a folder, between running copies of the program and between programs of
// one process, for reading and then replacing a file in it; held while it lives. Waits a
// second at most for another holder.
class FolderGuard {
 public:
  explicit FolderGuard(const std::filesystem::path& folder);
  ~FolderGuard();
  FolderGuard(const FolderGuard&) = delete;
  FolderGuard& operator=(const FolderGuard&) = delete;
  // False while another holds the folder; a folder that cannot be opened is not guarded.
  bool Held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = true;
};

// Whether a name is that of the temporary file of a save (".NAME.XXXXXX").
bool IsSaveTemporaryName(std::string_view name);
// Removes the temporary files that interrupted saves left in the folder, each at least
// `minimumAge` old; the number removed.
int RemoveStaleSaveTemporaries(const std::filesystem::path& folder,
                               std::chrono::seconds minimumAge = std::chrono::seconds(60));

// Whether a name is that of a temporary part file of the workbook library ("tmp." and at
// least six letters or digits).
bool IsWorkbookTemporaryName(std::string_view name);
// Removes those that interrupted exports left in the folder, each at least `minimumAge` old;
// the number removed.
int RemoveStaleWorkbookTemporaries(const std::filesystem::path& folder,
                                   std::chrono::seconds minimumAge = std::chrono::seconds(60));

// Case-insensitive comparison of two file names (ASCII letters).
bool SameNameNoCase(std::string_view a, std::string_view b);

// The file of that name in the folder, found without regard to case (the exact
// spelling wins, then the first in name order); nothing when there is none.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder, std::string_view name);

// The existing file of that name (any capitals), else folder / name: the canonical
// spelling under which a new file is created.
std::filesystem::path ResolveFileNoCase(const std::filesystem::path& folder, std::string_view name);

// Whether a file name matches a pattern with * and ?, without regard to case.
// Several patterns may be given separated by ';' ("*.k*;*.dfo").
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Names of the regular files in the folder that match the pattern, sorted without regard
// to case; empty when the folder does not exist.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view pattern);

// Whether a file name typed by the engineer stays in its folder and is valid: not empty,
// no separators, no "..", none of < > : " | ? * nor control characters, not only dots
// and blanks, not ending in a blank or dot.
bool IsSafeFileName(std::string_view name);

// Why a name typed by the engineer cannot become a file name; None when it can. Besides
// IsSafeFileName, the name must fit the Windows-1252 text the files hold and a length that
// leaves room for any folder and extension.
enum class TypedNameProblem { None, Unsafe, NotCp1252, TooLong };
inline constexpr std::size_t kMaxTypedNameChars = 100;
TypedNameProblem CheckTypedFileName(std::string_view name, std::size_t maxChars = kMaxTypedNameChars);
// The sentence that tells the engineer what to change; empty for None.
std::string TypedNameProblemText(TypedNameProblem problem, std::size_t maxChars = kMaxTypedNameChars);

}  // namespace plz::core
