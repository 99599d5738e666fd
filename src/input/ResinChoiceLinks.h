#pragma once
#include <functional>
#include <string>

namespace plz::ui {
class Form;
}  // namespace plz::ui

// What the resin selection window needs of the windows around it. The program joins them when it
// assembles its windows; an unset hook does nothing (a text hook reads as an empty box).
namespace plz::input {

// The feed-water values the resin window reads, as the feed-water window shows them.
enum class ResinFeedValue {
  PAlkalinity,   // LblWater(10)
  MAlkalinity,   // LblWater(11)
  Fma,           // LblWater(16), the strong-anion sum
  Silica,        // TxtWater(15), mg/l SiO2
  FreeCo2,       // TxtWater(17), mg/l
  TempC,         // TxtWater(18)
  TempF,         // TxtWater(21)
};

struct ResinChoiceHooks {
  std::function<std::string(ResinFeedValue)> FeedWaterText;
  // Whether the layout window's scavenger option "None" is chosen; unset: the scavenger position
  // of the design state tells.
  std::function<bool()> ScavengerNoneChosen;

  // ReadProcessChoices of the design engine with this window's choices.
  std::function<void(int mode)> ReadProcessChoices;

  // The steps before this one, shown without waiting.
  std::function<void()> ShowExWaterQuality;
  std::function<void()> ShowChoiceLayout;
  std::function<void()> ShowPlantParam;
  std::function<void()> ShowReGenPaRam;
  // The steps after it.
  std::function<void()> RunNewDesignCalculation;
  std::function<void()> ShowChoicePolish;
  std::function<void()> StartCalcNew;  // "Using different design parameters"
  // The existing-plant description: loaded only (its load starts the calculation) or shown.
  std::function<void()> LoadFeedDaTaRvp;
  std::function<void()> ShowFeedDaTaRvp;

  // The main window's "Organic load" command and menu item.
  std::function<void()> OrganicLoad;
  std::function<void(bool enabled)> EnableOrganicLoadMenu;
  // A button of the navigation window (5 this step, 7 existing plant, 19 vessel diameters).
  std::function<void(int button, bool enabled)> EnableNavigation;

  std::function<void()> ShowAbout;
  std::function<bool()> HelpMenuEnabled;
  std::function<void(int topic)> OpenHelp;
  std::function<void(ui::Form& window)> CenterOnMainForm;
};

}  // namespace plz::input
