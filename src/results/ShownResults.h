#pragma once
#include "results/PolishResultsSheet.h"
#include "results/RegenSummary.h"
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
  void Put(const PolishResultsSheet& sheet) const;

 private:
  ui::Ui& ui_;
};

}  // namespace plz::results
