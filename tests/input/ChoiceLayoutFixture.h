#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "input/ChoiceLayout.h"
#include "shell/Frm_ShowVessel.h"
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

// The layout window headless; the wizard steps it goes on to are recorded by name.
class ChoiceLayoutFixture : public ::testing::Test, public test::ShellHarness {
 protected:
  ChoiceLayoutFixture() {
    test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    core::SetUnitFactors(state.UnitSystem);
    ChoiceLayoutHooks& h = layout.Hooks();
    h.FeedWaterText = [this](LayoutFeed v) { return feed[v]; };
    auto record = [this](const char* step) { return [this, step] { steps.emplace_back(step); }; };
    h.ShowFeedWater = record("FeedWaTer");
    h.ShowCondensateAnalysis = record("CondAnaL");
    h.ShowProjectReference = record("ProjReFerenCe");
    h.ShowElectroPlating = record("Eplating");
    h.ShowPlantParam = record("PlantParam");
    h.ShowExWaterQuality = record("ExWaterQuality");
    h.ReadProcessChoices = [this](int mode) { steps.push_back("ReadProcessChoices" + std::to_string(mode)); };
    h.EnableNavigation = [this](int button, bool enabled) { navigation[button] = enabled; };
    h.MainWindowRect = [] { return ui::Rect{0, 0, 12000, 9000}; };
    // A water that raises no question.
    feed[LayoutFeed::Fma] = "3";
    feed[LayoutFeed::MAlkalinity] = "2";
    feed[LayoutFeed::TotalAnions] = "4";
    feed[LayoutFeed::TotalCations] = "4";
    feed[LayoutFeed::TempC] = "20";
  }

  Frm_ChoiceLaYout& Open() {
    w.Show();
    return w;
  }
  // A user's click on an entry of a list.
  static void Click(ui::ListBox& list, int entry) { list.UserSelect(entry); }
  int Scavenger() const {
    for (int k = 0; k <= 2; ++k) {
      if (w.Option4(k).Value()) return k;
    }
    return -1;
  }
  // The numbered message boxes shown, by the number that ends their titles.
  std::vector<int> Messages() const { return test::MessageNumbers(backend); }
  std::string LastPrompt() const {
    return backend.MessageBoxes().empty() ? std::string() : backend.MessageBoxes().back().Request.Prompt;
  }

  shell::Frm_ShowVessel& pictures = ui.AddForm<shell::Frm_ShowVessel>();
  ChoiceLayout layout{ui, state, routine, messageInputs, pictures};
  Frm_ChoiceLaYout& w = layout.Window();

  std::map<LayoutFeed, std::string> feed;
  std::vector<std::string> steps;
  std::map<int, bool> navigation;
};

}  // namespace plz::input
