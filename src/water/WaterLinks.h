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
  // The Next and Continue buttons of the two pages.
  std::function<void()> Next;
  std::function<void()> Continue;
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
  // Reads the default-water file MainWaterState::FileDefaultName into the feed-water window.
  std::function<void()> EnterDefoWater;
  // A click on an entry of the list window's water lists (edit, delete, show the sheet).
  std::function<void()> EditDefoWater;
};

}  // namespace plz::water
