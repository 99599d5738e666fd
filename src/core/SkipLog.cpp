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

std::string GuardLocation(const SourceLocation& where) {
  std::string_view file = where.file_name();
  for (std::string_view top : {"/src/", "/tests/"}) {
    if (const auto at = file.rfind(top); at != std::string_view::npos) {
      file.remove_prefix(at + 1);
      break;
    }
  }
  return std::string(file) + ":" + std::to_string(where.line()) + " (" + where.function_name() + ")";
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
