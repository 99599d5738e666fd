#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "shell/Folders.h"
#include "shell/Frm_MaiN.h"
#include "shell/Frm_ShowVessel.h"
#include "shell/Frm_WelCoMePlz.h"
#include "shell/MessageRoutine.h"
#include "shell/SettingsFile.h"
#include "shell/frm_About.h"
#include "ui/Ui.h"

namespace plz::shell {

// Where the subsystems built later join the start-up, the exit and the main window. Each does
// nothing until its subsystem sets it.
struct ShellHooks {
  // Start-up step: load the print-setup window, which applies the saved print settings and stays
  // loaded and hidden.
  std::function<void()> ApplyPrintSettings;
  // End of the welcome wait: the quick process selection, "Hide at next start-up" cleared, shown
  // modeless.
  std::function<void()> ShowQuickSelection;
  // Close Project; alreadyConfirmed skips its question. False when the engineer kept the project.
  std::function<bool(bool alreadyConfirmed)> CloseProject;
  // Reads the selected currency into CurrencyState.
  std::function<void()> LoadSelectedCurrency;
  // Ends the process at once, without the other windows' unload handlers (the backend's quit).
  std::function<void()> EndProgram;
};

struct ShellOptions {
  std::filesystem::path StartFolder;
  // The number format of the user's locale, asked at start-up and at each opening of the
  // "Number format" menu.
  std::function<core::NumberSeparators()> LocaleNumbers;
};

// The application shell: start-up, the main window and its commands, help, About and exit.
class Shell {
 public:
  Shell(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, MessageRoutine& messages,
        ShellOptions options);
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Frm_MaiN& Main() const { return main_; }
  Frm_WelCoMePlz& Welcome() const { return welcome_; }
  frm_About& About() const { return about_; }
  Frm_ShowVessel& ShowVessel() const { return showVessel_; }
  ShellHooks& Hooks() { return hooks_; }

  // The command behind a menu entry (by its name, menu::) or a toolbar-only action
  // (command::ShowPrintSetup, ShowResultOverview). Entries whose command is not set stay visible
  // and do nothing.
  void SetCommand(std::string_view name, std::function<void()> command);
  // The commands assigned more than once, in the order of their second assignment: each command
  // has one owner (the wiring test asks).
  const std::vector<std::string>& CommandsSetTwice() const { return commandsSetTwice_; }
  bool HasCommand(std::string_view name) const;
  // Runs the command of a name; false when none is set or the gate refuses it.
  bool RunCommand(std::string_view name);
  // Asked before every command runs; a command it refuses does nothing (a print job running).
  void SetCommandGate(std::function<bool(std::string_view name)> gate) { gate_ = std::move(gate); }

  // The start-up sequence; returns when the welcome window is up again (its wait runs when it
  // is activated).
  void StartUp();
  // The exit sequence: asks message 106 (or, over unsaved results, whether to save them first);
  // then saves the settings, closes the project and ends the program. False when the engineer
  // stayed.
  bool ExitProgram();

  // Whether the results shown were calculated since the last save (or never saved) and Save
  // could keep them.
  bool ResultsUnsaved() const;
  // A calculation has given new results (true), or a save has kept them (false).
  void SetResultsUnsaved(bool unsaved) {
    resultsUnsaved_ = unsaved;
    if (!unsaved) rerunOfSavable_ = false;
  }
  // A re-run of a design that Save could keep is starting: its results stay to be offered for
  // saving while Save waits for the end of their chain.
  void NoteRerun();
  // Before unsaved results would be lost: asks whether to save them first (Yes saves through
  // Save As). True to go on (saved, or No); false to stay (Cancel, or nothing was saved). True
  // at once when nothing is unsaved.
  bool OfferToSaveResults();
  bool Ended() const { return ended_; }

  // The unit switch of the Options menu (true: metric).
  void SwitchUnits(bool metric);
  // The "Unlock controls" option.
  void ToggleUnlock();
  // The help file at a topic; 0 for its contents.
  void OpenHelp(int topic);
  void ShowAbout();
  // The "Number format" menu opening: the locale's sample number and its decimal separator.
  void NumberFormatOpened();
  // Lock and unlock the menus that change defaults, default waters and custom vessel lists.
  void DisableDefaultEditMenus();
  void EnableDefaultEditMenus();

  // Toolbar and status-bar dispatch.
  void ToolbarButtonClicked(const std::string& key);
  void StatusPanelClicked(const std::string& key);

  // The state the settings file holds.
  bool PdfLecture() const { return pdfLecture_; }
  // The PDF-reading option with its menu check, its Tools entry and its toolbar button.
  void SetPdfLecture(bool on);
  SettingsValues CurrentSettings() const;
  void WriteSettings();
  const ProgramFolders& Folders() const { return folders_; }
  std::filesystem::path PictureFolder() const;
  std::filesystem::path HelpFolder() const;

  // A numbered message through the message routine; the answer code of its box (0 for none).
  int ShowMessage(int number);

 private:
  void WireMainWindow();
  void ApplySettings(const SettingsRead& read);
  void SetUnitMenus(bool metric);
  void CheckScreen();
  void WelcomeWaitEnded();
  bool ProjectOpen() const;
  bool CloseProject(bool alreadyConfirmed);
  core::NumberSeparators LocaleNumbers() const;

  ui::Ui& ui_;
  core::DesignState& state_;
  core::WorkingStores& stores_;
  MessageRoutine& messages_;
  ShellOptions options_;
  ShellHooks hooks_;
  std::map<std::string, std::function<void()>, std::less<>> commands_;
  std::vector<std::string> commandsSetTwice_;
  std::function<bool(std::string_view)> gate_;
  Frm_MaiN& main_;
  Frm_WelCoMePlz& welcome_;
  frm_About& about_;
  Frm_ShowVessel& showVessel_;
  ProgramFolders folders_;
  bool pdfLecture_ = false;
  bool ended_ = false;
  bool exiting_ = false;
  bool resultsUnsaved_ = false;
  bool rerunOfSavable_ = false;
};

// "major.minor.revision" of this build.
std::string ProgramVersion();

}  // namespace plz::shell
