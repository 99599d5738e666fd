#pragma once
#include <functional>
#include <string>

#include "ui/Types.h"

namespace plz::ui {
class Form;
}  // namespace plz::ui

// What the regeneration-system and layout window needs of the windows around it. The program
// joins them when it assembles its windows; an unset hook does nothing (a value hook reads as an
// empty cell).
namespace plz::input {

// The feed-water cells the layout window reads, as the feed-water window shows them.
enum class LayoutFeed {
  TotalCations,  // LblWater(5)
  MAlkalinity,   // LblWater(11)
  TotalAnions,   // LblWater(12)
  Fma,           // LblWater(16)
  TempC,         // TxtWater(18)
  TempF,         // TxtWater(21)
};

struct ChoiceLayoutHooks {
  std::function<std::string(LayoutFeed)> FeedWaterText;

  // The steps before this one, shown without waiting.
  std::function<void()> ShowFeedWater;
  std::function<void()> ShowCondensateAnalysis;  // process 6
  std::function<void()> ShowProjectReference;    // process 9
  std::function<void()> ShowElectroPlating;      // processes 12 and 13
  // The steps after it.
  std::function<void()> ShowPlantParam;
  std::function<void()> ShowExWaterQuality;  // process 9
  // ReadProcessChoices of the design engine, reading this window's lists.
  std::function<void(int mode)> ReadProcessChoices;

  std::function<void()> ShowAbout;
  std::function<bool()> HelpMenuEnabled;
  std::function<void(int topic)> OpenHelp;
  // A button of the navigation window (1 this step, 15 "Calculate same").
  std::function<void(int button, bool enabled)> EnableNavigation;
  std::function<void(ui::Form& window)> CenterOnMainForm;
  // The main window's left, top, width and height (twips), for the vessel pictures.
  std::function<ui::Rect()> MainWindowRect;
};

}  // namespace plz::input
