/*
 * Lays out and runs the part of a trial window that does not depend on the train. The derived
 * constructor calls BuildRows, which also fixes the label arrays that results and optimum values
 * go to. The calculation then calls Open, fills the boxes and gives the engineer a turn with
 * TakeTurn, which lasts until the window hides. Calculate, Continue and the guideline texts are
 * left to the derived window, and ContinueFlag tells the calculation whether the trial was
 * accepted. Leaving the mass or volume box converts its amount into the other one.
 */
#include "input/duobed/ExistingDuoBedForm.h"

#include <cmath>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

constexpr int kExistingRowHeight = 285;
constexpr int kExistingCaptionWidth = 2900;
constexpr int kExistingUnitLeft = 3000;
constexpr int kExistingUnitWidth = 1500;
// The columns must not overlap: captions end at 60 + 2900 = 2960, units run from 3000 to 4500,
// cells from 4550 to 5650 and green cells from 5700 to 6700.
constexpr int kCellLeft = 4550;
constexpr int kCellWidth = 1100;
constexpr int kGreenLeft = 5700;
const ui::Colour kPaleGreen = ui::Rgb(192, 255, 192);
constexpr int kNarrowWidth = 10100;
constexpr int kWideWidth = 11400;

}  // namespace

ExistingDuoBedForm::ExistingDuoBedForm(ui::Ui& ui, const shell::WindowContext& context, const char* name)
    : Form(ui, name),
      state_(context.State),
      stores_(context.Stores),
      messages_(context.Messages),
      messageInputs_(context.MessageInputs),
      services_(context.Services) {
  SetBorderStyle(3);
  SetWidth(kNarrowWidth);
  On().Activate = [this] { Form_Activate(); };
  // A derived window that assigns its own Load handler has to clear the flag there itself.
  On().Load = [this] { ContinueFlag = core::FlagFalse; };
  // Only closing the project unloads the window.
  On().Unload = [this](bool& cancel) { cancel = !core::IsSet(state_.RunState.ProgramUnload); };
  CmdCalc.On().Click = [this](int) { CmdCalc_Click(); };
  CmdContinue.On().Click = [this](int) { CmdContinue_Click(); };
  CmdGuide.On().Click = [this](int) {
    ui::Frame& panel = GuidelinePanel();
    if (panel.Visible()) {
      panel.SetVisible(false);
      return;
    }
    // The panel opens before its values are filled in, so a failure while filling still leaves it
    // open.
    panel.SetVisible(true);
    core::SkipOnFailure(Skips(), [&] { FillGuidelines(); });
  };
  CmdCalc.SetCaption("C&alculate");
  CmdContinue.SetCaption("&Continue");
  CmdGuide.SetCaption("&Guidelines");
  Text1.On().Click = [this](int index) { FocusBox(index); };
  Text1.On().GotFocus = [this](int index) {
    // Text that the calculation put in the box does not count as typed; the mark starts afresh
    // with each focus.
    edited_[static_cast<std::size_t>(index)] = false;
    Text1(index).SetSelStart(0);
    Text1(index).SetSelLength(static_cast<int>(Text1(index).Text().size()));
  };
  Text1.On().Change = [this](int index) { edited_[static_cast<std::size_t>(index)] = true; };
  Text1.On().LostFocus = [this](int index) { Text1_LostFocus(index); };
  // Everything starts hidden, and BuildRows shows just the boxes and captions that a row names.
  for (int i = 0; i <= 11; ++i) Text1(i).SetVisible(false);
  for (int i = 0; i <= 19; ++i) Label1(i).SetVisible(false);
  Frame2.SetVisible(false);
}

int ExistingDuoBedForm::BuildRows(ui::Frame& table, const std::vector<RowSpec>& rows,
                                  ui::ControlArray<ui::Label>& units, ui::ControlArray<ui::Label>& results,
                                  ui::ControlArray<ui::Label>& optimum, ui::Colour boxBack, int optimumLeft) {
  // SetResult, Result and SetOptimum go through these pointers, so BuildRows has to run before the
  // first of them.
  results_ = &results;
  optimum_ = &optimum;
  for (int i = units.LBound(); i <= units.UBound(); ++i) units(i).SetVisible(false);
  for (int i = results.LBound(); i <= results.UBound(); ++i) {
    results(i).SetContainer(&table);
    results(i).SetVisible(false);
    results(i).SetAlignment(1);
    results(i).SetBackColor(ui::Rgb(255, 255, 255));
  }
  for (int i = optimum.LBound(); i <= optimum.UBound(); ++i) {
    optimum(i).SetContainer(&Frame2);
    optimum(i).SetAlignment(1);
  }
  int top = 240;
  // Rows follow the order of the list, not their indices: row n, counted from 0, stands at 240 +
  // 285 * n.
  for (const RowSpec& r : rows) {
    if (r.Caption >= 0) {
      ui::Label& c = Label1(r.Caption);
      c.SetContainer(&table);
      c.SetVisible(true);
      c.Move(60, top, kExistingCaptionWidth, kExistingRowHeight - 30);
      c.SetCaption(r.Text);
      c.SetFontBold(r.Heading);
    }
    if (r.Unit >= 0) {
      ui::Label& u = units(r.Unit);
      u.SetContainer(&table);
      u.SetVisible(true);
      u.Move(kExistingUnitLeft, top, kExistingUnitWidth, kExistingRowHeight - 30);
      u.SetCaption(r.MetricUnit);
    }
    if (r.Box >= 0) {
      ui::TextBox& b = Text1(r.Box);
      b.SetContainer(&table);
      b.SetVisible(true);
      b.Move(kCellLeft, top - 15, kCellWidth, kExistingRowHeight);
      b.SetBackColor(boxBack);
      b.SetForeColor(ui::Rgb(255, 255, 0));
      b.SetAlignment(1);
    }
    if (r.Result >= 0) {
      ui::Label& l = results(r.Result);
      l.SetVisible(true);
      l.Move(kCellLeft, top, kCellWidth, kExistingRowHeight - 30);
    }
    // A green cell is a second label from the results array, so one row can show two results: with
    // Result 1 and Green 9, cell 1 stands at 4550 and cell 9 at 5700.
    if (r.Green >= 0) {
      ui::Label& l = results(r.Green);
      l.SetVisible(true);
      l.Move(kGreenLeft, top, kCellWidth - 100, kExistingRowHeight - 30);
      l.SetBackColor(kPaleGreen);
    }
    if (r.Optimum >= 0) optimum(r.Optimum).Move(60, top, 1000, kExistingRowHeight - 30);
    top += kExistingRowHeight;
  }
  // The frame keeps the left edge that the window gave it beforehand; its width is 5700 + 1100 =
  // 6800.
  table.Move(table.Left(), 120, kGreenLeft + kCellWidth, top + 120);
  Frame2.Move(optimumLeft, 120, 1150, top + 120);
  SetClientSize(kNarrowWidth - 120, top + 240);
  return top + 240;
}

void ExistingDuoBedForm::Open(design::DesignContext& ctx) {
  design_ = &ctx;
  Load();
}

void ExistingDuoBedForm::SetWide(bool withOptimum) {
  // The optimum column lies beyond the narrow width, so the width and the column's visibility
  // change together.
  SetWidth(withOptimum ? kWideWidth : kNarrowWidth);
  Frame2.SetVisible(withOptimum);
}

void ExistingDuoBedForm::TakeTurn() {
  // A window already on screen is hidden first so that it can be shown modally. Show(true) comes
  // back once a handler hides the window, which ends the turn.
  Hide();
  Show(true);
}

void ExistingDuoBedForm::Calc() {
  if (!CmdCalc_Click()) TakeTurn();
}

void ExistingDuoBedForm::Continue() { CmdContinue_Click(); }

core::NumberSeparators ExistingDuoBedForm::Separators() const {
  return core::SeparatorsFor(state_.RunState.DecimalSeparator);
}

double ExistingDuoBedForm::Value(int box) const { return core::ParseNumber(Text1(box).Text(), Separators()); }

bool ExistingDuoBedForm::Numeric(int box) const {
  const std::string text = Text1(box).Text();
  // An empty or blank box passes here; whether it is acceptable is left to the range tests on its
  // value.
  const auto first = text.find_first_not_of(' ');
  // A number beyond any plant (1e308, 1e-320) or with a stray thousands separator ("1,5") is
  // refused like letters: the calculation could only stop on it or misread it.
  return first == std::string::npos || core::ReadPlainNumber(text, Separators()).has_value();
}

bool ExistingDuoBedForm::Ask(int number) {
  messages_.TheMessage().Number = number;
  messages_.ShowMessage();
  // Any answer but No counts as consent, including that of a message which offers no choice.
  return !messages_.TheMessage().Answered(ui::mb::No);
}

void ExistingDuoBedForm::Tell(int number) {
  messages_.TheMessage().Number = number;
  messages_.ShowMessage();
}

void ExistingDuoBedForm::FocusBox(int box) {
  // Where the focus cannot be set, the selection is skipped with it and the caller goes on.
  core::SkipOnFailure(Skips(), [&] {
    Text1(box).SetFocus();
    Text1(box).SetSelStart(0);
    Text1(box).SetSelLength(static_cast<int>(Text1(box).Text().size()));
  });
}

bool ExistingDuoBedForm::KeepSameData() const { return design_ != nullptr && design_->Host.KeepSameData(); }

bool ExistingDuoBedForm::PerformanceEvaluation() const {
  return state_.RunState.DesignType == core::design_type::Evaluation;
}

void ExistingDuoBedForm::Form_Activate() {
  state_.RunState.ActiveForm = Name();
  ContinueFlag = core::FlagFalse;
  core::SkipOnFailure(Skips(), [&] { services_.CenterOnMainFormHigh(*this); });
}

void ExistingDuoBedForm::Text1_LostFocus(int index) {
  if (index != 2 && index != 3) return;
  // Only a box the engineer changed fills the other one; a text that is no number is left for
  // Calculate to refuse, and what the other box holds stays.
  if (!edited_[static_cast<std::size_t>(index)]) return;
  edited_[static_cast<std::size_t>(index)] = false;
  if (!core::ReadPlainPositive(Text1(index).Text(), Separators())) return;
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  // Metric mass is in kg while the strength is in g/l, hence the factor 1000.
  const double k = metric ? 1000 : 1;
  const double s = SolutionStrength();
  const double w = static_cast<double>(state_.UnitSystem.WaterVolume);
  const double m = static_cast<double>(state_.UnitSystem.Mass);
  const double v = Value(index);
  // Written as negations so that a value that is not a number is turned away too; a zero strength
  // would divide by zero.
  if (!(v > 0) || !(s > 0)) return;
  // The two formulas are inverses. Metric, with both unit factors 1 and a strength of 50 g/l, 2000
  // liters give 2000 * 50 / 1000 = 100 kg, and 100 kg give 100 / 0.05 = 2000 liters.
  const double other = index == 3 ? v / w * s / k / m : m * v / (s / k) * w;
  // An amount beyond any number leaves the other box as it was; the trial's check refuses it.
  if (!std::isfinite(other) || std::fabs(other) > 1e15) return;
  const int filled = index == 3 ? 2 : 3;
  Text1(filled).SetText(core::Format(other, "###0", Separators()));
  // The filled figure is rounded and must not be converted back: 33 liters at 50 g/l show as 2 kg,
  // which would return as 40 liters.
  edited_[static_cast<std::size_t>(filled)] = false;
}

}  // namespace plz::input
