// Condensate polishing: regeneration levels, the two capacity evaluations, the leak capacities and
// the condenser-leak check.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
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
using polish::Single;

namespace {

// The quantities both evaluations work with.
struct Quantities {
  // Copies net flow, silica and iron once, so a later change of the design record does not reach
  // an evaluation already under way. With the silica flag at 1 the anion resin is charged with the
  // inlet silica minus the average treated silica.
  explicit Quantities(DesignContext& c) : ctx(c), u(c.State.UnitSystem) {
    Fl = c.State.PlantInput.NetFlow;
    Fm = Fl / F(u.FlowRateAux);
    const PolishDesign& d = Rec(c);
    s = d.InletSilica;
    if (c.Stores.ReadWarnFlag(core::StoWarn::PolishSbaOnSilicaMinusLeak) == 1) s -= c.State.TreatedWaterSpec.AvgSilica;
    crud = d.InletIron;
  }
  double T(double t) const { return F(u.MinutesUs) * Fl * t; }
  double L(double V) const { return polish::Litres(ctx, V); }
  double M() const { return ctx.Stores.ReadDefaultValue(core::Defaults::MaxCrudLoadFe); }
  // Inverse of Cap: the run after which volume V has taken up cap under the given load. With a
  // unit factor of 1, flow 100, V 10, cap 1 and load 0.002 the run is 10 / 0.2 = 50, and Cap over
  // a run of 50 gives 100 x 50 x 0.002 / 10 = 1 again.
  double R(double V, double cap, double load) const { return CheckedDiv(V * cap, load * F(u.MinutesUs) * Fl); }
  // The same three-way relation for silica, per litre of resin: Rsi gives the run, SiL the loading
  // after a run, and Vsi the volume whose loading after run t is exactly capSi.
  double Rsi(double V, double capSi) const { return CheckedDiv(L(V) * capSi, s * Fm); }
  double SiL(double V, double t) const { return CheckedDiv(s * Fm * t, L(V)); }
  double Cap(double V, double t, double load) const { return CheckedDiv(T(t) * load, V); }
  double Vsi(double t, double capSi) const {
    return CheckedDiv(s * Fm * t * F(u.LitreToFt3), capSi * F(u.ResinVolume));
  }
  // Crud per litre of resin after run t. The factor k is 1 for the bed that meets the condensate
  // first and 0.2 for a bed behind the lead SAC.
  double SL(double V, double t, double k) const { return CheckedDiv(Fm * t * crud * k * 0.8, L(V)); }

  DesignContext& ctx;
  const core::UnitSystem& u;
  double Fl = 0, Fm = 0, s = 0, crud = 0;
};

// The design specific flow of a load: 105 - 100 x load / C bed volumes per hour, at most 100.
double LoadRule(const DesignContext& ctx, double load) {
  // There is no lower limit here, so the callers apply their own floor of 20. A load of half C
  // gives 105 - 50 = 55; a load equal to C gives 5, which the callers raise to 20.
  return std::min(105 - 100 * load / F(ctx.State.UnitSystem.Concentration), 100.0);
}

bool AtConductivityBreak(DesignContext& ctx) {
  return ctx.Stores.ReadWarnFlag(core::StoWarn::PolishAtConductivityBreak) != 0;
}

// Custom volumes 30 to 32 count only while the engineer changed the polishing volumes.
double CustomVolume(DesignContext& ctx, std::int16_t record) {
  // Zero means that no custom volume applies, so callers test for a value above 0 before they
  // replace the calculated volume.
  return polish::CustomVolumes(ctx.State) ? polish::Custom(ctx, record) : 0;
}

// The lead SAC check: true when the actual specific flow is more than 5 % off QL; QL then follows.
bool LeadSacAsksPass(PolishDesign& d, double flow) {
  // The flow matters because CalcCapSacInLeak corrects the SAC capacity with it, so a changed flow
  // needs another pass. With QL 50, flow 100 and volume 1.8 the actual figure is 55.6; the
  // difference of 5.6 exceeds 2.5, so QL becomes 55.6 and a pass is asked for. Exactly 5 % off
  // does not ask.
  const float actual = Single(CheckedDiv(flow, d.LeadSacVolume));
  const float ql = d.LeadSacSpecificFlow;
  if (std::fabs(ql - actual) > ql * 5.0F / 100.0F) {
    d.LeadSacSpecificFlow = actual;
    return true;
  }
  return false;
}

// The closing stage both evaluations share: external vessels, regeneration amounts and waters,
// the resin for the regeneration water's ions, the vessels again and the leak check.
void ClosingStage(DesignContext& ctx, const Quantities& q, bool everyLayout) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const std::int16_t layout = polish::MbLayout(s);
  PolishModel P = polish::Model(ctx);
  const double tS = s.PlantInput.PolishRunSac;
  const double tM = s.PlantInput.PolishRunMb;

  SizeExternalRegenVessels(ctx);
  // The evaluation by run time passes true and writes the amounts for each layout; the one by
  // specific flow writes them just for the layouts with a mixed bed.
  if (everyLayout || layout == core::polish_layout::MixedBed || layout == core::polish_layout::SacMixedBed) {
    d.CausticAmount = d.SbaRegenLevel * d.SbaVolume;
    d.AcidAmount = d.SacRegenLevel * d.SacVolume;
  }
  if (s.PlantConfig.CationRegenSys == core::regen::CondensateExternal) {
    CalcPolishingBackwash(ctx);
  } else {
    CalcPolishingRegenVolumes(ctx);
  }
  // A cation figure of 0 means that no regeneration water was given: the condensate's own loads
  // stand in for both figures. They are stored in the state, so a later run finds them there and
  // keeps them.
  if (s.RegenInput.RegenWaterTdsCation == 0) {
    s.RegenInput.RegenWaterTdsCation = Single(d.CationLoad);
    s.RegenInput.RegenWaterTdsAnion = Single(d.AnionLoad);
  }
  const double Wc = F(s.RegenInput.RegenWaterTdsCation);
  const double Wa = F(s.RegenInput.RegenWaterTdsAnion);
  const double W = d.SepRegenWater;
  // The cation volume is worked out anew from the ions of the run plus those of the regeneration
  // water: 200 + 10 over a capacity of 1.4 gives 150. The anion volume below just grows by its
  // regeneration share. Layout 7 is left out here because its SacCapacity is 0 and cannot be a
  // divisor.
  if (layout == core::polish_layout::MixedBed) d.SacVolume = CheckedDiv(q.T(tM) * d.CationLoad + Wc * W, d.SacCapacity);
  if (layout == core::polish_layout::MixedBed || layout == core::polish_layout::SacMixedBed)
    d.SbaVolume += CheckedDiv(Wa * W, P.BaseCapSBA());
  if (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac)
    d.LeadSacVolume = CheckedDiv(q.T(tS) * d.CationLoad + Wc * W, SacModel(ctx).BaseCapSAC);
  if (layout == core::polish_layout::SacSbaSac) d.SepSbaVolume += CheckedDiv(Wa * W, SbaModel(ctx).BaseCapSBA);
  SizeMixedBedVessel(ctx);
  // These are the four volumes the leak check can write. An exact comparison is right, since the
  // question is whether any of them was written with a new value, not by how much. The trailing
  // SAC is not among them because the leak check leaves it alone.
  const std::array<double, 4> before = {d.SacVolume, d.SbaVolume, d.LeadSacVolume, d.SepSbaVolume};
  CalcPolishingLeakage(ctx);
  // The leak check may enlarge a resin: its vessel and pressure drop are sized again for the bed
  // the design ends with, which would otherwise stand taller than its vessel.
  if (before != std::array<double, 4>{d.SacVolume, d.SbaVolume, d.LeadSacVolume, d.SepSbaVolume})
    SizeMixedBedVessel(ctx);
}

// The warning flags of crud and throughput, from the loads and capacities left.
void ThroughputFlags(DesignContext& ctx, const Quantities& q) {
  PolishDesign& d = Rec(ctx);
  const std::int16_t layout = polish::MbLayout(ctx.State);
  const double M = q.M();
  ctx.Stores.WriteWarnFlag(core::StoWarn::PolisherCrudLimited, 0);
  // The limit itself counts as reached, because the evaluation by specific flow sets the load to
  // exactly M when crud cuts the run. The lead SAC is written last, so its code 1 replaces the 2
  // of the following bed when both are at the limit.
  if (d.MbSolidsLoad >= M) ctx.Stores.WriteWarnFlag(core::StoWarn::PolisherCrudLimited, 2);
  if (d.LeadSacSolidsLoad >= M) ctx.Stores.WriteWarnFlag(core::StoWarn::PolisherCrudLimited, 1);
  ctx.Stores.WriteWarnFlag(core::StoWarn::PolisherThroughputLimit, 0);
  double capSi = 0;
  double baseCap = 0;
  if (layout == core::polish_layout::SacSbaSac) {
    auto& a = SbaModel(ctx);
    capSi = d.SepSbaSilicaCapacity;
    baseCap = a.BaseCapSBA;
  } else {
    PolishModel P = polish::Model(ctx);
    capSi = P.CapSBAtoSI();
    baseCap = P.BaseCapSBA();
  }
  // Silica counts as limiting within about 2 % of its capacity: at a capacity of 10 a loading of
  // 9.81 sets the flag and 9.80 does not. The ionic test comes second and replaces code 1 with 2
  // when both apply.
  if (d.SilicaLoading * 1.02 >= capSi) ctx.Stores.WriteWarnFlag(core::StoWarn::PolisherThroughputLimit, 1);
  if (d.SbaCapacity * 1.02 > baseCap) ctx.Stores.WriteWarnFlag(core::StoWarn::PolisherThroughputLimit, 2);
}

// Runs the evaluation; an arithmetic failure ends it where it happens and is recorded, as the
// caller goes on with its warnings.
template <class Body>
void RunEvaluation(DesignContext& ctx, Body&& body) {
  // Nothing is rolled back on a failure: volumes, run times and flags written before it keep their
  // new values, and the rest keep those of the previous calculation.
  core::SkipOnFailure(ctx.Host.Skips(), std::forward<Body>(body));
}

}  // namespace

// Prepares what both evaluations read, then runs one of them. The order matters: loads come first,
// then the anion share and silica capacity that depend on them, then the regeneration levels, then
// the base capacities that follow from the levels. The flow warnings come last because they judge
// the final volumes.
void SetPolishingRegenLevels(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& fw = s.FeedWater;
  const double C = F(u.Concentration);
  const double Q = s.PlantInput.NetFlow;
  const std::int16_t layout = polish::MbLayout(s);

  d.CationLoad = fw.TotalCations;
  d.AnionLoad = fw.TotalAnions;
  const polish::LeakLoads leak = polish::CondenserLeakLoads(s, d.CationLoad, d.AnionLoad);
  d.LeakCationLoad = leak.Cation;
  d.LeakAnionLoad = leak.Anion;
  d.InletSilica = fw.Silica;
  d.InletIron = fw.Suspended;
  d.WaterTemp = fw.TempC;
  d.WaterTempF = fw.TempF;
  // The anion share falls as cations outweigh anions. Equal loads give 0.689, held to 0.65; a
  // ratio of 4 gives 0.689 - 0.0962 x 1.386 = 0.556; a ratio of 50 gives 0.313, raised to 0.35.
  d.MbAnionShare = Single(0.689 - 0.0962 * core::CheckedLog(CheckedDiv(d.CationLoad, d.AnionLoad)));
  if (d.MbAnionShare > 0.65F) d.MbAnionShare = 0.65F;
  if (d.MbAnionShare < 0.35F) d.MbAnionShare = 0.35F;
  if (layout > core::polish_layout::MixedBed) d.MbAnionShare = 0.65F;
  if (layout == core::polish_layout::SacSbaSac) {
    // Some condensate SBA classes answer the figure without declaring a field for it: the
    // design keeps it in its own record and stores it on the model where the model has room.
    auto& a = SbaModel(ctx);
    d.SepSbaSilicaCapacity = a.f_CapSBAtoSI(fw.TempC, d.InletSilica);
    if (a.DeclaresCapSBAtoSI()) a.CapSBAtoSI() = d.SepSbaSilicaCapacity;
  } else {
    PolishModel P = polish::Model(ctx);
    P.CapSBAtoSI() = P.f_CapSBAtoSI(fw.TempC, d.InletSilica);
  }

  // Each level and capacity runs as its own guarded step, so one that fails keeps its former value
  // and the steps after it still run.
  polish::Steps steps(ctx);
  const bool custom = polish::CustomVolumes(s);
  auto customLevel = [&](std::int16_t record) { return custom ? polish::Custom(ctx, record) : 0.0; };
  namespace cp = core::StoCusPz;
  // A new design rates its separate vessels with the resins' own mid efficiency for the
  // condensate's own monovalent share, not with what an existing-plant evaluation left.
  steps.Do([&] {
    const double l = customLevel(cp::PolishCustom38);
    d.SacRegenLevel = l > 0 ? l : polish::Model(ctx).f_RegLevSAC_PoLish();
  });
  steps.Do([&] {
    const double l = customLevel(cp::PolishCell11Value);
    d.SbaRegenLevel = l > 0 ? l : polish::Model(ctx).f_RegLevSBA_PoLish();
  });
  // The level at the midpoint between the resin's lowest and highest efficiency for the sodium
  // share. The lead and the trailing SAC both fall back on it when no custom level is set.
  auto sacLevel = [&] {
    auto& sac = SacModel(ctx);
    const double pNa = fw.SodiumPct;
    return sac.f_RegLevSAC((sac.f_EfficMin(pNa) + sac.f_EfficMax(pNa)) / 2, pNa);
  };
  // The levels of the separate vessels, where the layout has them: the lead SAC of layouts 7 and
  // 8, the separate SBA and the trailing SAC of layout 8.
  const bool leadSac = layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac;
  if (leadSac) {
    steps.Do([&] {
      const double l = customLevel(cp::PolishRegenDosage);
      SacModel(ctx).RegLevSAC = l > 0 ? l : sacLevel();
    });
  }
  if (layout == core::polish_layout::SacSbaSac) {
    steps.Do([&] {
      const double l = customLevel(cp::PolishCell10Value);
      if (l > 0) {
        SbaModel(ctx).RegLevSBA = l;
        return;
      }
      auto& sba = SbaModel(ctx);
      double silica = fw.Silica;
      const double mid = (sba.f_EfficMin(silica) + sba.f_EfficMax(silica)) / 2;
      sba.RegLevSBA = sba.f_RegLevSBA(mid, silica);
    });
  }
  // Must follow the two level steps above, since the capacities are read off those levels.
  // CalcCapSacInLeak does not refresh them, so they hold for the whole evaluation.
  steps.Do([&] {
    PolishModel P = polish::Model(ctx);
    P.BaseCapSAC() = P.f_BaseCapSAC(d.SacRegenLevel);
  });
  steps.Do([&] {
    PolishModel P = polish::Model(ctx);
    P.BaseCapSBA() = P.f_BaseCapSBA(d.SbaRegenLevel);
  });
  if (layout == core::polish_layout::SacSbaSac) {
    steps.Do([&] {
      const double l = customLevel(cp::PolishCustom42);
      d.TrailSacRegenLevel = l > 0 ? l : sacLevel();
    });
  }

  // The flag decides which side is given. When it is set, variant A starts from the run times in
  // the plant input and looks for the volumes; otherwise variant B starts from the specific flow
  // and works out the run times.
  if (ctx.Stores.ReadWarnFlag(core::StoWarn::PolishRuntimeFixed) != 0) {
    EvalPolishingVariantA(ctx);
  } else {
    EvalPolishingVariantB(ctx);
  }

  steps.Do([&] {
    // The same rule as LoadRule but without the floor of 20. A load of 0.9 C therefore has a limit
    // of 15, and a bed held at the floor of 20 raises the warning.
    auto limit = [&](double load) { return Single(std::min(105 - 100 * load / C, 100.0)) * u.SpecificFlow; };
    const double flow59 = ctx.Stores.ReadCustomValue(cp::PolishDesignBvh2);
    const double flow58 = ctx.Stores.ReadCustomValue(cp::PolishDesignBvh1);
    if (layout == core::polish_layout::MixedBed) {
      // Volumes set by the engineer do not follow from the specific flow, so the real flow is
      // taken from them before it is judged. A custom flow is left as entered.
      if (custom && flow59 == 0) d.MbSpecificFlow = CheckedDiv(Q, d.SacVolume + d.SbaVolume);
      ctx.Stores.WriteWarnFlag(core::StoWarn::MbFlowRateHigh,
                               Single(d.MbSpecificFlow) > limit(std::max(d.CationLoad, d.AnionLoad)) ? 1 : 0);
    } else if (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac) {
      if (custom && flow58 == 0) d.LeadSacSpecificFlow = Single(CheckedDiv(Q, d.LeadSacVolume));
      ctx.Stores.WriteWarnFlag(core::StoWarn::SacFlowRateHigh, d.LeadSacSpecificFlow > limit(d.CationLoad) ? 1 : 0);
      if (custom && flow59 == 0) {
        d.MbSpecificFlow = layout == core::polish_layout::SacMixedBed ? CheckedDiv(Q, d.SacVolume + d.SbaVolume)
                                                                      : CheckedDiv(Q, d.SepSbaVolume);
      }
      // Behind a lead SAC the second bed is judged on the anion load alone. The warning goes to
      // the mixed bed in layout 7 and to the separate SBA in layout 8.
      if (Single(d.MbSpecificFlow) > limit(d.AnionLoad)) {
        ctx.Stores.WriteWarnFlag(
            layout == core::polish_layout::SacMixedBed ? core::StoWarn::MbFlowRateHigh : core::StoWarn::SbaFlowRateHigh,
            1);
      } else {
        ctx.Stores.WriteWarnFlag(core::StoWarn::MbFlowRateHigh, 0);
        ctx.Stores.WriteWarnFlag(core::StoWarn::SbaFlowRateHigh, 0);
      }
    }
  });
}

// Sizes by specific flow: flow gives the volumes, volumes and capacities give the run times, and
// the closing stage adds the resin for regeneration water and leak. Crud is looked at last and
// shortens the run instead of enlarging the bed.
void EvalPolishingVariantB(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  RunEvaluation(ctx, [&] {
    ctx.Stores.WriteWarnFlag(core::StoWarn::FixedRuntimeTooLow, 0);
    const Quantities q(ctx);
    const std::int16_t layout = polish::MbLayout(s);
    const double CL = d.CationLoad;
    const double AL = d.AnionLoad;
    const double sf = F(u.SpecificFlow);
    const double minFlow = 20 * sf;
    const double c58 = polish::Custom(ctx, core::StoCusPz::PolishDesignBvh1);
    const double c59 = polish::Custom(ctx, core::StoCusPz::PolishDesignBvh2);
    double& QM = d.MbSpecificFlow;
    // A custom flow takes precedence over the load rule and is not multiplied by the unit factor,
    // as the rule's result is. The floor on the next line holds for both.
    QM = c59 > 0 ? c59 : LoadRule(ctx, layout == core::polish_layout::MixedBed ? std::max(CL, AL) : AL) * sf;
    QM = std::max(QM, minFlow);
    if (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac) {
      const double ql = c58 > 0 ? c58 : LoadRule(ctx, CL) * sf;
      d.LeadSacSpecificFlow = Single(std::max(ql, minFlow));
    }
    const bool break98 = AtConductivityBreak(ctx);
    const double sh = F(d.MbAnionShare);
    double& tS = s.PlantInput.PolishRunSac;
    double& tM = s.PlantInput.PolishRunMb;
    // Both names refer to the plant input itself, so results land there directly. Clearing them
    // first leaves the SAC run at 0 in a layout without a lead SAC.
    tS = tM = 0;
    const double Fl = q.Fl;
    PolishModel P = polish::Model(ctx);
    namespace cp = core::StoCusPz;

    for (int pass = 0;; ++pass) {
      if (pass == polish::kMaxPasses) {
        polish::NoteLoopBound(ctx);
        break;
      }
      // A pass counts as the last one unless the lead SAC check clears this flag, so a layout
      // without a lead SAC takes a single pass.
      d.VariantPassDone = core::FlagTrue;
      // Needed at the start of each pass: the layout 8 branch overwrites the SBA base capacity
      // with the loading reached, and a second pass would otherwise start from that lower figure.
      CalcCapSacInLeak(ctx);
      if (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac) {
        auto& S = SacModel(ctx);
        // Without a custom volume the check below finds the flow it started from and asks for
        // nothing. A custom volume that is more than 5 % off takes a second pass, with the
        // capacity corrected for the real flow.
        d.LeadSacVolume = CheckedDiv(Fl, F(d.LeadSacSpecificFlow));
        if (const double v = CustomVolume(ctx, cp::PolishCell31Value); v > 0) d.LeadSacVolume = v;
        tS = q.R(d.LeadSacVolume, S.BaseCapSAC, CL);
        if (LeadSacAsksPass(d, Fl)) d.VariantPassDone = core::FlagFalse;
      }
      if (layout == core::polish_layout::SacSbaSac) {
        auto& A = SbaModel(ctx);
        // The trailing SAC is sized by flow alone, at 120 bed volumes per hour. In layout 8 the
        // two custom records change places: the anion record sets the trailing SAC and the cation
        // record the separate SBA.
        d.TrailSacVolume = CheckedDiv(Fl, 120 * sf);
        d.SepSbaVolume = CheckedDiv(Fl, QM);
        if (const double v = CustomVolume(ctx, cp::PolishAnionVolume); v > 0) d.TrailSacVolume = v;
        if (const double v = CustomVolume(ctx, cp::PolishCationVolume); v > 0) d.SepSbaVolume = v;
        // At the conductivity break ionic capacity alone sets the run. Otherwise the silica run
        // counts, cut back to the ionic run if it would load the resin beyond its base capacity.
        if (break98) {
          tM = q.R(d.SepSbaVolume, A.BaseCapSBA, AL);
        } else {
          tM = q.Rsi(d.SepSbaVolume, d.SepSbaSilicaCapacity);
          d.SbaCapacity = q.Cap(d.SepSbaVolume, tM, AL);
          if (d.SbaCapacity > A.BaseCapSBA) tM = q.R(d.SepSbaVolume, A.BaseCapSBA, AL);
        }
        // From here on the model carries the loading actually reached, and the closing stage and
        // the leak check work with that figure.
        A.BaseCapSBA = q.Cap(d.SepSbaVolume, tM, AL);
        d.SilicaLoading = q.SiL(d.SepSbaVolume, tM);
      } else if (layout == core::polish_layout::SacMixedBed) {
        double& Vc = d.SacVolume;
        double& Va = d.SbaVolume;
        Vc = 0.35 * Fl / QM;
        Va = 0.65 * Fl / QM;
        if (const double v = CustomVolume(ctx, cp::PolishCationVolume); v > 0) Vc = v;
        if (const double v = CustomVolume(ctx, cp::PolishAnionVolume); v > 0) Va = v;
        if (break98) {
          tM = q.R(Va, P.BaseCapSBA(), AL);
        } else {
          tM = q.Rsi(Va, P.CapSBAtoSI());
          d.SilicaLoading = q.SiL(Va, tM);
          d.SbaCapacity = q.Cap(Va, tM, AL);
          // Here the silica run is kept and the anion resin grows until it holds the ions. If its
          // share then passes 65 %, the cation resin follows: 0.35 and 0.65 with the anion part
          // grown to 1.3 give a share of 0.79, so the cation part becomes 0.7.
          if (d.SbaCapacity > P.BaseCapSBA()) {
            Va = CheckedDiv(q.T(tM) * AL, P.BaseCapSBA());
            d.SilicaLoading = q.SiL(Va, tM);
            d.SbaCapacity = P.BaseCapSBA();
            if (CheckedDiv(Va, Va + Vc) > 0.65) Vc = Va * 35 / 65;
          }
        }
        // The lead SAC is taken to remove the cations, so the cation resin of this bed carries no
        // load figure.
        d.SacCapacity = 0;
        d.SbaCapacity = q.Cap(Va, tM, AL);
      } else if (layout == core::polish_layout::MixedBed) {
        double& Vc = d.SacVolume;
        double& Va = d.SbaVolume;
        double& Kc = d.SacCapacity;
        double& Ka = d.SbaCapacity;
        double& G = d.SilicaLoading;
        const bool fixedShare = !polish::CustomVolumes(s);
        Vc = (1 - sh) * Fl / QM;
        Va = sh * Fl / QM;
        if (const double v = CustomVolume(ctx, cp::PolishCationVolume); v > 0) Vc = v;
        if (const double v = CustomVolume(ctx, cp::PolishAnionVolume); v > 0) Va = v;
        // Starts from the shorter of the silica run and the cation run; the steps below correct it
        // for the anion capacity.
        tM = std::min(q.Rsi(Va, P.CapSBAtoSI()), q.R(Vc, P.BaseCapSAC(), CL));
        G = q.SiL(Va, tM);
        Ka = q.Cap(Va, tM, AL);
        const bool byCapacity = [&] { return Ka > P.BaseCapSBA() || d.InletSilica <= 0.005 || break98; }();
        if (byCapacity) {
          // The loading the cation resin would have when the anion resin is exhausted. With Va
          // 0.6, capacity 1 and AL 0.002 the throughput is 300; with CL 0.003 and Vc 0.4 that
          // makes 2.25. If the cation resin holds just 1.5 it is spent first and sets the run.
          const double needed = CheckedDiv(Va * P.BaseCapSBA(), AL) * CheckedDiv(CL, Vc);
          tM = needed > P.BaseCapSAC() ? q.R(Vc, P.BaseCapSAC(), CL) : q.R(Va, P.BaseCapSBA(), AL);
        }
        Ka = q.Cap(Va, tM, AL);
        Kc = q.Cap(Vc, tM, CL);
        // An unusable or full cation loading resizes the cation resin for the run. If its share
        // then exceeds 1 - sh, the anion resin grows to restore the ratio: with sh 0.6 and Vc 0.5,
        // Va becomes 1.25 - 0.5 = 0.75. Custom volumes switch this off.
        if (fixedShare && (Kc <= 0 || Kc >= P.BaseCapSAC())) {
          Vc = CheckedDiv(q.T(tM) * CL, P.BaseCapSAC());
          if (Single(CheckedDiv(Vc, Vc + Va)) > Single(1 - sh)) Va = Vc / (1 - sh) - Vc;
        }
        Ka = q.Cap(Va, tM, AL);
        // The mirror case: an anion resin above its share draws the cation resin up with it. The
        // comparison is in single precision, so differences in the last digits of a double do not
        // count as a changed share.
        auto anionShareRule = [&] {
          if (Single(CheckedDiv(Va, Va + Vc)) > Single(sh) && fixedShare) Vc = Va / sh - Va;
        };
        if (!break98) {
          G = q.SiL(Va, tM);
          if (G > P.CapSBAtoSI()) {
            Va = q.Vsi(tM, P.CapSBAtoSI());
            G = q.SiL(Va, tM);
            anionShareRule();
          }
        }
        Kc = q.Cap(Vc, tM, CL);
        Ka = q.Cap(Va, tM, AL);
        if (Ka > P.BaseCapSBA()) {
          // Where silica does not count, the run stays and the anion resin grows. Where it does,
          // the run is cut to the anion capacity and the cation resin is fitted to the shorter
          // run.
          if (break98 || d.InletSilica <= 0.005) {
            Va = CheckedDiv(q.T(tM) * AL, P.BaseCapSBA());
          } else {
            tM = q.R(Va, P.BaseCapSBA(), AL);
            Vc = CheckedDiv(q.T(tM) * CL, P.BaseCapSAC());
          }
          anionShareRule();
          if (!break98) G = q.SiL(Va, tM);
          Kc = q.Cap(Vc, tM, CL);
          Ka = q.Cap(Va, tM, AL);
        }
      }
      if (core::IsSet(d.VariantPassDone)) break;
    }

    SizeMixedBedVessel(ctx);
    // Cleared between the interim sizing and the closing stage, so a height warning found
    // afterwards belongs to the volumes after the closing stage began.
    ctx.Stores.WriteWarnFlag(core::StoWarn::MbResinHeightLow, 0);
    ClosingStage(ctx, q, false);

    const double M = q.M();
    d.LeadSacSolidsLoad = 0;
    if (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac)
      d.LeadSacSolidsLoad = q.SL(d.LeadSacVolume, tS, 1);
    if (layout == core::polish_layout::MixedBed) d.MbSolidsLoad = q.SL(d.SacVolume + d.SbaVolume, tM, 1);
    if (layout == core::polish_layout::SacMixedBed) d.MbSolidsLoad = q.SL(d.SacVolume + d.SbaVolume, tM, 0.2);
    if (layout == core::polish_layout::SacSbaSac) d.MbSolidsLoad = q.SL(d.SepSbaVolume, tM, 0.2);
    // Crud above the limit cuts the run in proportion, and the loadings with it since they grow
    // with the run. A load of 12 against a limit of 10 turns a run of 60 into 50; the volumes
    // stay.
    if (d.LeadSacSolidsLoad > M) {
      const double r = M / d.LeadSacSolidsLoad;
      tS *= r;
      SacModel(ctx).BaseCapSAC *= r;
      d.LeadSacSolidsLoad = M;
    }
    if (d.MbSolidsLoad > M) {
      const double r = M / d.MbSolidsLoad;
      tM *= r;
      d.SilicaLoading *= r;
      d.SacCapacity *= r;
      d.SbaCapacity *= r;
      d.MbSolidsLoad = M;
    }
    ThroughputFlags(ctx, q);
    if (layout == core::polish_layout::MixedBed || layout == core::polish_layout::SacMixedBed) {
      // The band of 0.34 to 0.66 leaves a margin of 0.01 around the 0.35 to 0.65 that the share
      // rules aim at, so a bed sitting on a bound is not flagged.
      const double share = CheckedDiv(d.SacVolume, d.SacVolume + d.SbaVolume);
      ctx.Stores.WriteWarnFlag(core::StoWarn::MbProportionOutOfRange, (share > 0.66 || share < 0.34) ? 1 : 0);
    }
  });
}

// Sizes by run time: the runs in the plant input are the target and the volumes are made large
// enough for ions, silica, crud and flow. Layouts 7 and 8 may lengthen a run when the flow demands
// a larger bed than the run does, and the longer run is written back to the plant input.
void EvalPolishingVariantA(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  RunEvaluation(ctx, [&] {
    ctx.Stores.WriteWarnFlag(core::StoWarn::FixedRuntimeTooLow, 0);
    d.LeadSacSolidsLoad = 0;
    const Quantities q(ctx);
    const std::int16_t layout = polish::MbLayout(s);
    const double CL = d.CationLoad;
    const double AL = d.AnionLoad;
    const double sf = F(u.SpecificFlow);
    auto held = [&](double bvh) { return std::clamp(bvh, 20.0, 100.0) * sf; };
    double& QM = d.MbSpecificFlow;
    if (layout == core::polish_layout::MixedBed) {
      QM = held(LoadRule(ctx, std::max(CL, AL)));
      d.LeadSacSpecificFlow = Single(QM);
    } else {
      QM = held(LoadRule(ctx, AL));
      d.LeadSacSpecificFlow = Single(held(LoadRule(ctx, CL)));
    }
    const bool break98 = AtConductivityBreak(ctx);
    const double sh = F(d.MbAnionShare);
    double& tS = s.PlantInput.PolishRunSac;
    double& tM = s.PlantInput.PolishRunMb;
    const double Fl = q.Fl;
    const double M = q.M();
    PolishModel P = polish::Model(ctx);
    namespace cp = core::StoCusPz;

    for (int pass = 0;; ++pass) {
      if (pass == polish::kMaxPasses) {
        polish::NoteLoopBound(ctx);
        break;
      }
      d.VariantPassDone = core::FlagTrue;
      CalcCapSacInLeak(ctx);
      if (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac) {
        auto& S = SacModel(ctx);
        double& Vl = d.LeadSacVolume;
        Vl = CheckedDiv(q.T(tS) * CL, S.BaseCapSAC);
        if (const double v = CustomVolume(ctx, cp::PolishCell31Value); v > 0) Vl = v;
        if (CheckedDiv(Fl, Vl) > QM) {
          Vl = Fl / QM;
          // The bed enlarged for the flow may last longer than asked. The run is the ionic one or,
          // if crud fills the bed earlier, the crud one; when it is at least the given run it
          // replaces it. Otherwise the volume is set so that the crud load just meets M after the
          // given run.
          double r = q.R(Vl, S.BaseCapSAC, CL);
          if (q.SL(Vl, r, 1) > M) r = CheckedDiv(q.L(Vl) * M, q.crud * 0.8 * q.Fm);
          if (r >= tS) {
            tS = r;
          } else {
            Vl = CheckedDiv(q.Fm * tS * q.crud * 0.8 * F(u.LitreToFt3), M * F(u.ResinVolume));
          }
        }
        d.LeadSacSolidsLoad = q.SL(Vl, tS, 1);
        if (d.LeadSacSolidsLoad > M) Vl = Vl * d.LeadSacSolidsLoad / M;
        // Stores the loading reached in place of the base capacity. CalcCapSacInLeak restores the
        // rated figure at the start of the next pass.
        S.BaseCapSAC = q.Cap(Vl, tS, CL);
        if (LeadSacAsksPass(d, Fl)) d.VariantPassDone = core::FlagFalse;
      }
      if (layout == core::polish_layout::SacSbaSac) {
        auto& A = SbaModel(ctx);
        double& Vs = d.SepSbaVolume;
        Vs = CheckedDiv(q.T(tM) * AL, A.BaseCapSBA);
        if (const double v = CustomVolume(ctx, cp::PolishCationVolume); v > 0) Vs = v;
        if (CheckedDiv(Fl, Vs) > QM) {
          Vs = Fl / QM;
          const double r = break98 ? q.R(Vs, A.BaseCapSBA, AL) : q.Rsi(Vs, d.SepSbaSilicaCapacity);
          // A run that is long enough replaces the given one; one that is too short enlarges the
          // bed in proportion plus 2 %. A run of 40 against 60 asked gives a factor of 1.53.
          if (r >= tM) {
            tM = r;
          } else {
            Vs = Vs * tM * 1.02 / r;
          }
          if (!break98) {
            d.SilicaLoading = q.SiL(Vs, tM);
            d.SbaCapacity = q.Cap(Vs, tM, AL);
          }
        }
        if (!break98) {
          d.SilicaLoading = q.SiL(Vs, tM);
          if (d.SilicaLoading > d.SepSbaSilicaCapacity) Vs = q.Vsi(tM, d.SepSbaSilicaCapacity);
        }
        if (CheckedDiv(Fl, Vs) > QM) Vs = Fl / QM;
        d.TrailSacVolume = CheckedDiv(Fl, 120 * sf);
        if (const double v = CustomVolume(ctx, cp::PolishAnionVolume); v > 0) d.TrailSacVolume = v;
        d.MbSolidsLoad = q.SL(Vs, tM, 0.2);
        if (d.MbSolidsLoad > M) Vs = Vs * d.MbSolidsLoad / M;
        d.SilicaLoading = q.SiL(Vs, tM);
        A.BaseCapSBA = q.Cap(Vs, tM, AL);
        d.MbSolidsLoad = q.SL(Vs, tM, 0.2);
      } else if (layout == core::polish_layout::SacMixedBed) {
        double& Vc = d.SacVolume;
        double& Va = d.SbaVolume;
        // The mixed bed behind a lead SAC is held to 100 bed volumes per hour here, whatever the
        // load rule gave.
        QM = 100 * sf;
        Va = CheckedDiv(q.T(tM) * AL, P.BaseCapSBA());
        Vc = Va * 35 / 65;
        if (const double v = CustomVolume(ctx, cp::PolishCationVolume); v > 0) Vc = v;
        if (const double v = CustomVolume(ctx, cp::PolishAnionVolume); v > 0) Va = v;
        if (CheckedDiv(Fl, Vc + Va) > QM) {
          Vc = 0.35 * Fl / QM;
          Va = 0.65 * Fl / QM;
          const double r = break98 ? q.R(Va, P.BaseCapSBA(), AL) : q.Rsi(Va, P.CapSBAtoSI());
          if (r < tM) {
            // Both resins take the same factor, so the 35 to 65 split set just above survives.
            Va *= tM * 1.02 / r;
            Vc *= tM * 1.02 / r;
          } else {
            tM = r;
          }
          if (!break98) {
            d.SilicaLoading = q.SiL(Va, tM);
            d.SbaCapacity = q.Cap(Va, tM, AL);
          }
        }
        if (!break98) {
          d.SilicaLoading = q.SiL(Va, tM);
          if (d.SilicaLoading > P.CapSBAtoSI()) Va = q.Vsi(tM, P.CapSBAtoSI());
        }
        d.MbSolidsLoad = q.SL(Vc + Va, tM, 0.2);
        if (d.MbSolidsLoad > M) {
          Vc *= d.MbSolidsLoad / M;
          Va *= d.MbSolidsLoad / M;
        }
        if (CheckedDiv(Fl, Vc + Va) > QM) {
          const double r = CheckedDiv(Fl / QM, Vc + Va);
          Vc *= r;
          Va *= r;
        }
        if (!break98) d.SilicaLoading = q.SiL(Va, tM);
        d.SbaCapacity = q.Cap(Va, tM, AL);
        d.SacCapacity = 0;
        d.MbSolidsLoad = q.SL(Vc + Va, tM, 0.2);
      } else if (layout == core::polish_layout::MixedBed) {
        double& Vc = d.SacVolume;
        double& Va = d.SbaVolume;
        double& Kc = d.SacCapacity;
        // In this layout the given run is not lengthened: each check below changes volumes and
        // leaves tM as it is.
        Va = CheckedDiv(q.T(tM) * AL, P.BaseCapSBA());
        Vc = CheckedDiv((1 - sh) * Va, sh);
        const double customVc = CustomVolume(ctx, cp::PolishCationVolume);
        const double customVa = CustomVolume(ctx, cp::PolishAnionVolume);
        if (customVc > 0) Vc = customVc;
        if (customVa > 0) Va = customVa;
        // Fits the cation resin to its own load, then lifts it to its minimum share of the bed if
        // the load alone asks for less.
        auto cationToShare = [&] {
          Vc = CheckedDiv(q.T(tM) * CL, P.BaseCapSAC());
          if (Vc < (1 - sh) * (Vc + Va)) {
            Vc = (1 - sh) * Va / sh;
            Kc = q.Cap(Vc, tM, CL);
          }
        };
        if (CheckedDiv(Fl, Vc + Va) > QM) {
          Vc = (1 - sh) * Fl / QM;
          Va = sh * Fl / QM;
          if (!break98) {
            // Silica is tested first and ionic capacity second, on the volume the first test may
            // have enlarged. A run of 80 against 100 asked multiplies the anion volume by 1.256,
            // the half per cent being a margin.
            for (int which = 0; which < 2; ++which) {
              const double r = which == 0 ? q.Rsi(Va, P.CapSBAtoSI()) : q.R(Va, P.BaseCapSBA(), AL);
              if (r < tM) {
                Va = Va * tM * 1.005 / r;
                cationToShare();
              }
            }
            d.SilicaLoading = q.SiL(Va, tM);
          } else {
            const double needed = CheckedDiv(Va * P.BaseCapSBA(), AL) * CheckedDiv(CL, Vc);
            if (needed > P.BaseCapSAC()) {
              const double r = q.R(Vc, P.BaseCapSAC(), CL);
              if (r < tM) {
                Vc = Vc * tM * 1.02 / r;
                Va = CheckedDiv(q.T(tM) * AL, P.BaseCapSBA());
                if (Va < (Vc + Va) * sh) Va = sh * Vc / (1 - sh);
              }
            } else {
              const double r = q.R(Va, P.BaseCapSBA(), AL);
              if (r < tM) {
                Va = Va * tM * 1.02 / r;
                cationToShare();
              }
            }
          }
        }
        d.SbaCapacity = q.Cap(Va, tM, AL);
        if (!break98) {
          d.SilicaLoading = q.SiL(Va, tM);
          if (d.SilicaLoading > P.CapSBAtoSI()) Va = q.Vsi(tM, P.CapSBAtoSI());
        }
        Kc = q.Cap(Vc, tM, CL);
        if (Kc > P.BaseCapSAC()) Vc = CheckedDiv(q.T(tM) * CL, P.BaseCapSAC());
        // A ratio the engineer set keeps its shares, as in the evaluation by specific flow: the
        // share rule would silently undo it.
        if (!(customVc > 0 || customVa > 0)) {
          if (Va < (Vc + Va) * sh) {
            Va = sh * Vc / (1 - sh);
          } else if (Vc < (1 - sh) * (Vc + Va)) {
            Vc = (1 - sh) * Va / sh;
          }
        }
        d.MbSolidsLoad = q.SL(Vc + Va, tM, 1);
        // Crud enlarges the bed here instead of shortening the run: a load of 12 against a limit
        // of 10 makes both volumes 1.2 times as large, which keeps their ratio.
        if (d.MbSolidsLoad > M) {
          Vc *= d.MbSolidsLoad / M;
          Va *= d.MbSolidsLoad / M;
        }
        if (!break98) d.SilicaLoading = q.SiL(Va, tM);
        // The loadings must match the final volumes, because the closing stage divides by
        // SacCapacity to get the cation volume back and the throughput flags compare the others
        // with their limits.
        Kc = q.Cap(Vc, tM, CL);
        d.SbaCapacity = q.Cap(Va, tM, AL);
        d.MbSolidsLoad = q.SL(Vc + Va, tM, 1);
      }
      if (core::IsSet(d.VariantPassDone)) break;
    }

    ctx.Stores.WriteWarnFlag(core::StoWarn::FixedRuntimeTooLow, 0);
    SizeMixedBedVessel(ctx);
    ClosingStage(ctx, q, true);
    ThroughputFlags(ctx, q);
  });
}

// Gives each pass fresh rated capacities from the regeneration levels, undoing what the previous
// pass wrote over them. For the mixed bed it renews just the leak capacity.
void CalcCapSacInLeak(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  const auto& fw = ctx.State.FeedWater;
  const std::int16_t layout = polish::MbLayout(ctx.State);
  polish::Steps steps(ctx);
  // Each capacity is refreshed only where the layout has its resin: the SAC of layouts 7 and 8,
  // the mixed bed of layouts 1 and 7, the separate SBA of layout 8.
  if (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac) {
    // The condensate's own monovalent share: a new design has no existing cation train.
    steps.Do([&] {
      auto& S = SacModel(ctx);
      S.BaseCapSAC = S.f_BaseCapSAC(S.RegLevSAC, fw.SodiumPct, fw.PAlkalinity);
    });
    // Corrects the capacity for the current specific flow. It relies on the fresh value from the
    // step above; applied twice to the same figure, a factor of 0.9 would become 0.81.
    steps.Do([&] {
      auto& S = SacModel(ctx);
      S.BaseCapSAC = S.f_KBvH(d.LeadSacSpecificFlow) * S.BaseCapSAC;
    });
    steps.Do([&] { SacModel(ctx).CapSACinLeak = SacModel(ctx).f_CapSACinLeak(); });
  }
  if (layout != core::polish_layout::SacSbaSac) {
    steps.Do([&] {
      PolishModel P = polish::Model(ctx);
      P.CapSACinLeak() = P.f_CapSACinLeak();
    });
  }
  if (layout == core::polish_layout::SacSbaSac) {
    steps.Do([&] {
      auto& A = SbaModel(ctx);
      double silica = fw.Silica;
      A.BaseCapSBA = A.f_BaseCapSBA(A.RegLevSBA, silica);
    });
  }
}

// Tests whether the cation and the anion resin outlast a condenser leak of the requested length.
// If both do, the shorter run is reported; otherwise each resin that is too small is enlarged, and
// the normal run and loadings that depend on it are updated.
void CalcPolishingLeakage(DesignContext& ctx) {
  PolishDesign& d = Rec(ctx);
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  const std::int16_t layout = polish::MbLayout(s);
  const double Q = s.PlantInput.NetFlow;
  const double T = F(u.MinutesUs) * Q;
  auto R = [&](double cap, double V, double load) { return CheckedDiv(CheckedDiv(cap * V, load), T); };
  double si = d.InletSilica;
  if (ctx.Stores.ReadWarnFlag(core::StoWarn::PolishSbaOnSilicaMinusLeak) == 1) si -= s.TreatedWaterSpec.AvgSilica;
  // With no leak run given the target is 0, so two positive runs pass at once and the result is
  // simply how long the bed lasts: runs of 12 and 9 report 9.
  if (ctx.Stores.ReadWarnFlag(core::StoWarn::CondenserLeakRuntimeGiven) == 0) s.PlantInput.PolishRunLeak = 0;
  const double H = s.PlantInput.PolishRunLeak;
  const double LCL = d.LeakCationLoad;
  const double LAL = d.LeakAnionLoad;
  PolishModel P = polish::Model(ctx);

  double rC = (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac)
                  ? R(SacModel(ctx).f_CapSACinLeak(), d.LeadSacVolume, LCL)
                  : R(P.f_CapSACinLeak(), d.SacVolume, LCL);
  double rA = layout == core::polish_layout::SacSbaSac ? R(SbaModel(ctx).BaseCapSBA, d.SepSbaVolume, LAL)
                                                       : R(P.BaseCapSBA(), d.SbaVolume, LAL);
  // Written as a negated test so that a result that is not a number also counts as not lasting.
  if (!(rC > H)) rC = 0;
  if (!(rA > H)) rA = 0;
  if (rC > H && rA > H) {
    s.PlantInput.PolishRunLeak = std::min(rC, rA);
    return;
  }

  // Past this point the leak run in the plant input stays at the requested H, and the volumes have
  // to meet it.
  polish::Steps steps(ctx);
  if (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac) {
    steps.Do([&] {
      auto& S = SacModel(ctx);
      // The volume that holds the leak's cations for the whole run: T 100, H 10, load 0.01 and
      // capacity 1.5 need 6.67. A larger bed also lasts longer in normal service, hence the new
      // SAC run.
      const double needed = CheckedDiv(T * H * LCL, S.CapSACinLeak);
      if (d.LeadSacVolume < needed) {
        d.LeadSacVolume = needed;
        s.PlantInput.PolishRunSac = R(S.BaseCapSAC, d.LeadSacVolume, d.CationLoad);
      }
    });
  }
  if (layout == core::polish_layout::MixedBed) {
    // The cation half must last the leak as well; otherwise the leak run would be reported met.
    steps.Do([&] {
      const double needed = CheckedDiv(T * H * LCL, P.CapSACinLeak());
      if (d.SacVolume < needed) d.SacVolume = needed;
    });
  }
  if (layout == core::polish_layout::SacSbaSac) {
    steps.Do([&] {
      auto& A = SbaModel(ctx);
      const double needed = CheckedDiv(T * H * LAL, A.BaseCapSBA);
      if (d.SepSbaVolume < needed) {
        d.SepSbaVolume = needed;
        s.PlantInput.PolishRunMb = R(A.BaseCapSBA, d.SepSbaVolume, d.AnionLoad);
        d.SilicaLoading =
            CheckedDiv(si * Q / F(u.FlowRateAux) * s.PlantInput.PolishRunMb, polish::Litres(ctx, d.SepSbaVolume));
      }
    });
  }
  if (layout == core::polish_layout::MixedBed || layout == core::polish_layout::SacMixedBed) {
    steps.Do([&] {
      const double needed = CheckedDiv(T * H * LAL, P.BaseCapSBA());
      double tM = s.PlantInput.PolishRunMb;
      if (d.SbaVolume < needed) {
        d.SbaVolume = needed;
        if (AtConductivityBreak(ctx)) {
          const double rS = R(P.BaseCapSAC(), d.SacVolume, d.CationLoad);
          const double rB = R(P.BaseCapSBA(), d.SbaVolume, d.AnionLoad);
          // The resin that is spent first sets the normal run; the other one is then only partly
          // used, so its loading is worked out again for that run.
          if (rS < rB) {
            tM = rS;
            d.SbaCapacity = CheckedDiv(T * tM * d.AnionLoad, d.SbaVolume);
          } else {
            tM = rB;
            d.SacCapacity = CheckedDiv(T * tM * d.CationLoad, d.SacVolume);
          }
        } else {
          // Away from the conductivity break the enlarged anion resin runs until its silica
          // capacity is used up.
          tM = CheckedDiv(CheckedDiv(P.CapSBAtoSI() * polish::Litres(ctx, d.SbaVolume), si), Q / F(u.FlowRateAux));
          d.SilicaLoading = CheckedDiv(si * Q / F(u.FlowRateAux) * tM, polish::Litres(ctx, d.SbaVolume));
        }
        s.PlantInput.PolishRunMb = tM;
      }
      // Stands outside the test on the anion volume because the step before may have enlarged the
      // cation resin even when the anion resin was large enough.
      if (layout == core::polish_layout::MixedBed) d.SacCapacity = CheckedDiv(T * tM * d.CationLoad, d.SacVolume);
    });
  }
}

}  // namespace plz::design
