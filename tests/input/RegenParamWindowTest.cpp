/*
 * Checks how the window looks and reacts before Continue is pressed. On loading and showing,
 * process, layout, unit system and feed decide which options are open, which are preset and what
 * the captions say. Clicks and leaving a box then convert temperatures, choose the caustic, show
 * chemical data or mark the resin models as stale. Most tests set the state, open the window and
 * read the controls. Those that loop over cases unload it in between, so each case starts from a
 * fresh load.
 */
#include "core/Engineering.h"
#include "core/Msg.h"
#include "input/RegenParamFixture.h"

namespace plz::input {
namespace {

namespace Msg = core::Msg;

using RegenWindowTest = RegenParamFixture;

TEST_F(RegenWindowTest, DesignChoicesAndNavigation) {
  Open();
  EXPECT_EQ(w.AcidChoice(), 0);
  EXPECT_EQ(w.CausticChoice(), 0);
  EXPECT_TRUE(w.Option3(1).Value());
  EXPECT_TRUE(w.Option4(0).Value());
  EXPECT_TRUE(w.Option5(1).Value());
  EXPECT_TRUE(w.Option6(1).Value());
  EXPECT_TRUE(w.Option7(1).Value());
  EXPECT_FALSE(w.Frame10.Visible());
  EXPECT_FALSE(w.Frame11.Visible());
  EXPECT_EQ(w.Option2(0).Caption(), "Cold NaOH (min. 15°C)");
  // Showing the window sets entry 4 of the navigation map, which the last test uses to tell a
  // shown window from one that passed itself.
  EXPECT_TRUE(navigation[4]);
  EXPECT_EQ(state.RunState.ActiveForm, "Frm_ReGenPaRam");
}

TEST_F(RegenWindowTest, CondensatePolishingInUsUnits) {
  UseUsUnits();
  state.RunState.ProcessCode = 6;
  condensate = {{1, "20"}, {2, "68"}};
  Open();
  EXPECT_TRUE(w.Frame10.Visible());
  EXPECT_EQ(w.Label8(2).Caption(), "ppm as CaCO3");
  // The US captions carry rounded figures, 60 deg F for the minimum of 15 deg C. The temperature
  // boxes still show deg C and deg F side by side.
  EXPECT_EQ(w.Option2(0).Caption(), "Cold NaOH (min. 60 °F)");
  EXPECT_EQ(w.Option2(1).Caption(), "Warm NaOH (95 °F)");
  EXPECT_EQ(w.Option2(2).Caption(), "Hot NaOH (120 °F)");
  EXPECT_FALSE(w.Frame6.Visible());
  EXPECT_FALSE(w.Frame7.Visible());
  EXPECT_FALSE(w.Frame8.Visible());
  EXPECT_EQ(w.Text2(0).Text(), "20");
  EXPECT_EQ(w.Text2(1).Text(), "68");
  EXPECT_FALSE(w.Option1(2).Enabled());
  EXPECT_FALSE(w.Option3(0).Enabled());
  EXPECT_FALSE(w.Option4(1).Enabled());
}

TEST_F(RegenWindowTest, CausticByCondensateTemperature) {
  struct Case {
    const char* c;
    const char* f;
    int chosen;
    bool coldEnabled, warmEnabled;
  };
  // Water at 35 is too warm for cold caustic and selects warm, 40 and above leaves only hot, and
  // 20 keeps all three open with cold chosen. A choice that the water rules out is disabled as
  // well.
  const Case cases[] = {{"35", "95", 1, false, true},
                        {"45", "113", 2, false, false},
                        {"40", "104", 2, false, false},  // the boundary counts as hot
                        {"20", "68", 0, true, true}};
  state.RunState.ProcessCode = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    condensate = {{1, c.c}, {2, c.f}};
    Open();
    EXPECT_EQ(w.CausticChoice(), c.chosen);
    EXPECT_EQ(w.Option2(0).Enabled(), c.coldEnabled);
    EXPECT_EQ(w.Option2(1).Enabled(), c.warmEnabled);
    w.Unload();
  }
}

TEST_F(RegenWindowTest, OtherRegenerationWaterShowsTdsAndEmptiesTemperatures) {
  state.RunState.ProcessCode = 6;
  condensate = {{1, "45"}, {2, "113"}};
  Open();
  ASSERT_EQ(w.CausticChoice(), 2);
  EXPECT_FALSE(w.Text2(2).Visible());
  // Other water has an unknown temperature, so both boxes are emptied and the caustic falls back
  // to cold. Returning to option 0 reads the condensate again and restores 45 and the hot choice.
  w.Option8(2).UserClick();
  EXPECT_TRUE(w.Text2(2).Visible());
  EXPECT_TRUE(w.Label9.Visible());
  EXPECT_EQ(w.Text2(0).Text(), "");
  EXPECT_EQ(w.Text2(1).Text(), "");
  EXPECT_EQ(w.CausticChoice(), 0);
  w.Option8(0).UserClick();
  EXPECT_FALSE(w.Text2(2).Visible());
  EXPECT_EQ(w.Text2(0).Text(), "45");
  EXPECT_EQ(w.CausticChoice(), 2);
}

TEST_F(RegenWindowTest, LeavingATemperatureBoxConvertsAndChoosesTheCaustic) {
  state.RunState.ProcessCode = 6;
  Open();
  w.Option8(1).UserClick();
  // The box needs the focus first, as the conversion runs when the focus leaves it. Setting the
  // text alone would not start it.
  w.Text2(0).SetFocus();
  w.Text2(0).UserType("45");
  w.Text2(1).SetFocus();
  EXPECT_EQ(w.Text2(1).Text(), "113");
  EXPECT_EQ(w.CausticChoice(), 2);

  // The other direction: box 0 is emptied, and leaving box 1 with 95 fills in (95 - 32) / 1.8 =
  // 35, which selects warm caustic.
  w.Text2(0).SetText("");
  w.Text2(1).UserType("95");
  w.Text2(0).SetFocus();
  EXPECT_EQ(w.Text2(0).Text(), "35");
  EXPECT_EQ(w.CausticChoice(), 1);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RegenWindowTest, LeavingABoxWithAWrongSeparatorRefusesIt) {
  state.RunState.ProcessCode = 6;
  Open();
  w.Option8(2).UserClick();
  w.Text2(2).SetFocus();
  w.Text2(2).UserType("3,5");
  backend.AnswerMessageBox(ui::mb::OK);
  // Moving the focus starts the check. The entry is refused and the focus returns to the box, with
  // the error mark cleared so that work can go on.
  w.Text2(0).SetFocus();
  EXPECT_EQ(LastMessage(), Msg::InvalidNumber);
  EXPECT_EQ(Focused(), "Text2(2)");
  EXPECT_FALSE(w.InputError());
}

TEST_F(RegenWindowTest, AcidByCalciumShare) {
  struct Case {
    const char* calcium;
    int disabledOnLoad;
    int sulfuricBecomes;
  };
  // 3 of 10 meq/l is a calcium-rich feed: stepwise acid; 1 of 10 a poor one: constant.
  const Case cases[] = {{"3", 1, 2}, {"1", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calcium);
    FeedCations(c.calcium, "10");
    // Loaded but not shown, to see that the option is already closed at this stage.
    w.Load();
    EXPECT_FALSE(w.Option1(c.disabledOnLoad).Enabled());
    // Sets the closed option by code, which works although it is disabled. Showing the window must
    // then move the choice to the sulfuric option that is allowed.
    w.Option1(c.sulfuricBecomes == 2 ? 1 : 2).SetValue(true);
    Open();
    EXPECT_EQ(w.AcidChoice(), c.sulfuricBecomes);
    EXPECT_FALSE(w.Option1(c.disabledOnLoad).Enabled());
    w.Unload();
  }
}

TEST_F(RegenWindowTest, CalciumShareFromTheGatheredFeedComesFirstAtLoad) {
  // The two sources disagree on purpose: 1 of 10 in the gathered state and 3 of 10 in the feed
  // window. Option 2 being closed shows that the state was used.
  state.FeedWater.Calcium = 1;
  state.FeedWater.TotalCations = 10;
  FeedCations("3", "10");
  w.Load();
  EXPECT_FALSE(w.Option1(2).Enabled());
  EXPECT_TRUE(w.Option1(1).Enabled());
}

TEST_F(RegenWindowTest, NoCalciumShareWithoutCations) {
  // Without a total there is nothing to divide by, so no share is formed and both sulfuric options
  // stay open.
  FeedCations("3", "");
  Open();
  EXPECT_TRUE(w.Option1(1).Enabled());
  EXPECT_TRUE(w.Option1(2).Enabled());
}

TEST_F(RegenWindowTest, NitrateRemovalLayout) {
  state.RunState.ProcessCode = 8;
  Open();
  // Only brine is used here, so the brine frame moves to the left at 2300 and the caustic frame
  // disappears. For softening the same frame stands at 5350.
  EXPECT_TRUE(w.Frame11.Visible());
  EXPECT_EQ(w.Frame11.Caption(), "SBA regeneration");
  EXPECT_EQ(w.Frame11.ForeColor(), ui::Rgb(0, 0, 192));
  EXPECT_EQ(w.Frame11.Left(), 2300);
  EXPECT_EQ(w.Frame11.Width(), 7000);
  EXPECT_EQ(w.Frame11.Top(), 1000);
  EXPECT_EQ(w.Option9(1).Caption(), "No nitrate water");
  EXPECT_EQ(w.Option6(1).Caption(), "Filtered raw");
  EXPECT_FALSE(w.Frame1.Enabled());
  EXPECT_FALSE(w.Frame2.Visible());
  EXPECT_TRUE(w.Option7(0).Value());
}

TEST_F(RegenWindowTest, SofteningBrineWater) {
  state.RunState.ProcessCode = 2;
  // Regeneration system 5 presets Option4(1) and closes Frame7. The frame caption names SAC here,
  // not SBA as for nitrate removal.
  state.PlantConfig.CationRegenSys = 5;
  Open();
  EXPECT_EQ(w.Frame11.Caption(), "SAC regeneration");
  EXPECT_EQ(w.Frame11.Left(), 5350);
  EXPECT_FALSE(w.Option9(1).Enabled());
  EXPECT_TRUE(w.Option4(1).Value());
  EXPECT_FALSE(w.Frame7.Enabled());
}

TEST_F(RegenWindowTest, DealkalisationDisablesCausticAndStepwiseAcid) {
  state.RunState.ProcessCode = 5;
  state.PlantConfig.CationLayout = 4;
  Open();
  // No caustic is used, so its concentration box is closed. The acid frame stays open with
  // constant sulfuric acid allowed and the stepwise one not.
  EXPECT_FALSE(w.Text1(2).Enabled());
  EXPECT_FALSE(w.Option1(2).Enabled());
  EXPECT_TRUE(w.Option1(1).Enabled());
  EXPECT_TRUE(w.Frame1.Enabled());
  EXPECT_TRUE(w.Option4(1).Value());
  EXPECT_FALSE(w.Option4(0).Enabled());
}

TEST_F(RegenWindowTest, ExistingPlantNeedsNoNeutralisation) {
  for (std::int16_t type : {2, 3, 4}) {
    SCOPED_TRACE(type);
    state.RunState.DesignType = type;
    Open();
    // The wrong option is forced while the window is open, then it is hidden and shown again. The
    // second Open has to put option 1 back, so the rule must run on each showing and not just at
    // load.
    w.Option3(0).SetValue(true);
    w.Hide();
    Open();
    EXPECT_TRUE(w.Option3(1).Value());
    EXPECT_FALSE(w.Option3(0).Enabled());
    EXPECT_FALSE(w.Option3(1).Enabled());
    w.Unload();
  }
}

TEST_F(RegenWindowTest, SingleWacColumn) {
  // One column leaves little to choose: stepwise acid is closed, options 5(0) and 7(0) are preset,
  // and the caustic frame and Frame5 are disabled.
  state.PlantConfig.CationLayout = 1;
  Open();
  EXPECT_FALSE(w.Option1(2).Enabled());
  EXPECT_TRUE(w.Option5(0).Value());
  EXPECT_TRUE(w.Option7(0).Value());
  EXPECT_FALSE(w.Frame2.Enabled());
  EXPECT_FALSE(w.Frame5.Enabled());
}

TEST_F(RegenWindowTest, DefaultsFillConcentrationsAndBrineTemperature) {
  WriteConcentrationDefaults(30.4, 96, 45.5, 26);
  // The US table is filled with other figures to show that it is not read in metric units.
  WriteConcentrationDefaults(31, 93, 50, 25, false);
  feedBoxes = {{18, "17.6"}, {21, "63.7"}};
  Open();
  // The click fills empty concentrations from the defaults and the brine labels from the feed
  // temperatures. All are rounded to whole figures, such as 17.6 to 18.
  w.PicBulb.UserClick();
  EXPECT_EQ(w.Text1(0).Text(), "30");
  EXPECT_EQ(w.Text1(1).Text(), "96");
  EXPECT_EQ(w.Text1(2).Text(), "46");
  EXPECT_EQ(w.Text1(3).Text(), "26");
  EXPECT_EQ(w.Label11(0).Caption(), "18");
  EXPECT_EQ(w.Label11(1).Caption(), "64");
}

TEST_F(RegenWindowTest, ChemicalInformation) {
  Open();
  Concentrations("30", "", "100", "");
  w.LblConcChem(2).UserClick();
  ASSERT_EQ(information.size(), 1U);
  // A concentration of 100% has no strength in g/l to show, so the text carries question marks
  // instead of a figure.
  EXPECT_EQ(information.back(), "NaOH 100% concentration = ?? g/l");
  w.LblConcChem(0).UserClick();
  EXPECT_EQ(information.back(),
            "HCl 30% concentration = " + core::Format(core::CalcRegenerantStrength(0, 30), "##0", {}) + " g/l");
  // Asking for the information also stores the strength it has computed.
  EXPECT_DOUBLE_EQ(state.RegenInput.AcidStrength, core::CalcRegenerantStrength(0, 30));
  // Nothing for an empty box or 0.
  w.LblConcChem(1).UserClick();
  w.Text1(3).SetText("0");
  w.LblConcChem(3).UserClick();
  // Still the two texts from before, so neither the empty box nor the 0 has added one.
  EXPECT_EQ(information.size(), 2U);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RegenWindowTest, ChemicalInformationWaitsForValidConcentrations) {
  Open();
  // The 30 for NaOH is valid and is the one asked about, but the 45 for HCl is out of range. All
  // boxes are tested before any information is given.
  Concentrations("45", "", "30", "");
  backend.AnswerMessageBox(ui::mb::OK);
  w.LblConcChem(2).UserClick();
  EXPECT_EQ(LastMessage(), Msg::ChemicalConcentrationLimits);
  EXPECT_TRUE(information.empty());
  EXPECT_FALSE(w.InputError());
}

TEST_F(RegenWindowTest, NewRegenerantMakesTheResinModelsStale) {
  Open();
  state.PlantConfig.ResinsBuilt = core::FlagTrue;
  // The resin window must be loaded, otherwise there is nothing to unload and no step is recorded.
  services.Road().Window(shell::form::Frm_ChoiCeReSin)->Load();
  steps.clear();
  w.Option2(1).UserClick();
  EXPECT_FALSE(core::IsSet(state.PlantConfig.ResinsBuilt));
  EXPECT_EQ(steps, std::vector<std::string>{"UnloadChoiCeReSin"});
  state.PlantConfig.ResinsBuilt = core::FlagTrue;
  // Set again before this click, so the acid options are tested on their own and not through the
  // caustic click above.
  w.Option1(1).UserClick();
  EXPECT_FALSE(core::IsSet(state.PlantConfig.ResinsBuilt));
}

TEST_F(RegenWindowTest, BackByProcess) {
  const std::pair<std::int16_t, const char*> cases[] = {{1, "ExWaterQuality"}, {3, "ChoiceLayout"},
                                                        {13, "ChoiceLayout"},  {8, "PlantParam"},
                                                        {15, "PlantParam"},    {6, "ExWaterQuality"}};
  for (const auto& [process, expected] : cases) {
    SCOPED_TRACE(process);
    state.RunState.ProcessCode = process;
    // Cleared before opening, so the last step is the one that Back starts.
    steps.clear();
    Open();
    w.CmdBack.UserClick();
    EXPECT_FALSE(w.IsShown());
    EXPECT_EQ(LastStep(), expected);
    w.Unload();
  }
}

TEST_F(RegenWindowTest, ReadyToUseMixedBedPassesItselfOnLoad) {
  WriteConcentrationDefaults(30, 96, 45, 26);
  state.PlantConfig.ReadyToUse = core::FlagTrue;
  state.PlantConfig.AnionRegenSys = 6;
  state.PlantConfig.CationLayout = 9;
  // Goes through the loader instead of Open, because the window decides there that it need not be
  // shown. It fills in the defaults and continues on its own to the polishing choice.
  regen.Load();
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(LastStep(), "ChoicePolish");
  EXPECT_EQ(w.Text1(0).Text(), "30");
  // Asked with count, since reading the entry by index would create it. No entry means the window
  // was not shown on the way.
  EXPECT_FALSE(navigation.count(4));
}

}  // namespace
}  // namespace plz::input
