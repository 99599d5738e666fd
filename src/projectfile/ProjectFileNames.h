#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Project file names: the ".k0" default, the numbered copies ".k1" to ".k99", the projects
// folder and the project reference counter "PLZNum.pro".
namespace plz::projectfile {

// The number of the copy extension of a file name: ".k" and one or two digits at the end of
// the name itself (not its folder), without regard to case; nothing for any other name.
std::optional<int> CopyNumber(std::string_view fileName);

// The path with ".k0" appended when its file name carries no copy extension.
std::filesystem::path WithProjectExtension(const std::filesystem::path& path);

// The path of copy n of a project path that carries a copy extension.
std::filesystem::path CopyPath(const std::filesystem::path& path, int n);

// The file a save with "No" writes: the path itself when no file of that name exists, else the
// first of stem.k1 ... stem.k99, then stem.k0, that does not exist. Nothing when every name is
// taken; nothing is ever deleted. A file that exists counts as taken even when it cannot be read.
std::optional<std::filesystem::path> FreeCopyPath(const std::filesystem::path& path);

// The projects folder: the folder of the settings, or "ProjPlz" below the start folder for "plz".
std::filesystem::path ProjectsFolder(const std::filesystem::path& startFolder, const std::string& setting);

// Whether a file name is one of the project files the dialogs list (".k0" to ".k99").
bool IsProjectFileName(std::string_view fileName);

// The next number of the counter, and whether the counter had to be rebuilt for it.
struct NextReference {
  int Number = 1;
  bool Rebuilt = false;  // the counter could not be read and was set from the saved projects
};

// The project reference counter in the folder "ProjPlz" below the start folder.
class ReferenceCounter {
 public:
  static constexpr const char* FileName = "PLZNum.pro";
  explicit ReferenceCounter(std::filesystem::path startFolder) : startFolder_(std::move(startFolder)) {}

  // Draws the next number of the year and saves it; returns the reference text "PLZ" + two
  // year digits + the number, at least three digits. FileError when the counter cannot be saved.
  std::string Draw(int year);
  // The number Draw would take, without saving it. A counter that is missing or cannot be read
  // goes on from the highest reference of the year that a project file of the folders holds;
  // Rebuilt says so when the file was there but unreadable, or such a reference was found.
  NextReference Next(int year, const std::vector<std::filesystem::path>& projectFolders) const;
  // Saves the number; FileError when it cannot. `beforeRename` runs before the file is replaced.
  void Commit(int year, int number, const std::function<void()>& beforeRename = {}) const;

  std::filesystem::path Path() const;
  static std::string ReferenceText(int year, int number);
  // The number of a reference text of that year ("PLZ26012" in 2026: 12); nothing for another.
  static std::optional<int> NumberOf(std::string_view reference, int year);

 private:
  std::filesystem::path startFolder_;
};

}  // namespace plz::projectfile
