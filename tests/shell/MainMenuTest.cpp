/*
 * Checks the static tables behind the main menu and the toolbar for agreement with each other and
 * with the shipped data. The menu is a flat list in which Depth alone expresses nesting, and
 * toolbar buttons refer to menu entries by name, so a misspelt name or wrong depth would otherwise
 * show up only when used. Tests that look for pictures or help pages need PLZ_DATA_DIR and skip
 * themselves without it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "shell/Frm_MaiN.h"
#include "shell/MainMenu.h"
#include "support/ShellHarness.h"

using namespace plz::shell;

TEST(MainMenu, TreeIsWellFormedWithUniqueNames) {
  std::set<std::string_view> names;
  // Starting at -1 forces the first entry to depth 0 or less, since a depth may exceed the one
  // before by at most 1.
  int previousDepth = -1;
  for (const auto& e : MainMenuEntries()) {
    // A step from 0 to 2 would leave an entry without a parent. Falling back by several levels is
    // allowed.
    EXPECT_LE(e.Depth, previousDepth + 1) << e.Caption;
    previousDepth = e.Depth;
    if (IsSeparator(e)) {
      // Separators may stand inside a menu but not in the menu bar, and their names are left out
      // of the uniqueness check.
      EXPECT_GT(e.Depth, 0);
      continue;
    }
    EXPECT_TRUE(names.insert(e.Name).second) << "duplicate " << e.Name;
  }
  EXPECT_EQ(MainMenuEntries().front().Name, "mnu_file");
}

TEST(MainMenu, NewProjectOffersEighteenProcesses) {
  const auto entries = MainMenuEntries();
  std::size_t i = 0;
  while (entries[i].Name != "mnu_New_Proj") ++i;
  int leaves = 0;
  // The submenu ends at the first later entry that is no deeper than mnu_New_Proj itself.
  for (std::size_t k = i + 1; k < entries.size() && entries[k].Depth > entries[i].Depth; ++k) {
    // An entry has children exactly when the one right after it is deeper. Submenu titles are thus
    // skipped and only the entries that can be chosen are counted.
    const bool hasChildren = k + 1 < entries.size() && entries[k + 1].Depth > entries[k].Depth;
    if (!hasChildren) ++leaves;
  }
  EXPECT_EQ(leaves, 18);  // every process but 12
}

TEST(MainMenu, InitialStatesAndTopics) {
  struct Case {
    const char* name;
    bool enabled, visible;
    int topic;
  } cases[] = {
      {"mnu_Save", false, true, 0},           {"Mnu_SaveAs", false, true, 0},    {"mnu_OpenPDF", true, false, 0},
      {"mnu_FeedWater", false, true, 0},      {"mnu_OrgLoad", false, true, 0},   {"mnu_popup", true, false, 0},
      {"mnu_popup_DiffDP", true, false, 144}, {"mnu_TSND", true, true, 523},     {"mnu_Help", true, true, 1},
      {"MnuSiBoUPW", true, true, 137},        {"mnu_StdEquip", true, true, 535},
  };
  for (const auto& c : cases) {
    const MenuEntrySpec* e = FindMenuEntry(c.name);
    // A missing name ends the whole test, because the checks below go through the pointer.
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(e->Enabled, c.enabled) << c.name;
    EXPECT_EQ(e->Visible, c.visible) << c.name;
    EXPECT_EQ(e->HelpTopic, c.topic) << c.name;
  }
  // The doubled ampersand is part of the stored caption.
  EXPECT_EQ(FindMenuEntry("MnuSiBoUPW")->Caption, "Silica && Boron removal for UPW");
}

TEST(MainMenu, SaveAndOpenHaveTheDesktopsKeysAndNoKeyServesTwoEntries) {
  EXPECT_EQ(FindMenuEntry("mnu_Save")->Shortcut, "Ctrl+S");
  EXPECT_EQ(FindMenuEntry("mnu_OpenProject")->Shortcut, "Ctrl+O");
  std::set<std::string_view> keys;
  for (const MenuEntrySpec& e : MainMenuEntries()) {
    // Entries without a shortcut are passed over; their empty strings would count as duplicates.
    if (!e.Shortcut.empty()) EXPECT_TRUE(keys.insert(e.Shortcut).second) << e.Shortcut;
  }
  // The main window's menus carry them, for the desktop to bind.
  plz::test::ShellHarness h;
  EXPECT_EQ(h.shell.Main().Mnu("mnu_Save").Shortcut(), "Ctrl+S");
  EXPECT_EQ(h.shell.Main().Mnu("mnu_OpenProject").Shortcut(), "Ctrl+O");
}

TEST(Toolbar, TwentyNineButtonsWhoseGuardsAndDefaultEditMenusNameEntries) {
  const auto buttons = ToolbarButtons();
  ASSERT_EQ(buttons.size(), 29u);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const auto& b = buttons[i];
    // Positions count from 1, so the button at index 0 has position 1.
    EXPECT_EQ(b.Position, static_cast<int>(i) + 1);
    for (std::string_view guard : {b.Guard1, b.Guard2}) {
      // A guard is optional; when given, it must name an existing menu entry.
      if (!guard.empty()) {
        EXPECT_NE(FindMenuEntry(guard), nullptr) << guard;
      }
    }
    if (!IsSeparator(b)) {
      EXPECT_FALSE(b.Image.empty()) << b.Key;
    }
  }
  for (const auto& b : buttons) {
    // These two commands open a window directly and have no menu entry, and an empty command has
    // nothing to look up.
    if (b.Command.empty() || b.Command == "Frm_PrntConFig.Show" || b.Command == "Frm_ReSultShow.Show") continue;
    EXPECT_NE(FindMenuEntry(b.Command), nullptr) << b.Command;
  }
  EXPECT_EQ(FindToolButton("EcoRvp")->Command, "");
  EXPECT_EQ(FindToolButton("TsdOk")->Position, 25);
  EXPECT_EQ(FindToolButton("OpenPDF")->Position, 23);
  for (std::string_view name : DefaultEditMenus()) EXPECT_NE(FindMenuEntry(name), nullptr) << name;
}

TEST(Toolbar, EveryImageIsShipped) {
  const char* dataDir = std::getenv("PLZ_DATA_DIR");
  // Without the data folder there is nothing to compare with, so the test is reported as skipped
  // and not as failed.
  if (!dataDir) GTEST_SKIP() << "PLZ_DATA_DIR not set";
  for (const auto& b : ToolbarButtons()) {
    if (IsSeparator(b)) continue;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir) / "pictures" / std::string(b.Image))) << b.Image;
  }
}

TEST(MainMenu, EveryHelpTopicHasAPage) {
  const char* dataDir = std::getenv("PLZ_DATA_DIR");
  if (!dataDir) GTEST_SKIP() << "PLZ_DATA_DIR not set";
  const std::filesystem::path help = std::filesystem::path(dataDir) / "help";
  EXPECT_TRUE(std::filesystem::exists(help / "contents.html"));
  for (const auto& e : MainMenuEntries()) {
    // Topic 0 marks an entry without a help page.
    if (e.HelpTopic == 0) continue;
    // Pages are named after the topic number, so topic 523 needs "523.html".
    EXPECT_TRUE(std::filesystem::exists(help / (std::to_string(e.HelpTopic) + ".html"))) << e.Name;
  }
  // The topics of the help commands and of the messages' Help buttons.
  for (int topic : {540, 1000, 523, 97}) {
    EXPECT_TRUE(std::filesystem::exists(help / (std::to_string(topic) + ".html"))) << topic;
  }
}
