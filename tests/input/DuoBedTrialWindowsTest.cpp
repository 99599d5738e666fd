#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/CationTrain.h"
#include "design/DesignContext.h"
#include "design/DuoBedWindows.h"
#include "design/GatheredInputs.h"
#include "design/TrainInputs.h"
#include "input/duobed/DuoBedTrialWindows.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

// The calculation's side: the real windows, every design question answered No.
class WindowHost final : public design::DesignHost {
 public:
  explicit WindowHost(design::DuoBedWindows& w) : windows_(w) {}
  std::string ShowMessage(int number, const std::string& = {}) override {
    messages.push_back(number);
    return "7";
  }
  void ShowDesignParameters(design::DesignParameterDialog&) override {}
  bool ShowWindow(std::string_view, bool) override { return false; }
  void DoEvents() override {}
  void SetBusy(bool) override {}
  bool KeepSameData() const override { return keepSameData; }
  design::DuoBedWindows* TrainWindows() override { return &windows_; }
  std::vector<int> messages;
  bool keepSameData = false;

 private:
  design::DuoBedWindows& windows_;
};

class DuoBedWindowsTest : public ::testing::Test, public test::ShellHarness {
 protected:
  DuoBedWindowsTest() {
    test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    core::SetUnitFactors(state.UnitSystem);
  }
  std::vector<int> Shown() const {
    std::vector<int> numbers;
    for (const auto& b : backend.MessageBoxes()) numbers.push_back(b.Request.Number);
    return numbers;
  }
  void Type(DuoBedTrialForm& w, const std::vector<std::string>& boxes) {
    for (int i = 0; i < 4; ++i) w.Text8(i).SetText(boxes[static_cast<std::size_t>(i)]);
  }

  DuoBedTrialWindows windows{Context()};
  WindowHost host{windows.Windows()};
  design::DesignContext ctx{state, stores, slots, records, host};
};

// The input checks of both windows: the numeric check stops at the first bad box; the range tests
// each give their message, in the window's order, with the focus in the last failing box.
TEST_F(DuoBedWindowsTest, InputChecks) {
  struct Case {
    bool anion;
    std::vector<std::string> boxes;
    std::vector<int> messages;
    int focus;
  };
  const Case cases[] = {
      {false, {"0.9", "0.9", "110", "25"}, {}, -1},
      {false, {"0.9", "", "110", "25"}, {core::Msg::InvalidNumber}, 1},
      {false,
       {"2", "0.9", "100", "0"},
       {core::Msg::RegenRatioBelow105, core::Msg::SafetyCoefficientOutOfRange, core::Msg::InputNotAccepted},
       3},
      {false,
       {"1.15", "1.149", "104.9", "25"},
       {core::Msg::RegenRatioBelow105, core::Msg::SafetyCoefficientOutOfRange},
       0},
      {true,
       {"2", "0", "100", "25"},
       {core::Msg::SafetyCoefficientOutOfRange, core::Msg::SafetyCoefficientOutOfRange,
        core::Msg::RegenRatioMinimumOrganics},
       2},
      {true, {"0.9", "0.9", "109", "25"}, {core::Msg::RegenRatioMinimumOrganics}, 2},
  };
  for (const Case& c : cases) {
    DuoBedTrialForm& w = c.anion ? static_cast<DuoBedTrialForm&>(windows.Anion()) : windows.Cation();
    w.Open(ctx);
    w.Show();
    Type(w, c.boxes);
    const std::size_t before = backend.MessageBoxes().size();
    for (std::size_t i = 0; i < c.messages.size(); ++i) backend.AnswerMessageBox(ui::mb::OK);
    w.Calc();
    const std::vector<int> all = Shown();
    EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(before), all.end()), c.messages) << c.boxes[2];
    if (c.focus >= 0) {
      EXPECT_EQ(w.ActiveControl(), &w.Text8(c.focus));
    }
    // Calc locks the boxes only when they passed.
    EXPECT_EQ(w.Text8(0).Locked(), c.messages.empty());
    w.Close();
  }
}

// Calc keeps the next trial's flow within 3 to 50 BV/h (US units: 0.375 to 6.25 gpm/ft3).
TEST_F(DuoBedWindowsTest, CalcBoundsTheFlow) {
  struct Case {
    bool metric;
    const char* typed;
    const char* after;
  };
  const Case cases[] = {
      {true, "2", "3"}, {true, "70", "50"}, {true, "25", "25"}, {false, "0.2", "0.375"}, {false, "7", "6.25"}};
  for (const Case& c : cases) {
    state.UnitSystem.Metric = core::ToFlag(c.metric);
    core::SetUnitFactors(state.UnitSystem);
    auto& w = windows.Cation();
    w.Open(ctx);
    w.Show();
    Type(w, {"0.9", "0.9", "110", c.typed});
    w.Calc();
    EXPECT_EQ(w.Text8(3).Text(), c.after);
    EXPECT_FALSE(w.CmdCalc.Enabled());
    w.Close();
  }
}

// OK stores both safety coefficients even when it refuses the entries, and completes only when
// they pass.
TEST_F(DuoBedWindowsTest, OkStoresTheCoefficients) {
  auto& w = windows.Cation();
  w.Open(ctx);
  w.Show();
  Type(w, {"0.8", "0.7", "100", "25"});
  backend.AnswerMessageBox(ui::mb::OK);
  w.Ok();
  EXPECT_FALSE(w.Complete());
  EXPECT_DOUBLE_EQ(stores.ReadRegenValue(core::StoRegVa::SacSafetyCoefficient), 0.8);
  EXPECT_DOUBLE_EQ(stores.ReadRegenValue(core::StoRegVa::WacSafetyCoefficient), 0.7);
  w.Text8(2).SetText("120");
  w.Ok();
  EXPECT_TRUE(w.Complete());
  EXPECT_FALSE(w.IsShown());
}

// An assisted cation design through the real window: five automatic trials, the engineer raises
// the ratio (the series restarts), then asks for a trial at 25 BV/h and accepts it.
TEST_F(DuoBedWindowsTest, AssistedCationTrialChangesTheRatioAndAccepts) {
  design::trains::Prepare({3, 3, 2, 1, true}, state, stores, slots, records);
  state.RunState.StartFolder = folder.Path();
  int turn = 0;
  auto& w = windows.Cation();
  std::vector<std::string> headers;
  auto step = [&] {
    ++turn;
    headers.push_back(w.Label5(5).Caption());
    if (turn == 1) {
      w.Text8(2).SetText("120");
      w.Text8(3).SetText("10");  // no own trial yet: the flow of the fifth
      w.CmdCalc.UserClick();
    } else if (turn == 2) {
      w.Text8(3).SetText("25");
      w.CmdCalc.UserClick();
    } else {
      w.CmdOk.UserClick();
    }
  };
  for (int i = 0; i < 3; ++i) backend.WhenModal("Frm_OptimDUC", step);
  design::DesignCationTrain(ctx, design::trains::Alone());
  EXPECT_EQ(turn, 3);
  EXPECT_EQ(headers[0], "10.0");  // the fifth automatic trial at 10 BV/h
  const auto& r = records.CationTrainDesign;
  EXPECT_DOUBLE_EQ(stores.ReadRegenValue(core::StoRegVa::CationRegenRatio), 120);
  EXPECT_DOUBLE_EQ(r.WacSpecificFlow, 25);
  EXPECT_DOUBLE_EQ(stores.ReadRegenValue(core::StoRegVa::LbcOptimBox3), 25);
  EXPECT_FALSE(w.Loaded());
  EXPECT_GT(r.WacVolume, 0);
}

}  // namespace
}  // namespace plz::input
