#include <gtest/gtest.h>

#include <vector>

#include "core/StoreRecords.h"
#include "design/DesignWorkspace.h"
#include "design/FullDesignInputs.h"
#include "support/TempFolder.h"

namespace plz::design::test {
namespace {

struct RepeatCase {
  const char* name;
  double mode;  // the operating mode of both trains: 1 none, 3 scan, 33 full-range scan
};

// A run repeated in one program gives what the first gave: nothing a run leaves in the stores or
// the records feeds the unit designs of the next.
class RepeatedRun : public ::testing::TestWithParam<RepeatCase>, protected DesignWorkspace<gathered::QuietHost> {
 protected:
  std::vector<double> RunOnce() {
    full::PrepareMixedBedLine(trains::Line{3, 3, GetParam().mode, GetParam().mode, true}, state, stores, slots,
                              records);
    full::Run(ctx, steps);
    const auto& c = records.CationTrainDesign;
    const auto& a = records.AnionTrainDesign;
    return {c.WacVolume,
            c.SacVolume,
            a.WbaVolume,
            a.SbaVolume,
            c.AcidAmount,
            a.CausticAmount,
            stores.ReadRegenValue(core::StoRegVa::CausticWasteShare)};
  }

  const DesignSteps steps = full::ProgramSteps();
};

TEST_P(RepeatedRun, GivesTheFirstRunsResultEveryTime) {
  const std::vector<double> first = RunOnce();
  EXPECT_GT(first[3], 0);
  for (int run = 2; run <= 3; ++run) EXPECT_EQ(RunOnce(), first) << "run " << run;
}

INSTANTIATE_TEST_SUITE_P(Modes, RepeatedRun,
                         ::testing::Values(RepeatCase{"NoScan", 1}, RepeatCase{"Scan", 3},
                                           RepeatCase{"FullRangeScan", 33}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace plz::design::test
