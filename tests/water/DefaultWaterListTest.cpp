/*
 * Runs the default-water list window on files in the fixture's folder and checks what it lists,
 * shows, deletes and copies. Library writes the files; a test then calls Load itself or lets a
 * method of water open the window as a modal one. Such a call returns after the window has closed,
 * so the clicks and checks are handed to WhenModal beforehand and end with OK or Cancel. The
 * choice comes back in FileDefaultName, and ChanGeDeFault tells whether a water is being modified.
 */
#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/StoreRecords.h"
#include "water/DefaultWaterFile.h"
#include "water/WaterFixture.h"

namespace plz::water {
namespace {

class DefaultWaterList : public WaterFixture {
 protected:
  // Written through StoredWaterText, so the list reads the same layout that a save produces. The
  // calcium of 2 gives the tests a figure to recognise on the sheet.
  void Library(const std::string& name, const std::string& category, const std::string& extension = ".dfo") {
    StoredWater stored;
    stored.Name = name;
    stored.Category = category;
    stored.Values[Row::Calcium] = 2;
    test::WriteFileBytes(folder / (name + extension), StoredWaterText(stored, core::SeparatorsFor('.')));
  }
  // Keeps the order of the list, so comparing the result checks the sorting as well as the
  // contents.
  std::vector<std::string> Entries(const ui::ListBox& list) const {
    std::vector<std::string> v;
    for (int k = 0; k < list.ListCount(); ++k) v.push_back(list.List(k));
    return v;
  }
  Frm_DefWaTerList& l = water.DefaultWaterList();
};

TEST_F(DefaultWaterList, ListsCustomAndOtherWaters) {
  // The category decides the list whatever its case: "CUSTOM" and "Custom" both lead to List2,
  // other categories to List1.
  Library("My Well", "CUSTOM");
  Library("plenzo sample", "Custom");
  Library("River A", "Europe");
  Library("Lake B", "Pacific");
  // A file too short to be an analysis is passed over without a message and without stopping the
  // load.
  test::WriteFileBytes(folder / "Broken.dfo", "only one line");
  l.Load();
  EXPECT_EQ(Entries(l.List2), (std::vector<std::string>{"My Well", "plenzo sample"}));
  // "Empty" holds index 0, so the waters start at 1, sorted by name and not in the order they were
  // written.
  EXPECT_EQ(Entries(l.List1), (std::vector<std::string>{"Empty", "Lake B", "River A"}));
  EXPECT_FALSE(l.List2.Selected(0));
  EXPECT_TRUE(l.List2.Selected(1));  // the product's own custom water is preselected
  EXPECT_EQ(l.List2.Height(), 540);
}

TEST_F(DefaultWaterList, OkCancelAndTheSelection) {
  Library("River A", "Europe");
  main().FileDefaultName = "Kept.dfo";
  // Has to be set before the window opens, because the call below does not return until this click
  // closes it.
  backend.WhenModal("Frm_DefWaTerList", [this] { l.CmdOk.UserClick(); });
  water.ViewDefaultWaters();
  EXPECT_EQ(main().FileDefaultName, "Kept.dfo");  // nothing selected
  backend.WhenModal("Frm_DefWaTerList", [this] {
    l.List1.UserSelect(1);
    EXPECT_EQ(l.Label2(Row::Calcium).Caption(), "2.00");  // the click shows the water on the sheet
    EXPECT_EQ(l.Label10.Caption(), "Europe");
    l.CmdOk.UserClick();
  });
  water.ViewDefaultWaters();
  EXPECT_EQ(main().FileDefaultName, "River A.dfo");

  // Modify, then Cancel: the feed-water window does not open.
  backend.WhenModal("Frm_DefWaTerList", [this] { l.CmdCancel.UserClick(); });
  // The name picked in the step before is still set here; Cancel empties it and leaves no water
  // chosen.
  water.ModifyDefaultWater();
  EXPECT_EQ(main().ChanGeDeFault, core::FlagFalse);
  EXPECT_EQ(main().FileDefaultName, "");
  EXPECT_FALSE(w.IsShown());
}

TEST_F(DefaultWaterList, ModifyEntersBothPasses) {
  Library("River A", "Europe");
  backend.WhenModal("Frm_DefWaTerList", [this] {
    l.List1.UserSelect(1);
    l.CmdOk.UserClick();
  });
  // Runs both filling passes on its own: the name and calcium below come from the first, the pH
  // from the second, where a stored 0 shows as "0".
  water.ModifyDefaultWater();
  EXPECT_EQ(main().ChanGeDeFault, core::FlagTrue);
  EXPECT_TRUE(w.IsShown());
  EXPECT_TRUE(w.Combo1.Visible());
  EXPECT_EQ(w.Text4.Text(), "River A");
  EXPECT_EQ(Value(Row::Calcium), "2.00");
  EXPECT_EQ(w.TxtWater(Box::Ph).Text(), "0");
}

TEST_F(DefaultWaterList, DeleteProtectedMissingAndOrdinary) {
  Library("Plenzo Default Water 1", "Europe");
  Library("River A", "Europe");
  Library("My Well", "CUSTOM");
  backend.WhenModal("Frm_DefWaTerList", [this] {
    EXPECT_FALSE(l.CmdOk.Visible());
    EXPECT_EQ(l.Caption(), "Delete Default water file");
    // No entry clicked yet: a name left from earlier use is not deleted, whatever it names.
    for (const char* left : {"", "River A.dfo", "../River A.dfo"}) {
      main().FileDefaultName = left;
      // The answer is matched to the text of the message, so a question about deleting "River A"
      // would not be taken for this one.
      backend.AnswerMessageBox(ui::mb::OK, "Choose the default water to delete");
      l.CmdDel.UserClick();
    }
    // The protected list.
    l.List1.UserSelect(1);
    EXPECT_EQ(main().FileDefaultName, "Plenzo Default Water 1.dfo");
    // The file name is already set by the click, so it is this message that stands between the
    // button and the protected water.
    Answer(157);
    l.CmdDel.UserClick();
    // An ordinary water: No keeps it, Yes sends it to the trash and off the list.
    l.List1.UserSelect(2);
    EXPECT_EQ(main().FileDefaultName, "River A.dfo");
    // No comes first: the file must still be there afterwards for the Yes below to have something
    // to delete.
    backend.AnswerMessageBox(ui::mb::No, "Delete the default water \"River A\"?");
    l.CmdDel.UserClick();
    EXPECT_TRUE(std::filesystem::exists(folder / "River A.dfo"));
    backend.AnswerMessageBox(ui::mb::Yes, "Delete the default water \"River A\"?");
    l.CmdDel.UserClick();
    EXPECT_EQ(Entries(l.List1), (std::vector<std::string>{"Empty", "Plenzo Default Water 1"}));
    // Emptied with the deletion, so another click cannot act on a name whose file is gone.
    EXPECT_EQ(main().FileDefaultName, "");
    // A custom water the same way.
    l.List2.UserSelect(0);
    backend.AnswerMessageBox(ui::mb::Yes, "Delete the default water \"My Well\"?");
    l.CmdDel.UserClick();
    EXPECT_EQ(l.List2.ListCount(), 0);
    l.CmdCancel.UserClick();
  });
  water.DeleteDefaultWater();
  // An answer left over would mean that one of the expected messages never appeared.
  EXPECT_EQ(backend.PendingAnswers(), 0u);
  EXPECT_TRUE(std::filesystem::exists(folder / "Plenzo Default Water 1.dfo"));
  EXPECT_FALSE(std::filesystem::exists(folder / "River A.dfo"));
  EXPECT_FALSE(std::filesystem::exists(folder / "My Well.dfo"));
  // The two waters deleted with Yes went through the backend's trash; nothing was added for the No
  // or the protected water.
  ASSERT_EQ(backend.Trashed().size(), 2u);
}

TEST_F(DefaultWaterList, DownloadCopiesTypicalAnalyses) {
  Library("Alpine Lake", "Europe", ".wat");
  Library("Coastal Well", "North America", ".wat");
  // Left out of List3 below because of its category, although it has the right extension.
  Library("Own Analysis", "Custom", ".wat");
  backend.WhenModal("Frm_DefWaTerList", [this] {
    EXPECT_EQ(Entries(l.List3), (std::vector<std::string>{"Alpine Lake", "Coastal Well"}));
    EXPECT_FALSE(l.List1.Visible());
    EXPECT_EQ(l.CmdDel.Caption(), "Clear");
    EXPECT_FALSE(l.CmdDefWater.Visible()) << "the custom list's layout is not offered";
    EXPECT_EQ(l.CmdOk.Left(), 9000);
    // Add says what it did, with nothing selected too, and the library is read anew.
    backend.AnswerMessageBox(ui::mb::OK, "Select the typical analyses to add first.");
    l.CmdAdd.UserClick();
    l.List3.UserSelect(0);
    // Adds to the selection instead of replacing it, which is why the message counts 2 analyses.
    l.List3.UserSelect(1);
    backend.AnswerMessageBox(ui::mb::OK,
                             "2 typical analyses were added to the default waters: Alpine Lake, Coastal Well.");
    l.CmdAdd.UserClick();
    EXPECT_FALSE(l.List3.Selected(0));
    EXPECT_EQ(Entries(l.List1), (std::vector<std::string>{"Empty", "Alpine Lake", "Coastal Well"}));
    l.CmdOk.UserClick();
  });
  water.DownloadTypicalAnalyses();
  EXPECT_EQ(core::ListFiles(folder.Path(), "*.dfo"), (std::vector<std::string>{"Alpine Lake.dfo", "Coastal Well.dfo"}));
  // The copy is byte for byte, not an analysis read and written again.
  EXPECT_EQ(test::ReadFileBytes(folder / "Alpine Lake.dfo"), test::ReadFileBytes(folder / "Alpine Lake.wat"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Storage"));
}

TEST_F(DefaultWaterList, RememberedLayout) {
  Library("My Well", "CUSTOM");
  stores.WriteWarnFlag(core::StoWarn::WaterListCustomLayout, 1);
  backend.WhenModal("Frm_DefWaTerList", [this] {
    EXPECT_EQ(l.CmdOk.Left(), 9000);
    EXPECT_FALSE(l.CmdDefWater.Visible());
    EXPECT_EQ(l.List2.Height(), 300);
    // Takes back the remembered layout. The new state is stored although the window is then left
    // with Cancel, so the flag reads 0 below.
    l.Check1.UserClick();
    l.CmdCancel.UserClick();
  });
  water.ViewDefaultWaters();
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::WaterListCustomLayout), 0);
}

}  // namespace
}  // namespace plz::water
