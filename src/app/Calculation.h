#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DesignState.h"
#include "design/ChoiceStep.h"
#include "design/DesignContext.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignSteps.h"
#include "shell/Application.h"
#include "shell/Frm_CalcOver.h"

namespace plz::app {

// What the run control needs of the windows and modules around it; each does nothing while
// unset unless it says otherwise.
struct CalculationLinks {
  // The design engine's reading of the wizard choices into PlantConfig and the resin slots.
  std::function<void(design::ChoiceStep)> ReadProcessChoices;
  // frm_MaiN.FullReSultOk: the results are complete or were loaded, the dispatcher is skipped.
  std::function<core::Flag&()> FullReSultOk;
  // The design-parameter dialog, shown modally with the record's values.
  std::function<void(design::DesignParameterDialog&)> ShowDesignParameters;
  // The anion warning window with the figures; its Ack. Unset: No (-1).
  std::function<std::int16_t(const design::AnionWarning&)> ShowAnionWarning;
  // The custom diameter of a stage while CustomEdit.Diameters is set.
  std::function<std::optional<double>(int stage)> CustomStageDiameter;
  // The existing-plant window's columns given other diameters (m, US ft) by the custom diameters.
  std::function<void(const std::vector<std::pair<int, double>>& columns)> ExistingDiametersChanged;
  // The results step at the end of a run: the layout overview. Unset: Frm_ReSultShow by name.
  std::function<void()> ShowResults;
  // The scan progress and assisted-trial windows of the duo-bed trains. Unset: none.
  std::function<design::DuoBedWindows*()> TrainWindows;
};

// The real host of a running calculation: the message routine, the windows by name, the event
// loop and the busy pointer.
class ProgramDesignHost final : public design::DesignHost {
 public:
  ProgramDesignHost(shell::Application& app, const CalculationLinks& links) : app_(app), links_(links) {}
  std::string ShowMessage(int number, const std::string& arg = {}) override;
  std::string ShowMessageQuoting(int number, const std::vector<std::pair<std::string, std::string>>& values) override;
  void ShowDesignParameters(design::DesignParameterDialog& dialog) override;
  bool ShowWindow(std::string_view formName, bool modal) override;
  void DoEvents() override;
  void SetBusy(bool busy) override;
  std::int16_t ShowAnionWarning(const design::AnionWarning& warning) override;
  bool KeepSameData() const override;
  int LastMessageNumber() const override;
  std::int16_t DialogAnswer() const override;
  std::optional<double> CustomStageDiameter(int stage) const override;
  design::DuoBedWindows* TrainWindows() override;
  core::SkipLog& Skips() override { return app_.Skips(); }

 private:
  shell::Application& app_;
  const CalculationLinks& links_;
};

// The Calculate machinery of the main window: the two Calculate commands, the two run
// procedures, the unloading of the input and result windows around a run, and the re-run and
// result-edit commands. A run goes to its end inside one command; a failure ends the run with
// a message and leaves the program ready for the next one.
class Calculation {
 public:
  // Re-runs that a unit design may ask for in a row before the run ends with the last one.
  static constexpr int kMaxRestarts = 4;
  // The text shown when a run ends on a failure.
  static constexpr std::string_view kStoppedText = "The calculation stopped.";

  explicit Calculation(shell::Application& app);
  Calculation(const Calculation&) = delete;
  Calculation& operator=(const Calculation&) = delete;

  CalculationLinks& Links() { return links_; }
  design::DesignSteps& Steps() { return steps_; }
  design::DesignContext& Context() { return ctx_; }
  design::DesignHost& Host() { return host_; }
  shell::Frm_CalcOver& CalcOver() { return calcOver_; }
  shell::Frm_ShowInfo& ShowInfo() { return showInfo_; }

  // "Using different design parameters" and "Using same design parameters".
  void StartCalcNew();
  void StartCalcSame();
  void RunNewDesignCalculation();
  void RunExistingPlantCalculation();
  void UnloadInputWindows();
  void UnloadResultWindows();

  // The re-run and result-edit commands.
  void CalcDiffWater();
  void DiffDP();
  void FineTun();
  void CalcWithFixDia();
  void ChangeParam();
  // "Edit results": the results saved in the open project file, shown without calculating.
  void DisPlayReSult();

  // Every new-plant (or existing-plant) record forgets its parameters and the regeneration its
  // results.
  void ForgetNewDesignParams();
  void ForgetExistingParams();
  // What the run control keeps of a project: the custom values of its last complete run and the
  // given vessels as entered.
  void ForgetProject();

  // frm_MaiN.PrintReaDy: a print command is running.
  bool PrintReaDy = false;
  // True while the standard-vessel scan runs: the Calculate commands are refused meanwhile.
  bool ScanRunning() const { return scanRunning_; }
  // Runs ended on a failure since the program started.
  int FailedRuns() const { return failedRuns_; }

 private:
  // An older project whose resins the catalogue does not hold says so and goes to the resin
  // window; true when the run may start.
  bool ResinsChosen();
  void PrepareNew();
  struct InPlaceStage {
    int Stage;
    std::int16_t Diameter, Wall, Area;
    int Column;
  };
  std::vector<InPlaceStage> StagesInPlace() const;
  bool TunesTrainsOnly();
  void TakeBackReopenedTuning();
  void ClearRegenResultsKeepingAmounts();
  void PrepareSame();
  // One pass of the new-design run; true when a unit design asked for the whole run again.
  // A restart pass keeps what the designs noted of the passes before it.
  bool NewRunPass(bool restart);
  // The design as it stood before the changes made to it after it was complete.
  void DesignBeforeEdits();
  // The treated-water requirement of the last gathering of the input windows, put back.
  void RestoreRequirement();
  void RefuseResinBeyondFile();
  void FinishNewRun();
  void ExistingRunBody();
  // The diameters of the custom-diameter window put into the vessels in place, with their areas.
  void ApplyCustomDiameters();
  void FinishExistingRun();
  void RunGuarded(const std::function<void()>& body);
  // Writes the stores; one that cannot be written is told.
  void ReportStoresNotWritten();
  void StopRun(const std::string& what);
  void UnloadByName(std::string_view name);
  void DestroyWindow(std::string_view name);
  void UnloadScanWindows();
  void ShowResults();
  void SetNavigation(int button, bool enabled);
  void DisableResultButtons();
  void SetMenu(std::string_view name, bool enabled);
  core::Flag& FullReSultOk();
  void ReadProcessChoices(design::ChoiceStep step);

  shell::Application& app_;
  core::DesignState& state_;
  CalculationLinks links_;
  design::DesignSteps steps_;
  bool scanRunning_ = false;
  ProgramDesignHost host_;
  design::DesignContext ctx_;
  shell::Frm_CalcOver& calcOver_;
  shell::Frm_ShowInfo& showInfo_;
  core::Flag ownFullResult_ = core::FlagFalse;
  int failedRuns_ = 0;
  // The custom values of the last run that completed.
  std::vector<double> lastGoodCustom_;
  // A run of this project designed its units (a project just opened holds only saved results).
  bool unitsDesigned_ = false;
  // The sizes of the given vessels as last gathered from the existing-plant description; none
  // once a vessel scan has chosen the vessels.
  std::vector<double> givenVesselSizes_;
};

}  // namespace plz::app
