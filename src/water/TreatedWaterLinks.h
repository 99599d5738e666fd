#pragma once
#include <functional>
#include <string>

// What the treated-water windows need of the wizard steps around them, beyond the shell's
// services (shell::WindowServices).
// The program joins them when it assembles its windows; each hook does nothing while it is unset
// (a value hook then reads as an empty box).
namespace plz::water {

struct TreatedWaterHooks {
  // The wizard steps, shown without waiting.
  std::function<void()> ShowPlantParam;    // plant capacity, the step before
  std::function<void()> ShowChoiceLayout;  // regeneration systems and layout
  std::function<void()> ShowReGenPaRam;    // regeneration parameters, the step after
  std::function<void()> LoadReGenPaRam;    // loaded only: with ready-to-use resins it passes on
  std::function<void()> ShowChoicePolish;  // polishing resins

  // Boxes of other input windows, as their texts stand.
  std::function<std::string()> PlantNetFlowText;      // net flow per line (plant window)
  std::function<std::string()> PlantLinesText;        // number of lines (plant window)
  std::function<std::string()> PlantResidualCo2Text;  // residual CO2 after the degasifier, mg/l
  std::function<bool()> NoDegasifier;                 // the plant window's "No degasifier" option
  std::function<std::string()> CondensateSilicaText;  // silica of the condensate analysis, mg/l
};

}  // namespace plz::water
