#include "app/Program.h"

#include <utility>

#include "design/ModelRecordLinks.h"

namespace plz::app {

Program::Program(shell::ApplicationOptions options, std::unique_ptr<ui::Backend> backend)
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
  WireTools();
  WireWater();
  WireInput();
  WireInputSteps();
  WireCost();
  WireProjectFile();
  WireNavigation();
  WirePrinting();
  WireResults();
  WireSingleResults();
  WireSpecial();
  WireCalculation();
  WireRegenResults();
  WirePolishResults();
  WireMechanicalResults();
  WireExistingPlant();
  WireExports();
  WireProjectReset();
  design::LinkModelsToRecords(app_.ResinSlots(), app_.Records());
}

ui::Desktop& Program::Desktop() {
  if (auto* desktop = dynamic_cast<ui::Desktop*>(&app_.Ui().TheBackend())) return *desktop;
  return recordingDesktop_;
}

}  // namespace plz::app
