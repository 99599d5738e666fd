#pragma once
// The automatic standard-vessel scan of a new plant on custom vessels: the plant is evaluated on
// vessels taken from the chosen list, and every vessel whose time between regenerations falls
// short of the required time takes the next larger vessel of the list, pass after pass, until
// none falls short or the list has no larger vessel.
#include <array>
#include <cstdint>
#include <functional>

namespace plz::core {
struct DesignState;
struct PlantConfig;
class WorkingStores;
}  // namespace plz::core

namespace plz::design {

struct DesignContext;

// The time between two regenerations, hours, that a unit reached: result records 87 (WAC),
// 88 (SAC), 89 (WBA) and 90 (SBA).
using ReachedTime = std::function<double(std::int16_t record)>;

// The time between regenerations of a unit from its throughput per run at the net flow, before
// any regeneration water is counted (records 87 to 90 as the evaluations alone give them).
double ThroughputRunLength(const DesignContext& ctx, std::int16_t record);

// The use-standard-vessel flags (warning flags 75 to 80) of the vessels the layouts have. The
// others are cleared, so that no flag left by an earlier or an aborted run holds the scan open.
void PrepareVesselScanFlags(const core::PlantConfig& plant, core::WorkingStores& stores);

// After a pass: flags the vessels whose time fell short of PlantInput.RunTarget for the next
// selection and clears the others (no time counts as short once the list ran out).
void ReviseVesselScanFlags(const core::DesignState& state, core::WorkingStores& stores, const ReachedTime& reached);

// True while any of the flags 75 to 80 asks for the next vessel.
bool AnyVesselFlagged(core::WorkingStores& stores);

// What the scan asks of the program around it; an unset call does nothing.
struct VesselScanCalls {
  std::function<void()> GatherInputs;   // the input windows into the design state
  std::function<void()> SelectVessels;  // the unit factors, then the flagged kinds take vessels
  std::function<void()> UnloadInputs;   // the input windows unloaded
  std::function<void()> Dispatch;       // the evaluation of the plant on its vessels
  ReachedTime Reached;
  std::function<void()> OpenProgress;   // the progress window loaded and shown
  std::function<void()> CloseProgress;  // and unloaded
  std::function<int()> ListLength;      // entries of the chosen list
};

// The list positions of the six vessel kinds (WAC, layered cation, SAC, WBA, layered anion, SBA).
std::array<std::int16_t, 6> VesselPositions(const core::DesignState& state);

// Runs the scan to its end: passes while a vessel falls short and a pass still changes a vessel,
// at most 6 x (the list's length + 1) + 1 (then the design warning of an unsettled loop), then
// the final evaluation with RunState.ScanDone set. Events are let through after every pass.
// Returns the number of evaluations made.
int RunStandardVesselScan(DesignContext& ctx, const VesselScanCalls& calls);

}  // namespace plz::design
