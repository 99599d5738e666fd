#include "results/MechanicalResults.h"

#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"
#include "shell/CommandNames.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace R = core::StoRegVa;
namespace S = core::StoSizVa;
namespace W = core::StoWarn;

namespace {

const ui::Colour kCell = ui::Rgb(243, 239, 226);
const ui::Colour kRed = ui::Rgb(255, 0, 0);
const ui::Colour kYellow = ui::Rgb(255, 255, 0);
const ui::Colour kGreen = ui::Rgb(0, 192, 0);

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool PackedCode(int code) { return code == 1 || code == 2 || code == 7; }

}  // namespace

double Max(double a, double b, double c) {
  double m = a;
  if (b > m) m = b;
  if (c > m) m = c;
  return m;
}

std::string SizeCellPattern(int index, double value) {
  const bool volume = index <= 3 || index == 81 || index == 96;
  if (value >= 100 || volume) return "#,##0";
  if (value >= 10) return "#,##0.0";
  if (value >= 0.1) return "0.00";
  if (value >= 0.01) return "0.000";
  return "0.0000";
}

MechanicalResults::MechanicalResults(const shell::WindowContext& context, Frm_ResultDesiGn& performance,
                                     Frm_ReSultSize& window)
    : context_(context), performance_(performance), window_(window) {
  window_.FullResultOk = [this] { return hooks_.FullResultOk ? hooks_.FullResultOk() : core::FlagFalse; };
}

core::NumberSeparators MechanicalResults::Seps() const {
  return core::SeparatorsFor(context_.State.RunState.DecimalSeparator);
}

void MechanicalResults::Put(int cell, double value) {
  window_.SetCell(cell, core::DoubleText(core::Checked(value), Seps()));
}

void MechanicalResults::Put(int cell, const std::string& text) { window_.SetCell(cell, text); }

double MechanicalResults::Num(int cell) const { return core::ParseNumber(window_.Cell(cell), Seps()); }

double MechanicalResults::PerfNum(int cell) const { return core::ParseNumber(performance_.Cell(cell), Seps()); }

bool MechanicalResults::PerfPacked(int cell) const {
  const std::string text = core::TrimText(performance_.Cell(cell));
  return text == "Strativ" || text == "U.F.D" || text == "Packed Bed";
}

double MechanicalResults::Reg(std::int16_t record) const { return context_.Stores.ReadRegenValue(record); }
double MechanicalResults::Siz(std::int16_t record) const { return context_.Stores.ReadSizeValue(record); }
double MechanicalResults::F() const { return static_cast<double>(context_.State.UnitSystem.ResinVolume); }
double MechanicalResults::L() const { return static_cast<double>(context_.State.UnitSystem.Length); }

double MechanicalResults::DomeVolume(double diameter) const {
  const double d = core::CheckedDiv(diameter, L());
  return core::CheckedDiv(0.13 * d * d * d, static_cast<double>(context_.State.UnitSystem.Ft3ToM3));
}

double MechanicalResults::DomeOfType3(std::int16_t typeRecord, std::int16_t diameterRecord) const {
  return Siz(typeRecord) == 3 ? DomeVolume(Siz(diameterRecord)) : 0.0;
}

std::string MechanicalResults::InertText(std::int16_t option) const {
  switch (option) {
    case 0: return "None";
    case 1: return "IN-8";
    case 2: return "IN-7";
    default: return "IX layer";
  }
}

double MechanicalResults::RoundUp25(double v) const {
  return core::RoundUpTo25(v, core::IsSet(context_.State.UnitSystem.Metric));
}

bool MechanicalResults::Warn(std::int16_t record, std::int16_t value) {
  context_.Stores.WriteWarnFlag(record, value);
  return true;
}

// ---- Entry and completion ----

void MechanicalResults::PerformanceNext() {
  core::DesignState& s = context_.State;
  core::SkipOnFailure(window_.Skips(), [&] {
    if (performance_.FrCustVol.Visible()) performance_.FrCustVol.SetVisible(false);
  });
  core::SkipOnFailure(window_.Skips(), [&] {
    performance_.Hide();
    performance_.Timer1.SetEnabled(false);
  });
  const bool full = hooks_.FullResultOk && core::IsSet(hooks_.FullResultOk());
  if (full || core::IsSet(s.RunState.ResultsShown)) {
    Complete(false);
    return;
  }
  // A loaded window refuses the unload and is kept; otherwise it is created afresh.
  window_.Unload();
  window_.Load();
  core::SkipOnFailure(window_.Skips(), [&] { window_.ClearCells(); });
  if (s.PlantConfig.ScavengerPos > 0) FillScavenger();
  if (s.RunState.DesignType == core::design_type::NewPlant) {
    FillCationNew();
    FillAnionNew();
  } else {
    FillExisting();
  }
  Complete(true);
}

void MechanicalResults::FillScavenger() {
  const core::DesignState& s = context_.State;
  const core::UnitSystem& u = s.UnitSystem;
  const design::ScavengerDesign& scav = context_.Records.ScavengerDesign;
  const design::ResinSlot& slot = context_.Slots.Scavenger;
  core::StepGuard steps(window_.Skips());
  steps.Run([&] { window_.SetName(6, core::TrimText(slot.Get<resins::ScavengerResinModel>().GradeResin)); });
  steps.Run([&] { window_.SetName(12, core::TrimText(slot.Get<resins::ScavengerResinModel>().NameResin)); });
  steps.Run([&] { Put(96, RoundUp25(F() * scav.ResinVolume)); });
  steps.Run([&] { Put(97, F() * scav.VesselDiameter); });
  steps.Run([&] { Put(98, scav.VesselArea); });
  steps.Run([&] { Put(99, core::CheckedDiv(PerfNum(128), scav.VesselArea)); });
  steps.Run([&] { Put(100, core::CheckedDiv(PerfNum(128) * 1.03, scav.VesselArea)); });
  steps.Run([&] { Put(101, core::CheckedDiv(PerfNum(128), scav.VesselArea)); });
  steps.Run([&] { Put(105, RoundUp25(1.75 * Num(99))); });
  steps.Run([&] { Put(107, scav.Velocity); });
  steps.Run([&] { Put(108, slot.Get<resins::ScavengerResinModel>().DpSBA); });
  if (s.PlantConfig.ScavengerPos == 1) {
    steps.Run([&] {
      const double area = core::CheckedDiv(Num(98), static_cast<double>(u.Area));
      const double load = core::CheckedDiv(PerfNum(113), static_cast<double>(u.WaterVolume)) * s.FeedWater.Suspended;
      Put(109, core::CheckedDiv(load, area) / 1000 * static_cast<double>(u.AreaLoad));
    });
  }
}

void MechanicalResults::Complete(bool filled) {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  core::StepGuard steps(window_.Skips());
  if (filled) steps.Run([&] { CheckVesselDiameter(); });
  if (!core::IsSet(s.UnitSystem.Metric)) {
    steps.Run([&] {
      window_.Load();
      for (int r = 0; r < size_row::Count; ++r) {
        if (window_.Sheet().Units[r] == "mm") window_.SetUnit(r, "feet");
      }
      const std::pair<int, const char*> units[] = {
          {size_row::Volume, "ft3"},       {size_row::Area, "ft\xc2\xb2"},
          {size_row::InertVolume, "ft3"},  {size_row::Velocity, "gpm/ft\xc2\xb2"},
          {size_row::PressureDrop, "psi"}, {size_row::FilteredLoad, "lbs/ft\xc2\xb2"}};
      for (auto [r, text] : units) window_.SetUnit(r, text);
    });
  }
  if (c.CationRegenSys != core::regen::WorkingMixedBed) {
    if (c.AnionLayout == core::anion_layout::WbaSbaLayered) {
      steps.Run([&] { Put(20, Num(19) + Num(21)); });
      steps.Run([&] { Put(26, Num(25) + Num(27)); });
      steps.Run([&] { Put(32, Num(31) + Num(33)); });
    }
    steps.Run([&] { SumLayeredHeights(); });
    steps.Run([&] { CheckMinBedDepth(); });
    steps.Run([&] { HighlightSizeWarnings(); });
    steps.Run([&] {
      if (hooks_.CollectMechanicalWarnings) hooks_.CollectMechanicalWarnings();
    });
  }
  const int process = s.RunState.ProcessCode;
  if (core::layout::IsMixedBed(c.AnionLayout) || core::layout::IsMixedBed(c.CationLayout) ||
      process == core::process::CondensatePolishing || process == core::process::DiPolishing) {
    context_.Services.RunCommand(shell::command::ShowRegenFlowSheet);
    return;
  }
  steps.Run([&] { window_.Hide(); });
  for (int k = 0; k <= 7; ++k) {
    steps.Run([&] {
      if (!performance_.Label20(k).Visible()) return;
      window_.Label21(k).SetVisible(true);
      window_.Label21(k).SetCaption(performance_.Label20(k).Caption());
    });
  }
  steps.Run([&] { performance_.Hide(); });
  FormatSizeLabels();
  steps.Run([&] { window_.Show(); });
}

// ---- New plants: the cation side ----

void MechanicalResults::FillSizeCationNew() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const design::CationTrainDesign& train = context_.Records.CationTrainDesign;
  const int layout = c.CationLayout;
  const double f = F();
  auto& wac = context_.Slots.Wac.Get<resins::WacResinModel>();
  window_.SetName(1, "Tarvon");
  window_.SetName(7, core::TrimText(wac.GradeResin));
  window_.SetName(13, core::TrimText(wac.NameResin));
  wac.SwellinG = wac.f_Swelling();
  Put(0, performance_.Cell(0));
  const double vw = Reg(R::WacResinVolume);
  const double vs = Reg(R::SacResinVolume);
  const double vb = layout == core::cation_layout::WacSac ? DomeOfType3(S::WacVesselType, S::WacDiameter) : 0.0;
  const double sww = wac.SwellinG;
  auto depth = [&](double diameter) {
    wac.InertDepth = c.WacRegenSys == core::regen::CoFlow ? 0.0 : wac.f_InertDepth(diameter);
    return wac.InertDepth;
  };
  if (layout == core::cation_layout::WacSacLayered) {
    const double ac = train.CommonVesselArea;
    const double sws = context_.Slots.Sac.Get<resins::SacResinModel>().SwellinG;
    Put(16, core::CheckedDiv(vw * f, ac));
    Put(22, core::CheckedDiv(vw * f, ac));
    Put(28, core::CheckedDiv(sww * vw * f, ac));
    Put(5, f * train.CommonVesselDiameter);
    Put(11, ac);
    const double dw = depth(train.CommonVesselDiameter);
    Put(35, f * dw);
    Put(41, RoundUp25(f * dw * ac));
    const double sac = core::CheckedDiv(vs * sws, ac);
    const double wacBed = core::CheckedDiv(vw * sww, ac);
    if (PerfPacked(76)) {
      Put(47, RoundUp25(f * (sac + wacBed + dw + 0.05 * L())));
    } else {
      Put(47, RoundUp25(f * 1.75 * (0.95 * sac + wacBed + dw)));
    }
    Put(53, train.CommonVelocity);
    Put(59, train.TotalPressureDrop);
    Put(65, InertText(c.CationInert));
  } else if (layout == core::cation_layout::WacSacPlate) {
    const double ac = train.CommonVesselArea;
    Put(16, core::CheckedDiv(vw * f, ac));
    Put(22, core::CheckedDiv(vw * f, ac));
    Put(28, core::CheckedDiv(sww * vw * f, ac));
    const double dw = depth(train.CommonVesselDiameter);
    Put(34, f * dw);
    Put(40, RoundUp25(f * dw * ac));
    const double bed = core::CheckedDiv(vw * sww, ac);
    Put(46, RoundUp25(PerfPacked(76) ? f * (1.15 * bed + dw) : f * 1.75 * bed));
    if (dw != 0) Put(64, InertText(c.CationInert));
    Put(5, f * train.CommonVesselDiameter);
    Put(11, ac);
    Put(53, train.CommonVelocity);
  } else {
    const double aw = train.WacVesselArea;
    Put(4, f * train.WacDiameter);
    Put(10, aw);
    Put(16, core::CheckedDiv((vw - vb) * f, aw));
    Put(22, core::CheckedDiv((vw - vb) * f, aw));
    Put(28, core::CheckedDiv(sww * (vw - vb) * f, aw));
    const double dw = depth(train.WacDiameter);
    Put(34, f * dw);
    Put(40, RoundUp25(f * dw * aw));
    const double bed = core::CheckedDiv(vw * sww, aw);
    const bool coCurrent = core::TrimText(performance_.Cell(76)) == "Co-Current";
    Put(46, RoundUp25(coCurrent ? f * 1.75 * bed : f * (1.15 * bed + dw)));
    Put(52, train.WacVelocity);
    if (dw != 0) Put(64, InertText(c.CationInert));
  }
  Put(58, wac.DpWAC);
}

void MechanicalResults::FillCationNew() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const design::SacDesign& single = context_.Records.SacDesign;
  const design::CationTrainDesign& train = context_.Records.CationTrainDesign;
  const int layout = c.CationLayout;
  const design::ResinSlot& slot = context_.Slots.Sac;
  auto sac = [&]() -> resins::SacResinModel& { return slot.Get<resins::SacResinModel>(); };
  auto wac = [&]() -> resins::WacResinModel& { return context_.Slots.Wac.Get<resins::WacResinModel>(); };
  if (layout != core::cation_layout::Sac && !core::layout::IsMixedBed(layout))
    core::SkipOnFailure(window_.Skips(), [&] { FillSizeCationNew(); });
  core::StepGuard steps(window_.Skips());
  steps.Run([&] { window_.SetName(2, "Tarvon"); });
  steps.Run([&] { window_.SetName(8, core::TrimText(sac().GradeResin)); });
  steps.Run([&] { window_.SetName(14, core::TrimText(sac().NameResin)); });
  steps.Run([&] { sac().SwellinG = sac().f_Swelling(); });
  steps.Run([&] { Put(1, performance_.Cell(1)); });
  const double f = F();
  const double vs = Reg(R::SacResinVolume);
  // The SAC heights over area A.
  auto heights = [&](double a) {
    steps.Run([&] {
      const double regenerated = core::CheckedDiv(vs * f * sac().SwellinG, a);
      Put(18, core::IsSet(c.CationHForm) ? regenerated : core::CheckedDiv(vs * f, a));
    });
    steps.Run([&] { Put(24, core::CheckedDiv(vs * f * sac().SwellinG, a)); });
    steps.Run([&] { Put(30, 0.95 * core::CheckedDiv(vs * f * sac().SwellinG, a)); });
  };
  if (layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate) {
    const double ac = train.CommonVesselArea;
    double ds = 0;
    steps.Run([&] {
      ds = sac().f_InertDepth(train.CommonVesselDiameter);
      sac().InertDepth = ds;
    });
    heights(ac);
    if (layout == core::cation_layout::WacSacPlate) {
      // The SAC inert height shows the WAC layer's depth and the volume the SAC layer's, as the
      // two compartments have always been shown.
      steps.Run([&] { Put(36, f * wac().InertDepth); });
      steps.Run([&] { Put(42, RoundUp25(f * ds * ac)); });
      steps.Run([&] {
        const double bed = core::CheckedDiv(vs * sac().SwellinG, ac);
        Put(48, RoundUp25(PackedCode(c.CationRegenSys) ? f * (bed + ds + 0.05 * L()) : f * 1.75 * 0.95 * bed));
      });
    }
    steps.Run([&] { Put(60, sac().DpSAC); });
    if (layout == core::cation_layout::WacSacPlate) {
      steps.Run([&] {
        if (ds != 0) Put(66, InertText(c.CationInert));
      });
    }
    return;
  }
  const bool pair = core::layout::IsTrain(layout);
  const double a = pair ? train.SacVesselArea : single.VesselArea;
  const double d = pair ? train.SacDiameter : single.VesselDiameter;
  double ds = 0;
  steps.Run([&] { Put(6, f * d); });
  steps.Run([&] { Put(12, a); });
  heights(a);
  steps.Run([&] {
    ds = sac().f_InertDepth(d);
    sac().InertDepth = ds;
  });
  steps.Run([&] { Put(36, f * ds); });
  steps.Run([&] { Put(42, RoundUp25(f * ds * a)); });
  steps.Run([&] {
    const double bed = core::CheckedDiv(vs * sac().SwellinG, a);
    Put(48, RoundUp25(PerfPacked(78) ? f * (bed + ds + 0.05 * L()) : f * 1.75 * bed));
  });
  steps.Run([&] { Put(54, pair ? train.SacVelocity : single.Velocity); });
  steps.Run([&] { Put(60, sac().DpSAC); });
  steps.Run([&] {
    if (ds != 0) Put(66, InertText(c.CationInert));
  });
}

// ---- New plants: the anion side ----

void MechanicalResults::FillSizeAnionNew() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  const design::WbaDesign& single = context_.Records.WbaDesign;
  const design::AnionTrainDesign& train = context_.Records.AnionTrainDesign;
  const int layout = c.AnionLayout;
  const double f = F();
  auto& wba = context_.Slots.Wba.Get<resins::WbaResinModel>();
  auto sba = [&]() -> resins::SbaResinModel& { return context_.Slots.Sba.Get<resins::SbaResinModel>(); };
  window_.SetName(3, "Tarvon");
  window_.SetName(9, core::TrimText(wba.GradeResin));
  window_.SetName(15, core::TrimText(wba.NameResin));
  wba.SwellinG = wba.f_Swelling();
  Put(2, performance_.Cell(2));
  const double b = DomeOfType3(S::WbaVesselType, S::WbaDiameter);
  const double vw = Reg(R::WbaResinVolume);
  const double vs = Reg(R::SbaResinVolume);
  const double sw = wba.SwellinG;
  auto wbaDepth = [&](double diameter) {
    wba.InertDepth = c.WbaRegenSys == core::regen::CoFlow ? 0.0 : wba.f_InertDepth(diameter);
    return wba.InertDepth;
  };
  auto sbaDepth = [&](double diameter) {
    sba().InertDepth = sba().f_InertDepth(diameter);
    return sba().InertDepth;
  };
  auto wbaHeights = [&](double a, double dome) {
    Put(19, core::CheckedDiv(f * (vw - dome), a));
    Put(25, core::CheckedDiv(f * 1.03 * (vw - dome), a));
    Put(31, core::CheckedDiv(sw * f * (vw - dome), a));
  };
  // The inert rows and cylindrical height of a separate WBA vessel.
  auto wbaInert = [&](double a, double d) {
    const double iw = wbaDepth(d);
    Put(37, f * iw);
    Put(43, RoundUp25(f * a * iw));
    const double bed = core::CheckedDiv(vw * sw, a);
    Put(49, RoundUp25(PerfPacked(79) ? f * (bed + iw + 0.05 * L()) : f * 1.8 * bed));
    if (iw != 0) Put(67, InertText(c.AnionInert));
  };
  auto sbaInert = [&](double a, double d) {
    const double is = sbaDepth(d);
    Put(39, f * is);
    Put(45, RoundUp25(f * a * is));
    const double bed = core::CheckedDiv(vs * sba().SwellinG, a);
    Put(51, RoundUp25(PerfPacked(81) ? f * (bed + is + 0.05 * L()) : f * 1.8 * 0.95 * bed));
    if (is != 0) Put(69, InertText(c.AnionInert));
  };
  if (layout == core::anion_layout::WbaSba ||
      Between(layout, core::anion_layout::WbaThenLayered, core::layout::LastColumnLine)) {
    if (layout == core::anion_layout::WbaSba) {
      Put(7, f * train.WbaDiameter);
      Put(55, train.WbaVelocity);
    }
    Put(7, f * train.WbaDiameter);
    Put(13, train.WbaVesselArea);
    wbaHeights(train.WbaVesselArea, b);
    wbaInert(train.WbaVesselArea, train.WbaDiameter);
    sbaInert(train.SbaVesselArea, train.SbaDiameter);
    Put(61, wba.DpWBA);
  } else if (layout == core::anion_layout::WbaSbaLayered || layout == core::anion_layout::WbaSbaPlate) {
    const double a = train.CommonVesselArea;
    Put(8, f * train.CommonVesselDiameter);
    Put(14, a);
    wbaHeights(a, 0);
    Put(56, train.CommonVelocity);
    const double wbaBed = core::CheckedDiv(vw * sw, a);
    if (layout == core::anion_layout::WbaSbaLayered) {
      Put(62, train.TotalPressureDrop);
      const double is = sbaDepth(train.CommonVesselDiameter);
      Put(38, f * is);
      Put(44, RoundUp25(f * a * is));
      const double sbaBed = 0.95 * core::CheckedDiv(vs * sba().SwellinG, a);
      const double packed = wbaBed + is + sbaBed;
      Put(50, RoundUp25(PackedCode(c.AnionRegenSys) ? f * (packed + 0.05 * L()) : f * 1.8 * packed));
      Put(68, InertText(c.AnionInert));
      Put(61, wba.DpWBA);
    } else {
      Put(61, wba.DpWBA);
      Put(63, sba().DpSBA);
      Put(62, wba.DpWBA + sba().DpSBA);
      const double iw = wbaDepth(train.CommonVesselDiameter);
      const double is = sbaDepth(train.CommonVesselDiameter);
      Put(37, f * iw);
      Put(43, RoundUp25(f * a * iw));
      Put(49, RoundUp25(PackedCode(c.AnionRegenSys) ? f * (wbaBed + iw + 0.05 * L()) : f * 1.8 * wbaBed));
      if (iw != 0) Put(67, InertText(c.AnionInert));
      Put(39, f * is);
      Put(45, RoundUp25(f * a * is));
      Put(51, RoundUp25(f * (core::CheckedDiv(vs * sba().SwellinG, a) + is + 0.05 * L())));
      if (is != 0) Put(69, InertText(c.AnionInert));
    }
  } else {
    // A single WBA column.
    Put(7, f * single.VesselDiameter);
    Put(55, single.Velocity);
    Put(13, single.VesselArea);
    wbaHeights(single.VesselArea, b);
    wbaInert(single.VesselArea, single.VesselDiameter);
    Put(61, wba.DpWBA);
  }
}

void MechanicalResults::FillAnionNew() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  const design::SbaDesign& single = context_.Records.SbaDesign;
  const design::AnionTrainDesign& train = context_.Records.AnionTrainDesign;
  const int layout = c.AnionLayout;
  if (layout != core::anion_layout::Sba) core::SkipOnFailure(window_.Skips(), [&] { FillSizeAnionNew(); });
  if (layout <= core::anion_layout::Wba) return;
  auto sba = [&]() -> resins::SbaResinModel& { return context_.Slots.Sba.Get<resins::SbaResinModel>(); };
  const double f = F();
  const double vs = Reg(R::SbaResinVolume);
  core::StepGuard steps(window_.Skips());
  steps.Run([&] { window_.SetName(4, "Tarvon"); });
  steps.Run([&] { window_.SetName(10, core::TrimText(sba().GradeResin)); });
  steps.Run([&] { window_.SetName(16, core::TrimText(sba().NameResin)); });
  steps.Run([&] { sba().SwellinG = sba().f_Swelling(); });
  steps.Run([&] { Put(3, performance_.Cell(3)); });
  const bool trainLayout = core::layout::IsTrain(layout);
  const double a = layout == core::anion_layout::WbaSbaLayered || layout == core::anion_layout::WbaSbaPlate
                       ? train.CommonVesselArea
                   : trainLayout ? train.SbaVesselArea
                                 : single.VesselArea;
  auto heights = [&] {
    steps.Run([&] {
      const double k = core::IsSet(c.AnionOhForm) ? sba().SwellinG : 1.0;
      Put(21, core::CheckedDiv(f * vs * k, a));
    });
    steps.Run([&] { Put(27, core::CheckedDiv(f * vs * sba().SwellinG, a)); });
    steps.Run([&] { Put(33, 0.95 * core::CheckedDiv(f * vs * sba().SwellinG, a)); });
  };
  auto inert = [&](double d) {
    double is = 0;
    steps.Run([&] {
      is = sba().f_InertDepth(d);
      sba().InertDepth = is;
    });
    steps.Run([&] { Put(39, f * is); });
    steps.Run([&] { Put(45, RoundUp25(f * a * is)); });
    steps.Run([&] {
      const double bed = core::CheckedDiv(vs * sba().SwellinG, a);
      Put(51, RoundUp25(PerfPacked(81) ? f * (bed + is + 0.05 * L()) : f * 1.8 * 0.95 * bed));
    });
    steps.Run([&] {
      if (is != 0) Put(69, InertText(c.AnionInert));
    });
  };
  if (!trainLayout) {
    steps.Run([&] { Put(9, f * single.VesselDiameter); });
    steps.Run([&] { Put(15, single.VesselArea); });
    heights();
    steps.Run([&] { Put(57, single.Velocity); });
    steps.Run([&] { Put(63, sba().DpSBA); });
    inert(single.VesselDiameter);
    return;
  }
  heights();
  if (layout != core::anion_layout::WbaSbaLayered && layout != core::anion_layout::WbaSbaPlate) {
    steps.Run([&] { Put(57, train.SbaVelocity); });
    if (layout == core::anion_layout::WbaSba || layout == core::anion_layout::WbaThenPolisher) {
      steps.Run([&] { Put(9, f * train.SbaDiameter); });
      steps.Run([&] { Put(15, train.SbaVesselArea); });
      inert(train.SbaDiameter);
    }
  }
  steps.Run([&] { Put(63, sba().DpSBA); });
}

// ---- Existing plants ----

void MechanicalResults::FillExisting() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const int type = s.RunState.DesignType;
  const design::ResinVolumesRvp& volumes = context_.Records.ResinVolumesRvp;
  const design::AnionTrainRvp& train = context_.Records.AnionTrainRvp;
  const double f = F();
  core::StepGuard steps(window_.Skips());
  steps.Run([&] { window_.SetName(2, "Tarvon"); });
  for (int line : {5, 11, 17}) {
    steps.Run([&] { window_.SetName(line, performance_.ResinName(line)); });
  }
  if (type == core::design_type::Retrofit) {
    steps.Run([&] {
      const double ts = Reg(R::SacRegenIntervalExisting);
      const double ta = Reg(R::SbaRegenIntervalExisting);
      if (std::abs(ts - ta) <= 2.5 * ts / 100) return;
      const int first = ts < ta ? 37 : 34;
      const int last = ts > ta ? 36 : 39;
      for (int i = first; i <= last; ++i) {
        window_.Label16(i).SetForeColor(kGreen);
        if (window_.Label16(38).ForeColor() == kGreen) window_.Label16(76).SetForeColor(kGreen);
      }
    });
  }
  steps.Run([&] {
    fill_.WbaVolume = c.WbaRegenSys == core::regen::CoFlow && c.AnionLayout != core::anion_layout::WbaThenLayered
                          ? volumes.WbaVolumeCoFlow
                          : volumes.WbaVolume;
  });
  steps.Run(
      [&] { fill_.WacVolume = c.WacRegenSys == core::regen::CoFlow ? volumes.WacVolumeCoFlow : volumes.WacVolume; });
  core::SkipOnFailure(window_.Skips(), [&] {
    if (c.CationLayout == core::cation_layout::Sac) {
      FillSizeSacExisting();
    } else {
      FillSizeWacSacExisting();
    }
  });
  core::SkipOnFailure(window_.Skips(), [&] {
    if (c.AnionLayout == core::anion_layout::Wba) {
      FillSizeWbaExisting();
    } else if (core::layout::IsTrain(c.AnionLayout)) {
      FillSizeWbaSbaExisting();
    } else {
      FillSizeSbaExisting();
    }
  });
  // A vessel without a top nozzle plate has its top dome filled with the inert layer.
  for (int col = 0; col <= 5; ++col) {
    steps.Run([&] {
      if (Siz(static_cast<std::int16_t>(S::WacVesselType + col)) != 2 || Empty(40 + col)) return;
      const double volume = Num(40 + col);
      if (volume <= 0) return;  // no inert layer: the dome stays empty
      const double d = core::CheckedDiv(Num(4 + col), f);
      Put(40 + col, 0.13 * d * d * d * f + volume);
      Put(40 + col, RoundUp25(Num(40 + col)));
    });
  }
  if (c.AnionLayout == core::anion_layout::WbaThenLayered) {
    const double a7 = Siz(S::Vessel7Area);
    const double v7 = volumes.WbaSepVolumeCoFlow != 0 ? volumes.WbaSepVolumeCoFlow : volumes.WbaSepVolume;
    auto wba = [&]() -> resins::WbaResinModel& { return context_.Slots.Wba.Get<resins::WbaResinModel>(); };
    steps.Run([&] {
      for (int i = 70; i <= 81; ++i) window_.Label16(i).SetVisible(true);
    });
    steps.Run([&] { Put(81, performance_.Cell(94)); });
    steps.Run([&] { Put(70, f * Siz(S::Vessel7Diameter)); });
    steps.Run([&] { Put(71, a7); });
    steps.Run([&] { Put(72, core::CheckedDiv(v7 * f, a7)); });
    steps.Run([&] { Put(73, core::CheckedDiv(1.03 * v7 * f, a7)); });
    steps.Run([&] { Put(74, core::CheckedDiv(wba().SwellinG * v7 * f, a7)); });
    if (volumes.WbaSepVolume != 0) {
      steps.Run([&] { Put(75, InertText(c.AnionInert)); });
      steps.Run([&] { wba().InertDepth = volumes.WbaSepInertDepth; });
      steps.Run([&] { Put(76, f * wba().InertDepth); });
      steps.Run([&] { Put(77, RoundUp25(f * a7 * wba().InertDepth)); });
    }
    steps.Run([&] { Put(78, f * Siz(S::Vessel7CylHeight)); });
    steps.Run([&] { Put(79, train.WbaSepVelocity); });
    steps.Run([&] { Put(80, train.WbaSepPressureDrop); });
  }
  if (type == core::design_type::Evaluation || type == core::design_type::Retrofit) {
    for (int i : {34, 35, 36, 37, 38, 39, 76}) {
      steps.Run([&] {
        if (window_.Label16(i).ForeColor() == kGreen && !Empty(i)) window_.Label16(i).SetHelpContextID(465);
      });
    }
  }
  if (core::custom_vessels::HasGivenVolumes(s.RunState.CustomVesselMode)) {
    for (int i = 46; i <= 51; ++i) steps.Run([&] { Put(i, std::string()); });
  }
}

void MechanicalResults::FillSizeSacExisting() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  const bool retrofit = context_.State.RunState.DesignType == core::design_type::Retrofit;
  auto& sac = context_.Slots.Sac.Get<resins::SacResinModel>();
  const double f = F();
  const double a = Siz(S::SacArea);
  window_.SetName(14, core::TrimText(sac.NameResin));
  window_.SetName(8, core::TrimText(sac.GradeResin));
  sac.SwellinG = sac.f_Swelling();
  Put(1, performance_.Cell(1));
  Put(6, f * Siz(S::SacDiameter));
  Put(12, a);
  const double ds = DomeOfType3(S::SacVesselType, S::SacDiameter);
  const double hs = core::CheckedDiv((context_.Records.ResinVolumesRvp.SacVolume - ds) * f, a);
  Put(18, core::IsSet(c.CationHForm) ? sac.SwellinG * hs : hs);
  Put(24, sac.SwellinG * hs);
  Put(30, 0.95 * sac.SwellinG * hs);
  if (!retrofit) sac.InertDepth = sac.f_InertDepth(Siz(S::SacDiameter));
  Put(36, f * sac.InertDepth);
  Put(66, InertText(c.CationInert));
  Put(42, RoundUp25(f * a * sac.InertDepth));
  Put(48, f * Siz(S::SacCylHeight));
  Put(54, context_.Records.SacRvp.Velocity);
  Put(60, sac.DpSAC);
}

void MechanicalResults::FillSizeWacSacExisting() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  const design::CationTrainRvp& train = context_.Records.CationTrainRvp;
  const bool retrofit = context_.State.RunState.DesignType == core::design_type::Retrofit;
  const int layout = c.CationLayout;
  const double f = F();
  const double dw = DomeOfType3(S::WacVesselType, S::WacDiameter);
  double ds = DomeOfType3(S::SacVesselType, S::SacDiameter);
  if (layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate)
    ds = DomeOfType3(S::LbcVesselType, S::LbcDiameter);
  auto& wac = context_.Slots.Wac.Get<resins::WacResinModel>();
  window_.SetName(1, "Tarvon");
  window_.SetName(7, wac.GradeResin);
  window_.SetName(13, wac.NameResin);
  wac.SwellinG = wac.f_Swelling();
  auto& sac = context_.Slots.Sac.Get<resins::SacResinModel>();
  window_.SetName(14, core::TrimText(sac.NameResin));
  window_.SetName(8, core::TrimText(sac.GradeResin));
  sac.SwellinG = sac.f_Swelling();
  Put(0, performance_.Cell(0));
  Put(1, performance_.Cell(1));
  auto heights = [&](double aw, double as) {
    const double hw = core::CheckedDiv((fill_.WacVolume - dw) * f, aw);
    Put(16, hw);
    Put(22, hw);
    Put(28, wac.SwellinG * hw);
    const double hs = core::CheckedDiv((context_.Records.ResinVolumesRvp.SacVolume - ds) * f, as);
    Put(18, core::IsSet(c.CationHForm) ? sac.SwellinG * hs : hs);
    Put(24, sac.SwellinG * hs);
    Put(30, 0.95 * sac.SwellinG * hs);
  };
  if (layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate) {
    const double a = Siz(S::LbcArea);
    Put(5, f * Siz(S::LbcDiameter));
    Put(11, a);
    heights(a, a);
    if (!retrofit) sac.InertDepth = sac.f_InertDepth(Siz(S::LbcDiameter));
    if (layout == core::cation_layout::WacSacLayered) {
      Put(65, InertText(c.CationInert));
      Put(35, f * sac.InertDepth);
      Put(41, RoundUp25(f * a * sac.InertDepth));
      Put(47, f * Siz(S::LbcCylHeight));
      Put(53, train.CommonVelocity);
      Put(59, train.TotalPressureDrop);
      return;
    }
    Put(64, wac.InertDepth == 0 ? std::string("None") : InertText(c.CationInert));
    Put(66, InertText(c.CationInert));
    Put(34, f * sac.InertDepth);
    Put(36, f * sac.InertDepth);
    Put(40, RoundUp25(f * a * sac.InertDepth));
    Put(42, RoundUp25(f * a * sac.InertDepth));
    Put(46, f * Siz(S::WacCylHeight));
    Put(48, f * Siz(S::SacCylHeight));
    Put(52, train.CommonVelocity);
    Put(54, train.CommonVelocity);
    Put(58, wac.DpWAC);
    Put(60, sac.DpSAC);
    return;
  }
  const double aw = Siz(S::WacArea);
  const double as = Siz(S::SacArea);
  Put(4, f * Siz(S::WacDiameter));
  Put(6, f * Siz(S::SacDiameter));
  Put(10, aw);
  Put(12, as);
  heights(aw, as);
  if (!retrofit) sac.InertDepth = sac.f_InertDepth(Siz(S::SacDiameter));
  if (c.WacRegenSys != core::regen::CoFlow) {
    if (!retrofit) wac.InertDepth = wac.f_InertDepth(Siz(S::WacDiameter));
    Put(34, f * wac.InertDepth);
    Put(40, RoundUp25(f * aw * wac.InertDepth));
  }
  Put(64, wac.InertDepth == 0 ? std::string("None") : InertText(c.CationInert));
  Put(66, InertText(c.CationInert));
  Put(36, f * sac.InertDepth);
  Put(42, RoundUp25(f * as * sac.InertDepth));
  Put(46, f * Siz(S::WacCylHeight));
  Put(48, f * Siz(S::SacCylHeight));
  Put(52, train.WacVelocity);
  Put(54, train.SacVelocity);
  Put(58, wac.DpWAC);
  Put(60, sac.DpSAC);
}

void MechanicalResults::FillSizeWbaExisting() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const bool retrofit = s.RunState.DesignType == core::design_type::Retrofit;
  const double r = s.RunState.DesignType == core::design_type::Evaluation ? 1.0 : 1.03;
  const double f = F();
  const double a = Siz(S::WbaArea);
  const double db = DomeOfType3(S::WbaVesselType, S::WbaDiameter);
  auto& wba = context_.Slots.Wba.Get<resins::WbaResinModel>();
  window_.SetName(3, "Tarvon");
  window_.SetName(9, core::TrimText(wba.GradeResin));
  window_.SetName(15, core::TrimText(wba.NameResin));
  wba.SwellinG = wba.f_Swelling();
  Put(2, performance_.Cell(2));
  Put(7, f * Siz(S::WbaDiameter));
  Put(13, a);
  const double hb = core::CheckedDiv((fill_.WbaVolume - db) * f, a);
  Put(19, hb);
  Put(25, r * hb);
  Put(31, wba.SwellinG * hb);
  Put(49, f * Siz(S::WbaCylHeight));
  Put(55, context_.Records.WbaRvp.Velocity);
  Put(61, wba.DpWBA);
  if (c.WbaRegenSys == core::regen::CoFlow) return;
  Put(67, InertText(c.AnionInert));
  if (!retrofit) wba.InertDepth = wba.f_InertDepth(Siz(S::WbaDiameter));
  Put(37, f * wba.InertDepth);
  Put(43, RoundUp25(f * a * wba.InertDepth));
}

void MechanicalResults::FillSizeSbaExisting() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const bool retrofit = s.RunState.DesignType == core::design_type::Retrofit;
  const double f = F();
  const double a = Siz(S::SbaArea);
  auto& sba = context_.Slots.Sba.Get<resins::SbaResinModel>();
  window_.SetName(4, "Tarvon");
  window_.SetName(16, core::TrimText(sba.NameResin));
  window_.SetName(10, core::TrimText(sba.GradeResin));
  sba.SwellinG = sba.f_Swelling();
  Put(3, performance_.Cell(3));
  Put(9, f * Siz(S::SbaDiameter));
  Put(15, a);
  const double ds = DomeOfType3(S::SbaVesselType, S::SbaDiameter);
  const double hs = core::CheckedDiv((context_.Records.ResinVolumesRvp.SbaVolume - ds) * f, a);
  Put(21, (core::IsSet(c.AnionOhForm) ? sba.SwellinG : 1.0) * hs);
  Put(27, sba.SwellinG * hs);
  Put(33, 0.95 * sba.SwellinG * hs);
  if (!retrofit) sba.InertDepth = sba.f_InertDepth(Siz(S::SbaDiameter));
  Put(39, f * sba.InertDepth);
  Put(69, InertText(c.AnionInert));
  Put(45, RoundUp25(f * a * sba.InertDepth));
  Put(51, f * Siz(S::SbaCylHeight));
  Put(57, context_.Records.SbaRvp.Velocity);
  Put(63, sba.DpSBA);
}

void MechanicalResults::FillSizeWbaSbaExisting() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const design::AnionTrainRvp& train = context_.Records.AnionTrainRvp;
  const int type = s.RunState.DesignType;
  const bool retrofit = type == core::design_type::Retrofit;
  const double r = type == core::design_type::Evaluation ? 1.0 : 1.03;
  const int layout = c.AnionLayout;
  const double f = F();
  const double db = DomeOfType3(S::WbaVesselType, S::WbaDiameter);
  double ds = DomeOfType3(S::SbaVesselType, S::SbaDiameter);
  if (layout == core::anion_layout::WbaSbaLayered || layout == core::anion_layout::WbaSbaPlate)
    ds = DomeOfType3(S::LbaVesselType, S::LbaDiameter);
  auto& wba = context_.Slots.Wba.Get<resins::WbaResinModel>();
  auto& sba = context_.Slots.Sba.Get<resins::SbaResinModel>();
  const double k = type == core::design_type::Evaluation && core::IsSet(c.AnionOhForm) ? sba.SwellinG : 1.0;
  window_.SetName(3, "Tarvon");
  window_.SetName(9, wba.GradeResin);
  window_.SetName(15, wba.NameResin);
  wba.SwellinG = wba.f_Swelling();
  window_.SetName(4, "Tarvon");
  window_.SetName(16, core::TrimText(sba.NameResin));
  window_.SetName(10, core::TrimText(sba.GradeResin));
  sba.SwellinG = sba.f_Swelling();
  Put(2, performance_.Cell(2));
  Put(3, performance_.Cell(3));
  auto heights = [&](double ab, double dome, double as) {
    const double hb = core::CheckedDiv((fill_.WbaVolume - dome) * f, ab);
    Put(19, hb);
    Put(25, r * hb);
    Put(31, wba.SwellinG * hb);
    const double hs = core::CheckedDiv((context_.Records.ResinVolumesRvp.SbaVolume - ds) * f, as);
    Put(21, k * hs);
    Put(27, sba.SwellinG * hs);
    Put(33, 0.95 * sba.SwellinG * hs);
  };
  if (core::anion_layout::HasSharedVessel(layout)) {
    const double a = Siz(S::LbaArea);
    Put(8, f * Siz(S::LbaDiameter));
    Put(14, a);
    heights(a, 0, a);
    if (!retrofit) sba.InertDepth = sba.f_InertDepth(Siz(S::LbaDiameter));
    if (layout != core::anion_layout::WbaSbaPlate) {
      Put(68, InertText(c.AnionInert));
      Put(38, f * sba.InertDepth);
      Put(44, RoundUp25(f * a * sba.InertDepth));
      Put(50, f * Siz(S::LbaCylHeight));
      Put(56, train.CommonVelocity);
      Put(62, train.TotalPressureDrop);
      return;
    }
    Put(67, InertText(c.AnionInert));
    Put(69, InertText(c.AnionInert));
    Put(37, f * sba.InertDepth);
    Put(39, f * sba.InertDepth);
    Put(43, RoundUp25(f * a * sba.InertDepth));
    Put(45, RoundUp25(f * a * sba.InertDepth));
    Put(49, f * Siz(S::WbaCylHeight));
    Put(51, f * Siz(S::SbaCylHeight));
    Put(55, train.CommonVelocity);
    Put(57, train.CommonVelocity);
    Put(61, wba.DpWBA);
    Put(63, sba.DpSBA);
    return;
  }
  const double ab = Siz(S::WbaArea);
  const double as = Siz(S::SbaArea);
  Put(7, f * Siz(S::WbaDiameter));
  Put(9, f * Siz(S::SbaDiameter));
  Put(13, ab);
  Put(15, as);
  heights(ab, db, as);
  if (!retrofit) sba.InertDepth = sba.f_InertDepth(Siz(S::SbaDiameter));
  if (c.WbaRegenSys != core::regen::CoFlow) {
    if (!retrofit) wba.InertDepth = wba.f_InertDepth(Siz(S::WbaDiameter));
    Put(37, f * wba.InertDepth);
    Put(43, RoundUp25(f * ab * wba.InertDepth));
  }
  Put(67, wba.InertDepth == 0 ? std::string("None") : InertText(c.AnionInert));
  Put(69, InertText(c.AnionInert));
  Put(39, f * sba.InertDepth);
  Put(45, RoundUp25(f * as * sba.InertDepth));
  Put(49, f * Siz(S::WbaCylHeight));
  Put(51, f * Siz(S::SbaCylHeight));
  Put(55, train.WbaVelocity);
  Put(57, train.SbaVelocity);
  Put(61, wba.DpWBA);
  Put(63, sba.DpSBA);
}

// ---- Checks, freeboard, highlighting and number format ----

void MechanicalResults::CheckVesselDiameter() {
  if (hooks_.FullResultOk && core::IsSet(hooks_.FullResultOk())) return;
  const core::UnitSystem& u = context_.State.UnitSystem;
  Warn(W::VesselDiameterUnrealistic, 0);
  const double limit = (core::IsSet(u.Metric) ? 4000.0 : 5000.0) * static_cast<double>(u.LengthMm);
  for (int cell : {4, 5, 6, 7, 8, 9, 70}) {
    if (Empty(cell) || Num(cell) <= limit) continue;
    Warn(W::VesselDiameterUnrealistic, 1);
    if (hooks_.CollectMechanicalWarnings) hooks_.CollectMechanicalWarnings();
  }
}

void MechanicalResults::SumLayeredHeights() {
  const core::DesignState& s = context_.State;
  if (hooks_.FullResultOk && core::IsSet(hooks_.FullResultOk())) return;
  if (core::custom_vessels::HasGivenVolumes(s.RunState.CustomVesselMode)) return;
  if (s.PlantConfig.CationLayout == core::cation_layout::WacSacLayered) {
    Put(29, Num(28) + Num(30));
    Put(23, Num(22) + Num(24));
    Put(17, Num(16) + Num(18));
  }
  auto colour = [&](int cell) {
    ui::Label& label = window_.Label16(cell);
    if (Num(cell) >= 0) {
      label.SetForeColor(ui::sys::ButtonText);
      label.SetBackColor(kCell);
    } else {
      label.SetForeColor(kYellow);
      label.SetBackColor(kRed);
    }
  };
  for (int k = 46; k <= 51; ++k) {
    if (Empty(k)) continue;
    const double m = Max(Num(k - 18), Num(k - 24), Num(k - 30));
    Put(k + 36, Num(k) - (Num(k - 12) + m));
    colour(k + 36);
  }
  if (s.PlantConfig.AnionLayout == core::anion_layout::WbaThenLayered && !Empty(78)) {
    const double m = Max(Num(74), Num(73), Num(72));
    window_.Label16(88).SetVisible(true);
    Put(88, Num(78) - (Num(76) + m));
    colour(88);
  }
}

void MechanicalResults::CheckMinBedDepth() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  if (hooks_.FullResultOk && core::IsSet(hooks_.FullResultOk())) return;
  const float mm = s.UnitSystem.LengthMm;
  const float cation = mm * (c.CationRegenSys == core::regen::CoFlow ? 800.0f : 1250.0f);
  const float anion = mm * (c.AnionRegenSys == core::regen::CoFlow ? 800.0f : 1250.0f);
  const float weak = 800.0f * mm;
  if (c.CationLayout == core::cation_layout::Sac || c.CationLayout == core::cation_layout::WacSac) {
    if (Num(24) < static_cast<double>(cation)) Warn(W::SacHeightLow, 1);
  }
  if (c.AnionLayout == core::anion_layout::Sba || c.AnionLayout == core::anion_layout::WbaSba) {
    if (Num(27) < static_cast<double>(anion)) Warn(W::SbaHeightLow, 1);
  }
  if (core::layout::IsTrain(c.CationLayout) && Num(22) < static_cast<double>(weak)) Warn(W::WacHeightLow, 1);
  if (core::layout::IsTrain(c.AnionLayout) && Num(25) < static_cast<double>(weak)) Warn(W::WbaHeightLow, 1);
  // A second WBA column that no fill wrote has no height to check.
  if (c.AnionLayout == core::anion_layout::WbaThenLayered && !Empty(73) && Num(73) < static_cast<double>(weak))
    Warn(W::WbaHeightLow, 1);
}

void MechanicalResults::HighlightSizeWarnings() {
  core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::UnitSystem& u = s.UnitSystem;
  Warn(W::FilteredLoadClass, 0);
  if (s.FeedWater.Suspended <= 0 || c.ScavengerPos == 1) return;
  int areaCell = 0, throughputCell = 0, loadCell = 0;
  if (Between(c.CationLayout, core::cation_layout::None, core::cation_layout::Sac)) {
    areaCell = 12, throughputCell = 24, loadCell = 91;
  } else if (c.CationLayout == core::cation_layout::WacSac) {
    areaCell = 10, throughputCell = 22, loadCell = 89;
  } else if (c.CationLayout == core::cation_layout::WacSacLayered ||
             c.CationLayout == core::cation_layout::WacSacPlate) {
    areaCell = 11, throughputCell = 22, loadCell = 89;
  } else {
    return;
  }
  const double area = Num(areaCell);
  if (area == 0) return;
  const double load = core::CheckedDiv(PerfNum(throughputCell), static_cast<double>(u.WaterVolume)) *
                      s.FeedWater.Suspended / (area / static_cast<double>(u.Area)) / 1000 *
                      static_cast<double>(u.AreaLoad);
  s.DesignResult.FilteredLoad = core::Checked(load);
  Put(loadCell, load);
  const double k = static_cast<double>(u.AreaLoad);
  std::int16_t cls = 0;
  const bool noClass = Between(c.CationRegenSys, core::regen::AirBlock, core::regen::WorkingMixedBed) ||
                       Between(c.WacRegenSys, core::regen::AirBlock, core::regen::WorkingMixedBed);
  if (noClass) {
    cls = 0;
  } else if (c.CationRegenSys == core::regen::Strativ || c.CationRegenSys == core::regen::Ufd) {
    if (c.CationLayout == core::cation_layout::WacSac || !Empty(91)) {
      if (load > 0.5 * k) {
        cls = 3;
      } else if (load > 0.35 * k) {
        cls = 2;
      } else if (load > 0.3 * k) {
        cls = 1;
      }
    }
  } else if (c.CationRegenSys == core::regen::PackedBed) {
    if (load > 0.7 * k) {
      cls = 124;
    } else if (load > 0.5 * k) {
      cls = 72;
    } else if (load > 0.4 * k) {
      cls = 52;
    } else if (load > 0.3 * k) {
      cls = 41;
    } else if (load > 0.2 * k) {
      cls = 31;
    } else if (load >= 0.1 * k) {
      cls = 21;
    }
  }
  if (cls != 0) Warn(W::FilteredLoadClass, cls);
  if (context_.Stores.ReadWarnFlag(W::FilteredLoadClass) == 0) {
    for (int cell : {89, 91}) {
      window_.Label16(cell).SetBackColor(kCell);
      window_.Label16(cell).SetForeColor(ui::Rgb(0, 0, 0));
    }
    return;
  }
  for (int cell : {89, 91}) {
    if (Empty(cell)) continue;
    window_.Label16(cell).SetBackColor(kRed);
    window_.Label16(cell).SetForeColor(kYellow);
    break;
  }
}

void MechanicalResults::FormatSizeLabels() {
  const core::NumberSeparators seps = Seps();
  for (int i = 0; i < kSizeCellCount; ++i) {
    core::SkipOnFailure(window_.Skips(), [&] {
      const auto value = core::ReadNumber(window_.Cell(i), seps);
      if (!value) return;  // words and empty cells stay as they are
      if (*value == 0) {
        window_.SetCell(i, "");
        return;
      }
      // A negative figure (a freeboard short of room) keeps its sign in the same pattern.
      window_.SetCell(i, core::Format(*value, SizeCellPattern(i, std::abs(*value)), seps));
    });
  }
}

}  // namespace plz::results
