#pragma once
#include <string>
#include <string_view>

#include "core/NumberText.h"

// Number text of the tool windows: format patterns with the scientific form the converter
// needs, the plain text of a value and the pattern a converted value is shown in.
namespace plz::tools {

// The value under a format pattern. A pattern ending in "e+" or "e-" ("0.000e+", "#.00000e+")
// is scientific: one non-zero digit before the decimal separator, the decimals of the pattern,
// rounded half away from zero, then "e", the exponent's sign ("e-" shows only a minus) and as
// many exponent digits as it needs. Any other pattern is formatted by core::Format.
// CalcError for NaN or infinity.
std::string FormatNumber(double value, std::string_view pattern, const core::NumberSeparators& seps);

// The plain text of a 64-bit value: 15 significant digits, no grouping, E form below 1E-04
// and from 1E+15.
std::string PlainNumberText(double value, const core::NumberSeparators& seps);

// The pattern of a converted value: scientific above 999999 and below 0.01 (0 and negative
// values too), whole numbers with grouping from 1000, three decimals from 0.01.
std::string ChooseConvertedValueFormat(double value);

}  // namespace plz::tools
