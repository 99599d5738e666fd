#pragma once
#include <functional>
#include <string>

namespace plz::ui {
class Form;
}  // namespace plz::ui

// What the currency and price windows need of the main window and of the windows around them.
// The program joins them when it assembles its windows; each hook does nothing while unset.
namespace plz::cost {

struct CostHooks {
  // Places a window over the main window as it loads.
  std::function<void(ui::Form& window)> CenterOnMainForm;
  std::function<void(ui::Form& window)> CenterOnMainFormHigh;
  // Panel 2 of the main window's status bar ("SelCur") shows the currency symbol.
  std::function<void(const std::string& symbol)> ShowCurrencyPanel;
  // The quick process selection shown again, not modal.
  std::function<void()> ShowQuickSelection;
  // Close Project of the main window (it asks its own question while a project is open).
  std::function<void()> CloseProject;
  // The About window, not modal.
  std::function<void()> ShowAbout;
  // Today's day number (days since 30 December 1899); the system clock while unset.
  std::function<int()> Today;
};

}  // namespace plz::cost
