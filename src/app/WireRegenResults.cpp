#include "app/Program.h"
#include "results/ResultChainEnd.h"
#include "results/ShownResults.h"
#include "shell/CommandNames.h"

namespace plz::app {

// The regeneration results: the flow sheet from the mechanical results' Next, the summary from
// the flow sheet's Next; the waste composition reads the finished design of the run.
void Program::WireRegenResults() {
  results::RegenResultHooks& hooks = regenResults_.Hooks();
  hooks.WasteInputs = [this] { return design::WasteInputsFromDesign(calc_.Context()); };
  hooks.FullResultOk = [this] { return water_.Main().FullReSultOk; };
  hooks.CollectRegenWarnings = [this] { warnings_.CollectDesignWarnings(3); };
  hooks.SavedFigures = [this] {
    return printing_.Sections().SavedOutlet ? printing_.Sections().SavedOutlet() : results::SavedOutletFigures{};
  };
  app_.Shell().SetCommand(shell::command::ShowRegenFlowSheet, [this] { regenResults_.ShowFlowSheet(); });
  app_.Shell().SetCommand(shell::command::ShowRegenSummary, [this] { regenResults_.ShowSummary(); });
  // The end of the result chain, with or without polishing results.
  app_.Shell().SetCommand(shell::command::EndResultChain, [this] {
    const water::MainWaterState& main = water_.Main();
    const bool bound = app_.Project().File().BoundToMaster;
    results::EndResultChain(app_.Context(),
                            {core::IsSet(main.FullReSultOk), bound, [this]() -> const results::DesignSheet& {
                               const results::ShownResults shown(book_);
                               shown.LoadWindow(results::page::Design);
                               return shown.Design();
                             }});
  });
}

}  // namespace plz::app
