#pragma once
#include <functional>
#include <string>

#include "design/ChoiceStep.h"
#include "water/FeedWaterReading.h"

// What the resin selection window needs of the windows around it; the
// shell's services come through shell::WindowServices. The program joins them when it
// assembles its windows; an unset hook does nothing (a text hook reads as an empty box).
namespace plz::input {

// The feed-water values are read through water::FeedWaterReading.
using water::FeedValue;

struct ResinChoiceHooks {
  // Whether the layout window's scavenger option "None" is chosen; unset: the scavenger position
  // of the design state tells.
  std::function<bool()> ScavengerNoneChosen;

  // ReadProcessChoices of the design engine with this window's choices.
  std::function<void(design::ChoiceStep)> ReadProcessChoices;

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
};

}  // namespace plz::input
