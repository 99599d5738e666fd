/*
 * Drives the project reference window through a headless user interface and checks what its
 * Continue, Back and tab changes leave in the shared run state, the status bar, the menus and the
 * next subsystem's window. Each test starts a project from a main menu entry, which shows the
 * window, and then acts on it as a user would. On two-page processes the first Continue opens the
 * design page and the second sets the design type and hands over; the others hand over on the
 * first. State set by hand goes in just before the action under test, because a tab change clears
 * part of it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "projectfile/ProjectFileWindows.h"
#include "results/ResultBook.h"
#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "support/HeadlessUi.h"
#include "support/TempFolder.h"
#include "ui/TabOrder.h"
#include "water/Water.h"

namespace fs = std::filesystem;

namespace plz::projectfile {
namespace {

// A first input window of a later subsystem, registered with the navigator: it only counts its
// loads.
class NextWindow : public ui::Form {
 public:
  // The handler captures this, so the window must stay at its address while the form can still
  // load.
  NextWindow(ui::Ui& ui, std::string name) : Form(ui, std::move(name)) {
    On().Load = [this] { ++loads; };
  }
  int loads = 0;
};

// An unset PLZ_DATA_DIR gives an empty path, not an error, so the application is then built with
// no data folder named.
fs::path DataDir() {
  const char* d = std::getenv("PLZ_DATA_DIR");
  return d ? fs::path(d) : fs::path();
}

class ProjectReference : public ::testing::Test {
 protected:
  // The body runs after the default member initialisers further down, so app, windows and water
  // already exist here.
  ProjectReference() {
    test::ReportScriptFailures(*app.Headless());
    // These names stand in for first windows of other subsystems, so a test can see where Continue
    // leads without building them. The feed water window is not in the list because the water
    // member supplies the real one.
    for (const char* name : {"Frm_PlantParam", "Frm_CondAnaL", "Frm_ChoiceLaYout", "Frm_Eplating", "Frm_AsPerchlo"}) {
      app.Services().Road().Register(name, app.Ui().AddForm<NextWindow>(name));
    }
  }

  frm_ProjReFerenCe& w() { return windows.Reference(); }
  core::DesignState& state() { return app.State(); }
  shell::Frm_MaiN& main() { return app.Shell().Main(); }
  shell::Frm_Navigate& nav() { return app.Project().Navigation(); }
  std::string Panel(const char* key) { return main().StatusBar2.PanelAt(std::string(key)).Text; }
  bool MenuEnabled(std::string_view name) { return main().Mnu(name).Enabled(); }
  // The result of FindForm is dereferenced unchecked, so the name has to be that of a form already
  // added.
  ui::Form& Window(std::string_view name) { return *app.Ui().FindForm(name); }
  // Writes an empty file: the tests need a list only to be present, and its extension tells the
  // unit system. It has to be there before NewProject, since the check box state is asserted right
  // after the window opens.
  void AddVesselList(const char* name) { std::ofstream(state().RunState.StartFolder / name) << ""; }

  // Works for the first project of a test and for later ones, which is what lets tests loop over
  // several menus in one application.
  void NewProject(const char* menu) {
    // The answer must be in place before the click, because the question comes up while the click
    // is being handled.
    if (app.Project().ProjectOpen()) app.Headless()->AnswerMessageBox(ui::mb::Yes, "will close the current project");
    main().Mnu(menu).UserClick();
  }
  void Continue() { w().CmdContinue.UserClick(); }

  // Declaration order matters: app takes the folder and the book, and windows and water take app's
  // context. Members are destroyed in reverse, so what is used outlives its users.
  test::TempFolder tmp;
  results::ResultBook book;
  shell::Application app{{tmp / "plenzo", DataDir()}, book};
  ProjectFileWindows windows{app.Context()};
  water::Water water{app.Context()};
  water::Frm_FeedWaTer& feed = water.FeedWater();
};

TEST_F(ProjectReference, NewDeminGoesThroughBothPagesToTheFeedWater) {
  // Set before the project starts, because the first box is filled when the window opens. The
  // blanks around the name are there to show that it arrives trimmed.
  windows.Hooks().DesignerReference = [] { return "  J. Smith   "; };
  NewProject("MnuDemin");
  ASSERT_TRUE(w().IsShown());
  EXPECT_EQ(w().Caption(), "Ion exchange project references");
  EXPECT_EQ(w().Text1(0).Text(), "J. Smith");
  EXPECT_EQ(w().LblStatus.Caption(), "N");
  EXPECT_EQ(state().RunState.ActiveForm, "frm_ProjReFerenCe");
  EXPECT_FALSE(w().Frame1.Visible());
  EXPECT_FALSE(w().FrInfo.Visible());
  EXPECT_EQ(w().SSTab1.Tab(), 0);
  for (int tab = 0; tab < 3; ++tab) EXPECT_TRUE(w().SSTab1.TabEnabled(tab));

  // Nothing is checked: empty references go on as they are.
  w().Text1(1).UserType("Hydro Consult");
  w().Text1(4).UserType("");
  Continue();
  EXPECT_TRUE(w().IsShown());
  EXPECT_TRUE(w().Frame1.Visible());
  EXPECT_EQ(w().Caption(), "Design type selection");
  // The first Continue only turns the page; the design type stays None until the second one.
  EXPECT_EQ(state().RunState.DesignType, core::design_type::None);

  Continue();
  EXPECT_FALSE(w().IsShown());
  // The window is hidden, not unloaded, which is why the text typed on the first page can still be
  // read at the end of this test.
  EXPECT_TRUE(w().Loaded());
  EXPECT_EQ(state().RunState.DesignType, core::design_type::NewPlant);
  EXPECT_EQ(state().RunState.CustomVesselMode, core::custom_vessels::None);
  EXPECT_EQ(Panel("DesTyp"), "NPD");
  EXPECT_EQ(main().StatusBar2.PanelAt(4).ToolTipText, "New Plant Design");
  EXPECT_FALSE(MenuEnabled("Mnu_DelProject"));
  EXPECT_FALSE(MenuEnabled("Mnu_DefoChange"));
  EXPECT_TRUE(MenuEnabled("Mnu_Default"));
  EXPECT_FALSE(MenuEnabled("mnu_Metric"));
  EXPECT_FALSE(MenuEnabled("Mnu_NonMetric"));
  EXPECT_TRUE(nav().IsShown());
  EXPECT_EQ(nav().SSTab1.Tab(), 0);
  EXPECT_TRUE(feed.IsShown());
  EXPECT_TRUE(feed.Frame7.Visible());  // not adapted for boron
  EXPECT_EQ(w().Text1(1).Text(), "Hydro Consult");
}

TEST_F(ProjectReference, TabGoesFromBoxToBoxDownThePage) {
  NewProject("MnuDemin");
  ASSERT_TRUE(w().Text1(0).SetFocus());
  // Down the engineering company, the plant user and the addressee, as they read.
  for (int next : {1, 2, 3, 4, 5, 6}) {
    w().UserTab();
    // Has to be an ASSERT: the failure message below calls FullName on the active control.
    ASSERT_NE(w().ActiveControl(), nullptr);
    EXPECT_EQ(w().ActiveControl(), &w().Text1(next))
        << "after Text1(" << next - 1 << ") came " << w().ActiveControl()->FullName();
    // Stops at the first wrong box, since the steps after it would only repeat the same
    // displacement as further failures.
    if (w().ActiveControl() != &w().Text1(next)) break;
  }
  EXPECT_EQ(ui::TabOrderFaults(w()), std::vector<std::string>{});
}

TEST_F(ProjectReference, TheDesignTypeTextNamesTheMenusAsTheMainWindowCallsThem) {
  NewProject("MnuDemin");
  Continue();
  const std::string text = w().Label12(0).Caption();
  // If the phrase is missing, the inner find gives npos, the search from there gives npos too, and
  // the assertion below catches both cases.
  const std::size_t open = text.find("(", text.find("custom vessel line"));
  ASSERT_NE(open, std::string::npos);
  // Takes what lies between the brackets: with the opening one at 10 and the closing one at 20, it
  // copies 9 characters from 11.
  const std::string path = text.substr(open + 1, text.find(')', open) - open - 1);
  EXPECT_EQ(path, "Tools / Custom vessel list / Enter vessel dimensions");
  // Each step a caption of the main window's menus.
  std::size_t from = 0;
  while (from < path.size()) {
    const std::size_t slash = path.find(" / ", from);
    const std::string step = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    bool found = false;
    for (const shell::MenuEntrySpec& e : shell::MainMenuEntries()) {
      std::string caption(e.Caption);
      // Menu captions carry an ampersand before their access key, so "&Tools" has to become
      // "Tools" before it can equal a step of the path.
      std::erase(caption, '&');
      found = found || caption == step;
    }
    EXPECT_TRUE(found) << step;
    if (slash == std::string::npos) break;
    // Skips the three characters of the separator " / ", so the next step starts on its first
    // letter.
    from = slash + 3;
  }
}

// Cannot be mistaken for an expected selection, since the table uses only 0 and 1.
constexpr int kUnchanged = -1;

struct DesignCase {
  const char* Name;
  int Tab;
  bool CustomVessels;  // ticked on tab 0 before the tab is chosen
  bool Automatic;
  int DesignType;
  int CustomMode;
  int VesselSelect;  // kUnchanged: the Continue leaves it as it was
  const char* Code;
  bool Nav23;
  bool Nav7;
};

class DesignTable : public ProjectReference, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(DesignTable, LastContinueSetsTheDesignState) {
  const DesignCase& c = GetParam();
  AddVesselList("plant A.smt");
  NewProject("MnuDemin");
  Continue();
  ASSERT_TRUE(w().ChkCustLine.Enabled());
  // Both buttons are enabled by hand so that a later disabled state can only come from the steps
  // under test.
  nav().CmdNavig(7).SetEnabled(true);
  nav().CmdNavig(19).SetEnabled(true);
  if (c.CustomVessels) {
    w().ChkCustLine.UserClick();
    EXPECT_TRUE(w().Frame5.Visible());
    EXPECT_EQ(w().LblKPro(1).Caption(), "NPDc");
    // Ticking the box already selects the automatic choice, so only the manual case needs a click.
    if (!c.Automatic) w().OptCustVessel(0).UserClick();
  }
  w().SSTab1.UserSelectTab(c.Tab);
  // Seven is neither 0 nor 1, so a Continue that writes the selection shows up against one that
  // leaves it alone. It must be set after the tab is chosen.
  state().RunState.VesselSelect = 7;  // the tab change cleared it
  Continue();

  EXPECT_EQ(state().RunState.DesignType, c.DesignType);
  EXPECT_EQ(state().RunState.CustomVesselMode, c.CustomMode);
  EXPECT_EQ(state().RunState.VesselSelect, c.VesselSelect == kUnchanged ? 7 : c.VesselSelect);
  EXPECT_EQ(Panel("DesTyp"), c.Code);
  EXPECT_EQ(nav().CmdNavig(23).Enabled(), c.Nav23);
  EXPECT_EQ(nav().CmdNavig(7).Enabled(), c.Nav7);
  if (c.Nav23) {
    EXPECT_FALSE(nav().CmdNavig(19).Enabled());
  }
  // The box may have been ticked on tab 0; choosing another tab must untick it, hide its frame and
  // take the "c" off the code again.
  if (c.Tab > 0) {
    EXPECT_EQ(w().ChkCustLine.Value(), 0);
    EXPECT_FALSE(w().Frame5.Visible());
    EXPECT_EQ(w().LblKPro(1).Caption(), "NPD");
  }
  EXPECT_TRUE(feed.IsShown());
}

// CustomManual, for example, ticks the box and clicks the manual option: Continue replaces the 7
// with 0, shows NPDc and leaves buttons 23 and 7 disabled. EvaluateUnticks ticks it too, but tab 1
// drops the tick, so the mode is 0, the 7 stays and the code is EPE. The names become part of the
// test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EveryChoice, DesignTable,
    ::testing::Values(DesignCase{"NewPlant", 0, false, true, 1, 0, kUnchanged, "NPD", false, true},
                      DesignCase{"CustomAutomatic", 0, true, true, 4, 1, 1, "NPDc", true, false},
                      DesignCase{"CustomManual", 0, true, false, 4, 1, 0, "NPDc", false, false},
                      DesignCase{"EvaluateUnticks", 1, true, true, 2, 0, kUnchanged, "EPE", false, false},
                      DesignCase{"RetrofitUnticks", 2, true, true, 3, 0, kUnchanged, "EPR", false, false}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(ProjectReference, BackToTabZeroDoesNotTickTheCustomVesselsAgain) {
  AddVesselList("plant A.smt");
  NewProject("MnuDemin");
  Continue();
  w().ChkCustLine.UserClick();
  w().SSTab1.UserSelectTab(1);
  // Returning to tab 0 restores its design type but not the tick that was lost on leaving it.
  w().SSTab1.UserSelectTab(0);
  EXPECT_EQ(w().ChkCustLine.Value(), 0);
  EXPECT_EQ(w().LblKPro(1).Caption(), "NPD");
  EXPECT_EQ(state().RunState.DesignType, core::design_type::NewPlant);
}

TEST_F(ProjectReference, WithoutAListOfTheUnitSystemCustomVesselsCannotBeChosen) {
  fs::remove(state().RunState.StartFolder / "Standard.smt");  // the shipped list
  AddVesselList("plant A.sus");                               // US units only
  NewProject("MnuDemin");
  EXPECT_FALSE(w().ChkCustLine.Enabled());
  EXPECT_FALSE(w().ListsAvailable());
}

TEST_F(ProjectReference, TabChangeResetsTheCalculationStateAndTheWaterOverride) {
  NewProject("MnuDemin");
  Continue();
  // The three values are set to the opposite of what the tab change should leave, so that each
  // reset can be seen.
  state().RunState.ChangeWater = core::FlagTrue;
  state().RunState.AskDesignParams = core::FlagFalse;
  app.Stores().WriteWarnFlag(5, 1);
  w().SSTab1.UserSelectTab(2);
  EXPECT_EQ(state().RunState.ChangeWater, core::FlagFalse);
  EXPECT_EQ(state().RunState.AskDesignParams, core::FlagTrue);
  EXPECT_EQ(app.Stores().ReadWarnFlag(5), 0);
  // Tab 2 gives Retrofit only because the override was cleared; with ChangeWater still set, the
  // result would be an evaluation, as the next test shows.
  Continue();
  EXPECT_EQ(state().RunState.DesignType, core::design_type::Retrofit);
}

TEST_F(ProjectReference, ChangedWaterMakesAnEvaluationWhileThePanelKeepsTheTab) {
  NewProject("MnuDemin");
  Continue();
  // Set after the page has turned and with no tab change following, as that would clear it. The
  // panel text follows tab 0 and reads NPD, while the stored type becomes Evaluation.
  state().RunState.ChangeWater = core::FlagTrue;
  Continue();
  EXPECT_EQ(Panel("DesTyp"), "NPD");
  EXPECT_EQ(state().RunState.DesignType, core::design_type::Evaluation);
  EXPECT_FALSE(nav().CmdNavig(7).Enabled());
}

TEST_F(ProjectReference, UltraPureWaterGoesStraightToThePlantCapacity) {
  // The second pass starts with the first project still open, so it also goes through the closing
  // question in NewProject.
  for (const char* menu : {"MnuUPWloop", "MnuSiBoUPW"}) {
    NewProject(menu);
    Continue();
    EXPECT_FALSE(w().IsShown()) << menu;
    EXPECT_TRUE(Window("Frm_PlantParam").IsShown()) << menu;
    EXPECT_EQ(state().RunState.DesignType, core::design_type::NewPlant);
    EXPECT_EQ(Panel("DesTyp"), "NPD");
    EXPECT_EQ(main().StatusBar2.PanelAt(4).ToolTipText, "New Plant Design");
    // Unlike the demineralisation path, this one leaves the navigator hidden and the unit system
    // and delete entries enabled.
    EXPECT_FALSE(nav().IsShown());
    EXPECT_TRUE(MenuEnabled("mnu_Metric"));
    EXPECT_TRUE(MenuEnabled("Mnu_DelProject"));
  }
}

struct SinglePageCase {
  const char* Menu;
  const char* Next;
  bool Navigation;
};

class SinglePage : public ProjectReference, public ::testing::WithParamInterface<SinglePageCase> {};

// One Continue is enough here: the design page never appears, and the type is NewPlant without a
// tab having been chosen.
TEST_P(SinglePage, FirstContinueLeavesTheWindow) {
  const SinglePageCase& c = GetParam();
  NewProject(c.Menu);
  state().RunState.ChangeWater = core::FlagTrue;  // the tab rule clears it
  Continue();
  EXPECT_FALSE(w().IsShown());
  EXPECT_FALSE(w().Frame1.Visible());
  EXPECT_EQ(state().RunState.DesignType, core::design_type::NewPlant);
  EXPECT_EQ(state().RunState.ChangeWater, core::FlagFalse);
  EXPECT_EQ(Panel("DesTyp"), "NPD");
  EXPECT_TRUE(Window(c.Next).IsShown());
  EXPECT_EQ(nav().IsShown(), c.Navigation);
}

INSTANTIATE_TEST_SUITE_P(Processes, SinglePage,
                         ::testing::Values(SinglePageCase{"MnuDIpoLish", "Frm_ChoiceLaYout", true},
                                           SinglePageCase{"mnuPlating", "Frm_Eplating", true},
                                           SinglePageCase{"MnuBoremoval", "Frm_FeedWaTer", true}));

TEST_F(ProjectReference, RemediationProcessesShowTheDesignPageAndNoNavigation) {
  for (const char* menu : {"MnuArsenic", "MnuPerchlo"}) {
    NewProject(menu);
    EXPECT_FALSE(w().SSTab1.TabEnabled(2));
    Continue();
    EXPECT_TRUE(w().Frame1.Visible());
    // The tab comes first, because changing it would clear ChangeWater. Set afterwards, the flag
    // can only be cleared by the Continue itself.
    w().SSTab1.UserSelectTab(1);
    state().RunState.ChangeWater = core::FlagTrue;
    Continue();
    EXPECT_EQ(state().RunState.DesignType, core::design_type::Evaluation) << menu;
    EXPECT_EQ(state().RunState.ChangeWater, core::FlagFalse);
    EXPECT_TRUE(Window("Frm_AsPerchlo").IsShown());
    EXPECT_FALSE(nav().IsShown());
  }
}

TEST_F(ProjectReference, CondensateAndScavengerWithdrawTheRetrofitTab) {
  // With a list present, the disabled check box in the scavenger project comes from the process
  // and not from a missing list.
  AddVesselList("plant A.smt");
  NewProject("MnuCondPolisH");
  EXPECT_FALSE(w().SSTab1.TabEnabled(2));
  EXPECT_TRUE(w().SSTab1.TabEnabled(1));
  Continue();
  // The first Continue opens the design page and the second leaves it, here with tab 0 still
  // chosen.
  Continue();
  EXPECT_TRUE(Window("Frm_CondAnaL").IsShown());

  NewProject("MnuDesignScav");
  EXPECT_FALSE(w().SSTab1.TabEnabled(2));
  EXPECT_FALSE(w().ChkCustLine.Enabled());
  Continue();
  Continue();
  EXPECT_TRUE(feed.IsShown());
}

TEST_F(ProjectReference, BoronRemovalAdaptsTheFeedWaterWindow) {
  NewProject("MnuBoremoval");
  Continue();
  ASSERT_TRUE(feed.IsShown());
  EXPECT_TRUE(feed.Frame2.Visible());
  EXPECT_FALSE(feed.Frame7.Visible());
  EXPECT_EQ(feed.Label7.Caption(), "Reverse Osmosis permeate");
  EXPECT_EQ(feed.Check2.Value(), 1);
  // The box is filled and also locked: index 24 is among the disabled ones checked below.
  EXPECT_EQ(feed.TxtWater(24).Text(), "100");
  EXPECT_EQ(feed.Label19(0).Caption(), "Boron concentration as B");
  EXPECT_EQ(feed.TxtWater(15).Left(), 3300);
  EXPECT_EQ(feed.Label20(0).Left(), 4250);
  // This list and the next together cover indices 0 to 8, so no label of the group goes unchecked.
  for (int k : {2, 4, 5, 6, 8}) EXPECT_FALSE(feed.Label19(k).Enabled()) << k;
  for (int k : {0, 1, 3, 7}) EXPECT_TRUE(feed.Label19(k).Enabled()) << k;
  for (int k : {1, 4, 5, 7}) EXPECT_FALSE(feed.Label20(k).Enabled()) << k;
  for (int k : {17, 19, 20, 24, 25}) {
    EXPECT_FALSE(feed.TxtWater(k).Enabled()) << k;
    EXPECT_EQ(feed.TxtWater(k).BackColor(), ui::Rgb(233, 226, 199)) << k;
  }
  EXPECT_TRUE(feed.TxtWater(15).Enabled());
  EXPECT_FALSE(feed.CmdEval.Enabled());
  EXPECT_FALSE(feed.Label21.Enabled());
}

TEST_F(ProjectReference, OpenedProjectShowsTheInformationOnceAndCanSwitchItOff) {
  NewProject("MnuDemin");
  // The status is read when the window is shown, so the test hides it, marks it "O" as for an
  // opened file and shows it again.
  w().Hide();
  w().LblStatus.SetCaption("O");
  w().Show();
  ASSERT_TRUE(w().FrInfo.Visible());
  w().Check2.UserClick();
  // With the information showing, Continue only puts it away: the page does not turn and the
  // status goes back to "N". It takes a second Continue to reach the design page.
  Continue();
  EXPECT_FALSE(w().FrInfo.Visible());
  EXPECT_FALSE(w().Frame1.Visible());
  EXPECT_EQ(w().LblStatus.Caption(), "N");
  EXPECT_EQ(app.Stores().ReadWarnFlag(core::StoWarn::NavigateInfoHidden), 1);
  Continue();
  EXPECT_TRUE(w().Frame1.Visible());

  // Switched off: the next opened file goes without it.
  NewProject("MnuDemin");
  w().Hide();
  w().LblStatus.SetCaption("O");
  w().Show();
  EXPECT_FALSE(w().FrInfo.Visible());
}

TEST_F(ProjectReference, AddresseeBoxesExcludeEachOther) {
  NewProject("MnuDemin");
  w().Check1(1).UserClick();
  EXPECT_FALSE(w().Check1(0).Enabled());
  EXPECT_TRUE(w().Check1(1).Enabled());
  // A second click unticks the box, which frees the other one again.
  w().Check1(1).UserClick();
  EXPECT_TRUE(w().Check1(0).Enabled());
  EXPECT_TRUE(w().Check1(1).Enabled());
  w().Check1(0).UserClick();
  EXPECT_FALSE(w().Check1(1).Enabled());
}

TEST_F(ProjectReference, ReferenceBoxClickSelectsItsTextAndTheLogoShowsAbout) {
  NewProject("MnuDemin");
  w().Text1(2).SetText("12 Quay Street");
  w().Text1(2).UserClick();
  EXPECT_EQ(w().ActiveControl(), &w().Text1(2));
  EXPECT_EQ(w().Text1(2).SelStart(), 0);
  // "12 Quay Street" has 14 characters, so the whole text is selected from position 0.
  EXPECT_EQ(w().Text1(2).SelLength(), 14);
  w().PicPlenzo.UserClick();
  EXPECT_TRUE(app.Shell().About().IsShown());
}

TEST_F(ProjectReference, BackReturnsPageByPageThenOffersTheQuickSelection) {
  NewProject("MnuDemin");
  Continue();
  w().CmdBack.UserClick();
  EXPECT_FALSE(w().Frame1.Visible());
  // Back hides the design page but leaves the caption that Continue had set.
  EXPECT_EQ(w().Caption(), "Design type selection");
  EXPECT_TRUE(w().IsShown());
  // Disabled by hand so that the second Back can be seen to enable it again.
  main().Mnu("mnu_Metric").SetEnabled(false);
  w().CmdBack.UserClick();
  EXPECT_FALSE(w().IsShown());
  EXPECT_TRUE(MenuEnabled("mnu_Metric"));
  EXPECT_TRUE(MenuEnabled("Mnu_NonMetric"));
  EXPECT_TRUE(app.Project().QuickSelection().IsShown());
  EXPECT_TRUE(app.Project().ProjectOpen());

  // Hidden first, or the last check would find it still shown from the earlier Back. The window
  // comes back on its first page, so a single Back leaves it.
  app.Project().QuickSelection().Hide();
  app.Stores().WriteWarnFlag(core::StoWarn::QuickSelectionHidden, 1);
  w().Show();
  w().CmdBack.UserClick();
  EXPECT_FALSE(app.Project().QuickSelection().IsShown());
}

TEST_F(ProjectReference, TitleBarCloseIsRefusedAndCloseProjectUnloads) {
  NewProject("MnuDemin");
  w().Text1(3).UserType("Line 4");
  // UserClose returns false when the window refuses to close; what was typed has to survive the
  // attempt.
  EXPECT_FALSE(w().UserClose());
  EXPECT_TRUE(w().IsShown());
  EXPECT_EQ(w().Text1(3).Text(), "Line 4");
  app.Headless()->AnswerMessageBox(ui::mb::Yes, "will close the current project");
  main().Mnu("Mnu_CloseProject").UserClick();
  EXPECT_FALSE(w().Loaded());
}

TEST_F(ProjectReference, FeedWaterBackShowsTheWindowAgainUnchanged) {
  NewProject("MnuDemin");
  w().Text1(5).UserType("Lyon");
  Continue();
  Continue();
  w().Show();  // what the feed-water Back does
  // Showing the window again without a new project keeps the page it was left on as well as the
  // texts.
  EXPECT_TRUE(w().Frame1.Visible());
  EXPECT_EQ(w().Text1(5).Text(), "Lyon");
}

}  // namespace
}  // namespace plz::projectfile
