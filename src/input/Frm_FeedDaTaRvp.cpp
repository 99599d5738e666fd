/*
 * Takes the description of a plant's vessels in seven columns of boxes sharing one index k, and
 * turns it into records of the vessel-size store. Loading adapts units, captions and ionic forms
 * to the design type and process; activation then arranges the columns for the plant layout and
 * enables what is left visible. Change handlers keep area and volume in step with the boxes and
 * reset CheckPass, while the focus handlers refuse unusable numbers. Boxes hold text in display
 * units, so GatherInputs divides by a unit factor and ShowStoredVessels multiplies by it. The
 * snapshot methods depend on one shared line order.
 */
#include "input/Frm_FeedDaTaRvp.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/FormHelpers.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {

namespace {

// Dark green marks the mixed-bed columns, bright green the cell for the buffer beads volume, and
// the pale red is the background FlagMaxHeight gives a swollen height.
constexpr ui::Colour kDarkGreen = ui::Rgb(0, 64, 0);
constexpr ui::Colour kGreen = ui::Rgb(0, 255, 0);
constexpr ui::Colour kFlagged = ui::Rgb(255, 192, 192);

// Design captions, caption colours and left edges of the seven columns.
constexpr const char* kCaptions[] = {"WAC", "LBC", "SAC", "WBA", "LBA", "SBA", "WBA"};
// The index is the column number, not the place on screen: column 6 stands at 6285, between column
// 2 at 5335 and column 3 at 7235. Neighbouring places are 950 apart, the frame width, so the
// frames touch without overlapping.
constexpr int kLefts[] = {3435, 4385, 5335, 7235, 8185, 9135, 6285};
constexpr int kFrameTop = 1000;
constexpr int kFrameWidth = 950;
constexpr int kFrameHeight = 4550;

// Rows of a column, frame-relative tops.
constexpr int kRowDia = 300, kRowWall = 650, kRowArea = 1000, kRowCyl = 1350, kRowRefH = 1700, kRowVol = 2050,
              kRowMaxH = 2400, kRowOptions = 2750, kRowCheck1 = 3450, kRowCheck2 = 4000;

}  // namespace

Frm_FeedDaTaRvp::Frm_FeedDaTaRvp(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                                 shell::MessageRoutine& messages, shell::MessageInputs& messageInputs,
                                 design::ResinSlots& slots, design::DesignRecords& records,
                                 shell::WindowServices& services, ExistingPlantHooks& hooks)
    : WizardStep(ui, shell::form::Frm_FeedDaTaRvp, state, messages, services, kHelpTopic),
      state_(state),
      stores_(stores),
      messages_(messages),
      slots_(slots),
      records_(records),
      services_(services),
      hooks_(hooks) {
  // Layout comes before wiring, so the default values set in Design reach no handler of this form.
  Design();
  Wire();
  // The bed-check message names the limits that the last check found.
  messageInputs.SetValue("MaxResinVolume",
                         [this] { return core::Format(0.99 * Num(Label8.Caption()), "##,##0", Separators()); });
  // Both callbacks capture this, so they may be called only while the form exists. They read the
  // label at the time of the call: a depth of 2000 in Label9 is reported as 1980 in metric units,
  // and 6.5 feet as 6.4 with one decimal.
  messageInputs.SetValue("MaxResinDepth", [this] {
    const bool metric = core::IsSet(state_.UnitSystem.Metric);
    return core::Format(0.99 * Num(Label9.Caption()), metric ? "##,##0" : "#0.0", Separators());
  });
}

// ---- Design ----

void Frm_FeedDaTaRvp::Design() {
  SetCaption("Existing plant description");
  SetClientSize(10300, 7750);
  SetBorderStyle(3);
  SetBackColor(kBackground);
  SetHelpContextID(kHelpTopic);

  PicPlenzo.Move(120, 60, 1200, 600);
  LblF1.SetCaption("F1");
  LblF1.SetToolTipText("Click to display relative help");
  LblF1.Move(9700, 120, 400, 255);
  Label16.SetCaption(
      "Please enter the size of each vessel. You can either input the resin height and have the volume "
      "calculated by Plenzo, or directly input the volume. Click the corresponding 'Resin volume' or "
      "'Resin height' boxes below.");
  Label16.SetWordWrap(true);
  Label16.Move(1500, 60, 8100, 600);
  Label7.SetCaption("Please, enter the characteristics of each vessel.");
  Label7.Move(1500, 680, 6000, 255);

  // Row captions and their units, shared by the columns.
  struct Row {
    // label indexes Label1 and unit indexes Label2. The two agree except in the swollen-height
    // row, where caption 7 goes with unit 6, so a new row needs both numbers.
    int label, unit, top;
    const char* caption;
    const char* metric;
  };
  const Row rows[] = {{0, 0, kRowDia, "Diameter", "mm"},
                      {4, 4, kRowWall, "Wall thickness", "mm"},
                      {5, 5, kRowArea, "Vessel area", "m²"},
                      {3, 3, kRowCyl, "Cylindrical height", "mm"},
                      {1, 1, kRowRefH, "Resin height *", "mm"},
                      {2, 2, kRowVol, "Resin volume", "liters"},
                      {7, 6, kRowMaxH, "Resin height as  swollen", "mm"}};
  for (const Row& r : rows) {
    Label1(r.label).SetCaption(r.caption);
    Label1(r.label).Move(120, kFrameTop + r.top, 2500, 285);
    Label2(r.unit).SetCaption(r.metric);
    Label2(r.unit).Move(2650, kFrameTop + r.top, 750, 285);
  }
  // Captions 1 and 2 are the ones Label1_Click reacts to, so these hints must stay on the same
  // indices.
  Label1(1).SetToolTipText("Click to enter resin heights");
  Label1(2).SetToolTipText("Click to enter resin volumes");
  Label1(6).SetCaption("Volume reference ionic form");
  Label1(6).Move(120, kFrameTop + kRowOptions, 3200, 285);
  Label1(8).SetVisible(false);
  Label1(9).SetCaption("Check box if top distributor (no top nozzle plate)");
  Label1(9).SetWordWrap(true);
  Label1(9).Move(120, kFrameTop + kRowCheck1, 3200, 500);
  Label1(9).SetEnabled(false);
  Label1(10).SetCaption("Check box if bottom cross distributor immersed into resin");
  Label1(10).SetWordWrap(true);
  Label1(10).Move(120, kFrameTop + kRowCheck2, 3200, 500);
  Label1(10).SetVisible(false);
  Label1(7).SetVisible(false);
  Label2(6).SetVisible(false);

  for (int k = 0; k < kColumns; ++k) {
    ui::Frame& f = Frame1(k);
    f.SetCaption(kCaptions[k]);
    f.SetForeColor(k <= 2 ? kRed : kBlue);
    f.Move(kLefts[k], kFrameTop, kFrameWidth, kFrameHeight);
    // The container is set before the move because the row tops count from the frame. The row
    // captions stand on the form itself and add kFrameTop to the same constants, which keeps boxes
    // and captions level.
    auto in = [&](ui::Control& c, int top) {
      c.SetContainer(&f);
      c.Move(60, top, 830, 285);
    };
    in(TxtDia(k), kRowDia);
    in(TxtWall(k), kRowWall);
    in(LblArea(k), kRowArea);
    LblArea(k).SetBorderStyle(1);
    LblArea(k).SetAlignment(1);
    in(TxtCyl(k), kRowCyl);
    in(TxtRefH(k), kRowRefH);
    in(TxtVol(k), kRowVol);
    in(LblMaxH(k), kRowMaxH);
    LblMaxH(k).SetBorderStyle(1);
    LblMaxH(k).SetAlignment(1);
    LblMaxH(k).SetVisible(false);
    in(Check1(k), kRowCheck1);
    in(Check2(k), kRowCheck2);
    // The second WBA column waits for its layout.
    for (ui::TextBox* box : {&TxtDia(k), &TxtWall(k), &TxtCyl(k), &TxtRefH(k), &TxtVol(k)}) {
      box->SetAlignment(1);
      box->SetEnabled(k != 6);
    }
    // The bottom-distributor row belongs to custom vessels.
    Check2(k).SetEnabled(false);
    Check2(k).SetVisible(false);
    TxtRefH(k).SetToolTipText("Resin height in the reference ionic form");
    // In columns 0, 3 and 6 this box takes the same place as LblMaxH. Both start hidden, and
    // showing them together would put one on top of the other.
    if (k == 0 || k == 3 || k == 6) {
      in(TxtCapa(k), kRowMaxH);
      TxtCapa(k).SetAlignment(1);
      TxtCapa(k).SetVisible(false);
    }
  }
  Frame1(6).SetVisible(false);
  for (ui::Label* caption : {&Label16, &Label7, &Label17, &Label10}) caption->SetBackStyle(0);
  for (int i = 0; i <= 10; ++i) Label1(i).SetBackStyle(0);
  for (int j = 0; j <= 6; ++j) Label2(j).SetBackStyle(0);
  // The reference ionic forms of the WAC, SAC, WBA and SBA columns.
  const std::pair<ui::ControlArray<ui::OptionButton>*, int> groups[] = {
      {&Option1, 0}, {&Option2, 2}, {&Option3, 3}, {&Option4, 5}};
  const char* forms[4][2] = {{"H", "Ca"}, {"H", "Na"}, {"FB", "HCl"}, {"OH", "Cl"}};
  // Member 0 is the starting choice of each group: H, H, FB and OH. The member number is also what
  // Inputs and the snapshot pass on, so the order of the two forms must not change.
  for (int g = 0; g < 4; ++g) {
    auto& group = *groups[g].first;
    for (int i = 0; i <= 1; ++i) {
      group(i).SetContainer(&Frame1(groups[g].second));
      group(i).SetCaption(forms[g][i]);
      group(i).Move(60, kRowOptions + i * 300, 830, 285);
    }
    group(0).SetValue(true);
  }
  Label17.SetCaption("* Reference ionic form");
  Label17.Move(120, kFrameTop + kFrameHeight - 200, 3000, 255);
  Label10.SetCaption("Input buffer beads volume into green cell");
  Label10.Move(120, kFrameTop + kRowVol + 300, 3200, 255);
  Label10.SetVisible(false);
  Check3.SetCaption("Wall thickness auto-feed");
  Check3.Move(5400, 5700, 2600, 285);
  Check3.SetValue(1);

  // The standard-vessel panel (custom vessels chosen by hand) and the cover over the boxes.
  Frame2.SetCaption("Standard vessel selection");
  Frame2.Move(120, 5650, 5100, 2000);
  Frame2.SetVisible(false);
  Label12(0).SetContainer(&Frame2);
  Label12(0).SetCaption(
      "Do not input or change value(s) in the boxes at right. Select the vessel diameter below and click Ok.  "
      "Click  [Change selection] to modify the values displayed at right if desired.");
  Label12(0).SetWordWrap(true);
  Label12(0).Move(120, 240, 4860, 700);
  const char* panel[] = {"Diameter", "Vessel volume", "Selection is now for", "Cylindrical height"};
  const int panelLefts[] = {120, 2550, 120, 120};
  const int panelTops[] = {1300, 1650, 1000, 1650};
  for (int i = 0; i <= 3; ++i) {
    Label14(i).SetContainer(&Frame2);
    Label14(i).SetCaption(panel[i]);
    Label14(i).Move(panelLefts[i], panelTops[i], i == 2 ? 1700 : 1350, 255);
  }
  Label11.SetContainer(&Frame2);
  Label11.SetFontBold(true);
  Label11.Move(1900, 1000, 800, 255);
  Combo1(0).SetContainer(&Frame2);
  Combo1(0).SetStyle(2);
  Combo1(0).Move(1500, 1270, 1100, 300);
  Combo1(1).SetContainer(&Frame2);
  Combo1(1).SetVisible(false);
  Label15(0).SetContainer(&Frame2);
  Label15(0).SetCaption("mm");
  Label15(0).Move(2650, 1300, 450, 255);
  Label13(0).SetContainer(&Frame2);
  Label13(0).SetBorderStyle(1);
  Label13(0).Move(3900, 1650, 700, 285);
  Label15(2).SetContainer(&Frame2);
  Label15(2).SetCaption("m3");
  Label15(2).Move(4650, 1650, 400, 255);
  Label13(2).SetContainer(&Frame2);
  Label13(2).SetBorderStyle(1);
  Label13(2).Move(1500, 1650, 650, 285);
  Label15(1).SetContainer(&Frame2);
  Label15(1).SetCaption("mm");
  Label15(1).Move(2180, 1650, 350, 255);
  Label13(1).SetContainer(&Frame2);
  Label13(1).SetVisible(false);
  CmdOkStdEq.SetContainer(&Frame2);
  CmdOkStdEq.SetCaption("Ok");
  CmdOkStdEq.Move(4200, 1200, 750, 380);
  CmdOkStdEq.SetVisible(false);
  // The cover marks the picked columns above their frames; the values stay readable.
  Frame3.Move(3435, 680, 6650, 300);
  Frame3.SetBorderStyle(0);
  Frame3.SetVisible(false);
  Label3.SetContainer(&Frame3);
  Label3.SetCaption("Do not input or change anything in this area");
  Label3.SetForeColor(kRed);
  Label3.SetAlignment(2);
  Label3.Move(0, 20, 6650, 255);

  // These hidden labels serve as storage: the message callbacks of the constructor read their
  // limits from Label8 and Label9, and LblStatus carries the mark "Open" of a restored plant.
  Label8.SetVisible(false);
  Label9.SetVisible(false);
  LblStatus.SetVisible(false);

  PicBulb.Move(8400, 5650, 450, 450);
  PicBulb.SetToolTipText("Example plant");
  CmdBulb.SetCaption("&X");
  CmdBulb.Move(8900, 5700, 350, 350);
  CmdUnlock.SetCaption("&Unlock");
  CmdUnlock.Move(5300, 6500, 1100, 450);
  CmdClear.SetCaption("Clea&r");
  CmdClear.Move(6500, 6500, 1100, 450);
  CmdBack.SetCaption("Back");
  CmdBack.Move(7700, 7150, 1100, 450);
  CmdNext.SetCaption("Next");
  CmdNext.Move(8900, 7150, 1200, 450);
  CmdNext.SetDefault(true);
}

void Frm_FeedDaTaRvp::Wire() {
  ShareStepControls({PicPlenzo, LblF1, &PicBulb, CmdBack, CmdNext});
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  On().Unload = [this](bool& cancel) { OnUnload(cancel); };
  CmdNext.On().Click = [this](int) { CmdNext_Click(); };
  CmdBack.On().Click = [this](int) { CmdBack_Click(); };
  CmdClear.On().Click = [this](int) { CmdClear_Click(); };
  CmdUnlock.On().Click = [this](int) { CmdUnlock_Click(); };
  CmdBulb.On().Click = [this](int) { CmdBulb_Click(); };
  PicBulb.On().Click = [this](int) { PicBulb_Click(); };
  CmdOkStdEq.On().Click = [this](int) { CmdOkStdEq_Click(); };
  Combo1.On().Click = [this](int) {
    // Combo1(1) is a hidden list that runs parallel to the visible one: its entry i holds the
    // number under which the chosen vessel is looked up. The guard leaves the panel unchanged when
    // nothing is selected or the two lists differ in length.
    const int i = Combo1(0).ListIndex();
    if (i < 0 || i >= Combo1(1).ListCount()) return;
    Label13(1).SetCaption(Combo1(1).List(i));
    const int r = static_cast<int>(Num(Combo1(1).List(i)));
    // The height stands four numbers after the volume, so a vessel with r = 10 takes its height
    // from 14. Modes with given volumes have no height to show.
    if (!core::custom_vessels::HasGivenVolumes(state_.RunState.CustomVesselMode)) {
      Label13(2).SetCaption(core::DoubleText(FindStandardVessel(r + 4), Separators()));
    }
    double volume = FindStandardVessel(r);
    if (!core::IsSet(state_.UnitSystem.Metric)) volume /= 0.0353;
    Label13(0).SetCaption(core::Format(volume, "#,##0.00", Separators()));
  };
  Label1.On().Click = [this](int index) { Label1_Click(index); };
  TxtRefH.On().Change = [this](int k) { TxtRefH_Change(k); };
  // The area follows every change of the diameter or the wall, however the box is left.
  TxtDia.On().Change = [this](int k) {
    CheckPass = 0;
    AreaFromBoxes(k);
  };
  TxtWall.On().Change = [this](int k) {
    CheckPass = 0;
    AreaFromBoxes(k);
  };
  TxtCyl.On().Change = [this](int) { CheckPass = 0; };
  // In a retrofit, or with custom vessels in a new plant, a changed volume leaves CheckPass alone.
  // In the other design types it sends the checks back to the start, as a changed diameter, wall
  // or height does.
  TxtVol.On().Change = [this](int) {
    const int type = state_.RunState.DesignType;
    if (type != core::design_type::Retrofit && type != core::design_type::NewPlantCustomVessels) CheckPass = 0;
  };
  TxtDia.On().LostFocus = [this](int k) { TxtDia_LostFocus(k); };
  TxtWall.On().LostFocus = [this](int k) { TxtWall_LostFocus(k); };
  // Entering or clicking a box selects its whole text.
  for (ui::ControlArray<ui::TextBox>* boxes : {&TxtDia, &TxtWall, &TxtCyl, &TxtVol, &TxtRefH}) {
    // The lambdas copy the pointer in boxes instead of referring to the loop variable, because
    // they run long after the loop has ended. The arrays they point to are members of the form.
    auto select = [boxes](int k) {
      ui::TextBox& box = (*boxes)(k);
      box.SetSelStart(0);
      box.SetSelLength(static_cast<int>(box.Text().size()));
    };
    boxes->On().GotFocus = select;
    boxes->On().Click = [this, boxes, select](int k) {
      // Taking the focus can fail, for instance in a locked box, so the attempt is guarded and
      // does not break off the click.
      core::SkipOnFailure(Skips(), [&] { (*boxes)(k).SetFocus(); });
      select(k);
    };
  }
}

// ---- Loading, activation and closing ----

void Frm_FeedDaTaRvp::OnLoad() {
  // Steps that depend on files or on other windows run guarded one by one, so that a missing
  // picture, say, does not keep the rest of the form from being set up.
  core::StepGuard steps(Skips());
  const core::RunState& run = state_.RunState;
  const core::PlantConfig& plant = state_.PlantConfig;
  const int type = run.DesignType;
  const int process = run.ProcessCode;
  PicBulb.SetVisible(false);
  CmdBulb.SetVisible(false);
  // Clearing this flag here and UnloadByProgram below arms OnUnload again, which refuses to close
  // the window unless one of the two is set.
  state_.RunState.ProgramUnload = core::FlagFalse;
  PickDone = {};
  VesselsPicked = 0;
  CheckPass = 0;
  // -1 lies outside the column numbers 0 to 6; 0 would point at the WAC column.
  FailedColumn = -1;
  steps.Run([&] { PicPlenzo.SetPicture((run.StartFolder / "plenzoZovova.bmp").string()); });
  steps.Run([&] { services_.SetNavigation(core::nav::ExistingPlant, true); });
  // The automatic vessel choice starts the calculation from the step before (ExistingPlant::
  // Continue), never from here: a window is loaded by whatever touches it first.
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  UnloadByProgram = false;
  if (!core::IsSet(state_.UnitSystem.Metric)) {
    // Design has already written the metric units, so only the other system needs new captions.
    // Lengths are then in feet but the wall is in inches, which is why the wall is converted with
    // InchToFt wherever it meets a diameter.
    for (int j : {0, 1, 3, 6}) Label2(j).SetCaption("feet");
    Label2(4).SetCaption("inch");
    Label2(5).SetCaption("ft²");
    Label2(2).SetCaption("ft3");
    Label15(0).SetCaption("feet");
    Label15(1).SetCaption("feet");
    Label15(2).SetCaption("ft3");
  }
  // The example of PicBulb_Click fills column 2 as a SAC vessel and column 4 as a layered WBA and
  // SBA vessel, so the bulb is offered only for that layout, with air-block regeneration on both
  // sides.
  const bool bulb = plant.CationLayout == core::cation_layout::Sac &&
                    plant.AnionLayout == core::anion_layout::WbaSbaLayered &&
                    plant.CationRegenSys == core::regen::AirBlock && plant.AnionRegenSys == core::regen::AirBlock;
  PicBulb.SetVisible(bulb);
  CmdBulb.SetVisible(bulb);
  if (type == core::design_type::Evaluation) {
    Label1(1).SetHelpContextID(kHelpTopic);
    Label2(1).SetHelpContextID(kHelpTopic);
    for (int k = 0; k < kColumns; ++k) TxtRefH(k).SetHelpContextID(kHelpTopic);
  } else {
    // Hiding the options does not clear them: each group keeps a chosen member, and Inputs still
    // reports it.
    for (auto* group : {&Option1, &Option2, &Option3, &Option4}) {
      for (int i = 0; i <= 1; ++i) (*group)(i).SetVisible(false);
    }
    Label1(6).SetVisible(false);
    Label16.SetVisible(false);
    Label17.SetVisible(false);
  }
  if (plant.AnionLayout == core::anion_layout::WbaThenLayered) Frame1(6).SetVisible(true);
  if (CustomVessels()) {
    CmdOkStdEq.SetVisible(true);
    Label7.SetVisible(false);
    // With the auto-feed ticked, leaving a diameter box would overwrite the wall of the chosen
    // vessel.
    Check3.SetValue(0);
  }
  if (type == core::design_type::Evaluation) {
    CmdNext.SetCaption("Ok");
    CmdNext.Move(8900, CmdNext.Top(), 900, CmdNext.Height());
  }
  // Some processes leave a single reference form, so the other option is hidden. Softening works
  // with the SAC in Na, and nitrate removal and SBA dealkalisation with the SBA in Cl. Condensate
  // polishing keeps the H default and hides Na. The remaining form must be chosen as well as
  // visible, since Inputs reads the choice.
  if (process == core::process::Softening || process == core::process::DealkalisationSoftening) {
    Option2(1).SetValue(true);
    Option2(0).SetVisible(false);
  } else if (process == core::process::NitrateRemoval || process == core::process::DealkalisationSba) {
    Option4(1).SetValue(true);
    Option4(0).SetVisible(false);
  } else if (process == core::process::CondensatePolishing) {
    Option2(1).SetVisible(false);
  }
  if (CustomVessels()) {
    // Nothing has been picked yet, so there is nothing to change. OnActivate shows the button
    // again once a column has a diameter.
    CmdClear.SetVisible(false);
    CmdClear.SetCaption("Change selection");
    CmdClear.SetWidth(2000);
    CmdUnlock.SetVisible(false);
    Frame2.SetVisible(true);
    steps.Run([&] { FillStandardVesselCombo(); });
    SetCaption("Custom vessel manual selection");
    Label1(10).SetVisible(true);
    Label16.SetVisible(true);
    Label16.SetFontSize(11);
    // Without the hook the sentence ends after the colon.
    Label16.SetCaption("Vessel selection is manual and made out of the custom file: " +
                       (hooks_.VesselListName ? hooks_.VesselListName() : std::string()));
    for (int k = 0; k < kColumns; ++k) {
      Check1(k).SetEnabled(true);
      Check2(k).SetEnabled(true);
      Check2(k).SetVisible(true);
    }
  }
  // The volumes come with the vessels in this mode, so the panel drops the height and relabels the
  // volume. This must stay behind the block above, which enables the same check boxes that are
  // disabled here.
  if (run.CustomVesselMode == core::custom_vessels::SeriesGivenVolumes) {
    Label14(1).SetCaption("Active resin volume");
    Label14(3).SetVisible(false);
    Label13(2).SetVisible(false);
    Label15(1).SetVisible(false);
    // The active volume moves up beside the kind being picked, where the height was.
    Label14(1).SetTop(1000);
    Label15(2).SetTop(1000);
    Label13(0).SetTop(950);
    for (int k = 0; k < kColumns; ++k) {
      Check1(k).SetEnabled(false);
      Check2(k).SetEnabled(false);
    }
  }
  if (process == core::process::OrganicScavenger) {
    // Column 5 is missing from the list on purpose: an organic scavenger is a single SBA vessel,
    // and OnActivate puts the focus there.
    for (int k : {0, 1, 2, 3, 4, 6}) Frame1(k).SetEnabled(false);
  }
}

void Frm_FeedDaTaRvp::OnActivate() {
  core::StepGuard steps(Skips());
  const core::RunState& run = state_.RunState;
  const int type = run.DesignType;
  state_.RunState.ActiveForm = Name();
  steps.Run([&] { services_.SetNavigation(core::nav::ExistingPlant, true); });
  // A restored plant is locked before the columns are arranged. SetUpPlantFrames then decides
  // which boxes are visible, and the enabling further down relies on that, so these three steps
  // must keep their order.
  if (Opened()) {
    Label1_Click(2);
    LockVesselBoxes();
  }
  steps.Run([&] { SetUpPlantFrames(); });
  // A plant restored from a file stays locked until Unlock.
  const int last = Opened() ? -1 : kColumns - 1;
  // For a restored plant last is -1 and the loop does not run, which leaves the boxes locked.
  // Otherwise it covers columns 0 to 6, including column 6, whose boxes Design disabled.
  for (int k = 0; k <= last; ++k) {
    if (TxtDia(k).Visible()) {
      TxtDia(k).SetEnabled(true);
      TxtWall(k).SetEnabled(true);
    }
    for (ui::TextBox* box : {&TxtCyl(k), &TxtVol(k), &TxtRefH(k)}) {
      if (box->Visible()) box->SetEnabled(true);
    }
  }
  for (int k = 0; k < kColumns; ++k) {
    // The area is derived again from diameter and wall. A column without a diameter is passed over
    // and keeps its label as it is.
    if (!TxtDia(k).Text().empty()) RecomputeArea(k);
  }
  for (int k = 0; k < kColumns; ++k) {
    if (Check1(k).Enabled() && Check1(k).Visible()) Label1(9).SetEnabled(true);
  }
  // Here the first vessel in the flow is column 2, which is also where the tab order set in
  // SetUpPlantFrames begins.
  if (state_.PlantConfig.PolishLayout == core::polish_layout::SacSbaSac) {
    CmdNext.SetTabIndex(48);
    steps.Run([&] { TxtDia(2).SetFocus(); });
  }
  if (type == core::design_type::Retrofit) {
    // A retrofit does not take volumes by hand. This has to follow the loop above, which has just
    // enabled the visible volume boxes.
    for (int k = 0; k < kColumns; ++k) TxtVol(k).SetEnabled(false);
  }
  if (run.ProcessCode == core::process::OrganicScavenger) steps.Run([&] { TxtDia(5).SetFocus(); });
  // With a manual choice the panel opens with the focus in its list. One column with a diameter is
  // enough to treat the selection as made: the panel then gives way to the button that changes it.
  if (CustomVessels() && run.VesselSelect == core::vessel_select::None) {
    if (Frame2.Visible()) steps.Run([&] { Combo1(0).SetFocus(); });
    for (int k = 0; k < kColumns; ++k) {
      if (Dia(k) > 0) {
        Frame2.SetVisible(false);
        CmdClear.SetVisible(true);
        CmdClear.SetCaption("Change selection");
        CmdClear.SetWidth(2000);
        break;
      }
    }
  }
  for (int k = 0; k < kColumns; ++k) {
    // A zero wall is shown as an empty box, for example the "0" that ShowStoredVessels writes for
    // a vessel stored without a wall. The test is written as !(x > 0) so that a value that is not
    // a number is cleared too.
    if (!(Wall(k) > 0)) TxtWall(k).SetText("");
  }
}

void Frm_FeedDaTaRvp::OnUnload(bool& cancel) {
  cancel = !(UnloadByProgram || core::IsSet(state_.RunState.ProgramUnload));
}

void Frm_FeedDaTaRvp::CmdBack_Click() {
  // The flag lets OnUnload accept this one unload. It is taken back at once, so that closing the
  // window by hand is refused again later.
  UnloadByProgram = true;
  Unload();
  UnloadByProgram = false;
  // A working mixed bed returns to its polishing stage; every other plant to the step before this
  // one on its road (the polishing stage of a polishing process, which passes no resin selection).
  if (state_.PlantConfig.CationRegenSys == core::regen::WorkingMixedBed) {
    services_.Road().Show(shell::form::Frm_ChoicePolish);
  } else {
    services_.Road().ShowBack(shell::form::Frm_FeedDaTaRvp);
  }
}

// ---- Boxes ----

double Frm_FeedDaTaRvp::InsideDiameter(double diameter, double wall) const {
  const core::UnitSystem& u = state_.UnitSystem;
  // One factor serves lengths and volumes alike, since a metre has 1000 mm and a cubic metre 1000
  // liters. The result is in m or ft, with the wall taken off on both sides. With f = 1000 and
  // InchToFt = 1, a diameter of 2400 and a wall of 8 give 2.4 - 0.016 = 2.384, and VesselArea
  // makes 4.46 of it. With f = 1 and InchToFt = 1/12, 8 feet and 0.3 inch give 7.95 and an area of
  // 49.6.
  const double f = u.ResinVolume;
  return diameter / f - 2 * wall * u.InchToFt / f;
}

double Frm_FeedDaTaRvp::VesselArea(double diameter, double wall) const {
  const double inside = InsideDiameter(diameter, wall);
  return 3.14159265359 / 4 * inside * inside;
}

void Frm_FeedDaTaRvp::AreaFromBoxes(int k) {
  const double wall = Wall(k);
  const double inside = InsideDiameter(Dia(k), wall);
  // The inside diameter must be tested for its sign before the area is computed, because
  // VesselArea squares it. A diameter of 100 mm with a wall of 60 mm gives -0.02 m, which would
  // come out as a small positive area.
  const bool usable = Numeric(TxtDia(k)) && Numeric(TxtWall(k)) && Dia(k) > 0 && std::isfinite(wall) && wall >= 0 &&
                      std::isfinite(inside) && inside > 0;
  if (usable) {
    RecomputeArea(k);
  } else {
    LblArea(k).SetCaption("");
  }
}

void Frm_FeedDaTaRvp::RecomputeArea(int k) {
  // A vessel too large for any area shows none; its boxes refuse it when they are left.
  const double area = VesselArea(Dia(k), Wall(k));
  LblArea(k).SetCaption(std::isfinite(area) ? core::Format(area, "#0.00", Separators()) : "");
}

bool Frm_FeedDaTaRvp::Numeric(const ui::TextBox& box) const {
  const std::string& text = box.Text();
  // An empty box or a lone decimal separator passes as a number, so that a box still being filled
  // in is not refused. Callers that need a real value must test it for being above zero as well.
  if (text.empty() || text == std::string(1, state_.RunState.DecimalSeparator)) return true;
  // Beyond any vessel (1e308, 1e-320) a number is refused like letters.
  return core::ReadPlainNumber(text, Separators()).has_value() &&
         core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) == 0;
}

void Frm_FeedDaTaRvp::FocusBox(ui::TextBox& box) {
  core::SkipOnFailure(Skips(), [&] {
    // A locked box cannot take the focus, so it is unlocked first. Callers that must respect a
    // lock have to check Enabled themselves, as TxtWall_LostFocus does.
    if (!box.Enabled()) box.SetEnabled(true);
    box.SetFocus();
  });
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
}

void Frm_FeedDaTaRvp::TxtRefH_Change(int k) {
  const int cation = state_.PlantConfig.CationLayout;
  const int anion = state_.PlantConfig.AnionLayout;
  const int polish = state_.PlantConfig.PolishLayout;
  const int process = state_.RunState.ProcessCode;
  // j is the column whose area turns the height in column k into a volume. Resins that share a
  // vessel take the area from the column where that vessel is entered: with a layered cation bed
  // the heights in columns 0 and 2 both use column 1, and with a polishing mixed bed columns 2 and
  // 5 both use column 4.
  int j = -1;
  switch (k) {
    case 0:
      j = OneOf(cation, {core::cation_layout::Wac, core::cation_layout::WacSac}) ||
                  OneOf(polish, {core::polish_layout::SacMixedBed, core::polish_layout::SacSbaSac})
              ? 0
              : 1;
      break;
    case 2:
      if (OneOf(cation, {core::cation_layout::Sac, core::cation_layout::WacSac}) ||
          polish == core::polish_layout::SacSbaSac) {
        j = 2;
      } else if (process == core::process::CondensatePolishing &&
                 OneOf(polish, {core::polish_layout::MixedBed, core::polish_layout::SacMixedBed})) {
        j = 4;
      } else {
        j = 1;
      }
      break;
    case 3: j = OneOf(anion, {core::anion_layout::Wba, core::anion_layout::WbaSba}) ? 3 : 4; break;
    case 5:
      j = OneOf(anion, {core::anion_layout::Sba, core::anion_layout::WbaSba}) ||
                  polish == core::polish_layout::SacSbaSac || process == core::process::OrganicScavenger
              ? 5
              : 4;
      break;
    default: break;
  }
  // While a saved plant is being filled in, this is skipped: the height is restored after the
  // volume and would otherwise replace the stored figure with a computed one.
  if (!Opened()) {
    const double area = j < 0 ? 0.0 : Area(j);
    const bool metric = core::IsSet(state_.UnitSystem.Metric);
    // A height too large for any volume leaves the volume empty, for Next to ask again.
    // A height that is no plain number ("1,5") gives no volume either: Next refuses it.
    const double volume = Numeric(TxtRefH(k)) ? RefH(k) * area : std::numeric_limits<double>::infinity();
    TxtVol(k).SetText(std::isfinite(volume) ? core::Format(volume, metric ? "#,##0" : "#,##0.0", Separators()) : "");
    if (Vol(k) == 0) TxtVol(k).SetText("");
  }
  // The volume handler keeps CheckPass in a retrofit or with custom vessels, so a changed height
  // has to reset it here.
  CheckPass = 0;
}

void Frm_FeedDaTaRvp::TxtDia_LostFocus(int k) {
  if (!Numeric(TxtDia(k))) {
    messages_.TheMessage().Number = core::Msg::InvalidNumber;
    messages_.ShowMessage();
    FocusBox(TxtDia(k));
    return;
  }
  // A diameter whose vessel has no finite area is refused like a wrong number.
  const double wall = std::isfinite(Wall(k)) ? Wall(k) : 0.0;
  // A wall that is not finite counts as 0 in this test, so that the diameter alone is judged. The
  // wall has its own check when its box is left.
  if (!std::isfinite(Dia(k)) || !std::isfinite(VesselArea(Dia(k), wall))) {
    messages_.TheMessage().Number = core::Msg::InvalidNumber;
    messages_.ShowMessage();
    FocusBox(TxtDia(k));
    return;
  }
  // While the auto-feed is ticked, leaving the diameter box replaces a wall typed by hand. Writing
  // the text also runs the wall's change handler, which brings the area up to date.
  if (Dia(k) > 0 && Check3.Value() == 1) {
    core::SkipOnFailure(Skips(), [&] {
      const double f = state_.UnitSystem.ResinVolume;
      const double wall = core::GetVesselWallThickness(Dia(k) / f, stores_, state_.UnitSystem) * f;
      TxtWall(k).SetText(core::DoubleText(wall, Separators()));
    });
  }
  if (Dia(k) > 0 && Numeric(TxtWall(k))) RefusedWithoutInside(k);
}

// A wall that leaves no inside diameter, or one too small to show any area, is refused as the
// wall or the diameter it cannot belong to: too thick a wall when it is above the wall limit,
// else too small a diameter. True when refused; the focus is then in that box.
bool Frm_FeedDaTaRvp::RefusedWithoutInside(int k) {
  const double wall = Wall(k);
  // Without a wall there is nothing to judge here, and the diameter alone has already been tested
  // by the caller.
  if (!std::isfinite(wall) || wall <= 0) return false;
  const double inside = InsideDiameter(Dia(k), wall);
  const double area = VesselArea(Dia(k), wall);
  if (!std::isfinite(area)) return false;
  // The area is judged as it would be displayed: 60 mm with a wall of 2 mm gives 0.0025 m², which
  // shows as 0.00 and is refused although the inside diameter is positive. Later calculations
  // divide by the area, so a zero must not get through.
  if (std::isfinite(inside) && inside > 0 && Num(core::Format(area, "#0.00", Separators())) > 0) return false;
  // The limit is 25 mm, converted to the unit of the wall box. A wall of 30 mm in a 50 mm vessel
  // is blamed on the wall, while 10 mm in a 15 mm vessel is blamed on the diameter.
  const bool thickWall = wall > 25 * state_.UnitSystem.MmToInch;
  messages_.TheMessage().Number = thickWall ? core::Msg::WallThicknessTooHigh : core::Msg::VesselDiameterOutOfRange;
  messages_.ShowMessage();
  LblArea(k).SetCaption("");
  FocusBox(thickWall ? TxtWall(k) : TxtDia(k));
  return true;
}

void Frm_FeedDaTaRvp::TxtWall_LostFocus(int k) {
  for (ui::TextBox* box : {&TxtDia(k), &TxtWall(k)}) {
    if (!Numeric(*box)) {
      messages_.TheMessage().Number = core::Msg::InvalidNumber;
      messages_.ShowMessage();
      // The text is refused either way, but FocusBox would unlock a disabled box, so the focus
      // moves only to an enabled one.
      if (box->Enabled()) FocusBox(*box);
      return;
    }
  }
  // A wall entered before its diameter is accepted for now; leaving the diameter box judges the
  // pair.
  if (Dia(k) <= 0) return;
  // A wall beyond any number, a negative one, or a vessel without a finite area is refused like
  // letters.
  const double wall = Wall(k);
  if (!std::isfinite(wall) || wall < 0 || !std::isfinite(VesselArea(Dia(k), wall))) {
    messages_.TheMessage().Number = core::Msg::InvalidNumber;
    messages_.ShowMessage();
    FocusBox(TxtWall(k));
    return;
  }
  if (RefusedWithoutInside(k)) return;
  // The area is written last because RefusedWithoutInside clears it when it refuses the vessel.
  RecomputeArea(k);
}

void Frm_FeedDaTaRvp::Label1_Click(int index) {
  if (index != 1 && index != 2) return;
  // Caption 1 shows the height boxes and caption 2 hides them. The volume boxes stay as they are
  // in both cases, because a typed height writes its volume there.
  for (int k = 0; k < kColumns; ++k) TxtRefH(k).SetVisible(index == 1);
}

void Frm_FeedDaTaRvp::CmdClear_Click() {
  // Unlocking has to come before the boxes are emptied: CmdUnlock_Click enables boxes by their
  // values and would find none afterwards. It also removes the "Open" mark.
  CmdUnlock_Click();
  for (int k = 0; k < kColumns; ++k) {
    for (ui::TextBox* box : {&TxtDia(k), &TxtWall(k), &TxtCyl(k), &TxtVol(k), &TxtRefH(k)}) box->SetText("");
    LblArea(k).SetCaption("");
    LblMaxH(k).SetCaption("");
    Check1(k).SetValue(0);
    Check2(k).SetValue(0);
  }
  // A manual custom choice starts over from the first vessel with the panel open. With an
  // automatic choice, or without custom vessels, there is nothing to pick.
  if (CustomVessels() && state_.RunState.VesselSelect != core::vessel_select::Automatic) {
    Frame2.SetVisible(true);
    Frame3.SetVisible(false);
    VesselsPicked = 0;
    PickDone = {};
    ShowNextVesselToPick();
    core::SkipOnFailure(Skips(), [&] { FillStandardVesselCombo(); });
  } else {
    CmdUnlock_Click();
  }
}

void Frm_FeedDaTaRvp::LockVesselBoxes() {
  for (int k = 0; k < kColumns; ++k) {
    for (ui::TextBox* box : {&TxtDia(k), &TxtWall(k), &TxtRefH(k), &TxtVol(k), &TxtCyl(k)}) box->SetEnabled(false);
  }
}

void Frm_FeedDaTaRvp::CmdUnlock_Click() {
  // Column 6 too: the second WBA of anion layout 6 can be edited in every design type.
  for (int k = 0; k < kColumns; ++k) {
    // Boxes are released by content: one that holds no positive value stays locked. Wall and
    // diameter go together, so a vessel without a wall can still be given one.
    if (Dia(k) > 0) {
      TxtDia(k).SetEnabled(true);
      TxtWall(k).SetEnabled(true);
    }
    if (Cyl(k) > 0) TxtCyl(k).SetEnabled(true);
    if (Vol(k) > 0) TxtVol(k).SetEnabled(true);
    if (RefH(k) > 0) TxtRefH(k).SetEnabled(true);
  }
  if (state_.RunState.DesignType != core::design_type::Evaluation) {
    // Outside an evaluation a diameter alone opens the height boxes of the WAC and both WBA
    // columns, so that a height can be entered where none was stored.
    for (int k : {0, 3, 6}) {
      if (Dia(k) > 0) TxtRefH(k).SetEnabled(true);
    }
  }
  LblStatus.SetCaption("");
}

void Frm_FeedDaTaRvp::FlagMaxHeight(int k) {
  // This changes the look and enables the label; its text and visibility are left to the caller.
  ui::Label& label = LblMaxH(k);
  label.SetBackColor(kFlagged);
  label.SetForeColor(kRed);
  label.SetFontBold(true);
  label.SetEnabled(true);
}

void Frm_FeedDaTaRvp::CmdBulb_Click() { PicBulb_Click(); }

void Frm_FeedDaTaRvp::PicBulb_Click() {
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  const core::NumberSeparators seps = Separators();
  auto whole = [&](double v) { return core::Format(v, "###,##0", seps); };
  // The area captions are written after diameter and wall, whose change handlers compute an area
  // of their own and would replace the example's figure.
  if (metric) {
    TxtDia(2).SetText(whole(2500));
    TxtWall(2).SetText("8");
    TxtCyl(2).SetText(whole(3000));
    LblArea(2).SetCaption(core::Format(4.84, "#0.00", seps));
    TxtDia(4).SetText(whole(2400));
    TxtWall(4).SetText("8");
    TxtCyl(4).SetText(whole(2600));
    LblArea(4).SetCaption(core::Format(4.46, "#0.00", seps));
  } else {
    TxtDia(2).SetText(whole(8));
    TxtWall(2).SetText(core::Format(0.3, "0.#", seps));
    TxtCyl(2).SetText(whole(10));
    LblArea(2).SetCaption(core::Format(49.6, "#0.0", seps));
    TxtDia(4).SetText(whole(8));
    TxtWall(4).SetText(core::Format(0.3, "0.#", seps));
    TxtCyl(4).SetText(core::Format(8.5, "#0.0", seps));
    LblArea(4).SetCaption(core::Format(49.6, "#0.0", seps));
  }
  // Resin volumes are part of the example in an evaluation only; the other design types get just
  // the vessels. The two unit systems describe about the same plant: 8800 liters are roughly 311
  // ft³, entered as 310.
  if (state_.RunState.DesignType != core::design_type::Evaluation) return;
  TxtVol(2).SetText(whole(metric ? 8800 : 310));
  TxtVol(3).SetText(whole(metric ? 3450 : 121));
  TxtVol(5).SetText(whole(metric ? 3000 : 106));
  Option4(1).SetValue(true);
}

// ---- Arranging the columns ----

void Frm_FeedDaTaRvp::SetUpPlantFrames() {
  const core::PlantConfig& plant = state_.PlantConfig;
  const core::RunState& run = state_.RunState;
  const int type = run.DesignType;
  const bool evaluation = type == core::design_type::Evaluation;
  const bool retrofit = type == core::design_type::Retrofit;
  const int process = run.ProcessCode;
  const int cation = plant.CationLayout;
  const int anion = plant.AnionLayout;
  auto hide = [](std::initializer_list<ui::Control*> controls) {
    for (ui::Control* c : controls) c->SetVisible(false);
  };
  auto hideFrames = [&](std::initializer_list<int> ks) {
    for (int k : ks) Frame1(k).SetVisible(false);
  };
  // Hides what describes the vessel but keeps the resin height and volume, for a resin whose
  // vessel is entered in another column.
  auto hideVesselSet = [&](int k) { hide({&TxtDia(k), &TxtWall(k), &TxtCyl(k), &LblArea(k), &Check1(k), &Check2(k)}); };
  auto left = [&](int k, int x) { Frame1(k).SetLeft(x); };

  // Every arrangement starts from the design captions, colours and places of the frames.
  for (int k = 0; k < kColumns; ++k) {
    Frame1(k).SetCaption(kCaptions[k]);
    Frame1(k).SetForeColor(k <= 2 ? kRed : kBlue);
    Frame1(k).SetLeft(kLefts[k]);
    Frame1(k).SetVisible(k != 6 || anion == core::anion_layout::WbaThenLayered);
  }
  Option1(0).SetCaption("H");
  Option1(1).SetCaption("Ca");

  const bool workingMb =
      (plant.CationRegenSys == core::regen::WorkingMixedBed || plant.AnionRegenSys == core::regen::WorkingMixedBed) &&
      process != core::process::CondensatePolishing;
  // The three cation columns take on new roles: column 0 is the SBA, column 1 the mixed bed and
  // column 2 the SAC. On screen they read SAC, MB, SBA from left to right. GatherInputs relies on
  // the same roles when it writes the volumes.
  if (workingMb) {
    Frame1(0).SetCaption("SBA");
    Frame1(0).SetForeColor(kBlue);
    left(0, 7285);
    Option1(0).SetCaption("OH");
    Option1(1).SetCaption("Cl");
    Frame1(1).SetCaption("MB");
    Frame1(1).SetForeColor(kDarkGreen);
    left(1, 6285);
    hide({&TxtDia(0), &TxtWall(0), &TxtCyl(0), &LblArea(0), &TxtDia(2), &TxtWall(2), &TxtCyl(2), &LblArea(2)});
    for (int k : {0, 1, 2}) hide({&Check1(k), &Check2(k)});
    hideFrames({3, 4, 5, 6});
    // A ready-to-use mixture has its volume entered in the bed's own column 1. Otherwise that box
    // is hidden, and columns 0 and 2 take the volumes of the two components.
    if (core::IsSet(plant.ReadyToUse)) {
      TxtVol(0).SetVisible(true);
      TxtVol(2).SetVisible(false);
      TxtVol(1).SetEnabled(true);
      Option1(0).SetValue(true);
      Option1(1).SetVisible(true);
      Option1(1).SetEnabled(false);
      Option2(0).SetValue(true);
      Option2(1).SetEnabled(false);
      if (hooks_.CustomMixtureChosen && hooks_.CustomMixtureChosen()) {
        TxtVol(0).SetVisible(true);
        TxtVol(2).SetVisible(true);
      } else {
        hide({&TxtRefH(0), &TxtRefH(2)});
      }
    } else {
      TxtVol(1).SetVisible(false);
      TxtVol(0).SetEnabled(true);
      TxtVol(2).SetEnabled(true);
      Option1(0).SetEnabled(true);
      Option1(1).SetEnabled(true);
      Option1(1).SetVisible(true);
      Option1(1).SetValue(true);
    }
  } else if (process == core::process::CondensatePolishing) {
    // TxtVol(4) is open for input only if buffer beads were chosen, and it turns green to match
    // the text of Label10. The call must follow the code that hides this box, as in the
    // SacMixedBed case, or the beads could not be entered.
    auto bufferBeads = [&] {
      const bool beads = hooks_.BufferBeadsChosen && hooks_.BufferBeadsChosen();
      TxtVol(4).SetVisible(beads);
      TxtVol(4).SetBackColor(beads ? kGreen : ui::sys::WindowBackground);
      Label10.SetVisible(beads);
    };
    switch (plant.PolishLayout) {
      case core::polish_layout::MixedBed:
        hideFrames({0, 1, 3, 6});
        left(2, 4385);
        left(4, 5335);
        left(5, 6285);
        // SAC and SBA lie in the mixed bed, so columns 2 and 5 keep only their resin boxes and the
        // vessel is entered in column 4.
        hideVesselSet(2);
        hideVesselSet(5);
        Frame1(4).SetCaption("MB");
        Frame1(4).SetForeColor(kDarkGreen);
        hide({&Check1(4), &Check2(4)});
        bufferBeads();
        break;
      case core::polish_layout::SacMixedBed:
        hideFrames({1, 3, 6});
        // Column 0 becomes the SAC vessel ahead of the mixed bed, while column 2 remains the SAC
        // inside the bed.
        Frame1(0).SetCaption("SAC");
        Option1(1).SetCaption("Na");
        hide({&Check1(0), &Check2(0)});
        left(4, 6285);
        left(5, 7235);
        hideVesselSet(2);
        hideVesselSet(5);
        Frame1(4).SetCaption("MB");
        Frame1(4).SetForeColor(kDarkGreen);
        hide({&TxtVol(4), &Check1(4), &Check2(4)});
        bufferBeads();
        break;
      case core::polish_layout::SacSbaSac: {
        // The vessels read SAC, SBA, SAC from left to right as columns 2, 5 and 0. The tab order
        // follows the screen row by row: the diameters get 0, 1 and 2, and the wall of column 5
        // gets 4.
        hideFrames({1, 3, 4, 6});
        left(2, 4385);
        left(5, 6285);
        left(0, 8185);
        for (int k : {0, 2, 5}) hide({&Check1(k), &Check2(k)});
        Frame1(0).SetCaption("SAC");
        Option1(1).SetCaption("Na");
        int tab = 0;
        for (ui::ControlArray<ui::TextBox>* row : {&TxtDia, &TxtWall}) {
          for (int k : {2, 5, 0}) (*row)(k).SetTabIndex(tab++);
        }
        for (int k : {2, 5, 0}) LblArea(k).SetTabIndex(tab++);
        for (ui::ControlArray<ui::TextBox>* row : {&TxtCyl, &TxtRefH, &TxtVol}) {
          for (int k : {2, 5, 0}) (*row)(k).SetTabIndex(tab++);
        }
        break;
      }
      default: break;
    }
  } else {
    // In an evaluation columns 1 and 4 describe a shared vessel only; its resins are entered in
    // the columns on either side.
    if (evaluation) hide({&TxtRefH(1), &TxtVol(1), &LblMaxH(1), &TxtRefH(4), &TxtVol(4), &LblMaxH(4)});
    switch (cation) {
      case core::cation_layout::None:
        // Without cation columns the anion frames move up to fill the space.
        hideFrames({0, 1, 2});
        left(3, 5335);
        left(4, 6285);
        left(5, 7235);
        left(6, 4385);
        break;
      case core::cation_layout::Wac:
        hideFrames({1, 2, 3, 4, 5, 6});
        left(0, 4385);
        if (retrofit) TxtVol(0).SetVisible(false);
        break;
      case core::cation_layout::Sac:
        hideFrames({0, 1});
        left(2, 4385);
        left(3, 6285);
        left(4, 7235);
        left(5, 8185);
        left(6, 5335);
        if (retrofit) hide({&TxtRefH(2), &TxtVol(2)});
        break;
      case core::cation_layout::WacSac:
        Frame1(1).SetVisible(false);
        TxtRefH(0).SetEnabled(true);
        // In a retrofit only the WAC height is left to enter here, and with Strativ not even that.
        // The Strativ test must come last because it takes back the line that shows the box. The
        // anion side does the same for the WBA below.
        if (retrofit) {
          TxtRefH(0).SetVisible(true);
          hide({&TxtRefH(2), &TxtVol(2), &TxtVol(0)});
          if (plant.WacRegenSys == core::regen::Strativ) TxtRefH(0).SetVisible(false);
        }
        break;
      case core::cation_layout::WacSacLayered:
        // Both resins lie in the vessel of column 1, so the neighbouring columns lose their vessel
        // boxes.
        hideVesselSet(0);
        hideVesselSet(2);
        if (!evaluation) hide({&TxtVol(0), &TxtVol(2)});
        if (retrofit) {
          for (int k : {0, 1, 2}) hide({&TxtRefH(k), &TxtVol(k)});
        }
        break;
      case core::cation_layout::WacSacPlate:
        // A plate splits the vessel, so columns 0 and 2 share the diameter and wall of column 1
        // but keep their cylindrical heights, unlike the layered bed above.
        for (int k : {0, 2}) hide({&TxtDia(k), &TxtWall(k), &LblArea(k), &Check1(k), &Check2(k)});
        if (evaluation) hide({&TxtCyl(1), &TxtRefH(1), &TxtVol(1)});
        if (!evaluation) hide({&TxtVol(0), &TxtVol(2)});
        if (retrofit) {
          for (int k : {0, 1, 2}) hide({&TxtRefH(k), &TxtVol(k)});
          TxtCyl(2).SetVisible(false);
        }
        break;
      default: break;
    }
    // The anion side runs after the cation side and may move a frame the first switch has placed:
    // a lone SBA goes to 4385 without cation columns and to 8185 with them.
    switch (anion) {
      case core::anion_layout::None: hideFrames({3, 4, 5, 6}); break;
      case core::anion_layout::Wba:
        hideFrames({4, 5, 6});
        if (!evaluation) TxtVol(3).SetVisible(false);
        break;
      case core::anion_layout::Sba:
        hideFrames({3, 4});
        left(5, cation == core::cation_layout::None ? 4385 : 8185);
        if (retrofit) hide({&TxtRefH(5), &TxtVol(5)});
        break;
      case core::anion_layout::WbaSba:
        Frame1(4).SetVisible(false);
        TxtRefH(3).SetEnabled(true);
        if (retrofit) {
          TxtRefH(3).SetVisible(true);
          hide({&TxtRefH(5), &TxtVol(3), &TxtVol(5)});
          if (plant.WbaRegenSys == core::regen::Strativ) TxtRefH(3).SetVisible(false);
        }
        break;
      case core::anion_layout::WbaSbaLayered:
        hideVesselSet(3);
        hideVesselSet(5);
        TxtVol(4).SetVisible(false);
        if (evaluation) TxtRefH(4).SetVisible(false);
        if (!evaluation) TxtVol(3).SetVisible(false);
        if (retrofit) {
          for (int k : {3, 4, 5}) hide({&TxtRefH(k), &TxtVol(k)});
          hideFrames({3, 5});
        }
        break;
      case core::anion_layout::WbaSbaPlate:
        for (int k : {3, 5}) hide({&TxtDia(k), &TxtWall(k), &LblArea(k), &Check1(k), &Check2(k)});
        hide({&TxtCyl(4), &TxtVol(4)});
        if (evaluation) TxtRefH(4).SetVisible(false);
        break;
      case core::anion_layout::WbaThenLayered:
        // Column 6 holds the separate WBA vessel, while columns 3 and 5 are the resins of the
        // layered vessel entered in column 4.
        hideVesselSet(3);
        hideVesselSet(5);
        Frame1(6).SetVisible(true);
        if (!evaluation) hide({&TxtVol(3), &TxtVol(5), &TxtVol(6)});
        if (retrofit) {
          for (int k : {3, 4, 5}) hide({&TxtRefH(k), &TxtVol(k)});
        }
        break;
      default: break;
    }
  }

  if (retrofit) {
    // The volume row loses its captions in a retrofit, and the frames are shortened to match.
    for (int k = 0; k < kColumns; ++k) Frame1(k).SetHeight(4100);
    hide({&Label1(2), &Label2(2)});
  }
  FocusFirstEmptyDiameter();
  if (CustomVessels()) {
    for (int k = 0; k < kColumns; ++k) {
      TxtRefH(k).SetVisible(false);
      // Volumes stay visible only in the modes where they are given; a reference height is not
      // asked for with custom vessels.
      if (!core::custom_vessels::HasGivenVolumes(run.CustomVesselMode)) TxtVol(k).SetVisible(false);
    }
  }
  // This comes last because the layout switches may have hidden column 5, for example when the
  // plant has no anion layout.
  if (process == core::process::OrganicScavenger) Frame1(5).SetVisible(true);
}

void Frm_FeedDaTaRvp::FocusFirstEmptyDiameter() {
  // No focus is moved: the caption of the first usable column without a diameter goes to Label11,
  // beside "Selection is now for". Column 6 is not searched, and if nothing is found Label11 keeps
  // its text.
  for (int k = 0; k <= 5; ++k) {
    if (TxtDia(k).Enabled() && TxtDia(k).Showing() && TxtDia(k).Text().empty()) {
      Label11.SetCaption(kCaptions[k]);
      return;
    }
  }
}

// ---- Snapshot and gathering ----

bool Frm_FeedDaTaRvp::SnapshotWanted() { return state_.RunState.DesignType != core::design_type::NewPlant; }

// The section: per column the diameter, wall, cylindrical height, volume, reference height and
// area; then per column the two vessel boxes; then the chosen member of each ionic-form group.
void Frm_FeedDaTaRvp::WriteSnapshot(core::SnapshotWriter& out) {
  // The section has the same length whether or not the form is loaded: 7 columns of 6 lines, 14
  // check boxes and 4 forms make 60 lines. An unloaded form writes placeholders, so that whatever
  // follows in the snapshot keeps its place.
  const bool loaded = Loaded();
  for (int k = 0; k < kColumns; ++k) {
    if (!loaded) {
      for (int f = 0; f < 6; ++f) out.Line("");
      continue;
    }
    for (ui::TextBox* box : {&TxtDia(k), &TxtWall(k), &TxtCyl(k), &TxtVol(k), &TxtRefH(k)}) out.Line(box->Text());
    out.Line(LblArea(k).Caption());
  }
  for (int k = 0; k < kColumns; ++k) {
    out.Line(loaded ? std::to_string(Check1(k).Value()) : "0");
    out.Line(loaded ? std::to_string(Check2(k).Value()) : "0");
  }
  for (auto* group : {&Option1, &Option2, &Option3, &Option4}) {
    out.Line(!loaded || (*group)(0).Value() ? "0" : "1");
  }
}

void Frm_FeedDaTaRvp::RestoreSnapshot(core::SnapshotReader& in) {
  // This matches SnapshotWanted: a new plant has no section here, so no line may be taken from the
  // reader.
  if (state_.RunState.DesignType == core::design_type::NewPlant) return;
  Load();
  core::StepGuard steps(Skips());
  // The mark is set after loading and before the first text, because a restored height would
  // otherwise recompute the volume restored just before it.
  LblStatus.SetCaption("Open");
  for (int k = 0; k < kColumns; ++k) {
    for (ui::TextBox* box : {&TxtDia(k), &TxtWall(k), &TxtCyl(k), &TxtVol(k), &TxtRefH(k)}) {
      // The line is taken outside the guarded step, so a box that refuses its text does not shift
      // the lines that follow. If the lines run out, the control keeps its value.
      if (std::optional<std::string> text = in.Next()) steps.Run([&] { box->SetText(*text); });
    }
    // The area follows diameter and wall, whose change handlers would overwrite it.
    if (std::optional<std::string> text = in.Next()) steps.Run([&] { LblArea(k).SetCaption(*text); });
  }
  for (int k = 0; k < kColumns; ++k) {
    for (ui::CheckBox* box : {&Check1(k), &Check2(k)}) {
      if (std::optional<std::string> text = in.Next()) steps.Run([&] { box->SetValue(Num(*text) != 0 ? 1 : 0); });
    }
  }
  for (auto* group : {&Option1, &Option2, &Option3, &Option4}) {
    if (std::optional<std::string> text = in.Next()) steps.Run([&] { (*group)(*text == "1" ? 1 : 0).SetValue(true); });
  }
}

core::ExistingPlantInputs Frm_FeedDaTaRvp::Inputs() {
  // Loading first gives the boxes and options the state that belongs to the plant's process, even
  // if the window was not opened before.
  Load();
  core::ExistingPlantInputs r;
  for (int k = 0; k < kColumns; ++k) {
    core::ExistingVesselInputs& v = r.Vessels[static_cast<std::size_t>(k)];
    v.Diameter = TxtDia(k).Text();
    v.Wall = TxtWall(k).Text();
    v.CylindricalHeight = TxtCyl(k).Text();
    v.ResinVolume = TxtVol(k).Text();
    v.ResinHeight = TxtRefH(k).Text();
    v.Area = LblArea(k).Caption();
    v.TopDistributor = Check1(k).Value();
    v.ImmersedDistributor = Check2(k).Value();
  }
  int* forms[] = {&r.WacForm, &r.SacForm, &r.WbaForm, &r.SbaForm};
  ui::ControlArray<ui::OptionButton>* groups[] = {&Option1, &Option2, &Option3, &Option4};
  for (std::size_t g = 0; g < 4; ++g) {
    // A field is written only while it is negative, so the first chosen member ends the search.
    for (int m = 0; m <= 1 && *forms[g] < 0; ++m) {
      if ((*groups[g])(m).Value()) *forms[g] = m;
    }
  }
  return r;
}

void Frm_FeedDaTaRvp::ShowChangedDiameter(int k, double diameter) {
  // A wrong column number is dropped before Load, so it does not bring up the window for nothing.
  if (k < 0 || k >= kColumns) return;
  Load();
  // The diameter arrives in m or ft and is shown in the unit of the box: 2.5 becomes 2500 with a
  // factor of 1000.
  TxtDia(k).SetText(core::DoubleText(diameter * state_.UnitSystem.ResinVolume, Separators()));
  AreaFromBoxes(k);
}

// Each column's boxes in the order diameter, wall, height, volume, reference height and area:
// the area after the boxes whose change computes it. A check value outside 0..2 or a form
// outside its group changes nothing.
void Frm_FeedDaTaRvp::ShowInputs(const core::ExistingPlantInputs& r) {
  core::StepGuard steps(Skips());
  steps.Run([&] { Load(); });
  steps.Run([&] { LblStatus.SetCaption("Open"); });
  for (int k = 0; k < kColumns; ++k) {
    const core::ExistingVesselInputs& v = r.Vessels[static_cast<std::size_t>(k)];
    const std::pair<ui::TextBox*, const std::string*> boxes[] = {{&TxtDia(k), &v.Diameter},
                                                                 {&TxtWall(k), &v.Wall},
                                                                 {&TxtCyl(k), &v.CylindricalHeight},
                                                                 {&TxtVol(k), &v.ResinVolume},
                                                                 {&TxtRefH(k), &v.ResinHeight}};
    for (const auto& [box, text] : boxes) steps.Run([&] { box->SetText(*text); });
    steps.Run([&] { LblArea(k).SetCaption(v.Area); });
  }
  auto check = [&](ui::CheckBox& box, int value) {
    steps.Run([&] {
      if (value >= 0 && value <= 2) box.SetValue(value);
    });
  };
  for (int k = 0; k < kColumns; ++k) check(Check2(k), r.Vessels[static_cast<std::size_t>(k)].ImmersedDistributor);
  for (int k = 0; k < kColumns; ++k) check(Check1(k), r.Vessels[static_cast<std::size_t>(k)].TopDistributor);
  const std::pair<ui::ControlArray<ui::OptionButton>*, int> forms[] = {
      {&Option1, r.WacForm}, {&Option2, r.SacForm}, {&Option3, r.WbaForm}, {&Option4, r.SbaForm}};
  for (const auto& [group, member] : forms) {
    steps.Run([&] {
      if (member == 0 || member == 1) (*group)(member).SetValue(true);
    });
  }
  // Locking comes after filling. The user releases the boxes with Unlock, which frees those that
  // hold a value.
  for (int k = 0; k < kColumns; ++k) {
    for (ui::TextBox* box : {&TxtDia(k), &TxtWall(k), &TxtCyl(k), &TxtVol(k), &TxtRefH(k)})
      steps.Run([&] { box->SetEnabled(false); });
  }
}

// The lines in WriteSnapshot's order, read as RestoreSnapshot reads them.
core::ExistingPlantInputs Frm_FeedDaTaRvp::SnapshotInputs(core::SnapshotReader in) const {
  // Fills the record without touching the controls, so it works while the window is not loaded.
  // The boxes of all columns precede the first check box in the snapshot, hence two passes over
  // the vessels. Missing text lines become empty strings, while missing checks and forms keep the
  // record's defaults.
  core::ExistingPlantInputs r;
  for (core::ExistingVesselInputs& v : r.Vessels) {
    for (std::string* text : {&v.Diameter, &v.Wall, &v.CylindricalHeight, &v.ResinVolume, &v.ResinHeight, &v.Area})
      *text = in.Next().value_or(std::string());
  }
  for (core::ExistingVesselInputs& v : r.Vessels) {
    for (int* check : {&v.TopDistributor, &v.ImmersedDistributor}) {
      if (std::optional<std::string> text = in.Next()) *check = Num(*text) != 0 ? 1 : 0;
    }
  }
  for (int* form : {&r.WacForm, &r.SacForm, &r.WbaForm, &r.SbaForm}) {
    if (std::optional<std::string> text = in.Next()) *form = *text == "1" ? 1 : 0;
  }
  return r;
}

// Mode 2: the vessel data into the vessel-size store, lengths and volumes in m and m3 (US ft
// and ft3), areas as displayed.
// Released at Close Project: the next plant's description starts with no check passed.
void Frm_FeedDaTaRvp::ResetOwnFields() {
  // Only fields are reset here; the boxes and labels are not touched.
  CheckPass = 0;
  FailedColumn = -1;
  VelocityOk = true;
  UnloadByProgram = false;
  VesselsToPick = 0;
  VesselsPicked = 0;
  PickColumn = 0;
  PickDone = {};
  wacSwelling_ = sacSwelling_ = wbaSwelling_ = sbaSwelling_ = 1;
  bedExpansion_ = freeboardAllowance_ = inertHeight_ = 0;
}

void Frm_FeedDaTaRvp::ShowStoredVessels() {
  namespace z = core::StoSizVa;
  const core::UnitSystem& u = state_.UnitSystem;
  const double f = u.ResinVolume;
  const core::NumberSeparators seps = Separators();
  const core::PlantConfig& plant = state_.PlantConfig;
  // In these plants the columns have other roles and other records, so the plain mapping of column
  // k to record k would not hold.
  if (plant.CationRegenSys == core::regen::WorkingMixedBed ||
      state_.RunState.ProcessCode == core::process::CondensatePolishing)
    return;
  const bool separateWba = plant.AnionLayout == core::anion_layout::WbaThenLayered;
  auto plain = [&](double v) { return core::DoubleText(v, seps); };
  core::StepGuard steps(Skips());
  for (int k = 0; k <= 5; ++k) {
    // With a separate WBA vessel the WBA records describe column 6, as GatherInputs writes them,
    // and must not appear in column 3.
    if (separateWba && k == 3) continue;
    const auto r = static_cast<std::int16_t>(k);
    // The records of one kind are consecutive for the six vessels, so adding k finds the right
    // one: the walls start at 7, and column 2 reads number 9.
    const double diameter = stores_.ReadSizeValue(static_cast<std::int16_t>(z::WacDiameter + r));
    // A vessel without a stored diameter leaves its column as it stands.
    if (!(diameter > 0)) continue;
    steps.Run([&] {
      TxtDia(k).SetText(plain(diameter * f));
      const double wall = stores_.ReadSizeValue(static_cast<std::int16_t>(7 + r));
      // This reverses the conversion in GatherInputs: with f = 1 and InchToFt = 1/12, a stored
      // 0.025 ft is shown as 0.3 inch.
      TxtWall(k).SetText(wall > 0 ? plain(wall * f / u.InchToFt) : std::string("0"));
      TxtCyl(k).SetText(plain(stores_.ReadSizeValue(static_cast<std::int16_t>(z::WacCylHeight + r)) * f));
      LblArea(k).SetCaption(
          core::Format(stores_.ReadSizeValue(static_cast<std::int16_t>(z::WacArea + r)), "#0.00", seps));
    });
  }
  const std::pair<int, std::int16_t> volumes[] = {
      {0, z::WacResinVolume}, {2, z::SacResinVolume}, {3, z::WbaResinVolume}, {5, z::SbaResinVolume}};
  for (const auto& [k, record] : volumes) {
    if (separateWba && k == 3) continue;
    if (!(stores_.ReadSizeValue(static_cast<std::int16_t>(z::WacDiameter + k)) > 0)) continue;
    steps.Run([&] { TxtVol(k).SetText(plain(stores_.ReadSizeValue(record) * f)); });
  }
}

void Frm_FeedDaTaRvp::GatherInputs(core::GatherMode mode) {
  // An unloaded window has no entries to offer, and gathering from it would replace good records
  // with empty values.
  if (mode != core::GatherMode::ExistingVessels || !Loaded()) return;
  namespace z = core::StoSizVa;
  const core::UnitSystem& u = state_.UnitSystem;
  const double f = u.ResinVolume;
  const int process = state_.RunState.ProcessCode;
  const core::PlantConfig& plant = state_.PlantConfig;
  core::StepGuard steps(Skips());
  // Records are written in separate guarded steps, so a failed write does not hold back the rest.
  auto put = [&](std::int16_t record, double value) { steps.Run([&] { stores_.WriteSizeValue(record, value); }); };
  auto wall = [&](int k) { return Wall(k) / f * u.InchToFt; };
  const bool workingMb =
      plant.CationRegenSys == core::regen::WorkingMixedBed && process != core::process::CondensatePolishing;
  // Column 0 is the SBA and column 2 the SAC here, as SetUpPlantFrames arranged them. The return
  // keeps the general mapping below from storing column 0 as a WAC.
  if (workingMb) {
    put(z::MbDiameter, Dia(1) / f);
    put(20, wall(1));
    put(z::MbCylHeight, Cyl(1) / f);
    put(z::MbArea, Area(1));
    put(z::MbResinVolume, Vol(1) / f);
    put(z::SacResinVolume, Vol(2) / f);
    put(z::SbaResinVolume, Vol(0) / f);
    return;
  }
  if (process == core::process::CondensatePolishing) {
    put(z::MbDiameter, Dia(4) / f);
    put(z::MbCylHeight, Cyl(4) / f);
    put(z::MbArea, Area(4));
    put(z::MbResinVolume, Vol(4) / f);
    put(z::SacResinVolume, Vol(2) / f);
    put(z::SbaResinVolume, Vol(5) / f);
    // With SAC, SBA, SAC the first SAC vessel is column 2 and the second is column 0. In the other
    // polishing layouts the leading SAC is column 0 itself, so both record sets take that column.
    const int lead = plant.PolishLayout == core::polish_layout::SacSbaSac ? 2 : 0;
    const std::pair<std::int16_t, int> vessels[] = {
        {z::PolishSacDiameter, lead}, {z::PolishVessel2Diameter, 0}, {z::PolishSbaDiameter, 5}};
    for (const auto& [record, k] : vessels) {
      // Diameter, cylindrical height and area are three consecutive records, which is why one
      // starting number per vessel is enough.
      put(record, Dia(k) / f);
      put(static_cast<std::int16_t>(record + 1), Cyl(k) / f);
      put(static_cast<std::int16_t>(record + 2), Area(k));
    }
    put(z::PolishSacResinVolume, Vol(lead) / f);
    put(z::PolishSbaResinVolume, Vol(5) / f);
    put(z::PolishVessel2ResinVolume, Vol(0) / f);
    return;
  }
  const bool separateWba = plant.AnionLayout == core::anion_layout::WbaThenLayered;
  for (int k = 0; k <= 5; ++k) {
    // The separate WBA vessel in front of the layered one is entered in the seventh column; the
    // WBA records take it too, as the results write them, so that every run (the first, again,
    // after a reopen) rates that vessel and not what an earlier result left there.
    const int column = separateWba && k == 3 ? 6 : k;
    const auto r = static_cast<std::int16_t>(k);
    put(static_cast<std::int16_t>(z::WacDiameter + r), Dia(column) / f);
    put(static_cast<std::int16_t>(7 + r), wall(column));
    put(static_cast<std::int16_t>(z::WacCylHeight + r), Cyl(column) / f);
    put(static_cast<std::int16_t>(z::WacArea + r), Area(column));
    if (Check2(column).Value() == 1) put(static_cast<std::int16_t>(z::WacVesselType + r), 2);
  }
  if (process == core::process::DealkalisationSoftening && core::layout::InOneVessel(plant.CationLayout)) {
    // Both resins lie in the one vessel entered: the WAC and SAC calculations divide by its area.
    put(z::WacArea, Area(1));
    put(z::SacArea, Area(1));
  }
  put(z::WacResinVolume, Vol(0) / f);
  put(z::SacResinVolume, Vol(2) / f);
  put(z::SbaResinVolume, Vol(5) / f);
  put(z::WacRefHeight, RefH(0) / f);
  if (separateWba) {
    // The separate vessel also gets a record set of its own, with its wall under 62. Its reference
    // height replaces that of column 3, which belongs to the layered bed.
    put(z::Vessel7Diameter, Dia(6) / f);
    put(62, wall(6));
    put(z::Vessel7CylHeight, Cyl(6) / f);
    put(z::Vessel7Area, Area(6));
    put(z::Vessel7ResinVolume, Vol(6) / f);
    put(z::WbaRefHeight, RefH(6) / f);
  } else {
    put(z::WbaResinVolume, Vol(3) / f);
    put(z::WbaRefHeight, RefH(3) / f);
  }
}

}  // namespace plz::input
