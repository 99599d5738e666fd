#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "projectfile/ProjectLines.h"
#include "results/SingleLineSheet.h"
#include "results/WasteSheet.h"

// The waste-composition section keeps each cell as a number in thousandths, and the reload
// formats it in the pattern that number takes; a volume's pattern follows its value, so 99.96
// shown "100.0" comes back as 100 and shows "100". The section has no padding: these captions go
// on the second padding line of RESULTNEUTRAL (ShownCaptionsLine), keyed "c<line of the cell in
// its section after the keyword>" (low then high volume, row by row); the reload puts them back
// over what it made of the numbers. The waste block of the single-line flow sheet loses the same
// way (a softening volume); its captions go on the padding line after its cells in the single-line
// section, keyed "c<line>" over its ten lines (the high volume's rows, then the low's).
namespace plz::projectfile {

// What the waste cells' patterns depend on besides the row and the value.
struct WasteCellForm {
  bool SingleLine = false;
  std::int16_t Process = 0;
  bool Metric = true;
};

// A saved waste cell in the pattern a calculation shows it in; a value the pattern would round,
// or a word, stays as read.
std::string ReformattedWaste(const std::string& text, const WasteCellForm& form, int row, bool low,
                             const core::NumberSeparators& seps);

std::vector<ShownCaption> UnlikeSavedWaste(const results::WasteSheet& sheet, const WasteCellForm& form,
                                           const LineEncoder& enc);

// A caption that does not stand for the number its cell was saved with, or names no cell, is
// passed over.
void PutShownWaste(results::WasteSheet& sheet, const std::vector<ShownCaption>& shown, const LineEncoder& enc);

// The same for the single-line waste block (form.SingleLine set).
std::vector<ShownCaption> UnlikeSavedDsnWaste(const results::SingleLineRegenSheet& sheet, const WasteCellForm& form,
                                              const LineEncoder& enc);
void PutShownDsnWaste(results::SingleLineRegenSheet& sheet, const std::vector<ShownCaption>& shown,
                      const LineEncoder& enc);

// The step cells of the single-line flow sheet come back as their thousandths read, formatted as
// a new design shows them ("0.0099" saved as 10 shows "0.010", a 0 empty): the captions of those
// that would not, keyed "c<cell>", on a padding line of the single-line section after the design
// edits.
std::vector<ShownCaption> UnlikeSavedDsnRegen(const results::SingleLineRegenSheet& sheet, const LineEncoder& enc);
void PutShownDsnRegen(results::SingleLineRegenSheet& sheet, const std::vector<ShownCaption>& shown,
                      const LineEncoder& enc);

}  // namespace plz::projectfile
