/*
 * Brings the program up, routes menu, toolbar and status-bar clicks to their actions, switches the
 * unit system and takes the program down again. Menu and toolbar clicks meet in RunCommand, which
 * looks the name up in one table and asks the gate before running it, so other subsystems join by
 * setting a command or a hook. The constructor wires the windows; StartUp must follow before the
 * version, the folders and the settings hold real values. The unsaved-results flag, read together
 * with the Save menu, decides whether a unit switch or an exit first offers to save. The exit
 * sequence runs once, guarded by exiting_ and ended_.
 */
#include "shell/Shell.h"

#include "core/Files.h"
#include "core/MessageCatalogue.h"
#include "core/Msg.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "shell/CommandNames.h"
#include "shell/Folders.h"
#include "shell/FormNames.h"
#include "shell/MainMenu.h"
#include "shell/MenuNames.h"
#include "shell/SettingsFile.h"

namespace fs = std::filesystem;

namespace plz::shell {

namespace {

constexpr const char* kMetricPanel = "Metric";
constexpr const char* kUsPanelRead = "US units";   // after reading the settings
constexpr const char* kUsPanelSwitch = "US Unit";  // after a switch

}  // namespace

std::string ProgramVersion() {
  return std::to_string(PLZ_VERSION_MAJOR) + "." + std::to_string(PLZ_VERSION_MINOR) + "." +
         std::to_string(PLZ_VERSION_PATCH);
}

// The forms belong to the forms layer and are held here by reference. Their picture folder comes
// from the member options_, because the parameter has been moved from by then; options_ must
// therefore stay declared before the form references in the class.
Shell::Shell(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, MessageRoutine& messages,
             ShellOptions options)
    : ui_(ui),
      state_(state),
      stores_(stores),
      messages_(messages),
      options_(std::move(options)),
      main_(ui.AddForm<Frm_MaiN>(options_.StartFolder / "pictures")),
      welcome_(ui.AddForm<Frm_WelCoMePlz>(options_.StartFolder / "pictures")),
      about_(ui.AddForm<frm_About>(options_.StartFolder / "pictures")),
      showVessel_(ui.AddForm<Frm_ShowVessel>()) {
  // The help file of the program; its pages are the "help" folder beside it.
  ui_.SetHelpFile(options_.StartFolder / std::string(core::HelpFileName));
  // Read at each call and not copied here: RunState.Version is set in StartUp, after this
  // constructor has run.
  auto version = [this] { return state_.RunState.Version; };
  auto mainGeometry = [this] { return ui::Rect{main_.Left(), main_.Top(), main_.Width(), main_.Height()}; };
  welcome_.Version = version;
  welcome_.MainWindowGeometry = mainGeometry;
  welcome_.Activated = [this] { state_.RunState.ActiveForm = welcome_.Name(); };
  welcome_.WaitEnded = [this] { WelcomeWaitEnded(); };
  about_.Version = version;
  about_.MainWindowGeometry = mainGeometry;
  WireMainWindow();
}

fs::path Shell::PictureFolder() const { return options_.StartFolder / "pictures"; }
fs::path Shell::HelpFolder() const { return options_.StartFolder / "help"; }

// A later assignment replaces the earlier command and records the name. insert_or_assign gives
// true for a new name and false for a replaced one, so a command set three times is listed twice.
void Shell::SetCommand(std::string_view name, std::function<void()> command) {
  if (!commands_.insert_or_assign(std::string(name), std::move(command)).second) {
    commandsSetTwice_.emplace_back(name);
  }
}

// A name that was set to an empty function counts as not set, the same test RunCommand makes.
bool Shell::HasCommand(std::string_view name) const {
  auto it = commands_.find(name);
  return it != commands_.end() && it->second;
}

// True means that the command was started, not that it achieved anything: a command whose question
// was answered with No still gives true. The gate is not asked about names without a command.
bool Shell::RunCommand(std::string_view name) {
  auto it = commands_.find(name);
  if (it == commands_.end() || !it->second) return false;
  if (gate_ && !gate_(name)) return false;
  // Calling through the map entry would destroy the running function if the command called
  // SetCommand for its own name; the copy keeps it alive until it returns.
  auto command = it->second;  // the command may replace itself
  command();
  return true;
}

void Shell::WireMainWindow() {
  // The shell's own commands.
  SetCommand(menu::mnu_ExiT, [this] { ExitProgram(); });
  SetCommand(menu::mnu_Metric, [this] { SwitchUnits(true); });
  SetCommand(menu::Mnu_NonMetric, [this] { SwitchUnits(false); });
  SetCommand(menu::mnu_TSND, [this] { ToggleUnlock(); });
  SetCommand(command::mnu_VevUzedud, [this] { OpenHelp(0); });
  SetCommand(command::mnu_RXWeb, [this] { OpenHelp(1000); });
  SetCommand(menu::mnu_EquivTab, [this] {
    if (main_.Mnu(menu::mnu_Help).Enabled()) OpenHelp(540);
  });
  SetCommand(menu::mnu_AbouT, [this] { ShowAbout(); });
  SetCommand(menu::mnu_NumFormat, [this] { NumberFormatOpened(); });
  // Through the project's hook, like every other caller of Close Project.
  SetCommand(command::Mnu_CloseProject, [this] { CloseProject(false); });

  // Each menu entry looks its command up by name at the click. Subsystems can therefore set or
  // replace commands after this wiring, and entries without one do nothing.
  for (const auto& [name, menu] : main_.Menus()) {
    menu->On().Click = [this, command = name](int) { RunCommand(command); };
  }
  main_.Plzbar.On().ButtonClick = [this](int, const std::string& key) { ToolbarButtonClicked(key); };
  main_.StatusBar2.On().PanelClick = [this](int, const std::string& key) { StatusPanelClicked(key); };

  main_.On().Load = [this] {
    if (welcome_.Loaded()) welcome_.Unload();
  };
  main_.On().Activate = [this] { state_.RunState.ActiveForm = main_.Name(); };
  // Closing the main window is a request to exit. The unload is cancelled whether the engineer
  // stays or the exit succeeds, since the process is ended by the EndProgram hook and not by
  // unloading windows.
  main_.On().QueryUnload = [this](bool& cancel, int) {
    if (ended_) {
      cancel = true;  // the program has ended: nothing more unloads
      return;
    }
    if (!ExitProgram()) cancel = true;
    // A confirmed exit has ended the program already; the other windows are not unloaded.
    if (ended_) cancel = true;
  };
}

// The order matters: the folders must exist before ApplySettings, whose message names the projects
// folder, and the settings must be applied before the later steps work with the units. The hooks
// for print settings and currency have to be set before this call, or their steps are skipped.
void Shell::StartUp() {
  state_.RunState.Version = ProgramVersion();
  main_.Show();
  state_.RunState.StartFolder = options_.StartFolder;
  folders_ = CreateProgramFolders(options_.StartFolder);
  // Saves interrupted by a crash or a kill leave their temporary files behind.
  for (const std::filesystem::path& folder : {options_.StartFolder, folders_.Projects, folders_.Pdf,
                                              folders_.Literature, FindNoCase(options_.StartFolder, "Workbooks")})
    core::RemoveStaleSaveTemporaries(folder);
  core::RemoveStaleWorkbookTemporaries(FindNoCase(options_.StartFolder, "Workbooks"));
  // The separator comes from the locale at each start. The settings file receives it on writing,
  // but SettingsRead has no field for it, so it is not read back.
  state_.RunState.DecimalSeparator = core::DetectDecimalSeparator(LocaleNumbers());
  ApplySettings(ReadSettingsFile(options_.StartFolder));
  CheckScreen();

  // Loading.
  ui_.SetScreenMousePointer(ui::pointer::Hourglass);
  main_.SetCaption(std::string(names::LoadingCaption));
  ui_.DoEvents();
  welcome_.Load();
  welcome_.Frame2.SetVisible(true);
  welcome_.Frame1.SetVisible(false);
  welcome_.Show();

  TidyStartFolderPdfs(options_.StartFolder, folders_);
  stores_.ClearCustomValues();
  stores_.ClearWarnFlags();
  stores_.WriteWarnFlag(core::StoWarn::PolishAtConductivityBreak, 0);
  stores_.WriteWarnFlag(core::StoWarn::NitrateSelectiveState, 0);
  stores_.WriteWarnFlag(core::StoWarn::SourceCount, 0);
  if (hooks_.ApplyPrintSettings) hooks_.ApplyPrintSettings();
  main_.SetCaption(std::string(names::CaptionPrefix) + state_.RunState.Version);

  state_.RunState.PriceCoefficient = stores_.ReadDefaultValue(core::Defaults::ResinPriceCoefficient);
  {
    // The guard lives for this block alone: it covers the unloading of the welcome window and is
    // gone before the currency is loaded.
    const core::ProgramUnloadGuard unloading(state_.RunState);
    welcome_.Unload();
  }

  // The hook fills CurrencyState, so it must run before the panel below shows the unit.
  if (hooks_.LoadSelectedCurrency) hooks_.LoadSelectedCurrency();
  main_.StatusBar2.SetPanelText(std::string(names::PanelCurrency), core::TrimText(state_.CurrencyState.Unit));

  // The flag hides both ways into the quick selection, button and menu entry; WelcomeWaitEnded
  // reads the same flag before it shows the window by itself.
  if (stores_.ReadWarnFlag(core::StoWarn::QuickSelectionHidden) == 1) {
    main_.Plzbar.SetButtonVisible(toolbar::ProcSel, false);
    main_.Mnu(menu::mnu_QuickPro).SetVisible(false);
  }

  // Welcome: the window's activation runs the wait.
  welcome_.Load();
  welcome_.Show();
}

void Shell::WelcomeWaitEnded() {
  // Ends the hourglass set in StartUp. It comes before the modal check so that the pointer is
  // restored on the early return too.
  ui_.SetScreenMousePointer(ui::pointer::Default);
  // A window the engineer opened modally during the wait keeps the screen: no quick selection over it.
  if (ui_.ModalForm() != nullptr) return;
  if (stores_.ReadWarnFlag(core::StoWarn::QuickSelectionHidden) != 1 && hooks_.ShowQuickSelection) {
    hooks_.ShowQuickSelection();
  }
}

// Warns about a small screen and never stops the start. The work area is in twips and is turned
// into whole pixels first; 800 by 600 passes, 799 by 600 gives the message.
void Shell::CheckScreen() {
  try {
    const ui::Rect area = ui_.ScreenWorkArea();
    const int width = area.Width / ui::kTwipsPerPixel;
    const int height = area.Height / ui::kTwipsPerPixel;
    if (width <= 0 || height <= 0) return;  // the backend does not know the screen
    if (width < 800 || height < 600) ShowMessage(core::Msg::ScreenResolutionLow);
  } catch (const ui::UiError&) {
    // No work area: no check.
  }
}

// Turns what was read into program state, menus and panel text. Missing values fall back: no unit
// line means US units, no projects folder means "plz", and no PDF line leaves that option as it
// was.
void Shell::ApplySettings(const SettingsRead& read) {
  const bool metric = read.Metric.value_or(false);
  state_.UnitSystem.Metric = core::ToFlag(metric);
  core::SetUnitFactors(state_.UnitSystem);
  SetUnitMenus(metric);
  if (read.PdfLecture) SetPdfLecture(*read.PdfLecture);
  if (read.PdfLectureCaptionActive)
    main_.Mnu(menu::mnu_PdfLecture).SetCaption(std::string(names::PdfLectureActiveCaption));
  state_.RunState.ProjectsFolder = read.ProjectsFolder.value_or("plz");
  // A damaged line would send the dialogs (and the folders they create) anywhere, even below
  // the folder the program was started from: only an existing folder named in full is used.
  if (const std::string& named = state_.RunState.ProjectsFolder; named != "plz") {
    std::error_code ec;
    const std::filesystem::path folder(named);
    if (!folder.is_absolute() || !std::filesystem::is_directory(folder, ec)) {
      ui_.MsgBox("The projects folder \"" + named + "\" named in the settings " + kSettingsFileName +
                     " is not an existing folder.\nPlenzo keeps your projects in " + folders_.Projects.string() +
                     " instead.",
                 ui::mb::OKOnly | ui::mb::Exclamation);
      // named refers to this very string, so the message above has to be built before the
      // assignment. The next WriteSettings then stores "plz" in place of the refused folder.
      state_.RunState.ProjectsFolder = "plz";
    }
  }
  main_.StatusBar2.SetPanelText(std::string(names::PanelSystem), metric ? kMetricPanel : kUsPanelRead);
}

void Shell::SetUnitMenus(bool metric) {
  main_.Mnu(menu::mnu_Metric).SetChecked(metric);
  main_.Mnu(menu::Mnu_NonMetric).SetChecked(!metric);
}

void Shell::SetPdfLecture(bool on) {
  pdfLecture_ = on;
  main_.Mnu(menu::mnu_PdfLecture).SetChecked(on);
  main_.Plzbar.SetButtonVisible(toolbar::OpenPDF, on);
  main_.Mnu(menu::mnu_OpenPDF).SetVisible(on);
}

// Collects the values from where they live: units, separator and folder from the design state, the
// PDF option from the shell. An empty folder is written as "plz", the value that ApplySettings
// accepts unchecked.
SettingsValues Shell::CurrentSettings() const {
  SettingsValues v;
  v.Metric = core::IsSet(state_.UnitSystem.Metric);
  v.DecimalSeparator = state_.RunState.DecimalSeparator;
  v.PdfLecture = pdfLecture_;
  v.ProjectsFolder = state_.RunState.ProjectsFolder.empty() ? std::string("plz") : state_.RunState.ProjectsFolder;
  return v;
}

void Shell::WriteSettings() {
  std::string failure;
  if (!WriteSettingsFile(options_.StartFolder, CurrentSettings(), &failure)) {
    // The program goes on with the settings chosen; the engineer learns that the next start will not.
    ReportSaveFailure(ui_, std::string("The settings \"") + kSettingsFileName + "\"", failure);
  }
}

// The text of the progress panel is the sole sign of an open project here. Code that fills or
// clears that panel also changes what SwitchUnits asks.
bool Shell::ProjectOpen() const { return !main_.StatusBar2.PanelAt(std::string(names::PanelProgStep)).Text.empty(); }

// Without a hook there is no project to keep, so the answer is true.
bool Shell::CloseProject(bool alreadyConfirmed) {
  if (hooks_.CloseProject) return hooks_.CloseProject(alreadyConfirmed);
  return true;
}

// New results alone are not enough: while Save is disabled and no re-run was noted, there is
// nothing to offer and the answer is false. After NoteRerun it stays true although Save has been
// disabled again.
bool Shell::ResultsUnsaved() const {
  return resultsUnsaved_ && (main_.Mnu(menu::mnu_Save).Enabled() || rerunOfSavable_);
}

// Must be called before the re-run disables Save, because the menu's state at this moment is what
// gets remembered. SetResultsUnsaved(false) clears it.
void Shell::NoteRerun() {
  // A changed design is not lost without a word because Save waits for its chain again.
  if (main_.Mnu(menu::mnu_Save).Enabled()) rerunOfSavable_ = true;
}

// Three ways out: No goes on and drops the results, Yes goes on if the save succeeded, and any
// other answer, including 0 for no answer, stays.
bool Shell::OfferToSaveResults() {
  if (!ResultsUnsaved()) return true;
  const int answer = ShowMessage(core::Msg::SaveResultsFirst);
  if (answer == ui::mb::No) return true;
  if (answer != ui::mb::Yes) return false;
  // A re-run's results are complete once their chain has been walked; saved before, the file
  // would lack the result windows not yet shown.
  if (!main_.Mnu(menu::mnu_Save).Enabled()) {
    ui_.MsgBox(
        "The results of the changed design can be saved once their last window has been shown.\n"
        "Go on through the results to the end, then save them.",
        ui::mb::OKOnly | ui::mb::Information, "Save Project");
    return false;
  }
  // The command's return value would only tell that it ran. Success is read from resultsUnsaved_,
  // which a completed save clears through SetResultsUnsaved(false).
  RunCommand(command::Mnu_SaveAs);
  // A cancelled or failed save keeps the engineer where the results are.
  return !resultsUnsaved_;
}

bool Shell::ExitProgram() {
  // A second call while the exit is under way, such as a window close during one of its messages,
  // gives false and starts nothing; after the end it gives true.
  if (ended_ || exiting_) return ended_;
  // Unsaved results are one question, saving them or not; otherwise the exit is confirmed.
  if (ResultsUnsaved()) {
    if (!OfferToSaveResults()) return false;
  } else if (ShowMessage(core::Msg::ConfirmExit) == ui::mb::No) {
    return false;
  }
  // Set before the first step that can show a message or run foreign code, so that none of them
  // can start a second exit.
  exiting_ = true;
  WriteSettings();
  CloseProject(true);
  // Flushed after the project is closed, so that what closing puts into the stores is included. A
  // failure is reported but does not hold up the exit.
  if (!stores_.Flush()) ReportSaveFailure(ui_, "The working data", stores_.FlushFailure());
  // Set before the hook runs: a main window asked to unload while the program quits then finds
  // ended_ and cancels.
  ended_ = true;
  if (hooks_.EndProgram) hooks_.EndProgram();
  return true;
}

// Asks at most one question of its own: unsaved results are offered for saving, otherwise an open
// project needs a Yes. The state is changed before WriteSettings, which reads the new units from
// it.
void Shell::SwitchUnits(bool metric) {
  if (ResultsUnsaved()) {
    if (!OfferToSaveResults()) return;
  } else if (ProjectOpen() && ShowMessage(core::Msg::ProjectWillCloseCaution) != ui::mb::Yes) {
    return;
  }
  // The quick selection open beside no project stays open for the next project in the new units.
  const ui::Form* quick = ui_.FindForm(form::Frm_StartFast);
  // Noted before CloseProject, which may change both the project state and the window.
  const bool quickShown = !ProjectOpen() && quick && quick->IsShown();
  state_.UnitSystem.Metric = core::ToFlag(metric);
  core::SetUnitFactors(state_.UnitSystem);
  SetUnitMenus(metric);
  WriteSettings();
  CloseProject(true);
  if (quickShown && hooks_.ShowQuickSelection) hooks_.ShowQuickSelection();
  main_.StatusBar2.SetPanelText(std::string(names::PanelSystem), metric ? kMetricPanel : kUsPanelSwitch);
}

// The menu's check mark is the state that decides the direction; it and RunState.Unlocked change
// together, and only on Yes.
void Shell::ToggleUnlock() {
  ui::Menu& option = main_.Mnu(menu::mnu_TSND);
  if (option.Checked()) {
    if (ShowMessage(core::Msg::UnlockControlsDeactivate) == ui::mb::Yes) {
      option.SetChecked(false);
      state_.RunState.Unlocked = core::FlagFalse;
    }
  } else if (ShowMessage(core::Msg::UnlockControlsWarning) == ui::mb::Yes) {
    option.SetChecked(true);
    state_.RunState.Unlocked = core::FlagTrue;
  }
  // Runs after a refusal too, so that the button matches the menu whatever it showed before.
  main_.Plzbar.SetButtonValue(toolbar::TsdOk, option.Checked() ? 1 : 0);
}

void Shell::OpenHelp(int topic) { ui_.ShowHelp(topic); }

void Shell::ShowAbout() { about_.Show(); }

core::NumberSeparators Shell::LocaleNumbers() const {
  return options_.LocaleNumbers ? options_.LocaleNumbers() : core::NumberSeparators{};
}

// Asks the locale again, so a format changed while the program runs takes effect when the menu is
// opened.
void Shell::NumberFormatOpened() {
  const core::NumberSeparators locale = LocaleNumbers();
  state_.RunState.DecimalSeparator = core::DetectDecimalSeparator(locale);
  main_.Mnu(menu::mnu_ActNumFormat).SetCaption(core::NumberSample(locale));
}

void Shell::DisableDefaultEditMenus() {
  for (std::string_view name : DefaultEditMenus()) main_.Mnu(name).SetEnabled(false);
}

void Shell::EnableDefaultEditMenus() {
  for (std::string_view name : DefaultEditMenus()) main_.Mnu(name).SetEnabled(true);
}

// A button does nothing when its key is unknown, it has no command, or one of its guard menus is
// disabled. An empty guard is no condition. The result view also needs results that have been
// shown.
void Shell::ToolbarButtonClicked(const std::string& key) {
  const ToolButtonSpec* button = FindToolButton(key);
  if (!button || button->Command.empty()) return;
  for (std::string_view guard : {button->Guard1, button->Guard2}) {
    if (!guard.empty() && !main_.Mnu(guard).Enabled()) return;
  }
  if (key == toolbar::ViewResult && !core::IsSet(state_.RunState.ResultsShown)) return;
  RunCommand(button->Command);
}

void Shell::StatusPanelClicked(const std::string& key) {
  if (key == names::PanelCurrency) {
    RunCommand(command::Mnu_UpdCurrency);
  } else if (key == names::PanelSystem) {
    if (ShowMessage(core::Msg::UnitChangeClosesStep) != ui::mb::No) {
      // Passes the opposite of the present system: with metric set, the call is
      // SwitchUnits(false). SwitchUnits may still ask its own question.
      SwitchUnits(!core::IsSet(state_.UnitSystem.Metric));
    }
  }
}

// The message object is shared, so the argument and answer of the previous message are cleared
// first; a leftover answer would otherwise pass for this one. The answer arrives as decimal text:
// "6" gives 6, an empty one gives 0.
int Shell::ShowMessage(int number) {
  Message& m = messages_.TheMessage();
  m.Number = number;
  m.Arg.clear();
  m.Answer.clear();
  messages_.ShowMessage();
  return m.Answer.empty() ? 0 : std::stoi(m.Answer);
}

}  // namespace plz::shell
