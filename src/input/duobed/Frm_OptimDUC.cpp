/*
 * Builds the trial window of a weak and strong acid cation pair and checks what the engineer
 * enters there. The constructor fixes the row table, the entry boxes, the guideline panel and the
 * optimum column with metric captions, and the load handler replaces the units for a non-metric
 * project. CmdOk_Click runs the input check, which reports through InputRejected, stores the two
 * safety coefficients and calls Accept when nothing was rejected. The box numbers are shared by
 * the layout, CheckRanges and CmdOk_Click, so they must change together.
 */
#include "input/duobed/Frm_OptimDUC.h"

#include "core/Codes.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "shell/FormNames.h"
#include "ui/TabOrder.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

constexpr int kCaptionWidth = 2040;

// The rows top to bottom: caption Label6(0..13) and Label8, units Label6(27) down to 14, and 28.
std::vector<DuoBedTrialForm::RowSpec> CationRows() {
  // Caption and unit cells come from the same Label6 array, so an index may be used once across
  // both columns. The index -1 in the last row means that no Label6 caption exists there; the
  // constructor puts Label8 in its place.
  return {
      {"label20", 0, 27, "  WAC resin volume", "m3", true},
      {"label21", 1, 26, "Breakthrough capacity", "meq/l", false},
      {"label22", 2, 25, "Operating capacity", "meq/l", false},
      {"label23", 3, 24, "Alk leak endpoint", "%", false},
      {"label24", 4, 23, "Resin height", "m", false},
      {"label25", 5, 22, "Velocity", "m/h", false},
      {"label26", 6, 21, "WAC proportion", "%", false},
      {"label27", 7, 20, "  SAC resin volume", "m3", true},
      {"label28", 8, 19, "Operating capacity", "meq/l", false},
      {"label29", 9, 18, "Acid dosage", "g/l", false},
      {"label30", 10, 17, "Resin height", "m", false},
      {"label31", 11, 16, "Velocity", "m/h", false},
      {"label32", 12, 15, "Conductivity", "\xC2\xB5S/cm", false},
      {"label33", 13, 14, "  Overall capacity", "meq/l", true},
      {"label34", -1, 28, "  Overall efficiency", "%", true},
  };
}

// The optimum cell of each row (14 and 15 are the velocity rows, never filled).
constexpr int kOptimumRow[] = {1, 2, 3, 4, 5, 14, 6, 7, 8, 9, 10, 15, 11, 12, 13};

}  // namespace

Frm_OptimDUC::Frm_OptimDUC(ui::Ui& ui, const shell::WindowContext& context)
    : DuoBedTrialForm(ui, context, shell::form::Frm_OptimDUC) {
  SetCaption(" WAC + SAC design performance evaluation");
  SetOptimumCells(Label15);
  Frame3.SetLeft(300);
  Label4.SetCaption("Flow-rate on WAC");
  // The table's lower edge positions the whole line of boxes and buttons beneath it, so a row
  // added to the table moves them down.
  const int bottom =
      BuildTable(CationRows(), {ui::Rgb(255, 255, 0), ui::Rgb(128, 0, 0), ui::Rgb(255, 220, 220)}, kCaptionWidth);
  // Label8 carries the caption of the last row.
  Label8.SetContainer(&Frame3);
  // The efficiency row is the fifteenth, index 14, so its top is 600 + 14 * 255 = 4170. These
  // numbers have to follow the row order and the row height of the table.
  Label8.Move(60, 600 + 14 * 255, kCaptionWidth, 240);
  Label8.SetCaption("  Overall efficiency");
  Label8.SetForeColor(ui::Rgb(255, 255, 0));
  Label8.SetBackColor(ui::Rgb(128, 0, 0));

  const int line = bottom;
  Label1.Move(300, line + 45, 1500, 255);
  Label1.SetCaption("Safety coeff. SAC");
  // Box 0 is the SAC coefficient, box 1 the WAC coefficient, box 2 the regeneration ratio and box
  // 3 the flow of a further trial.
  Text8(0).Move(1800, line, 700, 315);
  Label2.Move(2560, line + 45, 500, 255);
  Label2.SetCaption(" WAC");
  Text8(1).Move(3060, line, 700, 315);
  Label3.Move(3900, line + 45, 1000, 255);
  Label3.SetCaption("Reg.ratio %");
  Text8(2).Move(4920, line, 700, 315);
  CmdGuide.Move(5760, line - 15, 1050, 345);
  CmdGuide.SetCaption("&Guidelines");
  CmdCalc.Move(6900, line - 15, 900, 345);
  CmdCalc.SetCaption("&Calc");
  CmdOk.Move(7900, line - 15, 900, 345);
  CmdOk.SetCaption("&OK");
  Text8(3).SetToolTipText("Enter Bv/H");

  // Guidelines.
  Label9.SetContainer(&Frame1);
  Label9.Move(120, 540, kCaptionWidth + 3000, 500);
  Label9.SetWordWrap(true);
  Label9.SetCaption(
      "Enter values into the yellow boxes, then  click  'Calc'  button. Click 'OK' to accept the results and "
      "continue with the design.");
  const char* lines[] = {"Specific flow-rate through WAC", "Ratio WAC to total volume", "Alk leakage at end-point"};
  const int minIndex[] = {1, 2, 8};
  const int maxIndex[] = {0, 7, 3};
  const char* minText[] = {"3", "", "1"};
  const char* maxText[] = {"50", "60", ""};
  for (int i = 0; i < 3; ++i) {
    const int top = 1200 + 360 * i;
    Label12(i).SetContainer(&Frame1);
    Label12(i).Move(120, top, 2600, 255);
    Label12(i).SetCaption(lines[i]);
    Label13(minIndex[i]).SetContainer(&Frame1);
    Label13(minIndex[i]).Move(2800, top, 600, 255);
    Label13(minIndex[i]).SetCaption(minText[i]);
    Label13(maxIndex[i]).SetContainer(&Frame1);
    Label13(maxIndex[i]).Move(3500, top, 600, 255);
    Label13(maxIndex[i]).SetCaption(maxText[i]);
    Label14(i).SetContainer(&Frame1);
    Label14(i).Move(4200, top, 800, 255);
    Label14(i).SetCaption(i == 0 ? "Bv/H" : "%");
  }

  // The optimum column beside the table.
  Frame2.Move(300 + Frame3.Width() + 60, 120, 1000, Frame3.Height());
  for (int k = 0; k <= 15; ++k) Label15(k).SetContainer(&Frame2);
  Label15(0).Move(60, 240, 880, 240);
  for (int row = 0; row < 15; ++row) {
    // The cell number is not the row number: row 5, a velocity, takes cell 14, and row 12, the
    // conductivity, takes cell 11 at a top of 600 + 255 * 12 = 3660.
    Label15(kOptimumRow[row]).Move(60, 600 + 255 * row, 880, 240);
    Label15(kOptimumRow[row]).SetAlignment(1);
  }
  Label10.SetContainer(&Frame2);
  Label10.Move(60, 600 + 255 * 15, 880, 240);
  Label10.SetCaption("Optimum");
  Label10.SetAlignment(2);

  HideUnplacedGuidelines();
  SetClientSize(300 + Frame3.Width() + 300, line + 600);
  // Reading order follows from the positions, so this comes after the last Move.
  ui::PutTabOrderInReadingOrder(*this);
  On().Load = [this] { Form_Load(); };
}

void Frm_OptimDUC::ShowOptimumPanel() {
  DuoBedTrialForm::ShowOptimumPanel();
  Frame3.SetLeft(150);
  Frame1.SetLeft(150);
  // The table has moved left, so the optimum column is placed again from the table's new edge with
  // the same gap of 60.
  Frame2.SetLeft(150 + Frame3.Width() + 60);
}

void Frm_OptimDUC::Form_Load() {
  // The constructor has already written metric captions, so a metric project needs nothing more.
  if (core::IsSet(state_.UnitSystem.Metric)) return;
  Label7.SetCaption("gpm/ft3");
  for (int i : {27, 20}) Label6(i).SetCaption("ft3");
  for (int i : {26, 25, 19, 14}) Label6(i).SetCaption("kgr/ft3");
  for (int i : {23, 17}) Label6(i).SetCaption("feet");
  for (int i : {22, 16}) Label6(i).SetCaption("gpm/ft\xC2\xB2");
  Label6(18).SetCaption("lbs/ft3");
  Label6(15).SetCaption("\xC2\xB5S/cm");
  Label13(0).SetCaption("7.5");
  Label13(1).SetCaption("0.4");
  Label14(0).SetCaption("gpm/ft3");
  Text8(3).SetToolTipText("Enter gpm/ft3");
}

// The tests run one after the other without stopping, so several messages can appear and the focus
// ends in the box refused last. A ratio of 105 passes; a coefficient of 1.15 does not. The negated
// comparisons also refuse a value that is not a number.
void Frm_OptimDUC::CheckRanges() {
  auto reject = [&](int box, int message) {
    ShowMessage(message);
    InputRejected = core::FlagTrue;
    FocusBox(box);
  };
  if (!(Value(2) >= 105)) reject(2, core::Msg::RegenRatioBelow105);
  for (int box : {0, 1}) {
    const double v = Value(box);
    if (!(v > 0 && v < 1.15)) reject(box, core::Msg::SafetyCoefficientOutOfRange);
  }
  if (!(Value(3) > 0)) reject(3, core::Msg::InputNotAccepted);
}

void Frm_OptimDUC::CmdOk_Click() {
  CheckInputs();
  stores_.WriteRegenValue(core::StoRegVa::WacSafetyCoefficient, Value(1));
  stores_.WriteRegenValue(core::StoRegVa::SacSafetyCoefficient, Value(0));
  if (core::IsSet(InputRejected)) return;
  Accept();
}

void Frm_OptimDUC::FillGuidelines() {
  const bool unlocked = core::IsSet(state_.RunState.Unlocked);
  const auto seps = Separators();
  Label13(3).SetCaption(
      unlocked ? core::DoubleText(stores_.ReadDefaultValue(core::Defaults::MaxWacEndpointOverrun), seps) : "80");
  // The separate-vessel layout has a fixed minimum share of 20 percent, locked or not; other
  // layouts show 35, or the stored default when unlocked.
  if (state_.PlantConfig.CationLayout == core::cation_layout::WacSac) {
    Label13(2).SetCaption("20");
  } else {
    Label13(2).SetCaption(unlocked ? core::DoubleText(stores_.ReadDefaultValue(core::Defaults::MinWacShareLbc), seps)
                                   : "35");
  }
}

}  // namespace plz::input
