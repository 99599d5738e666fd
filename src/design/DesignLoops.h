#pragma once
#include <functional>

#include "design/DesignContext.h"
#include "design/DesignSteps.h"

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
// Every loop and check: the single columns, the two duo-bed trains and the polishing.
DesignLoops FullDesignLoops();

// Joins the call points to this area's designs, in place: the balance of a run on given vessels
// re-runs the trains through the call points of these same steps. The window-facing ones stay
// for the program to join: the required-quality window around the polishing designs, the print
// menus and the standard-vessel scan; the polishing designs are joined without the treated-water
// inputs they read first.
void SetStandardSteps(DesignSteps& steps);

}  // namespace plz::design
