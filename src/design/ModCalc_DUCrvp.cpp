/*
 * Rates a train of a WAC followed by a SAC in vessels of given size: how long the pair runs, at
 * which acid ratio and with what leakage. CalcCationTrainExisting settles parameters and operating
 * mode, runs the loop, then derives the final acid, ratio, pressure drops and warnings. The loop
 * first fixes volumes and bed depths, then evaluates the WAC, whose alkalinity leakage becomes
 * part of the SAC load, and then the SAC, whose throughput steers the next end point or acid
 * amount. Everything passes through ctx.Records.CationTrainRvp and the two resin models, so a step
 * relies on values left there by earlier ones and the order of calls matters.
 */
#include "design/ModCalc_DUCrvp.h"

#include <algorithm>
#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/CationTrain.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/DuoBedWindows.h"
#include "design/ExistingScanLog.h"
#include "design/ExistingTrainShared.h"
#include "design/ExistingTrainViews.h"
#include "design/ModCalc_SACrvp.h"  // InVesselScan
#include "design/ModCalc_VolRvp.h"
#include "design/ResinSlots.h"
#include "design/SingleColumnShared.h"
#include "design/TrainCommon.h"
#include "resins/SacResinModel.h"
#include "resins/WacResinModel.h"

namespace plz::design {

using namespace existing_train;

namespace {

// Both accessors hand out references into the slots: a factor written to a model, such as CapTot
// or RegLevSAC, is what later calls read back.
resins::WacResinModel& Wac(DesignContext& ctx) { return ctx.Slots.Wac.Get<resins::WacResinModel>(); }
resins::SacResinModel& Sac(DesignContext& ctx) { return ctx.Slots.Sac.Get<resins::SacResinModel>(); }

// The WAC volume in use and the SAC volume.
double WacVolume(const DesignContext& ctx) {
  const ResinVolumesRvp& v = ctx.Records.ResinVolumesRvp;
  return ctx.State.PlantConfig.WacRegenSys == core::regen::CoFlow ? v.WacVolumeCoFlow : v.WacVolume;
}
double SacVolume(const DesignContext& ctx) { return ctx.Records.ResinVolumesRvp.SacVolume; }

// Null when the host has no train windows; the assisted steps then read their entries from the
// stored records and accept the first result.
ExistingDuoBedView* CationView(DesignContext& ctx) {
  DuoBedWindows* w = ctx.Host.TrainWindows();
  return w ? w->ExistingCation : nullptr;
}

// The throughput of the pair: the WAC's when the SAC runs at least as long.
double PairThroughput(const CationTrainRvp& r) {
  return r.SacThroughput >= r.WacThroughput ? r.WacThroughput : r.SacThroughput;
}

// The acid the ratio asks for the throughput of the pair.
double ComputedAcid(DesignContext& ctx) {
  // The SAC run counts only once it is above zero, because the loop starts with both throughputs
  // at 0 and the first acid is asked before the SAC was evaluated. Example: 6 total cations, a run
  // of 400, ratio 110 and equivalent weight 36.5 give 6 * 400 * 1.1 * 36.5 / 1000 = 96.36.
  const CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const double q = r.SacThroughput > 0 && r.SacThroughput <= r.WacThroughput ? r.SacThroughput : r.WacThroughput;
  return ctx.State.FeedWater.TotalCations * q * r.RegenRatio / 100 * ctx.Records.NeutralBalance.AcidEqWeight / 1000;
}

// The acid of a pass: the entered amount in a performance evaluation without acid optimisation
// and with another feed water, else what the ratio asks.
void PassAcid(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  // A changed feed water takes the entered amount even while the runs are balanced; the other
  // conditions apply only without it. CalcCationTrainExisting repeats this test after the loop, so
  // a change here has to be made there too.
  const bool entered = core::IsSet(ctx.State.RunState.ChangeWater) ||
                       (!Balancing(ctx) && Reg(ctx, R::OptimizeAcid) == 0 && Evaluation(ctx));
  r.AcidAmount = entered ? Reg(ctx, R::CationAcidAmount) : ComputedAcid(ctx);
}

// The ratio the acid gives for the throughput of the pair, %.
double RatioOfAcid(DesignContext& ctx) {
  const CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& fw = ctx.State.FeedWater;
  // Reverses ComputedAcid, but on alkalinity plus strong anions and on r.Throughput, which must
  // therefore be set for the pair beforehand. With a sum of 6, a run of 400 and equivalent weight
  // 36.5, an acid of 96.36 gives 2640 / 2400 * 100 = 110 %.
  return CheckedDiv(r.AcidAmount * 1000 / ctx.Records.NeutralBalance.AcidEqWeight,
                    (fw.MAlkalinity + fw.StrongAnions) * r.Throughput) *
         100;
}

// The ratio becomes what the acid gives unless that is more than 2 % short of it; then the
// throughput is what the acid gives at the ratio.
void RatioOrThroughputFromAcid(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& fw = ctx.State.FeedWater;
  const double ratio = RatioOfAcid(ctx);
  // With 110 % asked, acid for 108 % passes (108 * 1.02 = 110.16) and the ratio becomes 108. Acid
  // for 107 % does not (109.14), so the ratio stays at 110 and the run is shortened. Surplus acid
  // also lands here and raises the ratio.
  if (ratio * 1.02 >= r.RegenRatio) {
    r.RegenRatio = ratio;
    return;
  }
  r.Throughput = CheckedDiv(r.AcidAmount * 1000 / ctx.Records.NeutralBalance.AcidEqWeight / (r.RegenRatio / 100),
                            fw.MAlkalinity + fw.StrongAnions);
  // The shortened run moves the WAC end point and the leakage, so both resins have to be refitted
  // to it; otherwise the record would hold capacities of the longer run.
  FitWacToThroughputExisting(ctx);
}

// A balance over the run: alkalinity fed less what the WAC took up, per volume treated, plus 0.5 %
// of the feed alkalinity. With unit factors of 1, alkalinity 4, 726.7 bed volumes and capacity
// 2555.6, it is (2906.8 - 2555.6) / 726.7 + 0.02 = 0.503. A capacity above the alkalinity fed can
// make it negative, which PassLoop sets to 0.
double AverageLeakage(const DesignContext& ctx, double runCapacity, double bv) {
  const double m = ctx.State.FeedWater.MAlkalinity;
  const double v = WacVolume(ctx);
  const double fBV = Factor(ctx.State.UnitSystem.BedVolumes);
  return CheckedDiv(m * v * fBV * bv - v * runCapacity, v * fBV * bv) + 0.005 * m;
}

// Bed volumes until the model capacity is used up by the feed alkalinity, so WacModelCapacity must
// be current. A capacity of 2000 at alkalinity 4 gives 500 with a unit factor of 1.
double BreakthroughBv(const DesignContext& ctx) {
  const CationTrainRvp& r = ctx.Records.CationTrainRvp;
  return CheckedDiv(CheckedDiv(r.WacModelCapacity, ctx.State.FeedWater.MAlkalinity),
                    Factor(ctx.State.UnitSystem.BedVolumes));
}

// The WAC operating capacity the window and the log show: what the required run takes when the
// run ends before breakthrough below the model capacity, else the run capacity.
double ShownWacCapacity(DesignContext& ctx) {
  const CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& s = ctx.State;
  const double required = CheckedDiv(
      Factor(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime * r.WacIonicLoad, WacVolume(ctx));
  return !(r.RunBedVolumes > r.BreakthroughBedVolumes) && r.WacModelCapacity > required ? required : r.WacRunCapacity;
}

// ---- Parameters ----

// The mode of a chosen option (0 stop at breakthrough, 1 assisted, 2 automatic).
double CationModeOfOption(const DesignContext& ctx, int option, bool showOptimum) {
  const auto& s = ctx.State;
  // Separate WAC and SAC vessels with the degasifier before the SAC override whatever option was
  // chosen; the parameter dialog leaves only option 0 enabled for the same arrangement.
  if (option == 0 || (s.PlantConfig.CationLayout == core::cation_layout::WacSac &&
                      s.PlantInput.DegasifierPos == core::degasifier::BeforeSac))
    return 1;
  if (option == 1) return showOptimum ? 23 : 2;
  return 3;
}

void TakeCationPairParameters(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  // The stored values serve when no dialog is wanted or when it has been shown already. The dialog
  // path writes its entries back to the same records and sets ParamsAsked, so a later call takes
  // this branch and finds them.
  if (!core::IsSet(s.RunState.AskDesignParams) || core::IsSet(r.ParamsAsked)) {
    r.WacSafetyFactor = st.ReadRegenValue(R::WacSafetyCoefficient);
    r.SacSafetyFactor = st.ReadRegenValue(R::SacSafetyCoefficient);
    r.RegenRatio = st.ReadRegenValue(R::CationRegenRatio);
    r.AcidAmount = st.ReadRegenValue(R::CationAcidAmount);
    // A mode never stored gives the automatic optimisation.
    r.OperatingMode = CationModeOfOption(ctx, OptionOfStoredMode(st.ReadRegenValue(R::CationOperatingMode)),
                                         st.ReadRegenValue(R::CationShowOptimum) == 1);
    return;
  }
  DesignParameterDialog dialog;
  dialog.ExchangerCode = "DUC";
  if (s.PlantInput.DegasifierPos != core::degasifier::BeforeSac ||
      s.PlantConfig.CationLayout != core::cation_layout::WacSac) {
    dialog.DuoBedOptimisation = 2;
  } else {
    dialog.DuoBedOptimisation = 0;
    dialog.DuoBedOptionEnabled = {true, false, false};
  }
  // The assisted mode waits for entries in a window, which a scan over vessels cannot do for its
  // candidates.
  if (InVesselScan(s.RunState)) dialog.DuoBedOptionEnabled[1] = false;
  if (core::IsSet(r.ParamsKnown) || core::IsSet(s.RunState.ChangeWater)) {
    dialog.CationParameter[0] = FormatValue(ctx, st.ReadRegenValue(R::WacSafetyCoefficient), "0.00");
    dialog.CationParameter[1] = FormatValue(ctx, st.ReadRegenValue(R::SacSafetyCoefficient), "0.00");
    dialog.CationParameter[2] = FormatValue(ctx, st.ReadRegenValue(R::CationRegenRatio), "#,###0");
    dialog.CationParameter[3] = FormatValue(ctx, st.ReadRegenValue(R::CationAcidAmount), "#,###0");
    dialog.Choices.ChkOptiH = static_cast<std::int16_t>(st.ReadRegenValue(R::OptimizeAcid));
    dialog.Check6 = static_cast<std::int16_t>(st.ReadRegenValue(R::CationShowOptimum));
    // The mode the parameters were designed with, as the anion dialog brings its own back: a
    // reopened project calculated with its own parameters gives its own results.
    const int option = OptionOfStoredMode(st.ReadRegenValue(R::CationOperatingMode));
    // A stored option is restored only while it is enabled here; otherwise the default chosen
    // above stands. An assisted design reopened in a vessel scan, for example, starts from option
    // 2.
    if (option >= 0 && option <= 2 && dialog.DuoBedOptionEnabled[static_cast<std::size_t>(option)])
      dialog.DuoBedOptimisation = static_cast<std::int16_t>(option);
  } else {
    dialog.CationParameter[2] = "110";
  }
  ShowParameterDialog(ctx, dialog);
  r.WacSafetyFactor = BoxValue(ctx, dialog.CationParameter[0]);
  r.SacSafetyFactor = BoxValue(ctx, dialog.CationParameter[1]);
  r.RegenRatio = BoxValue(ctx, dialog.CationParameter[2]);
  st.WriteRegenValue(R::WacSafetyCoefficient, r.WacSafetyFactor);
  st.WriteRegenValue(R::SacSafetyCoefficient, r.SacSafetyFactor);
  st.WriteRegenValue(R::CationRegenRatio, r.RegenRatio);
  r.AcidAmount = BoxValue(ctx, dialog.CationParameter[3]);
  st.WriteRegenValue(R::CationAcidAmount, r.AcidAmount);
  st.WriteRegenValue(R::OptimizeAcid, dialog.Choices.ChkOptiH == 1 ? 1 : 0);
  st.WriteRegenValue(R::CationShowOptimum, dialog.Check6 == 1 ? 1 : 0);
  r.ParamsAsked = core::FlagTrue;
  r.OperatingMode = CationModeOfOption(ctx, dialog.DuoBedOptimisation, dialog.Check6 == 1);
  // The wish to see the optimum lives in its own record, CationShowOptimum, so the mode is stored
  // as plain assisted. CationModeOfOption combines the two again on the next reading.
  st.WriteRegenValue(R::CationOperatingMode, r.OperatingMode == core::train_mode::AssistedWithOptimum
                                                 ? core::train_mode::Assisted
                                                 : r.OperatingMode);
  st.WriteRegenValue(R::CationAcidVolume, BoxValue(ctx, dialog.CationParameter[4]));
}

// ---- Assisted design ----

// `calculated`: the engineer's Calculate on the last results already handed in this trial.
void CationAssistedInput(DesignContext& ctx, double& previousAcid, bool calculated) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  const bool layered = s.PlantConfig.CationLayout == core::cation_layout::WacSacLayered;
  // A start far above usual amounts keeps PassLoop from taking its first acid as converged. With
  // 80 the first difference is 99920 against a tolerance of 2000, so a second pass follows and is
  // compared with 80.
  previousAcid = 100000;
  ExistingDuoBedView* view = CationView(ctx);
  // In these cases nobody is to be waited for: the window, if there is one, is filled from the
  // records and calculated at once. This flag must agree with the test at the end of
  // CationAssistedResults, which continues for the same host and record conditions.
  const bool silent = view == nullptr || ctx.Host.KeepSameData() || core::IsSet(ctx.Records.RegenRvp.WacBvhChanged);
  if (view != nullptr) {
    view->Open(ctx);
    view->SetWide(r.OptimumPanel == core::optimum_panel::Wide);
    if (r.OptimumPanel == core::optimum_panel::Wide) ShowCationOptimumExisting(ctx);
    // The Calculate that handed in this trial enabled Continue already.
    if (!calculated) view->EnableContinue(false);
    for (int k = 0; k <= 6; ++k) view->SetResult(k, std::string());
    view->SetBox(5, FormatValue(ctx, st.ReadRegenValue(R::WacSafetyCoefficient), "#0.00"));
    view->SetBox(6, FormatValue(ctx, st.ReadRegenValue(R::SacSafetyCoefficient), "#0.00"));
    view->SetBox(7, FormatValue(ctx, st.ReadRegenValue(R::CationRegenRatio), "##0"));
    const double volume = st.ReadRegenValue(R::CationAcidVolume);
    view->SetBox(3, volume == 0 ? std::string() : NumberText(ctx, volume));
    view->SetBox(2, FormatValue(ctx, Evaluation(ctx) ? st.ReadRegenValue(R::CationAcidAmount) : r.AcidAmount, "#,##0"));
    if (layered) view->EnableBox(1, true);
    // The busy state has to end before TakeTurn, which gives the engineer the window; the boxes
    // are read only after that turn.
    ctx.Host.SetBusy(false);
    if (silent) {
      view->SetBox(0, NumberText(ctx, st.ReadRegenValue(R::WacEndpointValue)));
      if (layered) view->SetBox(1, NumberText(ctx, st.ReadRegenValue(R::ExistingCationParameter)));
      view->Calc();
    } else if (!calculated) {
      // An empty window opens with the entries of the parameters known (an earlier trial or the
      // reopened project), so that the same entries give the same results.
      KeepKnownEntry(ctx, *view, 0, R::WacEndpointValue);
      if (layered) KeepKnownEntry(ctx, *view, 1, R::ExistingCationParameter);
      view->TakeTurn();
    }
  }
  // The rest of the input works alike with and without a window, since the lambda falls back to
  // the stored record when there is none.
  auto box = [&](int k, std::int16_t record) {
    return view != nullptr ? BoxValue(ctx, view->Box(k)) : st.ReadRegenValue(record);
  };
  const double endpoint = box(0, R::WacEndpointValue);
  // The entry is in percent while the scan and the WAC relations use a fraction: 60 becomes 0.6.
  r.AlkalinityEndpoint = endpoint / 100;
  const double share = box(1, R::ExistingCationParameter);
  if (layered) {
    r.LayeredWacShare = share;
    // A new share shifts resin between the two layers, so the volumes must follow before PassLoop
    // turns capacities into throughputs.
    CalcExistingResinVolumes(ctx);
  }
  r.WacSafetyFactor = box(5, R::WacSafetyCoefficient);
  r.SacSafetyFactor = box(6, R::SacSafetyCoefficient);
  r.RegenRatio = box(7, R::CationRegenRatio);
  st.WriteRegenValue(R::WacSafetyCoefficient, r.WacSafetyFactor);
  st.WriteRegenValue(R::SacSafetyCoefficient, r.SacSafetyFactor);
  st.WriteRegenValue(R::CationRegenRatio, r.RegenRatio);
  st.WriteRegenValue(R::WacEndpointValue, endpoint);
  st.WriteRegenValue(R::ExistingCationParameter, share);
}

// Returns true when the engineer continued.
bool CationAssistedResults(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  core::WorkingStores& st = ctx.Stores;
  ExistingDuoBedView* view = CationView(ctx);
  // Evaluated again for display, after the pass loop has left its regeneration level and ion
  // shares in the record and the SAC model.
  r.Conductivity = CalcTrainSacLeakageExisting(ctx);
  auto put = [&](int cell, double v, const char* pattern) {
    if (view != nullptr) view->SetResult(cell, FormatValue(ctx, v, pattern));
  };
  put(0, r.WacThroughput, "###,###,##0");
  put(1, r.SacThroughput, "###,###,##0");
  put(4, CapacityShown(ctx, ShownWacCapacity(ctx)), CapacityPattern(ctx, "###,##0"));
  put(5, CapacityShown(ctx, r.SacOperatingCapacity), CapacityPattern(ctx, "#,##0"));
  put(6, Sac(ctx).RegLevSAC, "##0.0");
  const bool unlocked = core::IsSet(ctx.State.RunState.Unlocked);
  // The floor of 0.25 applies to the displayed figure alone; r.Conductivity keeps the calculated
  // value. A result of 0.18 is shown as 0.25 unless the program is unlocked.
  put(2, unlocked || r.Conductivity >= 0.25 ? r.Conductivity : 0.25, "##0.00");
  if (view != nullptr) {
    st.WriteRegenValue(R::WacEndpointValue, BoxValue(ctx, view->Box(0)));
    st.WriteRegenValue(R::ExistingCationParameter, BoxValue(ctx, view->Box(1)));
  }
  r.Throughput = PairThroughput(r);
  // May shorten the run and refit both resins, so the pair throughput is shown after it and the
  // SAC capacity in cell 5 is written a second time. The two resin throughputs in cells 0 and 1
  // remain those of the pass loop.
  RatioOrThroughputFromAcid(ctx);
  put(3, r.Throughput, "###,##0");
  put(5, CapacityShown(ctx, r.SacOperatingCapacity), CapacityPattern(ctx, "#,##0"));
  // Without a window there is nobody to ask for another trial; returning false would repeat the
  // same one until the outer limit.
  if (view == nullptr) return true;
  const double volume = st.ReadRegenValue(R::CationAcidVolume);
  view->SetBox(3, volume == 0 ? std::string() : NumberText(ctx, volume));
  // A retrofit keeps record 117 at 0 until its results: the box shows the trial's own amount.
  view->SetBox(2, FormatValue(ctx, Evaluation(ctx) ? st.ReadRegenValue(R::CationAcidAmount) : r.AcidAmount, "#,##0"));
  if (ctx.Host.KeepSameData() || core::IsSet(ctx.Records.RegenRvp.WacBvhChanged)) {
    view->Continue();
  } else {
    view->TakeTurn();
  }
  return view->Continued();
}

// ---- The loop ----

void CationBedDepths(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const int layout = ctx.State.PlantConfig.CationLayout;
  // In a layered or plate bed both resins stand in one vessel and share its area; otherwise each
  // has its own. The volumes must be computed before this call. The depths then feed the SAC depth
  // factor and the pressure drops, and the specific flow feeds the WAC kinetics factor.
  const bool oneVessel = layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate;
  const double sacArea = ctx.Stores.ReadSizeValue(oneVessel ? Z::LbcArea : Z::SacArea);
  const double wacArea = ctx.Stores.ReadSizeValue(oneVessel ? Z::LbcArea : Z::WacArea);
  r.SacBedDepth = CheckedDiv(SacVolume(ctx), sacArea);
  r.WacBedDepth = CheckedDiv(WacVolume(ctx), wacArea);
  r.WacSpecificFlow = CheckedDiv(r.ServiceFlow, WacVolume(ctx));
}

void StopAtBreakthrough(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const double m = ctx.State.FeedWater.MAlkalinity;
  // The leakage depends on the SAC run of the previous pass, and that run in turn on the leakage
  // and the acid. Six fixed passes let them settle without a convergence test.
  for (r.PassCount = 0; r.PassCount < 6;) {
    EvalTrainWacCapacityExisting(ctx);
    r.WacRunCapacity = r.WacModelCapacity;
    // Leakage drops to 0 when the WAC run is more than about a tenth longer than the SAC's. With a
    // WAC run of 1000, a SAC run of 850 gives 900 > 850 and no leakage; one of 950 gives 0.5 % of
    // the alkalinity.
    r.AlkalinityLeakage = 0.9 * r.WacThroughput > r.SacThroughput ? 0 : 0.005 * m;
    r.WacIonicLoad = m - r.AlkalinityLeakage;
    r.WacThroughput = CheckedDiv(r.WacRunCapacity * WacVolume(ctx), r.WacIonicLoad);
    r.BreakthroughBedVolumes = BreakthroughBv(ctx);
    r.RunBedVolumes = r.BreakthroughBedVolumes;
    ++r.PassCount;
    // An evaluation that optimises its acid takes what the ratio asks, as the scan's passes do:
    // the amount box is closed then, and its empty amount would leave the train no throughput.
    if (!Evaluation(ctx) || Reg(ctx, R::OptimizeAcid) == 1) r.AcidAmount = ComputedAcid(ctx);
    CalcTrainSacPartExisting(ctx);
  }
}

void OpenCationProgress(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  core::RunState& run = ctx.State.RunState;
  ScanProgressView* p = Progress(ctx);
  if (p == nullptr) return;
  core::SkipOnFailure(ctx.Host.Skips(), [&] {
    if ((r.OperatingMode == core::train_mode::Automatic || r.OperatingMode == core::train_mode::AssistedWithOptimum) &&
        run.VesselSelect != core::vessel_select::Automatic) {
      if (!p->IsOpen()) p->Open("Running Cation resins evaluation");
      p->ShowModeless();
    } else if (run.VesselSelect == core::vessel_select::Automatic && !core::IsSet(run.ExistingInfoGiven)) {
      p->ShowModeless();
      run.ExistingInfoGiven = core::FlagTrue;
      ctx.Host.DoEvents();
    }
  });
}

// One step of the end-point scan; true when the scan has converged.
bool ScanStep(DesignContext& ctx, bool& pinned) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const double wt = r.WacThroughput, st = r.SacThroughput;
  // During the run balancing the end point follows the anion run: the next pass would repeat
  // this one.
  if (Balancing(ctx)) return true;
  // Equal within 0.5 % of the WAC run ends the scan: 1000 against 996 is close enough, 1000
  // against 994 is not.
  if (std::abs(wt - st) <= 0.5 / 100 * wt) return true;
  // A WAC that outlasts the SAC is stopped earlier, which shortens its run and lowers the leakage
  // the SAC must take up. From the default 0.8 the scan needs about 70 steps of 0.01 to reach the
  // lower limit.
  if (wt > st && r.AlkalinityEndpoint > 0.1) {
    r.AlkalinityEndpoint -= 0.01;
    if (r.AlkalinityEndpoint <= 0.1) {
      r.AlkalinityEndpoint = 0.1;
      // At 0.1 the WAC hardly overruns its breakthrough, so scanning further gains nothing. The
      // mode change tells CloseScanPass to finish with a breakthrough calculation.
      if (r.OperatingMode == core::train_mode::Automatic) r.OperatingMode = core::train_mode::ScanAtLowestEndpoint;
      return true;
    }
    return false;
  }
  if (wt > st) {
    // The WAC outlasts the SAC at the lowest end point: it runs as long as the SAC.
    r.WacThroughput = st;
    r.WacRunCapacity = CheckedDiv(st * r.WacIonicLoad, WacVolume(ctx));
    pinned = true;
    return true;
  }
  // Raises are finer than the lowering steps and limited to ten for the whole run of the loop, as
  // only RunCationTrainLoopExisting resets the count. Without that limit the scan could swing back
  // and forth around the balance point; ten raises recover at most 0.03.
  if (r.AlkalinityEndpoint < r.MaxAlkalinityEndpoint && r.EndpointRaiseCount < 10) {
    r.AlkalinityEndpoint = std::min(r.AlkalinityEndpoint + 0.003, r.MaxAlkalinityEndpoint);
    ++r.EndpointRaiseCount;
    return false;
  }
  // At the highest end point, or with no raise left: the WAC limits the pair.
  return true;
}

// The pass loop of a mode-2, 3, 11 or 23 outer pass.
void PassLoop(DesignContext& ctx, double& previousAcid) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& s = ctx.State;
  const double m = s.FeedWater.MAlkalinity;
  const double fBV = Factor(s.UnitSystem.BedVolumes);
  auto& wac = Wac(ctx);
  // Model capacity, breakthrough bed volumes and CapTot must be current before the first pass,
  // because both end-point relations are built on them.
  EvalTrainWacCapacityExisting(ctx);
  r.BreakthroughBedVolumes = BreakthroughBv(ctx);
  wac.CapTot = wac.f_CapTot();
  bool pinned = false;
  OpenCationProgress(ctx);
  for (int pass = 0;; ++pass) {
    if (pass == kMaxTrainPasses) {
      // Once the pass limit is reached, the values of the last pass stay in the record and the
      // caller goes on with them.
      NoteTrainIncomplete(ctx);
      return;
    }
    LetEventsRun(ctx);
    if (!pinned) {
      const double v = WacVolume(ctx);
      // Balancing turns the calculation round: the anion run, from the record of the layout in use
      // and corrected by the two stored amounts, gives the bed volumes, and the end point follows
      // from them up to its maximum. Otherwise the end point gives the bed volumes.
      if (Balancing(ctx)) {
        const int anion = s.PlantConfig.AnionLayout;
        const double t = anion == core::anion_layout::Wba  ? ctx.Records.WbaRvp.Throughput
                         : anion > core::anion_layout::Sba ? ctx.Records.AnionTrainRvp.Throughput
                                                           : ctx.Records.SbaRvp.Throughput;
        r.RunBedVolumes =
            CheckedDiv(CheckedDiv(t + Reg(ctx, R::RegenResult09) - Reg(ctx, R::WacExtraThroughput), v), fBV);
        r.AlkalinityEndpoint = std::min(WacEndpointForBedVolumes(ctx, r.RunBedVolumes), r.MaxAlkalinityEndpoint);
      } else {
        r.RunBedVolumes = WacBedVolumesForEndpoint(ctx, r.AlkalinityEndpoint);
      }
      r.WacRunCapacity = CalcWacRunCapacityExisting(ctx);
      r.AlkalinityLeakage = AverageLeakage(ctx, r.WacRunCapacity, r.RunBedVolumes);
      // A run capacity below the model capacity would mean stopping before breakthrough, so the
      // model value is the floor. With 1900 against 2000 the capacity becomes 2000 and no
      // alkalinity counts as leaked.
      if (r.WacRunCapacity < r.WacModelCapacity) {
        r.WacRunCapacity = r.WacModelCapacity;
        // While the runs are balanced the WAC stops with the anion run, short of breakthrough.
        if (!Balancing(ctx)) r.RunBedVolumes = r.BreakthroughBedVolumes;
        r.AlkalinityLeakage = 0;
      }
    }
    if (r.AlkalinityLeakage < 0) r.AlkalinityLeakage = 0;
    r.WacThroughput = fBV * r.RunBedVolumes * WacVolume(ctx);
    r.WacIonicLoad = m - r.AlkalinityLeakage;
    // The acid must be known before the SAC part, which takes its regeneration level from it. It
    // uses the WAC run just computed and the SAC run of the previous pass, one reason why passes
    // repeat.
    PassAcid(ctx);
    CalcTrainSacPartExisting(ctx);
    bool converged = false;
    if (r.OperatingMode == core::train_mode::Automatic || r.OperatingMode == core::train_mode::AssistedWithOptimum) {
      converged = ScanStep(ctx, pinned);
    } else {
      const double acid = r.AcidAmount;
      // With a fixed end point only the acid still moves. The passes stop when it changes by 2 %
      // or less, as from 80 to 79, or when it no longer falls.
      converged = std::abs(previousAcid - acid) <= 2.0 / 100 * previousAcid || previousAcid <= acid;
      if (!converged) previousAcid = acid;
    }
    // ScanStep may just have changed the mode to ScanAtLowestEndpoint; listing that mode here gets
    // the closing pass of the scan into the log as well.
    if (r.OperatingMode == core::train_mode::Automatic || r.OperatingMode == core::train_mode::ScanAtLowestEndpoint ||
        r.OperatingMode == core::train_mode::AssistedWithOptimum) {
      core::SkipOnFailure(ctx.Host.Skips(), [&] { WriteCationScanLogExisting(ctx, 2); });
    }
    if (converged) return;
  }
}

// After the pass loop of modes 3, 11 and 23: true when the outer loop is done.
bool CloseScanPass(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  if (r.OperatingMode == core::train_mode::Automatic || r.OperatingMode == core::train_mode::AssistedWithOptimum) {
    r.Throughput = PairThroughput(r);
    if (Evaluation(ctx)) RatioOrThroughputFromAcid(ctx);
  }
  // Ions removed over the run per volume of both resins. An alkalinity plus strong anions of 6, a
  // run of 400 and 3 volumes of resin give 800.
  r.ResinLoading = CheckedDiv((fw.MAlkalinity + fw.StrongAnions) * r.Throughput, WacVolume(ctx) + SacVolume(ctx));
  const double minShare =
      core::IsSet(s.RunState.Unlocked) ? ctx.Stores.ReadDefaultValue(core::Defaults::MinWacShareLbc) : 35;
  if (r.LayeredWacShare > minShare && r.ResinLoading - r.PreviousResinLoading > 2.0 / 100 * r.ResinLoading) {
    if (r.LayeredWacShare + 2.5 > kMaxLayeredWacShare) {
      // The share stays at the highest the assisted window accepts.
      NoteTrainIncomplete(ctx);
    } else {
      r.PreviousResinLoading = r.ResinLoading;
      r.LayeredWacShare += 2.5;
      return false;
    }
  }
  if (r.OperatingMode == core::train_mode::ScanAtLowestEndpoint) {
    // Returning false gives the outer loop one more turn, in which the breakthrough branch
    // recalculates the train and ends it.
    r.OperatingMode = core::train_mode::StopAtBreakthrough;
    return false;
  }
  return true;
}

}  // namespace

// Starts at breakthrough and adds the overrun allowed by end point u, a fraction that must stay
// below 1 for the logarithm. With unit factors of 1, breakthrough 500, CapTot 3000, model capacity
// 2000 and alkalinity 4, u = 0.6 gives 500 + 1000 * 0.8163 / 3.6 = 726.7. At u = 0.1 the bracket
// is about -0.005, so the result is almost the breakthrough itself.
double WacBedVolumesForEndpoint(const DesignContext& ctx, double u) {
  const CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& un = ctx.State.UnitSystem;
  const double ct = ctx.Slots.Wac.Get<resins::WacResinModel>().CapTot;
  const double m = ctx.State.FeedWater.MAlkalinity;
  return r.BreakthroughBedVolumes - ((ct - r.WacModelCapacity) / Factor(un.Capacity)) * (0.1 + CheckedLog(1 - u)) /
                                        CheckedDiv(0.9 * m, Factor(un.Concentration));
}

// The relation above solved for the end point: 726.7 bed volumes give x = -0.916 and so 0.6 again.
// At breakthrough x is -0.1 and the result 0.095; a shorter run gives less and can turn negative,
// which callers have to allow for.
double WacEndpointForBedVolumes(const DesignContext& ctx, double bv) {
  const CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& un = ctx.State.UnitSystem;
  const double ct = ctx.Slots.Wac.Get<resins::WacResinModel>().CapTot;
  const double m = ctx.State.FeedWater.MAlkalinity;
  const double x = -0.9 * (bv - r.BreakthroughBedVolumes) * (m / Factor(un.Concentration)) /
                       CheckedDiv(ct - r.WacModelCapacity, Factor(un.Capacity)) -
                   0.1;
  return 1 - CheckedExp(x);
}

void CalcCationTrainExisting(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  core::DesignState& s = ctx.State;
  core::WorkingStores& st = ctx.Stores;
  const auto& fw = s.FeedWater;
  // The pressure drop routine only raises these flags, so a warning from an earlier calculation
  // would persist if they were not cleared here.
  st.WriteWarnFlag(W::WacPressureDropHigh, 0);
  st.WriteWarnFlag(W::SacPressureDropHigh, 0);
  st.WriteWarnFlag(W::LbcPressureDropHigh, 0);
  r.AcidInjectionTime = s.PlantConfig.AcidType == core::acid::Hcl ? 15 : 20;
  r.WaterViscosity = core::CalcWaterViscosity(fw.TempC);
  r.HardnessToAlkalinity = CheckedDiv(fw.Magnesium + fw.Calcium, fw.MAlkalinity);
  if (s.RunState.DesignType == core::design_type::Retrofit) st.WriteRegenValue(R::CationAcidAmount, 0);
  if (Balancing(ctx)) {
    r.OperatingMode = core::train_mode::Automatic;
  } else {
    TakeCationPairParameters(ctx);
    // The automatic vessel scan evaluates every candidate without the engineer.
    if (InVesselScan(s.RunState) && r.OperatingMode != core::train_mode::StopAtBreakthrough)
      r.OperatingMode = core::train_mode::Automatic;
  }
  st.WriteRegenValue(R::WacSafetyCoefficientCopy, r.WacSafetyFactor);
  st.WriteRegenValue(R::SacSafetyCoefficientCopy, r.SacSafetyFactor);
  r.ParamsKnown = core::FlagTrue;

  const ScanLogEnd end(ctx, WriteCationScanLogExisting);
  WriteCationScanLogExisting(ctx, 1);
  // The regeneration results are cleared by their own call point (ClearExistingRegenResults).
  r.PreviousResinLoading = 1.0;
  r.LayeredWacShare = core::IsSet(s.RunState.Unlocked) ? st.ReadDefaultValue(core::Defaults::MinWacShareLbc) : 35;
  r.OptimumPanel =
      r.OperatingMode == core::train_mode::AssistedWithOptimum ? core::optimum_panel::Wide : core::optimum_panel::Plain;
  // The breakthrough mode does not compute CapTot in its own passes, yet the capacity warning
  // after the loop compares against it.
  auto& wac = Wac(ctx);
  wac.CapTot = wac.f_CapTot();

  RunCationTrainLoopExisting(ctx);

  const bool entered = core::IsSet(s.RunState.ChangeWater) ||
                       (!Balancing(ctx) && st.ReadRegenValue(R::OptimizeAcid) == 0 && Evaluation(ctx));
  // The SAC part keeps the regeneration level within the limits of the resin without touching the
  // amount. Level times volume therefore gives the acid that belongs to the level used: if 80 on a
  // volume of 2 were lifted from 40 to a minimum of 50, it would be 100. The final ratio below is
  // computed from this amount.
  r.AcidAmount = entered ? st.ReadRegenValue(R::CationAcidAmount) : SacVolume(ctx) * Sac(ctx).RegLevSAC;
  CalcCationTrainPressureDropExisting(ctx);
  st.WriteWarnFlag(W::WacCapacityUnreasonable,
                   r.WacRunCapacity >= wac.CapTot || r.WacModelCapacity >= wac.CapTot ? 1 : 0);
  auto& sac = Sac(ctx);
  sac.CapTot = sac.f_CapTot();
  st.WriteWarnFlag(W::SacCapacityUnreasonable, r.SacOperatingCapacity >= sac.CapTot ? 1 : 0);
  r.RegenRatio = RatioOfAcid(ctx);
  ctx.Host.SetBusy(false);
}

// Expects the mode, safety factors, ratio, layered share and hardness-to-alkalinity ratio in the
// record; run lengths and the raise count are reset here. One outer turn handles one set of resin
// volumes or one trial of the engineer.
void RunCationTrainLoopExisting(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  r.ServiceFlow = s.PlantInput.NetFlow;
  r.EndpointRaiseCount = 0;
  r.WacThroughput = r.SacThroughput = 0;
  r.MaxAlkalinityEndpoint =
      core::IsSet(s.RunState.Unlocked) ? ctx.Stores.ReadDefaultValue(core::Defaults::MaxWacEndpointOverrun) / 100 : 0.8;
  double previousAcid = 0;
  bool done = false;
  bool calculated = false;
  for (int outer = 0; !done; ++outer) {
    if (outer == kMaxTrainPasses) {
      NoteTrainIncomplete(ctx);
      break;
    }
    CalcExistingResinVolumes(ctx);
    CationBedDepths(ctx);
    if (r.OperatingMode == core::train_mode::StopAtBreakthrough) {
      ctx.Host.SetBusy(true);
      StopAtBreakthrough(ctx);
      done = true;
      continue;
    }
    if (r.OperatingMode == core::train_mode::Assisted) {
      CationAssistedInput(ctx, previousAcid, calculated);
    } else {
      ctx.Host.SetBusy(true);
      // Modes other than the assisted one begin a turn at the highest end point, from which the
      // scan mainly works downwards; the assisted mode has its end point from the entries.
      r.AlkalinityEndpoint = r.MaxAlkalinityEndpoint;
    }
    PassLoop(ctx, previousAcid);
    if (r.OperatingMode == core::train_mode::Assisted) {
      done = CationAssistedResults(ctx);
      // Only a valid Calculate or Continue hides the open window.
      const ExistingDuoBedView* view = CationView(ctx);
      calculated = !done && view != nullptr && view->IsOpen();
    } else {
      done = CloseScanPass(ctx);
    }
    // The finished scan is not the end in this mode: its result is logged as the optimum, and the
    // loop goes on as an assisted design so that the engineer can work with it.
    if (r.OperatingMode == core::train_mode::AssistedWithOptimum && done) {
      done = false;
      r.OperatingMode = core::train_mode::Assisted;
      if (ScanProgressView* p = Progress(ctx); p != nullptr && p->IsOpen()) p->Close();
      LogCationOptimumExisting(ctx);
    }
  }
  r.Throughput = r.WacThroughput == 0 ? r.SacThroughput : PairThroughput(r);
  // Here the acid is given rather than derived, so it may limit the run. The resin loading has to
  // be computed after this step because the throughput can change in it.
  if (Evaluation(ctx) || core::IsSet(s.RunState.ChangeWater)) RatioOrThroughputFromAcid(ctx);
  r.ResinLoading = CheckedDiv((fw.MAlkalinity + fw.StrongAnions) * r.Throughput, WacVolume(ctx) + SacVolume(ctx));
}

void EvalTrainWacCapacityExisting(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  const double c = Factor(s.UnitSystem.Concentration);
  auto& wac = Wac(ctx);
  r.CationSalinity = fw.StrongAnions + fw.MAlkalinity;
  // Salinity is held between 2 and 20 in the base unit, and the hardness ratio to at most 1.2,
  // before they enter the capacity functions. The limited values are stored in the record, so
  // CalcWacRunCapacityExisting works with the same ratio.
  if (SingleGreater(r.CationSalinity, 20 * c)) r.CationSalinity = 20 * c;
  if (SingleGreater(2 * c, r.CationSalinity)) r.CationSalinity = 2 * c;
  if (r.HardnessToAlkalinity > 1.2) r.HardnessToAlkalinity = 1.2;
  wac.BaseCapWAC = wac.f_BaseCapWAC(r.HardnessToAlkalinity, r.CationSalinity, 0);
  wac.kWAC1 = wac.f_kWAC1(r.WacSpecificFlow);
  wac.kWAC2 = 1;
  SetWacHardnessAndTimeFactors(s, wac, r);
  r.WacModelCapacity = r.WacSafetyFactor * wac.BaseCapWAC * wac.kWAC1 * wac.kWAC2 * wac.kWAC3 * wac.kWAC4 * wac.kWAC5;
  r.WacOperatingCapacity = r.WacModelCapacity;
}

// Capacity at end point u, rising from the model capacity at 0.1 towards CapTot at 1. For a ratio
// of 1 or more this is one straight line: 2000 and 3000 with u = 0.6 give 2000 + 50 * 1000 / 90 =
// 2555.6.
double CalcWacRunCapacityExisting(DesignContext& ctx) {
  const CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const double f = Factor(ctx.State.UnitSystem.Capacity);
  const double cw = r.WacModelCapacity;
  const double ct = Wac(ctx).CapTot;
  const double u = r.AlkalinityEndpoint;
  const double ratio = r.HardnessToAlkalinity;
  if (ratio >= 1) return f * (cw / f + 100 * (u - 0.1) * (ct / f - cw / f) / 90);
  const double p = std::pow(10.0, 0.8375 * ratio + 0.7);
  // Below a ratio of 1 the line has a knee at u = 1 - ratio. Before it the capacity climbs by p
  // per percent of end point: ratio 0.5 gives p = 13.14, so u = 0.4 adds about 394. After it the
  // last formula starts at the same value and runs straight to CapTot at u = 1; both must change
  // together to keep the join.
  if (1 - ratio > u) return (cw / f + (u - 0.1) * 100 * p) * f;
  return f * CheckedDiv(((0.9 - ratio) * 100 * p + cw / f) * (1 - u) - (ct / f) * (1 - ratio - u), ratio);
}

// Works backwards from a given r.Throughput: bed volumes, end point, WAC capacity and leakage
// follow from it. The SAC capacity set at the end is what this run demands of the resin, not what
// the capacity model predicts.
void FitWacToThroughputExisting(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& s = ctx.State;
  const double m = s.FeedWater.MAlkalinity;
  const double v = WacVolume(ctx);
  const double t = r.Throughput;
  r.BreakthroughBedVolumes = BreakthroughBv(ctx);
  r.RunBedVolumes = CheckedDiv(CheckedDiv(t, v), Factor(s.UnitSystem.BedVolumes));
  auto& wac = Wac(ctx);
  wac.CapTot = wac.f_CapTot();
  // The floor keeps a run at or below breakthrough inside the range of the capacity formula, which
  // would otherwise extrapolate below the model capacity.
  r.AlkalinityEndpoint = std::max(WacEndpointForBedVolumes(ctx, r.RunBedVolumes), 0.1);
  r.WacRunCapacity = CalcWacRunCapacityExisting(ctx);
  r.AlkalinityLeakage = CheckedDiv(t * m - v * r.WacRunCapacity, t) + 0.005 * m;
  if (r.AlkalinityLeakage < 0 || !(r.RunBedVolumes > r.BreakthroughBedVolumes)) r.AlkalinityLeakage = 0;
  r.SacThroughput = t;
  r.WacIonicLoad = m - r.AlkalinityLeakage;
  r.SacIonicLoad = r.AlkalinityLeakage + s.FeedWater.StrongAnions;
  r.SacOperatingCapacity = CheckedDiv(r.SacIonicLoad * t, SacVolume(ctx));
}

void CalcTrainSacPartExisting(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  core::DesignState& s = ctx.State;
  const auto& fw = s.FeedWater;
  auto& spec = s.TreatedWaterSpec;
  auto& sac = Sac(ctx);
  const double sa = fw.StrongAnions, m = fw.MAlkalinity;
  const double nak = fw.Sodium + fw.Potassium;
  const double vs = SacVolume(ctx);
  auto roundEnd = [&](double v) { return RoundAsShown(ctx, v, v > 10 ? "##0" : "##0.0"); };
  // While a regeneration is running without balancing, this block is skipped, and the capacity
  // below is computed with the level, shares and conductivity already stored.
  if (!RegenRunning(ctx) || Balancing(ctx)) {
    for (int pass = 0;; ++pass) {
      if (pass == kMaxTrainPasses) {
        NoteTrainIncomplete(ctx);
        break;
      }
      const double l = r.AlkalinityLeakage;
      r.SacIonicLoad = sa + l;
      r.AcidEquivalentLoad = (sa + m) * r.RegenRatio / 100;
      sac.RegLevSAC = CheckedDiv(r.AcidAmount, vs);
      if (sac.RegLevSAC > sac.f_RegLevSAC_Max()) {
        sac.RegLevSAC = sac.f_RegLevSAC_Max();
      } else if (sac.RegLevSAC < sac.f_RegLevSAC_Min()) {
        sac.RegLevSAC = sac.f_RegLevSAC_Min();
      }
      // Acid equivalents offered per equivalent the SAC must exchange. Strong anions 2, alkalinity
      // 4 and ratio 110 offer 6.6; with a leakage of 0.5 the load is 2.5 and the value 2.64. The
      // less the WAC leaks, the more acid the SAC sees.
      r.Efficiency = CheckedDiv(r.AcidEquivalentLoad, r.SacIonicLoad);
      r.SodiumShare = std::min(CheckedDiv(nak, r.SacIonicLoad) * 100, 80.0);
      r.AlkalinityShare = CheckedDiv(l, r.SacIonicLoad) * 100;
      // With hardness at least equal to alkalinity, the load that is not sodium or potassium is
      // split by the calcium part of the hardness. For a load of 2.5, sodium plus potassium 2,
      // calcium 3 and magnesium 1 the share is 0.5 * 3 / 4 / 2.5 = 15 %. Otherwise only leakage
      // exceeding sodium plus potassium counts.
      if (CheckedDiv(fw.Magnesium + fw.Calcium, m) >= 1) {
        r.CalciumShare =
            CheckedDiv(CheckedDiv((r.SacIonicLoad - nak) * fw.Calcium, fw.Calcium + fw.Magnesium), r.SacIonicLoad) *
            100;
      } else {
        r.CalciumShare = nak > l ? 1 : CheckedDiv((l - nak) * 100, r.SacIonicLoad);
      }
      // Sodium plus potassium above the load makes the share negative; 1 % is the least that is
      // passed on.
      if (!(r.CalciumShare > 0)) r.CalciumShare = 1;
      sac.EfficMax = sac.f_EfficMax(r.SodiumShare);
      sac.EfficMin = sac.f_EfficMin(r.SodiumShare);
      bool last = false;
      if (r.Efficiency > sac.EfficMax) {
        r.Efficiency = sac.EfficMax;
        last = true;
      }
      if (r.Efficiency < sac.EfficMin) r.Efficiency = sac.EfficMin;
      r.Conductivity = CalcTrainSacLeakageExisting(ctx);
      // When the quality is to be predicted there is no target to miss, so the specification takes
      // the calculated leakage and no retry follows. A conductivity of 2 with counter-flow gives
      // an end value of 4, while 4 gives 6.
      if (ctx.Stores.ReadWarnFlag(W::PredictQuality) != 0) {
        spec.AvgConductivity = r.Conductivity;
        spec.EndConductivity =
            s.PlantConfig.CationRegenSys == core::regen::CoFlow || r.Conductivity > 3.5 ? r.Conductivity * 1.5 : 4.0;
        spec.AvgConductivity = roundEnd(spec.AvgConductivity);
        spec.EndConductivity = roundEnd(spec.EndConductivity);
        break;
      }
      if (r.Conductivity > spec.AvgConductivity && r.OperatingMode != core::train_mode::Assisted &&
          !RegenRunning(ctx)) {
        // Without a given acid the target is met by more regenerant: ratio and acid grow by 2 % a
        // pass, 110 to 112.2, and the raised ratio stays for later passes. The search ends once
        // the efficiency has reached its cap. An evaluation keeps its acid and raises the leakage
        // warning instead.
        if (!Evaluation(ctx)) {
          r.RegenRatio *= 1.02;
          r.AcidAmount *= 1.02;
          if (last) break;
          continue;
        }
        ctx.Stores.WriteWarnFlag(W::SacLeakHigh, 1);
      }
      break;
    }
  }
  // Must follow the block above, since the end conductivity in the specification enters one of the
  // capacity factors.
  r.SacOperatingCapacity = EvalTrainSacCapacityExisting(ctx);
  r.WacIonicLoad = m - r.AlkalinityLeakage;
  r.SacIonicLoad = r.AlkalinityLeakage + sa;
  r.SacThroughput = CheckedDiv(r.SacOperatingCapacity * vs, r.SacIonicLoad);
  // Balanced resins stop together, so a SAC with reserve is cut to the WAC run and its capacity
  // lowered to what that run uses.
  if (Balancing(ctx) && r.SacThroughput > r.WacThroughput) {
    r.SacThroughput = r.WacThroughput;
    r.SacOperatingCapacity = CheckedDiv(r.SacIonicLoad * r.WacThroughput, vs);
  }
  if (ctx.Stores.ReadWarnFlag(W::SacLeakHigh) == 1 && r.Conductivity > spec.AvgConductivity) {
    if (s.PlantConfig.CationRegenSys == core::regen::CoFlow) {
      // Co-flow keeps the distance between end and average value: reached 8, specified 5 and 7,
      // gives an end value of 10. The end value has to be set before the average is overwritten.
      // Later passes then compare against the raised average.
      spec.EndConductivity = r.Conductivity + spec.EndConductivity - spec.AvgConductivity;
    }
    spec.EndConductivity = roundEnd(spec.EndConductivity);
    spec.AvgConductivity = r.Conductivity;
  }
}

double EvalTrainSacCapacityExisting(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& s = ctx.State;
  auto& sac = Sac(ctx);
  // The limited sodium share is written back to the record, so readers after this call see 5 to
  // 80. Regeneration level, alkalinity share, bed depth and acid injection time must be set
  // before.
  r.SodiumShare = std::clamp(r.SodiumShare, 5.0, 80.0);
  sac.BaseCapSAC = sac.f_BaseCapSAC(sac.RegLevSAC, r.SodiumShare, r.AlkalinityShare);
  sac.kSAC1 = sac.f_kSAC1(r.SodiumShare, sac.RegLevSAC);
  sac.kSAC2 = sac.f_kSAC2(r.AlkalinityShare, r.SodiumShare, sac.RegLevSAC);
  sac.kSAC3 = sac.f_kSAC3(r.SacBedDepth);
  sac.kSAC4 = sac.f_kSAC4(s.TreatedWaterSpec.EndConductivity);
  sac.kSAC5 = sac.f_kSAC5(r.SodiumShare);
  sac.kSAC6 = sac.f_kSAC6(r.AcidInjectionTime);
  sac.kSAC8 = 1;
  return r.SacSafetyFactor * sac.BaseCapSAC * sac.kSAC1 * sac.kSAC2 * sac.kSAC3 * sac.kSAC4 * sac.kSAC5 * sac.kSAC6 *
         sac.kSAC8;
}

double CalcTrainSacLeakageExisting(DesignContext& ctx) { return TrainSacLeakage(ctx, ctx.Records.CationTrainRvp); }

void CalcCationTrainPressureDropExisting(DesignContext& ctx) {
  CationTrainRvp& r = ctx.Records.CationTrainRvp;
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const int layout = s.PlantConfig.CationLayout;
  if (layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate) {
    r.CommonVelocity = CheckedDiv(r.ServiceFlow, ctx.Stores.ReadSizeValue(Z::LbcArea));
    r.WacVelocity = r.SacVelocity = r.CommonVelocity;
  } else {
    r.WacVelocity = CheckedDiv(r.ServiceFlow, ctx.Stores.ReadSizeValue(Z::WacArea));
    r.SacVelocity = CheckedDiv(r.ServiceFlow, ctx.Stores.ReadSizeValue(Z::SacArea));
  }
  auto& sac = Sac(ctx);
  auto& wac = Wac(ctx);
  const double perLength = r.WaterViscosity * Factor(u.Pressure) / Factor(u.Length);
  // Pressure loss per depth at the given velocity, times bed depth, corrected for viscosity and
  // units. Velocities and the depths from CationBedDepths must therefore be known first.
  sac.DpSAC = sac.f_DpSAC(r.SacVelocity) * r.SacBedDepth * perLength;
  wac.DpWAC = wac.f_DpWAC(r.WacVelocity) * r.WacBedDepth * perLength;
  sac.MaxDpSAC = sac.f_MaxDpSAC();
  wac.MaxDpWAC = wac.f_MaxDpWAC();
  r.TotalPressureDrop = sac.DpSAC + wac.DpWAC;
  // Beds that stand apart or are divided by a plate are checked one by one against their own
  // limits. In a layered bed the sum of both drops is compared with the SAC limit: 0.6 and 0.5
  // would exceed a limit of 1 together, though neither does alone.
  if (layout == core::cation_layout::WacSac || layout == core::cation_layout::WacSacPlate) {
    if (wac.DpWAC > wac.MaxDpWAC) ctx.Stores.WriteWarnFlag(W::WacPressureDropHigh, 1);
    if (sac.DpSAC > sac.MaxDpSAC) ctx.Stores.WriteWarnFlag(W::SacPressureDropHigh, 1);
  } else if (r.TotalPressureDrop > sac.MaxDpSAC) {
    ctx.Stores.WriteWarnFlag(W::LbcPressureDropHigh, 1);
  }
}

}  // namespace plz::design
