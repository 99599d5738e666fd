#include "results/RegenResultWindows.h"

#include "ui/Ui.h"

namespace plz::results {

RegenResultWindows::RegenResultWindows(const shell::WindowContext& context)
    : state_(context.State), waste_(context.Ui.AddForm<Frm_WasTeConc>(context.State)) {}

void RegenResultWindows::CalcWasteComposition() {
  if (!hooks_.WasteInputs) return;
  const design::WasteInputs in = hooks_.WasteInputs();
  composition_ = design::CalcWasteComposition(in);
  const design::WasteCells cells =
      design::FormatWasteComposition(composition_, in, core::SeparatorsFor(state_.RunState.DecimalSeparator));
  waste_.WriteComposition(composition_, cells);
}

}  // namespace plz::results
