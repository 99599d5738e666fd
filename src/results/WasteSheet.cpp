/*
 * Copies the finished waste-water texts into the window's sheet, where each fraction's own pattern
 * decides whether its cell in a row is overwritten.
 */
#include "results/WasteSheet.h"

namespace plz::results {

bool WriteWasteComposition(const design::WasteComposition& w, const design::WasteCells& cells, WasteSheet& sheet) {
  if (!w.Written || w.SingleLine) return false;
  for (int i = 0; i < waste_row::Count; ++i) {
    if (!w.LowPattern[i].empty()) sheet.Low[i] = cells.Low[i];
    if (!w.HighPattern[i].empty()) sheet.High[i] = cells.High[i];
  }
  return true;
}

}  // namespace plz::results
