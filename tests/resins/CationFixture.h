#pragma once
#include <gtest/gtest.h>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "resins/CationResinModel.h"
#include "support/TempFolder.h"

namespace plz::resins::test {

// A design state with its working stores in a fresh folder, in metric units.
class CationFixture : public ::testing::Test {
 protected:
  CationFixture() { SetMetric(true); }

  void SetMetric(bool metric) {
    state.UnitSystem.Metric = core::ToFlag(metric);
    core::SetUnitFactors(state.UnitSystem);
  }
  const core::UnitSystem& Units() const { return state.UnitSystem; }
  ResinEnv Env() { return ResinEnv{&state, &stores, {}}; }

  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
};

// Both unit systems, for tables of cases run in each.
inline constexpr bool kBothUnitSystems[] = {true, false};

}  // namespace plz::resins::test
