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

  // The wizard steps, shown without waiting.
  std::function<void()> ShowChoiceLayout;        // regeneration systems and layout
  std::function<void()> ShowCondensateAnalysis;  // process 6
  std::function<void()> ShowFeedWater;           // processes 14 and 15
  std::function<void()> ShowProjectReference;    // processes 16 and 17
  std::function<void()> ShowChoiceResin;         // resin selection
  std::function<void()> ShowReGenPaRam;          // regeneration parameters
  std::function<void()> ShowExWaterQuality;      // treated-water requirements
  // ReadProcessChoices of the design engine, and the calculation of a new design.
  std::function<void(design::ChoiceStep)> ReadProcessChoices;
  std::function<void()> RunNewDesignCalculation;
};

}  // namespace plz::input
