#include "app/Program.h"
#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/Files.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "printing/PrintSetupFile.h"
#include "results/ModelMembers.h"
#include "shell/CommandNames.h"
#include "shell/MenuNames.h"

namespace plz::app {

// The project reference window is shown by name; the project file commands of the main window.
void Program::WireProjectFile() {
  shell::Shell& shell = app_.Shell();
  projectfile::ProjectFiles& files = projectFile_.Files();
  files.Hooks().ReadProcessChoices = [this](design::ChoiceStep step) { ReadProcessChoices(step); };
  // "Project prepared by" starts with the first designer reference of the print setup.
  projectFile_.Hooks().DesignerReference = [this] { return printing_.Setup().Designer(); };
  shell.SetCommand(shell::menu::mnu_Save, [&files] { files.Save(); });
  shell.SetCommand(shell::command::Mnu_SaveAs, [&files] { files.SaveAs(); });
  shell.SetCommand(shell::command::mnu_OpenProject, [&files] { files.Open(); });
  shell.SetCommand(shell::menu::Mnu_DelProject, [&files] { files.Delete(); });
  shell.SetCommand(shell::menu::Mnu_DefoPlzDirectory, [&files] { files.ChangeProjectsFolder(); });
  // The layout overview's Next in the Edit-results mode puts the saved results back.
  projectfile::SavedResultsReload& reload = files.Reload();
  designResults_.PerformanceFill().Hooks().LoadSavedDiResults = [&reload] { reload.LoadSavedDiResults(); };
  singleResults_.Hooks().LoadSavedDsnResults = [&reload] { reload.LoadSavedDsnResults(); };
  singleResults_.Hooks().PutSavedShownCaptions = [&reload] { reload.PutShownCaptions(); };
  // What the reports print besides the windows goes with the results and comes back with them.
  files.Hooks().OutletFigures = [this] {
    const core::DesignState& s = app_.State();
    const int process = s.RunState.ProcessCode;
    if (projectfile::HasDiResults(process)) return printing_.Report().OutletFiguresToSave();
    results::SavedOutletFigures figures;
    if (process == core::process::Softening || process == core::process::SofteningWac ||
        process == core::process::BrackishSoftening || process == core::process::DealkalisationSoftening)
      figures.HardnessLeak = s.TreatedWaterSpec.HardnessLeak;
    if (process == core::process::NitrateRemoval) {
      try {
        figures.NitrateLeak = results::model::LeakSBA(app_.ResinSlots().Sba);
      } catch (const core::CalcError&) {
        // No nitrate model in the SBA slot (saved before a calculation): there is no leakage to
        // keep; the figure is written empty and the report asks the model when it prints.
      }
    }
    return figures;
  };
  files.Hooks().WarningFlags = [this] { return warnings_.FlagsForReport(); };
  printing_.Sections().SavedOutlet = [&reload] { return reload.OutletFigures(); };
  files.Hooks().PrintSetupLines = [this] { return PrintSetupLines(); };
  // The print setup opened for the designer references shows the mail page after its OK.
  printing_.Hooks().OpenMailSendDialog = [&files] { files.SendByMail(true); };
  shell.SetCommand(shell::menu::MnuSendMail, [this, &files] {
    core::WorkingStores& stores = app_.Stores();
    // A design not saved yet is offered a save first, so that the file can go with the mail.
    if (stores.ReadWarnFlag(core::StoWarn::MailIntroPending) == 1 && !core::IsSet(app_.State().RunState.ProjectSaved) &&
        !core::IsSet(water_.Main().FullReSultOk) &&
        app_.Shell().ShowMessage(core::Msg::SaveBeforeNextStep) == ui::mb::Yes) {
      files.SaveAs();
    }
    const int answer = app_.Shell().ShowMessage(core::Msg::EmailFunctionInfo);
    stores.WriteWarnFlag(core::StoWarn::MailIntroPending, 0);
    if (answer == ui::mb::No) return;
    // Without a designer the print setup is offered first; it shows the mail page after its OK.
    if (printing_.Setup().StoredDesigner().empty() &&
        app_.Shell().ShowMessage(core::Msg::OfferDesignerReferences) == ui::mb::Yes) {
      printing_.Setup().ShowMailMode();
      return;
    }
    files.SendByMail();
  });
}

std::vector<std::string> Program::PrintSetupLines() const {
  try {
    return projectfile::SplitProjectLines(
        core::ReadWholeFile(std::filesystem::path(app_.State().RunState.StartFolder) / printing::kPrintSetupFileName));
  } catch (const std::exception&) {
    return std::vector<std::string>{};
  }
}

}  // namespace plz::app
