/*
 * Sets up a demineralisation design and drives the resin window through it without a screen. The
 * constructor fills the shared state and installs the hooks, so a test adjusts the state, calls
 * Open, selects grades, and then calls Continue or clicks Back. The results come back through the
 * recorded steps, the message numbers, the navigation map and the warn flags. State that
 * activation reads must be set before Open.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "input/ResinChoice.h"
#include "shell/FormNames.h"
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

// The resin selection window headless: a demineralisation line SAC + WBA + SBA on co-flow
// systems; the feed water is a stand-in and the steps it goes on to are recorded by name.
class ResinChoiceFixture : public ::testing::Test, public test::ShellHarness {
 protected:
  ResinChoiceFixture() {
    test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 3;
    state.PlantConfig.CationRegenSys = 2;
    state.PlantConfig.AnionRegenSys = 2;
    state.PlantConfig.CausticTemp = 15;
    state.PlantInput.DegasifierPos = core::degasifier::None;
    // The factors are derived from UnitSystem, so a test that changes Metric has to call this
    // again.
    core::SetUnitFactors(state.UnitSystem);
    ResinChoiceHooks& h = resin.Hooks();
    auto record = [this](const char* step) { return [this, step] { steps.emplace_back(step); }; };
    StandInSteps(steps, {{shell::form::Frm_ExWaterQuality, "ExWaterQuality"},
                         {shell::form::Frm_ChoiceLaYout, "ChoiceLayout"},
                         {shell::form::Frm_PlantParam, "PlantParam"},
                         {shell::form::Frm_ReGenPaRam, "ReGenPaRam"},
                         {shell::form::Frm_ChoicePolish, "ChoicePolish"},
                         {shell::form::Frm_FeedDaTaRvp, "FeedDaTaRvp"}});
    h.RunNewDesignCalculation = record("Calculation");
    h.StartCalcNew = record("StartCalcNew");
    // Runs when the window has its models built. Choosing "Orvane N2" writes 0 to flag 70, which
    // leaves option2(0) disabled; a grade missing from the tables leaves its flag as it was.
    h.ReadProcessChoices = [this](design::ChoiceStep) {
      ++reads;
      // Stand-in for the models' creation: the grades' ionic forms by the tables here.
      if (sodiumOffered.count(w.LstSAC.Text())) stores.WriteWarnFlag(69, sodiumOffered[w.LstSAC.Text()]);
      if (hydroxideOffered.count(w.LstSBA.Text())) stores.WriteWarnFlag(70, hydroxideOffered[w.LstSBA.Text()]);
    };
    services.OnMenuEnabled = [this](std::string_view name, bool enabled) {
      if (name == "mnu_OrgLoad") orgLoadMenu = enabled;
    };
  }

  Frm_ChoiCeReSin& Open() {
    w.Show();
    return w;
  }
  void Continue() { w.CmdContinue.UserClick(); }
  static std::vector<std::string> Items(const ui::ListBox& list) {
    std::vector<std::string> items;
    for (int k = 0; k < list.ListCount(); ++k) items.push_back(list.List(k));
    return items;
  }
  // Matches the whole text and returns -1 when the grade is not offered.
  static int IndexOf(const ui::ListBox& list, const std::string& text) {
    for (int k = 0; k < list.ListCount(); ++k) {
      if (list.List(k) == text) return k;
    }
    return -1;
  }
  // "-" stands for no selection, so that case cannot be confused with an item's text.
  static std::string Selected(const ui::ListBox& list) { return list.ListIndex() >= 0 ? list.Text() : "-"; }
  std::vector<int> Messages() const { return test::MessageNumbers(backend); }
  std::string LastStep() const { return steps.empty() ? std::string() : steps.back(); }

  // Declared before resin, which takes it in its initialiser; w in turn needs resin.
  test::FeedWaterTable feedTable;
  std::map<FeedValue, std::string>& feed = feedTable.Values;
  ResinChoice resin{Context(), feedTable};
  Frm_ChoiCeReSin& w = resin.Window();

  std::map<std::string, int> sodiumOffered{{"Pellion 710K", 0}, {"Orvane K1", 1}, {"Orvane K2", 1}};
  std::map<std::string, int> hydroxideOffered{
      {"Orvane N1", 1}, {"Orvane N2", 0}, {"Orvane NL", 0}, {"Pellion 620N", 1}};
  int reads = 0;
  std::vector<std::string> steps;
  // Refers to the harness's own map. Reading a missing key with [] inserts false, so check count
  // first where "never set" matters.
  std::map<int, bool>& navigation = services.Navigation;
  bool orgLoadMenu = false;
};

}  // namespace plz::input
