/*
 * Runs the window in which a project's references are typed and its design type is chosen. Its
 * pages are frames in one window: the references, the design type, and an information page laid
 * over both. Continue and Back read which frame is visible to decide what a press does, so
 * visibility is the page state. Leaving forwards settles the design type and custom vessel mode in
 * the shared run state, sets menus and navigation, and shows the next window of the input road.
 * Separate methods carry the entries to and from snapshots and project files.
 */
#include "projectfile/frm_ProjReFerenCe.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "core/VesselListFile.h"
#include "shell/FormNames.h"
#include "shell/MainMenu.h"
#include "shell/MenuNames.h"
#include "water/FeedWaterArrangement.h"

namespace fs = std::filesystem;

namespace plz::projectfile {

namespace {

constexpr const char* kReferenceCaption = "Ion exchange project references";
constexpr const char* kDesignTypeCaption = "Design type selection";
constexpr const char* kLogoFile = "plenzoZovova.bmp";

// Strips blanks only; tabs and line ends stay. A text of nothing but blanks returns early as
// empty, so the last non-blank is sure to exist below.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool IsOneOf(int process, std::initializer_list<int> list) {
  for (int p : list) {
    if (p == process) return true;
  }
  return false;
}

// Processes whose custom vessel lists are never offered.
bool NoCustomVessels(int process) {
  // Asked both when the lists are looked up on loading and when a tab change may clear the tick.
  return IsOneOf(process,
                 {core::process::CondensatePolishing, core::process::DiPolishing, core::process::OrganicScavenger});
}
// Processes that never show the design-type page.
bool NoDesignTypePage(int process) {
  // Continue asks this twice: to skip the page, and to run TabChanged itself because no tab will
  // be clicked.
  return IsOneOf(process, {core::process::DiPolishing, core::process::PlatingRinse, core::process::PlatingRinse2,
                           core::process::BoronRemoval});
}

struct DesignTypeCode {
  const char* Text;
  const char* ToolTip;
};
// The default branch serves the custom vessel type and also any value outside 1 to 3.
DesignTypeCode CodeOf(int designType) {
  switch (designType) {
    case 1: return {"NPD", "New Plant Design"};
    case 2: return {"EPE", "Existing plant performance Evaluation"};
    case 3: return {"EPR", "Existing plant Retrofit"};
    default: return {"NPDc", "New Plant Design with Custom vessels"};
  }
}

constexpr const char* kTabTitles[3] = {"New Plant Design", "Existing Plant performance Evaluation",
                                       "Existing Plant Retrofit"};
// Indexed by tab from 0, while the labels that show these codes are numbered from 1.
constexpr const char* kTabCodes[3] = {"NPD", "EPE", "EPR"};
// The custom vessel list lies in the Tools menu, so the first text names that menu.
const std::string kTabTexts[3] = {
    "If you are projecting a new Ion Exchange resins water treatment plant, this selection is yours.  Note  that  "
    "the  option  \"Using  custom  vessel\"  is available  once you  have entered  the  parameters  of  at least "
    "one custom vessel line (Tools / Custom vessel list / Enter vessel dimensions).",
    "If you are  already  operating  a water treatment plant and  want to evaluate its potential performance, this "
    "selection is yours. Note that you will be requested to feed Plenzo with the actual plant operating parameters.",
    "If you want to evaluate the possibility of retrofitting an existing water treatment plant  in  order  to  "
    "improve  its  performance,   for  example  by  switching  the regeneration system to the STRATIV system, this "
    "selection is yours. Note that you will be requested to feed Plenzo with the actual plant operating parameters.",
};

}  // namespace

frm_ProjReFerenCe::frm_ProjReFerenCe(ui::Ui& ui, const shell::WindowContext& context, ProjectReferenceHooks& hooks)
    : Form(ui, shell::form::frm_ProjReFerenCe),
      state_(context.State),
      stores_(context.Stores),
      services_(context.Services),
      shell_(context.Services.MainShell()),
      project_(context.Services.CurrentProject()),
      hooks_(hooks),
      entries_(context.Entries),
      inputs_(context.Inputs) {
  // The controls are laid out before Wire connects the handlers, so values set during the layout
  // do not run this window's own handlers. Paint comes last, when the controls are ready.
  SetCaption(kReferenceCaption);
  SetBorderStyle(3);
  SetClientSize(9600, 6600);
  DesignReferencePage();
  DesignTypePage();
  DesignInfoFrame();
  Wire();
  entries_.Reference.Paint(*this);
}

// The counterpart of Paint in the constructor; the two have to stay paired.
frm_ProjReFerenCe::~frm_ProjReFerenCe() { entries_.Reference.Unpaint(*this); }

void frm_ProjReFerenCe::DesignReferencePage() {
  Frame2.SetCaption("Engineering");
  Frame2.Move(120, 600, 7200, 5280);

  Label1(0).SetCaption("Project prepared by");
  Label1(0).Move(120, 180, 2200, 255);
  Text1(0).Move(2400, 120, 4800, 315);

  struct Box {
    int Index;
    const char* Label;
    int Top;
  };
  constexpr Box kBoxes[] = {
      {1, "OEM or Consultant or Other", 480}, {2, "Address", 900},
      {3, "Project references", 1320},        {4, "Company name", 2220},
      {5, "Plant location / country", 2640},  {6, "To the attention of", 3540},
  };
  Label2(0).SetCaption("Engineering Company");
  Label2(0).SetContainer(&Frame2);
  Label2(0).Move(120, 180, 3000, 255);
  Label2(0).SetFontBold(true);
  Label2(1).SetCaption("Plant user identification");
  Label2(1).SetContainer(&Frame2);
  Label2(1).Move(120, 1920, 3000, 255);
  Label2(1).SetFontBold(true);
  Label2(2).SetCaption("Design's addressee");
  Label2(2).SetContainer(&Frame2);
  Label2(2).Move(120, 3240, 3000, 255);
  Label2(2).SetFontBold(true);
  // Counts the tab order on through the page: the boxes take 1 to 6, the title list 7, the two
  // addressee boxes 8 and 9, and the buttons 10 and 11. A control added in between shifts the
  // later ones by itself.
  int tabIndex = 1;
  Text1(0).SetTabIndex(0);
  for (const Box& b : kBoxes) {
    Label1(b.Index).SetCaption(b.Label);
    Label1(b.Index).SetContainer(&Frame2);
    Label1(b.Index).Move(120, b.Top + 60, 2100, 255);
    Text1(b.Index).SetContainer(&Frame2);
    Text1(b.Index).Move(2280, b.Top, 3000, 315);
    Text1(b.Index).SetTabIndex(tabIndex++);
  }
  Text1(2).SetMultiLine(true);
  Text1(2).SetHeight(375);
  // Hidden with its box below, but box 7 still has its line in the snapshot, so removing it would
  // move the lines that follow.
  Label1(7).SetVisible(false);
  Text1(7).SetContainer(&Frame2);
  Text1(7).Move(2280, 3960, 3000, 315);
  Text1(7).SetVisible(false);

  Combo2.SetContainer(&Frame2);
  Combo2.Move(5400, 3540, 900, 315);
  for (const char* title : {"Mr.", "Mrs.", "Ms.", "Dr."}) Combo2.AddItem(title);
  Combo2.SetTabIndex(tabIndex++);

  for (int k = 0; k < 2; ++k) {
    Check1(k).SetCaption("Design's addressee");
    Check1(k).SetContainer(&Frame2);
    Check1(k).Move(5400, k == 0 ? 480 : 2220, 1700, 255);
    Check1(k).SetTabIndex(tabIndex++);
  }

  PicPlenzo.Move(7560, 600, 1900, 1300);
  PicPlenzo.SetBorderStyle(0);
  PicPlenzo.SetTabStop(false);
  CmdBack.SetCaption("<");
  CmdBack.SetToolTipText("Back");
  CmdBack.Move(7560, 6000, 900, 435);
  CmdContinue.SetCaption(">");
  CmdContinue.SetToolTipText("Continue");
  CmdContinue.Move(8580, 6000, 900, 435);
  CmdContinue.SetDefault(true);
  // "<" and ">" after the boxes: a blank typed in a box never turns the page.
  CmdBack.SetTabIndex(tabIndex++);
  CmdContinue.SetTabIndex(tabIndex++);
  // An invisible label used as a state: "O" lets FormActivate show the information page, and "N"
  // holds it back. Put sets it from the entries it is given, and Continue sets it back to "N".
  LblStatus.SetCaption("N");
  LblStatus.SetVisible(false);
}

void frm_ProjReFerenCe::DesignTypePage() {
  Frame1.Move(120, 120, 7200, 5760);
  // Starts hidden, so the window opens on the references; Continue and Back turn the page by
  // switching this frame.
  Frame1.SetVisible(false);
  Label4.SetCaption("Which sort of design do you want to proceed to ?");
  Label4.SetContainer(&Frame1);
  Label4.Move(120, 180, 6900, 255);
  Label4.SetFontBold(true);
  SSTab1.SetContainer(&Frame1);
  SSTab1.Move(120, 600, 6960, 5040);
  SSTab1.SetTabs(3);
  SSTab1.SetTabsPerRow(3);
  SSTab1.SetTabCaption(0, "1 - &New");
  SSTab1.SetTabCaption(1, "2 - &Evaluate");
  SSTab1.SetTabCaption(2, "3 - &Retrofit");
  for (int tab = 0; tab < 3; ++tab) {
    PicKpro(tab).SetContainer(&SSTab1, tab);
    PicKpro(tab).Move(240, 540, 1200, 1200);
    PicKpro(tab).SetBorderStyle(0);
    Label8(tab).SetContainer(&SSTab1, tab);
    Label8(tab).SetCaption(kTabTitles[tab]);
    Label8(tab).Move(1560, 600, 4200, 300);
    Label8(tab).SetFontBold(true);
    // The code labels start at 1, so tab 0 owns LblKPro(1), the one CustomVesselsClicked changes
    // between "NPD" and "NPDc".
    LblKPro(tab + 1).SetContainer(&SSTab1, tab);
    LblKPro(tab + 1).SetCaption(kTabCodes[tab]);
    LblKPro(tab + 1).Move(5880, 600, 900, 300);
    Label12(tab).SetContainer(&SSTab1, tab);
    Label12(tab).SetCaption(kTabTexts[tab]);
    Label12(tab).SetWordWrap(true);
    Label12(tab).Move(240, 1920, 6480, 1500);
  }
  ChkCustLine.SetContainer(&SSTab1, 0);
  ChkCustLine.SetCaption("Using custom vessel(s)");
  ChkCustLine.Move(240, 3540, 3000, 285);
  Frame5.SetContainer(&SSTab1, 0);
  Frame5.Move(3360, 3420, 3360, 1020);
  // Appears when the custom vessel box is ticked, since the choice between manual and automatic
  // has no use without it.
  Frame5.SetVisible(false);
  OptCustVessel(0).SetContainer(&Frame5);
  OptCustVessel(0).SetCaption("&Manual vessel selection");
  OptCustVessel(0).Move(120, 240, 3100, 285);
  OptCustVessel(1).SetContainer(&Frame5);
  OptCustVessel(1).SetCaption("PLENZ&O  automatic vessel selection");
  OptCustVessel(1).Move(120, 600, 3100, 285);
  // Automatic selection is preset, so ticking the custom vessel box alone already gives a complete
  // choice.
  OptCustVessel(1).SetValue(true);
}

void frm_ProjReFerenCe::DesignInfoFrame() {
  // Covers the whole client area, so while it is visible neither page below can be used; Continue
  // closes it before doing anything else.
  FrInfo.Move(0, 0, 9600, 6600);
  FrInfo.SetVisible(false);
  const std::string texts[9] = {
      "You have the following options to work on this PLENZO file:",
      "1 - Run the project using the same feed data:",
      "On the right hand Navigation Menu, click CALCULATE to open the cation/anion design parameters screen "
      "containing the regeneration dosages and safety factors that were used in this PLENZO file. You can modify "
      "these values or click the right arrow button to re-run the calculation process.",
      "On the right hand Navigation Menu, click the INPUT tab and you can enter the design at any point you wish to "
      "make modifications and re-run the calculation. ",
      "2 - Make modifications to the feed data entry:",
      "3 - Run the project from the very beginning:",
      "Click the right arrow button at the bottom of this screen to start the calculation from the very beginning. "
      "This allows you to check and modify all of the feed data entry.",
      "4 - Display the results of this design as it was saved:",
      "This step is inactive.  Click the \"RESULTS\" tab on the right hand Navigation menu and then \"View saved "
      "results\". PLENZO displays the results as they were saved in the PLENZO file. You can use this step, for "
      "example, to make a printout of the results.  ",
  };
  // Top to bottom: 0, 1, 2, 4, 3, 5, 6, 7, 8.
  constexpr int kOrder[9] = {0, 1, 2, 4, 3, 5, 6, 7, 8};
  // Looked up by text index, not by position on the page. Label 0 sits at 120 and is 300 high, so
  // with the gap of 60 label 1 starts at 480, and label 2 at 480 + 255 + 60 = 795.
  constexpr int kHeights[9] = {300, 255, 900, 600, 255, 255, 600, 255, 900};  // by index
  int top = 120;
  for (int k : kOrder) {
    Label3(k).SetContainer(&FrInfo);
    Label3(k).SetCaption(texts[k]);
    Label3(k).SetWordWrap(true);
    // Headings are bold and start further left at 240; the explanations are indented to 600 and
    // are narrower by the same 360, so both end at 7240.
    const bool heading = k == 0 || k == 1 || k == 4 || k == 5 || k == 7;
    Label3(k).SetFontBold(heading);
    Label3(k).Move(heading ? 240 : 600, top, heading ? 7000 : 6640, kHeights[k]);
    top += kHeights[k] + 60;
  }
  // The doubled ampersand shows as a single one; alone it would mark an access key.
  const char* pointers[4] = {" CALC && CUSTOMIZE TAB ", "INPUT TAB", "This screen", "RESULTS TAB"};
  // The text each pointer stands beside. Its Top is read back, so this loop has to follow the one
  // that places the texts.
  const int pointerRows[4] = {1, 4, 5, 7};
  for (int k = 0; k < 4; ++k) {
    Label10(k).SetContainer(&FrInfo);
    Label10(k).SetCaption(pointers[k]);
    Label10(k).Move(7440, Label3(pointerRows[k]).Top(), 2000, 255);
  }
  Check2.SetContainer(&FrInfo);
  Check2.SetCaption("Do not show this message at next startup");
  Check2.Move(240, 5760, 5000, 285);
}

void frm_ProjReFerenCe::Wire() {
  On().Load = [this] { FormLoad(); };
  On().Activate = [this] { FormActivate(); };
  // Only program code unloads the window (closing the project, starting a calculation).
  On().Unload = [this](bool& cancel) {
    // Code that unloads the window must set ProgramUnload beforehand, or its unload is cancelled
    // as well.
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  CmdContinue.On().Click = [this](int) { Continue(); };
  CmdBack.On().Click = [this](int) { Back(); };
  Check1.On().Click = [this](int) { AddresseeClicked(); };
  ChkCustLine.On().Click = [this](int) { CustomVesselsClicked(); };
  SSTab1.On().TabClick = [this](int, int) { TabChanged(); };
  // A click selects the whole text, so typing replaces it. The focus is set only on a usable box
  // of a shown window, because the platform raises an error otherwise.
  Text1.On().Click = [this](int index) {
    ui::TextBox& box = Text1(index);
    if (box.Usable() && IsShown()) box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
  };
  PicPlenzo.On().Click = [this](int) { services_.ShowAbout(); };
}

// Puts the window in its starting state: pictures, the designer's reference in the first box, and
// the tabs and custom vessel box as the process permits. Read, Put and RestoreSnapshot load the
// window before they touch the controls, so that what is set here does not overwrite their values.
void frm_ProjReFerenCe::FormLoad() {
  // The program never changes its current folder: files are found in RunState.StartFolder.
  listsAvailable_ = false;
  services_.CenterOnMainForm(*this);
  const fs::path logo = state_.RunState.StartFolder / kLogoFile;
  // With an error code the file test does not throw; a file that cannot be examined counts as
  // absent and the picture is left out.
  std::error_code ec;
  // The window works without its logo.
  if (fs::is_regular_file(logo, ec)) PicPlenzo.SetPicture(logo.string());
  // The pictures of the design-type tabs, drawn by the picture generator.
  const char* tabPictures[3] = {"kpronew.bmp", "kproeval.bmp", "kproretro.bmp"};
  for (int tab = 0; tab < 3; ++tab) {
    const fs::path file = state_.RunState.StartFolder / tabPictures[tab];
    if (fs::is_regular_file(file, ec)) PicKpro(tab).SetPicture(file.string());
  }
  // The hook may be unset, so it is tested before the call; without it the box starts empty.
  Text1(0).SetText(hooks_.DesignerReference ? Trim(hooks_.DesignerReference()) : std::string());
  services_.SetStatusPanel(shell::names::PanelProgStep, state_.RunState.ProcessTitle);
  // This process gets neither custom vessels nor the retrofit tab.
  if (Process() == core::process::OrganicScavenger) {
    ChkCustLine.SetEnabled(false);
    SSTab1.SetTabEnabled(2, false);
  }
  // A project being read selects its saved tab itself; the tabs stay open to the engineer.
  if (state_.RunState.DesignType <= core::design_type::None) SSTab1.SetTab(0);
  // When this is skipped, listsAvailable_ stays false from the start of the load and the box keeps
  // the state it has.
  if (Process() != core::process::BrackishSoftening && state_.RunState.CustomVesselMode != core::custom_vessels::None)
    CheckCustomVesselLists();
  if (Process() == core::process::CondensatePolishing) SSTab1.SetTabEnabled(2, false);
}

// Counts the lists of the unit system in force, so the answer can change when the units are
// switched.
int frm_ProjReFerenCe::CountVesselLists() const {
  return static_cast<int>(
      core::VesselListFile::ListNames(state_.RunState.StartFolder, core::IsSet(state_.UnitSystem.Metric)).size());
}

void frm_ProjReFerenCe::CheckCustomVesselLists() {
  // The result is remembered because TabChanged consults it later without looking in the folder
  // again.
  listsAvailable_ = CountVesselLists() > 0 && !NoCustomVessels(Process());
  ChkCustLine.SetEnabled(listsAvailable_);
}

void frm_ProjReFerenCe::FormActivate() {
  state_.RunState.ActiveForm = Name();
  // The information page needs both the status "O" and a stored flag other than 1, which is what
  // Continue writes when the user asks not to see the page again.
  if (LblStatus.Caption() == "O" && stores_.ReadWarnFlag(core::StoWarn::NavigateInfoHidden) != 1) {
    FrInfo.SetVisible(true);
  }
  // A list found here does not enable the box.
  if (CountVesselLists() == 0) ChkCustLine.SetEnabled(false);
}

// Lets one addressee box at most be ticked by hand: ticking the first disables the second and the
// reverse. Once both are empty, both are enabled again, so the choice can move to the other box.
void frm_ProjReFerenCe::AddresseeClicked() {
  if (Check1(0).Value() == 1) {
    Check1(1).SetEnabled(false);
  } else if (Check1(1).Value() == 1) {
    Check1(0).SetEnabled(false);
  }
  if (Check1(0).Value() == 0 && Check1(1).Value() == 0) {
    Check1(0).SetEnabled(true);
    Check1(1).SetEnabled(true);
  }
}

// Changes only what is shown. The design type and the custom vessel mode are settled from the tick
// later, in Continue.
void frm_ProjReFerenCe::CustomVesselsClicked() {
  const bool ticked = ChkCustLine.Value() == 1;
  Frame5.SetVisible(ticked);
  LblKPro(1).SetCaption(ticked ? "NPDc" : "NPD");
}

// Takes the design type from the current tab after resetting the project. Besides the tab's click,
// Continue calls it for processes where the user may not have clicked a tab.
void frm_ProjReFerenCe::TabChanged() {
  project_.ResetToNothing();
  switch (SSTab1.Tab()) {
    case 0:
      state_.RunState.DesignType = core::design_type::NewPlant;
      // On the new plant tab the tick is cleared only if lists were found on loading and the
      // process may use them; the other two tabs clear it in any case.
      if (listsAvailable_ && !NoCustomVessels(Process())) ChkCustLine.SetValue(0);
      break;
    case 1:
      state_.RunState.DesignType = core::design_type::Evaluation;
      ChkCustLine.SetValue(0);
      break;
    case 2:
      ChkCustLine.SetValue(0);
      state_.RunState.DesignType = core::design_type::Retrofit;
      break;
    default: break;
  }
}

// Shows the design type as it is at the moment of the call, so the type has to be set before.
void frm_ProjReFerenCe::ShowDesignType() {
  const DesignTypeCode code = CodeOf(state_.RunState.DesignType);
  ui::StatusBar& status = shell_.Main().StatusBar2;
  status.SetPanelText(std::string(shell::names::PanelDesignType), code.Text);
  status.SetPanelToolTip(4, code.ToolTip);
}

// One press does one stage, tested in this order: close the information page, leave directly for
// an ultrapure water process, turn to the design type page, or settle the choices and leave. The
// first three return early, so the run state for custom vessels and the menus change only in the
// last stage.
void frm_ProjReFerenCe::Continue() {
  core::RunState& run = state_.RunState;
  LblStatus.SetCaption("N");
  if (FrInfo.Visible()) {
    FrInfo.SetVisible(false);
    // Stored only when the box is ticked; an unticked box leaves the stored flag alone.
    if (Check2.Value() == 1) stores_.WriteWarnFlag(core::StoWarn::NavigateInfoHidden, 1);
    return;
  }
  // These processes are always designed as a new plant, so the type is set without asking, and the
  // custom vessel and menu steps below are not reached. The next window is loaded before this one
  // is hidden.
  if (core::IsUpw(Process())) {
    shell::InputRoad& road = services_.Road();
    road.Load(road.NextFrom(shell::form::frm_ProjReFerenCe));
    Hide();
    run.DesignType = core::design_type::NewPlant;
    ShowDesignType();
    road.ShowNext(shell::form::frm_ProjReFerenCe);
    return;
  }
  // The first press on the references only turns the page; the next one finds the frame visible
  // and goes on.
  if (!Frame1.Visible() && !NoDesignTypePage(Process())) {
    Frame1.SetVisible(true);
    SetCaption(kDesignTypeCaption);
    return;
  }
  // Applies when no design type has been set yet. Tabs count from 0 and types from 1, so tab 2
  // gives 3, the retrofit.
  if (run.DesignType < core::design_type::NewPlant) run.DesignType = static_cast<std::int16_t>(SSTab1.Tab() + 1);
  // Has to come before the custom vessel box is read, because TabChanged can clear its tick.
  if (NoDesignTypePage(Process()) || core::IsAdsorber(Process())) TabChanged();

  if (ChkCustLine.Value() == 0) {
    run.CustomVesselMode = core::custom_vessels::None;
  } else if (run.DesignType == core::design_type::NewPlant) {
    run.CustomVesselMode = core::custom_vessels::Single;
    // Automatic selection opens the tuning of custom vessels and closes the change of diameters;
    // manual selection closes the tuning.
    if (OptCustVessel(1).Value()) {
      run.VesselSelect = core::vessel_select::Automatic;
      services_.SetNavigation(core::nav::CustomVesselTuning, true);
      services_.SetNavigation(core::nav::ChangeDiameters, false);
    } else {
      run.VesselSelect = core::vessel_select::None;
      services_.SetNavigation(core::nav::CustomVesselTuning, false);
    }
    // Set last in this branch, since the branch was chosen by the plain new plant type. From here
    // on the status panel shows "NPDc" instead of "NPD".
    run.DesignType = core::design_type::NewPlantCustomVessels;
  } else if (run.DesignType == core::design_type::Evaluation) {
    services_.SetNavigation(core::nav::CustomVesselTuning, false);
    run.CustomVesselMode = core::custom_vessels::None;
  }

  services_.SetMenuEnabled(shell::menu::Mnu_DelProject, false);
  ShowDesignType();
  Hide();
  if (run.DesignType != core::design_type::NewPlant) services_.SetNavigation(core::nav::ExistingPlant, false);
  services_.SetMenuEnabled(shell::menu::Mnu_DefoChange, false);
  // After the status panel: it keeps the code of the selected tab.
  if (run.ChangeWater == core::FlagTrue) run.DesignType = core::design_type::Evaluation;
  services_.SetMenuEnabled(shell::menu::Mnu_Default, true);
  // The unit system is locked once the design goes forward; Back unlocks it when it leaves the
  // window.
  services_.SetMenuEnabled(shell::menu::mnu_Metric, false);
  services_.SetMenuEnabled(shell::menu::Mnu_NonMetric, false);
  // Compares process numbers, so it relies on the order of the codes: a process numbered above
  // UpwSilicaBoron does not get the navigation here.
  if (Process() <= core::process::UpwSilicaBoron) services_.ShowNavigation(0);
  ShowNextWindow();
}

void frm_ProjReFerenCe::ShowNextWindow() {
  shell::InputRoad& road = services_.Road();
  // The feed water window is rearranged before the road shows the next window, so the user meets
  // it already adapted.
  if (Process() == core::process::BoronRemoval) AdaptFeedWaterForBoron();
  // The adsorber window is loaded afresh before it is shown.
  if (core::IsAdsorber(Process())) road.Load(road.NextFrom(shell::form::frm_ProjReFerenCe));
  road.ShowNext(shell::form::frm_ProjReFerenCe);
}

void frm_ProjReFerenCe::AdaptFeedWaterForBoron() { water::ArrangeFeedWaterForBoron(TheUi()); }

// From the design type page it only returns to the references. From there it leaves the window,
// frees the choice of units again and shows the quick selection, unless a stored flag hides it.
void frm_ProjReFerenCe::Back() {
  if (Frame1.Visible()) {
    Frame1.SetVisible(false);
    return;
  }
  Hide();
  services_.SetMenuEnabled(shell::menu::mnu_Metric, true);
  services_.SetMenuEnabled(shell::menu::Mnu_NonMetric, true);
  if (stores_.ReadWarnFlag(core::StoWarn::QuickSelectionHidden) == 0) {
    project_.QuickSelection().Show();
  }
}

// Writes twelve lines by position: eight texts, two ticks, a fixed word and the title.
// RestoreSnapshot reads them in the same order, so a line added or removed here has to be matched
// there. The design tab and the custom vessel choice are not among them.
void frm_ProjReFerenCe::WriteSnapshot(core::SnapshotWriter& out) {
  for (int k = 0; k <= 7; ++k) out.Line(Text1(k).Text());
  for (int k = 0; k <= 1; ++k) out.Line(std::to_string(Check1(k).Value()));
  out.Line("Nothing");
  out.Line(Combo2.Text());
}

void frm_ProjReFerenCe::RestoreSnapshot(core::SnapshotReader& in) {
  // A window already loaded keeps what it shows; the snapshot fills only one that has not been
  // opened yet.
  if (Loaded()) return;
  Load();
  core::StepGuard steps(Skips());
  auto line = [&](auto&& apply) {
    // When the snapshot has run out of lines, the control keeps the value it got on loading.
    if (std::optional<std::string> text = in.Next()) steps.Run([&] { apply(*text); });
  };
  for (int k = 0; k <= 7; ++k) line([&](const std::string& t) { Text1(k).SetText(t); });
  for (int k = 0; k <= 1; ++k) line([&](const std::string& t) { Check1(k).SetValue(t == "1" ? 1 : 0); });
  // Reads past the fixed word "Nothing"; without this the title list would receive it.
  in.Next();
  line([&](const std::string& t) { Combo2.SetText(t); });
}

// Collects the entries from the controls, loading the window if need be; an unloaded window
// therefore answers with its starting values.
core::ReferenceInputs frm_ProjReFerenCe::Read() {
  Load();
  core::ReferenceInputs in;
  in.Status = LblStatus.Caption();
  for (int k = 0; k < core::reference_line::Count; ++k) in.Line(k) = Text1(k).Text();
  in.EngineeringAddressee = Check1(0).Value();
  in.PlantUserAddressee = Check1(1).Value();
  in.Courtesy = Combo2.Text();
  in.DesignTab = SSTab1.Tab();
  in.CustomVessels = ChkCustLine.Value();
  for (int k = 0; k <= 1; ++k) {
    // If neither option is set, VesselSelection keeps the value it was created with.
    if (OptCustVessel(k).Value()) in.VesselSelection = k;
  }
  return in;
}

// Fills the controls from the given entries. The order of the steps matters because the handlers
// react to them: TabChanged can clear the custom vessel tick, and AddresseeClicked enables or
// disables the addressee boxes.
void frm_ProjReFerenCe::Put(const core::ReferenceInputs& in) {
  Load();
  core::StepGuard steps(Skips());
  auto check = [](ui::CheckBox& box, int value) {
    // A number that is no check box state is passed over and the box stays as it was.
    if (value >= 0 && value <= 2) box.SetValue(value);
  };
  auto selection = [&] {
    if (in.VesselSelection >= 0 && in.VesselSelection <= 1) OptCustVessel(in.VesselSelection).SetValue(true);
  };
  auto lines = [&] {
    for (int k = 0; k < core::reference_line::Count; ++k) steps.Run([&] { Text1(k).SetText(in.Line(k)); });
  };
  auto addressees = [&] {
    steps.Run([&] { check(Check1(0), in.EngineeringAddressee); });
    steps.Run([&] { check(Check1(1), in.PlantUserAddressee); });
  };
  auto tab = [&] { SSTab1.SetTab(in.DesignTab); };
  steps.Run([&] { LblStatus.SetCaption(in.Status); });
  // The older order sets the custom vessel choice before the tab, so a tab change that follows can
  // still clear the tick.
  if (in.Order == core::ReferenceInputs::PutOrder::Older) {
    steps.Run([&] { check(ChkCustLine, in.CustomVessels); });
    steps.Run(selection);
    steps.Run(tab);
    lines();
    addressees();
    return;
  }
  lines();
  steps.Run(tab);
  addressees();
  // In this order the custom vessel choice comes after the tab, so the tab change cannot undo it.
  steps.Run([&] {
    check(ChkCustLine, in.CustomVessels);
    selection();
  });
}

// Takes the entries from the held snapshot if there is one, otherwise from the section read
// through the inputs. Unlike Read, it neither loads the window nor looks at its controls itself.
core::ReferenceInputs frm_ProjReFerenCe::Held() const {
  return core::HeldReference(inputs_.HoldsSnapshot() ? inputs_.HeldSection(core::Section::Reference)
                                                     : inputs_.ReadSection(core::Section::Reference));
}

}  // namespace plz::projectfile
