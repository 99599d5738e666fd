/*
 * Runs whole calculations in the headless program and checks what they leave behind in flags,
 * stores, windows and messages. The fixture starts the program in a temporary folder, sets up one
 * cation and one anion unit and swaps their design steps for lambdas that append to ran, which
 * shows the units that ran and their order. Tests start a run by menu command or by a Calculation
 * method and then read the state. An answer to a message box is queued before the call that opens
 * it. Cases inside one test share the program and must reset what they change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/Calculation.h"
#include "app/Program.h"
#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/inputs/LayoutInputs.h"
#include "core/inputs/RegenInputs.h"
#include "core/inputs/ResinInputs.h"
#include "support/HeadlessUi.h"
#include "support/NoOpSteps.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"

namespace plz::core {
// The records as a failed comparison shows them.
void PrintTo(const LayoutInputs& r, std::ostream* os) {
  // An absent choice prints as none and an empty text as a pair of quotes, since the two are
  // different values in a comparison.
  for (const auto* list : {&r.CationVessel, &r.CationInert, &r.CationSystem, &r.AnionSystem, &r.AnionInert,
                           &r.AnionVessel, &r.Polishing, &r.WacSystem, &r.WbaSystem})
    *os << (*list ? "\"" + **list + "\"" : std::string("none")) << ' ';
  *os << r.Scavenger << ' ' << r.PolishRegeneration << ' ' << r.ReadyToUse;
}
void PrintTo(const RegenInputs& r, std::ostream* os) {
  for (int group : {r.Acid, r.CausticTemperature, r.Neutralization, r.RegenerationMode, r.CationCompaction,
                    r.AnionCompaction, r.Rinse, r.RegenerationWater, r.BrineWater})
    *os << group << ' ';
  for (const std::string& box : r.Concentrations) *os << '"' << box << "\" ";
  for (const std::string& box : r.Water) *os << '"' << box << "\" ";
}
void PrintTo(const ResinInputs& r, std::ostream* os) {
  for (const auto* list : {&r.Sac, &r.Wac, &r.Sba, &r.Wba, &r.Scavenger})
    *os << (*list ? "\"" + **list + "\"" : std::string("none")) << ' ';
  *os << r.SacForm << ' ' << r.SbaForm;
}
}  // namespace plz::core

namespace plz::app {
namespace {

// A demineralisation line (one SAC, one SBA) whose resins are built; the unit designs are
// recorded instead of calculated.
class CalculationTest : public ::testing::Test {
 protected:
  CalculationTest() {
    test::ReportScriptFailures(backend);
    core::DesignState& s = program->App().State();
    s.RunState.ProcessCode = core::process::Demineralisation;
    s.RunState.DesignType = core::design_type::NewPlant;
    // Layout 2 on both sides selects the SAC and the SBA column, so a full pass records exactly
    // these two names.
    s.PlantConfig.CationLayout = 2;
    s.PlantConfig.AnionLayout = 2;
    s.PlantConfig.ResinsBuilt = core::FlagTrue;
    s.PlantInput.RunTime = 12;
    design::DesignSteps& steps = calc.Steps();
    // A run clears CalcRunning before it returns, so the flags are copied while the design is
    // under way.
    steps.DesignSacColumn = [this](design::DesignContext& ctx) {
      ran.push_back("SAC");
      runningInDesign = core::IsSet(ctx.State.RunState.CalcRunning);
      askedInDesign = core::IsSet(ctx.State.RunState.AskDesignParams);
    };
    steps.DesignSbaColumn = [this](design::DesignContext&) { ran.push_back("SBA"); };
    // The stubbed designs leave nothing to regenerate or balance.
    steps.CalcRegeneration = steps.BalanceRegenerantWastes = [](design::DesignContext&) {};
  }

  core::DesignState& State() { return program->App().State(); }
  core::WorkingStores& Stores() { return program->App().Stores(); }
  ui::CommandButton& Navig(int button) { return program->App().Project().Navigation().CmdNavig(button); }
  bool Command(const char* name) { return program->App().Shell().RunCommand(name); }

  // The order of the members matters: the folder is there before the program starts in it and
  // outlives it, and backend and calc are references into the program.
  test::TempFolder tmp;
  std::unique_ptr<Program> program = std::make_unique<Program>(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
  Calculation& calc = program->Calc();
  std::vector<std::string> ran;
  bool runningInDesign = false;
  bool askedInDesign = false;
};

// The values written first stand for leftovers of an earlier run. A new calculation must make them
// read as 0 again, even with the custom-edit flags set.
TEST_F(CalculationTest, CalculateAsksTheParametersAgainFromEmptyStores) {
  core::WorkingStores& stores = Stores();
  stores.WriteRegenValue(5, 12);
  stores.WriteCustomValue(20, 3);
  stores.WriteWarnFlag(core::StoWarn::WbaRegenRatioLow, 1);
  State().CustomEdit.Regen = core::FlagTrue;
  State().CustomEdit.Design = core::FlagTrue;
  program->Water().FeedWater().Show();
  ASSERT_TRUE(Command("Mnu_popup_StartCalcNew"));
  EXPECT_EQ(ran, (std::vector<std::string>{"SAC", "SBA"}));
  // These two were recorded inside the design step; the checks after them see the state when the
  // run is over and CalcRunning is off again.
  EXPECT_TRUE(runningInDesign);
  EXPECT_TRUE(askedInDesign);
  const core::RunState& run = State().RunState;
  EXPECT_FALSE(core::IsSet(run.CalcRunning));
  EXPECT_FALSE(core::IsSet(run.KeepSameData));
  EXPECT_TRUE(core::IsSet(run.InputsUnloaded));
  EXPECT_FALSE(program->Water().FeedWater().Loaded());
  EXPECT_EQ(stores.ReadRegenValue(5), 0);
  EXPECT_EQ(stores.ReadCustomValue(20), 0);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::WbaRegenRatioLow), 0);
  EXPECT_TRUE(Navig(core::nav::CalculateSame).Enabled());
  EXPECT_TRUE(Navig(core::nav::Calculate).Enabled());
  EXPECT_EQ(program->App().Ui().ScreenMousePointer(), ui::pointer::Default);
}

TEST_F(CalculationTest, CalculateSameReusesTheGatheredInputsAndTheStoredParameters) {
  // The first run gathers the inputs and leaves askedInDesign true, so the false expected below
  // must come from the second run. The stored values are written after it because a new
  // calculation would clear them.
  ASSERT_TRUE(Command("Mnu_popup_StartCalcNew"));
  program->App().Records().SacDesign.ParamsKnown = core::FlagTrue;
  Stores().WriteRegenValue(core::StoRegVa::SacAcidDosage, 80);
  Stores().WriteRegenValue(7, 1.5);
  State().CustomEdit.Design = core::FlagTrue;
  ran.clear();
  ASSERT_TRUE(Command("Mnu_popup_StartCalcSame"));
  EXPECT_EQ(ran, (std::vector<std::string>{"SAC", "SBA"}));
  EXPECT_FALSE(askedInDesign);
  EXPECT_TRUE(core::IsSet(State().RunState.KeepSameData));
  EXPECT_FALSE(core::IsSet(program->App().Records().SacDesign.ParamsKnown));
  // The parameters of the units and, with a custom design pending, the regeneration results stay.
  EXPECT_EQ(Stores().ReadRegenValue(core::StoRegVa::SacAcidDosage), 80);
  EXPECT_EQ(Stores().ReadRegenValue(7), 1.5);
  EXPECT_FALSE(program->Water().FeedWater().Loaded());  // the inputs were not read again
}

TEST_F(CalculationTest, AFailingUnitDesignEndsTheRunAndLeavesTheNavigationUsable) {
  // The error stands for a calculation failure inside a unit design. It must end in one message
  // box that quotes its text and must not escape from the command.
  calc.Steps().DesignSacColumn = [](design::DesignContext&) { throw core::CalcError("Division by zero"); };
  backend.AnswerMessageBox(ui::mb::OK, std::string(Calculation::kStoppedText));
  ASSERT_TRUE(Command("Mnu_popup_StartCalcNew"));
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_NE(backend.MessageBoxes()[0].Request.Prompt.find("Division by zero"), std::string::npos);
  EXPECT_FALSE(core::IsSet(State().RunState.CalcRunning));
  EXPECT_EQ(program->App().Ui().ScreenMousePointer(), ui::pointer::Default);
  EXPECT_EQ(calc.FailedRuns(), 1);
  // The feed-water step opens again.
  program->App().Project().ShowNavigation(0);
  program->App().Project().SetNavigation(core::nav::FeedWater, true);
  Navig(core::nav::FeedWater).UserClick();
  EXPECT_TRUE(program->Water().FeedWater().IsShown());
}

TEST_F(CalculationTest, ARerunRequestRestartsTheRunAFewTimesAtMost) {
  int asked = 0;
  // The hook answers yes to its first two questions and no to the third: three passes of two units
  // each give the 6 entries.
  calc.Steps().RerunRequested = [&asked](design::DesignContext&) { return ++asked <= 2; };
  calc.StartCalcNew();
  EXPECT_EQ(ran.size(), 6u);  // the first run and two restarts
  EXPECT_EQ(Stores().ReadWarnFlag(core::StoWarn::DesignLoopNotSettled), 0);

  ran.clear();
  // A hook that never stops asking is cut off after kMaxRestarts. The count is two units for the
  // first pass and two for each restart, and the warning tells this end from a run that settled,
  // where it stayed 0.
  calc.Steps().RerunRequested = [](design::DesignContext&) { return true; };
  calc.StartCalcNew();
  EXPECT_EQ(ran.size(), 2u * (1 + Calculation::kMaxRestarts));
  EXPECT_EQ(Stores().ReadWarnFlag(core::StoWarn::DesignLoopNotSettled), 1);
  EXPECT_FALSE(core::IsSet(State().RunState.CalcRunning));
  EXPECT_TRUE(Navig(core::nav::Calculate).Enabled());
}

TEST_F(CalculationTest, APendingResultEditNeitherReadsTheInputsNorMarksTheRun) {
  // With an edit pending the units are designed but the run is not marked, so the flag seen inside
  // the SAC step stays false.
  State().CustomEdit.Pending = core::FlagTrue;
  calc.RunNewDesignCalculation();
  EXPECT_EQ(ran, (std::vector<std::string>{"SAC", "SBA"}));
  EXPECT_FALSE(runningInDesign);
  EXPECT_FALSE(core::IsSet(State().RunState.SnapshotSaved));  // nothing was gathered

  State().CustomEdit.Pending = core::FlagFalse;
  // Marks the input windows as not unloaded, so that the second call gathers the inputs, which
  // SnapshotSaved then shows.
  State().RunState.InputsUnloaded = core::FlagFalse;
  calc.RunNewDesignCalculation();
  EXPECT_TRUE(runningInDesign);
  EXPECT_TRUE(core::IsSet(State().RunState.SnapshotSaved));
}

// FullReSultOk must be respected by both entry points, so each is called once with the design type
// that belongs to it. An empty ran shows that no unit was designed.
TEST_F(CalculationTest, SavedResultsSkipTheDispatcher) {
  program->Water().Main().FullReSultOk = core::FlagTrue;
  calc.RunNewDesignCalculation();
  EXPECT_TRUE(ran.empty());
  State().RunState.DesignType = core::design_type::Evaluation;
  calc.RunExistingPlantCalculation();
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(core::IsSet(State().RunState.CalcRunning));
}

// Each case names a process and whether the feed-water and the layout window must be closed for
// it; of the three, only DiPolishing leaves the feed water open. Both windows are loaded anew per
// case, so a closed one is the work of that pass.
TEST_F(CalculationTest, UnloadingTheInputsFollowsTheProcess) {
  struct Case {
    int process;
    bool feedWater, layout;
  } cases[] = {{core::process::Demineralisation, true, true},
               {core::process::DiPolishing, false, true},
               {core::process::PlatingRinse, true, true}};
  for (const Case& c : cases) {
    State().RunState.ProcessCode = static_cast<std::int16_t>(c.process);
    program->Water().FeedWater().Load();
    program->ChoiceLayout().Window().Load();
    calc.UnloadInputWindows();
    EXPECT_EQ(!program->Water().FeedWater().Loaded(), c.feedWater) << c.process;
    EXPECT_EQ(!program->ChoiceLayout().Window().Loaded(), c.layout) << c.process;
    EXPECT_TRUE(core::IsSet(State().RunState.InputsUnloaded));
    EXPECT_FALSE(core::IsSet(State().RunState.ProgramUnload));
    // A feed-water window left open by this case is closed by hand, with ProgramUnload on only for
    // that moment, because the next case expects the flag to be off.
    if (program->Water().FeedWater().Loaded()) {
      State().RunState.ProgramUnload = core::FlagTrue;
      program->Water().FeedWater().Unload();
      State().RunState.ProgramUnload = core::FlagFalse;
    }
  }
}

// The calculation closes the input windows; their pages then give what the windows showed when it
// started, from the working snapshot, without opening them again.
TEST_F(CalculationTest, TheInputPagesHoldTheChoicesOfTheCalculationOnceTheWindowsAreClosed) {
  core::InputBook& book = program->App().Context().Entries;
  input::Frm_ChoiceLaYout& layout = program->ChoiceLayout().Window();
  layout.Show();
  layout.LstSysCat.SetListIndex(input::Sys::CoCurrent);
  layout.LstVesCat.SetListIndex(input::CatVes::Sac);
  layout.LstSysAn.SetListIndex(input::Sys::PackedBed);
  layout.LstVesAn.SetListIndex(input::AnVes::Sba);
  input::Frm_ReGenPaRam& regen = program->RegenParam().Window();
  regen.Load();
  regen.Option1(1).SetValue(true);
  regen.Option7(1).SetValue(true);
  regen.Text1(input::Frm_ReGenPaRam::Naoh).SetText("4.5");
  program->ResinChoice().Window().Load();
  const core::LayoutInputs shownLayout = book.Layout.Get();
  const core::RegenInputs shownRegen = book.Regen.Get();
  const core::ResinInputs shownResin = book.Resin.Get();
  // Guards against an empty comparison: if the pages held nothing here, equality after the run
  // would prove little.
  ASSERT_TRUE(shownLayout.CationSystem && shownLayout.AnionVessel);
  ASSERT_EQ(shownRegen.Acid, 1);
  ASSERT_EQ(shownRegen.Concentrations[input::Frm_ReGenPaRam::Naoh], "4.5");
  ASSERT_TRUE(shownResin.Sac);

  ASSERT_TRUE(Command("Mnu_popup_StartCalcNew"));
  ASSERT_FALSE(layout.Loaded());
  // Held is asked while the windows are closed, and the last check makes sure that asking did not
  // load the layout window again.
  EXPECT_EQ(book.Layout.Held(), shownLayout);
  EXPECT_EQ(book.Regen.Held(), shownRegen);
  EXPECT_EQ(book.Resin.Held(), shownResin);
  EXPECT_FALSE(layout.Loaded());
}

TEST_F(CalculationTest, EditResultsNeedsASavedSectionOfAKnownKind) {
  const std::filesystem::path file = tmp / "saved.plz";
  {
    // The inner block closes the stream so that the whole file is written before the command reads
    // it.
    std::ofstream out(file, std::ios::binary);
    out << "Softening\r\nRef\r\na\r\nb\r\nc\r\n1\r\nDESIGN_RESULT\r\n\r\n";
  }
  program->App().Project().File().NameofFiLe = file.string();
  State().RunState.ProcessCode = core::process::Softening;
  backend.AnswerMessageBox(ui::mb::OK);
  ASSERT_TRUE(Command("Mnu_popup_DisPlayReSult"));
  EXPECT_EQ(test::MessageNumbers(backend), (std::vector<int>{core::Msg::OldFileNoEditResults}));
  EXPECT_TRUE(core::IsSet(program->Water().Main().FullReSultOk));
  EXPECT_TRUE(ran.empty());

  // Demineralisation accepts any kind: the saved results are shown without calculating.
  State().RunState.ProcessCode = core::process::Demineralisation;
  ASSERT_TRUE(Command("Mnu_popup_DisPlayReSult"));
  // The list of boxes grows over the whole test, so a count of 1 means that this second command
  // opened none.
  EXPECT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(core::IsSet(State().RunState.EditSavedResults));
}

TEST_F(CalculationTest, ADifferentFeedWaterEvaluatesTheDesignJustMadeAsAnExistingPlant) {
  State().RunState.ProjectSaved = core::FlagTrue;
  // The gross flow of the finished design must turn up as the net flow of the existing plant,
  // which the second half checks with the same 104.5.
  Stores().WriteRegenValue(core::StoRegVa::GrossFlowRate, 104.5);
  // While a run waits in a dialog only the mode changes.
  State().RunState.CalcRunning = core::FlagTrue;
  ASSERT_TRUE(Command("mnu_popup_CalcDiffWater"));
  EXPECT_TRUE(core::IsSet(State().RunState.ChangeWater));
  EXPECT_EQ(State().RunState.DesignType, core::design_type::NewPlant);
  EXPECT_FALSE(program->Water().FeedWater().IsShown());

  State().RunState.CalcRunning = core::FlagFalse;
  ASSERT_TRUE(Command("mnu_popup_CalcDiffWater"));
  // Only now, with no run in progress, does the command switch the design type, carry the flow
  // over and open the feed-water window.
  EXPECT_EQ(State().RunState.DesignType, core::design_type::Evaluation);
  EXPECT_EQ(State().PlantInput.NetFlow, 104.5);
  EXPECT_EQ(State().RegenInput.Neutralisation, 0);
  EXPECT_TRUE(program->Water().FeedWater().IsShown());
}

TEST_F(CalculationTest, AnExistingPlantRunMarksTheVesselsOfItsLayoutsForTheScan) {
  namespace w = core::StoWarn;
  const std::int16_t flags[] = {w::StdVesselWac, w::StdVesselLbc, w::StdVesselSac,
                                w::StdVesselWba, w::StdVesselLba, w::StdVesselSba};
  // Each case pairs two layouts with the flags they must raise. Layout 1 marks the weak resin
  // vessels, 2 the strong ones and 3 both; cation layout 4 marks LBC and anion layout 5 marks LBA.
  // The last case uses 9 on both sides, for which no vessel is marked.
  struct Case {
    int cation, anion;
    std::vector<std::int16_t> set;
  } cases[] = {
      {1, 1, {w::StdVesselWac, w::StdVesselWba}},
      {2, 2, {w::StdVesselSac, w::StdVesselSba}},
      {3, 3, {w::StdVesselWac, w::StdVesselSac, w::StdVesselWba, w::StdVesselSba}},
      {4, 5, {w::StdVesselLbc, w::StdVesselLba}},
      {9, 9, {}},
  };
  State().RunState.DesignType = core::design_type::Evaluation;
  // The marks come before the evaluations, which without resin models would stop every run.
  calc.Steps() = plz::test::NoOpSteps();
  for (const Case& c : cases) {
    Stores().ClearWarnFlags();
    State().PlantConfig.CationLayout = static_cast<std::int16_t>(c.cation);
    State().PlantConfig.AnionLayout = static_cast<std::int16_t>(c.anion);
    calc.RunExistingPlantCalculation();
    // All six flags are read for each case, which also catches a vessel marked by mistake.
    for (std::int16_t flag : flags) {
      const bool expected = std::find(c.set.begin(), c.set.end(), flag) != c.set.end();
      EXPECT_EQ(Stores().ReadWarnFlag(flag), expected ? 1 : 0) << c.cation << "/" << c.anion << " flag " << flag;
    }
    EXPECT_FALSE(core::IsSet(State().RunState.CalcRunning));
  }
}

TEST_F(CalculationTest, TheHostAnswersThroughTheMessageRoutine) {
  backend.AnswerMessageBox(ui::mb::Yes);
  // The answer comes back as the text of the button's number: Yes is 6.
  EXPECT_EQ(calc.Host().ShowMessage(core::Msg::IonicLoadTooLowIncreaseTime), "6");
  EXPECT_EQ(calc.Host().LastMessageNumber(), core::Msg::IonicLoadTooLowIncreaseTime);
  State().RunState.KeepSameData = core::FlagTrue;
  EXPECT_TRUE(calc.Host().KeepSameData());
  // No custom diameters while none were entered.
  EXPECT_FALSE(calc.Host().CustomStageDiameter(1).has_value());
}

// The values a design quotes reach the text of its message, and only that box's.
TEST_F(CalculationTest, TheValuesADesignQuotesAreInTheMessageText) {
  struct Case {
    int number;
    std::vector<std::pair<std::string, std::string>> values;
    bool us;
    std::string line;
  };
  // The leakage message appears three times because its text depends on two settings: once in
  // metric units, once in US units and once with co-current regeneration, which has a sentence of
  // its own.
  const Case cases[] = {
      {core::Msg::ConductivityNotAchieved,
       {{"Conductivity", "2.01"}},
       false,
       "Expected conductivity = 2.01 microsiemens/cm"},
      {core::Msg::HardnessLeakNotAchieved,
       {{"LeakTH", "0.012"}, {"LeakTHLow", "0.009"}, {"LeakTHHigh", "0.015"}},
       false,
       "Expected hardness leakage = 0.012 meq/l\nThe estimated hardness leakage will lie between 0.009 and 0.015"},
      {core::Msg::HardnessLeakNotAchieved,
       {{"LeakTH", "0.60"}, {"LeakTHLow", "0.45"}, {"LeakTHHigh", "0.75"}},
       true,
       "Expected hardness leakage = 0.60 ppm as CaCO3\nThe estimated hardness leakage will lie between 0.45 and 0.75"},
      {core::Msg::HardnessLeakNotAchieved,
       {{"LeakTH", "0.60"}, {"LeakTHLow", "0.45"}, {"LeakTHHigh", "0.75"}},
       false,
       "With co-current regeneration the estimated leakage will lie between 0.45 and 0.75"},
      {core::Msg::SacFlowRateHigh, {{"SpecificFlow", "62.5"}}, false, "is equal to 62.5 Bv/h"},
  };
  for (const Case& c : cases) {
    State().UnitSystem.Metric = core::ToFlag(!c.us);
    // The regeneration system follows from the expected sentence: 5 for the co-current wording, 3
    // for the others.
    State().PlantConfig.CationRegenSys = c.line.starts_with("With co-current") ? 5 : 3;
    backend.AnswerMessageBox(ui::mb::No);
    calc.Host().ShowMessageQuoting(c.number, c.values);
    std::string shown = backend.MessageBoxes().back().Request.Prompt;
    // Carriage returns are removed one by one, so that an expected text with a bare line feed also
    // matches a prompt that uses both characters.
    for (auto at = shown.find('\r'); at != std::string::npos; at = shown.find('\r')) shown.erase(at, 1);
    const std::string& wanted = c.line;
    EXPECT_NE(shown.find(wanted), std::string::npos) << shown;
    // Shown again without values: the figures of the last box are gone.
    backend.AnswerMessageBox(ui::mb::No);
    calc.Host().ShowMessage(c.number);
    // Looks for the first quoted figure of the case, such as 2.01 in the first one.
    EXPECT_EQ(backend.MessageBoxes().back().Request.Prompt.find(c.values[0].second), std::string::npos);
  }
}

}  // namespace
}  // namespace plz::app
