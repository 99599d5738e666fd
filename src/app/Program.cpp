/*
 * Builds the window areas around one application object, then joins them through a table of wiring
 * methods run from top to bottom. The areas share that object's context, and some also take parts
 * of areas built before them, such as the water reading. An observer, if given, can follow the
 * wiring step by step.
 */
#include "app/Program.h"

#include <utility>

#include "design/ModelRecordLinks.h"

namespace plz::app {

// Members are built in the order the header declares them, whatever the order here: book_ must
// stay ahead of app_, which receives it, and water_ ahead of the areas that take its reading.
Program::Program(shell::ApplicationOptions options, std::unique_ptr<ui::Backend> backend,
                 const WiringObserver& afterEachArea)
    : app_(std::move(options), book_, std::move(backend)),
      water_(app_.Context()),
      treated_(app_.Context(), water_.FeedWater()),
      tools_(app_.Ui(), app_.State(), app_.Stores(), app_.Messages(), app_.StartFolder() / "pictures"),
      inputs_(app_.Context()),
      cost_(app_.Context()),
      projectFile_(app_.Context()),
      printing_(app_.Context()),
      plant_(app_.Context(), water_.Reading()),
      polish_(app_.Context()),
      regen_(app_.Context(), water_.Reading()),
      layout_(app_.Context(), water_.Reading()),
      resinChoice_(app_.Context(), water_.Reading()),
      existing_(app_.Context()),
      trainWindows_(app_.Context()),
      results_(app_.Context(), treated_.OutletQuality()),
      designResults_(app_.Context(), results_.Overview()),
      singleResults_(app_.Context()),
      special_(app_.Context(), water_.Reading()),
      calc_(app_),
      regenResults_(app_.Context()) {
  // The areas in their order: a later area may use what an earlier one wired, never assign it again.
  static constexpr std::pair<std::string_view, void (Program::*)()> kAreas[] = {
      {"Tools", &Program::WireTools},
      {"Water", &Program::WireWater},
      {"Input", &Program::WireInput},
      {"InputSteps", &Program::WireInputSteps},
      {"Cost", &Program::WireCost},
      {"ProjectFile", &Program::WireProjectFile},
      {"Navigation", &Program::WireNavigation},
      {"Printing", &Program::WirePrinting},
      {"Results", &Program::WireResults},
      {"SingleResults", &Program::WireSingleResults},
      {"Special", &Program::WireSpecial},
      {"Calculation", &Program::WireCalculation},
      {"RegenResults", &Program::WireRegenResults},
      {"PolishResults", &Program::WirePolishResults},
      {"MechanicalResults", &Program::WireMechanicalResults},
      {"ExistingPlant", &Program::WireExistingPlant},
      {"Exports", &Program::WireExports},
      {"ProjectReset", &Program::WireProjectReset},
  };
  // Reported before any Wire method has run, so the observer can take this state as its baseline.
  if (afterEachArea) afterEachArea(*this, "Application");
  for (const auto& [area, wire] : kAreas) {
    (this->*wire)();
    // WireVesselScan has no entry of its own: WireExistingPlant calls it, so its hooks count under
    // "ExistingPlant".
    if (afterEachArea) afterEachArea(*this, area);
  }
  // Runs after the last observer call, so no observer sees these links being made.
  design::LinkModelsToRecords(app_.ResinSlots(), app_.Records());
}

ui::Desktop& Program::Desktop() {
  // The pointer form of the cast yields null for a backend that is no Desktop, where a reference
  // cast would throw.
  if (auto* desktop = dynamic_cast<ui::Desktop*>(&app_.Ui().TheBackend())) return *desktop;
  return recordingDesktop_;
}

}  // namespace plz::app
