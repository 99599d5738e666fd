/*
 * Rates an SBA column already in place, regenerated with brine, for nitrate removal or for
 * dealkalisation. Both entries follow one path: reset the record, take the parameters, place the
 * given resin volume in the given vessel, then run RunBrineLoop with a capacity step of their own.
 * The resin volume is fixed, so a correction for organics shortens the run instead of enlarging
 * the bed. The shared steps are templates over the two record types and reach the resin through
 * BrineModel, whose pointers write into the model in the slot.
 */
#include "design/ModCalc_DeNitrRvp.h"

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/GivenSbaVolume.h"
#include "design/ModCalc_DeAlkSBA.h"  // RefuseCapacityNotAboveZero
#include "design/ModCalc_DeNitr.h"    // NitrateModelOf
#include "design/ModCalc_SACrvp.h"    // InVesselScan
#include "design/ModCalc_SBA.h"       // AskSbaLoadWarning
#include "design/ModCalc_VolRvp.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/UnitFactor.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;

namespace {

// The members of the SBA-slot model the shared steps need, whichever family it is.
struct BrineModel {
  double* MaxOrgSBA;
  double* OrgSBAbrine;
  double* DpSBA;
  double* MaxDpSBA;
  // Bound to the model in the slot like the pointers above, so a BrineModel must not outlive that
  // model.
  std::function<double()> maxOrg, orgBrine, maxDp, orgEffic, capTot;
  std::function<double(double)> dpSba;
};

BrineModel BrineModelOf(DesignContext& ctx) {
  NitrateModel n = NitrateModelOf(ctx);
  // The values are matched to the fields by position. Several neighbours have the same type, so a
  // changed order would compile and mix up the results.
  return BrineModel{n.MaxOrgSBA, n.OrgSBAbrine, n.DpSBA,    n.MaxDpSBA, n.maxOrg,
                    n.orgBrine,  n.maxDp,       n.orgEffic, n.capTot,   n.dpSba};
}

// The organic load per litre of resin of a run, g/l as KMnO4.
template <class Record>
double BrineOrganicLoad(const DesignContext& ctx, const Record& r) {
  // Throughput must be that of the latest capacity. For example, 100 m3 of water with 5 g/m3 of
  // organics at 60 % removal leaves 300 g, which is 0.3 g/l on 1000 litres of resin.
  const core::UnitSystem& u = ctx.State.UnitSystem;
  return CheckedDiv((r.Throughput / F(u.WaterVolume)) * ctx.State.FeedWater.OrganicsPolar * (r.OrganicsRemoval / 100),
                    ResinLitres(u, Volume(ctx)));
}

// The organics warning window; true when the engineer wants the correction.
template <class Record>
bool AskBrineSbaOrganics(DesignContext& ctx, const Record& r, const BrineModel& m) {
  AnionWarning w;
  w.Kind = 1;
  // Leaves cells 2, 3 and 7 to be shown, the ones filled below. Both limits must have been written
  // to the model before the window is opened.
  for (int k : {0, 1, 4, 5, 6}) w.Empty[static_cast<std::size_t>(k)] = true;
  const double organics = F(ctx.State.UnitSystem.Organics);
  w.Cells[2] = r.OrganicLoad / organics;
  w.Cells[3] = *m.MaxOrgSBA / organics;
  w.Cells[7] = *m.OrgSBAbrine / organics;
  w.HighlightLoad = r.OrganicLoad > *m.MaxOrgSBA;
  return AnswerAnionWarning(ctx, w);
}

// True when the load is accepted as it is, false after a correction of the safety coefficient.
template <class Record>
bool CheckBrineSbaOrganics(DesignContext& ctx, Record& r) {
  core::ScanMemo& memo = ctx.State.ScanMemo;
  core::WorkingStores& st = ctx.Stores;
  // Within a vessel scan the answer goes into the memo and serves the following vessels. Outside a
  // scan it is not kept, and a later pass still above the limit asks again.
  const bool scan = InVesselScan(ctx.State.RunState);
  BrineModel m = BrineModelOf(ctx);
  r.OrganicLoad = BrineOrganicLoad(ctx, r);
  *m.MaxOrgSBA = m.maxOrg();
  *m.OrgSBAbrine = m.orgBrine();
  // The brine limit replaces the general one while the flag is 1. Reading it at each use lets a
  // flag changed by the question count in the correction.
  auto limit = [&] { return st.ReadWarnFlag(W::AnionOrganicLoadExceeded) == 1 ? *m.OrgSBAbrine : *m.MaxOrgSBA; };
  bool corrected = false;
  // A load the last correction brought to the limit may lie a rounding step above it.
  if (memo.Organics != core::scan_memo::Declined && r.OrganicLoad > limit() * (1 + 1e-9)) {
    // A correction chosen earlier in the scan is applied without opening the window.
    bool correct = memo.Organics == core::scan_memo::Corrected;
    if (!correct) {
      correct = AskBrineSbaOrganics(ctx, r, m);
      if (correct) {
        if (scan) memo.Organics = core::scan_memo::Corrected;
      } else {
        st.WriteWarnFlag(W::SbaOrganicLoadHigh, 1);
        if (scan) memo.Organics = core::scan_memo::Declined;
      }
    }
    if (st.ReadWarnFlag(W::AnionOrganicLoadExceeded) == 1) memo.OrganicsWarned = core::FlagTrue;
    if (correct) {
      // Throughput, and with it the load, is proportional to this coefficient, so one correction
      // brings the load to the limit: with a limit of 10 and a load of 12, a coefficient of 0.9
      // becomes 0.75. The capacity itself is left to the next pass of RunBrineLoop.
      r.SafetyFactor = limit() * r.SafetyFactor / r.OrganicLoad;
      corrected = true;
    }
  }
  if (core::IsSet(memo.OrganicsWarned)) st.WriteWarnFlag(W::AnionOrganicLoadExceeded, 1);
  // A refusal remembered from an earlier vessel skips the test above, so the warning for this
  // vessel is set here.
  if (memo.Organics == core::scan_memo::Declined) st.WriteWarnFlag(W::SbaOrganicLoadHigh, 1);
  return !corrected;
}

// Runs after the loop, as the flow, bed depth and area do not depend on the capacity. Needs
// BedDepth from PlaceBrineUnit and Viscosity from BeginBrineUnit.
template <class Record>
void CalcBrineSbaHydraulics(DesignContext& ctx, Record& r) {
  const core::DesignState& s = ctx.State;
  const core::UnitSystem& u = s.UnitSystem;
  ctx.Stores.WriteWarnFlag(W::SbaPressureDropHigh, 0);
  r.ServiceFlow = s.PlantInput.NetFlow;
  r.Velocity = CheckedDiv(s.PlantInput.NetFlow, ctx.Stores.ReadSizeValue(core::StoSizVa::SbaArea));
  BrineModel m = BrineModelOf(ctx);
  *m.DpSBA = m.dpSba(r.Velocity) * r.BedDepth / F(u.Length) * r.Viscosity * F(u.Pressure);
  const double custom = ctx.Stores.ReadCustomValue(core::StoCusPz::MaxDpSba);
  // A custom maximum above 0 is the one recorded in the model, while the warning flag is judged by
  // the resin's own maximum.
  const double own = m.maxDp();
  *m.MaxDpSBA = custom > 0 ? custom : own;
  if (*m.DpSBA > own) ctx.Stores.WriteWarnFlag(W::SbaPressureDropHigh, 1);
}

// The loop of both units: capacity, throughput and organics until the load is accepted.
template <class Record, class Capacity>
void RunBrineLoop(DesignContext& ctx, Record& r, Capacity capacity) {
  // The first capacity and throughput are needed before the check can find a load. The capacity
  // step must leave OperatingCapacity above 0 or throw, and IonicLoad must be set by then, either
  // by the entry or by the step itself.
  capacity();
  r.Throughput = CheckedDiv(Volume(ctx) * r.OperatingCapacity, r.IonicLoad);
  for (int pass = 0; !CheckBrineSbaOrganics(ctx, r); ++pass) {
    // The limit counts corrections: the first evaluation is not included, so the check can run
    // once more than kMaxDesignPasses.
    if (pass == kMaxDesignPasses) {
      NoteLoopCapReached(ctx);
      break;
    }
    capacity();
    r.Throughput = CheckedDiv(Volume(ctx) * r.OperatingCapacity, r.IonicLoad);
    r.OrganicLoad = BrineOrganicLoad(ctx, r);
  }
  CalcBrineSbaHydraulics(ctx, r);
}

// The parameters of both units from the stores, or once per calculation from the dialog; the
// dealkalisation unit also takes the NaOH added to the brine.
template <class Record>
void TakeBrineParameters(DesignContext& ctx, Record& r, double* causticLevel) {
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  // After the dialog has been answered once, ParamsAsked sends further calls to the stores, where
  // that answer was written. A null causticLevel stands for the nitrate unit, which has no NaOH in
  // its brine.
  if (!core::IsSet(s.RunState.AskDesignParams) || core::IsSet(r.ParamsAsked)) {
    r.RegenLevel = st.ReadRegenValue(R::SbaNaohDosage);
    r.SafetyFactor = st.ReadRegenValue(R::SbaSafetyCoefficient);
    r.OrganicsRemoval = st.ReadRegenValue(R::SbaOrganicRemoval);
    if (causticLevel != nullptr) *causticLevel = st.ReadRegenValue(R::DealkBrineNaohDosage);
    return;
  }
  BrineModel m = BrineModelOf(ctx);
  r.OrganicsRemoval = m.orgEffic();
  DesignParameterDialog dialog;
  dialog.ExchangerCode = "SBA";
  dialog.AnionDosageCaption = "NaCl regeneration dosage";
  if (core::IsSet(r.ParamsKnown) || core::IsSet(s.RunState.ChangeWater)) {
    const double level = st.ReadRegenValue(R::SbaNaohDosage);
    dialog.AnionParameter[5] = FormatValue(ctx, level, "##0.0");
    dialog.AnionParameter[1] = FormatValue(ctx, st.ReadRegenValue(R::SbaSafetyCoefficient), "#0.00");
    dialog.AnionParameter[8] = FormatValue(ctx, st.ReadRegenValue(R::SbaOrganicRemoval), "##0");
    // An evaluation also shows the total amount, installed volume times level: 4 times 150 gives
    // 600.
    if (s.RunState.DesignType == core::design_type::Evaluation) {
      dialog.AnionParameter[3] = FormatValue(ctx, Volume(ctx) * level, "#,##0");
      dialog.AnionLevel = level;
    }
    if (causticLevel != nullptr) {
      dialog.AnionParameter[6] = FormatValue(ctx, st.ReadRegenValue(R::DealkBrineNaohDosage), "##0.0");
      // Judged by the text in the box, so a stored dosage that is displayed as 0.0 leaves the
      // choice unticked.
      dialog.Choices.ChkAddOH = BoxValue(ctx, dialog.AnionParameter[6]) > 0 ? 1 : 0;
    }
  } else {
    dialog.AnionParameter[8] = FormatValue(ctx, r.OrganicsRemoval, "##0");
  }
  ShowParameterDialog(ctx, dialog);
  // A dosage derived from an amount takes precedence over the one typed as a level.
  r.RegenLevel = dialog.AmountDosage > 0 ? dialog.AmountDosage : BoxValue(ctx, dialog.AnionParameter[5]);
  r.SafetyFactor = BoxValue(ctx, dialog.AnionParameter[1]);
  st.WriteRegenValue(R::SbaNaohDosage, r.RegenLevel);
  st.WriteRegenValue(R::SbaSafetyCoefficient, r.SafetyFactor);
  st.WriteRegenValue(R::SbaOrganicRemoval, r.OrganicsRemoval);
  // Without the tick the NaOH dosage becomes 0, whatever number is still in the box, and that 0 is
  // stored for later calls.
  if (causticLevel != nullptr) {
    *causticLevel = dialog.Choices.ChkAddOH == 1 ? BoxValue(ctx, dialog.AnionParameter[6]) : 0;
    st.WriteRegenValue(R::DealkBrineNaohDosage, *causticLevel);
  }
  r.ParamsAsked = core::FlagTrue;
}

// Passed to RunBrineLoop as the nitrate capacity step. It starts from SafetyFactor each time, so a
// correction made by the organics check takes effect here.
void EvalNitrateCapacityExisting(DesignContext& ctx) {
  NitrateRvp& r = ctx.Records.NitrateRvp;
  core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  NitrateModel m = NitrateModelOf(ctx);
  // The ratios are capped before they enter the base capacity, which the sizing of a new column
  // does not do. Chloride 4 beside nitrate 0.5 gives 8 and is taken as 6.
  auto ratio = [&](double value, float limit) {
    const auto q = static_cast<float>(CheckedDiv(value, fw.Nitrate));
    return q > limit ? limit : q;
  };
  r.ChlorideRatio = ratio(fw.Chloride, 6);
  r.SulfateRatio = ratio(fw.Sulfate, 4);
  r.AlkalinityRatio = ratio(fw.MAlkalinity, 10);
  *m.LeakSBA = m.leakNo3(r.RegenLevel, s.RegenInput.RegenTempC);
  // Written to the shared specification because kSba6 reads it from there two steps later.
  s.TreatedWaterSpec.EndSilica = s.PlantConfig.AnionRegenSys == core::regen::CoFlow ? 25 : 10;
  *m.BaseCapSBA = m.baseCap(r.ChlorideRatio, r.SulfateRatio, r.AlkalinityRatio);
  *m.kSBA1 = m.kSba1(r.RegenLevel);
  *m.kSBA6 = m.kSba6(s.TreatedWaterSpec.EndSilica, s.TreatedWaterSpec.AvgSilica);
  *m.kSBA7 = m.kSba7(s.RegenInput.RegenTempC, r.RegenLevel);
  r.OperatingCapacity = r.SafetyFactor * *m.kSBA7 * *m.kSBA6 * *m.kSBA1 * *m.BaseCapSBA;
  // As for a new plant: where the competing anions are many beside the nitrate the capacity is 0
  // or below, the resin in place removes none, and the engineer is told what to change.
  if (!(r.OperatingCapacity > 0)) {
    throw core::DesignRefused(core::Msg::NitrateCapacityNotAboveZero, "nitrate capacity not above 0",
                              NitrateResinName(ctx));
  }
  r.RegenerantAmount = r.ResinVolume * r.RegenLevel;
}

// Capacity step of the dealkalisation unit. It works with the SBA family alone, and Get asks the
// slot for that type.
void EvalDealkCapacityExisting(DesignContext& ctx) {
  DealkSbaRvp& r = ctx.Records.DealkSbaRvp;
  const core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
  // All anions except chloride are counted, plus free CO2 at 44 mg per millimole. With a
  // concentration factor of 1, CO2 of 8.8, total anions of 5 and chloride of 1.5 the load is 0.2 +
  // 3.5 = 3.7. RunBrineLoop divides by it right after this step.
  r.IonicLoad = fw.FreeCo2 / 44 * F(s.UnitSystem.Concentration) + (fw.TotalAnions - fw.Chloride);
  // NaOH in the brine selects a different capacity curve; its dosage matters here just as above 0
  // or not.
  m.BaseCapSBA = r.CausticLevel > 0 ? m.f_BaseCapSBA_DeALK_With_OH(r.RegenLevel, fw.Chloride)
                                    : m.f_BaseCapSBA_DeALK(r.RegenLevel, fw.Chloride);
  r.OperatingCapacity = r.SafetyFactor * m.BaseCapSBA;
  // As for a new plant: the resin in place takes up nothing, and the engineer is told what to change.
  RefuseCapacityNotAboveZero(ctx, r.OperatingCapacity);
  r.RegenerantAmount = r.ResinVolume * r.RegenLevel;
  r.CausticAmount = r.ResinVolume * r.CausticLevel;
}

// The first steps of both entries.
template <class Record>
void BeginBrineUnit(DesignContext& ctx, Record& r) {
  // ParamsKnown and ParamsAsked stay out of the reset, since TakeBrineParameters decides by them
  // whether to ask and what to prefill.
  r.RegenerantAmount = r.IonicLoad = r.OperatingCapacity = r.ResinVolume = r.ServiceFlow = 0;
  r.RegenLevel = r.Velocity = r.OrganicLoad = r.SafetyFactor = r.BedDepth = 0;
  ctx.Stores.WriteWarnFlag(W::SbaOrganicLoadHigh, 0);
  r.Viscosity = core::CalcWaterViscosity(ctx.State.FeedWater.TempC);
  // Has to come before the first use of Volume(ctx), which may already be in the parameter dialog.
  CalcExistingResinVolumes(ctx);
}

template <class Record>
void PlaceBrineUnit(DesignContext& ctx, Record& r) {
  // Belongs between the parameters and the loop: the copy keeps the coefficient as entered, before
  // a correction for organics lowers it, and the capacity step needs ResinVolume for the
  // regenerant amounts.
  ctx.Stores.WriteRegenValue(R::SbaSafetyCoefficientCopy, r.SafetyFactor);
  r.ResinVolume = Volume(ctx);
  r.BedDepth = CheckedDiv(Volume(ctx), ctx.Stores.ReadSizeValue(core::StoSizVa::SbaArea));
}

}  // namespace

void CalcNitrateExisting(DesignContext& ctx) {
  NitrateRvp& r = ctx.Records.NitrateRvp;
  BeginBrineUnit(ctx, r);
  TakeBrineParameters(ctx, r, nullptr);
  // Set after the parameters are taken, because TakeBrineParameters reads the earlier value to
  // choose what to prefill.
  r.ParamsKnown = core::FlagTrue;
  PlaceBrineUnit(ctx, r);
  // Nitrate alone is the load that uses up the run, because the competing ions already lower the
  // capacity through the ratios.
  r.IonicLoad = ctx.State.FeedWater.Nitrate;
  RunBrineLoop(ctx, r, [&ctx] { EvalNitrateCapacityExisting(ctx); });
  NitrateModel m = NitrateModelOf(ctx);
  *m.CapTot = m.capTot();
  const double low = core::IsSet(ctx.State.UnitSystem.Metric) ? 150 : 3275;
  std::int16_t state = 0;
  // Graded after the loop, so a capacity lowered for organics is the one compared: 1 at or above
  // the total capacity, 2 below the low limit, otherwise 0.
  if (r.OperatingCapacity >= *m.CapTot) {
    state = 1;
  } else if (r.OperatingCapacity < low) {
    state = 2;
  }
  ctx.Stores.WriteWarnFlag(W::SbaCapacityState, state);
}

void CalcDealkSbaExisting(DesignContext& ctx) {
  DealkSbaRvp& r = ctx.Records.DealkSbaRvp;
  BeginBrineUnit(ctx, r);
  r.CausticAmount = 0;
  TakeBrineParameters(ctx, r, &r.CausticLevel);
  r.ParamsKnown = core::FlagTrue;
  auto& m = ctx.Slots.Sba.Get<resins::SbaResinModel>();
  // Stores without an organics removal give 0, which would make the organic load 0 and let the
  // check pass unseen; the resin's own efficiency takes its place.
  if (!(r.OrganicsRemoval > 0)) r.OrganicsRemoval = m.f_OrgEffic();
  PlaceBrineUnit(ctx, r);
  RunBrineLoop(ctx, r, [&ctx] { EvalDealkCapacityExisting(ctx); });
  m.CapTot = m.f_CapTot();
  // There is no low-capacity state for this unit, just 1 at or above the total capacity and 0
  // below it.
  ctx.Stores.WriteWarnFlag(W::SbaCapacityState, r.OperatingCapacity >= m.CapTot ? 1 : 0);
}

}  // namespace plz::design
