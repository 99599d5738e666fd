/*
 * Keeps the captions of waste cells and single-line step cells that saved thousandths would not
 * bring back, and puts them back on reload. The sheets hold their cells by volume and row, while
 * the keys count saved lines, so the waste cells are first laid out in line order.
 * UnlikeSavedCells then compares each caption with its simulated reload, and PutShownCells works
 * on the same order in the other direction. The order of a layout must therefore be the same on
 * saving and on loading, or a caption lands in another cell.
 */
#include "projectfile/WasteShown.h"

#include <array>
#include <cstddef>
#include <span>

#include "design/Modcalc_WasTe.h"
#include "results/SheetRules.h"

namespace plz::projectfile {

namespace {

using Cells = std::array<std::string, 2 * results::waste_row::Count>;

// The cells in the order of their lines: low then high volume, row by row.
Cells InLineOrder(const results::WasteSheet& sheet) {
  Cells cells;
  for (std::size_t r = 0; r < results::waste_row::Count; ++r) {
    // Row 3 gives cell 6 for the low volume and cell 7 for the high one.
    cells[2 * r] = sheet.Low[r];
    cells[2 * r + 1] = sheet.High[r];
  }
  return cells;
}

using DsnCells = std::array<std::string, 2 * results::kDsnWasteRows>;

// The single-line block in the order of its lines: the high volume's rows, then the low's.
DsnCells InLineOrder(const results::SingleLineRegenSheet& sheet) {
  DsnCells cells;
  for (std::size_t r = 0; r < results::kDsnWasteRows; ++r) {
    // With five rows, row 2 gives cell 2 for the high volume and cell 7 for the low one.
    cells[r] = sheet.High[r];
    cells[results::kDsnWasteRows + r] = sheet.Low[r];
  }
  return cells;
}

}  // namespace

std::string ReformattedWaste(const std::string& text, const WasteCellForm& form, int row, bool low,
                             const core::NumberSeparators& seps) {
  if (!core::IsNumeric(text, seps)) return text;
  const double v = core::ParseNumber(text, seps);
  // The value takes part in choosing the pattern, so the text has to be parsed before the pattern
  // is known.
  const char* pattern = design::WasteCellPattern(form.SingleLine, form.Process, form.Metric, row, low, v);
  const std::string shown = core::Format(v, pattern, seps);
  // The formatted text must parse back to exactly the same value. If a pattern turned 99.96 into
  // "100.0", the text "99.96" would be returned instead.
  return core::ParseNumber(shown, seps) == v ? shown : text;
}

std::vector<ShownCaption> UnlikeSavedWaste(const results::WasteSheet& sheet, const WasteCellForm& form,
                                           const LineEncoder& enc) {
  const Cells cells = InLineOrder(sheet);
  // Undoes the line order: k = 7 is row 3, and being odd it is the high volume.
  return UnlikeSavedCells(
      cells,
      [&](int k, const std::string& back) { return ReformattedWaste(back, form, k / 2, k % 2 == 0, enc.Separators()); },
      enc);
}

void PutShownWaste(results::WasteSheet& sheet, const std::vector<ShownCaption>& shown, const LineEncoder& enc) {
  // The cells are copies, so the loop below has to write them back into the sheet.
  Cells cells = InLineOrder(sheet);
  PutShownCells(cells, shown, enc);
  for (std::size_t r = 0; r < results::waste_row::Count; ++r) {
    sheet.Low[r] = cells[2 * r];
    sheet.High[r] = cells[2 * r + 1];
  }
}

std::vector<ShownCaption> UnlikeSavedDsnWaste(const results::SingleLineRegenSheet& sheet, const WasteCellForm& form,
                                              const LineEncoder& enc) {
  const DsnCells cells = InLineOrder(sheet);
  return UnlikeSavedCells(
      cells,
      [&](int k, const std::string& back) {
        // Here k = 7 is row 2 of the low volume, since the first five cells are the high volume's
        // rows.
        return ReformattedWaste(back, form, k % results::kDsnWasteRows, k >= results::kDsnWasteRows, enc.Separators());
      },
      enc);
}

void PutShownDsnWaste(results::SingleLineRegenSheet& sheet, const std::vector<ShownCaption>& shown,
                      const LineEncoder& enc) {
  DsnCells cells = InLineOrder(sheet);
  PutShownCells(cells, shown, enc);
  for (std::size_t r = 0; r < results::kDsnWasteRows; ++r) {
    sheet.High[r] = cells[r];
    sheet.Low[r] = cells[results::kDsnWasteRows + r];
  }
}

namespace {
// Used for saving and for loading, so a key's index means the same step cell both ways.
constexpr std::size_t kDsnStepCells =
    static_cast<std::size_t>(results::dsn_regen_cell::Steps) * static_cast<std::size_t>(results::dsn_regen_col::Count);
}  // namespace

std::vector<ShownCaption> UnlikeSavedDsnRegen(const results::SingleLineRegenSheet& sheet, const LineEncoder& enc) {
  const std::span<const std::string> cells(sheet.Cells.data(), kDsnStepCells);
  // The reload formats what it read as a new design shows it, a 0 empty.
  return UnlikeSavedCells(
      cells,
      [&enc](int, const std::string& back) {
        return results::SingleLineCellText(back, false, false, enc.Separators());
      },
      enc);
}

void PutShownDsnRegen(results::SingleLineRegenSheet& sheet, const std::vector<ShownCaption>& shown,
                      const LineEncoder& enc) {
  // The span lies over the sheet's own cells, so captions go straight in and nothing is copied
  // back.
  PutShownCells(std::span<std::string>(sheet.Cells.data(), kDsnStepCells), shown, enc);
}

}  // namespace plz::projectfile
