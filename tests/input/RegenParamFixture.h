/*
 * Sets up the regeneration parameters window with scripted surroundings for the tests built on it.
 * The constructor fills a plain plant state and connects the hooks, so a step the window starts
 * adds its name to one list instead of opening anything. Feed-water and condensate readings come
 * from maps that a test fills before it opens the window. Helpers then open it, fill boxes, press
 * Continue and read back messages, focus and steps.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "input/RegenParam.h"
#include "shell/FormNames.h"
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

// The regeneration parameters window headless. The feed-water and condensate windows are
// stand-ins; the steps it goes on to are recorded by name.
class RegenParamFixture : public ::testing::Test, public test::ShellHarness {
 protected:
  RegenParamFixture() {
    test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 3;
    state.PlantConfig.CationRegenSys = 1;
    state.PlantConfig.AnionRegenSys = 1;
    // Derives the conversion factors from the Metric flag. A test that changes the flag has to
    // call this again, as UseUsUnits does.
    core::SetUnitFactors(state.UnitSystem);
    RegenParamHooks& h = regen.Hooks();
    // A box that the test has not filled reads as an empty text, so the window then opens without
    // condensate temperatures. Box 1 holds deg C and box 2 deg F.
    h.CondensateAnalysisText = [this](int box) { return condensate[box]; };
    // Makes one callback per step name. The names are literals, so keeping the pointer is enough.
    auto record = [this](const char* step) { return [this, step] { steps.emplace_back(step); }; };
    StandInSteps(steps, {{shell::form::Frm_ChoiceLaYout, "ChoiceLayout"},
                         {shell::form::Frm_PlantParam, "PlantParam"},
                         {shell::form::Frm_ExWaterQuality, "ExWaterQuality"},
                         {shell::form::Frm_ChoiCeReSin, "ChoiCeReSin"},
                         {shell::form::Frm_ChoicePolish, "ChoicePolish"}});
    h.RunNewDesignCalculation = record("Calculation");
    h.SetRegenerantEquivalents = record("Equivalents");
    h.ReadProcessChoices = [this](design::ChoiceStep step) {
      // The step number becomes part of the name, so step 3 is recorded as ReadProcessChoices3.
      steps.push_back("ReadProcessChoices" + std::to_string(static_cast<int>(step)));
    };
    services.OnInformation = [this](const std::string& text) { information.push_back(text); };
  }

  void UseUsUnits() {
    state.UnitSystem.Metric = core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }
  // The four concentration defaults of a table (records 36 to 39).
  void WriteConcentrationDefaults(double hcl, double h2so4, double naoh, double nacl, bool metric = true) {
    // Record numbers start at 1 and the vector at 0, hence the - 1 below. All other records of the
    // table are passed as 0.
    std::vector<double> table(core::WorkingStores::DefaultRecordCount, 0.0);
    table[core::Defaults::ConcHcl - 1] = hcl;
    table[core::Defaults::ConcH2so4 - 1] = h2so4;
    table[core::Defaults::ConcNaoh - 1] = naoh;
    table[core::Defaults::ConcNaclBrine - 1] = nacl;
    stores.WriteDefaultTable(metric, table);
  }
  // Calcium and total cations as the feed-water window shows them.
  void FeedCations(const std::string& calcium, const std::string& total) {
    // Rows 0 and 5 are the ones Feed reads for calcium and total cations, so the two places must
    // agree.
    feedValues[0] = calcium;
    feedValues[5] = total;
  }
  void Concentrations(const std::string& hcl, const std::string& h2so4, const std::string& naoh,
                      const std::string& nacl) {
    // The box order is the same throughout the tests: 0 HCl, 1 H2SO4, 2 NaOH, 3 NaCl. An empty
    // text leaves the box for the defaults.
    w.Text1(0).SetText(hcl);
    w.Text1(1).SetText(h2so4);
    w.Text1(2).SetText(naoh);
    w.Text1(3).SetText(nacl);
  }

  // Also shows a window again that is loaded but hidden, in which case its entries are kept. For a
  // fresh start a test unloads it first.
  Frm_ReGenPaRam& Open() {
    w.Show();
    return w;
  }
  void Continue() { w.CmdContinue.UserClick(); }
  std::vector<int> Messages() const { return test::MessageNumbers(backend); }
  // Gives 0 when no message was shown, so a comparison with a message number fails instead of
  // reading an empty list.
  int LastMessage() const { return Messages().empty() ? 0 : Messages().back(); }
  std::string LastStep() const { return steps.empty() ? std::string() : steps.back(); }
  std::string Focused() const {
    // There may be no active control, and the result is then an empty name.
    const ui::Control* c = w.ActiveControl();
    return c ? c->FullName() : std::string();
  }

  // The feed-water cells by row and the temperature boxes by index, as the window reads them.
  struct Feed : water::FeedWaterReading {
    explicit Feed(RegenParamFixture& f) : fixture(f) {}
    std::string Text(water::FeedValue value) const override {
      switch (value) {
        case water::FeedValue::Calcium: return fixture.feedValues[0];
        case water::FeedValue::TotalCations: return fixture.feedValues[5];
        case water::FeedValue::TempC: return fixture.feedBoxes[18];
        case water::FeedValue::TempF: return fixture.feedBoxes[21];
        // Any other feed value reads as empty, as if its cell had not been filled.
        default: return {};
      }
    }
    double Value(water::FeedValue value) const override {
      // Parsed with the decimal separator of the run state, so the texts in the maps must be
      // written with that separator.
      return core::ParseNumber(Text(value), core::SeparatorsFor(fixture.state.RunState.DecimalSeparator));
    }
    bool IsMixture() const override { return false; }
    RegenParamFixture& fixture;
  } feed{*this};
  // Declared after feed, which it is built with, and before w, which refers to its window. Members
  // are constructed in this order, so it must be kept.
  RegenParam regen{Context(), feed};
  Frm_ReGenPaRam& w = regen.Window();

  std::map<int, std::string> feedValues;
  std::map<int, std::string> feedBoxes;
  std::map<int, std::string> condensate;
  std::vector<std::string> steps;
  std::vector<std::string> information;
  // Another name for the map of the services, so tests see the entries the window sets there.
  std::map<int, bool>& navigation = services.Navigation;
};

}  // namespace plz::input
