#pragma once
#include <functional>
#include <string>

#include "design/ChoiceStep.h"
#include "water/FeedWaterReading.h"

// What the plant capacity window needs of the windows around it; the
// shell's services come through shell::WindowServices. The program joins them when it
// assembles its windows; an unset hook does nothing (a question reads as no).
namespace plz::input {

// The feed-water values are read through water::FeedWaterReading.
using water::FeedValue;

struct PlantParamHooks {
  // The electro-plating window's flows are read through the services' shell::PlantReading.
  // The layout window's anion layout list LstVesAn: whether an entry is selected; selects one.
  std::function<bool(int entry)> AnionLayoutSelected;
  std::function<void(int entry)> SelectAnionLayout;

  // The steps before and after this one are the road's (shell::InputRoad).
  // ReadProcessChoices of the design engine, and the calculation of a new design.
  std::function<void(design::ChoiceStep)> ReadProcessChoices;
  std::function<void()> RunNewDesignCalculation;
};

}  // namespace plz::input
