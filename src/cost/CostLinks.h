#pragma once
#include <filesystem>
#include <functional>

// What the currency and price windows need beyond the shell's services (shell::WindowServices).
// The program joins them when it assembles its windows; each hook does nothing while unset.
namespace plz::cost {

struct CostHooks {
  // Today's day number (days since 30 December 1899); the system clock while unset.
  std::function<int()> Today;
  // The file dialog shown modally in its cost-evaluation mode: the project file opened, empty
  // when the engineer cancelled. Unset: no file can be picked.
  std::function<std::filesystem::path()> PickProjectFile;
  // The number of files to compare shown in the file dialog; unset: 2, as the dialog opens.
  std::function<int()> CompareCount;
};

}  // namespace plz::cost
