#pragma once
#include <functional>
#include <string>

namespace plz::ui {
class Form;
}  // namespace plz::ui

// What the regeneration parameters window needs of the windows around it. The program joins
// them when it assembles its windows; an unset hook does nothing (a text hook reads as an empty
// box).
namespace plz::input {

struct RegenParamHooks {
  // The feed-water window: an analysis value cell (LblWater row) and a temperature box
  // (TxtWater 18 deg C, 21 deg F), as their texts stand.
  std::function<std::string(int row)> FeedWaterValueText;
  std::function<std::string(int box)> FeedWaterBoxText;
  // The condensate window's analysis boxes 1 (deg C) and 2 (deg F).
  std::function<std::string(int box)> CondensateAnalysisText;

  // The wizard steps, shown without waiting.
  std::function<void()> ShowChoiceLayout;    // Back, processes 3, 4, 10 to 13
  std::function<void()> ShowPlantParam;      // Back, processes 8 and 15
  std::function<void()> ShowExWaterQuality;  // Back, every other process
  std::function<void()> ShowChoiceResin;     // resin selection
  std::function<void()> LoadChoiceResin;     // loaded first for process 11
  std::function<void()> UnloadChoiceResin;   // a new regenerant makes its models stale
  std::function<void()> ShowChoicePolish;    // polishing stage
  // ReadProcessChoices of the design engine, and the calculation with new design parameters.
  std::function<void(int mode)> ReadProcessChoices;
  std::function<void()> RunNewDesignCalculation;
  // The equivalent weights of the regenerants, from PlantConfig.AcidType.
  std::function<void()> SetRegenerantEquivalents;

  // The information window: shows one line of text without waiting; unloads it.
  std::function<void(const std::string& text)> ShowInformation;
  std::function<void()> UnloadInformation;
  // The About window, not modal.
  std::function<void()> ShowAbout;
  // Whether the main window's Help menu is enabled, and the help file at a topic.
  std::function<bool()> HelpMenuEnabled;
  std::function<void(int topic)> OpenHelp;
  // A button of the navigation window (4 this step, 19 "Change vessel(s) diameter").
  std::function<void(int button, bool enabled)> EnableNavigation;
  // Places a window over the main window as it loads.
  std::function<void(ui::Form& window)> CenterOnMainForm;
};

}  // namespace plz::input
