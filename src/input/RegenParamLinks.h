#pragma once
#include <functional>
#include <string>

#include "design/ChoiceStep.h"

// What the regeneration parameters window needs of the windows around it; the
// shell's services come through shell::WindowServices. The program joins
// them when it assembles its windows; an unset hook does nothing (a text hook reads as an empty
// box).
namespace plz::input {

struct RegenParamHooks {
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
  std::function<void(design::ChoiceStep)> ReadProcessChoices;
  std::function<void()> RunNewDesignCalculation;
  // The equivalent weights of the regenerants, from PlantConfig.AcidType.
  std::function<void()> SetRegenerantEquivalents;

  // The information window: shows one line of text without waiting; unloads it.
  std::function<void(const std::string& text)> ShowInformation;
  std::function<void()> UnloadInformation;
};

}  // namespace plz::input
