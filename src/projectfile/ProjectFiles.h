#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "projectfile/ProjectDialogs.h"
#include "projectfile/ProjectLayout.h"
#include "projectfile/ProjectReader.h"
#include "projectfile/SavedResultsReload.h"
#include "shell/WindowContext.h"

namespace plz::projectfile {

// What the project file commands ask of the program beyond the shell.
struct ProjectFileHooks {
  // The design engine's reading of the wizard windows (modes 1 to 3).
  std::function<void(design::ChoiceStep)> ReadProcessChoices;
  // The current year of the reference numbers; unset: the clock's.
  std::function<int()> Year;
  // Runs between writing each file of a save (the reference counter, then the project) to its
  // temporary file and renaming it over the file (tests stop a save there).
  std::function<void(const std::filesystem::path& file)> BeforeRename;
  // The lines of the print setup file, whose designer references sign a mail; empty while
  // there is none.
  std::function<std::vector<std::string>()> PrintSetupLines;
  // What the reports of the design print besides its windows, saved with its results: the
  // figures of the treated-water estimates and the warning flags its design warnings read.
  std::function<results::SavedOutletFigures()> OutletFigures;
  std::function<WarningFlagList()> WarningFlags;
  // Disables the back arrow of the references window: a project just read starts there.
  std::function<void()> LockReferenceBack;
};

// Save, Save As, Open, Delete, the projects folder and sending projects by e-mail.
class ProjectFiles {
 public:
  explicit ProjectFiles(const shell::WindowContext& context);
  ProjectFiles(const ProjectFiles&) = delete;
  ProjectFiles& operator=(const ProjectFiles&) = delete;

  ProjectFileHooks& Hooks() { return hooks_; }
  Frm_OpenPzFiLe& OpenDialog() const { return open_; }
  Frm_SavePzFiLe& SaveDialog() const { return save_; }

  // The main window's commands.
  void Save();                  // "Save Project"
  void SaveAs();                // "Save Project as ..."
  void Open();                  // "Open Project ..."
  void Delete();                // "Delete Project"
  void ChangeProjectsFolder();  // "Change default projects folder"
  // "Sent Plenzo Result by E-mail"; the print setup's OK in mail mode opens it too.
  void SendByMail(bool fromPrintSetup = false);
  // One project file picked for the cost comparison (the dialog's CostPickCheck decides
  // whether it can be compared); empty when the engineer cancelled.
  std::filesystem::path PickFileForCost();
  // "Edit results" of a file bound to its master, at the end of its opening: the main window's
  // command, whose layout overview then puts the saved results back through Reload().
  void EditResults();
  // The saved results of the open file into the result windows.
  SavedResultsReload& Reload() { return reload_; }

  // Opens a project file without the dialog (the dialog's pick, a test). False when nothing
  // was opened.
  bool OpenFile(const std::filesystem::path& file);
  // A file of this format whose layout check fails is told as Open tells it; true then. Files of
  // the previous format and files that cannot be read are left to their own readers.
  bool SayIfDamaged(const std::filesystem::path& file);
  // Writes the project to `NameofFiLe`: replace, else a numbered copy. False when nothing was
  // written (the engineer is told why).
  bool WriteProjectFile(bool replace);

  // The bytes the writer would save now (tests, benchmarks).
  std::vector<std::string> BuildLines(const std::string& nameRef);

 private:
  // CannotOpen: the folder is missing; WriteFailed: the file could not be written (the reason has
  // been said); Failed: nothing was written (said too).
  enum class WriteOutcome { Written, CannotOpen, WriteFailed, Failed };
  WriteOutcome Write(bool replace);
  void SayDamaged(const std::filesystem::path& file, const LayoutError& error);
  void UnloadInputWindows();
  // A file of the previous format, whose lines are already split.
  bool OpenOlderFile(const std::filesystem::path& path, std::vector<std::string> lines);
  void FinishOpen(bool bound);
  // Status-bar panel 4: the design type just read, text and tooltip.
  void ShowDesignType();
  int Year() const;

  const shell::WindowContext context_;
  ProjectFileHooks hooks_;
  Frm_OpenPzFiLe& open_;
  Frm_SavePzFiLe& save_;
  SavedResultsReload reload_;
  std::string formatUsed_;    // the number sample of an older file that does not fit the program's
  int feedSourcesBuilt_ = 0;  // the source count of the MULTIFEED section of the last lines built
};

}  // namespace plz::projectfile
