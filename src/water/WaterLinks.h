#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/DesignState.h"

// What the water windows need of the steps built around them, beyond the shell's services
// (shell::WindowServices). The program joins them when it assembles its windows; each hook does
// nothing while it is unset.
namespace plz::water {

// The main window's project state that the water windows read and write.
struct MainWaterState {
  std::string FileDefaultName;                 // the default-water file chosen in the list window
  std::int16_t DeFaultStep = 0;                // 1 or 2 while a default water is loaded in two passes
  std::string ModifiedDefaultFile;             // the default-water file opened to be changed; empty when creating
  core::Flag ChanGeDeFault = core::FlagFalse;  // -1 while a default water is created or changed
  core::Flag FullReSultOk = core::FlagFalse;   // -1 after saved results were loaded
};

struct FeedWaterHooks {
  // Reads the default-water file MainWaterState::FileDefaultName into the feed-water window.
  std::function<void()> EnterDefoWater;
  // A click on an entry of the list window's water lists (edit, delete, show the sheet).
  std::function<void()> EditDefoWater;
  // Writes the feed-water window's analysis as the default water named in it; false, with the
  // reason said, when the file cannot be written.
  std::function<bool()> SaveDefoWater;
  // A new calculation (a re-run with a new water); unset: nothing.
  std::function<void()> StartCalcNew;
  // The sources workbook is the exports' command (shell::command::ShowSourcesWorkbook).
};

}  // namespace plz::water
