#include "app/Program.h"

namespace plz::app {

// The single-line result chain: the Next button of the layout overview hands the processes the
// chain serves to it and every other process to the hook set before.
void Program::WireSingleResults() {
  results::SingleLineChainHooks& hooks = singleResults_.Hooks();
  hooks.FullResultsLoaded = [this] { return core::IsSet(water_.Main().FullReSultOk); };
  hooks.CollectMechanicalWarnings = [this] { warnings_.CollectDesignWarnings(2); };
  // The waste block of the flow sheet from the numbers of the finished design; results loaded
  // from a project keep the block they were saved with, as no design stands behind them.
  hooks.CalcWasteComposition = [this] {
    if (core::IsSet(water_.Main().FullReSultOk)) return;
    // Worked out once for each flow sheet, from its figures before they are rounded for showing.
    if (singleResults_.WasteBlockWritten()) return;
    design::WasteInputs in = design::WasteInputsFromDesign(calc_.Context());
    // The fractions are the flow sheet's: its total less the backwashes and the rinses it shows.
    singleResults_.ReadWasteVolumes(in);
    const design::WasteComposition composition = design::CalcWasteComposition(in);
    const design::WasteCells cells =
        design::FormatWasteComposition(composition, in, core::SeparatorsFor(app_.State().RunState.DecimalSeparator));
    singleResults_.WriteWasteBlock(composition, cells);
  };
  hooks.WriteSavedWasteNames = [this] {
    const core::DesignState& s = app_.State();
    singleResults_.WriteWasteNames(
        design::SingleLineWasteNames(s.RunState.ProcessCode, s.PlantConfig.AcidType, core::IsSet(s.UnitSystem.Metric)));
  };
  // The performance results hand a single-line design over to the same chain.
  designResults_.PerformanceFill().Hooks().SingleLineResults = [this](bool) { singleResults_.Next(); };
}

}  // namespace plz::app
