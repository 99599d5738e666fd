/*
 * Checks that gathering the design inputs reaches the vessel selection and that its message goes
 * through the message routine. The sections share folder, state and stores with the fixture, so
 * results are read directly from those.
 */
#include "core/InputSections.h"
#include "core/StoreRecords.h"
#include "input/InputFixture.h"

namespace plz::input {
namespace {

class VesselSelectionHookTest : public InputFixture {
 protected:
  core::InputSections sections{folder.Path(), state, stores};
};

TEST_F(VesselSelectionHookTest, GatherDesignInputsMode3SelectsAndReportsThroughTheMessageRoutine) {
  // The selection has to be connected before the inputs are gathered.
  windows.ConnectVesselSelection(sections);
  state.RunState.SnapshotSaved = core::FlagTrue;
  state.RunState.ProcessCode = 1;
  state.PlantInput.NetFlow = 100;
  state.VesselScan.ListName = "Small.smt";
  test::WriteFileBytes(folder / "Small.smt",
                       core::VesselListFile::Encode({{core::ListVessel{4, 1600, 8, 2.0, 2000, 1}, std::nullopt}}));
  stores.WriteWarnFlag(core::StoWarn::StdVesselSac, 1);
  stores.WriteWarnFlag(core::StoWarn::StdVesselSba, 1);
  // The list has one entry. The SAC takes it at 50 m/h and moves on to 2, while the SBA starts at
  // 2, past the end, and causes message 149.
  state.VesselScan.SbaEntry = 2;
  backend.AnswerMessageBox(ui::mb::OK, "The largest available vessel does not fit\nwith the required throughput.");
  sections.GatherDesignInputs(core::GatherMode::StandardVessels);
  EXPECT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(message.Number, 149);
  EXPECT_EQ(state.VesselScan.ListFits, core::FlagFalse);
  EXPECT_DOUBLE_EQ(stores.ReadSizeValue(core::StoSizVa::SacDiameter), 1.6);
  EXPECT_EQ(state.VesselScan.SacEntry, 2);
}

TEST_F(VesselSelectionHookTest, Mode1ResetsTheLayeredCationPosition) {
  state.RunState.SnapshotSaved = core::FlagTrue;
  state.VesselScan.LayeredCationEntry = 4;
  sections.GatherDesignInputs(core::GatherMode::AllWindows);
  EXPECT_EQ(state.VesselScan.LayeredCationEntry, 0);
}

}  // namespace
}  // namespace plz::input
