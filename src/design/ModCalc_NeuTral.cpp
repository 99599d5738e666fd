/*
 * Balances the acid and caustic left over from regeneration so that the two wastes can neutralise
 * each other. BalanceRegenerantWastes sets the CO2 load, has CalcBalanceFigures work out both
 * excesses in equivalents, and in a new plant raises the dosage on the side that falls short. It
 * then runs that side's design loop and the regeneration sequence again, and repeats with the new
 * figures. The state is held in ctx.Records.NeutralBalance, whose equivalent weights must be set
 * beforehand, while amounts and throughputs come largely from the stores.
 */
#include "design/ModCalc_NeuTral.h"

#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/LayoutCheck.h"
#include "design/ModCalc_Reg.h"
#include "design/ResinSlots.h"
#include "design/UnitFactor.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {
namespace {

using core::CheckedDiv;
namespace rv = core::StoRegVa;

// The exchanger side whose regenerant was raised last; None until the first raise.
enum class Side { None, Acid, Caustic };

// A re-run is needed when the new value differs from the stored one by more than 2 % of the new.
bool Moved(double now, double before, double percent = 2) { return std::fabs(now - before) > now * percent / 100; }

}  // namespace

namespace {

// The figures of a plant on given vessels, from its evaluation records.
void CalcExistingBalanceFigures(DesignContext& ctx) {
  // The run lengths come from the evaluation records here, while the regenerant amounts are read
  // from the stores as for a new plant.
  const auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  NeutralBalance& nb = d.NeutralBalance;
  auto& st = ctx.Stores;
  const bool mixedBed =
      c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
  // Stays 0 when no cation branch below applies, so the whole acid amount then counts as excess.
  nb.CationSalinity = 0;
  // Tested before the single columns and trains, because one side being a working mixed bed is
  // enough to take both loads from the polishing record.
  if (mixedBed) {
    nb.CationSalinity = d.PolishRvp.CationLoad * d.PolishRvp.CationRun;
  } else if (c.CationLayout == core::cation_layout::Sac) {
    nb.CationSalinity = d.SacRvp.TotalCations * d.SacRvp.Throughput;
  } else if (Train(c.CationLayout)) {
    const CationTrainRvp& t = d.CationTrainRvp;
    nb.CationSalinity =
        (t.Throughput + st.ReadRegenValue(rv::WacExtraThroughput)) * t.WacIonicLoad + t.SacIonicLoad * t.Throughput;
  }
  // Amount times 1000 over the equivalent weight gives equivalents: 50 kg at an equivalent weight
  // of 50 is 1000, and a salinity of 700 leaves an excess of 300.
  nb.ExcessAcid = CheckedDiv(st.ReadRegenValue(rv::CationRegenerantAmount) * 1000, nb.AcidEqWeight) - nb.CationSalinity;
  // Remains 0 for a mixed bed or a weak base column alone, which removes the silica and CO2 term
  // from the caustic excess below.
  double sbaThroughput = 0;
  if (mixedBed) {
    nb.AnionSalinity = d.PolishRvp.AnionLoad * d.PolishRvp.AnionRun;
  } else if (Train(c.AnionLayout)) {
    const AnionTrainRvp& t = d.AnionTrainRvp;
    nb.AnionSalinity = (t.SbaIonicLoad + t.WbaIonicLoad) * t.Throughput;
    sbaThroughput = t.SbaThroughput;
  } else if (c.AnionLayout == core::anion_layout::Sba) {
    nb.AnionSalinity = d.SbaRvp.TotalAnions * d.SbaRvp.Throughput;
    sbaThroughput = d.SbaRvp.Throughput;
  } else {
    nb.AnionSalinity = d.WbaRvp.IonicLoad * d.WbaRvp.Throughput;
  }
  const double weak = s.FeedWater.Silica / 60 * F(s.UnitSystem.Concentration) + nb.Co2Load;
  nb.ExcessCaustic = CheckedDiv(st.ReadRegenValue(rv::AnionRegenerantAmount) * 1000, nb.NaOHEqWeight) +
                     0.5 * sbaThroughput * weak - nb.AnionSalinity;
}

}  // namespace

// Can be called repeatedly, as it derives the figures afresh from stores and records. Co2Load must
// have been set, since both variants use it for the weak acids.
void CalcBalanceFigures(DesignContext& ctx) {
  const auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  DesignRecords& d = ctx.Records;
  NeutralBalance& nb = d.NeutralBalance;
  auto& st = ctx.Stores;
  if (s.RunState.DesignType != core::design_type::NewPlant) {
    CalcExistingBalanceFigures(ctx);
    return;
  }
  const bool mixedBed =
      c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
  if (mixedBed) {
    nb.CationSalinity = st.ReadRegenValue(rv::SacThroughput) * d.PolishDesign.CationLoad;
  } else if (c.CationLayout == core::cation_layout::Sac) {
    nb.CationSalinity = st.ReadRegenValue(rv::SacThroughput) * d.SacDesign.TotalCations;
  } else if (Train(c.CationLayout)) {
    const CationTrainDesign& t = d.CationTrainDesign;
    // The weak acid column treats the extra throughput on top of its own; the strong acid column
    // is charged with its own throughput only.
    nb.CationSalinity =
        (st.ReadRegenValue(rv::WacThroughput) + st.ReadRegenValue(rv::WacExtraThroughput)) * t.WacIonicLoad +
        st.ReadRegenValue(rv::SacThroughput) * t.SacIonicLoad;
  }
  nb.ExcessAcid = CheckedDiv(st.ReadRegenValue(rv::CationRegenerantAmount) * 1000, nb.AcidEqWeight) - nb.CationSalinity;
  const double sbaThroughput = st.ReadRegenValue(rv::SbaThroughput);
  if (mixedBed) {
    nb.AnionSalinity = sbaThroughput * d.PolishDesign.AnionLoad;
  } else if (Train(c.AnionLayout)) {
    const AnionTrainDesign& t = d.AnionTrainDesign;
    nb.AnionSalinity = st.ReadRegenValue(rv::WbaThroughput) * t.WbaIonicLoad + sbaThroughput * t.SbaIonicLoad;
  } else if (c.AnionLayout == core::anion_layout::Wba) {
    nb.AnionSalinity = st.ReadRegenValue(rv::WbaThroughput) * d.WbaDesign.IonicLoad;
  } else if (c.AnionLayout == core::anion_layout::Sba) {
    nb.AnionSalinity = sbaThroughput * d.SbaDesign.TotalAnions;
  }
  // Silica at 60 and CO2 at 44 mg per millimole, the latter already within Co2Load.
  const double weak = s.FeedWater.Silica / 60 * F(s.UnitSystem.Concentration) + nb.Co2Load;
  // Half of the silica and CO2 taken up over the run is credited as caustic. With 1000 equivalents
  // of NaOH, a throughput of 500, weak acids of 0.4 and a salinity of 800, the excess is 1000 +
  // 100 - 800 = 300.
  nb.ExcessCaustic = CheckedDiv(st.ReadRegenValue(rv::AnionRegenerantAmount) * 1000, nb.NaOHEqWeight) +
                     0.5 * sbaThroughput * weak - nb.AnionSalinity;
}

void BalanceRegenerantWastes(DesignContext& ctx, const DesignLoops& loops) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  const auto& fw = s.FeedWater;
  DesignRecords& d = ctx.Records;
  NeutralBalance& nb = d.NeutralBalance;
  const double conc = F(s.UnitSystem.Concentration);
  // Without a degasifier the alkalinity reaches the anion side as CO2 as well; with one, just the
  // residual CO2 counts. With a concentration factor of 1, CO2 of 4.4, M alkalinity of 3 and P
  // alkalinity of 0 give 3.1, while a residual of 4.4 gives 0.1.
  nb.Co2Load = s.PlantInput.DegasifierPos == core::degasifier::None
                   ? fw.FreeCo2 / 44 * conc + (fw.MAlkalinity - fw.PAlkalinity)
                   : s.PlantInput.ResidualCo2 / 44 * conc;
  nb.Started = core::FlagTrue;
  // Cleared at the start and set again only when the pass limit is reached.
  ctx.Stores.WriteWarnFlag(core::StoWarn::NeutralisationNotSettled, 0);
  CalcBalanceFigures(ctx);
  // Existing plants and a line that needs no neutralisation keep the first figures.
  if (s.RunState.DesignType != core::design_type::NewPlant || s.RegenInput.Neutralisation == 1) return;

  // Limits a call to raising one side. When the balance tips over after a raise, the loop ends
  // instead of raising both regenerants in turn.
  Side last = Side::None;
  for (int pass = 1;; ++pass) {
    // The first pass uses the figures worked out before the loop.
    if (pass > 1) CalcBalanceFigures(ctx);
    DesignLoops::Loop rerun;
    bool moved = false;
    if (nb.ExcessAcid > nb.ExcessCaustic) {
      if (last == Side::Acid) return;
      last = Side::Caustic;
      // The shortfall in equivalents turned into an amount: excesses of 300 and 100 at an
      // equivalent weight of 40 give 200 * 40 / 1000 = 8.
      const double add = (nb.ExcessAcid - nb.ExcessCaustic) * nb.NaOHEqWeight / 1000;
      if (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) {
        PolishDesign& pd = d.PolishDesign;
        pd.CausticAmount += add;
        const double level = CheckedDiv(pd.CausticAmount, pd.SbaVolume);
        // The comparison must come before the new level is stored. A mixed bed is allowed 3 %:
        // from 100 to 103 the change of 3 is below 3.09 and does not count, to 104 it is 4 against
        // 3.12 and does.
        moved = Moved(level, pd.SbaRegenLevel, 3);
        pd.SbaRegenLevel = level;
        rerun = loops.RunPolishingLoop;
      } else if (Train(c.AnionLayout)) {
        AnionTrainDesign& t = d.AnionTrainDesign;
        // In a train the level is kept in the resin model and the amount in the record, so both
        // have to be updated before the loop runs.
        auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
        t.CausticAmount += add;
        const double level = CheckedDiv(t.CausticAmount, t.SbaVolume);
        moved = Moved(level, m.RegLevSBA);
        m.RegLevSBA = level;
        // The ratio is in percent, hence 100000 instead of 1000: an amount of 60 at an equivalent
        // weight of 40 is 1500 equivalents, and on a salinity of 1000 this gives 150.
        t.RegenRatio = CheckedDiv(CheckedDiv(t.CausticAmount * 100000, nb.NaOHEqWeight), nb.AnionSalinity);
        rerun = loops.RunAnionTrainLoop;
      } else if (c.AnionLayout == core::anion_layout::Sba) {
        SbaDesign& sba = d.SbaDesign;
        sba.RegenerantAmount += add;
        const double level = CheckedDiv(sba.RegenerantAmount, sba.ResinVolume);
        moved = Moved(level, sba.RegenLevel);
        sba.RegenLevel = level;
        rerun = loops.RunSbaLoop;
      } else if (c.AnionLayout == core::anion_layout::Wba) {
        // This branch leaves rerun empty: the column keeps its size and just the regeneration
        // sequence is repeated with the raised amount.
        WbaDesign& wba = d.WbaDesign;
        wba.RegenerantAmount += add;
        const double ratio = CheckedDiv(CheckedDiv(wba.RegenerantAmount * 100000, nb.NaOHEqWeight), nb.AnionSalinity);
        moved = Moved(ratio, wba.RegenRatio);
        wba.RegenRatio = ratio;
        // The water balance recomputes the amount from the level: the level carries the raise.
        wba.RegenLevel = CheckedDiv(wba.RegenerantAmount, wba.ResinVolume);
      } else {
        // No anion exchanger of a single column to raise (the pairs and mixed beds hold their own).
        return;
      }
    } else {
      // Equal excesses also come to this branch, with nothing to add.
      if (last == Side::Caustic) return;
      last = Side::Acid;
      // Mirrors the caustic side, with the acid's equivalent weight.
      const double add = (nb.ExcessCaustic - nb.ExcessAcid) * nb.AcidEqWeight / 1000;
      if (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) {
        PolishDesign& pd = d.PolishDesign;
        pd.AcidAmount += add;
        const double level = CheckedDiv(pd.AcidAmount, pd.SacVolume);
        moved = Moved(level, pd.SacRegenLevel, 3);
        pd.SacRegenLevel = level;
        rerun = loops.RunPolishingLoop;
      } else if (Train(c.CationLayout)) {
        CationTrainDesign& t = d.CationTrainDesign;
        auto& m = ctx.Slots.Sac.Get<resins::SacResinModel>();
        t.AcidAmount += add;
        const double level = CheckedDiv(t.AcidAmount, t.SacVolume);
        moved = Moved(level, m.RegLevSAC);
        m.RegLevSAC = level;
        t.RegenRatio = CheckedDiv(CheckedDiv(t.AcidAmount * 100000, nb.AcidEqWeight), nb.CationSalinity);
        rerun = loops.RunCationTrainLoop;
      } else if (c.CationLayout == core::cation_layout::Sac) {
        SacDesign& sac = d.SacDesign;
        sac.RegenerantAmount += add;
        const double level = CheckedDiv(sac.RegenerantAmount, sac.ResinVolume);
        moved = Moved(level, sac.RegenLevel);
        sac.RegenLevel = level;
        rerun = loops.RunSacLoop;
      } else {
        // Other cation layouts have no acid dosage to raise here, so the figures stand as they
        // are.
        return;
      }
    }
    // A change within the tolerance ends the balance. The raised amount and level stay in the
    // record, but the design is not run again for them.
    if (!moved) return;
    if (pass >= kMaxBalancePasses) {
      ctx.Stores.WriteWarnFlag(core::StoWarn::NeutralisationNotSettled, 1);
      return;
    }
    // The column is designed again at its new dosage before the regeneration sequence, which
    // builds on the result.
    if (rerun) rerun(ctx);
    // Needed before the next pass: CalcBalanceFigures reads the regenerant amounts and throughputs
    // from the stores, whereas the raise above went into the records.
    RunRegenerationSequence(ctx, loops);
  }
}

}  // namespace plz::design
