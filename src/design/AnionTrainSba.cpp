// The SBA part of the anion train and the two checks of the pair.
#include <cmath>
#include <exception>
#include <utility>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/AnionTrain.h"
#include "design/PlatingProcess.h"
#include "design/ResinSlots.h"
#include "design/TrainVessels.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using core::CheckedLog;

namespace rv = core::StoRegVa;

namespace {

// Co-flow regeneration selects the model overloads that also take the silica share; the two
// helpers below and EvalTrainSbaCapacity branch on it.
bool CoFlowAnion(const DesignContext& ctx) { return ctx.State.PlantConfig.AnionRegenSys == core::regen::CoFlow; }

// The steps of the SBA part: a failing step is skipped and a failing test counts as passed, and
// every such failure is recorded so that the design ends with a warning.
class Tolerant {
 public:
  Tolerant() : guard_(log_) {}
  template <class Step>
  void Do(Step&& step) {
    guard_.Run(std::forward<Step>(step));
  }
  template <class Test>
  bool If(Test&& test) {
    // A test that throws leaves this start value, since the assignment never completes, so the
    // branch behind it is taken and only Failures() shows that the test did not run.
    bool result = true;
    guard_.Run([&] { result = test(); });
    return result;
  }
  int Failures() const { return guard_.Failures(); }

 private:
  // Declared before guard_ because members are built in declared order and guard_ is constructed
  // on this log.
  core::SkipLog log_;
  core::StepGuard guard_;
};

double EfficBound(resins::SbaResinModel& m, AnionTrainDesign& r, bool coFlow, bool upper) {
  if (coFlow) return upper ? m.f_EfficMax(r.SilicaShare) : m.f_EfficMin(r.SilicaShare);
  return upper ? m.f_EfficMax() : m.f_EfficMin();
}

// The level search calls this with the efficiency of the present ratio and the sizing loop with
// the two efficiency limits, so a level is clamped on the same curve that produced it.
double LevelFor(resins::SbaResinModel& m, AnionTrainDesign& r, bool coFlow, double efficiency) {
  return coFlow ? m.f_RegLevSBA(efficiency, r.SilicaShare) : m.f_RegLevSBA(efficiency);
}

}  // namespace

// Two nested loops do the work. The outer one finds a regeneration level from the ratio; the inner
// one derives capacity, volume, caustic and from these a new level, until level and bed depth
// agree with the assumed ones. levelDone tells the outer loop whether the level search must run
// again, innerDone ends the sizing and outerDone the whole part. The leakage, the CO2 load, the
// safety factors and the bed depth estimates must be in the record before the call.
void CalcTrainSbaPart(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  const auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  const auto& u = s.UnitSystem;
  const double c = Factor(u.Concentration);
  const double q = NetThroughputPerRun(ctx);
  const bool plating = Plating(ctx);
  const bool coFlow = CoFlowAnion(ctx);
  const bool running = core::IsSet(ctx.Records.RegenDesign.Running);
  const bool assisted = r.OperatingMode == core::train_mode::Assisted;
  const double naohEq = ctx.Records.NeutralBalance.NaOHEqWeight;
  Tolerant step;
  resins::SbaResinModel* sbaModel = nullptr;
  step.Do([&] { sbaModel = &ctx.Slots.Sba.Get<resins::SbaResinModel>(); });
  if (sbaModel == nullptr) {
    NoteTrainIncomplete(ctx);
    return;
  }
  resins::SbaResinModel& m = *sbaModel;
  bool levelDone = false;
  bool innerDone = false;
  bool outerDone = false;
  int passes = 0;
  double lastSbaFlow = 0;

  if (plating) {
    // Without weak anions the SBA takes no load: its volume, and every vessel after it, would be 0.
    if (!(fw.PlatingWeakAnions > 0)) throw core::DesignRefused(core::Msg::PlatingNoWeakAnions, "no weak anions");
    r.SbaIonicLoad = fw.PlatingWeakAnions;
    r.WbaIonicLoad = fw.PlatingStrongAnions;
    // Fixed shares for plating. EvalTrainSbaCapacity returns for plating before the factors that
    // use the first three; the silica share still enters the co-flow base capacity.
    r.CO2Share = r.ChlorideShare = r.NitrateShare = 1;
    r.SilicaShare = 5;
  } else {
    step.Do([&] {
      // Silica counts one equivalent per 60 g, and the SAC model's NaLeak, which the cation train
      // leaves as NaOH in thousandths of a mg/l, one per 40 g. With c = 1, 12 mg/l of silica adds
      // 0.2 and a NaLeak of 400 adds 0.01. The cation design therefore has to come first.
      r.SbaIonicLoad = fw.Silica / 60 * c + r.Co2Load + r.StrongAcidLeakage +
                       c * ctx.Slots.Sac.Get<resins::SacResinModel>().NaLeak / 40000;
    });
    step.Do([&] { r.CO2Share = CheckedDiv(100 * r.Co2Load, r.SbaIonicLoad); });
    step.Do([&] { r.ChlorideShare = CheckedDiv(100 * r.StrongAcidLeakage, r.SbaIonicLoad); });
    r.NitrateShare = 1;
    step.Do([&] { r.SilicaShare = CheckedDiv(100 * fw.Silica / 60 * c, r.SbaIonicLoad); });
  }
  r.VesselWidened = core::FlagFalse;
  // Equivalents removed by both resins, times the ratio, turned into kg. With throughputs of 100
  // and loads of 3 and 1, 400 equivalents at 120 % and an equivalent weight of 40 take 19.2 kg. It
  // reads the two gross throughputs, which this part sets only further down, hence the tests for a
  // throughput above 0 before the early calls.
  auto caustic = [&] {
    r.CausticAmount = (r.WbaGrossThroughput * r.WbaIonicLoad + r.SbaGrossThroughput * r.SbaIonicLoad) * r.RegenRatio /
                      100 * naohEq / 1000;
  };

  for (int outer = 0; !outerDone; ++outer) {
    if (outer == kMaxTrainPasses) {
      NoteTrainIncomplete(ctx);
      break;
    }
    // The level search.
    for (int search = 0; !plating && !levelDone; ++search) {
      if (search == kMaxTrainPasses) {
        NoteTrainIncomplete(ctx);
        break;
      }
      step.Do([&] {
        // The caustic for the whole pair is set against the load of the SBA alone. Total anions of
        // 4 at 120 % give a demand of 4.8, which for an SBA load of 1 is an efficiency figure of
        // 4.8.
        r.CausticDemand = r.TotalAnions * r.RegenRatio / 100;
        r.SbaEfficiency = CheckedDiv(r.CausticDemand, r.SbaIonicLoad);
      });
      step.Do([&] { m.EfficMax = EfficBound(m, r, coFlow, true); });
      step.Do([&] { m.EfficMin = EfficBound(m, r, coFlow, false); });
      // At the upper limit a higher ratio would be clamped to the same level again, so this pass
      // is the last of the search.
      if (r.SbaEfficiency > m.EfficMax) {
        r.SbaEfficiency = m.EfficMax;
        levelDone = true;
      }
      if (r.SbaEfficiency < m.EfficMin) r.SbaEfficiency = m.EfficMin;
      step.Do([&] { m.RegLevSBA = LevelFor(m, r, coFlow, r.SbaEfficiency); });
      step.Do([&] {
        double leak = m.f_LeakSBA(m.RegLevSBA, r.SilicaShare, r.SbaBedDepthEstimate);
        if (s.PlantConfig.CationRegenSys == core::regen::CoFlow &&
            s.PlantConfig.PolishLayout < core::polish_layout::SacSbaAfterWba) {
          // Sodium from a co-flow SAC raises or lowers the silica leakage: a NaLeak of 800 makes
          // the logarithm 0 and the factor 1.11, one of 2000 gives about 1.39. The floor that the
          // cation train puts under NaLeak keeps the logarithm defined and the factor above 0.
          leak *= 0.303 * CheckedLog(0.00125 * ctx.Slots.Sac.Get<resins::SacResinModel>().NaLeak) + 1.11;
        }
        leak *= r.SbaSafetyFactor;
        m.LeakSBA = leak <= 0 ? 0.005 : leak;
      });
      const bool raise = step.If([&] {
        return (coFlow || s.PlantConfig.CationRegenSys == core::regen::CoFlow) &&
               m.LeakSBA > s.TreatedWaterSpec.AvgSilica && !assisted && !running;
      });
      if (raise) {
        // The ratio climbs in steps of 2.5 points until the leakage meets the average silica
        // requirement. A level above the resin's maximum ends the climb with a warning.
        r.RegenRatio += 2.5;
        if (step.If([&] { return m.RegLevSBA > m.f_RegLevSBA_Max(); })) {
          levelDone = true;
          ctx.Stores.WriteWarnFlag(core::StoWarn::SilicaLeakHigh, 1);
        }
      } else {
        levelDone = true;
      }
    }

    int counted = 0;
    innerDone = false;
    for (int inner = 0; !innerDone; ++inner) {
      if (inner == kMaxTrainPasses) {
        NoteTrainIncomplete(ctx);
        outerDone = true;
        break;
      }
      // The capacity uses the level and bed depth estimate of this moment, so it has to be worked
      // out again after either changes; the volume then follows from the gross throughput, rinse
      // additions included.
      step.Do([&] { r.SbaOperatingCapacity = EvalTrainSbaCapacity(ctx); });
      step.Do([&] {
        r.SbaVolume =
            CheckedDiv((q + ctx.Stores.ReadRegenValue(rv::SbaGrossAddition)) * r.SbaIonicLoad, r.SbaOperatingCapacity);
      });
      if (!assisted && !running && !plating) {
        // This must precede the tests below: it sets the silica load, the NaOH-to-silica ratio and
        // the minimum they compare with, and it needs the volume just found.
        step.Do([&] { CheckTrainNaohToSilica(ctx); });
        if (step.If([&] {
              return ctx.Stores.ReadDefaultValue(core::Defaults::LbaStepwiseSilicaLoad) < r.SilicaLoadPerLitre &&
                     r.RegenRatio < 140 && s.PlantConfig.AnionLayout == core::anion_layout::WbaSba &&
                     r.WbaGrossThroughput > 0;
            })) {
          r.RegenRatio = 140;
          step.Do(caustic);
          step.Do([&] { m.RegLevSBA = CheckedDiv(r.CausticAmount, r.SbaVolume); });
        }
        if (r.OperatingMode == core::train_mode::StopAtBreakthrough) {
          double flow = 0;
          step.Do([&] { flow = CheckedDiv(r.GrossFlow, r.SbaVolume); });
          const double limit = 55 * Factor(u.SpecificFlow);
          // Too small a bed shows either as a specific flow over the limit or as too little NaOH
          // for the silica. Both are answered by lowering a capacity factor by 2 %, which enlarges
          // the volume on the next outer pass.
          if (step.If([&] { return SingleGreater(flow, limit) || r.NaOHToSilica < m.MinNaOHtoSi; })) {
            const bool lowCaustic = r.NaOHToSilica < m.MinNaOHtoSi;
            // The ratio can lift the level only while the efficiency lies strictly between its
            // limits. Clearing levelDone then makes the outer loop search the level again from the
            // raised ratio.
            if (lowCaustic && m.EfficMin < r.SbaEfficiency && r.SbaEfficiency < m.EfficMax) {
              r.RegenRatio *= 1.05;
              if (r.WbaGrossThroughput > 0) {
                step.Do(caustic);
                step.Do([&] { m.RegLevSBA = CheckedDiv(r.CausticAmount, r.SbaVolume); });
              }
              r.AutoAdjusted = core::FlagTrue;
              levelDone = false;
            }
            if (lowCaustic) {
              r.SbaNaohCapacityFactor *= 0.98;
            } else if (flow > limit && flow != lastSbaFlow) {
              lastSbaFlow = flow;
              // Reduced once per distinct flow. The two capacity factors live in the record and
              // are not reset in this part, so the reductions accumulate: three of them leave
              // 0.941.
              r.SbaFlowCapacityFactor *= 0.98;
            }
            innerDone = true;
          }
        }
        if (r.NaOHToSilica >= m.MinNaOHtoSi) {
          // A refused organic load has already lowered the safety factor; levelDone set to false
          // keeps the sizing loop going with that smaller capacity.
          step.Do([&] { levelDone = CheckTrainOrganics(ctx, 2) == -1; });
        }
      }
      if (innerDone) break;
      r.WbaGrossThroughput = q + ctx.Stores.ReadRegenValue(rv::WbaGrossAddition);
      r.SbaGrossThroughput = q + ctx.Stores.ReadRegenValue(rv::SbaGrossAddition);
      if (plating) {
        const double rl = Factor(u.RegenLevel);
        // For plating the WBA volume fixes the caustic, 80 per unit of resin in level units, and
        // the amount is raised when the SBA would get less than its minimum level from it.
        r.CausticAmount = r.WbaVolume * 80 * rl;
        step.Do([&] {
          if (CheckedDiv(r.CausticAmount, r.SbaVolume) < m.f_RegLevSBA_Min()) {
            r.CausticAmount = m.f_RegLevSBA_Min() * r.SbaVolume;
            m.RegLevSBA = CheckedDiv(r.CausticAmount, r.SbaVolume);
          }
        });
      } else {
        step.Do(caustic);
      }
      step.Do([&] { r.NewRegenLevel = CheckedDiv(r.CausticAmount, r.SbaVolume); });
      if (plating) {
        innerDone = true;
      } else {
        // After more than 20 clampings the level cannot settle inside its range; the flag ends
        // both loops further down without another sizing.
        if (r.LevelClampCount > 20) r.LevelLimitHit = core::FlagTrue;
        step.Do([&] {
          const double low = LevelFor(m, r, coFlow, m.EfficMin);
          if (r.NewRegenLevel < low) {
            r.NewRegenLevel = low;
            ++r.LevelClampCount;
          }
        });
        step.Do([&] {
          const double high = LevelFor(m, r, coFlow, m.EfficMax);
          if (r.NewRegenLevel > high) {
            r.NewRegenLevel = high;
            ++r.LevelClampCount;
          }
        });
      }
      // The level is taken over again when it is more than 3 % off: 100 found against 96 assumed
      // differs by 4 and is corrected, 98 is not. At most ten corrections are made, and none once
      // a flow correction has been made in this call.
      const bool correct = step.If([&] {
        return std::abs(r.NewRegenLevel - m.RegLevSBA) > 0.03 * r.NewRegenLevel && !core::IsSet(r.LevelLimitHit) &&
               lastSbaFlow == 0 && r.LevelAdjustCount < 10;
      });
      if (correct) {
        m.RegLevSBA = r.NewRegenLevel;
        ++r.LevelAdjustCount;
        const double hundred = 100 * Factor(u.RegenLevel);
        // With a polisher layout above Sac the level is held at 100 or more, and the ratio goes up
        // by 5 % so that the caustic moves towards it.
        if (s.PlantConfig.PolishLayout > core::polish_layout::Sac && m.RegLevSBA < hundred) {
          m.RegLevSBA = hundred;
          r.RegenRatio *= 1.05;
        }
        levelDone = true;
        innerDone = false;
      } else if (core::IsSet(r.LevelLimitHit)) {
        outerDone = innerDone = true;
      } else {
        if (!core::IsSet(r.VesselWidened)) step.Do([&] { SizeAnionTrainVessels(ctx); });
        ++counted;
        ++passes;
        // Capacity and leakage were found for an assumed depth. An estimate of 2.0 against a bed
        // of 1.85 is off by more than 5 %, so the sizing repeats with the real depth, up to ten
        // times per outer pass.
        if (std::abs(r.SbaBedDepthEstimate - r.SbaBedDepth) > 0.05 * r.SbaBedDepthEstimate && counted < 10) {
          r.SbaBedDepthEstimate = r.SbaBedDepth;
          r.WbaBedDepthEstimate = r.WbaBedDepth;
          innerDone = false;
        } else {
          outerDone = true;
          // When the organics check withheld levelDone, the inner loop runs on although the outer
          // one is already marked finished.
          if (levelDone) innerDone = true;
        }
      }
    }
    step.Do([&] { r.PairCapacity = CheckedDiv(q * r.TotalAnions, r.WbaVolume + r.SbaVolume); });
  }
  (void)passes;
  // The part always completes, but a skipped step leaves a design that must not pass for sound.
  if (step.Failures() > 0) NoteTrainIncomplete(ctx);
}

double EvalTrainSbaCapacity(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  const auto& s = ctx.State;
  auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
  // The model's RegLevSBA must be set before this call; the base capacity and several factors are
  // read from it.
  m.BaseCapSBA = CoFlowAnion(ctx) ? m.f_BaseCapSBA(m.RegLevSBA, r.SilicaShare) : m.f_BaseCapSBA(m.RegLevSBA);
  if (Plating(ctx)) return r.SbaSafetyFactor * m.BaseCapSBA;
  m.kSBA1 = m.f_kSBA1(r.CO2Share);
  if (m.TypeSBA == core::sba_type::Type1) {
    m.kSBA2 = m.f_kSBA2(r.ChlorideShare);
  } else if (m.TypeSBA == core::sba_type::Type2) {
    m.kSBA2 = m.f_kSBA2(r.ChlorideShare, m.RegLevSBA);
  }
  m.kSBA3 = m.f_kSBA3(r.NitrateShare);
  m.kSBA4 = m.f_kSBA4(r.SilicaShare);
  m.kSBA5 = m.f_kSBA5(r.SbaBedDepthEstimate);
  m.kSBA6 = m.f_kSBA6(s.TreatedWaterSpec.EndSilica, s.TreatedWaterSpec.AvgSilica);
  m.kSBA7 = m.f_kSBA7(s.RegenInput.RegenTempC, m.RegLevSBA);
  return r.SbaSafetyFactor * m.kSBA7 * m.kSBA6 * m.kSBA5 * m.kSBA4 * m.kSBA3 * m.kSBA2 * m.kSBA1 *
         r.SbaFlowCapacityFactor * r.SbaNaohCapacityFactor * m.BaseCapSBA;
}

void CheckTrainNaohToSilica(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
  // In metric units, 50 m3/h for 10 h with 12 mg/l of silica bring 6000 g; on 1500 litres of resin
  // that is 4 g/l, and a level of 100 g/l makes the NaOH-to-silica ratio 25.
  r.SilicaLoadPerLitre = s.PlantInput.NetFlow / Factor(u.FlowRate) * s.PlantInput.RunTime * s.FeedWater.Silica /
                         CheckedDiv(Factor(u.ResinVolume) * r.SbaVolume, Factor(u.LitreToFt3));
  r.NaOHToSilica = CheckedDiv(m.RegLevSBA / Factor(u.RegenLevel), r.SilicaLoadPerLitre);
  m.MinNaOHtoSi = m.f_MinNaOHtoSi(s.RegenInput.RegenTempC);
  auto& risk = ctx.Records.RegenDesign.SilicaRisk;
  const std::int16_t layout = s.PlantConfig.AnionLayout;
  if (r.SilicaLoadPerLitre > ctx.Stores.ReadDefaultValue(core::Defaults::LbaStepwiseSilicaLoad)) {
    // Above the silica limit, the two layouts named here with a ratio below 140 leave the risk as
    // it was.
    if (r.RegenRatio >= 140 &&
        (layout == core::anion_layout::WbaSba || layout == core::anion_layout::WbaThenPolisher)) {
      risk = 1;
    } else if (layout == core::anion_layout::WbaSbaLayered || layout == core::anion_layout::WbaSbaPlate ||
               layout == core::anion_layout::WbaThenLayered) {
      risk = 2;
    }
  } else {
    risk = 0;
  }
}

std::int16_t CheckTrainOrganics(DesignContext& ctx, std::int16_t kind) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const double q = NetThroughputPerRun(ctx);
  const double org = static_cast<double>(r.OrganicsAfterScavenger);
  const double rv_ = Factor(u.ResinVolume);
  const double lf = Factor(u.LitreToFt3);
  const bool assisted = r.OperatingMode == core::train_mode::Assisted;
  if (kind == 1) {
    auto& w = ctx.Slots.Wba.Get<resins::WbaResinModel>();
    ++r.OrganicsPassCount;
    // Keeps the overrun term below from going negative when the run ends before breakthrough.
    if (r.WbaThroughputBedVolumes < r.WbaCapacityBedVolumes) r.WbaThroughputBedVolumes = r.WbaCapacityBedVolumes;
    const double perVolume = r.WbaVolume / Factor(u.KiloUs) / lf;
    const double untilBreak = perVolume * r.WbaCapacityBedVolumes;
    const double effic = w.f_OrgEffic();
    const double litres = rv_ * r.WbaVolume / lf;
    if (q >= untilBreak) {
      // Up to breakthrough the resin holds the full removal percentage, after it two thirds of
      // that: an f_OrgEffic of 60 counts as 0.6 and then 0.4.
      r.WbaOrganicLoad =
          CheckedDiv(effic / 100 * (untilBreak * org) +
                         effic / 150 * (perVolume * (r.WbaThroughputBedVolumes - r.WbaCapacityBedVolumes) * org),
                     litres);
    } else {
      r.WbaOrganicLoad = CheckedDiv(
          effic / 100 * org * (q + ctx.Stores.ReadRegenValue(rv::WbaGrossAddition)) / Factor(u.WaterVolume), litres);
    }
    w.MaxOrgWBA = w.f_MaxOrgWBA();
    if (r.WbaOrganicLoad > w.MaxOrgWBA) {
      if (!assisted) {
        // Both values shrink in proportion, aiming 1 % below the limit: a load of 4 against a
        // limit of 3 multiplies them by 0.7425. After more than ten checks the excess is accepted,
        // which lets the caller's loop end.
        r.WbaSafetyFactor = 0.99 * w.MaxOrgWBA * r.WbaSafetyFactor / r.WbaOrganicLoad;
        r.WbaOperatingCapacity = 0.99 * w.MaxOrgWBA * r.WbaOperatingCapacity / r.WbaOrganicLoad;
      }
      return r.OrganicsPassCount > 10 ? -1 : 0;
    }
    return -1;
  }
  auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
  m.MaxOrgSBA = m.f_MaxOrgSBA();
  m.OrgSBAbrine = m.f_OrgSBAbrine();
  // What the WBA holds is taken off first, so its check must have run before. Of 5000 g in the
  // water, 2000 g held by the WBA leave 3000 g; at 80 % removal on 1000 litres that is 2.4 g/l.
  r.SbaOrganicLoad = r.OrganicsRemoval / 100 *
                     CheckedDiv(org * (q + ctx.Stores.ReadRegenValue(rv::SbaGrossAddition)) / Factor(u.WaterVolume) -
                                    r.WbaOrganicLoad * r.WbaVolume * rv_ / lf,
                                r.SbaVolume / lf * rv_);
  const double limit = ctx.Stores.ReadRegenValue(rv::AcceptBrineWash) == 1 ? m.OrgSBAbrine : m.MaxOrgSBA;
  if (r.SbaOrganicLoad > limit) {
    if (!assisted) r.SbaSafetyFactor *= 0.98;
    return 0;
  }
  // Reached only with an accepted load, so the flag becomes 1 just where the brine wash limit let
  // through a load above the normal one.
  ctx.Stores.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded, r.SbaOrganicLoad > m.MaxOrgSBA ? 1 : 0);
  return -1;
}

}  // namespace plz::design
