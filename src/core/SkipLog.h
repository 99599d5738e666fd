#pragma once
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The record of the failures that guarded steps skipped: what failed and where. The application
// object keeps one; a test backend watches it and fails on a skip that hides a fault.
namespace plz::core {

// The place of a call in the source, as the compiler gives it where the call is written: a default
// argument `SourceLocation::current()` names the caller. (Not every compiler of the fuzz build has
// SourceLocation.)
class SourceLocation {
 public:
  static constexpr SourceLocation current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                                          const char* function = __builtin_FUNCTION()) noexcept {
    return SourceLocation(file, line, function);
  }
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr unsigned line() const noexcept { return line_; }
  constexpr const char* function_name() const noexcept { return function_; }

 private:
  constexpr SourceLocation(const char* file, unsigned line, const char* function) noexcept
      : file_(file), line_(line), function_(function) {}
  const char* file_;
  unsigned line_;
  const char* function_;
};

enum class SkipKind {
  Calculation,  // a CalcError: the arithmetic has no valid result
  File,         // a FileError or a failing file operation
  Run,          // any other run-time error: a misused control, an index out of range
};

struct SkippedStep {
  SkipKind Kind = SkipKind::Run;
  std::string What;   // the error's text
  std::string Where;  // the guard: file:line (function)
  int Number = 0;     // the platform's error number when the error has one
};

const char* SkipKindName(SkipKind kind);  // "calculation", "file", "run-time"
// The kind of a failure as core knows it (the forms layer refines its own errors).
SkipKind KindOf(const std::exception& e);
// file:line (function) of a guard, the file from the project's folder on ("src/core/X.cpp").
std::string GuardLocation(const SourceLocation& where);
// The same with the project's folder and the compiler's folder (for relative names) given.
std::string GuardLocation(const SourceLocation& where, std::string_view root, std::string_view compileDir = {});

class SkipLog {
 public:
  // The latest skips kept; older ones are only counted.
  static constexpr std::size_t kMaxKept = 1000;
  // Sees each skip before it is kept and may refine it; may throw to fail a test.
  using Watcher = std::function<void(const std::exception&, SkippedStep&)>;

  SkipLog() = default;
  SkipLog(const SkipLog&) = delete;
  SkipLog& operator=(const SkipLog&) = delete;

  void Record(const std::exception& e, const SourceLocation& where);
  const std::vector<SkippedStep>& Skipped() const { return kept_; }
  std::size_t Count() const { return count_; }  // every skip so far
  void Clear();
  void SetWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

 private:
  std::vector<SkippedStep> kept_;
  std::size_t count_ = 0;
  Watcher watcher_;
};

}  // namespace plz::core
