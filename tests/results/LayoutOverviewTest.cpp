/*
 * Puts plant layouts into the run state, opens the result overview and checks the row of up to
 * eight vessel slots it draws, with its codes, pictures, sizes, sample point, warnings and flow
 * animation. A case writes the process, layout and regeneration codes first and then calls
 * ShowResultOverview, which builds the window from them. What is read back is the sheet and the
 * controls, and the two must agree. The state outlives a single opening, so cases that loop over
 * several plants set their inputs again on each pass. The animation runs on the backend's clock,
 * moved by Advance, not on real time.
 */
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "results/ResultsFixture.h"

namespace plz::results::test {
namespace {

// One plant and the row it must give. The codes are plain ints here; the test body casts them to
// the 16-bit fields of the state.
struct LayoutCase {
  const char* Name;
  int Process, DesignType, Cation, Anion, Polish, Degasifier, Scavenger;
  int CationSys, AnionSys, WacSys, WbaSys;
  bool ReadyToUse;
  double SeparateWba;  // ResinVolumesRvp.WbaSepVolume
  // The slot codes in row order, each with its slot number and parted by blanks. Polishing vessels
  // have codes of their own, such as PMB, PSC or PWC, while their entry in Kinds is MB.
  const char* Codes;
  // File names in slot order, compared as one list, so a missing, extra or swapped picture fails
  // the row.
  std::vector<std::string> Pictures;
  std::vector<std::string> Kinds;  // SlotKind of the slots used
};

// The first two rows are best read as a pair. Degasifier code 0 puts that unit behind the WAC
// (DEG2), code 1 behind the SAC (DEG4). The scavenger code is 2 in both, yet the scavenger stands
// in slot 4 when the degasifier holds slot 2, and in slot 2 when it does not. The two rows also
// share their regeneration codes but expect wbacfr.bmp and wbastv.bmp, so the WBA picture does not
// follow from those codes alone.
const LayoutCase kLayouts[] = {
    {"WacSacTrainDegasifierBeforeSacScavengerBehindWac",
     1,
     1,
     3,
     3,
     0,
     0,
     2,
     1,
     1,
     1,
     1,
     false,
     0,
     "WAC1 DEG2 SAC3 SCA4 WBA5 SBA6",
     {"wacstv.bmp", "atmodeg.bmp", "sacstv.bmp", "scavcfr.bmp", "wbacfr.bmp", "sbastv.bmp"},
     {"WAC", "DEG", "SAC", "SCA", "WBA", "SBA"}},
    {"WacSacTrainDegasifierBeforeWba",
     1,
     3,
     3,
     3,
     0,
     1,
     2,
     1,
     1,
     1,
     1,
     false,
     0,
     "WAC1 SCA2 SAC3 DEG4 WBA5 SBA6",
     {"wacstv.bmp", "scavcfr.bmp", "sacstv.bmp", "atmodeg.bmp", "wbastv.bmp", "sbastv.bmp"},
     {"WAC", "SCA", "SAC", "DEG", "WBA", "SBA"}},
    {"DealkalisationSofteningDegasifierBehindSac",
     5,
     1,
     3,
     0,
     0,
     1,
     0,
     5,
     0,
     5,
     0,
     false,
     0,
     "WAC1 SAC2 DEG3",
     {"waccfr.bmp", "saccfr.bmp", "atmodeg.bmp"},
     {"WAC", "SAC", "DEG"}},
    {"PackedBedSbaTakesTheCationSystem",
     1,
     1,
     2,
     2,
     0,
     3,
     0,
     2,
     2,
     0,
     0,
     false,
     0,
     "SAC1 SBA2",
     {"sacpbed.bmp", "sbapbed.bmp"},
     {"SAC", "SBA"}},
    {"LayeredBlocks",
     1,
     1,
     4,
     4,
     0,
     2,
     0,
     3,
     3,
     0,
     0,
     false,
     0,
     "DUC1 DEG2 DUA3",
     {"lbcblock.bmp", "atmodeg.bmp", "lbablock.bmp"},
     {"DUC", "DEG", "DUA"}},
    {"LayeredWithPlatesPackedBed",
     1,
     1,
     5,
     5,
     0,
     0,
     0,
     2,
     2,
     0,
     0,
     false,
     0,
     "DUC1 DUA2",
     {"lbcpbed.bmp", "lbapbed.bmp"},
     {"DUC", "DUA"}},
    {"WacAloneWbaAlone",
     1,
     1,
     1,
     1,
     0,
     0,
     0,
     1,
     5,
     0,
     0,
     false,
     0,
     "WAC1 DEG2 WBA3",
     {"wacstv.bmp", "atmodeg.bmp", "wbacfr.bmp"},
     {"WAC", "DEG", "WBA"}},
    {"SeparateWbaBeforeLayeredDegasifierFirst",
     1,
     1,
     2,
     6,
     0,
     1,
     0,
     1,
     1,
     0,
     0,
     false,
     0,
     "SAC1 DEG2 WBA3 DUA4",
     {"sacstv.bmp", "atmodeg.bmp", "wbacfr.bmp", "lbastv.bmp"},
     {"SAC", "DEG", "WBA", "DUA"}},
    {"SeparateWbaOfGivenVesselsPackedBed",
     1,
     2,
     2,
     6,
     0,
     3,
     0,
     2,
     2,
     0,
     0,
     false,
     2.5,
     "SAC1 WBA2 DUA3",
     {"sacpbed.bmp", "wbapbed.bmp", "lbastv.bmp"},
     {"SAC", "WBA", "DUA"}},
    {"CondensateSacSbaSac",
     6,
     1,
     0,
     0,
     8,
     3,
     0,
     25,
     25,
     0,
     0,
     false,
     0,
     "SAC1 SBA2 SAC3",
     {"saccfr.bmp", "sbacfr.bmp", "saccfr.bmp"},
     {"SAC", "SBA", "SAC"}},
    {"CondensateSacAndMixedBed",
     6,
     1,
     0,
     0,
     7,
     3,
     0,
     21,
     21,
     0,
     0,
     false,
     0,
     "SAC1 PMB2",
     {"saccfr.bmp", "mixbed.bmp"},
     {"SAC", "MB"}},
    {"DiPolishingScavengerInFrontReadyToUse",
     9,
     1,
     0,
     0,
     1,
     3,
     1,
     0,
     0,
     0,
     0,
     true,
     0,
     "SCA1 PMB2",
     {"scavcfr.bmp", "MBready.bmp"},
     {"SCA", "MB"}},
    {"WorkingMixedBedWithDegasifier",
     1,
     1,
     9,
     9,
     0,
     0,
     0,
     6,
     6,
     0,
     0,
     false,
     0,
     "DEG1 PMB2",
     {"atmodeg.bmp", "mixbed.bmp"},
     {"DEG", "MB"}},
    {"PolishingPairBehindWbaAlone",
     1,
     1,
     2,
     3,
     5,
     3,
     0,
     1,
     1,
     0,
     0,
     false,
     0,
     "SAC1 WBA2 PSC3 PSA4",
     {"sacstv.bmp", "wbastv.bmp", "saccfr.bmp", "sbacfr.bmp"},
     {"SAC", "WBA", "MB", "MB"}},
    {"WacPolisher",
     1,
     1,
     2,
     2,
     3,
     3,
     0,
     1,
     1,
     0,
     0,
     false,
     0,
     "SAC1 SBA2 PWC3",
     {"sacstv.bmp", "sbastv.bmp", "waccfr.bmp"},
     {"SAC", "SBA", "MB"}},
    {"EightSlots",
     1,
     1,
     3,
     6,
     2,
     2,
     1,
     1,
     1,
     1,
     1,
     false,
     0,
     "SCA1 WAC2 SAC3 DEG4 WBA5 DUA6 PSC7 PSA8",
     {"scavcfr.bmp", "wacstv.bmp", "sacstv.bmp", "atmodeg.bmp", "wbacfr.bmp", "lbastv.bmp", "saccfr.bmp", "sbacfr.bmp"},
     {"SCA", "WAC", "SAC", "DEG", "WBA", "DUA", "MB", "MB"}},
};

// Each row runs with a fresh fixture, so no row sees settings left by another.
class LayoutTable : public ResultsFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTable, CodesPicturesAndKindsFollowTheLayout) {
  const LayoutCase& c = GetParam();
  state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
  state.RunState.DesignType = static_cast<std::int16_t>(c.DesignType);
  core::PlantConfig& p = state.PlantConfig;
  p.CationLayout = static_cast<std::int16_t>(c.Cation);
  p.AnionLayout = static_cast<std::int16_t>(c.Anion);
  p.PolishLayout = static_cast<std::int16_t>(c.Polish);
  p.ScavengerPos = static_cast<std::int16_t>(c.Scavenger);
  p.CationRegenSys = static_cast<std::int16_t>(c.CationSys);
  p.AnionRegenSys = static_cast<std::int16_t>(c.AnionSys);
  p.WacRegenSys = static_cast<std::int16_t>(c.WacSys);
  p.WbaRegenSys = static_cast<std::int16_t>(c.WbaSys);
  p.ReadyToUse = core::ToFlag(c.ReadyToUse);
  state.PlantInput.DegasifierPos = static_cast<std::int16_t>(c.Degasifier);
  // Above zero in a single row, the one with given vessels and a WBA in front of the layered anion
  // vessel.
  records.ResinVolumesRvp.WbaSepVolume = c.SeparateWba;

  // The settings above have to be complete here, because the window is built from the state during
  // this call.
  windows.ShowResultOverview();
  EXPECT_EQ(Codes(), c.Codes);
  EXPECT_EQ(Pictures(), c.Pictures);
  const int used = static_cast<int>(c.Kinds.size());
  // Slots count from 1 and fill without gaps, so the first `used` slots must be occupied and the
  // rest up to 8 empty.
  for (int k = 1; k <= 8; ++k) {
    const OverviewSlot& slot = overview.Sheet().Slot(k);
    // The condition also guards the index: beyond `used` the expected kind is an empty string and
    // Kinds is not read.
    EXPECT_EQ(slot.Kind, k <= used ? c.Kinds[static_cast<std::size_t>(k - 1)] : "") << "slot " << k;
    // The sheet holds what the slot shows.
    EXPECT_EQ(slot.Shown, overview.ImgVessel(k).Visible()) << "slot " << k;
    EXPECT_EQ(slot.Picture, overview.ImgVessel(k).Picture()) << "slot " << k;
    EXPECT_EQ(slot.Code, overview.Label6(k).Caption()) << "slot " << k;
    EXPECT_EQ(slot.Number, overview.Label1(k).Caption()) << "slot " << k;
    EXPECT_EQ(slot.NumberShown, overview.Label1(k).Visible()) << "slot " << k;
    EXPECT_EQ(overview.ImgVessel(k).Visible(), k <= used) << "slot " << k;
    // The number above a picture is the slot number; unused slots would show the 6 of "Label6".
    EXPECT_EQ(overview.Label1(k).Caption(), k <= used ? std::to_string(k) : "6");
  }
  // The row narrows by 1530 and moves right by 775 for every slot short of seven.
  const int s = used == 8 ? 0 : 7 - used;
  // Worked for three vessels: s is 4, so the frame starts at 175 + 3100 = 3275 and is 11275 - 6120
  // = 5155 wide. With eight vessels s is 0 and the widths are fixed numbers, since the full row is
  // wider than the formula can give.
  EXPECT_EQ(overview.Frame1.Left(), 175 + 775 * s);
  EXPECT_EQ(overview.Frame1.Width(), used == 8 ? 12750 : 11275 - 1530 * s);
  EXPECT_EQ(overview.Shape3.Width(), used == 8 ? 12700 : 11190 - 1530 * s);
  if (used == 8) {
    EXPECT_EQ(overview.Width(), 13100);
  }
  // The button and the two lines know two positions, one for eight slots and one for any smaller
  // number; they do not follow the narrowing of the frame.
  EXPECT_EQ(overview.CmdNext.Left(), used == 8 ? 11500 : 10300);
  EXPECT_EQ(overview.Line3.X1(), used == 8 ? 13075 : 11550);
  EXPECT_EQ(overview.Line2.X2(), used == 8 ? 13075 : 11550);
}

// ValuesIn copies the rows. The lambda turns Name into the test's suffix, so names must be unique
// and hold nothing but letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTable, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.Name); });

// Anion layout 7 brings no unit, but its place is still counted: slot 2 is visible with neither
// picture nor kind, and Codes() leaves it out.
TEST_F(ResultsFixture, AnAnionLayoutWithoutUnitsCountsAnEmptySlot) {
  state.PlantConfig.AnionLayout = 7;
  windows.ShowResultOverview();
  EXPECT_EQ(Codes(), "SAC1");
  EXPECT_TRUE(overview.ImgVessel(2).Visible());
  EXPECT_EQ(overview.ImgVessel(2).Picture(), "");
  EXPECT_EQ(overview.Sheet().Slot(2).Kind, "");
  EXPECT_EQ(overview.Label5.Caption(), "Vessel 5");
}

// The sample point is placed relative to the slot of the last anion vessel, and its height depends
// on the anion regeneration system. With system 1 the image stands 1385 and the picture box 1420
// right of the slot, so 6225 and 6260 both put slot 4 at 4840, just as the last case starts from
// 1680 for slot 2.
TEST_F(ResultsFixture, SamplePointStandsBehindTheLastAnionVessel) {
  struct Case {
    int Cation, Anion, AnionSys;
    int ImgLeft, ImgTop, PicLeft, PicTop;
  };
  // Slot 4 holds the last anion unit: WAC, SAC, then WBA and SBA.
  const Case cases[] = {
      {3, 3, 2, 6255, 1100, 6355, 1430},
      {3, 3, 1, 6225, 3035, 6260, 3380},
      {2, 2, 1, 1680 + 1385, 3035, 1680 + 1420, 3380},
  };
  for (const Case& c : cases) {
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.Cation);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.Anion);
    state.PlantConfig.AnionRegenSys = static_cast<std::int16_t>(c.AnionSys);
    // Without a degasifier nothing is pushed to the right, which keeps the last anion vessel in
    // slot 4 for the trains and in slot 2 for the plain pair.
    state.PlantInput.DegasifierPos = core::degasifier::None;
    windows.ShowResultOverview();
    EXPECT_TRUE(overview.ImgSample.Visible());
    EXPECT_EQ(overview.ImgSample.Left(), c.ImgLeft);
    EXPECT_EQ(overview.ImgSample.Top(), c.ImgTop);
    EXPECT_EQ(overview.PicSample.Left(), c.PicLeft);
    EXPECT_EQ(overview.PicSample.Top(), c.PicTop);
  }
}

TEST_F(ResultsFixture, SamplePointOnlyForDemineralisationLinesWithoutMixedBed) {
  struct Case {
    int Process, Cation, Anion;
    bool Shown;
  };
  // Processes 1, 7 and 9 show the sample point and 3 and 8 do not. Anion layout 9 hides it even
  // where the process would show it, also when the cation side is an ordinary layout 2, as in the
  // last case.
  const Case cases[] = {{1, 2, 2, true},  {7, 2, 2, true},  {9, 0, 0, true}, {3, 1, 0, false},
                        {8, 0, 2, false}, {1, 9, 9, false}, {7, 2, 9, false}};
  for (const Case& c : cases) {
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.Cation);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.Anion);
    // Process 9 has neither cation nor anion vessel here and needs a polisher to fill the row. The
    // other cases must go back to 0, because the state carries over from pass to pass.
    state.PlantConfig.PolishLayout = c.Process == 9 ? 1 : 0;
    windows.ShowResultOverview();
    EXPECT_EQ(overview.ImgSample.Visible(), c.Shown) << c.Process << " " << c.Cation << " " << c.Anion;
    EXPECT_EQ(overview.PicSample.Visible(), c.Shown);
  }
}

// The extreme of the narrowing: one vessel means six slots short of seven, and 11275 - 6 * 1530
// leaves 2095. A sample point placed for a full row would fall outside such a frame.
TEST_F(ResultsFixture, DiWaterPolishingKeepsItsSamplePointInTheNarrowedRow) {
  state.RunState.ProcessCode = 9;
  state.PlantConfig.CationLayout = 0;
  state.PlantConfig.AnionLayout = 0;
  state.PlantConfig.PolishLayout = 1;
  windows.ShowResultOverview();
  EXPECT_EQ(overview.LblFeedTank.Caption(), "D.I WATER TANK");
  EXPECT_EQ(overview.Label5.Caption(), "Vessel");
  EXPECT_EQ(overview.Sheet().FeedTank, "D.I WATER TANK");
  EXPECT_EQ(overview.Sheet().SampleVessel, "Vessel");
  EXPECT_EQ(Codes(), "PMB1");
  // One vessel: the frame is 2095 wide, and the sample point lies inside it.
  EXPECT_EQ(overview.Frame1.Width(), 2095);
  EXPECT_LE(overview.ImgSample.Left() + overview.ImgSample.Width(), overview.Frame1.Width());
  // Slot 1 starts at 105, and the usual offset of 1385 gives 1490, well inside the 2095 of the
  // frame.
  EXPECT_EQ(overview.ImgSample.Left(), 105 + 1385);
}

TEST_F(ResultsFixture, FlowRateWarningsAreClearedOncePerCalculation) {
  namespace W = core::StoWarn;
  const std::int16_t flags[] = {W::WacFlowRateHigh, W::SacFlowRateHigh, W::WbaFlowRateHigh, W::SbaFlowRateHigh,
                                W::MbFlowRateHigh};
  for (int process : {core::process::Demineralisation, core::process::CondensatePolishing}) {
    state.RunState.ProcessCode = static_cast<std::int16_t>(process);
    // Raised again before each opening, so the second process does not pass or fail on what the
    // first one cleared.
    for (std::int16_t f : flags) stores.WriteWarnFlag(f, 1);
    windows.ShowResultOverview();
    for (std::int16_t f : flags)
      EXPECT_EQ(stores.ReadWarnFlag(f), process == core::process::CondensatePolishing ? 1 : 0) << f;
  }
  // A way back through the navigation loads the window again and keeps the warnings of the run.
  state.RunState.ProcessCode = 1;
  stores.WriteWarnFlag(W::SbaFlowRateHigh, 1);
  // Unload and Show bypass ShowResultOverview. The flag surviving them shows that the clearing
  // belongs to that call and not to the loading of the window.
  overview.Unload();
  overview.Show();
  EXPECT_EQ(stores.ReadWarnFlag(W::SbaFlowRateHigh), 1);
}

TEST_F(ResultsFixture, PicturesAreFoundWithoutRegardToCaseAndAMissingOneLeavesItsSlotEmpty) {
  // The files are changed before the window opens, because the pictures are looked up while it is
  // being filled.
  std::filesystem::rename(folder.Path() / "sacstv.bmp", folder.Path() / "SACSTV.BMP");
  std::filesystem::remove(folder.Path() / "sbastv.bmp");
  // System 1 on both sides asks for sacstv.bmp and sbastv.bmp, exactly the two files just renamed
  // and removed.
  state.PlantConfig.CationRegenSys = 1;
  state.PlantConfig.AnionRegenSys = 1;
  backend.ExpectSkip("sbastv.bmp");
  windows.ShowResultOverview();
  // The stored path has the spelling found on disk, not the one asked for.
  EXPECT_EQ(std::filesystem::path(overview.ImgVessel(1).Picture()).filename(), "SACSTV.BMP");
  // The slot keeps its place, kind and code; a missing file costs it nothing but the picture.
  EXPECT_TRUE(overview.ImgVessel(2).Visible());
  EXPECT_EQ(overview.ImgVessel(2).Picture(), "");
  EXPECT_EQ(overview.Sheet().Slot(2).Picture, "") << "the sheet holds what is shown";
  EXPECT_EQ(overview.Sheet().Slot(2).Kind, "SBA");
  EXPECT_EQ(Codes(), "SAC1 SBA2");
}

TEST_F(ResultsFixture, FlowAnimationFillsTheDotsOnTheFormsClock) {
  windows.ShowResultOverview();
  // Counts the dots with fill style 0, the solid one, among indices 0 to 104. The window is
  // captured by reference, so each call counts the state of that moment.
  auto filled = [&] {
    int n = 0;
    for (int i = 0; i <= 104; ++i) n += overview.Shape6(i).FillStyle() == 0 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(overview.Timer1.Interval(), 125);
  EXPECT_EQ(filled(), 1);  // the first activation fills dot 0 at once
  EXPECT_EQ(overview.Shape6(0).FillStyle(), 0);
  EXPECT_EQ(overview.Shape6(0).FillColor(), ui::Rgb(0, 255, 255));
  // The two advances test both sides of the 125 ms interval: nothing moves after 124, and the next
  // dot fills at 125.
  backend.Advance(124);
  EXPECT_EQ(filled(), 1);
  backend.Advance(1);
  EXPECT_EQ(filled(), 2);
  // Two dots are filled by now, so 103 more ticks complete the 105. The tank must still be white
  // after the last dot; it changes on the tick after that.
  backend.Advance(125 * 103);  // the 105th step fills dot 104
  EXPECT_EQ(filled(), 105);
  EXPECT_EQ(overview.Shape2.FillColor(), ui::Rgb(255, 255, 255));
  backend.Advance(125);  // the 106th colours the tank, empties the dots and fills dot 0 again
  EXPECT_EQ(filled(), 1);
  EXPECT_EQ(overview.Shape6(0).FillStyle(), 0);
  EXPECT_EQ(overview.Shape2.FillColor(), ui::Rgb(128, 255, 255));
  EXPECT_EQ(overview.LblOutTank.BackColor(), ui::Rgb(128, 255, 255));

  // Shown again after being hidden: the count starts again, the tank stays coloured.
  overview.Hide();
  backend.Advance(125 * 10);
  EXPECT_EQ(filled(), 11);  // the timer runs while the window is hidden
  overview.Show();
  // Showing the window again restarts the count and fills the first dot at once, hence step 1 and
  // not 0.
  EXPECT_EQ(overview.FlowStep, 1);
  EXPECT_EQ(overview.Shape2.FillColor(), ui::Rgb(128, 255, 255));
  // Unloaded: the animation stops and a new load starts with a white tank.
  overview.Unload();
  // Time passes while nothing is loaded, so a timer that had outlived the window would get the
  // chance to run on.
  backend.Advance(1000);
  windows.ShowResultOverview();
  EXPECT_EQ(overview.Shape2.FillColor(), ui::Rgb(255, 255, 255));
}

// Opening the window also records it as the active form, marks the plant diagram as reachable and
// brings the second navigation tab (index 1) forward.
TEST_F(ResultsFixture, ActivationSetsTheNavigation) {
  windows.ShowResultOverview();
  EXPECT_EQ(state.RunState.ActiveForm, "Frm_ReSultShow");
  EXPECT_TRUE(services.Navigation[core::nav::PlantDiagram]);
  EXPECT_EQ(project.Navigation().SSTab1.Tab(), 1);
}

}  // namespace
}  // namespace plz::results::test
