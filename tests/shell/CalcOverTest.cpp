/*
 * Shows the Frm_CalcOver window on a headless UI and checks its height, its hint text and its two
 * clickable labels. The harness supplies state, services and backend, and the window asks for
 * other forms through services.OnShowForm, which the test replaces to record the names.
 */
#include <gtest/gtest.h>

#include "core/Codes.h"
#include "shell/Frm_CalcOver.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"

namespace plz::shell {
namespace {

class CalcOverTest : public ::testing::Test, public test::ShellHarness {
 protected:
  CalcOverTest() { test::ReportScriptFailures(backend); }
  Frm_CalcOver& window = ui.AddForm<Frm_CalcOver>(state, services);
};

// Only the condensate-polishing design keeps the window tall enough for its hint.
TEST_F(CalcOverTest, TheCondensatePolishingHintShowsForProcess6Only) {
  for (int process : {core::process::CondensatePolishing, core::process::Demineralisation}) {
    state.RunState.ProcessCode = static_cast<std::int16_t>(process);
    // Read before Show, since showing is what shrinks the window to 5480 for the other process.
    const int designHeight = window.Height();
    window.Show();
    if (process == core::process::CondensatePolishing) {
      EXPECT_EQ(window.Height(), designHeight);
    } else {
      EXPECT_EQ(window.Height(), 5480);
    }
    EXPECT_EQ(window.Label1(11).Caption().rfind("For Condensate Polishing Plant designs", 0), 0u);
    window.Unload();
  }
}

TEST_F(CalcOverTest, TheDisplayLinkShowsTheOverviewAndClosesTheWindow) {
  std::vector<std::string> shown;
  // Must be set before the click, as the label reports the wanted form through this callback.
  services.OnShowForm = [&shown](std::string_view name) { shown.emplace_back(name); };
  window.Show();
  window.Label1(2).UserClick();
  EXPECT_TRUE(window.IsShown());
  // Label 2 left the window open; label 3 asks for Frm_ReSultShow and unloads it.
  window.Label1(3).UserClick();
  EXPECT_FALSE(window.Loaded());
  EXPECT_EQ(shown, (std::vector<std::string>{"Frm_ReSultShow"}));
}

}  // namespace
}  // namespace plz::shell
