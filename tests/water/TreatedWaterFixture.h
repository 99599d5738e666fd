/*
 * Builds a headless treated-water window together with what it reads: the design state, the
 * feed-water window, the stored defaults and a plant reading made of plain strings. A test sets
 * these first, calls Open, acts on the boxes, and then reads T1, T5, the messages or the recorded
 * steps. The window objects are built in declaration order, since each one refers to the one
 * before it, and the constructor body sets the state after all of them exist.
 */
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/PlantReading.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"
#include "water/FeedWaterUnits.h"
#include "water/TreatedWater.h"
#include "water/Water.h"

namespace plz::water {

// The treated-water windows beside the feed-water window, headless, in a fresh start folder.
// The wizard steps around the window are recorded by name.
class TreatedWaterFixture : public ::testing::Test, public test::ShellHarness {
 protected:
  TreatedWaterFixture() {
    state.RunState.StartFolder = folder.Path();
    state.RunState.ProcessCode = 1;
    state.RunState.DesignType = 1;
    state.PlantConfig.CationLayout = 1;
    state.PlantConfig.AnionLayout = 3;
    state.PlantConfig.CationRegenSys = 1;  // counter-current; 5 is co-current, 6 working mixed bed
    state.PlantConfig.AnionRegenSys = 1;
    // The factors depend on the unit flag, so they must be worked out again whenever a test needs
    // them after changing it.
    core::SetUnitFactors(state.UnitSystem);
    test::ReportScriptFailures(backend);
    namespace f = shell::form;
    StandInSteps(steps, {{f::Frm_PlantParam, "PlantParam"},
                         {f::Frm_ChoiceLaYout, "ChoiceLayout"},
                         {f::Frm_ReGenPaRam, "ReGenPaRam"},
                         {f::Frm_ChoicePolish, "ChoicePolish"}});
    // The lambda keeps the bare pointer, so a step name must be a string literal or otherwise
    // outlive the services.
    auto record = [this](const char* step) { return [this, step] { steps.emplace_back(step); }; };
    services.OnCloseProject = record("CloseProject");
    services.SetPlantReading(plant);
  }

  // Call this before Open, so that the window takes its captions and figures from the US system.
  // The flag comes first because the factors are derived from it.
  void UseUsUnits() {
    state.UnitSystem.Metric = core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }

  // Default tables whose records hold the given values; every other record reads 0.
  void WriteDefaults(bool metric, std::initializer_list<std::pair<std::int16_t, double>> values) {
    // Record numbers start at 1; a record of 0 would index far outside the table. The whole table
    // is replaced, so values from an earlier call for the same unit system are lost.
    std::vector<double> table(core::WorkingStores::DefaultRecordCount, 0.0);
    for (const auto& [record, value] : values) table[static_cast<std::size_t>(record - 1)] = value;
    stores.WriteDefaultTable(metric, table);
  }

  // The feed water as the requirements read it: silica and temperature boxes, converted ions.
  void Feed(double silica, double calcium = 0, double magnesium = 0, double mAlkalinity = 0) {
    // The captions are written directly and no totals are set here. Ions left out of the call go
    // back to 0, so a second call does not keep the earlier hardness.
    feed.TxtWater(Box::Silica).SetText(core::DoubleText(silica, {}));
    feed.LblWater(Row::Calcium).SetCaption(core::DoubleText(calcium, {}));
    feed.LblWater(Row::Magnesium).SetCaption(core::DoubleText(magnesium, {}));
    feed.LblWater(Row::MAlkalinity).SetCaption(core::DoubleText(mAlkalinity, {}));
  }

  // A window that was only hidden keeps its texts and is activated again, which may correct them;
  // an unloaded one is loaded anew.
  Frm_ExWaterQuality& Open() {
    w.Show();
    return w;
  }
  // Sets the four requirement boxes.
  void Require(const std::string& avg, const std::string& end, const std::string& avgSilica,
               const std::string& endSilica) {
    w.Text1(0).SetText(avg);
    w.Text1(1).SetText(end);
    w.Text1(2).SetText(avgSilica);
    w.Text1(3).SetText(endSilica);
  }
  std::string T1(int row) const { return w.Text1(row).Text(); }
  std::string T5(int box) const { return w.Text5(box).Text(); }
  void Next() { w.CmdNext.UserClick(); }
  // The numbered message boxes shown, by the number that ends their titles.
  std::vector<int> Messages() const { return test::MessageNumbers(backend); }
  // Empty when no step was taken, so a comparison fails cleanly instead of reading the end of an
  // empty vector.
  std::string LastStep() const { return steps.empty() ? std::string() : steps.back(); }

  core::InputSections& inputs = sections;
  // Keep the order of these members: feed refers into water, treated is built on feed, and w
  // refers into treated.
  Water water{Context()};
  Frm_FeedWaTer& feed = water.FeedWater();
  TreatedWater treated{Context(), feed};
  Frm_ExWaterQuality& w = treated.Requirements();

  // The boxes of the plant and condensate windows, as typed.
  struct Plant : shell::PlantReading {
    // Only the reference is stored, because the strings below are not built yet at this point. It
    // also means that a text changed later in a test is seen at the next reading.
    explicit Plant(const TreatedWaterFixture& f) : f(f) {}
    // The separator is looked up at the time of the call: "12,5" reads as 12.5 once the state's
    // separator is a comma.
    double Number(const std::string& text) const {
      return core::ParseNumber(text, core::SeparatorsFor(f.state.RunState.DecimalSeparator));
    }
    double NetFlow() const override { return Number(f.plantNetFlow); }
    double Lines() const override { return Number(f.plantLines); }
    double ResidualCo2() const override { return Number(f.residualCo2); }
    bool NoDegasifier() const override { return f.noDegasifier; }
    double CondensateSilica() const override { return Number(f.condensateSilica); }
    const TreatedWaterFixture& f;
  } plant{*this};

  std::vector<std::string> steps;
  // Kept as text so that tests can leave a box empty or type another decimal separator.
  std::string plantNetFlow = "100";
  std::string plantLines = "2";
  std::string residualCo2 = "10";
  bool noDegasifier = false;
  std::string condensateSilica = "0.05";
};

}  // namespace plz::water
