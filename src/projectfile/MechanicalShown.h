#pragma once
#include <vector>

#include "projectfile/ProjectLines.h"
#include "results/MechanicalSheet.h"

// The mechanical results keep each cell as a number in thousandths, which does not bring every
// caption back as shown (a filtered load of 0.0099 is kept as 10 and reads 0.010). These
// captions go on the first padding line of the section (ShownCaptionsLine), keyed "c<cell>"; the
// reload puts them back over what it made of the numbers.
namespace plz::projectfile {

std::vector<ShownCaption> UnlikeSavedMechanical(const results::MechanicalSheet& sheet, const LineEncoder& enc);

// A caption that does not stand for the number its cell was saved with, or names no cell, is
// passed over.
void PutShownMechanical(results::MechanicalSheet& sheet, const std::vector<ShownCaption>& shown,
                        const LineEncoder& enc);

}  // namespace plz::projectfile
