#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/VesselListFile.h"
#include "core/WorkingStores.h"
#include "design/ResinSlots.h"
#include "input/PlantParam.h"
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

// The plant capacity window headless. The feed water and the layout window are stand-ins; the
// wizard steps it goes on to are recorded by name.
class PlantParamFixture : public ::testing::Test, public test::ShellHarness {
 protected:
  PlantParamFixture() {
    test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    // A starting design that tests override before opening the window.
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 3;
    state.PlantConfig.CationRegenSys = 1;
    state.PlantConfig.AnionRegenSys = 1;
    core::SetUnitFactors(state.UnitSystem);
    PlantParamHooks& h = plant.Hooks();
    // One number holds the selection, so exactly one entry can be selected, and selecting another
    // replaces it. Tests may also set anionEntry directly.
    h.AnionLayoutSelected = [this](int entry) { return entry == anionEntry; };
    h.SelectAnionLayout = [this](int entry) { anionEntry = entry; };
    // The returned function keeps only the pointer to the name, so pass a string literal, which
    // outlives it.
    auto record = [this](const char* step) { return [this, step] { steps.emplace_back(step); }; };
    StandInSteps(steps, {{shell::form::Frm_ChoiceLaYout, "ChoiceLayout"},
                         {shell::form::Frm_CondAnaL, "CondAnaL"},
                         {shell::form::Frm_FeedWaTer, "FeedWaTer"},
                         {shell::form::frm_ProjReFerenCe, "ProjReFerenCe"},
                         {shell::form::Frm_ChoiCeReSin, "ChoiCeReSin"},
                         {shell::form::Frm_ReGenPaRam, "ReGenPaRam"},
                         {shell::form::Frm_ExWaterQuality, "ExWaterQuality"}});
    h.RunNewDesignCalculation = record("Calculation");
    h.ReadProcessChoices = [this](design::ChoiceStep step) {
      // The step's number becomes part of the name, as in ReadProcessChoices1, so tests can tell
      // the steps apart.
      steps.push_back("ReadProcessChoices" + std::to_string(static_cast<int>(step)));
    };
  }

  void UseUsUnits() {
    state.UnitSystem.Metric = core::FlagFalse;
    // The factors don't follow the flag by themselves; without this call those set in the
    // constructor would stay in force.
    core::SetUnitFactors(state.UnitSystem);
  }
  // The feed as the feed-water window shows it: m- and p-alkalinity, free CO2, silica, FMA.
  void Feed(double m, double p, double freeCo2, double silica = 0, double fma = 0, double cations = 0) {
    // Values are stored as text, as the window would show them. Every call writes all six, so a
    // value left out goes back to 0 instead of keeping what an earlier call set.
    feedValues[FeedValue::MAlkalinity] = core::DoubleText(m, {});
    feedValues[FeedValue::PAlkalinity] = core::DoubleText(p, {});
    feedValues[FeedValue::FreeCo2] = core::DoubleText(freeCo2, {});
    feedValues[FeedValue::Silica] = core::DoubleText(silica, {});
    feedValues[FeedValue::Fma] = core::DoubleText(fma, {});
    feedValues[FeedValue::TotalCations] = core::DoubleText(cations, {});
  }
  // A custom vessel list whose first vessel has the type code.
  void WriteVesselList(const std::string& name, std::int16_t code, bool metric = true) {
    core::ListEntry entry;
    entry.Cation = {1.5, 1200, 6, 1.13, 2000, code};
    // A series code needs a second vessel for the anion side; any other code leaves it empty.
    if (core::IsSeriesCode(code)) entry.Anion = core::ListVessel{1.2, 1000, 6, 0.79, 2000, code};
    // Binary mode keeps the encoded bytes as they are, with no line-end translation. An existing
    // list of the same name and unit system is replaced.
    std::ofstream out(folder.Path() / (name + core::VesselListFile::Extension(metric)), std::ios::binary);
    out << core::VesselListFile::Encode({entry});
  }
  void WriteDefaults(std::initializer_list<std::pair<std::int16_t, double>> values, bool metric = true) {
    std::vector<double> table(core::WorkingStores::DefaultRecordCount, 0.0);
    // Records count from 1, so record 3 goes to table[2]; records not given are written as 0.
    for (const auto& [record, value] : values) table[static_cast<std::size_t>(record - 1)] = value;
    stores.WriteDefaultTable(metric, table);
  }

  Frm_PlantParam& Open() {
    w.Show();
    return w;
  }
  // The capacity boxes: net flow, lines, lines in service, hours.
  void Capacity(const std::string& flow, const std::string& lines, const std::string& inService,
                const std::string& hours) {
    w.ValPlant(0).SetText(flow);
    w.ValPlant(1).SetText(lines);
    w.ValPlant(2).SetText(inService);
    w.ValPlant(3).SetText(hours);
  }
  std::string Box(int k) const { return w.ValPlant(k).Text(); }
  void Continue() { w.CmdContinue.UserClick(); }
  // The numbered message boxes shown, by the number that ends their titles.
  std::vector<int> Messages() const { return test::MessageNumbers(backend); }
  // Gives 0 when no numbered message has been shown.
  int LastMessage() const { return Messages().empty() ? 0 : Messages().back(); }
  std::string LastStep() const { return steps.empty() ? std::string() : steps.back(); }
  std::string Focused() const {
    const ui::Control* c = w.ActiveControl();
    // With no active control the result is an empty string, so a focus check fails instead of
    // crashing.
    return c ? c->FullName() : std::string();
  }

  // Must stay above plant, which is built with it, just as plant must stay above w, which refers
  // to its window: members are initialised in the order declared.
  test::FeedWaterTable feed;
  std::map<FeedValue, std::string>& feedValues = feed.Values;
  bool& mixture = feed.Mixture;
  PlantParam plant{Context(), feed};
  Frm_PlantParam& w = plant.Window();

  int anionEntry = 3;
  std::vector<std::string> steps;
  std::map<int, bool>& navigation = services.Navigation;
};

}  // namespace plz::input
