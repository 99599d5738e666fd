#pragma once

#include <functional>
#include <string>

#include "core/DesignState.h"
#include "results/DesignSheet.h"
#include "shell/WindowContext.h"

namespace plz::results {

// What the end of the result chain needs of the main window.
struct ChainEndInputs {
  bool SavedResults = false;   // FullReSultOk: results shown from a project file
  bool BoundToMaster = false;  // a design re-run from a master project
  // The performance results as shown, their window loaded first; asked only when a train's
  // chemical amounts are kept.
  std::function<const DesignSheet&()> Performance;
};

// Whether the plant has a polishing stage after its regeneration summary.
bool HasPolishingStage(const core::DesignState& state);

// The end of the result chain, whichever window ends it: the navigation buttons of the finished
// results, the print menus, the save menus unless the results are a saved project's, the
// end-of-calculation window, and the results-shown flag. A plant with polishing keeps the buttons
// its polishing results set and gets only the common part.
void EndResultChain(const shell::WindowContext& context, const ChainEndInputs& in);

// The regeneration levels, amounts and specific flows of the line as the engineer last saw them,
// back into the design-parameter records: a later run with the same parameters, or with another
// feed water, and the project file start from them. Nothing while saved results are edited.
void StoreFinalRegenParameters(const shell::WindowContext& context,
                               const std::function<const DesignSheet&()>& performance);

}  // namespace plz::results
