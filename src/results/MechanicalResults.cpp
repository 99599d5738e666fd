/*
 * Works out the mechanical figures of the vessels (bed heights, inert layers, cylinders,
 * freeboard, filtered load) and writes them into the cells of the size window. PerformanceNext
 * clears the window and runs the fills for a new or an existing plant, then Complete adds sums,
 * checks, colours and rounding. The window cells are the working store: later steps read back what
 * earlier steps put, so the order of steps matters. The resin models are shared too, since the
 * fills store swelling and inert depth in them. Results already present skip the fill and go
 * straight to Complete.
 */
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
#include "results/ResultBook.h"
#include "results/ResultColours.h"
#include "shell/CommandNames.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace R = core::StoRegVa;
namespace S = core::StoSizVa;
namespace W = core::StoWarn;

namespace {

// Both ends belong to the range.
bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }
// The regeneration codes for which the plate and layered fills use the packed cylinder formula,
// with the inert depth and a small allowance in place of a factor for free space.
bool PackedCode(int code) { return code == 1 || code == 2 || code == 7; }

}  // namespace

// Starts from the first value and not from zero, so three negative figures still give the largest
// of them.
double Max(double a, double b, double c) {
  double m = a;
  if (b > m) m = b;
  if (c > m) m = c;
  return m;
}

// Takes the size of the value without its sign and gives fewer decimals the larger it is: 250 is
// shown whole, 12.34 as 12.3, 0.5 as 0.50 and 0.05 as 0.050. Volume cells are whole numbers at any
// size.
std::string SizeCellPattern(int index, double value) {
  if (value >= 100 || IsSizeVolumeCell(index)) return "#,##0";
  if (value >= 10) return "#,##0.0";
  if (value >= 0.1) return "0.00";
  if (value >= 0.01) return "0.000";
  return "0.0000";
}

std::string FormatSizeCell(int index, const std::string& text, const core::NumberSeparators& seps) {
  const auto value = core::ReadNumber(text, seps);
  if (!value) return text;  // words and empty cells stay as they are
  // A zero is shown as an empty cell, so after formatting a zero and a cell that was not filled
  // look the same.
  if (*value == 0) return "";
  // A negative figure (a freeboard short of room) keeps its sign in the same pattern.
  return core::FormatByMagnitude(
      *value, [index](double v) { return SizeCellPattern(index, std::abs(v)); }, seps);
}

MechanicalResults::MechanicalResults(const shell::WindowContext& context, PerformanceHandOver& performance,
                                     SizeWindow& window)
    : context_(context), performance_(performance), window_(window) {}

// Built anew at each call from the decimal separator of the run state, so writing and reading of
// cells use the same separators.
core::NumberSeparators MechanicalResults::Seps() const {
  return core::SeparatorsFor(context_.State.RunState.DecimalSeparator);
}

// Writes the figure without the display pattern; rounding waits for FormatSizeLabels, so sums and
// limit checks can work with the finer value. The value passes through Checked before it becomes
// text.
void MechanicalResults::Put(int row, int col, double value) {
  window_.SetCell(SizeCell(row, col), core::DoubleText(core::Checked(value), Seps()));
}

void MechanicalResults::Put(int row, int col, const std::string& text) { window_.SetCell(SizeCell(row, col), text); }

// Reads a figure back from the window's text. The result depends on what has been put there so
// far, and after FormatSizeLabels it is the rounded figure.
double MechanicalResults::Num(int row, int col) const {
  return core::ParseNumber(window_.Cell(SizeCell(row, col)), Seps());
}

// The performance sheet is loaded before it is read, so a cell can be asked for whether or not its
// window is open. The reference points into the book's sheet.
const std::string& MechanicalResults::PerfCell(int row, int col) const {
  context_.Book.Design.LoadWindow();
  return context_.Book.Design.Get()(row, col);
}

const std::string& MechanicalResults::PerfName(int line) const {
  context_.Book.Design.LoadWindow();
  return context_.Book.Design.Get().Names[line];
}

double MechanicalResults::PerfNum(int row, int col) const { return core::ParseNumber(PerfCell(row, col), Seps()); }

// Decides by the words in the performance sheet and not by a code, so these three texts must match
// what that sheet shows for its regeneration system, apart from blanks at the ends.
bool MechanicalResults::PerfPacked(int col) const {
  const std::string text = core::TrimText(PerfCell(design_row::RegenSystem, col));
  return text == "Strativ" || text == "U.F.D" || text == "Packed Bed";
}

double MechanicalResults::Reg(std::int16_t record) const { return context_.Stores.ReadRegenValue(record); }
double MechanicalResults::Siz(std::int16_t record) const { return context_.Stores.ReadSizeValue(record); }
// Volumes, diameters and inert depths from the design records take this factor before they are
// shown. Areas are put as they stand, so a bed height is the volume times this factor over the
// area.
double MechanicalResults::F() const { return static_cast<double>(context_.State.UnitSystem.ResinVolume); }
double MechanicalResults::L() const { return static_cast<double>(context_.State.UnitSystem.Length); }

// The dome volume is 0.13 times the cube of the diameter. The diameter is divided by the length
// factor before it is cubed, and the volume is then divided by the cubic feet factor. With both
// factors 1, a diameter of 2 gives 0.13 x 8 = 1.04.
double MechanicalResults::DomeVolume(double diameter) const {
  const double d = core::CheckedDiv(diameter, L());
  return core::CheckedDiv(0.13 * d * d * d, static_cast<double>(context_.State.UnitSystem.Ft3ToM3));
}

// For vessel type 3 the dome holds part of the resin. The callers take this volume off the resin
// volume before dividing by the area, so the height counts just the resin in the cylinder. Other
// types give 0 and the full volume is used.
double MechanicalResults::DomeOfType3(std::int16_t typeRecord, std::int16_t diameterRecord) const {
  return Siz(typeRecord) == 3 ? DomeVolume(Siz(diameterRecord)) : 0.0;
}

// Codes other than 0, 1 and 2 fall to the last text, so an unexpected code is shown as a layer and
// not as an empty cell.
std::string MechanicalResults::InertText(std::int16_t option) const {
  switch (option) {
    case 0: return "None";
    case 1: return "IN-8";
    case 2: return "IN-7";
    default: return "IX layer";
  }
}

// The metric flag goes along because the rounding step depends on the unit system.
double MechanicalResults::RoundUp25(double v) const {
  return core::RoundUpTo25(v, core::IsSet(context_.State.UnitSystem.Metric));
}

bool MechanicalResults::Warn(std::int16_t record, std::int16_t value) {
  context_.Stores.WriteWarnFlag(record, value);
  return true;
}

// ---- Entry and completion ----

void MechanicalResults::PerformanceNext() {
  // Entry from the performance window. Its tuning frame is closed and the window left in two
  // separate guarded steps, so trouble with the first does not keep the second from running.
  core::DesignState& s = context_.State;
  core::SkipOnFailure(window_.Skips(), [&] { performance_.CloseTuning(); });
  core::SkipOnFailure(window_.Skips(), [&] { performance_.Leave(); });
  // Saved or already shown results must not be worked out again. Complete(false) then runs the
  // checks and the display without touching figures that come from a fill.
  const bool full = hooks_.FullResultOk && core::IsSet(hooks_.FullResultOk());
  if (full || core::IsSet(s.RunState.ResultsShown)) {
    Complete(false);
    return;
  }
  // A loaded window refuses the unload and is kept; otherwise it is created afresh.
  window_.Unload();
  window_.Load();
  // A window that stayed loaded still has the figures of the last design; without clearing, cells
  // that this layout does not fill would show them.
  core::SkipOnFailure(window_.Skips(), [&] { window_.ClearCells(); });
  // The scavenger has the same fill for new and existing plants, so it stands ahead of the choice
  // between them.
  if (core::scavenger::IsPlaced(s.PlantConfig.ScavengerPos)) FillScavenger();
  if (s.RunState.DesignType == core::design_type::NewPlant) {
    FillCationNew();
    FillAnionNew();
  } else {
    FillExisting();
  }
  Complete(true);
}

// Fills the scavenger column from its design record and resin model. The figures are put in
// separate guarded steps, so one that cannot be worked out leaves its own cell unfilled and the
// rest go on.
void MechanicalResults::FillScavenger() {
  const core::DesignState& s = context_.State;
  const core::UnitSystem& u = s.UnitSystem;
  const design::ScavengerDesign& scav = context_.Records.ScavengerDesign;
  const design::ResinSlot& slot = context_.Slots.Scavenger;
  core::StepGuard steps(window_.Skips());
  steps.Run([&] {
    window_.SetName(SizeName(size_name::Grade, size_name::Scavenger),
                    core::TrimText(slot.Get<resins::ScavengerResinModel>().GradeResin));
  });
  steps.Run([&] {
    window_.SetName(SizeName(size_name::Name, size_name::Scavenger),
                    core::TrimText(slot.Get<resins::ScavengerResinModel>().NameResin));
  });
  steps.Run([&] { Put(size_row::Volume, size_col::Scavenger, RoundUp25(F() * scav.ResinVolume)); });
  steps.Run([&] { Put(size_row::Diameter, size_col::Scavenger, F() * scav.VesselDiameter); });
  steps.Run([&] { Put(size_row::Area, size_col::Scavenger, scav.VesselArea); });
  steps.Run([&] {
    // The heights start from the volume shown in the performance sheet, not from the record, so
    // they agree with the volume the user sees there. The regenerated bed is taken 3 % higher: a
    // volume of 2 over an area of 2 gives 1.00 delivered and 1.03 regenerated.
    Put(size_row::HeightDelivered, size_col::Scavenger,
        core::CheckedDiv(PerfNum(design_row::Volume, column::Scavenger), scav.VesselArea));
  });
  steps.Run([&] {
    Put(size_row::HeightRegenerated, size_col::Scavenger,
        core::CheckedDiv(PerfNum(design_row::Volume, column::Scavenger) * 1.03, scav.VesselArea));
  });
  steps.Run([&] {
    Put(size_row::HeightExhausted, size_col::Scavenger,
        core::CheckedDiv(PerfNum(design_row::Volume, column::Scavenger), scav.VesselArea));
  });
  steps.Run([&] {
    // Reads the delivered height back from its cell, so it must follow the step that puts it. A
    // height of 2000 gives 1.75 x 2000 = 3500 before rounding up.
    Put(size_row::CylindricalHeight, size_col::Scavenger,
        RoundUp25(1.75 * Num(size_row::HeightDelivered, size_col::Scavenger)));
  });
  steps.Run([&] { Put(size_row::Velocity, size_col::Scavenger, scav.Velocity); });
  steps.Run([&] { Put(size_row::PressureDrop, size_col::Scavenger, slot.Get<resins::ScavengerResinModel>().DpSBA); });
  // The scavenger catches the suspended matter just when it is the first vessel; otherwise
  // HighlightSizeWarnings works out the load for the first cation vessel.
  if (s.PlantConfig.ScavengerPos == core::scavenger::InFront) {
    steps.Run([&] {
      // Area and throughput are brought back to base units, the load is worked out there and then
      // turned into the shown unit. With factors of 1, a throughput of 1000, 5 of suspended matter
      // and an area of 2 give 1000 x 5 / 2 / 1000 = 2.5.
      const double area = core::CheckedDiv(Num(size_row::Area, size_col::Scavenger), static_cast<double>(u.Area));
      const double load = core::CheckedDiv(PerfNum(design_row::GrossThroughput, column::Scavenger),
                                           static_cast<double>(u.WaterVolume)) *
                          s.FeedWater.Suspended;
      Put(size_row::FilteredLoad, size_col::Scavenger,
          core::CheckedDiv(load, area) / 1000 * static_cast<double>(u.AreaLoad));
    });
  }
}

// Finishes the window after a fill (filled = true) or for results that are already there (false).
// Sums come first, then the checks that read them, then colours and warnings, and the rounding
// comes last, just before the window is shown.
void MechanicalResults::Complete(bool filled) {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  core::StepGuard steps(window_.Skips());
  if (filled) steps.Run([&] { CheckVesselDiameter(); });
  // US units replace the metric unit texts on both kinds of pass; the figures themselves are not
  // changed here.
  if (!core::IsSet(s.UnitSystem.Metric)) steps.Run([&] { PutUsUnits(); });
  // The sums, bed depth checks and load colours are for separate columns, so a working mixed bed
  // skips the whole block.
  if (c.CationRegenSys != core::regen::WorkingMixedBed) {
    // Sums are worked out from the figures the fill put in: a repeated pass finds them rounded
    // by the first, and saved results keep the heights as saved (the sum of rounded parts may
    // be one off).
    const bool saved = hooks_.FullResultOk && core::IsSet(hooks_.FullResultOk());
    // The two resins of a layered anion vessel lie on top of each other, so the shared column
    // shows the sum of both heights. This has to happen before SumLayeredHeights, which takes the
    // highest bed of that column for the freeboard.
    if (filled && c.AnionLayout == core::anion_layout::WbaSbaLayered && !saved) {
      steps.Run([&] {
        Put(size_row::HeightDelivered, size_col::WbaSba,
            Num(size_row::HeightDelivered, size_col::Wba) + Num(size_row::HeightDelivered, size_col::Sba));
      });
      steps.Run([&] {
        Put(size_row::HeightRegenerated, size_col::WbaSba,
            Num(size_row::HeightRegenerated, size_col::Wba) + Num(size_row::HeightRegenerated, size_col::Sba));
      });
      steps.Run([&] {
        Put(size_row::HeightExhausted, size_col::WbaSba,
            Num(size_row::HeightExhausted, size_col::Wba) + Num(size_row::HeightExhausted, size_col::Sba));
      });
    }
    steps.Run([&] { SumLayeredHeights(filled); });
    steps.Run([&] { CheckMinBedDepth(); });
    steps.Run([&] { HighlightSizeWarnings(filled); });
    steps.Run([&] {
      // Warnings are collected after the checks, because those checks set the flags.
      if (hooks_.CollectMechanicalWarnings) hooks_.CollectMechanicalWarnings();
    });
  }
  const int process = s.RunState.ProcessCode;
  // Mixed bed, condensate and DI polishing designs do not stop at this window: they go on to the
  // regeneration flow sheet, and the headings, rounding and display below are left out.
  if (core::layout::IsMixedBed(c.AnionLayout) || core::layout::IsMixedBed(c.CationLayout) ||
      process == core::process::CondensatePolishing || process == core::process::DiPolishing) {
    context_.Services.RunCommand(shell::command::ShowRegenFlowSheet);
    return;
  }
  steps.Run([&] { window_.Hide(); });
  // Copies the visible column headings of the performance window across. A hidden heading ends
  // that step without a change, so the mechanical window's own heading stays as it is.
  for (int k = 0; k <= 7; ++k) {
    steps.Run([&] {
      const std::optional<std::string> heading = performance_.Heading(k);
      if (!heading) return;
      window_.ShowHeading(k, *heading);
    });
  }
  steps.Run([&] { performance_.Hide(); });
  // Rounding must come after the checks and sums above. Rounded first, a bed just under its
  // minimum could be lifted to the limit and pass.
  FormatSizeLabels();
  steps.Run([&] { window_.Show(); });
}

// ---- New plants: the cation side ----

void MechanicalResults::FillSizeCationNew() {
  // Fills the WAC column, and the shared cation column where the two resins share a vessel, for a
  // new plant. It has no guarded steps of its own: a failure ends it at that point and
  // FillCationNew goes on with the SAC.
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const design::CationTrainDesign& train = context_.Records.CationTrainDesign;
  const int layout = c.CationLayout;
  const double f = F();
  auto& wac = context_.Slots.Wac.Get<resins::WacResinModel>();
  window_.SetName(SizeName(size_name::Maker, size_name::Wac), "Tarvon");
  window_.SetName(SizeName(size_name::Grade, size_name::Wac), core::TrimText(wac.GradeResin));
  window_.SetName(SizeName(size_name::Name, size_name::Wac), core::TrimText(wac.NameResin));
  // The swelling is stored in the model before the exhausted height and the cylinder are worked
  // out, since both multiply by it.
  wac.SwellinG = wac.f_Swelling();
  Put(size_row::Volume, size_col::Wac, PerfCell(design_row::Volume, column::Wac));
  const double vw = Reg(R::WacResinVolume);
  const double vs = Reg(R::SacResinVolume);
  // The dome is taken off for separate WAC and SAC vessels; in the other layouts the WAC heights
  // use the full resin volume.
  const double vb = layout == core::cation_layout::WacSac ? DomeOfType3(S::WacVesselType, S::WacDiameter) : 0.0;
  const double sww = wac.SwellinG;
  // Besides giving the depth, this stores it in the WAC model. FillCationNew reads it from there
  // for the plate layout, so it has to be called even when the result is 0 for co-flow.
  auto depth = [&](double diameter) {
    wac.InertDepth = c.WacRegenSys == core::regen::CoFlow ? 0.0 : wac.f_InertDepth(diameter);
    return wac.InertDepth;
  };
  // Layered bed: the heights go to the WAC column, while diameter, area, inert layer, cylinder,
  // velocity and pressure drop belong to the vessel and go to the shared column.
  if (layout == core::cation_layout::WacSacLayered) {
    const double ac = train.CommonVesselArea;
    const double sws = context_.Slots.Sac.Get<resins::SacResinModel>().SwellinG;
    Put(size_row::HeightDelivered, size_col::Wac, core::CheckedDiv(vw * f, ac));
    Put(size_row::HeightRegenerated, size_col::Wac, core::CheckedDiv(vw * f, ac));
    Put(size_row::HeightExhausted, size_col::Wac, core::CheckedDiv(sww * vw * f, ac));
    Put(size_row::Diameter, size_col::WacSac, f * train.CommonVesselDiameter);
    Put(size_row::Area, size_col::WacSac, ac);
    const double dw = depth(train.CommonVesselDiameter);
    Put(size_row::InertHeight, size_col::WacSac, f * dw);
    Put(size_row::InertVolume, size_col::WacSac, RoundUp25(f * dw * ac));
    const double sac = core::CheckedDiv(vs * sws, ac);
    const double wacBed = core::CheckedDiv(vw * sww, ac);
    // A packed vessel needs room for both beds, the inert layer and a small allowance; the others
    // get 1.75 times their content. With a unit factor of 1, an SAC bed of 1.0, a WAC bed of 1.5,
    // an inert layer of 0.2 and a length factor of 1, the packed height is 2.75 and the other 1.75
    // x (0.95 + 1.5 + 0.2) = 4.64, before rounding up.
    if (PerfPacked(column::Wac)) {
      Put(size_row::CylindricalHeight, size_col::WacSac, RoundUp25(f * (sac + wacBed + dw + 0.05 * L())));
    } else {
      Put(size_row::CylindricalHeight, size_col::WacSac, RoundUp25(f * 1.75 * (0.95 * sac + wacBed + dw)));
    }
    Put(size_row::Velocity, size_col::WacSac, train.CommonVelocity);
    Put(size_row::PressureDrop, size_col::WacSac, train.TotalPressureDrop);
    Put(size_row::InertType, size_col::WacSac, InertText(c.CationInert));
  } else if (layout == core::cation_layout::WacSacPlate) {
    const double ac = train.CommonVesselArea;
    Put(size_row::HeightDelivered, size_col::Wac, core::CheckedDiv(vw * f, ac));
    Put(size_row::HeightRegenerated, size_col::Wac, core::CheckedDiv(vw * f, ac));
    Put(size_row::HeightExhausted, size_col::Wac, core::CheckedDiv(sww * vw * f, ac));
    const double dw = depth(train.CommonVesselDiameter);
    Put(size_row::InertHeight, size_col::Wac, f * dw);
    Put(size_row::InertVolume, size_col::Wac, RoundUp25(f * dw * ac));
    const double bed = core::CheckedDiv(vw * sww, ac);
    Put(size_row::CylindricalHeight, size_col::Wac,
        RoundUp25(PerfPacked(column::Wac) ? f * (1.15 * bed + dw) : f * 1.75 * bed));
    // The inert type is left blank when there is no inert layer.
    if (dw != 0) Put(size_row::InertType, size_col::Wac, InertText(c.CationInert));
    Put(size_row::Diameter, size_col::WacSac, f * train.CommonVesselDiameter);
    Put(size_row::Area, size_col::WacSac, ac);
    Put(size_row::Velocity, size_col::WacSac, train.CommonVelocity);
  } else {
    // Separate WAC vessel, with an SAC behind it or alone: the vessel figures go to the WAC's own
    // column.
    const double aw = train.WacVesselArea;
    Put(size_row::Diameter, size_col::Wac, f * train.WacDiameter);
    Put(size_row::Area, size_col::Wac, aw);
    Put(size_row::HeightDelivered, size_col::Wac, core::CheckedDiv((vw - vb) * f, aw));
    Put(size_row::HeightRegenerated, size_col::Wac, core::CheckedDiv((vw - vb) * f, aw));
    Put(size_row::HeightExhausted, size_col::Wac, core::CheckedDiv(sww * (vw - vb) * f, aw));
    const double dw = depth(train.WacDiameter);
    Put(size_row::InertHeight, size_col::Wac, f * dw);
    Put(size_row::InertVolume, size_col::Wac, RoundUp25(f * dw * aw));
    const double bed = core::CheckedDiv(vw * sww, aw);
    const bool coCurrent = core::TrimText(PerfCell(design_row::RegenSystem, column::Wac)) == "Co-Current";
    // A co-current vessel gets 1.75 times the swollen bed; the others get 1.15 times the bed plus
    // the inert layer. A bed of 1.6 with 0.2 of inert and a unit factor of 1 gives 2.80 against
    // 2.04 before rounding.
    Put(size_row::CylindricalHeight, size_col::Wac, RoundUp25(coCurrent ? f * 1.75 * bed : f * (1.15 * bed + dw)));
    Put(size_row::Velocity, size_col::Wac, train.WacVelocity);
    if (dw != 0) Put(size_row::InertType, size_col::Wac, InertText(c.CationInert));
  }
  Put(size_row::PressureDrop, size_col::Wac, wac.DpWAC);
}

// Fills the cation side of a new plant. The WAC part runs first where the layout has one, because
// the plate layout later needs the WAC inert depth it leaves in the model. The SAC figures follow
// in guarded steps, for a shared vessel or for one of its own.
void MechanicalResults::FillCationNew() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const design::SacDesign& single = context_.Records.SacDesign;
  const design::CationTrainDesign& train = context_.Records.CationTrainDesign;
  const int layout = c.CationLayout;
  const design::ResinSlot& slot = context_.Slots.Sac;
  // The model is fetched inside the step that needs it, so a slot without a usable SAC model fails
  // within that step and not here.
  auto sac = [&]() -> resins::SacResinModel& { return slot.Get<resins::SacResinModel>(); };
  auto wac = [&]() -> resins::WacResinModel& { return context_.Slots.Wac.Get<resins::WacResinModel>(); };
  if (layout != core::cation_layout::Sac && !core::layout::IsMixedBed(layout))
    core::SkipOnFailure(window_.Skips(), [&] { FillSizeCationNew(); });
  core::StepGuard steps(window_.Skips());
  steps.Run([&] { window_.SetName(SizeName(size_name::Maker, size_name::Sac), "Tarvon"); });
  steps.Run([&] { window_.SetName(SizeName(size_name::Grade, size_name::Sac), core::TrimText(sac().GradeResin)); });
  steps.Run([&] { window_.SetName(SizeName(size_name::Name, size_name::Sac), core::TrimText(sac().NameResin)); });
  steps.Run([&] { sac().SwellinG = sac().f_Swelling(); });
  steps.Run([&] { Put(size_row::Volume, size_col::Sac, PerfCell(design_row::Volume, column::Sac)); });
  const double f = F();
  const double vs = Reg(R::SacResinVolume);
  // The SAC heights over area A.
  auto heights = [&](double a) {
    // Resin delivered in the H form is already swollen, so its delivered height equals the
    // regenerated one. With a volume of 3, an area of 2 and a swelling of 1.08: sodium form 1.50
    // delivered, H form 1.62, regenerated 1.62, exhausted 0.95 x 1.62 = 1.54.
    steps.Run([&] {
      const double regenerated = core::CheckedDiv(vs * f * sac().SwellinG, a);
      Put(size_row::HeightDelivered, size_col::Sac,
          core::IsSet(c.CationHForm) ? regenerated : core::CheckedDiv(vs * f, a));
    });
    steps.Run([&] { Put(size_row::HeightRegenerated, size_col::Sac, core::CheckedDiv(vs * f * sac().SwellinG, a)); });
    steps.Run(
        [&] { Put(size_row::HeightExhausted, size_col::Sac, 0.95 * core::CheckedDiv(vs * f * sac().SwellinG, a)); });
  };
  if (layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate) {
    const double ac = train.CommonVesselArea;
    // Starts at zero and is set in a guarded step. If that step fails, the steps below still run,
    // with a zero inert layer and no inert type.
    double ds = 0;
    steps.Run([&] {
      ds = sac().f_InertDepth(train.CommonVesselDiameter);
      sac().InertDepth = ds;
    });
    heights(ac);
    if (layout == core::cation_layout::WacSacPlate) {
      // The SAC inert height shows the WAC layer's depth and the volume the SAC layer's, as the
      // two compartments have always been shown.
      steps.Run([&] { Put(size_row::InertHeight, size_col::Sac, f * wac().InertDepth); });
      steps.Run([&] { Put(size_row::InertVolume, size_col::Sac, RoundUp25(f * ds * ac)); });
      steps.Run([&] {
        // The packed formula adds the inert depth and 5 % of the length factor to the bed; the
        // other takes 1.75 times 95 % of the bed and no inert layer.
        const double bed = core::CheckedDiv(vs * sac().SwellinG, ac);
        Put(size_row::CylindricalHeight, size_col::Sac,
            RoundUp25(PackedCode(c.CationRegenSys) ? f * (bed + ds + 0.05 * L()) : f * 1.75 * 0.95 * bed));
      });
    }
    steps.Run([&] { Put(size_row::PressureDrop, size_col::Sac, sac().DpSAC); });
    if (layout == core::cation_layout::WacSacPlate) {
      steps.Run([&] {
        if (ds != 0) Put(size_row::InertType, size_col::Sac, InertText(c.CationInert));
      });
    }
    // The shared vessel's diameter, area and velocity are already in the common column, so the SAC
    // column ends here.
    return;
  }
  // An SAC behind a WAC takes its vessel from the train record, an SAC alone from the single
  // vessel record. Area, diameter and velocity must come from the same record to fit together.
  const bool pair = core::layout::IsTrain(layout);
  const double a = pair ? train.SacVesselArea : single.VesselArea;
  const double d = pair ? train.SacDiameter : single.VesselDiameter;
  double ds = 0;
  steps.Run([&] { Put(size_row::Diameter, size_col::Sac, f * d); });
  steps.Run([&] { Put(size_row::Area, size_col::Sac, a); });
  heights(a);
  steps.Run([&] {
    // Stored in the model as well as in ds, so the SAC model carries the depth that is shown.
    ds = sac().f_InertDepth(d);
    sac().InertDepth = ds;
  });
  steps.Run([&] { Put(size_row::InertHeight, size_col::Sac, f * ds); });
  steps.Run([&] { Put(size_row::InertVolume, size_col::Sac, RoundUp25(f * ds * a)); });
  steps.Run([&] {
    const double bed = core::CheckedDiv(vs * sac().SwellinG, a);
    // The same two formulas as in the plate layout, but the open vessel is sized here on the full
    // swollen bed without the 0.95. A bed of 1.6 gives 1.75 x 1.6 = 2.80 before rounding, with a
    // unit factor of 1.
    Put(size_row::CylindricalHeight, size_col::Sac,
        RoundUp25(PerfPacked(column::Sac) ? f * (bed + ds + 0.05 * L()) : f * 1.75 * bed));
  });
  steps.Run([&] { Put(size_row::Velocity, size_col::Sac, pair ? train.SacVelocity : single.Velocity); });
  steps.Run([&] { Put(size_row::PressureDrop, size_col::Sac, sac().DpSAC); });
  steps.Run([&] {
    if (ds != 0) Put(size_row::InertType, size_col::Sac, InertText(c.CationInert));
  });
}

// ---- New plants: the anion side ----

void MechanicalResults::FillSizeAnionNew() {
  // Fills the WBA column, the shared anion column and some SBA vessel figures for a new plant. The
  // branches follow the vessels: separate ones, one shared vessel with or without a plate, or a
  // single WBA. FillAnionNew calls it as one guarded step and writes the remaining SBA figures
  // afterwards.
  const core::PlantConfig& c = context_.State.PlantConfig;
  const design::WbaDesign& single = context_.Records.WbaDesign;
  const design::AnionTrainDesign& train = context_.Records.AnionTrainDesign;
  const int layout = c.AnionLayout;
  const double f = F();
  auto& wba = context_.Slots.Wba.Get<resins::WbaResinModel>();
  // The SBA model is fetched on demand, because a line with a single WBA comes through here as
  // well and does not need one.
  auto sba = [&]() -> resins::SbaResinModel& { return context_.Slots.Sba.Get<resins::SbaResinModel>(); };
  window_.SetName(SizeName(size_name::Maker, size_name::Wba), "Tarvon");
  window_.SetName(SizeName(size_name::Grade, size_name::Wba), core::TrimText(wba.GradeResin));
  window_.SetName(SizeName(size_name::Name, size_name::Wba), core::TrimText(wba.NameResin));
  wba.SwellinG = wba.f_Swelling();
  Put(size_row::Volume, size_col::Wba, PerfCell(design_row::Volume, column::Wba));
  // Resin held in the dome of the WBA vessel; it is taken off for separate vessels, and the shared
  // vessel passes 0 in its place.
  const double b = DomeOfType3(S::WbaVesselType, S::WbaDiameter);
  const double vw = Reg(R::WbaResinVolume);
  const double vs = Reg(R::SbaResinVolume);
  const double sw = wba.SwellinG;
  // A co-flow WBA has no inert layer. The depth is stored in the model as well as returned.
  auto wbaDepth = [&](double diameter) {
    wba.InertDepth = c.WbaRegenSys == core::regen::CoFlow ? 0.0 : wba.f_InertDepth(diameter);
    return wba.InertDepth;
  };
  auto sbaDepth = [&](double diameter) {
    sba().InertDepth = sba().f_InertDepth(diameter);
    return sba().InertDepth;
  };
  // The three WBA heights over one area: regenerated 3 % above delivered, exhausted by the
  // swelling. With a volume of 4, a dome of 1, an area of 2, a swelling of 1.2 and a unit factor
  // of 1: 1.50, 1.545 and 1.80.
  auto wbaHeights = [&](double a, double dome) {
    Put(size_row::HeightDelivered, size_col::Wba, core::CheckedDiv(f * (vw - dome), a));
    Put(size_row::HeightRegenerated, size_col::Wba, core::CheckedDiv(f * 1.03 * (vw - dome), a));
    Put(size_row::HeightExhausted, size_col::Wba, core::CheckedDiv(sw * f * (vw - dome), a));
  };
  // The inert rows and cylindrical height of a separate WBA vessel.
  auto wbaInert = [&](double a, double d) {
    const double iw = wbaDepth(d);
    Put(size_row::InertHeight, size_col::Wba, f * iw);
    Put(size_row::InertVolume, size_col::Wba, RoundUp25(f * a * iw));
    // The cylinder is sized on the whole WBA volume, the part in the dome included, while the
    // heights above leave that part out.
    const double bed = core::CheckedDiv(vw * sw, a);
    Put(size_row::CylindricalHeight, size_col::Wba,
        RoundUp25(PerfPacked(column::Wba) ? f * (bed + iw + 0.05 * L()) : f * 1.8 * bed));
    if (iw != 0) Put(size_row::InertType, size_col::Wba, InertText(c.AnionInert));
  };
  // The same for an SBA vessel, except that the depth does not depend on co-flow and an open
  // vessel is sized on 95 % of the swollen bed.
  auto sbaInert = [&](double a, double d) {
    const double is = sbaDepth(d);
    Put(size_row::InertHeight, size_col::Sba, f * is);
    Put(size_row::InertVolume, size_col::Sba, RoundUp25(f * a * is));
    const double bed = core::CheckedDiv(vs * sba().SwellinG, a);
    Put(size_row::CylindricalHeight, size_col::Sba,
        RoundUp25(PerfPacked(column::Sba) ? f * (bed + is + 0.05 * L()) : f * 1.8 * 0.95 * bed));
    if (is != 0) Put(size_row::InertType, size_col::Sba, InertText(c.AnionInert));
  };
  // Layouts with a WBA vessel of its own, followed by an SBA, a layered vessel or a polisher.
  if (layout == core::anion_layout::WbaSba ||
      Between(layout, core::anion_layout::WbaThenLayered, core::layout::LastColumnLine)) {
    if (layout == core::anion_layout::WbaSba) {
      Put(size_row::Diameter, size_col::Wba, f * train.WbaDiameter);
      Put(size_row::Velocity, size_col::Wba, train.WbaVelocity);
    }
    Put(size_row::Diameter, size_col::Wba, f * train.WbaDiameter);
    Put(size_row::Area, size_col::Wba, train.WbaVesselArea);
    wbaHeights(train.WbaVesselArea, b);
    wbaInert(train.WbaVesselArea, train.WbaDiameter);
    // For a WBA and SBA pair, and for a WBA followed by a polisher, FillAnionNew puts these SBA
    // cells again after it has renewed the swelling.
    sbaInert(train.SbaVesselArea, train.SbaDiameter);
    Put(size_row::PressureDrop, size_col::Wba, wba.DpWBA);
  } else if (layout == core::anion_layout::WbaSbaLayered || layout == core::anion_layout::WbaSbaPlate) {
    const double a = train.CommonVesselArea;
    Put(size_row::Diameter, size_col::WbaSba, f * train.CommonVesselDiameter);
    Put(size_row::Area, size_col::WbaSba, a);
    wbaHeights(a, 0);
    Put(size_row::Velocity, size_col::WbaSba, train.CommonVelocity);
    const double wbaBed = core::CheckedDiv(vw * sw, a);
    if (layout == core::anion_layout::WbaSbaLayered) {
      Put(size_row::PressureDrop, size_col::WbaSba, train.TotalPressureDrop);
      const double is = sbaDepth(train.CommonVesselDiameter);
      Put(size_row::InertHeight, size_col::WbaSba, f * is);
      Put(size_row::InertVolume, size_col::WbaSba, RoundUp25(f * a * is));
      // The layered vessel counts the SBA bed at 95 % of its swollen height. With a WBA bed of
      // 1.2, an inert layer of 0.2 and an SBA bed of 1.0 the content is 1.2 + 0.2 + 0.95 = 2.35;
      // an open vessel is 1.8 times that, 4.23 before rounding.
      const double sbaBed = 0.95 * core::CheckedDiv(vs * sba().SwellinG, a);
      const double packed = wbaBed + is + sbaBed;
      Put(size_row::CylindricalHeight, size_col::WbaSba,
          RoundUp25(PackedCode(c.AnionRegenSys) ? f * (packed + 0.05 * L()) : f * 1.8 * packed));
      Put(size_row::InertType, size_col::WbaSba, InertText(c.AnionInert));
      Put(size_row::PressureDrop, size_col::Wba, wba.DpWBA);
    } else {
      // With a plate the resins have separate compartments, so inert layer and cylinder height are
      // given for both, and the shared column shows the sum of the two pressure drops.
      Put(size_row::PressureDrop, size_col::Wba, wba.DpWBA);
      Put(size_row::PressureDrop, size_col::Sba, sba().DpSBA);
      Put(size_row::PressureDrop, size_col::WbaSba, wba.DpWBA + sba().DpSBA);
      const double iw = wbaDepth(train.CommonVesselDiameter);
      const double is = sbaDepth(train.CommonVesselDiameter);
      Put(size_row::InertHeight, size_col::Wba, f * iw);
      Put(size_row::InertVolume, size_col::Wba, RoundUp25(f * a * iw));
      Put(size_row::CylindricalHeight, size_col::Wba,
          RoundUp25(PackedCode(c.AnionRegenSys) ? f * (wbaBed + iw + 0.05 * L()) : f * 1.8 * wbaBed));
      if (iw != 0) Put(size_row::InertType, size_col::Wba, InertText(c.AnionInert));
      Put(size_row::InertHeight, size_col::Sba, f * is);
      Put(size_row::InertVolume, size_col::Sba, RoundUp25(f * a * is));
      Put(size_row::CylindricalHeight, size_col::Sba,
          RoundUp25(f * (core::CheckedDiv(vs * sba().SwellinG, a) + is + 0.05 * L())));
      if (is != 0) Put(size_row::InertType, size_col::Sba, InertText(c.AnionInert));
    }
  } else {
    // A single WBA column.
    Put(size_row::Diameter, size_col::Wba, f * single.VesselDiameter);
    Put(size_row::Velocity, size_col::Wba, single.Velocity);
    Put(size_row::Area, size_col::Wba, single.VesselArea);
    wbaHeights(single.VesselArea, b);
    wbaInert(single.VesselArea, single.VesselDiameter);
    Put(size_row::PressureDrop, size_col::Wba, wba.DpWBA);
  }
}

// Fills the anion side of a new plant: the WBA part first unless the line is an SBA alone, then
// the SBA column in guarded steps.
void MechanicalResults::FillAnionNew() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  const design::SbaDesign& single = context_.Records.SbaDesign;
  const design::AnionTrainDesign& train = context_.Records.AnionTrainDesign;
  const int layout = c.AnionLayout;
  if (layout != core::anion_layout::Sba) core::SkipOnFailure(window_.Skips(), [&] { FillSizeAnionNew(); });
  // Layout codes up to the single WBA have no SBA, so the work ends here for them. This relies on
  // the numeric order of the layout codes.
  if (layout <= core::anion_layout::Wba) return;
  auto sba = [&]() -> resins::SbaResinModel& { return context_.Slots.Sba.Get<resins::SbaResinModel>(); };
  const double f = F();
  const double vs = Reg(R::SbaResinVolume);
  core::StepGuard steps(window_.Skips());
  steps.Run([&] { window_.SetName(SizeName(size_name::Maker, size_name::Sba), "Tarvon"); });
  steps.Run([&] { window_.SetName(SizeName(size_name::Grade, size_name::Sba), core::TrimText(sba().GradeResin)); });
  steps.Run([&] { window_.SetName(SizeName(size_name::Name, size_name::Sba), core::TrimText(sba().NameResin)); });
  // Must come before the heights and the cylinder, which read the swelling from the model.
  steps.Run([&] { sba().SwellinG = sba().f_Swelling(); });
  steps.Run([&] { Put(size_row::Volume, size_col::Sba, PerfCell(design_row::Volume, column::Sba)); });
  const bool trainLayout = core::layout::IsTrain(layout);
  // The area is the one the SBA stands on: the common vessel when it shares one with the WBA, the
  // SBA vessel of a train, or the single vessel.
  const double a = layout == core::anion_layout::WbaSbaLayered || layout == core::anion_layout::WbaSbaPlate
                       ? train.CommonVesselArea
                   : trainLayout ? train.SbaVesselArea
                                 : single.VesselArea;
  auto heights = [&] {
    // Delivered in the OH form the bed is already swollen, in the Cl form it is not. With a volume
    // of 3, an area of 2 and a swelling of 1.2: delivered 1.80 or 1.50, regenerated 1.80,
    // exhausted 1.50.
    steps.Run([&] {
      const double k = core::IsSet(c.AnionOhForm) ? sba().SwellinG : 1.0;
      Put(size_row::HeightDelivered, size_col::Sba, core::CheckedDiv(f * vs * k, a));
    });
    steps.Run([&] { Put(size_row::HeightRegenerated, size_col::Sba, core::CheckedDiv(f * vs * sba().SwellinG, a)); });
    // An exhausted SBA is back in its salt form: the chloride-form height, the regenerated one
    // shrunk by the swelling (0.95 x the regenerated height stood above the delivered Cl form).
    steps.Run([&] { Put(size_row::HeightExhausted, size_col::Sba, core::CheckedDiv(f * vs, a)); });
  };
  // Puts the inert rows and the cylinder height for an SBA vessel of its own. As on the cation
  // side, a depth that cannot be worked out leaves zero for the steps that follow.
  auto inert = [&](double d) {
    double is = 0;
    steps.Run([&] {
      is = sba().f_InertDepth(d);
      sba().InertDepth = is;
    });
    steps.Run([&] { Put(size_row::InertHeight, size_col::Sba, f * is); });
    steps.Run([&] { Put(size_row::InertVolume, size_col::Sba, RoundUp25(f * a * is)); });
    steps.Run([&] {
      const double bed = core::CheckedDiv(vs * sba().SwellinG, a);
      Put(size_row::CylindricalHeight, size_col::Sba,
          RoundUp25(PerfPacked(column::Sba) ? f * (bed + is + 0.05 * L()) : f * 1.8 * 0.95 * bed));
    });
    steps.Run([&] {
      if (is != 0) Put(size_row::InertType, size_col::Sba, InertText(c.AnionInert));
    });
  };
  if (!trainLayout) {
    steps.Run([&] { Put(size_row::Diameter, size_col::Sba, f * single.VesselDiameter); });
    steps.Run([&] { Put(size_row::Area, size_col::Sba, single.VesselArea); });
    heights();
    steps.Run([&] { Put(size_row::Velocity, size_col::Sba, single.Velocity); });
    steps.Run([&] { Put(size_row::PressureDrop, size_col::Sba, sba().DpSBA); });
    inert(single.VesselDiameter);
    return;
  }
  heights();
  // In a shared vessel the velocity and the vessel size belong to the common column, which
  // FillSizeAnionNew has filled, so they are not put in the SBA column.
  if (layout != core::anion_layout::WbaSbaLayered && layout != core::anion_layout::WbaSbaPlate) {
    steps.Run([&] { Put(size_row::Velocity, size_col::Sba, train.SbaVelocity); });
    // The diameter, area and inert rows are put for these two layouts. For a WBA before a layered
    // vessel this column gets just the velocity here, besides the heights and the pressure drop.
    if (layout == core::anion_layout::WbaSba || layout == core::anion_layout::WbaThenPolisher) {
      steps.Run([&] { Put(size_row::Diameter, size_col::Sba, f * train.SbaDiameter); });
      steps.Run([&] { Put(size_row::Area, size_col::Sba, train.SbaVesselArea); });
      inert(train.SbaDiameter);
    }
  }
  steps.Run([&] { Put(size_row::PressureDrop, size_col::Sba, sba().DpSBA); });
}

// ---- Existing plants ----

void MechanicalResults::FillExisting() {
  // Fills the window for existing and custom vessels, whose sizes come from the size records. The
  // resin volumes for the WBA and WAC are chosen first because the side fills read them; then come
  // the cation side, the anion side, the dome correction and the second WBA. The colours and help
  // topics depend on the cells and are settled at the end.
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const int type = s.RunState.DesignType;
  const design::ResinVolumesRvp& volumes = context_.Records.ResinVolumesRvp;
  const design::AnionTrainRvp& train = context_.Records.AnionTrainRvp;
  const double f = F();
  core::StepGuard steps(window_.Skips());
  steps.Run([&] { window_.SetName(SizeName(size_name::Maker, size_name::Sac), "Tarvon"); });
  // The second WBA has no model of its own here, so its three name lines are copied from the
  // performance sheet.
  for (int line : {size_name::Maker, size_name::Grade, size_name::Name}) {
    steps.Run([&] {
      window_.SetName(SizeName(line, size_name::SecondWba), PerfName(DesignName(line, design_name::SecondWba)));
    });
  }
  if (type == core::design_type::Retrofit) {
    steps.Run([&] {
      const double ts = Reg(R::SacRegenIntervalExisting);
      const double ta = Reg(R::SbaRegenIntervalExisting);
      // Run lengths within 2.5 % of the SAC interval count as equal and nothing is coloured: with
      // 20 and 19.6 the difference of 0.4 is under 0.5. Equal intervals also leave here, so the
      // two choices below need no case for a tie.
      if (std::abs(ts - ta) <= 2.5 * ts / 100) return;
      // The inert heights of the side with the shorter run, in green.
      const int first = ts < ta ? size_col::Wba : size_col::Wac;
      const int last = ts > ta ? size_col::Sac : size_col::Sba;
      for (int col = first; col <= last; ++col) {
        CellLabel(size_row::InertHeight, col).SetForeColor(kGreen);
        if (CellLabel(size_row::InertHeight, size_col::WbaSba).ForeColor() == kGreen)
          CellLabel(size_row::InertHeight, size_col::SecondWba).SetForeColor(kGreen);
      }
    });
  }
  steps.Run([&] {
    // The co-flow volume applies when the WBA is regenerated in co-flow, except in front of a
    // layered vessel, where the ordinary volume is kept.
    fill_.WbaVolume = c.WbaRegenSys == core::regen::CoFlow && c.AnionLayout != core::anion_layout::WbaThenLayered
                          ? volumes.WbaVolumeCoFlow
                          : volumes.WbaVolume;
  });
  steps.Run(
      [&] { fill_.WacVolume = c.WacRegenSys == core::regen::CoFlow ? volumes.WacVolumeCoFlow : volumes.WacVolume; });
  // Each side is one guarded block: a failure in the cation fill drops the rest of that fill, and
  // the anion side is still filled.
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
  for (int col = size_col::Wac; col <= size_col::Sba; ++col) {
    steps.Run([&] {
      // The vessel type record is found by adding the column number to the WAC's record, so the
      // type records and the size columns must stay in the same order. Columns without an inert
      // volume are passed over.
      if (Siz(static_cast<std::int16_t>(S::WacVesselType + col)) != 2 || Empty(size_row::InertVolume, col)) return;
      const double volume = Num(size_row::InertVolume, col);
      if (volume <= 0) return;  // no inert layer: the dome stays empty
      // The shown diameter is divided by the unit factor before it is cubed, and the dome volume
      // then takes the factor once. With a factor of 1, a diameter of 2 and an inert volume of 0.5
      // the new volume is 1.04 + 0.5 = 1.54.
      const double d = core::CheckedDiv(Num(size_row::Diameter, col), f);
      Put(size_row::InertVolume, col, 0.13 * d * d * d * f + volume);
      // Rounds up again, because the dome has been added to a volume that was already rounded.
      Put(size_row::InertVolume, col, RoundUp25(Num(size_row::InertVolume, col)));
    });
  }
  if (c.AnionLayout == core::anion_layout::WbaThenLayered) {
    const double a7 = Siz(S::Vessel7Area);
    // A co-flow volume for the separate WBA takes the place of the ordinary one when it is not
    // zero.
    const double v7 = volumes.WbaSepVolumeCoFlow != 0 ? volumes.WbaSepVolumeCoFlow : volumes.WbaSepVolume;
    auto wba = [&]() -> resins::WbaResinModel& { return context_.Slots.Wba.Get<resins::WbaResinModel>(); };
    steps.Run([&] {
      for (int row = size_row::Volume; row <= size_row::PressureDrop; ++row) {
        // The freeboard cell stays hidden at this point; SumLayeredHeights shows it once there is
        // a cylinder height to work it out from.
        if (row != size_row::Freeboard) CellLabel(row, size_col::SecondWba).SetVisible(true);
      }
    });
    steps.Run([&] { Put(size_row::Volume, size_col::SecondWba, PerfCell(design_row::Volume, column::SecondWba)); });
    steps.Run([&] { Put(size_row::Diameter, size_col::SecondWba, f * Siz(S::Vessel7Diameter)); });
    steps.Run([&] { Put(size_row::Area, size_col::SecondWba, a7); });
    steps.Run([&] { Put(size_row::HeightDelivered, size_col::SecondWba, core::CheckedDiv(v7 * f, a7)); });
    steps.Run([&] { Put(size_row::HeightRegenerated, size_col::SecondWba, core::CheckedDiv(1.03 * v7 * f, a7)); });
    steps.Run(
        [&] { Put(size_row::HeightExhausted, size_col::SecondWba, core::CheckedDiv(wba().SwellinG * v7 * f, a7)); });
    // The inert rows of the second WBA are filled just when it has an ordinary volume; a vessel
    // with a co-flow volume alone gets none.
    if (volumes.WbaSepVolume != 0) {
      steps.Run([&] { Put(size_row::InertType, size_col::SecondWba, InertText(c.AnionInert)); });
      // This overwrites the depth in the shared WBA model, so it must come after the anion fill
      // above, which uses the depth of the first WBA.
      steps.Run([&] { wba().InertDepth = volumes.WbaSepInertDepth; });
      steps.Run([&] { Put(size_row::InertHeight, size_col::SecondWba, f * wba().InertDepth); });
      steps.Run([&] { Put(size_row::InertVolume, size_col::SecondWba, RoundUp25(f * a7 * wba().InertDepth)); });
    }
    steps.Run([&] { Put(size_row::CylindricalHeight, size_col::SecondWba, f * Siz(S::Vessel7CylHeight)); });
    steps.Run([&] { Put(size_row::Velocity, size_col::SecondWba, train.WbaSepVelocity); });
    steps.Run([&] { Put(size_row::PressureDrop, size_col::SecondWba, train.WbaSepPressureDrop); });
  }
  if (type == core::design_type::Evaluation || type == core::design_type::Retrofit) {
    for (int col = size_col::Wac; col <= size_col::SecondWba; ++col) {
      steps.Run([&] {
        ui::Label& label = CellLabel(size_row::InertHeight, col);
        // Needs both the colour and the figure, so it runs after the fills: a green cell without
        // an inert height gets no help topic.
        if (label.ForeColor() == kGreen && !Empty(size_row::InertHeight, col)) label.SetHelpContextID(465);
      });
    }
  }
  // With given volumes there is no cylinder height to show. SumLayeredHeights leaves early in the
  // same mode, so no freeboard is worked out from the emptied cells.
  if (core::custom_vessels::HasGivenVolumes(s.RunState.CustomVesselMode)) {
    for (int col = size_col::Wac; col <= size_col::Sba; ++col) {
      steps.Run([&] { Put(size_row::CylindricalHeight, col, std::string()); });
    }
  }
}

// Fills the SAC column for a cation side with one SAC vessel. Vessel sizes are read from the size
// records; the heights follow from the resin volume. A failure leaves the method at once and is
// caught in FillExisting.
void MechanicalResults::FillSizeSacExisting() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  const bool retrofit = context_.State.RunState.DesignType == core::design_type::Retrofit;
  auto& sac = context_.Slots.Sac.Get<resins::SacResinModel>();
  const double f = F();
  const double a = Siz(S::SacArea);
  window_.SetName(SizeName(size_name::Name, size_name::Sac), core::TrimText(sac.NameResin));
  window_.SetName(SizeName(size_name::Grade, size_name::Sac), core::TrimText(sac.GradeResin));
  sac.SwellinG = sac.f_Swelling();
  Put(size_row::Volume, size_col::Sac, PerfCell(design_row::Volume, column::Sac));
  Put(size_row::Diameter, size_col::Sac, f * Siz(S::SacDiameter));
  Put(size_row::Area, size_col::Sac, a);
  const double ds = DomeOfType3(S::SacVesselType, S::SacDiameter);
  // Height of the unswollen bed in the cylinder: a volume of 5 less a dome of 1.04 over an area of
  // 2 gives 1.98, with a unit factor of 1. The three bed heights below are multiples of it.
  const double hs = core::CheckedDiv((context_.Records.ResinVolumesRvp.SacVolume - ds) * f, a);
  Put(size_row::HeightDelivered, size_col::Sac, core::IsSet(c.CationHForm) ? sac.SwellinG * hs : hs);
  Put(size_row::HeightRegenerated, size_col::Sac, sac.SwellinG * hs);
  Put(size_row::HeightExhausted, size_col::Sac, 0.95 * sac.SwellinG * hs);
  // For a retrofit the depth already stored in the model is shown; for the other design types it
  // is worked out here from the diameter.
  if (!retrofit) sac.InertDepth = sac.f_InertDepth(Siz(S::SacDiameter));
  Put(size_row::InertHeight, size_col::Sac, f * sac.InertDepth);
  Put(size_row::InertType, size_col::Sac, InertText(c.CationInert));
  Put(size_row::InertVolume, size_col::Sac, RoundUp25(f * a * sac.InertDepth));
  // The vessel exists, so its cylinder height is taken from the record and not sized from the bed.
  Put(size_row::CylindricalHeight, size_col::Sac, f * Siz(S::SacCylHeight));
  Put(size_row::Velocity, size_col::Sac, context_.Records.SacRvp.Velocity);
  Put(size_row::PressureDrop, size_col::Sac, sac.DpSAC);
}

// Fills the WAC and SAC columns for existing vessels: one shared vessel, layered or with a plate,
// or two separate ones. The models of both resins and their swellings are set first, because the
// heights for the three cases come from the same lambda.
void MechanicalResults::FillSizeWacSacExisting() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  const design::CationTrainRvp& train = context_.Records.CationTrainRvp;
  const bool retrofit = context_.State.RunState.DesignType == core::design_type::Retrofit;
  const int layout = c.CationLayout;
  const double f = F();
  const double dw = DomeOfType3(S::WacVesselType, S::WacDiameter);
  double ds = DomeOfType3(S::SacVesselType, S::SacDiameter);
  // In a shared vessel the dome taken off the SAC volume is that of the common vessel.
  if (layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate)
    ds = DomeOfType3(S::LbcVesselType, S::LbcDiameter);
  auto& wac = context_.Slots.Wac.Get<resins::WacResinModel>();
  window_.SetName(SizeName(size_name::Maker, size_name::Wac), "Tarvon");
  window_.SetName(SizeName(size_name::Grade, size_name::Wac), wac.GradeResin);
  window_.SetName(SizeName(size_name::Name, size_name::Wac), wac.NameResin);
  wac.SwellinG = wac.f_Swelling();
  auto& sac = context_.Slots.Sac.Get<resins::SacResinModel>();
  window_.SetName(SizeName(size_name::Name, size_name::Sac), core::TrimText(sac.NameResin));
  window_.SetName(SizeName(size_name::Grade, size_name::Sac), core::TrimText(sac.GradeResin));
  sac.SwellinG = sac.f_Swelling();
  Put(size_row::Volume, size_col::Wac, PerfCell(design_row::Volume, column::Wac));
  Put(size_row::Volume, size_col::Sac, PerfCell(design_row::Volume, column::Sac));
  // Bed heights for both resins over their areas; a shared vessel passes the same area twice. The
  // WAC is delivered and regenerated at one height and swells when exhausted, while the SAC is
  // highest when regenerated and falls to 95 % of that when exhausted.
  auto heights = [&](double aw, double as) {
    const double hw = core::CheckedDiv((fill_.WacVolume - dw) * f, aw);
    Put(size_row::HeightDelivered, size_col::Wac, hw);
    Put(size_row::HeightRegenerated, size_col::Wac, hw);
    Put(size_row::HeightExhausted, size_col::Wac, wac.SwellinG * hw);
    const double hs = core::CheckedDiv((context_.Records.ResinVolumesRvp.SacVolume - ds) * f, as);
    Put(size_row::HeightDelivered, size_col::Sac, core::IsSet(c.CationHForm) ? sac.SwellinG * hs : hs);
    Put(size_row::HeightRegenerated, size_col::Sac, sac.SwellinG * hs);
    Put(size_row::HeightExhausted, size_col::Sac, 0.95 * sac.SwellinG * hs);
  };
  if (layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate) {
    const double a = Siz(S::LbcArea);
    Put(size_row::Diameter, size_col::WacSac, f * Siz(S::LbcDiameter));
    Put(size_row::Area, size_col::WacSac, a);
    heights(a, a);
    if (!retrofit) sac.InertDepth = sac.f_InertDepth(Siz(S::LbcDiameter));
    // The layered vessel has one inert layer and one cylinder, so these go to the shared column
    // and the method ends. The plate layout below fills the two resin columns instead.
    if (layout == core::cation_layout::WacSacLayered) {
      Put(size_row::InertType, size_col::WacSac, InertText(c.CationInert));
      Put(size_row::InertHeight, size_col::WacSac, f * sac.InertDepth);
      Put(size_row::InertVolume, size_col::WacSac, RoundUp25(f * a * sac.InertDepth));
      Put(size_row::CylindricalHeight, size_col::WacSac, f * Siz(S::LbcCylHeight));
      Put(size_row::Velocity, size_col::WacSac, train.CommonVelocity);
      Put(size_row::PressureDrop, size_col::WacSac, train.TotalPressureDrop);
      return;
    }
    Put(size_row::InertType, size_col::Wac, wac.InertDepth == 0 ? std::string("None") : InertText(c.CationInert));
    Put(size_row::InertType, size_col::Sac, InertText(c.CationInert));
    // Both compartments show the depth held in the SAC model over the common area.
    Put(size_row::InertHeight, size_col::Wac, f * sac.InertDepth);
    Put(size_row::InertHeight, size_col::Sac, f * sac.InertDepth);
    Put(size_row::InertVolume, size_col::Wac, RoundUp25(f * a * sac.InertDepth));
    Put(size_row::InertVolume, size_col::Sac, RoundUp25(f * a * sac.InertDepth));
    Put(size_row::CylindricalHeight, size_col::Wac, f * Siz(S::WacCylHeight));
    Put(size_row::CylindricalHeight, size_col::Sac, f * Siz(S::SacCylHeight));
    Put(size_row::Velocity, size_col::Wac, train.CommonVelocity);
    Put(size_row::Velocity, size_col::Sac, train.CommonVelocity);
    Put(size_row::PressureDrop, size_col::Wac, wac.DpWAC);
    Put(size_row::PressureDrop, size_col::Sac, sac.DpSAC);
    return;
  }
  const double aw = Siz(S::WacArea);
  const double as = Siz(S::SacArea);
  Put(size_row::Diameter, size_col::Wac, f * Siz(S::WacDiameter));
  Put(size_row::Diameter, size_col::Sac, f * Siz(S::SacDiameter));
  Put(size_row::Area, size_col::Wac, aw);
  Put(size_row::Area, size_col::Sac, as);
  heights(aw, as);
  if (!retrofit) sac.InertDepth = sac.f_InertDepth(Siz(S::SacDiameter));
  // A co-flow WAC gets no inert height or volume; the cells stay empty.
  if (c.WacRegenSys != core::regen::CoFlow) {
    if (!retrofit) wac.InertDepth = wac.f_InertDepth(Siz(S::WacDiameter));
    Put(size_row::InertHeight, size_col::Wac, f * wac.InertDepth);
    Put(size_row::InertVolume, size_col::Wac, RoundUp25(f * aw * wac.InertDepth));
  }
  // A WAC without inert depth says "None", whatever inert material the cation side uses.
  Put(size_row::InertType, size_col::Wac, wac.InertDepth == 0 ? std::string("None") : InertText(c.CationInert));
  Put(size_row::InertType, size_col::Sac, InertText(c.CationInert));
  Put(size_row::InertHeight, size_col::Sac, f * sac.InertDepth);
  Put(size_row::InertVolume, size_col::Sac, RoundUp25(f * as * sac.InertDepth));
  Put(size_row::CylindricalHeight, size_col::Wac, f * Siz(S::WacCylHeight));
  Put(size_row::CylindricalHeight, size_col::Sac, f * Siz(S::SacCylHeight));
  Put(size_row::Velocity, size_col::Wac, train.WacVelocity);
  Put(size_row::Velocity, size_col::Sac, train.SacVelocity);
  Put(size_row::PressureDrop, size_col::Wac, wac.DpWAC);
  Put(size_row::PressureDrop, size_col::Sac, sac.DpSAC);
}

// Fills the column of a single existing WBA. Velocity, pressure drop and cylinder are put before
// the inert rows, so the early return for co-flow leaves out nothing but the inert layer.
void MechanicalResults::FillSizeWbaExisting() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const bool retrofit = s.RunState.DesignType == core::design_type::Retrofit;
  // The 3 % growth on regeneration is left out for an evaluation, where the regenerated height
  // equals the delivered one.
  const double r = s.RunState.DesignType == core::design_type::Evaluation ? 1.0 : 1.03;
  const double f = F();
  const double a = Siz(S::WbaArea);
  const double db = DomeOfType3(S::WbaVesselType, S::WbaDiameter);
  auto& wba = context_.Slots.Wba.Get<resins::WbaResinModel>();
  window_.SetName(SizeName(size_name::Maker, size_name::Wba), "Tarvon");
  window_.SetName(SizeName(size_name::Grade, size_name::Wba), core::TrimText(wba.GradeResin));
  window_.SetName(SizeName(size_name::Name, size_name::Wba), core::TrimText(wba.NameResin));
  wba.SwellinG = wba.f_Swelling();
  Put(size_row::Volume, size_col::Wba, PerfCell(design_row::Volume, column::Wba));
  Put(size_row::Diameter, size_col::Wba, f * Siz(S::WbaDiameter));
  Put(size_row::Area, size_col::Wba, a);
  // FillExisting has chosen this volume beforehand, co-flow or ordinary, so the method depends on
  // being called after that step.
  const double hb = core::CheckedDiv((fill_.WbaVolume - db) * f, a);
  Put(size_row::HeightDelivered, size_col::Wba, hb);
  Put(size_row::HeightRegenerated, size_col::Wba, r * hb);
  Put(size_row::HeightExhausted, size_col::Wba, wba.SwellinG * hb);
  Put(size_row::CylindricalHeight, size_col::Wba, f * Siz(S::WbaCylHeight));
  Put(size_row::Velocity, size_col::Wba, context_.Records.WbaRvp.Velocity);
  Put(size_row::PressureDrop, size_col::Wba, wba.DpWBA);
  if (c.WbaRegenSys == core::regen::CoFlow) return;
  Put(size_row::InertType, size_col::Wba, InertText(c.AnionInert));
  if (!retrofit) wba.InertDepth = wba.f_InertDepth(Siz(S::WbaDiameter));
  Put(size_row::InertHeight, size_col::Wba, f * wba.InertDepth);
  Put(size_row::InertVolume, size_col::Wba, RoundUp25(f * a * wba.InertDepth));
}

// Fills the column of a single existing SBA. The order of the height formulas mirrors the SAC: the
// unswollen bed is worked out once and the three heights are multiples of it.
void MechanicalResults::FillSizeSbaExisting() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const bool retrofit = s.RunState.DesignType == core::design_type::Retrofit;
  const double f = F();
  const double a = Siz(S::SbaArea);
  auto& sba = context_.Slots.Sba.Get<resins::SbaResinModel>();
  window_.SetName(SizeName(size_name::Maker, size_name::Sba), "Tarvon");
  window_.SetName(SizeName(size_name::Name, size_name::Sba), core::TrimText(sba.NameResin));
  window_.SetName(SizeName(size_name::Grade, size_name::Sba), core::TrimText(sba.GradeResin));
  sba.SwellinG = sba.f_Swelling();
  Put(size_row::Volume, size_col::Sba, PerfCell(design_row::Volume, column::Sba));
  Put(size_row::Diameter, size_col::Sba, f * Siz(S::SbaDiameter));
  Put(size_row::Area, size_col::Sba, a);
  const double ds = DomeOfType3(S::SbaVesselType, S::SbaDiameter);
  const double hs = core::CheckedDiv((context_.Records.ResinVolumesRvp.SbaVolume - ds) * f, a);
  // The swelling applies to the delivered bed just for resin supplied in the OH form. With a
  // height of 1.5 and a swelling of 1.2 that is 1.80; in the Cl form it stays 1.50.
  Put(size_row::HeightDelivered, size_col::Sba, (core::IsSet(c.AnionOhForm) ? sba.SwellinG : 1.0) * hs);
  Put(size_row::HeightRegenerated, size_col::Sba, sba.SwellinG * hs);
  // Exhausted in the salt form: the chloride-form height.
  Put(size_row::HeightExhausted, size_col::Sba, hs);
  if (!retrofit) sba.InertDepth = sba.f_InertDepth(Siz(S::SbaDiameter));
  Put(size_row::InertHeight, size_col::Sba, f * sba.InertDepth);
  Put(size_row::InertType, size_col::Sba, InertText(c.AnionInert));
  Put(size_row::InertVolume, size_col::Sba, RoundUp25(f * a * sba.InertDepth));
  Put(size_row::CylindricalHeight, size_col::Sba, f * Siz(S::SbaCylHeight));
  Put(size_row::Velocity, size_col::Sba, context_.Records.SbaRvp.Velocity);
  Put(size_row::PressureDrop, size_col::Sba, sba.DpSBA);
}

// Fills the WBA and SBA columns for existing vessels, in a shared vessel or in two. Names,
// swellings and volumes are common to the cases; the branches differ in where the vessel figures
// go and which record they come from.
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
  // The SBA in a layered or plate vessel loses the dome of that common vessel, not that of a
  // separate SBA vessel.
  if (layout == core::anion_layout::WbaSbaLayered || layout == core::anion_layout::WbaSbaPlate)
    ds = DomeOfType3(S::LbaVesselType, S::LbaDiameter);
  auto& wba = context_.Slots.Wba.Get<resins::WbaResinModel>();
  auto& sba = context_.Slots.Sba.Get<resins::SbaResinModel>();
  // In this fill the delivered SBA height is swollen just for an evaluation with OH form resin; in
  // the other cases the factor is 1.
  const double k = type == core::design_type::Evaluation && core::IsSet(c.AnionOhForm) ? sba.SwellinG : 1.0;
  window_.SetName(SizeName(size_name::Maker, size_name::Wba), "Tarvon");
  window_.SetName(SizeName(size_name::Grade, size_name::Wba), wba.GradeResin);
  window_.SetName(SizeName(size_name::Name, size_name::Wba), wba.NameResin);
  wba.SwellinG = wba.f_Swelling();
  window_.SetName(SizeName(size_name::Maker, size_name::Sba), "Tarvon");
  window_.SetName(SizeName(size_name::Name, size_name::Sba), core::TrimText(sba.NameResin));
  window_.SetName(SizeName(size_name::Grade, size_name::Sba), core::TrimText(sba.GradeResin));
  sba.SwellinG = sba.f_Swelling();
  Put(size_row::Volume, size_col::Wba, PerfCell(design_row::Volume, column::Wba));
  Put(size_row::Volume, size_col::Sba, PerfCell(design_row::Volume, column::Sba));
  // The WBA dome is an argument because a shared vessel takes none off for the WBA, while the SBA
  // dome was settled above. Resin volumes come from the records, the WBA volume from the choice
  // made in FillExisting.
  auto heights = [&](double ab, double dome, double as) {
    const double hb = core::CheckedDiv((fill_.WbaVolume - dome) * f, ab);
    Put(size_row::HeightDelivered, size_col::Wba, hb);
    Put(size_row::HeightRegenerated, size_col::Wba, r * hb);
    Put(size_row::HeightExhausted, size_col::Wba, wba.SwellinG * hb);
    const double hs = core::CheckedDiv((context_.Records.ResinVolumesRvp.SbaVolume - ds) * f, as);
    Put(size_row::HeightDelivered, size_col::Sba, k * hs);
    Put(size_row::HeightRegenerated, size_col::Sba, sba.SwellinG * hs);
    // Exhausted in the salt form: the chloride-form height.
    Put(size_row::HeightExhausted, size_col::Sba, hs);
  };
  if (core::anion_layout::HasSharedVessel(layout)) {
    const double a = Siz(S::LbaArea);
    Put(size_row::Diameter, size_col::WbaSba, f * Siz(S::LbaDiameter));
    Put(size_row::Area, size_col::WbaSba, a);
    heights(a, 0, a);
    if (!retrofit) sba.InertDepth = sba.f_InertDepth(Siz(S::LbaDiameter));
    // A shared vessel without a plate has a single inert layer and cylinder, put in the common
    // column; the WBA and SBA columns then keep just their names, volumes and bed heights.
    if (layout != core::anion_layout::WbaSbaPlate) {
      Put(size_row::InertType, size_col::WbaSba, InertText(c.AnionInert));
      Put(size_row::InertHeight, size_col::WbaSba, f * sba.InertDepth);
      Put(size_row::InertVolume, size_col::WbaSba, RoundUp25(f * a * sba.InertDepth));
      Put(size_row::CylindricalHeight, size_col::WbaSba, f * Siz(S::LbaCylHeight));
      Put(size_row::Velocity, size_col::WbaSba, train.CommonVelocity);
      Put(size_row::PressureDrop, size_col::WbaSba, train.TotalPressureDrop);
      return;
    }
    // With a plate both compartments get a full set of inert rows, worked out with the depth in
    // the SBA model, and their own cylinder heights from the records.
    Put(size_row::InertType, size_col::Wba, InertText(c.AnionInert));
    Put(size_row::InertType, size_col::Sba, InertText(c.AnionInert));
    Put(size_row::InertHeight, size_col::Wba, f * sba.InertDepth);
    Put(size_row::InertHeight, size_col::Sba, f * sba.InertDepth);
    Put(size_row::InertVolume, size_col::Wba, RoundUp25(f * a * sba.InertDepth));
    Put(size_row::InertVolume, size_col::Sba, RoundUp25(f * a * sba.InertDepth));
    Put(size_row::CylindricalHeight, size_col::Wba, f * Siz(S::WbaCylHeight));
    Put(size_row::CylindricalHeight, size_col::Sba, f * Siz(S::SbaCylHeight));
    Put(size_row::Velocity, size_col::Wba, train.CommonVelocity);
    Put(size_row::Velocity, size_col::Sba, train.CommonVelocity);
    Put(size_row::PressureDrop, size_col::Wba, wba.DpWBA);
    Put(size_row::PressureDrop, size_col::Sba, sba.DpSBA);
    return;
  }
  const double ab = Siz(S::WbaArea);
  const double as = Siz(S::SbaArea);
  Put(size_row::Diameter, size_col::Wba, f * Siz(S::WbaDiameter));
  Put(size_row::Diameter, size_col::Sba, f * Siz(S::SbaDiameter));
  Put(size_row::Area, size_col::Wba, ab);
  Put(size_row::Area, size_col::Sba, as);
  heights(ab, db, as);
  if (!retrofit) sba.InertDepth = sba.f_InertDepth(Siz(S::SbaDiameter));
  // A co-flow WBA leaves its inert height and volume cells empty. For a retrofit the depth in the
  // model is kept as it is.
  if (c.WbaRegenSys != core::regen::CoFlow) {
    if (!retrofit) wba.InertDepth = wba.f_InertDepth(Siz(S::WbaDiameter));
    Put(size_row::InertHeight, size_col::Wba, f * wba.InertDepth);
    Put(size_row::InertVolume, size_col::Wba, RoundUp25(f * ab * wba.InertDepth));
  }
  Put(size_row::InertType, size_col::Wba, wba.InertDepth == 0 ? std::string("None") : InertText(c.AnionInert));
  Put(size_row::InertType, size_col::Sba, InertText(c.AnionInert));
  Put(size_row::InertHeight, size_col::Sba, f * sba.InertDepth);
  Put(size_row::InertVolume, size_col::Sba, RoundUp25(f * as * sba.InertDepth));
  Put(size_row::CylindricalHeight, size_col::Wba, f * Siz(S::WbaCylHeight));
  Put(size_row::CylindricalHeight, size_col::Sba, f * Siz(S::SbaCylHeight));
  Put(size_row::Velocity, size_col::Wba, train.WbaVelocity);
  Put(size_row::Velocity, size_col::Sba, train.SbaVelocity);
  Put(size_row::PressureDrop, size_col::Wba, wba.DpWBA);
  Put(size_row::PressureDrop, size_col::Sba, sba.DpSBA);
}

// ---- Checks, freeboard, highlighting and number format ----

void MechanicalResults::CheckVesselDiameter() {
  // Saved results keep the warning they came with, so the flag is not cleared for them.
  if (hooks_.FullResultOk && core::IsSet(hooks_.FullResultOk())) return;
  const core::UnitSystem& u = context_.State.UnitSystem;
  Warn(W::VesselDiameterUnrealistic, 0);
  // The limit is turned into the shown unit, since it is compared with the text of the cells. With
  // a factor of 1 a metric diameter of 4000 still passes and 4001 sets the warning.
  const double limit = (core::IsSet(u.Metric) ? 4000.0 : 5000.0) * static_cast<double>(u.LengthMm);
  for (int col = size_col::Wac; col <= size_col::SecondWba; ++col) {
    // Empty columns are tested first, as there is no figure to read. The warnings are collected at
    // once for a diameter that is too large, in addition to the collection in Complete.
    if (Empty(size_row::Diameter, col) || Num(size_row::Diameter, col) <= limit) continue;
    Warn(W::VesselDiameterUnrealistic, 1);
    if (hooks_.CollectMechanicalWarnings) hooks_.CollectMechanicalWarnings();
  }
}

// Adds up the heights of a layered cation bed, then works out and colours the freeboard. Without a
// fill the sums and freeboards are left as they stand and just the colours are set. Saved results
// and given volumes leave at once.
void MechanicalResults::SumLayeredHeights(bool filled) {
  const core::DesignState& s = context_.State;
  if (hooks_.FullResultOk && core::IsSet(hooks_.FullResultOk())) return;
  if (core::custom_vessels::HasGivenVolumes(s.RunState.CustomVesselMode)) return;
  if (filled && s.PlantConfig.CationLayout == core::cation_layout::WacSacLayered) {
    // Written before the freeboards below, because the common column has no bed heights until
    // these sums are put.
    Put(size_row::HeightExhausted, size_col::WacSac,
        Num(size_row::HeightExhausted, size_col::Wac) + Num(size_row::HeightExhausted, size_col::Sac));
    Put(size_row::HeightRegenerated, size_col::WacSac,
        Num(size_row::HeightRegenerated, size_col::Wac) + Num(size_row::HeightRegenerated, size_col::Sac));
    Put(size_row::HeightDelivered, size_col::WacSac,
        Num(size_row::HeightDelivered, size_col::Wac) + Num(size_row::HeightDelivered, size_col::Sac));
  }
  auto colour = [&](int col) {
    ui::Label& label = CellLabel(size_row::Freeboard, col);
    // A freeboard of exactly zero still counts as enough room; a negative one turns yellow on red.
    if (Num(size_row::Freeboard, col) >= 0) {
      label.SetForeColor(ui::sys::ButtonText);
      label.SetBackColor(kCell);
    } else {
      label.SetForeColor(kYellow);
      label.SetBackColor(kRed);
    }
  };
  // The freeboard: the cylindrical height less the inert layer and the highest bed.
  auto freeboard = [&](int col) {
    // The highest of the three bed states decides, since the vessel must hold the bed in each of
    // them. With a cylinder of 3500, an inert layer of 200 and beds of 1500, 1620 and 1540 the
    // freeboard is 3500 - (200 + 1620) = 1680.
    const double m = Max(Num(size_row::HeightExhausted, col), Num(size_row::HeightRegenerated, col),
                         Num(size_row::HeightDelivered, col));
    if (filled)
      Put(size_row::Freeboard, col, Num(size_row::CylindricalHeight, col) - (Num(size_row::InertHeight, col) + m));
    colour(col);
  };
  for (int col = size_col::Wac; col <= size_col::Sba; ++col) {
    // A column without a cylinder height has no vessel of its own to check, for example a resin in
    // a layered bed.
    if (!Empty(size_row::CylindricalHeight, col)) freeboard(col);
  }
  if (s.PlantConfig.AnionLayout == core::anion_layout::WbaThenLayered &&
      !Empty(size_row::CylindricalHeight, size_col::SecondWba)) {
    // FillExisting left this cell hidden when it showed the rest of the second WBA column.
    CellLabel(size_row::Freeboard, size_col::SecondWba).SetVisible(true);
    freeboard(size_col::SecondWba);
  }
}

// Sets a warning flag for a regenerated bed below its minimum depth. It just raises flags and
// clears none, so a flag from earlier is kept. A bed exactly at the minimum passes.
void MechanicalResults::CheckMinBedDepth() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  if (hooks_.FullResultOk && core::IsSet(hooks_.FullResultOk())) return;
  const float mm = s.UnitSystem.LengthMm;
  // Co-flow beds may be as low as 800, the others need 1250, and the weak resins need 800 in each
  // case; the factor turns these into the shown unit. The products are formed in float and widened
  // for the comparison with the cell's value.
  const float cation = mm * (c.CationRegenSys == core::regen::CoFlow ? 800.0f : 1250.0f);
  const float anion = mm * (c.AnionRegenSys == core::regen::CoFlow ? 800.0f : 1250.0f);
  const float weak = 800.0f * mm;
  // The strong resins are checked just where they have a vessel of their own; the weak resins
  // below are checked in each train layout.
  if (c.CationLayout == core::cation_layout::Sac || c.CationLayout == core::cation_layout::WacSac) {
    if (Num(size_row::HeightRegenerated, size_col::Sac) < static_cast<double>(cation)) Warn(W::SacHeightLow, 1);
  }
  if (c.AnionLayout == core::anion_layout::Sba || c.AnionLayout == core::anion_layout::WbaSba) {
    if (Num(size_row::HeightRegenerated, size_col::Sba) < static_cast<double>(anion)) Warn(W::SbaHeightLow, 1);
  }
  if (core::layout::IsTrain(c.CationLayout) &&
      Num(size_row::HeightRegenerated, size_col::Wac) < static_cast<double>(weak))
    Warn(W::WacHeightLow, 1);
  // Both WBA columns share one flag, so the warning does not tell which of them is too low.
  if (core::layout::IsTrain(c.AnionLayout) &&
      Num(size_row::HeightRegenerated, size_col::Wba) < static_cast<double>(weak))
    Warn(W::WbaHeightLow, 1);
  // A second WBA column that no fill wrote has no height to check.
  if (c.AnionLayout == core::anion_layout::WbaThenLayered && !Empty(size_row::HeightRegenerated, size_col::SecondWba) &&
      Num(size_row::HeightRegenerated, size_col::SecondWba) < static_cast<double>(weak))
    Warn(W::WbaHeightLow, 1);
}

// Works out the load of suspended matter on the first cation vessel, puts it in its cell, gives it
// a warning class and colours it. The class is reset first, so a design that leaves early has
// none.
void MechanicalResults::HighlightSizeWarnings(bool filled) {
  core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::UnitSystem& u = s.UnitSystem;
  Warn(W::FilteredLoadClass, 0);
  // Without suspended matter there is no load, and with a scavenger in front the load falls on
  // that vessel, where FillScavenger has put it.
  if (s.FeedWater.Suspended <= 0 || c.ScavengerPos == core::scavenger::InFront) return;
  // The column of the first cation vessel, its throughput column and the column of its load.
  int areaCol = 0, throughputCol = 0, loadCol = 0;
  if (Between(c.CationLayout, core::cation_layout::None, core::cation_layout::Sac)) {
    areaCol = size_col::Sac, throughputCol = column::Sac, loadCol = size_col::Sac;
  } else if (c.CationLayout == core::cation_layout::WacSac) {
    areaCol = size_col::Wac, throughputCol = column::Wac, loadCol = size_col::Wac;
  } else if (c.CationLayout == core::cation_layout::WacSacLayered ||
             c.CationLayout == core::cation_layout::WacSacPlate) {
    // A shared vessel has its area in the common column, but its throughput and its load are shown
    // under the WAC, the resin the water meets first.
    areaCol = size_col::WacSac, throughputCol = column::Wac, loadCol = size_col::Wac;
  } else {
    return;
  }
  const double area = Num(size_row::Area, areaCol);
  // The division by the area below is a plain one, so a column without an area has to leave here.
  if (area == 0) return;
  // The load is worked out from the area and throughput the fill put in. A repeated pass finds
  // them rounded by the first and puts back the load that pass worked out; saved results keep
  // the load as saved and the class their file holds.
  const bool saved = hooks_.FullResultOk && core::IsSet(hooks_.FullResultOk());
  // A negative saved class means that the file holds none; the class is then worked out below from
  // the load.
  if (!filled && saved && s.SavedResult.FilteredLoadClass >= 0) {
    Warn(W::FilteredLoadClass, s.SavedResult.FilteredLoadClass);
    MarkFilteredLoad();
    return;
  }
  double load = s.DesignResult.FilteredLoad;
  // Written as a negated test so that a stored load of zero, or one that is not a number, is
  // worked out anew as well.
  if (filled || !(load > 0)) {
    // The same sum as for the scavenger: throughput and area in base units, then the shown unit.
    // With factors of 1, a throughput of 2000, 5 of suspended matter and an area of 4 give 2000 x
    // 5 / 4 / 1000 = 2.5.
    load = core::CheckedDiv(PerfNum(design_row::GrossThroughput, throughputCol), static_cast<double>(u.WaterVolume)) *
           s.FeedWater.Suspended / (area / static_cast<double>(u.Area)) / 1000 * static_cast<double>(u.AreaLoad);
    // Kept in the design state because the cell is rounded later; the next pass takes the
    // unrounded load from here and so lands in the same class.
    s.DesignResult.FilteredLoad = core::Checked(load);
  }
  Put(size_row::FilteredLoad, loadCol, load);
  // The limits below are multiplied by the unit factor of the load, so the class does not change
  // with the unit system.
  const double k = static_cast<double>(u.AreaLoad);
  std::int16_t cls = 0;
  // Block systems and working mixed beds get no class, whether the code stands on the cation side
  // or on the WAC.
  const bool noClass = Between(c.CationRegenSys, core::regen::AirBlock, core::regen::WorkingMixedBed) ||
                       Between(c.WacRegenSys, core::regen::AirBlock, core::regen::WorkingMixedBed);
  if (noClass) {
    cls = 0;
  } else if (c.CationRegenSys == core::regen::Strativ || c.CationRegenSys == core::regen::Ufd) {
    if (c.CationLayout == core::cation_layout::WacSac || !Empty(size_row::FilteredLoad, size_col::Sac)) {
      // The tests run from the highest limit down and the first that holds decides. A load of 0.4
      // k gives class 2; exactly 0.3 k gives none.
      if (load > 0.5 * k) {
        cls = 3;
      } else if (load > 0.35 * k) {
        cls = 2;
      } else if (load > 0.3 * k) {
        cls = 1;
      }
    }
  } else if (c.CationRegenSys == core::regen::PackedBed) {
    // Packed beds have finer steps and a lower start: 0.45 k gives 52, and 0.1 k itself already
    // gives 21. The order from high to low must be kept, or a lower limit would catch the larger
    // loads.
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
  // The colour follows the flag in the store, so this comes after the class has been written.
  MarkFilteredLoad();
}

// Colours the load cells by the class in the warning store. No class puts both cells back to the
// normal colours, which also clears a mark from an earlier pass. Otherwise the first filled cell,
// WAC before SAC, is marked in yellow on red.
void MechanicalResults::MarkFilteredLoad() {
  if (context_.Stores.ReadWarnFlag(W::FilteredLoadClass) == 0) {
    for (int col : {size_col::Wac, size_col::Sac}) {
      CellLabel(size_row::FilteredLoad, col).SetBackColor(kCell);
      CellLabel(size_row::FilteredLoad, col).SetForeColor(ui::Rgb(0, 0, 0));
    }
    return;
  }
  for (int col : {size_col::Wac, size_col::Sac}) {
    if (Empty(size_row::FilteredLoad, col)) continue;
    CellLabel(size_row::FilteredLoad, col).SetBackColor(kRed);
    CellLabel(size_row::FilteredLoad, col).SetForeColor(kYellow);
    // One vessel carries the load, so the marking stops at the first cell that has a figure.
    break;
  }
}

void MechanicalResults::PutUsUnits() {
  // The window is loaded first, since the unit texts are read from its sheet in the loop below.
  window_.Load();
  for (int r = 0; r < size_row::Count; ++r) {
    // Rows in mm become feet; a second pass finds no "mm" left and changes nothing, so repeating
    // the call does no harm.
    if (window_.Sheet().Units[r] == "mm") window_.SetUnit(r, "feet");
  }
  // These rows get their US text by row, whatever unit stands there. The bytes c2 b2 are the
  // superscript two in UTF-8.
  const std::pair<int, const char*> units[] = {
      {size_row::Volume, "ft3"},       {size_row::Area, "ft\xc2\xb2"},
      {size_row::InertVolume, "ft3"},  {size_row::Velocity, "gpm/ft\xc2\xb2"},
      {size_row::PressureDrop, "psi"}, {size_row::FilteredLoad, "lbs/ft\xc2\xb2"}};
  for (auto [r, text] : units) window_.SetUnit(r, text);
}

// For figures that are already in the cells: sets the unit texts and the number format, without
// new sums, checks or colours.
void MechanicalResults::PutSavedCells() {
  if (!core::IsSet(context_.State.UnitSystem.Metric)) core::SkipOnFailure(window_.Skips(), [&] { PutUsUnits(); });
  FormatSizeLabels();
}

// Rounds the cells to their display patterns, one guarded step per cell, so a bad cell does not
// stop the others. From here on Num returns the rounded figures, which is why Complete calls it
// after its checks.
void MechanicalResults::FormatSizeLabels() {
  const core::NumberSeparators seps = Seps();
  for (int i = 0; i < kSizeCellCount; ++i) {
    core::SkipOnFailure(window_.Skips(), [&] {
      const std::string& text = window_.Cell(i);
      // Words such as the inert type, and empty cells, are not numbers and are left untouched.
      if (!core::ReadNumber(text, seps)) return;
      window_.SetCell(i, FormatSizeCell(i, text, seps));
    });
  }
}

}  // namespace plz::results
