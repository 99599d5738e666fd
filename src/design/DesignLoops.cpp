/*
 * Fills the tables of callable steps that a calculation runs through, so that the dispatchers and
 * the regeneration reach the unit designs without naming them. One table holds the design loops
 * and bed-height checks that the regeneration and the waste balance re-enter; the other holds the
 * call points that the dispatchers run in their order. The second carries the first inside it: the
 * regeneration and balance steps each own a full set of loops. No design state is kept here; it
 * all arrives through the context of each call.
 */
#include "design/DesignLoops.h"

#include "design/AnionTrain.h"
#include "design/CationTrain.h"
#include "design/ModCalC_PoLish.h"
#include "design/ModCalC_PoLishRvp.h"
#include "design/ModCalc_DUArvp.h"
#include "design/ModCalc_DUCrvp.h"
#include "design/ModCalc_DeAlkSBA.h"
#include "design/ModCalc_DeNitr.h"
#include "design/ModCalc_DeNitrRvp.h"
#include "design/ModCalc_NeuTral.h"
#include "design/ModCalc_Reg.h"
#include "design/ModCalc_RegRvp.h"
#include "design/ModCalc_SAC.h"
#include "design/ModCalc_SACrvp.h"
#include "design/ModCalc_SBA.h"
#include "design/ModCalc_SBArvp.h"
#include "design/ModCalc_SoftSAC.h"
#include "design/ModCalc_SoftSACrvp.h"
#include "design/ModCalc_VolRvp.h"
#include "design/ModCalc_WAC.h"
#include "design/ModCalc_WACrvp.h"
#include "design/ModCalc_WBA.h"
#include "design/ModCalc_WBArvp.h"
#include "design/SingleColumnVessels.h"
#include "design/TrainVessels.h"
#include "design/modCalc_SCAV.h"
#include "design/modCalc_SCAVrvp.h"

namespace plz::design {

// Each check turns a numeric answer into a bool by comparing with 0, so -1 becomes true (passed)
// and 0 becomes false. The softener and the scavenger have a loop but no check field.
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

// Starts from the single-column table and fills the five entries it leaves empty, three loops and
// two checks. An entry missed here would raise no error: an empty loop leaves its unit as it
// stands and an empty check counts as passed.
DesignLoops FullDesignLoops() {
  DesignLoops loops = SingleColumnLoops();
  loops.RunCationTrainLoop = [](DesignContext& ctx) {
    TrainCalls calls;
    // The callback borrows the context by reference, so it is valid only while this call runs; the
    // train must not keep it for later.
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

namespace {

// The single SAC and SBA leave the levels they raised in the stores of the dialog's levels, for
// the chain end: a run with the same parameters starts from the levels the engineer gave.
void RestoreGivenLevels(DesignContext& ctx) {
  // Each level is tested on its own, and a zero record means there is nothing to put back. With a
  // given SAC level of 80 and a store raised to 100, 80 is written; with a given level of 0 the
  // 100 stays.
  if (ctx.Records.SacDesign.GivenRegenLevel > 0)
    ctx.Stores.WriteRegenValue(core::StoRegVa::SacAcidDosage, ctx.Records.SacDesign.GivenRegenLevel);
  if (ctx.Records.SbaDesign.GivenRegenLevel > 0)
    ctx.Stores.WriteRegenValue(core::StoRegVa::SbaNaohDosage, ctx.Records.SbaDesign.GivenRegenLevel);
}

}  // namespace

// The steps object must stay at its address and outlive every call made through it, because the
// existing-plant balance keeps a reference to it. A copy of the filled table would still re-run
// the trains through the original.
void SetStandardSteps(DesignSteps& steps) {
  // Has to run before the dispatcher: a restart request still pending from an earlier run would
  // make the new-design dispatch return before its regeneration.
  steps.BeginRun = [](DesignContext& ctx) {
    BeginAnionCalculation(ctx);
    RestoreGivenLevels(ctx);
  };
  // Works on the same anion train record whose pending restart cuts the new-design dispatch short,
  // so the caller asks only after the dispatcher has returned.
  steps.RerunRequested = [](DesignContext& ctx) { return TakeAnionRestartRequest(ctx.Records.AnionTrainDesign); };
  steps.SetRegenerantEquivalents = [](DesignContext& ctx) {
    SetRegenerantEquivalents(ctx.State, ctx.Records.NeutralBalance);
  };

  steps.DesignScavenger = DesignScavenger;
  // The train gets the same clearing callback here as in its regeneration loop, so both ways into
  // the design clear the regeneration results alike.
  steps.DesignCationTrain = [](DesignContext& ctx) {
    DesignCationTrain(ctx, TrainCalls{[&ctx] { ClearRegenerationResults(ctx); }});
  };
  steps.DesignSacColumn = DesignSacColumn;
  steps.DesignWacColumn = DesignWacColumn;
  steps.DesignSofteningSac = DesignSofteningSac;
  steps.DesignAnionTrain = [](DesignContext& ctx) { DesignAnionTrain(ctx); };
  steps.DesignNitrateSba = DesignNitrateSba;
  steps.DesignDealkSba = DesignDealkSba;
  steps.DesignSbaColumn = DesignSbaColumn;
  steps.DesignWbaColumn = DesignWbaColumn;
  steps.DesignPolishing = DesignPolishing;
  steps.DesignCationPolisher = DesignCationPolisher;
  // The table is built once, when the steps are joined, and is held by value. Changing another
  // loop table later has no effect on this step.
  steps.CalcRegeneration = [loops = FullDesignLoops()](DesignContext& ctx) { CalcRegeneration(ctx, loops); };
  steps.BalanceRegenerantWastes = [loops = FullDesignLoops()](DesignContext& ctx) {
    BalanceRegenerantWastes(ctx, loops);
  };

  steps.ClearExistingRegenResults = ClearExistingRegenResults;
  steps.CalcExistingResinVolumes = CalcExistingResinVolumes;
  steps.RunPolishExisting = RunPolishExisting;
  steps.CalcPolishExisting = CalcPolishExisting;
  steps.CalcScavengerExisting = CalcScavengerExisting;
  steps.CalcWacExisting = CalcWacExisting;
  steps.CalcSoftSacExisting = CalcSoftSacExisting;
  steps.CalcSacExisting = CalcSacExisting;
  steps.CalcCationTrainExisting = CalcCationTrainExisting;
  steps.CalcSbaExisting = CalcSbaExisting;
  steps.CalcNitrateExisting = CalcNitrateExisting;
  steps.CalcDealkSbaExisting = CalcDealkSbaExisting;
  steps.CalcWbaExisting = CalcWbaExisting;
  steps.CalcAnionTrainExisting = CalcAnionTrainExisting;
  // The two train steps are looked up when the balance calls them, not when it is joined, so a
  // step replaced afterwards is the one that runs, and an unset one is reported by RunStep.
  steps.BalanceExistingRuns = [&steps](DesignContext& ctx) {
    ExistingRegenCalls calls;
    calls.CalcCationTrain = [&steps](DesignContext& c) { RunStep(steps.CalcCationTrainExisting, c); };
    calls.CalcAnionTrain = [&steps](DesignContext& c) { RunStep(steps.CalcAnionTrainExisting, c); };
    // A changed acid step re-runs the SAC part of the cation train, a changed WAC flow its loop.
    calls.RecalcCationTrain = CalcTrainSacPartExisting;
    calls.ScanCationTrain = RunCationTrainLoopExisting;
    BalanceExistingRuns(ctx, calls);
  };
}

}  // namespace plz::design
