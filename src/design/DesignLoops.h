#pragma once
#include <functional>

#include "design/DesignContext.h"

namespace plz::design {

// The unit design loops and bed-height checks that the regeneration re-enters until the volumes
// agree, and that the neutralisation balance re-runs after a raised dose. An empty loop means the
// design is not built: the regeneration then leaves that unit as it stands. An empty check counts
// as passed.
struct DesignLoops {
  using Loop = std::function<void(DesignContext&)>;
  using Check = std::function<bool(DesignContext&)>;

  Loop RunSacLoop;
  Loop RunWacLoop;
  Loop RunSofteningLoop;
  Loop RunSbaLoop;
  Loop RunWbaLoop;
  Loop RunDealkLoop;
  Loop RunNitrateLoop;
  Loop RunScavengerLoop;
  Loop RunCationTrainLoop;
  Loop RunAnionTrainLoop;
  Loop RunPolishingLoop;

  Check CheckSacSwollenHeight;
  Check CheckWacSwollenHeight;
  Check CheckSbaSwollenHeight;
  Check CheckWbaSwollenHeight;
  Check CheckDealkSwollenHeight;
  Check CheckNitrateSwollenHeight;
  Check CheckCationTrainSwollenHeight;
  Check CheckAnionTrainSwollenHeight;
};

// The loops and checks of the single-column designs (SAC, WAC, softener, SBA, WBA, dealkalisation
// SBA, nitrate SBA, scavenger); the trains and the polishing stay empty for their builders to fill.
DesignLoops SingleColumnLoops();
// Every loop and check: the single-column designs, both duo-bed trains and the working mixed bed.
DesignLoops FullDesignLoops();

}  // namespace plz::design
