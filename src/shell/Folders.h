#pragma once
#include <filesystem>
#include <string>

namespace plz::ui {
class Ui;
}

namespace plz::shell {

// The entry of `folder` named `name` without regard to case; folder / name when none is found.
std::filesystem::path FindNoCase(const std::filesystem::path& folder, const std::string& name);

// Writes `bytes` to `file` through a temporary file renamed over it. False on failure,
// which leaves the old file as it was.
bool SaveFileAtomically(const std::filesystem::path& file, const std::string& bytes);

// The sentence that tells the engineer why `what` was not saved: the system's reason and that the
// file on disk is unchanged.
std::string SaveFailureText(const std::string& what, const std::string& reason);
// Shows that sentence in a message box.
void ReportSaveFailure(ui::Ui& ui, const std::string& what, const std::string& reason);

// The folders below the start folder.
inline constexpr const char* kProjectsFolderName = "ProjPlz";
inline constexpr const char* kPdfFolderName = "ProjPdf";
inline constexpr const char* kLiteratureFolderName = "TechData";

struct ProgramFolders {
  std::filesystem::path Projects;
  std::filesystem::path Pdf;
  std::filesystem::path Literature;
};

// Creates "ProjPlz", "ProjPdf" and "TechData" below the start folder, in that order, each only when
// no folder of that name (in any capitals) exists. Failures are left to the later users of a folder.
ProgramFolders CreateProgramFolders(const std::filesystem::path& startFolder);

// Moves and copies the PDF files of the start folder: those whose name begins with "FORM" (any capitals)
// are copied into the literature folder, replacing a file of that name; every other PDF file is moved
// into the PDF folder under a name that no file there has yet ("name (2).pdf", ...). A file that cannot
// be copied or moved stays where it is. Never reports. Returns the number of files handled.
int TidyStartFolderPdfs(const std::filesystem::path& startFolder, const ProgramFolders& folders);

}  // namespace plz::shell
