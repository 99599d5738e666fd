#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "input/CondenserLeakView.h"
#include "input/ExternalVesselView.h"
#include "ui/Ui.h"

namespace plz::input {

// The condensate windows of the input area as the project file, the prints and the polishing
// results meet them: the in-leakage window (CondenserLeakView) and the external-vessel window
// (ExternalVesselView). Reading a view loads its window, as reading its cells does: the
// external-vessel window fills itself from the polishing design when it loads. A window that is
// not part of the program reads as a fresh view; a write loads the window, which shows the view.

class ShownCondensate {
 public:
  explicit ShownCondensate(ui::Ui& ui) : ui_(ui) {}

  const CondenserLeakView& Leak() const;
  // The in-leakage view while its window is loaded; nothing otherwise (the window is not loaded).
  const CondenserLeakView* LoadedLeak() const;
  void Put(const CondenserLeakView& view) const;
  const ExternalVesselView& ExternalVessels() const;
  void Put(const ExternalVesselView& view) const;

 private:
  ui::Ui& ui_;
};

// The in-leakage window shown with the design's own leak case in its first row and the average
// figures, as the polishing results open it; nothing while the window is not part of the program.
void ShowDesignLeakCase(ui::Ui& ui, const core::PlantInput& plant, const core::NumberSeparators& seps);

}  // namespace plz::input
