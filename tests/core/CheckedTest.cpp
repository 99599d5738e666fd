/*
 * Checks the arithmetic wrappers that throw CalcError where plain floating-point code would carry
 * on with an infinity or a NaN, and the guards that decide what happens to such a throw. A guard
 * either skips the failing step and records it in a SkipLog, or ends the whole procedure and hands
 * over the message. The wrappers are tested first, because the guard tests use them to provoke
 * failures. The last tests cover closing steps, where a second failure can arise while a first is
 * already leaving the scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/Checked.h"
#include "core/FileError.h"
#include "core/GuardedStep.h"

namespace c = plz::core;

namespace {

// The operation is stored as a callable so that it runs, and throws, inside the loop's try block
// and not while the table is being built.
struct FailCase {
  const char* name;
  std::function<double()> op;
  const char* error;
};

}  // namespace

TEST(Checked, FailuresRaiseCalcErrorWithThePlatformText) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Some errors are easy to mistake: 0/0 reports overflow, while 1/0 and -1/0 report division by
  // zero. Conversions and mod round before they check, so 32767.5 becomes 32768 and overflows an
  // int16, and a divisor of 0.4 becomes 0.
  const FailCase cases[] = {
      {"1/0", [] { return c::CheckedDiv(1, 0); }, c::kDivisionByZero},
      {"-1/0", [] { return c::CheckedDiv(-1, 0); }, c::kDivisionByZero},
      {"0/0", [] { return c::CheckedDiv(0, 0); }, c::kOverflow},
      {"huge/tiny", [] { return c::CheckedDiv(1e300, 1e-300); }, c::kOverflow},
      {"log 0", [] { return c::CheckedLog(0); }, c::kInvalidArgument},
      {"log -1", [] { return c::CheckedLog(-1); }, c::kInvalidArgument},
      {"log10 0", [] { return c::CheckedLog10(0); }, c::kInvalidArgument},
      {"log10 -5", [] { return c::CheckedLog10(-5); }, c::kInvalidArgument},
      {"sqrt -1e-9", [] { return c::CheckedSqrt(-1e-9); }, c::kInvalidArgument},
      {"exp 710", [] { return c::CheckedExp(710); }, c::kOverflow},
      {"0^-1", [] { return c::CheckedPow(0, -1); }, c::kDivisionByZero},
      {"-8^(1/3)", [] { return c::CheckedPow(-8, 1.0 / 3); }, c::kInvalidArgument},
      {"10^400", [] { return c::CheckedPow(10, 400); }, c::kOverflow},
      {"int16 32767.5", [] { return c::ToInt16(32767.5); }, c::kOverflow},
      {"int16 -32769", [] { return c::ToInt16(-32769); }, c::kOverflow},
      {"int32 2^31", [] { return c::ToInt32(2147483648.0); }, c::kOverflow},
      {"single 1e39", [] { return c::ToSingle(1e39); }, c::kOverflow},
      {"mod by 0.4", [] { return c::CheckedMod(5, 0.4); }, c::kDivisionByZero},
      {"inf", [inf] { return c::Checked(inf); }, c::kOverflow},
      {"nan", [nan] { return c::Checked(nan); }, c::kInvalidArgument},
      // The powers 0 and 1 still check their base.
      {"nan^0", [nan] { return c::CheckedPow(nan, 0); }, c::kInvalidArgument},
      {"inf^0", [inf] { return c::CheckedPow(inf, 0); }, c::kOverflow},
      {"nan^1", [nan] { return c::CheckedPow(nan, 1); }, c::kInvalidArgument},
      {"-inf^1", [inf] { return c::CheckedPow(-inf, 1); }, c::kOverflow},
      {"2^nan", [nan] { return c::CheckedPow(2, nan); }, c::kInvalidArgument},
      {"log nan", [nan] { return c::CheckedLog(nan); }, c::kInvalidArgument},
      {"sqrt of nan", [nan] { return c::CheckedSqrt(nan); }, c::kInvalidArgument},
  };
  for (const auto& k : cases) {
    try {
      const double v = k.op();
      // Reached only when nothing was thrown; an exception of another type is not caught here and
      // fails the test through the framework.
      ADD_FAILURE() << k.name << " gave " << v;
    } catch (const c::CalcError& e) {
      EXPECT_EQ(std::string(e.what()), k.error) << k.name;
    }
  }
}

TEST(Checked, ValidArgumentsGiveTheUsualResults) {
  EXPECT_DOUBLE_EQ(c::CheckedDiv(1, 4), 0.25);
  EXPECT_DOUBLE_EQ(c::CheckedLog(std::exp(2.0)), 2.0);
  EXPECT_DOUBLE_EQ(c::CheckedLog10(1000), 3.0);
  EXPECT_DOUBLE_EQ(c::CheckedSqrt(0), 0.0);
  EXPECT_DOUBLE_EQ(c::CheckedExp(-800), 0.0);  // underflow is no error
  EXPECT_DOUBLE_EQ(c::CheckedPow(-2, 3), -8.0);
  EXPECT_DOUBLE_EQ(c::CheckedPow(0, 0), 1.0);
  EXPECT_DOUBLE_EQ(c::CheckedPow(2, 0.5), std::sqrt(2.0));
  // The powers 0 and 1 are exact, as the library gives them.
  for (double x : {-3.7, -0.0, 0.0, 1e-310, 0.1, 123456.789, 1e308}) {
    EXPECT_EQ(c::CheckedPow(x, 0), std::pow(x, 0.0)) << x;
    EXPECT_EQ(c::CheckedPow(x, 1), std::pow(x, 1.0)) << x;
    // The equality checks above take -0.0 and 0.0 as equal, so the sign bit is compared separately
    // to show that -0.0 keeps its sign.
    EXPECT_EQ(std::signbit(c::CheckedPow(x, 1)), std::signbit(x)) << x;
  }
  EXPECT_FLOAT_EQ(c::ToSingle(264.0), 264.0f);
}

TEST(Checked, IntegerConversionRoundsHalvesToEven) {
  // Range is judged after rounding: -32768.4 becomes -32768 and 32767.4 becomes 32767, both still
  // valid for an int16. All inputs stay within that range because the loop passes each one to both
  // conversions.
  const struct {
    double in;
    int out;
  } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},           {-0.5, 0},        {-1.5, -2},
               {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-32768.4, -32768}, {32767.4, 32767}, {0, 0}};
  for (const auto& k : cases) {
    EXPECT_EQ(c::ToInt16(k.in), k.out) << k.in;
    EXPECT_EQ(c::ToInt32(k.in), k.out) << k.in;
  }
  // The lowest int is written as a difference because 2147483648 does not fit an int, so negating
  // that literal would give a wider type.
  EXPECT_EQ(c::ToInt32(-2147483648.4), -2147483647 - 1);
  // Doubles of this size have no fractional part, so rounding must return the value unchanged and
  // not pass it through a narrower integer.
  EXPECT_DOUBLE_EQ(c::RoundHalfEven(1e17), 1e17);
  EXPECT_DOUBLE_EQ(c::RoundHalfAwayFromZero(-2.5), -3.0);
}

TEST(Checked, ModRoundsItsOperandsFirst) {
  // Rounding comes first, halves to even: 1562.5 becomes 1562, which leaves 12 after 62 * 25 =
  // 1550, and 10 mod 2.5 becomes 10 mod 2 = 0, where a divisor of 3 would leave 1. The result
  // takes the sign of the dividend. The last case has a quotient too large for an int, which makes
  // the built-in % undefined, yet 0 is expected.
  const struct {
    double a, b;
    int out;
  } cases[] = {{1548, 25, 23}, {1547.6, 25, 23}, {1562.5, 25, 12},      {-7, 3, -1},
               {7, -3, 1},     {10, 2.5, 0},     {-2147483648.0, -1, 0}};
  for (const auto& k : cases) EXPECT_EQ(c::CheckedMod(k.a, k.b), k.out) << k.a << " mod " << k.b;
}

TEST(GuardedStep, AFailingStepIsSkippedAndTheProcedureGoesOn) {
  c::SkipLog skips;
  c::StepGuard guard(skips);
  double a = 1, b = 2, d = 0;
  EXPECT_TRUE(guard.Run([&] { a = c::CheckedDiv(6, 3); }));
  // The division throws before the assignment takes place, so b still holds 2; the next step must
  // run all the same.
  EXPECT_FALSE(guard.Run([&] { b = c::CheckedDiv(6, d); }));
  EXPECT_TRUE(guard.Run([&] { d = 4; }));
  EXPECT_DOUBLE_EQ(a, 2);
  EXPECT_DOUBLE_EQ(b, 2);  // the failed step left it alone
  EXPECT_DOUBLE_EQ(d, 4);
  EXPECT_EQ(guard.Failures(), 1);
  EXPECT_EQ(guard.LastError(), c::kDivisionByZero);
  EXPECT_FALSE(c::SkipOnFailure(skips, [] { c::CheckedLog(0); }));
}

TEST(GuardedStep, EverySkipIsRecordedWithItsKindAndTheGuardsPlace) {
  c::SkipLog skips;
  c::StepGuard guard(skips);
  // The first guarded step must stay on the very next line, since its expected place is computed
  // from here; even a comment between the two breaks the test.
  const int line = __LINE__ + 1;
  guard.Run([] { c::CheckedDiv(1, 0); });
  guard.Run([] { throw c::FileError("File not found: Source1.txt"); });
  guard.Run([] { throw std::out_of_range("vector index"); });
  ASSERT_EQ(skips.Skipped().size(), 3u);
  const c::SkippedStep& first = skips.Skipped()[0];
  EXPECT_EQ(first.Kind, c::SkipKind::Calculation);
  EXPECT_EQ(first.What, c::kDivisionByZero);
  // rfind with start position 0 is a prefix test; the function name after the bracket is left open
  // because its spelling depends on the compiler.
  EXPECT_EQ(first.Where.rfind("tests/core/CheckedTest.cpp:" + std::to_string(line) + " (", 0), 0u) << first.Where;
  EXPECT_EQ(skips.Skipped()[1].Kind, c::SkipKind::File);
  EXPECT_EQ(skips.Skipped()[2].Kind, c::SkipKind::Run);

  // A long run of failing steps keeps the latest and counts them all.
  for (std::size_t k = 0; k < c::SkipLog::kMaxKept + 5; ++k) guard.Run([] { c::CheckedLog(0); });
  EXPECT_EQ(skips.Skipped().size(), c::SkipLog::kMaxKept);
  // Three skips from above plus kMaxKept + 5 from the loop make kMaxKept + 8, although the log
  // holds only kMaxKept of them.
  EXPECT_EQ(skips.Count(), c::SkipLog::kMaxKept + 8);
}

// The place is cut at the project's folder, also when a folder above it is named src or tests.
TEST(GuardedStep, ThePlaceStartsAtTheProjectsFolder) {
  struct Case {
    const char* root;
    const char* compileDir;
    const char* file;
    const char* expected;
  };
  const char* inside = "/home/me/src/plenzo/build/test";
  // The relative names resolve against compileDir: from /home/me/src/plenzo/build/test, two steps
  // up reach the checkout. In the last case the root is a prefix of the path as text but not one
  // of its folders, so it must not match, and the cut falls at the last src or tests folder.
  const Case cases[] = {
      {"/home/me/src/plenzo", inside, "/home/me/src/plenzo/tests/core/CheckedTest.cpp", "tests/core/CheckedTest.cpp"},
      {"/home/me/src/plenzo/", inside, "/home/me/src/plenzo/src/core/Checked.cpp", "src/core/Checked.cpp"},
      {"/work/tests/plenzo", "", "/work/tests/plenzo/src/design/ModCalc_Reg.cpp", "src/design/ModCalc_Reg.cpp"},
      // Names relative to the compiler's folder: the build folder inside the checkout, or beside it.
      {"/home/me/src/plenzo", inside, "../../tests/core/CheckedTest.cpp", "tests/core/CheckedTest.cpp"},
      {"/home/me/src/plenzo", "/home/me/src/build", "../plenzo/src/core/Checked.cpp", "src/core/Checked.cpp"},
      // A file outside a known root, and no root: from the last top folder on.
      {"/elsewhere", "", "/home/me/src/plenzo/tests/core/CheckedTest.cpp", "tests/core/CheckedTest.cpp"},
      {"", "", "/opt/src/x/src/core/Checked.cpp", "src/core/Checked.cpp"},
      {"/home/me/src/plen", "", "/home/me/src/plenzo/src/core/Checked.cpp", "src/core/Checked.cpp"},
  };
  for (const Case& c : cases) {
    // The loop variable c does not get in the way of the namespace alias c, because a name before
    // :: is looked up among namespaces and types only.
    const auto where = c::SourceLocation::current(c.file, 12, "f");
    EXPECT_EQ(c::GuardLocation(where, c.root, c.compileDir), std::string(c.expected) + ":12 (f)")
        << c.root << " " << c.file;
  }
}

TEST(GuardedStep, AFailureEndsTheProcedureWithItsMessage) {
  std::string shown;
  int stepsDone = 0;
  const bool ok = c::EndOnFailure(
      [&] {
        ++stepsDone;
        c::CheckedSqrt(-1);
        ++stepsDone;
      },
      [&](const std::string& error) { shown = error; });
  EXPECT_FALSE(ok);
  // The count stays at 1 because the throw skips the second increment: here the rest of the
  // procedure is abandoned, unlike with StepGuard.
  EXPECT_EQ(stepsDone, 1);
  EXPECT_EQ(shown, c::kInvalidArgument);

  // Emptied so that a handler called by mistake on success would show up in the last check.
  shown.clear();
  EXPECT_TRUE(c::EndOnFailure([] {}, [&](const std::string& error) { shown = error; }));
  EXPECT_TRUE(shown.empty());
}

TEST(GuardedStep, AStepSkipsOnlyTheErrorItNames) {
  c::SkipLog skips;
  int done = 0;
  EXPECT_TRUE(c::SkipOn<c::CalcError>(skips, [&] { ++done; }));
  EXPECT_FALSE(c::SkipOn<c::CalcError>(skips, [&] {
    c::CheckedDiv(1, 0);
    ++done;
  }));
  EXPECT_EQ(done, 1);
  ASSERT_EQ(skips.Count(), 1u);
  EXPECT_EQ(skips.Skipped()[0].Kind, c::SkipKind::Calculation);
  EXPECT_THROW(c::SkipOn<c::CalcError>(skips, [] { throw std::out_of_range("index"); }), std::out_of_range);
  EXPECT_EQ(skips.Count(), 1u);  // another error is not the step's to skip
}

// The closing step of a scope runs however the scope ends; its own failure is recorded, never
// swallowed, and never takes the place of the failure that leaves the scope.
TEST(GuardedStep, AScopesClosingStepRunsAndRecordsItsFailure) {
  struct Case {
    const char* name;
    bool scopeFails;
    bool endFails;
  };
  const Case cases[] = {
      {"both complete", false, false},
      {"the closing step fails", false, true},
      {"the scope fails", true, false},
      {"both fail", true, true},
  };
  for (const Case& k : cases) {
    c::SkipLog skips;
    int closed = 0;
    auto scope = [&] {
      // The object needs a name: an unnamed temporary would be destroyed at the end of this
      // statement and run the closing step before the scope's own work.
      const c::ScopeEnd end(skips, [&] {
        ++closed;
        if (k.endFails) throw std::runtime_error("log not closed");
      });
      if (k.scopeFails) throw c::FileError("scope failed");
    };
    if (k.scopeFails) {
      // The two failures have different types, so when both occur this shows that the scope's
      // FileError comes out and not the closing step's runtime_error.
      EXPECT_THROW(scope(), c::FileError) << k.name;
    } else {
      EXPECT_NO_THROW(scope()) << k.name;
    }
    EXPECT_EQ(closed, 1) << k.name;
    // Stops the test on a wrong count, so that the index below never reaches into an empty log.
    ASSERT_EQ(skips.Count(), k.endFails ? 1u : 0u) << k.name;
    if (k.endFails) EXPECT_EQ(skips.Skipped()[0].What, "log not closed") << k.name;
  }
}

// A watcher that fails on a recorded skip (a test backend) is heard when the scope ends normally;
// while another failure leaves the scope, that failure goes on and the record stays.
TEST(GuardedStep, AWatcherThatFailsOnTheClosingStepIsHeardUnlessAFailureIsUnderWay) {
  c::SkipLog skips;
  skips.SetWatcher([](const std::exception&, c::SkippedStep&) { throw std::logic_error("unexpected skip"); });
  auto scope = [&](bool fails) {
    // The closing step runs during destruction. With scope(false) the watcher's logic_error has to
    // leave the destructor; with scope(true) the stack is already unwinding, and a second
    // exception escaping there would terminate the program.
    const c::ScopeEnd end(skips, [] { throw std::runtime_error("window not closed"); });
    if (fails) throw c::FileError("scope failed");
  };
  EXPECT_THROW(scope(false), std::logic_error);
  EXPECT_THROW(scope(true), c::FileError);
  // Both skips count although the watcher threw each time, so a failing watcher does not cost the
  // record.
  EXPECT_EQ(skips.Count(), 2u);
}
