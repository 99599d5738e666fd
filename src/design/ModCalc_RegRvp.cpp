// The regeneration of a plant on given vessels: sequence, convergence, balancing, totals and the
// result block.
#include "design/ModCalc_RegRvp.h"

#include <cmath>
#include <vector>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/MessageCatalogue.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/LayoutCheck.h"
#include "design/ModCalc_SACrvp.h"
#include "design/ModCalc_SBArvp.h"
#include "design/RegenBlock.h"
#include "design/ResinSlots.h"
#include "design/StepCall.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::design {
namespace {

using core::CheckedDiv;
using core::PickSmallerNonZero;
namespace p = core::process;
namespace warn = core::StoWarn;
namespace sz = core::StoSizVa;

// One mixed-bed layout on either side is enough to make the whole line a mixed-bed line. The
// sequence, the totals and the stored result block branch on this answer, so they have to keep
// asking the same question.
bool MixedBedLine(const core::PlantConfig& c) {
  return core::layout::IsMixedBed(c.CationLayout) || core::layout::IsMixedBed(c.AnionLayout);
}

// The acid the water through the WAC takes, added once to the amount the evaluation left.
void AddWacWaterAcid(DesignContext& ctx, double& unitAmount) {
  // The passes call this repeatedly on the same unit record, so the addition must not pile up. If
  // an evaluation left 100 and the water takes 5, 105 is written. The next pass finds 105,
  // recognises its own value and keeps 100 as the base, so a new share of 6 gives 106 and not 111.
  RegenRvp& r = ctx.Records.RegenRvp;
  const auto& s = ctx.State;
  // An amount other than the one written last comes from a new evaluation of the unit.
  if (unitAmount != r.AcidWithWacWater) r.AcidBeforeWacWater = unitAmount;
  // Throughput times alkalinity times equivalent weight, divided by 1000: an extra throughput of
  // 10 at alkalinity 5 and equivalent weight 36.5 adds 1.825. With no extra throughput the amount
  // falls back to the base.
  r.CationRegenerantAmount =
      r.WacExtraThroughput * s.FeedWater.MAlkalinity * ctx.Records.NeutralBalance.AcidEqWeight / 1000 +
      r.AcidBeforeWacWater;
  unitAmount = r.CationRegenerantAmount;
  // Remembering the written amount is what lets the next call tell its own result from a fresh
  // evaluation. Changing unitAmount after this line without updating this field would make the sum
  // count as a new base.
  r.AcidWithWacWater = unitAmount;
}

// Interval between two regenerations of a unit and its net flow.
void Interval(DesignContext& ctx, double net, double& interval, double& netFlow) {
  // The interval counts the regeneration water as produced too, while the net flow spreads only
  // the net throughput over that interval. With MinutesUs 60, a net flow of 10, a net throughput
  // of 5400 and a line addition of 600, the interval is 6000 / 600 = 10 and the unit's net flow is
  // 5400 / 600 = 9. LineGrossAddition must therefore be final before this is called.
  const auto& s = ctx.State;
  const double mu = static_cast<double>(s.UnitSystem.MinutesUs);
  const double f = mu * s.PlantInput.NetFlow;
  core::StepGuard step(ctx.Host.Skips());
  step.Run([&] { interval = CheckedDiv(net + ctx.Records.RegenRvp.LineGrossAddition, f); });
  step.Run([&] { netFlow = CheckedDiv(net, mu * interval); });
}

}  // namespace

// ---------------------------------------------------------------- results

void ClearExistingRegenResults(DesignContext& ctx) {
  // Clears the volumes of one regeneration and the Running flag. Net throughputs, intervals,
  // regenerant amounts and vessel areas are left as they are, so this does not replace the full
  // reset in StartExistingRegeneration.
  RegenRvp& r = ctx.Records.RegenRvp;
  r.SacGrossAddition = r.SbaGrossAddition = r.WacGrossAddition = r.WbaGrossAddition = 0;
  r.LineGrossAddition = r.DecationizedWaterVolume = r.RawWaterVolume = 0;
  r.WacCompactionWater = r.SacCompactionWater = 0;
  r.LayeredCationCompactionWater = r.WbaCompactionWater = r.SbaCompactionWater = r.LayeredAnionCompactionWater = 0;
  r.AcidStepVolume = {};
  r.WacExtraThroughput = 0;
  r.CationDisplacementVolume = r.CationRinseVolume = r.WacDisplacementVolume = r.WacRinseVolume = 0;
  r.CausticSolutionVolume = 0;
  r.AnionDisplacementVolume = r.AnionRinseVolume = 0;
  r.WacBackwashWater = r.SacBackwashVolume = r.LayeredCationBackwash = 0;
  r.DsnChemicalVolume = 0;
  r.Running = core::FlagFalse;
}

// Gathers the fields of the regeneration record into one value list and writes them as a block.
// The convergence check calls it after each pass, so the stored results follow the latest pass
// even when the sequence stops at its limit.
void SaveExistingRegenResults(DesignContext& ctx) {
  const RegenRvp& r = ctx.Records.RegenRvp;
  const auto& c = ctx.State.PlantConfig;
  const bool mixedBed = MixedBedLine(c);
  const PolishRvp& pr = ctx.Records.PolishRvp;
  // One store record serves two kinds of vessel: layouts below WacSacLayered report the SAC
  // backwash, the others the backwash of the layered bed. The layered value also goes to a record
  // of its own further down.
  const double rec56 =
      c.CationLayout < core::cation_layout::WacSacLayered ? r.SacBackwashVolume : r.LayeredCationBackwash;
  // With Strativ or Ufd this backwash record carries the SBA compaction water. Otherwise the
  // layout chooses: up to WbaSba the SBA backwash, above it the layered bed's. The regeneration
  // system is tested first, so it wins over the layout.
  const double rec57 = (c.AnionRegenSys == core::regen::Strativ || c.AnionRegenSys == core::regen::Ufd)
                           ? r.SbaCompactionWater
                       : c.AnionLayout <= core::anion_layout::WbaSba ? r.SbaBackwashWater
                                                                     : r.LayeredAnionBackwash;
  namespace rv = core::StoRegVa;
  // The list starts with the values shared through CommonRegenValues, and the entries particular
  // to given vessels are appended. A new record for given vessels belongs in the second group.
  std::vector<RegenValue> values = CommonRegenValues(r);
  values.insert(values.end(), {
                                  // The design's throughputs, resin volumes and capacities are no results of given
                                  // vessels: their records are cleared.
                                  {rv::WacThroughput, 0},
                                  {rv::WacResinVolume, 0},
                                  {rv::SacThroughput, 0},
                                  {rv::SacResinVolume, 0},
                                  {rv::WbaThroughput, 0},
                                  {rv::WbaResinVolume, 0},
                                  {rv::SbaThroughput, 0},
                                  {rv::SbaResinVolume, 0},
                                  {rv::PolishSacVolume, mixedBed ? pr.SacVolume : 0},
                                  {rv::PolishSbaVolume, mixedBed ? pr.SbaVolume : 0},
                                  {rv::WacOperatingCapacity, 0},
                                  {rv::WbaOperatingCapacity, 0},
                                  {rv::AnionPairCapacity, 0},
                                  {rv::SacBackwashVolume, rec56},
                                  {rv::SbaBackwashVolume, rec57},
                                  {rv::WacNetThroughputExisting, r.WacNetThroughput},
                                  {rv::SacNetThroughputExisting, r.SacNetThroughput},
                                  {rv::WbaNetThroughputExisting, r.WbaNetThroughput},
                                  {rv::SbaNetThroughputExisting, r.SbaNetThroughput},
                                  {rv::PotentialThroughput1, r.CationPotential},
                                  {rv::PotentialThroughput2, r.AnionPotential},
                                  {rv::WacRegenIntervalExisting, r.WacInterval},
                                  {rv::SacRegenIntervalExisting, r.SacInterval},
                                  {rv::WbaRegenIntervalExisting, r.WbaInterval},
                                  {rv::SbaRegenIntervalExisting, r.SbaInterval},
                                  {rv::WacVolumeAddition, r.WacVolume},
                                  {rv::SacVolumeAddition, r.SacVolume},
                                  {rv::WbaVolumeAddition, r.WbaVolume},
                                  {rv::SbaVolumeAddition, r.SbaVolume},
                                  {rv::SacNetFlowExisting, r.SacNetFlow},
                                  {rv::WacNetFlowExisting, r.WacNetFlow},
                                  {rv::SbaNetFlowExisting, r.SbaNetFlow},
                                  {rv::WbaNetFlowExisting, r.WbaNetFlow},
                                  {rv::LayeredCationBackwashExisting, r.LayeredCationBackwash},
                                  {rv::NaohConcentration2Existing, r.NaohConcentration[2]},
                              });
  // One write; a value the store refuses ends the calculation with its error.
  ctx.Stores.WriteRegenValues(1, RegenBlock(values));
}

// ---------------------------------------------------------------- sequence

void StartExistingRegeneration(DesignContext& ctx) {
  // Prepares the regeneration record for a sequence in three stages: values that survive once Done
  // is set, volumes cleared on each start, and then the amounts and vessel areas copied from the
  // unit records. It has to run before RunExistingRegenSequence, which relies on the copied
  // amounts and on the cleared volumes.
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  RegenRvp& r = d.RegenRvp;
  auto& st = ctx.Stores;
  // Done is set at the end of BalanceRuns. Until then each start also wipes throughputs,
  // intervals, concentrations, block water and the change flags; afterwards a start keeps them and
  // resets just the volumes below.
  if (!core::IsSet(r.Done)) {
    r.WacNetThroughput = r.SacNetThroughput = r.WbaNetThroughput = r.SbaNetThroughput = 0;
    r.WacInterval = r.SacInterval = r.WbaInterval = r.SbaInterval = 0;
    r.WacExtraThroughput = r.CationRegenerantAmount = r.AnionRegenerantAmount = r.BrineAmount = 0;
    r.WacBackwashWater = r.LayeredCationBackwash = r.DsnChemicalVolume = r.WacAcidTime = 0;
    r.AcidThroughWacConcentration = r.NaohInjectionVelocity = r.NaohInjectionFlowRate = r.NaohInjectionTime = 0;
    r.ThoroughfareNaoh = r.BlockWaterVolumeCation = r.BlockWaterVolumeAnion = 0;
    r.SacBackwashVolume = r.WbaBackwashWater = r.SbaBackwashWater = r.LayeredAnionBackwash = 0;
    r.CationVesselArea = r.AnionVesselArea = 0;
    r.AcidInjectionVelocity = 0;
    r.AcidStepConcentration = r.AcidStepTime = r.StepFlow = r.StepVelocity = r.AcidStepFlow = {};
    r.AcidStepChanged = r.WacBvhChanged = r.Running = core::FlagFalse;
    // The WAC steps, the mixed bed's backwash and the brine injection of an earlier plant are none
    // of this one's.
    r.WacDisplacementVolume = r.WacRinseVolume = r.WacExchangedLoad = r.SoftWacAcidAmount = 0;
    r.MbBackwashWater = r.DsnChemicalFlow = r.DsnChemicalTime = 0;
    for (std::int16_t flag : {warn::NaclConcentrationLow, warn::AcidConcentrationLow, warn::NaohConcentrationLow,
                              warn::WbaOrganicCritical}) {
      st.WriteWarnFlag(flag, 0);
    }
  }
  core::StepGuard step(ctx.Host.Skips());
  // From here the regeneration counts as running. The SAC and SBA re-evaluations of the balancing
  // turn the flag off again before they call the unit, and the next start turns it back on.
  r.Running = core::FlagTrue;
  // These volumes are cleared whether or not Done is set, since a volume of the last sequence
  // whose step does not run this time would otherwise enter the water totals.
  r.SacGrossAddition = r.SbaGrossAddition = r.WacGrossAddition = r.WbaGrossAddition = 0;
  r.LineGrossAddition = r.DecationizedWaterVolume = r.RawWaterVolume = 0;
  r.SacCompactionWater = r.WacCompactionWater = r.WacExtraThroughput = 0;
  r.CationDisplacementVolume = r.CationRinseVolume = r.AnionDisplacementVolume = r.AnionRinseVolume = 0;
  r.WacBackwashWater = r.LayeredCationBackwash = r.SacBackwashVolume = 0;
  r.LayeredCationCompactionWater = r.WbaCompactionWater = r.SbaCompactionWater = r.LayeredAnionCompactionWater = 0;
  r.AcidStepVolume = {};
  r.CausticSolutionVolume = 0;

  const std::int16_t process = s.RunState.ProcessCode;
  const std::int16_t cl = c.CationLayout;
  const std::int16_t al = c.AnionLayout;
  // The order of the tests matters. A single SAC outside softening is taken first, then the
  // combined process, whose layout may also be a single SAC, and then softening. Moving the
  // general SAC branch up would give the combined process a brine amount but no acid for its WAC.
  if (core::layout::IsColumnLine(cl)) {
    if (cl == core::cation_layout::Sac && process != p::Softening) {
      step.Run([&] { r.CationRegenerantAmount = d.SacRvp.RegenerantAmount; });
      step.Run([&] { r.CationVesselArea = st.ReadSizeValue(sz::SacArea); });
    } else if (process == p::DealkalisationSoftening) {
      step.Run([&] { r.CationRegenerantAmount = d.WacRvp.RegenerantAmount; });
      step.Run([&] { r.BrineAmount = d.SoftSacRvp.RegenerantAmount; });
      step.Run([&] { r.CationVesselArea = st.ReadSizeValue(sz::SacArea); });
      // The combined process has two regenerants, acid for the WAC and brine for the SAC.
      // CationVesselArea holds the SAC vessel here, so a separate WAC vessel needs its own area
      // field.
      if (cl == core::cation_layout::WacSac) step.Run([&] { r.WacVesselArea = st.ReadSizeValue(sz::WacArea); });
    } else if (cl == core::cation_layout::Sac) {
      step.Run([&] { r.BrineAmount = d.SoftSacRvp.RegenerantAmount; });
      step.Run([&] { r.CationVesselArea = st.ReadSizeValue(sz::SacArea); });
    } else if (cl == core::cation_layout::Wac) {
      step.Run([&] { r.CationRegenerantAmount = d.WacRvp.RegenerantAmount; });
      step.Run([&] { r.CationVesselArea = st.ReadSizeValue(sz::WacArea); });
    } else {
      // A train has one acid amount for both of its resins, so it comes from the train record and
      // not from the single units. The area is that of the layered vessel for layouts above WacSac
      // and of the SAC vessel for the others.
      step.Run([&] { r.CationRegenerantAmount = d.CationTrainRvp.AcidAmount; });
      step.Run(
          [&] { r.CationVesselArea = st.ReadSizeValue(cl > core::cation_layout::WacSac ? sz::LbcArea : sz::SacArea); });
    }
  }
  // The same pattern for the anion side. An SBA used for nitrate removal or dealkalisation is
  // regenerated with brine, so its amount goes to BrineAmount and the caustic amount is not
  // touched; these two cases have to be tested before the general SBA.
  if (core::layout::IsColumnLine(al)) {
    if (al == core::anion_layout::Sba && process == p::NitrateRemoval) {
      step.Run([&] { r.BrineAmount = d.NitrateRvp.RegenerantAmount; });
      step.Run([&] { r.AnionVesselArea = st.ReadSizeValue(sz::SbaArea); });
    } else if (al == core::anion_layout::Sba && process == p::DealkalisationSba) {
      step.Run([&] { r.BrineAmount = d.DealkSbaRvp.RegenerantAmount; });
      step.Run([&] { r.AnionVesselArea = st.ReadSizeValue(sz::SbaArea); });
    } else if (al == core::anion_layout::Sba) {
      step.Run([&] { r.AnionRegenerantAmount = d.SbaRvp.RegenerantAmount; });
      step.Run([&] { r.AnionVesselArea = st.ReadSizeValue(sz::SbaArea); });
    } else if (al == core::anion_layout::Wba) {
      step.Run([&] { r.AnionRegenerantAmount = d.WbaRvp.RegenerantAmount; });
      step.Run([&] { r.AnionVesselArea = st.ReadSizeValue(sz::WbaArea); });
    } else {
      step.Run([&] { r.AnionRegenerantAmount = d.AnionTrainRvp.CausticAmount; });
      step.Run(
          [&] { r.AnionVesselArea = st.ReadSizeValue(al > core::anion_layout::WbaSba ? sz::LbaArea : sz::SbaArea); });
    }
  }
  // A working mixed bed on either side sets the amounts of both regenerants, and both areas are
  // the same, because the two resins share one vessel.
  if (cl == core::layout::WorkingMixedBed || al == core::layout::WorkingMixedBed) {
    step.Run([&] { r.CationRegenerantAmount = d.PolishRvp.AcidAmount; });
    step.Run([&] { r.AnionRegenerantAmount = d.PolishRvp.CausticAmount; });
    step.Run([&] { r.CationVesselArea = r.AnionVesselArea = st.ReadSizeValue(sz::MbArea); });
  }
}

namespace {

// One pass over the regenerant steps: injection and rinse of the cation side, then of the anion
// side, then the water totals. The totals come last because they add up the volumes the steps have
// just left; the throughputs and intervals they derive would otherwise belong to the pass before.
void RunPass(DesignContext& ctx) {
  const auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  const std::int16_t process = s.RunState.ProcessCode;
  if (core::layout::HasStage(c.CationLayout)) {
    if (process == p::Softening) {
      CalcExistingBrineRegeneration(ctx);
    } else if (process == p::DealkalisationSoftening) {
      // Both regenerations are needed here: brine for the SAC and acid for the WAC. This is the
      // one branch in which a single pass calculates two regenerants for the cation side.
      CalcExistingBrineRegeneration(ctx);
      CalcExistingWacAcidRegeneration(ctx);
    } else if (c.CationLayout == core::cation_layout::Wac) {
      CalcExistingWacAcidRegeneration(ctx);
    } else {
      if (c.AcidType == core::acid::Hcl) {
        CalcExistingHclRegeneration(ctx);
      } else if (c.AcidType == core::acid::SulfuricConstant) {
        CalcExistingSulfuricConstantRegeneration(ctx);
      } else {
        CalcExistingSulfuricStepwiseRegeneration(ctx);
      }
      // Layouts above a single SAC also contain WAC resin, so the WAC calculation follows
      // whichever of the three acid variants ran. The working mixed bed is excluded although its
      // layout code may pass the first test.
      if (c.CationLayout > core::cation_layout::Sac && c.CationRegenSys != core::regen::WorkingMixedBed)
        CalcExistingWacAcidRegeneration(ctx);
    }
    if (process == p::DealkalisationSoftening && c.CationLayout == core::cation_layout::WacSac)
      CalcExistingWacRinseProcess5(ctx);
    CalcExistingCationRinse(ctx);
  }
  if (core::layout::HasStage(c.AnionLayout)) {
    if (process == p::NitrateRemoval || process == p::DealkalisationSba) {
      CalcExistingBrineRegeneration(ctx);
    } else {
      CalcExistingNaohInjection(ctx);
    }
    CalcExistingAnionRinse(ctx);
  }
  CalcExistingRegenTotals(ctx);
}

}  // namespace

// Compaction and backwash are calculated once, before the passes, while injection, rinse and
// totals are repeated until the check is satisfied. The volumes of the first group must therefore
// survive a pass, so RunPass must not clear them.
void RunExistingRegenSequence(DesignContext& ctx, const ExistingRegenCalls& calls) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  RegenRvp& r = ctx.Records.RegenRvp;
  r.GrossFlowRate = s.PlantInput.NetFlow;
  // The concentration warnings are cleared once for each sequence, before the first step, so a
  // warning raised for an earlier dosage does not outlive a recalculation in which it no longer
  // applies.
  for (std::int16_t flag : {warn::NaclConcentrationLow, warn::AcidConcentrationLow, warn::NaohConcentrationLow}) {
    ctx.Stores.WriteWarnFlag(flag, 0);
  }
  // A mixed bed is a single vessel, so one backwash call covers both resins and no compaction is
  // calculated for it.
  if (MixedBedLine(c)) {
    CalcExistingAnionBackwash(ctx);
  } else {
    if (core::layout::HasStage(c.CationLayout)) {
      // Only Strativ and Ufd have a compaction step, and it is calculated ahead of the backwash on
      // both sides.
      if (c.CationRegenSys == core::regen::Strativ || c.CationRegenSys == core::regen::Ufd)
        CalcExistingCationCompaction(ctx);
      CalcExistingCationBackwash(ctx);
    }
    if (core::layout::HasStage(c.AnionLayout)) {
      if (c.AnionRegenSys == core::regen::Strativ || c.AnionRegenSys == core::regen::Ufd)
        CalcExistingAnionCompaction(ctx);
      CalcExistingAnionBackwash(ctx);
    }
  }
  // The check stands before the limit, so the last permitted pass can still end as converged
  // without a warning. If it does not, its results are kept and the warning is set. PassCount
  // starts at 1 and equals the number of passes made.
  for (int pass = 1;; ++pass) {
    r.PassCount = static_cast<std::int16_t>(pass);
    RunPass(ctx);
    if (CheckExistingRegenConvergence(ctx, calls)) break;
    if (pass >= kMaxExistingRegenPasses) {
      ctx.Stores.WriteWarnFlag(warn::RegenerationNotConverged, 1);
      break;
    }
  }
  // After the passes, because load and run capacity may still change during them. Both conditions
  // must hold: with a maximum of 10 the load has to exceed 8, and the run capacity must not be
  // above 400. The flag is also written as 0, which removes a warning from an earlier calculation.
  if (Train(c.AnionLayout)) {
    const AnionTrainRvp& t = ctx.Records.AnionTrainRvp;
    double maxOrg = 0;
    core::StepGuard step(ctx.Host.Skips());
    step.Run([&] {
      auto& m = ctx.Slots.Wba.Get<resins::WbaResinModel>();
      maxOrg = m.MaxOrgWBA;
    });
    const bool critical = t.WbaOrganicLoad > 0.8 * maxOrg && t.WbaRunCapacity <= 400;
    ctx.Stores.WriteWarnFlag(warn::WbaOrganicCritical, critical ? 1 : 0);
  }
}

// Not a pure test: it stores the pass, and where acid steps or specific flow have moved it re-runs
// the cation unit. True means that the pass agrees with the unit it was calculated from; false
// asks the sequence for another pass with the new unit results.
bool CheckExistingRegenConvergence(DesignContext& ctx, const ExistingRegenCalls& calls) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  RegenRvp& r = d.RegenRvp;
  bool stable = true;
  if (core::scavenger::IsPlaced(c.ScavengerPos)) CalcExistingScavengerRegenWater(ctx);
  // Stored before the re-runs below, so the block describes the pass just completed. If a re-run
  // changes the unit, the following pass writes its own block.
  SaveExistingRegenResults(ctx);
  r.Balancing = core::FlagTrue;
  // A re-run that leaves the amount and the throughput as they were changes nothing the
  // regeneration depends on: the pass stands.
  const auto moved = [](double before, double after) { return std::fabs(after - before) > 1e-9 * std::fabs(after); };
  if (s.RunState.ProcessCode != p::Softening && c.CationLayout == core::cation_layout::Sac &&
      core::IsSet(r.AcidStepChanged)) {
    // The evaluation overwrites these two fields, so the old figures must be copied first. The
    // comparison is relative to the new value: 100 becoming 100.001 counts as moved, a difference
    // in the last digits does not, and two zeros count as equal.
    const double amount = d.SacRvp.RegenerantAmount, throughput = d.SacRvp.Throughput;
    RunSacServiceExisting(ctx);
    if (moved(amount, d.SacRvp.RegenerantAmount) || moved(throughput, d.SacRvp.Throughput)) stable = false;
  }
  // The rest compares the acid flow through the WAC of a train with the one assumed in the train's
  // design, so single units are finished here.
  if (!Train(c.CationLayout)) return stable;
  CationTrainRvp& t = d.CationTrainRvp;
  // Changed acid steps take precedence over the flow comparison: the train is recalculated and its
  // acid amount and throughput decide alone. Without a recalculation callback nothing can move, so
  // the result so far stands.
  if (core::IsSet(r.AcidStepChanged)) {
    if (!calls.RecalcCationTrain) return stable;
    const double amount = t.AcidAmount, throughput = t.Throughput;
    calls.RecalcCationTrain(ctx);
    return !(moved(amount, t.AcidAmount) || moved(throughput, t.Throughput));
  }
  if (c.AcidType == core::acid::Hcl) return stable;
  const double f1 = r.StepFlow[1], f2 = r.StepFlow[2], f3 = r.StepFlow[3];
  const double v = r.WacVolume;
  // Without WAC resin or acid through it there is no specific flow to compare.
  if (!(v > 0) || (f1 == 0 && f2 == 0 && f3 == 0)) return stable;
  // Averages the specific flow over the steps that count. The first step is left out as soon as a
  // third exists, and the divisor is 2 if there is a second step. With 2 volumes of resin and a
  // SpecificFlow of 1, flows of 20, 0, 0 give 10; 20, 30, 0 give (10 + 15) / 2 = 12.5; 20, 30, 40
  // give (15 + 20) / 2 = 17.5.
  const double a = f3 == 0 ? f1 / v : 0;
  const double n = f2 != 0 ? 2 : 1;
  const double bvh = (a + f2 / v + f3 / v) / n / static_cast<double>(s.UnitSystem.SpecificFlow);
  // Also protects the division by bvh in the next test.
  if (!(bvh > 0)) return stable;
  // The tolerance is 5 % of the newly found flow. For 12.5 a stored 12 is close enough (0.04),
  // while a stored 11.8 (0.056) calls for a new scan. Without a scan callback the difference is
  // accepted.
  if (std::fabs(bvh - t.WacRegenBvh) / bvh > 0.05 && calls.ScanCationTrain) {
    // Must be stored before the scan. The next pass compares against this value, and with the old
    // one left in place the same difference would be found again and the passes would run to their
    // limit.
    t.WacRegenBvh = bvh;
    r.WacBvhChanged = core::FlagTrue;
    r.Balancing = core::FlagFalse;
    calls.ScanCationTrain(ctx);
    return false;
  }
  return stable;
}

// ---------------------------------------------------------------- totals

void CalcExistingUnitGrossAdditions(DesignContext& ctx) {
  // Derives how much regeneration water each unit has to treat in addition to its net throughput.
  // CalcExistingRegenTotals calls it after the three line totals are complete and subtracts the
  // results from the unit throughputs, so a volume missing here appears as net production.
  const auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  RegenRvp& r = ctx.Records.RegenRvp;
  const std::int16_t process = s.RunState.ProcessCode;
  const double acidSteps = r.AcidStepVolume[1] + r.AcidStepVolume[2] + r.AcidStepVolume[3];
  if (process == p::DealkalisationWac || process == p::SofteningWac || process == p::BrackishSoftening) {
    r.WacGrossAddition = r.CationRinseVolume + r.CationDisplacementVolume;
  }
  // In the combined process the WAC has rinse and displacement volumes of its own, while the
  // cation volumes below belong to the SAC.
  if (process == p::DealkalisationSoftening) r.WacGrossAddition = r.WacRinseVolume + r.WacDisplacementVolume;
  if (process == p::Softening || process == p::DealkalisationSoftening) {
    // The brine dilution water loads the SAC only when softened water is used for it, since that
    // water has passed through the unit. Raw water taken for the same purpose has not.
    r.SacGrossAddition = r.CationRinseVolume + r.CationDisplacementVolume +
                         (s.RegenInput.RegenWater == core::regen_water::Softened ? r.DsnChemicalVolume : 0);
    return;
  }
  if (process == p::DealkalisationWac || process == p::SofteningWac || process == p::BrackishSoftening) {
    return;
  }
  // Starts from all the water of the regeneration and takes away the shares that do not count
  // against the unit. With totals of 10, 50 and 40, a SAC backwash of 20 and co-flow acid steps of
  // 15, the SAC is left with 65 and the WAC, from which the acid steps are not deducted, with 80.
  const double total = r.LineGrossAddition + r.DecationizedWaterVolume + r.RawWaterVolume;
  r.SacGrossAddition = total - (c.CationRegenSys == core::regen::CoFlow ? acidSteps : 0) - r.WacExtraThroughput -
                       r.SacBackwashVolume - r.WacBackwashWater - r.BlockWaterVolumeCation;
  r.WacGrossAddition =
      total - r.WacBackwashWater - r.WacExtraThroughput - r.SacBackwashVolume - r.BlockWaterVolumeCation;
  const double anionBackwash = r.WbaBackwashWater + r.SbaBackwashWater + r.LayeredAnionBackwash;
  const double coflowCaustic = c.AnionRegenSys == core::regen::CoFlow ? r.CausticSolutionVolume : 0;
  // The anion units do not treat raw water, so their sum holds product and decationized water. In
  // a mixed bed the raw water enters the same vessel as the anion resin and is added back in the
  // next statement.
  const double product = r.LineGrossAddition + r.DecationizedWaterVolume;
  r.SbaGrossAddition =
      product + (MixedBedLine(c) ? r.RawWaterVolume : 0) - anionBackwash - coflowCaustic - r.BlockWaterVolumeAnion;
  r.WbaGrossAddition = product - anionBackwash - coflowCaustic - r.BlockWaterVolumeAnion;
}

// Sorts the volumes of all steps by the water they are made with, then turns them into gross
// additions, net throughputs, intervals and the run time of the plant. It reads what the steps of
// this pass and the backwash and compaction before the passes left in the record.
void CalcExistingRegenTotals(DesignContext& ctx) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  const auto& u = s.UnitSystem;
  DesignRecords& d = ctx.Records;
  RegenRvp& r = d.RegenRvp;
  const std::int16_t process = s.RunState.ProcessCode;
  const std::int16_t cl = c.CationLayout;
  const std::int16_t al = c.AnionLayout;
  // These are references into the record, so each addition below changes the stored totals
  // directly. They have to be set back to zero on entry, or the volumes of the previous pass would
  // be counted again.
  double& demin = r.LineGrossAddition;
  double& decat = r.DecationizedWaterVolume;
  double& raw = r.RawWaterVolume;
  demin = decat = raw = 0;
  const double acidSteps = r.AcidStepVolume[1] + r.AcidStepVolume[2] + r.AcidStepVolume[3];
  // Water-block additions.
  if (r.BlockWaterVolumeCation != 0) {
    if (c.CationRegenSys == core::regen::WaterBlock) {
      r.BlockWaterVolumeCation += 1.3 * r.CationDisplacementVolume;
    } else if (cl == core::layout::WorkingMixedBed) {
      r.BlockWaterVolumeCation += r.CationDisplacementVolume;
    }
  }
  if (r.BlockWaterVolumeAnion != 0) {
    if (c.AnionRegenSys == core::regen::WaterBlock) {
      r.BlockWaterVolumeAnion += 1.3 * r.AnionDisplacementVolume;
    } else if (al == core::layout::WorkingMixedBed) {
      r.BlockWaterVolumeAnion += r.AnionDisplacementVolume;
    }
  }
  const double cationBackwash = r.WacBackwashWater + r.SacBackwashVolume + r.LayeredCationBackwash;
  const double anionBackwash = r.WbaBackwashWater + r.SbaBackwashWater + r.LayeredAnionBackwash;
  if (!MixedBedLine(c)) {
    // The compaction water is charged to the source the engineer selected: 1 is product water, 2
    // decationized water and any other value raw water. On the anion side there is no raw water
    // choice, so anything but 1 means decationized.
    if (c.CationRegenSys != core::regen::CoFlow) {
      const double compaction = r.WacCompactionWater + r.SacCompactionWater + r.LayeredCationCompactionWater;
      (s.RegenInput.CationCompactWater == 1 ? demin : s.RegenInput.CationCompactWater == 2 ? decat : raw) += compaction;
    }
    if (c.AnionRegenSys != core::regen::CoFlow) {
      const double compaction = r.WbaCompactionWater + r.SbaCompactionWater + r.LayeredAnionCompactionWater;
      (s.RegenInput.AnionCompactWater == 1 ? demin : decat) += compaction;
    }
    // Without co-flow, acid dilution and displacement take product water, while backwash, rinse,
    // block water and the WAC extra throughput take raw water. In co-flow all of it is raw water,
    // which is the last branch.
    if (c.CationRegenSys != core::regen::CoFlow && process != p::Softening) {
      demin += acidSteps + r.CationDisplacementVolume;
      raw += cationBackwash + r.WacExtraThroughput + r.CationRinseVolume + r.BlockWaterVolumeCation;
    } else if (process == p::Softening && c.CationRegenSys != core::regen::CoFlow) {
      // In softening the product total stands for softened water. Choosing raw water moves all the
      // steps to the raw total; otherwise displacement and brine dilution come from the unit's own
      // product and backwash and rinse remain raw.
      if (s.RegenInput.RegenWater == core::regen_water::Raw) {
        raw += acidSteps + r.CationDisplacementVolume + r.WacExtraThroughput + r.CationRinseVolume +
               r.DsnChemicalVolume + cationBackwash;
      } else {
        raw += r.WacBackwashWater + r.SacBackwashVolume + r.CationRinseVolume;
        demin += r.CationDisplacementVolume + r.DsnChemicalVolume;
      }
    } else {
      raw += acidSteps + r.CationDisplacementVolume + r.WacExtraThroughput + r.CationRinseVolume + r.DsnChemicalVolume +
             cationBackwash;
    }
    const double anionProduct = r.AnionDisplacementVolume + r.CausticSolutionVolume;
    const double anionRest = anionBackwash + r.AnionRinseVolume + r.BlockWaterVolumeAnion;
    // Caustic dilution and displacement are the part whose source depends on the regeneration
    // system: product water, or decationized water in co-flow. Backwash, rinse and block water are
    // decationized in both cases.
    if (c.AnionRegenSys != core::regen::CoFlow) {
      demin += anionProduct;
      decat += anionRest;
    } else {
      decat += anionProduct + anionRest;
    }
  } else {
    // When both resins are regenerated simultaneously no block water is charged. The volumes are
    // cleared before the sum below, and the gross additions read the cleared values as well.
    if (c.MbRegenMode == core::mb_regen::Simultaneous) r.BlockWaterVolumeAnion = r.BlockWaterVolumeCation = 0;
    // Resin that is ready to use consumes no regeneration water in the plant, so the totals remain
    // zero and the net throughput equals the run of the mixed bed.
    if (core::IsSet(c.ReadyToUse)) {
      raw = demin = 0;
    } else {
      auto& st = ctx.Stores;
      const double a = st.ReadSizeValue(sz::MbArea);
      const double h = st.ReadSizeValue(sz::MbCylHeight);
      const double dia = st.ReadSizeValue(sz::MbDiameter);
      const PolishRvp& pr = d.PolishRvp;
      // The free volume of the vessel from its dimensions as stored (m or ft), in water volume.
      const double free = (0.8 * a * h - (pr.SacVolume + pr.SbaVolume) + 0.2 * h * a + 0.13 * dia * dia * dia) *
                          static_cast<double>(u.Ft3ToM3) * static_cast<double>(u.WaterVolume);
      // The free volume of the vessel is refilled with raw water. With area 2, height 3, diameter
      // 1.6 and 3 volumes of resin it is 4.8 - 3 + 1.2 + 0.53, about 3.53 before the two unit
      // factors.
      raw += r.MbBackwashWater + r.CationRinseVolume + r.AnionRinseVolume + free;
      demin += acidSteps + r.CationDisplacementVolume + r.AnionDisplacementVolume + r.BlockWaterVolumeCation +
               r.BlockWaterVolumeAnion + r.CausticSolutionVolume;
    }
  }
  r.GrossFlowRate = s.PlantInput.NetFlow;
  // A zero interval means that the unit is absent. Clearing all four first keeps units that the
  // branches below do not visit out of the choice of the run time.
  r.WacInterval = r.SacInterval = r.WbaInterval = r.SbaInterval = 0;
  // Needs the three line totals from above, and its results are subtracted from the throughputs
  // below, so it cannot be moved in either direction.
  CalcExistingUnitGrossAdditions(ctx);

  const bool changeWater = core::IsSet(s.RunState.ChangeWater);
  if (core::layout::HasStage(cl)) {
    if (process == p::DealkalisationSoftening) {
      r.WacNetThroughput = d.WacRvp.Throughput - r.WacGrossAddition;
      r.SacNetThroughput = d.SoftSacRvp.Throughput - r.SacGrossAddition;
      Interval(ctx, r.WacNetThroughput, r.WacInterval, r.WacNetFlow);
      Interval(ctx, r.SacNetThroughput, r.SacInterval, r.SacNetFlow);
      // The acid taken up by the water through the WAC is added unless the water is being changed.
      // AddWacWaterAcid writes to the unit record and to the cation amount together, so both agree
      // afterwards.
      if (!changeWater) AddWacWaterAcid(ctx, d.WacRvp.RegenerantAmount);
      r.BrineAmount = d.SoftSacRvp.RegenerantAmount;
    } else if (Train(cl)) {
      r.WacNetThroughput = d.CationTrainRvp.Throughput - r.WacGrossAddition;
      r.SacNetThroughput = d.CationTrainRvp.Throughput - r.SacGrossAddition;
      Interval(ctx, r.WacNetThroughput, r.WacInterval, r.WacNetFlow);
      Interval(ctx, r.SacNetThroughput, r.SacInterval, r.SacNetFlow);
      // For trains the addition is limited to a retrofit. In other cases the cation amount remains
      // as StartExistingRegeneration copied it.
      if (!changeWater && s.RunState.DesignType == core::design_type::Retrofit) {
        AddWacWaterAcid(ctx, d.CationTrainRvp.AcidAmount);
      }
    } else if (cl == core::cation_layout::Sac && process != p::Softening) {
      r.SacNetThroughput = d.SacRvp.Throughput - r.SacGrossAddition;
      Interval(ctx, r.SacNetThroughput, r.SacInterval, r.SacNetFlow);
      // Copied again although the start of the sequence has already done so, because the
      // convergence check may have re-evaluated the unit since. The other single units and the
      // mixed bed refresh their amounts for the same reason.
      r.CationRegenerantAmount = d.SacRvp.RegenerantAmount;
    } else if (process == p::Softening) {
      r.SacNetThroughput = d.SoftSacRvp.Throughput - r.SacGrossAddition;
      Interval(ctx, r.SacNetThroughput, r.SacInterval, r.SacNetFlow);
      r.BrineAmount = d.SoftSacRvp.RegenerantAmount;
    } else if (MixedBedLine(c)) {
      r.SacNetThroughput = d.PolishRvp.CationRun - r.SacGrossAddition;
      Interval(ctx, r.SacNetThroughput, r.SacInterval, r.SacNetFlow);
      r.CationRegenerantAmount = d.PolishRvp.AcidAmount;
    } else if (cl == core::cation_layout::Wac) {
      r.WacNetThroughput = d.WacRvp.Throughput - r.WacGrossAddition;
      Interval(ctx, r.WacNetThroughput, r.WacInterval, r.WacNetFlow);
      r.CationRegenerantAmount = d.WacRvp.RegenerantAmount;
    }
    const auto& fw = s.FeedWater;
    // The exchanged load is alkalinity times throughput by default. A single WAC used for
    // softening removes hardness instead, so the next test replaces the value: with calcium 3,
    // magnesium 1 and a throughput of 500 the load is 2000.
    if (process == p::DealkalisationSoftening || cl == core::cation_layout::Wac)
      r.WacExchangedLoad = fw.MAlkalinity * d.WacRvp.Throughput;
    if (cl == core::cation_layout::Wac && (process == p::SofteningWac || process == p::BrackishSoftening)) {
      r.WacExchangedLoad = (fw.Calcium + fw.Magnesium) * d.WacRvp.Throughput;
    }
  }
  if (core::layout::HasStage(al)) {
    if (al == core::anion_layout::Wba) {
      r.WbaNetThroughput = d.WbaRvp.Throughput - r.WbaGrossAddition;
      r.AnionRegenerantAmount = d.WbaRvp.RegenerantAmount;
    } else if (Train(al)) {
      // A train passes through two chains of branches, here for its WBA and below for its SBA,
      // both with the throughput of the train but with different gross additions.
      r.WbaNetThroughput = d.AnionTrainRvp.Throughput - r.WbaGrossAddition;
    }
    if (al == core::anion_layout::Wba || Train(al)) Interval(ctx, r.WbaNetThroughput, r.WbaInterval, r.WbaNetFlow);
    if (al == core::anion_layout::Sba && process == p::NitrateRemoval) {
      r.SbaNetThroughput = d.NitrateRvp.Throughput - r.SbaGrossAddition;
      r.BrineAmount = d.NitrateRvp.RegenerantAmount;
    } else if (al == core::anion_layout::Sba && process == p::DealkalisationSba) {
      r.SbaNetThroughput = d.DealkSbaRvp.Throughput - r.SbaGrossAddition;
      r.BrineAmount = d.DealkSbaRvp.RegenerantAmount;
    } else if (al == core::anion_layout::Sba) {
      r.SbaNetThroughput = d.SbaRvp.Throughput - r.SbaGrossAddition;
      r.AnionRegenerantAmount = d.SbaRvp.RegenerantAmount;
    } else if (Train(al)) {
      r.SbaNetThroughput = d.AnionTrainRvp.Throughput - r.SbaGrossAddition;
      r.AnionRegenerantAmount = d.AnionTrainRvp.CausticAmount;
    } else if (al == core::layout::WorkingMixedBed) {
      r.SbaNetThroughput = d.PolishRvp.AnionRun - r.SbaGrossAddition;
      r.AnionRegenerantAmount = d.PolishRvp.CausticAmount;
    }
    // Runs for every anion layout, even without an SBA, and so can leave an interval for a unit
    // that does not exist. The lines below set the intervals of absent units to zero before the
    // run time is chosen; they must stay between the two.
    Interval(ctx, r.SbaNetThroughput, r.SbaInterval, r.SbaNetFlow);
    if (cl == core::cation_layout::Sac) r.WacInterval = 0;
    if (al == core::anion_layout::Sba) r.WbaInterval = 0;
    if (al == core::anion_layout::Wba) r.SbaInterval = 0;
    if (MixedBedLine(c)) r.WacInterval = r.WbaInterval = 0;
    // The unit exhausted first ends the run of the plant, and zeros are passed over as absent
    // units. Intervals of 12 for the SAC and 10 for the SBA, with the other two at zero, give a
    // run time of 10.
    s.PlantInput.RunTime = PickSmallerNonZero(PickSmallerNonZero(r.SacInterval, r.WacInterval),
                                              PickSmallerNonZero(r.SbaInterval, r.WbaInterval));
    // The potential of a side is the smaller net throughput of its units. The balancing dialog
    // shows these two figures to the engineer.
    r.CationPotential = PickSmallerNonZero(r.WacNetThroughput, r.SacNetThroughput);
    r.AnionPotential = PickSmallerNonZero(r.WbaNetThroughput, r.SbaNetThroughput);
  } else if (process == p::Softening) {
    s.PlantInput.RunTime = r.SacInterval;
    r.CationPotential = r.SacNetThroughput;
  } else {
    s.PlantInput.RunTime = PickSmallerNonZero(r.SacInterval, r.WacInterval);
    r.CationPotential = PickSmallerNonZero(r.WacNetThroughput, r.SacNetThroughput);
  }
  if (al == core::anion_layout::WbaSba || al == core::anion_layout::WbaSbaPlate ||
      al == core::anion_layout::WbaThenLayered) {
    core::StepGuard step(ctx.Host.Skips());
    step.Run([&] { CheckExistingSilicaRisk(ctx); });
  }
}

// ---------------------------------------------------------------- balancing

namespace {

// Converts a regenerant level into the active unit system. Level steps and minimum dosages are
// multiples of it, so the balancing moves by the same real dosage in either system.
double Rl(const core::DesignState& s) { return static_cast<double>(s.UnitSystem.RegenLevel); }

std::string Figure(const core::DesignState& s, double value) {
  return core::Format(value, "###,##0", core::SeparatorsFor(s.RunState.DecimalSeparator));
}

// The run target with the unit it holds: hours on custom vessels, else water per run.
std::string RunTargetText(const core::DesignState& s) {
  const bool hours = s.RunState.CustomVesselMode != core::custom_vessels::None;
  const bool metric = core::IsSet(s.UnitSystem.Metric);
  return Figure(s, s.PlantInput.RunTarget) + (hours ? " hours" : metric ? " m3" : " gals");
}

// Shows both potentials and the run target and returns the engineer's raw answer. A dialog closed
// without a button also comes back here, so the caller tests for Yes and not for No.
std::int16_t AskBalance(DesignContext& ctx) {
  const auto& s = ctx.State;
  const RegenRvp& r = ctx.Records.RegenRvp;
  ctx.Host.ShowMessageQuoting(
      core::Msg::BalanceExistingThroughputs,
      {{"CationThroughput", Figure(s, r.CationPotential)},
       {"AnionThroughput", Figure(s, r.AnionPotential)},
       {"RunTarget", RunTargetText(s)},
       // A new design on custom vessels has no plant in place yet.
       {"PlantKind", core::IsExistingPlant(s.RunState.DesignType) ? "existing plant" : "the plant"}});
  return ctx.Host.DialogAnswer();
}

// Whether the balancing lowers the level of the longer side (true) or raises the shorter one.
bool DecideReduce(DesignContext& ctx, double cationRun, double anionRun) {
  // Raising the shorter side is possible just for a single SAC or SBA, as ChangeOneLevel shows.
  // The rules therefore settle the cases in which the layout, the leakage or the organic load
  // leaves no choice, and the engineer is asked about what remains.
  const auto& c = ctx.State.PlantConfig;
  auto& st = ctx.Stores;
  const std::int16_t sbaLeak = st.ReadWarnFlag(warn::SbaLeakHighExisting);
  const std::int16_t sacLeak = st.ReadWarnFlag(warn::SacLeakHigh);
  // As soon as one leakage warning is set the question is not asked. One high leakage leads to
  // lowering the longer side; when both flags are 1, the shorter side is raised instead.
  if (sbaLeak != 0 || sacLeak != 0) return !(sbaLeak == 1 && sacLeak == 1);
  const bool anionShorter = anionRun < cationRun;
  if ((Train(c.CationLayout) && !anionShorter) || (c.AnionLayout > core::anion_layout::Sba && anionShorter))
    return true;
  // A single WBA has no level that ChangeOneLevel could move. If it is the shorter side, the
  // cation level has to come down; if it is the longer one, the cation level has to go up.
  if (c.AnionLayout == core::anion_layout::Wba) return anionShorter;
  // With the organic load of the SBA already exceeded, a higher caustic level is not offered and
  // the longer side is lowered.
  if (st.ReadWarnFlag(warn::AnionOrganicLoadExceeded) == 1 && c.AnionLayout == core::anion_layout::Sba) return true;
  // The question names the regenerant of the longer side, NaOH when the runs are equal. Yes lowers
  // that dosage, and any other answer raises the shorter side.
  ctx.Host.ShowMessageQuoting(core::Msg::ChooseDosageChange,
                              {{"DosageSide", anionRun >= cationRun ? std::string("NaOH") : std::string("acid")}});
  return ctx.Host.DialogAnswer() == core::DialogYes;
}

// Evaluates the SAC at the level the caller has put into its record. Both flags are cleared first,
// so the evaluation takes place outside a running regeneration and without asking for design
// parameters.
void ReevaluateSac(DesignContext& ctx) {
  ctx.Records.RegenRvp.Running = core::FlagFalse;
  ctx.State.RunState.AskDesignParams = core::FlagFalse;
  CalcSacExisting(ctx);
}
void ReevaluateSba(DesignContext& ctx) {
  ctx.Records.RegenRvp.Running = core::FlagFalse;
  ctx.State.RunState.AskDesignParams = core::FlagFalse;
  CalcSbaExisting(ctx);
}

// One level step on the side the direction names. True when the pass changed a level or
// re-evaluated a train, or told the engineer why it could not (message 104); false when it left
// every level as it was.
bool ChangeOneLevel(DesignContext& ctx, const ExistingRegenCalls& calls, bool cationLonger) {
  // Reduce selects the side to be moved: the longer one is lowered, or the shorter one raised.
  // Each call makes one step and BalanceRuns regenerates before the next, because the intervals
  // follow from the new regeneration water as well.
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  RegenRvp& r = d.RegenRvp;
  const double rl = Rl(s);
  const bool reduce = core::IsSet(r.ReduceDosage);
  if (cationLonger) {
    // An earlier pass found the anion side longer, so the last step has carried the runs past each
    // other. Balancing stops here; continuing would move the level back and forth around the
    // crossing point.
    if (core::IsSet(r.AnionRunLonger)) {
      r.Balancing = core::FlagFalse;
      return false;
    }
    r.CationRunLonger = core::FlagTrue;
    r.AnionRunLonger = core::FlagFalse;
    if (c.CationLayout == core::cation_layout::Sac && reduce) {
      SacRvp& sac = d.SacRvp;
      // The evaluation replaces a requirement it cannot meet with what it achieves, so the lowered
      // level is held against the requirement in force before it.
      const core::TreatedWaterSpec required = s.TreatedWaterSpec;
      sac.RegenLevel -= rl;
      // Read before the evaluation, on the level just lowered. A step that reaches the minimum is
      // still evaluated and may be kept, but it is the last one.
      const bool last = sac.RegenLevel <= ctx.Slots.Sac.Get<resins::SacResinModel>().f_RegLevSAC_Min();
      ReevaluateSac(ctx);
      if (last) r.Balancing = core::FlagFalse;
      bool changed = true;
      // The lowered level misses the conductivity in force before the step, so the step is undone:
      // old level, old requirement, new evaluation. The requirement is restored a second time
      // because that evaluation may replace it too.
      if (sac.Conductivity > required.AvgConductivity) {
        sac.RegenLevel += rl;
        s.TreatedWaterSpec = required;
        ReevaluateSac(ctx);
        s.TreatedWaterSpec = required;
        r.Balancing = core::FlagFalse;
        changed = false;
      }
      ctx.Stores.WriteRegenValue(core::StoRegVa::SacAcidDosage, sac.RegenLevel);
      return changed;
    }
    // A train has no single level to move here, so it is recalculated through its callback. This
    // counts as a change, and the next regeneration shows how the runs have followed.
    if (Train(c.CationLayout) && reduce) {
      Run(calls.CalcCationTrain, ctx);
      return true;
    }
    if (c.AnionLayout == core::anion_layout::Sba && !reduce) {
      SbaRvp& sba = d.SbaRvp;
      const double raised = sba.RegenLevel + rl;
      // The maximum itself is allowed: with a factor of 1 and a limit of 120, a level of 119 rises
      // to 120, and a further step is refused with a message. The refusal also returns true, since
      // the engineer has been told and needs no second notice.
      if (raised <= ctx.Slots.Sba.Get<resins::SbaResinModel>().f_RegLevSBA_Max()) {
        sba.RegenLevel = raised;
        ReevaluateSba(ctx);
        ctx.Stores.WriteRegenValue(core::StoRegVa::SbaNaohDosage, sba.RegenLevel);
      } else {
        ctx.Host.ShowMessage(core::Msg::DosageCannotIncrease);
        r.Balancing = core::FlagFalse;
      }
      return true;
    }
    // No level can be moved for this layout and direction. Balancing stays set, so the pass limit
    // in BalanceRuns ends the attempts, and the false result leads to the closing notice if no
    // other pass acted.
    return false;
  }
  // The mirror of the test above: the cation side was longer before, so the runs have crossed and
  // balancing ends.
  if (core::IsSet(r.CationRunLonger)) {
    r.Balancing = core::FlagFalse;
    return false;
  }
  r.AnionRunLonger = core::FlagTrue;
  r.CationRunLonger = core::FlagFalse;
  if (c.AnionLayout == core::anion_layout::Sba && reduce) {
    SbaRvp& sba = d.SbaRvp;
    auto& model = ctx.Slots.Sba.Get<resins::SbaResinModel>();
    const double lowered = sba.RegenLevel - rl;
    if (lowered >= model.f_RegLevSBA_Min()) {
      sba.RegenLevel = lowered;
      ReevaluateSba(ctx);
      if (model.LeakSBA > s.TreatedWaterSpec.AvgSilica) {
        sba.RegenLevel += 2.5 * rl;
        r.Balancing = core::FlagFalse;
      }
      ctx.Stores.WriteRegenValue(core::StoRegVa::SbaNaohDosage, sba.RegenLevel);
      return true;
    }
    // The level stays the one last evaluated.
    r.Balancing = core::FlagFalse;
    return false;
  }
  if (Train(c.AnionLayout) && reduce) {
    Run(calls.CalcAnionTrain, ctx);
    return true;
  }
  if (c.CationLayout == core::cation_layout::Sac && !reduce) {
    SacRvp& sac = d.SacRvp;
    // The SAC is raised in steps of 2.5 but lowered in steps of 1. At a factor of 1 a level of 60
    // becomes 62.5, and unlike the SBA the raised level must stay below the maximum and may not
    // equal it.
    const double raised = sac.RegenLevel + 2.5 * rl;
    if (raised < ctx.Slots.Sac.Get<resins::SacResinModel>().f_RegLevSAC_Max()) {
      sac.RegenLevel = raised;
      ReevaluateSac(ctx);
      ctx.Stores.WriteRegenValue(core::StoRegVa::SacAcidDosage, sac.RegenLevel);
    } else {
      ctx.Host.ShowMessage(core::Msg::DosageCannotIncrease);
      r.Balancing = core::FlagFalse;
    }
    return true;
  }
  return false;
}

// Message 72, for the designs whose layout or vessels can still change.
void NoticeRunsApart(DesignContext& ctx) {
  // Limited to the two design types in which layout or vessels can be changed; in the others the
  // call returns without a message.
  const auto& s = ctx.State;
  const RegenRvp& r = ctx.Records.RegenRvp;
  const std::int16_t type = s.RunState.DesignType;
  if (type != core::design_type::Retrofit && type != core::design_type::NewPlantCustomVessels) return;
  ctx.Host.ShowMessageQuoting(core::Msg::ConsiderLayoutChange, {{"CationThroughput", Figure(s, r.CationPotential)},
                                                                {"AnionThroughput", Figure(s, r.AnionPotential)}});
}

// Raises the regenerant of a train to a minimum per volume of resin and recalculates the ratio
// that depends on it. BalanceRuns calls it when the runs are close enough or the passes used up,
// so the minimum is not undone by a later balancing step.
void ApplyMinimumDosages(DesignContext& ctx) {
  const auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  const RegenRvp& r = d.RegenRvp;
  const NeutralBalance& nb = d.NeutralBalance;
  const double rl = Rl(s);
  if (c.CationRegenSys == core::regen::WorkingMixedBed) return;
  const double cationResin = r.SacVolume + r.WacVolume;
  if (Train(c.CationLayout) && cationResin > 0) {
    CationTrainRvp& t = d.CationTrainRvp;
    // The minimum is 30 for hydrochloric and 50 for sulfuric acid. With 2 volumes of resin, a
    // factor of 1 and 50 of hydrochloric acid, the dosage is 25, so the amount is raised to 60.
    const double least = (c.AcidType == core::acid::Hcl ? 30 : 50) * rl;
    if (t.AcidAmount / cationResin < least) {
      t.AcidAmount = least * cationResin;
      // Amount over the equivalent load in percent; the 100000 joins the division by 1000 used for
      // amounts with the factor 100. An amount of 60 at 4 total cations, a throughput of 400 and
      // equivalent weight 36.5 gives about 103.
      t.RegenRatio = CheckedDiv(t.AcidAmount * 100000, s.FeedWater.TotalCations * t.Throughput * nb.AcidEqWeight);
    }
  }
  const double anionResin = r.SbaVolume + r.WbaVolume;
  if (Train(c.AnionLayout) && anionResin > 0) {
    AnionTrainRvp& t = d.AnionTrainRvp;
    // Compared in single precision, so an amount already set to the minimum is not taken as below
    // it because of rounding in the division.
    if (static_cast<float>(t.CausticAmount / anionResin) < static_cast<float>(30 * rl)) {
      t.CausticAmount = anionResin * 30 * rl;
      t.RegenRatio = CheckedDiv(t.CausticAmount * 100000, t.TotalAnions * t.Throughput * nb.NaOHEqWeight);
    }
  }
}

// Regenerates, compares the runs of both sides and moves one level, until the runs agree, a limit
// is met or the engineer declines. The question is asked once, and the choice between lowering and
// raising is made on the first pass and kept.
void BalanceRuns(DesignContext& ctx, const ExistingRegenCalls& calls) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  RegenRvp& r = ctx.Records.RegenRvp;
  core::RunState& run = s.RunState;
  r.Balancing = core::FlagTrue;
  r.BalancePass = 0;
  r.ThoroughfareNaoh = 0;
  bool asked = false;
  // Whether a balancing pass changed anything after the engineer's Yes.
  bool acted = false;
  // Each loop makes one regeneration; besides the balancing passes there are at most the pass
  // that ends the balancing and the one that finds the runs apart.
  for (int loops = 0; core::IsSet(r.Balancing) && c.CationLayout != core::cation_layout::None &&
                      c.AnionLayout != core::anion_layout::None;
       ++loops) {
    // A backstop behind the pass limit: ending is normally a matter of the Balancing flag, and a
    // path that left it set would stop here with a warning.
    if (loops > kMaxRunBalancePasses + 1) {
      ctx.Stores.WriteWarnFlag(warn::DesignLoopNotSettled, 1);
      break;
    }
    StartExistingRegeneration(ctx);
    RunExistingRegenSequence(ctx, calls);
    if (c.CationLayout == core::cation_layout::Sac) r.WacInterval = 0;
    if (c.AnionLayout == core::anion_layout::Sba) r.WbaInterval = 0;
    if (c.AnionLayout == core::anion_layout::Wba) r.SbaInterval = 0;
    if (run.DesignType != core::design_type::NewPlantCustomVessels) run.ScanDone = core::FlagTrue;
    if (run.ScanDone != 0) run.ExistingInfoGiven = core::FlagFalse;
    // These cases need the regeneration but no balancing. Clearing the flag before continue ends
    // the loop at its condition, and the same pattern is used for the other exits below.
    if (run.DesignType == core::design_type::NewPlant || core::IsSet(run.ChangeWater) ||
        run.ScanDone != core::FlagTrue) {
      r.Balancing = core::FlagFalse;
      continue;
    }
    // The run of a side is the shorter interval of its units. Intervals of absent units were set
    // to zero above so that they do not decide it.
    const double cationRun = PickSmallerNonZero(r.SacInterval, r.WacInterval);
    const double anionRun = PickSmallerNonZero(r.SbaInterval, r.WbaInterval);
    const double diff = std::fabs(cationRun - anionRun);
    // The difference must exceed 30 % of both runs, so the longer one is decisive. Runs of 10 and
    // 14 differ by 4, which is below 4.2, and are balanced; 10 and 15 differ by 5, above 4.5, and
    // are left with a notice.
    if (diff > 0.3 * cationRun && diff > 0.3 * anionRun) {
      NoticeRunsApart(ctx);
      r.Balancing = core::FlagFalse;
      continue;
    }
    // Runs within 2 % of the longer one count as equal: 10 and 10.1 are finished, 10 and 10.3 go
    // on. Reaching the pass limit takes the same exit, so the minimum dosages are applied in that
    // case too.
    if (!(diff > 0.02 * cationRun && diff > 0.02 * anionRun && r.BalancePass < kMaxRunBalancePasses)) {
      ApplyMinimumDosages(ctx);
      r.Balancing = core::FlagFalse;
      continue;
    }
    const std::int16_t answer = asked ? core::DialogYes : AskBalance(ctx);
    asked = true;
    // Only Yes balances; No, or the dialog closed without a button, leaves the runs as they are.
    if (answer != core::DialogYes) {
      r.Balancing = core::FlagFalse;
      continue;
    }
    ++r.BalancePass;
    // Decided once, so later passes do not change between lowering one side and raising the other.
    if (r.BalancePass == 1) r.ReduceDosage = DecideReduce(ctx, cationRun, anionRun) ? core::FlagTrue : core::FlagFalse;
    if (ChangeOneLevel(ctx, calls, anionRun < cationRun)) acted = true;
  }
  // A Yes that could change no level (the longer side's unit already misses its quality at the
  // level it has, or its level is at the limit) would otherwise end without a word, the runs as
  // the question gave them: the notice of runs that cannot be balanced says so.
  if (r.BalancePass > 0 && !acted) NoticeRunsApart(ctx);
  // A line with one side never enters the loop above, so this is where its regeneration is
  // calculated. The listed processes and a single WAC get this sequence after the loop in any
  // case.
  const std::int16_t process = run.ProcessCode;
  if (process == p::Softening || process == p::DealkalisationSba || process == p::DealkalisationSoftening ||
      process == p::NitrateRemoval || process == p::OrganicScavenger || c.CationLayout == core::cation_layout::Wac) {
    StartExistingRegeneration(ctx);
    RunExistingRegenSequence(ctx, calls);
  }
  r.Balancing = core::FlagFalse;
  r.ReduceDosage = core::FlagFalse;
  // Marks the carried values as valid, so a later StartExistingRegeneration keeps throughputs,
  // intervals and concentrations instead of clearing them.
  r.Done = core::FlagTrue;
  r.Running = core::FlagFalse;
}

}  // namespace

// The passes store each level they try, but the stored levels stay the engineer's: a later run
// with the same parameters balances again from them, so they are given back however it ends.
void BalanceExistingRuns(DesignContext& ctx, const ExistingRegenCalls& calls) {
  core::WorkingStores& st = ctx.Stores;
  // ChangeOneLevel overwrites these two records, so they have to be read, and the restoring object
  // created, before the balancing starts.
  const double acid = st.ReadRegenValue(core::StoRegVa::SacAcidDosage);
  const double naoh = st.ReadRegenValue(core::StoRegVa::SbaNaohDosage);
  const core::ScopeEnd giveBack(ctx.Host.Skips(), [&st, acid, naoh] {
    st.WriteRegenValue(core::StoRegVa::SacAcidDosage, acid);
    st.WriteRegenValue(core::StoRegVa::SbaNaohDosage, naoh);
  });
  BalanceRuns(ctx, calls);
}

}  // namespace plz::design
