#include "FuzzSupport.h"
#include "core/DataSources.h"
#include "core/PlatingDataFile.h"

// The plating tables: read over the built-in ones, written and read back the same, and the
// readable source.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz::core;
  const std::string bytes = plz::fuzz::Bytes(data, size);
  const NumberSeparators seps{};
  const PlatingReadResult read = DecodePlatingFile(bytes, BuiltInPlatingTables(), seps);
  for (int t = 0; t < plating::TableCount; ++t) {
    for (const auto& row : read.Tables[static_cast<std::size_t>(t)].Rows) {
      if (static_cast<int>(row.size()) != PlatingFieldCount(t)) __builtin_trap();
    }
  }
  const PlatingReadResult again = DecodePlatingFile(EncodePlatingFile(read.Tables, seps), PlatingTables{}, seps);
  if (!again.Complete) __builtin_trap();
  try {
    (void)ParsePlatingSource(bytes);
  } catch (const SourceError&) {
  }
  return 0;
}
