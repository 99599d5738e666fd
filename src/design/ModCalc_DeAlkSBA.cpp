/*
 * Sizes the resin bed by iteration: dosages and a safety factor give a capacity, the capacity
 * gives a volume, the organic load may lower the safety factor, and the vessel then gives a bed
 * depth to compare with the last one. The steps exchange their values through
 * ctx.Records.DealkSbaDesign, while the regeneration store keeps the inputs between designs. The
 * loop expects the dosages, safety factor and organics removal to be in the record before it
 * starts.
 */
#include "design/ModCalc_DeAlkSBA.h"

#include <cmath>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/SlotModels.h"
#include "design/UnitFactor.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;

// The capacity with NaOH in the brine falls with the feed chloride and, at a high NaCl dosage,
// comes out at 0 or below: no volume of the resin is sized, and the engineer is told what to change.
void RefuseCapacityNotAboveZero(DesignContext& ctx, double capacity) {
  // Zero is refused along with negative values because the capacity becomes the divisor of the
  // resin volume. NaN fails this comparison too and ends in the refusal.
  if (capacity > 0) return;
  const auto& m = SbaModel(ctx);
  throw core::DesignRefused(core::Msg::DealkCapacityNotAboveZero, "dealkalisation capacity not above 0",
                            core::TrimText(m.GradeResin + " " + m.NameResin));
}

void DesignDealkSba(DesignContext& ctx) {
  DealkSbaDesign& r = ctx.Records.DealkSbaDesign;
  core::DesignState& s = ctx.State;
  // Clearing PreviousBedDepth matters to the loop: against 0, no non-zero depth can pass the 5 %
  // test, so a new design needs at least two passes.
  r.RegenerantAmount = r.CausticAmount = r.IonicLoad = r.OperatingCapacity = r.VesselArea = r.ResinVolume = 0;
  r.VesselDiameter = r.GrossFlow = r.RegenLevel = r.Velocity = r.OrganicLoad = r.SafetyFactor = 0;
  r.PreviousBedDepth = r.BedDepth = r.WallThickness = 0;
  ctx.Stores.WriteWarnFlag(core::StoWarn::SbaOrganicLoadHigh, 0);
  r.WaterViscosity = core::CalcWaterViscosity(s.FeedWater.TempC);
  auto& m = SbaModel(ctx);
  if (core::IsSet(s.RunState.AskDesignParams)) {
    // Serves as the proposal in the first dialog and as the fallback when the box comes back empty
    // or 0.
    r.OrganicsRemoval = m.f_OrgEffic();
    DesignParameterDialog dialog;
    dialog.ExchangerCode = "SBA";
    dialog.AnionDosageCaption = "NaCl regeneration dosage";
    if (core::IsSet(r.ParamsKnown)) {
      dialog.AnionParameter[5] = FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SbaNaohDosage), "##0.0");
      dialog.AnionParameter[1] =
          FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SbaSafetyCoefficient), "#0.00");
      dialog.AnionParameter[8] = FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::SbaOrganicRemoval), "##0");
      dialog.AnionParameter[6] = FormatValue(ctx, ctx.Stores.ReadRegenValue(core::StoRegVa::DealkNaohDosage), "##0.0");
      dialog.Choices.ChkAddOH = BoxValue(ctx, dialog.AnionParameter[6]) > 0 ? 1 : 0;
    } else {
      dialog.AnionParameter[8] = FormatValue(ctx, r.OrganicsRemoval, "##0");
    }
    ShowParameterDialog(ctx, dialog);
    r.RegenLevel = BoxValue(ctx, dialog.AnionParameter[5]);
    r.SafetyFactor = BoxValue(ctx, dialog.AnionParameter[1]);
    // The efficiency the engineer confirmed; an empty box keeps the resin's own.
    const double typed = BoxValue(ctx, dialog.AnionParameter[8]);
    if (typed > 0) r.OrganicsRemoval = typed;
    // In this process the SbaNaohDosage slot carries the brine (NaCl) level; the caustic level has
    // its own slot, DealkNaohDosage.
    ctx.Stores.WriteRegenValue(core::StoRegVa::SbaNaohDosage, r.RegenLevel);
    ctx.Stores.WriteRegenValue(core::StoRegVa::SbaSafetyCoefficient, r.SafetyFactor);
    ctx.Stores.WriteRegenValue(core::StoRegVa::SbaOrganicRemoval, r.OrganicsRemoval);
    // An unticked box forces 0 whatever the text box holds, and 0 selects the brine-only capacity
    // formula.
    r.CausticLevel = dialog.Choices.ChkAddOH == 1 ? BoxValue(ctx, dialog.AnionParameter[6]) : 0;
    ctx.Stores.WriteRegenValue(core::StoRegVa::DealkNaohDosage, r.CausticLevel);
  } else {
    r.RegenLevel = ctx.Stores.ReadRegenValue(core::StoRegVa::SbaNaohDosage);
    r.SafetyFactor = ctx.Stores.ReadRegenValue(core::StoRegVa::SbaSafetyCoefficient);
    r.OrganicsRemoval = ctx.Stores.ReadRegenValue(core::StoRegVa::SbaOrganicRemoval);
    r.CausticLevel = ctx.Stores.ReadRegenValue(core::StoRegVa::DealkNaohDosage);
  }
  ctx.Stores.WriteRegenValue(core::StoRegVa::SbaSafetyCoefficientCopy, r.SafetyFactor);
  RunDealkLoop(ctx);
  // Set only after the loop returns, so a refused first design leaves the dialog without stored
  // values to propose.
  r.ParamsKnown = core::FlagTrue;
  m.CapTot = m.f_CapTot();
  ctx.Stores.WriteWarnFlag(core::StoWarn::SbaCapacityState, r.OperatingCapacity >= m.CapTot ? 1 : 0);
}

void RunDealkLoop(DesignContext& ctx) {
  DealkSbaDesign& r = ctx.Records.DealkSbaDesign;
  r.VesselWidened = core::FlagFalse;
  for (int pass = 0; pass < kMaxDesignPasses; ++pass) {
    EvalDealkCapacity(ctx);
    // A rejected pass has lowered SafetyFactor, so capacity and volume are recalculated before any
    // vessel is sized. It still counts towards kMaxDesignPasses.
    if (!CheckDealkOrganics(ctx)) continue;
    if (!core::IsSet(r.VesselWidened)) SizeDealkVessel(ctx);
    // Settled when the depth moved by at most 5 % of the previous one: from 1000 to 1040 the
    // change of 40 is within 50 and the loop ends; 1060 needs another pass.
    if (r.PreviousBedDepth * 5 / 100 >= std::abs(r.PreviousBedDepth - r.BedDepth)) return;
    r.PreviousBedDepth = r.BedDepth;
  }
  NoteLoopCapReached(ctx);
}

void EvalDealkCapacity(DesignContext& ctx) {
  DealkSbaDesign& r = ctx.Records.DealkSbaDesign;
  const core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  const auto& u = s.UnitSystem;
  const double throughput = F(u.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime +
                            ctx.Stores.ReadRegenValue(core::StoRegVa::SbaGrossAddition);
  // Chloride is subtracted because a resin in chloride form does not take it up. CO2 is converted
  // by its molar mass and counted as one charge: with a unit factor of 1, 22 of CO2, 5 of total
  // anions and 2 of chloride give 0.5 + 5 - 2 = 3.5.
  r.IonicLoad = fw.FreeCo2 / 44 * F(u.Concentration) + fw.TotalAnions - fw.Chloride;
  // With a tuned volume the calculation runs backwards: the capacity follows from load and volume,
  // and neither the safety factor nor the refusal applies.
  if (SbaVolumeTuned(ctx)) {
    r.ResinVolume = ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSbaVolume);
    r.TunedAddition = ctx.Stores.ReadRegenValue(core::StoRegVa::SbaGrossAddition);
    r.OperatingCapacity = CheckedDiv(r.IonicLoad * throughput, r.ResinVolume);
    // Keeping the chemical amounts makes the levels depend on the volume: an amount of 100 on a
    // volume of 500 becomes a level of 0.2, which the products at the end turn back into 100.
    if (ctx.Stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1) {
      r.RegenLevel = CheckedDiv(ctx.Stores.ReadRegenValue(core::StoRegVa::NaclAmount), r.ResinVolume);
      r.CausticLevel = CheckedDiv(ctx.Stores.ReadRegenValue(core::StoRegVa::NaohAmount), r.ResinVolume);
    }
  } else {
    auto& m = SbaModel(ctx);
    // The members take the chloride in the feed's held unit and convert it themselves.
    m.BaseCapSBA = r.CausticLevel > 0 ? m.f_BaseCapSBA_DeALK_With_OH(r.RegenLevel, fw.Chloride)
                                      : m.f_BaseCapSBA_DeALK(r.RegenLevel, fw.Chloride);
    r.OperatingCapacity = r.SafetyFactor * m.BaseCapSBA;
    RefuseCapacityNotAboveZero(ctx, r.OperatingCapacity);
    r.ResinVolume = CheckedDiv(r.IonicLoad * throughput, r.OperatingCapacity);
  }
  r.RegenerantAmount = r.RegenLevel * r.ResinVolume;
  r.CausticAmount = r.ResinVolume * r.CausticLevel;
}

bool CheckDealkOrganics(DesignContext& ctx) {
  DealkSbaDesign& r = ctx.Records.DealkSbaDesign;
  core::DesignState& s = ctx.State;
  const auto& u = s.UnitSystem;
  auto& m = SbaModel(ctx);
  const double water = s.PlantInput.NetFlow / F(u.FlowRate) * s.PlantInput.RunTime +
                       ctx.Stores.ReadRegenValue(core::StoRegVa::SbaGrossAddition) / F(u.WaterVolume);
  r.OrganicLoad = r.OrganicsRemoval / 100 * s.FeedWater.OrganicsPolar *
                  CheckedDiv(water, r.ResinVolume * F(u.ResinVolume) / F(u.LitreToFt3));
  m.MaxOrgSBA = m.f_MaxOrgSBA();
  m.OrgSBAbrine = m.f_OrgSBAbrine();
  // The limit uses the flag as found on entry; re-raising it further down affects only later
  // calls.
  const double limit =
      ctx.Stores.ReadWarnFlag(core::StoWarn::AnionOrganicLoadExceeded) == 1 ? m.OrgSBAbrine : m.MaxOrgSBA;
  auto& memo = s.ScanMemo;
  bool accepted = true;
  if (memo.Organics != core::scan_memo::Declined && r.OrganicLoad > limit) {
    // The answer is remembered only during automatic vessel selection with custom vessels.
    // Otherwise the memo stays unchanged and a later pass over the limit asks again.
    const bool remember = s.RunState.CustomVesselMode != core::custom_vessels::None &&
                          s.RunState.VesselSelect == core::vessel_select::Automatic;
    bool correct = false;
    if (SbaVolumeTuned(ctx)) {
      // A tuned volume keeps its load whatever the capacity: report it instead of correcting.
      ctx.Stores.WriteWarnFlag(core::StoWarn::SbaOrganicLoadHigh, 1);
    } else if (memo.Organics == core::scan_memo::Corrected) {
      correct = true;
    } else {
      correct = ShowDealkWarning(ctx);
      if (!correct) ctx.Stores.WriteWarnFlag(core::StoWarn::SbaOrganicLoadHigh, 1);
      if (remember) memo.Organics = correct ? core::scan_memo::Corrected : core::scan_memo::Declined;
    }
    if (correct) {
      // Volume varies inversely with the safety factor, so this scaling brings the load to the
      // limit at unchanged throughput: factor 0.9, load 12 and limit 10 give 0.75, a volume 1.2
      // times larger and a load of 10. The reduced factor goes into the record, not the store.
      r.SafetyFactor = r.SafetyFactor * limit / r.OrganicLoad;
      accepted = false;
    }
    if (ctx.Stores.ReadWarnFlag(core::StoWarn::AnionOrganicLoadExceeded) == 1) memo.OrganicsWarned = core::FlagTrue;
  }
  // The memo outlasts the flags, so both warnings are raised again here even if they were cleared
  // between calls.
  if (core::IsSet(memo.OrganicsWarned)) ctx.Stores.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded, 1);
  if (memo.Organics == core::scan_memo::Declined) ctx.Stores.WriteWarnFlag(core::StoWarn::SbaOrganicLoadHigh, 1);
  // True does not mean the load is within the limit: a tuned volume or a declined correction is
  // accepted with the warning flag set.
  return accepted;
}

bool ShowDealkWarning(DesignContext& ctx) {
  const DealkSbaDesign& r = ctx.Records.DealkSbaDesign;
  const auto& m = SbaModel(ctx);
  const double organics = F(ctx.State.UnitSystem.Organics);
  AnionWarning w;
  w.Kind = 1;
  // The false entries, 2, 3 and 7, are exactly the cells filled below; change both together. The
  // load and limits must already have been stored by CheckDealkOrganics.
  w.Empty = {true, true, false, false, true, true, true, false};
  w.Cells[2] = r.OrganicLoad / organics;
  w.Cells[3] = m.MaxOrgSBA / organics;
  w.Cells[7] = m.OrgSBAbrine / organics;
  w.HighlightLoad = r.OrganicLoad > m.MaxOrgSBA;
  return AnswerAnionWarning(ctx, w);
}

}  // namespace plz::design
