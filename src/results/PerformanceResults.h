#pragma once
#include <functional>
#include <string>

#include "core/DesignWarnings.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/SkipLog.h"
#include "design/ResinSlots.h"
#include "results/DesignSheet.h"
#include "shell/WindowContext.h"

namespace plz::ui {
class Label;
}  // namespace plz::ui

namespace plz::results {

// What the performance results hand over to windows built elsewhere; unset hooks do nothing.
struct PerformanceHooks {
  // frm_MaiN.FullReSultOk: -1 when the results are complete or were loaded.
  std::function<core::Flag()> FullResultOk;
  // The saved figures of a demineralisation line into the result windows.
  std::function<void()> LoadSavedDiResults;
  // The single-line results of processes without this window (saved: true for loaded results).
  std::function<void(bool saved)> SingleLineResults;
  // The polishing results (processes 16 and 17, working mixed beds, condensate and DI polishing).
  std::function<void()> PolishingResults;
  // The process-design warnings (kind 1), collected and shown after the service-flow check.
  std::function<void()> CollectProcessWarnings;
};

// The performance results window as its fill paints it: cells and resin names go to the
// window's page and labels. The window set that owns the window gives it.
class PerformanceWindow {
 public:
  virtual core::SkipLog& Skips() = 0;
  // A cell or resin name line as shown; reading it loads the window, as reading its caption does.
  virtual const std::string& Cell(int index) = 0;
  const std::string& Cell(int row, int col) { return Cell(DesignCell(row, col)); }
  virtual const std::string& ResinName(int line) = 0;
  // One cell or resin name line written and shown; every cell and name emptied.
  virtual void SetCell(int cell, const std::string& text) = 0;
  virtual void SetName(int line, const std::string& text) = 0;
  // The resin volumes in their base forms, a row the print reads beside the cells.
  virtual void SetBaseVolumes(const BaseVolumeRow& row) = 0;
  virtual void ClearCells() = 0;
  virtual ui::Label& CellLabel(int cell) = 0;
  // A column heading shown with its text.
  virtual void ShowHeading(int column, const std::string& text) = 0;
  virtual void Load() = 0;
  virtual void Unload() = 0;
  virtual void Show() = 0;
  // The window's Next: hands over to the mechanical results.
  virtual void Next() = 0;

 protected:
  ~PerformanceWindow() = default;
};

// The layout overview's part when the performance results take over from it; its slots are read
// from its page of the book. The window set gives it.
class OverviewHandOver {
 public:
  // Closes the pop-ups the overview opened.
  virtual void ClosePopups() = 0;
  virtual void Unload() = 0;

 protected:
  ~OverviewHandOver() = default;
};

// Filling the performance results of a demineralisation line: the layout overview's Next.
class PerformanceResults {
 public:
  PerformanceResults(const shell::WindowContext& context, PerformanceWindow& window, OverviewHandOver& overview);

  PerformanceHooks& Hooks() { return hooks_; }

  // The Next button of the layout overview.
  void OverviewNext();
  // Saved results shown again: the saved cells of a demineralisation line (and the processes of
  // its chain) put into the result sheets as the overview's Next puts them, without going on;
  // false for a process whose results are not put here.
  bool PutSavedResults();
  // The cells of a new plant or of an existing plant (from the evaluation records), then the
  // completion (filled: the cells were written in this pass).
  void FillNewPlant();
  void FillExistingPlant();
  void Complete(bool filled);
  // The organic-scavenger column of a new plant.
  void FillScavengerColumn();
  // The gross service flow per resin volume of every exchanger against its resin's limit: sets
  // the flow-rate warnings, clears none.
  void CheckBvPerHour();
  // Every cell: numeric and not above 0 becomes empty, other numbers by magnitude. Cells already
  // shown (`shown`) keep a 0 they show: only a positive figure shows one after a format.
  void FormatResultLabels(bool shown = false);

 private:
  core::NumberSeparators Seps() const;
  bool SavedResultsHere() const;
  // The saved cells put into the sheets, in the format a calculation gives them.
  void LoadSaved(core::StepGuard& steps);
  // A cell of the sheet by row and column (design_row, column), as text or as the number shown.
  void Put(int row, int col, double value);
  void Put(int row, int col, const std::string& text);
  double Num(int row, int col) const;
  // The cells outside the grid: a scavenger NaOH half or a second-WBA copy.
  void Write(int cell, double value);
  void Write(int cell, const std::string& text);
  double Reg(std::int16_t record) const;
  double Volume(std::int16_t record, double swelling) const;
  // The base volumes of the design just filled.
  void WriteBaseVolumes();

  void FillWac();
  void FillSac();
  void FillWba();
  void FillSba();
  void FillAnionPair();
  void CleanUp();
  void SetHeadings(core::StepGuard& steps);
  void StoreSwellings(core::StepGuard& steps);
  void ExistingCation(double wacInUse);
  void ExistingAnion(double wbaInUse);
  void ExistingSecondWba();
  void GrossFlowsOverRun();

  const shell::WindowContext context_;
  PerformanceWindow& window_;
  OverviewHandOver& overview_;
  PerformanceHooks hooks_;
};

// The regeneration-system texts of the columns; the weak-resin columns write some in lower case.
std::string WeakRegenSystemText(std::int16_t code);
std::string StrongRegenSystemText(std::int16_t code);
// The WAC column's text: a co-current WAC reads "Co-Current", whether in its own vessel or layered.
std::string WacRegenSystemText(std::int16_t code);
// The highest specific service flow of a resin (f_BvHmax of its model; a mixed bed in bed volumes
// per hour); fails when the slot holds no model of the family.
double ServiceFlowLimit(const design::ResinSlots& slots, core::WarningResin resin);
// The number format of a performance cell by its magnitude ("#,##0" from 100).
std::string ResultCellPattern(double value);
// A performance cell as the window shows it: a number by its magnitude (a volume without
// decimals), a 0 or less empty, a word as it stands. A text already `shown` that reads 0 is a
// positive figure shown rounded ("0", "0.0000": the zeros were emptied) and stays as it is.
std::string FormatDesignCell(int index, const std::string& text, const core::NumberSeparators& seps,
                             bool shown = false);

}  // namespace plz::results
