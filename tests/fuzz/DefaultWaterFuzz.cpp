#include "FuzzSupport.h"
#include "core/FileError.h"
#include "water/DefaultWaterFile.h"

// A stored default water (.dfo, and the shipped .wat of the same layout).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = plz::fuzz::AsFile("water.dfo", plz::fuzz::Bytes(data, size));
  try {
    const plz::water::StoredWaterLines lines = plz::water::ReadStoredWater(path);
    if (lines.ValueLines.size() > 24) __builtin_trap();
  } catch (const plz::core::FileError&) {
  }
  return 0;
}
