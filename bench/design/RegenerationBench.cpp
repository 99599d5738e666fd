// A new SAC+SBA design and a new WAC+SAC / WBA+SBA design regenerated to convergence, with
// hydrochloric acid and with stepwise sulfuric acid, once with the working stores on files and once
// with the records held in memory behind the same interface.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "design/DesignLoops.h"
#include "design/GatheredInputs.h"
#include "design/ModCalc_Reg.h"
#include "design/TrainInputs.h"

namespace plz::design {
namespace {

using gathered::Line;

// Records kept per file in memory; unread bytes are zero as on disk.
class MemoryRecords final : public core::RecordAccess {
 public:
  // Records are numbered from 1, so record 3 of length 8 starts at byte 16. A file never written,
  // or a record past the end, is not an error: the call still returns true.
  bool Read(const std::filesystem::path& file, std::int32_t first, std::size_t length,
            std::span<std::byte> out) override {
    // Zeroing comes first because the early returns below leave the buffer as it is, and a record
    // that runs past the stored end fills only its front part.
    std::fill(out.begin(), out.end(), std::byte{0});
    auto it = files_.find(file.string());
    if (it == files_.end()) return true;
    const std::size_t at = static_cast<std::size_t>(first - 1) * length;
    if (at >= it->second.size()) return true;
    std::memcpy(out.data(), it->second.data() + at, std::min(out.size(), it->second.size() - at));
    return true;
  }
  // The offset counts in whole records of the given length, while only the bytes handed in are
  // stored, so the two sizes may differ.
  bool Write(const std::filesystem::path& file, std::int32_t first, std::size_t length,
             std::span<const std::byte> bytes) override {
    auto& data = files_[file.string()];
    const std::size_t at = static_cast<std::size_t>(first - 1) * length;
    // Growing the vector fills any gap with zeros: writing 4 bytes as record 3 of length 4 to an
    // empty file leaves 12 bytes, the first 8 zero.
    if (data.size() < at + bytes.size()) data.resize(at + bytes.size());
    std::memcpy(data.data() + at, bytes.data(), bytes.size());
    return true;
  }
  bool Replace(const std::filesystem::path& file, std::span<const std::byte> bytes, std::string&) override {
    // Record 1 of length 1 gives offset 0, so the bytes land at the start of the file.
    return Write(file, 1, 1, bytes);
  }

 private:
  // Keyed by the path's text as given, so two spellings of one path are two files. The contents
  // last as long as the object, across all iterations of a benchmark.
  std::map<std::string, std::vector<std::byte>> files_;
};

void BM_Regeneration(benchmark::State& bench, std::int16_t acid, bool memory) {
  const auto folder = std::filesystem::temp_directory_path() / ("plz-bench-regen-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    core::DesignState state;
    // The stores take ownership of the memory records; a null pointer selects the files in the
    // folder.
    core::WorkingStores stores(folder, state, memory ? std::make_unique<MemoryRecords>() : nullptr);
    ResinSlots slots;
    DesignRecords records;
    gathered::QuietHost host;
    DesignContext ctx{state, stores, slots, records, host};
    const DesignLoops loops = SingleColumnLoops();
    for (auto _ : bench) {
      bench.PauseTiming();
      gathered::Prepare(Line::SacSba, state, stores, slots, records);
      // Set after the preparation so that this acid is the one in force, and before the
      // equivalents are computed from the state.
      state.PlantConfig.AcidType = acid;
      SetRegenerantEquivalents(state, records.NeutralBalance);
      bench.ResumeTiming();
      gathered::Design(Line::SacSba, ctx);
      CalcRegeneration(ctx, loops);
      benchmark::ClobberMemory();
    }
  }
  // The stores have gone out of scope by now. With the error code, a failed removal does not
  // throw.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

// The whole new-plant design of the duo-bed line: both trains, then the regeneration with every loop.
void BM_TrainRegeneration(benchmark::State& bench, std::int16_t acid, bool memory) {
  // The process id keeps parallel runs apart, and the prefix differs from the other benchmark's in
  // the same process.
  const auto folder = std::filesystem::temp_directory_path() / ("plz-bench-trainregen-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    core::DesignState state;
    core::WorkingStores stores(folder, state, memory ? std::make_unique<MemoryRecords>() : nullptr);
    ResinSlots slots;
    DesignRecords records;
    gathered::QuietHost host;
    DesignContext ctx{state, stores, slots, records, host};
    const DesignLoops loops = FullDesignLoops();
    trains::Line line;
    // Mode 1 on both sides designs the trains without a scan.
    line.CationMode = line.AnionMode = 1;
    for (auto _ : bench) {
      bench.PauseTiming();
      trains::Prepare(line, state, stores, slots, records);
      state.PlantConfig.AcidType = acid;
      // Sodium as a percentage of all cations: 3 out of 5 gives 60. The total must not be zero.
      state.FeedWater.SodiumPct = 100 * state.FeedWater.Sodium / state.FeedWater.TotalCations;
      SetRegenerantEquivalents(state, records.NeutralBalance);
      bench.ResumeTiming();
      trains::Design(ctx);
      // Repeated because the train design has run on the same state and records since the first
      // call; this one counts in the timing.
      SetRegenerantEquivalents(state, records.NeutralBalance);
      CalcRegeneration(ctx, loops);
      benchmark::ClobberMemory();
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

// The arguments are the acid type, 0 for hydrochloric and 2 for stepwise sulfuric, then whether
// the records stay in memory.
BENCHMARK_CAPTURE(BM_TrainRegeneration, HclFiles, 0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TrainRegeneration, HclMemory, 0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TrainRegeneration, StepwiseH2so4Files, 2, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TrainRegeneration, StepwiseH2so4Memory, 2, true)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Regeneration, HclFiles, 0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Regeneration, HclMemory, 0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Regeneration, StepwiseH2so4Files, 2, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Regeneration, StepwiseH2so4Memory, 2, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plz::design
