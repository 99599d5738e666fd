/*
 * Rates a scavenger whose vessel and resin volume are already fixed, so nothing is resized and the
 * plant's run time stays as given. The parameters come from the dialog or the regeneration store,
 * and the steps then call each other in a chain: throughput, vessel, pressure drop. Each step
 * leaves in the ScavengerRvp record what the next one needs, so starting further down the chain
 * relies on values from an earlier pass. The throughput formula and the run limit are those of the
 * new design.
 */
#include "design/modCalc_SCAVrvp.h"

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/UnitFactor.h"
#include "design/modCalc_SCAV.h"
#include "resins/ScavengerResinModel.h"

namespace plz::design {

using core::CheckedDiv;
namespace R = core::StoRegVa;

namespace {

resins::ScavengerResinModel& ScavengerResin(DesignContext& ctx) {
  return ctx.Slots.Scavenger.Get<resins::ScavengerResinModel>();
}

}  // namespace

void CalcScavengerExisting(DesignContext& ctx) {
  ScavengerRvp& r = ctx.Records.ScavengerRvp;
  core::WorkingStores& st = ctx.Stores;
  if (core::IsSet(ctx.State.RunState.AskDesignParams)) {
    r.OrganicsRemoval = ScavengerResin(ctx).f_OrgEffic();
    DesignParameterDialog dialog;
    dialog.ExchangerCode = "SCAV";
    // Until a first calculation has finished, only the removal proposed by the resin model is
    // filled in. Afterwards the stored values are shown, and these entries are the same ones the
    // new design reads and writes.
    if (core::IsSet(r.ParamsKnown)) {
      const double naoh = st.ReadRegenValue(R::ScavNaohDosage);
      dialog.AnionParameter[5] = FormatValue(ctx, st.ReadRegenValue(R::ScavNaclDosage), "##0.0");
      dialog.AnionParameter[6] = FormatValue(ctx, naoh, "##0.0");
      dialog.AnionParameter[1] = FormatValue(ctx, st.ReadRegenValue(R::ScavSafetyCoefficient), "0.00");
      dialog.AnionParameter[8] = FormatValue(ctx, st.ReadRegenValue(R::ScavOrganicRemoval), "##0");
      dialog.Choices.ChkAddOH = naoh > 0 ? 1 : 0;
    } else {
      dialog.AnionParameter[8] = FormatValue(ctx, r.OrganicsRemoval, "##0");
    }
    ShowParameterDialog(ctx, dialog);
    r.NaClLevel = BoxValue(ctx, dialog.AnionParameter[5]);
    r.NaOHLevel = dialog.Choices.ChkAddOH == 1 ? BoxValue(ctx, dialog.AnionParameter[6]) : 0;
    r.SafetyFactor = BoxValue(ctx, dialog.AnionParameter[1]);
    r.OrganicsRemoval = BoxValue(ctx, dialog.AnionParameter[8]);
    // Written back so that a later calculation without the dialog finds the same parameters.
    st.WriteRegenValue(R::ScavNaclDosage, r.NaClLevel);
    st.WriteRegenValue(R::ScavNaohDosage, r.NaOHLevel);
    st.WriteRegenValue(R::ScavSafetyCoefficient, r.SafetyFactor);
    st.WriteRegenValue(R::ScavOrganicRemoval, r.OrganicsRemoval);
  } else {
    r.NaClLevel = st.ReadRegenValue(R::ScavNaclDosage);
    r.NaOHLevel = st.ReadRegenValue(R::ScavNaohDosage);
    r.SafetyFactor = st.ReadRegenValue(R::ScavSafetyCoefficient);
    r.OrganicsRemoval = st.ReadRegenValue(R::ScavOrganicRemoval);
  }
  CalcScavengerThroughputExisting(ctx);
  r.ParamsKnown = core::FlagTrue;
}

// The record is handed to helpers that take a ScavengerDesign reference, so its type must stay
// compatible with that one.
void CalcScavengerThroughputExisting(DesignContext& ctx) {
  ScavengerRvp& r = ctx.Records.ScavengerRvp;
  const core::DesignState& s = ctx.State;
  const core::UnitSystem& u = s.UnitSystem;
  r.ServiceFlow = s.PlantInput.NetFlow;
  r.ResinVolume = ctx.Stores.ReadSizeValue(core::StoSizVa::SbaResinVolume);
  // NaOH counts twice against NaCl: 10 of NaOH and 100 of NaCl make 120, which the regeneration
  // factor brings to the unit the model is given.
  const double brine = (2 * r.NaOHLevel + r.NaClLevel) / F(u.RegenLevel);
  r.OrganicLoading = r.SafetyFactor * ScavengerResin(ctx).f_BaseCapSBA(brine);
  const double litres = ResinLitres(u, r.ResinVolume);
  r.NetThroughput = ScavengerThroughput(s, r, litres, r.OrganicLoading);
  // Needs ServiceFlow and the throughput from above, and may lower both throughput and loading.
  LimitScavengerRun(s, r, litres);
  CalcScavengerVesselExisting(ctx);
}

void CalcScavengerVesselExisting(DesignContext& ctx) {
  ScavengerRvp& r = ctx.Records.ScavengerRvp;
  r.VesselDiameter = ctx.Stores.ReadSizeValue(core::StoSizVa::SbaDiameter);
  // The vessel store holds the wall in the diameter's unit.
  r.WallThickness = ctx.Stores.ReadSizeValue(core::StoSizVa::SbaWall);
  // The wall is taken off on both sides: a 2.00 m vessel with a 0.01 m wall has 1.98 m inside and
  // 3.08 m2, so 3 m3 of resin stand about 0.97 m deep.
  const double inner = r.VesselDiameter - 2 * r.WallThickness;
  r.VesselArea = inner * inner * 3.14159265359 / 4;
  r.BedDepth = CheckedDiv(r.ResinVolume, r.VesselArea);
  CalcScavengerPressureDropExisting(ctx);
}

void CalcScavengerPressureDropExisting(DesignContext& ctx) {
  ScavengerRvp& r = ctx.Records.ScavengerRvp;
  const core::DesignState& s = ctx.State;
  const core::UnitSystem& u = s.UnitSystem;
  // Cleared first, so a warning from an earlier calculation does not outlive its cause.
  ctx.Stores.WriteWarnFlag(core::StoWarn::ScavengerPressureDropHigh, 0);
  r.Velocity = CheckedDiv(r.ServiceFlow, r.VesselArea);
  auto& m = ScavengerResin(ctx);
  // The model's figure for this velocity is scaled by bed depth and water viscosity: 10 at a depth
  // of 0.97 and a viscosity of 1.3 gives 12.6 before the pressure factor. The velocity must
  // therefore be set first.
  m.DpSBA =
      m.f_DpSBA(r.Velocity) * r.BedDepth / F(u.Length) * core::CalcWaterViscosity(s.FeedWater.TempC) * F(u.Pressure);
  // A custom limit of zero or less counts as not given, and the model's own maximum is kept.
  const double custom = ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpScavenger);
  const double own = m.f_MaxDpSBA();
  m.MaxDpSBA = custom > 0 ? custom : own;
  if (m.DpSBA > own) ctx.Stores.WriteWarnFlag(core::StoWarn::ScavengerPressureDropHigh, 1);
}

}  // namespace plz::design
