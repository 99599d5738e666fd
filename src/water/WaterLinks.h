#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/DesignState.h"

namespace plz::ui {
class Form;
}  // namespace plz::ui

// What the water windows need of the main window and of the steps built around them. The
// program joins them when it assembles its windows; each hook does nothing while it is unset.
namespace plz::water {

// The main window's project state that the water windows read and write.
struct MainWaterState {
  std::string FileDefaultName;            // the default-water file chosen in the list window
  std::int16_t DeFaultStep = 0;           // 1 or 2 while a default water is loaded in two passes
  core::Flag ChanGeDeFault = core::FlagFalse;  // -1 while a default water is created or changed
  std::string MasterFiLe;                 // the master file of a re-run with a different water
  core::Flag FullReSultOk = core::FlagFalse;   // -1 after saved results were loaded
};

struct FeedWaterHooks {
  // Close Project of the main window (the Cancel button).
  std::function<void()> CloseProject;
  // The About window, not modal.
  std::function<void()> ShowAbout;
  // Whether the main window's Help menu is enabled, and the help file at a topic.
  std::function<bool()> HelpMenuEnabled;
  std::function<void(int topic)> OpenHelp;
  // Menu entries of the main window: "Default water analysis" and "Close Project".
  std::function<void(bool enabled)> EnableDefaultWaterMenu;
  std::function<void()> EnableCloseProjectMenu;
  // A button of the navigation window (and its menu entry).
  std::function<void(int button, bool enabled)> EnableNavigation;
  // The project reference window, not modal (Back).
  std::function<void()> ShowProjectReference;
  // Places a window over the main window as it loads.
  std::function<void(ui::Form& window)> CenterOnMainForm;
  std::function<void(ui::Form& window)> CenterOnMainFormHigh;
  // Reads the default-water file MainWaterState::FileDefaultName into the feed-water window.
  std::function<void()> EnterDefoWater;
  // A click on an entry of the list window's water lists (edit, delete, show the sheet).
  std::function<void()> EditDefoWater;
  // Writes the feed-water window's analysis as the default water named in it.
  std::function<void()> SaveDefoWater;
  // Panel 3 of the status bar shows the process title.
  std::function<void(const std::string& title)> ShowProcessTitle;
  // The menu entry "Feed water analysis" enabled, and the toolbar button "FeedWater" shown.
  std::function<void()> EnableFeedWaterMenu;
  // The unit-system menu entries.
  std::function<void(bool enabled)> EnableUnitSystemMenus;
  // The next steps of the feed-water step: a new calculation (re-run with a new water), the
  // plant-capacity window, the condensate analysis window, the layout window.
  std::function<void()> StartCalcNew;
  std::function<void()> ShowPlantParam;
  std::function<void()> ShowCondensateAnalysis;
  std::function<void()> ShowChoiceLayout;
  // The sources workbook.
  std::function<void()> ShowSourcesWorkbook;
};

}  // namespace plz::water
