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

  // The steps before and after this one, and the windows a new regenerant closes, are the
  // road's (shell::InputRoad).
  // ReadProcessChoices of the design engine, and the calculation with new design parameters.
  std::function<void(design::ChoiceStep)> ReadProcessChoices;
  std::function<void()> RunNewDesignCalculation;
  // The equivalent weights of the regenerants, from PlantConfig.AcidType.
  std::function<void()> SetRegenerantEquivalents;
  // The information window of the concentration labels is the shell's
  // (shell::WindowServices::ShowInformationText).
};

}  // namespace plz::input
