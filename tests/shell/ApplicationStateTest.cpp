/*
 * Builds whole Application objects on temporary start folders and reads them back through their
 * State and Stores. The first test needs the folder named by PLZ_DATA_DIR for its default figures,
 * while the second passes an empty data path and compares two live instances.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Currency.h"
#include "results/ResultBook.h"
#include "shell/Application.h"
#include "support/TempFolder.h"

namespace plz::shell {
namespace {

TEST(ApplicationStateTest, StoresAndTablesLiveInTheSeededStartFolder) {
  const char* shipped = std::getenv("PLZ_DATA_DIR");
  // A null pointer has to end the test here, because a path is built from it below.
  ASSERT_NE(shipped, nullptr);
  plz::test::TempFolder tmp;
  plz::results::ResultBook book;
  Application app({tmp / "plenzo", shipped}, book);
  auto& state = app.State();
  EXPECT_EQ(state.RunState.StartFolder, tmp / "plenzo");
  EXPECT_EQ(state.UnitSystem.ResinVolume, 1000.0f);

  EXPECT_EQ(app.Stores().ReadDefaultValue(core::Defaults::ConcH2so4), 96.0);
  // Metric is cleared before the next read, so 220.0 is the default expected under that setting.
  state.UnitSystem.Metric = core::FlagFalse;
  EXPECT_EQ(app.Stores().ReadDefaultValue(core::Defaults::PlantNetFlow), 220.0);

  app.Stores().WriteWarnFlag(core::StoWarn::PredictQuality, 1);
  EXPECT_TRUE(std::filesystem::exists(tmp / "plenzo" / "StoWarn"));

  core::LoadSelectedCurrency(state.RunState.StartFolder, state.CurrencyState);
  // The trailing blanks belong to the stored unit, so the comparison includes them.
  EXPECT_EQ(state.CurrencyState.Unit, "USD       ");
  EXPECT_EQ(state.CurrencyState.Rate, 1.0);
}

TEST(ApplicationStateTest, TwoApplicationsShareNoState) {
  plz::test::TempFolder a, b;
  plz::results::ResultBook firstBook, secondBook;
  Application first({a / "plenzo", {}}, firstBook);
  Application second({b / "plenzo", {}}, secondBook);
  first.State().RunState.ProcessCode = 6;
  first.Stores().WriteRegenValue(core::StoRegVa::GrossFlowRate, 12.5);
  EXPECT_EQ(second.State().RunState.ProcessCode, 0);
  EXPECT_EQ(second.Stores().ReadRegenValue(core::StoRegVa::GrossFlowRate), 0.0);
}

}  // namespace
}  // namespace plz::shell
