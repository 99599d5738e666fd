#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "resins/SbaClasses.h"
#include "support/TempFolder.h"

namespace plz::resins::test {

// A design state with its working stores in a fresh folder: metric units, process 1, cold
// caustic with the regenerant at 15 deg C, feed water at 20 deg C, packed-bed regeneration.
class SbaFixture : public ::testing::Test {
 protected:
  SbaFixture() {
    state.RunState.ProcessCode = 1;
    state.PlantConfig.AnionRegenSys = 2;
    state.PlantConfig.CausticTemp = 15;
    state.RegenInput.RegenTempC = 15;
    state.FeedWater.TempC = 20;
    SetMetric(true);
  }

  void SetMetric(bool metric) {
    state.UnitSystem.Metric = core::ToFlag(metric);
    core::SetUnitFactors(state.UnitSystem);
  }
  // Factors as the models see them (32-bit floats widened).
  double U() const { return state.UnitSystem.RegenLevel; }
  double Cap() const { return state.UnitSystem.Capacity; }
  void SetProcess(std::int16_t process) { state.RunState.ProcessCode = process; }
  void SetCaustic(std::int16_t code) { state.PlantConfig.CausticTemp = code; }

  std::unique_ptr<SbaResinModel> Make(std::string_view className) {
    auto model = CreateSbaModel(className, ResinEnv{&state, &stores, {}});
    EXPECT_NE(model, nullptr) << className;
    return model;
  }

  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
};

}  // namespace plz::resins::test
