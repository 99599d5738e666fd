/*
 * Tries one input first as a file, read directly and through price look-ups given its folder, then
 * as source text to parse and encode; a non-finite price traps.
 */
#include <cmath>

#include "FuzzSupport.h"
#include "core/CalcError.h"
#include "core/DataSources.h"
#include "core/DesignState.h"
#include "cost/PriceList.h"

// The resin price list, its price look-up in both unit systems, and its readable source.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz;
  const std::string bytes = fuzz::Bytes(data, size);
  // Truncated on each run, so no bytes of a longer earlier input remain.
  const auto path = fuzz::AsFile("StoPrice.plz", bytes);
  (void)cost::ReadPriceListFile(path);
  for (const bool metric : {true, false}) {
    core::UnitSystem units;
    units.Metric = metric ? core::FlagTrue : core::FlagFalse;
    core::SetUnitFactors(units);
    // The try is inside this loop, so a CalcError on one record does not skip the rest.
    for (const int record : {4, 9, 94, 116, 339, 401}) {
      try {
        if (!std::isfinite(cost::GetResinPrice(fuzz::ScratchFolder(), units, record))) __builtin_trap();
      } catch (const core::CalcError&) {
      }
    }
  }
  try {
    (void)cost::EncodePriceListFile(cost::ParsePriceListSource(bytes));
  } catch (const core::SourceError&) {
  }
  return 0;
}
