#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/FakeModels.h"
#include "design/ResinSlots.h"
#include "support/TempFolder.h"

namespace plz::design::test {

// A host that answers from scripts: the answers of the numbered messages in order (an unscripted
// question fails the test), the boxes the engineer confirms per exchanger code, the Ack of the
// anion warning window and custom diameters.
class FakeHost final : public DesignHost {
 public:
  std::string ShowMessage(int number, const std::string& = {}) override {
    messages.push_back(number);
    last = number;
    // A five-line dialog: its button from the script, none when nothing is scripted.
    lastDialog = 0;
    if (auto d = dialogs.find(number); d != dialogs.end() && !d->second.empty()) {
      lastDialog = d->second.front();
      if (d->second.size() > 1) d->second.pop_front();
    }
    auto it = answers.find(number);
    if (it == answers.end() || it->second.empty()) return "1";
    std::string a = it->second.front();
    if (it->second.size() > 1) it->second.pop_front();
    return a;
  }
  std::string ShowMessageQuoting(int number, const std::vector<std::pair<std::string, std::string>>& values) override {
    quoted[number] = values;
    return ShowMessage(number);
  }
  void ShowDesignParameters(DesignParameterDialog& dialog) override {
    shown.push_back(dialog);
    auto it = confirm.find(dialog.ExchangerCode);
    ASSERT_NE(it, confirm.end()) << "no boxes scripted for " << dialog.ExchangerCode;
    it->second(dialog);
  }
  bool ShowWindow(std::string_view, bool) override { return false; }
  void DoEvents() override {}
  void SetBusy(bool) override {}
  std::int16_t ShowAnionWarning(const AnionWarning& w) override {
    warnings.push_back(w);
    return warningAck;
  }
  bool KeepSameData() const override { return keepSameData; }
  int LastMessageNumber() const override { return last; }
  std::int16_t DialogAnswer() const override { return lastDialog; }
  std::optional<double> CustomStageDiameter(int stage) const override {
    auto it = diameters.find(stage);
    if (it == diameters.end()) return std::nullopt;
    return it->second;
  }

  std::map<int, std::deque<std::string>> answers;   // message number -> answers in turn
  std::map<int, std::deque<std::int16_t>> dialogs;  // message number -> dialog buttons in turn
  std::int16_t lastDialog = 0;
  std::map<std::string, std::function<void(DesignParameterDialog&)>> confirm;
  std::vector<int> messages;
  // The values each message quoted last, by name.
  std::map<int, std::vector<std::pair<std::string, std::string>>> quoted;
  std::vector<DesignParameterDialog> shown;
  std::vector<AnionWarning> warnings;
  std::int16_t warningAck = -1;
  bool keepSameData = false;
  int last = 0;
  std::map<int, double> diameters;
};

// A new plant with fake resin models in the slots it needs, metric at 20 deg C.
class SingleDesign : public ::testing::Test {
 protected:
  SingleDesign() {
    state.RunState.DesignType = 1;
    state.RunState.ProcessCode = 1;
    state.FeedWater.TempC = 20;
    core::SetUnitFactors(state.UnitSystem);
  }

  void SetMetric(bool metric) {
    state.UnitSystem.Metric = core::ToFlag(metric);
    core::SetUnitFactors(state.UnitSystem);
  }
  resins::ResinEnv Env() {
    resins::ResinEnv env;
    env.state = &state;
    env.stores = &stores;
    return env;
  }
  template <class Fake>
  Fake& Put(ResinSlot& slot) {
    auto model = std::make_unique<Fake>(Env());
    Fake& ref = *model;
    slot = ResinSlot(std::move(model));
    return ref;
  }
  std::int16_t Flag(std::int16_t record) { return stores.ReadWarnFlag(record); }
  double Regen(std::int16_t record) { return stores.ReadRegenValue(record); }

  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ResinSlots slots;
  DesignRecords records;
  FakeHost host;
  DesignContext ctx{state, stores, slots, records, host};
};

}  // namespace plz::design::test
