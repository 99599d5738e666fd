/*
 * Fills the cells of the performance results window from the design state, the stores and the
 * design records, then scales, blanks and formats them for display. OverviewNext is the main path:
 * it checks the flow limits, then either brings back saved results, hands over to another results
 * hook, or clears the window, runs the column fills and ends in Complete. The cells hold text and
 * act as shared state: Put writes numbers as text, and later steps read them back through Num, so
 * the order of the fills matters. Numbers stay unformatted until FormatResultLabels runs near the
 * end of Complete or LoadSaved. Conversions such as the division by 1000 work on the cell itself
 * and may run once per fill.
 */
#include "results/PerformanceResults.h"

#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "resins/MixedBedResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"
#include "results/BaseVolumes.h"
#include "results/NeededModel.h"
#include "results/ResultBook.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace R = core::StoRegVa;

namespace {

// The three name lines of resin name column r (design_name::Wac ...) and the model's swelling, stored into the model.
template <class Model>
void NameLines(PerformanceWindow& w, core::StepGuard& steps, Model* model, int r) {
  // Strips spaces at both ends, but not tabs. A name made of spaces alone needs its own branch,
  // because substr with npos as its start would throw.
  auto trim = [](std::string s) {
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
  };
  // One step per line, so the maker's name, which needs no model, does not depend on the steps
  // that call Need.
  steps.Run([&] { w.SetName(DesignName(design_name::Maker, r), "Tarvon"); });
  steps.Run([&] { w.SetName(DesignName(design_name::Grade, r), trim(Need(model).GradeResin)); });
  steps.Run([&] { w.SetName(DesignName(design_name::Name, r), trim(Need(model).NameResin)); });
  // FillSac and FillSba read SwellinG for their volume right after this call, so NameLines has to
  // come first in those fills.
  steps.Run([&] { Need(model).SwellinG = Need(model).f_Swelling(); });
}

}  // namespace

// Codes other than 1, 2, 3, 4 and 7, including 0, read as co-current.
std::string WeakRegenSystemText(std::int16_t code) {
  switch (code) {
    case 1: return "Strativ";
    case 7: return "U.F.D";
    case 2: return "Packed Bed";
    case 3: return "Air block";
    case 4: return "Water block";
    default: return "Co-Current";
  }
}

// Same codes as the weak resin text, but "Air Block" and "Water Block" have a capital B here.
// Merging the two functions would change what one of the columns shows.
std::string StrongRegenSystemText(std::int16_t code) {
  switch (code) {
    case 1: return "Strativ";
    case 7: return "U.F.D";
    case 2: return "Packed Bed";
    case 3: return "Air Block";
    case 4: return "Water Block";
    default: return "Co-Current";
  }
}

std::string WacRegenSystemText(std::int16_t code) { return WeakRegenSystemText(code); }

std::string ResultCellPattern(double value) {
  if (value >= 100) return "#,##0";
  if (value >= 10) return "#,##0.0";
  if (value > 0.1) return "0.00";
  if (value >= 0.01) return "0.000";
  return "0.0000";
}

PerformanceResults::PerformanceResults(const shell::WindowContext& context, PerformanceWindow& window,
                                       OverviewHandOver& overview)
    : context_(context), window_(window), overview_(overview) {}

// Derived anew from the run state at each call. Write and Num both go through here, so a number is
// read back with the separators it was written with as long as the setting does not change between
// the two.
core::NumberSeparators PerformanceResults::Seps() const {
  return core::SeparatorsFor(context_.State.RunState.DecimalSeparator);
}

void PerformanceResults::Put(int row, int col, double value) { Write(DesignCell(row, col), value); }

void PerformanceResults::Put(int row, int col, const std::string& text) { Write(DesignCell(row, col), text); }

// Reads the cell's current text, not the record behind it. The result therefore includes whatever
// rounding, swelling or scaling was written there, and a caller must run after the step that fills
// the cell.
double PerformanceResults::Num(int row, int col) const { return core::ParseNumber(window_.Cell(row, col), Seps()); }

void PerformanceResults::Write(int cell, double value) {
  // The number passes Checked before it reaches the cell and is stored as plain number text. The
  // display pattern is applied later, by FormatResultLabels.
  window_.SetCell(cell, core::DoubleText(core::Checked(value), Seps()));
}

void PerformanceResults::Write(int cell, const std::string& text) { window_.SetCell(cell, text); }

double PerformanceResults::Reg(std::int16_t record) const { return context_.Stores.ReadRegenValue(record); }

// Converts a stored volume to the display unit and applies the swelling before the rounding, so
// the shown figure is a rounded swollen volume. Dosages divide by the stored record instead and do
// not carry this rounding.
double PerformanceResults::Volume(std::int16_t record, double swelling) const {
  const core::UnitSystem& u = context_.State.UnitSystem;
  return core::RoundUpTo25(Reg(record) * static_cast<double>(u.ResinVolume) * swelling, core::IsSet(u.Metric));
}

// The processes whose results come back through the saved-results hook. PutSavedResults and
// OverviewNext share this test, so a process added here changes both paths.
bool PerformanceResults::SavedResultsHere() const {
  const int process = context_.State.RunState.ProcessCode;
  return process == core::process::Demineralisation || process == core::process::CondensatePolishing ||
         process == core::process::RoPermeate || process == core::process::DiPolishing ||
         process == core::process::PlatingRinse || process == core::process::PlatingRinse2;
}

// Runs the hook first, because the formatting below works on the cells it brings in. With a mixed
// bed on either side the cells are left as the hook set them, and no swelling is stored.
void PerformanceResults::LoadSaved(core::StepGuard& steps) {
  const core::PlantConfig& c = context_.State.PlantConfig;
  const int process = context_.State.RunState.ProcessCode;
  if (hooks_.LoadSavedDiResults) hooks_.LoadSavedDiResults();
  if (core::layout::IsMixedBed(c.CationLayout) || core::layout::IsMixedBed(c.AnionLayout)) return;
  if (process == core::process::Demineralisation || process == core::process::RoPermeate ||
      process == core::process::PlatingRinse2) {
    // The saved cells come without the fill that asks each model its swelling; a fine tuning
    // of these results re-runs the design, whose tuned volumes are divided by it.
    StoreSwellings(steps);
    // Passing true marks the cells as already shown, so a saved "0" stays visible instead of being
    // blanked.
    FormatResultLabels(true);
  } else if (process == core::process::PlatingRinse) {
    // They take the format a calculation gives them too.
    FormatResultLabels(true);
  }
}

// Returns false before touching the window when the process has no saved results of this kind,
// which leaves the caller free to do something else.
bool PerformanceResults::PutSavedResults() {
  if (!SavedResultsHere()) return false;
  core::StepGuard steps(window_.Skips());
  SetHeadings(steps);
  LoadSaved(steps);
  return true;
}

// Leaves the overview by one of several routes, chosen by the process and by the answer of
// FullResultOk. FlagTrue brings back finished results, FlagFalse goes on to the calculation, and
// another value ends the call after the popups are closed.
void PerformanceResults::OverviewNext() {
  core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const int process = s.RunState.ProcessCode;
  // Without a hook the answer is FlagFalse, so the calculation path is taken.
  const core::Flag full = hooks_.FullResultOk ? hooks_.FullResultOk() : core::FlagFalse;
  overview_.ClosePopups();
  // These two processes go to the polishing hook whatever FullResultOk answered, and none of the
  // checks or fills below run for them.
  if (process == core::process::UpwFinalLoop || process == core::process::UpwSilicaBoron) {
    overview_.Unload();
    if (hooks_.PolishingResults) hooks_.PolishingResults();
    return;
  }
  if (full == core::FlagTrue) {
    // The headings are not saved: they come from the overview, as after a calculation.
    core::StepGuard steps(window_.Skips());
    // Comes before Unload because SetHeadings loads the overview to read its codes. Unloading
    // first would bring the overview up again.
    SetHeadings(steps);
    overview_.Unload();
    if (SavedResultsHere()) {
      LoadSaved(steps);
      // The same processes and layouts for which LoadSaved stores the swellings. The others that
      // have saved results, such as condensate polishing or plating rinse, go on through Next.
      if (!core::layout::IsMixedBed(c.CationLayout) && !core::layout::IsMixedBed(c.AnionLayout) &&
          (process == core::process::Demineralisation || process == core::process::RoPermeate ||
           process == core::process::PlatingRinse2)) {
        window_.Show();
      } else {
        // The chain passes the window by, but its cells are printed and read by the windows
        // after it.
        window_.Next();
      }
    } else if (hooks_.SingleLineResults) {
      // A line with a WAC alone switches off the treated water and polishing stage navigation
      // before the single-line results open. The calculation path below does the same.
      if (c.CationLayout == core::cation_layout::Wac) {
        context_.Services.SetNavigation(core::nav::TreatedWater, false);
        context_.Services.SetNavigation(core::nav::PolishingStage, false);
      }
      // True tells the hook that the full result exists already. The calculation path passes
      // false.
      hooks_.SingleLineResults(true);
    }
    return;
  }
  // Catches an answer that is neither FlagTrue nor FlagFalse: the overview stays loaded and
  // nothing is calculated.
  if (full != core::FlagFalse) return;

  // Writes the flow warning flags before the process warnings are collected, so the hook runs with
  // this pass's flags in the stores.
  core::SkipOnFailure(window_.Skips(), [&] { CheckBvPerHour(); });
  // Skipped once results have been shown, so going forward again does not collect the warnings a
  // second time.
  if (!core::IsSet(s.RunState.ResultsShown) && hooks_.CollectProcessWarnings) hooks_.CollectProcessWarnings();
  s.RunState.AskDesignParams = core::FlagTrue;

  // True when the line is shown in this window. A WAC alone, a working mixed bed and the processes
  // listed here go to the polishing or single-line hook instead.
  const bool ownWindow = c.CationLayout != core::cation_layout::Wac && process != core::process::Softening &&
                         process != core::process::DealkalisationSba &&
                         process != core::process::DealkalisationSoftening &&
                         process != core::process::CondensatePolishing && process != core::process::NitrateRemoval &&
                         process != core::process::DiPolishing && process != core::process::OrganicScavenger &&
                         process != core::process::BoronRemoval && c.CationRegenSys != core::regen::WorkingMixedBed;
  if (!ownWindow) {
    overview_.Unload();
    if (c.CationLayout == core::cation_layout::Wac) {
      context_.Services.SetNavigation(core::nav::TreatedWater, false);
      context_.Services.SetNavigation(core::nav::PolishingStage, false);
    }
    const bool polishing = c.CationRegenSys == core::regen::WorkingMixedBed ||
                           process == core::process::CondensatePolishing || process == core::process::DiPolishing;
    // A WAC layout and dealkalisation with softening stay with the single-line hook even when the
    // regeneration system is a working mixed bed.
    if (polishing && c.CationLayout != core::cation_layout::Wac && process != core::process::DealkalisationSoftening) {
      if (hooks_.PolishingResults) hooks_.PolishingResults();
    } else if (hooks_.SingleLineResults) {
      hooks_.SingleLineResults(false);
    }
    return;
  }
  // The cells still hold the earlier pass, so the fill is skipped. Complete(false) also leaves out
  // the unit scaling, which those cells have had already.
  if (core::IsSet(s.RunState.ResultsShown)) {
    Complete(false);
    return;
  }
  // Starts from empty cells. The fills write just the cells of the current layout, and
  // GrossFlowsOverRun takes an empty cell as a column not in use, so values from an earlier layout
  // would otherwise remain and be processed again.
  core::SkipOnFailure(window_.Skips(), [&] {
    window_.Unload();
    window_.Load();
    window_.ClearCells();
  });
  if (s.RunState.DesignType == core::design_type::NewPlant) {
    FillNewPlant();
  } else {
    FillExistingPlant();
  }
  Complete(true);
}

// Fills the columns in the order of the line, then the steps that depend on them. FillAnionPair
// also writes into the SBA column, CleanUp blanks loads that the fills wrote, and
// GrossFlowsOverRun needs the run times and gross throughputs in place.
void PerformanceResults::FillNewPlant() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  if (core::scavenger::IsPlaced(c.ScavengerPos)) core::SkipOnFailure(window_.Skips(), [&] { FillScavengerColumn(); });
  // The WAC column is filled for the layouts that are neither a mixed bed nor a SAC alone, whereas
  // FillSac runs for every layout that gets here.
  if (!core::layout::IsMixedBed(c.CationLayout) && c.CationLayout != core::cation_layout::Sac) FillWac();
  FillSac();
  if (c.AnionLayout != core::anion_layout::Sba) FillWba();
  if (core::layout::HasStrongColumn(c.AnionLayout)) FillSba();
  FillAnionPair();
  CleanUp();
  GrossFlowsOverRun();
  WriteBaseVolumes();
}

// The gross flow of the line stood in every column, the net flow where no demineralised water
// is drawn, while each column's gross throughput holds the regeneration waters that pass it:
// a column's gross flow is its gross throughput over its run.
void PerformanceResults::GrossFlowsOverRun() {
  const double minutes = context_.State.UnitSystem.MinutesUs;
  for (int col : {column::Wac, column::Sac, column::Wba, column::Sba}) {
    core::SkipOnFailure(window_.Skips(), [&] {
      // An empty cell marks a column that the fills left out. It must stay empty rather than gain
      // a flow.
      if (window_.Cell(design_row::GrossFlow, col).empty()) return;
      // The net throughput was built as MinutesUs times flow times run time, so dividing by the
      // same factor gives back a flow. With MinutesUs 60, a run of 10 and a gross throughput of
      // 33000, the result is 33000 / 600 = 55.
      const double hours = Num(design_row::RunTime, col) * minutes;
      const double gross = Num(design_row::GrossThroughput, col);
      // With a run or throughput of zero there is no quotient, and the line's gross flow written
      // by the fill stays.
      if (hours > 0 && gross > 0) Put(design_row::GrossFlow, col, gross / hours);
    });
  }
}

void PerformanceResults::WriteBaseVolumes() {
  core::SkipOnFailure(window_.Skips(), [&] {
    // Taken from the state, the stores and the records rather than from the cells, so the rounding
    // and blanking of the volume cells do not enter into it.
    window_.SetBaseVolumes(DesignBaseVolumes(context_.State, context_.Stores, context_.Records));
  });
}

// Writes the WAC column in separate steps. The acid amount and dosage are missing here because
// FillSac shows them for the train as a whole, in the cation pair column.
void PerformanceResults::FillWac() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::UnitSystem& u = s.UnitSystem;
  const design::CationTrainDesign& train = context_.Records.CationTrainDesign;
  core::StepGuard steps(window_.Skips());
  NameLines(window_, steps, context_.Slots.Wac.Cation(), design_name::Wac);
  steps.Run([&] {
    // The swelling factor is fixed at 1, although NameLines has just stored the model's own
    // swelling.
    Put(design_row::Volume, column::Wac, Volume(R::WacResinVolume, 1));
    // A volume of 0 means there is nothing to show, so the number just written is replaced by an
    // empty text.
    if (Num(design_row::Volume, column::Wac) == 0) Put(design_row::Volume, column::Wac, std::string());
  });
  steps.Run([&] { Put(design_row::NetFlow, column::Wac, s.PlantInput.NetFlow); });
  steps.Run([&] {
    // Flow times run time, brought to the same time unit by MinutesUs: 60 x 50 x 10 = 30000.
    Put(design_row::NetThroughput, column::Wac,
        static_cast<double>(u.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime);
  });
  steps.Run([&] { Put(design_row::GrossFlow, column::Wac, Reg(R::GrossFlowRate)); });
  // The gross throughput includes the extra throughput record. The ionic load below uses
  // WacThroughput alone, so the two cells do not share the same water volume.
  steps.Run([&] { Put(design_row::GrossThroughput, column::Wac, Reg(R::WacThroughput) + Reg(R::WacExtraThroughput)); });
  steps.Run([&] { Put(design_row::RunTime, column::Wac, s.PlantInput.RunTime); });
  steps.Run([&] {
    Put(design_row::IonicLoad, column::Wac, Reg(R::WacThroughput) * train.WacIonicLoad / static_cast<double>(u.KiloUs));
  });
  steps.Run([&] {
    const double capacity = Reg(R::WacOperatingCapacity);
    // A stored capacity of 0 counts as not set, and the run capacity of the train design takes its
    // place.
    Put(design_row::OperatingCapacity, column::Wac, capacity != 0 ? capacity : train.WacRunCapacity);
  });
  steps.Run([&] { Put(design_row::IonicForm, column::Wac, std::string("Hydrogen")); });
  steps.Run(
      [&] { Put(design_row::Regenerant, column::Wac, std::string(c.AcidType != core::acid::Hcl ? "H2SO4" : "HCl")); });
  steps.Run([&] { Put(design_row::RegenSystem, column::Wac, WacRegenSystemText(c.WacRegenSys)); });
}

// Writes the figures of a single SAC first and then, for a train, overwrites capacity, dosage and
// chemical amount with those of the train design. The train block must stay below the general
// steps, or the single-column figures would win.
void PerformanceResults::FillSac() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::UnitSystem& u = s.UnitSystem;
  const design::SacDesign& sac = context_.Records.SacDesign;
  const design::CationTrainDesign& train = context_.Records.CationTrainDesign;
  const design::NeutralBalance& balance = context_.Records.NeutralBalance;
  const bool trainLayout = core::layout::IsTrain(c.CationLayout);
  resins::CationResinModel* model = context_.Slots.Sac.Cation();
  const double netThroughput = static_cast<double>(u.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime;
  core::StepGuard steps(window_.Skips());
  NameLines(window_, steps, model, design_name::Sac);
  steps.Run([&] {
    // The swelling counts only when the resin is given in hydrogen form; in sodium form the factor
    // is 1. SwellinG was refreshed by NameLines just above.
    const double swelling = core::IsSet(c.CationHForm) ? Need(model).SwellinG : 1.0;
    Put(design_row::Volume, column::Sac, Volume(R::SacResinVolume, swelling));
  });
  steps.Run([&] {
    Put(design_row::IonicForm, column::Sac, std::string(core::IsSet(c.CationHForm) ? "Hydrogen" : "Sodium"));
  });
  steps.Run([&] { Put(design_row::RunTime, column::Sac, s.PlantInput.RunTime); });
  steps.Run([&] { Put(design_row::NetFlow, column::Sac, s.PlantInput.NetFlow); });
  steps.Run([&] { Put(design_row::NetThroughput, column::Sac, netThroughput); });
  steps.Run([&] { Put(design_row::GrossThroughput, column::Sac, Reg(R::SacThroughput)); });
  steps.Run([&] { Put(design_row::GrossFlow, column::Sac, Reg(R::GrossFlowRate)); });
  steps.Run([&] { Put(design_row::OperatingCapacity, column::Sac, sac.OperatingCapacity); });
  steps.Run([&] { Put(design_row::ChemicalAmount, column::Sac, sac.RegenerantAmount); });
  steps.Run([&] { Put(design_row::Dosage, column::Sac, sac.RegenLevel); });
  if (trainLayout) {
    steps.Run([&] {
      Put(design_row::IonicLoad, column::Sac,
          Reg(R::SacThroughput) * train.SacIonicLoad / static_cast<double>(u.KiloUs));
    });
    steps.Run([&] { Put(design_row::OperatingCapacity, column::Sac, train.SacOperatingCapacity); });
    // The acid of the whole train is set against the SAC volume alone here and against both cation
    // volumes in the pair column. With 900 of acid, a SAC of 10 and a WAC of 5, the cells get 90
    // and 60.
    steps.Run(
        [&] { Put(design_row::Dosage, column::Sac, core::CheckedDiv(train.AcidAmount, Reg(R::SacResinVolume))); });
    steps.Run([&] { Put(design_row::ChemicalAmount, column::Sac, train.AcidAmount); });
    steps.Run([&] {
      Put(design_row::Dosage, column::CationPair,
          core::CheckedDiv(train.AcidAmount, Reg(R::SacResinVolume) + Reg(R::WacResinVolume)));
    });
  }
  steps.Run(
      [&] { Put(design_row::Regenerant, column::Sac, std::string(c.AcidType != core::acid::Hcl ? "H2SO4" : "HCl")); });
  steps.Run([&] { Put(design_row::RegenSystem, column::Sac, StrongRegenSystemText(c.CationRegenSys)); });
  if (trainLayout) {
    steps.Run([&] { Put(design_row::OperatingCapacity, column::CationPair, train.ResinLoading); });
    steps.Run([&] { Put(design_row::ChemicalAmount, column::CationPair, train.AcidAmount); });
    steps.Run([&] { Put(design_row::RegenRatio, column::CationPair, train.RegenRatio); });
  } else {
    steps.Run([&] {
      // Regenerant equivalents over capacity. A level of 80 with an equivalent weight of 40 gives
      // 2, times 100000 is 200000, and over a capacity of 1000 the ratio is 200. It uses the
      // record's capacity, so the later division of the capacity cell by 1000 does not affect it.
      Put(design_row::RegenRatio, column::Sac,
          core::CheckedDiv(core::CheckedDiv(sac.RegenLevel, balance.AcidEqWeight) * 100000, sac.OperatingCapacity));
    });
    steps.Run([&] {
      Put(design_row::IonicLoad, column::Sac, Reg(R::SacThroughput) * sac.TotalCations / static_cast<double>(u.KiloUs));
    });
  }
}

// Writes the WBA column from two sources: the train design when the layout is a train, the WBA
// design otherwise. A WBA that stands alone also gets its own caustic amount, dosage and
// regeneration ratio; in a train FillAnionPair shows those for both resins.
void PerformanceResults::FillWba() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::UnitSystem& u = s.UnitSystem;
  const design::WbaDesign& wba = context_.Records.WbaDesign;
  const design::AnionTrainDesign& train = context_.Records.AnionTrainDesign;
  const int layout = c.AnionLayout;
  core::StepGuard steps(window_.Skips());
  NameLines(window_, steps, context_.Slots.Wba.As<resins::WbaResinModel>(), design_name::Wba);
  steps.Run([&] { Put(design_row::Volume, column::Wba, Volume(R::WbaResinVolume, 1)); });
  steps.Run([&] { Put(design_row::NetFlow, column::Wba, s.PlantInput.NetFlow); });
  steps.Run([&] {
    Put(design_row::NetThroughput, column::Wba,
        static_cast<double>(u.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime);
  });
  steps.Run([&] { Put(design_row::GrossThroughput, column::Wba, Reg(R::WbaThroughput)); });
  steps.Run([&] { Put(design_row::IonicForm, column::Wba, std::string("Free base")); });
  steps.Run([&] { Put(design_row::Regenerant, column::Wba, std::string("NaOH")); });
  steps.Run([&] { Put(design_row::RunTime, column::Wba, s.PlantInput.RunTime); });
  steps.Run([&] { Put(design_row::GrossFlow, column::Wba, Reg(R::GrossFlowRate)); });
  if (core::layout::IsTrain(layout)) {
    steps.Run([&] {
      // As for the WAC, a stored capacity of 0 gives way to the run capacity of the train. Outside
      // a train the stored value is written as it is.
      const double capacity = Reg(R::WbaOperatingCapacity);
      Put(design_row::OperatingCapacity, column::Wba, capacity != 0 ? capacity : train.WbaRunCapacity);
    });
    steps.Run([&] {
      Put(design_row::OrganicLoad, column::Wba,
          core::CheckedDiv(train.WbaOrganicLoad, static_cast<double>(u.Organics)));
    });
    steps.Run([&] {
      Put(design_row::IonicLoad, column::Wba,
          Reg(R::WbaThroughput) * train.WbaIonicLoad / static_cast<double>(u.KiloUs));
    });
  } else {
    steps.Run([&] { Put(design_row::OperatingCapacity, column::Wba, Reg(R::WbaOperatingCapacity)); });
    steps.Run([&] {
      Put(design_row::OrganicLoad, column::Wba, core::CheckedDiv(wba.OrganicLoad, static_cast<double>(u.Organics)));
    });
  }
  if (layout == core::anion_layout::Wba) {
    steps.Run([&] { Put(design_row::ChemicalAmount, column::Wba, wba.RegenerantAmount); });
    steps.Run(
        [&] { Put(design_row::Dosage, column::Wba, core::CheckedDiv(wba.RegenerantAmount, Reg(R::WbaResinVolume))); });
    // Has to run before the ratio step below, which reads this cell back as its divisor.
    steps.Run([&] {
      Put(design_row::IonicLoad, column::Wba, Reg(R::WbaThroughput) * wba.IonicLoad / static_cast<double>(u.KiloUs));
    });
    steps.Run([&] {
      // Works from the cells written just above. With a chemical amount of 80, a volume factor of
      // 1 and an equivalent weight of 40 this is 2; over an ionic load of 1.6, times 100, the
      // ratio is 125.
      const double eq =
          core::CheckedDiv(Num(design_row::ChemicalAmount, column::Wba) * static_cast<double>(u.ResinVolume),
                           context_.Records.NeutralBalance.NaOHEqWeight);
      Put(design_row::RegenRatio, column::Wba, core::CheckedDiv(eq, Num(design_row::IonicLoad, column::Wba)) * 100);
    });
  }
  steps.Run([&] {
    // A WBA that shares its vessel with the SBA is regenerated with the anion system, so the text
    // comes from AnionRegenSys. A WBA in its own vessel has its own code.
    const bool layered = core::anion_layout::HasSharedVessel(layout);
    Put(design_row::RegenSystem, column::Wba, WeakRegenSystemText(layered ? c.AnionRegenSys : c.WbaRegenSys));
  });
}

// Writes the SBA column. Capacity, organic load and ionic load come from the SBA design for an SBA
// alone and from the train design for a train; with another layout those cells are not written.
// The regeneration ratio is left to FillAnionPair.
void PerformanceResults::FillSba() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::UnitSystem& u = s.UnitSystem;
  const design::SbaDesign& sba = context_.Records.SbaDesign;
  const design::AnionTrainDesign& train = context_.Records.AnionTrainDesign;
  const bool trainLayout = core::layout::IsTrain(c.AnionLayout);
  resins::SbaResinModel* model = context_.Slots.Sba.As<resins::SbaResinModel>();
  core::StepGuard steps(window_.Skips());
  NameLines(window_, steps, model, design_name::Sba);
  steps.Run([&] {
    // As in FillSac, the swelling applies to the regenerated form only: hydroxide takes the
    // model's factor, chloride takes 1.
    const double swelling = core::IsSet(c.AnionOhForm) ? Need(model).SwellinG : 1.0;
    Put(design_row::Volume, column::Sba, Volume(R::SbaResinVolume, swelling));
  });
  steps.Run([&] { Put(design_row::NetFlow, column::Sba, s.PlantInput.NetFlow); });
  steps.Run([&] {
    Put(design_row::NetThroughput, column::Sba,
        static_cast<double>(u.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime);
  });
  steps.Run([&] { Put(design_row::GrossThroughput, column::Sba, Reg(R::SbaThroughput)); });
  steps.Run([&] {
    Put(design_row::IonicForm, column::Sba, std::string(core::IsSet(c.AnionOhForm) ? "Hydroxide" : "Chloride"));
  });
  steps.Run([&] { Put(design_row::Regenerant, column::Sba, std::string("NaOH ")); });
  steps.Run([&] { Put(design_row::GrossFlow, column::Sba, Reg(R::GrossFlowRate)); });
  if (c.AnionLayout == core::anion_layout::Sba) {
    steps.Run([&] { Put(design_row::OperatingCapacity, column::Sba, sba.OperatingCapacity); });
    steps.Run([&] {
      Put(design_row::OrganicLoad, column::Sba, core::CheckedDiv(sba.OrganicLoad, static_cast<double>(u.Organics)));
    });
    steps.Run([&] {
      Put(design_row::IonicLoad, column::Sba, Reg(R::SbaThroughput) * sba.TotalAnions / static_cast<double>(u.KiloUs));
    });
    steps.Run([&] { Put(design_row::ChemicalAmount, column::Sba, sba.RegenerantAmount); });
  } else if (trainLayout) {
    steps.Run([&] { Put(design_row::OperatingCapacity, column::Sba, train.SbaOperatingCapacity); });
    steps.Run([&] {
      Put(design_row::OrganicLoad, column::Sba,
          core::CheckedDiv(train.SbaOrganicLoad, static_cast<double>(u.Organics)));
    });
    steps.Run([&] {
      Put(design_row::IonicLoad, column::Sba,
          Reg(R::SbaThroughput) * train.SbaIonicLoad / static_cast<double>(u.KiloUs));
    });
  }
  // Reads the gross throughput and volume cells, so it must follow the steps that write them. The
  // volume is therefore the rounded one, with swelling. With both unit factors at 1, a throughput
  // of 1000, silica of 5 and a volume of 500 give 1000 x 5 / 500 = 10.
  steps.Run([&] {
    const double water =
        core::CheckedDiv(Num(design_row::GrossThroughput, column::Sba), static_cast<double>(u.WaterVolume)) *
        s.FeedWater.Silica;
    Put(design_row::SilicaLoad, column::Sba,
        core::CheckedDiv(water,
                         core::CheckedDiv(Num(design_row::Volume, column::Sba), static_cast<double>(u.LitreToFt3))));
  });
  steps.Run([&] {
    if (trainLayout) {
      // Divides by the stored volume, not by the rounded volume cell that the silica load uses.
      Put(design_row::Dosage, column::Sba, core::CheckedDiv(train.CausticAmount, Reg(R::SbaResinVolume)));
    } else if (c.AnionLayout == core::anion_layout::Sba) {
      Put(design_row::Dosage, column::Sba, core::CheckedDiv(sba.RegenerantAmount, Reg(R::SbaResinVolume)));
    }
  });
  steps.Run([&] { Put(design_row::RunTime, column::Sba, s.PlantInput.RunTime); });
  steps.Run([&] { Put(design_row::RegenSystem, column::Sba, StrongRegenSystemText(c.AnionRegenSys)); });
}

// Adds the figures that belong to the anion side as a whole. For a train these are mostly in the
// pair column; for an SBA alone there is no pair, and the ratio goes into the SBA column itself.
void PerformanceResults::FillAnionPair() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  const design::AnionTrainDesign& train = context_.Records.AnionTrainDesign;
  const design::SbaDesign& sba = context_.Records.SbaDesign;
  core::StepGuard steps(window_.Skips());
  if (core::layout::IsTrain(c.AnionLayout)) {
    steps.Run([&] { Put(design_row::OperatingCapacity, column::AnionPair, Reg(R::RegenResult54)); });
    steps.Run([&] {
      // The caustic amount is spread over both resins here: 600 over a WBA of 4 and an SBA of 6
      // gives 60.
      Put(design_row::Dosage, column::AnionPair,
          core::CheckedDiv(train.CausticAmount, Reg(R::WbaResinVolume) + Reg(R::SbaResinVolume)));
    });
    steps.Run([&] { Put(design_row::ChemicalAmount, column::AnionPair, train.CausticAmount); });
    steps.Run([&] { Put(design_row::RegenRatio, column::AnionPair, train.RegenRatio); });
    steps.Run(
        [&] { Put(design_row::Dosage, column::Sba, core::CheckedDiv(train.CausticAmount, Reg(R::SbaResinVolume))); });
  } else if (c.AnionLayout == core::anion_layout::Sba) {
    steps.Run([&] {
      // Same calculation as the SAC ratio: a level of 60 over an equivalent weight of 40 is 1.5,
      // and 150000 over a capacity of 500 gives 300.
      const double eq = core::CheckedDiv(sba.RegenLevel, context_.Records.NeutralBalance.NaOHEqWeight);
      Put(design_row::RegenRatio, column::Sba, core::CheckedDiv(eq * 100000, sba.OperatingCapacity));
    });
  }
}

// Blanks the organic and silica loads where they say nothing: for both plating rinse processes
// whatever their value, otherwise when the cell is not a number or is not above zero. The
// scavenger's organic load is not among them.
void PerformanceResults::CleanUp() {
  const int process = context_.State.RunState.ProcessCode;
  const std::pair<int, int> loads[] = {{design_row::OrganicLoad, column::Wba},
                                       {design_row::OrganicLoad, column::Sba},
                                       {design_row::SilicaLoad, column::Sba}};
  for (auto [row, col] : loads) {
    core::SkipOnFailure(window_.Skips(), [&] {
      const std::string& text = window_.Cell(row, col);
      const auto value = core::ReadNumber(text, Seps());
      if (process == core::process::PlatingRinse || process == core::process::PlatingRinse2 || !value || *value <= 0)
        Put(row, col, std::string());
    });
  }
}

// The column headings "Vessel n" of a demineralisation line, from the codes of the overview
// (loaded first: its load builds the row from the design state).
// Each model of the line keeps its swelling, as the fill of a calculation leaves it.
void PerformanceResults::StoreSwellings(core::StepGuard& steps) {
  const design::ResinSlots& slots = context_.Slots;
  // Generic because the slots hand back different model types. A slot without a matching model
  // gives null and is passed over, so the layout need not be checked here.
  auto store = [&](auto* model) {
    if (model != nullptr) steps.Run([&] { model->SwellinG = model->f_Swelling(); });
  };
  store(slots.Wac.Cation());
  store(slots.Sac.Cation());
  store(slots.Wba.As<resins::WbaResinModel>());
  store(slots.Sba.As<resins::SbaResinModel>());
  store(slots.Scavenger.As<resins::ScavengerResinModel>());
}

// Does nothing unless the process is demineralisation. A slot code is three letters followed by at
// least one more character, and the last character becomes the vessel number: "SAC2" in a slot
// puts "Vessel 2" over the SAC column.
void PerformanceResults::SetHeadings(core::StepGuard& steps) {
  const core::DesignState& s = context_.State;
  if (s.RunState.ProcessCode == core::process::Demineralisation) {
    struct Heading {
      const char* Code;
      int Column;
    };
    const int anion = s.PlantConfig.AnionLayout;
    const Heading headings[] = {{"SCA", column::Scavenger},
                                {"WAC", column::Wac},
                                {"DUC", column::CationPair},
                                {"SAC", column::Sac},
                                {"WBA", anion == core::anion_layout::WbaThenLayered ? column::SecondWba : column::Wba},
                                {"DUA", column::AnionPair}};
    auto setHeading = [&](int k, const std::string& code) {
      // Callers check for at least four characters first; on an empty code, size() - 1 would wrap
      // round and substr would throw.
      const double n = core::ParseNumber(code.substr(code.size() - 1), Seps());
      window_.ShowHeading(k, "Vessel " + std::to_string(static_cast<int>(core::RoundHalfEven(n))));
    };
    for (const Heading& h : headings) {
      for (int p = 1; p <= 7; ++p) {
        steps.Run([&] {
          context_.Book.Overview.LoadWindow();
          const std::string& code = context_.Book.Overview.Get().Slot(p).Code;
          // The length test also guarantees a character after the prefix. If two slots carry the
          // same prefix, the higher slot is written last.
          if (code.size() >= 4 && code.compare(0, 3, h.Code) == 0) setHeading(h.Column, code);
        });
      }
    }
    // The SBA column needs a pass of its own because two prefixes can name it. "PSA" counts only
    // when the polishing layout places a SAC and SBA after the WBA; in other layouts such a slot
    // sets no heading here.
    for (int p = 1; p <= 7; ++p) {
      steps.Run([&] {
        context_.Book.Overview.LoadWindow();
        const std::string& code = context_.Book.Overview.Get().Slot(p).Code;
        if (code.size() < 4) return;
        if (code.compare(0, 3, "SBA") == 0 ||
            (code.compare(0, 3, "PSA") == 0 && s.PlantConfig.PolishLayout == core::polish_layout::SacSbaAfterWba)) {
          setHeading(column::Sba, code);
        }
      });
    }
  }
}

// Last stage of both the new calculation (filled true) and the return to results already shown
// (filled false). The filled block changes values in place and must not run twice on the same
// cells: a capacity of 24000 becomes 24, and a second pass would make it 0.024.
void PerformanceResults::Complete(bool filled) {
  core::DesignState& s = context_.State;
  const core::UnitSystem& u = s.UnitSystem;
  core::StepGuard steps(window_.Skips());
  if (filled) {
    if (core::IsSet(s.RunState.ChangeWater)) {
      // After a change of water, every navigation entry from the feed water to the polishing stage
      // is switched off; this relies on their codes being consecutive.
      for (int b = core::nav::FeedWater; b <= core::nav::PolishingStage; ++b) {
        steps.Run([&] { context_.Services.SetNavigation(b, false); });
      }
    }
    // When an existing plant is evaluated, the volumes come from the size store, with the unit
    // factor but without swelling or rounding. They replace what the fill wrote, so this must come
    // before the zero volumes are blanked below.
    if (s.RunState.DesignType == core::design_type::Evaluation && !core::IsSet(s.RunState.ChangeWater)) {
      const std::pair<int, std::int16_t> volumes[] = {{column::Wac, core::StoSizVa::WacResinVolume},
                                                      {column::Sac, core::StoSizVa::SacResinVolume},
                                                      {column::Wba, core::StoSizVa::WbaResinVolume},
                                                      {column::Sba, core::StoSizVa::SbaResinVolume}};
      for (auto [col, record] : volumes) {
        steps.Run([&] {
          Put(design_row::Volume, col, context_.Stores.ReadSizeValue(record) * static_cast<double>(u.ResinVolume));
        });
      }
    }
    // In non-metric units the capacity cells are shown in thousands. Empty cells are skipped so
    // that unused columns do not receive a number.
    if (!core::IsSet(u.Metric)) {
      for (int col : {column::Wac, column::CationPair, column::Sac, column::Wba, column::AnionPair, column::Sba,
                      column::SecondWba}) {
        steps.Run([&] {
          if (!window_.Cell(design_row::OperatingCapacity, col).empty())
            Put(design_row::OperatingCapacity, col, Num(design_row::OperatingCapacity, col) / 1000);
        });
      }
      steps.Run([&] {
        // The copy of the second WBA capacity has its own cell index and gets the same scaling, so
        // that it stays in step with the columns.
        const int copy = SecondWbaCopyCell(design_row::OperatingCapacity);
        Write(copy, core::ParseNumber(window_.Cell(copy), Seps()) / 1000);
      });
    }
  }
  // The headings need the overview's codes, so the overview is unloaded after them.
  SetHeadings(steps);
  steps.Run([&] { overview_.Unload(); });
  for (int col : kVolumeColumns) {
    steps.Run([&] {
      // Cells kept from the pass before are shown already: a "0" there is a volume below one unit.
      if (filled && Num(design_row::Volume, col) == 0) Put(design_row::Volume, col, std::string());
    });
  }
  // After a fill a zero is an unused value and is blanked; on a return, the "0" shown before is
  // kept.
  FormatResultLabels(!filled);
  // Comes last, so the window appears with its cells scaled, blanked and formatted.
  steps.Run([&] { window_.Show(); });
}

// Goes over all the design cells and rewrites those that read as numbers. Texts such as "Hydrogen"
// or "NaOH" do not parse and stay untouched.
void PerformanceResults::FormatResultLabels(bool shown) {
  const core::NumberSeparators seps = Seps();
  for (int i = 0; i < kDesignCellCount; ++i) {
    core::SkipOnFailure(window_.Skips(), [&] {
      const std::string& text = window_.Cell(i);
      if (!core::ReadNumber(text, seps)) return;
      window_.SetCell(i, FormatDesignCell(i, text, seps, shown));
    });
  }
}

// Turns one cell's text into its display form. Texts that are not numbers come back unchanged, and
// values of zero or less become empty. Volume cells are whole numbers, the rest follow
// ResultCellPattern, so 12.34 becomes 12.3.
std::string FormatDesignCell(int index, const std::string& text, const core::NumberSeparators& seps, bool shown) {
  const auto value = core::ReadNumber(text, seps);
  // Must stay ahead of the blanking test. A volume of 0.4 is shown as "0", and with shown set that
  // "0" survives the next pass instead of vanishing. A text with a leading minus is not kept and
  // falls through to the blank.
  if (!value) return text;
  // Formatted again, a cell gives what it gave.
  if (shown && *value == 0 && !text.empty() && text.front() != '-') return text;
  if (*value <= 0) return "";
  if (IsDesignVolumeCell(index)) return core::Format(*value, "#,##0", seps);
  return core::FormatByMagnitude(*value, ResultCellPattern, seps);
}

}  // namespace plz::results

namespace plz::results {

// FillNewPlant runs this whole function as a single step, unlike the other columns, so if a line
// throws, the cells below it stay unwritten.
void PerformanceResults::FillScavengerColumn() {
  const core::UnitSystem& u = context_.State.UnitSystem;
  const design::ScavengerDesign& d = context_.Records.ScavengerDesign;
  window_.SetName(DesignName(design_name::Maker, design_name::Scavenger), "Tarvon");
  resins::ScavengerResinModel& model = Need(context_.Slots.Scavenger.As<resins::ScavengerResinModel>());
  window_.SetName(DesignName(design_name::Grade, design_name::Scavenger), model.GradeResin);
  window_.SetName(DesignName(design_name::Name, design_name::Scavenger), model.NameResin);
  // Rounded like the other volumes, but taken from the scavenger design and without a swelling
  // factor.
  Put(design_row::Volume, column::Scavenger,
      core::RoundUpTo25(static_cast<double>(u.ResinVolume) * d.ResinVolume, core::IsSet(u.Metric)));
  Put(design_row::NetFlow, column::Scavenger, d.ServiceFlow);
  // The record's NetThroughput includes the regeneration water, so it serves as the gross figure,
  // and the net figure is what remains: 1000 with 50 of regeneration water shows 950 net and 1000
  // gross.
  Put(design_row::NetThroughput, column::Scavenger, d.NetThroughput - d.RegenWater);
  Put(design_row::GrossFlow, column::Scavenger, d.ServiceFlow);
  Put(design_row::GrossThroughput, column::Scavenger, d.NetThroughput);
  // Net throughput over flow, brought to the run time unit: (33000 - 3000) / 50 = 600, and with
  // MinutesUs 60 the run is 10. GrossFlowsOverRun does not cover this column, so its gross flow
  // stays equal to the service flow.
  Put(design_row::RunTime, column::Scavenger,
      core::CheckedDiv(core::CheckedDiv(d.NetThroughput - d.RegenWater, d.ServiceFlow),
                       static_cast<double>(u.MinutesUs)));
  Put(design_row::IonicForm, column::Scavenger, std::string("Chloride"));
  Put(design_row::OrganicLoad, column::Scavenger, core::CheckedDiv(d.OrganicLoading, static_cast<double>(u.Organics)));
  Put(design_row::Regenerant, column::Scavenger, std::string("NaCl"));
  Put(design_row::Dosage, column::Scavenger, d.NaClLevel);
  // Multiplies by the record's volume, so the amount does not follow the rounding of the volume
  // cell.
  Put(design_row::ChemicalAmount, column::Scavenger, d.NaClLevel * d.ResinVolume);
  if (d.NaOHLevel > 0) {  // brine with caustic: the right half of the regenerant rows
    Write(ScavengerNaohCell(design_row::Regenerant), std::string("NaOH"));
    Write(ScavengerNaohCell(design_row::Dosage), d.NaOHLevel);
    Write(ScavengerNaohCell(design_row::ChemicalAmount), d.NaOHLevel * d.ResinVolume);
  }
  Put(design_row::RegenSystem, column::Scavenger, std::string("Co-Current"));
}

// Asks the model in the matching slot for its limit. The 0 at the end is reached only by a value
// outside the five cases.
double ServiceFlowLimit(const design::ResinSlots& slots, core::WarningResin resin) {
  switch (resin) {
    case core::WarningResin::Wac: return slots.Wac.Get<resins::WacResinModel>().f_BvHmax();
    case core::WarningResin::Sac: return slots.Sac.Get<resins::SacResinModel>().f_BvHmax();
    case core::WarningResin::Wba: return slots.Wba.Get<resins::WbaResinModel>().f_BvHmax();
    case core::WarningResin::Sba: return slots.Sba.Get<resins::SbaResinModel>().f_BvHmax();
    case core::WarningResin::Polishing: return slots.Polishing.Get<resins::MixedBedResinModel>().f_BvHmax();
  }
  return 0;
}

// Compares the line's gross flow with the limit of each resin in the layout and raises that
// resin's warning flag. A new plant takes its volumes from the calculated store records, another
// design type from the volumes held in the design records.
void PerformanceResults::CheckBvPerHour() {
  namespace W = core::StoWarn;
  using core::WarningResin;
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const int process = s.RunState.ProcessCode;
  if (process == core::process::CondensatePolishing || process == core::process::DiPolishing) return;
  const double q = Reg(R::GrossFlowRate);
  const double specificFlow = static_cast<double>(s.UnitSystem.SpecificFlow);
  core::StepGuard steps(window_.Skips());
  // The flow per volume above the resin's limit sets the resin's flag. A volume that was never
  // computed (0 or less) gives no ratio: that test is skipped.
  auto test = [&](double volume, WarningResin resin, double limitFactor = 1.0) {
    steps.Run([&] {
      if (volume <= 0) return;
      // A flow exactly at the limit passes. With a flow of 50 and a limit of 40, a volume of 2
      // gives 25 and passes, while a volume of 1 gives 50 and sets the flag.
      if (q / volume <= ServiceFlowLimit(context_.Slots, resin) * limitFactor) return;
      // Flags are only set here, not reset when the flow is within the limit. The strong resins
      // write 2, the weak ones and the mixed bed 1.
      switch (resin) {
        case WarningResin::Wac: context_.Stores.WriteWarnFlag(W::WacFlowRateHigh, 1); break;
        case WarningResin::Sac: context_.Stores.WriteWarnFlag(W::SacFlowRateHigh, 2); break;
        case WarningResin::Wba: context_.Stores.WriteWarnFlag(W::WbaFlowRateHigh, 1); break;
        case WarningResin::Sba: context_.Stores.WriteWarnFlag(W::SbaFlowRateHigh, 2); break;
        case WarningResin::Polishing: context_.Stores.WriteWarnFlag(W::MbFlowRateHigh, 1); break;
      }
    });
  };
  const bool mixedBed =
      c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
  const bool cationTrain = core::layout::IsTrain(c.CationLayout);
  const bool anionTrain = core::layout::IsTrain(c.AnionLayout);

  if (s.RunState.DesignType == core::design_type::NewPlant) {
    const double wac = Reg(R::WacResinVolume), sac = Reg(R::SacResinVolume);
    const double wba = Reg(R::WbaResinVolume), sba = Reg(R::SbaResinVolume);
    if (mixedBed) {
      // A mixed bed is judged as one bed: both resin volumes are added, and the limit is scaled by
      // the specific flow factor, which the single-resin tests leave at 1.
      test(sac + sba, WarningResin::Polishing, specificFlow);
    } else if (c.CationLayout == core::cation_layout::Sac) {
      test(sac, WarningResin::Sac);
    }
    if (c.CationLayout == core::cation_layout::Wac) test(wac, WarningResin::Wac);
    if (cationTrain) {
      test(wac, WarningResin::Wac);
      test(sac, WarningResin::Sac);
    }
    if (c.AnionLayout == core::anion_layout::Sba) test(sba, WarningResin::Sba);
    // Boron removal with a WBA layout is left out of the flow test for a new plant.
    if (c.AnionLayout == core::anion_layout::Wba && process != core::process::BoronRemoval)
      test(wba, WarningResin::Wba);
    if (anionTrain) {
      test(wba, WarningResin::Wba);
      test(sba, WarningResin::Sba);
    }
    return;
  }

  const design::ResinVolumesRvp& v = context_.Records.ResinVolumesRvp;
  if (mixedBed) {
    const design::PolishRvp& mb = context_.Records.PolishRvp;
    test(mb.SbaVolume + mb.SacVolume, WarningResin::Polishing, specificFlow);
    // For an existing plant the mixed bed test stands alone; the single-resin volumes below are
    // not looked at.
    return;
  }
  // Co-flow regeneration has its own volume field, so the right one must be chosen before either
  // WAC test.
  const double wac = c.WacRegenSys == core::regen::CoFlow ? v.WacVolumeCoFlow : v.WacVolume;
  if (c.CationLayout == core::cation_layout::Sac) test(v.SacVolume, WarningResin::Sac);
  if (c.CationLayout == core::cation_layout::Wac) test(wac, WarningResin::Wac);
  // A train used for dealkalisation with softening gets no cation flow test on this path.
  if (cationTrain && process != core::process::DealkalisationSoftening) {
    test(wac, WarningResin::Wac);
    test(v.SacVolume, WarningResin::Sac);
  }
  if (c.AnionLayout == core::anion_layout::Sba) test(v.SbaVolume, WarningResin::Sba);
  if (c.AnionLayout == core::anion_layout::Wba)
    test(c.WbaRegenSys == core::regen::CoFlow ? v.WbaVolumeCoFlow : v.WbaVolume, WarningResin::Wba);
  if (anionTrain) {
    // The WBA of the train, with the separate WBA vessel of anion layout 6.
    const double layered = c.WbaRegenSys == core::regen::CoFlow && c.AnionLayout != core::anion_layout::WbaThenLayered
                               ? v.WbaVolumeCoFlow
                               : v.WbaVolume;
    // The co-flow volume of the separate vessel is used when it is not 0, otherwise the other one.
    // It is added to the layered volume: 3 and 2 make 5, so a flow of 50 is tested as 10.
    const double separate = v.WbaSepVolumeCoFlow != 0 ? v.WbaSepVolumeCoFlow : v.WbaSepVolume;
    test(layered + separate, WarningResin::Wba);
    test(v.SbaVolume, WarningResin::Sba);
  }
}

}  // namespace plz::results
