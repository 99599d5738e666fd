/*
 * Runs the life of a project in the main window: closing the open one, starting one for a chosen
 * process and moving between its steps. A menu entry or a quick selection button leads to
 * NewProject, which first closes the old project and clears its state, then sets process and
 * layouts and opens the reference window. The navigation window's buttons and the Navigate menu
 * are switched in pairs and run the same commands. Work owned by other modules goes through
 * optional hooks, each tested before it is called. Closing has to come first, because a new
 * project relies on the zeroed layouts.
 */
#include "shell/Project.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Codes.h"
#include "core/Msg.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/MainMenu.h"
#include "shell/MenuNames.h"
#include "shell/WindowServices.h"
#include "ui/Text.h"

namespace plz::shell {

namespace {

// The flags name tabs to be disabled: kTab puts a tab on the list NewProject passes to the
// reference window, and kNoTab leaves it enabled.
constexpr bool kNoTab = false;
constexpr bool kTab = true;

// Each row gives menu entry, process code, title, cation layout, anion layout, the flags for tabs
// 1 and 2, and whether only a new plant can be designed. A layout below core::layout::None leaves
// the plant's layout as CloseProject set it. Code 12 has no row.
constexpr ProcessSpec kProcesses[] = {
    {menu::MnuDemin, 1, "Water demineralization", -1, -1, {kNoTab, kNoTab}, false},
    {menu::MnuSoftSAC, 2, "Water Softening on SAC", 2, -1, {kNoTab, kNoTab}, false},
    {menu::MnuDeAlkWAC, 3, "Water Dealkalisation on WAC", 1, -1, {kNoTab, kNoTab}, false},
    {menu::MnuDeAlkSBA, 4, "Water Dealkalisation on SBA", -1, -1, {kNoTab, kNoTab}, false},
    {menu::mnu_Water_DeAlk_Soft, 5, "Water Dealkalisation & Softening", -1, -1, {kNoTab, kTab}, false},
    {menu::MnuCondPolisH, 6, "Condensate Polishing", -1, -1, {kNoTab, kTab}, false},
    {menu::MnuROpoLish, 7, "RO permeate demineralization", -1, -1, {kNoTab, kNoTab}, false},
    {menu::MnuNitrate, 8, "Nitrate removal", -1, 2, {kNoTab, kNoTab}, false},
    {menu::MnuDIpoLish, 9, "DI water Polishing", -1, -1, {kTab, kTab}, false},
    {menu::MnuSoftWAC, 10, "Water Softening on WAC", 1, -1, {kNoTab, kNoTab}, false},
    {menu::MnuBrackishSoft, 11, "Brackish Water Softening on WAC", 1, -1, {kNoTab, kTab}, false},
    {menu::mnuPlating, 13, "Electro-plating rinse water recycling", -1, -1, {kTab, kTab}, false},
    {menu::MnuDesignScav, 14, "Organic scavenger design", -1, -1, {kNoTab, kTab}, false},
    {menu::MnuBoremoval, 15, "Boron removal", 0, -1, {kTab, kTab}, false},
    {menu::MnuUPWloop, 16, "UPW final loop polishing", 0, -1, {kTab, kTab}, true},
    {menu::MnuSiBoUPW, 17, "B & Silica removal for UPW", -1, -1, {kTab, kTab}, true},
    {menu::MnuArsenic, 18, "Arsenic removal", 0, -1, {kNoTab, kTab}, false},
    {menu::MnuPerchlo, 19, "Perchlorate removal", 0, -1, {kNoTab, kTab}, false},
};

constexpr std::string_view kReferenceWindow = form::frm_ProjReFerenCe;
constexpr std::string_view kCurrencyWindow = form::Frm_CurrencyUpd;
constexpr int kNavigationHelpTopic = 141;
// The scan's progress window: it opens at the top of the main window's client area, and the
// dialogs and questions of the scan open below it, so that neither hides the other.
constexpr std::string_view kProgressWindow = form::Frm_ScanDuoBed;
constexpr int kBelowProgress = 60;

// The placement of every window as it is shown (KeepInsideMainWindow), the progress window's
// and the dialogs below it first.
void PlaceInsideMainWindow(ui::Ui& ui, ui::Form& window, const ui::Form& main, const ui::Form& navigation) {
  // The navigation window is exempt from the moves around the progress window; it gets its own
  // place when it loads.
  if (ui::Form* progress = ui.FindForm(kProgressWindow); progress != nullptr && &window != &navigation) {
    const ui::Rect area = ui.ClientOnScreen(main);
    if (&window == progress) {
      window.Move(window.Props().Geometry.Left, area.Top);
    } else if (progress->IsShown()) {
      // A window its code never placed is centred in the room first; moved below the progress
      // window from the origin it would look placed and stay at the left edge.
      if (window.Props().Geometry.Left == 0 && window.Props().Geometry.Top == 0)
        KeepInsideMainWindow(window, main, navigation);
      const ui::Rect& p = progress->Props().Geometry;
      const int below = p.Top + p.Height + kBelowProgress;
      const ui::Rect& g = window.Props().Geometry;
      // With the progress window at top 100 and 900 high, the limit is 100 + 900 + 60 = 1060. A
      // window at 500 moves down to 1060 if it still fits inside the client area there; one
      // already lower, or too tall, keeps its place.
      if (g.Top < below && below + g.Height <= area.Top + area.Height) window.Move(g.Left, below);
    }
  }
  KeepInsideMainWindow(window, main, navigation);
}

// The Navigate menu entry of each navigation button that has one.
constexpr std::pair<int, std::string_view> kNavigateMenus[] = {
    {0, menu::Mnu_popup_FeedWater},      {1, menu::mnu_popup_ChoiceLayout},   {2, menu::mnu_popup_PlantParam},
    {3, menu::Mnu_popup_ExWaterQuality}, {4, menu::Mnu_popup_RegParam},       {5, menu::Mnu_popup_ResinChoice},
    {6, menu::mnu_popup_ChoicePolish},   {7, menu::Mnu_popup_PlantDescri},    {15, menu::Mnu_popup_StartCalcSame},
    {16, menu::Mnu_popup_StartCalcNew},  {17, menu::mnu_popup_CalcDiffWater}, {19, menu::Mnu_popup_CalcWithFixDia},
    {23, menu::mnu_popup_FineTun},       {24, menu::Mnu_popup_DisPlayReSult},
};

}  // namespace

std::span<const ProcessSpec> NewProjectProcesses() { return kProcesses; }

// Returns null for a code without a row, such as 12; NewProject relies on that to refuse it.
const ProcessSpec* FindProcess(int process) {
  for (const ProcessSpec& p : kProcesses) {
    if (p.Process == process) return &p;
  }
  return nullptr;
}

bool IsSingleLineProcess(int process) {
  // Decides which result windows the navigation buttons open: these processes use the
  // Frm_ReSultDSN pair, the others the separate design, size and regeneration windows. A new
  // process has to be considered here as well as in kProcesses.
  constexpr int kSingleLine[] = {2, 3, 4, 5, 8, 10, 11, 14, 15};
  return std::find(std::begin(kSingleLine), std::end(kSingleLine), process) != std::end(kSingleLine);
}

std::span<const std::string_view> Project::ProjectWindows() { return form::kProjectWindows; }

// Empty for a button without a menu entry, such as 8 to 14; callers have to test for that before
// looking up a menu.
std::string_view Project::NavigateMenu(int button) {
  for (const auto& [index, menu] : kNavigateMenus) {
    if (index == button) return menu;
  }
  return {};
}

Project::Project(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, design::ResinSlots& slots,
                 Shell& shell)
    : ui_(ui),
      state_(state),
      stores_(stores),
      slots_(slots),
      shell_(shell),
      quick_(ui.AddForm<Frm_StartFast>(shell.PictureFolder())),
      nav_(ui.AddForm<Frm_Navigate>()) {
  // The handlers refer to the two windows and capture this, so wiring comes after the windows have
  // been added, and the project object has to outlive its handlers.
  WireCommands();
  WireQuickSelection();
  WireNavigation();
}

void Project::WireCommands() {
  shell_.Hooks().CloseProject = [this](bool alreadyConfirmed) { return CloseProject(alreadyConfirmed); };
  shell_.Hooks().ShowQuickSelection = [this] { ShowQuickSelection(); };
  shell_.SetCommand(menu::mnu_QuickPro, [this] { QuickProcessSelection(); });
  // The code is copied into each command, so the command doesn't depend on the loop variable.
  for (const ProcessSpec& p : kProcesses) {
    shell_.SetCommand(p.Menu, [this, process = p.Process] { NewProject(process); });
  }
}

bool Project::ProjectOpen() const {
  // The text of the status panel is itself the record of an open project; no separate flag is
  // kept. Anything that writes to this panel therefore changes what this returns.
  return !shell_.Main().StatusBar2.PanelAt(std::string(names::PanelProgStep)).Text.empty();
}

// ---- Close Project and the resets ----

bool Project::CloseProject(bool alreadyConfirmed) {
  // Both questions come before the first change, so returning false leaves the open project as it
  // was. One question at most is asked: unsaved results take precedence over the plain caution.
  // With alreadyConfirmed neither is asked.
  if (!alreadyConfirmed) {
    // Over unsaved results the question is whether to save them; it confirms the closing too.
    if (shell_.ResultsUnsaved()) {
      if (!shell_.OfferToSaveResults()) return false;
    } else if (ProjectOpen() && shell_.ShowMessage(core::Msg::ProjectWillCloseCaution) == ui::mb::No) {
      return false;
    }
  }
  shell_.SetResultsUnsaved(false);
  // Files are opened and closed by each access: none is open here.
  state_.CustomEdit.Design = core::FlagFalse;
  state_.RunState.EditSavedResults = core::FlagFalse;
  // Both ends are included, so 55 records are set to 0.
  for (std::int16_t record = 101; record <= 155; ++record) stores_.WriteRegenValue(record, 0);
  stores_.ClearSizeValues();
  // Held until the function returns, so it covers the unloading below. The navigation window's
  // Unload handler cancels the unload unless RunState.ProgramUnload is set.
  const core::ProgramUnloadGuard unloading(state_.RunState);
  state_.FeedWater.TempC = 0;
  // The plant window offers a stored residual CO2 in place of its proposal: the next project's
  // degasifier must not inherit this one's.
  state_.PlantInput.ResidualCo2 = 0;
  shell_.Main().Plzbar.SetButtonVisible(toolbar::FeedWater, false);
  state_.RunState.InputsUnloaded = core::FlagFalse;
  Mnu(menu::Mnu_popup_PlantDescri).SetVisible(false);
  SetNavButton(7, false);
  file_ = ProjectFileState{};
  for (std::string_view name : {menu::mnu_UtiLiTies, menu::Mnu_Default, menu::mnu_Unit_SysTem, menu::mnu_Metric,
                                menu::Mnu_NonMetric, menu::mnu_EconEval, menu::Mnu_DelProject}) {
    Mnu(name).SetEnabled(true);
  }
  SetNavButton(23, false);  // the navigation window unloads next
  // Loaded windows are unloaded first and only then handed to DestroyWindow, which gets the whole
  // list whether a window was loaded or not.
  for (std::string_view name : form::kProjectWindows) {
    ui::Form* window = ui_.FindForm(name);
    if (window != nullptr && window->Loaded()) window->Unload();
  }
  if (hooks_.DestroyWindow) {
    for (std::string_view name : form::kProjectWindows) hooks_.DestroyWindow(std::string(name));
  }
  slots_.ReleaseAll();
  if (hooks_.ForgetInputSnapshot) hooks_.ForgetInputSnapshot();
  if (hooks_.ForgetProject) hooks_.ForgetProject();
  core::PlantConfig& config = state_.PlantConfig;
  // NewProject overwrites a layout only if its row gives one, so a value left here would pass into
  // the next project.
  config.CationLayout = 0;
  config.AnionLayout = 0;
  config.ScavengerPos = core::scavenger::None;
  config.PolishLayout = 0;
  config.CationInert = 0;
  config.AnionInert = 0;
  state_.RunState.CustomVesselMode = core::custom_vessels::None;
  Mnu(menu::Mnu_DefoChange).SetEnabled(true);
  ui::StatusBar& status = shell_.Main().StatusBar2;
  for (int panel = 3; panel <= 5; ++panel) status.SetPanelText(panel, "");
  status.SetPanelPicture(3, "");
  status.SetPanelPicture(5, "");
  // Runs after the windows are gone; its navigation calls then act on the menu entries and skip
  // the buttons of an unloaded window.
  ResetToNothing();
  state_.RunState.ResultsShown = core::FlagFalse;
  state_.RunState.DesignType = core::design_type::None;
  return true;
}

// Brings flags, stored custom values and menus to the state of having no project. It closes no
// window; that is left to CloseProject.
void Project::ResetToNothing() {
  state_.RunState.InputsUnloaded = core::FlagFalse;
  stores_.ClearWarnFlags();
  state_.SavedResult.FilteredLoadClass = -1;
  stores_.ClearCustomValues();
  state_.RunState.VesselSelect = core::vessel_select::None;
  state_.RunState.AskDesignParams = core::FlagTrue;
  state_.PlantConfig.ResinsBuilt = core::FlagFalse;
  for (std::string_view name :
       {menu::Mnu_PrntDesignResult, menu::Mnu_PrntShortResult, menu::mnu_popup, menu::mnu_popup_Start_Eval}) {
    Mnu(name).SetEnabled(false);
  }
  // SetNavigation is used here and not SetNavButton, so the Navigate entries are disabled even
  // while the navigation window isn't loaded.
  for (int button : {0, 2, 3, 1, 4, 5, 6, 17, 16, 15}) SetNavigation(button, false);
  if (hooks_.ForgetDesignParams) hooks_.ForgetDesignParams();
  Mnu(menu::mnu_Save).SetEnabled(false);
  Mnu(menu::Mnu_SaveAs).SetEnabled(false);
  stores_.WriteWarnFlag(core::StoWarn::CostEvaluationDone, 0);
  CusTomChangeCancel();
  ResetRunState();
  if (hooks_.ForgetCostPicking) hooks_.ForgetCostPicking();
  state_.RunState.ChangeWater = core::FlagFalse;
  state_.RunState.ProjectSaved = core::FlagFalse;
  Mnu(menu::mnu_FeedWater).SetEnabled(false);
  Mnu(menu::mnu_OrgLoad).SetEnabled(false);
  shell_.EnableDefaultEditMenus();
}

// The edit flags and the stored custom values are cleared together; a flag left set would point to
// values that no longer exist.
void Project::CusTomChangeCancel() {
  core::CustomEdit& edit = state_.CustomEdit;
  edit.Sizes = core::FlagFalse;
  edit.Regen = core::FlagFalse;
  edit.MbRatio = core::FlagFalse;
  edit.DpLimits = core::FlagFalse;
  edit.Design = core::FlagFalse;
  stores_.ClearCustomValues();
}

// Forgets what a calculation run has remembered but leaves layouts, windows and process alone. It
// includes CusTomChangeCancel, so pending custom edits are lost too.
void Project::ResetRunState() {
  state_.VesselScan.Entry = 0;
  core::ScanMemo& memo = state_.ScanMemo;
  memo.SacLeak = core::scan_memo::None;
  memo.Organics = core::scan_memo::None;
  memo.Silica = core::scan_memo::None;
  memo.NaohSilica = core::scan_memo::None;
  memo.OrganicsWarned = core::FlagFalse;
  if (hooks_.ForgetRunMemory) hooks_.ForgetRunMemory();
  if (hooks_.ForgetSavedResults) hooks_.ForgetSavedResults();
  state_.CustomEdit.Pending = core::FlagFalse;
  state_.RunState.SnapshotSaved = core::FlagFalse;
  CusTomChangeCancel();
  // Condensate polishing has a resin caption of its own, set by NewProject, which a reset within
  // that process must not overwrite.
  if (state_.RunState.ProcessCode != core::process::CondensatePolishing) {
    Mnu(menu::Mnu_popup_FeedWater).SetCaption("Feed water analysis");
    Mnu(menu::Mnu_popup_ResinChoice).SetCaption("Resin selection");
  }
}

void Project::LeaveResultsStep() {
  state_.RunState.ResultsShown = core::FlagFalse;
  {
    // The inner block ends the guard as soon as the result windows are unloaded and destroyed, so
    // the steps after it run without it.
    const core::ProgramUnloadGuard unloading(state_.RunState);
    for (std::string_view name : form::kResultAidWindows) {
      ui::Form* window = ui_.FindForm(name);
      if (window != nullptr && window->Loaded()) window->Unload();
    }
    if (hooks_.DestroyWindow) {
      for (std::string_view name : form::kResultAidWindowsDestroyed) hooks_.DestroyWindow(std::string(name));
    }
  }
  HideActiveWindow();
  for (int button : {15, 16, 19, 17}) SetNavigation(button, false);
  Mnu(menu::mnu_popup_DiffDP).SetEnabled(false);
}

// ---- New Project ----

bool Project::NewProject(int process) {
  const ProcessSpec* spec = FindProcess(process);
  // An unknown code is refused before anything is closed, so the open project survives it.
  if (spec == nullptr) return false;
  // The program never changes its current folder, so process 1 has no folder to go back to.
  if (!CloseProject(false)) return false;
  stores_.Revalidate();

  state_.RunState.ProcessTitle = std::string(spec->Title);
  state_.RunState.ProcessCode = spec->Process;
  // Process 2 sets the cation layout to 2 here; the anion side keeps the 0 from CloseProject.
  if (spec->CationLayout >= core::layout::None) state_.PlantConfig.CationLayout = spec->CationLayout;
  if (spec->AnionLayout >= core::layout::None) state_.PlantConfig.AnionLayout = spec->AnionLayout;
  // The title marks the project open at once, whatever the reference window does with it.
  shell_.Main().StatusBar2.SetPanelText(std::string(names::PanelProgStep), state_.RunState.ProcessTitle);
  if (process == core::process::RoPermeate) shell_.ShowMessage(core::Msg::RoPermeateDesignConditions);

  if (process != core::process::DiPolishing) shell_.DisableDefaultEditMenus();
  if (process == core::process::CondensatePolishing)
    Mnu(menu::Mnu_popup_ResinChoice).SetCaption("System and resin selections");

  std::vector<int> disabled;
  // Tabs are counted from 1 here and the flags from 0. The row of process 5, {kNoTab, kTab}, gives
  // the list {2}.
  for (int tab = 1; tab <= 2; ++tab) {
    if (spec->ExistingPlantTabs[tab - 1]) disabled.push_back(tab);
  }
  LoadProjectReference(disabled);
  // Set between loading and showing: CloseProject has put the design type back to None, and the
  // window must find the new value when it appears.
  if (spec->NewPlantOnly) state_.RunState.DesignType = core::design_type::NewPlant;
  ShowProjectReference();
  return true;
}

// A registered hook takes over the whole step, including the disabling of the tabs. Without one, a
// missing window or tab control ends the step quietly.
void Project::LoadProjectReference(std::span<const int> disabledTabs) {
  if (hooks_.LoadProjectReference) {
    hooks_.LoadProjectReference(disabledTabs);
    return;
  }
  ui::Form* window = ui_.FindForm(kReferenceWindow);
  if (window == nullptr) return;
  window->Load();
  auto* tabs = dynamic_cast<ui::TabControl*>(window->Find("SSTab1"));
  if (tabs == nullptr) return;
  for (int tab : disabledTabs) {
    // A tab number the control doesn't have is skipped.
    if (tab < tabs->Tabs()) tabs->SetTabEnabled(tab, false);
  }
}

void Project::ShowProjectReference() {
  if (hooks_.ShowProjectReference) {
    hooks_.ShowProjectReference();
    return;
  }
  if (ui::Form* window = ui_.FindForm(kReferenceWindow)) window->Show();
}

// ---- Quick process selection ----

void Project::QuickProcessSelection() {
  // As Close Project: unsaved results are offered a save, otherwise the closing is confirmed.
  if ((ProjectOpen() || shell_.ResultsUnsaved()) && !CloseProject(false)) return;
  // Reached only with no project open and no unsaved results, or after a completed close.
  quick_.Load();
  quick_.Show();
}

void Project::ShowQuickSelection() {
  quick_.Load();
  // Clears a tick left from an earlier showing, which RememberQuickHidden would otherwise store
  // again when the window is left.
  quick_.Check1.SetValue(0);
  quick_.Show();
}

void Project::WireQuickSelection() {
  quick_.On().Load = [this] {
    CenterOnMainForm(quick_, shell_.Main());
    // The error_code form doesn't throw, so a missing or unreadable logo leaves the picture as it
    // is and the window still loads.
    std::error_code ec;
    if (std::filesystem::is_regular_file(quick_.LogoFile(), ec))
      quick_.PicPlenzo.SetPicture(quick_.LogoFile().string());
  };
  quick_.On().Activate = [this] {
    state_.RunState.ActiveForm = quick_.Name();
    quick_.SSTab1.SetTab(0);
    if (quick_.CmdCWhat(1).Usable()) quick_.CmdCWhat(1).SetFocus();
  };
  // The button's index in the array is the process code, so the buttons have to be numbered as in
  // kProcesses.
  quick_.CmdCWhat.On().Click = [this](int process) { QuickProcessClicked(process); };
  quick_.CmdOpen.On().Click = [this](int) {
    RememberQuickHidden();
    quick_.Hide();
    shell_.RunCommand(command::mnu_OpenProject);
    // The command may itself have unloaded this window, for instance by closing a project, so that
    // is checked first.
    if (quick_.Loaded()) quick_.Unload();
  };
  quick_.CmdCurr.On().Click = [this](int) { ShowCurrencyFromQuickSelection(); };
  quick_.CmdHelp.On().Click = [this](int) { shell_.RunCommand(command::mnu_VevUzedud); };
  quick_.CmdClose.On().Click = [this](int) {
    RememberQuickHidden();
    quick_.Unload();
  };
  quick_.PicPlenzo.On().Click = [this](int) { shell_.ShowAbout(); };
}

void Project::RememberQuickHidden() {
  // Only a tick is stored; an empty box leaves an earlier choice untouched.
  if (quick_.Check1.Value() == 1) stores_.WriteWarnFlag(core::StoWarn::QuickSelectionHidden, 1);
}

void Project::QuickProcessClicked(int process) {
  RememberQuickHidden();
  ui::CommandButton* commands[] = {&quick_.CmdHelp, &quick_.CmdClose, &quick_.CmdOpen, &quick_.CmdCurr};
  for (ui::CommandButton* b : commands) b->SetEnabled(false);
  quick_.Hide();
  ui::Menu& metric = Mnu(menu::mnu_Metric);
  ui::Menu& us = Mnu(menu::Mnu_NonMetric);
  // The states are read before both entries are disabled, because NewProject can still be refused
  // and they then have to return as they were.
  const bool metricWas = metric.Enabled();
  const bool usWas = us.Enabled();
  metric.SetEnabled(false);
  us.SetEnabled(false);
  if (NewProject(process)) {
    // The close step of the new project enables them: the reference window finds them disabled.
    metric.SetEnabled(false);
    us.SetEnabled(false);
    return;
  }
  // The engineer kept the open project: the selection comes back as it was.
  metric.SetEnabled(metricWas);
  us.SetEnabled(usWas);
  // If the window has been unloaded in the meantime, it isn't brought back.
  if (!quick_.Loaded()) return;
  for (ui::CommandButton* b : commands) b->SetEnabled(true);
  quick_.Show();
}

void Project::ShowCurrencyFromQuickSelection() {
  if (hooks_.ShowCurrencyFromQuickSelection) {
    quick_.Hide();
    hooks_.ShowCurrencyFromQuickSelection();
    return;
  }
  ui::Form* currency = ui_.FindForm(kCurrencyWindow);
  if (currency == nullptr) return;  // nothing to show: the selection stays
  quick_.Hide();
  currency->Load();
  // The mark is set after Load and before Show, so the window finds it when it appears. A control
  // that isn't there is skipped.
  if (auto* started = dynamic_cast<ui::Label*>(currency->Find("Lblstarted"))) started->SetCaption("yes");
  if (ui::Control* caution = currency->Find("Label6")) caution->SetVisible(false);
  currency->Show();
}

// ---- Navigation window ----

void Project::ShowNavigation(int tab) {
  // Loading comes first because the Load handler disables the navigation buttons; enable a button
  // after this call, not before a first load.
  nav_.Load();
  nav_.SSTab1.SetTab(tab);
  nav_.Show();
}

void Project::SetNavButton(int button, bool enabled) {
  if (!nav_.CmdNavig.Exists(button)) return;
  // Disabling is skipped for an unloaded window, whose buttons are disabled by its Load handler
  // anyway.
  if (!enabled && !nav_.Loaded()) return;
  nav_.CmdNavig(button).SetEnabled(enabled);
}

void Project::SetNavigation(int button, bool enabled) {
  SetNavButton(button, enabled);
  const std::string_view menu = NavigateMenu(button);
  if (!menu.empty()) Mnu(menu).SetEnabled(enabled);
}

std::vector<bool> Project::NavigationStates() const {
  std::vector<bool> states;
  // The states are kept by position, and PutBackNavigation uses that position as the button
  // number, so the elements have to stay numbered from 0 without gaps.
  for (const ui::CommandButton* b : nav_.CmdNavig.Elements()) states.push_back(b->Enabled());
  return states;
}

void Project::PutBackNavigation(const std::vector<bool>& states) {
  for (std::size_t k = 0; k < states.size() && k < nav_.CmdNavig.Elements().size(); ++k) {
    // Goes through SetNavigation, so the menu entry follows its button; buttons already in the
    // right state are left alone, and so are their entries.
    if (nav_.CmdNavig.Elements()[k]->Enabled() != states[k]) SetNavigation(static_cast<int>(k), states[k]);
  }
}

void Project::WireNavigation() {
  ui_.SetPlacement([this](ui::Form& window) { PlaceInsideMainWindow(ui_, window, shell_.Main(), nav_); });
  nav_.On().Load = [this] {
    const Frm_MaiN& main = shell_.Main();
    // Near the right edge, somewhat above the middle. With a main window at 0, 0, 10000 wide and
    // 8000 high and this one 2000 by 3180, left is 10000 - 2150 = 7850 and top 4000 - 2000 = 2000.
    const double left = main.Left() + main.Width() - nav_.Width() * 1.075;
    const double top = main.Top() + main.Height() / 2.0 - nav_.Height() / 1.59;
    nav_.Move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
    for (ui::CommandButton* b : nav_.CmdNavig.Elements()) b->SetEnabled(false);
    nav_.RefreshTabToolTip();
  };
  nav_.On().Unload = [this](bool& cancel) {
    // Closing the window by itself is refused, so the navigation stays loaded for as long as the
    // program doesn't unload it.
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  nav_.CmdNavig.On().Click = [this](int index) { NavigationClicked(index); };
  nav_.LblHelp.On().Click = [this](int) { shell_.OpenHelp(kNavigationHelpTopic); };
  nav_.Label1.On().Click = [](int) {};
  nav_.SSTab1.On().MouseMove = [this](int, int, int, double, double) { nav_.RefreshTabToolTip(); };
  nav_.SSTab1.On().TabClick = [this](int, int) { nav_.RefreshTabToolTip(); };
}

void Project::ShowWindow(std::string_view name) {
  if (ui::Form* window = ui_.FindForm(name)) window->Show();
}

void Project::HideActiveWindow() {
  const std::string& name = state_.RunState.ActiveForm;
  // The main window holds all others: it is never hidden for a step.
  if (name.empty() || ui::text::EqualNoCase(name, shell_.Main().Name())) return;
  ui::Form* window = ui_.FindForm(name);
  // A name with no window behind it, or with one already unloaded, is ignored.
  if (window != nullptr && window->Loaded()) window->Hide();
}

void Project::SetResultMode(std::string_view window, const char* mode) {
  if (hooks_.MarkResultMode) hooks_.MarkResultMode(window, mode);
}

void Project::NavigationClicked(int index) {
  const int process = state_.RunState.ProcessCode;
  const bool singleLine = IsSingleLineProcess(process);
  if (index >= 0 && index <= 7) {
    // Going back to an input step closes off the result windows 8 to 14 before the step's command
    // runs.
    for (int button = 8; button <= 14; ++button) SetNavButton(button, false);
  }
  if (index >= 0 && index <= 6) {
    shell_.RunCommand(NavigateMenu(index));
    // Later steps are disabled after the command, so this wins over whatever the command enabled.
    // A click on 2 disables 3 to 7 and leaves 0 to 2 as they are.
    for (int button = index + 1; button <= 7; ++button) SetNavigation(button, false);
    return;
  }
  switch (index) {
    // These run the command of their menu entry and leave the active window to it; nothing is
    // hidden here.
    case 7:
    case 15:
    case 16:
    case 17:
    case 23:
    case 24: shell_.RunCommand(NavigateMenu(index)); return;
    case 8:
      HideActiveWindow();
      ShowWindow(form::Frm_ReSultShow);
      return;
    case 9:
      HideActiveWindow();
      ShowWindow(singleLine ? form::Frm_ReSultDSN : form::Frm_ResultDesiGn);
      return;
    case 10:
      HideActiveWindow();
      // For a single-line process this opens the same window as button 9, because design and size
      // share one there.
      ShowWindow(singleLine ? form::Frm_ReSultDSN : form::Frm_ReSultSize);
      return;
    case 11:
      HideActiveWindow();
      ShowWindow(singleLine ? form::Frm_ReSultDSNreg : form::Frm_ReSultReg);
      return;
    case 12:
      HideActiveWindow();
      ShowWindow(form::Frm_ResultNeuTral);
      return;
    case 13:
      HideActiveWindow();
      ShowWindow(form::Frm_ReSultMB);
      return;
    case 14:
      HideActiveWindow();
      ShowWindow(form::Frm_ReSultRegMB);
      return;
    case 18:
      HideActiveWindow();
      if (singleLine) {
        ShowWindow(form::Frm_ReSultDSNreg);
      } else {
        // Condensate and DI polishing are not single-line processes and show the mixed
        // regeneration window Frm_ReSultRegMB; the remaining ones show Frm_ReSultReg.
        ShowWindow(process == core::process::CondensatePolishing || process == core::process::DiPolishing
                       ? form::Frm_ReSultRegMB
                       : form::Frm_ReSultReg);
      }
      return;
    case 19:
      HideActiveWindow();
      shell_.RunCommand(NavigateMenu(19));
      return;
    case 20: {
      HideActiveWindow();
      const std::string_view window = singleLine ? form::Frm_ReSultDSN : form::Frm_ResultDesiGn;
      // The mode is marked before the window is shown, so it is in place when the window opens.
      SetResultMode(window, "V");
      ShowWindow(window);
      return;
    }
    case 21:
      HideActiveWindow();
      // Buttons 21 and 22 open the same window and differ only in the mode, "R" or "B".
      SetResultMode(form::Frm_ReSultMB, "R");
      ShowWindow(form::Frm_ReSultMB);
      return;
    case 22:
      HideActiveWindow();
      SetResultMode(form::Frm_ReSultMB, "B");
      ShowWindow(form::Frm_ReSultMB);
      return;
    // An index without a case is ignored and leaves the active window showing.
    default: return;
  }
}

}  // namespace plz::shell
