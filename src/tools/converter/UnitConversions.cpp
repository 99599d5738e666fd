/*
 * Holds a constant table of physical quantities and the small functions that read it. A table
 * comes from Quantities or FindQuantity, HandledRow turns the index of an edited box into a row,
 * Writes tells which other rows depend on that row, and Convert computes the value of one of them.
 * Units, operations and patterns share the same row numbers, so a unit that moves to another row
 * has to move in all three. Temperature has no operations in its table and goes through two
 * functions of its own. Nothing here is modified at run time, so the functions share no mutable
 * state.
 */
#include "tools/converter/UnitConversions.h"

#include "core/Checked.h"

namespace plz::tools {
namespace {

using OpRow = std::array<UnitOperation, kUnitRows>;
using PatRow = std::array<std::string_view, kUnitRows>;

// Its kind is None, which Convert answers by returning the input unchanged. That suits the
// diagonal, but between two different units it means "no conversion", so Writes has to be asked
// first.
constexpr UnitOperation E{};  // the changed row itself, or a row not written
// The factor is the number of target units in one source unit: X(1000) in row "m", column "mm"
// turns 2 m into 2000 mm.
constexpr UnitOperation X(double factor) { return {UnitOperation::Multiply, factor}; }
// Used where the pair is given as a divisor. In Mass, kg to ton is D(907.1) while ton to kg is
// X(907.1847), so 1000 kg gives 1.1024 ton and that value converted back gives about 1000.09 kg.
// The two directions of a pair are independent numbers.
constexpr UnitOperation D(double divisor) { return {UnitOperation::Divide, divisor}; }

// In Operations the outer index is the changed row and the inner one the row to fill. Tables with
// fewer than kUnitRows units leave the remaining rows and columns default-initialised, and Rows
// keeps readers away from them. In Specific Flow the first three rows list only three operations;
// the omitted ones become None, like the E entries written out in the last three rows. The number
// of tables has to match kQuantityCount: more would not compile, fewer would leave tables with an
// empty Name at the end.
constexpr std::array<QuantityTable, kQuantityCount> kQuantities{{
    {.Name = "Absolute Viscosity",
     .Rows = 5,
     .OwnRows = 5,
     .Units = {{{"Pa s", "", 0.001, "##0.000"},
                {"lb/ft s", "", 0.000671969, "#.00000e+"},
                {"cP", "", 1, "##0.0"},
                {"Poise = g/cm s", "", 0.01, "##0.00"},
                {"lb/ft h", "", 2.41909, "0.00000"}}},
     .Operations = {{OpRow{E, X(0.67197), X(1000), X(10), X(2419.088)},
                     OpRow{X(1.488164), E, X(1488.164), X(14.88164), X(3600)},
                     OpRow{X(0.001), X(0.000671969), E, X(0.01), X(2.419088)},
                     OpRow{X(0.1), X(0.0671969), X(100), E, X(241.9088)},
                     OpRow{X(0.000413379), X(0.000277778), X(0.41338), X(0.00413379), E}}}},
    {.Name = "Area",
     .Rows = 5,
     .OwnRows = 5,
     .Units = {{{"m²", "", 1, "##0"},
                {"ft²", "", 10.764, "##0.000"},
                {"cm²", "", 10000, "###,##0"},
                {"mm²", "", 1000000, "###,###,##0"},
                {"in²", "", 1550.003, "###,##0.000"}}},
     .Operations = {{OpRow{E, X(10.76391), X(10000), X(1000000), X(1550.003)},
                     OpRow{X(0.092903), E, X(929.0304), X(92903.04), X(144)},
                     OpRow{X(0.0001), X(0.00107639), E, X(100), X(0.155)},
                     OpRow{X(0.000001), X(0.0000107639), X(0.01), E, X(0.00155)},
                     OpRow{X(0.00064516), X(0.00694444), X(6.4516), X(645.16), E}}}},
    {.Name = "Concentration",
     .Rows = 6,
     .OwnRows = 5,
     .RestAsLast = true,
     .Units = {{{"g/l = kg/m3", "", 1, "##0.0"},
                {"mg/l = ppm", "", 1000, "#,##0"},
                {"µg/l = ppb", "", 1000000, "0e+"},
                {"grain/gal US", "", 58.42, "0.00"},
                {"lbs/ft3", "", 0.0624, "0.000"},
                {"lbs/gal US", "", 0.008345, "0.0000e+"}}},
     .Operations = {{OpRow{E, X(1000), X(1000000), X(58.42), X(0.0624), X(0.008345)},
                     OpRow{X(0.001), E, X(1000), X(0.05842), X(6.24E-5), X(8.345E-6)},
                     OpRow{X(1E-6), X(0.001), E, X(5.842E-5), X(6.24E-8), X(8.345E-9)},
                     OpRow{X(0.0171), X(17.1), X(17100), E, X(0.001068), X(0.000143)},
                     OpRow{X(16.025), X(16025), X(16025000), X(963.32958), E, X(0.13354)},
                     OpRow{X(120), X(120000), X(120000000), X(7000), X(7.482), E}}}},
    {.Name = "Density",
     .Rows = 4,
     .OwnRows = 4,
     .Units = {{{"kg/m3", "", 1000, "#,##0"},
                {"lb/ft3", "", 62.42796, "##0.000"},
                {"g/cm3", "", 1, "##0.0"},
                {"lb/US gal", "", 8.3454, "0.0000"}}},
     .Operations = {{OpRow{E, X(0.062428), X(0.001), X(0.0083454)}, OpRow{X(16.01846), E, X(0.0160185), X(0.13368)},
                     OpRow{X(1000), X(62.42796), E, X(8.3454)}, OpRow{X(119.8264), X(7.48052), X(0.11983), E}}}},
    {.Name = "Ion Concentration",
     .Rows = 5,
     .OwnRows = 5,
     .Units = {{{"meq/l", "", 1, "##0.0"},
                {"ppm as CaCO3", "", 50, "#0.0"},
                {"French degree °f", "", 5, "0.0"},
                {"German degree °d", "", 2.8, "0.0"},
                {"gr as CaCO3/US gal", "", 2.92, "0.00"}}},
     .Operations = {{OpRow{E, X(50), X(5), X(2.8), X(2.92)}, OpRow{X(0.02), E, X(0.1), X(0.056), X(0.0584)},
                     OpRow{X(0.2), X(10), E, X(0.56), X(0.584)}, OpRow{X(0.357), X(17.857), X(1.7857), E, X(1.0428)},
                     OpRow{X(0.3424657), X(17.123), X(1.7123), X(0.958904), E}}}},
    {.Name = "Ion Exchange Capacity",
     .Rows = 6,
     .OwnRows = 5,
     .RestAsLast = true,
     .FormatsOwnValues = true,
     .Units = {{{"eq/l", "", 1, "0.0"},
                {"meq/l", "", 1000, "#0.0"},
                {"g/l as CaCO3", "", 50, "#0.0"},
                {"French degree °f", "", 5000, "#,##0"},
                {"g/l as CaO", "", 28, "00.0"},
                {"kgr as CaCO3/ft3", "", 21.85, "0.00"}}},
     .Operations = {{OpRow{E, X(1000), X(50), X(5000), X(28), X(21.85)},
                     OpRow{X(0.001), E, X(0.05), X(5), X(0.028), X(0.02185)},
                     OpRow{X(0.02), X(20), E, X(100), X(0.56), X(0.436)},
                     OpRow{X(0.0002), X(0.2), X(0.01), E, X(0.0056), X(0.00437)},
                     OpRow{X(0.035714), X(35.714), X(1.7857), X(178.57), E, X(0.780357)},
                     OpRow{X(0.0457665), X(45.7665), X(2.2883295), X(228.83295), X(1.28146), E}}},
     .Patterns = {{PatRow{"", "###,##0", "##0.00", "###,##0", "##0.00", "##0.00"},
                   PatRow{"##0.00", "", "##0.00", "#,##0", "##0.00", "##0.00"},
                   PatRow{"##0.00", "#,##0", "", "#,##0", "##0.00", "##0.00"},
                   PatRow{"##0.00", "#,##0", "##0.00", "", "##0.00", "##0.00"},
                   PatRow{"##0.00", "#,##0", "##0.00", "#,##0", "", "##0.00"},
                   PatRow{"#0.00", "#,##0", "##0.00", "##0.00", "##0.00", ""}}}},
    {.Name = "Length",
     .Rows = 6,
     .OwnRows = 5,
     .RestAsLast = true,
     .Units = {{{"m", "", 1, "##0.0"},
                {"ft", "", 3.2808, "0.0000"},
                {"cm", "", 100, "##0"},
                {"mm", "", 1000, "#,##0"},
                {"Angstrom", "", 1E10, "#0.0e+"},
                {"in", "", 39.37, "##0.00"}}},
     .Operations = {{OpRow{E, X(3.28084), X(100), X(1000), X(1E10), X(39.37008)},
                     OpRow{X(0.3048), E, X(30.48), X(304.8), X(3.048E9), X(12)},
                     OpRow{X(0.01), X(0.0328084), E, X(10), X(1E8), X(0.3937)},
                     OpRow{X(0.001), X(0.00328084), X(0.1), E, X(1E7), X(0.0393701)},
                     OpRow{X(1E-10), X(3.28084E-10), X(1E-8), X(1E-7), E, X(3.93701E-9)},
                     OpRow{X(0.0254), X(0.083333), X(2.54), X(25.4), X(2.54E8), E}}}},
    {.Name = "Linear Flow Rate",
     .Rows = 4,
     .OwnRows = 4,
     .Units = {{{"m/h = m3/h/m²", "", 1, "0.0"},
                {"gpm/ft² US", "", 0.41, "0.00"},
                {"gpm/ft² Imp", "", 0.34, "0.00"},
                {"m/s", "", 0.0002778, "0.000e+"}}},
     .Operations = {{OpRow{E, X(0.4098), X(0.34127), X(0.0002778)}, OpRow{X(2.44), E, X(0.8243), X(0.0006777)},
                     OpRow{X(2.93), X(1.2008), E, X(0.0008138)}, OpRow{X(3600), X(1475.1619), X(1228.4737), E}}}},
    {.Name = "Mass",
     .Rows = 6,
     .OwnRows = 5,
     .RestAsLast = true,
     .Units = {{{"kg", "", 1, "##0"},
                {"lb", "", 2.205, "##0.000"},
                {"g", "", 1000, "###,###,##0"},
                {"tonne", "", 0.001, "0.0e+"},
                {"ounce", "", 35.274, "###,##0.000"},
                {"ton", "", 0.00110231, "0.000e+"}}},
     .Operations = {{OpRow{E, X(2.205), X(1000), D(1000), X(35.274), D(907.1)},
                     OpRow{D(2.205), E, X(453.5), D(2205), X(15.997), D(2001.2)},
                     OpRow{D(1000), D(453.5), E, D(1000000), X(0.035274), D(907185)},
                     OpRow{X(1000), X(2205), X(1000000), E, X(35273.96), X(1.10231)},
                     OpRow{X(0.0283495), X(0.0625), X(28.34952), X(2.83495E-5), E, X(3.125E-5)},
                     OpRow{X(907.1847), X(2000), X(907184.7), X(0.90718), X(32000), E}}}},
    {.Name = "Organics concentration",
     .Rows = 3,
     .OwnRows = 2,
     .RestAsLast = true,
     .Units = {{{"mg/l as O2", "ppm as O2", 1, "#,##0"},
                {"mg/l as KMnO4", "ppm as KMnO4", 4, "##0.00"},
                {"TOC mg/l as C", "TOC ppm as C", 1.33, "##0.00"}}},
     .Operations = {{OpRow{E, X(4), X(1.33)}, OpRow{X(0.25), E, X(0.3325)}, OpRow{X(0.752), X(3), E}}}},
    {.Name = "Pressure",
     .Rows = 6,
     .OwnRows = 5,
     .RestAsLast = true,
     .Units = {{{"Pa", "", 100000, "###,##0"},
                {"psi = lb/in²", "", 14.50377, "#0.000"},
                {"kPa", "", 100, "##0"},
                {"atm", "", 0.98692, "0.000"},
                {"bar", "", 1, "0.0"},
                {"mm Hg (0°C) = torr", "", 750.0617, "##0.000"}}},
     .Operations = {{OpRow{E, X(0.000145038), X(0.001), X(9.86923E-6), X(1E-5), X(0.00750062)},
                     OpRow{X(6894.757), E, X(6.89476), X(0.068046), X(0.0689476), X(51.71493)},
                     OpRow{X(1000), X(0.14504), E, X(0.00986923), X(0.01), X(7.50062)},
                     OpRow{X(101325), X(14.69595), X(101.325), E, X(1.01325), X(760)},
                     OpRow{X(100000), X(14.50377), X(100), X(0.98692), E, X(750.0617)},
                     OpRow{X(133.3224), X(0.0193368), X(0.13332), X(0.00131579), X(0.00133322), E}}}},
    {.Name = "Specific Flow",
     .Rows = 6,
     .OwnRows = 5,
     .RestAsLast = true,
     .GroupSize = 3,
     .Units = {{{"l/h.l = Bv/h", "", 1, "0.0"},
                {"gpm/ft3 US", "", 0.125, "0.000"},
                {"gpm/ft3 Imp", "", 0.104, "0.000"},
                {"l/l = Bv", "", 1, "0.0"},
                {"gal/ft3 US", "", 7.463, "0.000"},
                {"gal/ft3 Imp", "", 6.25, "0.00"}}},
     .Operations = {{OpRow{E, X(0.1247), X(0.10395)}, OpRow{X(8.02), E, X(0.83368)}, OpRow{X(9.62), X(1.1995), E},
                     OpRow{E, E, E, E, X(7.4627), X(6.25)}, OpRow{E, E, E, X(0.134), E, X(0.8375)},
                     OpRow{E, E, E, X(0.16), X(1.19403), E}}}},
    {.Name = "Temperature",
     .Rows = 2,
     .OwnRows = 2,
     .FormatsOwnValues = true,
     .Temperature = true,
     .Units = {{{"°C", "", 0, "##0.00"}, {"°F", "", 32, "##0.0"}}}},
    {.Name = "Volume",
     .Rows = 6,
     .OwnRows = 5,
     .RestAsLast = true,
     .Units = {{{"m3", "", 1, "##0"},
                {"ft3", "", 35.315, "##0.000"},
                {"dm3 or liter", "", 1000, "###,###,##0"},
                {"cm3 or ml", "", 1000000, "###,##0"},
                {"US gal", "", 264.172, "###,##0.000"},
                {"Imp gal", "", 219.969, "###,##0.000"}}},
     .Operations = {{OpRow{E, X(35.31467), X(1000), X(1000000), X(264.173), X(219.9692)},
                     OpRow{X(0.0283168), E, X(28.31685), X(28316.85), X(7.48052), X(6.22884)},
                     OpRow{X(0.001), X(0.0353147), E, X(1000), X(0.26417), X(0.21997)},
                     OpRow{X(0.000001), X(0.00003531147), X(0.001), E, X(0.0002641172), X(0.000219969)},
                     OpRow{X(0.00378541), X(0.13368), X(3.78541), X(3785.412), E, X(0.83267)},
                     OpRow{X(0.00454609), X(0.16054), X(4.54609), X(4546.09), X(1.20095), E}}}},
    {.Name = "Volume Flow Rate",
     .Rows = 6,
     .OwnRows = 5,
     .RestAsLast = true,
     .Units = {{{"m3/h", "", 1, "##0"},
                {"gpm US", "", 4.405, "0.000"},
                {"l/s", "", 0.278, "0.000"},
                {"l/min", "", 16.667, "#0.000"},
                {"gps US", "", 0.07338, "0.0000"},
                {"gpm Imp", "", 3.676, "0.000"}}},
     .Operations = {{OpRow{E, X(4.405), X(0.27778), X(16.66667), X(0.07338), X(3.676)},
                     OpRow{X(0.227), E, X(0.06309), X(3.7854), X(0.0166667), X(0.8345)},
                     OpRow{X(3.6), X(15.85), E, X(60), X(0.264), X(13.235)},
                     OpRow{X(0.06), X(0.264), X(0.016667), E, X(0.00440287), X(0.2206)},
                     OpRow{X(13.6275), X(60), X(3.7854), X(227.125), E, X(50.07)},
                     OpRow{X(0.272), X(1.198), X(0.075556), X(4.5333), D(50.07), E}}}},
}};

}  // namespace

// Hands out the table itself, not a copy, so the addresses of its elements are the same ones
// FindQuantity returns and stay valid for the whole run.
const std::array<QuantityTable, kQuantityCount>& Quantities() { return kQuantities; }

// The comparison is exact, including case and spaces: "Area" is found, "area" is not. Renaming a
// quantity therefore also changes the text that finds it.
const QuantityTable* FindQuantity(std::string_view name) {
  // The loop variable has to be a reference. With a copy, the returned pointer would refer to a
  // local object that is gone after the return.
  for (const QuantityTable& q : kQuantities)
    if (q.Name == name) return &q;
  // Callers have to test for null before they use the result.
  return nullptr;
}

// The returned view points at a string literal of the table, so it can be kept without copying the
// text.
std::string_view UnitCaption(const QuantityTable& q, int row, bool metric) {
  // The cast makes a negative row a huge index, so at() throws std::out_of_range for it just as
  // for a row of kUnitRows or more. A row between Rows and kUnitRows - 1 does not throw and has an
  // empty caption.
  const UnitRow& u = q.Units.at(static_cast<std::size_t>(row));
  // The condition groups as (metric || empty) ? Caption : CaptionUs. For "mg/l as O2" the US
  // system gives "ppm as O2"; "m²" has no US text and shows "m²" in both systems.
  return metric || u.CaptionUs.empty() ? u.Caption : u.CaptionUs;
}

// Call this before Writes or Convert: its result is the row to pass as `from`, and -1 has to stop
// the work there.
int HandledRow(const QuantityTable& q, int index) {
  // Organics concentration has OwnRows 2, so boxes 0 and 1 stand for themselves.
  if (index >= 0 && index < q.OwnRows) return index;
  // With RestAsLast the remaining boxes share the last used row: in Organics concentration (Rows
  // 3), index 2 and index 5 both give row 2. Density has OwnRows 4 and no RestAsLast, so index 4
  // gives -1.
  return q.RestAsLast ? q.Rows - 1 : -1;
}

// The answer is symmetric in its two rows and depends only on Rows and GroupSize; it does not look
// at the operations. A new group layout therefore needs its None entries placed to match.
bool Writes(const QuantityTable& q, int from, int to) {
  // The range test has to come before the division below: -1 / 3 is 0 in C++, so a negative row
  // would otherwise count as part of the first group.
  if (from == to || from < 0 || to < 0 || from >= q.Rows || to >= q.Rows) return false;
  // With GroupSize 3, rows 0 to 2 give 0 and rows 3 to 5 give 1, so a change of row 1 fills rows 0
  // and 2 but not row 4. With the default of 6 each valid row gives 0 and the quantity is one
  // single group.
  return from / q.GroupSize == to / q.GroupSize;
}

// Computes one target row directly from the typed value, without passing through a common base
// unit. To fill several rows, start each call from the typed value; feeding one result into the
// next would add up the roundings of the table.
double Convert(const QuantityTable& q, int from, int to, double v) {
  // Both indexes are checked against kUnitRows only, not against Rows or the group.
  const UnitOperation& op = q.Operations.at(static_cast<std::size_t>(from)).at(static_cast<std::size_t>(to));
  switch (op.Op) {
    // Example: 2 bar to psi is 2 x 14.50377 = 29.00754.
    case UnitOperation::Multiply: return core::Checked(v * op.Operand);
    // Example: 500 kg to tonne is 500 / 1000 = 0.5.
    case UnitOperation::Divide: return core::CheckedDiv(v, op.Operand);
    // Leaves the switch for the return below, which hands back the typed value.
    case UnitOperation::None: break;
  }
  // Reached for the diagonal, for rows of different groups and for each pair of the Temperature
  // table.
  return v;
}

// The product is checked on its own before 32 is added. Example: 100 x 1.8 = 180, and 180 + 32 =
// 212.
double CelsiusToFahrenheit(double c) { return core::Checked(core::Checked(c * 1.8) + 32); }

double FahrenheitToCelsius(double f) {
  // Written with floating-point literals because the integer division 5 / 9 would be 0.
  constexpr double kFiveNinths = 5.0 / 9.0;
  // The offset is removed before scaling: (212 - 32) x 5 / 9 = 100. Scaling first would also scale
  // the 32.
  return core::Checked((f - 32) * kFiveNinths);
}

}  // namespace plz::tools
