#include "design/DesignLoops.h"

#include "design/AnionTrain.h"
#include "design/CationTrain.h"
#include "design/ModCalC_PoLish.h"
#include "design/ModCalc_DeAlkSBA.h"
#include "design/ModCalc_DeNitr.h"
#include "design/ModCalc_Reg.h"
#include "design/ModCalc_SAC.h"
#include "design/ModCalc_SBA.h"
#include "design/ModCalc_SoftSAC.h"
#include "design/ModCalc_WAC.h"
#include "design/ModCalc_WBA.h"
#include "design/SingleColumnVessels.h"
#include "design/TrainVessels.h"
#include "design/modCalc_SCAV.h"

namespace plz::design {

DesignLoops SingleColumnLoops() {
  DesignLoops loops;
  loops.RunSacLoop = RunSacDesignLoop;
  loops.RunWacLoop = RunWacDesignLoop;
  loops.RunSofteningLoop = RunSofteningLoop;
  loops.RunSbaLoop = RunSbaDesignLoop;
  loops.RunWbaLoop = RunWbaDesignLoop;
  loops.RunDealkLoop = RunDealkLoop;
  loops.RunNitrateLoop = RunNitrateLoop;
  loops.RunScavengerLoop = RunScavengerLoop;
  // The checks answer -1 when the bed fits.
  loops.CheckSacSwollenHeight = [](DesignContext& ctx) { return CheckSacSwollenHeight(ctx) != 0; };
  loops.CheckWacSwollenHeight = [](DesignContext& ctx) { return CheckWacSwollenHeight(ctx) != 0; };
  loops.CheckSbaSwollenHeight = [](DesignContext& ctx) { return CheckSbaSwollenHeight(ctx) != 0; };
  loops.CheckWbaSwollenHeight = [](DesignContext& ctx) { return CheckWbaSwollenHeight(ctx) != 0; };
  loops.CheckDealkSwollenHeight = [](DesignContext& ctx) { return CheckDealkSwollenHeight(ctx) != 0; };
  loops.CheckNitrateSwollenHeight = [](DesignContext& ctx) { return CheckNitrateSwollenHeight(ctx) != 0; };
  return loops;
}

DesignLoops FullDesignLoops() {
  DesignLoops loops = SingleColumnLoops();
  loops.RunCationTrainLoop = [](DesignContext& ctx) {
    TrainCalls calls;
    calls.ClearRegenerationResults = [&ctx] { ClearRegenerationResults(ctx); };
    RunCationTrainLoop(ctx, calls);
  };
  // Inside the regeneration the anion train asks for no re-run of its own.
  loops.RunAnionTrainLoop = [](DesignContext& ctx) { (void)RunAnionTrainLoop(ctx); };
  loops.RunPolishingLoop = RunPolishingLoop;
  loops.CheckCationTrainSwollenHeight = [](DesignContext& ctx) { return CheckCationTrainSwollenHeight(ctx) != 0; };
  loops.CheckAnionTrainSwollenHeight = [](DesignContext& ctx) { return CheckAnionTrainSwollenHeight(ctx) != 0; };
  return loops;
}

}  // namespace plz::design
