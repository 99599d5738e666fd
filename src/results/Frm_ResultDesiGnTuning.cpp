// The engineer's fine tuning of the resin volumes on the performance results, the blinking run
// times of existing plants and the caustic information of the SBA chemical cell.
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "results/Frm_ResultDesiGn.h"
#include "shell/Frm_CalcOver.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

const ui::Colour kCell = ui::Rgb(243, 239, 226);
const ui::Colour kRed = ui::Rgb(255, 0, 0);
const ui::Colour kBlue = ui::Rgb(0, 0, 255);
const ui::Colour kBlack = ui::Rgb(0, 0, 0);
const ui::Colour kWhite = ui::Rgb(255, 255, 255);

// The boxes in the order of CALC, with the custom-value record each one fills.
constexpr std::pair<int, std::int16_t> kTuneBoxes[] = {{0, core::StoCusPz::TuneWacVolume},
                                                       {1, core::StoCusPz::TuneSacVolume},
                                                       {2, core::StoCusPz::TuneWbaVolume},
                                                       {3, core::StoCusPz::TuneSbaVolume},
                                                       {128, core::StoCusPz::TuneScavengerVolume}};

}  // namespace

core::NumberSeparators Frm_ResultDesiGn::Seps() const { return core::SeparatorsFor(state_.RunState.DecimalSeparator); }

bool Frm_ResultDesiGn::TuningOffered() const { return state_.RunState.DesignType == core::design_type::NewPlant; }

void Frm_ResultDesiGn::VolumeChanged(int index) {
  if (clearingBoxes_) return;
  core::StepGuard steps(Skips());
  steps.Run([&] {
    const double shown = core::ParseNumber(sheet_.Cells[index], Seps());
    if (shown == 0) return;  // an empty or zero volume keeps the factor as it is
    const double typed = core::ParseNumber(Text1(index).Text(), Seps());
    LblCustFactor(index).SetCaption(core::Format(typed / shown, "0.00", Seps()));
  });
  steps.Run([&] { FrGoSet.SetVisible(true); });
  state_.CustomEdit.Pending = core::FlagFalse;
}

void Frm_ResultDesiGn::Calc() {
  // The evaluation of an existing plant runs on the installed volumes: nothing to apply.
  if (!TuningOffered()) return;
  core::WorkingStores& stores = context_.Stores;
  const core::NumberSeparators seps = Seps();
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  core::StepGuard steps(Skips());
  for (auto [i, record] : kTuneBoxes) {
    steps.Run([&] {
      // An empty, zero or non-numeric box leaves its column's volume shown; 1 keeps it as well.
      const double typed = core::ParseNumber(Text1(i).Text(), seps);
      if (typed != 1 && typed != 0) SetCell(i, core::DoubleText(core::RoundUpTo25(typed, metric), seps));
    });
    steps.Run([&] {
      const double volume = core::ParseNumber(sheet_.Cells[i], seps);
      SetCell(i, core::Format(volume, "#,##0", seps));
    });
    steps.Run([&] {
      if (core::ParseNumber(sheet_.Cells[i], seps) <= 0) SetCell(i, "");
    });
  }
  steps.Run([&] { stores.WriteCustomValue(core::StoCusPz::KeepChemicalAmounts, ChkKeepHOH.Value() == 1 ? 1 : 0); });
  const bool undo = core::IsSet(state_.CustomEdit.Pending);
  state_.CustomEdit.Pending = core::FlagFalse;
  if (undo) {
    for (auto [i, record] : kTuneBoxes) steps.Run([&, r = record] { stores.WriteCustomValue(r, 0); });
    state_.CustomEdit.Design = core::FlagFalse;
  } else {
    for (auto [i, record] : kTuneBoxes) {
      steps.Run([&, box = i, r = record] {
        const bool typed = core::ParseNumber(Text1(box).Text(), seps) != 0;
        stores.WriteCustomValue(r, typed ? core::ParseNumber(sheet_.Cells[box], seps) : 0);
      });
    }
    // A train is designed on both of its volumes once one is tuned: the other keeps the volume
    // shown, as a box reading 1 would, instead of a volume of 0.
    auto pair = [&](bool train, int firstBox, std::int16_t first, int secondBox, std::int16_t second) {
      if (!train) return;
      steps.Run([&] {
        const double a = stores.ReadCustomValue(first), b = stores.ReadCustomValue(second);
        if (a > 0 && b <= 0) stores.WriteCustomValue(second, core::ParseNumber(sheet_.Cells[secondBox], seps));
        if (b > 0 && a <= 0) stores.WriteCustomValue(first, core::ParseNumber(sheet_.Cells[firstBox], seps));
      });
    };
    const core::PlantConfig& c = state_.PlantConfig;
    pair(core::layout::IsTrain(c.CationLayout), 0, core::StoCusPz::TuneWacVolume, 1, core::StoCusPz::TuneSacVolume);
    pair(core::layout::IsTrain(c.AnionLayout), 2, core::StoCusPz::TuneWbaVolume, 3, core::StoCusPz::TuneSbaVolume);
    state_.CustomEdit.Design = core::FlagTrue;
  }
  steps.Run([&] { context_.Services.RunCommand("Mnu_popup_ChangeParam"); });
  // The re-run made a new window; this one (unloaded by then) shows the buttons only if it stays.
  if (Loaded()) {
    steps.Run([&] { CmdReset.SetVisible(true); });
    steps.Run([&] { FrGoSet.SetVisible(true); });
  }
}

void Frm_ResultDesiGn::Undo() {
  shell::Message& m = context_.Messages.TheMessage();
  m.Number = core::Msg::ResetToDefaultDesign;
  context_.Messages.ShowMessage();
  if (!m.Answered(ui::mb::Yes)) {
    state_.CustomEdit.Pending = core::FlagFalse;
    return;
  }
  state_.CustomEdit.Pending = core::FlagTrue;
  CmdReset.SetVisible(false);
  FrGoSet.SetVisible(false);
  Calc();
}

void Frm_ResultDesiGn::CancelTuning() {
  core::StepGuard steps(Skips());
  steps.Run([&] { FrCustVol.SetVisible(false); });
  steps.Run([&] { FrGoSet.SetVisible(false); });
  state_.CustomEdit.Design = core::FlagFalse;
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
    const bool lit = l.BackColor() == on;
    l.SetBackColor(lit ? kCell : on);
    l.SetForeColor(lit ? kBlack : kWhite);
  };
  for (int cell : {28, 29, 30}) toggle(cell, kRed);
  for (int cell : {31, 32, 33}) {
    toggle(cell, kBlue);
    Label16(99).SetBackColor(Label16(cell).BackColor());
    Label16(99).SetForeColor(Label16(cell).ForeColor());
  }
}

void Frm_ResultDesiGn::CellClicked(int index) {
  if (index != 57 || state_.PlantConfig.AnionLayout == core::anion_layout::Wba) return;
  auto* info = dynamic_cast<shell::Frm_ShowInfo*>(context_.Services.FindForm("Frm_ShowInfo"));
  if (info == nullptr) return;
  const core::RegenInput& regen = state_.RegenInput;
  const core::NumberSeparators seps = Seps();
  core::StepGuard steps(Skips());
  steps.Run([&] { info->Load(); });
  steps.Run([&] {
    info->Frame1.SetTop(-80);
    info->Frame1.SetBorderStyle(0);
  });
  steps.Run([&] {
    ui::Label& text = info->Label1(3);
    text.SetHeight(350);
    text.SetWidth(3385);
    text.SetForeColor(kRed);
    text.SetFontSize(9);
    text.SetBorderStyle(0);
    text.SetCaption("NaOH " + core::DoubleText(regen.NaohConc, seps) + "% w/w  at " +
                    core::DoubleText(regen.RegenTempC, seps) + "°C (" + core::DoubleText(regen.RegenTempF, seps) +
                    "°F)");
  });
  steps.Run([&] {
    info->SetHeight(1100);
    info->SetWidth(3800);
  });
  steps.Run([&] { info->Show(); });
}

}  // namespace plz::results
