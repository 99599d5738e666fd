#pragma once
#include <functional>
#include <string>

namespace plz::ui {
class Form;
}  // namespace plz::ui

// What the plant capacity window needs of the windows around it. The program joins them when it
// assembles its windows; an unset hook does nothing (a value hook reads as an empty box, a
// question as no).
namespace plz::input {

// The feed-water values the plant window reads, as the feed-water window shows them.
enum class FeedValue {
  TotalCations,  // LblWater(5)
  PAlkalinity,   // LblWater(10)
  MAlkalinity,   // LblWater(11)
  Fma,           // LblWater(16)
  Silica,        // TxtWater(15), mg/l SiO2
  FreeCo2,       // TxtWater(17), mg/l
  SourcesTotal,  // Label26(0), the total flow of the feed sources
};

struct PlantParamHooks {
  // The feed-water window: a value as its text, and whether "Feed is a mixture of" is chosen.
  std::function<std::string(FeedValue)> FeedWaterText;
  std::function<bool()> FeedIsMixture;
  // The electro-plating window: waste-water flow Text2(0) and make-up water flow Text2(3).
  std::function<std::string()> WasteWaterFlowText;
  std::function<std::string()> MakeUpWaterFlowText;
  // The layout window's anion layout list LstVesAn: whether an entry is selected; selects one.
  std::function<bool(int entry)> AnionLayoutSelected;
  std::function<void(int entry)> SelectAnionLayout;

  // The wizard steps, shown without waiting.
  std::function<void()> ShowChoiceLayout;        // regeneration systems and layout
  std::function<void()> ShowCondensateAnalysis;  // process 6
  std::function<void()> ShowFeedWater;           // processes 14 and 15
  std::function<void()> ShowProjectReference;    // processes 16 and 17
  std::function<void()> ShowChoiceResin;         // resin selection
  std::function<void()> ShowReGenPaRam;          // regeneration parameters
  std::function<void()> ShowExWaterQuality;      // treated-water requirements
  // ReadProcessChoices of the design engine, and the calculation of a new design.
  std::function<void(int mode)> ReadProcessChoices;
  std::function<void()> RunNewDesignCalculation;

  // The About window, not modal.
  std::function<void()> ShowAbout;
  // Whether the main window's Help menu is enabled, and the help file at a topic.
  std::function<bool()> HelpMenuEnabled;
  std::function<void(int topic)> OpenHelp;
  // A button of the navigation window (2 the plant step, 23 custom vessel fine tuning).
  std::function<void(int button, bool enabled)> EnableNavigation;
  // Places a window over the main window as it loads.
  std::function<void(ui::Form& window)> CenterOnMainForm;
};

}  // namespace plz::input
