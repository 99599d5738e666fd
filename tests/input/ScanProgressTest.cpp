#include <gtest/gtest.h>

#include "core/Codes.h"
#include "input/duobed/Frm_ScanDuoBed.h"
#include "support/ShellHarness.h"

namespace plz::input {
namespace {

class ScanProgress : public ::testing::Test, protected test::ShellHarness {
 protected:
  Frm_ScanDuoBed& w = ui.AddForm<Frm_ScanDuoBed>(services, state.RunState);
};

// On given vessels the bar shows activity: it follows the clock, one step a tick, and starts
// again after its maximum.
TEST_F(ScanProgress, TheBarFollowsTheClockAndStartsAgainAtItsEnd) {
  struct Case {
    const char* what;
    int select;
    double max;
    int interval;
  } cases[] = {{"automatic vessel choice", 1, 300, 800}, {"given vessels", 0, 90, 500}};
  for (const Case& c : cases) {
    state.RunState.DesignType = core::design_type::NewPlantCustomVessels;
    state.RunState.CustomVesselMode = 1;
    state.RunState.VesselSelect = static_cast<std::int16_t>(c.select);
    w.Open("Scanning for vessel selection");
    w.Show();
    EXPECT_TRUE(w.ProgressBar1.Visible()) << c.what;
    EXPECT_FALSE(w.Frame1.Visible()) << c.what;
    EXPECT_EQ(w.Label5.Visible(), c.select == 1) << c.what;
    EXPECT_EQ(w.ProgressBar1.Max(), c.max) << c.what;
    EXPECT_EQ(w.ProgressBar1.Value(), 0) << c.what;
    backend.Advance(c.interval - 1);
    EXPECT_EQ(w.ProgressBar1.Value(), 0) << c.what;
    backend.Advance(1);
    EXPECT_EQ(w.ProgressBar1.Value(), 1) << c.what;
    backend.Advance(static_cast<std::int64_t>(c.interval) * 9);
    EXPECT_EQ(w.ProgressBar1.Value(), 10) << c.what;
    // Up to the maximum, then back to the start.
    backend.Advance(static_cast<std::int64_t>(c.interval) * (static_cast<int>(c.max) - 10));
    EXPECT_EQ(w.ProgressBar1.Value(), w.ProgressBar1.Min()) << c.what;
    backend.Advance(c.interval);
    EXPECT_EQ(w.ProgressBar1.Value(), 1) << c.what;
    w.Close();
    EXPECT_FALSE(w.Loaded());
    // A closed window no longer ticks, and a new one starts from the beginning.
    w.Open("again");
    EXPECT_EQ(w.ProgressBar1.Value(), 0) << c.what;
    w.Close();
  }
}

TEST_F(ScanProgress, ANewPlantShowsTheStepBoxesWithoutABar) {
  state.RunState.DesignType = core::design_type::NewPlant;
  w.Open("Running Cation resins evaluation");
  EXPECT_FALSE(w.ProgressBar1.Visible());
  EXPECT_TRUE(w.Frame1.Visible());
  EXPECT_FALSE(w.Timer1.Enabled());
  EXPECT_EQ(w.Caption(), "Running Cation resins evaluation");
  w.Close();
}

}  // namespace
}  // namespace plz::input
