#include <string>

#include "app/Program.h"
#include "core/ProgramUnloadGuard.h"
#include "design/ModCalc_Reg.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"

namespace plz::app {

// The wizard steps of the input area.
void Program::WireInputSteps() {
  {
    // The plant capacity window.
    input::PlantParamHooks& hooks = plant_.Hooks();
    water::Frm_FeedWaTer& feed = water_.FeedWater();
    hooks.ShowFeedWater = [&feed] { feed.Show(); };
    hooks.ShowExWaterQuality = [this] { treated_.Requirements().Show(); };

    // The windows of other areas read this one's boxes, and those of the plating and condensate
    // windows, as numbers; and the steps that lead to it.
    app_.Services().SetPlantReading(plantReading_);
    tools_.VesselCalculator().Plant = &plantReading_;
    water::TreatedWaterHooks& treated = treated_.Hooks();
    treated.ShowPlantParam = [this] { plant_.Show(); };
    hooks.ReadProcessChoices = [this](design::ChoiceStep step) { ReadProcessChoices(step); };
  }
  {
    // The polishing stage window.
    input::PolishChoiceHooks& hooks = polish_.Hooks();
    hooks.ReadProcessChoices = [this](design::ChoiceStep step) { ReadProcessChoices(step); };
    hooks.ShowExWaterQuality = [this] { treated_.Requirements().Show(); };
    // The ready-to-use path of the treated-water window leads here.
    treated_.Hooks().ShowChoicePolish = [this] { polish_.Show(); };
  }
  {
    // The regeneration parameters window.
    shell::Shell& shell = app_.Shell();
    input::RegenParamHooks& hooks = regen_.Hooks();
    hooks.ShowPlantParam = [this] { plant_.Show(); };
    hooks.ShowExWaterQuality = [this] { treated_.Requirements().Show(); };
    hooks.RunNewDesignCalculation = [&shell] { shell.RunCommand(shell::command::Mnu_popup_StartCalcNew); };
    hooks.ShowChoiceLayout = [this] { layout_.Show(); };
    hooks.ReadProcessChoices = [this](design::ChoiceStep step) { ReadProcessChoices(step); };
    hooks.SetRegenerantEquivalents = [this] {
      design::SetRegenerantEquivalents(app_.State(), app_.Records().NeutralBalance);
    };

    // The steps that lead here.
    treated_.Hooks().ShowReGenPaRam = [this] { regen_.Show(); };
    treated_.Hooks().LoadReGenPaRam = [this] { regen_.Load(); };
    plant_.Hooks().ShowReGenPaRam = [this] { regen_.Show(); };
  }
  {
    // The regeneration systems and layout window.
    input::ChoiceLayoutHooks& hooks = layout_.Hooks();
    water::Frm_FeedWaTer& feed = water_.FeedWater();
    hooks.ShowFeedWater = [&feed] { feed.Show(); };
    hooks.ShowProjectReference = [this] { projectFile_.Reference().Show(); };
    hooks.ShowPlantParam = [this] { plant_.Show(); };
    hooks.ShowExWaterQuality = [this] { treated_.Requirements().Show(); };
    hooks.ReadProcessChoices = [this](design::ChoiceStep step) { ReadProcessChoices(step); };

    // The steps that lead here, and the plant window's look at the anion layout.
    treated_.Hooks().ShowChoiceLayout = [this] { layout_.Show(); };
    input::PlantParamHooks& plant = plant_.Hooks();
    plant.ShowChoiceLayout = [this] { layout_.Show(); };
    plant.AnionLayoutSelected = [this](int entry) { return layout_.AnionLayoutSelected(entry); };
    plant.SelectAnionLayout = [this](int entry) { layout_.SelectAnionLayout(entry); };
  }
  {
    // The resin selection window.
    shell::Shell& shell = app_.Shell();
    input::ResinChoiceHooks& hooks = resinChoice_.Hooks();
    hooks.ReadProcessChoices = [this](design::ChoiceStep step) { ReadProcessChoices(step); };
    hooks.ShowExWaterQuality = [this] { treated_.Requirements().Show(); };
    hooks.ShowPlantParam = [this] { plant_.Show(); };
    hooks.StartCalcNew = [&shell] { shell.RunCommand(shell::command::Mnu_popup_StartCalcNew); };
    hooks.ShowReGenPaRam = [this] { regen_.Show(); };
    hooks.ShowChoicePolish = [this] { polish_.Show(); };

    // The steps that lead here. A new regenerant unloads the window, so that its models are made
    // afresh from a new load.
    plant_.Hooks().ShowChoiceResin = [this] { resinChoice_.Show(); };
    polish_.Hooks().ShowChoiceResin = [this] { resinChoice_.Show(); };
    regen_.Hooks().ShowChoiceResin = [this] { resinChoice_.Show(); };
    // Condensate and DI-water polishing and the working mixed bed go on to the polishing stage.
    regen_.Hooks().ShowChoicePolish = [this] { polish_.Show(); };
    regen_.Hooks().LoadChoiceResin = [this] { resinChoice_.Window().Load(); };
    regen_.Hooks().UnloadChoiceResin = [this] {
      const core::ProgramUnloadGuard unloading(app_.State().RunState);
      resinChoice_.Window().Unload();
    };
  }
  {
    // The windows of later areas by their names, and the calculation command by its menu name.
    shell::WindowServices& services = app_.Services();
    auto showByName = [&services](const char* name) { return [&services, name] { services.ShowForm(name); }; };
    auto calculate = [&services] { services.RunCommand(shell::command::Mnu_popup_StartCalcNew); };
    input::PlantParamHooks& plant = plant_.Hooks();
    plant.ShowProjectReference = [this] { projectFile_.Reference().Show(); };
    plant.ShowCondensateAnalysis = showByName(shell::form::Frm_CondAnaL);
    input::PolishChoiceHooks& polish = polish_.Hooks();
    polish.ShowReGenPaRam = [this] { regen_.Show(); };
    polish.ShowFeedDaTaRvp = [this] { existing_.Continue(); };
    polish.StartCalcNew = calculate;
    input::ResinChoiceHooks& resin = resinChoice_.Hooks();
    resin.ShowChoiceLayout = [this] { layout_.Show(); };
    resin.ShowFeedDaTaRvp = showByName(shell::form::Frm_FeedDaTaRvp);
    resin.LoadFeedDaTaRvp = [this] { existing_.Continue(); };
    input::ChoiceLayoutHooks& layout = layout_.Hooks();
    layout.ShowCondensateAnalysis = showByName(shell::form::Frm_CondAnaL);
    layout.ShowElectroPlating = showByName(shell::form::Frm_Eplating);
  }
}

}  // namespace plz::app
