/*
 * Lets the user override the proposed vessel diameters, with one caption per stage and a single
 * text box that moves over the caption being edited. Loading fills the captions from the design
 * values that match the process and plant layout, and keeps the displayed numbers as the reference
 * for later range checks. Typing copies the text straight into the caption and raises the
 * custom-edit flags. OK then requests a recalculation, while Cancel drops the diameter flag. The
 * captions are the store of the typed values: StageDiameter reads them back and converts them to
 * design units, so they must stay intact until that has happened.
 */
#include "input/Frm_CusTomDia.h"

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/Frm_MaxDelTaP.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {

Frm_CusTomDia::Frm_CusTomDia(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                             shell::MessageRoutine& messages, Frm_MaxDelTaP& pressureDrops,
                             shell::WindowServices& services, const InputHooks& hooks)
    : Form(ui, shell::form::Frm_CusTomDia),
      state_(state),
      stores_(stores),
      messages_(messages),
      pressureDrops_(pressureDrops),
      services_(services),
      hooks_(hooks) {
  SetCaption("Custom vessel diameter selection");
  SetBorderStyle(3);
  SetClientSize(7500, 5400);
  Label1(0).Move(120, 120, 6900, 700);
  Label1(0).SetWordWrap(true);
  Label1(0).SetCaption(
      "If you would like to modify the vessel sizing proposed by Plenzo, you can enter different values for the "
      "diameters in the boxes below.  Plenzo will recalculate the plant with your value(s).");
  const char* groups[4] = {" Cation stage ", " Anion stage ", " Polishing stage ", " Scavenger stage "};
  const char* stages[kStages] = {" WAC", " SAC", " LBC", " WBA", " SBA", " LBA", " WAC", " SBA", " SCAV"};
  const int groupOf[kStages] = {0, 0, 0, 1, 1, 1, 2, 2, 3};
  for (int g = 0; g < 4; ++g) {
    const int top = 900 + 900 * g;
    Label4(g).Move(120, top, 1600, 300);
    Label4(g).SetCaption(groups[g]);
    Label3(g).Move(120, top + 420, 1000, 300);
    Label3(g).SetCaption("Diameter");
    Lblmm(g).Move(6300, top + 420, 700, 300);
    Lblmm(g).SetCaption("mm");
  }
  int column[4] = {0, 0, 0, 0};
  for (int i = 0; i < kStages; ++i) {
    const int g = groupOf[i];
    // Each row counts its own columns, so stages fill a row from the left in array order. Stage 4
    // is the second one in row 1: left = 1800 + 1500 * 1 = 3300 and top = 900 + 900 * 1 = 1800.
    const int left = 1800 + 1500 * column[g]++;
    const int top = 900 + 900 * g;
    Label2(i).Move(left, top, 1200, 300);
    Label2(i).SetCaption(stages[i]);
    LblCustDia(i).Move(left, top + 420, 1200, 300);
    LblCustDia(i).SetBorderStyle(1);
    LblCustDia(i).SetAlignment(1);
    // Disabled means that the plant does not have this stage. ShowStage enables the ones it fills,
    // and Form_Activate looks for the first enabled one.
    LblCustDia(i).SetEnabled(false);
  }
  // One edit box serves all stages; it stays hidden until LblCustDia_Click places it over a
  // caption.
  TxtFeed.Move(1800, 1320, 1200, 300);
  TxtFeed.SetAlignment(1);
  TxtFeed.SetVisible(false);
  Frame1.Move(120, 4500, 3000, 700);
  // The pressure-drop link inside its frame.
  ImgDp.SetContainer(&Frame1);
  ImgDp.Move(120, 120, 480, 480);
  Label5.SetContainer(&Frame1);
  Label5.Move(720, 200, 2200, 300);
  Label5.SetCaption("Modify pressure drop limits");
  CmdOk.Move(3600, 4700, 1200, 400);
  CmdOk.SetCaption("OK");
  CmdOk.SetDefault(true);
  CmdCancel.Move(5000, 4700, 1200, 400);
  CmdCancel.SetCaption("&Cancel ");
  CmdCancel.SetCancel(true);
  PicPlenzo.Move(6260, 4550, 1200, 600);  // the whole logo
  LblF1.Move(7150, 5150, 300, 250);       // under the logo
  LblF1.SetCaption("F1");

  On().Load = [this] { Form_Load(); };
  On().Activate = [this] { Form_Activate(); };
  LblCustDia.On().Click = [this](int index) { LblCustDia_Click(index); };
  TxtFeed.On().Change = [this](int) { TxtFeed_Change(); };
  TxtFeed.On().Validate = [this](int, bool& cancel) { TxtFeed_Validate(cancel); };
  TxtFeed.On().GotFocus = [this](int) { SelectFeedText(); };
  TxtFeed.On().Click = [this](int) { SelectFeedText(); };
  CmdOk.On().Click = [this](int) { CmdOk_Click(); };
  CmdCancel.On().Click = [this](int) { CmdCancel_Click(); };
  auto openPressureDrops = [this](int) {
    pressureDrops_.Load();
    pressureDrops_.Show(true);
  };
  ImgDp.On().Click = openPressureDrops;
  Label5.On().Click = openPressureDrops;
  LblF1.On().Click = [this](int) { services_.OpenHelpIfEnabled(20); };
}

core::NumberSeparators Frm_CusTomDia::Separators() const {
  return core::SeparatorsFor(state_.RunState.DecimalSeparator);
}

void Frm_CusTomDia::Form_Load() {
  state_.RunState.ActiveForm = Name();
  services_.CenterOnMainFormHigh(*this);
  // The window works without its logo.
  core::SkipOnFailure(Skips(),
                      [&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  ShowDesignDiameters();
}

void Frm_CusTomDia::Form_Activate() {
  // The labels are filled when the window loads, and each opening loads it afresh; refilling
  // them on every activation would drop the diameters typed before the pressure-drop dialog.
  state_.RunState.ActiveForm = Name();
  // Editing starts at the first stage the plant has. Going through the click handler means that,
  // on a later activation, a value still open in another stage is validated first, and a refused
  // one keeps the box where it is.
  for (int i = 0; i < kStages; ++i) {
    if (LblCustDia(i).Enabled()) {
      LblCustDia_Click(i);
      return;
    }
  }
}

// Shows a design diameter in display units and marks the stage as present. The factor applied here
// is the one StageDiameter divides by, so the two must change together. The format also rounds: a
// metric value of 2345.6 is shown as 2346 with its thousands separator.
void Frm_CusTomDia::ShowStage(int stage, double diameter) {
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  const double shown = diameter * static_cast<double>(state_.UnitSystem.ResinVolume);
  LblCustDia(stage).SetCaption(core::Format(shown, metric ? "#,##0" : "#0.0", Separators()));
  LblCustDia(stage).SetEnabled(true);
}

void Frm_CusTomDia::ShowDesignDiameters() {
  for (int i = 0; i < kStages; ++i) {
    // An empty caption is how StageDiameter recognises a stage without a value, so leftovers from
    // an earlier plant have to go before the switch below fills its selection.
    LblCustDia(i).SetCaption("");
    LblCustDia(i).SetEnabled(false);
  }
  if (!core::IsSet(state_.UnitSystem.Metric)) {
    for (int g = 0; g < 4; ++g) Lblmm(g).SetCaption("feet");
  }
  // Without a hook the stages are still chosen and enabled, but they show the values of a default
  // DesignDiameters.
  const DesignDiameters d = hooks_.Diameters ? hooks_.Diameters() : DesignDiameters{};
  const core::PlantConfig& plant = state_.PlantConfig;
  const std::int16_t process = state_.RunState.ProcessCode;
  switch (process) {
    case core::process::Softening: ShowStage(1, d.SoftSacDesign); break;
    case core::process::DealkalisationWac:
    case core::process::SofteningWac:
    case core::process::BrackishSoftening: ShowStage(0, d.WacDesign); break;
    case core::process::DealkalisationSba: ShowStage(4, d.DealkSbaDesign); break;
    case core::process::DealkalisationSoftening:
      if (plant.CationLayout == core::cation_layout::WacSac) {
        ShowStage(0, d.WacDesign);
        ShowStage(1, d.SoftSacDesign);
      } else {
        ShowStage(2, d.SoftSacDesign);
      }
      break;
    case core::process::CondensatePolishing:
      if (plant.PolishLayout == core::polish_layout::MixedBed) {
        ShowStage(6, d.Polish);
        // Slot 6 is shared by several kinds of polishing vessel and is laid out as WAC, so each
        // case that fills it also names it.
        Label2(6).SetCaption("MB");
      } else if (plant.PolishLayout == core::polish_layout::SacMixedBed) {
        ShowStage(6, d.Polish);
        ShowStage(1, d.PolishLeadSac);
        Label2(6).SetCaption("MB");
      } else if (plant.PolishLayout == core::polish_layout::SacSbaSac) {
        // The three vessels are spread over three rows: lead SAC in the cation row, SBA in the
        // anion row and trailing SAC in the polishing row.
        ShowStage(1, d.PolishLeadSac);
        ShowStage(4, d.PolishSepSba);
        ShowStage(7, d.PolishTrailSac);
        Label2(7).SetCaption("SAC2");
      }
      break;
    case core::process::NitrateRemoval: ShowStage(4, d.NitrateDesign); break;
    case core::process::DiPolishing:
    case core::process::UpwFinalLoop:
    case core::process::UpwSilicaBoron:
      ShowStage(6, d.Polish);
      Label2(6).SetCaption("MB");
      break;
    case core::process::OrganicScavenger: ShowStage(8, d.ScavengerDesign); break;
    case core::process::BoronRemoval: ShowStage(3, d.WbaDesign); break;
    case core::process::Demineralisation:
    case core::process::RoPermeate:
    case core::process::PlatingRinse:
    case core::process::PlatingRinse2:
      // Scavenger, cation, anion and polishing parts are examined independently, so one plant can
      // fill several rows. The working mixed bed and the polishing switch both write slot 6; if
      // both apply, the polishing switch runs later and its value stays.
      if (core::scavenger::IsPlaced(plant.ScavengerPos)) ShowStage(8, d.ScavengerDesign);
      switch (plant.CationLayout) {
        case core::cation_layout::Sac: ShowStage(1, d.SacDesign); break;
        case core::cation_layout::WacSac:
          ShowStage(1, d.CationTrainSac);
          ShowStage(0, d.CationTrainWac);
          break;
        case core::cation_layout::WacSacLayered:
        case core::cation_layout::WacSacPlate: ShowStage(2, d.CationTrainCommon); break;
        case core::layout::WorkingMixedBed:
          ShowStage(6, d.Polish);
          Label2(6).SetCaption("MB");
          break;
        default: break;
      }
      switch (plant.AnionLayout) {
        case core::anion_layout::Sba: ShowStage(4, d.SbaDesign); break;
        case core::anion_layout::WbaSba:
          ShowStage(3, d.AnionTrainWba);
          ShowStage(4, d.AnionTrainSba);
          break;
        case core::anion_layout::WbaSbaLayered:
        case core::anion_layout::WbaSbaPlate: ShowStage(5, d.AnionTrainCommon); break;
        case core::anion_layout::Wba:
        case core::anion_layout::WbaThenLayered: ShowStage(3, d.WbaDesign); break;
        default: break;
      }
      switch (plant.PolishLayout) {
        case core::polish_layout::MixedBed:
          ShowStage(6, d.Polish);
          Label2(6).SetCaption("MB");
          break;
        case core::polish_layout::Wac:
          ShowStage(6, d.Polish);
          Label2(6).SetCaption("WAC");
          break;
        case core::polish_layout::Sac:
          ShowStage(6, d.Polish);
          Label2(6).SetCaption("SAC");
          break;
        case core::polish_layout::SacSba:
        case core::polish_layout::SacSbaAfterWba:
          ShowStage(6, d.PolishLeadSac);
          Label2(6).SetCaption("SAC");
          ShowStage(7, d.PolishSepSba);
          Label2(7).SetCaption("SBA");
          break;
        default: break;
      }
      break;
    default: break;
  }
  // The reference is parsed from the captions, not taken from the design values, so
  // TxtFeed_Validate compares numbers in the same unit and with the same rounding the user sees.
  for (int i = 0; i < kStages; ++i) {
    proposed_[static_cast<std::size_t>(i)] = core::ParseNumber(LblCustDia(i).Caption(), Separators());
  }
}

// Writes the custom pressure-drop limit that belongs to a stage as 150 times the pressure unit
// factor. Stages 2 and 5 share the SAC and SBA records with stages 1 and 4; an unknown stage
// writes nothing.
void Frm_CusTomDia::RelaxStagePressureDropLimit(int stage) {
  std::int16_t record = 0;
  switch (stage) {
    case 0: record = core::StoCusPz::MaxDpWac; break;
    case 1:
    case 2: record = core::StoCusPz::MaxDpSac; break;
    case 3: record = core::StoCusPz::MaxDpWba; break;
    case 4:
    case 5: record = core::StoCusPz::MaxDpSba; break;
    case 6: {
      // The range test relies on the numeric order of the layout codes: a code placed between
      // SacSba and SacSbaAfterWba would also take the polishing cation record.
      const std::int16_t polish = state_.PlantConfig.PolishLayout;
      record = polish >= core::polish_layout::SacSba && polish <= core::polish_layout::SacSbaAfterWba
                   ? core::StoCusPz::MaxDpPolishCation
                   : core::StoCusPz::MaxDpMixedBed;
      break;
    }
    case 7: record = core::StoCusPz::MaxDpPolishSba; break;
    case 8: record = core::StoCusPz::MaxDpScavenger; break;
    default: return;
  }
  stores_.WriteCustomValue(record, 150.0 * static_cast<double>(state_.UnitSystem.Pressure));
}

// Returns nothing when no diameter was edited or the stage has no caption. The flag covers the
// whole window, so after one edit the untouched stages also return their displayed, rounded
// values: with a factor of 1, a metric design of 2345.6 comes back as 2346.
std::optional<double> Frm_CusTomDia::StageDiameter(int stage) const {
  if (!core::IsSet(state_.CustomEdit.Diameters)) return std::nullopt;
  const std::string& caption = LblCustDia(stage).Caption();
  if (caption.empty()) return std::nullopt;
  return core::ParseNumber(caption, Separators()) / static_cast<double>(state_.UnitSystem.ResinVolume);
}

void Frm_CusTomDia::SelectFeedText() {
  TxtFeed.SetSelStart(0);
  TxtFeed.SetSelLength(static_cast<int>(TxtFeed.Text().size()));
}

void Frm_CusTomDia::LblCustDia_Click(int index) {
  // A label takes no focus, so the box would move on without its value checked.
  if (TxtFeed.Visible() && editStage_ >= 0 && editStage_ != index) {
    bool cancel = false;
    TxtFeed_Validate(cancel);
    if (cancel) return;
  }
  ui::Label& label = LblCustDia(index);
  // Must precede SetText. A Change event raised by it then compares the new text with its own
  // caption and finds no edit; with the old index it would overwrite the previous stage's caption.
  editStage_ = index;
  TxtFeed.Move(label.Left(), label.Top(), label.Width(), TxtFeed.Height());
  TxtFeed.SetText(label.Caption());
  TxtFeed.SetVisible(true);
  if (IsShown()) TxtFeed.SetFocus();
  SelectFeedText();
}

void Frm_CusTomDia::TxtFeed_Change() {
  if (editStage_ < 0) return;
  const core::NumberSeparators seps = Separators();
  ui::Label& label = LblCustDia(editStage_);
  // Compared as numbers, so text that parses to the same value does not count as an edit. The test
  // has to come before the caption is updated below, or the two would always match.
  if (core::ParseNumber(TxtFeed.Text(), seps) != core::ParseNumber(label.Caption(), seps)) {
    state_.CustomEdit.DpLimits = core::FlagTrue;
    RelaxStagePressureDropLimit(editStage_);
    state_.CustomEdit.Diameters = core::FlagTrue;
  }
  label.SetCaption(TxtFeed.Text());
}

void Frm_CusTomDia::TxtFeed_Validate(bool& cancel) {
  const core::NumberSeparators seps = Separators();
  const std::string& text = TxtFeed.Text();
  // An emptied box passes unchecked; its caption is then empty too, and StageDiameter returns
  // nothing for that stage.
  if (text.empty() || editStage_ < 0) return;
  if (!core::IsPlainNumber(text, seps)) {
    messages_.TheMessage().Number = core::Msg::InvalidNumber;
    messages_.ShowMessage();
    cancel = true;
    SelectFeedText();
    return;
  }
  const double v = core::ParseNumber(text, seps);
  const double p = proposed_[static_cast<std::size_t>(editStage_)];
  // Values within 20 percent of the proposal, limits included, pass without a question: for 2000
  // that is 1600 to 2400.
  if (0.8 * p <= v && v <= 1.2 * p) return;
  messages_.TheMessage().Number = core::Msg::ValueFarFromDesign;
  messages_.ShowMessage();
  // A far value is a matter for the user to confirm: No keeps the box open on it, any other answer
  // lets it stand.
  if (messages_.TheMessage().Answered(ui::mb::No)) {
    cancel = true;
    SelectFeedText();
  }
}

void Frm_CusTomDia::CmdOk_Click() {
  // With no diameter edited there is nothing to recalculate, so OK then ends like Cancel.
  if (!core::IsSet(state_.CustomEdit.Diameters)) {
    CmdCancel_Click();
    return;
  }
  services_.SetNavigation(core::nav::CalculateSame, true);
  Hide();
}

void Frm_CusTomDia::CmdCancel_Click() {
  // Clearing the flag is enough to discard the entries, because StageDiameter checks it before it
  // looks at a caption.
  state_.CustomEdit.Diameters = core::FlagFalse;
  Hide();
}

void Frm_CusTomDia::ResetOwnFields() {
  proposed_ = {};
  // -1 means no stage is being edited; TxtFeed_Change and TxtFeed_Validate return early on it
  // instead of indexing with it.
  editStage_ = -1;
}

}  // namespace plz::input
