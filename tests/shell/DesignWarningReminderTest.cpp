/*
 * Sets warning flags in the working stores and checks which texts DesignWarningReminder collects
 * from them, for the modal window after a calculation and for the printed report.
 * CollectDesignWarnings takes a kind from 1 to 4, gathers the texts of that kind and shows them
 * unless printing is on. Showing empties the list but leaves the WarningsCollected flag set, and
 * the report paths depend on that flag. Modal answers must be scripted before the call that opens
 * the window.
 */
#include <gtest/gtest.h>

#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "shell/DesignWarningReminder.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::shell {
namespace {

// The members depend on each other in declaration order: stores use folder and state, ui uses
// backend, and reminder uses stores, state and window. Reordering them would hand out references
// to objects not yet built.
class DesignWarningReminderTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  Frm_WarNingReMinder& window = ui.AddForm<Frm_WarNingReMinder>();
  bool printing = false;
  // The resin lookup answers 40.0 for Wac and throws for every other resin, which lets one test
  // provoke a missing model. Printing is read through a callback, so a test can switch it at any
  // time.
  DesignWarningReminder reminder{stores, state, window,
                                 [](core::WarningResin r) {
                                   if (r == core::WarningResin::Wac) return 40.0;
                                   throw core::CalcError("no model");
                                 },
                                 [this] { return printing; }};
  std::vector<std::string> shown;

  // Queues one scripted step for each expected text. The caption is stored before OK is clicked,
  // because the click moves on to the next text or closes the window.
  void AcknowledgeEach(int count) {
    for (int i = 0; i < count; ++i)
      backend.WhenModal("Frm_WarNingReMinder", [this] {
        shown.push_back(window.LblWarning.Caption());
        window.CmdOK.UserClick();
      });
  }
};

TEST_F(DesignWarningReminderTest, EachKindShowsItsTextsOneByOne) {
  state.RunState.ProcessCode = 1;
  stores.WriteWarnFlag(core::StoWarn::WacFlowRateHigh, 1);
  stores.WriteWarnFlag(core::StoWarn::SacHeightLow, 1);
  // The value selects the text: 4 yields the warning about step 2.
  stores.WriteWarnFlag(core::StoWarn::SulfuricContactState, 4);
  stores.WriteWarnFlag(core::StoWarn::MbPressureDropHigh, 1);

  // Each kind has one flag set here, so one scripted OK per call is enough.
  AcknowledgeEach(1);
  reminder.CollectDesignWarnings(1);
  AcknowledgeEach(1);
  reminder.CollectDesignWarnings(2);
  AcknowledgeEach(1);
  reminder.CollectDesignWarnings(3);
  AcknowledgeEach(1);
  reminder.CollectDesignWarnings(4);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Specific flow rate through WAC above 40 Bv/h ! It is strongly advisable to modify the design !",
                       "Strong Acid Cation resin height below recommended minimum!",
                       "Sulfuric acid contact time of step 2 too short!... Regeneration steps review strongly "
                       "recommended.",
                       "Pressure drop through mixed bed above maximum recommended value !"}));
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::WarningsCollected), 1);
  EXPECT_EQ(reminder.Reminder().Count(), 0);
  // No step left over means the window opened for all four calls.
  EXPECT_EQ(backend.PendingSteps(), 0u);
}

TEST_F(DesignWarningReminderTest, SeveralTextsStepThroughTheWindow) {
  stores.WriteWarnFlag(core::StoWarn::SacHeightLow, 1);
  stores.WriteWarnFlag(core::StoWarn::WbaHeightLow, 1);
  std::vector<std::string> counts;
  for (int i = 0; i < 2; ++i)
    backend.WhenModal("Frm_WarNingReMinder", [&] {
      // The counter is read while the window is open; after the second OK it is unloaded.
      counts.push_back(window.LblCount.Caption());
      window.CmdOK.UserClick();
    });
  reminder.CollectDesignWarnings(2);
  EXPECT_EQ(counts, (std::vector<std::string>{"Warning 1 of 2", "Warning 2 of 2"}));
  EXPECT_FALSE(window.Loaded());
}

TEST_F(DesignWarningReminderTest, WhilePrintingTheListGrowsAndNothingShows) {
  printing = true;
  stores.WriteWarnFlag(core::StoWarn::SacHeightLow, 1);
  stores.WriteWarnFlag(core::StoWarn::SulfuricContactState, 1);
  // Four kinds are collected but two flags are set, so the list holds two texts. No modal step is
  // scripted, since the window must stay closed while printing.
  for (std::int16_t kind = 1; kind <= 4; ++kind) reminder.CollectDesignWarnings(kind);
  EXPECT_EQ(reminder.Reminder().Count(), 2);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::WarningsCollected), 1);
}

TEST_F(DesignWarningReminderTest, TheReportCollectsAllKindsAgain) {
  stores.WriteWarnFlag(core::StoWarn::SacHeightLow, 1);
  stores.WriteWarnFlag(core::StoWarn::MbPressureDropHigh, 1);
  std::vector<std::string> printed;
  reminder.CollectForReport([&](const std::vector<std::string>& texts) { printed = texts; });
  EXPECT_TRUE(printed.empty());  // nothing collected after the calculation: no report

  AcknowledgeEach(1);
  reminder.CollectDesignWarnings(2);
  // With printing on, the report can collect again without opening the modal window, for which no
  // further step is queued.
  printing = true;
  // The leftover text must be replaced by the fresh collection, not printed in front of it.
  reminder.Reminder().Texts = {"stale"};
  reminder.CollectForReport([&](const std::vector<std::string>& texts) { printed = texts; });
  // The mixed bed text is printed although only kind 2 was collected before: the report goes
  // through all kinds itself.
  EXPECT_EQ(printed, (std::vector<std::string>{"Strong Acid Cation resin height below recommended minimum!",
                                               "Pressure drop through mixed bed above maximum recommended value !"}));
}

// The report's page count: the texts the report will print, before it collects them; counting
// neither shows the reminder nor changes the list.
TEST_F(DesignWarningReminderTest, TheReportCountIsWhatTheReportWillPrint) {
  stores.WriteWarnFlag(core::StoWarn::SacHeightLow, 1);
  stores.WriteWarnFlag(core::StoWarn::SulfuricContactState, 1);
  EXPECT_EQ(reminder.ReportCount(), 0);  // nothing collected after the calculation
  AcknowledgeEach(1);
  reminder.CollectDesignWarnings(2);
  ASSERT_TRUE(reminder.Reminder().Texts.empty());  // emptied once shown
  // Two, although one text was shown: the count also covers the sulfuric contact flag, whose kind
  // was not collected yet.
  EXPECT_EQ(reminder.ReportCount(), 2);
  EXPECT_TRUE(reminder.Reminder().Texts.empty());
  EXPECT_FALSE(window.Loaded());
}

TEST_F(DesignWarningReminderTest, NothingSetLeavesTheCollectedFlag) {
  reminder.CollectDesignWarnings(2);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::WarningsCollected), 0);
}

TEST_F(DesignWarningReminderTest, AFlagWhoseResinModelIsMissingFails) {
  // This text needs a resin figure, and the fixture's lookup throws for any resin but Wac. The
  // error must reach the caller instead of dropping the warning.
  stores.WriteWarnFlag(core::StoWarn::SacFlowRateHigh, 2);
  EXPECT_THROW(reminder.CollectDesignWarnings(1), core::CalcError);
}

}  // namespace
}  // namespace plz::shell
