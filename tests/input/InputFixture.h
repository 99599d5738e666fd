/*
 * Sets up the InputWindows for tests and answers their queries from plain members of the fixture.
 * A test assigns limits, diameters, external or helpEnabled, and since the hooks capture the
 * fixture and read those members when called, a change made after construction still reaches the
 * windows. Stored defaults go through WriteDefault instead, and the unit factors follow the metric
 * flag.
 */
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
#include "support/ShellHarness.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::input {

// The custom-vessel windows headless, with the message routine they show messages through and
// hooks that stand for the resin models and the design records.
class InputFixture : public ::testing::Test, public test::ShellHarness {
 protected:
  InputFixture() {
    test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    core::SetUnitFactors(state.UnitSystem);
    auto& hooks = windows.Hooks();
    hooks.ResinPressureDropLimit = [this](ResinDpLimit which) -> std::optional<double> {
      const auto it = limits.find(which);
      // A limit the test hasn't entered comes back as absent, not as 0, so an empty map means no
      // limit for any kind.
      if (it == limits.end()) return std::nullopt;
      return it->second;
    };
    hooks.Diameters = [this] { return diameters; };
    hooks.ExternalVessels = [this] { return external; };
    services.HelpEnabled = [this] { return helpEnabled; };
  }
  void UseUsUnits() {
    state.UnitSystem.Metric = core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }
  void WriteDefault(std::int16_t record, double value, bool metric = true) {
    std::vector<double> table(core::WorkingStores::DefaultRecordCount, 0.0);
    // Records count from 1, so record 1 fills table[0]; every other record is written as 0.
    table[static_cast<std::size_t>(record - 1)] = value;
    stores.WriteDefaultTable(metric, table);
  }

  shell::MessageInputs& inputs = messageInputs;
  InputWindows windows{Context()};

  std::map<ResinDpLimit, double> limits;
  DesignDiameters diameters;
  ExternalVesselSizes external;
  bool helpEnabled = true;
  std::vector<int>& helpTopics = services.HelpTopics;
  std::map<int, bool>& navigation = services.Navigation;
};

}  // namespace plz::input
