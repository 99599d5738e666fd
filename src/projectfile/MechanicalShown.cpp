#include "projectfile/MechanicalShown.h"

#include <string>

#include "results/MechanicalResults.h"

namespace plz::projectfile {

std::vector<ShownCaption> UnlikeSavedMechanical(const results::MechanicalSheet& sheet, const LineEncoder& enc) {
  // The reload reads the number back and the window formats it again by its size.
  return UnlikeSavedCells(
      sheet.Cells,
      [&enc](int k, const std::string& back) { return results::FormatSizeCell(k, back, enc.Separators()); }, enc);
}

void PutShownMechanical(results::MechanicalSheet& sheet, const std::vector<ShownCaption>& shown,
                        const LineEncoder& enc) {
  PutShownCells(sheet.Cells, shown, enc);
}

}  // namespace plz::projectfile
