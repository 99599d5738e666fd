#pragma once
#include <vector>

#include "projectfile/ProjectLines.h"
#include "results/RegenSummary.h"

// The regeneration summary keeps its times up to the total water and its balance as numbers in
// thousandths: a figure of four decimals ("0.0001" is kept as 0) and the scavenger's time and
// water (kept nowhere else) go on the first padding line of the section (ShownCaptionsLine), keyed
// "t<time cell>" and "b<balance cell>"; the reload puts them back over what it made of the numbers.
namespace plz::projectfile {

std::vector<ShownCaption> UnlikeSavedSummary(const results::RegenSummarySheet& sheet, const LineEncoder& enc);

// A caption that does not stand for the number its cell was saved with, or names no cell, is
// passed over; the scavenger's cells take any figure.
void PutShownSummary(results::RegenSummarySheet& sheet, const std::vector<ShownCaption>& shown, const LineEncoder& enc);

}  // namespace plz::projectfile
