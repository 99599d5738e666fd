#include "app/Program.h"
#include "shell/CommandNames.h"

namespace plz::app {

// The layout overview: the run control calls Results().ShowResultOverview() at the end of a
// calculation; the toolbar and the navigation window show it again by name.
void Program::WireResults() {
  results::ResultShowHooks& hooks = results_.Hooks();
  hooks.SavedResultsShown = [this] { return core::IsSet(water_.Main().FullReSultOk); };
  app_.Shell().SetCommand(shell::command::ShowResultOverview, [this] { results_.Overview().Show(); });
  app_.Project().Hooks().MarkResultMode = [this](std::string_view window, const char* mode) {
    if (window == designResults_.Performance().Name()) designResults_.Performance().MarkOpenedFor(mode);
    if (window == singleResults_.DesignWindow().Name()) singleResults_.DesignWindow().MarkOpenedFor(mode);
    if (window == polishResults_.DesignWindow().Name()) polishResults_.DesignWindow().MarkOpenedFor(mode);
  };

  // The performance and mechanical results of a demineralisation line.
  results::PerformanceHooks& performance = designResults_.PerformanceFill().Hooks();
  performance.FullResultOk = [this] { return water_.Main().FullReSultOk; };
  performance.CollectProcessWarnings = [this] { warnings_.CollectDesignWarnings(1); };
  // The UPW loops, condensate and DI-water polishing and the working mixed bed go on to the
  // polishing results, as the regeneration summary's Next does for a line with a polisher.
  performance.PolishingResults = [this] { polishResults_.ShowPolishResults(); };
  // The overview's Next: a single-line design goes on to its own results, every other design to
  // the performance results.
  hooks.Next = [this] {
    if (singleResults_.Serves()) {
      results_.Overview().Unload();
      singleResults_.Next();
      return;
    }
    designResults_.PerformanceFill().OverviewNext();
  };
}

}  // namespace plz::app
