/*
 * Works out how much water a WBA and SBA pair on given vessels can treat per run, and the caustic
 * this takes. CalcAnionTrainExisting sets loads and parameters, RunAnionTrainLoopExisting repeats
 * cycles of five passes, and Closing brings both resins to one throughput before pressure drops
 * and warnings are set. Within a pass the WBA capacity comes first, because its strong-anion
 * leakage is part of the SBA load. ScanLoop then moves the WBA end point until the two runs meet.
 * Steps hand results on through ctx.Records.AnionTrainRvp and the factors kept in the two resin
 * models, so their order matters.
 */
#include "design/ModCalc_DUArvp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/DuoBedWindows.h"
#include "design/ExistingScanLog.h"
#include "design/ExistingTrainShared.h"
#include "design/ExistingTrainViews.h"
#include "design/ModCalc_SACrvp.h"  // InVesselScan
#include "design/ModCalc_SBA.h"     // OrganicsAfterScavenger
#include "design/ModCalc_VolRvp.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/TrainCommon.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::design {

using namespace existing_train;

namespace {

resins::WbaResinModel& Wba(DesignContext& ctx) { return ctx.Slots.Wba.Get<resins::WbaResinModel>(); }
resins::SbaResinModel& Sba(DesignContext& ctx) { return ctx.Slots.Sba.Get<resins::SbaResinModel>(); }

// True for plain Assisted alone. AssistedWithOptimum is not included: it runs as an automatic scan
// first, and RunAnionTrainLoopExisting switches it to Assisted afterwards.
bool Assisted(const DesignContext& ctx) {
  return ctx.Records.AnionTrainRvp.OperatingMode == core::train_mode::Assisted;
}

// May be null when the host has no train windows; callers test for it and then work from the
// stored records or skip the display.
ExistingDuoBedView* AnionView(DesignContext& ctx) {
  DuoBedWindows* w = ctx.Host.TrainWindows();
  return w ? w->ExistingAnion : nullptr;
}

double Vs(const DesignContext& ctx) { return ctx.Records.ResinVolumesRvp.SbaVolume; }

// The load terms, meq/l: silica, strong anions and the whole load of the train.
double Si(const DesignContext& ctx) {
  // 60 is the molar mass of SiO2, counted as one equivalent per mole: 6 mg/l gives 0.1 meq/l
  // before the unit factor.
  return ctx.State.FeedWater.Silica / 60 * Factor(ctx.State.UnitSystem.Concentration);
}
// Takes the strong anions of the feed whole, not split by WBA leakage, because one caustic amount
// regenerates both resins.
double Load(const DesignContext& ctx) {
  return Si(ctx) + ctx.Records.AnionTrainRvp.Co2Load + ctx.State.FeedWater.StrongAnions;
}

// Equivalents taken up times the ratio, turned into mass. A load of 5, a throughput of 1000, a
// ratio of 130 % and an equivalent weight of 40 give 5 * 1000 * 1.3 * 40 / 1000 = 260. RatioFor
// and ThroughputFor solve the same equation for the other two terms, so a change to one must be
// made in all three.
double CausticFor(DesignContext& ctx, double throughput, double ratio) {
  return Load(ctx) * throughput * ratio / 100 * ctx.Records.NeutralBalance.NaOHEqWeight / 1000;
}

// The ratio a caustic amount gives for a throughput, %.
double RatioFor(DesignContext& ctx, double caustic, double throughput) {
  // With the figures above, 260 gives 6500 equivalents over a load of 5000, so 130 %.
  return CheckedDiv(caustic * 1000 / ctx.Records.NeutralBalance.NaOHEqWeight, Load(ctx) * throughput) * 100;
}
// With the same figures, 260 at 130 % gives 6500 / 1.3 / 5 = 1000.
double ThroughputFor(DesignContext& ctx, double caustic, double ratio) {
  return CheckedDiv(caustic * 1000 / ctx.Records.NeutralBalance.NaOHEqWeight / (ratio / 100), Load(ctx));
}

// The entered caustic in a run with another feed water and in a performance evaluation without
// NaOH optimisation.
bool EnteredCaustic(DesignContext& ctx) {
  // ChangeWater is tested first, so it brings in the entered caustic even in a balancing run; the
  // second case needs NaOH optimisation off.
  return core::IsSet(ctx.State.RunState.ChangeWater) ||
         (!Balancing(ctx) && Reg(ctx, R::OptimizeNaoh) == 0 && Evaluation(ctx));
}

// Sets the caustic for the next SBA step. Entered caustic stays fixed, a balancing run follows the
// WBA throughput at ActualRatio, and otherwise the amount follows the shorter run at RegenRatio.
void PassCaustic(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  if (EnteredCaustic(ctx)) {
    r.CausticAmount = Reg(ctx, R::AnionNaohAmount);
  } else if (Balancing(ctx)) {
    r.CausticAmount = CausticFor(ctx, r.WbaThroughput, r.ActualRatio);
  } else {
    // SbaThroughput is 0 at the start of a cycle, when no SBA result exists yet, so the WBA run is
    // used: 1000 and 0 give 1000, while 1000 and 900 give 900.
    const double q = r.SbaThroughput > 0 && r.SbaThroughput <= r.WbaThroughput ? r.SbaThroughput : r.WbaThroughput;
    r.CausticAmount = CausticFor(ctx, q, r.RegenRatio);
  }
}

// The water passes both resins in series, so the first one exhausted ends the run of the pair.
double Pair(const AnionTrainRvp& r) { return std::min(r.WbaThroughput, r.SbaThroughput); }

// Capacity used when the WBA runs on to end point f, linear between the operating capacity at f =
// 0 and the total capacity at f = 1. With 1000 and 1600, f = 0.2 gives 1120. CapTot has to be
// refreshed beforehand.
double RunCapacityAt(DesignContext& ctx, double f) {
  const AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const double fc = Factor(ctx.State.UnitSystem.Capacity);
  const double ct = Wba(ctx).CapTot;
  return fc * (r.WbaOperatingCapacity / fc + f * (ct / fc - r.WbaOperatingCapacity / fc));
}

// Strong anions leaving the WBA, averaged over the run: load less uptake, per volume treated. With
// 4 meq/l, 283.5 bed volumes and a run capacity of 1120, it is (1134 - 1120) / 283.5, about 0.05.
// Needs WbaRunCapacity and RunBedVolumes of the same iteration. A negative result means the bed
// could take more than it was given, so nothing leaks.
double AverageFma(DesignContext& ctx) {
  const AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const double sa = ctx.State.FeedWater.StrongAnions;
  const double fBV = Factor(ctx.State.UnitSystem.BedVolumes);
  const double vw = r.WbaVolume;
  const double l = CheckedDiv(fBV * r.RunBedVolumes * vw * sa - vw * r.WbaRunCapacity, fBV * r.RunBedVolumes * vw);
  return l < 0 ? 0 : l;
}

// ---- Parameters ----

double AnionModeOfOption(int option, bool showOptimum) {
  // Maps the dialog option to the stored mode number: option 0 gives 1, option 1 gives 2 or 23
  // with the optimum shown, and other options give 3. The showOptimum tick matters for option 1
  // alone.
  if (option == 0) return 1;
  if (option == 1) return showOptimum ? 23 : 2;
  return 3;
}

// Takes the safety factors, ratio, caustic, organics removal and mode from the stores or from the
// dialog. Dialog entries are written back to the stores, and ParamsAsked makes later calls read
// them there instead of asking again.
void TakeAnionPairParameters(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  const double conc = Factor(s.UnitSystem.Concentration);
  const auto& fw = s.FeedWater;
  r.DefaultRatioBase = s.PlantConfig.AnionRegenSys == core::regen::AirBlock &&
                               s.PlantConfig.AnionLayout == core::anion_layout::WbaSbaLayered
                           ? 125
                           : st.ReadDefaultValue(core::Defaults::RatioWbaSba);
  // TotalAnions and DefaultRatioBase must be set before the next line, since AnionMinimumRatio
  // reads both.
  r.TotalAnions = fw.Sulfate + fw.Chloride + fw.Nitrate + fw.OtherAnions + r.Co2Load + Si(ctx);
  r.RegenRatio = core::RoundHalfUp(AnionMinimumRatio(ctx), 1);
  r.OrganicsRemoval = Sba(ctx).f_OrgEffic();
  (void)conc;
  int option = -1;
  bool showOptimum = false;
  // The engineer is asked when AskDesignParams is set and the dialog has not been shown yet;
  // otherwise the stored values stand.
  if (!core::IsSet(s.RunState.AskDesignParams) || core::IsSet(r.ParamsAsked)) {
    r.WbaSafetyFactor = st.ReadRegenValue(R::WbaSafetyCoefficient);
    r.SbaSafetyFactor = st.ReadRegenValue(R::SbaSafetyCoefficient);
    r.RegenRatio = st.ReadRegenValue(R::AnionRegenRatio);
    r.CausticAmount = st.ReadRegenValue(R::AnionNaohAmount);
    r.OrganicsRemoval = st.ReadRegenValue(R::SbaOrganicRemoval);
    showOptimum = st.ReadRegenValue(R::AnionShowOptimum) == 1;
    option = OptionOfStoredMode(st.ReadRegenValue(R::AnionOperatingMode));
    // A stored 0 makes AnionAssistedInput show box 3 empty.
    st.WriteRegenValue(R::ExistingAnionBox3, 0);
  } else {
    DesignParameterDialog dialog;
    dialog.ExchangerCode = "DUA";
    dialog.DuoBedOptimisation = 2;
    // Option 1 is the assisted design, which waits for the engineer, so it is not offered while
    // vessels are scanned.
    if (InVesselScan(s.RunState)) dialog.DuoBedOptionEnabled[1] = false;
    // Known parameters, or a run with another feed water, reopen the dialog with the earlier
    // entries. A first opening gets just the minimum ratio and the organics removal of the resin.
    if (core::IsSet(r.ParamsKnown) || core::IsSet(s.RunState.ChangeWater)) {
      dialog.AnionParameter[0] = FormatValue(ctx, st.ReadRegenValue(R::WbaSafetyCoefficient), "#0.00");
      dialog.AnionParameter[1] = FormatValue(ctx, st.ReadRegenValue(R::SbaSafetyCoefficient), "#0.00");
      dialog.AnionParameter[2] = FormatValue(ctx, st.ReadRegenValue(R::AnionRegenRatio), "#00");
      dialog.AnionParameter[8] = FormatValue(ctx, st.ReadRegenValue(R::SbaOrganicRemoval), "#00");
      dialog.AnionParameter[3] = FormatValue(ctx, st.ReadRegenValue(R::AnionNaohAmount), "#,##0");
      dialog.Choices.ChkOptiOH = static_cast<std::int16_t>(st.ReadRegenValue(R::OptimizeNaoh));
      dialog.Choices.ChkBrineOk = static_cast<std::int16_t>(st.ReadRegenValue(R::AcceptBrineWash));
      dialog.Check6 = static_cast<std::int16_t>(st.ReadRegenValue(R::AnionShowOptimum));
      const double stored = st.ReadRegenValue(R::AnionOperatingMode);
      // Without a stored mode the option preset above, the automatic one, stays selected.
      if (stored >= 1) dialog.DuoBedOptimisation = static_cast<std::int16_t>(OptionOfStoredMode(stored));
    } else {
      dialog.AnionParameter[2] = FormatValue(ctx, r.RegenRatio, "##0");
      dialog.AnionParameter[8] = FormatValue(ctx, Sba(ctx).f_OrgEffic(), "##0");
    }
    ShowParameterDialog(ctx, dialog);
    // Values come back from the text of the boxes, so an untouched entry returns as it was
    // formatted: a ratio of 127.4 is shown, and then used, as 127.
    r.WbaSafetyFactor = BoxValue(ctx, dialog.AnionParameter[0]);
    r.SbaSafetyFactor = BoxValue(ctx, dialog.AnionParameter[1]);
    r.RegenRatio = BoxValue(ctx, dialog.AnionParameter[2]);
    r.OrganicsRemoval = BoxValue(ctx, dialog.AnionParameter[8]);
    st.WriteRegenValue(R::WbaSafetyCoefficient, r.WbaSafetyFactor);
    st.WriteRegenValue(R::SbaSafetyCoefficient, r.SbaSafetyFactor);
    st.WriteRegenValue(R::AnionRegenRatio, r.RegenRatio);
    st.WriteRegenValue(R::SbaOrganicRemoval, r.OrganicsRemoval);
    r.CausticAmount = BoxValue(ctx, dialog.AnionParameter[3]);
    st.WriteRegenValue(R::AnionNaohAmount, r.CausticAmount);
    st.WriteRegenValue(R::OptimizeNaoh, dialog.Choices.ChkOptiOH == 1 ? 1 : 0);
    st.WriteRegenValue(R::ExistingAnionBox4, BoxValue(ctx, dialog.AnionParameter[7]));
    st.WriteRegenValue(R::AcceptBrineWash, dialog.Choices.ChkBrineOk == 1 ? 1 : 0);
    st.WriteRegenValue(R::AnionShowOptimum, dialog.Check6 == 1 ? 1 : 0);
    r.ParamsAsked = core::FlagTrue;
    option = dialog.DuoBedOptimisation;
    showOptimum = dialog.Check6 == 1;
    // Stored before the vessel scan overrides the mode below, so the choice of the engineer
    // survives the scan.
    st.WriteRegenValue(R::AnionOperatingMode, AnionModeOfOption(option, showOptimum));
    st.WriteRegenValue(R::ExistingAnionBox3, BoxValue(ctx, dialog.AnionParameter[4]));
  }
  r.OperatingMode = AnionModeOfOption(option, showOptimum);
  // The automatic vessel scan evaluates every candidate without the engineer.
  if (InVesselScan(s.RunState) && r.OperatingMode != core::train_mode::StopAtBreakthrough)
    r.OperatingMode = core::train_mode::Automatic;
}

// ---- Geometry ----

void AnionBedDepths(DesignContext& ctx) {
  // Turns the given volumes into bed depths. Runs at the start of a pass, because the WBA capacity
  // needs WbaVolume and WbaSpecificFlow and the SBA steps need SbaBedDepth. In the layered layouts
  // both resins stand in one vessel and share LbaArea.
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& plant = ctx.State.PlantConfig;
  const ResinVolumesRvp& v = ctx.Records.ResinVolumesRvp;
  const int layout = plant.AnionLayout;
  const bool layered = layout >= core::anion_layout::WbaSbaLayered && layout <= core::anion_layout::WbaThenLayered;
  r.SbaBedDepth = CheckedDiv(Vs(ctx), ctx.Stores.ReadSizeValue(layered ? Z::LbaArea : Z::SbaArea));
  // A co-flow volume for the separate WBA part takes precedence; 0 there means none was set.
  const double sep = v.WbaSepVolumeCoFlow != 0 ? v.WbaSepVolumeCoFlow : v.WbaSepVolume;
  r.WbaVolume =
      (plant.WbaRegenSys == core::regen::CoFlow && layout != core::anion_layout::WbaThenLayered ? v.WbaVolumeCoFlow
                                                                                                : v.WbaVolume) +
      sep;
  r.WbaBedDepth = CheckedDiv(r.WbaVolume, ctx.Stores.ReadSizeValue(layered ? Z::LbaArea : Z::WbaArea));
  r.WbaSepBedDepth =
      layout == core::anion_layout::WbaThenLayered ? CheckedDiv(sep, ctx.Stores.ReadSizeValue(Z::Vessel7Area)) : 0;
  r.WbaSpecificFlow = CheckedDiv(r.ServiceFlow, r.WbaVolume);
}

// The WBA volume the balancing sets the run of.
double BalancingWbaVolume(const DesignContext& ctx) {
  const auto& plant = ctx.State.PlantConfig;
  const ResinVolumesRvp& v = ctx.Records.ResinVolumesRvp;
  const bool coFlow = plant.WbaRegenSys == core::regen::CoFlow;
  if (plant.AnionLayout == core::anion_layout::WbaThenLayered)
    return v.WbaVolume + (coFlow ? v.WbaSepVolumeCoFlow : v.WbaSepVolume);
  return coFlow ? v.WbaVolumeCoFlow : v.WbaVolume + v.WbaSepVolumeCoFlow + v.WbaSepVolume;
}

// Cation layouts with codes above Sac keep their throughput in the record of the cation train, the
// others in that of the single SAC.
double CationThroughput(const DesignContext& ctx) {
  return ctx.State.PlantConfig.CationLayout > core::cation_layout::Sac ? ctx.Records.CationTrainRvp.Throughput
                                                                       : ctx.Records.SacRvp.Throughput;
}

// ---- Assisted design ----

// `calculated`: the engineer's Calculate on the last results already handed in this trial.
void AnionAssistedInput(DesignContext& ctx, bool calculated) {
  // Fills the window for a trial, lets the engineer enter values, then reads the boxes back into
  // the record and the stores. Without a window the stored values serve as the entries, so the
  // calculation runs the same way.
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  core::WorkingStores& st = ctx.Stores;
  const bool layered = ctx.State.PlantConfig.AnionLayout == core::anion_layout::WbaSbaLayered && !Evaluation(ctx);
  ExistingDuoBedView* view = AnionView(ctx);
  if (view != nullptr) {
    view->Open(ctx);
    view->SetWide(r.OptimumPanel == core::optimum_panel::Wide);
    if (r.OptimumPanel == core::optimum_panel::Wide) ShowAnionOptimumExisting(ctx);
    // Clears the result cells so that no figure of the preceding trial stands beside new entries.
    for (int k = 0; k <= 15; ++k) view->SetResult(k, std::string());
    view->SetCationThroughput(FormatValue(ctx, CationThroughput(ctx), "###,##0"));
    // The Calculate that handed in this trial enabled Continue already.
    if (!calculated) view->EnableContinue(false);
    view->SetBox(9, FormatValue(ctx, st.ReadRegenValue(R::WbaSafetyCoefficient), "#0.00"));
    view->SetBox(10, FormatValue(ctx, st.ReadRegenValue(R::SbaSafetyCoefficient), "#0.00"));
    view->SetBox(11, FormatValue(ctx, st.ReadRegenValue(R::AnionRegenRatio), "##0"));
    const double volume = st.ReadRegenValue(R::ExistingAnionBox3);
    view->SetBox(3, volume == 0 ? std::string() : NumberText(ctx, volume));
    view->SetBox(2, NumberText(ctx, st.ReadRegenValue(R::AnionNaohAmount)));
    view->SetBox(4, NumberText(ctx, st.ReadRegenValue(R::ExistingAnionBox4)));
    if (layered) view->EnableBox(1, true);
    ctx.Host.SetBusy(false);
    // With the same data kept, the stored entries are put in and Calc is called without waiting.
    // If `calculated` is true the boxes already hold the entries of this trial, so the engineer
    // gets no further turn before they are read.
    if (ctx.Host.KeepSameData()) {
      view->SetBox(0, NumberText(ctx, st.ReadRegenValue(R::BoronEndpoint)));
      if (layered) view->SetBox(1, NumberText(ctx, st.ReadRegenValue(R::ExistingAnionValue141)));
      view->Calc();
    } else if (!calculated) {
      // An empty window opens with the entries of the parameters known (an earlier trial or the
      // reopened project), so that the same entries give the same results.
      KeepKnownEntry(ctx, *view, 0, R::BoronEndpoint);
      if (layered) KeepKnownEntry(ctx, *view, 1, R::ExistingAnionValue141);
      view->TakeTurn();
    }
  }
  auto box = [&](int k, std::int16_t record) {
    return view != nullptr ? BoxValue(ctx, view->Box(k)) : st.ReadRegenValue(record);
  };
  const double endpoint = box(0, R::BoronEndpoint);
  const double share = box(1, R::ExistingAnionValue141);
  // Entered in per cent, used as a fraction: 20 becomes 0.2.
  r.FmaEndpoint = endpoint / 100;
  // The share splits the layered bed between the resins, so the volumes are worked out again
  // before the first pass derives depths from them.
  if (layered) {
    r.LayeredWbaShare = share;
    CalcExistingResinVolumes(ctx);
  }
  r.WbaSafetyFactor = box(9, R::WbaSafetyCoefficient);
  r.SbaSafetyFactor = box(10, R::SbaSafetyCoefficient);
  r.RegenRatio = box(11, R::AnionRegenRatio);
  st.WriteRegenValue(R::BoronEndpoint, endpoint);
  st.WriteRegenValue(R::ExistingAnionValue141, share);
}

// After the scan loop of a pass of an assisted cycle; in the fifth pass true when the engineer
// continued.
bool AnionAssistedResults(DesignContext& ctx, int pass) {
  // Reconciles caustic, ratio and throughput after a pass and, in the fifth, shows the results.
  // The three checks come first because they set the loads that are displayed; in assisted design
  // they lower no capacity.
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  core::WorkingStores& st = ctx.Stores;
  CheckTrainOrganicsExisting(ctx, 1);
  CheckTrainOrganicsExisting(ctx, 2);
  CheckTrainNaohToSilicaExisting(ctx);
  r.Throughput = Pair(r);
  r.ActualRatio = RatioFor(ctx, r.CausticAmount, r.Throughput);
  // More caustic than needed simply raises the ratio. Too little cuts the run to what it can
  // regenerate: with a load of 5, 260 of caustic and a throughput of 1200 the ratio is 108 %, and
  // at a required 130 % the throughput falls to 1000. The WBA must then be refitted to the shorter
  // run.
  if (r.ActualRatio >= r.RegenRatio) {
    r.RegenRatio = r.ActualRatio;
  } else {
    r.Throughput = ThroughputFor(ctx, r.CausticAmount, r.RegenRatio);
    FitWbaToThroughputExisting(ctx);
    r.ActualRatio = r.RegenRatio;
  }
  if (pass < 5) return false;
  ExistingDuoBedView* view = AnionView(ctx);
  // Without a window nobody can continue, so the trial counts as accepted; otherwise the cycles
  // would go on to their limit.
  if (view == nullptr) return true;
  auto& sba = Sba(ctx);
  auto put = [&](int cell, double v, const char* pattern) { view->SetResult(cell, FormatValue(ctx, v, pattern)); };
  put(0, r.WbaThroughput, "###,###,##0");
  put(2, r.SbaThroughput, "###,###,##0");
  put(5, r.NaOHToSilica, "##0.0");
  put(13, CapacityShown(ctx, r.WbaRunCapacity), CapacityPattern(ctx, "#,##0"));
  put(14, CapacityShown(ctx, r.SbaOperatingCapacity), CapacityPattern(ctx, "#,##0"));
  put(15, sba.RegLevSBA, "##0.0");
  // A floor for the display alone: unless Unlocked is set, a leakage below 0.01 is shown as 0.01
  // while the model keeps its own value.
  const double leak = core::IsSet(ctx.State.RunState.Unlocked) || sba.LeakSBA >= 0.01 ? sba.LeakSBA : 0.01;
  view->SetResult(6, FormatValue(ctx, leak, core::ChooseFormatByMagnitude(leak)));
  st.WriteRegenValue(R::BoronEndpoint, BoxValue(ctx, view->Box(0)));
  st.WriteRegenValue(R::ExistingAnionValue141, BoxValue(ctx, view->Box(1)));
  // The cell of the shorter run receives the common throughput, which the ratio above may have
  // cut. A tie goes to cell 0, the WBA.
  put(r.WbaThroughput > r.SbaThroughput ? 2 : 0, r.Throughput, "###,###,##0");
  put(7, r.Throughput, "###,##0");
  put(8, r.ActualRatio, "##0");
  view->SetBox(11, FormatValue(ctx, r.ActualRatio, "##0"));
  put(1, r.WbaOrganicLoad, "##0.0");
  put(3, r.SbaOrganicLoad, "##0.0");
  put(4, r.SilicaLoadPerLitre, "##0.0");
  // Must follow the cells above: it refits the WBA and replaces the capacity in cell 13.
  ShowAnionOverallValuesExisting(ctx);
  ctx.Host.SetBusy(false);
  if (ctx.Host.KeepSameData()) {
    view->Continue();
  } else {
    view->TakeTurn();
  }
  return view->Continued();
}

// ---- The loop ----

void OpenAnionProgress(DesignContext& ctx) {
  // Display alone, so a failure here is recorded in the skip log and the calculation goes on. With
  // automatic vessel selection the view is shown for the first candidate and ExistingInfoGiven
  // holds it back for the later ones.
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  core::RunState& run = ctx.State.RunState;
  ScanProgressView* p = Progress(ctx);
  if (p == nullptr) return;
  core::SkipOnFailure(ctx.Host.Skips(), [&] {
    if (run.VesselSelect != core::vessel_select::Automatic) {
      if (!p->IsOpen()) p->Open("Running Anion resins evaluation");
      const bool metric = core::IsSet(ctx.State.UnitSystem.Metric);
      const double temp = metric ? ctx.State.RegenInput.RegenTempC : ctx.State.RegenInput.RegenTempF;
      p->ShowTemperature(core::DoubleText(temp, Separators(ctx)) + (metric ? "°C" : "°F"));
      p->ShowRatioFrame();
      p->SetScanningText("Minimum regeneration ratio");
      p->SetRatioText(FormatValue(ctx, r.RegenRatio, "##0") + "%");
      p->ShowModeless();
    } else if (!core::IsSet(run.ExistingInfoGiven)) {
      p->ShowModeless();
      run.ExistingInfoGiven = core::FlagTrue;
      ctx.Host.DoEvents();
    }
  });
}

// The scan loop of one pass of modes 2, 3 and 23.
void ScanLoop(DesignContext& ctx) {
  // Balances the two resins. A higher end point lengthens the WBA run but lets more strong anions
  // through, which shortens the SBA run, and a lower one does the reverse. An iteration works out
  // both runs at the present end point, compares them and moves the end point by one step.
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& s = ctx.State;
  const double sa = s.FeedWater.StrongAnions;
  const double fBV = Factor(s.UnitSystem.BedVolumes);
  auto& wba = Wba(ctx);
  // The end points this scan has stood at: coming back to one means the scan goes round between
  // them, the balance lying between two steps.
  std::vector<double> visited;
  for (int iteration = 0;; ++iteration) {
    if (iteration == kMaxTrainPasses) {
      NoteTrainIncomplete(ctx);
      return;
    }
    LetEventsRun(ctx);
    for (int n = 0;; ++n) {
      // Refreshed before the bed volumes and the run capacity, both of which interpolate up to
      // CapTot.
      wba.CapTot = wba.f_CapTot();
      r.BreakthroughBedVolumes = CheckedDiv(CheckedDiv(r.WbaOperatingCapacity, sa), fBV);
      if (Balancing(ctx)) {
        // In balancing the anion run is given by the cation throughput, corrected by two stored
        // amounts, and the end point plays no part.
        const double t = CationThroughput(ctx) - Reg(ctx, R::RegenResult09) + Reg(ctx, R::WacExtraThroughput);
        r.RunBedVolumes = CheckedDiv(CheckedDiv(t, BalancingWbaVolume(ctx)), fBV);
      } else {
        r.RunBedVolumes = WbaBedVolumesForEndpoint(ctx, r.FmaEndpoint);
      }
      // A failed check has lowered the WBA capacity, so breakthrough and run are worked out again
      // until the organics fit. In assisted design and while regeneration runs the check is not
      // called here and the first result stands.
      if (Assisted(ctx) || RegenRunning(ctx) || CheckTrainOrganicsExisting(ctx, 1) == -1) break;
      if (n == kMaxTrainPasses) {
        NoteTrainIncomplete(ctx);
        break;
      }
    }
    r.WbaThroughput = fBV * r.RunBedVolumes * r.WbaVolume;
    if (Balancing(ctx)) {
      // The leakage already recorded goes into the capacity here and AverageFma returns the same
      // figure, so a balancing run keeps its leakage through this step.
      r.WbaRunCapacity = CheckedDiv((sa - r.FmaLeakage) * r.WbaThroughput, r.WbaVolume);
      r.WbaOperatingCapacity = r.WbaRunCapacity;
    } else {
      r.WbaRunCapacity = RunCapacityAt(ctx, r.FmaEndpoint);
    }
    // Comes after the run capacity it is derived from and before the SBA part, which counts the
    // leakage in its ionic load.
    r.FmaLeakage = AverageFma(ctx);
    // Caustic depends on the SBA throughput and the SBA throughput on the caustic, so the two are
    // repeated a fixed seven times to settle.
    for (int k = 0; k < 7; ++k) {
      PassCaustic(ctx);
      CalcTrainSbaPartExisting(ctx);
    }
    const double wt = r.WbaThroughput, st = r.SbaThroughput;
    const double endpoint = r.FmaEndpoint;
    // Limits the SBA capacity to what the WBA run loads on it: a run of 1000 at 1.5 meq/l on a
    // volume of 2 needs 750. It lowers the capacity, never raises it.
    auto cutSbaToWba = [&] {
      const double cut = CheckedDiv(wt * r.SbaIonicLoad, Vs(ctx));
      if (cut < r.SbaOperatingCapacity) r.SbaOperatingCapacity = cut;
    };
    bool converged = false;
    if (Assisted(ctx)) {
      // The end point belongs to the engineer here, so one iteration is enough.
      cutSbaToWba();
      converged = true;
    } else if (Balancing(ctx)) {
      // The run follows the cation throughput: a next iteration would repeat this one.
      converged = CheckTrainOrganicsExisting(ctx, 2) == -1 || iteration > 0;
    } else if (std::abs(wt - st) <= 0.5 / 100 * wt) {
      // Runs within 0.5 % of the WBA run count as equal: 1000 and 996 pass. If the SBA organics
      // are too high, its safety factor has been lowered and the scan goes on.
      converged = CheckTrainOrganicsExisting(ctx, 2) == -1;
    } else if (wt > st && r.FmaEndpoint > 0) {
      // Down by 0.012 and up by 0.005, held between 0 and MaxFmaEndpoint.
      r.FmaEndpoint = std::max(r.FmaEndpoint - 0.012, 0.0);
    } else if (wt > st) {
      // At end point 0 the WBA run cannot be shortened further this way, so the SBA limits the
      // pair.
      converged = CheckTrainOrganicsExisting(ctx, 2) == -1;
    } else if (r.FmaEndpoint < r.MaxFmaEndpoint) {
      r.FmaEndpoint = std::min(r.FmaEndpoint + 0.005, r.MaxFmaEndpoint);
    } else {
      // At the highest end point the WBA still limits the pair, so the SBA capacity is trimmed to
      // its run.
      cutSbaToWba();
      converged = CheckTrainOrganicsExisting(ctx, 2) == -1;
    }
    if (r.OperatingMode == core::train_mode::Automatic || r.OperatingMode == core::train_mode::AssistedWithOptimum) {
      core::SkipOnFailure(ctx.Host.Skips(), [&] { WriteAnionScanLogExisting(ctx, 2); });
    }
    if (converged) return;
    // An unchanged end point means an organics check failed and lowered the SBA; the iteration is
    // repeated at the same point and must not be listed as visited, or it would pass for a circle.
    if (r.FmaEndpoint == endpoint) continue;
    // The tolerance absorbs rounding from repeated steps. Example: from 0 the scan goes up to
    // 0.005, and the step down is held at 0, which was visited; it ends with the end point put
    // back to 0.005.
    if (std::any_of(visited.begin(), visited.end(), [&](double f) { return std::abs(f - r.FmaEndpoint) < 1e-9; })) {
      // The balance lies between two steps: the pair keeps the throughput of this iteration,
      // the smaller of the two runs.
      r.FmaEndpoint = endpoint;
      NoteTrainIncomplete(ctx);
      return;
    }
    visited.push_back(endpoint);
  }
}

// The share step after a pass of modes 3 and 23; true when the loop is done.
bool ShareStep(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  // The WBA share of the layered bed in per cent. It goes down by 2.5 as long as that still pays
  // in resin loading.
  const double s = r.LayeredWbaShare;
  // Vessel type 3 keeps stepping, whatever the loading, until the SBA has at least half: from 62.5
  // the share goes down to 50, where 100 - 50 is no longer below 50.
  if (ctx.Stores.ReadSizeValue(Z::LbaVesselType) == 3 && static_cast<float>(100 - s) < 50.0f) {
    r.PreviousResinLoading = r.ResinLoading;
    r.LayeredWbaShare = s - 2.5;
    return false;
  }
  // Stops when the loading gains 2 % or less, falls, or the share has reached 35. From 800 to 812
  // the gain is 12 against a threshold of 16.2, so the loop ends.
  if (std::abs(r.ResinLoading - r.PreviousResinLoading) <= 2.0 / 100 * r.ResinLoading ||
      r.ResinLoading <= r.PreviousResinLoading || s <= 35) {
    return true;
  }
  r.PreviousResinLoading = r.ResinLoading;
  r.LayeredWbaShare = s - 2.5;
  return false;
}

// Brings both resins to one throughput and makes the records agree with it. The loop is needed
// because an organics check that fails lowers a capacity, which may shorten the pair again.
void Closing(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& s = ctx.State;
  const double sa = s.FeedWater.StrongAnions;
  const double fBV = Factor(s.UnitSystem.BedVolumes);
  for (int n = 0;; ++n) {
    r.Throughput = Pair(r);
    r.SbaThroughput = r.Throughput;
    // Breakthrough cannot lie beyond the end of the run, so both are set to the bed volumes really
    // treated.
    if (fBV * r.BreakthroughBedVolumes > CheckedDiv(r.Throughput, r.WbaVolume)) {
      r.BreakthroughBedVolumes = r.RunBedVolumes = CheckedDiv(CheckedDiv(r.Throughput, r.WbaVolume), fBV);
    }
    CheckTrainOrganicsExisting(ctx, 1);
    CheckTrainOrganicsExisting(ctx, 2);
    r.Throughput = Pair(r);
    FitWbaToThroughputExisting(ctx);
    const bool wbaOk = CheckTrainOrganicsExisting(ctx, 1) == -1;
    const bool sbaOk = CheckTrainOrganicsExisting(ctx, 2) == -1;
    if (wbaOk && sbaOk) break;
    // In the assisted design the checks lower nothing: the engineer accepted the loads.
    if (Assisted(ctx)) break;
    if (n == kMaxTrainPasses) {
      NoteTrainIncomplete(ctx);
      break;
    }
  }
  // No strong anions leak in this mode, so the run capacity is the whole strong-anion load of the
  // run.
  if (r.OperatingMode == core::train_mode::StopAtBreakthrough)
    r.WbaRunCapacity = CheckedDiv(r.Throughput * sa, r.WbaVolume);
  CheckTrainNaohToSilicaExisting(ctx);
  r.ActualRatio = RatioFor(ctx, r.CausticAmount, r.Throughput);
  const int layout = s.PlantConfig.AnionLayout;
  // A high silica load in these layouts asks for at least 140 %. The raised ratio then takes part
  // in the comparisons below and can shorten the run.
  if ((layout == core::anion_layout::WbaSba || layout == core::anion_layout::WbaThenPolisher) &&
      r.SilicaLoadPerLitre > ctx.Stores.ReadDefaultValue(core::Defaults::LbaStepwiseSilicaLoad) &&
      r.ActualRatio < 140) {
    r.RegenRatio = 140;
    ctx.Records.RegenRvp.SilicaRisk = core::silica_risk::AskStepwise;
  }
  const bool changeWater = core::IsSet(s.RunState.ChangeWater);
  const bool optimise = Reg(ctx, R::OptimizeNaoh) == 1;
  if (changeWater || (optimise && Evaluation(ctx))) {
    // Same reconciling as in the assisted design: surplus caustic raises the ratio, a shortage
    // shortens the run.
    if (r.ActualRatio >= r.RegenRatio) {
      r.RegenRatio = r.ActualRatio;
    } else {
      r.Throughput = ThroughputFor(ctx, r.CausticAmount, r.RegenRatio);
      FitWbaToThroughputExisting(ctx);
    }
  }
  if (Reg(ctx, R::OptimizeNaoh) == 0 && Evaluation(ctx) && !changeWater) {
    // With fixed caustic, ratio times throughput is constant: 1200 at 108.3 % becomes 1000 at 130
    // %. The ratio is then taken from the caustic again, so the record shows what is really
    // applied.
    if (r.ActualRatio < r.RegenRatio) {
      r.Throughput = CheckedDiv(r.Throughput * r.ActualRatio, r.RegenRatio);
      r.ActualRatio = RatioFor(ctx, r.CausticAmount, r.Throughput);
      FitWbaToThroughputExisting(ctx);
    }
    r.RegenRatio = r.ActualRatio;
  }
  // Last, because these figures must describe the final throughput: the capacities become those
  // used in the run, not those the resin models allow.
  r.ResinLoading = CheckedDiv(Load(ctx) * r.Throughput, r.WbaVolume + Vs(ctx));
  r.WbaRunCapacity = CheckedDiv(r.Throughput * (sa - r.FmaLeakage), r.WbaVolume);
  r.SbaOperatingCapacity = CheckedDiv(r.Throughput * r.SbaIonicLoad, Vs(ctx));
}

}  // namespace

// Base ratio plus three points for each mg/l of organics per meq/l of anions: base 120, organics 4
// and anions 6 give 3 * 4 / 6 + 120 = 122. TotalAnions and DefaultRatioBase must be set; a
// balancing run does not set them anew.
double AnionMinimumRatio(const DesignContext& ctx) {
  const AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  return 3 * CheckedDiv(static_cast<double>(r.OrganicsAfterScavenger),
                        r.TotalAnions / Factor(ctx.State.UnitSystem.Concentration)) +
         r.DefaultRatioBase;
}

// Bed volumes until the leakage has risen to the fraction f of the strong anions, on an
// exponential breakthrough curve. With capacities 1000 and 1600, 4 meq/l and breakthrough at 250,
// f = 0.2 adds 0.223 * 600 / 4 = 33.5, so 283.5. f must stay below 1, where the logarithm has no
// value. FitWbaToThroughputExisting is the inverse.
double WbaBedVolumesForEndpoint(const DesignContext& ctx, double f) {
  const AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& u = ctx.State.UnitSystem;
  const double ct = ctx.Slots.Wba.Get<resins::WbaResinModel>().CapTot;
  const double fc = Factor(u.Capacity);
  return r.BreakthroughBedVolumes - CheckedLog(1 - f) * (ct / fc - r.WbaOperatingCapacity / fc) /
                                        CheckedDiv(ctx.State.FeedWater.StrongAnions, Factor(u.Concentration));
}

// Entry for the evaluation of the pair: clears flags, sets loads and parameters, runs the loop,
// then derives caustic, pressure drops and warnings from its final state.
void CalcAnionTrainExisting(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  const auto& fw = s.FeedWater;
  const double conc = Factor(s.UnitSystem.Concentration);
  // The pressure-drop step sets its flags but does not clear them, so they must start at 0.
  for (std::int16_t flag : {W::WbaPressureDropHigh, W::SbaPressureDropHigh, W::LbaPressureDropHigh,
                            W::AnionOrganicLoadHigh, W::AnionRegenRatioLow}) {
    st.WriteWarnFlag(flag, 0);
  }
  r.WbaThroughput = r.SbaThroughput = 0;
  if (s.RunState.DesignType == core::design_type::Retrofit) st.WriteRegenValue(R::AnionNaohAmount, 0);
  // Without a degasifier the alkalinity counts as well: 8.8 mg/l of free CO2 is 0.2 meq/l, and
  // with M 3 and P 0 the load is 3.2. With one, the residual CO2 alone remains, wherever the
  // degasifier stands.
  r.Co2Load = s.PlantInput.DegasifierPos == core::degasifier::None
                  ? fw.FreeCo2 / 44 * conc + (fw.MAlkalinity - fw.PAlkalinity)
                  : s.PlantInput.ResidualCo2 / 44 * conc;
  r.WaterViscosity = core::CalcWaterViscosity(fw.TempC);
  r.OrganicsAfterScavenger = static_cast<float>(OrganicsAfterScavenger(ctx));
  if (Balancing(ctx)) {
    r.OperatingMode = core::train_mode::Automatic;
    r.RegenRatio = st.ReadRegenValue(R::AnionRegenRatio);
  } else {
    TakeAnionPairParameters(ctx);
  }
  // Copies of the safety factors as entered, since the organics checks may lower those in the
  // record.
  st.WriteRegenValue(R::WbaSafetyCoefficientCopy, r.WbaSafetyFactor);
  st.WriteRegenValue(R::SbaSafetyCoefficientCopy, r.SbaSafetyFactor);
  if (!(r.OrganicsRemoval > 0)) r.OrganicsRemoval = Sba(ctx).f_OrgEffic();
  // CheckTrainOrganicsExisting picks the SBA limit by this flag, so the accepted brine wash has to
  // be put there before the loop.
  st.WriteWarnFlag(W::AnionOrganicLoadExceeded, static_cast<std::int16_t>(st.ReadRegenValue(R::AcceptBrineWash)));
  r.ParamsKnown = core::FlagTrue;
  r.OptimumPanel =
      r.OperatingMode == core::train_mode::AssistedWithOptimum ? core::optimum_panel::Wide : core::optimum_panel::Plain;

  // A named object, so that it lives until the function is left, by an exception too; a temporary
  // would be gone at the end of this line.
  const ScanLogEnd end(ctx, WriteAnionScanLogExisting);
  WriteAnionScanLogExisting(ctx, 1);
  // A low starting value, so that the first share step sees a gain in loading.
  r.PreviousResinLoading = 1.0;
  r.LayeredWbaShare = core::IsSet(s.RunState.Unlocked) ? st.ReadDefaultValue(core::Defaults::MaxWbaShareLba) : 62.5;

  RunAnionTrainLoopExisting(ctx);

  auto& sba = Sba(ctx);
  // The SBA step may have limited the regeneration level, so the caustic is taken from that level
  // unless it was entered.
  r.CausticAmount = EnteredCaustic(ctx) ? st.ReadRegenValue(R::AnionNaohAmount) : Vs(ctx) * sba.RegLevSBA;
  CalcAnionTrainPressureDropExisting(ctx);
  if (r.RegenRatio >= 1.01 * AnionMinimumRatio(ctx)) st.WriteWarnFlag(W::AnionRegenRatioLow, 0);
  auto& wba = Wba(ctx);
  wba.CapTot = wba.f_CapTot();
  st.WriteWarnFlag(W::WbaCapacityUnreasonable,
                   r.WbaOperatingCapacity >= wba.CapTot || r.WbaRunCapacity >= wba.CapTot ? 1 : 0);
  sba.CapTot = sba.f_CapTot();
  st.WriteWarnFlag(W::SbaCapacityState, r.SbaOperatingCapacity >= sba.CapTot ? 1 : 0);
  ctx.Host.SetBusy(false);
  auto& spec = s.TreatedWaterSpec;
  // A leakage above the specified average replaces it, with the warning left out when the quality
  // is being predicted anyway. The end value is the new average plus the margin, rounded as
  // displayed: 0.034 + 0.05 becomes 0.08.
  if (sba.LeakSBA > spec.AvgSilica) {
    if (st.ReadWarnFlag(W::PredictQuality) != 1) st.WriteWarnFlag(W::SilicaLeakHigh, 1);
    spec.AvgSilica = sba.LeakSBA;
    const double margin = s.PlantConfig.AnionRegenSys == core::regen::CoFlow ? 0.1 : 0.05;
    spec.EndSilica = RoundAsShown(ctx, spec.AvgSilica + margin, "##0.00");
  } else {
    st.WriteWarnFlag(W::SilicaLeakHigh, 0);
  }
  // Compared in single precision, so that a difference in the last digits of a double does not
  // raise the flag right at the limit.
  st.WriteWarnFlag(
      W::WbaSbaCapacityHigh,
      static_cast<float>(r.ResinLoading) > static_cast<float>(900 * Factor(s.UnitSystem.Capacity)) ? 1 : 0);
}

// Runs the cycles and then Closing. A cycle fixes the resin volumes and works through five passes;
// `done` ends the cycles, not the passes, so the five are completed even when it is set early.
void RunAnionTrainLoopExisting(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& s = ctx.State;
  const double sa = s.FeedWater.StrongAnions;
  const double fBV = Factor(s.UnitSystem.BedVolumes);
  r.MaxFmaEndpoint =
      core::IsSet(s.RunState.Unlocked) ? ctx.Stores.ReadDefaultValue(core::Defaults::MaxWbaEndpointOverrun) / 100 : 0.8;
  // Needed before AnionBedDepths, which derives the specific flow of the WBA from it.
  r.ServiceFlow = s.PlantInput.NetFlow;
  bool done = false;
  bool calculated = false;
  for (int cycle = 0; !done; ++cycle) {
    if (cycle == kMaxTrainPasses) {
      NoteTrainIncomplete(ctx);
      break;
    }
    // Zeroed so that PassCaustic starts from the WBA run and not from the SBA result of the
    // preceding cycle.
    r.WbaThroughput = r.SbaThroughput = 0;
    CalcExistingResinVolumes(ctx);
    if (Assisted(ctx)) AnionAssistedInput(ctx, calculated);
    // Passes are repeated because the caustic found in one sets the WBA regeneration level, and
    // with it the WBA capacity, in the next.
    for (int pass = 1; pass <= 5; ++pass) {
      AnionBedDepths(ctx);
      if (r.OperatingMode == core::train_mode::StopAtBreakthrough) {
        ctx.Host.SetBusy(true);
        EvalTrainWbaCapacityExisting(ctx);
        // The run stops at breakthrough, so leakage is 0 and run capacity equals operating
        // capacity. A failed organics check lowers that capacity, and the figures are rebuilt from
        // it until the load fits.
        for (int n = 0;; ++n) {
          r.WbaRunCapacity = r.WbaOperatingCapacity;
          r.FmaLeakage = 0;
          r.WbaIonicLoad = sa;
          r.WbaThroughput = CheckedDiv(r.WbaRunCapacity * r.WbaVolume, sa);
          r.BreakthroughBedVolumes = CheckedDiv(CheckedDiv(r.WbaOperatingCapacity, sa), fBV);
          r.RunBedVolumes = r.BreakthroughBedVolumes;
          if (CheckTrainOrganicsExisting(ctx, 1) == -1) break;
          if (n == kMaxTrainPasses) {
            NoteTrainIncomplete(ctx);
            break;
          }
        }
        if (Reg(ctx, R::OptimizeNaoh) == 0 && !Evaluation(ctx)) {
          const double q =
              r.SbaThroughput > 0 && r.SbaThroughput <= r.WbaThroughput ? r.SbaThroughput : r.WbaThroughput;
          r.CausticAmount = CausticFor(ctx, q, r.RegenRatio);
        }
        CalcTrainSbaPartExisting(ctx);
        done = true;
        continue;
      }
      if (r.OperatingMode == core::train_mode::Automatic || r.OperatingMode == core::train_mode::AssistedWithOptimum) {
        ctx.Host.SetBusy(true);
        // The automatic scan starts anew from 2 % in each pass; in assisted design the entered end
        // point is kept.
        r.FmaEndpoint = 0.02;
      }
      EvalTrainWbaCapacityExisting(ctx);
      Wba(ctx).CapTot = Wba(ctx).f_CapTot();
      if (r.OperatingMode == core::train_mode::Automatic || r.OperatingMode == core::train_mode::AssistedWithOptimum)
        OpenAnionProgress(ctx);
      ScanLoop(ctx);
      if (Assisted(ctx)) {
        if (AnionAssistedResults(ctx, pass)) done = true;
        // Only a valid Calculate or Continue hides the open window.
        const ExistingDuoBedView* view = AnionView(ctx);
        calculated = pass == 5 && !done && view != nullptr && view->IsOpen();
      } else {
        r.Throughput = Pair(r);
        r.ResinLoading = CheckedDiv(Load(ctx) * r.Throughput, r.WbaVolume + Vs(ctx));
        if (ShareStep(ctx)) done = true;
      }
    }
    // The automatic scan was the first half of this mode. Its result is logged as the optimum, and
    // one or more further cycles follow in which the engineer sets the values.
    if (r.OperatingMode == core::train_mode::AssistedWithOptimum && done) {
      done = false;
      r.OperatingMode = core::train_mode::Assisted;
      if (ScanProgressView* p = Progress(ctx); p != nullptr && p->IsOpen()) p->Close();
      LogAnionOptimumExisting(ctx);
    }
  }
  Closing(ctx);
}

// Operating capacity of the WBA as base capacity times four correction factors and the safety
// factor. Needs CausticAmount, WbaVolume and WbaSpecificFlow, and leaves the factors in the resin
// model. Calling it again undoes a cut made to the capacity, but not one made to the safety
// factor.
void EvalTrainWbaCapacityExisting(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  auto& wba = Wba(ctx);
  // The WBA sees the full CO2 when the degasifier stands behind it or is absent: M 3, P 0 and 8.8
  // mg/l of free CO2 give 3 * 44 + 8.8 = 140.8 mg/l.
  const int pos = s.PlantInput.DegasifierPos;
  // mg/l in both branches: the residual CO2 is entered in mg/l.
  const double co2 = pos == core::degasifier::BeforeSba || pos == core::degasifier::None
                         ? (fw.MAlkalinity - fw.PAlkalinity) / Factor(s.UnitSystem.Concentration) * 44 + fw.FreeCo2
                         : s.PlantInput.ResidualCo2;
  // The dump step is stored as typed, in per cent of the NaOH.
  const double dump = Reg(ctx, R::ExistingAnionBox4) / 100;
  // The dumped part of the caustic does no work on the WBA: of 260 with a 10 % dump, 234 on a
  // volume of 3 give a level of 78.
  r.WbaRegenLevel = CheckedDiv(r.CausticAmount - dump * r.CausticAmount, r.WbaVolume);
  wba.BaseCapWBA = wba.f_BaseCapWBA(co2, r.WbaSpecificFlow);
  wba.kWBA1 = wba.f_kWBA1();
  wba.kWBA2 = wba.f_kWBA2();
  // Sulfate is counted with chloride when a scavenger is placed; the factor takes the sum as a
  // percentage of the strong anions.
  const double strong = fw.Chloride + (core::scavenger::IsPlaced(s.PlantConfig.ScavengerPos) ? fw.Sulfate : 0.0);
  wba.kWBA3 = wba.f_kWBA3(CheckedDiv(100 * strong, fw.StrongAnions));
  wba.kWBA4 = wba.f_kWBA4(r.WbaRegenLevel);
  r.WbaOperatingCapacity = r.WbaSafetyFactor * wba.kWBA4 * wba.kWBA3 * wba.kWBA2 * wba.kWBA1 * wba.BaseCapWBA;
  // As for a new plant: a capacity fit taken below its range gives 0 or less, and the resin in
  // place takes nothing; the engineer is told what to change.
  if (!(r.WbaOperatingCapacity > 0)) {
    throw core::DesignRefused(core::Msg::WbaCapacityNotAboveZero, "WBA operating capacity not above 0",
                              core::TrimText(wba.GradeResin + " " + wba.NameResin));
  }
}

// Finds the end point, capacity and leakage that belong to a given r.Throughput, then the SBA load
// that follows. Set Throughput first. The checks at its end can lower capacities again unless the
// design is assisted, which is why Closing tests afterwards and repeats.
void FitWbaToThroughputExisting(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const double sa = s.FeedWater.StrongAnions;
  const double fBV = Factor(u.BedVolumes), fc = Factor(u.Capacity);
  const double t = r.Throughput, vw = r.WbaVolume;
  r.BreakthroughBedVolumes = CheckedDiv(CheckedDiv(r.WbaOperatingCapacity, sa), fBV);
  r.RunBedVolumes = CheckedDiv(CheckedDiv(t, vw), fBV);
  // A run ending before breakthrough uses less than the operating capacity, so that is lowered:
  // 200 bed volumes at 4 meq/l leave 800 of 1000, and nothing leaks.
  if (r.RunBedVolumes < r.BreakthroughBedVolumes) {
    r.BreakthroughBedVolumes = r.RunBedVolumes;
    r.FmaLeakage = 0;
    r.WbaOperatingCapacity = CheckedDiv(sa * t, vw);
  }
  auto& wba = Wba(ctx);
  wba.CapTot = wba.f_CapTot();
  const double ct = wba.CapTot;
  const double c0 = r.WbaOperatingCapacity;
  // Strong anions fed after breakthrough, per volume of resin, in the base units of the capacity.
  const double past = (r.RunBedVolumes - r.BreakthroughBedVolumes) * sa / Factor(u.Concentration);
  const double span = ct / fc - c0 / fc;
  if (span > 0) {
    r.BreakthroughExponent = -CheckedDiv(past, span);
    // With 134 fed past breakthrough and 600 of capacity left, the exponent is -0.223 and the end
    // point 0.2, the figures of WbaBedVolumesForEndpoint read backwards.
    r.FmaEndpoint = 1 - CheckedExp(r.BreakthroughExponent);
    r.WbaRunCapacity = fc * (c0 / fc + r.FmaEndpoint * span);
  } else {
    // A WBA loaded to its total capacity by breakthrough (the balanced runs raise C0 towards it)
    // takes nothing more: past breakthrough the strong anions leak whole.
    r.BreakthroughExponent = past > 0 ? std::numeric_limits<double>::lowest() : 0;
    r.FmaEndpoint = past > 0 ? 1 : 0;
    r.WbaRunCapacity = c0;
  }
  r.FmaLeakage = CheckedDiv(t * sa - r.WbaRunCapacity * vw, t);
  // Rounding can leave a small negative leakage, and a run that does not pass breakthrough has
  // none.
  if (r.FmaLeakage < 0 || !(r.RunBedVolumes > r.BreakthroughBedVolumes)) r.FmaLeakage = 0;
  r.SbaThroughput = t;
  r.WbaIonicLoad = sa - r.FmaLeakage;
  r.SbaIonicLoad = r.FmaLeakage + Si(ctx) + r.Co2Load;
  r.SbaOperatingCapacity = CheckedDiv((Si(ctx) + r.Co2Load + r.FmaLeakage) * t, Vs(ctx));
  // The checks read the SBA throughput and ionic load set just above, and the SBA check also needs
  // the WBA organic load from the first call.
  CheckTrainOrganicsExisting(ctx, 1);
  CheckTrainOrganicsExisting(ctx, 2);
  CheckTrainNaohToSilicaExisting(ctx);
}

// Regeneration level, ionic shares, silica leakage, capacity and throughput of the SBA for the
// present caustic and WBA leakage. The loop repeats in one case, a co-flow bed whose silica
// leakage is above the specification.
void CalcTrainSbaPartExisting(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  core::DesignState& s = ctx.State;
  const auto& plant = s.PlantConfig;
  auto& sba = Sba(ctx);
  auto& spec = s.TreatedWaterSpec;
  const double si = Si(ctx), co2 = r.Co2Load, vs = Vs(ctx);
  const bool coFlow = plant.AnionRegenSys == core::regen::CoFlow;
  for (int pass = 0;; ++pass) {
    if (pass == kMaxTrainPasses) {
      NoteTrainIncomplete(ctx);
      break;
    }
    r.SbaIonicLoad = si + r.FmaLeakage + co2;
    r.CausticEquivalentLoad = Load(ctx) * r.RegenRatio / 100;
    sba.RegLevSBA = CheckedDiv(r.CausticAmount, vs);
    // The level is held within the range of the resin. At the lower limit the caustic amount is
    // raised with it; at the upper limit the amount keeps its value.
    if (sba.RegLevSBA > sba.f_RegLevSBA_Max()) {
      sba.RegLevSBA = sba.f_RegLevSBA_Max();
    } else if (sba.RegLevSBA < sba.f_RegLevSBA_Min()) {
      sba.RegLevSBA = sba.f_RegLevSBA_Min();
      r.CausticAmount = vs * sba.RegLevSBA;
    }
    r.Efficiency = CheckedDiv(r.CausticEquivalentLoad, r.SbaIonicLoad);
    if (coFlow) {
      double share = r.SilicaShare;
      sba.EfficMax = sba.f_EfficMax(share);
      share = r.SilicaShare;
      sba.EfficMin = sba.f_EfficMin(share);
    } else {
      sba.EfficMax = sba.f_EfficMax();
      sba.EfficMin = sba.f_EfficMin();
    }
    bool last = false;
    // Beyond the highest efficiency further caustic is not tried, so `last` ends the retries after
    // this one.
    if (r.Efficiency > sba.EfficMax) {
      r.Efficiency = sba.EfficMax;
      last = true;
    }
    if (r.Efficiency < sba.EfficMin) r.Efficiency = sba.EfficMin;
    r.NitrateShare = 1;
    // Shares of the SBA load in per cent: silica 0.1, leaked strong anions 0.4 and CO2 0.5 give
    // 10, 40 and 50.
    r.CO2Share = CheckedDiv(co2, r.SbaIonicLoad) * 100;
    r.ChlorideShare = CheckedDiv(r.FmaLeakage, r.SbaIonicLoad) * 100;
    r.SilicaShare = CheckedDiv(si * 100, r.SbaIonicLoad);
    double share = r.SilicaShare;
    sba.LeakSBA = sba.f_LeakSBA(sba.RegLevSBA, share, r.SbaBedDepth);
    // Sodium leaking from a co-flow SAC raises the silica leakage behind it. The factor applies
    // when the SAC slot really holds a SAC model.
    if (plant.CationRegenSys == core::regen::CoFlow && plant.PolishLayout < core::polish_layout::SacSbaAfterWba) {
      if (const auto* sac = ctx.Slots.Sac.As<resins::SacResinModel>()) {
        sba.LeakSBA *= CoFlowSilicaLeakFactor(sac->NaLeak);
      }
    }
    if (!(sba.LeakSBA > 0)) sba.LeakSBA = 0.005;
    // Adds 2 % to ratio and caustic together, so that both still describe the same throughput, and
    // tries again.
    if (coFlow && sba.LeakSBA > spec.AvgSilica && !Assisted(ctx) && !RegenRunning(ctx) && !Evaluation(ctx)) {
      r.RegenRatio *= 1.02;
      r.CausticAmount *= 1.02;
      if (last) break;
      continue;
    }
    break;
  }
  // Must come before the capacity, because kSBA6 depends on the average and end silica set here.
  if (ctx.Stores.ReadWarnFlag(W::PredictQuality) == 1) {
    spec.AvgSilica = sba.LeakSBA;
    spec.EndSilica = RoundAsShown(ctx, spec.AvgSilica + 0.05, "##0.00");
  }
  r.SbaOperatingCapacity = EvalTrainSbaCapacityExisting(ctx);
  r.WbaIonicLoad = s.FeedWater.StrongAnions - r.FmaLeakage;
  if (Balancing(ctx)) {
    // Balancing turns the question round: the throughput is given and the capacity is what it
    // requires.
    r.SbaThroughput = r.WbaThroughput;
    r.SbaOperatingCapacity = CheckedDiv(r.SbaThroughput * r.SbaIonicLoad, vs);
  } else {
    r.SbaThroughput = CheckedDiv(r.SbaOperatingCapacity * vs, r.SbaIonicLoad);
    // The SBA may not outrun the WBA in this mode. A level below 60 is raised to it and the ratio
    // in proportion: 50 to 60 takes 130 % to 156 %, stored for later steps.
    if (r.OperatingMode == core::train_mode::StopAtBreakthrough && r.SbaThroughput > r.WbaThroughput) {
      r.SbaThroughput = r.WbaThroughput;
      const double fRL = Factor(s.UnitSystem.RegenLevel);
      if (sba.RegLevSBA < 60 * fRL) {
        r.RegenRatio = CheckedDiv(60 * fRL * r.RegenRatio, sba.RegLevSBA);
        sba.RegLevSBA = static_cast<float>(60 * fRL);
        ctx.Stores.WriteRegenValue(R::AnionRegenRatio, r.RegenRatio);
      }
      r.SbaOperatingCapacity = CheckedDiv(r.SbaThroughput * r.SbaIonicLoad, vs);
    }
  }
  // In assisted design the limit on NaOH to silica is left to the engineer, who sees the figure in
  // the window.
  if (Assisted(ctx)) return;
  CheckTrainNaohToSilicaExisting(ctx);
  // Too little NaOH for the silica shortens the run in proportion: 8 against a minimum of 10
  // leaves 80 %.
  if (r.NaOHToSilica < sba.MinNaOHtoSi) {
    r.SbaThroughput = CheckedDiv(r.NaOHToSilica * r.SbaThroughput, sba.MinNaOHtoSi);
    r.SbaOperatingCapacity = CheckedDiv(r.NaOHToSilica * r.SbaOperatingCapacity, sba.MinNaOHtoSi);
    if (Reg(ctx, R::OptimizeNaoh) == 1 || Reg(ctx, R::AnionNaohAmount) == 0) {
      // Scaled from the stored ratio, not the current one, so that repeated passes do not multiply
      // the increase: 130 % at 8 against 10 gives 162.5 % each time.
      r.RegenRatio = CheckedDiv(sba.MinNaOHtoSi * Reg(ctx, R::AnionRegenRatio), r.NaOHToSilica);
    }
  }
}

// Base capacity times seven correction factors and the safety factor. Regeneration level, shares,
// bed depth and treated-water silica must be up to date. The result is returned, not put in the
// record, so the caller decides what it replaces.
double EvalTrainSbaCapacityExisting(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& s = ctx.State;
  auto& sba = Sba(ctx);
  // Local copies of the shares go to the model, which keeps the values in the record out of its
  // reach.
  double share = r.SilicaShare;
  sba.BaseCapSBA = s.PlantConfig.AnionRegenSys == core::regen::CoFlow ? sba.f_BaseCapSBA(sba.RegLevSBA, share)
                                                                      : sba.f_BaseCapSBA(sba.RegLevSBA);
  double co2Share = r.CO2Share;
  sba.kSBA1 = sba.f_kSBA1(co2Share);
  if (sba.TypeSBA == core::sba_type::Type1) {
    sba.kSBA2 = sba.f_kSBA2(r.ChlorideShare);
  } else if (sba.TypeSBA == core::sba_type::Type2) {
    sba.kSBA2 = sba.f_kSBA2(r.ChlorideShare, sba.RegLevSBA);
  }
  sba.kSBA3 = sba.f_kSBA3(r.NitrateShare);
  share = r.SilicaShare;
  sba.kSBA4 = sba.f_kSBA4(share);
  sba.kSBA5 = sba.f_kSBA5(r.SbaBedDepth);
  sba.kSBA6 = sba.f_kSBA6(s.TreatedWaterSpec.EndSilica, s.TreatedWaterSpec.AvgSilica);
  sba.kSBA7 = sba.f_kSBA7(s.RegenInput.RegenTempC, sba.RegLevSBA);
  return r.SbaSafetyFactor * sba.kSBA7 * sba.kSBA6 * sba.kSBA5 * sba.kSBA4 * sba.kSBA3 * sba.kSBA2 * sba.kSBA1 *
         sba.BaseCapSBA;
}

// Silica held per litre of resin and the NaOH available for it: a level of 60 on a silica load of
// 3 gives 20. Records the figures, the minimum for the regeneration temperature and the silica
// risk; it corrects nothing itself.
void CheckTrainNaohToSilicaExisting(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  auto& sba = Sba(ctx);
  r.SilicaLoadPerLitre = CheckedDiv(r.SbaThroughput / Factor(u.WaterVolume) * s.FeedWater.Silica,
                                    Vs(ctx) / Factor(u.LitreToFt3) * Factor(u.ResinVolume));
  r.NaOHToSilica = CheckedDiv(sba.RegLevSBA / Factor(u.RegenLevel), r.SilicaLoadPerLitre);
  sba.MinNaOHtoSi = sba.f_MinNaOHtoSi(s.RegenInput.RegenTempC);
  // Risk arises above the stored silica load alone. The two layouts named first also need a ratio
  // of at least 140, while the layered ones get 2 at any ratio.
  std::int16_t risk = 0;
  if (r.SilicaLoadPerLitre > ctx.Stores.ReadDefaultValue(core::Defaults::LbaStepwiseSilicaLoad)) {
    const int layout = s.PlantConfig.AnionLayout;
    if (r.RegenRatio >= 140 &&
        (layout == core::anion_layout::WbaSba || layout == core::anion_layout::WbaThenPolisher)) {
      risk = 1;
    } else if (layout >= core::anion_layout::WbaSbaLayered && layout <= core::anion_layout::WbaThenLayered) {
      risk = 2;
    }
  }
  ctx.Records.RegenRvp.SilicaRisk = risk;
}

// Organic load of the WBA for kind 1, otherwise of the SBA: -1 when it fits, 0 when it is too
// high. Unless the design is assisted, a 0 has also lowered the safety factor and capacity, so the
// caller must recompute and ask again.
std::int16_t CheckTrainOrganicsExisting(DesignContext& ctx, int kind) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const double o = static_cast<double>(r.OrganicsAfterScavenger);
  const double fK = Factor(u.KiloUs), fL3 = Factor(u.LitreToFt3), fRV = Factor(u.ResinVolume);
  const double vw = r.WbaVolume, vs = Vs(ctx);
  if (kind == 1) {
    // A run shorter than breakthrough is contradictory. In balancing the run is given, so
    // breakthrough moves; otherwise the run does.
    if (r.RunBedVolumes < r.BreakthroughBedVolumes) {
      if (Balancing(ctx)) {
        r.BreakthroughBedVolumes = r.RunBedVolumes;
      } else {
        r.RunBedVolumes = r.BreakthroughBedVolumes;
      }
    }
    auto& wba = Wba(ctx);
    const double e = wba.f_OrgEffic();
    const double perBv = vw / fK / fL3 * o;
    // Organics are taken up at full efficiency until breakthrough and at two thirds of it
    // afterwards: with 60 % the fractions are 0.6 and 0.4.
    r.WbaOrganicLoad = CheckedDiv(
        e / 100 * (perBv * r.BreakthroughBedVolumes) + e / 150 * (perBv * (r.RunBedVolumes - r.BreakthroughBedVolumes)),
        fRV * vw / fL3);
    if (r.WbaOrganicLoad < 0) r.WbaOrganicLoad = 0;
    wba.MaxOrgWBA = wba.f_MaxOrgWBA();
    if (!(r.WbaOrganicLoad > wba.MaxOrgWBA)) return -1;
    if (!Assisted(ctx)) {
      // Aims 1 % below the limit so that the next check is not decided by rounding: a load of 12.5
      // against 10 multiplies both values by 0.792.
      r.WbaSafetyFactor = 0.99 * wba.MaxOrgWBA * r.WbaSafetyFactor / r.WbaOrganicLoad;
      r.WbaOperatingCapacity = 0.99 * wba.MaxOrgWBA * r.WbaOperatingCapacity / r.WbaOrganicLoad;
    }
    return 0;
  }
  auto& sba = Sba(ctx);
  sba.MaxOrgSBA = sba.f_MaxOrgSBA();
  sba.OrgSBAbrine = sba.f_OrgSBAbrine();
  // What the feed brings less what the WBA holds, times the removal: 100 less 40 at 50 % gives 30,
  // spread over the SBA volume. The WBA load must therefore be current.
  r.SbaOrganicLoad = CheckedDiv(
      (r.SbaThroughput / Factor(u.WaterVolume) * o - r.WbaOrganicLoad * vw * fRV / fL3) * (r.OrganicsRemoval / 100),
      fRV * vs / fL3);
  if (r.SbaOrganicLoad < 0) r.SbaOrganicLoad = 0;
  const double limit = ctx.Stores.ReadWarnFlag(W::AnionOrganicLoadExceeded) == 1 ? sba.OrgSBAbrine : sba.MaxOrgSBA;
  if (!(r.SbaOrganicLoad > limit)) {
    // The flag chooses the limit above and takes the outcome here: a load over MaxOrgSBA that the
    // brine limit still allows sets it to 1, a lower one to 0.
    ctx.Stores.WriteWarnFlag(W::AnionOrganicLoadExceeded, r.SbaOrganicLoad > sba.MaxOrgSBA ? 1 : 0);
    return -1;
  }
  if (!Assisted(ctx)) {
    r.SbaSafetyFactor = 0.99 * limit * r.SbaSafetyFactor / r.SbaOrganicLoad;
    r.SbaOperatingCapacity = 0.99 * limit * r.SbaOperatingCapacity / r.SbaOrganicLoad;
    // The throughput has to follow the lowered capacity, because callers compare it with the WBA
    // run.
    r.SbaThroughput = CheckedDiv(r.SbaOperatingCapacity * vs, r.SbaIonicLoad);
  }
  return 0;
}

// Pressure drop per resin as gradient at its velocity times bed depth, viscosity and unit factors.
// Runs after the loop, since the WBA factor depends on the final run capacity.
void CalcAnionTrainPressureDropExisting(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const int layout = s.PlantConfig.AnionLayout;
  core::WorkingStores& st = ctx.Stores;
  if (layout == core::anion_layout::WbaThenLayered)
    r.WbaSepVelocity = CheckedDiv(r.ServiceFlow, st.ReadSizeValue(Z::Vessel7Area));
  if (layout >= core::anion_layout::WbaSbaLayered && layout <= core::anion_layout::WbaThenLayered) {
    // Both resins of a layered bed share one cross-section and so one velocity.
    r.CommonVelocity = CheckedDiv(r.ServiceFlow, st.ReadSizeValue(Z::LbaArea));
    r.WbaVelocity = r.SbaVelocity = r.CommonVelocity;
  } else {
    r.WbaVelocity = CheckedDiv(r.ServiceFlow, st.ReadSizeValue(Z::WbaArea));
    r.SbaVelocity = CheckedDiv(r.ServiceFlow, st.ReadSizeValue(Z::SbaArea));
  }
  auto& wba = Wba(ctx);
  auto& sba = Sba(ctx);
  wba.kDpWBA = wba.f_kDpWBA(r.WbaRunCapacity);
  const double sepGradient = layout == core::anion_layout::WbaThenLayered ? wba.f_DpWBA(r.WbaSepVelocity) : 0.0;
  const double perLength = Factor(u.Pressure) * r.WaterViscosity / Factor(u.Length);
  sba.DpSBA = sba.f_DpSBA(r.SbaVelocity) * r.SbaBedDepth * perLength;
  // The separate WBA part stands in its own vessel and is worked out below, so its depth is taken
  // off here; in the other layouts it is 0.
  wba.DpWBA = wba.f_DpWBA(r.WbaVelocity) * (r.WbaBedDepth - r.WbaSepBedDepth) * perLength;
  sba.MaxDpSBA = sba.f_MaxDpSBA();
  wba.MaxDpWBA = wba.f_MaxDpWBA();
  r.TotalPressureDrop = sba.DpSBA + wba.DpWBA;
  r.WbaSepPressureDrop = layout == core::anion_layout::WbaThenLayered ? r.WbaSepBedDepth * sepGradient * perLength : 0;
  // With separate vessels each drop is held against its own limit. Otherwise the sum of both beds
  // is held against the SBA limit and the separate WBA part against the WBA limit.
  if (layout == core::anion_layout::WbaSba || layout == core::anion_layout::WbaSbaPlate) {
    if (wba.DpWBA > wba.MaxDpWBA) st.WriteWarnFlag(W::WbaPressureDropHigh, 1);
    if (sba.DpSBA > sba.MaxDpSBA) st.WriteWarnFlag(W::SbaPressureDropHigh, 1);
  } else {
    if (r.TotalPressureDrop > sba.MaxDpSBA) st.WriteWarnFlag(W::LbaPressureDropHigh, 1);
    if (r.WbaSepPressureDrop > wba.MaxDpWBA) st.WriteWarnFlag(W::WbaPressureDropHigh, 1);
  }
}

// Fits the WBA to the common throughput, then shows the loads that belong to it. The fit comes
// before the test for a window, so the records are brought up to date without one as well.
void ShowAnionOverallValuesExisting(DesignContext& ctx) {
  AnionTrainRvp& r = ctx.Records.AnionTrainRvp;
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  FitWbaToThroughputExisting(ctx);
  ExistingDuoBedView* view = AnionView(ctx);
  if (view == nullptr) return;
  const double fWV = Factor(u.WaterVolume), fL3 = Factor(u.LitreToFt3), fRV = Factor(u.ResinVolume);
  const double o = static_cast<double>(r.OrganicsAfterScavenger);
  const double vs = Vs(ctx);
  view->SetResult(9, FormatValue(ctx, r.WbaOrganicLoad, "#0.0"));
  // Reads back the rounded text, so that the SBA load shown agrees with the WBA load beside it:
  // 12.34 is displayed and used as 12.3. The NaOH to silica cell uses the displayed silica load in
  // the same way.
  const double w = BoxValue(ctx, view->Result(9));
  view->SetResult(
      10, FormatValue(ctx,
                      CheckedDiv((r.Throughput / fWV * o - r.WbaVolume * w * fRV / fL3) * (r.OrganicsRemoval / 100),
                                 fRV * vs / fL3),
                      "#0.0"));
  view->SetResult(11, FormatValue(ctx, CheckedDiv(r.Throughput / fWV * s.FeedWater.Silica, vs / fL3 * fRV), "#0.0"));
  view->SetResult(
      12, FormatValue(ctx, CheckedDiv(Sba(ctx).RegLevSBA / Factor(u.RegenLevel), BoxValue(ctx, view->Result(11))),
                      "##0.0"));
  view->SetResult(13, FormatValue(ctx, CapacityShown(ctx, r.WbaOperatingCapacity), CapacityPattern(ctx, "#,##0")));
}

}  // namespace plz::design
