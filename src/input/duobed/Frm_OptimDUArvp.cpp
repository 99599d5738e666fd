/*
 * Lets the engineer try out a weak and strong base anion train on given vessels and judges the
 * outcome. Form_Load fits units, captions and open boxes to the project. Calculate checks the
 * boxes, stores the trial and hides the window, which hands control back to the calculation.
 * Continue then holds the results in the anion train record against the limits for regeneration
 * ratio, organic load and caustic per silica. It sets ContinueFlag when they pass or when the
 * engineer keeps the design despite a warning; otherwise the trial goes round again.
 */
#include "input/duobed/Frm_OptimDUArvp.h"

#include <algorithm>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/DesignRecords.h"
#include "design/ModCalc_DUArvp.h"
#include "design/ResinSlots.h"
#include "resins/SbaResinModel.h"
#include "resins/WbaResinModel.h"
#include "shell/FormNames.h"
#include "ui/TabOrder.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

namespace RegVa = core::StoRegVa;
namespace W = core::StoWarn;

const ui::Colour kDarkBlue = ui::Rgb(0, 0, 192);

}  // namespace

Frm_OptimDUArvp::Frm_OptimDUArvp(ui::Ui& ui, const shell::WindowContext& context)
    : ExistingDuoBedForm(ui, context, shell::form::Frm_OptimDUArvp) {
  SetCaption(" Weak and Strong base anion exchangers - Assisted manual design");
  Label10.Move(120, 1500, 2800, 255);
  Label10.SetCaption("Cation exchanger(s)");
  Label10.SetFontBold(true);
  Label5.Move(120, 1800, 2800, 255);
  Label5.SetCaption("Potential gross throughput");
  Label2.Move(120, 2100, 1200, 255);
  Label2.SetAlignment(1);
  Label3.Move(1400, 2100, 800, 255);
  Label3.SetCaption("m3");
  // Set before BuildRows, which keeps the frame's left edge: 3100 + 6800 = 9900, just short of the
  // optimum column at 10000.
  Frame5.SetLeft(3100);
  // The fields are caption, text, unit label, metric unit, box, result, green cell, optimum cell
  // and heading. The ratio row names both box 11 and result 8, which share one place; Form_Load
  // shows one of them. Units are the metric ones, and Form_Load overwrites those that differ.
  const std::vector<RowSpec> rows = {
      {18, "WBA", -1, "", -1, -1, -1, -1, true},
      {16, "Safety coefficient", -1, "", 9, -1, -1, 4, false},
      {0, "FMA leakage at end-point", 0, "%", 0, -1, -1, 1, false},
      {1, "WBA proportion in the layered bed", 1, "%", 1, -1, -1, 0, false},
      {2, "Potential gross throughput", 2, "m3", -1, 0, -1, 5, false},
      {3, "Organic load as KMnO4", 3, "g/l", -1, 1, 9, 3, false},
      {4, "Operating capacity", 5, "meq/l", -1, -1, 13, 2, false},
      {19, "SBA", -1, "", -1, -1, -1, -1, true},
      {17, "Safety coefficient", -1, "", 10, -1, -1, 12, false},
      {5, "Potential gross throughput", 4, "m3", -1, 2, -1, 13, false},
      {7, "Regenerant dosage as 100%", 15, "g/l", -1, 15, -1, 7, false},
      {6, "Organic load as KMnO4", 6, "g/l", -1, 3, 10, 8, false},
      {8, "Silica load as SiO2", 7, "g/l", -1, 4, 11, 9, false},
      {9, "NaOH level vs. Silica load", 9, "g/g", -1, 5, 12, 10, false},
      {10, "Silica leakage as SiO2", 8, "mg/l", -1, 6, -1, 11, false},
      {11, "Operating capacity", 13, "meq/l", -1, -1, 14, 6, false},
      {15, "Overall Potential gross throughput", 10, "m3", -1, 7, -1, 14, true},
      {12, "Regeneration ratio to stoichiometry", 14, "%", 11, 8, -1, 15, false},
      {13, "NaOH amount", 11, "kg 100%", 2, -1, -1, -1, false},
      {-1, "", 12, "liters", 3, -1, -1, -1, false},
      {14, "Dump step as % of total NaOH", -1, "", 4, -1, -1, -1, false},
  };
  // With 21 rows the height is 240 + 21 * 285 + 240 = 6465, which puts the upper buttons at 5565
  // and Guidelines at 6015. A row added to the list moves them down.
  const int height = BuildRows(Frame5, rows, Label6, Label7, Label15, kDarkBlue, 10000);
  Label16.SetContainer(&Frame2);
  Label16.Move(60, 0, 1000, 240);
  Label16.SetCaption("Plenzo' Optimum");
  CmdCalc.Move(300, height - 900, 1200, 375);
  CmdContinue.Move(1600, height - 900, 1200, 375);
  CmdGuide.Move(300, height - 450, 1200, 375);
  // The guidelines over the left part.
  Frame1.Move(85, 120, 3000, height - 1100);
  Frame1.SetVisible(false);
  Label4.SetContainer(&Frame1);
  Label4.Move(60, 240, 2880, 1400);
  Label4.SetWordWrap(true);
  // A doubled ampersand shows as one; a single one would mark an access key.
  Label4.SetCaption(
      "Enter values in the blue boxes, then click Calculate several times. Compare the gross throughputs of WBA "
      "&& SBA. Be aware of organic && SiO2 loadings. Values in the green boxes are based on the Overall potential "
      "gross throughput.");
  const char* captions[] = {"Ratio WBA to total volume", "FMA leakage at end-point", "Max organic load on WBA",
                            "Max organic load on SBA", "NaOH level versus SiO2 load"};
  for (int i = 0; i < 5; ++i) {
    Label12(i).SetContainer(&Frame1);
    Label12(i).Move(60, 1700 + 300 * i, 1700, 255);
    Label12(i).SetCaption(captions[i]);
  }
  // Matches the captions by position: the bed ratio goes to Label13(2), the leakage to 8, the two
  // organic loads to 4 and 5, and the silica ratio to 6. Labels 7 and 3 are the upper ends of the
  // first two ranges.
  const int minCell[] = {2, 8, 4, 5, 6};
  for (int i = 0; i < 5; ++i) {
    Label13(minCell[i]).SetContainer(&Frame1);
    Label13(minCell[i]).Move(1800, 1700 + 300 * i, 500, 255);
  }
  Label13(7).SetContainer(&Frame1);
  Label13(7).Move(2350, 1700, 500, 255);
  Label13(3).SetContainer(&Frame1);
  Label13(3).Move(2350, 2000, 500, 255);
  // The 35, 60 and 80 repeat the fixed limits in CmdCalc_Click and have to change with them.
  Label13(2).SetCaption("35");
  Label13(7).SetCaption("60");
  Label13(8).SetCaption("1");
  Label13(3).SetCaption("80");
  // Comes after the last placement, since reading order depends on where the controls stand.
  ui::PutTabOrderInReadingOrder(*this);
  // Takes the place of the base class's Load handler, so it clears the flag as well.
  On().Load = [this] {
    ContinueFlag = core::FlagFalse;
    Form_Load();
  };
}

bool Frm_OptimDUArvp::Layered() const {
  return state_.PlantConfig.AnionLayout == core::anion_layout::WbaSbaLayered && !PerformanceEvaluation();
}

void Frm_OptimDUArvp::Form_Load() {
  state_.RunState.ActiveForm = Name();
  const auto seps = Separators();
  const auto& regen = state_.RegenInput;
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  if (metric) {
    Text1(4).SetText("0");
    // The degree sign is two UTF-8 bytes. The literal is split before the C because C is a hex
    // digit and would be read as part of the escape; the same holds for the F below.
    Label1(13).SetCaption("NaOH amount " + core::DoubleText(regen.RegenTempC, seps) +
                          "\xC2\xB0"
                          "C");
    Label6(12).SetCaption("liters " + core::DoubleText(regen.NaohConc, seps) + "%");
  } else {
    for (int i : {2, 4, 10}) Label6(i).SetCaption("gals");
    Label3.SetCaption("gals");
    Label6(8).SetCaption("ppm");
    Label1(3).SetCaption("Organic load as TOC");
    Label1(6).SetCaption("Organic load as TOC");
    Label6(11).SetCaption("lbs 100%");
    Label6(12).SetCaption("gals " + core::DoubleText(regen.NaohConc, seps) + "%");
    Label1(13).SetCaption("NaOH amount " + core::DoubleText(regen.RegenTempF, seps) +
                          "\xC2\xB0"
                          "F");
    Label6(15).SetCaption("lbs/ft3");
    // The capacities are shown in thousands of grains.
    for (int i : {5, 13}) Label6(i).SetCaption("kgr/ft3");
  }
  // Here the layout alone decides, also in a performance evaluation. The disabled box 4 is then
  // left out of the checks, which ask whether it is enabled.
  if (state_.PlantConfig.AnionLayout == core::anion_layout::WbaSbaLayered) {
    Label1(14).SetEnabled(false);
    Text1(4).SetEnabled(false);
    Text1(4).SetText("0");
  }
  const bool evaluation = PerformanceEvaluation();
  // In a performance evaluation the engineer enters the caustic amount and the ratio is a result;
  // otherwise the ratio is entered and the mass and volume boxes are closed.
  Text1(11).SetVisible(!evaluation);
  Label7(8).SetVisible(evaluation);
  for (int i : {2, 3}) Text1(i).SetEnabled(evaluation);
  Label1(13).SetEnabled(evaluation);
  // The WBA share row only for a layered bed outside the performance evaluation.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1(1), &Label1(1), &Label6(1), &Label15(0)}) {
    c->SetVisible(Layered());
  }
  Text1(1).SetEnabled(false);
}

// The checks of the boxes the engineer sees; true when they pass.
bool Frm_OptimDUArvp::CheckDuaRvpInputs() {
  const bool ratioShown = !PerformanceEvaluation();
  std::vector<int> boxes = {0, 2, 3, 9, 10};
  if (Layered()) boxes.push_back(1);
  if (ratioShown) boxes.push_back(11);
  // The dump step, where the engineer can change it.
  if (Text1(4).Enabled()) boxes.push_back(4);
  // Sorted so that the lowest box that is no number is reported first: a layered bed with its dump
  // step closed gives 0, 1, 2, 3, 9, 10, 11. The check stops at the first one, as the range tests
  // need numbers.
  std::sort(boxes.begin(), boxes.end());
  for (int box : boxes) {
    if (!Numeric(box)) {
      Tell(core::Msg::InvalidNumber);
      FocusBox(box);
      return false;
    }
  }
  bool ok = true;
  // Unlike the number check, the range tests go on after a refusal: each one shows its message,
  // and the focus ends in the last box refused.
  auto refuse = [&](int box, int message) {
    Tell(message);
    FocusBox(box);
    ok = false;
  };
  for (int box : {10, 9}) {
    if (!SafetyCoefficientInRange(Value(box))) refuse(box, core::Msg::SafetyCoefficientOutOfRange);
  }
  // A hidden ratio box holds what the calculation wrote: it is not the engineer's entry.
  if (ratioShown) {
    if (Value(11) < 110) refuse(11, core::Msg::RegenRatioMinimumOrganics);
    // Above 300 is a question, not a refusal: 320 passes unless the answer is No. Either way the
    // focus goes to the box.
    if (Value(11) > 300) {
      if (!Ask(core::Msg::RegenRatioQuiteHigh)) ok = false;
      FocusBox(11);
    }
  }
  // The negated comparison also refuses a value that is not a number.
  if (!(Value(0) > 0)) refuse(0, core::Msg::InputNotAccepted);
  if (Layered() && !(Value(1) > 0)) refuse(1, core::Msg::InputNotAccepted);
  if (PerformanceEvaluation() && !(Value(2) > 0)) refuse(2, core::Msg::InputNotAccepted);
  // A share of the caustic.
  if (Text1(4).Enabled() && !(Value(4) >= 0 && Value(4) < 100)) refuse(4, core::Msg::InputNotAccepted);
  return ok;
}

bool Frm_OptimDUArvp::CmdCalc_Click() {
  errorFlag_ = false;
  const bool unlocked = core::IsSet(state_.RunState.Unlocked);
  // An unlocked program takes its limits from the stored defaults, a locked one uses 80 here and
  // 60 for the resin share.
  const double maxLeak = unlocked ? stores_.ReadDefaultValue(core::Defaults::MaxWbaEndpointOverrun) : 80;
  // A trial that fails here is not stored at all. The range refusals further down only clear
  // valid: the boxes are still stored and the window stays open for correction.
  if (!CheckDuaRvpInputs()) {
    errorFlag_ = true;
    return false;
  }
  bool valid = true;
  core::StepGuard step(Skips());
  const double leak = Value(0);
  // Compared in single precision, so that a rounding tail such as 80.00000001 still counts as 80.
  if (leak < 0 || static_cast<float>(leak) > static_cast<float>(maxLeak)) {
    Tell(core::Msg::FmaLeakageEndpointRange);
    FocusBox(0);
    valid = false;
  }
  if (Layered()) {
    const double top = unlocked ? stores_.ReadDefaultValue(core::Defaults::MaxWbaShareLba) : 60;
    if (Value(1) < 35 || Value(1) > top) {
      Tell(core::Msg::WeakResinProportionRange);
      FocusBox(1);
      valid = false;
    }
  }
  // Continue evaluates what Calculate passed: a refused trial leaves it disabled.
  step.Run([&] { CmdContinue.SetEnabled(valid); });
  step.Run([&] { stores_.WriteRegenValue(RegVa::SbaSafetyCoefficient, Value(10)); });
  step.Run([&] { stores_.WriteRegenValue(RegVa::WbaSafetyCoefficient, Value(9)); });
  step.Run([&] { stores_.WriteRegenValue(RegVa::AnionNaohAmount, Value(2)); });
  step.Run([&] { stores_.WriteRegenValue(RegVa::ExistingAnionBox3, Value(3)); });
  step.Run([&] { stores_.WriteRegenValue(RegVa::ExistingAnionBox4, Value(4)); });
  // Hiding ends the modal turn and lets the calculation go on with the trial.
  if (valid && !KeepSameData()) Hide();
  return valid;
}

void Frm_OptimDUArvp::CmdContinue_Click() {
  design::DesignContext* ctx = Design();
  if (ctx == nullptr) return;
  design::AnionTrainRvp& r = ctx->Records.AnionTrainRvp;
  core::StepGuard step(Skips());
  // The smaller bed limits the pair: with 500 and 420, both are set to 420 in the record before
  // the minimum ratio is worked out and the checks run.
  const double pair = std::min(r.WbaThroughput, r.SbaThroughput);
  r.WbaThroughput = r.SbaThroughput = pair;
  const double minimum = design::AnionMinimumRatio(*ctx);
  // One percent of tolerance: with 120 in the box the question comes only above 121.2, so a
  // minimum of 121 passes and 122 asks.
  if (minimum > 1.01 * Value(11)) {
    // The value has to be set before the message that quotes it is shown; the lambda keeps its own
    // copy of the text.
    messageInputs_.SetValue("MinRatio", [text = core::Format(minimum, "##0", Separators())] { return text; });
    if (Ask(core::Msg::RegenRatioBelowDerivedMinimum)) {
      stores_.WriteWarnFlag(W::AnionRegenRatioLow, 1);
    } else {
      // The engineer changes the trial, also in a run with the same parameters.
      FocusBox(11);
      if (KeepSameData()) TakeTurn();
      return;
    }
  }
  step.Run([&] { stores_.WriteRegenValue(RegVa::WbaSafetyCoefficient, Value(9)); });
  step.Run([&] { stores_.WriteRegenValue(RegVa::SbaSafetyCoefficient, Value(10)); });
  step.Run([&] { design::CheckTrainNaohToSilicaExisting(*ctx); });
  // Clears what an earlier Continue left, so that the flags describe this trial alone.
  stores_.WriteWarnFlag(W::NaohLowForSilica, 0);
  stores_.WriteWarnFlag(W::AnionOrganicLoadHigh, 0);
  bool accepted = true;
  // A check answers -1 when the load is within limits, so both start as passed.
  std::int16_t wba = -1, sba = -1;
  step.Run([&] { wba = design::CheckTrainOrganicsExisting(*ctx, 1); });
  step.Run([&] { sba = design::CheckTrainOrganicsExisting(*ctx, 2); });
  if (!(wba == -1 && sba == -1)) {
    // OutOfRange gives -1 when the design is kept, which is then recorded as a warning, and 0 when
    // the engineer wants to change it.
    if (OutOfRange(1) == -1) {
      stores_.WriteWarnFlag(W::AnionOrganicLoadHigh, 1);
    } else {
      accepted = false;
    }
  }
  // Stays 0 when the resin model cannot be read, and then no silica warning arises.
  double minRatio = 0;
  step.Run([&] { minRatio = ctx->Slots.Sba.Get<resins::SbaResinModel>().MinNaOHtoSi; });
  if (r.NaOHToSilica < minRatio) {
    if (OutOfRange(2) == -1) {
      stores_.WriteWarnFlag(W::NaohLowForSilica, 1);
    } else {
      accepted = false;
    }
  }
  if (accepted) {
    ContinueFlag = core::FlagTrue;
  } else {
    // Stores the boxes again and hides the window while ContinueFlag stays unset, so the
    // calculation does not take the trial as accepted.
    CmdCalc_Click();
  }
  if (!KeepSameData()) Hide();
}

std::int16_t Frm_OptimDUArvp::OutOfRange(std::int16_t kind) {
  design::DesignContext* ctx = Design();
  if (ctx == nullptr) return -1;
  // The trial window makes way before the warning is shown.
  Hide();
  design::AnionWarning w;
  w.Kind = kind;
  const design::AnionTrainRvp& r = ctx->Records.AnionTrainRvp;
  const double org = static_cast<double>(state_.UnitSystem.Organics);
  core::SkipOnFailure(Skips(), [&] {
    auto& wba = ctx->Slots.Wba.Get<resins::WbaResinModel>();
    auto& sba = ctx->Slots.Sba.Get<resins::SbaResinModel>();
    if (kind == 1) {
      w.HighlightWba = design::CheckTrainOrganicsExisting(*ctx, 1) == 0;
      w.HighlightLoad = design::CheckTrainOrganicsExisting(*ctx, 2) == 0;
    } else {
      w.HighlightSilica = r.NaOHToSilica < sba.MinNaOHtoSi;
    }
    // Organic loads and their limits are divided by the organics factor to stand in the project's
    // unit; the silica figures go in as they are.
    w.Cells = {r.WbaOrganicLoad / org, wba.MaxOrgWBA / org, r.SbaOrganicLoad / org, sba.MaxOrgSBA / org,
               r.SilicaLoadPerLitre,   r.NaOHToSilica,      sba.MinNaOHtoSi,        sba.OrgSBAbrine / org};
  });
  // In a re-run with the same parameters the warning is answered No unseen: the design is kept.
  w.KeepWithoutAsking = KeepSameData();
  const std::int16_t ack = ctx->Host.ShowAnionWarning(w);
  return ack != 0 ? -1 : 0;
}

void Frm_OptimDUArvp::FillGuidelines() {
  const auto seps = Separators();
  const bool unlocked = core::IsSet(state_.RunState.Unlocked);
  // Needs no design, so it is filled in before the test below; the resin limits do need one.
  Label13(3).SetCaption(
      unlocked ? core::DoubleText(stores_.ReadDefaultValue(core::Defaults::MaxWbaEndpointOverrun), seps) : "80");
  design::DesignContext* ctx = Design();
  if (ctx == nullptr) return;
  const double org = static_cast<double>(state_.UnitSystem.Organics);
  auto& wba = ctx->Slots.Wba.Get<resins::WbaResinModel>();
  auto& sba = ctx->Slots.Sba.Get<resins::SbaResinModel>();
  Label13(4).SetCaption(core::DoubleText(wba.f_MaxOrgWBA() / org, seps));
  Label13(5).SetCaption(core::DoubleText(sba.f_MaxOrgSBA() / org, seps));
  // The model is given the temperature in Celsius whichever units the window shows.
  Label13(6).SetCaption(core::Format(sba.f_MinNaOHtoSi(state_.RegenInput.RegenTempC), "##0.0", seps));
}

}  // namespace plz::input
