#pragma once
#include <filesystem>

#include "water/OutletQualitySheet.h"

namespace plz::water {

// The outlet-quality pop-up of the layout overview as the quality estimates fill it: opened
// (loaded, not shown) for one of its two tables, its sheet written, then shown.
class OutletQualityPopup {
 public:
  virtual ~OutletQualityPopup() = default;

  // Opens the plant-outlet table, 2950 twips high.
  virtual void OpenForTank() = 0;
  // Cuts the opened plant-outlet table to its first row (1350 twips high).
  virtual void FitFirstTankRow() = 0;
  // Opens the sample-point table: 2500 twips high, its frame at the top, the tap and glass
  // pictures from the program folder (a picture that cannot be shown goes to the skip log).
  virtual void OpenForSamplePoint(const std::filesystem::path& folder) = 0;

  // The sheet as shown; a fresh sheet while the pop-up is not loaded.
  virtual const OutletQualitySheet& Sheet() const = 0;
  // Loads the pop-up without showing it and shows the sheet.
  virtual void Put(const OutletQualitySheet& sheet) = 0;
  // Hides a row of the plant-outlet table (`outlet_row`) until the pop-up is closed.
  virtual void HideTankRow(int row) = 0;
  // Colours an estimate of the plant-outlet table as within its requirement or beyond it.
  virtual void MarkEstimate(int row, bool withinRequired) = 0;
  // Shows the pop-up, not modal; closes (unloads) it.
  virtual void ShowPopup() = 0;
  virtual void ClosePopup() = 0;
};

}  // namespace plz::water
