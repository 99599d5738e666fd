/*
 * Checks the texts that the default bulbs write into the treated-water window, for plant lines,
 * for softening and for the polishing page. A test sets the process, layout and regeneration codes
 * in the shared state, opens the window, clicks a bulb and reads the boxes back; where the
 * defaults come from a table, the test stores that table first. Boxes are compared as text, so the
 * number of decimals counts as well as the value. The loops unload the window after a case, with
 * ProgramUnload raised just for that call, before the next case opens it.
 */
#include <gtest/gtest.h>

#include "water/TreatedWaterFixture.h"

namespace plz::water {
namespace {

namespace D = core::Defaults;

// Every requirement record holds its own number in metric units and 1000 more in US units, so
// that a box shows which record of which table it came from.
class RequirementBulbTest : public TreatedWaterFixture {
 protected:
  // Records are counted from 1 and the vector from 0, so record 44 lies at index 43. Both tables
  // are written, so a read from the wrong unit system is off by 1000 instead of going unnoticed.
  // Records outside 44 to 83 stay 0.
  void WriteNumberedDefaults() {
    for (bool metric : {true, false}) {
      std::vector<double> table(core::WorkingStores::DefaultRecordCount, 0.0);
      for (std::int16_t r = 44; r <= 83; ++r) table[static_cast<std::size_t>(r - 1)] = r + (metric ? 0 : 1000);
      stores.WriteDefaultTable(metric, table);
    }
  }
};

// Expected follows the rows of Text1: average and end-point conductivity, then average and
// end-point silica. A figure that matches no record number, such as 4.5 or 0.01, did not come from
// the table.
struct BulbCase {
  const char* Name;
  std::int16_t Process, CationLayout, AnionLayout, CationRegen, AnionRegen;
  bool Metric;
  const char* Expected[4];
};

// The cation regeneration chooses the conductivity pair and the anion regeneration the silica
// pair: cation 5 with anion 1 gives 44 and 45, then 50 and 51. Process 9 gets 48 to 51 although
// both of its codes are 5. WBA alone takes the feed silica for both silica rows, and with a
// counter-current cation the fixed conductivities 5 and 8.
TEST_F(RequirementBulbTest, FillsTheRequirementsOfTheProcessLayoutAndRegenerationFromTheTableInUse) {
  const BulbCase cases[] = {
      {"counter-current line", 1, 1, 3, 1, 1, true, {"48", "49", "50", "51"}},
      {"counter-current line, US", 1, 1, 3, 1, 1, false, {"1048", "1049", "1050", "1051"}},
      {"co-current line", 1, 1, 3, 5, 5, true, {"44", "45", "46", "47"}},
      {"co-current cation, counter-current anion", 1, 1, 3, 5, 1, true, {"44", "45", "50", "51"}},
      {"counter-current cation, co-current anion", 7, 1, 3, 1, 5, false, {"1048", "1049", "1046", "1047"}},
      {"WBA alone, counter-current cation", 1, 1, 1, 1, 1, true, {"5", "8", "4.5", "4.5"}},
      {"WBA alone, co-current cation", 1, 1, 1, 5, 1, false, {"1044", "1045", "4.5", "4.5"}},
      {"WBA then polisher", 1, 1, 7, 1, 1, true, {"5", "8", "4.5", "4.5"}},
      {"working mixed bed", 1, 9, 9, 1, 1, true, {"52", "53.0", "54", "55"}},
      {"working mixed bed, US", 1, 9, 9, 1, 1, false, {"1052", "1053.0", "1054", "1055"}},
      {"condensate polishing", 6, 1, 3, 1, 1, true, {"80", "81", "0.01", "83"}},
      {"condensate polishing, US", 6, 1, 3, 1, 1, false, {"1080", "1081", "0.01", "1083"}},
      {"DI-water polishing", 9, 9, 9, 5, 5, true, {"48", "49", "50", "51"}},
      {"DI-water polishing, US", 9, 9, 9, 5, 5, false, {"1048", "1049", "1050", "1051"}},
      {"nitrate removal", 4, 1, 3, 5, 1, true, {"44", "45", "50", "51"}},
  };
  WriteNumberedDefaults();
  for (const BulbCase& c : cases) {
    SCOPED_TRACE(c.Name);
    state.RunState.ProcessCode = c.Process;
    state.PlantConfig.CationLayout = c.CationLayout;
    state.PlantConfig.AnionLayout = c.AnionLayout;
    state.PlantConfig.CationRegenSys = c.CationRegen;
    state.PlantConfig.AnionRegenSys = c.AnionRegen;
    // Just the flag changes here; UseUsUnits would also work out the unit factors again.
    state.UnitSystem.Metric = core::ToFlag(c.Metric);
    // The WBA cases expect this feed silica back in rows 2 and 3.
    Feed(4.5);
    Open();
    w.PicBulb1.UserClick();
    for (int row = 0; row < 4; ++row) EXPECT_EQ(T1(row), c.Expected[row]) << "row " << row;
    EXPECT_EQ(w.ActiveControl(), &w.Text1(0));
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

// The same bulb button writes 0.25 into the second organics box in metric units and 0.33 in US
// units. The label is checked too, since the figure means little without its unit.
TEST_F(RequirementBulbTest, DiWaterPolishingFillsTheOrganicsInTheUnitOfTheUnitSystem) {
  WriteNumberedDefaults();
  state.RunState.ProcessCode = 9;
  Open();
  w.CmdBulb.UserClick();
  EXPECT_EQ(w.Text4(0).Text(), "1");
  EXPECT_EQ(w.Text4(1).Text(), "0.25");
  state.RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  UseUsUnits();
  Open();
  w.CmdBulb.UserClick();
  EXPECT_EQ(w.Text4(1).Text(), "0.33");
  EXPECT_EQ(w.Label2(7).Caption(), "mg/l (ppm) TOC as C");
}

// The co-current end point is a percentage of the hardness, the counter-current one a hardness
// taken as it stands. Calcium, magnesium and alkalinity are in meq/l.
struct SofteningCase {
  const char* Name;
  std::int16_t Process, CationRegen;
  double Calcium, Magnesium, MAlk;
  double CoLeak, CoEndPct, RevLeak, RevEnd;
  const char* Leak;
  const char* EndPoint;
};

// Calcium 2 and magnesium 1 make a hardness of 3. Co-current softening takes 2 % of it, 0.060,
// which is far enough above the leakage 0.02 to stay. With alkalinity 2 the base is 3 - 2 = 1, so
// 2 % gives 0.02, and five steps of 5 % raise it to 0.026. With alkalinity 3 the base is 0, and
// 1.25 times the leakage gives 0.025.
TEST_F(TreatedWaterFixture, SofteningBulbCapsTheLeakageAndKeepsTheEndPointAboveIt) {
  const SofteningCase cases[] = {
      // The leakage default above a tenth of the hardness (3 meq/l) gives way to 0.3; the end
      // point 0.3 is raised by 5 % steps to 0.38.
      {"counter-current, leak capped", 2, 1, 2, 1, 0, 0, 0, 0.5, 0.3, "0.3", "0.38"},
      {"counter-current, default kept", 2, 1, 2, 1, 0, 0, 0, 0.1, 0.3, "0.1", "0.30"},
      {"co-current softening, end point in % of the hardness", 2, 5, 2, 1, 0, 0.02, 2, 0, 0, "0.02", "0.060"},
      {"co-current dealkalisation, per cent of hardness less alkalinity", 5, 5, 2, 1, 2, 0.02, 2, 0, 0, "0.02",
       "0.026"},
      {"co-current dealkalisation, no hardness left above the alkalinity", 5, 5, 2, 1, 3, 0.02, 2, 0, 0, "0.02",
       "0.025"},
  };
  for (const SofteningCase& c : cases) {
    SCOPED_TRACE(c.Name);
    state.RunState.ProcessCode = c.Process;
    state.PlantConfig.CationRegenSys = c.CationRegen;
    // The pair of records that a case does not use holds 0, so a default read from the wrong pair
    // shows in the result.
    WriteDefaults(true, {{D::QualSoftCoAvgHardness, c.CoLeak},
                         {D::QualSoftCoMaxHardness, c.CoEndPct},
                         {D::QualSoftRevAvgHardness, c.RevLeak},
                         {D::QualSoftRevMaxHardness, c.RevEnd}});
    Feed(12.6, c.Calcium, c.Magnesium, c.MAlk);
    Open();
    w.PicBulb1.UserClick();
    EXPECT_EQ(T1(0), c.Leak);
    EXPECT_EQ(T1(1), c.EndPoint);
    // The silica rows show the feed silica 12.6 rounded to a whole number, and they are locked
    // because softening does not set a silica requirement.
    EXPECT_EQ(T1(2), "13");
    EXPECT_EQ(T1(3), "13");
    EXPECT_FALSE(w.Text1(2).Enabled());
    EXPECT_FALSE(w.Text1(3).Enabled());
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

TEST_F(TreatedWaterFixture, SofteningBulbWithoutAnyHardnessEnds) {
  state.RunState.ProcessCode = 2;
  WriteDefaults(true, {{D::QualSoftRevAvgHardness, 0.5}, {D::QualSoftRevMaxHardness, 0.3}});
  Feed(1);
  Open();
  w.PicBulb1.UserClick();
  EXPECT_EQ(T1(0), "0");
  EXPECT_EQ(T1(1), "0.30");
}

// Conductivity and Silica are the texts expected in the polisher outlet boxes, Text5(7) and
// Text5(8).
struct PolishCase {
  const char* Name;
  std::int16_t PolishLayout, CationRegen;
  const char* Conductivity;
  const char* Silica;
};

TEST_F(TreatedWaterFixture, PolishingBulbRequiresTheQualityOfTheStageAndTakesTheLineData) {
  const PolishCase cases[] = {
      {"cation polisher behind co-current cation", 3, 5, "0.5", "0.015"},
      {"cation polisher", 4, 1, "0.2", "0.015"},
      {"stage behind WBA alone", 5, 1, "0.2", "0.02"},
      {"mixed bed", 2, 1, "0.1", "0.01"},
  };
  WriteDefaults(true, {{D::QualWmbAvgCond, 0.2}, {D::QualPolMbMaxCond, 0.1}, {D::QualPolMbMaxSilica, 0.01}});
  feed.TxtWater(Box::TempC).SetText("20");
  for (const PolishCase& c : cases) {
    SCOPED_TRACE(c.Name);
    state.PlantConfig.PolishLayout = c.PolishLayout;
    state.PlantConfig.CationRegenSys = c.CationRegen;
    Open();
    w.Text1(2).SetText("0.015");
    // The page normally opens on a press of Next. Here it is shown directly, so its fields must be
    // set up for the layout by a call of their own.
    w.Frame2.SetVisible(true);
    w.SetUpPolishingFields();
    w.PicBulb2.UserClick();
    EXPECT_EQ(T5(7), c.Conductivity);
    EXPECT_EQ(T5(8), c.Silica);
    EXPECT_EQ(T5(3), "2");
    EXPECT_EQ(T5(5), "20");
    EXPECT_EQ(T5(6), "68");
    // No condensate: the flow per polishing unit is the DI-plant flow, the condensate untouched.
    EXPECT_EQ(T5(4), "100");
    EXPECT_EQ(T5(9), "");
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

TEST_F(TreatedWaterFixture, PolishingBulbWithCondensateMixesItsDefaultsIntoTheFeed) {
  WriteDefaults(true, {{D::CondFlow, 50},
                       {D::CondTempC, 80},
                       {D::CondAcidConductivity, 0.2},
                       {D::CondAmmonia, 0.5},
                       {D::CondIron, 0.05},
                       {D::CondSilica, 0.02},
                       {D::CondPh, 9.2}});
  state.PlantConfig.PolishLayout = 2;
  feed.TxtWater(Box::TempC).SetText("20");
  Open();
  w.Frame2.SetVisible(true);
  w.SetUpPolishingFields();
  // The option must be on before the bulb is clicked; without it the condensate boxes stay empty,
  // as the test before shows.
  w.ChkCondToDI.UserClick();
  // This one button serves both pages: with the polishing page visible it fills Text5 and not the
  // requirement rows.
  w.CmdBulb.UserClick();
  EXPECT_EQ(T5(9), "50");
  EXPECT_EQ(T5(10), "9.2");
  EXPECT_EQ(T5(11), "80");
  EXPECT_EQ(T5(12), "176");
  EXPECT_EQ(T5(13), "0.2");
  EXPECT_EQ(T5(14), "0.5");
  EXPECT_EQ(T5(15), "0.05");
  EXPECT_EQ(T5(16), "0.02");
  // The mixture is weighted by flow: (100 x 20 + 50 x 80) / 150 = 40 °C, which is 104 °F.
  EXPECT_EQ(T5(5), "40");
  EXPECT_EQ(T5(6), "104");
  EXPECT_EQ(T5(17), "140");
  // Feed 100 plus condensate 50.
  EXPECT_EQ(T5(4), "150");
}

// No default table is written, so these figures do not depend on one. The flow is 100 or 450 by
// unit system, while 15 °C and its twin 59 °F are the same in both. Without condensate the flow to
// the polisher in Text5(4) equals the flow in Text5(0).
TEST_F(TreatedWaterFixture, PolishingBulbOfDiWaterPolishingInBothUnitSystems) {
  state.RunState.ProcessCode = 9;
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "US");
    state.UnitSystem.Metric = core::ToFlag(metric);
    Open();
    w.Frame2.SetVisible(true);
    w.PicBulb2.UserClick();
    EXPECT_EQ(T5(0), metric ? "100" : "450");
    EXPECT_EQ(T5(1), "15");
    EXPECT_EQ(T5(2), "59");
    EXPECT_EQ(T5(3), "2");
    EXPECT_EQ(T5(4), metric ? "100" : "450");
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

}  // namespace
}  // namespace plz::water
