// Condensate polishing on given vessels: loads with and without condenser in-leakage, levels and
// capacities, the run times of the mixed bed, separate SBA and lead SAC, the crud limits, the run
// in case of a condenser leak, and the regeneration water of every polishing vessel.
#include <algorithm>
#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "design/ModCalC_PoLishRvp.h"
#include "design/PolishCommon.h"
#include "design/PolishShared.h"
#include "design/SlotModels.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
using polish::Rvp;

namespace {

std::int16_t PolishLayout(const DesignContext& ctx) { return ctx.State.PlantConfig.PolishLayout; }
// SacMixedBed counts here and in HasLeadSac as well, so code guarded by the two tests runs both
// parts for that layout, while MixedBed and SacSbaSac each pass just one of them.
bool HasMixedBed(std::int16_t layout) {
  return layout == core::polish_layout::MixedBed || layout == core::polish_layout::SacMixedBed;
}
bool HasLeadSac(std::int16_t layout) {
  return layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac;
}

// The custom value of a record while the engineer changed the polishing on the results window.
double CustomLevel(DesignContext& ctx, std::int16_t record) {
  // Zero doubles as "no custom level": the callers take the value only while it is above 0 and
  // otherwise let the resin model work out the level.
  return polish::CustomVolumes(ctx.State) ? polish::Custom(ctx, record) : 0;
}

// The quantities of the run times: F the flow in m3/h, M the flow in the unit of the capacities'
// water, L(V) litres of resin, si the silica basis.
struct RunFactors {
  // Flow, units and silica are read once at construction, so an object doesn't follow later
  // changes to the design. When the flag asks for it, the average silica of the treated water is
  // taken off, which can bring si to zero or below. Callers therefore test si > 0 before they use
  // a silica run.
  explicit RunFactors(DesignContext& ctx) : c(ctx) {
    const auto& u = ctx.State.UnitSystem;
    const double Q = ctx.State.PlantInput.NetFlow;
    Fm = Q / F(u.FlowRateAux);
    M = F(u.MinutesUs) * Q;
    si = Rvp(ctx).SilicaIn;
    if (ctx.Stores.ReadWarnFlag(core::StoWarn::PolishSbaOnSilicaMinusLeak) == 1)
      si -= ctx.State.TreatedWaterSpec.AvgSilica;
  }
  double L(double V) const { return polish::Litres(c, V); }
  // The run a capacity gives a volume against a load, h.
  double CapacityRun(double capacity, double V, double load) const {
    // CapacityRun and Used are inverses for the same load and volume. With capacity 20, V 5, load
    // 2 and M 10 the run is 20 * 5 / 2 / 10 = 5 h, and Used(5, 2, 5) gives 10 * 5 * 2 / 5 = 20
    // again. SilicaRun and SilicaLoad pair up in the same way.
    return CheckedDiv(CheckedDiv(capacity * V, load), M);
  }
  // The run a silica capacity (g/l) gives a volume, h.
  double SilicaRun(double capSi, double V) const { return CheckedDiv(CheckedDiv(capSi * L(V), si), Fm); }
  // Silica taken per run and litre, g/l; none without a silica basis.
  double SilicaLoad(double run, double V) const { return si > 0 ? CheckedDiv(Fm * run * si, L(V)) : 0; }
  // The capacity used in a run, in the unit of the capacities.
  double Used(double run, double load, double V) const { return CheckedDiv(M * run * load, V); }

  DesignContext& c;
  double Fm = 0, M = 0, si = 0;
};

// The design specific flow of a load, at most 100 bed volumes per hour.
double FlowLimit(const DesignContext& ctx, double load) {
  // The limit falls as the load rises: a load of 0.2 concentration units gives 105 - 20 = 85. At
  // 0.05 units or less the cap of 100 takes over.
  return std::min(105 - 100 * load / F(ctx.State.UnitSystem.Concentration), 100.0);
}

// A vessel faster than the limit of its load gets the limit, rounded, in its flag.
void CheckSpecificFlow(DesignContext& ctx, double load, double volume, std::int16_t flag) {
  // The unrounded limit is converted to the plant's flow unit for the comparison, but the flag
  // receives it in bed volumes per hour. Within the limit the flag isn't touched.
  const double limit = FlowLimit(ctx, load);
  const double flow = CheckedDiv(ctx.State.PlantInput.NetFlow, volume);
  if (F(ctx.State.UnitSystem.SpecificFlow) * limit < flow) {
    ctx.Stores.WriteWarnFlag(flag, std::round(limit));
  }
}

// The separate SBA of layout 8; its silica capacity is kept in the record where the class
// declares no field for it.
double SeparateSbaSilicaCapacity(DesignContext& ctx) { return Rvp(ctx).SepSbaSilicaCapacity; }

// Sets the run in the plant input and the capacities used in it. The anion resin gives the first
// answer, by silica or by capacity; in the layout without a lead SAC the cation resin can then
// shorten it. Crud limits come later, in CheckPolishCrudLoadExisting.
void MixedBedRun(DesignContext& ctx, const RunFactors& q) {
  PolishRvp& d = Rvp(ctx);
  core::DesignState& s = ctx.State;
  const std::int16_t layout = PolishLayout(ctx);
  PolishModel P = polish::Model(ctx);
  double& tM = s.PlantInput.PolishRunMb;
  const double Vc = d.SacVolume;
  const double Va = d.SbaVolume;
  const double CL = d.CationLoad;
  const double AL = d.AnionLoad;
  if (ctx.Stores.ReadWarnFlag(core::StoWarn::PolishAtConductivityBreak) != 1) {
    // Without a silica basis the silica run has no meaning: the capacity run stands.
    if (q.si > 0) {
      // The silica run comes first, because the capacity it would use up is what the check below
      // compares with the rated one. If the rated capacity is 20 and the silica run would need 25,
      // the run is recalculated from the 20.
      tM = q.SilicaRun(P.CapSBAtoSI(), Va);
      d.SilicaLoading = q.SilicaLoad(tM, Va);
      d.SbaCapacity = q.Used(tM, AL, Va);
    } else {
      d.SilicaLoading = 0;
    }
    // The missing silica basis is tested first because SbaCapacity hasn't been set for this run in
    // that case. A feed silica of 0.005 or less also leads to the capacity run.
    if (!(q.si > 0) || d.SilicaIn <= 0.005 || d.SbaCapacity > P.BaseCapSBA()) {
      tM = q.CapacityRun(P.BaseCapSBA(), Va, AL);
      d.SbaCapacity = q.Used(tM, AL, Va);
    }
  } else {
    // The conductivity basis is a capacity run, in the capacities' water unit.
    tM = q.CapacityRun(P.BaseCapSBA(), Va, AL);
    d.SbaCapacity = q.Used(tM, AL, Va);
  }
  // The lead SAC is sized on the cation load in this layout, so the cation resin of the mixed bed
  // doesn't limit the run and its used capacity is recorded as 0.
  if (layout == core::polish_layout::SacMixedBed) {
    d.SacCapacity = 0;
    return;
  }
  d.SacCapacity = q.Used(tM, CL, Vc);
  // The cation resin is exhausted first when the anion run would need its full rated capacity or
  // more. With 20 rated and 25 needed, a 10 h run becomes 8 h. The anion capacity and silica
  // loading are then worked out again, since both belong to the shorter run.
  if (d.SacCapacity >= P.BaseCapSAC()) {
    tM = q.CapacityRun(P.BaseCapSAC(), Vc, CL);
    d.SbaCapacity = q.Used(tM, AL, Va);
    d.SacCapacity = P.BaseCapSAC();
    d.SilicaLoading = q.SilicaLoad(tM, Va);
  }
}

// Expects BaseCapSBA to hold the rated capacity, as CalcLeadSacCapacityExisting leaves it. The
// function overwrites that field, so a second call without a new capacity calculation would record
// the used capacity as the rated one.
void SeparateSbaRun(DesignContext& ctx, const RunFactors& q) {
  PolishRvp& d = Rvp(ctx);
  double& tM = ctx.State.PlantInput.PolishRunMb;
  auto& A = SbaModel(ctx);
  const double Vs = d.SepSbaVolume;
  const bool silicaBasis = ctx.Stores.ReadWarnFlag(core::StoWarn::PolishAtConductivityBreak) != 1;
  // Without a silica basis the capacity run stands, as for the mixed bed.
  if (silicaBasis && q.si > 0) {
    tM = q.SilicaRun(SeparateSbaSilicaCapacity(ctx), Vs);
  } else {
    tM = q.CapacityRun(A.BaseCapSBA, Vs, d.AnionLoad);
  }
  // The capacity the run uses replaces the model's; the rated one stays in the record.
  d.SbaBaseCapacity = A.BaseCapSBA;
  d.SbaCapacity = q.Used(tM, d.AnionLoad, Vs);
  // From here on the model holds the used capacity, and the condenser leak run reads it from
  // there. On the silica basis it can differ from the rated value, which the throughput check
  // takes from SbaBaseCapacity.
  A.BaseCapSBA = d.SbaCapacity;
  d.SilicaLoading = q.SilicaLoad(tM, Vs);
}

}  // namespace

// Entry point of the calculation. It copies the feed water into the polishing record, then sets
// silica capacities, regeneration levels and base capacities, and finally calls the three
// calculations at the end. Their order matters: runs need capacities, and the leak run is compared
// with the finished normal run.
void CalcCondensatePolishExisting(DesignContext& ctx) {
  PolishRvp& d = Rvp(ctx);
  core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const std::int16_t layout = PolishLayout(ctx);
  d.ServiceFlow = s.PlantInput.NetFlow;
  d.CationLoad = fw.TotalCations;
  d.AnionLoad = fw.TotalAnions;
  // The leak loads are derived from the normal cation and anion loads, so those two must be set
  // first.
  const polish::LeakLoads leak = polish::CondenserLeakLoads(s, d.CationLoad, d.AnionLoad);
  d.LeakCationLoad = leak.Cation;
  d.LeakAnionLoad = leak.Anion;
  d.SilicaIn = fw.Silica;
  d.SolidsIn = fw.Suspended;
  d.WaterTemp = fw.TempC;
  d.WaterTempF = fw.TempF;

  polish::Steps steps(ctx);
  namespace cp = core::StoCusPz;
  if (layout == core::polish_layout::SacSbaSac) {
    steps.Do([&] {
      auto& A = SbaModel(ctx);
      d.SepSbaSilicaCapacity = A.f_CapSBAtoSI(fw.TempC, d.SilicaIn);
      // The record is filled in either case and is what the later steps read; the model gets a
      // copy only if it has the field.
      if (A.DeclaresCapSBAtoSI()) A.CapSBAtoSI() = d.SepSbaSilicaCapacity;
    });
  } else {
    steps.Do([&] {
      PolishModel P = polish::Model(ctx);
      P.CapSBAtoSI() = P.f_CapSBAtoSI(fw.TempC, d.SilicaIn);
    });
  }
  // The levels of the vessels the layout has; a custom level counts while it is above 0.
  const auto& ct = ctx.Records.CationTrainRvp;
  const auto& at = ctx.Records.AnionTrainRvp;
  if (HasMixedBed(layout)) {
    steps.Do([&] {
      const double l = CustomLevel(ctx, cp::PolishCustom38);
      d.SacRegenLevel = l > 0 ? l : polish::Model(ctx).f_RegLevSAC_PoLish();
    });
    steps.Do([&] {
      const double l = CustomLevel(ctx, cp::PolishCell11Value);
      d.SbaRegenLevel = l > 0 ? l : polish::Model(ctx).f_RegLevSBA_PoLish();
    });
  }
  if (HasLeadSac(layout)) {
    steps.Do([&] {
      const double l = CustomLevel(ctx, cp::PolishRegenDosage);
      auto& S = SacModel(ctx);
      // This level feeds two later results, the base capacity of the SAC and the acid volume of
      // its regeneration, so a custom value changes both the run and the water demand.
      S.RegLevSAC = l > 0 ? l : S.f_RegLevSAC(ct.Efficiency, ct.SodiumShare);
    });
  }
  if (layout == core::polish_layout::SacSbaSac) {
    steps.Do([&] {
      const double l = CustomLevel(ctx, cp::PolishCell10Value);
      auto& A = SbaModel(ctx);
      // The model gets a local copy, so whatever it does with the argument, the silica of the feed
      // water stays as it is.
      double silica = fw.Silica;
      A.RegLevSBA = l > 0 ? l : A.f_RegLevSBA(at.Efficiency, silica);
    });
  }
  // Base capacities depend on the regeneration levels, so these steps must follow the ones that
  // choose between custom and model levels.
  if (HasMixedBed(layout)) {
    steps.Do([&] {
      PolishModel P = polish::Model(ctx);
      P.BaseCapSAC() = P.f_BaseCapSAC(d.SacRegenLevel);
    });
    steps.Do([&] {
      PolishModel P = polish::Model(ctx);
      P.BaseCapSBA() = P.f_BaseCapSBA(d.SbaRegenLevel);
    });
  }
  if (HasLeadSac(layout)) {
    steps.Do([&] {
      const double l = CustomLevel(ctx, cp::PolishCustom42);
      d.LeadSacRegenLevel = l > 0 ? l : SacModel(ctx).f_RegLevSAC(ct.Efficiency, ct.SodiumShare);
    });
  }
  CalcLeadSacCapacityExisting(ctx);
  CalcCondensateRunsExisting(ctx);
  CalcCondenserLeakRunExisting(ctx);
}

// Works out the capacities of the separate resins at their levels, and the leak capacities of the
// SAC. It has to run before the run times are calculated.
void CalcLeadSacCapacityExisting(DesignContext& ctx) {
  PolishRvp& d = Rvp(ctx);
  const auto& fw = ctx.State.FeedWater;
  const std::int16_t layout = PolishLayout(ctx);
  const auto& ct = ctx.Records.CationTrainRvp;
  polish::Steps steps(ctx);
  if (HasLeadSac(layout)) {
    steps.Do([&] { d.LeadSacSpecificFlow = polish::Single(CheckedDiv(d.ServiceFlow, d.LeadSacVolume)); });
    steps.Do([&] {
      auto& S = SacModel(ctx);
      S.BaseCapSAC = S.f_BaseCapSAC(S.RegLevSAC, ct.SodiumShare, fw.PAlkalinity);
    });
    steps.Do([&] {
      auto& S = SacModel(ctx);
      // The flow factor is multiplied into the value the step before has just set. A base of 50
      // and a factor of 0.9 give 45; without the fresh base, a repeated calculation would apply
      // the factor again to 45.
      S.BaseCapSAC = S.f_KBvH(d.LeadSacSpecificFlow) * S.BaseCapSAC;
    });
    steps.Do([&] { SacModel(ctx).CapSACinLeak = SacModel(ctx).f_CapSACinLeak(); });
  }
  if (HasMixedBed(layout)) {
    steps.Do([&] {
      PolishModel P = polish::Model(ctx);
      P.CapSACinLeak() = P.f_CapSACinLeak();
    });
  }
  if (layout == core::polish_layout::SacSbaSac) {
    steps.Do([&] {
      auto& A = SbaModel(ctx);
      double silica = fw.Silica;
      // Restores the rated capacity from the level, which SeparateSbaRun needs because it replaces
      // this field with the used capacity.
      A.BaseCapSBA = A.f_BaseCapSBA(A.RegLevSBA, silica);
    });
  }
}

// Flow checks come first, then the runs, then the crud limit that may shorten them. The
// regeneration water follows because the gross throughput needs the final run, and the flags at
// the end describe the limited results.
void CalcCondensateRunsExisting(DesignContext& ctx) {
  core::SkipOnFailure(ctx.Host.Skips(), [&] {
    PolishRvp& d = Rvp(ctx);
    core::DesignState& s = ctx.State;
    const std::int16_t layout = PolishLayout(ctx);
    namespace w = core::StoWarn;
    if (layout == core::polish_layout::SacSbaSac) {
      CheckSpecificFlow(ctx, d.CationLoad, d.LeadSacVolume, w::SacFlowRateHigh);
      CheckSpecificFlow(ctx, d.AnionLoad, d.SepSbaVolume, w::SbaFlowRateHigh);
    } else if (layout == core::polish_layout::SacMixedBed) {
      CheckSpecificFlow(ctx, d.CationLoad, d.LeadSacVolume, w::SacFlowRateHigh);
      CheckSpecificFlow(ctx, d.AnionLoad, d.SacVolume + d.SbaVolume, w::MbFlowRateHigh);
    } else if (layout == core::polish_layout::MixedBed) {
      // Both resins share one vessel, so the larger load sets the limit and the whole resin volume
      // counts. Loads of 0.2 and 0.3 concentration units would allow 85 and 75, and 75 applies.
      CheckSpecificFlow(ctx, std::max(d.CationLoad, d.AnionLoad), d.SacVolume + d.SbaVolume, w::MbFlowRateHigh);
    }
    const RunFactors q(ctx);
    if (HasMixedBed(layout)) MixedBedRun(ctx, q);
    if (HasLeadSac(layout)) {
      s.PlantInput.PolishRunSac = q.CapacityRun(SacModel(ctx).BaseCapSAC, d.LeadSacVolume, d.CationLoad);
    }
    if (layout == core::polish_layout::SacSbaSac) SeparateSbaRun(ctx, q);
    CheckPolishCrudLoadExisting(ctx);
    CheckPolishPressureDropsExisting(ctx);
    CalcPolishRegenWaterExisting(ctx);
    // With a mixed bed alone its run is also the run time of the plant. It is copied after the
    // crud check so that a shortened run is passed on.
    if (layout == core::polish_layout::MixedBed) s.PlantInput.RunTime = s.PlantInput.PolishRunMb;

    const double G = ctx.Stores.ReadDefaultValue(core::Defaults::MaxCrudLoadFe);
    ctx.Stores.WriteWarnFlag(w::PolisherCrudLimited, 0);
    // The comparison includes equality because the crud check has already cut an excessive load
    // down to G. The flag is 2 for the mixed bed or separate SBA and 1 for the lead SAC; when both
    // are limited, the later write leaves 1.
    if (G <= d.MbSolidsLoad) ctx.Stores.WriteWarnFlag(w::PolisherCrudLimited, 2);
    if (G <= d.LeadSacSolidsLoad) ctx.Stores.WriteWarnFlag(w::PolisherCrudLimited, 1);
    ctx.Stores.WriteWarnFlag(w::PolisherThroughputLimit, 0);
    double capSi = 0, baseCap = 0;
    if (layout == core::polish_layout::SacSbaSac) {
      capSi = SeparateSbaSilicaCapacity(ctx);
      // The rated capacity comes from the record here, because the model's own field has held the
      // used capacity since SeparateSbaRun.
      baseCap = d.SbaBaseCapacity;
    } else {
      PolishModel P = polish::Model(ctx);
      capSi = P.CapSBAtoSI();
      baseCap = P.BaseCapSBA();
    }
    // A value of 1 means the silica loading has reached the silica capacity, and 2 means the used
    // capacity exceeds the rated one. If both apply, 2 remains.
    if (d.SilicaLoading >= capSi) ctx.Stores.WriteWarnFlag(w::PolisherThroughputLimit, 1);
    if (d.SbaCapacity > baseCap) ctx.Stores.WriteWarnFlag(w::PolisherThroughputLimit, 2);
  });
}

// Calculates the solids held per litre of resin over a run and, where that exceeds the default
// maximum, shortens the run. It works directly on the stored run times, so these must already be
// set.
void CheckPolishCrudLoadExisting(DesignContext& ctx) {
  PolishRvp& d = Rvp(ctx);
  core::DesignState& s = ctx.State;
  const std::int16_t layout = PolishLayout(ctx);
  const RunFactors q(ctx);
  double& tS = s.PlantInput.PolishRunSac;
  double& tM = s.PlantInput.PolishRunMb;
  // Cleared so that a layout without a lead SAC doesn't carry an old load into the comparisons
  // here and in the caller.
  d.LeadSacSolidsLoad = 0;
  double numerator = 0, litres = 0;
  if (HasLeadSac(layout)) {
    d.LeadSacSolidsLoad = CheckedDiv(q.Fm * tS * d.SolidsIn * 0.8, q.L(d.LeadSacVolume));
    // The lead SAC holds 80 % of the solids and passes 20 % on. The next vessel holds 80 % of that
    // rest, so 100 g in the feed leave 80 g on the lead SAC and 16 g on the second vessel.
    numerator = q.Fm * tM * d.SolidsIn * 0.2 * 0.8;
    litres = q.L(layout == core::polish_layout::SacMixedBed ? d.SacVolume + d.SbaVolume : d.SepSbaVolume);
  } else {
    numerator = q.Fm * tM * d.SolidsIn * 0.8;
    litres = q.L(d.SacVolume + d.SbaVolume);
  }
  d.MbSolidsLoad = CheckedDiv(numerator, litres);
  const double G = ctx.Stores.ReadDefaultValue(core::Defaults::MaxCrudLoadFe);
  if (G < d.LeadSacSolidsLoad) {
    // Solids load is proportional to the run, so one ratio corrects everything. A limit of 2
    // against a load of 4 gives 0.5, and a 100 h run becomes 50 h. The capacity is scaled too, so
    // that it still matches the shortened run.
    const double r = G / d.LeadSacSolidsLoad;
    tS *= r;
    SacModel(ctx).BaseCapSAC *= r;
    d.LeadSacSolidsLoad = G;
  }
  if (G < d.MbSolidsLoad) {
    const double r = G / d.MbSolidsLoad;
    tM *= r;
    // Silica loading and used capacities also grow in proportion to the run, so they take the same
    // ratio instead of being calculated again.
    d.SilicaLoading *= r;
    d.SacCapacity *= r;
    d.SbaCapacity *= r;
    d.MbSolidsLoad = G;
  }
}

// Compares the runs that the cation and anion resins give at the loads of a condenser leak, and
// stores the result in PolishRunLeak. It needs the normal run as well as the capacities.
void CalcCondenserLeakRunExisting(DesignContext& ctx) {
  core::SkipOnFailure(ctx.Host.Skips(), [&] {
    PolishRvp& d = Rvp(ctx);
    core::DesignState& s = ctx.State;
    const std::int16_t layout = PolishLayout(ctx);
    // The entered leak run, not the one an earlier run of the same design left.
    double& H = s.PlantInput.PolishRunLeak;
    H = s.PlantInput.PolishRunLeakEntered;
    if (ctx.Stores.ReadWarnFlag(core::StoWarn::CondenserLeakRuntimeGiven) == 0) H = 0;
    const RunFactors q(ctx);
    double r1 = 0, r2 = 0;
    const double X = HasLeadSac(layout)
                         ? q.CapacityRun(SacModel(ctx).f_CapSACinLeak(), d.LeadSacVolume, d.LeakCationLoad)
                         : q.CapacityRun(polish::Model(ctx).f_CapSACinLeak(), d.SacVolume, d.LeakCationLoad);
    if (X > H) r1 = X;
    // For the separate SBA this is the capacity the normal run uses, as stored by SeparateSbaRun,
    // while the mixed bed goes by its base capacity.
    const double Y = layout == core::polish_layout::SacSbaSac
                         ? q.CapacityRun(SbaModel(ctx).BaseCapSBA, d.SepSbaVolume, d.LeakAnionLoad)
                         : q.CapacityRun(polish::Model(ctx).BaseCapSBA(), d.SbaVolume, d.LeakAnionLoad);
    if (Y > H) r2 = Y;
    const double tM = s.PlantInput.PolishRunMb;
    if (tM < r1 || tM < r2) {
      H = tM;
    } else {
      // The resin exhausted first ends the leak run. With no entered run, 30 h for cations, 50 h
      // for anions and a normal run of 200 h, the result is 30 h.
      H = r1 < r2 ? r1 : r2;
    }
  });
}

// Adds up the water of one regeneration of the vessels in the layout. The regeneration levels,
// vessel sizes and, for the gross throughput, the final mixed bed run must be known beforehand.
void CalcPolishRegenWaterExisting(DesignContext& ctx) {
  PolishRvp& d = Rvp(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& cfg = s.PlantConfig;
  const std::int16_t layout = PolishLayout(ctx);
  const bool hcl = cfg.AcidType == core::acid::Hcl;
  const double t = F(u.MinutesMetric);
  const double visc = core::CalcWaterViscosity(s.RegenInput.RegenWaterTemp);
  auto size = [&](std::int16_t record) { return ctx.Stores.ReadSizeValue(record); };
  namespace z = core::StoSizVa;

  // The total at the end sums these fields for all layouts, so the ones a layout doesn't fill must
  // be zero or water from an earlier layout would be counted.
  d.MbRegenWater = 0;
  d.SacBackwashWater = d.AcidWater = d.SacDisplacementWater = d.SacRinseWater = 0;
  d.SbaBackwashWater = d.SbaDisplacementWater = d.SbaRinseWater = 0;
  double sbaCaustic = 0;

  if (HasMixedBed(layout)) {
    PolishModel P = polish::Model(ctx);
    const double A = size(z::MbArea);
    const double Vc = d.SacVolume;
    const double Va = d.SbaVolume;
    d.CausticAmount = Va * d.SbaRegenLevel;
    // Dividing by the viscosity at the regeneration water temperature lowers the backwash velocity
    // in cold, more viscous water.
    d.MbBackwashVelocity = CheckedDiv(P.f_BackWashMB(), visc);
    const double BW = polish::BackwashWater(u, A, d.MbBackwashVelocity, 15);
    // An injection without regenerant is skipped: no volume and no time.
    auto inject = [&](double& concentration, double amount, double minMinutes) {
      if (amount > 0) return polish::Inject(ctx, concentration, amount, A, P.f_VelHOH(), minMinutes);
      core::SkipOnFailure(ctx.Host.Skips(), [&] { polish::Inject(ctx, concentration, amount, A, 0, minMinutes); });
      return polish::Injection{};
    };
    // The concentration is passed by reference, so it must be set before the injection, and the
    // record keeps whatever value Inject leaves in it.
    d.CausticConcentration = 5.1;
    const polish::Injection caustic = inject(d.CausticConcentration, d.CausticAmount, 20);
    const double DS = P.f_Displct() * Va;
    double CN = CheckedDiv(caustic.Flow, t) * caustic.Time + DS;
    const double R = P.f_Rinse() * (Vc + Va);
    // SeparateDownflow uses 6.1 for either acid; in the other modes HCl gets 5.1 and any other
    // acid 6.1.
    d.AcidConcentration = cfg.MbRegenMode == core::mb_regen::SeparateDownflow ? 6.1 : (hcl ? 5.1 : 6.1);
    d.AcidAmount = d.SacRegenLevel * Vc;
    const polish::Injection acid =
        inject(d.AcidConcentration, d.AcidAmount, cfg.MbRegenMode == core::mb_regen::SeparateDownflow ? 15 : 20);
    const double DC = P.f_Displct() * Vc;
    double CA = CheckedDiv(acid.Flow, t) * acid.Time + DC;
    // CA and CN are the injection flow over its time plus the displacement, which S also adds on
    // its own. With 6 for the injection part and 4 for displacement, the acid side brings 10 + 4 =
    // 14 besides the acid volume; in Simultaneous mode only the 4 remains.
    if (cfg.MbRegenMode == core::mb_regen::Simultaneous) CA = CN = 0;
    const double S = CA + BW + DC + acid.Volume + R + CN + DS + caustic.Volume;
    d.MbRegenWater = S + polish::MixedBedFreeVolume(u, size(z::MbDiameter), A, size(z::MbCylHeight), Vc + Va);
    d.GrossThroughput = d.ServiceFlow * s.PlantInput.PolishRunMb * F(u.MinutesUs) + d.MbRegenWater;
  }

  if (HasLeadSac(layout)) {
    auto& S = SacModel(ctx);
    const bool sys21 = cfg.CationRegenSys == core::regen::CondensateStrativ;
    // The CondensateStrativ system takes the compaction velocity as it is, whereas the other
    // systems use a backwash velocity corrected for viscosity.
    d.SacBackwashVelocity = sys21 ? S.f_ComPaction() : CheckedDiv(S.f_BackWash(), visc);
    d.SacBackwashWater = polish::BackwashWater(u, size(z::PolishSacArea), d.SacBackwashVelocity, 15);
    d.AcidConcentration = sys21 ? (hcl ? 4 : 5) : (hcl ? 5 : 6);
    d.AcidWater = polish::RegenerantVolume(u, S.RegLevSAC * d.LeadSacVolume, d.AcidConcentration);
    d.SacDisplacementWater = S.f_DisplaceNoRecycl() * d.LeadSacVolume;
    d.SacRinseWater = S.f_Rinse() * d.LeadSacVolume;
    if (layout == core::polish_layout::SacSbaSac) {
      // The trailing SAC shares the velocity, level and acid concentration of the lead SAC and is
      // added to the same totals, so these lines must come after the assignments above.
      d.SacBackwashWater += polish::BackwashWater(u, size(z::PolishVessel2Area), d.SacBackwashVelocity, 15);
      d.AcidWater += polish::RegenerantVolume(u, S.RegLevSAC * d.TrailSacVolume, d.AcidConcentration);
      d.SacDisplacementWater += S.f_DisplaceNoRecycl() * d.TrailSacVolume;
      d.SacRinseWater += S.f_Rinse() * d.TrailSacVolume;

      auto& N = SbaModel(ctx);
      const bool anion21 = cfg.AnionRegenSys == core::regen::CondensateStrativ;
      d.SbaBackwashVelocity = anion21 ? N.f_ComPaction() : CheckedDiv(N.f_BackWash(), visc);
      d.SbaBackwashWater = polish::BackwashWater(u, size(z::PolishSbaArea), d.SbaBackwashVelocity, 15);
      d.CausticConcentration = anion21 ? 4 : 5;
      sbaCaustic = polish::RegenerantVolume(u, N.RegLevSBA * d.SepSbaVolume, d.CausticConcentration);
      d.SbaDisplacementWater = N.f_DisplaceNoRecycl() * d.SepSbaVolume;
      d.SbaRinseWater = N.f_Rinse() * d.SepSbaVolume;
    }
  }

  // The mixed bed enters as one figure that already contains its backwash, regenerants,
  // displacement and rinse. The other terms belong to the separate vessels, so nothing is counted
  // twice between them.
  d.RegenWater = d.SacBackwashWater + d.MbRegenWater + d.AcidWater + d.SacDisplacementWater + d.SacRinseWater +
                 d.SbaBackwashWater + sbaCaustic + d.SbaDisplacementWater + d.SbaRinseWater;
}

}  // namespace plz::design
