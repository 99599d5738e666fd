/*
 * Converts typed analysis figures into one working unit and derives totals, alkalinities, free
 * CO2, the ion balance and companion figures from them. ConvertEntry divides the parsed text by
 * the divisor from EntryDivisor, and AutoBalance multiplies by that divisor to get back to an
 * entry. The functions keep no state, so the caller sees to the order: convert the rows first,
 * then total, then balance.
 */
#include "water/FeedWaterUnits.h"

#include <cmath>

#include "core/Checked.h"

namespace plz::water {

namespace {

// Divisors of the units other than "ppm as ion", metric and US.
constexpr float kMetricDivisor[Unit::Count] = {1.0f, 5.0f, 2.8f, 0.0f, 50.0f, 2.92f};
// Each figure is the metric one divided by 50, because 1 meq/l equals 50 ppm as CaCO3. The 0 in
// the "ppm as ion" place is never divided by, since EntryDivisor takes that unit from kIonWeights.
constexpr float kUsDivisor[Unit::Count] = {0.02f, 0.1f, 0.056f, 0.0f, 1.0f, 0.0584f};

// Equivalent weights of the ions that can be entered as ion (g/eq), and the same / 50.
struct IonWeight {
  int Row;
  float Metric;
  float Us;
};
constexpr IonWeight kIonWeights[] = {
    {Row::Calcium, 20.0f, 0.4f},    {Row::Magnesium, 12.15f, 0.243f}, {Row::Sodium, 23.0f, 0.46f},
    {Row::Potassium, 39.0f, 0.78f}, {Row::Chloride, 35.5f, 0.71f},    {Row::Nitrate, 62.0f, 1.24f},
    {Row::Sulfate, 48.0f, 0.96f},   {Row::PAlkalinity, 30.0f, 0.6f},  {Row::MAlkalinity, 61.0f, 1.22f},
    {Row::Carbonate, 30.0f, 0.6f},  {Row::Bicarbonate, 61.0f, 1.22f},
};

// The two totals lie among the entry rows by number but are sums, so they have no entry unit.
bool IsEntryRow(int row) {
  return row >= 0 && row <= Row::LastEntry && row != Row::TotalCations && row != Row::TotalAnions;
}

}  // namespace

std::optional<int> UnitOfDigit(std::string_view digit) {
  if (digit.size() != 1 || digit[0] < '0' || digit[0] > '5') return std::nullopt;
  return digit[0] - '0';
}

std::optional<float> EntryDivisor(int unit, int row, bool metric) {
  if (!IsEntryRow(row) || unit < 0 || unit >= Unit::Count) return std::nullopt;
  // Calcium of 40 ppm as ion gives 40 / 20 = 2 meq/l in metric units, or 40 / 0.4 = 100 ppm as
  // CaCO3 in US units.
  if (unit != Unit::PpmIon) return metric ? kMetricDivisor[unit] : kUsDivisor[unit];
  for (const IonWeight& w : kIonWeights) {
    if (w.Row == row) return metric ? w.Metric : w.Us;
  }
  return std::nullopt;
}

std::optional<double> ConvertEntry(std::string_view text, int unit, int row, bool metric,
                                   const core::NumberSeparators& seps) {
  const std::optional<float> divisor = EntryDivisor(unit, row, metric);
  if (!divisor) return std::nullopt;
  return core::CheckedDiv(core::ParseNumber(text, seps), static_cast<double>(*divisor));
}

std::string MagnitudeText(double value, const core::NumberSeparators& seps) {
  return core::Format(value, core::ChooseFormatByMagnitude(value), seps);
}

std::string ConvertedText(double value, const core::NumberSeparators& seps) {
  return core::FormatText(core::DoubleText(value, seps), core::ChooseFormatByMagnitude(value), seps);
}

IonTotals ComputeTotals(const std::array<double, Row::Count>& v) {
  IonTotals t;
  t.TotalHardness = v[Row::Calcium] + v[Row::Magnesium];
  t.Fma = v[Row::Chloride] + v[Row::Nitrate] + v[Row::Sulfate] + v[Row::OtherAnions];
  t.TotalCations = v[Row::Calcium] + v[Row::Magnesium] + v[Row::Sodium] + v[Row::Potassium] + v[Row::OtherCations];
  // Only the m-alkalinity stands for the carbonate species; adding carbonate or bicarbonate as
  // well would count them twice.
  t.TotalAnions = v[Row::Chloride] + v[Row::Nitrate] + v[Row::Sulfate] + v[Row::OtherAnions] + v[Row::MAlkalinity];
  return t;
}

Alkalinities AlkalinitiesFromCarbonates(double carbonate, double bicarbonate) {
  // Carbonate 2 and bicarbonate 3 give P = 1 and M = 5.
  return {carbonate / 2, bicarbonate + carbonate};
}

double EstimateFreeCo2(double ph, double pAlkalinity, double mAlkalinity, bool meqSelected) {
  if (ph >= 8.5 || pAlkalinity > 0) return 0;
  // 0.4343 is about 1 / ln 10, so e is close to 10 to the power (pH - 6.3). At pH 7.3 e is about
  // 10, and an m-alkalinity of 2 meq/l gives 2 x 50 / 10 = 10 mg/l.
  const double e = core::CheckedExp((ph - 6.3) / 0.4343);
  if (meqSelected) return core::CheckedDiv(core::Checked(mAlkalinity * 50), e);
  return core::CheckedDiv(core::Checked(mAlkalinity / 50 * 50), e);
}

std::string FreeCo2Text(double ph, double pAlkalinity, double mAlkalinity, bool meqSelected,
                        const core::NumberSeparators& seps) {
  // Tested here as well so that the text is "0" and not "0.0".
  if (ph >= 8.5 || pAlkalinity > 0) return "0";
  return core::Format(EstimateFreeCo2(ph, pAlkalinity, mAlkalinity, meqSelected), "#,##0.0", seps);
}

bool IsBalanced(double totalCations, double totalAnions) {
  // With cations of 10 the margin is 0.2: anions of 10.1 pass and 10.3 do not. With cations of 0
  // only anions of 0 pass.
  return std::fabs(totalCations - totalAnions) <= totalCations * 2 / 100;
}

BalanceResult AutoBalance(double totalCations, double totalAnions, double sodium, double chloride,
                          std::string_view sodiumDigit, std::string_view chlorideDigit, bool meqSelected, bool metric,
                          const core::NumberSeparators& seps) {
  BalanceResult r;
  std::string_view digit;
  // Cations 10, anions 8 and chloride 3 give a new chloride of 5. Equal totals take the other
  // branch, where sodium keeps its value.
  if (totalAnions < totalCations) {
    r.Row = Row::Chloride;
    r.ValueText = core::Format(totalCations - totalAnions + chloride, meqSelected ? "##0.000" : "##0.00", seps);
    digit = chlorideDigit;
  } else {
    r.Row = Row::Sodium;
    const double value = totalAnions - totalCations + sodium;
    r.ValueText = MagnitudeText(value, seps);
    digit = sodiumDigit;
  }
  if (const std::optional<int> unit = UnitOfDigit(digit)) {
    if (const std::optional<float> factor = EntryDivisor(*unit, r.Row, metric)) {
      // Starts from the formatted text, so the entry matches the value shown: chloride 5 meq/l
      // entered as ion becomes 5 x 35.5 = 177.5. Without a valid digit EntryText stays empty.
      const double entry = core::ParseNumber(r.ValueText, seps) * static_cast<double>(*factor);
      r.EntryText = MagnitudeText(entry, seps);
    }
  }
  return r;
}

std::optional<std::string> FahrenheitFromCelsius(double celsius, const core::NumberSeparators& seps) {
  if (!(celsius > 0)) return std::nullopt;
  return core::Format(core::Checked(celsius * 1.8 + 32), "##0", seps);
}

std::optional<std::string> CelsiusFromFahrenheit(double fahrenheit, const core::NumberSeparators& seps) {
  // The negated test also turns away a value that is not a number. 68 °F gives 36 x 5 / 9 = 20 °C.
  if (!(fahrenheit > 0)) return std::nullopt;
  return core::Format(core::Checked((fahrenheit - 32) * 5 / 9), "##0", seps);
}

std::string OrganicsFromKmno4(double kmno4, float factor, const core::NumberSeparators& seps) {
  return ConvertedText(core::CheckedDiv(kmno4, static_cast<double>(factor)), seps);
}

std::string Kmno4FromOrganics(double organics, float factor, const core::NumberSeparators& seps) {
  return ConvertedText(core::Checked(organics * static_cast<double>(factor)), seps);
}

}  // namespace plz::water
