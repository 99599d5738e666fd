// Next of the existing-plant description: the checks of the boxes, the bed checks, the specific
// flows through the weak resins and the start of the calculation.
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/VesselLimits.h"
#include "input/Frm_FeedDaTaRvp.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"
#include "ui/Ui.h"

namespace plz::input {

// The answer is held as text, so the button code is turned into text before the two are compared.
bool Frm_FeedDaTaRvp::Said(int message, int answer) {
  messages_.TheMessage().Number = message;
  messages_.ShowMessage();
  return messages_.TheMessage().Answer == std::to_string(answer);
}

// In an evaluation a press that brings CheckPass to 1 stops after showing the bed heights; the
// next one asks about failures and then goes on to the flows and the calculation. A check that
// fails returns early and leaves the window open for correction.
void Frm_FeedDaTaRvp::CmdNext_Click() {
  core::RunState& run = state_.RunState;
  core::PlantConfig& plant = state_.PlantConfig;
  const int type = run.DesignType;
  const bool evaluation = type == core::design_type::Evaluation;
  // With automatic vessels none of the checks below run; the calculation starts directly.
  if (AutomaticVessels()) {
    Hide();
    Run(hooks_.RunExistingPlantCalculation);
    return;
  }
  // An empty total of a ready-to-use mixed bed is filled from its two parts, because its bed check
  // reads Vol(1) alone.
  if (plant.CationRegenSys == core::regen::WorkingMixedBed && core::IsSet(plant.ReadyToUse) && Vol(1) == 0) {
    TxtVol(1).SetText(core::Format(Vol(0) + Vol(2), "#,##0.##", Separators()));
  }
  VelocityOk = true;
  if (type == core::design_type::Retrofit) {
    // Starting from 2 satisfies the CheckPass > 1 test further down on the first press, so no
    // separate pass is needed to show heights.
    CheckPass = 2;
  } else if (type == core::design_type::NewPlantCustomVessels) {
    CheckPass = 2;
    CheckVesselVelocity();
    if (!VelocityOk) return;
  } else if (evaluation) {
    CmdNext.SetCaption("Continue");
    // Wider, and a little to the left, so that its right edge stays inside the window.
    CmdNext.Move(8840, CmdNext.Top(), 1400, CmdNext.Height());
  }
  Label1(7).SetVisible(true);
  Label2(6).SetVisible(true);
  if (type != core::design_type::Retrofit) {
    for (int k = 0; k <= 5; ++k) LblMaxH(k).SetVisible(true);
  }
  if (evaluation) {
    core::SkipOnFailure(Skips(), [&] {
      if (run.ProcessCode == core::process::CondensatePolishing ||
          plant.CationRegenSys == core::regen::WorkingMixedBed) {
        const bool cationH = Option2(0).Value();
        // The anion option sits in the fourth row for condensate polishing, but in the first row
        // for a working mixed bed, where column 0 holds that resin.
        const bool anionOh =
            run.ProcessCode == core::process::CondensatePolishing ? Option4(0).Value() : Option1(0).Value();
        if (cationH) plant.PolishHForm = core::FlagTrue;
        if (anionOh) plant.PolishOhForm = core::FlagTrue;
      } else {
        plant.CationHForm = core::ToFlag(Option2(0).Value());
        plant.AnionOhForm = core::ToFlag(Option4(0).Value());
      }
    });
  }
  records_.RegenRvp.CationRunLonger = core::FlagFalse;
  records_.RegenRvp.AnionRunLonger = core::FlagFalse;
  // Needed although the bed checks reset it too: with given volumes they return before doing so,
  // and the test after them reads this value.
  FailedColumn = -1;
  core::SkipOnFailure(Skips(), [&] { Run(hooks_.UnloadCalcAid); });
  // Takes away the marks of an earlier press, so that the colours show the present entries.
  for (int k = 0; k < kColumns; ++k) {
    LblMaxH(k).SetBackColor(ui::sys::WindowBackground);
    LblMaxH(k).SetForeColor(ui::sys::WindowText);
  }
  if (!CheckEntries()) return;
  CheckExistingResinBeds();
  if (!(FailedColumn < 0 && CheckPass > 1)) return;
  if (evaluation &&
      (plant.CationLayout == core::layout::WorkingMixedBed || plant.AnionLayout == core::layout::WorkingMixedBed)) {
    core::SkipOnFailure(Skips(), [&] {
      if (hooks_.SetPolishIonicForms) hooks_.SetPolishIonicForms(Option1(0).Value(), Option2(0).Value());
    });
  }
  if (!CheckSpecificFlows()) return;
  for (int k = 0; k < kColumns; ++k) TxtRefH(k).SetEnabled(false);
  Hide();
  Run(hooks_.RunExistingPlantCalculation);
}

// Steps that test the boxes in a fixed order; the first failure stops Next with the focus in
// the box.
bool Frm_FeedDaTaRvp::CheckEntries() {
  const core::RunState& run = state_.RunState;
  const core::UnitSystem& u = state_.UnitSystem;
  const double L = u.LengthMm;
  // Unlocking drops the diameter range test and supplies the stored cylinder height to the limits.
  // The wall and cylinder tests below run either way.
  const bool unlocked = core::IsSet(run.Unlocked);
  const core::vessel_limits::VesselBoxLimits limits = core::vessel_limits::ExistingVesselLimits(
      u, unlocked, unlocked ? stores_.ReadDefaultValue(core::Defaults::MaxVesselCylHeight) : 0.0);

  // The text is tested for being a number before the later steps read it as a value through Num,
  // Dia, Wall or Cyl.
  for (ui::ControlArray<ui::TextBox>* row : {&TxtDia, &TxtWall, &TxtCyl, &TxtVol}) {
    for (int k = 0; k < kColumns; ++k) {
      ui::TextBox& box = (*row)(k);
      if (!box.Text().empty() && !Numeric(box)) {
        Say(core::Msg::InvalidNumber);
        FocusBox(box);
        return false;
      }
    }
  }
  for (int k = 0; k < kColumns; ++k) {
    if (!TxtRefH(k).Text().empty() && !Numeric(TxtRefH(k))) {
      Say(core::Msg::InvalidNumber);
      FocusBox(TxtRefH(k));
      return false;
    }
  }
  if (!core::custom_vessels::HasGivenVolumes(run.CustomVesselMode)) {
    for (ui::ControlArray<ui::TextBox>* row : {&TxtDia, &TxtWall, &TxtCyl, &TxtVol, &TxtRefH}) {
      for (int k = 0; k < kColumns; ++k) {
        if (!(*row)(k).Text().empty() && Num((*row)(k).Text()) < 0) {
          Say(core::Msg::InputNotAccepted);
          return false;
        }
      }
    }
  }
  if (!unlocked) {
    for (int k = 0; k < kColumns; ++k) {
      const double d = Dia(k);
      if (d > 0 && (d < limits.MinDiameter || d > limits.MaxDiameter)) {
        // Column 6 counts just in the WbaThenLayered layout; elsewhere a diameter out of range
        // there is passed over.
        if (k == 6 && state_.PlantConfig.AnionLayout != core::anion_layout::WbaThenLayered) break;
        Say(core::Msg::VesselDiameterOutOfRange);
        FocusBox(TxtDia(k));
        return false;
      }
    }
  }
  for (int k = 0; k < kColumns; ++k) {
    if (Wall(k) > 0 && Wall(k) > limits.MaxWall) {
      Say(core::Msg::WallThicknessTooHigh);
      FocusBox(TxtWall(k));
      return false;
    }
  }
  for (int k = 0; k < kColumns; ++k) {
    const double c = Cyl(k);
    if (c > 0 && (c > limits.MaxCylHeight || c < limits.MinCylHeight)) {
      Say(core::Msg::CylHeightOutOfRange);
      FocusBox(TxtCyl(k));
      return false;
    }
  }
  // A low bed is a question here, not a refusal: any answer but No accepts it and the loop goes on
  // to the next column. Zero is passed over as no bed.
  if (run.DesignType == core::design_type::Retrofit) {
    for (int k : {0, 3, 6}) {
      const double h = RefH(k);
      if (h > 0 && h < 800 * L) {
        messages_.TheMessage().Arg = "800";
        if (Said(core::Msg::ResinHeightTooLow, ui::mb::No)) {
          FocusBox(TxtRefH(k));
          return false;
        }
      }
    }
  }
  auto missing = [&](ui::ControlArray<ui::TextBox>& row) {
    for (int k = 0; k < kColumns; ++k) {
      ui::TextBox& box = row(k);
      // Boxes that are hidden or disabled may stay blank. The test !(x > 0) turns down a zero as
      // well as a missing value.
      if (box.Enabled() && box.Showing() && !(Num(box.Text()) > 0)) {
        Say(core::Msg::FillInBoxes);
        FocusBox(box);
        return true;
      }
    }
    return false;
  };
  if (missing(TxtDia)) return false;
  // Cylinder heights are not demanded when the volumes are given, and volumes are demanded just
  // for an evaluation.
  if (!core::custom_vessels::HasGivenVolumes(run.CustomVesselMode) && missing(TxtCyl)) return false;
  if (run.DesignType == core::design_type::Evaluation && missing(TxtVol)) return false;
  return true;
}

// The question of a specific flow not below the resin's largest: false when the engineer goes
// back to the box.
bool Frm_FeedDaTaRvp::AskFlow(double limit, double q, int message, std::int16_t flag, ui::TextBox& box,
                              ui::TextBox* second) {
  // A flow equal to the limit is asked about too: with a limit of 20, a flow of 19.9 passes and 20
  // does not. Passing here leaves the warning flag as it was.
  if (limit > q) return true;
  const bool no = Said(message, ui::mb::No);
  if (no) {
    // CmdNext_Click disables the reference heights once its checks are through, so a box is
    // enabled again before it gets the focus.
    box.SetEnabled(true);
    if (second != nullptr) second->SetEnabled(true);
    FocusBox(box);
    stores_.WriteWarnFlag(flag, 0);
    return false;
  }
  stores_.WriteWarnFlag(flag, 1);
  return true;
}

bool Frm_FeedDaTaRvp::CheckSpecificFlows() {
  const core::RunState& run = state_.RunState;
  const core::PlantConfig& plant = state_.PlantConfig;
  const int type = run.DesignType;
  const double flow = services_.Plant().NetFlow();
  namespace w = core::StoWarn;
  // The largest specific flows of the models; none when a model cannot answer.
  auto wacMax = [&]() -> std::optional<double> {
    // v stays empty when the model raises, and the caller then leaves the question out.
    std::optional<double> v;
    core::SkipOnFailure(Skips(), [&] { v = slots_.Wac.Get<resins::WacResinModel>().f_BvHmax(); });
    return v;
  };
  auto wbaMax = [&]() -> std::optional<double> {
    std::optional<double> v;
    core::SkipOnFailure(Skips(), [&] { v = slots_.Wba.Get<resins::WbaResinModel>().f_BvHmax(); });
    return v;
  };
  if (type == core::design_type::Evaluation) {
    const bool polishing = plant.CationLayout >= core::layout::WorkingMixedBed ||
                           plant.AnionLayout >= core::layout::WorkingMixedBed ||
                           run.ProcessCode == core::process::CondensatePolishing;
    if (polishing) return true;
    const double f = state_.UnitSystem.ResinVolume;
    if (Vol(0) > 0) {
      const double q = flow * f / Vol(0);
      if (auto max = wacMax();
          max && !AskFlow(*max, q, core::Msg::WacFlowRateAboveMax, w::WacFlowRateHigh, TxtVol(0), nullptr))
        return false;
    }
    if (Vol(3) > 0) {
      // The two columns share the flow: 100 through volumes of 4 and 1, with f at 1, gives 100 / 5
      // = 20. The test of Vol(3) above keeps the divisor from being zero.
      const double q = flow * f / (Vol(3) + Vol(6));
      if (auto max = wbaMax();
          max && !AskFlow(*max, q, core::Msg::WbaFlowRateAboveMax, w::WbaFlowRateHigh, TxtVol(3), nullptr))
        return false;
    }
    return true;
  }
  // The hook works out the volumes that are read from the records below, so it has to run first.
  core::SkipOnFailure(Skips(), [&] { Run(hooks_.CalcExistingResinVolumes); });
  const design::ResinVolumesRvp& v = records_.ResinVolumesRvp;
  std::optional<double> q;
  const bool wacCoFlow = plant.WacRegenSys == core::regen::CoFlow;
  // Co-flow vessels keep their volume in a separate field. If neither case holds, q stays empty
  // and no question is asked.
  if (v.WacVolume > 0 && !wacCoFlow) {
    q = flow / v.WacVolume;
  } else if (v.WacVolumeCoFlow > 0 && wacCoFlow) {
    q = flow / v.WacVolumeCoFlow;
  }
  if (q) {
    if (auto max = wacMax(); max && !AskFlow(*max, *q, core::Msg::WacFlowRateAboveMax, w::WacFlowRateHigh, TxtCyl(0),
                                             wacCoFlow ? &TxtRefH(0) : nullptr))
      return false;
  }
  // Without the reset, the flow of the first resin would be compared with the limit of the second
  // whenever the second has no volume.
  q.reset();
  const bool wbaCoFlow = plant.WbaRegenSys == core::regen::CoFlow;
  if (v.WbaVolume > 0 && !wbaCoFlow) {
    q = flow / (v.WbaVolume + v.WbaSepVolume);
  } else if (v.WbaVolumeCoFlow > 0 && wbaCoFlow) {
    q = flow / (v.WbaVolumeCoFlow + v.WbaSepVolumeCoFlow);
  }
  if (q) {
    if (auto max = wbaMax(); max && !AskFlow(*max, *q, core::Msg::WbaFlowRateAboveMax, w::WbaFlowRateHigh, TxtCyl(3),
                                             wbaCoFlow ? &TxtRefH(3) : nullptr))
      return false;
  }
  return true;
}

// Can only lower VelocityOk, so the caller has to set it to true beforehand.
void Frm_FeedDaTaRvp::CheckVesselVelocity() {
  const core::UnitSystem& u = state_.UnitSystem;
  const core::PlantConfig& plant = state_.PlantConfig;
  const double L = u.LengthMm;
  const double V = u.Velocity;
  const double limit = core::vessel_limits::MaxVelocity(state_.RunState.ProcessCode) * V;
  const double flow = services_.Plant().NetFlow();
  for (int k = 0; k <= 5; ++k) {
    if (!(Dia(k) > 0)) continue;
    // A vessel without a free cross-section carries no flow at all.
    if (!(Area(k) > 0) || static_cast<float>(flow / Area(k)) > limit) VelocityOk = false;
  }
  // One message covers all the columns that are too small for the flow, while the length tests
  // below add their own, so a single press can bring up several.
  if (!VelocityOk) Say(core::Msg::VesselTooSmallForFlow);
  // Two resins in one vessel need a cylinder of at least 2000 mm: column 4 stands for the anion
  // vessel and column 1 for the cation vessel.
  if ((plant.AnionLayout == core::anion_layout::WbaSbaLayered ||
       plant.AnionLayout == core::anion_layout::WbaSbaPlate) &&
      Cyl(4) < 2000 * L) {
    Say(core::Msg::VesselTooShortForMinDepth);
    VelocityOk = false;
  }
  if ((plant.CationLayout == core::cation_layout::WacSacLayered ||
       plant.CationLayout == core::cation_layout::WacSacPlate) &&
      Cyl(1) < 2000 * L) {
    Say(core::Msg::VesselTooShortForMinDepth);
    VelocityOk = false;
  }
}

}  // namespace plz::input
