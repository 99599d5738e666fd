#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "resins/CationResinModel.h"
#include "support/TempFolder.h"

namespace plz::resins::test {

// A design state with its working stores in a fresh folder, in metric units, process 1 and
// feed water at 20 deg C. The WBA capacity records and the polishing anion load read the
// fixture's own values.
class AnionFixture : public ::testing::Test {
 protected:
  AnionFixture() {
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    state.FeedWater.TempC = 20;
    SetMetric(true);
  }

  void SetMetric(bool metric) {
    state.UnitSystem.Metric = core::ToFlag(metric);
    core::SetUnitFactors(state.UnitSystem);
  }
  const core::UnitSystem& Units() const { return state.UnitSystem; }
  void SetProcess(std::int16_t process) { state.RunState.ProcessCode = process; }

  ResinEnv Env() {
    ResinEnv env{&state, &stores, {}};
    env.wbaCapacity = [this](WbaCapacityRecord r) { return wbaCapacity[static_cast<std::size_t>(r)]; };
    env.polishAnionLoad = [this] { return polishAnionLoad; };
    return env;
  }
  std::int16_t WarnFlag(std::int16_t record) { return stores.ReadWarnFlag(record); }

  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  std::array<double, 4> wbaCapacity{};  // by WbaCapacityRecord
  double polishAnionLoad = 0;
};

}  // namespace plz::resins::test
