#include <filesystem>
#include <utility>

#include "app/Program.h"
#include "shell/CommandNames.h"
#include "shell/MenuNames.h"

namespace plz::app {

void Program::WireCost() {
  shell::Shell& shell = app_.Shell();
  // The currency panel of the status bar runs this command too.
  shell.SetCommand(shell::command::Mnu_UpdCurrency, [this] { cost_.CurrencyEditor().ShowInMainContext(); });
  const std::pair<const char*, cost::PricingMode> pricing[] = {
      {shell::menu::mnu_UpdResinPrice, cost::PricingMode::Update},
      {shell::menu::mnu_AddResinToPrice, cost::PricingMode::Add},
      {shell::menu::mnu_ReplaceResin, cost::PricingMode::Replace},
      {shell::menu::mnu_DelResinPrice, cost::PricingMode::Delete}};
  for (const auto& [command, pricingMode] : pricing) {
    shell.SetCommand(command, [this, &shell, mode = pricingMode] {
      shell.Main().Mnu(shell::menu::mnu_Metric).SetEnabled(false);
      shell.Main().Mnu(shell::menu::Mnu_NonMetric).SetEnabled(false);
      shell.RunCommand(shell::command::Mnu_CloseProject);
      cost_.ShowPriceEditor(mode);
    });
  }

  // The comparative cost evaluation: Start closes the open project first, unless the main window
  // is busy loading or printing; the window opens even when the engineer keeps the project.
  shell.SetCommand(shell::menu::mnu_EconEval, [this, &shell] {
    if (app_.State().RunState.BusyMode == 0) shell.RunCommand(shell::command::Mnu_CloseProject);
    app_.State().RunState.ProgramUnload = core::FlagFalse;
    cost_.CostInput().ShowInMode(cost::Frm_CostEco::Mode::Start);
  });
  const std::pair<const char*, cost::Frm_CostEco::Mode> lists[] = {
      {shell::menu::mnu_ChemCostEntry, cost::Frm_CostEco::Mode::Enter},
      {shell::menu::mnu_ChemCostEdit, cost::Frm_CostEco::Mode::Edit},
      {shell::menu::mnu_ChemCostDel, cost::Frm_CostEco::Mode::Delete}};
  for (const auto& [command, listMode] : lists) {
    shell.SetCommand(command, [this, mode = listMode] { cost_.CostInput().ShowInMode(mode); });
  }
  // The comparison picks its project files in the file dialog's cost mode.
  projectfile::Frm_OpenPzFiLe& dialog = projectFile_.Files().OpenDialog();
  cost_.Hooks().PickProjectFile = [this] { return projectFile_.Files().PickFileForCost(); };
  cost_.Hooks().CompareCount = [&dialog] { return dialog.Loaded() ? dialog.CompareCount() : 2; };
  // A damaged file is told before the comparison reads it: its figures would be read as 0.
  dialog.CostPickCheck = [this](const std::filesystem::path& file) {
    using Pick = projectfile::Frm_OpenPzFiLe::CostPick;
    if (projectFile_.Files().SayIfDamaged(file)) return Pick::Refused;
    switch (cost_.Comparison().AcceptPickedFile(file)) {
      case cost::CostComparison::Pick::Taken: return Pick::Taken;
      case cost::CostComparison::Pick::NoCost: return Pick::NoCost;
      case cost::CostComparison::Pick::Refused: break;
    }
    return Pick::Refused;
  };
  dialog.CostPickPreview = [this](const std::filesystem::path& file) {
    if (projectFile_.Files().SayIfDamaged(file)) return false;
    return cost_.Comparison().PreviewPickedFile(file);
  };
  dialog.TakeWaterCost = [this](const std::string& cost) { cost_.Comparison().TakeWaterCost(cost); };
  dialog.DefaultWaterCost = [this] { return cost_.Comparison().DefaultWaterCost(); };
  // While the plant in place follows as one more column, at most four files are compared.
  dialog.ExistingColumnFollows = [this] { return core::IsSet(cost_.Evaluation().ExistingInfoGiven); };
  app_.Project().Hooks().ForgetCostPicking = [this] { cost_.Evaluation().Picking = core::FlagFalse; };
}

}  // namespace plz::app
