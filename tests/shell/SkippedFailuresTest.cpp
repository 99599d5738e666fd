/*
 * Checks which errors a guarded step may hide and which must still fail a test. Steps run under
 * StepGuard or SkipOnFailure, which record what went wrong in the application's skip list. For
 * errors that point to a mistake in the code, such as a misspelt control name, the headless
 * backend also reports a failure and a ScriptFailure leaves the guard. The tests therefore compare
 * three things: the skip list, the reported failures and whether the exception came through.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Checked.h"
#include "core/FileError.h"
#include "core/GuardedStep.h"
#include "results/ResultBook.h"
#include "shell/Application.h"
#include "shell/Frm_MaiN.h"
#include "support/HeadlessUi.h"
#include "support/TempFolder.h"

namespace plz::test {
namespace {

// A small form with one control for each kind of error below. The label array runs from 0 to 2, so
// index 3 is the first one out of range.
class Frm_Probe : public ui::Form {
 public:
  explicit Frm_Probe(ui::Ui& ui) : Form(ui, "Frm_Probe") {}
  ui::TextBox& Txt = Add<ui::TextBox>("Txt");
  ui::PictureBox& Pic = Add<ui::PictureBox>("Pic");
  ui::ControlArray<ui::Label>& Lbl = AddArray<ui::Label>("Lbl", 0, 2);
};

// The members are public because the step lambdas reach them through a SkippedFailures reference,
// which a derived test class could not do with protected ones.
class SkippedFailures : public ::testing::Test {
 public:
  SkippedFailures() { ReportScriptFailures(*app.Headless()); }
  TempFolder tmp;
  results::ResultBook book;
  // Has to follow the folder and the book it is built from, and precede the two references taken
  // out of it.
  shell::Application app{{tmp / "plenzo", {}}, book};
  Frm_Probe& probe = app.Ui().AddForm<Frm_Probe>();
  shell::Frm_MaiN& main = app.Shell().Main();
};

// The headless test of a guard: a misspelt name inside the guarded steps fails the running
// test with the name, while the division by zero before it is skipped and recorded.
TEST_F(SkippedFailures, AMisspeltControlNameFailsTheTestADivisionByZeroIsSkipped) {
  core::StepGuard steps(main.Skips());
  double ratio = 1;
  bool reached = false;
  // Catches the failure the backend adds to the running test and passes only if there is exactly
  // one and its text contains the name.
  EXPECT_NONFATAL_FAILURE(
      {
        try {
          // The division throws before the assignment, so ratio keeps its 1, and the guard lets
          // the next line run.
          steps.Run([&] { ratio = core::CheckedDiv(1, 0); });
          reached = true;
          steps.Run([&] { main.Mnu("mnuFiel").SetEnabled(false); });
        } catch (const ui::ScriptFailure&) {
        }
      },
      "mnuFiel");
  EXPECT_TRUE(reached);
  EXPECT_EQ(ratio, 1);
  // Both steps are recorded, also the one whose exception left the guard.
  ASSERT_EQ(app.Skips().Skipped().size(), 2u);
  const core::SkippedStep& division = app.Skips().Skipped()[0];
  EXPECT_EQ(division.Kind, core::SkipKind::Calculation);
  EXPECT_EQ(division.What, core::kDivisionByZero);
  EXPECT_NE(division.Where.find("tests/shell/SkippedFailuresTest.cpp:"), std::string::npos) << division.Where;
  EXPECT_EQ(app.Skips().Skipped()[1].Number, 340);
  EXPECT_EQ(app.Headless()->Failures().size(), 1u);
}

TEST_F(SkippedFailures, WhatASkipHides) {
  struct Case {
    const char* what;
    std::function<void(SkippedFailures&)> step;
    core::SkipKind kind;
    bool fails;
  } cases[] = {
      {"a division by zero", [](SkippedFailures&) { core::CheckedDiv(2, 0); }, core::SkipKind::Calculation, false},
      {"a missing file", [](SkippedFailures&) { throw core::FileError("File not found: x.dfo"); }, core::SkipKind::File,
       false},
      {"a missing picture", [](SkippedFailures& t) { t.probe.Pic.SetPicture((t.tmp / "none.bmp").string()); },
       core::SkipKind::File, false},
      {"the focus on a hidden control", [](SkippedFailures& t) { t.probe.Txt.SetFocus(); }, core::SkipKind::Run, false},
      {"an element out of range", [](SkippedFailures& t) { t.probe.Lbl(3).SetCaption("x"); }, core::SkipKind::Run,
       true},
      {"a misspelt menu", [](SkippedFailures& t) { t.main.Mnu("mnuHlep"); }, core::SkipKind::Run, true},
      {"an error the platform does not have", [](SkippedFailures&) { throw std::out_of_range("vector"); },
       core::SkipKind::Run, true},
  };
  std::vector<std::string> failures;
  // Replaces the fixture's handler, so that expected failures are collected here and do not fail
  // this test.
  app.Headless()->OnFailure([&](const std::string& text) { failures.push_back(text); });
  for (const Case& c : cases) {
    failures.clear();
    bool failed = false;
    try {
      // An ordinary skip returns false. In the cases marked as failing, ScriptFailure is thrown
      // first, so this check is never completed and the catch below notes it.
      EXPECT_FALSE(core::SkipOnFailure(probe.Skips(), [&] { c.step(*this); })) << c.what;
    } catch (const ui::ScriptFailure&) {
      failed = true;
    }
    EXPECT_EQ(failed, c.fails) << c.what;
    EXPECT_EQ(failures.size(), c.fails ? 1u : 0u) << c.what;
    ASSERT_FALSE(app.Skips().Skipped().empty());
    EXPECT_EQ(app.Skips().Skipped().back().Kind, c.kind) << c.what;
  }
  // One record per case: nothing is recorded twice, and nothing is lost when the exception gets
  // through.
  EXPECT_EQ(app.Skips().Count(), std::size(cases));
}

TEST_F(SkippedFailures, AnExpectedSkipPasses) {
  // Has to be announced before the step. The same misspelling that failed the first test is then a
  // plain skip, with no exception and no reported failure.
  app.Headless()->ExpectSkip("mnuFiel");
  EXPECT_FALSE(core::SkipOnFailure(main.Skips(), [&] { main.Mnu("mnuFiel"); }));
  EXPECT_TRUE(app.Headless()->Failures().empty());
}

}  // namespace
}  // namespace plz::test
