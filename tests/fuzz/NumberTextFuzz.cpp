#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/CalcError.h"
#include "core/NumberText.h"

// Number text: parsing, the format patterns and the round trip of the 15-digit text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz::core;
  if (size < 2) return 0;
  const NumberSeparators seps = SeparatorsFor(data[0] % 2 ? ',' : '.');
  const std::string text = plz::fuzz::Bytes(data + 1, size - 1);
  const double value = ParseNumber(text, seps);
  (void)IsNumeric(text, seps);
  (void)FindWrongDecimalSeparator(text, seps.decimal);
  (void)ChooseFormatByTrailingZeros(text, seps);
  if (!std::isfinite(value)) std::abort();  // a NaN or infinity never comes out of parsing
  static const char* const kPatterns[] = {"#,##0", "#,##0.0", "0.00", "0.000", "0.0000", "###,##0", "#.##", "#,###.##"};
  for (const char* pattern : kPatterns) (void)Format(value, pattern, seps);
  (void)Format(value, ChooseFormatByMagnitude(value), seps);
  try {
    (void)FormatText(text, "0.00", seps);
  } catch (const CalcError&) {
  }
  const std::string shown = DoubleText(value, seps);
  const double again = ParseNumber(shown, seps);
  if (std::fabs(again - value) > 1e-14 * std::fmax(1.0, std::fabs(value))) std::abort();
  return 0;
}
