#pragma once
#include <string>
#include <string_view>

#include "core/DesignState.h"
#include "core/NumberText.h"

// The display rules of the vessel sheets: stored volumes (m3, ft3), lengths (m, ft) and volumes
// over areas turned into litres or ft3, mm or feet, as text of the program's number format.
namespace plz::results {

class SheetFormat {
 public:
  SheetFormat(const core::UnitSystem& units, core::NumberSeparators seps) : units_(units), seps_(seps) {}

  // A volume: metric volumes of 1000 litres or more go up to the next multiple of 25.
  std::string Volume(double v) const;
  // A volume as entered: not rounded up.
  std::string EnteredVolume(double v) const;
  // A diameter (or a length): mm, or feet with one decimal.
  std::string Diameter(double d) const;
  // The bed height of a volume in a vessel of that area; a zero area is a calculation error.
  std::string Height(double v, double area) const;
  // The height of the volume as a cell shows it (after its rounding up).
  std::string ShownHeight(std::string_view volumeCell, double area) const;

  bool Metric() const { return core::IsSet(units_.Metric); }
  const core::NumberSeparators& Separators() const { return seps_; }

 private:
  std::string Length(double value) const;

  const core::UnitSystem& units_;
  core::NumberSeparators seps_;
};

// A single-line result cell in the pattern its magnitude chooses: empty for a number of 0 or
// less, "#,##0" from 100 (or for a `whole` volume), "#,##0.0" from 10, "0.00" above 0.1 (from 0.1
// in the flow sheet's own pass, `regenPass`), "0.000" from 0.01, else "0.0000", a figure rounded
// over the edge of its pattern in the pattern of what it rounds to (core::FormatByMagnitude); a
// text that is no number stays. CalcError for a number too large to write.
std::string SingleLineCellText(const std::string& text, bool whole, bool regenPass, const core::NumberSeparators& seps);

// The regeneration system's name: 1 "Strativ", 7 "U.F.D", 2 "Packed Bed", 3 "Air Block",
// 4 "Water Block", any other "Co-Current"; lowerCase spells 3 and 4 "Air block", "Water block".
std::string RegenSystemText(int code, bool lowerCase = false);

}  // namespace plz::results
