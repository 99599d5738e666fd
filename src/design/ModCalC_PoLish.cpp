/*
 * Sizes polishing beds: resin volumes, capacities, run time and regenerant amounts.
 * DesignPolishing picks the path by process and regeneration system, while DesignCationPolisher is
 * a separate entry for a bed of cation resin alone. The steps share one PolishDesign record,
 * reached through Rec(ctx), and the run time in PlantInput.PolishRunMb, so their order matters:
 * loads come before capacities, capacities before volumes, and the checks after the volumes. The
 * organic and silica checks also change what they check (run time, safety factor, anion volume or
 * caustic level), which is why callers repeat passes or recompute capacities after them.
 */
#include "design/ModCalC_PoLish.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/Temporarily.h"
#include "design/DesignParameterDialog.h"
#include "design/ModCalc_SBA.h"
#include "design/PolishCommon.h"
#include "design/SingleColumnShared.h"
#include "design/SlotModels.h"
#include "design/StoredValues.h"
#include "resins/ReadyMixedBedClasses.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using polish::Rec;
using polish::Single;

namespace {

// The organic loads of the WBA+SBA train, once its record keeps them; 0 until then.
template <class Train>
double TrainWbaOrganicLoad(const Train& train) {
  // The requires test picks the branch at compile time. The function has to stay a template:
  // outside one, a member the record lacks would be a compile error and not a false test.
  if constexpr (requires { train.WbaOrganicLoad; }) {
    return train.WbaOrganicLoad;
  } else {
    return 0;
  }
}
template <class Train>
double TrainSbaOrganicLoad(const Train& train) {
  if constexpr (requires { train.SbaOrganicLoad; }) {
    return train.SbaOrganicLoad;
  } else {
    return 0;
  }
}

// Capacities the volumes of a pass use: Kc = (T + Wc) x CL / Vc and Ka = (T + Wa) x AL / Va.
void CapacitiesFromVolumes(DesignContext& ctx, double water, double wc, double wa) {
  // To be called after a change of volume, so that capacity times volume stays equal to the ionic
  // load of the run.
  PolishDesign& d = Rec(ctx);
  d.SacCapacity = CheckedDiv((water + wc) * d.CationLoad, d.SacVolume);
  d.SbaCapacity = CheckedDiv((water + wa) * d.AnionLoad, d.SbaVolume);
}

// The share rules of the working bed: the cation share at least s, then at most 1 - s.
void ApplyShareRules(DesignContext& ctx, double s) {
  // Growing by a factor cannot lift a volume off zero, hence the two positive checks first.
  PolishDesign& d = Rec(ctx);
  polish::RequirePositive(d.SacVolume, "cation resin volume");
  polish::RequirePositive(d.SbaVolume, "anion resin volume");
  // The rules are met by adding resin, not by taking it away. With s = 0.4, cation 30 and anion 60
  // give a share of 0.33, so the cation volume grows in steps of 1% to just over 40.
  polish::GrowWhile(ctx, d.SacVolume, 1.01, [&] { return d.SacVolume / (d.SacVolume + d.SbaVolume) < s; });
  polish::GrowWhile(ctx, d.SbaVolume, 1.01, [&] { return d.SacVolume / (d.SacVolume + d.SbaVolume) > 1 - s; });
}

// The volumes of a custom polishing bed that the engineer fixed on the results window.
bool CustomCation(DesignContext& ctx) {
  // A stored entry counts only in custom mode, and 0 means the engineer left this volume free.
  return polish::CustomVolumes(ctx.State) && polish::Custom(ctx, core::StoCusPz::PolishCationVolume) > 0;
}
bool CustomAnion(DesignContext& ctx) {
  return polish::CustomVolumes(ctx.State) && polish::Custom(ctx, core::StoCusPz::PolishAnionVolume) > 0;
}

// One pass of the working-bed loop (steps a to j); PassDone is set when the organic load holds.
void WorkingBedPass(DesignContext& ctx) {
  // CheckPolishingOrganics at the end decides whether the pass stands. When it does not, that
  // check has lowered the anion safety factor, and the next pass turns the lower factor into a
  // lower capacity and a larger anion bed.
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const double Q = s.PlantInput.NetFlow;
  const double t = s.PlantInput.RunTime;
  // T is the net water of the run. Wc and Wa are added to it below, so each resin is sized for its
  // own extra water too.
  const double T = F(u.MinutesUs) * Q * t;
  const double Wc = Regen(ctx, core::StoRegVa::SacGrossAddition);
  const double Wa = Regen(ctx, core::StoRegVa::SbaGrossAddition);

  // Has to be redone in each pass of a working bed: this is where a safety factor lowered by the
  // organic check takes effect.
  if (polish::WorkingBed(s)) CalcPolishingCapacities(ctx);
  // With a fixed volume the capacity follows from the load; without one the volume follows from
  // the capacity. In custom mode a resin with no entry keeps the volume in the record, which is
  // why DesignPolishing does not clear the volumes in that mode.
  if (polish::CustomVolumes(s)) {
    if (const double vc = polish::Custom(ctx, core::StoCusPz::PolishCationVolume); vc > 0) {
      d.SacVolume = vc;
      d.SacCapacity = CheckedDiv((T + Wc) * d.CationLoad, d.SacVolume);
    }
    if (const double va = polish::Custom(ctx, core::StoCusPz::PolishAnionVolume); va > 0) {
      d.SbaVolume = va;
      d.SbaCapacity = CheckedDiv((T + Wa) * d.AnionLoad, d.SbaVolume);
    }
  } else {
    d.SacVolume = CheckedDiv((T + Wc) * d.CationLoad, d.SacCapacity);
    d.SbaVolume = CheckedDiv((T + Wa) * d.AnionLoad, d.SbaCapacity);
  }

  // The share rules for a ready mixture are applied to the swollen volumes. Afterwards each volume
  // is divided by its own swelling factor, so the record returns to the basis it had before.
  const bool readyResin = core::polisher_resin::IsReadyMixture(s.PlantConfig.PolisherResin);
  double swellC = 1;
  double swellA = 1;
  if (readyResin) {
    swellC = SacModel(ctx).f_Swelling();
    swellA = SbaModel(ctx).f_Swelling();
    d.SacVolume *= swellC;
    d.SbaVolume *= swellA;
  }
  ApplyShareRules(ctx, d.CationShare);
  if (readyResin) {
    d.SacVolume = CheckedDiv(d.SacVolume, swellC);
    d.SbaVolume = CheckedDiv(d.SbaVolume, swellA);
  }
  // The share rules may have enlarged a bed, which lowers the capacity it has to deliver for the
  // same load.
  CapacitiesFromVolumes(ctx, T, Wc, Wa);

  PolishModel P = polish::Model(ctx);
  const double bvhMax = P.f_BvHmax();
  // Holds the flow per volume of resin within the model's limit. A flow of 100 through a volume of
  // 2.0 is 50; with a limit of 40, r is 1.25 and both volumes grow by 1.25 x 1.025 to a total of
  // 2.56, which gives about 39. One factor for both keeps the share found above.
  if (CheckedDiv(Q, d.SacVolume + d.SbaVolume) > bvhMax) {
    const double r = F(Single(CheckedDiv(CheckedDiv(Q, d.SacVolume + d.SbaVolume), bvhMax)));
    d.SacVolume = r * d.SacVolume * 1.025;
    d.SbaVolume = r * d.SbaVolume * 1.025;
    CapacitiesFromVolumes(ctx, T, Wc, Wa);
  }

  // Silica held per litre of anion resin over the run. It has to precede the caustic check, which
  // works with this value when the record has no inlet silica.
  d.SilicaLoading = CheckedDiv(s.FeedWater.Silica * (Q / F(u.FlowRate) * t + Wa / F(u.WaterVolume)),
                               polish::Litres(ctx, d.SbaVolume));
  if (s.PlantConfig.CationRegenSys != core::regen::WorkingMixedBed) CheckPolishingNaohToSilica(ctx);
  // The amounts come after the caustic check, since that check may raise the caustic level and the
  // anion volume.
  d.AcidAmount = d.SacRegenLevel * d.SacVolume;
  d.CausticAmount = d.SbaRegenLevel * d.SbaVolume;
  CheckPolishingOrganics(ctx);
}

}  // namespace

// Either asks the engineer and stores the answers, or reads the stored answers, so a later design
// that does not ask works with the last ones given. When ParamsKnown is set the dialogs open with
// the stored values.
void AskWorkingBedParameters(DesignContext& ctx, PolishDesign& d) {
  core::DesignState& s = ctx.State;
  namespace rv = core::StoRegVa;
  const bool ready = polish::ReadyBed(s);
  if (core::IsSet(s.RunState.AskDesignParams)) {
    DesignParameterDialog cat;
    cat.ExchangerCode = "SAC";
    if (core::IsSet(d.ParamsKnown)) {
      if (!ready) cat.CationParameter[5] = FormatValue(ctx, Regen(ctx, rv::PolishSacDosage), "##0.0");
      cat.CationParameter[1] = FormatValue(ctx, Regen(ctx, rv::PolishSacSafetyCoefficient), "0.00");
    }
    ShowParameterDialog(ctx, cat);
    // A ready-to-use bed has its level fixed; its safety coefficient is still the engineer's.
    d.SacRegenLevel = ready ? SacModel(ctx).f_RegLevSAC_Max() : BoxValue(ctx, cat.CationParameter[5]);
    d.SacSafetyFactor = BoxValue(ctx, cat.CationParameter[1]);
    ctx.Stores.WriteRegenValue(rv::PolishSacDosage, d.SacRegenLevel);
    ctx.Stores.WriteRegenValue(rv::PolishSacSafetyCoefficient, d.SacSafetyFactor);

    // The model's organic removal is the first proposal for box 8. Once parameters are known the
    // stored value is shown instead, and the box has the last word either way.
    d.OrganicsRemoval = SbaModel(ctx).f_OrgEffic();
    DesignParameterDialog an;
    an.ExchangerCode = "SBA";
    if (core::IsSet(d.ParamsKnown)) {
      if (!ready) an.AnionParameter[5] = FormatValue(ctx, Regen(ctx, rv::PolishSbaDosage), "##0.0");
      an.AnionParameter[1] = FormatValue(ctx, Regen(ctx, rv::PolishSbaSafetyCoefficient), "0.00");
      an.AnionParameter[8] = FormatValue(ctx, Regen(ctx, rv::PolishSbaOrganicRemoval), "##0");
    } else {
      an.AnionParameter[8] = FormatValue(ctx, d.OrganicsRemoval, "##0");
    }
    ShowParameterDialog(ctx, an);
    d.SbaRegenLevel = ready ? SbaModel(ctx).f_RegLevSBA_Max() : BoxValue(ctx, an.AnionParameter[5]);
    d.SbaSafetyFactor = BoxValue(ctx, an.AnionParameter[1]);
    d.OrganicsRemoval = BoxValue(ctx, an.AnionParameter[8]);
    ctx.Stores.WriteRegenValue(rv::PolishSbaDosage, d.SbaRegenLevel);
    ctx.Stores.WriteRegenValue(rv::PolishSbaSafetyCoefficient, d.SbaSafetyFactor);
    ctx.Stores.WriteRegenValue(rv::PolishSbaOrganicRemoval, d.OrganicsRemoval);
  } else {
    d.SacRegenLevel = Regen(ctx, rv::PolishSacDosage);
    d.SacSafetyFactor = Regen(ctx, rv::PolishSacSafetyCoefficient);
    d.SbaRegenLevel = Regen(ctx, rv::PolishSbaDosage);
    d.SbaSafetyFactor = Regen(ctx, rv::PolishSbaSafetyCoefficient);
    d.OrganicsRemoval = Regen(ctx, rv::PolishSbaOrganicRemoval);
  }
  PolishModel P = polish::Model(ctx);
  // The polish model keeps its own copy of both levels, so it is updated together with the record.
  P.RegLevSBA_PoLish() = d.SbaRegenLevel;
  P.RegLevSAC_PoLish() = d.SacRegenLevel;
  // A removal that is zero, negative or not a number becomes 80 percent. The replacement is made
  // after the store was written, so the stored entry stays as entered.
  if (!(d.OrganicsRemoval > 0)) d.OrganicsRemoval = 80;
}

namespace {

void WorkingBedParameters(DesignContext& ctx) { AskWorkingBedParameters(ctx, Rec(ctx)); }

// The flow per resin volume fixes the beds here and the run follows from them. With unit factors
// of 1, flow 30 and B = 30, the cation volume is 1.0 and the anion volume 0.6, or 600 litres. At a
// capacity of 0.7 that is 420 of silica; at 20 ug/l in the feed it lasts for 21000 of water, or
// 700 hours.
void UpwSilicaBed(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  PolishModel P = polish::Model(ctx);
  const double B = P.Bvh_PoLish();
  d.SbaVolume = CheckedDiv(s.PlantInput.NetFlow, B) * 0.6;
  d.SbaCapacity = 0.7 * P.f_CapSBAtoSI(s.FeedWater.TempC, s.FeedWater.Silica);
  // The silica of the UPW processes is held in ug/l.
  s.PlantInput.PolishRunMb =
      CheckedDiv(CheckedDiv(polish::Litres(ctx, d.SbaVolume) * d.SbaCapacity, s.FeedWater.Silica / 1000),
                 s.PlantInput.NetFlow / F(u.FlowRateAux));
  d.SacVolume = CheckedDiv(s.PlantInput.NetFlow, B);
  // The run was worked out for a bed loaded to its full silica capacity, so the loading equals
  // that capacity.
  d.SilicaLoading = d.SbaCapacity;
}

// Kc and Ka that a run of R hours uses: M x F x R x load / volume.
void CapacitiesForRun(DesignContext& ctx) {
  // Reads PolishRunMb afresh, so it has to follow whatever changed the run or a volume, the
  // organic check included.
  PolishDesign& d = Rec(ctx);
  const double water = F(ctx.State.UnitSystem.MinutesUs) * d.ServiceFlow * ctx.State.PlantInput.PolishRunMb;
  d.SacCapacity = CheckedDiv(water * d.CationLoad, d.SacVolume);
  d.SbaCapacity = CheckedDiv(water * d.AnionLoad, d.SbaVolume);
}

// The longest run a pass may reach, hours.
float RunLimit(DesignContext& ctx) {
  // The stored limits are in months and count 720 hours each, so 2 months give 1440 hours. Without
  // the unlock flag the limits are fixed.
  const bool ready = polish::ReadyBed(ctx.State);
  if (ctx.State.RunState.Unlocked == core::FlagTrue) {
    return Single(720 * ctx.Stores.ReadDefaultValue(ready ? core::Defaults::MaxReadyPolisherMonths
                                                          : core::Defaults::MaxPolisherRegenMonths));
  }
  return ready ? 4300.0F : 720.0F;
}

// The cation-share search: the share of the bed that gives the longest run.
void CationShareSearch(DesignContext& ctx) {
  // Starts at a share of 0.375 and adds 0.025 as long as a pass gives a longer run than the best
  // so far, up to 0.60. A ready-to-use bed takes the share of its model and makes one pass.
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  PolishModel P = polish::Model(ctx);
  const double M = F(u.MinutesUs);
  const double Fl = d.ServiceFlow;
  const double B = d.DesignBvh;
  // A reference into the plant input, not a copy: CheckPolishingOrganics shortens this same value,
  // and CapacitiesForRun reads it. A local copy would miss the cut.
  double& R = s.PlantInput.PolishRunMb;
  const std::int16_t layout = s.PlantConfig.PolishLayout;
  const bool ready = polish::ReadyBed(s);

  double share = ready ? P.f_PropSACpolish() / 100 : 0.375;
  d.CationShare = share;
  d.BestRunTime = 1.0;
  d.PassDone = core::FlagFalse;
  // A start share of 0.60 or more still makes one pass, so the bed always has volumes.
  for (int pass = 0;; ++pass) {
    if (pass == polish::kMaxPasses) {
      polish::NoteLoopBound(ctx);
      break;
    }
    // In a pair of vessels the full flow passes through each bed, so both get the volume for the
    // whole flow. The share of 1.0 lies beyond the 0.60 bound and ends the search after this pass.
    if (layout == core::polish_layout::SacSba) {
      d.SacVolume = d.SbaVolume = CheckedDiv(Fl, B);
      share = 1.0;
    } else {
      d.SacVolume = share * CheckedDiv(Fl, B);
      d.SbaVolume = CheckedDiv(Fl, B) * (1 - share);
    }
    d.CationShare = share;
    // Behind a WBA bed the total ionic load limits the run. If it falls short of the plant's run
    // time, the anion bed is sized for that time and the cation bed gets 0.65 of it, a cation
    // share of about 0.39.
    if (layout == core::polish_layout::SacSbaAfterWba || layout == core::polish_layout::MixedBedAfterWba) {
      R = CheckedDiv(CheckedDiv(d.SbaVolume * P.BaseCapSBA(), d.AnionLoad), M * Fl);
      if (R < s.PlantInput.RunTime) {
        d.SbaVolume = CheckedDiv(M * Fl * s.PlantInput.RunTime * d.AnionLoad, P.BaseCapSBA());
        R = s.PlantInput.RunTime;
        d.SacVolume = 0.65 * d.SbaVolume;
      }
    } else {
      // In the other layouts silica sets the run: what the anion resin can hold, divided by the
      // inlet silica and by the flow.
      R = CheckedDiv(CheckedDiv(P.CapSBAtoSI() * d.SbaVolume * F(u.ResinVolume) / F(u.LitreToFt3), d.InletSilica),
                     Fl / F(u.FlowRate));
    }
    // The organic check may shorten the run, so the capacities are worked out after it.
    CheckPolishingOrganics(ctx);
    CapacitiesForRun(ctx);
    // The run asks more of a resin than its base capacity gives. It is cut to the shorter of the
    // two runs that the resins can carry at base capacity.
    if (d.SbaCapacity > P.BaseCapSBA() || d.SacCapacity > P.BaseCapSAC()) {
      R = std::min(CheckedDiv(CheckedDiv(P.BaseCapSBA() * d.SbaVolume, d.AnionLoad), M * Fl),
                   CheckedDiv(CheckedDiv(P.BaseCapSAC() * d.SacVolume, d.CationLoad), M * Fl));
    }
    const float limit = RunLimit(ctx);
    if (Single(R) > limit) R = F(limit);
    // A run that no longer grows ends the search. That includes the limit: two passes both held at
    // 720 hours stop it, since the second is not longer than the first.
    if (!ready && R > d.BestRunTime) {
      d.BestRunTime = R;
      share += 0.025;
      if (share < 0.60) continue;
      break;
    }
    d.PassDone = core::FlagTrue;
    break;
  }
  d.CationShare = share;
}

// The custom-volume path: the volumes the engineer entered on the results window.
void CustomVolumePath(DesignContext& ctx) {
  // Entries of 0 mean "not given". The volumes are settled first, then the run, then the diameter
  // and the levels, and the capacities are recomputed last because they depend on volumes and run.
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  PolishModel P = polish::Model(ctx);
  const double M = F(u.MinutesUs);
  const double Fl = d.ServiceFlow;
  // The run starts from the value already in the plant input. This path sets a new one only for an
  // entered run time, or when the organic check cuts it.
  double& R = s.PlantInput.PolishRunMb;
  const std::int16_t layout = s.PlantConfig.PolishLayout;
  namespace cp = core::StoCusPz;

  const double vc = polish::Custom(ctx, cp::PolishCationVolume);
  const double va = polish::Custom(ctx, cp::PolishAnionVolume);
  if (vc > 0 || va > 0) {
    if (vc > 0) d.SacVolume = vc;
    if (va > 0) d.SbaVolume = va;
    polish::RequirePositive(d.SacVolume, "cation resin volume");
    polish::RequirePositive(d.SbaVolume, "anion resin volume");
    // Neither resin may fall below 0.33 of the bed, and the smaller one grows until that holds.
    // Cation 10 beside anion 40 is a share of 0.2, so the cation volume rises to a little over
    // 19.7.
    polish::GrowWhile(ctx, d.SacVolume, 1.025, [&] { return d.SacVolume / (d.SacVolume + d.SbaVolume) < 0.33; });
    polish::GrowWhile(ctx, d.SbaVolume, 1.025, [&] { return d.SbaVolume / (d.SacVolume + d.SbaVolume) < 0.33; });
  }
  CheckPolishingOrganics(ctx);

  // An entered run no longer than the present one just replaces it. A longer one needs more resin:
  // the anion bed is first sized for its silica over T hours, and the loop then enlarges the beds
  // until the organic check leaves the run at T.
  if (const double T = polish::Custom(ctx, cp::PolishRuntime); T > 0) {
    if (R < T) {
      d.SbaVolume = CheckedDiv(T * M * Fl * d.InletSilica, P.CapSBAtoSI()) / F(u.ResinVolume) * F(u.LitreToFt3);
      // The ratio 35 to 65 gives a cation share of 0.35. In a pair of vessels the cation volume is
      // left as it was.
      if (layout != core::polish_layout::SacSba) d.SacVolume = d.SbaVolume * 35 / 65;
      polish::RequirePositive(d.SbaVolume, "anion resin volume");
      double g = 1.0;
      // The first pass tries the volumes as they are, with g = 1.0. A repeat means the organic
      // check cut R below T, and then both volumes grow by 2.5%.
      for (int pass = 0; R < T; ++pass) {
        if (pass == polish::kMaxPasses) {
          polish::NoteLoopBound(ctx);
          break;
        }
        R = T;
        d.SbaVolume *= g;
        d.SacVolume *= g;
        CapacitiesForRun(ctx);
        // Capacity times volume is the load to be carried; dividing it by the base capacity gives
        // the volume that can carry it. A demand of 1.2 times the base capacity makes the volume
        // 1.2 times as large.
        if (d.SbaCapacity > P.BaseCapSBA()) {
          d.SbaVolume = CheckedDiv(d.SbaCapacity * d.SbaVolume, P.BaseCapSBA());
        } else if (d.SacCapacity > P.BaseCapSAC()) {
          d.SacVolume = CheckedDiv(d.SacCapacity * d.SacVolume, P.BaseCapSAC());
        }
        d.CationShare = CheckedDiv(d.SacVolume, d.SacVolume + d.SbaVolume);
        if (d.CationShare < 0.35) {
          d.SacVolume = d.SbaVolume * 35 / 65;
        } else if (layout != core::polish_layout::SacSba && d.CationShare > 0.65) {
          // The upper bound mirrors the lower one: the share is brought back to 0.65.
          d.SbaVolume = d.SacVolume * 35 / 65;
        }
        // The volumes have changed since the last call. The organic check then has to come last in
        // the pass, because the R it leaves is what the loop tests.
        CapacitiesForRun(ctx);
        CheckPolishingOrganics(ctx);
        g = 1.025;
      }
    }
    R = T;
  }

  // These entries are applied after the sizing, so they win over the diameter and levels already
  // in the record.
  if (const double dia = polish::Custom(ctx, cp::PolishCustom33); dia > 0) d.VesselDiameter = dia;
  if (const double lc = polish::Custom(ctx, cp::PolishCustom38); lc > 0) d.SacRegenLevel = lc;
  if (const double la = polish::Custom(ctx, cp::PolishCell11Value); la > 0) d.SbaRegenLevel = la;
  CapacitiesForRun(ctx);
}

// The polisher behind a demineralisation line, or the DI-water polisher.
void PolisherAfterDemineralisation(DesignContext& ctx) {
  // Works in a fixed order: service flow, condensate, ionic loads, model values, volumes, checks,
  // vessel, regenerants. The loads are means of the condensate and demineralised streams weighted
  // by flow, so the service flow has to be known first.
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const PolishInputs& in = d.Inputs;
  const double C = F(u.Concentration);
  const double Qdi = in.DiFlow;
  const double Qc = in.CondensateFlow;

  // When the polisher flow equals the net flow, the service flow is put together from its parts:
  // gross 110, net 100, DI 100 and condensate 20 give 130. A different polisher flow is taken as
  // entered.
  if (in.PolisherFlow == s.PlantInput.NetFlow) {
    d.ServiceFlow = Regen(ctx, core::StoRegVa::GrossFlowRate) - s.PlantInput.NetFlow + Qdi + Qc;
  } else {
    d.ServiceFlow = in.PolisherFlow;
  }
  const double Fl = d.ServiceFlow;

  // The logarithm needs a positive conductivity, so zero or less is replaced by 0.01.
  const double k = in.CondensateAcidConductivity > 0 ? in.CondensateAcidConductivity : 0.01;
  // Each branch is a power law of the conductivity, chosen by whether the pH is above 8.3. At k =
  // 1 the logarithm is 0 and the results are about 0.48 up to pH 8.3 and 0.09 above it.
  d.CondensateHcl = in.CondensatePh <= 8.3 ? core::CheckedExp(0.9794 * core::CheckedLog(k) - 0.7263)
                                           : core::CheckedExp(0.9949 * core::CheckedLog(k) - 2.3974);
  d.CondensateAmmonia = in.CondensateAmmonia;
  d.InletIron = in.CondensateIron;
  d.CondensateSilica = in.CondensateSilica;
  // Dividing by the equivalent weights of HCl, ammonia and iron turns the concentrations into
  // equivalents that can be added: 3.65 of HCl and 1.7 of ammonia give 0.1 + 0.1 = 0.2.
  const double A = d.CondensateHcl / 36.5 + d.CondensateAmmonia / 17 + d.InletIron / 28;

  if (s.RunState.ProcessCode == core::process::DiPolishing) {
    // A mean weighted by flow: 20 of condensate at a load of 0.2 and 80 of DI water at 0.05 give
    // (4 + 4) / 100 = 0.08.
    d.CationLoad = CheckedDiv(A * C * Qc + C * (in.AvgSodiumLeak / 23) * Qdi, Fl);
    d.InletSilica = CheckedDiv(d.CondensateSilica * Qc + Qdi * in.AvgSilicaLeak, Fl);
    d.AnionLoad =
        CheckedDiv((d.CondensateHcl / 36.5 + d.CondensateSilica / 60) * C * Qc + in.AvgSilicaLeak / 60 * C * Qdi, Fl);
  } else {
    const double na = SacModel(ctx).NaLeak;
    // The floor of 0.02 keeps silica in the inlet even when the model gives no leakage;
    // CationShareSearch divides by the inlet silica to find the run.
    const double leakSi = std::max(SbaModel(ctx).LeakSBA, 0.02);
    d.CationLoad = CheckedDiv(A * C * Qc + na / 40000 * C * Qdi, Fl);
    if (s.PlantConfig.PolishLayout == core::polish_layout::SacSbaAfterWba ||
        s.PlantConfig.PolishLayout == core::polish_layout::MixedBedAfterWba) {
      // Replaces the weighted load set just above. Behind a WBA bed the feed's silica and carbon
      // dioxide still reach the polisher, so the anion load counts them in full.
      d.CationLoad = na / 40000 * C;
      const double co2 = s.PlantInput.DegasifierPos == core::degasifier::None
                             ? s.FeedWater.FreeCo2 / 44 * C + (s.FeedWater.MAlkalinity - s.FeedWater.PAlkalinity)
                             : C * s.PlantInput.ResidualCo2 / 44;
      d.AnionLoad = s.FeedWater.Silica / 60 * C + F(Single(co2)) + d.CationLoad;
      d.InletSilica = s.FeedWater.Silica;
    } else {
      d.AnionLoad = CheckedDiv((d.CondensateHcl / 36.5 + d.CondensateSilica / 60) * C * Qc + leakSi / 60 * C * Qdi, Fl);
      d.InletSilica = CheckedDiv(d.CondensateSilica * Qc + leakSi * Qdi, Fl);
    }
  }
  d.WaterTemp = in.FeedTempC;
  d.WaterTempF = in.FeedTempF;

  PolishModel P = polish::Model(ctx);
  const bool ready = polish::ReadyBed(s);
  if (!ready) {
    // The levels have to be set before the base capacities below, which are functions of them.
    d.SacRegenLevel = P.f_RegLevSAC_PoLish();
    d.SbaRegenLevel = P.f_RegLevSBA_PoLish();
  }
  P.CapSBAtoSI() = P.f_CapSBAtoSI(d.WaterTemp, d.InletSilica);
  P.BaseCapSAC() = P.f_BaseCapSAC(d.SacRegenLevel);
  P.BaseCapSBA() = P.f_BaseCapSBA(d.SbaRegenLevel);
  // An entered maximum flow takes precedence over the model's own value, and the result is the
  // design flow CationShareSearch uses for the volumes.
  P.Bvh_PoLish() = s.PlantInput.PolishMaxFlow > 0 ? s.PlantInput.PolishMaxFlow : P.f_Bvh_PoLish();
  d.DesignBvh = P.Bvh_PoLish();

  if (polish::CustomVolumes(s)) {
    CustomVolumePath(ctx);
  } else {
    CationShareSearch(ctx);
  }

  // The order of the next calls matters: the organic check may shorten the run, the capacities
  // follow the final run, the caustic check may enlarge the anion bed, and the vessel is then
  // sized on the final volumes.
  CheckPolishingOrganics(ctx);
  CapacitiesForRun(ctx);
  CheckPolishingNaohToSilica(ctx);
  SizeMixedBedVessel(ctx);
  if (!ready) {
    // Copied back after the caustic check, which may have raised the caustic level; the amounts
    // and regeneration volumes then use the final levels.
    P.RegLevSAC_PoLish() = d.SacRegenLevel;
    P.RegLevSBA_PoLish() = d.SbaRegenLevel;
    d.AcidAmount = P.RegLevSAC_PoLish() * d.SacVolume;
    d.CausticAmount = P.RegLevSBA_PoLish() * d.SbaVolume;
    CalcPolishingRegenVolumes(ctx);
  }
}

// Our own stop (message 239): a bed delivered mixed has a pressure-drop law of the mixed bed only,
// so the SAC and SBA polishers of a pair cannot be sized on it; without this the pair would go
// unsized and the run still end as complete.
void RefuseReadyBedPair(DesignContext& ctx) {
  // Called after the UPW branches of DesignPolishing have returned, so those designs are not
  // tested here.
  if (ctx.State.PlantConfig.PolishLayout != core::polish_layout::SacSba) return;
  const PolishModel P = polish::Model(ctx);
  if (P.Ready() == nullptr || P.MixedBed() != nullptr) return;
  std::string bed =
      P.Ready()->GradeResin.empty() ? P.Ready()->NameResin : P.Ready()->GradeResin + " " + P.Ready()->NameResin;
  if (const auto* known = dynamic_cast<const resins::ReadyMixedBedModel*>(P.Ready())) bed = known->Data().listEntry;
  throw core::DesignRefused(core::Msg::ReadyBedNoSeparateVessels, "ready-to-use mixed bed in a [SAC] - [SBA] pair",
                            bed);
}

// The volumes of a working bed are not stored here. The throughput is the service water of the run
// plus the regeneration water: with a unit factor of 1, flow 50 over 100 hours and 200 of
// regeneration water give 5200.
void StoreVolumesAndThroughput(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  if (!polish::WorkingBed(s)) {
    ctx.Stores.WriteRegenValue(core::StoRegVa::PolishSacVolume, d.SacVolume);
    ctx.Stores.WriteRegenValue(core::StoRegVa::PolishSbaVolume, d.SbaVolume);
  }
  d.GrossThroughput = d.ServiceFlow * s.PlantInput.PolishRunMb * F(s.UnitSystem.MinutesUs) + d.RegenWater;
}

}  // namespace

// Each capacity is the resin's base capacity times its correction factors, the safety factor and
// the mixed-bed coefficient. The anion part divides by AnionLoad, so the loads have to be in the
// record before this call.
void CalcPolishingCapacities(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const bool ready = polish::ReadyBed(s);
  const float capUnit = s.UnitSystem.Capacity;
  float k = 1;
  if (polish::WorkingBed(s) || polish::MbLayout(s) == 1) {
    k = ready ? 1.0F : Single(ctx.Stores.ReadDefaultValue(core::Defaults::WorkingMbCoefficient));
  }

  {
    // A ready-to-use bed is rated with acid type 0 whatever the plant uses. The braces end the
    // substitution before the anion part; for other beds the optional stays empty and the setting
    // is untouched.
    std::optional<core::Temporarily<std::int16_t>> acid;
    if (ready) acid.emplace(s.PlantConfig.AcidType, std::int16_t{0});
    auto& sac = SacModel(ctx);
    const double L = d.SacRegenLevel;
    d.SacBaseCapacity = sac.f_BaseCapSAC(L, fw.SodiumPct, fw.AlkalinityPct);
    d.SacCapacity = d.SacBaseCapacity * sac.f_kSAC1(fw.SodiumPct, L) * sac.f_kSAC2(fw.AlkalinityPct, fw.SodiumPct, L) *
                    sac.f_kSAC5(fw.SodiumPct) * d.SacSafetyFactor * F(k);
    // The ceiling for a ready bed: 1340 becomes 1300, in the unit of the plant. RunPolishingLoop
    // compares in the same rounded form, so a capacity set to the ceiling here passes the test
    // there.
    if (ready && Single(d.SacCapacity) > Single(1300 * F(capUnit))) d.SacCapacity = 1300 * F(capUnit);
  }
  {
    std::optional<core::Temporarily<std::int16_t>> caustic;
    if (ready) caustic.emplace(s.PlantConfig.CausticTemp, std::int16_t{50});
    auto& sba = SbaModel(ctx);
    const double C = F(s.UnitSystem.Concentration);
    const double AL = d.AnionLoad;
    // Shares in percent of the anion load. With a concentration factor of 1, silica of 6 is 6 / 60
    // = 0.1, and in a load of 2 that is 5 percent.
    double pSi = CheckedDiv(fw.Silica / 60 * C * 100, AL);
    double pCO2 = CheckedDiv(d.Co2Load * 100, AL);
    // With a scavenger placed, the sulfate is counted together with the chloride in the share that
    // rates the resin.
    const double S = core::scavenger::IsPlaced(s.PlantConfig.ScavengerPos) ? fw.Sulfate : 0;
    const double pCl = CheckedDiv((fw.Chloride + S) * 100, AL);
    const double pNO3 = CheckedDiv(fw.Nitrate * 100, AL);
    d.SbaBaseCapacity = sba.f_BaseCapSBA(d.SbaRegenLevel, pSi);
    // A type-2 resin rates its chloride factor with the level, as the SBA column does.
    const double k2 = sba.TypeSBA == core::sba_type::Type2 ? sba.f_kSBA2(pCl, d.SbaRegenLevel) : sba.f_kSBA2(pCl);
    d.SbaCapacity =
        d.SbaBaseCapacity * sba.f_kSBA1(pCO2) * k2 * sba.f_kSBA3(pNO3) * sba.f_kSBA4(pSi) * d.SbaSafetyFactor * F(k);
    if (ready && Single(d.SbaCapacity) > Single(900 * F(capUnit))) d.SbaCapacity = 900 * F(capUnit);
  }
}

// Acts in two ways on an overloaded resin. For a working bed it lowers the anion safety factor and
// leaves PassDone unset, which asks the caller for another pass; for other polishers it shortens
// the run at once.
void CheckPolishingOrganics(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const float X = Single(OrganicsAfterScavenger(ctx));

  if (polish::WorkingBed(s)) {
    const double Wa = Regen(ctx, core::StoRegVa::SbaGrossAddition);
    d.SbaOrganicLoad =
        CheckedDiv((s.PlantInput.NetFlow / F(u.FlowRate) * s.PlantInput.RunTime + Wa / F(u.WaterVolume)) * F(X) *
                       d.OrganicsRemoval / 100,
                   polish::Litres(ctx, d.SbaVolume));
    if (!polish::ReadyBed(s)) {
      PolishModel P = polish::Model(ctx);
      P.MaxOrgSBAMB() = SbaModel(ctx).f_MaxOrgSBA();
      // A custom anion volume does not follow the safety factor: the load is then accepted.
      if (d.SbaOrganicLoad > P.MaxOrgSBAMB() && !CustomAnion(ctx)) {
        // A load of 10 against a limit of 8 multiplies the factor by 0.8 x 0.99 = 0.792. The next
        // pass gets a capacity lower by that much and a bed about 1.26 times as large, which
        // brings the load to about 7.9, just inside the limit.
        d.SbaSafetyFactor = d.SbaSafetyFactor * CheckedDiv(P.MaxOrgSBAMB(), d.SbaOrganicLoad) * 0.99;
        return;
      }
    }
    d.PassDone = core::FlagTrue;
    return;
  }

  // X2 is the organic matter left in the water that reaches the polisher: the amount fed to the
  // line less what its anion resins hold, divided by the water treated. With 2000 fed, 1500 held
  // and 1000 of water, 0.5 remains. A negative balance counts as 0.
  double X2 = 0;
  if (s.RunState.ProcessCode == core::process::DiPolishing) {
    X2 = d.Inputs.DiOrganics;
  } else {
    const double G = Regen(ctx, core::StoRegVa::GrossFlowRate);
    const double t = s.PlantInput.RunTime;
    const double lf = F(u.ResinVolume) / F(u.LitreToFt3);
    const double sbaVolume = Regen(ctx, core::StoRegVa::SbaResinVolume);
    if (s.PlantConfig.AnionLayout <= core::anion_layout::Sba) {
      X2 = CheckedDiv(G / F(u.FlowRate) * F(X) * t - sbaVolume * ctx.Records.SbaDesign.OrganicLoad * lf,
                      t * G / F(u.FlowRateAux));
    } else {
      const auto& at = ctx.Records.AnionTrainDesign;
      X2 = CheckedDiv(
          G * F(X) * t / F(u.FlowRateAux) - (Regen(ctx, core::StoRegVa::WbaResinVolume) * TrainWbaOrganicLoad(at) * lf +
                                             sbaVolume * TrainSbaOrganicLoad(at) * lf),
          t * G / F(u.FlowRateAux));
    }
    if (X2 < 0) X2 = 0;
  }
  PolishModel P = polish::Model(ctx);
  P.MaxOrgSBAMB() = P.f_MaxOrgSBAMB();
  const double e = P.f_OrgEffic(d.WaterTemp) / 100;
  const double Fm = d.ServiceFlow / F(u.FlowRateAux);
  double& R = s.PlantInput.PolishRunMb;
  d.SbaOrganicLoad = CheckedDiv(Fm * R * X2 * e, polish::Litres(ctx, d.SbaVolume));
  if (d.SbaOrganicLoad > P.MaxOrgSBAMB()) {
    ctx.Stores.WriteWarnFlag(core::StoWarn::PolisherThroughputLimit, 2);
    // The run is cut to the time that loads the resin to 98% of its limit, and the load is
    // recomputed for it. R refers to the plant input, so callers see the shorter run.
    R = CheckedDiv(CheckedDiv(0.98 * P.MaxOrgSBAMB() * polish::Litres(ctx, d.SbaVolume), e * X2), Fm);
    d.SbaOrganicLoad = CheckedDiv(Fm * R * X2 * e, polish::Litres(ctx, d.SbaVolume));
  } else {
    ctx.Stores.WriteWarnFlag(core::StoWarn::PolisherThroughputLimit, 0);
  }
}

// Expects the inlet silica, the run and the anion volume to be final or nearly so, and may itself
// change the anion volume, safety factor and caustic level. Regenerant amounts therefore belong
// after it.
void CheckPolishingNaohToSilica(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const double Si = d.InletSilica;
  // Without inlet silica in the record, the loading set earlier, as by WorkingBedPass, is kept.
  if (Si > 0) {
    d.SilicaLoading =
        CheckedDiv(d.ServiceFlow / F(u.FlowRateAux) * s.PlantInput.PolishRunMb * Si, polish::Litres(ctx, d.SbaVolume));
  }
  if (polish::ReadyBed(s)) return;
  // The anion bed grows until the loading is 9.5, and the safety factor falls in the same ratio. A
  // loading of 12 on a volume of 1.0 gives a volume of 1.26, and a factor of 0.9 becomes 0.71.
  if (d.SilicaLoading >= 10) {
    d.SbaVolume = d.SilicaLoading * d.SbaVolume / 9.5;
    d.SbaSafetyFactor = d.SbaSafetyFactor * 9.5 / d.SilicaLoading;
    d.SilicaLoading = 9.5;
  }
  PolishModel P = polish::Model(ctx);
  // Without silica on the resin there is no ratio to hold; the level stays as it is.
  if (d.SilicaLoading > 0) {
    // With a unit factor of 1, a level of 60 on a silica loading of 5 is a ratio of 12. If the
    // model asks for at least 15, the level is raised to 15 x 5 = 75.
    d.NaohToSilicaRatio = d.SbaRegenLevel / F(u.RegenLevel) / d.SilicaLoading;
    P.MinNaOHtoSi() = P.f_MinNaOHtoSi(s.RegenInput.RegenTempC);
    if (d.NaohToSilicaRatio < P.MinNaOHtoSi()) {
      d.SbaRegenLevel = P.MinNaOHtoSi() * d.SilicaLoading * F(u.RegenLevel);
    }
  }
  // Warns from about 95% of the silica capacity: at a capacity of 10, from a loading of 9.53. It
  // belongs after the last organic check, which writes the same flag.
  if (d.SilicaLoading * 1.05 >= P.CapSBAtoSI()) ctx.Stores.WriteWarnFlag(core::StoWarn::PolisherThroughputLimit, 1);
}

// The inner loop repeats WorkingBedPass until the organic load holds. The outer loop goes round
// again only for a ready-to-use bed whose capacities, worked back from the volumes, exceed their
// ceilings.
void RunPolishingLoop(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& fw = s.FeedWater;
  const double C = F(u.Concentration);
  const double M = F(u.MinutesUs);
  const double Q = s.PlantInput.NetFlow;
  const double t = s.PlantInput.RunTime;

  d.Co2Load = s.PlantInput.DegasifierPos == core::degasifier::None
                  ? fw.FreeCo2 / 44 * C + (fw.MAlkalinity - fw.PAlkalinity)
                  : s.PlantInput.ResidualCo2 / 44 * C;
  if (s.PlantInput.DegasifierPos == core::degasifier::BeforeSba) d.Co2Load += fw.MAlkalinity - fw.PAlkalinity;
  // Relies on the order of the layout codes: SacSbaAfterWba and the codes above it are taken as
  // layouts behind a WBA bed, so a new code has to keep to that order.
  if (s.PlantConfig.PolishLayout >= core::polish_layout::SacSbaAfterWba) {
    d.CationLoad = SacModel(ctx).NaLeak / 40000 * C;
    d.AnionLoad = fw.Silica / 60 * C + d.Co2Load + d.CationLoad;
  } else {
    d.CationLoad = fw.TotalCations;
    const double A = polish::WorkingBed(s) ? fw.StrongAnions : fw.TotalAnions;
    d.AnionLoad = fw.Silica / 60 * C + A + d.Co2Load;
  }

  d.WaterTemp = fw.TempC;
  // The US captions of the results give this temperature in °F: unset, they read "0 °F".
  d.WaterTempF = fw.TempF;
  s.PlantInput.PolishRunMb = t;
  // The first capacities, which need the loads set above. Beds other than working beds rely on
  // this call, since the passes refresh capacities for a working bed only.
  CalcPolishingCapacities(ctx);
  d.CationShare = polish::Model(ctx).f_PropSACpolish() / 100;
  if (polish::WorkingBed(s)) d.ServiceFlow = Q;

  const double Wc = Regen(ctx, core::StoRegVa::SacGrossAddition);
  const double Wa = Regen(ctx, core::StoRegVa::SbaGrossAddition);
  const float capUnit = u.Capacity;
  d.LoopDone = core::FlagFalse;
  // Counted over the rounds of the outer loop together, so the bound limits the whole calculation
  // and not one round.
  int passes = 0;
  while (!core::IsSet(d.LoopDone)) {
    if (polish::WorkingBed(s)) CalcPolishingCapacities(ctx);
    d.PassDone = core::FlagFalse;
    while (!core::IsSet(d.PassDone)) {
      if (++passes > polish::kMaxPasses) {
        polish::NoteLoopBound(ctx);
        // Both flags are set so that both loops end. The vessel is still sized on the last volumes
        // before the outer loop breaks.
        d.PassDone = core::FlagTrue;
        d.LoopDone = core::FlagTrue;
        break;
      }
      WorkingBedPass(ctx);
    }
    SizeMixedBedVessel(ctx);
    if (core::IsSet(d.LoopDone)) break;
    if (!polish::ReadyBed(s)) break;
    const bool cationHolds = Single(d.SacCapacity) <= Single(1300 * F(capUnit));
    const bool anionHolds = Single(d.SbaCapacity) <= Single(900 * F(capUnit));
    // Custom volumes come back at every pass: their capacities follow from them.
    if ((cationHolds && anionHolds) || (CustomCation(ctx) && CustomAnion(ctx))) break;
    // The capacity is set to its ceiling and the volume recomputed for the same load, so a demand
    // of 1560 on a volume of 1.0 becomes 1300 on 1.2. A volume fixed by the engineer is not
    // overwritten.
    if (!cationHolds && !CustomCation(ctx)) {
      d.SacCapacity = 1300 * F(capUnit);
      d.SacVolume = CheckedDiv((M * d.ServiceFlow * s.PlantInput.PolishRunMb + Wc) * d.CationLoad, d.SacCapacity);
    }
    if (!anionHolds && !CustomAnion(ctx)) {
      d.SbaCapacity = 900 * F(capUnit);
      d.SbaVolume = CheckedDiv((M * Q * t + Wa) * d.AnionLoad, d.SbaCapacity);
    }
  }
  d.LoopDone = core::FlagTrue;
}

void DesignPolishing(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  // Results of an earlier design must not carry over into this one. Custom mode keeps them,
  // because a volume or run the engineer did not enter is taken from the record.
  if (!polish::CustomVolumes(s)) {
    d.SacVolume = d.SbaVolume = d.SacCapacity = d.SbaCapacity = d.SilicaLoading = 0;
    d.LeadSacVolume = d.SepSbaVolume = d.TrailSacVolume = d.InletSilica = 0;
  }
  const std::int16_t process = s.RunState.ProcessCode;
  // The two UPW processes return here, before the refusal of ready beds and before the volumes and
  // throughput are stored.
  if (process == core::process::UpwFinalLoop) {
    SizeUpwLoopVessel(ctx);
    return;
  }
  if (process == core::process::UpwSilicaBoron) {
    UpwSilicaBed(ctx);
    SizeUpwLoopVessel(ctx);
    return;
  }
  // Placed before the sizing, so a refused combination stops before volumes are computed for it.
  RefuseReadyBedPair(ctx);
  if (process == core::process::CondensatePolishing) {
    d.ServiceFlow = s.PlantInput.NetFlow;
    SetPolishingRegenLevels(ctx);
  } else if (s.PlantConfig.CationRegenSys == core::regen::WorkingMixedBed) {
    if (polish::WorkingBed(s) || process == core::process::DiPolishing) {
      WorkingBedParameters(ctx);
      RunPolishingLoop(ctx);
      // Set once the loop has come through, so the next dialogs open with the stored entries.
      d.ParamsKnown = core::FlagTrue;
    }
  } else {
    PolisherAfterDemineralisation(ctx);
  }
  StoreVolumesAndThroughput(ctx);
}

// The volume comes from the gross flow and the design flow per volume; the run follows from how
// long the capacity lasts against the sodium that leaks from the line.
void DesignCationPolisher(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  PolishModel P = polish::Model(ctx);
  const double C = F(u.Concentration);
  const double M = F(u.MinutesUs);
  const double G = Regen(ctx, core::StoRegVa::GrossFlowRate);
  const bool custom = polish::CustomVolumes(s);

  // The polisher holds cation resin only: an anion bed of an earlier design must not reach its
  // rinse and free-volume waters.
  d.SbaVolume = d.SbaCapacity = d.CausticAmount = 0;
  d.WaterTemp = s.FeedWater.TempC;
  d.WaterTempF = s.FeedWater.TempF;
  d.PolisherCapacity = Single(P.f_Cap_PoLish());
  const double customCapacity = polish::Custom(ctx, core::StoCusPz::PolishSbaCapacity);
  if (custom && customCapacity > 0) d.PolisherCapacity = Single(customCapacity);
  const std::int16_t layout = s.PlantConfig.PolishLayout;
  if (layout == core::polish_layout::SacSbaAfterWba || layout == core::polish_layout::MixedBedAfterWba) {
    d.AnionRinseSodium = 0;
  } else {
    // Sodium from rinsing the anion beds of the line, in proportion to their joint resin volume.
    // It is added to the cation load below, and is 0 in the layouts behind a WBA bed.
    d.AnionRinseSodium =
        Single((Regen(ctx, core::StoRegVa::WbaResinVolume) + Regen(ctx, core::StoRegVa::SbaResinVolume)) *
               (F(u.BedVolumes) * 2 * 10 * C));
  }
  // An amount for one run of the line, not a concentration, since the leakage is multiplied by the
  // SAC throughput.
  d.CationLoad = SacModel(ctx).NaLeak / 40000 * C * Regen(ctx, core::StoRegVa::SacThroughput) + F(d.AnionRinseSodium);
  d.DesignBvh = s.PlantInput.PolishMaxFlow > 0 ? s.PlantInput.PolishMaxFlow : P.f_Bvh_PoLish();
  d.SacVolume = CheckedDiv(G, d.DesignBvh);
  // Capacity times volume over the load is the number of line runs one polisher charge lasts. With
  // unit factors of 1, capacity 1000, volume 2 and load 400 give 5 runs; at 20 hours and a gross
  // flow of 50 that is a throughput of 5000.
  d.GrossThroughput = M * G * (CheckedDiv(F(d.PolisherCapacity) * d.SacVolume, d.CationLoad) * s.PlantInput.RunTime);
  if (!custom && ctx.Stores.ReadCustomValue(core::StoCusPz::PolishSbaCapacity) == 0) {
    // The run is held to 2160 hours, which is 90 days. The capacity falls in the same ratio, so it
    // still matches the throughput: a run of 4320 hours halves it. An entered capacity is left
    // alone.
    const double run = CheckedDiv(CheckedDiv(d.GrossThroughput, G), M);
    if (run > 2160) {
      d.PolisherCapacity = Single(F(d.PolisherCapacity) * 2160 / run);
      d.GrossThroughput = 2160 * M * G;
    }
  }
  // The level has to be final before the acid amount is taken from it; in custom mode a positive
  // entry replaces the model's level.
  d.SacRegenLevel = P.f_RegLevSAC_PoLish();
  if (const double level = polish::Custom(ctx, core::StoCusPz::PolishCustom38); custom && level > 0)
    d.SacRegenLevel = level;
  d.AcidAmount = d.SacRegenLevel * d.SacVolume;
  SizePolisherVessel(ctx);
  CalcPolishingRegenVolumes(ctx);
}

}  // namespace plz::design
