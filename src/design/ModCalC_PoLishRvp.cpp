// A mixed bed or polisher pair on its given vessels: installed volumes, loads, the capacity loop
// with its silica, NaOH-to-silica and organics checks, and the pressure drops of every polishing
// vessel.
#include "design/ModCalC_PoLishRvp.h"

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/StoreRecords.h"
#include "design/ModCalC_PoLish.h"
#include "design/PolishCommon.h"
#include "design/SlotModels.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using polish::Rvp;

namespace {

// The water of a run (m3 or US gal) in m3, the basis of the loads per litre of resin.
double RunCubicMetres(const DesignContext& ctx, double run) { return run / F(ctx.State.UnitSystem.WaterVolume); }

}  // namespace

// Prepares a run and then makes it. The order matters: AskWorkingBedParameters fills `d` and the
// model, the swelling factors are stored for RunPolishExisting to divide by, and ParamsKnown is
// set only once the run has returned. With a custom MbRatio the earlier capacities and silica
// loading are left in place here.
void CalcPolishExisting(DesignContext& ctx) {
  PolishRvp& d = Rvp(ctx);
  core::DesignState& s = ctx.State;
  if (!core::IsSet(s.CustomEdit.MbRatio)) {
    d.SacCapacity = 0;
    d.SbaCapacity = 0;
    d.SilicaLoading = 0;
  }
  // The inlet silica of a condensate belongs to that evaluation only.
  d.SilicaIn = 0;
  // The dispatcher has left the installed volumes in ResinVolumesRvp.
  AskWorkingBedParameters(ctx, d);
  PolishModel P = polish::Model(ctx);
  P.SwellingSBA() = P.f_SwellingSBA();
  P.SwellingSAC() = P.f_SwellingSAC();
  RunPolishExisting(ctx);
  d.ParamsKnown = core::FlagTrue;
}

// Turns the installed volumes and the feed water into loads, then repeats capacity, run and checks
// until the checks hold. It expects ResinVolumesRvp, the swelling factors, the levels and the
// safety factors to be set already. Condensate takes its own evaluation and uses nothing below the
// return.
void RunPolishExisting(DesignContext& ctx) {
  core::DesignState& s = ctx.State;
  if (s.RunState.ProcessCode == core::process::CondensatePolishing) {
    CalcCondensatePolishExisting(ctx);
    return;
  }
  PolishRvp& d = Rvp(ctx);
  const auto& fw = s.FeedWater;
  const auto& cfg = s.PlantConfig;
  const double C = F(s.UnitSystem.Concentration);
  PolishModel P = polish::Model(ctx);
  const ResinVolumesRvp& v = ctx.Records.ResinVolumesRvp;
  // A volume given in the swollen H form is brought back by the swelling factor: 120 at a factor
  // of 1.2 counts as 100. Any other form is divided by 1 and stays as it is. The anion resin
  // follows the same rule with its OH form.
  d.SacVolume = CheckedDiv(v.SacVolume, cfg.PolishHForm == core::FlagTrue ? P.SwellingSAC() : 1.0);
  d.SbaVolume = CheckedDiv(v.SbaVolume, cfg.PolishOhForm == core::FlagTrue ? P.SwellingSBA() : 1.0);

  const std::int16_t degasifier = s.PlantInput.DegasifierPos;
  // Without a degasifier the load is the free CO2 plus M minus P alkalinity: 8.8 of CO2 with C = 1
  // and alkalinities of 1.6 and 0.1 give 0.2 + 1.5 = 1.7. With one, the residual CO2 replaces the
  // free CO2, and the alkalinity term is added only for the BeforeSba position.
  if (degasifier == core::degasifier::None) {
    d.Co2Load = fw.FreeCo2 / 44 * C + (fw.MAlkalinity - fw.PAlkalinity);
  } else {
    d.Co2Load = s.PlantInput.ResidualCo2 / 44 * C;
    if (degasifier == core::degasifier::BeforeSba) d.Co2Load += fw.MAlkalinity - fw.PAlkalinity;
  }
  // From this layout on, the cation load is the sodium leak held by the cation model, not the feed
  // water: a leak of 400 with C = 1 gives 0.01. The same amount is added to the anion load. The
  // comparison relies on the order of the layout constants.
  if (cfg.PolishLayout >= core::polish_layout::SacSbaAfterWba) {
    d.CationLoad = SacModel(ctx).NaLeak / 40000 * C;
    d.AnionLoad = fw.Silica / 60 * C + d.Co2Load + d.CationLoad;
  } else {
    d.CationLoad = fw.TotalCations;
    d.AnionLoad = fw.Silica / 60 * C + (polish::WorkingBed(s) ? fw.StrongAnions : fw.TotalAnions) + d.Co2Load;
  }
  d.WaterTemp = fw.TempC;
  // The US captions of the results give this temperature in °F: unset, they read "0 °F".
  d.WaterTempF = fw.TempF;
  d.ServiceFlow = s.PlantInput.NetFlow;

  // Cleared before the loop, since a flag left from an earlier run would skip it altogether.
  d.LoopDone = core::FlagFalse;
  // A failed check lowers SbaSafetyFactor, so the next pass starts from a smaller anion capacity.
  // At kMaxPasses the loop stops with a note, and the figures of the last pass stand.
  for (int pass = 0; !core::IsSet(d.LoopDone); ++pass) {
    if (pass == polish::kMaxPasses) {
      polish::NoteLoopBound(ctx);
      break;
    }
    CalcPolishCapacitiesExisting(ctx);
    d.CationRun = CheckedDiv(d.SacCapacity * d.SacVolume, d.CationLoad);
    d.AnionRun = CheckedDiv(d.SbaCapacity * d.SbaVolume, d.AnionLoad);
    // Both resins are exhausted together, so the shorter run governs and the other capacity drops
    // to what is really used. Cation 1.0 × 100 / 2 = 50 against anion 0.5 × 150 / 3 = 25 gives a
    // run of 25 and a cation capacity of 25 × 2 / 100 = 0.5.
    if (d.CationRun >= d.AnionRun) {
      d.CationRun = d.AnionRun;
      d.SacCapacity = CheckedDiv(d.AnionRun * d.CationLoad, d.SacVolume);
    } else {
      d.AnionRun = d.CationRun;
      d.SbaCapacity = CheckedDiv(d.CationRun * d.AnionLoad, d.SbaVolume);
    }
    // Must follow the balancing above, because it takes the governing run.
    d.SilicaLoading = CheckedDiv(RunCubicMetres(ctx, d.AnionRun) * fw.Silica, polish::Litres(ctx, d.SbaVolume));
    if (cfg.CationRegenSys != core::regen::WorkingMixedBed) CheckPolishNaohToSilicaExisting(ctx);
    d.AcidAmount = d.SacRegenLevel * d.SacVolume;
    d.CausticAmount = d.SbaRegenLevel * d.SbaVolume;
    CheckPolishOrganicsExisting(ctx);
    // A ready-to-use bed ends after its first pass, whatever the checks return.
    if (polish::ReadyBed(s)) {
      d.LoopDone = core::FlagTrue;
    } else {
      // Both checks are called before their results are combined; joined directly with &&, a
      // failed organics check would keep the silica check from running.
      const std::int16_t organics = CheckPolishOrganicsExisting(ctx);
      const std::int16_t silica = CheckPolishNaohToSilicaExisting(ctx);
      if (organics == core::FlagTrue && silica == core::FlagTrue) d.LoopDone = core::FlagTrue;
    }
  }
  CheckPolishPressureDropsExisting(ctx);
}

// Each capacity is a base value for the regeneration level, multiplied by water-quality factors,
// the safety factor and `w`. The anion side needs AnionLoad and Co2Load from RunPolishExisting,
// since its factors work on percentages of that load.
void CalcPolishCapacitiesExisting(DesignContext& ctx) {
  PolishRvp& d = Rvp(ctx);
  core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  float w = 1;
  // The stored coefficient applies to working beds and the MixedBed layout; ready beds and the
  // other layouts keep 1.
  if (polish::WorkingBed(s) || s.PlantConfig.PolishLayout == core::polish_layout::MixedBed) {
    w = polish::ReadyBed(s) ? 1.0F : polish::Single(ctx.Stores.ReadDefaultValue(core::Defaults::WorkingMbCoefficient));
  }
  auto& sac = SacModel(ctx);
  const double L = d.SacRegenLevel;
  d.SacBaseCapacity = sac.f_BaseCapSAC(L, fw.SodiumPct, fw.AlkalinityPct);
  d.SacCapacity = d.SacBaseCapacity * sac.f_kSAC1(fw.SodiumPct, L) * sac.f_kSAC2(fw.AlkalinityPct, fw.SodiumPct, L) *
                  sac.f_kSAC5(fw.SodiumPct) * d.SacSafetyFactor * F(w);

  auto& sba = SbaModel(ctx);
  const double C = F(s.UnitSystem.Concentration);
  const double AL = d.AnionLoad;
  // Silica as a percentage of the anion load: 6 of silica with C = 1 and a load of 2 gives 0.1 ×
  // 100 / 2 = 5.
  double pSi = CheckedDiv(fw.Silica / 60 * C * 100, AL);
  double pCo2 = CheckedDiv(d.Co2Load * 100, AL);
  // Behind a scavenger the sulfate counts as chloride: 1.0 chloride and 0.5 sulfate in a load of 3
  // make 50 %, not 33 %.
  const double chloride = fw.Chloride + (core::scavenger::IsPlaced(s.PlantConfig.ScavengerPos) ? fw.Sulfate : 0);
  const double pCl = CheckedDiv(100 * chloride, AL);
  const double pNo3 = CheckedDiv(fw.Nitrate * 100, AL);
  d.SbaBaseCapacity = sba.f_BaseCapSBA(d.SbaRegenLevel, pSi);
  // A type-2 resin rates its chloride factor with the level, as the new design does.
  const double k2 = sba.TypeSBA == core::sba_type::Type2 ? sba.f_kSBA2(pCl, d.SbaRegenLevel) : sba.f_kSBA2(pCl);
  d.SbaCapacity =
      d.SbaBaseCapacity * sba.f_kSBA1(pCo2) * k2 * sba.f_kSBA3(pNo3) * sba.f_kSBA4(pSi) * d.SbaSafetyFactor * F(w);
}

// Returns FlagTrue when the organics fit on the anion resin; otherwise it lowers SbaSafetyFactor
// and returns FlagFalse.
std::int16_t CheckPolishOrganicsExisting(DesignContext& ctx) {
  PolishRvp& d = Rvp(ctx);
  core::DesignState& s = ctx.State;
  // The scavenger of the given plant, if any, takes its share of the organics first.
  const float X = polish::Single((100 - ctx.Records.ScavengerRvp.OrganicsRemoval) * s.FeedWater.OrganicsPolar / 100);
  // With 4 of organics left after the scavenger, 50 % removal, a run of 1000 m3 and 500 litres of
  // resin, the load is 4 per litre.
  d.SbaOrganicLoad =
      CheckedDiv(RunCubicMetres(ctx, d.AnionRun) * F(X) * d.OrganicsRemoval / 100, polish::Litres(ctx, d.SbaVolume));
  // Placed after the load, so that a working mixed bed still reports it, though it is not held to
  // the limit.
  if (s.PlantConfig.CationRegenSys == core::regen::WorkingMixedBed) return core::FlagTrue;
  PolishModel P = polish::Model(ctx);
  P.MaxOrgSBAMB() = SbaModel(ctx).f_MaxOrgSBA();
  if (d.SbaOrganicLoad > P.MaxOrgSBAMB()) {
    // Scales the factor by limit over load: a limit of 3, a load of 4 and a factor of 0.8 give
    // 0.6.
    d.SbaSafetyFactor = P.MaxOrgSBAMB() * d.SbaSafetyFactor / d.SbaOrganicLoad;
    return core::FlagFalse;
  }
  return core::FlagTrue;
}

// Holds two conditions, a ceiling on the silica loading and a smallest NaOH-to-silica ratio.
// Either can lower SbaSafetyFactor, and both can do so in one call.
std::int16_t CheckPolishNaohToSilicaExisting(DesignContext& ctx) {
  PolishRvp& d = Rvp(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  std::int16_t result = core::FlagTrue;
  // The condensate's own silica, as the new design weighs it: silica of the run per litre.
  if (d.SilicaIn > 0) {
    d.SilicaLoading = CheckedDiv(RunCubicMetres(ctx, d.AnionRun) * d.SilicaIn, polish::Litres(ctx, d.SbaVolume));
  }
  // A loading of exactly 10 already fails, so the correction aims at 9.5, below the limit. A
  // loading of 19 turns a factor of 0.8 into 0.4, and the ratio below is then taken at 9.5.
  if (d.SilicaLoading >= 10) {
    d.SbaSafetyFactor = d.SbaSafetyFactor * 9.5 / d.SilicaLoading;
    d.SilicaLoading = 9.5;
    result = core::FlagFalse;
  }
  // Without silica on the resin there is no ratio to hold.
  if (!(d.SilicaLoading > 0)) return result;
  d.NaohToSilicaRatio = d.SbaRegenLevel / F(u.RegenLevel) / d.SilicaLoading;
  // The ready-to-use and UPW beds have no smallest ratio: their comparison is skipped.
  double minimum = 0;
  const bool known = core::SkipOnFailure(ctx.Host.Skips(), [&] {
    PolishModel P = polish::Model(ctx);
    minimum = P.MinNaOHtoSi() = P.f_MinNaOHtoSi(s.RegenInput.RegenTempC);
  });
  if (known && d.NaohToSilicaRatio < minimum) {
    // Less capacity means less silica per litre and a higher ratio: 15 against a minimum of 20
    // turns a factor of 0.8 into 0.6.
    d.SbaSafetyFactor = d.NaohToSilicaRatio * d.SbaSafetyFactor / minimum;
    result = core::FlagFalse;
  }
  return result;
}

// Compares the pressure drop of each vessel in the configuration with its resin's maximum and
// raises a warning flag when it is exceeded; no vessel is resized. WaterTemp, ServiceFlow, the
// volumes and the stored areas must be in place.
void CheckPolishPressureDropsExisting(DesignContext& ctx) {
  PolishRvp& d = Rvp(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const std::int16_t layout = s.PlantConfig.PolishLayout;
  const bool condensate = polish::Condensate(s);
  namespace z = core::StoSizVa;
  namespace w = core::StoWarn;
  d.Viscosity = core::CalcWaterViscosity(d.WaterTemp);
  // The resin model gives a drop per metre of bed, so the depth is first converted to metres;
  // viscosity and the pressure unit are applied last.
  auto drop = [&](double gradient, double depth) {
    return gradient * depth / F(u.Length) * d.Viscosity * F(u.Pressure);
  };
  // Depth and velocity of a vessel; a vessel without an area raises, and its check is skipped.
  auto bed = [&](double volume, std::int16_t areaRecord, double& depth, double& velocity) {
    const double area = ctx.Stores.ReadSizeValue(areaRecord);
    depth = CheckedDiv(volume, area);
    velocity = CheckedDiv(d.ServiceFlow, area);
  };
  polish::Steps steps(ctx);
  if (s.PlantConfig.CationRegenSys == core::regen::WorkingMixedBed ||
      (condensate && layout < core::polish_layout::SacSbaSac)) {
    // Cleared outside the step, so an old warning disappears even when the step itself is skipped.
    ctx.Stores.WriteWarnFlag(w::MbPressureDropHigh, 0);
    steps.Do([&] {
      PolishModel P = polish::Model(ctx);
      bed(d.SacVolume + d.SbaVolume, z::MbArea, d.MbBedDepth, d.MbVelocity);
      P.DpMB() = drop(P.f_DpMB(d.MbVelocity), d.MbBedDepth);
      if (P.DpMB() > P.f_MaxDpMB()) ctx.Stores.WriteWarnFlag(w::MbPressureDropHigh, 1);
    });
  }
  // The layout ranges overlap: a condensate SacMixedBed plant has both its mixed bed and this lead
  // cation vessel checked.
  if (condensate && layout >= core::polish_layout::SacMixedBed) {
    steps.Do([&] {
      auto& S = SacModel(ctx);
      bed(d.LeadSacVolume, z::PolishSacArea, d.LeadSacBedDepth, d.LeadSacVelocity);
      S.DpSAC = drop(S.f_DpSAC(d.LeadSacVelocity), d.LeadSacBedDepth);
      if (S.DpSAC > S.f_MaxDpSAC()) ctx.Stores.WriteWarnFlag(w::PolishSac1PressureDropHigh, 1);
    });
  }
  if (condensate && layout == core::polish_layout::SacSbaSac) {
    steps.Do([&] {
      auto& A = SbaModel(ctx);
      bed(d.SepSbaVolume, z::PolishSbaArea, d.SepSbaBedDepth, d.SbaVelocity);
      A.DpSBA = drop(A.f_DpSBA(d.SbaVelocity), d.SepSbaBedDepth);
      if (A.DpSBA > A.f_MaxDpSBA()) ctx.Stores.WriteWarnFlag(w::PolishSbaPressureDropHigh, 1);
    });
    steps.Do([&] {
      auto& S = SacModel(ctx);
      bed(d.TrailSacVolume, z::PolishVessel2Area, d.TrailSacBedDepth, d.TrailSacVelocity);
      // Kept in the record, because S.DpSAC already holds the drop of the lead vessel, which
      // shares this model.
      d.TrailSacPressureDrop = drop(S.f_DpSAC(d.TrailSacVelocity), d.TrailSacBedDepth);
      if (d.TrailSacPressureDrop > S.f_MaxDpSAC()) ctx.Stores.WriteWarnFlag(w::PolishSac2PressureDropHigh, 1);
    });
  }
}

}  // namespace plz::design
