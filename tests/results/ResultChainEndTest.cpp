#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Codes.h"
#include "core/StoreRecords.h"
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
  EndResultChain(Context(), {.SavedResults = true, .BoundToMaster = true, .Performance = {}});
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

// A chain that ends at the regeneration summary writes back the amounts and levels shown, which a
// re-run with another feed water offers again; a polishing stage does so on its own window, and
// edited saved results write nothing.
TEST_F(ResultChainEndTest, FinalRegenerationParametersAtTheSummary) {
  namespace R = core::StoRegVa;
  struct Case {
    const char* name;
    int cation, anion, designType, polish;
    bool editSaved;
    double acid, naoh, sacDosage, sbaDosage, lbc;
  };
  const Case cases[] = {
      {"trains, new plant", 3, 3, core::design_type::NewPlant, 0, false, 1234, 567, 0, 0, 1.5},
      {"trains, evaluation", 4, 5, core::design_type::Evaluation, 0, false, 1234, 567, 0, 0, 0},
      {"single SAC and SBA", 2, 2, core::design_type::NewPlant, 0, false, 0, 0, 80, 60, 0},
      // A plant in place keeps the engineer's levels: the evaluated ones are not written back.
      {"single SAC and SBA, evaluation", 2, 2, core::design_type::Evaluation, 0, false, 0, 0, 0, 0, 0},
      {"single WAC and WBA", 1, 1, core::design_type::NewPlant, 0, false, 0, 0, 0, 0, 0},
      {"polishing stage", 3, 3, core::design_type::NewPlant, 1, false, 0, 0, 0, 0, 0},
      {"saved results edited", 3, 3, core::design_type::NewPlant, 0, true, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::int16_t r :
         {R::CationAcidAmount, R::AnionNaohAmount, R::SacAcidDosage, R::SbaNaohDosage, R::LbcOptimBox3})
      stores.WriteRegenValue(r, 0);
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.cation);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.anion);
    state.PlantConfig.PolishLayout = static_cast<std::int16_t>(c.polish);
    state.RunState.DesignType = static_cast<std::int16_t>(c.designType);
    state.RunState.EditSavedResults = core::ToFlag(c.editSaved);
    records.SacDesign.RegenLevel = 80;
    records.SbaDesign.RegenLevel = 60;
    records.SacRvp.RegenLevel = 85;
    records.SbaRvp.RegenLevel = 65;
    records.CationTrainDesign.WacSpecificFlow = 1.5;
    ChainEndInputs in;
    DesignSheet sheet;
    sheet.Cells.fill("9");
    sheet(design_row::ChemicalAmount, column::Sac) = "1,234";
    sheet(design_row::ChemicalAmount, column::AnionPair) = "567";
    in.Performance = [&]() -> const DesignSheet& { return sheet; };
    EndResultChain(Context(), in);
    EXPECT_EQ(stores.ReadRegenValue(R::CationAcidAmount), c.acid);
    EXPECT_EQ(stores.ReadRegenValue(R::AnionNaohAmount), c.naoh);
    EXPECT_EQ(stores.ReadRegenValue(R::SacAcidDosage), c.sacDosage);
    EXPECT_EQ(stores.ReadRegenValue(R::SbaNaohDosage), c.sbaDosage);
    EXPECT_EQ(stores.ReadRegenValue(R::LbcOptimBox3), c.lbc);
  }
}

// A re-run with another feed water ends at the summary even with a polishing stage: it gets the
// summary's buttons and parameters; a working mixed bed then ends its step without the end window.
TEST_F(ResultChainEndTest, AnotherFeedWaterEndsAtTheSummary) {
  state.RunState.ChangeWater = core::FlagTrue;
  state.RunState.DesignType = core::design_type::Evaluation;
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.PolishLayout = 1;
  ChainEndInputs in;
  DesignSheet sheet;
  sheet.Cells.fill("700");
  in.Performance = [&]() -> const DesignSheet& { return sheet; };
  EndResultChain(Context(), in);
  EXPECT_TRUE(services.Navigation[core::nav::ModifyRegeneration]);
  EXPECT_EQ(stores.ReadRegenValue(core::StoRegVa::CationAcidAmount), 700);
  EXPECT_EQ(shown, std::vector<std::string>{"Frm_CalcOver"});

  shown.clear();
  state.RunState.ResultsShown = core::FlagFalse;
  state.PlantConfig.CationRegenSys = core::regen::WorkingMixedBed;
  EndResultChain(Context(), in);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(core::IsSet(state.RunState.ResultsShown));
}

}  // namespace
}  // namespace plz::results::test
