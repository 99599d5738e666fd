/*
 * Shows the regeneration steps of a single-line design as a grid of cells with a waste-water panel
 * beside it, and lets the user replace a few step values. Text lives twice, in the sheet held by
 * page_ and in the labels; the setters write both, and Paint copies the whole sheet to the labels.
 * A click on an editable cell goes through CellClicked and AskDsnRegenParameter, which store a
 * custom value; Calc then re-runs the design with it, and Undo asks first and ends in the same
 * Calc. The flags in CustomEdit link these steps and outlast the window. The waste panel switches
 * between low and high volume, and its first row starts a timer that blinks the volumes concerned.
 */
#include "results/Frm_ReSultDSNreg.h"

#include <string>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "results/CustomValueRange.h"
#include "results/ResetToDefault.h"
#include "results/ResultColours.h"
#include "results/SingleLineLook.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

using namespace single_line;

namespace {

// Together with kEditBack this marks the cells whose click can store a custom value.
const ui::Colour kEditFore = ui::Rgb(0, 128, 0);

// Volume column of grid rows 2 to 7, by 5 * row + 4: row 2 gives 14, row 7 gives 39. The order
// matters, because HighlightTick blinks the first four for the low volume and all six for the high
// one.
constexpr int kVolumeCells[] = {14, 19, 24, 29, 34, 39};
}  // namespace

Frm_ReSultDSNreg::Frm_ReSultDSNreg(ui::Ui& ui, const shell::WindowContext& context, SingleLineHooks& hooks)
    : Form(ui, shell::form::Frm_ReSultDSNreg),
      context_(context),
      state_(context.State),
      hooks_(hooks),
      page_(context.Book.SingleLineRegen, *this) {
  Design();
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  // Closing is refused unless the whole program is ending, so the window and the sheet it shows
  // stay loaded.
  On().Unload = [this](bool& cancel) {
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  Label3.On().Click = [this](int i) {
    const int p = state_.RunState.ProcessCode;
    // With an acid other than HCl the first concentration cannot be edited in these two processes.
    // OnLoad takes the edit colour off the same cell under the same condition, so the two tests
    // must stay alike.
    if (i == 0 && (p == core::process::DealkalisationWac || p == core::process::DealkalisationSoftening) &&
        state_.PlantConfig.AcidType != core::acid::Hcl) {
      return;
    }
    namespace C = core::StoCusPz;
    const std::string shown = page_.Held().Concentrations[static_cast<std::size_t>(i)];
    // Record 0 means that nothing can be tuned here. An empty cell keeps it, so a click on one
    // never opens the input box.
    std::int16_t record = 0;
    if (!shown.empty()) {
      if (i == dsn_regen_conc::FirstInjection) record = C::DsnStep2Concentration;
      if (i == dsn_regen_conc::SecondInjection)
        record = p == core::process::BoronRemoval ? C::NaohConcentration : C::DsnStep1Concentration;
    }
    CellClicked(shown, record);
  };
  Label4.On().Click = [this](int i) {
    namespace C = core::StoCusPz;
    const std::string shown = page_.Held().Cells[static_cast<std::size_t>(i)];
    std::int16_t record = 0;
    if (!shown.empty()) {
      // Only two of the grid cells lead to a record, the velocities of the two injections; a click
      // on another cell reaches CellClicked with record 0.
      if (i == DsnRegenCell(dsn_regen_row::FirstInjection, dsn_regen_col::Velocity)) record = C::DsnStep1Velocity;
      if (i == DsnRegenCell(dsn_regen_row::SecondInjection, dsn_regen_col::Velocity)) record = C::DsnStep2Velocity;
    }
    CellClicked(shown, record);
  };
  CmdCalc.On().Click = [this](int) { Calc(); };
  CmdReset.On().Click = [this](int) { Undo(); };
  CmdWaste.On().Click = [this](int) { ToggleWaste(); };
  // The name, the low figure and the high figure of a waste row all react alike; StartHighlight
  // takes row 0 only.
  Label8.On().Click = [this](int i) { StartHighlight(i); };
  Label9.On().Click = [this](int i) { StartHighlight(i); };
  Label12.On().Click = [this](int i) { StartHighlight(i); };
  Timer1.On().Timer = [this](int) { HighlightTick(); };
  CmdOk.On().Click = [this](int) {
    // The window is only hidden, so the timer would go on blinking behind the next form if it were
    // not stopped first.
    StopHighlight();
    Hide();
    context_.Services.ShowForm(shell::form::Frm_CalcOver);
  };
  CmdIonVar.On().Click = [this](int) { context_.Services.RunCommand(shell::command::ShowRegenWorksheet); };
}

// Runs once, from the constructor. It places the controls in metric units and fills fresh_, the
// blank sheet that OnLoad starts from; OnLoad changes the unit captions where the metric flag is
// off.
void Frm_ReSultDSNreg::Design() {
  SetCaption("Regeneration flow sheet");
  SetBorderStyle(1);
  SetClientSize(10800, 5600);
  SetBackColor(kBackground);
  LblTitle.SetCaption("Regeneration");
  LblTitle.Move(120, 100, 2400, 300);
  LblTitle.SetBackColor(kBackground);
  const char* names[] = {"Backwash WAC",           "Backwash SAC",     "Acid through WAC", "Displacement WAC",
                         "NaCl brine through SAC", "Displacement SAC", "Rinse WAC",        "Rinse SAC"};
  const char* heads[] = {"Flow", "Velocity", "Time", "Water", "Volume"};
  const char* units[] = {"m3/h", "m/h", "minutes", "quality", "m3"};
  for (int k = 0; k <= 4; ++k) {
    SetText(Label2(k), heads[k], 3000 + k * 1000, 100, 950);
    SetText(Label2(5 + k), units[k], 3000 + k * 1000, 350, 950);
    Label2(k).SetAlignment(2);
    Label2(5 + k).SetAlignment(2);
  }
  // Screen order of the rows: 0 1 2 3 4 5 8 6 7.
  constexpr int kScreenRow[] = {0, 1, 2, 3, 4, 5, 7, 8, 6};
  for (int r = 0; r <= 8; ++r) {
    const int top = 700 + kScreenRow[r] * 330;
    // Label1 indexes 8 and 9 are the two percent signs, so the caption of the ninth row is index
    // 10.
    ui::Label& name = Label1(r == 8 ? 10 : r);
    SetText(name, r == 8 ? "" : names[r], 120, top, 2000);
    for (int k = 0; k <= 4; ++k) {
      // Five cells to a row: row 2, column 1 is cell 11, the velocity of the acid step.
      ui::Label& c = Label4(5 * r + k);
      PlaceCell(c, 3000 + k * 1000, top, 950);
      c.SetBackColor(kBackground);
    }
  }
  SetText(Label1(8), "%", 2700, 700 + 2 * 330, 250);
  SetText(Label1(9), "%", 2700, 700 + 4 * 330, 250);
  for (int i = 0; i <= 2; ++i) {
    // The concentrations stand beside the acid row (2) and the brine row (4), the backwash
    // frequency beside the SAC backwash (1).
    const int row = i == 0 ? 2 : (i == 1 ? 4 : 1);
    PlaceCell(Label3(i), 2150, 700 + row * 330, 550);
  }
  Label3(2).SetCaption("1/20 cycles");
  Label3(2).SetWidth(840);  // the frequency text reaches to the next column
  for (int i : {0, 1}) {
    Label3(i).SetBackColor(kEditBack);
    Label3(i).SetForeColor(kEditFore);
  }
  // The velocities of rows 2 and 4, that is 5 * 2 + 1 and 5 * 4 + 1, the same cells that take a
  // custom value on a click.
  for (int i : {11, 21}) {
    Label4(i).SetBackColor(kEditBack);
    Label4(i).SetForeColor(kEditFore);
  }
  const int totalTop = 700 + 9 * 330 + 60;
  SetText(LblTotal, "T o t a l", 120, totalTop, 2000);
  // The totals follow the 9 * 5 = 45 grid cells. Their left edges are those of the Time column
  // (3000 + 2 * 1000) and the Volume column (3000 + 4 * 1000).
  for (int i : {45, 46}) {
    PlaceCell(Label4(i), i == 45 ? 5000 : 7000, totalTop, 950);
    Label4(i).SetForeColor(kDarkBlue);
  }
  SetText(Label13(0), "min", 5000, totalTop + 260, 950);
  SetText(Label13(1), "m3", 7000, totalTop + 260, 950);

  FrWaste.Move(8100, 700, 2550, 3300);
  FrWaste.SetBackColor(kBackground);
  LblWasteTitle.SetContainer(&FrWaste);
  SetText(LblWasteTitle, "Waste water", 60, 40, 1500);
  LblCaCO3.SetContainer(&FrWaste);
  // The waste routines write each salt's own mg/l (ppm), not its CaCO3 equivalent.
  SetText(LblCaCO3, "as salts", 1560, 40, 950);
  const char* salts[] = {"Low volume", "NaCl", "NaNO3", "Na2SO4", "NaHCO3"};
  for (int i = 0; i <= 4; ++i) {
    const int top = 340 + i * 300;
    for (ui::Label* l : {&Label8(i), &Label9(i), &Label12(i), &Label10(i)}) l->SetContainer(&FrWaste);
    SetText(Label8(i), salts[i], 60, top, 900);
    PlaceCell(Label9(i), 980, top, 850);
    // The high figures lie exactly over the low ones, so just one of the two sets may be visible;
    // ToggleWaste swaps them.
    PlaceCell(Label12(i), 980, top, 850);
    Label12(i).SetVisible(false);
    SetText(Label10(i), i == 0 ? "m3" : "mg/l", 1880, top, 620);
  }
  CmdWaste.SetContainer(&FrWaste);
  CmdWaste.SetCaption("Show high volume");
  CmdWaste.Move(60, 2000, 1800, 400);
  ImgTick.SetContainer(&FrWaste);
  ImgTick.Move(1950, 2000, 400, 400);
  ImgTick.SetVisible(false);
  ImgArrow.Move(7650, 700 + 7 * 330, 400, 400);
  ImgArrow.SetVisible(false);

  FrGoSet.Move(120, 4700, 2400, 700);
  FrGoSet.SetBackColor(kBackground);
  FrGoSet.SetVisible(false);
  CmdCalc.SetContainer(&FrGoSet);
  CmdCalc.SetCaption("CALC");
  CmdCalc.SetToolTipText("Click to force Plenzo calculate with your value");
  CmdCalc.SetBackColor(kEditBack);  // the green of the cells it takes the values of
  CmdCalc.Move(60, 100, 1100, 500);
  CmdReset.SetContainer(&FrGoSet);
  CmdReset.SetCaption("UNDO");
  CmdReset.SetToolTipText("Click to restore PLENZO results");
  CmdReset.Move(1220, 100, 1100, 500);
  CmdOk.SetCaption("OK");
  CmdOk.Move(9600, 4900, 1000, 500);
  CmdOk.SetTabIndex(0);  // the window opens with the keys on the way on
  CmdIonVar.SetCaption("Ion variation");
  CmdIonVar.SetToolTipText("Opens a worksheet with the anions of the treated water over one service run");
  CmdIonVar.Move(7400, 4900, 2000, 500);
  CmdIonVar.SetVisible(false);
  // With interval 0 HighlightTick returns at once; StartHighlight sets the real interval.
  Timer1.SetInterval(0);

  // Paint overwrites the captions set above with the sheet's text, so the names, percent signs,
  // frequency and units have to be repeated here or they would be blanked.
  for (int r = 0; r < 8; ++r) fresh_.Names[static_cast<std::size_t>(r)] = names[r];
  fresh_.Names[dsn_regen_name::FirstPercent] = "%";
  fresh_.Names[dsn_regen_name::SecondPercent] = "%";
  fresh_.Concentrations[dsn_regen_conc::BackwashFrequency] = "1/20 cycles";
  for (int i = 0; i < kDsnWasteRows; ++i) {
    fresh_.Salts[static_cast<std::size_t>(i)] = salts[i];
    fresh_.WasteUnits[static_cast<std::size_t>(i)] = i == 0 ? "m3" : "mg/l";
  }
  page_.Held() = fresh_;
  Paint();
}

namespace {

// The controls of each part of the flow sheet, in sheet order.
template <class Body>
void EachRegenCell(const Frm_ReSultDSNreg& w, SingleLineRegenSheet& sheet, Body&& body) {
  // The one place that pairs each part of the sheet with its label array. A part added to the
  // sheet must be added here too, or Paint will not show it. The body gets the text by reference
  // and could change it.
  for (std::size_t i = 0; i < sheet.Names.size(); ++i) body(w.Label1(static_cast<int>(i)), sheet.Names[i]);
  for (std::size_t i = 0; i < sheet.Cells.size(); ++i) body(w.Label4(static_cast<int>(i)), sheet.Cells[i]);
  for (std::size_t i = 0; i < sheet.Concentrations.size(); ++i)
    body(w.Label3(static_cast<int>(i)), sheet.Concentrations[i]);
  for (int i = 0; i < kDsnWasteRows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    body(w.Label8(i), sheet.Salts[k]);
    body(w.Label9(i), sheet.Low[k]);
    body(w.Label12(i), sheet.High[k]);
    body(w.Label10(i), sheet.WasteUnits[k]);
  }
}

}  // namespace

// The reference is to the live sheet while loaded, so later setter calls show through it;
// otherwise it is to a shared empty sheet.
const SingleLineRegenSheet& Frm_ReSultDSNreg::Sheet() const {
  static const SingleLineRegenSheet kEmpty;
  return Loaded() ? page_.Held() : kEmpty;
}

// Load has to come first: OnLoad refills the held sheet from fresh_ and would wipe a sheet stored
// before it.
void Frm_ReSultDSNreg::Put(const SingleLineRegenSheet& sheet) {
  Load();
  // The held sheet itself when it was changed where it lies (ResultPage::Edit).
  if (&sheet != &page_.Held()) page_.Held() = sheet;
  Paint();
}

void Frm_ReSultDSNreg::Paint() {
  EachRegenCell(*this, page_.Held(), [](ui::Label& l, std::string& text) { l.SetCaption(text); });
}

namespace {

// No range check is made, so the index must lie within the part.
std::string& At(auto& part, int index) { return part[static_cast<std::size_t>(index)]; }

}  // namespace

// Sheet and label are written together because other methods read the sheet: OnActivate to hide
// empty cells, HighlightTick to find volumes above zero. A caption set on the label alone would be
// lost at the next Paint.
void Frm_ReSultDSNreg::SetCell(int cell, const std::string& text) {
  Load();
  At(page_.Held().Cells, cell) = text;
  Label4(cell).SetCaption(text);
}

void Frm_ReSultDSNreg::SetName(int line, const std::string& text) {
  Load();
  At(page_.Held().Names, line) = text;
  Label1(line).SetCaption(text);
}

void Frm_ReSultDSNreg::SetConcentration(int index, const std::string& text) {
  Load();
  At(page_.Held().Concentrations, index) = text;
  Label3(index).SetCaption(text);
}

void Frm_ReSultDSNreg::SetSalt(int row, const std::string& text) {
  Load();
  At(page_.Held().Salts, row) = text;
  Label8(row).SetCaption(text);
}

void Frm_ReSultDSNreg::SetLow(int row, const std::string& text) {
  Load();
  At(page_.Held().Low, row) = text;
  Label9(row).SetCaption(text);
}

void Frm_ReSultDSNreg::SetHigh(int row, const std::string& text) {
  Load();
  At(page_.Held().High, row) = text;
  Label12(row).SetCaption(text);
}

void Frm_ReSultDSNreg::SetWasteUnit(int row, const std::string& text) {
  Load();
  At(page_.Held().WasteUnits, row) = text;
  Label10(row).SetCaption(text);
}

// Visibility is not part of the sheet, so Put and Paint leave it as set here.
void Frm_ReSultDSNreg::ShowBackwashFrequency(bool shown) {
  Label3(dsn_regen_conc::BackwashFrequency).SetVisible(shown);
}

// With a remark, the second concentration cell becomes a line of text below the grid and its
// percent sign goes. The fresh case also strips the border and edit colour and lets the cell grow
// with its text. The text colour is set in every case, with or without a remark.
void Frm_ReSultDSNreg::ArrangeBrineRemark(bool remark, bool fresh) {
  ui::Label& cell = Label3(dsn_regen_conc::SecondInjection);
  if (remark) {
    Label1(dsn_regen_name::SecondPercent).SetVisible(false);
    cell.SetTop(4700);
    if (fresh) {
      cell.SetLeft(1250);
      cell.SetAutoSize(true);
      cell.SetBorderStyle(0);
      cell.SetBackColor(kBackground);
    } else {
      cell.SetLeft(250);
    }
  }
  cell.SetForeColor(ui::sys::WindowText);
}

void Frm_ReSultDSNreg::OnLoad() {
  const int p = state_.RunState.ProcessCode;
  // Must precede the SetWasteUnit calls below, whose units it would otherwise overwrite.
  page_.Held() = fresh_;
  context_.Services.CenterOnMainForm(*this);
  // Only unit captions change here; the figures are not converted. The waste units go through the
  // setter because they belong to the sheet, while Label2 and Label13 do not.
  if (!core::IsSet(state_.UnitSystem.Metric)) {
    Label2(5).SetCaption("gpm");
    Label2(6).SetCaption("gpm/ft\xC2\xB2");
    Label2(9).SetCaption("gals");
    SetWasteUnit(0, "gals");
    Label13(1).SetCaption("gals");
    for (int i = 1; i <= 4; ++i) SetWasteUnit(i, "ppm");
  }
  namespace P = core::process;
  if (p == P::Softening || p == P::DealkalisationWac || p == P::DealkalisationSba || p == P::NitrateRemoval)
    ImgTick.SetVisible(true);
  CmdIonVar.SetVisible(p == P::NitrateRemoval);
  if ((p == P::DealkalisationWac || p == P::DealkalisationSoftening) &&
      state_.PlantConfig.AcidType != core::acid::Hcl) {
    Label3(0).SetForeColor(ui::sys::ButtonText);
  }
  // A custom edit still in force from before the load brings the CALC and UNDO panel back.
  if (core::IsSet(state_.CustomEdit.Regen)) {
    FrGoSet.SetVisible(true);
    CmdReset.SetVisible(true);
  }
  // These three processes have no waste panel; OnActivate skips the waste calculation for the same
  // three.
  if (p == P::BrackishSoftening || p == P::OrganicScavenger || p == P::BoronRemoval) FrWaste.SetVisible(false);
}

void Frm_ReSultDSNreg::OnActivate() {
  state_.RunState.ActiveForm = Name();
  // Cells without text are hidden whole, so no empty boxes stand in the grid. This runs on
  // activation, when the fills may already have written the sheet.
  for (int i = 0; i < dsn_regen_conc::Count; ++i) {
    if (At(page_.Held().Concentrations, i).empty()) Label3(i).SetVisible(false);
  }
  for (int i = 0; i < dsn_regen_cell::Count; ++i) {
    if (At(page_.Held().Cells, i).empty()) Label4(i).SetVisible(false);
  }
  shell::WindowServices& s = context_.Services;
  s.SetNavigation(core::nav::RegenFlowSheet, true);
  s.SetNavigation(core::nav::ModifyRegeneration, true);
  // Diameters and resin volumes are closed to editing while a water change is set.
  const bool change = !core::IsSet(state_.RunState.ChangeWater);
  s.SetNavigation(core::nav::ChangeDiameters, change);
  s.SetNavigation(core::nav::FineTuneVolumes, change);
  const int p = state_.RunState.ProcessCode;
  namespace P = core::process;
  // A caustic level above zero in either record is enough to rename the last salt.
  if (p == P::DealkalisationSba &&
      (context_.Records.DealkSbaDesign.CausticLevel > 0 || context_.Records.DealkSbaRvp.CausticLevel > 0)) {
    SetSalt(4, "NaHCO3/CO3");
  }
  // The hook may be unset, hence the test before the call.
  if (p != P::BrackishSoftening && p != P::OrganicScavenger && p != P::BoronRemoval && hooks_.CalcWasteComposition) {
    core::SkipOnFailure(Skips(), [&] { hooks_.CalcWasteComposition(); });
  }
  CmdWaste.SetCaption("Show high volume");
}

// Expects ShownValue to be set and leaves its result in EntryText: the accepted text, or empty
// when the user cancelled or the entry was refused. Each early return must clear EntryText, or
// CellClicked would take the entry of an earlier click.
void Frm_ReSultDSNreg::AskDsnRegenParameter() {
  const core::NumberSeparators seps = Seps(state_);
  const std::string prompt =
      "If you want to change this parameter, enter the new value herebelow, then click the green [CALC] button.\r"
      "Be careful, change is made under your responsibility !\rClick Cancel to return to normal Plenzo design.";
  const std::string answer =
      TheUi().InputBox(prompt, "PLENZO - Custom Reg. Parameters", core::DoubleText(ShownValue, seps));
  if (core::TrimText(answer).empty()) {
    EntryText.clear();
    return;
  }
  if (!core::IsNumeric(answer, seps)) {
    shell::Message& m = context_.Messages.TheMessage();
    m.Number = core::Msg::InvalidNumber;
    context_.Messages.ShowMessage();
    EntryText.clear();
    return;
  }
  const double x = core::ParseNumber(answer, seps);
  if (!IsTakeableCustomValue(x, ShownValue)) {
    shell::Message& m = context_.Messages.TheMessage();
    m.Number = core::Msg::InputNotAccepted;
    context_.Messages.ShowMessage();
    EntryText.clear();
    return;
  }
  // Asks for confirmation when the entry is more than half away from the design: with 10 shown, 4
  // or 16 asks, while 5 and 15 pass. Only the answer No drops the entry. A zero is not questioned
  // here.
  if (x > 0 && (x < 0.5 * ShownValue || x > 1.5 * ShownValue)) {
    shell::Message& m = context_.Messages.TheMessage();
    m.Number = core::Msg::ValueFarFromDesign;
    context_.Messages.ShowMessage();
    if (m.Answered(ui::mb::No)) {
      EntryText.clear();
      return;
    }
  }
  EntryText = answer;
}

// Stores the entry under the record, or 0 for no custom value. With 10 shown, entering 12 stores
// 12 and sets the Regen flag; entering 10 again, or cancelling, stores 0 and leaves the flag as it
// was.
void Frm_ReSultDSNreg::CellClicked(const std::string& shown, std::int16_t record) {
  if (record != 0) {
    const core::NumberSeparators seps = Seps(state_);
    ShownValue = core::ParseNumber(shown, seps);
    AskDsnRegenParameter();
    const double x = core::ParseNumber(EntryText, seps);
    if (!EntryText.empty() && x != ShownValue && x > 0) {
      state_.CustomEdit.Regen = core::FlagTrue;
      context_.Stores.WriteCustomValue(record, x);
    } else {
      context_.Stores.WriteCustomValue(record, 0);
    }
  }
  // Runs for record 0 as well, so once an edit exists a click on any cell that gets here shows the
  // panel. Clearing Pending makes the next Calc keep the stored values instead of zeroing them.
  if (core::IsSet(state_.CustomEdit.Regen)) {
    CmdCalc.SetEnabled(true);
    FrGoSet.SetVisible(true);
    state_.CustomEdit.Pending = core::FlagFalse;
  }
}

// Works in two ways. With Pending set it drops the custom values and runs the normal design;
// otherwise it runs with the stored values, after capping one concentration.
void Frm_ReSultDSNreg::Calc() {
  namespace C = core::StoCusPz;
  if (core::IsSet(state_.CustomEdit.Pending)) {
    state_.CustomEdit.Regen = core::FlagFalse;
    // Every record this window writes, the neutralisation concentration of boron removal too.
    for (std::int16_t r : {C::DsnStep2Concentration, C::DsnStep1Concentration, C::DsnStep1Velocity, C::DsnStep2Velocity,
                           C::NaohConcentration}) {
      context_.Stores.WriteCustomValue(r, 0);
    }
  } else {
    // A stored 12 is cut to 10 for layouts up to Wac and kept for those above it, where the cap is
    // 15. The cap is applied silently.
    const double limit = state_.PlantConfig.CationLayout > core::cation_layout::Wac ? 15 : 10;
    if (context_.Stores.ReadCustomValue(C::DsnStep1Concentration) > limit) {
      context_.Stores.WriteCustomValue(C::DsnStep1Concentration, limit);
    }
  }
  FrGoSet.SetVisible(true);
  CmdReset.SetVisible(true);
  context_.Services.RunCommand(shell::command::Mnu_popup_ChangeParam);
  // The command can leave the window unloaded, so the button is touched only if it is still
  // loaded. CellClicked enables it again.
  if (Loaded()) CmdCalc.SetEnabled(false);
}

// Nothing changes unless the user confirms. The stored values are cleared by Calc, and only if
// Pending is set by then.
void Frm_ReSultDSNreg::Undo() {
  if (!ResetToDefaultDesignConfirmed(context_.Messages, state_)) return;
  CmdReset.SetVisible(false);
  FrGoSet.SetVisible(false);
  Calc();
}

void Frm_ReSultDSNreg::StopHighlight() {
  Timer1.SetEnabled(false);
  for (int i : kVolumeCells) Label4(i).SetForeColor(ui::sys::ButtonText);
  ImgArrow.SetVisible(false);
}

// The button caption is the state: it names the view that a click will bring. With another caption
// the click only stops the blinking.
void Frm_ReSultDSNreg::ToggleWaste() {
  StopHighlight();
  const bool showHigh = CmdWaste.Caption() == "Show high volume";
  if (!showHigh && CmdWaste.Caption() != "Show low volume") return;
  CmdWaste.SetCaption(showHigh ? "Show low volume" : "Show high volume");
  for (int i = 0; i <= 4; ++i) {
    Label9(i).SetVisible(!showHigh);
    Label12(i).SetVisible(showHigh);
  }
  // Goes through the sheet because HighlightTick reads this text to choose which volumes blink;
  // the wording must match there.
  SetSalt(0, showHigh ? "High volume" : "Low volume");
}

void Frm_ReSultDSNreg::StartHighlight(int index) {
  if (index != 0) return;
  // HighlightTick turns a cell red only from exactly kBlack, and StopHighlight leaves another
  // colour, so black has to be set before the first tick.
  for (int i : kVolumeCells) Label4(i).SetForeColor(kBlack);
  Timer1.SetInterval(700);
  Timer1.SetEnabled(true);
  // The first tick is made by hand, so the highlight shows at once and not after 700 ms.
  HighlightTick();
}

void Frm_ReSultDSNreg::HighlightTick() {
  if (Timer1.Interval() == 0 || !Timer1.Enabled()) return;
  ImgArrow.SetVisible(!ImgArrow.Visible());
  const core::NumberSeparators seps = Seps(state_);
  const bool low = page_.Held().Salts[0] == "Low volume";
  // Low volume blinks cells 14, 19, 24 and 29, the two injections and their displacements; high
  // volume adds 34 and 39, the rinses.
  const int blinking = low ? 4 : 6;
  for (int n = 0; n < 6; ++n) {
    ui::Label& c = Label4(kVolumeCells[n]);
    if (n >= blinking) {
      c.SetForeColor(kBlack);
      continue;
    }
    // Black turns red and red turns black on successive ticks. A cell whose volume is not above
    // zero stays black, so steps that are not used do not blink.
    const bool turnRed =
        core::ParseNumber(At(page_.Held().Cells, kVolumeCells[n]), seps) > 0 && c.ForeColor() == kBlack;
    c.SetForeColor(turnRed ? kRed : kBlack);
  }
}

}  // namespace plz::results
