// Backwash and regeneration volumes of the polishing stage, with the H/OH balance.
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/StoreRecords.h"
#include "design/ModCalC_PoLish.h"
#include "design/PolishCommon.h"
#include "design/PolishShared.h"
#include "design/SlotModels.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using polish::Rec;

namespace {

using polish::Inject;
using polish::Injection;

// Area and velocity must be in the plant's unit system, which is filled in here; the duration is
// in minutes for either system.
double Backwash(const DesignContext& ctx, double area, double velocity, double minutes) {
  return polish::BackwashWater(ctx.State.UnitSystem, area, velocity, minutes);
}

double RegenerantVolume(const DesignContext& ctx, double amount, double concentration) {
  return polish::RegenerantVolume(ctx.State.UnitSystem, amount, concentration);
}

// Compares the acid and caustic left over after a cycle and, if the plant has no other
// neutralisation, raises the smaller excess to the larger by adding chemical. It changes the
// amounts and regeneration levels in the record, so it has to run before the injection volumes are
// worked out.
void HohBalance(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const NeutralBalance& nb = ctx.Records.NeutralBalance;
  // The water of a cycle in the unit of the loads: m3 x meq/l gives eq, US gal x gr/gal grains.
  const double m = F(u.MinutesUs) * d.ServiceFlow * s.PlantInput.PolishRunMb;
  // With a unit factor of 1, a flow of 50 over a run of 20 h gives m = 1000, and a load of 0.5
  // meq/l then removes 500 eq.
  d.CationEqRemoved = m * d.CationLoad;
  d.AnionEqRemoved = m * d.AnionLoad;
  // Captures by reference and so reads the amounts as they stand at each call. In metric units 20
  // kg of caustic with an equivalent weight of 40 gives 20 x 1000 / 40 = 500 eq applied.
  auto excesses = [&] {
    d.AcidEqApplied = CheckedDiv(d.AcidAmount * 1000, nb.AcidEqWeight);
    d.ExcessAcidEq = d.AcidEqApplied - d.CationEqRemoved;
    d.CausticEqApplied = CheckedDiv(d.CausticAmount * 1000, nb.NaOHEqWeight);
    // The silica term counts towards the caustic excess, so a higher inlet silica means less
    // caustic to add or more acid to balance.
    d.ExcessCausticEq = m * d.InletSilica / 60 * F(u.Concentration) + d.CausticEqApplied - d.AnionEqRemoved;
  };
  excesses();
  // A nonzero setting keeps the amounts as designed. The excesses are already stored, but the two
  // additions keep whatever values they had.
  if (s.RegenInput.Neutralisation != 0) return;
  d.AcidBalanceAddition = 0;
  d.CausticBalanceAddition = 0;
  // Excess acid of 500 eq against excess caustic of 300 eq needs 200 eq more caustic; at an
  // equivalent weight of 40 that is 8 kg. Equal excesses take the other branch and add 0.
  if (d.ExcessAcidEq > d.ExcessCausticEq) {
    d.CausticBalanceAddition = nb.NaOHEqWeight * (d.ExcessAcidEq - d.ExcessCausticEq) / 1000;
    d.CausticAmount += d.CausticBalanceAddition;
    // The level must follow the raised amount, otherwise it would no longer equal amount divided
    // by resin volume.
    d.SbaRegenLevel = CheckedDiv(d.CausticAmount, d.SbaVolume);
  } else {
    d.AcidBalanceAddition = nb.AcidEqWeight * (d.ExcessCausticEq - d.ExcessAcidEq) / 1000;
    d.AcidAmount += d.AcidBalanceAddition;
    d.SacRegenLevel = CheckedDiv(d.AcidAmount, d.SacVolume);
  }
  // Second pass with the raised amount, so that the stored equivalents include the addition and
  // the two excesses come out equal, apart from rounding.
  excesses();
}

}  // namespace

// Works out the waters of regeneration using the service vessels' own areas. More than one block
// can run: a condensate SAC plus mixed bed passes through the first for the bed and the second for
// the lead SAC, both adding to stageWater. Amounts, volumes, areas and the resin models'
// regeneration levels must be set beforehand.
void CalcPolishingRegenVolumes(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& cfg = s.PlantConfig;
  const std::int16_t rawLayout = cfg.PolishLayout;
  const std::int16_t layout = polish::MbLayout(s);
  const bool condensate = polish::Condensate(s);
  const bool hcl = cfg.AcidType == core::acid::Hcl;
  const double MM = F(u.MinutesMetric);

  // The balance is left out for condensate and for raw layouts from Wac to SacMixedBed, both ends
  // included. It comes first because it may raise AcidAmount and CausticAmount, which are injected
  // below.
  if (!condensate && !(rawLayout >= core::polish_layout::Wac && rawLayout <= core::polish_layout::SacMixedBed))
    HohBalance(ctx);
  // Overwrites the input with the feed temperature, and CalcPolishingBackwash reads the same
  // field. Condensate plants keep the value already entered.
  if (!condensate) s.RegenInput.RegenWaterTemp = s.FeedWater.TempC;
  const double mu = core::CalcWaterViscosity(s.RegenInput.RegenWaterTemp);

  // What this call adds to the water of the whole stage, each water once.
  double stageWater = 0;

  if (layout == core::polish_layout::MixedBed || layout == core::polish_layout::Wac ||
      layout == core::polish_layout::Sac || layout == core::polish_layout::SacSbaAfterWba ||
      layout == core::polish_layout::SacMixedBed) {
    PolishModel P = polish::Model(ctx);
    const double A = d.VesselArea;
    const bool mixedBed = layout == core::polish_layout::MixedBed || layout == core::polish_layout::SacMixedBed;
    // Dividing by viscosity slows the backwash in cold, thicker water: a model figure of 10 gives
    // 8 at a viscosity of 1.25.
    d.BackwashVelocity = P.f_BackWashMB() / mu;
    const double Wb = Backwash(ctx, A, d.BackwashVelocity, 15);
    double Vc = 0, Dc = 0, Bc = 0;
    // A single cation resin takes no caustic, so Vc, Dc and Bc stay 0 and add nothing to the sum.
    if (mixedBed) {
      d.CausticConcentration = 5.1;
      const Injection c = Inject(ctx, d.CausticConcentration, d.CausticAmount, A, P.f_VelHOH(), 20);
      Vc = c.Volume;
      Dc = P.f_Displct() * d.SbaVolume;
      Bc = c.Flow * c.Time / MM + Dc;
    }
    const double Wr = P.f_Rinse() * (d.SacVolume + d.SbaVolume);
    // Separate downflow uses 6.1 % for either acid and a 15 minute injection; the other modes use
    // 5.1 % for HCl, 6.1 % otherwise, and 20 minutes.
    d.AcidConcentration = cfg.MbRegenMode == core::mb_regen::SeparateDownflow ? 6.1 : (hcl ? 5.1 : 6.1);
    const Injection a = Inject(ctx, d.AcidConcentration, d.AcidAmount, A, P.f_VelHOH(),
                               cfg.MbRegenMode == core::mb_regen::SeparateDownflow ? 15 : 20);
    const double Da = P.f_Displct() * d.SacVolume;
    double Ba = 0;
    if (mixedBed) Ba = a.Flow * a.Time / MM + Da;
    // Unless acid and caustic run simultaneously, each injection counts a further stream of its
    // flow over its time plus its displacement. Simultaneous regeneration drops both.
    if (cfg.MbRegenMode == core::mb_regen::Simultaneous) Ba = Bc = 0;
    // Free volume of the vessel: ft3 in US units, brought to gallons with the other waters.
    const double Hc = d.CylindricalHeight / F(u.ResinVolume);
    // CylindricalHeight is stored multiplied by the ResinVolume factor, so the division above
    // turns it back into a plain height before the resin volume is set against the vessel.
    const double Wv = polish::MixedBedFreeVolume(u, d.VesselDiameter, A, Hc, d.SacVolume + d.SbaVolume);
    d.RegenWater = Wv + Wb + a.Volume + Da + Ba + Wr + Vc + Dc + Bc;
    if (mixedBed) {
      d.GrossThroughput = d.ServiceFlow * s.PlantInput.PolishRunMb * F(u.MinutesUs) + d.RegenWater;
    } else {
      // Adds to a throughput that must already be in the record, whereas the mixed bed computes
      // its own from flow and run. Repeating the call without resetting it would add the water
      // again.
      d.GrossThroughput += d.RegenWater;
    }
    stageWater += d.RegenWater;
  }

  // For a lead SAC with mixed bed this replaces the AcidConcentration set by the first block,
  // whose injection has already been computed with the old value.
  if (condensate && (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac)) {
    auto& sac = SacModel(ctx);
    const bool strativ = cfg.CationRegenSys == core::regen::CondensateStrativ;
    // The Strativ system uses the model's compaction velocity as it is, without the viscosity
    // correction, and for 3 minutes instead of 15 on the lead bed.
    d.SacBackwashVelocity = strativ ? sac.f_ComPaction() : sac.f_BackWash() / mu;
    d.SacBackwashWater = Backwash(ctx, d.LeadSacArea, d.SacBackwashVelocity, strativ ? 3 : 15);
    d.AcidConcentration = strativ ? (hcl ? 4 : 5) : (hcl ? 5 : 6);
    double Va = RegenerantVolume(ctx, sac.RegLevSAC * d.LeadSacVolume, d.AcidConcentration);
    d.SacDisplacementWater = sac.f_DisplaceNoRecycl() * d.LeadSacVolume;
    d.SacRinseWater = sac.f_Rinse() * d.LeadSacVolume;
    double Vc = 0;
    // The trailing SAC is added to the lead SAC's fields, so these hold the sum for both beds,
    // while the SBA has fields of its own.
    if (layout == core::polish_layout::SacSbaSac) {
      d.SacBackwashWater += Backwash(ctx, d.TrailSacArea, d.SacBackwashVelocity, 15);
      Va += RegenerantVolume(ctx, sac.RegLevSAC * d.TrailSacVolume, d.AcidConcentration);
      d.SacDisplacementWater += sac.f_DisplaceNoRecycl() * d.TrailSacVolume;
      d.SacRinseWater += sac.f_Rinse() * d.TrailSacVolume;
      auto& sba = SbaModel(ctx);
      const bool strativA = cfg.AnionRegenSys == core::regen::CondensateStrativ;
      d.SbaBackwashVelocity = strativA ? sba.f_ComPaction() : sba.f_BackWash() / mu;
      d.SbaBackwashWater = Backwash(ctx, d.SepSbaArea, d.SbaBackwashVelocity, 15);
      d.CausticConcentration = strativA ? 4 : 5;
      Vc = RegenerantVolume(ctx, sba.RegLevSBA * d.SepSbaVolume, d.CausticConcentration);
      d.SbaDisplacementWater = sba.f_DisplaceNoRecycl() * d.SepSbaVolume;
      d.SbaRinseWater = sba.f_Rinse() * d.SepSbaVolume;
      stageWater += d.SbaBackwashWater + Vc + d.SbaDisplacementWater + d.SbaRinseWater;
    }
    stageWater += d.SacBackwashWater + Va + d.SacDisplacementWater + d.SacRinseWater;
  }

  // Tests the raw layout, not the one returned by MbLayout. The resin model must be a regenerable
  // mixed bed, as f_BackWashSAC exists for no other family.
  if (!condensate && rawLayout == core::polish_layout::SacSba) {
    PolishModel P = polish::Model(ctx);
    d.SacBackwashVelocity = P.f_BackWashSAC() / mu;
    d.SacBackwashWater = Backwash(ctx, d.LeadSacArea, d.SacBackwashVelocity, 15);
    P.RegLevSAC_PoLish() = P.f_RegLevSAC_PoLish();
    d.AcidConcentration = hcl ? 5.1 : 6.1;
    // The velocity factor itself is added to the model's speed: 4 becomes 5 where the factor is 1.
    const Injection a = Inject(ctx, d.AcidConcentration, d.AcidAmount, d.LeadSacArea, P.f_VelHOH() + F(u.Velocity), 20);
    d.SacDisplacementWater = P.f_Displct() * d.SacVolume;
    d.SacRinseWater = P.f_Rinse() * d.SacVolume;
    d.SbaBackwashVelocity = P.f_BackWashSBA() / mu;
    d.SbaBackwashWater = Backwash(ctx, d.SepSbaArea, d.SbaBackwashVelocity, 15);
    d.SbaNaohVelocity = P.f_VelHOH() + F(u.Velocity);
    d.CausticConcentration = 5.1;
    const Injection c = Inject(ctx, d.CausticConcentration, d.CausticAmount, d.SepSbaArea, d.SbaNaohVelocity, 20);
    d.SbaDisplacementWater = P.f_Displct() * d.SbaVolume;
    d.SbaRinseWater = P.f_Rinse() * d.SbaVolume;
    stageWater += d.SacBackwashWater + a.Volume + d.SacDisplacementWater + d.SacRinseWater + d.SbaBackwashWater +
                  c.Volume + d.SbaDisplacementWater + d.SbaRinseWater;
  }

  // Replaces the earlier total; a layout that enters none of the blocks leaves 0.
  d.SepRegenWater = stageWater;
}

// Counterpart of CalcPolishingRegenVolumes for regeneration in external vessels, whose areas size
// the backwashes. It overwrites the same fields, SepRegenWater included, so the routine called
// last determines them. RegenWaterTemp is read as it stands, and no H/OH balance is made here.
void CalcPolishingBackwash(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& cfg = s.PlantConfig;
  const std::int16_t layout = polish::MbLayout(s);
  const double mu = core::CalcWaterViscosity(s.RegenInput.RegenWaterTemp);
  const double WV = F(u.WaterVolume);
  double stageWater = 0;

  if (layout == core::polish_layout::MixedBed || layout == core::polish_layout::SacMixedBed) {
    PolishModel P = polish::Model(ctx);
    d.BackwashVelocity = P.f_BackWashMB() / mu;
    const double Wb = Backwash(ctx, d.ExtMbVesselArea, d.BackwashVelocity, 20);
    d.SbaBackwashVelocity = P.f_BackWashSBA() / mu;
    d.SbaBackwashWater = Backwash(ctx, d.ExtAnionVesselArea, d.SbaBackwashVelocity, 15);
    const double Vc = d.CausticAmount * F(u.Mass) / 40 * WV;
    const double Dc = P.f_Displct() * d.SbaVolume;
    d.SbaRinseWater = P.f_Rinse() * d.SbaVolume;
    d.SacBackwashVelocity = P.f_BackWashSAC() / mu;
    d.SacBackwashWater = Backwash(ctx, d.ExtCationVesselArea, d.SacBackwashVelocity, 15);
    double conc = cfg.AcidType == core::acid::Hcl ? 5.1 : 6.1;
    d.AcidConcentration = conc;
    const Injection a = Inject(ctx, d.AcidConcentration, d.AcidAmount, d.VesselArea, P.f_VelHOH(), 20);
    const double Da = P.f_Displct() * d.SacVolume;
    d.SacRinseWater = P.f_Rinse() * d.SacVolume;
    const double Wr = P.f_Rinse() * (d.SacVolume + d.SbaVolume);
    // Takes the separate rinses of both resins as well as Wr, the rinse of the whole bed. This
    // must come before the next block, which replaces SacRinseWater with the lead SAC's.
    d.RegenWater = Da + Wb + a.Volume + Wr + Dc + Vc + d.SacRinseWater + d.SbaRinseWater;
    d.GrossThroughput = d.ServiceFlow * s.PlantInput.PolishRunMb * F(u.MinutesUs) + d.RegenWater;
    // The external anion vessel's backwash is not in the bed's own water; the cation vessel's
    // is, unless a lead SAC takes that vessel over below.
    stageWater += d.RegenWater + d.SbaBackwashWater;
    if (layout == core::polish_layout::MixedBed) stageWater += d.SacBackwashWater;
  }
  if (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac) {
    auto& sac = SacModel(ctx);
    d.SacBackwashVelocity = sac.f_BackWash() / mu;
    d.SacBackwashWater = Backwash(ctx, d.ExtCationVesselArea, d.SacBackwashVelocity, 15);
    d.AcidConcentration = 5.0;
    double Va = sac.RegLevSAC * d.LeadSacVolume * F(u.Mass) / 50 * WV;
    // Uses the displacement figure with recycling, where CalcPolishingRegenVolumes uses the one
    // without.
    d.SacDisplacementWater = sac.f_DisplaceRecycl() * d.LeadSacVolume;
    d.SacRinseWater = sac.f_Rinse() * d.LeadSacVolume;
    if (layout == core::polish_layout::SacSbaSac) {
      // Lead and trailing SAC each count one backwash of the same external cation vessel, so 10
      // for one bed becomes 20.
      d.SacBackwashWater *= 2;
      Va += RegenerantVolume(ctx, sac.RegLevSAC * d.TrailSacVolume, d.AcidConcentration);
      d.SacDisplacementWater += sac.f_DisplaceRecycl() * d.TrailSacVolume;
      d.SacRinseWater += sac.f_Rinse() * d.TrailSacVolume;
      auto& sba = SbaModel(ctx);
      d.SbaBackwashVelocity = sba.f_BackWash() / mu;
      d.SbaBackwashWater = Backwash(ctx, d.ExtAnionVesselArea, d.SbaBackwashVelocity, 15);
      d.CausticConcentration = 5.0;
      const double Vc = RegenerantVolume(ctx, sba.RegLevSBA * d.SepSbaVolume, d.CausticConcentration);
      d.SbaDisplacementWater = sba.f_DisplaceRecycl() * d.SepSbaVolume;
      d.SbaRinseWater = sba.f_Rinse() * d.SepSbaVolume;
      stageWater += d.SbaBackwashWater + Vc + d.SbaDisplacementWater + d.SbaRinseWater;
    }
    stageWater += d.SacBackwashWater + Va + d.SacDisplacementWater + d.SacRinseWater;
  }
  d.SepRegenWater = stageWater;
}

}  // namespace plz::design
