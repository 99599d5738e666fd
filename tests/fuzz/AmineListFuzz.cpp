#include "FuzzSupport.h"
#include "core/AmineListFile.h"
#include "core/DataSources.h"

// The list of pH-control chemicals: the records read back, written and read again the same, and
// the readable source.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz::core;
  const std::string bytes = plz::fuzz::Bytes(data, size);
  const std::vector<AmineEntry> entries = DecodeAmineList(bytes);
  if (DecodeAmineList(EncodeAmineList(entries)).size() != entries.size()) __builtin_trap();
  (void)plz::fuzz::AsFile(AmineListFileName, bytes);
  (void)ReadAmineListFile(plz::fuzz::ScratchFolder());
  try {
    (void)ParseAmineListSource(bytes);
  } catch (const SourceError&) {
  }
  return 0;
}
