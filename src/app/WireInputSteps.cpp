#include <string>

#include "app/Program.h"
#include "design/ModCalc_Reg.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"

namespace plz::app {

// The wizard steps of the input area. The steps lead to one another through the navigator of
// the shell (shell::InputRoad), with which each area registers its windows.
void Program::WireInputSteps() {
  shell::WindowServices& services = app_.Services();
  // The project reference is the first step of every road.
  services.Road().Register(shell::form::frm_ProjReFerenCe, projectFile_.Reference());
  auto readChoices = [this](design::ChoiceStep step) { ReadProcessChoices(step); };
  auto calculate = [&services] { services.RunCommand(shell::command::Mnu_popup_StartCalcNew); };

  // The windows of other areas read the plant window's boxes, and those of the plating and
  // condensate windows, as numbers.
  services.SetPlantReading(plantReading_);
  tools_.VesselCalculator().Plant = &plantReading_;

  // The plant capacity window, with its look at the layout window's anion layout.
  input::PlantParamHooks& plant = plant_.Hooks();
  plant.ReadProcessChoices = readChoices;
  plant.AnionLayoutSelected = [this](int entry) { return layout_.AnionLayoutSelected(entry); };
  plant.SelectAnionLayout = [this](int entry) { layout_.SelectAnionLayout(entry); };

  // The polishing stage window.
  input::PolishChoiceHooks& polish = polish_.Hooks();
  polish.ReadProcessChoices = readChoices;
  polish.StartCalcNew = calculate;

  // The regeneration parameters window.
  input::RegenParamHooks& regen = regen_.Hooks();
  regen.RunNewDesignCalculation = calculate;
  regen.ReadProcessChoices = readChoices;
  regen.SetRegenerantEquivalents = [this] {
    design::SetRegenerantEquivalents(app_.State(), app_.Records().NeutralBalance);
  };

  // The regeneration systems and layout window.
  layout_.Hooks().ReadProcessChoices = readChoices;

  // The resin selection window.
  input::ResinChoiceHooks& resin = resinChoice_.Hooks();
  resin.ReadProcessChoices = readChoices;
  resin.StartCalcNew = calculate;
}

}  // namespace plz::app
