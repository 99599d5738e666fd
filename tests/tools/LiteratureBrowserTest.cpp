/*
 * Drives the literature browser on real files in a temporary folder, with clicks and message boxes
 * played by the headless backend. Each test lays out its files, opens the window in mode 2 for
 * TechData or mode 3 for ProjPdf, and then checks the list, the bound document and the files on
 * disk. Files must be in place before Open(), because the listing is made while the window opens.
 * Answers to message boxes must be queued before the click that raises them, since an unanswered
 * box fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Msg.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"
#include "tools/literature/Frm_TechDaTaShow.h"

namespace plz::tools {
namespace {

namespace fs = std::filesystem;

// Writes no more than a PDF header line, which is enough where only names and places are checked.
// An existing file is overwritten.
void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "%PDF-1.4\n";
}

// The browser on a start folder with its two folders, opened in a mode as the menu commands do.
class LiteratureBrowserTest : public ::testing::Test, protected test::ShellHarness {
 protected:
  LiteratureBrowserTest() {
    test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    fs::create_directories(folder / "TechData");
    fs::create_directories(folder / "ProjPdf");
  }
  void Open(std::int16_t mode) {
    // The mode is set only around Load(), so the window has to take it there and remember it; by
    // the time of Show() it is 0 again.
    state.RunState.BusyMode = mode;
    browser.Load();
    state.RunState.BusyMode = 0;
    browser.Show();
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> out;
    for (int k = 0; k < browser.Combo1.ListCount(); ++k) out.push_back(browser.Combo1.List(k));
    return out;
  }

  // The ShellHarness base is complete before this member is built, so Context() can hand out its
  // parts.
  Frm_TechDaTaShow& browser = ui.AddForm<Frm_TechDaTaShow>(Context());
};

TEST_F(LiteratureBrowserTest, AnEmptyLiteratureFolderShowsEmptyAndLeavesTheStartFolderAlone) {
  // Lies in the start folder, from where mode 3 would move it to ProjPdf. In this mode it must
  // stay.
  Touch(folder / "report.pdf");
  Open(2);
  EXPECT_EQ(browser.Caption(), "TARVON technical literature available through PLENZO");
  EXPECT_FALSE(browser.Combo1.Visible());
  EXPECT_TRUE(browser.Label9.Visible());
  EXPECT_TRUE(browser.Picture2.Visible());
  EXPECT_EQ(browser.OLE1.SourceDoc(), "");
  EXPECT_FALSE(browser.CmdDel.Visible());
  EXPECT_TRUE(fs::exists(folder / "report.pdf"));
  EXPECT_EQ(browser.Label3.Caption(),
            "\"Empty\" in the box below means that no literature was downloaded into the "
            "folder \"" +
                (folder / "TechData").string() + "\".");
}

TEST_F(LiteratureBrowserTest, TheStoredResultsNoticeNamesTheFolderItLists) {
  Open(3);
  EXPECT_EQ(browser.Label3.Caption(),
            "If 'Empty' is indicated in the box below, it means that you have not saved any "
            "file in pdf format into the folder \"" +
                (folder / "ProjPdf").string() + "\".");
}

TEST_F(LiteratureBrowserTest, StoredResultsListTheFolderBindTheFirstAndMoveTheStartFolderFilesAfterwards) {
  // Two names that belong in the list, with the extension in either case, and two that do not: a
  // hidden file and another type.
  Touch(folder / "ProjPdf" / "Alpha.pdf");
  Touch(folder / "ProjPdf" / "beta.PDF");
  Touch(folder / "ProjPdf" / ".hidden.pdf");
  Touch(folder / "ProjPdf" / "notes.txt");
  Touch(folder / "Late.pdf");
  Open(3);
  EXPECT_EQ(browser.Caption(), "Plenzo electronic file retrieval (pdf format)");
  EXPECT_TRUE(browser.CmdDel.Visible());
  EXPECT_FALSE(browser.Label4(1).Visible());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Alpha", "beta"}));
  EXPECT_EQ(browser.OLE1.SourceDoc(), (folder / "ProjPdf" / "Alpha.pdf").string());
  // Moved after the listing: listed at the next listing only.
  EXPECT_FALSE(fs::exists(folder / "Late.pdf"));
  EXPECT_TRUE(fs::exists(folder / "ProjPdf" / "Late.pdf"));
  browser.ListPdfFiles();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Alpha", "beta", "Late"}));
}

TEST_F(LiteratureBrowserTest, AMovedFileNeverReplacesOneOfTheSameName) {
  Touch(folder / "ProjPdf" / "Same.pdf");
  // The name is taken in ProjPdf, so the moved file has to arrive as "Same (2).pdf" with the first
  // one still there.
  std::ofstream(folder / "Same.pdf") << "%PDF-1.4 newer\n";
  Open(3);
  EXPECT_TRUE(fs::exists(folder / "ProjPdf" / "Same.pdf"));
  EXPECT_TRUE(fs::exists(folder / "ProjPdf" / "Same (2).pdf"));
  EXPECT_FALSE(fs::exists(folder / "Same.pdf"));
}

TEST_F(LiteratureBrowserTest, AnEntryNeverNamesAFileOutsideItsFolder) {
  Open(2);
  struct Case {
    const char* entry;
    bool inFolder;
  };
  // An entry becomes a path, so one with a separator, a parent step or no text must give an empty
  // path instead of a file elsewhere.
  const Case cases[] = {{"Resin data", true}, {"../secret", false}, {"a/b", false}, {"..", false}, {"", false}};
  for (const Case& c : cases) {
    const fs::path file = browser.EntryFile(c.entry);
    if (c.inFolder) {
      EXPECT_EQ(file, folder / "TechData" / (std::string(c.entry) + ".pdf")) << c.entry;
    } else {
      EXPECT_TRUE(file.empty()) << c.entry;
    }
  }
}

TEST_F(LiteratureBrowserTest, SearchActsOnlyOnAnEmptyListAndShowsTheFolderItFinds) {
  Touch(folder / "Downloads" / "Sheet.pdf");
  // Gives TechData one subfolder to choose that holds no PDF file. It does not count as
  // literature, so the list still starts out empty.
  fs::create_directories(folder / "TechData" / "none");
  Open(2);
  ASSERT_TRUE(browser.Label9.Visible());
  // A folder without PDF files: "Empty", the container opens nothing.
  browser.Dirlist.SetPath((folder / "TechData").string());
  browser.Dirlist.SetListIndex(0);  // "none"
  browser.CmdSearch.UserClick();
  EXPECT_EQ(browser.Combo1.Text(), "Empty");
  EXPECT_FALSE(browser.OLE1.Enabled());
  // Another folder: the list again, the first file bound.
  browser.Dirlist.SetPath(folder.Path().string());
  browser.Dirlist.SetListIndex(0);  // "Downloads"
  browser.CmdSearch.UserClick();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Sheet"}));
  EXPECT_TRUE(browser.Combo1.Visible());
  EXPECT_FALSE(browser.Label9.Visible());
  EXPECT_TRUE(browser.OLE1.Enabled());
  EXPECT_EQ(browser.OLE1.SourceDoc(), (folder / "Downloads" / "Sheet.pdf").string());
  // With a file shown, Search does nothing.
  browser.Dirlist.SetListIndex(-1);
  browser.CmdSearch.UserClick();
  // The successful search left the list in Downloads, and this click must not move it.
  EXPECT_EQ(browser.Dirlist.Path(), (folder / "Downloads").string());
}

TEST_F(LiteratureBrowserTest, ADoubleClickOpensTheDocumentThroughTheDesktopAndSaysWhenNothingDoes) {
  Touch(folder / "TechData" / "Sheet.pdf");
  Open(2);
  browser.OLE1.UserDblClick();
  // Stops the test on a wrong count, so that the element read next is sure to exist.
  ASSERT_EQ(backend.FilesOpened().size(), 1U);
  EXPECT_EQ(backend.FilesOpened()[0], folder / "TechData" / "Sheet.pdf");
  backend.FailNextOpen("no program for PDF files");
  backend.AnswerMessageBox(ui::mb::OK, "no program for PDF files");
  browser.OLE1.UserDblClick();
  // The failed attempt is recorded as well, which shows that the second double click did reach the
  // desktop.
  EXPECT_EQ(backend.FilesOpened().size(), 2U);
}

TEST_F(LiteratureBrowserTest, DeleteMovesTheChosenFileToTheTrashAfterAskingOrSaysItIsMissing) {
  Touch(folder / "ProjPdf" / "Old.pdf");
  Touch(folder / "ProjPdf" / "Older.pdf");
  Open(3);
  backend.AnswerMessageBox(ui::mb::Yes, "Old.pdf");
  browser.CmdDel.UserClick();
  ASSERT_EQ(backend.Trashed().size(), 1U);
  EXPECT_EQ(backend.Trashed()[0], folder / "ProjPdf" / "Old.pdf");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Older"}));
  EXPECT_EQ(browser.OLE1.SourceDoc(), (folder / "ProjPdf" / "Older.pdf").string());
  // Removed behind the browser's back while it is still the chosen entry. The click must then
  // report it as missing, and the count of trashed files stays at one.
  fs::remove(folder / "ProjPdf" / "Older.pdf");
  backend.AnswerMessageBox(ui::mb::OK, "does not exist");
  browser.CmdDel.UserClick();
  EXPECT_EQ(backend.Trashed().size(), 1U);
}

}  // namespace
}  // namespace plz::tools
