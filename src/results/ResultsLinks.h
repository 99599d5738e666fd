#pragma once
#include <functional>

// What the result windows need of the windows built around them, beyond the shell's services
// (shell::WindowServices). The program joins them when it assembles its windows; each hook does
// nothing while it is unset.
namespace plz::results {

struct ResultShowHooks {
  // True while the saved results of the open project are shown without a calculation.
  std::function<bool()> SavedResultsShown;
  // The Next button of the layout overview: the next result window.
  std::function<void()> Next;
};

}  // namespace plz::results
