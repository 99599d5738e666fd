/*
 * Runs the existing-plant window without a screen: it types vessels into columns, presses the
 * buttons and checks messages, captions, stored warnings and the steps the window goes on to.
 * Diameter and wall give a column its area, and the area links resin height with volume. In a
 * performance evaluation Next must be pressed twice without an edit between, first to check and
 * then to calculate. The fixture replaces the neighbouring steps with recorders that append a name
 * to one shared list, so a test sees both which steps ran and in which order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/VesselListFile.h"
#include "input/ExistingPlant.h"
#include "shell/FormNames.h"
#include "shell/PlantReading.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"
#include "ui/Types.h"

namespace plz::input {
namespace {

namespace w = core::StoWarn;

// The existing-plant description headless: a performance evaluation of a [SAC] - [SBA] line
// unless a test says otherwise; the steps it goes on to are recorded by name.
class ExistingPlantTest : public ::testing::Test, public test::ShellHarness {
 protected:
  // Members are built before this body runs, so the hooks may capture this although steps is
  // declared after plant. Layout 2 on both sides gives one SAC and one SBA vessel, the default
  // that many tests change before they open the window.
  ExistingPlantTest() {
    test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    state.RunState.ProcessCode = core::process::Demineralisation;
    state.RunState.DesignType = core::design_type::Evaluation;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 2;
    state.PlantConfig.CationRegenSys = 1;
    state.PlantConfig.AnionRegenSys = 1;
    // The factors follow the unit flag only when this is called, so a test that changes the flag
    // has to call it again before opening the window.
    core::SetUnitFactors(state.UnitSystem);
    ExistingPlantHooks& h = plant.Hooks();
    auto record = [this](const char* step) { return [this, step] { steps.emplace_back(step); }; };
    StandInSteps(steps,
                 {{shell::form::Frm_ChoicePolish, "ChoicePolish"}, {shell::form::Frm_ChoiCeReSin, "ChoiceResin"}});
    // These two stand in for the calculation itself: the tests see that it was asked for, and
    // nothing is calculated.
    h.RunExistingPlantCalculation = record("Calculation");
    h.CalcExistingResinVolumes = record("Volumes");
    services.SetPlantReading(plantFlow);
    // The name leads to the file Std.smt in the start folder, which is where the vessel list tests
    // write theirs.
    h.VesselListName = [] { return std::string("Std"); };
  }
  void UseUsUnits() {
    state.UnitSystem.Metric = core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }
  Frm_FeedDaTaRvp& Open() {
    w.Show();
    return w;
  }
  // One vessel column, as the engineer types it; the area follows from the diameter and wall.
  void Vessel(int k, const char* dia, const char* cyl, const char* vol, const char* wall = "") {
    // Columns by number: 0 WAC, 1 layered cation vessel, 2 SAC, 3 WBA, 4 layered anion vessel, 5
    // SBA, 6 the separate WBA of anion layout 6. The area is worked out at the end, so a test that
    // wants a round area must set LblArea after this call.
    w.TxtDia(k).SetText(dia);
    w.TxtWall(k).SetText(wall);
    w.TxtCyl(k).SetText(cyl);
    w.TxtVol(k).SetText(vol);
    w.RecomputeArea(k);
  }
  void Next() { w.CmdNext.UserClick(); }
  std::vector<int> Messages() const { return test::MessageNumbers(backend); }

  ExistingPlant plant{Context()};
  Frm_FeedDaTaRvp& w = plant.Window();
  std::vector<std::string> steps;
  std::string flow = "100";
  // The plant capacity window's net flow, as typed.
  struct PlantFlow : shell::PlantReading {
    explicit PlantFlow(const ExistingPlantTest& t) : t(t) {}
    // The text is parsed at each call, so a test may change flow after the fixture is built and
    // the window sees the new value.
    double NetFlow() const override { return core::ParseNumber(t.flow, {}); }
    const ExistingPlantTest& t;
  } plantFlow{*this};
};

TEST_F(ExistingPlantTest, AreaFollowsDiameterAndWall) {
  struct Case {
    bool metric;
    const char *dia, *wall, *area;
  } cases[] = {{true, "2000", "10", "3.08"},
               {true, "2000", "", "3.14"},
               {true, "2500", "8", "4.85"},
               {false, "6.5", "0.5", "32.34"},
               {false, "8", "0.3", "49.64"}};
  // The wall counts twice: 2000 mm with a 10 mm wall leaves 1.98 m inside and 3.08 m2. In US units
  // the diameter is in feet and the wall in inches: 6.5 - 2 x 0.5 / 12 = 6.417 ft, which gives
  // 32.34 ft2.
  for (const Case& c : cases) {
    state.UnitSystem.Metric = core::ToFlag(c.metric);
    core::SetUnitFactors(state.UnitSystem);
    Open();
    w.TxtDia(2).SetText(c.dia);
    w.TxtWall(2).SetText(c.wall);
    // The wall box must hold the focus first, otherwise there is nothing to leave on the next
    // line.
    ASSERT_TRUE(w.TxtWall(2).SetFocus());
    ASSERT_TRUE(w.TxtCyl(2).SetFocus());  // leaving the wall box works the area out
    EXPECT_EQ(w.LblArea(2).Caption(), c.area) << c.dia << " " << c.wall;
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

// The area follows a typed diameter at once, even when the engineer goes straight from the
// diameter to Next: the volume and checks never see the area of the diameter before.
TEST_F(ExistingPlantTest, AreaFollowsEveryChangeWithoutLeavingTheBox) {
  Open();
  w.TxtWall(2).SetText("10");
  w.TxtDia(2).SetText("2000");
  EXPECT_EQ(w.LblArea(2).Caption(), "3.08");
  // 1000 mm less two walls of 10 mm is 0.98 m, so 0.75 m2; without the wall it is 0.79 m2. A wall
  // of 600 mm would leave a negative inside diameter, and its square must not turn into an area.
  w.TxtDia(2).SetText("1000");
  EXPECT_EQ(w.LblArea(2).Caption(), "0.75");
  w.TxtWall(2).SetText("");
  EXPECT_EQ(w.LblArea(2).Caption(), "0.79");
  // No inside diameter left, or no number: no area at all.
  w.TxtWall(2).SetText("600");
  EXPECT_EQ(w.LblArea(2).Caption(), "");
  w.TxtWall(2).SetText("10");
  w.TxtDia(2).SetText("abc");
  EXPECT_EQ(w.LblArea(2).Caption(), "");
}

// On custom vessels a vessel without any free cross-section is reported as too small for the
// flow, and Next stops there.
TEST_F(ExistingPlantTest, ACustomVesselWithoutAreaIsReported) {
  state.RunState.DesignType = core::design_type::NewPlantCustomVessels;
  Open();
  Vessel(2, "2000", "3000", "", "10");
  // Set by hand after Vessel, which has just worked out 3.08. The zero makes sure that the flow
  // check deals with an area it cannot divide by.
  w.LblArea(2).SetCaption("0.00");
  backend.AnswerMessageBox(ui::mb::OK);
  Next();
  EXPECT_EQ(Messages(), (std::vector<int>{core::Msg::VesselTooSmallForFlow}));
  EXPECT_TRUE(steps.empty());
}

TEST_F(ExistingPlantTest, ResinHeightFillsTheVolumeOfItsVessel) {
  Open();
  w.LblArea(2).SetCaption("3.08");
  // 3.08 m2 x 1500 mm = 4,620 litres. The area is read from the label, so the one set above counts
  // and no diameter is needed.
  w.TxtRefH(2).SetText("1500");
  EXPECT_EQ(w.TxtVol(2).Text(), "4,620");
  w.TxtVol(1).SetText("99");
  w.TxtRefH(1).SetText("1500");  // a layered vessel has no area of its own here
  EXPECT_EQ(w.TxtVol(1).Text(), "");
  w.LblStatus.SetCaption("Open");  // restored from a file: the stored volume stays
  w.TxtRefH(2).SetText("1000");
  // 1000 mm would have given 3,080 litres. The unchanged 4,620 shows that the "Open" status holds
  // the calculation back.
  EXPECT_EQ(w.TxtVol(2).Text(), "4,620");
}

// A wall that leaves no inside diameter (or too little for any area) is refused as soon as
// its box, or the diameter's, is left: as too thick a wall when it is above the wall limit,
// else as too small a diameter; the area stays empty and the focus goes to that box.
TEST_F(ExistingPlantTest, AWallLeavingNoInsideIsRefusedWhenTheBoxIsLeft) {
  enum Left { WallBox, DiaBox };
  struct Case {
    bool metric;
    const char *dia, *wall;
    Left left;
    int message;  // 0: accepted
    const char* area;
  } cases[] = {{true, "2000", "1000", WallBox, core::Msg::WallThicknessTooHigh, ""},
               {true, "2000", "1200", WallBox, core::Msg::WallThicknessTooHigh, ""},
               {true, "2000", "999.9", WallBox, core::Msg::WallThicknessTooHigh, ""},  // 0.2 mm inside: 0.00 m2
               {true, "2000", "810", WallBox, 0, "0.11"},  // an inside is left; Next refuses the wall
               {true, "40", "20", WallBox, core::Msg::VesselDiameterOutOfRange, ""},
               {true, "1000", "600", DiaBox, core::Msg::WallThicknessTooHigh, ""},
               {true, "30", "15", DiaBox, core::Msg::VesselDiameterOutOfRange, ""},
               {true, "2000", "10", DiaBox, 0, "3.08"},
               {false, "6", "36", WallBox, core::Msg::WallThicknessTooHigh, ""},
               {false, "0.1", "0.6", WallBox, core::Msg::VesselDiameterOutOfRange, ""},
               {false, "6.5", "0.5", WallBox, 0, "32.34"},
               {false, "4", "30", DiaBox, core::Msg::WallThicknessTooHigh, ""}};
  // The message depends on the wall and not on the inside that is left. 40 mm with a 20 mm wall
  // leaves nothing, but 20 mm is within the 25 mm wall limit, so the diameter is blamed. 2000 mm
  // with 1000 mm also leaves nothing, and there the wall is blamed. In US units 6 ft is 72 in,
  // used up by two walls of 36 in.
  for (const Case& c : cases) {
    state.UnitSystem.Metric = core::ToFlag(c.metric);
    core::SetUnitFactors(state.UnitSystem);
    Open();
    w.Check3.SetValue(0);  // the wall as typed, not from the diameter
    ui::TextBox& left = c.left == WallBox ? w.TxtWall(2) : w.TxtDia(2);
    w.TxtDia(2).SetText(c.dia);
    w.TxtWall(2).SetText(c.wall);
    ASSERT_TRUE(left.SetFocus());
    // Messages pile up over all rounds of the loop, so only those after this mark belong to the
    // present case.
    const std::size_t before = backend.MessageBoxes().size();
    if (c.message != 0) backend.AnswerMessageBox(ui::mb::OK);
    // Leaving the box starts the check. The result of SetFocus is not asserted, because a refused
    // case sends the focus back to the box at fault.
    w.TxtCyl(2).SetFocus();
    const std::vector<int> all = Messages();
    const std::vector<int> shown(all.begin() + static_cast<long>(before), all.end());
    const std::string at = std::string(c.dia) + " / " + c.wall;
    EXPECT_EQ(shown, c.message == 0 ? std::vector<int>{} : std::vector<int>{c.message}) << at;
    EXPECT_EQ(w.LblArea(2).Caption(), c.area) << at;
    ui::Control* focus = c.message == 0                                 ? &w.TxtCyl(2)
                         : c.message == core::Msg::WallThicknessTooHigh ? static_cast<ui::Control*>(&w.TxtWall(2))
                                                                        : &w.TxtDia(2);
    EXPECT_EQ(w.ActiveControl(), focus) << at;
    if (c.message != 0) {
      // The cast holds because a refused case puts the focus on the wall or the diameter box, both
      // text boxes. The whole text must be selected, so that typing replaces it.
      const auto& box = static_cast<ui::TextBox&>(*focus);
      EXPECT_EQ(box.SelLength(), static_cast<int>(box.Text().size())) << at;
    }
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

TEST_F(ExistingPlantTest, LeavingADiameterBoxChecksTheNumberAndFillsTheWall) {
  Open();
  w.TxtDia(2).SetText("1,5");  // a comma where the program uses a point
  ASSERT_TRUE(w.TxtDia(2).SetFocus());
  backend.AnswerMessageBox(ui::mb::OK);
  w.TxtCyl(2).SetFocus();
  EXPECT_EQ(Messages(), std::vector<int>{core::Msg::InvalidNumber});
  // The refused text stays in the box with all 3 characters selected, and the focus returns to it.
  EXPECT_EQ(w.ActiveControl(), &w.TxtDia(2));
  EXPECT_EQ(w.TxtDia(2).SelLength(), 3);
  // 1,500 groups thousands; the wall comes from the diameter while auto-feed is ticked.
  w.TxtDia(2).SetText("1,500");
  ASSERT_TRUE(w.TxtCyl(2).SetFocus());
  EXPECT_FALSE(w.TxtWall(2).Text().empty());
  // With auto-feed off, leaving the diameter box must not put a wall into the emptied box again.
  w.Check3.SetValue(0);
  w.TxtWall(2).SetText("");
  ASSERT_TRUE(w.TxtDia(2).SetFocus());
  ASSERT_TRUE(w.TxtCyl(2).SetFocus());
  EXPECT_TRUE(w.TxtWall(2).Text().empty());
  // The row captions switch between typing heights and typing volumes.
  w.Label1(2).UserClick();
  EXPECT_FALSE(w.TxtRefH(2).Visible());
  w.Label1(1).UserClick();
  EXPECT_TRUE(w.TxtRefH(2).Visible());
}

TEST_F(ExistingPlantTest, FramesFollowTheLayouts) {
  struct Case {
    int cation, anion;
    std::vector<int> shown;
    int sbaLeft;
  } cases[] = {{2, 2, {2, 5}, 8185},       {0, 2, {5}, 4385},
               {3, 3, {0, 2, 3, 5}, 9135}, {4, 4, {0, 1, 2, 3, 4, 5}, 9135},
               {1, 0, {0}, 9135},          {2, 6, {2, 3, 4, 5, 6}, 8185}};
  // A layered anion vessel (column 4) is shown together with the columns of its two resins, 3 and
  // 5, so layout 4 shows three anion frames for one vessel. The SBA frame moves left as fewer
  // cation frames stand before it: 9135 with two vessels or a layered one, 8185 with one, 4385
  // with none. The row without an SBA frame has its position skipped.
  for (const Case& c : cases) {
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.cation);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.anion);
    Open();
    w.SetUpPlantFrames();  // a second arrangement changes nothing
    std::vector<int> shown;
    for (int k = 0; k < Frm_FeedDaTaRvp::kColumns; ++k) {
      if (w.Frame1(k).Visible()) shown.push_back(k);
    }
    EXPECT_EQ(shown, c.shown) << c.cation << "/" << c.anion;
    if (w.Frame1(5).Visible()) {
      EXPECT_EQ(w.Frame1(5).Left(), c.sbaLeft) << c.cation << "/" << c.anion;
    }
    // The second WBA of anion layout 6 can be edited in a performance evaluation too.
    EXPECT_EQ(w.TxtDia(6).Usable(), c.anion == 6) << c.cation << "/" << c.anion;
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

TEST_F(ExistingPlantTest, HeightAndVolumeBoxesFollowTheDesignType) {
  struct Case {
    std::int16_t type, wacSys, mode;
    bool refH0, vol0, vol2;
  } cases[] = {{core::design_type::Retrofit, 1, 0, false, false, false},
               {core::design_type::Retrofit, 3, 0, true, false, false},
               {core::design_type::Evaluation, 3, 0, true, true, true},
               {core::design_type::NewPlantCustomVessels, 3, 1, false, false, false},
               {core::design_type::NewPlantCustomVessels, 3, 3, false, true, true}};
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.AnionLayout = 0;
  // The WAC column shows a height box in a retrofit only with regeneration system 3, and an
  // evaluation shows heights and volumes together. On custom vessels, mode 1 hides both and mode 3
  // shows the volumes only.
  for (const Case& c : cases) {
    state.RunState.DesignType = c.type;
    state.RunState.CustomVesselMode = c.mode;
    state.PlantConfig.WacRegenSys = c.wacSys;
    Open();
    EXPECT_EQ(w.TxtRefH(0).Visible(), c.refH0) << c.type << "/" << c.mode;
    EXPECT_EQ(w.TxtVol(0).Visible(), c.vol0) << c.type << "/" << c.mode;
    EXPECT_EQ(w.TxtVol(2).Visible(), c.vol2) << c.type << "/" << c.mode;
    EXPECT_EQ(w.Frame1(0).Height(), c.type == core::design_type::Retrofit ? 4100 : 4550);
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

TEST_F(ExistingPlantTest, TheWindowLeavesOnlyThroughItsButtons) {
  Open();
  // Closing by the user is refused and the window stays; Back is the way out that unloads it and
  // opens the step before.
  EXPECT_FALSE(w.UserClose());
  EXPECT_TRUE(w.IsShown());
  w.CmdBack.UserClick();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(steps, std::vector<std::string>{"ChoiceResin"});
}

// Back returns to the step before on the plant's road: the polishing stage for a working mixed
// bed and for the polishing processes, which pass no resin selection; a road without the window
// returns as demineralisation does.
TEST_F(ExistingPlantTest, BackReturnsToTheStepBeforeOnTheRoad) {
  const struct {
    std::int16_t Process;
    std::int16_t DesignType;
    std::int16_t CationRegenSys;
    const char* Back;
  } cases[] = {
      {core::process::Demineralisation, core::design_type::Evaluation, 1, "ChoiceResin"},
      {core::process::Demineralisation, core::design_type::Retrofit, core::regen::WorkingMixedBed, "ChoicePolish"},
      {core::process::NitrateRemoval, core::design_type::NewPlantCustomVessels, 1, "ChoiceResin"},
      {core::process::CondensatePolishing, core::design_type::Evaluation, 1, "ChoicePolish"},
      {core::process::CondensatePolishing, core::design_type::NewPlant, 1, "ChoicePolish"},
      {core::process::BoronRemoval, core::design_type::Evaluation, 1, "ChoiceResin"},
      {core::process::DiPolishing, core::design_type::NewPlantCustomVessels, 1, "ChoicePolish"},
      {core::process::DiPolishing, core::design_type::Evaluation, core::regen::WorkingMixedBed, "ChoicePolish"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("process " + std::to_string(c.Process) + ", design type " + std::to_string(c.DesignType));
    state.RunState.ProcessCode = c.Process;
    state.RunState.DesignType = c.DesignType;
    state.PlantConfig.CationRegenSys = c.CationRegenSys;
    // The list is emptied for each case, so the comparison below also proves that Back opened one
    // step and no second one.
    steps.clear();
    Open();
    w.CmdBack.UserClick();
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(steps, std::vector<std::string>{c.Back});
  }
}

TEST_F(ExistingPlantTest, NextChecksTheBoxesInOrder) {
  struct Case {
    const char *dia, *wall, *cyl;
    int message;  // 0: the boxes pass
  } cases[] = {{"199", "", "2000", core::Msg::VesselDiameterOutOfRange},
               {"200", "", "2000", 0},
               {"4000", "", "2000", 0},
               {"4001", "", "2000", core::Msg::VesselDiameterOutOfRange},
               {"abc", "", "2000", core::Msg::InvalidNumber},
               {"2000", "25", "2000", 0},
               {"2000", "26", "2000", core::Msg::WallThicknessTooHigh},
               {"2000", "810", "2000", core::Msg::WallThicknessTooHigh},
               {"2000", "", "999", core::Msg::CylHeightOutOfRange},
               {"2000", "", "5001", core::Msg::CylHeightOutOfRange},
               {"", "", "2000", core::Msg::FillInBoxes}};
  // The diameter limits are inclusive: 200 and 4000 pass, 199 and 4001 do not. An empty wall
  // counts as no wall, but an empty diameter is a box left to fill in. A wall of 810 mm passes
  // when its box is left, since some inside remains, and is refused only here.
  for (const Case& c : cases) {
    Open();
    Vessel(2, c.dia, c.cyl, "1000", c.wall);
    // Column 5 is valid in every case, so a message can only be about column 2.
    Vessel(5, "2000", "3000", "1000");
    const std::size_t before = backend.MessageBoxes().size();
    if (c.message != 0) backend.AnswerMessageBox(ui::mb::OK);
    Next();
    const std::vector<int> all = Messages();
    std::vector<int> shown(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ(shown, c.message == 0 ? std::vector<int>{} : std::vector<int>{c.message}) << c.dia << " " << c.wall;
    // Even the cases that pass stay in the window, because a first press only checks.
    EXPECT_TRUE(w.IsShown());
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
  EXPECT_TRUE(steps.empty());
}

TEST_F(ExistingPlantTest, UsDiameterLimitAndUnlockedLimits) {
  UseUsUnits();
  Open();
  Vessel(2, "16.4", "8", "100");
  Vessel(5, "6", "8", "100");
  Next();
  EXPECT_TRUE(Messages().empty());
  // 16.4 ft was the largest diameter tried that passes; a tenth more is refused. The two columns
  // were accepted together just before, so the message can only come from this edit.
  w.TxtDia(2).SetText("16.5");
  backend.AnswerMessageBox(ui::mb::OK);
  Next();
  EXPECT_EQ(Messages(), std::vector<int>{core::Msg::VesselDiameterOutOfRange});
}

TEST_F(ExistingPlantTest, PerformanceEvaluationNeedsTwoPressesWithoutEdits) {
  Open();
  EXPECT_EQ(w.CmdNext.Caption(), "Ok");
  Vessel(2, "2000", "3000", "4000");
  Vessel(5, "2000", "3000", "4000");
  Next();
  EXPECT_TRUE(w.IsShown());
  // The caption tells the user where they stand: "Ok" means the next press checks, "Continue"
  // means it calculates.
  EXPECT_EQ(w.CmdNext.Caption(), "Continue");
  EXPECT_TRUE(w.LblMaxH(2).Visible());
  // 4000 l over the exact area of 3.1416 m2 would give 1,273; the expected 1,274 needs the rounded
  // 3.14 from the label.
  EXPECT_EQ(w.LblMaxH(2).Caption(), "1,274");  // 4000 l on the 3.14 m2 shown
  w.TxtCyl(2).SetText("3100");                 // an edit asks for two more presses
  Next();
  EXPECT_TRUE(steps.empty());
  Next();
  EXPECT_EQ(steps, std::vector<std::string>{"Calculation"});
  EXPECT_FALSE(w.IsShown());
  // The member w does not hide the namespace w here: a name in front of :: is looked up among
  // namespaces and types only. So w:: reaches the warning numbers and w. the window.
  EXPECT_EQ(stores.ReadWarnFlag(w::SacFreeboardLow), 0);
  EXPECT_EQ(stores.ReadWarnFlag(w::SbaFreeboardLow), 0);
}

TEST_F(ExistingPlantTest, AReleasedWindowStartsTheNextDescriptionWithNoCheckPassed) {
  Open();
  Vessel(2, "2000", "3000", "4000");
  Vessel(5, "2000", "3000", "4000");
  Next();
  // One press has passed, so the count stands at 1. If it outlived the release, the first press on
  // a new plant would go straight to the calculation with its boxes unchecked.
  ASSERT_EQ(w.CheckPass, 1);
  w.UnloadByProgram = true;
  w.Unload();
  w.Release();  // as Close Project does
  EXPECT_EQ(w.CheckPass, 0);
  EXPECT_FALSE(w.UnloadByProgram);
  Open();
  Vessel(2, "2000", "3000", "4000");
  Vessel(5, "2000", "3000", "4000");
  Next();  // the first press of the new description checks, it does not calculate
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(w.IsShown());
}

TEST_F(ExistingPlantTest, ABedTooLargeForItsVesselIsReportedFromTheSecondPress) {
  state.PlantConfig.CationLayout = 1;
  state.PlantConfig.AnionLayout = 0;
  state.PlantConfig.CationRegenSys = core::regen::CoFlow;
  Open();
  Vessel(0, "1200", "2000", "1500");
  // An area of 1.00 m2 makes litres and millimetres the same number, so 1500 l stand 1,500 mm
  // high. It has to come after Vessel, which works out the area from the 1200 mm diameter.
  w.LblArea(0).SetCaption("1.00");
  Next();
  EXPECT_EQ(w.LblMaxH(0).Caption(), "1,500");
  // FailedColumn holds the number of the column whose bed is too high. The first press only marks
  // it, by this number, the stored warning and the coloured height; the question follows on the
  // second press.
  EXPECT_EQ(w.FailedColumn, 0);
  EXPECT_EQ(stores.ReadWarnFlag(w::WacFreeboardLow), 1);
  EXPECT_EQ(w.LblMaxH(0).BackColor(), ui::Rgb(255, 192, 192));
  EXPECT_TRUE(Messages().empty());
  // The message must name the largest volume that fits, 1,414 litres, which the 1500 typed exceed.
  // Answering No keeps the user in the window and sets the count of passed checks back to 0, so
  // two more presses are needed.
  backend.AnswerMessageBox(ui::mb::No, "1,414 litres");
  Next();
  EXPECT_EQ(Messages(), std::vector<int>{core::Msg::ResinVolumeTooLarge});
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(w.CheckPass, 0);
  // A bed that fits passes: the record goes back to 0 and the second press goes on.
  w.TxtVol(0).SetText("1000");
  Next();
  EXPECT_EQ(stores.ReadWarnFlag(w::WacFreeboardLow), 0);
  EXPECT_EQ(w.LblMaxH(0).BackColor(), ui::sys::WindowBackground);
  Next();
  EXPECT_EQ(steps, std::vector<std::string>{"Calculation"});
}

TEST_F(ExistingPlantTest, PackedBedAllowanceAndMinimumHeight) {
  // Packed beds keep 25 mm free: 1,975 mm fits into 2,000 mm, 1,976 mm does not.
  state.PlantConfig.AnionLayout = 0;
  struct Case {
    const char* vol;
    int failed;
    std::int16_t record;
  } cases[] = {{"1975", -1, 0}, {"1976", 2, 1}, {"700", 22, 0}};
  // FailedColumn tells the two faults apart: the bare column number for a bed that is too high, 20
  // plus the column for one that is too low, and -1 for none. So 1976 l gives 2 and 700 l gives
  // 22, and only the first is written to the warning store.
  for (const Case& c : cases) {
    Open();
    Vessel(2, "1200", "2000", c.vol);
    w.LblArea(2).SetCaption("1.00");
    Next();
    EXPECT_EQ(w.FailedColumn, c.failed) << c.vol;
    EXPECT_EQ(stores.ReadWarnFlag(w::SacFreeboardLow), c.record) << c.vol;
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

TEST_F(ExistingPlantTest, WorkingMixedBedComponentsBelow450mm) {
  state.PlantConfig.CationLayout = core::layout::WorkingMixedBed;
  state.PlantConfig.AnionLayout = 0;
  state.PlantConfig.CationRegenSys = core::regen::WorkingMixedBed;
  Open();
  EXPECT_EQ(w.Frame1(1).Caption(), "MB");
  // For a working mixed bed, column 1 is the vessel and the columns beside it hold the volumes of
  // its two resins, so the caption of column 0 changes to SBA.
  EXPECT_EQ(w.Frame1(0).Caption(), "SBA");
  Vessel(1, "1200", "2000", "");
  w.LblArea(1).SetCaption("1.00");
  w.TxtVol(0).SetText("600");
  w.TxtVol(2).SetText("400");
  w.TxtRefH(2).SetVisible(false);
  Next();
  // Both resins are measured on the area of column 1: 600 l and 400 l on 1.00 m2 stand 600 and 400
  // mm high, 1,000 mm together. The total fits into the vessel, but 400 is below 450, which gives
  // 20 + 1 = 21.
  EXPECT_EQ(w.LblMaxH(0).Caption(), "600");
  EXPECT_EQ(w.LblMaxH(2).Caption(), "400");
  EXPECT_EQ(w.LblMaxH(1).Caption(), "1,000");
  EXPECT_EQ(stores.ReadWarnFlag(w::MbFreeboardLow), 0);
  EXPECT_EQ(w.FailedColumn, 21);
  // A low height is a question, not a refusal: Yes goes on to the calculation with the volumes as
  // typed.
  backend.AnswerMessageBox(ui::mb::Yes, "450 mm");
  Next();
  EXPECT_EQ(Messages(), std::vector<int>{core::Msg::ResinHeightTooLow});
  EXPECT_EQ(steps, std::vector<std::string>{"Calculation"});
}

TEST_F(ExistingPlantTest, RetrofitAsksAboutALowResinHeightAtOnce) {
  state.RunState.DesignType = core::design_type::Retrofit;
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.AnionLayout = 0;
  state.PlantConfig.CationRegenSys = 3;
  state.PlantConfig.WacRegenSys = 3;
  Open();
  // In a retrofit the volume is a result and cannot be typed; the user gives the height instead.
  EXPECT_FALSE(w.TxtVol(0).Enabled());
  Vessel(0, "2000", "3000", "");
  Vessel(2, "2000", "3000", "");
  w.TxtRefH(0).SetText("700");
  // The question comes with the first press, as a retrofit has no separate checking press. 700 mm
  // lies under the 800 mm named in the message, and No puts the focus on the height box to be
  // corrected.
  backend.AnswerMessageBox(ui::mb::No, "800 mm");
  Next();
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(w.ActiveControl(), &w.TxtRefH(0));
  backend.AnswerMessageBox(ui::mb::Yes, "800 mm");
  Next();
  // The order matters: the volumes have to be worked out from the heights before the calculation
  // uses them.
  EXPECT_EQ(steps, (std::vector<std::string>{"Volumes", "Calculation"}));
}

TEST_F(ExistingPlantTest, CustomVesselsTooSmallForTheFlow) {
  state.RunState.DesignType = core::design_type::NewPlantCustomVessels;
  state.PlantConfig.AnionLayout = 4;
  flow = "160";
  Open();
  Vessel(2, "2000", "3000", "", "10");
  Vessel(4, "2000", "1900", "", "10");
  backend.AnswerMessageBox(ui::mb::OK);
  // Two answers are queued because one press reports both faults instead of stopping at the first.
  // The flow of 160 is too much for 3.08 m2, about 52 m3/h on each m2, and the cylinder of 1900 mm
  // is too short.
  backend.AnswerMessageBox(ui::mb::OK);
  Next();
  EXPECT_EQ(Messages(), (std::vector<int>{core::Msg::VesselTooSmallForFlow, core::Msg::VesselTooShortForMinDepth}));
  EXPECT_TRUE(steps.empty());
}

TEST_F(ExistingPlantTest, StandardVesselsArePickedOnePerVessel) {
  state.RunState.DesignType = core::design_type::NewPlantCustomVessels;
  state.RunState.CustomVesselMode = 1;
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.AnionLayout = 3;
  std::vector<core::ListEntry> entries;
  entries.push_back({{1.5, 1200, 0, 1.13, 2000, 1}, std::nullopt});
  entries.push_back({{3.0, 1600, 8, 1.95, 2500, 3}, std::nullopt});
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // list is complete on disk before the window reads it.
  std::ofstream(folder.Path() / "Std.smt", std::ios::binary) << core::VesselListFile::Encode(entries);
  Open();
  ASSERT_TRUE(w.Frame2.Visible());
  EXPECT_EQ(w.Combo1(0).ListCount(), 2);
  EXPECT_EQ(w.Label13(0).Caption(), "1.50");
  EXPECT_EQ(w.Label11.Caption(), "WAC");
  const char* order[] = {"WAC", "SAC", "WBA", "SBA"};
  for (int pick = 0; pick < 4; ++pick) {
    EXPECT_TRUE(w.Frame2.Visible()) << pick;
    // The picks alternate between the two entries, so WAC and WBA get the 1200 mm vessel and SAC
    // and SBA the 1600 mm one. A pick that landed in the wrong column would show in the diameters
    // below.
    w.Combo1(0).SetListIndex(pick % 2);
    w.CmdOkStdEq.UserClick();
    (void)order;
  }
  EXPECT_FALSE(w.Frame2.Visible());
  EXPECT_EQ(w.TxtDia(0).Text(), "1200");
  // A wall of 0 in the list becomes an empty box, not a "0".
  EXPECT_EQ(w.TxtWall(0).Text(), "");
  EXPECT_EQ(w.TxtDia(2).Text(), "1600");
  EXPECT_EQ(w.TxtWall(2).Text(), "8");
  EXPECT_EQ(w.Check1(2).Value(), 1);
  EXPECT_EQ(w.Check2(2).Value(), 1);
  EXPECT_EQ(w.TxtDia(3).Text(), "1200");
  EXPECT_EQ(w.TxtDia(5).Text(), "1600");
  // The list's own area is kept. Worked out from 1600 mm and a wall of 8 mm it would be 1.97, so
  // the entry's area must be put in after the diameter and wall, whose change sets the label.
  EXPECT_EQ(w.LblArea(5).Caption(), "1.95");
  // Change selection empties the columns and brings the panel back.
  w.CmdClear.UserClick();
  EXPECT_TRUE(w.Frame2.Visible());
  EXPECT_EQ(w.TxtDia(0).Text(), "");
  EXPECT_EQ(w.VesselsPicked, 0);
}

// Each Ok fills the next vessel column that the layouts show, the separate WBA of anion layout 6
// included; a series entry fills its cation column and the next anion column, and the panel
// goes only when every vessel has its entry.
TEST_F(ExistingPlantTest, StandardVesselsFillTheColumnsTheArrangementShows) {
  struct Case {
    const char* what;
    int cation, anion;
    bool series;
    std::vector<int> columns;  // filled, in turn
    int oks;
  } cases[] = {
      {"[WAC] [SAC] / [WBA] [SBA]", 3, 3, false, {0, 2, 3, 5}, 4},
      {"layered vessels", 4, 4, false, {1, 4}, 2},
      {"[SAC] / [WBA] [SBA]", 2, 3, false, {2, 3, 5}, 3},
      {"[WAC]", 1, 0, false, {0}, 1},
      {"[SAC] / [WBA] - [WBA SBA]", 2, 6, false, {2, 6, 4}, 3},
      {"no cation vessel", 0, 2, false, {5}, 1},
      {"series [SAC] / [SBA]", 2, 2, true, {2, 5}, 1},
      {"series [SAC] / [WBA]", 2, 1, true, {2, 3}, 1},
      {"series [SAC] / [WBA  SBA]", 2, 4, true, {2, 4}, 1},
      {"series [WAC] [SAC] / [WBA] [SBA]", 3, 3, true, {0, 3, 2, 5}, 2},
  };
  for (const Case& c : cases) {
    state.RunState.DesignType = core::design_type::NewPlantCustomVessels;
    state.RunState.CustomVesselMode = static_cast<std::int16_t>(c.series ? 2 : 1);
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.cation);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.anion);
    std::vector<core::ListEntry> entries;
    if (c.series) {
      // A series entry is a pair, the cation vessel first and the anion vessel second. The two
      // diameters differ so that a swap would be noticed.
      entries.push_back({{1.5, 1200, 0, 1.13, 2000, 11}, core::ListVessel{1.2, 1100, 0, 0.95, 2100, 12}});
    } else {
      entries.push_back({{1.5, 1200, 0, 1.13, 2000, 1}, std::nullopt});
    }
    std::ofstream(folder.Path() / "Std.smt", std::ios::binary | std::ios::trunc)
        << core::VesselListFile::Encode(entries);
    Open();
    // The panel must be there before each Ok and gone after the last, which fixes the number of
    // picks exactly. In series mode one Ok fills two columns, so four vessels need only two.
    for (int ok = 0; ok < c.oks; ++ok) {
      ASSERT_TRUE(w.Frame2.Visible()) << c.what << " " << ok;
      w.CmdOkStdEq.UserClick();
    }
    EXPECT_FALSE(w.Frame2.Visible()) << c.what;
    std::vector<int> filled;
    // The columns are scanned in the order they stand, with the separate WBA (6) ahead of column
    // 3. The scan tells which columns are filled, not when.
    for (int k : {0, 1, 2, 6, 3, 4, 5}) {
      if (!w.TxtDia(k).Text().empty()) filled.push_back(k);
    }
    std::vector<int> expected = c.columns;
    // Brings the expected columns into the same order as the scan, by ranking 6 between 2 and 3.
    // The series case {0, 3, 2, 5} becomes {0, 2, 3, 5}, so the comparison is about the set of
    // columns and not the turn in which they were filled.
    std::sort(expected.begin(), expected.end(), [](int a, int b) {
      auto rank = [](int k) { return k == 6 ? 3 : k < 3 ? k : k + 1; };
      return rank(a) < rank(b);
    });
    EXPECT_EQ(filled, expected) << c.what;
    if (c.series) {
      // The anion column takes the pair's anion vessel.
      EXPECT_EQ(w.TxtDia(c.columns[1]).Text(), "1100") << c.what;
      EXPECT_EQ(w.Check1(c.columns[1]).Value(), 1) << c.what;
    }
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

// Reading a list never creates it: a list that is gone leaves the panel empty and no file.
TEST_F(ExistingPlantTest, AMissingVesselListIsNotCreated) {
  state.RunState.DesignType = core::design_type::NewPlantCustomVessels;
  state.RunState.CustomVesselMode = 1;
  Open();
  EXPECT_EQ(w.Combo1(0).ListCount(), 0);
  EXPECT_EQ(w.FindStandardVessel(1), 0);
  // Ok on an empty list must be harmless as well, since it is a second place where the list could
  // be looked up and written.
  w.CmdOkStdEq.UserClick();
  // Both spellings are checked, because on a file system that tells upper from lower case they are
  // two different files.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Std.smt"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Std.SMT"));
}

TEST_F(ExistingPlantTest, SnapshotRestoresTheBoxesAsOpened) {
  Open();
  Vessel(2, "2000", "3000", "4000", "10");
  w.Check2(2).SetValue(1);
  w.Option4(1).SetValue(true);
  w.TxtCapa(3).SetText("1.2");
  core::SnapshotWriter out;
  w.WriteSnapshot(out);
  // The total-capacity boxes of the WAC and WBA columns stand in their columns and are not
  // part of the saved plant.
  for (int k : {0, 3, 6}) EXPECT_EQ(w.TxtCapa(k).Container(), &w.Frame1(k)) << k;
  // 1.2 was typed into TxtCapa(3) and into no other box, so finding it on a line of its own would
  // mean that the box was saved.
  for (const std::string& line : out.Lines()) EXPECT_NE(line, "1.2");
  state.RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;
  // The reader takes the lines straight from the writer, so the two must agree on the order of the
  // fields. The window was unloaded first, so that the values can only come from these lines.
  core::SnapshotReader in(out.Lines());
  w.RestoreSnapshot(in);
  EXPECT_EQ(w.LblStatus.Caption(), "Open");
  EXPECT_EQ(w.TxtDia(2).Text(), "2000");
  EXPECT_EQ(w.LblArea(2).Caption(), "3.08");
  EXPECT_EQ(w.Check2(2).Value(), 1);
  EXPECT_TRUE(w.Option4(1).Value());
  w.Show();  // a restored plant is locked until Unlock
  EXPECT_FALSE(w.TxtDia(2).Enabled());
  // The lock covers the saved vessel boxes only; the capacity boxes stay open because they are not
  // part of the stored plant.
  EXPECT_TRUE(w.TxtCapa(0).Enabled());
  EXPECT_EQ(w.TxtCapa(3).Text(), "");
  w.CmdUnlock.UserClick();
  EXPECT_TRUE(w.TxtDia(2).Enabled());
  // Unlocking also clears the "Open" status. While that status stands, a typed resin height does
  // not change the volume, so without this the columns could be edited but would not follow.
  EXPECT_EQ(w.LblStatus.Caption(), "");
}

TEST_F(ExistingPlantTest, GatheringPutsTheVesselsIntoTheSizeStore) {
  namespace z = core::StoSizVa;
  state.PlantConfig.CationLayout = 3;
  Open();
  Vessel(0, "1500", "2500", "2000", "6");
  Vessel(2, "2000", "3000", "4000", "10");
  w.TxtRefH(0).SetText("1200");
  w.Check2(2).SetValue(1);
  w.GatherInputs(core::GatherMode::ExistingVessels);
  // The store holds metres and cubic metres: 1500 mm becomes 1.5, a wall of 6 mm becomes 0.006 and
  // 4000 l become 4.0.
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(z::WacDiameter), 1.5);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(7), 0.006);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(z::SacCylHeight), 3.0);
  // The area is taken as shown, rounded to 3.08, and not worked out again as 3.0791; the exact
  // comparison would notice the difference.
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(z::SacArea), 3.08);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(z::SacResinVolume), 4.0);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(z::WacRefHeight), 1.2);
  // The vessel type comes from the two ticks of the column: Check2 alone gives 2 and no tick gives
  // 0.
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(z::SacVesselType), 2);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(z::WacVesselType), 0);
}

}  // namespace
}  // namespace plz::input
