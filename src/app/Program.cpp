#include "app/Program.h"

#include <cmath>

namespace plz::app {

void CenterOnMainForm(ui::Form& window, const ui::Form& main) {
  const double left = main.Left() + main.Width() / 2.0 - window.Width() / 1.9;
  const double top = main.Top() + main.Height() / 2.0 - window.Height() / 1.6;
  window.Move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

Program::Program(shell::ApplicationOptions options, std::unique_ptr<ui::Backend> backend)
    : app_(std::move(options), std::move(backend)),
      water_(app_.Ui(), app_.State(), app_.Stores(), app_.Inputs(), app_.Messages()),
      tools_(app_.Ui(), app_.State(), app_.Stores(), app_.Messages(), app_.StartFolder() / "pictures") {
  WireMainWindow();
  WireWaterWindows();
}

void Program::WireMainWindow() {
  shell::Shell& shell = app_.Shell();
  // The toolbar buttons "ToolKit" and "FeedWater" run these too.
  shell.SetCommand("mnu_Tools", [this] { tools_.ShowToolKit(); });
  shell.SetCommand("mnu_FeedWater", [this] { water_.ShowFeedWaterSummary(); });
}

void Program::WireWaterWindows() {
  shell::Shell& shell = app_.Shell();
  water::FeedWaterHooks& hooks = water_.Hooks();
  hooks.CloseProject = [&shell] { shell.RunCommand("Mnu_CloseProject"); };
  hooks.ShowAbout = [&shell] { shell.ShowAbout(); };
  hooks.HelpMenuEnabled = [&shell] { return shell.Main().Mnu("mnu_Help").Enabled(); };
  hooks.OpenHelp = [&shell](int topic) { shell.OpenHelp(topic); };
  hooks.EnableDefaultWaterMenu = [&shell](bool enabled) { shell.Main().Mnu("Mnu_Default").SetEnabled(enabled); };
  hooks.EnableCloseProjectMenu = [&shell] { shell.Main().Mnu("Mnu_CloseProject").SetEnabled(true); };
  hooks.CenterOnMainForm = [&shell](ui::Form& window) { CenterOnMainForm(window, shell.Main()); };
}

}  // namespace plz::app
