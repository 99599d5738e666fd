#pragma once
#include "core/DesignState.h"

namespace plz::core {

// Marks the windows unloaded in its scope as unloaded by the program itself
// (RunState.ProgramUnload), so that they go without their questions; the earlier value comes
// back on every way out, an exception included.
class ProgramUnloadGuard {
 public:
  explicit ProgramUnloadGuard(RunState& run) : ProgramUnloadGuard(run.ProgramUnload) {}
  explicit ProgramUnloadGuard(Flag& flag) : flag_(flag), before_(flag) { flag_ = FlagTrue; }
  ~ProgramUnloadGuard() { flag_ = before_; }
  ProgramUnloadGuard(const ProgramUnloadGuard&) = delete;
  ProgramUnloadGuard& operator=(const ProgramUnloadGuard&) = delete;

 private:
  Flag& flag_;
  Flag before_;
};

}  // namespace plz::core
