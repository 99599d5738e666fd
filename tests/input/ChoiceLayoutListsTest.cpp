/*
 * Checks how a choice in one list of the layout window corrects, refuses or resets the others.
 * Tests open the window, click an entry and read the index the list settles on, which is often not
 * the one clicked. Where a rule raises a message box, its answer is queued before the click,
 * because the box comes up while the click is being handled. Process, design type and vessel mode
 * come from the run state and change which rules apply.
 */
#include "core/Msg.h"
#include "input/ChoiceLayoutFixture.h"

namespace plz::input {
namespace {

using LayoutListsTest = ChoiceLayoutFixture;

// Starts from WAC and SAC with the scavenger behind the WAC, so the click has something to undo on
// the cation side: the vessel falls back to Sac, and the scavenger moves to the front because no
// separate WAC is left to stand behind.
TEST_F(LayoutListsTest, AWorkingMixedBedPutsBothSidesInOneVessel) {
  Open();
  w.LstVesCat.SetListIndex(CatVes::WacSac);
  w.Option4(Scav::BehindWac).SetValue(true);
  ASSERT_EQ(Scavenger(), Scav::BehindWac);
  Click(w.LstSysCat, Sys::WorkingMb);
  EXPECT_EQ(w.LstSysAn.ListIndex(), Sys::WorkingMb);
  EXPECT_EQ(w.LstVesCat.ListIndex(), CatVes::Sac);
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Sba);
  EXPECT_FALSE(w.LstVesCat.Visible());
  EXPECT_FALSE(w.LstVesAn.Visible());
  EXPECT_TRUE(w.Label13.Visible());
  EXPECT_TRUE(w.Check1.Visible());
  EXPECT_TRUE(w.Check1.Enabled());
  EXPECT_EQ(w.LstInCat.ListIndex(), Inert::None);
  EXPECT_EQ(w.LstInAn.ListIndex(), Inert::None);
  EXPECT_FALSE(w.Option4(Scav::BehindWac).Enabled());
  EXPECT_EQ(Scavenger(), Scav::Front);

  // Another system on one side takes the mixed bed away from the other.
  Click(w.LstSysCat, Sys::PackedBed);
  // The anion side ends with no system at all; it does not take over the packed bed.
  EXPECT_EQ(w.LstSysAn.ListIndex(), -1);
  EXPECT_TRUE(w.LstVesCat.Visible());
  EXPECT_TRUE(w.LstVesAn.Visible());
  EXPECT_FALSE(w.Label13.Visible());
  EXPECT_TRUE(w.Option4(Scav::BehindWac).Enabled());
}

TEST_F(LayoutListsTest, TheReadyToUseBoxOfAMixedBedIsForNewPlantsOnly) {
  state.RunState.DesignType = 2;
  Open();
  // Clicked on the anion side here, so the copying to the other side is covered in both
  // directions.
  Click(w.LstSysAn, Sys::WorkingMb);
  EXPECT_EQ(w.LstSysCat.ListIndex(), Sys::WorkingMb);
  EXPECT_TRUE(w.Check1.Visible());
  EXPECT_FALSE(w.Check1.Enabled());
}

TEST_F(LayoutListsTest, RefusedOrReplacedSystems) {
  struct Case {
    int Process, DesignType, CustomVessels;
    bool Cation;
    int Clicked, CationSystem, AnionSystem, Inert;
  };
  // Rows give the state, the side and entry clicked, and where the lists end. In the fifth row,
  // design type 3, Air Block on the cation side becomes Strativ with inert In8 and the anion side
  // stays at -1. With CustomVessels at 1, a working mixed bed clicked on either side turns into a
  // packed bed on both.
  const Case cases[] = {
      {2, 1, 0, true, Sys::WorkingMb, Sys::CoCurrent, -1, Inert::None},
      {8, 1, 0, false, Sys::WorkingMb, -1, Sys::CoCurrent, Inert::None},
      {1, 1, 1, true, Sys::WorkingMb, Sys::PackedBed, Sys::PackedBed, Inert::In7},
      {1, 1, 1, false, Sys::WorkingMb, Sys::PackedBed, Sys::PackedBed, Inert::In7},
      {1, 3, 0, true, Sys::AirBlock, Sys::Strativ, -1, Inert::In8},
      {1, 1, 0, true, Sys::WaterBlock, Sys::WaterBlock, -1, Inert::IxLayer},
      {1, 1, 0, false, Sys::Ufd, -1, Sys::Ufd, Inert::In8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Process) + " clicks " + std::to_string(c.Clicked));
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
    state.RunState.DesignType = static_cast<std::int16_t>(c.DesignType);
    state.RunState.CustomVesselMode = static_cast<std::int16_t>(c.CustomVessels);
    // A window that is only hidden keeps its choices; unloading makes the next opening set it up
    // for this row's process.
    w.Unload();
    Open();
    // The anion system is cleared first, so the co-current expected for process 8 can only come
    // from the click.
    if (c.Process == 8) w.LstSysAn.SetListIndex(-1);
    Click(c.Cation ? w.LstSysCat : w.LstSysAn, c.Clicked);
    // The cation system is not compared for process 8, nor the anion system for process 2, so the
    // -1 in those rows is not read.
    if (c.Process != 8) {
      EXPECT_EQ(w.LstSysCat.ListIndex(), c.CationSystem);
    }
    if (c.Process != 2) {
      EXPECT_EQ(w.LstSysAn.ListIndex(), c.AnionSystem);
    }
    EXPECT_EQ((c.Cation ? w.LstInCat : w.LstInAn).ListIndex(), c.Inert);
  }
}

// The system decides which inert entries hold. Under Air Block, None returns to In8 while IxLayer
// is accepted; under Packed Bed, None is accepted and In8 turns into In7.
TEST_F(LayoutListsTest, AnInertLayerFollowsTheSystem) {
  Open();
  Click(w.LstSysCat, Sys::AirBlock);
  Click(w.LstInCat, Inert::None);
  EXPECT_EQ(w.LstInCat.ListIndex(), Inert::In8);
  Click(w.LstInCat, Inert::IxLayer);
  EXPECT_EQ(w.LstInCat.ListIndex(), Inert::IxLayer);
  Click(w.LstSysAn, Sys::PackedBed);
  Click(w.LstInAn, Inert::None);
  EXPECT_EQ(w.LstInAn.ListIndex(), Inert::None);
  Click(w.LstInAn, Inert::In8);
  EXPECT_EQ(w.LstInAn.ListIndex(), Inert::In7);
}

// One clicked entry, three systems: Layered becomes Plated under Strativ and Packed Bed, but
// WacSac under co-current.
TEST_F(LayoutListsTest, LayeredCationBedsFollowTheSystem) {
  Open();
  Click(w.LstSysCat, Sys::Strativ);
  backend.AnswerMessageBox(ui::mb::OK, "separating plate");
  Click(w.LstVesCat, CatVes::Layered);
  EXPECT_EQ(w.LstVesCat.ListIndex(), CatVes::Plated);

  Click(w.LstSysCat, Sys::PackedBed);
  // Leaves Plated first, so the next result comes from the new click and not from the Strativ
  // part.
  Click(w.LstVesCat, CatVes::Sac);
  Click(w.LstVesCat, CatVes::Layered);
  EXPECT_EQ(w.LstVesCat.ListIndex(), CatVes::Plated);
  // Messages covers the whole test so far, so a single number means the two corrections raised one
  // numbered box between them.
  EXPECT_EQ(Messages(), std::vector<int>{core::Msg::PackedLayeredCationNeedsPlate});

  Click(w.LstSysCat, Sys::CoCurrent);
  Click(w.LstVesCat, CatVes::Layered);
  EXPECT_EQ(w.LstVesCat.ListIndex(), CatVes::WacSac);
}

TEST_F(LayoutListsTest, ALayeredBedWithoutPlateUnderABlockSystemIsAskedFor) {
  Open();
  Click(w.LstSysCat, Sys::WaterBlock);
  // The answer decides the outcome: No puts the list on Sac, Yes lets the same click stand.
  backend.AnswerMessageBox(ui::mb::No, "nozzle plate");
  Click(w.LstVesCat, CatVes::Layered);
  EXPECT_EQ(w.LstVesCat.ListIndex(), CatVes::Sac);
  backend.AnswerMessageBox(ui::mb::Yes, "nozzle plate");
  Click(w.LstVesCat, CatVes::Layered);
  EXPECT_EQ(w.LstVesCat.ListIndex(), CatVes::Layered);
}

// Under process 1 a layered bed with co-current turns into WacSac; process 5 keeps it, and turns
// Sac into WacSac instead.
TEST_F(LayoutListsTest, DealkalisationAndSofteningKeepsALayeredBedUnderCoCurrent) {
  state.RunState.ProcessCode = 5;
  Open();
  // No system is clicked in this test, so the vessel list is still greyed from activation and has
  // to be unlocked.
  w.CmdUnlock.UserClick();
  Click(w.LstVesCat, CatVes::Layered);
  EXPECT_EQ(w.LstVesCat.ListIndex(), CatVes::Layered);
  Click(w.LstVesCat, CatVes::Sac);
  EXPECT_EQ(w.LstVesCat.ListIndex(), CatVes::WacSac);
}

TEST_F(LayoutListsTest, TheScavengerStandsWhereNoWacFollowsIt) {
  Open();
  Click(w.LstSysCat, Sys::PackedBed);
  Click(w.LstVesCat, CatVes::Sac);
  w.Option4(Scav::Front).UserClick();
  backend.AnswerMessageBox(ui::mb::OK, "re-located behind the WAC");
  Click(w.LstVesCat, CatVes::WacSac);
  EXPECT_EQ(Scavenger(), Scav::BehindWac);

  Click(w.LstVesCat, CatVes::Sac);  // no WAC left: back in front, silently
  EXPECT_EQ(Scavenger(), Scav::Front);

  // A scavenger in front does not go with a plated bed: the box is shown and the vessel list, not
  // the scavenger, gives way.
  backend.AnswerMessageBox(ui::mb::OK, "Warning");
  Click(w.LstVesCat, CatVes::Plated);
  EXPECT_EQ(w.LstVesCat.ListIndex(), CatVes::Sac);
  EXPECT_EQ(Scavenger(), Scav::Front);
  EXPECT_EQ(LastPrompt().find("re-located"), std::string::npos);
  // One box for the move behind the WAC and one for the refused plated bed; the silent return to
  // the front added none.
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(LayoutListsTest, TheScavengerOptionsFollowTheCationLayout) {
  Open();
  Click(w.LstSysCat, Sys::PackedBed);
  Click(w.LstVesCat, CatVes::WacSac);
  backend.AnswerMessageBox(ui::mb::OK, "re-located behind the WAC");
  w.Option4(Scav::Front).UserClick();
  EXPECT_EQ(Scavenger(), Scav::BehindWac);

  // The scavenger is taken out before the plated bed is chosen; with one in front, the vessel list
  // would go back to Sac as in the test above.
  w.Option4(Scav::None).UserClick();
  Click(w.LstVesCat, CatVes::Plated);
  w.Option4(Scav::BehindWac).UserClick();  // behind a layered bed: silently none
  EXPECT_EQ(Scavenger(), Scav::None);
  // In front of a plated bed the scavenger is refused as well, but this time with a box, and the
  // option ends on None.
  backend.AnswerMessageBox(ui::mb::OK, "chloride form");
  w.Option4(Scav::Front).UserClick();
  EXPECT_EQ(Scavenger(), Scav::None);
  EXPECT_EQ(LastPrompt().find("re-located"), std::string::npos);
}

// The same click ends differently by system: Plated becomes Layered under Air Block and WbaSba
// under co-current. An answer is queued only for the first correction, WbaLayered under Strativ.
TEST_F(LayoutListsTest, AnionLayouts) {
  Open();
  Click(w.LstSysAn, Sys::Strativ);
  backend.AnswerMessageBox(ui::mb::OK, "not available");
  Click(w.LstVesAn, AnVes::WbaLayered);
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Plated);
  Click(w.LstSysAn, Sys::AirBlock);
  Click(w.LstVesAn, AnVes::Wba);
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Sba);
  Click(w.LstVesAn, AnVes::Plated);
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Layered);
  Click(w.LstSysAn, Sys::CoCurrent);
  Click(w.LstVesAn, AnVes::Plated);
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::WbaSba);
  Click(w.LstVesAn, AnVes::None);
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Sba);
}

// With design type 1 this click under Strativ ends on Plated; design type 3 keeps WbaLayered and
// turns Plated into Layered.
TEST_F(LayoutListsTest, ARetrofitKeepsTheWbaAheadOfALayeredBedAndCallsItLba) {
  state.RunState.DesignType = 3;
  Open();
  Click(w.LstSysAn, Sys::Strativ);
  Click(w.LstVesAn, AnVes::WbaLayered);
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::WbaLayered);
  EXPECT_EQ(w.Label12(2).Caption(), "LBA");
  EXPECT_TRUE(w.LstSysWBA.Visible());
  Click(w.LstVesAn, AnVes::Plated);
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Layered);
  EXPECT_EQ(w.Label12(2).Caption(), "LBA");
}

// Under Packed Bed and U.F.D a layered bed takes a plate, a retrofit takes none: the list settles
// on the retrofit's layered bed instead of handing the two layouts back and forth.
TEST_F(LayoutListsTest, ARetrofitUnderAPlatedAnionSystemSettlesOnTheLayeredBed) {
  for (const int system : {Sys::PackedBed, Sys::Ufd}) {
    for (const int layout : {AnVes::Layered, AnVes::Plated}) {
      SCOPED_TRACE("system " + std::to_string(system) + ", layout " + std::to_string(layout));
      state.RunState.DesignType = 3;
      Open();
      // From the second round on, the window is shown again after being hidden, which greys the
      // vessel lists, so they are unlocked each time.
      w.CmdUnlock.UserClick();
      Click(w.LstSysAn, system);
      ASSERT_NO_THROW(Click(w.LstVesAn, layout));
      EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Layered);
      // A layout without a layered bed is still accepted, so settling on Layered does not pin the
      // list.
      Click(w.LstVesAn, AnVes::WbaSba);
      EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::WbaSba);
      // Hidden, not unloaded: the next round starts on the choices this one left.
      w.Hide();
    }
  }
}

// Process 8 opens on Sba, and a WBA ahead of it is turned back to that.
TEST_F(LayoutListsTest, NitrateRemovalKeepsTheSba) {
  state.RunState.ProcessCode = 8;
  Open();
  Click(w.LstVesAn, AnVes::WbaSba);
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Sba);
}

// Entry 0 is co-current and entry 1 follows the cation system. Moving from Packed Bed to Air Block
// replaces entry 1 and drops the selection back to 0; with co-current as the cation system the
// second entry would be the same, so the list shrinks to one and hides.
TEST_F(LayoutListsTest, TheSeparateWacListOffersCoCurrentOrTheCationSystem) {
  Open();
  Click(w.LstSysCat, Sys::PackedBed);
  Click(w.LstVesCat, CatVes::WacSac);
  ASSERT_TRUE(w.LstSysWAC.Visible());
  EXPECT_EQ(w.LstSysWAC.ListCount(), 2);
  EXPECT_EQ(w.LstSysWAC.List(1), "Packed Bed");
  EXPECT_EQ(w.LstSysWAC.ListIndex(), 0);
  EXPECT_TRUE(w.Label12(0).Visible());
  Click(w.LstSysWAC, 1);
  Click(w.LstSysCat, Sys::AirBlock);
  EXPECT_EQ(w.LstSysWAC.ListCount(), 2);
  EXPECT_EQ(w.LstSysWAC.List(1), "Air Block");
  EXPECT_EQ(w.LstSysWAC.ListIndex(), 0);
  Click(w.LstSysCat, Sys::CoCurrent);
  EXPECT_FALSE(w.LstSysWAC.Visible());
  EXPECT_EQ(w.LstSysWAC.ListCount(), 1);
}

TEST_F(LayoutListsTest, OnlyTheCationVesselListLeavesTheBulbAndCalculateSame) {
  Open();
  w.LstVesCat.SetListIndex(CatVes::Sac);
  EXPECT_TRUE(w.PicBulb.Visible());
  // Uses count because operator[] would insert entry 15 and make the check change what it
  // measures.
  EXPECT_EQ(navigation.count(15), 0u);
  w.LstVesAn.SetListIndex(AnVes::Sba);
  EXPECT_FALSE(w.PicBulb.Visible());
  EXPECT_FALSE(navigation.at(15));
}

// Putting the list back to None must not raise the refusal again, hence exactly one number in
// Messages. Afterwards the first two regeneration options are disabled, as no stage is chosen.
TEST_F(LayoutListsTest, PolishingIsRefusedBehindAWbaOnce) {
  Open();
  Click(w.LstSysAn, Sys::CoCurrent);
  Click(w.LstVesAn, AnVes::Wba);
  w.CmdPolish.UserClick();
  backend.AnswerMessageBox(ui::mb::OK, "behind a WBA");
  Click(w.LstPolish, Polish::Mb);
  EXPECT_EQ(w.LstPolish.ListIndex(), Polish::None);
  EXPECT_EQ(Messages(), std::vector<int>{core::Msg::NoPolishingBehindWba});
  EXPECT_FALSE(w.Option1(0).Enabled());
  EXPECT_FALSE(w.Option1(1).Enabled());
}

TEST_F(LayoutListsTest, PolishingStagesAndTheirRegeneration) {
  Open();
  Click(w.LstSysCat, Sys::PackedBed);
  w.CmdPolish.UserClick();
  backend.AnswerMessageBox(ui::mb::OK, "Weak acid cation as polisher");
  Click(w.LstPolish, Polish::Wac);
  EXPECT_EQ(w.LstPolish.ListIndex(), Polish::None);

  // A mixed bed selects option 1 and allows option 2. A lone Sac then hides option 2, and the
  // SacSba pair brings it back.
  Click(w.LstPolish, Polish::Mb);
  EXPECT_TRUE(w.Option1(1).Value());
  EXPECT_TRUE(w.Option1(1).Enabled());
  EXPECT_FALSE(w.Option1(0).Enabled());
  EXPECT_TRUE(w.Option1(2).Enabled());
  EXPECT_TRUE(w.Option1(2).Visible());
  Click(w.LstPolish, Polish::Sac);
  EXPECT_FALSE(w.Option1(2).Visible());
  EXPECT_TRUE(w.Option1(1).Value());
  Click(w.LstPolish, Polish::SacSba);
  EXPECT_TRUE(w.Option1(2).Visible());
  EXPECT_TRUE(w.Option1(2).Enabled());

  // The polisher refused under Packed Bed is accepted once the cation system is co-current.
  Click(w.LstSysCat, Sys::CoCurrent);
  Click(w.LstPolish, Polish::Wac);
  EXPECT_EQ(w.LstPolish.ListIndex(), Polish::Wac);

  // A working mixed bed refuses the pair that was accepted a few clicks earlier and leaves no
  // polishing stage.
  Click(w.LstSysCat, Sys::WorkingMb);
  backend.AnswerMessageBox(ui::mb::OK, "Working MB and polishing");
  Click(w.LstPolish, Polish::SacSba);
  EXPECT_EQ(w.LstPolish.ListIndex(), Polish::None);
}

TEST_F(LayoutListsTest, DemineralisedWaterPolishingAdmitsOnlyMixedBedsAndPairs) {
  state.RunState.ProcessCode = 9;
  Open();
  // No click on the polishing button is needed, since process 9 opens with that frame shown. Sac
  // alone is replaced by Mb, while the pair stands.
  Click(w.LstPolish, Polish::Sac);
  EXPECT_EQ(w.LstPolish.ListIndex(), Polish::Mb);
  Click(w.LstPolish, Polish::SacSba);
  EXPECT_EQ(w.LstPolish.ListIndex(), Polish::SacSba);
}

}  // namespace
}  // namespace plz::input
