#pragma once
#include <vector>

#include "projectfile/ProjectLines.h"
#include "results/PolishRegenSheet.h"
#include "results/PolishResultsSheet.h"

// The polishing results keep each cell as a number in thousandths, which does not bring every
// caption back as shown (0.0045 is kept as 5 and reads 0.0050, 0.100 reads 0.10 once formatted
// again), and the flow sheet's totals and the scavenger's water and time not at all. These
// captions go on a padding line of their section (ShownCaptionsLine), keyed "c<cell>" for the
// design results and "r<row>.<column>" (0 value, 1 flow, 2 velocity, 3 minutes, 4 volume),
// "s<summary cell>", "hours" and "water" for the flow sheet; the reload puts them back over what
// it made of the numbers.
namespace plz::projectfile {

std::vector<ShownCaption> UnlikeSavedPolish(const results::PolishResultsSheet& sheet, const LineEncoder& enc);
std::vector<ShownCaption> UnlikeSavedPolishRegen(const results::PolishRegenSheet& sheet, const LineEncoder& enc);

// A caption that does not stand for the number its cell was saved with, or names no cell, is
// passed over.
void PutShownPolish(results::PolishResultsSheet& sheet, const std::vector<ShownCaption>& shown, const LineEncoder& enc);
void PutShownPolishRegen(results::PolishRegenSheet& sheet, const std::vector<ShownCaption>& shown,
                         const LineEncoder& enc);

// The vessel area of a single cation polisher, keyed "area", in full precision: the print of its
// bed height divides by it. 0 when the line keeps none (or not a positive number).
void AddPolishArea(std::vector<ShownCaption>& shown, double area);
double ShownPolishArea(const std::vector<ShownCaption>& shown);
// The swelling of a single WAC polisher's model, keyed "swelling", in full precision: the print of
// its exhausted bed height multiplies by it, and the model read again has none worked out.
void AddPolishSwelling(std::vector<ShownCaption>& shown, double swelling);
double ShownPolishSwelling(const std::vector<ShownCaption>& shown);

}  // namespace plz::projectfile
