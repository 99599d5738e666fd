#pragma once
#include <string>
#include <string_view>

#include "core/NumberText.h"

namespace plz::results {

// The pattern of a regeneration flow-sheet number by its size: no decimals from 100, one from
// 10, two from 0.1, three from 0.01, four below.
std::string RegenCellPattern(double value);

// One numeric cell of the flow sheet after its formatting pass: a number of 0 or less becomes
// empty ("0" when keepZero, a dropped acid step), any other number takes the pattern of its
// size (of what it rounds to, over an edge: core::FormatByMagnitude); text and empty cells are
// returned unchanged.
std::string FormatRegenCell(std::string_view caption, bool keepZero, const core::NumberSeparators& seps);

}  // namespace plz::results
