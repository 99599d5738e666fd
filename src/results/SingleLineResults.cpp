/*
 * Fills the design window and the flow-sheet window with the results of a single-line plant, then
 * checks and formats them. Next picks a fill by cation layout and process code; the fill writes
 * its figures as cell text, and later steps read those cells back instead of passing values along.
 * For the design window, the number behind each figure is kept beside the text shown, so a
 * formatted cell can still be read unrounded. FinishFill sets the order after the design cells:
 * flow sheet, checks, waste water, formatting, show, menus. The run state's ResultsShown flag
 * decides whether a later walk calculates the cells again or keeps them.
 */
#include "results/SingleLineResults.h"

#include <cmath>
#include <string>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "resins/SofteningResinModel.h"
#include "results/DesignStateReadings.h"
#include "results/SheetRules.h"
#include "results/SingleLineFillNames.h"
#include "shell/MenuNames.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

using namespace single_fill;

// The re-format of one cell, written back through `set`.
template <class Set>
void Reformat(core::SkipLog& skips, const std::string& text, bool whole, bool regenPass,
              const core::NumberSeparators& seps, Set&& set) {
  // Formatting and writing back form one step, so a text that fails to format is never written and
  // the cell keeps what it showed.
  core::SkipOnFailure(skips, [&] { set(SingleLineCellText(text, whole, regenPass, seps)); });
}

}  // namespace

const char* InertText(int code) {
  switch (code) {
    case 0: return "None";
    case 1: return "IN-8";
    case 2: return "IN-7";
    // Every code other than 0, 1 and 2 ends here, negative ones included.
    default: return "IX layer";
  }
}

// Both windows are created while the functions in windowHooks_ are still unset; the body sets
// them. The lambdas capture this, so the object must stay at its address for as long as a window
// can call them.
SingleLineResults::SingleLineResults(const shell::WindowContext& context)
    : context_(context),
      state_(context.State),
      design_(context.Ui.AddForm<Frm_ReSultDSN>(context, windowHooks_)),
      regen_(context.Ui.AddForm<Frm_ReSultDSNreg>(context, windowHooks_)) {
  windowHooks_.FormatRegenCells = [this] { FormatDsnRegenLabels(); };
  // hooks_ is looked up at the call, not here, so the outer hook may be set or replaced after
  // construction.
  windowHooks_.CalcWasteComposition = [this] {
    if (hooks_.CalcWasteComposition) hooks_.CalcWasteComposition();
  };
}

// Gate for both Next and PutSavedResults. A code listed here that has no branch of its own in
// Next, such as SofteningWac, gets a fill only when the cation layout is Wac.
bool SingleLineResults::Serves() const {
  namespace P = core::process;
  switch (state_.RunState.ProcessCode) {
    case P::Softening:
    case P::DealkalisationWac:
    case P::DealkalisationSba:
    case P::DealkalisationSoftening:
    case P::NitrateRemoval:
    case P::SofteningWac:
    case P::BrackishSoftening:
    case P::OrganicScavenger:
    case P::BoronRemoval: return true;
    default: return false;
  }
}

void SingleLineResults::Next() {
  if (!Serves()) return;
  namespace P = core::process;
  const int p = state_.RunState.ProcessCode;
  // The numbers of an earlier chain stand only for a walk over the cells that chain filled.
  if (Loaded() || !core::IsSet(state_.RunState.ResultsShown)) {
    // On a repeat walk over cells already shown the records stay, because the fill skips its
    // calculation and the checks still need the unrounded numbers. Loaded results drop them, as
    // their cells come from elsewhere.
    perfWritten_ = {};
    vesselWritten_ = {};
  }
  core::SkipOnFailure(design_.Skips(), [&] {
    // The layout is tested before the process code, so a Softening plant with a Wac cation layout
    // takes this fill and not the SAC one below.
    if (state_.PlantConfig.CationLayout == core::cation_layout::Wac || p == P::DealkalisationSoftening) {
      FillWacLineDesign();
    } else if (p == P::Softening) {
      context_.Services.SetNavigation(core::nav::TreatedWater, true);
      FillSoftSacDesign();
    } else if (p == P::NitrateRemoval) {
      FillNitrateDesign();
    } else if (p == P::DealkalisationSba) {
      FillDealkSbaDesign();
    } else if (p == P::OrganicScavenger) {
      FillScavengerDesign();
    } else if (p == P::BoronRemoval) {
      FillBoronDesign();
      // One layout, one resin and no treated-water requirements to go back to; set after the
      // fill, whose reading of the requirements window enables its button.
      shell::WindowServices& services = context_.Services;
      for (int step : {core::nav::Layout, core::nav::TreatedWater, core::nav::ResinSelection}) {
        services.SetNavigation(step, false);
      }
      // CloseChain enables this step for a new plant only; here it is enabled whatever the design
      // type.
      services.SetNavigation(core::nav::ChangeDiameters, true);
    }
  });
  // The fills of saved results clear their flow sheet before they show it: the saved cells go
  // back last, in the format a new design shows them in.
  if (Loaded()) PutSavedResults();
}

// Returns false when the process is not served or no loader is set, and then touches nothing. True
// means the restore was started. The names and cells must be in place before the format pass.
bool SingleLineResults::PutSavedResults() {
  if (!Serves() || !hooks_.LoadSavedDsnResults) return false;
  core::SkipOnFailure(design_.Skips(), [&] {
    hooks_.LoadSavedDsnResults();
    if (hooks_.WriteSavedWasteNames) hooks_.WriteSavedWasteNames();
    FormatResultLabels(2);
    // Runs after the format pass, so the captions it puts are not formatted over.
    if (hooks_.PutSavedShownCaptions) hooks_.PutSavedShownCaptions();
  });
  return true;
}

std::optional<double> SingleLineResults::WrittenFor(const WrittenColumns& written, int row, int col,
                                                    const std::string& shown) {
  if (row < 0 || col < 0 || col >= dsn_col::Count || row >= static_cast<int>(written[0].size())) return std::nullopt;
  const auto& w = written[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
  if (!w || w->Text != shown) return std::nullopt;
  return w->Number;
}

// Moves a record on to the formatted text, without which WrittenFor would stop matching and reads
// would fall back to the rounded figure. A record that did not match before the format stays
// unmatched, so an outdated number is not revived.
void SingleLineResults::FollowFormat(WrittenColumns& written, int row, int col, const std::string& before,
                                     const std::string& after) {
  if (row < 0 || col < 0 || col >= dsn_col::Count || row >= static_cast<int>(written[0].size())) return;
  auto& w = written[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
  if (w && w->Text == before) w->Text = after;
}

void SingleLineResults::Put(int row, int col, double value) {
  const std::string text = core::DoubleText(value, Seps(state_));
  design_.SetCell(row, col, text);
  if (row >= 0 && row < dsn_row::Count && col >= 0 && col < dsn_col::Count) {
    // The text is taken back from the window, since that is what later reads compare with. The
    // number is parsed from the written text rather than copied from value, so a read gives the
    // same result before and after formatting. A position outside the table gets no record.
    perfWritten_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] =
        WrittenNumber{design_.Cell(row, col), core::ParseNumber(text, Seps(state_))};
  }
}

// Same bookkeeping as Put, for the vessel table with its own row count. Values written with
// SetVessel directly leave no record and are read back as shown.
void SingleLineResults::PutVessel(int row, int col, double value) {
  const std::string text = core::DoubleText(value, Seps(state_));
  design_.SetVessel(row, col, text);
  if (row >= 0 && row < dsn_vessel::Count && col >= 0 && col < dsn_col::Count) {
    vesselWritten_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] =
        WrittenNumber{design_.Vessel(row, col), core::ParseNumber(text, Seps(state_))};
  }
}

// No number is kept for flow-sheet cells: ReadRegen parses what is shown. Sums and products over
// them must therefore be made before the format pass rounds the text.
void SingleLineResults::PutRegen(int cell, double value) {
  regen_.SetCell(cell, core::DoubleText(value, Seps(state_)));
}

void SingleLineResults::PutConcentration(int index, double value) {
  regen_.SetConcentration(index, core::DoubleText(value, Seps(state_)));
}

double SingleLineResults::Read(int row, int col) {
  const std::string& shown = design_.Cell(row, col);
  if (const auto n = WrittenFor(perfWritten_, row, col, shown)) return *n;
  return core::ParseNumber(shown, Seps(state_));
}

// The net flow stood here while the gross throughput beside it holds the column's own
// regeneration water too: the gross flow is that throughput spread over the run.
void SingleLineResults::PutGrossFlowOverRun(int col, double fallback) {
  // The run time and gross throughput cells must already be written. With a run time of 20, a
  // factor of 1 and a gross throughput of 1100, the gross flow is 55. If either figure is zero or
  // less, the fallback is written instead, which also avoids a division by zero.
  const double hours = Read(perf::RunTime, col) * state_.UnitSystem.MinutesUs;
  const double gross = Read(perf::GrossThroughput, col);
  Put(perf::GrossFlow, col, hours > 0 && gross > 0 ? gross / hours : fallback);
}

double SingleLineResults::ReadVessel(int row, int col) {
  const std::string& shown = design_.Vessel(row, col);
  if (const auto n = WrittenFor(vesselWritten_, row, col, shown)) return *n;
  return core::ParseNumber(shown, Seps(state_));
}

double SingleLineResults::ReadRegen(int cell) { return core::ParseNumber(regen_.Cell(cell), Seps(state_)); }

// Blanks the cells from 0 up to, but not including, end.
void SingleLineResults::ClearRegenCells(int end) {
  for (int i = 0; i < end; ++i) regen_.SetCell(i, "");
}

// The flow sheet comes first because it needs the vessel area, and the checks need the design
// cells. The waste hook runs before formatting, while the flow-sheet cells still hold the text
// PutRegen wrote.
void SingleLineResults::FinishFill(const std::function<void()>& regenFill, bool checks) {
  regenFill();
  if (checks) {
    CheckFilteredLoad();
    CheckDsnDiameter();
  }
  if (hooks_.CalcWasteComposition) hooks_.CalcWasteComposition();
  FormatResultLabels(2);
  design_.Show();
  CloseChain();
}

void SingleLineResults::CloseChain() {
  // From here on a walk through Next keeps the design cells instead of calculating them, until
  // this flag is cleared.
  state_.RunState.ResultsShown = core::FlagTrue;
  shell::WindowServices& s = context_.Services;
  if (state_.RunState.DesignType == core::design_type::NewPlant) {
    s.SetNavigation(core::nav::ChangeDiameters, true);
    s.SetMenuEnabled(shell::menu::Mnu_CloseProject, true);
  }
  s.SetMenuEnabled(shell::menu::Mnu_PrntDesignResult, true);
  s.SetMenuEnabled(shell::menu::Mnu_PrntShortResult, true);
  // Results that came from a file do not enable the save commands.
  if (!Loaded()) {
    s.SetMenuEnabled(shell::menu::mnu_Save, true);
    s.SetMenuEnabled(shell::menu::Mnu_SaveAs, true);
  }
}

// ---------------------------------------------------------------------------------------------
// Softening on SAC

void SingleLineResults::FillSoftSacDesign() {
  // Three cases: loaded results are put back by the hook, a first walk calculates, and a walk over
  // results already shown leaves the design cells alone. FinishFill runs in all three, so the flow
  // sheet and the checks are worked again each time.
  if (Loaded()) {
    if (hooks_.LoadSavedDsnResults) hooks_.LoadSavedDsnResults();
  } else if (!core::IsSet(state_.RunState.ResultsShown)) {
    design_.Load();
    namespace R = core::StoRegVa;
    namespace Z = core::StoSizVa;
    core::WorkingStores& st = context_.Stores;
    const core::UnitSystem& u = state_.UnitSystem;
    const bool metric = core::IsSet(u.Metric);
    const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
    auto& model = context_.Slots.Sac.Get<resins::SofteningResinModel>();
    const design::SoftSacDesign& d = context_.Records.SoftSacDesign;
    const design::SoftSacRvp& e = context_.Records.SoftSacRvp;
    const design::SoftSacDesign& src = fresh ? d : e;
    design_.SetCell(perf::Name, kFirst, core::TrimText(model.NameResin));
    design_.SetCell(perf::Grade, kFirst, core::TrimText(model.GradeResin));
    // The model is held by reference, so the swelling and inert depth stored in it stay there
    // after this fill. The swelling must be set before the exhausted bed height below uses it.
    model.SwellinG = model.f_Swelling();

    const double rv = u.ResinVolume;
    const double sizeDia = fresh ? 0 : st.ReadSizeValue(Z::SacDiameter);
    const double vesselType = fresh ? 0 : st.ReadSizeValue(Z::SacVesselType);
    // Only an existing vessel of type 3 holds part of its resin in the dome; for the rest this is
    // 0. It is set on each calculation, so no value lingers from an earlier vessel.
    Dome = !fresh && vesselType == 3 ? 0.13 * std::pow(sizeDia, 3) * rv : 0;
    double diameter = fresh ? d.VesselDiameter : sizeDia;
    model.InertDepth = model.f_InertDepth(diameter);
    const double depth = model.InertDepth;
    const double area = fresh ? d.VesselArea : st.ReadSizeValue(Z::SacArea);
    Frm_ReSultDSN& w = design_;

    const double volume =
        fresh ? st.ReadRegenValue(R::SacResinVolume) * rv : context_.Records.ResinVolumesRvp.SacVolume * rv;
    Put(perf::Volume, kFirst, core::RoundUpTo25(volume, metric));
    const double netFlow = fresh ? state_.PlantInput.NetFlow : st.ReadRegenValue(R::SacNetFlowExisting);
    Put(perf::NetFlow, kFirst, netFlow);
    Put(perf::NetThroughput, kFirst, state_.PlantInput.RunTime * state_.PlantInput.NetFlow * u.MinutesUs);
    const double throughput = fresh ? st.ReadRegenValue(R::SacThroughput) : e.Throughput;
    Put(perf::GrossThroughput, kFirst, throughput);
    Put(perf::RunTime, kFirst, state_.PlantInput.RunTime);
    PutGrossFlowOverRun(kFirst, st.ReadRegenValue(R::GrossFlowRate));
    Put(perf::OperatingCapacity, kFirst, src.OperatingCapacity);
    // Reads back the figure just put and scales it for display in US units. The regeneration ratio
    // below uses the unscaled capacity from the record.
    if (!metric) Put(perf::OperatingCapacity, kFirst, Read(perf::OperatingCapacity, kFirst) / 1000);
    Put(perf::IonicLoad, kFirst, (state_.FeedWater.Magnesium + state_.FeedWater.Calcium) * throughput / u.KiloUs);
    w.SetCell(perf::IonicForm, kFirst, "Sodium");
    w.SetCell(perf::Regenerant, kFirst, "NaCl");
    Put(perf::Dosage, kFirst, src.RegenLevel);
    Put(perf::Amount, kFirst, src.RegenerantAmount);
    Put(perf::RegenRatio, kFirst,
        core::CheckedDiv(core::CheckedDiv(src.RegenLevel * 100000, context_.Records.NeutralBalance.NaClEqWeight),
                         src.OperatingCapacity));
    w.SetCell(perf::RegenSystem, kFirst, RegenSystemText(state_.PlantConfig.CationRegenSys));

    PutVessel(vessel::Diameter, kFirst, diameter * rv);
    PutVessel(vessel::Area, kFirst, area);
    // The volume is read back from its cell, so the bed heights follow the rounded volume on show
    // and not the exact one.
    const double vol = Read(perf::Volume, kFirst);
    // The resin in the dome adds no height to the cylinder. With a diameter of 2 and a volume
    // factor of 1 the dome takes 0.13 * 8 = 1.04; a volume of 5 on an area of 3.14 then stands (5
    // - 1.04) / 3.14, about 1.26.
    const double bed = core::CheckedDiv(vol - Dome, area);
    PutVessel(vessel::HeightDelivered, kFirst, bed);
    PutVessel(vessel::HeightRegenerated, kFirst, bed);
    PutVessel(vessel::HeightExhausted, kFirst, core::CheckedDiv((vol - Dome) * model.SwellinG, area));
    // Without an inert depth the type cell is not written, while the height still goes in as 0.
    if (depth != 0) w.SetVessel(vessel::InertType, kFirst, InertText(state_.PlantConfig.CationInert));
    PutVessel(vessel::InertHeight, kFirst, depth * rv);
    double inert = area * depth * rv;
    // In a type 2 vessel the dome is filled with inert, not resin, so its volume is added here.
    // Area 3.14, depth 0.2 and diameter 2 give 0.628 + 1.04 = 1.668 before rounding, at a volume
    // factor of 1.
    if (!fresh && vesselType == 2) inert += 0.13 * std::pow(sizeDia, 3) * rv;
    PutVessel(vessel::InertVolume, kFirst, core::RoundUpTo25(inert, metric));
    const int sys = state_.PlantConfig.CationRegenSys;
    if (fresh) {
      const double resin = st.ReadRegenValue(R::SacResinVolume);
      // The first group gets the bed height plus 15% plus the inert depth, the others the bed
      // height plus 75% and no inert. Resin 5 on area 2.5 is a bed of 2: with an inert depth of
      // 0.2 that makes 2.5 for the first group and 3.5 for the others, at a volume factor of 1.
      const double cyl = sys == core::regen::Strativ || sys == core::regen::PackedBed || sys == core::regen::Ufd
                             ? (1.15 * core::CheckedDiv(resin, area) + depth) * rv
                             : 1.75 * core::CheckedDiv(resin, area) * rv;
      PutVessel(vessel::CylindricalHeight, kFirst, core::RoundUpTo25(cyl, metric));
    } else {
      // An existing vessel keeps its stored height, without rounding.
      PutVessel(vessel::CylindricalHeight, kFirst, st.ReadSizeValue(Z::SacCylHeight) * rv);
    }
    PutVessel(vessel::Velocity, kFirst, src.Velocity);
    PutVessel(vessel::PressureDrop, kFirst, model.DpSAC);
  }
  FinishFill([this] { FillSoftSacRegen(); }, true);
}

// Clears the sheet, then fills it row by row from the stored regeneration values, and adds up the
// totals last because they are read from the finished rows.
void SingleLineResults::FillSoftSacRegen() {
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  ClearRegenCells(Step(step::Settling, flow_col::Flow));
  for (int i = name::FirstBackwash; i <= name::FirstDisplacement; ++i) g.SetName(i, "");
  g.SetConcentration(conc::FirstInjection, "");
  g.SetName(name::FirstPercent, "");
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const int sys = state_.PlantConfig.CationRegenSys;
  const bool compaction = sys == core::regen::Strativ || sys == core::regen::Ufd;
  // A new plant names its backwashed systems; an existing one counts every code above PackedBed
  // except Ufd. PackedBed falls in neither group, so its first row stays blank. Where Strativ or
  // Ufd applies, the compaction branch is tested first and wins.
  const bool backwash =
      fresh ? (sys == core::regen::AirBlock || sys == core::regen::WaterBlock || sys == core::regen::CoFlow)
            : (sys > core::regen::PackedBed && sys != core::regen::Ufd);
  const bool everyTwentieth = fresh && (sys == core::regen::AirBlock || sys == core::regen::WaterBlock);
  // Saved results put back their cells, not the remark: it follows the design as a fill sets it.
  if (!compaction && backwash) g.ShowBackwashFrequency(everyTwentieth);
  // The names and cells cleared above stay empty for loaded results until the saved ones are put
  // back. The first rinse name is cleared only after this point.
  if (Loaded()) return;
  g.SetName(name::FirstRinse, "");

  namespace R = core::StoRegVa;
  namespace Z = core::StoSizVa;
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const auto& model = context_.Slots.Sac.Get<resins::SofteningResinModel>();
  const double area = fresh ? context_.Records.SoftSacDesign.VesselArea : st.ReadSizeValue(Z::SacArea);
  // Velocities use the area held by the design window, while the compaction and backwash flows use
  // the one from the records or the size store.
  const double A = ReadVessel(vessel::Area, kFirst);
  core::StepGuard steps(g.Skips());

  // Row 1: compaction or backwash.
  if (compaction) {
    g.SetName(name::SecondBackwash, "Compaction SAC");
    g.SetName(name::FirstRinse, "Resin settling");
    PutRegen(Step(step::SecondBackwash, flow_col::Flow), area * model.ComPaction);
    PutRegen(Step(step::SecondBackwash, flow_col::Velocity), model.ComPaction);
    g.SetCell(Step(step::SecondBackwash, flow_col::Minutes), "3");
    g.SetCell(Step(step::SecondBackwash, flow_col::Water), "Raw");
    // Flow and minutes must be in their cells first, as both are read back. A flow of 30 for 3
    // minutes, with MinutesMetric at 60, gives 1.5.
    PutRegen(Step(step::SecondBackwash, flow_col::Volume),
             ReadRegen(Step(step::SecondBackwash, flow_col::Flow)) *
                 ReadRegen(Step(step::SecondBackwash, flow_col::Minutes)) / u.MinutesMetric);
    // Settling has no flow, so only its time is written; it counts in the total minutes and its
    // volume cell stays empty.
    g.SetCell(Step(step::FirstRinse, flow_col::Minutes), "10");
  } else if (backwash) {
    g.SetName(name::SecondBackwash, fresh ? " Backwash SAC" : "Backwash SAC");
    PutRegen(Step(step::SecondBackwash, flow_col::Flow), area * model.BackWash);
    PutRegen(Step(step::SecondBackwash, flow_col::Velocity), model.BackWash);
    g.SetCell(Step(step::SecondBackwash, flow_col::Minutes), "15");
    g.SetCell(Step(step::SecondBackwash, flow_col::Water), "Raw");
    // Unlike compaction, the volume is the stored one and not flow times minutes.
    PutRegen(Step(step::SecondBackwash, flow_col::Volume), st.ReadRegenValue(R::SacBackwashVolume));
    g.ShowBackwashFrequency(everyTwentieth);
  }

  // Row 4: brine injection.
  const double brineFlow = st.ReadRegenValue(R::ScavChemicalFlow);
  const double brineTime = st.ReadRegenValue(R::ScavChemicalTime);
  const char* water = state_.RegenInput.RegenWater == core::regen_water::Raw ? "Raw" : "Soft";
  g.SetName(name::SecondInjection, "NaCl injection through SAC");
  PutConcentration(conc::SecondInjection, st.ReadRegenValue(R::DsnChemicalConcentration));
  PutRegen(Step(step::SecondInjection, flow_col::Flow), brineFlow);
  // The division and its write share one step, so a division that fails writes nothing into its
  // cell.
  steps.Run([&] { PutRegen(Step(step::SecondInjection, flow_col::Velocity), core::CheckedDiv(brineFlow, A)); });
  PutRegen(Step(step::SecondInjection, flow_col::Minutes), brineTime);
  g.SetCell(Step(step::SecondInjection, flow_col::Water), water);
  PutRegen(Step(step::SecondInjection, flow_col::Volume), st.ReadRegenValue(R::ScavChemicalVolume));

  // Row 5: displacement.
  steps.Run([&] {
    // With compaction the displacement runs on at the brine flow; otherwise the flow is worked out
    // from the salt amount, the injection time and the area. The next two steps read this cell, so
    // it has to be written first.
    if (compaction) {
      PutRegen(Step(step::SecondDisplacement, flow_col::Flow), brineFlow);
    } else {
      const double amount = (fresh ? context_.Records.SoftSacDesign : context_.Records.SoftSacRvp).RegenerantAmount;
      PutRegen(Step(step::SecondDisplacement, flow_col::Flow),
               BrineDisplacementFlow(brineFlow, amount, brineTime, A, BrineFloor::NoneLeft));
    }
  });
  const double displacement = st.ReadRegenValue(R::RegenResult60);
  steps.Run([&] {
    PutRegen(Step(step::SecondDisplacement, flow_col::Velocity),
             core::CheckedDiv(ReadRegen(Step(step::SecondDisplacement, flow_col::Flow)), A));
  });
  steps.Run([&] {
    // Time follows from volume and flow: a displacement of 2 at a flow of 12, with MinutesMetric
    // at 60, takes 10 minutes.
    PutRegen(
        Step(step::SecondDisplacement, flow_col::Minutes),
        core::CheckedDiv(displacement * u.MinutesMetric, ReadRegen(Step(step::SecondDisplacement, flow_col::Flow))));
  });
  g.SetCell(Step(step::SecondDisplacement, flow_col::Water), water);
  PutRegen(Step(step::SecondDisplacement, flow_col::Volume), displacement);

  // Row 7: rinse at the service flow.
  const double net = state_.PlantInput.NetFlow;
  const double rinse = st.ReadRegenValue(R::RegenResult64);
  PutRegen(Step(step::SecondRinse, flow_col::Flow), net);
  steps.Run([&] { PutRegen(Step(step::SecondRinse, flow_col::Velocity), core::CheckedDiv(net, A)); });
  steps.Run(
      [&] { PutRegen(Step(step::SecondRinse, flow_col::Minutes), core::CheckedDiv(rinse * u.MinutesMetric, net)); });
  g.SetCell(Step(step::SecondRinse, flow_col::Water), "Raw");
  PutRegen(Step(step::SecondRinse, flow_col::Volume), rinse);

  double time = 0;
  for (int r = 0; r <= 8; ++r) time += ReadRegen(Step(r, flow_col::Minutes));
  PutRegen(kTotalMinutes, time);
  double total = 0;
  // Row 8 counts in the total time above but not in the total volume.
  for (int r = 0; r <= 7; ++r) total += ReadRegen(Step(r, flow_col::Volume));
  PutRegen(kTotalVolume, total);
}

// A composition that is not for a single line, or was not written, leaves the block as it stands.
void SingleLineResults::WriteWasteBlock(const design::WasteComposition& composition, const design::WasteCells& cells) {
  if (!composition.SingleLine || !composition.Written) return;
  regen_.Load();
  for (int i = 0; i < kDsnWasteRows; ++i) {
    regen_.SetLow(i, cells.Low[static_cast<std::size_t>(i)]);
    regen_.SetHigh(i, cells.High[static_cast<std::size_t>(i)]);
  }
  WriteWasteNames(composition);
}

// Can be called without the figures, so it repeats the guard and loads the window itself.
void SingleLineResults::WriteWasteNames(const design::WasteComposition& composition) {
  if (!composition.SingleLine || !composition.Written) return;
  regen_.Load();
  for (int i = 1; i <= 4; ++i) {
    const std::string& salt = composition.SaltName[static_cast<std::size_t>(i)];
    // An empty name is written only when the composition marks the salt as cleared; otherwise the
    // caption already shown stays. Index 0 is not used.
    if (!salt.empty() || composition.SaltCleared[static_cast<std::size_t>(i)]) regen_.SetSalt(i, salt);
  }
  if (!composition.Unit4.empty()) regen_.SetWasteUnit(4, composition.Unit4);
}

// Asks whether the window is loaded before reading it, so the question does not load it. A first
// low figure of 0 counts as not written.
bool SingleLineResults::WasteBlockWritten() {
  if (!regen_.Loaded()) return false;
  return core::ParseNumber(regen_.Sheet().Low[0], Seps(state_)) > 0;
}

// Hands over the backwash and rinse volumes only, each stored under its step number. The total is
// the sheet's own and also holds injection and displacement, so it can exceed the sum of these
// four.
void SingleLineResults::ReadWasteVolumes(design::WasteInputs& in) {
  for (const int r : {step::FirstBackwash, step::SecondBackwash, step::FirstRinse, step::SecondRinse}) {
    in.LineStepVolume[static_cast<std::size_t>(r)] = ReadRegen(Step(r, flow_col::Volume));
  }
  in.LineTotalVolume = ReadRegen(kTotalVolume);
}

// ---------------------------------------------------------------------------------------------
// Re-format and checks

void SingleLineResults::FormatResultLabels(int target) {
  // Any target other than 2 is ignored.
  if (target != 2) return;
  const core::NumberSeparators seps = Seps(state_);
  design_.Load();
  core::SkipLog& skips = design_.Skips();
  // Every cell but the first column's resin name; the volumes in whole units. A cell not written
  // since the last pass already shows its figure: formatted again, a volume shown as 0 would go
  // blank and a figure rounded up to a threshold would lose a decimal. The written numbers follow
  // their cells into the shown format.
  auto cell = [&](int row, int column) {
    if (!design_.Written(row, column)) return;
    // This must be a copy: the cell's text changes during the format, and FollowFormat needs the
    // old text to find the record.
    const std::string before = design_.Cell(row, column);
    Reformat(skips, before, row == perf::Volume, false, seps,
             [&](const std::string& t) { design_.SetCell(row, column, t); });
    FollowFormat(perfWritten_, row, column, before, design_.Cell(row, column));
  };
  auto vesselCell = [&](int row, int column) {
    if (!design_.VesselWritten(row, column)) return;
    const std::string before = design_.Vessel(row, column);
    Reformat(skips, before, false, false, seps, [&](const std::string& t) { design_.SetVessel(row, column, t); });
    FollowFormat(vesselWritten_, row, column, before, design_.Vessel(row, column));
  };
  for (int r = 0; r < perf::Count; ++r) {
    if (r != perf::Name) cell(r, kFirst);
  }
  for (int r = 0; r < vessel::Count; ++r) vesselCell(r, kSecond);
  for (int r = 0; r < perf::Count; ++r) cell(r, kSecond);
  for (int r = 0; r < vessel::Count; ++r) vesselCell(r, kFirst);
  // Comes after the loops, because the pass itself writes cells with SetCell; from here only cells
  // written later are formatted again.
  design_.MarkFormatted();
  FormatRegenCells(false);
}

void SingleLineResults::FormatDsnRegenLabels() { FormatRegenCells(true); }

// Unlike the design cells, every concentration and flow-sheet cell is formatted on each pass,
// whether or not it was written since. The result replaces the only copy of the figure, so later
// reads see the rounded one.
void SingleLineResults::FormatRegenCells(bool regenPass) {
  const core::NumberSeparators seps = Seps(state_);
  regen_.Load();
  core::SkipLog& skips = regen_.Skips();
  for (int i = 0; i < conc::Count; ++i) {
    Reformat(skips, regen_.Concentration(i), false, regenPass, seps,
             [&](const std::string& t) { regen_.SetConcentration(i, t); });
  }
  for (int i = 0; i < dsn_regen_cell::Count; ++i) {
    Reformat(skips, regen_.Cell(i), false, regenPass, seps, [&](const std::string& t) { regen_.SetCell(i, t); });
  }
}

// Works out the suspended matter caught per vessel area and sorts it into a warning class: 0 for
// none, 1 to 3 under the first set of limits, 4 to 6 under the second. Needs the gross throughput
// and the area cells.
void SingleLineResults::CheckFilteredLoad() {
  namespace W = core::StoWarn;
  core::WorkingStores& st = context_.Stores;
  const auto& c = state_.PlantConfig;
  // Saved results keep the class the calculation decided from its own numbers, which their file
  // holds: worked out again from the rounded cells, the load could fall on the other side of a limit.
  const std::int16_t saved = state_.SavedResult.FilteredLoadClass;
  // A negative saved class means none was stored, and the load is then calculated as for a new
  // design.
  if (Loaded() && saved >= 0) {
    st.WriteWarnFlag(W::FilteredLoadClass, saved);
    if (!(state_.FeedWater.Suspended > 0) || c.ScavengerPos == core::scavenger::InFront) return;
    design_.MarkFilteredLoad(saved > 0);
    if (hooks_.CollectMechanicalWarnings) hooks_.CollectMechanicalWarnings();
    return;
  }
  // Reset before the early returns, so a class from an earlier design does not remain when no load
  // applies.
  st.WriteWarnFlag(W::FilteredLoadClass, 0);
  if (!(state_.FeedWater.Suspended > 0) || c.ScavengerPos == core::scavenger::InFront) return;
  const core::UnitSystem& u = state_.UnitSystem;
  const double T = Read(perf::GrossThroughput, kFirst);
  const double A = ReadVessel(vessel::Area, kFirst);
  // An area of 0 has no load to show; every fill writes an area above 0.
  if (A == 0) return;
  // With unit factors of 1, a throughput of 225, suspended matter of 4 and an area of 2 give 225 *
  // 4 / 2 / 1000 = 0.45.
  const double L = (T / u.WaterVolume) * state_.FeedWater.Suspended / (A / u.Area) / 1000 * u.AreaLoad;
  state_.DesignResult.FilteredLoad = L;
  const core::NumberSeparators seps = Seps(state_);
  // Written already formatted and without a kept number; the unrounded load stays in DesignResult.
  design_.SetVessel(vessel::FilteredLoad, kFirst, core::Format(L, core::ChooseFormatByMagnitude(L), seps));
  // The load was multiplied by the same factor, so the limits mean the same in either unit system.
  const double f = u.AreaLoad;
  // A WAC system from AirBlock to WorkingMixedBed, both ends included, rules out the cation half
  // of the two rules below; the anion half still applies.
  const bool wacNotBlock = !(c.WacRegenSys >= core::regen::AirBlock && c.WacRegenSys <= core::regen::WorkingMixedBed);
  const bool ruleA =
      ((c.CationRegenSys == core::regen::Strativ || c.CationRegenSys == core::regen::Ufd) && wacNotBlock) ||
      (c.AnionLayout == core::anion_layout::Sba &&
       (c.AnionRegenSys == core::regen::Strativ || c.AnionRegenSys == core::regen::Ufd));
  const bool ruleB = (c.CationRegenSys == core::regen::PackedBed && wacNotBlock) ||
                     (c.AnionLayout == core::anion_layout::Sba && c.AnionRegenSys == core::regen::PackedBed);
  std::int16_t cls = 0;
  // The first rule wins where both hold, and limits are tested from the highest down, so a load
  // gets one class. The load of 0.45 above is class 2 here and class 6 under the second rule. A
  // load exactly on a limit falls in the class below.
  if (ruleA) {
    if (L > 0.5 * f) cls = 3;
    else if (L > 0.35 * f) cls = 2;
    else if (L > 0.3 * f) cls = 1;
  } else if (ruleB) {
    if (L > 0.4 * f) cls = 6;
    else if (L > 0.3 * f) cls = 5;
    else if (L > 0.2 * f) cls = 4;
  }
  if (cls != 0) st.WriteWarnFlag(W::FilteredLoadClass, cls);
  design_.MarkFilteredLoad(st.ReadWarnFlag(W::FilteredLoadClass) > 0);
  if (hooks_.CollectMechanicalWarnings) hooks_.CollectMechanicalWarnings();
}

// Looks at the diameters of both columns and only ever raises the flag. With LengthMm at 0.001 the
// metric limit is 4, so a diameter of 4.1 raises it and 3.9 does not.
void SingleLineResults::CheckDsnDiameter() {
  const core::UnitSystem& u = state_.UnitSystem;
  const float limit = core::IsSet(u.Metric) ? 4000 * u.LengthMm : 5000 * u.LengthMm;
  if (ReadVessel(vessel::Diameter, kFirst) > limit || ReadVessel(vessel::Diameter, kSecond) > limit) {
    context_.Stores.WriteWarnFlag(core::StoWarn::VesselDiameterUnrealistic, 1);
    if (hooks_.CollectMechanicalWarnings) hooks_.CollectMechanicalWarnings();
  }
}

}  // namespace plz::results
