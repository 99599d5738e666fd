/*
 * Drives the whole shell without a screen: a test scripts the answers to message boxes, acts as
 * the user on menus, toolbar and status bar, and moves a simulated clock. It then checks the
 * captions, the design state, the stores and the files in a temporary start folder. The ShellTest
 * fixture owns these parts and replaces two hooks, so that showing the quick selection and closing
 * a project are only recorded. Most tests begin after the welcome wait has run out. An answer has
 * to be scripted before the action that asks for it, since the box is answered while that action
 * runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/Msg.h"
#include "core/StartFolder.h"
#include "core/StoreRecords.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"

namespace fs = std::filesystem;
using namespace plz;
using namespace plz::shell;
using plz::test::ReadFileBytes;
using plz::test::TempFolder;
using plz::test::WriteFileBytes;

namespace {

std::string Line(const std::string& bytes, int number) {
  std::size_t start = 0;
  for (int i = 1; i < number; ++i) start = bytes.find("\r\n", start) + 2;
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

// Removes the padding of the first two settings lines, so a test can compare the bare word.
std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A shell on the headless backend in a fresh start folder seeded with the shipped files.
class ShellTest : public ::testing::Test {
 protected:
  // Without PLZ_DATA_DIR the folder is not seeded, so tests that depend on the shipped files must
  // check the variable themselves. A failure reported by the backend becomes a failure of the
  // running test.
  ShellTest() {
    if (const char* data = std::getenv("PLZ_DATA_DIR")) core::SeedStartFolder(tmp.Path(), data);
    backend.OnFailure([](const std::string& text) { ADD_FAILURE() << text; });
  }

  // Builds the shell but does not start it, so a test can still look at or change things before
  // StartUp.
  Shell& MakeShell() {
    ShellOptions options;
    options.StartFolder = tmp.Path();
    // Reads the fixture's member at the time of the call, so a test can change the locale after
    // the start.
    options.LocaleNumbers = [this] { return locale; };
    shell = std::make_unique<Shell>(ui, state, stores, routine, options);
    shell->Hooks().ShowQuickSelection = [this] { ++quickSelections; };
    // Stands in for closing a project: it records whether the close came already confirmed,
    // empties the ProgStep panel, whose text marks an open project, and reports success.
    shell->Hooks().CloseProject = [this](bool confirmed) {
      closes.push_back(confirmed);
      shell->Main().StatusBar2.SetPanelText("ProgStep", "");
      return true;
    };
    return *shell;
  }

  // Starts and lets the welcome wait run out.
  Shell& StartAndWait8s() {
    // The clock is simulated, so the wait takes no real time.
    Shell& s = MakeShell();
    s.StartUp();
    backend.Advance(Frm_WelCoMePlz::kWaitMs);
    return s;
  }

  // Takes the number from the last three characters of the title, which must have at least that
  // many. A title ending in 125 gives 125.
  std::vector<int> MessageNumbers() const {
    std::vector<int> numbers;
    for (const auto& b : backend.MessageBoxes())
      numbers.push_back(std::atoi(b.Request.Title.substr(b.Request.Title.size() - 3).c_str()));
    return numbers;
  }

  // The order of these members matters. Later ones take references to earlier ones, so the folder
  // and backend must be built before the shell and outlive it.
  TempFolder tmp;
  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  core::DesignState state;
  core::WorkingStores stores{tmp.Path(), state};
  Message message;
  MessageInputs inputs{state, stores};
  MessageRoutine routine{ui, message, inputs, ui.AddForm<Frm_YesNo>(message), stores, tmp.Path()};
  core::NumberSeparators locale;
  std::unique_ptr<Shell> shell;
  int quickSelections = 0;
  std::vector<bool> closes;
};

TEST_F(ShellTest, StartInEmptyFolderCreatesFoldersAndEndsInTheWelcomeWait) {
  // Removes the seeded file, if there is one, so the start has to fall back on its defaults.
  fs::remove(tmp / "plenzo.ini");
  Shell& s = StartAndWait8s();
  for (const char* folder : {"ProjPlz", "ProjPdf", "TechData"}) EXPECT_TRUE(fs::is_directory(tmp / folder)) << folder;
  EXPECT_EQ(s.Main().Caption(), "PLENZO version " + ProgramVersion());
  EXPECT_EQ(state.RunState.Version, ProgramVersion());
  // No settings file: US units, PDF option off, default projects folder.
  EXPECT_FALSE(core::IsSet(state.UnitSystem.Metric));
  EXPECT_EQ(s.Main().StatusBar2.PanelAt("SysTem").Text, "US units");
  EXPECT_TRUE(s.Main().Mnu("Mnu_NonMetric").Checked());
  EXPECT_FALSE(s.Main().Mnu("mnu_Metric").Checked());
  EXPECT_FALSE(s.Main().Mnu("mnu_OpenPDF").Visible());
  EXPECT_FALSE(s.Main().Plzbar.ButtonAt("OpenPDF").Visible);
  EXPECT_EQ(state.RunState.ProjectsFolder, "plz");
  EXPECT_FALSE(fs::exists(tmp / "plenzo.ini"));  // only a switch or the exit writes it

  EXPECT_FALSE(s.Welcome().IsShown());
  EXPECT_EQ(quickSelections, 1);
  // Exactly two changes: hourglass during the start and the wait, default once the wait ends.
  EXPECT_EQ(backend.PointerChanges(), (std::vector<int>{ui::pointer::Hourglass, ui::pointer::Default}));
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(ShellTest, StartReadsTheShippedSettingsAndClearsTheStores) {
  if (!std::getenv("PLZ_DATA_DIR")) GTEST_SKIP();
  // Values other than zero are planted before the start, so the zeros read afterwards prove that
  // the start cleared them.
  stores.WriteWarnFlag(5, 1);
  stores.WriteWarnFlag(core::StoWarn::PolishAtConductivityBreak, 1);
  stores.WriteWarnFlag(core::StoWarn::SourceCount, 2);
  stores.WriteCustomValue(12, 3.5);
  Shell& s = StartAndWait8s();
  EXPECT_TRUE(core::IsSet(state.UnitSystem.Metric));
  EXPECT_EQ(s.Main().StatusBar2.PanelAt("SysTem").Text, "Metric");
  EXPECT_EQ(stores.ReadWarnFlag(5), 0);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PolishAtConductivityBreak), 0);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::SourceCount), 0);
  EXPECT_EQ(stores.ReadCustomValue(12), 0);
}

// A PDF whose name starts with FORM- is copied to TechData and also stays where it was. Another
// PDF is moved to ProjPdf, and where the name is taken there the newcomer gets a number, so the
// older design is not overwritten.
TEST_F(ShellTest, StartTidiesThePdfFilesOfTheStartFolder) {
  WriteFileBytes(tmp / "FORM-a.pdf", "form");
  WriteFileBytes(tmp / "other.pdf", "design");
  WriteFileBytes(tmp / "ProjPdf" / "other.pdf", "older design");
  StartAndWait8s();
  EXPECT_EQ(ReadFileBytes(tmp / "FORM-a.pdf"), "form");
  EXPECT_EQ(ReadFileBytes(tmp / "TechData" / "FORM-a.pdf"), "form");
  EXPECT_FALSE(fs::exists(tmp / "other.pdf"));
  EXPECT_EQ(ReadFileBytes(tmp / "ProjPdf" / "other.pdf"), "older design");
  EXPECT_EQ(ReadFileBytes(tmp / "ProjPdf" / "other (2).pdf"), "design");
}

TEST_F(ShellTest, SettingsWithPdfReadingOnShowItsEntriesAndAPathAsProjectsFolder) {
  SettingsValues v;
  v.Metric = false;
  v.PdfLecture = true;
  std::filesystem::create_directories(tmp / "designs");
  v.ProjectsFolder = (tmp / "designs").string();
  ASSERT_TRUE(WriteSettingsFile(tmp.Path(), v));
  Shell& s = StartAndWait8s();
  EXPECT_TRUE(s.Main().Mnu("mnu_PdfLecture").Checked());
  EXPECT_EQ(s.Main().Mnu("mnu_PdfLecture").Caption(), "PDF files lecture active");
  EXPECT_TRUE(s.Main().Mnu("mnu_OpenPDF").Visible());
  EXPECT_TRUE(s.Main().Plzbar.ButtonAt("OpenPDF").Visible);
  EXPECT_EQ(state.RunState.ProjectsFolder, (tmp / "designs").string());
  EXPECT_EQ(s.Main().StatusBar2.PanelAt("SysTem").Text, "US units");
  // The exit writes back what it read.
  backend.AnswerMessageBox(ui::mb::Yes, "exit");
  s.Main().Mnu("mnu_ExiT").UserClick();
  // Comparing the whole file also shows that the PDF option and the folder path survive a start
  // and an exit unchanged.
  EXPECT_EQ(ReadFileBytes(tmp / "plenzo.ini"), FormatSettingsFile(v));
}

// Each case needs a shell of its own, because the wait can end only once per start. The fixture's
// own shell is never made here.
TEST_F(ShellTest, KeyOrClickEndsTheWaitOnceAndTheClockDoesNothingMore) {
  struct Case {
    const char* what;
    std::function<void(Shell&)> act;
  } cases[] = {
      {"key", [](Shell& s) { s.Welcome().UserKey('x'); }},
      {"enter", [](Shell& s) { s.Welcome().UserKey(ui::key::Return); }},
      {"click", [](Shell& s) { s.Welcome().Frame3.UserClick(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder other;
    ui::HeadlessBackend b;
    ui::Ui u{b};
    core::DesignState st;
    core::WorkingStores so{other.Path(), st};
    Message msg;
    MessageInputs in{st, so};
    MessageRoutine r{u, msg, in, u.AddForm<Frm_YesNo>(msg), so, other.Path()};
    ShellOptions options;
    options.StartFolder = other.Path();
    Shell s(u, st, so, r, options);
    int quick = 0;
    // The hook must be set before StartUp, or the end of the wait would go uncounted.
    s.Hooks().ShowQuickSelection = [&] { ++quick; };
    s.StartUp();
    b.Advance(2000);
    c.act(s);
    EXPECT_FALSE(s.Welcome().IsShown());
    EXPECT_EQ(quick, 1);
    // The clock still stands at 2000 ms, so the key or click ended the wait and not the timer.
    EXPECT_EQ(b.NowMs(), 2000);
    // This runs the clock to 12000 ms, past the point where the wait would have ended by itself.
    // The quick selection must not be shown a second time.
    b.Advance(10000);
    EXPECT_EQ(quick, 1);
    EXPECT_EQ(b.PointerChanges().back(), ui::pointer::Default);
  }
}

TEST_F(ShellTest, PointerStaysHourglassUntilTheWaitEnds) {
  Shell& s = MakeShell();
  s.StartUp();
  EXPECT_EQ(backend.PointerChanges(), std::vector<int>{ui::pointer::Hourglass});
  EXPECT_TRUE(s.Welcome().IsShown());
  EXPECT_TRUE(s.Welcome().Frame1.Visible());
  EXPECT_FALSE(s.Welcome().Frame2.Visible());
  EXPECT_EQ(s.Welcome().Label4(6).Caption(), "Version " + ProgramVersion());
  // Clicking the main window meanwhile does not restart the wait.
  backend.Advance(4000);
  // Showing both windows again at 4000 ms must leave the running timer alone. The wait is still on
  // at 7999 ms and ends at 8000 ms; a restart would have moved the end to 12000 ms.
  s.Main().Show();
  s.Welcome().Show();
  backend.Advance(3999);
  EXPECT_TRUE(s.Welcome().IsShown());
  EXPECT_EQ(quickSelections, 0);
  backend.Advance(1);
  EXPECT_FALSE(s.Welcome().IsShown());
  EXPECT_EQ(quickSelections, 1);
  EXPECT_EQ(backend.PointerChanges().back(), ui::pointer::Default);
}

TEST_F(ShellTest, QuickSelectionSwitchedOffHidesItsButtonAndMenu) {
  // Set before the start, which has to act on it: the button and menu entry are hidden and the
  // hook is not called when the wait ends.
  stores.WriteWarnFlag(core::StoWarn::QuickSelectionHidden, 1);
  Shell& s = StartAndWait8s();
  EXPECT_FALSE(s.Main().Plzbar.ButtonAt("ProcSel").Visible);
  EXPECT_FALSE(s.Main().Mnu("mnu_QuickPro").Visible());
  EXPECT_EQ(quickSelections, 0);
}

// The limit is inclusive, so 800 by 600 passes, while one pixel less in either direction brings
// the message.
TEST_F(ShellTest, ScreenBelow800By600GivesMessage135Once) {
  struct Case {
    int width, height;
    bool message;
  } cases[] = {{800, 600, false}, {799, 600, true}, {800, 599, true}, {1920, 1080, false}};
  for (const auto& c : cases) {
    TempFolder other;
    ui::HeadlessBackend b;
    ui::Ui u{b};
    core::DesignState st;
    core::WorkingStores so{other.Path(), st};
    Message msg;
    MessageInputs in{st, so};
    MessageRoutine r{u, msg, in, u.AddForm<Frm_YesNo>(msg), so, other.Path()};
    ShellOptions options;
    options.StartFolder = other.Path();
    Shell s(u, st, so, r, options);
    // The work area is given in twips, hence the factor on the pixel sizes. It has to be set
    // before StartUp, which does the check.
    b.SetScreenWorkArea({0, 0, c.width * ui::kTwipsPerPixel, c.height * ui::kTwipsPerPixel});
    if (c.message) b.AnswerMessageBox(ui::mb::OK, "screen definition");
    s.StartUp();
    b.Advance(8000);
    EXPECT_EQ(b.MessageBoxes().size(), c.message ? 1u : 0u) << c.width << "x" << c.height;
    // The caption is set in every case, so the message does not stop the start.
    EXPECT_EQ(s.Main().Caption(), "PLENZO version " + ProgramVersion());
  }
}

// A kill in the middle of a save or an export leaves its temporary file; the next start removes it.
TEST_F(ShellTest, StartRemovesTheTemporaryFilesOfInterruptedSavesAndExports) {
  // Covers the start folder, the project folder and the workbook folder, with the different name
  // patterns of the temporary files.
  const fs::path left[] = {tmp / ".plenzo.ini.aB3xYz", tmp / "ProjPlz" / ".plant.k0.Qw12Er",
                           tmp / "ProjPlz" / ".PLZNum.pro.000000", tmp / "Workbooks" / "tmp.aB3xYz9Q0w"};
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const fs::path& file : left) {
    fs::create_directories(file.parent_path());
    WriteFileBytes(file, "half");
    // Must follow the write, which would otherwise set the file time to now and undo the hour of
    // age.
    fs::last_write_time(file, old);
  }
  // A finished workbook beside a temporary one has to survive the clean-up.
  WriteFileBytes(tmp / "Workbooks" / "Incident report.xlsx", "kept");
  StartAndWait8s();
  for (const fs::path& file : left) EXPECT_FALSE(fs::exists(file)) << file;
  EXPECT_TRUE(fs::exists(tmp / "Workbooks" / "Incident report.xlsx"));
}

TEST_F(ShellTest, ExitAnsweredNoKeepsTheProgramAndWritesNothing) {
  Shell& s = StartAndWait8s();
  // With the file gone, finding it again later would prove that a refused exit had written
  // settings.
  fs::remove(tmp / "plenzo.ini");
  backend.AnswerMessageBox(ui::mb::No, "Are you sure you want to exit PLENZO?");
  s.Main().Mnu("mnu_ExiT").UserClick();
  EXPECT_FALSE(s.Ended());
  EXPECT_FALSE(fs::exists(tmp / "plenzo.ini"));

  backend.AnswerMessageBox(ui::mb::No, "exit");
  // Closing the window takes the same path as the menu entry. False means that the close was
  // refused and the window stays.
  EXPECT_FALSE(s.Main().UserClose());
  EXPECT_TRUE(s.Main().IsShown());
  EXPECT_FALSE(s.Ended());
  EXPECT_TRUE(closes.empty());
  const auto& box = backend.MessageBoxes().back().Request;
  EXPECT_EQ(box.ButtonSet(), ui::mb::YesNo);
  EXPECT_EQ(box.DefaultButton(), 1);  // No
}

TEST_F(ShellTest, ConfirmedExitSavesSettingsClosesTheProjectAndEnds) {
  Shell& s = StartAndWait8s();
  int ends = 0;
  // The hook is read when the program ends, so setting it after the start is early enough.
  s.Hooks().EndProgram = [&] { ++ends; };
  // Text in this panel marks a project as open, so the exit has something to close.
  s.Main().StatusBar2.SetPanelText("ProgStep", "Water demineralization");
  fs::remove(tmp / "plenzo.ini");
  backend.AnswerMessageBox(ui::mb::Yes, "exit");
  s.Main().UserClose();
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(ends, 1);
  // True tells the hook that the user has already agreed, so the exit does not ask a second
  // question about the project.
  EXPECT_EQ(closes, std::vector<bool>{true});  // without message 190
  EXPECT_EQ(MessageNumbers(), std::vector<int>{core::Msg::ConfirmExit});
  EXPECT_EQ(ReadSettingsFile(tmp.Path()).Metric, core::IsSet(state.UnitSystem.Metric));
}

// Over unsaved results the exit asks whether to save them first instead of message 106.
struct UnsavedExitCase {
  int Answer;
  bool SaveWrites;  // the Save As that Yes runs writes the project
  bool Ended;
  int Saves;
};

// Joins the shell fixture with the case table, so every row runs with a fresh folder, backend and
// shell.
class ExitOverUnsavedResults : public ShellTest, public ::testing::WithParamInterface<UnsavedExitCase> {};

TEST_P(ExitOverUnsavedResults, OffersToSaveThemFirst) {
  const UnsavedExitCase c = GetParam();
  Shell& s = StartAndWait8s();
  int saves = 0;
  // Replaces the real Save As. Clearing the unsaved mark is the sign of success: if it is still
  // set when the command returns, the exit is called off.
  s.SetCommand("Mnu_SaveAs", [&] {
    ++saves;
    if (c.SaveWrites) s.SetResultsUnsaved(false);
  });
  // Both conditions are needed for the save question: an enabled Save entry and unsaved results.
  s.Main().Mnu("mnu_Save").SetEnabled(true);
  s.SetResultsUnsaved(true);
  backend.AnswerMessageBox(c.Answer, "Do you want to save them first?");
  s.Main().Mnu("mnu_ExiT").UserClick();
  EXPECT_EQ(s.Ended(), c.Ended);
  EXPECT_EQ(saves, c.Saves);
  // Exactly one message: after the save question the exit does not ask the plain one as well.
  EXPECT_EQ(MessageNumbers(), std::vector<int>{core::Msg::SaveResultsFirst});
  EXPECT_EQ(backend.MessageBoxes().back().Request.ButtonSet(), ui::mb::YesNoCancel);
}

// No ends the program without a save, and Cancel keeps it running without one. SaveWrites has no
// effect in those two rows, since Save As is not run.
INSTANTIATE_TEST_SUITE_P(Answers, ExitOverUnsavedResults,
                         ::testing::Values(UnsavedExitCase{ui::mb::Yes, true, true, 1},
                                           // a cancelled or failed save: the results stay
                                           UnsavedExitCase{ui::mb::Yes, false, false, 1},
                                           UnsavedExitCase{ui::mb::No, true, true, 0},
                                           UnsavedExitCase{ui::mb::Cancel, true, false, 0}));

// Saved results, or none that Save could keep: the plain question.
TEST_F(ShellTest, ExitWithNothingUnsavedAsksOnlyWhetherToExit) {
  Shell& s = StartAndWait8s();
  // Each pass breaks one of the two conditions for the save question: first nothing is unsaved,
  // then results are unsaved but Save is disabled.
  for (bool saveEnabled : {true, false}) {
    s.Main().Mnu("mnu_Save").SetEnabled(saveEnabled);
    s.SetResultsUnsaved(!saveEnabled);
    backend.AnswerMessageBox(ui::mb::No, "Are you sure you want to exit PLENZO?");
    s.Main().Mnu("mnu_ExiT").UserClick();
    EXPECT_EQ(MessageNumbers().back(), core::Msg::ConfirmExit);
  }
}

TEST_F(ShellTest, UnitSwitchRewritesLineOneAndThePanel) {
  Shell& s = StartAndWait8s();
  s.Main().Mnu("Mnu_NonMetric").UserClick();
  const std::string ini = ReadFileBytes(tmp / "plenzo.ini");
  EXPECT_EQ(Line(ini, 1), "US units" + std::string(92, ' '));
  // The panel reads "US Unit" after a switch, but "US units" after a start. The two texts differ,
  // so they cannot share one expected value.
  EXPECT_EQ(s.Main().StatusBar2.PanelAt("SysTem").Text, "US Unit");
  EXPECT_TRUE(s.Main().Mnu("Mnu_NonMetric").Checked());
  EXPECT_FALSE(s.Main().Mnu("mnu_Metric").Checked());
  // The menu entry switches without a question, and the close hook runs although no project is
  // open.
  EXPECT_EQ(closes, std::vector<bool>{true});

  // Panel 1 asks message 205; No keeps everything.
  backend.AnswerMessageBox(ui::mb::No, "Changing the Unit System");
  s.Main().StatusBar2.UserClickPanel(1);
  EXPECT_EQ(s.Main().StatusBar2.PanelAt("SysTem").Text, "US Unit");
  backend.AnswerMessageBox(ui::mb::Yes, "Changing the Unit System");
  s.Main().StatusBar2.UserClickPanel(1);
  EXPECT_EQ(s.Main().StatusBar2.PanelAt("SysTem").Text, "Metric");
  EXPECT_EQ(TrimRight(Line(ReadFileBytes(tmp / "plenzo.ini"), 1)), "Metric");
}

TEST_F(ShellTest, UnitSwitchWithAProjectOpenAsksMessage190) {
  Shell& s = StartAndWait8s();
  const bool metricBefore = core::IsSet(state.UnitSystem.Metric);
  const std::string iniBefore = ReadFileBytes(tmp / "plenzo.ini");
  // Makes the shell see an open project, which adds the second question to the switch.
  s.Main().StatusBar2.SetPanelText("ProgStep", "Water demineralization");
  backend.AnswerMessageBox(ui::mb::Yes, "Changing the Unit System");
  // No to the second question must cancel the whole switch, although the first was answered Yes:
  // units, file, panel and project stay as they were.
  backend.AnswerMessageBox(ui::mb::No, "close the current project");
  s.Main().StatusBar2.UserClickPanel(1);
  EXPECT_EQ(core::IsSet(state.UnitSystem.Metric), metricBefore);
  EXPECT_EQ(ReadFileBytes(tmp / "plenzo.ini"), iniBefore);
  EXPECT_EQ(s.Main().StatusBar2.PanelAt("ProgStep").Text, "Water demineralization");
  EXPECT_TRUE(closes.empty());

  backend.AnswerMessageBox(ui::mb::Yes, "Changing the Unit System");
  backend.AnswerMessageBox(ui::mb::Yes, "close the current project");
  s.Main().StatusBar2.UserClickPanel(1);
  EXPECT_NE(core::IsSet(state.UnitSystem.Metric), metricBefore);
  EXPECT_EQ(closes, std::vector<bool>{true});
  // No answer is left over, so both questions were really asked in each round.
  EXPECT_EQ(backend.PendingAnswers(), 0u);
}

// The toolbar button and the menu entry run the same toggle, so the test alternates between them.
// The check mark, the button value and the Unlocked flag have to agree after each answer.
TEST_F(ShellTest, UnlockOptionFollowsTheAnswers) {
  Shell& s = StartAndWait8s();
  backend.AnswerMessageBox(ui::mb::No, "W A R N I N G");
  s.Main().Plzbar.UserClickButton("TsdOk");
  EXPECT_FALSE(s.Main().Mnu("mnu_TSND").Checked());
  // A refused unlock must leave the button up, although the user has just pressed it.
  EXPECT_EQ(s.Main().Plzbar.ButtonAt("TsdOk").Value, 0);
  EXPECT_FALSE(core::IsSet(state.RunState.Unlocked));

  backend.AnswerMessageBox(ui::mb::Yes, "pressing this icon");
  s.Main().Mnu("mnu_TSND").UserClick();
  EXPECT_TRUE(s.Main().Mnu("mnu_TSND").Checked());
  EXPECT_EQ(s.Main().Plzbar.ButtonAt("TsdOk").Value, 1);
  EXPECT_TRUE(core::IsSet(state.RunState.Unlocked));

  backend.AnswerMessageBox(ui::mb::No, "deactivate this key");
  s.Main().Plzbar.UserClickButton("TsdOk");
  EXPECT_TRUE(s.Main().Mnu("mnu_TSND").Checked());
  EXPECT_EQ(s.Main().Plzbar.ButtonAt("TsdOk").Value, 1);

  backend.AnswerMessageBox(ui::mb::Yes, "deactivate this key");
  s.Main().Mnu("mnu_TSND").UserClick();
  EXPECT_FALSE(core::IsSet(state.RunState.Unlocked));
  EXPECT_EQ(s.Main().Plzbar.ButtonAt("TsdOk").Value, 0);
  // Two attempts to unlock ask 125 and two to lock again ask 126, whatever the answer was.
  EXPECT_EQ(MessageNumbers(), (std::vector<int>{125, 125, 126, 126}));
  EXPECT_EQ(backend.MessageBoxes().front().Request.HelpTopic, 523);
}

TEST_F(ShellTest, ToolbarButtonsActOnlyWhenTheirGuardHolds) {
  Shell& s = StartAndWait8s();
  std::vector<std::string> ran;
  for (const char* name : {"mnu_Save", "Mnu_PrntDesignResult", "mnu_QuickPro", "Frm_ReSultShow.Show"}) {
    // The name is captured by value because the loop variable changes, while the list is shared by
    // reference. The recorded order is therefore the order of the clicks.
    s.SetCommand(name, [&ran, name] { ran.push_back(name); });
  }
  s.Main().Plzbar.UserClickButton("SaveFile");  // "Save Project" is disabled at start
  s.Main().Plzbar.UserClickButton("EcoRvp");
  s.Main().Plzbar.UserClickButton("ViewResult");  // no results yet
  // The print button is guarded by the Print menu, not by the command it runs.
  s.Main().Mnu("mnu_PrinT").SetEnabled(false);
  s.Main().Plzbar.UserClickButton("PrintFile");
  EXPECT_TRUE(ran.empty());

  s.Main().Mnu("mnu_Save").SetEnabled(true);
  s.Main().Mnu("mnu_PrinT").SetEnabled(true);
  // This flag is the guard of the result button; without it the click above did nothing.
  state.RunState.ResultsShown = core::FlagTrue;
  s.Main().Plzbar.UserClickButton("SaveFile");
  s.Main().Plzbar.UserClickButton("PrintFile");
  s.Main().Plzbar.UserClickButton("ViewResult");
  s.Main().Plzbar.UserClickButton("ProcSel");
  EXPECT_EQ(ran, (std::vector<std::string>{"mnu_Save", "Mnu_PrntDesignResult", "Frm_ReSultShow.Show", "mnu_QuickPro"}));
}

TEST_F(ShellTest, HelpCommandsOpenTheirTopics) {
  Shell& s = StartAndWait8s();
  s.Main().Mnu("mnu_VevUzedud").UserClick();
  s.Main().Plzbar.UserClickButton("PlzHelp");
  s.Main().Mnu("mnu_EquivTab").UserClick();
  s.Main().Mnu("mnu_RXWeb").UserClick();
  s.Main().Plzbar.UserClickButton("OpenWeb");
  // General help opens topic 0 from the menu and from the toolbar alike, and the web entry and its
  // button share topic 1000.
  EXPECT_EQ(backend.HelpTopics(), (std::vector<int>{0, 0, 540, 1000, 1000}));
  EXPECT_EQ(ui.HelpFile(), tmp / "vizozoruv.ura");  // its pages are the folder "help" beside it
  if (std::getenv("PLZ_DATA_DIR")) {
    EXPECT_TRUE(fs::exists(tmp / "help" / "540.html"));  // seeded beside it
  }
}

TEST_F(ShellTest, AboutUncoversItsMottoStepByStepAndCoversItAgainWhenReopened) {
  Shell& s = StartAndWait8s();
  frm_About& about = s.About();
  s.Main().Mnu("mnu_AbouT").UserClick();
  ASSERT_TRUE(about.IsShown());
  EXPECT_EQ(about.LblVersion.Caption(), " Version " + ProgramVersion() + " ");
  EXPECT_FALSE(about.Frame3.Visible());
  // The cover is 6100 twips wide and loses 100 per tick, which makes 61 steps.
  const int steps = 6100 / frm_About::kStepTwips;
  EXPECT_EQ(about.FrCache.Width(), 6100 - 100);  // one tick at once
  // One tick ran on opening, so 59 more leave 6100 - 60 * 100 = 100 twips.
  backend.Advance(frm_About::kTickMs * (steps - 2));
  EXPECT_EQ(about.FrCache.Width(), 100);
  // Left and width add up to 6100, so the right edge stands still while the cover shrinks from the
  // left.
  EXPECT_EQ(about.FrCache.Left(), 6000);
  // More ticks than are left: the width has to stop at 0 and not turn negative.
  backend.Advance(frm_About::kTickMs * 5);
  EXPECT_EQ(about.FrCache.Width(), 0);

  about.CmdProp.UserClick();
  EXPECT_TRUE(about.Frame3.Visible());
  about.CmdHideInfo.UserClick();
  EXPECT_FALSE(about.Frame3.Visible());
  about.cmdOK.UserClick();
  EXPECT_FALSE(about.Loaded());

  s.ShowAbout();
  // The cover is back at full width less the tick that runs on opening, so unloading the window
  // has reset it.
  EXPECT_EQ(about.FrCache.Width(), 6000);
  EXPECT_EQ(about.FrCache.Left(), 100);
  about.Frame1.UserClick();
  EXPECT_FALSE(about.Loaded());
}

TEST_F(ShellTest, PictureWindowClosesOnAnyClick) {
  // The picture window works without StartUp. Both images are tried, since a click on either must
  // close it.
  Shell& s = MakeShell();
  s.ShowVessel().Show();
  s.ShowVessel().Image1(1).UserClick();
  EXPECT_FALSE(s.ShowVessel().IsShown());
  s.ShowVessel().Show();
  s.ShowVessel().Image1(0).UserClick();
  EXPECT_FALSE(s.ShowVessel().IsShown());
}

TEST_F(ShellTest, NumberFormatMenuShowsTheLocaleSampleAndTakesItsSeparator) {
  Shell& s = StartAndWait8s();
  EXPECT_EQ(state.RunState.DecimalSeparator, '.');
  // Changed after the start, so the sample and separator below show that the menu asks for the
  // locale again. The decimal separator comes first, then the one for thousands.
  locale = core::NumberSeparators{',', '.'};
  s.Main().Mnu("mnu_NumFormat").UserClick();
  EXPECT_EQ(s.Main().Mnu("mnu_ActNumFormat").Caption(), "9.999,99");
  EXPECT_EQ(state.RunState.DecimalSeparator, ',');
  s.WriteSettings();
  EXPECT_EQ(TrimRight(Line(ReadFileBytes(tmp / "plenzo.ini"), 2)), "Comma");
}

TEST_F(ShellTest, DefaultEditMenusLockAndUnlock) {
  Shell& s = MakeShell();
  s.DisableDefaultEditMenus();
  for (std::string_view name : DefaultEditMenus()) EXPECT_FALSE(s.Main().Mnu(name).Enabled()) << name;
  // This entry is not in the list, so the lock must leave it enabled.
  EXPECT_TRUE(s.Main().Mnu("Mnu_EditDefoWaTer").Enabled());
  s.EnableDefaultEditMenus();
  for (std::string_view name : DefaultEditMenus()) EXPECT_TRUE(s.Main().Mnu(name).Enabled()) << name;
}

// A command without an action behind it must be ignored quietly, whether it comes from the menu,
// the toolbar or a panel.
TEST_F(ShellTest, CommandsOfLaterSubsystemsAreVisibleAndDoNothing) {
  Shell& s = StartAndWait8s();
  s.Main().Mnu("mnu_OpenProject").UserClick();
  s.Main().Plzbar.UserClickButton("OpenFile");
  s.Main().StatusBar2.UserClickPanel(2);
  EXPECT_TRUE(s.Main().Mnu("mnu_OpenProject").Visible());
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

}  // namespace
