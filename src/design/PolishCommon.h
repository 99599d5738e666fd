#pragma once
// Helpers the polishing design modules share: unit shortcuts, the codes that select a design, the
// bound of every polishing loop and the guarded steps of the vessel sizing.
#include <cstdint>
#include <utility>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/DesignRecords.h"
#include "design/PolishModel.h"
#include "design/ResinSlots.h"
#include "design/UnitFactor.h"

namespace plz::design::polish {

// Highest number of passes of a polishing loop and of steps of a share rule; reaching either keeps
// the values of the last pass and sets StoWarn::PolishLoopBound.
inline constexpr int kMaxPasses = 200;
inline constexpr int kMaxShareSteps = 10000;

using design::F;
inline float Single(double value) { return core::ToSingle(value); }

inline PolishDesign& Rec(DesignContext& ctx) { return ctx.Records.PolishDesign; }
inline PolishRvp& Rvp(DesignContext& ctx) { return ctx.Records.PolishRvp; }
inline PolishModel Model(DesignContext& ctx) { return PolishModel(ctx.Slots.Polishing); }

// The working mixed bed: a cation or anion layout of 9.
inline bool WorkingBed(const core::DesignState& s) {
  return s.PlantConfig.CationLayout == core::layout::WorkingMixedBed ||
         s.PlantConfig.AnionLayout == core::layout::WorkingMixedBed;
}
inline bool ReadyBed(const core::DesignState& s) { return core::IsSet(s.PlantConfig.ReadyToUse); }
inline bool Condensate(const core::DesignState& s) {
  return s.RunState.ProcessCode == core::process::CondensatePolishing;
}
// The polishing layout, with layout 6 ([MB] behind a single WBA) designed as layout 1.
inline std::int16_t MbLayout(const core::DesignState& s) {
  return s.PlantConfig.PolishLayout == core::polish_layout::MixedBedAfterWba ? std::int16_t{1}
                                                                             : s.PlantConfig.PolishLayout;
}
inline bool CustomVolumes(const core::DesignState& s) { return core::IsSet(s.CustomEdit.MbRatio); }

// Litres of resin in a volume (ft3 stays ft3 x 1 / 0.0353).
inline double Litres(const DesignContext& ctx, double volume) {
  const auto& u = ctx.State.UnitSystem;
  return F(u.ResinVolume) * volume / F(u.LitreToFt3);
}

// A custom value of the store: its value when above 0, else nothing (0).
inline double Custom(DesignContext& ctx, std::int16_t record) {
  const double v = ctx.Stores.ReadCustomValue(record);
  return v > 0 ? v : 0;
}

inline void NoteLoopBound(DesignContext& ctx) { ctx.Stores.WriteWarnFlag(core::StoWarn::PolishLoopBound, 1); }

// A resin volume that a share rule or a division needs above 0.
inline void RequirePositive(double volume, const char* what) {
  if (!(volume > 0)) throw core::CalcError(std::string("Invalid procedure call or argument: ") + what + " not above 0");
}

// Multiplies `volume` by `factor` while `below()` holds, at most kMaxShareSteps times.
template <class Below>
void GrowWhile(DesignContext& ctx, double& volume, double factor, Below&& below) {
  for (int step = 0; below(); ++step) {
    if (step == kMaxShareSteps) {
      NoteLoopBound(ctx);
      return;
    }
    volume *= factor;
  }
}

// The guarded statements of the vessel sizing: a failing statement is skipped, a failing
// condition counts as not met.
class Steps {
 public:
  explicit Steps(DesignContext& ctx) : guard_(ctx.Host.Skips()) {}
  template <class Step>
  bool Do(Step&& step, const core::SourceLocation& where = core::SourceLocation::current()) {
    return guard_.Run(std::forward<Step>(step), where);
  }
  template <class Test>
  bool If(Test&& test, const core::SourceLocation& where = core::SourceLocation::current()) {
    bool met = false;
    guard_.Run([&] { met = test(); }, where);
    return met;
  }

 private:
  core::StepGuard guard_;
};

}  // namespace plz::design::polish
