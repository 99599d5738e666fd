#pragma once
#include <vector>

#include "projectfile/ProjectLines.h"
#include "results/DesignSheet.h"

// The performance results keep each cell as a number in thousandths, which does not bring every
// caption back as shown (an SBA silica load of 0.0049 is kept as 5 and reads 0.0050). These
// captions go on the second padding line of the mechanical section (the design section has no
// padding left), keyed "c<cell>"; the reload puts them back over what it made of the numbers.
namespace plz::projectfile {

std::vector<ShownCaption> UnlikeSavedDesign(const results::DesignSheet& sheet, const LineEncoder& enc);

// A caption that does not stand for the number its cell was saved with, or names no cell, is
// passed over.
void PutShownDesign(results::DesignSheet& sheet, const std::vector<ShownCaption>& shown, const LineEncoder& enc);

}  // namespace plz::projectfile
