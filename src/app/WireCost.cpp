#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "app/Program.h"
#include "core/NumberText.h"
#include "ui/Controls.h"

namespace plz::app {

namespace {

// The figures of the retrofit reference window, read by control name; nothing while that
// window is not part of the program or not loaded.
std::optional<cost::RetrofitFigures> ReadRetrofitWindow(ui::Ui& ui, const core::NumberSeparators& seps) {
  ui::Form* form = ui.FindForm("Frm_InFoExist");
  if (form == nullptr || !form->Loaded()) return std::nullopt;
  auto text = [&](const char* name, int index) -> std::string {
    ui::Control* c = form->Find(name, index);
    if (auto* box = dynamic_cast<ui::TextBox*>(c)) return box->Text();
    if (auto* label = dynamic_cast<ui::Label*>(c)) return label->Caption();
    return {};
  };
  auto number = [&](const char* name, int index) { return core::ParseNumber(text(name, index), seps); };
  cost::RetrofitFigures f;
  f.LinesText = text("Text1", 0);
  f.Lines = number("Text1", 0);
  f.LinesInService = number("Text1", 1);
  f.NetFlow = number("Text1", 2);
  f.Throughput = number("Text1", 3);
  auto* hcl = dynamic_cast<ui::OptionButton*>(form->Find("Option1", 0));
  f.Hydrochloric = hcl == nullptr || hcl->Value();
  f.Acid = number("Text1", 4);
  f.Caustic = number("Text1", 5);
  f.DiWater = number("Text1", 6);
  f.DcWater = number("Text1", 7);
  f.FrWater = number("Text1", 8);
  f.Duration = number("Text1", 9);
  for (int i = 0; i < 4; ++i) f.Volumes[static_cast<std::size_t>(i)] = number("Label8", i);
  f.WbaVolumeGiven = !text("Label8", 2).empty();
  return f;
}

}  // namespace

void Program::WireCost() {
  shell::Shell& shell = app_.Shell();
  // The currency panel of the status bar runs this command too.
  shell.SetCommand("Mnu_UpdCurrency", [this] { cost_.CurrencyEditor().ShowInMainContext(); });
  const std::pair<const char*, cost::PricingMode> pricing[] = {{"mnu_UpdResinPrice", cost::PricingMode::Update},
                                                               {"mnu_AddResinToPrice", cost::PricingMode::Add},
                                                               {"mnu_ReplaceResin", cost::PricingMode::Replace},
                                                               {"mnu_DelResinPrice", cost::PricingMode::Delete}};
  for (const auto& [command, mode] : pricing) {
    shell.SetCommand(command, [this, &shell, mode = mode] {
      shell.Main().Mnu("mnu_Metric").SetEnabled(false);
      shell.Main().Mnu("Mnu_NonMetric").SetEnabled(false);
      shell.RunCommand("Mnu_CloseProject");
      cost_.ShowPriceEditor(mode);
    });
  }

  // The comparative cost evaluation: Start closes the open project first, unless the main window
  // is busy loading or printing; the window opens even when the engineer keeps the project.
  shell.SetCommand("mnu_EconEval", [this, &shell] {
    if (app_.State().RunState.BusyMode == 0) shell.RunCommand("Mnu_CloseProject");
    app_.State().RunState.ProgramUnload = core::FlagFalse;
    cost_.CostInput().ShowInMode(cost::Frm_CostEco::Mode::Start);
  });
  const std::pair<const char*, cost::Frm_CostEco::Mode> lists[] = {
      {"mnu_ChemCostEntry", cost::Frm_CostEco::Mode::Enter},
      {"mnu_ChemCostEdit", cost::Frm_CostEco::Mode::Edit},
      {"mnu_ChemCostDel", cost::Frm_CostEco::Mode::Delete}};
  for (const auto& [command, mode] : lists) {
    shell.SetCommand(command, [this, mode = mode] { cost_.CostInput().ShowInMode(mode); });
  }
  // The comparison picks its project files in the file dialog's cost mode.
  projectfile::Frm_OpenPzFiLe& dialog = projectFile_.Files().OpenDialog();
  cost_.Hooks().PickProjectFile = [this] { return projectFile_.Files().PickFileForCost(); };
  cost_.Hooks().CompareCount = [&dialog] { return dialog.Loaded() ? dialog.CompareCount() : 2; };
  dialog.CostPickCheck = [this](const std::filesystem::path& file) {
    return cost_.Comparison().AcceptPickedFile(file);
  };
  // The retrofit reference window's Ok starts the comparison with the plant in place; the
  // column reads that window's boxes by name.
  shell.SetCommand("Cost.RunCostComparison", [this] { cost_.Comparison().RunCostComparison(); });
  cost_.Comparison().ReadRetrofit = [this]() -> std::optional<cost::RetrofitFigures> {
    return ReadRetrofitWindow(app_.Context().Ui, core::SeparatorsFor(app_.State().RunState.DecimalSeparator));
  };
  app_.Project().Hooks().ForgetCostPicking = [this] { cost_.Evaluation().Picking = core::FlagFalse; };

  cost_.Hooks().ShowQuickSelection = [&shell] {
    if (shell.Hooks().ShowQuickSelection) shell.Hooks().ShowQuickSelection();
  };
}

}  // namespace plz::app
