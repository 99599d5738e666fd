// The regeneration steps of a new design: acid, caustic and brine injections, displacement and
// rinse, backwash and compaction, and the organic scavenger.
#include <algorithm>
#include <cmath>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ModCalc_Reg.h"
#include "design/RegenFormulas.h"
#include "design/RegenStepsShared.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/StoredValues.h"
#include "design/TrainVessels.h"
#include "resins/BoronResinModel.h"
#include "resins/MixedBedResinModel.h"
#include "resins/NitrateResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/SofteningResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::design {
namespace {

using namespace regen_steps;

// Solution volume of an amount as 100 % at a concentration in % w/w.
double SolutionVolume(const core::UnitSystem& u, double amount, double concentration) {
  // The shared formula does the work here and in Minutes below, so every step of this file that
  // calls them converts amounts and units the same way.
  return RegenSolutionVolume(u, amount, concentration);
}
// Minutes of a volume at a flow.
double Minutes(const core::UnitSystem& u, double flow, double volume) { return InjectionMinutes(u, flow, volume); }

bool TrainCation(std::int16_t layout) { return core::layout::IsTrain(layout); }
bool TrainAnion(std::int16_t layout) { return core::layout::IsTrain(layout); }

// The water flowing during the acid injection: 1.3 x the acid flow in a water-block system, the
// acid flow itself in a mixed bed.
void CationBlockWater(DesignContext& ctx) {
  // The whole injection time is multiplied by the flow of step 1, also when steps 2 and 3 have
  // their own velocity. Dividing by MinutesMetric brings the minutes to the time base of the flow:
  // with 60, 30 minutes at a flow of 10 give 30 x 10 x 1.3 / 60 = 6.5.
  RegenDesign& r = ctx.Records.RegenDesign;
  const auto& c = ctx.State.PlantConfig;
  const double mm = F(ctx.State.UnitSystem.MinutesMetric);
  // The water block is asked first, so a mixed bed regenerated with a water block also gets the
  // factor 1.3.
  if (c.CationRegenSys == core::regen::WaterBlock) {
    r.BlockWaterVolumeCation = AcidTimeSum(r) * r.AcidStepFlow[1] * 1.3 / mm;
  } else if (c.CationLayout == core::layout::WorkingMixedBed) {
    r.BlockWaterVolumeCation = AcidTimeSum(r) * r.AcidStepFlow[1] / mm;
  } else {
    // Zero is written for the other systems so that the volume of an earlier calculation does not
    // stay in the record.
    r.BlockWaterVolumeCation = 0;
  }
}

// The injection time handed back to the unit design.
void HandBackAcidTime(DesignContext& ctx) {
  // Layouts that are neither a single SAC nor a train, such as the mixed bed, get nothing back.
  // The time is the sum over the acid steps, so unused steps must hold 0 before this is called.
  const std::int16_t layout = ctx.State.PlantConfig.CationLayout;
  const double time = AcidTimeSum(ctx.Records.RegenDesign);
  if (layout == core::cation_layout::Sac) {
    ctx.Records.SacDesign.InjectionTime = time;
  } else if (core::layout::IsTrain(layout)) {
    ctx.Records.CationTrainDesign.AcidInjectionTime = time;
  }
}

// The mixed-bed model of a regenerable mixed bed; null for the other layouts.
resins::MixedBedResinModel* MixedBedOrNull(DesignContext& ctx) {
  return ctx.Slots.Polishing.As<resins::MixedBedResinModel>();
}

// The acid velocity of the SAC model for the process (90 % for RO permeate), stored in the model.
double SacAcidVelocity(DesignContext& ctx) {
  auto& m = ctx.Slots.Sac.Get<resins::SacResinModel>();
  // For a mixed bed the velocity comes from the mixed-bed model and is returned without the 90 %
  // for RO permeate. If the slot holds no such model, the SAC model answers as for the other
  // layouts.
  if (ctx.State.PlantConfig.CationLayout == core::layout::WorkingMixedBed) {
    if (auto* mb = MixedBedOrNull(ctx)) {
      m.VelAcidSAC = mb->f_VelHOH();
      return m.VelAcidSAC;
    }
  }
  // The model keeps the full velocity and the reduction applies to the returned value alone. Code
  // that reads VelAcidSAC afterwards, such as the lower velocity limit of the constant sulfuric
  // acid, works with the unreduced value.
  m.VelAcidSAC = m.f_VelAcidSAC();
  return m.VelAcidSAC * (ctx.State.RunState.ProcessCode == p::RoPermeate ? 0.9 : 1);
}

// The sulfuric acid velocity of a regenerable mixed bed: the model's below a calcium share of 15 %,
// 8 m/h from there on.
double MixedBedSulfuricVelocity(DesignContext& ctx, double share) {
  auto* mb = MixedBedOrNull(ctx);
  if (share >= 15 || mb == nullptr) return 8 * F(ctx.State.UnitSystem.Velocity);
  return mb->f_VelHOH();
}

// Step-1 flow and time at the velocity, the velocity raised by 2.5 % while the time is above 40 min.
void AcidStep1AtVelocity(DesignContext& ctx) {
  // The injection velocity must be set and the step-1 volume computed before this call. A custom
  // velocity is raised as well when the time is too long. From 44 minutes it takes four raises:
  // 42.9, 41.9, 40.9, 39.9. When the guard refuses another turn, the last values stay.
  RegenDesign& r = ctx.Records.RegenDesign;
  const auto& u = ctx.State.UnitSystem;
  Repeats guard(ctx);
  for (;;) {
    r.AcidStepFlow[1] = r.CationVesselArea * r.AcidInjectionVelocity;
    r.AcidStepTime[1] = Minutes(u, r.AcidStepFlow[1], r.AcidStepVolume[1]);
    // Steps 2 and 3 are cleared so that AcidTimeSum returns the time of step 1 and nothing left
    // from a stepwise regeneration.
    r.AcidStepTime[2] = r.AcidStepTime[3] = 0;
    if (r.AcidStepTime[1] <= 40 || !guard.Next()) break;
    r.AcidInjectionVelocity *= 1.025;
  }
}

// The result is in percent and never below 1, so the logarithm taken of it for the constant
// sulfuric acid starts at 0 and cannot go negative. A train brings its own share; other layouts
// take calcium over total cations of the feed.
double CalciumShare(DesignContext& ctx) {
  const auto& fw = ctx.State.FeedWater;
  double s = 0;
  if (TrainCation(ctx.State.PlantConfig.CationLayout)) {
    s = ctx.Records.CationTrainDesign.CalciumShare;
  } else if (fw.TotalCations > 0) {
    s = CheckedDiv(fw.Calcium * 100, fw.TotalCations);
  }
  // A feed known only by its equivalents (a plating rinse water without a make-up analysis) holds
  // no calcium: the share of no calcium.
  return s < 1 ? 1 : s;
}

// A multiple of 0.25 %: x / 25 rounded half up to two decimals, times 25.
double QuarterPercent(double x) { return core::RoundHalfUp(x / 25, 2) * 25; }
// The co-current curve is the shared one; the constant and the stepwise sulfuric acid both read it
// here and so start from the same concentration.
double CoflowCurve(double share) { return CoflowAcidConcentration(share); }

}  // namespace

// ---------------------------------------------------------------- hydrochloric acid

void CalcHclRegeneration(DesignContext& ctx) {
  // Starts from 5 % or the custom concentration and dilutes in quarter steps until the injection
  // lasts 15 minutes or the minimum for the sodium share is reached. Weaker acid means more volume
  // and so a longer time at the same velocity.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  // The flag is cleared first because it is read again below to decide whether a short time asks
  // for a retry; a value from an earlier calculation would suppress that.
  ctx.Stores.WriteWarnFlag(warn::AcidConcentrationLow, 0);
  const double cMin = HclTargetConcentration(s.FeedWater.SodiumPct);
  r.AcidStepConcentration = {0, CustomOr(ctx, cus::AcidStep1Concentration, 5.0), 0, 0};
  // SacAcidVelocity is evaluated even when a custom velocity replaces its result, so VelAcidSAC in
  // the model is set in both cases.
  r.AcidInjectionVelocity = CustomOr(ctx, cus::AcidStep1Velocity, SacAcidVelocity(ctx));
  Repeats guard(ctx);
  for (;;) {
    r.AcidStepVolume = {0, SolutionVolume(u, r.CationRegenerantAmount, r.AcidStepConcentration[1]), 0, 0};
    AcidStep1AtVelocity(ctx);
    if (r.AcidStepTime[1] >= 15 || r.AcidStepConcentration[1] <= cMin || !guard.Next()) break;
    // With a minimum of 3.6 % and a time that stays short, the steps run 5.0, 4.75 and so on to
    // 3.75 and then 3.5. That last value lies below the minimum and is put back to 3.6 after the
    // loop.
    r.AcidStepConcentration[1] -= 0.25;
  }
  r.AcidTimeShort = core::FlagFalse;
  if (r.AcidStepConcentration[1] < cMin) {
    // The last quarter step went past the minimum, so the volume and the time are computed again
    // at the minimum. Velocity and flow stay as the loop left them.
    r.AcidStepConcentration[1] = cMin;
    r.AcidStepVolume[1] = SolutionVolume(u, r.CationRegenerantAmount, cMin);
    r.AcidStepTime[1] = Minutes(u, r.AcidStepFlow[1], r.AcidStepVolume[1]);
    // Below 10 minutes the step is reported with a warning. From 10 to below 15 minutes it sets
    // AcidTimeShort instead, provided neither side is a mixed bed. The two outcomes exclude each
    // other.
    if (r.AcidStepTime[1] < 10) ctx.Stores.WriteWarnFlag(warn::AcidConcentrationLow, 1);
    HandBackAcidTime(ctx);
    if (ctx.Stores.ReadWarnFlag(warn::AcidConcentrationLow) == 0 && r.AcidStepTime[1] < 15 &&
        !core::layout::IsMixedBed(c.CationLayout) && !core::layout::IsMixedBed(c.AnionLayout) &&
        r.AcidTimeRetries <= 4) {
      r.AcidTimeShort = core::FlagTrue;
      // The counter limits how often the short time is reported: it is raised from 0 to 4 and,
      // once it stands at 5, the condition above fails. It is not reset here.
      ++r.AcidTimeRetries;
    }
  }
  // Block water is computed from the final flow and time, so this call has to stay behind the
  // tuning.
  CationBlockWater(ctx);
}

// ---------------------------------------------------------------- sulfuric acid, constant

void CalcSulfuricConstantRegeneration(DesignContext& ctx) {
  // Each pass computes velocity, volume and time for one concentration. Trains then adapt the
  // velocity to the WAC. If the time is still under 15 minutes the acid is diluted, and a column
  // other than a mixed bed that has reached 3.5 % gets more acid instead.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  r.CalciumShare = CalciumShare(ctx);
  const double share = r.CalciumShare;
  // The counter-current curve is rounded to a quarter percent and capped at 5 %. At a share of 1
  // the logarithm is 0: 8.0996 / 25 rounds to 0.32, times 25 gives 8 %, and the cap makes it 5 %.
  double conc = c.CationRegenSys == core::regen::CoFlow
                    ? CoflowCurve(share)
                    : std::min(5.0, QuarterPercent(8.0996 - 1.7023 * core::CheckedLog(share)));
  conc = CustomOr(ctx, cus::AcidStep1Concentration, conc);
  r.AcidStepConcentration = {0, conc, 0, 0};
  // This guard is shared by the concentration loop and the WAC loop inside it, so turns spent on
  // slowing the acid count against the dilution steps too.
  Repeats guard(ctx);
  for (;;) {
    const bool mixedBed = c.CationLayout == core::layout::WorkingMixedBed;
    // The velocity is taken afresh in each pass. Slowing done for the WAC at the previous
    // concentration is dropped, because the new volume and time need their own tuning.
    r.AcidInjectionVelocity =
        CustomOr(ctx, cus::AcidStep1Velocity, mixedBed ? MixedBedSulfuricVelocity(ctx, share) : SacAcidVelocity(ctx));
    r.AcidStepVolume = {0, SolutionVolume(u, r.CationRegenerantAmount, r.AcidStepConcentration[1]), 0, 0};
    AcidStep1AtVelocity(ctx);
    if (TrainCation(c.CationLayout)) {
      // The acid leaves the SAC through the WAC: slow it while the WAC sees more than 40 m/h.
      const double floor = 1.05 * ctx.Slots.Sac.Get<resins::SacResinModel>().VelAcidSAC;
      for (;;) {
        // The WAC velocity is derived from the step-1 flow and time, so it has to be computed
        // again after each change of the injection velocity. The test follows the call directly,
        // which leaves the stored WAC values in step with the final flow.
        CalcWacAcidRegeneration(ctx);
        if (!(S(r.StepVelocity[1]) > S(40 * F(u.Velocity)) && r.AcidInjectionVelocity > floor) || !guard.Next()) break;
        // The model's own velocity already lies below the limit of 1.05 times itself. The acid is
        // therefore slowed here only if its velocity is custom or was raised to keep the time
        // within 40 minutes.
        r.AcidInjectionVelocity *= 0.95;
        r.AcidStepFlow[1] = r.CationVesselArea * r.AcidInjectionVelocity;
        r.AcidStepTime[1] = Minutes(u, r.AcidStepFlow[1], r.AcidStepVolume[1]);
        r.AcidStepTime[2] = r.AcidStepTime[3] = 0;
      }
    }
    // Cleared in each pass, so the flag is true at the end only when the last branch below has
    // raised the acid.
    r.AcidTimeShort = core::FlagFalse;
    if (core::layout::HasStrongColumn(c.CationLayout)) HandBackAcidTime(ctx);
    if (AcidTimeSum(r) >= 15 || !guard.Next()) break;
    if (c.CationLayout == core::layout::WorkingMixedBed) {
      // A mixed bed lowers its acid until the time is long enough, never to 0 or below.
      if (r.AcidStepConcentration[1] - 0.25 <= 0) {
        // The subtraction is tested before it is made: at 0.25 % the next step would give 0 and a
        // division by it, so the mixed bed stops there and warns.
        ctx.Stores.WriteWarnFlag(warn::AcidConcentrationLow, 1);
        break;
      }
      r.AcidStepConcentration[1] -= 0.25;
    } else if (core::RoundHalfUp(r.AcidStepConcentration[1], 2) > 3.5) {
      // Compared at the shown digits: the co-current curve's 7 % is a hair above 7, and fourteen
      // quarter steps down would leave a hair above 3.5.
      r.AcidStepConcentration[1] -= 0.25;
    } else {
      if (TrainCation(c.CationLayout)) {
        // Below this point dilution is given up and the regenerant is raised by 2.5 %: the ratio
        // for a train, the level for a single column. The volumes and times stored in this call
        // still belong to the old amount; AcidTimeShort tells that they are too short.
        ctx.Records.CationTrainDesign.RegenRatio *= 1.025;
      } else {
        ctx.Records.SacDesign.RegenLevel *= 1.025;
      }
      r.AcidTimeShort = core::FlagTrue;
      break;
    }
  }
  CationBlockWater(ctx);
}

// ---------------------------------------------------------------- sulfuric acid, stepwise

double SulfuricStep1Percent(double share) {
  // The bounds are exclusive, so a share of exactly 70 takes 1.0 %. The three tables are read
  // together and share their limits: 65 gives 1.0 / 1.5 / 3.0 %, 45 gives 1.5 / 3.0 / 4.5 %, 15
  // gives 2.0 / 4.0 % and no third step.
  if (share > 70) return 0.75;
  if (share > 60) return 1.0;
  if (share > 30) return 1.5;
  if (share > 20) return 1.75;
  if (share > 10) return 2.0;
  if (share > 5) return 4.0;
  return 5.0;
}
// A return of 0 means that the step is not used. This holds up to a share of 10, where the first
// step already has 4 % or 5 % and takes the whole dose.
double SulfuricStep2Percent(double share) {
  if (share > 60) return 1.5;
  if (share > 30) return 3.0;
  if (share > 20) return 3.5;
  if (share > 10) return 4.0;
  return 0;
}
// The third step begins above a share of 20. Whether it is really used also depends on the dose: a
// total below the threshold drops it again in the stepwise calculation.
double SulfuricStep3Percent(double share) {
  if (share > 60) return 3.0;
  if (share > 30) return 4.5;
  if (share > 20) return 5.0;
  return 0;
}

// The order is fixed: concentrations decide how many steps there are, the doses are split over
// those steps, volumes follow from both, and only then are velocity, flows and times tuned. One or
// two steps are the same calculation with concentrations of 0 for the rest.
void CalcSulfuricStepwiseRegeneration(DesignContext& ctx) {
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  auto& conc = r.AcidStepConcentration;
  auto& dose = r.AcidStepDosage;
  // Total is the acid level per volume of resin, and volume is the SAC resin it applies to. The
  // single column is the default; a mixed bed takes both from its own record, a train takes the
  // level from the resin model and the volume from its record.
  double total = ctx.Records.SacDesign.RegenLevel;
  double volume = ctx.Records.SacDesign.ResinVolume;
  if (c.CationLayout == core::layout::WorkingMixedBed) {
    total = ctx.Records.PolishDesign.SacRegenLevel;
    volume = ctx.Records.PolishDesign.SacVolume;
  } else if (TrainCation(c.CationLayout)) {
    total = ctx.Slots.Sac.Get<resins::SacResinModel>().RegLevSAC;
    volume = ctx.Records.CationTrainDesign.SacVolume;
  }
  const double rl = F(u.RegenLevel);
  r.CalciumShare = CalciumShare(ctx);
  const double share = r.CalciumShare;
  // A third step found before the WAC contact time was corrected keeps its place at 95 % of the level.
  const bool keepThird = TrainCation(c.CationLayout) && conc[3] != 0 && core::IsSet(r.WacTimeChanged);
  // For a train the total is this same model level, so a threshold of 95 % lets a positive level
  // pass and the third step survives. Otherwise the third step needs 60 in the unit of the level.
  const double threshold = keepThird ? 0.95 * ctx.Slots.Sac.Get<resins::SacResinModel>().RegLevSAC : 60 * rl;

  conc = {};
  if (c.CationLayout == core::layout::WorkingMixedBed) {
    // A mixed bed takes all its acid in one step at the co-current curve, whatever the
    // regeneration system.
    conc[1] = CoflowCurve(share);
  } else if (c.CationRegenSys == core::regen::CoFlow) {
    const double curve = CoflowCurve(share);
    if (curve > 5) {
      conc[1] = 5.0;
    } else {
      // The steps stand at 1 : 2 : 3 times the curve. A curve of 1.5 gives 1.5 / 3.0 / 4.5 %.
      conc = {0, curve, 2 * curve, total > threshold ? 3 * curve : 0};
      if (conc[1] > 2 && conc[3] != 0) {
        // Three steps are capped as a set to keep their ratio: a curve of 2.5 would give 2.5 / 5.0
        // / 7.5 % and becomes 2 / 4 / 6 %. Two steps are left alone up to a first step of 4 % and
        // become 3 / 6 % above it.
        conc = {0, 2.0, 4.0, 6.0};
      } else if (conc[1] > 4 && conc[3] == 0) {
        conc = {0, 3.0, 6.0, 0};
      }
    }
  } else {
    conc[1] = SulfuricStep1Percent(share);
    // A first step of 4 % or 5 % belongs to a share of 10 or less and stays the only one.
    if (conc[1] < 4) {
      conc[2] = SulfuricStep2Percent(share);
      conc[3] = SulfuricStep3Percent(share);
    }
  }
  if (core::IsSet(s.CustomEdit.Regen)) {
    // Custom concentrations come after the tables and caps and are not limited by them. They come
    // before the doses, because a concentration of 0 or more than 0 decides which dose split
    // applies.
    conc[1] = CustomOr(ctx, cus::AcidStep1Concentration, conc[1]);
    conc[2] = CustomOr(ctx, cus::AcidStep2Concentration, conc[2]);
    conc[3] = CustomOr(ctx, cus::AcidStep3Concentration, conc[3]);
    // The flow sheet keeps 99 when the engineer removed the third step.
    if (conc[3] == 99) conc[3] = 0;
  }

  dose = {};
  if (conc[2] == 0 && conc[3] == 0) {
    dose[1] = total;
  } else if (conc[3] != 0 && total >= threshold) {
    // The correlation works on the level without the unit factor, hence the division by rl before
    // and the multiplication after. The rest is halved, and the third dose is taken as the
    // remainder so that the three add up to the total.
    dose[1] = CalcH2so4StepCorrelation(total / rl) * rl;
    dose[2] = (total - dose[1]) / 2;
    dose[3] = total - dose[1] - dose[2];
  } else {
    // Also reached with three concentrations when the total is below the threshold. A total of 50
    // against 60, with rl = 1, gives doses of 20 and 30, and the third concentration is cleared so
    // that no volume is computed for it.
    dose[1] = 20 * rl;
    dose[2] = total - dose[1];
    conc[3] = 0;
  }
  const bool c16 = Custom(ctx, cus::AcidStep1Dosage);
  const bool c17 = Custom(ctx, cus::AcidStep2Dosage);
  const bool c18 = Custom(ctx, cus::AcidStep3Dosage);
  if (c16) dose[1] = ctx.Stores.ReadCustomValue(cus::AcidStep1Dosage);
  if (c17) dose[2] = ctx.Stores.ReadCustomValue(cus::AcidStep2Dosage);
  if (c18) dose[3] = ctx.Stores.ReadCustomValue(cus::AcidStep3Dosage);
  // In these four cases the steps without a custom dose share what is left, so the sum stays at
  // the total. With a total of 80, three steps and a custom first dose of 20, the other two get 30
  // each.
  if (c16 && !c17 && dose[3] == 0) {
    dose[2] = total - dose[1];
  } else if (c16 && !c17 && !c18 && dose[3] != 0) {
    dose[2] = dose[3] = (total - dose[1]) / 2;
  } else if (c16 && c17 && !c18 && dose[3] != 0) {
    dose[3] = total - dose[1] - dose[2];
  } else if (!c16 && !c17 && c18 && dose[3] > 0) {
    dose[1] = dose[2] = (total - dose[3]) / 2;
  }

  const bool mixedBed = c.CationLayout == core::layout::WorkingMixedBed;
  auto& m = ctx.Slots.Sac.Get<resins::SacResinModel>();
  double v = 0;
  if (conc[2] == 0 && conc[3] == 0 && TrainCation(c.CationLayout)) {
    // A train with a single step starts at 1.05 times the model velocity, the same value that
    // serves below as the lower limit. The time alone therefore does not slow it further, but the
    // WAC velocity still can.
    v = 1.05 * m.f_VelAcidSAC();
  } else if (mixedBed) {
    v = MixedBedSulfuricVelocity(ctx, share);
  } else if (c.CationRegenSys == core::regen::AirBlock) {
    v = 8 * F(u.Velocity);
  } else if (c.CationRegenSys == core::regen::WaterBlock) {
    v = 6 * F(u.Velocity);
  } else {
    v = (share < 60 ? 15 : 20) * F(u.Velocity);
  }
  v = CustomOr(ctx, cus::AcidStep1Velocity, v);

  auto volumes = [&] {
    // Step 1 is computed in any case. The other steps are skipped at a concentration of 0, which
    // would otherwise be the divisor of the solution volume. Dose times resin volume gives the
    // amount of acid.
    for (int i = 1; i <= 3; ++i) {
      const bool used = i == 1 || conc[i] != 0;
      r.AcidStepVolume[i] = used ? SolutionVolume(u, volume * dose[i], conc[i]) : 0;
    }
  };
  auto times = [&] {
    // Reads the stored volumes, so volumes() has to run first whenever a concentration has
    // changed.
    for (int i = 1; i <= 3; ++i) {
      r.AcidStepTime[i] = r.AcidStepVolume[i] != 0 || i == 1 ? Minutes(u, r.AcidStepFlow[i], r.AcidStepVolume[i]) : 0;
    }
  };
  volumes();
  // Set before the limit is formed from it. The mixed bed stores 5 m/h here; its own slowing below
  // goes by a different limit, 3 m/h.
  m.VelAcidSAC = mixedBed ? 5 * F(u.Velocity) : m.f_VelAcidSAC();
  const double floor = 1.05 * m.VelAcidSAC;

  // All loops of this function draw on this one guard, the dilution and the WAC loop included. It
  // bounds the total number of turns, not the turns of one loop.
  Repeats guard(ctx);
  for (;;) {
    r.AcidStepFlow[1] = r.CationVesselArea * v;
    // Custom velocities of steps 2 and 3 stay fixed while v is lowered; without them these steps
    // follow v.
    r.AcidStepFlow[2] = r.CationVesselArea * CustomOr(ctx, cus::AcidStep2Velocity, v);
    r.AcidStepFlow[3] = r.CationVesselArea * CustomOr(ctx, cus::AcidStep3Velocity, v);
    bool lowered = false;
    // Dilutes a multi-step acid until the first step lasts 20 minutes or has come down to 2 %. The
    // later steps fall faster to keep their distance: 3.0 / 6.0 % becomes 2.9 / 5.8 % after one
    // turn. A single step is not diluted here.
    while (conc[1] > 2) {
      volumes();
      r.AcidStepTime[1] = Minutes(u, r.AcidStepFlow[1], r.AcidStepVolume[1]);
      if (r.AcidStepTime[1] >= 20 || conc[2] == 0 || !guard.Next()) {
        // The volumes were computed at the top of this turn for the present concentrations, so
        // they need no repeat. When the loop ends through its own condition, the last reduction
        // has not reached the volumes yet and lowered stays true.
        lowered = false;
        break;
      }
      conc[1] -= 0.1;
      conc[2] -= 0.2;
      if (conc[3] != 0) conc[3] -= 0.4;
      lowered = true;
    }
    // The volumes follow the concentrations that are stored.
    if (lowered) volumes();
    times();
    if (!guard.Next()) break;
    if (conc[1] > 4 && r.AcidStepTime[1] < 30) {
      // A strong first step that lasts less than 30 minutes is set to 4 % and everything is
      // computed again. This can happen once, since 4 is no longer above 4.
      conc[1] = 4.0;
      continue;
    }
    // The aim is 20 minutes as long as the velocity can still fall. Once v has reached its limit,
    // 15 minutes are accepted further down.
    if (AcidTimeSum(r) < 20 && v > floor) {
      v *= 0.95;
      continue;
    }
    if (TrainCation(c.CationLayout)) {
      const float fast = S(50 * F(u.Velocity));
      for (;;) {
        // The call derives the WAC velocities of all three steps from the step-1 flow. The acid is
        // slowed by 2.5 % a turn while one of them exceeds 50 m/h, but not once v is down to 8.25
        // m/h.
        CalcWacAcidRegeneration(ctx);
        const bool tooFast = S(r.StepVelocity[1]) > fast || S(r.StepVelocity[2]) > fast || S(r.StepVelocity[3]) > fast;
        if (!(tooFast && v > 8.25 * F(u.Velocity)) || !guard.Next()) break;
        v *= 0.975;
        r.AcidStepFlow[1] = r.CationVesselArea * v;
        for (int i = 1; i <= 3; ++i) {
          // All three times use the step-1 flow, the same flow the WAC calculation reads. They
          // must be renewed before the next call because it also takes over their sum as the WAC
          // acid time.
          r.AcidStepTime[i] =
              r.AcidStepVolume[i] != 0 || i == 1 ? Minutes(u, r.AcidStepFlow[1], r.AcidStepVolume[i]) : 0;
        }
      }
    }
    if (mixedBed) {
      // A mixed bed slows its acid until the first step lasts 15 minutes, down to 3 m/h.
      if (r.AcidStepTime[1] >= 15 || S(v) <= S(3 * F(u.Velocity))) break;
      v *= 0.95;
      continue;
    }
    // The time is handed back before it is judged, so the unit design also receives a time that
    // turns out too short.
    if (core::layout::HasStrongColumn(c.CationLayout)) HandBackAcidTime(ctx);
    if (AcidTimeSum(r) >= 15) {
      r.AcidTimeShort = core::FlagFalse;
      break;
    }
    if (v > floor) {
      v *= 0.95;
      continue;
    }
    // The velocity is at its limit and the time is still under 15 minutes: neither dilution nor
    // slowing helps any more, and the flag reports it.
    r.AcidTimeShort = core::FlagTrue;
    break;
  }
  r.AcidInjectionVelocity = v;
  // A co-current regeneration never reports a short time, so this has to stay behind the loop that
  // may set the flag.
  if (c.CationRegenSys == core::regen::CoFlow) r.AcidTimeShort = core::FlagFalse;
  CationBlockWater(ctx);
}

// ---------------------------------------------------------------- WAC acid

void CalcWacAcidRegeneration(DesignContext& ctx) {
  // Works in two modes. In a train the WAC is fed by the acid from the SAC, and this computes its
  // dilution, flows and velocities. A WAC on its own, the WAC of dealkalisation with softening and
  // the boron column have their own injection, tuned in the second half.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  const std::int16_t process = s.RunState.ProcessCode;
  // The layout codes are compared by order: every code up to Wac counts as a single column here.
  const bool single = c.CationLayout <= core::cation_layout::Wac || process == p::DealkalisationSoftening;
  const bool boron = process == p::BoronRemoval;
  const bool hcl = c.AcidType == core::acid::Hcl;
  if (!single && !boron) {
    // The WAC of a train takes the acid leaving the SAC while the SAC steps run.
    r.WacAcidTime = AcidTimeSum(r);
    if (hcl) {
      // Hydrochloric acid goes through the WAC as it leaves the SAC: same concentration, same flow
      // and no dilution water.
      r.AcidThroughWacConcentration = r.AcidStepConcentration[1];
      r.WacExtraThroughput = 0;
      r.StepFlow[1] = r.AcidStepFlow[1];
    } else {
      const CationTrainDesign& t = ctx.Records.CationTrainDesign;
      const double area = IsLayeredLayout(c.CationLayout) ? t.CommonVesselArea : t.WacVesselArea;
      const bool custom = Custom(ctx, cus::AcidThroughWacConcentration);
      double conc = CustomOr(ctx, cus::AcidThroughWacConcentration, 1.0);
      Repeats guard(ctx);
      for (;;) {
        for (int i = 1; i <= 3; ++i) {
          // The flow rises as the concentration falls, so the same acid passes. A 3 % step
          // injected at a flow of 10 and diluted to 1 % goes through the WAC at 30.
          r.StepFlow[i] = CheckedDiv(r.AcidStepConcentration[i], conc) * r.AcidStepFlow[1];
          r.StepVelocity[i] = CheckedDiv(r.StepFlow[i], area);
        }
        // The dilution water added to the acid leaving the SAC, step by step as the flow sheet
        // shows it: the WAC flow above the step's own injection flow over the step's time. A step
        // already weaker than the acid through the WAC takes none.
        r.WacExtraThroughput = 0;
        for (int i = 1; i <= 3; ++i) {
          // An unused step has no volume and adds no water, even if a flow was computed for it
          // above.
          if (r.AcidStepVolume[i] == 0) continue;
          const bool own = i > 1 && Custom(ctx, i == 2 ? cus::AcidStep2Velocity : cus::AcidStep3Velocity);
          const double injection = own ? r.AcidStepFlow[i] : r.AcidStepFlow[1];
          // For the 3 % step above with a volume of 5, the water added is 5 x (30 / 10 - 1) = 10.
          // A 0.75 % step gives a negative term, which the maximum turns into 0.
          r.WacExtraThroughput += std::max(0.0, r.AcidStepVolume[i] * (CheckedDiv(r.StepFlow[i], injection) - 1));
        }
        // The concentration stored is the one the flows were computed for.
        if (custom || S(r.StepVelocity[1]) >= S(15 * F(u.Velocity)) || conc <= 0.8 || !guard.Next()) break;
        // More dilution means more flow and a higher WAC velocity. Starting at 13 m/h with 1.0 %,
        // the turns give 13.7, 14.4 and 15.3 m/h, and the loop stops at 0.85 %. A custom
        // concentration is never changed.
        conc -= 0.05;
      }
      r.AcidThroughWacConcentration = conc;
    }
    if (process == p::BrackishSoftening) CalcWacAcidVelocity(ctx);
    return;
  }
  const double vu = F(u.Velocity);
  // Starting values: 5 % for hydrochloric acid, 6.25 % for constant sulfuric acid on the boron
  // column, 0.75 % for the other sulfuric cases. A custom value replaces the start, but the loop
  // below may still change it.
  double conc = hcl ? 5.0 : (c.AcidType == core::acid::SulfuricConstant && boron ? 6.25 : 0.75);
  conc = CustomOr(ctx, cus::DsnStep2Concentration, conc);
  double v = boron ? 5 * vu : (hcl ? ctx.Slots.Wac.Get<resins::WacResinModel>().f_VelAcidWAC() : 12 * vu);
  v = CustomOr(ctx, cus::DsnStep1Velocity, v);
  // The boron resin stands in the anion vessel, so its acid velocity refers to that area.
  const double area = boron ? r.AnionVesselArea : ctx.Records.WacDesign.VesselArea;
  Repeats guard(ctx);
  for (;;) {
    r.StepFlow[1] = v * area;
    // In this mode WacExtraThroughput holds the whole volume of diluted acid. In the train mode
    // above the same field holds the dilution water alone.
    r.WacExtraThroughput = SolutionVolume(u, r.CationRegenerantAmount, conc);
    r.WacAcidTime = Minutes(u, r.StepFlow[1], r.WacExtraThroughput);
    // The guard is asked right after flow, volume and time are computed and before anything is
    // changed. Leaving here or at 20 minutes therefore stores a velocity and a concentration that
    // match them.
    if (!guard.Next()) break;
    if (r.WacAcidTime > (hcl ? 40 : 60)) {
      v *= 1.05;
      continue;
    }
    if (r.WacAcidTime >= 20) break;
    if (boron) {
      // The boron column first drops to at most 4 m/h and is diluted in the same turn. Once the
      // acid is down to 1 %, the velocity is lowered further instead.
      if (S(v) > S(4 * vu)) v = 4 * vu;
      if (conc > 1.0) {
        conc -= 0.25;
      } else {
        v *= 0.95;
      }
    } else if (!hcl) {
      // Sulfuric acid is never diluted here. It is slowed down to about 2.65 m/h, and from there
      // the amount of acid rises by 5 % a turn until the injection lasts 20 minutes.
      if (v > 2.65 * vu) {
        r.WacAcidRaised = core::FlagFalse;
        v *= 0.95;
      } else {
        r.CationRegenerantAmount *= 1.05;
        r.WacAcidRaised = core::FlagTrue;
      }
    } else if (conc > 1.0) {
      // Hydrochloric acid is diluted first, then slowed, and gets more acid last. WacAcidRaised is
      // true when the amount was increased, which also changes CationRegenerantAmount for those
      // who read it later.
      r.WacAcidRaised = core::FlagFalse;
      conc -= 0.25;
    } else if (v > 2.65 * vu) {
      v *= 0.95;
    } else {
      r.CationRegenerantAmount *= 1.05;
      r.WacAcidRaised = core::FlagTrue;
    }
  }
  r.StepVelocity[1] = v;
  r.AcidThroughWacConcentration = conc;
  if (process == p::BrackishSoftening) CalcWacAcidVelocity(ctx);
}

// Looks for a WAC injection between 30 and 60 minutes at no less than the model's velocity. Custom
// values are the starting point and not held: a custom velocity below the model's is raised as
// well, and the acid is diluted in the same turn.
void CalcWacAcidVelocity(DesignContext& ctx) {
  const auto& u = ctx.State.UnitSystem;
  RegenDesign& r = ctx.Records.RegenDesign;
  const WacDesign& w = ctx.Records.WacDesign;
  const double model = ctx.Slots.Wac.Get<resins::WacResinModel>().f_VelAcidWAC();
  r.SoftWacAcidAmount = w.ResinVolume * w.RegenLevel;
  float conc = S(CustomOr(ctx, cus::DsnStep1Concentration, 5));
  double v = CustomOr(ctx, cus::DsnStep2Velocity, model);
  Repeats guard(ctx);
  for (;;) {
    // Volume, time and concentration are kept in single precision, so the limits of 30 and 60
    // minutes are tested on the rounded values.
    const float vol = S(SolutionVolume(u, r.SoftWacAcidAmount, conc));
    const float t = S(CheckedDiv(F(u.MinutesMetric), w.VesselArea * v) * vol);
    if (t < 30) {
      v *= 0.98;
    } else if (t > 60) {
      v *= 1.05;
    }
    if (v < model) {
      // Slowing has taken the velocity below the model's, so the missing time is won by dilution:
      // weaker acid gives more volume, which allows a higher velocity.
      conc = S(conc * 0.975);
      v *= 1.025;
    }
    if ((t >= 30 && t <= 60 && v >= model) || !guard.Next()) break;
  }
  r.SoftWacAcidConcentration = conc;
  r.DsnChemicalVelocity = v;
}

// ---------------------------------------------------------------- caustic

void CalcCausticRegeneration(DesignContext& ctx) {
  // Chooses concentration and velocity first, then tunes them against each other. The results, the
  // block water and the low-concentration warning are written from the final values at the end.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  WbaDesign& wba = ctx.Records.WbaDesign;
  const std::int16_t process = s.RunState.ProcessCode;
  const AnionTrainDesign& train = ctx.Records.AnionTrainDesign;
  const double vu = F(u.Velocity);
  ctx.Stores.WriteWarnFlag(warn::NaohConcentrationLow, 0);
  const double ceiling = c.AnionLayout == core::anion_layout::Sba ? 8 : 5;
  double c1 = process == p::BoronRemoval ? 3.5 : 4;
  // The paired and mixed beds dilute the caustic by their silica load per litre.
  if (c.AnionLayout > core::anion_layout::Sba && !core::IsPlating(process)) {
    // The stronger the silica load, the weaker the caustic. At a load of 1 the logarithm is 0, and
    // the resulting 7.15 % or 6.93 % is cut to the ceiling of 5 % below.
    c1 = c.AnionLayout == core::layout::WorkingMixedBed
             ? -1.5131 * core::CheckedLog(ctx.Records.PolishDesign.SilicaLoading) + 7.1465
             : -1.8205 * core::CheckedLog(train.SilicaLoadPerLitre) + 6.9299;
  }
  c1 = CustomOr(ctx, cus::NaohConcentration, c1);
  if (r.SilicaRisk == core::silica_risk::TwoSteps) {
    // With two steps this is the concentration of the first; the second is set to twice the tuned
    // value at the end. Without them the second is cleared, so none remains from an earlier
    // calculation.
    c1 = CustomOr(ctx, cus::NaohConcentration, 2);
  } else {
    r.NaohConcentration[2] = 0;
  }
  // The limits apply to custom concentrations too. The tuning below may still go under 1.5 %.
  if (c1 < 1.5) c1 = 1.5;
  if (S(c1) > S(ceiling)) c1 = ceiling;
  // The silica load is asked first: a train above 10 per litre is held to 40 minutes, even if it
  // is a WBA and SBA pair that would otherwise get 75.
  const double longest = TrainAnion(c.AnionLayout) && train.SilicaLoadPerLitre > 10 ? 40
                         : c.AnionLayout == core::anion_layout::WbaSba              ? 75
                                                                                    : 60;
  if (c.AnionLayout == core::layout::WorkingMixedBed && MixedBedOrNull(ctx) != nullptr) {
    r.NaohBaseVelocity = MixedBedOrNull(ctx)->f_VelHOH();
  } else if (c.AnionLayout <= core::anion_layout::Wba) {
    r.NaohBaseVelocity = 4 * vu;
  } else {
    double base = 0;
    WithSbaModel(ctx, [&](auto& m) { base = m.f_VelNaOH(); });
    r.NaohBaseVelocity = base * (process == p::RoPermeate ? 0.9 : 1);
  }
  // The highest velocity ends the raising below. It is not a strict cap: the loop stops after the
  // first value above it, and a custom velocity may start higher.
  const double highest = (c.AnionRegenSys <= core::regen::Strativ || c.AnionRegenSys == core::regen::CoFlow ||
                          c.AnionRegenSys == core::regen::Ufd)
                             ? 12 * vu
                         : c.AnionRegenSys == core::regen::WaterBlock ? 6 * vu
                                                                      : 8 * vu;
  double v = r.NaohBaseVelocity;
  if (process == p::BoronRemoval) {
    if (Custom(ctx, cus::DsnStep2Velocity)) {
      v = ctx.Stores.ReadCustomValue(cus::DsnStep2Velocity);
      r.NaohInjectionFlowRate = r.AnionVesselArea * v;
    } else {
      // Without a custom velocity the boron column is given a flow per resin volume, and the
      // velocity follows from the vessel area. The injection time is fixed at 60 minutes, so none
      // of the tuning below applies.
      r.NaohInjectionFlowRate = wba.ResinVolume * 35 * F(u.SpecificFlow);
      v = CheckedDiv(r.NaohInjectionFlowRate, r.AnionVesselArea);
    }
    r.NaohInjectionTime = 60;
  } else {
    v = CustomOr(ctx, cus::NaohVelocity, v);
    if (r.AnionRegenerantAmount <= 0) {
      // No caustic to inject: nothing to tune.
      r.CausticSolutionVolume = r.NaohInjectionTime = r.NaohThroughWbaTime = 0;
      r.NaohInjectionFlowRate = r.AnionVesselArea * v;
    } else {
      // Three nested loops share this guard. The innermost raises the velocity, the middle one
      // dilutes the caustic, and the outer one gives a WBA more caustic. The velocity is not reset
      // between them, so it only rises.
      Repeats guard(ctx);
      for (;;) {
        for (;;) {
          const double amount = r.AnionRegenerantAmount;
          r.CausticSolutionVolume = SolutionVolume(u, amount, c1);
          // Each of the two steps carries half of the caustic, so the volume and the time tuned
          // here are those of the first step.
          if (r.SilicaRisk == core::silica_risk::TwoSteps) r.CausticSolutionVolume /= 2;
          for (;;) {
            r.NaohInjectionFlowRate = r.AnionVesselArea * v;
            // In the pair the caustic also flows through the WBA vessel, whose area differs, so
            // its velocity is checked separately against the 3.5 m/h below.
            const double wbaVelocity = c.AnionLayout == core::anion_layout::WbaSba
                                           ? CheckedDiv(r.NaohInjectionFlowRate, train.WbaVesselArea)
                                           : v;
            r.NaohInjectionTime = Minutes(u, r.NaohInjectionFlowRate, r.CausticSolutionVolume);
            // The part that bypasses the exchange cannot exceed the amount injected; the cap keeps
            // the remainder for the WBA from going negative in the next line.
            if (r.ThoroughfareNaoh > amount) r.ThoroughfareNaoh = amount;
            r.NaohThroughWbaTime = CheckedDiv((amount - r.ThoroughfareNaoh) * F(u.Mass), c1 * 10) *
                                   CheckedDiv(F(u.MinutesMetric), r.NaohInjectionFlowRate) * F(u.WaterVolume);
            // Done when the velocity has passed its highest value, or when the time is short
            // enough and the WBA flow fast enough. If either side is a mixed bed, the minimum of
            // 3.5 m/h is not asked.
            const bool done =
                S(v) > S(highest) || (S(r.NaohInjectionTime) <= S(longest) &&
                                      (wbaVelocity >= 3.5 * vu || core::layout::IsMixedBed(c.CationLayout) ||
                                       core::layout::IsMixedBed(c.AnionLayout)));
            if (done || !guard.Next()) break;
            v *= 1.01;
          }
          const bool timeOk = r.NaohInjectionTime >= (r.SilicaRisk == core::silica_risk::TwoSteps ? 15 : 20);
          // A time of 0 means that no caustic is left for the WBA, and there is nothing to
          // prolong. Otherwise the WBA needs its own 20 minutes.
          const bool wbaOk = r.NaohThroughWbaTime == 0 || r.NaohThroughWbaTime >= 20;
          if ((timeOk && wbaOk) || c1 - 0.1 <= 0 || !guard.Next()) break;
          c1 -= 0.1;
        }
        // A single WBA is not left under 1.5 %. Amount and ratio rise together by 2.5 % so that
        // they stay in proportion, and the tuning starts again from 1.5 %.
        if (c.AnionLayout == core::anion_layout::Wba && c1 < 1.5 && guard.Next()) {
          r.AnionRegenerantAmount *= 1.025;
          c1 = 1.5;
          wba.RegenRatio *= 1.025;
          continue;
        }
        break;
      }
    }
  }
  r.NaohInjectionVelocity = v;
  r.NaohConcentration[1] = c1;
  if (r.SilicaRisk == core::silica_risk::TwoSteps) {
    r.NaohConcentration[2] = 2 * c1;
    // The second step brings the same amount at twice the concentration, so half the volume. A
    // full volume of 100 was halved to 50 for the first step, and the total becomes 75. The
    // injection time still covers the first step alone.
    r.CausticSolutionVolume += r.CausticSolutionVolume / 2;
  }
  const double mm = F(u.MinutesMetric);
  if (c.AnionRegenSys == core::regen::WaterBlock) {
    // Uses the stored injection time and flow, so it follows the tuning. As on the cation side,
    // the water block with its factor 1.3 takes precedence over the mixed bed.
    r.BlockWaterVolumeAnion = r.NaohInjectionTime * r.NaohInjectionFlowRate * 1.3 / mm;
  } else if (c.AnionLayout == core::layout::WorkingMixedBed) {
    r.BlockWaterVolumeAnion = r.NaohInjectionFlowRate / mm * r.NaohInjectionTime;
  } else {
    r.BlockWaterVolumeAnion = 0;
  }
  // Two-step caustic and a single WBA are allowed down to 1.5 %, the other cases down to 2 %.
  const double low =
      (r.SilicaRisk == core::silica_risk::TwoSteps || c.AnionLayout == core::anion_layout::Wba) ? 1.5 : 2;
  if (c1 < low) ctx.Stores.WriteWarnFlag(warn::NaohConcentrationLow, 1);
}

// Changes the caustic split only when AnswerSilicaRisk returns true; otherwise the record keeps
// its split.
void CheckSilicaStepwiseCaustic(DesignContext& ctx) {
  RegenDesign& r = ctx.Records.RegenDesign;
  const double amount = r.AnionRegenerantAmount;
  if (!AnswerSilicaRisk(ctx, r, r.WbaThroughput)) return;
  // The result is the smaller of 30 % of the amount and what the WBA leaves over. With an amount
  // of 100 and a WBA need of 60 it is 30; with a need of 80 it is 20.
  r.ThoroughfareNaoh = 0.7 * amount >= r.ThoroughfareWbaNaoh ? 0.3 * amount : amount - r.ThoroughfareWbaNaoh;
  ctx.Stores.WriteRegenValue(core::StoRegVa::CausticWasteShare, CheckedDiv(r.ThoroughfareNaoh, amount));
}

// ---------------------------------------------------------------- brine

void CalcBrineRegeneration(DesignContext& ctx) {
  // One routine serves anion and cation columns; StartBrine tells which side it is and supplies
  // the starting values. The brine is speeded up while it takes too long and diluted while it is
  // too quick.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  auto [anion, customConc, conc, model, v] = StartBrine(ctx);
  const double area = anion ? r.AnionVesselArea : r.CationVesselArea;
  const double limit = (anion || c.CationLayout == core::cation_layout::WacSac) ? 40 : 50;
  // Compared before the step is taken, so a start off the quarter grid can end just under it: an
  // anion brine of 5.1 % goes to 4.85 % and then sets the warning below.
  const double floor = anion ? 5 : 8;
  Repeats guard(ctx);
  for (;;) {
    r.DsnChemicalVolume = SolutionVolume(u, r.BrineAmount, conc);
    for (;;) {
      r.DsnChemicalFlow = area * v;
      r.DsnChemicalTime = Minutes(u, r.DsnChemicalFlow, r.DsnChemicalVolume);
      if (r.DsnChemicalTime <= limit || !guard.Next()) break;
      // A custom velocity is raised as well when the time exceeds the limit, while a custom
      // concentration is kept.
      v *= 1.025;
    }
    if (customConc || !(conc > floor && r.DsnChemicalTime < 20) || !guard.Next()) break;
    conc -= 0.25;
  }
  r.DsnChemicalConcentration = conc;
  r.DsnChemicalVelocity = v;
  const double mm = F(u.MinutesMetric);
  const double block = r.DsnChemicalFlow * 1.3 / mm * r.DsnChemicalTime;
  if (anion) {
    r.BlockWaterVolumeAnion = c.AnionRegenSys == core::regen::WaterBlock ? block : 0;
    // The anion side warns below the 20 minutes the loop aims for. The cation side aims for the
    // same 20 but warns only below 15.
    if (conc < 5 || r.DsnChemicalTime < 20) ctx.Stores.WriteWarnFlag(warn::NaclConcentrationLow, 1);
  } else {
    r.BlockWaterVolumeCation = c.CationRegenSys == core::regen::WaterBlock ? block : 0;
    if (conc < 8 || r.DsnChemicalTime < 15) ctx.Stores.WriteWarnFlag(warn::NaclConcentrationLow, 1);
  }
  if (v < model) ctx.Stores.WriteWarnFlag(warn::NaclVelocityLow, 1);
}

// ---------------------------------------------------------------- displacement and rinse

void CalcCationDisplacementRinse(DesignContext& ctx) {
  // Displacement and rinse are first chosen in bed volumes, then corrected by custom values, and
  // last multiplied by the resin volume. Dealkalisation with softening keeps WAC and softener
  // apart; the other processes apply one pair of values to all cation resin.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  const std::int16_t process = s.RunState.ProcessCode;
  const CationTrainDesign& t = d.CationTrainDesign;
  double disp = 0, rinse = 0;
  // The order of the branches decides: the single WAC and dealkalisation with softening come
  // before the recycling test and so keep their rinse even when rinse water is recycled.
  if (c.CationLayout == core::layout::WorkingMixedBed && MixedBedOrNull(ctx) != nullptr) {
    disp = MixedBedOrNull(ctx)->f_Displct();
    rinse = s.RegenInput.RinseMode == core::rinse::Recycled ? 0 : MixedBedOrNull(ctx)->f_Rinse();
  } else if (c.CationLayout == core::cation_layout::Wac) {
    auto& m = ctx.Slots.Wac.Get<resins::WacResinModel>();
    disp = m.f_DisplaceNoRecycl();
    rinse = m.f_Rinse();
  } else if (process == p::DealkalisationSoftening) {
    auto& w = ctx.Slots.Wac.Get<resins::WacResinModel>();
    r.WacDisplacementBv = w.f_DisplaceNoRecycl();
    r.WacRinseBv = w.f_Rinse();
    WithSacModel(ctx, [&](auto& m) {
      disp = m.f_DisplaceNoRecycl();
      rinse = m.f_Rinse();
    });
  } else if (s.RegenInput.RinseMode == core::rinse::Recycled && process != p::Softening) {
    auto& m = ctx.Slots.Sac.Get<resins::SacResinModel>();
    disp = m.f_DisplaceRecycl();
    // Recycled rinse water costs no rinse volume. The displacement makes up for it, with a factor
    // that depends on the vessel diameter.
    rinse = 0;
    double dia = d.SacDesign.VesselDiameter;
    if (IsLayeredLayout(c.CationLayout)) {
      dia = t.CommonVesselDiameter;
    } else if (c.CationLayout == core::cation_layout::WacSac) {
      // In the pair the SAC vessel counts if it is wider than 2.5 m, otherwise the WAC vessel
      // stands for both.
      dia = CheckedDiv(t.SacDiameter, F(u.Length)) > 2.5 ? t.SacDiameter : t.WacDiameter;
    } else if (c.AnionLayout == core::layout::WorkingMixedBed) {
      dia = d.PolishDesign.VesselDiameter;
    }
    const double factor = CationRecyclingFactor(dia, F(u.Length));
    disp *= factor;
    if (c.CationLayout == core::cation_layout::WacSac) disp *= 1.5;
    // The cap comes after both factors: 3 bed volumes times 1.5 give 4.5 and are cut to 4.
    if (S(disp) > S(4 * F(u.BedVolumes))) disp = 4 * F(u.BedVolumes);
  } else {
    WithSacModel(ctx, [&](auto& m) {
      disp = m.f_DisplaceNoRecycl();
      rinse = m.f_Rinse();
    });
  }
  // Custom values are applied behind the cap, so the cap does not cut them.
  CustomCationDisplacement(ctx, disp, rinse);
  r.AcidDisplacementValue = disp;
  r.CationRinseValue = rinse;
  double wac = 0, sac = 0;
  if (process == p::DealkalisationSoftening) {
    // This process sizes its vessels in the records of the single WAC and the softener, so the
    // train volumes must not be used for it.
    wac = d.WacDesign.ResinVolume;
    sac = d.SoftSacDesign.ResinVolume;
  } else if (TrainCation(c.CationLayout)) {
    wac = t.WacVolume;
    sac = t.SacVolume;
  } else if (c.CationLayout == core::layout::WorkingMixedBed) {
    sac = d.PolishDesign.SacVolume;
  } else if (c.CationLayout == core::cation_layout::Sac) {
    sac = process == p::Softening ? d.SoftSacDesign.ResinVolume : d.SacDesign.ResinVolume;
  } else if (c.CationLayout == core::cation_layout::Wac) {
    wac = d.WacDesign.ResinVolume;
  }
  if (process != p::DealkalisationSoftening) {
    r.CationDisplacementVolume = (wac + sac) * disp;
    r.CationRinseVolume = (wac + sac) * rinse;
    return;
  }
  r.CationDisplacementVolume = sac * disp;
  r.CationRinseVolume = sac * rinse;
  r.WacDisplacementVolume = wac * r.WacDisplacementBv;
  r.WacRinseVolume = wac * r.WacRinseBv;
  if (c.CationLayout == core::cation_layout::WacSacLayered || c.CationLayout == core::cation_layout::WacSacPlate) {
    // One vessel: both displacements are the vessel's, each counted once.
    r.WacDisplacementVolume += r.CationDisplacementVolume;
    r.CationDisplacementVolume = r.WacDisplacementVolume;
  }
}

// Follows the cation side: bed volumes from the model, recycling factor, cap, custom values, then
// volumes. The vessel diameter is needed for the recycling factor alone.
void CalcAnionDisplacementRinse(DesignContext& ctx) {
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  const std::int16_t process = s.RunState.ProcessCode;
  const AnionTrainDesign& t = d.AnionTrainDesign;
  // The rinse starts from the stored value. Boron removal without recycling takes none from its
  // model and so keeps it, unless a custom rinse is set.
  double disp = 0, rinse = r.AnionRinseValue;
  const bool recycle = s.RegenInput.RinseMode == core::rinse::Recycled;
  const bool custom = s.CustomEdit.Regen == core::FlagTrue;
  if (c.AnionLayout == core::anion_layout::Wba) {
    // The WBA slot can hold either of two model types. Asking for the WBA type first tells them
    // apart; null means the boron resin.
    auto* m = ctx.Slots.Wba.As<resins::WbaResinModel>();
    if (m == nullptr) {
      // The boron-selective column.
      auto& b = ctx.Slots.Wba.Get<resins::BoronResinModel>();
      disp = recycle ? b.f_DisplaceRecycl() : b.f_DisplaceNoRecycl();
      if (!recycle && process != p::BoronRemoval) rinse = b.f_Rinse();
    } else {
      disp = recycle ? m->f_DisplaceRecycl() : m->f_DisplaceNoRecycl();
      if (!recycle && process != p::BoronRemoval) rinse = m->f_Rinse();
    }
    // Taken from the model's displacement before any custom value is applied, so a custom caustic
    // displacement does not change the acid displacement.
    if (!recycle && process == p::BoronRemoval) r.AcidDisplacementValue = 2 * disp;
  } else if (c.AnionLayout == core::layout::WorkingMixedBed) {
    if (auto* mb = MixedBedOrNull(ctx)) {
      disp = mb->f_Displct();
      if (!recycle) rinse = mb->f_Rinse();
    }
  } else {
    WithSbaModel(ctx, [&](auto& m) {
      disp = recycle ? m.f_DisplaceRecycl() : m.f_DisplaceNoRecycl();
      if (!recycle) rinse = m.f_Rinse();
    });
  }
  double wba = 0, sba = 0, dia = 0;
  if (TrainAnion(c.AnionLayout)) {
    wba = t.WbaVolume;
    sba = t.SbaVolume;
    // Layout 6 ends in a layered vessel: its diameter stands for the pair.
    if (IsLayeredLayout(c.AnionLayout) || c.AnionLayout == core::anion_layout::WbaThenLayered) {
      dia = t.CommonVesselDiameter;
    } else if (c.AnionLayout == core::anion_layout::WbaSba || c.AnionLayout == core::anion_layout::WbaThenPolisher) {
      dia = CheckedDiv(t.WbaDiameter, F(u.Length)) > 2.5 ? t.WbaDiameter : t.SbaDiameter;
    } else {
      dia = t.SbaDiameter;
    }
  } else if (c.AnionLayout == core::layout::WorkingMixedBed) {
    sba = d.PolishDesign.SbaVolume;
    dia = d.PolishDesign.VesselDiameter;
  } else if (c.AnionLayout == core::anion_layout::Wba) {
    wba = d.WbaDesign.ResinVolume;
    dia = d.WbaDesign.VesselDiameter;
  } else if (process == p::NitrateRemoval) {
    sba = d.NitrateDesign.ResinVolume;
    dia = d.NitrateDesign.VesselDiameter;
  } else if (process == p::DealkalisationSba) {
    sba = d.DealkSbaDesign.ResinVolume;
    dia = d.DealkSbaDesign.VesselDiameter;
  } else {
    sba = d.SbaDesign.ResinVolume;
    dia = d.SbaDesign.VesselDiameter;
  }
  if (recycle) {
    rinse = 0;
    const double factor = AnionRecyclingFactor(dia, F(u.Length));
    disp *= factor;
    // A co-current WBA in front of an SBA regenerated otherwise takes half as much displacement
    // again. The cap of 4 bed volumes follows and covers this factor too.
    if (c.AnionLayout == core::anion_layout::WbaSba && c.WbaRegenSys == core::regen::CoFlow &&
        c.AnionRegenSys != core::regen::CoFlow)
      disp *= 1.5;
    if (S(disp) > S(4 * F(u.BedVolumes))) disp = 4 * F(u.BedVolumes);
  } else if (custom) {
    // The custom rinse counts only without recycling, since recycling sets the rinse to 0. The
    // custom displacement below applies in both cases and is not capped.
    rinse = CustomOr(ctx, cus::AnionRinseValue, rinse);
  }
  if (custom) disp = CustomOr(ctx, cus::NaohDisplacementValue, disp);
  r.NaohDisplacementValue = disp;
  r.AnionRinseValue = rinse;
  r.AnionDisplacementVolume = (wba + sba) * disp;
  // Boron removal displaces acid as well as caustic. Without recycling or custom values, 10
  // volumes of resin at 2 bed volumes give 20 for the caustic plus 40 for the acid, 60 in all.
  if (process == p::BoronRemoval) r.AnionDisplacementVolume += wba * r.AcidDisplacementValue;
  r.AnionRinseVolume = (wba + sba) * rinse;
}

// ---------------------------------------------------------------- backwash and compaction

namespace {

double Water(const core::UnitSystem& u, double minutes, double area, double velocity) {
  return AreaWater(u, minutes, area, velocity);
}
// The compaction velocity of a vessel above 2.5 m rises with its diameter.
double DiameterCorrected(const core::UnitSystem& u, double velocity, double diameter) {
  return CompactionDiameterCorrected(velocity, diameter, F(u.Length));
}

}  // namespace

// Applies to the Strativ and Ufd systems; for others no compaction field is written. Each vessel
// gets three minutes of water at its model's velocity, and that velocity is also stored in the
// model.
void CalcCompaction(DesignContext& ctx) {
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  const std::int16_t process = s.RunState.ProcessCode;
  const auto packed = [](std::int16_t sys) { return sys == core::regen::Strativ || sys == core::regen::Ufd; };
  // The 20 % extra for RO permeate is used for the single SAC and the single SBA column, not for
  // pairs or layered vessels.
  const double factor7 = process == p::RoPermeate ? 1.2 : 1;
  auto wac = [&] {
    auto& m = ctx.Slots.Wac.Get<resins::WacResinModel>();
    m.ComPaction = m.f_ComPaction();
    r.WacCompactionWater = Water(u, 3, d.WacDesign.VesselArea, m.ComPaction);
  };
  // The target field is passed in because the same softener vessel is reported as a SAC or as a
  // layered vessel, depending on the layout.
  auto softener = [&](double& water) {
    auto& m = ctx.Slots.Sac.Get<resins::SofteningResinModel>();
    m.ComPaction = DiameterCorrected(u, m.f_ComPaction(), d.SoftSacDesign.VesselDiameter);
    water = Water(u, 3, d.SoftSacDesign.VesselArea, m.ComPaction);
  };
  if (packed(c.CationRegenSys)) {
    if (c.CationLayout == core::cation_layout::Wac) {
      wac();
    } else if (c.CationLayout == core::cation_layout::Sac && process == p::Softening) {
      softener(r.SacCompactionWater);
    } else if (c.CationLayout == core::cation_layout::Sac) {
      auto& m = ctx.Slots.Sac.Get<resins::SacResinModel>();
      m.ComPaction = DiameterCorrected(u, m.f_ComPaction() * factor7, d.SacDesign.VesselDiameter);
      r.SacCompactionWater = Water(u, 3, d.SacDesign.VesselArea, m.ComPaction);
    } else if (process == p::DealkalisationSoftening && c.CationLayout == core::cation_layout::WacSac) {
      // Process 5 sizes its WAC and softener in their own records, never the train's: compact
      // those vessels, as the backwash does.
      if (packed(c.WacRegenSys)) wac();
      softener(r.SacCompactionWater);
    } else if (process == p::DealkalisationSoftening && (c.CationLayout == core::cation_layout::WacSacLayered ||
                                                         c.CationLayout == core::cation_layout::WacSacPlate)) {
      // The softener's vessel again: process 5 sizes no common train vessel.
      softener(r.LayeredCationCompactionWater);
    } else if (c.CationLayout == core::cation_layout::WacSac) {
      const CationTrainDesign& t = d.CationTrainDesign;
      // The WAC of a pair has its own regeneration system and is compacted only if that one is
      // packed too.
      if (packed(c.WacRegenSys)) {
        auto& m = ctx.Slots.Wac.Get<resins::WacResinModel>();
        m.ComPaction = m.f_ComPaction();
        r.WacCompactionWater = Water(u, 3, t.WacVesselArea, m.ComPaction);
      }
      auto& m = ctx.Slots.Sac.Get<resins::SacResinModel>();
      m.ComPaction = DiameterCorrected(u, m.f_ComPaction(), t.SacDiameter);
      r.SacCompactionWater = Water(u, 3, t.SacVesselArea, m.ComPaction);
    } else if (IsLayeredLayout(c.CationLayout)) {
      const CationTrainDesign& t = d.CationTrainDesign;
      auto& m = ctx.Slots.Sac.Get<resins::SacResinModel>();
      m.ComPaction = DiameterCorrected(u, m.f_ComPaction(), t.CommonVesselDiameter);
      r.LayeredCationCompactionWater = Water(u, 3, t.CommonVesselArea, m.ComPaction);
    }
  }
  if (packed(c.AnionRegenSys)) {
    if (c.AnionLayout == core::anion_layout::Wba) {
      // A boron resin in this slot is not a WBA model, so the pointer is null and no compaction is
      // computed.
      if (auto* m = ctx.Slots.Wba.As<resins::WbaResinModel>()) {
        m->ComPaction = m->f_ComPaction();
        r.WbaCompactionWater = Water(u, 3, d.WbaDesign.VesselArea, m->ComPaction);
      }
    } else if (process == p::NitrateRemoval || process == p::DealkalisationSba) {
      const double dia =
          process == p::NitrateRemoval ? d.NitrateDesign.VesselDiameter : d.DealkSbaDesign.VesselDiameter;
      const double area = process == p::NitrateRemoval ? d.NitrateDesign.VesselArea : d.DealkSbaDesign.VesselArea;
      // The model type in the SBA slot depends on the process, so it is reached through the
      // generic call rather than a fixed type.
      WithSbaModel(ctx, [&](auto& m) {
        m.ComPaction = DiameterCorrected(u, m.f_ComPaction(), dia);
        r.SbaCompactionWater = Water(u, 3, area, m.ComPaction);
      });
    } else if (c.AnionLayout == core::anion_layout::Sba) {
      auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
      m.ComPaction = DiameterCorrected(u, m.f_ComPaction() * factor7, d.SbaDesign.VesselDiameter);
      r.SbaCompactionWater = Water(u, 3, d.SbaDesign.VesselArea, m.ComPaction);
    } else if (c.AnionLayout == core::anion_layout::WbaSba) {
      const AnionTrainDesign& t = d.AnionTrainDesign;
      if (packed(c.WbaRegenSys)) {
        if (auto* m = ctx.Slots.Wba.As<resins::WbaResinModel>()) {
          m->ComPaction = m->f_ComPaction();
          r.WbaCompactionWater = Water(u, 3, t.WbaVesselArea, m->ComPaction);
        }
      }
      auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
      m.ComPaction = DiameterCorrected(u, m.f_ComPaction(), t.SbaDiameter);
      r.SbaCompactionWater = Water(u, 3, t.SbaVesselArea, m.ComPaction);
    } else if (IsLayeredLayout(c.AnionLayout)) {
      const AnionTrainDesign& t = d.AnionTrainDesign;
      auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
      m.ComPaction = DiameterCorrected(u, m.f_ComPaction(), t.CommonVesselDiameter);
      r.LayeredAnionCompactionWater = Water(u, 3, t.CommonVesselArea, m.ComPaction);
    }
  }
}

// Each vessel gets 15 minutes of water, the mixed bed 30. The model velocity is divided by the
// viscosity at the feed temperature, so colder water gives a lower velocity and less water. The
// adjusted velocity is stored in the resin model.
void CalcBackwash(DesignContext& ctx) {
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenDesign& r = ctx.Records.RegenDesign;
  DesignRecords& d = ctx.Records;
  const std::int16_t process = s.RunState.ProcessCode;
  const double viscosity = core::CalcWaterViscosity(s.FeedWater.TempC);
  // These systems backwash the strong resin in its own vessel. Strativ and Ufd are missing, so
  // their strong columns get no backwash volume here.
  const auto blocked = [](std::int16_t sys) {
    return sys == core::regen::AirBlock || sys == core::regen::WaterBlock || sys == core::regen::CoFlow;
  };
  auto wac = [&] {
    auto& m = ctx.Slots.Wac.Get<resins::WacResinModel>();
    m.BackWash = CheckedDiv(m.f_BackWash(), viscosity);
    r.WacBackwashWater = Water(u, 15, d.WacDesign.VesselArea, m.BackWash);
  };
  auto sac = [&] {
    // The two softening processes size the SAC in the softener's record, so the area has to come
    // from there.
    const bool soft = process == p::Softening || process == p::DealkalisationSoftening;
    WithSacModel(ctx, [&](auto& m) {
      m.BackWash = CheckedDiv(m.f_BackWash(), viscosity);
      r.SacBackwashVolume = Water(u, 15, soft ? d.SoftSacDesign.VesselArea : d.SacDesign.VesselArea, m.BackWash);
    });
  };
  if (process != p::NitrateRemoval && process != p::DealkalisationSba) {
    if (process == p::DealkalisationSoftening && c.CationLayout == core::cation_layout::WacSac) {
      // In this process both vessels of the pair are backwashed whatever the regeneration system.
      // The same layout in other processes is handled below with the train's areas.
      wac();
      sac();
    } else if (blocked(c.CationRegenSys)) {
      if (c.CationLayout == core::cation_layout::Wac || process == p::DealkalisationSoftening) wac();
      if (c.CationLayout > core::cation_layout::Wac && !TrainCation(c.CationLayout)) sac();
      // The line before leaves trains out, but here a layered softening vessel is sized as a
      // softener and needs its backwash too.
      if (process == p::DealkalisationSoftening && c.CationLayout > core::cation_layout::Wac) sac();
    }
    const CationTrainDesign& t = d.CationTrainDesign;
    if (process != p::DealkalisationSoftening && c.CationLayout == core::cation_layout::WacSac) {
      // The WAC of a train is backwashed in every regeneration system, the SAC only in the blocked
      // ones.
      auto& m = ctx.Slots.Wac.Get<resins::WacResinModel>();
      m.BackWash = CheckedDiv(m.f_BackWash(), viscosity);
      r.WacBackwashWater = Water(u, 15, t.WacVesselArea, m.BackWash);
      if (blocked(c.CationRegenSys)) {
        WithSacModel(ctx, [&](auto& sm) {
          sm.BackWash = CheckedDiv(sm.f_BackWash(), viscosity);
          r.SacBackwashVolume = Water(u, 15, t.SacVesselArea, sm.BackWash);
        });
      }
    } else if (process != p::DealkalisationSoftening && IsLayeredLayout(c.CationLayout) && blocked(c.CationRegenSys)) {
      WithSacModel(ctx, [&](auto& sm) {
        sm.BackWash = CheckedDiv(sm.f_BackWash(), viscosity);
        // In a layered vessel the SAC velocity is applied to the common area, since both resins
        // are washed together.
        r.SacBackwashVolume = Water(u, 15, t.CommonVesselArea, sm.BackWash);
      });
    }
  }
  if (process != p::Softening && process != p::DealkalisationSoftening) {
    if (process == p::NitrateRemoval || process == p::DealkalisationSba) {
      const double area = process == p::NitrateRemoval ? d.NitrateDesign.VesselArea : d.DealkSbaDesign.VesselArea;
      WithSbaModel(ctx, [&](auto& m) {
        m.BackWash = CheckedDiv(m.f_BackWash(), viscosity);
        r.SbaBackwashWater = Water(u, 15, area, m.BackWash);
      });
    } else if (process == p::OrganicScavenger) {
      auto& m = ctx.Slots.Scavenger.Get<resins::ScavengerResinModel>();
      m.BackWash = CheckedDiv(m.f_BackWash(), viscosity);
      // The scavenger shares the SBA field, so the division by 20 at the end would apply to it as
      // well.
      r.SbaBackwashWater = Water(u, 15, d.ScavengerDesign.VesselArea, m.BackWash);
    } else if (c.AnionLayout == core::anion_layout::Wba) {
      if (auto* m = ctx.Slots.Wba.As<resins::WbaResinModel>()) {
        m->BackWash = CheckedDiv(m->f_BackWash(), viscosity);
        r.WbaBackwashWater = Water(u, 15, d.WbaDesign.VesselArea, m->BackWash);
      } else {
        auto& b = ctx.Slots.Wba.Get<resins::BoronResinModel>();
        b.BackWash = CheckedDiv(b.f_BackWash(), viscosity);
        r.WbaBackwashWater = Water(u, 15, d.WbaDesign.VesselArea, b.BackWash);
      }
    } else if (c.AnionLayout == core::anion_layout::WbaSba || c.AnionLayout == core::anion_layout::WbaThenPolisher) {
      const AnionTrainDesign& t = d.AnionTrainDesign;
      if (auto* m = ctx.Slots.Wba.As<resins::WbaResinModel>()) {
        m->BackWash = CheckedDiv(m->f_BackWash(), viscosity);
        r.WbaBackwashWater = Water(u, 15, t.WbaVesselArea, m->BackWash);
      }
      if (blocked(c.AnionRegenSys)) {
        auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
        m.BackWash = CheckedDiv(m.f_BackWash(), viscosity);
        r.SbaBackwashWater = Water(u, 15, t.SbaVesselArea, m.BackWash);
      }
    } else if (IsLayeredLayout(c.AnionLayout) && blocked(c.AnionRegenSys)) {
      auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
      // A layered anion vessel is washed at 80 % of the SBA velocity, and the model keeps this
      // reduced value.
      m.BackWash = CheckedDiv(m.f_BackWash(), viscosity) * 0.8;
      r.SbaBackwashWater = Water(u, 15, d.AnionTrainDesign.CommonVesselArea, m.BackWash);
    } else if (c.AnionLayout == core::anion_layout::Sba && blocked(c.AnionRegenSys)) {
      auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
      m.BackWash = CheckedDiv(m.f_BackWash(), viscosity);
      r.SbaBackwashWater = Water(u, 15, d.SbaDesign.VesselArea, m.BackWash);
    }
    // Tested apart from the chain above and stored in fields of its own, so the division by 20
    // below does not touch the mixed bed's water.
    if (c.AnionLayout == core::layout::WorkingMixedBed) {
      if (auto* mb = MixedBedOrNull(ctx)) {
        r.MbBackwashVelocity = CheckedDiv(mb->f_BackWashMB(), viscosity);
        r.MbBackwashWater = Water(u, 30, d.PolishDesign.VesselArea, r.MbBackwashVelocity);
      }
    }
  }
  if (c.CationRegenSys == core::regen::AirBlock || c.CationRegenSys == core::regen::WaterBlock)
    r.SacBackwashVolume /= 20;
  // Air and water block systems count one twentieth of the backwash: 40 becomes 2. Both divisions
  // must follow all assignments above. Co-current columns keep the full volume.
  if (c.AnionRegenSys == core::regen::AirBlock || c.AnionRegenSys == core::regen::WaterBlock) r.SbaBackwashWater /= 20;
}

// ---------------------------------------------------------------- organic scavenger

void CalcScavengerRegeneration(DesignContext& ctx) {
  // Carries the scavenger from brine tuning to its total water in one go. The vessel, resin volume
  // and salt level must already be in its record.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  RegenDesign& r = ctx.Records.RegenDesign;
  ScavengerDesign& sc = ctx.Records.ScavengerDesign;
  auto& m = ctx.Slots.Scavenger.Get<resins::ScavengerResinModel>();
  m.BackWash = CheckedDiv(m.f_BackWash(), core::CalcWaterViscosity(s.FeedWater.TempC));
  // A custom brine concentration of the flow sheet is the one injected.
  const bool customConc = Custom(ctx, cus::DsnStep1Concentration);
  const double conc = CustomOr(ctx, cus::DsnStep1Concentration, 10);
  double v = CustomOr(ctx, cus::DsnStep2Velocity, m.f_VelBrine());
  Repeats guard(ctx);
  for (;;) {
    // A percentage times 10 gives the salt per volume of brine. With unit factors of 1, a level of
    // 150 on a resin volume of 2 is 300, and at 10 % this makes 300 / 100 = 3. The concentration
    // is fixed, so the volume stays the same in all turns.
    r.DsnChemicalVolume = CheckedDiv(sc.NaClLevel * sc.ResinVolume * F(u.Mass), conc * 10) * F(u.WaterVolume);
    for (;;) {
      r.DsnChemicalFlow = sc.VesselArea * v;
      r.DsnChemicalTime = Minutes(u, r.DsnChemicalFlow, r.DsnChemicalVolume);
      if (r.DsnChemicalTime <= 50 || !guard.Next()) break;
      v *= 1.025;
    }
    if (customConc || r.DsnChemicalTime >= 40 || !guard.Next()) break;
    // The aim is 40 to 50 minutes. The steps of 2 % and 2.5 % are much smaller than this window,
    // so slowing down does not overshoot into speeding up. With a custom concentration a shorter
    // time is accepted.
    v *= 0.98;
  }
  r.DsnChemicalConcentration = conc;
  r.DsnChemicalVelocity = v;
  // The model functions give bed volumes, while the model fields take the volumes for this column,
  // ready for the sum below.
  m.Displct = sc.ResinVolume * m.f_Displct();
  m.Rinse = sc.ResinVolume * m.f_Rinse();
  // Half an hour of backwash, written in the time unit of the velocity: 0.5 hours in metric units,
  // 30 minutes otherwise.
  const double hours = core::IsSet(u.Metric) ? 0.5 : 30;
  sc.RegenWater = r.DsnChemicalVolume + hours * sc.VesselArea * m.BackWash + m.Displct + m.Rinse;
}

}  // namespace plz::design
