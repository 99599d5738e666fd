/*
 * Checks what the window passes on to the design state and what survives a snapshot. GatherInputs
 * turns options, boxes and plant codes into the RegenInput record, with special rules for some
 * processes. The snapshot tests write the window out, unload it and restore it into a newly loaded
 * one. The state must hold the process code before the window opens, and the acid and caustic
 * codes before the inputs are gathered.
 */
#include "core/Codes.h"
#include "core/Engineering.h"
#include "input/RegenParamFixture.h"

namespace plz::input {
namespace {

using RegenInputsTest = RegenParamFixture;

TEST_F(RegenInputsTest, GathersTheChoicesAndConcentrations) {
  state.FeedWater.TempC = 22;
  Open();
  Concentrations("30", "96", "45", "26");
  w.Option7(0).UserClick();
  w.Option4(1).UserClick();
  w.Option5(2).UserClick();
  w.Option6(0).UserClick();
  w.Option3(0).UserClick();
  w.Option9(1).SetValue(true);  // hidden for this process, still gathered
  // Acid and caustic are set as plant codes, because GatherInputs works from these codes and not
  // from the option buttons. Code 0 makes the acid strength that of HCl at 30.
  state.PlantConfig.AcidType = 0;
  state.PlantConfig.CausticTemp = 15;
  w.GatherInputs(core::GatherMode::AllWindows);
  const core::RegenInput& r = state.RegenInput;
  EXPECT_EQ(r.RinseMode, core::rinse::ToWaste);
  EXPECT_EQ(r.RegenMode, 1);
  EXPECT_EQ(r.CationCompactWater, 2);
  EXPECT_EQ(r.AnionCompactWater, 0);
  EXPECT_EQ(r.Neutralisation, 0);
  EXPECT_EQ(r.RegenWater, core::regen_water::Softened);
  EXPECT_DOUBLE_EQ(r.HclConc, 30);
  EXPECT_DOUBLE_EQ(r.H2so4Conc, 96);
  EXPECT_DOUBLE_EQ(r.NaohConc, 45);
  EXPECT_DOUBLE_EQ(r.NaclConc, 26);
  // Cold caustic follows a feed above 15 deg C.
  EXPECT_DOUBLE_EQ(r.RegenTempC, 22);
  // 22 x 1.8 + 32 = 71.6, so the deg F figure is converted from the feed temperature here.
  EXPECT_DOUBLE_EQ(r.RegenTempF, 22 * 1.8 + 32);
  EXPECT_DOUBLE_EQ(r.AcidStrength, core::CalcRegenerantStrength(core::Chemical::Hcl, 30));
  EXPECT_DOUBLE_EQ(r.NaohStrength, core::CalcRegenerantStrength(core::Chemical::Naoh, 45));
  EXPECT_DOUBLE_EQ(r.NaclStrength, core::CalcRegenerantStrength(core::Chemical::Nacl, 26));
}

TEST_F(RegenInputsTest, CausticTemperatureBothUnitSystems) {
  struct Case {
    bool metric;
    std::int16_t caustic;
    double feedC;
    double c, f;
  };
  // These are fixed pairs and not conversions: 15 goes with 60 where the formula gives 59, and 50
  // with 120 where it gives 122. The unit system makes no difference. A feed of 10 is below the
  // cold minimum, so 15 stands.
  const Case cases[] = {{true, 15, 10, 15, 60},  {false, 15, 10, 15, 60}, {true, 35, 22, 35, 95},
                        {false, 35, 22, 35, 95}, {true, 50, 22, 50, 120}, {false, 50, 22, 50, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.metric) + " " + std::to_string(c.caustic));
    state.UnitSystem.Metric = core::ToFlag(c.metric);
    core::SetUnitFactors(state.UnitSystem);
    state.FeedWater.TempC = c.feedC;
    state.PlantConfig.CausticTemp = c.caustic;
    // Acid code 1 selects sulfuric acid, so the strength must come from the 96 of box 1 although
    // no option was clicked.
    state.PlantConfig.AcidType = 1;
    Open();
    Concentrations("30", "96", "45", "26");
    w.GatherInputs(core::GatherMode::AllWindows);
    EXPECT_DOUBLE_EQ(state.RegenInput.RegenTempC, c.c);
    EXPECT_DOUBLE_EQ(state.RegenInput.RegenTempF, c.f);
    EXPECT_DOUBLE_EQ(state.RegenInput.AcidStrength, core::CalcRegenerantStrength(core::Chemical::H2so4, 96));
    w.Unload();
  }
}

TEST_F(RegenInputsTest, NitrateRemovalTakesTheBrineTemperature) {
  state.RunState.ProcessCode = 8;
  feedBoxes = {{18, "12"}, {21, "54"}};
  Open();
  // The click copies the feed temperatures 12 and 54 into the brine labels. They are gathered as
  // shown, and the caustic code of 50 set next has no effect for this process.
  w.PicBulb.UserClick();
  state.PlantConfig.CausticTemp = 50;
  w.GatherInputs(core::GatherMode::AllWindows);
  EXPECT_DOUBLE_EQ(state.RegenInput.RegenTempC, 12);
  EXPECT_DOUBLE_EQ(state.RegenInput.RegenTempF, 54);
}

TEST_F(RegenInputsTest, ScavengerTakesFixedCausticAndBrineAndKeepsTheOptions) {
  state.RunState.ProcessCode = 14;
  state.RegenInput.RinseMode = 0;
  Open();
  // 45 and 20 are typed to differ from the fixed 30 and 26, so the result shows that the boxes for
  // caustic and brine are not used.
  Concentrations("30", "96", "45", "20");
  w.GatherInputs(core::GatherMode::AllWindows);
  EXPECT_DOUBLE_EQ(state.RegenInput.NaohConc, 30);
  EXPECT_DOUBLE_EQ(state.RegenInput.NaclConc, 26);
  EXPECT_EQ(state.RegenInput.RinseMode, core::rinse::ToWaste);  // rinse recycling is chosen but not taken
}

TEST_F(RegenInputsTest, RegenerationWaterOfACondensatePolisher) {
  struct Case {
    int water;
    double temp, tds;
  };
  // Water 0 takes the condensate's own 38 deg C and no salts. Water 1 takes the typed temperature
  // but ignores the salts box, even with 4 in it. Water 2 takes both.
  const Case cases[] = {{0, 38, 0}, {1, 25, 0}, {2, 25, 4}};
  state.RunState.ProcessCode = 6;
  state.FeedWater.TempC = 38;
  condensate = {{1, "38"}, {2, "100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.water);
    Open();
    // The water is chosen before typing, since the choice of other water empties the temperature
    // boxes.
    w.Option8(c.water).UserClick();
    if (c.water != 0) {
      w.Text2(0).SetText("25");
      w.Text2(2).SetText("4");
    }
    w.GatherInputs(core::GatherMode::AllWindows);
    EXPECT_EQ(state.RegenInput.RegenWater, c.water);
    EXPECT_DOUBLE_EQ(state.RegenInput.RegenWaterTemp, c.temp);
    EXPECT_FLOAT_EQ(state.RegenInput.RegenWaterTdsCation, static_cast<float>(c.tds));
    EXPECT_FLOAT_EQ(state.RegenInput.RegenWaterTdsAnion, static_cast<float>(c.tds));
    w.Unload();
  }
}

TEST_F(RegenInputsTest, SnapshotRoundTrip) {
  state.RunState.ProcessCode = 6;
  Open();
  w.Option1(1).UserClick();
  w.Option8(2).UserClick();
  Concentrations("31", "93", "100", "25");
  w.Text2(0).SetText("33");
  w.Text2(1).SetText("91");
  w.Text2(2).SetText("2.5");
  // Chooses warm caustic for 33 deg C and closes the cold option. The click on hot has to come
  // after it, or this call would replace the choice.
  w.SelectCausticByWaterTemperature();
  w.Option2(2).UserClick();
  sections.WriteWorkingSnapshot();
  w.Unload();
  // Makes sure the restored values come from the snapshot and not from a window that is still
  // loaded.
  ASSERT_FALSE(w.Loaded());

  sections.RestoreFormSection(core::Section::RegParam);
  EXPECT_TRUE(w.Loaded());
  EXPECT_EQ(w.AcidChoice(), 1);
  // The hot caustic chosen over the warm one of 33 deg C stays; the cold one stays closed.
  EXPECT_EQ(w.CausticChoice(), 2);
  EXPECT_FALSE(w.Option2(0).Enabled());
  EXPECT_TRUE(w.Option8(2).Value());
  EXPECT_TRUE(w.Text2(2).Visible());
  const char* texts[] = {"31", "93", "100", "25"};
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(w.Text1(k).Text(), texts[k]);
  EXPECT_EQ(w.Text2(0).Text(), "33");
  EXPECT_EQ(w.Text2(1).Text(), "91");
  EXPECT_EQ(w.Text2(2).Text(), "2.5");
}

TEST_F(RegenInputsTest, SnapshotKeepsTheBrineTemperatureAndNoStepwiseAcidForASingleWac) {
  state.RunState.ProcessCode = 2;
  feedBoxes = {{18, "12"}, {21, "54"}};
  Open();
  w.PicBulb.UserClick();
  w.Option1(2).SetValue(true);
  sections.WriteWorkingSnapshot();
  w.Unload();
  // The layout changes between writing and restoring. The snapshot holds stepwise acid, which a
  // single WAC column does not allow, so the restore ends on option 1.
  state.PlantConfig.CationLayout = 1;
  sections.RestoreFormSection(core::Section::RegParam);
  EXPECT_EQ(w.AcidChoice(), 1);
  EXPECT_EQ(w.Label11(0).Caption(), "12");
  EXPECT_EQ(w.Label11(1).Caption(), "54");
}

// A damaged snapshot whose option lines are out of any integer's range: each is skipped as an
// overflow and the options keep their values.
TEST_F(RegenInputsTest, SnapshotOptionOutOfRangeIsSkippedAsOverflow) {
  Open();
  const bool before = w.Option1(0).Value();
  // Emptied so that the skips found below come from the restore and not from opening the window.
  ui.Skips().Clear();
  // 1e10 is beyond the 2,147,483,647 that a 32-bit integer can hold, so the number cannot be
  // converted.
  core::SnapshotReader in(std::vector<std::string>{"1e10", "1e10"});
  w.RestoreSnapshot(in);
  EXPECT_EQ(w.Option1(0).Value(), before);
  // Without this check the loop below would pass on an empty list.
  ASSERT_FALSE(ui.Skips().Skipped().empty());
  for (const core::SkippedStep& s : ui.Skips().Skipped()) EXPECT_EQ(s.What, "Overflow");
}

}  // namespace
}  // namespace plz::input
