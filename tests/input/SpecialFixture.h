#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/NumberText.h"
#include "input/SpecialInputs.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The special-process input windows headless on a shell, with the unit system and process of
// each test.
class SpecialFixture : public ::testing::Test, public test::ShellHarness {
 protected:
  SpecialFixture() {
    test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    core::SetUnitFactors(state.UnitSystem);
  }
  void Units(bool metric) {
    state.UnitSystem.Metric = metric ? core::FlagTrue : core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }
  void Project(std::int16_t process, std::int16_t designType, bool metric) {
    state.RunState.ProcessCode = process;
    state.RunState.DesignType = designType;
    Units(metric);
  }
  // Answers the next message box; test::MessageNumbers tells which boxes were shown.
  void Answer(int answer = ui::mb::OK) { backend.AnswerMessageBox(answer); }

  // The make-up water analysis the plating window reads.
  struct FakeFeed : water::FeedWaterReading {
    std::map<water::FeedValue, std::string> Values;
    std::string Text(water::FeedValue v) const override {
      const auto it = Values.find(v);
      return it == Values.end() ? std::string() : it->second;
    }
    double Value(water::FeedValue v) const override { return core::ParseNumber(Text(v), {}); }
    bool IsMixture() const override { return false; }
  };
  FakeFeed feed;
  SpecialInputs special{Context(), feed};
};

}  // namespace plz::input
