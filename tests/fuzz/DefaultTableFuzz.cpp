#include "FuzzSupport.h"
#include "core/DataSources.h"

// The readable source of the default-parameter tables.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz::core;
  try {
    (void)EncodeDefaultTable(ParseDefaultTableSource(plz::fuzz::Bytes(data, size)));
  } catch (const SourceError&) {
  }
  return 0;
}
