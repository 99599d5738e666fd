/*
 * Shows the results of a single-line process in two performance and two vessel columns, and keeps
 * the same text in the sheet held by page_. The constructor lays the window out, OnLoad sets
 * captions and empties the sheet, and a fill then writes through Put, SetCell or SetVessel and
 * adapts the layout with the Arrange methods. For tuning, VolumeChanged shows the factor,
 * VolumeValidate stores an accepted volume, Calc starts the new run, and Undo or CancelCustom
 * drops the stored values. Labels, sheet and written flags have to change together, so cell text
 * should go through these methods.
 */
#include "results/Frm_ReSultDSN.h"

#include <string>

#include "core/Codes.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "results/CustomValueRange.h"
#include "results/ResetToDefault.h"
#include "results/ResultPictures.h"
#include "results/SingleLineLook.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

using namespace single_line;

namespace {

// The rows of the performance table in screen order: caption index, first- and second-column
// cell, unit index (-1 none).
struct PerfRow {
  // The two columns number their cells alike only from 0 to 13. The leak and organic load rows are
  // 14 and 15 in Label7 but 16 and 17 in Label10, because Label10 uses 14 and 15 for its heading
  // lines, which in Label7 are 16 and 17.
  int Caption, First, Second, Unit;
  const char* Text;
  const char* Metric;
  const char* Us;
};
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
struct MechRow {
  const char* Text;
  int Unit;  // -1: Label4(14)
  const char* Metric;
  const char* Us;
};
// An entry's position is also its index in Label3, Label8 and Label11, and the layout loops count
// on twelve entries. Unit -2 marks a row without a unit. The degree sign ends its own literal
// because a hex escape would take the following C as one more digit.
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

Frm_ReSultDSN::Frm_ReSultDSN(ui::Ui& ui, const shell::WindowContext& context, SingleLineHooks& hooks)
    : Form(ui, shell::form::Frm_ReSultDSN),
      context_(context),
      state_(context.State),
      hooks_(hooks),
      page_(context.Book.SingleLine, *this) {
  // Runs before the handlers are attached, so the SetText calls on the volume boxes cannot reach
  // VolumeChanged and mark an untouched design as customised.
  Design();
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  // An unload is refused until ProgramUnload is set, so the form stays loaded and Sheet() goes on
  // returning the held results.
  On().Unload = [this](bool& cancel) {
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  // Hands over to the regeneration window. The waste composition, left out for two processes,
  // comes before the formatting of the regeneration cells, and the window is shown last. Either
  // hook may be unset, hence the tests before the calls.
  CmdRegen.On().Click = [this](int) {
    Hide();
    const int p = state_.RunState.ProcessCode;
    core::StepGuard steps(Skips());
    if (p != core::process::OrganicScavenger && p != core::process::BoronRemoval && hooks_.CalcWasteComposition) {
      steps.Run([&] { hooks_.CalcWasteComposition(); });
    }
    if (hooks_.FormatRegenCells) steps.Run([&] { hooks_.FormatRegenCells(); });
    context_.Services.ShowForm(shell::form::Frm_ReSultDSNreg);
  };
  PicGraph.On().Click = [this](int) { context_.Services.OpenHelpIfEnabled(113); };
  TxtVol.On().Change = [this](int i) { VolumeChanged(i); };
  TxtVol.On().Validate = [this](int i, bool& cancel) { VolumeValidate(i, cancel); };
  TxtVol.On().GotFocus = [this](int i) {
    TxtVol(i).SetSelStart(0);
    TxtVol(i).SetSelLength(static_cast<int>(TxtVol(i).Text().size()));
  };
  // A click selects the whole text again, so that the next key typed replaces the old volume
  // instead of being inserted into it.
  TxtVol.On().Click = [this](int i) {
    TxtVol(i).SetFocus();
    TxtVol(i).SetSelStart(0);
    TxtVol(i).SetSelLength(static_cast<int>(TxtVol(i).Text().size()));
  };
  CmdCalc.On().Click = [this](int) { Calc(); };
  CmdReset.On().Click = [this](int) { Undo(); };
  CmdCancelCustom.On().Click = [this](int) { CancelCustom(); };
}

// Builds the layout with metric unit captions. OnLoad replaces them from the same two tables for
// US units, so a new row needs both unit texts there.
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
  // Rows are 270 apart from 600 down. The sixteenth starts at 600 + 15 * 270 = 4650, which leaves
  // little room above FrMixed at 5050, so another row would mean moving the frame.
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
    // This gives the unit its caption; the position is provisional, and the next loop moves the
    // label to its final place.
    if (r.Unit >= 0) SetText(LblUnit(r.Unit), r.Metric, 9450, top, 0);
    top += 270;
  }
  // The mechanical units stand under the captions' right end; keep them narrow and visible.
  for (int i = 0; i <= 11; ++i) {
    const MechRow& r = kMechRows[i];
    // The row with Unit -1 has its unit in Label4(14), which got no caption in the loop above and
    // therefore gets it here. The row with -2 yields no label and is passed over.
    ui::Label* unit = r.Unit >= 0 ? &LblUnit(r.Unit) : (r.Unit == -1 ? &Label4(14) : nullptr);
    if (unit == nullptr) continue;
    if (r.Unit == -1) unit->SetCaption(r.Metric);
    // Repeats the row positions of the loop above, so start and spacing have to be changed in both
    // places. Row 2, for example, lies at 600 + 2 * 270 = 1140.
    unit->Move(8700, 600 + i * 270, 700, 240);
    unit->SetAlignment(1);
    unit->SetBackColor(kBackground);
  }
  // Cuts the captions from 2300 to 1600, so that they end at 7100 + 1600 = 8700, where the units
  // begin. The units end at 9400, just short of the cells at 9450.
  for (int i = 0; i <= 11; ++i) Label3(i).SetWidth(1600);

  FrMixed.Move(120, 5050, 5900, 600);
  FrMixed.SetBackColor(kBackground);
  FrMixed.SetVisible(false);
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
  // Records whether the second regeneration system is visible in the finished layout. It has to
  // follow the placing of the cells, since OnLoad later resets the held sheet to this state.
  fresh_.SecondSystemShown = Label10(dsn_row::RegenSystem).Visible();
  page_.Held() = fresh_;
  MarkAllWritten();
}

void Frm_ReSultDSN::OnLoad() {
  core::StepGuard steps(Skips());
  const auto& rs = state_.RunState;
  const int p = rs.ProcessCode;
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  context_.Services.CenterOnMainForm(*this);
  steps.Run([&] { CmdRegen.SetPicture(core::ResolveFileNoCase(rs.StartFolder, picture::kNext).string()); });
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
    // The delivered height has Unit -1, so the loop above passes it by and its unit is set here.
    Label4(14).SetCaption("ft");
    LblUnit(23).SetCaption("gpm");
    LblUnit(24).SetCaption("ppm");
    // The mark (2) sends the reader to Label12, which says that capacity and load are given as
    // CaCO3. Boron is left out, as ArrangeBoron sets its captions and units itself.
    if (p != core::process::BoronRemoval) {
      Label12.SetVisible(true);
      Label1(9).SetCaption("Ionic load (2)");
      Label1(8).SetCaption("Operating capacity (2)");
    }
    // Has to come after the loop over kPerfRows, which has just put the percent sign on
    // LblUnit(11) and would otherwise overwrite this unit.
    if (p == core::process::OrganicScavenger) {
      Label1(0).SetCaption("Avge Organic leak as TOC");
      LblUnit(11).SetCaption("ppm");
    }
    if (p == core::process::BoronRemoval) LblUnit(12).SetCaption("ppm");
  }
  // Loading empties the held sheet. Put, SetCell and SetVessel therefore call Load before they
  // touch it; a first load after the writing would wipe the new text.
  page_.Held() = fresh_;
  MarkAllWritten();
  const core::NumberSeparators seps = Seps(state_);
  Label3(10).SetCaption(metric ? "Pressure drop at " + core::Format(state_.FeedWater.TempC, "##0", seps) +
                                     "\xC2\xB0"
                                     "C (1)"
                               : "Pressure drop at " + core::Format(state_.FeedWater.TempF, "##0", seps) +
                                     "\xC2\xB0"
                                     "F (1)");
  if (rs.DesignType == core::design_type::Retrofit || rs.DesignType == core::design_type::NewPlantCustomVessels) {
    namespace Z = core::StoSizVa;
    // One vessel type of 3 among the six records is enough to mark the three resin heights with
    // (3), the remark on the bottom dome. Once one is found, the short-circuit spares the
    // remaining store reads.
    bool dome = false;
    for (std::int16_t rec :
         {Z::WacVesselType, Z::LbcVesselType, Z::SacVesselType, Z::WbaVesselType, Z::LbaVesselType, Z::SbaVesselType}) {
      steps.Run([&] { dome = dome || context_.Stores.ReadSizeValue(rec) == 3; });
    }
    if (dome) {
      Label6.SetVisible(true);
      Label3(2).SetCaption("Height delivered (3)");
      Label3(3).SetCaption("Height regenerated (3)");
      Label3(4).SetCaption("Height exhausted (3)");
    }
  }
  // Stands after the US captions because it replaces "Ionic load (2)" with the nitrate wording.
  // The mixed-water frame appears only with a total flow other than 0, and its Maximum NO3 cell is
  // filled from EndConductivity.
  if (p == core::process::NitrateRemoval) {
    Label7(16).SetForeColor(ui::Rgb(0, 0, 255));
    Label7(17).SetForeColor(ui::Rgb(0, 0, 255));
    Label1(9).SetCaption(metric ? "NO3 load" : "NO3 load as CaCO3");
    if (state_.PlantInput.TotalFlow != 0) {
      FrMixed.SetVisible(true);
      Label9(1).SetCaption(core::DoubleText(state_.PlantInput.TotalFlow, seps));
      Label9(3).SetCaption(core::DoubleText(state_.TreatedWaterSpec.EndConductivity, seps));
    }
  }
  if (p == core::process::DealkalisationSba) Label1(8).SetCaption("Operating capacity (2)");
  if (p == core::process::SofteningWac) PicGraph.SetVisible(true);
  // A design already marked as customised opens with CALC and UNDO in view. CmdReset is made
  // visible separately because Undo hides that button without hiding its frame.
  if (core::IsSet(state_.CustomEdit.Design)) {
    CmdReset.SetVisible(true);
    FrGoSet.SetVisible(true);
  }
}

void Frm_ReSultDSN::OnActivate() {
  state_.RunState.ActiveForm = Name();
  context_.Services.SetNavigation(core::nav::PerformanceResults, true);
  context_.Services.SetNavigation(core::nav::MechanicalResults, true);
  // The hidden LblStatus works as a one-time signal: "V" opens the volume boxes at the next
  // activation, and the reset to "N" below keeps later activations from opening them again. The
  // second box is disabled when the second column shows no volume.
  if (LblStatus.Caption() == "V") {
    FrCustVol.SetVisible(true);
    if (page_.Held()(dsn_row::Volume, dsn_col::Second).empty()) TxtVol(1).SetEnabled(false);
  }
  LblStatus.SetCaption("N");
}

// Before the form is loaded the caller gets a shared empty sheet. It is static, so the returned
// reference stays valid after the call.
const SingleLineSheet& Frm_ReSultDSN::Sheet() const {
  static const SingleLineSheet kEmpty;
  return Loaded() ? page_.Held() : kEmpty;
}

// Replaces the whole content at once. Load comes first because OnLoad would empty the sheet, and
// brackish softening gets its one-column layout before the text goes in.
void Frm_ReSultDSN::Put(const SingleLineSheet& sheet) {
  Load();
  if (state_.RunState.ProcessCode == core::process::BrackishSoftening) ArrangeBrackishWater();
  // Whether the second system is visible belongs to the window's present arrangement and not to
  // the incoming sheet, so the flag is carried across the assignment. Otherwise it could disagree
  // with the label.
  const bool shown = page_.Held().SecondSystemShown;
  page_.Held() = sheet;
  page_.Held().SecondSystemShown = shown;
  MarkAllWritten();
  for (int i = 0; i < dsn_row::Count; ++i) {
    Label7(i).SetCaption(page_.Held().Cells[dsn_col::First][i]);
    Label10(i).SetCaption(page_.Held().Cells[dsn_col::Second][i]);
  }
  for (int i = 0; i < dsn_vessel::Count; ++i) {
    Label8(i).SetCaption(page_.Held().Vessels[dsn_col::First][i]);
    Label11(i).SetCaption(page_.Held().Vessels[dsn_col::Second][i]);
  }
}

void Frm_ReSultDSN::MarkAllWritten() {
  for (auto& column : written_) column.fill(true);
  for (auto& column : vesselWritten_) column.fill(true);
}

// Clears the flags, after which just the cells changed through SetCell or SetVessel count as
// written, until a load or Put marks the whole sheet again.
void Frm_ReSultDSN::MarkFormatted() {
  for (auto& column : written_) column.fill(false);
  for (auto& column : vesselWritten_) column.fill(false);
}

// Changes sheet, flag and label in one go. DsnCell turns the row into the column's own index,
// needed because the two columns number their headings, leak and organic load differently.
void Frm_ReSultDSN::SetCell(int row, int col, const std::string& text) {
  Load();
  page_.Held()(row, col) = text;
  written_[col][DsnCell(row, col)] = true;
  (col == dsn_col::First ? Label7 : Label10)(DsnCell(row, col)).SetCaption(text);
}

// Vessel rows have the same index in both columns, so the row is used directly, without the
// translation that SetCell needs.
void Frm_ReSultDSN::SetVessel(int row, int col, const std::string& text) {
  Load();
  page_.Held().Vessel(row, col) = text;
  vesselWritten_[col][row] = true;
  (col == dsn_col::First ? Label8 : Label11)(row).SetCaption(text);
}

void Frm_ReSultDSN::ShowSecondSystem(bool shown) {
  page_.Held().SecondSystemShown = shown;
  Label10(dsn_row::RegenSystem).SetVisible(shown);
}

// Captions the leakage rows of a WAC line. The endpoint row changes only for SofteningWac, the
// organic load row in each case. The unit "ppm(2)" refers to the CaCO3 remark in Label12, which is
// why that label is shown here.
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

void Frm_ReSultDSN::ArrangeBrackishWater() {
  Label7(dsn_row::Name).Move(3800, 200);
  // Leaves one column in the middle for these rows. In Label10 the indices 14 and 15 are the
  // heading lines, while in Label7 they are the leak and organic load; the second column's leak
  // and load, 16 and 17, are hidden below. Rows 9 to 13, from chemical to regeneration system,
  // keep both columns.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15}) {
    Label10(i).SetVisible(false);
    Label7(i).SetLeft(3800);
  }
  Label10(16).SetVisible(false);
  Label10(17).SetVisible(false);
}

// With one vessel, the values common to both resins spread over the two columns: a vessel cell
// reaches 9450 + 1850 = 11300, covering the second one, which ends at 10380 + 900 = 11280. The
// second cells must then be hidden. Passing false restores the narrow widths and shows them again.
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
    Label8(r).SetWidth(oneVessel ? 1850 : 900);
    Label11(r).SetVisible(!oneVessel);
  }
}

void Frm_ReSultDSN::ArrangeAnionColumn(bool narrow) {
  Label1(16).SetCaption(core::IsSet(state_.UnitSystem.Metric) ? "Organic load KMnO4" : "Organic load TOC");
  if (narrow) {
    for (int i = 0; i <= 14; ++i) Label7(i).SetWidth(1100);
  }
}

// Like the brackish layout, but the second regeneration system is hidden as well and the first
// one's cell widened, so that two columns remain for chemical, dosage, amount and ratio only.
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

// Loads first, because in US units OnLoad writes the same captions and units and would undo these
// if it ran afterwards.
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
  name.Move(3000, 150, 1600, name.Height());
  Label7(dsn_row::Grade).SetLeft(4000);
  Label7(dsn_row::Grade).SetVisible(false);
  Label10(DsnCell(dsn_row::Grade, dsn_col::Second)).SetVisible(false);
}

// Judges by the held text and only hides, so it belongs after the grades have been written.
void Frm_ReSultDSN::HideEmptyGrades() {
  Load();
  for (int col : {dsn_col::First, dsn_col::Second}) {
    if (page_.Held()(dsn_row::Grade, col).empty())
      (col == dsn_col::First ? Label7 : Label10)(DsnCell(dsn_row::Grade, col)).SetVisible(false);
  }
}

// Sets both colours in either case, so that a later result without a warning also clears the red.
void Frm_ReSultDSN::MarkFilteredLoad(bool warned) {
  ui::Label& cell = Label8(dsn_vessel::FilteredLoad);
  cell.SetBackColor(warned ? ui::Rgb(255, 0, 0) : kCell);
  cell.SetForeColor(warned ? ui::Rgb(255, 255, 0) : kBlack);
}

void Frm_ReSultDSN::ShowAnionRemark() { Label5.SetVisible(true); }

void Frm_ReSultDSN::ShowFlowDiagram(const char* picture) {
  core::SkipOnFailure(
      Skips(), [&] { Image1.SetPicture(core::ResolveFileNoCase(state_.RunState.StartFolder, picture).string()); });
}

// Gives the tuning record behind the first volume box, which depends on the resin in the first
// column. 0 means that the process has none, and StoreVolume then writes nothing. The second box
// does not come through here, as it stands for the SAC.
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

// Reads the volume back from the cell text, so comparisons use the rounded figure the engineer
// sees, in the same unit as the typed one.
double Frm_ReSultDSN::ShownVolume(int index) const {
  return core::ParseNumber(page_.Held()(dsn_row::Volume, index == 0 ? dsn_col::First : dsn_col::Second), Seps(state_));
}

void Frm_ReSultDSN::VolumeChanged(int index) {
  // The typed volume is stored only when the box is left with an accepted value (Validate), so
  // that a volume refused at the question never reaches the next run.
  core::StepGuard steps(Skips());
  steps.Run([&] {
    const double typed = core::ParseNumber(TxtVol(index).Text(), Seps(state_));
    const double shown = ShownVolume(index);
    // Avoids a division by zero when the column shows no volume. The return leaves only this step:
    // the design is still marked as customised and the buttons still appear. Otherwise 1100 typed
    // against 1000 shown gives a factor of 1.10.
    if (shown == 0) return;
    LblCustFactor(index).SetCaption(core::Format(typed / shown, "0.00", Seps(state_)));
  });
  state_.CustomEdit.Design = core::FlagTrue;
  FrGoSet.SetVisible(true);
  state_.CustomEdit.Pending = core::FlagFalse;
}

void Frm_ReSultDSN::StoreVolume(int index) {
  const std::int16_t record = index == 0 ? FirstVolumeRecord() : core::StoCusPz::TuneSacVolume;
  if (record == 0) return;
  const double typed = core::ParseNumber(TxtVol(index).Text(), Seps(state_));
  // Division by the unit factor undoes the multiplication used for display, so the store keeps the
  // volume independent of the chosen unit system.
  core::SkipOnFailure(Skips(),
                      [&] { context_.Stores.WriteCustomValue(record, typed / state_.UnitSystem.ResinVolume); });
}

bool Frm_ReSultDSN::Ask(int number) {
  shell::Message& m = context_.Messages.TheMessage();
  m.Number = number;
  context_.Messages.ShowMessage();
  // Anything but No counts as consent.
  return !m.Answered(ui::mb::No);
}

// Checks in order: empty, not a number, outside the hard range, far from the design. With 1000
// shown, 5 and 200000 are refused, 1200 brings up the question, and 1100 is stored at once. A
// typed 0 passes the hard range but lies below 850, so it is asked about too.
void Frm_ReSultDSN::VolumeValidate(int index, bool& cancel) {
  ui::TextBox& box = TxtVol(index);
  const core::NumberSeparators seps = Seps(state_);
  // Setting cancel keeps the engineer in the box, and selecting the text lets the next entry
  // replace the refused one.
  auto refuse = [&] {
    cancel = true;
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
  };
  const std::string text = core::TrimText(box.Text());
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
  // The bounds at the figure's own digits: exactly 1.15 or 0.85 times the shown volume passes.
  const bool far = typed > core::AsDecimal(1.15 * reference) || typed < core::AsDecimal(0.85 * reference);
  if (far && !Ask(core::Msg::ValueFarFromDesign)) {
    refuse();
    return;
  }
  StoreVolume(index);
}

// Zero leaves the design's own value in force. The CustomEdit flag is not touched here, so callers
// clear it themselves.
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
  // The amounts have to be in the store before the command below starts the new run.
  if (ChkFactor.Value() == 1) core::SkipOnFailure(Skips(), [&] { KeepShownAmounts(); });
  context_.Services.RunCommand(shell::command::Mnu_popup_ChangeParam);
}

// The amounts to keep are those of the last run; results reopened from their file come without
// it, and keep the amounts the window shows.
void Frm_ReSultDSN::KeepShownAmounts() {
  namespace rv = core::StoRegVa;
  core::WorkingStores& stores = context_.Stores;
  auto keep = [&](std::int16_t record, int col) {
    // An amount other than 0 comes from the last run and takes precedence; the cell text is used
    // only where the record is empty.
    if (stores.ReadRegenValue(record) != 0) return;
    stores.WriteRegenValue(record, core::ParseNumber(page_.Held()(dsn_row::Amount, col), Seps(state_)));
  };
  // Pairs each chemical with the column that shows it. NaCl is in the first column for softening,
  // but in the second for DealkalisationSoftening, where the WAC's acid comes first.
  switch (state_.RunState.ProcessCode) {
    case core::process::Softening:
    case core::process::BrackishSoftening:
    case core::process::NitrateRemoval: keep(rv::NaclAmount, dsn_col::First); break;
    case core::process::DealkalisationSba:
      keep(rv::NaclAmount, dsn_col::First);
      keep(rv::NaohAmount, dsn_col::Second);
      break;
    case core::process::DealkalisationWac:
    case core::process::SofteningWac: keep(rv::SoftWacAcidAmount, dsn_col::First); break;
    case core::process::DealkalisationSoftening:
      keep(rv::SoftWacAcidAmount, dsn_col::First);
      keep(rv::NaclAmount, dsn_col::Second);
      break;
    default: break;
  }
}

// Nothing changes unless the reset is confirmed. The tuning records and the flag are cleared
// before Calc, so that the new run starts from the design's own volumes.
void Frm_ReSultDSN::Undo() {
  if (!ResetToDefaultDesignConfirmed(context_.Messages, state_)) return;
  CmdReset.SetVisible(false);
  ClearTuning();
  state_.CustomEdit.Design = core::FlagFalse;
  Calc();
}

// Drops the tuning without a question and without a new run, so the cells keep the figures they
// show.
void Frm_ReSultDSN::CancelCustom() {
  ClearTuning();
  state_.CustomEdit.Design = core::FlagFalse;
  FrCustVol.SetVisible(false);
}

}  // namespace plz::results
