#pragma once
#include "results/DesignSheet.h"
#include "results/MechanicalSheet.h"
#include "results/OverviewSheet.h"
#include "results/PolishRegenSheet.h"
#include "results/PolishResultsSheet.h"
#include "results/RegenFlowSheet.h"
#include "results/RegenSummary.h"
#include "results/SingleLineSheet.h"
#include "results/WasteSheet.h"
#include "ui/Ui.h"

namespace plz::results {

// The one way other areas (printing, the project file, "Edit results") meet the result
// windows: each window holds its sheet, the displayed text of every cell named by what it holds.
// A read gives the sheet as shown, a fresh one while the window is not part of the program or
// not loaded; a write loads the window (shown or not, as it was), which shows the sheet.
class ShownResults {
 public:
  explicit ShownResults(ui::Ui& ui) : ui_(ui) {}

  const WasteSheet& Waste() const;
  void Put(const WasteSheet& sheet) const;
  const RegenSummarySheet& RegenSummary() const;
  void Put(const RegenSummarySheet& sheet) const;
  const PolishResultsSheet& PolishResults() const;
  // The same with the window loaded (hidden) first, so that its row captions are those of the
  // design in memory; nothing while the window is not part of the program.
  const PolishResultsSheet* LoadedPolishResults() const;
  void Put(const PolishResultsSheet& sheet) const;
  // The regeneration flow sheet; the window's design state while it is not loaded.
  const RegenFlowSheetView& RegenFlowSheet() const;
  void Put(const RegenFlowSheetView& sheet) const;
  // The polishing regeneration flow sheet; while the window is not loaded, the sheet it would
  // show on loading.
  const PolishRegenSheet& PolishRegen() const;
  void Put(const PolishRegenSheet& sheet) const;

  // The mechanical results; an empty sheet while the window is not loaded.
  const MechanicalSheet& Mechanical() const;
  // The same with the window loaded (hidden) first, as reading a cell loads it; nothing while
  // the window is not part of the program.
  const MechanicalSheet* LoadedMechanical() const;
  void Put(const MechanicalSheet& sheet) const;
  // The single-line design results; an empty sheet while the window is not loaded.
  const SingleLineSheet& SingleLine() const;
  // The same with the window loaded (hidden) first, as reading a cell loads it; nothing while
  // the window is not part of the program.
  const SingleLineSheet* LoadedSingleLine() const;
  void Put(const SingleLineSheet& sheet) const;
  // The single-line regeneration flow sheet; an empty sheet while the window is not loaded.
  const SingleLineRegenSheet& SingleLineRegen() const;
  // Whether its window is loaded (never loads it).
  bool SingleLineRegenLoaded() const;
  // The same with the window loaded (hidden) first; nothing while the window is not part of the
  // program.
  const SingleLineRegenSheet* LoadedSingleLineRegen() const;
  void Put(const SingleLineRegenSheet& sheet) const;
  // The performance results; an empty sheet while the window is not loaded.
  const DesignSheet& Design() const;
  // The same with the window loaded (hidden) first, as reading a cell loads it; an empty sheet
  // while the window is not part of the program.
  const DesignSheet& LoadedDesign() const;
  void Put(const DesignSheet& sheet) const;
  // The layout overview; a fresh sheet while the window is not loaded.
  const OverviewSheet& Overview() const;
  // Whether its window is loaded (never loads it).
  bool OverviewLoaded() const;

 private:
  ui::Ui& ui_;
};

}  // namespace plz::results
