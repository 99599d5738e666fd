/*
 * Runs the custom vessel list window through entering, browsing, modifying and deleting lists, and
 * compares the resulting files byte by byte with encoded entries. Each run opens the window
 * modally in one mode, picks or names a list in Combo1 and, except when deleting, steps through
 * entries with CmdStart, whose caption changes with its role. New entries go to a working file and
 * reach the list's own file, sorted by volume, when the window saves. The extension follows the
 * unit system, .smt for metric and .sus for US.
 */
#include "core/VesselListFile.h"
#include "input/InputFixture.h"

namespace plz::input {
namespace {

// Argument order is volume, diameter, wall, area, height and code. The code is the chosen
// OptDistrib index plus 1, and 10 more with two vessels per entry: index 2 gives 3, and index 3
// gives 4 or 14.
core::ListVessel Vessel(double volume, double d, double w, double area, double h, std::int16_t code) {
  return core::ListVessel{volume, d, w, area, h, code};
}

class CustomVesselListTest : public InputFixture {
 protected:
  Frm_CusTomLine& line = windows.CustomVesselLists();

  // The steps are registered first because opening is modal; they have to close the window for Run
  // to return.
  void Run(const std::string& mode, const std::function<void()>& steps) {
    backend.WhenModal("Frm_CusTomLine", steps);
    windows.OpenCustomVesselList(mode);
  }
  void Type(ui::TextBox& box, const std::string& text) {
    box.SetFocus();
    box.UserType(text);
  }
  // Types one vessel into a column: diameter, wall, height (or resin volume with pre-defined volumes).
  void Vessel3(ui::ControlArray<ui::TextBox>& column, const std::string& d, const std::string& w,
               const std::string& h) {
    Type(column(0), d);
    // With pre-defined volumes the wall box is disabled, so an empty wall is skipped rather than
    // typed.
    if (!w.empty()) Type(column(1), w);
    Type(column(line.ChkFixVol.Value() == 1 ? 3 : 2), h);
  }
  void StartNewList(const std::string& name) {
    // After this the same CmdStart button reads Next, and later clicks store what is typed.
    line.Combo1.UserType(name);
    line.CmdOk.UserClick();
    line.CmdStart.UserClick();
  }
  std::string Bytes(const std::string& file) { return test::ReadFileBytes(folder / file); }
  void WriteList(const std::string& file, const std::vector<core::ListEntry>& entries) {
    test::WriteFileBytes(folder / file, core::VesselListFile::Encode(entries));
  }
};

TEST_F(CustomVesselListTest, AfterTheFirstVesselTheButtonsStandApart) {
  Run("Enter", [&] {
    StartNewList("Plant A");
    Vessel3(line.TxtSAC, "2000", "10", "2500");
    line.CmdStart.UserClick();
    ASSERT_TRUE(line.CmdClose.Visible());
    std::vector<ui::CommandButton*> row;
    // Hidden buttons may share a place, so just the visible ones are compared.
    for (ui::CommandButton* b : {&line.CmdBack, &line.CmdStart, &line.CmdClose, &line.CmdCancel, &line.CmdDel})
      if (b->Visible()) row.push_back(b);
    for (size_t i = 0; i < row.size(); ++i)
      for (size_t j = i + 1; j < row.size(); ++j) {
        const ui::CommandButton& a = *row[i];
        const ui::CommandButton& b = *row[j];
        // Two rectangles are apart once one ends where the other begins, across or down; touching
        // edges are allowed.
        const bool apart = a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() ||
                           a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
        EXPECT_TRUE(apart) << a.Name() << " and " << b.Name() << " overlap";
      }
    backend.AnswerMessageBox(ui::mb::OK, "Process aborted ! No file created.");
    line.CmdCancel.UserClick();
  });
}

TEST_F(CustomVesselListTest, EnteringANewListWritesEachEntryAndSortsAtSave) {
  Run("Enter", [&] {
    EXPECT_EQ(line.Caption(), "Custom vessel size - Entering new Custom vessel list");
    EXPECT_TRUE(line.Frame4.Visible());
    StartNewList("  Plant A  ");
    EXPECT_EQ(line.CmdStart.Caption(), "Next");
    EXPECT_EQ(line.ActiveControl(), &line.TxtSAC(0));
    Vessel3(line.TxtSAC, "2000", "10", "2500");
    // Going back to the diameter leaves the height box before the figures are read. The inner
    // diameter is 2000 - 2 x 10 = 1980 mm, the area 3.08 m2, and 3.08 x 2.5 = 7.70 m3.
    line.TxtSAC(0).SetFocus();
    EXPECT_EQ(line.LblSAC(0).Caption(), "3.08");
    EXPECT_EQ(line.LblSAC(1).Caption(), "7.70");
    line.CmdStart.UserClick();
    // The cursor counts stored values from 1, six to a vessel, and stands on the first value of
    // the entry last written or shown: 1, then 7, then 13.
    EXPECT_EQ(line.Cursor(), 1);
    EXPECT_EQ(line.Label4.Caption(), "1");
    EXPECT_EQ(line.CmdClose.Caption(), "Save && Exit");
    EXPECT_EQ(line.TxtSAC(0).Text(), "");
    EXPECT_FALSE(line.CmdBack.Visible());
    // A refused entry (no height) says why, is not written and keeps what was typed.
    Type(line.TxtSAC(0), "1000");
    backend.AnswerMessageBox(ui::mb::OK, "Please fill in the boxes with a valid number");
    line.CmdStart.UserClick();
    EXPECT_EQ(line.Cursor(), 1);
    EXPECT_EQ(line.TxtSAC(0).Text(), "1000");
    EXPECT_EQ(line.ActiveControl(), &line.TxtSAC(2));
    // A diameter beyond any vessel, or with a stray comma, is no number.
    for (const char* text : {"1e308", "1,5", "inf"}) {
      Type(line.TxtSAC(0), text);
      backend.AnswerMessageBox(ui::mb::OK, "Please fill in the boxes with a valid number");
      line.CmdStart.UserClick();
      EXPECT_EQ(line.Cursor(), 1) << text;
      EXPECT_EQ(line.TxtSAC(0).Text(), text);
      EXPECT_EQ(line.ActiveControl(), &line.TxtSAC(0)) << text;
    }
    Type(line.TxtSAC(0), "1000");
    Type(line.TxtSAC(2), "2000");
    line.OptDistrib(2).UserClick();  // cross on bottom
    line.CmdStart.UserClick();
    EXPECT_EQ(line.Cursor(), 7);
    // Save && Exit runs Next for what is typed, then asks.
    Vessel3(line.TxtSAC, "600", "", "1600");
    backend.AnswerMessageBox(ui::mb::Yes, "save the vessel list");
    line.CmdClose.UserClick();
  });
  EXPECT_FALSE(line.Loaded());
  // Cross on bottom stays chosen for the last two: 1000 mm without wall, area 0.79, 1.57 m3 +
  // 0.13 x 1^3 = 1.70; 600 mm: 0.45 m3 + 0.03.
  EXPECT_EQ(Bytes("Plant A.smt"), core::VesselListFile::Encode({
                                      {Vessel(0.48, 600, 0, 0.28, 1600, 3), std::nullopt},
                                      {Vessel(1.7, 1000, 0, 0.79, 2000, 3), std::nullopt},
                                      {Vessel(7.7, 2000, 10, 3.08, 2500, 1), std::nullopt},
                                  }));
  EXPECT_FALSE(std::filesystem::exists(folder / "ProvisFile"));
}

// OptPack(1) puts two vessels, SAC and SBA, in each entry, and ChkFixVol replaces the height by a
// typed resin volume, fixing the distribution on index 3. Each entry then takes twelve values, so
// the cursor goes from 1 to 13.
TEST_F(CustomVesselListTest, ASeriesWithPredefinedVolumes) {
  Run("Enter", [&] {
    line.OptPack(1).UserClick();
    line.ChkFixVol.UserClick();
    EXPECT_TRUE(line.TxtSBA(0).Visible());
    EXPECT_TRUE(line.TxtSBA(3).Visible());
    EXPECT_FALSE(line.TxtSAC(2).Enabled());
    EXPECT_EQ(line.TxtSAC(2).BackColor(), 14737632u);
    EXPECT_TRUE(line.OptDistrib(3).Value());
    EXPECT_FALSE(line.OptDistrib(0).Enabled());
    EXPECT_EQ(line.Label2(4).Caption(), "Resin volume");
    StartNewList("Pairs");
    EXPECT_EQ(line.Label2(0).Caption(), "Vessel diameter");
    EXPECT_FALSE(line.TxtSAC(1).Enabled());
    Vessel3(line.TxtSAC, "1600", "", "2.5");
    Vessel3(line.TxtSBA, "1800", "", "3.25");
    line.CmdStart.UserClick();
    EXPECT_EQ(line.Cursor(), 1);
    Vessel3(line.TxtSAC, "1200", "", "1.5");
    Vessel3(line.TxtSBA, "1400", "", "2");
    line.CmdStart.UserClick();
    EXPECT_EQ(line.Cursor(), 13);
    backend.AnswerMessageBox(ui::mb::Yes);
    line.CmdClose.UserClick();
  });
  // A pair is sorted as one entry and stays together. Volumes are stored as typed, walls and
  // heights as 0, and the area still comes from the diameter: 1.6 m gives 2.01 m2.
  EXPECT_EQ(Bytes("Pairs.smt"), core::VesselListFile::Encode({
                                    {Vessel(1.5, 1200, 0, 1.13, 0, 14), Vessel(2, 1400, 0, 1.54, 0, 14)},
                                    {Vessel(2.5, 1600, 0, 2.01, 0, 14), Vessel(3.25, 1800, 0, 2.54, 0, 14)},
                                }));
}

TEST_F(CustomVesselListTest, CancelDeletesTheNewListAndCloseBeforeAnyEntryLeavesNone) {
  Run("Enter", [&] {
    StartNewList("Gone");
    Vessel3(line.TxtSAC, "2000", "10", "2500");
    line.CmdStart.UserClick();
    // Entries go to a working copy; the list appears only when the entry ends.
    EXPECT_TRUE(std::filesystem::exists(folder / "CustLine.wrk"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Gone.smt"));
    backend.AnswerMessageBox(ui::mb::OK, "Process aborted ! No file created.");
    line.CmdCancel.UserClick();
  });
  EXPECT_FALSE(std::filesystem::exists(folder / "Gone.smt"));
  EXPECT_FALSE(std::filesystem::exists(folder / "CustLine.wrk"));
  Run("Enter", [&] {
    // A list without entries leaves no file even when the save question is answered Yes; answered
    // No, the window stays open.
    StartNewList("Empty");
    backend.AnswerMessageBox(ui::mb::No, "save the vessel list");
    line.CmdClose.UserClick();
    EXPECT_TRUE(line.IsShown());
    backend.AnswerMessageBox(ui::mb::Yes, "save the vessel list");
    line.CmdClose.UserClick();
  });
  EXPECT_TRUE(core::VesselListFile::ListNames(folder.Path(), true).empty());
}

// Names are compared after trimming and without regard to case, so " old " meets Old.smt. A name
// with a path in it is refused as well. In both cases CmdStart still reads Start, so no entry has
// begun.
TEST_F(CustomVesselListTest, ANewListNeverOverwritesAnExistingOne) {
  const std::vector<core::ListEntry> kept = {{Vessel(7.7, 2000, 10, 3.08, 2500, 1), std::nullopt}};
  WriteList("Old.smt", kept);
  Run("Enter", [&] {
    backend.AnswerMessageBox(ui::mb::OK, "already exists");
    StartNewList(" old ");
    EXPECT_EQ(line.CmdStart.Caption(), "Start");
    EXPECT_EQ(line.ActiveControl(), &line.Combo1);
    line.Combo1.UserType("../Old");
    backend.AnswerMessageBox(ui::mb::OK, "cannot be used as a file name");
    line.CmdStart.UserClick();
    EXPECT_EQ(line.CmdStart.Caption(), "Start");
    line.CmdCancel.UserClick();
  });
  EXPECT_EQ(Bytes("Old.smt"), core::VesselListFile::Encode(kept));
}

TEST_F(CustomVesselListTest, BrowsingAListToItsEnd) {
  WriteList("Line.smt", {{Vessel(1.5, 1000, 0, 0.79, 2000, 1), std::nullopt},
                         {Vessel(7.7, 2000, 10, 3.08, 2500, 2), std::nullopt}});
  WriteList("Other.sus", {{Vessel(1, 3, 0.25, 6.7, 6, 1), std::nullopt}});
  Run("Edit", [&] {
    EXPECT_EQ(line.Caption(), "Custom vessel size - Editing Custom vessel list");
    // Other.sus is left out because the unit system is metric.
    EXPECT_EQ(line.Combo1.ListCount(), 1);
    EXPECT_EQ(line.Combo1.ListIndex(), -1);
    line.Combo1.UserSelect(0);
    EXPECT_TRUE(line.OptPack(0).Value());
    EXPECT_TRUE(line.Picture4.Visible());
    line.CmdStart.UserClick();  // Display
    EXPECT_EQ(line.TxtSAC(0).Text(), "1000");
    EXPECT_EQ(line.TxtSAC(1).Text(), "");  // a wall of 0 shows empty
    EXPECT_EQ(line.LblSAC(1).Caption(), "1.5");
    EXPECT_EQ(line.Label6.Font().Size, 10);
    line.CmdStart.UserClick();  // Next
    EXPECT_FALSE(line.Combo1.Enabled());
    EXPECT_TRUE(line.CmdUnlock.Visible());
    EXPECT_EQ(line.Cursor(), 7);
    EXPECT_EQ(line.TxtSAC(2).Text(), "2500");
    EXPECT_TRUE(line.OptDistrib(1).Value());
    EXPECT_EQ(line.Label2(3).Caption(), "Available Cylind. height (H)");
    // The click after the last entry shows the end notice and disables CmdStart. Cancel then
    // returns to choosing a list instead of closing the window, which leaves CmdClose to end the
    // run.
    line.CmdStart.UserClick();
    EXPECT_TRUE(line.Label7.Visible());
    EXPECT_FALSE(line.Frame3.Visible());
    EXPECT_FALSE(line.CmdStart.Enabled());
    EXPECT_EQ(line.TxtSAC(0).Text(), "2000");  // the last entry stays shown
    line.CmdCancel.UserClick();
    EXPECT_TRUE(line.IsShown());
    EXPECT_EQ(line.LblSAC(2).Caption(), "SAC");
    EXPECT_EQ(line.LblSBA(2).Caption(), "SBA");
    EXPECT_EQ(line.CmdStart.Caption(), "Display");
    EXPECT_TRUE(line.Combo1.Enabled());
    line.LblF1.UserClick();
    line.CmdClose.UserClick();
  });
  EXPECT_EQ(helpTopics, std::vector<int>{535});
}

// The height of 2000 gives 3.08 x 2.0 = 6.16 m3, and the appended 600 mm vessel with a 6 mm wall
// has 588 mm inside, 0.27 m2 and 0.43 m3. The answer to the question about adding items is queued
// before the click that reaches the end. The saved list is sorted again, so the changed first
// entry ends up last.
TEST_F(CustomVesselListTest, ModifyingWritesBackAndAppendsAfterTheEnd) {
  WriteList("Line.smt", {{Vessel(7.7, 2000, 10, 3.08, 2500, 1), std::nullopt},
                         {Vessel(1.5, 1000, 0, 0.79, 2000, 1), std::nullopt}});
  Run("Modif", [&] {
    line.Combo1.UserSelect(0);
    line.CmdStart.UserClick();     // Display entry 1
    Type(line.TxtSAC(2), "2000");  // 7.70 -> 6.16
    line.CmdStart.UserClick();     // writes entry 1 back, shows entry 2
    EXPECT_EQ(line.Cursor(), 7);
    backend.AnswerMessageBox(ui::mb::Yes, "add items");
    line.CmdStart.UserClick();  // entry 2 unchanged, then the end
    EXPECT_EQ(line.LblDoThis.Caption(), "AddItem");
    EXPECT_EQ(line.TxtSAC(0).Text(), "");
    Vessel3(line.TxtSAC, "600", "6", "1600");
    line.CmdStart.UserClick();
    EXPECT_EQ(line.Cursor(), 13);
    line.CmdClose.UserClick();
  });
  EXPECT_EQ(Bytes("Line.smt"), core::VesselListFile::Encode({
                                   {Vessel(0.43, 600, 6, 0.27, 1600, 1), std::nullopt},
                                   {Vessel(1.5, 1000, 0, 0.79, 2000, 1), std::nullopt},
                                   {Vessel(6.16, 2000, 10, 3.08, 2000, 1), std::nullopt},
                               }));
}

// After No the list stays on its last entry: another click on CmdStart does not move the cursor,
// and the file keeps its bytes.
TEST_F(CustomVesselListTest, AtTheEndAnsweredNoNextChangesNothing) {
  const std::vector<core::ListEntry> entries = {{Vessel(1.5, 1000, 0, 0.79, 2000, 1), std::nullopt}};
  WriteList("Line.smt", entries);
  Run("Modif", [&] {
    line.Combo1.UserSelect(0);
    line.CmdStart.UserClick();
    backend.AnswerMessageBox(ui::mb::No, "add items");
    line.CmdStart.UserClick();
    EXPECT_TRUE(line.Label7.Visible());
    EXPECT_EQ(line.Cursor(), 7);
    line.CmdStart.UserClick();
    EXPECT_EQ(line.Cursor(), 7);
    line.CmdCancel.UserClick();
  });
  EXPECT_EQ(Bytes("Line.smt"), core::VesselListFile::Encode(entries));
}

// 1000 ft3 x 0.0353 = 35.3 goes into the file, and reading divides by the same factor to show
// 1,000.00. The area is that of a 12 ft circle, 113.1 ft2. On reading, ChkFixVol is ticked again
// for the stored code 4, and the height of 0 is shown as an empty box.
TEST_F(CustomVesselListTest, UsVolumesAreStoredTimes0_0353AndReadBack) {
  UseUsUnits();
  Run("Enter", [&] {
    EXPECT_EQ(line.Label3(0).Caption(), "feet");
    EXPECT_EQ(line.Label3(1).Caption(), "inch");
    EXPECT_EQ(line.Label3(4).Caption(), "ft3");
    line.ChkFixVol.UserClick();
    StartNewList("Big");
    Vessel3(line.TxtSAC, "12", "", "1000");
    line.CmdStart.UserClick();
    backend.AnswerMessageBox(ui::mb::Yes);
    line.CmdClose.UserClick();
  });
  EXPECT_EQ(Bytes("Big.sus"), core::VesselListFile::Encode({{Vessel(35.3, 12, 0, 113.1, 0, 4), std::nullopt}}));
  Run("Edit", [&] {
    line.Combo1.UserSelect(0);
    EXPECT_EQ(line.Label2(4).Caption(), "Active Resin volume");
    EXPECT_EQ(line.ChkFixVol.Value(), 1);
    line.CmdStart.UserClick();
    EXPECT_EQ(line.LblSAC(1).Caption(), "1,000.00");
    EXPECT_EQ(line.TxtSAC(2).Text(), "");
    line.CmdClose.UserClick();
  });
}

TEST_F(CustomVesselListTest, DeletingMovesTheListToTheBin) {
  WriteList("A.smt", {{Vessel(1.5, 1000, 0, 0.79, 2000, 1), std::nullopt}});
  WriteList("B.smt", {{Vessel(1.5, 1000, 0, 0.79, 2000, 1), std::nullopt}});
  Run("Delete", [&] {
    EXPECT_TRUE(line.CmdDel.Visible());
    EXPECT_EQ(line.CmdDel.Left(), 4900);
    EXPECT_FALSE(line.CmdStart.Visible());
    EXPECT_TRUE(line.FrAttnDel.Visible());
    line.Combo1.UserSelect(0);
    // A moves to the bin and B becomes row 0, so the later selection of row 0 takes B.
    line.CmdDel.UserClick();
    EXPECT_EQ(line.Combo1.ListCount(), 1);
    EXPECT_EQ(line.Combo1.List(0), "B");
    // A name without a file: message 37.
    line.Combo1.UserType("C");
    backend.AnswerMessageBox(ui::mb::OK, "does not exist");
    line.CmdDel.UserClick();
    line.Combo1.UserSelect(0);
    backend.AnswerMessageBox(ui::mb::OK, "does not exist");  // no list left
    line.CmdDel.UserClick();
    line.CmdClose.UserClick();
  });
  // The name C has no file and adds nothing to the bin; the order is that of the deletions.
  EXPECT_EQ(backend.Trashed(), (std::vector<std::filesystem::path>{folder / "A.smt", folder / "B.smt"}));
  // Edit with no list left raises the same message, and its answer is queued ahead of Run because
  // the steps do nothing but close the window.
  backend.AnswerMessageBox(ui::mb::OK, "does not exist");
  Run("Edit", [&] { line.CmdClose.UserClick(); });
}

}  // namespace
}  // namespace plz::input
