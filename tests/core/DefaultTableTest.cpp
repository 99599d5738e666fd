/*
 * Checks the descriptive rows that belong to the default-value records: labels, units and standard
 * values in metric and US form, looked up by record number. One test compares chosen rows text for
 * text, the other walks past both ends of the record range to find which numbers have a row.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DefaultTable.h"

namespace plz::core {
namespace {

TEST(DefaultTableTest, RowsOfSomeRecords) {
  // The standards are display text, not numbers: the vessel height has "5,000" in mm and "16" in
  // ft. Labels can differ by unit system too, as for the wall up to 950 mm, which reads 3 ft in US
  // form.
  const struct {
    std::int16_t record;
    const char *label, *usLabel, *unit, *usUnit, *standard, *usStandard;
  } cases[] = {
      {Defaults::DemSacCoHcl, "SAC co-flow HCl", "SAC co-flow HCl", "g/l", "lbs/ft3", "", ""},
      {Defaults::RatioWacAlone, "[WAC]  alone", "[WAC]  alone", "%", "%", "", ""},
      {Defaults::SafetySac, "SAC coefficient", "SAC coefficient", "", "", "", ""},
      {Defaults::PriceWater, "Pre-treated Water cost", "Pre-treated Water cost", "USD/m3", "USD/Th.gals", "", ""},
      {Defaults::WallUpTo950, "Diameter up to 950 mm", "Diameter up to 3 ft", "mm", "inch", "", ""},
      {Defaults::QualSoftCoMaxHardness, "Max Hardness", "Max Hardness", "% of feed", "% of feed", "", ""},
      {Defaults::PlantLines, "Numer of lines", "Numer of lines", "", "", "", ""},
      {Defaults::CondTempF, "Temperature", "Temperature", "°F", "°F", "", ""},
      {Defaults::MaxPressureDropFactor, "Max. authorized pressure drop", "Max. authorized pressure drop",
       "Data base value X", "Data base value X", "1.5", "1.5"},
      {Defaults::MaxVesselCylHeight, "Max.Vessel cylindrical height", "Max.Vessel cylindrical height", "mm", "ft",
       "5,000", "16"},
      {85, "N.A", "N.A", "", "", "", ""},
      {91, "N.A.", "N.A.", "", "", "", ""},
      {98, "N.A", "N.A", "", "", "", ""},
      {111, "N.A.", "N.A.", "", "", "", ""},
  };
  for (const auto& c : cases) {
    const DefaultRecordInfo* row = DefaultRecordInfoOf(c.record);
    // Fatal, because the lines below dereference the row.
    ASSERT_NE(row, nullptr) << c.record;
    EXPECT_EQ(row->Label, c.label) << c.record;
    EXPECT_EQ(row->UsLabel, c.usLabel) << c.record;
    EXPECT_EQ(row->Unit, c.unit) << c.record;
    EXPECT_EQ(row->UsUnit, c.usUnit) << c.record;
    EXPECT_EQ(row->Standard, c.standard) << c.record;
    EXPECT_EQ(row->UsStandard, c.usStandard) << c.record;
  }
}

TEST(DefaultTableTest, EveryRecordHasOneRowExceptThoseWithout) {
  for (int r = -1; r <= 116; ++r) {
    // Records 99 and 112 to 114 lie inside the 114-value table and still have no row, so callers
    // must expect null for them. Records such as 85 and 91 carry no parameter but do have an "N.A"
    // row.
    const bool noRow = r < 1 || r > 114 || r == 99 || r >= 112;
    const DefaultRecordInfo* row = DefaultRecordInfoOf(static_cast<std::int16_t>(r));
    EXPECT_EQ(row == nullptr, noRow) << r;
    if (row) {
      // Catches a row filed under a neighbouring number.
      EXPECT_EQ(row->Record, r);
    }
  }
}

}  // namespace
}  // namespace plz::core
