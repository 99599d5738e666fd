#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/NumberText.h"
#include "core/inputs/FeedWaterInputs.h"

// The arithmetic of the feed-water analysis: entry units into the working unit (meq/l in metric
// units, ppm as CaCO3 in US units), totals, free carbon dioxide, ion balance, temperature and
// organics companions. No window here: the feed-water window reads its boxes and labels and
// calls these.
namespace plz::water {

// Rows of the analysis and boxes of the second page, as the window's record numbers them.
namespace Row = core::feed_water::Row;
namespace Box = core::feed_water::Box;

// The entry units, by the index of their option and the digit a row keeps.
namespace Unit {
inline constexpr int Meq = 0;
inline constexpr int FrenchDegree = 1;
inline constexpr int GermanDegree = 2;
inline constexpr int PpmIon = 3;
inline constexpr int PpmCaCO3 = 4;
inline constexpr int Grains = 5;
inline constexpr int Count = 6;
}  // namespace Unit

// The unit index of a row's digit text ("0" to "5"); nothing for an empty or other text.
std::optional<int> UnitOfDigit(std::string_view digit);

// What an entry in `unit` is divided by to give the working unit; nothing when the row cannot
// be entered in that unit ("ppm as ion" of the other cations and anions, the totals). Also the
// factor from the working unit back to the entry unit.
std::optional<float> EntryDivisor(int unit, int row, bool metric);

// The working-unit value of an entry text in a unit; nothing when EntryDivisor has none.
std::optional<double> ConvertEntry(std::string_view text, int unit, int row, bool metric,
                                   const core::NumberSeparators& seps);

// A value in the format its magnitude chooses ("" for 0).
std::string MagnitudeText(double value, const core::NumberSeparators& seps);

// A computed value as number text re-formatted by its magnitude, the way the window writes a
// converted value.
std::string ConvertedText(double value, const core::NumberSeparators& seps);

// The figures that follow from the ion values.
struct IonTotals {
  double TotalHardness = 0;  // Ca + Mg
  double Fma = 0;            // Cl + NO3 + SO4 + other anions
  double TotalCations = 0;   // Ca + Mg + Na + K + other cations
  double TotalAnions = 0;    // Cl + NO3 + SO4 + other anions + m-alkalinity
};
IonTotals ComputeTotals(const std::array<double, Row::Count>& values);

// p- and m-alkalinity from carbonate and bicarbonate in the working unit.
struct Alkalinities {
  double P = 0;  // CO3 / 2
  double M = 0;  // HCO3 + CO3
};
Alkalinities AlkalinitiesFromCarbonates(double carbonate, double bicarbonate);

// Free carbon dioxide in mg/l from pH and alkalinity: 0 from pH 8.5 or with any p-alkalinity;
// else m x 50 / e with the m-alkalinity in meq/l (meqSelected), m / e in ppm as CaCO3, where
// e = exp((pH - 6.3) / 0.4343). CalcError when e underflows to 0 or the result overflows.
double EstimateFreeCo2(double ph, double pAlkalinity, double mAlkalinity, bool meqSelected);
// Its text in the free CO2 box: "0" for the first case, else "#,##0.0".
std::string FreeCo2Text(double ph, double pAlkalinity, double mAlkalinity, bool meqSelected,
                        const core::NumberSeparators& seps);

// Whether cations and anions agree within 2 % of the cations, the limit included.
bool IsBalanced(double totalCations, double totalAnions);

// The automatic balance: the whole difference goes to chloride when the anions are short,
// else to sodium.
struct BalanceResult {
  int Row = Row::Sodium;                 // the row that changed
  std::string ValueText;                 // its new converted value
  std::optional<std::string> EntryText;  // its new entry, when the row has an entry unit
};
// Totals, sodium and chloride in the working unit; the digits are the entry units of the sodium
// and chloride rows. The chloride takes "##0.000" with meq/l selected, else "##0.00"; the sodium
// and the entry are formatted by magnitude.
BalanceResult AutoBalance(double totalCations, double totalAnions, double sodium, double chloride,
                          std::string_view sodiumDigit, std::string_view chlorideDigit, bool meqSelected, bool metric,
                          const core::NumberSeparators& seps);

// Temperature companions, "##0"; nothing for a temperature of 0 or below.
std::optional<std::string> FahrenheitFromCelsius(double celsius, const core::NumberSeparators& seps);
std::optional<std::string> CelsiusFromFahrenheit(double fahrenheit, const core::NumberSeparators& seps);

// Organics companions: as KMnO4 divided by f gives O2 (metric, f = 4) or TOC (US units, f is the
// unit system's organics factor), and back; formatted by magnitude.
std::string OrganicsFromKmno4(double kmno4, float factor, const core::NumberSeparators& seps);
std::string Kmno4FromOrganics(double organics, float factor, const core::NumberSeparators& seps);

}  // namespace plz::water
