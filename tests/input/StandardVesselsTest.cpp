/*
 * Runs the standard vessel selection against small vessel lists in a temporary folder and checks
 * what it leaves behind. A test writes a list, raises the warn flags of the kinds it wants, sets
 * start positions in VesselScan and calls Run. The outcome is read from three places: positions
 * and ListFits in the shared state, chosen sizes in the stores, and message numbers in shown.
 * Positions count entries from 1 and end one past the entry taken, so entry 2 chosen leaves
 * position 3. One test skips the list and asks Suits about single vessels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/StandardVessels.h"
#include "core/StoreRecords.h"
#include "support/TempFolder.h"

namespace plz::core {
namespace {

// The wall is fixed at 8 mm, which is where the stored 0.008 m in the first test comes from. The
// arguments follow the field order of ListVessel with the wall left out.
ListVessel Geometric(double volume, double d, double area, double h, std::int16_t code = 1) {
  return ListVessel{volume, d, 8, area, h, code};
}

class StandardVesselsTest : public ::testing::Test {
 protected:
  // The base case is process 1 in metric units with 100 m3/h. The list name must match the default
  // name of WriteList, or Run finds no list.
  StandardVesselsTest() {
    state.RunState.StartFolder = folder.Path();
    state.RunState.ProcessCode = 1;
    SetUnitFactors(state.UnitSystem);
    state.PlantInput.NetFlow = 100;
    state.VesselScan.ListName = "Plant.smt";
  }
  // Writes the bytes of Encode straight to disk, replacing what an earlier call left there.
  void WriteList(const std::vector<ListEntry>& entries, const char* name = "Plant.smt") {
    test::WriteFileBytes(folder / name, VesselListFile::Encode(entries));
  }
  // Areas 1, 2, 3, 4 m2: 100 m3/h needs 2 m2 at most 50 m/h.
  std::vector<ListEntry> FourSingles() {
    // At 100 m3/h the four areas give 100, 50, 33.3 and 25 m/h, so entries 2 to 4 pass. The last
    // one alone has type code 3, which lets a test recognise it in the store.
    return {{Geometric(2, 1200, 1.0, 2000), std::nullopt},
            {Geometric(4, 1600, 2.0, 2000), std::nullopt},
            {Geometric(6, 2000, 3.0, 2000), std::nullopt},
            {Geometric(8, 2300, 4.0, 2000, 3), std::nullopt}};
  }
  void Run() { selection.SelectStandardVessels(); }

  // The order of these members matters: stores is built from folder and state, and selection from
  // state, stores and the callback that fills shown. Members are initialised in the order they are
  // declared.
  test::TempFolder folder;
  DesignState state;
  WorkingStores stores{folder.Path(), state};
  std::vector<std::int32_t> shown;
  // Message numbers are collected here instead of being shown, so a test can check both which
  // message came and how often.
  StandardVesselSelection selection{state, stores, [this](std::int32_t n) { shown.push_back(n); }};
};

TEST_F(StandardVesselsTest, EachFlaggedKindTakesTheFirstSuitableVesselFromItsPosition) {
  WriteList(FourSingles());
  stores.WriteWarnFlag(StoWarn::StdVesselSac, 1);
  stores.WriteWarnFlag(StoWarn::StdVesselSba, 1);
  // The search for the SBA starts at entry 3 and takes it at 33.3 m/h, although entry 2 would fit
  // as well.
  state.VesselScan.SbaEntry = 3;
  Run();
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(state.VesselScan.ListFits, FlagTrue);
  // The SAC from the top: entry 1 is too small (100 m/h), entry 2 fits exactly (50 m/h).
  EXPECT_EQ(state.VesselScan.SacEntry, 3);
  // The list holds 1600 mm and the store 1.6 m. Diameter, wall and height are all divided by 1000,
  // while area and volume go over as they are.
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SacDiameter), 1.6);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SacArea), 2.0);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SacCylHeight), 2.0);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(9), 0.008);  // wall in m
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SacVesselVolume), 4);
  // The vessel volume of the list is written to the resin volume record too.
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SacResinVolume), 4);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SacVesselType), 1);
  // The SBA from its position 3.
  EXPECT_EQ(state.VesselScan.SbaEntry, 4);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SbaDiameter), 2.0);
  // Kinds not flagged keep their records.
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::WacDiameter), 0);
  EXPECT_EQ(state.VesselScan.WacEntry, 0);
}

// Two kinds start past the end, yet one message is expected. The WAC still gets its vessel in the
// same call, so a kind that runs out does not stop the others.
TEST_F(StandardVesselsTest, PastTheEndShowsMessage149OncePerCallAndKeepsTheVessel) {
  WriteList(FourSingles());
  for (auto flag : {StoWarn::StdVesselWac, StoWarn::StdVesselSac, StoWarn::StdVesselSba}) stores.WriteWarnFlag(flag, 1);
  state.PlantInput.NetFlow = 100;
  state.VesselScan.WacEntry = 4;  // entry 4 fits the WAC
  state.VesselScan.SacEntry = 5;  // past the end
  state.VesselScan.SbaEntry = 5;
  // A known diameter is put in first so that the check after Run can tell a kept record from an
  // overwritten one.
  stores.WriteSizeValue(StoSizVa::SacDiameter, 2.3);
  Run();
  EXPECT_EQ(shown, std::vector<std::int32_t>{149});
  EXPECT_EQ(selection.ShortKind(), VesselKind::Sac) << "the first kind past the end";
  EXPECT_STREQ(ExchangerName(selection.ShortKind()), "SAC");
  EXPECT_EQ(state.VesselScan.ListFits, FlagFalse);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SacDiameter), 2.3);
  EXPECT_EQ(state.VesselScan.SacEntry, 5);
  EXPECT_EQ(state.VesselScan.WacEntry, 5);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::WacVesselType), 3);  // cross on bottom
  // The next call starts with ListFits set again and reports again.
  stores.WriteWarnFlag(StoWarn::StdVesselWac, 0);
  stores.WriteWarnFlag(StoWarn::StdVesselSac, 0);
  stores.WriteWarnFlag(StoWarn::StdVesselSba, 0);
  // With no kind flagged, the call sets ListFits back to true and adds no message, so the count
  // stays at 1.
  Run();
  EXPECT_EQ(state.VesselScan.ListFits, FlagTrue);
  EXPECT_EQ(shown.size(), 1u);
}

// Neither name leads to a list here: the first has a folder part and the second was not written.
// Both runs end with message 149 and ListFits false, just as when a list is exhausted.
TEST_F(StandardVesselsTest, AMissingListEndsAtOnce) {
  stores.WriteWarnFlag(StoWarn::StdVesselSac, 1);
  state.VesselScan.ListName = "../Plant.smt";
  Run();
  EXPECT_EQ(shown, std::vector<std::int32_t>{149});
  state.VesselScan.ListName = "Other.smt";
  Run();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(state.VesselScan.ListFits, FlagFalse);
}

// Calls Suits directly, without a list file. Velocity is flow over area: 100 / 1.99 is 50.25 m/h
// and fails at the limit of 50. For type codes 4 and 14 the volume is given and the height is 0,
// so the bed depth is volume over area: 20 / 2 is 10 m, too deep for an SBA, while 10 / 2 is 5 m
// and passes.
TEST_F(StandardVesselsTest, TestsOfOneVessel) {
  struct Case {
    const char* what;
    VesselKind kind;
    std::int16_t process;
    bool unlocked;
    ListVessel vessel;
    bool suits;
  } cases[] = {
      {"50 m/h passes", VesselKind::Sac, 1, false, Geometric(4, 1600, 2.0, 2000), true},
      {"above 50 m/h", VesselKind::Sac, 1, false, Geometric(4, 1600, 1.99, 2000), false},
      {"RO permeate up to 100 m/h", VesselKind::Sac, 7, false, Geometric(4, 1600, 1.0, 2000), true},
      {"no area", VesselKind::Sac, 1, false, Geometric(4, 1600, 0, 2000), false},
      {"height 1000 mm passes", VesselKind::Wac, 1, false, Geometric(4, 1600, 2, 1000), true},
      {"height below 1000 mm", VesselKind::Wac, 1, false, Geometric(4, 1600, 2, 999), false},
      {"height 5000 mm passes", VesselKind::Wba, 1, false, Geometric(4, 1600, 2, 5000), true},
      {"height above 5000 mm", VesselKind::Wba, 1, false, Geometric(4, 1600, 2, 5001), false},
      {"unlocked: up to the default table", VesselKind::Wba, 1, true, Geometric(4, 1600, 2, 6000), true},
      {"unlocked: above the default table", VesselKind::Wba, 1, true, Geometric(4, 1600, 2, 6001), false},
      {"layered vessel below 2000 mm", VesselKind::Lba, 1, false, Geometric(4, 1600, 2, 1999), false},
      {"layered vessel 2000 mm", VesselKind::Lbc, 5, false, Geometric(4, 1600, 2, 2000), true},
      {"given volume: 10 m bed of SBA is too deep", VesselKind::Sba, 1, false, Geometric(20, 1600, 2, 0, 4), false},
      {"given volume: 5 m bed of SBA passes", VesselKind::Sba, 1, false, Geometric(10, 1600, 2, 0, 4), true},
      {"given volume: 4 m bed of WAC is too deep", VesselKind::Wac, 1, false, Geometric(8, 1600, 2, 0, 14), false},
      {"given volume: 3 m bed of WBA passes", VesselKind::Wba, 1, false, Geometric(6, 1600, 2, 0, 14), true},
  };
  std::vector<double> table(WorkingStores::DefaultRecordCount, 0.0);
  // Default records are numbered from 1, the vector from 0. The 6000 mm limit applies to the
  // unlocked cases alone; locked ones still fail at 5001 mm.
  table[Defaults::MaxVesselCylHeight - 1] = 6000;
  stores.WriteDefaultTable(true, table);
  for (const auto& c : cases) {
    state.RunState.ProcessCode = c.process;
    state.RunState.Unlocked = ToFlag(c.unlocked);
    EXPECT_EQ(selection.Suits(c.kind, c.vessel), c.suits) << c.what;
  }
}

TEST_F(StandardVesselsTest, USUnitsConvertTheListValuesIntoTheStore) {
  state.UnitSystem.Metric = FlagFalse;
  // The fixture has already set metric factors, so they must be set again after the switch to US
  // units.
  SetUnitFactors(state.UnitSystem);
  state.VesselScan.ListName = "Plant.sus";
  state.PlantInput.NetFlow = 400;  // gpm; 20.5 gpm/ft2 needs 19.5 ft2
  // At 400 gpm the first vessel runs at 400 / 19.0 = 21.1 gpm/ft2 and is passed over; the second,
  // at 400 / 27.49 = 14.6, is taken.
  WriteList({{ListVessel{35.3, 5, 0.3125, 19.0, 8, 1}, std::nullopt},
             {ListVessel{35.3, 6, 0.375, 27.49, 8, 2}, std::nullopt}},
            "Plant.sus");
  stores.WriteWarnFlag(StoWarn::StdVesselSba, 1);
  Run();
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(state.VesselScan.SbaEntry, 3);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SbaDiameter), 6);
  EXPECT_NEAR(stores.ReadSizeValue(StoSizVa::SbaWall), 0.375 / 12, 1e-7);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SbaCylHeight), 8);
  // US lists keep the volume scaled by 0.0353, so 35.3 becomes 1000 ft3 in the store.
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SbaVesselVolume), 1000);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SbaVesselType), 2);
}

// At entry 2 the SAC runs at 50 m/h but its SBA partner at 100 / 1.5 = 66.7 m/h. Both kinds
// therefore end on entry 3, and both positions on 4.
TEST_F(StandardVesselsTest, InASeriesTheAnionKindsFollowTheSacEntry) {
  // Pairs: the SAC vessel fits from entry 2 on, the SBA vessel only from entry 3 on.
  WriteList({{Geometric(2, 1200, 1.0, 2000, 11), Geometric(2, 1200, 1.0, 2000, 11)},
             {Geometric(4, 1600, 2.0, 2000, 11), Geometric(3, 1400, 1.5, 2000, 11)},
             {Geometric(6, 2000, 3.0, 2000, 12), Geometric(6, 2000, 3.0, 2000, 12)}});
  stores.WriteWarnFlag(StoWarn::StdVesselSac, 1);
  stores.WriteWarnFlag(StoWarn::StdVesselSba, 1);
  state.RunState.CustomVesselMode = 2;
  Run();
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(state.VesselScan.SacEntry, 4);
  EXPECT_EQ(state.VesselScan.SbaEntry, 4);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SacDiameter), 2.0);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SbaDiameter), 2.0);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SbaVesselType), 2);  // 12 less the series offset
  // Without the SAC flagged, the SBA walks on its own position through the anion vessels.
  stores.WriteWarnFlag(StoWarn::StdVesselSac, 0);
  // At 70 m3/h the anion vessel of entry 2 runs at 70 / 1.5 = 46.7 m/h and now fits, so the
  // position moves from 2 to 3.
  state.VesselScan.SbaEntry = 2;
  state.PlantInput.NetFlow = 70;
  Run();
  EXPECT_EQ(state.VesselScan.SbaEntry, 3);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::SbaDiameter), 1.4);
}

// In process 1 the raised flag has no effect and neither position nor record changes. In process 5
// entry 2 is taken: 50 m/h, and its 2000 mm height just meets the minimum for layered vessels.
TEST_F(StandardVesselsTest, TheLayeredCationVesselOnlyInProcess5) {
  WriteList(FourSingles());
  stores.WriteWarnFlag(StoWarn::StdVesselLbc, 1);
  Run();
  EXPECT_EQ(state.VesselScan.LayeredCationEntry, 0);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::LbcDiameter), 0);
  state.RunState.ProcessCode = 5;
  Run();
  EXPECT_EQ(state.VesselScan.LayeredCationEntry, 3);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(StoSizVa::LbcDiameter), 1.6);
}

}  // namespace
}  // namespace plz::core
