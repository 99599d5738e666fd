#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ProgramUnloadGuard.h"

namespace plz::core::test {
namespace {

TEST(ProgramUnloadGuard, SetInsideAndRestoredOnEveryWayOut) {
  RunState run;
  {
    ProgramUnloadGuard unloading(run);
    EXPECT_EQ(run.ProgramUnload, FlagTrue);
  }
  EXPECT_EQ(run.ProgramUnload, FlagFalse);

  // An unload that throws leaves the flag as it was.
  EXPECT_THROW(
      {
        ProgramUnloadGuard unloading(run);
        throw std::runtime_error("unload failed");
      },
      std::runtime_error);
  EXPECT_EQ(run.ProgramUnload, FlagFalse);
}

TEST(ProgramUnloadGuard, NestedGuardKeepsTheOuterOne) {
  RunState run;
  {
    ProgramUnloadGuard outer(run);
    { ProgramUnloadGuard inner(run); }
    // The inner unload is over; the outer one is still running.
    EXPECT_EQ(run.ProgramUnload, FlagTrue);
  }
  EXPECT_EQ(run.ProgramUnload, FlagFalse);
}

}  // namespace
}  // namespace plz::core::test
