/*
 * Lays out and runs two linked result windows, one with the performance and mechanical figures of
 * a design and one with its regeneration steps and waste water. Each window keeps its texts twice,
 * in a sheet structure and in the labels, and its setters write both so that other code can read
 * the sheet instead of the controls. The first window's arrow button hides it, runs the hooks and
 * shows the second. Edits made in either window are stored as custom-value records, with flags in
 * the shared CustomEdit state, and CALC then runs the menu command that recalculates the design.
 * Neither window lets itself be unloaded until ProgramUnload is set.
 */
#include "results/SingleLineWindows.h"

#include <string>

#include "core/Codes.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "results/CustomValueRange.h"
#include "results/Frm_ResultDesiGn.h"
#include "results/ResetToDefault.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

const ui::Colour kBackground = ui::Rgb(233, 226, 199);
const ui::Colour kCell = ui::Rgb(243, 239, 226);
const ui::Colour kBlue = ui::Rgb(0, 0, 192);
// The green pair marks the flow-sheet cells a user may click to enter a custom value; Design and
// the load step must keep these colours in line with the click handlers.
const ui::Colour kEditBack = ui::Rgb(192, 255, 192);
const ui::Colour kEditFore = ui::Rgb(0, 128, 0);
// HighlightTick compares a cell's colour with this value to know which half of the blink it is in,
// so the code that prepares a cell for blinking must use exactly this colour.
const ui::Colour kBlack = ui::Rgb(0, 0, 0);
const ui::Colour kRed = ui::Rgb(255, 0, 0);

// Height is fixed at 240, which leaves a gap of 30 in tables whose rows step by 270.
void SetText(ui::Label& l, const char* text, int left, int top, int width) {
  l.SetCaption(text);
  l.Move(left, top, width, 240);
  l.SetBackColor(kBackground);
}

// Also empties the caption, so a cell that starts with a text, such as the backwash frequency,
// gets that text after this call.
void PlaceCell(ui::Label& l, int left, int top, int width) {
  l.SetCaption("");
  l.Move(left, top, width, 240);
  l.SetAlignment(2);
  l.SetBackColor(kCell);
  l.SetForeColor(ui::sys::WindowText);
}

core::NumberSeparators Seps(const core::DesignState& s) { return core::SeparatorsFor(s.RunState.DecimalSeparator); }

// The rows of the performance table in screen order: caption index, first- and second-column
// cell, unit index (-1 none).
struct PerfRow {
  // Caption indexes Label1, First Label7, Second Label10 and Unit LblUnit. Row position comes from
  // the order of the table, not from these numbers.
  int Caption, First, Second, Unit;
  const char* Text;
  const char* Metric;
  const char* Us;
};
// The leak and organic load rows are cells 14 and 15 in the first column but 16 and 17 in the
// second. Design uses the other pair in each column, Label7(16), (17) and Label10(14), (15), for
// the two heading cells above the table.
constexpr PerfRow kPerfRows[] = {
    {2, 0, 0, 0, "Volume per line", "liters", "ft3"},
    {3, 1, 1, 1, "Net flow rate", "m3/h", "gpm"},
    {4, 2, 2, 2, "Net throughput", "m3", "gals"},
    {5, 3, 3, 3, "Gross flow rate", "m3/h", "gpm"},
    {6, 4, 4, 4, "Gross throughput", "m3", "gals"},
    {7, 5, 5, 5, "Time between 2 reg.", "hours", "hours"},
    {8, 6, 6, 6, "Operating capacity", "meq/l", "kgr/ft3"},
    {9, 7, 7, 7, "Ionic load", "eq", "kgr."},
    {0, 14, 16, 11, "Alk-leak at endpoint", "%", "%"},
    {16, 15, 17, 12, "Organic load KMnO4", "g/l", "lbs/ft3"},
    {10, 8, 8, -1, "Ionic form as delivered", "", ""},
    {11, 9, 9, -1, "Regenerant chemical", "", ""},
    {12, 10, 10, 8, "Regenerant dosage", "g/l", "lbs/ft3"},
    {13, 11, 11, 9, "Amount per reg. 100%", "kg", "lbs"},
    {14, 12, 12, 10, "Reg. ratio to stoichiometry", "%", "%"},
    {15, 13, 13, -1, "Regeneration system", "", ""},
};
// The position in the table is itself the control index: entry i uses caption Label3(i) and cells
// Label8(i) and Label11(i). Inserting a row therefore shifts the controls of all rows after it.
struct MechRow {
  const char* Text;
  // A value of -2 means that the row has no unit label at all.
  int Unit;  // -1: Label4(14)
  const char* Metric;
  const char* Us;
};
// The layout loops run from 0 to 11, so the table must keep twelve entries, and entry 10 must stay
// the pressure drop because the load step rewrites Label3(10) with the water temperature.
constexpr MechRow kMechRows[] = {
    {"Vessel diameter", 13, "mm", "ft"},
    {"Internal vessel area", 14, "m\xC2\xB2", "ft\xC2\xB2"},
    {"Resin height delivered", -1, "mm", "ft"},
    {"Resin height regenerated", 15, "mm", "ft"},
    {"Resin height exhausted", 16, "mm", "ft"},
    {"Inert resin top layer", -2, "", ""},
    {"Inert resin height", 17, "mm", "ft"},
    {"Inert resin volume", 18, "litres", "ft3"},
    {"Cylindrical height", 19, "mm", "ft"},
    {"Linear velocity", 20, "m/h", "gpm/ft\xC2\xB2"},
    {"Pressure drop at 15\xC2\xB0"
     "C",
     21, "kpa", "psi"},
    {"Filtered material load", 22, "kg/m\xC2\xB2", "lbs/ft\xC2\xB2"},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Design results

Frm_ReSultDSN::Frm_ReSultDSN(ui::Ui& ui, const shell::WindowContext& context, SingleLineHooks& hooks)
    : Form(ui, "Frm_ReSultDSN"), context_(context), state_(context.State), hooks_(hooks) {
  Design();
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  // A refused unload leaves the form loaded, so its sheet stays readable through Sheet() after the
  // user has closed the window.
  On().Unload = [this](bool& cancel) {
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  // The hooks run before the flow sheet is shown so that it opens with its figures filled in.
  // Either hook may be unset, hence the tests, and the waste calculation is left out for organic
  // scavengers and boron removal.
  CmdRegen.On().Click = [this](int) {
    Hide();
    const int p = state_.RunState.ProcessCode;
    core::StepGuard steps(Skips());
    if (p != core::process::OrganicScavenger && p != core::process::BoronRemoval && hooks_.CalcWasteComposition) {
      steps.Run([&] { hooks_.CalcWasteComposition(); });
    }
    if (hooks_.FormatRegenCells) steps.Run([&] { hooks_.FormatRegenCells(); });
    context_.Services.ShowForm("Frm_ReSultDSNreg");
  };
  PicGraph.On().Click = [this](int) { context_.Services.OpenHelpIfEnabled(113); };
  TxtVol.On().Change = [this](int i) { VolumeChanged(i); };
  TxtVol.On().Validate = [this](int i, bool& cancel) { VolumeValidate(i, cancel); };
  // The whole text is selected on entry, so that typing replaces the old volume instead of adding
  // digits to it.
  TxtVol.On().GotFocus = [this](int i) {
    TxtVol(i).SetSelStart(0);
    TxtVol(i).SetSelLength(static_cast<int>(TxtVol(i).Text().size()));
  };
  TxtVol.On().Click = [this](int i) {
    TxtVol(i).SetFocus();
    TxtVol(i).SetSelStart(0);
    TxtVol(i).SetSelLength(static_cast<int>(TxtVol(i).Text().size()));
  };
  CmdCalc.On().Click = [this](int) { Calc(); };
  CmdReset.On().Click = [this](int) { Undo(); };
  CmdCancelCustom.On().Click = [this](int) { CancelCustom(); };
}

// Runs once from the constructor and sets all units to metric; the load step overwrites them for
// US units. Process-dependent notes and frames are created hidden here and shown later by the load
// step or the Arrange methods.
void Frm_ReSultDSN::Design() {
  SetCaption(" Design Results - New plant");
  SetBorderStyle(1);
  SetClientSize(11400, 8400);
  SetBackColor(kBackground);

  Label1(1).SetCaption("Tarvon Resin");
  Label1(1).Move(120, 120, 2600, 240);
  Label1(1).SetBackColor(kBackground);
  for (int i : {16, 17}) PlaceCell(Label7(i), 2900, i == 16 ? 60 : 300, 1500);
  for (int i : {14, 15}) PlaceCell(Label10(i), 4500, i == 14 ? 60 : 300, 1500);
  int top = 600;
  for (const PerfRow& r : kPerfRows) {
    SetText(Label1(r.Caption), r.Text, 120, top, 2700);
    PlaceCell(Label7(r.First), 2900, top, 1500);
    PlaceCell(Label10(r.Second), 4500, top, 1500);
    if (r.Unit >= 0) SetText(LblUnit(r.Unit), r.Metric, 6100, top, 900);
    top += 270;
  }
  top = 600;
  for (int i = 0; i <= 11; ++i) {
    const MechRow& r = kMechRows[i];
    SetText(Label3(i), r.Text, 7100, top, 2300);
    PlaceCell(Label8(i), 9450, top, 900);
    PlaceCell(Label11(i), 10380, top, 900);
    // The zero width is provisional: this call is needed for the caption, and the loop below gives
    // the label its real place and width.
    if (r.Unit >= 0) SetText(LblUnit(r.Unit), r.Metric, 9450, top, 0);
    top += 270;
  }
  // The mechanical units stand under the captions' right end; keep them narrow and visible.
  for (int i = 0; i <= 11; ++i) {
    const MechRow& r = kMechRows[i];
    // Label4(14) has not been given a text by the loop above, which handles only units from 0 up,
    // so it gets its caption here. Rows marked -2 give a null pointer and are passed over.
    ui::Label* unit = r.Unit >= 0 ? &LblUnit(r.Unit) : (r.Unit == -1 ? &Label4(14) : nullptr);
    if (unit == nullptr) continue;
    if (r.Unit == -1) unit->SetCaption(r.Metric);
    unit->Move(8700, 600 + i * 270, 700, 240);
    unit->SetAlignment(1);
    unit->SetBackColor(kBackground);
  }
  // Captions start at 7100, so a width of 1600 ends them at 8700, exactly where the unit labels
  // begin; the 2300 set earlier would run under the units.
  for (int i = 0; i <= 11; ++i) Label3(i).SetWidth(1600);

  FrMixed.Move(120, 5050, 5900, 600);
  FrMixed.SetBackColor(kBackground);
  FrMixed.SetVisible(false);
  // Controls are put into their frame before they are placed, and their coordinates count from the
  // frame's corner, not from the window's.
  for (int i : {0, 1, 3, 4}) Label9(i).SetContainer(&FrMixed);
  SetText(Label9(0), "Mixed water", 60, 60, 2600);
  PlaceCell(Label9(1), 2780, 60, 1500);
  SetText(Label9(4), "Maximum NO3", 60, 330, 2600);
  PlaceCell(Label9(3), 2780, 330, 1500);
  for (int i : {23, 24}) {
    LblUnit(i).SetContainer(&FrMixed);
    SetText(LblUnit(i), i == 23 ? "m3/h" : "mg/l", 4380, i == 23 ? 60 : 330, 900);
  }

  SetText(Label13, "(1) Based on clean resin at start of run", 7100, 3950, 4200);
  SetText(Label5, "(2) Based on total exchangeable anions", 7100, 4200, 4200);
  Label5.SetVisible(false);
  // Holds the footnote that captions and units ending in "(2)" refer to, so code that adds such a
  // mark for US units also has to make this label visible.
  SetText(Label12, " (2) As CaCO3", 7100, 4450, 4200);
  Label12.SetVisible(false);
  SetText(Label6, "(3) Excluding bottom dome", 7100, 4700, 4200);
  Label6.SetVisible(false);

  Image1.Move(120, 5750, 5900, 2500);
  PicGraph.Move(6200, 5750, 1500, 1100);
  PicGraph.SetToolTipText("Click to display help topic");
  PicGraph.SetVisible(false);
  CmdRegen.Move(10200, 7500, 1000, 700);
  CmdRegen.SetCaption("");
  CmdRegen.SetStyle(1);  // the arrow of the result windows, set on load
  CmdRegen.SetToolTipText("Regeneration flow sheet");
  Timer1.SetInterval(0);
  // This invisible label serves as a flag: the caption "V" makes the next activation open the
  // custom volume frame, and "N" means nothing is requested.
  LblStatus.SetCaption("N");
  LblStatus.SetVisible(false);

  FrCustVol.Move(6200, 5000, 5000, 2400);
  FrCustVol.SetBackColor(kBackground);
  FrCustVol.SetVisible(false);
  for (int i = 0; i <= 1; ++i) {
    TxtVol(i).SetContainer(&FrCustVol);
    TxtVol(i).Move(100 + i * 1800, 100, 1000, 300);
    TxtVol(i).SetText("");
    LblCustFactor(i).SetContainer(&FrCustVol);
    SetText(LblCustFactor(i), "1.00", 1150 + i * 1800, 130, 550);
  }
  ChkFactor.SetContainer(&FrCustVol);
  ChkFactor.SetCaption("Keep chemical amount(s) unchanged (kg or lbs as 100%)");
  ChkFactor.Move(100, 480, 4800, 260);
  CmdCancelCustom.SetContainer(&FrCustVol);
  CmdCancelCustom.SetCaption("Cancel");
  CmdCancelCustom.Move(3800, 1950, 1000, 360);
  Label15(0).SetContainer(&FrCustVol);
  Label15(0).SetCaption(
      "This screen allows you to make final fine-tuning of the resin volume(s) in the design. Enter the new resin "
      "volume(s) in the boxes above and click  \"CALC\".   Plenzo will recalculate the design based on your new "
      "resin volumes.");
  Label15(0).Move(100, 800, 4800, 750);
  Label15(0).SetWordWrap(true);
  Label15(0).SetBackColor(kBackground);
  Label15(1).SetContainer(&FrCustVol);
  Label15(1).SetCaption("Click \"UNDO\" to restore the resin volumes to the original Plenzo design, if desired.");
  Label15(1).Move(100, 1560, 3600, 480);
  Label15(1).SetWordWrap(true);
  Label15(1).SetBackColor(kBackground);

  FrGoSet.Move(6200, 7500, 2200, 700);
  FrGoSet.SetBackColor(kBackground);
  FrGoSet.SetVisible(false);
  CmdCalc.SetContainer(&FrGoSet);
  CmdCalc.SetCaption("CALC");
  CmdCalc.SetToolTipText("Click to force Plenzo calculate with your value");
  CmdCalc.Move(60, 100, 1000, 500);
  CmdReset.SetContainer(&FrGoSet);
  CmdReset.SetCaption("UNDO");
  CmdReset.SetToolTipText("Click to restore Plenzo results");
  CmdReset.Move(1120, 100, 1000, 500);
  // The blank sheet is taken last, with the label's actual visibility, so that the flag and the
  // control agree from the start. Every load copies this blank sheet back.
  fresh_.SecondSystemShown = Label10(dsn_row::RegenSystem).Visible();
  sheet_ = fresh_;
}

// Captions are set in layers, general first and process-specific last, and the order matters. For
// an organic scavenger in US units LblUnit(11) becomes "mg/l", then "%" from the table, then
// "ppm".
void Frm_ReSultDSN::OnLoad() {
  core::StepGuard steps(Skips());
  const auto& rs = state_.RunState;
  const int p = rs.ProcessCode;
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  context_.Services.CenterOnMainForm(*this);
  steps.Run(
      [&] { CmdRegen.SetPicture(core::ResolveFileNoCase(rs.StartFolder, Frm_ResultDesiGn::kNextPicture).string()); });
  SetCaption(rs.DesignType == core::design_type::NewPlant ? " Design Results - New plant"
             : rs.DesignType == core::design_type::Evaluation
                 ? " Design Results - Existing Plant performance Evaluation"
                 : " Design Results - Existing Plant Retrofit");
  if (p == core::process::OrganicScavenger) {
    Label1(0).SetCaption("Avge leak as KMnO4");
    LblUnit(11).SetCaption("mg/l");
  }
  if (!metric) {
    for (const PerfRow& r : kPerfRows) {
      if (r.Unit >= 0) LblUnit(r.Unit).SetCaption(r.Us);
    }
    for (const MechRow& r : kMechRows) {
      if (r.Unit >= 0) LblUnit(r.Unit).SetCaption(r.Us);
    }
    Label4(14).SetCaption("ft");
    LblUnit(23).SetCaption("gpm");
    LblUnit(24).SetCaption("ppm");
    // Boron removal keeps its load and capacity captions free of the CaCO3 mark, since
    // ArrangeBoron gives these figures as boron in grams and g/l.
    if (p != core::process::BoronRemoval) {
      Label12.SetVisible(true);
      Label1(9).SetCaption("Ionic load (2)");
      Label1(8).SetCaption("Operating capacity (2)");
    }
    if (p == core::process::OrganicScavenger) {
      Label1(0).SetCaption("Avge Organic leak as TOC");
      LblUnit(11).SetCaption("ppm");
    }
    if (p == core::process::BoronRemoval) LblUnit(12).SetCaption("ppm");
  }
  sheet_ = fresh_;
  const core::NumberSeparators seps = Seps(state_);
  // The literals are split before the C and the F because both letters are hexadecimal digits and
  // would otherwise be read as part of the degree sign's escape.
  Label3(10).SetCaption(metric ? "Pressure drop at " + core::Format(state_.FeedWater.TempC, "##0", seps) +
                                     "\xC2\xB0"
                                     "C (1)"
                               : "Pressure drop at " + core::Format(state_.FeedWater.TempF, "##0", seps) +
                                     "\xC2\xB0"
                                     "F (1)");
  // Only designs of these two types have their vessel types looked up here for the dome footnote.
  if (rs.DesignType == core::design_type::Retrofit || rs.DesignType == core::design_type::NewPlantCustomVessels) {
    namespace Z = core::StoSizVa;
    bool dome = false;
    for (std::int16_t rec :
         {Z::WacVesselType, Z::LbcVesselType, Z::SacVesselType, Z::WbaVesselType, Z::LbaVesselType, Z::SbaVesselType}) {
      // One vessel of type 3 among the six records is enough. Once it is found, the short-circuit
      // skips the remaining reads, and the footnote and the "(3)" marks on the three height
      // captions appear together.
      steps.Run([&] { dome = dome || context_.Stores.ReadSizeValue(rec) == 3; });
    }
    if (dome) {
      Label6.SetVisible(true);
      Label3(2).SetCaption("Height delivered (3)");
      Label3(3).SetCaption("Height regenerated (3)");
      Label3(4).SetCaption("Height exhausted (3)");
    }
  }
  // Comes after the unit captions because it replaces the ionic load caption, including the "(2)"
  // variant set for US units.
  if (p == core::process::NitrateRemoval) {
    Label7(16).SetForeColor(ui::Rgb(0, 0, 255));
    Label7(17).SetForeColor(ui::Rgb(0, 0, 255));
    Label1(9).SetCaption(metric ? "NO3 load" : "NO3 load as CaCO3");
    // The mixed water frame makes sense only with a total flow, so zero leaves it hidden. The
    // figure beside "Maximum NO3" is taken from the EndConductivity field.
    if (state_.PlantInput.TotalFlow != 0) {
      FrMixed.SetVisible(true);
      Label9(1).SetCaption(core::DoubleText(state_.PlantInput.TotalFlow, seps));
      Label9(3).SetCaption(core::DoubleText(state_.TreatedWaterSpec.EndConductivity, seps));
    }
  }
  if (p == core::process::DealkalisationSba) Label1(8).SetCaption("Operating capacity (2)");
  if (p == core::process::SofteningWac) PicGraph.SetVisible(true);
  // Custom volumes from an earlier edit are still in force when this flag is set, so the buttons
  // must be offered again for the user to undo them.
  if (core::IsSet(state_.CustomEdit.Design)) {
    CmdReset.SetVisible(true);
    FrGoSet.SetVisible(true);
  }
}

void Frm_ReSultDSN::OnActivate() {
  state_.RunState.ActiveForm = Name();
  context_.Services.SetNavigation(core::nav::PerformanceResults, true);
  context_.Services.SetNavigation(core::nav::MechanicalResults, true);
  // The request is used up here: the caption goes back to "N" below, so a later activation does
  // not open the frame again by itself.
  if (LblStatus.Caption() == "V") {
    FrCustVol.SetVisible(true);
    // An empty second volume means the design has no second resin to tune, so its box is locked.
    if (sheet_(dsn_row::Volume, dsn_col::Second).empty()) TxtVol(1).SetEnabled(false);
  }
  LblStatus.SetCaption("N");
}

// A window that is not loaded gives an empty sheet, so callers need no check of their own. The
// result is a reference to the live sheet and changes with the next Put or setter.
const SingleLineSheet& Frm_ReSultDSN::Sheet() const {
  static const SingleLineSheet kEmpty;
  return Loaded() ? sheet_ : kEmpty;
}

// Loading has to come first, because the load step resets the sheet to the blank one and would
// wipe texts assigned before it.
void Frm_ReSultDSN::Put(const SingleLineSheet& sheet) {
  Load();
  if (state_.RunState.ProcessCode == core::process::BrackishSoftening) ArrangeBrackishWater();
  // Visibility of the second system cell belongs to this window and not to the incoming texts, so
  // the current flag is carried over the assignment. ShowSecondSystem is the way to change it.
  const bool shown = sheet_.SecondSystemShown;
  sheet_ = sheet;
  sheet_.SecondSystemShown = shown;
  // Here the index is the control index in each column, so the same i can stand for different rows
  // left and right, as with cells 14 to 17.
  for (int i = 0; i < dsn_row::Count; ++i) {
    Label7(i).SetCaption(sheet_.Cells[dsn_col::First][i]);
    Label10(i).SetCaption(sheet_.Cells[dsn_col::Second][i]);
  }
  for (int i = 0; i < dsn_vessel::Count; ++i) {
    Label8(i).SetCaption(sheet_.Vessels[dsn_col::First][i]);
    Label11(i).SetCaption(sheet_.Vessels[dsn_col::Second][i]);
  }
}

// DsnCell turns the row into the control index of the chosen column; using the row directly would
// hit a wrong Label10 cell for the rows numbered differently there.
void Frm_ReSultDSN::SetCell(int row, int col, const std::string& text) {
  Load();
  sheet_(row, col) = text;
  (col == dsn_col::First ? Label7 : Label10)(DsnCell(row, col)).SetCaption(text);
}

// Unlike the performance cells, vessel rows have the same index in both columns, so no mapping is
// needed.
void Frm_ReSultDSN::SetVessel(int row, int col, const std::string& text) {
  Load();
  sheet_.Vessel(row, col) = text;
  (col == dsn_col::First ? Label8 : Label11)(row).SetCaption(text);
}

// The flag and the label must change together, since Put keeps the flag on the assumption that it
// describes what is on screen.
void Frm_ReSultDSN::ShowSecondSystem(bool shown) {
  sheet_.SecondSystemShown = shown;
  Label10(dsn_row::RegenSystem).SetVisible(shown);
}

// For the weak acid softening process the endpoint row also becomes a hardness leak, with its own
// unit. In US units both leaks are given as "ppm(2)", which points to the CaCO3 footnote.
void Frm_ReSultDSN::ArrangeWacLine(bool maxHardnessLeak) {
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  if (state_.RunState.ProcessCode == core::process::SofteningWac) {
    Label1(0).SetCaption("Hardness leak (plateau)");
    LblUnit(11).SetCaption(metric ? "meq/l" : "ppm(2)");
  }
  Label1(16).SetCaption(maxHardnessLeak ? "Max. hardness leak" : "Hardness leak (avge)");
  LblUnit(12).SetCaption(metric ? "meq/l" : "ppm(2)");
  if (!metric && state_.RunState.DesignType == core::design_type::NewPlant) Label12.SetVisible(true);
}

// Turns the service part into one column: the first-column cells move to 3800, between the columns
// at 2900 and 4500, and the second column is hidden. Cells 9 to 13, the regenerant rows, are left
// out of the list and keep both columns.
void Frm_ReSultDSN::ArrangeBrackishWater() {
  Label7(dsn_row::Name).Move(3800, 200);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15}) {
    Label10(i).SetVisible(false);
    Label7(i).SetLeft(3800);
  }
  Label10(16).SetVisible(false);
  Label10(17).SetVisible(false);
}

// With one vessel, the values common to both resins are shown once in a widened cell over the
// hidden second column. The false case sets the narrow widths and shows the second column again,
// so the method can be called for either state.
void Frm_ReSultDSN::ArrangeWacSac(bool oneVessel) {
  namespace row = dsn_row;
  for (int r : {row::NetFlow, row::NetThroughput, row::GrossFlow, row::GrossThroughput, row::RunTime}) {
    Label7(r).SetWidth(oneVessel ? 2550 : 1100);
    Label10(r).SetVisible(!oneVessel);
  }
  Label7(row::RegenSystem).SetWidth(oneVessel ? 2750 : 1300);
  ShowSecondSystem(!oneVessel);
  namespace vessel = dsn_vessel;
  for (int r : {vessel::Diameter, vessel::Area, vessel::PressureDrop, vessel::Velocity, vessel::CylindricalHeight}) {
    // A cell at 9450 with width 1850 ends at 11300, just past the end of the second column at
    // 10380 + 900 = 11280.
    Label8(r).SetWidth(oneVessel ? 1850 : 900);
    Label11(r).SetVisible(!oneVessel);
  }
}

void Frm_ReSultDSN::ArrangeAnionColumn(bool narrow) {
  Label1(16).SetCaption(core::IsSet(state_.UnitSystem.Metric) ? "Organic load KMnO4" : "Organic load TOC");
  if (narrow) {
    // Covers cells 0 to 14 only; the organic load cell and the two heading cells keep their
    // widths.
    for (int i = 0; i <= 14; ++i) Label7(i).SetWidth(1100);
  }
}

// Same single column as for brackish water, but the regeneration system is also reduced to one
// widened cell. The other regenerant rows still show two columns, one for each chemical.
void Frm_ReSultDSN::ArrangeSecondChemical() {
  Label7(dsn_row::Name).SetLeft(3800);
  Label7(dsn_row::Grade).SetLeft(3750);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15}) {
    Label10(i).SetVisible(false);
    Label7(i).SetLeft(3800);
  }
  Label10(16).SetVisible(false);
  Label10(17).SetVisible(false);
  ShowSecondSystem(false);
  Label7(dsn_row::RegenSystem).SetWidth(2300);
}

// Loads first because the load step writes several of the same captions and units, and would undo
// these if it ran afterwards.
void Frm_ReSultDSN::ArrangeBoron() {
  Load();
  Label1(0).SetCaption("Boron endpoint as % of feed");
  Label1(16).SetCaption("Mean Boron leakage");
  Label1(9).SetCaption("Boron load");
  LblUnit(6).SetCaption("g/l");
  LblUnit(7).SetCaption("grams");
  LblUnit(11).SetVisible(false);
  LblUnit(12).SetCaption("ppm");
  ui::Label& name = Label7(dsn_row::Name);
  // Passes the label's own height back so that only position and width change.
  name.Move(3000, 150, 1600, name.Height());
  Label7(dsn_row::Grade).SetLeft(4000);
  Label7(dsn_row::Grade).SetVisible(false);
  Label10(DsnCell(dsn_row::Grade, dsn_col::Second)).SetVisible(false);
}

// Reads the sheet, so it must be called after the grades have been filled in; called earlier it
// would hide cells that are still waiting for their text.
void Frm_ReSultDSN::HideEmptyGrades() {
  Load();
  for (int col : {dsn_col::First, dsn_col::Second}) {
    if (sheet_(dsn_row::Grade, col).empty())
      (col == dsn_col::First ? Label7 : Label10)(DsnCell(dsn_row::Grade, col)).SetVisible(false);
  }
}

// Both states set both colours, so a result without a warning also removes the red left by an
// earlier one.
void Frm_ReSultDSN::MarkFilteredLoad(bool warned) {
  ui::Label& cell = Label8(dsn_vessel::FilteredLoad);
  cell.SetBackColor(warned ? ui::Rgb(255, 0, 0) : kCell);
  cell.SetForeColor(warned ? ui::Rgb(255, 255, 0) : kBlack);
}

void Frm_ReSultDSN::ShowAnionRemark() { Label5.SetVisible(true); }

// Gives the record for the first volume box, whose resin depends on the process; the second box
// always stands for the SAC volume. Processes not listed give 0, and StoreVolume then writes
// nothing.
std::int16_t Frm_ReSultDSN::FirstVolumeRecord() const {
  namespace C = core::StoCusPz;
  namespace P = core::process;
  switch (state_.RunState.ProcessCode) {
    case P::Softening: return C::TuneSacVolume;
    case P::DealkalisationWac:
    case P::DealkalisationSoftening:
    case P::SofteningWac:
    case P::BrackishSoftening: return C::TuneWacVolume;
    case P::DealkalisationSba:
    case P::NitrateRemoval:
    case P::OrganicScavenger: return C::TuneSbaVolume;
    default: return 0;
  }
}

// Parsed from the text on screen, so the reference has the displayed rounding and unit, the same
// terms in which the user types.
double Frm_ReSultDSN::ShownVolume(int index) const {
  return core::ParseNumber(sheet_(dsn_row::Volume, index == 0 ? dsn_col::First : dsn_col::Second), Seps(state_));
}

void Frm_ReSultDSN::VolumeChanged(int index) {
  // The typed volume is stored only when the box is left with an accepted value (Validate), so
  // that a volume refused at the question never reaches the next run.
  core::StepGuard steps(Skips());
  steps.Run([&] {
    const double typed = core::ParseNumber(TxtVol(index).Text(), Seps(state_));
    const double shown = ShownVolume(index);
    // Without a shown volume there is nothing to divide by, and the factor label keeps its text.
    // With 1000 shown, typing 1100 gives "1.10".
    if (shown == 0) return;
    LblCustFactor(index).SetCaption(core::Format(typed / shown, "0.00", Seps(state_)));
  });
  state_.CustomEdit.Design = core::FlagTrue;
  FrGoSet.SetVisible(true);
  // Clearing Pending marks this as a new edit; the flow sheet's Calc drops its custom values when
  // it finds Pending set.
  state_.CustomEdit.Pending = core::FlagFalse;
}

void Frm_ReSultDSN::StoreVolume(int index) {
  const std::int16_t record = index == 0 ? FirstVolumeRecord() : core::StoCusPz::TuneSacVolume;
  if (record == 0) return;
  const double typed = core::ParseNumber(TxtVol(index).Text(), Seps(state_));
  // Typed volumes are in the displayed unit, and dividing by the unit factor brings them back to
  // the unit of the record. The result windows and the store may therefore hold different numbers
  // for one volume.
  core::SkipOnFailure(Skips(),
                      [&] { context_.Stores.WriteCustomValue(record, typed / state_.UnitSystem.ResinVolume); });
}

bool Frm_ReSultDSN::Ask(int number) {
  shell::Message& m = context_.Messages.TheMessage();
  m.Number = number;
  context_.Messages.ShowMessage();
  // Anything but No counts as consent, so the method suits only questions where continuing is the
  // default.
  return !m.Answered(ui::mb::No);
}

// Checks run from hard to soft: not a number, not acceptable against the shown volume, then merely
// unusual, which the user may confirm. Only a path that reaches StoreVolume changes the record.
void Frm_ReSultDSN::VolumeValidate(int index, bool& cancel) {
  ui::TextBox& box = TxtVol(index);
  const core::NumberSeparators seps = Seps(state_);
  // Shared ending of each refusal: cancelling keeps the focus in the box, and selecting the text
  // lets the user type over it at once.
  auto refuse = [&] {
    cancel = true;
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
  };
  const std::string text = core::TrimText(box.Text());
  // An empty box is taken without any message and passed on to StoreVolume as it is.
  if (text.empty()) {
    StoreVolume(index);
    return;
  }
  if (!core::IsNumeric(text, seps)) {
    shell::Message& m = context_.Messages.TheMessage();
    m.Number = core::Msg::InvalidNumber;
    context_.Messages.ShowMessage();
    refuse();
    return;
  }
  const double typed = core::ParseNumber(text, seps);
  const double reference = ShownVolume(index);
  if (!IsTakeableCustomValue(typed, reference)) {
    shell::Message& m = context_.Messages.TheMessage();
    m.Number = core::Msg::InputNotAccepted;
    context_.Messages.ShowMessage();
    refuse();
    return;
  }
  // The question comes only beyond 15 percent either way: with 1000 shown, 900 or 1100 is stored
  // at once, while 840 or 1160 asks first.
  if ((typed > 1.15 * reference || typed < 0.85 * reference) && !Ask(core::Msg::ValueFarFromDesign)) {
    refuse();
    return;
  }
  StoreVolume(index);
}

// Zero stands for "no custom value" in these records. Only the volume window's own records are
// cleared, so custom values entered in the flow sheet survive.
void Frm_ReSultDSN::ClearTuning() {
  namespace C = core::StoCusPz;
  for (std::int16_t r :
       {C::TuneWacVolume, C::TuneSacVolume, C::TuneWbaVolume, C::TuneSbaVolume, C::KeepChemicalAmounts}) {
    core::SkipOnFailure(Skips(), [&] { context_.Stores.WriteCustomValue(r, 0); });
  }
}

void Frm_ReSultDSN::Calc() {
  // The flow sheet's custom values (records 22 to 25) stay in force, and so does their flag.
  context_.Stores.WriteCustomValue(core::StoCusPz::KeepChemicalAmounts, ChkFactor.Value() == 1 ? 1 : 0);
  context_.Services.RunCommand("Mnu_popup_ChangeParam");
}

// Records and flag are cleared before Calc, because the recalculation must already start from the
// default volumes. A refused confirmation changes nothing.
void Frm_ReSultDSN::Undo() {
  if (!ResetToDefaultDesignConfirmed(context_.Messages, state_)) return;
  CmdReset.SetVisible(false);
  ClearTuning();
  state_.CustomEdit.Design = core::FlagFalse;
  Calc();
}

// Gives up the tuning without a question and without a recalculation, so the results on screen
// stay as they are.
void Frm_ReSultDSN::CancelCustom() {
  ClearTuning();
  state_.CustomEdit.Design = core::FlagFalse;
  FrCustVol.SetVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Regeneration flow sheet

namespace {
// The volume column of rows 2 to 7, by the grid rule 5 * row + 4: 5 * 2 + 4 = 14 up to 5 * 7 + 4 =
// 39. HighlightTick relies on this order when it blinks only the first four.
constexpr int kVolumeCells[] = {14, 19, 24, 29, 34, 39};
}  // namespace

Frm_ReSultDSNreg::Frm_ReSultDSNreg(ui::Ui& ui, const shell::WindowContext& context, SingleLineHooks& hooks)
    : Form(ui, "Frm_ReSultDSNreg"), context_(context), state_(context.State), hooks_(hooks) {
  Design();
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  On().Unload = [this](bool& cancel) {
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  Label3.On().Click = [this](int i) {
    const int p = state_.RunState.ProcessCode;
    // With an acid type set, these processes do not let the acid concentration be edited. The load
    // step tests the same condition to take the editing colour off the cell, so both must change
    // together.
    if (i == 0 && (p == core::process::DealkalisationWac || p == core::process::DealkalisationSoftening) &&
        state_.PlantConfig.AcidType != 0) {
      return;
    }
    namespace C = core::StoCusPz;
    const std::string shown = sheet_.Concentrations[static_cast<std::size_t>(i)];
    // Record 0 tells CellClicked that the cell cannot be edited; it stays 0 for empty cells and
    // for the backwash frequency.
    std::int16_t record = 0;
    if (!shown.empty()) {
      // The first injection uses the Step2 concentration record and the second the Step1 record,
      // while the velocity records below run in line order. The number in a record's name
      // therefore does not tell the line.
      if (i == dsn_regen_conc::FirstInjection) record = C::DsnStep2Concentration;
      if (i == dsn_regen_conc::SecondInjection)
        record = p == core::process::BoronRemoval ? C::NaohConcentration : C::DsnStep1Concentration;
    }
    CellClicked(shown, record);
  };
  Label4.On().Click = [this](int i) {
    namespace C = core::StoCusPz;
    const std::string shown = sheet_.Cells[static_cast<std::size_t>(i)];
    std::int16_t record = 0;
    if (!shown.empty()) {
      if (i == DsnRegenCell(dsn_regen_row::FirstInjection, dsn_regen_col::Velocity)) record = C::DsnStep1Velocity;
      if (i == DsnRegenCell(dsn_regen_row::SecondInjection, dsn_regen_col::Velocity)) record = C::DsnStep2Velocity;
    }
    CellClicked(shown, record);
  };
  CmdCalc.On().Click = [this](int) { Calc(); };
  CmdReset.On().Click = [this](int) { Undo(); };
  CmdWaste.On().Click = [this](int) { ToggleWaste(); };
  Label8.On().Click = [this](int i) { StartHighlight(i); };
  Label9.On().Click = [this](int i) { StartHighlight(i); };
  Label12.On().Click = [this](int i) { StartHighlight(i); };
  Timer1.On().Timer = [this](int) { HighlightTick(); };
  // The blinking is stopped before hiding so that the timer does not go on working on a hidden
  // window.
  CmdOk.On().Click = [this](int) {
    StopHighlight();
    Hide();
    context_.Services.ShowForm("Frm_CalcOver");
  };
  CmdIonVar.On().Click = [this](int) { context_.Services.RunCommand("ShowRegenWorksheet"); };
}

// Builds a grid of nine rows by five columns in which cell 5 * row + column is the Label4 index,
// followed by the totals and the waste water frame. Units start as metric, as in the first window.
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
    // Label1(8) and Label1(9) are the percent signs, so the name of row 8 has to use index 10.
    ui::Label& name = Label1(r == 8 ? 10 : r);
    SetText(name, r == 8 ? "" : names[r], 120, top, 2000);
    for (int k = 0; k <= 4; ++k) {
      // For example, row 4 and column 1, the velocity of the second injection, is cell 21.
      ui::Label& c = Label4(5 * r + k);
      PlaceCell(c, 3000 + k * 1000, top, 950);
      c.SetBackColor(kBackground);
    }
  }
  SetText(Label1(8), "%", 2700, 700 + 2 * 330, 250);
  SetText(Label1(9), "%", 2700, 700 + 4 * 330, 250);
  for (int i = 0; i <= 2; ++i) {
    // Places the concentration cells beside rows 2 and 4, the two injections, and the frequency
    // beside row 1, the SAC backwash.
    const int row = i == 0 ? 2 : (i == 1 ? 4 : 1);
    PlaceCell(Label3(i), 2150, 700 + row * 330, 550);
  }
  Label3(2).SetCaption("1/20 cycles");
  Label3(2).SetWidth(840);  // the frequency text reaches to the next column
  for (int i : {0, 1}) {
    Label3(i).SetBackColor(kEditBack);
    Label3(i).SetForeColor(kEditFore);
  }
  // The editable velocities are column 1 of rows 2 and 4: 5 * 2 + 1 = 11 and 5 * 4 + 1 = 21.
  for (int i : {11, 21}) {
    Label4(i).SetBackColor(kEditBack);
    Label4(i).SetForeColor(kEditFore);
  }
  const int totalTop = 700 + 9 * 330 + 60;
  SetText(LblTotal, "T o t a l", 120, totalTop, 2000);
  // The grid uses cells 0 to 44, so the totals follow as 45 for time and 46 for volume, placed
  // under their columns at 5000 and 7000.
  for (int i : {45, 46}) {
    PlaceCell(Label4(i), i == 45 ? 5000 : 7000, totalTop, 950);
    Label4(i).SetForeColor(kBlue);
  }
  SetText(Label13(0), "min", 5000, totalTop + 260, 950);
  SetText(Label13(1), "m3", 7000, totalTop + 260, 950);

  FrWaste.Move(8100, 700, 2550, 3300);
  FrWaste.SetBackColor(kBackground);
  LblWasteTitle.SetContainer(&FrWaste);
  SetText(LblWasteTitle, "Waste water", 60, 40, 1500);
  LblCaCO3.SetContainer(&FrWaste);
  SetText(LblCaCO3, "as CaCO3", 1560, 40, 950);
  const char* salts[] = {"Low volume", "NaCl", "NaNO3", "Na2SO4", "NaHCO3"};
  for (int i = 0; i <= 4; ++i) {
    const int top = 340 + i * 300;
    for (ui::Label* l : {&Label8(i), &Label9(i), &Label12(i), &Label10(i)}) l->SetContainer(&FrWaste);
    SetText(Label8(i), salts[i], 60, top, 900);
    // Low and high volume figures lie on the same spot, and only one set may be visible at a time;
    // ToggleWaste swaps them.
    PlaceCell(Label9(i), 980, top, 850);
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
  CmdCalc.Move(60, 100, 1100, 500);
  CmdReset.SetContainer(&FrGoSet);
  CmdReset.SetCaption("UNDO");
  CmdReset.SetToolTipText("Click to restore PLENZO results");
  CmdReset.Move(1220, 100, 1100, 500);
  CmdOk.SetCaption("OK");
  CmdOk.Move(9600, 4900, 1000, 500);
  CmdIonVar.SetCaption("Ion variation");
  CmdIonVar.SetToolTipText("Opens a worksheet with the anions of the treated water over one service run");
  CmdIonVar.Move(7400, 4900, 2000, 500);
  CmdIonVar.SetVisible(false);
  Timer1.SetInterval(0);

  // Paint writes each sheet text to its label, so the fixed captions must be in the blank sheet as
  // well; one left out would be erased by the Paint call below.
  for (int r = 0; r < 8; ++r) fresh_.Names[static_cast<std::size_t>(r)] = names[r];
  fresh_.Names[dsn_regen_name::FirstPercent] = "%";
  fresh_.Names[dsn_regen_name::SecondPercent] = "%";
  fresh_.Concentrations[dsn_regen_conc::BackwashFrequency] = "1/20 cycles";
  for (int i = 0; i < kDsnWasteRows; ++i) {
    fresh_.Salts[static_cast<std::size_t>(i)] = salts[i];
    fresh_.WasteUnits[static_cast<std::size_t>(i)] = i == 0 ? "m3" : "mg/l";
  }
  sheet_ = fresh_;
  Paint();
}

namespace {

// The controls of each part of the flow sheet, in sheet order.
template <class Body>
void EachRegenCell(const Frm_ReSultDSNreg& w, SingleLineRegenSheet& sheet, Body&& body) {
  // Each array position is also the control index, so the order of texts in the sheet cannot be
  // changed apart from the controls.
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

const SingleLineRegenSheet& Frm_ReSultDSNreg::Sheet() const {
  static const SingleLineRegenSheet kEmpty;
  return Loaded() ? sheet_ : kEmpty;
}

void Frm_ReSultDSNreg::Put(const SingleLineRegenSheet& sheet) {
  Load();
  sheet_ = sheet;
  Paint();
}

void Frm_ReSultDSNreg::Paint() {
  EachRegenCell(*this, sheet_, [](ui::Label& l, std::string& text) { l.SetCaption(text); });
}

namespace {

// The caller must pass an index that lies within the part.
std::string& At(auto& part, int index) { return part[static_cast<std::size_t>(index)]; }

}  // namespace

// As in the setters that follow, the form is loaded before the sheet is written, because loading
// resets the sheet to the blank one.
void Frm_ReSultDSNreg::SetCell(int cell, const std::string& text) {
  Load();
  At(sheet_.Cells, cell) = text;
  Label4(cell).SetCaption(text);
}

void Frm_ReSultDSNreg::SetName(int line, const std::string& text) {
  Load();
  At(sheet_.Names, line) = text;
  Label1(line).SetCaption(text);
}

void Frm_ReSultDSNreg::SetConcentration(int index, const std::string& text) {
  Load();
  At(sheet_.Concentrations, index) = text;
  Label3(index).SetCaption(text);
}

void Frm_ReSultDSNreg::SetSalt(int row, const std::string& text) {
  Load();
  At(sheet_.Salts, row) = text;
  Label8(row).SetCaption(text);
}

void Frm_ReSultDSNreg::SetLow(int row, const std::string& text) {
  Load();
  At(sheet_.Low, row) = text;
  Label9(row).SetCaption(text);
}

void Frm_ReSultDSNreg::SetHigh(int row, const std::string& text) {
  Load();
  At(sheet_.High, row) = text;
  Label12(row).SetCaption(text);
}

void Frm_ReSultDSNreg::SetWasteUnit(int row, const std::string& text) {
  Load();
  At(sheet_.WasteUnits, row) = text;
  Label10(row).SetCaption(text);
}

void Frm_ReSultDSNreg::ShowBackwashFrequency(bool shown) {
  Label3(dsn_regen_conc::BackwashFrequency).SetVisible(shown);
}

// The second concentration cell doubles as a remark: it then moves below the table and loses its
// percent sign. With fresh set it also becomes plain text that grows with its content, on the
// window's background.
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
  // Applies with or without a remark and takes the green editing colour off the text.
  cell.SetForeColor(ui::sys::WindowText);
}

void Frm_ReSultDSNreg::OnLoad() {
  const int p = state_.RunState.ProcessCode;
  // The reset comes before the unit changes below, since SetWasteUnit writes into the sheet and
  // its texts would otherwise be lost.
  sheet_ = fresh_;
  context_.Services.CenterOnMainForm(*this);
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
  if ((p == P::DealkalisationWac || p == P::DealkalisationSoftening) && state_.PlantConfig.AcidType != 0) {
    Label3(0).SetForeColor(ui::sys::ButtonText);
  }
  if (core::IsSet(state_.CustomEdit.Regen)) {
    FrGoSet.SetVisible(true);
    CmdReset.SetVisible(true);
  }
  // These are the same three processes for which activation skips the waste calculation, so the
  // frame would have no figures to show.
  if (p == P::BrackishSoftening || p == P::OrganicScavenger || p == P::BoronRemoval) FrWaste.SetVisible(false);
}

void Frm_ReSultDSNreg::OnActivate() {
  state_.RunState.ActiveForm = Name();
  // Cells without a text are hidden so that unused steps leave no empty boxes in the grid; this
  // works from the sheet, which must be filled before activation.
  for (int i = 0; i < dsn_regen_conc::Count; ++i) {
    if (At(sheet_.Concentrations, i).empty()) Label3(i).SetVisible(false);
  }
  for (int i = 0; i < dsn_regen_cell::Count; ++i) {
    if (At(sheet_.Cells, i).empty()) Label4(i).SetVisible(false);
  }
  shell::WindowServices& s = context_.Services;
  s.SetNavigation(core::nav::RegenFlowSheet, true);
  s.SetNavigation(core::nav::ModifyRegeneration, true);
  // Changing diameters and tuning volumes are offered only while the ChangeWater flag is not set.
  const bool change = !core::IsSet(state_.RunState.ChangeWater);
  s.SetNavigation(core::nav::ChangeDiameters, change);
  s.SetNavigation(core::nav::FineTuneVolumes, change);
  const int p = state_.RunState.ProcessCode;
  namespace P = core::process;
  // A caustic level above zero in either of the two design records is enough to name carbonate
  // together with bicarbonate.
  if (p == P::DealkalisationSba &&
      (context_.Records.DealkSbaDesign.CausticLevel > 0 || context_.Records.DealkSbaRvp.CausticLevel > 0)) {
    SetSalt(4, "NaHCO3/CO3");
  }
  if (p != P::BrackishSoftening && p != P::OrganicScavenger && p != P::BoronRemoval && hooks_.CalcWasteComposition) {
    core::SkipOnFailure(Skips(), [&] { hooks_.CalcWasteComposition(); });
  }
  CmdWaste.SetCaption("Show high volume");
}

// Takes the present value from ShownValue and gives the answer back in EntryText, where an empty
// text means that no new value was accepted. Every refusal clears EntryText, so an answer from an
// earlier cell cannot be taken for this one.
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
  // With 10 shown, anything from 5 to 15 passes without a question, while 4 or 16 must be
  // confirmed. Zero is not questioned, because CellClicked treats it as a return to the design
  // value.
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

void Frm_ReSultDSNreg::CellClicked(const std::string& shown, std::int16_t record) {
  if (record != 0) {
    const core::NumberSeparators seps = Seps(state_);
    ShownValue = core::ParseNumber(shown, seps);
    AskDsnRegenParameter();
    const double x = core::ParseNumber(EntryText, seps);
    // Only a positive value that differs from the shown one becomes a custom value. Cancelling, a
    // refused entry, zero or retyping the shown value all write 0 to the record, which gives the
    // choice back to the design.
    if (!EntryText.empty() && x != ShownValue && x > 0) {
      state_.CustomEdit.Regen = core::FlagTrue;
      context_.Stores.WriteCustomValue(record, x);
    } else {
      context_.Stores.WriteCustomValue(record, 0);
    }
  }
  // Runs for cells that cannot be edited too, so with custom values in force any click that
  // reaches this method enables CALC again.
  if (core::IsSet(state_.CustomEdit.Regen)) {
    CmdCalc.SetEnabled(true);
    FrGoSet.SetVisible(true);
    state_.CustomEdit.Pending = core::FlagFalse;
  }
}

// Pending decides the direction: when set, the custom values are zeroed before the run, otherwise
// they are kept and only limited. CellClicked clears Pending, so a value just entered is not
// thrown away.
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
    // Layouts above Wac allow up to 15 and the others up to 10. A stored 12 is therefore kept in
    // the first case and cut to 10 in the second.
    const double limit = state_.PlantConfig.CationLayout > core::cation_layout::Wac ? 15 : 10;
    if (context_.Stores.ReadCustomValue(C::DsnStep1Concentration) > limit) {
      context_.Stores.WriteCustomValue(C::DsnStep1Concentration, limit);
    }
  }
  FrGoSet.SetVisible(true);
  CmdReset.SetVisible(true);
  context_.Services.RunCommand("Mnu_popup_ChangeParam");
  // The command may leave this window unloaded, so the button is touched only after a check. It
  // stays disabled until the next click on a cell enables it.
  if (Loaded()) CmdCalc.SetEnabled(false);
}

// Zeroes no records itself; that is left to the branch in Calc that is taken when Pending is set.
void Frm_ReSultDSNreg::Undo() {
  if (!ResetToDefaultDesignConfirmed(context_.Messages, state_)) return;
  CmdReset.SetVisible(false);
  FrGoSet.SetVisible(false);
  Calc();
}

void Frm_ReSultDSNreg::StopHighlight() {
  Timer1.SetEnabled(false);
  // This colour differs from the black used while blinking, so a stopped cell does not count as
  // ready to turn red.
  for (int i : kVolumeCells) Label4(i).SetForeColor(ui::sys::ButtonText);
  ImgArrow.SetVisible(false);
}

// The button's caption is the only record of which set is showing, so the comparison strings must
// match the captions letter for letter; any other caption makes the click do nothing. Blinking
// stops first because the cells involved differ between the two sets.
void Frm_ReSultDSNreg::ToggleWaste() {
  StopHighlight();
  const bool showHigh = CmdWaste.Caption() == "Show high volume";
  if (!showHigh && CmdWaste.Caption() != "Show low volume") return;
  CmdWaste.SetCaption(showHigh ? "Show low volume" : "Show high volume");
  for (int i = 0; i <= 4; ++i) {
    Label9(i).SetVisible(!showHigh);
    Label12(i).SetVisible(showHigh);
  }
  // HighlightTick reads this text from the sheet to choose its cells, so it must go through
  // SetSalt and not just to the label.
  SetSalt(0, showHigh ? "High volume" : "Low volume");
}

void Frm_ReSultDSNreg::StartHighlight(int index) {
  // Three control arrays share this handler, but only their first row, the waste volume, has cells
  // to point out.
  if (index != 0) return;
  // The tick turns only cells of exactly this colour red, so all six must be black before the
  // first one.
  for (int i : kVolumeCells) Label4(i).SetForeColor(kBlack);
  Timer1.SetInterval(700);
  Timer1.SetEnabled(true);
  // Called directly so that the first blink shows at once; the timer must already be enabled, or
  // the tick would return without effect.
  HighlightTick();
}

void Frm_ReSultDSNreg::HighlightTick() {
  // Catches a tick that arrives after StopHighlight, which disables the timer but leaves the
  // interval at 700.
  if (Timer1.Interval() == 0 || !Timer1.Enabled()) return;
  ImgArrow.SetVisible(!ImgArrow.Visible());
  const core::NumberSeparators seps = Seps(state_);
  const bool low = sheet_.Salts[0] == "Low volume";
  // Low volume blinks the first four cells, rows 2 to 5 with the injections and displacements;
  // high volume adds the rinses in rows 6 and 7.
  const int blinking = low ? 4 : 6;
  for (int n = 0; n < 6; ++n) {
    ui::Label& c = Label4(kVolumeCells[n]);
    if (n >= blinking) {
      c.SetForeColor(kBlack);
      continue;
    }
    // Black turns red and red turns black on alternate ticks. A volume that is not above zero
    // stays black, so only steps that add water to the waste blink.
    const bool turnRed = core::ParseNumber(At(sheet_.Cells, kVolumeCells[n]), seps) > 0 && c.ForeColor() == kBlack;
    c.SetForeColor(turnRed ? kRed : kBlack);
  }
}

}  // namespace plz::results
