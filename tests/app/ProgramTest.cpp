/*
 * Runs the whole program headless and checks that its areas are joined: menu entries, toolbar keys
 * and commands must reach the right window in the right mode. Most tests share a fixture that
 * starts the program and lets the welcome wait pass; those that need their own printers, settings
 * or an unstarted program build one themselves. Answers to message boxes and actions for modal
 * windows are queued before the click that brings them up. Where Close Project matters, its hook
 * is replaced by a recorder, so a test sees whether and how it was called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Program.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/MainMenu.h"
#include "shell/MenuNames.h"
#include "shell/SettingsFile.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"
#include "ui/Controls.h"
#include "ui/HeadlessBackend.h"
#include "ui/Printer.h"

namespace plz::app {
namespace {

// The whole program headless, started, with the welcome wait run out.
class ProgramTest : public ::testing::Test {
 protected:
  // StartUp comes first, then the clock is moved on by the full welcome time, so a test begins
  // with the main window ready for use.
  ProgramTest() {
    test::ReportScriptFailures(backend);
    program.StartUp();
    backend.Advance(shell::Frm_WelCoMePlz::kWaitMs);
  }

  // The references below are taken from the program while the fixture is being built, so it must
  // stay above them, and the folder above it.
  test::TempFolder tmp;
  Program program{test::ProgramOptions(tmp / "plenzo")};
  ui::HeadlessBackend& backend = *program.App().Headless();
  shell::Shell& shell = program.App().Shell();
  shell::Frm_MaiN& main = shell.Main();
};

// The print setup lists the desktop's printers with the default chosen, as the device gives them.
class CountingPrintDevice : public ui::HeadlessPrintDevice {
 public:
  // Counts the question and passes it on to the base class, so the answer is still the list the
  // test has set. The count shows that the setup window asked the device and did not use a list of
  // its own.
  std::vector<std::string> Printers() override {
    ++Asked;
    return HeadlessPrintDevice::Printers();
  }
  std::string DefaultPrinter() override {
    ++Asked;
    return HeadlessPrintDevice::DefaultPrinter();
  }
  int Asked = 0;
};

class CountingPrintBackend : public ui::HeadlessBackend {
 public:
  // The device is a member, so the pointer stays valid as long as the backend does.
  ui::PrintDevice* Printing() override { return &device; }
  CountingPrintDevice device;
};

TEST(ProgramPrinters, ThePrintSetupListsTheDesktopsPrinters) {
  test::TempFolder tmp;
  auto made = std::make_unique<CountingPrintBackend>();
  // Taken before ownership moves into the program. Moving the unique_ptr does not move the object,
  // so the reference remains good while the program lives.
  CountingPrintBackend& backend = *made;
  // Set before the program is started, so the printers are known whenever it asks for them.
  backend.device.SetPrinters({"Laser", "Draft", ui::kPdfWriterName}, "Draft");
  Program program(test::ProgramOptions(tmp / "plenzo"), std::move(made));
  test::ReportScriptFailures(backend);
  program.StartUp();
  backend.Advance(shell::Frm_WelCoMePlz::kWaitMs);

  ASSERT_TRUE(program.App().Shell().RunCommand("Frm_PrntConFig.Show"));
  ui::Form* setup = program.App().Ui().FindForm("Frm_PrntConFig");
  ASSERT_NE(setup, nullptr);
  auto* list = dynamic_cast<ui::ListControl*>(setup->Find("List1"));
  ASSERT_NE(list, nullptr);
  std::vector<std::string> listed;
  for (int i = 0; i < list->ListCount(); ++i) listed.push_back(list->List(i));
  EXPECT_EQ(listed, (std::vector<std::string>{"Laser", "Draft", ui::kPdfWriterName}));
  // The index counts from 0, so the default "Draft", second of the three printers, is 1.
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_GT(backend.device.Asked, 0);
}

// A projects folder of the settings that is not an existing folder named in full is neither used
// nor created (not below the folder the program was started from either): the program says so
// once and keeps the projects in its own folder. One that exists is used as it is.
TEST(ProgramSettings, AProjectsFolderThatIsNoExistingFullPathFallsBackToTheOwnFolder) {
  test::TempFolder tmp;
  const std::filesystem::path chosen = tmp / "chosen projects";
  std::filesystem::create_directories(chosen);
  const struct {
    std::string setting;
    std::string shown;  // the folder the open dialog shows; empty: the program's own
  } cases[] = {
      {"relproj", ""},
      {"No | V", ""},
      {"../outside", ""},
      {(tmp / "gone" / "projects").string(), ""},
      {chosen.string(), chosen.string()},
  };
  // Becomes the working directory, so a relative setting taken literally would leave its traces
  // here: "relproj" would appear inside this folder and "../outside" beside it, in tmp.
  const std::filesystem::path started = tmp / "started here";
  std::filesystem::create_directories(started);
  // Restores the working directory in its destructor, also when an ASSERT leaves the test early.
  // It is declared after tmp and so destroyed before it, which takes the process out of the
  // temporary folder before that goes.
  struct BackWhenDone {
    std::filesystem::path previous = std::filesystem::current_path();
    ~BackWhenDone() { std::filesystem::current_path(previous); }
  } back;
  std::filesystem::current_path(started);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    const std::filesystem::path folder = tmp / "plenzo";
    // Each case starts from an empty program folder, so neither settings nor projects of the case
    // before can carry over.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    shell::SettingsValues values;
    values.ProjectsFolder = c.setting;
    // The settings must be on disk before the program is built and started, as this is where it
    // gets the projects folder from.
    test::WriteFileBytes(folder / shell::kSettingsFileName, shell::FormatSettingsFile(values));
    Program program(test::ProgramOptions(folder));
    ui::HeadlessBackend& backend = *program.App().Headless();
    test::ReportScriptFailures(backend);
    const std::filesystem::path own = folder / "ProjPlz";
    if (c.shown.empty()) {
      backend.AnswerMessageBox(ui::mb::OK, "The projects folder \"" + c.setting +
                                               "\" named in the settings plenzo.ini "
                                               "is not an existing folder.\nPlenzo keeps your projects in " +
                                               own.string() + " instead.");
    }
    program.StartUp();
    backend.Advance(shell::Frm_WelCoMePlz::kWaitMs);
    EXPECT_EQ(backend.MessageBoxes().size(), c.shown.empty() ? 1u : 0u);
    std::string shown;
    // The dialog is opened twice, so that a notice repeated at each opening would raise the
    // message count checked below.
    for (int open = 0; open < 2; ++open) {
      // Registered anew for each opening. The action runs while the dialog is modal; it notes the
      // folder and clicks Cancel, without which the command would not return.
      backend.WhenModal("Frm_OpenPzFiLe", [&] {
        ui::Form* dialog = program.App().Ui().FindForm("Frm_OpenPzFiLe");
        shown = dynamic_cast<ui::DirListBox&>(*dialog->Find("DirList")).Path();
        dynamic_cast<ui::CommandButton&>(*dialog->Find("CmdCancel")).UserClick();
      });
      ASSERT_TRUE(program.App().Shell().RunCommand(shell::command::mnu_OpenProject));
      EXPECT_EQ(shown, c.shown.empty() ? own.string() : c.shown);
    }
    EXPECT_EQ(backend.MessageBoxes().size(), c.shown.empty() ? 1u : 0u) << "said once";
    // None of the refused settings may have created a folder, whether in the working directory or
    // at the place the setting names.
    EXPECT_TRUE(std::filesystem::is_empty(started));
    EXPECT_FALSE(std::filesystem::exists(tmp / "gone"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "outside"));
  }
}

// A name that one area shows or runs in another is the name the program registers: a misspelt one
// would show nothing and run nothing, without a word.
TEST_F(ProgramTest, EveryDeclaredWindowAndCommandNameIsTheProgramsOwn) {
  for (const char* name : shell::form::kAll) {
    const ui::Form* form = program.App().Ui().FindForm(name);
    ASSERT_NE(form, nullptr) << name;
    EXPECT_EQ(form->Name(), name);
  }
  for (const char* name : shell::command::kAll) EXPECT_TRUE(shell.HasCommand(name)) << name;
}

// The declared menu entries and toolbar keys are exactly the main window's: an entry missing from
// the declarations, or a declaration the window does not have, would run or enable nothing.
TEST_F(ProgramTest, TheDeclaredMenuEntriesAndToolbarKeysAreTheMainWindowsOwn) {
  std::set<std::string> entries;
  for (const shell::MenuEntrySpec& e : shell::MainMenuEntries()) {
    if (!shell::IsSeparator(e)) entries.emplace(e.Name);
  }
  const std::set<std::string> declared(std::begin(shell::menu::kAll), std::end(shell::menu::kAll));
  EXPECT_EQ(declared, entries);
  // The set above swallows duplicates, so a name declared twice shows up only as a set smaller
  // than the array.
  EXPECT_EQ(declared.size(), std::size(shell::menu::kAll)) << "declared once";
  for (const char* name : shell::menu::kAll) EXPECT_EQ(main.Mnu(name).Name(), name);

  std::set<std::string> keys;
  for (int i = 1; i <= main.Plzbar.ButtonCount(); ++i) {
    // Toolbar buttons count from 1. Keys that begin with "sep" are separators and are left out:
    // rfind with position 0 looks only at the start of the key.
    if (const std::string& key = main.Plzbar.ButtonAt(i).Key; key.rfind("sep", 0) != 0) keys.insert(key);
  }
  EXPECT_EQ(std::set<std::string>(std::begin(shell::toolbar::kAll), std::end(shell::toolbar::kAll)), keys);
}

TEST_F(ProgramTest, TheToolsMenuAndItsButtonOpenTheToolsWindow) {
  tools::Frm_ToolKit& toolKit = program.Tools().ToolKit();
  ASSERT_FALSE(toolKit.Loaded());
  main.Mnu("mnu_Tools").UserClick();
  EXPECT_TRUE(toolKit.IsShown());
  EXPECT_FALSE(toolKit.IsModal());
  // The picture is checked only when the environment names a data folder; without it the rest of
  // the test still runs.
  if (std::getenv("PLZ_DATA_DIR")) {
    EXPECT_EQ(toolKit.Image2.Picture(), (tmp / "plenzo" / "pictures" / "toolkit_vessel.png").string());
  }

  // Closed first, so that the toolbar button has to bring the window up again by itself.
  toolKit.UserClose();
  main.Plzbar.UserClickButton("ToolKit");
  EXPECT_TRUE(toolKit.IsShown());

  // On to the unit converter, which reads the program's decimal separator.
  program.App().State().RunState.DecimalSeparator = ',';
  toolKit.Picture1.UserClick();
  tools::Frm_UnitConverTer& converter = program.Tools().UnitConverter();
  ASSERT_TRUE(converter.IsShown());
  converter.List1.UserSelect(1);  // Area
  // 2 square metres are 21.528 square feet, shown with the comma that was set as separator before.
  converter.Text1(0).UserType("2");
  EXPECT_EQ(converter.Label2(1).Caption(), "21,528");
}

TEST_F(ProgramTest, TheFeedWaterEntryShowsTheCurrentFeedWater) {
  water::Frm_DefWaTerList& sheet = program.Water().DefaultWaterList();
  main.Mnu("mnu_FeedWater").SetEnabled(true);
  main.Mnu("mnu_FeedWater").UserClick();
  EXPECT_TRUE(sheet.IsShown());
  // The same window serves as the default water library, with another caption, so the caption
  // tells which mode was opened.
  EXPECT_EQ(sheet.Caption(), "Feed water");
}

TEST_F(ProgramTest, TheFeedWaterWindowReachesTheMainWindow) {
  water::Frm_FeedWaTer& feed = program.Water().FeedWater();
  main.Move(300, 200, 18000, 14000);  // room for the window where it is centred
  main.Mnu("Mnu_CloseProject").SetEnabled(false);
  feed.Show();
  EXPECT_TRUE(main.Mnu("Mnu_CloseProject").Enabled());  // on its activation
  // The middle of the main window is 300 + 18000 / 2. Taking off the width divided by 1.9, not 2,
  // puts the window slightly left of centre; the height divided by 1.6 puts it higher still.
  EXPECT_EQ(feed.Left(), static_cast<int>(std::lround(300 + 9000 - feed.Width() / 1.9)));
  EXPECT_EQ(feed.Top(), static_cast<int>(std::lround(200 + 7000 - feed.Height() / 1.6)));

  feed.PicPlenzo.UserClick();
  EXPECT_TRUE(shell.About().IsShown());
  shell.About().Unload();

  feed.LblF1.UserClick();
  EXPECT_EQ(backend.HelpTopics(), (std::vector<int>{7}));
  main.Mnu("mnu_Help").SetEnabled(false);
  feed.LblF1.UserClick();
  // With the help entry disabled the second click adds no topic, so the count stays at the one
  // from before.
  EXPECT_EQ(backend.HelpTopics().size(), 1u);

  // Cancel is the main window's Close Project.
  std::vector<bool> closes;
  shell.Hooks().CloseProject = [&](bool confirmed) {
    closes.push_back(confirmed);
    return true;
  };
  feed.CmdCancel.SetVisible(true);  // as its second page shows it
  feed.CmdCancel.UserClick();
  // One call, with false: Cancel does not pass the closing off as already confirmed.
  EXPECT_EQ(closes, (std::vector<bool>{false}));
}

// Close Project releases the windows it unloads: a window's own variables do not carry into the
// next project.
TEST_F(ProgramTest, CloseProjectReleasesTheWindowsItUnloads) {
  water::Frm_FeedWaTer& feed = program.Water().FeedWater();
  feed.Show();
  feed.MixtureFormed = core::FlagTrue;
  feed.NuMero = 3;
  feed.EntryFactor = 50;
  ASSERT_TRUE(program.App().Project().CloseProject(true));
  EXPECT_FALSE(feed.Loaded());
  // The form object outlives its unloading, so the reference is still valid and its variables can
  // be read. They must be back at their start values, not at those set above.
  EXPECT_EQ(feed.MixtureFormed, core::FlagFalse);
  EXPECT_EQ(feed.NuMero, 0);
  EXPECT_EQ(feed.EntryFactor, 0);
}

TEST_F(ProgramTest, CustomVesselListMenusOpenTheListWindowInTheirMode) {
  input::Frm_CusTomLine& lists = program.Inputs().CustomVesselLists();
  std::vector<bool> closes;
  shell.Hooks().CloseProject = [&](bool confirmed) {
    closes.push_back(confirmed);
    return false;  // the engineer keeps the project: the window opens all the same
  };
  struct Case {
    const char* command;
    const char* mode;
    bool closesFirst;
  };
  for (const Case& c : {Case{"Mnu_CustLineEntry", "Enter", false}, Case{"Mnu_CustLineModif", "Modif", true},
                        Case{"Mnu_CustLineEdit", "Edit", true}, Case{"mnu_DelCustLine", "Delete", true}}) {
    SCOPED_TRACE(c.command);
    closes.clear();
    std::string seenMode;
    // Reads the mode while the window is modal, then hides it so that the click can return. If the
    // window did not open, seenMode stays empty and the comparison fails.
    backend.WhenModal("Frm_CusTomLine", [&] {
      seenMode = lists.LblDoThis.Caption();
      lists.Hide();
    });
    main.Mnu(c.command).SetEnabled(true);
    main.Mnu(c.command).UserClick();
    EXPECT_EQ(seenMode, c.mode);
    // Entering a new list leaves the project alone; changing, editing and deleting ask to close it
    // first, once.
    EXPECT_EQ(closes.size(), c.closesFirst ? 1u : 0u);
  }
}

TEST_F(ProgramTest, TheStandardVesselSelectionRunsInGatheringModeThree) {
  // A flagged SAC and no vessel list chosen: the selection runs off the end of the list.
  program.App().Stores().WriteWarnFlag(core::StoWarn::StdVesselSac, 1);
  // The message box comes up inside the gathering call, so its answer has to be waiting
  // beforehand.
  backend.AnswerMessageBox(ui::mb::OK, "The largest available vessel does not fit");
  program.App().Inputs().GatherDesignInputs(core::GatherMode::StandardVessels);
  EXPECT_EQ(program.App().State().VesselScan.ListFits, core::FlagFalse);
}

TEST_F(ProgramTest, CurrencyAndPriceMenusOpenTheirEditors) {
  main.Mnu("Mnu_UpdCurrency").UserClick();
  EXPECT_TRUE(program.Cost().CurrencyEditor().IsShown());
  program.Cost().CurrencyEditor().Unload();

  int closes = 0;
  shell.Hooks().CloseProject = [&](bool) {
    ++closes;
    return true;
  };
  main.Mnu("mnu_DelResinPrice").UserClick();
  cost::Frm_UpdPriCing& prices = program.Cost().PriceEditor();
  EXPECT_TRUE(prices.IsShown());
  EXPECT_FALSE(prices.IsModal());
  EXPECT_EQ(closes, 1);
  // The recorder above does nothing to the menu, so the entries remain as the price command left
  // them: disabled.
  EXPECT_FALSE(main.Mnu("mnu_Metric").Enabled());
  EXPECT_FALSE(main.Mnu("Mnu_NonMetric").Enabled());
}

TEST_F(ProgramTest, DefaultParametersCloseTheProjectAndOpenTheEditor) {
  input::Frm_DefaultValue& editor = program.Inputs().DefaultParameters();
  main.Move(300, 200, 18000, 14000);
  // Kept so that the second half of the test can put the real closing back.
  const auto realClose = shell.Hooks().CloseProject;
  std::vector<bool> closes;
  // Besides recording the call, the hook checks the order at that moment: the notice is already
  // answered and the unit entries already disabled. It returns false, as if the engineer had kept
  // the project.
  shell.Hooks().CloseProject = [&](bool confirmed) {
    closes.push_back(confirmed);
    EXPECT_EQ(backend.PendingAnswers(), 0u);  // the notice came first
    EXPECT_FALSE(main.Mnu("mnu_Metric").Enabled());
    return false;
  };
  // Enabled by hand first, so that finding the unit entries disabled later is the command's doing.
  for (const char* m : {"mnu_Metric", "Mnu_NonMetric", "Mnu_DefoChange"}) main.Mnu(m).SetEnabled(true);
  backend.AnswerMessageBox(ui::mb::OK, "Remember to check the 'Save changes' box before closing.");
  main.Mnu("Mnu_DefoChange").UserClick();
  EXPECT_EQ(backend.PendingAnswers(), 0u);
  EXPECT_EQ(closes, std::vector<bool>{false});
  // The engineer kept the project: the unit entries stay disabled, the editor opens all the same.
  EXPECT_FALSE(main.Mnu("mnu_Metric").Enabled());
  EXPECT_FALSE(main.Mnu("Mnu_NonMetric").Enabled());
  ASSERT_TRUE(editor.IsShown());
  EXPECT_FALSE(editor.IsModal());
  EXPECT_EQ(editor.Caption(), "Default parameters ------ Page 1");
  EXPECT_EQ(editor.Left(), static_cast<int>(std::lround(300 + 9000 - editor.Width() / 1.9)));
  EXPECT_EQ(editor.Top(), static_cast<int>(std::lround(200 + 7000 - editor.Height() / 1.6)));
  editor.UserClose();

  // Closed by the real Close Project (no project open), the unit entries come back.
  shell.Hooks().CloseProject = realClose;
  // The notice differs from the first one because no project is open this time.
  backend.AnswerMessageBox(ui::mb::OK, "Data displayed are used by Plenzo as default values");
  main.Mnu("Mnu_DefoChange").UserClick();
  // The first pass left both entries disabled, so seeing them enabled here shows that the real
  // closing restored them.
  EXPECT_TRUE(main.Mnu("mnu_Metric").Enabled());
  EXPECT_TRUE(main.Mnu("Mnu_NonMetric").Enabled());
  EXPECT_TRUE(editor.IsShown());
}

TEST_F(ProgramTest, DefaultWaterMenusReachTheLibrary) {
  water::Frm_DefWaTerList& list = program.Water().DefaultWaterList();
  std::string caption;
  backend.WhenModal("Frm_DefWaTerList", [&] {
    caption = list.Caption();
    list.Hide();
  });
  main.Mnu("Mnu_EditDefoWaTer").UserClick();
  EXPECT_EQ(caption, "Default water selection");

  main.Mnu("Mnu_CreateDefoWaTer").SetEnabled(true);
  main.Mnu("Mnu_CreateDefoWaTer").UserClick();
  EXPECT_TRUE(program.Water().FeedWater().IsShown());
  // Creating a default water also locks the unit system.
  EXPECT_FALSE(main.Mnu("mnu_Metric").Enabled());
}

// Works out the centring formula on plain numbers, without starting the program: the main window's
// middle less width / 1.9 and height / 1.6. For 3800 by 3200 that takes off 2000 each way.
TEST(ProgramCentering, OverTheMainWindow) {
  test::TempFolder tmp;
  Program program(test::ProgramOptions(tmp / "plenzo"));
  ui::Form& main = program.App().Shell().Main();
  ui::Form& window = program.App().Shell().About();
  main.Move(0, 0, 10000, 8000);
  window.Move(50, 50, 3800, 3200);
  CenterOnMainForm(window, main);
  EXPECT_EQ(window.Left(), 3000);  // 5000 - 2000
  EXPECT_EQ(window.Top(), 2000);   // 4000 - 2000
  window.Move(0, 0, 1000, 1000);
  CenterOnMainForm(window, main);
  // 1000 / 1.9 is 526.3, which gives 4473.7; the expected 4474 shows that the result is rounded
  // and not cut off. The top is exact: 4000 - 625.
  EXPECT_EQ(window.Left(), 4474);  // 5000 - 526.3
  EXPECT_EQ(window.Top(), 3375);
}

}  // namespace
}  // namespace plz::app
