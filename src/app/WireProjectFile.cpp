#include "app/Program.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"

namespace plz::app {

// The project reference window is shown by name; the project file commands of the main window.
void Program::WireProjectFile() {
  shell::Shell& shell = app_.Shell();
  projectfile::ProjectFiles& files = projectFile_.Files();
  files.Hooks().ReadProcessChoices = [this](int mode) { ReadProcessChoices(mode); };
  shell.SetCommand("mnu_Save", [&files] { files.Save(); });
  shell.SetCommand("Mnu_SaveAs", [&files] { files.SaveAs(); });
  shell.SetCommand("mnu_OpenProject", [&files] { files.Open(); });
  shell.SetCommand("Mnu_DelProject", [&files] { files.Delete(); });
  shell.SetCommand("Mnu_DefoPlzDirectory", [&files] { files.ChangeProjectsFolder(); });
  // The layout overview's Next in the Edit-results mode puts the saved results back.
  projectfile::SavedResultsReload& reload = files.Reload();
  designResults_.PerformanceFill().Hooks().LoadSavedDiResults = [&reload] { reload.LoadSavedDiResults(); };
  singleResults_.Hooks().LoadSavedDsnResults = [&reload] { reload.LoadSavedDsnResults(); };
  shell.SetCommand("MnuSendMail", [this, &files] {
    // A design not saved yet is offered a save first, so that the file can go with the mail.
    if (app_.Stores().ReadWarnFlag(core::StoWarn::MailIntroPending) == 1 &&
        !core::IsSet(app_.State().RunState.ProjectSaved) &&
        app_.Shell().ShowMessage(core::Msg::SaveBeforeNextStep) == ui::mb::Yes) {
      files.SaveAs();
    }
    files.SendByMail();
  });
}

}  // namespace plz::app
