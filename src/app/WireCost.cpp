#include <string>
#include <utility>

#include "app/Program.h"

namespace plz::app {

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

  cost_.Hooks().ShowQuickSelection = [&shell] {
    if (shell.Hooks().ShowQuickSelection) shell.Hooks().ShowQuickSelection();
  };
}

}  // namespace plz::app
