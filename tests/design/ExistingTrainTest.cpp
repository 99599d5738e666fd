#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/Files.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/DesignWorkspace.h"
#include "design/ExistingScanLog.h"
#include "design/ExistingTrainViews.h"
#include "design/FakeModels.h"
#include "design/ModCalc_DUArvp.h"
#include "design/ModCalc_DUCrvp.h"
#include "design/ResinSlots.h"
#include "design/TrainHost.h"
#include "resins/WbaClasses.h"
#include "support/TempFolder.h"

namespace plz::design::test {
namespace {

namespace Z = core::StoSizVa;
namespace R = core::StoRegVa;
namespace W = core::StoWarn;

// gpg as CaCO3 per meq/l, as the unit system holds it.
const double kGpg = static_cast<double>(2.92f);

// The assisted window of a train on given vessels: keeps its boxes and cells and hands each turn
// to a script; Calculate and Continue only mark what they would do.
class ScriptedExistingView final : public ExistingDuoBedView {
 public:
  void Open(DesignContext&) override { loaded = true; }
  bool IsOpen() const override { return loaded; }
  void SetWide(bool w) override { wide = w; }
  void SetBox(int box, const std::string& text) override { boxes[box] = text; }
  std::string Box(int box) const override {
    auto it = boxes.find(box);
    return it == boxes.end() ? std::string() : it->second;
  }
  void EnableBox(int box, bool enabled) override { enabledBoxes[box] = enabled; }
  void SetResult(int cell, const std::string& text) override { results[cell] = text; }
  std::string Result(int cell) const override {
    auto it = results.find(cell);
    return it == results.end() ? std::string() : it->second;
  }
  void SetOptimum(int index, const std::string& text) override { optimum[index] = text; }
  void SetCationThroughput(const std::string& text) override { cationThroughput = text; }
  void EnableContinue(bool e) override { continueEnabled = e; }
  void TakeTurn() override {
    ++turns;
    continued = false;
    if (turn) turn(*this);
  }
  void Calc() override { ++calcs; }
  void Continue() override { continued = true; }
  bool Continued() const override { return continued; }

  // The engineer at each turn: the input turn (results empty) and the results turn.
  std::function<void(ScriptedExistingView&)> turn;
  std::map<int, std::string> boxes, results, optimum;
  std::map<int, bool> enabledBoxes;
  std::string cationThroughput;
  bool loaded = false, wide = false, continueEnabled = false, continued = false;
  int turns = 0, calcs = 0;
};

// A WAC + SAC and WBA + SBA plant on given vessels, performance evaluation with the entered
// volumes, fake resin models; the parameters come from the stores.
class GivenTrain : public ::testing::Test, protected DesignWorkspace<TrainHost> {
 protected:
  GivenTrain() {
    host.windows.ExistingCation = &cationView;
    host.windows.ExistingAnion = &anionView;
    wac = &Put<FakeWac>(slots.Wac);
    sac = &Put<FakeSac>(slots.Sac);
    wba = &Put<FakeWba>(slots.Wba);
    sba = &Put<FakeSba>(slots.Sba);
    wac->baseCap = 1500;
    Units(true);
  }
  template <class Fake>
  Fake& Put(ResinSlot& slot) {
    resins::ResinEnv env;
    env.state = &state;
    env.stores = &stores;
    auto model = std::make_unique<Fake>(env);
    Fake& ref = *model;
    slot = ResinSlot(std::move(model));
    return ref;
  }
  // The same plant in either unit system: concentrations in meq/l or gpg as CaCO3, volumes as
  // numbers of the engineer's units.
  void Units(bool metric) {
    state.UnitSystem.Metric = core::ToFlag(metric);
    core::SetUnitFactors(state.UnitSystem);
    const double c = static_cast<double>(state.UnitSystem.Concentration);
    auto& rs = state.RunState;
    rs.DesignType = core::design_type::Evaluation;
    rs.ProcessCode = 1;
    rs.AskDesignParams = core::FlagFalse;
    auto& p = state.PlantConfig;
    p.CationLayout = 3;
    p.AnionLayout = 3;
    p.CationRegenSys = p.AnionRegenSys = p.WacRegenSys = p.WbaRegenSys = 2;
    p.CationHForm = p.AnionOhForm = core::FlagFalse;
    auto& fw = state.FeedWater;
    fw = core::FeedWater{};
    fw.Calcium = 2 * c;
    fw.Magnesium = 0.4 * c;
    fw.Sodium = 0.5 * c;
    fw.Potassium = 0.1 * c;
    fw.TotalCations = 5 * c;
    fw.MAlkalinity = 2 * c;
    fw.Chloride = 2 * c;
    fw.Sulfate = 1 * c;
    fw.StrongAnions = 3 * c;
    fw.Silica = 6;
    fw.TempC = 20;
    state.PlantInput.NetFlow = 50;
    state.PlantInput.RunTime = 16;
    state.PlantInput.DegasifierPos = core::degasifier::BeforeWba;
    state.PlantInput.ResidualCo2 = 4.4;
    state.TreatedWaterSpec.AvgConductivity = 10;
    state.TreatedWaterSpec.EndConductivity = 20;
    state.TreatedWaterSpec.AvgSilica = 0.05;
    state.TreatedWaterSpec.EndSilica = 0.1;
    state.RegenInput.RegenTempC = 20;
    records.NeutralBalance.AcidEqWeight = 36.5;
    records.NeutralBalance.NaOHEqWeight = 40;
    Size(Z::WacResinVolume, 4);
    Size(Z::SacResinVolume, 50);
    Size(Z::WacArea, 2);
    Size(Z::SacArea, 2);
    Size(Z::WbaResinVolume, 2);
    Size(Z::SbaResinVolume, 3);
    Size(Z::WbaArea, 1);
    Size(Z::SbaArea, 1.5);
    Reg(R::WacSafetyCoefficient, 1);
    Reg(R::SacSafetyCoefficient, 1);
    Reg(R::CationRegenRatio, 110);
    Reg(R::CationAcidAmount, 800);
    Reg(R::OptimizeAcid, 1);
    Reg(R::CationOperatingMode, 3);
    Reg(R::WbaSafetyCoefficient, 1);
    Reg(R::SbaSafetyCoefficient, 1);
    Reg(R::AnionRegenRatio, 130);
    Reg(R::AnionNaohAmount, 200);
    Reg(R::SbaOrganicRemoval, 80);
    Reg(R::OptimizeNaoh, 0);
    Reg(R::AnionOperatingMode, 3);
    std::vector<double> defaults = stores.ReadDefaultTable(metric);
    defaults[core::Defaults::LbaStepwiseSilicaLoad - 1] = 25;
    stores.WriteDefaultTable(metric, defaults);
  }
  void Size(std::int16_t record, double v) { stores.WriteSizeValue(record, v); }
  void Reg(std::int16_t record, double v) { stores.WriteRegenValue(record, v); }
  std::string Log(const char* name) {
    const auto path = core::FindFileNoCase(folder.Path(), name);
    return path ? core::ReadWholeFile(*path) : std::string();
  }
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
  }
  static std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) break;
      out.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
  static int CountLines(const std::string& text, const std::string& line) {
    int n = 0;
    for (std::size_t at = 0; (at = text.find(line + "\r\n", at)) != std::string::npos; at += line.size()) {
      if (at == 0 || text[at - 1] == '\n') ++n;
    }
    return n;
  }

  ScriptedExistingView cationView, anionView;
  FakeWac* wac;
  FakeSac* sac;
  FakeWba* wba;
  FakeSba* sba;
};

// ---- The WAC + SAC train ----

struct CationScanCase {
  bool metric;
  double wt, st, level;
  std::vector<std::string> block;
};

class CationScanAtHighestEndpoint : public GivenTrain, public ::testing::WithParamInterface<CationScanCase> {};

// 4 m3 of WAC (1500 meq/l to breakthrough, 4000 in all) and 50 m3 of SAC (1000 meq/l): at the
// highest end point, 80 %, the WAC still runs shorter than the SAC, so the scan ends after its
// first pass, and the pair runs as long as the WAC. The acid follows the ratio of 110 %.
TEST_P(CationScanAtHighestEndpoint, EndsAfterOnePassWithOneLoggedBlock) {
  const CationScanCase& c = GetParam();
  Units(c.metric);
  CalcCationTrainExisting(ctx);
  const CationTrainRvp& r = records.CationTrainRvp;
  EXPECT_EQ(r.OperatingMode, core::train_mode::Automatic);
  EXPECT_DOUBLE_EQ(r.AlkalinityEndpoint, 0.8);
  EXPECT_NEAR(r.WacThroughput, c.wt, 1e-6 * c.wt);
  EXPECT_NEAR(r.SacThroughput, c.st, 1e-6 * c.st);
  EXPECT_NEAR(r.Throughput, c.wt, 1e-6 * c.wt);
  EXPECT_NEAR(r.RegenRatio, 110, 1e-9);
  EXPECT_NEAR(sac->RegLevSAC, c.level, 1e-6);
  // The acid found is the SAC volume at the level found.
  EXPECT_NEAR(r.AcidAmount, 50 * c.level, 1e-6);
  std::vector<std::string> expected = c.block;
  expected.push_back("ENDREG");
  EXPECT_EQ(Log("OptimCat.txt"), Lines(expected));
  EXPECT_EQ(stores.ReadWarnFlag(W::TrainDesignIncomplete), 0);
}

// In US units the capacities are logged in kgr/ft3 with one decimal.
INSTANTIATE_TEST_SUITE_P(Units, CationScanAtHighestEndpoint,
                         ::testing::Values(CationScanCase{true,
                                                          11385.766180189446,
                                                          13158.199073583257,
                                                          45.71385121346062,
                                                          {"35.0", "80.0", "1,500", "3,444", "11,386", "1,000", "45.7",
                                                           "2.242", "13,158", "11,386", "110", "VolWAC      = 4.00",
                                                           "VolSAC      = 50.00", "KgH     = 2285.69"}},
                                           CationScanCase{false,
                                                          3890.4551250518093,
                                                          4509.473237915618,
                                                          45.610918986807356,
                                                          {"35.0", "80.0", "1.5", "3.4", "3,890", "1.0", "45.6",
                                                           "2.242", "4,509", "3,890", "110", "VolWAC      = 4.00",
                                                           "VolSAC      = 50.00", "KgH     = 2280.55"}}),
                         [](const auto& c) { return c.param.metric ? std::string("Metric") : std::string("Us"); });

struct BreakthroughCase {
  bool metric;
  double sacVolume;
  double leakage;  // of the last pass, in the engineer's unit
  double wt, st;
};

class CationStopAtBreakthrough : public GivenTrain, public ::testing::WithParamInterface<BreakthroughCase> {};

// Mode 1 runs six passes; the first takes a leakage of 0.5 % of the m-alkalinity, the next ones
// none once the SAC runs shorter than 90 % of the WAC. The entered acid stays (no optimisation).
TEST_P(CationStopAtBreakthrough, SixPassesWithTheEnteredAcid) {
  const BreakthroughCase& c = GetParam();
  Units(c.metric);
  Size(Z::SacResinVolume, c.sacVolume);
  Reg(R::CationOperatingMode, 1);
  Reg(R::OptimizeAcid, 0);
  CalcCationTrainExisting(ctx);
  const CationTrainRvp& r = records.CationTrainRvp;
  EXPECT_EQ(r.OperatingMode, core::train_mode::StopAtBreakthrough);
  EXPECT_EQ(r.PassCount, 6);
  EXPECT_NEAR(r.AlkalinityLeakage, c.leakage, 1e-9);
  EXPECT_NEAR(r.WacThroughput, c.wt, 1e-9 * c.wt);
  EXPECT_NEAR(r.SacThroughput, c.st, 1e-9 * c.st);
  EXPECT_DOUBLE_EQ(r.AcidAmount, 800);
  const double c5 = 5 * static_cast<double>(state.UnitSystem.Concentration);
  EXPECT_NEAR(r.RegenRatio, 800 * 1000 / 36.5 / (c5 * std::min(c.wt, c.st)) * 100, 1e-9);
  // Mode 1 writes no scan block.
  EXPECT_EQ(Log("OptimCat.txt"), "ENDREG\r\n");
}

INSTANTIATE_TEST_SUITE_P(Units, CationStopAtBreakthrough,
                         ::testing::Values(BreakthroughCase{true, 50, 0.01, 1500 * 4 / 1.99, 50000 / 3.01},
                                           BreakthroughCase{true, 2, 0, 3000, 2000.0 / 3},
                                           BreakthroughCase{false, 50, 0.01 * kGpg, 1500 * 4 / (1.99 * kGpg),
                                                            50000 / (3.01 * kGpg)},
                                           BreakthroughCase{false, 2, 0, 3000 / kGpg, 2000 / (3 * kGpg)}),
                         [](const auto& c) { return "Case" + std::to_string(c.index); });

// A progress window that fails to close at the end of the scan is skipped and recorded in the skip
// log; the evaluation and its log end as ever.
TEST_F(GivenTrain, AProgressWindowThatFailsToCloseIsRecorded) {
  host.progress.closeFailure = "the window is gone";
  CalcCationTrainExisting(ctx);
  EXPECT_EQ(records.CationTrainRvp.OperatingMode, core::train_mode::Automatic);
  EXPECT_EQ(Split(Log("OptimCat.txt")).back(), "ENDREG");
  ASSERT_EQ(host.Skips().Count(), 1u);
  EXPECT_EQ(host.Skips().Skipped()[0].What, "the window is gone");
  EXPECT_NE(host.Skips().Skipped()[0].Where.find("src/design/ModCalc_DUCrvp.cpp"), std::string::npos)
      << host.Skips().Skipped()[0].Where;
}

TEST_F(GivenTrain, CationScanDownToTheLowestEndpointFinishesAsModeOne) {
  Size(Z::SacResinVolume, 4);
  CalcCationTrainExisting(ctx);
  const CationTrainRvp& r = records.CationTrainRvp;
  // The WAC outlasts the SAC down to 10 %: mode 11, then the six passes of mode 1.
  EXPECT_EQ(r.OperatingMode, core::train_mode::StopAtBreakthrough);
  EXPECT_EQ(r.PassCount, 6);
  EXPECT_DOUBLE_EQ(r.AlkalinityEndpoint, 0.1);
  EXPECT_NEAR(r.Throughput, r.SacThroughput, 1e-9);
  const std::vector<std::string> lines = Split(Log("OptimCat.txt"));
  // One 14-line block per scan pass, the end point going from 79 % down to 10 % by 1 %; no
  // "OPTIM", one "ENDREG".
  ASSERT_EQ(lines.size() % 14, 1U);
  const std::size_t blocks = lines.size() / 14;
  EXPECT_GE(blocks, 70U);
  EXPECT_LE(blocks, 71U);
  EXPECT_EQ(lines[1], "79.0");
  EXPECT_EQ(lines[14 * (blocks - 1) + 1], "10.0");
  for (std::size_t b = 0; b < blocks; ++b) EXPECT_EQ(lines[14 * b], "35.0");
  EXPECT_EQ(lines.back(), "ENDREG");
  EXPECT_EQ(CountLines(Log("OptimCat.txt"), "OPTIM"), 0);
}

struct BalancedRunCase {
  bool metric;
  double anionThroughput;  // m3 or gal
  double leakage, runCapacity;
};
class CationRunFollowsTheAnionRun : public GivenTrain, public ::testing::WithParamInterface<BalancedRunCase> {};

// While the runs are balanced the WAC runs as long as the anion train plus the filtered raw water
// of a regeneration (30) less the water through the WAC (10). Its breakthrough lies at 1500 x 4 /
// 2 = 3000 m3 (1027 gal in US units): a shorter run stops there without leakage at the model
// capacity, a longer one leaks. The 50 m3 of SAC outlast the WAC and are held to it.
TEST_P(CationRunFollowsTheAnionRun, ShortOfBreakthroughToo) {
  const BalancedRunCase& c = GetParam();
  Units(c.metric);
  CationTrainRvp& r = records.CationTrainRvp;
  r.WacSafetyFactor = r.SacSafetyFactor = 1;
  r.RegenRatio = 110;
  records.RegenRvp.Balancing = core::FlagTrue;
  records.AnionTrainRvp.Throughput = c.anionThroughput;
  Reg(R::RegenResult09, 30);
  Reg(R::WacExtraThroughput, 10);
  CalcCationTrainExisting(ctx);
  const double run = c.anionThroughput + 20;
  EXPECT_EQ(r.OperatingMode, core::train_mode::Automatic);
  EXPECT_NEAR(r.WacThroughput, run, 1e-9 * run);
  EXPECT_NEAR(r.RunBedVolumes * static_cast<double>(state.UnitSystem.BedVolumes) * 4, run, 1e-9 * run);
  EXPECT_NEAR(r.AlkalinityLeakage, c.leakage, 1e-6);
  EXPECT_NEAR(r.WacRunCapacity, c.runCapacity, 1e-3);
  EXPECT_NEAR(r.SacThroughput, run, 1e-9 * run);
  EXPECT_NEAR(r.Throughput, run, 1e-9 * run);
  // The acid is the SAC's least level: 110 % of the run's cations would be less.
  EXPECT_NEAR(r.AcidAmount, 50 * sac->levelMin, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Units, CationRunFollowsTheAnionRun,
                         ::testing::Values(BalancedRunCase{true, 2000, 0, 1500}, BalancedRunCase{false, 600, 0, 1500},
                                           BalancedRunCase{true, 3990, 0.110372830, 1904.376238}),
                         [](const auto& c) { return "Case" + std::to_string(c.index); });

// A share above the minimum steps up while the resin loading grows, and never past 60 %.
struct ShareCase {
  double start, expected;
  int warning;
};
class LayeredWacShare : public GivenTrain, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(LayeredWacShare, StepsUpToTheBound) {
  CationTrainRvp& r = records.CationTrainRvp;
  r.OperatingMode = 3;
  r.WacSafetyFactor = r.SacSafetyFactor = 1;
  r.RegenRatio = 110;
  r.LayeredWacShare = GetParam().start;
  r.PreviousResinLoading = 1;
  r.HardnessToAlkalinity = 1.2;
  RunCationTrainLoopExisting(ctx);
  EXPECT_DOUBLE_EQ(r.LayeredWacShare, GetParam().expected);
  EXPECT_EQ(stores.ReadWarnFlag(W::TrainDesignIncomplete), GetParam().warning);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayeredWacShare,
                         ::testing::Values(ShareCase{35, 35, 0}, ShareCase{50, 52.5, 0}, ShareCase{60, 60, 1}),
                         [](const auto& c) { return "Case" + std::to_string(c.index); });

struct StoredModeCase {
  double stored, show;
  std::int16_t panel;  // 2 when the scan's optimum goes to the assisted window
  double finalMode;
};
class StoredCationMode : public GivenTrain, public ::testing::WithParamInterface<StoredModeCase> {};

// The first digit of the stored mode names the option; a mode never stored is the automatic
// optimisation. Without its window the assisted design takes the stored trial and continues.
TEST_P(StoredCationMode, NamesTheOption) {
  const StoredModeCase& c = GetParam();
  Reg(R::CationOperatingMode, c.stored);
  Reg(R::CationShowOptimum, c.show);
  host.withWindows = false;
  CalcCationTrainExisting(ctx);
  EXPECT_EQ(records.CationTrainRvp.OptimumPanel, c.panel);
  EXPECT_EQ(records.CationTrainRvp.OperatingMode, c.finalMode);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredCationMode,
                         ::testing::Values(StoredModeCase{0, 0, 1, 3}, StoredModeCase{1, 1, 1, 1},
                                           StoredModeCase{2, 0, 1, 2}, StoredModeCase{2, 1, 2, 2},
                                           StoredModeCase{23, 1, 2, 2}, StoredModeCase{3, 1, 1, 3}),
                         [](const auto& c) { return "Case" + std::to_string(c.index); });

TEST_F(GivenTrain, AnionModeNeverStoredIsTheAutomaticOptimisation) {
  Reg(R::AnionOperatingMode, 0);
  CalcAnionTrainExisting(ctx);
  EXPECT_EQ(records.AnionTrainRvp.OperatingMode, core::train_mode::Automatic);
}

TEST_F(GivenTrain, CationLayoutThreeWithTheDegasifierFirstRunsToBreakthrough) {
  state.PlantInput.DegasifierPos = core::degasifier::BeforeSac;
  Reg(R::CationOperatingMode, 3);
  CalcCationTrainExisting(ctx);
  EXPECT_EQ(records.CationTrainRvp.OperatingMode, core::train_mode::StopAtBreakthrough);
  EXPECT_EQ(records.CationTrainRvp.PassCount, 6);
}

TEST_F(GivenTrain, VesselScanNeverOpensTheAssistedWindow) {
  state.RunState.CustomVesselMode = 2;
  state.RunState.VesselSelect = 1;
  Reg(R::CationOperatingMode, 2);
  Reg(R::AnionOperatingMode, 23);
  Reg(R::AnionShowOptimum, 1);
  CalcCationTrainExisting(ctx);
  CalcAnionTrainExisting(ctx);
  EXPECT_EQ(records.CationTrainRvp.OperatingMode, core::train_mode::Automatic);
  EXPECT_EQ(records.AnionTrainRvp.OperatingMode, core::train_mode::Automatic);
  EXPECT_EQ(cationView.turns + anionView.turns, 0);
  EXPECT_FALSE(cationView.loaded || anionView.loaded);
}

// Mode 23: the scan, its optimum logged, then the assisted design with the optimum shown; the
// engineer raises the ratio and continues.
TEST_F(GivenTrain, CationOptimumThenAssistedTrial) {
  Reg(R::CationOperatingMode, 2);
  Reg(R::CationShowOptimum, 1);
  Reg(R::WacEndpointValue, 50);
  cationView.turn = [](ScriptedExistingView& v) {
    if (v.Result(3).empty()) {
      v.boxes[0] = "60";
      v.boxes[7] = "120";
    } else {
      v.Continue();
    }
  };
  CalcCationTrainExisting(ctx);
  const CationTrainRvp& r = records.CationTrainRvp;
  EXPECT_EQ(r.OperatingMode, core::train_mode::Assisted);
  EXPECT_TRUE(cationView.wide);
  EXPECT_EQ(cationView.turns, 2);
  EXPECT_DOUBLE_EQ(r.AlkalinityEndpoint, 0.6);
  EXPECT_DOUBLE_EQ(stores.ReadRegenValue(R::CationRegenRatio), 120);
  EXPECT_DOUBLE_EQ(stores.ReadRegenValue(R::WacEndpointValue), 60);
  // The optimum frame: lines 1, 2 and 4 to 11 of the block after "OPTIM".
  EXPECT_EQ(cationView.optimum[0], "35.0");
  EXPECT_EQ(cationView.optimum[1], "80.0");
  EXPECT_EQ(cationView.optimum[2], "3,444");
  EXPECT_EQ(cationView.optimum[9], "110");
  const std::string log = Log("OptimCat.txt");
  // The scan block, "OPTIM", the optimum block and "ENDREG"; nothing after it.
  EXPECT_EQ(CountLines(log, "OPTIM"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 14 + 1 + 14 + 1);
  EXPECT_TRUE(log.ends_with("KgH     = 2285.69\r\nENDREG\r\n"));
  EXPECT_FALSE(cationView.results[3].empty());
}

// ---- The WBA + SBA train ----

struct AnionBreakthroughCase {
  bool metric;
  double sbaVolume;
  double throughput, ratio, sbaCapacity;
};

class AnionStopAtBreakthrough : public GivenTrain, public ::testing::WithParamInterface<AnionBreakthroughCase> {};

// 2 m3 of WBA (1000 meq/l) before 3 m3 or 0.2 m3 of SBA (600 meq/l), 200 kg NaOH: the WBA runs
// to breakthrough; a longer SBA run is cut to the WBA run. The ratio follows the NaOH.
TEST_P(AnionStopAtBreakthrough, FivePassesAndTheNaohRatio) {
  const AnionBreakthroughCase& c = GetParam();
  Units(c.metric);
  Size(Z::SbaResinVolume, c.sbaVolume);
  Reg(R::AnionOperatingMode, 1);
  CalcAnionTrainExisting(ctx);
  const AnionTrainRvp& r = records.AnionTrainRvp;
  EXPECT_EQ(r.OperatingMode, core::train_mode::StopAtBreakthrough);
  EXPECT_NEAR(r.Throughput, c.throughput, 1e-9 * c.throughput);
  EXPECT_NEAR(r.RegenRatio, c.ratio, 1e-6);
  EXPECT_NEAR(r.SbaOperatingCapacity, c.sbaCapacity, 1e-6);
  EXPECT_DOUBLE_EQ(r.CausticAmount, 200);
  EXPECT_DOUBLE_EQ(r.FmaLeakage, 0);
  // The residual CO2 reaches the WBA model in mg/l.
  EXPECT_DOUBLE_EQ(wba->lastCo2, 4.4);
  // Modes 1 and 2 log the final block alone.
  const std::string log = Log("OptimAn.txt");
  EXPECT_TRUE(log.starts_with("OPTIM\r\n62.5\r\n0.0\r\n"));
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 19);
  EXPECT_TRUE(log.ends_with("ENDREG\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Units, AnionStopAtBreakthrough,
    ::testing::Values(AnionBreakthroughCase{true, 3, 2000.0 / 3, 234.375, 0.2 * 2000 / 9},
                      AnionBreakthroughCase{true, 0.2, 600, 200000.0 / 40 / (3.2 * 600) * 100, 600},
                      AnionBreakthroughCase{false, 3, 2000 / (3 * kGpg), 234.375, 0.2 * kGpg * 2000 / (9 * kGpg)},
                      AnionBreakthroughCase{false, 0.2, 600 * 0.2 / (0.2 * kGpg),
                                            200000.0 / 40 / (3.2 * kGpg * 600 / kGpg) * 100, 600}),
    [](const auto& c) { return "Case" + std::to_string(c.index); });

TEST_F(GivenTrain, DumpStepIsAShareOfTheNaoh) {
  Reg(R::ExistingAnionBox4, 10);  // typed as 10 %
  AnionTrainRvp& r = records.AnionTrainRvp;
  r.CausticAmount = 200;
  r.WbaVolume = 2;
  r.WbaSafetyFactor = 1;
  EvalTrainWbaCapacityExisting(ctx);
  EXPECT_DOUBLE_EQ(r.WbaRegenLevel, 90);
  EXPECT_DOUBLE_EQ(r.WbaOperatingCapacity, 1000);
}

// A WBA whose level correction rates its running capacity: on the first evaluation there is none
// yet, so the correction stays 1; on the next it is rated on the capacity just found.
TEST_F(GivenTrain, WbaLevelCorrectionWaitsForARunningCapacity) {
  AnionTrainRvp& r = records.AnionTrainRvp;
  resins::ResinEnv env;
  env.state = &state;
  env.stores = &stores;
  env.wbaCapacity = [&r](resins::WbaCapacityRecord) { return r.WbaOperatingCapacity; };
  slots.Wba = ResinSlot(resins::CreateWbaModel("OrvB2", env));
  auto& model = slots.Wba.Get<resins::WbaResinModel>();
  r.CausticAmount = 200;
  r.WbaVolume = 2;
  r.WbaSafetyFactor = 1;
  r.WbaSpecificFlow = 20;
  r.WbaOperatingCapacity = 0;
  ASSERT_NO_THROW(EvalTrainWbaCapacityExisting(ctx));
  EXPECT_DOUBLE_EQ(model.kWBA4, 1);
  const double first = r.WbaOperatingCapacity;
  ASSERT_GT(first, 0);
  ASSERT_NO_THROW(EvalTrainWbaCapacityExisting(ctx));
  EXPECT_TRUE(std::isfinite(r.WbaOperatingCapacity));
  EXPECT_NE(model.kWBA4, 1);
}

TEST_F(GivenTrain, WbaSeesTheCarbonDioxideOfItsPlaceInMgPerLitre) {
  AnionTrainRvp& r = records.AnionTrainRvp;
  r.WbaVolume = 2;
  r.WbaSafetyFactor = 1;
  state.FeedWater.FreeCo2 = 10;
  for (auto [position, co2] : std::vector<std::pair<int, double>>{{0, 4.4}, {1, 4.4}, {2, 98}, {3, 98}}) {
    state.PlantInput.DegasifierPos = static_cast<std::int16_t>(position);
    EvalTrainWbaCapacityExisting(ctx);
    EXPECT_DOUBLE_EQ(wba->lastCo2, co2) << position;
  }
}

// 2 m3 of WBA with 100 meq/l to breakthrough (1600 in all) before 0.023 m3 of SBA: the WBA
// runs 3 % shorter than the SBA at 0 % FMA and 4 % longer at 0.5 %. The scan would go between
// the two for ever; it ends there with the design warning, the pair at the SBA run.
TEST_F(GivenTrain, AnionScanBetweenTwoEndpointsEndsWithTheWarning) {
  wba->baseCap = 100;
  Size(Z::SbaResinVolume, 0.023);
  Reg(R::OptimizeNaoh, 1);
  CalcAnionTrainExisting(ctx);
  const AnionTrainRvp& r = records.AnionTrainRvp;
  EXPECT_EQ(stores.ReadWarnFlag(W::TrainDesignIncomplete), 1);
  EXPECT_GT(r.Throughput, 200.0 / 3);
  EXPECT_LT(r.Throughput, 69.0);
  EXPECT_EQ(CountLines(Log("OptimAn.txt"), "ENDREG"), 1);
}

// The automatic vessel scan's passes before its final evaluation write no optimisation logs; the
// final evaluation writes the same logs as an evaluation outside the scan. A log left open by a
// train that stopped is still closed (and saved) by the next train.
struct ScanLogCase {
  const char* what;
  std::int16_t customVessels, select;
  core::Flag scanDone;
  bool logged;
};
class ScanPassLogs : public GivenTrain, public ::testing::WithParamInterface<ScanLogCase> {};

TEST_P(ScanPassLogs, OnlyTheFinalEvaluationOfTheScanWritesTheLogs) {
  const ScanLogCase& c = GetParam();
  Size(Z::SbaResinVolume, 0.1);
  CalcAnionTrainExisting(ctx);
  CalcCationTrainExisting(ctx);
  const std::string anion = Log("OptimAn.txt"), cation = Log("OptimCat.txt");
  ASSERT_FALSE(anion.empty());
  ASSERT_FALSE(cation.empty());
  std::filesystem::remove(folder.Path() / "OptimAn.txt");
  std::filesystem::remove(folder.Path() / "OptimCat.txt");
  // A log left open: the next train closes it first, in and out of the scan.
  records.OptimisationLog.Open(folder.Path() / "Left.txt");
  records.OptimisationLog.WriteLine("left open");
  auto& run = state.RunState;
  run.CustomVesselMode = c.customVessels;
  run.VesselSelect = c.select;
  run.ScanDone = c.scanDone;
  CalcAnionTrainExisting(ctx);
  CalcCationTrainExisting(ctx);
  EXPECT_EQ(Log("Left.txt"), "left open\r\n") << c.what;
  // Logged: the same blocks as the first evaluation, through "OPTIM" and "ENDREG".
  for (const auto& [name, first] : {std::pair{"OptimAn.txt", anion}, std::pair{"OptimCat.txt", cation}}) {
    const std::vector<std::string> lines = Split(Log(name));
    if (!c.logged) {
      EXPECT_TRUE(lines.empty()) << c.what << " " << name;
      continue;
    }
    EXPECT_EQ(lines.size(), Split(first).size()) << c.what << " " << name;
    ASSERT_FALSE(lines.empty()) << c.what << " " << name;
    EXPECT_EQ(lines.back(), "ENDREG") << c.what << " " << name;
  }
  EXPECT_EQ(CountLines(Log("OptimAn.txt"), "OPTIM"), c.logged ? 1 : 0) << c.what;
  EXPECT_FALSE(records.OptimisationLog.IsOpen()) << c.what;
  // The figures are those of the logged evaluation.
  EXPECT_NEAR(records.AnionTrainRvp.Throughput, 300, 1e-9) << c.what;
}
INSTANTIATE_TEST_SUITE_P(Table, ScanPassLogs,
                         ::testing::Values(ScanLogCase{"a scan pass", core::custom_vessels::Single,
                                                       core::vessel_select::Automatic, core::FlagFalse, false},
                                           ScanLogCase{"the scan's final evaluation", core::custom_vessels::Single,
                                                       core::vessel_select::Automatic, core::FlagTrue, true},
                                           ScanLogCase{"custom vessels chosen by hand", core::custom_vessels::Single,
                                                       core::vessel_select::FineTuning, core::FlagFalse, true},
                                           ScanLogCase{"vessels in place", core::custom_vessels::None,
                                                       core::vessel_select::Automatic, core::FlagFalse, true}));

TEST_F(GivenTrain, AnionScanEndsAtZeroWhenTheWbaOutlastsTheSba) {
  Size(Z::SbaResinVolume, 0.1);
  CalcAnionTrainExisting(ctx);
  const AnionTrainRvp& r = records.AnionTrainRvp;
  EXPECT_EQ(r.OperatingMode, core::train_mode::Automatic);
  EXPECT_EQ(stores.ReadWarnFlag(W::TrainDesignIncomplete), 0);
  EXPECT_NEAR(r.Throughput, 300, 1e-9);
  // Each of the five passes scans 2 %, 0.8 % and 0 % (a block shows the end point its step
  // chose); the first pass steps the share down. Then "OPTIM", the final block and "ENDREG".
  const std::vector<std::string> lines = Split(Log("OptimAn.txt"));
  ASSERT_EQ(lines.size(), 15U * 17 + 19);
  for (std::size_t b = 0; b < 15; ++b) {
    EXPECT_EQ(lines[17 * b], b < 3 ? "62.5" : "60.0") << b;
    EXPECT_EQ(lines[17 * b + 1], b % 3 == 0 ? "0.8" : "0.0") << b;
  }
  EXPECT_EQ(lines[255], "OPTIM");
  EXPECT_EQ(lines[256], "60.0");
  EXPECT_EQ(lines[271], "300");
  EXPECT_EQ(lines.back(), "ENDREG");
}

// ---- The progress window ----

struct ProgressCase {
  const char* name;
  bool anion, metric;
  int mode;
  std::int16_t vesselSelect, infoGiven;
  int opened;
  std::string caption, temperature, scanning;
  bool openAtEnd;
  int events;
};

class ProgressWindow : public GivenTrain, public ::testing::WithParamInterface<ProgressCase> {};

// The scans show it and close it at their end; the automatic vessel scan shows it once and keeps
// it for the rest of the scan; a run to breakthrough never shows it. Scans let window events run.
TEST_P(ProgressWindow, ShownByTheScans) {
  const ProgressCase& c = GetParam();
  Units(c.metric);
  state.RegenInput.RegenTempF = 68;
  state.RunState.VesselSelect = c.vesselSelect;
  state.RunState.ExistingInfoGiven = c.infoGiven;
  if (c.vesselSelect == 1) state.RunState.CustomVesselMode = 2;
  Reg(c.anion ? R::AnionOperatingMode : R::CationOperatingMode, c.mode);
  if (c.anion) {
    CalcAnionTrainExisting(ctx);
  } else {
    CalcCationTrainExisting(ctx);
  }
  const RecordingProgress& p = host.progress;
  EXPECT_EQ(p.opened, c.opened) << c.name;
  EXPECT_EQ(p.caption, c.caption) << c.name;
  EXPECT_EQ(p.temperature, c.temperature) << c.name;
  EXPECT_EQ(p.scanning, c.scanning) << c.name;
  EXPECT_EQ(p.open, c.openAtEnd) << c.name;
  if (c.events > 0) EXPECT_GE(host.events, c.events) << c.name;
  if (c.vesselSelect == 1) EXPECT_EQ(state.RunState.ExistingInfoGiven, core::FlagTrue) << c.name;
  if (c.anion && c.opened > 0) {
    EXPECT_EQ(p.ratio, std::to_string(std::lround(records.AnionTrainRvp.RegenRatio)) + "%") << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressWindow,
    ::testing::Values(ProgressCase{"cation scan", false, true, 3, 0, 0, 1, "Running Cation resins evaluation", "", "",
                                   false, 1},
                      ProgressCase{"cation to breakthrough", false, true, 1, 0, 0, 0, "", "", "", false, 0},
                      ProgressCase{"anion scan metric", true, true, 3, 0, 0, 1, "Running Anion resins evaluation",
                                   "20°C", "Minimum regeneration ratio", false, 1},
                      ProgressCase{"anion scan US", true, false, 3, 0, 0, 1, "Running Anion resins evaluation", "68°F",
                                   "Minimum regeneration ratio", false, 1},
                      ProgressCase{"anion to breakthrough", true, true, 1, 0, 0, 0, "", "", "", false, 0},
                      // The vessel scan opened the window before: it only shows it, once, and lets events run.
                      ProgressCase{"cation vessel scan", false, true, 3, 1, 0, 0, "", "", "", false, 1},
                      ProgressCase{"anion vessel scan", true, true, 3, 1, 0, 0, "", "", "", false, 1}),
    [](const auto& c) { return "Case" + std::to_string(c.index); });

// Window events run at every step of a scan, but not within the passes of the automatic vessel
// scan once its progress window is shown: the scan lets them run after each pass.
TEST_F(GivenTrain, TheVesselScanLetsNoEventsRunWithinAnEvaluation) {
  struct {
    const char* name;
    bool anion;
    std::int16_t select;
  } cases[] = {{"cation scan", false, core::vessel_select::None},
               {"cation in the vessel scan", false, core::vessel_select::Automatic},
               {"anion scan", true, core::vessel_select::None},
               {"anion in the vessel scan", true, core::vessel_select::Automatic}};
  for (const auto& c : cases) {
    Reg(c.anion ? R::AnionOperatingMode : R::CationOperatingMode, 3);
    state.RunState.VesselSelect = c.select;
    state.RunState.CustomVesselMode = c.select == core::vessel_select::Automatic ? 1 : 0;
    state.RunState.ExistingInfoGiven = core::FlagTrue;
    host.events = 0;
    if (c.anion) {
      CalcAnionTrainExisting(ctx);
    } else {
      CalcCationTrainExisting(ctx);
    }
    if (c.select == core::vessel_select::Automatic) {
      EXPECT_EQ(host.events, 0) << c.name;
    } else {
      EXPECT_GE(host.events, 1) << c.name;
    }
  }
}

// ---- The log reader ----

struct ReaderCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> expected;  // empty strings for the entries not reached
};

class OptimumReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(OptimumReader, StopsAtTheEndOfTheText) {
  const ReaderCase& c = GetParam();
  const auto got = ReadExistingOptimum(c.bytes, 4);
  ASSERT_EQ(got.size(), 4U);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(got[i].value_or(""), c.expected[i]) << c.name << " " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptimumReader,
    ::testing::Values(ReaderCase{"no OPTIM", "1\r\n2\r\n3\r\n", {"", "", "", ""}},
                      ReaderCase{"empty", "", {"", "", "", ""}},
                      ReaderCase{"third line dropped", "x\r\nOPTIM\r\na\r\nb\r\nc\r\nd\r\ne\r\n", {"a", "b", "d", "e"}},
                      ReaderCase{"cut log", "OPTIM\r\na\r\nb\r\nc", {"a", "b", "", ""}},
                      ReaderCase{"ended block", "OPTIM\r\na\r\nENDREG\r\nb\r\n", {"a", "", "", ""}},
                      ReaderCase{"cut to ten", "OPTIM\r\n  1,234,567,890.5\r\n", {"1,234,56", "", "", ""}}),
    [](const auto& c) { return "Case" + std::to_string(c.index); });

}  // namespace
}  // namespace plz::design::test
