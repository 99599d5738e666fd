#include "app/Program.h"
#include "results/ModelMembers.h"
#include "shell/CommandNames.h"

namespace plz::app {

// The spreadsheet exports: the Tools menu's incident report and price-list coding, the
// feed-water window's sources, and the ion variation of a nitrate-removal design.
void Program::WireExports() {
  shell::Shell& shell = app_.Shell();
  exports::SheetExportHooks& hooks = exports_.Hooks();
  hooks.ProjectReferences = [this] {
    const auto refs = printing_.Report().ReadReferences().Text;
    return std::array<std::string, 5>{refs[0], refs[1], refs[3], refs[4], refs[5]};
  };
  hooks.NitrateLeak = [this] { return results::model::LeakSBA(app_.ResinSlots().Sba); };
  hooks.ProjectFileName = [this] { return app_.Project().File().NameofFiLe; };
  hooks.ProjectReference = [this] { return app_.Project().File().NameRef; };
  shell.SetCommand("Mnu_Incident", [this] { exports_.IncidentReport(); });
  shell.SetCommand("Mnu_InFoPrice", [this] { exports_.CodingInfo(); });
  shell.SetCommand(shell::command::ShowRegenWorksheet, [this] { exports_.ShowRegenWorksheet(); });
  water_.Hooks().ShowSourcesWorkbook = [this] { exports_.SourcesWorkbook(); };
}

}  // namespace plz::app
