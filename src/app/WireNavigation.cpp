/*
 * Connects the popup entries of the input steps to their windows. Each command first calls
 * ReturnToInputStep, which leaves the results, resets the run and restores unloaded inputs; when
 * it returns false, the command ends without opening its window. The flags that steer this lie in
 * the shared RunState, and the process code there decides which window the feed-water step opens.
 */
#include "app/Program.h"
#include "core/Codes.h"
#include "core/Msg.h"
#include "core/ProgramUnloadGuard.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"

namespace plz::app {

void Program::ReloadStoredInputs() {
  core::RunState& run = app_.State().RunState;
  // With custom vessels selected automatically or by hand the existing-plant section stays.
  const std::int16_t last =
      run.VesselSelect > core::vessel_select::None ? core::Section::Polish : core::Section::DataRvp;
  // The range includes both ends and visits every number between them, so the numeric order of the
  // Section constants decides what is restored.
  for (std::int16_t section = core::Section::Reference; section <= last; ++section) {
    app_.Inputs().RestoreFormSection(section);
  }
  // Cleared only after the loop: if a restore throws, the flag stays set and the next return to an
  // input step tries again.
  run.InputsUnloaded = core::FlagFalse;
}

bool Program::ReturnToInputStep() {
  shell::Project& project = app_.Project();
  core::RunState& run = app_.State().RunState;
  // Leaving the result step hides the window activated last.
  project.LeaveResultsStep();
  project.ResetRunState();  // also forgets loaded saved results
  run.KeepSameData = core::FlagFalse;
  if (core::IsSet(run.InputsUnloaded)) ReloadStoredInputs();
  // A running calculation refuses the step only at this point, after the reset and any restore
  // have been done.
  if (core::IsSet(run.CalcRunning)) return false;
  project.CusTomChangeCancel();
  return true;
}

// The process is tested from special to general; a code matching none of the three tests gets the
// ordinary feed-water step.
void Program::ShowFeedWaterStep() {
  shell::WindowServices& services = app_.Services();
  services.SetMenuEnabled(shell::menu::Mnu_Default, true);
  const int process = app_.State().RunState.ProcessCode;
  if (process == core::process::CondensatePolishing) {
    services.ShowForm(shell::form::Frm_CondAnaL);
    return;
  }
  if (process == core::process::DiPolishing) {
    treated_.Requirements().Show();
    return;
  }
  if (core::IsPlating(process)) {
    services.ShowForm(shell::form::Frm_Eplating);
    return;
  }
  water_.ShowFeedWaterStep();
}

void Program::WireNavigation() {
  shell::Shell& shell = app_.Shell();
  shell.SetCommand(shell::menu::Mnu_popup_FeedWater, [this] {
    if (ReturnToInputStep()) ShowFeedWaterStep();
  });
  shell.SetCommand(shell::menu::mnu_popup_ChoiceLayout, [this] {
    if (!ReturnToInputStep()) return;
    core::RunState& run = app_.State().RunState;
    if (run.DesignType == core::design_type::Retrofit)
      app_.Shell().ShowMessage(core::Msg::CheckExistingSizesAfterLayoutChange);
    // The resin window fills its lists for the layout when it loads: it goes, to load anew.
    {
      // The guard must be a named object in this inner block: it then covers the unload and ends
      // before the layout window is shown.
      const core::ProgramUnloadGuard unloading(run);
      resinChoice_.Window().Unload();
    }
    layout_.Show();
  });
  shell.SetCommand(shell::menu::mnu_popup_PlantParam, [this] {
    if (ReturnToInputStep()) plant_.Show();
  });
  shell.SetCommand(shell::menu::Mnu_popup_ExWaterQuality, [this] {
    if (!ReturnToInputStep()) return;
    water::Frm_ExWaterQuality& window = treated_.Requirements();
    // Frame2 is hidden before Show, so the window appears without it. ShowFeedWaterStep shows this
    // same window without touching the frame.
    window.Load();
    window.Frame2.SetVisible(false);
    window.Show();
    app_.Project().CusTomChangeCancel();
  });
  shell.SetCommand(shell::menu::Mnu_popup_RegParam, [this] {
    if (ReturnToInputStep()) regen_.Show();
  });
  shell.SetCommand(shell::menu::Mnu_popup_ResinChoice, [this] {
    if (!ReturnToInputStep()) return;
    // Placed after the check, so a refused step leaves the menu entry as it was.
    app_.Shell().Main().Mnu(shell::menu::mnu_OrgLoad).SetEnabled(true);
    resinChoice_.Show();
  });
  shell.SetCommand(shell::menu::mnu_popup_ChoicePolish, [this] {
    if (!ReturnToInputStep()) return;
    app_.Shell().Main().Mnu(shell::menu::mnu_OrgLoad).SetEnabled(true);
    polish_.Show();
  });
}

}  // namespace plz::app
