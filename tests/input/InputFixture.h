#pragma once
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "input/InputWindows.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "support/HeadlessUi.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::input {

// The custom-vessel windows headless, with the message routine they show messages through and
// hooks that stand for the resin models and the design records.
class InputFixture : public ::testing::Test {
 protected:
  InputFixture() {
    test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    core::SetUnitFactors(state.UnitSystem);
    auto& hooks = windows.Hooks();
    hooks.ResinPressureDropLimit = [this](ResinDpLimit which) -> std::optional<double> {
      const auto it = limits.find(which);
      if (it == limits.end()) return std::nullopt;
      return it->second;
    };
    hooks.Diameters = [this] { return diameters; };
    hooks.ExternalVessels = [this] { return external; };
    hooks.HelpMenuEnabled = [this] { return helpEnabled; };
    hooks.OpenHelp = [this](int topic) { helpTopics.push_back(topic); };
    hooks.EnableNavigation = [this](int button, bool enabled) { navigation[button] = enabled; };
  }
  void UseUsUnits() {
    state.UnitSystem.Metric = core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }
  void WriteDefault(std::int16_t record, double value, bool metric = true) {
    std::vector<double> table(core::WorkingStores::DefaultRecordCount, 0.0);
    table[static_cast<std::size_t>(record - 1)] = value;
    stores.WriteDefaultTable(metric, table);
  }

  test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  shell::Message message;
  shell::MessageInputs inputs{state, stores};
  shell::Frm_YesNo& dialog = ui.AddForm<shell::Frm_YesNo>(message);
  shell::MessageRoutine routine{ui, message, inputs, dialog, stores, folder.Path()};
  InputWindows windows{ui, state, stores, routine, inputs};

  std::map<ResinDpLimit, double> limits;
  DesignDiameters diameters;
  ExternalVesselSizes external;
  bool helpEnabled = true;
  std::vector<int> helpTopics;
  std::map<int, bool> navigation;
};

}  // namespace plz::input
