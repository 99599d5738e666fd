#pragma once
// Call points that the program must have joined before they are called. With every stage built,
// an unset call point is a wiring fault: a debug build stops at it with its name, a release build
// passes it over so that an engineer's run is never cut short by it.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace plz::core {

// Whether the call point may be called; in a debug build an unset one ends the program.
inline bool CallPointSet(bool set, std::string_view what) {
#ifndef NDEBUG
  if (!set) {
    std::fprintf(stderr, "wiring fault: %.*s is called but not set\n", static_cast<int>(what.size()), what.data());
    std::abort();
  }
#else
  (void)what;
#endif
  return set;
}

}  // namespace plz::core
