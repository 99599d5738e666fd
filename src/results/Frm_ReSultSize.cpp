/*
 * Shows vessel sizes as a table of fourteen rows and eight columns, and lets a retrofit design be
 * recalculated with a greater inert resin height. The texts live in a sheet held by the result
 * page, and the setters write sheet and label together so that the two agree. They load the window
 * first, because loading resets the sheet. A click on an inert-height cell asks for a value,
 * stores it as a custom record and brings up the CALC button, which runs the design again; UNDO
 * asks for confirmation and then takes the same route.
 */
#include "results/Frm_ReSultSize.h"

#include <cmath>

#include "core/Codes.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "results/ResetToDefault.h"
#include "results/ResultColours.h"
#include "results/ResultGrid.h"
#include "results/ResultPictures.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

const ui::Colour kScavenger = ui::Rgb(64, 0, 0);

// Row r has its top at 1250 + 300 * r, so the last of the fourteen rows lies at 5150, and the
// notes and buttons are placed from 5450 down.
constexpr int kSizeRowTop = 1250;  // top of the first row in the window
constexpr int kSizeRowStep = 300;
constexpr int kSizeFrameTop = 0;  // the column frames start at the window's top
constexpr int kSizeCellHeight = 285;

// Row captions with their Label14 index and unit captions with their Label15 index, screen order.
const RowText kSizeRows[size_row::Count] = {
    {0, "Volume as delivered", 0, "liters"},
    {1, "Vessel diameter", 1, "mm"},
    {2, "Internal vessel area", 2, "m\xc2\xb2"},
    {3, "Resin height as delivered", 3, "mm"},
    {4, "Resin height regenerated", 4, "mm"},
    {5, "Resin height  exhausted", 5, "mm"},
    {11, "Inert resin top layer type", -1, ""},
    {6, "Inert resin height", 6, "mm"},
    {7, "Inert resin volume", 7, "litres"},
    {8, "Vessel cylindrical height", 8, "mm"},
    {12, "Freeboard (swollen form)", 11, "mm"},
    {9, "Linear velocity", 9, "m/h"},
    {10,
     "Pressure drop at 15 \xc2\xb0"
     "C +",
     10, "kPa"},
    {13, "Filtered material load", 12, "kg/m\xc2\xb2"},
};

// The record of each clickable inert-height cell, and the side it belongs to.
struct InertCell {
  int Index;
  std::int16_t Record;
  bool Cation;
};
// Cells 35 and 36 share one record, so a depth entered in either replaces the other's. The side
// decides whether a click counts, as Label16_Click compares it with the longer interval.
constexpr InertCell kInertCells[] = {
    {34, core::StoCusPz::WacInertDepth, true},       {35, core::StoCusPz::SacColumnInertDepth, true},
    {36, core::StoCusPz::SacColumnInertDepth, true}, {76, core::StoCusPz::SecondWbaInertDepth, false},
    {37, core::StoCusPz::WbaInertDepth, false},      {38, core::StoCusPz::AnionPairInertDepth, false},
    {39, core::StoCusPz::SbaInertDepth, false},
};

}  // namespace

std::int16_t InertDepthRecord(int index) {
  for (const InertCell& c : kInertCells) {
    if (c.Index == index) return c.Record;
  }
  return 0;
}

Frm_ReSultSize::Frm_ReSultSize(ui::Ui& ui, const shell::WindowContext& context)
    : Form(ui, shell::form::Frm_ReSultSize),
      context_(context),
      state_(context.State),
      page_(context.Book.Mechanical, *this) {
  Design();
  // Design has just put the unit texts into fresh_, so this copy must come after it. OnLoad starts
  // from the same fresh sheet.
  page_.Held() = fresh_;
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { Activated(); };
  On().Unload = [this](bool& cancel) {
    // Closing is refused unless the program is unloading, so the window and its sheet stay in
    // being; the back button accordingly hides the window and does not unload it.
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  CmdBack.On().Click = [this](int) {
    Hide();
    context_.Services.ShowForm(shell::form::Frm_ResultDesiGn);
  };
  CmdNext.On().Click = [this](int) { context_.Services.RunCommand(shell::command::ShowRegenFlowSheet); };
  Label16.On().Click = [this](int index) { Label16_Click(index); };
  CmdCalc.On().Click = [this](int) { CmdCalc_Click(); };
  CmdReset.On().Click = [this](int) { CmdReset_Click(); };
}

core::NumberSeparators Frm_ReSultSize::Seps() const { return core::SeparatorsFor(state_.RunState.DecimalSeparator); }

void Frm_ReSultSize::Design() {
  SetCaption("Mechanical design results");
  SetBorderStyle(1);
  SetClientSize(11400, 6900);
  SetBackColor(kBackground);

  Label1.SetCaption(" Tarvon Resins");
  Label1.Move(120, 120, 2600, 360);
  Label1.SetFont(CellFont(14.25, true));
  Label1.SetBackColor(kBackground);
  Label2.SetCaption("+ Based on clean resin bed at start of run");
  // The notes wrap left of the first column frame, the scavenger's included.
  Label2.Move(120, kSizeRowTop + 14 * kSizeRowStep + 60, 2780, 450);
  Label2.SetWordWrap(true);
  Label2.SetFont(CellFont(8.25, false));
  Label2.SetBackColor(kBackground);
  Label20.SetCaption("* Excluding the resin in the bottom dome");
  Label20.Move(120, kSizeRowTop + 14 * kSizeRowStep + 540, 2780, 450);
  Label20.SetWordWrap(true);
  Label20.SetFont(CellFont(8.25, false));
  Label20.SetBackColor(kBackground);
  Label20.SetVisible(false);
  for (int r = 0; r < size_row::Count; ++r) {
    const RowText& row = kSizeRows[r];
    const int top = kSizeRowTop + r * kSizeRowStep;
    // Label indexes are not screen rows: the seventh row has caption 11, and the eleventh,
    // freeboard, has caption 12 and unit 11. The table ties text and place together.
    ui::Label& caption = Label14(row.Caption);
    caption.SetCaption(row.Text);
    caption.Move(120, top, 2000, kSizeCellHeight);
    caption.SetFont(CellFont(8.25, true));
    caption.SetBackColor(kBackground);
    if (row.Unit >= 0) {
      ui::Label& unit = Label15(row.Unit);
      unit.SetCaption(row.UnitText);
      // The fresh sheet keeps the unit texts too; without them the reset at load would empty the
      // sheet's units, and Put would blank the labels.
      fresh_.Units[r] = row.UnitText;
      unit.Move(2150, top, 750, kSizeCellHeight);
      unit.SetFont(CellFont(8.25, false));
      unit.SetBackColor(kBackground);
    }
  }

  struct FrameSpec {
    ui::Frame* Frame;
    int Left, Width;
  };
  // Frame1 and Frame3 have room reserved but stay hidden until OnLoad finds a scavenger or the
  // WbaThenLayered layout; otherwise OnLoad closes the gaps.
  const FrameSpec frames[] = {
      {&Frame1, 2950, 1250}, {&Frame2, 4125, 2975}, {&Frame3, 7000, 1425}, {&Frame4, 8350, 2950}};
  for (const FrameSpec& f : frames) {
    f.Frame->Move(f.Left, kSizeFrameTop, f.Width, 6850 - kSizeFrameTop);
    f.Frame->SetBackColor(kBackground);
    f.Frame->SetCaption("");
  }
  Frame1.SetVisible(false);
  Frame3.SetVisible(false);

  // Column k: frame, left inside it, width, name-line index (-1 for the pairs), colours.
  struct ColumnSpec {
    ui::Frame* Frame;
    int Left, Width, Name;
    ui::Colour HeadingText, HeadingBack, Names;
  };
  const ui::Colour white = ui::Rgb(255, 255, 255);
  const ui::Colour pale = ui::Rgb(192, 255, 255);
  const ColumnSpec columns[8] = {
      {&Frame2, 25, 950, 1, white, ui::Rgb(255, 0, 0), kCation},
      {&Frame2, 1000, 950, -1, white, kCation, kCation},
      {&Frame2, 1975, 950, 2, white, kCation, kCation},
      {&Frame4, 25, 950, 3, pale, ui::Rgb(0, 0, 255), kAnion},
      {&Frame4, 1000, 925, -1, pale, kAnion, kAnion},
      {&Frame4, 1950, 950, 4, pale, kAnion, kAnion},
      {&Frame3, 60, 1300, 5, pale, ui::Rgb(0, 0, 255), kAnion},
      {&Frame1, 50, 1150, 0, white, ui::Rgb(128, 64, 0), kScavenger},
  };
  for (int i = 0; i <= 109; ++i) {
    ui::Label& cell = Label16(i);
    cell.SetAlignment(2);
    cell.SetBackColor(kCell);
    cell.SetForeColor(ui::Rgb(0, 0, 0));
    cell.SetFont(CellFont(8.25, false));
    cell.SetCaption("");
  }
  for (int k = 0; k < 8; ++k) {
    const ColumnSpec& c = columns[k];
    for (int r = 0; r < size_row::Count; ++r) {
      // SizeCell gives a negative index where a column has no cell in this row, and no label may
      // be looked up with it.
      const int index = SizeCell(r, k);
      if (index < 0) continue;
      ui::Label& cell = Label16(index);
      cell.SetContainer(c.Frame);
      cell.Move(c.Left, kSizeRowTop + r * kSizeRowStep - kSizeFrameTop, c.Width, kSizeCellHeight - 15);
    }
    if (c.Name >= 0) {
      // The SAC and SBA names span the pair column beside them.
      const bool spans = k == 2 || k == 5;
      const int left = spans ? 1000 : c.Left;
      const int width = spans ? 1925 : c.Width;
      for (int line = 0; line < 3; ++line) {
        // There are six names to a line, so name 2 uses labels 2, 8 and 14 for its three lines.
        ui::Label& name = NameRes(line * 6 + c.Name);
        name.SetContainer(c.Frame);
        name.Move(left, 180 - kSizeFrameTop + line * 220, width, 220);
        name.SetAlignment(2);
        name.SetFont(CellFont(line == 0 ? 8.25 : 7.5, line != 1));
        name.SetBackColor(kBackground);
        name.SetForeColor(c.Names);
        name.SetCaption("");
      }
    }
    ui::Label& heading = Label21(k);
    heading.SetContainer(c.Frame);
    heading.Move(c.Left, 860 - kSizeFrameTop, c.Width, 240);
    heading.SetAlignment(2);
    heading.SetFont(CellFont(8.25, true));
    heading.SetForeColor(c.HeadingText);
    heading.SetBackColor(c.HeadingBack);
    heading.SetVisible(k >= 6);
  }
  Label21(6).SetCaption("Vessel 1");
  Label21(7).SetCaption("Vessel 0");
  for (int i : {0, 1}) Label16(i).SetForeColor(kCation);
  for (int i : {2, 3, 81}) Label16(i).SetForeColor(kAnion);
  for (int i = 96; i <= 109; ++i) {
    if (i != 97) Label16(i).SetForeColor(kScavenger);
  }

  FrGoSet.SetContainer(&Frame2);
  FrGoSet.Move(25, kSizeRowTop + 14 * kSizeRowStep - kSizeFrameTop + 40, 1900, 500);
  FrGoSet.SetCaption("");
  FrGoSet.SetBackColor(kBackground);
  // The frame contains CALC and UNDO, so neither can be seen until it is shown, whatever their own
  // visibility says.
  FrGoSet.SetVisible(false);
  CmdCalc.SetContainer(&FrGoSet);
  CmdCalc.SetCaption("CALC");
  CmdCalc.SetToolTipText("Click to force Plenzo calculate with your value");
  CmdCalc.SetBackColor(ui::Rgb(0, 192, 0));
  CmdCalc.Move(60, 100, 850, 330);
  CmdReset.SetContainer(&FrGoSet);
  CmdReset.SetCaption("UNDO");
  CmdReset.SetToolTipText("Click to restore PLENZO results");
  CmdReset.Move(960, 100, 850, 330);
  CmdReset.SetVisible(false);

  CmdBack.SetContainer(&Frame4);
  CmdBack.Move(975, kSizeRowTop + 14 * kSizeRowStep - kSizeFrameTop + 80, 900, 450);
  CmdBack.SetCaption("");
  CmdBack.SetStyle(1);
  CmdBack.SetToolTipText("Back");
  CmdNext.SetContainer(&Frame4);
  CmdNext.Move(1975, kSizeRowTop + 14 * kSizeRowStep - kSizeFrameTop + 80, 900, 450);
  CmdNext.SetTabIndex(0);  // the window opens with the keys on the way on
  CmdNext.SetCaption("");
  CmdNext.SetStyle(1);
  CmdNext.SetToolTipText("Next");
}

void Frm_ReSultSize::ClearCells() {
  for (int i = 0; i < kSizeCellCount; ++i) SetCell(i, "");
  for (int i = 0; i < kSizeNameCount; ++i) SetName(i, "");
}

const MechanicalSheet& Frm_ReSultSize::Sheet() const {
  static const MechanicalSheet kEmpty;
  return Loaded() ? page_.Held() : kEmpty;
}

void Frm_ReSultSize::Put(const MechanicalSheet& sheet) {
  // Loading runs OnLoad, which puts the fresh sheet in place, so it has to come before the copy or
  // the new contents would be wiped.
  Load();
  // The held sheet itself when it was changed where it lies (ResultPage::Edit).
  if (&sheet != &page_.Held()) page_.Held() = sheet;
  for (int i = 0; i < kSizeCellCount; ++i) Label16(i).SetCaption(page_.Held().Cells[i]);
  for (int i = 0; i < kSizeNameCount; ++i) NameRes(i).SetCaption(page_.Held().Names[i]);
  for (int r = 0; r < size_row::Count; ++r) {
    // The row captions in Label14 are not part of the sheet, so the wording OnLoad and Activated
    // choose survives a Put.
    if (kSizeRows[r].Unit >= 0) Label15(kSizeRows[r].Unit).SetCaption(page_.Held().Units[r]);
  }
}

void Frm_ReSultSize::SetCell(int cell, const std::string& text) {
  Load();
  page_.Held().Cells[cell] = text;
  Label16(cell).SetCaption(text);
}

void Frm_ReSultSize::SetName(int line, const std::string& text) {
  Load();
  page_.Held().Names[line] = text;
  NameRes(line).SetCaption(text);
}

void Frm_ReSultSize::SetUnit(int row, const std::string& text) {
  // The row counts screen rows: row 10, freeboard, writes Label15(11), while row 6, the inert
  // layer type, has no unit and returns without loading the window.
  if (kSizeRows[row].Unit < 0) return;
  Load();
  page_.Held().Units[row] = text;
  Label15(kSizeRows[row].Unit).SetCaption(text);
}

void Frm_ReSultSize::OnLoad() {
  page_.Held() = fresh_;
  const core::PlantConfig& c = state_.PlantConfig;
  const core::RunState& run = state_.RunState;
  // a and b are the room won back from hidden columns. With neither extra column a = 500 and b =
  // 400: Frame2 moves from 4125 to 3625, Frame4 from 8350 to 7450, and the window loses 400 + 500
  // / 1.5, cut to 733. With both columns nothing moves.
  int a = 500;
  if (c.ScavengerPos != core::scavenger::None) {
    Frame1.SetVisible(true);
    a = 0;
  }
  int b = 400;
  if (c.AnionLayout == core::anion_layout::WbaThenLayered) {
    Frame3.SetVisible(true);
    b = 0;
  }
  Frame2.SetLeft(Frame2.Left() - a);
  Frame3.SetLeft(Frame3.Left() - a);
  Frame4.SetLeft(Frame4.Left() - a - b);
  SetWidth(Width() - static_cast<int>(b + a / 1.5));
  context_.Services.CenterOnMainForm(*this);
  // The arrows of the performance results, drawn by the program's picture generator.
  core::StepGuard pictures(Skips());
  const std::filesystem::path& folder = run.StartFolder;
  pictures.Run([&] { CmdBack.SetPicture(core::ResolveFileNoCase(folder, picture::kBack).string()); });
  pictures.Run([&] { CmdNext.SetPicture(core::ResolveFileNoCase(folder, picture::kNext).string()); });
  if (run.DesignType == core::design_type::Evaluation && !core::IsSet(run.ChangeWater)) {
    Label14(0).SetCaption("Volume as entered");
    Label14(3).SetCaption("Resin height as entered");
  }
  const core::NumberSeparators seps = Seps();
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  // The feed temperature, in the unit system in use and to whole degrees, replaces the fixed 15 of
  // the design caption.
  const double temp = metric ? state_.FeedWater.TempC : state_.FeedWater.TempF;
  Label14(10).SetCaption("Pressure drop at " + core::Format(temp, "##0", seps) +
                         (metric ? "\xc2\xb0"
                                   "C (+)"
                                 : "\xc2\xb0"
                                   "F (+)"));
  if (run.DesignType != core::design_type::NewPlant) {
    for (int i = 4; i <= 9; ++i) {
      Label16(i).SetBackColor(kCell);
      Label16(i).SetForeColor(ui::sys::ButtonText);
    }
  }
  if (core::IsSet(state_.CustomEdit.Sizes) && run.DesignType == core::design_type::Retrofit) CmdReset.SetVisible(true);
}

void Frm_ReSultSize::Activated() {
  state_.RunState.ActiveForm = Name();
  context_.Services.SetNavigation(core::nav::MechanicalResults, true);
  bool dome = false;
  // The loop relies on the vessel-type records lying in one unbroken run from WacVesselType to
  // SbaVesselType. A single value of 3 is enough to show the bottom-dome note and star the three
  // height captions, replacing the one OnLoad may have set.
  for (std::int16_t r = core::StoSizVa::WacVesselType; r <= core::StoSizVa::SbaVesselType; ++r) {
    if (context_.Stores.ReadSizeValue(r) == 3) dome = true;
  }
  if (dome) {
    Label20.SetVisible(true);
    Label14(3).SetCaption("Resin height delivered *");
    Label14(4).SetCaption("Resin height regenerated *");
    Label14(5).SetCaption("Resin height exhausted *");
  }
  if (core::IsSet(state_.CustomEdit.Sizes) && state_.RunState.DesignType == core::design_type::Retrofit) {
    CmdReset.SetVisible(true);
    FrGoSet.SetVisible(true);
  }
}

void Frm_ReSultSize::Label16_Click(int index) {
  core::RunState& run = state_.RunState;
  core::CustomEdit& edit = state_.CustomEdit;
  core::WorkingStores& stores = context_.Stores;
  if ((FullResultOk && core::IsSet(FullResultOk())) || run.DesignType != core::design_type::Retrofit) return;
  const double tc = stores.ReadRegenValue(core::StoRegVa::SacRegenIntervalExisting);
  const double ta = stores.ReadRegenValue(core::StoRegVa::SbaRegenIntervalExisting);
  // Within 2.5 % of the cation interval the two sides count as equal and no cell can be edited: tc
  // = 20 gives a limit of 0.5, so ta = 20.4 stops here, while ta = 21 goes on with the anion side
  // as the longer.
  if (std::abs(tc - ta) < 2.5 * tc / 100) return;
  const bool cationLonger = tc > ta;
  for (const InertCell& c : kInertCells) {
    // A cell accepts a value when it lies on the side with the longer interval; a click on the
    // other side finds no match and changes no record.
    if (c.Index != index || c.Cation != cationLonger) continue;
    const std::string text = page_.Held().Cells[index];
    // This leaves the loop, not the method, so the button handling at the end still runs.
    if (text.empty()) break;
    const double current = core::ParseNumber(text, Seps());
    const std::string answer = AskInertDepth(current);
    const double typed = core::ParseNumber(answer, Seps());
    // With 200 in the cell, an answer of 300 is stored as 300. A cancelled or refused entry comes
    // back empty and stores 0, which the check below takes as no custom depth.
    if (!answer.empty() && typed != current && typed > 0) {
      stores.WriteCustomValue(c.Record, typed);
    } else {
      // A refusal drops this cell's depth only; the depths of the other cells stay in force.
      stores.WriteCustomValue(c.Record, 0);
    }
    // Worked out anew from the stores: Sizes stays set while another record in this run is above 0
    // and is cleared once none is.
    bool any = false;
    for (std::int16_t r = core::StoCusPz::WacInertDepth; r <= core::StoCusPz::AnionPairInertDepth; ++r) {
      if (stores.ReadCustomValue(r) > 0) any = true;
    }
    edit.Sizes = core::ToFlag(any);
    break;
  }
  if (core::IsSet(edit.Sizes)) {
    // A depth now waits to be calculated. The next button goes until CALC brings it back, and
    // Pending is cleared because CmdCalc_Click would otherwise drop Sizes before the run.
    FrGoSet.SetVisible(true);
    CmdNext.SetVisible(false);
    edit.Pending = core::FlagFalse;
  }
}

std::string Frm_ReSultSize::AskInertDepth(double current) {
  const core::NumberSeparators seps = Seps();
  // An empty result stands for cancel, for text that is no number, for no increase and for No to
  // the warning; the caller treats them alike. Starting empty makes a failed prompt count as
  // cancel too.
  std::string answer;
  core::StepGuard steps(Skips());
  steps.Run([&] {
    const bool metric = core::IsSet(state_.UnitSystem.Metric);
    const std::string prompt =
        std::string("If you want to increase the inert resin depth, enter the new value herebelow") +
        (metric ? " in mm," : " in feet,") + " then click the green [CALC] button.\n" +
        "Click Cancel to return to normal Plenzo design.";
    answer = context_.Ui.InputBox(prompt, "PLENZO - Custom Reg. Parameters", core::DoubleText(current, seps));
  });
  if (answer.empty()) return answer;
  if (!core::IsNumeric(answer, seps)) {
    steps.Run([&] {
      context_.Messages.TheMessage().Number = core::Msg::InvalidNumber;
      context_.Messages.ShowMessage();
    });
    return std::string();
  }
  const double typed = core::ParseNumber(answer, seps);
  // The depth can only be raised: with 200 in the cell, 200 or 150 is dropped without a message.
  if (typed <= current) return std::string();
  // More than double the present depth has to be confirmed: with 200, an answer of 400 passes
  // unasked, 450 brings the message, and No empties the answer.
  if (typed > 0 && typed > 2 * current) {
    steps.Run([&] {
      shell::Message& m = context_.Messages.TheMessage();
      m.Number = core::Msg::ValueFarFromDesign;
      context_.Messages.ShowMessage();
      if (m.Answered(ui::mb::No)) answer.clear();
    });
  }
  return answer;
}

void Frm_ReSultSize::CmdCalc_Click() {
  core::CustomEdit& edit = state_.CustomEdit;
  // Sizes set by a click on a cell survive, as Label16_Click has cleared Pending; with Pending
  // still set, Sizes is cleared before the command starts.
  if (core::IsSet(edit.Pending)) edit.Sizes = core::FlagFalse;
  context_.Services.RunCommand(shell::command::Mnu_popup_ChangeParam);
  // The re-run unloads the result windows; a window still loaded shows its buttons again.
  if (Loaded()) {
    CmdNext.SetVisible(true);
    CmdReset.SetVisible(true);
  }
}

void Frm_ReSultSize::CmdReset_Click() {
  // A refusal leaves the design and the buttons as they are. After a yes the run goes through
  // CmdCalc_Click, so both buttons share one path for the command and for what is shown
  // afterwards.
  if (!ResetToDefaultDesignConfirmed(context_.Messages, state_)) return;
  CmdReset.SetVisible(false);
  CmdCalc_Click();
}

}  // namespace plz::results
