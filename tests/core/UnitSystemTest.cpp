/*
 * Compares the factors SetUnitFactors puts into a UnitSystem with a table of expected metric and
 * US values. One table serves the tests through pointers to members, so a new factor needs one new
 * row to be checked in both systems and against the defaults of a fresh record.
 */
#include <gtest/gtest.h>

#include "core/DesignState.h"

namespace plz::core {
namespace {

struct FactorCase {
  const char* name;
  // Points to the member inside UnitSystem, to be applied to whichever record a test holds.
  float UnitSystem::*field;
  float metric;
  float us;
};

// Expected values are singles like the fields, which lets the tests compare exactly. ResinVolume
// and MinutesMetric are the rows whose metric factor is not 1.
const FactorCase kFactors[] = {
    {"RegenLevel", &UnitSystem::RegenLevel, 1, 0.062f},
    {"Capacity", &UnitSystem::Capacity, 1, 21.85f},
    {"Velocity", &UnitSystem::Velocity, 1, 0.41f},
    {"SpecificFlow", &UnitSystem::SpecificFlow, 1, 0.125f},
    {"BedVolumes", &UnitSystem::BedVolumes, 1, 7.46f},
    {"Pressure", &UnitSystem::Pressure, 1, 0.143f},
    {"Length", &UnitSystem::Length, 1, 3.281f},
    {"LengthMm", &UnitSystem::LengthMm, 1, 0.003281f},
    {"MmToInch", &UnitSystem::MmToInch, 1, 0.0394f},
    {"InchToFt", &UnitSystem::InchToFt, 1, 0.0833333358f},
    {"ResinVolume", &UnitSystem::ResinVolume, 1000, 1},
    {"Concentration", &UnitSystem::Concentration, 1, 2.92f},
    {"Organics", &UnitSystem::Organics, 1, 4.8f},
    {"WaterVolume", &UnitSystem::WaterVolume, 1, 264},
    {"LitreToFt3", &UnitSystem::LitreToFt3, 1, 0.0353f},
    {"Ft3ToM3", &UnitSystem::Ft3ToM3, 1, 0.02832f},
    {"FlowRate", &UnitSystem::FlowRate, 1, 4.405f},
    {"FlowRateAux", &UnitSystem::FlowRateAux, 1, 4.405f},
    {"KiloUs", &UnitSystem::KiloUs, 1, 1000},
    {"MinutesUs", &UnitSystem::MinutesUs, 1, 60},
    {"MinutesMetric", &UnitSystem::MinutesMetric, 60, 1},
    {"Mass", &UnitSystem::Mass, 1, 0.4536f},
    {"Area", &UnitSystem::Area, 1, 10.76f},
    {"AreaLoad", &UnitSystem::AreaLoad, 1, 0.205f},
};

TEST(UnitSystemTest, FactorsFollowTheMetricFlagBothWays) {
  UnitSystem u;
  // US comes first because a fresh record already holds the metric factors; the switch back on the
  // same record then shows that no US value is left over.
  u.Metric = FlagFalse;
  SetUnitFactors(u);
  for (const auto& c : kFactors) EXPECT_EQ(u.*c.field, c.us) << c.name;
  u.Metric = FlagTrue;
  SetUnitFactors(u);
  for (const auto& c : kFactors) EXPECT_EQ(u.*c.field, c.metric) << c.name;
}

TEST(UnitSystemTest, UsRegenLevelIsTheNearestSingle) {
  UnitSystem u;
  u.Metric = FlagFalse;
  SetUnitFactors(u);
  // Widening a single to double is exact, so this shows the stored bits. A factor held as a double
  // 0.062 would not match.
  EXPECT_EQ(static_cast<double>(u.RegenLevel), 0.06199999898672104);
}

TEST(UnitSystemTest, DefaultRecordHoldsMetricFactors) {
  UnitSystem fresh;
  UnitSystem set;
  SetUnitFactors(set);
  // The fresh record never goes through SetUnitFactors, so its initial values and its initial flag
  // have to agree.
  for (const auto& c : kFactors) EXPECT_EQ(fresh.*c.field, set.*c.field) << c.name;
}

}  // namespace
}  // namespace plz::core
