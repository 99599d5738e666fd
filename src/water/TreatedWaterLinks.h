#pragma once
#include <functional>

// What the treated-water windows need of the wizard steps around them, beyond the shell's
// services (shell::WindowServices).
// The program joins them when it assembles its windows; each hook does nothing while it is unset.
namespace plz::water {

struct TreatedWaterHooks {
  // The wizard steps, shown without waiting.
  std::function<void()> ShowPlantParam;    // plant capacity, the step before
  std::function<void()> ShowChoiceLayout;  // regeneration systems and layout
  std::function<void()> ShowReGenPaRam;    // regeneration parameters, the step after
  std::function<void()> LoadReGenPaRam;    // loaded only: with ready-to-use resins it passes on
  std::function<void()> ShowChoicePolish;  // polishing resins
  // The boxes of the other input windows are read through the services' shell::PlantReading.
};

}  // namespace plz::water
