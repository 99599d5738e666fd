#pragma once
#include <string>
#include <string_view>

#include "shell/InputRoad.h"
#include "shell/PlantReading.h"

namespace plz::ui {
class Form;
class Menu;
class Ui;
}  // namespace plz::ui

namespace plz::shell {

class Project;
class Shell;

// Places a window over the main window: left = main left + main width / 2 - width / 1.9,
// top = main top + main height / 2 - height / 1.6 (twips, rounded).
void CenterOnMainForm(ui::Form& window, const ui::Form& main);
// The same with height / 2.2 for the top.
void CenterOnMainFormHigh(ui::Form& window, const ui::Form& main);
// Moves a window being shown into the main window's client area (below its menu bar and toolbar,
// above its status bar), as little as it takes: the navigation window to the area's right edge,
// every other window left of the navigation window's column, so that it never covers their
// edges. A window larger than the room keeps its left and top edges inside.
void KeepInsideMainWindow(ui::Form& window, const ui::Form& main, const ui::Form& navigation);

// What every window asks of the shell: About, help, the navigation window, placement over the
// main window, the main window's menus and status panels, the busy pointer, and other windows
// and commands by name. One per application object; each window gets it once. The actions are
// virtual so that a test can watch them.
class WindowServices {
 public:
  WindowServices(ui::Ui& ui, Shell& shell, Project& project) : ui_(ui), shell_(shell), project_(project) {}
  WindowServices(const WindowServices&) = delete;
  WindowServices& operator=(const WindowServices&) = delete;
  virtual ~WindowServices() = default;

  // The About window, not modal.
  virtual void ShowAbout();
  // Whether the main window's Help menu is enabled; the help file at a topic (0: contents).
  virtual bool HelpMenuEnabled() const;
  virtual void OpenHelp(int topic);
  // OpenHelp only while the Help menu is enabled (the F1 labels of the windows).
  void OpenHelpIfEnabled(int topic);

  // A button of the navigation window and its Navigate menu entry (core::nav).
  virtual void SetNavigation(int button, bool enabled);
  // The navigation window, not modal, on a tab (0 "INPUT", 1 "RESULTS", 2 "CALC && CUSTOMIZE").
  virtual void ShowNavigation(int tab);
  // Only the navigation window's tab, the window shown or not.
  void SetNavigationTab(int tab);

  virtual void CenterOnMainForm(ui::Form& window) const;
  virtual void CenterOnMainFormHigh(ui::Form& window) const;

  // A menu entry of the main window by name (raises for an unknown name).
  ui::Menu& Menu(std::string_view name) const;
  virtual void SetMenuEnabled(std::string_view name, bool enabled);
  // A button of the main window's toolbar by key ("FeedWater", ...).
  virtual void SetToolButtonVisible(std::string_view key, bool visible);
  // The pressed state of a toolbar button ("PDFWriter", "TsdOk"): 1 pressed, 0 not.
  void SetToolButtonValue(std::string_view key, int value);
  // A panel of the main window's status bar by key ("ProgStep", "SelCur", ...).
  virtual void SetStatusPanel(std::string_view key, const std::string& text);
  void SetStatusPanelToolTip(std::string_view key, const std::string& text);
  std::string StatusPanel(std::string_view key) const;

  // The screen's busy pointer (hourglass) on or off.
  virtual void SetBusy(bool busy);

  // A window of any area by its form name (without regard to case): shown, modal or not.
  // False when no such window is registered.
  virtual bool ShowForm(std::string_view name, bool modal = false);
  // The form itself, or null.
  ui::Form* FindForm(std::string_view name) const;
  // A command of the main window by its menu name ("Mnu_CloseProject"); false when none is set.
  virtual bool RunCommand(std::string_view name);
  // Close Project of the main window (asks message 190 when a project is open).
  virtual void CloseProject();
  // The quick process selection shown again, not modal, its "do not show again" box cleared.
  virtual void ShowQuickSelection();

  // The information window of the calculation (false while it is not part of the program).
  bool HasInformation() const;
  // Unloads it when it is loaded.
  void UnloadInformation();
  // Shows it, not modal: one line of text, the flow of an injection step, the thoroughfare amount
  // line, a one-line note. Nothing while it is not part of the program.
  virtual void ShowInformationText(const std::string& text);
  void ShowStepFlowInformation(const std::string& text);
  void ShowThoroughfareInformation(const std::string& amount);
  void ShowInformationNote(const std::string& text);

  // The plant inputs as numbers; the program sets the input area's reading of its windows.
  const PlantReading& Plant() const { return *plant_; }
  void SetPlantReading(const PlantReading& reading) { plant_ = &reading; }

  // The navigator of the input steps, with which every area registers its step windows.
  InputRoad& Road() { return road_; }

  Shell& MainShell() const { return shell_; }
  Project& CurrentProject() const { return project_; }

 private:
  ui::Ui& ui_;
  Shell& shell_;
  Project& project_;
  PlantReading nothing_;
  const PlantReading* plant_ = &nothing_;
  InputRoad road_;
};

}  // namespace plz::shell
