#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::scenario {

// Property 8 of the option generator: the same plant typed in metric and in US units designs
// alike. The figures of the result windows of the first calculation, by window and control, each
// with the unit beside it or, in a column of a table, under its header.
struct ResultCell {
  std::string Text;
  std::string Unit;  // the unit beside it (UnitBeside), if any
};
std::map<std::string, ResultCell> ResultFigures(ui::Ui& ui);

// The cells whose figures do not agree between the two unit systems: each pair of figures must be
// the same quantity in the units the window shows beside them (converted where they differ), or,
// without a unit beside them, the same or the same in a unit of the other system (volumes, flows,
// masses, lengths, pressures, concentrations, temperatures), within half a unit of the last digit
// each shows and the rounding of the figures typed in each system; a cell that shows a figure in
// one system and nothing in the other differs too. Cells beside units no conversion is known
// between are passed over.
std::vector<std::string> UnitSystemFaults(const std::map<std::string, ResultCell>& metric,
                                          const std::map<std::string, ResultCell>& us);

// The unit a window shows beside a box: the caption of the nearest label right of it on its line
// (empty when none).
std::string UnitBeside(const ui::Form& form, const ui::Control& box);

// The figure typed in one unit system converted for the other: `unitFrom` and `unitTo` are the
// units the window shows beside the box in each; the figure as typed where they are the same, and
// nothing where no conversion between them is known.
std::optional<std::string> ConvertedFigure(const std::string& figure, const std::string& unitFrom,
                                           const std::string& unitTo, bool toUs);

// The walk of `to` (a text of the road in the other unit system) with each figure that it types as
// `from` types it (a figure of the road's own, not one of the unit system's values) converted from
// the unit beside its box in `from` to the one beside it in `to` (by box and turn, as
// Play::TypedUnits keeps them); a line of `notes` for each.
std::string ConvertedWalk(const std::string& from, const std::map<std::string, std::string>& fromUnits,
                          const std::string& to, const std::map<std::string, std::string>& toUnits, bool toUs,
                          std::vector<std::string>& notes);

// The unit a header names: its whole caption, a bracketed part or a word of it that reads as a
// unit (empty when none).
std::string HeaderUnit(const std::string& caption);

// The unit of a figure without one beside it, in a column of a table: the unit its header names,
// the nearest text above it in its column that is no figure (empty when that names none).
std::string UnitAbove(const ui::Form& form, const ui::Control& cell);

// The figures of the number boxes a window shows, by window and box, each with its unit.
std::map<std::string, ResultCell> BoxFigures(const ui::Form& form);

// Types into each number box of the window the figure `from` holds for it, converted from its unit
// there to the unit beside the box here; a line of `notes` for each.
void TypeConverted(ui::Form& form, const std::map<std::string, ResultCell>& from, bool toUs,
                   std::vector<std::string>& notes);

// Whether the metric figure `a` shown with `decimalsA` decimals and the US figure `b` agree.
bool FiguresAgree(double a, int decimalsA, double b, int decimalsB);

}  // namespace plz::scenario
