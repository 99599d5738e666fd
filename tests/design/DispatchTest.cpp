/*
 * Checks which calculation stages run for a given plant and in what order, without running a real
 * design. Most cases replace the call points in DesignSteps with recorders, set the layout codes
 * in the shared state, dispatch, and compare the recorded names with an expected list. The
 * remaining cases look at what the dispatcher itself changes around those stages: the run time,
 * the hot-caustic temperature, the warning flags and the scan memo. State, stores and recorded
 * names live in the fixture and survive from one dispatch to the next, so the table loops reset
 * what the previous row could have left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CalcError.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/Dispatch.h"
#include "design/SingleDesignFixture.h"

namespace plz::design::test {
namespace {

// Every call point records its name, so that a case reads as the sequence of stages that ran.
class Dispatch : public SingleDesign {
 protected:
  Dispatch() {
    // NamedSteps pairs each name with a pointer to its call point, so the assignment goes through
    // the pointer into the steps member. The lambda holds its own std::string copy of the name
    // because it runs long after this loop has ended.
    for (auto& [name, step] : NamedSteps(steps)) {
      *step = [this, n = std::string(name)](DesignContext&) { ran.push_back(n); };
    }
  }
  // Writes all five layout codes on every call, with 0 for the omitted ones, so a polisher or
  // scavenger from an earlier table row cannot leak into the next. The casts narrow to the 16-bit
  // fields of the state.
  void Plant(int process, int cation, int anion, int polish = 0, int scavenger = 0) {
    state.RunState.ProcessCode = static_cast<std::int16_t>(process);
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(cation);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(anion);
    state.PlantConfig.PolishLayout = static_cast<std::int16_t>(polish);
    state.PlantConfig.ScavengerPos = static_cast<std::int16_t>(scavenger);
  }
  DesignSteps steps;
  // Names in call order. Successive dispatches append to it, so a test that dispatches repeatedly
  // and compares the list must clear it in between.
  std::vector<std::string> ran;
};

using Names = std::vector<std::string>;

// Rows are filled by position, and the five codes are all int, so two swapped numbers still
// compile and merely describe a different plant. The existing-plant table uses the same struct.
struct NewCase {
  const char* what;
  int process, cation, anion, polish, scavenger;
  Names expected;
};

TEST_F(Dispatch, NewDesignRunsTheStagesOfTheLayoutInOrder) {
  // Pairs of rows pin down the less obvious rules. A polisher behind a line gets
  // RestoreRequiredQuality directly before it, while a working mixed bed (9, 9) starts with
  // DesignPolishing and has no restore. Polishing layout 5 turns anion layout 2 from
  // DesignSbaColumn into DesignAnionTrain, which layout 4 does not. Processes 6 and 16 skip
  // CalcRegeneration, and process 6 ends with both UnloadRequiredQuality and EnablePrintResults.
  const NewCase cases[] = {
      {"SAC and SBA",
       1,
       2,
       2,
       0,
       0,
       {"DesignSacColumn", "DesignSbaColumn", "CalcRegeneration", "BalanceRegenerantWastes", "UnloadRequiredQuality"}},
      {"WAC and WBA: print menus",
       1,
       1,
       1,
       0,
       0,
       {"DesignWacColumn", "DesignWbaColumn", "CalcRegeneration", "EnablePrintResults"}},
      {"trains with a mixed bed",
       1,
       3,
       3,
       1,
       0,
       {"DesignCationTrain", "DesignAnionTrain", "CalcRegeneration", "BalanceRegenerantWastes",
        "RestoreRequiredQuality", "DesignPolishing", "UnloadRequiredQuality"}},
      {"cation polisher",
       1,
       2,
       2,
       4,
       0,
       {"DesignSacColumn", "DesignSbaColumn", "CalcRegeneration", "BalanceRegenerantWastes", "RestoreRequiredQuality",
        "DesignCationPolisher", "UnloadRequiredQuality"}},
      {"scavenger first",
       1,
       2,
       2,
       0,
       1,
       {"DesignScavenger", "DesignSacColumn", "DesignSbaColumn", "CalcRegeneration", "BalanceRegenerantWastes",
        "UnloadRequiredQuality"}},
      {"softening", 2, 2, 0, 0, 0, {"DesignSofteningSac", "CalcRegeneration", "EnablePrintResults"}},
      {"process 5, layered: WAC then softener, never the train",
       5,
       4,
       0,
       0,
       0,
       {"DesignWacColumn", "CalcRegeneration", "EnablePrintResults"}},
      {"nitrate removal with anion layout 1: no WBA",
       8,
       0,
       1,
       0,
       0,
       {"DesignNitrateSba", "CalcRegeneration", "EnablePrintResults"}},
      {"dealkalisation on SBA", 4, 0, 2, 0, 0, {"DesignDealkSba", "CalcRegeneration", "EnablePrintResults"}},
      {"polishing layout 5 takes the anion train",
       1,
       2,
       2,
       5,
       0,
       {"DesignSacColumn", "DesignAnionTrain", "CalcRegeneration", "BalanceRegenerantWastes", "RestoreRequiredQuality",
        "DesignCationPolisher", "UnloadRequiredQuality"}},
      {"working mixed bed",
       1,
       9,
       9,
       0,
       0,
       {"DesignPolishing", "CalcRegeneration", "BalanceRegenerantWastes", "UnloadRequiredQuality"}},
      {"condensate polishing: no regeneration",
       6,
       0,
       0,
       0,
       0,
       {"RestoreRequiredQuality", "DesignPolishing", "UnloadRequiredQuality", "EnablePrintResults"}},
      {"UPW: polishing alone", 16, 9, 9, 0, 0, {"DesignPolishing", "BalanceRegenerantWastes", "UnloadRequiredQuality"}},
      {"scavenger process", 14, 0, 0, 0, 1, {"DesignScavenger", "CalcRegeneration", "EnablePrintResults"}},
  };
  for (const NewCase& c : cases) {
    ran.clear();
    Plant(c.process, c.cation, c.anion, c.polish, c.scavenger);
    // With the 2 meq/l set below, the run carries 2 x 100 = 200, far above the 33 that message 61
    // aims at, so the load check leaves the stage sequence alone.
    state.PlantInput.RunTime = 100;  // enough load for the trains
    state.FeedWater.StrongAnions = 2;
    DispatchNewDesignCalc(ctx, steps);
    // Comparing whole vectors catches a missing stage, an extra one and a wrong order alike.
    EXPECT_EQ(ran, c.expected) << c.what;
  }
}

TEST_F(Dispatch, CustomChangesDecideWhetherTheUnitDesignsRun) {
  struct Case {
    const char* what;
    bool regen, pending, mbRatio;
    int cation;
    bool designs;
  } cases[] = {
      {"nothing pending", false, false, false, 2, true},
      {"edited regeneration alone", true, false, false, 2, false},
      {"pending change wins over the regeneration", true, true, false, 2, true},
      {"mixed-bed ratio of a line", false, false, true, 2, false},
      {"mixed-bed ratio of a working mixed bed", false, false, true, 9, true},
  };
  // All three edit flags are rewritten for each row because they are read in combination: Regen
  // alone suppresses the designs, but Regen with Pending does not. In the last two rows only the
  // cation layout differs, so code 9 by itself makes the mixed-bed ratio a reason to design again.
  for (const Case& c : cases) {
    state.CustomEdit.Regen = core::ToFlag(c.regen);
    state.CustomEdit.Pending = core::ToFlag(c.pending);
    state.CustomEdit.MbRatio = core::ToFlag(c.mbRatio);
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.cation);
    state.PlantConfig.AnionLayout = 2;
    EXPECT_EQ(UnitDesignsRun(state), c.designs) << c.what;
  }
}

TEST_F(Dispatch, AnEditedRegenerationRunsOnlyTheStagesAfterTheDesigns) {
  Plant(1, 2, 2);
  state.CustomEdit.Regen = core::FlagTrue;
  // Both flags are raised beforehand to show that the dispatcher clears them even though no unit
  // design runs. Otherwise warnings of an earlier design would stay beside the new regeneration
  // results.
  stores.WriteWarnFlag(core::StoWarn::SacVolumeRaisedForFlow, 1);
  stores.WriteWarnFlag(core::StoWarn::WacVolumeByMaxFlow, 1);
  DispatchNewDesignCalc(ctx, steps);
  EXPECT_EQ(ran, (Names{"CalcRegeneration", "BalanceRegenerantWastes", "UnloadRequiredQuality"}));
  EXPECT_EQ(Flag(core::StoWarn::SacVolumeRaisedForFlow), 0);
  EXPECT_EQ(Flag(core::StoWarn::WacVolumeByMaxFlow), 0);
}

// An unset call point is a wiring fault: a debug build stops at it, a release build passes it over.
TEST_F(Dispatch, AnUnsetCallPointIsAWiringFault) {
  // Default-constructed, so no call point holds a function, unlike the fixture's steps, which are
  // all filled with recorders. The plant below has trains, a polisher and a scavenger, and its
  // load of 200 keeps message 61 out of the way.
  DesignSteps none;
  Plant(1, 3, 3, 1, 1);
  state.PlantInput.RunTime = 100;
  state.FeedWater.StrongAnions = 2;
#ifndef NDEBUG
  // In this style GoogleTest starts the test binary again for each death check and runs this test
  // up to that statement in the child process. The setup therefore has to stand inside the test,
  // and the parent survives to make the second check.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(DispatchNewDesignCalc(ctx, none), "wiring fault: a call point of the calculation");
  EXPECT_DEATH(DispatchExistingPlantCalc(ctx, none), "wiring fault: a call point of the calculation");
#else
  EXPECT_NO_THROW(DispatchNewDesignCalc(ctx, none));
  EXPECT_NO_THROW(DispatchExistingPlantCalc(ctx, none));
#endif
}

// Load rates in meq/l and run times in hours; the corrected time is rounded to the nearest hour,
// halves to the even one, and is one hour above the old time at least.
TEST(IonicLoad, CorrectedRunTimeIsRoundedAndAboveTheOldTime) {
  // The target is a load of 33, load rate times hours: 33 / 2 = 16.5 and 33 / 3.2 = 10.31 before
  // rounding. At 0.0005 meq/l the quotient would be 66000 h, so the proposal is held at
  // kMaxProposedRunTime. A zero load returns 0, meaning no proposal, instead of dividing by zero.
  struct Case {
    double load, runTime, expected;
  } cases[] = {
      {2, 10, 16},    // 16.5 h rounds to the even 16
      {6, 1, 6},      // 5.5 h rounds to the even 6
      {3.2, 10, 11},  // 10.3 h gives 10, not above the old time: 11
      {3, 10.5, 12},  // exactly 11 h is less than an hour above 10.5
      {1.5, 22, 23},  // 22 h exactly carries 33 but is not above the old time
      {0.0005, 1, kMaxProposedRunTime},
      {0, 10, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CorrectedRunTime(c.load, c.runTime), c.expected) << c.load << " meq/l, " << c.runTime << " h";
  }
}

// The rows put the asking limit between 30 (2 x 15 h, asked) and 32 (2 x 16 h, not asked). It has
// to lie below 33 because rounding to the even hour can give a run that carries only 32. In the
// silica and CO2 row the strong anions alone would carry 1 x 16.5 = 16.5 and be asked about.
TEST_F(Dispatch, IonicLoadCheckAsksMessage61AndRaisesTheRunTime) {
  struct Case {
    const char* what;
    double anions, silica, co2, runTime;
    const char* answer;
    bool asked;
    double runTimeAfter;
    bool lowLoadKept;
  } cases[] = {
      {"2 meq/l for 10 h, Yes", 2, 0, 0, 10, "6", true, 16, false},
      {"No keeps the run time", 2, 0, 0, 10, "7", true, 10, true},
      // 16 h carries 32 meq/l: the time a Yes gave, calculated again, is neither asked nor raised.
      {"16 h that a Yes gave", 2, 0, 0, 16, "6", false, 16, false},
      {"15 h is asked", 2, 0, 0, 15, "6", true, 16, false},
      {"silica and CO2 count", 1, 60, 44, 16.5, "6", false, 16.5, false},
      {"no load at all: no question", 0, 0, 0, 10, "6", false, 10, false},
  };
  for (const Case& c : cases) {
    host.messages.clear();
    // "6" is the Yes button and "7" the No button. The answer is set for every row, including
    // those that expect no question, so a wrongly asked message shows up in host.messages.
    host.answers[core::Msg::IonicLoadTooLowIncreaseTime] = {c.answer};
    Plant(1, 3, 3);
    state.FeedWater.StrongAnions = c.anions;
    state.FeedWater.Silica = c.silica;
    state.PlantInput.ResidualCo2 = c.co2;
    state.PlantInput.RunTime = c.runTime;
    // The row answered with No leaves this flag set, so it is cleared before each dispatch for the
    // next row to be judged on its own.
    state.ScanMemo.LowLoadKept = core::FlagFalse;
    DispatchNewDesignCalc(ctx, steps);
    EXPECT_EQ(!host.messages.empty(), c.asked) << c.what;
    EXPECT_EQ(state.PlantInput.RunTime, c.runTimeAfter) << c.what;
    EXPECT_EQ(core::IsSet(state.ScanMemo.LowLoadKept), c.lowLoadKept) << c.what;
  }
}

// The run time raised by message 61 is the one every design of the line starts from, the
// scavenger in front of it too.
TEST_F(Dispatch, TheScavengerIsDesignedForTheRaisedRunTime) {
  Plant(1, 3, 3, 0, 1);
  state.FeedWater.StrongAnions = 2;
  state.PlantInput.RunTime = 10;
  host.answers[core::Msg::IonicLoadTooLowIncreaseTime] = {"6"};
  std::vector<double> seen;
  // These two recorders are replaced by ones that note the run time at the moment of the call,
  // since checking the state afterwards could not tell whether the raise came before or after the
  // scavenger.
  steps.DesignScavenger = [&](DesignContext& c) { seen.push_back(c.State.PlantInput.RunTime); };
  steps.DesignCationTrain = [&](DesignContext& c) { seen.push_back(c.State.PlantInput.RunTime); };
  DispatchNewDesignCalc(ctx, steps);
  EXPECT_EQ(seen, (std::vector<double>{16, 16}));
  // One question for the whole line: 2 x 10 = 20 is too low and becomes 16 h, and the anion train
  // does not ask again.
  EXPECT_EQ(host.messages, (std::vector<int>{core::Msg::IonicLoadTooLowIncreaseTime}));
}

TEST_F(Dispatch, IonicLoadIsNotCheckedForPlatingOrSingleAnionColumns) {
  // A load of 1 x 1 h is far too low in every row, so only the process or the anion layout can
  // keep the question away. Processes 12 and 13 are exempt even with anion layouts 3 and 4;
  // process 1 is exempt with layouts 1, 2 and 9.
  for (auto [process, anion] :
       {std::pair{12, 3}, std::pair{13, 4}, std::pair{1, 1}, std::pair{1, 2}, std::pair{1, 9}}) {
    Plant(process, 2, anion);
    state.FeedWater.StrongAnions = 1;
    state.PlantInput.RunTime = 1;
    DispatchNewDesignCalc(ctx, steps);
  }
  // The messages are not cleared inside the loop, so this one check covers all five plants.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Dispatch, ARestartOfTheAnionTrainSwitchesToHotCausticWithoutAsking) {
  Plant(1, 3, 3);
  state.FeedWater.StrongAnions = 1;
  state.PlantInput.RunTime = 1;
  // Stands for an anion train that has asked for a restart. With it set, the low load of 1 x 1 h
  // is met by raising the caustic temperature from 35 to 50 instead of by message 61.
  records.AnionTrainDesign.RetryRequested = core::FlagTrue;
  state.RegenInput.RegenTempC = 35;
  DispatchNewDesignCalc(ctx, steps);
  EXPECT_EQ(state.RegenInput.RegenTempC, 50);
  EXPECT_FALSE(core::IsSet(state.ScanMemo.LowLoadKept));
  // Already hot: the low load is kept.
  DispatchNewDesignCalc(ctx, steps);
  // The second dispatch starts from the 50 degrees the first one left, so there is no further
  // temperature step to take. The memo is then set without a question, whereas in the message 61
  // cases it takes a No.
  EXPECT_TRUE(core::IsSet(state.ScanMemo.LowLoadKept));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Dispatch, ExistingPlantEvaluatesTheUnitsOfTheLayout) {
  // The rules differ from those of a new design. Nitrate removal with anion layout 1 evaluates the
  // WBA as well, which a new design leaves out. ClearExistingRegenResults comes first in every
  // row, and where BalanceRegenerantWastes runs it follows BalanceExistingRuns.
  const NewCase cases[] = {
      {"SAC and SBA",
       1,
       2,
       2,
       0,
       0,
       {"ClearExistingRegenResults", "CalcExistingResinVolumes", "CalcSacExisting", "CalcSbaExisting",
        "BalanceExistingRuns", "BalanceRegenerantWastes"}},
      {"nitrate with anion layout 1: nitrate and WBA",
       8,
       0,
       1,
       0,
       0,
       {"ClearExistingRegenResults", "CalcExistingResinVolumes", "CalcNitrateExisting", "CalcWbaExisting",
        "BalanceExistingRuns"}},
      {"trains",
       1,
       3,
       3,
       0,
       0,
       {"ClearExistingRegenResults", "CalcExistingResinVolumes", "CalcCationTrainExisting", "CalcAnionTrainExisting",
        "BalanceExistingRuns", "BalanceRegenerantWastes"}},
      {"scavenger process: no resin volumes, no cation unit",
       14,
       0,
       0,
       0,
       1,
       {"ClearExistingRegenResults", "CalcScavengerExisting", "BalanceExistingRuns"}},
      {"condensate polishing",
       6,
       0,
       0,
       0,
       0,
       {"ClearExistingRegenResults", "CalcExistingResinVolumes", "RunPolishExisting", "BalanceExistingRuns"}},
      {"mixed bed",
       1,
       9,
       9,
       0,
       0,
       {"ClearExistingRegenResults", "CalcExistingResinVolumes", "CalcPolishExisting", "BalanceExistingRuns",
        "BalanceRegenerantWastes"}},
      {"softening on layout 2",
       2,
       2,
       0,
       0,
       0,
       {"ClearExistingRegenResults", "CalcExistingResinVolumes", "CalcSoftSacExisting", "BalanceExistingRuns"}},
  };
  for (const NewCase& c : cases) {
    ran.clear();
    Plant(c.process, c.cation, c.anion, c.polish, c.scavenger);
    DispatchExistingPlantCalc(ctx, steps);
    EXPECT_EQ(ran, c.expected) << c.what;
  }
  // Ready-to-use resins: no balancing.
  ran.clear();
  Plant(1, 2, 2);
  // Set only after the table loop, because the flag stays in the shared state. Against the first
  // row of the table, which has the same layout, both BalanceExistingRuns and
  // BalanceRegenerantWastes drop out.
  state.PlantConfig.ReadyToUse = core::FlagTrue;
  DispatchExistingPlantCalc(ctx, steps);
  EXPECT_EQ(ran,
            (Names{"ClearExistingRegenResults", "CalcExistingResinVolumes", "CalcSacExisting", "CalcSbaExisting"}));
}

TEST(PhHelpers, LogAndCausticPh) {
  EXPECT_NEAR(CalcLog10(1000), 3, 1e-12);
  // Taking 40 as ug/l of NaOH at 40 g/mol gives 1e-6 mol/l, so pOH 6 and pH 8.
  EXPECT_NEAR(CalcPhFromCausticLeakage(40), 8.0, 1e-12);
  // Zero and negative input must end in a CalcError. A bare std::log10 would return minus infinity
  // or NaN, which would run on into later results.
  EXPECT_THROW(CalcLog10(0), core::CalcError);
  EXPECT_THROW(CalcPhFromCausticLeakage(-1), core::CalcError);
}

}  // namespace
}  // namespace plz::design::test
