#include "design/StandardVesselScan.h"

#include <algorithm>
#include <iterator>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/DesignRecords.h"
#include "design/SingleColumnShared.h"

namespace plz::design {

namespace {

namespace w = core::StoWarn;
namespace R = core::StoRegVa;

constexpr std::int16_t kFlags[] = {w::StdVesselWac, w::StdVesselLbc, w::StdVesselSac,
                                   w::StdVesselWba, w::StdVesselLba, w::StdVesselSba};

void CallIfSet(const std::function<void()>& f) {
  if (f) f();
}

void ClearVesselFlags(core::WorkingStores& stores) {
  for (std::int16_t flag : kFlags) stores.WriteWarnFlag(flag, 0);
}

}  // namespace

double ThroughputRunLength(const DesignContext& ctx, std::int16_t record) {
  using namespace core::process;
  const core::DesignState& s = ctx.State;
  const DesignRecords& r = ctx.Records;
  const int process = s.RunState.ProcessCode;
  const double flow = s.UnitSystem.MinutesUs * s.PlantInput.NetFlow;
  if (!(flow > 0)) return 0;
  double throughput = 0;
  switch (record) {
    case R::WacRegenIntervalExisting: throughput = r.WacRvp.Throughput; break;
    case R::SacRegenIntervalExisting:
      throughput =
          process == Softening || process == DealkalisationSoftening ? r.SoftSacRvp.Throughput : r.SacRvp.Throughput;
      break;
    case R::WbaRegenIntervalExisting: throughput = r.WbaRvp.Throughput; break;
    case R::SbaRegenIntervalExisting:
      throughput = process == NitrateRemoval      ? r.NitrateRvp.Throughput
                   : process == DealkalisationSba ? r.DealkSbaRvp.Throughput
                                                  : r.SbaRvp.Throughput;
      break;
    default: break;
  }
  return throughput / flow;
}

void PrepareVesselScanFlags(const core::PlantConfig& plant, core::WorkingStores& stores) {
  ClearVesselFlags(stores);
  const int c = plant.CationLayout;
  const int a = plant.AnionLayout;
  if (c == core::cation_layout::WacSacLayered || c == core::cation_layout::WacSacPlate) {
    stores.WriteWarnFlag(w::StdVesselLbc, 1);
  } else if (core::layout::IsColumnLine(c)) {
    if (c != core::cation_layout::Sac) stores.WriteWarnFlag(w::StdVesselWac, 1);
    if (c >= core::cation_layout::Sac) stores.WriteWarnFlag(w::StdVesselSac, 1);
  }
  if (a == core::anion_layout::Wba || a == core::anion_layout::WbaSba) stores.WriteWarnFlag(w::StdVesselWba, 1);
  if (a == core::anion_layout::Sba || a == core::anion_layout::WbaSba) stores.WriteWarnFlag(w::StdVesselSba, 1);
  if (a == core::anion_layout::WbaSbaLayered || a == core::anion_layout::WbaSbaPlate)
    stores.WriteWarnFlag(w::StdVesselLba, 1);
}

void ReviseVesselScanFlags(const core::DesignState& state, core::WorkingStores& stores, const ReachedTime& reached) {
  const int c = state.PlantConfig.CationLayout;
  const int a = state.PlantConfig.AnionLayout;
  const bool process5 = state.RunState.ProcessCode == core::process::DealkalisationSoftening;
  // Both kinds of series list pair each anion vessel with its cation vessel.
  const int mode = state.RunState.CustomVesselMode;
  const bool series = mode == core::custom_vessels::Series || mode == core::custom_vessels::SeriesGivenVolumes;
  const bool fits = core::IsSet(state.VesselScan.ListFits);
  auto isShort = [&](std::int16_t record) { return fits && reached && reached(record) < state.PlantInput.RunTarget; };
  auto flag = [&](std::int16_t record) { return stores.ReadWarnFlag(record); };
  auto set = [&](std::int16_t record, bool on) { stores.WriteWarnFlag(record, on ? 1 : 0); };

  const bool sacShort = isShort(R::SacRegenIntervalExisting);
  if (c == core::cation_layout::None) {
    set(w::StdVesselSac, false);
    set(w::StdVesselWac, false);
  } else if (c <= core::layout::LastColumnLine) {
    if (process5 && c == core::cation_layout::WacSac) {
      const bool wacShort = !sacShort && isShort(R::WacRegenIntervalExisting);
      set(w::StdVesselSac, sacShort);
      set(w::StdVesselWac, wacShort);
    } else if (process5) {
      set(w::StdVesselLbc, sacShort);
    } else if (c == core::cation_layout::Sac) {
      if (sacShort) {
        set(w::StdVesselSac, true);
      } else {
        set(w::StdVesselSac, false);
        set(w::StdVesselWac, false);
      }
    } else if (c >= core::cation_layout::WacSac) {
      // The two vessels of a WAC+SAC train take turns growing while the SAC run is short.
      if (sacShort) {
        if (flag(w::StdVesselWac) == 1) {
          set(w::StdVesselWac, false);
          set(w::StdVesselSac, true);
        } else if (flag(w::StdVesselSac) == 1) {
          set(w::StdVesselSac, false);
          set(w::StdVesselWac, true);
        }
      } else {
        set(w::StdVesselSac, false);
        set(w::StdVesselWac, false);
      }
    }
    if (c == core::cation_layout::Wac) set(w::StdVesselWac, isShort(R::WacRegenIntervalExisting));
  }

  const bool sacFlagged = flag(w::StdVesselSac) == 1;
  const bool sbaShort = isShort(R::SbaRegenIntervalExisting);
  switch (a) {
    case core::anion_layout::None:
      set(w::StdVesselSba, false);
      set(w::StdVesselWba, false);
      set(w::StdVesselLba, false);
      break;
    case core::anion_layout::Wba:
      if (isShort(R::WbaRegenIntervalExisting)) {
        set(w::StdVesselWba, true);
        if (series) set(w::StdVesselSac, true);
      } else {
        set(w::StdVesselWba, series && sacFlagged);
      }
      break;
    case core::anion_layout::Sba:
      if (sbaShort) {
        set(w::StdVesselSba, true);
        if (series) set(w::StdVesselSac, true);
      } else if (series && sacFlagged) {
        set(w::StdVesselSba, true);
      } else {
        set(w::StdVesselSba, false);
        set(w::StdVesselWba, false);
      }
      break;
    case core::anion_layout::WbaSba:
      if (sbaShort) {
        const std::int16_t sba = flag(w::StdVesselSba);
        if (sba == 0) {
          set(w::StdVesselWba, false);
          set(w::StdVesselSba, true);
        } else if (sba == 1) {
          set(w::StdVesselSba, false);
          set(w::StdVesselWba, true);
        }
      } else if (series && sacFlagged) {
        set(w::StdVesselSba, true);
      } else {
        set(w::StdVesselSba, false);
        set(w::StdVesselWba, false);
      }
      break;
    case core::anion_layout::WbaSbaLayered:
    case core::anion_layout::WbaSbaPlate: set(w::StdVesselLba, sbaShort); break;
    default: break;
  }
}

bool AnyVesselFlagged(core::WorkingStores& stores) {
  return std::any_of(std::begin(kFlags), std::end(kFlags),
                     [&](std::int16_t flag) { return stores.ReadWarnFlag(flag) == 1; });
}

std::array<std::int16_t, 6> VesselPositions(const core::DesignState& state) {
  const core::VesselScan& v = state.VesselScan;
  return {v.WacEntry, v.LayeredCationEntry, v.SacEntry, v.WbaEntry, v.LayeredAnionEntry, v.SbaEntry};
}

int RunStandardVesselScan(DesignContext& ctx, const VesselScanCalls& calls) {
  core::RunState& run = ctx.State.RunState;
  run.ExistingInfoGiven = core::FlagFalse;
  CallIfSet(calls.OpenProgress);
  ctx.Host.SetBusy(true);
  // The walk goes one step at a time, each step a full evaluation, rather than searching the
  // list: an evaluation starts from what the earlier ones left (treated-water targets relaxed to
  // what a smaller vessel achieved, the answers to their questions), a question shows at the step
  // where it arises, a custom list need not grow in size along its order, and one vessel's time
  // moves when another grows (the SAC run falls as the anion vessels grow). A search that skips
  // steps could thus pick other vessels and show other messages.
  int evaluations = 0;
  int maxPasses = 1;
  for (int pass = 1; !core::IsSet(run.ScanDone); ++pass) {
    if (!core::IsSet(run.InputsUnloaded)) CallIfSet(calls.GatherInputs);
    // Every pass but the last moves at least one of the six vessel positions up the list, and no
    // position goes back or beyond the list's end: the two vessels of a train taking turns need
    // twice the list's length. The list is known once the inputs are read.
    if (pass == 1) {
      const int entries = std::max(calls.ListLength ? calls.ListLength() : 0, 0);
      maxPasses = static_cast<int>(std::size(kFlags)) * (entries + 1) + 1;
    }
    const auto before = VesselPositions(ctx.State);
    CallIfSet(calls.SelectVessels);
    // A selection that changed no vessel would repeat the last evaluation.
    if (pass > 1 && VesselPositions(ctx.State) == before) break;
    if (!core::IsSet(run.InputsUnloaded)) CallIfSet(calls.UnloadInputs);
    CallIfSet(calls.Dispatch);
    ++evaluations;
    ReviseVesselScanFlags(ctx.State, ctx.Stores, calls.Reached);
    // The progress window repaints and its timer ticks between the passes.
    ctx.Host.DoEvents();
    if (!AnyVesselFlagged(ctx.Stores)) break;
    if (pass >= maxPasses) {
      NoteLoopCapReached(ctx);
      break;
    }
  }
  ClearVesselFlags(ctx.Stores);
  run.ScanDone = core::FlagTrue;
  if (!core::IsSet(run.InputsUnloaded)) CallIfSet(calls.UnloadInputs);
  CallIfSet(calls.Dispatch);
  ++evaluations;
  CallIfSet(calls.CloseProgress);
  ctx.Host.SetBusy(false);
  return evaluations;
}

}  // namespace plz::design
