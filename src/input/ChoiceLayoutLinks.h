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
  // The steps before and after this one are the road's (shell::InputRoad).
  // ReadProcessChoices of the design engine, reading this window's lists.
  std::function<void(design::ChoiceStep)> ReadProcessChoices;
};

}  // namespace plz::input
