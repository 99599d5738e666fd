#pragma once
#include <functional>
#include <string>

// What the existing-plant description window needs of the windows and the calculation around it;
// the shell's services come through shell::WindowServices. An unset hook does nothing (a text
// hook gives the empty text, a question hook reads as yes).
namespace plz::input {

struct ExistingPlantHooks {
  // The custom vessel list chosen in the plant capacity window (its net flow is read through the
  // services' shell::PlantReading).
  std::function<std::string()> VesselListName;
  // The polishing stage window's choices that arrange the columns: "CUSTOM MIXTURE" chosen in
  // its ready-to-use list, and its buffer-bead box.
  std::function<bool()> CustomMixtureChosen;
  std::function<bool()> BufferBeadsChosen;
  // The reference ionic forms of a mixed bed passed to the polishing stage window.
  std::function<void(bool sbaHydroxide, bool sacHydrogen)> SetPolishIonicForms;
  // The installed resin volumes of the given vessels into the design records.
  std::function<void()> CalcExistingResinVolumes;
  // Hides nothing: runs the calculation of the existing plant (or of the custom vessels).
  std::function<void()> RunExistingPlantCalculation;
  // The vessel calculator of the tools area, closed when the window goes on.
  std::function<void()> UnloadCalcAid;
};

}  // namespace plz::input
