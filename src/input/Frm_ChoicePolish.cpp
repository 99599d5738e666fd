#include "input/Frm_ChoicePolish.h"

#include <cmath>
#include <memory>
#include <optional>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/FormHelpers.h"
#include "input/PolishLimits.h"
#include "resins/MixedBedClasses.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {

namespace {

constexpr int kPolishHelpTopic = 6;
constexpr int kPolishStep = core::nav::PolishingStage;
constexpr int kChangeDiameters = core::nav::ChangeDiameters;

constexpr const char* kCationPairs[] = {"Pellion 710K", "Pellion 640K", "Orvane K1",  "Orvane K2",
                                        "Orvane K2",    "Orvane KM",    "Tarvon KG-2"};
constexpr const char* kAnionPairs[] = {"Pellion 620N", "Pellion 620N", "Orvane N1",  "Orvane N1",
                                       "Orvane NM",    "Orvane NM",    "Tarvon NG-3"};
constexpr const char* kReadyToUse[] = {"Orvane MZ", "Tarvon MX-5", "CUSTOM MIXTURE"};
constexpr const char* kScavengers[] = {"Orvane N7", "Orvane NM"};
constexpr const char* kCondensateLayouts[] = {"[MB]", "[SAC]-[MB]", "[SAC]-[SBA]-[SAC]"};
constexpr const char* kMbModes[] = {"Separate Cation (downflow) and Anion (downflow) regeneration",
                                    "Separate Cation (upflow) and Anion (downflow) regeneration ",
                                    "Simultaneous Cation (upflow) and Anion (downflow) regeneration",
                                    "No regeneration"};
constexpr const char* kRegenSystems[] = {
    "", "Strativ", "Packed Bed with floating inert", "Packed Bed without floating inert", "None", "Co-flow"};

// The selected option of a group, -1 when none is.
int Chosen(const ui::ControlArray<ui::OptionButton>& options, int first, int last) {
  for (int k = first; k <= last; ++k) {
    if (options(k).Value()) return k;
  }
  return -1;
}

// The first selected entry of a list, -1 when none is.
int FirstSelected(const ui::ListBox& list) {
  for (int k = 0; k < list.ListCount(); ++k) {
    if (list.Selected(k)) return k;
  }
  return -1;
}

PolishList ListOf(const ui::ListBox& list) {
  PolishList out;
  for (int k = 0; k < list.ListCount(); ++k) out.Items.push_back(list.List(k));
  out.Selected = list.ListIndex();
  return out;
}

}  // namespace

Frm_ChoicePolish::Frm_ChoicePolish(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                                   shell::MessageRoutine& messages, design::ResinSlots& slots,
                                   shell::WindowServices& services, PolishChoiceHooks& hooks)
    : WizardStep(ui, shell::form::Frm_ChoicePolish, state, messages, services, kPolishHelpTopic),
      state_(state),
      stores_(stores),
      messages_(messages),
      slots_(slots),
      services_(services),
      hooks_(hooks) {
  Design();
  Wire();
}

void Frm_ChoicePolish::Design() {
  SetCaption("Polishing stage selection");
  SetClientSize(9600, 7400);
  SetBorderStyle(3);
  SetBackColor(kBackground);
  SetHelpContextID(kPolishHelpTopic);
  PicPlenzo.Move(120, 60, 1200, 600);
  LblF1.SetCaption("F1");
  LblF1.SetToolTipText("Click to display relative help");
  LblF1.Move(9000, 200, 400, 255);

  // Resin pairs and their delivered forms.
  Frame3.SetCaption("Tarvon resins selection");
  Frame3.Move(120, 800, 4600, 3700);
  for (ui::Control* c : {static_cast<ui::Control*>(&LstSAC), static_cast<ui::Control*>(&LstSBA),
                         static_cast<ui::Control*>(&Check1), static_cast<ui::Control*>(&Label1),
                         static_cast<ui::Control*>(&Frame1(0)), static_cast<ui::Control*>(&Frame1(1))}) {
    c->SetContainer(&Frame3);
  }
  LstSAC.Move(120, 300, 2100, 1700);
  LstSBA.Move(2300, 300, 2100, 1700);
  for (int k = 0; k < 7; ++k) {
    LstSAC.AddItem(kCationPairs[k]);
    LstSBA.AddItem(kAnionPairs[k]);
  }
  Check1.SetCaption("Use inert buffer beads layer in the mixed-bed");
  Check1.Move(120, 2050, 4300, 285);
  Check1.SetVisible(false);
  Label1.SetCaption("Ionic form as delivered");
  Label1.Move(120, 2400, 4300, 255);
  Frame1(0).Move(120, 2700, 2100, 900);
  Frame1(1).Move(2300, 2700, 2100, 900);
  const char* forms1[] = {"Hydrogen", "Sodium"};
  const char* forms2[] = {"Hydroxid", "Chloride"};
  for (int k = 0; k <= 1; ++k) {
    Option1(k).SetContainer(&Frame1(0));
    Option1(k).SetCaption(forms1[k]);
    Option1(k).Move(120, 240 + k * 300, 1800, 255);
    Option2(k).SetContainer(&Frame1(1));
    Option2(k).SetCaption(forms2[k]);
    Option2(k).Move(120, 240 + k * 300, 1800, 255);
  }
  Option1(0).SetValue(true);
  Option2(1).SetValue(true);

  // Ready-to-use mixed beds, in the place of the pairs.
  Frame7.SetCaption("Fully regenerated ready-to-use resins selection");
  Frame7.Move(120, 800, 4600, 3700);
  Frame7.SetVisible(false);
  for (ui::Control* c : {static_cast<ui::Control*>(&LstMBready), static_cast<ui::Control*>(&Label7(0)),
                         static_cast<ui::Control*>(&Label7(1)), static_cast<ui::Control*>(&Label2),
                         static_cast<ui::Control*>(&Label3(0)), static_cast<ui::Control*>(&Label3(1))}) {
    c->SetContainer(&Frame7);
  }
  LstMBready.Move(120, 300, 2600, 900);
  for (const char* entry : kReadyToUse) LstMBready.AddItem(entry);
  Label7(0).SetCaption("Delivered as ready-to-use mixed resins");
  Label7(1).SetCaption("Orvane K1 + Orvane N1 delivered as separate components");
  for (int k = 0; k <= 1; ++k) {
    Label7(k).Move(120, 1300, 4300, 480);
    Label7(k).SetWordWrap(true);
    Label7(k).SetVisible(false);
  }
  Label2.SetCaption("Ionic form as delivered");
  Label2.Move(120, 2000, 4300, 255);
  Label3(0).SetCaption("SAC = Hydrogen");
  Label3(0).Move(120, 2350, 2000, 255);
  Label3(1).SetCaption("SBA = Hydroxide");
  Label3(1).Move(2300, 2350, 2000, 255);

  // Scavenger of a working mixed bed.
  Frame5.SetCaption("Scavenger");
  Frame5.Move(120, 4600, 4600, 1100);
  Frame5.SetVisible(false);
  LstScav.SetContainer(&Frame5);
  LstScav.Move(120, 300, 2100, 650);
  for (const char* entry : kScavengers) LstScav.AddItem(entry);
  Check2.SetContainer(&Frame5);
  Check2.SetValue(1);
  Check2.Move(2400, 300, 300, 255);
  Label6(9).SetContainer(&Frame5);
  Label6(9).SetCaption("Chloride ");
  Label6(9).Move(2750, 300, 1500, 255);

  // Mixed-bed regeneration mode.
  Frame2.SetCaption("Mixed Bed regeneration mode");
  Frame2.Move(4850, 800, 4600, 1700);
  for (int k = 0; k <= 3; ++k) {
    Option6(k).SetContainer(&Frame2);
    Option6(k).SetCaption(kMbModes[k]);
    Option6(k).Move(120, 280 + k * 330, 4350, 285);
  }

  // Condensate-polishing layout, regeneration place and run times.
  Frame4.SetCaption("Layout");
  Frame4.Move(4850, 2600, 4600, 2600);
  Frame4.SetVisible(false);
  LstVesCond.SetContainer(&Frame4);
  LstVesCond.Move(120, 300, 2100, 700);
  for (const char* entry : kCondensateLayouts) LstVesCond.AddItem(entry);
  Option8(0).SetCaption("External regeneration");
  Option8(1).SetCaption("In-situ regeneration");
  for (int k = 0; k <= 1; ++k) {
    Option8(k).SetContainer(&Frame4);
    Option8(k).Move(2350, 300 + k * 330, 2150, 285);
  }
  Option8(1).SetValue(true);
  const char* captions[] = {
      "Time between 2 regen.", "[SAC]", "In case of condenser leak", "[MB]", "hours", "hours", "hours",
      "Maximum design flow",   "BV/h"};
  for (int k = 0; k <= 8; ++k) Label6(k).SetCaption(captions[k]);
  for (int k = 0; k <= 6; ++k) Label6(k).SetContainer(&Frame4);
  Label6(0).Move(120, 1100, 2000, 255);
  Label6(1).Move(120, 1450, 1000, 255);
  Label6(3).Move(120, 1800, 1000, 255);
  Label6(2).Move(120, 2150, 2200, 255);
  for (int k = 0; k <= 2; ++k) {
    Text1(k).SetContainer(&Frame4);
    Label6(4 + k).Move(3500, 1450 + k * 350, 800, 255);
  }
  Text1(0).Move(2400, 1400, 1000, 315);
  Text1(1).Move(2400, 1750, 1000, 315);
  Text1(2).Move(2400, 2100, 1000, 315);

  // Regeneration system of the separate vessels in situ.
  Frame8.SetCaption("Cation && Anion vessels regeneration mode");
  Frame8.Move(120, 4600, 4600, 2000);
  Frame8.SetVisible(false);
  for (int k = 1; k <= 5; ++k) {
    OptReg(k).SetContainer(&Frame8);
    OptReg(k).SetCaption(kRegenSystems[k]);
    OptReg(k).Move(120, 280 + (k - 1) * 300, 3000, 255);
  }
  OptReg(4).SetVisible(false);
  OptReg(5).SetValue(true);
  Check3.SetContainer(&Frame8);
  Check3.SetCaption("Polishing cation vessel included");
  Check3.SetValue(1);
  Check3.Move(120, 1650, 4000, 255);

  // Maximum design flow of the polisher.
  Frame6.SetCaption("Polisher");
  Frame6.Move(4850, 5300, 4600, 800);
  Text1(3).SetContainer(&Frame6);
  Text1(3).Move(2400, 300, 1000, 315);
  Label6(7).SetContainer(&Frame6);
  Label6(7).Move(120, 330, 2200, 255);
  Label6(8).SetContainer(&Frame6);
  Label6(8).Move(3500, 330, 1000, 255);

  CmdBack.SetCaption("Back");
  CmdBack.SetStyle(1);
  CmdBack.Move(4850, 6500, 1500, 600);
  CmdContinue.SetCaption("Continue");
  CmdContinue.SetStyle(1);
  CmdContinue.Move(7950, 6500, 1500, 600);
}

void Frm_ChoicePolish::Wire() {
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  LstSAC.On().Click = [this](int) { LstSAC_Click(); };
  LstSBA.On().Click = [this](int) { LstSBA_Click(); };
  LstMBready.On().Click = [this](int) { LstMBready_Click(); };
  LstVesCond.On().Click = [this](int) { LstVesCond_Click(); };
  Option8.On().Click = [this](int) { Option8_Click(); };
  // The polishing cation vessel is always part of the plant.
  OptReg.On().Click = [this](int) { Check3.SetValue(1); };
  Check3.On().Click = [this](int) { Check3.SetValue(1); };
  Text1.On().Change = [this](int) { Text1_Change(); };
  Text1.On().Click = [this](int index) { FocusBox(index); };
  Text1.On().GotFocus = [this](int index) { SelectAll(index); };
  CmdContinue.On().Click = [this](int) { CmdContinue_Click(); };
  CmdBack.On().Click = [this](int) { CmdBack_Click(); };
  ShareStepControls({PicPlenzo, LblF1, nullptr, CmdBack, CmdContinue});
}

// ---- Loading and activation ----

void Frm_ChoicePolish::OnLoad() {
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  steps.Run([&] { EnableSteps(); });
  Label6(8).SetCaption(metric ? "Bv/h" : "Gpm/ft3");
  if (!NewPlant()) {
    Frame1(0).SetVisible(false);
    Frame1(1).SetVisible(false);
    Label1.SetVisible(false);
  }
  if (!Condensate()) return;
  Frame4.SetVisible(true);
  Label6(7).SetCaption("Maximum design velocity");
  Label6(8).SetCaption(metric ? "m/h" : "Gpm/ft\xC2\xB2");
  for (int k = LstSAC.ListCount() - 1; k >= 0; --k) {
    if (LstSAC.List(k) == "Orvane K1") LstSAC.RemoveItem(k);
  }
  for (int k = LstSBA.ListCount() - 1; k >= 0; --k) {
    if (LstSBA.List(k) == "Orvane N1") {
      LstSBA.RemoveItem(k);
      break;
    }
  }
  if (!NewPlant()) {
    for (int k = 0; k <= 3; ++k) {
      Text1(k).SetBackColor(ui::sys::ButtonFace);
      Text1(k).SetEnabled(false);
    }
    for (int k = 0; k <= 6; ++k) Label6(k).SetEnabled(false);
  }
}

void Frm_ChoicePolish::EnableSteps() {
  const core::PlantConfig& config = state_.PlantConfig;
  if ((NewPlant() && config.PolishLayout != core::polish_layout::None &&
       config.PolishLayout != core::polish_layout::Wac) ||
      config.CationRegenSys == core::regen::WorkingMixedBed || config.AnionRegenSys == core::regen::WorkingMixedBed) {
    services_.SetNavigation(kPolishStep, true);
  }
  if (Condensate()) {
    services_.SetNavigation(kResinStep, true);
    services_.SetNavigation(kPolishStep, true);
  }
}

void Frm_ChoicePolish::OnActivate() {
  const core::PlantConfig& config = state_.PlantConfig;
  state_.RunState.ActiveForm = Name();
  if (!NewPlant()) {
    Frame1(0).SetVisible(false);
    Frame1(1).SetVisible(false);
    Label1.SetVisible(false);
  }
  if (ReadyToUse()) {
    Frame3.SetVisible(false);
    Frame7.SetVisible(true);
    Frame2.SetEnabled(false);
    Option6(3).SetValue(true);
    Option1(0).SetValue(true);
    Option2(0).SetValue(true);
  } else {
    Frame7.SetVisible(false);
    Frame3.SetVisible(true);
    Frame2.SetEnabled(true);
    Option6(2).SetValue(true);
    // The anion resin counts as delivered in chloride form until "Hydroxid" is chosen again.
    Option2(1).SetValue(true);
    Option6(3).SetEnabled(false);
  }
  switch (config.PolishLayout) {
    case core::polish_layout::SacSba: Frame2.SetEnabled(false); break;
    case core::polish_layout::Wac:
    case core::polish_layout::Sac:
    case core::polish_layout::SacSbaAfterWba:
      LstSBA.SetVisible(false);
      Frame2.SetEnabled(false);
      Check1.SetEnabled(false);
      Frame1(1).SetEnabled(false);
      break;
    default:
      LstSBA.SetVisible(true);
      Check1.SetEnabled(true);
      Frame1(1).SetEnabled(true);
      if (!ReadyToUse()) Frame2.SetEnabled(true);
      break;
  }
  Frame5.SetVisible(config.CationRegenSys == core::regen::WorkingMixedBed &&
                    core::scavenger::IsPlaced(config.ScavengerPos));
  if (config.CationRegenSys == core::regen::WorkingMixedBed) Frame6.SetVisible(false);
  core::SkipOnFailure(Skips(), [&] { EnableSteps(); });
}

// ---- Resin choice ----

void Frm_ChoicePolish::Pair(ui::ListBox& to, int position) {
  if (position < 0 || position >= to.ListCount()) return;
  pairing_ = true;
  core::StepGuard steps(Skips());
  steps.Run([&] { to.SetListIndex(position); });
  pairing_ = false;
}

void Frm_ChoicePolish::LstSBA_Click() {
  if (pairing_) return;
  Pair(LstSAC, LstSBA.ListIndex());
  LstSAC_Click();
}

void Frm_ChoicePolish::LstSAC_Click() {
  if (pairing_) return;
  Pair(LstSBA, LstSAC.ListIndex());
  ShowPolisherDesignFlow();
  Check1.SetVisible(LstSAC.ListIndex() == 0 && LstVesCond.ListIndex() != 2);
}

void Frm_ChoicePolish::ShowPolisherDesignFlow() {
  core::SkipOnFailure(Skips(), [&] {
    core::SetUnitFactors(state_.UnitSystem);
    const int position = LstSAC.ListIndex();
    const auto classes = resins::MixedBedClassNames();
    if (position < 0 || static_cast<std::size_t>(position) >= classes.size()) return;
    slots_.Polishing.Release();
    resins::ResinEnv env = slots_.Hooks;
    env.state = &state_;
    env.stores = &stores_;
    design::ResinSlots* slots = &slots_;
    env.sacSlot = [slots] { return static_cast<const resins::CationResinModel*>(slots->Sac.Cation()); };
    std::unique_ptr<resins::MixedBedResinModel> model =
        resins::CreateMixedBedModel(classes[static_cast<std::size_t>(position)], env);
    if (!model) return;
    const double flow = model->f_Bvh_PoLish();
    slots_.Polishing = design::ResinSlot(std::unique_ptr<resins::AnionResinModel>(std::move(model)));
    state_.PlantConfig.ResinsBuilt = core::FlagFalse;
    if (Value(3) == 0 && !Condensate()) Text1(3).SetText(core::DoubleText(flow, Separators()));
    if (stores_.ReadWarnFlag(core::StoWarn::PolishSacSodiumFormOffered) == 0) {
      Option1(0).SetValue(true);
      Option1(1).SetEnabled(false);
    }
    if (stores_.ReadWarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered) == 0) {
      Option2(1).SetValue(true);
      Option2(0).SetEnabled(false);
    }
  });
}

void Frm_ChoicePolish::LstMBready_Click() {
  const int position = LstMBready.ListIndex();
  if (position < 0) return;
  Label7(0).SetVisible(position != 2);
  Label7(1).SetVisible(position == 2);
}

// ---- Condensate polishing ----

void Frm_ChoicePolish::LstVesCond_Click() {
  switch (LstVesCond.ListIndex()) {
    case 2:
      Check1.SetValue(0);
      Check1.SetVisible(false);
      Frame2.SetVisible(false);
      Label6(3).SetCaption("[SBA]");
      if (InSitu()) Frame8.SetVisible(true);
      Text1(0).SetEnabled(true);
      Label6(1).SetEnabled(true);
      break;
    case 0:
      Text1(0).SetEnabled(false);
      Label6(1).SetEnabled(false);
      Label6(3).SetCaption("[MB]");
      if (InSitu()) Frame2.SetVisible(true);
      Frame8.SetVisible(false);
      // Offered again after [SAC]-[SBA]-[SAC] hid it, as [SAC]-[MB] does.
      Check1.SetVisible(LstSAC.ListIndex() == 0);
      break;
    case 1:
      if (InSitu()) Frame2.SetVisible(true);
      Frame8.SetVisible(false);
      Check1.SetVisible(LstSAC.ListIndex() == 0);
      Label6(3).SetCaption("[MB]");
      Text1(0).SetEnabled(true);
      Label6(1).SetEnabled(true);
      break;
    default: break;
  }
}

void Frm_ChoicePolish::Option8_Click() {
  if (Option8(0).Value()) {
    Frame2.SetVisible(false);
    Frame8.SetVisible(false);
  } else if (LstVesCond.ListIndex() == 2) {
    Frame8.SetVisible(true);
  } else {
    Frame2.SetVisible(true);
  }
}

// Either the normal run times or the run time in case of condenser leak, never both.
void Frm_ChoicePolish::Text1_Change() {
  if (!Condensate()) return;
  const bool normal = Value(0) > 0 || Value(1) > 0;
  for (ui::Control* c : {static_cast<ui::Control*>(&Text1(2)), static_cast<ui::Control*>(&Label6(2)),
                         static_cast<ui::Control*>(&Label6(6))}) {
    c->SetEnabled(!normal);
  }
  if (Value(2) > 0) {
    Text1(0).SetEnabled(false);
    Text1(1).SetEnabled(false);
    Label6(1).SetEnabled(false);
    Label6(3).SetEnabled(false);
  } else {
    Text1(1).SetEnabled(true);
    Label6(1).SetEnabled(true);
    Label6(3).SetEnabled(true);
    const int layout = LstVesCond.ListIndex();
    if (layout == 1 || layout == 2) Text1(0).SetEnabled(true);
  }
}

// ---- Continue and Back ----

void Frm_ChoicePolish::CmdContinue_Click() {
  const core::PlantConfig& config = state_.PlantConfig;
  const std::int16_t process = state_.RunState.ProcessCode;
  // Every shown box holds a number before any is read: the velocity box would otherwise empty
  // "abc" and take a figure beyond any plant where no range is checked.
  for (int box = 0; box <= 3; ++box) {
    if (Text1(box).Showing() && !Text1(box).Text().empty() && !Numeric(box)) {
      Say(core::Msg::InvalidNumber);
      FocusBox(box);
      return;
    }
  }
  if (Value(3) == 0) Text1(3).SetText("");
  if (Check1.Value() == 1) Say(core::Msg::MbInertLayerNoAdvantage);
  if (config.PolishLayout != core::polish_layout::Wac) {
    const bool resin = ReadyToUse() ? LstMBready.ListIndex() >= 0 : LstSAC.ListIndex() >= 0;
    const bool scavengerNeeded =
        core::scavenger::IsPlaced(config.ScavengerPos) &&
        (process == core::process::DiPolishing || config.CationRegenSys == core::regen::WorkingMixedBed);
    if (!resin || (scavengerNeeded && LstScav.ListIndex() < 0)) {
      Say(core::Msg::SelectAtLeastOne);
      return;
    }
    for (int box : {0, 1}) {
      if (!Text1(box).Text().empty() && !Numeric(box)) {
        Say(core::Msg::InvalidNumber);
        FocusBox(box);
        return;
      }
    }
    if (Condensate()) {
      for (int box : {0, 1}) {
        const double hours = Value(box);
        if (!polish_limits::CondensateRunTaken(hours)) {
          Say(core::Msg::RegenIntervalOutOfLimits);
          FocusBox(box);
          return;
        }
      }
      if (NewPlant() && !Text1(3).Text().empty()) {
        if (!polish_limits::CondensateVelocityTaken(Value(3), state_.UnitSystem.Velocity)) {
          Say(core::Msg::InputNotAccepted);
          FocusBox(3);
          return;
        }
      }
      const int layout = LstVesCond.ListIndex();
      if (layout == 1 || layout == 2) {
        const double sac = Value(0);
        const double second = Value(1);
        if ((sac > 0 && second == 0) || (second > 0 && sac == 0)) {
          Say(core::Msg::RunTimeInputOptional);
          FocusBox(Text1(0).Text().empty() ? 0 : 1);
          return;
        }
      }
    }
  }

  Hide();
  auto choices = [this](design::ChoiceStep step) {
    if (hooks_.ReadProcessChoices) hooks_.ReadProcessChoices(step);
  };
  if (Condensate()) choices(design::ChoiceStep::LayoutCodes);
  choices(design::ChoiceStep::PolishingOptions);
  choices(design::ChoiceStep::ResinModels);
  if (NewPlant()) {
    if (config.CationRegenSys == core::regen::WorkingMixedBed || config.AnionRegenSys == core::regen::WorkingMixedBed) {
      services_.SetNavigation(kChangeDiameters, false);
      if (hooks_.StartCalcNew) hooks_.StartCalcNew();
    } else if (hooks_.RunNewDesignCalculation) {
      hooks_.RunNewDesignCalculation();
    }
  } else {
    services_.Road().Show(shell::form::Frm_FeedDaTaRvp);
  }
}

void Frm_ChoicePolish::CmdBack_Click() {
  Hide();
  shell::InputRoad& road = services_.Road();
  const bool backToRegen = road.BackFrom(shell::form::Frm_ChoicePolish) == shell::form::Frm_ReGenPaRam;
  // A working mixed bed regenerated in place returns to its regeneration; ready-to-use resins
  // passed the resin selection (and the regeneration, unless the road returns there).
  if (state_.PlantConfig.CationRegenSys == core::regen::WorkingMixedBed && !ReadyToUse()) {
    road.Show(shell::form::Frm_ReGenPaRam);
  } else if (ReadyToUse() && !backToRegen) {
    road.Show(shell::form::Frm_ExWaterQuality);
  } else {
    road.ShowBack(shell::form::Frm_ChoicePolish);
  }
}

// ---- Snapshot and design state ----

PolishChoices Frm_ChoicePolish::Choices() const {
  PolishChoices c;
  c.LstVesCond = ListOf(LstVesCond);
  c.LstSAC = ListOf(LstSAC);
  c.LstSBA = ListOf(LstSBA);
  c.LstMBready = ListOf(LstMBready);
  c.LstScav = ListOf(LstScav);
  c.Option8_0 = Option8(0).Value();
  for (int k = 1; k <= 5; ++k) c.OptReg[static_cast<std::size_t>(k)] = OptReg(k).Value();
  c.Option6 = Chosen(Option6, 0, 3);
  c.Option1_0 = Option1(0).Value();
  c.Option2_0 = Option2(0).Value();
  c.Check1 = Check1.Value() == 1;
  return c;
}

bool Frm_ChoicePolish::SnapshotWanted() {
  const core::PlantConfig& config = state_.PlantConfig;
  return Loaded() &&
         ((core::layout::HasStage(config.PolishLayout) && config.PolishLayout != core::polish_layout::Wac) ||
          config.CationLayout == core::layout::WorkingMixedBed);
}

// The section: the condensate layout, the regeneration place and system, the resin lists (the
// pair by its cation, "Nothing" when none), the forms, the mixed-bed mode, the buffer beads and
// the four boxes. The lists come before what their handling changes.
void Frm_ChoicePolish::WriteSnapshot(core::SnapshotWriter& out) {
  out.Line(std::to_string(LstVesCond.ListIndex()));
  out.Line(std::to_string(Chosen(Option8, 0, 1)));
  out.Line(std::to_string(Chosen(OptReg, 1, 5)));
  out.Line(LstSAC.ListIndex() >= 0 ? std::to_string(LstSAC.ListIndex()) : std::string("Nothing"));
  out.Line(std::to_string(LstMBready.ListIndex()));
  out.Line(std::to_string(LstScav.ListIndex()));
  out.Line(std::to_string(Chosen(Option1, 0, 1)));
  out.Line(std::to_string(Chosen(Option2, 0, 1)));
  out.Line(std::to_string(Chosen(Option6, 0, 3)));
  out.Line(std::to_string(Check1.Value()));
  for (int k = 0; k <= 3; ++k) out.Line(Text1(k).Text());
}

void Frm_ChoicePolish::RestoreSnapshot(core::SnapshotReader& in) {
  Load();
  core::StepGuard steps(Skips());
  const core::NumberSeparators seps = Separators();
  auto line = [&](auto&& apply) {
    if (std::optional<std::string> text = in.Next()) steps.Run([&] { apply(*text); });
  };
  auto index = [&](const std::string& t) {
    return core::IsNumeric(t, seps) ? core::ToInt32(core::ParseNumber(t, seps)) : -1;
  };
  auto select = [&](ui::ListBox& list) {
    return [&, listPtr = &list](const std::string& t) {
      const int k = index(t);
      if (k >= 0 && k < listPtr->ListCount()) listPtr->SetListIndex(k);
    };
  };
  auto option = [&](ui::ControlArray<ui::OptionButton>& options, int first, int last) {
    return [&, optionsPtr = &options, first, last](const std::string& t) {
      const int k = index(t);
      if (k >= first && k <= last) (*optionsPtr)(k).SetValue(true);
    };
  };
  line(select(LstVesCond));
  line(option(Option8, 0, 1));
  line(option(OptReg, 1, 5));
  line(select(LstSAC));
  line(select(LstMBready));
  line(select(LstScav));
  line(option(Option1, 0, 1));
  line(option(Option2, 0, 1));
  line(option(Option6, 0, 3));
  line([&](const std::string& t) { Check1.SetValue(index(t) == 1 ? 1 : 0); });
  for (int k = 0; k <= 3; ++k) {
    line([&](const std::string& t) { Text1(k).SetText(t); });
  }
}

core::PolishInputs Frm_ChoicePolish::Inputs() {
  Load();
  core::PolishInputs r;
  r.ResinPair = FirstSelected(LstSAC);
  r.MixedBedMode = Chosen(Option6, 0, 3);
  r.RegenPlace = Chosen(Option8, 0, 1);
  r.CationForm = Chosen(Option1, 0, 1);
  r.AnionForm = Chosen(Option2, 0, 1);
  r.CondensateLayout = FirstSelected(LstVesCond);
  r.SacRunTime = Text1(0).Text();
  r.MixedBedRunTime = Text1(1).Text();
  r.LeakRunTime = Text1(2).Text();
  r.MaxDesignFlow = Text1(3).Text();
  r.ReadyToUse = FirstSelected(LstMBready);
  r.Scavenger = FirstSelected(LstScav);
  r.RegenSystem = Chosen(OptReg, 1, 5);
  r.BufferBeads = Check1.Value();
  return r;
}

// The lists first, as their clicks fill the forms and the design flow; an index outside a list
// or a group changes nothing.
void Frm_ChoicePolish::ShowInputs(const core::PolishInputs& r) {
  core::StepGuard steps(Skips());
  steps.Run([&] { Load(); });
  auto select = [&](ui::ListBox& list, int k) {
    steps.Run([&] {
      if (k >= 0 && k < list.ListCount()) list.SetSelected(k, true);
    });
  };
  auto option = [&](ui::ControlArray<ui::OptionButton>& options, int first, int last, int k) {
    steps.Run([&] {
      if (k >= first && k <= last) options(k).SetValue(true);
    });
  };
  auto text = [&](int box, const std::optional<std::string>& t) {
    if (t) steps.Run([&] { Text1(box).SetText(*t); });
  };
  select(LstSAC, r.ResinPair);
  option(Option6, 0, 3, r.MixedBedMode);
  option(Option8, 0, 1, r.RegenPlace);
  option(Option1, 0, 1, r.CationForm);
  option(Option2, 0, 1, r.AnionForm);
  select(LstVesCond, r.CondensateLayout);
  text(0, r.SacRunTime);
  text(1, r.MixedBedRunTime);
  text(2, r.LeakRunTime);
  text(3, r.MaxDesignFlow);
  select(LstMBready, r.ReadyToUse);
  select(LstScav, r.Scavenger);
  option(OptReg, 1, 5, r.RegenSystem);
  steps.Run([&] {
    if (r.BufferBeads >= 0 && r.BufferBeads <= 2) Check1.SetValue(r.BufferBeads);
  });
}

// The lines in WriteSnapshot's order, read as RestoreSnapshot reads them.
core::PolishInputs Frm_ChoicePolish::SnapshotInputs(core::SnapshotReader in) const {
  const core::NumberSeparators seps = Separators();
  auto index = [&](int none) {
    const std::optional<std::string> t = in.Next();
    if (!t) return none;
    if (!core::IsNumeric(*t, seps)) return -1;
    const double v = core::ParseNumber(*t, seps);
    return std::abs(v) < 1e9 ? core::ToInt32(v) : -1;
  };
  core::PolishInputs r;
  r.CondensateLayout = index(-1);
  r.RegenPlace = index(-1);
  r.RegenSystem = index(-1);
  r.ResinPair = index(-1);
  r.ReadyToUse = index(-1);
  r.Scavenger = index(-1);
  r.CationForm = index(-1);
  r.AnionForm = index(-1);
  r.MixedBedMode = index(-1);
  r.BufferBeads = index(0) == 1 ? 1 : 0;
  for (std::optional<std::string>* box : {&r.SacRunTime, &r.MixedBedRunTime, &r.LeakRunTime, &r.MaxDesignFlow})
    *box = in.Next().value_or(std::string());
  return r;
}

void Frm_ChoicePolish::GatherInputs(core::GatherMode mode) {
  if (mode != core::GatherMode::AllWindows) return;
  core::PlantInput& input = state_.PlantInput;
  // A window never opened has empty boxes.
  const bool loaded = Loaded();
  auto value = [&](int box) { return loaded ? Value(box) : 0.0; };
  input.PolishRunSac = value(0);
  input.PolishRunMb = value(1);
  input.PolishRunLeak = value(2);
  input.PolishRunLeakEntered = input.PolishRunLeak;
  input.PolishMaxFlow = value(3);
  stores_.WriteWarnFlag(core::StoWarn::PolishRuntimeFixed, (value(0) > 0 || value(1) > 0) ? 1 : 0);
  stores_.WriteWarnFlag(core::StoWarn::CondenserLeakRuntimeGiven, value(2) > 0 ? 1 : 0);
}

// ---- Helpers ----

void Frm_ChoicePolish::SelectAll(int box) {
  ui::TextBox& b = Text1(box);
  b.SetSelStart(0);
  b.SetSelLength(static_cast<int>(b.Text().size()));
}

void Frm_ChoicePolish::FocusBox(int box) {
  ui::TextBox& b = Text1(box);
  if (!IsShown() || !b.Usable()) return;
  core::SkipOnFailure(Skips(), [&] {
    if (ActiveControl() != &b) b.SetFocus();
    SelectAll(box);
  });
}

void Frm_ChoicePolish::ResetOwnFields() { pairing_ = false; }

}  // namespace plz::input
