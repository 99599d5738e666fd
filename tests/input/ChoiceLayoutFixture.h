/*
 * Runs the layout window against a headless backend and records what it does. The harness supplies
 * the state, services and main window; the constructor sets process 1 and design type 1, a plain
 * feed water, and replaces the next wizard steps with entries in one list of names. Tests change
 * the state where they need to, open the window, click, then read list indices, message numbers or
 * step names.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "input/ChoiceLayout.h"
#include "shell/FormNames.h"
#include "shell/Frm_ShowVessel.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "support/FeedWaterTable.h"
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
    StandInSteps(steps, {{shell::form::Frm_FeedWaTer, "FeedWaTer"},
                         {shell::form::Frm_CondAnaL, "CondAnaL"},
                         {shell::form::frm_ProjReFerenCe, "ProjReFerenCe"},
                         {shell::form::Frm_Eplating, "Eplating"},
                         {shell::form::Frm_PlantParam, "PlantParam"},
                         {shell::form::Frm_ExWaterQuality, "ExWaterQuality"}});
    // Recorded among the steps with its number appended, so reading the choices shows up in order
    // with the windows visited.
    h.ReadProcessChoices = [this](design::ChoiceStep step) {
      steps.push_back("ReadProcessChoices" + std::to_string(static_cast<int>(step)));
    };
    // A known size lets tests check positions measured from the centre, 6000 across.
    shell.Main().Move(0, 0, 12000, 9000);
    // A water that raises no question.
    feed[FeedValue::Fma] = "3";
    feed[FeedValue::MAlkalinity] = "2";
    feed[FeedValue::TotalAnions] = "4";
    feed[FeedValue::TotalCations] = "4";
    feed[FeedValue::TempC] = "20";
  }

  Frm_ChoiceLaYout& Open() {
    w.Show();
    return w;
  }
  // A user's click on an entry of a list.
  static void Click(ui::ListBox& list, int entry) { list.UserSelect(entry); }
  // Gives the index of the first set option, or -1 when none of the three is set.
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

  shell::Frm_ShowVessel& pictures = shell.ShowVessel();
  test::FeedWaterTable feedTable;
  // Members initialise in declaration order: feed and layout bind to feedTable and w to layout, so
  // each must stay below what it uses.
  std::map<FeedValue, std::string>& feed = feedTable.Values;
  ChoiceLayout layout{Context(), feedTable};
  Frm_ChoiceLaYout& w = layout.Window();

  std::vector<std::string> steps;
  std::map<int, bool>& navigation = services.Navigation;
};

}  // namespace plz::input
