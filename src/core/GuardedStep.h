#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "core/SkipLog.h"

// The two ways a procedure treats a failing step: skip it and go on, or end the
// procedure with a message. A failure is any exception a step raises (a CalcError,
// a file error, a range error). Every skipped failure is recorded in the skip log
// with the place of its guard.
namespace plz::core {

// Collects the failures of the steps of one procedure; each failing step is skipped.
class StepGuard {
 public:
  explicit StepGuard(SkipLog& log) : log_(&log) {}

  // Runs the step; returns true when it completed, false when it failed and was skipped.
  template <class Step>
  bool Run(Step&& step, const SourceLocation& where = SourceLocation::current()) {
    try {
      std::forward<Step>(step)();
      return true;
    } catch (const std::exception& e) {
      ++failures_;
      lastError_ = e.what();
      log_->Record(e, where);
      return false;
    }
  }

  int Failures() const { return failures_; }
  const std::string& LastError() const { return lastError_; }

 private:
  SkipLog* log_;
  int failures_ = 0;
  std::string lastError_;
};

// Runs the step once, skipping it when it fails; returns true when it completed.
template <class Step>
bool SkipOnFailure(SkipLog& log, Step&& step, const SourceLocation& where = SourceLocation::current()) {
  StepGuard guard(log);
  return guard.Run(std::forward<Step>(step), where);
}

// Runs the step, skipping it when it raises an Error, which is recorded in the log; any other
// failure goes on to the caller. Returns true when the step completed.
template <class Error, class Step>
bool SkipOn(SkipLog& log, Step&& step, const SourceLocation& where = SourceLocation::current()) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const Error& e) {
    log.Record(e, where);
    return false;
  }
}

// Runs a closing step when the scope ends, however it ends (a log to close, a progress window to
// take down). A failing closing step is skipped and recorded in the log. While a failure already
// leaves the scope, a log watcher that raises on the record cannot be let out of the destructor:
// the record stays, the failure that left the scope goes on.
class ScopeEnd {
 public:
  ScopeEnd(SkipLog& log, std::function<void()> end, const SourceLocation& where = SourceLocation::current())
      : log_(&log), end_(std::move(end)), where_(where), unwinding_(std::uncaught_exceptions()) {}
  ScopeEnd(const ScopeEnd&) = delete;
  ScopeEnd& operator=(const ScopeEnd&) = delete;
  ~ScopeEnd() noexcept(false) {
    if (std::uncaught_exceptions() == unwinding_) {
      SkipOnFailure(*log_, end_, where_);
      return;
    }
    try {
      SkipOnFailure(*log_, end_, where_);
    } catch (const std::exception&) {
      // The watcher's failure: the skip is in the log already.
    }
  }

 private:
  SkipLog* log_;
  std::function<void()> end_;
  SourceLocation where_;
  int unwinding_;
};

// Runs the procedure; the first failure ends it and onFailure receives the error text
// (the caller shows its message there). Returns true when the procedure completed.
template <class Body, class OnFailure>
bool EndOnFailure(Body&& body, OnFailure&& onFailure) {
  std::string error;
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  std::forward<OnFailure>(onFailure)(error);
  return false;
}

}  // namespace plz::core
