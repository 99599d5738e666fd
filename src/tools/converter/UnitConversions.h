#pragma once
#include <array>
#include <string>
#include <string_view>

// The quantities of the unit converter: their units, reference values and the operation that
// leads from each unit to each other one. The operations are listed pair by pair, each with its
// own rounding, and not derived from a base unit.
namespace plz::tools {

inline constexpr int kUnitRows = 6;
inline constexpr int kQuantityCount = 15;

// One operation from a changed row to another row: a multiplication or a division.
struct UnitOperation {
  enum Kind { None, Multiply, Divide };
  Kind Op = None;
  double Operand = 0;
};

struct UnitRow {
  std::string_view Caption;    // metric units
  std::string_view CaptionUs;  // US units; empty when the same
  double Reference = 0;        // one reference amount in this unit
  std::string_view Pattern;    // of the reference value
};

struct QuantityTable {
  std::string_view Name;  // the text of its list item
  int Rows = 0;           // rows 0 .. Rows-1 are used
  // Indexes below OwnRows are handled as their own row; a higher index as row Rows-1 when
  // RestAsLast, else it converts nothing.
  int OwnRows = 0;
  bool RestAsLast = false;
  int GroupSize = kUnitRows;      // rows of one group (3: two groups of three)
  bool FormatsOwnValues = false;  // formats its values itself: no display pass afterwards
  bool Temperature = false;       // offsets instead of operations
  std::array<UnitRow, kUnitRows> Units{};
  std::array<std::array<UnitOperation, kUnitRows>, kUnitRows> Operations{};   // [from][to]
  std::array<std::array<std::string_view, kUnitRows>, kUnitRows> Patterns{};  // [from][to], when it formats
};

// The quantities in list order (alphabetical).
const std::array<QuantityTable, kQuantityCount>& Quantities();
// By its list text; null for a text that names no quantity.
const QuantityTable* FindQuantity(std::string_view name);

// The unit caption of a row in the given unit system.
std::string_view UnitCaption(const QuantityTable& q, int row, bool metric);

// The row a change of entry box `index` is handled as; -1 when it converts nothing.
int HandledRow(const QuantityTable& q, int index);
// Whether a change of row `from` writes row `to`: another used row of the same group.
bool Writes(const QuantityTable& q, int from, int to);

// The value of row `to` for the value v typed into row `from` (rows of one group, different).
// CalcError on overflow.
double Convert(const QuantityTable& q, int from, int to, double v);

// Temperature: C x 1.8 + 32 and (F - 32) x (5 / 9); CalcError on overflow.
double CelsiusToFahrenheit(double c);
double FahrenheitToCelsius(double f);

}  // namespace plz::tools
