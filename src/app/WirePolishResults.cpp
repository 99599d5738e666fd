#include "app/Program.h"
#include "input/ShownCondensate.h"
#include "results/PolishResultsCells.h"
#include "results/ShownResults.h"
#include "shell/CommandNames.h"

namespace plz::app {

// The polishing results at the end of the result chain: the regeneration summary's Next shows
// them, their Next the flow sheet; the project reload recomputes what the file does not hold.
void Program::WirePolishResults() {
  results::PolishChainHooks& hooks = polishResults_.Hooks();
  hooks.Cells = [this] {
    const input::Frm_PlantParam& plant = plant_.Window();
    return results::FillPolishResultCells(calc_.Context(), {plant.Value(9), plant.Value(10)});
  };
  hooks.SavedResultsShown = [this] { return core::IsSet(water_.Main().FullReSultOk); };
  hooks.Performance = [this]() -> const results::DesignSheet& {
    const results::ShownResults shown(book_);
    shown.LoadWindow(results::page::Design);
    return shown.Design();
  };
  hooks.CalcWasteComposition = [this] { regenResults_.CalcWasteComposition(); };
  hooks.CollectMechanicalWarnings = [this] { warnings_.CollectDesignWarnings(2); };
  hooks.CollectPolishWarnings = [this] { warnings_.CollectDesignWarnings(4); };
  polishResults_.WindowHooks().ShowDesignLeakCase = [this](const core::PlantInput& plant,
                                                           const core::NumberSeparators& seps) {
    input::ShowDesignLeakCase(app_.Ui(), plant, seps);
  };
  shell::Shell& shell = app_.Shell();
  shell.SetCommand(shell::command::ShowPolishResults, [this] { polishResults_.ShowPolishResults(); });
  shell.SetCommand(shell::command::RecomputePolishResults, [this] { polishResults_.RecomputeSavedResults(); });
}

}  // namespace plz::app
