// Vessels of the polishing stage and their pressure-drop checks.
#include <cmath>
#include <optional>
#include <string>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "design/ModCalC_PoLish.h"
#include "design/PolishCommon.h"
#include "design/SingleColumnShared.h"
#include "design/SlotModels.h"
#include "design/VesselCommon.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using polish::Rec;

namespace {

std::int16_t DesignedLayout(const DesignContext& ctx) { return polish::MbLayout(ctx.State); }

// Diameter from a volume and a depth in m, in the engineer's length unit.
double BedDiameter(const DesignContext& ctx, double volume, double depth) {
  // The volume is brought to m3 and the depth is in m, so the root is in metres until the last
  // factor. A depth in feet passed here would give a wrong diameter.
  const auto& u = ctx.State.UnitSystem;
  return core::CheckedSqrt(CheckedDiv(4 * volume * F(u.Ft3ToM3), kPi * depth)) * F(u.Length);
}

// Internal area of a vessel, with the wall thickness left in the record.
double AreaOf(DesignContext& ctx, double diameter) {
  // WallThickness is one field shared by the vessels of the record: each call overwrites it, so it
  // belongs to the vessel measured last. The wall is taken off twice, once for each side, and the
  // area is that of the inner diameter.
  const auto& u = ctx.State.UnitSystem;
  PolishDesign& d = Rec(ctx);
  d.WallThickness = core::GetVesselWallThickness(diameter, ctx.Stores, u);
  const double inner = diameter - 2 * F(u.InchToFt) * d.WallThickness;
  return kPi / 4 * inner * inner;
}

// The condensate velocity limit on a diameter: the vessel widened to the maximum design velocity.
void LimitVelocity(DesignContext& ctx, double flow, double area, double& diameter) {
  // Other processes keep their diameter. With a limit of 125, a flow of 1000 over an area of 7
  // runs at 142.9, so the diameter becomes sqrt(4 * 1000 / 125 / pi) * 1.015 = 3.24. The area is
  // not updated here; the caller has to measure the vessel again.
  if (!polish::Condensate(ctx.State)) return;
  const double given = ctx.State.PlantInput.PolishMaxFlow;
  const double maxVelocity = given > 0 ? given : 125 * F(ctx.State.UnitSystem.Velocity);
  if (CheckedDiv(flow, area) > maxVelocity) {
    diameter = core::CheckedSqrt(4 * flow / maxVelocity / kPi) * 1.015;
  }
}

void Round(DesignContext& ctx, double& diameter) {
  // RoundPolishingDiameter works on WorkDiameter alone, so the value travels through that field
  // and back. WorkDiameter is scratch space and holds whichever diameter was rounded last.
  PolishDesign& d = Rec(ctx);
  d.WorkDiameter = diameter;
  RoundPolishingDiameter(ctx);
  diameter = d.WorkDiameter;
}

// One enlargement step of a diameter that is too small.
void Enlarge(const DesignContext& ctx, double& diameter) {
  // The limit of 1 is in the engineer's own length unit. Metric: 0.95 goes to 1.00 and then to
  // 1.10; US: 0.9 goes to 1.0 and then to 1.5.
  const bool big = diameter >= 1;
  if (Metric(ctx)) {
    diameter += big ? 0.1 : 0.05;
  } else {
    diameter += big ? 0.5 : 0.1;
  }
}

// Cylindrical height from a bed height and a factor.
double CylHeight(const DesignContext& ctx, double height, double k) {
  // The factor k covers the bed and the free space above it: k = 2 leaves as much free height as
  // there is bed. The product is rounded up before it is brought to a whole number, so the order
  // of the two roundings matters.
  const auto& u = ctx.State.UnitSystem;
  return core::RoundHalfUp(core::RoundUpTo25(F(u.ResinVolume) * height * k, Metric(ctx)), 0);
}

// Cylindrical height of an in-situ regenerated condensate vessel with an inert layer.
double InertCylHeight(const DesignContext& ctx, double inertDepth, double swollenHeight) {
  // The height is the sum of the inert layer, the swollen resin and a margin of 0.05 m, with no
  // free-space factor as in CylHeight. Both depths must already be in the engineer's length unit.
  const auto& u = ctx.State.UnitSystem;
  const double raw =
      core::RoundUpTo25(F(u.ResinVolume) * (inertDepth + swollenHeight + 0.05 * F(u.Length)), Metric(ctx));
  // The value goes through its display format first, so the stored height follows the displayed
  // figure. The US format keeps one decimal, which the last rounding then removes.
  const double shown = RoundAsShown(ctx, raw, Metric(ctx) ? "###,##0" : "##0.0");
  return core::RoundHalfUp(shown, 0);
}

void ApplyCustomDiameter(DesignContext& ctx, int stage, double& diameter) {
  // Without the edit flag the host is not asked, and without an answer the calculated diameter
  // stays. A custom diameter is taken unrounded and is a starting value: the checks that follow
  // may still widen it.
  if (!core::IsSet(ctx.State.CustomEdit.Diameters)) return;
  if (std::optional<double> custom = ctx.Host.CustomStageDiameter(stage)) diameter = *custom;
}

// Repeats a sizing pass until its check accepts the vessel; a check that fails on an error ends
// the loop, as does the pass limit.
template <class Pass>
void UntilAccepted(DesignContext& ctx, polish::Steps& steps, Pass&& pass) {
  for (int n = 0;; ++n) {
    if (n == polish::kMaxPasses) {
      polish::NoteLoopBound(ctx);
      return;
    }
    // Stays empty when the pass does not run to its end, which separates an error from a refusal.
    // A refused pass is repeated, so it must have changed the vessel itself; RunCheck does this by
    // enlarging the diameter.
    std::optional<bool> accepted;
    steps.Do([&] { accepted = pass(); });
    if (!accepted || *accepted) return;
  }
}

// Widens a diameter until its vessel fits: `fits` is asked after `measure` recomputed the vessel.
template <class Measure, class Fits>
void WidenUntil(DesignContext& ctx, polish::Steps& steps, double& diameter, Measure&& measure, Fits&& fits,
                bool firstStep) {
  for (int n = 0;; ++n) {
    // Tested after the last widening and before the next measuring, so on this exit the diameter
    // is one step ahead of the area and bed height.
    if (n == polish::kMaxShareSteps) {
      polish::NoteLoopBound(ctx);
      return;
    }
    steps.Do(measure);
    if (steps.If(fits)) return;
    // With `firstStep` the step is fixed, whatever the diameter; otherwise it shrinks below 1.
    // From 0.9 m the first way gives 1.0 and the second 0.95.
    if (firstStep) {
      diameter += Metric(ctx) ? 0.1 : 0.5;
    } else {
      Enlarge(ctx, diameter);
    }
  }
}

// The steps every check shares; returns whether the vessel is accepted, having enlarged its
// diameter when it is not. `velocity` is written before the gradient is asked.
template <class Gradient>
bool RunCheck(DesignContext& ctx, std::int16_t flag, double flow, double area, double tempC, double bedHeight,
              Gradient&& gradient, double& dpOut, double customLimit, double modelLimit, double& limitOut,
              bool warnAtModel, double& diameter, double& velocity, double* velocity2 = nullptr) {
  const auto& u = ctx.State.UnitSystem;
  PolishDesign& d = Rec(ctx);
  // Cleared on every call, so after a sizing loop the flag tells of the last pass and not of the
  // narrower vessels refused before it.
  ctx.Stores.WriteWarnFlag(flag, 0);
  velocity = CheckedDiv(flow, area);
  if (velocity2 != nullptr) *velocity2 = velocity;
  d.Viscosity = core::CalcWaterViscosity(tempC);
  // The gradient counts per metre, so the bed height is brought to metres; viscosity and the
  // pressure unit then scale the product.
  const double dp = gradient(velocity) * bedHeight / F(u.Length) * d.Viscosity * F(u.Pressure);
  dpOut = dp;
  // A custom limit of 0 or less means none was given, and the model's limit applies.
  const double limit = customLimit > 0 ? customLimit : modelLimit;
  limitOut = limit;
  // A limit of 0 or less would widen the vessel for ever.
  if (!(limit > 0)) throw core::CalcError("Invalid procedure call or argument: pressure-drop limit not above 0");
  // Written as a negation so that a pressure drop that is not a number counts as accepted instead
  // of widening the vessel again and again.
  const bool accepted = !(dp > limit);
  if (!accepted) Enlarge(ctx, diameter);
  // Acceptance and warning can use different limits. With a custom limit of 1.5, a model limit of
  // 1.0 and a drop of 1.2, the vessel is accepted without widening; the flag is set when
  // `warnAtModel` is true and stays 0 when it is false.
  if (dp > (warnAtModel ? modelLimit : limit)) ctx.Stores.WriteWarnFlag(flag, 1);
  return accepted;
}

}  // namespace

// The depth grows with the logarithm of the volume in m3 and is returned in metres in both unit
// systems. 5 m3 gives 0.217 * ln 5 + 1.3 = 1.65 m, and 20 m3 gives 0.865 * ln 20 - 0.193 = 2.40 m.
// At the change of branch, 10 m3, both formulas give about 1.80 m, so the depth has no noticeable
// jump there.
double PolishDesignDepth(const DesignContext& ctx, double volume) {
  const auto& u = ctx.State.UnitSystem;
  const double vm = volume * F(u.Ft3ToM3);
  if (volume <= 10 / F(u.Ft3ToM3)) return 0.217 * core::CheckedLog(vm) + 1.3;
  return 0.865 * core::CheckedLog(vm) - 0.193;
}

// Rounds WorkDiameter in place; callers put their diameter there first. Rounding can also go down,
// 1.24 m to 1.2 m, so area, velocity and bed height have to be calculated afterwards from the
// rounded diameter.
void RoundPolishingDiameter(DesignContext& ctx) {
  double& w = Rec(ctx).WorkDiameter;
  if (Metric(ctx)) {
    w = w >= 1 ? core::RoundHalfUp(w, 1) : core::RoundToNearest005(w);
  } else {
    w = core::RoundToNearestHalf(w);
  }
}

// Sizes the vessels in the order of the water path: mixed bed, leading SAC, separate SBA, trailing
// SAC. Each starts from a depth correlation or a fixed depth, is limited in velocity, rounded and
// perhaps replaced by a custom diameter, and is then widened until its pressure-drop check accepts
// it. The resin volumes and loads must be in the record beforehand. For non-condensate beds the
// mixed-bed loop may raise the volumes.
void SizeMixedBedVessel(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& cfg = s.PlantConfig;
  polish::Steps steps(ctx);
  const std::int16_t layout = DesignedLayout(ctx);
  const bool condensate = polish::Condensate(s);
  const bool external = condensate && cfg.CationRegenSys == core::regen::CondensateExternal;
  const bool ready = polish::ReadyBed(s);
  const double L = F(u.Length);

  // Layout 8 has no mixed bed, so no depth of one.
  if (layout != core::polish_layout::SacSbaSac || external) {
    steps.Do([&] { d.MbDesignDepth = PolishDesignDepth(ctx, d.SacVolume + d.SbaVolume); });
  }
  if (external) {
    // Starts as true, so a division that fails also leads to the depth of 1 m. With a velocity
    // factor of 1, a flow of 800 through 10 m3 of resin gives 80, above 75, and the depth becomes
    // 1.0 m in place of the 1.80 m of the correlation.
    bool fast = true;
    steps.Do([&] { fast = CheckedDiv(d.ServiceFlow, d.SacVolume + d.SbaVolume) > 75 * F(u.Velocity); });
    if (fast) d.MbDesignDepth = 1.0;
  }

  if (polish::WorkingBed(s) || layout == core::polish_layout::MixedBed || layout == core::polish_layout::SacMixedBed) {
    steps.Do([&] { d.VesselDiameter = BedDiameter(ctx, d.SacVolume + d.SbaVolume, d.MbDesignDepth); });
    // The permitted depth follows from the diameter just found: a logarithm argument of 2 gives
    // 0.4253 * 0.693 + 1.05 = 1.34 m. A deeper bed is spread over a wider vessel at that depth;
    // MbDesignDepth keeps the uncapped value, and the cap is not calculated again for the new
    // diameter.
    steps.Do([&] { d.MaxBedDepth = 0.4253 * core::CheckedLog(d.VesselDiameter / F(u.LengthMm) / F(u.KiloUs)) + 1.05; });
    if (steps.If([&] { return d.MbDesignDepth > d.MaxBedDepth; })) {
      steps.Do([&] { d.VesselDiameter = BedDiameter(ctx, d.SacVolume + d.SbaVolume, d.MaxBedDepth); });
    }
    steps.Do([&] { d.VesselArea = AreaOf(ctx, d.VesselDiameter); });
    steps.Do([&] { d.Velocity = CheckedDiv(d.ServiceFlow, d.VesselArea); });
    // Needs the area of the step before, and has to precede the rounding, which works on the final
    // calculated diameter. The custom diameter comes last so that neither of them alters it.
    steps.Do([&] { LimitVelocity(ctx, d.ServiceFlow, d.VesselArea, d.VesselDiameter); });
    steps.Do([&] { Round(ctx, d.VesselDiameter); });
    ApplyCustomDiameter(ctx, 6, d.VesselDiameter);

    UntilAccepted(ctx, steps, [&] {
      // The diameter has changed since the last area, by the velocity limit, the rounding, a
      // custom value or the enlargement of a refused pass. The heights below divide by this area.
      steps.Do([&] { d.VesselArea = AreaOf(ctx, d.VesselDiameter); });
      if (!condensate) {
        const bool wb = polish::WorkingBed(s);
        const double T = wb ? s.PlantInput.RunTime : s.PlantInput.PolishRunMb;
        const double Gc = ctx.Stores.ReadRegenValue(core::StoRegVa::SacGrossAddition);
        // A working bed has separate gross additions for its two resins; otherwise the SAC
        // addition serves for both.
        const double Ga = wb ? ctx.Stores.ReadRegenValue(core::StoRegVa::SbaGrossAddition) : Gc;
        const double water = F(u.MinutesUs) * d.ServiceFlow * T;
        // A layer that would be too thin gets more resin, slightly above the threshold so that the
        // next comparison passes. On an area of 1 m2, 0.40 m3 is below 0.45 and becomes 0.46 m3.
        // Widening the vessel can trigger this again, and volumes raised here are not lowered
        // later.
        if (steps.If([&] { return CheckedDiv(d.SacVolume, d.VesselArea) < (ready ? 0.30 : 0.45) * L; })) {
          steps.Do([&] { d.SacVolume = d.VesselArea * (ready ? 0.31 : 0.46) * L; });
          // The load to be removed is unchanged, so the larger volume works at a lower capacity.
          // The volume must be raised first.
          steps.Do([&] { d.SacCapacity = CheckedDiv(d.CationLoad * (Gc + water), d.SacVolume); });
        }
        if (steps.If([&] { return CheckedDiv(d.SbaVolume, d.VesselArea) < 0.45 * L; })) {
          steps.Do([&] { d.SbaVolume = d.VesselArea * 0.46 * L; });
          steps.Do([&] { d.SbaCapacity = CheckedDiv(d.AnionLoad * (Ga + water), d.SbaVolume); });
        }
      }
      PolishModel P = polish::Model(ctx);
      // The swellings are stored in the model before the layer heights read them back.
      steps.Do([&] { P.SwellingSBA() = P.f_SwellingSBA(); });
      steps.Do([&] { P.SwellingSAC() = P.f_SwellingSAC(); });
      steps.Do([&] { d.SacLayerHeight = CheckedDiv(P.SwellingSAC() * d.SacVolume, d.VesselArea); });
      steps.Do([&] { d.SbaLayerHeight = CheckedDiv(P.SwellingSBA() * d.SbaVolume, d.VesselArea); });
      // This minimum applies to the swollen layers, while the resin top-up above compares
      // unswollen volumes. It raises a warning and changes no volume.
      const double hmin = (ready || external) ? 0.35 * L : 0.45 * L;
      steps.Do([&] {
        ctx.Stores.WriteWarnFlag(core::StoWarn::MbResinHeightLow,
                                 d.SacLayerHeight < hmin || d.SbaLayerHeight < hmin ? 1 : 0);
      });
      // The proportion is tested when the user has edited the ratio or the diameters; otherwise
      // the flag is not written here. 3 m3 of SAC in 10 m3 gives 0.30, below 0.34, and sets the
      // flag unless the bed is a ready one.
      if (core::IsSet(s.CustomEdit.MbRatio) || core::IsSet(s.CustomEdit.Diameters)) {
        steps.Do([&] {
          const double r = CheckedDiv(d.SacVolume, d.SacVolume + d.SbaVolume);
          ctx.Stores.WriteWarnFlag(core::StoWarn::MbProportionOutOfRange, ((r >= 0.34 && r <= 0.66) || ready) ? 0 : 1);
        });
      }
      steps.Do([&] { d.BedHeight = d.SacLayerHeight + d.SbaLayerHeight + cfg.InertBufferDepth; });
      // Free height by kind of bed: a bed of 1.2 m gets a cylinder of 1.68 m with external
      // regeneration, 1.5 m as a ready bed and 2.4 m otherwise, before rounding.
      const double k = external ? 1.4 : (ready ? 1.25 : 2.0);
      steps.Do([&] { d.CylindricalHeight = CylHeight(ctx, d.BedHeight, k); });
      // A refusal has already enlarged VesselDiameter, and the next pass starts again from the
      // area.
      return CalcPolishingPressureDrop(ctx, 1);
    });
  }

  // Beyond this point come the vessels with separate resins, which are found in condensate
  // polishing and in the SAC-SBA pair.
  if (!condensate && cfg.PolishLayout != core::polish_layout::SacSba) return;
  const bool pair = cfg.PolishLayout == core::polish_layout::SacSba;
  if (pair) {
    // The pair keeps its resins in the mixed-bed fields; copied here, they can be sized by the
    // same code as the condensate vessels.
    d.LeadSacVolume = d.SacVolume;
    d.SepSbaVolume = d.SbaVolume;
  }
  const bool leadSac = layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac || pair;
  const bool sepSba = layout == core::polish_layout::SacSbaSac || pair;
  const bool trailSac = condensate && layout == core::polish_layout::SacSbaSac;
  // A fixed limit for the widening loops below, apart from the PolishMaxFlow limit that
  // LimitVelocity applies to the first diameter.
  const double vmax = 130 * F(u.Velocity);

  if (leadSac) {
    if (trailSac) {
      steps.Do([&] { SacModel(ctx).InertDepth = SacModel(ctx).f_InertDepth(d.LeadSacDiameter); });
      steps.Do([&] { SbaModel(ctx).InertDepth = SbaModel(ctx).f_InertDepth(d.SepSbaDiameter); });
    }
    // LeadSacBedHeight first holds the design depth in metres; the widening loop below replaces it
    // with the swollen height in the engineer's unit. BedDiameter must therefore run before that
    // loop.
    steps.Do([&] { d.LeadSacBedHeight = PolishDesignDepth(ctx, d.LeadSacVolume); });
    steps.Do([&] { d.LeadSacDiameter = BedDiameter(ctx, d.LeadSacVolume, d.LeadSacBedHeight); });
    steps.Do([&] { d.LeadSacArea = AreaOf(ctx, d.LeadSacDiameter); });
    steps.Do([&] { d.LeadSacVelocity = CheckedDiv(d.ServiceFlow, d.LeadSacArea); });
    steps.Do([&] { LimitVelocity(ctx, d.ServiceFlow, d.LeadSacArea, d.LeadSacDiameter); });
    steps.Do([&] { Round(ctx, d.LeadSacDiameter); });
  }
  if (sepSba) {
    // The SBA vessel keeps its design depth in a field of its own, because the cylinder height
    // further down still needs it after the swollen bed height is known.
    steps.Do([&] { d.SbaDesignDepth = PolishDesignDepth(ctx, d.SepSbaVolume); });
    steps.Do([&] { d.SepSbaDiameter = BedDiameter(ctx, d.SepSbaVolume, d.SbaDesignDepth); });
    steps.Do([&] { d.SepSbaArea = AreaOf(ctx, d.SepSbaDiameter); });
    steps.Do([&] { d.SepSbaVelocity = CheckedDiv(d.ServiceFlow, d.SepSbaArea); });
    steps.Do([&] { LimitVelocity(ctx, d.ServiceFlow, d.SepSbaArea, d.SepSbaDiameter); });
    steps.Do([&] { Round(ctx, d.SepSbaDiameter); });
  }
  if (trailSac) {
    // The trailing vessel starts from a fixed depth in metres instead of the correlation. The
    // value is replaced by the swollen height once the vessel is measured.
    d.TrailSacBedHeight = cfg.CationRegenSys == core::regen::CondensateStrativ ? 1.4 : 1.0;
    steps.Do([&] { d.TrailSacDiameter = BedDiameter(ctx, d.TrailSacVolume, d.TrailSacBedHeight); });
    steps.Do([&] { d.TrailSacArea = AreaOf(ctx, d.TrailSacDiameter); });
    steps.Do([&] { d.TrailSacVelocity = CheckedDiv(d.ServiceFlow, d.TrailSacArea); });
    steps.Do([&] { LimitVelocity(ctx, d.ServiceFlow, d.TrailSacArea, d.TrailSacDiameter); });
    steps.Do([&] { Round(ctx, d.TrailSacDiameter); });
  }
  // The stage numbers differ by plant: the pair uses 6 and 7 for SAC and SBA, while the condensate
  // vessels use 1, 4 and 7. Stage 7 thus means the SBA vessel in one case and the trailing SAC
  // vessel in the other.
  if (pair) {
    ApplyCustomDiameter(ctx, 6, d.LeadSacDiameter);
    ApplyCustomDiameter(ctx, 7, d.SepSbaDiameter);
  } else {
    if (leadSac) ApplyCustomDiameter(ctx, 1, d.LeadSacDiameter);
    if (sepSba) ApplyCustomDiameter(ctx, 4, d.SepSbaDiameter);
    if (trailSac) ApplyCustomDiameter(ctx, 7, d.TrailSacDiameter);
  }

  const bool insituSac = cfg.CationRegenSys == core::regen::CondensateStrativ ||
                         cfg.CationRegenSys == core::regen::CondensatePackedBedFloatingInert;
  if (leadSac) {
    // Two loops work on one diameter. The inner one widens until bed height and velocity are
    // within their limits, the outer one repeats it after each refusal by the pressure drop.
    // Neither makes the diameter smaller, so what one has gained is kept by the other.
    UntilAccepted(ctx, steps, [&] {
      double swelling = 1;
      WidenUntil(
          ctx, steps, d.LeadSacDiameter,
          [&] {
            d.LeadSacArea = AreaOf(ctx, d.LeadSacDiameter);
            // The pair takes its swelling from the polishing model, the condensate vessel from the
            // model in the SAC slot. Both store the result in the model before the bed height uses
            // it.
            if (pair) {
              PolishModel P = polish::Model(ctx);
              P.SwellingSAC() = P.f_SwellingSAC();
              swelling = P.SwellingSAC();
            } else {
              SacModel(ctx).SwellinG = SacModel(ctx).f_Swelling();
              swelling = SacModel(ctx).SwellinG;
            }
            d.LeadSacBedHeight = CheckedDiv(swelling * d.LeadSacVolume, d.LeadSacArea);
          },
          [&] { return d.LeadSacBedHeight <= 2.5 * L && CheckedDiv(d.ServiceFlow, d.LeadSacArea) <= vmax; }, false);
      steps.Do([&] {
        if (cfg.CationRegenSys == core::regen::CondensateExternal || pair) {
          d.LeadSacCylHeight = CylHeight(ctx, d.LeadSacBedHeight, 1.4);
        } else if (insituSac) {
          // The inert layer comes from the model's stored InertDepth, and the swollen height is
          // calculated again with the area the inner loop ended on.
          auto& sac = SacModel(ctx);
          d.LeadSacCylHeight =
              InertCylHeight(ctx, sac.InertDepth, CheckedDiv(sac.SwellinG * d.LeadSacVolume, d.LeadSacArea));
        } else {
          d.LeadSacCylHeight = CylHeight(ctx, d.LeadSacBedHeight, 2);
        }
      });
      // The pair is checked with the polishing model and its mixed-bed limit, the condensate
      // vessel with its own SAC model and limit.
      return pair ? CalcMbLayerPressureDrop(ctx, 1) : CalcPolishingPressureDrop(ctx, 2);
    });
  }
  if (sepSba) {
    const bool insituSba = cfg.AnionRegenSys == core::regen::CondensateStrativ ||
                           cfg.AnionRegenSys == core::regen::CondensatePackedBedFloatingInert;
    UntilAccepted(ctx, steps, [&] {
      // Velocity is the one condition here; the bed height has no upper limit as it has for the
      // SAC vessels. The diameter grows by the fixed step, also below 1.
      WidenUntil(
          ctx, steps, d.SepSbaDiameter,
          [&] {
            d.SepSbaArea = AreaOf(ctx, d.SepSbaDiameter);
            double swelling = 1;
            if (pair) {
              PolishModel P = polish::Model(ctx);
              P.SwellingSBA() = P.f_SwellingSBA();
              swelling = P.SwellingSBA();
            } else {
              SbaModel(ctx).SwellinG = SbaModel(ctx).f_Swelling();
              swelling = SbaModel(ctx).SwellinG;
            }
            d.SepSbaBedHeight = CheckedDiv(swelling * d.SepSbaVolume, d.SepSbaArea);
          },
          [&] { return CheckedDiv(d.ServiceFlow, d.SepSbaArea) <= vmax; }, true);
      steps.Do([&] {
        // The correlation depth is in metres in both unit systems: in feet for the US vessel, which
        // would otherwise stand shorter than its resin.
        const double depth = d.SbaDesignDepth * F(u.Length);
        // External regeneration is read from the cation code for this vessel too, whereas the
        // in-situ systems are recognised by the anion code.
        if (cfg.CationRegenSys == core::regen::CondensateExternal || pair) {
          d.SepSbaCylHeight = CylHeight(ctx, depth, 1.4);
        } else if (insituSba) {
          auto& sba = SbaModel(ctx);
          d.SepSbaCylHeight =
              InertCylHeight(ctx, sba.InertDepth, CheckedDiv(sba.SwellinG * d.SepSbaVolume, d.SepSbaArea));
        } else {
          d.SepSbaCylHeight = CylHeight(ctx, depth, 2);
        }
      });
      return pair ? CalcMbLayerPressureDrop(ctx, 2) : CalcPolishingPressureDrop(ctx, 3);
    });
    if (pair) return;
  }
  if (trailSac) {
    // Shared by the widening loop and the step after it, so both derive area, swelling and bed
    // height in the same way.
    auto measure = [&] {
      d.TrailSacArea = AreaOf(ctx, d.TrailSacDiameter);
      auto& sac = SacModel(ctx);
      sac.SwellinG = sac.f_Swelling();
      d.TrailSacBedHeight = CheckedDiv(sac.SwellinG * d.TrailSacVolume, d.TrailSacArea);
    };
    UntilAccepted(ctx, steps, [&] {
      // The trailing bed is held to 1.5 m, lower than the 2.5 m of the leading one. 3 m3 of
      // swollen resin therefore needs an area of at least 2 m2.
      WidenUntil(
          ctx, steps, d.TrailSacDiameter, measure,
          [&] { return d.TrailSacBedHeight <= 1.5 * L && CheckedDiv(d.ServiceFlow, d.TrailSacArea) <= vmax; }, false);
      // Measured once more because the widening loop can stop at its bound just after enlarging
      // the diameter; area and bed height would then belong to the narrower vessel.
      steps.Do(measure);
      steps.Do([&] {
        if (cfg.CationRegenSys == core::regen::CondensateExternal) {
          d.TrailSacCylHeight = CylHeight(ctx, d.TrailSacBedHeight, 1.3);
        } else if (insituSac) {
          auto& sac = SacModel(ctx);
          // The inert depth is calculated for this diameter and passed on directly, so the
          // InertDepth stored for the leading vessel in the same SAC model stays as it is.
          d.TrailSacCylHeight = InertCylHeight(ctx, sac.f_InertDepth(d.TrailSacDiameter), d.TrailSacBedHeight);
        } else {
          d.TrailSacCylHeight = CylHeight(ctx, d.TrailSacBedHeight, 2);
        }
      });
      return CalcPolishingPressureDrop(ctx, 4);
    });
  }
}

void SizePolisherVessel(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  const auto& u = ctx.State.UnitSystem;
  d.VesselDiameter = core::CheckedSqrt(4 * d.SacVolume * F(u.Ft3ToM3) / (0.9 * kPi)) * F(u.Length);
  Round(ctx, d.VesselDiameter);
  ApplyCustomDiameter(ctx, 6, d.VesselDiameter);
  d.DpWithinLimit = core::FlagFalse;
  PolishModel P = polish::Model(ctx);
  for (int n = 0; !core::IsSet(d.DpWithinLimit); ++n) {
    // On this exit DpWithinLimit stays false, which tells a vessel that ran out of passes from an
    // accepted one.
    if (n == polish::kMaxPasses) {
      polish::NoteLoopBound(ctx);
      return;
    }
    d.VesselArea = AreaOf(ctx, d.VesselDiameter);
    P.SwellinG() = P.f_Swelling();
    d.BedHeight = CheckedDiv(P.SwellinG() * d.SacVolume, d.VesselArea);
    d.CylindricalHeight = CylHeight(ctx, d.BedHeight, 2);
    d.DpWithinLimit = core::ToFlag(CalcMixedBedPressureDrop(ctx));
  }
}

// The resin volume is derived here from flow and Bvh_PoLish, and replaces SacVolume. At a flow of
// 20 and a value of 40 it is 0.5 m3; with a starting depth of 1 m the diameter is sqrt(4 * 0.5 /
// pi) = 0.80 m.
void SizeUpwLoopVessel(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  const auto& u = ctx.State.UnitSystem;
  PolishModel P = polish::Model(ctx);
  d.SacVolume = CheckedDiv(ctx.State.PlantInput.NetFlow, P.Bvh_PoLish());
  d.VesselDiameter = core::CheckedSqrt(4 * d.SacVolume * F(u.Ft3ToM3) / kPi) * F(u.Length);
  Round(ctx, d.VesselDiameter);
  ApplyCustomDiameter(ctx, 6, d.VesselDiameter);
  d.DpWithinLimit = core::FlagFalse;
  for (int n = 0; !core::IsSet(d.DpWithinLimit); ++n) {
    if (n == polish::kMaxPasses) {
      polish::NoteLoopBound(ctx);
      return;
    }
    d.VesselArea = AreaOf(ctx, d.VesselDiameter);
    // The bed height is calculated without swelling, unlike in SizePolisherVessel, and the
    // cylinder gets the smaller factor 1.35.
    d.BedHeight = CheckedDiv(d.SacVolume, d.VesselArea);
    d.CylindricalHeight = CylHeight(ctx, d.BedHeight, 1.35);
    d.DpWithinLimit = core::ToFlag(CalcMixedBedPressureDrop(ctx));
  }
}

// Sizes the regeneration vessels in one pass, without pressure-drop check, velocity limit or
// custom diameter. It writes MbDesignDepth, MaxBedDepth, BedHeight, the layer heights,
// LeadSacBedHeight and SbaDesignDepth, which SizeMixedBedVessel also writes, so the function
// called last decides what these fields hold.
void SizeExternalRegenVessels(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  const auto& u = ctx.State.UnitSystem;
  const std::int16_t layout = DesignedLayout(ctx);
  PolishModel P = polish::Model(ctx);
  if (layout == core::polish_layout::MixedBed || layout == core::polish_layout::SacMixedBed) {
    d.MbDesignDepth = PolishDesignDepth(ctx, d.SacVolume + d.SbaVolume);
    d.ExtMbVesselDiameter = BedDiameter(ctx, d.SacVolume + d.SbaVolume, d.MbDesignDepth);
    // The depth limit has the same form as for the service vessel but other coefficients: a
    // logarithm argument of 2 allows 1.1833 * 0.693 + 1.2 = 2.02 m.
    d.MaxBedDepth = 1.1833 * core::CheckedLog(d.ExtMbVesselDiameter / F(u.LengthMm) / F(u.KiloUs)) + 1.2;
    if (d.MbDesignDepth > d.MaxBedDepth)
      d.ExtMbVesselDiameter = BedDiameter(ctx, d.SacVolume + d.SbaVolume, d.MaxBedDepth);
    // Stored in the model and not just used locally: the cation and anion vessels further down
    // read these swellings back for the layouts with a mixed bed.
    P.SwellingSBA() = P.f_SwellingSBA();
    P.SwellingSAC() = P.f_SwellingSAC();
    Round(ctx, d.ExtMbVesselDiameter);
    d.ExtMbVesselArea = AreaOf(ctx, d.ExtMbVesselDiameter);
    d.SacLayerHeight = CheckedDiv(P.SwellingSAC() * d.SacVolume, d.ExtMbVesselArea);
    d.SbaLayerHeight = CheckedDiv(P.SwellingSBA() * d.SbaVolume, d.ExtMbVesselArea);
    d.BedHeight = d.SacLayerHeight + d.SbaLayerHeight + ctx.State.PlantConfig.InertBufferDepth;
    d.ExtMbVesselHeight = CylHeight(ctx, d.BedHeight, 2);
  }
  if (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac) {
    d.LeadSacBedHeight = PolishDesignDepth(ctx, d.LeadSacVolume);
    d.ExtCationVesselDiameter = BedDiameter(ctx, d.LeadSacVolume, d.LeadSacBedHeight);
    Round(ctx, d.ExtCationVesselDiameter);
    d.ExtCationVesselArea = AreaOf(ctx, d.ExtCationVesselDiameter);
    // With a mixed bed the leading SAC resin takes the swelling stored by the block above, which
    // must have run. The layout of three separate beds has no such value and asks the model in the
    // SAC slot.
    const double swelling = layout == core::polish_layout::SacMixedBed ? P.SwellingSAC() : SacModel(ctx).f_Swelling();
    d.ExtCationVesselHeight = CylHeight(ctx, CheckedDiv(swelling * d.LeadSacVolume, d.ExtCationVesselArea), 2);
  }
  // The SBA resin to regenerate is that of the separate vessel, or else the SBA part of the mixed
  // bed.
  const double V = layout == core::polish_layout::SacSbaSac ? d.SepSbaVolume : d.SbaVolume;
  d.SbaDesignDepth = PolishDesignDepth(ctx, V);
  d.ExtAnionVesselDiameter = BedDiameter(ctx, V, d.SbaDesignDepth);
  Round(ctx, d.ExtAnionVesselDiameter);
  d.ExtAnionVesselArea = AreaOf(ctx, d.ExtAnionVesselDiameter);
  const double swelling = layout == core::polish_layout::SacSbaSac ? SbaModel(ctx).f_Swelling() : P.SwellingSBA();
  d.ExtAnionVesselHeight = CylHeight(ctx, CheckedDiv(swelling * V, d.ExtAnionVesselArea), 2);
}

// The check behind SizePolisherVessel and SizeUpwLoopVessel. True means the vessel is accepted; on
// false VesselDiameter has been enlarged, and the caller must recalculate area and bed height
// before asking again.
bool CalcMixedBedPressureDrop(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  PolishModel P = polish::Model(ctx);
  const std::int16_t process = s.RunState.ProcessCode;
  // The two loop processes run at the net flow; the others use the gross flow rate, which must
  // have been stored before this call.
  const double flow = (process == core::process::UpwFinalLoop || process == core::process::UpwSilicaBoron)
                          ? s.PlantInput.NetFlow
                          : ctx.Stores.ReadRegenValue(core::StoRegVa::GrossFlowRate);
  return RunCheck(
      ctx, core::StoWarn::MbPressureDropHigh, flow, d.VesselArea, s.FeedWater.TempC, d.BedHeight,
      [&](double v) { return P.f_DpMB(v); }, P.DpMB(), ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpMixedBed),
      P.f_MaxDpMB(), P.MaxDpMB(), true, d.VesselDiameter, d.Velocity);
}

// Checks one vessel of the SAC-SBA pair: 1 is SAC, 2 is SBA. Both use the gradient of their own
// resin and have their own custom limit, but share the model's mixed-bed limit. The velocity is
// also copied to d.Velocity, which thus ends with the vessel checked last.
bool CalcMbLayerPressureDrop(DesignContext& ctx, std::int16_t which) {
  PolishDesign& d = Rec(ctx);
  PolishModel P = polish::Model(ctx);
  if (which == 1) {
    return RunCheck(
        ctx, core::StoWarn::PolishSac1PressureDropHigh, d.ServiceFlow, d.LeadSacArea, d.WaterTemp, d.LeadSacBedHeight,
        [&](double v) { return P.f_DpSAC(v); }, P.DpSAC(),
        ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpPolishCation), P.f_MaxDpMB(), P.MaxDpMB(), false,
        d.LeadSacDiameter, d.LeadSacVelocity, &d.Velocity);
  }
  if (which == 2) {
    return RunCheck(
        ctx, core::StoWarn::PolishSbaPressureDropHigh, d.ServiceFlow, d.SepSbaArea, d.WaterTemp, d.SepSbaBedHeight,
        [&](double v) { return P.f_DpSBA(v); }, P.DpSBA(), ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpPolishSba),
        P.f_MaxDpMB(), P.MaxDpMB(), false, d.SepSbaDiameter, d.SepSbaVelocity, &d.Velocity);
  }
  // No vessel is enlarged for another number, so a loop that repeats on false would make no
  // progress with it.
  return false;
}

// Checks vessel 1 (mixed bed), 2 (leading SAC), 3 (separate SBA) or 4 (trailing SAC). False has
// two meanings: the vessel was refused and its diameter enlarged, or the layout has no such vessel
// and nothing changed. Sizing loops should therefore ask for vessels that the layout contains.
bool CalcPolishingPressureDrop(DesignContext& ctx, std::int16_t which) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const std::int16_t layout = DesignedLayout(ctx);
  const bool condensate = polish::Condensate(s);
  const double Q = s.PlantInput.NetFlow;
  switch (which) {
    case 1: {
      if (!(polish::WorkingBed(s) || layout == core::polish_layout::MixedBed ||
            layout == core::polish_layout::SacMixedBed))
        return false;
      PolishModel P = polish::Model(ctx);
      if (polish::WorkingBed(s)) {
        const double M = F(u.MinutesUs);
        const double t = s.PlantInput.RunTime;
        // The water the line itself consumes is spread over the run. With M = 1, a net flow of
        // 100, a run of 10 and an addition of 50, the bed carries (1000 + 50) / 10 = 105.
        // ServiceFlow is overwritten, so later steps see this value.
        d.ServiceFlow = CheckedDiv(M * Q * t + ctx.Stores.ReadRegenValue(core::StoRegVa::LineGrossAddition), M * t);
      }
      return RunCheck(
          ctx, core::StoWarn::MbPressureDropHigh, d.ServiceFlow, d.VesselArea, d.WaterTemp, d.BedHeight,
          [&](double v) { return P.f_DpMB(v); }, P.DpMB(), ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpMixedBed),
          P.f_MaxDpMB(), P.MaxDpMB(), true, d.VesselDiameter, d.Velocity);
    }
    case 2: {
      if (!(condensate && (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac)))
        return false;
      auto& sac = SacModel(ctx);
      // The separate condensate vessels are checked at the net flow and pass 0 as custom limit, so
      // RunCheck uses the limit of the resin model.
      return RunCheck(
          ctx, core::StoWarn::PolishSac1PressureDropHigh, Q, d.LeadSacArea, d.WaterTemp, d.LeadSacBedHeight,
          [&](double v) { return sac.f_DpSAC(v); }, sac.DpSAC, 0, sac.f_MaxDpSAC(), sac.MaxDpSAC, false,
          d.LeadSacDiameter, d.LeadSacVelocity);
    }
    case 3: {
      if (!(condensate && layout == core::polish_layout::SacSbaSac)) return false;
      auto& sba = SbaModel(ctx);
      return RunCheck(
          ctx, core::StoWarn::PolishSbaPressureDropHigh, Q, d.SepSbaArea, d.WaterTemp, d.SepSbaBedHeight,
          [&](double v) { return sba.f_DpSBA(v); }, sba.DpSBA, 0, sba.f_MaxDpSBA(), sba.MaxDpSBA, false,
          d.SepSbaDiameter, d.SepSbaVelocity);
    }
    case 4: {
      if (!(condensate && layout == core::polish_layout::SacSbaSac)) return false;
      auto& sac = SacModel(ctx);
      // Both SAC vessels share the model in the SAC slot. The pressure drop goes to the record
      // instead of sac.DpSAC, which keeps the leading vessel's result.
      return RunCheck(
          ctx, core::StoWarn::PolishSac2PressureDropHigh, Q, d.TrailSacArea, d.WaterTemp, d.TrailSacBedHeight,
          [&](double v) { return sac.f_DpSAC(v); }, d.TrailSacPressureDrop, 0, sac.f_MaxDpSAC(), sac.MaxDpSAC, false,
          d.TrailSacDiameter, d.TrailSacVelocity);
    }
    default: return false;
  }
}

}  // namespace plz::design
