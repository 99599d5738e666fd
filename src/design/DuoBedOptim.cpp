/*
 * Picks the specific flow through the weak resin for the next pass of a duo-bed train, and sets
 * the flag that ends the passes. Every step works on the train record: it reads the volumes, loads
 * and ratio found there, compares them with values kept from earlier calls, and writes the next
 * flow back. The scans go down one unit at a time and return to the flow they kept, which leaves
 * one more pass at that flow before the done flag. The assisted steps fill columns 1 to 5 ten
 * units apart, then leave the next trial to EngineerTurn.
 */
#include "design/DuoBedOptim.h"

#include <string>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/DuoBedWindows.h"
#include "design/ResinSlots.h"
#include "design/ScanLog.h"
#include "design/SingleColumnShared.h"
#include "design/TrainCommon.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;

namespace rv = core::StoRegVa;

namespace {

// The index is the box number, so the order matters: 55 is box 0, 10 is box 9 and 3, the end of
// the scan range, is box 10.
constexpr double kMarks[11] = {55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 3};

DuoBedWindows* Windows(DesignContext& ctx) { return ctx.Host.TrainWindows(); }
ScanProgressView* DuoBedProgress(DesignContext& ctx) {
  DuoBedWindows* w = Windows(ctx);
  return w ? w->Progress : nullptr;
}

// Compared in single precision because the flow is the result of many subtractions of sf; a tiny
// excess over 3 * sf left in the double would otherwise cost one more step below the range.
bool EndOfRange(double flow, double sf) { return static_cast<float>(flow) <= static_cast<float>(3 * sf); }

void ShowProgressBoxes(DesignContext& ctx, std::int16_t layout, double flow, bool red) {
  ScanProgressView* p = DuoBedProgress(ctx);
  if (p == nullptr) return;
  // A layout with this code has boxes 0 to 2 shown from the first pass, whatever the flow; the
  // others start with box 0.
  if (layout == core::cation_layout::WacSac) {  // or anion_layout::WbaSba, the same code
    for (int box = 0; box < 3; ++box) p->ShowStep(box, red);
  } else {
    p->ShowStep(0, red);
  }
  const int box = ProgressBoxOf(flow, ctx.State.UnitSystem.SpecificFlow);
  if (box >= 0) p->ShowStep(box, red);
}

void FinishScan(DesignContext& ctx, core::Flag& loopDone) {
  loopDone = core::FlagTrue;
  ctx.Host.SetBusy(false);
  if (ScanProgressView* p = DuoBedProgress(ctx)) p->Close();
}

std::string Text(const DesignContext& ctx, double v, const char* pattern) { return FormatValue(ctx, v, pattern); }

// The capacity cells in US units: the caption read back, in thousands, one decimal.
void ThousandsInUs(DesignContext& ctx, DuoBedTrialView& w, std::string_view row, int k) {
  // The caption is the input here, so a second call on the same cell would divide by 1000 again:
  // 12,500 becomes 12.5, then 0.0.
  if (core::IsSet(ctx.State.UnitSystem.Metric)) return;
  const double v = BoxValue(ctx, w.Cell(row, k));
  w.SetCell(row, k, Text(ctx, v / 1000, "##0.0"));
}

void EmptyUnlessPositive(DesignContext& ctx, DuoBedTrialView& w, std::string_view row, int k) {
  // Written as a negated test so that a value that is not a number empties the cell too.
  if (!(BoxValue(ctx, w.Cell(row, k)) > 0)) w.SetCell(row, k, "");
}

// The parts both assisted steps share: the turn, the comparison of the boxes and the next trial.
struct TrialTurn {
  // The references point into the train record, so whatever the turn assigns is already in place
  // for the next pass; the record numbers below say where the same values are stored.
  double& strongSafety;
  double& weakSafety;
  double& ratio;
  double& flow;
  core::Flag& firstPass;
  core::Flag& loopDone;
  std::int16_t& column;
  std::int16_t strongRecord, weakRecord, ratioRecord, flowRecord;
  bool ratioAsShown;  // cation: the ratio as shown "##0" is compared
};

// Steps 8 to 11 of an assisted trial after columns 5 and 6; true when the series ended.
void EngineerTurn(DesignContext& ctx, DuoBedTrialView* w, bool unseen, TrialTurn t,
                  void (*clearColumn)(DesignContext&)) {
  if (w == nullptr) {
    // No window to ask: the trial calculated last is the design.
    t.loopDone = core::FlagTrue;
    return;
  }
  // The step locks the boxes while it fills the table; they have to be open again before the turn
  // or the direct calls of Calc and Ok.
  w->LockInputs(false);
  if (unseen) {
    // A stored flow that differs from the one in column 5 is not accepted at once: it becomes a
    // trial in column 6 below, and the pass after that finds box 3 equal to the flow and can end
    // the series.
    const double stored = ctx.Stores.ReadRegenValue(t.flowRecord);
    // A flow never stored confirms the trial at hand, so the series ends.
    w->SetBox(3, core::DoubleText(stored != 0 ? stored : t.flow, Separators(ctx)));
    w->Calc();
    w->Ok();
  } else {
    w->TakeTurn();
    // A changed parameter makes the columns already filled out of date, so the series starts again
    // at column 1. Several boxes may change in one turn; each is written to its field and its
    // store.
    auto changed = [&](double& field, double box, std::int16_t record) {
      t.firstPass = core::FlagTrue;
      t.column = 1;
      field = box;
      ctx.Stores.WriteRegenValue(record, box);
      // The ratio the engineer gives here is the one a run with the same parameters starts from.
      if (record == rv::AnionRegenRatio) ctx.Records.AnionTrainDesign.GivenRegenRatio = box;
    };
    const double b0 = BoxValue(ctx, w->Box(0));
    const double b1 = BoxValue(ctx, w->Box(1));
    const double b2 = BoxValue(ctx, w->Box(2));
    if (b0 != t.strongSafety) changed(t.strongSafety, b0, t.strongRecord);
    if (b1 != t.weakSafety) changed(t.weakSafety, b1, t.weakRecord);
    // The box holds the ratio without decimals. A cation ratio of 104.6 is shown as 105, and
    // comparing 105 with 104.6 would take an untouched box for a change and restart the series at
    // every turn.
    const double shownRatio = t.ratioAsShown ? RoundAsShown(ctx, t.ratio, "##0") : t.ratio;
    if (shownRatio != b2) changed(t.ratio, b2, t.ratioRecord);
  }
  const std::string box3 = w->Box(3);
  const double v = BoxValue(ctx, box3);
  // Three conditions end the series: box 3 repeats the flow just calculated, the window reports
  // completion, and no parameter changed in this turn. With another flow in the box the trial is
  // calculated first, even if the window is complete.
  if (v == t.flow && w->Complete() && !core::IsSet(t.firstPass)) t.loopDone = core::FlagTrue;
  // Zero, negative or empty entries are no trial: the flow and the column stay as they are. A
  // valid one is stored as well, because the next pass fills box 3 from the store.
  if (v > 0 && v != t.flow && !box3.empty() && !core::IsSet(t.firstPass)) {
    t.column = 6;
    t.flow = v;
    ctx.Stores.WriteRegenValue(t.flowRecord, v);
  }
  // Column 6 belongs to the old parameters once the series restarts; columns 1 to 5 are
  // overwritten by the new passes.
  if (core::IsSet(t.firstPass)) clearColumn(ctx);
}

void SilicaWarning(DesignContext& ctx) {
  const auto& sba = ctx.Slots.Sba.Get<resins::SbaResinModel>();
  ctx.Stores.WriteWarnFlag(core::StoWarn::SilicaLeakHigh, sba.LeakSBA > ctx.State.TreatedWaterSpec.AvgSilica ? 1 : 0);
}

}  // namespace

int ProgressBoxOf(double flow, float specificFlowFactor) {
  // The match is exact. With factor 1, 45 gives box 2 and 44 gives -1, so most steps of a scan
  // light no new box.
  for (int i = 0; i < 11; ++i) {
    if (flow == kMarks[i] * static_cast<double>(specificFlowFactor)) return i;
  }
  return -1;
}

void StepCationAutoScan(DesignContext& ctx) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  const double sf = Factor(ctx.State.UnitSystem.SpecificFlow);
  r.WacShare = CheckedDiv(100 * r.WacVolume, r.SacVolume + r.WacVolume);
  WriteCationScanLog(ctx, 2);
  ShowProgressBoxes(ctx, ctx.State.PlantConfig.CationLayout, r.WacSpecificFlow, true);
  // Set by an earlier pass, which also put the chosen flow in place; the results in the record now
  // belong to that flow, so nothing more is compared.
  if (core::IsSet(r.ScanDone)) {
    FinishScan(ctx, r.LoopDone);
    return;
  }
  const bool full = r.OperatingMode == core::train_mode::AutomaticFullRange ||
                    r.OperatingMode == core::train_mode::AssistedWithOptimum;
  auto stepDown = [&] {
    // PrevResinLoading follows every pass, recorded or not, so a rise is measured against the step
    // before and not against the best point.
    r.PrevResinLoading = r.ResinLoading;
    r.WacSpecificFlow -= sf;
  };
  auto record = [&] {
    r.PrevResinLoading = r.ResinLoading;
    r.BestWacFlow = r.WacSpecificFlow;
    r.BestRegenRatio = r.RegenRatio;
  };
  // Tested before the comparison, so the lowest flow itself is never recorded as the best one.
  if (EndOfRange(r.WacSpecificFlow, sf)) {
    r.WacSpecificFlow = r.BestWacFlow;
    r.ScanDone = core::FlagTrue;
    r.ResinLoading = r.PrevResinLoading;
    return;
  }
  if (r.WacShare < r.MinWacShare) {
    stepDown();
    return;
  }
  const bool rising = r.ResinLoading > r.PrevResinLoading;
  // Both bounds are strict: a share equal to MinWacShare passes the test above but is stepped over
  // here.
  const bool inRange = r.MinWacShare < r.WacShare && r.WacShare < 60;
  const bool better =
      (r.BestRegenRatio == 0 && rising) || (r.BestRegenRatio != 0 && r.BestRegenRatio > r.RegenRatio && rising &&
                                            r.Conductivity <= ctx.State.TreatedWaterSpec.AvgConductivity);
  // While BestRegenRatio is 0 the loading does not matter: a rise counts as better and a fall
  // passes through !rising, so the first share in range is recorded. Outside the full modes the
  // scan ends there. In the full modes a later point replaces it when the ratio is lower, the
  // loading rises and the conductivity is within its average, or when the loading does not rise.
  if ((better || !rising) && inRange) {
    record();
    if (!full) {
      r.ScanDone = core::FlagTrue;
      return;
    }
  }
  stepDown();
}

void StepAnionAutoScan(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  auto& s = ctx.State;
  const double sf = Factor(s.UnitSystem.SpecificFlow);
  auto& sba = ctx.Slots.Sba.Get<resins::SbaResinModel>();
  WriteAnionScanLog(ctx, 2);
  r.LevelAdjustCount = 0;
  if (ScanProgressView* p = DuoBedProgress(ctx)) {
    const bool metric = core::IsSet(s.UnitSystem.Metric);
    p->ShowTemperature(core::DoubleText(metric ? s.RegenInput.RegenTempC : s.RegenInput.RegenTempF, Separators(ctx)) +
                       (metric ? "\xC2\xB0"
                                 "C"
                               : "\xC2\xB0"
                                 "F"));
  }
  r.WbaShare = CheckedDiv(100 * r.WbaVolume, r.WbaVolume + r.SbaVolume);
  ShowProgressBoxes(ctx, s.PlantConfig.AnionLayout, r.WbaSpecificFlow, false);
  if (core::IsSet(r.ScanFinished)) {
    FinishScan(ctx, r.LoopDone);
  } else if (EndOfRange(r.WbaSpecificFlow, sf)) {
    r.WbaSpecificFlow = r.OptimumSpecificFlow;
    r.PairCapacity = r.OptimumPairCapacity;
    r.ScanFinished = core::FlagTrue;
  } else {
    // Despite its name, OptimumPairCapacity holds the capacity of the previous pass, as it is
    // overwritten below whether or not the point was better.
    const bool rising = r.PairCapacity > r.OptimumPairCapacity;
    const double limit =
        core::IsSet(s.RunState.Unlocked) ? ctx.Stores.ReadDefaultValue(core::Defaults::MaxWbaShareLba) : 60;
    // An equal ratio is accepted here, unlike in the cation scan, so among equal ratios with
    // rising capacity the lower flow wins.
    const bool better =
        (r.OptimumRegenRatio == 0 && rising) || (r.OptimumRegenRatio != 0 && r.OptimumRegenRatio >= r.RegenRatio &&
                                                 rising && sba.LeakSBA <= s.TreatedWaterSpec.AvgSilica);
    if (better && 35 < r.WbaShare && r.WbaShare < limit) {
      r.OptimumSpecificFlow = r.WbaSpecificFlow;
      r.NoOptimumYet = core::FlagFalse;
      r.OptimumRegenRatio = r.RegenRatio;
    }
    // Must run before the flow is lowered: on the pass that sets the optimum both flows are equal
    // and nothing is counted. The count is not cleared when a better point follows.
    if (r.WbaShare >= 35 && r.OptimumSpecificFlow > r.WbaSpecificFlow) ++r.StepsPastOptimum;
    r.OptimumPairCapacity = r.PairCapacity;
    r.WbaSpecificFlow -= sf;
  }
  // With factor 1 and the optimum at 40, passes at 39 and 38 that are no better bring the count to
  // 2, and the flow goes back to 40. The full-range modes go on to the end of the range.
  if (r.OperatingMode == core::train_mode::Automatic && r.StepsPastOptimum == 2) {
    r.WbaSpecificFlow = r.OptimumSpecificFlow;
    r.ScanFinished = core::FlagTrue;
  }
  auto& spec = s.TreatedWaterSpec;
  if (sba.LeakSBA > spec.AvgSilica) {
    ctx.Stores.WriteWarnFlag(core::StoWarn::SilicaLeakHigh, 1);
    // Raises the specification itself, so later passes compare with the new limit. Adding 0.005
    // makes the two-decimal rounding go up: a leakage of 0.023 gives 0.028 and then 0.03. The end
    // value becomes 0.12 with co-flow regeneration and 0.07 otherwise.
    spec.AvgSilica = RoundAsShown(ctx, sba.LeakSBA + 0.005, "#0.00");
    spec.EndSilica =
        RoundAsShown(ctx, sba.LeakSBA + (s.PlantConfig.AnionRegenSys == core::regen::CoFlow ? 0.1 : 0.05), "#0.00");
  } else {
    ctx.Stores.WriteWarnFlag(core::StoWarn::SilicaLeakHigh, 0);
  }
}

void ClearCationOptimColumn(DesignContext& ctx) {
  DuoBedWindows* w = Windows(ctx);
  if (w == nullptr || w->Cation == nullptr) return;
  for (int row = 20; row <= 34; ++row) {
    // Row 26, the WAC share, keeps its text.
    if (row == 26) continue;
    w->Cation->SetCell("label" + std::to_string(row), 6, "");
  }
}

void ClearAnionOptimColumn(DesignContext& ctx) {
  DuoBedWindows* w = Windows(ctx);
  if (w == nullptr || w->Anion == nullptr) return;
  for (int row = 20; row <= 37; ++row) {
    if (row == 26) continue;
    w->Anion->SetCell("label" + std::to_string(row), 6, "");
  }
}

void StepCationManualOptim(DesignContext& ctx) {
  CationTrainDesign& r = ctx.Records.CationTrainDesign;
  const auto& s = ctx.State;
  DuoBedWindows* ws = Windows(ctx);
  DuoBedTrialView* w = ws ? ws->Cation : nullptr;
  const bool unseen = ctx.Host.KeepSameData();
  const int k = r.TrialColumn;
  ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 0);
  if (w != nullptr) {
    w->LockInputs(true);
    if (unseen) w->SetInvisible();
    w->SetBox(0, Text(ctx, r.SacSafetyFactor, "0.00"));
    w->SetBox(1, Text(ctx, r.WacSafetyFactor, "0.00"));
    w->SetBox(2, Text(ctx, r.RegenRatio, "##0"));
    const double stored = ctx.Stores.ReadRegenValue(rv::LbcOptimBox3);
    if (stored != 0) w->SetBox(3, core::DoubleText(stored, Separators(ctx)));
    if (!unseen) w->ShowModeless();

    const bool breakthrough = r.WacThroughputBedVolumes > r.WacCapacityBedVolumes;
    const auto& sac = ctx.Slots.Sac.Get<resins::SacResinModel>();
    auto cell = [&](const char* row, const std::string& text) { w->SetCell(row, k, text); };
    if (k <= 5) w->SetCell("Label5", k, Text(ctx, r.WacSpecificFlow, "##0.0"));
    cell("label20", Text(ctx, r.WacVolume, "####0.0"));
    cell("label21", breakthrough ? Text(ctx, r.WacOperatingCapacity, "###,###") : "");
    if (breakthrough) {
      cell("label22", Text(ctx, r.WacRunCapacity, "###,###"));
    } else {
      const double used = CheckedDiv(
          s.PlantInput.RunTime * s.PlantInput.NetFlow * Factor(s.UnitSystem.MinutesUs) * s.FeedWater.MAlkalinity,
          r.WacVolume);
      // Without breakthrough the row shows the load the resin takes up in a run: 10 h at flow 20,
      // factor 1, alkalinity 3 and volume 2 give 300.
      cell("label22", Text(ctx, used, "####0.0"));
    }
    // Changes the record and not just the caption, so code reading the endpoint later sees 0 as
    // well.
    if (r.WacEndpoint < 0) r.WacEndpoint = 0;
    cell("label23", Text(ctx, 100 * r.WacEndpoint, "####0.0"));
    cell("label24", Text(ctx, r.WacBedDepth, "####0.0"));
    cell("label25", Text(ctx, r.WacVelocity, "###0.0"));
    cell("label26", Text(ctx, CheckedDiv(100 * r.WacVolume, r.WacVolume + r.SacVolume), "####0.0"));
    cell("label27", Text(ctx, r.SacVolume, "####0.0"));
    cell("label28", Text(ctx, r.SacOperatingCapacity, "###,###"));
    cell("label29", Text(ctx, sac.RegLevSAC, "###0.0"));
    cell("label30", Text(ctx, r.SacBedDepth, "####0.0"));
    cell("label31", Text(ctx, r.SacVelocity, "####0.0"));
    const bool floor = !core::IsSet(s.RunState.Unlocked) && r.Conductivity < 0.25;
    cell("label32", floor ? std::string("<= 0.25") : Text(ctx, r.Conductivity, "##0.00"));
    cell("label33", Text(ctx, r.ResinLoading, "###,###"));
    cell("label34", Text(ctx, r.RegenRatio, "##0"));
    for (const char* row : {"label21", "label22", "label28", "label33"}) ThousandsInUs(ctx, *w, row, k);
    // Has to follow the conversion, which writes a number into label21 even when it was left
    // empty.
    EmptyUnlessPositive(ctx, *w, "label21", k);
  }
  if (k <= 4) {
    r.TrialColumn = static_cast<std::int16_t>(k + 1);
    // With factor 1, a start at 50 fills columns 1 to 5 with 50, 40, 30, 20 and 10.
    r.WacSpecificFlow -= 10 * Factor(s.UnitSystem.SpecificFlow);
  } else {
    EngineerTurn(ctx, w, unseen,
                 TrialTurn{r.SacSafetyFactor, r.WacSafetyFactor, r.RegenRatio, r.WacSpecificFlow, r.FirstPass,
                           r.LoopDone, r.TrialColumn, rv::SacSafetyCoefficient, rv::WacSafetyCoefficient,
                           rv::CationRegenRatio, rv::LbcOptimBox3, true},
                 &ClearCationOptimColumn);
  }
  if (r.Conductivity > s.TreatedWaterSpec.AvgConductivity) ctx.Stores.WriteWarnFlag(core::StoWarn::SacLeakHigh, 1);
}

void StepAnionManualOptim(DesignContext& ctx) {
  AnionTrainDesign& r = ctx.Records.AnionTrainDesign;
  const auto& s = ctx.State;
  DuoBedWindows* ws = Windows(ctx);
  DuoBedTrialView* w = ws ? ws->Anion : nullptr;
  // When LowLoadKept is set the engineer gets a turn even in a run with the same parameters; the
  // window is then not shown while the table fills, but it is not made invisible either.
  const bool unseen = ctx.Host.KeepSameData() && !core::IsSet(s.ScanMemo.LowLoadKept);
  const bool keepSame = ctx.Host.KeepSameData();
  const int k = r.OptimColumn;
  r.LevelAdjustCount = 0;
  if (w != nullptr) {
    w->LockInputs(true);
    if (unseen) w->SetInvisible();
    w->SetBox(0, Text(ctx, r.SbaSafetyFactor, "0.00"));
    w->SetBox(1, Text(ctx, r.WbaSafetyFactor, "0.00"));
    w->SetBox(2, Text(ctx, r.RegenRatio, "##0"));
    const double stored = ctx.Stores.ReadRegenValue(rv::LbaOptimBox3);
    if (stored != 0) w->SetBox(3, core::DoubleText(stored, Separators(ctx)));
    if (!keepSame) w->ShowModeless();

    const auto& sba = ctx.Slots.Sba.Get<resins::SbaResinModel>();
    const double organics = Factor(s.UnitSystem.Organics);
    auto cell = [&](const char* row, const std::string& text) { w->SetCell(row, k, text); };
    // A negative load leaves its cell empty, while the negative endpoint in label23 is shown as 0.
    auto orEmpty = [&](double v, const char* pattern) { return v < 0 ? std::string() : Text(ctx, v, pattern); };
    const bool breakthrough = r.WbaThroughputBedVolumes > r.WbaCapacityBedVolumes;
    const double used = CheckedDiv(
        Factor(s.UnitSystem.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime * r.WbaIonicLoad, r.WbaVolume);
    if (k <= 5) w->SetCell("Label5", k, Text(ctx, r.WbaSpecificFlow, "##0.0"));
    cell("label20", Text(ctx, r.WbaVolume, "##0.0"));
    cell("label21", 0.97 * r.WbaRunCapacity > r.WbaOperatingCapacity ? Text(ctx, r.WbaOperatingCapacity, "###,##0")
                                                                     : std::string());
    cell("label22", Text(ctx, used < r.WbaOperatingCapacity && !breakthrough ? used : r.WbaRunCapacity, "###,##0"));
    cell("label23", r.WbaEndpoint >= 0 ? Text(ctx, 100 * r.WbaEndpoint, "##0.0") : std::string("0"));
    cell("label24", orEmpty(r.WbaOrganicLoad / organics, "##0.0"));
    cell("label25", Text(ctx, r.WbaBedDepthEstimate, "##0.0"));
    cell("label27", Text(ctx, CheckedDiv(100 * r.WbaVolume, r.WbaVolume + r.SbaVolume), "###0.0"));
    cell("Label26", Text(ctx, r.WbaSafetyFactor, "0.00"));
    cell("label28", Text(ctx, r.SbaVolume, "##0.0"));
    cell("label29", Text(ctx, r.SbaOperatingCapacity, "###,##0"));
    cell("label30", Text(ctx, sba.RegLevSBA, "#,##0.0"));
    cell("label31", orEmpty(r.SbaOrganicLoad / organics, "#,##0.0"));
    cell("label32", orEmpty(r.SilicaLoadPerLitre, "#,##0.0"));
    cell("label33", Text(ctx, r.NaOHToSilica, "#,##0.0"));
    cell("label34", Text(ctx, r.SbaBedDepthEstimate, "#,##0.0"));
    cell("label35", Text(ctx, CheckedDiv(s.PlantInput.NetFlow, r.SbaVolume), "##0.0"));
    const bool floor = !core::IsSet(s.RunState.Unlocked) && sba.LeakSBA < 0.01;
    cell("label36", floor ? std::string("0.01") : Text(ctx, sba.LeakSBA, "#0.000"));
    cell("label39", Text(ctx, r.SbaSafetyFactor, "0.00"));
    cell("label37", Text(ctx, r.PairCapacity, "###,##0"));
    cell("label38", Text(ctx, r.RegenRatio, "##0"));
    for (const char* row : {"label21", "label22", "label29", "label37"}) ThousandsInUs(ctx, *w, row, k);
    EmptyUnlessPositive(ctx, *w, "label21", k);
  }
  if (k <= 4) {
    r.OptimColumn = static_cast<std::int16_t>(k + 1);
    r.WbaSpecificFlow -= 10 * Factor(s.UnitSystem.SpecificFlow);
    return;
  }
  EngineerTurn(ctx, w, unseen,
               TrialTurn{r.SbaSafetyFactor, r.WbaSafetyFactor, r.RegenRatio, r.WbaSpecificFlow, r.FirstPass, r.LoopDone,
                         r.OptimColumn, rv::SbaSafetyCoefficient, rv::WbaSafetyCoefficient, rv::AnionRegenRatio,
                         rv::LbaOptimBox3, false},
               &ClearAnionOptimColumn);
  // Checked after the series has ended, so the flag speaks of the accepted trial; unlike the scan,
  // this leaves the silica specification alone.
  if (core::IsSet(r.LoopDone)) SilicaWarning(ctx);
}

}  // namespace plz::design
