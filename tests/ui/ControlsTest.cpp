/*
 * Checks the behavior of the ui controls and windows against a headless backend, with no real
 * screen. Small forms wire their handlers to a text log; a test acts on the controls, either from
 * code or through the User calls, and compares properties and the log. The log shows which events
 * fired, in which order and what state the handler saw. Refused values are checked through the
 * UiError they raise, in places by its number.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::test {
namespace {

using Log = std::vector<std::string>;

// The controls are created by member initializers, so they exist before the constructor body sets
// their styles and handlers. Handlers write down ListIndex() or Text() as they find it, which
// proves that the new state is in place when the event fires.
class Frm_Lists : public ui::Form {
 public:
  explicit Frm_Lists(ui::Ui& ui) : Form(ui, "Frm_Lists") {
    LstSorted.SetSorted(true);
    LstMulti.SetMultiSelect(1);
    CboEdit.SetStyle(0);
    LstSorted.On().Click = [this](int) { log.push_back("LstSorted_Click " + std::to_string(LstSorted.ListIndex())); };
    LstMulti.On().Click = [this](int) { log.push_back("LstMulti_Click"); };
    CboEdit.On().Change = [this](int) { log.push_back("CboEdit_Change " + CboEdit.Text()); };
    File1.On().PathChange = [this](int) { log.push_back("File1_PathChange"); };
    File1.On().PatternChange = [this](int) { log.push_back("File1_PatternChange"); };
  }
  Log log;
  ui::ListBox& LstSorted = Add<ui::ListBox>("LstSorted");
  ui::ListBox& LstMulti = Add<ui::ListBox>("LstMulti");
  ui::ComboBox& CboEdit = Add<ui::ComboBox>("CboEdit");
  ui::FileListBox& File1 = Add<ui::FileListBox>("File1");
  ui::DirListBox& Dir1 = Add<ui::DirListBox>("Dir1");
  ui::PictureBox& Picture1 = Add<ui::PictureBox>("Picture1");
  ui::Image& Image1 = Add<ui::Image>("Image1");
  ui::ProgressBar& ProgressBar1 = Add<ui::ProgressBar>("ProgressBar1");
  ui::TabControl& SSTab1 = Add<ui::TabControl>("SSTab1");
};

// The main window that Frm_Child windows belong to. Its QueryUnload handler ignores the cancel
// flag, so it never refuses to close; only the reason is logged.
class Frm_Main : public ui::MDIForm {
 public:
  explicit Frm_Main(ui::Ui& ui) : MDIForm(ui, "Frm_Main") {
    mnuFile.SetCaption("&File");
    mnuFileNew.SetParentMenu(&mnuFile);
    mnuFileNew.SetCaption("&New");
    mnuFileNew.SetShortcut("Ctrl+N");
    Toolbar1.AddButton({"new", "", "New project", "new.bmp"});
    Toolbar1.AddButton({"metric", "", "Metric units", "", 1});
    StatusBar1.AddPanel({"currency", "USD"});
    mnuFileNew.On().Click = [this](int) { log.push_back("mnuFileNew_Click"); };
    Toolbar1.On().ButtonClick = [this](int, const std::string& key) { log.push_back("Toolbar1_ButtonClick " + key); };
    On().QueryUnload = [this](bool&, int reason) { log.push_back("Main_QueryUnload " + std::to_string(reason)); };
  }
  Log log;
  ui::Menu& mnuFile = Add<ui::Menu>("mnuFile");
  ui::Menu& mnuFileNew = Add<ui::Menu>("mnuFileNew");
  ui::Toolbar& Toolbar1 = Add<ui::Toolbar>("Toolbar1");
  ui::StatusBar& StatusBar1 = Add<ui::StatusBar>("StatusBar1");
};

class Frm_Child : public ui::Form {
 public:
  // The children write to one log owned by the test, which makes the order between windows
  // visible. The handler asks Name() because the name parameter has been moved into the base
  // class.
  Frm_Child(ui::Ui& ui, std::string name, Log& log) : Form(ui, std::move(name)) {
    SetMDIChild(true);
    On().QueryUnload = [this, &log](bool& cancel, int reason) {
      log.push_back(Name() + "_QueryUnload " + std::to_string(reason));
      cancel = refuse;
    };
  }
  // Read at the moment of the query, so a test can let a window refuse one closing and allow the
  // next.
  bool refuse = false;
};

// The backend is declared before ui, which refers to it, and is therefore destroyed after it. Both
// forms are added but not yet shown.
class ControlsTest : public ::testing::Test {
 protected:
  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  Frm_Lists& lists = ui.AddForm<Frm_Lists>();
  Frm_Main& main = ui.AddForm<Frm_Main>();
};

// The selection belongs to the item, not to the position. "beta" is chosen at index 2 and moves to
// 3 with its data when "aardvark" comes in before it; removing it leaves -1. Neither step fires
// Click, so the log holds just the one from SetListIndex.
TEST_F(ControlsTest, SortedListsKeepOrderWithoutRegardToCaseAndSelectionFollowsItsItem) {
  for (const char* s : {"beta", "Alpha", "gamma", "alpha2"}) lists.LstSorted.AddItem(s);
  EXPECT_EQ(lists.LstSorted.Property("List"), "Alpha|alpha2|beta|gamma");
  EXPECT_EQ(lists.LstSorted.NewIndex(), 1);
  lists.LstSorted.SetItemData(2, 42);
  lists.LstSorted.SetListIndex(2);
  lists.LstSorted.AddItem("aardvark");  // before the selection: ListIndex follows, no event
  EXPECT_EQ(lists.LstSorted.ListIndex(), 3);
  EXPECT_EQ(lists.LstSorted.ItemData(3), 42);
  lists.LstSorted.RemoveItem(3);
  EXPECT_EQ(lists.LstSorted.ListIndex(), -1);
  EXPECT_EQ(lists.LstSorted.List(99), "");
  EXPECT_EQ(lists.log, (Log{"LstSorted_Click 2"}));
  // Reading past the end gave an empty text above, but selecting past the end is an error. The try
  // block is used since EXPECT_THROW does not look at the number.
  try {
    lists.LstSorted.SetListIndex(7);
    FAIL();
  } catch (const ui::UiError& e) {
    EXPECT_EQ(e.Number(), 380);
  }
}

// Choosing an entry again deselects it, and that fires Click as well: three clicks, with only
// entry 2 left selected.
TEST_F(ControlsTest, MultiSelectListsToggleEntries) {
  for (const char* s : {"a", "b", "c"}) lists.LstMulti.AddItem(s);
  lists.Show();
  lists.LstMulti.UserSelect(0);
  lists.LstMulti.UserSelect(2);
  lists.LstMulti.UserSelect(0);
  EXPECT_EQ(lists.LstMulti.SelCount(), 1);
  EXPECT_TRUE(lists.LstMulti.Selected(2));
  EXPECT_EQ(lists.log, (Log{"LstMulti_Click", "LstMulti_Click", "LstMulti_Click"}));
}

// Setting the text also moves ListIndex, to 1 for the entry "gpm" and to -1 for "l/s", which is no
// entry but is still accepted as text.
TEST_F(ControlsTest, ComboTextFindsItsEntry) {
  lists.CboEdit.AddItem("m3/h");
  lists.CboEdit.AddItem("gpm");
  lists.CboEdit.SetText("gpm");
  EXPECT_EQ(lists.CboEdit.ListIndex(), 1);
  lists.CboEdit.SetText("l/s");
  EXPECT_EQ(lists.CboEdit.ListIndex(), -1);
  EXPECT_EQ(lists.log, (Log{"CboEdit_Change gpm", "CboEdit_Change l/s"}));
}

TEST_F(ControlsTest, FileListsShowMatchingFilesSorted) {
  TempFolder tmp;
  for (const char* n : {"b.PRJ", "a.prj", "c.txt", "noext"}) std::ofstream(tmp / n) << "x";
  std::filesystem::create_directory(tmp / "Projects");
  struct Case {
    std::string pattern;
    std::string list;
  };
  // Patterns ignore case, may be joined with a semicolon, and "*.*" also takes a name without a
  // dot. The folder "Projects" matches "*.*" but is not a file, so only the folder list shows it.
  const std::vector<Case> cases = {{"*.prj", "a.prj|b.PRJ"},
                                   {"*.prj;*.txt", "a.prj|b.PRJ|c.txt"},
                                   {"*.*", "a.prj|b.PRJ|c.txt|noext"},
                                   {"?.txt", "c.txt"},
                                   {"*.doc", ""}};
  lists.File1.SetPath(tmp.Path().string());
  for (const Case& c : cases) {
    lists.File1.SetPattern(c.pattern);
    EXPECT_EQ(lists.File1.Property("List"), c.list) << c.pattern;
  }
  // The last case left the list empty; index 0 needs an entry to select.
  lists.File1.SetPattern("*.txt");
  lists.File1.SetListIndex(0);
  EXPECT_EQ(lists.File1.FileName(), "c.txt");
  lists.Dir1.SetPath(tmp.Path().string());
  EXPECT_EQ(lists.Dir1.Property("List"), "Projects");
  try {
    lists.File1.SetPath((tmp / "none").string());
    FAIL();
  } catch (const ui::UiError& e) {
    EXPECT_EQ(e.Number(), 76);
  }
  // Only the first entry is checked, as the pattern changes after it log entries of their own.
  EXPECT_EQ(lists.log[0], "File1_PathChange");
}

// The keys that step through the tabs go to the next tab that can be chosen (passing over a
// disabled or hidden one), round the row when asked, and fire Click as a user's choice does.
TEST_F(ControlsTest, SteppingThroughTabsPassesOverTabsThatCannotBeChosen) {
  // With tab 1 disabled and tab 3 hidden, only 0, 2 and 4 can be chosen. The steps run 0, 2, 4,
  // stay at 4 without wrapping, go round to 0, stay there, then 4, 2, 0. The two steps that stay
  // fire no Click, hence six clicks for eight steps.
  lists.SSTab1.SetTabs(5);
  lists.SSTab1.SetTabEnabled(1, false);
  lists.SSTab1.SetTabVisible(3, false);
  Log clicks;
  lists.SSTab1.On().TabClick = [&](int, int) { clicks.push_back("Click " + std::to_string(lists.SSTab1.Tab())); };
  lists.Show();
  const struct {
    int step;
    bool wrap;
    int tab;
  } steps[] = {{1, true, 2},   {1, true, 4},  {1, false, 4}, {1, true, 0},
               {-1, false, 0}, {-1, true, 4}, {-1, true, 2}, {-1, true, 0}};
  for (const auto& s : steps) {
    lists.SSTab1.UserStepTab(s.step, s.wrap);
    EXPECT_EQ(lists.SSTab1.Tab(), s.tab) << s.step << " " << s.wrap;
  }
  EXPECT_EQ(clicks, (Log{"Click 2", "Click 4", "Click 0", "Click 4", "Click 2", "Click 0"}));
  // The tab row with the focus keeps it as its tabs change.
  ASSERT_TRUE(lists.SSTab1.SetFocus());
  lists.SSTab1.UserStepTab(1, true);
  EXPECT_EQ(lists.ActiveControl(), &lists.SSTab1);
  lists.SSTab1.SetEnabled(false);
  lists.SSTab1.UserStepTab(1, true);
  // The step before disabling went from 0 to 2; the disabled control ignores the next one.
  EXPECT_EQ(lists.SSTab1.Tab(), 2);
}

// A file list shows what can be read as a file: a named pipe (whose opening would wait for a
// writer) or a socket is passed over; a link to a file is a file.
TEST_F(ControlsTest, FileListsPassOverPipesAndSockets) {
  TempFolder tmp;
  std::ofstream(tmp / "sound.k0") << "x";
  // Nobody writes to this pipe, so a listing that opened its entries would hang here.
  ASSERT_EQ(::mkfifo((tmp / "stuck.k0").c_str(), 0600), 0);
  std::filesystem::create_symlink(tmp / "sound.k0", tmp / "linked.k0");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string socketPath = (tmp / "socket.k0").string();
  // sun_path is a short fixed array. The strict comparison leaves room for the closing zero, which
  // the empty initializer of addr has already put there.
  ASSERT_LT(socketPath.size(), sizeof addr.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), addr.sun_path);
  // Binding is what creates the socket's entry in the folder.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  lists.File1.SetPath(tmp.Path().string());
  lists.File1.SetPattern("*.k0");
  EXPECT_EQ(lists.File1.Property("List"), "linked.k0|sound.k0");
  ::close(sock);
}

// Print starts at CurrentX, so the first text lies at 100; afterwards the position is at the left
// edge one text height lower, where the second one starts. Colors keep red in the lowest byte:
// Rgb(255, 0, 0) is 0x0000FF.
TEST_F(ControlsTest, PicturesMustExistAndDrawingIsKeptUntilCls) {
  TempFolder tmp;
  std::ofstream(tmp / "logo.bmp") << "BM";
  lists.Image1.SetPicture((tmp / "logo.bmp").string());
  try {
    lists.Picture1.SetPicture((tmp / "none.bmp").string());
    FAIL();
  } catch (const ui::UiError& e) {
    EXPECT_EQ(e.Number(), 53);
  }
  lists.Picture1.SetCurrentX(100);
  lists.Picture1.Print("first");
  lists.Picture1.Print("second");
  lists.Picture1.DrawLine(0, 0, 500, 500, ui::Rgb(255, 0, 0));
  ASSERT_EQ(lists.Picture1.Drawing().size(), 3u);
  EXPECT_EQ(lists.Picture1.Drawing()[0].X1, 100);
  EXPECT_EQ(lists.Picture1.Drawing()[1].X1, 0);
  EXPECT_EQ(lists.Picture1.Drawing()[1].Y1, lists.Picture1.TextHeight("first"));
  EXPECT_EQ(lists.Picture1.Drawing()[2].Color, 0x0000FFu);
  lists.Picture1.Cls();
  EXPECT_TRUE(lists.Picture1.Drawing().empty());
}

// The upper limit itself is a valid value; one more is refused. With the value at 300, a maximum
// of 0 is refused too.
TEST_F(ControlsTest, ProgressBarRefusesValuesOutsideItsRange) {
  lists.ProgressBar1.SetMax(300);
  lists.ProgressBar1.SetValue(300);
  EXPECT_THROW(lists.ProgressBar1.SetValue(301), ui::UiError);
  EXPECT_THROW(lists.ProgressBar1.SetMax(0), ui::UiError);
}

// Four clicks leave two log entries: the second click on the menu entry and the click on the
// disabled button fire nothing.
TEST_F(ControlsTest, MenusToolbarAndStatusBar) {
  main.Show();
  main.mnuFileNew.UserClick();
  main.mnuFile.SetEnabled(false);  // a disabled parent menu disables its entries
  main.mnuFileNew.UserClick();
  main.Toolbar1.UserClickButton("metric");
  EXPECT_EQ(main.Toolbar1.ButtonAt("metric").Value, 1);
  main.Toolbar1.SetButtonEnabled("new", false);
  main.Toolbar1.UserClickButton("new");
  EXPECT_EQ(main.log, (Log{"mnuFileNew_Click", "Toolbar1_ButtonClick metric"}));
  main.StatusBar1.SetPanelText("currency", "EUR");
  EXPECT_EQ(main.StatusBar1.PanelAt(1).Text, "EUR");
  EXPECT_EQ(main.StatusBar1.Property("Text(currency)"), "EUR");
  EXPECT_EQ(main.Toolbar1.Property("Enabled(new)"), "False");
  // Panels are counted from 1, so with a single panel index 2 is already outside.
  EXPECT_THROW(main.StatusBar1.PanelAt(2), ui::UiError);
  EXPECT_THROW(main.Toolbar1.ButtonAt("none"), ui::UiError);
  // Unloading drops the changes made at run time, so the panel text and the disabled menu return
  // to what the constructor set.
  ASSERT_TRUE(main.Unload());
  EXPECT_EQ(main.StatusBar1.PanelAt("currency").Text, "USD");  // design state again
  EXPECT_TRUE(main.mnuFile.Enabled());
}

// In the first closing Frm_A agrees and is gone before Frm_B refuses, which keeps the main window
// open but does not bring Frm_A back. The second closing therefore asks only Frm_B. The children
// receive reason 4, the main window 0.
TEST_F(ControlsTest, UnloadingTheMainWindowUnloadsItsChildrenFirstAndAnyMayCancel) {
  Log log;
  auto& a = ui.AddForm<Frm_Child>("Frm_A", log);
  auto& b = ui.AddForm<Frm_Child>("Frm_B", log);
  main.Show();
  a.Show();
  b.Show();
  b.refuse = true;
  EXPECT_FALSE(main.UserClose());
  EXPECT_FALSE(a.Loaded());
  EXPECT_TRUE(b.Loaded());
  EXPECT_TRUE(main.Loaded());
  b.refuse = false;
  EXPECT_TRUE(main.UserClose());
  EXPECT_FALSE(b.Loaded());
  EXPECT_EQ(log, (Log{"Frm_A_QueryUnload 4", "Frm_B_QueryUnload 4", "Frm_B_QueryUnload 4"}));
  EXPECT_EQ(main.log, (Log{"Main_QueryUnload 0", "Main_QueryUnload 0"}));
}

// Only the child is shown by the test; the main window comes up with it, yet the child ends up as
// the active form.
TEST_F(ControlsTest, ShowingAChildShowsItsMainWindowFirst) {
  Log log;
  auto& a = ui.AddForm<Frm_Child>("Frm_A", log);
  a.Show();
  EXPECT_TRUE(main.IsShown());
  EXPECT_EQ(ui.ActiveForm(), &a);
}

// A second Ui with its own backend is used because the fixture's Ui already has a Frm_Lists, and
// names must be unique within one Ui. Show, Hide and Unload must cope with events that have no
// handler.
TEST_F(ControlsTest, AFormWithoutAnyHandlersStillWorks) {
  ui::HeadlessBackend b;
  ui::Ui u{b};
  auto& f = u.AddForm<Frm_Lists>();
  f.On() = {};
  f.Show();
  f.Hide();
  EXPECT_TRUE(f.Unload());
  EXPECT_THROW(u.AddForm<Frm_Lists>(), ui::UiError);  // one form per name
}

}  // namespace
}  // namespace plz::test
