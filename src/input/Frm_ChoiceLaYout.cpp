/*
 * Builds and runs the window in which the engineer picks the regeneration system, inert layer and
 * vessels of the cation and anion sides, the polishing stage and the organic scavenger. The
 * constructor lays out and wires the controls; loading then presets the choices that the process
 * in the design state calls for, and activation locks the lists until a system is clicked. From
 * there a choice travels as list texts: Choices hands them to the design, while the snapshot and
 * the input book page save and restore them. Both of these walk one table of list names in a fixed
 * order, because setting a list runs its click rules and may change another list.
 */
#include "input/Frm_ChoiceLaYout.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/Temporarily.h"
#include "input/FormHelpers.h"
#include "input/InputPageParts.h"
#include "input/OlderLayoutRules.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {

namespace {

constexpr int kLayoutHelpTopic = 10;
constexpr int kLayoutStep = core::nav::Layout;
constexpr int kCalculateSame = core::nav::CalculateSame;

constexpr int kListRowHeight = 210;  // a list row in the window's font, in twips
// Row positions matter in these arrays: Select and Is address the rows by the index constants of
// Sys, Inert, CatVes, AnVes and Polish, so a row put in the middle would shift the meaning of
// those after it. The wording matters too, since a snapshot finds its row again by exact text,
// down to the double blank in "[WAC  SAC]".
constexpr const char* kSystems[] = {"Strativ",    "Packed Bed", "Air Block", "Water Block",
                                    "Co-Current", "Working MB", "U.F.D"};
constexpr const char* kInert[] = {"None", "IN-8", "IN-7", "I.X.layer"};
constexpr const char* kCationVessels[] = {"None", "[WAC]", "[SAC]", "[WAC] - [SAC]", "[WAC  SAC]", "[WAC | SAC]"};
constexpr const char* kAnionVessels[] = {
    "None", "[WBA]", "[SBA]", "[WBA] - [SBA]", "[WBA  SBA]", "[WBA | SBA]", "[WBA] - [WBA  SBA]"};
constexpr const char* kPolishing[] = {"None", "[MB]", "[SAC] - [SBA]", "[WAC]", "[SAC]"};

// Copies the texts of the rows and, if a row is selected, its index. A list without a selection
// gives an empty Selected, which keeps "nothing chosen" apart from a choice of row 0.
design::ListChoice ChoiceOf(const ui::ListBox& list) {
  design::ListChoice choice;
  for (int k = 0; k < list.ListCount(); ++k) choice.Items.push_back(list.List(k));
  if (list.ListIndex() >= 0) choice.Selected.push_back(static_cast<std::int16_t>(list.ListIndex()));
  return choice;
}

}  // namespace

Frm_ChoiceLaYout::Frm_ChoiceLaYout(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
                                   shell::MessageInputs& messageInputs, shell::Frm_ShowVessel& pictures,
                                   const water::FeedWaterReading& feed, shell::WindowServices& services,
                                   ChoiceLayoutHooks& hooks, core::InputBook& entries,
                                   const core::InputSections& inputs)
    : WizardStep(ui, shell::form::Frm_ChoiceLaYout, state, messages, services, kLayoutHelpTopic),
      state_(state),
      messages_(messages),
      messageInputs_(messageInputs),
      pictures_(pictures),
      feed_(feed),
      services_(services),
      hooks_(hooks),
      entries_(entries),
      inputs_(inputs) {
  // Design comes before Wire, so presets such as Option4(0) cannot reach a handler while the
  // controls are still being set up. Paint comes last, when the lists have their rows and the
  // handlers are attached.
  Design();
  Wire();
  entries_.Layout.Paint(*this);
}

// The input book is used once more here, so it must still exist when the window is destroyed.
Frm_ChoiceLaYout::~Frm_ChoiceLaYout() { entries_.Layout.Unpaint(*this); }

void Frm_ChoiceLaYout::Design() {
  SetCaption("Regeneration System and Layout selection");
  SetClientSize(9600, 7400);
  // Room for the panels below inside its border.
  Frame9.Move(120, 120, 7205, 5720);
  Label1.SetCaption("Cation Exchanger Stage");
  Label2.SetCaption("Anion Exchanger Stage");
  Label1.SetContainer(&Frame9);
  Label2.SetContainer(&Frame9);
  Label1.Move(600, 100, 2800, 255);
  Label2.Move(4100, 100, 2800, 255);
  const char* captions[] = {"Regeneration system ",  " Regeneration system", "Inert resin top layer",
                            "Inert resin top layer", "Cation vessel",        "Anion vessel"};
  for (int k = 0; k <= 5; ++k) {
    Label5(k).SetCaption(captions[k]);
    Label5(k).SetContainer(&Frame9);
  }
  // Over the regeneration-system and inert-layer lists of each side.
  Label5(0).Move(600, 380, 2800, 220);
  Label5(1).Move(4100, 380, 2800, 220);
  Label5(2).Move(600, 2660, 2800, 220);
  Label5(3).Move(4100, 2660, 2800, 220);
  Label5(4).SetVisible(false);  // Label3 and Label4 carry the vessel captions
  Label5(5).SetVisible(false);

  for (ui::ListBox* list : {&LstSysCat, &LstSysAn}) {
    for (const char* item : kSystems) list->AddItem(item);
  }
  for (ui::ListBox* list : {&LstInCat, &LstInAn}) {
    for (const char* item : kInert) list->AddItem(item);
  }
  for (const char* item : kCationVessels) LstVesCat.AddItem(item);
  for (const char* item : kAnionVessels) LstVesAn.AddItem(item);
  for (ui::ListBox* list : {&LstSysWAC, &LstSysWBA}) {
    list->AddItem("Co-Current");
    list->SetVisible(false);
  }
  // Each list as high as its rows, so that none needs a scroll bar.
  auto rows = [](int n) { return 60 + n * kListRowHeight; };
  // rows(7) is 60 + 7 * 210 = 1530, so this list ends at 2130, just above the WAC list at 2160.
  // One more row would make it end at 2340 and overlap, so a longer list means moving what stands
  // below it.
  LstSysCat.Move(600, 600, 2800, rows(7));
  // Co-Current and, while shown, the system of the side.
  LstSysWAC.Move(600, 2160, 2800, rows(2));
  LstInCat.Move(600, 2880, 2800, rows(4));
  LstVesCat.Move(600, 4040, 2800, rows(6));
  LstSysAn.Move(4100, 600, 2800, rows(7));
  LstSysWBA.Move(4100, 2160, 2800, rows(2));
  LstInAn.Move(4100, 2880, 2800, rows(4));
  LstVesAn.Move(4100, 4040, 2800, rows(7));
  for (ui::ListBox* list :
       {&LstSysCat, &LstSysWAC, &LstInCat, &LstVesCat, &LstSysAn, &LstSysWBA, &LstInAn, &LstVesAn}) {
    list->SetContainer(&Frame9);
  }
  // The side labels stand left of the system lists they name.
  const char* sides[] = {"SAC", "WAC", "SBA", "WBA"};
  for (int k = 0; k <= 3; ++k) {
    Label12(k).SetCaption(sides[k]);
    Label12(k).SetContainer(&Frame9);
    // k / 2 gives the side and k % 2 the system list: k = 0 lands at (130, 600) beside LstSysCat,
    // k = 1 at (130, 2160) beside LstSysWAC, and k = 2 and 3 at the same heights in the anion
    // column, at 3630.
    Label12(k).Move(k < 2 ? 130 : 3630, k % 2 == 0 ? 600 : 2160, 440, 255);
    Label12(k).SetVisible(false);
  }
  Label13.SetCaption("[Mixed-Bed]");
  Label13.SetContainer(&Frame9);
  Label13.Move(600, 4240, 6300, 400);
  // The mixed-bed label and Check1 below it share the area of the vessel lists, which reach from
  // 4040 down to 5570 on the anion side, so they start hidden.
  Label13.SetVisible(false);
  Check1.SetCaption("Use of fully regenerated ready-to-use resins");
  Check1.SetContainer(&Frame9);
  Check1.Move(600, 4840, 6300, 300);
  Check1.SetVisible(false);
  Label3.SetCaption("Cation vessel");
  Label4.SetCaption("Anion vessel");
  Label3.SetContainer(&Frame9);
  Label4.SetContainer(&Frame9);
  Label3.Move(600, 3820, 2800, 220);
  Label4.Move(4100, 3820, 2800, 220);

  // The "Out of Selection" panels, one per side, inside the frame's border.
  Frame8.SetContainer(&Frame9);
  // The panel starts as a strip 100 wide. InitLayoutDefaults widens it to cover the column when
  // the side is out of use; until then the image at 1300 and the text at 200 lie outside it.
  Frame8.Move(30, 30, 100, 5660);
  Frame6.SetContainer(&Frame9);
  Frame6.Move(3500, 30, 100, 5560);
  for (int k = 0; k <= 1; ++k) {
    ui::Frame& panel = k == 0 ? Frame8 : Frame6;
    panel.SetVisible(false);
    ImgOut(k).SetContainer(&panel);
    ImgOut(k).Move(1300, 1700, 800, 800);
    LblOut(k).SetContainer(&panel);
    LblOut(k).SetCaption("Out of Selection");
    LblOut(k).SetAlignment(2);
    LblOut(k).Move(200, 2600, 3000, 300);
  }

  // The polishing frame lies over the anion column.
  Frame4.SetContainer(&Frame9);
  Frame4.Move(3500, 30, 3675, 5660);
  Frame4.SetVisible(false);
  Label6.SetCaption("Polishing Stage");
  Label6.SetContainer(&Frame4);
  Label6.Move(600, 100, 2800, 255);
  for (const char* item : kPolishing) LstPolish.AddItem(item);
  LstPolish.SetContainer(&Frame4);
  LstPolish.Move(600, 600, 2800, 1300);
  Label7.SetCaption("  Polishing stage regeneration  ");
  Label7.SetContainer(&Frame4);
  Label7.Move(600, 2150, 2900, 255);
  const char* regen[] = {"Thoroughfare", "Periodic", "Use of fully regenerated ready-to-use resins"};
  for (int k = 0; k <= 2; ++k) {
    Option1(k).SetCaption(regen[k]);
    Option1(k).SetContainer(&Frame4);
    Option1(k).Move(600, 2500 + k * 380, 2950, k == 2 ? 500 : 300);
    // The three regeneration choices start locked. OfferPolishRegenerations enables the second and
    // third once a polishing stage is selected.
    Option1(k).SetEnabled(false);
  }
  Option1(1).SetValue(true);

  Frame5.SetCaption("Organic Scavenger");
  Frame5.Move(7400, 120, 2100, 1500);
  const char* positions[] = {"&None", "In &front of DI line", "Behind &WAC"};
  for (int k = 0; k <= 2; ++k) {
    Option4(k).SetCaption(positions[k]);
    Option4(k).SetContainer(&Frame5);
    Option4(k).Move(120, 330 + k * 360, 1860, 300);
  }
  Option4(0).SetValue(true);

  // Right of the layout area, under the scavenger: the bulb with its close button, the
  // polishing and unlock buttons, the logo; Back and Continue along the bottom.
  PicBulb.Move(7400, 1800, 600, 600);
  CmdBulb.SetCaption("&X");
  CmdBulb.Move(8100, 1800, 400, 375);
  CmdPolish.SetCaption("&Polishing stage");
  CmdPolish.Move(7400, 2600, 2100, 450);
  CmdUnlock.SetCaption("&Unlock");
  CmdUnlock.Move(7400, 3200, 2100, 450);
  PicPlenzo.Move(7400, 4500, 1300, 750);
  LblF1.SetCaption("F1");
  LblF1.Move(9000, 4500, 400, 255);
  Check2.SetCaption("&Display picture on vessel selection");
  Check2.Move(120, 5920, 4000, 300);
  CmdBack.SetCaption("&Back");
  CmdBack.Move(6200, 6700, 1500, 450);
  CmdContinue.SetCaption("&Continue");
  CmdContinue.Move(7900, 6700, 1500, 450);
}

void Frm_ChoiceLaYout::Wire() {
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  LstSysCat.On().Click = [this](int) { LstSysCat_Click(); };
  LstSysAn.On().Click = [this](int) { LstSysAn_Click(); };
  // An inert layer picked by hand takes away the suggestion bulb and blocks the calculate-same
  // step before the inert rules run for this side; true stands for the cation side, false for the
  // anion side.
  LstInCat.On().Click = [this](int) {
    HideDefaultBulb();
    DisableCalculateSame();
    InertRules(true);
  };
  LstInAn.On().Click = [this](int) {
    HideDefaultBulb();
    DisableCalculateSame();
    InertRules(false);
  };
  LstVesCat.On().Click = [this](int) { LstVesCat_Click(); };
  LstVesAn.On().Click = [this](int) { LstVesAn_Click(); };
  LstSysWAC.On().Click = [this](int) { ShowCationVesselPicture(); };
  LstSysWBA.On().Click = [this](int) { ShowAnionVesselPicture(); };
  LstPolish.On().Click = [this](int) { LstPolish_Click(); };
  Option4.On().Click = [this](int) { Option4_Click(); };
  CmdPolish.On().Click = [this](int) { CmdPolish_Click(); };
  PicBulb.On().Click = [this](int) { ApplySuggestedLayout(); };
  CmdBulb.On().Click = [this](int) { ApplySuggestedLayout(); };
  CmdUnlock.On().Click = [this](int) { CmdUnlock_Click(); };
  CmdContinue.On().Click = [this](int) { CmdContinue_Click(); };
  CmdBack.On().Click = [this](int) { CmdBack_Click(); };
  ShareStepControls({PicPlenzo, LblF1, &PicBulb, CmdBack, CmdContinue});
  Label3.On().Click = [this](int) {
    // Nitrate removal has its cation column covered by the panel, so there is no cation vessel to
    // picture.
    if (state_.RunState.ProcessCode == core::process::NitrateRemoval) return;
    PreviewForced = true;
    ShowCationVesselPicture();
  };
  Label4.On().Click = [this](int) {
    if (IsOneOfProcesses({2, 5}) || state_.PlantConfig.CationLayout == core::cation_layout::Wac) return;
    PreviewForced = true;
    ShowAnionVesselPicture();
  };
  // Message 80 adds its last line while the separate WAC layout is chosen.
  messageInputs_.SetCondition("wacsacselected", [this] { return Loaded() && Is(LstVesCat, CatVes::WacSac); });
}

// ---- Loading and activation ----

void Frm_ChoiceLaYout::OnLoad() {
  const int process = state_.RunState.ProcessCode;
  core::StepGuard steps(Skips());
  PreviewLoaded = false;
  PreviewForced = false;
  PictureShownOver = false;
  quietWba_ = false;
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  steps.Run([&] { services_.SetNavigation(kLayoutStep, true); });
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  steps.Run([&] { PicBulb.SetPicture((state_.RunState.StartFolder / "bulb.bmp").string()); });
  // The defaults must be in place before the steps below, which hide controls and select the
  // polishing row on top of them.
  steps.Run([&] { InitLayoutDefaults(); });
  // The suggestion behind the bulb fills both columns, with a SAC vessel and a layered anion
  // vessel. The three processes tested here have one of the columns covered, so the bulb is taken
  // away.
  if (state_.PlantConfig.CationLayout == core::cation_layout::Wac ||
      OneOf(process,
            {core::process::Softening, core::process::DealkalisationSoftening, core::process::NitrateRemoval})) {
    PicBulb.SetVisible(false);
    CmdBulb.SetVisible(false);
  }
  // OnActivate makes this test again, so a design type changed after loading still hides the
  // button. Neither of the two places shows it again.
  if (state_.RunState.CustomVesselMode != core::custom_vessels::None ||
      state_.RunState.DesignType != core::design_type::NewPlant)
    CmdPolish.SetVisible(false);
  if (process == core::process::DiPolishing) {
    CmdPolish.SetVisible(false);
    // Needed although InitLayoutDefaults has already selected the mixed bed for this process: for
    // anything but a new plant it ends by setting the list to None, and this puts the mixed bed
    // back.
    steps.Run([&] { Select(LstPolish, Polish::Mb); });
  } else {
    steps.Run([&] { Select(LstPolish, Polish::None); });
  }
  if (process == core::process::RoPermeate) Frame5.SetVisible(false);
}

void Frm_ChoiceLaYout::OnActivate() {
  const int process = state_.RunState.ProcessCode;
  const int designType = state_.RunState.DesignType;
  state_.RunState.ActiveForm = Name();
  pictures_.Unload();
  services_.SetNavigation(kLayoutStep, true);
  // Back from a vessel picture the engineer goes on with the lists as they were: only a new
  // arrival at the step locks them until a system is clicked.
  const bool backFromPicture = PictureShownOver;
  // The flag serves one activation. Its copy above decides about the locking, and the next
  // activation counts as a new arrival unless a picture has been shown in between.
  PictureShownOver = false;
  if (!backFromPicture) {
    for (ui::ListBox* list : {&LstInCat, &LstVesCat, &LstInAn, &LstVesAn}) list->SetEnabled(false);
  }
  // InitLayoutDefaults has fixed brackish softening to co-current and locked this list; enabling
  // it for that process here would undo the lock.
  LstSysCat.SetEnabled(process != core::process::BrackishSoftening);
  LstSysAn.SetEnabled(true);
  if (state_.RunState.CustomVesselMode != core::custom_vessels::None || designType != core::design_type::NewPlant)
    CmdPolish.SetVisible(false);
  Frame5.SetVisible(
      designType == core::design_type::NewPlant ||
      ((designType == core::design_type::Evaluation || designType == core::design_type::NewPlantCustomVessels) &&
       process == core::process::OrganicScavenger));
}

void Frm_ChoiceLaYout::InitLayoutDefaults() {
  // Presets the window for the process: the side that is not used is covered by its panel and the
  // other side gets its usual vessel, inert layer and system. A process without a branch here
  // keeps its lists unselected, except for the polishing rule at the end.
  const int process = state_.RunState.ProcessCode;
  // A width of 0 means that the side stays in use and just the strip appears. With 3400 the
  // caption, which runs from 200 to 3200 inside the panel, fits; on a strip 100 wide neither image
  // nor caption would.
  auto cationPanel = [this](int width) {
    Frame8.SetVisible(true);
    if (width > 0) Frame8.SetWidth(width);
    // A strip left at its design width shows no caption.
    ImgOut(0).SetVisible(width > 0);
    LblOut(0).SetVisible(width > 0);
  };
  auto anionPanel = [this] {
    Frame6.SetVisible(true);
    // The same width as the polishing frame: from 3500 to 7175, which covers the anion column and
    // stays inside Frame9, 7205 wide.
    Frame6.SetWidth(3675);
  };
  auto noExtras = [this] {
    Frame5.SetEnabled(false);
    CmdPolish.SetVisible(false);
  };
  auto cationSide = [this](int vessel, bool lockSystem) {
    Select(LstVesCat, vessel);
    Select(LstInCat, Inert::None);
    Select(LstSysCat, Sys::CoCurrent);
    // The lock follows the selection, so the list shows co-current but no longer accepts another
    // system.
    if (lockSystem) LstSysCat.SetEnabled(false);
  };
  if (process == core::process::Softening || process == core::process::DealkalisationWac ||
      process == core::process::SofteningWac || process == core::process::BrackishSoftening) {
    cationSide(CatVes::Wac, process == core::process::BrackishSoftening);
    anionPanel();
    noExtras();
  } else if (process == core::process::DealkalisationSba || process == core::process::NitrateRemoval) {
    cationPanel(3400);
    Select(LstVesAn, AnVes::Sba);
    Select(LstInAn, Inert::None);
    // For nitrate removal this branch presets the vessel and the inert layer but no system, so
    // that choice is left to the engineer.
    if (process == core::process::DealkalisationSba) Select(LstSysAn, Sys::CoCurrent);
    noExtras();
  } else if (process == core::process::DealkalisationSoftening) {
    cationSide(CatVes::WacSac, false);
    anionPanel();
    noExtras();
  } else if (process == core::process::RoPermeate) {
    Select(LstVesCat, CatVes::Sac);
    Select(LstVesAn, AnVes::Sba);
  } else if (process == core::process::DiPolishing) {
    cationPanel(3400);
    // Goes through the button's handler so that frame and caption change together. The handler is
    // a toggle, so this opens the frame because the caption is still the one Design gave it;
    // OnLoad then hides the button, and the frame stays open.
    CmdPolish_Click();
    Frame5.SetEnabled(false);
    Select(LstPolish, Polish::Mb);
  } else if (core::IsPlating(process)) {
    cationSide(CatVes::Wac, false);
    cationPanel(0);
    Select(LstVesAn, process == core::process::PlatingRinse ? AnVes::None : AnVes::WbaSba);
    Select(LstInAn, Inert::None);
    Select(LstSysAn, Sys::CoCurrent);
    noExtras();
  }
  if (state_.RunState.DesignType != core::design_type::NewPlant) {
    CmdPolish.SetEnabled(false);
    Select(LstPolish, Polish::None);
  }
}

// ---- Small handlers ----

void Frm_ChoiceLaYout::ApplySuggestedLayout() {
  // An evaluation is offered Air Block, any other design type Strativ. The systems are set before
  // the vessels because the rules behind a system click may change other lists; in the reverse
  // order the suggested vessels could be lost.
  const int system = state_.RunState.DesignType == core::design_type::Evaluation ? Sys::AirBlock : Sys::Strativ;
  Select(LstSysCat, system);
  Select(LstSysAn, system);
  Select(LstVesCat, CatVes::Sac);
  Select(LstVesAn, AnVes::Layered);
  // By now the layout is selected, so a focus that cannot be given costs nothing but the focus.
  core::SkipOnFailure(Skips(), [&] { CmdContinue.SetFocus(); });
}

// Runs the system handlers again as if the selected rows had been clicked, which releases the
// lists that OnActivate locked without choosing another system. A side with no system selected is
// passed over and stays as it was.
void Frm_ChoiceLaYout::CmdUnlock_Click() {
  if (LstSysCat.ListIndex() >= 0) LstSysCat_Click();
  if (LstSysAn.ListIndex() >= 0) LstSysAn_Click();
}

void Frm_ChoiceLaYout::CmdBack_Click() {
  Hide();
  services_.Road().ShowBack(shell::form::Frm_ChoiceLaYout);
}

void Frm_ChoiceLaYout::CmdPolish_Click() {
  // The caption is the toggle's memory: "&Hide Polishing stage" gives "&HIDE", so the frame is
  // open, while "&Polishing stage" gives "&POLI". Changing the first five characters of either
  // caption means changing this test as well.
  std::string head = CmdPolish.Caption().substr(0, 5);
  // The lambda takes unsigned char because toupper is undefined for negative character values.
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::toupper(c); });
  if (head != "&HIDE") {
    Frame4.SetVisible(true);
    CmdPolish.SetCaption("&Hide Polishing stage");
  } else {
    Frame4.SetVisible(false);
    CmdPolish.SetCaption("&Polishing stage");
  }
}

void Frm_ChoiceLaYout::HideDefaultBulb() {
  PicBulb.SetVisible(false);
  CmdBulb.SetVisible(false);
}

// ---- The choices ----

design::ProcessChoiceInput::LayoutWindow Frm_ChoiceLaYout::Choices() const {
  // Reads the controls directly. Call it on a loaded window, since touching a control of an
  // unloaded one loads it and runs the load rules.
  design::ProcessChoiceInput::LayoutWindow layout;
  layout.Option4 = static_cast<std::int16_t>(Scavenger());
  layout.LstVesCat = ChoiceOf(LstVesCat);
  layout.LstVesAn = ChoiceOf(LstVesAn);
  layout.LstPolish = ChoiceOf(LstPolish);
  layout.LstSysCat = ChoiceOf(LstSysCat);
  layout.LstSysAn = ChoiceOf(LstSysAn);
  layout.LstInCat = ChoiceOf(LstInCat);
  layout.LstInAn = ChoiceOf(LstInAn);
  layout.LstSysWAC = ChoiceOf(LstSysWAC);
  layout.LstSysWBA = ChoiceOf(LstSysWBA);
  layout.Check1 = Check1.Value() == 1;
  layout.Option1_2 = Option1(2).Value();
  return layout;
}

// ---- Helpers ----

int Frm_ChoiceLaYout::Scavenger() const {
  for (int k = 0; k <= 2; ++k) {
    if (Option4(k).Value()) return k;
  }
  // 0 already stands for the button "&None", so -1 is what tells that no button is set.
  return -1;
}

void Frm_ChoiceLaYout::Select(ui::ListBox& list, int index) {
  // An index past the last row is ignored and the old selection stays: index 1 on a WAC system
  // list that holds just "Co-Current" changes nothing. A negative index passes the test, and -1
  // clears the selection.
  if (index < list.ListCount()) list.SetListIndex(index);
}

bool Frm_ChoiceLaYout::IsOneOfProcesses(std::initializer_list<int> processes) const {
  return OneOf(state_.RunState.ProcessCode, processes);
}

void Frm_ChoiceLaYout::DisableCalculateSame() { services_.SetNavigation(kCalculateSame, false); }

bool Frm_ChoiceLaYout::Ask(int message) {
  // The message object keeps the last answer, so it has to be read straight after Say, before
  // another message can replace it.
  Say(message);
  return messages_.TheMessage().Answered(ui::mb::Yes);
}

double Frm_ChoiceLaYout::Feed(FeedValue value) const { return feed_.Value(value); }

// ---- Working snapshot ----

namespace {
// In the order the project file keeps them; a click may refill a later list.
constexpr const char* kSnapshotLists[] = {"LstVesCat", "LstInCat",  "LstSysCat", "LstSysAn", "LstInAn",
                                          "LstVesAn",  "LstPolish", "LstSysWAC", "LstSysWBA"};

// The inert lists come before their systems, whose rules pick an inert layer of their own: the
// kept choice is set once more after the systems.
bool IsInertList(std::size_t k) { return k == 1 || k == 4; }
}  // namespace

void Frm_ChoiceLaYout::WriteSnapshot(core::SnapshotWriter& out) {
  // Reading a control would load the window and run its load rules; a window never shown has
  // no choice yet.
  if (!Loaded()) {
    // The number of lines must equal that of the loaded case: nine lists, then Option4, Option1
    // and Check1, twelve in all. The readers go by position, so one line more or less would shift
    // whatever follows.
    for (int k = 0; k < 9; ++k) out.Line("");
    for (int k = 0; k < 3; ++k) out.Line("0");
    return;
  }
  for (const char* name : kSnapshotLists) {
    auto* list = dynamic_cast<ui::ListBox*>(Find(name));
    // The text is kept and not the row number, because click rules may refill a list and move its
    // rows. An empty line stands for a list with nothing selected.
    out.Line(list != nullptr && list->ListIndex() >= 0 ? list->List(list->ListIndex()) : std::string());
  }
  for (ui::ControlArray<ui::OptionButton>* group : {&Option4, &Option1}) {
    int chosen = 0;
    for (int k = 0; k <= 2; ++k) {
      if ((*group)(k).Value()) chosen = k;
    }
    out.Line(std::to_string(chosen));
  }
  out.Line(std::to_string(Check1.Value()));
}

void Frm_ChoiceLaYout::RestoreSnapshot(core::SnapshotReader& in) {
  // Loading first lets OnLoad set its defaults now; if it ran later, it would overwrite the
  // restored choices.
  Load();
  core::StepGuard steps(Skips());
  // The lists are set to kept choices for this restore, also when a step throws.
  core::Temporarily<bool> restoring(restoring_, true);
  // A list saved without a choice may have been given one by another list's rules on the way
  // (the WAC system list fills and selects "Co-Current" when the layout comes before the
  // system): it ends as it was saved, with nothing selected.
  std::vector<ui::ListBox*> unchosen;
  std::vector<std::pair<const char*, std::string>> inert;
  // Selects the first row with exactly this text. If no row has it, the list keeps the selection
  // it had.
  auto choose = [&](const char* name, const std::string& text) {
    steps.Run([&] {
      auto* list = dynamic_cast<ui::ListBox*>(Find(name));
      if (list == nullptr) return;
      for (int k = 0; k < list->ListCount(); ++k) {
        if (list->List(k) == text) {
          list->SetListIndex(k);
          return;
        }
      }
    });
  };
  for (std::size_t k = 0; k < std::size(kSnapshotLists); ++k) {
    const char* name = kSnapshotLists[k];
    const std::optional<std::string> text = in.Next();
    // A missing line and an empty one differ: without a line the list keeps what loading and the
    // rules gave it, while an empty line puts it among those cleared at the end.
    if (!text || text->empty()) {
      if (text) {
        if (auto* list = dynamic_cast<ui::ListBox*>(Find(name))) unchosen.push_back(list);
      }
      continue;
    }
    choose(name, *text);
    if (IsInertList(k)) inert.emplace_back(name, *text);
  }
  for (const auto& [name, text] : inert) choose(name, text);
  for (ui::ControlArray<ui::OptionButton>* group : {&Option4, &Option1}) {
    const std::optional<std::string> text = in.Next();
    if (!text) continue;
    steps.Run([&] {
      const int k = core::ToInt16(core::ParseNumber(*text, Separators()));
      // A number outside 0 to 2 has no button and leaves the group as it is.
      if (k >= 0 && k <= 2) (*group)(k).SetValue(true);
    });
  }
  if (const std::optional<std::string> text = in.Next()) {
    steps.Run([&] {
      const int v = core::ToInt16(core::ParseNumber(*text, Separators()));
      if (v >= 0 && v <= 1) Check1.SetValue(v);
      // Check1 starts hidden and goes with the working mixed bed, so a restored choice of that
      // system has to bring the box back into view.
      if (LstSysCat.ListIndex() == Sys::WorkingMb) Check1.SetVisible(true);
    });
  }
  // Clearing waits until the other choices are set, because a list cleared inside the loop could
  // be given a selection again by the rules of a later one.
  for (ui::ListBox* list : unchosen) {
    if (list->ListIndex() >= 0) steps.Run([&] { list->SetListIndex(-1); });
  }
}

// ---- Input book page ----

namespace {
// The record's fields of the lists, in the order of kSnapshotLists.
constexpr std::optional<std::string> core::LayoutInputs::*kListFields[] = {
    &core::LayoutInputs::CationVessel, &core::LayoutInputs::CationInert, &core::LayoutInputs::CationSystem,
    &core::LayoutInputs::AnionSystem,  &core::LayoutInputs::AnionInert,  &core::LayoutInputs::AnionVessel,
    &core::LayoutInputs::Polishing,    &core::LayoutInputs::WacSystem,   &core::LayoutInputs::WbaSystem};
// This compares the lengths, not the order: entry k of one table must describe the same list as
// entry k of the other. A new list also needs the count of nine in WriteSnapshot raised and, if it
// shifts the inert lists, the indexes 1 and 4 in IsInertList changed.
static_assert(std::size(kListFields) == std::size(kSnapshotLists));

// Null when the form is not found or is of another type; the callers below then do nothing.
Frm_ChoiceLaYout* LayoutWindow(ui::Ui& ui) {
  return dynamic_cast<Frm_ChoiceLaYout*>(ui.FindForm(shell::form::Frm_ChoiceLaYout));
}
}  // namespace

// The member pointer names the list. &LayoutInputs::WacSystem, for instance, is entry 7 and so
// leads to LstSysWAC, where the last row is selected: row 1 of two, row 0 of one. An empty list
// gets -1, which is no selection.
void SelectLastLayoutEntry(ui::Ui& ui, std::optional<std::string> core::LayoutInputs::*list) {
  Frm_ChoiceLaYout* window = LayoutWindow(ui);
  if (window == nullptr) return;
  for (std::size_t k = 0; k < std::size(kListFields); ++k) {
    if (kListFields[k] != list) continue;
    if (auto* control = dynamic_cast<ui::ListBox*>(window->Find(kSnapshotLists[k])))
      control->SetListIndex(control->ListCount() - 1);
  }
}

// Enables and never disables: with None selected it returns and leaves the buttons as they are.
// The first button, "Thoroughfare", is not touched.
void OfferPolishRegenerations(ui::Ui& ui) {
  Frm_ChoiceLaYout* window = LayoutWindow(ui);
  if (window == nullptr || window->LstPolish.ListIndex() == Polish::None) return;
  window->Option1(1).SetEnabled(true);
  window->Option1(2).SetEnabled(true);
}

// Compares with the row texts after None, so "[SAC]" gives true and "[WBA]" false. "[WAC]" and
// "[SAC]" are cation vessel texts as well, so the caller must know that the key comes from the
// polishing list.
bool SelectsPolishingStage(const std::string& key) {
  for (int k = Polish::None + 1; k < static_cast<int>(std::size(kPolishing)); ++k) {
    if (key == kPolishing[k]) return true;
  }
  return false;
}

core::LayoutInputs Frm_ChoiceLaYout::Read() {
  // Unlike WriteSnapshot this loads a window that was never shown, so the record then holds the
  // defaults of the load and not blanks.
  Load();
  core::LayoutInputs r;
  for (std::size_t k = 0; k < std::size(kSnapshotLists); ++k) {
    if (auto* list = dynamic_cast<ui::ListBox*>(Find(kSnapshotLists[k]))) r.*kListFields[k] = SelectedText(*list);
  }
  r.Scavenger = SetMember(Option4, 0, 2);
  r.PolishRegeneration = SetMember(Option1, 0, 2);
  r.ReadyToUse = Check1.Value();
  return r;
}

void Frm_ChoiceLaYout::Put(const core::LayoutInputs& r) {
  core::StepGuard steps(Skips());
  steps.Run([&] { Load(); });
  // The lists are set to kept choices for this restore, also when a step throws.
  core::Temporarily<bool> restoring(restoring_, true);
  auto choose = [&](std::size_t k) {
    const std::optional<std::string>& text = r.*kListFields[k];
    // A field without text leaves its list alone, whereas RestoreSnapshot clears a list that was
    // saved empty.
    if (!text) return;
    steps.Run([&] {
      if (auto* list = dynamic_cast<ui::ListBox*>(Find(kSnapshotLists[k]))) SelectEveryEntry(*list, *text);
    });
  };
  for (std::size_t k = 0; k < std::size(kSnapshotLists); ++k) choose(k);
  // The second pass is for the two inert lists. The first pass sets the cation inert layer at
  // entry 1, and the system at entry 2 may replace it through its rules; this sets the kept layer
  // again.
  for (std::size_t k = 0; k < std::size(kSnapshotLists); ++k) {
    if (IsInertList(k)) choose(k);
  }
  steps.Run([&] { ChooseMember(Option4, r.Scavenger); });
  steps.Run([&] { ChooseMember(Option1, r.PolishRegeneration); });
  // -1 marks a record that says nothing about the box, so both its tick and its visibility stay as
  // they are.
  if (r.ReadyToUse == -1) return;
  steps.Run([&] {
    SetTicked(Check1, r.ReadyToUse);
    if (Is(LstSysCat, Sys::WorkingMb)) Check1.SetVisible(true);
  });
}

// Builds the record from the held section lines without touching a control, so the window need not
// be loaded. The reads must follow the order of WriteSnapshot; they stand in separate statements
// because each call of Next moves on by one line.
core::LayoutInputs Frm_ChoiceLaYout::Held() const {
  core::SnapshotReader in = HeldLines(inputs_, core::Section::Layout);
  core::LayoutInputs r;
  for (auto field : kListFields) r.*field = HeldText(in.Next());
  const core::NumberSeparators seps = Separators();
  r.Scavenger = HeldNumber(in.Next(), seps, -1);
  r.PolishRegeneration = HeldNumber(in.Next(), seps, -1);
  r.ReadyToUse = HeldNumber(in.Next(), seps, 0);
  return r;
}

// Puts back flags and leaves the controls alone. OnLoad sets the preview flags and quietWba_
// again, but not restoring_, which is otherwise raised for the length of a restore.
void Frm_ChoiceLaYout::ResetOwnFields() {
  PreviewLoaded = PreviewForced = false;
  quietWba_ = false;
  restoring_ = false;
}

}  // namespace plz::input
