/*
 * Checks the creation of the program's folders below a start folder and the sorting of PDF files
 * found there. CreateProgramFolders returns the paths that TidyStartFolderPdfs then uses as
 * targets: files whose name begins with "form" in any case are copied to Literature, other PDFs
 * are moved to Pdf. The tests work on real files in temporary folders and compare contents as well
 * as names.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/Folders.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace plz::shell;
using plz::test::ReadFileBytes;
using plz::test::TempFolder;
using plz::test::WriteFileBytes;

namespace {
// Returns the entry names as a set, because directory_iterator promises no order.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
  return out;
}
}  // namespace

TEST(ProgramFolders, CreatedWhenMissingAndKeptWithTheirCapitals) {
  TempFolder tmp;
  ProgramFolders f = CreateProgramFolders(tmp.Path());
  EXPECT_EQ(Names(tmp.Path()), (std::set<std::string>{"ProjPdf", "ProjPlz", "TechData"}));
  EXPECT_EQ(f.Pdf, tmp / "ProjPdf");

  TempFolder other;
  // An existing folder that differs only in case is taken over under its own name, so no second
  // "ProjPlz" appears beside it.
  fs::create_directory(other / "projplz");
  WriteFileBytes(other / "projplz" / "a.plz", "x");
  f = CreateProgramFolders(other.Path());
  EXPECT_EQ(Names(other.Path()), (std::set<std::string>{"ProjPdf", "TechData", "projplz"}));
  EXPECT_EQ(f.Projects, other / "projplz");
  EXPECT_EQ(ReadFileBytes(other / "projplz" / "a.plz"), "x");  // never emptied
}

TEST(PdfTidy, CopiesFormFilesAndMovesTheOthers) {
  TempFolder tmp;
  const ProgramFolders f = CreateProgramFolders(tmp.Path());
  WriteFileBytes(tmp / "FORM-a.pdf", "form a");
  WriteFileBytes(tmp / "Form2.PDF", "form 2");
  WriteFileBytes(tmp / "other.pdf", "other");
  WriteFileBytes(tmp / "notes.txt", "keep");
  WriteFileBytes(f.Literature / "FORM-a.pdf", "old form a");

  // Three files are handled: two form files copied and other.pdf moved. The text file is not
  // counted.
  EXPECT_EQ(TidyStartFolderPdfs(tmp.Path(), f), 3);
  EXPECT_EQ(ReadFileBytes(tmp / "FORM-a.pdf"), "form a");
  EXPECT_EQ(ReadFileBytes(f.Literature / "FORM-a.pdf"), "form a");  // replaced
  EXPECT_EQ(ReadFileBytes(f.Literature / "Form2.PDF"), "form 2");
  EXPECT_FALSE(fs::exists(tmp / "other.pdf"));
  EXPECT_EQ(ReadFileBytes(f.Pdf / "other.pdf"), "other");
  EXPECT_EQ(Names(f.Pdf), std::set<std::string>{"other.pdf"});
  EXPECT_TRUE(fs::exists(tmp / "notes.txt"));

  // A second start copies the form files again, over read-only copies too, and has nothing
  // else to move.
  fs::permissions(f.Literature / "Form2.PDF", fs::perms::owner_read, fs::perm_options::replace);
  WriteFileBytes(tmp / "Form2.PDF", "form 2, new edition");
  // Both form files stayed in the start folder after the first run, so both are copied again;
  // other.pdf is gone from there, which leaves a count of 2.
  EXPECT_EQ(TidyStartFolderPdfs(tmp.Path(), f), 2);
  EXPECT_EQ(ReadFileBytes(f.Literature / "Form2.PDF"), "form 2, new edition");
  EXPECT_EQ(Names(f.Literature), (std::set<std::string>{"FORM-a.pdf", "Form2.PDF"}));
}

TEST(PdfTidy, NeverOverwritesAPdfOfTheSameName) {
  TempFolder tmp;
  const ProgramFolders f = CreateProgramFolders(tmp.Path());
  WriteFileBytes(f.Pdf / "design.pdf", "saved earlier");
  // The differing capitals still block this number. The new file therefore tries "design.pdf",
  // then "design (2).pdf", and ends as "design (3).pdf".
  WriteFileBytes(f.Pdf / "DESIGN (2).pdf", "saved earlier too");
  WriteFileBytes(tmp / "design.pdf", "new");

  EXPECT_EQ(TidyStartFolderPdfs(tmp.Path(), f), 1);
  EXPECT_FALSE(fs::exists(tmp / "design.pdf"));
  EXPECT_EQ(ReadFileBytes(f.Pdf / "design.pdf"), "saved earlier");
  EXPECT_EQ(ReadFileBytes(f.Pdf / "DESIGN (2).pdf"), "saved earlier too");
  EXPECT_EQ(ReadFileBytes(f.Pdf / "design (3).pdf"), "new");
}

TEST(PdfTidy, LeavesFilesItCannotPlaceAndGoesOn) {
  TempFolder tmp;
  ProgramFolders f = CreateProgramFolders(tmp.Path());
  WriteFileBytes(tmp / "a.pdf", "a");
  WriteFileBytes(tmp / "FORM1.pdf", "f");
  fs::create_directory(tmp / "dir.pdf");  // not a file
  // Both targets point to folders that do not exist, so neither the move nor the copy can succeed.
  // The source files must survive and the count stays 0.
  f.Pdf = tmp / "missing-pdf-folder";
  f.Literature = tmp / "missing-literature-folder";
  EXPECT_EQ(TidyStartFolderPdfs(tmp.Path(), f), 0);
  EXPECT_EQ(ReadFileBytes(tmp / "a.pdf"), "a");
  EXPECT_EQ(ReadFileBytes(tmp / "FORM1.pdf"), "f");
  EXPECT_TRUE(fs::is_directory(tmp / "dir.pdf"));
}
