/*
 * Checks the two-page results window of the cost evaluation: its captions in both unit systems,
 * the column headers that stay visible, the blinking of one column and the way out through Close
 * Project. The tests put their input into shared state (units, run state, evaluation) and into the
 * number of designs that the window asks for through CompareCount. That input has to be in place
 * before Open, since the window reads it while loading.
 */
#include <gtest/gtest.h>

#include "CostFixture.h"
#include "core/StoreRecords.h"
#include "cost/Frm_ResultEco.h"

namespace plz::cost {
namespace {

class CostResultsTest : public CostFixture {
 protected:
  CostResultsTest() {
    core::CurrencyTable t;
    t[0] = {0, "US Dollar", "USD", 1};
    t[1] = {1, "Euro", "EUR", 0.9};
    WriteCurrencies(t);
    // The handler reads count at the time of the call, so a test can change count and load the
    // window again without setting the handler anew.
    w.CompareCount = [this] { return count; };
  }
  // Loads the cost input window first and then the results, without showing either; the tests of
  // page 2 and of help call Show themselves.
  void Open() {
    windows.CostInput().Load();
    w.Load();
  }
  std::vector<bool> HeadersShown() const {
    std::vector<bool> v;
    for (int k = 0; k < CostColumns; ++k) v.push_back(w.Label1(k).Visible());
    return v;
  }
  Frm_ResultEco& w = windows.Results();
  int count = 2;
};

TEST_F(CostResultsTest, MetricCaptionsCarryTheCurrency) {
  Open();
  EXPECT_EQ(w.Caption(), "Comparative cost evaluation - Page 1");
  EXPECT_EQ(w.Label23(4).Caption(), "Total volume of Cation resin");
  EXPECT_EQ(w.Label22(4).Caption(), "liters");
  EXPECT_EQ(w.Label22(18).Caption(), "g/m3 DI");
  EXPECT_EQ(w.LblUnit(7).Caption(), "EUR");
  EXPECT_EQ(w.LblUnit(19).Caption(), "EUR");
  EXPECT_EQ(w.LblUnit(15).Caption(), "EUR/m3");
  EXPECT_EQ(w.LblUnit(2).Caption(), "tons");
  EXPECT_EQ(w.Label23(0).Caption(), "Total NaOH cost");
  EXPECT_EQ(w.LblPage2(19).Caption(), "One m3 DI water cost (net)");
  EXPECT_FALSE(w.FrPage2.Visible());
  EXPECT_FALSE(w.CmdClose.Visible());
}

TEST_F(CostResultsTest, UsCaptions) {
  state.UnitSystem.Metric = core::FlagFalse;
  core::SetUnitFactors(state.UnitSystem);
  Open();
  const std::pair<int, const char*> page1[] = {{4, "ft3"},  {5, "ft3"},  {8, "gpm"},   {9, "gals"},
                                               {11, "lbs"}, {13, "lbs"}, {16, "gals"}, {17, "lbs/thd.gals DI"}};
  for (const auto& [i, text] : page1) EXPECT_EQ(w.Label22(i).Caption(), text) << i;
  EXPECT_EQ(w.LblUnit(3).Caption(), "Thd.lbs");
  EXPECT_EQ(w.LblUnit(18).Caption(), "Thd.gals");
  EXPECT_EQ(w.LblUnit(15).Caption(), "EUR/Thd.gals");
  EXPECT_EQ(w.LblPage2(13).Caption(), "Regen.cost to 1,000 gals DI");
  EXPECT_EQ(w.LblPage2(19).Caption(), "1,000 gals DI water cost");
}

// One load of the window: the number of designs, whether data of an existing plant is given, and
// the headers and caption expected from them.
struct Headers {
  int designs;
  bool existing;
  std::vector<bool> shown;
  const char* caption;
};

TEST_F(CostResultsTest, HeadersOverNoDesignAreHidden) {
  // From two designs on, the visible headers are the designs plus one for the existing plant: 2
  // alone gives two, 2 with the plant three, 4 with the plant all five. A single design is the
  // exception: it shows all five headers and has a caption of its own.
  const Headers cases[] = {
      {1, false, {true, true, true, true, true}, "Cost Evaluation - Page 1"},
      {2, false, {true, true, false, false, false}, "Comparative cost evaluation - Page 1"},
      {2, true, {true, true, true, false, false}, "Comparative cost evaluation - Page 1"},
      {3, false, {true, true, true, false, false}, "Comparative cost evaluation - Page 1"},
      {4, false, {true, true, true, true, false}, "Comparative cost evaluation - Page 1"},
      {4, true, {true, true, true, true, true}, "Comparative cost evaluation - Page 1"},
      {5, false, {true, true, true, true, true}, "Comparative cost evaluation - Page 1"},
  };
  for (const Headers& c : cases) {
    count = c.designs;
    windows.Evaluation().ExistingInfoGiven = core::ToFlag(c.existing);
    state.RunState.ProgramUnload = core::FlagTrue;  // no Close Project on the way out
    w.Unload();
    // The flag is needed for the unload alone and is taken back before the next load, so that it
    // does not leak into the window under test.
    state.RunState.ProgramUnload = core::FlagFalse;
    Open();
    EXPECT_EQ(HeadersShown(), c.shown) << c.designs << (c.existing ? " with the plant in place" : "");
    EXPECT_EQ(w.Caption(), c.caption);
  }
}

TEST_F(CostResultsTest, PageTwoCompletesTheEvaluationAndTheCheapestColumnBlinks) {
  Open();
  w.Show();
  windows.Evaluation().Picking = core::FlagTrue;
  // Makes column 1 the one that blinks. Column 0 is checked after the tick as well, to show that
  // its header keeps its own colour.
  state.RunState.VesselSelect = 1;
  Answer("Comparative cost evaluation completed.");
  w.CmdPage.UserClick();
  EXPECT_EQ(w.Caption(), "Comparative cost evaluation - Page 2");
  EXPECT_EQ(w.CmdPage.Caption(), "Page 1");
  EXPECT_TRUE(w.FrPage2.Visible());
  EXPECT_TRUE(w.CmdClose.Visible());
  EXPECT_EQ(windows.Evaluation().Picking, core::FlagFalse);
  EXPECT_TRUE(core::IsSet(state.RunState.ProjectSaved));
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::CostEvaluationDone), 1);
  // The first step: blue on white; then white on red with a red cost cell, every 600 ms.
  EXPECT_EQ(w.Label1(1).ForeColor(), ui::Rgb(0, 0, 255));
  EXPECT_EQ(w.Label1(1).BackColor(), ui::Rgb(255, 255, 255));
  EXPECT_EQ(w.Row(50)(1).ForeColor(), ui::Rgb(0, 0, 255));
  backend.Advance(600);
  EXPECT_EQ(w.Label1(1).ForeColor(), ui::Rgb(255, 255, 255));
  EXPECT_EQ(w.Label1(1).BackColor(), ui::Rgb(255, 0, 0));
  EXPECT_EQ(w.Row(50)(1).ForeColor(), ui::Rgb(255, 0, 0));
  EXPECT_EQ(w.Label1(0).ForeColor(), ui::Rgb(128, 0, 0));

  // Back to page 1: the timer goes on; page 2 again shows the message again.
  w.CmdPage.UserClick();
  EXPECT_FALSE(w.FrPage2.Visible());
  EXPECT_FALSE(w.CmdClose.Visible());
  EXPECT_EQ(w.Timer1.Interval(), 600);
  // The reply given earlier was used up by the first turn to page 2, so the second turn needs one
  // of its own.
  Answer("Comparative cost evaluation completed.");
  w.CmdPage.UserClick();

  // Closing stops the timer and runs Close Project.
  w.CmdClose.UserClick();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(services.CloseProjectCalls, 1);
  EXPECT_EQ(message.Number, 0);
}

TEST_F(CostResultsTest, HelpOpensTheCostTopicOnlyWhileHelpIsEnabled) {
  Open();
  w.Show();
  bool enabled = false;
  // The handler captures enabled by reference, so the same click can be tried before and after the
  // switch; the single topic at the end shows that the first click left nothing behind.
  services.HelpEnabled = [&] { return enabled; };
  w.CmdAbout.UserClick();
  EXPECT_TRUE(services.HelpTopics.empty());
  enabled = true;
  w.CmdAbout.UserClick();
  EXPECT_EQ(services.HelpTopics, (std::vector<int>{282}));
}

}  // namespace
}  // namespace plz::cost
