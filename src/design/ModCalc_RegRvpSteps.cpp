// The regeneration steps of given vessels: backwash and compaction, the acids, the acid through
// the WAC, brine, caustic, displacement and rinse, and the organic scavenger.
#include <algorithm>
#include <cmath>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/LayoutCheck.h"
#include "design/ModCalc_Reg.h"
#include "design/ModCalc_RegRvp.h"
#include "design/RegenFormulas.h"
#include "design/RegenStepsShared.h"
#include "design/ResinSlots.h"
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
namespace sz = core::StoSizVa;

// The second caustic concentration of the flow sheet (%).
constexpr std::int16_t kSecondCausticConcentration = 51;

double CustomValue(DesignContext& ctx, std::int16_t record) { return ctx.Stores.ReadCustomValue(record); }
double Size(DesignContext& ctx, std::int16_t record) { return ctx.Stores.ReadSizeValue(record); }

// An injection flow from an area and a velocity; a flow of 0 has no injection time.
double Flow(double area, double velocity) {
  // A missing vessel area or velocity would otherwise reach divisions by this flow, such as the
  // caustic time through the WBA. The negated test also refuses NaN, which a plain comparison with
  // 0 would let through.
  const double q = area * velocity;
  if (!(q > 0)) throw core::CalcError("no injection flow: vessel area or velocity is 0");
  return q;
}

double TimeSum(const RegenRvp& r) { return AcidTimeSum(r); }

resins::MixedBedResinModel& MixedBed(DesignContext& ctx) {
  return ctx.Slots.Polishing.Get<resins::MixedBedResinModel>();
}

// The water flowing during the acid injection.
void GivenCationBlockWater(DesignContext& ctx, bool wholeInjection) {
  RegenRvp& r = ctx.Records.RegenRvp;
  const auto& c = ctx.State.PlantConfig;
  const double mm = F(ctx.State.UnitSystem.MinutesMetric);
  // The flag matters for a water block alone: stepwise sulfuric acid passes true to count all its
  // steps, while HCl and constant sulfuric acid pass false because they fill step 1 only. The
  // mixed bed below takes the sum of the steps either way.
  const double time = wholeInjection ? TimeSum(r) : r.AcidStepTime[1];
  if (c.CationRegenSys == core::regen::WaterBlock) {
    // Block water is 1.3 times the flow of step 1 over the chosen time, even where steps 2 and 3
    // run at flows of their own. With mm at 60, 20 minutes at a flow of 10 gives 20 * 10 * 1.3 /
    // 60 = 4.33.
    r.BlockWaterVolumeCation = time * r.AcidStepFlow[1] * 1.3 / mm;
  } else if (c.CationLayout == core::layout::WorkingMixedBed) {
    r.BlockWaterVolumeCation = TimeSum(r) * r.AcidStepFlow[1] / mm;
  } else {
    // Written explicitly so that block water of an earlier pass does not survive into the totals.
    r.BlockWaterVolumeCation = 0;
  }
}

// No acid: every step value 0.
void NoAcid(DesignContext& ctx) {
  RegenRvp& r = ctx.Records.RegenRvp;
  // The chain copies one empty array from right to left, so these five members must keep the same
  // type. AcidInjectionVelocity is not touched here and keeps its previous value.
  r.AcidStepConcentration = r.AcidStepTime = r.AcidStepFlow = r.AcidStepVolume = r.AcidStepDosage = {};
  r.AcidStepChanged = core::FlagFalse;
  r.BlockWaterVolumeCation = 0;
}

double GivenCalciumShare(DesignContext& ctx) {
  const auto& fw = ctx.State.FeedWater;
  double x = 0;
  if (Train(ctx.State.PlantConfig.CationLayout)) {
    // A train uses the share stored in its own record, whereas the other layouts derive it from
    // the feed. A calcium of 2 in total cations of 5 gives 40 %.
    x = ctx.Records.CationTrainRvp.SacCalciumShare;
  } else if (fw.TotalCations > 0) {
    x = CheckedDiv(fw.Calcium * 100, fw.TotalCations);
  }
  // A feed known only by its equivalents (a plating rinse water without a make-up analysis) holds
  // no calcium: the share of no calcium.
  return x < 1 ? 1 : x;
}

void SetContactTime(DesignContext& ctx, double time) {
  const std::int16_t layout = ctx.State.PlantConfig.CationLayout;
  // Layouts other than a single SAC or a train have no contact time to fill, so the call leaves
  // the records unchanged for them.
  if (layout == core::cation_layout::Sac) {
    ctx.Records.SacRvp.AcidContactTime = time;
  } else if (Train(layout)) {
    ctx.Records.CationTrainRvp.AcidContactTime = time;
  }
}

// The acid of a train's SAC passes through its WAC: slow it while the WAC sees above 50 m/h.
void TrainVelocityLoop(DesignContext& ctx, double& v, Repeats& guard) {
  // Works on the caller's velocity by reference, so the slowed value stays in force when the
  // caller recalculates its flows. The caller must already have set the concentrations, flows,
  // volumes and times of the steps, because the WAC evaluation reads them.
  RegenRvp& r = ctx.Records.RegenRvp;
  const auto& u = ctx.State.UnitSystem;
  r.TrainLoopDone = core::FlagFalse;
  const float fast = S(50 * F(u.Velocity));
  for (;;) {
    // Evaluated afresh in each round: it turns the current step flows into the WAC velocities
    // tested on the next line.
    CalcExistingWacAcidRegeneration(ctx);
    const bool tooFast = S(r.StepVelocity[1]) > fast || S(r.StepVelocity[2]) > fast || S(r.StepVelocity[3]) > fast;
    // The slowing ends once v is at or below 8.25, even if the WAC is still too fast. The last
    // factor may undershoot that limit: from 10, the eighth reduction takes v from 8.38 to 8.17.
    if (!(tooFast && v > 8.25 * F(u.Velocity)) || !guard.Next()) break;
    v *= 0.975;
    for (int i = 1; i <= 3; ++i) {
      // A velocity entered for step 2 or 3 stays as entered. Step 1 follows v in every case, since
      // the entered velocity of step 1 is already the starting value of v.
      if (i == 1 || CustomValue(ctx, static_cast<std::int16_t>(cus::AcidStep1Velocity + i - 1)) == 0) {
        r.AcidStepFlow[i] = r.AcidStepConcentration[i] != 0 || i == 1 ? Flow(r.CationVesselArea, v) : 0;
      }
      // The volumes do not depend on the velocity, so a slower flow shows up purely as a longer
      // time.
      r.AcidStepTime[i] = r.AcidStepVolume[i] != 0 ? InjectionMinutes(u, r.AcidStepFlow[i], r.AcidStepVolume[i]) : 0;
    }
  }
  r.TrainLoopDone = core::FlagTrue;
}

}  // namespace

double ExistingTrainCausticConcentration(double silicaLoadPerLitre) {
  // No silica taken: the highest concentration, which the cap then sets.
  if (!(silicaLoadPerLitre > 0)) return 100;
  // The richer the silica load, the weaker the first solution: a load of 1 gives 10.64 % and a
  // load of 10 gives 4.00 %. The injection step then limits the result to between 1.5 % and its
  // ceiling, so for a train loads below about 7 end at 5 %.
  return -2.8854 * std::log(silicaLoadPerLitre) + 10.6439;
}

double ExistingSulfuricConstantConcentration(double x) {
  // A fitted curve for the calcium share in percent. GivenCalciumShare keeps x at 1 or more, where
  // the curve starts near 12 %.
  const double poly = 1.39e-9 * std::pow(x, 6) - 4.167e-7 * std::pow(x, 5) + 5.01389e-5 * std::pow(x, 4) -
                      0.0030833 * x * x * x + 0.10172 * x * x - 1.725 * x + 13.7;
  // Rounding the fiftieth part to two decimals produces the steps of 0.5 %. A share of 20 gives
  // 1.999, then 0.03999, rounded to 0.04, hence 2.0 %; a share of 1 gives about 12, which is cut
  // to 5 %.
  return std::min(5.0, 50 * core::RoundHalfUp(poly / 50, 2));
}

// ---------------------------------------------------------------- backwash and compaction

void CalcExistingCationCompaction(DesignContext& ctx) {
  // Selects the vessels by layout and derives each compaction water from its area and the model's
  // compaction velocity. A water amount whose vessel is not selected keeps the value it had before
  // the call.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenRvp& r = ctx.Records.RegenRvp;
  const double len = F(u.Length);
  // The water is returned through a reference so that the single SAC and the layered bed share one
  // calculation. The corrected velocity also stays in the resin model.
  auto sac = [&](std::int16_t diameter, std::int16_t area, double& water) {
    WithSacModel(ctx, [&](auto& m) {
      m.ComPaction = CompactionDiameterCorrected(m.f_ComPaction(), Size(ctx, diameter), len);
      water = AreaWater(u, 3, Size(ctx, area), m.ComPaction);
    });
  };
  auto wac = [&] {
    // The WAC velocity is taken from the model as it is, without the diameter correction the SAC
    // gets.
    auto& m = ctx.Slots.Wac.Get<resins::WacResinModel>();
    m.ComPaction = m.f_ComPaction();
    r.WacCompactionWater = AreaWater(u, 3, Size(ctx, sz::WacArea), m.ComPaction);
  };
  switch (c.CationLayout) {
    case core::cation_layout::Sac: sac(sz::SacDiameter, sz::SacArea, r.SacCompactionWater); break;
    case core::cation_layout::WacSac:
      // In this process the acid goes to the WAC alone, so neither vessel of the pair gets
      // compaction water here.
      if (s.RunState.ProcessCode == p::DealkalisationWac) break;
      sac(sz::SacDiameter, sz::SacArea, r.SacCompactionWater);
      // The comparison relies on the numeric order of the regeneration systems; a code inserted
      // before PackedBed would get WAC compaction as well.
      if (c.WacRegenSys <= core::regen::PackedBed) wac();
      break;
    case core::cation_layout::WacSacLayered:
    case core::cation_layout::WacSacPlate: sac(sz::LbcDiameter, sz::LbcArea, r.LayeredCationCompactionWater); break;
    case core::cation_layout::Wac:
      if (c.WacRegenSys <= core::regen::PackedBed) wac();
      break;
    default: break;
  }
}

void CalcExistingAnionCompaction(DesignContext& ctx) {
  // The anion counterpart of the cation compaction: the SBA velocity is corrected for the vessel
  // diameter, the WBA velocity is not.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenRvp& r = ctx.Records.RegenRvp;
  const double len = F(u.Length);
  auto sba = [&](std::int16_t diameter, std::int16_t area, double& water) {
    WithSbaModel(ctx, [&](auto& m) {
      m.ComPaction = CompactionDiameterCorrected(m.f_ComPaction(), Size(ctx, diameter), len);
      water = AreaWater(u, 3, Size(ctx, area), m.ComPaction);
    });
  };
  auto wba = [&] {
    auto& m = ctx.Slots.Wba.Get<resins::WbaResinModel>();
    m.ComPaction = m.f_ComPaction();
    r.WbaCompactionWater = AreaWater(u, 3, Size(ctx, sz::WbaArea), m.ComPaction);
  };
  // A WBA on its own is judged by the regeneration system of the anion side. In the WBA and SBA
  // pair below, the WBA is judged by its own system, WbaRegenSys.
  const bool packed = c.AnionRegenSys == core::regen::Strativ || c.AnionRegenSys == core::regen::Ufd;
  if (c.AnionLayout == core::anion_layout::Wba) {
    if (packed) wba();
  } else if (c.AnionLayout == core::anion_layout::Sba) {
    sba(sz::SbaDiameter, sz::SbaArea, r.SbaCompactionWater);
  } else if (c.AnionLayout == core::anion_layout::WbaSba) {
    sba(sz::SbaDiameter, sz::SbaArea, r.SbaCompactionWater);
    if (c.WbaRegenSys == core::regen::Strativ || c.WbaRegenSys == core::regen::Ufd) wba();
  } else if (Train(c.AnionLayout)) {
    sba(sz::LbaDiameter, sz::LbaArea, r.LayeredAnionCompactionWater);
    // The WBA needs its own compaction water only if part of it stands in a separate vessel, which
    // a separate volume other than 0 indicates.
    if (c.AnionLayout == core::anion_layout::WbaThenLayered && ctx.Records.ResinVolumesRvp.WbaSepVolume != 0) wba();
  }
}

void CalcExistingCationBackwash(DesignContext& ctx) {
  // First computes a full backwash for the vessels of the layout, then reduces or removes the SAC
  // part according to the regeneration system. The reduction works in place, so it has to follow
  // the branches that write the fresh volumes.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenRvp& r = ctx.Records.RegenRvp;
  const std::int16_t process = s.RunState.ProcessCode;
  core::StepGuard step(ctx.Host.Skips());
  // Dividing by 1 leaves a velocity unchanged, which makes it a neutral start value in case the
  // guarded step assigns nothing.
  double viscosity = 1;
  step.Run([&] { viscosity = core::CalcWaterViscosity(s.FeedWater.TempC); });
  auto wac = [&] {
    step.Run([&] {
      auto& m = ctx.Slots.Wac.Get<resins::WacResinModel>();
      // Cold water is more viscous and lifts the resin at a lower velocity. A model velocity of 12
      // at a viscosity of 1.2 becomes 10.
      m.BackWash = CheckedDiv(m.f_BackWash(), viscosity);
      r.WacBackwashWater = AreaWater(u, 15, Size(ctx, sz::WacArea), m.BackWash);
    });
  };
  auto sac = [&](std::int16_t area, double& water) {
    step.Run([&] {
      WithSacModel(ctx, [&](auto& m) {
        m.BackWash = CheckedDiv(m.f_BackWash(), viscosity);
        water = AreaWater(u, 15, Size(ctx, area), m.BackWash);
      });
    });
  };
  const std::int16_t cl = c.CationLayout;
  // The order of the tests matters: the dealkalisation and softening cases must be tried before
  // the general layout cases, which would match the same layouts.
  if (cl == core::cation_layout::Wac) {
    wac();
  } else if (process == p::DealkalisationSoftening && cl == core::cation_layout::WacSac) {
    // The WAC of a pair gets a backwash of its own only when it is regenerated in co-flow.
    if (c.WacRegenSys == core::regen::CoFlow) wac();
    sac(sz::SacArea, r.SacBackwashVolume);
  } else if (process == p::DealkalisationSoftening && cl > core::cation_layout::WacSac) {
    sac(sz::WacArea, r.LayeredCationBackwash);
  } else if (cl == core::cation_layout::WacSacLayered || cl == core::cation_layout::WacSacPlate) {
    sac(sz::LbcArea, r.LayeredCationBackwash);
  } else if (cl == core::cation_layout::Sac) {
    sac(sz::SacArea, r.SacBackwashVolume);
  } else if (cl == core::cation_layout::WacSac) {
    if (c.WacRegenSys == core::regen::CoFlow) wac();
    sac(sz::SacArea, r.SacBackwashVolume);
  }
  // A blocked bed needs a twentieth of the full backwash, so 10 becomes 0.5, and the packed
  // systems in the next branch need none. WacBackwashWater is left alone in both cases.
  if (c.CationRegenSys == core::regen::AirBlock || c.CationRegenSys == core::regen::WaterBlock) {
    r.SacBackwashVolume /= 20;
    r.LayeredCationBackwash /= 20;
  } else if (c.CationRegenSys == core::regen::Strativ || c.CationRegenSys == core::regen::PackedBed ||
             c.CationRegenSys == core::regen::Ufd) {
    r.SacBackwashVolume = r.LayeredCationBackwash = 0;
  }
}

void CalcExistingAnionBackwash(DesignContext& ctx) {
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenRvp& r = ctx.Records.RegenRvp;
  core::StepGuard step(ctx.Host.Skips());
  double viscosity = 1;
  step.Run([&] { viscosity = core::CalcWaterViscosity(s.FeedWater.TempC); });
  auto sba = [&](std::int16_t area, double& water) {
    step.Run([&] {
      WithSbaModel(ctx, [&](auto& m) {
        m.BackWash = CheckedDiv(m.f_BackWash(), viscosity);
        water = AreaWater(u, 15, Size(ctx, area), m.BackWash);
      });
    });
  };
  auto wba = [&] {
    step.Run([&] {
      auto& m = ctx.Slots.Wba.Get<resins::WbaResinModel>();
      m.BackWash = CheckedDiv(m.f_BackWash(), viscosity);
      r.WbaBackwashWater = AreaWater(u, 15, Size(ctx, sz::WbaArea), m.BackWash);
    });
  };
  const std::int16_t al = c.AnionLayout;
  // A mixed bed on either side selects this branch, and its backwash replaces those of the
  // separate anion vessels. Its velocity is kept in the regeneration record, not in the resin
  // model.
  if (core::layout::IsMixedBed(al) || core::layout::IsMixedBed(c.CationLayout)) {
    step.Run([&] {
      r.MbBackwashVelocity = CheckedDiv(MixedBed(ctx).f_BackWashMB(), viscosity);
      r.MbBackwashWater = AreaWater(u, 30, Size(ctx, sz::MbArea), r.MbBackwashVelocity);
    });
  } else {
    // In the layout with a WBA ahead of the layered bed, a WBA system within this range of codes
    // leads to a backwash of the WBA and not of the layered bed. The range depends on the order of
    // the codes.
    if (al == core::anion_layout::Wba ||
        (al == core::anion_layout::WbaThenLayered && c.WbaRegenSys >= core::regen::PackedBed &&
         c.WbaRegenSys <= core::regen::WaterBlock)) {
      wba();
    } else if (al == core::anion_layout::WbaSba) {
      if (c.WbaRegenSys == core::regen::CoFlow) wba();
      sba(sz::SbaArea, r.SbaBackwashWater);
    } else if (al == core::anion_layout::Sba) {
      sba(sz::SbaArea, r.SbaBackwashWater);
    } else if (Train(al)) {
      sba(sz::LbaArea, r.LayeredAnionBackwash);
    }
    if (c.AnionRegenSys < core::regen::PackedBed || c.AnionRegenSys == core::regen::Ufd)
      r.SbaBackwashWater = r.LayeredAnionBackwash = 0;
  }
  // As on the cation side, blocked beds keep a twentieth of the backwash. The division changes the
  // stored values, so it must run once, after they have been written.
  if (c.AnionRegenSys == core::regen::AirBlock || c.AnionRegenSys == core::regen::WaterBlock) {
    r.SbaBackwashWater /= 20;
    r.LayeredAnionBackwash /= 20;
  }
}

// ---------------------------------------------------------------- hydrochloric acid

void CalcExistingHclRegeneration(DesignContext& ctx) {
  // Searches for one HCl step in two nested loops: the inner one raises the velocity until the
  // injection takes 40 minutes or less, the outer one dilutes the acid towards the target while
  // the injection is shorter than 15 minutes.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenRvp& r = ctx.Records.RegenRvp;
  const double amount = r.CationRegenerantAmount;
  // Without acid the search would work with volumes of 0. The negated test sends a NaN amount here
  // too.
  if (!(amount > 0)) {
    NoAcid(ctx);
    return;
  }
  const bool custom = CustomValue(ctx, cus::AcidStep1Concentration) > 0;
  const double ct =
      custom ? CustomValue(ctx, cus::AcidStep1Concentration) : HclTargetConcentration(s.FeedWater.SodiumPct);
  // If the previous pass ended at the target, the search resumes there instead of starting again
  // at 5 %. This reads the old concentration and therefore has to precede the next line, which
  // overwrites it.
  double c1 = r.AcidStepConcentration[1] == ct ? ct : (custom ? ct : 5.0);
  r.AcidStepConcentration = {0, c1, 0, 0};
  r.AcidStepDosage = {};
  double v = 0;
  // A mixed bed takes its velocity from its model; an entered velocity applies to the SAC branch
  // only.
  if (c.CationLayout == core::layout::WorkingMixedBed) {
    v = MixedBed(ctx).f_VelHOH();
  } else {
    auto& m = ctx.Slots.Sac.Get<resins::SacResinModel>();
    m.VelAcidSAC = m.f_VelAcidSAC();
    v = CustomOr(ctx, cus::AcidStep1Velocity, m.VelAcidSAC);
  }
  // Both loops draw on the same guard, so the velocity and concentration repeats are limited
  // together.
  Repeats guard(ctx);
  for (;;) {
    r.AcidStepVolume = {0, RegenSolutionVolume(u, amount, c1), 0, 0};
    for (;;) {
      r.AcidStepFlow = {0, Flow(r.CationVesselArea, v), 0, 0};
      r.AcidStepTime = {0, InjectionMinutes(u, r.AcidStepFlow[1], r.AcidStepVolume[1]), 0, 0};
      if (r.AcidStepTime[1] <= 40 || !guard.Next()) break;
      // The time falls by the same factor as the velocity grows. An injection of 50 minutes needs
      // ten increases and ends at 39.1 minutes.
      v *= 1.025;
    }
    // The search ends at the target or below it, never at a concentration of 0 or less.
    if (c1 <= ct || r.AcidStepTime[1] >= 15 || c1 - 0.25 <= 0 || !guard.Next()) break;
    // The same acid in a weaker solution fills more volume and so takes longer. The velocity
    // reached in the inner loop is kept, not reset.
    c1 -= 0.25;
  }
  r.AcidStepChanged = core::FlagFalse;
  // Steps of 0.25 can pass the target: from 5 % towards 3.1 % the search goes from 3.25 to 3.0.
  // Vessels other than mixed beds are then set back to the target, and volume and time are
  // recalculated to match.
  if (c1 < ct && !core::layout::IsMixedBed(c.CationLayout) && !core::layout::IsMixedBed(c.AnionLayout)) {
    c1 = ct;
    r.AcidStepVolume[1] = RegenSolutionVolume(u, amount, c1);
    r.AcidStepTime[1] = InjectionMinutes(u, r.AcidStepFlow[1], r.AcidStepVolume[1]);
    if (r.AcidStepTime[1] < 10) {
      // The message appears once per plant calculation state, held in AcidMessageShown, and not
      // while a vessel selection is active. The warning flag below is written regardless of that.
      if (s.RunState.VesselSelect == core::vessel_select::None && !core::IsSet(r.AcidMessageShown)) {
        r.AcidMessageShown = core::FlagTrue;
        ctx.Host.ShowMessage(core::Msg::ConcentrationOrContactTooLow);
      }
      ctx.Stores.WriteWarnFlag(warn::AcidConcentrationLow, 1);
    } else {
      ctx.Stores.WriteWarnFlag(warn::AcidConcentrationLow, 0);
    }
    SetContactTime(ctx, TimeSum(r));
    // The flag was written just above and is 0 from 10 minutes upwards, so AcidStepChanged marks
    // exactly the injections of 10 up to but not including 15 minutes.
    if (ctx.Stores.ReadWarnFlag(warn::AcidConcentrationLow) == 0 && r.AcidStepTime[1] < 15) {
      r.AcidStepChanged = core::FlagTrue;
    }
  }
  r.AcidStepConcentration[1] = c1;
  r.AcidInjectionVelocity = v;
  GivenCationBlockWater(ctx, false);
}

// ---------------------------------------------------------------- sulfuric acid, constant

void CalcExistingSulfuricConstantRegeneration(DesignContext& ctx) {
  // Searches for a single sulfuric step of at least 15 minutes. It first dilutes the acid; if that
  // is not enough outside a mixed bed, it raises the stored dosage by 2.5 % and reports the change
  // through AcidStepChanged.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  RegenRvp& r = d.RegenRvp;
  const double vu = F(u.Velocity);
  const double amount = r.CationRegenerantAmount;
  if (!(amount > 0)) {
    NoAcid(ctx);
    return;
  }
  r.AcidStepChanged = core::FlagFalse;
  r.CalciumShare = GivenCalciumShare(ctx);
  const double x = r.CalciumShare;
  double c1 = CustomOr(ctx, cus::AcidStep1Concentration, ExistingSulfuricConstantConcentration(x));
  double v = 0;
  if (c.CationLayout == core::layout::WorkingMixedBed) {
    // From a calcium share of 15 % the mixed bed uses a fixed velocity of 8 in place of the
    // model's. An entered velocity overrides either one further down.
    v = x < 15 ? MixedBed(ctx).f_VelHOH() : 8 * vu;
  } else {
    auto& m = ctx.Slots.Sac.Get<resins::SacResinModel>();
    m.VelAcidSAC = m.f_VelAcidSAC();
    v = 1.1 * m.VelAcidSAC;
  }
  v = CustomOr(ctx, cus::AcidStep1Velocity, v);
  r.AcidStepDosage = {};
  Repeats guard(ctx);
  for (;;) {
    r.AcidStepConcentration = {0, c1, 0, 0};
    r.AcidStepVolume = {0, RegenSolutionVolume(u, amount, c1), 0, 0};
    for (;;) {
      r.AcidStepFlow = {0, Flow(r.CationVesselArea, v), 0, 0};
      r.AcidStepTime = {0, InjectionMinutes(u, r.AcidStepFlow[1], r.AcidStepVolume[1]), 0, 0};
      if (r.AcidStepTime[1] <= 40 || !guard.Next()) break;
      v *= 1.025;
    }
    // The guard is also asked once per outer round, so the search ends with the last values when
    // the repeats are used up.
    if (!guard.Next()) break;
    if (c.CationLayout == core::layout::WorkingMixedBed) {
      if (r.AcidStepTime[1] >= 15) break;
      // A mixed bed lowers its acid without a floor of its own: never to 0 or below.
      if (c1 - 0.25 <= 0) {
        ctx.Stores.WriteWarnFlag(warn::AcidConcentrationLow, 1);
        break;
      }
      c1 -= 0.25;
      continue;
    }
    // Slowing for the WAC changes the flows and times, so it must come before the contact time is
    // taken.
    if (Train(c.CationLayout)) TrainVelocityLoop(ctx, v, guard);
    SetContactTime(ctx, TimeSum(r));
    if (TimeSum(r) >= 15) break;
    // Dilution stops at 3.5 %: from 5 % there are at most six reductions. A starting concentration
    // of 3.5 % or less goes straight to the higher dosage.
    if (c1 > 3.5) {
      c1 -= 0.25;
      continue;
    }
    if (Train(c.CationLayout)) {
      // Raises the stored dosage, for example from 80 to 82. The amount was read at entry, so the
      // volumes and times of this call still belong to the old dosage.
      d.CationTrainRvp.RegenRatio *= 1.025;
    } else {
      d.SacRvp.RegenLevel *= 1.025;
    }
    ctx.Stores.WriteWarnFlag(warn::AcidDosageIncreased, 1);
    r.AcidStepChanged = core::FlagTrue;
    break;
  }
  r.AcidInjectionVelocity = v;
  GivenCationBlockWater(ctx, false);
}

// ---------------------------------------------------------------- sulfuric acid, stepwise

void CalcExistingSulfuricStepwiseRegeneration(DesignContext& ctx) {
  // Sets up to three steps of rising concentration in this order: concentrations, their entered
  // overrides, the split of the dosage, its overrides, then the search for velocity and contact
  // time. Each stage reads the results of the one before, including which concentrations are 0.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  RegenRvp& r = d.RegenRvp;
  auto& conc = r.AcidStepConcentration;
  auto& dose = r.AcidStepDosage;
  const double rl = F(u.RegenLevel);
  const double vu = F(u.Velocity);
  const std::int16_t cl = c.CationLayout;
  double total = 0;
  if (cl == core::layout::WorkingMixedBed) {
    total = d.PolishRvp.SacRegenLevel;
    r.SacVolume = d.PolishRvp.SacVolume;
  } else {
    if (cl == core::cation_layout::Sac) total = d.SacRvp.RegenLevel;
    // A train takes its level from the SAC model, a single SAC from its own record.
    if (Train(cl)) total = ctx.Slots.Sac.Get<resins::SacResinModel>().RegLevSAC;
    r.SacVolume = d.ResinVolumesRvp.SacVolume;
  }
  if (!(total * r.SacVolume > 0)) {
    NoAcid(ctx);
    return;
  }
  r.CalciumShare = GivenCalciumShare(ctx);
  const double x = r.CalciumShare;
  // The dosage above which a third step is used, converted to the engineer's unit so that it can
  // be compared with total.
  const double h = 60 * rl;

  conc = {};
  if (cl == core::layout::WorkingMixedBed) {
    conc[1] = CoflowAcidConcentration(x);
  } else if (c.CationRegenSys == core::regen::CoFlow) {
    conc[1] = CoflowAcidConcentration(x);
    // A co-flow bed gets one step of 5 % when the formula exceeds that. Otherwise the steps stand
    // in the ratio 1 to 2 to 3: 1.5 % gives 1.5, 3 and, for a dosage above the threshold, 4.5 %.
    if (conc[1] > 5) {
      conc[1] = 5;
    } else {
      conc[1] = std::max(conc[1], 0.75);
      conc[2] = 2 * conc[1];
      conc[3] = total > h ? 3 * conc[1] : 0;
      // Keeps the ratio from driving the later steps too high. A start of 2.5 % with three steps
      // would end at 7.5 %, so 2, 4 and 6 % are used instead.
      if (conc[1] > 2 && conc[3] > 0) {
        conc = {0, 2, 4, 6};
      } else if (conc[1] > 4 && conc[3] == 0) {
        conc = {0, 3, 6, 0};
      }
    }
  } else {
    conc[1] = SulfuricStep1Percent(x);
    // A first step of 4 % or more stays the only one. Below that, the first step is limited to 2.5
    // % and the second to 5 %, and a first step at its limit drops the third.
    if (conc[1] < 4) {
      conc[1] = std::min(conc[1], 2.5);
      conc[2] = std::min(SulfuricStep2Percent(x), 5.0);
      conc[3] = SulfuricStep3Percent(x);
      if (conc[1] >= 2.5) conc[3] = 0;
      if (conc[2] >= 4 && Train(cl)) conc[3] = 0;
    }
  }
  dose = {};
  // A third step less than 1.4 times as strong as the second is dropped: 5 % after 4 % is a ratio
  // of 1.25. This runs before the entered values, so an entered third concentration is not removed
  // by it.
  if (conc[2] != 0 && conc[3] != 0 && conc[3] / conc[2] < 1.4) conc[3] = 0;
  conc[1] = CustomOr(ctx, cus::AcidStep1Concentration, conc[1]);
  conc[2] = CustomOr(ctx, cus::AcidStep2Concentration, conc[2]);
  // An entry of 99 is not taken as a concentration; the calculated third step then stays.
  if (const double c3 = CustomValue(ctx, cus::AcidStep3Concentration); c3 > 0 && c3 != 99) conc[3] = c3;

  if (conc[2] == 0 && conc[3] == 0) {
    dose[1] = total;
  } else if (conc[3] != 0 && total > h) {
    // The correlation works in the base unit, hence the division by rl before it and the
    // multiplication after. The remainder is shared equally by steps 2 and 3.
    dose[1] = CalcH2so4StepCorrelation(total / rl) * rl;
    dose[2] = (total - dose[1]) / 2;
    dose[3] = total - (dose[1] + dose[2]);
  } else {
    // With two steps the first takes 20 in the base unit and the second the rest, so a total of 80
    // splits into 20 and 60. The third concentration is cleared as well, or it would still count
    // as a step.
    dose[1] = 20 * rl;
    dose[2] = total - dose[1];
    dose[3] = 0;
    conc[3] = 0;
  }
  const double c16 = CustomValue(ctx, cus::AcidStep1Dosage);
  const double c17 = CustomValue(ctx, cus::AcidStep2Dosage);
  const double c18 = CustomValue(ctx, cus::AcidStep3Dosage);
  if (c16 > 0) dose[1] = c16;
  if (c17 > 0) dose[2] = c17;
  if (c18 > 0) dose[3] = c18;
  // In the combinations handled here, the steps without an entry take what is left of the total.
  // With a total of 80 and 30 entered for step 1, step 2 gets 50, or steps 2 and 3 get 25 each.
  if (c16 > 0 && c17 <= 0 && dose[3] == 0) {
    dose[2] = total - dose[1];
  } else if (c16 > 0 && c17 <= 0 && c18 <= 0 && dose[3] != 0) {
    dose[2] = dose[3] = (total - dose[1]) / 2;
  } else if (c16 > 0 && c17 > 0 && c18 <= 0 && dose[3] != 0) {
    dose[3] = total - (dose[1] + dose[2]);
  } else if (c16 <= 0 && c17 <= 0 && c18 > 0) {
    dose[1] = dose[2] = (total - dose[3]) / 2;
  }

  // Determined after the entered concentrations, which can turn a single step into several.
  const bool oneStep = conc[2] == 0 && conc[3] == 0;
  double velAcid = 5 * vu;
  resins::SacResinModel* sacModel = ctx.Slots.Sac.As<resins::SacResinModel>();
  double v = 0;
  if (oneStep && Train(cl)) {
    v = 1.05 * ctx.Slots.Sac.Get<resins::SacResinModel>().f_VelAcidSAC();
  } else if (cl == core::layout::WorkingMixedBed) {
    v = x < 15 ? MixedBed(ctx).f_VelHOH() : 8 * vu;
  } else if (c.CationRegenSys == core::regen::AirBlock || c.CationRegenSys == core::regen::WaterBlock) {
    v = 8 * vu;
  } else {
    // These beds start faster when calcium is 60 % or more. Calcium sulfate is sparingly soluble,
    // so a calcium-rich bed should not hold the acid for long.
    v = (x < 60 ? 15 : 20) * vu;
  }
  if (CustomValue(ctx, cus::AcidStep1Velocity) != 0) v = CustomValue(ctx, cus::AcidStep1Velocity);
  if (cl != core::layout::WorkingMixedBed && c.AnionLayout != core::layout::WorkingMixedBed)
    velAcid = ctx.Slots.Sac.Get<resins::SacResinModel>().f_VelAcidSAC();
  // The slot may hold another kind of resin model, in which case the pointer is null and there is
  // no velocity to store.
  if (sacModel != nullptr) sacModel->VelAcidSAC = velAcid;
  auto volumes = [&] {
    for (int i = 1; i <= 3; ++i) {
      r.AcidStepVolume[i] = conc[i] != 0 ? RegenSolutionVolume(u, r.SacVolume * dose[i], conc[i]) : 0;
    }
  };
  auto flows = [&] {
    for (int i = 1; i <= 3; ++i) {
      // Step 1 reports no entry here because its entered velocity is already in v. Entered
      // velocities of steps 2 and 3 replace v and therefore do not follow when the search slows
      // it.
      const double custom = i == 1 ? 0 : CustomValue(ctx, static_cast<std::int16_t>(cus::AcidStep1Velocity + i - 1));
      r.AcidStepFlow[i] = conc[i] != 0 ? Flow(r.CationVesselArea, custom != 0 ? custom : v) : 0;
    }
  };
  auto time = [&](int i) { return conc[i] != 0 ? InjectionMinutes(u, r.AcidStepFlow[i], r.AcidStepVolume[i]) : 0; };

  Repeats guard(ctx);
  for (;;) {
    // This loop settles step 1, by concentration first and velocity second. The loop around it
    // then looks at the contact time of all steps.
    for (;;) {
      flows();
      volumes();
      while (conc[1] > 2) {
        volumes();
        r.AcidStepTime[1] = time(1);
        // A single step is not diluted here, because the condition requires a second step.
        if (!(r.AcidStepTime[1] < 15 && conc[2] != 0) || !guard.Next()) break;
        // The steps are lowered by 0.1, 0.2 and 0.4, so one round takes 3 and 6 % to 2.9 and 5.8
        // %. It ends at 15 minutes for step 1 or once step 1 is no longer above 2 %.
        conc[1] -= 0.1;
        conc[2] -= 0.2;
        if (conc[3] != 0) conc[3] -= 0.4;
      }
      volumes();
      r.AcidStepTime[1] = time(1);
      if (!guard.Next()) break;
      // More than 4 % is accepted only if the injection lasts at least 30 minutes. Otherwise 4 %
      // is set and the volumes are calculated again.
      if (conc[1] > 4 && r.AcidStepTime[1] < 30) {
        conc[1] = 4;
        continue;
      }
      if (r.AcidStepTime[1] < 15 && v > 1.05 * velAcid) {
        v *= 0.95;
        continue;
      }
      break;
    }
    // Steps 2 and 3 are timed once step 1 is settled, since its search may have changed their
    // concentrations.
    r.AcidStepTime[2] = time(2);
    r.AcidStepTime[3] = time(3);
    if (!guard.Next()) break;
    if (cl == core::cation_layout::Sac) {
      d.SacRvp.AcidContactTime = TimeSum(r);
      if (TimeSum(r) >= 15) {
        r.AcidStepChanged = core::FlagFalse;
        break;
      }
      // Returning to the top recalculates every flow with the slower v. At the model's acid
      // velocity there is nothing left to slow, and AcidStepChanged reports that 15 minutes were
      // not reached.
      if (v > velAcid) {
        v *= 0.95;
        continue;
      }
      r.AcidStepChanged = core::FlagTrue;
      break;
    }
    if (Train(cl)) {
      // The WAC limit may already slow v, which lengthens the contact, so it is applied before the
      // time is judged.
      TrainVelocityLoop(ctx, v, guard);
      d.CationTrainRvp.AcidContactTime = TimeSum(r);
      if (TimeSum(r) >= 15) {
        r.AcidStepChanged = core::FlagFalse;
        break;
      }
      if (v > 1.05 * velAcid) {
        v *= 0.95;
        continue;
      }
      r.AcidStepChanged = core::FlagTrue;
      break;
    }
    // A mixed bed is judged by step 1 alone and may be slowed to about 3, below the start value of
    // velAcid.
    if (cl == core::layout::WorkingMixedBed && r.AcidStepTime[1] < 15 && v > 3 * vu) {
      v *= 0.95;
      continue;
    }
    break;
  }
  // For co-flow the result of the search is discarded, so a short contact time is not reported as
  // a change.
  if (c.CationRegenSys == core::regen::CoFlow) r.AcidStepChanged = core::FlagFalse;
  r.AcidInjectionVelocity = v;
  GivenCationBlockWater(ctx, true);
}

// ---------------------------------------------------------------- acid through the WAC

void CalcExistingWacAcidRegeneration(DesignContext& ctx) {
  // Two cases: a WAC with its own acid searches for concentration and velocity, while a WAC behind
  // the SAC receives the acid already calculated for the SAC. The second case needs the acid steps
  // to be complete; TrainVelocityLoop calls it repeatedly for that purpose.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenRvp& r = ctx.Records.RegenRvp;
  const std::int16_t process = s.RunState.ProcessCode;
  const bool hcl = c.AcidType == core::acid::Hcl;
  const double vu = F(u.Velocity);
  const double amount = r.CationRegenerantAmount;
  if (c.CationLayout == core::cation_layout::Wac || process == p::DealkalisationSoftening) {
    double conc = CustomOr(ctx, cus::DsnStep2Concentration, hcl ? 5.0 : 0.75);
    double w =
        CustomOr(ctx, cus::DsnStep1Velocity, hcl ? ctx.Slots.Wac.Get<resins::WacResinModel>().f_VelAcidWAC() : 12 * vu);
    if (!(amount > 0)) {
      r.StepFlow[1] = r.WacExtraThroughput = r.WacAcidTime = 0;
    } else {
      const double area = Size(ctx, sz::WacArea);
      Repeats guard(ctx);
      for (;;) {
        r.StepFlow[1] = Flow(area, w);
        r.WacExtraThroughput = RegenSolutionVolume(u, amount, conc);
        r.WacAcidTime = InjectionMinutes(u, r.StepFlow[1], r.WacExtraThroughput);
        if (!guard.Next()) break;
        // The target is 20 to 40 minutes for HCl and 20 to 60 for sulfuric acid. Too long is cured
        // by a higher velocity, too short by dilution for HCl and by a lower velocity for sulfuric
        // acid.
        if (r.WacAcidTime > (hcl ? 40 : 60)) {
          w *= 1.05;
        } else if (r.WacAcidTime < 20) {
          // The concentration is lowered while it stays above 0; below that the flow slows.
          if (!hcl || conc - 0.25 <= 0) {
            w *= 0.95;
          } else {
            conc -= 0.25;
          }
        } else {
          break;
        }
      }
    }
    r.StepVelocity[1] = w;
    r.AcidThroughWacConcentration = conc;
  } else {
    r.WacAcidTime = TimeSum(r);
    if (hcl) {
      // HCl leaves the SAC at the strength at which it entered and needs no dilution, so the flow
      // is the same and no extra water is added.
      r.AcidThroughWacConcentration = r.AcidStepConcentration[1];
      r.WacExtraThroughput = 0;
      r.StepFlow[1] = r.AcidStepFlow[1];
    } else {
      const double area = Size(ctx, (c.CationLayout == core::cation_layout::WacSacLayered ||
                                     c.CationLayout == core::cation_layout::WacSacPlate)
                                        ? sz::LbcArea
                                        : sz::WacArea);
      double conc = 1.0;
      Repeats guard(ctx);
      for (;;) {
        // The extra water is the volume of the whole acid at the diluted concentration less the
        // volume already supplied by the SAC steps.
        r.WacExtraThroughput =
            RegenSolutionVolume(u, amount, conc) - (r.AcidStepVolume[1] + r.AcidStepVolume[2] + r.AcidStepVolume[3]);
        for (int i = 1; i <= 3; ++i) {
          // Dilution keeps the acid per unit of time constant: a flow of 10 at 2 % becomes 20 at 1
          // %.
          r.StepFlow[i] = r.AcidStepConcentration[i] / conc * r.AcidStepFlow[i];
          r.StepVelocity[i] = CheckedDiv(r.StepFlow[i], area);
        }
        // Further dilution raises the flow through the WAC until it reaches 15 or the acid is down
        // to 0.8 %. The small tolerance absorbs the rounding error of four subtractions of 0.05,
        // which could otherwise cause a fifth.
        if (!(S(r.StepVelocity[1]) < S(15 * vu) && conc > 0.8 + 1e-9) || !guard.Next()) break;
        conc -= 0.05;
      }
      r.AcidThroughWacConcentration = conc;
    }
  }
  if (process == p::BrackishSoftening) CalcBrackishWacAcidRegeneration(ctx);
}

void CalcBrackishWacAcidRegeneration(DesignContext& ctx) {
  // Finds concentration and velocity for the separate acid of the WAC, aiming at 30 to 60 minutes
  // with a velocity not below the model's. Intermediate values are held as float, and the loop
  // decisions depend on that precision.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  RegenRvp& r = ctx.Records.RegenRvp;
  const double model = ctx.Slots.Wac.Get<resins::WacResinModel>().f_VelAcidWAC();
  r.SoftWacAcidAmount = ctx.Records.ResinVolumesRvp.WacVolumeCoFlow * ctx.Records.WacRvp.RegenLevel;
  float conc = S(CustomOr(ctx, cus::DsnStep1Concentration, 4));
  float w = S(CustomOr(ctx, cus::DsnStep2Velocity, 1.9 * model));
  if (r.SoftWacAcidAmount > 0) {
    const double area = Size(ctx, sz::WacArea);
    Repeats guard(ctx);
    for (;;) {
      const float volume = S(RegenSolutionVolume(u, r.SoftWacAcidAmount, conc));
      const float t = S(CheckedDiv(static_cast<double>(volume) * F(u.MinutesMetric), Flow(area, w)));
      if (t < 30) {
        w = S(w * 0.98);
      } else if (t > 60) {
        w = S(w * 1.05);
      }
      // If slowing takes the velocity below the model's, the acid is diluted instead and the
      // velocity is raised by slightly more than the 2 % it lost.
      if (w < model) {
        conc = S(conc * 0.975);
        w = S(w * 1.025);
      }
      // The time was measured before this round's adjustments, so a corrected flow or
      // concentration is judged in the next round.
      if ((t >= 30 && t <= 60 && w >= model) || !guard.Next()) break;
    }
  }
  r.SoftWacAcidConcentration = conc;
  r.DsnChemicalVelocity = w;
}

// ---------------------------------------------------------------- brine

void CalcExistingBrineRegeneration(DesignContext& ctx) {
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  RegenRvp& r = ctx.Records.RegenRvp;
  // The names are bound to a copy, so the search changes conc and w locally and they have to be
  // stored in the record at the end.
  auto [anion, customConc, conc, model, w] = StartBrine(ctx);
  const double area = anion ? r.AnionVesselArea : r.CationVesselArea;
  const double longest = c.CationLayout == core::cation_layout::WacSac ? 30 : 50;
  const double floor = anion ? 5 : 8;
  // A reference to the block water of the side being regenerated, so one calculation serves both.
  double& block = anion ? r.BlockWaterVolumeAnion : r.BlockWaterVolumeCation;
  if (!(r.BrineAmount > 0)) {
    r.DsnChemicalVolume = r.DsnChemicalTime = r.DsnChemicalFlow = 0;
    block = 0;
  } else {
    Repeats guard(ctx);
    for (;;) {
      r.DsnChemicalVolume = RegenSolutionVolume(u, r.BrineAmount, conc);
      for (;;) {
        r.DsnChemicalFlow = Flow(area, w);
        r.DsnChemicalTime = InjectionMinutes(u, r.DsnChemicalFlow, r.DsnChemicalVolume);
        if (r.DsnChemicalTime <= longest || !guard.Next()) break;
        w *= 1.025;
      }
      // An entered concentration is kept even if the injection is short. A calculated one is
      // diluted while the time is below 20 minutes, which can leave it up to 0.25 below the floor.
      if (customConc || !(conc > floor && r.DsnChemicalTime < 20) || !guard.Next()) break;
      conc -= 0.25;
    }
    const bool waterBlock = (anion ? c.AnionRegenSys : c.CationRegenSys) == 4;
    block = waterBlock ? r.DsnChemicalFlow * 1.3 / F(u.MinutesMetric) * r.DsnChemicalTime : 0;
    const bool low = anion ? (conc < 5 || r.DsnChemicalTime < 20) : (conc < 8 || r.DsnChemicalTime < 15);
    // This step sets the brine warnings but does not clear them, so a flag from an earlier pass
    // remains.
    if (low) ctx.Stores.WriteWarnFlag(warn::NaclConcentrationLow, 1);
  }
  r.DsnChemicalConcentration = conc;
  r.DsnChemicalVelocity = w;
  // The search can only raise w, so this applies where the starting velocity was already below the
  // model's.
  if (w < model) ctx.Stores.WriteWarnFlag(warn::NaclVelocityLow, 1);
}

// ---------------------------------------------------------------- caustic

void CalcExistingNaohInjection(DesignContext& ctx) {
  // Chooses concentrations and velocity first, then adjusts both against injection time, WBA
  // velocity and the time through the WBA. SilicaRisk and ThoroughfareNaoh must be set beforehand;
  // CheckExistingSilicaRisk runs it again after changing them.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  RegenRvp& r = d.RegenRvp;
  const AnionTrainRvp& train = d.AnionTrainRvp;
  const std::int16_t al = c.AnionLayout;
  const double vu = F(u.Velocity);
  const double mm = F(u.MinutesMetric);
  const double ceiling = al == core::anion_layout::Sba ? 8 : 5;
  double c1 = 4;
  if (al == core::layout::WorkingMixedBed) {
    const double load = d.PolishRvp.SilicaLoading;
    // A silica load of 5 gives 4.71 %. Without any load the logarithm is undefined, so the ceiling
    // is used.
    c1 = load > 0 ? -1.5131 * std::log(load) + 7.1465 : ceiling;
  } else if (al > core::anion_layout::Sba) {
    c1 = ExistingTrainCausticConcentration(train.SilicaLoadPerLitre);
  }
  c1 = CustomOr(ctx, cus::NaohConcentration, c1);
  double c2 = 0;
  if (r.SilicaRisk == core::silica_risk::TwoSteps) {
    // Two steps replace the concentration derived from the silica load with 2 and 4 %, unless
    // values are entered.
    c1 = CustomOr(ctx, cus::NaohConcentration, 2);
    c2 = CustomOr(ctx, kSecondCausticConcentration, 4);
  }
  // The limits come after the entered values and apply to them as well.
  if (c1 < 1.5) c1 = 1.5;
  if (c2 > 0 && c2 < 2) c2 = 2;
  if (S(c1) > S(ceiling)) c1 = ceiling;
  if (S(c2) > S(ceiling)) c2 = ceiling;
  // Reads as a chain: a train with more than 10 of silica per litre gets 40 minutes, otherwise the
  // WBA and SBA pair gets 75 and everything else 60.
  const double longest = train.SilicaLoadPerLitre > 10 && Train(al) ? 40 : al == core::anion_layout::WbaSba ? 75 : 60;
  // The velocity limit in the engineer's velocity unit.
  const bool fast = c.AnionRegenSys == core::regen::None || c.AnionRegenSys == core::regen::Strativ ||
                    c.AnionRegenSys == core::regen::CoFlow || c.AnionRegenSys == core::regen::Ufd;
  const double highest = (fast ? 12 : 8) * vu;
  if (al == core::layout::WorkingMixedBed) {
    r.NaohBaseVelocity = MixedBed(ctx).f_VelHOH();
  } else if (al >= core::anion_layout::Sba) {
    WithSbaModel(ctx, [&](auto& m) { r.NaohBaseVelocity = m.f_VelNaOH(); });
  } else {
    r.NaohBaseVelocity = 4 * vu;
  }
  double v = CustomOr(ctx, cus::NaohVelocity, r.NaohBaseVelocity);
  const double amount = r.AnionRegenerantAmount;
  // With two steps, the search covers the first half of the caustic; the second half is added
  // after it.
  const double k = r.SilicaRisk == core::silica_risk::TwoSteps ? 2 : 1;
  if (!(amount > 0)) {
    // No caustic to inject: the step is skipped.
    r.CausticSolutionVolume = r.NaohInjectionTime = r.NaohThroughWbaTime = r.NaohInjectionFlowRate = 0;
    r.BlockWaterVolumeAnion = 0;
  } else {
    const double shortest = r.SilicaRisk == core::silica_risk::TwoSteps ? 15 : 20;
    const double wbaArea = al == core::anion_layout::WbaSba ? Size(ctx, sz::WbaArea) : 0;
    Repeats guard(ctx);
    for (;;) {
      r.CausticSolutionVolume = RegenSolutionVolume(u, amount / k, c1);
      for (;;) {
        r.NaohInjectionFlowRate = Flow(r.AnionVesselArea, v);
        // The same flow crosses both vessels in series, so the WBA velocity follows from its own
        // area: a flow of 30 over an area of 5 gives 6. For other layouts v itself stands in the
        // test.
        const double wbaVelocity = al == core::anion_layout::WbaSba ? CheckedDiv(r.NaohInjectionFlowRate, wbaArea) : v;
        r.NaohInjectionTime = InjectionMinutes(u, r.NaohInjectionFlowRate, r.CausticSolutionVolume);
        // Leaves out the caustic counted in ThoroughfareNaoh. The factor 10 turns percent into
        // grams per litre, so 4 % counts as 40, without a density correction.
        r.NaohThroughWbaTime =
            (amount - r.ThoroughfareNaoh) * F(u.Mass) / (c1 * 10) * (mm / r.NaohInjectionFlowRate) * F(u.WaterVolume);
        // The velocity rises until the injection is short enough and the WBA sees at least 3.5, or
        // until v exceeds the highest value. That last condition ends the search even if the
        // others are not met.
        const bool done = (S(r.NaohInjectionTime) <= S(longest) &&
                           (wbaVelocity >= 3.5 * vu || al == core::layout::WorkingMixedBed)) ||
                          S(v) > S(highest);
        if (done || !guard.Next()) break;
        v *= 1.01;
      }
      // A time of exactly 0 means no caustic is attributed to the WBA, so its minimum of 20
      // minutes does not apply.
      const bool wbaOk = r.NaohThroughWbaTime == 0 || r.NaohThroughWbaTime >= 20;
      if ((wbaOk && r.NaohInjectionTime >= shortest) || c1 - 0.1 <= 0 || !guard.Next()) break;
      c1 -= 0.1;
    }
    if (r.SilicaRisk == core::silica_risk::TwoSteps) {
      // The second concentration follows the first one actually found: 1.8 % gives 3.6 %. An
      // entered value is left as it is.
      if (CustomValue(ctx, kSecondCausticConcentration) <= 0) c2 = 2 * c1;
      r.CausticSolutionVolume += RegenSolutionVolume(u, amount / 2, c2);
    }
    if (c.AnionRegenSys == core::regen::WaterBlock) {
      r.BlockWaterVolumeAnion = r.NaohInjectionTime * r.NaohInjectionFlowRate * 1.3 / mm;
    } else if (al == core::layout::WorkingMixedBed) {
      r.BlockWaterVolumeAnion = r.NaohInjectionFlowRate / mm * r.NaohInjectionTime;
    } else {
      r.BlockWaterVolumeAnion = 0;
    }
  }
  // Written in both cases, so a warning from an earlier pass is cleared once the concentration is
  // 2 % or more.
  ctx.Stores.WriteWarnFlag(warn::NaohConcentrationLow, c1 < 2 ? 1 : 0);
  r.NaohInjectionVelocity = v;
  r.NaohConcentration[1] = c1;
  r.NaohConcentration[2] = c2;
}

void CheckExistingSilicaRisk(DesignContext& ctx) {
  RegenRvp& r = ctx.Records.RegenRvp;
  // When the question yields no change to act on, the injection already calculated stands.
  if (!AnswerSilicaRisk(ctx, r, ctx.Records.AnionTrainRvp.Throughput)) return;
  const double amount = r.AnionRegenerantAmount;
  // This is the smaller of 30 % of the caustic and what the WBA demand leaves over. From 100, a
  // demand of 60 gives 30 and a demand of 80 gives 20.
  r.ThoroughfareNaoh = 0.7 * amount < r.ThoroughfareWbaNaoh ? amount - r.ThoroughfareWbaNaoh : 0.3 * amount;
  CalcExistingNaohInjection(ctx);
}

// ---------------------------------------------------------------- displacement and rinse

void CalcExistingCationRinse(DesignContext& ctx) {
  // Derives displacement and rinse in bed volumes, then multiplies by the resin volumes they pass
  // through. If the rinse is not sent to waste, the rinse value starts at 0 and the displacement
  // is scaled for the vessel diameter.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  RegenRvp& r = d.RegenRvp;
  const ResinVolumesRvp& vol = d.ResinVolumesRvp;
  const std::int16_t process = s.RunState.ProcessCode;
  const std::int16_t cl = c.CationLayout;
  const double len = F(u.Length);
  // Changes the input record itself, so later steps that read RinseMode, such as the anion rinse,
  // see the same setting.
  if (process == p::Softening || process == p::DealkalisationSoftening || cl == core::cation_layout::Wac)
    s.RegenInput.RinseMode = core::rinse::ToWaste;
  double disp = 0, rinse = 0;
  if (s.RegenInput.RinseMode != core::rinse::ToWaste) {
    disp = cl == core::layout::WorkingMixedBed ? MixedBed(ctx).f_Displct()
                                               : ctx.Slots.Sac.Get<resins::SacResinModel>().f_DisplaceRecycl();
    double dia = 0;
    if (cl == core::layout::WorkingMixedBed) {
      dia = Size(ctx, sz::MbDiameter);
    } else if (cl >= core::cation_layout::WacSacLayered) {
      dia = Size(ctx, sz::LbcDiameter);
    } else if (cl == core::cation_layout::WacSac) {
      const double wac = Size(ctx, sz::WacDiameter);
      // The WAC decides the factor only if it is wider than 2.5 m, converted to the unit in use;
      // otherwise the SAC diameter is used.
      dia = wac > 2.5 * len && process != p::DealkalisationSoftening ? wac : Size(ctx, sz::SacDiameter);
    } else if (cl == core::cation_layout::Sac) {
      dia = Size(ctx, sz::SacDiameter);
    } else {
      dia = Size(ctx, sz::WacDiameter);
    }
    disp *= dia > 0 ? CationRecyclingFactor(dia, len) : 1;
    if (cl == core::cation_layout::WacSac && c.WacRegenSys == core::regen::CoFlow) disp *= 1.5;
    // The cap follows both factors: 2 bed volumes times 1.5 times 1.5 would be 4.5 and becomes 4.
    // Entered values are handled after it and are not capped again here.
    if (S(disp) > S(4 * F(u.BedVolumes))) disp = 4 * F(u.BedVolumes);
  } else if (cl == core::cation_layout::Wac) {
    auto& m = ctx.Slots.Wac.Get<resins::WacResinModel>();
    disp = m.f_DisplaceNoRecycl();
    rinse = m.f_Rinse();
  } else if (cl == core::layout::WorkingMixedBed) {
    disp = MixedBed(ctx).f_Displct();
    rinse = MixedBed(ctx).f_Rinse();
  } else {
    WithSacModel(ctx, [&](auto& m) {
      disp = m.f_DisplaceNoRecycl();
      rinse = m.f_Rinse();
    });
  }
  CustomCationDisplacement(ctx, disp, rinse);
  // Co-flow vessels keep their WAC volume in a separate member, and the wrong one would distort
  // both water volumes.
  const double wacOwn = c.WacRegenSys == core::regen::CoFlow ? vol.WacVolumeCoFlow : vol.WacVolume;
  double wac = 0, sac = vol.SacVolume;
  if (process == p::DealkalisationSoftening && cl == core::cation_layout::WacSac) {
    wac = 0;
  } else if (process == p::DealkalisationSoftening && cl > core::cation_layout::WacSac) {
    wac = vol.WacVolumeCoFlow;
  } else if (Train(cl)) {
    wac = wacOwn;
  } else if (cl == core::cation_layout::Wac) {
    wac = wacOwn;
    sac = 0;
  }
  r.WacVolume = wac;
  r.SacVolume = sac;
  r.AcidDisplacementValue = disp;
  r.CationRinseValue = rinse;
  // Displacement and rinse pass through all the resin in series, so both volumes count.
  r.CationDisplacementVolume = (wac + sac) * disp;
  r.CationRinseVolume = (wac + sac) * rinse;
}

void CalcExistingAnionRinse(DesignContext& ctx) {
  // Follows the cation rinse in structure, with the addition of a WBA part in a separate vessel
  // and entered values that apply only when custom regeneration is switched on.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  RegenRvp& r = d.RegenRvp;
  const ResinVolumesRvp& vol = d.ResinVolumesRvp;
  const std::int16_t al = c.AnionLayout;
  const double len = F(u.Length);
  const bool custom = s.CustomEdit.Regen == core::FlagTrue;
  double disp = 0, rinse = 0;
  if (s.RegenInput.RinseMode != core::rinse::ToWaste) {
    if (al == core::layout::WorkingMixedBed) {
      disp = MixedBed(ctx).f_Displct();
    } else if (al >= core::anion_layout::Sba) {
      WithSbaModel(ctx, [&](auto& m) { disp = m.f_DisplaceRecycl(); });
    } else {
      disp = ctx.Slots.Wba.Get<resins::WbaResinModel>().f_DisplaceRecycl();
    }
    // A separate WBA vessel may be recorded under either volume, depending on its regeneration, so
    // both are checked.
    const bool separate = vol.WbaSepVolume != 0 || vol.WbaSepVolumeCoFlow != 0;
    const double wbaDia = Size(ctx, sz::WbaDiameter);
    double dia = 0;
    if (!separate && (al == core::anion_layout::WbaSbaLayered || al == core::anion_layout::WbaSbaPlate)) {
      dia = Size(ctx, sz::LbaDiameter);
    } else if (separate && al >= core::anion_layout::WbaSbaLayered && al <= core::anion_layout::WbaThenLayered) {
      // As on the cation side, a WBA wider than 2.5 m decides the factor. The range test relies on
      // the layered layouts having consecutive codes.
      dia = wbaDia > 2.5 * len ? wbaDia : Size(ctx, sz::LbaDiameter);
    } else if (al == core::anion_layout::WbaSba) {
      dia = wbaDia > 2.5 * len ? wbaDia : Size(ctx, sz::SbaDiameter);
    } else if (al == core::anion_layout::Sba) {
      dia = Size(ctx, sz::SbaDiameter);
    } else if (al == core::layout::WorkingMixedBed) {
      dia = Size(ctx, sz::MbDiameter);
    } else if (al == core::anion_layout::Wba) {
      dia = wbaDia;
    }
    // No vessel chosen for the layout: the factor of a small vessel.
    disp *= dia > 0 ? AnionRecyclingFactor(dia, len) : 1;
    if (al == core::anion_layout::WbaThenLayered ||
        (al == core::anion_layout::WbaSba && c.WbaRegenSys == core::regen::CoFlow &&
         c.AnionRegenSys != core::regen::CoFlow))
      disp *= 1.5;
    // The cap comes before the entered displacement further down, which can therefore exceed 4 bed
    // volumes.
    if (S(disp) > S(4 * F(u.BedVolumes))) disp = 4 * F(u.BedVolumes);
  } else {
    if (al == core::layout::WorkingMixedBed) {
      disp = MixedBed(ctx).f_Displct();
      rinse = MixedBed(ctx).f_Rinse();
    } else if (al < core::anion_layout::Sba || core::layout::IsMixedBed(al)) {
      auto& m = ctx.Slots.Wba.Get<resins::WbaResinModel>();
      disp = m.f_DisplaceNoRecycl();
      rinse = m.f_Rinse();
    } else {
      WithSbaModel(ctx, [&](auto& m) {
        disp = m.f_DisplaceNoRecycl();
        rinse = m.f_Rinse();
      });
    }
    if (custom) rinse = CustomOr(ctx, cus::AnionRinseValue, rinse);
  }
  if (custom) disp = CustomOr(ctx, cus::NaohDisplacementValue, disp);
  if (al == core::anion_layout::Sba) {
    r.WbaVolume = 0;
    r.SbaVolume = vol.SbaVolume;
  } else if (al == core::anion_layout::Wba) {
    r.WbaVolume = c.WbaRegenSys == core::regen::CoFlow ? vol.WbaVolumeCoFlow : vol.WbaVolume;
    r.SbaVolume = 0;
  } else if (al >= core::anion_layout::WbaSba) {
    // Adds the WBA of the main vessel and the WBA of the separate vessel, each from its co-flow
    // member where that applies.
    r.WbaVolume =
        (c.WbaRegenSys == core::regen::CoFlow && al != core::anion_layout::WbaThenLayered ? vol.WbaVolumeCoFlow
                                                                                          : vol.WbaVolume) +
        (vol.WbaSepVolumeCoFlow != 0 ? vol.WbaSepVolumeCoFlow : vol.WbaSepVolume);
    r.SbaVolume = vol.SbaVolume;
  }
  r.NaohDisplacementValue = disp;
  r.AnionRinseValue = rinse;
  r.AnionDisplacementVolume = (r.SbaVolume + r.WbaVolume) * disp;
  r.AnionRinseVolume = (r.SbaVolume + r.WbaVolume) * rinse;
}

void CalcExistingWacRinseProcess5(DesignContext& ctx) {
  // Gives the WAC its own displacement and rinse. It replaces the displacement and rinse values
  // per bed volume in the record but not the volumes already calculated from them.
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  RegenRvp& r = d.RegenRvp;
  s.RegenInput.RinseMode = core::rinse::ToWaste;
  auto& m = ctx.Slots.Wac.Get<resins::WacResinModel>();
  r.AcidDisplacementValue = m.f_DisplaceNoRecycl();
  r.CationRinseValue = m.f_Rinse();
  r.WacVolume = c.WacRegenSys == core::regen::CoFlow ? d.ResinVolumesRvp.WacVolumeCoFlow : d.ResinVolumesRvp.WacVolume;
  r.WacDisplacementVolume = r.WacVolume * r.AcidDisplacementValue;
  // Adds to the block water of the acid step and uses the displacement volume of the cation rinse,
  // so both must have run before. A second call without a new acid step would add the amount
  // again.
  if (c.CationRegenSys == core::regen::WaterBlock) r.BlockWaterVolumeCation += 1.3 * r.CationDisplacementVolume;
  r.WacRinseVolume = r.WacVolume * r.CationRinseValue;
}

void CalcExistingScavengerRegenWater(DesignContext& ctx) {
  // Calculates the brine, backwash, displacement and rinse of the organic scavenger and sums them
  // in RegenWater. It uses the same brine fields of the record as the brine regeneration and
  // overwrites them.
  auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  RegenRvp& r = ctx.Records.RegenRvp;
  ScavengerRvp& sc = ctx.Records.ScavengerRvp;
  auto& m = ctx.Slots.Scavenger.Get<resins::ScavengerResinModel>();
  m.BackWash = CheckedDiv(m.f_BackWash(), core::CalcWaterViscosity(s.FeedWater.TempC));
  r.DsnChemicalConcentration = 10;
  r.DsnChemicalVelocity = CustomOr(ctx, cus::DsnStep2Velocity, m.f_VelBrine());
  // At a fixed 10 %, a litre is taken to hold 100 g of salt. With unit factors of 1, a level of
  // 200 on a volume of 2 gives 4.
  const double volume =
      sc.NaClLevel * sc.ResinVolume * F(u.Mass) / (r.DsnChemicalConcentration * 10) * F(u.WaterVolume);
  if (!(volume > 0)) {
    r.DsnChemicalVolume = r.DsnChemicalFlow = r.DsnChemicalTime = 0;
  } else {
    Repeats guard(ctx);
    for (;;) {
      r.DsnChemicalVolume = volume;
      for (;;) {
        r.DsnChemicalFlow = Flow(sc.VesselArea, r.DsnChemicalVelocity);
        r.DsnChemicalTime = InjectionMinutes(u, r.DsnChemicalFlow, r.DsnChemicalVolume);
        if (r.DsnChemicalTime <= 50 || !guard.Next()) break;
        r.DsnChemicalVelocity *= 1.025;
      }
      // The volume is fixed, so only the velocity is adjusted, towards 40 to 50 minutes. An
      // injection of 30 minutes needs 15 reductions of 2 % and ends at 40.6; an entered
      // concentration switches this slowing off.
      if (CustomValue(ctx, cus::DsnStep1Concentration) > 0 || r.DsnChemicalTime >= 40 || !guard.Next()) break;
      r.DsnChemicalVelocity *= 0.98;
    }
  }
  // These two model fields receive volumes, not bed volumes, which is what the sum below expects.
  m.Displct = sc.ResinVolume * m.f_Displct();
  m.Rinse = sc.ResinVolume * m.f_Rinse();
  // The factor is the same half hour of backwash in both unit systems: 0.5 for a velocity per
  // hour, 30 for one per minute.
  sc.RegenWater =
      sc.VesselArea * m.BackWash * (core::IsSet(u.Metric) ? 0.5 : 30) + r.DsnChemicalVolume + m.Displct + m.Rinse;
}

}  // namespace plz::design
