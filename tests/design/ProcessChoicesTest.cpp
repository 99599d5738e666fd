/*
 * Checks how the choices made in the input windows become the plant codes of the configuration. A
 * test fills the layout, polishing or resin input and the process code, runs one ChoiceStep
 * through Read, and compares the codes left in Config(). The steps build on one another: the
 * layout step sets the ready-to-use flag that the polishing step consults, and the resin step
 * works from layout and system codes. Config() keeps its values between reads within a test, so
 * the table-driven tests set it again for each case.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "DesignFixture.h"
#include "core/Codes.h"
#include "core/DesignState.h"
#include "design/ProcessChoices.h"

namespace plz::design::test {
namespace {

using core::FlagFalse;
using core::FlagTrue;

class ProcessChoicesTest : public DesignFixture {};

// Layout window positions: the vessel list index is the code, the system list index + 1.
struct LayoutCase {
  // Shown by SCOPED_TRACE, so that a failing row can be told from the others.
  const char* what;
  std::int16_t process;
  std::int16_t vesCat, vesAn, polish;  // -1: nothing selected
  std::int16_t sysCat, sysAn;          // list indexes, -1: nothing selected
  // check1 is the ready-to-use tick for a working MB, option1_2 the one for ready-to-use polishing
  // resins; they lead to the same flag under different conditions.
  bool check1, option1_2;
  // expected
  std::int16_t cationLayout, anionLayout, polishLayout, cationSys, anionSys;
  core::Flag readyToUse;
};

// Index 0 is a real list entry, so "nothing selected" needs its own value: Pick(0) selects the
// first item, Pick(-1) returns an empty choice.
ListChoice Pick(std::int16_t index) { return index < 0 ? ListChoice{} : ListChoice::At(index); }

// Covers the plain index-to-code mapping and the rules that override it. A polishing choice behind
// a lone WBA changes the anion layout from 1 to 7, and [MB] and [SAC]-[SBA] then become polishing
// codes 6 and 5 instead of 1 and 2. Processes without a cation or anion side get 0 there, whatever
// the lists say.
TEST_F(ProcessChoicesTest, Mode1ReadsTheLayoutWindow) {
  // In the two working MB rows system index 5 becomes code 6 on the side where it was picked, and
  // that one pick sets both layouts to 9. The ready-to-use flag needs a matching bed: check1
  // counts only with a working MB, and option1_2 only with final polishing code 1, so the lone WBA
  // row with code 6 stays false.
  const LayoutCase cases[] = {
      {"SAC and SBA", 1, 2, 2, 0, 0, 0, false, false, 2, 2, 0, 1, 1, FlagFalse},
      {"lone WBA, [MB] polishing", 1, 2, 1, 1, 1, 1, false, false, 2, 7, 6, 2, 2, FlagFalse},
      {"lone WBA, [SAC]-[SBA] polishing", 1, 2, 1, 2, 1, 1, false, false, 2, 7, 5, 2, 2, FlagFalse},
      {"lone WBA, no polishing", 1, 2, 1, 0, 1, 1, false, false, 2, 1, 0, 2, 2, FlagFalse},
      {"lone WBA, [WAC] polishing", 1, 2, 1, 3, 1, 1, false, false, 2, 7, 3, 2, 2, FlagFalse},
      {"working MB on the cation side", 1, 3, 3, 0, 5, 0, false, false, 9, 9, 0, 6, 1, FlagFalse},
      {"working MB on the anion side, ready-to-use", 1, 2, 2, 0, 0, 5, true, false, 9, 9, 0, 1, 6, FlagTrue},
      {"ready-to-use tick without a working MB", 1, 2, 2, 0, 0, 0, true, false, 2, 2, 0, 1, 1, FlagFalse},
      {"ready-to-use polishing resins with [MB]", 1, 2, 2, 1, 0, 0, false, true, 2, 2, 1, 1, 1, FlagTrue},
      {"ready-to-use polishing resins with [WAC]", 1, 2, 2, 3, 0, 0, false, true, 2, 2, 3, 1, 1, FlagFalse},
      {"ready-to-use after a lone WBA", 1, 2, 1, 1, 0, 0, false, true, 2, 7, 6, 1, 1, FlagFalse},
      {"dealkalisation has no cation side", 4, 2, 2, 0, 0, 0, false, false, 0, 2, 0, 0, 1, FlagFalse},
      {"nitrate removal has no cation side", 8, 2, 2, 0, 4, 4, false, false, 0, 2, 0, 0, 5, FlagFalse},
      {"softening has no anion side", 2, 2, 2, 0, 0, 0, false, false, 2, 0, 0, 1, 0, FlagFalse},
      {"process 11 has no anion side", 11, 3, 2, 0, 4, 2, false, false, 3, 0, 0, 5, 0, FlagFalse},
      {"nothing selected", 1, -1, -1, -1, -1, -1, false, false, 0, 0, 0, 3, 4, FlagFalse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state.RunState.ProcessCode = c.process;
    // Cleared for each row, or codes from the row before could hide a missing assignment. The
    // seeds 3 and 4 differ, so the last row would also show the two sides being swapped.
    Config() = {};
    Config().CationRegenSys = 3;  // kept when the system list has no selection
    Config().AnionRegenSys = 4;
    input.Layout = {};
    input.Layout.LstVesCat = Pick(c.vesCat);
    input.Layout.LstVesAn = Pick(c.vesAn);
    input.Layout.LstPolish = Pick(c.polish);
    input.Layout.LstSysCat = Pick(c.sysCat);
    input.Layout.LstSysAn = Pick(c.sysAn);
    input.Layout.Check1 = c.check1;
    input.Layout.Option1_2 = c.option1_2;
    Read(ChoiceStep::LayoutCodes);
    EXPECT_EQ(Config().CationLayout, c.cationLayout);
    EXPECT_EQ(Config().AnionLayout, c.anionLayout);
    EXPECT_EQ(Config().PolishLayout, c.polishLayout);
    EXPECT_EQ(Config().CationRegenSys, c.cationSys);
    EXPECT_EQ(Config().AnionRegenSys, c.anionSys);
    EXPECT_EQ(Config().ReadyToUse, c.readyToUse);
  }
}

// With items 2 and 3 both selected, code 2 wins. The condensate vessel list follows the opposite
// rule and takes the last one.
TEST_F(ProcessChoicesTest, Mode1TakesTheFirstSelectedItemOfALayoutList) {
  input.Layout.LstVesCat.Selected = {2, 3};
  Read(ChoiceStep::LayoutCodes);
  EXPECT_EQ(Config().CationLayout, core::cation_layout::Sac);
}

// Old codes are planted and the layout window is left empty: the step has to write None or 0 over
// them, or a former layout would live on in the next design. PolisherResin belongs to the
// polishing step and must survive.
TEST_F(ProcessChoicesTest, Mode1ClearsTheCodesItDoesNotRead) {
  Config().PolishLayout = 2;
  Config().ScavengerPos = core::scavenger::InFront;
  Config().CationInert = 1;
  Config().AnionInert = 2;
  Config().ReadyToUse = FlagTrue;
  Config().WacRegenSys = 5;
  Config().WbaRegenSys = 5;
  Config().InertBufferDepth = 0.2;
  Config().PolisherResin = core::polisher_resin::SacEntry(4);  // a polishing option, left alone
  Read(ChoiceStep::LayoutCodes);
  EXPECT_EQ(Config().PolishLayout, core::polish_layout::None);
  EXPECT_EQ(Config().ScavengerPos, core::scavenger::None);
  EXPECT_EQ(Config().CationInert, 0);
  EXPECT_EQ(Config().AnionInert, 0);
  EXPECT_EQ(Config().ReadyToUse, FlagFalse);
  EXPECT_EQ(Config().InertBufferDepth, 0.0);
  EXPECT_EQ(Config().PolisherResin, core::polisher_resin::SacEntry(4));
}

TEST_F(ProcessChoicesTest, Mode1ReadsScavengerPositionAndInertLayers) {
  input.Layout.Option4 = 2;
  input.Layout.LstVesCat = ListChoice::At(3);
  input.Layout.LstVesAn = ListChoice::At(3);
  // The inert lists use the index itself as the code, 1 to 1 and 3 to 3, unlike the system lists,
  // which add 1.
  input.Layout.LstInCat = ListChoice::At(1);
  input.Layout.LstInAn = ListChoice::At(3);
  Read(ChoiceStep::LayoutCodes);
  EXPECT_EQ(Config().ScavengerPos, core::scavenger::BehindWac);
  EXPECT_EQ(Config().CationInert, 1);
  EXPECT_EQ(Config().AnionInert, 3);
}

// The weak-resin systems: co-flow only for a separate WAC or WBA vessel with "Co-Current".
TEST_F(ProcessChoicesTest, Mode1SetsTheWeakResinSystems) {
  struct Case {
    std::int16_t vesCat, vesAn;
    bool wacCoFlow, wbaCoFlow;
    std::int16_t wacSys, wbaSys;
  };
  // Vessel codes 3 on the cation side and 3 or 6 on the anion side count as separate weak-resin
  // vessels, and only there does "Co-Current" give 5. In the other cases the expected codes 2 and
  // 1 equal the main systems picked below: index 1 plus 1 for the cation side, index 0 plus 1 for
  // the anion side.
  const Case cases[] = {
      {3, 3, true, true, 5, 5}, {3, 6, false, true, 2, 5},  {4, 4, true, true, 2, 1},
      {5, 5, true, true, 2, 1}, {3, 3, false, false, 2, 1}, {1, 1, true, true, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vesCat << "/" << c.vesAn);
    input.Layout = {};
    input.Layout.LstVesCat = ListChoice::At(c.vesCat);
    input.Layout.LstVesAn = ListChoice::At(c.vesAn);
    input.Layout.LstSysCat = ListChoice::At(1);  // "Packed Bed"
    input.Layout.LstSysAn = ListChoice::At(0);   // "Strativ"
    input.Layout.LstSysWAC = c.wacCoFlow ? ListChoice::At(0) : ListChoice::At(1);
    input.Layout.LstSysWBA = c.wbaCoFlow ? ListChoice::At(0) : ListChoice::At(1);
    Read(ChoiceStep::LayoutCodes);
    EXPECT_EQ(Config().WacRegenSys, c.wacSys);
    EXPECT_EQ(Config().WbaRegenSys, c.wbaSys);
  }
}

// The vessel index 0, 1 or 2 becomes polishing code 1, 7 or 8. External regeneration always gives
// cation system 30 and leaves the anion system alone, even with a regeneration option set as in
// the second row. In situ, the option decides the systems, and for the triple bed also the inert
// codes.
TEST_F(ProcessChoicesTest, Mode1OfCondensatePolishingReadsThePolishingWindow) {
  struct Case {
    const char* what;
    std::int16_t vesCond;  // -1: none
    bool external;
    std::int16_t optReg;  // 0: none selected
    std::int16_t polish, cationSys, anionSys, cationInert, anionInert;
  };
  const Case cases[] = {
      {"external [MB]", 0, true, 0, 1, 30, 7, 0, 0},
      {"external [SAC]-[SBA]-[SAC]", 2, true, 2, 8, 30, 7, 0, 0},
      {"in-situ [MB]", 0, false, 1, 1, 25, 25, 0, 0},
      {"in-situ [SAC]-[MB]", 1, false, 1, 7, 25, 25, 0, 0},
      {"in-situ triple, Strativ", 2, false, 1, 8, 21, 21, 1, 1},
      {"in-situ triple, packed bed with floating inert", 2, false, 2, 8, 22, 22, 2, 2},
      {"in-situ triple, packed bed without floating inert", 2, false, 3, 8, 23, 23, 0, 0},
      {"in-situ triple, 'None' is not looked at", 2, false, 4, 8, 20, 7, 0, 0},
      {"in-situ triple, co-flow", 2, false, 5, 8, 25, 25, 0, 0},
      {"nothing selected counts as [MB]", -1, true, 0, 1, 30, 7, 0, 0},
  };
  state.RunState.ProcessCode = 6;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Config() = {};
    Config().AnionRegenSys = 7;  // left alone unless a rule sets it
    input.Polish = {};
    input.Polish.LstVesCond = Pick(c.vesCond);
    input.Polish.Option8_0 = c.external;
    // Option 0 stands for no choice in the table, so element 0 is never set here.
    if (c.optReg > 0) input.Polish.OptReg[static_cast<std::size_t>(c.optReg)] = true;
    input.Layout.LstVesCat = ListChoice::At(2);  // the layout window is not read for process 6
    Read(ChoiceStep::LayoutCodes);
    EXPECT_EQ(Config().PolishLayout, c.polish);
    EXPECT_EQ(Config().CationRegenSys, c.cationSys);
    EXPECT_EQ(Config().AnionRegenSys, c.anionSys);
    EXPECT_EQ(Config().CationInert, c.cationInert);
    EXPECT_EQ(Config().AnionInert, c.anionInert);
    // Index 2 in the layout window would give the SAC layout if it were read; None shows that it
    // is ignored.
    EXPECT_EQ(Config().CationLayout, core::cation_layout::None);
  }
}

TEST_F(ProcessChoicesTest, Mode1OfCondensatePolishingTakesTheLastSelectedStage) {
  state.RunState.ProcessCode = 6;
  // Taking the first item would give layout 1; the last one, index 2, gives 8.
  input.Polish.LstVesCond.Selected = {0, 2};
  Read(ChoiceStep::LayoutCodes);
  EXPECT_EQ(Config().PolishLayout, core::polish_layout::SacSbaSac);
}

// Both vessel lists hold a selection throughout, so the layouts expected here come from the
// process code and not from the lists.
TEST_F(ProcessChoicesTest, Mode1OfScavengerAndBoronProcesses) {
  input.Layout.LstVesCat = ListChoice::At(2);
  input.Layout.LstVesAn = ListChoice::At(2);
  Config().CationRegenSys = 2;
  state.RunState.ProcessCode = 14;
  Read(ChoiceStep::LayoutCodes);
  EXPECT_EQ(Config().ScavengerPos, core::scavenger::InFront);
  EXPECT_EQ(Config().CationLayout, core::cation_layout::None);
  EXPECT_EQ(Config().AnionLayout, core::anion_layout::None);
  EXPECT_EQ(Config().CationRegenSys, core::regen::None);

  // The configuration is not reset between the two reads, so None below also proves that the
  // InFront left by process 14 is cleared.
  state.RunState.ProcessCode = 15;
  Read(ChoiceStep::LayoutCodes);
  EXPECT_EQ(Config().ScavengerPos, core::scavenger::None);
  EXPECT_EQ(Config().AnionLayout, core::anion_layout::Wba);
  EXPECT_EQ(Config().CationLayout, core::cation_layout::None);
}

// The SAC list and the ready-mixed list both have a selection; ReadyToUse decides which of them
// supplies the polisher resin.
TEST_F(ProcessChoicesTest, Mode2ReadsThePolishingOptions) {
  input.Polish.LstSAC.Selected = {3};
  input.Polish.LstMBready.Selected = {1};
  input.Polish.Option6 = 2;
  input.Polish.Check1 = true;
  Read(ChoiceStep::PolishingOptions);
  EXPECT_EQ(Config().PolisherResin, core::polisher_resin::SacEntry(3));
  EXPECT_EQ(Config().MbRegenMode, core::mb_regen::Simultaneous);
  EXPECT_DOUBLE_EQ(Config().InertBufferDepth, 0.2);

  // With the flag set, index 1 of the ready-mixed list gives ReadyMixed2 and the SAC selection no
  // longer counts. Clearing the tick must also take the buffer depth from 0.2 back to 0.
  Config().ReadyToUse = FlagTrue;
  input.Polish.Check1 = false;
  Read(ChoiceStep::PolishingOptions);
  EXPECT_EQ(Config().PolisherResin, core::polisher_resin::ReadyMixed2);
  EXPECT_EQ(Config().InertBufferDepth, 0.0);
}

// A missing selection is not read as a reset: entry 5 stays, and so does mode 3, which is
// NoRegeneration. This holds even when ReadyToUse points to a list with nothing selected.
TEST_F(ProcessChoicesTest, Mode2KeepsOptionsWithoutSelection) {
  Config().PolisherResin = core::polisher_resin::SacEntry(5);
  Config().MbRegenMode = 3;
  Config().ReadyToUse = FlagTrue;  // and no ready-to-use item selected either
  Read(ChoiceStep::PolishingOptions);
  EXPECT_EQ(Config().PolisherResin, core::polisher_resin::SacEntry(5));
  EXPECT_EQ(Config().MbRegenMode, core::mb_regen::NoRegeneration);
}

TEST_F(ProcessChoicesTest, Mode2BufferDepthInUsUnits) {
  state.UnitSystem.Metric = FlagFalse;
  // The factors have to be set again after Metric changes, because the expected depth is the
  // metric 0.2 times the Length factor.
  core::SetUnitFactors(state.UnitSystem);
  input.Polish.Check1 = true;
  Read(ChoiceStep::PolishingOptions);
  EXPECT_DOUBLE_EQ(Config().InertBufferDepth, 0.2 * static_cast<double>(state.UnitSystem.Length));
}

// The rules drop the regeneration system of a side that the process does not have: 2, 3, 5, 10 and
// 11 lose the anion system, 4, 8, 14 and 15 the cation system, while 1, 6 and 16 keep both. They
// run whichever of these steps is asked for, including the bare number 7.
TEST_F(ProcessChoicesTest, EveryModeEndsWithTheFixedCodeRules) {
  struct Case {
    std::int16_t process;
    std::int16_t cationSys, anionSys;
  };
  const Case cases[] = {{1, 2, 2}, {2, 2, 0}, {3, 2, 0},  {5, 2, 0},  {10, 2, 0}, {11, 2, 0},
                        {4, 0, 2}, {8, 0, 2}, {14, 0, 2}, {15, 0, 2}, {6, 2, 2},  {16, 2, 2}};
  for (const auto& c : cases) {
    for (ChoiceStep step : {ChoiceStep::CodeRulesOnly, ChoiceStep::PolishingOptions, static_cast<ChoiceStep>(7)}) {
      SCOPED_TRACE(testing::Message() << "process " << c.process << " step " << static_cast<int>(step));
      state.RunState.ProcessCode = c.process;
      // Both codes are set again for each step, since the read before may have zeroed one of them
      // and the next step would then pass without doing anything.
      Config().CationRegenSys = 2;
      Config().AnionRegenSys = 2;
      Read(step);
      EXPECT_EQ(Config().CationRegenSys, c.cationSys);
      EXPECT_EQ(Config().AnionRegenSys, c.anionSys);
    }
  }
}

// Layout 2 on both sides means one SAC and one SBA, so only those two lists get a choice. The
// lists hold display names, whereas the slots report the class name of the model that was built.
TEST_F(ProcessChoicesTest, Mode3BuildsTheModelsAndSetsTheFlag) {
  Config().CationLayout = 2;
  Config().AnionLayout = 2;
  Config().CationRegenSys = 1;
  Config().AnionRegenSys = 1;
  input.Resin.LstSAC = ListChoice::Chosen("Orvane K1");
  input.Resin.LstSBA = ListChoice::Chosen("Orvane N1");
  Read(ChoiceStep::ResinModels);
  EXPECT_EQ(Config().ResinsBuilt, FlagTrue);
  EXPECT_EQ(slots.Sac.ClassName(), "OrvK1RFR");
  EXPECT_EQ(slots.Sba.ClassName(), "OrvN1RFR");
}

// Here the resin step itself has to supply the anion codes. For process 14 it sets co-flow on the
// anion side with no layout step run before.
TEST_F(ProcessChoicesTest, Mode3OfScavengerAndBoronProcessesSetsTheAnionCodes) {
  state.RunState.ProcessCode = 14;
  Config().ScavengerPos = core::scavenger::InFront;
  input.Resin.LstSCAV = ListChoice::Chosen("Orvane NM");
  Read(ChoiceStep::ResinModels);
  EXPECT_EQ(Config().AnionRegenSys, core::regen::CoFlow);
  EXPECT_EQ(Config().CationRegenSys, core::regen::None);
  EXPECT_EQ(slots.Scavenger.ClassName(), "OrvNMscav");

  state.RunState.ProcessCode = 15;
  // Wrong codes are planted on purpose: layout 0 and system 2 must become Wba and co-flow. No WBA
  // is chosen in the input, yet the WBA slot must end up with a model.
  Config().AnionLayout = 0;
  Config().AnionRegenSys = 2;
  Read(ChoiceStep::ResinModels);
  EXPECT_EQ(Config().AnionLayout, core::anion_layout::Wba);
  EXPECT_EQ(Config().AnionRegenSys, core::regen::CoFlow);
  EXPECT_EQ(slots.Wba.ClassName(), "PelBSR");
}

}  // namespace
}  // namespace plz::design::test
