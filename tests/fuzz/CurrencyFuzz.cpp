/*
 * Feeds one input to the currency file reader and to the source parser, whose accepted tables are
 * encoded too. A SourceError is a normal refusal; other exceptions end the run.
 */
#include "FuzzSupport.h"
#include "core/Currency.h"
#include "core/DataSources.h"

// The currency file and its readable source.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz::core;
  const std::string bytes = plz::fuzz::Bytes(data, size);
  const auto path = plz::fuzz::AsFile("Currency.plz", bytes);
  (void)ReadCurrencyFile(path);
  CurrencyState state;
  LoadSelectedCurrency(plz::fuzz::ScratchFolder(), state);
  try {
    (void)EncodeCurrencyFile(ParseCurrencySource(bytes));
  } catch (const SourceError&) {
  }
  return 0;
}
