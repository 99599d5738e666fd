#pragma once
#include <exception>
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
