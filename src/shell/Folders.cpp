#include "shell/Folders.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/FileError.h"
#include "core/Files.h"
#include "core/Text.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace plz::shell {

namespace {

bool ExistsNoCase(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  return fs::exists(FindNoCase(folder, name), ec);
}

// "report.pdf" -> "report (2).pdf", "report (3).pdf", ...: the first name no entry of `folder` has.
// Empty when every candidate is taken.
std::string FreeName(const fs::path& folder, const std::string& name) {
  if (!ExistsNoCase(folder, name)) return name;
  const fs::path p(name);
  const std::string stem = p.stem().string();
  const std::string ext = p.extension().string();
  constexpr int kMaxCandidates = 10000;
  for (int n = 2; n < kMaxCandidates; ++n) {
    std::string candidate = stem + " (" + std::to_string(n) + ")" + ext;
    if (!ExistsNoCase(folder, candidate)) return candidate;
  }
  return {};
}

// Moves `from` to `to` without ever replacing an existing `to`.
bool MoveNoReplace(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // A hard link fails when the target exists, so nothing is replaced even in a race.
  fs::create_hard_link(from, to, ec);
  if (ec) {
    ec.clear();
    fs::copy_file(from, to, fs::copy_options::none, ec);  // also refuses an existing target
    if (ec) return false;
  }
  fs::remove(from, ec);
  if (ec) {
    // Keep one copy only: the original stays, the new name goes.
    std::error_code ignored;
    fs::remove(to, ignored);
    return false;
  }
  return true;
}

// Copies `from` over `to` through a temporary file, so that a read-only or half-written target
// never blocks or breaks the copy.
bool CopyReplacing(const fs::path& from, const fs::path& to) {
  const fs::path temp = to.parent_path() / (to.filename().string() + ".copying");
  std::error_code ec;
  fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(temp, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  return true;
}

}  // namespace

fs::path FindNoCase(const fs::path& folder, const std::string& name) { return core::ResolveFileNoCase(folder, name); }

bool SaveFileAtomically(const fs::path& file, const std::string& bytes) {
  try {
    core::SaveFileAtomically(file, bytes);
    return true;
  } catch (const core::FileError&) {
    return false;
  }
}

std::string SaveFailureText(const std::string& what, const std::string& reason) {
  return what + " could not be saved:\n" + reason + "\nThe file on disk is unchanged.";
}

void ReportSaveFailure(ui::Ui& ui, const std::string& what, const std::string& reason) {
  ui.MsgBox(SaveFailureText(what, reason), ui::mb::OKOnly | ui::mb::Critical);
}

ProgramFolders CreateProgramFolders(const fs::path& startFolder) {
  ProgramFolders f;
  fs::path* targets[] = {&f.Projects, &f.Pdf, &f.Literature};
  const char* names[] = {kProjectsFolderName, kPdfFolderName, kLiteratureFolderName};
  for (int i = 0; i < 3; ++i) {
    *targets[i] = FindNoCase(startFolder, names[i]);
    std::error_code ec;
    if (!fs::is_directory(*targets[i], ec)) fs::create_directories(*targets[i], ec);
  }
  return f;
}

int TidyStartFolderPdfs(const fs::path& startFolder, const ProgramFolders& folders) {
  std::error_code ec;
  std::vector<fs::path> pdfs;
  for (const auto& e : fs::directory_iterator(startFolder, ec)) {
    std::error_code fec;
    if (!e.is_regular_file(fec)) continue;
    const std::string lower = core::LowerText(e.path().filename().string());
    if (lower.size() > 4 && lower.ends_with(".pdf")) pdfs.push_back(e.path());
  }
  std::sort(pdfs.begin(), pdfs.end());

  int handled = 0;
  for (const fs::path& pdf : pdfs) {
    const std::string name = pdf.filename().string();
    if (core::LowerText(name).starts_with("form")) {
      if (CopyReplacing(pdf, FindNoCase(folders.Literature, name))) ++handled;
      continue;
    }
    const std::string target = FreeName(folders.Pdf, name);
    if (target.empty()) continue;
    if (MoveNoReplace(pdf, folders.Pdf / target)) ++handled;
  }
  return handled;
}

}  // namespace plz::shell
