/*
 * Runs the full program headless and follows a project from start to close: New Project entries,
 * the quick selection window, the navigation window and the placement of windows on screen.
 * Closing is the central step, as starting a project, going back to quick selection and a
 * confirmed exit all pass through the same reset of stores, state, menus and panels. Windows of
 * other subsystems are replaced by StubWindow forms, which the program finds by name. Questions
 * must be answered in the backend before the action that raises them, since the calls run to their
 * end without a user.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/Codes.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "resins/PelBSR.h"
#include "results/ResultBook.h"
#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "shell/Project.h"
#include "support/HeadlessUi.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace plz;
using namespace plz::shell;

namespace {

// A window of a later subsystem: it counts its loads and refuses an unload that program code
// did not ask for, as the project windows do.
class StubWindow : public ui::Form {
 public:
  // Takes the name of the window it stands in for. The members below are built before this body
  // runs, so the tab control can be set up and the handlers can refer to the counters.
  StubWindow(ui::Ui& ui, std::string name, const core::DesignState& state) : Form(ui, std::move(name)), state_(state) {
    SSTab1.SetTabs(4);
    On().Load = [this] {
      ++loads;
      // Keeps the process code at the moment of loading, which shows whether the code was set
      // before the window was opened.
      processAtLoad = state_.RunState.ProcessCode;
    };
    On().Unload = [this](bool& cancel) {
      // Setting cancel keeps the window loaded. Only while ProgramUnload is set does an unload go
      // through.
      if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
    };
  }
  ui::TabControl& SSTab1 = Add<ui::TabControl>("SSTab1");
  ui::Label& LblStatus = Add<ui::Label>("LblStatus");
  int loads = 0;
  // The value -1 marks a window that was not loaded yet, since 0 is a real state of the process
  // code.
  int processAtLoad = -1;

 private:
  // Held by reference, so the handlers see the state as it is when they run.
  const core::DesignState& state_;
};

// Gives an empty path when PLZ_DATA_DIR is not set; getenv returns null then, from which no path
// may be built.
fs::path DataDir() {
  const char* d = std::getenv("PLZ_DATA_DIR");
  return d ? fs::path(d) : fs::path();
}

// One complete program per test. The application is declared after the folder and the result book
// it uses, so it is destroyed before them. The accessors return references into it, and a change
// made through them acts on the running program.
class ProjectTest : public ::testing::Test {
 protected:
  // Runs after the application member is built, so its backend exists here.
  ProjectTest() { test::ReportScriptFailures(backend()); }

  // The pointer is set because the application was given no backend of its own.
  ui::HeadlessBackend& backend() { return *app.Headless(); }
  Project& project() { return app.Project(); }
  Frm_MaiN& main() { return app.Shell().Main(); }
  core::DesignState& state() { return app.State(); }
  core::WorkingStores& stores() { return app.Stores(); }
  // Registers a stub under a window name of the program, with the live state of this application.
  StubWindow& Stub(const std::string& name) { return app.Ui().AddForm<StubWindow>(name, app.State()); }
  std::string Panel(const char* key) { return main().StatusBar2.PanelAt(std::string(key)).Text; }
  // A text in the ProgStep panel is enough for the program to regard a project as open and to ask
  // before closing it.
  void OpenSomeProject() { main().StatusBar2.SetPanelText("ProgStep", "Water demineralization"); }
  int MessagesShown() { return static_cast<int>(app.Headless()->MessageBoxes().size()); }
  // Queues the answer for the question whose text contains these words. Call it before the action
  // that closes the project.
  void AnswerCaution(int answer) { backend().AnswerMessageBox(answer, "will close the current project"); }
  void ClickMenu(std::string_view name) { main().Mnu(name).UserClick(); }

  test::TempFolder tmp;
  results::ResultBook book;
  Application app{{tmp / "plenzo", DataDir()}, book};
};

// ---- Close Project ----

TEST_F(ProjectTest, CloseRefusedKeepsTheProjectAndAsksAgainNextTime) {
  OpenSomeProject();
  main().StatusBar2.SetPanelText("DesTyp", "NPD");
  // Writes one value into each kind of store, so that a partial reset before the answer would be
  // noticed.
  stores().WriteRegenValue(120, 4.5);
  stores().WriteSizeValue(3, 1.2);
  stores().WriteWarnFlag(7, 1);
  state().RunState.DesignType = 1;
  state().PlantConfig.CationLayout = 3;
  project().Navigation().Show();

  AnswerCaution(ui::mb::No);
  // On No the call returns false, and nothing may have changed: not the panels, the stores, the
  // codes or the open navigation window.
  EXPECT_FALSE(project().CloseProject(false));
  EXPECT_EQ(Panel("ProgStep"), "Water demineralization");
  EXPECT_EQ(Panel("DesTyp"), "NPD");
  EXPECT_EQ(stores().ReadRegenValue(120), 4.5);
  EXPECT_EQ(stores().ReadSizeValue(3), 1.2);
  EXPECT_EQ(stores().ReadWarnFlag(7), 1);
  EXPECT_EQ(state().RunState.DesignType, core::design_type::NewPlant);
  EXPECT_EQ(state().PlantConfig.CationLayout, core::cation_layout::WacSac);
  EXPECT_TRUE(project().Navigation().IsShown());

  AnswerCaution(ui::mb::Yes);
  EXPECT_TRUE(project().CloseProject(false));
  // One question for each attempt: the earlier No is not remembered.
  EXPECT_EQ(MessagesShown(), 2);
  EXPECT_EQ(Panel("ProgStep"), "");
}

TEST_F(ProjectTest, CloseResetsTheStoresTheStateAndTheMainWindow) {
  OpenSomeProject();
  main().StatusBar2.SetPanelText("DesTyp", "EPE");
  main().StatusBar2.SetPanelText("FileNow", "plant.plz");
  // Each record holds its own number, so the edges of the cleared range are visible: 101 to 155
  // become 0, while 100 and 156 keep their values.
  for (std::int16_t r = 1; r <= 160; ++r) stores().WriteRegenValue(r, r);
  for (std::int16_t r = 1; r <= 70; ++r) stores().WriteSizeValue(r, r);
  stores().WriteWarnFlag(81, 1);
  stores().WriteWarnFlag(core::StoWarn::CostEvaluationDone, 1);
  stores().WriteCustomValue(59, 2);
  resins::ResinEnv env;
  // The resin works on the stores and state of this application; the slot takes ownership of it
  // through the unique_ptr.
  env.state = &app.State();
  env.stores = &app.Stores();
  app.ResinSlots().Wba = design::ResinSlot(std::make_unique<resins::PelBSR>(env));
  core::RunState& run = state().RunState;
  run.DesignType = 3;
  run.ResultsShown = core::FlagTrue;
  run.EditSavedResults = core::FlagTrue;
  run.CustomVesselMode = 2;
  run.ChangeWater = core::FlagTrue;
  run.AskDesignParams = core::FlagFalse;
  state().FeedWater.TempC = 25;
  // Starts from a blank configuration, then gives a nonzero code to the settings that the close
  // has to bring back to 0.
  state().PlantConfig = {};
  state().PlantConfig.CationLayout = 4;
  state().PlantConfig.AnionLayout = 2;
  state().PlantConfig.PolishLayout = 1;
  state().PlantConfig.ScavengerPos = core::scavenger::InFront;
  state().PlantConfig.CationInert = 1;
  state().PlantConfig.AnionInert = 1;
  state().PlantConfig.ResinsBuilt = core::FlagTrue;
  state().CustomEdit.Design = core::FlagTrue;
  state().CustomEdit.Diameters = core::FlagTrue;
  project().File() = {true, "ref", "plant.plz", "a description", "master.k0", true, {"Grade SAC 1"}};
  main().Plzbar.SetButtonVisible("FeedWater", true);
  // Puts the menus into the opposite of the state expected after the close, so that an entry the
  // close forgets is found.
  for (const char* m :
       {"mnu_Metric", "Mnu_NonMetric", "mnu_UtiLiTies", "Mnu_DefoChange", "mnu_Save", "mnu_FeedWater"}) {
    main().Mnu(m).SetEnabled(std::string_view(m) == "mnu_Save" || std::string_view(m) == "mnu_FeedWater");
  }

  AnswerCaution(ui::mb::Yes);
  // Continuing after a refused close would report each reset below as a separate failure.
  ASSERT_TRUE(project().CloseProject(false));

  for (std::int16_t r = 101; r <= 155; ++r) EXPECT_EQ(stores().ReadRegenValue(r), 0) << r;
  EXPECT_EQ(stores().ReadRegenValue(100), 100);  // the next Calculate clears 1 to 100
  EXPECT_EQ(stores().ReadRegenValue(156), 156);
  for (std::int16_t r = 1; r <= 69; ++r) EXPECT_EQ(stores().ReadSizeValue(r), 0) << r;
  EXPECT_EQ(stores().ReadWarnFlag(81), 0);
  EXPECT_EQ(stores().ReadWarnFlag(core::StoWarn::CostEvaluationDone), 0);
  EXPECT_EQ(stores().ReadCustomValue(59), 0);
  EXPECT_TRUE(app.ResinSlots().Wba.Empty());

  EXPECT_EQ(run.DesignType, core::design_type::None);
  EXPECT_FALSE(core::IsSet(run.ResultsShown));
  // The close sets this flag to get the project windows unloaded and must clear it again, or the
  // user could close such windows later.
  EXPECT_FALSE(core::IsSet(run.ProgramUnload));
  EXPECT_FALSE(core::IsSet(run.EditSavedResults));
  EXPECT_FALSE(core::IsSet(run.ChangeWater));
  EXPECT_TRUE(core::IsSet(run.AskDesignParams));
  EXPECT_EQ(run.CustomVesselMode, core::custom_vessels::None);
  EXPECT_EQ(state().FeedWater.TempC, 0);
  const core::PlantConfig& c = state().PlantConfig;
  EXPECT_EQ(c.CationLayout + c.AnionLayout + c.PolishLayout + c.ScavengerPos + c.CationInert + c.AnionInert, 0);
  EXPECT_FALSE(core::IsSet(c.ResinsBuilt));
  EXPECT_FALSE(core::IsSet(state().CustomEdit.Design));
  // The diameters flag survives the close, unlike the design flag beside it.
  EXPECT_TRUE(core::IsSet(state().CustomEdit.Diameters));
  EXPECT_FALSE(project().File().FileName_Entered);
  EXPECT_EQ(project().File().NameofFiLe, "");
  EXPECT_EQ(project().File().UserFileDescri, "");  // a description never outlives its project
  EXPECT_TRUE(project().File().UnheldResins.empty());
  EXPECT_FALSE(project().File().BoundToMaster);

  EXPECT_EQ(Panel("ProgStep"), "");
  EXPECT_EQ(Panel("DesTyp"), "");
  EXPECT_EQ(Panel("FileNow"), "");
  EXPECT_FALSE(main().Plzbar.ButtonAt("FeedWater").Visible);
  EXPECT_FALSE(main().Mnu("Mnu_popup_PlantDescri").Visible());
  for (const char* m : {"mnu_Metric", "Mnu_NonMetric", "mnu_UtiLiTies", "Mnu_DefoChange", "Mnu_CreateDefoWaTer"}) {
    EXPECT_TRUE(main().Mnu(m).Enabled()) << m;
  }
  for (const char* m : {"mnu_Save", "Mnu_SaveAs", "mnu_FeedWater", "mnu_OrgLoad", "Mnu_PrntDesignResult",
                        "Mnu_popup_FeedWater", "Mnu_popup_StartCalcNew"}) {
    EXPECT_FALSE(main().Mnu(m).Enabled()) << m;
  }
}

TEST_F(ProjectTest, CloseWithoutAProjectAsksNothingAndTwiceLeavesTheSameState) {
  stores().WriteRegenValue(101, 1);
  EXPECT_TRUE(project().CloseProject(false));
  // Without an open project the stores are still cleared; only the question is left out.
  EXPECT_EQ(stores().ReadRegenValue(101), 0);
  EXPECT_TRUE(project().CloseProject(false));
  EXPECT_EQ(MessagesShown(), 0);
  EXPECT_EQ(state().RunState.DesignType, core::design_type::None);
  // Closing must not load the navigation window merely to disable its buttons.
  EXPECT_FALSE(project().Navigation().Loaded());
}

TEST_F(ProjectTest, ConfirmedCloseAsksNothing) {
  OpenSomeProject();
  // The argument says that the user has already agreed, so an open project is closed without a
  // question.
  EXPECT_TRUE(project().CloseProject(true));
  EXPECT_EQ(MessagesShown(), 0);
  EXPECT_EQ(Panel("ProgStep"), "");
}

TEST_F(ProjectTest, CloseUnloadsTheProjectWindowsWithProgramUnloadSetAndReleasesThem) {
  StubWindow& results = Stub("Frm_ReSultShow");
  StubWindow& other = Stub("Frm_Unrelated");
  results.Show();
  other.Show();
  // The refusal comes from the unload handler, as ProgramUnload is not set at this point.
  EXPECT_FALSE(results.UserClose());  // the engineer cannot close a project window
  project().Navigation().Show();
  EXPECT_FALSE(project().Navigation().UserClose());
  project().QuickSelection().Show();
  std::vector<std::string> destroyed;
  // The hook receives the name of each window that the close releases, in order.
  project().Hooks().DestroyWindow = [&](const std::string& name) { destroyed.push_back(name); };

  ASSERT_TRUE(project().CloseProject(true));
  EXPECT_FALSE(results.Loaded());
  EXPECT_FALSE(project().Navigation().Loaded());
  EXPECT_FALSE(project().QuickSelection().Loaded());
  // A window that does not belong to the project is left open.
  EXPECT_TRUE(other.IsShown());
  // The count is checked first, as the index 37 below relies on it. The navigation window comes
  // second to last.
  ASSERT_EQ(destroyed.size(), 39u);
  EXPECT_EQ(destroyed.front(), "Frm_ChoiceLaYout");
  EXPECT_EQ(destroyed[37], "Frm_Navigate");
  EXPECT_EQ(destroyed.back(), "Frm_AsPerchlo");
}

TEST_F(ProjectTest, CustomChangeCancelKeepsDiametersAndPendingResetRunStateClearsPending) {
  core::CustomEdit& e = state().CustomEdit;
  // Sets the edit flags by position, so the order of the fields in CustomEdit matters here.
  e = {core::FlagTrue,
       core::FlagTrue,
       core::FlagTrue,
       core::FlagTrue,
       core::FlagFalse,
       core::FlagTrue,
       core::FlagTrue,
       core::FlagTrue,
       {},
       {}};
  stores().WriteCustomValue(10, 1);
  // Drops the custom edits and their stored value but keeps Diameters and Pending; Pending is
  // cleared later by ResetRunState.
  project().CusTomChangeCancel();
  EXPECT_FALSE(core::IsSet(e.DpLimits) || core::IsSet(e.Regen) || core::IsSet(e.MbRatio) || core::IsSet(e.Sizes) ||
               core::IsSet(e.Design));
  EXPECT_TRUE(core::IsSet(e.Diameters));
  EXPECT_TRUE(core::IsSet(e.Pending));
  EXPECT_EQ(stores().ReadCustomValue(10), 0);

  // Fills the memo with nonzero values. After the reset the four figures and OrganicsWarned are
  // cleared, while LowLoadKept stays set.
  state().ScanMemo = {1, 2, 3, 4, core::FlagTrue, core::FlagTrue};
  state().VesselScan.Entry = 5;
  state().RunState.SnapshotSaved = core::FlagTrue;
  int forgotten = 0;
  // Memory kept outside the state is dropped through this hook, which must run once per reset.
  project().Hooks().ForgetRunMemory = [&] { ++forgotten; };
  project().ResetRunState();
  EXPECT_FALSE(core::IsSet(e.Pending));
  EXPECT_TRUE(core::IsSet(e.Diameters));
  EXPECT_EQ(state().VesselScan.Entry, 0);
  EXPECT_EQ(
      state().ScanMemo.SacLeak + state().ScanMemo.Organics + state().ScanMemo.Silica + state().ScanMemo.NaohSilica, 0);
  EXPECT_FALSE(core::IsSet(state().ScanMemo.OrganicsWarned));
  EXPECT_TRUE(core::IsSet(state().ScanMemo.LowLoadKept));
  EXPECT_FALSE(core::IsSet(state().RunState.SnapshotSaved));
  EXPECT_EQ(forgotten, 1);
}

TEST_F(ProjectTest, ResetRunStateRenamesTheNavigateEntriesExceptForCondensatePolishing) {
  main().Mnu("Mnu_popup_ResinChoice").SetCaption("System and resin selections");
  // With process 6 the caption stays as it was set. With process 1 the reset changes it to "Resin
  // selection".
  state().RunState.ProcessCode = 6;
  project().ResetRunState();
  EXPECT_EQ(main().Mnu("Mnu_popup_ResinChoice").Caption(), "System and resin selections");
  state().RunState.ProcessCode = 1;
  project().ResetRunState();
  EXPECT_EQ(main().Mnu("Mnu_popup_ResinChoice").Caption(), "Resin selection");
  EXPECT_EQ(main().Mnu("Mnu_popup_FeedWater").Caption(), "Feed water analysis");
}

TEST_F(ProjectTest, LeaveResultsStepUnloadsOnlyTheStepWindowsAndHidesTheActiveOne) {
  StubWindow& overview = Stub("Frm_ReSultShow");
  StubWindow& info = Stub("Frm_ShowInfo");
  StubWindow& over = Stub("Frm_CalcOver");
  StubWindow& perf = Stub("Frm_ResultDesiGn");
  overview.Show();
  info.Show();
  over.Show();
  perf.Show();
  // The active window is treated differently from the others: it is hidden but stays loaded, so
  // its contents are kept.
  state().RunState.ActiveForm = "Frm_ResultDesiGn";
  state().RunState.ResultsShown = core::FlagTrue;
  project().Navigation().Show();
  // Enables the four buttons first, because a disabled button would pass the check without being
  // touched.
  for (int b : {15, 16, 17, 19}) project().SetNavigation(b, true);

  project().LeaveResultsStep();
  EXPECT_FALSE(info.Loaded());
  EXPECT_FALSE(over.Loaded());
  // The overview is neither a window to unload nor the active one, so it remains on screen.
  EXPECT_TRUE(overview.IsShown());
  EXPECT_TRUE(perf.Loaded());
  EXPECT_FALSE(perf.IsShown());
  EXPECT_FALSE(core::IsSet(state().RunState.ResultsShown));
  // ProgramUnload is needed while the step windows are unloaded and must be off again afterwards.
  EXPECT_FALSE(core::IsSet(state().RunState.ProgramUnload));
  for (int b : {15, 16, 17, 19}) {
    EXPECT_FALSE(project().Navigation().CmdNavig(b).Enabled()) << b;
    EXPECT_FALSE(main().Mnu(Project::NavigateMenu(b)).Enabled()) << b;
  }

  // The main window recorded as the active one stays shown.
  app.Shell().Main().Show();
  // Hiding the active window must make an exception for the main window, or the program would
  // vanish from the screen.
  state().RunState.ActiveForm = "frm_MaiN";
  project().LeaveResultsStep();
  EXPECT_TRUE(main().IsShown());
}

// ---- New Project ----

struct NewProjectCase {
  int Process;
  const char* Menu;
  const char* Title;
  int CationLayout;
  int AnionLayout;
  // The tabs of the reference window count from 0, so these two fields concern the second and
  // third tab. Tabs 0 and 3 stay enabled for every process.
  bool Tab1Disabled;
  bool Tab2Disabled;
  // The design type expected after the start: 1 for processes 16 and 17, and 0 for the others in
  // the table.
  int DesignType;
};

class NewProjectTable : public ProjectTest, public ::testing::WithParamInterface<NewProjectCase> {};

// Clicks the menu entry of one process and compares the state, the panel, the menus and the
// reference window with the table row. For nitrate removal, for example, the row asks for process
// 8, anion layout 2 and both tabs enabled.
TEST_P(NewProjectTable, SetsTheProcessItsPresetsAndTheReferenceWindow) {
  const NewProjectCase& c = GetParam();
  StubWindow& reference = Stub("frm_ProjReFerenCe");
  state().PlantConfig.CationLayout = 7;  // a code left by nothing: close sets it to 0
  // Process 7 opens its conditions in a modal dialog before it goes on, so a Yes has to be
  // waiting.
  if (c.Process == 7) {
    backend().WhenModal("Frm_YesNo",
                        [&] { static_cast<Frm_YesNo*>(app.Ui().FindForm("Frm_YesNo"))->CmdYes.UserClick(); });
  }
  ClickMenu(c.Menu);

  EXPECT_EQ(state().RunState.ProcessCode, c.Process);
  EXPECT_EQ(state().RunState.ProcessTitle, c.Title);
  EXPECT_EQ(Panel("ProgStep"), c.Title);
  EXPECT_EQ(state().PlantConfig.CationLayout, c.CationLayout);
  EXPECT_EQ(state().PlantConfig.AnionLayout, c.AnionLayout);
  EXPECT_EQ(state().RunState.DesignType, c.DesignType);
  EXPECT_EQ(reference.loads, 1);
  // The window reads the process while loading, so the code must be in place before the window is
  // opened.
  EXPECT_EQ(reference.processAtLoad, c.Process);
  EXPECT_TRUE(reference.IsShown());
  EXPECT_TRUE(reference.SSTab1.TabEnabled(0));
  EXPECT_EQ(reference.SSTab1.TabEnabled(1), !c.Tab1Disabled);
  EXPECT_EQ(reference.SSTab1.TabEnabled(2), !c.Tab2Disabled);
  EXPECT_TRUE(reference.SSTab1.TabEnabled(3));
  // The default editing menus stay enabled for process 9 alone and are switched off for every
  // other one.
  for (std::string_view m : DefaultEditMenus()) EXPECT_EQ(main().Mnu(m).Enabled(), c.Process == 9) << m;
  EXPECT_EQ(main().Mnu("Mnu_popup_ResinChoice").Caption() == "System and resin selections", c.Process == 6);
  // No project was open, so no question appears. The dialog of process 7 is a form and is not
  // counted among the message boxes.
  EXPECT_EQ(MessagesShown(), 0);
}

// One row for each process that can be started. The numbers run from 1 to 19 without 12.
INSTANTIATE_TEST_SUITE_P(
    EveryEntry, NewProjectTable,
    ::testing::Values(NewProjectCase{1, "MnuDemin", "Water demineralization", 0, 0, false, false, 0},
                      NewProjectCase{2, "MnuSoftSAC", "Water Softening on SAC", 2, 0, false, false, 0},
                      NewProjectCase{3, "MnuDeAlkWAC", "Water Dealkalisation on WAC", 1, 0, false, false, 0},
                      NewProjectCase{4, "MnuDeAlkSBA", "Water Dealkalisation on SBA", 0, 0, false, false, 0},
                      NewProjectCase{5, "mnu_Water_DeAlk_Soft", "Water Dealkalisation & Softening", 0, 0, false, true,
                                     0},
                      NewProjectCase{6, "MnuCondPolisH", "Condensate Polishing", 0, 0, false, true, 0},
                      NewProjectCase{7, "MnuROpoLish", "RO permeate demineralization", 0, 0, false, false, 0},
                      NewProjectCase{8, "MnuNitrate", "Nitrate removal", 0, 2, false, false, 0},
                      NewProjectCase{9, "MnuDIpoLish", "DI water Polishing", 0, 0, true, true, 0},
                      NewProjectCase{10, "MnuSoftWAC", "Water Softening on WAC", 1, 0, false, false, 0},
                      NewProjectCase{11, "MnuBrackishSoft", "Brackish Water Softening on WAC", 1, 0, false, true, 0},
                      NewProjectCase{13, "mnuPlating", "Electro-plating rinse water recycling", 0, 0, true, true, 0},
                      NewProjectCase{14, "MnuDesignScav", "Organic scavenger design", 0, 0, false, true, 0},
                      NewProjectCase{15, "MnuBoremoval", "Boron removal", 0, 0, true, true, 0},
                      NewProjectCase{16, "MnuUPWloop", "UPW final loop polishing", 0, 0, true, true, 1},
                      NewProjectCase{17, "MnuSiBoUPW", "B & Silica removal for UPW", 0, 0, true, true, 1},
                      NewProjectCase{18, "MnuArsenic", "Arsenic removal", 0, 0, false, true, 0},
                      NewProjectCase{19, "MnuPerchlo", "Perchlorate removal", 0, 0, false, true, 0}));

TEST_F(ProjectTest, NewProjectWithAProjectOpenAsksAndNoKeepsIt) {
  StubWindow& reference = Stub("frm_ProjReFerenCe");
  ClickMenu("MnuNitrate");
  ASSERT_EQ(state().RunState.ProcessCode, core::process::NitrateRemoval);

  AnswerCaution(ui::mb::No);
  ClickMenu("MnuSoftSAC");
  // The refusal must come before any change, so the process, title, layout and window of the first
  // project are all still there.
  EXPECT_EQ(state().RunState.ProcessCode, core::process::NitrateRemoval);
  EXPECT_EQ(state().RunState.ProcessTitle, "Nitrate removal");
  EXPECT_EQ(state().PlantConfig.AnionLayout, core::anion_layout::Sba);
  EXPECT_TRUE(reference.IsShown());
  EXPECT_EQ(reference.loads, 1);

  AnswerCaution(ui::mb::Yes);
  ClickMenu("MnuSoftSAC");
  EXPECT_EQ(state().RunState.ProcessCode, core::process::Softening);
  EXPECT_EQ(Panel("ProgStep"), "Water Softening on SAC");
  // The anion layout of the nitrate project has to be gone; the softening project sets a cation
  // layout only.
  EXPECT_EQ(state().PlantConfig.AnionLayout, core::anion_layout::None);
  EXPECT_EQ(state().PlantConfig.CationLayout, core::cation_layout::Sac);
  EXPECT_EQ(reference.loads, 2);  // unloaded by the close, loaded afresh
  EXPECT_TRUE(reference.IsShown());
}

TEST_F(ProjectTest, DiPolishingStartedAfterAnotherProjectLeavesTheEditingMenusEnabled) {
  // The first project switches the editing menus off. Starting process 9 must bring them back and
  // not merely leave them as they are.
  ClickMenu("MnuDemin");
  EXPECT_FALSE(main().Mnu("Mnu_CustLineEntry").Enabled());
  AnswerCaution(ui::mb::Yes);
  ClickMenu("MnuDIpoLish");
  for (std::string_view m : DefaultEditMenus()) EXPECT_TRUE(main().Mnu(m).Enabled()) << m;
}

TEST_F(ProjectTest, RoPermeateShowsItsConditionsEachTimeUntilHidden) {
  // The cast relies on this name being registered for the program's own Frm_YesNo.
  auto& dialog = *static_cast<Frm_YesNo*>(app.Ui().FindForm("Frm_YesNo"));
  int shown = 0;
  backend().WhenModal("Frm_YesNo", [&] {
    ++shown;
    EXPECT_EQ(state().RunState.ProcessCode, core::process::RoPermeate);  // the code is set before the message
    dialog.CmdYes.UserClick();
  });
  ClickMenu("MnuROpoLish");
  // From the second click on, a project is open, so the question about closing it comes before the
  // conditions.
  AnswerCaution(ui::mb::Yes);
  backend().WhenModal("Frm_YesNo", [&] {
    ++shown;
    dialog.CmdNo.UserClick();  // Hide
  });
  ClickMenu("MnuROpoLish");
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(stores().ReadWarnFlag(core::StoWarn::RoPermeateInfoHidden), 1);
  // No dialog step is queued for the third start, because the record written by Hide must keep the
  // conditions from appearing.
  AnswerCaution(ui::mb::Yes);
  ClickMenu("MnuROpoLish");
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(state().RunState.ProcessCode, core::process::RoPermeate);
}

TEST_F(ProjectTest, TheDealkalizationSubmenuTitleDoesNothing) {
  // This entry merely opens a submenu, so a click must not start a process.
  ClickMenu("mnu_Water_Dealk");
  EXPECT_EQ(state().RunState.ProcessCode, core::process::None);
  EXPECT_EQ(Panel("ProgStep"), "");
}

// ---- Quick process selection ----

TEST_F(ProjectTest, QuickSelectionOpensAfterTheWelcomeWaitOnItsFirstTabAndEnterStartsDemineralisation) {
  app.StartUp();
  EXPECT_FALSE(project().QuickSelection().Loaded());
  // Moves the headless clock by 8 seconds, by which time the welcome wait is over and the
  // selection window has opened.
  backend().Advance(8000);
  Frm_StartFast& quick = project().QuickSelection();
  ASSERT_TRUE(quick.IsShown());
  EXPECT_EQ(quick.Caption(), "Quick Process Selection");
  EXPECT_EQ(quick.SSTab1.Tab(), 0);
  // The first process button has the focus, which is why Return alone starts process 1.
  EXPECT_EQ(quick.ActiveControl(), &quick.CmdCWhat(1));
  EXPECT_EQ(state().RunState.ActiveForm, "Frm_StartFast");

  quick.UserKey(ui::key::Return);
  EXPECT_EQ(state().RunState.ProcessCode, core::process::Demineralisation);
  EXPECT_FALSE(quick.Loaded());  // the close step of the new project unloads it
  // Starting a project locks the choice of the unit system.
  EXPECT_FALSE(main().Mnu("mnu_Metric").Enabled());
  EXPECT_FALSE(main().Mnu("Mnu_NonMetric").Enabled());
  EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(ProjectTest, QuickSelectionActivatedAgainReturnsToItsFirstTab) {
  Frm_StartFast& quick = project().QuickSelection();
  project().ShowQuickSelection();
  // Leaves the first tab and the first button, so that both have something to return to.
  quick.SSTab1.UserSelectTab(2);
  quick.CmdCWhat(4).SetFocus();
  quick.PicPlenzo.UserClick();  // the About window takes the activation
  ASSERT_TRUE(app.Shell().About().IsShown());
  // Closing the About window activates the selection window again, and that activation sets the
  // tab and the focus back.
  app.Shell().About().Unload();
  EXPECT_EQ(quick.SSTab1.Tab(), 0);
  EXPECT_EQ(quick.ActiveControl(), &quick.CmdCWhat(1));
}

TEST_F(ProjectTest, QuickSelectionSwitchedOffStaysClosedAndHidesItsEntries) {
  // Must be written before StartUp, which reads it to decide about the window, the menu entry and
  // the toolbar button.
  stores().WriteWarnFlag(core::StoWarn::QuickSelectionHidden, 1);
  app.StartUp();
  backend().Advance(8000);
  EXPECT_FALSE(project().QuickSelection().Loaded());
  EXPECT_FALSE(main().Mnu("mnu_QuickPro").Visible());
  EXPECT_FALSE(main().Plzbar.ButtonAt("ProcSel").Visible);
}

TEST_F(ProjectTest, QuickSelectionMenuAsksWhenAProjectIsOpen) {
  OpenSomeProject();
  AnswerCaution(ui::mb::No);
  ClickMenu("mnu_QuickPro");
  EXPECT_FALSE(project().QuickSelection().Loaded());
  EXPECT_EQ(Panel("ProgStep"), "Water demineralization");

  AnswerCaution(ui::mb::Yes);
  // The toolbar button follows the same path as the menu entry, including the question about the
  // open project.
  main().Plzbar.UserClickButton("ProcSel");
  EXPECT_TRUE(project().QuickSelection().IsShown());
  EXPECT_EQ(Panel("ProgStep"), "");
  EXPECT_EQ(MessagesShown(), 2);  // the close did not ask again
}

TEST_F(ProjectTest, QuickSelectionBackAfterAProcessAsksAndARefusedCloseBringsItBack) {
  Frm_StartFast& quick = project().QuickSelection();
  project().ShowQuickSelection();
  // The tab is chosen first, because the button for process 8 lies on tab 3 and has to be in view
  // to be clicked.
  quick.SSTab1.SetTab(3);
  quick.CmdCWhat(8).UserClick();
  ASSERT_EQ(state().RunState.ProcessCode, core::process::NitrateRemoval);
  EXPECT_FALSE(quick.Loaded());

  // Back from the reference window: the window opens afresh.
  main().Mnu("mnu_Metric").SetEnabled(true);
  // Starting the project disabled both unit entries. They are enabled here to see that a refused
  // close leaves them usable.
  main().Mnu("Mnu_NonMetric").SetEnabled(true);
  quick.Show();
  EXPECT_TRUE(quick.CmdClose.Enabled());
  quick.SSTab1.SetTab(1);
  AnswerCaution(ui::mb::No);
  quick.CmdCWhat(2).UserClick();
  // After No the first project goes on, and the selection window is shown again with its own
  // buttons enabled.
  EXPECT_EQ(state().RunState.ProcessCode, core::process::NitrateRemoval);
  EXPECT_TRUE(quick.IsShown());
  for (ui::CommandButton* b : {&quick.CmdHelp, &quick.CmdOpen, &quick.CmdCurr, &quick.CmdClose})
    EXPECT_TRUE(b->Enabled());
  EXPECT_TRUE(main().Mnu("mnu_Metric").Enabled());

  quick.SSTab1.SetTab(1);
  // With Yes the same button replaces the project: process 2 is set and the selection window is
  // unloaded.
  AnswerCaution(ui::mb::Yes);
  quick.CmdCWhat(2).UserClick();
  EXPECT_EQ(state().RunState.ProcessCode, core::process::Softening);
  EXPECT_FALSE(quick.Loaded());
}

TEST_F(ProjectTest, QuickSelectionButtonsCloseOpenHelpAboutAndCurrency) {
  Frm_StartFast& quick = project().QuickSelection();
  project().ShowQuickSelection();
  quick.CmdHelp.UserClick();
  // The help button asks for topic 0 and leaves the window open.
  EXPECT_EQ(backend().HelpTopics(), std::vector<int>{0});
  EXPECT_TRUE(quick.IsShown());
  quick.PicPlenzo.UserClick();
  EXPECT_TRUE(app.Shell().About().IsShown());
  app.Shell().About().Unload();

  // Without a currency window the selection stays.
  quick.CmdCurr.UserClick();
  EXPECT_TRUE(quick.IsShown());
  StubWindow& currency = Stub("Frm_CurrencyUpd");
  int opened = 0;
  // The hook takes over the opening of the currency window. The selection window is hidden but
  // stays loaded, and the stub is not loaded, since this hook merely counts.
  project().Hooks().ShowCurrencyFromQuickSelection = [&] { ++opened; };
  quick.CmdCurr.UserClick();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(quick.Loaded());
  EXPECT_FALSE(quick.IsShown());
  EXPECT_FALSE(currency.Loaded());

  quick.Show();
  int openCommands = 0;
  // Replaces the open command. The selection window must already be hidden when the command runs,
  // and is unloaded once it has finished.
  app.Shell().SetCommand("mnu_OpenProject", [&] {
    ++openCommands;
    EXPECT_FALSE(quick.IsShown());
  });
  quick.CmdOpen.UserClick();
  EXPECT_EQ(openCommands, 1);
  EXPECT_FALSE(quick.Loaded());

  project().ShowQuickSelection();
  quick.CmdClose.UserClick();
  EXPECT_FALSE(quick.Loaded());
  // Closing the window without a choice leaves no process set.
  EXPECT_EQ(state().RunState.ProcessCode, core::process::None);
}

TEST_F(ProjectTest, QuickSelectionCurrencyThroughTheRegistry) {
  // A local form with the two labels that the project reaches by name. No hook is set in this
  // test, so the project opens the registered window itself.
  class Frm_CurrencyUpd : public ui::Form {
   public:
    explicit Frm_CurrencyUpd(ui::Ui& ui) : Form(ui, "Frm_CurrencyUpd") {}
    ui::Label& Lblstarted = Add<ui::Label>("Lblstarted");
    ui::Label& Label6 = Add<ui::Label>("Label6");
  };
  auto& currency = app.Ui().AddForm<Frm_CurrencyUpd>();
  project().ShowQuickSelection();
  project().QuickSelection().CmdCurr.UserClick();
  EXPECT_TRUE(currency.IsShown());
  // The caption "yes" and the hidden Label6 are set from outside, as this class does nothing of
  // its own with them.
  EXPECT_EQ(currency.Lblstarted.Caption(), "yes");
  EXPECT_FALSE(currency.Label6.Visible());
  EXPECT_FALSE(project().QuickSelection().IsShown());
}

// ---- Navigation window ----

TEST_F(ProjectTest, NavigationLoadsBesideTheMainWindowWithEveryButtonDisabled) {
  Frm_Navigate& nav = project().Navigation();
  project().SetNavigation(0, true);  // an input window enabling its button loads the window
  nav.Show();
  ASSERT_TRUE(nav.Loaded());
  // Loading starts with the buttons disabled; button 0 is the exception because it was enabled
  // just before.
  for (int i = 1; i < Frm_Navigate::kButtons; ++i) EXPECT_FALSE(nav.CmdNavig(i).Enabled()) << i;
  EXPECT_TRUE(nav.CmdNavig(0).Enabled());
  EXPECT_TRUE(main().Mnu("Mnu_popup_FeedWater").Enabled());
  EXPECT_EQ(nav.Caption(), "Menu");
  EXPECT_EQ(nav.ScaleWidth(), 2520);
  // Button 15 lies to the right of the visible area, so the user cannot click it, yet it comes
  // first in the tab order below.
  EXPECT_GT(nav.CmdNavig(15).Left(), nav.ScaleWidth());
  // All buttons are enabled before the tab order is read.
  for (int i = 0; i < Frm_Navigate::kButtons; ++i) project().SetNavButton(i, true);
  EXPECT_EQ(nav.TabOrder().front(), &nav.CmdNavig(15));
  // At the right edge of the main window's client area, below its menu bar and toolbar.
  const ui::Rect area = app.Ui().ClientOnScreen(main());
  EXPECT_EQ(nav.Left() + nav.Width(), area.Left + area.Width);
  EXPECT_GE(nav.Top(), area.Top);
  EXPECT_LE(nav.Top() + nav.Height(), area.Top + area.Height);
  EXPECT_EQ(nav.SSTab1.TabCaption(2), "CALC && CUSTOMIZE");
}

// A window opens inside the main window's client area, below its menu bar and toolbar, and left
// of the navigation window; it moves only as far as it must.
TEST_F(ProjectTest, AWindowOpensInsideTheMainWindowBesideTheNavigation) {
  // A fixed size makes the positions below predictable; the expected values are still derived from
  // the measured client area.
  main().Move(0, 0, 15360, 11520);
  main().Show();
  const ui::Rect area = app.Ui().ClientOnScreen(main());
  ASSERT_GT(area.Top, main().Top() + 405) << "below the caption, the menu bar and the toolbar";
  ASSERT_LT(area.Top + area.Height, main().Top() + main().Height()) << "above the status bar";
  Frm_Navigate& nav = project().Navigation();
  // The navigation window takes its full width at the right edge of the client area.
  const int navLeft = area.Left + area.Width - nav.Width();
  // Other windows end 60 units left of it. With a main window 15360 wide and a navigation window
  // of at least 2520, this edge is at most 12780.
  const int room = navLeft - 60;  // the right edge left to the other windows
  const int bottom = area.Top + area.Height;
  struct Case {
    const char* what;
    // The position and size requested by Move, as left, top, width and height.
    ui::Rect asked;
    int left, top;  // where it opens
  };
  // Each row breaks one limit. In the third, the right edge asked for is 8000 + 6000 = 14000,
  // beyond the room, so the window moves left until it ends there while its top stays at 3000. A
  // window larger than the room goes to the top left corner. Position 0, 0 counts as never placed
  // and is centred.
  const Case cases[] = {
      {"inside: stays", {2000, 3000, 6000, 4000}, 2000, 3000},
      {"over the menu bar", {2000, 100, 6000, 4000}, 2000, area.Top},
      {"under the navigation window", {8000, 3000, 6000, 4000}, room - 6000, 3000},
      {"past the bottom", {2000, 9000, 6000, 4000}, 2000, bottom - 4000},
      {"left of the main window", {-500, 3000, 6000, 4000}, area.Left, 3000},
      {"larger than the room", {3000, 3000, 14000, 12000}, area.Left, area.Top},
      {"never placed: in the middle of the room",
       {0, 0, 6000, 4000},
       area.Left + (room - area.Left - 6000) / 2,
       area.Top + (area.Height - 4000) / 2},
  };
  StubWindow& window = Stub("Frm_Placed");
  for (const Case& c : cases) {
    // The position is set afresh for each case, because showing the window has changed it.
    window.Move(c.asked.Left, c.asked.Top, c.asked.Width, c.asked.Height);
    window.Show();
    EXPECT_EQ(window.Left(), c.left) << c.what;
    EXPECT_EQ(window.Top(), c.top) << c.what;
    window.Hide();
  }
  // A progress window opens at the top of the area; a dialog shown while it is open opens below
  // it, and where it would not fit there it keeps its own place.
  StubWindow& progress = Stub("Frm_ScanDuoBed");
  progress.Move(3000, 4000, 6600, 3100);
  progress.Show();
  EXPECT_EQ(progress.Top(), area.Top);
  window.Move(2000, 3000, 6000, 4000);
  window.Show();
  // Below the progress window means its height of 3100 plus a gap of 60.
  EXPECT_EQ(window.Top(), area.Top + 3100 + 60);
  window.Hide();
  // With a height of 8000 the window would end at least 405 + 3160 + 8000 = 11565 below the main
  // window's top, past its height of 11520. It therefore keeps the top it asked for.
  window.Move(2000, 3000, 6000, 8000);
  window.Show();
  EXPECT_EQ(window.Top(), 3000);
  window.Hide();
  // A dialog its code never places (the five-line message dialog) is centred across the room,
  // not left at the main window's left edge, and opens below the progress window too.
  window.Move(0, 0, 6000, 4000);
  window.Show();
  EXPECT_EQ(window.Left(), area.Left + (room - area.Left - 6000) / 2);
  EXPECT_EQ(window.Top(), area.Top + 3100 + 60);
  window.Hide();
  // Too high to fit below it: centred in the room both ways.
  window.Move(0, 0, 6000, 8000);
  window.Show();
  EXPECT_EQ(window.Left(), area.Left + (room - area.Left - 6000) / 2);
  EXPECT_EQ(window.Top(), area.Top + (area.Height - 8000) / 2);
  window.Hide();
  progress.Hide();
  // The same request as before now keeps its top of 3000, as there is no progress window left to
  // avoid.
  window.Move(2000, 3000, 6000, 4000);
  window.Show();
  EXPECT_EQ(window.Top(), 3000) << "the progress window closed";
  window.Hide();

  // The navigation window keeps to the right edge wherever it was put.
  project().ShowNavigation(0);
  EXPECT_EQ(nav.Left(), navLeft);
  nav.Hide();
  // A position set by code does not hold: showing the window puts it back to the right edge and
  // the top of the area.
  nav.Move(1000, 100);
  nav.Show();
  EXPECT_EQ(nav.Left(), navLeft);
  EXPECT_EQ(nav.Top(), area.Top);
}

TEST_F(ProjectTest, NavigationShownOnATab) {
  // The argument is the tab to select, counted from 0; the tooltip of the tab control follows the
  // selected tab.
  project().ShowNavigation(1);
  EXPECT_TRUE(project().Navigation().IsShown());
  EXPECT_EQ(project().Navigation().SSTab1.Tab(), 1);
  EXPECT_EQ(project().Navigation().SSTab1.ToolTipText(), "Design result pages edition");
}

TEST_F(ProjectTest, NavigationDisablingNeverLoadsTheWindow) {
  // The menu entry is switched off even though the window is not there. Loading it just to disable
  // a button would be of no use.
  project().SetNavigation(4, false);
  EXPECT_FALSE(project().Navigation().Loaded());
  EXPECT_FALSE(main().Mnu("Mnu_popup_RegParam").Enabled());
}

TEST_F(ProjectTest, NavigationInputStepDisablesTheResultsAndTheLaterSteps) {
  Frm_Navigate& nav = project().Navigation();
  nav.Show();
  // Enables everything, so that the buttons switched off by the click stand out.
  for (int i = 0; i < Frm_Navigate::kButtons; ++i) project().SetNavigation(i, true);
  int regen = 0;
  // Replaces the command of the entry that belongs to button 4, so the click is counted and no
  // window is needed.
  app.Shell().SetCommand("Mnu_popup_RegParam", [&] { ++regen; });
  nav.CmdNavig(4).UserClick();
  EXPECT_EQ(regen, 1);
  for (int i = 0; i < Frm_Navigate::kButtons; ++i) {
    // An input step makes the later input steps and the result pages outdated. From button 4 these
    // are 5 to 14, while 0 to 4 and 15 upwards stay enabled.
    const bool off = (i >= 5 && i <= 14);
    EXPECT_EQ(nav.CmdNavig(i).Enabled(), !off) << i;
  }
  EXPECT_FALSE(main().Mnu("Mnu_popup_PlantDescri").Enabled());
  EXPECT_TRUE(main().Mnu("Mnu_popup_StartCalcNew").Enabled());
}

struct ResultButtonCase {
  // A button and a process together decide the window, so each row gives both.
  int Button;
  int Process;
  const char* Window;
  const char* Mode;  // the edit the window is told of, "" none
};

class NavigationResults : public ProjectTest, public ::testing::WithParamInterface<ResultButtonCase> {};

TEST_P(NavigationResults, ShowTheResultWindowOfTheProcess) {
  const ResultButtonCase& c = GetParam();
  std::vector<StubWindow*> windows;
  for (const char* name : {"Frm_ReSultShow", "Frm_ResultDesiGn", "Frm_ReSultDSN", "Frm_ReSultSize", "Frm_ReSultDSNreg",
                           "Frm_ReSultReg", "Frm_ResultNeuTral", "Frm_ReSultMB", "Frm_ReSultRegMB", "Frm_Input"}) {
    windows.push_back(&Stub(name));
  }
  // The input window is last in the list. It plays the active window that has to make way for the
  // result window.
  StubWindow& input = *windows.back();
  input.Show();
  state().RunState.ActiveForm = "Frm_Input";
  state().RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
  // The window is told its edit before it shows (its activation reads it).
  std::vector<std::string> marked;
  // Records the window and its mode, and adds " shown" if the window is already visible. The
  // expected text lacks that word, so marking too late fails the test.
  project().Hooks().MarkResultMode = [&](std::string_view window, const char* mode) {
    const ui::Form* f = app.Ui().FindForm(window);
    marked.push_back(std::string(window) + " " + mode + (f != nullptr && f->IsShown() ? " shown" : ""));
  };
  Frm_Navigate& nav = project().Navigation();
  nav.Show();
  project().SetNavButton(c.Button, true);
  // Selects the tab on which the button lies, as the click needs it in view: buttons 8 to 14 are
  // on tab 1, the higher ones on tab 2.
  nav.SSTab1.SetTab(c.Button == 8 ? 1 : (c.Button <= 14 ? 1 : 2));
  nav.CmdNavig(c.Button).UserClick();
  // Exactly the expected window is visible; this also checks that the input window was hidden.
  for (StubWindow* w : windows) EXPECT_EQ(w->IsShown(), w->Name() == c.Window) << w->Name();
  // For an empty mode the hook must not be called at all.
  EXPECT_EQ(marked,
            *c.Mode ? std::vector<std::string>{std::string(c.Window) + " " + c.Mode} : std::vector<std::string>{});
}

// The same button leads to different windows: 9 opens Frm_ReSultDSN for process 8 but
// Frm_ResultDesiGn for process 1. Buttons 20 to 22 also pass a mode.
INSTANTIATE_TEST_SUITE_P(
    Buttons, NavigationResults,
    ::testing::Values(ResultButtonCase{8, 1, "Frm_ReSultShow", ""}, ResultButtonCase{9, 8, "Frm_ReSultDSN", ""},
                      ResultButtonCase{9, 1, "Frm_ResultDesiGn", ""}, ResultButtonCase{10, 15, "Frm_ReSultDSN", ""},
                      ResultButtonCase{10, 6, "Frm_ReSultSize", ""}, ResultButtonCase{11, 2, "Frm_ReSultDSNreg", ""},
                      ResultButtonCase{11, 7, "Frm_ReSultReg", ""}, ResultButtonCase{12, 1, "Frm_ResultNeuTral", ""},
                      ResultButtonCase{13, 9, "Frm_ReSultMB", ""}, ResultButtonCase{14, 6, "Frm_ReSultRegMB", ""},
                      ResultButtonCase{18, 6, "Frm_ReSultRegMB", ""}, ResultButtonCase{18, 9, "Frm_ReSultRegMB", ""},
                      ResultButtonCase{18, 14, "Frm_ReSultDSNreg", ""}, ResultButtonCase{18, 1, "Frm_ReSultReg", ""},
                      ResultButtonCase{20, 15, "Frm_ReSultDSN", "V"}, ResultButtonCase{20, 1, "Frm_ResultDesiGn", "V"},
                      ResultButtonCase{21, 9, "Frm_ReSultMB", "R"}, ResultButtonCase{22, 9, "Frm_ReSultMB", "B"}));

TEST_F(ProjectTest, NavigationCommandButtonsRunTheirNavigateEntries) {
  Frm_Navigate& nav = project().Navigation();
  nav.Show();
  std::vector<std::string> ran;
  for (int b : {7, 15, 16, 17, 19, 23, 24}) {
    const std::string menu(Project::NavigateMenu(b));
    // The name is captured by value because the variable ends with each pass of the loop, while
    // the list is shared by reference.
    app.Shell().SetCommand(menu, [&ran, menu] { ran.push_back(menu); });
    project().SetNavButton(b, true);
  }
  for (int b : {7, 16, 17, 19, 23, 24}) {
    // Button 7 is on the first tab, 24 on the second and the others on the third.
    nav.SSTab1.SetTab(b == 7 ? 0 : (b == 24 ? 1 : 2));
    nav.CmdNavig(b).UserClick();
  }
  nav.CmdNavig(15).Press();  // outside the client area: reached from code only
  // The names appear in the order of the clicks, so the entry of button 15 comes last.
  EXPECT_EQ(ran, (std::vector<std::string>{"Mnu_popup_PlantDescri", "Mnu_popup_StartCalcNew", "mnu_popup_CalcDiffWater",
                                           "Mnu_popup_CalcWithFixDia", "mnu_popup_FineTun", "Mnu_popup_DisPlayReSult",
                                           "Mnu_popup_StartCalcSame"}));
}

TEST_F(ProjectTest, NavigationHelpAndTabToolTips) {
  Frm_Navigate& nav = project().Navigation();
  nav.Show();
  nav.LblHelp.UserClick();
  // The help label opens topic 141.
  EXPECT_EQ(backend().HelpTopics(), std::vector<int>{141});
  EXPECT_EQ(nav.SSTab1.ToolTipText(), "Feed data input");
  nav.SSTab1.UserSelectTab(1);
  EXPECT_EQ(nav.SSTab1.ToolTipText(), "Design result pages edition");
  nav.SSTab1.UserSelectTab(2);
  EXPECT_EQ(nav.SSTab1.ToolTipText(), "Start calculate process & Customize section");
  // The user cannot close this window; it stays until the program unloads it.
  EXPECT_FALSE(nav.UserClose());
  EXPECT_TRUE(nav.IsShown());
}

}  // namespace
