#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "design/DesignLoops.h"
#include "design/DesignSteps.h"

namespace plz::design {
namespace {

// The design area joins every call point of the dispatchers but those that face a window, which
// the program joins.
TEST(StandardSteps, JoinEveryCallPointButTheWindowFacingOnes) {
  const std::set<std::string_view> windowFacing = {"RestoreRequiredQuality", "UnloadRequiredQuality",
                                                   "EnablePrintResults", "StandardVesselScan"};
  DesignSteps steps;
  SetStandardSteps(steps);
  for (const auto& [name, step] : NamedSteps(steps)) {
    EXPECT_EQ(static_cast<bool>(*step), !windowFacing.contains(name)) << name;
  }
  EXPECT_TRUE(steps.RerunRequested);
}

}  // namespace
}  // namespace plz::design
