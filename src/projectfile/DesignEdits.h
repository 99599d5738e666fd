#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "ui/Ui.h"

// The changes the engineer made to a complete design that the next calculation with the same
// parameters takes: the regeneration flow sheet's values, the polishing results' values, the
// pressure-drop limits and a new plant's vessel diameters. The results keep them on one padding
// line, so that the reopened project is calculated again as the one saved.
namespace plz::projectfile {

struct DesignEdits {
  bool Regen = false;      // the flow sheet's values (CustomEdit.Regen)
  bool Polish = false;     // the polishing results' values (CustomEdit.MbRatio)
  bool DpLimits = false;   // the pressure-drop limits (CustomEdit.DpLimits)
  bool Diameters = false;  // a new plant's diameters (CustomEdit.Diameters)
  // Custom-value records and their values, in the engineer's units.
  std::vector<std::pair<std::int16_t, double>> Values;
  // The diameters dialog's stages and their figures as shown (mm, US ft).
  std::vector<std::pair<int, double>> StageDiameters;

  bool Any() const { return Regen || Polish || DpLimits || Diameters; }
};

// Whether the regeneration flow sheet or the polishing results write the custom-value record.
bool IsDesignEditRecord(std::int16_t record);

// "EDITS" and its words ("regen", "polish", "dp", "diameters", "c<record>=<value>",
// "d<stage>=<figure>"), or "Nothing" without a change.
std::string DesignEditsLine(const DesignEdits& edits);
// The line read back: words it does not know, and values the windows would not take (not a
// finite figure above 0, a record or stage out of range), are left out. None from "Nothing".
DesignEdits ReadDesignEditsLine(std::string_view line);

// The changes of a new plant's design as it stands: the records of each change set, the
// diameters of the dialog while it holds those of the calculation. None for a plant in place.
DesignEdits GatherDesignEdits(const core::DesignState& state, core::WorkingStores& stores, ui::Ui& ui);
// Puts the changes back after a project is opened: their values, their flags and the dialog's
// diameters, so that the design calculated again is the one saved.
void PutDesignEdits(const DesignEdits& edits, core::DesignState& state, core::WorkingStores& stores, ui::Ui& ui);

}  // namespace plz::projectfile
