#pragma once
#include <functional>

#include "core/DesignState.h"
#include "core/NumberText.h"

namespace plz::results {

// What the two polishing windows ask of the program; unset hooks do nothing.
struct PolishWindowHooks {
  // The Next button of the design results: the flow sheet.
  std::function<void()> Next;
  // The waste-water composition of the finished design, written into its window.
  std::function<void()> CalcWasteComposition;
  // frm_MaiN.FullReSultOk: the results were loaded from a project file.
  std::function<bool()> SavedResultsShown;
  // The condenser in-leakage window (of the input area) shown with the design's own leak case.
  std::function<void(const core::PlantInput& plant, const core::NumberSeparators& seps)> ShowDesignLeakCase;
};

}  // namespace plz::results
