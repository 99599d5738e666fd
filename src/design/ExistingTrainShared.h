#pragma once
// What the cation and anion trains on given vessels share: the readings of the regeneration and
// the run, the progress window, the shown capacities, and the end of their scan logs.
#include <cstdint>
#include <string>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/DesignRecords.h"
#include "design/DuoBedWindows.h"
#include "design/ExistingTrainViews.h"
#include "design/ModCalc_SACrvp.h"  // InVesselScan
#include "design/SingleColumnShared.h"
#include "design/TrainProgress.h"

namespace plz::design::existing_train {

// The names the evaluations use.
using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;
namespace Z = core::StoSizVa;

inline double Reg(DesignContext& ctx, std::int16_t record) { return ctx.Stores.ReadRegenValue(record); }

inline bool Balancing(const DesignContext& ctx) { return core::IsSet(ctx.Records.RegenRvp.Balancing); }
inline bool RegenRunning(const DesignContext& ctx) { return core::IsSet(ctx.Records.RegenRvp.Running); }
inline bool Evaluation(const DesignContext& ctx) {
  return ctx.State.RunState.DesignType == core::design_type::Evaluation;
}

using design::Progress;

// Lets window events run between the steps of a scan. The automatic vessel scan lets them run
// after each of its passes instead: its progress window shows no step of one evaluation, and on
// Qt every call repaints the windows, hundreds of evaluations over.
inline void LetEventsRun(DesignContext& ctx) {
  if (!InVesselScan(ctx.State.RunState)) ctx.Host.DoEvents();
}

inline std::string NumberText(const DesignContext& ctx, double v) { return core::DoubleText(v, Separators(ctx)); }

// An empty box of the assisted window takes the entry its record keeps, when it keeps one.
inline void KeepKnownEntry(DesignContext& ctx, ExistingDuoBedView& view, int box, std::int16_t record) {
  const double kept = ctx.Stores.ReadRegenValue(record);
  if (kept != 0 && core::TrimText(view.Box(box)).empty()) view.SetBox(box, NumberText(ctx, kept));
}

// Capacities shown in meq/l, or in kgr/ft3 in US units.
inline double CapacityShown(const DesignContext& ctx, double v) {
  return core::IsSet(ctx.State.UnitSystem.Metric) ? v : v / 1000;
}
// Capacities in meq/l, or in kgr/ft3 with one decimal in US units.
inline const char* CapacityPattern(const DesignContext& ctx, const char* metric) {
  return core::IsSet(ctx.State.UnitSystem.Metric) ? metric : "##0.0";
}

// Closes the scan log (its closing step 3) and the progress window however the evaluation ends;
// the vessel scan keeps its progress window to the end of the scan. A failing close is skipped
// and recorded in the skip log.
class ScanLogEnd {
 public:
  using WriteLog = void (*)(DesignContext&, int);
  ScanLogEnd(DesignContext& ctx, WriteLog write, const core::SourceLocation& where = core::SourceLocation::current())
      : end_(
            ctx.Host.Skips(), [&ctx, write] { Close(ctx, write); }, where) {}

 private:
  static void Close(DesignContext& ctx, WriteLog write) {
    write(ctx, 3);
    ScanProgressView* p = Progress(ctx);
    if (p != nullptr && p->IsOpen() && ctx.State.RunState.VesselSelect != core::vessel_select::Automatic) p->Close();
  }
  core::ScopeEnd end_;
};

}  // namespace plz::design::existing_train
