#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Files.h"
#include "core/StoreRecords.h"
#include "core/TextFile.h"
#include "design/AnionTrain.h"
#include "design/CationTrain.h"
#include "design/ScanLog.h"
#include "design/TrainHost.h"
#include "design/TrainInputs.h"
#include "design/TrainVessels.h"
#include "support/TempFolder.h"

namespace plz::design::test {
namespace {

using trains::Line;

class Trains : public ::testing::Test {
 protected:
  void Prepare(const Line& line) { trains::Prepare(line, state, stores, slots, records); }
  std::vector<std::string> LogLines(const char* name) {
    std::vector<std::string> lines;
    core::TextFileReader in(folder.Path() / name);
    while (!in.AtEnd()) lines.push_back(in.ReadLine());
    return lines;
  }
  std::int16_t Flag(std::int16_t record) { return stores.ReadWarnFlag(record); }

  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ResinSlots slots;
  DesignRecords records;
  TrainHost host;
  DesignContext ctx{state, stores, slots, records, host};
};

struct TrainCase {
  const char* name;
  Line line;
};

class TrainLines : public Trains, public ::testing::WithParamInterface<TrainCase> {};

// Every layout pair designs in every automatic mode and both unit systems: a sound pair of
// vessels (or one layered vessel), consistent volumes, no bound reached.
TEST_P(TrainLines, DesignsSoundTrains) {
  Prepare(GetParam().line);
  ASSERT_NO_THROW(trains::Design(ctx));
  const auto& c = records.CationTrainDesign;
  const auto& a = records.AnionTrainDesign;
  EXPECT_EQ(Flag(core::StoWarn::TrainDesignIncomplete), 0);
  for (double v : {c.WacVolume, c.SacVolume, a.WbaVolume, a.SbaVolume, c.AcidAmount, a.CausticAmount}) {
    EXPECT_GT(v, 0);
    EXPECT_TRUE(std::isfinite(v));
  }
  if (IsLayeredLayout(GetParam().line.CationLayout)) {
    EXPECT_GT(c.CommonVesselDiameter, 0);
    EXPECT_NEAR((c.WacBedDepth + c.SacBedDepth) * c.CommonVesselArea, c.WacVolume + c.SacVolume, 1e-9);
  } else {
    EXPECT_NEAR(c.WacBedDepth * c.WacVesselArea, c.WacVolume, 1e-9);
    EXPECT_NEAR(c.SacBedDepth * c.SacVesselArea, c.SacVolume, 1e-9);
  }
  if (IsLayeredLayout(GetParam().line.AnionLayout)) {
    EXPECT_NEAR((a.WbaBedDepth + a.SbaBedDepth) * a.CommonVesselArea, a.WbaVolume + a.SbaVolume, 1e-9);
  } else {
    EXPECT_NEAR(a.SbaBedDepth * a.SbaVesselArea, a.SbaVolume, 1e-9);
  }
  EXPECT_EQ(c.ParamsKnown, core::FlagTrue);
  EXPECT_EQ(a.ParamsKnown, core::FlagTrue);
  EXPECT_FALSE(host.progress.open);
  EXPECT_FALSE(records.OptimisationLog.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TrainLines,
    ::testing::Values(TrainCase{"SeparateScan", {3, 3, 3, 3, true}}, TrainCase{"SeparateBreakthrough", {3, 3, 1, 1, true}},
                      TrainCase{"LayeredScan", {4, 4, 3, 3, true}}, TrainCase{"PlateFullScan", {5, 5, 33, 33, true}},
                      TrainCase{"AnionSixScan", {3, 6, 3, 3, true}}, TrainCase{"SeparateScanUs", {3, 3, 3, 3, false}},
                      TrainCase{"LayeredFullScanUs", {4, 4, 33, 33, false}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace plz::design::test
