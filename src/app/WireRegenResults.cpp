#include "app/Program.h"

namespace plz::app {

// The regeneration results: the flow sheet from the mechanical results' Next, the summary from
// the flow sheet's Next; the waste composition reads the finished design of the run.
void Program::WireRegenResults() {
  results::RegenResultHooks& hooks = regenResults_.Hooks();
  hooks.WasteInputs = [this] { return design::WasteInputsFromDesign(calc_.Context()); };
  hooks.FullResultOk = [this] { return water_.Main().FullReSultOk; };
  hooks.CollectRegenWarnings = [this] { warnings_.CollectDesignWarnings(3); };
  app_.Shell().SetCommand("Results.ShowRegenFlowSheet", [this] { regenResults_.ShowFlowSheet(); });
  app_.Shell().SetCommand("Results.ShowRegenSummary", [this] { regenResults_.ShowSummary(); });
}

}  // namespace plz::app
