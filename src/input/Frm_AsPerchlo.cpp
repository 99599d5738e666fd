/*
 * Runs the input and results window for arsenic or perchlorate removal. The captions of the value
 * labels are the working data: one floating text box is moved over a cell and writes back into it,
 * and the calculations read the captions again. The constructor lays out the metric arsenic form
 * and attaches the handlers, Form_Load adapts it to US units or perchlorate, and Form_Activate
 * opens the editor. Continue checks the cells, covers them with the results frame and runs the
 * design; Back uncovers them. Design runs pass through RunDesign, which refuses nested runs and
 * can end with the window closed.
 */
#include "input/Frm_AsPerchlo.h"

#include <cmath>
#include <string>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "input/FormHelpers.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

// Background of the two result diameters that a click may change; Form_Activate turns them white
// for an evaluation, where LblCalc_Click ignores the click.
constexpr ui::Colour kEditable = ui::Rgb(128, 255, 128);

// Input side: caption, cell and unit columns of the left and right halves, and the row pitch.
constexpr int kInputRowHeight = 300;
// The pitch exceeds the row height of 300 by 30, which is the gap between two rows.
constexpr int kInputPitch = 330;
// The columns fit the widths used in Design: on the left a caption of 1700 ends at 1820, before
// the cell at 1900, and a cell of 900 ends at 2800, before the unit at 2860.
constexpr int kLeftCaption = 120, kLeftCell = 1900, kLeftUnit = 2860;
constexpr int kRightCaption = 5600, kRightCell = 8250, kRightUnit = 9300;

// Row 0 lies at 450 and row 17, the last one used, at 450 + 330 * 17 = 6060.
int LeftRow(int row) { return 450 + kInputPitch * row; }

// The unit labels that take another caption in US units.
struct UnitSwap {
  const char* Metric;
  const char* Us;
  // Indexes of LblUnit; -1 fills the unused places and is skipped by Form_Load.
  int Labels[4];
};
// A label changes only while its caption equals the metric text exactly, so these texts must stay
// the same as those given in Design and DesignResults. A label already in US units no longer
// matches and is left alone.
constexpr UnitSwap kUsUnits[] = {
    {"m3/h", "gpm", {4, -1, -1, -1}},     {"mg/l", "ppm", {3, -1, -1, -1}},   {"mm", "ft", {5, 8, 13, 16}},
    {"m²", "ft²", {6, 14, -1, -1}},       {"liters", "ft3", {7, 15, -1, -1}}, {"m3", "Th.gals", {11, 18, 24, 29}},
    {"m/h", "gpm/ft²", {32, 36, -1, -1}}, {"kPa", "psi", {21, -1, -1, -1}},
};

}  // namespace

Frm_AsPerchlo::Frm_AsPerchlo(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                             shell::MessageRoutine& messages, shell::WindowServices& services)
    : Form(ui, shell::form::Frm_AsPerchlo), state_(state), stores_(stores), messages_(messages), services_(services) {
  // The handlers are attached last, so the texts preset during the layout, such as the 8 and 3 of
  // the by-pass tab, start no design run.
  Design();
  DesignResults();
  Wire();
}

void Frm_AsPerchlo::Design() {
  SetCaption("Arsenic removal design parameters");
  SetBorderStyle(1);
  SetClientSize(11400, 7700);

  // Cells 0 to 30 are the ones CellUnderEditor searches; a further cell needs both loops extended.
  for (int i = 0; i <= 30; ++i) {
    LblVal(i).SetBorderStyle(1);
    LblVal(i).SetBackColor(kWhite);
    LblVal(i).SetAlignment(1);
  }
  for (int i : {5, 7, 8, 9, 10}) Label2(i).SetVisible(false);
  auto heading = [&](int i, const char* text, int left, int top, int width) {
    Label2(i).SetCaption(text);
    Label2(i).Move(left, top, width, 260);
    Label2(i).SetFontBold(true);
  };
  auto row = [&](ui::Label& caption, const char* text, int cell, int unit, const char* unitText, int left, int top) {
    // The half is told from the caption's left position, which then sets the widths and the cell
    // and unit columns. A unit of -1 means the row has no unit label.
    const bool rightSide = left >= kRightCaption;
    caption.SetCaption(text);
    caption.Move(left, top, rightSide ? 2600 : 1700, kInputRowHeight);
    LblVal(cell).Move(rightSide ? kRightCell : kLeftCell, top, rightSide ? 1000 : 900, kInputRowHeight);
    if (unit >= 0) {
      LblUnit(unit).SetCaption(unitText);
      LblUnit(unit).Move(rightSide ? kRightUnit : kLeftUnit, top, 900, kInputRowHeight);
    }
  };

  // Feed water analysis.
  heading(0, " Feed water analysis (mg/l as ion)", kLeftCaption, 120, 5000);
  row(LblInput(0), "pH", 0, -1, "", kLeftCaption, LeftRow(0));
  row(LblInput(35), "Temperature", 27, 1, "°C", kLeftCaption, LeftRow(1));
  LblUnit(1).SetWidth(350);
  // The temperature row holds two cells, 27 for °C and 28 for °F, so the first unit label is
  // narrowed to make room for the second cell.
  LblVal(28).Move(3280, LeftRow(1), 900, kInputRowHeight);
  LblUnit(2).SetCaption("°F");
  LblUnit(2).Move(4240, LeftRow(1), 350, kInputRowHeight);
  row(LblInput(1), "As", 1, -1, "", kLeftCaption, LeftRow(2));
  row(LblInput(2), "Si", 2, -1, "", kLeftCaption, LeftRow(3));
  row(LblInput(11), "HCO3", 24, -1, "", kLeftCaption, LeftRow(4));
  // Cell 24 is an input of the perchlorate design only; Form_Load shows it again for that process.
  LblInput(11).SetVisible(false);
  LblVal(24).SetVisible(false);
  heading(1, " Optional (better to know) ", kLeftCaption, LeftRow(5), 2600);
  Line1.SetEnds(2760, LeftRow(5) + 130, 4600, LeftRow(5) + 130);
  const char* optional[] = {"Ca", "Cr", "Fe", "Mg", "Mn", "V"};
  for (int k = 0; k < 6; ++k) row(LblInput(3 + k), optional[k], 3 + k, -1, "", kLeftCaption, LeftRow(6 + k));
  row(LblInput(9), "Cl", 9, -1, "", kLeftCaption, LeftRow(12));
  row(LblInput(10), "NO3", 10, -1, "", kLeftCaption, LeftRow(13));
  // LbsInput(11) is a control of its own: LblInput(11) already captions HCO3. Mixing them up would
  // rename the wrong row.
  row(LbsInput(11), "SO4", 11, -1, "", kLeftCaption, LeftRow(14));
  row(LblInput(12), "F", 12, -1, "", kLeftCaption, LeftRow(15));
  row(LblInput(13), "PO3", 13, -1, "", kLeftCaption, LeftRow(16));
  row(LblInput(14), "TDS", 14, -1, "", kLeftCaption, LeftRow(17));

  // Plant capacity.
  heading(2, " Plant capacity ", kRightCaption, 120, 3000);
  row(LblInput(15), "Flow rate", 15, 4, "m3/h", kRightCaption, 450);
  row(LblInput(16), "hours/day", 16, -1, "", kRightCaption, 780);
  row(LblInput(17), "days/week", 17, -1, "", kRightCaption, 1110);
  row(LblInput(18), "Average volume per year", 18, 11, "m3", kRightCaption, 1440);
  Label2(3).SetCaption("Or");
  Label2(3).Move(kRightCaption - 400, 1440, 350, kInputRowHeight);
  // The yearly volume is hidden together with its caption, unit and the "Or", yet its caption
  // still counts as an alternative to hours and days when Continue checks the arsenic inputs.
  for (ui::Control* c : {static_cast<ui::Control*>(&Label2(3)), static_cast<ui::Control*>(&LblInput(18)),
                         static_cast<ui::Control*>(&LblVal(18)), static_cast<ui::Control*>(&LblUnit(11))}) {
    c->SetVisible(false);
  }
  row(LblInput(19), "Bed changing out desired time (optional)", 19, 9, "Days", kRightCaption, 1770);
  // The bed change time belongs to the perchlorate design, for which Form_Load enables these three
  // controls.
  for (ui::Control* c : {static_cast<ui::Control*>(&LblInput(19)), static_cast<ui::Control*>(&LblVal(19)),
                         static_cast<ui::Control*>(&LblUnit(9))}) {
    c->SetEnabled(false);
  }

  // Seasonal spikes: shown, never enabled.
  heading(6, " Seasonal spikes ", kRightCaption, 2160, 3000);
  row(LblInput(32), "Max. ClO4", 25, 3, "mg/l", kRightCaption, 2460);
  LblUnit(3).SetVisible(false);
  row(LblInput(33), "month(s)/year", 26, -1, "", kRightCaption, 2790);
  for (ui::Control* c : {static_cast<ui::Control*>(&Label2(6)), static_cast<ui::Control*>(&LblInput(32)),
                         static_cast<ui::Control*>(&LblVal(25)), static_cast<ui::Control*>(&LblInput(33)),
                         static_cast<ui::Control*>(&LblVal(26))}) {
    c->SetEnabled(false);
  }

  // Resin selection.
  heading(11, " Tarvon resin selection ", kRightCaption, 3180, 3000);
  Label2(11).SetEnabled(false);
  // The choice is open for perchlorate only; its text goes into the capacity caption of the
  // results.
  Combo1.Move(kRightCaption, 3480, 3000, 315);
  for (const char* resin : {"Tarvon NG-0", "Tarvon NS-4", "Tarvon PX-2", "Tarvon PX-3"}) Combo1.AddItem(resin);
  Combo1.SetText("Tarvon NG-0");
  Combo1.SetEnabled(false);

  // Existing plant.
  heading(4, " Existing plant characteristics ", kRightCaption, 3900, 4000);
  Label2(4).SetEnabled(false);
  row(LblInput(20), "Vessel diameter", 20, 5, "mm", kRightCaption, 4230);
  LblUnit(5).SetWidth(450);
  // The diameter has a second cell, 30, in inches beside cell 20. It is shown in US units only,
  // where CalcExistingVessel keeps the two in step.
  LblVal(30).Move(9800, 4230, 800, kInputRowHeight);
  LblUnit(35).SetCaption("inch");
  LblUnit(35).Move(10650, 4230, 600, kInputRowHeight);
  LblVal(30).SetVisible(false);
  LblUnit(35).SetVisible(false);
  row(LblInput(21), "Area", 21, 6, "m²", kRightCaption, 4560);
  row(LblInput(22), "Volume of Meltrane TX9", 22, 7, "liters", kRightCaption, 4890);
  row(LblInput(23), "Bed height", 23, 8, "mm", kRightCaption, 5220);
  row(LblInput(34), "Velocity", 29, 36, "m/h", kRightCaption, 5550);
  // Form_Activate enables the existing vessel's cells when the design type is an evaluation.
  for (int i : {20, 21, 22, 23, 29}) LblVal(i).SetEnabled(false);

  ChkThgals.SetCaption("Use acre-feet rather than Th.gals");
  // Below the results frame: the volume unit is chosen in either mode, for the next run.
  ChkThgals.Move(1600, 7100, 3800, 285);
  ChkThgals.SetVisible(false);

  TxtFeed.SetVisible(false);
  TxtFeed.SetAlignment(1);
  // The picture and button row starts at 6850, below the results frame that ends at 120 + 6650 =
  // 6770. ShowResults hides what the frame overlaps, so a control moved up past that edge would
  // vanish with the inputs.
  PicPlenzo.Move(120, 6850, 1300, 750);
  PicPlenzo.SetBorderStyle(0);
  PicBulb.Move(kRightCaption, 6950, 500, 500);
  PicBulb.SetBorderStyle(0);
  PicBulb.SetToolTipText("Default selection (Alt+X)");
  CmdBack.Move(8000, 7050, 1500, 450);
  CmdBack.SetCaption("&Back");
  CmdContinue.Move(9750, 7050, 1500, 450);
  CmdContinue.SetCaption("&Continue");
}

void Frm_AsPerchlo::DesignResults() {
  FrResult.Move(120, 120, 11160, 6650);
  FrResult.SetVisible(false);
  // The position counts from the container. A tab of -1 is passed for controls that sit directly
  // in the frame and not on a tab page.
  auto place = [&](ui::Control& c, ui::Control* container, int tab, int left, int top, int width) {
    c.SetContainer(container, tab);
    c.Move(left, top, width, kInputRowHeight);
  };
  auto cell = [&](ui::Label& l) {
    l.SetBorderStyle(1);
    l.SetBackColor(kWhite);
    l.SetAlignment(1);
  };
  for (int i = 0; i <= 21; ++i) cell(LblCalc(i));

  // Geometry column.
  struct GeometryRow {
    // A caption of -1 leaves out the caption label, as for the inch cell, which continues the
    // diameter row above it.
    int Caption;
    const char* Text;
    int Cell;
    int Unit;
    const char* UnitText;
    int Top;
  };
  const GeometryRow geometry[] = {
      {27, "Vessel diameter", 0, 13, "mm", 150},
      {-1, "", 21, 34, "inch", 480},
      {28, "Area", 1, 14, "m²", 810},
      {30, "Velocity", 2, 32, "m/h", 1140},
      {29, "Volume of Meltrane TX9", 3, 15, "liters", 1470},
      {24, "Bed height", 18, 16, "mm", 1800},
      {25, "Pressure drop", 19, 21, "kPa", 2130},
      {31, "Capacity", 20, 0, "g/l ClO4", 2460},
  };
  for (const GeometryRow& r : geometry) {
    if (r.Caption >= 0) {
      place(LblInput(r.Caption), &FrResult, -1, 240, r.Top, 2700);
      LblInput(r.Caption).SetCaption(r.Text);
    }
    place(LblCalc(r.Cell), &FrResult, -1, 3000, r.Top, 1200);
    place(LblUnit(r.Unit), &FrResult, -1, 4260, r.Top, 1100);
    LblUnit(r.Unit).SetCaption(r.UnitText);
  }
  LblCalc(0).SetBackColor(kEditable);
  LblCalc(21).SetBackColor(kEditable);
  LblCalc(21).SetVisible(false);
  LblUnit(34).SetVisible(false);
  LblInput(31).SetEnabled(false);
  LblUnit(0).SetEnabled(false);

  place(LblInput(26), &FrResult, -1, 5700, 150, 3000);
  LblInput(26).SetCaption("Specified contact time (EBCT)");
  // This box has two meanings: the contact time in minutes for arsenic, and the ClO4 break as a
  // percentage of the feed for perchlorate, for which Form_Load changes the caption and unit.
  place(TxtCalc(0), &FrResult, -1, 8760, 150, 900);
  TxtCalc(0).SetAlignment(1);
  TxtCalc(0).SetToolTipText("Mostly 2 to 4 minutes");
  place(LblUnit(12), &FrResult, -1, 9720, 150, 1300);
  LblUnit(12).SetCaption("minutes");

  place(LblResult(0), &FrResult, -1, 240, 2880, 10600);
  LblResult(0).SetCaption("W a t e r   p r o d u c t i o n     &&     B e d   L i f e   E s t i m a t i o n");
  LblResult(0).SetAlignment(2);
  LblResult(0).SetFontBold(true);
  SSTab1.SetContainer(&FrResult);
  SSTab1.Move(240, 3240, 10680, 3240);
  SSTab1.SetTabs(3);
  SSTab1.SetTabsPerRow(3);
  SSTab1.SetTabCaption(0, "Single vessel design at input EBCT");
  SSTab1.SetTabCaption(1, "Operating with a by-pass with the input EBCT parallel design");
  SSTab1.SetTabCaption(2, "Input EBCT/bed  lead/lag  design");

  // One line of a tab: caption, then cells with their units.
  auto tabRow = [&](int tab, ui::Label& caption, const char* text, int top, int captionWidth) {
    place(caption, &SSTab1, tab, 240, top, captionWidth);
    caption.SetCaption(text);
  };
  auto tabCell = [&](int tab, ui::Control& c, int unit, const char* unitText, int left, int top) {
    place(c, &SSTab1, tab, left, top, 1200);
    place(LblUnit(unit), &SSTab1, tab, left + 1260, top, 1100);
    LblUnit(unit).SetCaption(unitText);
  };
  tabRow(0, LblResult(1), "Treated water volume to As(V) break of 8 ppb", 700, 4700);
  tabCell(0, LblCalc(4), 17, "Bv", 5000, 700);
  tabCell(0, LblCalc(5), 18, "m3", 7500, 700);
  tabRow(0, LblResult(3), "Bed life time at operating assumptions", 1100, 4700);
  tabCell(0, LblCalc(6), 19, "Days", 5000, 1100);
  tabCell(0, LblCalc(7), 20, "Year(s)", 7500, 1100);

  tabRow(1, LblResult(2), "Desired blend to", 600, 2500);
  tabCell(1, TxtCalc(1), 22, "ppb As(V)", 2800, 600);
  // LbResult(0) is a separate control from LblResult(0), the heading above the tabs.
  tabRow(1, LbResult(0), "Control break", 960, 2500);
  tabCell(1, TxtCalc(2), 23, "ppb As(V)", 2800, 960);
  tabRow(1, LblResult(4), "By-pass amt", 1320, 2500);
  tabCell(1, LblCalc(8), 25, "%", 2800, 1320);
  tabRow(1, LblResult(5), "Run to control break", 1680, 2500);
  tabCell(1, LblCalc(9), 26, "Bv", 2800, 1680);
  tabRow(1, LblResult(6), "Effective Bv at by-pass rate", 2040, 2500);
  tabCell(1, LblCalc(10), 27, "Bv", 2800, 2040);
  tabRow(1, LblResult(7), "Treated water volume per bed", 2400, 2500);
  tabCell(1, LblCalc(11), 24, "m3", 2800, 2400);
  place(LblResult(8), &SSTab1, 1, 6000, 600, 4400);
  LblResult(8).SetCaption("Bed life time at operating assumptions");
  tabCell(1, LblCalc(12), 28, "Days", 6000, 960);
  tabCell(1, LblCalc(13), 30, "Year(s)", 6000, 1320);
  // Starting values for the desired blend and the control break, both in ppb; the engineer can
  // overwrite them, and each change runs the design again.
  TxtCalc(1).SetText("8");
  TxtCalc(2).SetText("3");
  TxtCalc(1).SetAlignment(1);
  TxtCalc(2).SetAlignment(1);

  tabRow(2, LblResult(9), "Treated bed volumes (at operating assumptions)", 700, 5600);
  tabCell(2, LblCalc(14), 31, "Bv", 6000, 700);
  tabRow(2, LblResult(10), "Treated volume of water to As(V) break of 50% on lead bed", 1060, 5600);
  tabCell(2, LblCalc(15), 29, "m3", 6000, 1060);
  tabRow(2, LblResult(11), "Bed life time", 1420, 5600);
  tabCell(2, LblCalc(16), 33, "Days", 6000, 1420);
  tabRow(2, LblResult(12), "Time to change out of lead bed", 1780, 5600);
  tabCell(2, LblCalc(17), 10, "Year(s)", 6000, 1780);
}

void Frm_AsPerchlo::Wire() {
  On().Load = [this] { Form_Load(); };
  On().Activate = [this] { Form_Activate(); };
  // The window refuses to close until the program itself is unloading, so CmdContinue_Click has to
  // set that state before it calls Unload.
  On().Unload = [this](bool& cancel) {
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  LblVal.On().Click = [this](int index) { LblVal_Click(index); };
  TxtFeed.On().Change = [this](int) { TxtFeed_Change(); };
  TxtFeed.On().Validate = [this](int, bool& cancel) { TxtFeed_Validate(cancel); };
  auto selectAll = [](ui::TextBox& box) {
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
  };
  TxtFeed.On().GotFocus = [this, selectAll](int) { selectAll(TxtFeed); };
  TxtFeed.On().Click = [this, selectAll](int) {
    TxtFeed.SetFocus();
    selectAll(TxtFeed);
  };
  CmdContinue.On().Click = [this](int) { CmdContinue_Click(); };
  CmdBack.On().Click = [this](int) { CmdBack_Click(); };
  LblCalc.On().Click = [this](int index) { LblCalc_Click(index); };
  TxtCalc.On().Change = [this](int index) { TxtCalc_Change(index); };
  TxtCalc.On().GotFocus = [this, selectAll](int index) { selectAll(TxtCalc(index)); };
  TxtCalc.On().Click = [this, selectAll](int index) {
    TxtCalc(index).SetFocus();
    selectAll(TxtCalc(index));
  };
  ChkThgals.On().Click = [this](int) { ChkThgals_Click(); };
  PicBulb.On().Click = [this](int) { PicBulb_Click(); };
  PicPlenzo.On().Click = [this](int) { services_.ShowAbout(); };
}

// Any process code other than arsenic removal is handled as perchlorate throughout this window.
bool Frm_AsPerchlo::Arsenic() const { return state_.RunState.ProcessCode == core::process::ArsenicRemoval; }
bool Frm_AsPerchlo::NewPlant() const { return state_.RunState.DesignType == core::design_type::NewPlant; }

void Frm_AsPerchlo::Say(int message) {
  // ShowMessage takes no argument, so the number has to be stored in the message beforehand.
  messages_.TheMessage().Number = message;
  messages_.ShowMessage();
}

// ---- Loading and activation ----

void Frm_AsPerchlo::Form_Load() {
  underResults_.clear();  // a new loading starts from the design state, in input mode
  core::StepGuard steps(Skips());
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  steps.Run([&] { PicBulb.SetPicture((state_.RunState.StartFolder / "bulb.bmp").string()); });
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  if (!Metric()) {
    steps.Run([&] {
      for (const UnitSwap& swap : kUsUnits) {
        for (int i : swap.Labels) {
          if (i >= 0 && LblUnit(i).Caption() == swap.Metric) LblUnit(i).SetCaption(swap.Us);
        }
      }
      Label2(0).SetCaption("Feed water analysis (ppm as ion)");
      ChkThgals.SetVisible(true);
      LblVal(30).SetVisible(true);
      LblUnit(35).SetVisible(true);
    });
  }
  // The perchlorate form reuses the arsenic controls: cell 12, captioned F so far, now holds ClO4,
  // and the results keep their cells under new captions.
  if (!Arsenic()) {
    steps.Run([&] {
      SetCaption("Perchlorate removal design parameters");
      Label2(1).SetVisible(false);
      Line1.SetVisible(false);
      LblInput(11).SetVisible(true);
      LblVal(24).SetVisible(true);
      LblInput(12).SetCaption("ClO4");
      LblInput(22).SetCaption("Volume of resin");
      LblInput(29).SetCaption("Volume of resin");
      LblInput(26).SetCaption("ClO4 break (endpoint)");
      LblUnit(12).SetCaption("% of feed");
      LblUnit(9).SetCaption("Days");
      LblResult(1).SetCaption("Treated water volume to specified ClO4 break");
      SSTab1.SetTabCaption(0, "Single vessel design");
      SSTab1.SetTabCaption(1, "Operating with a by-pass");
      SSTab1.SetTabCaption(2, "Lead/lag design");
      for (ui::Control* c : {static_cast<ui::Control*>(&Label2(11)), static_cast<ui::Control*>(&Combo1),
                             static_cast<ui::Control*>(&LblUnit(0)), static_cast<ui::Control*>(&LblInput(31)),
                             static_cast<ui::Control*>(&LblVal(19)), static_cast<ui::Control*>(&LblInput(19)),
                             static_cast<ui::Control*>(&LblUnit(9))}) {
        c->SetEnabled(true);
      }
      // These inputs are closed for perchlorate. What stays open includes the cells Continue
      // insists on: 9 to 12, 15, 24 and one of the temperatures.
      for (int i : {3, 4, 5, 6, 7, 8, 13, 14, 1, 2}) {
        LblVal(i).SetEnabled(false);
        LblInput(i).SetEnabled(false);
      }
      LblVal(16).SetEnabled(false);
      LblVal(17).SetEnabled(false);
      SSTab1.SetTabEnabled(1, false);
      SSTab1.SetTabEnabled(2, false);
      TxtCalc(0).SetToolTipText("");
    });
  }
  steps.Run([&] { core::SetUnitFactors(state_.UnitSystem); });
}

void Frm_AsPerchlo::Form_Activate() {
  core::StepGuard steps(Skips());
  state_.RunState.ActiveForm = Name();
  if (state_.RunState.DesignType == core::design_type::Evaluation) {
    steps.Run([&] {
      Label2(4).SetEnabled(true);
      for (int i : {20, 21, 22, 23, 29}) LblVal(i).SetEnabled(true);
      // In an evaluation the vessel is given, so the contact time cannot be typed; TxtCalc_Change
      // likewise ignores changes of that box.
      TxtCalc(0).SetLocked(true);
      LblCalc(0).SetBackColor(kWhite);
      LblCalc(21).SetBackColor(kWhite);
    });
  }
  // Each activation clears the limit that LblCalc_Click stores for a diameter entered by hand.
  steps.Run([&] { stores_.WriteCustomValue(core::StoCusPz::MaxDpSba, 0); });
  steps.Run([&] { LblCalc(6).SetBackColor(kWhite); });
  // The editor belongs to the input cells, which the results cover: it waits for Back.
  if (!ResultsMode()) steps.Run([&] { OpenEditor(0); });
}

// ---- The floating editor ----

void Frm_AsPerchlo::LblVal_Click(int index) { OpenEditor(index); }

// Opening any cell means an input may change, so the custom diameter and the vessel figures of the
// last design are dropped before the editor appears.
void Frm_AsPerchlo::OpenEditor(int index) {
  CustomDiameter = 0;
  for (int i : {1, 2, 3, 18, 19, 20, 21}) LblCalc(i).SetCaption("");
  // Blanks what depends on the cell about to be edited. For the inch cell this must include cell
  // 20: CalcExistingVessel prefers a filled cell 20 and would otherwise overwrite the inches typed
  // in 30. A new resin volume changes only the bed height.
  if (index == 20) {
    for (int i : {21, 23, 29, 30}) LblVal(i).SetCaption("");
  } else if (index == 30) {
    for (int i : {21, 23, 29, 20}) LblVal(i).SetCaption("");
  } else if (index == 22) {
    LblVal(23).SetCaption("");
  }
  // Area, bed height and velocity are derived figures, so they are worked out afresh before one of
  // them is shown in the editor.
  if (index == 21 || index == 23 || index == 29) CalcExistingVessel();
  if (!Loaded()) return;  // the design closed the window
  ui::Label& target = LblVal(index);
  // Moving first, so that the text set next lands in the cell that will be edited.
  TxtFeed.Move(target.Left(), target.Top(), target.Width(), target.Height());
  TxtFeed.SetText(target.Caption());
  TxtFeed.SetVisible(true);
  TxtFeed.SetFocus();
  TxtFeed.SetSelStart(0);
  TxtFeed.SetSelLength(static_cast<int>(TxtFeed.Text().size()));
}

// The edited cell is not stored but recognised by the editor's position. Two cells must therefore
// never share the same left and top, and a cell moved away from under the editor loses its link.
// The result is -1 when the editor lies on no cell.
int Frm_AsPerchlo::CellUnderEditor() const {
  for (int i = 0; i <= 30; ++i) {
    if (LblVal(i).Left() == TxtFeed.Left() && LblVal(i).Top() == TxtFeed.Top()) return i;
  }
  return -1;
}

// Each change is copied at once, so the cell already holds the text when TxtFeed_Validate runs; a
// refused value is not taken back but keeps the engineer in the editor.
void Frm_AsPerchlo::TxtFeed_Change() {
  const int cell = CellUnderEditor();
  if (cell >= 0) LblVal(cell).SetCaption(TxtFeed.Text());
}

void Frm_AsPerchlo::TxtFeed_Validate(bool& cancel) {
  const std::string& text = TxtFeed.Text();
  // A blank cell may be left, since missing inputs are checked by Continue.
  if (text.empty()) return;
  const bool number = core::IsPlainNumber(text, Seps());
  if (!number) {
    Say(core::Msg::InvalidNumber);
    cancel = true;
  }
  const double value = number ? Num(text) : 0.0;
  const int cell = CellUnderEditor();
  // Hours per day run from 1 to 24 and days per week from 1 to 7, limits included; fractions such
  // as 7.5 hours pass.
  if ((cell == 16 && (value < 1 || value > 24)) || (cell == 17 && (value < 1 || value > 7))) {
    Say(core::Msg::InputNotAccepted);
    cancel = true;
  }
  // Yearly volume and bed change time exclude each other: a positive figure in one blanks the
  // other, while a zero leaves it.
  if (cell == 18 && value > 0) LblVal(19).SetCaption("");
  if (cell == 19 && value > 0) LblVal(18).SetCaption("");
  if (cancel) {
    // Selecting the whole text lets the next keystroke replace the refused value.
    TxtFeed.SetSelStart(0);
    TxtFeed.SetSelLength(static_cast<int>(text.size()));
  }
}

// ---- The existing vessel ----

void Frm_AsPerchlo::CalcExistingVessel() {
  // One of the two diameters is enough to go on; with neither there is nothing to derive and the
  // cells stay as they are.
  if (!(Val(20) > 0) && !(Val(30) > 0)) return;
  core::StepGuard steps(Skips());
  const double volumeFactor = state_.UnitSystem.ResinVolume;
  steps.Run([&] {
    // Cell 20 wins when both are filled, so 2 ft gives 24 inches. From inches the feet are rounded
    // to two decimals, and the area below uses that rounded figure: 31 inches becomes 2.58 ft.
    if (Val(20) > 0) {
      LblVal(30).SetCaption(Fmt(12 * Val(20), "#,##0"));
    } else {
      LblVal(20).SetCaption(Fmt(Val(30) / 12, "#0.00"));
    }
  });
  steps.Run([&] {
    // The factor brings the diameter to the area's unit: with a factor of 1000, 450 mm is 0.45 m
    // and the area 0.159 m².
    const double d = Val(20) / volumeFactor;
    LblVal(21).SetCaption(Fmt(kPi / 4 * d * d, "#0.000"));
  });
  // An area that shows as 0 (a diameter below about 25 mm) has no velocity and no bed height.
  if (!(Val(21) > 0)) return;
  // Velocity is flow over the displayed, already rounded area: 5 m3/h over 0.159 m² gives 31.4
  // m/h.
  steps.Run([&] { LblVal(29).SetCaption(Fmt(core::CheckedDiv(Val(15), Val(21)), Metric() ? "#0.0" : "#0.00")); });
  // Without a resin volume the area and velocity are still shown, but there is no bed height and
  // no design run.
  if (!(Val(22) > 0)) return;
  // Litres over m² give millimetres directly: 235 over 0.159 is 1478 mm.
  steps.Run([&] { LblVal(23).SetCaption(Fmt(core::CheckedDiv(Val(22), Val(21)), Metric() ? "#,##0" : "#0.00")); });
  // OpenEditor blanks most of these result cells, so the given vessel's figures are copied into
  // them before the design runs.
  steps.Run([&] {
    LblCalc(3).SetCaption(LblVal(22).Caption());
    LblCalc(18).SetCaption(LblVal(23).Caption());
    LblCalc(0).SetCaption(LblVal(20).Caption());
    LblCalc(1).SetCaption(LblVal(21).Caption());
    LblCalc(2).SetCaption(LblVal(29).Caption());
  });
  // The run may close the window, which is why callers that go on afterwards test Loaded() first.
  RunDesign();
}

// ---- Example values ----

void Frm_AsPerchlo::PicBulb_Click() {
  const bool metric = Metric();
  const bool arsenic = Arsenic();
  const bool existing = state_.RunState.DesignType == core::design_type::Evaluation;
  TxtFeed.SetVisible(false);
  auto put = [&](int cell, const char* text) { LblVal(cell).SetCaption(Plain(Num(text))); };
  put(0, "7.5");
  TxtFeed.SetText(LblVal(0).Caption());
  if (arsenic) {
    put(1, "0.05");
    put(2, "9");
  } else {
    put(12, "0.075");
    put(24, "175");
    put(9, "41");
    put(10, "12");
    put(11, "18");
  }
  // Flow, diameter and volume have separate example figures for each unit system, as the cells are
  // read in the units on display.
  put(15, arsenic ? (metric ? "5" : "12") : (metric ? "15" : "65"));
  if (arsenic) {
    put(16, "8");
    put(17, "7");
  }
  // Both temperature cells are filled with the same temperature: 15 * 1.8 + 32 = 59.
  put(27, "15");
  put(28, "59");
  // Only diameter and volume are given for an existing plant; Continue derives area, velocity and
  // bed height when one of them is blank.
  if (existing) {
    put(20, arsenic ? (metric ? "450" : "2") : (metric ? "700" : "2.55"));
    put(22, arsenic ? (metric ? "235" : "8") : (metric ? "429" : "14.9"));
  }
}

// ---- Continue and Back ----

void Frm_AsPerchlo::CmdContinue_Click() {
  bool ranForEndPoint = false;  // the end point's change has run the design already
  if (state_.RunState.DesignType == core::design_type::Evaluation) {
    // A blank derived figure means the vessel has not been worked out since its last edit, so it
    // is done before the inputs are checked.
    if (LblVal(21).Caption().empty() || LblVal(23).Caption().empty() || LblVal(29).Caption().empty()) {
      CalcExistingVessel();
      if (!Loaded()) return;
    }
  }
  auto empty = [&](int i) { return LblVal(i).Caption().empty(); };
  // Holds the cell to send the engineer back to, or -1 when the inputs are complete.
  int report = -1;
  if (Arsenic()) {
    for (int i : {0, 1, 2, 15}) {
      if (empty(i)) {
        report = i;
        break;
      }
    }
    // Operating time needs both hours and days, or else the yearly volume alone. A gap found here
    // replaces one found above: with the pH and the hours missing but the days given, cell 16 is
    // reported.
    if (empty(16) && empty(17) && empty(18)) {
      report = 16;
    } else if (!empty(16) && empty(17)) {
      report = 17;
    } else if (empty(16) && !empty(17)) {
      report = 16;
    }
  } else {
    // Either temperature will do. When both are blank, the cell of the current unit system is
    // reported, unless the loop below finds another gap and replaces it.
    if (empty(27) && empty(28)) report = Metric() ? 27 : 28;
    for (int i : {9, 10, 11, 12, 15, 24}) {
      if (empty(i)) {
        report = i;
        break;
      }
    }
  }
  if (report >= 0) {
    Say(core::Msg::InputNotAccepted);
    OpenEditor(report);
    return;
  }
  if (!Arsenic()) {
    core::StepGuard steps(Skips());
    steps.Run([&] {
      // The °C cell takes precedence and overwrites the °F one; only when it is blank are degrees
      // converted the other way, 59 giving (59 - 32) * 5 / 9 = 15.
      if (!empty(27)) {
        LblVal(28).SetCaption(Fmt(Val(27) * 1.8 + 32, "##0"));
      } else {
        LblVal(27).SetCaption(Fmt((Val(28) - 32) * 5 / 9, "##0"));
      }
    });
    LblInput(31).SetCaption("Capacity of " + Combo1.Text());
    if (NewPlant()) {
      // A new plant without a desired time gets 185 days. BedChangeDays must be set before the end
      // point below, because TxtCalc_Change writes it back into cell 19 ahead of its run.
      if (empty(19)) LblVal(19).SetCaption("185");
      BedChangeDays = Val(19);
    }
    // The counter shows whether setting the end point ran a design. In an evaluation
    // TxtCalc_Change returns early, so the run at the end of this method is still needed.
    const int runsBefore = designRuns_;
    TxtCalc(0).SetText("10");
    if (!Loaded()) return;  // the engineer stopped the set-up at a too low capacity
    ranForEndPoint = designRuns_ != runsBefore;
  }
  // The editor is hidden before ShowResults collects the visible controls, so Back does not bring
  // it up again with the cells.
  TxtFeed.SetVisible(false);
  // Continue pressed while the results are showing only offers to end the session, with No as the
  // default answer.
  if (ResultsMode()) {
    const int answer = TheUi().MsgBox(
        "An outside consultant is still completing this section of the design.\r"
        "In the meantime, you must either stop here or cancel this action.\r"
        "Do you want to close this session?",
        ui::mb::YesNo | ui::mb::Question | ui::mb::DefaultButton2);
    if (answer == ui::mb::Yes) {
      // The guard has to be in place while Unload runs, as the Unload handler cancels a closing
      // outside a program unload.
      const core::ProgramUnloadGuard unloading(state_.RunState);
      Unload();
    }
    return;
  }
  SSTab1.SetTab(0);
  ShowResults(true);
  // The contact time box is locked in an evaluation, so it takes the focus for a new plant only.
  if (NewPlant()) TxtCalc(0).SetFocus();
  SetCaption(Arsenic() ? "Arsenic removal design results" : "Perchlorate removal design results");
  if (Num(TxtCalc(0).Text()) > 0 && !ranForEndPoint) RunDesign();
}

void Frm_AsPerchlo::CmdBack_Click() {
  // From the results, Back returns to the inputs of this window first; a second Back leaves it.
  // The window is then hidden and not unloaded.
  if (ResultsMode()) {
    ShowResults(false);
    SetCaption(Arsenic() ? "Arsenic removal design parameters" : "Perchlorate removal design parameters");
    return;
  }
  Hide();
  services_.Road().ShowBack(shell::form::Frm_AsPerchlo);
}

// ---- Result cells ----

void Frm_AsPerchlo::LblCalc_Click(int index) {
  if (state_.RunState.DesignType == core::design_type::Evaluation) return;
  // Clicking any result cell of a new plant drops an earlier custom diameter, even if the question
  // is then cancelled.
  CustomDiameter = 0;
  if (index != 0 && index != 21) return;
  if (LblCalc(index).Caption().empty()) return;
  const std::string answer = TheUi().InputBox(
      "If you want to change the diameter, enter the new value herebelow, then click [Ok].\r"
      "Be careful, change is made under your responsibility !\r"
      "Click Cancel to return to normal Plenzo design.",
      "PLENZO - Custom Parameters", Plain(Calc(index)));
  if (answer.empty()) return;
  if (!core::IsPlainNumber(answer, Seps())) {
    Say(core::Msg::InvalidNumber);
    return;
  }
  const double value = Num(answer);
  LblCalc(index).SetCaption(answer);
  // The answer is in the unit of the clicked cell, and the other diameter follows: 2.5 ft shows 30
  // inches, and 30 inches show 2.5 ft.
  if (index == 0) {
    LblCalc(21).SetCaption(Fmt(12 * value, "#,##0.00"));
  } else {
    const double feet = value / 12;
    LblCalc(0).SetCaption(Fmt(feet, core::ChooseFormatByMagnitude(feet).c_str()));
  }
  // The limit is stored, scaled by the pressure unit factor, before the run so that it is in place
  // when the design starts.
  stores_.WriteCustomValue(core::StoCusPz::MaxDpSba, 150 * static_cast<double>(state_.UnitSystem.Pressure));
  // Read back from the cell, so a diameter entered in inches counts as the rounded feet shown
  // there.
  CustomDiameter = Calc(0);
  RunDesign();
}

void Frm_AsPerchlo::TxtCalc_Change(int index) {
  if (designing_) return;  // a design's own write runs no nested design
  if (index == 0 && state_.RunState.DesignType == core::design_type::Evaluation) return;
  // Restores the bed change time kept by Continue, so that each perchlorate run starts from the
  // same figure.
  if (!Arsenic()) LblVal(19).SetCaption(Plain(BedChangeDays));
  RunDesign();
}

void Frm_AsPerchlo::ChkThgals_Click() {
  const bool ticked = ChkThgals.Value() == 1;
  // Only the unit captions change and no figure is converted. The yearly volume is therefore
  // blanked, since a number typed in the former unit would be read in the new one.
  for (int i = 0; i <= 36; ++i) {
    if (ticked && LblUnit(i).Caption() == "Th.gals") LblUnit(i).SetCaption("acre-ft");
    if (!ticked && LblUnit(i).Caption() == "acre-ft") LblUnit(i).SetCaption("Th.gals");
  }
  LblVal(18).SetCaption("");
}

void Frm_AsPerchlo::RunDesign() {
  // The calculations may write to TxtCalc, whose Change event leads back here; the flag has to be
  // set before they start to stop that loop.
  if (designing_) return;
  designing_ = true;
  ++designRuns_;
  if (Arsenic()) {
    CalcArsenicDesign();
  } else {
    CalcPerchlorateDesign();
  }
  designing_ = false;
}

void Frm_AsPerchlo::ShowResults(bool shown) {
  // Asking for the state already shown does nothing, which keeps the list of hidden controls
  // intact.
  if (shown == ResultsMode()) return;
  if (!shown) {
    FrResult.SetVisible(false);
    // Only controls that ShowResults itself hid are shown again, so those hidden for the process
    // or unit system stay hidden.
    for (ui::Control* c : underResults_) c->SetVisible(true);
    underResults_.clear();
    return;
  }
  const ui::Rect& area = FrResult.Common().Geometry;
  for (ui::Control* c : Controls()) {
    // Controls inside a container are passed over, since the frame's own contents must stay
    // visible; so are controls already hidden, which must not be recorded.
    if (c == &FrResult || c->Container() != nullptr || !c->Visible()) continue;
    const ui::Rect& r = c->Common().Geometry;
    // The rectangles must truly overlap; touching edges do not count. Cell 14 at 6060 lies above
    // the frame's lower edge of 6770 and is hidden, while the Continue button at 7050 stays.
    const bool under = r.Left < area.Left + area.Width && area.Left < r.Left + r.Width &&
                       r.Top < area.Top + area.Height && area.Top < r.Top + r.Height;
    if (!under) continue;
    underResults_.push_back(c);
    c->SetVisible(false);
  }
  FrResult.SetVisible(true);
}

void Frm_AsPerchlo::ResetOwnFields() {
  // The list is dropped without showing its controls again; Form_Load likewise starts with it
  // empty.
  underResults_.clear();
  CustomDiameter = VesselDiameter = VesselArea = BedVolume = BedChangeDays = 0;
  PressureDropAccepted = false;
  designing_ = false;
  designRuns_ = 0;
}

}  // namespace plz::input
