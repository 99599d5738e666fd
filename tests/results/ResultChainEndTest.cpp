#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Codes.h"
#include "results/ResultChainEnd.h"
#include "support/ShellHarness.h"

namespace plz::results::test {
namespace {

struct ResultChainEndTest : plz::test::ShellHarness, ::testing::Test {
  std::map<std::string, bool> menus;
  std::vector<std::string> shown;

  ResultChainEndTest() {
    state.RunState.DesignType = core::design_type::NewPlant;
    state.RunState.ProcessCode = core::process::Demineralisation;
    services.OnMenuEnabled = [this](std::string_view name, bool on) { menus[std::string(name)] = on; };
    services.OnShowForm = [this](std::string_view name) { shown.emplace_back(name); };
  }
};

// Whichever window ends the chain: print menus, save menus, the end window and the flag.
TEST_F(ResultChainEndTest, EndsTheChainOfAFreshCalculation) {
  EndResultChain(Context(), {});
  for (const char* m : {"mnu_PrinT", "Mnu_PrntDesignResult", "Mnu_PrntShortResult", "mnu_Save", "Mnu_SaveAs"}) {
    EXPECT_TRUE(menus[m]) << m;
  }
  EXPECT_EQ(shown, std::vector<std::string>{"Frm_CalcOver"});
  EXPECT_TRUE(core::IsSet(state.RunState.ResultsShown));
  for (int b : {core::nav::ModifyRegeneration, core::nav::ChangeDiameters, core::nav::FineTuneVolumes,
                core::nav::DifferentFeedWater}) {
    EXPECT_TRUE(services.Navigation[b]) << b;
  }
}

// Saved results print but are not saved again nor redesigned; a design bound to its master
// keeps its inputs.
TEST_F(ResultChainEndTest, SavedAndBoundResults) {
  EndResultChain(Context(), {.SavedResults = true, .BoundToMaster = true});
  EXPECT_TRUE(menus["Mnu_PrntDesignResult"]);
  EXPECT_FALSE(menus.contains("mnu_Save"));
  EXPECT_FALSE(menus.contains("Mnu_SaveAs"));
  for (int b : {core::nav::DifferentFeedWater, core::nav::EditSavedResults, core::nav::ChangeDiameters,
                core::nav::Layout, core::nav::ExistingPlant, core::nav::CustomVesselTuning}) {
    EXPECT_FALSE(services.Navigation[b]) << b;
  }
  EXPECT_EQ(shown, std::vector<std::string>{"Frm_CalcOver"});
}

// After polishing results the buttons stay as the polishing results set them.
TEST_F(ResultChainEndTest, PolishingKeepsItsButtons) {
  state.PlantConfig.PolishLayout = 1;
  EndResultChain(Context(), {});
  EXPECT_FALSE(services.Navigation.contains(core::nav::ModifyRegeneration));
  EXPECT_FALSE(services.Navigation.contains(core::nav::ChangeDiameters));
  EXPECT_TRUE(menus["Mnu_PrntShortResult"]);
  EXPECT_TRUE(menus["mnu_Save"]);
  EXPECT_TRUE(core::IsSet(state.RunState.ResultsShown));
}

// A re-run with another feed water, a boron plant and a plating plant keep their redesign buttons off.
TEST_F(ResultChainEndTest, ButtonsByProcess) {
  state.RunState.ChangeWater = core::FlagTrue;
  state.RunState.ProcessCode = core::process::PlatingRinse;
  state.RunState.DesignType = core::design_type::Evaluation;
  EndResultChain(Context(), {});
  EXPECT_FALSE(services.Navigation[core::nav::ChangeDiameters]);
  EXPECT_FALSE(services.Navigation[core::nav::FineTuneVolumes]);
  EXPECT_FALSE(services.Navigation.contains(core::nav::DifferentFeedWater));
  EXPECT_TRUE(services.Navigation[core::nav::ModifyRegeneration]);
}

}  // namespace
}  // namespace plz::results::test
