#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "design/ResinSlots.h"
#include "shell/Frm_Navigate.h"
#include "shell/Frm_StartFast.h"
#include "shell/Shell.h"
#include "ui/Ui.h"

namespace plz::shell {

// The project file of the main window: set by save and open, forgotten by Close Project.
struct ProjectFileState {
  bool FileName_Entered = false;
  std::string NameRef;
  std::string NameofFiLe;
  std::string UserFileDescri;  // the description typed in the save dialog or read from the file
  std::string MasterFiLe;      // the master project of a file bound to it
  // A design re-run with another feed water, or a file saved so: bound to its master even when
  // the master was never saved and has no name.
  bool BoundToMaster = false;
  // The resins a file names that the resin window does not offer, until the engineer has chosen
  // the resins there; an older file's are those its catalogue lacks.
  std::vector<std::string> UnheldResins;
  bool UnheldFromOlderFile = false;
};

// Where the windows and records of the subsystems built on the shell join the project commands.
// Each hook does nothing while it is unset, unless it says otherwise.
struct ProjectHooks {
  // A window that Close Project unloads for good is released: its own fields go back to their
  // initial values, so that its next use starts afresh.
  std::function<void(const std::string& window)> DestroyWindow;
  // Loads the project reference window (its Load reads the process code) and disables the
  // design-type tabs given. Unset: frm_ProjReFerenCe and its SSTab1 through the forms registry.
  std::function<void(std::span<const int> disabledTabs)> LoadProjectReference;
  // Shows the project reference window, not modal. Unset: through the forms registry.
  std::function<void()> ShowProjectReference;
  // Every design and existing-plant record forgets its parameters (ParamsKnown false) and the
  // regeneration records their results (Done false).
  std::function<void()> ForgetDesignParams;
  // The memory of the last run kept in the design records: the asked-parameters flags, acid
  // contact times, organic loads, the regeneration pass flags and silica-risk codes.
  std::function<void()> ForgetRunMemory;
  // FullReSultOk false: the next run does not skip the dispatcher.
  std::function<void()> ForgetSavedResults;
  // CostEvaluation.Picking false.
  std::function<void()> ForgetCostPicking;
  // The inputs snapshot held in memory belongs to the project closed.
  std::function<void()> ForgetInputSnapshot;
  // Close Project: everything a project leaves in the program, in the areas above the shell
  // too, goes back to what a program just started holds.
  std::function<void()> ForgetProject;
  // The currency window opened from the quick selection (Lblstarted "yes", Label6 hidden),
  // not modal. Unset: Frm_CurrencyUpd through the forms registry.
  std::function<void()> ShowCurrencyFromQuickSelection;
  // The result window a navigation button opens for an edit is told which edit ("V" the resin
  // volumes, "R" the mixed-bed ratio, "B" its backwash) before it shows.
  std::function<void(std::string_view window, const char* mode)> MarkResultMode;
};

// A process of the New Project menu.
struct ProcessSpec {
  std::string_view Menu;  // the menu entry
  std::int16_t Process;
  std::string_view Title;     // RunState.ProcessTitle
  std::int16_t CationLayout;  // preset, -1 none
  std::int16_t AnionLayout;   // preset, -1 none
  bool ExistingPlantTabs[2];  // tabs 1 and 2 of the reference window disabled
  bool NewPlantOnly;          // design type 1 at once
};
std::span<const ProcessSpec> NewProjectProcesses();
const ProcessSpec* FindProcess(int process);

// Processes whose results show in the single-line result windows.
bool IsSingleLineProcess(int process);

// The project commands of the main window: Close Project and the resets, New Project per
// process, the quick process selection and the navigation window.
class Project {
 public:
  // The windows of the project list that Close Project unloads and releases, in order.
  static std::span<const std::string_view> ProjectWindows();

  Project(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, design::ResinSlots& slots, Shell& shell);
  Project(const Project&) = delete;
  Project& operator=(const Project&) = delete;

  ProjectHooks& Hooks() { return hooks_; }
  ProjectFileState& File() { return file_; }
  Frm_StartFast& QuickSelection() const { return quick_; }
  Frm_Navigate& Navigation() const { return nav_; }

  // A process title in status-bar panel 3 means a project is open.
  bool ProjectOpen() const;

  // Close Project: asks message 190 unless alreadyConfirmed (or no project is open). False
  // when the engineer kept the project.
  bool CloseProject(bool alreadyConfirmed);
  // The calculation state of a project reset, its windows kept.
  void ResetToNothing();
  // The custom result changes forgotten (the diameters and pending flags stay).
  void CusTomChangeCancel();
  // The memory of the last run forgotten.
  void ResetRunState();
  // The result step closed before a re-run or a return to an input step.
  void LeaveResultsStep();

  // New Project of one process (1 to 11, 13 to 19). False when the engineer kept the open
  // project, or for a process without an entry.
  bool NewProject(int process);

  // The File menu's "Quick Process Selection".
  void QuickProcessSelection();
  // The quick selection at the end of the welcome wait, "Hide at next start-up" cleared.
  void ShowQuickSelection();

  // The navigation window, not modal, on a tab (0 "INPUT", 1 "RESULTS", 2 "CALC && CUSTOMIZE").
  void ShowNavigation(int tab);
  // A navigation button; a button that has a Navigate menu entry switches it too. Disabling
  // does not load the window: it loads with every button disabled.
  void SetNavigation(int button, bool enabled);
  // Which navigation buttons are enabled; PutBackNavigation sets again each one that differs
  // (and its menu), after windows filled for reading have set them.
  std::vector<bool> NavigationStates() const;
  void PutBackNavigation(const std::vector<bool>& states);
  void SetNavButton(int button, bool enabled);
  // The Navigate menu entry of a button; empty for a button without one.
  static std::string_view NavigateMenu(int button);

 private:
  void WireCommands();
  void WireQuickSelection();
  void WireNavigation();
  void QuickProcessClicked(int process);
  void RememberQuickHidden();
  void NavigationClicked(int index);
  void ShowWindow(std::string_view name);
  void HideActiveWindow();
  void SetResultMode(std::string_view window, const char* mode);
  void LoadProjectReference(std::span<const int> disabledTabs);
  void ShowProjectReference();
  void ShowCurrencyFromQuickSelection();
  ui::Menu& Mnu(std::string_view name) const { return shell_.Main().Mnu(name); }

  ui::Ui& ui_;
  core::DesignState& state_;
  core::WorkingStores& stores_;
  design::ResinSlots& slots_;
  Shell& shell_;
  ProjectHooks hooks_;
  ProjectFileState file_;
  Frm_StartFast& quick_;
  Frm_Navigate& nav_;
};

}  // namespace plz::shell
