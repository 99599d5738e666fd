#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plz::ui {
class Form;
class Ui;
}  // namespace plz::ui

namespace plz::scenario {

// A figure as a cell shows it: its value, and half a unit of its last digit shown (the most
// the rounding to those digits can have moved it). An empty cell shows nothing and reads as 0;
// a text that is no number (a word, a range of flows) is not a figure.
struct ShownFigure {
  double Value = 0;
  double Rounding = 0;
  bool Shown = false;  // a number stands in the cell
  bool Text = false;   // the cell holds something that is no number
};
ShownFigure ReadShownFigure(std::string_view text);
// The text of a label or text box of the form (empty where there is none).
std::string CellText(const ui::Form& form, std::string_view name, int index);
// The form of that name where it is loaded, else null.
const ui::Form* LoadedForm(const ui::Ui& ui, std::string_view name);
// A figure of a fault's line, to six digits.
std::string FaultFigure(double v);

// Whether a sum of shown figures (each with its sign) equals the shown total within the
// rounding of every figure.
bool SumHolds(const std::vector<std::pair<double, ShownFigure>>& terms, const ShownFigure& total);
// Whether a * b / divisor equals the shown c within the rounding of a, b and c.
bool ProductHolds(const ShownFigure& a, const ShownFigure& b, double divisor, const ShownFigure& c);

// The balances the result windows keep, read from their cells as they show them: the volume
// of a regeneration step is its flow times its time, a total is the sum of its rows, the excess
// regenerant is what was used less what the salinity took, and both fractions of the waste water
// carry the same load. One line for each that does not hold.
std::vector<std::string> BalanceFaults(const ui::Ui& ui);

}  // namespace plz::scenario
