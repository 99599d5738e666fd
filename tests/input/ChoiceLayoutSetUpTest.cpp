/*
 * Checks the state in which the layout window opens for a process and design type, and what its
 * buttons do from there. Both settings take effect when the window loads, so tests write them to
 * the state first and unload the window between rows. Hiding and showing it merely activates it
 * again, which greys the inert and vessel lists but keeps the chosen systems. The steps that
 * follow are checked by their recorded names.
 */
#include "input/ChoiceLayoutFixture.h"

namespace plz::input {
namespace {

using LayoutSetUpTest = ChoiceLayoutFixture;

// An index of -1 means nothing is selected in that list. The panel fields are checked against
// Frame8 for cation and Frame6 for anion.
struct SetUpCase {
  int Process;
  int CationVessel, CationSystem, CationInert;
  int AnionVessel, AnionSystem, AnionInert;
  bool CationPanel, AnionPanel;
  int CationPanelWidth;
  bool ScavengerEnabled, PolishButton;
};

TEST_F(LayoutSetUpTest, EachProcessStartsOnItsOwnLayout) {
  // Process 4, for example, leaves the cation lists at -1 with Frame8 shown 3400 wide, and starts
  // the anion side on Sba, co-current, without inert. Frame8 is 100 wide in the rows that hide it,
  // and its width is compared there too; that of Frame6 is compared only when shown.
  const SetUpCase cases[] = {
      // process, cation vessel/system/inert, anion vessel/system/inert, panels, cation panel width, extras
      {2, CatVes::Sac, Sys::CoCurrent, Inert::None, -1, -1, -1, false, true, 100, false, false},
      {3, CatVes::Wac, Sys::CoCurrent, Inert::None, -1, -1, -1, false, true, 100, false, false},
      {4, -1, -1, -1, AnVes::Sba, Sys::CoCurrent, Inert::None, true, false, 3400, false, false},
      {8, -1, -1, -1, AnVes::Sba, -1, Inert::None, true, false, 3400, false, false},
      {5, CatVes::WacSac, Sys::CoCurrent, Inert::None, -1, -1, -1, false, true, 100, false, false},
      {7, CatVes::Sac, -1, -1, AnVes::Sba, -1, -1, false, false, 100, true, true},
      {9, -1, -1, -1, -1, -1, -1, true, false, 3400, false, false},
      {13, CatVes::Sac, Sys::CoCurrent, Inert::None, AnVes::WbaSba, Sys::CoCurrent, Inert::None, true, false, 100,
       false, false},
      {1, -1, -1, -1, -1, -1, -1, false, false, 100, true, true},
  };
  for (const SetUpCase& c : cases) {
    SCOPED_TRACE("process " + std::to_string(c.Process));
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
    w.Unload();
    Open();
    EXPECT_EQ(w.LstVesCat.ListIndex(), c.CationVessel);
    EXPECT_EQ(w.LstSysCat.ListIndex(), c.CationSystem);
    EXPECT_EQ(w.LstInCat.ListIndex(), c.CationInert);
    EXPECT_EQ(w.LstVesAn.ListIndex(), c.AnionVessel);
    EXPECT_EQ(w.LstSysAn.ListIndex(), c.AnionSystem);
    EXPECT_EQ(w.LstInAn.ListIndex(), c.AnionInert);
    EXPECT_EQ(w.Frame8.Visible(), c.CationPanel);
    EXPECT_EQ(w.Frame8.Width(), c.CationPanelWidth);
    EXPECT_EQ(w.Frame6.Visible(), c.AnionPanel);
    if (c.AnionPanel) {
      EXPECT_EQ(w.Frame6.Width(), 3675);
    }
    EXPECT_EQ(w.Frame5.Enabled(), c.ScavengerEnabled);
    EXPECT_EQ(w.CmdPolish.Visible(), c.PolishButton);
  }
}

TEST_F(LayoutSetUpTest, ProcessNineShowsTheMixedBedPolishingOverTheAnionColumn) {
  state.RunState.ProcessCode = 9;
  Open();
  EXPECT_TRUE(w.Frame4.Visible());
  EXPECT_EQ(w.CmdPolish.Caption(), "&Hide Polishing stage");
  // The caption already matches the open frame, but the button is out of sight, so it cannot be
  // used to fold the frame away.
  EXPECT_FALSE(w.CmdPolish.Visible());
  EXPECT_EQ(w.LstPolish.ListIndex(), Polish::Mb);
  EXPECT_TRUE(w.PicBulb.Visible());  // nothing preselected hides it
}

TEST_F(LayoutSetUpTest, DesignTypeDecidesTheScavengerFrameAndThePolishingButton) {
  struct Case {
    int DesignType, Process;
    bool Scavenger, PolishVisible, PolishEnabled;
  };
  // For design type 2 the process matters as well: 14 shows the scavenger frame and 1 does not,
  // while the polishing button is hidden for both.
  const Case cases[] = {
      {1, 1, true, true, true},
      {3, 1, false, false, false},
      {2, 14, true, false, false},
      {2, 1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.DesignType) + "/" + std::to_string(c.Process));
    state.RunState.DesignType = static_cast<std::int16_t>(c.DesignType);
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
    w.Unload();
    Open();
    EXPECT_EQ(w.Frame5.Visible(), c.Scavenger);
    EXPECT_EQ(w.CmdPolish.Visible(), c.PolishVisible);
    EXPECT_EQ(w.CmdPolish.Enabled(), c.PolishEnabled);
    EXPECT_EQ(w.LstPolish.ListIndex(), Polish::None);
  }
}

TEST_F(LayoutSetUpTest, TheBulbOfAPerformanceEvaluationSuggestsAirBlockAndDisappears) {
  state.RunState.DesignType = 2;
  Open();
  ASSERT_TRUE(w.CmdBulb.Visible());
  // One click fills both sides: Air Block twice, Sac with inert In8 for cation and Layered for
  // anion. The suggestion is then used up, so both bulb controls go.
  w.CmdBulb.UserClick();
  EXPECT_EQ(w.LstSysCat.ListIndex(), Sys::AirBlock);
  EXPECT_EQ(w.LstSysAn.ListIndex(), Sys::AirBlock);
  EXPECT_EQ(w.LstInCat.ListIndex(), Inert::In8);
  EXPECT_EQ(w.LstVesCat.ListIndex(), CatVes::Sac);
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Layered);
  EXPECT_FALSE(w.CmdBulb.Visible());
  EXPECT_FALSE(w.PicBulb.Visible());
  EXPECT_FALSE(navigation[15]);
  EXPECT_TRUE(navigation[1]);
}

// The fixture's design type 1 stays here, so process 2 alone accounts for the bulb being hidden.
TEST_F(LayoutSetUpTest, TheBulbIsNotOfferedForSoftening) {
  state.RunState.ProcessCode = 2;
  Open();
  EXPECT_FALSE(w.PicBulb.Visible());
  EXPECT_FALSE(w.CmdBulb.Visible());
}

TEST_F(LayoutSetUpTest, ActivationLocksTheListsAndUnlockOpensTheSidesWithASystem) {
  Open();
  Click(w.LstSysCat, Sys::PackedBed);
  EXPECT_TRUE(w.LstVesCat.Enabled());
  w.Hide();
  w.Show();  // back from the next step
  for (ui::ListBox* list : {&w.LstInCat, &w.LstVesCat, &w.LstInAn, &w.LstVesAn}) EXPECT_FALSE(list->Enabled());
  EXPECT_TRUE(w.LstSysCat.Enabled());
  // Only the cation side has a system, so its two lists open and the anion vessel list stays
  // greyed.
  w.CmdUnlock.UserClick();
  EXPECT_TRUE(w.LstInCat.Enabled());
  EXPECT_TRUE(w.LstVesCat.Enabled());
  EXPECT_FALSE(w.LstVesAn.Enabled());
}

TEST_F(LayoutSetUpTest, BackGoesToThePreviousStepOfTheProcess) {
  const std::pair<int, const char*> cases[] = {
      {1, "FeedWaTer"}, {6, "CondAnaL"}, {9, "ProjReFerenCe"}, {12, "Eplating"}};
  for (const auto& [process, step] : cases) {
    state.RunState.ProcessCode = static_cast<std::int16_t>(process);
    w.Unload();
    Open();
    w.CmdBack.UserClick();
    EXPECT_FALSE(w.IsShown());
    // The list of steps keeps growing from row to row, so only its last entry belongs to this
    // click.
    EXPECT_EQ(steps.back(), step);
  }
}

TEST_F(LayoutSetUpTest, HelpOpensTopicTenOnlyWhileTheHelpMenuIsEnabled) {
  bool enabled = false;
  std::vector<int>& topics = services.HelpTopics;
  // Captured by reference, so changing the flag below takes effect without setting the hook again.
  services.HelpEnabled = [&] { return enabled; };
  Open();
  w.LblF1.UserClick();
  EXPECT_TRUE(topics.empty());
  enabled = true;
  w.LblF1.UserClick();
  EXPECT_EQ(topics, std::vector<int>{10});
}

// The second click has to restore the caption along with hiding the frame, or the button would
// offer the wrong action.
TEST_F(LayoutSetUpTest, ThePolishingButtonTogglesTheFrame) {
  Open();
  w.CmdPolish.UserClick();
  EXPECT_TRUE(w.Frame4.Visible());
  w.CmdPolish.UserClick();
  EXPECT_FALSE(w.Frame4.Visible());
  EXPECT_EQ(w.CmdPolish.Caption(), "&Polishing stage");
}

}  // namespace
}  // namespace plz::input
