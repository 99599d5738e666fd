/*
 * Paints the performance design sheet and lets the engineer replace the resin volumes and run the
 * design again. Design builds the controls and fills fresh_, OnLoad fits the window to the plant's
 * layout, and Activated runs at each showing to hide unused tuning boxes and report moved volumes.
 * A text lives twice, in the sheet held by page_ and in a label, so the setters write both. CALC
 * and UNDO both end in Calc, which chooses between applying and reverting by CustomEdit.Pending,
 * stores the tuned volumes and runs the recalculation command. That command may replace this
 * window, so little can follow it.
 */
#include "results/Frm_ResultDesiGn.h"

#include <cstdint>
#include <utility>

#include "core/Codes.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "results/ResetToDefault.h"
#include "results/ResultColours.h"
#include "results/ResultGrid.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/MessageRoutine.h"
#include "shell/Shell.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

const ui::Colour kTuning = ui::Rgb(255, 250, 215);

// Measured from the top of the window. A cell inside a column frame must take kFrameTop off again
// to stay level with its row caption.
constexpr int kRowTop = 1200;  // top of row 0 in the window
constexpr int kRowStep = 300;
constexpr int kFrameTop = 120;
constexpr int kCellHeight = 285;

// Row captions and their Label14 index, unit Label15 index (-1 none), in row order.
const RowText kRows[design_row::Count] = {
    {0, "Volume as delivered", 0, "liters"},  {1, "Net flow-rate", 1, "m3/h"},
    {2, "Net throughput", 2, "m3"},           {3, "Gross flow-rate", 3, "m3/h"},
    {4, "Gross throughput", 4, "m3"},         {5, "Time between 2 reg.", 5, "hours"},
    {6, "Operating capacity", 6, "meq/l"},    {15, "Ionic load", 9, "eq"},
    {7, "Ionic form as delivered", -1, ""},   {8, "Organic load KMnO4", 7, "g/l"},
    {9, "Silica load as SiO2", 8, "g/l"},     {10, "Regenerant chemical", -1, ""},
    {11, "Regenerant dosage", 10, "g/l"},     {12, "Chemical amount 100%", 11, "kg"},
    {13, "Reg. ratio to stoichio.", 12, "%"}, {14, "Regeneration system", -1, ""},
};

// The colours of the fine tuning and the blinking run times.
const ui::Colour kWhite = ui::Rgb(255, 255, 255);

// The boxes in the order of CALC, with the custom-value record each one fills.
constexpr std::pair<int, std::int16_t> kTuneBoxes[] = {{0, core::StoCusPz::TuneWacVolume},
                                                       {1, core::StoCusPz::TuneSacVolume},
                                                       {2, core::StoCusPz::TuneWbaVolume},
                                                       {3, core::StoCusPz::TuneSbaVolume},
                                                       {128, core::StoCusPz::TuneScavengerVolume}};

}  // namespace

Frm_ResultDesiGn::Frm_ResultDesiGn(ui::Ui& ui, const shell::WindowContext& context)
    : Form(ui, shell::form::Frm_ResultDesiGn),
      context_(context),
      state_(context.State),
      page_(context.Book.Design, *this) {
  // Design has to come before the copy below, because it writes the default unit texts into fresh_
  // while it builds the labels.
  Design();
  page_.Held() = fresh_;
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { Activated(); };
  // Closing is refused until the program itself is ending, so the window and its sheet outlive a
  // click on the close box. The timer is stopped in both cases, so a refused close also ends the
  // blinking.
  On().Unload = [this](bool& cancel) {
    Timer1.SetEnabled(false);
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  CmdBack.On().Click = [this](int) {
    Hide();
    context_.Services.ShowForm(shell::form::Frm_ReSultShow);
  };
  CmdNext.On().Click = [this](int) { Next(); };
  Text1.On().Change = [this](int i) { VolumeChanged(i); };
  CmdCalc.On().Click = [this](int) { Calc(); };
  CmdReset.On().Click = [this](int) { Undo(); };
  CmdCust.On().Click = [this](int) { CancelTuning(); };
  Timer1.On().Timer = [this](int) { BlinkStep(); };
  Label16.On().Click = [this](int i) { CellClicked(i); };
}

void Frm_ResultDesiGn::Next() {
  constexpr std::string_view kMechanical = shell::command::ShowMechanicalResults;
  // Checked before anything is hidden: without the command there would be no window to go on to,
  // and this one stays as it is.
  if (!context_.Services.MainShell().HasCommand(kMechanical)) return;
  Timer1.SetEnabled(false);
  Hide();
  context_.Services.RunCommand(kMechanical);
}

// Lays out the widest form of the window, with room for the scavenger and the second WBA. OnLoad
// later moves the parts left by the width of whichever of these columns the plant lacks, so
// positions changed here shift its results too.
void Frm_ResultDesiGn::Design() {
  SetCaption("Performance design results");
  SetBorderStyle(1);
  SetClientSize(11445, 7095);
  SetBackColor(kBackground);

  Label1.SetCaption("Tarvon Resins");
  Label1.Move(120, 120, 2600, 360);
  Label1.SetFont(CellFont(14.25, true));
  Label1.SetBackColor(kBackground);
  for (int r = 0; r < 16; ++r) {
    const RowText& row = kRows[r];
    const int top = kRowTop + r * kRowStep;
    ui::Label& caption = Label14(row.Caption);
    caption.SetCaption(row.Text);
    caption.Move(120, top, 1900, kCellHeight);
    caption.SetFont(CellFont(8.25, true));
    caption.SetBackColor(kBackground);
    if (row.Unit >= 0) {
      ui::Label& unit = Label15(row.Unit);
      unit.SetCaption(row.UnitText);
      // Units in the sheet are indexed by table row, while Label15 has its own numbering without
      // gaps. The ionic load is row 7 but unit label 9, so the two indexes must not be swapped.
      fresh_.Units[r] = row.UnitText;
      unit.Move(2100, top, 780, kCellHeight);
      unit.SetFont(CellFont(8.25, false));
      unit.SetBackColor(kBackground);
    }
  }

  // The column frames: scavenger, cation, second WBA, anion.
  struct FrameSpec {
    ui::Frame* Frame;
    int Left, Width;
  };
  const FrameSpec frames[] = {
      {&Frame1, 2925, 1300}, {&Frame2, 4200, 2950}, {&Frame3, 7050, 1375}, {&Frame4, 8400, 2925}};
  for (const FrameSpec& f : frames) {
    f.Frame->Move(f.Left, kFrameTop, f.Width, 6000);
    f.Frame->SetBackColor(kBackground);
    f.Frame->SetCaption("");
  }
  Frame1.SetVisible(false);
  Frame3.SetVisible(false);

  // Column k: its frame, left inside it, width, name-line index r (-1 for the pairs).
  struct ColumnSpec {
    ui::Frame* Frame;
    // A column with Name n owns the three name labels n, n + 6 and n + 12; for n = 4 these are 4,
    // 10 and 16.
    int Left, Width, Name;
  };
  const ColumnSpec columns[8] = {
      {&Frame2, 25, 950, 1},    {&Frame2, 1000, 950, -1}, {&Frame2, 1975, 950, 2}, {&Frame4, 25, 950, 3},
      {&Frame4, 1000, 925, -1}, {&Frame4, 1950, 950, 4},  {&Frame3, 60, 1250, 5},  {&Frame1, 50, 1200, 0},
  };
  for (int k = 0; k < 8; ++k) {
    const ColumnSpec& c = columns[k];
    for (int r = 0; r < 16; ++r) {
      const int index = kDesignCells[r][k];
      // A negative entry in the grid means that this column has no cell in that row.
      if (index < 0) continue;
      // Row 3 gives 1200 + 900 - 120 = 1980 inside the frame, which is 2100 in the window, the
      // same height as its caption.
      const int top = kRowTop + r * kRowStep - kFrameTop;
      // The scavenger shows two chemicals side by side in the dosage, amount and ratio rows. The
      // grid names the left cell, and the right one is the label with the index just below it.
      // With a width of 1200 the left cell spans 50 to 640 and the right one 660 to 1250.
      const bool split = k == column::Scavenger && r >= 11 && r <= 13;
      ui::Label& cell = Label16(index);
      cell.SetContainer(c.Frame);
      cell.Move(c.Left, top, split ? c.Width / 2 - 10 : c.Width, kCellHeight - 15);
      if (split) {
        ui::Label& naoh = Label16(index - 1);
        naoh.SetContainer(c.Frame);
        naoh.Move(c.Left + c.Width / 2 + 10, top, c.Width / 2 - 10, kCellHeight - 15);
      }
    }
    if (c.Name >= 0) {
      for (int line = 0; line < 3; ++line) {
        ui::Label& name = NameRes(line * 6 + c.Name);
        name.SetContainer(c.Frame);
        name.Move(c.Left, 120 + line * 220, c.Width, 220);
        name.SetAlignment(2);
        name.SetFont(CellFont(line == 0 ? 8.25 : 7.5, line != 1));
        name.SetBackColor(kBackground);
      }
    }
    ui::Label& heading = Label20(k);
    heading.SetContainer(c.Frame);
    heading.Move(c.Left, 800, c.Width, 240);
    heading.SetAlignment(2);
    heading.SetFont(CellFont(8.25, true));
    heading.SetBackColor(kBackground);
    heading.SetForeColor(ui::Rgb(0, 0, 192));
    // The other columns keep their heading hidden; the two optional vessels are told apart by the
    // captions set after this loop.
    heading.SetVisible(k >= column::SecondWba);
  }
  Label20(column::SecondWba).SetCaption("Vessel 1");
  Label20(column::Scavenger).SetCaption("Vessel 0");

  // The copies of the second WBA, level with rows 6 to 9, drawn over that column's own cells.
  Frame5.Move(7110, 2885, 1250, 1230);
  Frame5.SetBackColor(kBackground);
  Frame5.SetCaption("");
  Frame5.SetBorderStyle(0);
  Frame5.SetVisible(false);
  for (int i = 0; i < 4; ++i) {
    ui::Label& cell = Label16(129 + i);
    cell.SetContainer(&Frame5);
    // Frame5 starts at 2885, so the first copy lies at 2885 + 115 = 3000, which is 1200 + 6 * 300,
    // the top of row 6.
    cell.Move(0, 115 + i * kRowStep, 1250, kCellHeight - 15);
  }
  // Runs after all cells are placed, so that the split scavenger cells and the four copies in
  // Frame5 get the same look as the cells named in the grid.
  for (int i = 0; i <= 132; ++i) {
    ui::Label& cell = Label16(i);
    cell.SetAlignment(2);
    cell.SetBackColor(kCell);
    cell.SetFont(CellFont(8.25, false));
    cell.SetCaption("");
  }
  for (int i = 0; i <= 17; ++i) NameRes(i).SetCaption("");

  // Fine tuning of the resin volumes: CALC and UNDO below the table, the boxes over the rows
  // under the volumes, one box below each volume cell.
  FrGoSet.Move(840, 6000, 1900, 500);
  FrGoSet.SetCaption("");
  FrGoSet.SetBackColor(kBackground);
  FrGoSet.SetVisible(false);
  CmdCalc.SetContainer(&FrGoSet);
  CmdCalc.SetCaption("CALC");
  CmdCalc.SetToolTipText("Click to force Plenzo calculate with your value");
  CmdCalc.Move(60, 100, 850, 330);
  CmdReset.SetContainer(&FrGoSet);
  CmdReset.SetCaption("UNDO");
  CmdReset.SetToolTipText("Click to restore PLENZO results");
  CmdReset.Move(960, 100, 850, 330);
  CmdReset.SetVisible(false);
  // The panel starts at 1500, the top of row 1, so the volumes in row 0 stay readable above the
  // boxes that change them.
  FrCustVol.Move(0, 1500, 11445, 1950);
  FrCustVol.SetCaption("");
  FrCustVol.SetBackColor(kTuning);
  FrCustVol.SetVisible(false);
  // The panel's left edge is 0, so these are window positions too and can be matched against the
  // column frames. They shift with the frames in OnLoad.
  const std::pair<int, int> boxes[] = {{0, 4250}, {1, 6200}, {2, 8450}, {3, 10400}, {128, 2975}};
  for (auto [i, left] : boxes) {
    Text1(i).SetContainer(&FrCustVol);
    Text1(i).Move(left, 60, 850, 300);
    Text1(i).SetAlignment(2);
    LblCustFactor(i).SetContainer(&FrCustVol);
    LblCustFactor(i).SetCaption("1.00");
    LblCustFactor(i).Move(left + 250, 420, 600, 255);
    LblCustFactor(i).SetBackColor(kTuning);
    LblCustFactor(i).SetFont(CellFont(8.25, true));
  }
  Label3(1).SetContainer(&FrCustVol);
  Label3(1).SetCaption("Up/Down-rating factor");
  Label3(1).Move(120, 420, 2300, 255);
  Label3(1).SetBackColor(kTuning);
  Label3(1).SetFont(CellFont(8.25, true));
  ChkKeepHOH.SetContainer(&FrCustVol);
  ChkKeepHOH.SetCaption("Keep chemical amount(s) unchanged (kg or lbs as 100%)");
  ChkKeepHOH.Move(120, 780, 5200, 300);
  ChkKeepHOH.SetBackColor(kTuning);
  CmdCust.SetContainer(&FrCustVol);
  CmdCust.SetCaption("Cancel");
  CmdCust.Move(9900, 760, 1000, 330);
  Label3(0).SetContainer(&FrCustVol);
  Label3(0).SetCaption(
      "This screen allows you to make final fine-tuning of the resin volume(s) in the design. Enter the new resin "
      "volume(s) in the boxes above and click  \"CALC\".   PLENZO will recalculate the design based on your new "
      "resin volumes.   Click \"UNDO\" to restore the resin volumes to the original PLENZO design, if desired.");
  Label3(0).Move(120, 1180, 11200, 700);
  Label3(0).SetWordWrap(true);
  Label3(0).SetBackColor(kTuning);
  Label3(0).SetFont(CellFont(8.25, false));
  // Never visible: the caption serves as a flag. Activated opens the tuning panel when it reads V
  // and then sets it back to N, so one request opens the panel once.
  LblStatus.SetCaption("N");
  LblStatus.SetVisible(false);
  LblResized.Move(120, 6560, 8150, 500);  // under CALC and UNDO, left of Back
  LblResized.SetWordWrap(true);
  LblResized.SetBackColor(kBackground);
  LblResized.SetForeColor(ui::Rgb(0, 0, 192));
  LblResized.SetFont(CellFont(8.25, true));
  LblResized.SetCaption("");
  LblResized.SetVisible(false);

  // Picture buttons, drawn by the program's picture generator (resback.bmp, resnext.bmp).
  CmdBack.Move(8400, 6550, 900, 450);  // inside the narrowest window
  CmdBack.SetCaption("");
  CmdBack.SetStyle(1);
  CmdBack.SetToolTipText("Back");
  CmdNext.Move(9400, 6550, 900, 450);
  CmdNext.SetTabIndex(0);  // the window opens with the keys on the way on
  CmdNext.SetCaption("");
  CmdNext.SetStyle(1);
  CmdNext.SetToolTipText("Next");
}

// Goes through the setters, so the held sheet and the labels are emptied together. Units and base
// volumes are left alone.
void Frm_ResultDesiGn::ClearCells() {
  for (int i = 0; i < kDesignCellCount; ++i) SetCell(i, "");
  for (int i = 0; i < kDesignNameCount; ++i) SetName(i, "");
}

const DesignSheet& Frm_ResultDesiGn::Sheet() const {
  static const DesignSheet kEmpty;
  // Being const, this does not load the window; callers get a shared empty sheet instead of a
  // stale one.
  return Loaded() ? page_.Held() : kEmpty;
}

void Frm_ResultDesiGn::Put(const DesignSheet& sheet) {
  // Loading comes first because OnLoad puts fresh_ into the held sheet and would wipe out a sheet
  // stored before it.
  Load();
  // The held sheet itself when it was changed where it lies (ResultPage::Edit).
  if (&sheet != &page_.Held()) page_.Held() = sheet;
  for (int i = 0; i < kDesignCellCount; ++i) Label16(i).SetCaption(page_.Held().Cells[i]);
  for (int i = 0; i < kDesignNameCount; ++i) NameRes(i).SetCaption(page_.Held().Names[i]);
  for (int r = 0; r < design_row::Count; ++r) {
    // Rows without a unit label, such as the regenerant chemical, have nothing to paint.
    if (kRows[r].Unit >= 0) Label15(kRows[r].Unit).SetCaption(page_.Held().Units[r]);
  }
}

void Frm_ResultDesiGn::SetCell(int cell, const std::string& text) {
  // An unloaded window has to load before the write, or OnLoad would replace the new text with the
  // default sheet.
  Load();
  page_.Held().Cells[cell] = text;
  Label16(cell).SetCaption(text);
}

void Frm_ResultDesiGn::SetName(int line, const std::string& text) {
  Load();
  page_.Held().Names[line] = text;
  NameRes(line).SetCaption(text);
}

void Frm_ResultDesiGn::SetBaseVolumes(const BaseVolumeRow& row) {
  Load();
  // Kept in the sheet alone; no label shows the base volumes.
  page_.Held().BaseVolumes = row;
}

void Frm_ResultDesiGn::SetUnit(int row, const std::string& text) {
  // A row with no unit label is ignored before loading, so such a call has no effect at all.
  if (kRows[row].Unit < 0) return;
  Load();
  page_.Held().Units[row] = text;
  Label15(kRows[row].Unit).SetCaption(text);
}

// Starts from the default sheet and closes the gaps of absent columns: a is the room of the
// scavenger and b that of the second WBA, each 0 when the column is present. The moves are taken
// from the current positions, so they count on Design's layout and on running once per window.
void Frm_ResultDesiGn::OnLoad() {
  page_.Held() = fresh_;
  const core::PlantConfig& c = state_.PlantConfig;
  int a = 500;
  if (core::scavenger::IsPlaced(c.ScavengerPos)) {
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
  // The anion columns stand right of both optional ones and take both shifts; the cation frame has
  // just the scavenger on its left and takes a alone.
  Frame4.SetLeft(Frame4.Left() - a - b);
  Frame5.SetLeft(Frame5.Left() - a - b);
  // With neither optional column this is 400 + 500 / 1.5 = 733 after the fraction is cut off; with
  // just the scavenger missing it is 333. The window narrows by less than the frames move.
  const int narrower = static_cast<int>(b + a / 1.5);
  SetWidth(Width() - narrower);
  FrCustVol.SetWidth(FrCustVol.Width() - narrower);
  CmdCust.SetLeft(CmdCust.Left() - narrower);
  Label3(0).SetWidth(Label3(0).Width() - narrower);
  // Each box follows the frame of its volume cell. The scavenger box needs no move: when a is not
  // 0 there is no scavenger and Activated hides the box.
  Text1(0).SetLeft(Text1(0).Left() - a);
  Text1(1).SetLeft(Text1(1).Left() - a);
  Text1(2).SetLeft(Text1(2).Left() - a - b);
  Text1(3).SetLeft(Text1(3).Left() - a - b);

  core::StepGuard steps(Skips());
  steps.Run([&] {
    // Repeats the offset of 250 used in Design, so each factor stays under its box after the
    // shift. The two numbers must be changed together.
    for (int i = 0; i <= 3; ++i) LblCustFactor(i).SetLeft(Text1(i).Left() + 250);
  });
  const std::filesystem::path& folder = state_.RunState.StartFolder;
  steps.Run([&] { CmdBack.SetPicture(core::ResolveFileNoCase(folder, kBackPicture).string()); });
  steps.Run([&] { CmdNext.SetPicture(core::ResolveFileNoCase(folder, kNextPicture).string()); });
  steps.Run([&] { context_.Services.CenterOnMainForm(*this); });
  steps.Run([&] {
    // In an evaluation these figures are the engineer's own input, hence "as entered". While the
    // water is being changed the delivered wording stays.
    if (state_.RunState.DesignType == core::design_type::Evaluation && !core::IsSet(state_.RunState.ChangeWater)) {
      Label14(0).SetCaption("Volume as entered");
      // Label14 goes by caption index: 7 is the ionic form, although it stands in row 8 of the
      // table.
      Label14(7).SetCaption("Ionic form as entered");
    }
  });
  steps.Run([&] {
    // The texts from Design are already metric, so nothing needs replacing.
    if (core::IsSet(state_.UnitSystem.Metric)) return;
    namespace row = design_row;
    const std::pair<int, const char*> units[] = {
        {row::Volume, "ft3"},     {row::NetFlow, "gpm"},          {row::NetThroughput, "gals"},
        {row::GrossFlow, "gpm"},  {row::GrossThroughput, "gals"}, {row::OperatingCapacity, "kgr/ft3"},
        {row::IonicLoad, "kgr."}, {row::Dosage, "lbs/ft3"},       {row::ChemicalAmount, "lbs"}};
    // SetUnit takes table rows and changes sheet and label alike, whereas the Label14 lines below
    // take caption indexes; 15 there is the ionic load of row 7.
    for (auto [r, text] : units) SetUnit(r, text);
    Label14(15).SetCaption("Ionic load as CaCO3");
    Label14(6).SetCaption("Capacity as CaCO3");
    Label14(8).SetCaption("Organic load as TOC");
  });
  steps.Run([&] {
    if (c.AnionLayout == core::anion_layout::WbaThenLayered) Frame5.SetVisible(true);
  });
  steps.Run([&] {
    // The design on show already carries tuned volumes, so the way back to the program's own must
    // be on offer without the engineer typing first.
    if (core::IsSet(state_.CustomEdit.Design) && state_.RunState.CustomVesselMode == core::custom_vessels::None &&
        TuningOffered()) {
      FrGoSet.SetVisible(true);
      CmdReset.SetVisible(true);
    }
  });
  steps.Run([&] {
    if (state_.RunState.DesignType == core::design_type::NewPlant) return;
    Timer1.SetInterval(1800);
    // Called at once so that the run times are lit from the start rather than after the first
    // interval.
    BlinkStep();
  });
}

void Frm_ResultDesiGn::Activated() {
  const core::PlantConfig& c = state_.PlantConfig;
  state_.RunState.ActiveForm = Name();
  context_.Services.SetNavigation(core::nav::PerformanceResults, true);
  // From here the boxes of columns the plant does not have are hidden, so that no volume can be
  // typed for them.
  if (c.ScavengerPos == core::scavenger::None) {
    Text1(128).SetVisible(false);
    LblCustFactor(128).SetVisible(false);
  }
  if (c.CationLayout == core::cation_layout::Sac) {
    Text1(0).SetVisible(false);
    LblCustFactor(0).SetVisible(false);
  }
  if (c.AnionLayout == core::anion_layout::Sba) {
    Text1(2).SetVisible(false);
    LblCustFactor(2).SetVisible(false);
  } else if (c.AnionLayout == core::anion_layout::Wba) {
    Text1(3).SetVisible(false);
    LblCustFactor(3).SetVisible(false);
  }
  // Fine tuning is offered from here on for a new plant (not in Change Water mode); the
  // evaluation of an existing plant ignores tuned volumes, so it is not offered there.
  context_.Services.SetNavigation(core::nav::FineTuneVolumes,
                                  TuningOffered() && !core::IsSet(state_.RunState.ChangeWater));
  // The request flag is cleared below even when tuning is not offered, so it cannot open the panel
  // at a later showing.
  if (LblStatus.Caption() == "V" && TuningOffered()) FrCustVol.SetVisible(true);
  LblStatus.SetCaption("N");
  // The first showing with the re-run's volumes in place.
  const bool filled = !page_.Held().Cells[0].empty() || !page_.Held().Cells[1].empty();
  if (retuning_.Pending && filled && core::IsSet(state_.CustomEdit.Design)) {
    retuning_.Pending = false;
    core::SkipOnFailure(Skips(), [&] { ShowResized(); });
  }
}

// The columns left to the design are sized again around the tuned volumes, so they may move:
// the engineer is told which did, and how to keep one.
void Frm_ResultDesiGn::ShowResized() {
  // Before and Set are indexed by position, so this order must stay that of kTuneBoxes.
  constexpr std::pair<int, const char*> kNames[] = {{0, "WAC"}, {1, "SAC"}, {2, "WBA"}, {3, "SBA"}, {128, "scavenger"}};
  const std::string unit = core::IsSet(state_.UnitSystem.Metric) ? " litres" : " ft3";
  std::string moved;
  for (std::size_t k = 0; k < retuning_.Before.size(); ++k) {
    const auto [cell, name] = kNames[k];
    const std::string& before = retuning_.Before[k];
    const std::string& now = page_.Held().Cells[cell];
    // Skips volumes the engineer fixed, columns empty on either side and texts that did not
    // change. An untouched SBA going from 800 to 850 is reported as "SBA 800 to 850 litres" in
    // metric units.
    if (retuning_.Set[k] || before.empty() || now.empty() || before == now) continue;
    moved += (moved.empty() ? "" : ", ") + std::string(name) + " " + before + " to " + now + unit;
  }
  if (moved.empty()) return;
  LblResized.SetCaption("Sized again by PLENZO around your volumes: " + moved +
                        ". Type 1 in a box to keep a volume as it is.");
  LblResized.SetVisible(true);
}

// The engineer's fine tuning of the resin volumes, the blinking run times of existing plants and
// the caustic information of the SBA chemical cell.
core::NumberSeparators Frm_ResultDesiGn::Seps() const { return core::SeparatorsFor(state_.RunState.DecimalSeparator); }

bool Frm_ResultDesiGn::TuningOffered() const { return state_.RunState.DesignType == core::design_type::NewPlant; }

void Frm_ResultDesiGn::VolumeChanged(int index) {
  // Cancel empties the boxes, and without this check each cleared box would bring CALC and UNDO
  // back into view.
  if (clearingBoxes_) return;
  core::StepGuard steps(Skips());
  steps.Run([&] {
    const double shown = core::ParseNumber(page_.Held().Cells[index], Seps());
    // Leaves this step alone; the buttons still appear and Pending is still cleared.
    if (shown == 0) return;  // an empty or zero volume keeps the factor as it is
    const double typed = core::ParseNumber(Text1(index).Text(), Seps());
    // With 800 shown, typing 1000 gives a factor of 1.25; an emptied box counts as 0 and gives
    // 0.00.
    LblCustFactor(index).SetCaption(core::Format(typed / shown, "0.00", Seps()));
  });
  steps.Run([&] { FrGoSet.SetVisible(true); });
  // Pending sends Calc into its undo branch. Typing a volume means the next CALC should apply the
  // boxes, so an outstanding undo is dropped.
  state_.CustomEdit.Pending = core::FlagFalse;
}

void Frm_ResultDesiGn::Calc() {
  // The evaluation of an existing plant runs on the installed volumes: nothing to apply.
  if (!TuningOffered()) return;
  core::WorkingStores& stores = context_.Stores;
  const core::NumberSeparators seps = Seps();
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  core::StepGuard steps(Skips());
  // The old volumes must be noted before the loop below overwrites the cells; both
  // VolumesUnchanged and the message after the re-run compare against them.
  retuning_ = {};
  for (std::size_t k = 0; k < retuning_.Before.size(); ++k)
    retuning_.Before[k] = page_.Held().Cells[kTuneBoxes[k].first];
  for (auto [i, record] : kTuneBoxes) {
    steps.Run([&] {
      // An empty, zero or non-numeric box leaves its column's volume shown; 1 keeps it as well.
      const double typed = core::ParseNumber(Text1(i).Text(), seps);
      // The number 1 is a marker for keeping the shown volume, not a volume of 1. Other entries
      // are rounded before they reach the cell, so the cell and not the box holds the volume to be
      // used.
      if (typed != 1 && typed != 0) SetCell(i, core::DoubleText(core::RoundUpTo25(typed, metric), seps));
    });
    steps.Run([&] {
      // VolumesUnchanged compares texts, so the format written here has to match that of the
      // filled cells; otherwise an untouched volume would count as changed.
      const double volume = core::ParseNumber(page_.Held().Cells[i], seps);
      SetCell(i, core::Format(volume, "#,##0", seps));
    });
    steps.Run([&] {
      // A column without a volume was just formatted as 0 and goes back to an empty cell here.
      if (core::ParseNumber(page_.Held().Cells[i], seps) <= 0) SetCell(i, "");
    });
  }
  // Every volume as the design has it: a re-run would size the same volumes otherwise than the
  // design did and move its other figures, so the design is left as it is.
  if (!core::IsSet(state_.CustomEdit.Pending) && VolumesUnchanged()) {
    LblResized.SetCaption(
        "Every volume is the design's own: the design is left as it is. Type another volume to tune it.");
    LblResized.SetVisible(true);
    return;
  }
  steps.Run([&] { stores.WriteCustomValue(core::StoCusPz::KeepChemicalAmounts, ChkKeepHOH.Value() == 1 ? 1 : 0); });
  if (ChkKeepHOH.Value() == 1) steps.Run([&] { KeepShownAmounts(); });
  // Read before the flag is cleared on the next line; in the other order an undo would be taken
  // for a new tuning.
  const bool undo = core::IsSet(state_.CustomEdit.Pending);
  state_.CustomEdit.Pending = core::FlagFalse;
  if (undo) {
    // Zero in a record means that the volume is left to the design, so clearing all five returns
    // every column to it.
    for (auto [i, record] : kTuneBoxes) steps.Run([&, r = record] { stores.WriteCustomValue(r, 0); });
    state_.CustomEdit.Design = core::FlagFalse;
  } else {
    for (auto [i, record] : kTuneBoxes) {
      steps.Run([&, box = i, r = record] {
        // The box decides whether the column is fixed, the cell supplies the volume. A box reading
        // 1 over a cell of 800 stores 800; an empty box stores 0 and leaves the column to the
        // design.
        const bool typed = core::ParseNumber(Text1(box).Text(), seps) != 0;
        stores.WriteCustomValue(r, typed ? core::ParseNumber(page_.Held().Cells[box], seps) : 0);
      });
    }
    // A train is designed on both of its volumes once one is tuned: the other keeps the volume
    // shown, as a box reading 1 would, instead of a volume of 0.
    auto pair = [&](bool train, int firstBox, std::int16_t first, int secondBox, std::int16_t second) {
      if (!train) return;
      steps.Run([&] {
        // Read back after the loop above has written the boxes. With 900 stored for the first and
        // 0 for the second, the second gets the volume in its cell; with both at 0 neither
        // condition holds and the train stays with the design.
        const double a = stores.ReadCustomValue(first), b = stores.ReadCustomValue(second);
        if (a > 0 && b <= 0) stores.WriteCustomValue(second, core::ParseNumber(page_.Held().Cells[secondBox], seps));
        if (b > 0 && a <= 0) stores.WriteCustomValue(first, core::ParseNumber(page_.Held().Cells[firstBox], seps));
      });
    };
    const core::PlantConfig& c = state_.PlantConfig;
    pair(core::layout::IsTrain(c.CationLayout), 0, core::StoCusPz::TuneWacVolume, 1, core::StoCusPz::TuneSacVolume);
    pair(core::layout::IsTrain(c.AnionLayout), 2, core::StoCusPz::TuneWbaVolume, 3, core::StoCusPz::TuneSbaVolume);
    state_.CustomEdit.Design = core::FlagTrue;
    // Taken from the records after the trains were completed, so a partner volume filled in by
    // pair counts as fixed and is not reported as moved.
    for (std::size_t k = 0; k < retuning_.Set.size(); ++k)
      retuning_.Set[k] = stores.ReadCustomValue(kTuneBoxes[k].second) > 0;
    retuning_.Pending = true;
  }
  // Both branches recalculate through here, so the records and flags must be final before this
  // line.
  steps.Run([&] { context_.Services.RunCommand(shell::command::Mnu_popup_ChangeParam); });
  // The re-run made a new window; this one (unloaded by then) shows the buttons only if it stays.
  if (Loaded()) {
    steps.Run([&] { CmdReset.SetVisible(true); });
    steps.Run([&] { FrGoSet.SetVisible(true); });
  }
}

bool Frm_ResultDesiGn::VolumesUnchanged() const {
  for (std::size_t k = 0; k < retuning_.Before.size(); ++k) {
    // An exact text comparison against what Calc noted at its start, so the answer has meaning
    // just within that call.
    if (page_.Held().Cells[kTuneBoxes[k].first] != retuning_.Before[k]) return false;
  }
  return true;
}

// The amounts to keep are those of the last run; results reopened from their file come without
// it, and keep the amounts the window shows.
void Frm_ResultDesiGn::KeepShownAmounts() {
  core::WorkingStores& stores = context_.Stores;
  auto keep = [&](std::int16_t record, int col) {
    // A record that is not 0 holds the amount of the last run and wins over the shown one, which
    // has been through display formatting.
    if (stores.ReadRegenValue(record) != 0) return;
    stores.WriteRegenValue(record, core::ParseNumber(page_.Held()(design_row::ChemicalAmount, col), Seps()));
  };
  const core::PlantConfig& c = state_.PlantConfig;
  // A lone SAC and a cation train use the same acid record but read it from different columns, and
  // a lone WAC has a record of its own. The amount must come from the column where the layout
  // shows it.
  if (c.CationLayout == core::cation_layout::Sac) keep(core::StoRegVa::AcidAmount, column::Sac);
  if (c.CationLayout == core::cation_layout::Wac) keep(core::StoRegVa::SoftWacAcidAmount, column::Wac);
  if (c.AnionLayout == core::anion_layout::Sba) keep(core::StoRegVa::NaohAmount, column::Sba);
  if (core::layout::IsTrain(c.CationLayout)) keep(core::StoRegVa::AcidAmount, column::CationPair);
  if (core::layout::IsTrain(c.AnionLayout)) keep(core::StoRegVa::NaohAmount, column::AnionPair);
}

void Frm_ResultDesiGn::Undo() {
  // Declining leaves the buttons, boxes and design untouched. Calc reverts just when
  // CustomEdit.Pending is set by the time it is called below; with the flag clear it would apply
  // the boxes instead.
  if (!ResetToDefaultDesignConfirmed(context_.Messages, state_)) return;
  CmdReset.SetVisible(false);
  FrGoSet.SetVisible(false);
  Calc();
}

// Closes the panel and forgets the tuning in progress without recalculating, so the figures on
// show stay as they are.
void Frm_ResultDesiGn::CancelTuning() {
  core::StepGuard steps(Skips());
  steps.Run([&] { FrCustVol.SetVisible(false); });
  steps.Run([&] { FrGoSet.SetVisible(false); });
  state_.CustomEdit.Design = core::FlagFalse;
  // Otherwise the next activation could still announce volumes as sized again.
  retuning_.Pending = false;
  // Held up during the loop to silence VolumeChanged, and lowered afterwards so that later typing
  // is followed again.
  clearingBoxes_ = true;
  for (auto [i, record] : kTuneBoxes) {
    steps.Run([&, box = i] { Text1(box).SetText(""); });
    steps.Run([&, box = i] { LblCustFactor(box).SetCaption(""); });
  }
  clearingBoxes_ = false;
}

void Frm_ResultDesiGn::BlinkStep() {
  auto toggle = [&](int cell, ui::Colour on) {
    ui::Label& l = Label16(cell);
    // The label's own back colour is the blink state; no separate flag is kept. A cell goes from
    // plain to coloured with white text on one call and back to black on plain on the next.
    const bool lit = l.BackColor() == on;
    l.SetBackColor(lit ? kCell : on);
    l.SetForeColor(lit ? kBlack : kWhite);
  };
  for (int cell : {28, 29, 30}) toggle(cell, kRed);
  for (int cell : {31, 32, 33}) {
    toggle(cell, kBlue);
    // Cell 99 copies the colours after the toggle, so it blinks in step. The three cells change
    // together, so it does not matter that the last one, 33, has the final word.
    Label16(99).SetBackColor(Label16(cell).BackColor());
    Label16(99).SetForeColor(Label16(cell).ForeColor());
  }
}

void Frm_ResultDesiGn::CellClicked(int index) {
  // Cell 57 is the one cell that answers a click, and not in a plant with a lone WBA as its anion
  // stage.
  if (index != 57 || state_.PlantConfig.AnionLayout == core::anion_layout::Wba) return;
  if (!context_.Services.HasInformation()) return;
  const core::RegenInput& regen = state_.RegenInput;
  const core::NumberSeparators seps = Seps();
  // Both temperatures are read from the input as stored; nothing is converted here, so they agree
  // only if the input keeps them in step.
  context_.Services.ShowInformationNote("NaOH " + core::DoubleText(regen.NaohConc, seps) + "% w/w  at " +
                                        core::DoubleText(regen.RegenTempC, seps) + "°C (" +
                                        core::DoubleText(regen.RegenTempF, seps) + "°F)");
}

}  // namespace plz::results
