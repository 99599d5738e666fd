#pragma once
// The organic scavenger alone on its given vessel (process 14): the organics capacity of the
// installed resin, the water per run (at most 2160 hours of flow), the vessel's inner area, the
// velocity and the pressure drop. The resin volume is the one entered for the SBA vessel.
// Results in ctx.Records.ScavengerRvp.
#include "design/DesignContext.h"

namespace plz::design {

void CalcScavengerExisting(DesignContext& ctx);

// Steps: the throughput step goes on with the vessel, the vessel with the pressure drop.
void CalcScavengerThroughputExisting(DesignContext& ctx);
void CalcScavengerVesselExisting(DesignContext& ctx);
void CalcScavengerPressureDropExisting(DesignContext& ctx);

}  // namespace plz::design
