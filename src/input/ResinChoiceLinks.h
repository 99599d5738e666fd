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

  // The steps before and after this one are the road's (shell::InputRoad); the calculations.
  std::function<void()> RunNewDesignCalculation;
  std::function<void()> StartCalcNew;  // "Using different design parameters"
};

}  // namespace plz::input
