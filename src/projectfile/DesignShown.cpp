#include "projectfile/DesignShown.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/CalcError.h"
#include "core/NumberText.h"
#include "results/PerformanceResults.h"

namespace plz::projectfile {

std::vector<ShownCaption> UnlikeSavedDesign(const results::DesignSheet& sheet, const LineEncoder& enc) {
  std::vector<ShownCaption> unlike;
  const LineDecoder dec(enc.Separators());
  for (int k = 0; k < results::kDesignCellCount; ++k) {
    const std::string& cell = sheet.Cells[static_cast<std::size_t>(k)];
    if (!core::IsNumeric(cell, enc.Separators())) continue;
    try {
      // The reload reads the number back and the window formats it again by its magnitude.
      const std::string back = results::FormatDesignCell(k, dec.Cell(enc.ResultText(cell)), enc.Separators());
      if (back != cell) unlike.push_back({"c" + std::to_string(k), cell});
    } catch (const core::CalcError&) {
    }
  }
  return unlike;
}

void PutShownDesign(results::DesignSheet& sheet, const std::vector<ShownCaption>& shown, const LineEncoder& enc) {
  for (const ShownCaption& c : shown) {
    if (c.Key.size() < 2 || c.Key.front() != 'c' || !core::IsNumeric(c.Caption, enc.Separators())) continue;
    const std::optional<std::size_t> k = ShownKeyIndex(std::string_view(c.Key).substr(1));
    if (!k || *k >= sheet.Cells.size()) continue;
    std::string& cell = sheet.Cells[*k];
    if (CaptionStandsForCell(c.Caption, cell, enc)) cell = c.Caption;
  }
}

}  // namespace plz::projectfile
