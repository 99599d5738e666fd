#pragma once
// What the two duo-bed trains share: the callbacks into the regeneration, the bounds of their
// loops and the small conversions of their formulas.
#include <cstdint>
#include <functional>

#include "core/DesignState.h"
#include "core/Wiring.h"
#include "design/DesignContext.h"

namespace plz::design {

// The calls of a train design into steps built elsewhere. Every caller sets each one; an unset
// call is a wiring fault (a debug build stops at it).
struct TrainCalls {
  std::function<void()> ClearRegenerationResults;
};

// Highest number of passes of a train loop (scan steps, assisted trials, the SBA level and
// bed-depth iterations); reaching it keeps the last pass and sets StoWarn::TrainDesignIncomplete.
inline constexpr int kMaxTrainPasses = 500;
// Highest number of passes of the vessel sizing of a train (widening steps).
inline constexpr int kMaxTrainVesselPasses = 500;
// Highest number of self-corrections of the anion train within one design.
inline constexpr int kMaxAnionSelfCorrections = 20;
// Highest number of re-runs with different parameters the anion train asks of one calculation.
inline constexpr int kMaxAnionRestarts = 4;

// Sets the design warning of a train that stopped at a bound or a failed step.
void NoteTrainIncomplete(DesignContext& ctx);

inline double Factor(float f) { return static_cast<double>(f); }

// Net throughput per run, T = MinutesUs x NetFlow x RunTime.
double NetThroughputPerRun(const DesignContext& ctx);

// The scan modes that show the progress window: 3, 33, 23 and a stored 0.
inline bool IsScanMode(double mode) { return mode == 3 || mode == 33 || mode == 23 || mode == 0; }

// The option of a stored mode: its first digit less one; a mode never stored names none.
inline int OptionOfStoredMode(double stored) {
  int first = static_cast<int>(stored);
  while (first >= 10) first /= 10;
  return first - 1;
}

// Compares the way the formulas do in single precision.
inline bool SingleGreater(double a, double b) { return static_cast<float>(a) > static_cast<float>(b); }

}  // namespace plz::design
