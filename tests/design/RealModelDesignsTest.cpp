/*
 * Runs the whole design once per gathered line. Prepare loads the workspace, Design works on its
 * context, and the test then checks the records of the vessels that belong to that line.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "design/DesignWorkspace.h"
#include "design/GatheredInputs.h"
#include "support/TempFolder.h"

namespace plz::design::test {
namespace {

using gathered::Line;

// Every single-column line designs with the program's own resin models from stored parameters:
// no failure, no pass limit reached, and a sound vessel.
class RealModels : public ::testing::TestWithParam<Line>, protected DesignWorkspace<gathered::QuietHost> {};

// A template because the vessel records are separate types that share these field names.
template <class Record>
void ExpectSoundVessel(const Record& r, const char* unit) {
  SCOPED_TRACE(unit);
  EXPECT_GT(r.ResinVolume, 0);
  EXPECT_GT(r.VesselDiameter, 0);
  EXPECT_GT(r.BedDepth, 0);
  // Infinity would pass the greater-than checks above, so it is excluded separately.
  EXPECT_TRUE(std::isfinite(r.BedDepth));
  // The tolerance scales with the volume: 2 allows a deviation of 2e-9.
  EXPECT_NEAR(r.BedDepth * r.VesselArea, r.ResinVolume, 1e-9 * r.ResinVolume);
}

TEST_P(RealModels, DesignsFromStoredParameters) {
  gathered::Prepare(GetParam(), state, stores, slots, records);
  // Stops the test on an exception, as the records would then be incomplete.
  ASSERT_NO_THROW(gathered::Design(GetParam(), ctx));
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::DesignLoopNotSettled), 0);
  EXPECT_GT(state.PlantInput.RunTime, 0);
  // A new line needs a case here, or its vessels go unchecked.
  switch (GetParam()) {
    case Line::SacSba:
      ExpectSoundVessel(records.SacDesign, "SAC");
      ExpectSoundVessel(records.SbaDesign, "SBA");
      EXPECT_GT(records.SacDesign.Conductivity, 0);
      break;
    case Line::WacWba:
      ExpectSoundVessel(records.WacDesign, "WAC");
      ExpectSoundVessel(records.WbaDesign, "WBA");
      break;
    case Line::Softening: ExpectSoundVessel(records.SoftSacDesign, "softener"); break;
    case Line::WacDealk: ExpectSoundVessel(records.WacDesign, "WAC"); break;
    case Line::SbaDealk: ExpectSoundVessel(records.DealkSbaDesign, "dealkalisation SBA"); break;
    case Line::Nitrate: ExpectSoundVessel(records.NitrateDesign, "nitrate SBA"); break;
    case Line::Scavenger: ExpectSoundVessel(records.ScavengerDesign, "scavenger"); break;
    case Line::Boron: ExpectSoundVessel(records.WbaDesign, "boron column"); break;
  }
}

// The names become test name suffixes, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Lines, RealModels,
                         ::testing::Values(Line::SacSba, Line::WacWba, Line::Softening, Line::WacDealk, Line::SbaDealk,
                                           Line::Nitrate, Line::Scavenger, Line::Boron),
                         [](const auto& p) { return std::string(gathered::Name(p.param)); });

}  // namespace
}  // namespace plz::design::test
