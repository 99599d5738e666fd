#include "core/SkipLog.h"

#include <filesystem>
#include <ios>
#include <string_view>

#include "core/CalcError.h"
#include "core/FileError.h"

namespace plz::core {

const char* SkipKindName(SkipKind kind) {
  switch (kind) {
    case SkipKind::Calculation: return "calculation";
    case SkipKind::File: return "file";
    case SkipKind::Run: return "run-time";
  }
  return "run-time";
}

SkipKind KindOf(const std::exception& e) {
  if (dynamic_cast<const CalcError*>(&e)) return SkipKind::Calculation;
  if (dynamic_cast<const FileError*>(&e) || dynamic_cast<const std::filesystem::filesystem_error*>(&e) ||
      dynamic_cast<const std::ios_base::failure*>(&e)) {
    return SkipKind::File;
  }
  return SkipKind::Run;
}

// The project's own folder and the folder the compiler ran in, given by the build; a file outside
// the project keeps its whole path.
#include "core/BuildFolders.h"
#ifndef PLZ_SOURCE_ROOT
#define PLZ_SOURCE_ROOT ""
#endif
#ifndef PLZ_COMPILE_DIR
#define PLZ_COMPILE_DIR ""
#endif

std::string GuardLocation(const SourceLocation& where) {
  return GuardLocation(where, PLZ_SOURCE_ROOT, PLZ_COMPILE_DIR);
}

std::string GuardLocation(const SourceLocation& where, std::string_view root, std::string_view compileDir) {
  std::string file = where.file_name();
  // A name relative to the folder the compiler ran in ("../../src/core/X.cpp").
  if (!file.empty() && file.front() != '/' && !compileDir.empty()) {
    file = (std::filesystem::path(compileDir) / file).lexically_normal().generic_string();
  }
  while (!root.empty() && root.back() == '/') root.remove_suffix(1);
  std::string_view name = file;
  if (!root.empty() && name.size() > root.size() && name.starts_with(root) && name[root.size()] == '/') {
    name.remove_prefix(root.size() + 1);
  } else {
    // No root known: from the last top folder of the tree on.
    std::size_t cut = std::string_view::npos;
    for (std::string_view top : {"/src/", "/tests/"}) {
      const auto at = name.rfind(top);
      if (at != std::string_view::npos && (cut == std::string_view::npos || at > cut)) cut = at;
    }
    if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
  }
  return std::string(name) + ":" + std::to_string(where.line()) + " (" + where.function_name() + ")";
}

void SkipLog::Record(const std::exception& e, const SourceLocation& where) {
  SkippedStep step{KindOf(e), e.what(), GuardLocation(where), 0};
  ++count_;
  if (kept_.size() == kMaxKept) kept_.erase(kept_.begin());
  kept_.push_back(std::move(step));
  if (watcher_) watcher_(e, kept_.back());
}

void SkipLog::Clear() {
  kept_.clear();
  count_ = 0;
}

}  // namespace plz::core
