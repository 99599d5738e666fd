#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "design/ProcessChoices.h"
#include "design/ResinSlots.h"
#include "support/TempFolder.h"

namespace plz::design::test {

// A design state with its stores in a fresh folder, metric units, a new plant of process 1, the
// resin slots and an empty set of wizard choices.
class DesignFixture : public ::testing::Test {
 protected:
  DesignFixture() {
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    state.FeedWater.TempC = 20;
    core::SetUnitFactors(state.UnitSystem);
  }

  ChoiceTargets Targets() { return {state, stores, slots}; }
  void Read(ChoiceStep step) { ReadProcessChoices(step, input, Targets()); }
  void Create() { CreateResinObjects(input, Targets()); }
  core::PlantConfig& Config() { return state.PlantConfig; }

  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ResinSlots slots;
  ProcessChoiceInput input;
};

}  // namespace plz::design::test
