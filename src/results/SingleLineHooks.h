#pragma once
#include <functional>

namespace plz::results {

// What the two single-line result windows ask of the windows around them. Each hook does nothing
// while unset.
struct SingleLineHooks {
  // The waste-water block of the flow sheet from its step volumes.
  std::function<void()> CalcWasteComposition;
  // The re-format of the flow-sheet cells (set by the result chain).
  std::function<void()> FormatRegenCells;
};

}  // namespace plz::results
