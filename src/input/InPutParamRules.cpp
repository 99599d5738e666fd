// The design-parameter dialog's rules: the confirmation and its validators per exchanger code,
// the default values per code, and the amount, volume and dosage entry of a performance
// evaluation.
#include <cmath>
#include <cstdlib>
#include <exception>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/MessageValues.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "design/SlotLevelLimits.h"
#include "input/Frm_InPutParam.h"
#include "resins/CationResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::input {

namespace {

bool Empty(const ui::TextBox& box) { return core::TrimText(box.Text()).empty(); }

}  // namespace

// ---- Messages and refusals ----

int Frm_InPutParam::ShowMessage(int number) {
  shell::Message& message = messages_.TheMessage();
  message.Number = number;
  messages_.ShowMessage();
  return message.Answer.empty() ? 0 : std::atoi(message.Answer.c_str());
}

void Frm_InPutParam::FocusAndSelect(ui::TextBox& box) {
  // A box that cannot take the focus keeps the refusal all the same.
  if (IsShown() && box.Usable()) box.SetFocus();
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
}

void Frm_InPutParam::Reject(ui::TextBox& box, int number) {
  ShowMessage(number);
  FocusAndSelect(box);
  Rejected = core::FlagTrue;
}

void Frm_InPutParam::RejectMissing(ui::TextBox& box, const ui::Label& caption) {
  // One message that names the box; the limits of a dosage are no question before there is one.
  TheUi().MsgBox("Please fill in the box \"" + core::TrimText(caption.Caption()) + "\" with a valid number.",
                 ui::mb::OKOnly | ui::mb::Exclamation);
  FocusAndSelect(box);
  Rejected = core::FlagTrue;
}

void Frm_InPutParam::RejectSafety(ui::TextBox& box, const ui::Label& caption, const ui::Label& unit) {
  if (Empty(box)) return Reject(box, core::Msg::FillInBoxes);
  const std::string range =
      core::IsSet(state_.RunState.Unlocked) ? "a figure above 0" : "a figure above 0 and at most " + Num(1.1);
  TheUi().MsgBox("The box \"" + core::TrimText(caption.Caption()) + " " + core::TrimText(unit.Caption()) + "\" takes " +
                     range + ", not " + core::TrimText(box.Text()) + ".",
                 ui::mb::OKOnly | ui::mb::Exclamation);
  FocusAndSelect(box);
  Rejected = core::FlagTrue;
}

namespace {

// A level that cannot be checked (no model, or a model without limits) counts as outside.
bool LevelAccepted(double level, std::int16_t kind, const design::ResinSlots& slots, core::RunState& run) {
  try {
    return design::CheckRegenLevelRange(level, kind, slots, run);
  } catch (const std::exception&) {
    return false;
  }
}

// A standard level that the check would refuse for lying outside the resin's range: the nearest
// end of that range is offered instead, so that the default button never offers a refused value.
double LevelWithinRange(double standard, std::int16_t kind, const design::ResinSlots& slots, core::RunState& run) {
  try {
    if (design::CheckRegenLevelRange(standard, kind, slots, run)) return standard;
  } catch (const std::exception&) {
    return standard;  // no model: nothing to compare with
  }
  // The limits are kept as 32-bit floats: offered as the figures they show (9.3, not 9.30000019).
  const core::NumberSeparators seps;
  const double lowest = core::ParseNumber(core::SingleText(run.RegLevelMin, seps), seps);
  const double highest = core::ParseNumber(core::SingleText(run.RegLevelMax, seps), seps);
  if (standard < lowest) return lowest;
  return highest >= lowest && standard > highest ? highest : standard;
}

}  // namespace

double Frm_InPutParam::OfferedLevel(double standard, std::int16_t kind) {
  return LevelWithinRange(standard, kind, slots_, state_.RunState);
}

// The limits that messages 142 and 150 quote, per litre of resin and as amounts on the volume.
void Frm_InPutParam::SetDosageLimitValues(double volume, double swelling) {
  messageInputs_.SetValue("MinDosage", [this] { return core::SingleText(state_.RunState.RegLevelMin, Separators()); });
  messageInputs_.SetValue("MaxDosage", [this] { return core::SingleText(state_.RunState.RegLevelMax, Separators()); });
  messageInputs_.SetValue("MinAmount", [this, volume, swelling] {
    return swelling > 0 ? core::ChemicalAmountText(state_.RunState.RegLevelMin, volume, swelling, Separators())
                        : std::string();
  });
  messageInputs_.SetValue("MaxAmount", [this, volume, swelling] {
    return swelling > 0 ? core::ChemicalAmountText(state_.RunState.RegLevelMax, volume, swelling, Separators())
                        : std::string();
  });
}

// ---- The confirmation ----

bool Frm_InPutParam::CheckCationFrame() {
  const std::string code = Code();
  for (int i = 0; i <= 6; ++i) {
    if (!IsNumberText(Text1(i).Text())) {
      Reject(Text1(i), core::Msg::InvalidNumber);
      return false;
    }
  }
  if ((code == "SAC" || code == "DUC") && Val(Text1(1)) <= 0) {
    RejectSafety(Text1(1), Label1(1), Label4(1));
    return false;
  }
  if ((code == "WAC" || code == "DUC") && Val(Text1(0)) <= 0) {
    RejectSafety(Text1(0), Label1(0), Label4(0));
    return false;
  }
  const int layout = state_.PlantConfig.CationLayout;
  if (!core::IsSet(state_.RunState.Unlocked)) {
    if (Val(Text1(0)) > 1.1 && layout != core::cation_layout::Sac && layout < core::layout::WorkingMixedBed) {
      Reject(Text1(0), core::Msg::SafetyCoefficientOutOfRange);
      return false;
    }
    if (Val(Text1(1)) > 1.1 && layout > core::cation_layout::Wac) {
      Reject(Text1(1), core::Msg::SafetyCoefficientOutOfRange);
      return false;
    }
  }
  for (int i : {0, 1}) {
    if (Val(Text1(i)) >= 1 && ShowMessage(core::Msg::NoEngineeringMargin) == ui::mb::No) {
      FocusAndSelect(Text1(i));
      Rejected = core::FlagTrue;
      return false;
    }
  }
  return true;
}

bool Frm_InPutParam::CheckAnionFrame() {
  // The regeneration efficiency (Text2(8)) too: a figure next to nothing passes its range.
  for (int i = 0; i <= 8; ++i) {
    if (!IsNumberText(Text2(i).Text())) {
      Reject(Text2(i), core::Msg::InvalidNumber);
      return false;
    }
  }
  const int layout = state_.PlantConfig.AnionLayout;
  // A box the code does not offer cannot be asked for: the engineer could never leave.
  if (Text2(0).Enabled() && Val(Text2(0)) <= 0 && layout < core::layout::WorkingMixedBed &&
      layout != core::anion_layout::Sba) {
    RejectSafety(Text2(0), Label5(0), Label7(0));
    return false;
  }
  if (Text2(1).Enabled() && Val(Text2(1)) <= 0 && layout > core::cation_layout::Wac) {
    RejectSafety(Text2(1), Label5(1), Label7(1));
    return false;
  }
  for (int i : {0, 1}) {
    if (Val(Text2(i)) >= 1 && ShowMessage(core::Msg::NoEngineeringMargin) == ui::mb::No) {
      FocusAndSelect(Text2(i));
      Rejected = core::FlagTrue;
      return false;
    }
  }
  if (!core::IsSet(state_.RunState.Unlocked)) {
    for (int i : {0, 1}) {
      if (Val(Text2(i)) > 1.1) {
        Reject(Text2(i), core::Msg::SafetyCoefficientOutOfRange);
        return false;
      }
    }
  }
  return true;
}

bool Frm_InPutParam::CheckBoronFrame() {
  // The regeneration boxes below the two checked ones are read by the design too.
  for (int i = 0; i <= 5; ++i) {
    if (!IsNumberText(TxtBSR(i).Text())) {
      Reject(TxtBSR(i), core::Msg::InvalidNumber);
      return false;
    }
  }
  const double safety = Val(TxtBSR(0));
  if (safety > 1 || safety <= 0) {
    Reject(TxtBSR(0), core::Msg::SafetyCoefficientOutOfRange);
    return false;
  }
  const double endPoint = Val(TxtBSR(1));
  if (endPoint > 15 || endPoint < 5) {
    Reject(TxtBSR(1), core::Msg::InputNotAccepted);
    return false;
  }
  return true;
}

void Frm_InPutParam::Command1_Click() {
  const std::string code = Code();
  if (code == "WAC" || code == "SAC" || code == "DUC") {
    if (!CheckCationFrame()) return;
  } else if (code == "WBA" || code == "SBA" || code == "DUA") {
    if (!CheckAnionFrame()) return;
  } else if (code == "BSR") {
    if (!CheckBoronFrame()) return;
  } else if (code == "SCAV") {
    for (int i = 0; i <= 8; ++i) {
      if (!IsNumberText(Text2(i).Text())) {
        Reject(Text2(i), core::Msg::InvalidNumber);
        return;
      }
    }
  }
  Rejected = core::FlagFalse;
  if (code == "WAC") CheckWacParameters();
  if (code == "SAC") CheckSacParameters();
  if (code == "DUC") CheckDucParameters();
  if (code == "WBA") CheckWbaParameters();
  if (code == "SBA") CheckSbaParameters();
  if (code == "DUA") CheckDuaParameters();
  if (code == "SCAV") CheckScavengerParameters();
  if (core::IsSet(Rejected)) return;
  setUp_ = false;
  Hide();
}

// ---- Validators of the cation exchangers ----

void Frm_InPutParam::CheckWacParameters() {
  const bool brackish = Process() == core::process::BrackishSoftening;
  if (NewPlant() && Val(Text1(2)) < (brackish ? 110 : 105)) {
    Reject(Text1(2), core::Msg::RegenRatioBelow105);
    return;
  }
  if (brackish) {
    if (!NewPlant() && !(Val(Text1(3)) > 0 || Val(Text1(4)) > 0 || ChkOptiH.Value() == 1)) {
      ShowMessage(core::Msg::FillInBoxes);
      Rejected = core::FlagTrue;
      FocusAndSelect(Text1(3));
      return;
    }
    if (!LevelAccepted(Val(Text1(5)), 4, slots_, state_.RunState)) {
      Text1(5).SetEnabled(true);
      Reject(Text1(5), core::Msg::RegenDosageOutOfRange);
      return;
    }
  }
  if (NewPlant()) {
    design::WacDesign& r = records_.WacDesign;
    r.SafetyFactor = Val(Text1(0));
    r.RegenRatio = Val(Text1(2));
    r.RegenLevel = Val(Text1(5));
  } else {
    design::WacRvp& r = records_.WacRvp;
    r.SafetyFactor = Val(Text1(0));
    r.RegenRatio = Val(Text1(2));
  }
}

void Frm_InPutParam::CheckSacParameters() {
  if (!ReadyPolishing()) {
    if (!LevelAccepted(Val(Text1(5)), 1, slots_, state_.RunState)) {
      ui::TextBox& box = DesignType() == core::design_type::Evaluation ? Text1(3) : Text1(5);
      box.SetEnabled(true);
      Reject(box, core::Msg::RegenDosageOutOfRange);
      return;
    }
    if (DerivedDosage == 0) {
      const double given = Unchanged(cationGiven_, Text1(3), Text1(5));
      DerivedDosage = given > 0 ? given : Val(Text1(5));
    }
  }
  const double safety = Val(Text1(1));
  const core::PlantConfig& plant = state_.PlantConfig;
  const int p = Process();
  auto write = [&](auto& record) {
    record.RegenLevel = DerivedDosage;
    record.SafetyFactor = safety;
  };
  if (p == core::process::Softening || p == core::process::DealkalisationSoftening) {
    if (NewPlant()) {
      write(records_.SoftSacDesign);
    } else {
      write(records_.SoftSacRvp);
    }
  } else if (plant.CationLayout == core::layout::WorkingMixedBed ||
             plant.AnionLayout == core::layout::WorkingMixedBed) {
    design::PolishDesign& r =
        NewPlant() ? static_cast<design::PolishDesign&>(records_.PolishDesign) : records_.PolishRvp;
    r.SacRegenLevel = DerivedDosage;
    r.SacSafetyFactor = safety;
  } else if (NewPlant()) {
    write(records_.SacDesign);
  } else {
    write(records_.SacRvp);
  }
}

void Frm_InPutParam::CheckDucParameters() {
  const bool evaluation = DesignType() == core::design_type::Evaluation;
  if (Val(Text1(2)) < 105) Reject(Text1(2), core::Msg::RegenRatioBelow105);
  if (evaluation) {
    if (!Empty(Text1(3)) && Empty(Text1(4))) {
      Text1_LostFocus(3);
    } else if (Empty(Text1(3)) && !Empty(Text1(4))) {
      Text1_LostFocus(4);
    }
  }
  const bool optimise = ChkOptiH.Value() == 1;
  if ((evaluation || core::IsSet(state_.RunState.ChangeWater)) && !(Val(Text1(3)) > 0 || optimise)) {
    RejectMissing(Text1(3), Label1(3));
    return;
  }
  if (evaluation && !optimise) {
    const double volume = stores_.ReadSizeValue(core::StoSizVa::SacResinVolume);
    // The limits are per litre of Na-form resin: an H-form volume shrinks by the swelling.
    double swelling = 1;
    if (core::IsSet(state_.PlantConfig.CationHForm)) {
      if (auto* sac = slots_.Sac.Cation()) swelling = sac->f_Swelling();
    }
    const bool known = volume > 0 && swelling > 0;
    if (known) DerivedDosage = Val(Text1(3)) / (volume / swelling);
    if (!known || !LevelAccepted(DerivedDosage, 1, slots_, state_.RunState)) {
      SetDosageLimitValues(volume, swelling);
      Reject(Text1(3), core::Msg::SacDosageOutOfLimits);
    }
  }
}

// ---- Validators of the anion exchangers and the scavenger ----

void Frm_InPutParam::CheckWbaParameters() {
  const bool plating = core::IsPlating(Process());
  const double ratio = Val(Text2(2));
  if (ratio < (plating ? 200 : 110)) {
    Reject(Text2(2), core::Msg::RegenRatioMinimumOrganics);
  } else {
    const double proposed = NewPlant() ? records_.WbaDesign.RegenRatio : records_.WbaRvp.RegenRatio;
    if (ratio * 1.01 < proposed) {
      if (Yes(core::Msg::RegenRatioNotRecommended)) {
        stores_.WriteWarnFlag(core::StoWarn::WbaRegenRatioLow, 1);
      } else {
        Rejected = core::FlagTrue;
        const core::FeedWater& fw = state_.FeedWater;
        const double anions = fw.StrongAnions / static_cast<double>(state_.UnitSystem.Concentration);
        const double term = anions > 0 ? 2 * fw.OrganicsPolar / anions : 0;
        Text2(2).SetText(Fmt(term + 110, "##0"));
        FocusAndSelect(Text2(2));
      }
    }
  }
  if (DesignType() == core::design_type::Evaluation && ChkOptiOH.Value() != 1 && Val(Text2(3)) == 0 &&
      Val(Text2(4)) == 0) {
    Reject(Text2(3), core::Msg::InvalidNumber);
  }
  if (core::IsSet(Rejected)) return;
  design::WbaDesign& r = NewPlant() ? static_cast<design::WbaDesign&>(records_.WbaDesign) : records_.WbaRvp;
  r.SafetyFactor = Val(Text2(0));
  r.RegenRatio = Val(Text2(2));
}

void Frm_InPutParam::CheckSbaParameters() {
  DerivedDosage = 0;
  const core::PlantConfig& plant = state_.PlantConfig;
  const bool evaluation = DesignType() == core::design_type::Evaluation;
  if (!ReadyPolishing()) {
    const double installed = records_.ResinVolumesRvp.SbaVolume;
    if (evaluation && Val(Text2(5)) == 0 && !core::IsSet(plant.ReadyToUse) && installed > 0) {
      Text2(5).SetText(Fmt(Val(Text2(3)) / installed, "##0.0"));
    }
    const double efficiency = Val(Text2(8));
    if (!(Empty(Text2(8)) || (efficiency > 0 && efficiency <= 85))) Reject(Text2(8), core::Msg::InputNotAccepted);
    if (!LevelAccepted(Val(Text2(5)), 2, slots_, state_.RunState)) {
      Reject(evaluation ? Text2(3) : Text2(5), core::Msg::RegenDosageOutOfRange);
    }
  }
  if (core::IsSet(Rejected)) return;
  const double given = Unchanged(anionGiven_, Text2(3), Text2(5));
  DerivedDosage = given > 0 ? given : Val(Text2(5));
  const double safety = Val(Text2(1));
  const double efficiency = Val(Text2(8));
  const bool newPlant = NewPlant();
  const bool mixedBed =
      plant.CationLayout == core::layout::WorkingMixedBed || plant.AnionLayout == core::layout::WorkingMixedBed;
  (newPlant ? static_cast<design::SbaDesign&>(records_.SbaDesign) : records_.SbaRvp).OrganicsRemoval = efficiency;
  design::PolishDesign& polish =
      newPlant ? static_cast<design::PolishDesign&>(records_.PolishDesign) : records_.PolishRvp;
  if (mixedBed) polish.OrganicsRemoval = efficiency;
  if (Process() == core::process::NitrateRemoval) {
    design::NitrateDesign& r =
        newPlant ? static_cast<design::NitrateDesign&>(records_.NitrateDesign) : records_.NitrateRvp;
    r.RegenLevel = DerivedDosage;
    r.SafetyFactor = safety;
  } else if (Process() == core::process::DealkalisationSba) {
    design::DealkSbaDesign& r =
        newPlant ? static_cast<design::DealkSbaDesign&>(records_.DealkSbaDesign) : records_.DealkSbaRvp;
    r.RegenLevel = DerivedDosage;
    r.SafetyFactor = safety;
    r.CausticLevel = ChkAddOH.Value() == 1 ? Val(Text2(6)) : 0;
  } else if (mixedBed) {
    polish.SbaRegenLevel = DerivedDosage;
    polish.SbaSafetyFactor = safety;
  } else {
    design::SbaDesign& r = newPlant ? static_cast<design::SbaDesign&>(records_.SbaDesign) : records_.SbaRvp;
    r.RegenLevel = DerivedDosage;
    r.SafetyFactor = safety;
  }
}

void Frm_InPutParam::CheckDuaParameters() {
  const bool evaluation = DesignType() == core::design_type::Evaluation;
  const double efficiency = Val(Text2(8));
  if (!(Empty(Text2(8)) || (efficiency > 0 && efficiency <= 85))) Reject(Text2(8), core::Msg::InputNotAccepted);
  if (Text2(7).Enabled()) {
    const double dump = Val(Text2(7));
    if (!(Empty(Text2(7)) || (dump >= 0 && dump < 100))) Reject(Text2(7), core::Msg::InputNotAccepted);
  }
  const bool newPlant = NewPlant();
  const design::AnionTrainDesign& train =
      newPlant ? records_.AnionTrainDesign : static_cast<const design::AnionTrainDesign&>(records_.AnionTrainRvp);
  if (!core::IsSet(state_.RunState.KeepSameData) && !core::IsSet(records_.AnionTrainDesign.AutoAdjusted)) {
    const core::FeedWater& fw = state_.FeedWater;
    const float concentration = state_.UnitSystem.Concentration;
    const double anions = train.TotalAnions / static_cast<double>(concentration);
    const double term = anions > 0 ? 3 * fw.OrganicsPolar / anions : 0;
    const double minimum = train.DefaultRatioBase + term;
    if (Val(Text2(2)) * 1.01 < minimum) {
      messageInputs_.SetValue("MinRatio", [this, minimum] { return Fmt(minimum * 1.01, "##0"); });
      if (Yes(core::Msg::RegenRatioBelowDerivedMinimum)) {
        stores_.WriteWarnFlag(core::StoWarn::AnionRegenRatioLow, 1);
      } else {
        Rejected = core::FlagTrue;
        // The pair record of the design type proposed the ratio.
        Text2(2).SetText(Fmt(train.RegenRatio, "##0"));
        FocusAndSelect(Text2(2));
      }
    }
  }
  if (Val(Text2(2)) < 110) Reject(Text2(2), core::Msg::RegenRatioMinimumOrganics);
  if (evaluation) {
    if (!Empty(Text2(3)) && Empty(Text2(4))) {
      Text2_LostFocus(3);
    } else if (Empty(Text2(3)) && !Empty(Text2(4))) {
      Text2_LostFocus(4);
    }
  }
  const bool optimise = ChkOptiOH.Value() == 1;
  if ((evaluation || core::IsSet(state_.RunState.ChangeWater)) && !(Val(Text2(3)) > 0 || optimise)) {
    RejectMissing(Text2(3), Label5(3));
    return;
  }
  if (evaluation && !optimise) {
    const double volume = stores_.ReadSizeValue(core::StoSizVa::SbaResinVolume);
    // The limits are per litre of Cl-form resin: an OH-form volume shrinks by the swelling.
    double swelling = 1;
    if (core::IsSet(state_.PlantConfig.AnionOhForm)) {
      if (auto* sba = slots_.Sba.As<resins::SbaResinModel>()) swelling = sba->f_Swelling();
    }
    const bool known = volume > 0 && swelling > 0;
    if (known) DerivedDosage = Val(Text2(3)) / (volume / swelling);
    if (!known || !LevelAccepted(DerivedDosage, 2, slots_, state_.RunState)) {
      SetDosageLimitValues(volume, swelling);
      Reject(Text2(3), core::Msg::SbaDosageOutOfLimits);
    }
  }
  if (core::IsSet(Rejected)) return;
  if (ChkBrineOk.Value() == 1) stores_.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded, 1);
  records_.AnionTrainDesign.OrganicsRemoval = efficiency;
  records_.AnionTrainRvp.OrganicsRemoval = efficiency;
}

void Frm_InPutParam::CheckScavengerParameters() {
  if (!LevelAccepted(Val(Text2(5)), 3, slots_, state_.RunState)) Reject(Text2(5), core::Msg::RegenDosageOutOfRange);
  const double safety = Val(Text2(1));
  const double limit = core::IsSet(state_.RunState.Unlocked) ? 1.25 : 1.1;
  if (!(safety > 0 && safety <= limit)) Reject(Text2(1), core::Msg::SafetyCoefficientOutOfRange);
  design::ScavengerDesign& r =
      NewPlant() ? static_cast<design::ScavengerDesign&>(records_.ScavengerDesign) : records_.ScavengerRvp;
  r.NaClLevel = Val(Text2(5));
  r.NaOHLevel = Val(Text2(6));
  r.SafetyFactor = safety;
  // The check is above 0, although the message names 25 %.
  const double efficiency = Val(Text2(8));
  if (!(efficiency > 0 && efficiency <= 85)) {
    Reject(Text2(8), core::Msg::OrganicRemovalOutOfRange);
    return;
  }
  r.OrganicsRemoval = efficiency;
}

// ---- Default values ----

void Frm_InPutParam::DefaultWacParameters() {
  if (Process() == core::process::BrackishSoftening) {
    if (ChkFullReg.Value() == 1) {
      if (!NewPlant()) {
        Label1(2).SetEnabled(true);
        Label4(2).SetEnabled(true);
        Text1(2).SetEnabled(true);
        ChkOptiH.SetValue(1);
        ChkOptiH.SetEnabled(false);
      }
      ChkFullReg_Click();
    } else {
      Text1(2).SetText("115");
      Text1(5).SetText(Metric() ? "120" : "10");
      if (!NewPlant()) {
        Label1(2).SetEnabled(false);
        Label4(2).SetEnabled(false);
        Text1(2).SetEnabled(false);
        ChkOptiH.SetValue(0);
        ChkOptiH.SetEnabled(true);
      }
    }
  } else {
    Text1(2).SetText(Num(Default(core::Defaults::RatioWacAlone)));
  }
  Text1(0).SetText(Num(Default(core::Defaults::SafetyWac)));
}

void Frm_InPutParam::DefaultSacParameters() {
  using namespace core::Defaults;
  const core::PlantConfig& plant = state_.PlantConfig;
  const int p = Process();
  if (NewPlant() || (Empty(Text1(3)) && Empty(Text1(4)))) {
    const bool coFlow = plant.CationRegenSys == core::regen::CoFlow;
    const bool mixedBed =
        plant.CationLayout == core::layout::WorkingMixedBed || plant.AnionLayout == core::layout::WorkingMixedBed;
    const bool hcl = plant.AcidType == core::acid::Hcl;
    std::int16_t record = 0;
    if (p == core::process::Softening || p == core::process::DealkalisationSoftening) {
      record = coFlow ? SoftSacCoNacl : SoftSacRevNacl;
      if (p == core::process::DealkalisationSoftening && plant.CationLayout == core::cation_layout::WacSacLayered)
        record = DealkSoftSacNacl;
    } else if (core::IsPlating(p)) {
      record = hcl ? (coFlow ? PlatingSacCoHcl : PlatingSacRevHcl) : (coFlow ? PlatingSacCoH2so4 : PlatingSacRevH2so4);
    } else {
      const bool co = coFlow || mixedBed;
      record = hcl ? (co ? DemSacCoHcl : DemSacRevHcl) : (co ? DemSacCoH2so4 : DemSacRevH2so4);
    }
    Text1(5).SetText(Num(OfferedLevel(Default(record), 1)));
  }
  const bool block = plant.CationRegenSys == core::regen::AirBlock || plant.CationRegenSys == core::regen::WaterBlock;
  Text1(1).SetText(block ? Fmt(0.85, "0.00") : Num(Default(SafetySac)));
  if (ReadyPolishing()) Text1(5).SetText("0");
}

void Frm_InPutParam::DefaultDucParameters() {
  using namespace core::Defaults;
  const core::PlantConfig& plant = state_.PlantConfig;
  const bool block = plant.CationRegenSys == core::regen::AirBlock || plant.CationRegenSys == core::regen::WaterBlock;
  Text1(0).SetText(block ? Fmt(0.85, "0.00") : Num(Default(SafetyWac)));
  Text1(1).SetText(block ? Fmt(0.85, "0.00") : Num(Default(SafetySac)));
  Text1(2).SetText(
      Num(Default(plant.CationLayout == core::cation_layout::WacSacLayered ? RatioWacSacLayered : RatioWacThenSac)));
}

void Frm_InPutParam::DefaultWbaParameters() {
  using namespace core::Defaults;
  Text2(0).SetText(Num(Default(SafetyWba)));
  if (core::IsPlating(Process())) {
    Text2(2).SetText("200");
    return;
  }
  const core::FeedWater& fw = state_.FeedWater;
  const double anions = fw.StrongAnions / static_cast<double>(state_.UnitSystem.Concentration);
  // Without strong anions the organics term has no value: the table ratio alone.
  const double term = anions > 0 ? 2 * fw.OrganicsPolar / anions : 0;
  Text2(2).SetText(Fmt(term + Default(RatioWbaAlone), "##0"));
}

void Frm_InPutParam::DefaultSbaParameters() {
  using namespace core::Defaults;
  const core::PlantConfig& plant = state_.PlantConfig;
  const int p = Process();
  const bool coFlow = plant.AnionRegenSys == core::regen::CoFlow;
  const bool mixedBed =
      plant.CationLayout == core::layout::WorkingMixedBed || plant.AnionLayout == core::layout::WorkingMixedBed;
  if (p == core::process::NitrateRemoval) {
    Text2(5).SetText(coFlow ? (Metric() ? "200" : "12.5") : (Metric() ? "100" : "6.5"));
  } else if (core::IsPlating(p)) {
    Text2(5).SetText(Num(Default(coFlow ? PlatingSbaCoNaoh : PlatingSbaRevNaoh)));
  } else if (NewPlant() || (Empty(Text2(3)) && Empty(Text2(4)))) {
    if (p == core::process::RoPermeate) {
      if (plant.CationRegenSys == core::regen::CoFlow || plant.CationRegenSys == core::regen::WorkingMixedBed) {
        Text2(5).SetText(Num(Default(DemSbaCoNaoh)));
      } else {
        Text2(5).SetText(Fmt(45 * static_cast<double>(state_.UnitSystem.RegenLevel), "##0.0"));
      }
    } else if (p == core::process::DealkalisationSba) {
      Text2(5).SetText(Num(OfferedLevel(Default(coFlow ? DealkSbaCoNacl : DealkSbaRevNacl), 2)));
    } else {
      Text2(5).SetText(Num(OfferedLevel(Default(coFlow || mixedBed ? DemSbaCoNaoh : DemSbaRevNaoh), 2)));
    }
  }
  const bool block = plant.AnionRegenSys == core::regen::AirBlock || plant.AnionRegenSys == core::regen::WaterBlock;
  Text2(1).SetText(block ? Fmt(0.85, "0.00") : Num(Default(SafetySba)));
  const int type = DesignType();
  if ((type == core::design_type::NewPlant || type == core::design_type::Retrofit) && !core::IsSet(plant.ReadyToUse) &&
      !mixedBed && IsShown() && Text2(5).Usable()) {
    Text2(5).SetFocus();
  }
  if (ReadyPolishing()) Text2(5).SetText("0");
}

void Frm_InPutParam::DefaultDuaParameters() {
  using namespace core::Defaults;
  const core::PlantConfig& plant = state_.PlantConfig;
  const bool block = plant.AnionRegenSys == core::regen::AirBlock || plant.AnionRegenSys == core::regen::WaterBlock;
  Text2(0).SetText(block ? Fmt(0.85, "0.00") : Num(Default(SafetyWba)));
  Text2(1).SetText(block ? Fmt(0.85, "0.00") : Num(Default(SafetySba)));
  const design::AnionTrainDesign& train =
      NewPlant() ? records_.AnionTrainDesign : static_cast<const design::AnionTrainDesign&>(records_.AnionTrainRvp);
  const double anions = train.TotalAnions / static_cast<double>(state_.UnitSystem.Concentration);
  const double term = anions > 0 ? 3 * state_.FeedWater.OrganicsPolar / anions : 0;
  Text2(2).SetText(Fmt((term + train.DefaultRatioBase) * 1.01, "##0"));
}

void Frm_InPutParam::DefaultScavengerParameters() {
  using namespace core::Defaults;
  Text2(1).SetText(Fmt(1, "0.0"));
  Text2(6).SetText(Fmt(Default(ScavNaoh), "##0.0"));
  Text2(5).SetText(Fmt(OfferedLevel(Default(ScavNaclNaoh), 3), "##0.0"));
  // A box already ticked does not click again: the NaOH still follows the NaCl, as after a tick.
  if (ChkAddOH.Value() == 1) {
    ChkAddOH_Click();
  } else {
    ChkAddOH.SetValue(1);
  }
}

// ---- Amount, volume and dosage of a performance evaluation ----

namespace {

// Volume of solution from an amount of 100 % chemical, and back.
struct Conversion {
  double Strength;  // g/l
  double K;         // 1000 metric, 1 US
  float Mass;
  float WaterVolume;
  bool Converts() const { return Strength > 0 && Mass > 0 && WaterVolume > 0; }
  double Volume(double amount) const {
    return amount * static_cast<double>(Mass) * static_cast<double>(WaterVolume) / (Strength / K);
  }
  double Amount(double volume) const {
    return volume / static_cast<double>(WaterVolume) * Strength / K / static_cast<double>(Mass);
  }
};

}  // namespace

void Frm_InPutParam::Text1_LostFocus(int index) {
  const std::string code = Code();
  if (DesignType() != core::design_type::Evaluation || (code != "WAC" && code != "SAC" && code != "DUC")) return;
  const int p = Process();
  const core::RegenInput& regen = state_.RegenInput;
  const bool brine = p == core::process::Softening || p == core::process::DealkalisationSoftening;
  const Conversion c{brine ? regen.NaclStrength : regen.AcidStrength, Metric() ? 1000.0 : 1.0, state_.UnitSystem.Mass,
                     state_.UnitSystem.WaterVolume};
  const double sacVolume = records_.ResinVolumesRvp.SacVolume;
  if (index == 4) {
    const double volume = Val(Text1(4));
    if (volume > 0) {
      const double derived = c.Converts() ? Val(Fmt(c.Amount(volume), "#,##0")) : 0;
      const double amount = Val(Text1(3));
      if (derived == 0) {
        Text1(3).SetText("0");
      } else if (std::fabs(derived - amount) / derived > 0.025) {
        Text1(3).SetText(Num(derived));
      }
    }
  } else if (index == 3) {
    const double amount = Val(Text1(3));
    if (amount > 0 && c.Converts()) Text1(4).SetText(Fmt(c.Volume(amount), "#,##0"));
  } else if (index == 5) {
    const double dosage = Val(Text1(5));
    if (dosage > 0 && p != core::process::BrackishSoftening) {
      const double given = Text1(5).Text() == cationGiven_.Dosage ? cationGiven_.Level : 0;
      const double level = given > 0 ? given : dosage;
      Text1(3).SetText(Fmt(level * sacVolume, "#,##0"));
      if (c.Converts()) Text1(4).SetText(Fmt(c.Volume(Val(Text1(3))), "#,##0"));
      cationGiven_ = {level, Text1(3).Text(), Text1(5).Text()};
    }
  }
  if (!Empty(Text1(3)) && state_.PlantConfig.CationLayout > core::cation_layout::Wac) {
    // An amount written from a level gives that level back, not the level of the rounded amount
    // (80 g/l would come back as 79.9).
    if (const double given = Unchanged(cationGiven_, Text1(3), Text1(5)); given > 0) {
      DerivedDosage = given;
    } else {
      if (sacVolume > 0) DerivedDosage = Val(Text1(3)) / sacVolume;
      Text1(5).SetText(Fmt(DerivedDosage, "##0.0"));
    }
    Label3.SetCaption(Text1(5).Text());
  }
}

double Frm_InPutParam::Unchanged(const GivenLevel& given, const ui::TextBox& amount, const ui::TextBox& dosage) {
  return given.Level > 0 && amount.Text() == given.Amount && dosage.Text() == given.Dosage ? given.Level : 0;
}

void Frm_InPutParam::Text2_LostFocus(int index) {
  const std::string code = Code();
  if (DesignType() != core::design_type::Evaluation ||
      (code != "WBA" && code != "SBA" && code != "DUA" && code != "SCAV")) {
    return;
  }
  const int p = Process();
  const core::RegenInput& regen = state_.RegenInput;
  const bool brine = p == core::process::DealkalisationSba || p == core::process::NitrateRemoval ||
                     p == core::process::OrganicScavenger;
  const Conversion c{brine ? regen.NaclStrength : regen.NaohStrength, Metric() ? 1000.0 : 1.0, state_.UnitSystem.Mass,
                     state_.UnitSystem.WaterVolume};
  const design::ResinVolumesRvp& installed = records_.ResinVolumesRvp;
  const double sbaVolume = p == core::process::OrganicScavenger ? stores_.ReadSizeValue(core::StoSizVa::SbaResinVolume)
                                                                : installed.SbaVolume;
  if (index == 5 && ChkAddOH.Value() == 1) {
    const double dosage = Val(Text2(5));
    if (dosage > 0) Text2(6).SetText(Fmt(dosage * 0.12, Metric() ? "##0" : "#0.0"));
  }
  if (index == 3) {
    const double amount = Val(Text2(3));
    if (amount > 0 && c.Converts()) Text2(4).SetText(Fmt(c.Volume(amount), "#,##0"));
  } else if (index == 4) {
    const double volume = Val(Text2(4));
    if (volume > 0) {
      const double derived = c.Converts() ? Val(Fmt(c.Amount(volume), "#,##0")) : 0;
      const double amount = Val(Text2(3));
      if (derived == 0) {
        Text2(3).SetText("0");
      } else if (std::fabs(derived - amount) / derived > 0.025) {
        Text2(3).SetText(Num(derived));
      }
    }
  } else if (index == 5) {
    const double dosage = Val(Text2(5));
    if (dosage > 0) {
      const double given = Text2(5).Text() == anionGiven_.Dosage ? anionGiven_.Level : 0;
      const double level = given > 0 ? given : dosage;
      Text2(3).SetText(Fmt(level * sbaVolume, "#,##0"));
      if (c.Converts()) Text2(4).SetText(Fmt(c.Volume(Val(Text2(3))), "#,##0"));
      anionGiven_ = {level, Text2(3).Text(), Text2(5).Text()};
    }
  }
  if (!Empty(Text2(3))) {
    double volume = sbaVolume;
    if (state_.PlantConfig.AnionLayout == core::anion_layout::Wba) {
      volume = state_.PlantConfig.WbaRegenSys == core::regen::CoFlow ? installed.WbaVolumeCoFlow : installed.WbaVolume;
    }
    // As on the cation side: a level written as an amount stands as it was.
    if (const double given = Unchanged(anionGiven_, Text2(3), Text2(5)); given > 0) {
      DerivedDosage = given;
    } else {
      if (volume > 0) DerivedDosage = Val(Text2(3)) / volume;
      Text2(5).SetText(Fmt(DerivedDosage, "##0.0"));
    }
    Label6.SetCaption(Text2(5).Text());
  }
}

}  // namespace plz::input
