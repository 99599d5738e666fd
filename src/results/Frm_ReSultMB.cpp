/*
 * Shows the design results of the polishing stage as a grid of labels and turns the user's custom
 * values into records for the next calculation. Fills arrive through WriteCells or Put, which keep
 * the held sheet and the labels in step; OnLoad and OnActivate then fit captions, colours and
 * visible columns to the plant configuration. A click on an editable cell, the ratio spinner or
 * the Bv/h panel writes custom values to the working stores and sets CustomEdit.MbRatio, which
 * here marks a custom value of several kinds and not just a ratio. While such a change waits, Next
 * gives way to CALC, and Calc runs the recalculation and brings Next back. CustomEdit.Pending
 * marks a cancelled change, and Calc then drops the MbRatio flag before it recalculates.
 */
#include "results/Frm_ReSultMB.h"

#include <filesystem>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/PolishModel.h"
#include "design/SlotLevelLimits.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "results/DesignStateReadings.h"
#include "results/PolishResultsCells.h"
#include "results/ResetToDefault.h"
#include "results/ResultColours.h"
#include "results/UnitFactors.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

const ui::Colour kEditDarkGreen = ui::Rgb(0, 64, 0);
const ui::Colour kMidGreen = ui::Rgb(0, 128, 0);

// The grid: per row the unit caption (-1 none), the caption and the units; its cells are
// PolishCell(row, column).
struct GridRow {
  int Unit;
  const char* Caption;
  const char* Metric;
  const char* Us;
};
// Entry r - 1 belongs to caption Label5(r), since Label5(0) is the heading above the grid, and to
// RowCaptions[r - 1] in the sheet. The 19 entries match the loop bound in Design, so a row added
// here needs that bound, the labels and PolishCell to follow.
constexpr GridRow kGrid[] = {
    {0, "Volume per vessel", "liters", "ft3"},
    {-1, "Ionic form as delivered", "", ""},
    {1, "Flow rate per vessel", "m3/h", "gpm"},
    {2, "Time between 2 regen.", "hours", "hours"},
    {3, "Net throughput", "m3", "Gals"},
    {4, "Gross throughput", "m3", "Gals"},
    {5, "Operating capacity ", "meq/l", "kgr/ft3"},
    {6, "Silica load as SiO2", "g/l", "g/l"},
    {7, "Organic load as KMnO4", "g/l", "g/l"},
    {-1, "Regenerant chemical", "", ""},
    {8, "Regenerant dosage", "g/l", "lbs/ft3"},
    {9, "Amount per reg. as 100%", "kg", "lbs"},
    {10, "Vessel diameter", "mm", "feet"},
    {11, "Vessel area (internal)", "m\xC2\xB2", "ft\xC2\xB2"},
    {12, "Resin height regenerated", "mm", "feet"},
    {13, "Vessel cylindrical height", "mm", "feet"},
    {14, "Linear velocity", "m/h", "gpm/ft\xC2\xB2"},
    {15,
     "Pressure drop at 15 \xC2\xB0"
     "C",
     "Kpa", "psi"},
    {16, "Filtered material load", "kg/m\xC2\xB2", "lbs/ft\xC2\xB2"},
};
// The last entry is relative to Frame1, whose left edge is 9000, so 150 puts that column at 9150
// on the form.
constexpr int kColumnLeft[] = {3900, 5250, 6600, 150};  // the right column lies in Frame1
constexpr int kCellWidth = 1250;
// Takes the row number from 1: row 1 stands at 705 and row 19 at 5835, which with a height of 255
// still ends inside the 6200 of Frame1.
int RowTop(int r) { return 420 + 285 * r; }

// The cells that carry the edit colours from the start. CellClicked names the same indices in its
// own test and adds cell 4 for the single polishers, so the two lists have to change together.
constexpr int kEditable[] = {0, 1, 3, 10, 11, 31, 40};

}  // namespace

Frm_ReSultMB::Frm_ReSultMB(ui::Ui& ui, const shell::WindowContext& context, PolishWindowHooks& hooks)
    : Form(ui, shell::form::Frm_ReSultMB),
      context_(context),
      state_(context.State),
      hooks_(hooks),
      page_(context.Book.PolishResults, *this) {
  // Runs before the handlers are attached, so setting the spinners to their middle value in there
  // triggers no step. It also fills the row captions of fresh_, which the next line copies into
  // the held sheet.
  Design();
  page_.Held() = fresh_;
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  // Closing is refused until the program itself is ending, so the window and its sheet stay
  // available to the fills.
  On().Unload = [this](bool& cancel) { cancel = !core::IsSet(state_.RunState.ProgramUnload); };
  Label2.On().Click = [this](int index) { CellClicked(index); };
  CmdNext.On().Click = [this](int) {
    if (hooks_.Next) hooks_.Next();
  };
  CmdCalc.On().Click = [this](int) { Calc(); };
  CmdReset.On().Click = [this](int) { Reset(); };
  CmdCustRatio.On().Click = [this](int) { CustRatio(); };
  CmdCustBvh.On().Click = [this](int) { CustBvh(); };
  CmdOkBvh.On().Click = [this](int) { OkBvh(); };
  PicCondLeak.On().Click = [this](int) { CondenserLeak(); };
  // The spinners stand at the middle of a range of three: a step up or down is read from the
  // value and the spinner goes back to the middle.
  UpDown1.On().Change = [this](int) {
    // SetValue(1) below can raise Change again; the flag makes that nested call return at once.
    // Without it the return to the middle would count as a step down, because 1 is not above 1.
    if (spinning_) return;
    // The value has to be read before the spinner is put back: an upward click gives 2 and so +1,
    // a downward click gives 0 and so -1.
    const int v = UpDown1.Value();
    spinning_ = true;
    UpDown1.SetValue(1);
    spinning_ = false;
    RatioStep(v > 1 ? 1 : -1);
  };
  UpDown2.On().Change = [this](int k) {
    if (spinning_) return;
    const int v = UpDown2(k).Value();
    spinning_ = true;
    UpDown2(k).SetValue(1);
    spinning_ = false;
    BvhStep(k, v > 1 ? 1 : -1);
  };
}

// Lays out the controls once, with metric units and the optional columns hidden. OnLoad,
// OnActivate and the fills later show or recolour what the plant in hand needs, so a control
// hidden here stays hidden until one of them shows it.
void Frm_ReSultMB::Design() {
  SetCaption("Polishing stage design results");
  SetClientSize(10905, 7000);
  SetBackColor(kBackground);
  Frame1.SetCaption("");
  Frame1.Move(9000, 0, 1800, 6200);
  Frame1.SetBorderStyle(0);
  Frame1.SetBackColor(kBackground);
  Label5(0).SetCaption("Tarvon resins");
  Label5(0).Move(120, 380, 2700, 255);
  for (int r = 1; r <= 19; ++r) {
    const GridRow& g = kGrid[r - 1];
    ui::Label& cap = Label5(r);
    cap.SetCaption(g.Caption);
    cap.Move(120, RowTop(r), 2700, 255);
    cap.SetBackColor(kBackground);
    if (g.Unit >= 0) {
      Label4(g.Unit).SetCaption(g.Metric);
      Label4(g.Unit).Move(2850, RowTop(r), 1000, 255);
      Label4(g.Unit).SetBackColor(kBackground);
    }
    // Kept in the blank sheet too, so that OnLoad, which copies fresh_ over the held sheet, starts
    // again from the captions of this table.
    fresh_.RowCaptions[r - 1] = g.Caption;
    for (int c = 0; c < polish_col::Count; ++c) {
      // A negative number from PolishCell means that the row has no cell in this column; using it
      // as a label index would be out of range.
      if (PolishCell(r - 1, c) < 0) continue;
      ui::Label& cell = Label2(PolishCell(r - 1, c));
      cell.SetCaption("");
      cell.Move(kColumnLeft[c], RowTop(r), kCellWidth, 255);
      cell.SetAlignment(2);
      cell.SetBorderStyle(1);
      cell.SetBackColor(kCell);
      if (c == 3) cell.SetContainer(&Frame1);
    }
  }
  for (int k = 0; k <= 3; ++k) {
    SetName(k, "");
    Label1(k).Move(k == 2 ? 150 : kColumnLeft[k == 3 ? 2 : k], 380, 1300, 255);
    if (k == 2) Label1(k).SetContainer(&Frame1);
    Label1(k).SetBackColor(kBackground);
  }
  Label1(0).SetForeColor(kRed);
  Label1(1).SetForeColor(kRed);
  Label1(2).SetForeColor(kBlue);
  Label1(3).SetForeColor(ui::Rgb(0, 128, 0));
  Label1(3).SetVisible(false);
  const ui::Colour headings[] = {kRed, kRed, ui::Rgb(0, 192, 0), kBlue, ui::Rgb(64, 0, 0)};
  for (int k = 0; k <= 4; ++k) {
    Label3(k).SetCaption("Vessel");
    // Headings 0 and 4 share the place above the first column, at 3900. OnLoad therefore shows
    // heading 4 just when heading 0 is hidden.
    Label3(k).Move(k == 3 ? 150 : kColumnLeft[k == 4 ? 0 : k], 100, kCellWidth, 240);
    if (k == 3) Label3(k).SetContainer(&Frame1);
    Label3(k).SetBackColor(headings[k]);
    Label3(k).SetForeColor(ui::Rgb(255, 255, 255));
    Label3(k).SetAlignment(2);
    Label3(k).SetVisible(false);
  }
  // Marks the editable cells. OnLoad takes the mark away again where the configuration makes a
  // cell ignore clicks.
  for (int c : kEditable) {
    Label2(c).SetBackColor(kEditBack);
    Label2(c).SetForeColor(kEditDarkGreen);
    Label2(c).SetMousePointer(ui::pointer::ArrowQuestion);
  }
  for (int c : {4, 5, 23, 36, 50, 56, 65, 66}) Label2(c).SetMousePointer(ui::pointer::ArrowQuestion);
  for (int c : {0, 1, 3, 10, 11, 16, 31, 40, 42, 50, 52, 61, 66}) Label2(c).SetHelpContextID(465);
  for (int c : {4, 5, 36}) Label2(c).SetHelpContextID(530);
  for (int c : {23, 56, 65}) Label2(c).SetHelpContextID(93);
  for (int c : {12, 13}) Label2(c).SetVisible(false);
  // These cells belong to the extra columns and rows of particular layouts. OnLoad shows 48 to 65
  // for the separate-vessel layouts, 66 and 67 for an inert buffer, and OnActivate shows 68 to 70
  // for a floating inert.
  for (int c = 48; c <= 70; ++c) Label2(c).SetVisible(false);
  Label5(19).SetVisible(false);
  Label4(16).SetVisible(false);
  for (int k = 20; k <= 28; ++k) Label5(k).SetVisible(false);

  CmdNext.SetCaption("Next >");
  CmdNext.Move(9600, 6450, 1200, 450);
  // Left of Next: after CALC both are shown while the change stands.
  FrGoSet.SetCaption("");
  FrGoSet.Move(6900, 6350, 2600, 600);
  FrGoSet.SetBackColor(kBackground);
  FrGoSet.SetVisible(false);
  CmdCalc.SetCaption("CALC");
  CmdCalc.SetToolTipText("Click to force Plenzo calculate with your value");
  CmdCalc.SetBackColor(kEditBack);  // the green of the cells it takes the values of
  CmdCalc.Move(100, 120, 1100, 400);
  CmdCalc.SetContainer(&FrGoSet);
  CmdReset.SetCaption("UNDO");
  CmdReset.SetToolTipText("Click to restore Plenzo results");
  CmdReset.Move(1350, 120, 1100, 400);
  CmdReset.SetContainer(&FrGoSet);
  CmdReset.SetVisible(false);
  CmdCustRatio.SetCaption("Change C/A ratio");
  CmdCustRatio.Move(120, 6450, 1900, 400);
  CmdCustBvh.SetCaption("Change Design Bvh");
  CmdCustBvh.Move(2150, 6450, 1900, 400);
  CmdCustRatio.SetVisible(false);
  CmdCustBvh.SetVisible(false);

  FrCustRatio.SetCaption("");
  FrCustRatio.Move(4000, 1135, 6465, 2265);
  FrCustRatio.SetVisible(false);
  LblRatioText.SetCaption(
      "You can modify the SAC/SBA volume ratio in the mixed-bed*,  keeping the overall volume the same.  Click the "
      "up  or  down arrows below to obtain the desired ratio.  Then click \"CALC\" to recalculate the design.   "
      "Click \"UNDO\" to restore the resin volumes to the original Plenzo design, if desired.");
  LblRatioText.SetWordWrap(true);
  LblRatioText.Move(120, 120, 6200, 1100);
  LblRatioText.SetContainer(&FrCustRatio);
  for (int k = 0; k <= 1; ++k) {
    TxtProp(k).Move(1200 + 2000 * k, 1400, 900, 315);
    TxtProp(k).SetContainer(&FrCustRatio);
    Label5(20 + k).SetCaption(k == 0 ? "% SAC" : "% SBA");
    Label5(20 + k).Move(2150 + 2000 * k, 1430, 800, 255);
    Label5(20 + k).SetContainer(&FrCustRatio);
    Label5(20 + k).SetVisible(true);
  }
  UpDown1.SetRange(0, 2);
  UpDown1.SetValue(1);
  UpDown1.Move(900, 1400, 255, 315);
  UpDown1.SetContainer(&FrCustRatio);
  Label5(22).SetCaption("* Basis is Na-form SAC and Cl-form SBA");
  Label5(22).Move(120, 1900, 5000, 255);
  Label5(22).SetContainer(&FrCustRatio);
  Label5(22).SetVisible(true);

  FrCustBvh.SetCaption("");
  FrCustBvh.Move(4000, 3500, 6465, 2265);
  FrCustBvh.SetVisible(false);
  LblBvhText.SetCaption(
      "You can modify the Bv/h (or gpm/ft3) used to evaluate the resin volumes.  Click the up or down arrow below  "
      "to obtain the desired flow rate. Click Ok and then \"CALC\" to recalculate the design. Click \"UNDO\" to "
      "restore the resin volumes to the original Plenzo design, if desired.");
  LblBvhText.SetWordWrap(true);
  LblBvhText.Move(120, 120, 6200, 1000);
  LblBvhText.SetContainer(&FrCustBvh);
  for (int k = 0; k <= 1; ++k) {
    TxtBvh(k).Move(1200 + 2000 * k, 1300, 800, 315);
    TxtBvh(k).SetContainer(&FrCustBvh);
    UpDown2(k).SetRange(0, 2);
    UpDown2(k).SetValue(1);
    UpDown2(k).Move(2000 + 2000 * k, 1300, 255, 315);
    UpDown2(k).SetContainer(&FrCustBvh);
    Label5(25 + k).SetCaption(k == 0 ? "SAC1" : "MB");
    Label5(25 + k).Move(500 + 2000 * k, 1330, 650, 255);
    Label5(25 + k).SetContainer(&FrCustBvh);
    Label5(25 + k).SetVisible(true);
  }
  Label5(28).SetCaption("Bv/h");
  Label5(28).Move(4700, 1330, 800, 255);
  Label5(28).SetContainer(&FrCustBvh);
  Label5(28).SetVisible(true);
  Label5(27).SetCaption("* Basis is Na-form SAC and Cl-form SBA");
  Label5(27).Move(120, 1900, 4000, 255);
  Label5(27).SetContainer(&FrCustBvh);
  Label5(27).SetVisible(true);
  CmdOkBvh.SetCaption("Ok");
  CmdOkBvh.Move(5400, 1750, 900, 375);
  CmdOkBvh.SetContainer(&FrCustBvh);

  PicCondLeak.Move(4300, 6400, 500, 500);
  PicCondLeak.SetToolTipText("Click to display in-leakage situation");
  PicCondLeak.SetVisible(false);
  // A hidden label used as a one-time request: OnActivate opens the Bv/h panel on "B" and the
  // ratio panel on "R", then writes "N" back.
  LblStatus.SetCaption("N");
  LblStatus.SetVisible(false);
  LblSystUsed.SetCaption("Strativ System");
  LblSystUsed.Move(4900, 6500, 1900, 255);
  LblSystUsed.SetVisible(false);
}

bool Frm_ReSultMB::Condensate() const { return state_.RunState.ProcessCode == core::process::CondensatePolishing; }

// Reading does not load the window. Before loading, the caller gets fresh_, with the row captions
// of the table and no results.
const PolishResultsSheet& Frm_ReSultMB::Sheet() const { return Loaded() ? page_.Held() : fresh_; }

void Frm_ReSultMB::Put(const PolishResultsSheet& sheet) {
  // Loading comes first because OnLoad copies fresh_ over the held sheet and blanks the cells; a
  // sheet stored earlier would be lost.
  Load();
  page_.Held() = sheet;
  for (int k = 0; k < kCells; ++k) Label2(k).SetCaption(page_.Held().Cells[k]);
  for (int k = 0; k < polish_name::Count; ++k) Label1(k).SetCaption(page_.Held().ResinNames[k]);
  // Rows are shifted by one against the labels, since Label5(0) holds the heading above the grid.
  for (int r = 0; r < polish_row::Count; ++r) Label5(r + 1).SetCaption(page_.Held().RowCaptions[r]);
}

// Writes the sheet and the label together. A caption set on the label alone would be missing from
// what Sheet returns.
void Frm_ReSultMB::SetCell(int cell, const std::string& text) {
  Load();
  page_.Held().Cells[cell] = text;
  Label2(cell).SetCaption(text);
}

void Frm_ReSultMB::SetName(int column, const std::string& text) {
  Load();
  page_.Held().ResinNames[column] = text;
  Label1(column).SetCaption(text);
}

void Frm_ReSultMB::SetRowCaption(int row, const std::string& text) {
  Load();
  page_.Held().RowCaptions[row] = text;
  Label5(row + 1).SetCaption(text);
}

// Reads what the label shows, so the result is in display units and carries the rounding of the
// shown text. Callers that store it have to take out the unit factor and the swelling themselves.
double Frm_ReSultMB::Value(int cell) const { return core::ParseNumber(Label2(cell).Caption(), Seps(state_)); }

// Works from the general case to the special one: later blocks overwrite the captions, colours and
// visibility set by earlier ones, so their order decides the outcome. For example, a condensate
// plant with resins ready to use first gets the title for regenerated resins and then the
// condensate title.
void Frm_ReSultMB::OnLoad() {
  page_.Held() = fresh_;
  const auto& c = state_.PlantConfig;
  const std::int16_t p = state_.RunState.ProcessCode;
  const bool upw = core::IsUpw(p);
  context_.Services.CenterOnMainForm(*this);
  core::SkipOnFailure(Skips(), [&] {
    // The picture is optional: without the file the button keeps its tooltip and click handler and
    // just shows no image.
    const std::filesystem::path leak = state_.RunState.StartFolder / "condleak.bmp";
    if (std::filesystem::is_regular_file(leak)) PicCondLeak.SetPicture(leak.string());
  });
  // Goes through SetCell so that the held sheet and the labels are emptied together; Design
  // emptied just the labels of the grid.
  for (int k = 0; k < kCells; ++k) SetCell(k, "");
  // Design wrote the metric units, so the other unit system needs its captions put over them. Rows
  // with Unit -1 have no unit label to change.
  if (!Metric(state_)) {
    for (const GridRow& g : kGrid) {
      if (g.Unit >= 0) Label4(g.Unit).SetCaption(g.Us);
    }
  }
  const bool ready = core::IsSet(c.ReadyToUse);
  if (ready)
    SetCaption(std::string("Polising stage design results - fully regenerated resins") + (upw ? " - UPW grade" : ""));
  if (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed || upw) {
    std::string caption = "Mixed Bed design results";
    if (ready) caption += std::string(" - fully regenerated resins") + (upw ? " - UPW grade" : "");
    SetCaption(caption);
    // These are the cells that ClickIgnored refuses for a working mixed bed, plus a plain look for
    // them in UPW designs. Cell 66 is beyond the pointer loop below and keeps its question-mark
    // pointer.
    for (int k : {0, 1, 3, 10, 11}) Unmark(k);
    Label2(16).SetForeColor(state_.RunState.DesignType != core::design_type::NewPlant ||
                                    c.CationRegenSys == core::regen::WorkingMixedBed
                                ? kBlack
                                : ui::Rgb(0, 192, 0));
    for (int k = 0; k <= 65; ++k) Label2(k).SetMousePointer(ui::pointer::Default);
    if (state_.RunState.DesignType == core::design_type::Evaluation) SetRowCaption(1, "Ionic form as entered");
  }
  if (c.InertBufferDepth > 0) {
    Label1(3).SetVisible(true);
    SetName(3, "Pellion 670QB");
    Label2(66).SetVisible(true);
    Label2(67).SetVisible(true);
  }
  if (Condensate()) {
    SetCaption(c.CationRegenSys == core::regen::CondensateExternal
                   ? "Condensate polishing design result - External regeneration"
                   : "Condensate polishing design result - In-situ regeneration");
    if (state_.RunState.DesignType != core::design_type::NewPlant) {
      for (int k : {0, 1, 31}) Unmark(k);
    }
    Unmark(3);
    for (int k : {0, 31, 1}) Label2(k).SetHelpContextID(530);
    // In this layout the second column holds the separate SBA and the last one the trailing SAC,
    // so the two name colours change places.
    if (c.PolishLayout == core::polish_layout::SacSbaSac) {
      Label1(1).SetForeColor(kBlue);
      Label1(2).SetForeColor(kRed);
    }
  }
  // A range test on the layout codes, which relies on their numeric order. CellClicked uses the
  // same range to decide whether cell 4 takes a custom capacity, so both have to agree.
  const bool single =
      c.PolishLayout >= core::polish_layout::Wac && c.PolishLayout <= core::polish_layout::SacSbaAfterWba;
  // Layouts without a mixed bed use the cells 48 to 65 in place of the ones hidden here, which
  // share the grid with them.
  if (single || (Condensate() && c.PolishLayout == core::polish_layout::SacSbaSac)) {
    for (int k = 48; k <= 65; ++k) Label2(k).SetVisible(true);
    for (int k : {2, 3, 28, 29, 16, 17, 19, 21, 22, 23}) Label2(k).SetVisible(false);
    // Cell 4 gets the edit look because CellClicked accepts a custom capacity for exactly this
    // range of layouts.
    if (!Condensate()) {
      Label2(0).SetForeColor(ui::sys::WindowText);
      Label2(4).SetFontBold(true);
      Label2(4).SetForeColor(kMidGreen);
      Label2(4).SetBackColor(kEditBack);
      Label2(4).SetHelpContextID(465);
    }
  }
  // Has to follow the block above: the SacSba case shows cells 2, 3, 28 and 29, which that block
  // hides, and the titles set here replace the earlier ones.
  switch (c.PolishLayout) {
    case core::polish_layout::Sac: SetCaption("[SAC] polisher design results"); break;
    case core::polish_layout::Wac: SetCaption("[WAC] polisher design results"); break;
    case core::polish_layout::SacSba:
      SetCaption("[SAC]-[SBA] polisher design results");
      for (int k : {2, 3, 28, 29, 18, 20, 52, 53, 54, 55, 56, 61, 62, 63, 64, 65}) Label2(k).SetVisible(true);
      for (int k : {16, 17, 19, 21, 22, 23}) Label2(k).SetVisible(false);
      break;
    case core::polish_layout::MixedBedAfterWba: Unmark(3); break;
    default: break;
  }
  // Takes the edit background from every cell, cell 4 included, so it comes after the steps that
  // set it. Text colours stay as they are.
  if (upw) {
    for (int k = 0; k < kCells; ++k) Label2(k).SetBackColor(kCell);
  }
  // A cell that ignores clicks shows no edit mark.
  for (int k : kEditable) {
    // Asks the same test as the click handler, so the look of a cell and its answer to a click
    // cannot drift apart.
    if (ClickIgnored(k)) Unmark(k);
  }
  if (!(state_.RunState.DesignType == core::design_type::NewPlant && Condensate())) {
    if (c.PolishLayout == core::polish_layout::SacSbaSac) CmdCustRatio.SetVisible(false);
    CmdCustBvh.SetVisible(false);
  }
  // Vessel headings of the columns that hold a vessel.
  const bool leadSac = Condensate() && (c.PolishLayout == core::polish_layout::SacMixedBed ||
                                        c.PolishLayout == core::polish_layout::SacSbaSac);
  const bool scavenger = c.CationRegenSys == core::regen::WorkingMixedBed && core::scavenger::IsPlaced(c.ScavengerPos);
  Label3(0).SetVisible(leadSac);
  // Stands in the same place as heading 0, so a leading SAC vessel takes precedence over the
  // scavenger.
  Label3(4).SetVisible(scavenger && !leadSac);
  Label3(1).SetVisible(true);
  Label3(3).SetVisible(true);
  // The third column has no vessel of its own in the single-polisher layouts or in the condensate
  // layout with separate SAC, SBA and SAC vessels.
  Label3(2).SetVisible(!single && !(Condensate() && c.PolishLayout == core::polish_layout::SacSbaSac));
}

// Writes just the entries that hold a value; a cell, name or caption left empty by the fill keeps
// what is shown. A fill can therefore be partial, but it must send an empty text to clear a cell.
void Frm_ReSultMB::WriteCells(const PolishCells& cells) {
  Load();
  const core::NumberSeparators seps = Seps(state_);
  for (int k = 0; k < kCells; ++k) {
    // The checked access throws if the fill's array is shorter than the number of cells, instead
    // of reading past its end.
    const auto& text = cells.Cell.at(static_cast<std::size_t>(k));
    if (text) SetCell(k, FormatPolishCell(k, *text, seps));
  }
  for (int k = 0; k <= 3; ++k) {
    const auto& name = cells.NameLine.at(static_cast<std::size_t>(k));
    if (name) SetName(k, *name);
  }
  if (cells.TimeRowCaption) SetRowCaption(3, *cells.TimeRowCaption);
  if (cells.HeightRowCaption) SetRowCaption(14, *cells.HeightRowCaption);
  if (cells.PressureDropCaption) SetRowCaption(17, *cells.PressureDropCaption);
  if (cells.SilicaCaption) SetRowCaption(7, *cells.SilicaCaption);
  if (cells.OrganicRowCaption) SetRowCaption(8, *cells.OrganicRowCaption);
  // Comes after the captions of the fill because it overrides two of them: outside the metric
  // system, row 6 and, except in condensate polishing, row 8 get fixed texts.
  if (!Metric(state_)) {
    SetRowCaption(6, "Exch.capacity as CaCO3");
    if (!Condensate()) SetRowCaption(8, "Organic load as TOC");
  }
  for (int k : cells.Shown) ShownControl(k).SetVisible(true);
  // Runs after the Shown list, so a number that stands in both lists ends up hidden.
  for (int k : cells.Hidden) ShownControl(k).SetVisible(false);
  for (int k : cells.PlainCells) Unmark(k, ui::sys::WindowText);
  if (cells.CrudInColumnC) Label2(26).SetLeft(7300);
}

// A cell by its index, a name line -1 to -3 by its negative, the scavenger's heading by -4.
ui::Control& Frm_ReSultMB::ShownControl(int k) {
  if (k >= 0) return Label2(k);
  if (k == -4) return Label3(4);
  return Label1(-k);
}

// Brings a sheet restored from saved results into its display form. It formats the texts already
// in the cells and rebuilds from the plant configuration the captions and columns that go with
// them, so that configuration has to be in place before the call.
void Frm_ReSultMB::ShowSavedCells() {
  Load();
  const core::NumberSeparators seps = Seps(state_);
  for (int k = 0; k < kCells; ++k) SetCell(k, FormatPolishCell(k, Label2(k).Caption(), seps));
  if (!Metric(state_)) {
    SetRowCaption(6, "Exch.capacity as CaCO3");
    if (!Condensate()) SetRowCaption(8, "Organic load as TOC");
  }
  // Row 8 takes this caption in both unit systems; the block above leaves the row alone for
  // condensate polishing, so the two never compete.
  if (Condensate()) SetRowCaption(8, "Crud load as Fe");
  // The file keeps the two heights of the cell, not the caption that says so.
  if (ShowsSingleCationPolisher(state_)) SetRowCaption(polish_row::RegeneratedHeight, kTwoHeightsCaption);
  // Nor the caption and the columns that resins delivered ready to use are shown by.
  const auto& c = state_.PlantConfig;
  if (core::IsSet(c.ReadyToUse) && !core::IsUpw(state_.RunState.ProcessCode)) {
    SetRowCaption(polish_row::RunTime, kReadyTimeCaption);
    if (core::polisher_resin::IsReadyMixture(c.PolisherResin)) {
      for (int k : kReadyBedShown) ShownControl(k).SetVisible(true);
      for (int k : kReadyBedHidden) ShownControl(k).SetVisible(false);
    }
  }
}

// Runs again at each activation, not just after loading, so its steps start from the current cells
// and flags. The colours of the limit are set after the loop that clears backgrounds; in the other
// order the loop could wipe them.
void Frm_ReSultMB::OnActivate() {
  state_.RunState.ActiveForm = Name();
  const core::NumberSeparators seps = Seps(state_);
  const auto& c = state_.PlantConfig;
  for (int k = 0; k < kCells; ++k) {
    // A cell without a positive number offers nothing to edit and loses its edit background.
    // Writing the test as a negation also catches a result that is not a number.
    if (!(core::ParseNumber(Label2(k).Caption(), seps) > 0)) Label2(k).SetBackColor(kCell);
  }
  context_.Services.SetNavigation(core::nav::PolishingResults, true);
  // Both buttons are hidden first and come back below just when LblStatus asks for one of them.
  CmdCustBvh.SetVisible(false);
  CmdCustRatio.SetVisible(false);
  // A custom value that still stands brings CALC and UNDO back after the user has been in another
  // window.
  if (core::IsSet(state_.CustomEdit.MbRatio)) {
    CmdReset.SetVisible(true);
    FrGoSet.SetVisible(true);
  }
  if (Condensate() && !core::IsSet(state_.RunState.ResultsShown)) PicCondLeak.SetVisible(true);
  auto highlight = [&](int k) {
    Label2(k).SetBackColor(kBlue);
    Label2(k).SetForeColor(kYellow);
  };
  // A limit of 1 highlights cell 7, or cell 6 in the SacSbaSac layout, which the block further
  // down handles; a limit of 2 highlights cell 27. Resins that come ready to use have cell 27
  // emptied instead.
  const std::int16_t limit = context_.Stores.ReadWarnFlag(core::StoWarn::PolisherThroughputLimit);
  if (core::IsSet(c.ReadyToUse)) {
    SetCell(27, "");
  } else if (limit == 1 && c.PolishLayout != core::polish_layout::SacSbaSac) {
    highlight(7);
  } else if (limit == 2) {
    highlight(27);
  }
  if (c.PolishLayout == core::polish_layout::SacSbaSac) {
    if (limit == 1) highlight(6);
    Frame1.SetLeft(7900);
    Label1(2).SetAlignment(0);
    // The position is relative to Frame1, which has just moved to 7900: 8050 on the form is 150
    // inside the frame.
    Label1(2).SetLeft(8050 - 7900);
    for (int k = 0; k <= 2; ++k) Label1(k).SetTop(400);
    Label5(0).SetTop(400);
    Label1(2).SetWidth(1700);
    if (c.CationRegenSys != core::regen::CondensateCoFlow) {
      LblSystUsed.SetVisible(true);
      LblSystUsed.SetCaption(c.CationRegenSys == core::regen::CondensateStrativ ? " Strativ system "
                                                                                : " Packed-Bed system ");
    }
    if (c.CationInert != 0) {
      Label5(19).SetVisible(true);
      // Sheet row 18 is caption Label5(19), the label made visible on the line before; Design
      // hides it because it applies just where a floating inert is present.
      SetRowCaption(18,
                    std::string("Floating inert ") + (c.CationInert == 1 ? " (IN-8), minimum" : " (IN-7), minimum "));
      Label4(16).SetVisible(true);
      Label4(16).SetCaption(Metric(state_) ? "mm" : "ft");
      for (int k = 68; k <= 70; ++k) Label2(k).SetVisible(true);
    }
  }
  // CustBvh and CustRatio open a hidden panel but close a visible one and may recalculate. The
  // request is therefore set back to "N" below, so that the next activation does not toggle the
  // panel again.
  const std::string status = LblStatus.Caption();
  if (status == "B") {
    CmdCustBvh.SetVisible(true);
    CustBvh();
  } else if (status == "R") {
    CmdCustRatio.SetVisible(true);
    CustRatio();
  }
  LblStatus.SetCaption("N");
}

// The message object is shared: the number goes in before the call, and the user's answer is read
// from the same object afterwards, as AskNewResultValue does.
void Frm_ReSultMB::ShowMessage(int number) {
  shell::Message& m = context_.Messages.TheMessage();
  m.Number = number;
  context_.Messages.ShowMessage();
}

// Marks a change as waiting for CALC. Next is hidden so that the user does not move on with
// results that no longer match the entry, and Pending is cleared because Calc would otherwise drop
// the MbRatio flag and with it the change.
void Frm_ReSultMB::Pending() {
  state_.CustomEdit.MbRatio = core::FlagTrue;
  FrGoSet.SetVisible(true);
  CmdNext.SetVisible(false);
  state_.CustomEdit.Pending = core::FlagFalse;
}

// Expects the shown value in EditOldValue and leaves the answer in EditNewText; an empty text
// means that there is nothing to apply. The refused entries, the blank one and a "No" to the
// warning all end that way, so the caller has a single case to test.
void Frm_ReSultMB::AskNewResultValue() {
  const core::NumberSeparators seps = Seps(state_);
  const std::string prompt =
      "If you want to change this parameter, enter the new value herebelow, then click the green [CALC] button. \r"
      "Be careful,change is made under your responsibility !\rClick Cancel to return to normal Plenzo design.";
  EditNewText = TheUi().InputBox(prompt, "Plenzo - Custom MB Parameters", core::DoubleText(EditOldValue, seps));
  if (core::TrimText(EditNewText).empty()) {
    EditNewText.clear();
    return;
  }
  if (!core::IsNumeric(EditNewText, seps)) {
    ShowMessage(core::Msg::InvalidNumber);
    EditNewText.clear();
    return;
  }
  const double v = core::ParseNumber(EditNewText, seps);
  // Refuses zero and negative values, and through the negation also a value that is not a number.
  if (!(v > 0)) {
    ShowMessage(core::Msg::InputNotAccepted);
    EditNewText.clear();
    return;
  }
  // Values within 20 % of the old one pass without a question: with 100 shown, 80 to 120 is taken
  // at once, while 130 brings the warning. With an old value of 0 the band shrinks to nothing, so
  // every positive entry is asked about.
  if (v >= 0.8 * EditOldValue && v <= 1.2 * EditOldValue) return;
  ShowMessage(core::Msg::ValueFarFromDesign);
  if (context_.Messages.TheMessage().Answered(ui::mb::No)) EditNewText.clear();
}

bool Frm_ReSultMB::DosageInRange(int cell, double v) {
  // Each dosage against the model of its own column: in condensate polishing the lead and the
  // trailing SAC are the SAC slot's, the separate SBA the SBA slot's.
  const bool separate = Condensate() && state_.PlantConfig.PolishLayout == core::polish_layout::SacSbaSac;
  const bool leadSac = Condensate() && (state_.PlantConfig.PolishLayout == core::polish_layout::SacMixedBed ||
                                        state_.PlantConfig.PolishLayout == core::polish_layout::SacSbaSac);
  // Traced by layout: cells 10, 11 and 40 start as kinds 5, 6 and 5. For condensate SacSbaSac they
  // become 2, 1 and 1; for condensate SacMixedBed just cell 40 changes, to 1.
  std::int16_t kind = cell == 11 ? 6 : 5;
  if (separate && cell == 10) kind = 2;
  if (separate && cell == 11) kind = 1;
  if (leadSac && cell == 40) kind = 1;
  return design::CheckRegenLevelRange(v, kind, context_.Slots, state_.RunState);
}

// Shared by OnLoad, which removes edit marks, and CellClicked, which drops the click. A new
// exception belongs here so that both follow it. Without a SavedResultsShown hook the window
// counts as showing a live design.
bool Frm_ReSultMB::ClickIgnored(int index) const {
  const auto& c = state_.PlantConfig;
  if (hooks_.SavedResultsShown && hooks_.SavedResultsShown()) return true;
  const bool condensate = Condensate();
  const bool wmb = c.CationRegenSys == core::regen::WorkingMixedBed;
  if (condensate && state_.RunState.DesignType == core::design_type::Evaluation &&
      (index == 42 || index == 16 || index == 61 || index == 52)) {
    return true;
  }
  if (condensate && (index == 33 || index == 2 || index == 49 || index == 3 || index == 58)) return true;
  if (wmb && (index == 0 || index == 1 || index == 3 || index == 10 || index == 11 || index == 16)) return true;
  return index == 3 && c.PolishLayout == core::polish_layout::MixedBedAfterWba;
}

void Frm_ReSultMB::Unmark(int cell, ui::Colour fore) {
  Label2(cell).SetForeColor(fore);
  Label2(cell).SetBackColor(kCell);
  Label2(cell).SetMousePointer(ui::pointer::Default);
}

// Asks for a value, turns it into the units of the design and stores it as a custom record; the
// recalculation itself waits for CALC. A refused or blank answer is stored as 0, which withdraws
// an earlier custom value of the same cell.
void Frm_ReSultMB::CellClicked(int index) {
  const auto& c = state_.PlantConfig;
  if (ClickIgnored(index)) return;
  shell::Message& message = context_.Messages.TheMessage();
  // The single polisher's capacity is the only capacity the design reads back.
  const bool capacity =
      index == 4 && c.PolishLayout >= core::polish_layout::Wac && c.PolishLayout <= core::polish_layout::SacSbaAfterWba;
  // Cell 4 counts as editable just for the single polishers; the remaining indices are those of
  // kEditable.
  const bool editable =
      index == 0 || index == 1 || index == 3 || capacity || index == 10 || index == 11 || index == 31 || index == 40;
  if (editable && !Label2(index).Caption().empty()) {
    core::SkipOnFailure(Skips(), [&] {
      EditOldValue = Value(index);
      AskNewResultValue();
      const double v = core::ParseNumber(EditNewText, Seps(state_));
      const bool typed = !EditNewText.empty();
      namespace C = core::StoCusPz;
      core::WorkingStores& st = context_.Stores;
      design::PolishModel pm(context_.Slots.Polishing);
      // Factor from the stored volume to the shown one, so an entry is divided by it before it is
      // stored.
      const double fv = UnitFactor(state_.UnitSystem.ResinVolume);
      const bool layout8 = c.PolishLayout == core::polish_layout::SacSbaSac;
      // Gives the swelling factor of the resin behind cell 0 (true) or cell 1 (false). In the
      // SacSbaSac layout these are the SBA and SAC slots; elsewhere they are the SAC and SBA of
      // the polishing model. The factor is 1 unless the matching H-form or OH-form flag is set,
      // since just then does the shown volume include swelling.
      auto swell = [&](bool sba) -> double {
        if (sba) {
          if (layout8) {
            return c.PolishOhForm == core::FlagTrue ? context_.Slots.Sba.Get<resins::SbaResinModel>().SwellinG : 1;
          }
          return c.PolishHForm == core::FlagTrue ? pm.SwellingSAC() : 1;
        }
        if (layout8) {
          return c.PolishHForm == core::FlagTrue ? context_.Slots.Sac.Get<resins::SacResinModel>().SwellinG : 1;
        }
        return c.PolishOhForm == core::FlagTrue ? pm.SwellingSBA() : 1;
      };
      // Writes 0 to the records when the entry is not accepted, but leaves MbRatio alone, because
      // another cell's change may still be waiting for CALC.
      auto take = [&](bool accepted, std::initializer_list<std::int16_t> records, double value) {
        if (accepted) state_.CustomEdit.MbRatio = core::FlagTrue;
        for (std::int16_t r : records) st.WriteCustomValue(r, accepted ? value : 0);
      };
      switch (index) {
        case 0: {
          // The dialog offers the old value as its default, so confirming it unchanged must not
          // count as a custom value.
          const bool ok = typed && v != EditOldValue;
          // Undoes what the display added. With a swelling of 1.2 and a unit factor of 1, an entry
          // of 1200 is stored as 1000.
          take(ok, {C::PolishCationVolume}, ok ? v / swell(true) / fv : 0);
          break;
        }
        case 1: {
          const bool ok = typed && v != EditOldValue;
          take(ok, {C::PolishAnionVolume}, ok ? v / swell(false) / fv : 0);
          break;
        }
        case 31: {
          // This volume can just be raised: with 500 shown, 550 is taken, while 450 is refused and
          // 0 is stored.
          const bool ok = typed && v > 0 && v > EditOldValue;
          const double s =
              c.PolishHForm == core::FlagTrue ? context_.Slots.Sac.Get<resins::SacResinModel>().SwellinG : 1;
          take(ok, {C::PolishCell31Value}, ok ? v / s / fv : 0);
          break;
        }
        // Cells 3 and 4 are stored as typed, with no unit factor or swelling taken out, unlike the
        // volumes above.
        case 3: take(typed && v > 0 && v != EditOldValue, {C::PolishRuntime}, v); break;
        case 4: take(typed && v > 0 && v != EditOldValue, {C::PolishSbaCapacity}, v); break;
        case 10:
        case 11:
        case 40: {
          // The range is tested just for a real entry, so a cancelled dialog brings no message
          // about the dosage.
          const bool inRange = typed && DosageInRange(index, v);
          const bool ok = typed && v != EditOldValue && inRange;
          // Cells 10 and 11 each feed two records with the same value, while cell 40 feeds one.
          // Both records of a pair have to be written and cleared together.
          if (index == 10) take(ok, {C::PolishCell10Value, C::PolishCustom38}, v);
          if (index == 11) take(ok, {C::PolishCustom42, C::PolishCell11Value}, v);
          if (index == 40) take(ok, {C::PolishRegenDosage}, v);
          // Just notes the message here; it is shown after the guarded block has ended.
          if (!ok && typed && !inRange) message.Number = core::Msg::RegenDosageOutOfRange;
          break;
        }
        default: break;
      }
    });
  } else if (editable) {
    // An editable cell without text has no vessel value behind it, so nothing is asked and the
    // buttons stay as they are.
    return;
  }
  // Also reached by clicks on cells that cannot be edited: if a change is already waiting, CALC is
  // brought forward again.
  if (core::IsSet(state_.CustomEdit.MbRatio)) {
    FrGoSet.SetVisible(true);
    CmdNext.SetVisible(false);
    state_.CustomEdit.Pending = core::FlagFalse;
  }
  if (message.Number == core::Msg::RegenDosageOutOfRange) {
    context_.Messages.ShowMessage();
    // Cleared so that the next click, which tests the same shared number, does not show the
    // message a second time.
    message.Number = 0;
  }
}

void Frm_ReSultMB::Calc() {
  // Pending is set when the user cancels a panel; the change is then dropped before the command
  // runs, so that the recalculation does not treat it as a custom design.
  if (core::IsSet(state_.CustomEdit.Pending)) state_.CustomEdit.MbRatio = core::FlagFalse;
  context_.Services.RunCommand(shell::command::Mnu_popup_ChangeParam);
  CmdNext.SetVisible(true);
  CmdReset.SetVisible(true);
}

void Frm_ReSultMB::Reset() {
  // Nothing is touched unless the user confirms; on a refusal the waiting change stays in place.
  if (!ResetToDefaultDesignConfirmed(context_.Messages, state_)) return;
  CmdReset.SetVisible(false);
  namespace C = core::StoCusPz;
  core::WorkingStores& st = context_.Stores;
  for (std::int16_t r : {C::MaxDpPolishCation, C::MaxDpPolishSba, C::MaxDpMixedBed}) st.WriteCustomValue(r, 0);
  const auto& c = state_.PlantConfig;
  // The scavenger's record is cleared just where the plant has a working mixed bed and a scavenger
  // in place.
  if ((c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) &&
      core::scavenger::IsPlaced(c.ScavengerPos))
    st.WriteCustomValue(C::MaxDpScavenger, 0);
  Calc();
}

// One button opens and closes the panel. Opening shows the present split; closing cancels, and
// recalculates just if a change was waiting.
void Frm_ReSultMB::CustRatio() {
  const core::NumberSeparators seps = Seps(state_);
  const auto& d = context_.Records.PolishDesign;
  if (!FrCustRatio.Visible()) {
    FrCustRatio.SetVisible(true);
    CmdCustRatio.SetCaption("Cancel change");
    core::SkipOnFailure(Skips(), [&] {
      const double total = d.SacVolume + d.SbaVolume;
      // The shares come from the design volumes before swelling: 400 of SAC and 600 of SBA give
      // 40.0 and 60.0. The division is guarded because both volumes may still be zero.
      TxtProp(0).SetText(core::Format(core::CheckedDiv(100 * d.SacVolume, total), "#,##0.0", seps));
      TxtProp(1).SetText(core::Format(core::CheckedDiv(100 * d.SbaVolume, total), "#,##0.0", seps));
    });
    return;
  }
  FrCustRatio.SetVisible(false);
  CmdCustRatio.SetCaption("Change C/A ratio");
  if (core::IsSet(state_.CustomEdit.MbRatio)) {
    // Set in this order before Calc: the flag of the change goes out and Pending goes in, so the
    // run that follows is one without the custom ratio.
    state_.CustomEdit.MbRatio = core::FlagFalse;
    state_.CustomEdit.Pending = core::FlagTrue;
    CmdReset.SetVisible(false);
    namespace C = core::StoCusPz;
    for (std::int16_t r : {C::MaxDpPolishCation, C::MaxDpPolishSba, C::MaxDpMixedBed}) {
      context_.Stores.WriteCustomValue(r, 0);
    }
    Calc();
  }
  // Calc shows UNDO again, so it is the hiding of the frame around both buttons that takes them
  // off the window.
  FrGoSet.SetVisible(false);
  CmdNext.SetVisible(true);
}

// Moves the SAC share by one point and gives SBA the rest, so the two always add up to 100: from
// 50 a step up gives 51 and 49. Steps down stop at 35 and steps up at 65. Each step is applied to
// the cells at once, unlike a step of the Bv/h boxes, which waits for Ok.
void Frm_ReSultMB::RatioStep(int direction) {
  const core::NumberSeparators seps = Seps(state_);
  const double p = core::ParseNumber(TxtProp(0).Text(), seps);
  constexpr double kMin = 35, kMax = 65, kStep = 1;
  if (direction < 0 && !(p > kMin)) return;
  if (direction > 0 && !(p < kMax)) return;
  const double next = p + direction * kStep;
  TxtProp(0).SetText(core::DoubleText(next, seps));
  TxtProp(1).SetText(core::DoubleText(100 - next, seps));
  ApplyCustomMbRatio();
}

void Frm_ReSultMB::ApplyCustomMbRatio() {
  const core::NumberSeparators seps = Seps(state_);
  const auto& d = context_.Records.PolishDesign;
  const auto& c = state_.PlantConfig;
  const bool metric = Metric(state_);
  const double fv = UnitFactor(state_.UnitSystem.ResinVolume);
  core::SkipOnFailure(Skips(), [&] {
    // The total stays that of the design, whatever the ratio: of 1000 liters, a share of 51 %
    // gives 510 before swelling and rounding.
    const double total = (d.SbaVolume + d.SacVolume) * fv;
    design::PolishModel pm(context_.Slots.Polishing);
    const double sacSwell = c.PolishHForm == core::FlagTrue ? pm.SwellingSAC() : 1;
    const double sbaSwell = c.PolishOhForm == core::FlagTrue ? pm.SwellingSBA() : 1;
    const double cation = total * core::ParseNumber(TxtProp(0).Text(), seps) / 100;
    const double anion = total * core::ParseNumber(TxtProp(1).Text(), seps) / 100;
    const char* pattern = metric ? "#,##0" : "#,##0.0";
    SetCell(0, core::Format(core::RoundUpTo25(cation * sacSwell, metric), pattern, seps));
    SetCell(1, core::Format(core::RoundUpTo25(anion * sbaSwell, metric), pattern, seps));
    // Comes after the cells are written, when there is a new pair of volumes for CALC to take.
    Pending();
    namespace C = core::StoCusPz;
    // Reads the rounded figure back from the cell instead of using the computed one, so the stored
    // volume is the one the user sees, less swelling and unit factor.
    context_.Stores.WriteCustomValue(C::PolishCationVolume, Value(0) / sacSwell / fv);
    context_.Stores.WriteCustomValue(C::PolishAnionVolume, Value(1) / sbaSwell / fv);
  });
}

void Frm_ReSultMB::CustBvh() {
  const core::NumberSeparators seps = Seps(state_);
  const auto& d = context_.Records.PolishDesign;
  // Puts the panel at the height of the ratio panel; Design placed it further down.
  FrCustBvh.SetTop(1135);
  if (!Metric(state_)) Label5(28).SetCaption("gpm/ft3");
  if (FrCustBvh.Visible()) {
    FrCustBvh.SetVisible(false);
    CmdCustBvh.SetCaption("Change design Bvh");
    if (core::IsSet(state_.CustomEdit.MbRatio)) {
      // Same handover to Calc as in CustRatio, but here the two Bv/h records are cleared first, so
      // that the recalculation finds no custom flow.
      state_.CustomEdit.MbRatio = core::FlagFalse;
      state_.CustomEdit.Pending = core::FlagTrue;
      CmdReset.SetVisible(false);
      context_.Stores.WriteCustomValue(core::StoCusPz::PolishDesignBvh1, 0);
      context_.Stores.WriteCustomValue(core::StoCusPz::PolishDesignBvh2, 0);
      Calc();
    }
    FrGoSet.SetVisible(false);
    CmdNext.SetVisible(true);
    UpDown1.SetVisible(true);
    return;
  }
  FrCustBvh.SetVisible(true);
  CmdCustBvh.SetCaption("Cancel change");
  TxtBvh(0).SetText(core::Format(static_cast<double>(d.LeadSacSpecificFlow), "#,##0", seps));
  TxtBvh(1).SetText(core::Format(d.MbSpecificFlow, "#,##0", seps));
  // The ratio spinner is hidden while this panel is open and comes back when the panel is closed.
  UpDown1.SetVisible(false);
  // Names the second box after the vessel it applies to. A plain mixed bed has no leading SAC, so
  // its first box is emptied.
  switch (state_.PlantConfig.PolishLayout) {
    case core::polish_layout::MixedBed:
      Label5(26).SetCaption("MB");
      TxtBvh(0).SetText("");
      break;
    case core::polish_layout::SacMixedBed: Label5(26).SetCaption("MB"); break;
    case core::polish_layout::SacSbaSac: Label5(26).SetCaption("SBA"); break;
    default: break;
  }
}

// Changes just the text of the box, by 1 per click: 109 can go up to 110 and 21 down to 20, and
// further steps are refused. Nothing is stored until OkBvh.
void Frm_ReSultMB::BvhStep(int box, int direction) {
  const core::NumberSeparators seps = Seps(state_);
  const double v = core::ParseNumber(TxtBvh(box).Text(), seps);
  if (direction > 0 && !(v < 110)) return;
  if (direction < 0 && !(v > 20)) return;
  TxtBvh(box).SetText(core::DoubleText(v + direction, seps));
}

// Stores both boxes as they stand, also one the user did not touch, and then asks for CALC; the
// design is not recalculated here.
void Frm_ReSultMB::OkBvh() {
  const core::NumberSeparators seps = Seps(state_);
  context_.Stores.WriteCustomValue(core::StoCusPz::PolishDesignBvh1, core::ParseNumber(TxtBvh(0).Text(), seps));
  context_.Stores.WriteCustomValue(core::StoCusPz::PolishDesignBvh2, core::ParseNumber(TxtBvh(1).Text(), seps));
  Pending();
}

void Frm_ReSultMB::CondenserLeak() {
  const auto& pi = state_.PlantInput;
  // Without a positive leak value in the input there is no leak case to show, so the user is told
  // to fill in the analysis first.
  if (!(pi.CondenserLeakTds > 0)) {
    ShowMessage(core::Msg::FillCondensateAnalysisItem);
    return;
  }
  // The hook is called just when the leak window can be found; otherwise the click has no effect.
  if (context_.Services.FindForm(shell::form::Frm_ConDLeaK) == nullptr) return;
  const core::NumberSeparators seps = Seps(state_);
  core::SkipOnFailure(Skips(), [&] {
    if (hooks_.ShowDesignLeakCase) hooks_.ShowDesignLeakCase(pi, seps);
  });
}

}  // namespace plz::results
