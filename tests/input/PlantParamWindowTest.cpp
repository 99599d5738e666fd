/*
 * Checks what the plant parameter window shows and proposes: captions, enabled boxes, defaults and
 * derived values. A test sets the process, layout, feed water or stores, opens the window and
 * reads its controls, without going on to the calculation. Proposals appear at different moments:
 * when an option is chosen, when the focus leaves a box, when the bulb button is clicked, or when
 * a hidden window is shown again. Tests that hide and show the window rely on that last moment,
 * while loops over cases unload it so that each case starts with a new one.
 */
#include <cmath>

#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/PlantParamFixture.h"

namespace plz::input {
namespace {

namespace Msg = core::Msg;
using PlantWindowTest = PlantParamFixture;

TEST_F(PlantWindowTest, NewWindowShowsTheCationStageCo2AndNitrateDefaults) {
  state.RunState.ProcessCode = 8;
  // Gives the CO2 after the cation stage as 44 × 3 + 10 = 142, the value expected in box 7 while
  // no degasifier is chosen.
  Feed(3, 0, 10);
  Open();
  EXPECT_TRUE(w.Option5(Frm_PlantParam::NoDegasifier).Value());
  EXPECT_EQ(Box(7), "142");
  EXPECT_EQ(w.Label20(0).Caption(), "CO2 value after Cation exchanger stage");
  EXPECT_EQ(Box(5), "25");
  EXPECT_TRUE(w.Option6(1).Value());
  EXPECT_TRUE(w.Frame10.Visible());
  EXPECT_FALSE(w.Frame1.Visible());
  EXPECT_FALSE(w.ValPlant(6).Visible());
  EXPECT_EQ(state.RunState.ActiveForm, "Frm_PlantParam");
  EXPECT_TRUE(navigation[2]);
}

TEST_F(PlantWindowTest, DegasifierProposalFollowsTheCationStageCo2) {
  struct Case {
    double m, free;
    const char* afterClick;
    const char* afterActivation;
  };
  // Ct = 44 m + free CO2.
  const Case cases[] = {{3, 10, "10", "10.0"}, {0.5, 8, "5", "5.00"}, {0, 8, "4", "4.00"}, {0, 0, "0", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterClick);
    Feed(c.m, 0, c.free);
    Open();
    w.Option5(0).SetValue(true);
    EXPECT_EQ(Box(7), c.afterClick);
    EXPECT_EQ(w.Label20(0).Caption(), "Residual CO2 value after degasifier");
    EXPECT_TRUE(w.Label20(2).Visible());
    // Hiding and showing runs the activation on a window that stays loaded, which is what turns
    // the first text into the second.
    w.Hide();
    w.Show();
    EXPECT_EQ(Box(7), c.afterActivation);
    w.Unload();
  }
}

TEST_F(PlantWindowTest, WorkingMixedBedProposesAThirdOfTheFreeCo2AndAStoredValueWins) {
  state.PlantConfig.CationLayout = 9;
  state.RunState.ProcessCode = 7;
  Feed(3, 0, 20);
  Open();
  w.Option5(2).SetValue(true);
  // A third of the free CO2 of 20 is 6.67, which the box shows rounded as 7.0.
  EXPECT_EQ(Box(7), "7.0");
  EXPECT_FALSE(w.Option5(0).Enabled());
  EXPECT_FALSE(w.Option5(1).Enabled());
  EXPECT_EQ(w.Option5(2).Caption(), "Degasifier before Mixed Bed unit");

  state.PlantInput.ResidualCo2 = 12;  // below Ct = 152
  // Option 3 is chosen in between so that option 2 changes again and fills the box anew, this time
  // from the stored 12.
  w.Option5(3).SetValue(true);
  w.Option5(2).SetValue(true);
  EXPECT_EQ(Box(7), "12");
}

TEST_F(PlantWindowTest, CaptionsFollowTheLayout) {
  state.PlantConfig.CationLayout = 1;
  state.PlantConfig.AnionLayout = 2;
  Open();
  EXPECT_FALSE(w.Option5(0).Enabled());
  EXPECT_FALSE(w.Option5(1).Enabled());
  EXPECT_TRUE(w.Option5(2).Enabled());
  EXPECT_EQ(w.Option5(2).Caption(), "Degasifier after WAC");

  // Another layout while the window stays loaded.
  w.Hide();
  // Changed while the window is hidden, so showing it has to work out both the captions and the
  // enabled options again from the new layouts.
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.AnionLayout = 4;
  w.Show();
  EXPECT_TRUE(w.Option5(0).Enabled());
  EXPECT_TRUE(w.Option5(1).Enabled());
  EXPECT_FALSE(w.Option5(2).Enabled());
  EXPECT_EQ(w.Option5(2).Caption(), "Degas. before SBA or after WBA");

  w.Hide();
  state.RunState.ProcessCode = 5;
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AnionLayout = 0;
  w.Show();
  EXPECT_EQ(w.Option5(1).Caption(), "Degasifier after SAC");
  EXPECT_FALSE(w.Option5(2).Enabled());
}

TEST_F(PlantWindowTest, DaysBecomeHoursAndTemperaturesStayConsistent) {
  state.RunState.ProcessCode = 17;
  Open();
  // 2 days × 24 = 48 hours, written into box 3 as soon as the text changes.
  w.ValPlant(8).SetText("2");
  EXPECT_EQ(Box(3), "48");

  w.ValPlant(9).SetFocus();
  w.ValPlant(9).SetText("25");
  // Leaving box 9 converts its value: 25 × 9 / 5 + 32 = 77.
  w.ValPlant(10).SetFocus();
  EXPECT_EQ(Box(10), "77");
  w.ValPlant(10).SetText("77");
  w.ValPlant(9).SetText("");
  // The focus is in box 10 while both texts change, so leaving it converts 77 back to 25 and fills
  // the emptied °C box.
  w.ValPlant(0).SetFocus();
  EXPECT_EQ(Box(9), "25");
}

TEST_F(PlantWindowTest, DesignSpecificFlowFromSilicaAndBoron) {
  for (bool metric : {true, false}) {
    if (!metric) UseUsUnits();
    state.RunState.ProcessCode = 17;
    Open();
    w.ValPlant(0).SetText("50");
    w.ValPlant(12).SetText("60");
    w.ValPlant(13).SetText("40");
    // The focus enters box 13 and leaves it again because the proposal is made on leaving, not on
    // typing. Silica 60 and boron 40 give 35 bed volumes per hour, which is about 4.4 gpm/ft3.
    w.ValPlant(13).SetFocus();
    w.ValPlant(0).SetFocus();
    EXPECT_EQ(Box(11), metric ? "35" : "4.4");
    w.Unload();
  }
}

TEST_F(PlantWindowTest, DefaultsProposeTheRunTimeFromTheTotalCations) {
  WriteDefaults(
      {{core::Defaults::PlantNetFlow, 80}, {core::Defaults::PlantLines, 2}, {core::Defaults::PlantLinesInService, 1}});
  struct Case {
    std::int16_t process;
    double cations;
    const char* hours;
  };
  // More cations mean a shorter proposed run: 10 gives 9 hours and 1 gives 24 in process 1, while
  // process 11 proposes 10 hours for the same 10. With no cations box 3 stays empty, yet the
  // checks after it still expect the temperatures and the focus on box 0.
  const Case cases[] = {{1, 10, "9"}, {1, 1, "24"}, {11, 10, "10"}, {1, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    state.RunState.ProcessCode = c.process;
    Feed(0, 0, 0, 0, 0, c.cations);
    Open();
    w.CmdBulb.UserClick();
    EXPECT_EQ(Box(0), "80");
    EXPECT_EQ(Box(1), "2");
    EXPECT_EQ(Box(2), "1");
    EXPECT_EQ(Box(3), c.hours);  // a log of 0 skips the step
    EXPECT_EQ(Box(9), "25");
    EXPECT_EQ(Box(10), "77");
    EXPECT_EQ(Focused(), "ValPlant(0)");
    w.Unload();
  }
}

TEST_F(PlantWindowTest, NonNumericEntryKeepsTheFocus) {
  Open();
  w.ValPlant(1).SetFocus();
  w.ValPlant(1).SetText("2x");
  backend.AnswerMessageBox(ui::mb::OK, "valid number");
  // The attempt to leave box 1 is what checks its text; the message is answered and the focus goes
  // back to the faulty box.
  w.ValPlant(2).SetFocus();
  EXPECT_EQ(Focused(), "ValPlant(1)");
  EXPECT_EQ(LastMessage(), Msg::InvalidNumber);
}

TEST_F(PlantWindowTest, FeedMixtureTakesTheNetFlowFromTheSources) {
  mixture = true;
  feedValues[FeedValue::SourcesTotal] = "120";
  Open();
  EXPECT_FALSE(w.ValPlant(0).Visible());
  EXPECT_TRUE(w.Label1.Visible());
  EXPECT_EQ(w.Label1.Caption(), "120");
  // The hidden box carries the total too, not just the label that takes its place on screen.
  EXPECT_EQ(Box(0), "120");
  EXPECT_FALSE(w.CmdBulb.Visible());
}

TEST_F(PlantWindowTest, VesselListsSetTheCustomVesselMode) {
  struct Case {
    std::int16_t code;
    std::int16_t mode;
  };
  const Case cases[] = {{1, 1}, {4, 3}, {12, 2}, {14, 4}};
  state.RunState.ProcessCode = 5;
  state.RunState.VesselSelect = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The same name is used in each pass, so the list file is replaced and the window still offers
    // one entry.
    WriteVesselList("line", c.code);
    WriteVesselList("other", 2, false);  // US units: not offered
    state.RunState.CustomVesselMode = 0;
    Open();
    EXPECT_EQ(w.List1.ListCount(), 1);
    EXPECT_EQ(w.List1.Text(), "line");
    EXPECT_EQ(state.RunState.CustomVesselMode, c.mode);
    EXPECT_TRUE(w.List1.Enabled());
    EXPECT_EQ(w.List1.Height(), 330);
    w.Unload();
  }
  EXPECT_TRUE(Messages().empty());  // process 5 takes a series from the list
}

TEST_F(PlantWindowTest, SeriesListRefusedByTheListOutsideProcesses157) {
  state.RunState.ProcessCode = 3;
  state.RunState.VesselSelect = 1;
  WriteVesselList("duo", 11);
  // Queued before Open because the list is chosen, and refused, while the window is opening.
  backend.AnswerMessageBox(ui::mb::OK, "not accepted");
  Open();
  EXPECT_EQ(LastMessage(), Msg::InputNotAccepted);
}

TEST_F(PlantWindowTest, StoredResidualCo2TakesThePlaceOfTheProposalOnActivation) {
  Feed(3, 0, 10);
  Open();
  w.Option5(1).SetValue(true);
  w.Hide();
  // Stored after the option has already written its proposal, so the 2.50 can come only from the
  // activation.
  state.PlantInput.ResidualCo2 = 2.5;
  w.Show();
  EXPECT_EQ(Box(7), "2.50");
}

TEST_F(PlantWindowTest, ElectroPlatingFlowsAndUsUnitCaptions) {
  UseUsUnits();
  state.RunState.ProcessCode = 12;
  // Stands in for the plating data and has to be set before Open, which adds both flows: 30 + 12.5
  // = 42.5 in box 0.
  struct Plating : shell::PlantReading {
    double WasteWaterFlow() const override { return 30; }
    double MakeUpWaterFlow() const override { return 12.5; }
  } plating;
  services.SetPlantReading(plating);
  Open();
  EXPECT_EQ(Box(0), "42.5");
  EXPECT_FALSE(w.PicBulb.Visible());
  EXPECT_EQ(w.Label23(0).Caption(), "gpm");
  EXPECT_EQ(w.Label23(2).Caption(), "gals");
  EXPECT_EQ(w.Label23(5).Caption(), "gpm/ft3");
  EXPECT_EQ(w.Label24(5).Caption(), "ppm");
}

TEST_F(PlantWindowTest, ExistingPlantCaptionsAndLockedRunTime) {
  state.RunState.DesignType = 3;
  Open();
  EXPECT_EQ(w.Label22(0).Caption(), "Maximum gross flow rate per line");
  EXPECT_FALSE(w.ValPlant(3).Enabled());
  EXPECT_FALSE(w.ValPlant(8).Visible());
  w.Unload();

  state.RunState.DesignType = 4;
  // Here the run time can be typed again, unlike with design type 3 above, where its box is locked
  // and the days box is hidden.
  state.RunState.VesselSelect = 1;
  Open();
  EXPECT_TRUE(w.ValPlant(3).Enabled());
  EXPECT_EQ(w.Label22(3).Caption(), "Min. time between 2 regenerations");
}

TEST_F(PlantWindowTest, BackGoesToTheWindowBeforeByProcess) {
  const std::pair<std::int16_t, const char*> cases[] = {
      {6, "CondAnaL"}, {14, "FeedWaTer"}, {15, "FeedWaTer"}, {16, "ProjReFerenCe"}, {1, "ChoiceLayout"}};
  for (const auto& [process, step] : cases) {
    state.RunState.ProcessCode = process;
    Open();
    w.CmdBack.UserClick();
    EXPECT_FALSE(w.IsShown());
    EXPECT_EQ(LastStep(), step);
    w.Unload();
  }
}

}  // namespace
}  // namespace plz::input
