// The bed checks of the existing-plant description: the height of every bed in its largest ionic
// form against the free board its vessel needs, and the lowest recommended bed height.
#include <algorithm>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/Frm_FeedDaTaRvp.h"
#include "resins/MixedBedResinModel.h"
#include "resins/NitrateResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"
#include "ui/Ui.h"

namespace plz::input {

namespace {

namespace w = core::StoWarn;

// f_Swelling of the model in a slot, of whichever family it holds.
double Swelling(const design::ResinSlot& slot) {
  if (resins::CationResinModel* cation = slot.Cation()) return cation->f_Swelling();
  if (auto* sba = slot.As<resins::SbaResinModel>()) return sba->f_Swelling();
  if (auto* nitrate = slot.As<resins::NitrateResinModel>()) return nitrate->f_Swelling();
  if (auto* wba = slot.As<resins::WbaResinModel>()) return wba->f_Swelling();
  return slot.Get<resins::SbaResinModel>().f_Swelling();  // raises the error of an empty slot
}

double InertDepth(const design::ResinSlot& slot, double diameter) {
  if (resins::CationResinModel* cation = slot.Cation()) return cation->f_InertDepth(diameter);
  if (auto* sba = slot.As<resins::SbaResinModel>()) return sba->f_InertDepth(diameter);
  if (auto* nitrate = slot.As<resins::NitrateResinModel>()) return nitrate->f_InertDepth(diameter);
  return slot.Get<resins::WbaResinModel>().f_InertDepth(diameter);
}

// A comparison of the limit with a height as the platform's single-precision numbers.
bool Below(double height, double limit) { return static_cast<float>(limit) > static_cast<float>(height); }

}  // namespace

// Reads the height back from the label, so the checks compare the rounded figure on screen: a
// metric 799.6 is written as 800 and then passes a limit of 800. WriteMaxH(k) must therefore run
// before H(k) is used.
double Frm_FeedDaTaRvp::H(int k) const { return Num(LblMaxH(k).Caption()); }

void Frm_FeedDaTaRvp::WriteMaxH(int k, double height) {
  core::SkipOnFailure(Skips(), [&] {
    const bool metric = core::IsSet(state_.UnitSystem.Metric);
    LblMaxH(k).SetCaption(core::Format(core::Checked(height), metric ? "#,##0" : "#0.0", Separators()));
  });
}

// Leaves its result in inertHeight_, which the next Freeboard call reads. It has to be called
// again, with the slot and diameter of the bed concerned, before another bed is tested.
void Frm_FeedDaTaRvp::InertLayer(const design::ResinSlot& slot, bool /*anion*/, int d) {
  core::SkipOnFailure(Skips(), [&] {
    const core::UnitSystem& u = state_.UnitSystem;
    const double diameter = Dia(d) / u.ResinVolume / u.Length;
    inertHeight_ = core::Checked(InertDepth(slot, diameter) * u.ResinVolume);
  });
}

// Tests whether the bed h, its inert layer and its expansion fit into cylinder p. With a cylinder
// of 2000, no inert layer and an expansion of 0.4, a bed of 1500 needs 2100 and fails. A packed
// bed of 1700 with 200 of inert and an allowance of 25 needs 1900 out of 1975 and passes. The
// index a picks the area and f the column to mark; they are passed apart from p because in plate
// vessels the area belongs to another column.
void Frm_FeedDaTaRvp::Freeboard(double h, int p, int a, int f, std::int16_t record, double divisor, bool withInert) {
  const double inert = withInert ? inertHeight_ : 0.0;
  const double room = Cyl(p) - freeboardAllowance_;
  const double need = h + inert + h * bedExpansion_;
  if (room >= need) {
    stores_.WriteWarnFlag(record, 0);
    return;
  }
  FailedColumn = static_cast<std::int16_t>(f);
  stores_.WriteWarnFlag(record, 1);
  FlagMaxHeight(f);
  core::SkipOnFailure(Skips(), [&] {
    // Solves the test above for h: a cylinder of 2000 without inert layer or allowance gives 2000
    // / 1.4, about 1428.6, as the tallest bed that fits.
    const double maxHeight = core::CheckedDiv(Cyl(p) - (freeboardAllowance_ + inertHeight_), bedExpansion_ + 1);
    Label9.SetCaption(core::Format(maxHeight, "0.###############", Separators()));
    // The matching resin volume. Dividing by the swelling brings it back to the form in which the
    // volume was entered, so that EndBedChecks can compare it with Vol(k).
    Label8.SetCaption(
        core::Format(core::CheckedDiv(Area(a) * Num(Label9.Caption()), divisor), "0.###############", Separators()));
  });
}

void Frm_FeedDaTaRvp::Minimum(double h, double limitMm, std::int16_t code) {
  // Height failures are coded as the column plus 20, so 23 means column 3. A later failure
  // replaces an earlier one, so a low bed found here takes the place of a freeboard failure
  // already noted. A height equal to the limit passes.
  if (Below(h, limitMm * state_.UnitSystem.LengthMm)) FailedColumn = code;
}

// The order matters: swellings and freeboard terms are set first, the checks then fill
// FailedColumn, and EndBedChecks puts the question last. With given volumes nothing is checked and
// CheckPass does not advance.
void Frm_FeedDaTaRvp::CheckExistingResinBeds() {
  const core::RunState& run = state_.RunState;
  const core::PlantConfig& plant = state_.PlantConfig;
  const int process = run.ProcessCode;
  if (run.CustomVesselMode == core::custom_vessels::SingleGivenVolumes ||
      run.CustomVesselMode == core::custom_vessels::SeriesGivenVolumes)
    return;
  ++CheckPass;
  FailedColumn = -1;
  // A factor of 1 leaves a height unchanged. It stays so for a resin whose option is not chosen,
  // and also where the model call raises, because the assignment is then not reached.
  wacSwelling_ = sacSwelling_ = wbaSwelling_ = sbaSwelling_ = 1.0;
  inertHeight_ = 0;
  core::StepGuard steps(Skips());
  const bool workingMb = plant.CationRegenSys == core::regen::WorkingMixedBed;
  if (Option1(0).Value() && !workingMb) {
    steps.Run([&] {
      auto& wac = slots_.Wac.Get<resins::WacResinModel>();
      wacSwelling_ = process == core::process::BrackishSoftening ? wac.f_Swelling_Max(4.2) : wac.f_Swelling();
    });
  } else if (Option1(1).Value() && workingMb) {
    // In a working mixed bed column 0 holds the resin of the Sba slot, so its option sets
    // sbaSwelling_ and not wacSwelling_.
    steps.Run([&] { sbaSwelling_ = Swelling(slots_.Sba); });
  }
  if (Option2(1).Value() && process != core::process::Softening && process != core::process::DealkalisationSoftening) {
    steps.Run([&] { sacSwelling_ = Swelling(slots_.Sac); });
  }
  if (Option3(0).Value()) steps.Run([&] { wbaSwelling_ = Swelling(slots_.Wba); });
  if (Option4(1).Value() && process != core::process::DealkalisationSba && process != core::process::NitrateRemoval &&
      plant.CationLayout < core::layout::WorkingMixedBed && plant.AnionLayout < core::layout::WorkingMixedBed) {
    steps.Run([&] { sbaSwelling_ = Swelling(slots_.Sba); });
  }
  const int cationSys = plant.CationRegenSys;
  const bool packed = cationSys == core::regen::Strativ || cationSys == core::regen::PackedBed ||
                      cationSys == core::regen::Ufd || core::regen::IsUnlistedPacked(cationSys);
  // A packed bed is given no expansion but loses a fixed 25 mm of the cylinder; the others need 40
  // % above the bed. These are the cation figures, which AnionChecks replaces with its own.
  bedExpansion_ = packed ? 0 : 0.4;
  freeboardAllowance_ = packed ? 25 * state_.UnitSystem.LengthMm : 0;

  // An evaluation derives the heights from the volumes entered; the other design types test the
  // reference heights of the co-flow columns.
  if (run.DesignType == core::design_type::Evaluation) {
    if (workingMb || process == core::process::CondensatePolishing) {
      MixedBedChecks();
    } else {
      // CationChecks has to come first, since AnionChecks overwrites the expansion and the
      // allowance that it depends on.
      CationChecks();
      AnionChecks();
    }
  } else {
    CoFlowChecks();
  }
  MinimumHeightHighlights();
  EndBedChecks();
}

void Frm_FeedDaTaRvp::CationChecks() {
  switch (state_.PlantConfig.CationLayout) {
    case core::cation_layout::Wac:
      WriteMaxH(0, Vol(0) / Area(0) * wacSwelling_);
      InertLayer(slots_.Wac, false, 0);
      Freeboard(H(0), 0, 0, 0, w::WacFreeboardLow, wacSwelling_);
      Minimum(H(0), 800, 20);
      break;
    case core::cation_layout::Sac:
      WriteMaxH(2, Vol(2) / Area(2) * sacSwelling_);
      InertLayer(slots_.Sac, false, 2);
      Freeboard(H(2), 2, 2, 2, w::SacFreeboardLow, sacSwelling_);
      Minimum(H(2), 800, 22);
      break;
    case core::cation_layout::WacSac:
      WriteMaxH(0, Vol(0) / Area(0) * wacSwelling_);
      WriteMaxH(2, Vol(2) / Area(2) * sacSwelling_);
      InertLayer(slots_.Wac, false, 0);
      Freeboard(H(0), 0, 0, 0, w::WacFreeboardLow, wacSwelling_);
      Minimum(H(0), 800, 20);
      InertLayer(slots_.Sac, false, 2);
      Freeboard(H(2), 2, 2, 2, w::SacFreeboardLow, sacSwelling_);
      Minimum(H(2), 800, 22);
      break;
    case core::cation_layout::WacSacLayered:
      // Both resins stand in one vessel, so both volumes are divided by the area of column 1.
      // Column 1 then shows the sum, and its freeboard is tested as one bed.
      WriteMaxH(0, Vol(0) / Area(1) * wacSwelling_);
      WriteMaxH(2, Vol(2) / Area(1) * sacSwelling_);
      WriteMaxH(1, H(0) + H(2));
      InertLayer(slots_.Sac, false, 1);
      Freeboard(H(1), 1, 1, 1, w::LbcFreeboardLow, sacSwelling_);
      Minimum(H(1), 800, 21);
      break;
    case core::cation_layout::WacSacPlate:
      // The two compartments share the diameter of column 1 but have cylinder heights of their
      // own, hence area index 1 beside cylinders 0 and 2. The inert layer is worked out anew
      // between the two tests because inertHeight_ holds one bed at a time.
      WriteMaxH(0, Vol(0) / Area(1) * wacSwelling_);
      WriteMaxH(2, Vol(2) / Area(1) * sacSwelling_);
      InertLayer(slots_.Wac, false, 1);
      Freeboard(H(0), 0, 1, 0, w::WacFreeboardLow, wacSwelling_);
      InertLayer(slots_.Sac, false, 1);
      Freeboard(H(2), 2, 1, 2, w::SacFreeboardLow, sacSwelling_);
      Minimum(H(0), 800, 20);
      Minimum(H(2), 800, 22);
      break;
    default: break;
  }
}

void Frm_FeedDaTaRvp::AnionChecks() {
  core::PlantConfig& plant = state_.PlantConfig;
  const int sys = plant.AnionRegenSys;
  const bool packed = sys == core::regen::Strativ || sys == core::regen::PackedBed || sys == core::regen::Ufd;
  bedExpansion_ = packed ? 0 : 0.4;
  freeboardAllowance_ = packed ? 50 * state_.UnitSystem.LengthMm : 0;
  const bool scavenger = state_.RunState.ProcessCode == core::process::OrganicScavenger;
  // The layout is changed in the shared plant state for the switch and set to 0 after it, so no
  // path may return in between.
  if (scavenger) plant.AnionLayout = 2;
  auto sbaAlone = [&] {
    WriteMaxH(5, Vol(5) / Area(5) * sbaSwelling_);
    InertLayer(slots_.Sba, true, 5);
    Freeboard(H(5), 5, 5, 5, w::SbaFreeboardLow, sbaSwelling_);
    Minimum(H(5), 800, 25);
  };
  switch (plant.AnionLayout) {
    case core::anion_layout::Wba: {
      // A bed standing alone in this layout uses the fixed factor 1.15 in place of wbaSwelling_
      // from the model.
      const double f = Option3(0).Value() ? 1.15 : 1.0;
      WriteMaxH(3, Vol(3) / Area(3) * f);
      InertLayer(slots_.Wba, true, 3);
      Freeboard(H(3), 3, 3, 3, w::WbaFreeboardLow, f);
      Minimum(H(3), 800, 23);
      break;
    }
    case core::anion_layout::Sba: sbaAlone(); break;
    case core::anion_layout::WbaSba:
      WriteMaxH(3, Vol(3) / Area(3) * wbaSwelling_);
      WriteMaxH(5, Vol(5) / Area(5) * sbaSwelling_);
      InertLayer(slots_.Wba, true, 3);
      Freeboard(H(3), 3, 3, 3, w::WbaFreeboardLow, wbaSwelling_);
      Minimum(H(3), 800, 23);
      InertLayer(slots_.Sba, true, 5);
      Freeboard(H(5), 5, 5, 5, w::SbaFreeboardLow, sbaSwelling_);
      Minimum(H(5), 800, 25);
      break;
    case core::anion_layout::WbaSbaLayered: {
      WriteMaxH(3, Vol(3) / Area(4) * wbaSwelling_);
      WriteMaxH(5, Vol(5) / Area(4) * sbaSwelling_);
      // The two resins are not taken as fully swollen together: either the first is at 1.03 and
      // the second at its largest, or the first is at its largest and the second at 95 % of its
      // own. With volumes of 10 each and both swellings 1.2 this gives 22.3 and 23.4, so 23.4 is
      // used, less than the 24 of a plain sum.
      const double bed =
          std::max(Vol(3) * 1.03 + Vol(5) * sbaSwelling_, Vol(3) * wbaSwelling_ + Vol(5) * sbaSwelling_ * 0.95);
      WriteMaxH(4, bed / Area(4));
      InertLayer(slots_.Sba, true, 4);
      Freeboard(H(4), 4, 4, 4, w::LbaFreeboardLow, sbaSwelling_);
      Minimum(H(4), 800, 24);
      break;
    }
    case core::anion_layout::WbaSbaPlate:
      WriteMaxH(3, Vol(3) / Area(4) * wbaSwelling_);
      WriteMaxH(5, Vol(5) / Area(4) * sbaSwelling_);
      InertLayer(slots_.Wba, true, 4);
      Freeboard(H(3), 3, 4, 3, w::WbaFreeboardLow, wbaSwelling_);
      InertLayer(slots_.Sba, true, 4);
      Freeboard(H(5), 5, 4, 5, w::SbaFreeboardLow, sbaSwelling_);
      Minimum(H(3), 800, 23);
      Minimum(H(5), 800, 25);
      break;
    default: break;
  }
  if (scavenger) plant.AnionLayout = 0;
}

// Tests columns 0, 3 and 6 by their reference heights. The cylinder must be at least 1.4 times the
// height, so a bed of 1000 needs 1400. A column that is blank or not in co-flow has its warning
// cleared, so that a flag of an earlier pass does not stay.
void Frm_FeedDaTaRvp::CoFlowChecks() {
  const core::PlantConfig& plant = state_.PlantConfig;
  struct Block {
    int k;
    bool on;
    std::int16_t record;
    double divisor;
  };
  const Block blocks[] = {
      {0, !TxtRefH(0).Text().empty() && plant.WacRegenSys == core::regen::CoFlow, w::WacFreeboardLow, wacSwelling_},
      {3, !TxtRefH(3).Text().empty() && plant.WbaRegenSys == core::regen::CoFlow, w::WbaFreeboardLow, wbaSwelling_},
      {6, !TxtRefH(6).Text().empty() && plant.WbaRegenSys == core::regen::CoFlow, w::WbaFreeboardLowAlt, wbaSwelling_}};
  for (const Block& b : blocks) {
    if (!b.on) {
      stores_.WriteWarnFlag(b.record, 0);
      continue;
    }
    const double h = RefH(b.k);
    if (Cyl(b.k) >= 1.4 * h) {
      stores_.WriteWarnFlag(b.record, 0);
      continue;
    }
    FailedColumn = static_cast<std::int16_t>(b.k);
    stores_.WriteWarnFlag(b.record, 1);
    FlagMaxHeight(b.k);
    core::SkipOnFailure(Skips(), [&] {
      Label9.SetCaption(core::Format(core::CheckedDiv(Cyl(b.k) / 1.4, b.divisor), "0.###############", Separators()));
    });
  }
}

void Frm_FeedDaTaRvp::MixedBedChecks() {
  const core::PlantConfig& plant = state_.PlantConfig;
  const double L = state_.UnitSystem.LengthMm;
  core::StepGuard steps(Skips());
  auto mbFreeboard = [&](double h, int p, int a, double divisor, bool withInert) {
    Freeboard(h, p, a, 1, w::MbFreeboardLow, divisor, withInert);
  };
  auto minimum = [&](double h, double limit, const char* arg) {
    if (Below(h, limit * L)) {
      FailedColumn = 21;
      if (arg != nullptr) messages_.TheMessage().Arg = arg;
    }
  };
  if (state_.RunState.ProcessCode != core::process::CondensatePolishing) {
    if (!core::IsSet(plant.ReadyToUse)) {
      // These beds need 85 % expansion and count no inert layer: 600 of each resin makes a bed of
      // 1200, which needs a cylinder of 2220.
      bedExpansion_ = 0.85;
      freeboardAllowance_ = 0;
      inertHeight_ = 0;
      WriteMaxH(0, Vol(0) / Area(1) * sbaSwelling_);
      WriteMaxH(2, Vol(2) / Area(1) * sacSwelling_);
      WriteMaxH(1, H(0) + H(2));
      mbFreeboard(H(1), 1, 1, sacSwelling_, true);
      if (Below(H(0), 450 * L) || Below(H(2), 450 * L)) FailedColumn = 21;
      minimum(H(1), 800, nullptr);
    } else {
      // Ready-to-use resin is checked as one volume in column 1, without swelling or expansion, so
      // a metric cylinder of 1500 mm leaves 1250 mm for the bed.
      freeboardAllowance_ = 250 * L;
      bedExpansion_ = 0;
      WriteMaxH(1, Vol(1) / Area(1));
      const double room = Cyl(1) - freeboardAllowance_;
      if (room >= H(1)) {
        stores_.WriteWarnFlag(w::MbFreeboardLow, 0);
      } else {
        FailedColumn = 1;
        stores_.WriteWarnFlag(w::MbFreeboardLow, 1);
        FlagMaxHeight(1);
        Label9.SetCaption(core::Format(room, "0.###############", Separators()));
        Label8.SetCaption(core::Format(Area(1) * Num(Label9.Caption()), "0.###############", Separators()));
      }
    }
    return;
  }
  freeboardAllowance_ = 250 * L;
  bedExpansion_ = 0;
  auto mixedBed = [&] {
    if (Option2(1).Value())
      steps.Run([&] { sacSwelling_ = slots_.Polishing.Get<resins::MixedBedResinModel>().f_SwellingSAC(); });
    if (Option4(1).Value())
      steps.Run([&] { sbaSwelling_ = slots_.Polishing.Get<resins::MixedBedResinModel>().f_SwellingSBA(); });
    WriteMaxH(2, Vol(2) / Area(4) * sacSwelling_);
    WriteMaxH(5, Vol(5) / Area(4) * sbaSwelling_);
    WriteMaxH(4, Vol(4) / Area(4) + H(2) + H(5));
    mbFreeboard(H(4), 4, 4, sacSwelling_, false);
    if (Below(H(2), 450 * L) || Below(H(5), 450 * L)) {
      FailedColumn = 21;
      messages_.TheMessage().Arg = "450";
    }
    minimum(H(4), 800, "800");
  };
  auto sac = [&](int k, bool option, bool inert) {
    if (option) steps.Run([&] { sacSwelling_ = Swelling(slots_.Sac); });
    if (inert) InertLayer(slots_.Sac, false, k);
    WriteMaxH(k, Vol(k) / Area(k) * sacSwelling_);
    mbFreeboard(H(k), k, k, sacSwelling_, false);
    minimum(H(k), 800, "800");
  };
  switch (plant.PolishLayout) {
    case core::polish_layout::MixedBed: mixedBed(); break;
    case core::polish_layout::SacMixedBed:
      sac(0, Option1(1).Value(), false);
      mixedBed();
      break;
    case core::polish_layout::SacSbaSac:
      sac(2, Option2(1).Value(), true);
      sac(0, Option1(1).Value(), true);
      if (Option4(1).Value()) steps.Run([&] { sbaSwelling_ = Swelling(slots_.Sba); });
      InertLayer(slots_.Sba, true, 5);
      WriteMaxH(5, Vol(5) / Area(5) * sbaSwelling_);
      mbFreeboard(H(5), 5, 5, sbaSwelling_, false);
      minimum(H(5), 800, "800");
      break;
    default: break;
  }
}

// Marks columns by RefH, not by the label heights, and leaves FailedColumn alone. A height of 0 is
// passed over as no bed. It has to run before EndBedChecks, because the limit it puts in Arg
// belongs to the message shown there.
void Frm_FeedDaTaRvp::MinimumHeightHighlights() {
  const int process = state_.RunState.ProcessCode;
  const double L = state_.UnitSystem.LengthMm;
  std::string& arg = messages_.TheMessage().Arg;
  auto flag = [&](int k, double limit) {
    if (RefH(k) > 0 && Below(RefH(k), limit * L)) {
      FlagMaxHeight(k);
      return true;
    }
    return false;
  };
  if (process == core::process::CondensatePolishing) {
    switch (state_.PlantConfig.PolishLayout) {
      case core::polish_layout::MixedBed:
        for (int k : {2, 5}) {
          if (flag(k, 450)) arg = "450";
        }
        break;
      case core::polish_layout::SacMixedBed:
        if (flag(0, 800)) arg = "800";
        for (int k : {2, 5}) {
          if (flag(k, 450)) arg = "450";
        }
        break;
      case core::polish_layout::SacSbaSac:
        for (int k : {0, 2, 5}) {
          if (flag(k, 800)) arg = "800";
        }
        break;
      default: break;
    }
    return;
  }
  if (state_.PlantConfig.CationRegenSys == core::regen::WorkingMixedBed) {
    for (int k : {0, 2}) flag(k, 450);
    arg = "450";
    return;
  }
  for (int k = 0; k < kColumns; ++k) flag(k, 800);
  arg = "800";
}

void Frm_FeedDaTaRvp::EndBedChecks() {
  // The first pass just shows the heights and marks; the question comes from the second pass on. A
  // negative FailedColumn means that nothing failed.
  if (CheckPass == 1 || FailedColumn < 0) return;
  const bool tooLarge = FailedColumn <= 10;
  // Codes up to 10 are bare column numbers. A height code such as 23 becomes 3, so that it can
  // index the boxes below.
  if (!tooLarge) FailedColumn = static_cast<std::int16_t>(FailedColumn - 20);
  messages_.TheMessage().Number = tooLarge ? core::Msg::ResinVolumeTooLarge : core::Msg::ResinHeightTooLow;
  messages_.ShowMessage();
  const bool confirmed = messages_.TheMessage().Answer != std::to_string(ui::mb::No);
  if (confirmed && tooLarge && state_.RunState.DesignType == core::design_type::Evaluation) {
    // A volume ten times what the vessel holds is no plant to calculate, whatever the answer.
    int k = FailedColumn;
    // A disabled box cannot be corrected, so the column before it is taken, for example 0 in place
    // of 1.
    if (!TxtVol(k).Enabled() && k > 0) --k;
    const double estimate = Num(Label8.Caption());
    // With an estimate of 5 a volume of 60 is stopped, while 50 still goes through. An estimate of
    // zero gives nothing to compare with.
    if (estimate > 0 && Vol(k) > 10 * estimate) {
      Say(core::Msg::InputNotAccepted);
      FocusBox(TxtVol(k));
      FailedColumn = static_cast<std::int16_t>(k);
      CheckPass = 0;
      return;
    }
  }
  if (confirmed) {
    // The value -1 lets CmdNext_Click go on; the low heights that were accepted are kept as
    // warnings instead.
    FailedColumn = -1;
    const double L = state_.UnitSystem.LengthMm;
    auto record = [&](int k, std::int16_t r, double limit) {
      if (RefH(k) > 0 && Below(RefH(k), limit * L)) stores_.WriteWarnFlag(r, 1);
    };
    if (state_.PlantConfig.CationRegenSys == core::regen::WorkingMixedBed) {
      record(0, w::WacHeightLow, 450);
      record(2, w::SacHeightLow, 450);
    } else {
      // Columns 3 and 6 share one record, so either of them can raise it.
      const std::pair<int, std::int16_t> records[] = {{0, w::WacHeightLow}, {1, w::LbcHeightLow}, {2, w::SacHeightLow},
                                                      {3, w::WbaHeightLow}, {4, w::LbaHeightLow}, {5, w::SbaHeightLow},
                                                      {6, w::WbaHeightLow}};
      for (const auto& [k, r] : records) record(k, r, 800);
    }
    return;
  }
  if (state_.RunState.DesignType == core::design_type::Evaluation) {
    if (!TxtVol(FailedColumn).Enabled() && FailedColumn > 0) {
      FailedColumn = static_cast<std::int16_t>(FailedColumn - 1);
      FocusBox(TxtVol(FailedColumn));
    }
  } else {
    FocusBox(TxtRefH(FailedColumn));
  }
  // The count restarts, so in an evaluation the next press shows the changed heights before a
  // question is asked again.
  CheckPass = 0;
}

}  // namespace plz::input
