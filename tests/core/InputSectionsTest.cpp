#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/InputSections.h"
#include "support/TempFolder.h"

namespace plz::core {
namespace {

using plz::test::ReadFileBytes;
using plz::test::TempFolder;
using plz::test::WriteFileBytes;

// A window with a few text fields, as an input window keeps them.
class TestWindow : public InputSection {
 public:
  explicit TestWindow(std::vector<std::string> lines) : fields(std::move(lines)) {}
  bool SnapshotWanted() override { return wanted; }
  bool HoldsInputs() override { return holds; }
  void WriteSnapshot(SnapshotWriter& out) override {
    if (failWrite) throw std::runtime_error("cannot read the window");
    for (const auto& f : fields) out.Line(f);
  }
  void RestoreSnapshot(SnapshotReader& in) override {
    loaded = true;
    for (auto& f : fields) {
      if (auto line = in.Next()) f = *line;
    }
  }
  void GatherInputs(core::GatherMode mode) override {
    gathered.push_back(mode);
    if (failGather) throw std::runtime_error("bad entry");
  }

  std::vector<std::string> fields;
  bool wanted = true;
  bool holds = true;
  bool failWrite = false;
  bool failGather = false;
  bool loaded = false;
  std::vector<core::GatherMode> gathered;
};

class InputSectionsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  DesignState state;
  WorkingStores stores{folder.Path(), state};
  InputSections inputs{folder.Path(), state, stores};
  std::string Snapshot() { return ReadFileBytes(folder / "StorData.txt"); }
};

TEST_F(InputSectionsTest, SectionsAreWrittenInSectionOrderUnderTheirKeywords) {
  TestWindow polish({"1", "Nothing"});
  TestWindow reference({"Project é", "0"});
  TestWindow water({"0.1"});
  inputs.Register(Section::Polish, polish);
  inputs.Register(Section::Reference, reference);
  inputs.Register(Section::WaterQual, water);
  inputs.WriteWorkingSnapshot();
  EXPECT_EQ(Snapshot(), "REFERENCE\r\nProject \xE9\r\n0\r\nWATERQUAL\r\n0.1\r\nPOLISH\r\n1\r\nNothing\r\n");

  polish.wanted = false;
  water.failWrite = true;
  inputs.WriteWorkingSnapshot();
  EXPECT_EQ(Snapshot(), "REFERENCE\r\nProject \xE9\r\n0\r\n");
}

TEST_F(InputSectionsTest, RestoreReadsTheLinesAfterTheKeywordThroughAFortyCharacterField) {
  WriteFileBytes(folder / "StorData.txt",
                 "REFERENCE\r\nr0\r\nFEEDWATER\r\n  Well water  \r\n" + std::string(45, 'x') + "\r\n7\nRESIN\r\n");
  TestWindow feed({"", "", "", "", "", "keep"});
  inputs.Register(Section::FeedWater, feed);
  inputs.RestoreFormSection(Section::FeedWater);
  EXPECT_TRUE(feed.loaded);
  // The reader does not stop at the next keyword: the window takes the lines it asks for.
  EXPECT_EQ(feed.fields, (std::vector<std::string>{"Well water", std::string(40, 'x'), "7", "RESIN", "", "keep"}));
}

TEST_F(InputSectionsTest, RestoreWithoutFileOrSectionLoadsTheWindowAndChangesNothing) {
  TestWindow layout({"a", "b"});
  inputs.Register(Section::Layout, layout);
  inputs.RestoreFormSection(Section::Layout);
  EXPECT_TRUE(layout.loaded);
  EXPECT_EQ(layout.fields, (std::vector<std::string>{"a", "b"}));

  WriteFileBytes(folder / "StorData.txt", "REFERENCE\r\nx\r\n");
  layout.loaded = false;
  inputs.RestoreFormSection(Section::Layout);
  EXPECT_TRUE(layout.loaded);
  EXPECT_EQ(layout.fields, (std::vector<std::string>{"a", "b"}));
  inputs.RestoreFormSection(0);
  inputs.RestoreFormSection(12);
}

TEST_F(InputSectionsTest, ATypedKeywordDoesNotMoveASection) {
  TestWindow feed({"PLANTPARAM", "RESIN", "7.5"});
  TestWindow plant({"100", "24"});
  inputs.Register(Section::FeedWater, feed);
  inputs.Register(Section::PlantParam, plant);
  inputs.WriteWorkingSnapshot();
  feed.fields = {"", "", ""};
  plant.fields = {"", ""};
  inputs.RestoreFormSection(Section::PlantParam);
  EXPECT_EQ(plant.fields, (std::vector<std::string>{"100", "24"}));
  inputs.RestoreFormSection(Section::FeedWater);
  EXPECT_EQ(feed.fields, (std::vector<std::string>{"PLANTPARAM", "RESIN", "7.5"}));
}

TEST_F(InputSectionsTest, WrittenSectionsRestoreToTheSameValues) {
  TestWindow rvp({"1.25", "", "text with  inner blanks"});
  inputs.Register(Section::DataRvp, rvp);
  inputs.WriteWorkingSnapshot();
  rvp.fields = {"x", "y", "z"};
  inputs.RestoreFormSection(Section::DataRvp);
  EXPECT_EQ(rvp.fields, (std::vector<std::string>{"1.25", "", "text with  inner blanks"}));
}

TEST_F(InputSectionsTest, GatheringWritesTheSnapshotOnceAndPreparesTheRun) {
  TestWindow plant({"50"});
  TestWindow regen({"33"});
  regen.failGather = true;
  inputs.Register(Section::PlantParam, plant);
  inputs.Register(Section::RegParam, regen);
  stores.WriteCustomValue(StoCusPz::TuneSacVolume, 1200);
  state.VesselScan = {3, 4, 5, 6, 7, 8, FlagTrue, "list.smt"};
  state.UnitSystem.Metric = FlagFalse;

  inputs.GatherDesignInputs(core::GatherMode::AllWindows);
  EXPECT_EQ(state.RunState.SnapshotSaved, FlagTrue);
  EXPECT_EQ(Snapshot(), "PLANTPARAM\r\n50\r\nREGPARAM\r\n33\r\n");
  EXPECT_EQ(stores.ReadCustomValue(StoCusPz::TuneSacVolume), 0.0);
  EXPECT_EQ(state.VesselScan.Entry, 3);
  EXPECT_EQ(state.VesselScan.WacEntry, 0);
  EXPECT_EQ(state.VesselScan.SacEntry, 0);
  EXPECT_EQ(state.VesselScan.WbaEntry, 0);
  EXPECT_EQ(state.VesselScan.LayeredAnionEntry, 0);
  EXPECT_EQ(state.VesselScan.SbaEntry, 0);
  EXPECT_EQ(state.UnitSystem.Length, 3.281f);
  EXPECT_EQ(plant.gathered, (std::vector<core::GatherMode>{core::GatherMode::AllWindows}));
  EXPECT_EQ(regen.gathered, (std::vector<core::GatherMode>{core::GatherMode::AllWindows}));

  plant.fields = {"60"};
  inputs.GatherDesignInputs(core::GatherMode::AllWindows);
  EXPECT_EQ(Snapshot(), "PLANTPARAM\r\n50\r\nREGPARAM\r\n33\r\n");
  state.RunState.SnapshotSaved = FlagFalse;
  inputs.GatherDesignInputs(core::GatherMode::AllWindows);
  EXPECT_EQ(Snapshot(), "PLANTPARAM\r\n60\r\nREGPARAM\r\n33\r\n");
}

TEST_F(InputSectionsTest, ExistingPlantModeAndVesselSelection) {
  TestWindow rvp({"2.4"});
  inputs.Register(Section::DataRvp, rvp);
  int selections = 0;
  inputs.SetVesselSelection([&selections] { ++selections; });
  state.RunState.SnapshotSaved = FlagTrue;
  stores.WriteCustomValue(1, 5);

  inputs.GatherDesignInputs(core::GatherMode::ExistingVessels);
  EXPECT_EQ(rvp.gathered, (std::vector<core::GatherMode>{core::GatherMode::ExistingVessels}));
  state.RunState.ChangeWater = FlagTrue;
  inputs.GatherDesignInputs(core::GatherMode::ExistingVessels);
  EXPECT_EQ(rvp.gathered, (std::vector<core::GatherMode>{core::GatherMode::ExistingVessels}));
  inputs.GatherDesignInputs(core::GatherMode::StandardVessels);
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(stores.ReadCustomValue(1), 5.0);
  EXPECT_FALSE(std::filesystem::exists(folder / "StorData.txt"));
}

// Another copy of the program replaces the file: the windows get back what this one wrote, until
// a new project forgets it; the file, the project's before, is not read then either.
TEST_F(InputSectionsTest, TheSnapshotHeldInMemoryWinsOverTheFile) {
  TestWindow plant({"100", "Line 1"});
  inputs.Register(Section::PlantParam, plant);
  EXPECT_FALSE(inputs.HoldsSnapshot());
  ASSERT_TRUE(inputs.WriteWorkingSnapshot());
  WriteFileBytes(folder / "StorData.txt", "PLANTPARAM\r\n150\r\nLine 7\r\n");
  plant.fields = {"", ""};
  inputs.RestoreHeldSection(Section::PlantParam);
  EXPECT_EQ(plant.fields, (std::vector<std::string>{"100", "Line 1"}));
  plant.fields = {"", ""};
  inputs.RestoreFormSection(Section::PlantParam);
  EXPECT_EQ(plant.fields, (std::vector<std::string>{"100", "Line 1"}));
  EXPECT_EQ(inputs.HeldSection(Section::PlantParam).Next(), "100");
  EXPECT_FALSE(inputs.HeldSection(Section::Resin).Next().has_value());

  inputs.ForgetHeldSnapshot();
  EXPECT_FALSE(inputs.HeldSection(Section::PlantParam).Next().has_value());
  EXPECT_TRUE(inputs.ReadSection(Section::PlantParam).AtEnd());
  plant.loaded = false;
  plant.fields = {"a", "b"};
  inputs.RestoreFormSection(Section::PlantParam);  // nothing of this project: the window keeps what it shows
  EXPECT_TRUE(plant.loaded);
  EXPECT_EQ(plant.fields, (std::vector<std::string>{"a", "b"}));
  plant.loaded = false;
  inputs.RestoreHeldSection(Section::PlantParam);  // nothing held: the window keeps what it shows
  EXPECT_TRUE(plant.loaded);
  EXPECT_EQ(plant.fields, (std::vector<std::string>{"a", "b"}));
}

// After a new project the file on disk is the project's before until this program writes the
// next one; one that cannot be written leaves the held lines as the snapshot of this project.
TEST_F(InputSectionsTest, AForgottenFileIsReadAgainOnlyOnceWrittenAnew) {
  TestWindow plant({"100"});
  inputs.Register(Section::PlantParam, plant);
  ASSERT_TRUE(inputs.WriteWorkingSnapshot());
  inputs.ForgetHeldSnapshot();
  EXPECT_TRUE(inputs.ReadSection(Section::PlantParam).AtEnd());

  plant.fields = {"120"};
  std::filesystem::remove(folder / "StorData.txt");
  std::filesystem::create_directory(folder / "StorData.txt");  // no file can take its place
  ASSERT_FALSE(inputs.WriteWorkingSnapshot());
  EXPECT_EQ(inputs.ReadSection(Section::PlantParam).Next(), "120");

  std::filesystem::remove(folder / "StorData.txt");
  plant.fields = {"140"};
  ASSERT_TRUE(inputs.WriteWorkingSnapshot());
  WriteFileBytes(folder / "StorData.txt", "PLANTPARAM\r\n150\r\n");  // another copy of the program
  EXPECT_EQ(inputs.ReadSection(Section::PlantParam).Next(), "150");
  EXPECT_EQ(inputs.HeldSection(Section::PlantParam).Next(), "140");
}

// Windows unloaded after a calculation hold no inputs: a snapshot written then keeps their lines
// of the last one (the feed water typed anew is written, the plant parameters stay).
TEST_F(InputSectionsTest, AWindowThatHoldsNoInputsKeepsItsHeldLines) {
  TestWindow feed({"Well 3", "PLANTPARAM"});
  TestWindow plant({"100"});
  inputs.Register(Section::FeedWater, feed);
  inputs.Register(Section::PlantParam, plant);
  plant.holds = false;
  ASSERT_TRUE(inputs.WriteWorkingSnapshot());  // nothing held yet: the window writes itself
  EXPECT_EQ(Snapshot(), "FEEDWATER\r\nWell 3\r\n PLANTPARAM\r\nPLANTPARAM\r\n100\r\n");
  feed.fields = {"River 1", "PLANTPARAM"};
  plant.fields = {""};
  ASSERT_TRUE(inputs.WriteWorkingSnapshot());
  EXPECT_EQ(Snapshot(), "FEEDWATER\r\nRiver 1\r\n PLANTPARAM\r\nPLANTPARAM\r\n100\r\n");
  inputs.RestoreHeldSection(Section::PlantParam);
  EXPECT_EQ(plant.fields, (std::vector<std::string>{"100"}));
}

// A snapshot file that cannot be written: the reason is told, the file on disk stays, and the
// inputs are held for the calculation and the save all the same.
TEST_F(InputSectionsTest, ASnapshotThatCannotBeWrittenIsToldAndStillHeld) {
  TestWindow plant({"150"});
  inputs.Register(Section::PlantParam, plant);
  std::filesystem::create_directory(folder / "StorData.txt");  // no file can take its place
  std::vector<std::string> told;
  inputs.SetSnapshotFailureHandler([&told](const std::string& reason) { told.push_back(reason); });
  inputs.GatherDesignInputs(GatherMode::AllWindows);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_FALSE(told[0].empty());
  EXPECT_EQ(inputs.SnapshotFailure(), told[0]);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "StorData.txt"));
  EXPECT_EQ(inputs.HeldSection(Section::PlantParam).Next(), "150");
  EXPECT_EQ(state.RunState.SnapshotSaved, FlagTrue);
}

}  // namespace
}  // namespace plz::core
