#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Codes.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/SingleDesignFixture.h"
#include "design/StandardVesselScan.h"

namespace plz::design::test {
namespace {

namespace w = core::StoWarn;
namespace R = core::StoRegVa;
using Flags = std::set<std::int16_t>;

// A new plant on custom vessels with the automatic choice; the reached times are scripted per
// result record, and the scan's calls count what they do.
class VesselScan : public SingleDesign {
 protected:
  VesselScan() {
    state.RunState.DesignType = core::design_type::NewPlantCustomVessels;
    state.RunState.CustomVesselMode = 1;
    state.RunState.VesselSelect = 1;
    state.PlantInput.RunTarget = 10;
    state.VesselScan.ListFits = core::FlagTrue;
    calls.Reached = [this](std::int16_t record) { return reached[record]; };
    calls.GatherInputs = [this] { ++gathered; };
    calls.UnloadInputs = [this] { state.RunState.InputsUnloaded = core::FlagTrue; };
    calls.Dispatch = [this] {
      ++dispatches;
      if (onDispatch) onDispatch();
    };
    calls.OpenProgress = [this] { progressOpen = true; };
    calls.CloseProgress = [this] { progressOpen = false; };
    calls.ListLength = [this] { return listLength; };
    // Each flagged kind moves one entry up the list, as the real selection does.
    calls.SelectVessels = [this] {
      core::VesselScan& v = state.VesselScan;
      std::int16_t* positions[] = {&v.WacEntry, &v.LayeredCationEntry, &v.SacEntry,
                                   &v.WbaEntry, &v.LayeredAnionEntry,  &v.SbaEntry};
      const std::int16_t flags[] = {w::StdVesselWac, w::StdVesselLbc, w::StdVesselSac,
                                    w::StdVesselWba, w::StdVesselLba, w::StdVesselSba};
      v.ListFits = core::FlagTrue;
      for (int i = 0; i < 6; ++i) {
        if (Flag(flags[i]) != 1) continue;
        if (*positions[i] > listLength) {
          v.ListFits = core::FlagFalse;
          continue;
        }
        *positions[i] = static_cast<std::int16_t>(*positions[i] == 0 ? 2 : *positions[i] + 1);
      }
    };
  }
  void Plant(int process, int cation, int anion) {
    state.RunState.ProcessCode = static_cast<std::int16_t>(process);
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(cation);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(anion);
  }
  Flags Raised() {
    Flags raised;
    for (std::int16_t f = w::StdVesselWac; f <= w::StdVesselSba; ++f) {
      if (Flag(f) == 1) raised.insert(f);
    }
    return raised;
  }
  void Revise() { ReviseVesselScanFlags(state, stores, calls.Reached); }

  std::map<std::int16_t, double> reached;
  VesselScanCalls calls;
  int gathered = 0, dispatches = 0, listLength = 8;
  bool progressOpen = false;
  std::function<void()> onDispatch;
};

TEST_F(VesselScan, TheSetUpFlagsTheVesselsOfTheLayoutsAndClearsEveryOther) {
  struct Case {
    int cation, anion;
    Flags expected;
  } cases[] = {
      {1, 0, {w::StdVesselWac}},
      {2, 2, {w::StdVesselSac, w::StdVesselSba}},
      {3, 3, {w::StdVesselWac, w::StdVesselSac, w::StdVesselWba, w::StdVesselSba}},
      {4, 4, {w::StdVesselLbc, w::StdVesselLba}},
      {0, 1, {w::StdVesselWba}},
      {9, 9, {}},
  };
  for (const Case& c : cases) {
    // Flags left by an aborted run of another layout.
    for (std::int16_t f = w::StdVesselWac; f <= w::StdVesselSba; ++f) stores.WriteWarnFlag(f, 1);
    Plant(core::process::Demineralisation, c.cation, c.anion);
    PrepareVesselScanFlags(state.PlantConfig, stores);
    EXPECT_EQ(Raised(), c.expected) << c.cation << "/" << c.anion;
  }
}

// A WAC+SAC train whose SAC run stays short: both vessels in the first selection, then the SAC
// alone, then the WAC alone, and so on; the WAC time does not matter.
TEST_F(VesselScan, TheTwoCationVesselsOfATrainTakeTurnsWhileTheSacRunIsShort) {
  Plant(core::process::Demineralisation, 3, 0);
  PrepareVesselScanFlags(state.PlantConfig, stores);
  EXPECT_EQ(Raised(), (Flags{w::StdVesselWac, w::StdVesselSac}));
  reached[R::SacRegenIntervalExisting] = 6;
  reached[R::WacRegenIntervalExisting] = 20;
  const Flags turns[] = {{w::StdVesselSac}, {w::StdVesselWac}, {w::StdVesselSac}, {w::StdVesselWac}};
  for (const Flags& expected : turns) {
    Revise();
    EXPECT_EQ(Raised(), expected);
  }
  reached[R::SacRegenIntervalExisting] = 10;  // reaches the required time: nothing grows
  Revise();
  EXPECT_EQ(Raised(), Flags{});
}

TEST_F(VesselScan, DealkalisationWithSofteningGrowsTheVesselWhoseRunIsShort) {
  struct Case {
    int cation;
    double wac, sac;
    Flags expected;
  } cases[] = {
      {3, 20, 5, {w::StdVesselSac}},  // the SAC first
      {3, 5, 20, {w::StdVesselWac}},
      {3, 20, 20, {}},
      {4, 20, 5, {w::StdVesselLbc}},  // one vessel holds both resins
      {4, 5, 20, {}},
      {1, 5, 20, {w::StdVesselWac}},
  };
  for (const Case& c : cases) {
    Plant(core::process::DealkalisationSoftening, c.cation, 0);
    PrepareVesselScanFlags(state.PlantConfig, stores);
    reached[R::WacRegenIntervalExisting] = c.wac;
    reached[R::SacRegenIntervalExisting] = c.sac;
    Revise();
    EXPECT_EQ(Raised(), c.expected) << c.cation << " " << c.wac << "/" << c.sac;
  }
}

// In a vessel series the anion vessel comes with its SAC: a short anion run flags the SAC, and a
// flagged SAC flags the anion vessel it carries.
TEST_F(VesselScan, InASeriesTheAnionVesselFollowsTheSac) {
  struct Case {
    const char* what;
    int mode, anion;
    double sac, wba, sba;
    Flags expected;
  } cases[] = {
      {"single vessels, short SBA", 1, 2, 20, 0, 5, {w::StdVesselSba}},
      {"series, short SBA", 2, 2, 20, 0, 5, {w::StdVesselSac, w::StdVesselSba}},
      {"series, short SAC", 2, 2, 5, 0, 20, {w::StdVesselSac, w::StdVesselSba}},
      {"single vessels, short SAC", 1, 2, 5, 0, 20, {w::StdVesselSac}},
      {"series, short WBA", 2, 1, 20, 5, 0, {w::StdVesselSac, w::StdVesselWba}},
      {"series, short SAC, WBA", 2, 1, 5, 20, 0, {w::StdVesselSac, w::StdVesselWba}},
      {"series with given volumes, short SBA", 4, 2, 20, 0, 5, {w::StdVesselSac, w::StdVesselSba}},
      {"series, nothing short", 2, 2, 20, 0, 20, {}},
  };
  for (const Case& c : cases) {
    Plant(core::process::Demineralisation, 2, c.anion);
    state.RunState.CustomVesselMode = static_cast<std::int16_t>(c.mode);
    PrepareVesselScanFlags(state.PlantConfig, stores);
    reached[R::SacRegenIntervalExisting] = c.sac;
    reached[R::WbaRegenIntervalExisting] = c.wba;
    reached[R::SbaRegenIntervalExisting] = c.sba;
    Revise();
    EXPECT_EQ(Raised(), c.expected) << c.what;
  }
}

TEST_F(VesselScan, TheWbaAndSbaOfAnAnionTrainTakeTurns) {
  Plant(core::process::Demineralisation, 2, 3);
  PrepareVesselScanFlags(state.PlantConfig, stores);
  reached[R::SacRegenIntervalExisting] = 20;
  reached[R::SbaRegenIntervalExisting] = 5;
  // The set-up flags both; the first revision hands the turn to the WBA, then they alternate.
  const Flags turns[] = {{w::StdVesselWba}, {w::StdVesselSba}, {w::StdVesselWba}};
  for (const Flags& expected : turns) {
    Revise();
    EXPECT_EQ(Raised(), expected);
  }
}

TEST_F(VesselScan, OnceTheListRanOutNoRunIsShort) {
  Plant(core::process::Demineralisation, 3, 3);
  PrepareVesselScanFlags(state.PlantConfig, stores);
  for (std::int16_t r : {R::WacRegenIntervalExisting, R::SacRegenIntervalExisting, R::WbaRegenIntervalExisting,
                         R::SbaRegenIntervalExisting}) {
    reached[r] = 1;
  }
  state.VesselScan.ListFits = core::FlagFalse;
  Revise();
  EXPECT_EQ(Raised(), Flags{});
}

// The scan as a whole: how many evaluations each ending takes.
TEST_F(VesselScan, APlantWhoseVesselsAllReachTheTimeAtOnceNeedsTwoEvaluations) {
  Plant(core::process::Demineralisation, 2, 2);
  PrepareVesselScanFlags(state.PlantConfig, stores);
  reached[R::SacRegenIntervalExisting] = 12;
  reached[R::SbaRegenIntervalExisting] = 11;
  std::vector<bool> doneAtDispatch;
  onDispatch = [&] { doneAtDispatch.push_back(core::IsSet(state.RunState.ScanDone)); };
  EXPECT_EQ(RunStandardVesselScan(ctx, calls), 2);
  EXPECT_EQ(doneAtDispatch, (std::vector<bool>{false, true}));
  EXPECT_EQ(gathered, 1);
  EXPECT_FALSE(progressOpen);
  EXPECT_EQ(Raised(), Flags{});
  EXPECT_EQ(state.VesselScan.SacEntry, 2);
}

TEST_F(VesselScan, ShortVesselsGrowUntilTheyReachTheTime) {
  Plant(core::process::Softening, 2, 0);
  PrepareVesselScanFlags(state.PlantConfig, stores);
  // The n-th vessel of the list gives n x 3 hours: the fourth is the first to reach 10.
  onDispatch = [&] { reached[R::SacRegenIntervalExisting] = 3.0 * (state.VesselScan.SacEntry - 1); };
  bool openDuring = false;
  calls.UnloadInputs = [&] {
    openDuring = progressOpen;
    state.RunState.InputsUnloaded = core::FlagTrue;
  };
  EXPECT_EQ(RunStandardVesselScan(ctx, calls), 5);
  EXPECT_TRUE(openDuring);
  EXPECT_EQ(state.VesselScan.SacEntry, 5);  // the position after the fourth vessel
  EXPECT_EQ(Flag(w::DesignLoopNotSettled), 0);
}

// The selection that runs past the end of the list says so (message 149) and clears ListFits:
// that pass is the last, then the final evaluation follows.
TEST_F(VesselScan, AListWithoutALargeEnoughVesselEndsAfterThePassThatRanOut) {
  Plant(core::process::Demineralisation, 2, 2);
  listLength = 3;
  PrepareVesselScanFlags(state.PlantConfig, stores);
  reached[R::SacRegenIntervalExisting] = 2;  // never enough
  reached[R::SbaRegenIntervalExisting] = 20;
  auto select = calls.SelectVessels;
  int shown = 0;
  calls.SelectVessels = [&] {
    select();
    if (!core::IsSet(state.VesselScan.ListFits)) ++shown;
  };
  // Entries 1, 2, 3 tried, then the fourth selection runs out.
  EXPECT_EQ(RunStandardVesselScan(ctx, calls), 4);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Flag(w::DesignLoopNotSettled), 0);
  EXPECT_TRUE(core::IsSet(state.RunState.ScanDone));
}

// A flag that no rule revises (the layered cation vessel outside process 5, which the
// selection ignores) changes no vessel: the scan ends instead of running for ever.
TEST_F(VesselScan, AFlagThatNoRuleClearsCannotHoldTheScanOpen) {
  Plant(core::process::Demineralisation, 4, 2);
  PrepareVesselScanFlags(state.PlantConfig, stores);
  reached[R::SacRegenIntervalExisting] = 20;
  reached[R::SbaRegenIntervalExisting] = 20;
  calls.SelectVessels = [] {};  // the real selection takes no LBC outside process 5
  EXPECT_EQ(RunStandardVesselScan(ctx, calls), 2);
  EXPECT_EQ(Raised(), Flags{});
}

// However the rules behave, the passes end once the six vessel positions could have walked the
// whole list, with the design warning of a loop that did not settle.
TEST_F(VesselScan, ThePassesAreBoundedByTheListLength) {
  Plant(core::process::Demineralisation, 2, 2);
  listLength = 4;
  PrepareVesselScanFlags(state.PlantConfig, stores);
  reached[R::SacRegenIntervalExisting] = 1;
  reached[R::SbaRegenIntervalExisting] = 1;
  calls.SelectVessels = [&] { ++state.VesselScan.SacEntry; };  // a list that never ends
  EXPECT_EQ(RunStandardVesselScan(ctx, calls), 6 * (4 + 1) + 1 + 1);
  EXPECT_EQ(Flag(w::DesignLoopNotSettled), 1);
  EXPECT_EQ(Raised(), Flags{});
}

// The list is named by the inputs the first pass reads: its length is taken after them.
TEST_F(VesselScan, TheBoundFollowsTheListTheInputsName) {
  Plant(core::process::Softening, 2, 0);
  PrepareVesselScanFlags(state.PlantConfig, stores);
  listLength = 0;
  calls.GatherInputs = [this] { listLength = 8; };
  onDispatch = [&] { reached[R::SacRegenIntervalExisting] = 3.0 * (state.VesselScan.SacEntry - 1); };
  EXPECT_EQ(RunStandardVesselScan(ctx, calls), 5);
  EXPECT_EQ(Flag(w::DesignLoopNotSettled), 0);
}

TEST_F(VesselScan, TheRunLengthFromTheThroughputFollowsTheProcess) {
  state.PlantInput.NetFlow = 20;
  records.SacRvp.Throughput = 200;
  records.SoftSacRvp.Throughput = 400;
  records.WacRvp.Throughput = 100;
  records.SbaRvp.Throughput = 300;
  records.NitrateRvp.Throughput = 500;
  Plant(core::process::Demineralisation, 2, 2);
  EXPECT_DOUBLE_EQ(ThroughputRunLength(ctx, R::SacRegenIntervalExisting), 10);
  EXPECT_DOUBLE_EQ(ThroughputRunLength(ctx, R::SbaRegenIntervalExisting), 15);
  EXPECT_DOUBLE_EQ(ThroughputRunLength(ctx, R::WacRegenIntervalExisting), 5);
  Plant(core::process::Softening, 2, 0);
  EXPECT_DOUBLE_EQ(ThroughputRunLength(ctx, R::SacRegenIntervalExisting), 20);
  Plant(core::process::NitrateRemoval, 0, 2);
  EXPECT_DOUBLE_EQ(ThroughputRunLength(ctx, R::SbaRegenIntervalExisting), 25);
  // US units: gallons at gpm, so hours through the minutes.
  SetMetric(false);
  EXPECT_DOUBLE_EQ(ThroughputRunLength(ctx, R::SbaRegenIntervalExisting), 25.0 / 60);
  state.PlantInput.NetFlow = 0;
  EXPECT_DOUBLE_EQ(ThroughputRunLength(ctx, R::SbaRegenIntervalExisting), 0);
}

// The scan over many random lists: the times the vessels reach follow neither the list's order
// nor the other vessel of the train, and some equal the required time exactly. The scan
// evaluates every step of the walk in order (each with the messages it shows), the two vessels
// of a train taking turns, and stops at the first that reaches the time or where the list ends.
TEST_F(VesselScan, OverRandomListsTheScanEvaluatesEveryStepOfTheWalkUpToTheFirstThatReachesTheTime) {
  using Config = std::pair<int, int>;  // the entries of the two vessels that take turns
  struct Case {
    const char* what;
    int process, cation, anion;
    std::int16_t record;  // the time that decides
    // The entries evaluated at step k of the walk, from 0.
    Config (*step)(int k);
  } cases[] = {
      {"SAC alone", core::process::Softening, 2, 0, R::SacRegenIntervalExisting,
       [](int k) {
         return Config{1 + k, 1 + k};
       }},
      {"WAC+SAC train", core::process::Demineralisation, 3, 0, R::SacRegenIntervalExisting,
       [](int k) {
         return Config{1 + k / 2, 1 + (k + 1) / 2};
       }},
      {"WBA+SBA train", core::process::Demineralisation, 2, 3, R::SbaRegenIntervalExisting,
       [](int k) {
         return Config{1 + (k + 1) / 2, 1 + k / 2};
       }},
  };
  std::mt19937 random(66);
  for (const Case& c : cases) {
    for (int list = 0; list < 60; ++list) {
      listLength = 2 + static_cast<int>(random() % 24);
      // Times per pair of entries: mostly short, now and then just the required 10 hours.
      const int n = listLength;
      std::vector<double> time(static_cast<std::size_t>(n * n));
      for (std::size_t i = 0; i < time.size(); ++i) {
        const unsigned draw = random() % 100;
        time[i] = draw < 8 ? 10.0 : draw < 15 ? 10.5 : 4.0 + draw % 6;
      }
      auto at = [n](const Config& e) { return static_cast<std::size_t>((e.first - 1) * n + e.second - 1); };
      state = core::DesignState{};
      stores.ClearWarnFlags();
      state.RunState.DesignType = core::design_type::NewPlantCustomVessels;
      state.RunState.CustomVesselMode = 1;
      state.RunState.VesselSelect = 1;
      state.PlantInput.RunTarget = 10;
      state.VesselScan.ListFits = core::FlagTrue;
      Plant(c.process, c.cation, c.anion);
      PrepareVesselScanFlags(state.PlantConfig, stores);
      core::VesselScan& v = state.VesselScan;
      auto now = [&] {
        return c.cation == 3  ? Config{v.WacEntry - 1, v.SacEntry - 1}
               : c.anion == 3 ? Config{v.WbaEntry - 1, v.SbaEntry - 1}
                              : Config{v.SacEntry - 1, v.SacEntry - 1};
      };
      std::vector<Config> evaluated;
      reached.clear();
      reached[R::SacRegenIntervalExisting] = 20;
      onDispatch = [&] {
        const Config e = now();
        evaluated.push_back(e);
        reached[c.record] = time[at(e)];
      };
      const int evaluations = RunStandardVesselScan(ctx, calls);

      // The walk as the engineer would do it by hand, entry by entry.
      std::vector<Config> walk;
      for (int k = 0;; ++k) {
        const Config e = c.step(k);
        if (e.first > n || e.second > n) break;
        walk.push_back(e);
        if (time[at(e)] >= 10) break;
      }
      walk.push_back(walk.back());  // the final evaluation on the vessels chosen
      const std::string where = std::string(c.what) + ", list " + std::to_string(list);
      EXPECT_EQ(evaluated, walk) << where;
      EXPECT_EQ(evaluations, static_cast<int>(walk.size())) << where;
      EXPECT_EQ(Flag(w::DesignLoopNotSettled), 0) << where;
    }
  }
}

}  // namespace
}  // namespace plz::design::test
