/*
 * Sizes the scavenger bed from the flow and the regenerant dosages and finds how much water one
 * run can treat before the organic loading is used up. DesignScavenger settles the dosages, safety
 * factor and removal, from the dialog or the regeneration store, and RunScavengerLoop turns them
 * into volume, loading, throughput and vessel. Both work on the same ScavengerDesign record, and
 * the loop takes those parameters from it, so they must be filled before the loop is called again.
 * For the stand-alone process the loop may also rewrite the plant's run time.
 */
#include "design/modCalc_SCAV.h"

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/UnitFactor.h"
#include "resins/ScavengerResinModel.h"

namespace plz::design {

using core::CheckedDiv;

namespace {}  // namespace

// Divides the organics the bed holds by the part of OrganicsPolar it removes: 1000 litres at 10
// g/l, with 50 % of 20 removed, give 10000 / 10 = 1000 before the water-volume factor. The early
// -1 also keeps a zero removal out of the division.
double ScavengerThroughput(const core::DesignState& state, const ScavengerDesign& r, double litres, double loading) {
  const double removed = r.OrganicsRemoval * state.FeedWater.OrganicsPolar / 100;
  if (removed <= 0) return -1;
  return litres * loading / removed * F(state.UnitSystem.WaterVolume);
}

void LimitScavengerRun(const core::DesignState& state, ScavengerDesign& r, double litres) {
  const auto& u = state.UnitSystem;
  // Water without organics to remove runs the bed to its longest run.
  const bool noOrganics = r.NetThroughput < 0;
  // The sign test comes first, so the -1 marker is not taken for a run length. ServiceFlow must
  // already be set.
  if (noOrganics || static_cast<float>(CheckedDiv(r.NetThroughput, r.ServiceFlow)) >
                        static_cast<float>(kMaxScavengerRunHours * F(u.MinutesUs))) {
    r.NetThroughput = r.ServiceFlow / F(u.FlowRateAux) * kMaxScavengerRunHours * F(u.WaterVolume);
    // This is ScavengerThroughput solved for the loading, so that volume, loading and cut
    // throughput agree again: 21600 m3 with 0.5 removed on 1000 litres give 10.8 g/l.
    r.OrganicLoading =
        r.OrganicsRemoval * state.FeedWater.OrganicsPolar / 100 * (r.NetThroughput / F(u.WaterVolume)) / litres;
  }
}

void DesignScavenger(DesignContext& ctx) {
  ScavengerDesign& r = ctx.Records.ScavengerDesign;
  core::DesignState& s = ctx.State;
  if (core::IsSet(s.RunState.AskDesignParams)) {
    r.OrganicsRemoval = ctx.Slots.Scavenger.Get<resins::ScavengerResinModel>().f_OrgEffic();
    DesignParameterDialog dialog;
    dialog.ExchangerCode = "SCAV";
    if (core::IsSet(r.ParamsKnown)) {
      const double naoh = ctx.Stores.ReadRegenValue(core::StoRegVa::ScavNaohDosage);
      dialog.AnionParameter[5] = FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::ScavNaclDosage), "##0.0");
      dialog.AnionParameter[6] = FormatValue(ctx, naoh, "##0.0");
      dialog.AnionParameter[1] =
          FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::ScavSafetyCoefficient), "0.00");
      dialog.AnionParameter[8] = FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::ScavOrganicRemoval), "##0");
      dialog.Choices.ChkAddOH = naoh > 0 ? 1 : 0;
    } else {
      dialog.AnionParameter[8] = FormatValue(ctx, r.OrganicsRemoval, "##0");
    }
    ShowParameterDialog(ctx, dialog);
    r.NaClLevel = BoxValue(ctx, dialog.AnionParameter[5]);
    // An unticked box means no NaOH, whatever its field holds; the stored 0 then leaves the box
    // unticked at the next showing.
    r.NaOHLevel = dialog.Choices.ChkAddOH == 1 ? BoxValue(ctx, dialog.AnionParameter[6]) : 0;
    r.SafetyFactor = BoxValue(ctx, dialog.AnionParameter[1]);
    r.OrganicsRemoval = BoxValue(ctx, dialog.AnionParameter[8]);
    ctx.Stores.WriteRegenValue(core::StoRegVa::ScavNaclDosage, r.NaClLevel);
    ctx.Stores.WriteRegenValue(core::StoRegVa::ScavNaohDosage, r.NaOHLevel);
    ctx.Stores.WriteRegenValue(core::StoRegVa::ScavSafetyCoefficient, r.SafetyFactor);
    ctx.Stores.WriteRegenValue(core::StoRegVa::ScavOrganicRemoval, r.OrganicsRemoval);
  } else {
    r.NaClLevel = ctx.Stores.ReadRegenValue(core::StoRegVa::ScavNaclDosage);
    r.NaOHLevel = ctx.Stores.ReadRegenValue(core::StoRegVa::ScavNaohDosage);
    r.SafetyFactor = ctx.Stores.ReadRegenValue(core::StoRegVa::ScavSafetyCoefficient);
    r.OrganicsRemoval = ctx.Stores.ReadRegenValue(core::StoRegVa::ScavOrganicRemoval);
  }
  RunScavengerLoop(ctx);
  r.ParamsKnown = core::FlagTrue;
}

void RunScavengerLoop(DesignContext& ctx) {
  ScavengerDesign& r = ctx.Records.ScavengerDesign;
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  auto& m = ctx.Slots.Scavenger.Get<resins::ScavengerResinModel>();
  const double mu = F(u.MinutesUs);
  const double q = s.PlantInput.NetFlow;
  // Held by reference: the assignments in the loop below change the plant's own run time.
  double& t = s.PlantInput.RunTime;
  const bool alone = s.RunState.ProcessCode == core::process::OrganicScavenger;

  // Within a line the additional water is spread over the run: 100 m3/h for 10 h plus 50 m3 give
  // 105 m3/h. This needs a run time other than zero.
  r.ServiceFlow =
      alone ? q : CheckedDiv(mu * q * t + ctx.Stores.ReadRegenValue(core::StoRegVa::LineGrossAddition), mu * t);
  const double custom = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneScavengerVolume);
  r.ResinVolume = custom > 0 ? custom / F(u.ResinVolume) : r.ServiceFlow / (12.5 * F(u.SpecificFlow));
  r.OrganicLoading = r.SafetyFactor * m.f_BaseCapSBA((2 * r.NaOHLevel + r.NaClLevel) / F(u.RegenLevel));
  // Evaluated anew at each call, because the volume grows in the loop below.
  const auto litres = [&] { return F(u.ResinVolume) * r.ResinVolume / F(u.LitreToFt3); };
  r.NetThroughput = ScavengerThroughput(s, r, litres(), r.OrganicLoading);
  LimitScavengerRun(s, r, litres());
  if (alone) {
    for (int pass = 0;; ++pass) {
      if (pass == kMaxDesignPasses * 10) {
        NoteLoopCapReached(ctx);
        break;
      }
      const double run = CheckedDiv(CheckedDiv(r.NetThroughput, q), mu);
      // Without a given run time the plant takes the run the bed reaches.
      if (t <= 0) {
        t = run;
        break;
      }
      if (run >= t) break;
      // Grows a custom volume too. From 12.5 BV/h it takes 38 steps of 2.5 % to come down to 5
      // BV/h; if the run is still too short before that, the next pass tries again, and at that
      // point the run time is set to what the bed reaches.
      r.ResinVolume *= 1.025;
      const double grown = ScavengerThroughput(s, r, litres(), r.OrganicLoading);
      if (grown >= 0) r.NetThroughput = grown;
      if (static_cast<float>(q / r.ResinVolume) > static_cast<float>(5 * F(u.SpecificFlow))) continue;
      t = CheckedDiv(CheckedDiv(r.NetThroughput, q), mu);
      break;
    }
  }
  SizeScavengerVessel(ctx);
}

}  // namespace plz::design
