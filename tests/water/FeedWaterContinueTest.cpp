/*
 * Presses Continue on the second feed water page and checks which messages come up, which boxes
 * are filled in and which step follows. A test first goes through the first page with
 * ReachSecondPage, then changes single boxes, queues the answers to the expected messages and
 * calls Continue. The hooks set in the constructor count instead of opening the next window,
 * starting the calculation or closing the project, so the counters show which way the step went.
 * Tests that loop over cases reload the window in each round.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/StoreRecords.h"
#include "shell/FormNames.h"
#include "support/HeadlessUi.h"
#include "water/WaterFixture.h"

namespace plz::water {
namespace {

class FeedWaterContinue : public WaterFixture {
 protected:
  FeedWaterContinue() {
    state.CurrencyState.Rate = 1;
    FeedWaterHooks& h = water.Hooks();
    services.OnCloseProject = [this] { ++closed; };
    StandInStep(shell::form::Frm_ChoiceLaYout, [this] { ++layout; });
    StandInStep(shell::form::Frm_PlantParam, [this] { ++plant; });
    StandInStep(shell::form::Frm_CondAnaL, [this] { ++condensate; });
    h.StartCalcNew = [this] { ++calculations; };
  }
  // A balanced water (Ca, Na, Cl, m-alkalinity in the working unit) taken to the second page,
  // which gets silica 5, pH 7.5, 20 °C and suspended material 2.
  void ReachSecondPage(const char* ca, const char* na, const char* cl, const char* alk) {
    EnterIons({{Row::Calcium, ca}, {Row::Sodium, na}, {Row::Chloride, cl}, {Row::MAlkalinity, alk}});
    if (w.Text4.Text().empty()) w.Text4.SetText("Test water");
    w.CmdNext.UserClick();
    // ASSERT_TRUE leaves only this helper. After a refused Next the calling test runs on, though
    // it is already marked as failed.
    ASSERT_TRUE(w.Frame2.Visible());
    for (auto [box, text] :
         {std::pair{Box::Silica, "5"}, {Box::Ph, "7.5"}, {Box::TempC, "20"}, {Box::Suspended, "2"}}) {
      w.TxtWater(box).SetText(text);
    }
  }
  // Both branches give the same water: 2 + 2 = 1 + 3 meq/l, and at 50 ppm as CaCO3 per meq/l 100 +
  // 100 = 50 + 150. Set the unit system before this call, because w.Metric() picks the numbers.
  void ReachSecondPage() {
    if (w.Metric()) {
      ReachSecondPage("2", "2", "1", "3");
    } else {
      ReachSecondPage("100", "100", "50", "150");
    }
  }
  void Continue() {
    w.CmdContinue.UserClick();
    // An answer left in the queue means that an expected message never came up.
    EXPECT_EQ(backend.PendingAnswers(), 0u);
  }
  // The counters live as long as the test, so a loop sets them back in each round or checks their
  // sum at the end.
  int closed = 0, layout = 0, plant = 0, condensate = 0, calculations = 0;
};

// The checks of the second page: the boxes changed, the messages in their order with their
// answers, and whether the step goes on to the layout window.
TEST_F(FeedWaterContinue, ChecksOfTheSecondPage) {
  struct Reply {
    int Message;
    int Answer;
  };
  // Limits are tried from both sides. Silica of 0.02 and 100 passes, 0.019 is refused with 43, and
  // 100.5 only asks with 64, so Yes lets it through. The cost limit depends on the units: 12
  // raises 174 per m3 but not per thousand gallons, where 31 does.
  const struct {
    const char* Name;
    std::int16_t Process;
    std::int16_t Layout;
    bool Us;
    std::vector<std::pair<int, const char*>> Boxes;
    std::vector<Reply> Replies;
    // Stated apart from the answers because No has no fixed meaning: it stops the step at 64 and
    // 174, but at 199 the step goes on.
    bool GoesOn;
  } cases[] = {
      {"silica empty", 1, 0, false, {{Box::Silica, ""}}, {{5, ui::mb::OK}, {43, ui::mb::OK}}, false},
      {"single SAC fills silica", 1, 2, false, {{Box::Silica, ""}}, {}, true},
      {"silica 0.02", 1, 0, false, {{Box::Silica, "0.02"}}, {}, true},
      {"silica 0.019", 1, 0, false, {{Box::Silica, "0.019"}}, {{43, ui::mb::OK}}, false},
      {"silica 100", 1, 0, false, {{Box::Silica, "100"}}, {}, true},
      {"silica 100.5 refused", 1, 0, false, {{Box::Silica, "100.5"}}, {{64, ui::mb::No}}, false},
      {"silica 100.5 confirmed", 1, 0, false, {{Box::Silica, "100.5"}}, {{64, ui::mb::Yes}}, true},
      {"pH 8.31 without p-alk", 1, 0, false, {{Box::Ph, "8.31"}}, {{4, ui::mb::OK}}, false},
      {"pH 4.49", 1, 0, false, {{Box::Ph, "4.49"}}, {{6, ui::mb::OK}}, false},
      {"pH 4.5", 1, 0, false, {{Box::Ph, "4.5"}}, {}, true},
      {"3 deg C", 1, 0, false, {{Box::TempC, "3"}}, {{7, ui::mb::OK}}, false},
      {"50 deg C demineralisation", 1, 0, false, {{Box::TempC, "50"}}, {{7, ui::mb::OK}}, false},
      {"50 deg C WAC softening", 10, 0, false, {{Box::TempC, "50"}}, {}, true},
      {"50 deg C and 100 deg F", 1, 0, false, {{Box::TempC, "50"}, {Box::TempF, "100"}}, {}, true},
      {"non polar 120", 1, 0, false, {{Box::NonPolar, "120"}}, {{9, ui::mb::OK}}, false},
      {"non polar -5", 1, 0, false, {{Box::NonPolar, "-5"}}, {{9, ui::mb::OK}}, false},
      {"non polar 100", 1, 0, false, {{Box::NonPolar, "100"}}, {}, true},
      {"cost 12 per m3", 1, 0, false, {{Box::WaterCost, "12"}}, {{174, ui::mb::No}}, false},
      {"cost 12 per m3 confirmed", 1, 0, false, {{Box::WaterCost, "12"}}, {{174, ui::mb::Yes}}, true},
      {"cost 12 per thousand gallons", 1, 0, true, {{Box::WaterCost, "12"}}, {}, true},
      {"cost 31 per thousand gallons", 1, 0, true, {{Box::WaterCost, "31"}}, {{174, ui::mb::No}}, false},
      {"US 3 deg C", 1, 0, true, {{Box::TempC, "3"}}, {{7, ui::mb::OK}}, false},
      {"no suspended material", 1, 0, false, {{Box::Suspended, ""}}, {{199, ui::mb::No}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Reload();
    state.UnitSystem.Metric = core::ToFlag(!c.Us);
    core::SetUnitFactors(state.UnitSystem);
    state.RunState.ProcessCode = c.Process;
    state.PlantConfig.CationLayout = c.Layout;
    layout = 0;
    ReachSecondPage();
    for (const auto& [box, text] : c.Boxes) w.TxtWater(box).SetText(text);
    // Queued before the click, since the messages are shown and answered while the click is still
    // being handled.
    for (const Reply& r : c.Replies) Answer(r.Message, r.Answer);
    Continue();
    EXPECT_EQ(layout, c.GoesOn ? 1 : 0);
    EXPECT_EQ(w.IsShown(), !c.GoesOn);
  }
}

// Several wrong boxes: one Continue reports each refusal in order, then stays on the page with
// the focus on the box refused last.
TEST_F(FeedWaterContinue, SeveralWrongBoxesAreEachReported) {
  const struct {
    const char* Name;
    std::vector<std::pair<int, const char*>> Boxes;
    std::vector<int> Messages;
    int Focus;
  } cases[] = {
      // Empty is both missing and below the lowest silica.
      {"silica empty", {{Box::Silica, ""}}, {5, 43}, Box::Silica},
      {"silica and pH empty, 2 deg C",
       {{Box::Silica, ""}, {Box::Ph, ""}, {Box::TempC, "2"}},
       {5, 43, 6, 7},
       Box::TempC},
      {"pH 3 and 2 deg C", {{Box::Ph, "3"}, {Box::TempC, "2"}}, {6, 7}, Box::TempC},
      // The non-polar share moves no focus.
      {"2 deg C and non polar 120", {{Box::TempC, "2"}, {Box::NonPolar, "120"}}, {7, 9}, Box::TempC},
      {"silica 0.01 and pH 12", {{Box::Silica, "0.01"}, {Box::Ph, "12"}}, {43, 4}, Box::Ph},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Reload();
    state.RunState.ProcessCode = 1;
    layout = 0;
    ReachSecondPage();
    for (const auto& [box, text] : c.Boxes) w.TxtWater(box).SetText(text);
    // The list also keeps whatever came up on the way to the second page, so only the messages
    // after this position are compared.
    const size_t before = backend.MessageBoxes().size();
    for (int message : c.Messages) Answer(message);
    Continue();
    const std::vector<int> all = test::MessageNumbers(backend);
    EXPECT_EQ(std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.Messages);
    EXPECT_EQ(layout, 0);
    EXPECT_TRUE(w.Frame2.Visible());
    EXPECT_EQ(w.ActiveControl(), &w.TxtWater(c.Focus));
  }
}

// Continue writes derived values as it goes, and a refusal does not take them back. 3 °C is
// refused with 7, yet °F already reads 37 (3 x 1.8 + 32 = 37.4), and silica and free CO2 are
// filled too. The second run gets past the temperature and also derives O2 from KMnO4, 8 / 4 =
// 2.00.
TEST_F(FeedWaterContinue, CompanionsWrittenOnTheWay) {
  ReachSecondPage();
  w.TxtWater(Box::TempC).SetText("3");
  w.TxtWater(Box::Silica).SetText("");
  state.PlantConfig.CationLayout = 2;
  w.TxtWater(Box::OrganicsKmno4).SetText("8");
  Answer(7);
  Continue();
  EXPECT_EQ(w.TxtWater(Box::TempF).Text(), "37");
  EXPECT_EQ(w.TxtWater(Box::Silica).Text(), "8");
  EXPECT_EQ(w.TxtWater(Box::FreeCo2).Text(), "9.5");  // 3 meq/l at pH 7.5
  EXPECT_EQ(w.TxtWater(Box::OrganicsO2).Text(), "");  // not reached: the step stopped
  w.TxtWater(Box::TempC).SetText("20");
  w.TxtWater(Box::TempF).SetText("");
  Continue();
  EXPECT_EQ(w.TxtWater(Box::OrganicsO2).Text(), "2.00");
  EXPECT_EQ(w.TxtWater(Box::NonPolar).Text(), "0");
  EXPECT_EQ(layout, 1);
}

// For process 7 the empty free CO2 box brings up a dialog instead of a computed value. The ions
// add up to 1 meq/l on each side, below the level at which Next would ask about the process with
// 158.
TEST_F(FeedWaterContinue, RoPermeateWithoutFreeCo2AsksTheDialog) {
  state.RunState.ProcessCode = 7;
  ReachSecondPage("0.5", "0.5", "0.5", "0.5");
  w.TxtWater(Box::Ph).SetText("7");
  w.TxtWater(Box::Suspended).SetText("0");
  // The modal dialog holds up the click on Continue, so its reply must be registered first.
  backend.WhenModal("Frm_YesNo", [this] { dialog.CmdYes.UserClick(); });  // "Accept no CO2"
  Continue();
  EXPECT_EQ(w.TxtWater(Box::FreeCo2).Text(), "0");
  EXPECT_EQ(layout, 1);
}

TEST_F(FeedWaterContinue, RoPermeateDialogEnterAValue) {
  state.RunState.ProcessCode = 7;
  ReachSecondPage("0.5", "0.5", "0.5", "0.5");
  w.TxtWater(Box::Ph).SetText("7");
  w.TxtWater(Box::Suspended).SetText("0");
  backend.WhenModal("Frm_YesNo", [this] { dialog.CmdNo.UserClick(); });  // "Enter a value"
  Continue();
  EXPECT_EQ(w.TxtWater(Box::FreeCo2).Text(), "");
  EXPECT_EQ(w.ActiveControl(), &w.TxtWater(Box::FreeCo2));
  EXPECT_EQ(layout, 0);
}

// With ChanGeDeFault set, Continue ends in a save instead of a design: the water goes to a file
// named after it, the flag is cleared and the project is closed. The name is typed first because
// ReachSecondPage fills in its own only when the box is empty.
TEST_F(FeedWaterContinue, DefaultWaterIsSavedAndTheProjectClosed) {
  main().ChanGeDeFault = core::FlagTrue;
  w.Text4.SetText("Quarry Lake");
  ReachSecondPage();
  backend.AnswerMessageBox(ui::mb::OK, "The default water \"Quarry Lake\" was saved.");
  Continue();
  EXPECT_TRUE(std::filesystem::exists(folder / "Quarry Lake.dfo"));
  EXPECT_EQ(main().ChanGeDeFault, core::FlagFalse);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(layout, 0);
  EXPECT_FALSE(w.TxtWater(Box::FreeCo2).Text().empty());
}

// Sodium makes up for calcium, 0.15 + 0.85 = 0.16 + 0.84 = 1 meq/l, so the total stays the same.
// With 0.15 acid type 1 is kept; with 0.16 message 167 comes up and type 2 is set.
TEST_F(FeedWaterContinue, ChangedWaterRerunsAndMaySwitchTheAcid) {
  for (const char* calcium : {"0.15", "0.16"}) {
    SCOPED_TRACE(calcium);
    Reload();
    state.RunState.ChangeWater = core::FlagTrue;
    state.PlantConfig.AcidType = 1;
    const std::string sodium = calcium == std::string("0.15") ? "0.85" : "0.84";
    ReachSecondPage(calcium, sodium.c_str(), "0.5", "0.5");
    const bool stepwise = calcium == std::string("0.16");
    if (stepwise) Answer(167);
    Continue();
    EXPECT_EQ(state.PlantConfig.AcidType, stepwise ? 2 : 1);
  }
  // One calculation per round, added up over the loop.
  EXPECT_EQ(calculations, 2);
  EXPECT_EQ(layout, 0);
}

// The evaporator-condensate test in both unit systems, and the processes it leaves out.
TEST_F(FeedWaterContinue, EvaporatorCondensate) {
  const struct {
    bool Us;
    std::int16_t Process;
    const char* Ion;
    const char* Temp;
    bool Asks;
  } cases[] = {
      {false, 1, "0.01", "40", true},   {false, 1, "0.01", "35", false}, {true, 1, "0.5", "40", true},
      {true, 1, "2", "40", false},  // 4 ppm as CaCO3 of cations, 2 of anions: neither low enough
      {false, 14, "0.01", "40", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Ion) + " " + c.Temp);
    Reload();
    state.UnitSystem.Metric = core::ToFlag(!c.Us);
    core::SetUnitFactors(state.UnitSystem);
    state.RunState.ProcessCode = c.Process;
    state.RunState.ProcessTitle = "Water demineralization";
    layout = plant = condensate = 0;
    // One number for all four ions keeps the water balanced, for example 0.5 + 0.5 on each side.
    ReachSecondPage(c.Ion, c.Ion, c.Ion, c.Ion);
    w.TxtWater(Box::Silica).SetText("1");
    w.TxtWater(Box::TempC).SetText(c.Temp);
    if (c.Asks) Answer(42, ui::mb::Yes);
    Continue();
    EXPECT_EQ(condensate, c.Asks ? 1 : 0);
    EXPECT_EQ(state.RunState.ProcessCode, c.Asks ? 6 : c.Process);
    // Process 14 goes to the plant parameters, not to the layout window, so in each row exactly
    // one of the three counters is 1.
    EXPECT_EQ(plant, c.Process == 14 ? 1 : 0);
    EXPECT_EQ(layout, !c.Asks && c.Process != 14 ? 1 : 0);
    if (c.Asks) {
      EXPECT_EQ(state.RunState.ProcessTitle, "Condensate Polishing");
    }
  }
}

// Here the temperature is completed the other way round, (68 - 32) / 1.8 = 20 °C, and it is
// written although the empty pH stops the step with 14. Once the pH is given, process 15 moves on
// to the plant parameters.
TEST_F(FeedWaterContinue, BoronRemovalNeedsPositiveBoxes) {
  state.RunState.ProcessCode = 15;
  ReachSecondPage();
  w.TxtWater(Box::TempC).SetText("");
  w.TxtWater(Box::TempF).SetText("68");
  w.TxtWater(Box::Ph).SetText("");
  Answer(14);
  Continue();
  EXPECT_EQ(w.TxtWater(Box::TempC).Text(), "20");
  EXPECT_EQ(w.ActiveControl(), &w.TxtWater(Box::Ph));
  w.TxtWater(Box::Ph).SetText("7");
  Continue();
  EXPECT_EQ(plant, 1);
}

}  // namespace
}  // namespace plz::water
