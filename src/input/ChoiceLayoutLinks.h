#pragma once
#include <functional>
#include <string>

#include "design/ChoiceStep.h"
#include "water/FeedWaterReading.h"

// What the regeneration-system and layout window needs of the windows around it; the
// shell's services come through shell::WindowServices. The program
// joins them when it assembles its windows; an unset hook does nothing (a value hook reads as an
// empty cell).
namespace plz::input {

// The feed-water values are read through water::FeedWaterReading.
using water::FeedValue;

struct ChoiceLayoutHooks {
  // The steps before this one, shown without waiting.
  std::function<void()> ShowFeedWater;
  std::function<void()> ShowCondensateAnalysis;  // process 6
  std::function<void()> ShowProjectReference;    // process 9
  std::function<void()> ShowElectroPlating;      // processes 12 and 13
  // The steps after it.
  std::function<void()> ShowPlantParam;
  std::function<void()> ShowExWaterQuality;  // process 9
  // ReadProcessChoices of the design engine, reading this window's lists.
  std::function<void(design::ChoiceStep)> ReadProcessChoices;
};

}  // namespace plz::input
