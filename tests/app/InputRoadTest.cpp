#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "app/Program.h"
#include "core/Codes.h"
#include "shell/FormNames.h"
#include "shell/InputRoad.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"
#include "ui/Form.h"

namespace plz::shell {
namespace {

constexpr std::int16_t kDesignTypes[] = {core::design_type::NewPlant, core::design_type::Evaluation,
                                         core::design_type::Retrofit, core::design_type::NewPlantCustomVessels};

bool IsFormName(std::string_view name) {
  return std::any_of(std::begin(form::kAll), std::end(form::kAll), [&](const char* f) { return name == f; });
}

std::string Where(int process, int designType) {
  return "process " + std::to_string(process) + ", design type " + std::to_string(designType);
}

// Each road starts at the project reference, names windows only, passes each once, and every
// Back returns to a step the road has already passed.
TEST(InputRoadTable, EveryProcessAndDesignTypeHasAWellFormedRoad) {
  for (int process = core::process::Demineralisation; process <= core::process::PerchlorateRemoval; ++process) {
    for (const std::int16_t type : kDesignTypes) {
      SCOPED_TRACE(Where(process, type));
      const Road* road = RoadOf(process, type);
      ASSERT_NE(road, nullptr);
      ASSERT_GE(road->Steps.size(), 2u);
      EXPECT_EQ(road->Steps.front().Form, form::frm_ProjReFerenCe);
      EXPECT_TRUE(road->Steps.front().Back.empty());
      std::set<std::string_view> passed;
      for (const RoadStep& step : road->Steps) {
        EXPECT_TRUE(IsFormName(step.Form)) << step.Form;
        if (!passed.empty()) EXPECT_EQ(passed.count(step.Back), 1u) << step.Form << " returns to " << step.Back;
        for (std::string_view closed : step.Closes) EXPECT_TRUE(IsFormName(closed)) << closed;
        EXPECT_TRUE(passed.insert(step.Form).second) << step.Form << " twice";
      }
    }
  }
  EXPECT_EQ(RoadOf(core::process::Demineralisation, core::design_type::None),
            RoadOf(core::process::Demineralisation, core::design_type::NewPlant));
  EXPECT_EQ(RoadOf(core::process::None, core::design_type::NewPlant), nullptr);
}

// The step after each one, from the reference on, reaches the end of the road through every
// step; the last has none after it.
TEST(InputRoadTable, NextWalksEveryRoadToItsEnd) {
  for (const Road& road : AllRoads()) {
    SCOPED_TRACE(Where(road.Process, road.GivenVessels ? core::design_type::Evaluation : core::design_type::NewPlant));
    std::string_view at = road.Steps.front().Form;
    std::size_t walked = 1;
    for (std::string_view next = NextOf(road, at); !next.empty() && walked <= road.Steps.size();
         next = NextOf(road, at)) {
      EXPECT_EQ(BackOf(road, next).empty(), false);
      at = next;
      ++walked;
    }
    EXPECT_EQ(walked, road.Steps.size());
    EXPECT_EQ(at, road.Steps.back().Form);
  }
}

// Given vessels are described after the resins wherever a new plant calculates from them.
TEST(InputRoadTable, GivenVesselsEndAtTheExistingPlantDescription) {
  for (int process = core::process::Demineralisation; process <= core::process::PerchlorateRemoval; ++process) {
    SCOPED_TRACE(Where(process, core::design_type::Evaluation));
    const Road& fresh = *RoadOf(process, core::design_type::NewPlant);
    const Road& given = *RoadOf(process, core::design_type::Evaluation);
    const std::string_view last = fresh.Steps.back().Form;
    if (last == form::Frm_ChoiCeReSin || last == form::Frm_ChoicePolish) {
      ASSERT_EQ(given.Steps.size(), fresh.Steps.size() + 1);
      EXPECT_EQ(given.Steps.back().Form, form::Frm_FeedDaTaRvp);
    } else {
      EXPECT_EQ(given.Steps.size(), fresh.Steps.size());
    }
    EXPECT_EQ(RoadOf(process, core::design_type::Retrofit), &given);
    EXPECT_EQ(RoadOf(process, core::design_type::NewPlantCustomVessels), &given);
  }
}

// Every step that a road names is registered by its area with the program's navigator, under
// its own window.
TEST(InputRoadProgram, EveryStepOfEveryRoadIsRegistered) {
  test::TempFolder tmp;
  auto program = std::make_unique<app::Program>(test::ProgramOptions(tmp / "plenzo"));
  const InputRoad& navigator = program->App().Services().Road();
  for (const Road& road : AllRoads()) {
    for (const RoadStep& step : road.Steps) {
      SCOPED_TRACE(
          Where(road.Process, road.GivenVessels ? core::design_type::Evaluation : core::design_type::NewPlant) + ": " +
          std::string(step.Form));
      const ui::Form* window = navigator.Window(step.Form);
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(window->Name(), step.Form);
      for (std::string_view closed : step.Closes) EXPECT_TRUE(navigator.Registered(closed)) << closed;
    }
  }
}

// The navigator follows the project: Back and Next by the road of its process, a window off that
// road as on the demineralisation road (a window of one process's own as on that process's road),
// and the steps it entered remembered for one road only.
TEST(InputRoadProgram, BackAndNextFollowTheProjectsRoad) {
  test::TempFolder tmp;
  auto program = std::make_unique<app::Program>(test::ProgramOptions(tmp / "plenzo"));
  test::ReportScriptFailures(*program->App().Headless());
  InputRoad& navigator = program->App().Services().Road();
  core::RunState& run = program->App().State().RunState;
  ui::Form& plant = *navigator.Window(form::Frm_PlantParam);
  ui::Form& layout = *navigator.Window(form::Frm_ChoiceLaYout);
  run.DesignType = core::design_type::NewPlant;

  run.ProcessCode = core::process::DiPolishing;
  navigator.ShowBack(form::Frm_ExWaterQuality);
  EXPECT_TRUE(layout.IsShown());
  EXPECT_FALSE(plant.IsShown());
  layout.Hide();
  EXPECT_EQ(navigator.TakeWalked(), std::vector<std::string>{form::Frm_ChoiceLaYout});

  run.ProcessCode = core::process::Demineralisation;
  navigator.ShowBack(form::Frm_ExWaterQuality);
  EXPECT_TRUE(plant.IsShown());
  plant.Hide();

  run.ProcessCode = core::process::OrganicScavenger;
  navigator.ShowNext(form::Frm_ChoiceLaYout);
  EXPECT_TRUE(plant.IsShown());
  EXPECT_EQ(navigator.TakeWalked(), std::vector<std::string>{form::Frm_PlantParam});
  EXPECT_TRUE(navigator.TakeWalked().empty());
  plant.Hide();

  ui::Form& reference = *navigator.Window(form::frm_ProjReFerenCe);
  run.ProcessCode = core::process::Demineralisation;
  navigator.ShowBack(form::Frm_CondAnaL);
  EXPECT_TRUE(reference.IsShown());
  EXPECT_EQ(navigator.BackFrom(form::Frm_Eplating), form::frm_ProjReFerenCe);
}

}  // namespace
}  // namespace plz::shell
