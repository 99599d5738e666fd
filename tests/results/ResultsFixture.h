#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "design/ResinCatalogue.h"
#include "results/LayoutPlan.h"
#include "results/ResultWindows.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"
#include "water/Frm_DIoutIX.h"

namespace plz::results::test {

// The layout overview on a headless shell, with every vessel picture present in the start
// folder (as empty files: the overview only names them) and a plain demineralisation design.
struct ResultsFixture : plz::test::ShellHarness, ::testing::Test {
  water::Frm_DIoutIX& quality = ui.AddForm<water::Frm_DIoutIX>();
  ResultWindows windows{Context(), quality};
  Frm_ReSultShow& overview = windows.Overview();
  Frm_ShtResult& sheet = windows.Sheet();
  bool savedResults = false;

  ResultsFixture() {
    plz::test::ReportScriptFailures(backend);
    state.RunState.StartFolder = folder.Path();
    state.RunState.DesignType = 1;
    state.RunState.ProcessCode = 1;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 2;
    state.PlantInput.DegasifierPos = core::degasifier::None;
    for (std::string_view name : kLayoutPictures) std::ofstream(folder.Path() / std::string(name.substr(1)));
    windows.Hooks().SavedResultsShown = [this] { return savedResults; };
  }

  void Metric(bool metric) {
    state.UnitSystem.Metric = core::ToFlag(metric);
    core::SetUnitFactors(state.UnitSystem);
  }

  // A catalogue model in a slot, as the resin choice creates it.
  void Model(design::ResinSlot& slot, std::string_view className) {
    slot = design::CreateResinModel(className, resins::ResinEnv{&state, &stores, {}});
    ASSERT_FALSE(slot.Empty()) << className;
  }

  // The codes under the pictures of the slots used, "WAC1 DEG2 SAC3".
  std::string Codes() {
    std::string codes;
    for (int k = 1; k <= 8; ++k) {
      const std::string& c = overview.Label6(k).Caption();
      if (c == "Label6") continue;
      codes += (codes.empty() ? "" : " ") + c;
    }
    return codes;
  }

  // The picture file names of the shown slots, without their folder.
  std::vector<std::string> Pictures() {
    std::vector<std::string> names;
    for (int k = 1; k <= 8; ++k) {
      if (!overview.ImgVessel(k).Visible()) continue;
      names.push_back(std::filesystem::path(overview.ImgVessel(k).Picture()).filename().string());
    }
    return names;
  }
};

}  // namespace plz::results::test
