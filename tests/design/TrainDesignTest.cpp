#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/Files.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/TextFile.h"
#include "design/AnionTrain.h"
#include "design/CationTrain.h"
#include "design/DesignWorkspace.h"
#include "design/FakeModels.h"
#include "design/ScanLog.h"
#include "design/TrainHost.h"
#include "design/TrainInputs.h"
#include "design/TrainVessels.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "support/TempFolder.h"

namespace plz::design::test {
namespace {

class Trains : public ::testing::Test, protected DesignWorkspace<TrainHost> {
 protected:
  void Prepare(const trains::Line& line) { trains::Prepare(line, state, stores, slots, records); }
  std::vector<std::string> LogLines(const char* name) {
    std::vector<std::string> lines;
    core::TextFileReader in(folder.Path() / name);
    while (!in.AtEnd()) lines.push_back(in.ReadLine());
    return lines;
  }
  std::int16_t Flag(std::int16_t record) { return stores.ReadWarnFlag(record); }
};

struct TrainCase {
  const char* name;
  trains::Line line;
};

class TrainLines : public Trains, public ::testing::WithParamInterface<TrainCase> {};

// Every layout pair designs in every automatic mode and both unit systems: a sound pair of
// vessels (or one layered vessel), consistent volumes, no bound reached.
TEST_P(TrainLines, DesignsSoundTrains) {
  Prepare(GetParam().line);
  ASSERT_NO_THROW(trains::Design(ctx));
  const auto& c = records.CationTrainDesign;
  const auto& a = records.AnionTrainDesign;
  EXPECT_EQ(Flag(core::StoWarn::TrainDesignIncomplete), 0);
  for (double v : {c.WacVolume, c.SacVolume, a.WbaVolume, a.SbaVolume, c.AcidAmount, a.CausticAmount}) {
    EXPECT_GT(v, 0);
    EXPECT_TRUE(std::isfinite(v));
  }
  if (IsLayeredLayout(GetParam().line.CationLayout)) {
    EXPECT_GT(c.CommonVesselDiameter, 0);
    EXPECT_NEAR((c.WacBedDepth + c.SacBedDepth) * c.CommonVesselArea, c.WacVolume + c.SacVolume, 1e-9);
  } else {
    EXPECT_NEAR(c.WacBedDepth * c.WacVesselArea, c.WacVolume, 1e-9);
    EXPECT_NEAR(c.SacBedDepth * c.SacVesselArea, c.SacVolume, 1e-9);
  }
  if (IsLayeredLayout(GetParam().line.AnionLayout)) {
    EXPECT_NEAR((a.WbaBedDepth + a.SbaBedDepth) * a.CommonVesselArea, a.WbaVolume + a.SbaVolume, 1e-9);
  } else {
    EXPECT_NEAR(a.SbaBedDepth * a.SbaVesselArea, a.SbaVolume, 1e-9);
  }
  EXPECT_EQ(c.ParamsKnown, core::FlagTrue);
  EXPECT_EQ(a.ParamsKnown, core::FlagTrue);
  EXPECT_FALSE(host.progress.open);
  EXPECT_FALSE(records.OptimisationLog.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Layouts, TrainLines,
                         ::testing::Values(TrainCase{"SeparateScan", {3, 3, 3, 3, true}},
                                           TrainCase{"SeparateBreakthrough", {3, 3, 1, 1, true}},
                                           TrainCase{"LayeredScan", {4, 4, 3, 3, true}},
                                           TrainCase{"PlateFullScan", {5, 5, 33, 33, true}},
                                           TrainCase{"AnionSixScan", {3, 6, 3, 3, true}},
                                           TrainCase{"SeparateScanUs", {3, 3, 3, 3, false}},
                                           TrainCase{"LayeredFullScanUs", {4, 4, 33, 33, false}}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace plz::design::test

namespace plz::design::test {
namespace {

int Count(const std::vector<std::string>& lines, const std::string& what) {
  int n = 0;
  for (const auto& l : lines) n += l == what ? 1 : 0;
  return n;
}

// The first showing of each train's dialog comes with an operating mode chosen: the automatic
// optimisation, unless the layout stops the WAC at breakthrough.
TEST_F(Trains, BothTrainDialogsOpenWithAnOperatingModeChosen) {
  Prepare({3, 3, 3, 3, true});
  state.RunState.AskDesignParams = core::FlagTrue;
  host.confirm["DUC"] = [](DesignParameterDialog& d) { d.CationParameter = {"0.9", "0.9", "115"}; };
  host.confirm["DUA"] = [](DesignParameterDialog& d) {
    d.AnionParameter[0] = d.AnionParameter[1] = "0.9";
    d.AnionParameter[2] = "140";
  };
  try {
    trains::Design(ctx);
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  std::map<std::string, int> modes;
  for (const DesignParameterDialog& d : host.dialogs) modes.emplace(d.ExchangerCode, d.DuoBedOptimisation);
  ASSERT_EQ(modes.count("DUA"), 1U);
  ASSERT_EQ(modes.count("DUC"), 1U);
  EXPECT_EQ(modes["DUA"], 2);
  EXPECT_GE(modes["DUC"], 0);
  EXPECT_EQ(records.AnionTrainDesign.OperatingMode, core::train_mode::Automatic);
}

// A full-range cation scan logs one block per flow from 50 down to 3 BV/h, "OPTIM" after the
// 3 BV/h block, the block of the chosen flow and "ENDREG"; the reader shows the chosen block.
TEST_F(Trains, FullRangeCationScanLogsEveryStep) {
  Prepare({4, 4, 33, 1, true});
  DesignCationTrain(ctx, trains::Alone());
  const auto lines = LogLines(kCationLogName);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(48 * kCationBlockLines + 1 + kCationBlockLines + 1));
  EXPECT_EQ(lines[0], "50");
  EXPECT_EQ(lines[47 * kCationBlockLines], "3");
  EXPECT_EQ(lines[48 * kCationBlockLines], "OPTIM");
  EXPECT_EQ(lines.back(), "ENDREG");
  const std::string best = lines[48 * kCationBlockLines + 1];
  EXPECT_EQ(best, core::DoubleText(records.CationTrainDesign.WacSpecificFlow, core::SeparatorsFor('.')));
  const auto optimum = ReadCationOptimum(core::ReadWholeFile(folder.Path() / kCationLogName));
  ASSERT_TRUE(optimum[0].has_value());
  EXPECT_EQ(*optimum[0], best);
  EXPECT_EQ(host.progress.opened, 1);
  EXPECT_EQ(host.progress.closed, 1);
  EXPECT_EQ(host.progress.scanning, "..Full scanning in progress, please wait..");
  EXPECT_TRUE(host.progress.redBoxes.count(10));  // the 3 BV/h box
}

// A silent mode-3 scan keeps its log too: the steps down to the first in-range share, that step
// again (the finishing pass), no "OPTIM", then "ENDREG".
TEST_F(Trains, SilentScanWritesItsLog) {
  Prepare({3, 3, 3, 1, true});
  state.RunState.AskDesignParams = core::FlagFalse;
  DesignCationTrain(ctx, trains::Alone());
  const auto lines = LogLines(kCationLogName);
  ASSERT_GE(lines.size(), static_cast<std::size_t>(2 * kCationBlockLines + 1));
  EXPECT_EQ(lines[0], "40");  // layout 3 starts at 40 BV/h
  EXPECT_EQ(Count(lines, "OPTIM"), 0);
  EXPECT_EQ(lines.back(), "ENDREG");
  const std::size_t blocks = (lines.size() - 1) / kCationBlockLines;
  EXPECT_EQ(lines[(blocks - 1) * kCationBlockLines], lines[(blocks - 2) * kCationBlockLines]);
  const auto& c = records.CationTrainDesign;
  EXPECT_GT(c.WacShare, c.MinWacShare);
  EXPECT_LT(c.WacShare, 60);
  EXPECT_TRUE(host.progress.boxes.count(0) && host.progress.boxes.count(1) && host.progress.boxes.count(2));
}

// Outside the assisted trials the anion log ends with the chosen block, without a closing line.
TEST_F(Trains, FullRangeAnionScanShowsTheChosenBlock) {
  Prepare({3, 4, 1, 33, true});
  trains::Design(ctx);
  const auto lines = LogLines(kAnionLogName);
  EXPECT_EQ(Count(lines, "ENDREG"), 0);
  EXPECT_FALSE(records.OptimisationLog.IsOpen());
  EXPECT_GE(Count(lines, "OPTIM"), 1);
  const auto optimum = ReadAnionOptimum(core::ReadWholeFile(folder.Path() / kAnionLogName));
  ASSERT_TRUE(optimum[0].has_value());
  EXPECT_EQ(*optimum[0], core::DoubleText(records.AnionTrainDesign.WbaSpecificFlow, core::SeparatorsFor('.')));
  EXPECT_EQ(host.progress.temperature,
            "20\xC2\xB0"
            "C");
}

// The give-up of the scan asks for a new calculation; the run control honours a bounded number of
// requests, and the give-up after them ends the calculation at the message that no design is
// reached, instead of going on with the design it gave up.
TEST_F(Trains, GivingUpAsksForBoundedRestarts) {
  struct Case {
    double temp;
    int message;
  };
  for (const Case& c : {Case{20, core::Msg::RestartWithHotCaustic}, Case{60, core::Msg::NoAutomaticOptimum}}) {
    Prepare({3, 3, 1, 3, true});
    state.RegenInput.RegenTempC = c.temp;
    stores.WriteRegenValue(core::StoRegVa::AnionRegenRatio, 600);
    BeginAnionCalculation(records);
    int runs = 0;
    std::optional<core::DesignRefused> refused;
    try {
      do {
        ++runs;
        DesignAnionTrain(ctx);
        ASSERT_LE(runs, kMaxAnionRestarts + 1);
      } while (TakeAnionRestartRequest(records.AnionTrainDesign));
    } catch (const core::DesignRefused& e) {
      refused = e;
    }
    EXPECT_EQ(runs, kMaxAnionRestarts + 1);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->Message(), core::Msg::AnionPairNoDesign);
    EXPECT_EQ(refused->Arg(), std::to_string(kMaxAnionRestarts));
    EXPECT_EQ(host.messages.back(), c.message);
    EXPECT_FALSE(core::IsSet(records.AnionTrainDesign.RestartPending));
    EXPECT_EQ(records.AnionTrainDesign.RetryRequested, core::FlagTrue);
    EXPECT_FALSE(host.progress.open);
    EXPECT_FALSE(records.OptimisationLog.IsOpen());
    host.messages.clear();
  }
}

// In US units the curves and diameters are computed in metres and converted once: the same
// volumes get the same vessels on the same curve, within the rounding to half a foot.
TEST_F(Trains, UsVesselsMatchTheMetricOnes) {
  struct Sizes {
    double wac, sac, wba, sba;
  };
  auto size = [&](bool metric, std::int16_t acid) {
    Prepare({3, 3, 1, 1, metric});
    state.PlantConfig.AcidType = acid;
    const double v = metric ? 1.0 : 1 / 0.0283168;
    auto& c = records.CationTrainDesign;
    auto& a = records.AnionTrainDesign;
    c.WacVolume = 5 * v;
    c.SacVolume = 4 * v;
    a.WbaVolume = 6 * v;
    a.SbaVolume = 3 * v;
    c.GrossFlow = a.GrossFlow = 10 * static_cast<double>(state.UnitSystem.FlowRate);
    c.WaterViscosity = a.WaterViscosity = 1;
    SizeCationTrainVessels(ctx);
    SizeAnionTrainVessels(ctx);
    const double toM = metric ? 1.0 : 0.3048;
    return Sizes{c.WacDiameter * toM, c.SacDiameter * toM, a.WbaDiameter * toM, a.SbaDiameter * toM};
  };
  for (std::int16_t acid : {0, 1}) {
    const Sizes m = size(true, acid);
    const Sizes us = size(false, acid);
    // The WAC with sulfuric acid stands 1 m deep; the strong resins follow curve L. (The weak
    // resins with hydrochloric acid follow curves of their own in each unit system.)
    if (acid != 0) {
      EXPECT_NEAR(us.wac, m.wac, 0.16);
    }
    EXPECT_NEAR(us.sac, m.sac, 0.16) << acid;
    EXPECT_NEAR(us.sba, m.sba, 0.16) << acid;
  }
}

// Separate anion vessels, layout 6 included, are widened one by one against their own limit.
TEST_F(Trains, PressureDropLimitWidensSeparateVessels) {
  for (std::int16_t layout : {3, 6}) {
    SCOPED_TRACE(layout);
    Prepare({3, layout, 1, 1, true});
    trains::Design(ctx);
    const double free = records.AnionTrainDesign.SbaDiameter;
    const double drop = slots.Sba.Get<resins::SbaResinModel>().DpSBA;
    Prepare({3, layout, 1, 1, true});
    stores.WriteCustomValue(core::StoCusPz::MaxDpSba, drop / 2);
    trains::Design(ctx);
    EXPECT_GT(records.AnionTrainDesign.SbaDiameter, free);
    EXPECT_LE(slots.Sba.Get<resins::SbaResinModel>().DpSBA, drop / 2);
  }
}

// Tuned volumes are as delivered: a resin delivered in the swollen hydrogen or hydroxide form is
// brought back to the design's volume by its own swelling, also where no vessel was sized before
// (a project just opened, whose models noted no swelling); the weak resins never swell.
TEST_F(Trains, TunedVolumesAreTakenAsDelivered) {
  for (bool swollen : {false, true}) {
    SCOPED_TRACE(swollen);
    Prepare({3, 3, 3, 3, true});
    state.PlantConfig.CationHForm = core::ToFlag(swollen);
    state.PlantConfig.AnionOhForm = core::ToFlag(swollen);
    auto& sac = slots.Sac.Get<resins::SacResinModel>();
    auto& sba = slots.Sba.Get<resins::SbaResinModel>();
    sac.SwellinG = 0;
    sba.SwellinG = 0;
    const std::pair<std::int16_t, double> tuned[] = {{core::StoCusPz::TuneWacVolume, 2000},
                                                     {core::StoCusPz::TuneSacVolume, 3300},
                                                     {core::StoCusPz::TuneWbaVolume, 1500},
                                                     {core::StoCusPz::TuneSbaVolume, 2500}};
    for (auto [record, litres] : tuned) stores.WriteCustomValue(record, litres);
    trains::Design(ctx);
    EXPECT_DOUBLE_EQ(records.CationTrainDesign.WacVolume, 2.0);
    EXPECT_DOUBLE_EQ(records.CationTrainDesign.SacVolume, swollen ? 3.3 / sac.f_Swelling() : 3.3);
    EXPECT_DOUBLE_EQ(records.AnionTrainDesign.WbaVolume, 1.5);
    EXPECT_DOUBLE_EQ(records.AnionTrainDesign.SbaVolume, swollen ? 2.5 / sba.f_Swelling() : 2.5);
    if (swollen) {
      EXPECT_GT(sac.f_Swelling(), 1.0);
      EXPECT_GT(sba.f_Swelling(), 1.0);
    }
  }
}

// Weak resins whose operating capacity is their whole total capacity have none left past
// breakthrough: a run takes no more than its operating capacity and the rest goes on to the strong
// resin, in the scanned design and with tuned volumes, and the capacity warnings are raised.
TEST_F(Trains, WeakResinsFilledToTheirTotalCapacityTakeNothingPastBreakthrough) {
  // The fake resins' capacities are metric figures.
  for (bool tuned : {false, true}) {
    SCOPED_TRACE(tuned ? "tuned" : "scanned");
    Prepare({3, 3, 3, 3, true});
    const double c = state.UnitSystem.Concentration;
    state.FeedWater.MAlkalinity = 6 * c;  // a load past the WAC's breakthrough
    state.FeedWater.Calcium = 6.6 * c;
    state.FeedWater.TotalCations = state.FeedWater.TotalAnions = 9.2 * c;
    resins::ResinEnv env;
    env.state = &state;
    env.stores = &stores;
    auto wac = std::make_unique<FakeWac>(env);
    wac->baseCap = wac->f_CapTot();
    slots.Wac = ResinSlot(std::move(wac));
    auto wba = std::make_unique<FakeWba>(env);
    wba->baseCap = wba->f_CapTot();
    slots.Wba = ResinSlot(std::move(wba));
    stores.WriteRegenValue(core::StoRegVa::WacSafetyCoefficient, 1);
    stores.WriteRegenValue(core::StoRegVa::WbaSafetyCoefficient, 1);
    slots.Sac.Get<resins::SacResinModel>().SwellinG = 1.1;
    slots.Sba.Get<resins::SbaResinModel>().SwellinG = 1.25;
    const std::pair<std::int16_t, double> volumes[] = {{core::StoCusPz::TuneWacVolume, 2000},
                                                       {core::StoCusPz::TuneSacVolume, 3300},
                                                       {core::StoCusPz::TuneWbaVolume, 1500},
                                                       {core::StoCusPz::TuneSbaVolume, 2500}};
    for (auto [record, litres] : volumes) stores.WriteCustomValue(record, tuned ? litres : 0);
    ASSERT_NO_THROW(trains::Design(ctx));
    const auto& cat = records.CationTrainDesign;
    const auto& an = records.AnionTrainDesign;
    EXPECT_DOUBLE_EQ(cat.WacRunCapacity, cat.WacOperatingCapacity);
    EXPECT_DOUBLE_EQ(an.WbaRunCapacity, an.WbaOperatingCapacity);
    EXPECT_TRUE(std::isfinite(cat.AlkalinityLeakage) && std::isfinite(an.StrongAcidLeakage));
    // The scan moves on to a run that ends before breakthrough; the tuned volumes stay past it.
    if (!tuned) continue;
    EXPECT_GT(cat.WacThroughputBedVolumes, cat.WacCapacityBedVolumes);
    EXPECT_GT(cat.AlkalinityLeakage, 0);
    EXPECT_GT(an.WbaThroughputBedVolumes, an.WbaCapacityBedVolumes);
    EXPECT_GT(an.StrongAcidLeakage, 0);
    EXPECT_EQ(Flag(core::StoWarn::WacCapacityUnreasonable), 1);
    EXPECT_EQ(Flag(core::StoWarn::WbaCapacityUnreasonable), 1);
  }
}

// RO permeate on a layered train: the SAC load is so small that the sizing raises the level to the
// resin's lowest, and the ratio that follows from it puts the efficiency past its top, where the
// sulphuric fit of the counter-current resin is below 0. The regeneration's pass through the train
// at that ratio designs it, in both unit systems.
TEST_F(Trains, RegenerationPassAtTheRatioOfTheLowestLevel) {
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "us");
    Prepare({4, 3, 3, 3, metric});
    const double c = state.UnitSystem.Concentration;
    auto& fw = state.FeedWater;
    fw.Calcium = 0.05 * c;
    fw.Magnesium = 0.02 * c;
    fw.Sodium = 0.5 * c;
    fw.Potassium = fw.Nitrate = 0;
    fw.TotalCations = fw.TotalAnions = 0.57 * c;
    fw.Chloride = 0.4 * c;
    fw.Sulfate = 0.02 * c;
    fw.MAlkalinity = 0.15 * c;
    fw.StrongAnions = 0.42 * c;
    state.PlantInput.RunTime = 12;
    state.PlantConfig.AcidType = core::acid::SulfuricConstant;
    gathered::Put(slots, slots.Sac, "OrvKMRFR", state, stores);
    DesignCationTrain(ctx, trains::Alone());
    const auto& sac = slots.Sac.Get<resins::SacResinModel>();
    auto& r = records.CationTrainDesign;
    const double top = sac.f_EfficMax(80);
    ASSERT_GT((fw.MAlkalinity + fw.StrongAnions) * r.RegenRatio / 100 / fw.StrongAnions, top);
    ASSERT_LT(sac.f_RegLevSAC(top, 80), 0);
    records.RegenDesign.Running = core::FlagTrue;
    ASSERT_NO_THROW(RunCationTrainLoop(ctx, trains::Alone()));
    EXPECT_EQ(r.SacEfficiency, top);
    EXPECT_TRUE(std::isfinite(r.Conductivity) && r.Conductivity > 0);
    for (double v : {r.SacVolume, r.AcidAmount, sac.RegLevSAC}) EXPECT_TRUE(std::isfinite(v) && v > 0);
  }
}

}  // namespace
}  // namespace plz::design::test
