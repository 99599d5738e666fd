#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "app/Calculation.h"
#include "cost/CostWindows.h"
#include "export/SheetExport.h"
#include "input/ChoiceLayout.h"
#include "input/ExistingPlant.h"
#include "input/InputWindows.h"
#include "input/PlantInputsReading.h"
#include "input/PlantParam.h"
#include "input/PolishChoice.h"
#include "input/RegenParam.h"
#include "input/ResinChoice.h"
#include "input/SpecialInputs.h"
#include "input/duobed/DuoBedTrialWindows.h"
#include "printing/Printing.h"
#include "projectfile/ProjectFileWindows.h"
#include "results/DesignResultWindows.h"
#include "results/MechanicalResultWindows.h"
#include "results/PolishResults.h"
#include "results/RegenResultWindows.h"
#include "results/ResultBook.h"
#include "results/ResultWindows.h"
#include "results/SingleLineResults.h"
#include "shell/Application.h"
#include "shell/DesignWarningReminder.h"
#include "tools/ToolWindows.h"
#include "tools/literature/Frm_TechDaTaShow.h"
#include "ui/Backend.h"
#include "ui/Desktop.h"
#include "water/TreatedWater.h"
#include "water/Water.h"

namespace plz::app {

// The whole program: the application object with the windows of the subsystems built on the
// shell, joined to the main window's commands. main() and the scenario runner build one.
class Program {
 public:
  // Called once the application object is built ("Application") and after the wiring of each
  // area, with the area's name (the wiring test watches the hooks each area assigns).
  using WiringObserver = std::function<void(Program&, std::string_view area)>;

  // Without a backend the program runs headless (tests).
  explicit Program(shell::ApplicationOptions options, std::unique_ptr<ui::Backend> backend = nullptr,
                   const WiringObserver& afterEachArea = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  shell::Application& App() { return app_; }
  // The results as shown, every result window's sheet.
  results::ResultBook& Book() { return book_; }
  water::Water& Water() { return water_; }
  water::TreatedWater& TreatedWater() { return treated_; }
  tools::ToolWindows& Tools() { return tools_; }
  // The literature and PDF browser.
  tools::Frm_TechDaTaShow& Literature() { return literature_; }
  // The desktop's programs and window pictures: the Qt backend's, else one that records.
  ui::Desktop& Desktop();
  ui::HeadlessDesktop& RecordingDesktop() { return recordingDesktop_; }
  input::InputWindows& Inputs() { return inputs_; }
  cost::CostWindows& Cost() { return cost_; }
  projectfile::ProjectFileWindows& ProjectFile() { return projectFile_; }
  printing::Printing& Printing() { return printing_; }
  results::ResultWindows& Results() { return results_; }
  results::DesignResultWindows& DesignResults() { return designResults_; }
  results::SingleLineResults& SingleResults() { return singleResults_; }
  results::RegenResultWindows& RegenResults() { return regenResults_; }
  results::PolishResults& PolishResults() { return polishResults_; }
  results::MechanicalResultWindows& MechanicalResults() { return mechanical_; }
  exports::SheetExport& Exports() { return exports_; }
  // The design-warning reminder of the result chain and the detailed report.
  shell::DesignWarningReminder& Warnings() { return warnings_; }

  input::PlantParam& PlantParam() { return plant_; }
  input::PolishChoice& PolishChoice() { return polish_; }
  input::RegenParam& RegenParam() { return regen_; }
  input::ChoiceLayout& ChoiceLayout() { return layout_; }
  input::ResinChoice& ResinChoice() { return resinChoice_; }
  input::ExistingPlant& ExistingPlant() { return existing_; }
  // The scan progress and assisted-trial windows of the duo-bed trains (DesignHost::TrainWindows).
  input::DuoBedTrialWindows& TrainWindows() { return trainWindows_; }
  input::SpecialInputs& Special() { return special_; }
  // The Calculate machinery: run control, its host and the call points of the calculation.
  Calculation& Calc() { return calc_; }

  // The start-up sequence of the application object.
  bool StartUp() { return app_.StartUp(); }

 private:
  // The wiring of each area, one file each (src/app/Wire<Area>.cpp); a new area adds its own.
  void WireTools();
  void WireWater();
  void WireInput();
  void WireInputSteps();
  void WireCost();
  void WireProjectFile();
  void WireNavigation();
  void WirePrinting();
  void WireResults();
  void WireSingleResults();
  void WireSpecial();
  void WireCalculation();
  void WireRegenResults();
  void WirePolishResults();
  void WireMechanicalResults();
  void WireExistingPlant();
  void WireVesselScan();
  void WireExports();
  void WireProjectReset();
  // Every line of the print setup file, whatever its line 2 says of the print settings.
  std::vector<std::string> PrintSetupLines() const;
  // Close Project's return to a program just started (src/app/ProjectReset.cpp).
  void ForgetProject();
  // The design engine's reading of the wizard windows' choices into PlantConfig and the resin slots.
  void ReadProcessChoices(design::ChoiceStep step);
  // The common start of a return to an input step; false while a calculation is running, so
  // that no window is shown.
  bool ReturnToInputStep();
  // The input windows restored from the working snapshot after a run unloaded them.
  void ReloadStoredInputs();
  void ShowFeedWaterStep();

  // The results as shown, before the application that hands it to the windows.
  results::ResultBook book_;
  shell::Application app_;
  water::Water water_;
  water::TreatedWater treated_;
  tools::ToolWindows tools_;
  input::InputWindows inputs_;
  cost::CostWindows cost_;
  projectfile::ProjectFileWindows projectFile_;
  printing::Printing printing_;
  input::PlantParam plant_;
  input::PolishChoice polish_;
  input::RegenParam regen_;
  input::ChoiceLayout layout_;
  input::ResinChoice resinChoice_;
  input::ExistingPlant existing_;
  input::DuoBedTrialWindows trainWindows_;
  results::ResultWindows results_;
  results::DesignResultWindows designResults_;
  results::MechanicalResultWindows mechanical_{app_.Context(), designResults_.Performance()};
  results::SingleLineResults singleResults_;
  input::SpecialInputs special_;
  input::PlantInputsReading plantReading_{app_.State(), plant_, special_};
  Calculation calc_;
  results::RegenResultWindows regenResults_;
  results::PolishResults polishResults_{app_.Context()};
  exports::SheetExport exports_{app_.Context()};
  ui::HeadlessDesktop recordingDesktop_;
  tools::Frm_TechDaTaShow& literature_{app_.Ui().AddForm<tools::Frm_TechDaTaShow>(app_.Context())};
  shell::DesignWarningReminder warnings_{
      app_.Stores(), app_.State(), app_.Ui().AddForm<shell::Frm_WarNingReMinder>(),
      [this](core::WarningResin resin) { return results::ServiceFlowLimit(app_.ResinSlots(), resin); },
      [this] { return printing_.Busy(); }};
};

using shell::CenterOnMainForm;
using shell::CenterOnMainFormHigh;

}  // namespace plz::app
