#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.h"
#include "core/Dates.h"
#include "core/Text.h"
#include "results/ModelMembers.h"
#include "shell/CommandNames.h"
#include "shell/MenuNames.h"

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
  // The designer of the print setup: the "prepared by" reference (line 13), else its designer line,
  // and the company reference (line 15).
  hooks.Designer = [this] {
    const std::vector<std::string> lines = PrintSetupLines();
    auto line = [&](std::size_t n) { return n <= lines.size() ? core::TrimText(lines[n - 1]) : std::string(); };
    return std::pair<std::string, std::string>{line(13).empty() ? line(1) : line(13), line(15)};
  };
  hooks.Today = [] { return core::LocalDateTime(std::time(nullptr)).date; };
  shell.SetCommand(shell::menu::Mnu_Incident, [this] { exports_.IncidentReport(); });
  shell.SetCommand(shell::menu::Mnu_InFoPrice, [this] { exports_.CodingInfo(); });
  shell.SetCommand(shell::command::ShowRegenWorksheet, [this] { exports_.ShowRegenWorksheet(); });
  shell.SetCommand(shell::command::ShowSourcesWorkbook, [this] { exports_.SourcesWorkbook(); });
}

}  // namespace plz::app
