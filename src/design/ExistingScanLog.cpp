/*
 * Turns the present state of a cation or anion scan into a block of numbers, logs the blocks to a
 * text file and reads the optimum back for the assisted window. One number function per train
 * feeds both the log and the block texts, so the two agree in order and pattern. The shared state
 * is the one OptimisationLog in the records: step 1 opens it, step 2 appends, and a later step or
 * an optimum function closes it. A log that is already closed makes a second closing do nothing,
 * so these calls may follow one another.
 */
#include "design/ExistingScanLog.h"

#include <exception>
#include <utility>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/TextFile.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/DesignRecords.h"
#include "design/DuoBedWindows.h"
#include "design/ExistingTrainShared.h"
#include "design/ExistingTrainViews.h"
#include "design/ModCalc_SACrvp.h"  // InVesselScan
#include "design/ResinSlots.h"
#include "design/ScanLog.h"
#include "design/ScanLogText.h"
#include "design/SingleColumnShared.h"
#include "design/TrainCommon.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using existing_train::CapacityPattern;

namespace {

// The lines made in turn; a failing value ends the block there. A number that Format refuses
// fails where the block is made, as its text did.
template <class Maker>
std::vector<LogNumber> Block(DesignContext& ctx, Maker&& make) {
  // Declared outside the guarded step, so the lines made before a failing value are still
  // returned: if the fifth value fails, the caller gets the first four.
  std::vector<LogNumber> lines;
  core::SkipOnFailure(ctx.Host.Skips(), [&] {
    make([&](double value, const char* pattern, std::string_view label = {}) {
      // The value is checked while the line is being built, before it joins the vector, so a
      // refused number leaves no partial line.
      lines.push_back(LogNumber{label, core::Checked(value), pattern});
    });
  });
  return lines;
}

std::vector<std::string> Texts(const DesignContext& ctx, const std::vector<LogNumber>& lines) {
  std::vector<std::string> out;
  for (const LogNumber& n : lines) out.push_back(std::string(n.Label) + FormatValue(ctx, n.Value, n.Pattern));
  return out;
}

void Append(DesignContext& ctx, OptimisationLogFile& log, const std::vector<LogNumber>& lines) {
  log.WriteNumbers(Separators(ctx), lines);
}

std::vector<LogNumber> CationNumbers(DesignContext& ctx);
std::vector<LogNumber> AnionNumbers(DesignContext& ctx);

// The early return leaves the log closed. Optimum and the later steps of the anion log test IsOpen
// and then skip building their block.
void Open(DesignContext& ctx, const char* name) {
  OptimisationLogFile& log = ctx.Records.OptimisationLog;
  // A log left open by a train that stopped is closed first.
  log.Close();
  // The passes of the automatic vessel scan before its final evaluation keep no log: each would
  // write the file anew, and nothing reads it before the final evaluation writes it again.
  const core::RunState& run = ctx.State.RunState;
  if (InVesselScan(run) && !core::IsSet(run.ScanDone)) return;
  log.Open(core::ResolveFileNoCase(ctx.Stores.StartFolder(), name));
}

// Takes the block function, not finished lines, so that nothing is computed for a closed log.
// Block ends quietly at a failing value, so "ENDREG" still follows a short block and a reader
// finds its end.
void Optimum(DesignContext& ctx, std::vector<LogNumber> (*block)(DesignContext&)) {
  OptimisationLogFile& log = ctx.Records.OptimisationLog;
  if (!log.IsOpen()) return;
  log.WriteLine("OPTIM");
  Append(ctx, log, block(ctx));
  log.WriteLine("ENDREG");
  log.Close();
}

template <class Set>
void ShowOptimum(DesignContext& ctx, const char* name, int captions, Set&& set) {
  // Entries the reader did not reach are passed over, not blanked, so the window keeps what it had
  // there. A log that does not exist ends the step without a failure.
  core::SkipOnFailure(ctx.Host.Skips(), [&] {
    const auto path = core::FindFileNoCase(ctx.Stores.StartFolder(), name);
    if (!path) return;
    const auto lines = ReadExistingOptimum(core::ReadWholeFile(*path), captions);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i]) set(static_cast<int>(i), *lines[i]);
    }
  });
}

// Null covers both cases, no train windows at all and no window for this side, so callers test
// once.
ExistingDuoBedView* View(DesignContext& ctx, bool cation) {
  DuoBedWindows* w = ctx.Host.TrainWindows();
  if (w == nullptr) return nullptr;
  return cation ? w->ExistingCation : w->ExistingAnion;
}

}  // namespace

namespace {

// The order of the lines is the file format: ReadExistingOptimum finds its captions by position.
// Moving or inserting a line shifts the optimum frame and breaks the count
// kExistingCationBlockLines.
std::vector<LogNumber> CationNumbers(DesignContext& ctx) {
  return Block(ctx, [&](auto&& put) {
    CationTrainRvp& r = ctx.Records.CationTrainRvp;
    const auto& s = ctx.State;
    const ResinVolumesRvp& v = ctx.Records.ResinVolumesRvp;
    const double wac = s.PlantConfig.WacRegenSys == core::regen::CoFlow ? v.WacVolumeCoFlow : v.WacVolume;
    const double d = CapacityDivisor(ctx);
    put(r.LayeredWacShare, "#0.0");
    put(r.AlkalinityEndpoint * 100, "##0.0");
    put(r.WacModelCapacity / d, CapacityPattern(ctx, "#,##0"));
    // The capacity the WAC resin must deliver for the planned run: water of the run times ionic
    // load, per volume of resin.
    const double required =
        CheckedDiv(Factor(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime * r.WacIonicLoad, wac);
    // When the run ends at or before breakthrough and the model capacity exceeds the need, the
    // line shows the capacity really used. Otherwise it shows the run capacity. The negated
    // comparison puts equal bed volumes on the "before" side.
    const bool before = !(r.RunBedVolumes > r.BreakthroughBedVolumes) && r.WacModelCapacity > required;
    put((before ? required : r.WacRunCapacity) / d, CapacityPattern(ctx, "###,##0"));
    put(r.WacThroughput, "#,##0");
    put(r.SacOperatingCapacity / d, CapacityPattern(ctx, "#,##0"));
    put(ctx.Slots.Sac.Get<resins::SacResinModel>().RegLevSAC, "##0.0");
    put(r.Conductivity, "0.##0");
    put(r.SacThroughput, "#,##0");
    // The two beds work in series, so the smaller throughput limits the pair: 900 and 800 give
    // 800.
    const double pair = r.SacThroughput < r.WacThroughput ? r.SacThroughput : r.WacThroughput;
    put(pair, "#,##0");
    // A write to the record in the middle of the block. If one of the lines above fails, the block
    // ends before this point and the loading keeps its earlier value.
    r.ResinLoading = CheckedDiv((s.FeedWater.StrongAnions + s.FeedWater.MAlkalinity) * pair, wac + v.SacVolume);
    put(r.RegenRatio, "##0");
    put(wac, "#0.00", "VolWAC      = ");
    put(v.SacVolume, "#0.00", "VolSAC      = ");
    put(r.AcidAmount, "#0.00", "KgH     = ");
  });
}

// Follows the same positional rule as the cation block, with 17 lines. It reads the records and
// changes nothing in them, so it can be left out when no log is open.
std::vector<LogNumber> AnionNumbers(DesignContext& ctx) {
  return Block(ctx, [&](auto&& put) {
    const AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
    const auto& s = ctx.State;
    const double d = CapacityDivisor(ctx);
    put(r.LayeredWbaShare, "#0.0");
    put(r.FmaEndpoint * 100, "##0.0");
    put(r.WbaOperatingCapacity / d, CapacityPattern(ctx, "#,##0"));
    const double required = CheckedDiv(
        Factor(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime * r.WbaIonicLoad, r.WbaVolume);
    const bool before = !(r.RunBedVolumes > r.BreakthroughBedVolumes) && required < r.WbaOperatingCapacity;
    put((before ? required : r.WbaRunCapacity) / d, CapacityPattern(ctx, "###,##0"));
    put(r.WbaOrganicLoad, "##0.0");
    put(r.WbaSafetyFactor, "0.00");
    put(r.WbaThroughput, "#,##0");
    put(r.SbaOperatingCapacity / d, CapacityPattern(ctx, "#,##0"));
    put(ctx.Slots.Sba.Get<resins::SbaResinModel>().RegLevSBA, "##0.0");
    put(r.SbaOrganicLoad, "#0.0");
    put(r.SilicaLoadPerLitre, "#0.0");
    put(r.NaOHToSilica, "##0.0");
    put(s.TreatedWaterSpec.AvgSilica, "0.##0");
    put(r.SbaSafetyFactor, "0.00");
    put(r.SbaThroughput, "#,##0");
    put(r.Throughput, "#,##0");
    put(r.RegenRatio, "##0");
  });
}

}  // namespace

std::vector<std::string> CationScanBlockExisting(DesignContext& ctx) { return Texts(ctx, CationNumbers(ctx)); }

std::vector<std::string> AnionScanBlockExisting(DesignContext& ctx) { return Texts(ctx, AnionNumbers(ctx)); }

void WriteCationScanLogExisting(DesignContext& ctx, int step) {
  OptimisationLogFile& log = ctx.Records.OptimisationLog;
  core::SkipOnFailure(ctx.Host.Skips(), [&] {
    if (step == 1) {
      Open(ctx, kCationLogName);
    } else if (step == 2) {
      // The block also sets the resin loading, also when no log is open.
      const auto lines = CationNumbers(ctx);
      Append(ctx, log, lines);
    } else if (log.IsOpen()) {
      // Reached when no optimum was logged before the closing step. After LogCationOptimumExisting
      // the log is closed, and no second "ENDREG" is written.
      log.WriteLine("ENDREG");
      log.Close();
    }
  });
}

void WriteAnionScanLogExisting(DesignContext& ctx, int step) {
  OptimisationLogFile& log = ctx.Records.OptimisationLog;
  core::SkipOnFailure(ctx.Host.Skips(), [&] {
    if (step == 1) {
      Open(ctx, kAnionLogName);
    } else if (step == 2) {
      if (log.IsOpen()) Append(ctx, log, AnionNumbers(ctx));
    } else {
      Optimum(ctx, &AnionNumbers);
    }
  });
}

// Has to run before closing step 3, because Optimum writes nothing to a closed log.
void LogCationOptimumExisting(DesignContext& ctx) {
  core::SkipOnFailure(ctx.Host.Skips(), [&] { Optimum(ctx, &CationNumbers); });
}

// Does the same as step 3 of WriteAnionScanLogExisting: whichever comes first writes the optimum,
// and the other finds the log closed.
void LogAnionOptimumExisting(DesignContext& ctx) {
  core::SkipOnFailure(ctx.Host.Skips(), [&] { Optimum(ctx, &AnionNumbers); });
}

std::vector<std::optional<std::string>> ReadExistingOptimum(std::string bytes, int captions) {
  std::vector<std::optional<std::string>> out(static_cast<std::size_t>(captions));
  core::TextFileReader in = core::TextFileReader::FromBytes(std::move(bytes));
  // Passes over the blocks of the scan steps. Without an "OPTIM" line the entries all stay empty.
  for (;;) {
    if (in.AtEnd()) return out;
    if (Cut10(in.ReadLine()) == "OPTIM") break;
  }
  for (int a = 0; a < captions; ++a) {
    // The block's third line (the model capacity) is not shown.
    for (int skip = a == 2 ? 2 : 1; skip > 0; --skip) {
      if (in.AtEnd()) return out;
      const std::string line = Cut10(in.ReadLine());
      if (line == "ENDREG") return out;
      if (skip == 1) out[static_cast<std::size_t>(a)] = line;
    }
  }
  return out;
}

void ShowCationOptimumExisting(DesignContext& ctx) {
  ExistingDuoBedView* view = View(ctx, true);
  if (view == nullptr) return;
  ShowOptimum(ctx, kCationLogName, 10, [&](int i, const std::string& text) { view->SetOptimum(i, text); });
}

void ShowAnionOptimumExisting(DesignContext& ctx) {
  ExistingDuoBedView* view = View(ctx, false);
  if (view == nullptr) return;
  // Sixteen captions are the whole 17-line block less its third line.
  ShowOptimum(ctx, kAnionLogName, 16, [&](int i, const std::string& text) { view->SetOptimum(i, text); });
}

}  // namespace plz::design
