/*
 * Checks which vessel sketches the layout window picks and how it presents them. The first two
 * tests switch off the lists' click rules, set a combination and compare the file names returned.
 * The others work through clicks and read the separate picture window: its slots, caption, size
 * and position, and whether it is shown, hidden or unloaded. For these, tiny files bearing the
 * sketch names are put in the start folder.
 */
#include <algorithm>
#include <cmath>
#include <fstream>

#include "input/ChoiceLayoutFixture.h"

namespace plz::input {
namespace {

class LayoutPicturesTest : public ChoiceLayoutFixture {
 protected:
  // The start folder holds every sketch the tests name.
  LayoutPicturesTest() {
    for (const char* name : {"sacstv", "sbastv", "waccfr", "sacpbed", "wacpbed", "MixBed", "scavcfr"}) {
      std::ofstream(folder.Path() / (std::string(name) + ".bmp")) << "BM";
    }
  }
  // Cuts the path down to the file name, so results do not depend on where the temporary folder
  // lies; an empty slot gives an empty string.
  std::string Slot(int k) const {
    const std::string& file = pictures.Image1(k).Picture();
    return file.empty() ? std::string() : std::filesystem::path(file).filename().string();
  }
};

TEST_F(LayoutPicturesTest, CationPicturesByLayoutAndSystem) {
  struct Case {
    int Process, DesignType, System, Layout;
    bool WacCoCurrent;
    std::vector<std::string> Files;
    int Width;
  };
  // WacCoCurrent picks the WAC sketch: true gives waccfr, false wacpbed, both beside sacpbed. Two
  // files make the width 4000, one or none 2150. The names are compared whether or not such a file
  // exists; DucDKS.bmp, for one, is not in the folder.
  const Case cases[] = {
      {1, 1, Sys::PackedBed, CatVes::WacSac, true, {"\\waccfr.bmp", "\\sacpbed.bmp"}, 4000},
      {1, 1, Sys::PackedBed, CatVes::WacSac, false, {"\\wacpbed.bmp", "\\sacpbed.bmp"}, 4000},
      {5, 1, Sys::CoCurrent, CatVes::Layered, true, {"\\DucDKS.bmp"}, 2150},
      {5, 1, Sys::CoCurrent, CatVes::WacSac, true, {"\\waccfr.bmp", "\\saccfr.bmp"}, 4000},
      {1, 3, Sys::PackedBed, CatVes::Wac, true, {"\\wacpbed.bmp"}, 2150},
      {1, 1, Sys::PackedBed, CatVes::Wac, true, {"\\waccfr.bmp"}, 2150},
      {1, 1, Sys::Ufd, CatVes::Plated, true, {"\\lbcstvsep.bmp"}, 2150},
      {1, 1, Sys::AirBlock, CatVes::Plated, true, {}, 2150},
      {1, 1, Sys::WorkingMb, CatVes::Sac, true, {"\\Mixbed.bmp"}, 2150},
  };
  Open();
  for (const Case& c : cases) {
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
    state.RunState.DesignType = static_cast<std::int16_t>(c.DesignType);
    // The lists set without their rules, as a restored project leaves them.
    auto& on = w.LstVesCat.On();
    // Kept aside and put back after the row; the two system lists stay without their handlers for
    // the rest of the test.
    const auto vessel = on.Click;
    on.Click = nullptr;
    w.LstSysCat.On().Click = nullptr;
    w.LstSysWAC.On().Click = nullptr;
    w.LstSysCat.SetListIndex(c.System);
    w.LstVesCat.SetListIndex(c.Layout);
    // With the rules off, the list is not refilled to match the system, so entry 1 has to be added
    // before it can be selected.
    if (w.LstSysWAC.ListCount() < 2) w.LstSysWAC.AddItem("Other");
    w.LstSysWAC.SetListIndex(c.WacCoCurrent ? 0 : 1);
    const VesselPictures p = w.CationPictures();
    EXPECT_EQ(p.Files, c.Files) << c.Process << "/" << c.System << "/" << c.Layout;
    EXPECT_EQ(p.Width, c.Width);
    on.Click = vessel;
  }
}

TEST_F(LayoutPicturesTest, AnionPicturesByLayoutAndSystem) {
  struct Case {
    int System, Layout;
    std::vector<std::string> Files;
  };
  // Entry 0 of the WBA list gives wbacfr beside the main vessel's sketch, which follows the
  // system: sbablock under Air Block, lbastv under Strativ. A lone Wba under a working mixed bed,
  // or no vessel, gives no files.
  const Case cases[] = {
      {Sys::Ufd, AnVes::Layered, {"\\lbablock.bmp"}},
      {Sys::Strativ, AnVes::Layered, {"\\lbastv.bmp"}},
      {Sys::Ufd, AnVes::Plated, {"\\lbastvsep.bmp"}},
      {Sys::AirBlock, AnVes::WbaSba, {"\\wbacfr.bmp", "\\sbablock.bmp"}},
      {Sys::Strativ, AnVes::WbaLayered, {"\\wbacfr.bmp", "\\lbastv.bmp"}},
      {Sys::WorkingMb, AnVes::Wba, {}},
      {Sys::Strativ, AnVes::None, {}},
  };
  Open();
  w.LstSysAn.On().Click = nullptr;
  w.LstVesAn.On().Click = nullptr;
  w.LstSysWBA.On().Click = nullptr;
  w.LstSysWBA.SetListIndex(0);
  for (const Case& c : cases) {
    w.LstSysAn.SetListIndex(c.System);
    w.LstVesAn.SetListIndex(c.Layout);
    EXPECT_EQ(w.AnionPictures().Files, c.Files) << c.System << "/" << c.Layout;
  }
}

TEST_F(LayoutPicturesTest, TheLabelShowsOnePictureWhileTheCheckBoxIsOff) {
  Open();
  Click(w.LstSysAn, Sys::Strativ);
  Click(w.LstVesAn, AnVes::Sba);
  EXPECT_FALSE(pictures.Loaded());
  // Asks for one preview without switching previews on: the forced flag is clear again afterwards,
  // and the next list click opens nothing.
  w.Label4.UserClick();
  ASSERT_TRUE(pictures.IsShown());
  EXPECT_EQ(Slot(0), "sbastv.bmp");
  EXPECT_EQ(Slot(1), "");
  EXPECT_EQ(pictures.Width(), 2150);
  EXPECT_FALSE(w.PreviewForced);
  pictures.Unload();
  Click(w.LstVesAn, AnVes::WbaSba);
  EXPECT_FALSE(pictures.Loaded());
}

TEST_F(LayoutPicturesTest, CationPicturesLieLeftAndAnionPicturesRightOfTheCentre) {
  Open();
  // The size is taken before a sketch is chosen and the window is then unloaded, so the preview
  // below starts from a fresh load.
  const int width = pictures.Width();
  const int height = pictures.Height();
  pictures.Unload();
  w.Check2.SetValue(1);
  Click(w.LstSysCat, Sys::Strativ);
  Click(w.LstVesCat, CatVes::Sac);
  // Left of the centre, kept inside the main window's client area; right of it, short of the
  // navigation window's column.
  const ui::Rect area = ui.ClientOnScreen(shell.Main());
  // With a width of 2000, say, the left edge would be 6000 - 2500 = 3500, unless the client area
  // begins further right.
  EXPECT_EQ(pictures.Left(), std::max<int>(area.Left, std::lround(12000 / 2.0 - width * 1.25)));
  EXPECT_EQ(pictures.Top(), std::max<int>(area.Top, std::lround(9000 / 2.0 - height * 1.15)));
  EXPECT_LT(pictures.Left() + pictures.Width(), 6000);
  EXPECT_EQ(Slot(0), "sacstv.bmp");
  EXPECT_EQ(pictures.Caption(), "Selection");
  Click(w.LstSysAn, Sys::Strativ);
  Click(w.LstVesAn, AnVes::Sba);
  EXPECT_GT(pictures.Left(), 6000);
  EXPECT_LE(pictures.Left() + pictures.Width(), area.Left + area.Width - project.Navigation().Props().Geometry.Width);
  EXPECT_EQ(Slot(0), "sbastv.bmp");

  // Activation closes the preview.
  w.Hide();
  w.Show();
  EXPECT_FALSE(pictures.Loaded());
}

// Closing the vessel picture activates the layout window again: the lists that the chosen
// systems opened stay usable; a new load starts them greyed.
TEST_F(LayoutPicturesTest, ClosingThePictureKeepsTheChosenSystemsListsUsable) {
  Open();
  w.Check2.SetValue(1);
  Click(w.LstSysCat, Sys::PackedBed);
  // Both sides get a system because the four lists checked below belong to both.
  Click(w.LstSysAn, Sys::PackedBed);
  Click(w.LstVesCat, CatVes::WacSac);
  ASSERT_TRUE(pictures.IsShown());
  pictures.Unload();  // the layout window is the active one again
  ASSERT_EQ(ui.ActiveForm(), &w);
  for (ui::ListBox* list : {&w.LstInCat, &w.LstVesCat, &w.LstInAn, &w.LstVesAn})
    EXPECT_TRUE(list->Enabled()) << list->FullName();
  w.Unload();
  Open();
  for (ui::ListBox* list : {&w.LstInCat, &w.LstVesCat, &w.LstInAn, &w.LstVesAn})
    EXPECT_FALSE(list->Enabled()) << list->FullName();
}

TEST_F(LayoutPicturesTest, APictureIsFoundWhateverItsCapitals) {
  // The file now differs in capitals from the sketch name asked for; the slot reports the spelling
  // on disk.
  std::filesystem::rename(folder.Path() / "sacstv.bmp", folder.Path() / "SacStv.BMP");
  Open();
  w.Check2.SetValue(1);
  Click(w.LstSysCat, Sys::Strativ);
  Click(w.LstVesCat, CatVes::Sac);
  EXPECT_EQ(Slot(0), "SacStv.BMP");
}

TEST_F(LayoutPicturesTest, PolishingAndScavengerPictures) {
  Open();
  w.Check2.SetValue(1);
  w.CmdPolish.UserClick();
  Click(w.LstPolish, Polish::Mb);
  EXPECT_TRUE(pictures.IsShown());
  EXPECT_EQ(pictures.Caption(), "Polishing");
  EXPECT_EQ(Slot(0), "MixBed.bmp");
  // Choosing no polishing only hides the picture window; it stays loaded, and the scavenger click
  // shows it again with its own caption.
  Click(w.LstPolish, Polish::None);
  EXPECT_TRUE(pictures.Loaded());
  EXPECT_FALSE(pictures.IsShown());

  w.Option4(Scav::Front).UserClick();
  EXPECT_TRUE(pictures.IsShown());
  EXPECT_EQ(pictures.Caption(), "Scavenger");
  EXPECT_EQ(Slot(0), "scavcfr.bmp");
}

}  // namespace
}  // namespace plz::input
