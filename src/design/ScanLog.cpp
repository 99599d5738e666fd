/*
 * Logs the trial points of the cation and anion scans to text files and reads the optimum back for
 * the trial windows. A scan calls its write function with action 1 to open the log, 2 to append
 * one block of lines per trial, and another value to end it. The line "OPTIM" follows the complete
 * block at the end of the flow range, so the block written after it is the one the readers take as
 * the optimum; "ENDREG" closes the file. Both scans use the single log object in the design
 * records, so one must end before the other opens its file. Failures are skipped so that logging
 * does not stop a design.
 */
#include "design/ScanLog.h"

#include <bit>
#include <cstdint>
#include <exception>
#include <functional>
#include <unordered_map>
#include <utility>

#include "core/Checked.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/DesignRecords.h"
#include "design/DuoBedWindows.h"
#include "design/ResinSlots.h"
#include "design/ScanLogText.h"
#include "design/SingleColumnShared.h"
#include "design/TrainCommon.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;

// Does nothing while a log is open: a second call with another path keeps writing to the first
// file until Close.
void OptimisationLogFile::Open(const std::filesystem::path& path) {
  if (writer_) return;
  // A working file the next run writes again: never torn, but not synced.
  writer_.emplace(path, core::TextFileWriter::Mode::Create, core::Durability::Working);
}

// Once numbers are waiting, plain lines must queue behind them, or they would reach the file ahead
// of numbers logged earlier. The null pattern marks such a line for Close.
void OptimisationLogFile::WriteLine(std::string_view line) {
  if (!writer_) return;
  if (pending_.empty()) {
    writer_->WriteLine(line);
  } else {
    pending_.push_back(Pending{std::string(line), nullptr, 0, {}});
  }
}

// Only stores the values; the costly formatting waits for Close. The label is copied but the
// pattern is kept as a pointer, so its text must live until then, as a string literal does.
void OptimisationLogFile::WriteNumbers(const core::NumberSeparators& seps, const std::vector<LogNumber>& lines) {
  if (!writer_) return;
  for (const LogNumber& n : lines) {
    pending_.push_back(Pending{std::string(n.Label), n.Pattern, n.Value, seps});
  }
}

// Writes the queue in order and leaves the object closed whether or not that succeeds, so later
// writes do nothing and the next Open starts afresh.
void OptimisationLogFile::Close() {
  if (!writer_) return;
  try {
    // The same number in the same pattern is written once and copied after.
    struct Key {
      // Comparing bits and not doubles lets a NaN find its own earlier text, which == on the
      // values would never do, and keeps 0.0 and -0.0 apart. The pattern is compared by address,
      // so equal texts at two addresses are merely formatted twice.
      std::uint64_t bits;
      const char* pattern;
      char decimal, thousands;
      bool operator==(const Key&) const = default;
    };
    struct Hash {
      std::size_t operator()(const Key& k) const {
        return std::hash<std::uint64_t>()(k.bits) ^ (std::hash<const void*>()(k.pattern) << 1) ^
               (static_cast<std::size_t>(k.decimal) << 8) ^ static_cast<std::size_t>(k.thousands);
      }
    };
    std::unordered_map<Key, std::string, Hash> made;
    for (const Pending& p : pending_) {
      if (p.Pattern == nullptr) {
        writer_->WriteLine(p.Text);
        continue;
      }
      const Key key{std::bit_cast<std::uint64_t>(p.Value), p.Pattern, p.Seps.decimal, p.Seps.thousands};
      auto it = made.find(key);
      if (it == made.end()) it = made.emplace(key, core::Format(p.Value, p.Pattern, p.Seps)).first;
      writer_->WriteLine(p.Text + it->second);
    }
    pending_.clear();
    writer_->Close();
  } catch (const std::exception&) {
    // A log that cannot be saved is dropped without a word.
  }
  pending_.clear();
  writer_.reset();
}

namespace {

// The pattern of the capacity lines in the units of the design.
const char* CapacityPatternForUnits(const DesignContext& ctx) {
  return core::IsSet(ctx.State.UnitSystem.Metric) ? "#,##0" : "##0.0";
}

// Compared in single precision so that small rounding errors in the flow do not hide the end of
// the range: with a factor of 1, a flow of 3.00000000001 still counts as 3.
bool AtEndOfRange(const DesignContext& ctx, double flow) {
  return static_cast<float>(flow) == static_cast<float>(3 * Factor(ctx.State.UnitSystem.SpecificFlow));
}

std::filesystem::path LogPath(const DesignContext& ctx, const char* name) {
  return core::ResolveFileNoCase(ctx.Stores.StartFolder(), name);
}

// Runs the line makers in turn; the first failure ends the block there.
template <class Maker>
std::vector<std::string> TextBlock(DesignContext& ctx, Maker&& make) {
  std::vector<std::string> lines;
  core::SkipOnFailure(ctx.Host.Skips(), [&] { make(lines); });
  return lines;
}

void WriteScanLog(DesignContext& ctx, int action, const char* name, double flow, std::size_t fullBlock,
                  std::vector<std::string> (*block)(DesignContext&)) {
  OptimisationLogFile& log = ctx.Records.OptimisationLog;
  core::SkipOnFailure(ctx.Host.Skips(), [&] {
    if (action == 1) {
      log.Open(LogPath(ctx, name));
    } else if (action == 2) {
      // Tested before the block is made, so no values are computed for a log that was never
      // opened.
      if (!log.IsOpen()) return;
      const std::vector<std::string> lines = block(ctx);
      for (const auto& line : lines) log.WriteLine(line);
      // A block cut short by a failure is still logged but gets no marker. The number of lines a
      // block maker produces must therefore equal its block-lines constant, or the readers find no
      // optimum.
      if (lines.size() == fullBlock && AtEndOfRange(ctx, flow)) log.WriteLine("OPTIM");
    } else {
      EndScanLog(ctx);
    }
  });
}

// Reads the next line cut and trimmed; nothing at the end of the text.
std::optional<std::string> Next(core::TextFileReader& in) {
  if (in.AtEnd()) return std::nullopt;
  return Cut10(in.ReadLine());
}

// Reads up to n captions into the entries; false when the text ended or an "ENDREG" came.
bool ReadCaptions(core::TextFileReader& in, OptimumCaptions& out, std::size_t n) {
  // Entries read before an early stop stay filled and the rest keep what they had. The caller must
  // size out to at least n.
  for (std::size_t i = 0; i < n; ++i) {
    auto line = Next(in);
    if (!line || *line == "ENDREG") return false;
    out[i] = std::move(*line);
  }
  return true;
}

void ShowOptimum(DesignContext& ctx, const char* name, DuoBedTrialView* view, OptimumCaptions (*read)(std::string)) {
  if (view == nullptr) return;
  core::SkipOnFailure(ctx.Host.Skips(), [&] {
    const auto path = core::FindFileNoCase(ctx.Stores.StartFolder(), name);
    if (!path) return;
    const std::string bytes = core::ReadWholeFile(*path);
    const OptimumCaptions captions = read(bytes);
    // The position of a line in the block is also the index given to SetOptimum, so the order of
    // the block lines and the window's fields must agree. Entries without a caption leave their
    // field as it is.
    for (std::size_t i = 0; i < captions.size(); ++i) {
      if (captions[i]) view->SetOptimum(static_cast<int>(i), *captions[i]);
    }
  });
}

}  // namespace

void EndScanLog(DesignContext& ctx) {
  OptimisationLogFile& log = ctx.Records.OptimisationLog;
  if (!log.IsOpen()) return;
  log.WriteLine("ENDREG");
  log.Close();
}

// The order of these lines is the file format. A wrong or empty SAC slot fails only at the
// regeneration level, which leaves the nine lines before it in the log.
std::vector<std::string> CationScanBlock(DesignContext& ctx) {
  return TextBlock(ctx, [&](std::vector<std::string>& out) {
    const CationTrainDesign& r = ctx.Records.CationTrainDesign;
    const auto& s = ctx.State;
    const double d = CapacityDivisor(ctx);
    const char* cap = CapacityPatternForUnits(ctx);
    auto put = [&](double v, const char* pattern) { out.push_back(FormatValue(ctx, v, pattern)); };
    out.push_back(core::DoubleText(r.WacSpecificFlow, Separators(ctx)));
    put(r.WacVolume, "#0.00");
    put(r.WacOperatingCapacity / d, cap);
    // The capacity the run needs from the WAC resin. With a unit factor of 1, net flow 10, run
    // time 12, load 5 and volume 2 it is 600 / 2 = 300. If the resin offers 400 and the throughput
    // is within its bed volumes, 300 is logged; if it offers 250, WacRunCapacity is logged
    // instead.
    const double used = CheckedDiv(
        Factor(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime * r.WacIonicLoad, r.WacVolume);
    const bool before = used < r.WacOperatingCapacity && r.WacThroughputBedVolumes <= r.WacCapacityBedVolumes;
    put((before ? used : r.WacRunCapacity) / d, cap);
    put(100 * r.WacEndpoint, "##0.0");
    put(r.WacBedDepth, "##0.00");
    // WAC share of the total resin volume in percent: 2 of WAC beside 6 of SAC gives 25.
    put(CheckedDiv(100 * r.WacVolume, r.SacVolume + r.WacVolume), "##0.0");
    put(r.SacVolume, "#0.00");
    put(r.SacOperatingCapacity / d, cap);
    put(ctx.Slots.Sac.Get<resins::SacResinModel>().RegLevSAC, "##0.00");
    put(r.SacBedDepth, "##0.00");
    put(r.Conductivity, "##0.00");
    put(r.ResinLoading / d, cap);
    put(r.RegenRatio, "##0");
  });
}

std::vector<std::string> AnionScanBlock(DesignContext& ctx) {
  return TextBlock(ctx, [&](std::vector<std::string>& out) {
    const AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
    const auto& s = ctx.State;
    const double d = CapacityDivisor(ctx);
    const char* cap = CapacityPatternForUnits(ctx);
    auto put = [&](double v, const char* pattern) { out.push_back(FormatValue(ctx, v, pattern)); };
    // Fetched before the first line is made, so a wrong or empty SBA slot gives an empty block and
    // not a partial one.
    const auto& sba = ctx.Slots.Sba.Get<resins::SbaResinModel>();
    out.push_back(core::DoubleText(r.WbaSpecificFlow, Separators(ctx)));
    put(r.WbaVolume, "#0.00");
    put(r.WbaOperatingCapacity / d, cap);
    const double used = CheckedDiv(
        Factor(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime * r.WbaIonicLoad, r.WbaVolume);
    const bool before = used < r.WbaOperatingCapacity && r.WbaThroughputBedVolumes <= r.WbaCapacityBedVolumes;
    put((before ? used : r.WbaRunCapacity) / d, cap);
    put(100 * r.WbaEndpoint, "##0.0");
    put(r.WbaOrganicLoad, "##0.0");
    put(r.WbaBedDepth, "##0.00");
    put(CheckedDiv(100 * r.WbaVolume, r.SbaVolume + r.WbaVolume), "##0.0");
    put(r.SbaVolume, "#0.00");
    put(r.SbaOperatingCapacity / d, cap);
    put(sba.RegLevSBA, "##0.00");
    put(r.SbaOrganicLoad, "#0.0");
    put(r.SilicaLoadPerLitre, "#0.0");
    put(r.NaOHToSilica, "##0.0");
    put(r.SbaBedDepth, "##0.00");
    put(CheckedDiv(s.PlantInput.NetFlow, r.SbaVolume), "#0.0");
    put(s.TreatedWaterSpec.AvgSilica, "0.##0");
    put(r.PairCapacity / d, cap);
    put(r.RegenRatio, "##0");
    put(r.WbaSafetyFactor, "0.00");
    put(r.SbaSafetyFactor, "0.00");
  });
}

void WriteCationScanLog(DesignContext& ctx, int action) {
  WriteScanLog(ctx, action, kCationLogName, ctx.Records.CationTrainDesign.WacSpecificFlow, kCationBlockLines,
               &CationScanBlock);
}

void WriteAnionScanLog(DesignContext& ctx, int action) {
  WriteScanLog(ctx, action, kAnionLogName, ctx.Records.AnionTrainDesign.WbaSpecificFlow, kAnionBlockLines,
               &AnionScanBlock);
}

// Takes the block after the first "OPTIM" and ignores what follows it. Without a marker the
// captions come back unset.
OptimumCaptions ReadCationOptimum(std::string bytes) {
  OptimumCaptions out(kCationBlockLines);
  core::TextFileReader in = core::TextFileReader::FromBytes(std::move(bytes));
  for (;;) {
    auto line = Next(in);
    if (!line || *line == "ENDREG") return out;
    if (*line == "OPTIM") break;
  }
  ReadCaptions(in, out, kCationBlockLines);
  return out;
}

// Goes on to further markers, so a later block replaces the captions of an earlier one. When the
// optimum itself lies at the end of the range, a second "OPTIM" follows it; the next line is then
// "ENDREG", nothing is overwritten and the captions stand.
OptimumCaptions ReadAnionOptimum(std::string bytes) {
  OptimumCaptions out(kAnionBlockLines);
  core::TextFileReader in = core::TextFileReader::FromBytes(std::move(bytes));
  // Starts as an empty text and not as nullopt, so that the loop is entered and the first line
  // gets read.
  std::optional<std::string> current = std::string();
  while (current) {
    while (*current != "OPTIM") {
      current = Next(in);
      if (!current || *current == "ENDREG") return out;
    }
    if (!ReadCaptions(in, out, kAnionBlockLines)) return out;
    current = Next(in);
    if (current && *current == "ENDREG") return out;
  }
  return out;
}

void ShowCationOptimum(DesignContext& ctx) {
  DuoBedWindows* w = ctx.Host.TrainWindows();
  ShowOptimum(ctx, kCationLogName, w ? w->Cation : nullptr, &ReadCationOptimum);
}

void ShowAnionOptimum(DesignContext& ctx) {
  DuoBedWindows* w = ctx.Host.TrainWindows();
  ShowOptimum(ctx, kAnionLogName, w ? w->Anion : nullptr, &ReadAnionOptimum);
}

}  // namespace plz::design
