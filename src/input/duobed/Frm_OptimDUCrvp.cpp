/*
 * Lets the engineer design a weak and strong acid cation pair on given vessels by repeated trials.
 * Form_Load adapts units and boxes to the acid, the bed layout and the kind of run; CmdCalc_Click
 * checks the boxes in two stages, stores the values and hides the window so that the trial can be
 * calculated. CmdContinue_Click hides it too, and ContinueFlag tells the two apart. Box, unit and
 * result numbers are tied to the row table in the constructor.
 */
#include "input/duobed/Frm_OptimDUCrvp.h"

#include <algorithm>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "shell/FormNames.h"
#include "ui/TabOrder.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

namespace RegVa = core::StoRegVa;

const ui::Colour kDarkRed = ui::Rgb(192, 0, 0);

}  // namespace

Frm_OptimDUCrvp::Frm_OptimDUCrvp(ui::Ui& ui, const shell::WindowContext& context)
    : ExistingDuoBedForm(ui, context, shell::form::Frm_OptimDUCrvp) {
  SetCaption(" Weak and Strong acid cation exchangers - Assisted manual design");
  Frame1.SetLeft(3000);
  // Each row names its caption, unit, entry box, result and optimum cell by index, and -1 stands
  // for no such control. The WAC proportion, for example, has caption 1, unit 2, box 1 and optimum
  // cell 0, but no result. The last row has no caption because it continues the acid amount above
  // it with the volume in box 3.
  const std::vector<RowSpec> rows = {
      {13, "WAC", -1, "", -1, -1, -1, -1, true},
      {0, "Safety coefficient", -1, "", 5, -1, -1, -1, false},
      {1, "WAC proportion in the layered bed", 2, "%", 1, -1, -1, 0, false},
      {2, "Alk leakage at end-point", 1, "%", 0, -1, -1, 1, false},
      {3, "Potential gross throughput", 3, "m3", -1, 0, -1, 3, false},
      {4, "Operating capacity", 9, "meq/l", -1, 4, -1, 2, false},
      {14, "SAC", -1, "", -1, -1, -1, -1, true},
      {5, "Safety coefficient", -1, "", 6, -1, -1, -1, false},
      {6, "Potential gross throughput", 4, "m3", -1, 1, -1, 7, false},
      {8, "Conductivity at anion resin outlet", 5, "\xC2\xB5S/cm", -1, 2, -1, 6, false},
      {9, "Regenerant dosage as 100%", 11, "g/l resin in Na-form", -1, 6, -1, 5, false},
      {11, "Operating capacity", 10, "meq/l", -1, 5, -1, 4, false},
      {12, "Overall Potential gross throughput", 6, "m3", -1, 3, -1, 8, true},
      {7, "Regeneration ratio to stoichiometry", 0, "%", 7, -1, -1, 9, false},
      {10, "HCl amount", 7, "kg 100%", 2, -1, -1, -1, false},
      {-1, "", 8, "liters", 3, -1, -1, -1, false},
  };
  const int height = BuildRows(Frame1, rows, Label2, Label3, Label6, kDarkRed, 10000);
  Label7.SetContainer(&Frame2);
  Label7.Move(60, 0, 1000, 240);
  Label7.SetCaption("Plenzo' optimum");
  // The buttons are measured upwards from the table's height, so they stay at its lower end when
  // rows are added.
  CmdCalc.Move(300, height - 900, 1200, 375);
  CmdContinue.Move(1600, height - 900, 1200, 375);
  CmdGuide.Move(300, height - 450, 1200, 375);
  Label8.Move(300, height - 1300, 2000, 255);
  Label8.SetCaption("* As CaCO3");
  // The footnote explains the asterisk in the capacity units, which Form_Load writes for
  // non-metric projects; it shows the note in the same branch.
  Label8.SetVisible(false);
  Frame4.Move(50, 1400, 2900, 2400);
  Frame4.SetVisible(false);
  Label4.SetContainer(&Frame4);
  Label4.Move(60, 240, 2780, 1000);
  Label4.SetWordWrap(true);
  Label4.SetCaption(
      "Enter values  into  the  red boxes, then  click  [Calculate] . Compare the results for gross throughput of "
      "both weak and strong cations. ");
  const char* captions[] = {"Ratio WAC to total volume", "Alk leakage at end-point"};
  for (int i = 0; i < 2; ++i) {
    Label12(i).SetContainer(&Frame4);
    Label12(i).Move(60, 1300 + 300 * i, 1700, 255);
    Label12(i).SetCaption(captions[i]);
  }
  // Cells 2 and 7 are the limits of the WAC share, 35 to 60 percent, and cells 8 and 3 those of
  // the leakage, 10 to 80 percent. CmdCalc_Click tests against the same numbers while the program
  // is locked.
  for (auto [cell, left, top, text] : std::initializer_list<std::tuple<int, int, int, const char*>>{
           {2, 1800, 1300, "35"}, {7, 2350, 1300, "60"}, {8, 1800, 1600, "10"}, {3, 2350, 1600, "80"}}) {
    Label13(cell).SetContainer(&Frame4);
    Label13(cell).Move(left, top, 500, 255);
    Label13(cell).SetCaption(text);
  }
  // Cells the cation guidelines do not use.
  for (int cell = 4; cell <= 6; ++cell) {
    Label13(cell).SetContainer(&Frame4);
    Label13(cell).Move(60, 1900 + 300 * (cell - 4), 500, 255);
    Label13(cell).SetVisible(false);
  }
  ui::PutTabOrderInReadingOrder(*this);
  On().Load = [this] {
    // A fresh window counts as not accepted until Continue is clicked.
    ContinueFlag = core::FlagFalse;
    Form_Load();
  };
}

bool Frm_OptimDUCrvp::Layered() const { return state_.PlantConfig.CationLayout == core::cation_layout::WacSacLayered; }

void Frm_OptimDUCrvp::Form_Load() {
  state_.RunState.ActiveForm = Name();
  const auto seps = Separators();
  const auto& regen = state_.RegenInput;
  const bool hcl = state_.PlantConfig.AcidType == core::acid::Hcl;
  const double conc = hcl ? regen.HclConc : regen.H2so4Conc;
  if (core::IsSet(state_.UnitSystem.Metric)) {
    // The unit also names the acid's strength: a concentration of 30 gives "liters 30%".
    Label2(8).SetCaption("liters " + core::DoubleText(conc, seps) + "%");
  } else {
    for (int i : {3, 4, 6}) Label2(i).SetCaption("gals");
    Label2(7).SetCaption("lbs 100%");
    Label2(8).SetCaption("gals " + core::DoubleText(conc, seps) + "%");
    for (int i : {9, 10}) Label2(i).SetCaption("kgr/ft3 *");
    Label2(11).SetCaption("lbs/ft3 resin in Na-form");
    Label8.SetVisible(true);
  }
  Label1(10).SetCaption(std::string(hcl ? "HCl" : "H2SO4") + " amount");
  // The WAC share is an entry just for a layered bed, so its box, caption and unit are disabled
  // for separate vessels.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1(1), &Label1(1), &Label2(2)}) {
    c->SetEnabled(Layered());
  }
  // A trial is driven either by the ratio or by the acid itself. A performance evaluation hides
  // the ratio row and opens the amount and volume boxes; a design run does the opposite.
  const bool evaluation = PerformanceEvaluation();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1(7), &Label2(0), &Text1(7)}) {
    c->SetVisible(!evaluation);
  }
  for (int i : {2, 3}) Text1(i).SetEnabled(evaluation);
  Label1(10).SetEnabled(evaluation);
}

bool Frm_OptimDUCrvp::CheckDucRvpInputs() {
  const bool ratioShown = !PerformanceEvaluation();
  // The list holds the boxes that are entries in this run. A layered design gives 0, 1, 5, 6, 7;
  // separate vessels in a performance evaluation give 0, 2, 3, 5, 6.
  std::vector<int> boxes = {0, 5, 6};
  if (Layered()) boxes.insert(boxes.begin() + 1, 1);
  if (ratioShown) boxes.push_back(7);
  // The amount boxes the engineer fills in a performance evaluation.
  if (PerformanceEvaluation()) boxes.insert(boxes.end(), {2, 3});
  // Boxes 2 and 3 were appended at the end; sorting makes the lowest-numbered bad box the one
  // reported.
  std::sort(boxes.begin(), boxes.end());
  for (int box : boxes) {
    if (!Numeric(box)) {
      Tell(core::Msg::InvalidNumber);
      FocusBox(box);
      return false;
    }
  }
  // From here the boxes are known to hold numbers. The range tests do not stop at the first
  // failure, so the messages follow one another and the focus stays in the last box reported.
  bool ok = true;
  auto refuse = [&](int box, int message) {
    Tell(message);
    FocusBox(box);
    ok = false;
  };
  for (int box : {5, 6}) {
    if (!SafetyCoefficientInRange(Value(box))) refuse(box, core::Msg::SafetyCoefficientOutOfRange);
  }
  // A hidden ratio box is not the engineer's entry: it is not checked.
  if (ratioShown) {
    // Ratios from 105 to 200 pass silently. 250 passes if the engineer confirms it, while 320
    // brings the same question and is then refused whatever the answer.
    const double ratio = Value(7);
    if (ratio < 105) refuse(7, core::Msg::RegenRatioBelow105);
    if (ratio > 200) {
      if (!Ask(core::Msg::RegenRatioQuiteHigh)) ok = false;
      FocusBox(7);
    }
    if (ratio > 300) refuse(7, core::Msg::InputNotAccepted);
  }
  if (!(Value(0) > 0)) refuse(0, core::Msg::InputNotAccepted);
  if (Layered() && !(Value(1) > 0)) refuse(1, core::Msg::InputNotAccepted);
  if (PerformanceEvaluation() && !(Value(2) > 0)) refuse(2, core::Msg::InputNotAccepted);
  return ok;
}

bool Frm_OptimDUCrvp::CmdCalc_Click() {
  errorFlag_ = false;
  // A new calculation withdraws an earlier acceptance, even if the check below fails.
  ContinueFlag = core::FlagFalse;
  if (!CheckDucRvpInputs()) {
    errorFlag_ = true;
    return false;
  }
  const bool unlocked = core::IsSet(state_.RunState.Unlocked);
  const double maxLeak = unlocked ? stores_.ReadDefaultValue(core::Defaults::MaxWacEndpointOverrun) : 80;
  bool valid = true;
  const double leak = Value(0);
  // The upper limit is compared in single precision, so that rounding does not refuse an entry
  // equal to it. A limit of 80.1 once held as a float reads 80.0999985, and as doubles an entry of
  // 80.1 would exceed it.
  if (leak < 10 || static_cast<float>(leak) > static_cast<float>(maxLeak)) {
    Tell(core::Msg::AlkLeakageEndpointRange);
    FocusBox(0);
    valid = false;
  }
  if (Layered()) {
    const double low = unlocked ? stores_.ReadDefaultValue(core::Defaults::MinWacShareLbc) : 35;
    // Both ends belong to the range: with the locked limits 35 and 60 pass and 60.5 is refused.
    if (Value(1) < low || Value(1) > 60) {
      Tell(core::Msg::WeakResinProportionRange);
      FocusBox(1);
      valid = false;
    }
  }
  core::StepGuard step(Skips());
  // Continue evaluates what Calculate passed: a refused trial leaves it disabled.
  step.Run([&] { CmdContinue.SetEnabled(valid); });
  step.Run([&] { stores_.WriteRegenValue(RegVa::WacSafetyCoefficient, Value(5)); });
  step.Run([&] { stores_.WriteRegenValue(RegVa::SacSafetyCoefficient, Value(6)); });
  step.Run([&] { stores_.WriteRegenValue(RegVa::CationRegenRatio, Value(7)); });
  step.Run([&] { stores_.WriteRegenValue(RegVa::CationAcidAmount, Value(2)); });
  step.Run([&] { stores_.WriteRegenValue(RegVa::CationAcidVolume, Value(3)); });
  // A trial outside the limits leaves the window open with the focus in the box to correct.
  if (valid) Hide();
  return valid;
}

void Frm_OptimDUCrvp::CmdContinue_Click() {
  ContinueFlag = core::FlagTrue;
  Hide();
}

void Frm_OptimDUCrvp::FillGuidelines() {
  const bool unlocked = core::IsSet(state_.RunState.Unlocked);
  // This must show the same limit that CmdCalc_Click enforces, from the same default or the fixed
  // 80.
  Label13(3).SetCaption(
      unlocked ? core::DoubleText(stores_.ReadDefaultValue(core::Defaults::MaxWacEndpointOverrun), Separators())
               : "80");
}

}  // namespace plz::input
