/*
 * Carries an older-format project from its raw lines to an open project. The lines are laid out
 * and checked first, and a mismatch, a damaged file or a No to the master-file question ends the
 * call while the current project is still open. Once CloseProject has agreed there is no further
 * refusal: the file state is filled, the reader writes the header, the menus and panels follow
 * from it, and the reader then writes the sections.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/Codes.h"
#include "core/Currency.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/Text.h"
#include "projectfile/OlderProjectLayout.h"
#include "projectfile/OlderProjectReader.h"
#include "projectfile/ProjectFiles.h"
#include "shell/MainMenu.h"
#include "shell/MenuNames.h"
#include "shell/MessageRoutine.h"
#include "shell/Project.h"
#include "shell/WindowServices.h"

namespace fs = std::filesystem;

namespace plz::projectfile {

bool ProjectFiles::OpenOlderFile(const fs::path& path, std::vector<std::string> lines) {
  shell::MessageRoutine& messages = context_.Messages;
  core::RunState& run = context_.State.RunState;
  const core::NumberSeparators seps = core::SeparatorsFor(run.DecimalSeparator);
  // The whole file is checked before anything is changed.
  OlderResult read = ReadOlderProject(std::move(lines), core::IsSet(context_.State.UnitSystem.Metric), seps);
  // Kept ahead of the checks below, so a refused file leaves its format here as well.
  formatUsed_ = read.FormatUsed;
  if (read.Mismatch != 0) {
    messages.TheMessage().Number =
        read.Mismatch == 98 ? core::Msg::NumberFormatMismatch : core::Msg::UnitSystemMismatch;
    messages.ShowMessage();
    return false;
  }
  if (!read.Project) {
    context_.Ui.MsgBox("The file " + path.filename().string() + " is damaged or incomplete (line " +
                           std::to_string(read.Error.Line) + ": " + read.Error.What +
                           ").\nIt cannot be opened; nothing was changed.",
                       ui::mb::OKOnly | ui::mb::Critical);
    return false;
  }
  const OlderProject& p = *read.Project;
  shell::Project& project = context_.Services.CurrentProject();
  if (p.Bound) {
    const std::string before = project.File().MasterFiLe;
    // The new master stands in the file state just while the message is shown. The former name
    // goes back before the answer is tested, so a No leaves the project as it was.
    project.File().MasterFiLe = p.Master;
    messages.TheMessage().Number = core::Msg::LinkedToMasterFile;
    messages.ShowMessage();
    project.File().MasterFiLe = before;
    if (messages.TheMessage().Answered(ui::mb::No)) return false;
  }
  if (!project.CloseProject(false)) return false;

  shell::ProjectFileState& file = project.File();
  file.NameofFiLe = path.string();
  file.FileName_Entered = true;
  file.MasterFiLe = p.Master;
  file.BoundToMaster = p.Bound;
  file.NameRef = p.NameRef;
  file.UserFileDescri.clear();

  shell::WindowServices& services = context_.Services;
  ReaderHooks hooks;
  hooks.ReadProcessChoices = hooks_.ReadProcessChoices;
  hooks.ShowNavigation = [&services] { services.ShowNavigation(0); };
  hooks.SetMenuEnabled = [&services](std::string_view menu, bool enabled) { services.SetMenuEnabled(menu, enabled); };
  hooks.SetNavigation = [&services](int button, bool enabled) { services.SetNavigation(button, enabled); };
  OlderProjectReader reader(context_.Ui, context_.Entries, context_.State, context_.Stores, context_.Records, hooks, p);
  // The header has to go first: the menu, tool button and panel lines below read the design type,
  // the unlocked flag, the process code and its title from the run state it fills.
  reader.ApplyHeader();
  // The plant description is shown but closed at this point. The reader's Existing step opens the
  // menu and button 7 when the file has that section.
  if (run.DesignType != core::design_type::NewPlant) {
    services.Menu(shell::menu::Mnu_popup_PlantDescri).SetVisible(true);
    services.SetMenuEnabled(shell::menu::Mnu_popup_PlantDescri, false);
    services.SetNavigation(7, false);
  }
  services.Menu(shell::menu::mnu_TSND).SetChecked(core::IsSet(run.Unlocked));
  services.SetToolButtonValue(shell::toolbar::TsdOk, core::IsSet(run.Unlocked) ? 1 : 0);
  if (run.ProcessCode == core::process::CondensatePolishing)
    services.Menu(shell::menu::Mnu_popup_ResinChoice).SetCaption("System and resin selections");
  services.SetStatusPanel(shell::names::PanelProgStep, run.ProcessTitle);
  ShowDesignType();
  services.SetStatusPanel(shell::names::PanelFileNow, file.NameofFiLe);
  core::SkipOnFailure(context_.Ui.Skips(), [&] {
    core::LoadSelectedCurrency(context_.Stores.StartFolder(), context_.State.CurrencyState);
    services.SetStatusPanel(shell::names::PanelCurrency, core::TrimText(context_.State.CurrencyState.Unit));
  });
  reader.ApplySections();
  // The list is complete after ApplySections, because the resin step inside it gathers the names.
  file.UnheldResins = reader.UnheldResins();
  file.UnheldFromOlderFile = true;
  core::SkipOnFailure(context_.Ui.Skips(), [&] { services.SetToolButtonVisible(shell::toolbar::FeedWater, true); });
  services.ShowNavigation(0);
  FinishOpen(p.Bound);
  return true;
}

}  // namespace plz::projectfile
