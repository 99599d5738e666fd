/*
 * Scales stored figures by the unit system's ResinVolume factor (1000 in metric, so 1.3 m3 becomes
 * 1300 litres and 1.3 m becomes 1300 mm) and writes them with the sheet's separators. Heights are
 * a volume over an area and end in Length; SingleLineCellText instead re-formats the text of a
 * cell already written.
 */
#include "results/SheetRules.h"

#include "core/Checked.h"
#include "core/Rounding.h"

namespace plz::results {

std::string SheetFormat::Volume(double v) const {
  return core::Format(core::RoundUpTo25(v * units_.ResinVolume, Metric()), "###,##0", seps_);
}

std::string SheetFormat::EnteredVolume(double v) const {
  return core::Format(v * units_.ResinVolume, "###,##0", seps_);
}

std::string SheetFormat::Diameter(double d) const {
  return core::Format(d * units_.ResinVolume, Metric() ? "###,##0" : "##0.0", seps_);
}

std::string SheetFormat::Length(double value) const { return core::Format(value, Metric() ? "#,##0" : "##0.0", seps_); }

std::string SheetFormat::Height(double v, double area) const {
  return Length(core::CheckedDiv(v * units_.ResinVolume, area));
}

// No ResinVolume factor here: the cell holds the scaled figure, so 4185 litres over 3.1 m2 gives
// 1350 mm.
std::string SheetFormat::ShownHeight(std::string_view volumeCell, double area) const {
  return Length(core::CheckedDiv(core::ParseNumber(volumeCell, seps_), area));
}

std::string RegenSystemText(int code, bool lowerCase) {
  switch (code) {
    case 1: return "Strativ";
    case 7: return "U.F.D";
    case 2: return "Packed Bed";
    case 3: return lowerCase ? "Air block" : "Air Block";
    case 4: return lowerCase ? "Water block" : "Water Block";
    default: return "Co-Current";
  }
}

std::string SingleLineCellText(const std::string& text, bool whole, bool regenPass,
                               const core::NumberSeparators& seps) {
  const auto value = core::ReadNumber(text, seps);
  if (!value) return text;
  if (*value <= 0) return {};
  // Passed as a function so that the pattern can follow the rounded figure: 9.996 would print as
  // 10.00 and takes "#,##0.0" instead.
  const auto patternOf = [whole, regenPass](double v) -> std::string {
    if (v >= 100 || whole) return "#,##0";
    if (v >= 10) return "#,##0.0";
    if (regenPass ? v >= 0.1 : v > 0.1) return "0.00";
    if (v >= 0.01) return "0.000";
    return "0.0000";
  };
  return core::FormatByMagnitude(*value, patternOf, seps);
}

}  // namespace plz::results
