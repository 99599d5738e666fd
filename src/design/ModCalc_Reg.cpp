/*
 * Works out what a regeneration costs in water and chemicals and repeats it with the unit designs
 * until both agree. CalcRegeneration resets the working figures and starts
 * RunRegenerationSequence, whose passes run the step calculations, then the schedule, then the
 * convergence check. The steps leave water volumes in RegenDesign; the schedule turns them into
 * gross throughputs, resin volumes and regenerant amounts; the check compares these with the unit
 * records and re-runs the designs that differ. State passes through ctx.Records and the warning
 * flags in ctx.Stores, so the order of calls matters: the schedule adds up what the steps have
 * just written, and a re-run design changes the vessels that the next steps read.
 */
#include "design/ModCalc_Reg.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/RegenBlock.h"
#include "design/RegenStepsShared.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/StepCall.h"
#include "design/StoredValues.h"
#include "design/TrainCommon.h"
#include "design/TrainVessels.h"
#include "design/UnitFactor.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::design {
namespace {

using core::CheckedDiv;
namespace p = core::process;
namespace warn = core::StoWarn;

using regen_steps::S;

// The tolerance is 0.5 % of the unit design's figure, not of the regeneration's: a design of 1000
// accepts 995 to 1005. With a design figure of 0 nothing but an exact 0 agrees.
bool Within(double regen, double unit) { return std::fabs(regen - unit) <= 0.005 * std::fabs(unit); }
// Whether a train on tuned volumes stands on the water of this regeneration: each gross throughput
// it was sized on is the net throughput and the water the regeneration adds now.
bool SameWater(double grossThroughput, double net, double addition) {
  // Much tighter than Within, since a train already sized on this water should reproduce the sum
  // but for rounding. The floor of 1.0 keeps the tolerance from shrinking to nothing near zero: a
  // sum of 0.2 is allowed 1e-9, a sum of 5000 is allowed 5e-6.
  const double now = net + addition;
  return std::fabs(grossThroughput - now) <= 1e-9 * std::fmax(1.0, std::fabs(now));
}
// A check that is not set counts as passed, so a plant without that check is not held up by it.
bool CheckPasses(const DesignLoops::Check& check, DesignContext& ctx) { return !check || check(ctx); }
// Whether a train with either of its volumes tuned is not yet sized on the water of this
// regeneration: each pair is a gross throughput it was sized on and the water added to it now.
bool TunedOffItsWater(DesignContext& ctx, std::int16_t tuneFirst, std::int16_t tuneSecond,
                      std::pair<double, double> first, std::pair<double, double> second) {
  // With neither volume tuned the answer is false whatever the water is; such a train is judged by
  // its resin volumes in CheckDesignConvergence instead.
  if (!Custom(ctx, tuneFirst) && !Custom(ctx, tuneSecond)) return false;
  const double net = NetThroughputPerRun(ctx);
  return !(SameWater(first.first, net, first.second) && SameWater(second.first, net, second.second));
}

// A fine-tuned train whose chemical amounts the engineer keeps: its design took the amount of the
// last run, and the regeneration keeps it too, the ratio following from it.
bool KeepsTunedAmount(DesignContext& ctx, std::int16_t first, std::int16_t second) {
  // One tuned volume of the two is enough, but the stored choice must be exactly 1; otherwise the
  // amount is worked out again from the load and the ratio.
  return (Custom(ctx, first) || Custom(ctx, second)) &&
         ctx.Stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1;
}

// The two systems that get compaction water. The saved block also uses this test to decide whether
// its SBA backwash slot holds compaction water.
bool Packed(std::int16_t system) { return system == core::regen::Strativ || system == core::regen::Ufd; }
bool TrainLayout(std::int16_t layout) { return core::layout::IsTrain(layout); }

// Net throughput per cycle.
double NetThroughput(const core::DesignState& s) {
  // This is what the line must deliver between two regenerations before any regeneration water is
  // added; the schedule adds that water to get each stage's throughput.
  return F(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime;
}

// The specific-flow test of the schedule: gross flow / volume above limit x unit factor, in
// single precision.
bool AboveFlow(const core::DesignState& s, double gross, double volume, double limit) {
  // Rounding both sides to single precision hides last-digit noise, so a volume that VolumeAtFlow
  // has just set to the limit does not test as above it. The comparison is strict: with a unit
  // factor of 1, gross 2000 on volume 40 gives 50, which is not above a limit of 50.
  return S(CheckedDiv(gross, volume)) > S(limit * F(s.UnitSystem.SpecificFlow));
}
double VolumeAtFlow(const core::DesignState& s, double gross, double limit) {
  // The smallest volume that keeps to the limit, the inverse of AboveFlow: gross 2000 at a limit
  // of 40 and a unit factor of 1 gives 50.
  return CheckedDiv(gross, limit * F(s.UnitSystem.SpecificFlow));
}

// The internal areas of every vessel the steps, the backwash and the compaction read.
std::vector<double> VesselAreas(const DesignRecords& d) {
  // RunRegenerationSequence compares this list as a whole before and after each check, with exact
  // equality. A vessel left out of it could be widened without the steps being run again on the
  // new area; vessels the plant does not have do no harm while their areas stay put.
  const CationTrainDesign& ct = d.CationTrainDesign;
  const AnionTrainDesign& at = d.AnionTrainDesign;
  return {d.SacDesign.VesselArea,
          d.SoftSacDesign.VesselArea,
          d.WacDesign.VesselArea,
          ct.SacVesselArea,
          ct.WacVesselArea,
          ct.CommonVesselArea,
          d.SbaDesign.VesselArea,
          d.WbaDesign.VesselArea,
          at.SbaVesselArea,
          at.WbaVesselArea,
          at.CommonVesselArea,
          d.NitrateDesign.VesselArea,
          d.DealkSbaDesign.VesselArea,
          d.ScavengerDesign.VesselArea,
          d.PolishDesign.VesselArea};
}

// The waters that follow the vessels' areas alone: compaction and backwash.
void CalcAreaWaters(DesignContext& ctx) {
  const auto& c = ctx.State.PlantConfig;
  // One packed side is enough to call for compaction, whichever side it is.
  if (Packed(c.CationRegenSys) || Packed(c.AnionRegenSys)) CalcCompaction(ctx);
  // A working mixed bed on ready-to-use resin is not regenerated in place, so it gets no backwash;
  // RunPassSteps leaves it out of the steps for the same reason.
  if (!(c.CationLayout == core::layout::WorkingMixedBed && core::IsSet(c.ReadyToUse))) CalcBackwash(ctx);
}

// The steps are numbered 1 to 3, as in the sums over AcidStepVolume; slot 0 is left as it is.
void ClearStepTables(RegenDesign& r) {
  for (int i = 1; i <= 3; ++i) {
    r.AcidStepConcentration[i] = r.AcidStepTime[i] = r.AcidStepDosage[i] = 0;
    r.StepFlow[i] = r.StepVelocity[i] = r.AcidStepFlow[i] = 0;
  }
}

// Chooses the step calculations for the layout and process and runs the cation side before the
// anion side. These calculations provide the volumes that CalcRegenerationSchedule then adds up,
// so the two are run in that order on each pass.
void RunPassSteps(DesignContext& ctx) {
  const auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  const std::int16_t process = s.RunState.ProcessCode;
  if (c.CationLayout == core::layout::WorkingMixedBed && core::IsSet(c.ReadyToUse)) return;
  if (core::layout::HasStage(c.CationLayout)) {
    // Both softening processes regenerate the strong-acid resin with brine, so the acid type plays
    // no part here. Dealkalisation with softening still gets acid for its WAC further down.
    if (process == p::Softening || process == p::DealkalisationSoftening) {
      CalcBrineRegeneration(ctx);
    } else if (c.CationLayout != core::cation_layout::Wac) {
      // A WAC on its own does not reach this switch, as its acid is worked out below. An acid type
      // outside the three cases runs no strong-acid step.
      switch (c.AcidType) {
        case core::acid::Hcl: CalcHclRegeneration(ctx); break;
        case core::acid::SulfuricConstant: CalcSulfuricConstantRegeneration(ctx); break;
        case core::acid::SulfuricStepwise: CalcSulfuricStepwiseRegeneration(ctx); break;
        default: break;
      }
    }
    // What remains after leaving out the SAC alone and the mixed bed are the layouts with a WAC
    // stage: the single WAC and the trains.
    if (c.CationLayout != core::cation_layout::Sac && c.CationLayout != core::layout::WorkingMixedBed)
      CalcWacAcidRegeneration(ctx);
    CalcCationDisplacementRinse(ctx);
  }
  if (core::layout::HasStage(c.AnionLayout) && process != p::NitrateRemoval && process != p::DealkalisationSba) {
    // Boron removal takes caustic only when its stored neutralisation step is 1; other processes
    // in this branch take it regardless.
    if (process != p::BoronRemoval || ctx.Stores.ReadRegenValue(core::StoRegVa::BoronNeutralizationStep) == 1) {
      CalcCausticRegeneration(ctx);
    }
    // The resin for boron removal is regenerated with acid although it stands on the anion side,
    // so the WAC acid step is used for it. Its amount comes from CollectDesignVolumes, which puts
    // the boron acid into CationRegenerantAmount.
    if (process == p::BoronRemoval) CalcWacAcidRegeneration(ctx);
    CalcAnionDisplacementRinse(ctx);
  } else if (process == p::DealkalisationSba ||
             (process == p::NitrateRemoval && core::layout::HasStage(c.AnionLayout))) {
    // Nitrate removal and SBA dealkalisation use the brine step in place of caustic. The
    // dealkalisation process comes here without a test of the anion layout.
    CalcBrineRegeneration(ctx);
    CalcAnionDisplacementRinse(ctx);
  }
}

// The SAC (or SBA) flow question of the convergence check: true when the engineer let the
// volume be raised to 98 % of the limit.
bool AskFlowLimit(DesignContext& ctx, int message, double& volume, double& capacity, core::Flag& asked,
                  core::Flag& fromRegen, std::int16_t warning) {
  // Volume and capacity are references to the schedule's volume and the unit design's capacity, so
  // a yes changes both records at once. The caller has already found the flow above the limit and
  // the question not yet declined.
  RegenDesign& r = ctx.Records.RegenDesign;
  const double flow = CheckedDiv(r.GrossFlowRate, volume);
  const std::string answer = ctx.Host.ShowMessageQuoting(message, {{"SpecificFlow", FormatValue(ctx, flow, "##0.0")}});
  // A refusal is remembered in the asked flag, which makes the flow test of the convergence check
  // pass from then on. Without it the same question would come back on each pass.
  if (!IsYes(answer)) {
    asked = core::FlagTrue;
    return false;
  }
  fromRegen = core::FlagTrue;
  asked = core::FlagFalse;
  // The 2 % margin leaves room for the gross flow to grow a little on the next pass. The capacity
  // falls as the volume rises, so their product, the load, is kept: gross 1200 and limit 50 turn a
  // volume of 20 into 24.49 and multiply the capacity by 0.817.
  const double v = CheckedDiv(r.GrossFlowRate, 0.98 * F(r.SpecificFlowLimit));
  capacity *= CheckedDiv(volume, v);
  volume = v;
  ctx.Stores.WriteWarnFlag(warning, 1);
  return true;
}

// The SBA of the WBA+SBA pair, its caustic, the pair capacity and ratio.
void ScheduleAnionPair(DesignContext& ctx) {
  // Needs ScheduleWba to have run in the same schedule, since it reads the WBA volume and
  // throughput. The SBA volume comes first because the plating caustic and the pair capacity both
  // depend on it.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  RegenDesign& r = ctx.Records.RegenDesign;
  AnionTrainDesign& t = ctx.Records.AnionTrainDesign;
  const double naoh = ctx.Records.NeutralBalance.NaOHEqWeight;
  r.SbaResinVolume = Custom(ctx, core::StoCusPz::TuneSbaVolume)
                         ? t.SbaVolume
                         : CheckedDiv(r.SbaThroughput * t.SbaIonicLoad, t.SbaOperatingCapacity);
  if (core::IsPlating(s.RunState.ProcessCode)) {
    // In plating the caustic follows the WBA volume, but never less than the SBA's lowest level
    // allows. With unit factors of 1, a WBA of 2 gives 160; on an SBA of 3 that is a level of 53,
    // so a least level of 60 raises the amount to 180.
    r.AnionRegenerantAmount = r.WbaResinVolume * 80 * F(u.RegenLevel);
    // Stays 0, meaning no lower bound, when the slot does not hold an SBA resin model.
    double least = 0;
    if (auto* m = ctx.Slots.Sba.As<resins::SbaResinModel>()) least = m->f_RegLevSBA_Min();
    if (CheckedDiv(r.AnionRegenerantAmount, r.SbaResinVolume) < least)
      r.AnionRegenerantAmount = r.SbaResinVolume * least;
  } else if (KeepsTunedAmount(ctx, core::StoCusPz::TuneWbaVolume, core::StoCusPz::TuneSbaVolume)) {
    r.AnionRegenerantAmount = t.CausticAmount;
  } else {
    // One caustic amount serves both resins, so it follows the sum of their loads. The ratio is a
    // percentage and the equivalent weight is scaled by 1000: a load of 10000 at 120 % with a
    // weight of 40 gives 480.
    r.AnionRegenerantAmount =
        (r.WbaThroughput * t.WbaIonicLoad + r.SbaThroughput * t.SbaIonicLoad) * t.RegenRatio / 100 * naoh / 1000;
  }
  t.CausticAmount = r.AnionRegenerantAmount;
  // Only a new plant can have its SBA enlarged to meet the flow limit. The safety factor drops by
  // the ratio at which the volume grows: a flow of 66 against 55 gives 1.2 times the volume and
  // 0.833 times the factor.
  if (s.RunState.DesignType == core::design_type::NewPlant) {
    const double flow = CheckedDiv(r.GrossFlowRate, r.SbaResinVolume);
    if (S(flow) > S(55 * F(u.SpecificFlow))) {
      t.SbaSafetyFactor *= 55 * F(u.SpecificFlow) / flow;
      r.SbaResinVolume = CheckedDiv(r.GrossFlowRate, 55 * F(u.SpecificFlow));
    }
  }
  // A failure here keeps the earlier values.
  core::SkipOn<core::CalcError>(ctx.Host.Skips(), [&] {
    const double load = (t.WbaIonicLoad + t.SbaIonicLoad) * r.SbaThroughput;
    const double capacity = CheckedDiv(load, r.WbaResinVolume + r.SbaResinVolume);
    // The inverse of the caustic formula above, with 100000 made of 100 for the percentage and
    // 1000 for the weight: 480 of caustic at a weight of 40 on a load of 10000 gives 120 %.
    const double ratio = CheckedDiv(CheckedDiv(r.AnionRegenerantAmount * 100000, naoh), load);
    // Assigned only after both divisions have succeeded, so a failure cannot leave a new capacity
    // beside an old ratio.
    r.AnionPairCapacity = capacity;
    t.RegenRatio = ratio;
  });
}

}  // namespace

// Sets the weights by which loads in equivalents become regenerant amounts here and in the
// balance. The metric figures are grams per equivalent: NaCl 58.5, NaOH 40, HCl 36.5 and sulfuric
// acid 49, half its molar mass of 98 because it gives two protons. They must be set before a
// schedule runs, as it multiplies and divides by them.
void SetRegenerantEquivalents(const core::DesignState& state, NeutralBalance& balance) {
  const bool metric = core::IsSet(state.UnitSystem.Metric);
  const bool hcl = state.PlantConfig.AcidType == core::acid::Hcl;
  balance.NaClEqWeight = metric ? 58.5 : 0.1675;
  balance.NaOHEqWeight = metric ? 40 : 0.1144;
  if (metric) {
    // Whatever is not hydrochloric counts as sulfuric, which covers both the constant and the
    // stepwise injection.
    balance.AcidEqWeight = hcl ? 36.5 : 49;
  } else {
    balance.AcidEqWeight = hcl ? 0.1048 : 0.1395;
  }
}

// Clears the volumes and the running mark, but leaves Done, the remembered answers and the
// regenerant amounts alone. A later CalcRegeneration therefore still decides by Done whether it
// starts afresh.
void ClearRegenerationResults(DesignContext& ctx) {
  RegenDesign& r = ctx.Records.RegenDesign;
  r.Running = core::FlagFalse;
  r.SacGrossAddition = r.SbaGrossAddition = r.WacGrossAddition = r.WbaGrossAddition = 0;
  r.LineGrossAddition = r.DecationizedWaterVolume = r.RawWaterVolume = 0;
  r.WacResinVolume = r.SacResinVolume = r.WbaResinVolume = r.SbaResinVolume = 0;
  r.WacCompactionWater = r.SacCompactionWater = r.LayeredCationCompactionWater = 0;
  r.WbaCompactionWater = r.SbaCompactionWater = r.LayeredAnionCompactionWater = 0;
  r.AcidStepVolume = {};
  r.WacExtraThroughput = 0;
  r.AnionDisplacementVolume = r.AnionRinseVolume = r.CationDisplacementVolume = 0;
  r.WacDisplacementVolume = r.CationRinseVolume = r.WacRinseVolume = 0;
  r.CausticSolutionVolume = 0;
  r.WacBackwashWater = r.SacBackwashVolume = 0;
  r.DsnChemicalVolume = 0;
}

// Copies the regenerant amounts and vessel areas of the active units into RegenDesign, where the
// steps read them. It overwrites whatever is there, so the schedule writes its new amounts back to
// the unit records, from which the next call fetches them. The order of the branches matters: the
// softening SAC must be caught before the general SAC.
void CollectDesignVolumes(DesignContext& ctx) {
  const auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  const std::int16_t process = s.RunState.ProcessCode;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  // Cleared by the branches that have nothing to fetch from a separate anion unit: the softener,
  // the WAC alone and the mixed bed, which fills both sides itself.
  bool anionSide = true;
  if (c.CationLayout == core::cation_layout::Sac && process == p::Softening) {
    r.BrineAmount = d.SoftSacDesign.RegenerantAmount;
    r.CationVesselArea = d.SoftSacDesign.VesselArea;
    anionSide = false;
  } else if (c.CationLayout == core::cation_layout::Sac) {
    r.CationRegenerantAmount = d.SacDesign.RegenerantAmount;
    r.CationVesselArea = d.SacDesign.VesselArea;
  } else if (c.CationLayout == core::cation_layout::Wac) {
    r.CationRegenerantAmount = d.WacDesign.RegenerantAmount;
    r.CationVesselArea = d.WacDesign.VesselArea;
    anionSide = false;
  } else if (c.CationLayout == core::layout::WorkingMixedBed) {
    r.CationRegenerantAmount = d.PolishDesign.AcidAmount;
    r.AnionRegenerantAmount = d.PolishDesign.CausticAmount;
    r.CationVesselArea = r.AnionVesselArea = d.PolishDesign.VesselArea;
    anionSide = false;
  } else if (process == p::DealkalisationSoftening) {
    // This process has two regenerants, brine for the softener and acid for the WAC, so both
    // amounts are filled. The WAC gets an area of its own only when the resins stand in separate
    // vessels.
    r.BrineAmount = d.SoftSacDesign.RegenerantAmount;
    r.CationRegenerantAmount = d.WacDesign.RegenerantAmount;
    r.CationVesselArea = d.SoftSacDesign.VesselArea;
    if (c.CationLayout == core::cation_layout::WacSac) r.WacVesselArea = d.WacDesign.VesselArea;
  } else if (TrainLayout(c.CationLayout)) {
    const CationTrainDesign& t = d.CationTrainDesign;
    r.CationRegenerantAmount = t.AcidAmount;
    // Separate vessels give the SAC its own area; the other trains share one vessel and use the
    // common area.
    r.CationVesselArea = c.CationLayout == core::cation_layout::WacSac ? t.SacVesselArea : t.CommonVesselArea;
  }
  if (!anionSide) return;
  if (process == p::Softening) return;
  if (c.AnionLayout == core::anion_layout::Sba && process != p::DealkalisationSba && process != p::NitrateRemoval) {
    r.AnionRegenerantAmount = d.SbaDesign.RegenerantAmount;
    r.AnionVesselArea = d.SbaDesign.VesselArea;
  } else if (process == p::NitrateRemoval) {
    r.BrineAmount = d.NitrateDesign.RegenerantAmount;
    r.AnionVesselArea = d.NitrateDesign.VesselArea;
  } else if (process == p::DealkalisationSba) {
    // SBA dealkalisation can use caustic beside the brine, so both amounts are fetched.
    r.BrineAmount = d.DealkSbaDesign.RegenerantAmount;
    r.AnionRegenerantAmount = d.DealkSbaDesign.CausticAmount;
    r.AnionVesselArea = d.DealkSbaDesign.VesselArea;
  } else if (c.AnionLayout == core::anion_layout::Wba) {
    // The boron design keeps its regeneration acid in the organic-load field.
    if (process == p::BoronRemoval) r.CationRegenerantAmount = d.WbaDesign.OrganicLoad;
    r.AnionRegenerantAmount = d.WbaDesign.RegenerantAmount;
    r.AnionVesselArea = d.WbaDesign.VesselArea;
  } else if (TrainLayout(c.AnionLayout)) {
    const AnionTrainDesign& t = d.AnionTrainDesign;
    r.AnionRegenerantAmount = t.CausticAmount;
    r.AnionVesselArea = IsLayeredLayout(c.AnionLayout) ? t.CommonVesselArea : t.SbaVesselArea;
  }
}

// May be called again for the same design, as when the chemical dose is changed. Done decides how
// much is reset: the first call clears the answers, retry counts and warnings as well, while a
// repeat keeps them, so the engineer is not asked the same question again.
void CalcRegeneration(DesignContext& ctx, const DesignLoops& loops) {
  RegenDesign& r = ctx.Records.RegenDesign;
  auto& st = ctx.Stores;
  if (!core::IsSet(r.Done)) {
    r.SbaCapacityFromRegen = r.SacCapacityFromRegen = core::FlagFalse;
    r.AnionFlowLimitAsked = r.CationFlowLimitAsked = core::FlagFalse;
    r.AcidTimeShort = r.WacTimeChanged = core::FlagFalse;
    // Counted per design run, so that a second run starts afresh.
    r.AcidTimeRetries = 0;
    r.SoftenerFlowAsked = core::FlagFalse;
    r.SoftenerFlowAnswer = 0;
    // An earlier design's dump step does not reach this one.
    r.ThoroughfareNaoh = r.ThoroughfareWbaNaoh = 0;
    r.WacThroughput = r.SacThroughput = r.WbaThroughput = r.SbaThroughput = 0;
    r.WacExtraThroughput = r.AcidInjectionVelocity = r.NaohInjectionVelocity = r.NaohInjectionTime = 0;
    r.AcidThroughWacConcentration = r.WacAcidTime = r.DsnChemicalVolume = r.NaohInjectionFlowRate = 0;
    st.WriteWarnFlag(warn::NaclConcentrationLow, 0);
    st.WriteWarnFlag(warn::AcidConcentrationLow, 0);
    st.WriteWarnFlag(warn::NaohConcentrationLow, 0);
    st.WriteWarnFlag(warn::WbaOrganicCritical, 0);
    r.Running = core::FlagFalse;
    r.CationRegenerantAmount = r.AnionRegenerantAmount = r.BrineAmount = 0;
    r.SacCompactionWater = r.WacCompactionWater = r.WbaCompactionWater = 0;
    r.LayeredCationCompactionWater = r.SbaCompactionWater = r.LayeredAnionCompactionWater = 0;
    r.WacBackwashWater = r.SacBackwashVolume = r.SbaBackwashWater = r.WbaBackwashWater = 0;
    r.CationVesselArea = r.AnionVesselArea = 0;
    // The WAC steps, the mixed bed's backwash and the brine injection of an earlier design are
    // none of this one's: a design without them shows no water for them.
    r.WacDisplacementVolume = r.WacRinseVolume = r.WacDisplacementBv = r.WacRinseBv = 0;
    r.WacExchangedLoad = r.SoftWacAcidAmount = r.MbBackwashWater = 0;
    r.DsnChemicalFlow = r.DsnChemicalTime = 0;
    ClearStepTables(r);
  }
  r.Running = core::FlagTrue;
  r.SacGrossAddition = r.SbaGrossAddition = r.WacGrossAddition = r.WbaGrossAddition = 0;
  // With the line water at 0 the sequence starts from the net flow, and the first pass does not
  // inherit water from an earlier calculation.
  r.LineGrossAddition = r.DecationizedWaterVolume = r.RawWaterVolume = 0;
  r.WacResinVolume = r.SacResinVolume = r.WbaResinVolume = r.SbaResinVolume = 0;
  r.PolishSacVolume = r.PolishSbaVolume = 0;
  r.SacCompactionWater = r.WacCompactionWater = r.WbaCompactionWater = 0;
  r.LayeredCationCompactionWater = r.SbaCompactionWater = r.LayeredAnionCompactionWater = 0;
  r.AcidStepVolume = {};
  r.WacExtraThroughput = 0;
  r.AnionDisplacementVolume = r.AnionRinseVolume = r.CationDisplacementVolume = r.CationRinseVolume = 0;
  r.CausticSolutionVolume = 0;
  // ScheduleBlockWaters takes any value other than 0 as block water to add to, so a left-over
  // figure would count as water of this regeneration.
  r.BlockWaterVolumeAnion = r.BlockWaterVolumeCation = 0;
  r.WacBackwashWater = r.SacBackwashVolume = 0;
  CollectDesignVolumes(ctx);
  RunRegenerationSequence(ctx, loops);
  r.Done = core::FlagTrue;
  // These marks hold for one call only; the next regeneration has to justify a capacity of its
  // own.
  r.SbaCapacityFromRegen = r.SacCapacityFromRegen = core::FlagFalse;
}

// Repeats steps, schedule and check until a pass changes nothing, then applies the capacity cap
// and the organics warning of an anion train. It ends at kMaxRegenPasses at the latest, and throws
// DesignRefused when the regeneration water outgrows what the line can make.
void RunRegenerationSequence(DesignContext& ctx, const DesignLoops& loops) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  const std::int16_t process = s.RunState.ProcessCode;
  // These two processes get a single pass that is saved without a convergence check, so no unit
  // design is re-run for them, and their gross flow is simply the net flow.
  const bool onePass = process == p::OrganicScavenger || process == p::BoronRemoval;
  CollectDesignVolumes(ctx);
  if (onePass) {
    r.GrossFlowRate = s.PlantInput.NetFlow;
  } else {
    const double m = F(s.UnitSystem.MinutesUs) * s.PlantInput.RunTime;
    // The line water of the regeneration is spread over the service run: with a unit factor of 1,
    // 20 hours at 100 and 50 of line water give 2050 / 20 = 102.5.
    r.GrossFlowRate = CheckedDiv(m * s.PlantInput.NetFlow + r.LineGrossAddition, m);
  }
  if (core::scavenger::IsPlaced(c.ScavengerPos)) {
    CalcScavengerRegeneration(ctx);
  } else {
    // Cleared before the loop and not inside it, so that a warning raised during a pass is still
    // there at the end.
    ctx.Stores.WriteWarnFlag(warn::NaclConcentrationLow, 0);
    ctx.Stores.WriteWarnFlag(warn::AcidConcentrationLow, 0);
    ctx.Stores.WriteWarnFlag(warn::NaohConcentrationLow, 0);
    ctx.Stores.WriteWarnFlag(warn::WbaOrganicCritical, 0);
  }
  CalcAreaWaters(ctx);

  ctx.Stores.WriteWarnFlag(warn::RegenerationNotConverged, 0);
  // The areas the steps and the waters above were based on; each pass is compared with them.
  std::vector<double> areas = VesselAreas(ctx.Records);
  double lastWater = 0, lastGrowth = 0;
  int risingPasses = 0;
  for (int pass = 1;; ++pass) {
    RunPassSteps(ctx);
    // Has to follow the steps, whose volumes it adds up, and precede the check, which judges its
    // resin volumes.
    CalcRegenerationSchedule(ctx);
    if (onePass) {
      SaveRegenerationResults(ctx);
      break;
    }
    bool stable = CheckDesignConvergence(ctx, loops);
    // A design re-run by the check may have widened its vessel: the steps, the backwash and the
    // compaction then run once more on the final vessels.
    if (std::vector<double> now = VesselAreas(ctx.Records); now != areas) {
      areas = std::move(now);
      // The areas of the final vessels; the amounts stay those of the schedule.
      const double acid = r.CationRegenerantAmount, caustic = r.AnionRegenerantAmount, brine = r.BrineAmount;
      CollectDesignVolumes(ctx);
      // CollectDesignVolumes has just replaced these three with the unit designs' amounts. Putting
      // the schedule's back lets the next steps inject what the schedule worked out, while the new
      // areas stay.
      r.CationRegenerantAmount = acid;
      r.AnionRegenerantAmount = caustic;
      r.BrineAmount = brine;
      CalcAreaWaters(ctx);
      // Forces another pass even if the check was satisfied, because the volumes it judged came
      // from steps on the old areas.
      stable = false;
    }
    if (stable) break;
    // Water taken by the regeneration that grows by more on every pass, beyond what the line
    // makes between two regenerations, never settles: each larger design needs still more.
    const double water = r.LineGrossAddition;
    const double grown = water - lastWater;
    // Counts passes in a row whose growth is larger than the one before. Water of 100, 120, 150,
    // 200 and 270 grows by 20, 30, 50 and 70, so the count is 1, 2 and 3 on passes three to five.
    // One pass with smaller growth sets it back to 0.
    risingPasses = pass > 1 && grown > 0 && grown > lastGrowth ? risingPasses + 1 : 0;
    lastWater = water;
    lastGrowth = grown;
    // The limit is the net throughput of one run. Both reasons for refusal require it to be
    // exceeded, so a plant whose water climbs for a few passes but stays moderate is allowed to
    // settle.
    const bool beyondLine = water > F(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime;
    // Growth that slows but has not settled by the last pass, beyond what the line makes, is no
    // design either: its vessels only went on growing.
    if (beyondLine && (risingPasses >= 3 || pass >= kMaxRegenPasses)) {
      throw core::DesignRefused(core::Msg::RegenerationWaterRunsAway, "regeneration water runs away");
    }
    if (pass >= kMaxRegenPasses) {
      // Keep the last pass, stored by its convergence check, and say so.
      ctx.Stores.WriteWarnFlag(warn::RegenerationNotConverged, 1);
      break;
    }
  }
  // What follows concerns only the WBA and SBA pair; other layouts are finished here.
  if (!TrainLayout(c.AnionLayout)) return;
  AnionTrainDesign& t = ctx.Records.AnionTrainDesign;
  const auto& u = s.UnitSystem;
  const double cap = 900 * F(u.Capacity);
  if (t.OperatingMode != core::train_mode::Assisted && S(r.AnionPairCapacity) > S(cap)) {
    // A pair capacity of 990 against a cap of 900 gives 1.1: both volumes grow by that factor and
    // both capacities shrink by it, so volume times capacity, the load, is unchanged.
    const double over = CheckedDiv(r.AnionPairCapacity, cap);
    r.WbaResinVolume *= over;
    r.SbaResinVolume *= over;
    t.WbaRunCapacity /= over;
    t.SbaOperatingCapacity /= over;
    CalcRegenerationSchedule(ctx);
    // The stored block follows the capped volumes.
    SaveRegenerationResults(ctx);
  }
  // The schedule sets the operating capacity to 0 before it fills it, so 0 means it was not worked
  // out and the train's run capacity is used.
  const double wba = r.WbaOperatingCapacity != 0 ? r.WbaOperatingCapacity : t.WbaRunCapacity;
  double maxOrganics = 0;
  if (auto* m = ctx.Slots.Wba.As<resins::WbaResinModel>()) maxOrganics = m->f_MaxOrgWBA();
  // Both must hold: a capacity at or below the limit and an organic load above 80 % of what the
  // resin model allows. With a maximum of 10, the load has to exceed 8.
  if (wba <= 400 * F(u.Capacity) && t.WbaOrganicLoad > 0.8 * maxOrganics) {
    ctx.Stores.WriteWarnFlag(warn::WbaOrganicCritical, 1);
  }
}

// Compares the schedule's result with the design of each active unit and re-runs the designs that
// differ. Returns true only if nothing had to change; false asks for another pass, since a re-run
// design alters the loads, capacities or vessels the schedule was based on.
bool CheckDesignConvergence(DesignContext& ctx, const DesignLoops& loops) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  const std::int16_t process = s.RunState.ProcessCode;
  bool stable = true;

  // Saved before the tests, so the stored block holds this pass whatever they decide, including
  // the last pass of a run that did not converge.
  SaveRegenerationResults(ctx);
  // RO permeate may flow twice as fast as other waters. The value is rounded to single precision
  // like the flows it is compared with.
  r.SpecificFlowLimit = S((process == p::RoPermeate ? 100 : 50) * F(s.UnitSystem.SpecificFlow));

  if (core::scavenger::IsPlaced(c.ScavengerPos) && !Within(r.GrossFlowRate, d.ScavengerDesign.ServiceFlow)) {
    // The scavenger is sized on the gross flow, so it follows a change in it. Its regeneration is
    // worked out again straight away because AddScavengerWater takes that water into the next
    // schedule.
    d.ScavengerDesign.ServiceFlow = r.GrossFlowRate;
    Run(loops.RunScavengerLoop, ctx);
    CalcScavengerRegeneration(ctx);
    stable = false;
  }

  // Cation side.
  if (c.CationLayout != core::cation_layout::Sac && (process == p::SofteningWac || process == p::BrackishSoftening)) {
    // For these softening processes the design is driven by the specific flow, so that is compared
    // and handed over instead of the resin volume. A design at 20 accepts 19.9 to 20.1.
    const double flow = CheckedDiv(r.GrossFlowRate, r.WacResinVolume);
    if (std::fabs(d.WacDesign.SpecificFlow - flow) > 0.005 * std::fabs(d.WacDesign.SpecificFlow)) {
      d.WacDesign.SpecificFlow = flow;
      Run(loops.RunWacLoop, ctx);
      stable = false;
    }
  } else if (process == p::Softening || process == p::DealkalisationSoftening) {
    // A tuned softener's capacity stands on the water of its own regeneration, not on that of the
    // pass before (at first that of the design it replaces).
    const bool tunedWater =
        Custom(ctx, core::StoCusPz::TuneSacVolume) && !SameWater(d.SoftSacDesign.TunedAddition, 0, r.SacGrossAddition);
    // Agreement in volume says nothing for a tuned softener, whose volume is held fixed, so the
    // water it was sized on is tested as well.
    if (!Within(r.SacResinVolume, d.SoftSacDesign.ResinVolume) || tunedWater) {
      Run(loops.RunSofteningLoop, ctx);
      stable = false;
    }
  } else if (c.CationLayout == core::cation_layout::Sac) {
    const float flow = S(CheckedDiv(r.GrossFlowRate, r.SacResinVolume));
    // Agreement needs a matching volume and an acid time that is long enough, and a flow within
    // the limit. The flow no longer counts once the engineer has declined the larger volume, nor
    // for a co-flow column.
    bool ok =
        Within(r.SacResinVolume, d.SacDesign.ResinVolume) && !core::IsSet(r.AcidTimeShort) &&
        (flow <= r.SpecificFlowLimit || core::IsSet(r.CationFlowLimitAsked) || c.CationRegenSys == core::regen::CoFlow);
    // Always called: it widens the vessel when the bed is too high.
    ok = CheckPasses(loops.CheckSacSwollenHeight, ctx) && ok;
    if (!ok) {
      // Tries for a longer acid time are counted, and at 9 the design is accepted as it stands.
      // The warning is left out if the engineer has set the velocity or concentration of step 1.
      // Clearing the flag stops the short time from failing later passes.
      if (core::IsSet(r.AcidTimeShort)) ++r.PassCount;
      if (r.PassCount >= 9) {
        if (ctx.Stores.ReadCustomValue(core::StoCusPz::AcidStep1Velocity) == 0 &&
            ctx.Stores.ReadCustomValue(core::StoCusPz::AcidStep1Concentration) == 0) {
          ctx.Stores.WriteWarnFlag(warn::AcidConcentrationLow, 1);
        }
        r.AcidTimeShort = core::FlagFalse;
      } else {
        stable = false;
        // A flow that is too high is put to the engineer before the unit is re-run. Either answer
        // moves things on: a yes changes volume and capacity, a no sets the asked flag, and the
        // next pass judges again.
        if (flow > r.SpecificFlowLimit && !core::IsSet(r.CationFlowLimitAsked)) {
          AskFlowLimit(ctx, core::Msg::SacFlowRateHigh, r.SacResinVolume, d.SacDesign.OperatingCapacity,
                       r.CationFlowLimitAsked, r.SacCapacityFromRegen, warn::SacFlowRateHigh);
        } else {
          Run(loops.RunSacLoop, ctx);
        }
      }
    }
  }

  // Anion side.
  if (c.AnionLayout == core::anion_layout::Sba || c.AnionLayout == core::layout::WorkingMixedBed) {
    if (c.AnionLayout == core::layout::WorkingMixedBed) {
      const double sba = d.PolishDesign.SbaVolume;
      // Tighter than Within, 0.2 % instead of 0.5 %, and judged on the SBA volume alone: a design
      // of 1000 accepts 998 to 1002.
      if (std::fabs(sba - r.PolishSbaVolume) > 0.002 * std::fabs(sba)) {
        Run(loops.RunPolishingLoop, ctx);
        stable = false;
      }
    } else if (process == p::DealkalisationSba) {
      // Called on its own line so that the || below cannot skip it when the volume already
      // differs; the check may widen the vessel as well as judge the bed height.
      const bool height = CheckPasses(loops.CheckDealkSwollenHeight, ctx);
      // As the softener's: a tuned volume's capacity stands on the water of its own regeneration.
      const bool tunedWater = Custom(ctx, core::StoCusPz::TuneSbaVolume) &&
                              !SameWater(d.DealkSbaDesign.TunedAddition, 0, r.SbaGrossAddition);
      if (!Within(r.SbaResinVolume, d.DealkSbaDesign.ResinVolume) || !height || tunedWater) {
        Run(loops.RunDealkLoop, ctx);
        stable = false;
      }
    } else if (process == p::NitrateRemoval) {
      const bool height = CheckPasses(loops.CheckNitrateSwollenHeight, ctx);
      const bool tunedWater = Custom(ctx, core::StoCusPz::TuneSbaVolume) &&
                              !SameWater(d.NitrateDesign.TunedAddition, 0, r.SbaGrossAddition);
      if (!Within(r.SbaResinVolume, d.NitrateDesign.ResinVolume) || !height || tunedWater) {
        Run(loops.RunNitrateLoop, ctx);
        stable = false;
      }
    } else {
      const float flow = S(CheckedDiv(r.GrossFlowRate, r.SbaResinVolume));
      bool ok =
          Within(r.SbaResinVolume, d.SbaDesign.ResinVolume) &&
          (flow <= r.SpecificFlowLimit || core::IsSet(r.AnionFlowLimitAsked) || c.AnionRegenSys == core::regen::CoFlow);
      // The check stands before && so that it runs even when the volume or flow has already
      // failed.
      ok = CheckPasses(loops.CheckSbaSwollenHeight, ctx) && ok;
      if (!ok) {
        stable = false;
        if (flow > r.SpecificFlowLimit && !core::IsSet(r.AnionFlowLimitAsked)) {
          AskFlowLimit(ctx, core::Msg::SbaFlowRateHigh, r.SbaResinVolume, d.SbaDesign.OperatingCapacity,
                       r.AnionFlowLimitAsked, r.SbaCapacityFromRegen, warn::SbaFlowRateHigh);
        } else {
          Run(loops.RunSbaLoop, ctx);
        }
      }
    }
  }

  // Dealkalisation with softening has a train layout too, but its columns are designed in the
  // softener and WAC records, so it is left out here.
  if (TrainLayout(c.CationLayout) && process != p::DealkalisationSoftening) {
    CationTrainDesign& t = d.CationTrainDesign;
    if (c.AcidType != core::acid::Hcl) {
      const double wac = r.WacResinVolume;
      double value = 0;
      // Sulfuric injection gives the WAC a figure of step flow over WAC volume: the mean of steps
      // 2 and 3 if there is a third step, else step 2, else step 1. Flows of 8 and 12 on a volume
      // of 2 give (6 + 4) / 2 = 5, and the train is sized again if its own figure is off by more
      // than 0.25.
      if (r.StepFlow[3] > 0) {
        value = (CheckedDiv(r.StepFlow[3], wac) + CheckedDiv(r.StepFlow[2], wac)) / 2;
      } else if (r.StepFlow[2] > 0) {
        value = CheckedDiv(r.StepFlow[2], wac);
      } else {
        value = CheckedDiv(r.StepFlow[1], wac);
      }
      // A value of 0 has nothing to compare with: the pair keeps its own.
      if (value != 0 && std::fabs(value - t.WacInjectionTime) > 0.05 * std::fabs(value)) {
        r.WacTimeChanged = core::FlagTrue;
        t.WacInjectionTime = value;
        Run(loops.RunCationTrainLoop, ctx);
        stable = false;
      }
    } else {
      r.WacTimeChanged = core::FlagFalse;
    }
    // Tuned volumes are one pass on the regeneration water of the pass before, at first that of
    // the design they replace: the train is sized again until it stands on its own regeneration.
    if (TunedOffItsWater(ctx, core::StoCusPz::TuneWacVolume, core::StoCusPz::TuneSacVolume,
                         {t.SacGrossThroughput, r.SacGrossAddition}, {t.WacGrossThroughput, r.WacGrossAddition})) {
      Run(loops.RunCationTrainLoop, ctx);
      stable = false;
    }
    // t refers to the live record, so after a re-run above, this compares the schedule with the
    // train as it is now.
    bool ok =
        Within(r.SacResinVolume, t.SacVolume) && Within(r.WacResinVolume, t.WacVolume) && !core::IsSet(r.AcidTimeShort);
    ok = CheckPasses(loops.CheckCationTrainSwollenHeight, ctx) && ok;
    if (!ok) {
      // The train is handed the schedule's volumes before it is sized again, so the design starts
      // from the regeneration's result and not from its own earlier one.
      t.SacVolume = r.SacResinVolume;
      t.WacVolume = r.WacResinVolume;
      Run(loops.RunCationTrainLoop, ctx);
      stable = false;
    }
  }
  if (TrainLayout(c.AnionLayout)) {
    AnionTrainDesign& t = d.AnionTrainDesign;
    // Each pair sets the throughput the resin was sized on against the water now added to that
    // same resin; mixing up SBA and WBA here would keep the train from settling.
    if (TunedOffItsWater(ctx, core::StoCusPz::TuneWbaVolume, core::StoCusPz::TuneSbaVolume,
                         {t.SbaGrossThroughput, r.SbaGrossAddition}, {t.WbaGrossThroughput, r.WbaGrossAddition})) {
      Run(loops.RunAnionTrainLoop, ctx);
      stable = false;
    }
    bool ok = Within(r.SbaResinVolume, t.SbaVolume) && Within(r.WbaResinVolume, t.WbaVolume);
    ok = CheckPasses(loops.CheckAnionTrainSwollenHeight, ctx) && ok;
    if (!ok) {
      t.SbaVolume = r.SbaResinVolume;
      t.WbaVolume = r.WbaResinVolume;
      Run(loops.RunAnionTrainLoop, ctx);
      stable = false;
    }
  }

  if (c.AnionLayout == core::anion_layout::Wba) {
    const bool height = CheckPasses(loops.CheckWbaSwollenHeight, ctx);
    if (!Within(r.WbaResinVolume, d.WbaDesign.ResinVolume) || !height) {
      Run(loops.RunWbaLoop, ctx);
      stable = false;
    }
  }
  if (c.CationLayout == core::cation_layout::Wac || process == p::DealkalisationSoftening) {
    const bool height = CheckPasses(loops.CheckWacSwollenHeight, ctx);
    if (!Within(r.WacResinVolume, d.WacDesign.ResinVolume) || !height) {
      d.WacDesign.ResinVolume = r.WacResinVolume;
      Run(loops.RunWacLoop, ctx);
      return false;
    }
  }
  return stable;
}

// Collects the figures as pairs of slot and value, has RegenBlock arrange them and writes them in
// one call. A new stored figure needs a pair here or in CommonRegenValues.
void SaveRegenerationResults(DesignContext& ctx) {
  const RegenDesign& r = ctx.Records.RegenDesign;
  const bool packedAnion = Packed(ctx.State.PlantConfig.AnionRegenSys);
  namespace rv = core::StoRegVa;
  std::vector<RegenValue> values = CommonRegenValues(r);
  values.insert(values.end(), {
                                  {rv::WacThroughput, r.WacThroughput},
                                  {rv::WacResinVolume, r.WacResinVolume},
                                  {rv::SacThroughput, r.SacThroughput},
                                  {rv::SacResinVolume, r.SacResinVolume},
                                  {rv::WbaThroughput, r.WbaThroughput},
                                  {rv::WbaResinVolume, r.WbaResinVolume},
                                  {rv::SbaThroughput, r.SbaThroughput},
                                  {rv::SbaResinVolume, r.SbaResinVolume},
                                  {rv::PolishSacVolume, r.PolishSacVolume},
                                  {rv::PolishSbaVolume, r.PolishSbaVolume},
                                  {rv::WacOperatingCapacity, r.WacOperatingCapacity},
                                  {rv::WbaOperatingCapacity, r.WbaOperatingCapacity},
                                  {rv::AnionPairCapacity, r.AnionPairCapacity},
                                  {rv::SacBackwashVolume, r.SacBackwashVolume},
                                  {rv::SbaBackwashVolume, packedAnion ? r.SbaCompactionWater : r.SbaBackwashWater},
                                  {rv::NaohConcentration2, r.NaohConcentration[2]},
                                  {rv::WbaCompactionWater, r.WbaCompactionWater},
                              });
  const std::vector<double> block = RegenBlock(values);
  // A failed write leaves the records as they were; the calculation goes on.
  core::SkipOnFailure(ctx.Host.Skips(), [&] { ctx.Stores.WriteRegenValues(1, block); });
}

// Works out how much regeneration water each resin has to treat in addition to the net throughput.
// It reads the raw, decationised and line volumes, so ScheduleWaterSources must have run before
// it.
void SumRegenerationVolumes(DesignContext& ctx) {
  const auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  const std::int16_t process = s.RunState.ProcessCode;
  auto softener = [&] {
    // The softener treats its own rinse and displacement. The water of the brine counts only if it
    // is softened water, because then the softener has made it.
    r.SacGrossAddition = r.CationRinseVolume + r.CationDisplacementVolume;
    if (s.RegenInput.RegenWater == core::regen_water::Softened) r.SacGrossAddition += r.DsnChemicalVolume;
  };
  // These processes take their additions straight from the step volumes and return; the others
  // find theirs by subtraction from the total.
  switch (process) {
    case p::DealkalisationWac:
    case p::SofteningWac:
    case p::BrackishSoftening: r.WacGrossAddition = r.CationRinseVolume + r.CationDisplacementVolume; return;
    case p::DealkalisationSoftening:
      r.WacGrossAddition = r.WacRinseVolume + r.WacDisplacementVolume;
      softener();
      return;
    case p::Softening: softener(); return;
    default: break;
  }
  const double total = r.DecationizedWaterVolume + r.LineGrossAddition + r.RawWaterVolume;
  const double acidSteps = r.AcidStepVolume[1] + r.AcidStepVolume[2] + r.AcidStepVolume[3];
  // Co-flow acid is made up with raw water and so is part of the total, but that water has not
  // passed the SAC in service; it is taken off again.
  const double coflowAcid = c.CationRegenSys == core::regen::CoFlow ? acidSteps : 0;
  // Starts from the water of all three sources and removes what the SAC does not treat. With 60 of
  // line, 30 of decationised and 50 of raw water, 20 of it SAC backwash, the total of 140 leaves
  // 120.
  r.SacGrossAddition =
      total - (r.WacExtraThroughput + coflowAcid + r.SacBackwashVolume + r.WacBackwashWater + r.BlockWaterVolumeCation);
  // Differs from the SAC figure only in the co-flow acid water, which is not taken off here.
  r.WacGrossAddition =
      total - (r.WacBackwashWater + r.WacExtraThroughput + r.SacBackwashVolume + r.BlockWaterVolumeCation);
  const double coflowCaustic = c.AnionRegenSys == core::regen::CoFlow ? r.CausticSolutionVolume : 0;
  // Water used on the anion columns themselves that they do not treat in service. It was counted
  // as decationised water, so it has to come off both anion figures.
  const double anionOwn = r.WbaBackwashWater + r.SbaBackwashWater + coflowCaustic + r.BlockWaterVolumeAnion;
  const bool mixedBed =
      c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
  r.SbaGrossAddition = r.DecationizedWaterVolume + r.LineGrossAddition + (mixedBed ? r.RawWaterVolume : 0) - anionOwn;
  r.WbaGrossAddition = r.DecationizedWaterVolume + r.LineGrossAddition - anionOwn;
}

namespace {

// The water-block waters: the displacement joins the water of the injection.
void ScheduleBlockWaters(DesignContext& ctx) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  // A volume of 0 means there was no block step and stays 0. Otherwise the displacement is added,
  // with 30 % on top for the water-block system: 4 of block water and 10 of displacement make 17
  // there and 14 in a mixed bed.
  if (r.BlockWaterVolumeCation != 0) {
    if (c.CationRegenSys == core::regen::WaterBlock) {
      r.BlockWaterVolumeCation = F(S(r.BlockWaterVolumeCation)) + 1.3 * r.CationDisplacementVolume;
    } else if (c.CationLayout == core::layout::WorkingMixedBed) {
      r.BlockWaterVolumeCation = F(S(r.BlockWaterVolumeCation)) + r.CationDisplacementVolume;
    }
  }
  if (r.BlockWaterVolumeAnion != 0) {
    if (c.AnionRegenSys == core::regen::WaterBlock) {
      r.BlockWaterVolumeAnion = F(S(r.BlockWaterVolumeAnion)) + 1.3 * r.AnionDisplacementVolume;
    } else if (c.AnionLayout == core::layout::WorkingMixedBed) {
      r.BlockWaterVolumeAnion = F(S(r.BlockWaterVolumeAnion)) + r.AnionDisplacementVolume;
    }
  }
}

// The waters of a regenerable mixed bed: raw water for its own steps, line water for the
// injections.
void MixedBedWaters(DesignContext& ctx, double acidSteps) {
  const auto& c = ctx.State.PlantConfig;
  const auto& u = ctx.State.UnitSystem;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  // With simultaneous regeneration no block water is counted on either side, so it is cleared
  // before the sum of line water below.
  if (c.MbRegenMode == core::mb_regen::Simultaneous) r.BlockWaterVolumeAnion = r.BlockWaterVolumeCation = 0;
  // Ready-to-use resin needs no regeneration water here; the source volumes keep the 0 the
  // schedule gave them.
  if (!core::IsSet(c.ReadyToUse)) {
    const PolishDesign& pd = d.PolishDesign;
    const double a = pd.VesselArea, h = pd.CylindricalHeight, dia = pd.VesselDiameter;
    const double f = F(u.ResinVolume);
    // Area times height is divided by the resin volume factor to bring it to the unit of the resin
    // volumes, which are then taken off. Backwash and both rinses are added. This assigns and does
    // not add, as the mixed bed is the only one to fill the sources.
    r.RawWaterVolume = 0.13 * dia * dia * dia + 0.2 * CheckedDiv(h, f) * a + r.MbBackwashWater + r.CationRinseVolume +
                       r.AnionRinseVolume + 0.8 * a * CheckedDiv(h, f) - (pd.SbaVolume + pd.SacVolume);
    r.LineGrossAddition = acidSteps + r.CationDisplacementVolume + r.AnionDisplacementVolume + r.CausticSolutionVolume +
                          r.BlockWaterVolumeCation + r.BlockWaterVolumeAnion;
  }
}

// The waters of the separate units: compaction, injections, backwash and rinse, each from raw,
// decationised or line water.
void UnitWaters(DesignContext& ctx, double acidSteps) {
  // Adds to the three source volumes, which the schedule has set to 0 just before. Each step
  // volume must go to one source only, or SumRegenerationVolumes would count it twice.
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  const std::int16_t process = s.RunState.ProcessCode;
  if (c.CationRegenSys != core::regen::CoFlow) {
    const double w = r.WacCompactionWater + r.SacCompactionWater + r.LayeredCationCompactionWater;
    // 1 is line water and 2 decationised water; any other value counts as raw. The anion side
    // below has no raw water: whatever is not 1 there is decationised.
    if (s.RegenInput.CationCompactWater == 1) {
      r.LineGrossAddition += w;
    } else if (s.RegenInput.CationCompactWater == 2) {
      r.DecationizedWaterVolume += w;
    } else {
      r.RawWaterVolume += w;
    }
  }
  if (c.AnionRegenSys != core::regen::CoFlow) {
    const double w = r.SbaCompactionWater + r.WbaCompactionWater + r.LayeredAnionCompactionWater;
    if (s.RegenInput.AnionCompactWater == 1) {
      r.LineGrossAddition += w;
    } else {
      r.DecationizedWaterVolume += w;
    }
  }
  // A softener that is not co-flow and not on raw water takes brine and displacement from the
  // line, while backwash and rinse stay raw.
  if (process == p::Softening && c.CationRegenSys != core::regen::CoFlow &&
      s.RegenInput.RegenWater != core::regen_water::Raw) {
    r.RawWaterVolume += r.WacBackwashWater + r.SacBackwashVolume + r.CationRinseVolume;
    r.LineGrossAddition += r.CationDisplacementVolume + r.DsnChemicalVolume;
  } else if (c.CationRegenSys == core::regen::CoFlow || process == p::Softening) {
    // Co-flow columns, and softeners on raw water, use raw water for every step, so nothing is
    // added to the line here.
    r.RawWaterVolume += acidSteps + r.CationDisplacementVolume + r.WacBackwashWater + r.SacBackwashVolume +
                        r.WacExtraThroughput + r.CationRinseVolume + r.DsnChemicalVolume;
  } else {
    // Outside co-flow the acid and its displacement use line water, which raises the gross flow of
    // the plant; backwash, rinse and block water stay raw.
    r.LineGrossAddition += acidSteps + r.CationDisplacementVolume;
    r.RawWaterVolume += r.WacBackwashWater + r.SacBackwashVolume + r.WacExtraThroughput + r.CationRinseVolume +
                        r.BlockWaterVolumeCation;
  }
  if (c.AnionRegenSys == core::regen::CoFlow) {
    r.DecationizedWaterVolume += r.WbaBackwashWater + r.SbaBackwashWater + r.AnionRinseVolume +
                                 r.BlockWaterVolumeAnion + r.AnionDisplacementVolume + r.CausticSolutionVolume;
    // Boron removal also displaces acid from its column on the anion side, and that water is
    // counted as decationised.
    if (process == p::BoronRemoval) r.DecationizedWaterVolume += r.CationDisplacementVolume;
  } else {
    r.LineGrossAddition += r.AnionDisplacementVolume + r.CausticSolutionVolume;
    r.DecationizedWaterVolume += r.WbaBackwashWater + r.SbaBackwashWater + r.AnionRinseVolume + r.BlockWaterVolumeAnion;
  }
}

// Where the waters of the regeneration come from: raw, decationised or line water.
void ScheduleWaterSources(DesignContext& ctx) {
  const auto& c = ctx.State.PlantConfig;
  const RegenDesign& r = ctx.Records.RegenDesign;
  const double acidSteps = r.AcidStepVolume[1] + r.AcidStepVolume[2] + r.AcidStepVolume[3];
  // One mixed bed on either side is enough for the mixed-bed sums to replace those of the separate
  // units.
  if (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) {
    MixedBedWaters(ctx, acidSteps);
  } else {
    UnitWaters(ctx, acidSteps);
  }
}

// The line water of the organic scavenger's regeneration, shared over its runs.
void AddScavengerWater(DesignContext& ctx) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  const auto& u = s.UnitSystem;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  const double mUs = F(u.MinutesUs);
  if (core::scavenger::IsPlaced(c.ScavengerPos)) {
    const ScavengerDesign& sc = d.ScavengerDesign;
    // How many plant runs one scavenger run covers: a throughput of 4100 less 100 of regeneration
    // water, at a flow of 100 and runs of 20 hours, gives 2. A share below 1 is raised to 1, so no
    // more than one regeneration's water is charged to a run.
    float share = S(CheckedDiv(CheckedDiv(CheckedDiv(sc.NetThroughput - sc.RegenWater, sc.ServiceFlow), mUs),
                               s.PlantInput.RunTime));
    if (share < 1) share = 1;
    // Half an hour in either system, as the metric rate is per hour and the US rate per minute.
    const double hours = core::IsSet(u.Metric) ? 0.5 : 30;
    double backwash = 0;
    if (auto* m = ctx.Slots.Scavenger.As<resins::ScavengerResinModel>()) backwash = m->BackWash;
    // The backwash is taken off so that it does not count as line water. Regeneration water of
    // 100, an area of 2 and a backwash rate of 10 leave 90; shared over 2 runs, 45 are added.
    r.LineGrossAddition += CheckedDiv(sc.RegenWater - hours * sc.VesselArea * backwash, F(share));
  }
}

// The WAC stage: throughput, resin volume held to its highest flow, capacity and acid.
void ScheduleWac(DesignContext& ctx, double n, double gross) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  const auto& fw = s.FeedWater;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  const NeutralBalance& nb = d.NeutralBalance;
  const std::int16_t process = s.RunState.ProcessCode;
  if (c.CationLayout == core::cation_layout::Wac) {
    WacDesign& w = d.WacDesign;
    r.WacThroughput = n + r.WacGrossAddition;
    // Softening loads the WAC with calcium and magnesium, otherwise the load is the alkalinity
    // less the design's correction.
    const bool softening = process == p::SofteningWac || process == p::BrackishSoftening;
    const double load = softening ? fw.Calcium + fw.Magnesium : fw.MAlkalinity - w.LoadCorrection;
    r.WacExchangedLoad = load * r.WacThroughput;
    r.WacResinVolume = Custom(ctx, core::StoCusPz::TuneWacVolume) ? w.ResinVolume
                                                                  : CheckedDiv(r.WacExchangedLoad, w.OperatingCapacity);
    if (AboveFlow(s, gross, r.WacResinVolume, 40)) {
      // With the longer interval called for, the run time is raised by 5 % and not the volume; the
      // next pass then has more throughput and so a larger volume. This changes the plant input
      // itself, so passes add up: 20, 21, 22.05. The throughput passed in stays as it was for this
      // schedule.
      if (ctx.Stores.ReadWarnFlag(warn::IncreaseRegenInterval) == 1) {
        s.PlantInput.RunTime *= 1.05;
      } else {
        r.WacResinVolume = VolumeAtFlow(s, gross, 40);
      }
      ctx.Stores.WriteWarnFlag(warn::WacVolumeByMaxFlow, 1);
    }
    r.WacOperatingCapacity = CheckedDiv(load * r.WacThroughput, r.WacResinVolume);
    if (!softening) {
      // Once the acid has been raised on purpose the amount is fixed and the ratio follows from
      // it; otherwise the ratio is given and the amount follows. Working out the amount here in
      // both cases would undo the raise.
      if (core::IsSet(r.WacAcidRaised)) {
        w.RegenRatio =
            CheckedDiv(CheckedDiv(r.CationRegenerantAmount * 100000, nb.AcidEqWeight), r.WacThroughput * load);
      } else {
        r.CationRegenerantAmount =
            (r.WacThroughput + r.WacExtraThroughput) * load * w.RegenRatio / 100 * nb.AcidEqWeight / 1000;
      }
      // Written back because the next schedule begins with CollectDesignVolumes, which would
      // otherwise bring back the old amount.
      w.RegenerantAmount = r.CationRegenerantAmount;
    }
  } else if (process == p::DealkalisationSoftening) {
    WacDesign& w = d.WacDesign;
    r.WacThroughput = n + r.WacGrossAddition;
    r.WacResinVolume = Custom(ctx, core::StoCusPz::TuneWacVolume)
                           ? w.ResinVolume
                           : CheckedDiv(r.WacThroughput * fw.MAlkalinity, w.OperatingCapacity);
    r.WacExchangedLoad = (fw.MAlkalinity - w.LoadCorrection) * r.WacThroughput;
    if (AboveFlow(s, gross, r.WacResinVolume, 40)) r.WacResinVolume = VolumeAtFlow(s, gross, 40);
    r.WacOperatingCapacity = CheckedDiv(r.WacThroughput * fw.MAlkalinity, r.WacResinVolume);
    // The capacity that goes with the volume, limited by flow or not, is handed to the WAC design
    // and marked as coming from the regeneration.
    w.OperatingCapacity = w.ModelCapacity = r.WacOperatingCapacity;
    w.CapacityFromRegen = core::FlagTrue;
  } else if (TrainLayout(c.CationLayout)) {
    CationTrainDesign& t = d.CationTrainDesign;
    r.WacThroughput = n + r.WacGrossAddition;
    const double limit = c.CationLayout == core::cation_layout::WacSac ? 40 : 50;
    if (Custom(ctx, core::StoCusPz::TuneWacVolume)) {
      r.WacResinVolume = t.WacVolume;
    } else {
      // Once the flow has decided the volume, the flag keeps it so on later passes. Without it the
      // volume could jump between the one from the load and the one from the flow, and the passes
      // might not settle.
      r.WacResinVolume = core::IsSet(r.TrainCapacityFromRegen)
                             ? VolumeAtFlow(s, gross, limit)
                             : CheckedDiv(r.WacThroughput * t.WacIonicLoad, t.WacRunCapacity);
      if (AboveFlow(s, gross, r.WacResinVolume, limit)) {
        r.WacResinVolume = VolumeAtFlow(s, gross, limit);
        r.TrainCapacityFromRegen = core::FlagTrue;
      }
    }
    r.WacOperatingCapacity = CheckedDiv(r.WacThroughput * t.WacIonicLoad, r.WacResinVolume);
  }
}

// The softener of a softening or a dealkalisation-softening plant: resin volume, the answer to a
// flow above its highest, and the brine.
void ScheduleSoftener(DesignContext& ctx, double gross) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  const auto& u = s.UnitSystem;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  const std::int16_t process = s.RunState.ProcessCode;
  const double mUs = F(u.MinutesUs);
  SoftSacDesign& soft = d.SoftSacDesign;
  r.SacResinVolume = Custom(ctx, core::StoCusPz::TuneSacVolume)
                         ? soft.ResinVolume
                         : CheckedDiv(r.SacThroughput * soft.Hardness, soft.OperatingCapacity);
  if (process == p::DealkalisationSoftening) {
    // After the volume has been changed for flow or depth, the capacity must follow so that volume
    // times capacity still matches the load.
    auto recompute = [&] {
      soft.OperatingCapacity = CheckedDiv(r.SacThroughput * soft.Hardness, r.SacResinVolume);
      soft.CapacityFromRegen = core::FlagTrue;
    };
    if (c.CationLayout == core::cation_layout::WacSac && AboveFlow(s, gross, r.SacResinVolume, 50)) {
      // Asked once per design run; the answer holds for the later passes.
      if (!core::IsSet(r.SoftenerFlowAsked)) {
        // The answer is kept as 6 for yes and 7 for no; 0 means not asked.
        r.SoftenerFlowAnswer = IsYes(ctx.Host.ShowMessage(core::Msg::SacFlowHighIncreaseTime)) ? 6 : 7;
        r.SoftenerFlowAsked = core::FlagTrue;
      }
      if (r.SoftenerFlowAnswer == 6) {
        // On a yes the flow is brought down to 40 and the run gets longer to use the larger bed.
        // Gross 2000 gives a volume of 50; with capacity 1000 and hardness 10 the throughput is
        // 5000, and after 200 of own water the run time is 4800 / 2000 = 2.4.
        r.SacResinVolume = VolumeAtFlow(s, gross, 40);
        r.SacThroughput = CheckedDiv(r.SacResinVolume * soft.OperatingCapacity, soft.Hardness);
        soft.RunTime = CheckedDiv(r.SacThroughput - (r.CationDisplacementVolume + r.CationRinseVolume +
                                                     r.DsnChemicalVolume + r.SacBackwashVolume),
                                  mUs * gross);
        // The new run time stays in the softener record, where ScheduleSac reads it for the
        // throughput of the next pass.
        soft.RunTimeFromRegen = core::FlagTrue;
      } else {
        // Cut to 50 BV/h of the net flow, as the layered vessels below.
        r.SacResinVolume = VolumeAtFlow(s, s.PlantInput.NetFlow, 50);
        recompute();
      }
    } else if (c.CationLayout >= core::cation_layout::WacSacLayered && !core::layout::IsMixedBed(c.CationLayout) &&
               AboveFlow(s, gross, r.SacResinVolume, 50)) {
      r.SacResinVolume = VolumeAtFlow(s, s.PlantInput.NetFlow, 50);
      recompute();
    }
    // The layered softener bed must be at least 0.7 deep in metric terms. This comes after the
    // flow test so that the depth has the last word: an area of 2 raises a volume of 1.2 to 1.4.
    if (c.CationLayout >= core::cation_layout::WacSacLayered && !core::layout::IsMixedBed(c.CationLayout) &&
        CheckedDiv(r.SacResinVolume, soft.VesselArea) < 0.7 * F(u.Length)) {
      r.SacResinVolume = 0.7 * F(u.Length) * soft.VesselArea;
      recompute();
    }
  }
  // Uses the final volume, after any change for flow or depth.
  r.BrineAmount = soft.RegenLevel * r.SacResinVolume;
  soft.RegenerantAmount = r.BrineAmount;
}

// The SAC stage: throughput, resin volume and acid, or the softener.
void ScheduleSac(DesignContext& ctx, double gross) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  const NeutralBalance& nb = d.NeutralBalance;
  const std::int16_t process = s.RunState.ProcessCode;
  const double mUs = F(s.UnitSystem.MinutesUs);
  if (core::layout::HasStage(c.CationLayout) || process == p::DealkalisationSoftening) {
    // The softener of this process may run longer than the plant, so its own run time is used.
    const double runTime = process == p::DealkalisationSoftening ? d.SoftSacDesign.RunTime : s.PlantInput.RunTime;
    r.SacThroughput = r.SacGrossAddition + mUs * s.PlantInput.NetFlow * runTime;
  }
  if (c.CationLayout == core::layout::WorkingMixedBed) {
    const PolishDesign& pd = d.PolishDesign;
    r.PolishSacVolume = CheckedDiv(r.SacThroughput * pd.CationLoad, pd.SacCapacity);
    r.SacResinVolume = r.PolishSacVolume;
    r.CationRegenerantAmount = pd.SacRegenLevel * r.PolishSacVolume;
  } else if (TrainLayout(c.CationLayout) && process != p::DealkalisationSoftening) {
    CationTrainDesign& t = d.CationTrainDesign;
    r.SacResinVolume = Custom(ctx, core::StoCusPz::TuneSacVolume)
                           ? t.SacVolume
                           : CheckedDiv(r.SacThroughput * t.SacIonicLoad, t.SacOperatingCapacity);
    // One acid amount serves both resins, so the load is the sum of both. The WAC throughput must
    // be this pass's, which is why ScheduleWac runs first.
    const double load = (r.WacThroughput + r.WacExtraThroughput) * t.WacIonicLoad + r.SacThroughput * t.SacIonicLoad;
    if (KeepsTunedAmount(ctx, core::StoCusPz::TuneWacVolume, core::StoCusPz::TuneSacVolume)) {
      r.CationRegenerantAmount = t.AcidAmount;
      // The inverse of the amount formula below: 73 of acid at a weight of 36.5 on a load of 1000
      // is a ratio of 200 %.
      t.RegenRatio = CheckedDiv(t.AcidAmount * 1000 * 100, nb.AcidEqWeight * load);
    } else {
      r.CationRegenerantAmount = load * t.RegenRatio / 100 * nb.AcidEqWeight / 1000;
    }
    t.AcidAmount = r.CationRegenerantAmount;
  } else if (c.CationLayout == core::cation_layout::Sac && process != p::Softening) {
    SacDesign& sac = d.SacDesign;
    r.SacResinVolume = Custom(ctx, core::StoCusPz::TuneSacVolume)
                           ? sac.ResinVolume
                           : CheckedDiv(r.SacThroughput * sac.TotalCations, sac.OperatingCapacity);
    if (core::IsPlating(process) && AboveFlow(s, gross, r.SacResinVolume, 50)) {
      r.SacResinVolume = VolumeAtFlow(s, gross, 50);
      ctx.Stores.WriteWarnFlag(warn::SacVolumeRaisedForFlow, 1);
    }
    // The acid is the level on the volume the plant gets, raised for the flow or not, as the unit
    // design, the regeneration ratio and the flow sheet take it.
    r.CationRegenerantAmount = sac.RegenLevel * r.SacResinVolume;
    sac.RegenerantAmount = r.CationRegenerantAmount;
    // Gives back the same capacity when the volume came from it, and a lower one when the flow
    // raised the volume. The next SAC schedule divides by this value, so it keeps the raised
    // volume.
    sac.OperatingCapacity = CheckedDiv(r.SacThroughput * sac.TotalCations, r.SacResinVolume);
  } else if (process == p::Softening || process == p::DealkalisationSoftening) {
    ScheduleSoftener(ctx, gross);
  }
}

// The WBA stage: throughput, resin volume held to its highest flow, capacity and caustic.
void ScheduleWba(DesignContext& ctx, double n, double gross) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  const std::int16_t process = s.RunState.ProcessCode;
  // Set for every anion layout that gets here, even without a WBA stage.
  r.WbaThroughput = n + r.WbaGrossAddition;
  if (c.AnionLayout == core::anion_layout::Wba) {
    WbaDesign& w = d.WbaDesign;
    // A tuned or boron-removal WBA keeps the design's volume and the caustic amount that
    // CollectDesignVolumes fetched; only the normal case works out both from the load.
    if (Custom(ctx, core::StoCusPz::TuneWbaVolume)) {
      r.WbaResinVolume = w.ResinVolume;
      r.WbaOperatingCapacity = w.OperatingCapacity;
    } else if (process == p::BoronRemoval) {
      r.WbaResinVolume = w.ResinVolume;
    } else {
      r.WbaResinVolume = CheckedDiv(r.WbaThroughput * w.IonicLoad, w.OperatingCapacity);
      if (AboveFlow(s, gross, r.WbaResinVolume, 40)) {
        r.WbaResinVolume = VolumeAtFlow(s, gross, 40);
        ctx.Stores.WriteWarnFlag(warn::WbaVolumeByMaxFlow, 1);
      }
      r.WbaOperatingCapacity = CheckedDiv(r.WbaThroughput * w.IonicLoad, r.WbaResinVolume);
      r.AnionRegenerantAmount = r.WbaResinVolume * w.RegenLevel;
    }
    w.RegenerantAmount = r.AnionRegenerantAmount;
  } else if (TrainLayout(c.AnionLayout)) {
    AnionTrainDesign& t = d.AnionTrainDesign;
    if (Custom(ctx, core::StoCusPz::TuneWbaVolume)) {
      r.WbaResinVolume = t.WbaVolume;
    } else {
      // The run capacity must not be lower than the operating capacity, or the division below
      // would ask for more resin than the design needs.
      if (t.WbaRunCapacity < t.WbaOperatingCapacity) t.WbaRunCapacity = t.WbaOperatingCapacity;
      const double load = r.WbaThroughput * t.WbaIonicLoad;
      // The train's volume is kept while the load fits on it and grows only when the run capacity
      // is reached. A load of 12000 on a volume of 10 is 1200: a run capacity of 1000 gives 12,
      // one of 1300 leaves 10.
      r.WbaResinVolume =
          CheckedDiv(load, t.WbaVolume) >= t.WbaRunCapacity ? CheckedDiv(load, t.WbaRunCapacity) : t.WbaVolume;
      const bool plating = core::IsPlating(process);
      if (AboveFlow(s, gross, r.WbaResinVolume, plating ? 40 : 60)) {
        r.WbaResinVolume = VolumeAtFlow(s, gross, plating ? 40 : 60);
        if (plating) ctx.Stores.WriteWarnFlag(warn::WbaVolumeByMaxFlow, 1);
      }
    }
    r.WbaOperatingCapacity = CheckedDiv(r.WbaThroughput * t.WbaIonicLoad, r.WbaResinVolume);
  }
}

// The SBA stage: throughput, resin volume and regenerant of each anion layout.
void ScheduleSba(DesignContext& ctx, double n) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  const auto& fw = s.FeedWater;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  const std::int16_t process = s.RunState.ProcessCode;
  r.SbaThroughput = n + r.SbaGrossAddition;
  if (c.AnionLayout == core::layout::WorkingMixedBed) {
    PolishDesign& pd = d.PolishDesign;
    // The polishing volume is also copied to the general SBA figure, so both stored slots show the
    // same bed, and CheckDesignConvergence compares it with the polishing design.
    r.PolishSbaVolume = CheckedDiv(r.SbaThroughput * pd.AnionLoad, pd.SbaCapacity);
    r.SbaResinVolume = r.PolishSbaVolume;
    r.AnionRegenerantAmount = pd.SbaRegenLevel * r.PolishSbaVolume;
    pd.CausticAmount = r.AnionRegenerantAmount;
  } else if (process == p::NitrateRemoval && c.AnionLayout == core::anion_layout::Sba) {
    NitrateDesign& nd = d.NitrateDesign;
    r.SbaResinVolume = CheckedDiv(r.SbaThroughput * fw.Nitrate, nd.OperatingCapacity);
    r.BrineAmount = nd.RegenLevel * r.SbaResinVolume;
    nd.RegenerantAmount = r.BrineAmount;
  } else if (process == p::DealkalisationSba) {
    DealkSbaDesign& dk = d.DealkSbaDesign;
    // Sized on the ionic load of the dealkalisation design; only the brine is worked out here,
    // while the caustic stays as fetched from the record.
    r.SbaResinVolume = CheckedDiv(r.SbaThroughput * dk.IonicLoad, dk.OperatingCapacity);
    r.BrineAmount = dk.RegenLevel * r.SbaResinVolume;
    dk.RegenerantAmount = r.BrineAmount;
  } else if (c.AnionLayout == core::anion_layout::Sba) {
    SbaDesign& sba = d.SbaDesign;
    r.SbaResinVolume = Custom(ctx, core::StoCusPz::TuneSbaVolume)
                           ? sba.ResinVolume
                           : CheckedDiv(r.SbaThroughput * sba.TotalAnions, sba.OperatingCapacity);
    r.AnionRegenerantAmount = sba.RegenLevel * r.SbaResinVolume;
    sba.RegenerantAmount = r.AnionRegenerantAmount;
  } else if (TrainLayout(c.AnionLayout)) {
    ScheduleAnionPair(ctx);
  }
}

}  // namespace

// Turns the step volumes of this pass into gross flow, throughputs, resin volumes and regenerant
// amounts. The waters are summed first, since each throughput contains them; the stages then
// follow the flow path, each reading results of the one before.
void CalcRegenerationSchedule(DesignContext& ctx) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  const std::int16_t process = s.RunState.ProcessCode;

  CollectDesignVolumes(ctx);
  // A stage that the layout does not have shows 0 and not the capacity of an earlier pass. The
  // three warnings are cleared for the same reason: they are raised again only if this pass still
  // needs them.
  r.WbaOperatingCapacity = r.WacOperatingCapacity = 0;
  ctx.Stores.WriteWarnFlag(warn::SacVolumeRaisedForFlow, 0);
  ctx.Stores.WriteWarnFlag(warn::WbaVolumeByMaxFlow, 0);
  ctx.Stores.WriteWarnFlag(warn::WacVolumeByMaxFlow, 0);
  // The unit waters are added onto these, so they have to start from 0 on each schedule.
  r.DecationizedWaterVolume = r.RawWaterVolume = r.LineGrossAddition = 0;

  ScheduleBlockWaters(ctx);
  ScheduleWaterSources(ctx);
  SumRegenerationVolumes(ctx);
  // Comes after SumRegenerationVolumes on purpose: the scavenger's water raises the gross flow
  // below but is not part of the extra throughput of the ion exchange columns.
  AddScavengerWater(ctx);

  const double mUs = F(s.UnitSystem.MinutesUs);
  const double n = NetThroughput(s);
  r.GrossFlowRate = CheckedDiv(n + r.LineGrossAddition, mUs * s.PlantInput.RunTime);
  const double gross = r.GrossFlowRate;

  // Cation side.
  ScheduleWac(ctx, n, gross);
  // Needs the WAC throughput set just before for the acid of a train.
  ScheduleSac(ctx, gross);

  // Anion side.
  if (c.CationLayout == core::cation_layout::Wac || process == p::Softening || process == p::DealkalisationSoftening)
    return;
  // Must precede ScheduleSba, whose pair calculation reads the WBA volume and throughput.
  ScheduleWba(ctx, n, gross);
  ScheduleSba(ctx, n);
  // Only layouts with a WBA ahead of an SBA stage get the silica check, and the one with a
  // polisher does not in plating. It comes last, when the caustic amount is settled.
  const std::int16_t a = c.AnionLayout;
  if (a == core::anion_layout::WbaSba || a == core::anion_layout::WbaSbaPlate ||
      (a == core::anion_layout::WbaThenPolisher && !core::IsPlating(process)))
    CheckSilicaStepwiseCaustic(ctx);
}

}  // namespace plz::design
