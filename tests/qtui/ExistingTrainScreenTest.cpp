/*
 * Draws the cation and anion windows of a train in place with fixed figures, saves a picture of
 * each and fails on captions that do not fit. No trial is calculated: SetUp puts the unit system
 * and design choices into the program's state, Fill writes ready-made texts into the window, and
 * Shoot draws and checks it. Each test loads its window, fills it, shows it and then shoots it,
 * once per unit system.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.h"
#include "core/Codes.h"
#include "qtui/CaptionCheck.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/Screenshot.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// An unset or empty PLZ_ARTIFACT_DIR falls back to the build's own folder.
fs::path TrainShotFolder() {
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path p = (dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR)) / "existing";
  fs::create_directories(p);
  return p;
}

// The assisted windows of the trains in place drawn after a trial, with the optimum beside it, in
// both unit systems; their captions fit their controls.
class ExistingTrainScreenTest : public plz::test::QtFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    program.App().Shell().Main().Show();
    auto& state = program.App().State();
    state.UnitSystem.Metric = plz::core::ToFlag(GetParam());
    // The factors are set from the UnitSystem just changed, so Metric has to be assigned first.
    plz::core::SetUnitFactors(state.UnitSystem);
    state.RunState.ProcessCode = plz::core::process::Demineralisation;
    state.RunState.DesignType = plz::core::design_type::Evaluation;
    state.PlantConfig.CationLayout = 3;
    state.PlantConfig.AnionLayout = 3;
    state.RegenInput.HclConc = 33;
    state.RegenInput.NaohConc = 30;
  }
  void Fill(plz::design::ExistingDuoBedView& v, const std::vector<std::pair<int, const char*>>& boxes,
            const std::vector<std::pair<int, const char*>>& cells, int optimumCells) {
    v.SetWide(true);
    for (const auto& [box, text] : boxes) v.SetBox(box, text);
    for (const auto& [cell, text] : cells) v.SetResult(cell, text);
    // The optimum cells get recognisable filler: 10 cells read 10, 20 and so on up to 100, and 15
    // cells end at 150.
    for (int i = 0; i < optimumCells; ++i) v.SetOptimum(i, std::to_string(10 * (i + 1)));
  }
  void Shoot(plz::ui::Form& f, const std::string& name) {
    // The refresh and the event pass let pending changes reach the widgets before the grab, which
    // could otherwise picture an older state.
    backend().Refresh();
    QApplication::processEvents();
    QWidget* w = backend().WindowOf(f);
    ASSERT_NE(w, nullptr) << name;
    const std::string file = name + (GetParam() ? "-metric" : "-us") + ".png";
    ASSERT_TRUE(plz::test::SaveShot(w->grab(), QString::fromStdString((TrainShotFolder() / file).string())));
    for (const std::string& m :
         plz::qtui::CaptionMisfits(f, [&](const plz::ui::Control& c) { return backend().WidgetOf(c); })) {
      ADD_FAILURE() << name << ": " << m;
    }
  }
  // The cast holds because `program` below is constructed with a QtBackend.
  plz::qtui::QtBackend& backend() { return static_cast<plz::qtui::QtBackend&>(program.App().Ui().TheBackend()); }

  // Members are built in this order and destroyed in reverse: `options` and `program` take paths
  // from `tmp`, and the folder object outlives the program that uses it.
  plz::test::TempFolder tmp;
  plz::shell::ApplicationOptions options = [this] {
    plz::shell::ApplicationOptions o;
    o.StartFolder = tmp / "plenzo";
    if (const char* data = std::getenv("PLZ_DATA_DIR")) o.ShippedFolder = data;
    return o;
  }();
  plz::app::Program program{options, std::make_unique<plz::qtui::QtBackend>(tmp / "help")};
};

TEST_P(ExistingTrainScreenTest, CationTrainAfterATrial) {
  plz::input::Frm_OptimDUCrvp& w = program.TrainWindows().ExistingCation();
  w.Load();
  Fill(w, {{0, "20"}, {2, "180"}, {3, "469"}, {5, "0.90"}, {6, "0.90"}},
       {{0, "2,580"}, {1, "935"}, {2, "17.12"}, {3, "935"}, {4, "2,101"}, {5, "1,070"}, {6, "81.0"}}, 10);
  w.Show();
  EXPECT_EQ(w.Width(), 11400);
  Shoot(w, "Frm_OptimDUCrvp");
}

TEST_P(ExistingTrainScreenTest, AnionTrainAfterATrial) {
  plz::input::Frm_OptimDUArvp& w = program.TrainWindows().ExistingAnion();
  w.Load();
  // The same 935 that the cation test shows in its result cells 1 and 3.
  w.SetCationThroughput("935");
  Fill(w, {{0, "20"}, {2, "120"}, {3, "301"}, {4, "0"}, {9, "0.90"}, {10, "0.90"}},
       {{0, "597"},
        {1, "0.0"},
        {2, "566"},
        {3, "0.0"},
        {4, "2.8"},
        {5, "21.2"},
        {6, "0.043"},
        {7, "566"},
        {8, "121"},
        {9, "0.0"},
        {10, "0.0"},
        {11, "2.8"},
        {12, "21.4"},
        {13, "786"},
        {14, "532"},
        {15, "60.0"}},
       15);
  w.Show();
  EXPECT_EQ(w.Width(), 11400);
  Shoot(w, "Frm_OptimDUArvp");
}

INSTANTIATE_TEST_SUITE_P(Units, ExistingTrainScreenTest, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? std::string("Metric") : std::string("Us"); });

}  // namespace
