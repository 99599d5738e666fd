/*
 * Gives the windows one place to reach the main window, the navigation window, other forms and
 * commands, and computes where windows are placed. Most calls pass straight to the shell, the
 * project or the forms layer, which hold the state. Windows and menus are looked up by name at
 * each call, so a form registered later is found without further wiring. KeepInsideMainWindow
 * works on stored geometry and corrects a position that was chosen before.
 */
#include "shell/WindowServices.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/Frm_CalcOver.h"
#include "shell/Frm_MaiN.h"
#include "shell/Frm_Navigate.h"
#include "shell/MenuNames.h"
#include "shell/Project.h"
#include "shell/Shell.h"
#include "ui/Ui.h"

namespace plz::shell {

// Dividing by 1.9 and 1.6 takes off more than half the window's size, so it sits a little left of
// and above the centre. Main at 1000, 600 sized 12000 by 8000 and a window of 3800 by 3200 give
// left 1000 + 6000 - 2000 = 5000 and top 600 + 4000 - 2000 = 2600.
void CenterOnMainForm(ui::Form& window, const ui::Form& main) {
  const double left = main.Left() + main.Width() / 2.0 - window.Width() / 1.9;
  const double top = main.Top() + main.Height() / 2.0 - window.Height() / 1.6;
  window.Move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

// Dividing by 2.2 takes off less than half the height, so the top comes out lower on the screen
// than with CenterOnMainForm: for a height of 4400, 2000 is subtracted instead of 2750.
void CenterOnMainFormHigh(ui::Form& window, const ui::Form& main) {
  const double left = main.Left() + main.Width() / 2.0 - window.Width() / 1.9;
  const double top = main.Top() + main.Height() / 2.0 - window.Height() / 2.2;
  window.Move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

void KeepInsideMainWindow(ui::Form& window, const ui::Form& main, const ui::Form& navigation) {
  // A little room between a window and the navigation window beside it.
  constexpr int kGap = 60;
  if (&window == &main) return;
  const ui::Rect area = window.TheUi().ClientOnScreen(main);
  // Without a usable client area there is nothing to fit into, and the window stays where it is.
  if (area.Width <= 0 || area.Height <= 0) return;
  // Props: reading the navigation window's size must not load it.
  const ui::Rect& g = window.Props().Geometry;
  int right = area.Left + area.Width;
  int left = right - g.Width;
  int top = g.Top;
  if (&window != &navigation) {
    // With an area from 0 to 12000 and a navigation window 2000 wide, the room ends at 12000 -
    // 2060 = 9940. A window 3000 wide at left 8000 is pulled back to 6940; at 5000 it stays.
    right -= navigation.Props().Geometry.Width + kGap;
    left = std::min(g.Left, right - g.Width);
    // A window its code never placed (still at the origin) opens in the middle of the room.
    if (g.Left == 0 && g.Top == 0) {
      left = area.Left + (right - area.Left - g.Width) / 2;
      top = area.Top + (area.Height - g.Height) / 2;
    }
  }
  // Applied after the right edge, so that the left edge wins when the window is too wide: 11000 in
  // a room of 9940 gives -1060, raised to 0. The next line treats the top the same way.
  left = std::max(left, area.Left);
  top = std::max(area.Top, std::min(top, area.Top + area.Height - g.Height));
  // g refers to the window's own geometry, so the new position is worked out completely before
  // Move. A window already in place gets no Move.
  if (left != g.Left || top != g.Top) window.Move(left, top);
}

void WindowServices::ShowAbout() { shell_.ShowAbout(); }

bool WindowServices::HelpMenuEnabled() const { return shell_.Main().Mnu(menu::mnu_Help).Enabled(); }

void WindowServices::OpenHelp(int topic) { shell_.OpenHelp(topic); }

// Both calls are virtual, so a derived class that replaces either one changes this as well.
void WindowServices::OpenHelpIfEnabled(int topic) {
  if (HelpMenuEnabled()) OpenHelp(topic);
}

void WindowServices::SetNavigation(int button, bool enabled) { project_.SetNavigation(button, enabled); }

void WindowServices::ShowNavigation(int tab) { project_.ShowNavigation(tab); }

void WindowServices::SetNavigationTab(int tab) { project_.Navigation().SSTab1.SetTab(tab); }

// The shell:: prefix is needed: the member hides the free function of the same name, and an
// unqualified call would find the member.
void WindowServices::CenterOnMainForm(ui::Form& window) const { shell::CenterOnMainForm(window, shell_.Main()); }

void WindowServices::CenterOnMainFormHigh(ui::Form& window) const {
  shell::CenterOnMainFormHigh(window, shell_.Main());
}

ui::Menu& WindowServices::Menu(std::string_view name) const { return shell_.Main().Mnu(name); }

void WindowServices::SetMenuEnabled(std::string_view name, bool enabled) { Menu(name).SetEnabled(enabled); }

void WindowServices::SetToolButtonVisible(std::string_view key, bool visible) {
  shell_.Main().Plzbar.SetButtonVisible(std::string(key), visible);
}

void WindowServices::SetToolButtonValue(std::string_view key, int value) {
  shell_.Main().Plzbar.SetButtonValue(std::string(key), value);
}

void WindowServices::SetStatusPanel(std::string_view key, const std::string& text) {
  shell_.Main().StatusBar2.SetPanelText(std::string(key), text);
}

void WindowServices::SetStatusPanelToolTip(std::string_view key, const std::string& text) {
  shell_.Main().StatusBar2.SetPanelToolTip(std::string(key), text);
}

std::string WindowServices::StatusPanel(std::string_view key) const {
  return shell_.Main().StatusBar2.PanelAt(std::string(key)).Text;
}

void WindowServices::SetBusy(bool busy) {
  ui_.SetScreenMousePointer(busy ? ui::pointer::Hourglass : ui::pointer::Default);
}

// False means that no form has this name; nothing is shown or reported then.
bool WindowServices::ShowForm(std::string_view name, bool modal) {
  ui::Form* form = ui_.FindForm(name);
  if (!form) return false;
  form->Show(modal);
  return true;
}

ui::Form* WindowServices::FindForm(std::string_view name) const { return ui_.FindForm(name); }

bool WindowServices::RunCommand(std::string_view name) { return shell_.RunCommand(name); }

// Goes through the command table, so the gate can refuse it; the caller is not told.
void WindowServices::CloseProject() { shell_.RunCommand(command::Mnu_CloseProject); }

void WindowServices::ShowQuickSelection() { project_.ShowQuickSelection(); }

namespace {

// Looked up anew at each call, so no pointer outlives the window. Null when the form is not
// registered or is of another type, and the functions below then do nothing.
Frm_ShowInfo* InformationWindow(const ui::Ui& ui) {
  return dynamic_cast<Frm_ShowInfo*>(ui.FindForm(form::Frm_ShowInfo));
}

}  // namespace

bool WindowServices::HasInformation() const { return InformationWindow(ui_) != nullptr; }

void WindowServices::UnloadInformation() {
  // Loaded is checked first so that a window that is not loaded is left alone.
  if (Frm_ShowInfo* info = InformationWindow(ui_); info != nullptr && info->Loaded()) info->Unload();
}

void WindowServices::ShowInformationText(const std::string& text) {
  if (Frm_ShowInfo* info = InformationWindow(ui_)) info->ShowText(text);
}

void WindowServices::ShowStepFlowInformation(const std::string& text) {
  if (Frm_ShowInfo* info = InformationWindow(ui_)) info->ShowStepFlow(text);
}

void WindowServices::ShowThoroughfareInformation(const std::string& amount) {
  if (Frm_ShowInfo* info = InformationWindow(ui_)) info->ShowThoroughfare(amount);
}

void WindowServices::ShowInformationNote(const std::string& text) {
  if (Frm_ShowInfo* info = InformationWindow(ui_)) info->ShowNote(text);
}

}  // namespace plz::shell
