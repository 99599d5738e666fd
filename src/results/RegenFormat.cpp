#include "results/RegenFormat.h"

namespace plz::results {

std::string RegenCellPattern(double value) {
  if (value >= 100) return "#,##0";
  if (value >= 10) return "#,##0.0";
  if (value >= 0.1) return "0.00";
  if (value >= 0.01) return "0.000";
  return "0.0000";
}

std::string FormatRegenCell(std::string_view caption, bool keepZero, const core::NumberSeparators& seps) {
  if (!core::IsNumeric(caption, seps)) return std::string(caption);
  const double v = core::ParseNumber(caption, seps);
  // A figure shown already below the last decimal of its pattern stays as shown.
  if (v == 0 && caption == core::Format(0, RegenCellPattern(0), seps)) return std::string(caption);
  if (v <= 0) return keepZero ? "0" : "";
  return core::FormatByMagnitude(v, RegenCellPattern, seps);
}

}  // namespace plz::results
