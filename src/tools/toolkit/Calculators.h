#pragma once
#include <string>
#include <vector>

namespace plz::tools {

// The desktop calculators the tools window starts, the first installed one.
inline std::vector<std::string> DesktopCalculators() {
  return {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};
}

}  // namespace plz::tools
