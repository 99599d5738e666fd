#include "projectfile/DesignShown.h"

#include <string>

#include "results/PerformanceResults.h"

namespace plz::projectfile {

std::vector<ShownCaption> UnlikeSavedDesign(const results::DesignSheet& sheet, const LineEncoder& enc) {
  // The reload reads the number back and the window formats it again by its magnitude, as a
  // cell shown before.
  return UnlikeSavedCells(
      sheet.Cells,
      [&enc](int k, const std::string& back) { return results::FormatDesignCell(k, back, enc.Separators(), true); },
      enc);
}

void PutShownDesign(results::DesignSheet& sheet, const std::vector<ShownCaption>& shown, const LineEncoder& enc) {
  PutShownCells(sheet.Cells, shown, enc);
}

}  // namespace plz::projectfile
