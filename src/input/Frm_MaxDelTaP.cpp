/*
 * Shows the current pressure-drop limit of each resin row beside a custom limit, and stores the
 * custom ones on confirmation. Loading fills the current column from the resin models and the
 * custom column from the custom-value store; a click on a custom cell asks for a new figure. The
 * captions themselves hold the working values, so confirmation parses them back, checks them
 * against a multiple of the current limit, raises low ones to a floor and then writes the records.
 * Cancel writes no record and clears the flag that confirmation sets.
 */
#include "input/Frm_MaxDelTaP.h"

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/FormHelpers.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

// The store record each row writes, and the record it shows at load.
constexpr std::int16_t kRowRecord[Frm_MaxDelTaP::kRows] = {
    core::StoCusPz::MaxDpWac,      core::StoCusPz::MaxDpSac,          core::StoCusPz::MaxDpWba,
    core::StoCusPz::MaxDpSba,      core::StoCusPz::MaxDpPolishCation, core::StoCusPz::MaxDpPolishSba,
    core::StoCusPz::MaxDpScavenger};

}  // namespace

Frm_MaxDelTaP::Frm_MaxDelTaP(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                             shell::MessageRoutine& messages, shell::MessageInputs& messageInputs,
                             shell::WindowServices& services, const InputHooks& hooks)
    : Form(ui, shell::form::Frm_MaxDelTaP),
      state_(state),
      stores_(stores),
      messages_(messages),
      messageInputs_(messageInputs),
      services_(services),
      hooks_(hooks) {
  SetCaption("Pressure drop limitation control");
  SetBorderStyle(3);
  SetClientSize(6900, 4500);
  // The order must match kRowRecord, since the same row index picks the caption here and the
  // record written at OK.
  const char* captions[kRows] = {" Weak Acid Cation exchanger",
                                 " Strong Acid Cation exchanger",
                                 " Weak Base Anion exchanger",
                                 " Strong Base Anion exchanger",
                                 " Mixed-Bed resins",
                                 " SBA polisher",
                                 " Scavenger"};
  for (int i = 0; i < kRows; ++i) {
    const int top = 600 + 360 * i;
    Label1(i).Move(120, top, 3000, 300);
    Label1(i).SetCaption(captions[i]);
    Label2(i).Move(3240, top, 1200, 300);
    Label2(i).SetAlignment(1);
    Label2(i).SetBorderStyle(1);
    Label2(i).SetToolTipText("Value from the Plenzo Database");
    LblCustDP(i).Move(4560, top, 1200, 300);
    LblCustDP(i).SetAlignment(1);
    LblCustDP(i).SetBorderStyle(1);
    LblCustDP(i).SetBackColor(ui::sys::WindowBackground);
  }
  // Row 5 stays hidden until Form_Load finds the layout with separate SAC and SBA polishers;
  // otherwise row 4 alone stands for the polishing vessel.
  Label1(5).SetVisible(false);
  Label2(5).SetVisible(false);
  LblCustDP(5).SetVisible(false);
  Label3.Move(3240, 240, 1200, 300);
  Label3.SetCaption("Current value");
  Label4.Move(4560, 240, 1200, 300);
  Label4.SetCaption("New value");
  Label5.Move(5880, 240, 700, 300);
  Label5.SetCaption("kpa");
  Label6.Move(120, 3200, 6600, 500);
  Label6.SetWordWrap(true);
  Label6.SetForeColor(ui::Rgb(255, 0, 0));
  Label6.SetCaption(
      "C A U T I O N !   Modifying  the  maximum  limits  may lead to excessive pressure drop across the resin "
      "bed. Be careful !");
  CmdOk.Move(1800, 3900, 1200, 400);
  CmdOk.SetCaption("&Ok");
  CmdOk.SetDefault(true);
  CmdCancel.Move(3600, 3900, 1200, 400);
  CmdCancel.SetCaption("&Cancel ");
  CmdCancel.SetCancel(true);
  LblF1.Move(6400, 3950, 400, 300);
  LblF1.SetCaption("F1");
  LblF1.SetToolTipText("Click to display relative help");

  On().Load = [this] { Form_Load(); };
  LblCustDP.On().Click = [this](int index) { LblCustDP_Click(index); };
  CmdOk.On().Click = [this](int) { CmdOk_Click(); };
  CmdCancel.On().Click = [this](int) { CmdCancel_Click(); };
  LblF1.On().Click = [this](int) { services_.OpenHelpIfEnabled(93); };
}

core::NumberSeparators Frm_MaxDelTaP::Separators() const {
  return core::SeparatorsFor(state_.RunState.DecimalSeparator);
}

void Frm_MaxDelTaP::ShowMessage(int number) {
  messages_.TheMessage().Number = number;
  messages_.ShowMessage();
}

void Frm_MaxDelTaP::ShowLimit(int row, ResinDpLimit limit) {
  // A model that cannot be asked leaves the row empty.
  if (!hooks_.ResinPressureDropLimit) return;
  core::SkipOnFailure(Skips(), [&] {
    const auto value = hooks_.ResinPressureDropLimit(limit);
    // The caption is rounded to a whole number and later parsed back as the current limit, so a
    // model value of 99.6 counts as 100 in the check at OK.
    if (value) Label2(row).SetCaption(core::Format(*value, "#,##0", Separators()));
  });
}

void Frm_MaxDelTaP::Form_Load() {
  const core::PlantConfig& plant = state_.PlantConfig;
  if (!core::IsSet(state_.UnitSystem.Metric)) Label5.SetCaption("psi");
  // Rows 0 to 3 describe the working exchangers. They stay empty when a layout code reaches the
  // working mixed bed or the process is di-polishing, and the loop further down then disables
  // their custom cells.
  if (plant.CationLayout < core::layout::WorkingMixedBed && plant.AnionLayout < core::layout::WorkingMixedBed &&
      state_.RunState.ProcessCode != core::process::DiPolishing) {
    ShowLimit(0, ResinDpLimit::Wac);
    ShowLimit(1, ResinDpLimit::Sac);
    ShowLimit(2, ResinDpLimit::Wba);
    ShowLimit(3, ResinDpLimit::Sba);
  }
  ShowLimit(4, ResinDpLimit::MixedBed);
  switch (plant.PolishLayout) {
    case core::polish_layout::SacSbaAfterWba: Label1(4).SetCaption("SAC polisher"); break;
    case core::polish_layout::Wac: Label1(4).SetCaption(" WAC polisher"); break;
    case core::polish_layout::Sac: Label1(4).SetCaption(" SAC polisher"); break;
    case core::polish_layout::SacSba:
      Label1(4).SetCaption("SAC polisher");
      Label1(5).SetVisible(true);
      Label2(5).SetVisible(true);
      LblCustDP(5).SetVisible(true);
      ShowLimit(5, ResinDpLimit::MixedBed);
      break;
    default: break;
  }
  if (core::scavenger::IsPlaced(plant.ScavengerPos)) ShowLimit(6, ResinDpLimit::Scavenger);
  for (int i = 0; i < kRows; ++i) {
    // Runs after the limits are shown, because it reads them from the captions. The negated
    // comparison disables the cell for anything that is not above 0.
    if (!(core::ParseNumber(Label2(i).Caption(), Separators()) > 0)) LblCustDP(i).SetEnabled(false);
  }
  // Stored custom limits; the polishing row shows record 7, then record 5 when it has one.
  const std::pair<std::int16_t, int> shown[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {7, 4}, {5, 4}, {6, 5}, {8, 6}};
  // A stored 0 or less is skipped and leaves the cell as it is. With 80 in record 7 and 100 in
  // record 5, row 4 ends up showing 100.
  for (const auto& [record, row] : shown) {
    const double value = stores_.ReadCustomValue(record);
    if (value > 0) LblCustDP(row).SetCaption(core::DoubleText(value, Separators()));
  }
}

void Frm_MaxDelTaP::LblCustDP_Click(int index) {
  const std::string prompt =
      "To modify the " + Label1(index).Caption() + " current value, enter a new value into this box.";
  // Asks again after a refused answer, up to kMaxAsks times; when the tries run out the cell keeps
  // its former text. An empty answer is accepted and clears the cell.
  for (int ask = 0; ask < kMaxAsks; ++ask) {
    const std::string answer = TheUi().InputBox(prompt, "Plenzo - Pressure drop limitation");
    // The separator alone is taken too: it stands for 0, as the check at OK allows.
    if (answer.empty() || answer == std::string(1, state_.RunState.DecimalSeparator) ||
        core::IsPlainNumber(answer, Separators())) {
      LblCustDP(index).SetCaption(answer);
      return;
    }
    ShowMessage(core::Msg::InvalidNumber);
  }
}

void Frm_MaxDelTaP::CmdOk_Click() {
  const core::NumberSeparators seps = Separators();
  const std::string separator(1, state_.RunState.DecimalSeparator);
  // The checks run over the rows before anything is written, so a refusal leaves the store
  // untouched and the dialog open.
  for (int i = 0; i < kRows; ++i) {
    const std::string& text = LblCustDP(i).Caption();
    const bool passes = text.empty() || text == separator ||
                        (core::IsPlainNumber(text, seps) &&
                         core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) == 0);
    if (!passes) {
      ShowMessage(core::Msg::InvalidNumber);
      return;
    }
  }
  // An unlocked run takes the multiple from the defaults store, others use 1.5: with a current
  // limit of 100, an entry of 150 passes and 151 is refused.
  const double factor =
      core::IsSet(state_.RunState.Unlocked) ? stores_.ReadDefaultValue(core::Defaults::MaxPressureDropFactor) : 1.5;
  for (int i = 0; i < kRows; ++i) {
    const double current = core::ParseNumber(Label2(i).Caption(), seps);
    if (core::ParseNumber(LblCustDP(i).Caption(), seps) > factor * current) {
      // The factor and the separators are captured by value, so the text can still be produced
      // after this method has returned.
      messageInputs_.SetValue("PressureDropFactor", [factor, seps] { return core::DoubleText(factor, seps); });
      ShowMessage(core::Msg::PressureDropFactorLimit);
      return;
    }
  }
  // The floor is 50 times the pressure factor of the unit system. With a factor of 1, an entry of
  // 30 becomes 50, while 0 is left alone because it means that no custom limit is set.
  const float floor = 50.0f * state_.UnitSystem.Pressure;
  for (int i = 0; i < kRows; ++i) {
    const double value = core::ParseNumber(LblCustDP(i).Caption(), seps);
    if (value > 0 && value < static_cast<double>(floor)) LblCustDP(i).SetCaption(core::SingleText(floor, seps));
  }
  for (int i = 0; i < kRows; ++i) {
    stores_.WriteCustomValue(kRowRecord[i], core::ParseNumber(LblCustDP(i).Caption(), seps));
  }
  // Row 4 serves both as mixed bed and as polishing cation vessel, so its value goes to this
  // record as well as to the one in kRowRecord.
  stores_.WriteCustomValue(core::StoCusPz::MaxDpMixedBed, core::ParseNumber(LblCustDP(4).Caption(), seps));
  state_.CustomEdit.DpLimits = core::FlagTrue;
  Unload();
}

void Frm_MaxDelTaP::CmdCancel_Click() {
  state_.CustomEdit.DpLimits = core::FlagFalse;
  Unload();
}

}  // namespace plz::input
