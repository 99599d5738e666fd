#pragma once
// The organic scavenger: a brine-regenerated anion bed in chloride form that takes organics out
// of the water before the line (or alone, process 14). Resin volume from 12.5 BV/h, organic
// loading per run from the scavenger model, the throughput per run limited to 90 days, for the
// stand-alone process a bed stretched to last the plant's run, and the vessel. Results in
// ctx.Records.ScavengerDesign.
#include "core/DesignState.h"
#include "design/DesignContext.h"
#include "design/ScavengerDesign.h"
#include "design/SingleColumnVessels.h"  // SizeScavengerVessel, CheckScavengerVelocity, ...

namespace plz::design {

// Highest run of a scavenger, hours (90 days).
inline constexpr double kMaxScavengerRunHours = 2160;

// Entry of a new design: the parameters from the dialog (code "SCAV") or the stores, then the loop.
void DesignScavenger(DesignContext& ctx);
// Volume, organic loading, throughput and vessel; called again by the regeneration.
void RunScavengerLoop(DesignContext& ctx);

// Shared with the scavenger on given vessels. The water of one run for the organics a bed of
// `litres` holds at `loading` g/l; negative when the water brings no organics to remove.
double ScavengerThroughput(const core::DesignState& state, const ScavengerDesign& r, double litres, double loading);
// A run longer than kMaxScavengerRunHours, or one without organics, is cut to that run, with the
// loading the bed then takes up.
void LimitScavengerRun(const core::DesignState& state, ScavengerDesign& r, double litres);

}  // namespace plz::design
