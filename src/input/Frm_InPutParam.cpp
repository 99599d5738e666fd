/*
 * Shows a modal window in which the engineer enters or confirms the design parameters of one ion
 * exchanger, and carries them to and from the calling design. Exchange drives it: it loads the
 * form, fills the controls from the caller's dialog record, shows the window, and copies the
 * controls back once it is hidden. The first activation then opens, captions and presets the boxes
 * that suit the resin code, process and design type held in the shared state; the check-box
 * handlers later switch between rival ways of giving a regenerant. Closing and unloading are
 * refused unless the ProgramUnload flag is set, so Exchange unloads under a guard. A stop asked
 * for by the engineer ends in a CalcError thrown from Exchange.
 */
#include "input/Frm_InPutParam.h"

#include <filesystem>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "input/FormHelpers.h"
#include "resins/SbaResinModel.h"
#include "resins/WacResinModel.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {

namespace {

// The red part sits in the lowest byte: 64 * 256 + 128 = 16512, with nothing in the blue byte
// above.
constexpr ui::Colour kBrown = 16512;  // RGB 128, 64, 0

// Rows of the cation and anion frames, in the frame's twips.
constexpr int kRowTop[] = {300, 700, 1100, 1500, 1900};
// The left column runs caption 120 to 3020, box 3100 to 4000, unit from 4060; the right column
// starts at 5200, so a left unit that shares its row with right-hand controls must be narrowed.
constexpr int kCaptionLeft = 120, kLeftCaptionWidth = 2900;
constexpr int kBoxLeft = 3100, kBoxWidth = 900, kBoxHeight = 300;
constexpr int kUnitLeft = 4060;
constexpr int kRightCaptionLeft = 5200, kRightBoxLeft = 7300, kRightUnitLeft = 8260;

// A caption, its box and its unit on one row of a parameter frame, in the left or the right column.
void PlaceRow(ui::Label& caption, ui::TextBox& box, ui::Label& unit, int top, bool right) {
  // The labels stand 30 twips lower than the box because they are 255 high against its 300. A left
  // unit gets 3000 twips and so reaches 7060, into the right column; callers that need another
  // width must set it after this call, since Move overwrites it.
  caption.Move(right ? kRightCaptionLeft : kCaptionLeft, top + 30, right ? 2000 : kLeftCaptionWidth, 255);
  box.Move(right ? kRightBoxLeft : kBoxLeft, top, kBoxWidth, kBoxHeight);
  box.SetAlignment(1);
  unit.Move(right ? kRightUnitLeft : kUnitLeft, top + 30, right ? 900 : 3000, 255);
}

// The cation, anion and boron frames share one place.
void PlaceParameterFrame(ui::Frame& f) {
  // These frames overlap exactly, so no more than one may be visible at a time. Only the cation
  // frame starts visible, and SetUpDesignParameters swaps it for the one that the resin code
  // needs.
  f.Move(120, 1700, 9420, 3700);
  f.SetCaption("");
}

}  // namespace

// The context's parts are bound before Design() builds the controls, and the handlers are hooked
// last. The handlers capture this, so they rely on the form staying at its address.
Frm_InPutParam::Frm_InPutParam(ui::Ui& ui, const shell::WindowContext& context)
    : Form(ui, shell::form::Frm_InPutParam),
      state_(context.State),
      stores_(context.Stores),
      messages_(context.Messages),
      messageInputs_(context.MessageInputs),
      services_(context.Services),
      slots_(context.Slots),
      records_(context.Records) {
  Design();
  On().Load = [this] { Form_Load(); };
  On().Activate = [this] { Form_Activate(); };
  // The close box (and Escape) do not close the window: the design cannot go on without its
  // parameters. They offer to stop the calculation instead, so that values the design refuses
  // whatever they are never hold the engineer in the window.
  On().QueryUnload = [this](bool& cancel, int reason) {
    // ProgramUnload marks an unload asked for by the program, such as the ones in Exchange, and
    // lets it through without a question.
    if (core::IsSet(state_.RunState.ProgramUnload)) return;
    cancel = true;
    if (reason == ui::unload::FormControlMenu) OfferToStop();
  };
  // A second barrier behind QueryUnload, resting on the same flag: without ProgramUnload the
  // window stays loaded, and with it the entries that Exchange still has to read back.
  On().Unload = [this](bool& cancel) {
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  SetKeyPreview(true);
  On().KeyPress = [this](int& key) {
    if (key != ui::key::Escape) return;
    // Clearing the key swallows Escape, so the focused control does not get it as well.
    key = 0;
    OfferToStop();
  };
  Command1.On().Click = [this](int) { Command1_Click(); };
  PicBulb.On().Click = [this](int) { PicBulb_Click(); };
  // The small &X button gives the bulb picture its Alt+X key; both run the same handler.
  CmdBulb.On().Click = [this](int) { PicBulb_Click(); };
  ChkFullReg.On().Click = [this](int) { ChkFullReg_Click(); };
  ChkOptiH.On().Click = [this](int) { ChkOptiH_Click(); };
  ChkOptiOH.On().Click = [this](int) { ChkOptiOH_Click(); };
  ChkAddOH.On().Click = [this](int) { ChkAddOH_Click(); };
  ChkNeut.On().Click = [this](int) { ChkNeut_Click(); };
  ChkSoAsh.On().Click = [this](int) { ChkSoAsh_Click(); };
  Text1.On().LostFocus = [this](int index) { Text1_LostFocus(index); };
  Text2.On().LostFocus = [this](int index) { Text2_LostFocus(index); };
  // A box that gets the focus, or is clicked, has its whole text selected.
  auto selectAll = [](ui::ControlArray<ui::TextBox>& array) {
    // The handlers outlive this lambda's parameter, so they capture a pointer to the control array
    // itself. The box is looked up by index when the event comes, which lets one handler serve the
    // whole array.
    ui::ControlArray<ui::TextBox>* boxes = &array;
    array.On().GotFocus = [boxes](int index) {
      ui::TextBox& box = (*boxes)(index);
      box.SetSelStart(0);
      box.SetSelLength(static_cast<int>(box.Text().size()));
    };
    array.On().Click = [boxes](int index) {
      ui::TextBox& box = (*boxes)(index);
      box.SetFocus();
      box.SetSelStart(0);
      box.SetSelLength(static_cast<int>(box.Text().size()));
    };
  };
  selectAll(Text1);
  selectAll(Text2);
  selectAll(TxtBSR);
}

void Frm_InPutParam::Design() {
  DesignHeader();
  DesignCationFrame();
  DesignAnionFrame();
  DesignBoronFrame();
  DesignStartState();
}

// The operating mode, the banner, the chemicals and the buttons.
void Frm_InPutParam::DesignHeader() {
  SetCaption("Ion Exchange resins design parameters Input");
  SetBorderStyle(3);
  SetClientSize(9660, 6300);

  PicPlenzo.Move(120, 120, 2460, 900);
  PicPlenzo.SetBorderStyle(0);
  Frame1.Move(2700, 60, 6840, 1020);
  Frame1.SetCaption("Operating mode");
  const char* modes[] = {"Stop WAC at Alkalinity breakthrough", "Assisted manual optimization",
                         "Plenzo automatic optimization"};
  // The option index is the operating mode that Exchange passes as DuoBedOptimisation: 0 stops at
  // breakthrough, 1 is manual, 2 is automatic. The rows fall at 240, 490 and 740, and the two
  // hidden check boxes on the right line up with modes 1 and 2.
  for (int i = 0; i < 3; ++i) {
    Option1(i).SetContainer(&Frame1);
    Option1(i).Move(120, 240 + 250 * i, 3600, 250);
    Option1(i).SetCaption(modes[i]);
  }
  Check6.SetContainer(&Frame1);
  Check6.Move(3900, 490, 2800, 250);
  Check6.SetCaption("Display Plenzo Optimum");
  Check6.SetVisible(false);
  ChkFullScan.SetContainer(&Frame1);
  ChkFullScan.Move(3900, 740, 2800, 250);
  ChkFullScan.SetCaption("Run full range scanning");
  ChkFullScan.SetVisible(false);

  // Frame4 has the same rectangle as Frame1 and carries the title band in its place.
  // SetUpDesignParameters hides it for the DUC and DUA codes, which is what brings the operating
  // modes into view.
  Frame4.Move(2700, 60, 6840, 1020);
  Frame4.SetBorderStyle(0);
  Shape2.SetContainer(&Frame4);
  Shape2.Move(0, 200, 6840, 620);
  Shape2.SetFillStyle(0);
  Shape2.SetFillColor(kRed);
  Label10.SetContainer(&Frame4);
  Label10.Move(120, 330, 6600, 360);
  Label10.SetAlignment(2);
  Label10.SetBackColor(kRed);
  Label10.SetForeColor(kYellow);
  Label10.SetFontBold(true);
  Label10.SetFontSize(10);
  Label10.SetCaption("Strong Acid Cation Exchange Resin Design Parameters");

  Shape1.Move(120, 1200, 9420, 380);
  Shape1.SetFillStyle(0);
  Shape1.SetFillColor(kRed);
  Label2(0).Move(240, 1250, 9180, 280);
  Label2(0).SetBackColor(kRed);
  Label2(0).SetForeColor(kYellow);
  Label2(0).SetFontBold(true);
  Label2(0).SetCaption("Selected chemical(s)  = ");

  PicBulb.Move(120, 5580, 480, 480);
  PicBulb.SetToolTipText("Default values (Alt+X)");
  PicBulb.SetBackColor(kYellow);
  CmdBulb.Move(660, 5640, 420, 360);
  CmdBulb.SetCaption("&X");
  Command1.Move(8340, 5520, 1200, 600);
  Command1.SetCaption("OK");
  Command1.SetDefault(true);
  // Hidden label that Exchange fills with the caller's exchanger code; it takes no part in what
  // the engineer sees.
  Label9.Move(4500, 5640, 800, 300);
  Label9.SetVisible(false);
}

// The index ties caption, box and unit together and is also the position in the dialog's
// CationParameter: 0 and 1 are the WAC and SAC safety coefficients, 2 the ratio, 3 and 4 the acid
// as weight or volume, 5 the dosage, 6 the alkalinity end point. Renumbering a box here changes
// what the caller receives.
void Frm_InPutParam::DesignCationFrame() {
  PlaceParameterFrame(Frame2);
  const char* cationCaptions[] = {"Safety coefficient",
                                  "Safety coefficient",
                                  "Overall regeneration ratio",
                                  "Amount acid used per regeneration",
                                  "or",
                                  "Acid regeneration dosage",
                                  "Maximum Alkalinity end point"};
  const char* cationUnits[] = {
      " WAC", "SAC", "% of stoichiometry", "kg as 100%", "liters 30%", "g/l as 100%, based on Na-form", "%"};
  for (int i = 0; i <= 6; ++i) {
    // The casts give the braced list one element type, the common base Control, without which the
    // loop could not deduce it.
    for (ui::Control* c : {static_cast<ui::Control*>(&Label1(i)), static_cast<ui::Control*>(&Text1(i)),
                           static_cast<ui::Control*>(&Label4(i))}) {
      c->SetContainer(&Frame2);
    }
    Label1(i).SetCaption(cationCaptions[i]);
    Label4(i).SetCaption(cationUnits[i]);
  }
  PlaceRow(Label1(0), Text1(0), Label4(0), kRowTop[0], false);
  Label4(0).SetWidth(kRightCaptionLeft - kUnitLeft - 60);  // the SAC column follows on its row
  PlaceRow(Label1(1), Text1(1), Label4(1), kRowTop[0], true);
  PlaceRow(Label1(2), Text1(2), Label4(2), kRowTop[1], false);
  PlaceRow(Label1(3), Text1(3), Label4(3), kRowTop[2], false);
  // Narrowed to end at 5360, just short of the "or" caption at 5450, because the volume box shares
  // this row.
  Label4(3).SetWidth(1300);
  Label1(4).Move(5450, kRowTop[2] + 30, 300, 255);
  Text1(4).Move(5800, kRowTop[2], kBoxWidth, kBoxHeight);
  Text1(4).SetAlignment(1);
  Label4(4).Move(6760, kRowTop[2] + 30, 2500, 255);
  PlaceRow(Label1(5), Text1(5), Label4(5), kRowTop[3], false);
  Label4(5).SetWidth(4500);
  PlaceRow(Label1(6), Text1(6), Label4(6), kRowTop[4], false);
  for (ui::Control* c : {static_cast<ui::Control*>(&Label1(6)), static_cast<ui::Control*>(&Text1(6)),
                         static_cast<ui::Control*>(&Label4(6))}) {
    c->SetVisible(false);
  }
  // Label3 lies exactly over the dosage box Text1(5). When a DUC design is evaluated, set-up hides
  // the box and shows this label, so the dosage can be read but not typed.
  Label3.SetContainer(&Frame2);
  Label3.Move(kBoxLeft, kRowTop[3], kBoxWidth, kBoxHeight);
  Label3.SetAlignment(1);
  Label3.SetBorderStyle(1);
  Label3.SetVisible(false);
  ChkFullReg.SetContainer(&Frame2);
  ChkFullReg.Move(120, 2450, 6000, 300);
  ChkFullReg.SetCaption("Use 100% conversion to minimize Hardness leakage");
  ChkOptiH.SetContainer(&Frame2);
  ChkOptiH.Move(120, 2850, 4000, 300);
  ChkOptiH.SetCaption("Optimize Acid consumption");
}

// Numbered like the cation frame up to index 5, and in step with the dialog's AnionParameter.
// Index 6 is the NaOH added to the brine, 7 the dump step and 8 the organics removal efficiency.
void Frm_InPutParam::DesignAnionFrame() {
  PlaceParameterFrame(Frame3);
  Frame3.SetVisible(false);
  const char* anionCaptions[] = {"Safety coefficient",
                                 "Safety coefficient",
                                 "Overall regeneration ratio",
                                 "NaOH used per regeneration",
                                 "or",
                                 "NaOH dosage *",
                                 "",
                                 "Dump step",
                                 "Average organics removal efficiency SBA"};
  const char* anionUnits[] = {" WBA", "SBA", "% of stoichiometry", "kg as 100%", "liters 50%",
                              "g/l",  "g/l", "% of total NaOH",    "%"};
  for (int i = 0; i <= 8; ++i) {
    for (ui::Control* c : {static_cast<ui::Control*>(&Label5(i)), static_cast<ui::Control*>(&Text2(i)),
                           static_cast<ui::Control*>(&Label7(i))}) {
      c->SetContainer(&Frame3);
    }
    Label5(i).SetCaption(anionCaptions[i]);
    Label7(i).SetCaption(anionUnits[i]);
  }
  PlaceRow(Label5(0), Text2(0), Label7(0), kRowTop[0], false);
  Label7(0).SetWidth(kRightCaptionLeft - kUnitLeft - 60);
  PlaceRow(Label5(1), Text2(1), Label7(1), kRowTop[0], true);
  PlaceRow(Label5(2), Text2(2), Label7(2), kRowTop[1], false);
  PlaceRow(Label5(3), Text2(3), Label7(3), kRowTop[2], false);
  Label7(3).SetWidth(1300);
  Label5(4).Move(5450, kRowTop[2] + 30, 300, 255);
  Text2(4).Move(5800, kRowTop[2], kBoxWidth, kBoxHeight);
  Text2(4).SetAlignment(1);
  Label7(4).Move(6760, kRowTop[2] + 30, 2500, 255);
  PlaceRow(Label5(5), Text2(5), Label7(5), kRowTop[3], false);
  // Ends at 4760, leaving room for the check box that starts at 5000 on the same row.
  Label7(5).SetWidth(700);
  // Row 6 has no caption of its own: the check box ChkAddOH stands in front of its box and names
  // it.
  Label5(6).SetVisible(false);
  ChkAddOH.SetContainer(&Frame3);
  ChkAddOH.Move(5000, kRowTop[3], 2800, 300);
  ChkAddOH.SetCaption("Add NaOH to NaCl brine *");
  Text2(6).Move(7900, kRowTop[3], 700, kBoxHeight);
  Text2(6).SetAlignment(1);
  Label7(6).Move(8660, kRowTop[3] + 30, 700, 255);
  LblOHtoBrine.SetContainer(&Frame3);
  // Shares the place of Text2(6). ChkAddOH_Click shows one and hides the other, depending on
  // whether the value is calculated or typed.
  LblOHtoBrine.Move(7900, kRowTop[3], 700, kBoxHeight);
  LblOHtoBrine.SetAlignment(1);
  LblOHtoBrine.SetBorderStyle(1);
  LblOHtoBrine.SetVisible(false);
  PlaceRow(Label5(7), Text2(7), Label7(7), kRowTop[4], false);
  Label7(7).SetWidth(1300);
  // Two lines beside the dump step, so that the whole caption shows.
  Label5(8).Move(5450, kRowTop[4] - 90, 2400, 420);
  Label5(8).SetWordWrap(true);
  Text2(8).Move(7900, kRowTop[4], 700, kBoxHeight);
  Text2(8).SetAlignment(1);
  // A preset that holds when the caller's AnionParameter entry 8 is empty; a text given there
  // replaces it in Exchange.
  Text2(8).SetText("80");
  Label7(8).Move(8660, kRowTop[4] + 30, 500, 255);
  for (ui::Control* c : {static_cast<ui::Control*>(&Label5(8)), static_cast<ui::Control*>(&Text2(8)),
                         static_cast<ui::Control*>(&Label7(8))}) {
    c->SetVisible(false);
  }
  Text2(8).SetBackColor(ui::sys::WindowBackground);
  Label6.SetContainer(&Frame3);
  Label6.Move(kBoxLeft, kRowTop[3], kBoxWidth, kBoxHeight);
  Label6.SetAlignment(1);
  Label6.SetBorderStyle(1);
  Label6.SetVisible(false);
  ChkOptiOH.SetContainer(&Frame3);
  ChkOptiOH.Move(120, 2450, 4000, 300);
  ChkOptiOH.SetCaption("Optimize NaOH consumption");
  ChkBrineOk.SetContainer(&Frame3);
  ChkBrineOk.Move(120, 2850, 6500, 300);
  ChkBrineOk.SetCaption("In case of high organic load, accept regular brine wash");
  Label8.SetContainer(&Frame3);
  Label8.Move(120, 3300, 6000, 255);
  Label8.SetCaption("* As 100% w/w, based on Chloride form");
}

void Frm_InPutParam::DesignBoronFrame() {
  PlaceParameterFrame(Frame5);
  Frame5.SetVisible(false);
  const char* boronCaptions[] = {"Safety coefficient on Boron capacity",
                                 "Max. Boron in treated water (End-point)",
                                 "HCl for regeneration",
                                 "H2SO4 for regeneration",
                                 "NaOH for neutralization",
                                 ""};
  const char* boronTexts[] = {"1", "10", "150", "150", "85", "200"};
  // The ten labels do not match the six boxes by index: 0 to 4 are captions placed on the rows,
  // while 5 to 9 are units and "Or" marks placed by hand below.
  for (int i = 0; i <= 9; ++i) LblBSR(i).SetContainer(&Frame5);
  for (int i = 0; i <= 5; ++i) {
    TxtBSR(i).SetContainer(&Frame5);
    TxtBSR(i).Move(4200, 300 + 400 * i, kBoxWidth, kBoxHeight);
    TxtBSR(i).SetAlignment(1);
    TxtBSR(i).SetText(boronTexts[i]);
    TxtBSR(i).SetBackColor(ui::sys::WindowBackground);
    // The sixth box has no caption label, since the soda ash check box at 2330 stands on its row
    // at 2300. Label index 5 is used for a unit instead, so the last caption text is not applied.
    if (i < 5) {
      LblBSR(i).Move(120, 330 + 400 * i, 3900, 255);
      LblBSR(i).SetCaption(boronCaptions[i]);
    }
  }
  LblBSR(9).Move(5160, 730, 3000, 255);
  LblBSR(9).SetCaption("% of feed (min 5, max 15)");
  LblBSR(5).Move(5160, 930, 2500, 255);
  LblBSR(5).SetCaption("% of equivalent Boron");
  LblBSR(7).Move(3700, 1130, 400, 255);
  LblBSR(7).SetCaption("Or");
  LblBSR(6).Move(5160, 1730, 2500, 255);
  LblBSR(6).SetCaption("% of resin total capacity");
  LblBSR(8).Move(3700, 1930, 400, 255);
  LblBSR(8).SetCaption("Or");
  ChkNeut.SetContainer(&Frame5);
  ChkNeut.Move(120, 2800, 4000, 300);
  ChkNeut.SetCaption("Add resin neutralization step");
  ChkSoAsh.SetContainer(&Frame5);
  ChkSoAsh.Move(120, 2330, 3900, 300);
  ChkSoAsh.SetCaption("Na2CO3 for neutralization");
  // Hidden controls still take part: Exchange fills the two check boxes and the sixth box and
  // reads them back, and ChkNeut still decides whether the neutralisation boxes are enabled.
  for (ui::Control* c : {static_cast<ui::Control*>(&ChkNeut), static_cast<ui::Control*>(&ChkSoAsh),
                         static_cast<ui::Control*>(&TxtBSR(5)), static_cast<ui::Control*>(&LblBSR(8))}) {
    c->SetVisible(false);
  }
}

void Frm_InPutParam::DesignStartState() {
  // Boxes 0 to 7 of both frames start disabled and inactive, with their captions.
  for (int i = 0; i <= 7; ++i) {
    // The cation arrays end at index 6, so index 7 concerns the anion frame alone. Text2(8) is
    // left out of this reset and stays as the design made it, hidden until set-up shows it.
    if (i <= 6) {
      Text1(i).SetEnabled(false);
      Paint(Text1(i), false);
      Label1(i).SetEnabled(false);
      Label4(i).SetEnabled(false);
    }
    Text2(i).SetEnabled(false);
    Paint(Text2(i), false);
    Label5(i).SetEnabled(false);
    Label7(i).SetEnabled(false);
  }
  for (ui::CheckBox* c : {&ChkFullReg, &ChkOptiH, &ChkOptiOH, &ChkAddOH, &ChkBrineOk}) c->SetEnabled(false);
}

core::NumberSeparators Frm_InPutParam::Separators() const {
  return core::SeparatorsFor(state_.RunState.DecimalSeparator);
}

// Num, Fmt, Val and IsNumberText share one set of separators taken from the run state. They must
// stay in step, because a text written by one is read back by another, as when ChkAddOH_Click
// reads the dosage box.
std::string Frm_InPutParam::Num(double value) const { return core::DoubleText(value, Separators()); }

std::string Frm_InPutParam::Fmt(double value, std::string_view pattern) const {
  return core::Format(value, pattern, Separators());
}

double Frm_InPutParam::Val(const std::string& text) const { return core::ParseNumber(text, Separators()); }

// A blank box passes as acceptable number text, so a caller that needs a value must test for
// emptiness itself.
bool Frm_InPutParam::IsNumberText(const std::string& text) const {
  return core::TrimText(text).empty() || core::IsPlainNumber(text, Separators());
}

double Frm_InPutParam::Default(std::int16_t record) const { return stores_.ReadDefaultValue(record); }

// True when ready-to-use resin works in a mixed bed on the cation or the anion side. Set-up then
// announces fully regenerated resins instead of a chemical.
bool Frm_InPutParam::ReadyPolishing() const {
  const core::PlantConfig& p = state_.PlantConfig;
  return core::IsSet(p.ReadyToUse) &&
         (p.CationLayout == core::layout::WorkingMixedBed || p.AnionLayout == core::layout::WorkingMixedBed);
}

// Only the HCl code is tested, so other acid types read as H2SO4. The percent sign is left to the
// callers; HCl at 30 gives "HCl 30". AcidConcText makes the same choice without the name, and the
// two must agree.
std::string Frm_InPutParam::AcidText() const {
  const core::RegenInput& r = state_.RegenInput;
  return state_.PlantConfig.AcidType == core::acid::Hcl ? "HCl " + Num(r.HclConc) : "H2SO4 " + Num(r.H2so4Conc);
}

std::string Frm_InPutParam::AcidConcText() const {
  const core::RegenInput& r = state_.RegenInput;
  return Num(state_.PlantConfig.AcidType == core::acid::Hcl ? r.HclConc : r.H2so4Conc);
}

// The trailing space lets the concentration follow directly: "liters " with 30 and " %" becomes
// "liters 30 %".
std::string Frm_InPutParam::VolText() const { return Metric() ? "liters " : "Gals "; }

// Changes the colour and nothing else. Enabling is a separate step, which set-up uses to show a
// disabled box in the active colour, as for the zero dosage of ready-to-use resin.
void Frm_InPutParam::Paint(ui::TextBox& box, bool active) {
  box.SetBackColor(active ? ui::sys::WindowBackground : kInactive);
}

// Opens one row and its colour together. There is no counterpart that closes a row, so code that
// shuts one again, such as the check-box handlers, must reset the label, unit, box and colour it
// needs.
void Frm_InPutParam::EnableCation(int index) {
  Label1(index).SetEnabled(true);
  Label4(index).SetEnabled(true);
  Text1(index).SetEnabled(true);
  Paint(Text1(index), true);
}

void Frm_InPutParam::EnableAnion(int index) {
  Label5(index).SetEnabled(true);
  Label7(index).SetEnabled(true);
  Text2(index).SetEnabled(true);
  Paint(Text2(index), true);
}

// A label paints its own background over the shape behind it, so shape and label must change
// together in both bands, or the text would sit in a block of the old colour.
void Frm_InPutParam::PaintBand(ui::Colour colour) {
  Shape1.SetFillColor(colour);
  Label2(0).SetBackColor(colour);
  Shape2.SetFillColor(colour);
  Label10.SetBackColor(colour);
}

// Clears what a previous showing left behind: the derived dosage, the remembered levels, the saved
// NaOH text, the rejection flag and the set-up mark. Exchange fills the controls after this has
// run, so clearing later would wipe the caller's values.
void Frm_InPutParam::Form_Load() {
  DerivedDosage = 0;
  cationGiven_ = {};
  anionGiven_ = {};
  naohBeforeTick_.reset();
  Rejected = core::FlagFalse;
  setUp_ = false;
  services_.CenterOnMainFormHigh(*this);
  const std::filesystem::path logo = state_.RunState.StartFolder / "pictures" / "logosmall.png";
  // The error_code overload reports an unreadable path through ec instead of throwing, so a
  // missing picture cannot keep the window from loading.
  std::error_code ec;
  // The window works without its logo.
  if (std::filesystem::is_regular_file(logo, ec)) PicPlenzo.SetPicture(logo.string());
  const std::filesystem::path bulb = state_.RunState.StartFolder / "bulb.bmp";
  if (std::filesystem::is_regular_file(bulb, ec)) PicBulb.SetPicture(bulb.string());
  // The design writes metric units, so only the other system needs changes here. The volume units
  // are left to set-up, which must add the concentration to them.
  if (!Metric()) {
    Label7(3).SetCaption("lbs as 100%");
    Label4(3).SetCaption("lbs as 100%");
    Label7(5).SetCaption("lbs/ft3");
    Label7(6).SetCaption("lbs/ft3");
    Label4(5).SetCaption("lbs/ft3 as 100%, based on Na-form");
  }
  // PicBulb_Click has no default values for the boron selective resin, so the bulb and its key
  // button are taken away.
  if (Process() == core::process::BoronRemoval) {
    PicBulb.SetVisible(false);
    CmdBulb.SetVisible(false);
  }
  // Outside demineralisation lines the dosage boxes lose their help link and special pointer.
  // Set-up runs later and may give one back, as it does for Text1(5) in brackish softening.
  if (!core::IsDemineralisationLine(Process())) {
    for (ui::Control* c : {static_cast<ui::Control*>(&Text1(5)), static_cast<ui::Control*>(&Text2(5)),
                           static_cast<ui::Control*>(&Label1(5)), static_cast<ui::Control*>(&Label5(5))}) {
      c->SetWhatsThisHelpID(0);
      c->SetMousePointer(ui::pointer::Default);
    }
  }
}

void Frm_InPutParam::Form_Activate() {
  state_.RunState.ActiveForm = Name();
  // Once per show: a later activation (after a message box or another window) keeps what the
  // engineer chose.
  if (setUp_) return;
  // Marked before the work starts, so that an activation arriving during set-up does not start it
  // a second time.
  setUp_ = true;
  SetUpDesignParameters();
  // Comes after set-up because set-up itself selects and switches operating modes; run earlier,
  // the caller's limits could be overridden.
  KeepDuoBedOptionsAllowed();
  // Typing starts in the first box open to entry.
  ui::TextBox* first = nullptr;
  for (ui::Control* c : Controls()) {
    auto* box = dynamic_cast<ui::TextBox*>(c);
    // Picks the lowest tab index among boxes that can really be typed in, whatever order
    // Controls() gives. The focus moves only when no text box holds it yet; the cast of a null
    // active control is null too, so that case also sets the focus.
    if (box != nullptr && box->Usable() && !box->Locked() && box->TabStop() &&
        (first == nullptr || box->TabIndex() < first->TabIndex())) {
      first = box;
    }
  }
  if (first != nullptr && dynamic_cast<ui::TextBox*>(ActiveControl()) == nullptr) first->SetFocus();
}

// Applies the caller's limits to the operating modes. It only disables options, so it has to run
// again whenever other code re-enables them, as ChkOptiH_Click and ChkOptiOH_Click do.
void Frm_InPutParam::KeepDuoBedOptionsAllowed() {
  int chosen = -1;
  for (int i = 0; i < 3; ++i) {
    if (Option1(i).Value()) chosen = i;
  }
  for (int i = 0; i < 3; ++i) {
    if (!duoBedAllowed_[static_cast<std::size_t>(i)]) Option1(i).SetEnabled(false);
  }
  // An option the caller does not allow is not left chosen: the next allowed one is.
  if (chosen < 0 || duoBedAllowed_[static_cast<std::size_t>(chosen)]) return;
  // The automatic mode is tried first, then the stop at breakthrough, then the manual one. With
  // mode 2 chosen but barred and the others allowed, mode 0 is selected. If the caller allows
  // none, the choice stays as it was.
  for (int i : {2, 0, 1}) {
    if (duoBedAllowed_[static_cast<std::size_t>(i)]) {
      Option1(i).SetValue(true);
      return;
    }
  }
}

// Starts from the all-closed state of DesignStartState and opens what the resin code needs, so a
// box not mentioned in a branch stays shut. It runs after Exchange has filled the controls: it can
// read the caller's choices, and a text it sets replaces the one the caller gave.
void Frm_InPutParam::SetUpDesignParameters() {
  const std::string code = Code();
  const core::PlantConfig& plant = state_.PlantConfig;
  const core::RegenInput& regen = state_.RegenInput;
  const bool evaluation = DesignType() == core::design_type::Evaluation;
  const std::string chemicals = "Selected Chemical(s) = ";
  if (code == "WAC") {
    Label10.SetCaption("Weak Acid cation Exchange Resin Design Parameters");
    Label1(2).SetCaption("Regeneration ratio");
    EnableCation(0);
    if (Process() == core::process::BrackishSoftening) {
      Label1(5).SetCaption("Soda ash regenerant dosage");
      Label4(5).SetCaption(std::string(Metric() ? "g/l" : "lbs/ft3") + " as 100%, based on H-form");
      EnableCation(5);
      Label1(2).SetCaption("Acid regeneration ratio");
      Text1(5).SetWhatsThisHelpID(509);
      ChkFullReg.SetEnabled(true);
    }
    // An existing or custom vessel takes the acid as an amount, by weight or volume, and may have
    // it optimised. Otherwise the regeneration ratio is the entry and the amount boxes stay
    // closed.
    if (evaluation || state_.RunState.CustomVesselMode > core::custom_vessels::None) {
      EnableCation(3);
      EnableCation(4);
      ChkOptiH.SetEnabled(true);
    } else {
      EnableCation(2);
    }
    Label4(4).SetCaption(VolText() + core::TrimText(AcidConcText()) + " %");
    Label2(0).SetCaption(chemicals + AcidText() + " %");
    // The operating modes lie hidden behind the title band here, yet Exchange still reads them
    // back, so mode 0 is selected to give the caller a definite answer.
    Frame1.SetEnabled(false);
    Option1(0).SetValue(true);
  } else if (code == "SAC") {
    Frame1.SetEnabled(false);
    for (int i = 0; i < 3; ++i) Option1(i).SetEnabled(false);
    EnableCation(1);
    EnableCation(5);
    const bool softening = Process() == core::process::Softening || Process() == core::process::DealkalisationSoftening;
    // Softening regenerates with salt, so the dosage, amount and volume captions change from acid
    // to NaCl. The later volume caption with the acid concentration is skipped for the same
    // reason.
    if (softening) {
      Label1(5).SetCaption("NaCl regenerant dosage");
      Label1(3).SetCaption("NaCl used per regeneration");
      Label2(0).SetCaption(chemicals + "NaCl " + Num(regen.NaclConc) + " %");
      Label4(4).SetCaption(std::string(Metric() ? "liters NaCl" : "Gals NaCl") + Num(regen.NaclConc) + "%");
    } else if (!ReadyPolishing()) {
      Label2(0).SetCaption(chemicals + AcidText() + "%");
    } else {
      Label2(0).SetCaption("Use of fully regenerated resins");
      Text1(5).SetText("0");
      Paint(Text1(5), true);
    }
    if (evaluation && !core::IsSet(plant.ReadyToUse)) {
      EnableCation(3);
      EnableCation(4);
      EnableCation(5);
    }
    if (!softening) Label4(4).SetCaption(VolText() + core::TrimText(AcidConcText()) + " %");
    // Must follow the EnableCation(5) above, which opened the dosage row. Fully regenerated resin
    // needs no regenerant, so the row stays readable while the box is closed again at 0.
    if (ReadyPolishing()) {
      Label1(5).SetEnabled(true);
      Label4(5).SetEnabled(true);
      Text1(5).SetEnabled(false);
      Text1(5).SetText("0");
    }
  } else if (code == "DUC") {
    Frame4.SetVisible(false);
    for (int i = 0; i < 3; ++i) Option1(i).SetWhatsThisHelpID(510 + i);
    EnableCation(0);
    EnableCation(1);
    EnableCation(2);
    Label4(4).SetCaption(VolText() + core::TrimText(AcidConcText()) + " %");
    // In an evaluation the acid amount is the entry and the dosage a result, so Label3 takes the
    // place of the dosage box. A stored amount above zero replaces the text in the amount box; at
    // zero or below that text stays.
    if (evaluation) {
      for (int i = 3; i <= 5; ++i) {
        Label1(i).SetEnabled(true);
        Label4(i).SetEnabled(true);
      }
      Text1(3).SetEnabled(true);
      Paint(Text1(3), true);
      Text1(4).SetEnabled(true);
      Paint(Text1(4), true);
      Label3.SetVisible(true);
      Text1(5).SetVisible(false);
      ChkOptiH.SetEnabled(true);
      const double amount = stores_.ReadRegenValue(core::StoRegVa::CationAcidAmount);
      if (amount > 0) Text1(3).SetText(Fmt(amount, "#,##0"));
    }
    // Placed after the evaluation block, which enables the optimisation: with ChangeWater set the
    // tick is removed and the box closed, whatever was granted above.
    if (core::IsSet(state_.RunState.ChangeWater)) {
      ChkOptiH.SetEnabled(false);
      ChkOptiH.SetValue(0);
    }
    Label2(0).SetCaption(chemicals + AcidText() + " %");
  } else if (code == "WBA") {
    PaintBand(kBlue);
    Label10.SetCaption("Weak Base Anion Exchange Resin Design Parameters");
    Frame2.SetVisible(false);
    Frame3.SetVisible(true);
    Label5(2).SetCaption("Regeneration ratio");
    EnableAnion(0);
    EnableAnion(2);
    if (evaluation) {
      EnableAnion(3);
      EnableAnion(4);
      ChkOptiOH.SetEnabled(true);
    }
    Label7(4).SetCaption(std::string(Metric() ? "liter " : "Gals ") + Num(regen.NaohConc) + " %");
    Label2(0).SetCaption(chemicals + "NaOH " + Num(regen.NaohConc) + " %");
    Label8.SetCaption("* As 100% w/w, based on free base form");
  } else if (code == "BSR") {
    Shape1.SetFillColor(kBlue);
    // Box 2 is the HCl dosage and box 3 the H2SO4 dosage, so the box of the acid that is not used
    // is closed.
    TxtBSR(plant.AcidType == core::acid::Hcl ? 3 : 2).SetEnabled(false);
    Label2(0).SetBackColor(kBlue);
    Label10.SetCaption("Boron selective resin Design Parameters");
    Shape2.SetFillColor(kBlue);
    Label10.SetBackColor(kBlue);
    Frame2.SetVisible(false);
    Frame3.SetVisible(false);
    Frame5.SetVisible(true);
    // The doubled ampersand shows as a single one, since a lone & in a caption marks the access
    // key.
    Label2(0).SetCaption(chemicals + AcidText() + "%" + " && NaOH " + Num(regen.NaohConc) + "%");
    // The NaOH box counts only with the neutralisation step, which the design presets: without
    // the step it is greyed, as the option itself would grey it.
    ChkNeut_Click();
  } else if (code == "SBA" || code == "SCAV") {
    const bool scavenger = code == "SCAV";
    if (scavenger) {
      PaintBand(kBrown);
      Label5(5).SetCaption("NaCl regenerant dosage");
      Label10.SetCaption("Organic Scavenger Design Parameters");
      EnableAnion(1);
      Label7(1).SetCaption("Scavenger");
    } else {
      PaintBand(kBlue);
      Label10.SetCaption("Strong Base Anion Exchange Resin Design Parameters");
      EnableAnion(1);
    }
    Frame2.SetVisible(false);
    Frame3.SetVisible(true);
    const int p = Process();
    // These three processes regenerate with brine, so the volume box is captioned with the NaCl
    // concentration; the others use that of NaOH.
    const bool brine = p == core::process::DealkalisationSba || p == core::process::NitrateRemoval ||
                       p == core::process::OrganicScavenger;
    Label7(4).SetCaption(VolText() + Num(brine ? regen.NaclConc : regen.NaohConc) + " %");
    if (!scavenger) ChkBrineOk.SetEnabled(true);
    // Ready-to-use resin in a working mixed bed is not regenerated, so its dosage is fixed at 0
    // and the box stays disabled from the start state. In the other case the row is opened by
    // hand, and the shared Paint below colours the box for both.
    if (core::IsSet(plant.ReadyToUse) && plant.AnionRegenSys == core::regen::WorkingMixedBed) {
      Label2(0).SetCaption("Use of fully regenerated resins");
      Text2(5).SetText("0");
    } else {
      Label5(5).SetEnabled(true);
      Label7(5).SetEnabled(true);
      Text2(5).SetEnabled(true);
    }
    Paint(Text2(5), true);
    Label5(8).SetVisible(true);
    Label7(8).SetVisible(true);
    Text2(8).SetVisible(true);
    if (ReadyPolishing()) {
      Label2(0).SetCaption("Use of fully regenerated resins");
    } else if (!scavenger && p != core::process::DealkalisationSba && p != core::process::NitrateRemoval) {
      Label2(0).SetCaption(chemicals + "NaOH " + Num(regen.NaohConc) + " %");
    } else {
      Label5(3).SetCaption("NaCl used per regeneration");
      // Exchange has already set this tick from the caller's choices, so the caption can name both
      // chemicals when the window first appears.
      if (ChkAddOH.Value() == 1) {
        Label2(0).SetCaption("Selected Chemical(s) = NaCl " + Num(regen.NaclConc) + "% and NaOH " +
                             Num(regen.NaohConc) + "%");
      } else {
        Label2(0).SetCaption(chemicals + "NaCl " + Num(regen.NaclConc) + " %");
      }
    }
    // NaOH can be added to the brine only for a scavenger or a dealkaliser; nitrate removal also
    // uses brine but keeps these controls closed.
    if (scavenger || p == core::process::DealkalisationSba) {
      ChkAddOH.SetEnabled(true);
      Label7(6).SetEnabled(true);
      Text2(6).SetEnabled(true);
      Paint(Text2(6), true);
    }
    if (evaluation) {
      EnableAnion(3);
      EnableAnion(4);
      ChkOptiOH.SetEnabled(true);
    }
  } else if (code == "DUA") {
    Label5(5).SetCaption("NaOH dosage on SBA *");
    Shape1.SetFillColor(kBlue);
    Label2(0).SetBackColor(kBlue);
    Frame4.SetVisible(false);
    Frame2.SetVisible(false);
    Frame3.SetVisible(true);
    for (int i = 0; i < 3; ++i) Option1(i).SetWhatsThisHelpID(501 + i);
    Option1(0).SetCaption("Stop WBA at Chloride breakthrough");
    Label7(4).SetCaption(VolText() + Num(regen.NaohConc) + " %");
    // In an evaluation the NaOH amount is entered, so the ratio in row 2 stays closed and only the
    // two safety coefficients open. In a new design rows 0 to 2 open.
    const int last = evaluation ? 1 : 2;
    for (int i = 0; i <= last; ++i) EnableAnion(i);
    ChkBrineOk.SetEnabled(true);
    if (plant.AnionLayout == core::anion_layout::WbaSba && evaluation) EnableAnion(7);
    if (evaluation) {
      EnableAnion(3);
      EnableAnion(4);
      EnableAnion(5);
      Text2(5).SetVisible(false);
      Label6.SetVisible(true);
      ChkOptiOH.SetEnabled(true);
      const double amount = stores_.ReadRegenValue(core::StoRegVa::AnionNaohAmount);
      if (amount > 0) Text2(3).SetText(Num(amount));
    }
    if (core::IsSet(state_.ScanMemo.LowLoadKept)) {
      Option1(2).SetValue(true);
      Option1(0).SetEnabled(false);
    }
    // Has to come after the evaluation block, which enables the optimisation that a change of
    // water takes away again.
    if (core::IsSet(state_.RunState.ChangeWater)) {
      ChkOptiOH.SetEnabled(false);
      ChkOptiOH.SetValue(0);
    }
    Label5(8).SetVisible(true);
    Label7(8).SetVisible(true);
    Text2(8).SetVisible(true);
    if (plant.PolishLayout == core::polish_layout::SacSbaAfterWba) {
      Option1(0).SetValue(true);
      Option1(1).SetEnabled(false);
      Option1(2).SetEnabled(false);
    }
    Label2(0).SetCaption(chemicals + "NaOH " + Num(regen.NaohConc) + " %");
    // As gives a null pointer when the slot holds no SBA model, and mode 0 is then left as it
    // stands. For a type 2 resin the stop at breakthrough is closed to the engineer.
    if (const auto* sba = slots_.Sba.As<resins::SbaResinModel>();
        sba != nullptr && sba->TypeSBA == core::sba_type::Type2) {
      Option1(0).SetEnabled(false);
    }
  }
}

// ---- Check-box handlers ----

void Frm_InPutParam::ChkFullReg_Click() {
  const bool checked = ChkFullReg.Value() == 1;
  if (checked) {
    Text1(2).SetText("110");
    // The model lookup can fail, so it runs as a guarded step of its own; the ratio above is
    // already set and does not depend on it.
    core::SkipOnFailure(Skips(),
                        [&] { Text1(5).SetText(Num(slots_.Wac.Get<resins::WacResinModel>().f_RegLevWAC_Max())); });
    Label4(2).SetCaption("% of total capacity (H-form)");
  } else {
    Text1(2).SetText("");
    Text1(5).SetText("");
    Label4(2).SetCaption("% of stoichiometry");
  }
  // A new plant has no choice between ratio and amount to manage. For an existing one full
  // conversion forces the acid optimisation on and locks it, and unticking turns it off and hands
  // it back to the engineer.
  if (NewPlant()) return;
  Label1(2).SetEnabled(checked);
  Label4(2).SetEnabled(checked);
  Text1(2).SetEnabled(checked);
  if (checked) {
    ChkOptiH.SetValue(1);
    ChkOptiH.SetEnabled(false);
  } else {
    ChkOptiH.SetValue(0);
    ChkOptiH.SetEnabled(true);
  }
}

// Ratio and amount exclude each other: optimising opens the ratio and closes the weight and volume
// boxes, and unticking does the reverse. Labels, boxes and colours have to switch together.
void Frm_InPutParam::ChkOptiH_Click() {
  const bool checked = ChkOptiH.Value() == 1;
  Label1(2).SetEnabled(checked);
  Label4(2).SetEnabled(checked);
  Text1(2).SetEnabled(checked);
  Paint(Text1(2), checked);
  for (int i : {3, 4}) {
    Text1(i).SetEnabled(!checked);
    Paint(Text1(i), !checked);
  }
  Label1(3).SetEnabled(!checked);
  Label4(3).SetEnabled(!checked);
  // Only a DUC exchanger shows the operating modes in the cation case. Optimising means the
  // automatic mode, so the other two are closed; unticking re-enables them, and the caller's
  // limits must therefore be applied again.
  if (Code() != "DUC") return;
  if (checked) Option1(2).SetValue(true);
  Option1(0).SetEnabled(!checked);
  Option1(1).SetEnabled(!checked);
  KeepDuoBedOptionsAllowed();
}

// The NaOH counterpart of ChkOptiH_Click, with the same exclusion between ratio and amount and the
// same hold on the operating modes, here for DUA.
void Frm_InPutParam::ChkOptiOH_Click() {
  const bool checked = ChkOptiOH.Value() == 1;
  Label5(2).SetEnabled(checked);
  Label7(2).SetEnabled(checked);
  Text2(2).SetEnabled(checked);
  Paint(Text2(2), checked);
  for (int i : {3, 4}) {
    Text2(i).SetEnabled(!checked);
    Paint(Text2(i), !checked);
  }
  Label5(3).SetEnabled(!checked);
  Label7(3).SetEnabled(!checked);
  if (Code() == "DUA") {
    if (checked) Option1(2).SetValue(true);
    Option1(0).SetEnabled(!checked);
    Option1(1).SetEnabled(!checked);
    KeepDuoBedOptionsAllowed();
  }
  if (checked && Code() == "WBA") {
    const core::FeedWater& fw = state_.FeedWater;
    // Dividing by the unit factor brings the anions to the base unit, and the cast keeps the
    // division out of integer arithmetic. With 40 strong anions, a factor of 10 and 10 polar
    // organics, the ratio is 2 * 10 / 4 + 110 = 115; without organics it is 110.
    const double anions = fw.StrongAnions / static_cast<double>(state_.UnitSystem.Concentration);
    // Without strong anions there is no ratio to propose: the box stays as it is.
    if (anions > 0) Text2(2).SetText(Fmt(2 * fw.OrganicsPolar / anions + 110, "##0"));
  }
}

void Frm_InPutParam::ChkAddOH_Click() {
  const core::RegenInput& regen = state_.RegenInput;
  if (ChkAddOH.Value() == 1) {
    Label2(0).SetCaption("Selected Chemical(s) = NaCl " + Num(regen.NaclConc) + "% and NaOH " + Num(regen.NaohConc) +
                         "%");
    // Saved before the next line overwrites the box, as unticking needs the old text.
    naohBeforeTick_ = Text2(6).Text();
    // The NaOH is 12% of the NaCl dosage: 100 g/l gives 12. The smaller figures in lbs/ft3 keep
    // one decimal, so 10 gives 1.2, which the metric pattern would round to 1. The result goes to
    // the label, and the hidden box keeps the same text for Exchange to read back.
    Text2(6).SetText(Fmt(0.12 * Val(Text2(5)), Metric() ? "##0" : "#0.0"));
    LblOHtoBrine.SetLeft(7900);
    LblOHtoBrine.SetCaption(Text2(6).Text());
    LblOHtoBrine.SetVisible(true);
    Text2(6).SetVisible(false);
  } else {
    // The caption as the window's set-up writes it (" %"), so that a tick taken back leaves it so.
    Label2(0).SetCaption("Selected Chemical(s) = NaCl " + Num(regen.NaclConc) + " %");
    // The 0 stands for a scavenger, and also for a dealkaliser when no earlier tick in this
    // showing has saved a text.
    Text2(6).SetText("0");
    if (Process() == core::process::DealkalisationSba) {
      // A dealkaliser's NaOH box as it stood before the tick (empty in a new design), and the
      // brine alone its own standard dosage, not the scavenger's, which its resin's range may refuse.
      if (naohBeforeTick_) Text2(6).SetText(*naohBeforeTick_);
      const bool coFlow = state_.PlantConfig.AnionRegenSys == core::regen::CoFlow;
      Text2(5).SetText(
          Num(OfferedLevel(Default(coFlow ? core::Defaults::DealkSbaCoNacl : core::Defaults::DealkSbaRevNacl), 2)));
    } else {
      Text2(5).SetText(Fmt(OfferedLevel(Default(core::Defaults::ScavNaclAlone), 3), "##0.0"));
    }
    LblOHtoBrine.SetVisible(false);
    Text2(6).SetVisible(true);
  }
}

// The two neutralisation dosages and the soda ash choice depend on this step. Soda ash is also
// unticked with it, so a choice the engineer can no longer reach is not handed back to the caller.
// SetUpDesignParameters calls this directly to bring the boxes in line with the tick.
void Frm_InPutParam::ChkNeut_Click() {
  const bool checked = ChkNeut.Value() == 1;
  LblBSR(4).SetEnabled(checked);
  LblBSR(6).SetEnabled(checked);
  TxtBSR(4).SetEnabled(checked);
  TxtBSR(5).SetEnabled(checked);
  ChkSoAsh.SetEnabled(checked);
  if (!checked) ChkSoAsh.SetValue(0);
}

// Soda ash replaces NaOH, so its tick empties the NaOH box. Unticking writes 120 rather than the
// text that stood there before, so an earlier entry has to be typed again.
void Frm_InPutParam::ChkSoAsh_Click() {
  if (ChkSoAsh.Value() == 1) {
    TxtBSR(4).SetText("");
    Label2(0).SetCaption("Selected Chemical(s) = " + AcidText() + "%" + " && Na2CO3");
  } else {
    TxtBSR(4).SetText("120");
    Label2(0).SetCaption("Selected Chemical(s) = " + AcidText() + "%" + " && NaOH " + Num(state_.RegenInput.NaohConc) +
                         "%");
  }
}

// The codes exclude one another, so at most one set of defaults is applied; an unlisted code, such
// as BSR, changes nothing.
void Frm_InPutParam::PicBulb_Click() {
  const std::string code = Code();
  if (code == "WAC") DefaultWacParameters();
  if (code == "SAC") DefaultSacParameters();
  if (code == "DUC") DefaultDucParameters();
  if (code == "WBA") DefaultWbaParameters();
  if (code == "SBA") DefaultSbaParameters();
  if (code == "DUA") DefaultDuaParameters();
  if (code == "SCAV") DefaultScavengerParameters();
}

// ---- The caller's protocol ----

void Frm_InPutParam::OfferToStop() {
  // Hiding the window hands control back only when Exchange is waiting on it in a modal show, so
  // there is nothing to stop otherwise.
  if (!IsModal()) return;
  const int answer = TheUi().MsgBox(
      "The design cannot go on without its parameters.\nStop the calculation?\n\n"
      "(No: back to the parameters, to confirm them with the button beside the bulb.)",
      ui::mb::YesNo | ui::mb::Question | ui::mb::DefaultButton2, "Design parameters");
  if (answer != ui::mb::Yes) return;
  // The flag must be set before Hide, because Hide ends the modal Show and Exchange then looks at
  // it. The window is hidden, not unloaded, since an unload without ProgramUnload would be
  // refused.
  stopRequested_ = true;
  Hide();
}

// Runs one complete showing, from load to unload, with dialog as both input and output. On a
// normal return dialog holds the engineer's values; after a stop a CalcError leaves here and
// dialog is as the caller passed it.
void Frm_InPutParam::Exchange(design::DesignParameterDialog& dialog) {
  core::RunState& run = state_.RunState;
  // A window left loaded would carry old entries into this showing. The guard covers the unload,
  // which the form's handlers refuse otherwise, and ends with this block, before the new load.
  if (Loaded()) {
    const core::ProgramUnloadGuard unloading(run);
    Unload();
  }
  Load();
  Label9.SetCaption(dialog.ExchangerCode);
  if (!dialog.AnionDosageCaption.empty()) Label5(5).SetCaption(dialog.AnionDosageCaption);
  for (int i = 0; i <= 6; ++i) {
    // An empty entry means no value from the caller and leaves the design's preset in place: with
    // BoronParameter entry 4 empty, for instance, the NaOH box starts at 85.
    if (!dialog.CationParameter[static_cast<std::size_t>(i)].empty())
      Text1(i).SetText(dialog.CationParameter[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i <= 8; ++i) {
    if (!dialog.AnionParameter[static_cast<std::size_t>(i)].empty())
      Text2(i).SetText(dialog.AnionParameter[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i <= 5; ++i) {
    if (!dialog.BoronParameter[static_cast<std::size_t>(i)].empty())
      TxtBSR(i).SetText(dialog.BoronParameter[static_cast<std::size_t>(i)]);
  }
  // Remembers a positive level together with the amount and dosage texts as they stand right after
  // filling. Taken later, after set-up or typing, the texts would no longer belong to that level.
  if (dialog.CationLevel > 0) cationGiven_ = {dialog.CationLevel, Text1(3).Text(), Text1(5).Text()};
  if (dialog.AnionLevel > 0) anionGiven_ = {dialog.AnionLevel, Text2(3).Text(), Text2(5).Text()};
  const design::DesignParameterDialog::ChoiceBoxes& c = dialog.Choices;
  ChkFullReg.SetValue(c.ChkFullReg);
  ChkNeut.SetValue(c.ChkNeut);
  ChkSoAsh.SetValue(c.ChkSoAsh);
  ChkOptiH.SetValue(c.ChkOptiH);
  ChkOptiOH.SetValue(c.ChkOptiOH);
  ChkAddOH.SetValue(c.ChkAddOH);
  ChkBrineOk.SetValue(c.ChkBrineOk);
  const std::int16_t duo = dialog.DuoBedOptimisation;
  // A value outside 0 to 2 selects no mode; -1 is what this method itself returns when none is
  // chosen.
  if (duo >= 0 && duo <= 2) Option1(duo).SetValue(true);
  // Must be stored before Show, because the first activation applies these limits.
  duoBedAllowed_ = dialog.DuoBedOptionEnabled;
  Check6.SetValue(dialog.Check6);
  ChkFullScan.SetValue(dialog.ChkFullScan);

  // Cleared before the modal show so that an earlier stop cannot end this one. Show(true) returns
  // once the window is hidden, and the flag then tells a stop from a confirmation.
  stopRequested_ = false;
  Show(true);
  if (stopRequested_) {
    stopRequested_ = false;
    {
      // The inner block ends the guard before the throw, so ProgramUnload is not held while the
      // error travels to the caller. Nothing has been copied to dialog yet.
      const core::ProgramUnloadGuard unloading(run);
      Unload();
    }
    throw core::CalcError(kStoppedText);
  }

  // The controls are read while the form is still loaded; the unload at the end must stay after
  // the last read. Hidden and disabled boxes are copied too, so their texts reach the caller like
  // the others.
  for (int i = 0; i <= 6; ++i) dialog.CationParameter[static_cast<std::size_t>(i)] = Text1(i).Text();
  for (int i = 0; i <= 8; ++i) dialog.AnionParameter[static_cast<std::size_t>(i)] = Text2(i).Text();
  for (int i = 0; i <= 5; ++i) dialog.BoronParameter[static_cast<std::size_t>(i)] = TxtBSR(i).Text();
  design::DesignParameterDialog::ChoiceBoxes& out = dialog.Choices;
  out.ChkFullReg = static_cast<std::int16_t>(ChkFullReg.Value());
  out.ChkNeut = static_cast<std::int16_t>(ChkNeut.Value());
  out.ChkSoAsh = static_cast<std::int16_t>(ChkSoAsh.Value());
  out.ChkOptiH = static_cast<std::int16_t>(ChkOptiH.Value());
  out.ChkOptiOH = static_cast<std::int16_t>(ChkOptiOH.Value());
  out.ChkAddOH = static_cast<std::int16_t>(ChkAddOH.Value());
  out.ChkBrineOk = static_cast<std::int16_t>(ChkBrineOk.Value());
  // Stays -1 when no operating mode is selected, so the caller can tell that from mode 0.
  dialog.DuoBedOptimisation = -1;
  for (int i = 0; i < 3; ++i) {
    if (Option1(i).Value()) dialog.DuoBedOptimisation = static_cast<std::int16_t>(i);
  }
  dialog.Check6 = static_cast<std::int16_t>(Check6.Value());
  dialog.ChkFullScan = static_cast<std::int16_t>(ChkFullScan.Value());
  // Form_Load reset both members, so a value from an earlier showing cannot reach the caller here.
  dialog.Rejected = Rejected;
  dialog.AmountDosage = DerivedDosage;

  const core::ProgramUnloadGuard unloading(run);
  Unload();
}

}  // namespace plz::input
