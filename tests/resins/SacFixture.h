/*
 * Holds the design state that the tests and the models they make share. Make passes its address
 * on, so SetMetric and SetAcid also act on models made earlier, and a model must not outlive its
 * test.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "resins/SacClasses.h"
#include "support/TempFolder.h"

namespace plz::resins::test {

// A design state with its working stores in a fresh folder, in metric units, process 1, HCl.
class SacFixture : public ::testing::Test {
 protected:
  SacFixture() {
    state.RunState.ProcessCode = 1;
    SetMetric(true);
  }

  void SetMetric(bool metric) {
    state.UnitSystem.Metric = core::ToFlag(metric);
    // The factors do not follow the flag without this call.
    core::SetUnitFactors(state.UnitSystem);
  }
  double U() const { return state.UnitSystem.RegenLevel; }
  void SetAcid(std::int16_t acid) { state.PlantConfig.AcidType = acid; }

  std::unique_ptr<SacResinModel> Make(std::string_view className) {
    auto model = CreateSacModel(className, ResinEnv{&state, &stores, {}});
    EXPECT_NE(model, nullptr) << className;
    return model;
  }

  plz::test::TempFolder folder;
  core::DesignState state;
  // Declared after folder and state because its initializer uses both.
  core::WorkingStores stores{folder.Path(), state};
};

}  // namespace plz::resins::test
