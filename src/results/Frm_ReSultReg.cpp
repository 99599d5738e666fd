/*
 * Lays out and paints the regeneration flow-sheet, and lets its acid, caustic, displacement and
 * rinse figures be edited and the design run again. Design builds the controls once; Put loads the
 * window, stores a sheet in the page and Paint copies it to the labels. A click on a cell goes
 * through EditCell, which asks for a number and writes it to a custom record, and ClosingStep then
 * offers CALC. Calc checks the dosage records or clears all custom records, then has the shell run
 * the design command. The edit handlers read current values back from the captions, so the sheet
 * must be painted before they are used.
 */
#include "results/Frm_ReSultReg.h"

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "results/CustomValueRange.h"
#include "results/DesignSheet.h"
#include "results/ResetToDefault.h"
#include "results/ResultColours.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

namespace col = regen_col;
namespace cz = core::StoCusPz;

constexpr ui::Colour kDarkRed = ui::Rgb(64, 0, 0);

// Step between two lines of a frame; cells are 255 high, which leaves a gap of 45 between rows.
constexpr int kRowHeight = 300;
constexpr int kRegenCellHeight = 255;
// Left and width of the columns, and of the dosage cells and their units.
constexpr int kLeft[col::Count] = {60, 3350, 4080, 4720, 5660, 6600, 7540, 8380};
// Indexed by the regen_col constants like the left positions above, so both tables must follow the
// order of those constants.
constexpr int kWidth[col::Count] = {2000, 700, 600, 900, 900, 900, 800, 1000};
constexpr int kDosageLeft = 2100, kDosageWidth = 620, kDosageUnitLeft = 2740, kDosageUnitWidth = 560;

// The line of each row inside its frame (the per-step rows inside their sub-frame).
int LineOf(int row) {
  constexpr int cation[] = {0, 1, 2, 3, 4, 5, 6, 10, 12, 13};  // rows 0 to 9
  constexpr int anion[] = {0, 1, 2, 3, 5, 6, 8, 9};            // rows 10 to 17
  if (row <= 9) return cation[row];
  if (row <= 17) return anion[row - 10];
  if (row <= 20) return row - 18;  // in Frame1
  if (row <= 24) return row - 21;  // scavenger
  if (row == 25) return 4;
  if (row == 26) return 11;
  return 7;  // 27
}

}  // namespace

// The records that AnyCustomRecord looks through and that Calc sets to zero when it returns to the
// calculated design. A record written by an edit but absent here would outlive UNDO and would not
// keep the Regen flag raised.
const std::int16_t Frm_ReSultReg::kCustomRecords[] = {cz::AcidStep1Velocity,
                                                      cz::AcidStep2Velocity,
                                                      cz::AcidStep3Velocity,
                                                      cz::AcidStep1Concentration,
                                                      cz::AcidStep2Concentration,
                                                      cz::AcidStep3Concentration,
                                                      cz::AcidStep1Dosage,
                                                      cz::AcidStep2Dosage,
                                                      cz::AcidStep3Dosage,
                                                      cz::NaohConcentration,
                                                      cz::NaohVelocity,
                                                      cz::AnionRinseValue,
                                                      cz::CationRinseValue,
                                                      cz::AcidDisplacementValue,
                                                      cz::NaohDisplacementValue,
                                                      cz::RowValue25,
                                                      cz::AcidThroughWacConcentration};
const int Frm_ReSultReg::kCustomRecordCount = sizeof(kCustomRecords) / sizeof(kCustomRecords[0]);

// The controls are laid out before the handlers are attached. Both the held page and fresh_ start
// as the designed sheet, so Sheet has something to return before the window is loaded.
Frm_ReSultReg::Frm_ReSultReg(ui::Ui& ui, const shell::WindowContext& context)
    : Form(ui, shell::form::Frm_ReSultReg),
      context_(context),
      state_(context.State),
      page_(context.Book.RegenFlowSheet, *this) {
  Design();
  page_.Held() = fresh_ = DesignedRegenFlowSheet();
  On().Load = [this] {
    // Each load starts again from the designed sheet; a sheet meant to be shown has to be stored
    // after loading, as Put does.
    page_.Held() = fresh_;
    OnLoad();
  };
  On().Activate = [this] { OnActivate(); };
  On().Unload = [this](bool& cancel) {
    Timer1.SetEnabled(false);
    // Unless the program itself is unloading, the unload is refused and the window stays loaded.
    // The timer is stopped in both cases, and OnActivate starts it again when the blink is wanted.
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  CmdBack.On().Click = [this](int) {
    Hide();
    if (OnBack) OnBack();
  };
  CmdNext.On().Click = [this](int) {
    if (OnNext) OnNext();
  };
  CmdScav.On().Click = [this](int) { Frame2.SetVisible(true); };
  CmdSwitchTo.On().Click = [this](int) { SwitchFrames(); };
  CmdCalc.On().Click = [this](int) { Calc(); };
  CmdReset.On().Click = [this](int) { Undo(); };
  Label14.On().Click = [this](int i) { RemarkClicked(i); };
  Label17.On().Click = [this](int i) { VelocityClicked(i); };
  Label22.On().Click = [this](int i) { DosageClicked(i); };
  Timer1.On().Timer = [this](int) { BlinkTick(); };
  Label16.On().Click = [this](int i) { FlowClicked(i); };
  // Shared by the name and duration columns: only row 14 answers, and only when one of the two
  // regeneration records carries a silica risk.
  auto thoroughfare = [this](int i) {
    if (i == 14 && (context_.Records.RegenDesign.SilicaRisk != core::silica_risk::None ||
                    context_.Records.RegenRvp.SilicaRisk != core::silica_risk::None)) {
      ShowThoroughfareInfo();
    }
  };
  Label13.On().Click = thoroughfare;
  Label18.On().Click = thoroughfare;
}

// Fixed layout only, run once from the constructor. What depends on the plant, the units or the
// results is applied later by OnLoad, OnActivate, SetUnitHeadings and Paint.
void Frm_ReSultReg::Design() {
  SetCaption("Regeneration flow-sheet");
  SetBorderStyle(1);
  SetClientSize(10200, 6550);
  SetBackColor(kBackground);
  struct Head {
    ui::Label* label;
    const char* text;
    int c;
  };
  // The headings stand on the form and the cells inside frames placed at 120, so 120 is added to
  // keep each heading over its column.
  for (const Head& h : {Head{&Label8, "m3/h", col::FlowRate}, Head{&Label9, "m/h", col::Velocity},
                        Head{&Label10, "minutes", col::Duration}, Head{&Label11, "Water", col::WaterKind},
                        Head{&Label12, "m3", col::Volume}}) {
    h.label->SetCaption(h.text);
    h.label->Move(120 + kLeft[h.c], 320, kWidth[h.c], kRegenCellHeight);
    h.label->SetAlignment(2);
    h.label->SetFontBold(true);
    h.label->SetBackColor(kBackground);
  }
  const char* titles[] = {"Cation exchangers", "Anion exchangers", ""};
  ui::Frame* frames[] = {&Frame3, &Frame4, &Frame2};
  for (int k = 0; k < 3; ++k) {
    ui::Frame& f = *frames[k];
    f.SetCaption("");
    f.Move(120, 600, 9960, 4800);
    f.SetBackColor(kBackground);
    Heading(k).SetContainer(&f);
    Heading(k).SetCaption(titles[k]);
    Heading(k).Move(60, 60, 3000, kRegenCellHeight);
    Heading(k).SetFontBold(true);
    Heading(k).SetBackColor(kBackground);
  }
  Label1.SetContainer(&Frame2);
  Label1.SetCaption("Scavenger regeneration parameters");
  Label1.Move(60, 60, 4000, kRegenCellHeight);
  Label1.SetFontBold(true);
  Label1.SetBackColor(kBackground);
  // Frame1 is a child of Frame3, so it disappears with the cation side whatever its own
  // visibility. Its top, 360 + 7 * 300 = 2460, puts it on the three lines that LineOf leaves free.
  Frame1.SetContainer(&Frame3);
  Frame1.SetCaption("");
  Frame1.Move(0, 360 + 7 * kRowHeight, 9900, 3 * kRowHeight);
  Frame1.SetBackColor(kBackground);

  const RegenFlowSheetView designed = DesignedRegenFlowSheet();
  for (int r = 0; r < RegenFlowSheetView::kRows; ++r) {
    // Rows 0 to 9 and 26 go to the cation frame, 10 to 17, 25 and 27 to the anion frame, 18 to 20
    // to the per-step frame and 21 to 24 to the scavenger frame. The two tests below correct the
    // first choice, so they must come after it.
    ui::Frame* container = r <= 9 ? &Frame3 : (r <= 17 || r == 25 || r == 27 ? &Frame4 : &Frame2);
    if (r >= 18 && r <= 20) container = &Frame1;
    if (r == 26) container = &Frame3;
    const int top = (container == &Frame1 ? 20 : 360) + LineOf(r) * kRowHeight;
    for (int c = 0; c < col::Count; ++c) {
      ui::Label& cell = CellOf(r, c);
      cell.SetContainer(container);
      cell.Move(kLeft[c], top, kWidth[c], kRegenCellHeight);
      cell.SetBackColor(kBackground);
      cell.SetForeColor(kBlack);
      if (c != col::StepName && c != col::RemarkUnit) cell.SetAlignment(1);
      cell.SetCaption(designed(r, c));
    }
    ui::Label& name = Label13(r);
    name.SetForeColor(container == &Frame4 ? kBlue : (container == &Frame2 ? kDarkRed : kRed));
  }
  // The scavenger's names stand in reverse order, its regenerant remark on the injection line.
  for (int i = 0; i < 4; ++i) Label13(21 + i).SetTop(360 + (3 - i) * kRowHeight);
  Label14(21).SetTop(360 + kRowHeight);
  Label14(22).SetTop(360);
  Label14(21).SetWidth(2000);
  Label14(21).SetLeft(kLeft[col::Remark] - 1300);
  for (int i = 0; i < 3; ++i) {
    ui::Label& d = Label22(i);
    d.SetContainer(&Frame3);
    d.Move(kDosageLeft, 360 + (3 + i) * kRowHeight, kDosageWidth, kRegenCellHeight);
    d.SetAlignment(1);
    ui::Label& unit = Label22(i + 3);
    unit.SetContainer(&Frame3);
    unit.Move(kDosageUnitLeft, 360 + (3 + i) * kRowHeight, kDosageUnitWidth, kRegenCellHeight);
    unit.SetBackColor(kBackground);
  }
  // The cells the engineer may change.
  auto green = [](ui::Label& l) {
    l.SetForeColor(kDarkGreen);
    l.SetBackColor(kLightGreen);
    l.SetMousePointer(ui::pointer::ArrowQuestion);
  };
  // Colour and pointer only mark a cell as editable; whether a click is accepted is decided again
  // in the click handlers.
  for (int r : {3, 6, 7, 9, 13, 15, 17}) green(Label14(r));
  for (int r : {3, 4, 5, 13}) green(Label17(r));
  for (int i = 0; i < 3; ++i) green(Label22(i));
  // The concentrations of steps two and three get the green ground but keep the plain text colour
  // until ColourStepRows finds them filled.
  for (int r : {4, 5}) {
    Label14(r).SetBackColor(kLightGreen);
    Label14(r).SetForeColor(ui::sys::WindowText);
  }
  for (ui::Label* l : {&Label14(25), &Label17(25), &Label14(27), &Label17(27)}) l->SetForeColor(kGreen);
  for (int k = 0; k < 2; ++k) {
    Lbl1to20(k).SetContainer(k == 0 ? &Frame3 : &Frame4);
    Lbl1to20(k).SetCaption("*");
    Lbl1to20(k).Move(9420, 360 + kRowHeight, 200, kRegenCellHeight);
    Lbl1to20(k).SetBackColor(kBackground);
  }

  LblNotice.Move(120, 5460, 9000, kRegenCellHeight);
  LblNotice.SetForeColor(kRed);
  LblNotice.SetBackColor(kBackground);
  LblNotice.SetCaption("");
  CmdSwitchTo.SetCaption("&Anion Exchanger");
  CmdSwitchTo.Move(120, 5900, 2000, 500);
  CmdScav.SetCaption("&Scavenger");
  CmdScav.Move(2240, 5900, 1500, 500);
  FrGoSet.Move(4000, 5750, 2700, 750);
  FrGoSet.SetBackColor(kBackground);
  FrGoSet.SetCaption("");
  CmdCalc.SetContainer(&FrGoSet);
  CmdCalc.SetCaption("CALC");
  CmdCalc.SetToolTipText("Click to force Plenzo calculate with your value");
  CmdCalc.Move(100, 150, 1150, 500);
  CmdCalc.SetBackColor(kLightGreen);
  CmdReset.SetContainer(&FrGoSet);
  CmdReset.SetCaption("UNDO");
  CmdReset.SetToolTipText("Click to restore PLENZO results");
  CmdReset.Move(1400, 150, 1150, 500);
  CmdBack.SetCaption("<< &Back");
  CmdBack.Move(7500, 5900, 1200, 500);
  CmdNext.SetCaption("&Next >>");
  CmdNext.Move(8850, 5900, 1200, 500);
  CmdNext.SetTabIndex(0);  // the window opens with the keys on the way on
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(true);

  // The window opens on the cation side. The parts hidden from here on are shown later only when
  // the plant, the sheet or an edit calls for them.
  Frame4.SetVisible(false);
  Frame2.SetVisible(false);
  Frame1.SetVisible(false);
  FrGoSet.SetVisible(false);
  CmdReset.SetVisible(false);
  CmdScav.SetVisible(false);
  Lbl1to20(0).SetVisible(false);
  Lbl1to20(1).SetVisible(false);
  Label13(26).SetVisible(false);
  Label13(27).SetVisible(false);
  for (int c = 0; c < col::Count; ++c) CellOf(25, c).SetVisible(false);
}

// The position in this array is the column constant, so its order must match regen_col; Label14 is
// the remark and Label17 the velocity.
ui::Label& Frm_ReSultReg::CellOf(int row, int c) const {
  ui::ControlArray<ui::Label>* cols[col::Count] = {&Label13, &Label14, &Label15, &Label16,
                                                   &Label17, &Label18, &Label19, &Label20};
  return (*cols[c])(row);
}

void Frm_ReSultReg::OnLoad() {
  context_.Services.CenterOnMainForm(*this);
  // A window loaded again while custom values are in force still offers CALC and UNDO, except when
  // custom vessels are in use.
  if (core::IsSet(state_.CustomEdit.Regen) && state_.RunState.CustomVesselMode == core::custom_vessels::None) {
    FrGoSet.SetVisible(true);
    CmdReset.SetVisible(true);
  }
  ThoroughfareShown = false;
  if (core::scavenger::IsPlaced(state_.PlantConfig.ScavengerPos)) CmdScav.SetVisible(true);
  if (state_.PlantConfig.AcidType == core::acid::SulfuricConstant) {
    Label14(6).SetForeColor(kGreen);
    Label14(6).SetMousePointer(ui::pointer::Default);
  }
}

// The record that counts depends on the design type: a new plant reads RegenDesign, any other type
// RegenRvp.
std::int16_t Frm_ReSultReg::SilicaRisk() const {
  const auto& r = context_.Records;
  return state_.RunState.DesignType == core::design_type::NewPlant ? r.RegenDesign.SilicaRisk : r.RegenRvp.SilicaRisk;
}

void Frm_ReSultReg::OnActivate() {
  state_.RunState.ActiveForm = Name();
  context_.Services.SetNavigation(core::nav::RegenFlowSheet, true);
  if (SilicaRisk() == core::silica_risk::AskStepwise) {
    Label13(14).SetMousePointer(ui::pointer::Custom);
    Label18(14).SetMousePointer(ui::pointer::Custom);
    Timer1.SetInterval(1000);
    Timer1.SetEnabled(true);
    // One tick at once, so the colour changes without waiting a full second.
    BlinkTick();
  } else {
    // The blink may have stopped on red, so the blue of the anion rows is put back before the
    // timer is switched off.
    Label13(14).SetBackColor(kBackground);
    Label13(14).SetForeColor(kBlue);
    Timer1.SetEnabled(false);
  }
  if (state_.PlantConfig.ScavengerPos == core::scavenger::None) CmdScav.SetVisible(false);
  // Several of these cells have a light green ground that would show as an empty box, so a cell
  // without text is hidden. This loop never shows a cell again.
  for (int r = 0; r < RegenFlowSheetView::kRows; ++r) {
    if (Label14(r).Caption().empty()) Label14(r).SetVisible(false);
    if (Label17(r).Caption().empty()) Label17(r).SetVisible(false);
  }
  for (int i = 0; i < 6; ++i) {
    if (Label22(i).Caption().empty()) Label22(i).SetVisible(false);
  }
}

void Frm_ReSultReg::SwitchFrames() {
  // Frame4 alone decides the direction. The scavenger frame can lie over either side, so both
  // branches hide it; leaving it from the cation side leads to the anion side.
  if (Frame4.Visible()) {
    Frame2.SetVisible(false);
    Frame3.SetVisible(true);
    Frame4.SetVisible(false);
    CmdSwitchTo.SetCaption("Anion Exchanger");
    return;
  }
  Frame2.SetVisible(false);
  Frame3.SetVisible(false);
  Frame4.SetVisible(true);
  CmdSwitchTo.SetCaption("Cation Exchanger");
  // The dump-step question belongs to the calculation, which asked it; here only the notice of
  // the stepwise regeneration is shown, and only for a line with a WBA.
  const std::int16_t anion = context_.State.PlantConfig.AnionLayout;
  // True for a lone WBA and for the layouts numbered from WbaSba to WbaThenPolisher, so the test
  // relies on the order of those constants.
  const bool wba = anion == core::anion_layout::Wba ||
                   (anion >= core::anion_layout::WbaSba && anion <= core::anion_layout::WbaThenPolisher);
  shell::Message& m = context_.Messages.TheMessage();
  // The notice is skipped while it is still the last message set, so switching back and forth does
  // not repeat it until another message has come between.
  if (wba && m.Number != core::Msg::StepwiseSilicaLoad &&
      (context_.Records.RegenDesign.SilicaRisk == core::silica_risk::TwoSteps ||
       context_.Records.RegenRvp.SilicaRisk == core::silica_risk::TwoSteps)) {
    m.Number = core::Msg::StepwiseSilicaLoad;
    context_.Messages.ShowMessage();
  }
}

void Frm_ReSultReg::BlinkTick() {
  if (context_.Records.RegenDesign.SilicaRisk == core::silica_risk::None &&
      context_.Records.RegenRvp.SilicaRisk == core::silica_risk::None)
    return;
  // Toggles between the two colours; any colour other than blue turns to blue.
  Label13(14).SetForeColor(Label13(14).ForeColor() == kBlue ? kRed : kBlue);
}

// While the window is not loaded the held page may be left from an earlier load, so the designed
// sheet is returned instead.
const RegenFlowSheetView& Frm_ReSultReg::Sheet() const { return Loaded() ? page_.Held() : fresh_; }

void Frm_ReSultReg::Put(const RegenFlowSheetView& sheet) {
  // Loading must come first, because the Load handler overwrites the held sheet with the designed
  // one.
  Load();
  // The held sheet itself when it was changed where it lies (ResultPage::Edit).
  if (&sheet != &page_.Held()) page_.Held() = sheet;
  Paint();
}

// The cells and the visibility the fill gave them; a cell the fill hid or the window hid for
// being empty stays hidden while the window is loaded.
void Frm_ReSultReg::Paint() {
  const RegenFlowSheetView& sheet = page_.Held();
  for (int r = 0; r < RegenFlowSheetView::kRows; ++r) {
    for (int c = 0; c < col::Count; ++c) {
      ui::Label& cell = CellOf(r, c);
      cell.SetCaption(sheet(r, c));
      if (sheet.Hidden[r][c]) cell.SetVisible(false);
    }
  }
  for (int i = 0; i < 6; ++i) {
    Label22(i).SetCaption(sheet.StepDosage[i]);
    if (sheet.DosageHidden[i]) Label22(i).SetVisible(false);
  }
  // Unlike the cells and rows around it, this frame is set both ways on each paint, so a sheet
  // without the per-step rows hides it again.
  Frame1.SetVisible(sheet.StepFrameVisible);
  // Design hid the whole of row 25. It is shown after the loop above, so this wins over hidden
  // marks in that row.
  if (sheet.Row25Shown) {
    for (int c = 0; c < col::Count; ++c) CellOf(25, c).SetVisible(true);
  }
  if (sheet.Row26Shown) Label13(26).SetVisible(true);
  if (sheet.Row27Shown) Label13(27).SetVisible(true);
  for (int r : {26, 27}) Label16(r).SetAutoSize(!sheet(r, col::FlowRate).empty());
  if (!sheet(1, col::Remark).empty()) Label14(1).SetAutoSize(true);
  if (!sheet(11, col::Remark).empty()) Label14(11).SetAutoSize(true);
  LblNotice.SetCaption(
      sheet.DisplacementRaised
          ? "The NaOH displacement was raised to the minimum velocity: review the custom NaOH velocity."
          : "");
}

// Tests whether the remark begins with "1/20" by looking at position 0 only. It reads the
// captions, so it has to run after Paint.
void Frm_ReSultReg::MarkOneInTwentyRows() {
  if (CellOf(1, col::Remark).Caption().rfind("1/20", 0) == 0) Lbl1to20(0).SetVisible(true);
  if (CellOf(11, col::Remark).Caption().rfind("1/20", 0) == 0) Lbl1to20(1).SetVisible(true);
}

void Frm_ReSultReg::SetUnitHeadings() {
  if (core::IsSet(state_.UnitSystem.Metric)) return;
  Label8.SetCaption("gpm");
  // The two escaped bytes are the superscript two in UTF-8.
  Label9.SetCaption("gpm/ft\xC2\xB2");
  Label12.SetCaption("gals");
}

void Frm_ReSultReg::ColourStepRows() {
  // The first dosage is coloured together with the second step: both dosages take the editable
  // colour only when there is a second step to share the acid with.
  if (!Label14(4).Caption().empty()) {
    for (ui::Label* l : {&Label14(4), &Label17(4), &Label22(0), &Label22(1)}) l->SetForeColor(kDarkGreen);
  }
  if (!Label14(5).Caption().empty()) {
    for (ui::Label* l : {&Label14(5), &Label17(5), &Label22(2)}) l->SetForeColor(kDarkGreen);
  }
}

// ---- Custom regeneration parameters ----

bool Frm_ReSultReg::ShowMessage(int number, int yesButton) {
  shell::Message& m = context_.Messages.TheMessage();
  m.Number = number;
  context_.Messages.ShowMessage();
  // With yesButton at 0 the message is only shown and the result is false; otherwise the result
  // tells whether that button was the answer.
  return yesButton != 0 && m.Answered(yesButton);
}

// Takes its input from EditCurrentValue and ThreeAcidSteps and leaves its result in EditAnswer. An
// empty EditAnswer means there is nothing to take, whether by Cancel, by an invalid number or by a
// refusal, and EditCell relies on that.
void Frm_ReSultReg::AskRegenParameter() {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const std::string tail =
      "\rBe careful, change is made under your responsibility !\rClick Cancel to return to Plenzo design.";
  std::string prompt;
  const double step3 = core::ParseNumber(Label14(5).Caption(), seps);
  if (ThreeAcidSteps && step3 != 0) {
    prompt =
        "If you want to change this parameter, enter the new value herebelow or 0 to switch from 3 to 2 acid steps, "
        "then click the green [CALC] button." +
        tail;
  } else if (ThreeAcidSteps) {
    // Three steps are in force but no third concentration is shown, so the user must first answer
    // Yes to the message; any other answer ends the edit without an input box.
    if (!ShowMessage(core::Msg::TwoStepRegenRecommended, ui::mb::Yes)) {
      EditAnswer.clear();
      return;
    }
    prompt =
        "If you want to change this parameter, enter the new value herebelow, then click the green [CALC] button. " +
        tail;
  } else {
    prompt =
        "If you want to change this parameter, enter\rthe new value herebelow, then click the green [CALC] button. " +
        tail;
  }
  // The box opens with the current value. Confirming it untouched gives an equal number, which
  // EditCell treats as no change.
  EditAnswer = TheUi().InputBox(prompt, "Plenzo - Custom Reg. Parameters", core::DoubleText(EditCurrentValue, seps));
  if (EditAnswer.empty()) return;
  if (!core::IsNumeric(EditAnswer, seps)) {
    ShowMessage(core::Msg::InvalidNumber);
    EditAnswer.clear();
    return;
  }
  const double v = core::ParseNumber(EditAnswer, seps);
  // A value no regeneration step can take is refused here, before it can stop every later run.
  if (!IsTakeableCustomValue(v, EditCurrentValue)) {
    ShowMessage(core::Msg::InputNotAccepted);
    EditAnswer.clear();
    return;
  }
  // With 4 as current value, an entry above 6 or below 2 must be confirmed. Zero is left out
  // because it is the request to drop a step, not a value far from the design.
  if (v > 0 && (v > 1.5 * EditCurrentValue || v < 0.5 * EditCurrentValue)) {
    shell::Message& m = context_.Messages.TheMessage();
    m.Number = core::Msg::ValueFarFromDesign;
    context_.Messages.ShowMessage();
    if (m.Answered(ui::mb::No)) EditAnswer.clear();
  }
}

// Zero in a record stands for no custom value, so one nonzero record is enough.
bool Frm_ReSultReg::AnyCustomRecord() const {
  for (std::int16_t r : kCustomRecords) {
    if (context_.Stores.ReadCustomValue(r) != 0) return true;
  }
  return false;
}

// Common path of the edits: ask, check with accept, then write. With 4 shown, an accepted 5 is
// written and raises the Regen flag, while Cancel or typing 4 again sets the record to 0.
void Frm_ReSultReg::EditCell(double current, std::int16_t record, const std::function<bool(double)>& accept,
                             const std::function<void(double)>& store) {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  EditCurrentValue = current;
  AskRegenParameter();
  const double v = core::ParseNumber(EditAnswer, seps);
  if (!EditAnswer.empty() && v != EditCurrentValue && accept(v)) {
    state_.CustomEdit.Regen = core::FlagTrue;
    // A cell that needs more than a plain write passes its own store, as the third acid step does
    // to record that it was dropped. The record is still needed for the branch that clears it.
    if (store) {
      store(v);
    } else {
      context_.Stores.WriteCustomValue(record, v);
    }
  } else {
    // Only this cell's value is dropped: the values taken in other cells still stand.
    context_.Stores.WriteCustomValue(record, 0);
    state_.CustomEdit.Regen = core::ToFlag(AnyCustomRecord());
  }
}

void Frm_ReSultReg::ClosingStep() {
  // Runs after every handled click, also one that changed nothing, so the controls stay offered as
  // long as custom values exist.
  if (!core::IsSet(state_.CustomEdit.Regen)) return;
  FrGoSet.SetVisible(true);
  CmdCalc.SetEnabled(true);
  // Next is hidden so that results which no longer match the custom values are not carried on.
  // Lowering Pending makes Calc check and use the records instead of clearing them.
  CmdNext.SetVisible(false);
  state_.CustomEdit.Pending = core::FlagFalse;
}

void Frm_ReSultReg::RemarkClicked(int row) {
  // ResultsLocked is an optional callback: when it is not set, editing is open.
  if (ResultsLocked && ResultsLocked()) return;
  const int acid = state_.PlantConfig.AcidType;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  auto num = [&](int r) { return core::ParseNumber(Label14(r).Caption(), seps); };
  if (row == 18 && acid != core::acid::SulfuricConstant) return;
  // Row 6 cannot be edited with HCl or on a line with only a SAC.
  if (row == 6 && (acid == core::acid::Hcl || state_.PlantConfig.CationLayout == core::cation_layout::Sac)) return;
  // A third step needs a second one, so its concentration is refused while step two is zero or
  // empty.
  if (row == 5 && num(4) == 0) return;
  if (row >= 3 && row <= 5 && acid == core::acid::SulfuricStepwise && StepwiseWarnedBy != 14) {
    ShowMessage(core::Msg::StepwiseChangeUncontrolled);
    StepwiseWarnedBy = 14;
  }
  // Worked out from the captions before asking, because AskRegenParameter chooses its prompt from
  // it.
  ThreeAcidSteps = num(3) != 0 && num(4) != 0 && num(5) != 0;
  const bool caption = !Label14(row).Caption().empty();
  const double current = num(row);
  auto positive = [](double v) { return v > 0; };
  auto any = [](double) { return true; };
  struct Edit {
    int row;
    std::int16_t record;
    std::function<bool(double)> accept;
  };
  // Each editable remark with its record and its lower limit. A row not listed here falls through
  // without a question.
  const Edit edits[] = {{3, cz::AcidStep1Concentration, positive},
                        {4, cz::AcidStep2Concentration, positive},
                        {6, cz::AcidThroughWacConcentration, [](double v) { return v >= 0.5; }},
                        {7, cz::AcidDisplacementValue, any},
                        {9, cz::CationRinseValue, positive},
                        {13, cz::NaohConcentration, positive},
                        {15, cz::NaohDisplacementValue, any},
                        {17, cz::AnionRinseValue, positive},
                        {25, cz::RowValue25, positive}};
  // The third step accepts 0 as the way to go from three steps to two. A stored 0 would read as no
  // custom value, so 99 is written in its place.
  if (row == 5 && acid == core::acid::SulfuricStepwise) {
    EditCell(current, cz::AcidStep3Concentration, any, [this](double v) {
      ThreeAcidSteps = v != 0;
      context_.Stores.WriteCustomValue(cz::AcidStep3Concentration, v == 0 ? 99 : v);
    });
  } else {
    for (const Edit& e : edits) {
      if (e.row == row && caption) EditCell(current, e.record, e.accept);
    }
  }
  ClosingStep();
}

void Frm_ReSultReg::VelocityClicked(int row) {
  if (ResultsLocked && ResultsLocked()) return;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  auto positive = [](double v) { return v > 0; };
  if (!Label17(row).Caption().empty()) {
    if (row >= 3 && row <= 5) {
      // The record number is row + 7, so rows 3, 4 and 5 write records 10, 11 and 12. The three
      // velocity records must keep consecutive numbers.
      EditCell(core::ParseNumber(Label17(row).Caption(), seps), static_cast<std::int16_t>(7 + row), positive);
    } else if (row == 13 || row == 25) {
      // Rows 13 and 25 share one caustic velocity: a click on either edits the value shown in row
      // 13 and writes the same record.
      EditCell(core::ParseNumber(Label17(13).Caption(), seps), cz::NaohVelocity, positive);
    }
  }
  ClosingStep();
}

void Frm_ReSultReg::DosageClicked(int index) {
  if (ResultsLocked && ResultsLocked()) return;
  // Indexes 3 to 5 are the unit labels.
  if (index > 2) return;
  if (state_.PlantConfig.AcidType == core::acid::SulfuricStepwise && StepwiseWarnedBy != 14) {
    ShowMessage(core::Msg::StepwiseChangeUncontrolled);
    StepwiseWarnedBy = 22;
  }
  // Cleared at each dosage click and raised again only when 0 is typed for step three; Calc reads
  // it to choose the stricter sum check.
  StepThreeDropped = false;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  if (!Label22(index).Caption().empty()) {
    const double current = core::ParseNumber(Label22(index).Caption(), seps);
    // Counts on from the first dosage record, so the three must be consecutive.
    const std::int16_t record = static_cast<std::int16_t>(cz::AcidStep1Dosage + index);
    if (index < 2) {
      EditCell(current, record, [](double v) { return v > 0; });
    } else {
      EditCell(
          current, record, [](double v) { return v >= 0; },
          [this](double v) {
            if (v == 0) {
              StepThreeDropped = true;
              // Dropping the step by its dosage also marks its concentration, as RemarkClicked
              // does. The dosage record itself gets 0 and adds nothing to the sum in Calc.
              context_.Stores.WriteCustomValue(cz::AcidStep3Concentration, 99);
            }
            context_.Stores.WriteCustomValue(cz::AcidStep3Dosage, v);
          });
    }
  }
  ClosingStep();
}

// Pending selects the path: set, it clears the custom records; not set, it checks the acid dosages
// first. Either way the design is run again, unless a check fails.
void Frm_ReSultReg::Calc() {
  core::WorkingStores& st = context_.Stores;
  if (core::IsSet(state_.CustomEdit.Pending)) {
    // Back to the calculated design: every record this window writes goes.
    state_.CustomEdit.Regen = core::FlagFalse;
    for (std::int16_t r : kCustomRecords) st.WriteCustomValue(r, 0);
  } else {
    bool failed = false;
    double d1 = st.ReadCustomValue(cz::AcidStep1Dosage), d2 = st.ReadCustomValue(cz::AcidStep2Dosage),
           d3 = st.ReadCustomValue(cz::AcidStep3Dosage);
    bool aloneFailed = false;
    // A second-step dosage cannot stand without a custom value for step one or three, so it is
    // removed and the run is stopped.
    if (d1 == 0 && d3 == 0 && d2 > 0) {
      ShowMessage(core::Msg::ValueNotChangeableAlone);
      st.WriteCustomValue(cz::AcidStep2Dosage, 0);
      failed = aloneFailed = true;
    }
    // Read again because the second dosage may just have been cleared; the sum check must not see
    // the old figure.
    d1 = st.ReadCustomValue(cz::AcidStep1Dosage);
    d2 = st.ReadCustomValue(cz::AcidStep2Dosage);
    d3 = st.ReadCustomValue(cz::AcidStep3Dosage);
    if (d1 > 0 || d2 > 0 || d3 > 0) {
      namespace rv = core::StoRegVa;
      const double sum = d1 + d2 + d3;
      // The total the design itself arrived at, against which the custom steps are measured. A
      // step without a custom value adds 0 to the custom sum.
      const double calculated = st.ReadRegenValue(rv::AcidStep1Dosage) + st.ReadRegenValue(rv::AcidStep2Dosage) +
                                st.ReadRegenValue(rv::AcidStep3Dosage);
      auto refuse = [&] {
        ShowMessage(core::Msg::StepSumMismatch);
        for (std::int16_t r : {cz::AcidStep1Dosage, cz::AcidStep2Dosage, cz::AcidStep3Dosage})
          st.WriteCustomValue(r, 0);
        failed = true;
      };
      // Up to 2 percent above the calculated total is accepted: against 100, a sum of 101 passes
      // and 103 is refused. aloneFailed keeps a second message from following the first.
      if (!aloneFailed && (sum == 0 || sum > 1.02 * calculated)) {
        // With step three dropped the remaining steps must carry the whole dose, so a sum below
        // the calculated total is refused too: 95 against 100 fails.
        refuse();
      } else if (!failed && StepThreeDropped && sum < calculated) {
        refuse();
      }
    }
    // After a refusal nothing is recalculated: the CALC frame goes away and Next returns, as the
    // results on show are still those of the last run.
    if (failed) {
      FrGoSet.SetVisible(false);
      CmdNext.SetVisible(true);
      CmdReset.SetVisible(false);
      return;
    }
  }
  context_.Services.RunCommand(shell::command::Mnu_popup_ChangeParam);
}

void Frm_ReSultReg::Undo() {
  // Undo sets no flag itself. Calc clears the records only if Pending is set by then, and this
  // confirmation is the one step here that is handed the state.
  if (!ResetToDefaultDesignConfirmed(context_.Messages, state_)) return;
  CmdReset.SetVisible(false);
  Calc();
}

}  // namespace plz::results

namespace plz::results {

// The flow of the chemical as delivered that an injection step needs.
void Frm_ReSultReg::FlowClicked(int row) {
  shell::WindowServices& services = context_.Services;
  // The old information goes first, so a click on a row without a flow also clears what was shown.
  services.UnloadInformation();
  if (row != 3 && row != 4 && row != 5 && row != 13 && row != 25) return;
  if (!services.HasInformation()) return;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  // Without the DesignCell callback each amount is 0.
  auto cell = [&](int index) { return DesignCell ? core::ParseNumber(DesignCell(index), seps) : 0.0; };
  const core::UnitSystem& u = state_.UnitSystem;
  const core::RegenInput& g = state_.RegenInput;
  const auto& records = context_.Records;
  const bool twoSteps = records.RegenDesign.SilicaRisk == core::silica_risk::TwoSteps ||
                        records.RegenRvp.SilicaRisk == core::silica_risk::TwoSteps;
  // Row 25 is the second caustic injection and has a flow only when the regeneration is split in
  // two.
  if (row == 25 && !twoSteps) return;
  double amount = 0, strength = g.AcidStrength, share = 1;
  std::string begins;
  if (row <= 5) {
    amount = cell(66);
    const int acid = state_.PlantConfig.AcidType;
    begins = acid == core::acid::Hcl ? "HCl " + core::DoubleText(g.HclConc, seps)
                                     : "H2SO4 " + core::DoubleText(g.H2so4Conc, seps);
    // With HCl or constant sulfuric acid, row 3 takes the whole amount and share stays 1.
    // Otherwise each step takes its own part.
    if (acid == core::acid::SulfuricStepwise || row > 3) {
      // Saved results shown: the steps' figures saved with them, not the records of another run.
      if (const std::optional<SavedOutletFigures> saved = SavedFigures ? SavedFigures() : std::nullopt) {
        try {
          // Rows 3 to 5 are passed as steps 1 to 3. The function DesignCell needs its namespace
          // here because the member of the same name hides it. If the share cannot be worked out,
          // no information is shown.
          share = AcidStepShare(Sheet(), row - 2, saved->AcidStepSacVolume, saved->AcidStepBasis,
                                cell(results::DesignCell(design_row::Dosage, column::Sac)), seps);
        } catch (const core::CalcError&) {
          return;
        }
      } else {
        namespace rv = core::StoRegVa;
        // The SAC volume comes from the regeneration records for a new plant and from the resin
        // volume records for any other design type.
        const double sac = state_.RunState.DesignType == core::design_type::NewPlant
                               ? context_.Stores.ReadRegenValue(rv::SacResinVolume)
                               : records.ResinVolumesRvp.SacVolume;
        const double basis = context_.Stores.ReadRegenValue(rv::AcidBasisVolume);
        if (basis == 0) return;
        // Part of the acid that falls to this step: a dosage of 40 with a SAC volume of 2 and a
        // basis of 160 gives 0.5.
        share = core::ParseNumber(Label22(row - 3).Caption(), seps) * sac / basis;
      }
    }
  } else {
    strength = g.NaohStrength;
    begins = "NaOH " + core::DoubleText(g.NaohConc, seps);
    const int a = state_.PlantConfig.AnionLayout;
    // When the caustic is split, row 25 takes half of cell 68 and, on a train, row 13 takes the
    // other half below.
    if (row == 25) {
      amount = cell(68) / 2;
    } else if (a == core::anion_layout::Sba) {
      amount = cell(69);
    } else if (core::layout::IsTrain(a)) {
      amount = twoSteps ? cell(68) / 2 : cell(68);
    } else {
      amount = cell(67);
    }
  }
  const double minutes = core::ParseNumber(Label18(row).Caption(), seps);
  // Both are divisors below; an empty duration cell would otherwise give an endless flow.
  if (strength == 0 || minutes == 0) return;
  // Formatting and reading back rounds the volume to a whole number, so 1234.6 becomes 1235 and
  // the flow is derived from that. Both calls must use the same separators, or the thousands mark
  // would be misread.
  const double volume = core::ParseNumber(
      core::Format(u.Mass * amount * u.ResinVolume / strength * u.WaterVolume, "###,##0", seps), seps);
  // With the unit factors at 1, a volume of 1200, a share of 0.5 and 30 minutes give 1200 * 0.5 /
  // 30 = 20.
  const double flow = volume * share / u.ResinVolume * u.MinutesMetric / minutes;
  StepInfoText = begins + "% = " + core::Format(flow, "##0.00", seps) + (core::IsSet(u.Metric) ? " m3/h" : " gpm");
  services.ShowStepFlowInformation(StepInfoText);
}

// Why the first caustic out of the SBA goes to waste, and how much of it.
void Frm_ReSultReg::ShowThoroughfareInfo() {
  // Without an information window nothing is shown and ThoroughfareShown stays as it was; it is
  // raised only at the end of this method and lowered at each load.
  if (!context_.Services.HasInformation()) return;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const double naoh = context_.Stores.ReadRegenValue(core::StoRegVa::ThoroughfareNaoh);
  context_.Services.ShowThoroughfareInformation("The first " + core::Format(naoh, "###,##0", seps) +
                                                (core::IsSet(state_.UnitSystem.Metric) ? " kg 100% " : " lbs 100% ") +
                                                "NaOH out of SBA");
  ThoroughfareShown = true;
}

}  // namespace plz::results
