#include "app/Program.h"
#include "shell/CommandNames.h"

namespace plz::app {

// The mechanical results of a demineralisation line: the performance results' Next runs the
// command; the window's own Next belongs to the regeneration flow sheet.
void Program::WireMechanicalResults() {
  results::MechanicalHooks& hooks = mechanical_.Fill().Hooks();
  hooks.FullResultOk = [this] { return water_.Main().FullReSultOk; };
  hooks.CollectMechanicalWarnings = [this] { warnings_.CollectDesignWarnings(2); };
  app_.Shell().SetCommand(shell::command::ShowMechanicalResults, [this] { mechanical_.Fill().PerformanceNext(); });
}

}  // namespace plz::app
